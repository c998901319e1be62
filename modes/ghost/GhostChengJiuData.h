#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <string_view>

#include "game/CSVElementAttribute.h"
#include "game/PropertyData.h"

namespace Zel::Ghost::Model {

// A row of "config/ghost_chengjiu": one achievement of the diagram line, the diagram value it needs and the
// whole achievement bonus while it is the highest activated one (rows are cumulative).
class GhostChengJiuData {
public:
    static constexpr const char* PATH = "config/ghost_chengjiu";
    static constexpr const char* KEY = "Id";
    using Ptr = std::shared_ptr<const GhostChengJiuData>;
    using Dic = tsl::ordered_map<uint32_t, Ptr>;

    static Ptr GetGhostZhentuData(uint32_t id);
    // The whole table; table order is the order of the achievement line.
    static const Dic& GetGhostChengJiuDataDic();
    static uint32_t GetChapterCount();
    static void Clear();
    static const Game::CSVBindings<GhostChengJiuData>& Bindings();

    // The "shuxing" cell: groups separated by "|"; their base values and base percentages are summed.
    void ParseProperty(std::string_view cell);

    uint32_t id = 0;
    uint32_t zhenTuZhi = 0;
    Game::PropertyData chengJiuAddProperty;
    Game::PropertyData chengJiuPercentProperty;
};

}  // namespace Zel::Ghost::Model
