#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/GameResData.h"
#include "protocol/proto/enums.pb.h"

namespace Zel::GodList::Model {

// A row of "config/comparetask": one task of a task competition, a target on one tracked quantity (a
// GodRankType) and the rewards it pays once.
class CompareTaskData {
public:
    static constexpr const char* PATH = "config/comparetask";
    static constexpr const char* KEY = "Id";

    using Ptr = std::shared_ptr<const CompareTaskData>;

    static const tsl::ordered_map<uint32_t, Ptr>& GetCompareTaskDataDic();
    static const Game::CSVBindings<CompareTaskData>& Bindings();
    static void Clear();
    // None without a row, and no log line: a claimed id may be one the table no longer has.
    static Ptr GetCompareTaskData(uint32_t id);
    static Ptr GetCompareTaskDataByCompareId(uint32_t compareId);
    static std::vector<Ptr> GetCompareTaskDataListByCompareId(uint32_t compareId);

    Protocol::GodRankType godRankType() const { return static_cast<Protocol::GodRankType>(rankType); }

    uint32_t id = 0;
    uint32_t compareId = 0;
    uint32_t groupId = 0;
    uint32_t titleText = 0;
    uint32_t describeText = 0;
    uint32_t rankType = 0;
    uint32_t targetX = 0;
    std::vector<Game::GameResData> CompareTaskReward;
    // The "Award" cell: written into CompareTaskReward; reads as "".
    void awards(std::string_view cell);
    std::string awards() const { return {}; }
};

}  // namespace Zel::GodList::Model
