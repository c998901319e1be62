#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/GameResData.h"

namespace Zel::Guild::Model {

// A row of "config/guildritualbox": the ritual progress chests of a guild level.
class GuildRitualBoxData {
public:
    static constexpr const char* PATH = "config/guildritualbox";
    static constexpr const char* KEY = "Guildlevel";

    // Level 0 takes level 1's row, a level past the table the highest row; null only for an empty table.
    static std::shared_ptr<const GuildRitualBoxData> GetData(uint32_t guildLevel);
    static uint32_t MaxConfigLevel();
    static void Clear();
    static const Game::CSVBindings<GuildRitualBoxData>& Bindings();

    // The chest's threshold; 0 for a chest the row does not list.
    uint32_t ScoreAt(size_t index) const { return index < scores.size() ? scores[index] : 0; }

    uint32_t guildLevel = 0;  // Guildlevel
    uint32_t maxscore = 0;    // maxscore: the progress that fills the bar
    // score: the four thresholds separated by ":"; a piece that is no number reads 0, empty pieces are
    // dropped.
    std::vector<uint32_t> scores;
    // GuildRitualreward: one reward group per chest, groups separated by "|".
    std::vector<std::vector<Game::GameResData>> rewards;

private:
    // The highest level of the table, found once per reading of the table.
    static thread_local std::optional<uint32_t> _maxConfigLevel;
};

}  // namespace Zel::Guild::Model
