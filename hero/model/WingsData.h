#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/GameResData.h"
#include "game/PropertyData.h"

namespace Zel::Hero::Model {

// A row of "config/wings": one wings step of a hero.
class WingsData {
public:
    static constexpr const char* PATH = "config/wings";
    static constexpr const char* KEY = "WingsID";

    static std::shared_ptr<const WingsData> GetWingsData(uint32_t id);
    static const tsl::ordered_map<uint32_t, std::shared_ptr<const WingsData>>& GetWingsDataDic();
    static const Game::CSVBindings<WingsData>& Bindings();

    uint32_t id = 0;                                                                      // WingsID
    uint32_t wingsLv = 0;                                                                 // WingsLv
    uint32_t nameWordsId = 0;                                                             // NameUIWordsID
    uint32_t quality = 0;                                                                 // Quality
    std::vector<Game::GameResData> upNeedResList;                                         // UpNeedRes
    uint32_t luckyMax = 0;                                                                // LuckyMax
    Game::PropertyData wingsBaseValue, wingsAddValue, wingsBasePercent, wingsAddPercent;  // WingsProperty
    std::vector<uint32_t> typeList;                                                       // Type
    std::string wingMod;                                                                  // WingMod

    // The name with the wings level, in the colour of the quality.
    std::string NameWithColor() const;
};

}  // namespace Zel::Hero::Model
