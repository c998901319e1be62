#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <string>

#include "game/CSVElementAttribute.h"
#include "game/ConfigTable.h"
#include "game/PropertyData.h"

namespace Zel::Medal::Model {

// A row of "config/medal": one medal, active while the player's Medal resource reaches its limit. The table
// is read once and kept for the whole process.
class MedalData {
public:
    static constexpr const char* PATH = "config/medal";
    static constexpr const char* KEY = "MedalID";

    using Map = tsl::ordered_map<int32_t, std::shared_ptr<const MedalData>>;

    static const Game::CSVBindings<MedalData>& Bindings();
    // The rows in file order, read on first use and kept for the whole process (never cleared on a new
    // game start).
    static thread_local Game::ConfigTable<MedalData, int32_t> medalDataDic;
    static std::shared_ptr<const MedalData> GetMedalData(int32_t id);
    // Forgets the table so that a test can read another; the game never calls it.
    static void ResetForTests();

    // A negative limit, or the Medal resource at least the limit (compared as signed 64-bit numbers).
    bool IsActive() const;
    // Its bonus: the base sets (the growth sets stand at level 0).
    Game::PropertyData Value() const;
    Game::PropertyData Percent() const;

    int32_t medalID = 0;                         // MedalID
    uint32_t nameWordsID = 0;                    // Name
    uint32_t textWordsID = 0;                    // Text
    std::string spriteName;                      // Icon
    std::string atlasName;                       // CollectiveDrawings
    int32_t limitVal = 0;                        // LimitVal
    int32_t medalQuality = 0;                    // MedalQuality
    Game::PropertyData baseValue, addValue;      // MedalPro
    Game::PropertyData basePercent, addPercent;  // MedalPro
};

}  // namespace Zel::Medal::Model
