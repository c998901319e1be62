/*
 * Carries the base of the main screen: access to its widgets by name, the subscriptions to the
 * game's events and the start of the screen. Awake indexes the layout's objects by name and fills
 * the fields; helpers such as SetLabel, SetDot and SetActive look names up there and skip a
 * missing one. RegisterDelegates and UnregisterDelegates connect and release the same handlers and
 * must stay mirror images, with m_registered keeping them in turn. OnStartProc draws the panel,
 * reminders and buttons once, since the events report later changes.
 */
#include "home/mainui/MainUIView.h"

#include <algorithm>
#include <utility>

#include "campaign/map/MapProxy.h"
#include "campaign/mapnew/MapController.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UITouch.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "hero/equip/EquipNewProxy.h"
#include "hero/equip/EquipProxy.h"
#include "hero/model/HeroProxy.h"
#include "heroscreens/heroawake/HeroAwakeProxy.h"
#include "home/homenew/HomeNewProxy.h"
#include "home/mainui/GodRankTasks.h"
#include "home/mainui/HomeLinks.h"
#include "home/mainui/UICustomMainButton.h"
#include "platform/PlatformController.h"
#include "startup/NoticeProxy.h"
#include "startup/Startup.h"
#include "ui/UIMgr.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"
#include "ui/widgets/WebViewIngame.h"

namespace Zel::MainUI {

using Game::EBaseResType;
using Game::GameProxy;
using GameBase::Language::Language;
using UI::ReminderFeed;
namespace R = UI::Reminder;

// Being thread_local, the flag has a separate copy per thread, and each copy starts as false.
thread_local bool MainUIView::videoDidLoad = false;

UI::ReminderFeed& MainUIView::Feed() {
    return ReminderFeed::Get();
}

// A missing proxy reads as 0, so a caller cannot tell it from a resource that really is 0.
uint32_t MainUIView::Res(EBaseResType type) {
    GameProxy* game = GameProxy::Instance();
    return game ? game->GetBaseRes(type) : 0;
}

// Finds the view through the UI manager by its prefab path, so there is no static pointer to keep
// in step. The answer can be null, and AddGodRankProgress takes null as a closed screen.
MainUIView* MainUIView::Get() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    return ui ? ui->Get<MainUIView>(PrefabPath) : nullptr;
}

// --- widgets

Engine::SceneObject* MainUIView::Widget(std::string_view name) const {
    // The index is asked first; a name it does not hold is searched for below the root on the
    // spot. That also serves calls made before Awake has filled the index. The find is not stored,
    // so such a name costs a search on each call.
    auto it = m_widgets.find(name);
    if (it != m_widgets.end())
        return it->second.get();
    return gameObject() ? gameObject()->FindDeep(name) : nullptr;
}

UICustomMainButton* MainUIView::Button(std::string_view name) const {
    // Null both for an unknown name and for an object without the button component; Dot and SetDot
    // rely on that.
    Engine::SceneObject* o = Widget(name);
    return o ? o->GetComponent<UICustomMainButton>() : nullptr;
}

// Accepts the name of a label or of an object that contains one. The object's own label is taken
// first, otherwise the descendant named "Label". If neither exists, the text is dropped without a
// message.
void MainUIView::SetLabel(std::string_view name, const std::string& text) {
    if (Engine::SceneObject* o = Widget(name)) {
        if (auto* label = o->GetComponent<Engine::UILabel>()) {
            label->text(text);
        } else if (Engine::SceneObject* inner = o->FindDeep("Label")) {
            if (auto* l = inner->GetComponent<Engine::UILabel>())
                l->text(text);
        }
    }
}

// Follows the same lookup as SetLabel, so it reads back the label that SetLabel would write. A
// missing label and an empty text both come back as an empty string.
std::string MainUIView::LabelText(std::string_view name) const {
    Engine::SceneObject* o = Widget(name);
    if (!o)
        return {};
    if (auto* label = o->GetComponent<Engine::UILabel>())
        return label->text();
    if (Engine::SceneObject* inner = o->FindDeep("Label"))
        if (auto* l = inner->GetComponent<Engine::UILabel>())
            return l->text();
    return {};
}

