#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "framework/Hook.h"
#include "game/EBaseResType.h"

namespace Engine {
class SceneObject;
class UIToggle;
}  // namespace Engine
namespace Zel::Hero::Model {
class EquipNewInfo;
class HeroInfo;
}  // namespace Zel::Hero::Model

namespace Zel::EquipNew::View {

class AbstractEquipNewView;

// The strengthen/refine container of the detail screen: six tabs over six growth panels (0 strengthen, 1
// treasure strengthen, 2 refine, 3 evolve, 4 star-up, 5 recommended). It decides which tabs exist and which
// panel shows first, forwards item and gold changes to the shown panel, keeps the refine dot and, when the
// detail screen closes, flies the wearer's gains. Its parts: the toggles under "tabs", the panels under
// "contents" (in tab order), "remineder", "core" and "closeBtn".
class EquipNewStrengthenRefineView final : public Engine::Component {
    ZEL_COMPONENT(EquipNewStrengthenRefineView)

public:
    using Piece = std::shared_ptr<Hero::Model::EquipNewInfo>;
    using HeroPtr = std::shared_ptr<Hero::Model::HeroInfo>;

    static constexpr const char* PrefabPath = "ui/equipnew/equip_new_streng_refine_view";
    static constexpr const char* DETAIL_PATH = "ui/equipnew/equip_new_view";
    static constexpr const char* NEW_HAND_CHANGE_TOGGLE = "NEW_HAND_EQUIPNEW_REFINE_VIEW_CHANGE_TOGGLE";
    static constexpr int32_t TabCount = 6;

    // The item model stands above the equipment screens; it installs how a container follows its added and
    // removed items (on: follow with these callbacks; off: stop).
    using FollowItems = std::function<void(const void* who, bool on, std::function<void()> added,
                                           std::function<void()> removed)>;
    ZEL_HOOK static thread_local FollowItems followItems;

    std::vector<Engine::Ref<Engine::UIToggle>> toggleList;
    std::vector<Engine::Ref<Engine::SceneObject>> contentsList;
    Engine::Ref<Engine::SceneObject> remineder, grid, core, closeBtn;
    // The wearer, none from the bag.
    HeroPtr hero;

    void OpenUI(Piece piece, HeroPtr wearer, int32_t defaultIndex);
    void Equip(Piece piece);
    const Piece& Equip() const { return _equip; }
    int32_t DefaultSelectedIndex() const { return _defaultSelectedIndex; }
    void DefaultSelectedIndex(int32_t index) { _defaultSelectedIndex = index; }
    int32_t CurrentSelectedIndex() const { return _currentSelectedIndex; }
    // The panel of a tab, none when its object has no panel.
    AbstractEquipNewView* Panel(int32_t index) const;
    bool TabShown(int32_t index) const;

    void ClickToggleHandler(Engine::UIToggle* tab);
    // Another piece in the shown panel (a suit piece of the detail screen was tapped).
    void SwitchEquip(Piece piece);
    void checkRemineder();
    void CloseHandler();
    void CloseAllHandler();
    // Flies the wearer's gains since OpenUI; closes no view.
    void RealClose();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Init();
    void Bind();
    void Proc_AddItem();
    void Proc_RemoveItem();
    void SetBaseResHandler(Game::EBaseResType type, uint32_t oldValue, uint32_t newValue);
    void SetRefineLevelHandler(uint64_t guid, uint32_t oldLevel, uint32_t newLevel, uint32_t experience);
    void ShowPanel(int32_t index, bool on);

    Piece _equip;
    HeroPtr _oldHeroInfo;
    bool isInit = false;
    int32_t _defaultSelectedIndex = 0;
    int32_t _currentSelectedIndex = 0;
    bool m_resHooked = false, m_refineHooked = false, m_itemsHooked = false;
};

}  // namespace Zel::EquipNew::View
