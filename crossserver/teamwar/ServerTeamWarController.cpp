/*
 * Turns the player's team actions into lobby requests, and the lobby's replies and notices into
 * state and delegate calls. Start registers the message routes and the hooks other views use;
 * after that most team actions test the daily window, send a request and leave the change of state
 * to the handler that gets the answer. Members, ready marks and ranking are kept in
 * ServerTeamWarProxy, while the team id and the last fight result are held here. A fight result
 * can open the battle view, the replay is read round by round from the stored result, and
 * DoEndBattleProc closes it and shows the outcome.
 */
#include "crossserver/teamwar/ServerTeamWarController.h"

#include <cstdio>

#include "battle/BattleProxy.h"
#include "battle/BattleResultView.h"
#include "battle/BattleStartInfo.h"
#include "battle/EBattleEndType.h"
#include "crossserver/teamwar/ServerTeamMatchingView.h"
#include "crossserver/teamwar/ServerTeamWarProxy.h"
#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "game/EBaseResType.h"
#include "game/ERefershType.h"
#include "game/FunctionData.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "game/RefreshData.h"
#include "game/VipData.h"
#include "hero/model/HeroData.h"
#include "items/tips/ResSystemTips.h"
#include "modes/teamraid/TeamBattleFriendHelpView.h"
#include "protocol/proto/packet_def.pb.h"
#include "social/friend/FriendInfoView.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"
#include "ui/widgets/RechargeTipsView.h"

namespace Zel::ServerTeamWar::Controller {

using GameBase::MDebug;
using GameBase::Language::Language;
using Model::ServerTeamWarProxy;
namespace P = Zel::Protocol;
namespace R = UI::Reminder::ServerTeamWarController;

// There is one pointer per thread, so Instance() gives null on a thread where no controller has
// claimed it.
thread_local ServerTeamWarController* ServerTeamWarController::instance = nullptr;

namespace {
ServerTeamWarProxy* Proxy() {
    return ServerTeamWarProxy::Instance();
}
UI::UIMgr* Ui() {
    return UI::UIMgr::Instance();
}
// Takes a language id. The reply handlers also pass non-zero return codes straight in, so those
// codes serve as text ids.
void FlyWord(uint32_t word) {
    UI::Alert::FlyWordErr(Language::GetLanguageById(word));
}
// Gives 0 while there is no player info. The quit handler compares the result with quitid to tell
// the player's own departure from a teammate's.
uint64_t MyCharId() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const Game::PlayerInfo* me = game ? game->playerInfo() : nullptr;
    return me ? me->charId : 0;
}
}  // namespace

const std::vector<ServerTeamWarController::Route>& ServerTeamWarController::Routes() {
    using C = ServerTeamWarController;
    // Built on the first call and reused afterwards. A message reaches its handler only through a
    // row here, so a new handler needs a row as well as a declaration.
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_SERVERTEAMOP_RET), &C::LOBBY2CLIENT_ServerTeamOp_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_SERVERTEAMINVITEFRIEND_RET),
         &C::LOBBY2CLIENT_ServerTeamInviteFriend_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_SERVERTEAMGETHONORRANK_RET),
         &C::LOBBY2CLIENT_ServerTeamGetHonorRank_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_SERVERTEAMPLAYERS_NTF),
         &C::LOBBY2CLIENT_ServerTeamPlayers_Ntf_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_SERVERTEAMCLOSE_NTF), &C::LOBBY2CLIENT_ServerTeamClose_Ntf_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_SERVERTEAMINVITED_NTF),
         &C::LOBBY2CLIENT_ServerTeamInvited_Ntf_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_SERVERTEAMCHANGEPOS_NTF),
         &C::LOBBY2CLIENT_ServerTeamChangePos_Ntf_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_SERVERTEAMDOREADY_NTF),
         &C::LOBBY2CLIENT_ServerTeamDoReady_Ntf_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_SERVERTEAMWAITFIGHT_NTF),
         &C::LOBBY2CLIENT_ServerTeamWaitFight_Ntf_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_SERVERTEAMFIGHTRESULT_NTF),
         &C::LOBBY2CLIENT_ServerTeamFightReuslt_Ntf_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_SERVERTEAMQUIT_NTF), &C::LOBBY2CLIENT_ServerTeamQuit_Ntf_Handler},
    };
    return routes;
}