// An empty result can also mean that the object or its sprite component is missing.
std::string MainUIView::SpriteName(std::string_view name) const {
    Engine::SceneObject* o = Widget(name);
    auto* sprite = o ? o->GetComponent<Engine::UISprite>() : nullptr;
    return sprite ? sprite->spriteName() : std::string();
}

void MainUIView::SetActive(std::string_view name, bool active) {
    if (Engine::SceneObject* o = Widget(name))
        o->SetActive(active);
}

bool MainUIView::ObjectActive(std::string_view name) const {
    Engine::SceneObject* o = Widget(name);
    return o && o->activeSelf();
}

// For a button the answer is its reminder flag. A name without the button component is taken as
// the dot object itself, and its active state is the answer. SetDot has no such second way and
// leaves those objects alone.
bool MainUIView::Dot(std::string_view buttonName) const {
    UICustomMainButton* b = Button(buttonName);
    if (b)
        return b->ShowSpriteReminder();
    return ObjectActive(buttonName);
}

void MainUIView::SetDot(std::string_view buttonName, bool show) {
    if (UICustomMainButton* b = Button(buttonName))
        b->ShowSpriteReminder(show);
}

// Passes a reminder on to the home proxy under a function number; ShowGodRankReminder, for one,
// uses 208. Without the proxy the reminder is dropped.
void MainUIView::Home(uint32_t func, bool show) {
    if (HomeNew::Model::HomeNewProxy* home = HomeNew::Model::HomeNewProxy::Instance())
        home->SetFuncReminder(func, show);
}

// No proxy counts as a closed function. The last argument is false here and true in OpenWithTips,
// which is the whole difference between the two.
bool MainUIView::Open(uint32_t func) const {
    GameProxy* game = GameProxy::Instance();
    return game && game->FunctionIsOpen(static_cast<Game::FunctionType>(func), false);
}

bool MainUIView::OpenWithTips(uint32_t func) const {
    GameProxy* game = GameProxy::Instance();
    return game && game->FunctionIsOpen(static_cast<Game::FunctionType>(func), true);
}

void MainUIView::OpenFunction(uint32_t func, uint64_t value) {
    if (GameProxy* game = GameProxy::Instance())
        game->OpenFunctionWindow(static_cast<Game::FunctionType>(func), value);
}

void MainUIView::OpenView(const std::string& path) {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(path);
}

// --- life cycle

