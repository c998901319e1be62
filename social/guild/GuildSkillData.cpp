/*
 * Groups the rows of the guild skill table by skill and answers lookups by skill and level from
 * those groups. Each lookup passes through GetGuildSkillDataDic, which builds the groups on first
 * use and again once the table is no longer loaded. Table, groups and skill count are
 * thread-local, so each thread reads and clears its own. References handed out point into the
 * groups and end with Clear, while a row held by shared pointer outlives it.
 */
#include "social/guild/GuildSkillData.h"

#include <algorithm>
#include <map>
#include <optional>

#include "game/ConfigCacheRegistry.h"
#include "game/ConfigTable.h"

namespace Zel::Guild::Model {

namespace {
Game::ConfigTable<GuildSkillData, uint32_t>& Table() {
    static thread_local Game::ConfigTable<GuildSkillData, uint32_t> table(GuildSkillData::PATH,
                                                                          GuildSkillData::KEY);
    return table;
}

// The rows grouped by skill id, each group in level order; filled with the table and cleared with it.
std::optional<std::map<uint32_t, GuildSkillData::Rows>>& Groups() {
    static thread_local std::optional<std::map<uint32_t, GuildSkillData::Rows>> groups;
    return groups;
}

// One shared empty list, so that RowsOf can return a reference for an unknown skill too.
const GuildSkillData::Rows& NoRows() {
    static const GuildSkillData::Rows none;
    return none;
}
}  // namespace

thread_local uint8_t GuildSkillData::_totalTechNum = 0;

bool GuildSkillData::CustomSortByTechLevel(const std::shared_ptr<const GuildSkillData>& a,
                                           const std::shared_ptr<const GuildSkillData>& b) {
    return a->level < b->level;
}

const std::map<uint32_t, GuildSkillData::Rows>& GuildSkillData::GetGuildSkillDataDic() {
    auto& groups = Groups();
    // The groups can outlive the table when the table alone is cleared; checking both keeps old
    // rows from being served.
    if (!groups || !Table().Loaded()) {
        Game::ConfigCacheRegistry::Register(&groups, "config/guildskill groups", [] { Groups().reset(); });
        groups.emplace();
        for (const auto& [key, row] : Table().All()) (*groups)[row->skillid].push_back(row);
        // The sort is stable, so rows of equal level keep their table order.
        for (auto& [skill, rows] : *groups) std::stable_sort(rows.begin(), rows.end(), CustomSortByTechLevel);
        _totalTechNum = static_cast<uint8_t>(groups->size());
    }
    return *groups;
}

const Game::CSVBindings<GuildSkillData>& GuildSkillData::Bindings() {
    using R = GuildSkillData;
    static const Game::CSVBindings<R> bindings = {
        {"DisID", &R::id},
        {"skillid", &R::skillid},
        {"GuildSkillLv", &R::level, "0"},
        {"NameUIWordsID", &R::nameUIWordsID, "0"},
        {"DesUIWordsID", &R::desUIWordsID, "0"},
        {"SkillAddPro",
         [](R& r, std::string_view cell) {
             Game::PropertyData::PaseBasePvAddPvBasePpAddPpFromString(cell, r.pdBaseValue, r.pdAddValue,
                                                                      r.pdBasePercent, r.pdAddPercent);
         },
         ""},
        {"LvUpCost", &R::levelUpCost, ""},
        {"guildskillsexpend", &R::unlockCost, "0"},
        {"Skillicon", &R::skillIcon, ""},
    };
    return bindings;
}

const GuildSkillData::Rows& GuildSkillData::RowsOf(uint32_t skillId) {
    const auto& groups = GetGuildSkillDataDic();
    auto it = groups.find(skillId);
    return it == groups.end() ? NoRows() : it->second;
}

std::shared_ptr<const GuildSkillData> GuildSkillData::GetSkillDataByIDAndLevel(uint32_t skillId,
                                                                               int64_t level) {
    const Rows& rows = RowsOf(skillId);
    if (rows.empty())
        return nullptr;
    // Positions count from 0: with 10 rows, skill level 3 is asked for as 2 and gets the third
    // row. Skill level 0 arrives as -1 and gets the first row, and position 10 gets the tenth.
    if (level <= 0)
        return rows.front();
    if (static_cast<uint64_t>(level) >= rows.size())
        return rows.back();
    return rows[static_cast<size_t>(level)];
}

uint32_t GuildSkillData::GetUnlockCost(uint32_t skillId) {
    const Rows& rows = RowsOf(skillId);
    return rows.empty() ? 0 : rows.front()->unlockCost;
}

uint32_t GuildSkillData::GetMaxLevelForSkill(uint32_t skillId) {
    return static_cast<uint32_t>(RowsOf(skillId).size());
}

uint32_t GuildSkillData::GetTotalTechNum() {
    // The count is written while grouping, so the groups must exist before it is read.
    GetGuildSkillDataDic();
    return _totalTechNum;
}

void GuildSkillData::Clear() {
    Table().Clear();
    Groups().reset();
}

}  // namespace Zel::Guild::Model
