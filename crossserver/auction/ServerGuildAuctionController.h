#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "framework/hub/RouteTable.h"

namespace Observers {
class INotification;
}

namespace Zel::ServerGuildAuction::Controller {

// The auction house's server dialogue: lots, bids, abandoned bids, leaving an auction and my history, and
// the server's price updates. Feeds the auction's model and opens its screens. A singleton component.
class ServerGuildAuctionController final : public Engine::Component {
    ZEL_COMPONENT(ServerGuildAuctionController)

public:
    static thread_local ServerGuildAuctionController* instance;
    static ServerGuildAuctionController* Instance() { return instance; }

    static constexpr const char* AuctionViewPath = "ui/server_guild_auction/server_guild_auction_view";
    static constexpr const char* RecordViewPath = "ui/server_guild_auction/server_guild_auction_record";

    // Installed by the screens: fill the auction screen and the history screen once open.
    static thread_local std::function<void()> auctionViewSetup, recordViewSetup;

    void SendMsg_GetAuctionGoods_Req(uint32_t type);
    void SendMsg_GetAuctionRecord_Req(uint32_t page);
    void SendMsg_ExitAuction_Req(uint32_t type);
    void SendMsg_Bid_Req(uint32_t type, uint32_t id, uint32_t price);
    void SendMsg_AbandonBid_Req(uint32_t type, uint32_t id);

    bool GetAuctionGoods_Ret_Handler(Observers::INotification* n);
    bool GetAuctionRecord_Ret_Handler(Observers::INotification* n);
    bool ExitAuction_Ret_Handler(Observers::INotification* n);
    bool AuctionUpdate_Ntf_Handler(Observers::INotification* n);
    bool Bid_Ret_Handler(Observers::INotification* n);
    bool AbandonBid_Ret_Handler(Observers::INotification* n);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Route = Observers::Route<ServerGuildAuctionController>;
    static const std::vector<Route>& Routes();
    Observers::RouteTable m_routes;
};

}  // namespace Zel::ServerGuildAuction::Controller
