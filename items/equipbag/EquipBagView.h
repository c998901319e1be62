/*
 * Declares the state and entry points of a bag screen that shows either stackable items or single
 * equipment pieces. Item buttons are kept in an insertion-ordered map keyed by id and piece
 * buttons in a plain vector, with a separate selected id for each kind. Clicks, inventory changes
 * and rewards enter through public methods, and what must last between those calls lives in the
 * fields, so a change to one path has to respect the others. Most UI types are only forward
 * declared, so a source file that calls into one needs its full header, while ItemProxy is
 * included because its nested types are named here.
 */
#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/GameResData.h"
#include "items/model/ItemProxy.h"
#include "items/recycle/ERecycleType.h"

namespace Engine {
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
class UIToggle;
}  // namespace Engine
namespace Zel::Game {
class GameProxy;
}
namespace Zel::Hero::Model {
class EquipNewInfo;
}
namespace Zel::UI {
class GameResBigView;
class ItemBtnView;
}  // namespace Zel::UI
namespace Zel::Item::View {
class EquipBtnView;
class EquipInfoWinView;
class ItemTemplate;
}  // namespace Zel::Item::View

namespace Zel::Equip::View {

// The older equipment bag ("ui/equip/equip_bag_view"): a tab of the item pages a global setting names
// (equipment materials and chips) and a tab of the pieces no hero wears, with the item's use, combine, sale
// and where-to-get buttons or the piece's info window.
class EquipBagView final : public Engine::Component {
    ZEL_COMPONENT(EquipBagView)

public:
    static constexpr const char* m_strPrefabPath = "ui/equip/equip_bag_view";
    static constexpr const char* NEW_HAND_ITEM_BAG_VIEW_CHANGE_TOGGLE =
        "NEW_HAND_ITEM_BAG_VIEW_CHANGE_TOGGLE";
    static constexpr const char* NEW_HAND_ITEM_HERO_SOUL_CLICK = "NEW_HAND_ITEM_HERO_SOUL_CLICK";
    // These three constants are equal but independent: changing one leaves the other two at 2, so
    // a change in the number of tabs means deciding on each of them.
    static constexpr uint32_t MAX_TAB = 2;
    static constexpr uint32_t SHOW_TAB = 2;
    static constexpr uint32_t EQUIP_TAB_INDEX = 2;
    static constexpr uint32_t WordTitle = 10140001;
    static constexpr uint32_t WordTabFirst = 10140043;
    static constexpr uint32_t WordOwned = 10140008;
    static constexpr uint32_t WordUseCount = 10140035;
    static constexpr uint32_t WordShort = 10140034;
    static constexpr uint32_t MultiUseMax = 10;

    using Stack = Item::Model::ItemProxy::Stack;
    using Piece = std::shared_ptr<Hero::Model::EquipNewInfo>;

    // tsl::ordered_map iterates in insertion order, and its plain erase keeps that order at linear
    // cost; unordered_erase would move the last button into the gap and upset the order.
    tsl::ordered_map<uint32_t, Engine::Ref<UI::ItemBtnView>> m_dictItemBtn;
    std::map<uint32_t, std::vector<uint32_t>> m_itemDict;
    std::vector<Engine::Ref<Item::View::EquipBtnView>> equipList;
    // Starts at 1 while _defaultSelectedIndex starts at 0, so check which base a value counts from
    // before copying it between the two.
    uint32_t m_eCurShowType = 1;
    uint32_t m_uiSelectItemID = 0;
    // Needs 64 bits because pieces are identified by guid, as in Proc_RemoveEquip; squeezed into
    // 32 bits, guid 4294967297 would turn into 1 and could match another piece.
    uint64_t m_uiSelectEquipNewID = 0;
    std::map<int, Engine::Ref<Engine::SceneObject>> _dictClone;
    std::vector<Engine::Ref<Engine::UIToggle>> m_listToggle;
    std::vector<Engine::Ref<Engine::SceneObject>> m_listTipIcon;
    Engine::Ref<Engine::UILabel> m_lbTitle, m_lbItemName, m_lbItemCount, m_lbItemUseCount, m_lbItemDes,
        m_lbItemJoke, m_lbChipItemNeedCnt, m_lbChipCount, m_lbChipCombine, m_lbPrice, restric;
    // The info window's fixed captions.
    Engine::Ref<Engine::UILabel> m_lbSaleSingle, m_lbSale, m_lbGain, m_lbUse, m_lbGainLong, m_lbHeroSoul;
    Engine::Ref<Engine::UIScrollView> m_svItemList;
    Engine::Ref<Engine::UIGrid> m_gdItemList;
    Engine::Ref<Engine::UISprite> m_spSlideHelper;
    Engine::Ref<Engine::SceneObject> m_T_ItemBtn, m_spItemInfoWin, iconRoot, templateObject, m_goCore;
    Engine::Ref<Engine::SceneObject> m_btnGain, m_btnUse, m_btnUseMulti, m_btnGainLong, m_btnSale,
        m_btnCombine;
    Engine::Ref<UI::GameResBigView> resBigView;
    Engine::Ref<Item::View::EquipInfoWinView> equipInofView;

