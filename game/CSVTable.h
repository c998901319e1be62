#pragma once

#include <tsl/ordered_map.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/CSVCells.h"
#include "game/CSVElementAttribute.h"

namespace Zel::Game {

// A config table in memory: the first line names the columns, every further non-empty line is a row of cells
// separated by ",", without quoting. One bad row does not cost the others: a row with fewer cells than the
// title row, or with a cell (or key) that does not convert to its field, is refused with a log line that
// names the table, the line and the column, and the other rows are kept. Only a table without a title row or
// without its key column is refused whole. Rows come out in file order.
class CSVTable {
public:
    // The text of a config table or settings asset. Every config text goes through here: the language-aware
    // loader (the language folder, then the default folder, then the plain path). nullopt when absent.
    static std::optional<std::string> LoadText(std::string_view path);

    // Splits a table text. False (logged) when it has no title row; a short row is refused (logged) alone.
    bool Load(std::string_view table, std::string_view text);

    const std::string& Table() const { return m_table; }
    const std::vector<std::string>& Columns() const { return m_columns; }
    // The column's index in the title row; nullopt when absent.
    std::optional<size_t> ColumnIndex(std::string_view column) const;
    size_t RowCount() const { return m_rows.size(); }
    // The cells of a row (at least as many as columns) and its line number in the file.
    const std::vector<std::string_view>& Cells(size_t row) const { return m_rows[row].cells; }
    size_t Line(size_t row) const { return m_rows[row].line; }

    // The rows bound to Row; a row with a cell that does not convert is left out (logged).
    template <class Row>
    std::optional<std::vector<std::shared_ptr<const Row>>> Bind(const CSVBindings<Row>& bindings) const;
    // The rows keyed by a column's value; nullopt when the key column is absent. A row whose key or cell does
    // not convert is left out (logged); a key seen twice keeps the later row (logged).
    template <class Key, class Row>
    std::optional<tsl::ordered_map<Key, std::shared_ptr<const Row>>> BindByKey(
        const CSVBindings<Row>& bindings, std::string_view keyColumn) const;

    // The one log line of a refused table, and a warning about a row that is kept.
    void Refuse(size_t line, std::string_view column, std::string_view why) const;
    void Warn(size_t line, std::string_view column, std::string_view why) const;
    void RefuseRow(size_t line, std::string_view column, std::string_view why) const;

private:
    struct RowCells {
        size_t line = 0;
        std::vector<std::string_view> cells;
    };
    template <class Row>
    bool BindRow(const CSVBindings<Row>& bindings, const std::vector<std::optional<size_t>>& indices,
                 size_t row, Row& out) const;
    template <class Row>
    std::vector<std::optional<size_t>> Resolve(const CSVBindings<Row>& bindings) const;
    void LogMissingColumn(std::string_view column) const;

    std::string m_table;
    std::string m_text;  // the rows' cells point into it
    std::vector<std::string> m_columns;
    std::vector<RowCells> m_rows;
};

template <class Row>
std::vector<std::optional<size_t>> CSVTable::Resolve(const CSVBindings<Row>& bindings) const {
    std::vector<std::optional<size_t>> indices;
    indices.reserve(bindings.size());
    for (const auto& binding : bindings) {
        indices.push_back(ColumnIndex(binding.Column()));
        if (!indices.back() && !binding.Default())
            LogMissingColumn(binding.Column());
    }
    return indices;
}

template <class Row>
bool CSVTable::BindRow(const CSVBindings<Row>& bindings, const std::vector<std::optional<size_t>>& indices,
                       size_t row, Row& out) const {
    const auto& cells = m_rows[row].cells;
    for (size_t b = 0; b < bindings.size(); ++b) {
        const auto& binding = bindings[b];
        // The default text lives in the binding; value_or would hand back a temporary the view outlives.
        const auto& fallback = binding.Default();
        std::string_view cell =
            indices[b] ? cells[*indices[b]] : (fallback ? std::string_view(*fallback) : std::string_view());
        try {
            binding.Apply(out, cell);
        } catch (const std::exception& e) {
            RefuseRow(m_rows[row].line, binding.Column(), e.what());
            return false;
        }
    }
    return true;
}

template <class Row>
std::optional<std::vector<std::shared_ptr<const Row>>> CSVTable::Bind(
    const CSVBindings<Row>& bindings) const {
    const auto indices = Resolve(bindings);
    std::vector<std::shared_ptr<const Row>> rows;
    rows.reserve(m_rows.size());
    for (size_t r = 0; r < m_rows.size(); ++r) {
        auto row = std::make_shared<Row>();
        if (!BindRow(bindings, indices, r, *row))
            continue;
        rows.push_back(std::move(row));
    }
    return rows;
}

template <class Key, class Row>
std::optional<tsl::ordered_map<Key, std::shared_ptr<const Row>>> CSVTable::BindByKey(
    const CSVBindings<Row>& bindings, std::string_view keyColumn) const {
    const auto keyIndex = ColumnIndex(keyColumn);
    if (!keyIndex) {
        Refuse(1, keyColumn, "the key column is missing");
        return std::nullopt;
    }
    const auto indices = Resolve(bindings);
    tsl::ordered_map<Key, std::shared_ptr<const Row>> rows;
    rows.reserve(m_rows.size());
    for (size_t r = 0; r < m_rows.size(); ++r) {
        Key key;
        try {
            key = CSVCellReader<Key>::Read(m_rows[r].cells[*keyIndex]);
        } catch (const std::exception& e) {
            RefuseRow(m_rows[r].line, keyColumn, e.what());
            continue;
        }
        auto row = std::make_shared<Row>();
        if (!BindRow(bindings, indices, r, *row))
            continue;
        auto [it, added] = rows.insert_or_assign(std::move(key), std::move(row));
        if (!added)
            Warn(m_rows[r].line, keyColumn, "key seen twice; the later row is kept");
    }
    return rows;
}

}  // namespace Zel::Game
