/*
 * Runs the guild's hub: button presses go to GuildController or, for the shop, to an installed
 * hook, and events redraw the red dots and button states. Awake registers the button messages and
 * draws each dot once; RegisterDelegates ties the same refresh methods to events that keep them
 * current. Captions and icons come from one table whose order InitFixedObjects and CheckButtonStat
 * share. The shop side is reached through three thread_local hooks, each of which may be unset.
 */
#include "social/guild/GuildView.h"

#include <array>

#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "game/FunctionData.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "social/guild/GuildController.h"
#include "social/guild/GuildFeature.h"
#include "social/guild/GuildProxy.h"
#include "social/guild/GuildViewUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Guild::View {

namespace {
using U = GuildViewUtil;
using Controller::GuildController;
using Model::GuildProxy;

struct Button {
    const char* name;
    uint32_t word;
    const char* icon;
};
// A row's index is the button's identity: CheckButtonStat addresses btnTech as 4 and btnWar as 5,
// so reordering the rows means changing its gates. Fewer rows than BUTTONS would still compile and
// leave null names, which ButtonPath cannot append.
constexpr std::array<Button, GuildView::BUTTONS> kButtons = {{
    {"btnInfo", 14401003, "juntuan_xinxi"},
    {"btnRitual", 14401004, "juntuan_jitan"},
    {"btnShop", 14401005, "juntuan_shangdian"},
    {"btnStage", 14401001, "juntuan_gongcheng"},
    {"btnTech", 14401006, "juntuan_keji"},
    {"btnWar", 14401007, "juntuan_zhanzheng"},
}};
constexpr uint32_t kLockedAtLevel = 14439004;

// ButtonPath(0) gives "core/btnInfo", to which InitFixedObjects adds "/lbName" or "/spIcon"; i
// must be below BUTTONS.
std::string ButtonPath(size_t i) {
    return std::string("core/") + kButtons[i].name;
}
}  // namespace

// Each thread has its own copy of these hooks: one installed on another thread is empty here, so
// install them on the thread that runs the window.
thread_local std::function<void(uint32_t)> GuildView::openShop;
thread_local std::function<bool(uint32_t)> GuildView::shopReminderChecker;
thread_local std::function<Engine::Event<uint32_t, bool>*()> GuildView::shopReminderEvent;

void GuildView::Awake() {
    RegisterMessage("ClickGuildInfo", [this](const Engine::MessageArg&) { ClickGuildInfo(); });
    RegisterMessage("ClickGuildRitual", [this](const Engine::MessageArg&) { ClickGuildRitual(); });
    RegisterMessage("ClickGuildShop", [this](const Engine::MessageArg&) { ClickGuildShop(); });
    RegisterMessage("ClickGuildStage", [this](const Engine::MessageArg&) { ClickGuildStage(); });
    RegisterMessage("ClickTech", [this](const Engine::MessageArg&) { ClickTech(); });
    RegisterMessage("ClickWar", [this](const Engine::MessageArg&) { ClickWar(); });
    BaseView::Awake();
    RefreshApprovalReminder();
    RefreshRitualReminder();
    RefreshMapTabReminder();
    RefreshGuildWarReminder();
    // The checker is tested first because calling an empty std::function throws; without one the
    // dot is off.
    RefreshShopReminder(GUILD_SHOP, shopReminderChecker && shopReminderChecker(GUILD_SHOP));
}

