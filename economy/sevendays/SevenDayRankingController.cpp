/*
 * Links the server's contest messages to the contest model and to the views that listen. Start
 * registers the message handlers and the function window, and OnDestroy takes both back. Each
 * handler first updates the proxy and then raises the events, so listeners read the new state.
 * Requests are only sent here; their replies come in later through the handlers.
 */
#include "economy/sevendays/SevenDayRankingController.h"

#include "economy/sevendays/SevenDayRankingProxy.h"
#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "items/rewards/GetAwardController.h"
#include "protocol/proto/activity.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"

namespace Zel::SevenDayRanking::Controller {

using GameBase::MDebug;
using Model::SevenDayRankingProxy;
namespace P = Zel::Protocol;

// One slot per thread: Instance() finds the controller only on the thread whose Awake claimed it.
thread_local SevenDayRankingController* SevenDayRankingController::instance = nullptr;

namespace {
// Looks the model up anew for each message and logs an error when it is missing; the handlers then
// drop the message.
SevenDayRankingProxy* Proxy() {
    SevenDayRankingProxy* proxy = SevenDayRankingProxy::Instance();
    if (!proxy)
        MDebug::LogError("contest message without the contest model");
    return proxy;
}
}  // namespace

const std::vector<SevenDayRankingController::Route>& SevenDayRankingController::Routes() {
    using C = SevenDayRankingController;
    // Built on the first call and shared from then on. A new message needs its command and handler
    // here, as RegisterProtocol takes its routes from this list alone.
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_MERGESERVERCOMPARE_NTF),
         &C::LOBBY2CLIENT_MergeServerCompare_Ntf_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_GETMERGESERVERCOMPAREINFO_RET),
         &C::LOBBY2CLIENT_GetMergeServerCompareInfo_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_GETMERGESERVERCOMPAREREWARD_RET),
         &C::LOBBY2CLIENT_GetMergeServerCompareReward_Ret_Handler},
    };
    return routes;
}

void SevenDayRankingController::Awake() {
    Engine::ClaimSingleton(instance, this, "SevenDayRankingController must be singleton");
}

void SevenDayRankingController::RegisterProtocol() {
    m_routes.Register(this, Routes(), "SevenDayRankingController");
}

void SevenDayRankingController::UnregisterProtocol() {
    m_routes.Remove();
}

void SevenDayRankingController::Start() {
    RegisterProtocol();
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->RegisterFunctionWindow(Game::FunctionType::SevenDayRanking, [](uint64_t) {
            // The proxy is looked up when the window is asked for, not captured at registration,
            // so the callback holds no pointer that could go stale. If the model is missing or
            // refuses, nothing opens.
            SevenDayRankingProxy* proxy = SevenDayRankingProxy::Instance();
            if (proxy && proxy->CanOpenFunc())
                if (UI::UIMgr* ui = UI::UIMgr::Instance())
                    ui->Open(VIEW_PATH);
        });
}

// Undoes Start before the singleton slot is given up, so that neither the hub nor the game proxy
// keeps an entry for a controller that is gone.
void SevenDayRankingController::OnDestroy() {
    UnregisterProtocol();
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->RemoveFunctionWindow(Game::FunctionType::SevenDayRanking);
    Engine::ReleaseSingleton(instance, this);
}

void SevenDayRankingController::SendGetMergeServerCompareInfoRequest() {
    Game::GameController::SendProtocol(P::CLIENT2Lobby_GetMergeServerCompareInfo_Req());
}

// Changes nothing locally; the reward counts as taken only once the reply has passed through
// RefreshGotRewards.
void SevenDayRankingController::SendGetRewardRequest(uint32_t id, uint32_t index) {
    P::CLIENT2Lobby_GetMergeServerCompareReward_Req req;
    req.set_id(id);
    req.set_index(index);
    Game::GameController::SendProtocol(req);
}

// The server's unasked notice: it has no result code to check, but otherwise does the same as the
// info reply. Like the other handlers it returns true even when it drops the message.
bool SevenDayRankingController::LOBBY2CLIENT_MergeServerCompare_Ntf_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_MergeServerCompare_Ntf>(n);
    SevenDayRankingProxy* proxy = Proxy();
    if (!msg || !proxy)
        return true;
    // The current day is refreshed before the day list is taken over, in the same order as in the
    // info reply.
    proxy->RefreshCurrentDay();
    proxy->RefreshDaysInfo(msg->server_compare_info());
    refreshDayInfoDelegate.Invoke();
    return true;
}

bool SevenDayRankingController::LOBBY2CLIENT_GetMergeServerCompareInfo_Ret_Handler(
    Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GetMergeServerCompareInfo_Ret>(n);
    SevenDayRankingProxy* proxy = Proxy();
    // The order of the tests matters: `msg` must be known to exist before its result code is read.
    // An error code ends the handler with the model unchanged and no event raised.
    if (!msg || !proxy || UI::Alert::FlyRetErr(msg->ret()))
        return true;
    proxy->RefreshCurrentDay();
    proxy->RefreshDaysInfo(msg->server_compare_info());
    refreshDayInfoDelegate.Invoke();
    return true;
}

bool SevenDayRankingController::LOBBY2CLIENT_GetMergeServerCompareReward_Ret_Handler(
    Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GetMergeServerCompareReward_Ret>(n);
    SevenDayRankingProxy* proxy = Proxy();
    if (!msg || !proxy || UI::Alert::FlyRetErr(msg->ret()))
        return true;
    const int32_t day = static_cast<int32_t>(msg->day());
    // The reply's indexes are copied into a vector, and the proxy gets the whole list for the day,
    // not just the newly claimed one.
    proxy->RefreshGotRewards(
        day, std::vector<uint32_t>(msg->get_reward_indexs().begin(), msg->get_reward_indexs().end()));
    // The award display is optional; without its controller the claim is still recorded and the
    // events still go out.
    if (GetAward::Controller::GetAwardController* award =
            GetAward::Controller::GetAwardController::Instance())
        award->SetAwardList(msg->sources());
    // The general event goes first, then the one that names the day.
    refreshDayInfoDelegate.Invoke();
    refreshRewardsDelegate.Invoke(day);
    return true;
}

}  // namespace Zel::SevenDayRanking::Controller
