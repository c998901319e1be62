/*
 * Sends the territory requests and turns the server's replies into state changes, followed by
 * events for listeners. A request does not change manors, patrols or skills by itself; the reply
 * handler updates TerritoryProxy, or the visited friend's lists held here, before it invokes a
 * delegate, so listeners read the new state. Manor ids in messages count from 1 while list
 * positions count from 0, hence the id - 1 conversions. The handlers return true on every path,
 * refusals included. Start links the component into login, function windows and battle, and
 * OnDestroy undoes those links.
 */
#include "modes/territory/TerritoryController.h"

#include <algorithm>

#include "battle/BattleController.h"
#include "battle/BattleProxy.h"
#include "battle/BattleScreenLinks.h"
#include "battle/BattleStartInfo.h"
#include "battle/MapData.h"
#include "campaign/mapnew/MapNewUtil.h"
#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "items/rewards/GetAwardController.h"
#include "items/tips/ResSystemTips.h"
#include "modes/territory/ChoosePatrolHeroView.h"
#include "modes/territory/FriendTerritoryListView.h"
#include "modes/territory/TerritoryInfoView.h"
#include "modes/territory/TerritoryMainView.h"
#include "modes/territory/TerritoryProxy.h"
#include "protocol/proto/packet_def.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"

namespace Zel::Territory::Controller {

using GameBase::MDebug;
using GameBase::Language::Language;
using Model::TerritoryProxy;
namespace P = Zel::Protocol;

// Being thread_local, the pointer is set just for the thread that claimed it; on another thread
// Instance() gives null.
thread_local TerritoryController* TerritoryController::instance = nullptr;

namespace {
// The result may be null, so callers test it before use. A reply handled without a proxy skips the
// model update but still raises its events.
TerritoryProxy* Proxy() {
    return TerritoryProxy::Instance();
}
UI::UIMgr* Ui() {
    return UI::UIMgr::Instance();
}
// word is a language id. The reply handlers pass the server's ret code straight in, so error codes
// double as ids of the text to show.
void FlyWord(uint32_t word) {
    UI::Alert::FlyWordErr(Language::GetLanguageById(word));
}
std::vector<Game::GameResData> Converted(const Model::Sources& sources) {
    return UI::GameResUtil::ParseGameResDataList(&sources);
}
void Lack(const Game::GameResData& cost) {
    ResSystemTips::ResSystemTips::ShowResTips(cost, Game::ResTipsType::Lack, std::nullopt);
}
}  // namespace

// The table is a function-local static, built on the first call and then shared. A new reply needs
// an entry here as well as its handler, since Start registers exactly this list.
const std::vector<TerritoryController::Route>& TerritoryController::Routes() {
    using C = TerritoryController;
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_PLAYERTERRITORYRRIOTDONE_NTF),
         &C::LOBBY2CLIENT_PlayerTerritoryRiotDone_Ntf_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_PLAYERTERRITORYRNEWEVENT_NTF),
         &C::LOBBY2CLIENT_PlayerTerritoryNewEvent_Ntf_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_GETPLAYERTERRITORYINFO_RET),
         &C::LOBBY2CLIENT_GetPlayerTerritoryInfo_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_GETPLAYERTERRITORYBATTLEPLAYER_RET),
         &C::LOBBY2CLIENT_GetPlayerTerritoryBattlePlayer_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_ATTACKPLAYERTERRITORYRESULT_RET),
         &C::LOBBY2CLIENT_AttackPlayerTerritoryResult_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_PATROLPLAYERTERRITORY_RET),
         &C::LOBBY2CLIENT_PatrolPlayerTerritory_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_GETPLAYERTERRITORYREWARD_RET),
         &C::LOBBY2CLIENT_GetPlayerTerritoryReward_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_GETFRIENDTERRITORYLIST_RET),
         &C::LOBBY2CLIENT_GetFriendTerritoryList_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_GETFRIENDTERRITORYINFO_RET),
         &C::LOBBY2CLIENT_GetFriendTerritoryInfo_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_SUPPRESSRRIENDTERRITORY_RET),
         &C::LOBBY2CLIENT_SuppressFriendTerritory_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_UPTERRITORYSKILL_RET),
         &C::LOBBY2CLIENT_UpTerritorySkill_Ret_Handler},
    };
    return routes;
}

