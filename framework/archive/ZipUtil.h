#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace GameBase::Util {

// zlib streams (RFC 1950: two-byte header, deflate data, Adler-32) of small byte arrays, for the chat voice
// messages. Results are limited to BUFFER_SIZE bytes; anything larger, or any failure, gives nullopt.
class ZipUtil {
public:
    static constexpr size_t BUFFER_SIZE = 5 * 1024 * 1024;

    static std::optional<std::string> Compress(std::string_view data);
    static std::optional<std::string> Decompress(std::string_view data);
};

}  // namespace GameBase::Util
