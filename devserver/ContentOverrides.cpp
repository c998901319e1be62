/*
 * Lays small override tables over shared content tables kept as text in memory. MergeOverrides
 * finds the shared table with the same path and hands both texts to MergeTableRows, which matches
 * rows by a key cell, replaces those that exist and appends the rest. An override is taken whole
 * or not at all: a refused one leaves its table as it was and adds a reason to the refusals, and
 * the remaining overrides still go ahead.
 */
#include "devserver/ContentOverrides.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace Zel::DevServer {

namespace {

// A final newline adds no empty line, but blank lines in between are kept: "a", CR LF, LF, "b"
// gives "a", "" and "b".
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        out.push_back(std::move(line));
        at = end + 1;
    }
    return out;
}

// Cells of one line; a quoted cell may hold commas and doubled quotes.
std::vector<std::string> Cells(const std::string& line) {
    // Starts with one empty cell, so "a," yields two cells and a blank line yields one.
    std::vector<std::string> out(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // Must be tested before the closing quote. The cell "a,""b""" comes out as a,"b"
            // because each doubled quote inside adds one quote and the last single one ends the
            // quoting.
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                out.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                out.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    return out;
}

bool IsRow(const std::string& line) {
    return !line.empty() && line[0] != '#';
}

}  // namespace

// merged must not be null and is written only on success; error may be null and is written only on
// failure.
bool MergeTableRows(const std::string& shared, const std::string& rows, std::string* merged,
                    std::string* error) {
    auto fail = [&](std::string why) {
        if (error)
            *error = std::move(why);
        return false;
    };
    std::vector<std::string> over = Lines(rows);
    std::vector<std::string> table = Lines(shared);
    // A settings list (name,value lines) has no header: its names are the keys.
    const bool settings = !over.empty() && over[0] == "#settings";
    std::string keyName;
    size_t first = 0;
    if (settings || (!over.empty() && over[0].rfind("#key ", 0) == 0)) {
        // The key name is what follows the five characters of "#key ", so "#key id" selects column
        // id. Without such a line the first column is the key.
        keyName = settings ? "" : over[0].substr(5);
        first = 1;
    }
    // Stays at end() for a settings list, so that the merge loop below treats no line as a header
    // there.
    auto header = table.end();
    std::vector<std::string> columns;
    size_t key = 0;
    if (!settings) {
        while (first < over.size() && over[first].empty()) ++first;
        header = std::find_if(table.begin(), table.end(), IsRow);
        if (header == table.end())
            return fail("the shared table has no header");
        // Compared as plain text: the same columns in another order or with other quoting are
        // refused, because whole lines are swapped in later.
        if (first >= over.size() || over[first] != *header)
            return fail("the header differs from the shared table's");
        columns = Cells(*header);
        ++first;
        if (!keyName.empty()) {
            auto it = std::find(columns.begin(), columns.end(), keyName);
            if (it == columns.end())
                return fail("no key column " + keyName);
            key = static_cast<size_t>(it - columns.begin());
        }
    }
    // Replacements by key, and the added rows in their order.
    std::map<std::string, std::string> replacing;
    std::vector<std::pair<std::string, std::string>> ordered;
    for (size_t i = first; i < over.size(); ++i) {
        if (!IsRow(over[i]))
            continue;
        const std::vector<std::string> cells = Cells(over[i]);
        // A setting may have more than two cells, while a table row must match the header exactly.
        // Either way cells[key] below is in range.
        if (settings ? cells.size() < 2 : cells.size() != columns.size())
            return fail(
                "line " + std::to_string(i + 1) + " has " + std::to_string(cells.size()) + " cells, " +
                (settings ? std::string("a setting 2") : "the header " + std::to_string(columns.size())));
        const std::string& id = cells[key];
        if (id.empty())
            return fail("line " + std::to_string(i + 1) + " has no key");
        // A repeated key is refused, since nothing would tell which of the two rows should win.
        if (!replacing.emplace(id, over[i]).second)
            return fail("key " + id + " given twice");
        ordered.emplace_back(id, over[i]);
    }
    std::set<std::string> used;
    std::string out;
    for (auto line = table.begin(); line != table.end(); ++line) {
        std::string text = *line;
        if (line != header && IsRow(text)) {
            const std::vector<std::string> cells = Cells(text);
            // A shared row too short to have the key cell is passed through unchanged.
            if (key < cells.size())
                if (auto r = replacing.find(cells[key]); r != replacing.end()) {
                    // The whole line is replaced, in its old place and with the override's own
                    // quoting. Comments and blank lines of the shared table stay where they are.
                    text = r->second;
                    used.insert(r->first);
                }
        }
        out += text;
        // Lines has dropped the carriage returns, so the merged table ends its lines with a bare
        // newline whatever the inputs used.
        out += '\n';
    }
    // Keys that matched nothing are new rows. Shared keys 1 and 2 with override keys 5 and 2 give
    // 1, the new 2, then 5.
    for (const auto& [id, line] : ordered)
        if (!used.contains(id))
            out += line + "\n";
    *merged = std::move(out);
    return true;
}

void MergeOverrides(ContentFolders& folders,
                    const std::vector<std::pair<std::string, std::string>>& overrides,
                    std::vector<std::string>* refusals) {
    for (const auto& [path, bytes] : overrides) {
        const std::string folder = std::filesystem::path(path).parent_path().generic_string();
        // A path without a folder is filed under "root".
        auto entries = folders.find(folder.empty() ? "root" : folder);
        std::pair<std::string, std::string>* target = nullptr;
        if (entries != folders.end())
            for (auto& entry : entries->second)
                if (entry.first == path)
                    target = &entry;
        // This text remains when no table was found; otherwise MergeTableRows overwrites it with
        // its own reason.
        std::string error = "no shared table of that name";
        std::string merged;
        if (target && MergeTableRows(target->second, bytes, &merged, &error)) {
            // Stored back at once, so a later override of the same path builds on this result.
            target->second = std::move(merged);
            continue;
        }
        if (refusals)
            refusals->push_back(path + ": " + error);
    }
}

}  // namespace Zel::DevServer
