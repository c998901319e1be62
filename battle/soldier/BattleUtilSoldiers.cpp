// The battle's operations of BattleUtil: distances, centre points and orderings of fighters.
#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/BattleMapData.h"
#include "battle/BattleProxy.h"
#include "battle/skill/BattleFormula.h"
#include "battle/soldier/SoldierInstance.h"
#include "engine/SafeSort.h"
#include "hero/stats/BattleUtil.h"

namespace Zel::Battle {
namespace {

// Single-precision values, so the angles built from them in IsPointInSector are approximate near
// the sector's edges.
constexpr float PI = 3.1415927f;
constexpr float TWO_PI = 6.2831855f;

// Three-way comparison that puts the larger value first: 80 against 50 gives -1, 50 against 80
// gives 1. It compares instead of subtracting, because a difference such as 0.9 - 0.4 would become
// 0 as an int and read as a tie.
int Descending(float a, float b) {
    if (a > b)
        return -1;
    if (a < b)
        return 1;
    return 0;
}

}  // namespace

// Tests a point against the sector with its tip at (cx, cy), opening along (ux, uy). Distance is
// checked first, then the angle; points exactly on the radius or on an edge count as inside. The
// direction needs no normalising, since only its angle is used.
bool BattleUtil::IsPointInSector(float cx, float cy, float ux, float uy, float radius, float angleDegree,
                                 float px, float py) {
    // A radius of zero or less, or an angle outside 0 to 360, means no limit at all: every point
    // is accepted.
    if (radius <= 0 || angleDegree < 0 || angleDegree > 360)
        return true;
    float dx = px - cx, dy = py - cy;
    // Squares are compared, which gives the same answer as the real distance without a square
    // root.
    if (dx * dx + dy * dy > radius * radius)
        return false;
    float a = std::atan2(dy, dx);
    float d = std::atan2(uy, ux);
    // The whole angleDegree is allowed on either side of the direction: 90 accepts points up to 90
    // degrees to the left and to the right, and from 180 upwards only the radius still limits.
    float h = angleDegree * PI / 180.0f;
    auto within = [&](float v) { return v >= d - h && v <= d + h; };
    // atan2 jumps from pi to -pi, so the point's angle is also tried one turn lower and higher.
    // With d = 3.0 and h = 0.52, a point at -3.0 fails as it stands, but -3.0 + 6.28 = 3.28 lies
    // within 2.48 to 3.52.
    return within(a) || within(a - TWO_PI) || within(a + TWO_PI);
}

// The middle of the bounding rectangle on the x/z plane, not the average: x values 0, 1 and 10
// give 5. Height is dropped to 0, and an empty list gives the origin.
Engine::Vector3 BattleUtil::GetCenterPos(const std::vector<Model::MTransform>& list) {
    if (list.empty())
        return {0, 0, 0};
    float minX = list[0].position.x, maxX = minX, minZ = list[0].position.z, maxZ = minZ;
    for (const auto& t : list) {
        minX = std::min(minX, t.position.x);
        maxX = std::max(maxX, t.position.x);
        minZ = std::min(minZ, t.position.z);
        maxZ = std::max(maxZ, t.position.z);
    }
    return {(minX + maxX) / 2, 0, (minZ + maxZ) / 2};
}

Engine::Vector3 BattleUtil::GetSoldierCenterPos(const SoldierList& list) {
    std::vector<Model::MTransform> places;
    places.reserve(list.size());
    for (const SoldierInstance* s : list) places.push_back({s->Position(), {}});
    return GetCenterPos(places);
}

Engine::Vector3 BattleUtil::GetSoldierMaxXPos(const SoldierList& list) {
    // A y of -1 marks that no fighter has been taken yet, so the first one is accepted even when
    // its x is below 0. An empty list returns this marker, which a caller can tell from a position
    // by its y.
    Engine::Vector3 best{0, -1, 0};
    for (const SoldierInstance* s : list) {
        Engine::Vector3 p = s->Position();
        if (best.y == -1 || p.x > best.x)
            best = p;
    }
    return best;
}

float BattleUtil::GetMinDistance(const SoldierInstance* soldier, const SoldierList& list,
                                 SoldierInstance*& nearest) {
    // Cleared up front, so a caller's old pointer does not survive an empty list.
    nearest = nullptr;
    float min = std::numeric_limits<float>::max();
    Engine::Vector3 from = soldier->Position();
    for (SoldierInstance* s : list) {
        float d = Engine::Vector3::Distance(from, s->Position());
        // Strictly less, so of several fighters at the same distance the earliest in the list
        // wins. The soldier itself is not skipped; if listed, it is found at distance 0.
        if (d < min) {
            min = d;
            nearest = s;
        }
    }
    return min;
}

// Nearest first, by squared distance from the origin of compareX and compareZ: (3, 4) gives 25 and
// goes before (0, 6) with 36. These fields are read as they stand, so they must be filled before
// sorting. The value orderings below use this as their tie-break.
int BattleUtil::SoldierComparePos(const SoldierInstance* a, const SoldierInstance* b) {
    float da = a->compareZ * a->compareZ + a->compareX * a->compareX;
    float db = b->compareZ * b->compareZ + b->compareX * b->compareX;
    if (da < db)
        return -1;
    if (da > db)
        return 1;
    return SoldierCompareFormulaIndex(a, b);
}

// The last tie-break; 0 is returned only for equal indices, and the sort then leaves the two in
// their existing order.
int BattleUtil::SoldierCompareFormulaIndex(const SoldierInstance* a, const SoldierInstance* b) {
    int32_t ia = a->BattleSoldierInfo()->formulaIndex, ib = b->BattleSoldierInfo()->formulaIndex;
    return ia < ib ? -1 : (ia > ib ? 1 : 0);
}

// Highest hp first. Like the other value orderings, it falls back to position and then formula
// index on a tie, which keeps the result repeatable.
int BattleUtil::SoldierCompareHp(const SoldierInstance* a, const SoldierInstance* b) {
    int r = Descending(a->BattleSoldierInfo()->Hp(), b->BattleSoldierInfo()->Hp());
    return r != 0 ? r : SoldierComparePos(a, b);
}

int BattleUtil::SoldierCompareHpPercent(const SoldierInstance* a, const SoldierInstance* b) {
    int r = Descending(a->BattleSoldierInfo()->HpPercent(), b->BattleSoldierInfo()->HpPercent());
    return r != 0 ? r : SoldierComparePos(a, b);
}

int BattleUtil::SoldierCompareAnger(const SoldierInstance* a, const SoldierInstance* b) {
    int r = Descending(a->BattleSoldierInfo()->Anger(), b->BattleSoldierInfo()->Anger());
    return r != 0 ? r : SoldierComparePos(a, b);
}

int BattleUtil::SoldierComparePhyAtk(const SoldierInstance* a, const SoldierInstance* b) {
    int r = Descending(a->BattleSoldierInfo()->propertyData.basePhyAtk,
                       b->BattleSoldierInfo()->propertyData.basePhyAtk);
    return r != 0 ? r : SoldierComparePos(a, b);
}

int BattleUtil::SoldierComparePhyDef(const SoldierInstance* a, const SoldierInstance* b) {
    int r = Descending(a->BattleSoldierInfo()->propertyData.basePhyDef,
                       b->BattleSoldierInfo()->propertyData.basePhyDef);
    return r != 0 ? r : SoldierComparePos(a, b);
}

// Magical defence is held in the baseSkillDef field.
int BattleUtil::SoldierCompareMagDef(const SoldierInstance* a, const SoldierInstance* b) {
    int r = Descending(a->BattleSoldierInfo()->propertyData.baseSkillDef,
                       b->BattleSoldierInfo()->propertyData.baseSkillDef);
    return r != 0 ? r : SoldierComparePos(a, b);
}

// Ignores both fighters, so asking twice about the same pair may give opposite answers. An
// ordinary std::sort requires a consistent order, which is why lists go through Sort. Each
// comparison advances the battle's generator, so changing how many comparisons run shifts every
// later draw.
int BattleUtil::SoldierCompareRandom(const SoldierInstance*, const SoldierInstance*) {
    Model::BattleProxy* battle = Model::BattleProxy::instance;
    // Without a running battle all fighters tie and the list keeps its order.
    if (!battle)
        return 0;
    return battle->Random().Next(0, 2) == 0 ? 1 : -1;
}

void BattleUtil::Sort(SoldierList& list, int (*compare)(const SoldierInstance*, const SoldierInstance*)) {
    // Turns the three-way result into the "goes before" test the sort expects: only a negative
    // value counts, so 0 and positive both mean a does not precede b.
    Engine::SafeSort(
        list, [compare](const SoldierInstance* a, const SoldierInstance* b) { return compare(a, b) < 0; });
}

float BattleUtil::CalAtkInterval(float baseAtkInterval, float baseAtkSpeed) {
    return BattleFormula::CalAtkInterval(baseAtkInterval, baseAtkSpeed);
}
// From here on the functions pass their arguments unchanged to BattleFormula; a change to a
// formula's result belongs there.
int32_t BattleUtil::CalDodge(const std::shared_ptr<Info>& caster, const std::shared_ptr<Info>& receiver) {
    return BattleFormula::CalDodge(caster, receiver);
}
int32_t BattleUtil::CalCrit(const std::shared_ptr<Info>& caster, const std::shared_ptr<Info>& receiver) {
    return BattleFormula::CalCrit(caster, receiver);
}
int32_t BattleUtil::CalFatal(const std::shared_ptr<Info>& caster, const std::shared_ptr<Info>& receiver) {
    return BattleFormula::CalFatal(caster, receiver);
}
int32_t BattleUtil::CalPhyReduce(const std::shared_ptr<Info>& caster, const std::shared_ptr<Info>& receiver) {
    return BattleFormula::CalPhyReduce(caster, receiver);
}
int32_t BattleUtil::CalMagReduce(const std::shared_ptr<Info>& caster, const std::shared_ptr<Info>& receiver) {
    return BattleFormula::CalMagReduce(caster, receiver);
}
int32_t BattleUtil::CalTakeoffEquip(const std::shared_ptr<Info>& caster,
                                    const std::shared_ptr<Info>& receiver) {
    return BattleFormula::CalTakeoffEquip(caster, receiver);
}
// Six bools in a row follow the two buff effects, so swapped arguments still compile. Keep the
// order here and in the call the same, caster before receiver.
float BattleUtil::CalHurt(const SkillRow& skill, uint16_t level, const std::shared_ptr<Info>& caster,
                          const std::shared_ptr<Info>& receiver, const Buff::BuffEffect* casterBuff,
                          const Buff::BuffEffect* receiverBuff, bool crit, bool fatal, bool phyReduce,
                          bool magReduce, bool takeoff, bool isPhyHurt) {
    return BattleFormula::CalHurt(skill, level, caster, receiver, casterBuff, receiverBuff, crit, fatal,
                                  phyReduce, magReduce, takeoff, isPhyHurt);
}
float BattleUtil::CalHpRecovery(const SkillRow& skill, uint16_t level, const std::shared_ptr<Info>& caster,
                                const std::shared_ptr<Info>& receiver, const Buff::BuffEffect* receiverBuff) {
    return BattleFormula::CalHpRecovery(skill, level, caster, receiver, receiverBuff);
}
// Takes the damage as input, so the hit's damage has to be worked out first.
float BattleUtil::CalHpSteal(float damage, const std::shared_ptr<Info>& caster, const SkillRow& skill) {
    return BattleFormula::CalHpSteal(damage, caster, skill);
}
int32_t BattleUtil::CalBuffResult(int32_t baseValue, int32_t growValue, uint16_t skillLevel) {
    return BattleFormula::CalBuffResult(baseValue, growValue, skillLevel);
}
// An empty optional from the formula is handed on as it is, so callers must check before reading
// it.
std::optional<Game::PropertyData> BattleUtil::CalComboSkillAddPD(uint32_t comboSkillId,
                                                                 const std::shared_ptr<Info>& info) {
    return BattleFormula::CalComboSkillAddPD(comboSkillId, info);
}
float BattleUtil::CalWorldBossBasePhyAtk(uint32_t paramValue, const Protocol::ClientBattleHero& hero) {
    return BattleFormula::CalWorldBossBasePhyAtk(paramValue, hero);
}
float BattleUtil::CalAngerRecovery(const SkillRow& skill, uint16_t level,
                                   const std::shared_ptr<Info>& caster) {
    return BattleFormula::CalAngerRecovery(skill, level, caster);
}
// Several neighbouring parameters are int32_t, so the compiler won't catch a mix-up between
// counts, seconds and star values.
std::pair<uint8_t, uint8_t> BattleUtil::CalStarNum(const SoldierList& mine, const SoldierList& enemies,
                                                   int32_t rawCount, int32_t stageIndex, int32_t stageCount,
                                                   Model::EBattleEndType endType, int32_t secondsLeft,
                                                   int32_t starValue1, int32_t starValue2) {
    return BattleFormula::CalStarNum(mine, enemies, rawCount, stageIndex, stageCount, endType, secondsLeft,
                                     starValue1, starValue2);
}

}  // namespace Zel::Battle
