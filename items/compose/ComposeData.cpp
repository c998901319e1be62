/*
 * Turns the rows of the compose table into recipes and caches the usable ones per thread. Bindings
 * maps columns to fields or to parsing setters, Rows holds the raw table, and GetComposeDataDic
 * filters that into a second table on first use. Both tables share the same row objects, so Clear
 * drops them together; clearing just the raw one would leave old recipes being served.
 */
#include "items/compose/ComposeData.h"

#include <stdexcept>
#include <string>

#include "framework/log/MDebug.h"
#include "game/CSVCells.h"
#include "game/ConfigCacheRegistry.h"
#include "game/ConfigTable.h"

namespace Zel::Compose::Model {

using Game::CSVCells;
using GameBase::MDebug;

namespace {
Game::ConfigTable<ComposeData, uint32_t>& Rows() {
    static thread_local Game::ConfigTable<ComposeData, uint32_t> table(ComposeData::PATH, ComposeData::KEY);
    return table;
}

// Parses the cell as a list but keeps the first entry alone. An empty list gives nullopt, which
// for a target or gold cost later takes the whole recipe out, while for a drawing it means that
// none is needed.
std::optional<Game::GameResData> First(std::string_view cell) {
    std::vector<Game::GameResData> list = CSVCells::ParseGameResData(cell);
    if (list.empty())
        return std::nullopt;
    return list.front();
}
}  // namespace

thread_local std::optional<ComposeData::Table> ComposeData::_ComposeDataDic;

const Game::CSVBindings<ComposeData>& ComposeData::Bindings() {
    using R = ComposeData;
    static const Game::CSVBindings<R> bindings = {
        {"id", &R::composeID},
        {"Tab", &R::tabInt, "0"},
        {"target", [](R& r, std::string_view c) { r.targetStr(c); }, ""},
        {"costgold", [](R& r, std::string_view c) { r.costgoldStr(c); }, ""},
        {"cost", [](R& r, std::string_view c) { r.costStr(c); }, ""},
        {"drawing", [](R& r, std::string_view c) { r.drawingStr(c); }, ""},
        {"Unlocklimit", [](R& r, std::string_view c) { r.unlocklimit(c); }, ""},
    };
    return bindings;
}

void ComposeData::targetStr(std::string_view cell) {
    targetGameRes = First(cell);
}
void ComposeData::costgoldStr(std::string_view cell) {
    composeGoldCost = First(cell);
}
void ComposeData::costStr(std::string_view cell) {
    composeCost = CSVCells::ParseGameResData(cell);
}
void ComposeData::drawingStr(std::string_view cell) {
    drawingRes = First(cell);
}

void ComposeData::unlocklimit(std::string_view cell) {
    unlocklimitDic.clear();
    // Entries are parted by semicolons and read as kind:value, as in "1:20;3:5". An entry without
    // a colon throws, so a malformed cell is not taken for a recipe without limits.
    for (std::string_view entry : CSVCells::Split(cell, ";")) {
        std::vector<std::string_view> parts = CSVCells::Split(entry, ":");
        if (parts.size() < 2)
            throw std::invalid_argument("an unlock limit wants kind:value");
        const auto kind = static_cast<Game::EItemUseRestrict>(CSVCells::Parse<uint32_t>(parts[0]));
        // A repeated kind keeps the stricter (larger) requirement.
        const auto value = CSVCells::Parse<uint32_t>(parts[1]);
        // emplace leaves an existing entry alone and points to it: 10 then 20 is raised to 20, 20
        // then 10 stays 20. The iterator's second is read-only in this map, hence it.value() for
        // the write.
        auto [it, added] = unlocklimitDic.emplace(kind, value);
        if (!added && value > it->second)
            it.value() = value;
    }
}

const ComposeData::Table& ComposeData::GetComposeDataDic() {
    // An empty optional means not built yet, so a table that ends up without rows is still not
    // rebuilt on each call.
    if (!_ComposeDataDic) {
        // The callback drops the filtered table and the next call builds it anew. References
        // returned earlier dangle after that; keep a row's shared pointer instead.
        Game::ConfigCacheRegistry::Register(&_ComposeDataDic, std::string(PATH) + " recipes",
                                            [] { _ComposeDataDic.reset(); });
        Table& rows = _ComposeDataDic.emplace();
        const auto& raw = Rows().All();
        for (const auto& [id, row] : raw) {
            if (!row->targetGameRes || !row->composeGoldCost) {
                MDebug::LogWarning("compose recipe " + std::to_string(id) +
                                   " without a target or gold cost; skipped");
                continue;
            }
            rows.emplace(id, row);
        }
    }
    return *_ComposeDataDic;
}

std::shared_ptr<const ComposeData> ComposeData::GetComposeData(uint32_t id) {
    const Table& rows = GetComposeDataDic();
    auto it = rows.find(id);
    // Null for an unknown id and also for a row that the filter skipped.
    return it == rows.end() ? nullptr : it->second;
}

void ComposeData::Clear() {
    Rows().Clear();
    _ComposeDataDic.reset();
}

}  // namespace Zel::Compose::Model
