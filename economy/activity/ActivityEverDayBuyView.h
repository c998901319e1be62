#pragma once

#include <cstdint>

#include "economy/activity/ActivityBaseView.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UIProgressBar;
class UIScrollView;
class UISprite;
}  // namespace Engine

namespace Zel::Activity::View {

// The page of a VIP daily activity: the player's VIP level and the way to the next, and one row per VIP
// level (the player's own and the next). Parts "m_labelTitleLeft", "m_labelTitleRight", "m_sliderVipExp",
// "currVipLevelDecade", "currVipLevelUnit", the hidden row "m_template" under the grid's parent, "m_grid".
class ActivityEverDayBuyView final : public ActivityBaseView {
    ZEL_COMPONENT(ActivityEverDayBuyView)

public:
    static constexpr const char* PrefabPath = "ui/activity/ever_day_buy_view";
    static constexpr uint32_t HeroId = 33;
    static constexpr uint32_t WordTitleLeft = 137000121;
    static constexpr uint32_t WordTitleRight = 137000122;

    Engine::Ref<Engine::UILabel> m_labelTitleLeft, m_labelTitleRight;
    Engine::Ref<Engine::UIProgressBar> m_sliderVipExp;
    Engine::Ref<Engine::UISprite> currVipLevelDecade, currVipLevelUnit;
    Engine::Ref<Engine::SceneObject> m_template;
    Engine::Ref<Engine::UIGrid> m_grid;
    Engine::Ref<Engine::UIScrollView> m_scrollView;

    void SetData(Model::ConstClientActivityPtr data, bool isResetPosition) override;
    uint32_t vipLevel() const { return m_vipLevel; }
    void vipLevel(uint32_t value);

protected:
    void Awake() override;

private:
    uint32_t m_vipLevel = 0;
};

}  // namespace Zel::Activity::View
