#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/GameResData.h"
#include "game/PropertyData.h"

namespace Zel::Guild::Model {

// A row of "config/guildskill": one level of one guild skill. Each row holds the skill's whole bonus at its
// level, not the step from the level below.
class GuildSkillData {
public:
    static constexpr const char* PATH = "config/guildskill";
    static constexpr const char* KEY = "DisID";

    using Rows = std::vector<std::shared_ptr<const GuildSkillData>>;

    // Position `level` of the skill's rows in level order (callers pass the skill level - 1): below 1 the
    // first row, at or past the count the last. Null for a skill the table does not hold.
    static std::shared_ptr<const GuildSkillData> GetSkillDataByIDAndLevel(uint32_t skillId, int64_t level);
    // Guild experience to unlock the skill (its first row); 0 for an unknown skill.
    static uint32_t GetUnlockCost(uint32_t skillId);
    static uint32_t GetMaxLevelForSkill(uint32_t skillId);
    // The number of distinct skill ids.
    static uint32_t GetTotalTechNum();
    // The skill's rows in level order; empty for an unknown skill.
    static const Rows& RowsOf(uint32_t skillId);
    static void Clear();
    static const Game::CSVBindings<GuildSkillData>& Bindings();

    uint32_t id = 0;             // DisID
    uint8_t skillid = 0;         // skillid
    uint32_t level = 0;          // GuildSkillLv
    uint32_t nameUIWordsID = 0;  // NameUIWordsID
    uint32_t desUIWordsID = 0;   // DesUIWordsID
    // SkillAddPro; only the base value and base percent sets are used.
    Game::PropertyData pdBaseValue, pdAddValue, pdBasePercent, pdAddPercent;
    std::vector<Game::GameResData> levelUpCost;  // LvUpCost: the first entry's count is the coin price
    uint32_t unlockCost = 0;                     // guildskillsexpend
    std::string skillIcon;                       // Skillicon

    // The first entry's count of the level-up cost; 0 without one.
    uint32_t LevelUpPrice() const { return levelUpCost.empty() ? 0 : levelUpCost.front().count; }

private:
    // The number of distinct skill ids, counted with the grouped rows.
    static thread_local uint8_t _totalTechNum;
    static bool CustomSortByTechLevel(const std::shared_ptr<const GuildSkillData>& a,
                                      const std::shared_ptr<const GuildSkillData>& b);
    // Reads the table and groups its rows by skill, once.
    static const std::map<uint32_t, Rows>& GetGuildSkillDataDic();
};

}  // namespace Zel::Guild::Model
