#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleRows.h"
#include "battle/EBattleEndType.h"

namespace GameBase::Core {
class LuaInterpreter;
}
namespace Zel::Battle::Model {
class BattleSoldierInfo;
}
namespace Zel::Battle::Soldier {
class SoldierInstance;
}
namespace Zel::Battle::Buff {
class BuffEffect;
}
namespace Zel::Protocol {
class ClientBattleHero;
}

namespace Zel::Battle {

// The battle's script formulas (functions of the script "battleutil"), with the values the battle passes
// and reads. A missing function or a failing script throws GameBase::Core::LuaError to the caller.
class BattleFormula {
public:
    using Info = Model::BattleSoldierInfo;
    using SoldierList = std::vector<Soldier::SoldierInstance*>;

    // Makes the battle's types known to the scripts; safe to call again.
    static void RegisterTypes();
    static void RegisterTypes(GameBase::Core::LuaInterpreter& interpreter);
    // The formula functions a battle needs that the scripts do not define (all of them without a script
    // state).
    static std::vector<std::string> MissingFormulas();

    static float CalAtkInterval(float baseAtkInterval, float baseAtkSpeed);
    // Chances as integer percents (truncated).
    static int32_t CalDodge(const std::shared_ptr<Info>& caster, const std::shared_ptr<Info>& receiver);
    static int32_t CalCrit(const std::shared_ptr<Info>& caster, const std::shared_ptr<Info>& receiver);
    static int32_t CalFatal(const std::shared_ptr<Info>& caster, const std::shared_ptr<Info>& receiver);
    static int32_t CalPhyReduce(const std::shared_ptr<Info>& caster, const std::shared_ptr<Info>& receiver);
    static int32_t CalMagReduce(const std::shared_ptr<Info>& caster, const std::shared_ptr<Info>& receiver);
    static int32_t CalTakeoffEquip(const std::shared_ptr<Info>& caster,
                                   const std::shared_ptr<Info>& receiver);
    // Damage of a hit (0 or more); the buff totals reach the script as objects (nil when missing).
    static float CalHurt(const Rows::SkillData& skill, uint16_t level, const std::shared_ptr<Info>& caster,
                         const std::shared_ptr<Info>& receiver, const Buff::BuffEffect* casterBuff,
                         const Buff::BuffEffect* receiverBuff, bool crit, bool fatal, bool phyReduce,
                         bool magReduce, bool takeoff, bool isPhyHurt);
    static float CalHpRecovery(const Rows::SkillData& skill, uint16_t level,
                               const std::shared_ptr<Info>& caster, const std::shared_ptr<Info>& receiver,
                               const Buff::BuffEffect* receiverBuff);
    static float CalHpSteal(float damage, const std::shared_ptr<Info>& caster, const Rows::SkillData& skill);
    // The value of one buff result at a level, truncated.
    static int32_t CalBuffResult(int32_t baseValue, int32_t growValue, uint16_t skillLevel);
    // The bonus of a combination skill for a soldier's record; none when the script gives no attribute set.
    static std::optional<Game::PropertyData> CalComboSkillAddPD(uint32_t comboSkillId,
                                                                const std::shared_ptr<Info>& info);
    // The fixed physical attack of my hero in a world-boss battle (0 or almost 0: none).
    static float CalWorldBossBasePhyAtk(uint32_t paramValue, const Protocol::ClientBattleHero& hero);
    static float CalAngerRecovery(const Rows::SkillData& skill, uint16_t level,
                                  const std::shared_ptr<Info>& caster);
    // Stars (0 = lost) and lose index, truncated to 0..255.
    static std::pair<uint8_t, uint8_t> CalStarNum(const SoldierList& mine, const SoldierList& enemies,
                                                  int32_t rawCount, int32_t stageIndex, int32_t stageCount,
                                                  Model::EBattleEndType endType, int32_t secondsLeft,
                                                  int32_t starValue1, int32_t starValue2);
};

}  // namespace Zel::Battle
