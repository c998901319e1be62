/*
 * Fills the two row types of the world boss from their config tables and answers lookups on them.
 * The bindings pair each column with the member it sets, while Bosses() and Bands() hold the table
 * that the static methods read. The reward queries by kind filter the full band list, and the harm
 * lookup by opening rank searches that filtered list.
 */
#include "modes/worldboss/WorldBossData.h"

#include <cmath>

#include "game/CSVCells.h"
#include "game/ConfigTable.h"

namespace Zel::WorldBoss::Model {

namespace {
// The table is thread_local, so each thread holds its own and Clear() empties only the caller's.
Game::ConfigTable<WorldBossData, uint32_t>& Bosses() {
    static thread_local Game::ConfigTable<WorldBossData, uint32_t> table(WorldBossData::PATH,
                                                                         WorldBossData::KEY);
    return table;
}
Game::ConfigTable<WorldBossRankRewardData, uint32_t>& Bands() {
    static thread_local Game::ConfigTable<WorldBossRankRewardData, uint32_t> table(
        WorldBossRankRewardData::PATH, WorldBossRankRewardData::KEY);
    return table;
}
}  // namespace

const Game::CSVBindings<WorldBossData>& WorldBossData::Bindings() {
    using R = WorldBossData;
    static const Game::CSVBindings<R> bindings = {
        {"Bossid", &R::bossID},
        {"BossK1", &R::bossK1},
        {"BossK2", &R::bossK2},
        {"type", &R::type},
        {"HerolvMin", &R::heroLvMin},
        {"HerolvMax", &R::heroLvMax},
        {"BossType", &R::bossType},
        {"ExtractPro", &R::extractPro},
        {"CloseTime", &R::closeTime},
        {"Mapid", &R::mapID},
        {"HeroId", &R::heroID},
        {"NameUIWordsID", &R::nameUIWordsID},
        {"GaineRes", &R::halfBody},
        {"BossReward", &R::bossRewardItems},
        {"SkillReward", &R::skillRewardItems},
    };
    return bindings;
}

std::shared_ptr<const WorldBossData> WorldBossData::GetWorldBossData(uint32_t bossId) {
    return Bosses().Get(bossId);
}

const WorldBossData::Rows& WorldBossData::GetWorldBossDataDictionary() {
    return Bosses().All();
}

void WorldBossData::Clear() {
    Bosses().Clear();
}

// std::lround rounds halves away from zero: a closeTime of 90.5 gives 91, one of 90.4 gives 90.
int64_t WorldBossData::CloseSeconds() const {
    return static_cast<int64_t>(std::lround(closeTime));
}

const Game::CSVBindings<WorldBossRankRewardData>& WorldBossRankRewardData::Bindings() {
    using R = WorldBossRankRewardData;
    static const Game::CSVBindings<R> bindings = {
        {"RankTeyp", &R::rankType},
        {"OpenRank", &R::openRank},
        {"FinishRank", &R::finishRank},
        {"RankId", &R::rankId},
        {"Reward",
         [](R& row, std::string_view cell) {
             // The cell parses to a list but a band keeps only its first reward; an empty list
             // leaves the default one.
             std::vector<Game::GameResData> rewards = Game::CSVCells::ParseGameResData(cell);
             if (!rewards.empty())
                 row.rewardGameResData = rewards.front();
         }},
    };
    return bindings;
}

// The list copies shared pointers, not rows, so rows a caller holds outlive a later Clear().
WorldBossRankRewardData::List WorldBossRankRewardData::GetWorldBossRankDataList() {
    List rows;
    for (const auto& [id, row] : Bands().All()) rows.push_back(row);
    return rows;
}

namespace {
// Builds a new vector on every call and keeps the order of the full list; no match gives an empty
// list.
WorldBossRankRewardData::List OfKind(uint32_t kind) {
    WorldBossRankRewardData::List rows;
    for (const auto& row : WorldBossRankRewardData::GetWorldBossRankDataList())
        if (row->rankType == kind)
            rows.push_back(row);
    return rows;
}
}  // namespace

WorldBossRankRewardData::List WorldBossRankRewardData::GetExploitRankRewardDataList() {
    return OfKind(ExploitBand);
}

WorldBossRankRewardData::List WorldBossRankRewardData::GetHarmRankRewardDataList() {
    return OfKind(HarmBand);
}

// Matches the first rank of a band exactly, not any rank inside it: for a band from 4 to 10,
// asking for 4 finds it and asking for 5 returns null.
std::shared_ptr<const WorldBossRankRewardData> WorldBossRankRewardData::GetHarmRankDataRewardDataByOpenRange(
    uint32_t openRank) {
    for (const auto& row : GetHarmRankRewardDataList())
        if (row->openRank == openRank)
            return row;
    return nullptr;
}

void WorldBossRankRewardData::Clear() {
    Bands().Clear();
}

}  // namespace Zel::WorldBoss::Model
