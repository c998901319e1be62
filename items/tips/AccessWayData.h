#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/EGameResType.h"

namespace Zel::AccessWay::Model {

// A row of "config/systemget": the places (a function kind and its argument) where one resource is got. Rows
// are keyed "<Type>_<ResID>"; a later row of the same key replaces the earlier one.
class AccessWayData {
public:
    static constexpr const char* PATH = "config/systemget";
    // The normal campaign as a whole; shown and opened as the normal-stage function.
    static constexpr uint32_t Diff = 10000;
    using Produce = std::pair<uint32_t, uint32_t>;
    using Dic = tsl::ordered_map<std::string, std::shared_ptr<const AccessWayData>>;

    // Null when the table has no row for the resource.
    static std::shared_ptr<const AccessWayData> GetAccessWayData(uint32_t id, Game::EGameResType resType);
    static const Dic& GetAccessWayDataList();
    // Drops the table; the next lookup reads it again (the start-up preload clears every config cache).
    static void Clear();
    static std::string Key(Game::EGameResType type, uint32_t resId);
    static const Game::CSVBindings<AccessWayData>& Bindings();

    // "kind:value" entries joined by ";"; an entry that is not two numbers is skipped with a log.
    void ProduceLibraryStr(std::string_view cell);
    std::string ProduceLibraryStr() const { return {}; }

    uint32_t resId = 0;                                  // ResID
    Game::EGameResType type = Game::EGameResType::Null;  // Type
    std::vector<Produce> produceList;                    // ProduceList

private:
    // Filled on first use, dropped by Clear.
    static thread_local std::optional<Dic> _accessWayDataDic;
};

}  // namespace Zel::AccessWay::Model
