#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "battle/soldier/SoldierInstance.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "framework/Hook.h"

namespace Engine {
class SceneObject;
class UILabel;
class UITexture;
}  // namespace Engine

namespace Zel::Battle::Soldier {
class SoldierInstance;
}

namespace Zel::Map::View::ArrangeHelper {
class HeroDragDropItem;
}

namespace Zel::Map::View {

// One seat of a formation panel: its lock, empty and hero looks, the halo under the model and the remove
// button. The model hangs under "heroDragDropContainer/heroDragDropItem/heroModelRoot". The hero screens'
// summary panel seats its figures in it too, so it sits below both; what only the formation screen knows
// comes through the two hooks it installs.
class ArrangeHeroItemView final : public Engine::Component {
    ZEL_COMPONENT(ArrangeHeroItemView)

public:
    static constexpr const char* HALO_TEXTURE = "texture/guanka_chuzhan_guangquan";
    static constexpr uint32_t WordEmptySeat = 10170075;

    // The sortie list being edited while the formation screen is open, else null (the player's own list
    // then).
    ZEL_HOOK static thread_local std::function<const std::vector<uint32_t>*()> editingSortieList;
    // The remove button: the open formation screen's panel of this seat's kind takes the seat out.
    ZEL_HOOK static thread_local std::function<void(ArrangeHeroItemView* seat)> removeSeatHero;

    bool IsOpen() const { return _isOpen; }
    void IsOpen(bool value);
    uint32_t HeroId() const { return _heroId; }
    Battle::Soldier::SoldierInstance* SoldierInstance() const { return _soldierInstance.get(); }
    bool IsSortie() const { return _isSortie; }

    void SetSoldierInstance(Battle::Soldier::SoldierInstance* si, bool isSortie);
    void SetHaloColor(uint32_t starLevel);
    void SetHaloDefaultColor();
    void ClickRemoveBtn();
    void SetDragItemActive();
    void OnSetFormationListHandler(const std::vector<uint32_t>& formationList);

    // Parts, bound by name when the seat wakes.
    Engine::Ref<Engine::UITexture> haloTexture;
    Engine::Ref<Engine::SceneObject> tipRoot, spSuo, btnRemove, modelRoot, noBG;
    // The draggable holder of the seat's model. It belongs to the formation screen, so the item binds itself
    // here when it wakes and again when two seats exchange their items.
    Engine::Ref<ArrangeHelper::HeroDragDropItem> dragItem;
    Engine::Ref<Engine::UILabel> tipLabel, tipLabelNoHero, lbNo;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Bind();
    Engine::SceneObject* ModelParent() const;
    // The sortie list the remove button judges by: the one being edited while the formation screen is open.
    static const std::vector<uint32_t>* SortieList();
    bool ShowRemoveFor(bool hasHero) const;

    bool _isOpen = true;
    uint32_t _heroId = 0;
    bool _isSortie = true;
    bool m_hooked = false;
    bool m_bound = false;
    Engine::Ref<Battle::Soldier::SoldierInstance> _soldierInstance;
};

}  // namespace Zel::Map::View
