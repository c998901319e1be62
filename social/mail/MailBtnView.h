#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class UILabel;
}  // namespace Engine

namespace Zel::UI {
class GameResBigView;
}

namespace Zel::Mail::Model {
class MailInfo;
}

namespace Zel::Mail::View {

// One row of the mail list: icon, title, sender, time, the unread marker and the row's status.
class MailBtnView final : public Engine::Component {
    ZEL_COMPONENT(MailBtnView)

public:
    static constexpr uint32_t WordOper = 10120006, WordHasAttachment = 10120053, WordNoAttachment = 10120054;

    uint64_t mailGUID = 0;
    std::shared_ptr<Model::MailInfo> info;

    void SetTempletValue(std::shared_ptr<Model::MailInfo> mail);
    void UpdateStat();
    void SetUnReadFlag(bool isRead);
    // year-month-day hour:minute of a server time, plain numbers.
    static std::string TimeText(uint32_t createTime);

protected:
    void Awake() override;

private:
    void Bind();

    bool m_bound = false;
    Engine::Ref<Engine::UILabel> m_lbMailTitle, m_lbMailFrom, m_lbMailTime, lbOperBtn, lbStat;
    Engine::Ref<Engine::SceneObject> m_spNewMail, operBtn, iconRoot;
    Engine::Ref<UI::GameResBigView> bigView;
};

}  // namespace Zel::Mail::View