void ServerTeamWarController::Awake() {
    Engine::ClaimSingleton(instance, this, "ServerTeamWarController must be singleton");
}

void ServerTeamWarController::Start() {
    m_routes.Register(this, Routes(), "ServerTeamWarController");
    // The callbacks below capture nothing and look up the controller or proxy each time they run.
    // A call made while neither exists therefore does nothing or reports false, instead of
    // reaching a destroyed object.
    UI::ReminderFeed::Get().Provide(R::ShowReminder, [] {
        const ServerTeamWarController* c = Instance();
        return int64_t{c && c->ShowReminder()};
    });
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->RegisterFunctionWindow(Game::FunctionType::ServerTeamWar, [](uint64_t) {
            if (UI::UIMgr* ui = Ui())
                ui->Open(MainViewPath);
        });
    // These static hooks let the friend views invite, kick and ask about leadership without
    // depending on this controller. OnDestroy must clear each hook that is set here.
    TeamBattle::View::TeamBattleFriendHelpView::teamWarInvite = [](uint64_t friendId) {
        if (ServerTeamWarController* c = Instance())
            c->SendInviteFriendRequest(friendId);
    };
    Friend::View::FriendInfoView::serverTeamLeader = [] {
        const ServerTeamWarProxy* proxy = Proxy();
        return proxy && proxy->IsLeader();
    };
    Friend::View::FriendInfoView::kickFromServerTeam = [](uint64_t charId) {
        if (ServerTeamWarController* c = Instance())
            c->TryKickMember(charId);
    };
}

void ServerTeamWarController::OnDestroy() {
    m_routes.Remove();
    // Only the controller that holds the claim withdraws the shared hooks; otherwise a destroyed
    // duplicate would remove those of the live one. The test has to come before ReleaseSingleton,
    // which gives the claim up.
    if (instance == this) {
        UI::ReminderFeed::Get().Withdraw(R::ShowReminder);
        TeamBattle::View::TeamBattleFriendHelpView::teamWarInvite = nullptr;
        Friend::View::FriendInfoView::serverTeamLeader = nullptr;
        Friend::View::FriendInfoView::kickFromServerTeam = nullptr;
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            game->RemoveFunctionWindow(Game::FunctionType::ServerTeamWar);
    }
    Engine::ReleaseSingleton(instance, this);
}

// --- requests

void ServerTeamWarController::SendTeamOperationRequest(OpType type, uint32_t teamId, uint64_t memberId) {
    P::CLIENT2LOBBY_ServerTeamOp_Req req;
    req.set_type(type);
    // A team id of 0 stands for the player's current team. With _currentTeamId at 7, a quit passes
    // 0 and sends 7, while joining team 12 sends 12.
    req.set_teamid(teamId != 0 ? teamId : _currentTeamId);
    req.set_memberid(memberId);
    Game::GameController::SendProtocol(req);
}

// Tests the window on the client before a request goes out and tells the player the opening hours
// on refusal. It also refuses when there is no game proxy, because CanOpenServerTeamWar is then
// false.
bool ServerTeamWarController::Gate() const {
    if (CanOpenServerTeamWar())
        return true;
    const Game::GameData& gd = Game::GameData::GetGameData();
    UI::Alert::FlyWordErr(Language::GetLanguageById(WordOutsideWindow, WindowText(gd.ServerTeamWarOpenTime),
                                                    WindowText(gd.ServerTeamWarCloseTime)));
    return false;
}

bool ServerTeamWarController::TryCreateTeam() {
    if (!Gate())
        return false;
    SendTeamOperationRequest(P::EServerTeamOpType_Create, 0, 0);
    return true;
}

bool ServerTeamWarController::TryJoinTeam(uint32_t teamId) {
    if (!Gate())
        return false;
    SendTeamOperationRequest(P::EServerTeamOpType_Join, teamId, 0);
    return true;
}

// Leaving is not tied to the daily window, so a player can still get out of a team after closing
// time. _currentTeamId stays set until the server's answer arrives.
void ServerTeamWarController::TryQuitTeam() {
    SendTeamOperationRequest(P::EServerTeamOpType_Quit, 0, 0);
}

