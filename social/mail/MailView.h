#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/GameResData.h"

namespace Engine {
class UILabel;
class UIGrid;
class UIScrollView;
}  // namespace Engine

namespace Zel::Mail::Model {
class MailInfo;
}

namespace Zel::Mail::View {

class MailBtnView;
class MailContentView;
class MailRewardItemView;

// The mail window: the list of mails and, over it, the panel of one open mail with take or delete, read-all,
// and the customer-service contact where that is open. It reads the mailbox and sends through the
// controller; every change comes back as a mailbox event.
class MailView final : public Engine::Component {
    ZEL_COMPONENT(MailView)

public:
    static constexpr const char* m_strPrefabPath = "ui/mail/mail_view";
    static constexpr uint32_t WordContact = 10120057, WordReadAll = 10120055, WordTitle = 10120001,
                              WordEmpty = 10120004;

    void InitMailListWin();
    void ClickMail(MailBtnView* row);
    void ClickRewardItem(MailRewardItemView* cell);
    void ClickOKMailInfo(const std::shared_ptr<Model::MailInfo>& mail);
    void ClickCloseMailInfo(const std::shared_ptr<Model::MailInfo>& mail);
    void ClickReadAllMailBtn();
    void ClickContactGM();
    void ClickCloseMailList();
    void RealClose();
    // True: a mail is open, the list window hides.
    void ChangeViewWin(bool mailOpen);

    const std::map<uint64_t, Engine::Ref<MailBtnView>>& Rows() const { return m_dictMailBtn; }
    MailContentView* Content() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Proc_NewMail(const std::shared_ptr<Model::MailInfo>& mail);
    void Proc_ReadMail(const std::vector<Game::GameResData>& rewards, uint64_t mailId);
    void Proc_RemoveMail(uint64_t mailId);
    void CloneMailBtn(const std::shared_ptr<Model::MailInfo>& mail);
    void ShowContent(bool shown);

    std::map<uint64_t, Engine::Ref<MailBtnView>> m_dictMailBtn;
    Engine::Ref<MailContentView> mailContent;
    Engine::Ref<Engine::SceneObject> m_goCore, m_spMailListWin, m_T_MailBtn, GMObj;
    Engine::Ref<Engine::UILabel> m_lbListTitle, m_noMailTipsLabel, m_lbReadAll, gmLb;
    Engine::Ref<Engine::UIScrollView> m_svMailList;
    Engine::Ref<Engine::UIGrid> m_gdMail;
    bool m_hooked = false;
};

}  // namespace Zel::Mail::View
