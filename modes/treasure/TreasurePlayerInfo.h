#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/proto/shared_records.pb.h"

namespace Zel::Treasure::Model {

// One rob target as the rob-list reply names it: a player or a robot of the server, with its heroes.
struct TreasurePlayerInfo {
    TreasurePlayerInfo() = default;
    explicit TreasurePlayerInfo(const Protocol::ClientBattlePlayer& player);

    std::string name;
    uint32_t level = 0;
    uint64_t charId = 0;
    uint64_t effect = 0;
    uint32_t isRobot = 0;  // 1: made by the server
    uint32_t nationalID = 0;
    std::vector<Protocol::ClientBattleHero> heroFateList;
};

}  // namespace Zel::Treasure::Model
