/*
 * Runs two notice boards: the player's own, with a signature and a list of notices that can be
 * answered with thanks, and a friend's, which only shows a text. The own board clones one template
 * row per notice and keeps the rows by notice id. A press on a row's button goes to PlantControl,
 * and the row changes only when a delegate calls back with the id, upon which its state is read
 * again from PlantProxy. Start subscribes to the delegates and OnDestroy must unsubscribe.
 */
#include "modes/plant/PlantNoticeView.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "framework/lang/Language.h"
#include "modes/plant/PlantControl.h"
#include "modes/plant/PlantProxy.h"
#include "social/guild/GuildModifyText.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/util/TimeUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::Plant::View {

using Controller::PlantControl;
using Game::EThinkType;
using GameBase::Language::Language;
using Model::PlantProxy;

namespace {
using UI::ViewParts::Label;
using UI::ViewParts::Show;
// Both boards close through here, each with its own prefab path.
void CloseView(const char* path) {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(path);
}
}  // namespace

// --- a row

void NoticeView::Awake() {
    RegisterMessage("BtnThank", [this](const Engine::MessageArg&) { BtnThank(); });
    Engine::UIBinder p(gameObject());
    m_lbMailTitle = p.TryGet<Engine::UILabel>("title");
    m_lbMailTime = p.TryGet<Engine::UILabel>("time");
    m_BtnObj = gameObject()->Find("btnThank");
    m_BtnBG = gameObject()->Find("btnThank/bg");
    lbBtn = p.TryGet<Engine::UILabel>("btnThank/Label");
}

// A null notice is valid input and turns the row into the placeholder of an empty list: a fixed
// title, no time and no button.
void NoticeView::SetTempletValue(std::shared_ptr<Model::NoticeInfo> notice) {
    info = std::move(notice);
    if (!info) {
        Label(m_lbMailTitle, Language::GetLanguageById(WordNoNotice));
        Label(m_lbMailTime, "");
        Show(m_BtnObj, false);
        return;
    }
    UpdateStat();
    const std::tm t = UI::TimeUtil::FormatTime(info->noticeTime(), true);
    // std::tm counts years from 1900 and months from 0, so tm_year 124 and tm_mon 0 print as
    // "2024-1".
    Label(m_lbMailTime, std::to_string(t.tm_year + 1900) + "-" + std::to_string(t.tm_mon + 1) + "-" +
                            std::to_string(t.tm_mday) + " " + std::to_string(t.tm_hour) + ":" +
                            std::to_string(t.tm_min));
    switch (info->noticeType()) {
        case Game::ENoticeType::AddWater:
            Label(m_lbMailTitle, Language::GetLanguageById(WordWatered, info->charName()));
            break;
        case Game::ENoticeType::ThankFriend:
            Label(m_lbMailTitle, Language::GetLanguageById(WordThanked, info->charName()));
            break;
        case Game::ENoticeType::FriendThankYou:
            Label(m_lbMailTitle, Language::GetLanguageById(WordThankedYou, info->charName()));
            break;
        // A type without a case leaves the title as the template had it.
        default:
            break;
    }
}

// Touches only the button, so a change of state can be shown without writing the title and time
// again.
void NoticeView::UpdateStat() {
    if (!info)
        return;
    switch (info->thinkType()) {
        case EThinkType::Null:
            Show(m_BtnObj, false);
            break;
        case EThinkType::Think:
            Show(m_BtnObj, true);
            Show(m_BtnBG, true);
            Label(lbBtn, Language::GetLanguageById(WordThank));
            break;
        case EThinkType::IsThinked:
            Show(m_BtnObj, true);
            // The button object stays on because it carries the label; with its background hidden
            // it reads as plain text.
            Show(m_BtnBG, false);
            Label(lbBtn, Language::GetLanguageById(WordIsThanked));
            break;
        default:
            break;
    }
}

// The state is tested here as well, since the button is still present once thanks were given and a
// further press must send nothing. The row is not altered here; that is left to RefreshNoticeView.
void NoticeView::BtnThank() {
    if (info && info->thinkType() == EThinkType::Think)
        if (PlantControl* c = PlantControl::Instance())
            c->DoThank(info->noticeId());
}

