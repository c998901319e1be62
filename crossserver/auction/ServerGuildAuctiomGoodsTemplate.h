#pragma once

#include <array>
#include <memory>

#include "crossserver/auction/AuctionHouseGoods.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UILabel;
class UISprite;
}  // namespace Engine
namespace Zel::Protocol {
class AuctionGoodsStatus;
}

namespace Zel::ServerGuildAuction::View {

// One lot of the auction house: its icon and name, the outbid notice, the current and the fixed price in
// the lot's currency, and the bid and buy buttons.
class ServerGuildAuctiomGoodsTemplate final : public Engine::Component {
    ZEL_COMPONENT(ServerGuildAuctiomGoodsTemplate)

public:
    static constexpr const char* btnSpriteName = "bth_3_3";
    static constexpr const char* btnSpriteName2 = "bth_3_4";

    Engine::Ref<Engine::SceneObject> goodsTrans;
    Engine::Ref<Engine::UILabel> goodsName, goodsName2, beExceededLable, currentPriceLable, fixPriceLable,
        btnChanegPricaeLable, btnBuyFixPrice;
    std::array<Engine::Ref<Engine::UISprite>, 2> costSprite;
    Engine::Ref<Engine::UISprite> btnChangePriceSprite;
    std::shared_ptr<Model::AuctionHouseGoods> thisGoods;

    void SetGoodsInfo(const std::shared_ptr<Model::AuctionHouseGoods>& goods);
    void CheckIsShowBeExceededLable(bool outbid);
    void RefreshCurrentPrice(const Protocol::AuctionGoodsStatus& status, bool isMyBid);
    void RemoveObject();
    void BidPrice();
    void BuyFixPrice();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Zel::ServerGuildAuction::View