void MainUIView::Awake() {
    // Every named object of the layout is a field of the view.
    std::vector<Engine::SceneObject*> stack{gameObject()};
    // Walks the layout with an explicit stack instead of recursion, so a deep layout does not use
    // up call depth.
    while (!stack.empty()) {
        Engine::SceneObject* o = stack.back();
        stack.pop_back();
        // The root is left out, and the first object met under a name keeps it. Children are
        // popped last to first, so of two siblings sharing a name the later one is met first.
        if (o != gameObject() && !m_widgets.count(o->name()))
            m_widgets.emplace(o->name(), o);
        for (int i = 0; i < o->childCount(); ++i) stack.push_back(o->GetChild(i));
    }
    // Ties object names to the fields that hold them. A name absent from the layout leaves its
    // field null, and a new field of this kind needs its pair here to be filled.
    for (auto [name, field] : {std::pair{"btnTiLi", &btnTiLi},
                               std::pair{"btnGold", &btnGold},
                               std::pair{"btnActivity", &btnActivity},
                               std::pair{"btnMainCopy", &btnMainCopy},
                               std::pair{"btnArmyGroup", &btnArmyGroup},
                               std::pair{"btnStronger", &btnStronger},
                               std::pair{"btnMergeGuildWar", &btnMergeGuildWar},
                               std::pair{"copyReminder", &copyReminder},
                               std::pair{"bottomRightSwitchGo", &bottomRightSwitchGo},
                               std::pair{"btnHero", &btnHero},
                               std::pair{"btnCopy", &btnCopy},
                               std::pair{"btnShop", &btnShop},
                               std::pair{"btnBag", &btnBag},
                               std::pair{"btnTask", &btnTask},
                               std::pair{"btnReward", &btnReward},
                               std::pair{"btnNewBag", &btnNewBag},
                               std::pair{"btnRecycle", &btnRecycle},
                               std::pair{"btnLottery", &btnLottery},
                               std::pair{"btnSocial", &btnSocial},
                               std::pair{"btnCharge", &btnCharge},
                               std::pair{"btnHeroAwake", &btnHeroAwake},
                               std::pair{"btnSystemShop", &btnSystemShop},
                               std::pair{"btnRBMenu", &btnRBMenu},
                               std::pair{"btnBWTreasures", &btnBWTreasures},
                               std::pair{"btnMergeServerEvent", &btnMergeServerEvent},
                               std::pair{"btnBagNewHero", &btnBagNewHero},
                               std::pair{"btnHeroFormation", &btnHeroFormation},
                               std::pair{"SubViewTaskSHort", &SubViewTaskSHort},
                               std::pair{"mainTaskObj", &mainTaskObj}})
        *field = Widget(name);
    // Takes the direct children of the table that carry a UICustomMainButton, in the order of the
    // layout; deeper buttons are not collected.
    if (Engine::SceneObject* table = Widget("tableTopRight"))
        for (int i = 0; i < table->childCount(); ++i)
            if (table->GetChild(i)->GetComponent<UICustomMainButton>())
                tableTopRightList.emplace_back(table->GetChild(i));
    // A menu that is missing or has no collider gives an empty reference, so the assignments below
    // need no checks of their own.
    auto colliderOf = [this](std::string_view menu) {
        Engine::SceneObject* o = Widget(menu);
        return Engine::Ref<Engine::UIBoxCollider>(o ? o->GetComponent<Engine::UIBoxCollider>() : nullptr);
    };
    colliderRBMenu = colliderOf("goBottomRightSubMenu");
    colliderShopMenu = colliderOf("goShopSubMenu");
    colliderLTMenu = colliderOf("goBottomTopLeftSubMenu");
    colliderMergeServerEventMenu = colliderOf("goMergeServerEventMenu");
    colliderRewardMenu = colliderOf("goRewardSubMenu");
    colliderBagMenu = colliderOf("goBagSubMenu");
    colliderHaiwaiMenu = colliderOf("goHaiwaiSubMenu");
    // Both lists grow by one entry per turn, even if that entry is null, so index i means
    // btn7DayUnit with the number i in either list.
    for (int i = 0; i <= 4; ++i) {
        Engine::SceneObject* button = Widget("btn7DayUnit" + std::to_string(i));
        btn7DayUnits.emplace_back(button);
        sevendaysReminder.emplace_back(button ? button->Find("reminder") : nullptr);
    }
    // The entries of Handlers become messages of the same name that end in Click. An int argument
    // is passed on; an argument of another kind arrives as 0. The name is captured with an
    // initialiser because a structured binding cannot be captured directly before C++20.
    for (const auto& [name, handler] : Handlers())
        RegisterMessage(name, [this, name = name](const Engine::MessageArg& arg) {
            const int32_t* value = std::get_if<int>(&arg);
            Click(name, value ? *value : 0);
        });
    // The base runs last, when the index and the fields are already filled.
    UI::BaseView::Awake();
}

