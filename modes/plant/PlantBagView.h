#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/EBaseResType.h"
#include "modes/plant/PlantInfo.h"

namespace Engine {
class SceneObject;
class UIButton;
class UIGrid;
class UILabel;
class UIScrollView;
}  // namespace Engine

namespace Zel::Item::View {
class ItemWrap;
}  // namespace Zel::Item::View

namespace Zel::UI {
class ItemBtnView;
class GameResBigView;
}  // namespace Zel::UI

namespace Zel::Plant::View {

// The seed bag ("ui/plant/plant_bag_view"): the seeds held, the details of the selected one and the use
// button that plants it on the chosen ground (or the first empty reclaimed one). The list is built once, when
// the bag starts.
class PlantBagView final : public Engine::Component {
    ZEL_COMPONENT(PlantBagView)

public:
    static constexpr const char* PrefabPath = "ui/plant/plant_bag_view";
    static constexpr size_t MaxCells = 35;
    static constexpr uint32_t PerRow = 5;
    static constexpr uint32_t WordNeed = 10140009, WordUse = 10140031, WordNoSeeds = 18010012,
                              WordCount = 10140008, WordNoEmptyGround = 18010019;

    uint32_t groundID = 0;
    uint32_t m_uiSelectItemID = 0;
    std::vector<std::shared_ptr<Model::SeedsInfo>> currPageItemListTemp;
    std::vector<Engine::Ref<Engine::SceneObject>> currShowItemObjectList;

    void ClickItemBtn(UI::ItemBtnView* cell);
    void ClickUseBtn();
    void ClickClose();
    void RealClose();
    bool DetailShown() const;

    // The bag's order: a guide-forced seed first, then higher quality, then the larger count.
    static void SortItem(std::vector<std::shared_ptr<Model::SeedsInfo>>& list);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Proc_PlayerLvUp(Game::EBaseResType type, uint32_t oldValue, uint32_t newValue);
    void ResetItemInfo(const std::shared_ptr<Model::SeedsInfo>& seed);
    void CreateCells();
    // Fills a cell of the recycling grid with the seed its place stands for.
    void OnInitializeItem(Engine::SceneObject* cell, int wrapIndex, int realIndex);

    Engine::Ref<Engine::SceneObject> core, m_spItemInfoWin, iconRoot;
    Engine::Ref<UI::ItemBtnView> m_T_ItemBtn;
    Engine::Ref<Engine::UIButton> m_btnUse;
    Engine::Ref<Engine::UILabel> m_noSeedLabel, m_lbItemName, m_lbItemCount, m_lbItemDes, m_lbChipItemNeedCnt,
        m_lbChipCount, restric, m_lbUse;
    Engine::Ref<UI::ItemBtnView> currSelectItem;
    Engine::Ref<UI::GameResBigView> resBigView;
    Engine::Ref<Item::View::ItemWrap> itemWrap;
    Engine::Ref<Engine::UIScrollView> m_svItemList;
    Engine::Ref<Engine::UIGrid> m_gdItemList;
    bool m_hooked = false;
};

}  // namespace Zel::Plant::View
