/*
 * Declares the state and handlers of a view that offers recipes by compose type and shows one
 * chosen recipe in detail. The recipes are ComposeData rows, grouped under EComposeType in
 * m_composeDict and shared by pointer with the recipe table. ComposeController opens the view by
 * its prefab path, hands it a default index, and raises refreshComposeViewDelegate once a compose
 * has succeeded.
 */
#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "items/compose/EComposeType.h"

namespace Engine {
// Only handles, pointers and references to these classes appear below, so forward declarations are
// enough; code that uses their members has to include the full headers itself.
class UIGrid;
class UILabel;
class UIPanel;
class UIScrollView;
class UISprite;
class UIToggle;
}  // namespace Engine
namespace Zel::UI {
class GameResBigView;
class ItemBtnView;
}  // namespace Zel::UI
namespace Zel::Item::View {
class ItemWrap;
}
class ComposeCostResView;

namespace Zel::Compose::Model {
class ComposeData;
}

namespace Zel::Compose::View {

// The compose view ("ui/compose/compose_bag_view"): the offered recipes in three tabs by compose type, the
// selected recipe's target, gold cost and material costs, and the compose button with its number picker.
class ComposeBagView final : public Engine::Component {
    ZEL_COMPONENT(ComposeBagView)

public:
    static constexpr const char* m_strPrefabPath = "ui/compose/compose_bag_view";
    static constexpr uint32_t WordTitle = 10140062;
    static constexpr uint32_t WordCompose = 10140010;
    static constexpr uint32_t WordNeed = 10140040;
    static constexpr uint32_t WordNothingToCompose = 13921026;
    // EComposeType has three values besides Null and this array has three entries, so a new tab
    // type needs a new word here too.
    static constexpr uint32_t WordTabs[3] = {17910002, 17910003, 10140041};
    static constexpr int MaxCells = 35;
    // With MaxCells at 35 this makes 35 / 5 = 7 full rows; a MaxCells that is no multiple of it
    // would leave the last row short.
    static constexpr int PerRow = 5;

    using Row = std::shared_ptr<const Model::ComposeData>;

    // The rows are const and shared, so the lists stay usable after ComposeData::Clear, but they
    // then hold the old rows until they are grouped again.
    std::map<EComposeType, std::vector<Row>> m_composeDict;
    int32_t selectTagKey = 0;
    std::vector<Row> currPageItemListTemp;
    uint32_t m_uiSelectComposeID = 0;
    Engine::Ref<UI::ItemBtnView> currSelectItem;
    std::vector<Engine::Ref<Engine::UIToggle>> m_listToggle;
    std::vector<Engine::Ref<Engine::UISprite>> m_listTipIcon;
    Engine::Ref<Engine::UIGrid> m_gdItemList;
    Engine::Ref<Engine::UIScrollView> m_svItemList;
    Engine::Ref<Item::View::ItemWrap> itemWrap;
    Engine::Ref<UI::ItemBtnView> m_T_ItemBtn;
    Engine::Ref<Engine::UISprite> m_spItemInfoWin;
    Engine::Ref<Engine::SceneObject> iconRoot, m_goCore, m_hero_Template, titleLabelT1, titleLabelT2;
    Engine::Ref<Engine::UIPanel> m_heroPanel;
    Engine::Ref<UI::GameResBigView> resBigView;
    std::vector<Engine::Ref<Engine::SceneObject>> currShowItemObjectList;
    Engine::Ref<Engine::UILabel> m_lbItemName, m_lbItemCount, m_lbNeedGold, m_lbNeedGoldCount,
        m_lbItemCompose;
    std::vector<Engine::Ref<ComposeCostResView>> costObj;
    std::map<int, Engine::Ref<Engine::SceneObject>> _dictClone;

    int32_t DefaultSelectedIndex() const { return _defaultSelectedIndex; }
    // ComposeController calls this after UIMgr::Open has returned, so nothing that runs during
    // Open can see the index yet.
    void DefaultSelectedIndex(int32_t index) { _defaultSelectedIndex = index; }
    void ClickTag(Engine::UIToggle* toggle);
    void ClickItemBtn(UI::ItemBtnView* cell);
    void ClickCompose();
    void ClickClose();
    void RealClose();
    void RefreshView();
    void composeItem(const Row& row, uint32_t count);
    void ShowTipsHandler(Engine::SceneObject* cell, bool show);
    void CloseCallHandler(Engine::SceneObject* object);
    // The shown cells, without those being destroyed.
    std::vector<Engine::SceneObject*> Cells() const;
    bool DetailShown() const;

    // Takes rows by reference, so a Row must be known to be non-null before it is dereferenced for
    // this call.
    static int SortItem(const Model::ComposeData& a, const Model::ComposeData& b);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Bind();
    void GroupRecipes();
    void ResetListWindow();
    void ResetTips();
    void CreatePage();
    void OnInitializeItem(Engine::SceneObject* cell, int childIndex, int row);
    void ShowDetail(const Model::ComposeData& row);
    void ShowInfoWin(bool show);

    int32_t _defaultSelectedIndex = 0;
    bool _hasChosenDefaultTab = false;
    bool m_hooked = false;
};

}  // namespace Zel::Compose::View