// Subscribes the view to the proxies and the shared feeds. A second call without
// UnregisterDelegates in between does nothing, which keeps a handler from being added twice and
// running twice per event. A source that is null at this moment is passed over and not tried again
// while the flag is set, so the proxies have to exist before this runs.
void MainUIView::RegisterDelegates() {
    if (m_registered)
        return;
    m_registered = true;
    Engine::UITouch::Get().onTap.Add(this, &MainUIView::OnTap);
    if (GameProxy* game = GameProxy::Instance()) {
        // A base resource event reaches two handlers: this one for the labels and the god rank
        // progress, and UpdateRechargeReminder, added below.
        game->setBaseResHandler.Add(this, &MainUIView::SetBaseResHandler);
        game->setPlayerNameHendler.Add(this, &MainUIView::SetPlayerNameHandler);
        game->setBaseResHandler.Add(this, &MainUIView::UpdateRechargeReminder);
        game->setFormationListHandler.Add(this, &MainUIView::OnSetFormationListHandler);
        game->setSupportFormationListHandler.Add(this, &MainUIView::OnSetFormationListHandler);
        game->UpdatePlayerEffectAction.Add(this, &MainUIView::SetPlayerPower);
        game->refreshFunctionRewardHandler.Add(this, &MainUIView::RefreshFunctionOpenBtn);
        game->setRefreshCountHandler.Add(this, &MainUIView::SetRefreshCountHandler);
        // DailyRefreshHandler and MyCardRechargeTimes get two handlers each, and each of the four
        // needs its own Remove.
        game->DailyRefreshHandler.Add(this, &MainUIView::ShowSevenDayRankingReminder);
        game->MyCardRechargeTimes.Add(this, &MainUIView::RefreshFirstPayHideHandler);
        game->MyCardRechargeTimes.Add(this, &MainUIView::RefreshEveryDayRechargeHandler);
        game->DailyRefreshHandler.Add(this, &MainUIView::DailyOnLinePrizeRefreshHandler);
        game->refreshPurchaseTimesDelegate.Add(this, &MainUIView::ResetGodReminder);
    }
    if (auto* awake = HeroAwake::Model::HeroAwakeProxy::Instance())
        awake->setAwakeHeroHandler.Add(this, &MainUIView::UpdateAwakeInfo);
    // The hero, equipment and map proxies are reached through a plain static pointer and not
    // through an Instance call; it is tested for null in the same way.
    if (auto* heroes = Hero::Model::HeroProxy::instance) {
        heroes->setLevelHandler.Add(this, &MainUIView::SetLevelHandler);
        heroes->setStarLevelHandler.Add(this, &MainUIView::SetStarLevelHandler);
        heroes->setStrengthenLevelHandler.Add(this, &MainUIView::SetStrengthenLevelHandler);
        heroes->addHeroHandler.Add(this, &MainUIView::AddHeroHandler);
        heroes->removeHeroHandler.Add(this, &MainUIView::RemoveHeroHandler);
        heroes->setHeroPropertyHandler.Add(this, &MainUIView::SetHeroPropertyDataHandler);
    }
    if (auto* equips = Hero::Model::EquipNewProxy::instance) {
        equips->setEquipFitOutHandler.Add(this, &MainUIView::FitOutEquipHandler);
        equips->setUnEquipHandler.Add(this, &MainUIView::UnEquipHandler);
        equips->addEquipListHandle.Add(this, &MainUIView::AddEquipHandler);
        equips->deleteEquipUpdateHandler.Add(this, &MainUIView::DeleteEquipUpdate);
        equips->setOneKeyChangeEquipNewHandler.Add(this, &MainUIView::SetOneKeyChangeEquipNewHandler);
        equips->removeEquipHandler.Add(this, &MainUIView::RemoveEquipHandler);
    }
    if (auto* older = Hero::Model::EquipProxy::instance)
        older->setStrengthen.Add(this, &MainUIView::SetEquipChangeHandler);
    if (auto* formation = Map::Model::MapProxy::instance) {
        formation->Event_GetChapterRewardSuccessHandler.Add(this,
                                                            &MainUIView::GetChapterRewardSuccessHandler);
        formation->Event_ChangeFormationHandler.Add(this, &MainUIView::OnChangeFormationHandler);
    }
    if (auto* chapters = MapNew::Controller::MapController::Instance()) {
        // The campaign's daily reset of stage times.
        chapters->dailyRefreshDelegate.Add(this, &MainUIView::ResetGodReminder);
        chapters->refreshChapterChestDelegate.Add(this, &MainUIView::ResetNorCopyReminder);
        chapters->refreshChapterMapChestDelegate.Add(this, &MainUIView::ResetNorCopyReminderOther);
    }
    Feed().changed.Add(this, &MainUIView::OnFeedChanged);
    // An optional hook that connects further events to the view: true starts following them, and
    // false in UnregisterDelegates ends it.
    if (followFeatureEvents)
        followFeatureEvents(*this, true);
    HomeLinks::Get().officialRankUpdated.Add(this, &MainUIView::UpdatedOfficialRankHandler);
    // The god lists' red dot needs their state: asked once the screen is up, without opening their screen.
    if (GameProxy* game = GameProxy::Instance())
        if (IGodRankTasks* tasks = IGodRankTasks::Get();
            tasks && game->FunctionIsOpen(Game::FunctionType::GodRank, false))
            tasks->SilentFetch();
    if (auto* platform = Platform::PlatformController::Instance())
        platform->videoStateHandler.Add(this, &MainUIView::OnVideoState);
    // InitFixedObjects sends this same notification, so TryShowFinger also runs from there if the
    // subscription stands by then.
    if (Observers::IFacade* hub = Observers::Facade::Instance())
        hub->RegisterObserver(NOTIFICATION_USER_OPERATION,
                              Observers::NotifyCallback(this, &MainUIView::TryShowFinger));
}

