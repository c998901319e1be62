#include "crossserver/guildgodlist/ServerCompareController.h"

#include "crossserver/auction/ServerGuildAuctionProxy.h"
#include "crossserver/guildgodlist/ServerCompareProxy.h"
#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Language.h"
#include "framework/net/CommandName.h"
#include "game/GameController.h"
#include "protocol/proto/cross_guild.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"

namespace Zel::ServerGuildGodList::Controller {

using GameBase::Language::Language;
using ServerGuildAuction::Model::ServerGuildAuctionProxy;
namespace P = Zel::Protocol;

thread_local ServerCompareController* ServerCompareController::instance = nullptr;

const std::vector<ServerCompareController::Route>& ServerCompareController::Routes() {
    using C = ServerCompareController;
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_GET_LAST_CG_GOD_RANK_RET),
         &C::LOBBY2CLIENT_GET_LAST_CG_GOD_RANK_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_CG_GOD_RANK_INFO_RET),
         &C::LOBBY2CLIENT_CG_GOD_RANK_INFO_RET_Handler},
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
    m_routes.Remove();
    Engine::ReleaseSingleton(instance, this);
}

void ServerCompareController::SendMsg_CGGodRank_Req() {
    Game::GameController::SendProtocol(P::Client2Lobby_CGGodRankInfo_Req());
}

void ServerCompareController::SendMsg_GetLastCGGodRank_Req(uint32_t compareId) {
    P::Client2Lobby_GetLastCGGodRank_Req req;
    req.set_compare_id(compareId);
    Game::GameController::SendProtocol(req);
}

bool ServerCompareController::LOBBY2CLIENT_GET_LAST_CG_GOD_RANK_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::Lobby2Client_GetLastCGGodRank_Ret>(n);
    if (!msg)
        return false;
    ServerGuildAuctionProxy* auction = ServerGuildAuctionProxy::Instance();
    if (msg->ret() != 0) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(msg->ret()));
        // A refusal ends the auction's wait too, so the next ranking is not taken for it.
        if (auction)
            auction->isForAuction = false;
        return true;
    }
    if (auction && auction->isForAuction) {
        auction->SetGuildAuctionInfo(msg->my_rank());
        return true;
    }
    if (auto* proxy = Model::ServerCompareProxy::Instance())
        proxy->SetLastGodRankInfo(*msg);
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(GodsListViewPath);
    return true;
}

bool ServerCompareController::LOBBY2CLIENT_CG_GOD_RANK_INFO_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::Lobby2Client_CGGodRankInfo_Ret>(n);
    if (!msg)
        return false;
    if (msg->ret() != 0) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(msg->ret()));
        return false;
    }
    auto* proxy = Model::ServerCompareProxy::Instance();
    if (proxy)
        proxy->SetGodRankInfo(*msg);
    UI::UIMgr* ui = UI::UIMgr::Instance();
    // While the god-list screen is open a new state only refreshes the model.
    if (!ui || ui->IsOpening(GodsListViewPath))
        return true;
    if (proxy && proxy->LastCompare)
        SendMsg_GetLastCGGodRank_Req(proxy->LastCompare->compareId);
    else
        ui->Open(GodsListViewPath);
    return true;
}

}  // namespace Zel::ServerGuildGodList::Controller
