#include "game/CSVTable.h"

#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"

namespace Zel::Game {

using GameBase::MDebug;

std::optional<std::string> CSVTable::LoadText(std::string_view path) {
    return GameBase::Language::Language::Load<std::string>(path);
}

bool CSVTable::Load(std::string_view table, std::string_view text) {
    m_table = std::string(table);
    m_text = std::string(text);
    m_columns.clear();
    m_rows.clear();
    std::string_view rest = m_text;
    if (rest.substr(0, 3) == "\xEF\xBB\xBF")
        rest.remove_prefix(3);
    size_t line = 0;
    bool haveTitle = false;
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        std::string_view current = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        ++line;
        if (!current.empty() && current.back() == '\r')
            current.remove_suffix(1);
        if (CSVCells::Trim(current).empty())
            continue;
        std::vector<std::string_view> cells;
        size_t start = 0;
        for (;;) {
            const size_t comma = current.find(',', start);
            cells.push_back(current.substr(
                start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
            if (comma == std::string_view::npos)
                break;
            start = comma + 1;
        }
        if (!haveTitle) {
            for (std::string_view cell : cells) m_columns.emplace_back(CSVCells::Trim(cell));
            haveTitle = true;
            continue;
        }
        if (cells.size() < m_columns.size()) {
            RefuseRow(line, m_columns[cells.size()],
                      "the row has " + std::to_string(cells.size()) + " of " +
                          std::to_string(m_columns.size()) + " cells");
            continue;
        }
        m_rows.push_back({line, std::move(cells)});
    }
    if (!haveTitle) {
        Refuse(1, "", "the table has no title row");
        return false;
    }
    return true;
}

std::optional<size_t> CSVTable::ColumnIndex(std::string_view column) const {
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i] == column)
            return i;
    return std::nullopt;
}

void CSVTable::Refuse(size_t line, std::string_view column, std::string_view why) const {
    MDebug::LogWarning("config table " + m_table + " refused: line " + std::to_string(line) + " column \"" +
                       std::string(column) + "\": " + std::string(why));
}

void CSVTable::RefuseRow(size_t line, std::string_view column, std::string_view why) const {
    MDebug::LogWarning("config table " + m_table + " line " + std::to_string(line) + " refused, column \"" +
                       std::string(column) + "\": " + std::string(why) + "; the other rows are kept");
}

void CSVTable::Warn(size_t line, std::string_view column, std::string_view why) const {
    MDebug::LogWarning("config table " + m_table + " line " + std::to_string(line) + " column \"" +
                       std::string(column) + "\": " + std::string(why));
}

void CSVTable::LogMissingColumn(std::string_view column) const {
    MDebug::LogWarning("config table " + m_table + " has no column \"" + std::string(column) +
                       "\"; it reads as empty");
}

}  // namespace Zel::Game
