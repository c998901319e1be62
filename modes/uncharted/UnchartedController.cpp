/*
 * Drives a run through its floors: the Try methods send requests, the reply handlers update the
 * run's record and the model, then fire delegates for listeners. Floors come in groups of three;
 * after each group TryProceedToNextStages leads through chest, buffs and next floors, or quits a
 * finished run. _currentChapterInfo is set only during a run, so methods test it before use. Elite
 * fights stand apart: one pending boss in _currentAttackingEliteData, with reply observers that
 * are switched on for each fight. Start installs links into other modules, and OnDestroy takes
 * them back.
 */
#include "modes/uncharted/UnchartedController.h"

#include <algorithm>

#include "battle/BattleController.h"
#include "battle/BattleLostReason.h"
#include "battle/BattleProxy.h"
#include "battle/BattleScreenLinks.h"
#include "battle/BattleStartInfo.h"
#include "battle/MapData.h"
#include "campaign/mapnew/MapNewUtil.h"
#include "framework/hub/Facade.h"
#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "game/EBaseResType.h"
#include "game/ERefershType.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/RefreshData.h"
#include "game/VipData.h"
#include "hero/model/HeroData.h"
#include "items/rewards/GetAwardController.h"
#include "items/tips/ResSystemTips.h"
#include "modes/rank/RankController.h"
#include "modes/uncharted/UnchartedMainView.h"
#include "modes/uncharted/UnchartedProxy.h"
#include "modes/uncharted/UnchartedRankingView.h"
#include "modes/uncharted/UnchartedStepViews.h"
#include "protocol/proto/enums.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/widgets/RechargeTipsView.h"

namespace Zel::Uncharted::Controller {

using GameBase::MDebug;
using GameBase::Language::Language;
using Model::UnchartedProxy;
namespace P = Zel::Protocol;

// One pointer per thread: code running on another thread than the one that ran Awake finds null
// here, not this controller.
thread_local UnchartedController* UnchartedController::instance = nullptr;

namespace {
// Names for the delayed calls. The same kProceed name is used after the award pop-up, the chest
// screen and the buff screen close, since all of them continue in TryProceedToNextStages.
constexpr const char* kDelayOpenBox = "DelayOpenBoxView";
constexpr const char* kProceed = "TryProceedToNextStages";
constexpr const char* kFreeHint = "ShowGotFreeTimesHint";

UnchartedProxy* Proxy() {
    return UnchartedProxy::Instance();
}
UI::UIMgr* Ui() {
    return UI::UIMgr::Instance();
}
void FlyWord(uint32_t word) {
    UI::Alert::FlyWordErr(Language::GetLanguageById(word));
}
void Info(uint32_t word) {
    UI::Alert::ConfirmWithClose("", Language::GetLanguageById(word), nullptr, nullptr);
}
void OpenView(const char* path) {
    if (UI::UIMgr* ui = Ui())
        ui->Open(path);
}
void CloseView(const char* path) {
    if (UI::UIMgr* ui = Ui())
        ui->Close(path);
}
bool ViewOpen(const char* path) {
    UI::UIMgr* ui = Ui();
    return ui && ui->IsOpening(path);
}
std::vector<uint32_t> Ids(const google::protobuf::RepeatedField<uint32_t>& list) {
    return {list.begin(), list.end()};
}
// Without a game model the value reads as 0, so a caller sees an empty purse or VIP level 0 and
// needs no null check of its own.
uint32_t GameValue(Game::EBaseResType type) {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->GetBaseRes(type) : 0;
}
// The limit on chest openings per group boundary, read from the game data on each call. Setting
// the run's count to this value is also how a chest is marked as given up.
uint8_t OpenBoxMax() {
    return Game::GameData::GetGameData().unchartedOpenBoxMaxTimes;
}
}  // namespace

// Both bounds are exclusive: 100 gives no mark, 101 to 150 the low one, 151 and above the high
// one. The empty string means that the reward is shown without a mark.
std::string UnchartedController::CritMark(uint32_t crit) {
    if (crit > 150)
        return Language::GetLanguageById(WordCritHigh);
    if (crit > 100)
        return Language::GetLanguageById(WordCritLow);
    return {};
}

// The table is built on the first call and shared afterwards. The two elite replies are left out
// on purpose: they are observed through Observe only while a fight awaits them, and listing them
// here as well would run their handlers twice.
const std::vector<UnchartedController::Route>& UnchartedController::Routes() {
    using C = UnchartedController;
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_GETSECRETHOLEINFO_RET),
         &C::LOBBY2CLIENT_GetSecretHoleInfo_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_CHOOSESECRETHOLE_RET),
         &C::LOBBY2CLIENT_ChooseSecretHole_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_ATTACKSECRETHOLE_RET),
         &C::LOBBY2CLIENT_AttackSecretHole_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_ATTACKSECRETHOLERESULT_RET),
         &C::LOBBY2CLIENT_AttackSecretHoleResult_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_OPENSECRETHOLEBOX_RET),
         &C::LOBBY2CLIENT_OpenSecretHoleBox_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_BUYSECRETHOLEBUFF_RET),
         &C::LOBBY2CLIENT_BuySecretHoleBuff_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_SWEEPSECRETHOLE_RET), &C::LOBBY2CLIENT_SweepSecretHole_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_BUYSECRETHOLEGOODS_RET),
         &C::LOBBY2CLIENT_BuySecretHoleGoods_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_GETSECRETHOLEROBOT_RET),
         &C::LOBBY2CLIENT_GetSecretHoleRobot_Ret_Handler},
    };
    return routes;
}

void UnchartedController::Awake() {
    // The claim has to precede Start, because the links installed there find the controller
    // through Instance() when they fire.
    Engine::ClaimSingleton(instance, this, "UnchartedController must be singleton");
}

void UnchartedController::Start() {
    m_routes.Register(this, Routes(), "UnchartedController");
    // m_hooked records that the home handler was really added. If there is no game controller at
    // this moment the hook is not tried again, and OnDestroy then has nothing to remove.
    if (Game::GameController* gc = Game::GameController::Instance()) {
        gc->enterHomeHandler.Add(this, &UnchartedController::OnEnterHome);
        m_hooked = true;
    }
    InstallLinks();
}

void UnchartedController::OnDestroy() {
    m_routes.Remove();
    // An elite observer can still be on when the object goes away in the middle of a fight. For
    // one that is already off, Observe returns at once, so both calls can be made without a test.
    Observe(P::LOBBY2CLIENT_ATTACKSECRETHOLEELITE_RET,
            &UnchartedController::LOBBY2CLIENT_AttackSecretHoleElite_Ret_Handler, false);
    Observe(P::LOBBY2CLIENT_ATTACKSECRETHOLERESULTELITE_RET,
            &UnchartedController::LOBBY2CLIENT_AttackSecretHoleResultElite_Ret_Handler, false);
    if (_observingAward)
        if (Observers::IFacade* hub = Observers::Facade::Instance()) {
            hub->RemoveObserver(GetAwardViewPath,
                                Observers::NotifyCallback(this, &UnchartedController::OnCloseGetAwardView));
            _observingAward = false;
        }
    if (m_hooked)
        if (Game::GameController* gc = Game::GameController::Instance())
            gc->enterHomeHandler.Remove(this, &UnchartedController::OnEnterHome);
    // Only the object that holds the singleton takes the links back; another one being destroyed
    // would otherwise cut off the live controller. The test has to come before ReleaseSingleton,
    // which gives the pointer up.
    if (instance == this)
        WithdrawLinks();
    Engine::ReleaseSingleton(instance, this);
}

