/*
 * Loads the table of places where resources are got and answers lookups by resource type and id.
 * GetAccessWayData builds a key and searches a dictionary that GetAccessWayDataList fills on first
 * use in each thread. While the rows are bound, ProduceLibraryStr turns the list column into pairs
 * of numbers.
 */
#include "items/tips/AccessWayData.h"

#include "framework/log/MDebug.h"
#include "game/CSVCells.h"
#include "game/CSVTable.h"
#include "game/ConfigCacheRegistry.h"

namespace Zel::AccessWay::Model {

using GameBase::MDebug;

thread_local std::optional<AccessWayData::Dic> AccessWayData::_accessWayDataDic;

const Game::CSVBindings<AccessWayData>& AccessWayData::Bindings() {
    using R = AccessWayData;
    static const Game::CSVBindings<R> bindings = {
        {"ResID", &R::resId},
        {"Type", &R::type},
        {"ProduceList", [](R& r, std::string_view cell) { r.ProduceLibraryStr(cell); }, ""},
    };
    return bindings;
}

// For example, "3:101;7;5:2" gives the pairs (3, 101) and (5, 2), and "7" is logged and skipped.
void AccessWayData::ProduceLibraryStr(std::string_view cell) {
    produceList.clear();
    for (std::string_view entry : Game::CSVCells::Split(cell, ";")) {
        const size_t colon = entry.find(':');
        try {
            // Without this check npos + 1 would wrap to 0, and "7" would be read as the pair (7,
            // 7).
            if (colon == std::string_view::npos)
                throw std::invalid_argument("no ':'");
            produceList.emplace_back(Game::CSVCells::Parse<uint32_t>(entry.substr(0, colon)),
                                     Game::CSVCells::Parse<uint32_t>(entry.substr(colon + 1)));
        } catch (const std::exception& e) {
            // One bad entry loses that place only, not the resource's other places or the table.
            MDebug::LogError(std::string(PATH) + ": resource " + std::to_string(resId) + " skips \"" +
                             std::string(entry) + "\": " + e.what());
        }
    }
}

// Type 2 with id 15 gives "2_15"; the underscore keeps type 1, id 23 apart from type 12, id 3.
std::string AccessWayData::Key(Game::EGameResType type, uint32_t resId) {
    return std::to_string(static_cast<uint32_t>(type)) + "_" + std::to_string(resId);
}

const AccessWayData::Dic& AccessWayData::GetAccessWayDataList() {
    auto& cache = _accessWayDataDic;
    if (cache)
        return *cache;
    Game::ConfigCacheRegistry::Register(&_accessWayDataDic, PATH, [] { Clear(); });
    // Set before loading, so a missing or unreadable table leaves an empty dictionary that is not
    // read again until Clear.
    cache.emplace();
    std::optional<std::string> text = Game::CSVTable::LoadText(PATH);
    if (!text) {
        MDebug::LogWarning(std::string("config table ") + PATH + " not found");
        return *cache;
    }
    Game::CSVTable table;
    if (!table.Load(PATH, *text))
        return *cache;
    if (auto rows = table.Bind<AccessWayData>(Bindings()))
        for (auto& row : *rows) (*cache)[Key(row->type, row->resId)] = row;
    return *cache;
}

// The shared pointer keeps the row alive after Clear, unlike the reference from
// GetAccessWayDataList.
std::shared_ptr<const AccessWayData> AccessWayData::GetAccessWayData(uint32_t id,
                                                                     Game::EGameResType resType) {
    const Dic& dic = GetAccessWayDataList();
    auto it = dic.find(Key(resType, id));
    return it == dic.end() ? nullptr : it->second;
}

void AccessWayData::Clear() {
    _accessWayDataDic.reset();
}

}  // namespace Zel::AccessWay::Model
