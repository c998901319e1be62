#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/GameResData.h"
#include "game/PropertyData.h"

namespace Zel::ServerTeamWar::Model {

// A row of "config/yuanmen": the title a player earns with a number of team-war wins, and its attributes.
class ServerTeamData {
public:
    static constexpr const char* PATH = "config/yuanmen";
    static constexpr const char* KEY = "id";

    // The rows ascending by wins (the order rows of equal wins keep is the file's).
    static const std::vector<std::shared_ptr<const ServerTeamData>>& GetServerTeamDataDic();
    static int GetTotalCount();
    static std::shared_ptr<const ServerTeamData> GetDataByIndex(int index);
    // The name word of the title for that many wins; 0 (no title) when the table has no rows.
    static uint32_t GetCurrentRankId(uint32_t wins);
    static void Clear();
    static const Game::CSVBindings<ServerTeamData>& Bindings();

    uint32_t id = 0;
    uint32_t winTimes = 0;
    uint32_t nameId = 0;
    Game::PropertyData pdBaseValue, pdAddValue, pdBasePercent, pdAddPercent;
    // Writes the "property" cell into the four attribute sets.
    void propString(std::string_view cell);
};

// A row of "config/yuanmenrank": the rewards of one leaderboard place.
class ServerTeamRankingData {
public:
    static constexpr const char* PATH = "config/yuanmenrank";
    static constexpr const char* KEY = "id";

    // The rows ascending by place.
    static const std::vector<std::shared_ptr<const ServerTeamRankingData>>& GetServerTeamRankingDataDic();
    static int GetTotalCount();
    static std::shared_ptr<const ServerTeamRankingData> GetDataByIndex(int index);
    static void Clear();
    static const Game::CSVBindings<ServerTeamRankingData>& Bindings();

    uint32_t id = 0;
    uint32_t rank = 0;
    uint32_t type = 0;
    std::vector<Game::GameResData> rewardItems;
    // Writes the "onlineprize" cell into rewardItems.
    void rewardString(std::string_view cell);
};

}  // namespace Zel::ServerTeamWar::Model
