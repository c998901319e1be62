#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/GameResData.h"

namespace Zel::Treasure::Model {

// A row of "config/treasure": a treasure, what combining gives (its first entry is the treasure itself), the
// fragments one combine uses, the energy one rob costs and the map a single rob is fought on.
class TreasureData {
public:
    static constexpr const char* PATH = "config/treasure";

    using List = std::vector<std::shared_ptr<const TreasureData>>;

    // The cached table, read on first use in file order; the treasure model may reorder it in place.
    static List& GetTreasureData();
    static std::shared_ptr<const TreasureData> GetTreasureDataById(uint32_t id);
    static void Clear();
    static const Game::CSVBindings<TreasureData>& Bindings();

    // The treasure itself (the first entry of `treasure`); none when the row has no treasure.
    const Game::GameResData* First() const { return treasure.empty() ? nullptr : &treasure.front(); }

    // The write-only cells of "TreasureCon" and "Compose": "0" leaves the list unset.
    void treasureCon(std::string_view cell);
    void compose(std::string_view cell);

    uint32_t id = 0;
    std::vector<Game::GameResData> treasure;
    bool isOpen = false;
    std::vector<Game::GameResData> debris;
    uint32_t jingLi = 0;
    uint32_t treasureLv = 0;
    uint32_t mapID = 0;
};

}  // namespace Zel::Treasure::Model