bool ServerTeamWarController::TryInviteAll() {
    if (!Gate())
        return false;
    SendTeamOperationRequest(P::EServerTeamOpType_InviteAll, 0, 0);
    return true;
}

// True means that the window test passed, not that a request was sent: the player may still be
// looking at the question below and may close it without sending anything.
bool ServerTeamWarController::TryReady() {
    if (!Gate())
        return false;
    ServerTeamWarProxy* proxy = Proxy();
    // A player who is already ready is not asked, whatever the number of rewarded fights left.
    // Without a proxy the count is unknown, so the question is shown.
    if (proxy && (proxy->ImReady() || proxy->GetRemainRewardTimes() > 0)) {
        SendTeamOperationRequest(P::EServerTeamOpType_DoReady, 0, 0);
        return true;
    }
    UI::Alert::ConfirmWithClose("", Language::GetLanguageById(WordNoRewardTimesLeft),
                                [] {
                                    // The controller is looked up when the player confirms, since
                                    // it may have been destroyed while the dialog was open.
                                    if (ServerTeamWarController* c = Instance())
                                        c->SendTeamOperationRequest(P::EServerTeamOpType_DoReady, 0, 0);
                                },
                                {});
    return true;
}

bool ServerTeamWarController::TryBeginFight() {
    if (!Gate())
        return false;
    ServerTeamWarProxy* proxy = Proxy();
    // Only the remaining reward count matters here; unlike in TryReady, being ready does not skip
    // the question.
    if (proxy && proxy->GetRemainRewardTimes() > 0) {
        SendTeamOperationRequest(P::EServerTeamOpType_BeginFight, 0, 0);
        return true;
    }
    UI::Alert::ConfirmWithClose("", Language::GetLanguageById(WordNoRewardTimesLeft),
                                [] {
                                    if (ServerTeamWarController* c = Instance())
                                        c->SendTeamOperationRequest(P::EServerTeamOpType_BeginFight, 0, 0);
                                },
                                {});
    return true;
}

// Sends the request and changes nothing locally. The kick reply closes the friend info view, and
// the member list follows from the notices.
bool ServerTeamWarController::TryKickMember(uint64_t memberId) {
    if (!Gate())
        return false;
    SendTeamOperationRequest(P::EServerTeamOpType_Kick, 0, memberId);
    return true;
}

void ServerTeamWarController::SendTeamCloseRequest(bool close) {
    P::CLIENT2LOBBY_ServerTeamClose_Req req;
    req.set_isclose(close);
    Game::GameController::SendProtocol(req);
}

void ServerTeamWarController::SendChangePosRequest(uint32_t posFrom, uint64_t charIdFrom, uint32_t posTo,
                                                   uint64_t charIdTo) {
    // Both seats must be below SeatCount and a real player must be moving; anything else is logged
    // and dropped. The seats are unsigned, so a -1 from a caller arrives as a huge number and is
    // refused as well.
    if (posFrom >= ServerTeamWarProxy::SeatCount || posTo >= ServerTeamWarProxy::SeatCount ||
        charIdFrom == 0) {
        MDebug::LogWarning("team war: seat move " + std::to_string(posFrom) + " -> " + std::to_string(posTo) +
                           " refused");
        return;
    }
    P::CLIENT2LOBBY_ServerTeamChangePos_Req req;
    auto* first = req.add_item();
    first->set_charid(charIdFrom);
    // Each entry names a player and the seat to take, counted from 1 in the message. Moving from
    // seat 0 to seat 2 sends pos 3 for the mover and, if someone sits there, pos 1 for the
    // occupant.
    first->set_pos(posTo + 1);
    if (charIdTo != 0) {
        auto* second = req.add_item();
        second->set_charid(charIdTo);
        second->set_pos(posFrom + 1);
    }
    Game::GameController::SendProtocol(req);
}

bool ServerTeamWarController::SendInviteFriendRequest(uint64_t charId) {
    if (!Gate())
        return false;
    P::CLIENT2LOBBY_ServerTeamInviteFriend_Req req;
    req.set_teamid(_currentTeamId);
    req.set_charid(charId);
    Game::GameController::SendProtocol(req);
    return true;
}