// The instance is claimed in Awake so that it is in place before Start installs callbacks that
// look it up through Instance().
void TerritoryController::Awake() {
    Engine::ClaimSingleton(instance, this, "TerritoryController must be singleton");
}

// The battle callbacks installed here capture nothing and ask for Instance() when they run. They
// therefore do not hold a pointer to a destroyed controller, and do nothing or report no value
// when there is none.
void TerritoryController::Start() {
    m_routes.Register(this, Routes(), "TerritoryController");
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->RegisterFunctionWindow(Game::FunctionType::Territory, [](uint64_t) {
            if (UI::UIMgr* ui = Ui())
                ui->Open(View::TerritoryMainView::PrefabPath);
        });
    // m_hooked records that the subscription was really made, because GameController may be absent
    // at this point; OnDestroy removes the handler just in that case.
    if (Game::GameController* gc = Game::GameController::Instance()) {
        gc->loginBundleRequestsHandler.Add(this, &TerritoryController::OnLoginBundle);
        m_hooked = true;
    }
    // The battle names the manor attacked in its report, and comes back to the territory after it.
    Battle::Controller::BattleReportLinks::Get().territoryChapterId = []() -> std::optional<uint32_t> {
        const TerritoryController* c = Instance();
        // Zero means that no battle has been requested yet. With _currentTerritoryId 0 the report
        // gets no chapter, with 4 it gets 4.
        if (!c || c->_currentTerritoryId <= 0)
            return std::nullopt;
        return static_cast<uint32_t>(c->_currentTerritoryId);
    };
    Battle::Controller::BattleReportLinks::Get().sendEndTerritoryBattleRequest = [](bool won) {
        if (TerritoryController* c = Instance())
            c->SendEndTerritoryBattleRequest(won);
    };
    // The result tells the battle whether the territory screen could be opened; a missing
    // controller, UI manager or view gives false.
    Battle::View::BattleScreenLinks::InstallModeScreen(Game::EMapSubType::Territory, [](bool) {
        TerritoryController* c = Instance();
        return c && c->OpenHomeUIViewsWhenLeavingTerritoryBattle() != nullptr;
    });
}

// The links are shared by the whole game, so they are cleared only by the component that is the
// current instance; a duplicate being destroyed must not cut off the live one. ReleaseSingleton
// has to stay last, because the test on instance would fail after it.
void TerritoryController::OnDestroy() {
    m_routes.Remove();
    if (instance == this) {
        Battle::Controller::BattleReportLinks::Get().territoryChapterId = nullptr;
        Battle::Controller::BattleReportLinks::Get().sendEndTerritoryBattleRequest = nullptr;
        Battle::View::BattleScreenLinks::InstallModeScreen(Game::EMapSubType::Territory, {});
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            game->RemoveFunctionWindow(Game::FunctionType::Territory);
    }
    if (m_hooked)
        if (Game::GameController* gc = Game::GameController::Instance())
            gc->loginBundleRequestsHandler.Remove(this, &TerritoryController::OnLoginBundle);
    Engine::ReleaseSingleton(instance, this);
}

// The login bundle is the point at which the player's own manors are requested; the reply handler
// fills the proxy.
void TerritoryController::OnLoginBundle() {
    RetrieveTerritoryStatus();
}

// --- requests

void TerritoryController::RetrieveTerritoryStatus() {
    Game::GameController::SendProtocol(P::CLIENT2LOBBY_GetPlayerTerritoryInfo_Req());
}