void GuildView::RegisterDelegates() {
    // Comes before the controller test, so the shop dot is followed even without a
    // GuildController.
    if (Engine::Event<uint32_t, bool>* shops = shopReminderEvent ? shopReminderEvent() : nullptr)
        shops->Add(this, &GuildView::RefreshShopReminder);
    GuildController* c = GuildController::Instance();
    if (!c)
        return;
    c->leftGuildHandler.Add(this, &GuildView::LeftGuildProcess);
    c->refreshMyRitualProgressHandler.Add(this, &GuildView::RefreshRitualReminder);
    c->dailyRefreshHandler.Add(this, &GuildView::DailyRefresh);
    c->refreshMyPositionHandler.Add(this, &GuildView::RefreshApprovalReminder);
    c->refreshGuildApprovalHandler.Add(this, &GuildView::RefreshApprovalReminder);
    c->approvalSuccessHandler.Add(this, &GuildView::RefreshApprovalReminder);
    c->refreshMapInfoHandler.Add(this, &GuildView::RefreshMapTabReminder);
    c->receivedClearRewardHandler.Add(this, &GuildView::RefreshMapTabReminder);
    c->refreshGuildWarReminderHandler.Add(this, &GuildView::RefreshGuildWarReminder);
    // A new guild level can reach the opening level of a gated button, so the gates are checked
    // again.
    c->refreshGuildLvExpHandler.Add(this, &GuildView::CheckButtonStat);
}

// Mirrors RegisterDelegates: an event added there needs its RemoveAll here. The shop event is
// asked from its hook a second time, so the hook must return the same event as before for the
// removal to take effect.
void GuildView::UnregisterDelegates() {
    if (Engine::Event<uint32_t, bool>* shops = shopReminderEvent ? shopReminderEvent() : nullptr)
        shops->RemoveAll(this);
    GuildController* c = GuildController::Instance();
    if (!c)
        return;
    c->leftGuildHandler.RemoveAll(this);
    c->refreshMyRitualProgressHandler.RemoveAll(this);
    c->dailyRefreshHandler.RemoveAll(this);
    c->refreshMyPositionHandler.RemoveAll(this);
    c->refreshGuildApprovalHandler.RemoveAll(this);
    c->approvalSuccessHandler.RemoveAll(this);
    c->refreshMapInfoHandler.RemoveAll(this);
    c->receivedClearRewardHandler.RemoveAll(this);
    c->refreshGuildWarReminderHandler.RemoveAll(this);
    c->refreshGuildLvExpHandler.RemoveAll(this);
}

void GuildView::InitFixedObjects() {
    Engine::SceneObject* self = gameObject();
    // Cleared so that a second run does not append another set. Entries are added even when a part
    // is not found, which keeps the vector index equal to the index in kButtons.
    tab1btnLabel.clear();
    tab1BtnSprite.clear();
    for (size_t i = 0; i < BUTTONS; ++i) {
        tab1btnLabel.emplace_back(U::Get<Engine::UILabel>(self, ButtonPath(i) + "/lbName"));
        tab1BtnSprite.emplace_back(U::Get<Engine::UISprite>(self, ButtonPath(i) + "/spIcon"));
        U::Word(tab1btnLabel.back().get(), kButtons[i].word);
        U::Sprite(tab1BtnSprite.back().get(), "guild_buttons", kButtons[i].icon);
    }
    approvalReminder = self->Find("core/btnInfo/approvalReminder");
    ritualReminder = self->Find("core/btnRitual/ritualReminder");
    shopReminder = self->Find("core/btnShop/shopReminder");
    mapTabReminder = self->Find("core/btnStage/mapTabReminder");
    guildWarReminder = self->Find("core/btnWar/guildWarReminder");
    m_textureBg = U::Get<Engine::UITexture>(self, "m_textureBg");
    UI::UIUtil::SetLanguageTexture(m_textureBg.get(), std::string("texture/") + BACKGROUND);
    CheckButtonStat();
}

void GuildView::OnDestroy() {
    BaseView::OnDestroy();
    Game::GameController* game = Game::GameController::Instance();
    // Home is loaded only on request, and not while the game is waiting to enter a battle, even if
    // the flag is set.
    if (whenExitLoadHome && game && !game->WaitingEnterBattle())
        game->LoadHome();
}

void GuildView::RealClose() {
    U::Close(PATH);
}

void GuildView::LeftGuildProcess() {
    U::Close(PATH);
}

void GuildView::ClickGuildInfo() {
    if (GuildController* c = GuildController::Instance())
        c->OpenGuildInfo();
}

void GuildView::ClickGuildRitual() {
    if (GuildController* c = GuildController::Instance())
        c->OpenGuildRitual();
}