void ServerTeamWarController::SendRetrieveHonorRankRequest(bool fullList) {
    P::CLIENT2LOBBY_ServerTeamGetHonorRank_Req req;
    // The flag is inverted on the way out. The handler goes by the reply's own onlymine to decide
    // whether the ranking view opens, so false here refreshes the player's rank without opening a
    // window.
    req.set_onlymine(!fullList);
    Game::GameController::SendProtocol(req);
}

// --- other operations

bool ServerTeamWarController::CanOpenServerTeamWar() const {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game)
        return false;
    const std::tm now = game->ServerTime();
    const Game::GameData& gd = Game::GameData::GetGameData();
    // The server's time is packed into the same form as the limits: 9:05 becomes 9 * 100 + 5 =
    // 905. Such numbers compare correctly, but their difference is not a count of minutes.
    return InWindow(static_cast<uint32_t>(now.tm_hour * 100 + now.tm_min), gd.ServerTeamWarOpenTime,
                    gd.ServerTeamWarCloseTime);
}

std::string ServerTeamWarController::WindowText(uint32_t hhmm) {
    // Written as hours and minutes whatever the digits: 900 reads 09:00, not 90:0.
    char text[16];
    // 2130 splits into 21 and 30. Even the largest uint32_t fits the buffer: eight digits, a
    // colon, two digits and the terminator take 12 of the 16 bytes.
    std::snprintf(text, sizeof text, "%02u:%02u", hhmm / 100, hhmm % 100);
    return text;
}

void ServerTeamWarController::TryBuyTimes() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game)
        return;
    const uint32_t bought = game->GetBuyTimes(Game::ERefershType::ServerTeamWarCanGetRewardTimes);
    auto vip = Game::VipData::GetVipData(game->GetBaseRes(Game::EBaseResType::VipLevel));
    // A VIP level without a row gives a limit of 0, so even the first purchase is refused below.
    const uint32_t limit = vip ? vip->serverTeamWarCanBuyTimes : 0;
    if (bought >= limit) {
        // Where VIP may be shown, the recharge prompt is tried first and the plain message appears
        // only if the prompt does not open. Where it is hidden, the message alone is used, so VIP
        // is not mentioned.
        if (game->ShowVip()) {
            if (!Tips::View::RechargeTipsView::Open(Language::GetLanguageById(WordVipRecharge)))
                FlyWord(WordCannotBuyMore);
        } else {
            FlyWord(WordCannotBuyMore);
        }
        return;
    }
    // The number already bought is the index of the next price, so the price can change with each
    // purchase: the first looks up index 0, the third index 2.
    const uint32_t price = Game::RefreshData::GetrefreshValueArrByIndex(
        Game::ERefershType::ServerTeamWarCanGetRewardTimes, bought);
    const Game::GameResData cost(Game::EGameResType::ITEM, BuyItem, price);
    UI::Alert::Confirm(
        Language::GetLanguageById(13360041), Language::GetLanguageById(14409913), cost, [cost] {
            // The balance is read when the player confirms, because it may have changed since the
            // dialog opened. The cost is captured by value, as the local variable is gone by then.
            if (UI::GameResUtil::GetGameResCount(cost, true) >= cost.count) {
                if (Game::GameController* gc = Game::GameController::Instance())
                    gc->SendBuyStageTimesRequest(Game::EMapSubType::ServerTeamWar);
            } else {
                ResSystemTips::ResSystemTips::ShowResTips(cost, Game::ResTipsType::Lack, std::nullopt);
            }
        });
}

// Needs a visible function row, a high enough player level and at least one rewarded fight left.
// The daily window is not part of the test, so the reminder can show outside it.
bool ServerTeamWarController::ShowReminder() const {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    auto row = Game::FunctionData::GetFunctionData(Game::FunctionType::ServerTeamWar);
    const ServerTeamWarProxy* proxy = ServerTeamWarProxy::Instance();
    return game && row && row->isShow && game->GetBaseRes(Game::EBaseResType::Level) >= row->playerLevel &&
           proxy && proxy->GetRemainRewardTimes() > 0;
}

// --- replay support

const Model::ServerTeamTurnInfo* ServerTeamWarController::PrevTurnInfo(int round) const {
    // The first round has no predecessor, so round 0 gives null, while round 2 gives the entry of
    // round 1.
    return round <= 0 || !_battleInfo ? nullptr : _battleInfo->GetRound(round - 1);
}

