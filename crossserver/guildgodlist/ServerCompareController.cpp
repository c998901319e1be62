/*
 * Sends the guild god lists' requests and routes the replies into ServerCompareProxy and the
 * screens. Opening the main screen can take two round trips: the state reply fills the proxy, then
 * asks for the previous competition's ranking if there is one, and that second reply opens the
 * screen. The ranking reply is shared with the guild auction and with a reminder check, so flags
 * on the two proxies decide where it goes. Handlers return false for a message they can't use or a
 * refusal, and true once it is handled.
 */
#include "crossserver/guildgodlist/ServerCompareController.h"

#include "crossserver/auction/ServerGuildAuctionProxy.h"
#include "crossserver/guildgodlist/ServerCompareProxy.h"
#include "crossserver/guildgodlist/ServerGuildGodsListRankView.h"
#include "crossserver/guildgodlist/ServerGuildGodsListRewardView.h"
#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/net/CommandName.h"
#include "game/GameController.h"
#include "protocol/proto/cross_guild.pb.h"
#include "protocol/proto/enums.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"

namespace Zel::ServerGuildGodList::Controller {

using Model::ServerCompareProxy;
using ServerGuildAuction::Model::ServerGuildAuctionProxy;
namespace P = Zel::Protocol;

// Each thread has its own pointer, so Instance() finds the controller only on the thread whose
// Awake claimed it.
thread_local ServerCompareController* ServerCompareController::instance = nullptr;

const std::vector<ServerCompareController::Route>& ServerCompareController::Routes() {
    using C = ServerCompareController;
    // Built on the first call and kept for the life of the program. A reply without an entry here
    // does not reach this class through m_routes.
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_GET_LAST_CG_GOD_RANK_RET),
         &C::LOBBY2CLIENT_GET_LAST_CG_GOD_RANK_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_GET_CG_GOD_RANK_REWARD_RET),
         &C::LOBBY2CLIENT_GET_CG_GOD_RANK_REWARD_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_CG_GOD_RANK_INFO_RET),
         &C::LOBBY2CLIENT_CG_GOD_RANK_INFO_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_GET_CG_GOD_RANK_TASK_REWARD_RET),
         &C::LOBBY2CLIENT_GET_CG_GOD_RANK_TASK_REWARD_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_GET_CENTER_RANK_RET), &C::LOBBY2CLIENT_GET_CENTER_RANK_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_GET_CG_GODRANK_RET), &C::LOBBY2CLIENT_GET_CG_GODRANK_RET_Handler},
    };
    return routes;
}

void ServerCompareController::Awake() {
    Engine::ClaimSingleton(instance, this, "ServerCompareController must be singleton");
}

void ServerCompareController::Start() {
    m_routes.Register(this, Routes(), "ServerCompareController");
}

void ServerCompareController::OnDestroy() {
    // The routes go before the singleton is released, so no reply is routed to a controller that
    // is being torn down.
    m_routes.Remove();
    Engine::ReleaseSingleton(instance, this);
}

// --- requests

void ServerCompareController::SendMsg_CGGodRank_Req() {
    Game::GameController::SendProtocol(P::Client2Lobby_CGGodRankInfo_Req());
}

// The reply carries no purpose of its own. Whoever wants it for the auction or only for the
// reminder has to have the matching flag set by the time it arrives.
void ServerCompareController::SendMsg_GetLastCGGodRank_Req(uint32_t compareId) {
    P::Client2Lobby_GetLastCGGodRank_Req req;
    req.set_compare_id(compareId);
    Game::GameController::SendProtocol(req);
}

void ServerCompareController::SendMsg_GetGodRankTaskReward_Req(uint32_t taskId) {
    P::Client2Lobby_GetCGGodRankTaskReward_Req req;
    req.set_task_id(taskId);
    Game::GameController::SendProtocol(req);
}

void ServerCompareController::SendMsg_GetGodRankReward_Req(uint32_t compareId) {
    P::Client2Lobby_GetCGGodRankReward_Req req;
    req.set_compare_id(compareId);
    Game::GameController::SendProtocol(req);
}

void ServerCompareController::SendMsg_GetGetCenterRank_Req(int32_t type) {
    // The number is checked before the cast. For an unknown kind nothing is sent, so no reply
    // comes and the ranking screen does not open.
    if (!P::ECenterRankType_IsValid(type)) {
        GameBase::MDebug::LogWarning("server compare: no center ranking kind " + std::to_string(type));
        return;
    }
    P::Client2Lobby_GetCenterRank_Req req;
    req.set_type(static_cast<P::ECenterRankType>(type));
    Game::GameController::SendProtocol(req);
}

void ServerCompareController::SendMsg_GetCGGodRank_Req() {
    Game::GameController::SendProtocol(P::Client2Lobby_GetCGGodRank_Req());
}

// --- replies

