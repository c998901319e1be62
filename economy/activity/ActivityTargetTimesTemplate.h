#pragma once

#include <cstdint>
#include <optional>

#include "economy/activity/ActivityCommonListItemTemplate.h"
#include "economy/activity/ClientData.h"

namespace Engine {
class UIGrid;
class UILabel;
}  // namespace Engine

namespace Zel::Activity::View {

// A target row of the choice list (types 27 and 48): what to reach, how far the player is, up to four
// rewards and the button (ClickButton): claim, the hero chooser of a career row, or the function that
// leads to the target. Parts "m_labelContent", "m_labelCount", "m_gridReward".
class ActivityTargetTimesTemplate final : public ActivityCommonListItemTemplate {
    ZEL_COMPONENT(ActivityTargetTimesTemplate)

public:
    static constexpr uint32_t WordEnded = 137000024;
    static constexpr size_t MaxRewards = 4;

    Engine::Ref<Engine::UILabel> m_labelContent, m_labelCount;
    Engine::Ref<Engine::UIGrid> m_gridReward;

    void SetData(const Model::ClientData& row, uint32_t type);
    bool Reached() const;
    void ClickButton();

protected:
    void BindRow() override;

private:
    bool Ended() const;

    uint32_t m_type = 0;
    std::optional<Model::ClientData> m_clientData;
};

}  // namespace Zel::Activity::View