Model::ServerTeamMemberBattleInfo* ServerTeamWarController::GetTeamMemberAtPos(bool isMyTeam, int i) {
    if (!_battleInfo)
        return nullptr;
    return isMyTeam ? _battleInfo->GetMyTeamMemberAtPos(i) : _battleInfo->GetOppTeamMemberAtPos(i);
}

void ServerTeamWarController::SetTurnDetailByRound(int round) {
    // Selects the round that CurrentTurnInfo, GetMemberBodyByRound and IsAutoLeft work from, so
    // call it before them. Without a stored result the selection becomes null.
    _currentTurnInfo = _battleInfo ? _battleInfo->GetRound(round) : nullptr;
}

// The hero is taken from the turn last chosen with SetTurnDetailByRound, and the result is null if
// none is chosen.
std::shared_ptr<const Hero::Model::HeroData> ServerTeamWarController::GetMemberBodyByRound(bool myTeam,
                                                                                           int) const {
    if (!_currentTurnInfo)
        return nullptr;
    return Hero::Model::HeroData::GetHeroData(myTeam ? _currentTurnInfo->myTeamFighterHeroId
                                                     : _currentTurnInfo->oppTeamFighterHeroId);
}

// Tells whether a side changed its fighter although the previous one was still alive. If seat 1
// fought round 2 and survived and seat 2 fights round 3, the answer for round 3 is true; had seat
// 1 died, it would be false. The given round must be the one selected with SetTurnDetailByRound,
// since the current side of the comparison comes from there.
bool ServerTeamWarController::IsAutoLeft(bool isMyTeam, int round) const {
    if (round == 0 || !_currentTurnInfo)
        return false;
    const Model::ServerTeamTurnInfo* prev = PrevTurnInfo(round);
    if (!prev)
        return false;
    if (isMyTeam)
        return _currentTurnInfo->myTeamFighterPos != prev->myTeamFighterPos && !prev->myTeamFighterDead;
    return _currentTurnInfo->oppTeamFighterPos != prev->oppTeamFighterPos && !prev->oppTeamFighterDead;
}

void ServerTeamWarController::DoEndBattleProc() {
    // The proxy is reset before the delegates at the end fire, so listeners that read it see the
    // state after the battle.
    if (ServerTeamWarProxy* proxy = Proxy())
        proxy->ResetTeamStatAfterBattle();
    if (!_bInfo) {
        // A replay opened without the room still gives the result screen its kind of battle.
        _bInfo = std::make_shared<Battle::Model::BattleStartInfo>();
        _bInfo->eMapSubType = Game::EMapSubType::ServerTeamWar;
    }
    if (UI::UIMgr* ui = Ui()) {
        ui->Close(BattleViewPath);
        if (auto* result =
                ui->Open<Battle::View::BattleResultView>(Battle::View::BattleResultView::PrefabPath)) {
            // Without a stored result the names are empty, and IsWin() then reports a loss.
            result->mvpNames = _battleInfo ? _battleInfo->MvpNames() : std::vector<std::string>();
            result->SetBattleResult(Battle::Model::EBattleEndType::Normal, IsWin() ? 3 : 0, 0, _bInfo);
        }
    }
    refreshMembersDelegate.Invoke();
    refreshMyReadyStatDelegate.Invoke();
    refreshMyRankingDelegate.Invoke();
}

// --- handlers

