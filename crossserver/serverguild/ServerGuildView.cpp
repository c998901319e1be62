/*
 * Runs the guild's main screen: a head with name, flag, level, progress bars and member count,
 * above three tabs for info, members and chat. Awake binds the parts, requests fresh data and
 * subscribes to the proxy; Start then fills the head from the stored guild info and opens the
 * first tab. Later events refresh just the part they concern, such as the member count, the manage
 * button or its reminder. ClickTag switches the pages and loads the member and chat pages when
 * they are chosen.
 */
#include "crossserver/serverguild/ServerGuildView.h"

#include "crossserver/serverguild/ServerGuildChatView.h"
#include "crossserver/serverguild/ServerGuildController.h"
#include "crossserver/serverguild/ServerGuildInfo.h"
#include "crossserver/serverguild/ServerGuildInfoView.h"
#include "crossserver/serverguild/ServerGuildMembersView.h"
#include "crossserver/serverguild/ServerGuildProxy.h"
#include "crossserver/serverguild/WordLabel.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "framework/lang/Language.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/UIUtil.h"
#include "ui/widgets/KeyboardMover.h"

namespace Zel::ServerGuild::View {

using Controller::ServerGuildController;
using GameBase::Language::Language;
using Model::ServerGuildProxy;

namespace {
// Null while there is no proxy or no guild info. The result should be fetched anew for each use,
// since SetMyServerGuildInfo replaces the object behind it.
const Model::ServerGuildInfo* Mine() {
    const ServerGuildProxy* p = ServerGuildProxy::Instance();
    return p ? p->myServerGuildInfo.get() : nullptr;
}
// Missing guild info or a missing job row counts as no right.
bool MayInvite() {
    const auto* mine = Mine();
    return mine && mine->LimitData() && mine->LimitData()->serverGuildInvite;
}
// A share of a level's target; a target of 0 (no level row) shows an empty bar.
float Fraction(uint32_t value, uint32_t target) {
    // The casts keep the fraction: 50 of 200 gives 0.25, where integer division would give 0.
    // Values above the target are not cut here, so 300 of 200 gives 1.5.
    return target ? static_cast<float>(value) / static_cast<float>(target) : 0.0f;
}
}  // namespace

void ServerGuildView::Awake() {
    Engine::UIBinder parts(gameObject());
    core = gameObject()->Find("core");
    lbGuildName = parts.TryGet<Engine::UILabel>("core/top/lbGuildName");
    flagBg = parts.TryGet<Engine::UISprite>("core/top/flagBg");
    guildFlag = parts.TryGet<Engine::UISprite>("core/top/flagBg/guildFlag");
    guildFlagName = parts.TryGet<Engine::UILabel>("core/top/flagBg/guildFlagName");
    guildLevel = parts.TryGet<Engine::UILabel>("core/top/guildLevel");
    guildExp = parts.TryGet<Engine::UILabel>("core/top/guildExp");
    guildExpSlider = parts.TryGet<Engine::UIProgressBar>("core/top/guildExpSlider");
    lbGuildExp = parts.TryGet<Engine::UILabel>("core/top/guildExpSlider/Label");
    guildGold = parts.TryGet<Engine::UILabel>("core/top/guildGold");
    guildGoldSlider = parts.TryGet<Engine::UIProgressBar>("core/top/guildGoldSlider");
    lbGuildGold = parts.TryGet<Engine::UILabel>("core/top/guildGoldSlider/Label");
    lbMembersCount = parts.TryGet<Engine::UILabel>("core/top/lbMembersCount");
    manageBtn = gameObject()->Find("core/top/manageBtn");
    lbManageBtn = parts.TryGet<Engine::UILabel>("core/top/manageBtn/Label");
    reminder = gameObject()->Find("core/top/manageBtn/reminder");
    lbTitle = parts.TryGet<Engine::UILabel>("core/lbTitle");
    lbGuildInfo = parts.TryGet<Engine::UILabel>("core/tabs/tabInfo/Label");
    lbMembers = parts.TryGet<Engine::UILabel>("core/tabs/tabMembers/Label");
    lbChat = parts.TryGet<Engine::UILabel>("core/tabs/tabChat/Label");
    toggleList[0] = parts.TryGet<Engine::UIToggle>("core/tabs/tabInfo");
    toggleList[1] = parts.TryGet<Engine::UIToggle>("core/tabs/tabMembers");
    toggleList[2] = parts.TryGet<Engine::UIToggle>("core/tabs/tabChat");
    sgiv = parts.TryGet<ServerGuildInfoView>("core/sgiv");
    sgmv = parts.TryGet<ServerGuildMembersView>("core/sgmv");
    sgcv = parts.TryGet<ServerGuildChatView>("core/sgcv");
    // All three tabs share one handler, which finds out from the toggle it receives which page is
    // meant.
    for (const auto& toggle : toggleList)
        if (toggle)
            toggle->onChange.Add(this, &ServerGuildView::ClickTag);
    RegisterMessage("ClickManageBtn", [this](const Engine::MessageArg&) { ClickManageBtn(); });
    RegisterMessage("ClickHelpBtn", [this](const Engine::MessageArg&) { ClickHelpBtn(); });
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });

    // The member list is requested each time the screen is created; the applications only if the
    // player's job has the invite right, the same condition that shows the manage button.
    if (ServerGuildController* c = ServerGuildController::Instance()) {
        c->SendMsg_GetCenterGuildMembers();
        if (MayInvite())
            c->SendMsg_GetCenterGuildApplyList();
    }
    // Each subscription needs its counterpart in OnDestroy, or the proxy would call into a
    // destroyed screen.
    if (ServerGuildProxy* p = ServerGuildProxy::Instance()) {
        p->refreshMemberLeaderInfoList.Add(this, &ServerGuildView::RefreshLeaderInfo);
        p->addMemberInfoList.Add(this, &ServerGuildView::AddMembersList);
        p->refreshManagerBtnReminderDelegate.Add(this, &ServerGuildView::setManagerBtnReminder);
        p->refreshMemberCountDelegate.Add(this, &ServerGuildView::setMemberCountLabel);
        p->beRemovedDelegate.Add(this, &ServerGuildView::RealClose);
    }
    // Captures nothing and looks the screen up at call time, so it does nothing when the screen is
    // not open.
    ServerGuildController::closeMainView = [] {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            if (auto* view = ui->Get<ServerGuildView>(PrefabPath))
                view->ClickClose();
    };
}

