#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "game/EBaseResType.h"
#include "game/EItemPageType.h"
#include "items/itembag/sReward.h"
#include "items/model/ItemProxy.h"
#include "items/recycle/ERecycleType.h"
#include "ui/widgets/ItemBtnView.h"

namespace Engine {
class UIGrid;
class UILabel;
class UIScrollView;
class UIToggle;
class UIBoxCollider;
}  // namespace Engine
namespace Zel::UI {
class GameResBigView;
}  // namespace Zel::UI

namespace Zel::Item::View {

class ItemTemplate;
class ItemWrap;

// The item bag ("ui/itembag/item_bag_view"): the owned items page by page (the pages of "BagTypeShow"), a
// detail panel with the actions the selected item allows, and the stage of the reveal of what a hero-orders
// item gave: one cell after another on the frame clock, a hero pausing it for its show.
class ItemBagView final : public Engine::Component {
    ZEL_COMPONENT(ItemBagView)

public:
    using Stack = Model::ItemProxy::Stack;
    static constexpr const char* m_strPrefabPath = "ui/itembag/item_bag_view";
    static constexpr const char* NEW_HAND_ITEM_BAG_VIEW_CHANGE_TOGGLE =
        "NEW_HAND_ITEM_BAG_VIEW_CHANGE_TOGGLE";
    static constexpr const char* NEW_HAND_ITEM_HERO_SOUL_CLICK = "NEW_HAND_ITEM_HERO_SOUL_CLICK";
    static constexpr int MaxCells = 35;
    static constexpr int PerRow = 5;
    static thread_local std::vector<uint32_t> bagTypes;

    // --- layout parts
    Engine::Ref<Engine::SceneObject> m_goCore, m_T_ItemBtn, m_spItemInfoWin, iconRoot, m_btnGain,
        m_btnGainLong, m_btnRealSell, m_btnSale, m_btnUse, m_btnUseMulti, m_btnCombine, m_multiSecect,
        m_multiNormalSelect, m_resolve, m_heroPanel, m_hero_Template, goFxStartRecruit, goFxRecruitHero,
        m_btnClose, m_goShowModel, m_goModel, goDes, goModelTrans, goModelCloseBtn, m_spriteStar, restric,
        combineGroup, titleLabelT1, titleLabelT2, tutorialCloseBtn;
    // The view's own object: the owner of the effects it adds.
    Engine::Ref<Engine::SceneObject> rootGo;
    std::vector<Engine::Ref<Engine::UIToggle>> m_listToggle;
    std::vector<Engine::Ref<Engine::SceneObject>> m_listTipIcon, m_itemBg;
    Engine::Ref<Engine::UIGrid> m_gdItemList, m_heroGrid, m_gridStar;
    Engine::Ref<Engine::UIScrollView> m_svItemList;
    Engine::Ref<Engine::UILabel> m_lbTitle, m_lbItemName, m_lbItemCount, m_lbItemUseCount, m_lbItemDes,
        m_lbItemJoke, m_lbChipItemNeedCnt, m_lbChipCount, m_lbPrice, m_labelModelName, m_labelModelDes,
        m_labelTransform;
    // Captions of the detail panel's controls and of the reward panel's close control.
    Engine::Ref<Engine::UILabel> m_lbChipCombine, m_lbSaleSingle, m_lbSale, m_lbGain, m_lbGainLong, m_lbUse,
        selectLabel, nomalUseLabel, m_lbRealSell, m_wakenItemResolve, m_labelTips;
    Engine::Ref<Engine::UIBoxCollider> m_boxShowModelBg;
    Engine::Ref<ItemWrap> itemWrap;
    Engine::Ref<UI::GameResBigView> resBigView;

    int32_t DefaultSelectedIndex() const { return _defaultSelectedIndex; }
    void DefaultSelectedIndex(int32_t index) { _defaultSelectedIndex = index; }
    uint32_t SelectedItemId() const { return m_uiSelectItemID; }
    int32_t SelectTagKey() const { return selectTagKey; }
    const std::vector<Engine::SceneObject*> Cells() const;
    bool DetailShown() const;

