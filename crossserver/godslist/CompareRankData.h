#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/GameResData.h"

namespace Zel::GodList::Model {

// A row of "config/comparerank": the rewards of one band of places of a ranked competition; the band ends at
// `rankIndex` and begins after the band of the previous id.
class CompareRankData {
public:
    static constexpr const char* PATH = "config/comparerank";
    static constexpr const char* KEY = "Id";

    using Ptr = std::shared_ptr<const CompareRankData>;

    static const tsl::ordered_map<uint32_t, Ptr>& CompareRankDataDic();
    static const Game::CSVBindings<CompareRankData>& Bindings();
    static void Clear();
    static Ptr GetCompareRankData(uint32_t id);
    static std::vector<Ptr> GetCompareDataListByRankID(uint32_t rankId);

    uint32_t id = 0;
    uint32_t rankID = 0;
    uint32_t rankIndex = 0;
    std::vector<Game::GameResData> CompareRankReward;
    // The "Awards" cell: written into CompareRankReward; reads as "".
    void awards(std::string_view cell);
    std::string awards() const { return {}; }
};

}  // namespace Zel::GodList::Model
