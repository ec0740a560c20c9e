#pragma once
// Core services that do no harm, for tests and benchmarks: a database below `home` made
// from the assets below `assetRoot`, libcurl, in-memory secrets, posting and output
// unavailable, no JavaScript engine and a launcher that opens nothing.
#include <filesystem>

#include "services/core_services.h"

namespace plexar::test {

CoreServices standInServices(const std::filesystem::path& home, const std::filesystem::path& assetRoot);

}  // namespace plexar::test
