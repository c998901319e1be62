#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>

#include "engine/Object.h"
#include "game/GameResData.h"
#include "game/ITabInfo.h"
#include "ui/BaseView.h"

namespace Engine {
class UIGrid;
class UILabel;
class UIScrollView;
class UIToggle;
}  // namespace Engine
namespace Zel::UI {
class CommonCoinUI;
}

namespace Zel::BagNew::View {

class BagNewSellItemTemplate;

// The sell screen of the bag ("ui/bag_new/bag_new_sell_view"): the sellable entries of one tab with a toggle
// each, the running total and count of the chosen ones, and the sale through the tab after a confirmation.
// The screen stays masked from the confirmation until the sale's result arrives.
class BagNewSellView final : public UI::BaseView {
    ZEL_COMPONENT(BagNewSellView)

public:
    static constexpr const char* m_strPrefabPath = "ui/bag_new/bag_new_sell_view";
    static constexpr const char* ChooseQualityPath = "ui/bag_new/bag_new_sell_choose_quality_view";

    Engine::Ref<Engine::UIScrollView> svItems;
    Engine::Ref<Engine::UIGrid> gdItems;
    Engine::Ref<Engine::SceneObject> templateCell;
    Engine::Ref<Engine::UILabel> lbTitle, lbChosenAmount, lbSellBtn, lbChooseQualityBtn, lbEmptyListHint;
    Engine::Ref<UI::CommonCoinUI> totalPrice;

    void SetBaseInfo(Model::ITabInfo* tab);
    void ClickItem(BagNewSellItemTemplate* cell);
    void ClickSell();
    void ClickChooseQuality();
    void Proc_SaleItemRet(uint32_t result);
    void RefreshChosenData();
    void RealClose() override;

    const Game::GameResData& Price() const { return price; }
    uint32_t ChosenAmount() const { return chosenAmount; }
    size_t ChosenCount() const { return chosenItems.size(); }
    std::vector<BagNewSellItemTemplate*> Cells() const;

protected:
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;

private:
    Model::ITabInfo* _info = nullptr;
    Game::GameResData price;
    // Entry identity -> the price added when it was chosen.
    tsl::ordered_map<uint64_t, uint32_t> chosenItems;
    uint32_t chosenAmount = 0;
    bool m_hooked = false;
    bool m_masked = false;
};

}  // namespace Zel::BagNew::View
