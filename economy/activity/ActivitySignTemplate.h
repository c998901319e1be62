#pragma once

#include <cstdint>
#include <optional>

#include "economy/activity/ActivityCommonListItemTemplate.h"
#include "economy/activity/ActivityShareTemplate.h"
#include "economy/activity/ClientData.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
}  // namespace Engine

namespace Zel::Activity::View {

// One day of a sign-in activity: the day, the days signed of those it needs, up to three rewards and the
// claim button (ClickButton), or for the share sign-in the share button (ClickShare) that claims after a
// successful share. Parts "m_labelContent", "m_labelRecharge", "m_labelValue", "m_gridReward",
// "button_share", "btnCharge".
class ActivitySignTemplate final : public ActivityCommonListItemTemplate {
    ZEL_COMPONENT(ActivitySignTemplate)

public:
    static constexpr size_t MaxRewards = 3;
    static constexpr uint32_t ShareOk = 200;

    Engine::Ref<Engine::UILabel> m_labelContent, m_labelRecharge, m_labelValue;
    Engine::Ref<Engine::UIGrid> m_gridReward;
    Engine::Ref<Engine::SceneObject> button_share;

    void SetData(const Model::ClientData& row, ActivityShareTemplate::ActivityType kind);
    bool Reached() const { return m_reached; }
    void ClickButton();
    void ClickShare();
    void ClickCharge();

protected:
    void BindRow() override;

private:
    void Claim() const;

    uint32_t m_id = 0;
    uint32_t m_index = 0;
    uint32_t m_value = 0;
    uint32_t m_need = 0;
    bool m_reached = false;
};

}  // namespace Zel::Activity::View