// Takes back what RegisterDelegates added, source by source. The subscriptions name this object,
// so one left behind could call into a view that no longer exists. A handler added above therefore
// needs its Remove here.
void MainUIView::UnregisterDelegates() {
    if (!m_registered)
        return;
    // Cleared so that the view can subscribe again later.
    m_registered = false;
    Engine::UITouch::Get().onTap.Remove(this, &MainUIView::OnTap);
    // The sources are looked up again and not remembered from the registration, so one that has
    // become null in the meantime is skipped.
    if (GameProxy* game = GameProxy::Instance()) {
        game->setBaseResHandler.Remove(this, &MainUIView::SetBaseResHandler);
        game->setPlayerNameHendler.Remove(this, &MainUIView::SetPlayerNameHandler);
        game->setBaseResHandler.Remove(this, &MainUIView::UpdateRechargeReminder);
        game->setFormationListHandler.Remove(this, &MainUIView::OnSetFormationListHandler);
        game->setSupportFormationListHandler.Remove(this, &MainUIView::OnSetFormationListHandler);
        game->UpdatePlayerEffectAction.Remove(this, &MainUIView::SetPlayerPower);
        game->refreshFunctionRewardHandler.Remove(this, &MainUIView::RefreshFunctionOpenBtn);
        game->setRefreshCountHandler.Remove(this, &MainUIView::SetRefreshCountHandler);
        game->DailyRefreshHandler.Remove(this, &MainUIView::ShowSevenDayRankingReminder);
        game->MyCardRechargeTimes.Remove(this, &MainUIView::RefreshFirstPayHideHandler);
        game->MyCardRechargeTimes.Remove(this, &MainUIView::RefreshEveryDayRechargeHandler);
        game->DailyRefreshHandler.Remove(this, &MainUIView::DailyOnLinePrizeRefreshHandler);
        game->refreshPurchaseTimesDelegate.Remove(this, &MainUIView::ResetGodReminder);
    }
    if (auto* awake = HeroAwake::Model::HeroAwakeProxy::Instance())
        awake->setAwakeHeroHandler.Remove(this, &MainUIView::UpdateAwakeInfo);
    if (auto* heroes = Hero::Model::HeroProxy::instance) {
        heroes->setLevelHandler.Remove(this, &MainUIView::SetLevelHandler);
        heroes->setStarLevelHandler.Remove(this, &MainUIView::SetStarLevelHandler);
        heroes->setStrengthenLevelHandler.Remove(this, &MainUIView::SetStrengthenLevelHandler);
        heroes->addHeroHandler.Remove(this, &MainUIView::AddHeroHandler);
        heroes->removeHeroHandler.Remove(this, &MainUIView::RemoveHeroHandler);
        heroes->setHeroPropertyHandler.Remove(this, &MainUIView::SetHeroPropertyDataHandler);
    }
    if (auto* equips = Hero::Model::EquipNewProxy::instance) {
        equips->setEquipFitOutHandler.Remove(this, &MainUIView::FitOutEquipHandler);
        equips->setUnEquipHandler.Remove(this, &MainUIView::UnEquipHandler);
        equips->addEquipListHandle.Remove(this, &MainUIView::AddEquipHandler);
        equips->deleteEquipUpdateHandler.Remove(this, &MainUIView::DeleteEquipUpdate);
        equips->setOneKeyChangeEquipNewHandler.Remove(this, &MainUIView::SetOneKeyChangeEquipNewHandler);
        equips->removeEquipHandler.Remove(this, &MainUIView::RemoveEquipHandler);
    }
    if (auto* older = Hero::Model::EquipProxy::instance)
        older->setStrengthen.Remove(this, &MainUIView::SetEquipChangeHandler);
    if (auto* formation = Map::Model::MapProxy::instance) {
        formation->Event_GetChapterRewardSuccessHandler.Remove(this,
                                                               &MainUIView::GetChapterRewardSuccessHandler);
        formation->Event_ChangeFormationHandler.Remove(this, &MainUIView::OnChangeFormationHandler);
    }
    if (auto* chapters = MapNew::Controller::MapController::Instance()) {
        chapters->dailyRefreshDelegate.Remove(this, &MainUIView::ResetGodReminder);
        chapters->refreshChapterChestDelegate.Remove(this, &MainUIView::ResetNorCopyReminder);
        chapters->refreshChapterMapChestDelegate.Remove(this, &MainUIView::ResetNorCopyReminderOther);
    }
    Feed().changed.Remove(this, &MainUIView::OnFeedChanged);
    if (followFeatureEvents)
        followFeatureEvents(*this, false);
    HomeLinks::Get().officialRankUpdated.Remove(this, &MainUIView::UpdatedOfficialRankHandler);
    if (auto* platform = Platform::PlatformController::Instance())
        platform->videoStateHandler.Remove(this, &MainUIView::OnVideoState);
    // The callback is built anew from the same object and method as in RegisterDelegates; both
    // have to match the registration.
    if (Observers::IFacade* hub = Observers::Facade::Instance())
        hub->RemoveObserver(NOTIFICATION_USER_OPERATION,
                            Observers::NotifyCallback(this, &MainUIView::TryShowFinger));
}

