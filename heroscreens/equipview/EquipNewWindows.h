#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace Zel::EquipNew::View {

// Opens the equipment detail screen for the function windows of strengthening and refining: with a piece's
// guid as the value, on the tab the function and the refine mode choose; without a piece the strengthen
// functions open the set strengthening of the hero screen's hero (refine mode 0).
class EquipNewWindows final : public Engine::Component {
    ZEL_COMPONENT(EquipNewWindows)

public:
    // The tab a function opens the detail screen on; -1 when it opens something else.
    static int32_t TabFor(uint32_t functionType, uint8_t refineMode);
    // The set strengthening tab a function opens without a piece; -1 when it opens none.
    static int32_t SetTabFor(uint32_t functionType, uint8_t refineMode);
    static constexpr float SetStrengtheningDelay = 0.01f;
    static constexpr int32_t SetStrengtheningTries = 10;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Opens the hero screen (on that hero when given) and then the set strengthening for the hero it shows.
    bool OpenSetStrengthening(int32_t tab, uint64_t heroGuid = 0);
    void FollowHeroScreen(int32_t tab, int32_t triesLeft);
    bool m_registered = false;
};

}  // namespace Zel::EquipNew::View
