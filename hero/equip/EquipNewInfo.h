#pragma once

#include <cstdint>
#include <memory>

#include "game/PropertyData.h"
#include "hero/equip/EquipNewData.h"

namespace Zel::Protocol {
class HeroEquipNew;
}

namespace Zel::Hero::Model {

class HeroInfo;

// One owned piece of equipment or treasure (or an unowned one built for display).
class EquipNewInfo {
public:
    EquipNewInfo() = default;
    // An unowned piece of a template at the given levels (guid 0).
    explicit EquipNewInfo(uint32_t templateId, uint32_t strengthenLevel = 0, uint32_t refineLevel = 0);
    explicit EquipNewInfo(const Protocol::HeroEquipNew& record);

    const std::shared_ptr<const EquipNewData>& Data() const { return data; }
    uint64_t Guid() const { return guid; }
    uint32_t EquipRefine() const { return equipRefine; }
    uint32_t EquipStrengthenLevel() const { return equipStrengthenLevel; }
    uint64_t EquippedOnHeroId() const { return isEquippedOnHeroId; }
    uint32_t TemplateId() const { return data ? data->newEquipID : templateId; }
    uint32_t Part() const { return data ? static_cast<uint32_t>(data->partType) : 0; }
    uint32_t Quality() const { return data ? data->quality : 0; }
    bool IsTreasure() const { return data && data->IsTreasure(); }

    // CalProperty(base, add, level) of the strengthen and refine sets at the piece's levels; empty without
    // row.
    Game::PropertyData ProperStrengAdd() const;
    Game::PropertyData ProperStrengPercent() const;
    Game::PropertyData ProperRefineAdd() const;
    Game::PropertyData ProperRefinePercent() const;

    // fateCount becomes the number of the hero's fates that name this piece's config id.
    void SetFateCount(const HeroInfo* hero);
    // Takes the levels of a server record (guid and row are kept unless the template differs).
    void Apply(const Protocol::HeroEquipNew& record);

    std::shared_ptr<const EquipNewData> data;
    uint32_t templateId = 0;  // kept for a piece whose template has no row
    uint64_t guid = 0;
    uint32_t equipRefine = 0;
    uint32_t eqiupRefineExp = 0;
    uint32_t equipStrengthenLevel = 0;
    uint32_t treasureStrengthenrExp = 0;
    uint32_t fateCount = 0;
    uint32_t awakeLevel = 0;
    uint64_t isEquippedOnHeroId = 0;
};

}  // namespace Zel::Hero::Model
