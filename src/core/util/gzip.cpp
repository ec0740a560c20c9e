#include "util/gzip.h"

#include <zlib.h>

namespace plexar {
namespace {

constexpr int kGzipWindowBits = 15 + 16;  // zlib's way of asking for GZIP framing
constexpr std::size_t kChunk = 64 * 1024;

// Feeds `bytes` through one zlib step function, appending its output chunk by chunk,
// until the step reports anything but Z_OK; gives that last status.
template <class Step>
int pump(z_stream& stream, std::string_view bytes, std::string& out, Step step)
{
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    int status = Z_OK;
    while (status == Z_OK) {
        out.resize(out.size() + kChunk);
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + out.size() - kChunk);
        stream.avail_out = kChunk;
        status = step();
        out.resize(out.size() - stream.avail_out);
    }
    return status;
}

}  // namespace

Result<std::string> gzipCompress(std::string_view bytes)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        return Error{"gzip: cannot initialise the compressor"};
    std::string out;
    const int status = pump(stream, bytes, out, [&] { return deflate(&stream, Z_FINISH); });
    deflateEnd(&stream);
    if (status != Z_STREAM_END)
        return Error{"gzip: compression failed"};
    return out;
}

Result<std::string> gzipDecompress(std::string_view bytes)
{
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK)
        return Error{"gzip: cannot initialise the decompressor"};
    std::string out;
    const int status = pump(stream, bytes, out, [&] {
        const int inflated = inflate(&stream, Z_NO_FLUSH);
        const bool inputEndedEarly = inflated == Z_OK && stream.avail_in == 0 && stream.avail_out != 0;
        return inputEndedEarly ? Z_DATA_ERROR : inflated;
    });
    const bool trailing = stream.avail_in != 0;
    inflateEnd(&stream);
    if (status != Z_STREAM_END || trailing)
        return Error{"gzip: the data is not a complete GZIP stream"};
    return out;
}

}  // namespace plexar
