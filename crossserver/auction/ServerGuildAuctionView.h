#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "crossserver/auction/AuctionHouseGoods.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/util/RechargeEntry.h"

namespace Engine {
class SceneObject;
class UIScrollView;
class UILabel;
class UITexture;
}  // namespace Engine

namespace Zel::ServerGuildAuction::View {

// The auction house ("ui/server_guild_auction/server_guild_auction_view"): the lots of the entered auction,
// the time left, my currency, the guild auction's dividend per member, my lots, the history and recharge.
class ServerGuildAuctionView final : public Engine::Component {
    ZEL_COMPONENT(ServerGuildAuctionView)

public:
    static constexpr const char* m_strPrefabPath = "ui/server_guild_auction/server_guild_auction_view";
    static constexpr float TickSeconds = 0.9f;
    static constexpr uint32_t CurrencyItem = 125021510;
    static constexpr const char* RechargeShopPath = UI::RechargeEntry::RECHARGE_SHOP_VIEW;

    Engine::Ref<Engine::SceneObject> Core, btnMyGoods, btnRecord, grid, goodsTemplate;
    Engine::Ref<Engine::UITexture> bg;
    Engine::Ref<Engine::UILabel> jinZuan, auctionTitle, fenhongTitle, fenHongLable, btnMyGoodsTitle,
        btnRecordTitle, remianLable;
    std::array<Engine::Ref<Engine::UILabel>, 3> goodsTitle;
    Engine::Ref<Engine::UIScrollView> scrollView;
    // Lot (by identity) to its row.
    std::map<const Model::AuctionHouseGoods*, Engine::Ref<Engine::SceneObject>> goodsTemplateLists;

    void InitAuctionData();
    void RefreshUIWords();
    void CreateGoodsTemPlate(const std::vector<std::shared_ptr<Model::AuctionHouseGoods>>& list);
    void RefreshFenHongPoint();
    void RefreshJinZuanPoint();
    void ReMoveGoodsTemplate(Model::AuctionHouseGoods& goods, bool isMyBid);
    void ReMoveAbandonGoodsTemplate();
    void ExitAuction();
    void ClickOpenMyGoods();
    void ClickOpenAuctionRecord();
    void ClickCharge();
    void CloseHandler();
    void ClickHelpBtn();
    void RealClose();
    // One countdown run; public for the tests that step it.
    void Tick();
    std::vector<Engine::SceneObject*> Rows() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowAllLots();
};

}  // namespace Zel::ServerGuildAuction::View
