#pragma once

#include <cstdint>
#include <string>

#include "economy/activity/ActivityCommonListItemTemplate.h"
#include "economy/activity/ClientData.h"

namespace Engine {
class UIGrid;
class UILabel;
}  // namespace Engine

namespace Zel::Activity::View {

// One row of the share page: its text, its rewards and the share button, which claims the row once the
// platform reports a successful share. Parts "m_labelContent", "m_gridReward" and the base's button parts;
// the button binds ClickButton. Also names the row kinds of the sign-in page.
class ActivityShareTemplate final : public ActivityCommonListItemTemplate {
    ZEL_COMPONENT(ActivityShareTemplate)

public:
    enum class ActivityType : int32_t {
        ActivityNormal = 1,
        ActivitySuper = 2,
        ActivityShare = 3,
    };
    static constexpr int32_t ShareOk = 200;
    static constexpr uint32_t WordShare = 137000033;
    static constexpr uint32_t WordShared = 137000034;
    static constexpr uint32_t WordNotReached = 137000026;

    Engine::Ref<Engine::UILabel> m_labelContent;
    Engine::Ref<Engine::UIGrid> m_gridReward;

    void SetData(const Model::ClientData& row);
    void ClickButton();

protected:
    void BindRow() override;

private:
    uint32_t m_id = 0;
    uint32_t m_value = 0;  // the row's value, which its claim names
    std::string m_shareText;
};

}  // namespace Zel::Activity::View
