#pragma once

#include <cstdint>

namespace Engine {
class SceneObject;
}

namespace Zel::Recharge::View {

// The VIP block the recharge window and the VIP screen share, found by name below `root`: the current and
// next level digits, the progress label and bar towards the next level, and its hint.
struct VipBlock {
    static constexpr uint32_t WordMaxLevel = 10610016;
    static constexpr uint32_t WordNeedMore = 10610002;

    // Draws the player's VIP level; answers it.
    static uint32_t UpdateVIPInfo(Engine::SceneObject* root);
    // The share of the next level's need reached, 0..1; 1 at the highest level, 0 for a level that needs
    // nothing.
    static float Progress(uint32_t exp, uint32_t need);
};

}  // namespace Zel::Recharge::View