void ServerGuildView::OnDestroy() {
    if (ServerGuildProxy* p = ServerGuildProxy::Instance()) {
        p->refreshMemberLeaderInfoList.Remove(this, &ServerGuildView::RefreshLeaderInfo);
        p->addMemberInfoList.Remove(this, &ServerGuildView::AddMembersList);
        p->refreshManagerBtnReminderDelegate.Remove(this, &ServerGuildView::setManagerBtnReminder);
        p->refreshMemberCountDelegate.Remove(this, &ServerGuildView::setMemberCountLabel);
        p->beRemovedDelegate.Remove(this, &ServerGuildView::RealClose);
    }
}

// Runs after Awake, so the parts that Fill writes to are already bound.
void ServerGuildView::Start() {
    UI::KeyboardMover::Do(gameObject());
    Fill();
}

// The fixed words are set in any case. Without guild info the method stops there, leaving the head
// unfilled and no tab chosen.
void ServerGuildView::Fill() {
    SetWord(lbTitle, 19383018);
    SetWord(lbGuildInfo, 19383018);
    SetWord(lbMembers, 19383019);
    SetWord(lbChat, 19383020);
    const auto* mine = Mine();
    if (!mine)
        return;
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (lbGuildName)
        lbGuildName->text(mine->guildName);
    if (flagBg) {
        if (ui)
            flagBg->atlas(ui->GetAtlas("guild_buttons"));
        // The sprite name is built from the stored id, so bgID 3 gives "juntuan_jisi_3". The id
        // must have a sprite of that name in the atlas; the flag below follows the same pattern
        // with photoID.
        flagBg->spriteName("juntuan_jisi_" + std::to_string(mine->bgID));
    }
    if (guildFlag)
        guildFlag->spriteName("flag_serverguild_" + std::to_string(mine->photoID));
    if (guildFlagName)
        guildFlagName->text(mine->flagName);
    if (guildLevel)
        guildLevel->text(Language::GetLanguageById(14430009, mine->guildLevel));
    SetWord(guildExp, 19383023);
    SetWord(guildGold, 19383024);
    // Without a row for the guild's level both targets are 0; the labels then show 0 as the
    // target, and Fraction keeps the bars empty.
    const uint32_t expTarget = mine->Data() ? mine->Data()->exp : 0;
    const uint32_t goldTarget = mine->Data() ? mine->Data()->gold : 0;
    if (lbGuildExp)
        lbGuildExp->text(Language::GetLanguageById(139006008, mine->exp, expTarget));
    if (lbGuildGold)
        lbGuildGold->text(Language::GetLanguageById(139006008, mine->gold, goldTarget));
    if (guildExpSlider)
        guildExpSlider->value(Fraction(mine->exp, expTarget));
    if (guildGoldSlider)
        guildGoldSlider->value(Fraction(mine->gold, goldTarget));
    setMemberCountLabel();
    SetWord(lbManageBtn, 19383029);
    // The manage button and its reminder are set here from what the proxy already holds, and again
    // when their events arrive.
    RefreshLeaderInfo();
    setManagerBtnReminder();
    // The tabs get their common group before the first one is switched on, so that the selection
    // takes place within that group.
    const int group = ui ? ui->ToggleGroupIndex() : 0;
    for (const auto& toggle : toggleList)
        if (toggle)
            toggle->group = group;
    if (toggleList[0])
        toggleList[0]->value(true);
    // Shows the info page directly, so it does not depend on the toggle existing or reporting a
    // change.
    ShowTab(0);
    // ClickTag has no load step for the info page, so this is where the screen fills it.
    if (sgiv)
        sgiv->SetInfo();
}

