#pragma once

#include <cstdint>
#include <memory>

#include "game/CSVElementAttribute.h"
#include "game/ConfigTable.h"

namespace Zel::Crusade::Model {

// A row of "config/crusade": one expedition level and its battle map. Levels run from 1 without gaps, so the
// number of rows is the number of levels.
class CrusadeData {
public:
    static constexpr const char* PATH = "config/crusade";
    static constexpr const char* KEY = "CrusadeID";

    using Dic = Game::ConfigTable<CrusadeData, uint32_t>::Map;

    // Every level by its number, read once.
    static const Dic& GetCrusadeDataDic();
    static std::shared_ptr<const CrusadeData> GetCrusadeData(uint32_t crusadeID);
    static uint32_t GetTotalCount();
    static void Clear();
    static const Game::CSVBindings<CrusadeData>& Bindings();

    uint32_t crusadeID = 0;
    uint32_t mapID = 0;
};

}  // namespace Zel::Crusade::Model