bool ServerTeamWarController::LOBBY2CLIENT_ServerTeamOp_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_ServerTeamOp_Ret>(n);
    if (!msg)
        return true;
    // Already being in a team counts as having entered one: the views are told so and no error
    // text appears.
    if (msg->ret() == RetAlreadyInTeam) {
        enterTeamDelegate.Invoke();
        return true;
    }
    if (msg->ret() != 0) {
        FlyWord(msg->ret());
        return true;
    }
    // In the cases below state is written before the delegates fire, so a listener that asks
    // IsInTeam() or CurrentTeamId() gets the new answer.
    switch (msg->type()) {
        case P::EServerTeamOpType_Create:
            _currentTeamId = msg->teamid();
            enterTeamDelegate.Invoke();
            break;
        case P::EServerTeamOpType_Join:
            _currentTeamId = msg->teamid();
            // A join can come from an invitation accepted outside the team war, so the main view
            // is opened unless it is already open.
            if (UI::UIMgr* ui = Ui(); ui && !ui->IsOpening(MainViewPath))
                ui->Open(MainViewPath);
            enterTeamDelegate.Invoke();
            refreshMembersDelegate.Invoke();
            break;
        case P::EServerTeamOpType_Quit:
            // Clearing the id makes IsInTeam() false, which lets new invitations through again.
            // The members go too, so the old team is not left in the proxy.
            _currentTeamId = 0;
            if (ServerTeamWarProxy* proxy = Proxy())
                proxy->ClearMembers();
            leaveTeamDelegate.Invoke();
            break;
        case P::EServerTeamOpType_InviteAll:
            // Kept as well as announced, so a view opened later can still read it through
            // NextInviteAllCD().
            mNextInviteAllCD = msg->next_invite_time();
            refreshNextInviteAllCdDelegate.Invoke(mNextInviteAllCD);
            break;
        case P::EServerTeamOpType_Kick:
            if (UI::UIMgr* ui = Ui())
                ui->Close(Friend::View::FriendInfoView::m_strPrefabPath);
            break;
        default:
            break;
    }
    return true;
}

bool ServerTeamWarController::LOBBY2CLIENT_ServerTeamInviteFriend_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_ServerTeamInviteFriend_Ret>(n);
    // A non-zero code is shown as its own text; 0 is the success case and gets the confirmation
    // word.
    if (msg)
        FlyWord(msg->ret() != 0 ? msg->ret() : WordInviteSent);
    return true;
}

bool ServerTeamWarController::LOBBY2CLIENT_ServerTeamGetHonorRank_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_ServerTeamGetHonorRank_Ret>(n);
    if (!msg)
        return true;
    // A refused leaderboard keeps the honour and places shown.
    if (msg->ret() != 0) {
        FlyWord(msg->ret());
        return true;
    }
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->SetBaseRes(Game::EBaseResType::ServerTeamHonor, msg->myhonor());
    ServerTeamWarProxy* proxy = Proxy();
    if (proxy)
        proxy->UpdateMyRanking(msg->myrank());
    // An answer about the player alone ends here with a refresh. A full one goes on to store the
    // list first and then open the ranking view, so the list is in place when the view appears.
    if (msg->onlymine()) {
        refreshMyRankingDelegate.Invoke();
        return true;
    }
    if (proxy)
        proxy->SetRankingList({msg->item().begin(), msg->item().end()});
    if (UI::UIMgr* ui = Ui())
        ui->Open(RankingViewPath);
    return true;
}

bool ServerTeamWarController::LOBBY2CLIENT_ServerTeamPlayers_Ntf_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_ServerTeamPlayers_Ntf>(n);
    if (!msg)
        return true;
    if (ServerTeamWarProxy* proxy = Proxy())
        proxy->AddMembers(msg->item());
    // The delegate carries no data, so the proxy has to be updated before it fires.
    refreshMembersDelegate.Invoke();
    return true;
}

bool ServerTeamWarController::LOBBY2CLIENT_ServerTeamClose_Ntf_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_ServerTeamClose_Ntf>(n);
    // The open or closed state is only passed on and not stored, so a listener that subscribes
    // later does not learn of it from here.
    if (msg)
        refreshTeamOpenStatDelegate.Invoke(msg->isclose());
    return true;
}

bool ServerTeamWarController::LOBBY2CLIENT_ServerTeamInvited_Ntf_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_ServerTeamInvited_Ntf>(n);
    // Invitations are dropped silently during a battle or while the player is in a team, so no
    // dialog interrupts either.
    if (!msg || Battle::Model::BattleProxy::instance || IsInTeam())
        return true;
    // The id is copied out for the callback, which runs after this handler has returned.
    // TryJoinTeam then tests the window again, as it may have closed before the player answered.
    const uint32_t teamId = msg->teamid();
    UI::Alert::ConfirmWithClose("", Language::GetLanguageById(WordInvited, msg->name()),
                                [teamId] {
                                    if (ServerTeamWarController* c = Instance())
                                        c->TryJoinTeam(teamId);
                                },
                                {});
    return true;
}

