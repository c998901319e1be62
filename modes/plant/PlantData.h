#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/EItemUseRestrict.h"
#include "game/EQuality.h"
#include "game/GameResData.h"

namespace Zel::Plant::Model {

// Conditions of a ground or a seed, in the order of their cell.
using RestrictDic = tsl::ordered_map<Game::EItemUseRestrict, uint32_t>;

// A "kind:value;kind:value" condition cell. Empty pieces are dropped; a piece without ":" or with a part
// that is not a number is skipped (logged), and a kind given twice keeps its first value.
RestrictDic ParseRestricData(std::string_view cell, std::string_view table);

// A row of "config/farm": one ground with its reclaim cost and conditions.
class FarmData {
public:
    static constexpr const char* PATH = "config/farm";
    static constexpr const char* KEY = "id";
    // The cost of a table without the "Unlockcost" column: 1000 gold.
    static constexpr const char* DEFAULT_UNLOCK_COST = "1:103:1000";

    static std::shared_ptr<const FarmData> GetFarmData(uint32_t id);
    static const tsl::ordered_map<uint32_t, std::shared_ptr<const FarmData>>& GetFarmDataDic();
    static void Clear();
    static const Game::CSVBindings<FarmData>& Bindings();

    // The write-only cells of "Unlockcost" and "Unlocklimit".
    void unlockCostString(std::string_view cell);
    void unlocklimit(std::string_view cell);

    uint32_t farmID = 0;
    std::vector<Game::GameResData> unlockCost;
    RestrictDic unlocklimitDic;
};

// A row of "config/farmseed": one seed with its names, icons, model and growing time.
class SeedData {
public:
    static constexpr const char* PATH = "config/farmseed";
    static constexpr const char* KEY = "ID";

    static std::shared_ptr<const SeedData> GetSeedData(uint32_t id);
    static const tsl::ordered_map<uint32_t, std::shared_ptr<const SeedData>>& GetSeedDataDic();
    static void Clear();
    static const Game::CSVBindings<SeedData>& Bindings();

    // The name word in the colour of the quality, built on every read.
    std::string NameWithColor() const;
    // The write-only cell of "Restrict".
    void Restrict(std::string_view cell);

    uint32_t seedID = 0;
    uint32_t wordsID = 0;
    uint32_t desWordsID = 0;
    std::string icon;
    std::string iconAtlas;
    Game::EQuality quality = Game::EQuality::Null;
    std::string seedMod;
    std::string iconSeed;
    std::string iconAtlasSeed;
    uint32_t holdLimit = 0;
    uint32_t time = 0;  // seconds from sowing to ripeness
    uint32_t gain = 0;
    RestrictDic restrictDic;
};

// A row of "config/farmwater": one well level.
class WellData {
public:
    static constexpr const char* PATH = "config/farmwater";
    static constexpr const char* KEY = "lv";

    static std::shared_ptr<const WellData> GetWellData(uint32_t lv);
    static const tsl::ordered_map<uint32_t, std::shared_ptr<const WellData>>& GetWellDataDic();
    static void Clear();
    static const Game::CSVBindings<WellData>& Bindings();

    uint32_t wellLV = 0;
    uint32_t timeReduce = 0;  // growing seconds one watering takes off at this level
    uint32_t holdLimit = 0;
    uint32_t Exp = 0;  // experience that fills the level
};

}  // namespace Zel::Plant::Model
