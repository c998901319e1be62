#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/EItemUseRestrict.h"
#include "game/GameResData.h"

namespace Zel::Compose::Model {

// A recipe of "config/compose": a target made from a gold cost and material costs, in a tab of the compose
// view, offered only while its unlock limits hold and its drawing is held.
class ComposeData {
public:
    static constexpr const char* PATH = "config/compose";
    static constexpr const char* KEY = "id";

    using Table = tsl::ordered_map<uint32_t, std::shared_ptr<const ComposeData>>;

    // The recipes in table order. A row without a target or a gold cost is left out (logged).
    static const Table& GetComposeDataDic();
    static std::shared_ptr<const ComposeData> GetComposeData(uint32_t id);
    static void Clear();
    static const Game::CSVBindings<ComposeData>& Bindings();

    uint32_t composeID = 0;
    uint32_t tabInt = 0;
    std::optional<Game::GameResData> targetGameRes;
    std::optional<Game::GameResData> composeGoldCost;
    std::vector<Game::GameResData> composeCost;
    std::optional<Game::GameResData> drawingRes;
    tsl::ordered_map<Game::EItemUseRestrict, uint32_t> unlocklimitDic;

    void targetStr(std::string_view cell);
    void costgoldStr(std::string_view cell);
    void costStr(std::string_view cell);
    void drawingStr(std::string_view cell);
    void unlocklimit(std::string_view cell);

private:
    // The recipes that can be read: the raw table without the rows that lack a target or a gold cost.
    static thread_local std::optional<Table> _ComposeDataDic;
};

// A recipe and further holders; the compose screens work on the rows directly.
class ComposeInfo {
public:
    explicit ComposeInfo(uint32_t id) : data(ComposeData::GetComposeData(id)) {}
    std::shared_ptr<const ComposeData> data;
    std::vector<ComposeInfo> composeList;
};

}  // namespace Zel::Compose::Model
