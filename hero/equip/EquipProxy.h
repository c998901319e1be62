#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"

namespace Zel::Protocol {
class HeroEquipInfo;
}

namespace Zel::Hero::Model {

class EquipInfo;

// The older per-slot equipment of the owned heroes: applies a confirmed strengthening to a hero's slot and
// tells the screens. A hero the player does not own, or a slot the hero does not have, is logged and ignored.
class EquipProxy final : public Engine::Component {
    ZEL_COMPONENT(EquipProxy)

public:
    using Item = std::shared_ptr<const EquipInfo>;
    // (hero id, new item, previous item or null)
    using SetStrengthen = Engine::Event<uint64_t, Item, Item>;

    static thread_local EquipProxy* instance;

    // Replaces slot `index` of the hero's older equipment with the record (an index one past the end adds the
    // slot, with no previous item), recomputes the hero's attributes and raises setStrengthen. False (logged)
    // when nothing was changed.
    bool StrengthenEquip(uint64_t heroId, uint32_t index, const Protocol::HeroEquipInfo& record);

    SetStrengthen setStrengthen;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Zel::Hero::Model
