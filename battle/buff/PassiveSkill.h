#pragma once

#include <vector>

namespace Zel::Battle::Soldier {
class SoldierInstance;
}

namespace Zel::Battle::Buff {

// Passive skills lend their bonus to a side: to every soldier of it, or to the soldiers of one country.
class PassiveSkill {
public:
    using SoldierList = std::vector<Soldier::SoldierInstance*>;

    // Hands out (add) or withdraws the bonuses of the soldier's passive skills to their receivers.
    static void CalPassiveSkill(Soldier::SoldierInstance* soldier, bool add);
    // Drops every soldier's passive bonuses and hands all of them out again; my soldiers, then the enemies.
    static SoldierList CalPassiveSkill();
};

}  // namespace Zel::Battle::Buff
