#include "util/gzip.h"

#include <zlib.h>

namespace plexar {
namespace {

constexpr int kGzipWindowBits = 15 + 16;  // zlib's way of asking for GZIP framing
constexpr std::size_t kChunk = 64 * 1024;

}  // namespace

Result<std::string> gzipCompress(std::string_view bytes)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        return Error{"gzip: cannot initialise the compressor"};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    std::string out;
    int status = Z_OK;
    while (status == Z_OK) {
        out.resize(out.size() + kChunk);
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + out.size() - kChunk);
        stream.avail_out = kChunk;
        status = deflate(&stream, Z_FINISH);
        out.resize(out.size() - stream.avail_out);
    }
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
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    std::string out;
    int status = Z_OK;
    while (status == Z_OK) {
        out.resize(out.size() + kChunk);
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + out.size() - kChunk);
        stream.avail_out = kChunk;
        status = inflate(&stream, Z_NO_FLUSH);
        out.resize(out.size() - stream.avail_out);
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0)
            status = Z_DATA_ERROR;  // input ended before the stream did
    }
    const bool trailing = stream.avail_in != 0;
    inflateEnd(&stream);
    if (status != Z_STREAM_END || trailing)
        return Error{"gzip: the data is not a complete GZIP stream"};
    return out;
}

}  // namespace plexar
