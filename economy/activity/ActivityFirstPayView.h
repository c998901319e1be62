#pragma once

#include <cstdint>
#include <vector>

#include "economy/activity/ActivityBaseView.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UITexture;
}  // namespace Engine

namespace Zel::Activity::View {

// The page of the first-pay gift and of the daily recharge gift whose row follows the weekday: up to four
// rewards and one button (ClickGoToPay) that claims or leads to recharge. Parts "lbTitle", "m_labeldesc",
// "m_labelJust", "m_labelPayBtn", "grid", "m_spriteReward0".."m_spriteReward3".
class ActivityFirstPayView final : public ActivityBaseView {
    ZEL_COMPONENT(ActivityFirstPayView)

public:
    static constexpr const char* PrefabPath = "ui/activity/first_pay_view";
    static constexpr uint32_t HeroId = 21;
    static constexpr size_t MaxRewards = 4;
    static constexpr uint32_t WordDesc = 137000110;
    static constexpr uint32_t WordJust = 137000111;
    static constexpr uint32_t WordGoPay = 137000035;
    static constexpr uint32_t WordClaim = 137000005;
    static constexpr uint32_t WordClaimed = 137000028;

    Engine::Ref<Engine::UILabel> lbTitle, m_labeldesc, m_labelJust, m_labelPayBtn;
    Engine::Ref<Engine::UITexture> m_rightTexture;
    Engine::Ref<Engine::UIGrid> grid;
    std::vector<Engine::Ref<Engine::SceneObject>> m_spriteReward;

    void SetData(Model::ConstClientActivityPtr data, bool isResetPosition) override;
    void ClickGoToPay();

protected:
    void Awake() override;

private:
    uint32_t m_rewardGot = 0;
    uint32_t m_value = 0;
    uint32_t m_id = 0;
};

}  // namespace Zel::Activity::View