// Gives other modules their ways into this mode. The links that need the controller look up
// Instance() when they fire instead of keeping a pointer, so one fired after the controller is
// gone does nothing. What is installed here must be taken back in WithdrawLinks.
void UnchartedController::InstallLinks() {
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->RegisterFunctionWindow(Game::FunctionType::Uncharted, [](uint64_t) { OpenView(MainViewPath); });
    Battle::Controller::BattleReportLinks::Get().doAttackEliteEnd = [](bool won) {
        if (UnchartedController* c = Instance())
            c->DoAttackEliteEnd(won);
    };
    Battle::Controller::BattleReportLinks::Get().unchartedEndBattle = [](bool won) {
        if (UnchartedController* c = Instance())
            c->TryEndBattle(won);
    };
    using Battle::View::BattleScreenLinks;
    // Both battle types share one body. The type is captured by value, so TryOpenUIAfterBattle can
    // still tell a floor battle from an elite one after the loop has ended. Without a controller
    // the link answers false, as no screen was opened.
    for (Game::EMapSubType type : {Game::EMapSubType::Uncharted, Game::EMapSubType::UnchartedElite})
        BattleScreenLinks::InstallModeScreen(type, [type](bool succ) {
            UnchartedController* c = Instance();
            if (!c)
                return false;
            c->TryOpenUIAfterBattle(succ, type);
            return true;
        });
    // The text for a lost battle is the win condition of the floor that was fought; -1 selects the
    // run's current floor.
    Battle::View::BattleLostReason::Install(Game::EMapSubType::Uncharted, [] {
        const UnchartedController* c = Instance();
        return c ? c->GetCurrentStageWinCondition(-1) : std::string();
    });
    // Second half of TryRetrieveRankingData: that method only sends the request, and the ranking
    // screen opens here once the lists have arrived, so it is never shown waiting for data.
    Rank::Controller::RankController::InstallFeatureScreen(
        P::ERankType_SecretHoleStar, [](const Rank::Controller::RankController::RankLists& lists, int32_t) {
            UI::UIMgr* ui = Ui();
            if (auto* view = ui ? ui->Open<View::UnchartedRankingView>(RankingViewPath) : nullptr)
                view->CreateItems(lists);
        });
}

// Mirror of InstallLinks, with an empty function or null for each slot set there. A link left in
// place would keep being called after the controller is gone.
void UnchartedController::WithdrawLinks() {
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->RemoveFunctionWindow(Game::FunctionType::Uncharted);
    Battle::Controller::BattleReportLinks::Get().doAttackEliteEnd = nullptr;
    Battle::Controller::BattleReportLinks::Get().unchartedEndBattle = nullptr;
    using Battle::View::BattleScreenLinks;
    BattleScreenLinks::InstallModeScreen(Game::EMapSubType::Uncharted, {});
    BattleScreenLinks::InstallModeScreen(Game::EMapSubType::UnchartedElite, {});
    Battle::View::BattleLostReason::Install(Game::EMapSubType::Uncharted, {});
    Rank::Controller::RankController::InstallFeatureScreen(P::ERankType_SecretHoleStar, nullptr);
}

void UnchartedController::Observe(uint32_t cmd,
                                  bool (UnchartedController::*handler)(Observers::INotification*), bool on) {
    // Any command other than the elite attack reply is taken to be the elite result reply, so only
    // these two may be passed; a third one would share, and spoil, the result's flag.
    bool& flag =
        cmd == P::LOBBY2CLIENT_ATTACKSECRETHOLEELITE_RET ? _observingEliteAttack : _observingEliteResult;
    if (flag == on)
        return;
    // Without a hub the flag stays as it was, so it keeps telling the truth about the registration
    // and a later call tries again.
    Observers::IFacade* hub = Observers::Facade::Instance();
    if (!hub)
        return;
    const std::string name = Net::CommandName(cmd);
    if (on)
        hub->RegisterObserver(name, Observers::NotifyCallback(this, handler));
    else
        hub->RemoveObserver(name, Observers::NotifyCallback(this, handler));
    flag = on;
}

// A pending elite fight whose battle never reported (left, reconnected) must not block the next one: back at
// home nothing is pending.
void UnchartedController::OnEnterHome() {
    if (!_currentAttackingEliteData)
        return;
    MDebug::LogWarning("uncharted: the elite fight of boss " +
                       std::to_string(_currentAttackingEliteData->id) + " was not reported; it is dropped");
    _currentAttackingEliteData = nullptr;
    // The reply to the attack request is no longer wanted once the boss is dropped. The observer
    // for the result is left alone: it goes off when its reply arrives, or in OnDestroy.
    Observe(P::LOBBY2CLIENT_ATTACKSECRETHOLEELITE_RET,
            &UnchartedController::LOBBY2CLIENT_AttackSecretHoleElite_Ret_Handler, false);
}

// --- requests

void UnchartedController::TryRetrieveChapterInfos() {
    Game::GameController::SendProtocol(P::CLIENT2LOBBY_GetSecretHoleInfo_Req());
}

// The reply brings the enemies together with the floor they start at, then refreshes the floors on
// screen. It is asked for whenever another group of floors may come into view.
void UnchartedController::SendRetreiveEnemyInfos() {
    Game::GameController::SendProtocol(P::CLIENT2LOBBY_GetSecretHoleRobot_Req());
}

// 1 enters a chapter and 2 quits it; the reply carries the same value back and its handler
// branches on it. The field is unsigned, so a negative id is sent as 0 instead of wrapping to a
// huge number.
void UnchartedController::SendChoose(uint32_t enterOrQuit, int32_t chapterId) {
    P::CLIENT2LOBBY_ChooseSecretHole_Req req;
    req.set_enterorquit(enterOrQuit);
    req.set_id(static_cast<uint32_t>(std::max(chapterId, 0)));
    Game::GameController::SendProtocol(req);
}

void UnchartedController::TryEnterChapter(int32_t chapterId) {
    uint32_t word = 0;
    // The run's own chapter is re-entered without a question, a cost or a use of the daily
    // entries: only its enemies are fetched again, listeners are told, and a chest that is still
    // open is offered without any notice if there is none.
    if (_currentChapterInfo && _currentChapterInfo->ChapterId() == chapterId) {
        SendRetreiveEnemyInfos();
        enterChapterDelegate.Invoke(chapterId);
        TryOpenBoxView(false);
        return;
    }
    UnchartedProxy* proxy = Proxy();
    if (!proxy)
        return;
    // The model is asked for permission only when no run is in progress. Changing from one run to
    // another chapter skips this test and goes straight to the remaining entries.
    if (!_currentChapterInfo && !proxy->CanEnterChapter(chapterId))
        return;
    uint32_t remain = 0, total = 0, cost = 0;
    proxy->ReadOpenChapterTimes(remain, total, cost);
    // No entries left: the tip is the shortage notice for the VIP level, and nothing is sent.
    if (remain == 0) {
        ResSystemTips::ResSystemTips::ShowResTips(Game::EGameResType::RES,
                                                  static_cast<uint32_t>(Game::EBaseResType::VipLevel),
                                                  Game::ResTipsType::Lack, std::nullopt);
        return;
    }
    std::string text;
    // Two choices pick the word: whether a run would be replaced, and whether the entry costs
    // anything. The paid texts take the cost as an extra first argument, so with cost 50, 2
    // entries left and 3 in total they get (50, 2, 3), while the free texts get (2, 3).
    if (_currentChapterInfo) {
        word = cost > 0 ? WordReenterCost : WordReenterFree;
    } else {
        word = cost > 0 ? WordEnterCost : WordEnterFree;
    }
    text = cost > 0 ? Language::GetLanguageById(word, cost, remain, total)
                    : Language::GetLanguageById(word, remain, total);
    // Agreeing sends the request, and the run changes only when its reply arrives. Declining
    // closes the main screen.
    UI::Alert::ConfirmWithClose(
        "", text,
        [chapterId] {
            if (UnchartedController* c = Instance())
                c->SendChoose(1, chapterId);
        },
        [] { CloseView(MainViewPath); });
}