bool ServerTeamWarController::LOBBY2CLIENT_ServerTeamChangePos_Ntf_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_ServerTeamChangePos_Ntf>(n);
    if (!msg)
        return true;
    // A refused move leaves the seats as the server last named them: the view goes back to them.
    if (msg->ret() != 0)
        FlyWord(msg->ret());
    else if (ServerTeamWarProxy* proxy = Proxy())
        proxy->UpdatePos(msg->item());
    refreshMembersDelegate.Invoke();
    return true;
}

bool ServerTeamWarController::LOBBY2CLIENT_ServerTeamDoReady_Ntf_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_ServerTeamDoReady_Ntf>(n);
    if (!msg)
        return true;
    if (ServerTeamWarProxy* proxy = Proxy())
        proxy->UpdateReadyStatByMemberId(msg->memberid(), msg->isready());
    refreshMembersDelegate.Invoke();
    // Fired whoever the member is, so listeners to the player's own ready state must also expect
    // calls about teammates.
    refreshMyReadyStatDelegate.Invoke();
    return true;
}

bool ServerTeamWarController::LOBBY2CLIENT_ServerTeamWaitFight_Ntf_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_ServerTeamWaitFight_Ntf>(n);
    UI::UIMgr* ui = Ui();
    if (!msg || !ui)
        return true;
    // One message type both starts and ends the wait: the cancel flag closes the countdown,
    // otherwise the view opens with the number of seconds sent.
    if (msg->iscancle()) {
        ui->Close(MatchingViewPath);
        FlyWord(WordMatchCancelled);
        return true;
    }
    if (auto* view = ui->Open<View::ServerTeamMatchingView>(MatchingViewPath))
        view->SetCD(msg->seconds());
    return true;
}

bool ServerTeamWarController::LOBBY2CLIENT_ServerTeamFightReuslt_Ntf_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_ServerTeamFightReuslt_Ntf>(n);
    if (!msg)
        return true;
    // The new result replaces the old one, and the selected turn is cleared with it because that
    // raw pointer came from the old result. _bInfo is cleared too, so rewards of an earlier fight
    // cannot reach the next result screen.
    _battleInfo = std::make_shared<Model::ServerTeamWarInfo>(msg->res());
    _currentTurnInfo = nullptr;
    _bInfo = nullptr;
    UI::UIMgr* ui = Ui();
    if (ui)
        ui->Close(MatchingViewPath);
    // The replay starts only for a player who has the main view open. Otherwise the result is just
    // stored and _bInfo stays null, the case DoEndBattleProc fills in.
    if (ui && ui->IsOpening(MainViewPath)) {
        _bInfo = std::make_shared<Battle::Model::BattleStartInfo>();
        _bInfo->eMapSubType = Game::EMapSubType::ServerTeamWar;
        for (const P::ClientSource& s : msg->sources())
            _bInfo->rewardGameResDataList.push_back(UI::GameResUtil::ConvertGameResDataFromClientSource(s));
        ui->Open(BattleViewPath);
        ui->Close("ui/help_view");
        battleStartDelegate.Invoke();
    }
    // Asks for the player's own honour and rank alone, whether or not the replay was shown; the
    // full list would open the ranking view over it.
    SendRetrieveHonorRankRequest(false);
    return true;
}

bool ServerTeamWarController::LOBBY2CLIENT_ServerTeamQuit_Ntf_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_ServerTeamQuit_Ntf>(n);
    if (!msg)
        return true;
    ServerTeamWarProxy* proxy = Proxy();
    // Done for every departure, with the new leader's seat passed along, before any delegate
    // fires.
    if (proxy)
        proxy->RemoveMemberById(msg->quitid(), msg->newleaderpos());
    // When a teammate leaves, the player's own team id and views stay, and only the member list is
    // redrawn.
    if (msg->quitid() != MyCharId()) {
        refreshMembersDelegate.Invoke();
        return true;
    }
    // A kick has no reply to a request of the player's own, so the id and members are cleared
    // here. After a voluntary quit the Quit case of the operation reply does that.
    if (msg->iskick()) {
        _currentTeamId = 0;
        UI::Alert::ConfirmWithClose("", Language::GetLanguageById(WordKicked), {}, {});
        if (proxy)
            proxy->ClearMembers();
    }
    leaveTeamDelegate.Invoke();
    return true;
}

}  // namespace Zel::ServerTeamWar::Controller
