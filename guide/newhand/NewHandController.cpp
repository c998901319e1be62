/*
 * Runs the tutorial on two tracks. The main line is a chain of step components: StartNewGuide
 * begins the stored step, FinshStep moves on to the next, and BeginStep adds its class by name or
 * ends the guide. Parallel guides start from a trigger name: Fire arms an observer and sends that
 * notification, and ProcessParallelTreager adds the class found in _functionOpenDic. Both tracks
 * share one overlay view, which OpenNewHandView opens and resets; the highlight calls reach it
 * through GetNewHandView and do nothing while it is closed. The server's progress is sent apart
 * from the local step.
 */
#include "guide/newhand/NewHandController.h"

#include "battle/BattleProxy.h"
#include "battle/BattleStartInfo.h"
#include "battle/MapData.h"
#include "campaign/mapnew/MapInfo.h"
#include "campaign/mapnew/MapProxy.h"
#include "engine/ComponentRegistry.h"
#include "engine/device/PlayerPrefs.h"
#include "framework/hub/Facade.h"
#include "framework/hub/MessageOf.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerExpData.h"
#include "game/PlayerInfo.h"
#include "guide/newhand/NewHandProxy.h"
#include "guide/newhand/NewHandView.h"
#include "guide/newhand/StepBase.h"
#include "guide/newhand/StepHelpers.h"
#include "home/homenew/HomeNewCameraController.h"
#include "home/homenew/HomeNewProxy.h"
#include "platform/PlatformController.h"
#include "platform/SdkBase.h"
#include "protocol/proto/social.pb.h"
#include "startup/LoginView.h"
#include "ui/EUILayer.h"
#include "ui/UIMgr.h"
#include "ui/alert/LoadingView.h"

namespace Zel::NewHand::Controller {

using GameBase::MDebug;
using Model::NewHandProxy;
namespace P = Zel::Protocol;

// Being thread-local, the pointer is set on the thread that ran Awake; another thread sees its own
// null.
thread_local NewHandController* NewHandController::instance = nullptr;
thread_local std::function<void(Engine::SceneObject*, Engine::SceneObject*)> NewHandController::cloneGoods;
thread_local std::function<uint32_t(Engine::SceneObject*)> NewHandController::goodsFirstResId;

namespace {

constexpr uint32_t kAutoSkillMap = 510020010;
constexpr uint32_t kTwoHeroItem = 1;  // ENewHandProgressType_TwoHeroItem

NewHandProxy* Proxy() {
    return NewHandProxy::instance;
}

}  // namespace

void NewHandController::Awake() {
    Engine::ClaimSingleton(instance, this, "NewHandController must be singleton");
}

void NewHandController::Start() {
    using R = Observers::Route<NewHandController>;
    const R progress[] = {
        {Net::CommandName(P::LOBBY2CLIENT_PROGRESS_RET), &NewHandController::ProgressRet},
        {NEW_HAND_CHECKING_STAGE_CONDITION, &NewHandController::CheckStageConditionHandler},
    };
    m_progressRoutes.Register(this, progress, "NewHandController");
    const R routes[] = {
        {NEW_HAND_NORMAL_STAGE_CLEAR, &NewHandController::StageClearEvent},
        {LEVEL_UP, &NewHandController::LevelupEvent},
        {REBEL_ARMY, &NewHandController::ServerNotifiedEvent},
        {Net::CommandName(P::LOBBY2CLIENT_GETFIRSTWEAPON_NTF),
         &NewHandController::LOBBY2CLIENT_GETFIRSTWEAPON_NTF_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_NEWHANDPROGRESS_RET), &NewHandController::NewHandProgressNotice},
    };
    m_routes.Register(this, routes, "NewHandController");
}

void NewHandController::OnDestroy() {
    m_routes.Remove();
    // The progress reply and the stage check stay observed for the controller's life (the hub goes with it).
    if (Observers::Facade::Instance()) {
        m_progressRoutes.Remove();
        // An armed trigger that never fired still has its observer, so the whole table is walked.
        // Triggers of finished guides are no longer in it, as DropTrigger removed their observers
        // along with their entries.
        for (const auto& [name, cls] : _functionOpenDic)
            Observers::Facade::Instance()->RemoveObserver(
                name, Observers::NotifyCallback(this, &NewHandController::ProcessParallelTreager));
    }
    Engine::ReleaseSingleton(instance, this);
}