    // --- the player's controls
    void ClickTag(Engine::UIToggle* toggle);
    void ClickItemBtn(UI::ItemBtnView* cell);
    void ClickNomalUse();
    void ClickMultiSelect();
    void ClickResolve();
    void ClickSell();
    // The recycle button: with the recycle function open and enough of the item, the recycle screen on its
    // hero-and-token part with the item placed.
    void ClickSale();
    void ClickCombine();
    void ClickGain();
    void ClickUse();
    void ClickUseMulti();
    void ClickClose();
    void RealClose();
    void SeedUseItem(const Stack& item, uint32_t count, uint32_t choice = 0);
    void SeedResolve(const Stack& item, uint32_t count);
    void SendSelectIndex(int32_t choice, int32_t count);

    // --- model events
    void Proc_AddItem(const Model::ItemProxy::Records& records);
    void Proc_RemoveItem(const Model::ItemProxy::Records& records);
    void Proc_PlayerLvUp(Game::EBaseResType type, uint32_t oldValue, uint32_t newValue);
    // What a recycle gave, whatever its kind, in the reward pop-up.
    void RecycleGetItem(Game::ERecycleType type, const std::vector<Game::GameResData>& rewards);

    // --- the reward reveal
    void InstantiateObject(const std::vector<sReward>& rewards);
    // A reveal cell held: its reward's tips while pressed, closed on release.
    void ShowTipsHandler(Engine::SceneObject* cell, bool pressed);
    void Finish();
    ItemTemplate* GetDictTemplate(int32_t position) const;
    void ShowModelInterface(uint32_t heroId, int32_t position, bool isNew, Game::EGameResType kind,
                            uint32_t rewardId, uint32_t rewardCount, bool bNewHero);
    void OnClickCloseHeroModelHandler();
    void CloseModelInterface();
    void ShowBtn();
    // Destroys the reveal's cells and hides the given object (the reward panel).
    void CloseCallHandler(Engine::SceneObject* object);
    // What the reveal's hero figure shows: the model it loaded, the clip it plays, the moves it made.
    struct HeroShow {
        uint32_t heroId = 0;
        std::string model, clip;
        int tweens = 0;
    };
    const HeroShow& Shown() const { return m_show; }
    int32_t ShowIndex() const { return _iIndex; }
    size_t RevealCount() const { return _dictClone.size(); }

    // What an item cell shows of an owned stack (the cell's item rule): the red point follows the item's
    // kind (chips and souls: enough to combine; consumables marked for notice: usable now).
    static UI::ItemBtnView::ItemCell ItemCellOf(const Model::ItemInfo& item);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Bind();
    void BuildLists();
    void CreatePageItemList();
    void OnInitializeItem(Engine::SceneObject* cell, int childIndex, int row);
    void ResetItemInfo(const Stack& item);
    void ResetTip();
    void ClearGrid();
    void OnFinishModelMove();
    Engine::Task ShowModelDes();
    void OnDesModelMove();
    void OnTransformLabelModel();
    Stack Selected() const;

    tsl::ordered_map<int32_t, Game::EItemPageType> toggleIndexDic;
    std::map<Game::EItemPageType, std::vector<Stack>> m_itemDict;
    uint32_t m_uiSelectItemID = 0;
    int32_t selectTagKey = 0;
    std::vector<Stack> currPageItemListTemp;
    std::vector<Engine::Ref<Engine::SceneObject>> currShowItemObjectList;
    Engine::Ref<UI::ItemBtnView> currSelectItem;
    int32_t _defaultSelectedIndex = 0;
    bool _hasChosenDefaultTab = false;
    int32_t _iIndex = -1;
    tsl::ordered_map<int32_t, Engine::Ref<Engine::SceneObject>> _dictClone;
    HeroShow m_show;
    bool m_hooked = false;
};

}  // namespace Zel::Item::View
