#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "protocol/proto/shared_records.pb.h"
#include "ui/BaseView.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
}  // namespace Engine
namespace Zel::UI {
class CommonCoinUI;
}

namespace Zel::Uncharted::View {

// The full price beside a sale price: sale ÷ discount for a positive discount, else three times the sale.
int64_t UnchartedFullPrice(int64_t salePrice, float discount);

// One row of the star ranking: badge or number, portrait, name, guild and stars.
class UnchartedRankingTemplate final : public Engine::Component {
    ZEL_COMPONENT(UnchartedRankingTemplate)

public:
    static constexpr uint32_t WordGuild = 15007104, WordRank = 15007103, WordValue = 15007102;
    void SetData(const Protocol::ClientRank& entry);

    Engine::Ref<Engine::UISprite> m_photoSprite, m_rankSprite;
    Engine::Ref<Engine::UILabel> m_nameLabel, m_guildLeaderLabel, m_rankLabel, m_contentLabel;
    // The effect holders of ranks 1, 2 and 3, in that order.
    std::vector<Engine::Ref<Engine::SceneObject>> effectList;

private:
    // A copy is filled before it is first shown, so it binds its parts on first use.
    void Bind();
};

// The uncharted star ranking ("ui/uncharted/uncharted_ranking_view").
class UnchartedRankingView final : public UI::BaseView {
    ZEL_COMPONENT(UnchartedRankingView)

public:
    static constexpr uint32_t WordTitle = 15007101;
    void CreateItems(const std::vector<Protocol::ClientRankList>& lists);
    void RealClose() override;

    Engine::Ref<Engine::UILabel> lbTitle;
    Engine::Ref<Engine::UIGrid> gdRanking;
    Engine::Ref<Engine::UIScrollView> svRanking;
    Engine::Ref<Engine::SceneObject> templateRanking;

protected:
    void InitFixedObjects() override;
};

// The run's on-sale goods offer ("ui/uncharted/uncharted_purchase_onsale_goods_view").
class UnchartedPurchaseOnSaleGoodsView final : public UI::BaseView {
    ZEL_COMPONENT(UnchartedPurchaseOnSaleGoodsView)

public:
    static constexpr uint32_t WordTitle = 15006001, WordBuy = 15006002, WordStars = 15006003,
                              WordNoStars = 15006006, WordOrigin = 15006004, WordSale = 15006005;
    void ClickPurchase();
    void RealClose() override;

    Engine::Ref<Engine::UILabel> lbTitle, lbGotStar, lbGoodsName, lbGoodsCount, lbPurchaseBtn;
    Engine::Ref<Engine::SceneObject> sprGoodsIcon;
    Engine::Ref<UI::CommonCoinUI> coinUIOriginPrice, coinUIOnSalePrice;

protected:
    void InitFixedObjects() override;
    void OnStartProc() override;

private:
    bool m_closing = false;
};

}  // namespace Zel::Uncharted::View