// The request carries no manor id. It is kept here for the battle report and for
// SendEndTerritoryBattleRequest, while the map to fight on comes from the chapter_id in the reply.
// The value stays after the battle until the next call.
void TerritoryController::TryStartBattle(int32_t manorId) {
    _currentTerritoryId = manorId;
    Game::GameController::SendProtocol(P::CLIENT2LOBBY_GetPlayerTerritoryBattlePlayer_Req());
}

void TerritoryController::SendEndTerritoryBattleRequest(bool isWin) {
    P::CLIENT2LOBBY_AttackPlayerTerritoryResult_Req req;
    req.set_iswin(isWin);
    // The message field is unsigned, so a negative id is sent as 0 instead of wrapping to a huge
    // number.
    req.set_chapterid(static_cast<uint32_t>(std::max(_currentTerritoryId, 0)));
    Game::GameController::SendProtocol(req);
}

// Both indices count from 0 and manorId from 1. The price is looked up first and the player's
// stock second, and the request goes out only if both checks pass. True means that the request was
// sent, not that the patrol was accepted; LOBBY2CLIENT_PatrolPlayerTerritory_Ret_Handler brings
// the outcome.
bool TerritoryController::TryStartPatrol(int32_t manorId, uint32_t heroId, int32_t modeIndex,
                                         int32_t lengthIndex) {
    TerritoryProxy* proxy = Proxy();
    InfoPtr info = proxy ? proxy->TryGetTerritoryInfo(manorId - 1) : nullptr;
    // Negative indices are ruled out before the casts, since -1 as size_t would become a huge
    // index. The cost is used through a pointer, with info held for the rest of the method.
    const Game::GameResData* cost =
        info && info->Data() && modeIndex >= 0 && lengthIndex >= 0
            ? info->Data()->PatrolCost(static_cast<size_t>(modeIndex), static_cast<size_t>(lengthIndex))
            : nullptr;
    if (!cost) {
        // A patrol the table cannot price is not offered to the server.
        MDebug::LogWarning("territory: manor " + std::to_string(manorId) + " has no patrol cost for mode " +
                           std::to_string(modeIndex) + " and length " + std::to_string(lengthIndex));
        return false;
    }
    // Owning exactly the cost is enough: with a cost of 50, a stock of 50 passes and 49 shows the
    // tip.
    if (UI::GameResUtil::GetGameResCount(*cost, true) < cost->count) {
        ResSystemTips::ResSystemTips::ShowResTips(cost->eGameResType, cost->subId, Game::ResTipsType::Lack,
                                                  std::nullopt);
        return false;
    }
    P::CLIENT2LOBBY_PatrolPlayerTerritory_Req req;
    req.set_chapterid(static_cast<uint32_t>(manorId));
    req.set_heroid(heroId);
    // The message counts both choices from 1. Length index 2 with mode index 0 is sent as
    // time_type 3 and gains_type 1.
    req.set_time_type(static_cast<uint32_t>(lengthIndex) + 1);
    req.set_gains_type(static_cast<uint32_t>(modeIndex) + 1);
    Game::GameController::SendProtocol(req);
    return true;
}

// Chapter 0 is what TryReceiveAllPatrolRewards sends to ask for all manors. A negative manorId is
// raised to 0 too, so it turns into that same request.
void TerritoryController::TryReceivePatrolRewards(int32_t manorId) {
    P::CLIENT2LOBBY_GetPlayerTerritoryReward_Req req;
    req.set_chapterid(static_cast<uint32_t>(std::max(manorId, 0)));
    Game::GameController::SendProtocol(req);
}

void TerritoryController::TryReceiveAllPatrolRewards() {
    TryReceivePatrolRewards(0);
}

void TerritoryController::RetrieveFriendTerritoryStatList() {
    Game::GameController::SendProtocol(P::CLIENT2LOBBY_GetFriendTerritoryList_Req());
}

