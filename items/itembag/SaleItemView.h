#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/EBaseResType.h"

namespace Engine {
class UILabel;
class UISprite;
}  // namespace Engine
namespace Zel::Item::Model {
class ItemInfo;
}

namespace Zel::Item::View {

// The sale dialog ("ui/itembag/sale_item_view"): sells some of one owned item for gold through the item
// controller. It closes on a successful sale result; while open, every gold gain opens the reward pop-up.
class SaleItemView final : public Engine::Component {
    ZEL_COMPONENT(SaleItemView)

public:
    static constexpr const char* m_strPrefabPath = "ui/itembag/sale_item_view";
    static constexpr uint32_t WordCanGain = 10140016;
    static constexpr uint32_t WordConfirmSale = 10140017;
    static constexpr uint32_t WordCancelSale = 10140053;
    static constexpr uint32_t WordOwned = 10140008;
    static constexpr int SOUL_ICON = 88;
    static constexpr int ICON = 107;

    std::shared_ptr<Model::ItemInfo> m_ItemInfo;
    uint32_t m_uiSaleCount = 1;
    uint32_t count_1 = 1;
    uint32_t count_2 = 10;
    Engine::Ref<Engine::UISprite> m_spItemIcon, m_spIsChip;
    Engine::Ref<Engine::UILabel> m_lbItemName, m_lbItemDesc, m_lbItemCount, m_lbSaleCount, m_lbTotalPrice;
    Engine::Ref<Engine::UILabel> m_lbCanGain, m_lbConfirmSale, m_lbCancelSale, lbAddBtn, lbReduceBtn;

    void SetItemInfo(std::shared_ptr<Model::ItemInfo> item);
    // Fills the dialog from m_ItemInfo; without one it logs and leaves the dialog empty.
    bool InitWindow();
    void ClickAddtionMultipeHandler(uint32_t step);
    void ClickMinusMultipeHandler(uint32_t step);
    void ClickConfirmSale();
    void ClickClose();
    void Proc_SaleItemRet(uint32_t result);
    void Proc_SaleItemGetGold(Game::EBaseResType type, uint32_t oldValue, uint32_t newValue);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowCount();
    bool m_hooked = false;
};

}  // namespace Zel::Item::View
