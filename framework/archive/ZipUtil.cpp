/*
 * Packs and unpacks zlib data in a single call each, writing into a per-thread buffer of fixed
 * size and returning a copy of the bytes produced. The buffer is reused without being cleared, so
 * only the produced count tells which bytes belong to the current result.
 */
#include "framework/archive/ZipUtil.h"

#include <zlib.h>

#include <memory>

namespace GameBase::Util {

namespace {

// One shared output buffer, made at first use; the voice messages use these helpers from the main thread.
std::string& Buffer() {
    thread_local std::unique_ptr<std::string> _buffer;
    if (!_buffer)
        _buffer = std::make_unique<std::string>(ZipUtil::BUFFER_SIZE, '\0');
    return *_buffer;
}

}  // namespace

std::optional<std::string> ZipUtil::Compress(std::string_view data) {
    z_stream strm{};
    if (deflateInit(&strm, 9) != Z_OK)
        return std::nullopt;
    std::string& buffer = Buffer();
    strm.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    strm.avail_in = static_cast<uInt>(data.size());
    strm.next_out = reinterpret_cast<Bytef*>(buffer.data());
    strm.avail_out = static_cast<uInt>(buffer.size());
    // avail_in is 32 bits wide: an input of 2^32 + 10 bytes would be cut to 10 and coded as if
    // complete, so such sizes skip the coding and fail.
    int rc = data.size() > UINT32_MAX ? Z_BUF_ERROR : deflate(&strm, Z_FINISH);
    size_t produced = buffer.size() - strm.avail_out;
    deflateEnd(&strm);
    if (rc != Z_STREAM_END)
        return std::nullopt;
    return buffer.substr(0, produced);
}

std::optional<std::string> ZipUtil::Decompress(std::string_view data) {
    z_stream strm{};
    if (inflateInit(&strm) != Z_OK)
        return std::nullopt;
    std::string& buffer = Buffer();
    strm.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    strm.avail_in = static_cast<uInt>(data.size());
    strm.next_out = reinterpret_cast<Bytef*>(buffer.data());
    strm.avail_out = static_cast<uInt>(buffer.size());
    int rc = data.size() > UINT32_MAX ? Z_BUF_ERROR : inflate(&strm, Z_FINISH);
    size_t produced = buffer.size() - strm.avail_out;
    inflateEnd(&strm);
    // Cut or corrupt input, an empty input and a result larger than the buffer all end without
    // Z_STREAM_END.
    if (rc != Z_STREAM_END)
        return std::nullopt;
    return buffer.substr(0, produced);
}

}  // namespace GameBase::Util
