/*
 * Declares a screen whose state is a set of widget references, three numbers taken from the
 * activity data and a position in the pulse chain. Awake fills the references, SetData the
 * numbers, and UpdateScale moves the position.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "economy/activity/ActivityBaseView.h"
#include "engine/Vector.h"
#include "engine/motion/AnimationCurve.h"

namespace Engine {
// These four types appear here just as Ref arguments, so forward declarations are enough and the
// full headers stay in the source file.
class SceneObject;
class TweenScale;
class UILabel;
class UITexture;
}  // namespace Engine

namespace Zel::FirstRecharge::View {

// The first-pay activity screen: the rewards of the first-pay activity, pulsing one slot after the other,
// and one button that claims them or leads to the recharge window.
class FirstRechargeActivityView final : public Activity::View::ActivityBaseView {
    ZEL_COMPONENT(FirstRechargeActivityView)

public:
    static constexpr const char* PATH = "ui/first_recharge/first_recharge_activity_view";
    static constexpr int32_t FirstPayActivityType = 7;
    // Slots are looked up as slot0 to slot3, so raising this also needs matching objects in the
    // layout.
    static constexpr size_t SlotCount = 4;
    static constexpr const char* Effect = "ui_recharge";
    static constexpr const char* Background = "texture/huodong_bg_baowu";
    static constexpr const char* HeroPicture = "texture/firstcharge";
    static constexpr uint32_t WordTitle = 137000080;
    static constexpr uint32_t WordDesc = 137000110;
    static constexpr uint32_t WordJust = 137000111;
    static constexpr uint32_t WordGoPay = 137000035;
    static constexpr uint32_t WordClaim = 137000005;
    static constexpr uint32_t WordClaimed = 137000028;

    // The slot tweens' settings.
    Engine::AnimationCurve curve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    // Awake copies these settings into the tweens, so a later change does not reach them. At 0.8
    // per slot, a round over four slots takes 3.2.
    float duration = 0.8f;
    Engine::Vector3 startScale = Engine::Vector3::one();
    Engine::Vector3 endScale{1.1f, 1.1f, 1.1f};

    void SetData(Activity::Model::ConstClientActivityPtr data, bool isResetPosition) override;
    void ClickGo();
    void ClickClose();
    void UpdateScale();
    void RealClose();

    uint32_t Id() const { return m_id; }
    uint32_t Value() const { return m_value; }
    uint32_t RewardGot() const { return m_rewardGot; }

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Ref<Engine::SceneObject> m_core;
    std::vector<Engine::Ref<Engine::UILabel>> m_titles;
    Engine::Ref<Engine::UILabel> m_action;
    Engine::Ref<Engine::UITexture> m_background;
    Engine::Ref<Engine::UITexture> m_hero;
    Engine::Ref<Engine::SceneObject> m_effect;
    // Can hold null entries, unlike m_tweens, so the two lists must not be indexed alike.
    std::vector<Engine::Ref<Engine::SceneObject>> m_slots;
    std::vector<Engine::Ref<Engine::TweenScale>> m_tweens;
    uint32_t m_id = 0;
    uint32_t m_value = 0;
    uint32_t m_rewardGot = 0;
    // Wrapped by the number of tweens in UpdateScale.
    size_t m_nextTween = 0;
};

}  // namespace Zel::FirstRecharge::View
