/*
 * Carries the auction's traffic between the server and the proxy. The SendMsg methods only build
 * and send requests; answers and notifications arrive through the route table at the handlers,
 * which update the proxy first and then open a view or raise an event. Views register their setup
 * functions here, so the controller can fill them without including their classes. A reply with an
 * error code is shown to the player and goes no further.
 */
#include "crossserver/auction/ServerGuildAuctionController.h"

#include "crossserver/auction/ServerGuildAuctionProxy.h"
#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Language.h"
#include "framework/net/CommandName.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "items/rewards/GetAwardController.h"
#include "protocol/proto/cross_guild.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"

namespace Zel::ServerGuildAuction::Controller {

using GameBase::Language::Language;
using Model::ServerGuildAuctionProxy;
namespace P = Zel::Protocol;

// These statics are thread_local: each thread has its own instance and hooks, so a hook set on one
// thread isn't seen on another.
thread_local ServerGuildAuctionController* ServerGuildAuctionController::instance = nullptr;
thread_local std::function<void()> ServerGuildAuctionController::auctionViewSetup;
thread_local std::function<void()> ServerGuildAuctionController::recordViewSetup;

namespace {
ServerGuildAuctionProxy* Proxy() {
    return ServerGuildAuctionProxy::Instance();
}
// Null means there is nothing to process: either the notification holds no such message, or the
// server refused. The return code doubles as the language id of the error text, so a code of 7
// shows text 7.
template <class T>
std::shared_ptr<T> Accepted(Observers::INotification* n) {
    auto msg = Observers::MessageOf<T>(n);
    if (msg && msg->ret() != 0) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(msg->ret()));
        return nullptr;
    }
    return msg;
}
// The hook is taken by reference on purpose of order: a view that installs it while Open runs is
// still found by the test afterwards. A copy made at the call would be empty the first time.
void OpenAndSetUp(const char* path, const std::function<void()>& setup) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (ui && ui->Open(path) && setup)
        setup();
}
}  // namespace

const std::vector<ServerGuildAuctionController::Route>& ServerGuildAuctionController::Routes() {
    using C = ServerGuildAuctionController;
    // Built once, on the first call, and then shared. A new reply type needs an entry here, or its
    // handler isn't called.
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_GET_AUCTION_GOODS_RET), &C::GetAuctionGoods_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_GET_AUCTION_RECORD_RET), &C::GetAuctionRecord_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_EXIT_AUCTION_RET), &C::ExitAuction_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_AUCTION_UPDATE_NTF), &C::AuctionUpdate_Ntf_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_BID_RET), &C::Bid_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_ABANDON_BID_RET), &C::AbandonBid_Ret_Handler},
    };
    return routes;
}

void ServerGuildAuctionController::Awake() {
    Engine::ClaimSingleton(instance, this, "ServerGuildAuctionController must be singleton");
}

void ServerGuildAuctionController::Start() {
    m_routes.Register(this, Routes(), "ServerGuildAuctionController");
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->RegisterFunctionWindow(Game::FunctionType::ServerGuildAuction, [](uint64_t) {
            // The proxy is looked up when the window is requested, not when it is registered, so
            // it may be created or replaced in between.
            if (ServerGuildAuctionProxy* proxy = Proxy())
                proxy->OpenAuctionChooseView();
        });
}

void ServerGuildAuctionController::OnDestroy() {
    m_routes.Remove();
    // A duplicate that never became the instance must not unregister the real one's window. The
    // test has to come before ReleaseSingleton gives up the claim.
    if (instance == this)
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            game->RemoveFunctionWindow(Game::FunctionType::ServerGuildAuction);
    Engine::ReleaseSingleton(instance, this);
}

void ServerGuildAuctionController::SendMsg_GetAuctionGoods_Req(uint32_t type) {
    P::Client2Lobby_GetAuctionGoods_Req req;
    req.set_type(type);
    Game::GameController::SendProtocol(req);
}

void ServerGuildAuctionController::SendMsg_GetAuctionRecord_Req(uint32_t page) {
    P::Client2Lobby_GetAuctionRecord_Req req;
    req.set_page(page);
    Game::GameController::SendProtocol(req);
}

void ServerGuildAuctionController::SendMsg_ExitAuction_Req(uint32_t type) {
    P::Client2Lobby_ExitAuction_Req req;
    req.set_type(type);
    Game::GameController::SendProtocol(req);
}

