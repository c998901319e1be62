/*
 * Declares the raise dialog as a component that holds its lot by shared pointer and listens to the
 * auction proxy. Callers use the static Open, which may return null; the public handlers serve
 * button messages and proxy events, while the private RaiseTo and Carry take a price through
 * checking to bidding.
 */
#pragma once

#include <memory>

#include "crossserver/auction/AuctionHouseGoods.h"
#include "crossserver/auction/ServerGuildAuctionProxy.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UIInput;
class UILabel;
class UISprite;
}  // namespace Engine
namespace Zel::Protocol {
// A forward declaration is enough for the reference parameter below and keeps the generated
// protobuf header out of this one.
class AuctionGoodsStatus;
}

namespace Zel::ServerGuildAuction::View {

// The auction's raise dialog ("ui/server_guild_auction/server_guild_auction_change"), opened from a lot I
// bid on: raise by one of two percentages or by a typed amount, or abandon the bid while outbid.
class ServerGuildAuctionChangeView final : public Engine::Component {
    ZEL_COMPONENT(ServerGuildAuctionChangeView)

public:
    // The path doubles as the view's key: opening, looking up and closing all use it.
    static constexpr const char* m_strPrefabPath = "ui/server_guild_auction/server_guild_auction_change";
    static constexpr uint32_t WordRaised = 19384033, WordSold = 19384051, WordHint = 19384036;

    Engine::Ref<Engine::SceneObject> Core, goodsTrans, btnAbandon;
    Engine::Ref<Engine::UILabel> titleLable, goodsName, beExceededLable, hightestTipsLable, currentPriceTitle,
        currentPriceLable, btnAddTenLable, btnAddFiftyLable, btnAbandonLable, btnFreeAddLable,
        bottomTipsLable;
    Engine::Ref<Engine::UISprite> costSprite;
    Engine::Ref<Engine::UIInput> inpFreeAdd;
    std::shared_ptr<Model::AuctionHouseGoods> thisGoods;
    // Zero until Awake loads them from the game data.
    float tenPercent = 0, fiftyPercent = 0;
    // True once the input field has been edited; tells a typed amount from the hint text.
    bool isInput = false;

    static ServerGuildAuctionChangeView* Open(const std::shared_ptr<Model::AuctionHouseGoods>& goods);

    void SetChangeGoodsInfo(const std::shared_ptr<Model::AuctionHouseGoods>& goods);
    void RefreshTips(bool outbid);
    void CkickAddTenPercent();
    void CkickAddFiftyPercent();
    void CkickAddFree();
    void CheckIsInput();
    void ClickAbandon();
    void RefreshCurrentPrice(const Protocol::AuctionGoodsStatus& status, bool isMyBid);
    void RefreshGoodsIsFinished(Model::AuctionHouseGoods& goods, bool isMyBid);
    void CloseHandler();
    void RealClose();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RaiseTo(uint32_t price);
    void Carry(const Model::ServerGuildAuctionProxy::BidDecision& decision);
};

}  // namespace Zel::ServerGuildAuction::View
