#pragma once

#include <cstdint>

#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace Engine

namespace Zel::Recharge::View {

// The VIP block the recharge window and the VIP screen share, bound once by name below its root: the current
// and next level digits, the progress label and bar towards the next level, and its hint.
struct VipBlock {
    static constexpr uint32_t WordMaxLevel = 10610016;
    static constexpr uint32_t WordNeedMore = 10610002;

    Engine::Ref<Engine::UISprite> currVipLevelDecade, currVipLevelUnit, nextVipLevelDecade, nextVipLevelUnit;
    Engine::Ref<Engine::UILabel> rechargeProgress, rechargeVipDes1;
    Engine::Ref<Engine::UIProgressBar> recahrgeSlider;
    // The next level's group, hidden at the highest level.
    Engine::Ref<Engine::SceneObject> nextVip;

    void Bind(Engine::SceneObject* root);
    // Draws the player's VIP level; answers it.
    uint32_t UpdateVIPInfo() const;
    // The share of the next level's need reached, 0..1; 1 at the highest level, 0 for a level that needs
    // nothing.
    static float Progress(uint32_t exp, uint32_t need);
};

}  // namespace Zel::Recharge::View
