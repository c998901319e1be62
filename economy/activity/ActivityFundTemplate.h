#pragma once

#include <cstdint>
#include <optional>

#include "economy/activity/ActivityCommonListItemTemplate.h"
#include "economy/activity/ActivityProxy.h"
#include "economy/activity/ClientData.h"

namespace Engine {
class SceneObject;
class UILabel;
}  // namespace Engine

namespace Zel::Activity::View {

// One row of the fund page: the prize, what it needs (a player level of the bought fund, or a number of
// buyers on the server) and the claim button (ClickButton). Parts "m_labelValue", "m_labelGetAwardTip",
// "m_labelGetTip", "m_labenBtn", "m_spriteRoot".
class ActivityFundTemplate final : public ActivityCommonListItemTemplate {
    ZEL_COMPONENT(ActivityFundTemplate)

public:
    static constexpr uint32_t WordEveryOnePrize = 137000156;
    static constexpr uint32_t WordEveryOneNeed = 137000092;
    static constexpr uint32_t WordOpenServerNeed = 137000036;

    Engine::Ref<Engine::UILabel> m_labelValue, m_labelGetAwardTip, m_labelGetTip, m_labenBtn;
    Engine::Ref<Engine::SceneObject> m_spriteRoot;

    void SetData(const Model::ClientData& row, Model::ActivityFundType type);
    bool CheckCondition() const;
    void ClickButton();

protected:
    void BindRow() override;

private:
    uint32_t m_id = 0;
    uint32_t m_index = 0;
    Model::ActivityFundType m_currentType = Model::ActivityFundType::OpenServer;
    std::optional<Model::ClientData> m_clientData;
};

}  // namespace Zel::Activity::View