// Goes over the buttons of the whole view. It runs from InitFixedObjects and again from
// SetBaseResHandler when the player's level changes.
void MainUIView::RefreshFunctionButtons() {
    // Buttons inside closed sub-menus have not woken yet: the view applies their rule for them.
    if (gameObject())
        for (auto* button : gameObject()->GetComponentsInChildren<UICustomMainButton>(true))
            button->RefreshByFunction();
}

// Sets up what does not wait for the first frame: the buttons, the task dots, the fixed words, the
// notice and the effects. The remaining reminders follow in OnStartProc.
void MainUIView::InitFixedObjects() {
    RefreshFunctionButtons();
    SetDot("btnTask", Feed().Test(R::TaskProxy::MainTaskHasFinish));
    SetDot("btnDailyTask", Feed().Test(R::TaskProxy::EveryDayTaskHasFinish));
    SetDot("btnChenJiuTask", Feed().Test(R::TaskProxy::AchievementTaskHasFinish));
    // Starts hidden; InitEquipTip runs later, from OnStartProc and from the hero, formation and
    // equipment handlers.
    SetActive("equipTip", false);
    InitWords();
    ShowHeroAwake();
    ShowCustomerService();
    ShowInGameNotice();
    ShowSevenDayRankingReminder();
    // Sending needs the INotifier side of the facade. If the object does not offer it, the cast
    // gives null and nothing is sent.
    if (Observers::IFacade* hub = Observers::Facade::Instance())
        if (auto* notifier = dynamic_cast<Observers::INotifier*>(hub))
            notifier->SendNotification(NOTIFICATION_USER_OPERATION);
    InitEffects();
    // HomeLinks holds hooks that may be unset. They are tested before the call, so the screen also
    // starts when the feature behind a hook is not connected.
    if (HomeLinks::retrieveGuildMemberList)
        HomeLinks::retrieveGuildMemberList();
    // The panel is filled at once (and again on the first frame), so the screen never shows it empty.
    InitPlayerInfo();
}

