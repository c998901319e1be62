#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace GameBase::Core {

using Bytes = std::vector<uint8_t>;

// Standard Base64 with "=" padding.
class Base64 {
public:
    static std::string Encode(const Bytes& bytes);
    static std::string Encode(std::string_view bytes);
    // Blanks and line breaks are skipped. Anything else that is not Base64 (a bad character, a length that is
    // not a multiple of four, misplaced padding) throws std::invalid_argument.
    static Bytes Decode(std::string_view text);
};

}  // namespace GameBase::Core
