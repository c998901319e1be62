#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UISprite;
class UITexture;
}  // namespace Engine

namespace Zel::StrongActivity::View {

// The window of the paid daily pack: its rewards, list and sale price, the days and time left, and one of
// the pay button (ClickPayHandler), the claim button (ClickGetRewardHandler) or the claimed label.
class StrongActivityMainView final : public Engine::Component {
    ZEL_COMPONENT(StrongActivityMainView)

public:
    static constexpr const char* PrefabPath = "ui/strong_activity/strong_activity_view";
    static constexpr const char* TEXTURE_ACTIVITY_BG = "huodongbeijing";
    static constexpr const char* TEXTURE_BG = "huodong_bg_baowu";
    static constexpr uint32_t HeroId = 27;
    static constexpr uint32_t WordSale = 137000130;
    static constexpr uint32_t WordGetReward = 137010004;
    static constexpr uint32_t WordAlready = 137000028;

    Engine::Ref<Engine::UILabel> m_labelTitle, m_labelDesc, m_labelTimer, m_labelSale, m_labelLastPrice,
        m_labelNewPrice, m_labelGetReward, m_labelAlready;
    Engine::Ref<Engine::UIGrid> m_gridReward;
    Engine::Ref<Engine::UISprite> m_spriteLastPrice;
    Engine::Ref<Engine::SceneObject> m_btnPay, m_btnGetReward;
    Engine::Ref<Engine::UITexture> texture_character, texture_activity_bg, texture_bg;

    void ReferenceUI();
    void ClickCloseHandler();
    void ClickPayHandler();
    void ClickGetRewardHandler();
    // The sale text's number: how much the list price is above the sale price, in percent of the sale
    // price, "0.00"; empty for a sale price of 0.
    static std::string SalePercent(uint32_t lastPrice, uint32_t newPrice);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void CloseTimeUpdate();
};

}  // namespace Zel::StrongActivity::View
