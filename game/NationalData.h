#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <string>

#include "game/CSVElementAttribute.h"

namespace Zel::Game {

// A row of "config/playernationality": a national flag a player may show.
class NationalData {
public:
    static constexpr const char* PATH = "config/playernationality";
    static constexpr const char* KEY = "ID";

    static std::shared_ptr<const NationalData> GetNationalData(uint32_t id);
    static const tsl::ordered_map<uint32_t, std::shared_ptr<const NationalData>>& GetNationalDataDic();
    static void Clear();
    static const CSVBindings<NationalData>& Bindings();

    uint32_t id = 0;        // ID
    uint32_t order = 0;     // order: list order
    std::string icon;       // Icon
    std::string iconAtlas;  // CollectiveDrawings
};

}  // namespace Zel::Game
