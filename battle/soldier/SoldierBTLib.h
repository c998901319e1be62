#pragma once

#include "framework/bt/BehaviourTreeLib.h"

namespace Zel::Battle::Soldier {

class SoldierInstance;

// The tag vocabulary of soldier behaviour trees: the framework's sixteen tags, the battle actions, then the
// tags that features outside the battle add (the home town's "talk", "move_to_random", "adjust_pos_home").
class SoldierBTLib final : public GameBase::BT::BehaviourTreeLib<SoldierInstance*> {
public:
    using AddTags = void (*)(SoldierBTLib& lib);

    // The library with every tag set added so far.
    static SoldierBTLib& Instance();
    // Adds a feature's tags to the library (once per function, however often asked); trees parsed from then
    // on know them.
    static void AddActionTags(AddTags addTags);
    SoldierBTLib();
};

}  // namespace Zel::Battle::Soldier
