#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Vector.h"
#include "game/EMapSubType.h"
#include "game/EPropertyType.h"
#include "game/PropertyData.h"

namespace Zel::Battle::Soldier {
class SoldierInstance;
}
namespace Zel::Hero::Model {
class HeroInfo;
class MonsterData;
}  // namespace Zel::Hero::Model
namespace Zel::Battle::Model {
class BattleStartInfo;
struct MTransform;
}  // namespace Zel::Battle::Model
namespace Zel::Protocol {
class ClientBattlePlayer;
}

namespace Zel::Battle {

// The stat pipeline's operations (hero/stats/BattleUtil.cpp) and the battle's own: distance rules, orderings
// and centre points of fighters (battle/soldier/BattleUtilSoldiers.cpp) and the server's battle players
// (battle/model/ClientBattlePlayerUtil.cpp). The header names the battle's types without including them, so
// the hero model and the screens below the battle reach the stat operations; only the battle and what stands
// above it call the battle's operations.
// The orderings are comparators: negative puts a first, positive puts b first, 0 keeps them; lists are sorted
// with them through the safe sort.
class BattleUtil {
public:
    using SoldierInstance = Soldier::SoldierInstance;
    using SoldierList = std::vector<SoldierInstance*>;

    static bool IsPointInSector(float cx, float cy, float ux, float uy, float radius, float angleDegree,
                                float px, float py);
    static Engine::Vector3 GetCenterPos(const std::vector<Model::MTransform>& list);
    static Engine::Vector3 GetSoldierCenterPos(const SoldierList& list);
    static Engine::Vector3 GetSoldierMaxXPos(const SoldierList& list);
    // The largest float and no nearest fighter for an empty list.
    static float GetMinDistance(const SoldierInstance* soldier, const SoldierList& list,
                                SoldierInstance*& nearest);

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

    // Passive skills lend their bonus to a side, to every soldier of it or to the soldiers of one country
    // (battle/buff/PassiveSkill.cpp). Hands out (add) or withdraws the bonuses of the soldier's passive
    // skills to their receivers.
    static void CalPassiveSkill(SoldierInstance* soldier, bool add);
    // Drops every soldier's passive bonuses and hands all of them out again; my soldiers, then the enemies.
    static SoldierList CalPassiveSkill();

    // The attack interval of a fighter, through the script formula "CalAtkInterval".
    static float CalAtkInterval(float baseAtkInterval, float baseAtkSpeed);

    // --- the hero stat pipeline and the server's battle players: a hero's battle attributes and fighting
    // capacity are the bonus sources of every system summed, then finished by the formula scripts
    // ("BCalPropertyDataAssist", "BCalFightingCapacity", ...).
    using HeroPtr = std::shared_ptr<Zel::Hero::Model::HeroInfo>;
    using PropertyData = Game::PropertyData;

    // The two sums of the account-wide and per-hero sources, in the pipeline's order.
    static void GetAllSystemPropertyData(const Zel::Hero::Model::HeroInfo& hero, PropertyData& value,
                                         PropertyData& percent, bool isBattleEnemy);

    // The hero's full set from "BCalPropertyDataAssist"; none for no hero, a result that is not a set, or a
    // missing or failing script (logged).
    static std::optional<PropertyData> BCalPropertyData(const HeroPtr& hero, const PropertyData& extraValue,
                                                        const PropertyData& extraPercent, bool isBattleEnemy);
    // A monster: s = row + extra value; s + s x extra percent / 100. No script.
    static PropertyData BCalPropertyData(const Zel::Hero::Model::MonsterData& row,
                                         const PropertyData& extraValue, const PropertyData& extraPercent);

    // With the formation bonuses (costume collection, group skills, fates) of the given lists.
    static std::optional<PropertyData> GetHeroPropertyData(const HeroPtr& hero,
                                                           const std::vector<uint32_t>& formation,
                                                           const std::vector<uint32_t>& support,
                                                           bool isSupport);
    // The same with the player's current sortie and support formations; none while either is missing.
    static std::optional<PropertyData> GetHeroPropertyData(const HeroPtr& hero, bool isSupport);

    // "BCalFightingCapacity" with the hero and the set (nil for none), truncated; a negative or non-finite
    // result reads 0, and so does a missing or failing script (logged).
    static uint64_t BCalFightingCapacity(const HeroPtr& hero, const std::optional<PropertyData>& attributes);
    static uint64_t BCalFightingCapacity(const HeroPtr& hero, bool isSupport);
    static uint64_t BCalFightingCapacity(const HeroPtr& hero, const std::vector<uint32_t>& formation,
                                         const std::vector<uint32_t>& support, bool isSupport);

    // The support team's power: each hero's capacity in the support form summed (missing heroes add 0).
    static uint64_t SupportTeamPower(const std::vector<HeroPtr>& heroes);

    // "BCalFightingCapacityBaseAndSupport" with the summed sortie capacities and the support team's power;
    // 0 when the script is missing or fails (logged).
    static float CalTotalFightCapacityByLocal();

    // Force, intelligence and command from their scripts over the all-system pair; any other attribute from
    // the short-form set (0 without one).
    static float GetHeroBaseAttributeCal(Game::EPropertyType type, const HeroPtr& hero);
    // The scripts "BCalStrength", "BCalIntelligence", "BCalCommand"; 0 when missing or failing (logged).
    static float BCalStrength(const HeroPtr& hero, const PropertyData& value, const PropertyData& percent);
    static float BCalIntelligence(const HeroPtr& hero, const PropertyData& value,
                                  const PropertyData& percent);
    static float BCalCommand(const HeroPtr& hero, const PropertyData& value, const PropertyData& percent);

    // The server's battle players as side 0 (my, when given) and side 1 (enemy, when given) of the set-up.
    // The parameter is the mode's extra value (the world boss hands it to its attack script).
    static void ParseClientBattlePlayer(const Protocol::ClientBattlePlayer* my,
                                        const Protocol::ClientBattlePlayer* enemy,
                                        Model::BattleStartInfo& startInfo, Game::EMapSubType mapSubType,
                                        uint32_t parameter = 0);
    // One side (isEnemy: side 1). Heroes without a hero row and slots of 6 or more are skipped (logged).
    static void ParseClientBattlePlayer(const Protocol::ClientBattlePlayer& player,
                                        Model::BattleStartInfo& startInfo, bool isEnemy,
                                        Game::EMapSubType mapSubType, uint32_t parameter = 0);
};

}  // namespace Zel::Battle