// A finished run has nothing left to lose and is quit at once; an unfinished one is quit only
// after a confirmation. The id is copied first, so the answer still names the chapter that was
// asked about even if the run has changed while the question was open.
void UnchartedController::TryAbandonCurrentChapter() {
    if (!_currentChapterInfo)
        return;
    const int32_t id = _currentChapterInfo->ChapterId();
    if (IsCurrentChapterFinished()) {
        // Puts the whole run's stars in place of the count gathered so far. The value stays
        // readable until the quit reply clears the run, which includes the moment the goods screen
        // is opened.
        _currentStageStars = _currentChapterInfo->TotalStarCount();
        SendChoose(2, id);
        return;
    }
    UI::Alert::ConfirmWithClose(
        "", Language::GetLanguageById(WordQuit),
        [id] {
            if (UnchartedController* c = Instance())
                c->SendChoose(2, id);
        },
        nullptr);
}

// Indexes count from 0 here and from 1 in the request: floor index 4 at difficulty index 2 is sent
// as floor 5, choice 3. An index outside 0 to 2, or no run, sends nothing.
void UnchartedController::TryStartBattle(int32_t diffIndex) {
    if (!_currentChapterInfo || diffIndex < 0 || diffIndex > 2)
        return;
    // Kept for the result's reply, whose floor field gives the floor to play next and not the one
    // that was fought.
    _attackedStageIndex = _currentChapterInfo->CurrentStageIndex();
    P::CLIENT2LOBBY_AttackSecretHole_Req req;
    req.set_id(static_cast<uint32_t>(_currentChapterInfo->ChapterId()));
    req.set_floor(static_cast<uint32_t>(_attackedStageIndex + 1));
    req.set_choose(static_cast<uint32_t>(diffIndex + 1));
    Game::GameController::SendProtocol(req);
}

void UnchartedController::TryRetrieveRankingData() {
    if (Rank::Controller::RankController* rank = Rank::Controller::RankController::Instance())
        rank->RequestRankData(P::ERankType_SecretHoleStar, true);
    else
        MDebug::LogWarning("uncharted: no rank controller for the star ranking");
}

// --- the run

int32_t UnchartedController::GetCurrentChapterId() const {
    return _currentChapterInfo ? _currentChapterInfo->ChapterId() : 0;
}

uint32_t UnchartedController::GetCurrentChapterNameId() const {
    return _currentChapterInfo && _currentChapterInfo->Data() ? _currentChapterInfo->Data()->nameId : 0;
}

// A floor gives at most 3 stars, so a chapter of 30 floors has a maximum of 90. Without a run or a
// chapter row the maximum is 0.
int32_t UnchartedController::GetCurrentChapterMaxStarCount() const {
    return _currentChapterInfo && _currentChapterInfo->Data() ? _currentChapterInfo->Data()->stageCount * 3
                                                              : 0;
}

int32_t UnchartedController::GetCurrentRemainStars() const {
    return _currentChapterInfo ? _currentChapterInfo->RemainStarCount() : 0;
}

// Unlike the record's own index this counts from 1, so 0 is free to mean that there is no run:
// index 0 gives 1, index 4 gives 5.
int32_t UnchartedController::CurrentChapterStageIndex() const {
    return _currentChapterInfo ? _currentChapterInfo->CurrentStageIndex() + 1 : 0;
}

// Ends, changes or starts a run. An id of 0 ends it, another chapter's id ends it and starts a new
// one, and the id of the run in progress keeps the record with all its stars.
void UnchartedController::RefreshCurrentChapterInfo(int32_t chapterId) {
    if (_currentChapterInfo && (chapterId == 0 || chapterId != _currentChapterInfo->ChapterId())) {
        // The stars won in the run live only in its own record, see RefreshStageStar, so the
        // record has to go back to the model before the reset or they would be lost.
        if (UnchartedProxy* proxy = Proxy())
            proxy->RestoreChapterInfo(*_currentChapterInfo);
        pdBaseValue = Game::PropertyData();
        pdBasePercent = Game::PropertyData();
        _currentChapterInfo.reset();
        _currentDisplayStageFrom = 0;
        _currentStageStars = 0;
        if (_buyableBuffs)
            _buyableBuffs->clear();
        // Fired while there is no run, even if a new one is created just below, so a listener
        // reading the run here finds it empty.
        initedChapterInfoDelegate.Invoke();
    }
    // The new record starts with no stars and floor index 0. The caller fills in floor, chest
    // count, buffs and stars afterwards; those refresh methods need a record to write to, so they
    // have to come after this one.
    if (chapterId != 0 && !_currentChapterInfo)
        _currentChapterInfo.emplace(chapterId, 0);
}

void UnchartedController::RefreshCurrentStage(int32_t index) {
    if (_currentChapterInfo)
        _currentChapterInfo->RefreshCurrentStage(index);
}

void UnchartedController::RefreshCurrentBoxes(int32_t times) {
    if (_currentChapterInfo)
        _currentChapterInfo->RefreshCurrentBoxes(times);
}

void UnchartedController::RefreshCurrentRemainStars(int32_t stars) {
    if (_currentChapterInfo)
        _currentChapterInfo->RefreshRemainStars(stars);
}

// Takes the full list of buffs held, not just the new one, and rebuilds both property sets from
// it. Without a run both are emptied, so no bonus of an earlier run stays behind.
void UnchartedController::RefreshCurrentBuffs(const std::vector<uint32_t>& buffIds) {
    if (_currentChapterInfo) {
        UnchartedProxy::ReadUnchartedBuffs(buffIds, pdBaseValue, pdBasePercent);
    } else {
        pdBaseValue = Game::PropertyData();
        pdBasePercent = Game::PropertyData();
    }
}

// Stars go to one place only: the run's record if the chapter is the one being played, otherwise
// the model. The model catches up with the run when RefreshCurrentChapterInfo stores the record
// back.
void UnchartedController::RefreshStageStar(int32_t chapterId, int32_t stageIndex, uint32_t star) {
    if (_currentChapterInfo && _currentChapterInfo->ChapterId() == chapterId)
        _currentChapterInfo->RefreshStageStar(stageIndex, star);
    else if (UnchartedProxy* proxy = Proxy())
        proxy->RefreshStageStar(chapterId, stageIndex, star);
}

// --- floors on screen

int32_t UnchartedController::GetCurrentStageIdAt(int32_t slot) {
    if (!_currentChapterInfo)
        return slot;
    const int32_t index = _currentChapterInfo->CurrentStageIndex();
    const int32_t id = CanOpenBox() || CanBuyBuff() ? index - 3 + slot : index - index % 3 + slot;
    // Asking for place 0 also moves the base that GetEnemyInfoAtStageAndDiff counts from, so this
    // getter has a side effect and cannot be const.
    if (slot == 0 && id != _currentDisplayStageFrom)
        _currentDisplayStageFrom = id;
    return id;
}

// The pointer leads into _currentEnemyInfos and is good only until the next enemy reply refills
// that list, so callers must not keep it.
const Protocol::ClientBattlePlayer* UnchartedController::GetEnemyInfoAtStageAndDiff(int32_t stageIndex,
                                                                                    int32_t diffIndex) const {
    if (_currentEnemyInfos.empty() || diffIndex < 0 || diffIndex > 2)
        return nullptr;
    // The list holds three enemies per floor, in order of difficulty. With 6 as the first floor
    // shown, floor index 7 at difficulty 2 is entry (7 - 6) * 3 + 2 = 5.
    const int64_t at = static_cast<int64_t>(stageIndex - _currentDisplayStageFrom) * 3 + diffIndex;
    // Floors outside the received list have no enemy.
    if (at < 0 || at >= static_cast<int64_t>(_currentEnemyInfos.size()))
        return nullptr;
    return &_currentEnemyInfos[static_cast<size_t>(at)];
}

std::string UnchartedController::GetCurrentPowerByDiff(int32_t diffIndex) const {
    if (!_currentChapterInfo)
        return {};
    const Protocol::ClientBattlePlayer* enemy =
        GetEnemyInfoAtStageAndDiff(_currentChapterInfo->CurrentStageIndex(), diffIndex);
    return enemy ? Language::GetLanguageById(WordPower, UI::UIUtil::ParseResCount(enemy->effect64()))
                 : std::string();
}

