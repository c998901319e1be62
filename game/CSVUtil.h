#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/log/MDebug.h"
#include "game/CSVCells.h"
#include "game/CSVElementAttribute.h"
#include "game/CSVTable.h"
#include "game/GameResData.h"
#include "game/StoryDialog.h"

namespace Zel::Game {

// Reading of config tables and their cells. A table is a text asset whose first line names the columns, ","
// between cells, no quoting; inside a cell ";" ":" "*" "|" "$" separate deeper levels. Rows bind to their
// class through its CSVElementAttribute list (`Row::Bindings()`). A malformed table is refused as a whole
// (logged with table, line and column) and reads as empty.
class CSVUtil {
public:
    static constexpr std::string_view SYMBOL_FIELD = ",";
    static constexpr std::string_view SYMBOL_FIRST = ";";
    static constexpr std::string_view SYMBOL_SECOND = ":";
    static constexpr std::string_view SYMBOL_THIRD = "*";
    static constexpr std::string_view SYMBOL_FOURTH = "|";
    static constexpr std::string_view SYMBOL_FIVE = "$";

    // The rows of a table keyed by the named column, in file order; empty when the table is absent or
    // refused.
    template <class Row, class Key = uint32_t>
    static tsl::ordered_map<Key, std::shared_ptr<const Row>> Parse(std::string_view path,
                                                                   std::string_view keyColumn);
    template <class Row, class Key = uint32_t>
    static tsl::ordered_map<Key, std::shared_ptr<const Row>> ParseEx(std::string_view path,
                                                                     std::string_view keyColumn) {
        return Parse<Row, Key>(path, keyColumn);
    }
    // The rows of a table in file order.
    template <class Row>
    static std::vector<std::shared_ptr<const Row>> Parse(std::string_view path);

    // Splits `str` at any of the separator characters, drops empty pieces and reads each piece as an unsigned
    // 32-bit decimal number. A piece that is not one throws std::invalid_argument (std::out_of_range when too
    // big).
    static std::vector<uint32_t> GetArrayByString(std::string_view str, std::string_view symbol = ";");
    // Entries "a:b" joined by ";" as pairs; an entry without ":" or with a part that is not a number throws.
    static std::vector<std::pair<uint32_t, uint32_t>> GetPairArrayByString(std::string_view str) {
        return CSVCells::GetPairArrayByString(str);
    }
    static std::vector<std::string> GetStrArrayByString(std::string_view str, std::string_view symbol = ";") {
        return CSVCells::GetStrArrayByString(str, symbol);
    }
    // Entries "type:subId:count" joined by ";"; "" and "0" give none; a fourth field of an entry goes to
    // *fourth when asked for. A malformed entry throws std::invalid_argument.
    static std::vector<GameResData> ParseGameResData(std::string_view cell,
                                                     std::vector<uint32_t>* fourth = nullptr) {
        return CSVCells::ParseGameResData(cell, fourth);
    }
    static std::vector<std::vector<GameResData>> ParseGameResDataList(
        std::string_view cell, std::string_view groupSymbol = SYMBOL_FOURTH,
        std::string_view entrySymbol = SYMBOL_FIRST) {
        return CSVCells::ParseGameResDataList(cell, groupSymbol, entrySymbol);
    }
    // A story's "Dialog" cell: entries split by ";" (empty ones dropped), each "hero:direction:word". Throws
    // std::invalid_argument for an entry that is not three unsigned numbers, which refuses the table.
    static std::vector<Story::StoryDialog> ParesDialogData(std::string_view cell);
};

template <class Row, class Key>
tsl::ordered_map<Key, std::shared_ptr<const Row>> CSVUtil::Parse(std::string_view path,
                                                                 std::string_view keyColumn) {
    std::optional<std::string> text = CSVTable::LoadText(path);
    if (!text) {
        GameBase::MDebug::LogWarning("config table " + std::string(path) + " not found");
        return {};
    }
    CSVTable table;
    if (!table.Load(path, *text))
        return {};
    auto rows = table.BindByKey<Key, Row>(Row::Bindings(), keyColumn);
    return rows ? std::move(*rows) : tsl::ordered_map<Key, std::shared_ptr<const Row>>();
}

template <class Row>
std::vector<std::shared_ptr<const Row>> CSVUtil::Parse(std::string_view path) {
    std::optional<std::string> text = CSVTable::LoadText(path);
    if (!text) {
        GameBase::MDebug::LogWarning("config table " + std::string(path) + " not found");
        return {};
    }
    CSVTable table;
    if (!table.Load(path, *text))
        return {};
    auto rows = table.Bind<Row>(Row::Bindings());
    return rows ? std::move(*rows) : std::vector<std::shared_ptr<const Row>>();
}

}  // namespace Zel::Game