// The friend is remembered before the answer arrives because the reply handler takes only the
// manors and skills from the message. TrySuppress later sends this id, and a refused visit clears
// it again.
void TerritoryController::RetrieveFriendTerritoryInfo(uint64_t friendId, const std::string& friendName) {
    mCurrentVisitFriendId = friendId;
    mCurrentVisitFriendName = friendName;
    P::CLIENT2LOBBY_GetFriendTerritoryInfo_Req req;
    req.set_charid(friendId);
    Game::GameController::SendProtocol(req);
}

// manorId is a manor of the friend being visited. The count of remaining attempts is only read
// here; it changes when the reply delivers the new suppresstimes. A missing proxy is treated like
// having no attempts left.
bool TerritoryController::TrySuppress(int32_t manorId) {
    TerritoryProxy* proxy = Proxy();
    if (proxy && proxy->GetRemainSuppressTimes() > 0) {
        P::CLIENT2LOBBY_SuppressFriendTerritory_Req req;
        req.set_charid(mCurrentVisitFriendId);
        req.set_chapterid(static_cast<uint32_t>(std::max(manorId, 0)));
        Game::GameController::SendProtocol(req);
        return true;
    }
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // With VIP shown in the game, running out of attempts is presented as a lack of VIP level;
    // otherwise, or without a GameProxy, a plain text is shown.
    if (!game || !game->ShowVip())
        FlyWord(WordNoSuppressLeft);
    else
        ResSystemTips::ResSystemTips::ShowResTips(Game::EGameResType::RES,
                                                  static_cast<uint32_t>(Game::EBaseResType::VipLevel),
                                                  Game::ResTipsType::Lack, std::nullopt);
    return false;
}

// The argument is used as the skill's id, both for the lookup and in the request. If no skill or
// no next-level cost is found, the resource check is skipped and the request is still sent,
// leaving the answer to the server.
bool TerritoryController::TryPromoteSkill(int32_t manorId) {
    TerritoryProxy* proxy = Proxy();
    SkillPtr skill = proxy ? proxy->TryGetSkillInfo(manorId) : nullptr;
    const Game::GameResData* cost = skill ? skill->GetNextLevelCost() : nullptr;
    if (cost && !UI::GameUtil::BaseResIsEnough(static_cast<Game::EBaseResType>(cost->subId), cost->count)) {
        Lack(*cost);
        return false;
    }
    P::CLIENT2LOBBY_UpTerritorySkill_Req req;
    req.set_id(static_cast<uint32_t>(std::max(manorId, 0)));
    Game::GameController::SendProtocol(req);
    return true;
}

// --- other operations

void TerritoryController::TryOpenTerritory(int32_t position) {
    // position counts from 0 and refers to the friend's list during a visit, otherwise to the
    // player's own manors. info is shared, so the view is given the same object that later replies
    // may update.
    InfoPtr info;
    if (mFriendTerritories) {
        // The range test has to come first, as it guards the indexing in the same condition. A
        // visit to a friend with an empty list ends here for any position.
        if (position < 0 || static_cast<size_t>(position) >= mFriendTerritories->size() ||
            !(*mFriendTerritories)[static_cast<size_t>(position)]->isObtained) {
            FlyWord(WordFriendCannotEnter);
            return;
        }
        info = (*mFriendTerritories)[static_cast<size_t>(position)];
    } else {
        TerritoryProxy* proxy = Proxy();
        info = proxy ? proxy->TryGetTerritoryInfo(position) : nullptr;
        if (!info) {
            FlyWord(WordCannotEnter);
            return;
        }
    }
    // A hero whose patrol has ended does not count as on patrol. In the player's own territory
    // canEnter is enough, but a friend's manor opens only while a patrol is running there.
    const bool onPatrol = info->patrolingHeroId != 0 && !info->isPatrolEnd;
    if (info->canEnter && (IsInOwnTerritory() || onPatrol)) {
        if (UI::UIMgr* ui = Ui())
            if (auto* view = ui->Open<View::TerritoryInfoView>(View::TerritoryInfoView::PrefabPath))
                view->SetInfo(info);
        return;
    }
    FlyWord(IsInOwnTerritory() ? WordCannotEnter : WordFriendCannotEnter);
}