// The list belongs to the chapter row and not to the caller. Null stands for no run, no row or a
// difficulty outside 0 to 2.
const std::vector<Game::GameResData>* UnchartedController::GetCurrentRewardsByDiff(int32_t diffIndex) const {
    if (!_currentChapterInfo || !_currentChapterInfo->Data())
        return nullptr;
    const auto& row = *_currentChapterInfo->Data();
    switch (diffIndex) {
        case 0:
            return &row.rewardItemsDiff1;
        case 1:
            return &row.rewardItemsDiff2;
        case 2:
            return &row.rewardItemsDiff3;
        default:
            return nullptr;
    }
}

// Exactly one floor can be opened, the one the run stands at. Earlier floors count as cleared by
// their position alone, whatever stars they brought.
bool UnchartedController::CanOpenStageAt(int32_t stageIndex) const {
    return _currentChapterInfo && stageIndex == _currentChapterInfo->CurrentStageIndex();
}

bool UnchartedController::IsStageAlreadyCleared(int32_t stageIndex) const {
    return _currentChapterInfo && stageIndex < _currentChapterInfo->CurrentStageIndex();
}

void UnchartedController::TryOpenStageAt(int32_t stageIndex) {
    if (!CanOpenStageAt(stageIndex)) {
        FlyWord(WordNotCurrentFloor);
        return;
    }
    UI::UIMgr* ui = Ui();
    if (auto* view = ui ? ui->Open<View::UnchartedChooseDiffView>(ChooseDiffViewPath) : nullptr)
        view->SetData(stageIndex);
}

// A floor beyond the list of words uses the first entry, so with two words floor index 5 shows the
// first. A list with one entry therefore serves a whole chapter. The result nests two texts: the
// condition is looked up by its id and put into the common frame.
std::string UnchartedController::GetCurrentStageWinCondition(int32_t stageIndex) const {
    if (!_currentChapterInfo || !_currentChapterInfo->Data())
        return {};
    if (stageIndex == -1)
        stageIndex = _currentChapterInfo->CurrentStageIndex();
    const auto& words = _currentChapterInfo->Data()->winWords;
    if (words.empty())
        return {};
    const std::string& entry = stageIndex >= 0 && static_cast<size_t>(stageIndex) < words.size()
                                   ? words[static_cast<size_t>(stageIndex)]
                                   : words.front();
    uint32_t id = 0;
    // The entries are text ids stored as strings. stoul throws on text without a leading number
    // and on one too large, and either case falls back to id 0 instead of breaking the screen.
    try {
        id = static_cast<uint32_t>(std::stoul(entry));
    } catch (const std::exception&) {
        id = 0;
    }
    return Language::GetLanguageById(WordWinCondition, Language::GetLanguageById(id));
}

// 0 means that no floor of the previous wave is known; the best record from the model is shown in
// its place, and 0 if there is no model.
std::string UnchartedController::GetPrevRecord() const {
    if (mFloorRecordOnPrevWave != 0)
        return Language::GetLanguageById(WordPrevWave, mFloorRecordOnPrevWave);
    const UnchartedProxy* proxy = Proxy();
    return Language::GetLanguageById(WordBestRecord, proxy ? proxy->HistoryRecordMaxStage() : 0);
}

// --- group boundary

bool UnchartedController::CanOpenBox() const {
    if (!_currentChapterInfo)
        return false;
    // The index is that of the next floor, so it is a multiple of 3 just after a group is cleared:
    // 3 and 6 qualify, 4 and 5 do not. 0 is a multiple as well, but there nothing has been cleared
    // yet.
    const int32_t index = _currentChapterInfo->CurrentStageIndex();
    return index > 0 && index % 3 == 0 && _currentChapterInfo->CurrentOpenedBoxTimes() < OpenBoxMax();
}

bool UnchartedController::CanBuyBuff() const {
    if (!_currentChapterInfo)
        return false;
    const int32_t index = _currentChapterInfo->CurrentStageIndex();
    // An unset list and an empty one both mean that no buff is on offer. Unlike the chest, which
    // has a count, the offer is ended by resetting this list.
    return index >= 1 && index % 3 == 0 && _buyableBuffs && !_buyableBuffs->empty();
}

// The chest is drawn open in one case only: it is used up or given up while buffs can still be
// bought. Once the buffs are settled the next group is shown, and its chest starts closed again.
bool UnchartedController::BoxDisplayAsClosed() const {
    return CanBuyBuff() ? CanOpenBox() : true;
}

// The index already points past the last cleared floor, so in a chapter of 30 floors it reads 30
// when all are done.
bool UnchartedController::IsCurrentStageAllCleared() const {
    return _currentChapterInfo && _currentChapterInfo->Data() &&
           _currentChapterInfo->CurrentStageIndex() >= _currentChapterInfo->Data()->stageCount;
}

// The last chest has to be opened out or given up as well before the run counts as finished. Buffs
// are not asked for, as no floor is left to use them on. The first test also guarantees that the
// record exists for the second.
bool UnchartedController::IsCurrentChapterFinished() const {
    return IsCurrentStageAllCleared() && _currentChapterInfo->CurrentOpenedBoxTimes() >= OpenBoxMax();
}

// With needAlert false only an available chest leads to anything, which suits the automatic check
// on entering. With true, a tap gets an answer: the buffs have to be settled first, or a preview
// of the group's chest opens.
void UnchartedController::TryOpenBoxView(bool needAlert) {
    if (CanOpenBox()) {
        Invoke(kDelayOpenBox, 1.0f, [this] { DelayOpenBoxView(); });
        return;
    }
    if (!needAlert || !_currentChapterInfo)
        return;
    if (CanBuyBuff()) {
        FlyWord(WordBuyBuffFirst);
        return;
    }
    const int32_t from = GetCurrentStageIdAt(0);
    const auto& stars = _currentChapterInfo->GotStars();
    // Adds up the stars of the three floors shown. Floors not played yet are missing from the list
    // and count as 0: with stars 3, 3, 2, 3 and the group starting at index 3, the sum is 3.
    int32_t held = 0;
    for (int32_t i = from; i < from + 3; ++i)
        if (i >= 0 && static_cast<size_t>(i) < stars.size())
            held += stars[static_cast<size_t>(i)];
    UI::UIMgr* ui = Ui();
    // The preview takes a floor number counted from 1, hence from + 1.
    if (auto* view = ui ? ui->Open<View::UnchartedPreviewView>(PreviewViewPath) : nullptr)
        view->Init(_currentChapterInfo->Data(), from + 1, held);
}

void UnchartedController::DelayOpenBoxView() {
    // A chest given up or opened out meanwhile is not offered again. One already on screen stays where it is:
    // opening it again would raise it over the reward pop-up of an opening.
    if (CanOpenBox() && !ViewOpen(OpenBoxViewPath))
        OpenView(OpenBoxViewPath);
}

void UnchartedController::TryOpenUIAfterBattle(bool isWin, Game::EMapSubType subType) {
    // The screen opens over the battle scene; closing it goes home.
    UI::UIMgr* ui = Ui();
    if (auto* main = ui ? ui->Open<View::UnchartedMainView>(MainViewPath) : nullptr)
        main->whenExitLoadHome = true;
    if (subType == Game::EMapSubType::UnchartedElite) {
        OpenView(EliteViewPath);
        return;
    }
    if (subType != Game::EMapSubType::Uncharted)
        return;
    // A lost battle ends the run. The record goes back to the model, and the test below then finds
    // no run to enter again, so the main screen stays on the chapters.
    if (!isWin)
        RefreshCurrentChapterInfo(0);
    // Re-entering the run's own chapter also checks the chest.
    if (_currentChapterInfo)
        TryEnterChapter(_currentChapterInfo->ChapterId());
}

