/*
 * Shows the friends who can be invited and sends the invitation for whichever feature opened the
 * list. SetFunc stores the feature and rebuilds the list: friends come from the friendList hook,
 * are filtered by level for the team war, and each becomes a copy of a hidden template row. A row
 * keeps its own copy of the friend record, and its button uses the stored feature to choose
 * between the raid controller and the teamWarInvite hook. Closing plays an animation first and
 * then closes the screen through a registered message.
 */
#include "modes/teamraid/TeamBattleFriendHelpView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/FunctionData.h"
#include "modes/teamraid/TeamRaidCommon.h"
#include "social/friend/FriendController.h"
#include "social/friend/FriendProxy.h"
#include "ui/UIMgr.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

using GameBase::MDebug;
using GameBase::Language::Language;

namespace Zel::TeamBattle::View {

using namespace Raid;

// Each thread has its own pair of hooks, empty until installed on that thread. The code that calls
// them tests for that: no friendList gives an empty list, and no teamWarInvite logs a warning.
thread_local std::function<std::vector<Protocol::ClientFriendInfo>()> TeamBattleFriendHelpView::friendList;
thread_local std::function<void(uint64_t)> TeamBattleFriendHelpView::teamWarInvite;

// --- a friend row

std::pair<uint32_t, int64_t> FriendHelpInfoTemplate::OnlineText(uint32_t loginTime, int64_t now) {
    // Zero is the marker for a friend who is online now, so it must be caught before the
    // subtraction, which would otherwise treat it as a login at second 0.
    if (loginTime == 0)
        return {WordOnline, 0};
    const int64_t delta = now - static_cast<int64_t>(loginTime);
    // Covers a login in the current second and one that lies ahead of the server clock. Both read
    // as just now.
    if (delta < 1) {
        MDebug::LogWarning("delta is less than 0,delta=" + std::to_string(delta));
        return {WordJustNow, 0};
    }
    // 604799 is one second short of seven days, so day counts run from 1 to 6. A delta of 200000
    // gives 200000 / 86400 = 2 days, and 604800 already counts as long ago.
    if (delta > 604799)
        return {WordLongAgo, 0};
    if (delta > 86399)
        return {WordDays, delta / 86400};
    // Division rounds down: 7100 seconds is 1 hour, and 86399 seconds is 23 hours.
    if (const int64_t hours = delta / 3600; hours >= 1)
        return {WordHours, hours};
    if (const int64_t minutes = (delta % 3600) / 60; minutes >= 1)
        return {WordMinutes, minutes};
    // Under a minute is rounded up, so 45 seconds reads as 1 minute and never as 0.
    return {WordMinutes, 1};
}

void FriendHelpInfoTemplate::Awake() {
    RegisterMessage("ClickPhoto", [this](const Engine::MessageArg&) { ClickPhoto(); });
    RegisterMessage("ClickAddFriend", [this](const Engine::MessageArg&) { ClickAddFriend(); });
    Bind();
    if (Engine::UILabel* l = m_addLabel.get())
        l->text(Language::GetLanguageById(WordInvite));
}

void FriendHelpInfoTemplate::OnDestroy() {
    m_clientInfo.reset();
}

void FriendHelpInfoTemplate::Bind() {
    // Both Awake and SetFriendInfo call this, so the parts are found whichever runs first, and the
    // flag keeps the lookup to one pass.
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder p(gameObject());
    if (Engine::SceneObject* o = gameObject()->Find("vip"))
        m_vipSprite = o;
    m_photoSprite = p.TryGet<Engine::UISprite>("photo");
    m_lvLabel = p.TryGet<Engine::UILabel>("level");
    m_nameLabel = p.TryGet<Engine::UILabel>("name");
    m_powerLabel = p.TryGet<Engine::UILabel>("power");
    m_guildLabel = p.TryGet<Engine::UILabel>("guild");
    m_addBtn = p.TryGet<Engine::UIButton>("btnAdd");
    m_addLabel = p.TryGet<Engine::UILabel>("btnAdd/label");
    m_onlineLabel = p.TryGet<Engine::UILabel>("online");
}

void FriendHelpInfoTemplate::SetFriendInfo(const Protocol::ClientFriendInfo& info,
                                           Game::FunctionType funcType) {
    Bind();
    // The row needs its own copy because the list it was filled from is a local of the view's
    // SetFriendInfo, while clicks come later.
    m_clientInfo = info;
    _funcType = funcType;
    auto set = [](const Engine::Ref<Engine::UILabel>& label, const std::string& text) {
        if (Engine::UILabel* l = label.get())
            l->text(text);
    };
    set(m_nameLabel, info.charname());
    set(m_lvLabel, std::to_string(info.charlevel()));
    if (Engine::SceneObject* vip = m_vipSprite.get())
        vip->SetActive(info.viplevel() != 0);
    set(m_powerLabel, Language::GetLanguageById(WordPower, UI::UIUtil::ParseResCount(info.effect64())));
    set(m_guildLabel,
        Language::GetLanguageById(
            WordGuild, info.guildname().empty() ? Language::GetLanguageById(WordNoGuild) : info.guildname()));
    // Photo id 0 is logged as an error and leaves the portrait as it was.
    if (info.photo() != 0)
        UI::UIUtil::SetHeroPhoto(m_photoSprite.get(), info.photo());
    else
        MDebug::LogError("player photoid equals 0");
    // Without the game proxy the time is 0, so a friend with a nonzero login time falls into the
    // just now case.
    const Game::GameProxy* game = Game::GameProxy::Instance();
    auto [word, value] = OnlineText(info.logintime(), game ? game->ServerTimeTicksSEC() : 0);
    set(m_onlineLabel, Language::GetLanguageById(word, value));
}

void FriendHelpInfoTemplate::ClickPhoto() {
    if (!m_clientInfo)
        return;
    // The relationship reply fills the card from the friend feature's current friend.
    if (auto* proxy = Friend::Model::FriendProxy::Instance()) {
        // The friend is handed over before the request goes out, so it is in place when the reply
        // arrives. The proxy gets a separate copy, which does not depend on this row staying
        // alive.
        proxy->CurrentClientFriendInfo(std::make_shared<const Protocol::ClientFriendInfo>(*m_clientInfo));
        proxy->CurrentClientChatInfo(nullptr);
    }
    if (auto* friends = Friend::Controller::FriendController::Instance())
        friends->RequestFriendRelationship(m_clientInfo->charid());
}

void FriendHelpInfoTemplate::ClickAddFriend() {
    if (!m_clientInfo)
        return;
    // One button serves two features. Any other function type, including the initial Null, makes
    // the click do nothing.
    switch (_funcType) {
        case Game::FunctionType::ServerTeamWar:
            if (TeamBattleFriendHelpView::teamWarInvite)
                TeamBattleFriendHelpView::teamWarInvite(m_clientInfo->charid());
            else
                MDebug::LogWarning("team war invitation of " + std::to_string(m_clientInfo->charid()) +
                                   " not sent");
            return;
        case Game::FunctionType::TeamBattle:
            if (Controller::TeamBattleController* c = Control())
                c->RequestFriendHelp(m_clientInfo->charid());
            return;
        default:
            return;
    }
}

// --- the list

void TeamBattleFriendHelpView::Awake() {
    RegisterMessage("ClickCloseHandler", [this](const Engine::MessageArg&) { ClickCloseHandler(); });
    RegisterMessage("CloseViewHandler", [this](const Engine::MessageArg&) { CloseViewHandler(); });
    Engine::UIBinder p(gameObject());
    if (Engine::SceneObject* o = gameObject()->Find("core"))
        core = o;
    if (Engine::SceneObject* o = gameObject()->Find("core/template"))
        m_Template = o;
    m_grid = p.TryGet<Engine::UIGrid>("core/friends/grid");
    m_scrollView = p.TryGet<Engine::UIScrollView>("core/friends");
}

// Unlike the FuncType setter, which only stores the value, this also rebuilds the rows, since the
// feature decides both the filter and what the buttons do.
void TeamBattleFriendHelpView::SetFunc(Game::FunctionType type) {
    _funcType = type;
    SetFriendInfo();
}

void TeamBattleFriendHelpView::SetFriendInfo() {
    Engine::SceneObject* templ = m_Template.get();
    Engine::UIGrid* grid = m_grid.get();
    // The template is hidden before the early return, so it does not show up as a row even when
    // the grid is missing.
    if (templ)
        templ->SetActive(false);
    if (!templ || !grid)
        return;
    UI::TransformUtil::ClearChildren(grid->gameObject(), true);
    // A bar of 0 means no level filter. It stays 0 for the raid and also when the team war has no
    // function row. With a bar of 40, for example, a friend at level 39 is skipped and one at 40
    // is listed.
    uint32_t bar = 0;
    if (_funcType == Game::FunctionType::ServerTeamWar)
        if (auto row = Game::FunctionData::GetFunctionData(Game::FunctionType::ServerTeamWar))
            bar = row->playerLevel;
    const std::vector<Protocol::ClientFriendInfo> friends =
        friendList ? friendList() : std::vector<Protocol::ClientFriendInfo>{};
    for (const auto& f : friends) {
        if (bar != 0 && f.charlevel() < bar)
            continue;
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(templ, grid->gameObject());
        copy->name("friend" + std::to_string(f.charid()));
        // The copy is taken from a template that was just deactivated, so it has to be switched on
        // itself.
        copy->SetActive(true);
        copy->localPosition(Engine::Vector3::zero());
        copy->localScale(Engine::Vector3::one());
        if (auto* row = copy->GetComponent<FriendHelpInfoTemplate>())
            row->SetFriendInfo(f, _funcType);
    }
    // Layout runs once after the last row is added, and the scroll position is reset after that,
    // when the content has its final arrangement.
    grid->Reposition();
    if (Engine::UIScrollView* scroll = m_scrollView.get())
        scroll->ResetPosition();
}

// Read from the grid's children on each call, so there is no second list to keep in step when rows
// are rebuilt.
std::vector<FriendHelpInfoTemplate*> TeamBattleFriendHelpView::Rows() const {
    std::vector<FriendHelpInfoTemplate*> out;
    if (Engine::UIGrid* grid = m_grid.get())
        for (const auto& child : grid->gameObject()->children())
            if (auto* row = child->GetComponent<FriendHelpInfoTemplate>())
                out.push_back(row);
    return out;
}

void TeamBattleFriendHelpView::ClickCloseHandler() {
    // The message name must match the one registered in Awake, as that handler is what closes the
    // screen.
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "CloseViewHandler",
                                 UI::UIUtil::EViewAniType::NormalView);
}

void TeamBattleFriendHelpView::CloseViewHandler() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::TeamBattle::View
