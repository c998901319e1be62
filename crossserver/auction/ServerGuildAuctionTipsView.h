#pragma once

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

// The auction's confirm dialog ("ui/server_guild_auction/server_guild_auction_tips"): the cost of a first
// bid, a fixed-price purchase or an abandoned bid, sent on confirmation; a reply closes it.
class ServerGuildAuctionTipsView final : public Engine::Component {
    ZEL_COMPONENT(ServerGuildAuctionTipsView)

public:
    static constexpr const char* m_strPrefabPath = "ui/server_guild_auction/server_guild_auction_tips";

    Engine::Ref<Engine::SceneObject> Core;
    Engine::Ref<Engine::UILabel> tipsLable, cousTitletLable, coustLable, btnConfirmLable, btnCancelLable;
    Engine::Ref<Engine::UISprite> coustSprite;
    Model::TipsType tipType = Model::TipsType::Null;
    std::shared_ptr<Model::AuctionHouseGoods> thisGoods;

    // Opens the dialog for a lot and fills it.
    static ServerGuildAuctionTipsView* Open(const std::shared_ptr<Model::AuctionHouseGoods>& goods,
                                            Model::TipsType type);

    void SetTipsData(const std::shared_ptr<Model::AuctionHouseGoods>& goods, Model::TipsType type);
    void ClickConfirmHandler();
    void SuccessBid(const Protocol::AuctionGoodsStatus& status, bool isMyBid);
    void RefreshGoodsIsFinished(Model::AuctionHouseGoods& goods, bool isMyBid);
    void CloseHandler();
    void RealClose();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Zel::ServerGuildAuction::View
