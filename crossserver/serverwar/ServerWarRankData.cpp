/*
 * Loads the rank reward table on first use and answers lookups by ranking kind and by rank. The
 * rows sit in a list per thread, which the lookups filter again on each call. Clear, or the reset
 * handed to the config cache registry, drops that list, and the next read loads the file anew.
 */
#include "crossserver/serverwar/ServerWarRankData.h"

#include <charconv>
#include <optional>
#include <string>

#include "framework/log/MDebug.h"
#include "game/CSVCells.h"
#include "game/CSVTable.h"
#include "game/ConfigCacheRegistry.h"

namespace Zel::ServerWar::Model {

namespace {
// All rows in file order, from the first use until the next Clear.
std::optional<std::vector<ServerWarRankData::Ptr>>& Cache() {
    static thread_local std::optional<std::vector<ServerWarRankData::Ptr>> _serverWarRankDataList;
    return _serverWarRankDataList;
}
}  // namespace

const Game::CSVBindings<ServerWarRankData>& ServerWarRankData::Bindings() {
    using R = ServerWarRankData;
    static const Game::CSVBindings<R> bindings = {
        {"id", &R::id},
        {"rank", &R::rank},
        {"type",
         [](R& row, std::string_view cell) {
             uint32_t v = 0;
             // A cell that is not a number leaves v at 0, so the row takes the kind with value 0.
             std::from_chars(cell.data(), cell.data() + cell.size(), v);
             row.type = static_cast<EServerWarRankType>(v);
         },
         "0"},
        {"onlineprize", [](R& row, std::string_view cell) { row.onlineprizeString(cell); }, ""},
    };
    return bindings;
}

void ServerWarRankData::onlineprizeString(std::string_view cell) {
    rewards = Game::CSVCells::ParseGameResData(cell);
}

// The returned reference points into the cache and dies with the next Clear; copied row pointers
// stay valid, since the rows are shared.
const std::vector<ServerWarRankData::Ptr>& ServerWarRankData::GetServerWarRankDataList() {
    auto& cache = Cache();
    if (!cache) {
        Game::ConfigCacheRegistry::Register(&cache, PATH, [] { Cache().reset(); });
        // The list is created empty before loading. A missing or unreadable table thus counts as
        // loaded with no rows, and is neither read nor warned about again until the cache is
        // cleared.
        cache.emplace();
        Game::CSVTable table;
        std::optional<std::string> text = Game::CSVTable::LoadText(PATH);
        if (!text)
            GameBase::MDebug::LogWarning(std::string("config table ") + PATH + " not found");
        else if (table.Load(PATH, *text))
            if (auto rows = table.Bind<ServerWarRankData>(Bindings()))
                *cache = std::move(*rows);
    }
    return *cache;
}

std::vector<ServerWarRankData::Ptr> ServerWarRankData::GetServerWarRankData(EServerWarRankType type) {
    std::vector<Ptr> out;
    for (const Ptr& row : GetServerWarRankDataList())
        if (row->type == type)
            out.push_back(row);
    return out;
}

ServerWarRankData::Ptr ServerWarRankData::GetServerWarRankDataByRank(EServerWarRankType type, uint32_t rank) {
    if (rank == 0)
        return nullptr;
    // Relies on the rows of one kind standing in ascending rank order. With rows for ranks 1, 3
    // and 10, rank 2 gets row 3, rank 4 gets row 10 and rank 11 gets nothing.
    for (const Ptr& row : GetServerWarRankData(type))
        if (row->rank >= rank)
            return row;
    return nullptr;
}

void ServerWarRankData::Clear() {
    Cache().reset();
}

}  // namespace Zel::ServerWar::Model
