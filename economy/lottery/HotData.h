#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <string>

#include "game/CSVElementAttribute.h"

namespace Zel::Lottery::Model {

// A row of "config/hot": the picture of a featured box.
class HotData {
public:
    static constexpr const char* PATH = "config/hot";
    static constexpr const char* KEY = "BoxID";

    // The rows by box id, parsed on first use.
    static const tsl::ordered_map<uint32_t, std::shared_ptr<const HotData>>& GetHotData();
    // The row of a box id, or null.
    static std::shared_ptr<const HotData> GetHotData(uint32_t uiId);
    static void Clear();
    static const Game::CSVBindings<HotData>& Bindings();

    uint32_t boxId = 0;    // BoxID
    std::string strIcon;   // Icon
    std::string strAtlas;  // CollectiveDrawings
};

}  // namespace Zel::Lottery::Model