void MainUIView::InitWords() {
    SetLabel("btnCopy", Language::GetLanguageById(10020012));
    SetLabel("lbNormalCopyBtn", Language::GetLanguageById(10020065));
    SetLabel("systemLabel", Language::GetLanguageById(10020020));
}

void MainUIView::ShowCustomerService() {
    GameProxy* game = GameProxy::Instance();
    // The button shows when GameNameInCS is not empty; without a proxy it is hidden.
    SetActive("btnCustomerService", game && !game->GameNameInCS().empty());
}

// The in-game notice opens once: its address is spent by the opening.
void MainUIView::ShowInGameNotice() {
    GameProxy* game = GameProxy::Instance();
    // While NoGuide is false the address stays in place, so a later call can still open the
    // notice.
    if (game && HomeLinks::NoGuide() && !game->InGameNoticeUrl().empty()) {
        UI::WebViewIngame::Open(game->InGameNoticeUrl());
        game->InGameNoticeUrl("");
    }
}

void MainUIView::InitEffects() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui)
        return;
    ui->AddEffect(Widget("effect7DayNew"), "ui_new", gameObject(), false);
    ui->AddEffect(Widget("effectMainCopy"), "ui_button_rotate", gameObject(), false);
    ui->AddEffect(Widget("effectCopy"), "ui_button_rotate", gameObject(), false);
    // The larger effect on the charge button is held back while NoGuide is false; the effects
    // above do not depend on it.
    if (HomeLinks::NoGuide())
        ui->AddEffect(Widget("btnCharge"), "ui_button_rotate_big", gameObject(), false);
}

