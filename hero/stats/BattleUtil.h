#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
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
class SkillData;
}  // namespace Zel::Hero::Model
namespace Zel::Battle::Model {
class BattleStartInfo;
class BattleSoldierInfo;
struct MTransform;
enum class EBattleEndType : uint8_t;
}  // namespace Zel::Battle::Model
namespace Zel::Battle::Buff {
class BuffEffect;
}
namespace Zel::Protocol {
class ClientBattlePlayer;
class ClientBattleHero;
}  // namespace Zel::Protocol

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

    // The battle's script formulas, one wrapper each under the script function's name
    // (battle/skill/BattleFormula.h gives what each passes and reads).
    using Info = Model::BattleSoldierInfo;
    using SkillRow = Hero::Model::SkillData;
    static float CalAtkInterval(float baseAtkInterval, float baseAtkSpeed);
    static int32_t CalDodge(const std::shared_ptr<Info>& caster, const std::shared_ptr<Info>& receiver);
    static int32_t CalCrit(const std::shared_ptr<Info>& caster, const std::shared_ptr<Info>& receiver);
    static int32_t CalFatal(const std::shared_ptr<Info>& caster, const std::shared_ptr<Info>& receiver);
    static int32_t CalPhyReduce(const std::shared_ptr<Info>& caster, const std::shared_ptr<Info>& receiver);
    static int32_t CalMagReduce(const std::shared_ptr<Info>& caster, const std::shared_ptr<Info>& receiver);
    static int32_t CalTakeoffEquip(const std::shared_ptr<Info>& caster,
                                   const std::shared_ptr<Info>& receiver);
    static float CalHurt(const SkillRow& skill, uint16_t level, const std::shared_ptr<Info>& caster,
                         const std::shared_ptr<Info>& receiver, const Buff::BuffEffect* casterBuff,
                         const Buff::BuffEffect* receiverBuff, bool crit, bool fatal, bool phyReduce,
                         bool magReduce, bool takeoff, bool isPhyHurt);
    static float CalHpRecovery(const SkillRow& skill, uint16_t level, const std::shared_ptr<Info>& caster,
                               const std::shared_ptr<Info>& receiver, const Buff::BuffEffect* receiverBuff);
    static float CalHpSteal(float damage, const std::shared_ptr<Info>& caster, const SkillRow& skill);
    static int32_t CalBuffResult(int32_t baseValue, int32_t growValue, uint16_t skillLevel);
    static std::optional<Game::PropertyData> CalComboSkillAddPD(uint32_t comboSkillId,
                                                                const std::shared_ptr<Info>& info);
    static float CalWorldBossBasePhyAtk(uint32_t paramValue, const Protocol::ClientBattleHero& hero);
    static float CalAngerRecovery(const SkillRow& skill, uint16_t level, const std::shared_ptr<Info>& caster);
    static std::pair<uint8_t, uint8_t> CalStarNum(const SoldierList& mine, const SoldierList& enemies,
                                                  int32_t rawCount, int32_t stageIndex, int32_t stageCount,
                                                  Model::EBattleEndType endType, int32_t secondsLeft,
                                                  int32_t starValue1, int32_t starValue2);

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
