#pragma once
// GZIP framing over zlib, for the initial database and the configuration files.
#include <string>
#include <string_view>

#include "util/result.h"

namespace plexar {

Result<std::string> gzipCompress(std::string_view bytes);
// Fails on anything that is not one complete GZIP stream.
Result<std::string> gzipDecompress(std::string_view bytes);

}  // namespace plexar
