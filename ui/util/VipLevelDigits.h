#pragma once

#include <cstdint>
#include <utility>

namespace Engine {
class UISprite;
}

namespace Zel::UI {

// A VIP level drawn as two digit sprites ("vip_0" to "vip_9"), a tens and a units digit. Every screen that
// draws a VIP level as digits goes through here, so that a level of 20 or more keeps its tens digit.
class VipLevelDigits {
public:
    // Which of the two sprites shows a level below 10; the other one hides.
    enum class OneDigitOn { Units, Tens };

    // The tens digit (0 below 10) and the units digit. Two sprites draw at most 99, so a higher level
    // shows as 99.
    static std::pair<uint32_t, uint32_t> Split(uint32_t level);
    // Either sprite may be missing from a layout; what is there is drawn.
    static void Draw(uint32_t level, Engine::UISprite* tens, Engine::UISprite* units, OneDigitOn oneDigitOn);
};

}  // namespace Zel::UI
