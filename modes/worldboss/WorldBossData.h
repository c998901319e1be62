#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/GameResData.h"

namespace Zel::WorldBoss::Model {

// A row of "config/worldboss": one kind of boss. The server's numbers the client does not use are kept.
class WorldBossData {
public:
    static constexpr const char* PATH = "config/worldboss";
    static constexpr const char* KEY = "Bossid";

    using Rows = tsl::ordered_map<uint32_t, std::shared_ptr<const WorldBossData>>;

    static std::shared_ptr<const WorldBossData> GetWorldBossData(uint32_t bossId);
    static const Rows& GetWorldBossDataDictionary();
    static void Clear();
    static const Game::CSVBindings<WorldBossData>& Bindings();

    // Seconds a boss stays, rounded to whole seconds.
    int64_t CloseSeconds() const;

    uint32_t bossID = 0;
    uint32_t bossK1 = 0, bossK2 = 0, type = 0, heroLvMin = 0, heroLvMax = 0;
    uint32_t bossType = 0;  // 1 normal, 2 hard, 3 unparalleled
    uint32_t extractPro = 0;
    float closeTime = 0;
    uint32_t mapID = 0;
    uint32_t heroID = 0;
    uint32_t nameUIWordsID = 0;
    std::string halfBody;
    std::vector<Game::GameResData> bossRewardItems;
    std::vector<Game::GameResData> skillRewardItems;
};

// A row of "config/worldbossranklist": a band of ranks and its reward. The table's own band kinds are the
// reverse of the rank kinds of the rank requests: 10 marks exploit bands, 11 harm bands.
class WorldBossRankRewardData {
public:
    static constexpr const char* PATH = "config/worldbossranklist";
    static constexpr const char* KEY = "RankId";
    static constexpr uint32_t ExploitBand = 10, HarmBand = 11;

    using List = std::vector<std::shared_ptr<const WorldBossRankRewardData>>;

    // All rows in table order; empty when the table cannot be read.
    static List GetWorldBossRankDataList();
    static List GetExploitRankRewardDataList();
    static List GetHarmRankRewardDataList();
    static std::shared_ptr<const WorldBossRankRewardData> GetHarmRankDataRewardDataByOpenRange(
        uint32_t openRank);
    static void Clear();
    static const Game::CSVBindings<WorldBossRankRewardData>& Bindings();

    uint32_t rankType = 0;
    uint32_t openRank = 0;
    uint32_t finishRank = 0;
    uint32_t rankId = 0;
    Game::GameResData rewardGameResData;
};

}  // namespace Zel::WorldBoss::Model