// --- chest

void UnchartedController::ReadOpenBoxTimes(uint32_t& alreadyOpenTimes, uint32_t& openCostForNextTime) const {
    alreadyOpenTimes = _currentChapterInfo
                           ? static_cast<uint32_t>(std::max(0, _currentChapterInfo->CurrentOpenedBoxTimes()))
                           : 0;
    // The price list starts after the free openings. With 1 free opening, the first costs 0, the
    // second takes price index 0 and the third price index 1. The subtraction is made only when
    // the count has reached the free number, so it cannot wrap below zero.
    const uint32_t free = Game::GameData::GetGameData().unchartedFreeOpenBoxTimes;
    openCostForNextTime = alreadyOpenTimes < free
                              ? 0
                              : Game::RefreshData::GetrefreshValueArrByIndex(
                                    Game::ERefershType::UnchartedOpenBoxTimes, alreadyOpenTimes - free);
}

void UnchartedController::TryOpenChest() {
    Game::GameController::SendProtocol(P::CLIENT2LOBBY_OpenSecretHoleBox_Req());
}

bool UnchartedController::OnCloseGetAwardView(Observers::INotification* n) {
    // Only the closing of the award pop-up matters; for another kind of notification the observer
    // stays registered and goes on waiting.
    if (!n || n->Type() != std::optional<std::string>("close"))
        return true;
    // While openings are left the chest screen stays and just refreshes its count and price. After
    // the last one, or if the run is gone, it closes and the run moves on after half a second.
    if (_currentChapterInfo && _currentChapterInfo->CurrentOpenedBoxTimes() < OpenBoxMax()) {
        refreshBoxTimesDelegate.Invoke();
    } else {
        CloseView(OpenBoxViewPath);
        Invoke(kProceed, 0.5f, [this] { TryProceedToNextStages(); });
    }
    // The observer serves one closing. The reply to the next opening registers it again, so award
    // pop-ups from elsewhere do not reach this method in between.
    if (Observers::IFacade* hub = Observers::Facade::Instance())
        hub->RemoveObserver(GetAwardViewPath,
                            Observers::NotifyCallback(this, &UnchartedController::OnCloseGetAwardView));
    _observingAward = false;
    return true;
}

void UnchartedController::TryActionWhenQuitOpenBoxView() {
    auto proceed = [] {
        UnchartedController* c = Instance();
        if (!c)
            return;
        // Raising the count to the maximum makes CanOpenBox false, so TryProceedToNextStages does
        // not offer the same chest again. The mark is made on this side only; no request goes out
        // with it.
        c->RefreshCurrentBoxes(OpenBoxMax());
        CloseView(OpenBoxViewPath);
        c->Invoke(kProceed, 0.5f, [c] { c->TryProceedToNextStages(); });
    };
    // With no opening left there is nothing to give up, so the screen closes without asking.
    if (!CanOpenBox()) {
        proceed();
        return;
    }
    UI::Alert::ConfirmWithClose("", Language::GetLanguageById(WordGiveUpBox), proceed, nullptr);
}

// --- buff

void UnchartedController::TryOpenBuyBuffView(bool needAlert) {
    if (CanBuyBuff()) {
        OpenView(BuyBuffViewPath);
        return;
    }
    if (needAlert)
        Info(WordNoBuff);
}

// Null covers no offer, an index outside it and an id without a row, so TryBuyBuff needs this one
// test before it reads the price.
std::shared_ptr<const Model::UnchartedBuffData> UnchartedController::GetBuffDataAt(int32_t index) const {
    if (!_buyableBuffs || index < 0 || static_cast<size_t>(index) >= _buyableBuffs->size())
        return nullptr;
    return Model::UnchartedBuffData::GetDataById(
        static_cast<int32_t>((*_buyableBuffs)[static_cast<size_t>(index)]));
}

void UnchartedController::TryBuyBuff(int32_t buffIndex) {
    auto row = GetBuffDataAt(buffIndex);
    if (!row)
        return;
    // The sign is tested before the cast, because a negative count turned unsigned would become a
    // huge number and pass as enough stars.
    if (GetCurrentRemainStars() < 0 ||
        static_cast<uint32_t>(GetCurrentRemainStars()) < row->requireStarCount) {
        Info(WordTooFewStars);
        return;
    }
    // The effect is noted before the server has agreed, since the reply lists all buffs held and
    // does not say which one was just chosen. A refusal clears it again, and so do the next battle
    // and the next sweep.
    _chooseBuffPropBaseValue = row->pdBaseValue;
    _chooseBuffPropBasePercent = row->pdBasePercent;
    P::CLIENT2LOBBY_BuySecretHoleBuff_Req req;
    req.set_buffid(static_cast<uint32_t>(row->id));
    Game::GameController::SendProtocol(req);
}

void UnchartedController::TryActionWhenQuitBuyBuffView() {
    auto proceed = [] {
        UnchartedController* c = Instance();
        if (!c)
            return;
        // Without the offer CanBuyBuff is false, so the delayed call below goes on to the next
        // floors instead of opening this screen again.
        c->_buyableBuffs.reset();
        UI::UIMgr* ui = Ui();
        if (auto* view = ui ? ui->Get<View::UnchartedBuyBuffView>(BuyBuffViewPath) : nullptr)
            view->RealClose();
        c->Invoke(kProceed, 0.5f, [c] { c->TryProceedToNextStages(); });
    };
    if (!CanBuyBuff()) {
        proceed();
        return;
    }
    UI::Alert::ConfirmWithClose("", Language::GetLanguageById(WordGiveUpBuff), proceed, nullptr);
}

// The crossing between two groups, entered again after each step is settled. The order counts: a
// finished run is quit first, then the chest is offered, then the buffs, and only with both out of
// the way do the next floors come up.
void UnchartedController::TryProceedToNextStages() {
    if (IsCurrentChapterFinished()) {
        // The run is finished here, so this sends the quit request without a question. The chest
        // rewards are cleared after the delegate has fired, so that listeners can still read them.
        TryAbandonCurrentChapter();
        sweepResultEndDelegate.Invoke();
        _openBoxRewards.clear();
        return;
    }
    if (CanOpenBox()) {
        OpenView(OpenBoxViewPath);
        return;
    }
    if (CanBuyBuff()) {
        OpenView(BuyBuffViewPath);
        return;
    }
    refreshSweepBoxAndBuffDelegate.Invoke();
    // At a multiple of 3 with chest and buffs settled the next group comes into view; inside a
    // group the floors shown stay the same and the mark is not set.
    if (_currentChapterInfo && _currentChapterInfo->CurrentStageIndex() % 3 == 0)
        _hasChangedStageIndex = true;
    SendRetreiveEnemyInfos();
    _openBoxRewards.clear();
}

// Only win or loss is sent. Which floor it was is known from _attackedStageIndex, which
// TryStartBattle set and the reply's handler uses up.
void UnchartedController::TryEndBattle(bool isWin) {
    _chooseBuffPropBaseValue.reset();
    _chooseBuffPropBasePercent.reset();
    P::CLIENT2LOBBY_AttackSecretHoleResult_Req req;
    req.set_iswin(isWin);
    Game::GameController::SendProtocol(req);
}

// --- sweep

void UnchartedController::TrySweep() {
    // The old list is dropped before the request, so a refusal does not leave the previous sweep
    // looking like the answer to this one.
    _sweepResult.reset();
    _chooseBuffPropBaseValue.reset();
    _chooseBuffPropBasePercent.reset();
    Game::GameController::SendProtocol(P::CLIENT2LOBBY_SweepSecretHole_Req());
}

// Counts the floors with 3 stars from the start of chapter 1 up to the first that has fewer: stars
// 3, 3, 2, 3 give 2, and the fourth floor does not count. The model's record is read here, not
// that of the run in progress.
int32_t UnchartedController::GetMaxPossibleFloorForSweep() const {
    const UnchartedProxy* proxy = Proxy();
    auto record = proxy ? proxy->GetChapterInfoById(1) : nullptr;
    if (!record)
        return 0;
    int32_t count = 0;
    for (uint8_t star : record->GotStars()) {
        if (star < 3)
            break;
        ++count;
    }
    return count;
}

