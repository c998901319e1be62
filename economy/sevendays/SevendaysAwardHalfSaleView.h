#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "economy/sevendays/SevenDayType.h"
#include "economy/sevendays/SevendaysAwardData.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UILabel;
class UITexture;
}  // namespace Engine

namespace Zel::UI {
class GameResBigView;
}

namespace Zel::SevendaysAward::View {

// The half-price tab of the seven-day window: the day's one discounted good with its full and current price,
// the stock left for the server's event, and the buy button or the bought mark.
class SevendaysAwardHalfSaleView final : public Engine::Component {
    ZEL_COMPONENT(SevendaysAwardHalfSaleView)

public:
    static constexpr uint32_t WordNow = 135000010, WordOriginal = 135000009, WordBuy = 135000012;
    static constexpr uint32_t WordBought = 135000030, WordStock = 135000011, WordConfirm = 135000025;
    static constexpr uint32_t WordPeriodOver = 135000023, WordShort = 136000008;
    static constexpr const char* BG_TEXTURE = "texture/7d_zhekoubg";
    static constexpr const char* EFFECT = "ui_button_rotate2";

    void SetData(std::shared_ptr<const Model::SevendaysAwardData> data, bool isOpen, SevenDayType kind);
    void UpdateBuyStatus(SevenDayType kind);
    void ClickBuyBtn();
    // The full price of a good: the price itself without a discount, else price / discount x 10.
    static std::string OriginalPrice(uint32_t price, float discount);
    // The stock left, never below 0.
    static uint64_t StockLeft(uint64_t num, uint32_t sold) { return num > sold ? num - sold : 0; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void HalfBuyDataUpdateHandler();

    Engine::Ref<Engine::UILabel> m_itemNameLabel, m_nowLabel, m_originalLabel, m_nowPriceLabel,
        m_originalPriceLabel, m_tipsLabel, m_buyLabel;
    Engine::Ref<Engine::SceneObject> buyBtn, alreadyBuyT, rewardNode, effectNode;
    // The sale's background picture.
    Engine::Ref<Engine::UITexture> bg;
    std::shared_ptr<const Model::SevendaysAwardData> _sevendaysAwardData;
    SevenDayType _viewType = SevenDayType::Server;
    bool _isOpen = false;
    // The good's icon now shown.
    Engine::Ref<UI::GameResBigView> _grbv;
    bool m_hooked = false;
};

}  // namespace Zel::SevendaysAward::View