// --- main line

void NewHandController::StartNewGuide() {
    NewHandProxy* proxy = Proxy();
    if (!proxy)
        return;
    if (_newHandIsRunnning) {
        // A later login bundle opened the overlay; with the guide ended nothing would ever close it.
        if (!proxy->InNewHand() && proxy->CurrentFunctionOpenName().empty())
            CloseNewHandView();
        return;
    }
    OpenNewHandView();
    // Set before BeginStep, which clears the flag again when there is no step to run. Set
    // afterwards, it would leave an ended guide marked as running.
    _newHandIsRunnning = true;
    MDebug::Log("StartNewGuide: step " + std::to_string(proxy->CurrentStep()));
    BeginStep(proxy->CurrentStep());
}

void NewHandController::BeginStep(uint32_t stepIndex) {
    NewHandProxy* proxy = Proxy();
    const std::string cls = proxy ? proxy->GetStepType(stepIndex) : std::string();
    // An empty class name covers a missing proxy, an unknown step and the finished guide; FINISHED
    // alone ends without a warning. An unregistered class ends the guide as well, so AddComponent
    // is not handed a name the registry lacks.
    if (cls.empty() || !Engine::ComponentRegistry::Has(cls)) {
        if (stepIndex != NewHandProxy::FINISHED)
            MDebug::LogWarning("new hand: no step class for step " + std::to_string(stepIndex) +
                               (cls.empty() ? "" : " (" + cls + " is not registered)") +
                               "; the guide stops here");
        _newHandIsRunnning = false;
        CloseNewHandView();
        return;
    }
    if (Platform::SdkBase* sdk = Platform::SdkBase::Instance())
        sdk->CallSdkByFunctionName("new_hand_begin");
    if (Platform::PlatformController* platform = Platform::PlatformController::Instance())
        platform->TalkingUmengDataEvent("Start_Rookie");
    // The alpha is reset before the component is added, so that it cannot overwrite an alpha the
    // new step chooses while it starts.
    ResetMaskAlpha();
    gameObject()->AddComponent(cls);
}

void NewHandController::FinshStep(StepBase* step) {
    NewHandProxy* proxy = Proxy();
    if (!step || !proxy)
        return;
    // The successor is worked out from the finishing step's own index, not from the proxy's
    // current step, and both numbers are read while the step still exists.
    const uint32_t index = step->stepIndex;
    const uint32_t next = proxy->GetNextStepIndex(index);
    // Outside a frame the step goes at once: nothing of it is read after this.
    Engine::SceneObject::Destroy(step);
    proxy->CurrentStep(next);
    MDebug::Log("FinshStep: " + std::to_string(index) + " -> " + std::to_string(proxy->CurrentStep()));
    // The step is read back from the proxy, so what begins is the value the proxy holds after the
    // assignment.
    BeginStep(proxy->CurrentStep());
}

// Takes the step that is done and sends the one after it: for 200 the request carries
// GetNextStepIndex(200), not 200. The local step stays as it is, since FinshStep moves that one.
void NewHandController::SyncServerStep(uint32_t stepIndex) {
    NewHandProxy* proxy = Proxy();
    if (!proxy)
        return;
    const uint32_t next = proxy->GetNextStepIndex(stepIndex);
    // 0 would make the next login start the tutorial from its beginning: the server keeps what it has.
    if (next == 0) {
        MDebug::LogWarning("SyncServerStep: step " + std::to_string(stepIndex) +
                           " is not in the script; the server's progress is kept");
        return;
    }
    P::CLIENT2LOBBYProgressReq req;
    req.set_newprogress(next);
    Game::GameController::SendProtocol(req);
    MDebug::Log("SyncServerStep: " + std::to_string(next));
}

// Uses the same request message as SyncServerStep but fills in the leave point and leaves
// newprogress unset. A 0 is not filtered out here, so callers for whom 0 means "none" have to test
// it first.
void NewHandController::SyncLeavePoint(uint32_t leavePoint) {
    P::CLIENT2LOBBYProgressReq req;
    req.set_leavepoint(leavePoint);
    Game::GameController::SendProtocol(req);
    MDebug::Log("SyncLeavePoint: " + std::to_string(leavePoint));
    if (Platform::PlatformController* platform = Platform::PlatformController::Instance())
        platform->TalkingUmengDataEvent(std::to_string(leavePoint));
}