// --- on-sale goods

void UnchartedController::TryBuyOnSaleGoods() {
    Game::GameController::SendProtocol(P::CLIENT2LOBBY_BuySecretHoleGoods_Req());
}

// The mark is set by a battle result that grants extra entries and is used up by the first
// showing, so later calls do nothing.
void UnchartedController::ShowGotFreeTimesHint() {
    if (!_showGotFreeTimesHint)
        return;
    _showGotFreeTimesHint = false;
    Info(WordFreeTimes);
}

// --- elite bosses

bool UnchartedController::EliteCanAttack(const UnCharted::Model::UnchartedEliteData& eliteData) const {
    const UnchartedProxy* proxy = Proxy();
    const int32_t best = proxy ? proxy->HistoryRecordMaxStage() : 0;
    // The limit itself is enough: with a limit of 10, a best floor of 10 opens the boss. A
    // negative record is sorted out before the unsigned comparison. Without a model the best is 0,
    // which opens only bosses with a limit of 0.
    return best >= 0 && static_cast<uint32_t>(best) >= eliteData.challengeLimit;
}

// The checks run from the most basic to the price, and the first that fails gives its own notice:
// VIP not shown, purchases used up, too few diamonds. Only then is the player asked, and nothing
// is sent before the answer.
void UnchartedController::DoBuyEliteChallengeCount() {
    auto vip = Game::VipData::GetVipData(GameValue(Game::EBaseResType::VipLevel));
    const Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game || !game->ShowVip()) {
        FlyWord(WordVipHidden);
        return;
    }
    const uint32_t bought = game->GetBuyTimes(Game::ERefershType::UnChartedEliteTimes);
    // Without a row for the VIP level the limit is 0, which ends in the notice that the limit is
    // reached.
    const uint32_t limit = vip ? vip->unchartedEliteTimes : 0;
    if (bought >= limit) {
        Tips::View::RechargeTipsView::Open(Language::GetLanguageById(WordVipLimit));
        return;
    }
    // The number already bought is the index of the next price, so after two purchases the third
    // price, at index 2, applies.
    const uint32_t price =
        Game::RefreshData::GetrefreshValueArrByIndex(Game::ERefershType::UnChartedEliteTimes, bought);
    if (GameValue(Game::EBaseResType::Diamond) < price) {
        ResSystemTips::ResSystemTips::ShowResTips(Game::EGameResType::RES,
                                                  static_cast<uint32_t>(Game::EBaseResType::Diamond),
                                                  Game::ResTipsType::Lack, std::nullopt);
        return;
    }
    // The purchases left are shown as limit - bought, for instance 5 - 2 = 3. The test above has
    // made sure that bought is below the limit, so the unsigned difference cannot wrap.
    UI::Alert::ConfirmWithClose(
        "", Language::GetLanguageById(WordBuyElite, price, limit - bought),
        [] {
            if (UnchartedController* c = Instance())
                c->DoBuyEliteChallengeCountReal();
        },
        nullptr);
}

void UnchartedController::DoBuyEliteChallengeCountReal() {
    if (Game::GameController* gc = Game::GameController::Instance())
        gc->SendBuyStageTimesRequest(Game::EMapSubType::UnchartedElite);
}

void UnchartedController::DoAttackEliteStart(const EliteRow& eliteData, const EliteRow& prevEliteData,
                                             EliteStatus status) {
    const UnchartedProxy* proxy = Proxy();
    // Tries come first, so a player without any gets that notice even for a boss that is still
    // locked.
    if (!proxy || proxy->EliteChallengeLeftTime() < 1) {
        FlyWord(WordNoEliteTries);
        return;
    }
    // One fight at a time: while a boss is pending another tap is ignored without a word, since
    // the later reply is matched to the one boss kept here.
    if (_currentAttackingEliteData || !eliteData)
        return;
    // The boss before this one is still unbeaten, and the notice names its hero. If there is no
    // such row the tap ends silently, but the fight is refused all the same.
    if (status == EliteStatus::LimitPrev) {
        if (prevEliteData) {
            auto hero = Hero::Model::HeroData::GetHeroData(prevEliteData->bossId);
            UI::Alert::FlyWordErr(
                Language::GetLanguageById(WordEliteLimitPrev, hero ? hero->NameWithColor() : std::string()));
        }
        return;
    }
    if (status == EliteStatus::LimitBase) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordEliteLimitBase, eliteData->challengeLimit));
        return;
    }
    // The boss is kept and the observer set before the request goes out, so the reply cannot
    // arrive unheard or without a boss to belong to.
    _currentAttackingEliteData = eliteData;
    Observe(P::LOBBY2CLIENT_ATTACKSECRETHOLEELITE_RET,
            &UnchartedController::LOBBY2CLIENT_AttackSecretHoleElite_Ret_Handler, true);
    P::CLIENT2LOBBY_AttackSecretHoleElite_Req req;
    req.set_eliteid(eliteData->id);
    Game::GameController::SendProtocol(req);
}

void UnchartedController::DoAttackEliteEnd(bool isWin) {
    // The boss stays pending until the result's reply: a reconnection sends the same result again.
    if (!_currentAttackingEliteData) {
        MDebug::LogWarning("uncharted: an elite fight ended with no elite being attacked; no result sent");
        return;
    }
    // A repeated result comes through here again; Observe sees that its flag is already on and
    // does not register a second time.
    Observe(P::LOBBY2CLIENT_ATTACKSECRETHOLERESULTELITE_RET,
            &UnchartedController::LOBBY2CLIENT_AttackSecretHoleResultElite_Ret_Handler, true);
    P::CLIENT2LOBBY_AttackSecretHoleResultElite_Req req;
    req.set_iswin(isWin);
    req.set_eliteid(_currentAttackingEliteData->id);
    Game::GameController::SendProtocol(req);
}

// --- handlers

bool UnchartedController::LOBBY2CLIENT_GetSecretHoleInfo_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GetSecretHoleInfo_Ret>(n);
    if (!msg)
        return true;
    UnchartedProxy* proxy = Proxy();
    if (!proxy)
        return true;
    std::vector<const P::SecretHole*> holes;
    for (const P::SecretHole& hole : msg->hole()) holes.push_back(&hole);
    // The model is filled first, because the run's refresh below may store the old record back
    // into it and must not be overwritten by the list afterwards.
    proxy->RefreshAllChapters(holes);
    proxy->RefreshStarCount(msg->totalstar());
    proxy->RefreshOnSaleGoods(msg->has_goods() ? &msg->goods() : nullptr);
    RefreshCurrentChapterInfo(static_cast<int32_t>(msg->currid()));
    // The first entry is read as chapter 1. If that chapter is being played, the run's record was
    // just created without stars, and RefreshStageStar fills it from here; otherwise the stars go
    // to the model.
    if (msg->hole_size() > 0)
        for (int i = 0; i < msg->hole(0).star_size(); ++i) RefreshStageStar(1, i, msg->hole(0).star(i));
    RefreshCurrentStage(static_cast<int32_t>(msg->floor()));
    RefreshCurrentBoxes(static_cast<int32_t>(msg->boxtimes()));
    RefreshCurrentBuffs(Ids(msg->buff()));
    RefreshCurrentRemainStars(static_cast<int32_t>(msg->stars()));
    // Has to be set before TryEnterChapter below, whose chest check and the floors on screen
    // depend on whether buffs are still on offer.
    _buyableBuffs = Ids(msg->buff_buy());
    _currentStageStars = static_cast<int32_t>(msg->floor_stars());
    // An account without stars, or one whose run is in chapter 1, is taken straight to that
    // chapter; for a run already there this is the free re-entry. In the other cases the listeners
    // show the chapters and the previous wave's floor is noted.
    if (msg->totalstar() != 0 && msg->currid() != 1) {
        mFloorRecordOnPrevWave = msg->last_floor();
        initedChapterInfoDelegate.Invoke();
    } else {
        TryEnterChapter(1);
    }
    refreshStarCountDelegate.Invoke();
    refreshOnSaleDelegate.Invoke();
    return true;
}

