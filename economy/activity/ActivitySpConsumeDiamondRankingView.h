/*
 * Declares a contest page whose Awake binds the layout parts and whose SetData can run repeatedly,
 * on opening and on refresh, rebuilding the rows.
 */
#pragma once

#include <cstdint>

#include "economy/activity/ActivityBaseView.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UIScrollView;
}  // namespace Engine

namespace Zel::Activity::View {

// The opening diamond-consumption contest (40), all of which comes with the activity record.
class ActivitySpConsumeDiamondRankingView final : public ActivityBaseView {
    ZEL_COMPONENT(ActivitySpConsumeDiamondRankingView)

public:
    static constexpr const char* PATH = "ui/activity/activity_sp_consume_diamond_ranking_view";
    static constexpr uint32_t WordSubDesc = 137000520;

    void SetData(Model::ConstClientActivityPtr data, bool isResetPosition) override;
    void ClickCharge();

protected:
    void Awake() override;

private:
    // Hidden model row that SetData clones into m_grid for each prize step; without it or the grid
    // no rows are made.
    Engine::Ref<Engine::SceneObject> m_Template;
    Engine::Ref<Engine::UIGrid> m_grid;
    Engine::Ref<Engine::UIScrollView> m_scrollView;
    Engine::Ref<Engine::UILabel> lbGoBtn, lbCountDown, lbSubDesc, lbMyRanking, lbMyConsume;
};

}  // namespace Zel::Activity::View
