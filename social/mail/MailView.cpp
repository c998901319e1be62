/*
 * Runs the mail window, which switches between the list of rows and the panel of one open mail.
 * Button messages reach the Click methods, which send requests through the controller; the answers
 * return as MailProxy events, and the Proc methods then rebuild the list from the model. Rows are
 * not patched one by one: InitMailListWin clears them and clones them again from the template.
 */
#include "social/mail/MailView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/FunctionType.h"
#include "game/GameProxy.h"
#include "items/rewards/GetAwardController.h"
#include "platform/SdkBase.h"
#include "social/mail/MailBtnView.h"
#include "social/mail/MailContentView.h"
#include "social/mail/MailController.h"
#include "social/mail/MailInfo.h"
#include "social/mail/MailProxy.h"
#include "social/mail/MailRewardItemView.h"
#include "ui/UIMgr.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Mail::View {

using GameBase::MDebug;
using GameBase::Language::Language;
using Model::MailInfo;
using Model::MailProxy;

namespace {
Controller::MailController* Controller() {
    return Controller::MailController::Instance();
}

// The row whose button was tapped: the button's object or one of its ancestors carries it.
template <class Cell>
Cell* Tapped() {
    // Relies on the button being clicked at this moment, so it belongs inside a click message. The
    // walk goes upwards, so the nearest matching cell wins; without a button or a match the result
    // is null.
    Engine::UIButton* button = Engine::UIButton::current();
    for (Engine::SceneObject* o = button ? button->gameObject() : nullptr; o; o = o->parent())
        if (auto* cell = o->GetComponent<Cell>())
            return cell;
    return nullptr;
}
}  // namespace