// --- the board

void PlantNoticeView::Awake() {
    using M = Engine::MessageArg;
    RegisterMessage("ChangeSignatureBtn", [this](const M&) { ChangeSignatureBtn(); });
    RegisterMessage("BtnHelp", [this](const M&) { BtnHelp(); });
    RegisterMessage("ClickClose", [this](const M&) { ClickClose(); });
    // ClickClose passes this name to the closing animation, so the two must stay the same.
    RegisterMessage("RealClose", [this](const M&) { RealClose(); });
    Engine::SceneObject* self = gameObject();
    Engine::UIBinder p(self);
    m_goCore = self->Find("core");
    m_gdNotice = p.TryGet<Engine::UIGrid>("core/list/grid");
    m_svNoticeList = p.TryGet<Engine::UIScrollView>("core/list");
    m_T_NoticeItem = p.TryGet<NoticeView>("core/noticeTemplate");
    m_lbListTitle = p.TryGet<Engine::UILabel>("core/title");
    m_signatureLabel = p.TryGet<Engine::UILabel>("core/signature");
    modifyTextScript = p.TryGet<Guild::View::GuildModifyText>("core/modifyText");
}

void PlantNoticeView::Start() {
    UI::UIUtil::PlayOpenViewAni(m_goCore.get(), UI::UIUtil::EViewAniType::NormalView);
    m_dictNoticeBtn.clear();
    // The rows are built before the delegates are hooked, so a callback finds the map already
    // filled.
    InitNoticeListWin();
    if (PlantControl* c = PlantControl::Instance()) {
        c->refreshNoticeInfoDelegate.Add(this, &PlantNoticeView::RefreshNoticeView);
        c->changeSignatureDelegate.Add(this, &PlantNoticeView::RefreshSignatureLabel);
        // Remembers that both handlers were added, so that OnDestroy removes them only in that
        // case.
        m_hooked = true;
    }
}

// The delegates belong to PlantControl, which may outlive this view; a handler left behind would
// be called on a destroyed object.
void PlantNoticeView::OnDestroy() {
    if (m_hooked)
        if (PlantControl* c = PlantControl::Instance()) {
            c->refreshNoticeInfoDelegate.Remove(this, &PlantNoticeView::RefreshNoticeView);
            c->changeSignatureDelegate.Remove(this, &PlantNoticeView::RefreshSignatureLabel);
        }
    m_dictNoticeBtn.clear();
}

void PlantNoticeView::InitNoticeListWin() {
    RefreshSignatureLabel();
    Label(m_lbListTitle, Language::GetLanguageById(WordTitle));
    Engine::SceneObject* grid = m_gdNotice ? m_gdNotice->gameObject() : nullptr;
    Engine::SceneObject* templ = m_T_NoticeItem ? m_T_NoticeItem->gameObject() : nullptr;
    if (grid)
        for (const auto& child : grid->children()) Engine::SceneObject::DestroyImmediate(child.get());
    // The old entries must go along with their rows, because the emplace in CloneNoticeBtn would
    // otherwise keep a dead reference under the same id.
    m_dictNoticeBtn.clear();
    if (Engine::UIScrollView* scroll = m_svNoticeList.get())
        scroll->ResetPosition();
    const PlantProxy* proxy = PlantProxy::Instance();
    std::vector<std::shared_ptr<Model::NoticeInfo>> notices =
        proxy ? proxy->GetNoticeInfoList() : std::vector<std::shared_ptr<Model::NoticeInfo>>();
    // One null entry stands for an empty list, so the loop below still makes a single placeholder
    // row.
    if (notices.empty())
        notices.push_back(nullptr);
    if (!grid || !templ)
        return;
    // Copies are taken while the template is active, since CloneNoticeBtn does not switch them on.
    // It is hidden again after the layout so that it does not show beside them.
    templ->SetActive(true);
    for (size_t k = 0; k < notices.size(); ++k) CloneNoticeBtn(notices[k], k);
    m_gdNotice->Reposition();
    templ->SetActive(false);
}

