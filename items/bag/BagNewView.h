#pragma once

#include <cstdint>
#include <vector>

#include "engine/Object.h"
#include "engine/Task.h"
#include "game/FunctionType.h"
#include "game/ITabInfo.h"
#include "ui/BaseView.h"

namespace Engine {
class UIGrid;
class UILabel;
class UIScrollView;
class UIToggle;
}  // namespace Engine
namespace Observers {
class INotification;
}

namespace Zel::BagNew::View {

class BagNewTabTemplate;
class BagNewTemplate;

// The bag screen ("ui/bag_new/bag_new_view"): the tabs a feature's function type offers, the shown tab's
// entries two to a row (a recycling list beyond eight), a sell button, the bag-limit line and, in the hero
// bag's chip tab, the switch that lists the chips the player lacks. It redraws at the end of every batch of
// the bag model: the whole list when entries came or went, else only the changed cells.
class BagNewView final : public UI::BaseView {
    ZEL_COMPONENT(BagNewView)

public:
    static constexpr const char* m_strPrefabPath = "ui/bag_new/bag_new_view";
    static constexpr const char* NEW_HAND_INITED_NEW_BAG_TABS = "NEW_HAND_INITED_NEW_BAG_TABS";
    static constexpr const char* NEW_HAND_REFRESHED_NEW_BAG_LIST = "NEW_HAND_REFRESHED_NEW_BAG_LIST";
    static constexpr int itemWidth = 425;
    static constexpr int itemHeight = 125;
    static constexpr int limitDisplayItemCount = 8;
    static constexpr float RedrawDelay = 0.5f;
    // The hero-chip tab of the hero bag lists the chips the player lacks too; the bag model sets it from
    // the preference store.
    static thread_local bool _showNoHaveHeroChip;

    Engine::Ref<Engine::UIGrid> gdTabs;
    Engine::Ref<Engine::SceneObject> templateTabs, wrapItems, templateCell, goCloseBtn, noHaveHeroChipObj,
        spNoHaveHeroChip;
    Engine::Ref<Engine::UIScrollView> svItems;
    Engine::Ref<Engine::SceneObject> gdItems;
    Engine::Ref<Engine::UILabel> lbSellBtn, lbNumLimit, lbNoHaveHeroChip;

    void SetViewType(Game::FunctionType type);
    void ClickTab(Engine::UIToggle* toggle);
    void RefreshItemList();
    void RefreshItems();
    void RefreshItemById(uint64_t identity, const Model::Entry& entry);
    void OnUpdateItem(Engine::SceneObject* cell, int wrapIndex, int realIndex);
    void ClickSell();
    void ClickChooseShowHeroChipBtn();
    bool TryRefreshWhenSellViewClosed(Observers::INotification* n);
    void RealClose() override;

    const std::vector<Model::ITabInfo*>& Tabs() const { return tabs; }
    int TabIndex() const { return m_TabIndex; }
    Game::FunctionType CurFunctionType() const { return curFunctionType; }
    // The cells under wrapItems, in child order.
    std::vector<BagNewTemplate*> Cells() const;

protected:
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;

private:
    Model::ITabInfo* ShownTab() const;
    bool ShowsNotOwnedChips() const;
    void RefreshTabs();
    void RefreshReminders();
    Engine::Task ReminderStep();

    std::vector<Model::ITabInfo*> tabs;
    std::vector<Engine::Ref<BagNewTabTemplate>> m_TabTemplates;
    int m_TabIndex = 0;
    Game::FunctionType curFunctionType = Game::FunctionType::Null;
    bool _refreshListWhenSellViewClosed = false;
    bool m_delegatesOn = false;
};

}  // namespace Zel::BagNew::View