void GuildView::ClickGuildShop() {
    // With no openShop installed the press does nothing.
    if (openShop)
        openShop(GUILD_SHOP);
}

void GuildView::ClickGuildStage() {
    if (GuildController* c = GuildController::Instance())
        c->OpenGuildStage();
}

void GuildView::ClickTech() {
    if (GuildController* c = GuildController::Instance())
        c->OpenGuildTech();
}

void GuildView::ClickWar() {
    if (GuildController* c = GuildController::Instance())
        c->OpenGuildWar();
}

void GuildView::RefreshApprovalReminder() {
    GuildProxy* proxy = GuildProxy::Instance();
    U::Show(approvalReminder.get(), proxy && proxy->ShowApprovalReminder());
}

void GuildView::RefreshRitualReminder() {
    GuildProxy* proxy = GuildProxy::Instance();
    U::Show(ritualReminder.get(), proxy && proxy->ShowRitualReminder());
}

// Unlike the approval, ritual and war dots, this one asks the controller's Copy feature and not
// GuildProxy; a missing controller or feature turns it off.
void GuildView::RefreshMapTabReminder() {
    GuildController* c = GuildController::Instance();
    const Controller::GuildFeature* raid = c ? c->Feature(GuildController::EFeature::Copy) : nullptr;
    U::Show(mapTabReminder.get(), raid && raid->ShowMainReminder());
}

void GuildView::RefreshGuildWarReminder() {
    GuildProxy* proxy = GuildProxy::Instance();
    U::Show(guildWarReminder.get(), proxy && proxy->ShowGuildWarReminder());
}

void GuildView::RefreshShopReminder(uint32_t funcType, bool show) {
    // The event carries a function type: 55 redraws this dot, another number leaves it as it was.
    if (funcType == GUILD_SHOP)
        U::Show(shopReminder.get(), show);
}

// Redraws the ritual and raid dots only; the approval, war and shop dots wait for their own
// events.
void GuildView::DailyRefresh() {
    RefreshRitualReminder();
    RefreshMapTabReminder();
}

// Sets caption and tint of the two gated buttons. With an opening level of 5, a guild of level 3
// gets the locked caption with the number 5 and a grey button, while level 5 already passes. An
// opening level of 0 means no level limit, and having no guild counts as level 0.
void GuildView::CheckButtonStat() {
    GuildProxy* proxy = GuildProxy::Instance();
    const uint32_t level = proxy && proxy->MyGuildInfo() ? proxy->MyGuildInfo()->level : 0;
    const Game::GameData& settings = Game::GameData::GetGameData();
    struct Gate {
        size_t button;
        Game::FunctionType function;
        uint32_t openLevel;
    };
    const Gate gates[] = {{4, Game::FunctionType::GuildTech, settings.guildTechOpenLevel},
                          {5, Game::FunctionType::GuildWar, settings.guildWarOpenLevel}};
    for (const Gate& gate : gates) {
        // Skips a caption that is not there, as when the level event comes before InitFixedObjects
        // has filled the list; InitFixedObjects runs this check itself at its end.
        if (gate.button >= tab1btnLabel.size() || !tab1btnLabel[gate.button])
            continue;
        Engine::UILabel* label = tab1btnLabel[gate.button].get();
        // The whole button is the caption's parent.
        Engine::SceneObject* button = label->gameObject()->parent();
        auto row = Game::FunctionData::GetFunctionData(gate.function);
        bool grey = true;
        // A function without a row, or with isShow off, is greyed under its ordinary caption
        // whatever the guild's level. This is tested first, so the locked caption appears only for
        // functions that are switched on.
        if (!row || !row->isShow) {
            U::Word(label, kButtons[gate.button].word);
        } else if (gate.openLevel != 0 && level < gate.openLevel) {
            U::Word(label, kLockedAtLevel, gate.openLevel);
        } else {
            U::Word(label, kButtons[gate.button].word);
            grey = false;
        }
        U::Tint(button, grey ? UI::UIUtil::BTN_DISABLE_COLOR : UI::UIUtil::BTN_ENABLE_COLOR);
    }
}

}  // namespace Zel::Guild::View
