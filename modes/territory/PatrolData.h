#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/GameResData.h"

namespace Zel::Territory::Model {

// One patrol mode of a manor.
struct PatrolDataForPatrolType {
    uint32_t patrolTimer = 0;  // minutes between the mode's patrol rewards
    uint8_t openVipLevel = 0;  // 0: no VIP level needed
    uint8_t soulRewardMultiply = 0;
    std::vector<std::vector<Game::GameResData>> patrolCosts;  // by length; element 0 of each is the cost
};

// One patrol length of a manor.
struct PatrolDataForPatrolLength {
    uint32_t heroSoulRangeFrom = 0;
    uint32_t heroSoulRangeTo = 0;
    uint32_t totalPatrolTime = 0;  // minutes
};

// A row of "config/patrol": one manor with its conquest battle, its boss, its patrol rewards and its patrol
// modes and lengths. Manor ids run from 1 without gaps; the number of rows is the number of manors.
class PatrolData {
public:
    static constexpr const char* PATH = "config/patrol";
    static constexpr const char* KEY = "ManorID";

    static void InitPatrolDataDic();
    static std::shared_ptr<const PatrolData> GetPatrolData(int32_t manorId);
    static int32_t GetTotalCount();
    static void Clear();
    static const Game::CSVBindings<PatrolData>& Bindings();

    // The patrolling hero's soul reward text of a length and mode: "x{n}", or "({from}～{to})" for a range;
    // empty when either index has no entry.
    std::string GetSoulRange(size_t lengthIndex, size_t modeIndex) const;
    // The cost of a patrol of that mode and length; null when the row has none.
    const Game::GameResData* PatrolCost(size_t modeIndex, size_t lengthIndex) const;

    // Cell parsers of the nested columns, by the column's number (throw std::invalid_argument on a malformed
    // cost or soul range, which refuses the row).
    void ParsePatrolTypeData(std::string_view cell, int column);
    void ParsePatrolLengthData(std::string_view cell, int column);

    // The write-only cells of the nested and reward columns.
    void suppressRewardString(std::string_view cell);
    void patrolRewardTimeString(std::string_view cell) { ParsePatrolTypeData(cell, 0); }
    void vipLimitString(std::string_view cell) { ParsePatrolTypeData(cell, 1); }
    void patrolSoulRewardMultipleString(std::string_view cell) { ParsePatrolTypeData(cell, 2); }
    void staminaString(std::string_view cell) { ParsePatrolTypeData(cell, 3); }
    void heroRewardString(std::string_view cell);
    void itemRewardString(std::string_view cell);
    void patrolSoulRewardNumRangeString(std::string_view cell) { ParsePatrolLengthData(cell, 0); }
    void patrolTimeString(std::string_view cell) { ParsePatrolLengthData(cell, 1); }

    std::vector<PatrolDataForPatrolType> patrolModeData;
    std::vector<PatrolDataForPatrolLength> patrolLengthData;
    int32_t manorID = 0;
    uint32_t manorNameId = 0;
    uint32_t manorLevel = 0;
    uint32_t fight = 0;
    uint32_t mapId = 0;
    uint32_t manorBoss = 0;
    uint32_t bossWordWordsID = 0;
    std::vector<Game::GameResData> suppressRewards;
    uint32_t chapterWordsID = 0;
    std::vector<Game::GameResData> specialRewards;
    std::vector<Game::GameResData> commonRewards;
};

// One level of a manor's territory skill.
struct PatrolSkillDataForLevel {
    uint32_t multiplyProb = 0;
    std::vector<Game::GameResData> unlockCosts;  // element 0 is the cost
    uint32_t openCondition = 0;                  // total patrol hours needed
};

// A row of "config/patrolskill": the levels of one manor's territory skill.
class PatrolSkillData {
public:
    static constexpr const char* PATH = "config/patrolskill";
    static constexpr const char* KEY = "ManorID";

    // Manor id to row, in the order of the table.
    static const tsl::ordered_map<int32_t, std::shared_ptr<const PatrolSkillData>>& GetPatrolskillDataDic();
    static std::shared_ptr<const PatrolSkillData> GetPatrolskillData(int32_t manorId);
    static void Clear();
    static const Game::CSVBindings<PatrolSkillData>& Bindings();

    void ParsePatrolSkillLevelData(std::string_view cell, int column);
    // The write-only cells of the per-level columns.
    void skillprobabilityString(std::string_view cell) { ParsePatrolSkillLevelData(cell, 0); }
    void skillCostString(std::string_view cell) { ParsePatrolSkillLevelData(cell, 1); }
    void conditionStringString(std::string_view cell) { ParsePatrolSkillLevelData(cell, 2); }

    std::vector<PatrolSkillDataForLevel> patrolSkillLevelData;
    int32_t manorID = 0;
    uint32_t wordsIdString = 0;
};

}  // namespace Zel::Territory::Model