    int32_t DefaultSelectedIndex() const { return _defaultSelectedIndex; }
    // Only stores the index and switches no tab by itself. The value is signed while ShowTab takes
    // an unsigned one, so a -1 passed on unchecked would arrive there as 4294967295.
    void DefaultSelectedIndex(int32_t index) { _defaultSelectedIndex = index; }

    void ClickTag(Engine::UIToggle* toggle);
    void ClickItemBtn(UI::ItemBtnView* button);
    void OpenEquipInfoView(Item::View::EquipBtnView* button);
    void ClickCombine();
    void ClickSale();
    void ClickGain();
    void ClickUse();
    void ClickUseMulti();
    void ClickClose();
    void RealClose();
    void CountDown();
    // The records are borrowed for the length of the call; code that needs them later has to copy
    // them.
    void Proc_AddItem(const Item::Model::ItemProxy::Records& records);
    void Proc_RemoveItem(const Item::Model::ItemProxy::Records& records);
    // Taken by value, so the method holds its own shared pointers and the pieces stay alive while
    // it runs, even if the caller drops its list.
    void Proc_AddEquip(std::vector<Piece> pieces);
    void Proc_RemoveEquip(uint64_t guid, Piece piece);
    void RecycleGetItem(Game::ERecycleType type, const std::vector<Game::GameResData>& rewards);
    void InstantiateObject(const std::vector<Game::GameResData>& rewards);
    Item::View::ItemTemplate* GetDictTemplate(int index) const;
    void Finish();
    void CloseCallHandler(Engine::SceneObject* object);
    void ShowTab(uint32_t tab);
    // The shown item buttons' ids, and the shown pieces' guids, in grid order.
    std::vector<uint32_t> ShownItems() const;
    // Returns a fresh vector by value, so callers may keep or change it without touching the grid.
    std::vector<uint64_t> ShownPieces() const;
    // Items that can combine first, then higher quality, then larger stacks.
    static int CompareItems(const Item::Model::ItemInfo& a, const Item::Model::ItemInfo& b);
    // The screen as the function window of Equip_Bag.
    static void RegisterWindow(Game::GameProxy& game);
    // Static like its counterpart, so the window can be registered or removed while no view
    // instance exists.
    static void RemoveWindow(Game::GameProxy& game);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Bind();
    void ResetPanel();
    void ResizeHelper();
    void ResetTip();
    void ManageListByItemType(uint32_t tab, uint32_t id, bool remove);
    UI::ItemBtnView* CreateItemBtn(const Stack& item);
    void CreateEquipBtn(const Piece& piece);
    void ResetItemInfo(const Stack& item);
    void Use(uint32_t count);
    // A Stack can be null, as the lookup in CombineChipView::RefreshCombineCount shows, so test
    // the result before reading it.
    Stack Selected() const;

    int32_t _defaultSelectedIndex = 0;
    bool m_hooked = false;
};

}  // namespace Zel::Equip::View