bool ServerCompareController::LOBBY2CLIENT_GET_LAST_CG_GOD_RANK_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::Lobby2Client_GetLastCGGodRank_Ret>(n);
    if (!msg)
        return false;
    // Fetched before the error check because a refusal and a success both have to deal with the
    // auction's flag. It may be null, which counts as no auction waiting.
    ServerGuildAuctionProxy* auction = ServerGuildAuctionProxy::Instance();
    if (UI::Alert::FlyRetErr(msg->ret())) {
        // A refusal ends the auction's wait too, so the next ranking is not taken for it.
        if (auction)
            auction->isForAuction = false;
        return false;
    }
    // The auction needs only my_rank; the god-list proxy is left untouched and no screen opens.
    if (auction && auction->isForAuction) {
        auction->SetGuildAuctionInfo(msg->my_rank());
        return true;
    }
    ServerCompareProxy* proxy = ServerCompareProxy::Instance();
    if (!proxy)
        return false;
    // The ranking is stored before the reminder is worked out, so the reminder can take it into
    // account.
    proxy->SetLastGodRankInfo(*msg);
    proxy->FreshRankRewardReminder();
    // A one-time flag: this reply only brings the reminder up to date. It is cleared here so that
    // the next ranking opens the screen again.
    if (proxy->IsOnlyForCheckReminder) {
        proxy->IsOnlyForCheckReminder = false;
        return true;
    }
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(GodsListViewPath);
    return true;
}

bool ServerCompareController::LOBBY2CLIENT_CG_GOD_RANK_INFO_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::Lobby2Client_CGGodRankInfo_Ret>(n);
    ServerCompareProxy* proxy = ServerCompareProxy::Instance();
    if (!msg || !proxy)
        return false;
    if (UI::Alert::FlyRetErr(msg->ret()))
        return false;
    // The state is stored and the schedule rebuilt before LastCompare is read below, so the choice
    // rests on the new data. Both also happen when the screen is already open.
    proxy->SetGodRankInfo(*msg);
    proxy->CreateGodRankinfoDic();
    UI::UIMgr* ui = UI::UIMgr::Instance();
    // While the god-list screen is open a new state only refreshes the model.
    if (!ui || ui->IsOpening(GodsListViewPath))
        return true;
    // With a previous competition the screen is not opened here. Its ranking is requested first,
    // and LOBBY2CLIENT_GET_LAST_CG_GOD_RANK_RET_Handler opens the screen when it arrives.
    if (proxy->LastCompare)
        SendMsg_GetLastCGGodRank_Req(proxy->LastCompare->compareId);
    else
        ui->Open(GodsListViewPath);
    return true;
}

bool ServerCompareController::LOBBY2CLIENT_GET_CG_GOD_RANK_TASK_REWARD_RET_Handler(
    Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::Lobby2Client_GetCGGodRankTaskReward_Ret>(n);
    ServerCompareProxy* proxy = ServerCompareProxy::Instance();
    if (!msg || !proxy)
        return false;
    if (UI::Alert::FlyRetErr(msg->ret())) {
        // The claim is over: another task may be claimed.
        proxy->IsGetingTaskReward = false;
        return false;
    }
    const auto rewards = UI::GameResUtil::ConvertGameResDataFromClientSource(&msg->sources());
    // The score is updated before the listeners are called, so they already read the new one. For
    // a recently joined player the score in the reply is passed over.
    if (!proxy->IsRecentlyJoined)
        proxy->RefreshScore(msg->score());
    proxy->RefreshGodRankTaskRewardHandle.Invoke(*msg, rewards);
    return true;
}

bool ServerCompareController::LOBBY2CLIENT_GET_CG_GOD_RANK_REWARD_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::Lobby2Client_GetCGGodRankReward_Ret>(n);
    ServerCompareProxy* proxy = ServerCompareProxy::Instance();
    if (!msg || !proxy)
        return false;
    if (UI::Alert::FlyRetErr(msg->ret()))
        return false;
    // The proxy's own fields are not changed here; what follows from the claim is left to the
    // listeners of this event.
    proxy->RefreshGodRankRewardHandle.Invoke(
        UI::GameResUtil::ConvertGameResDataFromClientSource(&msg->sources()));
    return true;
}

bool ServerCompareController::LOBBY2CLIENT_GET_CENTER_RANK_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::Lobby2Client_GetCenterRank_Ret>(n);
    ServerCompareProxy* proxy = ServerCompareProxy::Instance();
    if (!msg || !proxy)
        return false;
    if (UI::Alert::FlyRetErr(msg->ret()))
        return false;
    // Set before the event is raised, because the event carries no score and its listeners have to
    // read it from the proxy.
    proxy->groupScore = msg->cg_score();
    proxy->RefreshGuildScoreDelegateHandle.Invoke();
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (auto* view = ui->Open<View::ServerGuildGodsListRankView>(RankViewPath))
            view->CreateUIToggleList(*msg);
    return true;
}

bool ServerCompareController::LOBBY2CLIENT_GET_CG_GODRANK_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::Lobby2Client_GetCGGodRank_Ret>(n);
    ServerCompareProxy* proxy = ServerCompareProxy::Instance();
    if (!msg || !proxy)
        return false;
    if (UI::Alert::FlyRetErr(msg->ret()))
        return false;
    // This is the running competition's ranking, so it is paired with ThisCompare. It is handed
    // straight to the view and not kept in the proxy, so showing it again takes a new request.
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (auto* view = ui->Open<View::ServerGuildGodsListRewardView>(RewardViewPath))
            view->SetInfo(proxy->ThisCompare, Model::ServerRewardGodRankInfo(*msg), false);
    proxy->groupScore = msg->my_value();
    return true;
}

}  // namespace Zel::ServerGuildGodList::Controller
