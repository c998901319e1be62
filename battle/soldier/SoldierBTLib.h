#pragma once

#include "framework/bt/BehaviourTreeLib.h"

namespace Zel::Battle::Soldier {

class SoldierInstance;

// The tag vocabulary of soldier behaviour trees: the framework's sixteen tags, then the battle actions.
// The home-town tags ("talk", "move_to_random", "adjust_pos_home") are not registered yet: a tree using them
// is refused like any unknown tag.
class SoldierBTLib final : public GameBase::BT::BehaviourTreeLib<SoldierInstance*> {
public:
    static SoldierBTLib& Instance();
    SoldierBTLib();
};

}  // namespace Zel::Battle::Soldier
