#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/CSVElementAttribute.h"

namespace Zel::Activity::Model {

// A row of "config/levelpack": one level pack of the level-gift activity, opened at a player level, shown
// with the icon and words of a game function and selling goods of the activity shop. Rows are taken in table
// order everywhere: a pack's 0-based place in it is its index in the activity's data and on the wheel.
class LevelPackData {
public:
    static constexpr const char* PATH = "config/levelpack";
    static constexpr const char* KEY = "PackID";
    using Dic = tsl::ordered_map<uint32_t, std::shared_ptr<const LevelPackData>>;

    static const Dic& GetLevelPackDataDic();
    // The row of a pack id, or null.
    static std::shared_ptr<const LevelPackData> GetLevelPackData(uint32_t id);
    // The row at a place of the table order, or null.
    static std::shared_ptr<const LevelPackData> GetLevelPackDataAt(size_t k);
    static int32_t GetLevelPackCount();
    // The place of the first pack above the player's level (1 when that is the first pack), or the number of
    // packs when every pack is reached.
    static int32_t GetCurIndex();
    static int32_t GetCurIndex(uint32_t level);
    static void Clear();
    static const Game::CSVBindings<LevelPackData>& Bindings();

    // The goods ids of the pack; a cell that is not a number is logged and skipped.
    std::vector<uint32_t> GoodsIds() const;

    uint32_t id = 0;
    uint32_t lv = 0;
    uint32_t functionID = 0;
    uint32_t times = 0;
    std::vector<std::string> GoodsList;
};

}  // namespace Zel::Activity::Model
