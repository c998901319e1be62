#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/GameResData.h"

namespace Zel::ServerGuildGodList::Model {

// A row of "config/servercomparetask": one task of a cross-server guild task competition, its target, the
// score it earns and its rewards; the tracked quantity is the competition row's.
class ServerCompareTaskData {
public:
    static constexpr const char* PATH = "config/servercomparetask";
    static constexpr const char* KEY = "Id";

    using Ptr = std::shared_ptr<const ServerCompareTaskData>;

    static const tsl::ordered_map<uint32_t, Ptr>& GetCompareTaskDataDic();
    static const Game::CSVBindings<ServerCompareTaskData>& Bindings();
    static void Clear();
    static Ptr GetCompareTaskData(uint32_t id);
    static Ptr GetCompareTaskDataByCompareId(uint32_t compareId);
    static std::vector<Ptr> GetCompareTaskDataListByCompareId(uint32_t compareId);

    uint32_t id = 0;
    uint32_t compareId = 0;
    uint32_t groupId = 0;
    uint32_t titleText = 0;
    uint32_t describeText = 0;
    uint32_t targetX = 0;
    uint32_t points = 0;
    std::vector<Game::GameResData> CompareTaskReward;
    // The "Award" cell: written into CompareTaskReward; reads as "".
    void awards(std::string_view cell);
    std::string awards() const { return {}; }
};

}  // namespace Zel::ServerGuildGodList::Model
