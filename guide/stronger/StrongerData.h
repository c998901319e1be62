#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "game/CSVElementAttribute.h"

namespace Zel::Stronger::Model {

// A row of "config/stronger": one way of growing stronger, the tab it belongs to, its recommendation in stars
// and the feature its button opens. The table is read on first use and kept until Clear.
class StrongerData {
public:
    static constexpr const char* PATH = "config/stronger";
    static constexpr const char* KEY = "StrongerID";
    static constexpr uint32_t SHOWN = 1;

    using Row = std::shared_ptr<const StrongerData>;
    using Map = tsl::ordered_map<uint32_t, Row>;
    static const Map& GetDataDic();
    static Row GetItemData(uint32_t id);
    static int32_t GetCount();
    static void Clear();
    // The distinct StrongerType values, in table order.
    static std::vector<uint32_t> GetTypeList();
    // The listed rows (Isshow 1) of one StrongerType, in table order.
    static std::vector<Row> GetShownRows(uint32_t type);
    static const Game::CSVBindings<StrongerData>& Bindings();

    uint32_t id = 0;            // StrongerID
    uint32_t StrongerType = 0;  // the tab, numbered from 1
    uint32_t Stars = 0;         // 0 to 5
    uint32_t Name = 0;          // word id of the row's text
    uint32_t FuntionID = 0;     // Funtion: the FunctionType the button opens
    uint32_t Value = 0;         // the argument given to it
    uint32_t Isshow = 0;
};

}  // namespace Zel::Stronger::Model