void NewHandController::GuildHiddenFirstBattle() {
    // The progress goes out before the UI is looked up, so it is sent even when there is no UIMgr
    // and the method returns early.
    SyncServerStep(200);
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui)
        return;
    ui->Close(Login::LoginView::PrefabPath);
    if (UI::LoadingView* loading = ui->Get<UI::LoadingView>(UI::LoadingView::PATH))
        loading->CloseView({});
    OpenCreateViewForANewPlayer();
}

// --- function-open guides

void NewHandController::InitFunctionOpenTypes() {
    // The mode is read when the table is built. A later change of tutorialMode does not alter the
    // slot-4 entry until this method runs again.
    const bool variant = Game::GameData::GetGameData().tutorialMode != 0;
    const std::pair<const char*, const char*> table[] = {
        {"FUNCTION_OPEN_UNCHARTED", "StepUncharted"},
        {"FUNCTION_OPEN_SERVER_TEAM_WAR", "StepServerTeamWar"},
        {"FUNCTION_OPEN_SERVER_WAR", "StepServerWar"},
        {"FUNCTION_OPEN_HERO_AWAKE", "StepHeroAwake"},
        {"FUNCTION_OPEN_HERO_WING", "StepHeroWing"},
        {"FUNCTION_OPEN_TREASURE_REFINE", "StepTreasureRefine"},
        {"FUNCTION_OPEN_EQUIPNEW_REFINE", "StepEquipNewRefine"},
        {"FUNCTION_OPEN_EQUIP_STRENGTHEN", "StepEquip"},
        {"FUNCTION_OPEN_DAILY_TASK", "StepDailyTask"},
        {"FUNCTION_OPEN_RECHARGE_SHOP", "StepRechargeGift"},
        {"FUNCTION_OPEN_ARENA", "StepArena"},
        {"FUNCTION_OPEN_CRUSADE", "StepCrusade"},
        {"FUNCTION_OPEN_ELITE_COPY", "StepEliteCopy"},
        {"FUNCTION_OPEN_ACTIVITY_COPY", "StepActivityCopy"},
        {"FUNCTION_OPEN_HERO_LINEUP_SLOT4", variant ? "TWStepHeroLineupAndSlot4" : "StepHeroLineupAndSlot4"},
        {"FUNCTION_OPEN_FRIEND", "StepFriend"},
        {"FUNCTION_OPEN_REBEL_ARMY", "StepRebelArmy"},
        {"FUNCTION_OPEN_TEAM_BATTLE", "StepTeamBattle"},
        {"FUNCTION_OPEN_GUILD", "StepGuild"},
        {"FUNCTION_OPEN_TREASURE", "StepTreasure"},
        {"FUNCTION_FIRST_WEAPON", "StepFirstWeapon"},
        {"FUNCTION_FIRST_HERO_GIFT", "StepFirstHeroGift"},
        {"FUNCTION_OPEN_OFFICIAL_RANK", "StepOfficialRank"},
    };
    // A rebuild also brings back the entries that DropTrigger erased, so guides already finished
    // could be armed once more.
    _functionOpenDic.clear();
    for (const auto& [name, cls] : table) _functionOpenDic[name] = cls;
    _functionOpenBuilt = true;
}

const tsl::ordered_map<std::string, std::string>& NewHandController::FunctionOpenTypes() {
    // The flag decides, not an empty table: finished guides erase their entries, and a test for
    // emptiness would rebuild the table once the last one was gone and revive them all.
    if (!_functionOpenBuilt)
        InitFunctionOpenTypes();
    return _functionOpenDic;
}

