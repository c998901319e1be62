#pragma once

#include <cstdint>
#include <vector>

#include "engine/Object.h"
#include "engine/Vector.h"
#include "engine/motion/AnimationCurve.h"
#include "ui/BaseView.h"

namespace Engine {
class SceneObject;
class TweenScale;
class UILabel;
class UITexture;
}  // namespace Engine

namespace Zel::Protocol {
class ClientActivity;
}

namespace Zel::Recharge::View {

// The daily recharge pop-up: today's target and up to four rewards, and one button that claims them or
// sends the player to the recharge window.
class EveryDayRechargeView final : public UI::BaseView {
    ZEL_COMPONENT(EveryDayRechargeView)

public:
    static constexpr const char* PrefabPath = "ui/recharge_shop/everyday_recharge";
    static constexpr uint32_t ActivityType = 36;
    static constexpr size_t MaxRewards = 4;
    static constexpr uint32_t WordJustOne = 137000111;
    static constexpr uint32_t WordGoRecharge = 137000035;
    static constexpr uint32_t WordGot = 137000028;
    static constexpr uint32_t WordClaim = 137000005;
    static constexpr uint32_t HeroId = 22;
    static constexpr const char* BG_TEXTURE = "texture/huodong_bg_baowu";
    static constexpr const char* EFFECT = "ui_recharge";

    void SetData(const Protocol::ClientActivity& activity);
    void ClickGo();
    void UpdateScale();
    uint32_t Id() const { return m_id; }
    uint32_t Value() const { return m_value; }
    uint32_t RewardGot() const { return m_rewardGot; }
    // The slots' highlight: each slot's scale tween plays once with these.
    Engine::AnimationCurve curve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    float duration = 0.8f;
    Engine::Vector3 from{1, 1, 1}, to{1.2f, 1.2f, 1};

    Engine::Ref<Engine::SceneObject> effectRoot;
    Engine::Ref<Engine::UILabel> title, lbTitle, lbJustOne, rechargeLable;
    Engine::Ref<Engine::UITexture> bg, heroTexture;

protected:
    void InitFixedObjects() override;
    void OnStartProc() override;

private:
    std::vector<Engine::Ref<Engine::SceneObject>> slots;
    // One scale tween per slot (a slot without one has none).
    std::vector<Engine::Ref<Engine::TweenScale>> tsList;
    std::vector<Engine::Ref<Engine::SceneObject>> effectList;
    size_t index = 0;
    uint32_t m_id = 0;
    uint32_t m_value = 0;
    uint32_t m_rewardGot = 0;
};

}  // namespace Zel::Recharge::View
