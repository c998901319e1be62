/*
 * Keeps one process-wide list of config tables and tests the listed tables on demand. Require
 * fills the list, Refused loads the tables and reports those that fail, and Clear empties the
 * list. One mutex guards it.
 */
#include "game/EssentialTables.h"

#include <mutex>
#include <utility>

#include "game/CSVTable.h"

namespace Zel::Game {

namespace {
struct Required {
    std::string path;
    std::string keyColumn;
};
std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}
std::vector<Required>& List() {
    static std::vector<Required> list;
    return list;
}
}  // namespace

void EssentialTables::Require(std::string path, std::string keyColumn) {
    std::lock_guard lock(Lock());
    // The first entry for a path wins; a later call with another key column changes nothing.
    for (const Required& r : List())
        if (r.path == path)
            return;
    List().push_back({std::move(path), std::move(keyColumn)});
}

std::vector<std::string> EssentialTables::Refused() {
    std::vector<Required> list;
    {
        // The copy lets the file loading below run without holding the mutex.
        std::lock_guard lock(Lock());
        list = List();
    }
    std::vector<std::string> refused;
    for (const Required& r : list) {
        std::optional<std::string> text = CSVTable::LoadText(r.path);
        CSVTable table;
        // The tests go from coarse to fine and stop at the first failure, so a table gets one
        // reason at most.
        if (!text)
            refused.push_back(r.path + " is missing");
        else if (!table.Load(r.path, *text))
            refused.push_back(r.path + " has no title row");
        else if (!table.ColumnIndex(r.keyColumn))
            refused.push_back(r.path + " has no column " + r.keyColumn);
        else if (table.RowCount() == 0)
            refused.push_back(r.path + " has no rows");
    }
    return refused;
}

void EssentialTables::Clear() {
    std::lock_guard lock(Lock());
    List().clear();
}

}  // namespace Zel::Game