// The grid and the template must exist; InitNoticeListWin checks both before it calls. The index
// serves only the object's name.
void PlantNoticeView::CloneNoticeBtn(const std::shared_ptr<Model::NoticeInfo>& notice, size_t index) {
    Engine::SceneObject* copy =
        Engine::SceneObject::Instantiate(m_T_NoticeItem->gameObject(), m_gdNotice->gameObject());
    copy->name("notice" + std::to_string(index));
    auto* row = copy->GetComponent<NoticeView>();
    if (!row)
        return;
    row->SetTempletValue(notice);
    // The placeholder has no id and stays out of the map, so no refresh can reach it.
    if (notice)
        m_dictNoticeBtn.emplace(notice->noticeId(), row);
}

// An id without a row is ignored, so a notice that arrives after the list was built does not
// appear through this call.
void PlantNoticeView::RefreshNoticeView(uint64_t noticeId) {
    auto it = m_dictNoticeBtn.find(noticeId);
    NoticeView* row = it == m_dictNoticeBtn.end() ? nullptr : it->second.get();
    const PlantProxy* proxy = PlantProxy::Instance();
    if (!row || !proxy)
        return;
    // The notice is fetched anew in case the proxy now holds another object for the id. If it has
    // none, info becomes null and UpdateStat leaves the button as it was.
    row->info = proxy->GetNoticeInfo(noticeId);
    row->UpdateStat();
}

// Called when the board opens and again on every signature change. An empty signature is replaced
// by a fixed word.
void PlantNoticeView::RefreshSignatureLabel() {
    const PlantProxy* proxy = PlantProxy::Instance();
    const std::string text = proxy && !proxy->myBoardString.empty()
                                 ? proxy->myBoardString
                                 : Language::GetLanguageById(WordNoSignature);
    Label(m_signatureLabel, text);
    // The editor has done its work once the new signature is in.
    if (Guild::View::GuildModifyText* editor = modifyTextScript.get(); editor && editor->Shown())
        editor->ClickClose();
}

void PlantNoticeView::ChangeSignatureBtn() {
    const PlantProxy* proxy = PlantProxy::Instance();
    Guild::View::GuildModifyText* editor = modifyTextScript.get();
    // Only the owner may edit, so nothing opens while another player's farm is shown.
    if (!proxy || !proxy->isMyPlant || !editor)
        return;
    const Engine::UILabel* label = m_signatureLabel.get();
    // The text now on the label is what the editor starts with.
    editor->SetType(3, label ? label->text() : std::string());
}

void PlantNoticeView::BtnHelp() {
    UI::Alert::Help(WordHelp);
}

// Plays the animation first; the view is removed by RealClose when its message comes.
void PlantNoticeView::ClickClose() {
    UI::UIUtil::PlayCloseViewAni(m_goCore.get(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::NormalView);
}

void PlantNoticeView::RealClose() {
    CloseView(PrefabPath);
}

// --- a friend's board

void FriendNoticeView::Awake() {
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
    Engine::UIBinder p(gameObject());
    m_goCore = gameObject()->Find("core");
    m_titleLabel = p.TryGet<Engine::UILabel>("core/title");
    m_contentLabel = p.TryGet<Engine::UILabel>("core/content");
}

// The texts are set once and no delegate is hooked, so friendsBoardString has to be filled before
// this view opens; a later change would not show.
void FriendNoticeView::Start() {
    const PlantProxy* proxy = PlantProxy::Instance();
    const std::string content = proxy && !proxy->friendsBoardString.empty()
                                    ? proxy->friendsBoardString
                                    : Language::GetLanguageById(PlantNoticeView::WordTitle);
    Label(m_contentLabel, content);
    Label(m_titleLabel, Language::GetLanguageById(PlantNoticeView::WordTitle));
}

// Closes in the same two steps as the player's own board.
void FriendNoticeView::ClickClose() {
    UI::UIUtil::PlayCloseViewAni(m_goCore.get(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::NormalView);
}

void FriendNoticeView::RealClose() {
    CloseView(PrefabPath);
}

}  // namespace Zel::Plant::View
