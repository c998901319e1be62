#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/GameResData.h"

namespace Zel::TeamBattle::Model {

// A row of "config/raid": one raid a room can be made for, read as a list in file order.
class TeamBattleData {
public:
    static constexpr const char* PATH = "config/raid";
    // The map a raid plays on when its row names none.
    static constexpr uint32_t DefaultMapId = 530070010;

    static const std::vector<std::shared_ptr<const TeamBattleData>>& GetTeamBattleData();
    // The row at list position `index`; null past the end.
    static std::shared_ptr<const TeamBattleData> GetTeamBattleDataByIndex(uint32_t index);
    // The first row of that id; null when no row has it.
    static std::shared_ptr<const TeamBattleData> GetTeamBattleDataByid(uint32_t id);
    static void Clear();
    static const Game::CSVBindings<TeamBattleData>& Bindings();

    // The word id in `name` as a number; 0 (logged) when the cell is no number.
    uint32_t NameWordId() const;

    uint32_t id = 0;
    std::string name;  // word id of the raid's name, as decimal text
    uint32_t needlv = 0;
    uint32_t team = 0;  // members of a full room
    uint32_t bossid = 0;
    std::vector<Game::GameResData> reward;
    uint32_t icon = 0;  // hero whose figure the create screen shows
    uint32_t explain = 0;
    uint32_t mapId = DefaultMapId;
};

}  // namespace Zel::TeamBattle::Model
