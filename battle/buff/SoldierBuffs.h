#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "battle/BattleRows.h"
#include "battle/buff/BuffData.h"
#include "engine/Object.h"
#include "game/PropertyData.h"

namespace Engine {
class SceneObject;
}
namespace Zel::Battle::Soldier {
class SoldierInstance;
}

namespace Zel::Battle::Buff {

class BuffInstance;

// The rules of a soldier's buffs and bonuses: the buff list's add, refresh, priority and clearing rules, the
// sums of buff results and attribute bonuses, the passive-skill bonuses it receives, and the recomputation of
// its record's attributes whenever one of them changes.
class SoldierBuffs {
public:
    using SoldierInstance = Soldier::SoldierInstance;

    explicit SoldierBuffs(SoldierInstance* owner) : _owner(owner) {}
    SoldierBuffs(const SoldierBuffs&) = delete;
    SoldierBuffs& operator=(const SoldierBuffs&) = delete;

    // The new buff, or nothing (Team battle, unknown row, boss, refresh of a held buff, lower priority).
    BuffInstance* AddBuff(uint32_t buffId, uint16_t skillLevel);
    void RemoveBuff(BuffInstance* buff);
    void ClearBuff();
    const BuffEffect& Totals() const;
    std::vector<BuffInstance*> BuffList() const;

    void AddPassiveSkill(const Rows::SkillData& row, uint16_t level);
    void RemovePassiveSkill(const Rows::SkillData& row, uint16_t level);
    void ClearPassiveSkill();
    size_t PassiveSkillEffectCount(uint32_t skillId) const;

    void UpdateBaseSoldierInfoPropertyData();
    void AddElsePropertyData(const Game::PropertyData* value, const Game::PropertyData* percent);
    void RemoveElsePropertyData(const Game::PropertyData* value, const Game::PropertyData* percent);
    // The bonus of a running combination skill; none while no combination runs or its formula gives none.
    void ComboSkillPDValue(const std::optional<Game::PropertyData>& value);
    const std::optional<Game::PropertyData>& ComboSkillPDValue() const;

    const Game::PropertyData& BuffPDValue() const;
    const Game::PropertyData& BuffPDPercent() const;
    const Game::PropertyData& PassiveSkillPDValue() const;
    const Game::PropertyData& PassiveSkillPDPercent() const;

private:
    void FreezeByTotals(bool added);

    // The state is the soldier's own fields; this class keeps the rules that work on them.
    SoldierInstance* _owner;
};

}  // namespace Zel::Battle::Buff