// Turns a function id from the level table into a trigger name. For example, 25 gives
// "FUNCTION_OPEN_ARENA", which the table maps to the class StepArena. An id without a guide gives
// an empty string, and LevelupEvent stops there. Triggers such as "FUNCTION_FIRST_WEAPON" have no
// id here, because a hub handler fires them directly.
std::string NewHandController::TriggerOfFunction(uint32_t functionId) {
    switch (functionId) {
        case static_cast<uint32_t>(Game::FunctionType::HeroLineupAndSlot4):
            return "FUNCTION_OPEN_HERO_LINEUP_SLOT4";
        case 23:
            return "FUNCTION_OPEN_FRIEND";
        case 25:
            return "FUNCTION_OPEN_ARENA";
        case 28:
            return "FUNCTION_OPEN_ELITE_COPY";
        case 30:
            return "FUNCTION_OPEN_ACTIVITY_COPY";
        case 39:
            return "FUNCTION_OPEN_EQUIPNEW_REFINE";
        case 40:
            return "FUNCTION_OPEN_CRUSADE";
        case 46:
            return "FUNCTION_OPEN_EQUIP_STRENGTHEN";
        case 54:
            return "FUNCTION_OPEN_GUILD";
        case 59:
            return "FUNCTION_OPEN_RECHARGE_SHOP";
        case 61:
            return "FUNCTION_OPEN_DAILY_TASK";
        case 67:
            return "FUNCTION_OPEN_TREASURE_REFINE";
        case 73:
            return "FUNCTION_OPEN_TEAM_BATTLE";
        case 76:
            return "FUNCTION_OPEN_TREASURE";
        case 82:
            return "FUNCTION_OPEN_OFFICIAL_RANK";
        case 89:
            return "FUNCTION_OPEN_SERVER_WAR";
        case 102:
            return "FUNCTION_OPEN_SERVER_TEAM_WAR";
        case 105:
            return "FUNCTION_OPEN_HERO_WING";
        case 107:
            return "FUNCTION_OPEN_HERO_AWAKE";
        case 109:
            return "FUNCTION_OPEN_UNCHARTED";
        default:
            return {};
    }
}

// Arms one trigger: its name becomes the current function-open name and the controller observes
// it. Returns false when the name is not in the table, which is also the case once its guide has
// finished and DropTrigger has erased it.
bool NewHandController::RegisterParallelStepEvent(const std::string& notificationName) {
    const auto& table = FunctionOpenTypes();
    auto it = table.find(notificationName);
    if (it == table.end())
        return false;
    // A class the registry lacks could never start: armed, its name would stay current for good (bag cells
    // deaf, shop tips quiet), so the trigger is refused.
    if (!Engine::ComponentRegistry::Has(it->second)) {
        MDebug::LogWarning("new hand: " + notificationName + " names the unknown guide class " + it->second +
                           "; refused");
        return false;
    }
    // The name is stored before the notification can arrive, so the guide that it creates finds
    // its own trigger as the current one. It replaces whatever name was current before.
    if (NewHandProxy* proxy = Proxy())
        proxy->CurrentFunctionOpenName(notificationName);
    if (Observers::IFacade* hub = Observers::Facade::Instance())
        hub->RegisterObserver(notificationName,
                              Observers::NotifyCallback(this, &NewHandController::ProcessParallelTreager));
    return true;
}

bool NewHandController::ProcessParallelTreager(Observers::INotification* note) {
    if (!note)
        return false;
    // Looks straight into the map without building it, since a trigger is observed only after
    // RegisterParallelStepEvent has gone through FunctionOpenTypes.
    auto it = _functionOpenDic.find(note->Name());
    if (it == _functionOpenDic.end())
        return false;
    gameObject()->AddComponent(it->second);
    // Removing the observer makes the trigger fire once: the same notification sent again would
    // otherwise add a second copy of the guide. The table entry stays until the guide ends,
    // because the finishing methods look it up.
    if (Observers::IFacade* hub = Observers::Facade::Instance())
        hub->RemoveObserver(note->Name(),
                            Observers::NotifyCallback(this, &NewHandController::ProcessParallelTreager));
    return true;
}

// Stops observing the trigger and erases its entry, so RegisterParallelStepEvent refuses it until
// the table is rebuilt. An empty name, which FinishStep passes on when it finds no match, changes
// nothing.
void NewHandController::DropTrigger(const std::string& trigger) {
    if (trigger.empty())
        return;
    if (Observers::IFacade* hub = Observers::Facade::Instance())
        hub->RemoveObserver(trigger,
                            Observers::NotifyCallback(this, &NewHandController::ProcessParallelTreager));
    _functionOpenDic.erase(trigger);
}

