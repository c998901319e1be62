/*
 * Declares the screen that lists god weapons by site, with its tab, refresh and press entry
 * points, and the widget references that one Bind call fills for the later refreshes.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/Object.h"
#include "heroscreens/godweapon/GodWeaponItemDetailSubView.h"
#include "ui/BaseView.h"

namespace Engine {
class SceneObject;
class UILabel;
class UIScrollView;
class UIToggle;
}  // namespace Engine
namespace Zel::GodWeapon::Model {
class GodWeaponInfo;
}

namespace Zel::GodWeapon::View {

// The god-weapon screen: the weapons of one site under four tabs, promotion by one level, the details of a
// held weapon and the summed attributes every hero receives.
class GodWeaponListView final : public UI::BaseView {
    ZEL_COMPONENT(GodWeaponListView)

public:
    static constexpr const char* PATH = "ui/god_weapon/god_weapon_list_view";
    static constexpr uint32_t WordTab1 = 14820001;  // to 14820004
    static constexpr uint32_t WordTotalTitle = 14820011;
    static constexpr float PROP_LIMIT = 100000;
    static constexpr size_t TABS = 4;

    // Handles the onChange event of the tab toggles; also reached when a toggle is switched off,
    // which it ignores.
    void ClickTab(Engine::UIToggle* toggle);
    void ClickShowPromotePanel(const std::shared_ptr<Model::GodWeaponInfo>& info);
    void PressIcon(const std::shared_ptr<Model::GodWeaponInfo>& info);
    void ReleaseIcon();

    void RefreshReminders();
    void RefreshWeapons();
    void RefreshTotalProp();

    // The site from 1 to 4, not the array index of the tab.
    uint8_t SelectedSite() const { return _selectedIndex; }
    Engine::SceneObject* Items() const { return gdItems.get(); }
    Engine::SceneObject* TotalProps() const { return gdTotalProps.get(); }
    // Null when the prefab has no detail panel.
    Engine::SceneObject* Detail() const;

protected:
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;

private:
    // Has to run before the widget references are used; RegisterDelegates and InitFixedObjects
    // both call it.
    void Bind();
    // Takes the id only to match the delegate's signature and forwards to RefreshTotalProp.
    void RefreshTotalProps(uint32_t weaponId);
    void RefreshAllWeaponInfo();

    std::array<Engine::Ref<Engine::UIToggle>, TABS> toggleTabs;
    std::array<Engine::Ref<Engine::UILabel>, TABS> lbTabs;
    std::array<Engine::Ref<Engine::SceneObject>, TABS> reminders;
    Engine::Ref<Engine::SceneObject> goItemTemplate, goTotalPropTemplate;
    Engine::Ref<Engine::UIScrollView> svItems, svTotalProps;
    Engine::Ref<Engine::SceneObject> gdItems, gdTotalProps;
    Engine::Ref<Engine::UILabel> lbTotalPropWord;
    Engine::Ref<GodWeaponItemDetailSubView> itemDetailSubView;
    // Starts at site 1 and is set only to index + 1 of an open tab, so _selectedIndex - 1 stays a
    // valid index into toggleTabs.
    uint8_t _selectedIndex = 1;
    // Keeps the sound of the first tab selection back.
    bool _hasChosenDefaultTab = false;
    bool m_bound = false;
    // True once the controller delegates were added, which UnregisterDelegates checks.
    bool m_hooked = false;
};

}  // namespace Zel::GodWeapon::View
