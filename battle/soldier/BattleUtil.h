#pragma once

#include <vector>

#include "battle/model/BattleMapData.h"
#include "engine/Vector.h"

namespace Zel::Battle::Soldier {
class SoldierInstance;
}

namespace Zel::Battle {

// Distance rules, orderings and centre points of the battle. The orderings are comparators: negative puts a
// first, positive puts b first, 0 keeps them; lists are sorted with them through the safe sort.
class BattleUtil {
public:
    using SoldierInstance = Soldier::SoldierInstance;
    using SoldierList = std::vector<SoldierInstance*>;

    static bool IsPointInSector(float cx, float cy, float ux, float uy, float radius, float angleDegree, float px,
                                float py);
    static Engine::Vector3 GetCenterPos(const std::vector<Model::MTransform>& list);
    static Engine::Vector3 GetSoldierCenterPos(const SoldierList& list);
    static Engine::Vector3 GetSoldierMaxXPos(const SoldierList& list);
    // The largest float and no nearest fighter for an empty list.
    static float GetMinDistance(const SoldierInstance* soldier, const SoldierList& list, SoldierInstance*& nearest);

    static int SoldierComparePos(const SoldierInstance* a, const SoldierInstance* b);
    static int SoldierCompareFormulaIndex(const SoldierInstance* a, const SoldierInstance* b);
    static int SoldierCompareHp(const SoldierInstance* a, const SoldierInstance* b);
    static int SoldierCompareHpPercent(const SoldierInstance* a, const SoldierInstance* b);
    static int SoldierCompareAnger(const SoldierInstance* a, const SoldierInstance* b);
    static int SoldierComparePhyAtk(const SoldierInstance* a, const SoldierInstance* b);
    static int SoldierComparePhyDef(const SoldierInstance* a, const SoldierInstance* b);
    static int SoldierCompareMagDef(const SoldierInstance* a, const SoldierInstance* b);
    // One draw of the running battle's generator per comparison.
    static int SoldierCompareRandom(const SoldierInstance* a, const SoldierInstance* b);

    // Sorts in place with a comparator above (stable, safe for the random one).
    static void Sort(SoldierList& list, int (*compare)(const SoldierInstance*, const SoldierInstance*));

    // The attack interval of a fighter, through the script formula "CalAtkInterval".
    static float CalAtkInterval(float baseAtkInterval, float baseAtkSpeed);
};

}  // namespace Zel::Battle