// manorId counts from 1, so manor 1 is looked up at position 0; an unknown manor is ignored
// without a message. The view opens without being told the manor.
void TerritoryController::TryOpenChoosePatrolHeroView(int32_t manorId) {
    TerritoryProxy* proxy = Proxy();
    InfoPtr info = proxy ? proxy->TryGetTerritoryInfo(manorId - 1) : nullptr;
    if (!info)
        return;
    if (!info->isObtained && !IsInOwnTerritory()) {
        FlyWord(WordNoFriends);
        return;
    }
    // Any assigned hero blocks the choice, even one whose patrol has ended, because isPatrolEnd is
    // not consulted here.
    if (info->patrolingHeroId != 0) {
        FlyWord(WordFriendCannotEnter);
        return;
    }
    if (UI::UIMgr* ui = Ui())
        ui->Open(View::ChoosePatrolHeroView::PrefabPath);
}

// All visit state is dropped before the event, so that a listener calling IsInOwnTerritory()
// already gets true and can go back to the player's own manors.
void TerritoryController::LeaveFriendTerritory() {
    mFriendTerritories.reset();
    mFriendSkills.reset();
    mCurrentVisitFriendId = 0;
    mCurrentVisitFriendName.clear();
    loadedTerritoryServerInfoHandler.Invoke();
}

// A plain relay, as is SwitchPatrolMode: the choice is not stored here, so a listener added
// afterwards does not learn of it.
void TerritoryController::TempraryChosenPatrolHero(uint32_t heroId) {
    tempChosenPatrolHeroHandler.Invoke(heroId);
}

void TerritoryController::SwitchPatrolMode(int32_t modeIndex) {
    switchedPatrolModeHandler.Invoke(modeIndex);
}

// Sets whenExitLoadHome on the opened view, which a normal opening through the function window
// leaves alone. Returns null if the view could not be opened.
View::TerritoryMainView* TerritoryController::OpenHomeUIViewsWhenLeavingTerritoryBattle() {
    UI::UIMgr* ui = Ui();
    View::TerritoryMainView* view =
        ui ? ui->Open<View::TerritoryMainView>(View::TerritoryMainView::PrefabPath) : nullptr;
    if (view)
        view->whenExitLoadHome = true;
    return view;
}

// Two friends with 2 riots each and 5 and 7 manors compare as 1, which puts the one with 7 first.
// Equal counts give 0, as a consistent ordering for the sort requires.
int TerritoryController::CustomSortByRiotingCount(const P::FriendTerritoryInfo& a,
                                                  const P::FriendTerritoryInfo& b) {
    if (a.territoryriotcount() != b.territoryriotcount())
        return a.territoryriotcount() > b.territoryriotcount() ? -1 : 1;
    if (a.territorycount() != b.territorycount())
        return a.territorycount() > b.territorycount() ? -1 : 1;
    return 0;
}

// --- handlers

bool TerritoryController::LOBBY2CLIENT_PlayerTerritoryRiotDone_Ntf_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_PlayerTerritoryRiotDone_Ntf>(n);
    if (!msg)
        return true;
    // The proxy is updated first, so whoever refreshes on the event below finds the suppression
    // already recorded.
    if (TerritoryProxy* proxy = Proxy())
        proxy->UpdatePatrolSurrectStat(msg->chapterid(), msg->event_index(), msg->name(),
                                       msg->suppress_words(), msg->suppress_time(),
                                       Converted(msg->sources()));
    refreshTerritoryStatusHandler.Invoke(msg->chapterid());
    return true;
}

