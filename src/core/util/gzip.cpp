#include "util/gzip.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>

#include <zlib.h>

namespace plexar {
namespace {

constexpr int kGzipWindowBits = 15 + 16;  // zlib's way of asking for GZIP framing
constexpr std::size_t kChunk = 64 * 1024;
constexpr std::size_t kUnlimited = std::numeric_limits<std::size_t>::max() - 1;

using Take = std::function<void(std::string_view)>;

// Feeds `bytes` through one zlib step function, handing its output to `take` chunk by
// chunk, until the step reports anything but Z_OK or more than `maxOut` bytes came out
// (never more than one byte past it); gives the last status.
template <class Step>
int pump(z_stream& stream, std::string_view bytes, std::size_t maxOut, Step step, const Take& take)
{
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    // Written by zlib before it is read: no need to clear it first.
    const auto chunk = std::make_unique_for_overwrite<char[]>(kChunk);
    std::size_t produced = 0;
    int status = Z_OK;
    while (status == Z_OK && produced <= maxOut) {
        const std::size_t room = std::min(kChunk, maxOut + 1 - produced);
        stream.next_out = reinterpret_cast<Bytef*>(chunk.get());
        stream.avail_out = static_cast<uInt>(room);
        status = step();
        const std::size_t made = room - stream.avail_out;
        take(std::string_view(chunk.get(), made));
        produced += made;
    }
    return status;
}

// Inflates one GZIP stream into `take`; gives the inflated size.
Result<std::size_t> inflateInto(std::string_view bytes, std::size_t maxOut, const Take& take)
{
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK)
        return Error{"gzip: cannot initialise the decompressor"};
    std::size_t size = 0;
    const int status = pump(
        stream, bytes, maxOut,
        [&] {
            const int inflated = inflate(&stream, Z_NO_FLUSH);
            const bool inputEndedEarly = inflated == Z_OK && stream.avail_in == 0 && stream.avail_out != 0;
            return inputEndedEarly ? Z_DATA_ERROR : inflated;
        },
        [&](std::string_view piece) {
            size += piece.size();
            take(piece);
        });
    const bool trailing = stream.avail_in != 0;
    inflateEnd(&stream);
    if (size > maxOut)
        return Error{"gzip: the data inflates to more than " + std::to_string(maxOut) + " bytes, the most accepted for " +
                     std::to_string(bytes.size()) + " compressed bytes"};
    if (status != Z_STREAM_END || trailing)
        return Error{"gzip: the data is not a complete GZIP stream"};
    return size;
}

// The inflated size a GZIP stream's trailer states (modulo 2^32, little-endian in its
// last four bytes); the most a size can be when the bytes are too few to hold a trailer.
std::size_t statedSize(std::string_view bytes)
{
    constexpr std::size_t kTrailerBytes = 8;  // the CRC-32, then the size
    if (bytes.size() < kTrailerBytes)
        return std::numeric_limits<std::size_t>::max();
    std::size_t size = 0;
    for (std::size_t i = 1; i <= 4; ++i)
        size = (size << 8) | static_cast<unsigned char>(bytes[bytes.size() - i]);
    return size;
}

}  // namespace

std::size_t InflateLimit::bytesFor(std::size_t compressedSize) const
{
    if (maxRatio != 0 && compressedSize > maxBytes / maxRatio)
        return maxBytes;
    return std::min(maxBytes, compressedSize * maxRatio);
}

Result<std::string> gzipCompress(std::string_view bytes, GzipLevel level)
{
    z_stream stream{};
    const int zlibLevel = level == GzipLevel::Smallest ? Z_BEST_COMPRESSION : Z_BEST_SPEED;
    if (deflateInit2(&stream, zlibLevel, Z_DEFLATED, kGzipWindowBits, 8,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        return Error{"gzip: cannot initialise the compressor"};
    std::string out;
    const int status = pump(stream, bytes, kUnlimited, [&] { return deflate(&stream, Z_FINISH); },
                            [&](std::string_view piece) { out += piece; });
    deflateEnd(&stream);
    if (status != Z_STREAM_END)
        return Error{"gzip: compression failed"};
    return out;
}

Result<std::string> gzipDecompress(std::string_view bytes, InflateLimit limit)
{
    const std::size_t maxOut = limit.bytesFor(bytes.size());
    // A stream whose trailer states a size within the limit is kept as it inflates, so a
    // sound one (zlib checks the trailer) is inflated once. The room grows with what comes
    // out, never more than twice ahead of it: the trailer is the sender's word, read before
    // anything is inflated. Once half the stated size came out, the room is that size, so a
    // sound stream ends in room of its size instead of doubling past it. Should the stream
    // bring more than it states, keeping stops there.
    if (const std::size_t stated = statedSize(bytes); stated <= maxOut) {
        std::string out;
        bool kept = true;
        const auto size = inflateInto(bytes, maxOut, [&](std::string_view piece) {
            const std::size_t needed = out.size() + piece.size();
            kept = kept && needed <= stated;
            if (!kept)
                return;
            if (needed > out.capacity() && needed >= stated / 2)
                out.reserve(stated);
            out += piece;
        });
        if (!size)
            return Error{size.error()};
        if (kept)
            return out;
    }
    // Otherwise counted first, kept second: a stream past the limit costs one chunk of
    // memory, and the output of a good one is allocated once, at its size.
    const auto size = inflateInto(bytes, maxOut, [](std::string_view) {});
    if (!size)
        return Error{size.error()};
    std::string out;
    out.reserve(*size);
    if (auto kept = inflateInto(bytes, maxOut, [&](std::string_view piece) { out += piece; }); !kept)
        return Error{kept.error()};
    return out;
}

}  // namespace plexar
