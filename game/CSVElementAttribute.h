#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/CSVCells.h"
#include "game/GameResData.h"

namespace Zel::Game {

// How one cell text becomes a field. An empty cell gives the type's zero (a column missing from the title row
// reads as its default text, and without one as the empty text); anything else that does not convert throws
// std::invalid_argument, which refuses the row.
template <class T>
struct CSVCellReader {
    static T Read(std::string_view cell) {
        if constexpr (std::is_same_v<T, std::string>) {
            return std::string(cell);
        } else if constexpr (std::is_same_v<T, std::vector<uint32_t>>) {
            std::vector<uint32_t> values;
            for (std::string_view piece : CSVCells::Split(cell, ";"))
                values.push_back(CSVCells::Parse<uint32_t>(piece));
            return values;
        } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
            return CSVCells::GetStrArrayByString(cell, ";");
        } else if constexpr (std::is_same_v<T, std::vector<GameResData>>) {
            return CSVCells::ParseGameResData(cell);
        } else if constexpr (std::is_enum_v<T>) {
            using U = std::underlying_type_t<T>;
            return static_cast<T>(CSVCellReader<U>::Read(cell));
        } else {
            static_assert(std::is_arithmetic_v<T>, "no cell reader for this field type");
            if (CSVCells::Trim(cell).empty())
                return T{};
            return CSVCells::Parse<T>(cell);
        }
    }
};

// The binding of a row class member to a table column by the column's name, with an optional default text for
// tables whose title row lacks the column. A bound property gets a setter that receives the cell text.
template <class Row>
class CSVElementAttribute {
public:
    using Setter = std::function<void(Row& row, std::string_view cell)>;

    CSVElementAttribute(std::string column, Setter set, std::optional<std::string> defaultText = std::nullopt)
        : m_column(std::move(column)), m_set(std::move(set)), m_default(std::move(defaultText)) {}

    template <class T>
    CSVElementAttribute(std::string column, T Row::*member,
                        std::optional<std::string> defaultText = std::nullopt)
        : CSVElementAttribute(
              std::move(column),
              [member](Row& row, std::string_view cell) { row.*member = CSVCellReader<T>::Read(cell); },
              std::move(defaultText)) {}

    const std::string& Column() const { return m_column; }
    const std::optional<std::string>& Default() const { return m_default; }
    void Apply(Row& row, std::string_view cell) const { m_set(row, cell); }

private:
    std::string m_column;
    Setter m_set;
    std::optional<std::string> m_default;
};

template <class Row>
using CSVBindings = std::vector<CSVElementAttribute<Row>>;

}  // namespace Zel::Game