bool UnchartedController::LOBBY2CLIENT_ChooseSecretHole_Ret_Handler(Observers::INotification* n) {
    auto msg =
        Observers::AcceptedMessageOf<P::LOBBY2CLIENT_ChooseSecretHole_Ret>(n, [](auto ret) { FlyWord(ret); });
    if (!msg)
        return true;
    UnchartedProxy* proxy = Proxy();
    if (msg->enterorquit() == 1) {
        // The run is set up before the delegates fire, so that listeners find the new chapter. An
        // offer of goods belongs to the end of the run before and is dropped on entering.
        RefreshCurrentChapterInfo(static_cast<int32_t>(msg->currid()));
        if (proxy)
            proxy->RefreshOnSaleGoods(nullptr);
        SendRetreiveEnemyInfos();
        enterChapterDelegate.Invoke(static_cast<int32_t>(msg->currid()));
        refreshOnSaleDelegate.Invoke();
        refreshRemainTimesDelegate.Invoke();
        return true;
    }
    // The goods screen opens before the run is cleared, because RefreshCurrentChapterInfo(0) sets
    // the star count to 0 and takes the chapter away.
    if (proxy && proxy->OnSaleGoodsInfo())
        OpenView(PurchaseViewPath);
    RefreshCurrentChapterInfo(0);
    leaveChapterDelegate.Invoke();
    // A chapter id the model has no record of means that its list is behind the server's, so the
    // whole list is fetched again.
    if (proxy && !proxy->GetChapterInfoById(static_cast<int32_t>(msg->max_id())))
        TryRetrieveChapterInfos();
    return true;
}

bool UnchartedController::LOBBY2CLIENT_AttackSecretHole_Ret_Handler(Observers::INotification* n) {
    auto msg =
        Observers::AcceptedMessageOf<P::LOBBY2CLIENT_AttackSecretHole_Ret>(n, [](auto ret) { FlyWord(ret); });
    if (!msg)
        return true;
    // The map comes from the chapter row, so a reply that arrives after the run has ended cannot
    // be turned into a battle.
    if (!_currentChapterInfo || !_currentChapterInfo->Data()) {
        MDebug::LogWarning("uncharted: a floor battle outside a run is not started");
        return true;
    }
    const uint32_t mapId = _currentChapterInfo->Data()->battleMapId;
    auto start = MapNew::MapNewUtil::InitBattleStartInfo(Game::EMapSubType::Uncharted, mapId,
                                                         msg->has_self() ? &msg->self() : nullptr,
                                                         msg->has_enemy() ? &msg->enemy() : nullptr);
    if (!start) {
        MDebug::LogError("uncharted: map " + std::to_string(mapId) + " cannot be fought");
        return true;
    }
    // The enemy's fighting capacity is taken from the map's recommended value, not from the enemy
    // record in the reply.
    if (start->mapData)
        start->enemyFightingCapacity(start->mapData->recommendFightCapacity);
    // The chosen buff shown by the sweep screen belongs to the boundary before this battle.
    _chooseBuffPropBaseValue.reset();
    _chooseBuffPropBasePercent.reset();
    if (Game::GameController* gc = Game::GameController::Instance())
        gc->BattleStartInfo(start);
    return true;
}

bool UnchartedController::LOBBY2CLIENT_AttackSecretHoleResult_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::AcceptedMessageOf<P::LOBBY2CLIENT_AttackSecretHoleResult_Ret>(
        n, [](auto ret) { FlyWord(ret); });
    if (!msg)
        return true;
    // With a battle model present the rewards go to it, marked when the result was critical.
    // Without one the fought floor is noted as the previous record. This reads the index before it
    // is moved on below: index 4 notes floor 5.
    if (Battle::Model::BattleProxy* battle = Battle::Model::BattleProxy::instance) {
        const std::vector<Game::GameResData> rewards =
            UI::GameResUtil::ParseGameResDataList(&msg->sources(), CritMark(msg->source_crit()));
        battle->SetRewardGameResDataList(&rewards);
    } else if (_currentChapterInfo) {
        mFloorRecordOnPrevWave = static_cast<uint32_t>(_currentChapterInfo->CurrentStageIndex() + 1);
    }
    _showGotFreeTimesHint = msg->add_times();
    UnchartedProxy* proxy = Proxy();
    if (proxy) {
        proxy->RefreshStarCount(msg->totalstar());
        proxy->RefreshOnSaleGoods(msg->has_goods() ? &msg->goods() : nullptr);
    }
    // The stars belong to the floor that was fought: the one asked for, else the one before the next.
    const int32_t fought =
        _attackedStageIndex >= 0 ? _attackedStageIndex : std::max(0, static_cast<int32_t>(msg->floor()) - 1);
    // Used up, so a reply that was not asked for from here falls back to the server's floor: with
    // 5 as the next floor index, the stars go to index 4.
    _attackedStageIndex = -1;
    RefreshStageStar(static_cast<int32_t>(msg->id()), fought, msg->floor_star());
    if (_currentChapterInfo) {
        RefreshCurrentRemainStars(static_cast<int32_t>(msg->stars()));
        RefreshCurrentStage(static_cast<int32_t>(msg->floor()));
        // Each result starts with an unopened chest. If the new index is a multiple of 3, this is
        // what makes CanOpenBox true again.
        RefreshCurrentBoxes(0);
    }
    _buyableBuffs = Ids(msg->buff());
    _currentStageStars += static_cast<int32_t>(msg->floor_star());
    refreshCoinDelegate.Invoke();
    refreshCurrentChapterStarDelegate.Invoke();
    return true;
}

bool UnchartedController::LOBBY2CLIENT_OpenSecretHoleBox_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::AcceptedMessageOf<P::LOBBY2CLIENT_OpenSecretHoleBox_Ret>(
        n, [](auto ret) { FlyWord(ret); });
    if (!msg)
        return true;
    // Several openings may share one pop-up closing, so the observer is added once. It has to be
    // in place before SetAwardList below, or a pop-up that closes at once would go unnoticed and
    // the run would stop at the chest.
    if (!_observingAward)
        if (Observers::IFacade* hub = Observers::Facade::Instance()) {
            hub->RegisterObserver(GetAwardViewPath,
                                  Observers::NotifyCallback(this, &UnchartedController::OnCloseGetAwardView));
            _observingAward = true;
        }
    // The boxes count first, so that the pop-up closing at once (nothing to show) sees the new count.
    if (_currentChapterInfo)
        RefreshCurrentBoxes(static_cast<int32_t>(msg->boxtimes()));
    const std::vector<Game::GameResData> rewards = UI::GameResUtil::ParseGameResDataList(&msg->sources());
    // Rewards of repeated openings are gathered over the whole boundary; TryProceedToNextStages
    // empties the list when the run moves on.
    _openBoxRewards.insert(_openBoxRewards.end(), rewards.begin(), rewards.end());
    if (GetAward::Controller::GetAwardController* award =
            GetAward::Controller::GetAwardController::Instance())
        award->SetAwardList(msg->sources());
    refreshCoinDelegate.Invoke();
    openedBoxDelegate.Invoke();
    return true;
}

bool UnchartedController::LOBBY2CLIENT_BuySecretHoleBuff_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_BuySecretHoleBuff_Ret>(n);
    if (!msg)
        return true;
    // The effect noted by TryBuyBuff did not come about, so it is taken back. The offer stays, and
    // another buff can be tried.
    if (msg->ret() != 0) {
        _chooseBuffPropBaseValue.reset();
        _chooseBuffPropBasePercent.reset();
        FlyWord(msg->ret());
        return true;
    }
    RefreshCurrentBuffs(Ids(msg->buff()));
    RefreshCurrentRemainStars(static_cast<int32_t>(msg->stars()));
    // One purchase ends the offer. With the list reset, the call below finds nothing to give up
    // and closes the screen without its question.
    _buyableBuffs.reset();
    TryActionWhenQuitBuyBuffView();
    return true;
}