// The info and member pages are switched on or off by index, but the chat page is only hidden
// here. For index 2 ClickTag calls DynamicCreateChatList instead.
void ServerGuildView::ShowTab(size_t index) {
    if (sgiv)
        sgiv->gameObject()->SetActive(index == 0);
    if (sgmv)
        sgmv->gameObject()->SetActive(index == 1);
    if (sgcv && index != 2)
        sgcv->gameObject()->SetActive(false);
}

// A toggle that is being switched off also lands here and is ignored, so moving from one tab to
// another is handled once, for the new tab.
void ServerGuildView::ClickTag(Engine::UIToggle* toggle) {
    if (!toggle || !toggle->value())
        return;
    // The first selection, normally the default tab set by Fill, stays silent; the flag lets later
    // ones play the sound.
    if (_hasChosenDefaultTab)
        UI::SoundMgr::PlayUI(gameObject(), UI::EUISoundType::On);
    _hasChosenDefaultTab = true;
    for (size_t k = 0; k < toggleList.size(); ++k) {
        if (toggleList[k].get() != toggle)
            continue;
        ShowTab(k);
        // The member page is rebuilt at each choice, after ShowTab has activated it, because
        // SetInfo works on parts bound in that page's Awake.
        if (k == 1 && sgmv)
            sgmv->SetInfo();
        if (k == 2 && sgcv)
            sgcv->DynamicCreateChatList();
        return;
    }
}

// Checked again after a leadership hand-over, because the player's new job may gain or lose the
// invite right.
void ServerGuildView::RefreshLeaderInfo() {
    if (manageBtn)
        manageBtn->SetActive(MayInvite());
}

// The list itself is not needed: the proxy has raised membersCount before this event, and the
// label reads it from there.
void ServerGuildView::AddMembersList(const std::vector<std::shared_ptr<Model::ServerGuildMemberInfo>>&) {
    setMemberCountLabel();
}

// Lit while at least one application is pending, and dark when there is none or no proxy.
void ServerGuildView::setManagerBtnReminder() {
    const ServerGuildProxy* p = ServerGuildProxy::Instance();
    if (reminder)
        reminder->SetActive(p && !p->applyInfoList.empty());
}

// Without guild info the label keeps its earlier text; without a row for the guild's level the
// limit is shown as 0.
void ServerGuildView::setMemberCountLabel() {
    const auto* mine = Mine();
    if (lbMembersCount && mine)
        lbMembersCount->text(Language::GetLanguageById(19383044, mine->membersCount,
                                                       mine->Data() ? mine->Data()->numLimit : 0u));
}

void ServerGuildView::ClickManageBtn() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(ManageViewPath);
}

void ServerGuildView::ClickHelpBtn() {
    UI::Alert::Help(19383068);
}

// Starts the closing animation and names the message that finishes the job, which must match the
// "RealClose" registered in Awake.
void ServerGuildView::ClickClose() {
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::FullScreenView);
}

// Reached by the message after ClickClose and directly through beRemovedDelegate, where the screen
// goes without an animation.
void ServerGuildView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::ServerGuild::View
