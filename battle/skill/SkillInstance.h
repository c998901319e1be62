#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "battle/BattleRows.h"
#include "battle/soldier/SoldierInstance.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
}
namespace Zel::Battle::Buff {
class BuffInstance;
}

namespace Zel::Battle::Skill {

// One cast of one skill by one fighter: the row, the level, the caster and the receivers; its chant and
// release effects (projectiles for the trace show types) and the resolution of each hit: rolls in a fixed
// order, damage and healing through the script formulas, reflection, life steal, anger on hit and kill, and
// the buffs the skill hands out on its first hit.
class SkillInstance : public std::enable_shared_from_this<SkillInstance> {
public:
    using SoldierInstance = Soldier::SoldierInstance;
    using SoldierList = std::vector<SoldierInstance*>;
    // The sending soldiers of the combination the director holds for a skill id; none while it holds no
    // record for it. `comboSenders`, when set, answers in the director's place.
    static std::optional<SoldierList> ComboSenders(uint32_t skillId);
    static thread_local std::function<std::optional<SoldierList>(uint32_t skillId)> comboSenders;

    SkillInstance(uint32_t skillId, uint16_t skillLevel, SoldierInstance* sender);

    const Rows::SkillData* skillData = nullptr;
    uint16_t skillLevel = 0;

    SoldierInstance* Sender() const { return _sender.get(); }
    // Drops dead or destroyed receivers (in place, order kept) and returns the living ones.
    std::vector<SoldierInstance*> ReceiverList();
    void ReceiverList(const std::vector<SoldierInstance*>& list);
    void DelDeadReceivers();
    size_t ReceiverCount() const { return _receiverList.size(); }

    void PlayChantEff();
    void PlayReleaseEff();
    // Resolves one hit on the current receivers.
    void Hit();
    // A projectile arrived: the hit goes to that target alone (to nobody when it is gone).
    void HitFromBullet(SoldierInstance* target);

    bool CanDispose() const { return _canDispose; }
    void Dispose() { _canDispose = true; }
    bool IsPause() const { return _isPause; }
    void IsPause(bool value);
    bool IsFirstHit() const { return _isFirstHit; }
    bool IgnoreTimeScale() const { return _ignoreTimeScale; }
    // Parks every effect and projectile of the cast in the battle resource cache.
    void ClearEffGo();
    std::vector<Engine::SceneObject*> EffGOList() const;

    // The hp per tick of a freshly added damage- or healing-over-time buff: the buff's hpMinus (else hpPlus)
    // value as a percent of the caster's physical attack.
    static void CalBuffChangeHpHpMinusHpPlus(Buff::BuffInstance* buff, SoldierInstance* holder,
                                             SoldierInstance* caster, SoldierInstance* receiver);

private:
    void AddBuffTo(SoldierInstance* target, const Rows::SkillBuffConf& conf, SoldierInstance* receiver);
    void KeepEff(Engine::SceneObject* eff);

    Engine::Ref<SoldierInstance> _sender;
    std::vector<Engine::Ref<SoldierInstance>> _receiverList;
    std::vector<Engine::Ref<Engine::SceneObject>> _effGOList;
    bool _ignoreTimeScale = false;
    bool _isPause = false;
    bool _canDispose = false;
    bool _isFirstHit = true;
};

}  // namespace Zel::Battle::Skill
