/*
 * Reads the raid chapter table and answers lookups by chapter id. Bindings maps the columns to
 * fields, Table owns the loaded rows, and the lookups reach them through GetDataDic. Rows are
 * handed out as shared pointers to const, so a row a caller still holds outlives Clear.
 */
#include "social/guild/GuildRaidData.h"

#include "game/CSVCells.h"
#include "game/ConfigTable.h"

namespace Zel::Guild::Model {

namespace {
Game::ConfigTable<GuildRaidData, uint32_t>& Table() {
    // The table is thread-local: each thread has its own, and Clear empties just that of the
    // calling thread.
    static thread_local Game::ConfigTable<GuildRaidData, uint32_t> table(GuildRaidData::PATH,
                                                                         GuildRaidData::KEY);
    return table;
}

Game::CSVElementAttribute<GuildRaidData> StageChests(size_t index) {
    // Columns count from 1 and the array from 0, so StageChests(0) binds "ChapterReward1". One
    // cell fills both the contents and their counts. The index is captured by value because the
    // function outlives this call.
    return {"ChapterReward" + std::to_string(index + 1), [index](GuildRaidData& row, std::string_view cell) {
                row.chapterStagePreviewRewards[index] =
                    Game::CSVCells::ParseGameResData(cell, &row.chapterStagePreviewRewardCount[index]);
            }};
}
}  // namespace

const Game::CSVBindings<GuildRaidData>& GuildRaidData::Bindings() {
    using R = GuildRaidData;
    static const Game::CSVBindings<R> bindings = {
        {"ChapterID", &R::chapterID},
        {"NameUIWordsID", &R::nameUIWordsID},
        {"BoxWordsID", &R::chestNameUIWordsID},
        {"LittleChapterBg", &R::chapterBgBigLittle},
        {"ChallengeReward", &R::challengeRewards},
        {"MapID", &R::mapIds},
        {"CounterPercent", &R::countryCounterPercent},
        {"GuildLv", &R::requireGuildLevel},
        {"GuildReward", &R::raidFirstClearRewards},
        StageChests(0),
        StageChests(1),
        StageChests(2),
        StageChests(3),
        {"KillGuildAward",
         [](R& row, std::string_view cell) {
             // The cell holds up to two rewards, the main one and the additional one. Both fields
             // are reset first, so a short or empty cell leaves the rest unset.
             std::vector<Game::GameResData> both = Game::CSVCells::ParseGameResData(cell);
             row.raidStageClearReward.reset();
             row.raidStageClearAddReward.reset();
             if (!both.empty())
                 row.raidStageClearReward = both[0];
             if (both.size() > 1)
                 row.raidStageClearAddReward = both[1];
         }},
        {"FightRate",
         [](R& row, std::string_view cell) {
             Game::PropertyData::PaseBasePvAddPvBasePpAddPpFromString(
                 cell, row.monsterBaseValue, row.monsterAddValue, row.monsterBasePercent,
                 row.monsterAddPercent);
         }},
    };
    return bindings;
}

const tsl::ordered_map<uint32_t, std::shared_ptr<const GuildRaidData>>& GuildRaidData::GetDataDic() {
    return Table().All();
}

std::shared_ptr<const GuildRaidData> GuildRaidData::GetData(uint32_t chapterId) {
    const auto& rows = GetDataDic();
    if (auto it = rows.find(chapterId); it != rows.end())
        return it->second;
    // With ids running from 1 without gaps, the row count is the last chapter's id: with 10 rows,
    // both 12 and 0 give chapter 10.
    if (auto it = rows.find(static_cast<uint32_t>(rows.size())); it != rows.end())
        return it->second;
    return nullptr;
}

std::shared_ptr<const GuildRaidData> GuildRaidData::GetPrevData(uint32_t chapterId) {
    // Chapter 1 has no predecessor, and 0 would wrap round in the subtraction below. Unlike
    // GetData, this has no fallback row.
    if (chapterId < 2)
        return nullptr;
    const auto& rows = GetDataDic();
    auto it = rows.find(chapterId - 1);
    return it != rows.end() ? it->second : nullptr;
}

uint32_t GuildRaidData::GetGuildRaidCount() {
    return static_cast<uint32_t>(GetDataDic().size());
}

void GuildRaidData::Clear() {
    Table().Clear();
}

}  // namespace Zel::Guild::Model
