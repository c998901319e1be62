#pragma once

#include "framework/bt/BehaviourTreeLib.h"

namespace Zel::Battle::Soldier {

class SoldierInstance;

// The tag vocabulary of soldier behaviour trees: the framework's sixteen tags, the battle actions, then the
// home-town actions ("talk", "move_to_random", "adjust_pos_home").
class SoldierBTLib final : public GameBase::BT::BehaviourTreeLib<SoldierInstance*> {
public:
    static SoldierBTLib& Instance();
    SoldierBTLib();
};

}  // namespace Zel::Battle::Soldier