// Runs the start of the screen: background, panel, one pass over the reminders and buttons, then
// the requests and the window that may open by itself. The single pass matters because the
// handlers react to changes; a state that was already true would otherwise stay unseen until the
// next event.
void MainUIView::OnStartProc() {
    UI::BaseView::OnStartProc();
    const Game::GameData& data = Game::GameData::GetGameData();
    // The main city's background shows the start-up's main picture when the settings ask for it.
    if (data.ShowMainCity > 0 && Widget("MainCityBg")) {
        // The picture is replaced if there is both a UITexture and a startup object. If either is
        // missing, the background is still shown, with the texture it already has.
        if (Engine::SceneObject* bg = Widget("bgTexture"))
            if (auto* texture = bg->GetComponent<Engine::UITexture>(); texture && Login::Startup::Instance())
                texture->mainTexture(Login::Startup::Instance()->MainBGTEX);
        SetActive("MainCityBg", true);
    } else {
        SetActive("MainCityBg", false);
    }
    StartCoroutine(CalculateRects(), "CalculateRects");
    // Without the followAide hook nothing would drive this button, so it is hidden.
    if (Engine::SceneObject* aide = Widget("btnAide")) {
        if (HomeLinks::followAide)
            HomeLinks::followAide(gameObject(), aide);
        else
            aide->SetActive(false);
    }
    RefreshSevenDayBtnHandler();
    // The panel was filled by InitFixedObjects; this pass picks up values that arrived in between.
    // It also runs ShowRechargePoints again, which compares with the count kept by the earlier
    // pass, so the same spending is not reported twice.
    InitPlayerInfo();
    if (HomeLinks::getIsFinishTask)
        HomeLinks::getIsFinishTask();
    // Every dot once, before the first event.
    ShowMailReminder();
    ShowHeroReminder();
    ShowSocialReminder();
    ShowPlayerTitleReminder();
    ResetCopyReminder();
    ResetNorCopyReminder();
    ResetMedalReminder();
    RefreshGuildReminder();
    RefreshOfficialRankReminder();
    // InitPlayerInfo does not draw the power, so it is done here. A rise since the last stored
    // power is reported to the god rank at this point too.
    SetPlayerPower();
    RecycleReminder();
    RefreshGodWeaponReminder();
    RefreshBagNewTreasureReminder();
    ShowDiaoChanRewardReminder();
    // Called with an empty argument, since no item event stands behind this first pass.
    Proc_AddItem({});
    ShowNewUserOpenUrl();
    ShowActivityHandle();
    ShowLotteryReminder();
    RefreshFirstPayHideHandler();
    RefreshStrongHandler();
    RefreshAllShopReminder();
    RefreshEditionButtons();
    // The avatar event tells of changes, so the present picture is set here. An avatar id of 0
    // leaves the picture of the layout, as SetPhoto ignores it.
    if (GameProxy* game = GameProxy::Instance())
        SetPhoto(game->GetBaseRes(EBaseResType::AvatarId), nullptr);
    // The server's seven days, then each individual kind the list holds.
    UpdateSevendaysDataHandler(0);
    // The value is held between 0 and 4, the range of the day units collected in Awake. The loop
    // below includes its end: a value of 2 handles the kinds 0, 1 and 2, and a value of 0 still
    // handles kind 0.
    const int64_t individuals =
        std::clamp<int64_t>(Feed().Value(R::SevendaysAwardProxy::GetIndividualityList), 0, 4);
    for (int kind = 0; kind <= individuals; ++kind) CloseSevendayHandler(kind);
    // Calls the event handler directly with 0 for both values, as there is no real change behind
    // this first look.
    UpdateRechargeReminder(EBaseResType::VipLevel, 0, 0);
    UnlockDailyTaskReminder();
    InitEquipTip();
    if (GameProxy* game = GameProxy::Instance(); game && !game->ShowVip())
        SetActive("vipSprite", false);
    RefreshRechargeActicityHandler();
    // The main screen is up: scrolling notices may play.
    if (Login::NoticeProxy* notices = Login::NoticeProxy::Instance()) {
        notices->isLoading = true;
        notices->PlayNotice();
    }
    RefreshFunctionOpenBtn();
    RefreshCrossServerShopBtn();
    RefreshSpanServerShop();
    // TryShowFinger is also the observer of user operations, so a direct call passes null in place
    // of a notification.
    TryShowFinger(nullptr);
    ShowRegressionBtn();
    // The returning-player window opens by itself once per login.
    if (HomeLinks::regressionFirstLoading && HomeLinks::regressionFirstLoading() && Open(123)) {
        // Reported before the window opens. If function 123 is closed this place is not reached,
        // and the first load stays unreported.
        if (HomeLinks::regressionLoaded)
            HomeLinks::regressionLoaded();
        ClickOpenRegression();
    }
    if (HomeLinks::requestOpenBoxInfo)
        HomeLinks::requestOpenBoxInfo();
    if (HomeLinks::requestArenaInfo)
        HomeLinks::requestArenaInfo();
    // Listeners hear of the start after the panel, the dots and the requests above have been dealt
    // with; the video button and the button order come after them.
    HomeLinks::Get().mainScreenStarted.Invoke();
    RefreshVideoAD();
    BtnSortByOrder();
    // Back from a battle whose main task is now complete: the hand points at the task shortcut.
    if (Game::GameController::IsBattleToMain && Open(117)) {
        // The flag belongs to the GameController class and outlives this view, so it is taken back
        // here; otherwise the hand would come up again at the next start. With function 117 closed
        // it stays set.
        Game::GameController::IsBattleToMain = false;
        shouldShowFinger = true;
        ShowMainTaskFinger();
        isShowHand = true;
    }
}

// Withdraws the finger request that OnStartProc may have raised, after the base has done its own
// part.
void MainUIView::OnDestroy() {
    UI::BaseView::OnDestroy();
    shouldShowFinger = false;
}

// Closes through the manager by the prefab path, the same key that Get uses to find the view.
// Without a manager nothing happens.
void MainUIView::CloseHandler() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::MainUI