bool UnchartedController::LOBBY2CLIENT_SweepSecretHole_Ret_Handler(Observers::INotification* n) {
    // A null message can mean a refusal or a notification that held no such message. The flag
    // tells them apart, so only a refusal ends the open list.
    bool refused = false;
    auto msg = Observers::AcceptedMessageOf<P::LOBBY2CLIENT_SweepSecretHole_Ret>(n, [&refused](auto ret) {
        refused = true;
        FlyWord(ret);
    });
    if (!msg) {
        // A refused further sweep ends the open list, so its mask lifts and it can be closed.
        if (refused && ViewOpen(SweepResultViewPath))
            sweepResultEndDelegate.Invoke();
        return true;
    }
    if (UnchartedProxy* proxy = Proxy())
        proxy->RefreshOnSaleGoods(msg->has_goods() ? &msg->goods() : nullptr);
    // Newly swept floors lead to a new boundary, so its chest starts unopened. A reply without
    // floors leaves the count alone, or a chest already used could be opened again.
    if (msg->item_size() > 0 && _currentChapterInfo)
        RefreshCurrentBoxes(0);
    if (_currentChapterInfo) {
        RefreshCurrentRemainStars(static_cast<int32_t>(msg->stars()));
        RefreshCurrentStage(static_cast<int32_t>(msg->floor()));
    }
    _buyableBuffs = Ids(msg->buff());
    _sweepResult.emplace(msg->item().begin(), msg->item().end());
    // A swept floor number n is the floor of index n - 1.
    for (const P::SweepSecretHoleInfo& item : msg->item())
        RefreshStageStar(GetCurrentChapterId(), static_cast<int32_t>(item.floor()) - 1, 3);
    // Stays true when nothing was swept or the sweep stopped inside a group; it turns false when
    // chest and buffs come next and the sweep may go on after them.
    bool ended = true;
    if (!_sweepResult->empty()) {
        if (ViewOpen(SweepResultViewPath))
            refreshSweepResultDelegate.Invoke();
        else
            OpenView(SweepResultViewPath);
        // A sweep ending on floor 7 is over, and the enemies of its group are fetched. One ending
        // on floor 6 stands at a boundary, where TryProceedToNextStages fetches them after the
        // chest and the buffs.
        if (_sweepResult->back().floor() % 3 != 0)
            SendRetreiveEnemyInfos();
        else
            ended = false;
        refreshCoinDelegate.Invoke();
    }
    refreshCurrentChapterStarDelegate.Invoke();
    // An open list is told that it is complete. With no list on screen nothing was swept, and a
    // notice says so.
    if (ended) {
        if (ViewOpen(SweepResultViewPath))
            sweepResultEndDelegate.Invoke();
        else
            Info(WordSweepNothing);
    }
    return true;
}

bool UnchartedController::LOBBY2CLIENT_BuySecretHoleGoods_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::AcceptedMessageOf<P::LOBBY2CLIENT_BuySecretHoleGoods_Ret>(
        n, [](auto ret) { FlyWord(ret); });
    if (!msg)
        return true;
    if (GetAward::Controller::GetAwardController* award =
            GetAward::Controller::GetAwardController::Instance())
        award->SetAwardList(msg->sources());
    if (UnchartedProxy* proxy = Proxy())
        proxy->RefreshOnSaleGoods(nullptr);
    _currentStageStars = 0;
    CloseView(PurchaseViewPath);
    // The notice waits half a second for the goods screen to go. It appears only if the last
    // battle result granted extra entries.
    Invoke(kFreeHint, 0.5f, [this] { ShowGotFreeTimesHint(); });
    refreshOnSaleDelegate.Invoke();
    return true;
}

bool UnchartedController::LOBBY2CLIENT_GetSecretHoleRobot_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GetSecretHoleRobot_Ret>(n);
    if (!msg)
        return true;
    // The reply counts floors from 1: a list starting at floor 7 gives base index 6. Base and list
    // are replaced together, since GetEnemyInfoAtStageAndDiff uses one to find its place in the
    // other.
    _currentDisplayStageFrom = static_cast<int32_t>(msg->floor()) - 1;
    _currentEnemyInfos.assign(msg->robot().begin(), msg->robot().end());
    refreshStagesDelegate.Invoke();
    return true;
}

bool UnchartedController::LOBBY2CLIENT_AttackSecretHoleElite_Ret_Handler(Observers::INotification* n) {
    // Switched off before anything can return early, so each request gets one reply and no path
    // leaves the observer on.
    Observe(P::LOBBY2CLIENT_ATTACKSECRETHOLEELITE_RET,
            &UnchartedController::LOBBY2CLIENT_AttackSecretHoleElite_Ret_Handler, false);
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_AttackSecretHoleElite_Ret>(n);
    if (!msg)
        return true;
    if (msg->ret() != 0) {
        FlyWord(msg->ret());
        // A refused fight is no longer pending; if the boss were kept, DoAttackEliteStart would
        // ignore further taps until the player is back at home.
        _currentAttackingEliteData = nullptr;
        return false;
    }
    if (!_currentAttackingEliteData) {
        MDebug::LogWarning("uncharted: an elite battle answered while no elite is attacked");
        return true;
    }
    // No enemy is passed, unlike in a floor battle: the boss's row supplies the map, and only the
    // player's own side comes from the reply.
    auto start = MapNew::MapNewUtil::InitBattleStartInfo(Game::EMapSubType::UnchartedElite,
                                                         _currentAttackingEliteData->mapId,
                                                         msg->has_self() ? &msg->self() : nullptr, nullptr);
    if (!start) {
        MDebug::LogError("uncharted: elite map " + std::to_string(_currentAttackingEliteData->mapId) +
                         " cannot be fought");
        // No battle will follow and so no result either, which means that the boss has to be
        // released here. After a successful start it stays pending until the result's reply.
        _currentAttackingEliteData = nullptr;
        return true;
    }
    if (Game::GameController* gc = Game::GameController::Instance())
        gc->BattleStartInfo(start);
    return true;
}

bool UnchartedController::LOBBY2CLIENT_AttackSecretHoleResultElite_Ret_Handler(Observers::INotification* n) {
    // Released whatever the reply says, so a refused or unreadable result cannot block the next
    // fight.
    _currentAttackingEliteData = nullptr;
    Observe(P::LOBBY2CLIENT_ATTACKSECRETHOLERESULTELITE_RET,
            &UnchartedController::LOBBY2CLIENT_AttackSecretHoleResultElite_Ret_Handler, false);
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_AttackSecretHoleResultElite_Ret>(n);
    if (!msg)
        return true;
    // The server did not accept the result, so the two sides may no longer agree; after the
    // message is confirmed the game is loaded anew.
    if (msg->ret() != 0) {
        UI::Alert::Confirm("", Language::GetLanguageById(msg->ret()), [] {
            if (Game::GameController* gc = Game::GameController::Instance())
                gc->ReLoadGame();
        });
        return false;
    }
    if (Battle::Model::BattleProxy* battle = Battle::Model::BattleProxy::instance) {
        const std::vector<Game::GameResData> rewards = UI::GameResUtil::ParseGameResDataList(&msg->sources());
        battle->SetRewardGameResDataList(&rewards, false, msg->iswin(), 255);
    }
    // The highest boss beaten comes from the server and is not worked out here from the fight that
    // was just won.
    if (UnchartedProxy* proxy = Proxy())
        proxy->MaxEliteId(msg->passsecretholeelitemaxid());
    return true;
}

}  // namespace Zel::Uncharted::Controller