void NewHandController::EndParallel(StepBaseParallel* step, const std::string& trigger) {
    DropTrigger(trigger);
    // False marks the real end of a guide, while FinishStepAndStartNextPeriod stores true for a
    // mere change of period. Both write it before Destroy, so the value is settled when the step
    // is torn down.
    _retainFunctionName = false;
    // Copied before Destroy, because the log line needs the name when the step may already be
    // gone.
    const std::string name(step->ClassName());
    Engine::SceneObject::Destroy(step);
    MDebug::Log("FinishStep: " + name + (trigger.empty() ? "" : " of " + trigger));
}

// Finds the trigger backwards, from the step's class to the first table entry that names it. A
// later period of a chain, such as a class ending in "_2", matches no entry, so its trigger would
// stay in the table; FinishChainStep takes the name from the caller for that case.
void NewHandController::FinishStep(StepBaseParallel* step) {
    _speicificItemID = 0;
    if (!step)
        return;
    // A copy rather than a reference into the map: EndParallel erases the entry that holds this
    // key and still logs the name afterwards.
    std::string trigger;
    for (const auto& [name, cls] : _functionOpenDic)
        if (cls == step->ClassName()) {
            trigger = name;
            break;
        }
    EndParallel(step, trigger);
}

void NewHandController::FinishChainStep(StepBaseParallel* step, const std::string& notificationName) {
    _speicificItemID = 0;
    if (!step)
        return;
    EndParallel(step, notificationName);
}

// Swaps one period of a chain for the next without touching the trigger. The table entry has to
// survive, because FinishCurrentStep finds the running period through it.
void NewHandController::FinishStepAndStartNextPeriod(StepBaseParallel* step, std::string_view nextPeriod) {
    _speicificItemID = 0;
    if (!step)
        return;
    _retainFunctionName = true;
    Engine::SceneObject::Destroy(step);
    gameObject()->AddComponent(nextPeriod);
}

void NewHandController::FinishCurrentStep() {
    NewHandProxy* proxy = Proxy();
    // Without a proxy the name is empty, and the overload returns before it touches the battle or
    // the overlay.
    FinishCurrentStep(proxy ? proxy->CurrentFunctionOpenName() : std::string());
}

namespace {

// The guide's class, or one of its later periods: the first period's name with "_" and a number.
bool IsGuideOrPeriod(std::string_view cls, std::string_view guide) {
    if (cls == guide)
        return true;
    // The length test asks for "_" plus at least one character and also keeps the index inside the
    // string. For the guide "StepEquip" (9 characters), "StepEquip_2" passes, "StepEquip_" is too
    // short, and "StepEquipNewRefine" fails because its character 9 is 'N'. Without the "_" test,
    // ending the equip guide could destroy the refine guide.
    if (!cls.starts_with(guide) || cls.size() < guide.size() + 2 || cls[guide.size()] != '_')
        return false;
    for (char c : cls.substr(guide.size() + 1))
        if (c < '0' || c > '9')
            return false;
    return true;
}

}  // namespace

void NewHandController::FinishCurrentStep(const std::string& functionOpenName) {
    if (functionOpenName.empty())
        return;
    // The battle is resumed and the overlay closed before the table is consulted, so the player
    // gets the game back even if the trigger has no entry any more.
    if (Battle::Model::BattleProxy* battle = Battle::Model::BattleProxy::instance)
        battle->Pause(false);
    CloseNewHandView();
    _speicificItemID = 0;
    auto it = _functionOpenDic.find(functionOpenName);
    if (it == _functionOpenDic.end())
        return;
    // A chain passes its name from period to period: the skip ends whichever period runs, or the chain
    // would go on unseen (bag cells deaf to taps) and its next period would bring the mask back.
    StepBaseParallel* step = nullptr;
    // The class is compared through IsGuideOrPeriod because the table knows the first period
    // alone, while a later one may be running.
    for (StepBaseParallel* s : gameObject()->GetComponents<StepBaseParallel>())
        if (IsGuideOrPeriod(s->ClassName(), it->second) && !s->gameObject()->destroying()) {
            step = s;
            break;
        }
    if (step) {
        EndParallel(step, functionOpenName);
        return;
    }
    // The guide has gone already (the main line's end takes every step with it): its trigger goes too.
    DropTrigger(functionOpenName);
    _retainFunctionName = false;
    // The name is cleared only if it is still this guide's; another trigger may have become
    // current since, and its name must stay.
    if (NewHandProxy* proxy = Proxy(); proxy && proxy->CurrentFunctionOpenName() == functionOpenName)
        proxy->CurrentFunctionOpenName("");
}

