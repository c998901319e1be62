#pragma once

#include <cstdint>
#include <vector>

#include "battle/model/BattleRows.h"
#include "engine/Object.h"

namespace Zel::Battle::Soldier {
class SoldierInstance;
}

namespace Zel::Battle::Skill {

// One cast of one skill by one fighter: the row, the level, the caster and the receivers, and the resolution
// of each hit (rolls in a fixed order, damage and healing through the script formulas, anger on hit and kill).
// Buffs, reflection, life steal, projectiles and the skill's effects are not part of this cast yet.
class SkillInstance {
public:
    using SoldierInstance = Soldier::SoldierInstance;

    SkillInstance(uint32_t skillId, uint16_t skillLevel, SoldierInstance* sender);

    const Rows::SkillData* skillData = nullptr;
    uint16_t skillLevel = 0;

    SoldierInstance* Sender() const { return _sender.get(); }
    // Drops dead or destroyed receivers (in place, order kept) and returns the living ones.
    std::vector<SoldierInstance*> ReceiverList();
    void ReceiverList(const std::vector<SoldierInstance*>& list);
    void DelDeadReceivers();
    size_t ReceiverCount() const { return _receiverList.size(); }

    void PlayChantEff() {}
    void PlayReleaseEff() {}
    // Resolves one hit on the current receivers.
    void Hit();

    bool CanDispose() const { return _canDispose; }
    void Dispose() { _canDispose = true; }
    bool IsPause() const { return _isPause; }
    void IsPause(bool value) { _isPause = value; }
    bool IsFirstHit() const { return _isFirstHit; }

private:
    Engine::Ref<SoldierInstance> _sender;
    std::vector<Engine::Ref<SoldierInstance>> _receiverList;
    bool _ignoreTimeScale = false;
    bool _isPause = false;
    bool _canDispose = false;
    bool _isFirstHit = true;
};

}  // namespace Zel::Battle::Skill