// Nothing changes locally on sending; the lot is updated only when the bid reply brings its new
// status.
void ServerGuildAuctionController::SendMsg_Bid_Req(uint32_t type, uint32_t id, uint32_t price) {
    P::Client2Lobby_Bid_Req req;
    req.set_type(type);
    req.set_id(id);
    req.set_price(price);
    Game::GameController::SendProtocol(req);
}

void ServerGuildAuctionController::SendMsg_AbandonBid_Req(uint32_t type, uint32_t id) {
    P::Client2Lobby_AbandonBid_Req req;
    req.set_type(type);
    req.set_id(id);
    Game::GameController::SendProtocol(req);
}

bool ServerGuildAuctionController::GetAuctionGoods_Ret_Handler(Observers::INotification* n) {
    auto msg = Accepted<P::Lobby2Client_GetAuctionGoods_Ret>(n);
    ServerGuildAuctionProxy* proxy = Proxy();
    if (!msg || !proxy)
        return false;
    // The proxy is filled before the view opens, because the setup function takes no arguments and
    // has to find its data there.
    proxy->guildMemberNum = msg->cg_char_num();
    proxy->InitAuctionGoodsInfo(msg->goods_list());
    OpenAndSetUp(AuctionViewPath, auctionViewSetup);
    return true;
}

bool ServerGuildAuctionController::GetAuctionRecord_Ret_Handler(Observers::INotification* n) {
    auto msg = Accepted<P::Lobby2Client_GetAuctionRecord_Ret>(n);
    ServerGuildAuctionProxy* proxy = Proxy();
    if (!msg || !proxy)
        return false;
    // Same order as for the goods: the page is stored first, then the record view opens and reads
    // it.
    proxy->InitAuctionRecordInfo(*msg);
    OpenAndSetUp(RecordViewPath, recordViewSetup);
    return true;
}

bool ServerGuildAuctionController::ExitAuction_Ret_Handler(Observers::INotification* n) {
    auto msg = Accepted<P::Lobby2Client_ExitAuction_Ret>(n);
    ServerGuildAuctionProxy* proxy = Proxy();
    if (!msg || !proxy)
        return false;
    // The handler touches no view itself; whoever subscribed to the event reacts to the exit.
    proxy->ExitAuctionHandle.Invoke();
    return true;
}

bool ServerGuildAuctionController::AuctionUpdate_Ntf_Handler(Observers::INotification* n) {
    // A notification is no answer to a request, so it is read without the return code check in
    // Accepted.
    auto msg = Observers::MessageOf<P::Lobby2Client_AuctionUpdate_Ntf>(n);
    ServerGuildAuctionProxy* proxy = Proxy();
    if (!msg || !proxy)
        return false;
    // One notification can cover several lots. False marks these as changes not caused by my own
    // bid, so listeners leave my price alone.
    for (const P::AuctionGoodsStatus& status : msg->status_list())
        proxy->RefreshAuctionGoodsStatus(status, false);
    return true;
}

bool ServerGuildAuctionController::Bid_Ret_Handler(Observers::INotification* n) {
    auto msg = Accepted<P::Lobby2Client_Bid_Ret>(n);
    ServerGuildAuctionProxy* proxy = Proxy();
    if (!msg || !proxy)
        return false;
    // The status is optional; a reply without one is still handled, but changes no lot. True makes
    // listeners take over my new price.
    if (msg->has_status())
        proxy->RefreshAuctionGoodsStatus(msg->status(), true);
    return true;
}

bool ServerGuildAuctionController::AbandonBid_Ret_Handler(Observers::INotification* n) {
    auto msg = Accepted<P::Lobby2Client_AbandonBid_Ret>(n);
    ServerGuildAuctionProxy* proxy = Proxy();
    if (!msg || !proxy)
        return false;
    // The sources in the reply are shown as a list with a single award.
    if (auto* award = GetAward::Controller::GetAwardController::Instance())
        award->SetAwardList(std::vector<Game::GameResData>{Game::GameResData(msg->sources())});
    // Subscribers such as the raise dialog, which closes on this event, are told before the proxy
    // refreshes the abandoned state.
    proxy->AbandonBidtHandle.Invoke();
    proxy->RefreshAbandonStatus();
    return true;
}

}  // namespace Zel::ServerGuildAuction::Controller