// True on one particular map of the normal subtype while it has no star yet, provided that the
// battle runs at single speed or slower, or that the stored auto-release setting is 0. Any missing
// battle or map data gives false.
bool NewHandController::ShouldEnterAutoSkillTutorial() const {
    Battle::Model::BattleProxy* battle = Battle::Model::BattleProxy::instance;
    if (!battle || !battle->BattleStartInfo())
        return false;
    const Battle::Model::BattleStartInfo& info = *battle->BattleStartInfo();
    if (!info.mapData || info.mapData->mapID != kAutoSkillMap ||
        info.eMapSubType != Game::EMapSubType::Normal)
        return false;
    MapNew::Model::MapProxy* maps = MapNew::Model::MapProxy::Instance();
    auto current = maps ? maps->CurrentBattleMapInfo() : nullptr;
    if (!current || current->m_uiStar != 0)
        return false;
    // Either condition is enough: at single speed the stored setting is not even read.
    if (battle->CurrentSpeed() <= Game::GameData::GetGameData().battleSpeedx1speed)
        return true;
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const uint64_t charId = game && game->playerInfo() ? game->playerInfo()->charId : 0;
    // The setting is kept per character. A key that was never written reads as 0 and counts as
    // switched off; without player info the id is 0 and the key becomes "0_AUTO_RELEASE_SKILL".
    return Engine::PlayerPrefs::GetInt(std::to_string(charId) + "_AUTO_RELEASE_SKILL", 0) == 0;
}

// --- hub handlers

bool NewHandController::ProgressRet(Observers::INotification*) {
    return true;
}

bool NewHandController::CheckStageConditionHandler(Observers::INotification*) {
    // Its trigger has no table entry, so nothing is armed.
    if (ShouldEnterAutoSkillTutorial())
        MDebug::Log("new hand: the auto-skill guide has no step");
    return true;
}

bool NewHandController::StageClearEvent(Observers::INotification*) {
    return false;
}

// Arms a trigger and sends it straight away. The result of the registration is not used, so with a
// refused or finished trigger the panels still close and the notification still goes out, but no
// guide is added by this controller.
bool NewHandController::Fire(const std::string& trigger, bool closeViews) {
    _isParallelOpenStep = true;
    RegisterParallelStepEvent(trigger);
    // A level-up over the home town closes the panels whether or not its guide is still to run.
    if (closeViews && HomeNew::Model::HomeNewProxy::Instance())
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            ui->Close(UI::EUILayer::PanelMin);
    // Sent last, because the observer has to be in place before the notification arrives.
    if (Observers::INotifier* hub = Observers::Facade::Notifier())
        hub->SendNotification(trigger);
    return true;
}

bool NewHandController::LevelupEvent(Observers::INotification* note) {
    if (!note || !note->Type())
        return false;
    uint32_t level = 0;
    try {
        size_t used = 0;
        // stoul stops at the first character that is not a digit: "12abc" gives 12 with used at 2,
        // and the size 5 exposes it. Where unsigned long has 64 bits, "-1" wraps to a huge value
        // that the range test rejects. Empty or too large text makes stoul throw, so all bad input
        // ends in the same catch.
        const unsigned long parsed = std::stoul(*note->Type(), &used);
        if (used != note->Type()->size() || parsed > UINT32_MAX)
            throw std::invalid_argument("level");
        level = static_cast<uint32_t>(parsed);
    } catch (const std::exception&) {
        MDebug::LogWarning("LEVEL_UP with an unreadable level \"" + *note->Type() + "\"");
        return false;
    }
    auto row = Game::PlayerExpData::GetPlayerExpData(level);
    if (!row)
        return false;
    const std::string trigger = TriggerOfFunction(row->functionIdCurrent);
    if (trigger.empty())
        return false;
    // Function 59 is the recharge shop trigger; it stays unarmed while ShowVip is false or the
    // game proxy is missing.
    if (row->functionIdCurrent == 59) {
        const Game::GameProxy* game = Game::GameProxy::Instance();
        if (!game || !game->ShowVip())
            return false;
    }
    return Fire(trigger, true);
}

