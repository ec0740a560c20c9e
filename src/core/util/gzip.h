#pragma once
// GZIP framing over zlib, for the initial database and the configuration files.
#include <cstddef>
#include <string>
#include <string_view>

#include "util/result.h"

namespace plexar {

// How far one stream may inflate: never past `maxBytes`, nor past `maxRatio` times its
// compressed size. Real configuration files inflate some twenty times; a stream of
// repeated bytes inflates a thousand times, so the limit stops it early.
struct InflateLimit {
    std::size_t maxBytes = std::size_t{512} * 1024 * 1024;
    std::size_t maxRatio = 1000;

    // The inflated bytes allowed for `compressedSize` bytes of input.
    std::size_t bytesFor(std::size_t compressedSize) const;
};

// Smallest for what ships with the program; Fastest where the program writes large files
// while the user waits (configuration exports).
enum class GzipLevel { Smallest, Fastest };

Result<std::string> gzipCompress(std::string_view bytes, GzipLevel level = GzipLevel::Smallest);
// Fails on anything that is not one complete GZIP stream, and stops as soon as the
// inflated bytes pass the limit, so memory stays bounded whatever the input.
Result<std::string> gzipDecompress(std::string_view bytes, InflateLimit limit = {});

}  // namespace plexar
