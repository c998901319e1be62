#pragma once

#include <cstdint>
#include <string>

namespace Zel::Hero::Model {

// Hero and equipment names in their star or quality colour, as rich text.
class HeroColor {
public:
    // "[rrggbb]text[-]" with the colour of the star (quality) from GameUtil.
    static std::string Wrap(uint32_t star, const std::string& text);
};

}  // namespace Zel::Hero::Model