bool NewHandController::ServerNotifiedEvent(Observers::INotification*) {
    return Fire(NewHandProxy::REBEL_ARMY, false);
}

bool NewHandController::LOBBY2CLIENT_GETFIRSTWEAPON_NTF_Handler(Observers::INotification*) {
    return Fire("FUNCTION_FIRST_WEAPON", false);
}

bool NewHandController::NewHandProgressNotice(Observers::INotification* note) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_NewHandProgress_NTF>(note);
    // Other progress types, and notes without a readable message, start no guide but still return
    // true.
    if (msg && msg->type() == kTwoHeroItem)
        Fire("FUNCTION_FIRST_HERO_GIFT", false);
    return true;
}

// --- the overlay

View::NewHandView* NewHandController::OpenNewHandView() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    // A view closed by someone else (a close-all) is gone at the end of the frame: a new one replaces it.
    if (_newHandView && _newHandView->gameObject()->destroying())
        _newHandView = {};
    if (!_newHandView && ui)
        _newHandView = Engine::Ref<View::NewHandView>(
            ui->Open<View::NewHandView>(View::NewHandView::PrefabPath, UI::EUILayer::NewHand));
    View::NewHandView* view = _newHandView.get();
    if (!view)
        return nullptr;
    view->GuiderTalk(0, Engine::Vector3{});
    view->ShowMask(true);
    view->ClearExceptGameObject();
    view->HideDragArrow();
    view->SetMaskAlpha(View::NewHandView::INVISIBLE_ALPHA);
    return view;
}

void NewHandController::CloseNewHandView() {
    // The reference is dropped before the close, so an OpenNewHandView that follows in the same
    // frame opens a new view instead of reusing the closing one.
    _newHandView = {};
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(View::NewHandView::PrefabPath);
}

void NewHandController::ViewGone(const View::NewHandView* view) {
    // The comparison matters when an old view reports late: by then _newHandView may hold its
    // replacement, which must not be forgotten.
    if (_newHandView.get() == view)
        _newHandView = {};
}

// Gives the overlay without opening it, and null while it is being destroyed. The forwarding
// methods below rely on this and simply skip their work when there is no view.
View::NewHandView* NewHandController::GetNewHandView() const {
    View::NewHandView* view = _newHandView.get();
    return view && !view->gameObject()->destroying() ? view : nullptr;
}

void NewHandController::ShowMask(bool show) {
    if (View::NewHandView* view = GetNewHandView())
        view->ShowMask(show);
}

void NewHandController::SetMaskAlphaAsInvisible() {
    if (View::NewHandView* view = GetNewHandView())
        view->SetMaskAlpha(View::NewHandView::INVISIBLE_ALPHA);
}

void NewHandController::ResetMaskAlpha() {
    SetMaskAlphaAsInvisible();
}

// Returns the copy that the overlay shows in place of the object. It is null without a live
// overlay, so a caller that wants to change the copy has to test it.
Engine::SceneObject* NewHandController::ExceptGameObject(Engine::SceneObject* go,
                                                         Engine::Vector2 arrowOffset) {
    View::NewHandView* view = GetNewHandView();
    return view ? view->ExceptGameObject(go, arrowOffset, true) : nullptr;
}

Engine::SceneObject* NewHandController::ExceptGameObject(Engine::SceneObject* go,
                                                         Engine::SceneObject* arrowGo) {
    View::NewHandView* view = GetNewHandView();
    return view ? view->ExceptGameObject(go, arrowGo, true) : nullptr;
}

Engine::SceneObject* NewHandController::ExceptHomeNewBuilding(Engine::Vector3 worldPosition,
                                                              std::function<void()> action,
                                                              Engine::SceneObject* arrowGo) {
    View::NewHandView* view = GetNewHandView();
    return view ? view->ExceptHomeNewBuilding(worldPosition, std::move(action), arrowGo) : nullptr;
}