bool TerritoryController::LOBBY2CLIENT_PlayerTerritoryNewEvent_Ntf_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_PlayerTerritoryNewEvent_Ntf>(n);
    if (!msg)
        return true;
    if (TerritoryProxy* proxy = Proxy())
        proxy->UpdatePatrolEvents(msg->chapterid(), msg->event(), msg->next_event_time());
    newTerritoryPatrolEventHandler.Invoke(static_cast<int32_t>(msg->chapterid()));
    return true;
}

// Replaces nothing directly here: the proxy takes over the whole info record, and the same event
// as for a friend's visit tells listeners to reread the manors.
bool TerritoryController::LOBBY2CLIENT_GetPlayerTerritoryInfo_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::AcceptedMessageOf<P::LOBBY2CLIENT_GetPlayerTerritoryInfo_Ret>(
        n, [&](auto ret) { FlyWord(ret); });
    if (!msg)
        return true;
    if (TerritoryProxy* proxy = Proxy())
        proxy->UpdateTerritoryInfos(msg->info());
    loadedTerritoryServerInfoHandler.Invoke();
    return true;
}

// Starts the battle in steps: the chapter gives a PatrolData row, the row gives a map, and the map
// with the opponent gives the start info handed to GameController. Each lookup can fail, and a
// failure is logged and ends the attempt without a battle.
bool TerritoryController::LOBBY2CLIENT_GetPlayerTerritoryBattlePlayer_Ret_Handler(
    Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GetPlayerTerritoryBattlePlayer_Ret>(n);
    if (!msg)
        return true;
    if (msg->ret() != 0) {
        FlyWord(msg->ret());
        return true;
    }
    auto row = Model::PatrolData::GetPatrolData(static_cast<int32_t>(msg->chapter_id()));
    if (!row) {
        MDebug::LogError("territory: battle of manor " + std::to_string(msg->chapter_id()) +
                         ", which has no row of config/patrol");
        return true;
    }
    // The opponent is optional in the message. The presence test passes null when none was sent,
    // instead of the default-valued message that the accessor would return.
    auto start = MapNew::MapNewUtil::InitBattleStartInfo(
        Game::EMapSubType::Territory, row->mapId, msg->has_battle_player() ? &msg->battle_player() : nullptr,
        nullptr);
    if (!start) {
        MDebug::LogError("territory: map " + std::to_string(row->mapId) + " cannot be fought");
        return true;
    }
    // Where map data exists, the enemy's strength is taken from the map's recommended value; this
    // must be set before the info is handed over.
    if (start->mapData)
        start->enemyFightingCapacity(start->mapData->recommendFightCapacity);
    if (Game::GameController* gc = Game::GameController::Instance())
        gc->BattleStartInfo(start);
    return true;
}

// Rewards go to the battle's proxy and progress goes to TerritoryProxy; either may be missing
// without stopping the other. This handler raises no territory event.
bool TerritoryController::LOBBY2CLIENT_AttackPlayerTerritoryResult_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::AcceptedMessageOf<P::LOBBY2CLIENT_AttackPlayerTerritoryResult_Ret>(
        n, [&](auto ret) { FlyWord(ret); });
    if (!msg)
        return true;
    if (Battle::Model::BattleProxy* battle = Battle::Model::BattleProxy::instance) {
        const std::vector<Game::GameResData> rewards = Converted(msg->sources());
        battle->SetRewardGameResDataList(&rewards);
    }
    if (TerritoryProxy* proxy = Proxy()) {
        // A passed chapter of 0 updates the progress but unlocks nothing, since 0 - 1 would give
        // -1. For chapter 3, UnlockTerritory receives 2.
        const uint32_t passed = msg->passed_chapterid();
        proxy->UpdateTerritoryProgress(passed);
        if (passed != 0)
            proxy->UnlockTerritory(static_cast<int32_t>(passed) - 1);
    }
    return true;
}

