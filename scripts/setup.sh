#!/usr/bin/env bash
# Installs the Debian 12 packages the project builds and runs with. Safe to run again.
set -euo pipefail

packages=(
  g++ lld cmake ninja-build pkgconf ccache make
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-private-dev qt6-declarative-dev qt6-charts-dev qt6-svg-dev qt6-multimedia-dev poppler-utils
  libsqlite3-dev nlohmann-json3-dev libcurl4-openssl-dev zlib1g-dev libssl-dev
  libzxing-dev libcpp-httplib-dev qtkeychain-qt6-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  fonts-dejavu-core fonts-material-design-icons-iconfont
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
