#pragma once

#include <vector>

#include "battle/BattleRows.h"
#include "framework/bt/Action.h"

namespace Zel::Battle::Soldier {
class SoldierInstance;
}

namespace Zel::Battle::Soldier::AI {

// "find": chooses the fighter's next skill and its receivers by the skill row's two receiver filters.
class Find final : public GameBase::BT::Action<SoldierInstance*> {
public:
    std::string TypeName() const override { return "Find"; }
    static std::vector<SoldierInstance*> CalReceiverList(SoldierInstance* sender,
                                                         const Rows::SkillData* skill);
    // Widens the list by the skill's area (sectors), in place.
    static void FilterReceiverBySkillRange(SoldierInstance* sender, const Rows::SkillData* skill,
                                           std::vector<SoldierInstance*>& receivers);

protected:
    GameBase::BT::ENodeStatus OnStart() override { return OnUpdate(0); }
    GameBase::BT::ENodeStatus OnUpdate(float deltaTime) override;
    void OnReset() override {}
};

}  // namespace Zel::Battle::Soldier::AI
