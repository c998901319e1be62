#pragma once

#include <cstdint>

#include "economy/activity/ActivityCommonListItemTemplate.h"
#include "economy/activity/ClientData.h"

namespace Engine {
class UIGrid;
class UILabel;
class UISprite;
}  // namespace Engine

namespace Zel::Activity::View {

// One VIP level row of the VIP daily page: its text, its rewards and the claim button (bound to ClickButton).
class ActivityEverDayLevelTemplate final : public ActivityCommonListItemTemplate {
    ZEL_COMPONENT(ActivityEverDayLevelTemplate)

public:
    static constexpr uint32_t WordButton = 137000027;
    static constexpr uint32_t WordClaimed = 137000028;
    static constexpr uint32_t WordUnmet = 137000123;

    Engine::Ref<Engine::UIGrid> m_gridReward;
    Engine::Ref<Engine::UILabel> m_labelName;
    // The condition as it was when the row was filled.
    bool canGet = false;

    void SetData(const Model::ClientData& row);
    bool CheckCondition() const;
    void ClickButton();

protected:
    void BindRow() override;

private:
    uint32_t m_id = 0;
    uint32_t m_index = 0;
    uint32_t maxVal = 0;
};

}  // namespace Zel::Activity::View
