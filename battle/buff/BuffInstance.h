#pragma once

#include <cstdint>
#include <memory>

#include "battle/buff/BuffData.h"
#include "engine/Component.h"

namespace Zel::Battle::Soldier {
class SoldierInstance;
}

namespace Zel::Battle::Buff {

// One buff a soldier holds, on the soldier's object: it expires after the row's time of scaled battle time
// and applies its results at every interval (the first tick on its first frame).
class BuffInstance final : public Engine::Component {
    ZEL_COMPONENT(BuffInstance)
public:
    void InitData(std::shared_ptr<const BuffData> data, uint16_t skillLevel);
    void ResetTime();

    const std::shared_ptr<const BuffData>& Data() const { return _buffData; }
    uint16_t SkillLevel() const { return _skillLevel; }
    const BuffEffect& Effect() const { return _buffEffect; }
    // A stacked re-application adds one more set of the row's results at the level.
    void Stack(const BuffEffect& once) {
        _buffEffect.AddBuffEffect(once);
        ++_stackCount;
    }
    // How many times the row's attribute bonus counts for this buff.
    uint32_t StackCount() const { return _stackCount; }

    Engine::Ref<Engine::SceneObject> effGo;
    // Hp per tick of hpPlus or hpMinus, set by the skill that gave the buff.
    float changedHp = 0;

protected:
    void Start() override;
    void Update() override;

private:
    void Tick();

    std::shared_ptr<const BuffData> _buffData;
    uint16_t _skillLevel = 0;
    BuffEffect _buffEffect;
    Soldier::SoldierInstance* _soldierInstance = nullptr;
    double _startTime = 0;
    float _intervalTime = 0;
    bool _initData = false;
    uint32_t _stackCount = 1;
};

}  // namespace Zel::Battle::Buff
