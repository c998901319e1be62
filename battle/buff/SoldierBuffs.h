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

// A soldier's buffs and bonuses: the buff list with its add, refresh, priority and clearing rules, the sums
// of buff results and attribute bonuses, the passive-skill bonuses it receives, and the recomputation of its
// record's attributes whenever one of them changes.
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
    const BuffEffect& Totals() const { return _buffEffect; }
    std::vector<BuffInstance*> BuffList() const;

    void AddPassiveSkill(const Rows::SkillData& row, uint16_t level);
    void RemovePassiveSkill(const Rows::SkillData& row, uint16_t level);
    void ClearPassiveSkill();
    size_t PassiveSkillEffectCount(uint32_t skillId) const;

    void UpdateBaseSoldierInfoPropertyData();
    void AddElsePropertyData(const Game::PropertyData* value, const Game::PropertyData* percent);
    void RemoveElsePropertyData(const Game::PropertyData* value, const Game::PropertyData* percent);
    // The bonus of a running combination skill; none while no combination runs or its formula gives none.
    void ComboSkillPDValue(const std::optional<Game::PropertyData>& value) {
        _comboSkillPDValue = value;
        UpdateBaseSoldierInfoPropertyData();
    }
    const std::optional<Game::PropertyData>& ComboSkillPDValue() const { return _comboSkillPDValue; }

    const Game::PropertyData& BuffPDValue() const { return _buffPDValue; }
    const Game::PropertyData& BuffPDPercent() const { return _buffPDPercent; }
    const Game::PropertyData& PassiveSkillPDValue() const { return _passiveSkillPDValue; }
    const Game::PropertyData& PassiveSkillPDPercent() const { return _passiveSkillPDPercent; }

private:
    void FreezeByTotals(bool added);

    SoldierInstance* _owner;
    std::vector<Engine::Ref<BuffInstance>> _buffList;
    BuffEffect _buffEffect;
    Game::PropertyData _buffPDValue, _buffPDPercent;
    Game::PropertyData _passiveSkillPDValue, _passiveSkillPDPercent;
    std::optional<Game::PropertyData> _comboSkillPDValue;
    std::map<uint32_t, std::vector<Engine::Ref<Engine::SceneObject>>> _passiveSkillEffectDic;
};

}  // namespace Zel::Battle::Buff
