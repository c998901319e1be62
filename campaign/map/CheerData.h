#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/ConfigTable.h"
#include "game/PropertyData.h"

namespace Zel::Map::Model {

// A tier of the support bonus ("config/cheer"): reached when `cheerNum` support heroes are at `requiredLevel`
// or above. Rows are numbered 1, 2, 3 ... and the last row only marks the end.
class CheerData {
public:
    static constexpr const char* PATH = "config/cheer";
    static constexpr const char* KEY = "CheerId";

    static const tsl::ordered_map<uint32_t, std::shared_ptr<const CheerData>>& GetDataDic();
    static std::shared_ptr<const CheerData> GetItemData(uint32_t id);
    // The row; without it the first row for 0 and the last for any other id (null for an empty table).
    static std::shared_ptr<const CheerData> GetDataById(uint32_t id);
    static uint32_t GetCount();
    // The first tier not yet reached (the last row when all are); 0 for an empty table. Sorts `levels`
    // descending in place.
    static uint32_t GetNextIdByLevel(std::vector<uint32_t>& levels);
    static void Clear();
    static const Game::CSVBindings<CheerData>& Bindings();

    // "Cheerpro": the bonus cell, parsed into the four parts.
    void propertyString(std::string_view cell);

    uint32_t id = 0;             // CheerId
    uint32_t requiredLevel = 0;  // CheerLv
    uint32_t cheerNum = 0;       // CheerNum
    Game::PropertyData pdBaseValue, pdAddValue, pdBasePercent, pdAddPercent;

private:
    // Id to row, parsed on first use and kept until Clear.
    static thread_local Game::ConfigTable<CheerData, uint32_t> _dataDic;
};

}  // namespace Zel::Map::Model