// The reply carries the manor's complete new record, so the patrol is taken from the server and
// not from what TryStartPatrol sent.
bool TerritoryController::LOBBY2CLIENT_PatrolPlayerTerritory_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::AcceptedMessageOf<P::LOBBY2CLIENT_PatrolPlayerTerritory_Ret>(
        n, [&](auto ret) { FlyWord(ret); });
    if (!msg)
        return true;
    if (TerritoryProxy* proxy = Proxy())
        proxy->UpdateTerritoryInfo(msg->item());
    refreshTerritoryStatusHandler.Invoke(msg->item().chapter_id());
    return true;
}

// Serves both the single and the collect-all request, as the reply lists the manors that were paid
// out.
bool TerritoryController::LOBBY2CLIENT_GetPlayerTerritoryReward_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::AcceptedMessageOf<P::LOBBY2CLIENT_GetPlayerTerritoryReward_Ret>(
        n, [&](auto ret) { FlyWord(ret); });
    if (!msg)
        return true;
    if (GetAward::Controller::GetAwardController* award =
            GetAward::Controller::GetAwardController::Instance())
        award->SetAwardList(Converted(msg->sources()));
    // Each manor is finished in the model before its own refresh event, so listeners never redraw
    // it from the old patrol.
    for (uint32_t id : msg->chapterid()) {
        if (TerritoryProxy* proxy = Proxy())
            proxy->FinishedPatrol(id);
        refreshTerritoryStatusHandler.Invoke(id);
    }
    // This fires once per accepted reply, after all the manors, even if a single one was
    // collected.
    receivedAllPatrolRewardsHandler.Invoke();
    return true;
}

bool TerritoryController::LOBBY2CLIENT_GetFriendTerritoryList_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::AcceptedMessageOf<P::LOBBY2CLIENT_GetFriendTerritoryList_Ret>(
        n, [&](auto ret) { FlyWord(ret); });
    if (!msg)
        return true;
    mFriendList.assign(msg->item().begin(), msg->item().end());
    // With no friends to list, the player gets a dialog that leads to the friend window, and the
    // list view is not opened.
    if (mFriendList.empty()) {
        UI::Alert::ConfirmWithClose(
            "", Language::GetLanguageById(WordNoFriends),
            [] {
                if (Game::GameProxy* game = Game::GameProxy::Instance())
                    game->OpenFunctionWindow(Game::FunctionType::Friend, 0);
            },
            nullptr);
        return true;
    }
    if (UI::UIMgr* ui = Ui())
        ui->Open(View::FriendTerritoryListView::PrefabPath);
    // The sort comes after the view is opened, so the event below is what announces the final
    // order. Being stable, it keeps the server's order among friends with equal counts.
    std::stable_sort(mFriendList.begin(), mFriendList.end(),
                     [](const auto& a, const auto& b) { return CustomSortByRiotingCount(a, b) < 0; });
    refreshFriendListHandler.Invoke();
    return true;
}