// Works in two stages: the camera turns to the building first, and the highlight follows after
// HOME_BUILDING_TURN_SECONDS. Placed at once, it would go by the view from before the turn.
void NewHandController::ExceptHomeNewBuilding(uint32_t npcId) {
    TurnHomeCameraTo(npcId);
    Invoke("ExceptHomeNewBuilding", static_cast<float>(HOME_BUILDING_TURN_SECONDS),
           [this, npcId] { ExceptHomeNewBuildingButton(npcId); });
}

void NewHandController::TurnHomeCameraTo(uint32_t npcId) {
    if (HomeNew::Controller::HomeNewCameraController* camera =
            HomeNew::Controller::HomeNewCameraController::Instance())
        camera->ChangeCameraToNpcObj(npcId);
}

// Returns false only when the home proxy is missing; true does not promise a highlight, since the
// overlay may be closed.
bool NewHandController::ExceptHomeNewBuildingButton(uint32_t npcId) {
    using Camera = HomeNew::Controller::HomeNewCameraController;
    const HomeNew::Model::HomeNewProxy* home = HomeNew::Model::HomeNewProxy::Instance();
    if (!home)
        return false;
    ExceptHomeNewBuilding(
        home->GetNpcWorldPosition(npcId),
        [npcId] {
            // Looked up at the tap rather than captured, because the camera controller may have
            // gone by the time the player taps.
            if (Camera* camera = Camera::Instance())
                camera->ClickNpcBuilding(npcId);
        },
        nullptr);
    return true;
}

void NewHandController::CloneGoodsInfo(Engine::SceneObject* copy, Engine::SceneObject* origin) {
    // The hook may be unset, and calling an empty std::function would throw.
    if (copy && origin && cloneGoods)
        cloneGoods(copy, origin);
}

// Clears highlight, drag arrow and talk but leaves the mask and its alpha alone, unlike the reset
// in OpenNewHandView.
void NewHandController::ClearExceptGameObject() {
    if (View::NewHandView* view = GetNewHandView()) {
        view->ClearExceptGameObject();
        view->HideDragArrow();
        view->GuiderTalk(0, Engine::Vector3{});
    }
}

// Takes away one copy; talk and drag arrow stay.
void NewHandController::ClearExceptGameObject(Engine::SceneObject* clone) {
    if (View::NewHandView* view = GetNewHandView())
        view->ClearExceptGameObject(clone);
}

void NewHandController::HideArrow() {
    if (View::NewHandView* view = GetNewHandView())
        view->HideArrow();
}

void NewHandController::ShowDragArrow(Engine::Vector3 from, Engine::Vector3 to) {
    if (View::NewHandView* view = GetNewHandView())
        view->ShowDragArrow(from, to);
}

void NewHandController::HideDragArrow() {
    if (View::NewHandView* view = GetNewHandView())
        view->HideDragArrow();
}

void NewHandController::GuiderTalk(uint32_t contentId) {
    GuiderTalk(contentId, Engine::Vector3{});
}

void NewHandController::GuiderTalk(uint32_t contentId, Engine::Vector3 position) {
    if (View::NewHandView* view = GetNewHandView())
        view->GuiderTalk(contentId, position);
}

// Points at the object with the mask off. The order matters after OpenNewHandView, which has
// switched the mask on.
void NewHandController::SetArrowTarget(Engine::SceneObject* go) {
    if (View::NewHandView* view = GetNewHandView()) {
        view->ShowMask(false);
        view->ExceptGameObject(go, nullptr, true);
    }
}

void NewHandController::SetArrowTargetInCommonGame(Engine::SceneObject* go) {
    if (View::NewHandView* view = GetNewHandView()) {
        view->ShowMask(false);
        // The copy is hidden at once, so the arrow stays as a hint while the player taps the real
        // object. The test is needed because the view may return no copy.
        if (Engine::SceneObject* clone = view->ExceptGameObject(go, nullptr, false))
            clone->SetActive(false);
    }
}

// Same as above, with the arrow shifted by an offset instead of left at its default place.
void NewHandController::SetArrowTargetInCommonGame(Engine::SceneObject* go, Engine::Vector2 offset) {
    if (View::NewHandView* view = GetNewHandView()) {
        view->ShowMask(false);
        if (Engine::SceneObject* clone = view->ExceptGameObject(go, offset, false))
            clone->SetActive(false);
    }
}

}  // namespace Zel::NewHand::Controller