void MailView::Awake() {
    Engine::UIBinder parts(gameObject());
    // The paths must match the child names in the prefab. The list-filling code below skips the
    // labels, buttons and containers that were not found.
    m_goCore = gameObject()->Find("core");
    m_spMailListWin = gameObject()->Find("core/listWin");
    m_T_MailBtn = gameObject()->Find("core/listWin/template");
    GMObj = gameObject()->Find("core/listWin/btnGM");
    gmLb = parts.TryGet<Engine::UILabel>("core/listWin/btnGM/Label");
    m_lbReadAll = parts.TryGet<Engine::UILabel>("core/listWin/btnReadAll/Label");
    m_lbListTitle = parts.TryGet<Engine::UILabel>("core/listWin/title");
    m_noMailTipsLabel = parts.TryGet<Engine::UILabel>("core/listWin/noMail");
    m_svMailList = parts.TryGet<Engine::UIScrollView>("core/listWin/scrollView");
    m_gdMail = parts.TryGet<Engine::UIGrid>("core/listWin/scrollView/grid");
    mailContent = parts.TryGet<MailContentView>("core/mailContent");
    RegisterMessage("ClickMail", [this](const Engine::MessageArg&) { ClickMail(Tapped<MailBtnView>()); });
    // The panel's mail is read when the tap arrives, not when the message is registered, so the
    // action applies to the mail open at that time.
    RegisterMessage("ClickOKMailInfo", [this](const Engine::MessageArg&) {
        if (MailContentView* c = Content())
            ClickOKMailInfo(c->info);
    });
    RegisterMessage("ClickCloseMailInfo", [this](const Engine::MessageArg&) {
        if (MailContentView* c = Content())
            ClickCloseMailInfo(c->info);
    });
    RegisterMessage("ClickRewardItem",
                    [this](const Engine::MessageArg&) { ClickRewardItem(Tapped<MailRewardItemView>()); });
    RegisterMessage("ClickReadAllMailBtn", [this](const Engine::MessageArg&) { ClickReadAllMailBtn(); });
    RegisterMessage("ClickContactGM", [this](const Engine::MessageArg&) { ClickContactGM(); });
    RegisterMessage("ClickCloseMailList", [this](const Engine::MessageArg&) { ClickCloseMailList(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

void MailView::Start() {
    UI::UIUtil::PlayOpenViewAni(m_goCore.get(), UI::UIUtil::EViewAniType::NormalView);
    m_dictMailBtn.clear();
    // The list is filled from the model first; the events hooked below then keep it up to date.
    InitMailListWin();
    ShowContent(false);
    if (MailProxy* proxy = MailProxy::Instance()) {
        proxy->Event_NewMailHandler.Add(this, &MailView::Proc_NewMail);
        proxy->Event_ReadMailHandler.Add(this, &MailView::Proc_ReadMail);
        proxy->Event_RemoveMailHandler.Add(this, &MailView::Proc_RemoveMail);
        m_hooked = true;
    }
}

void MailView::OnDestroy() {
    m_dictMailBtn.clear();
    if (m_hooked)
        if (MailProxy* proxy = MailProxy::Instance()) {
            // The handlers are bound to this view, so they must go with it, or a later mailbox
            // event would call a destroyed object. The model is looked up again because it may
            // already be gone.
            proxy->Event_NewMailHandler.RemoveAll(this);
            proxy->Event_ReadMailHandler.RemoveAll(this);
            proxy->Event_RemoveMailHandler.RemoveAll(this);
        }
}

MailContentView* MailView::Content() const {
    return mailContent.get();
}

void MailView::ShowContent(bool shown) {
    if (mailContent)
        mailContent->gameObject()->SetActive(shown);
}

void MailView::ChangeViewWin(bool mailOpen) {
    // The list must be active exactly when no mail is open, so equal values mean it is in the
    // wrong state: with mailOpen true and the list active, it is hidden. The content panel is
    // switched separately by ShowContent.
    if (m_spMailListWin && m_spMailListWin->activeSelf() == mailOpen)
        m_spMailListWin->SetActive(!mailOpen);
}

void MailView::InitMailListWin() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    // Without the game model the contact button counts as closed and is hidden.
    const bool gm = game && game->FunctionIsOpen(Game::FunctionType::ContactGM, false);
    if (GMObj)
        GMObj->SetActive(gm);
    if (gm && gmLb)
        gmLb->text(Language::GetLanguageById(WordContact));
    if (m_lbReadAll)
        m_lbReadAll->text(Language::GetLanguageById(WordReadAll));
    if (m_lbListTitle)
        m_lbListTitle->text(Language::GetLanguageById(WordTitle));
    // The old rows and the map that refers to them go together. The empty map also restarts the
    // row names at "mail0", as CloneMailBtn numbers rows by the map's size.
    UI::TransformUtil::ClearChildren(m_gdMail ? m_gdMail->gameObject() : nullptr, true);
    m_dictMailBtn.clear();
    if (m_svMailList)
        m_svMailList->ResetPosition();
    const MailProxy* proxy = MailProxy::Instance();
    const std::vector<MailProxy::Mail> mails =
        proxy ? proxy->GetMailInfoList() : std::vector<MailProxy::Mail>();
    // The template is active only while rows are cloned from it; hiding it again at the end keeps
    // it from showing as a row of its own.
    if (m_T_MailBtn)
        m_T_MailBtn->SetActive(true);
    if (m_noMailTipsLabel) {
        m_noMailTipsLabel->gameObject()->SetActive(mails.empty());
        m_noMailTipsLabel->text(Language::GetLanguageById(WordEmpty));
    }
    for (const auto& mail : mails) CloneMailBtn(mail);
    // Laid out once, after the last row is in, not after each clone.
    if (m_gdMail)
        m_gdMail->Reposition();
    if (m_T_MailBtn)
        m_T_MailBtn->SetActive(false);
}

void MailView::CloneMailBtn(const std::shared_ptr<MailInfo>& mail) {
    // A missing mail, template or grid all end in this same log line.
    if (!mail || !m_T_MailBtn || !m_gdMail) {
        MDebug::LogError("Clone mail btn failed: null mail info.");
        return;
    }
    Engine::SceneObject* row = Engine::SceneObject::Instantiate(m_T_MailBtn.get(), m_gdMail->gameObject());
    row->name("mail" + std::to_string(m_dictMailBtn.size()));
    auto* view = row->GetComponent<MailBtnView>();
    if (!view)
        return;
    view->SetTempletValue(mail);
    // The map is keyed by mail id and keeps the first row for an id. ReadAll relies on it only to
    // tell whether the list has rows.
    m_dictMailBtn.try_emplace(mail->mailId, Engine::Ref<MailBtnView>(view));
}

void MailView::ClickRewardItem(MailRewardItemView* cell) {
    // An attachment cell has nothing to open; only a tap that found no cell is worth a word.
    if (!cell)
        MDebug::LogError("Click reward item failed: null box colliderBox.");
}

void MailView::ClickMail(MailBtnView* row) {
    if (!row) {
        MDebug::LogError("Click mail failed: null box colliderBox.");
        return;
    }
    const MailProxy* proxy = MailProxy::Instance();
    // The row supplies only an id and the mail comes from the model, so a row whose mail has since
    // been removed opens nothing.
    auto mail = proxy ? proxy->GetMailInfo(row->mailGUID) : nullptr;
    if (!mail)
        return;
    ShowContent(true);
    if (MailContentView* c = Content())
        c->SetInfo(mail);
    ChangeViewWin(true);
}

void MailView::ClickOKMailInfo(const std::shared_ptr<MailInfo>& mail) {
    if (!mail)
        return;
    if (auto* c = Controller()) {
        // One button serves both steps. An unread mail is sent as a read request, and once the
        // reply has set the flag the next tap sends a delete. Nothing changes on screen until the
        // server answers.
        if (mail->isRead)
            c->SendMsg_C2S_DelMail(mail->mailId);
        else
            c->SendMsg_C2S_ReadMail(mail->mailId);
    }
}

// An unread mail with attachments closes without a request, so it stays unread and can still be
// taken later. When a read request is sent, the list rebuilt here still shows the mail as unread;
// the reply rebuilds it again through Proc_ReadMail.
void MailView::ClickCloseMailInfo(const std::shared_ptr<MailInfo>& mail) {
    // A mail with nothing to take is read by closing it too; the panel closes whether that read succeeds
    // or not, so a failing read cannot hold the player in the panel.
    if (mail && !mail->isRead && !mail->HasAttachments())
        if (auto* c = Controller())
            c->SendMsg_C2S_ReadMail(mail->mailId);
    ChangeViewWin(false);
    ShowContent(false);
    InitMailListWin();
}

void MailView::ClickReadAllMailBtn() {
    // With no rows there is nothing to read, so no request goes out.
    if (m_dictMailBtn.empty())
        return;
    if (auto* c = Controller())
        c->SendMsg_C2S_ReadMailAll();
}

void MailView::ClickContactGM() {
    if (Platform::SdkBase* sdk = Platform::SdkBase::Instance())
        sdk->CallSdkContactGM();
}

void MailView::ClickCloseMailList() {
    // Closing takes two steps: the animation is given the message name "RealClose", and the
    // handler registered in Awake under that name closes the window. The two strings must stay
    // equal.
    UI::UIUtil::PlayCloseViewAni(m_goCore.get(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::NormalView);
}

void MailView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(m_strPrefabPath);
}

void MailView::Proc_NewMail(const std::shared_ptr<MailInfo>&) {
    // The new mail itself is not needed: a full rebuild puts it in its sorted place.
    InitMailListWin();
}

void MailView::Proc_ReadMail(const std::vector<Game::GameResData>& rewards, uint64_t) {
    // Serves single and read-all replies alike, which is why the id is ignored. With no rewards
    // the work ends once the list is rebuilt.
    ChangeViewWin(false);
    InitMailListWin();
    if (rewards.empty())
        return;
    if (auto* award = GetAward::Controller::GetAwardController::Instance())
        award->SetAwardList(rewards);
    // ChangeViewWin switches only the list, so the panel may still be active here; its button is
    // then updated to the mail's new read state.
    if (mailContent && mailContent->gameObject()->activeSelf())
        mailContent->UpdateButtonStat();
}

void MailView::Proc_RemoveMail(uint64_t) {
    // Runs once per removed mail, so a delete reply with three held ids closes the panel and
    // rebuilds the list three times.
    ChangeViewWin(false);
    ShowContent(false);
    InitMailListWin();
}

}  // namespace Zel::Mail::View