// Checks ret by hand because a refusal needs more than a message: the friend remembered by
// RetrieveFriendTerritoryInfo has to be forgotten too.
bool TerritoryController::LOBBY2CLIENT_GetFriendTerritoryInfo_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GetFriendTerritoryInfo_Ret>(n);
    if (!msg)
        return true;
    if (msg->ret() != 0) {
        FlyWord(msg->ret());
        mCurrentVisitFriendId = 0;
        mCurrentVisitFriendName.clear();
        return true;
    }
    // emplace discards the lists of an earlier visit, so going straight from one friend to another
    // does not mix their manors or skills. From here until LeaveFriendTerritory both optionals are
    // set.
    mFriendTerritories.emplace();
    mFriendSkills.emplace();
    const P::PlayerTerritoryInfo& record = msg->info();
    // The server's order becomes the position. The suppression handler finds a manor at id - 1, so
    // it relies on item k being chapter k + 1.
    for (int k = 0; k < record.item_size(); ++k) {
        const P::PlayerTerritoryChapter& c = record.item(k);
        auto info = std::make_shared<Model::TerritoryInfo>(k);
        // A manor counts as passed up to and including passed_chapterid: with 3, chapters 1 to 3
        // give true and chapter 4 gives false.
        info->UpdateTerritoryInfo(c, record.passed_chapterid() >= c.chapter_id());
        mFriendTerritories->push_back(std::move(info));
    }
    for (const P::TerritorySkill& s : record.skill()) {
        // Only the low byte of the level is kept, so levels up to 255 survive the cast unchanged
        // and 300 would become 44. A repeated id overwrites the earlier entry.
        const auto id = static_cast<int32_t>(s.id());
        (*mFriendSkills)[id] =
            std::make_shared<Model::TerritorySkillInfo>(id, static_cast<uint8_t>(s.level() & 0xFF));
    }
    // The friend list is closed only after a successful reply, so a refused visit leaves it open
    // for another choice.
    if (UI::UIMgr* ui = Ui())
        ui->Close(View::FriendTerritoryListView::PrefabPath);
    loadedTerritoryServerInfoHandler.Invoke();
    return true;
}

bool TerritoryController::LOBBY2CLIENT_SuppressFriendTerritory_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::AcceptedMessageOf<P::LOBBY2CLIENT_SuppressFriendTerritory_Ret>(
        n, [&](auto ret) { FlyWord(ret); });
    if (!msg)
        return true;
    const uint32_t id = msg->chapterid();
    // The visit may have ended before the reply came, and ids count from 1. With 5 manors, id 5
    // reaches index 4, while 0 and 6 go to the warning.
    if (mFriendTerritories && id != 0 && mFriendTerritories->size() >= id) {
        const InfoPtr& info = (*mFriendTerritories)[id - 1];
        info->isUnderSurrect = false;
        const Game::GameProxy* game = Game::GameProxy::Instance();
        const std::string me = game && game->playerInfo() ? game->playerInfo()->playerName : std::string();
        // friendsources goes into the friend's event record, while the player's own reward is in
        // sources and is shown below. Without player info the name is empty.
        info->AddSuppressEvent(me, msg->suppress_words(), msg->currtime(), Converted(msg->friendsources()));
    } else {
        MDebug::LogWarning("territory: suppression of manor " + std::to_string(id) +
                           ", which the visited friend does not have");
    }
    // The rest runs even if the manor was not found, because the attempt count and the reward
    // belong to the player and not to the visited list.
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->SetRefreshCount(Game::ERefershType::TerritorySurrectTimes, msg->suppresstimes());
    if (GetAward::Controller::GetAwardController* award =
            GetAward::Controller::GetAwardController::Instance())
        award->SetAwardList(Converted(msg->sources()));
    refreshSupressTimesHandler.Invoke();
    refreshTerritoryStatusHandler.Invoke(id);
    newTerritoryPatrolEventHandler.Invoke(static_cast<int32_t>(id));
    return true;
}

// The new level is taken from the reply. The same id then goes out on both the skill event and the
// manor status event, so listeners of either one are refreshed.
bool TerritoryController::LOBBY2CLIENT_UpTerritorySkill_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::AcceptedMessageOf<P::LOBBY2CLIENT_UpTerritorySkill_Ret>(
        n, [&](auto ret) { FlyWord(ret); });
    if (!msg)
        return true;
    const auto id = static_cast<int32_t>(msg->id());
    if (TerritoryProxy* proxy = Proxy())
        proxy->UpdateTerritorySkillLevel(id, static_cast<uint8_t>(msg->level() & 0xFF));
    refreshSkillLevelHandler.Invoke(id);
    refreshTerritoryStatusHandler.Invoke(msg->id());
    return true;
}

}  // namespace Zel::Territory::Controller
