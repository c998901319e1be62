/*
 * Serves reward config rows by id or as a whole map, with lookup, listing and clearing all going
 * through one table per thread. The bindings tie each column name to the field or setter that
 * receives its cell.
 */
#include "campaign/mapnew/MapRewardData.h"

#include "game/CSVCells.h"
#include "game/ConfigTable.h"

namespace Zel::MapNew::Model {

using Game::CSVCells;

namespace {
// Built on a thread's first call, so Clear() on one thread leaves the tables of other threads
// untouched.
Game::ConfigTable<MapRewardData, uint32_t>& Table() {
    static thread_local Game::ConfigTable<MapRewardData, uint32_t> table(MapRewardData::PATH,
                                                                         MapRewardData::KEY);
    return table;
}
}  // namespace

const Game::CSVBindings<MapRewardData>& MapRewardData::Bindings() {
    using R = MapRewardData;
    static const Game::CSVBindings<R> bindings = {
        {"RewardID", &R::rewardID},
        {"FDReward", [](R& r, std::string_view c) { r.FDReward(CSVCells::ParseGameResData(c)); }},
        {"StaticRewards", [](R& r, std::string_view c) { r.StaticRewards(CSVCells::ParseGameResData(c)); }},
        {"ClassicReward", [](R& r, std::string_view c) { r.ClassicReward(CSVCells::ParseGameResData(c)); }},
    };
    return bindings;
}

std::shared_ptr<const MapRewardData> MapRewardData::GetMapRewardData(uint32_t id) {
    return Table().Get(id);
}

const tsl::ordered_map<uint32_t, std::shared_ptr<const MapRewardData>>& MapRewardData::GetMapRewardDataDic() {
    return Table().All();
}

void MapRewardData::Clear() {
    Table().Clear();
}

// Returns a fresh copy without first-clear rewards or merging of duplicates: 2 base entries and 3
// drops give 5, with drops starting at index 2.
std::vector<Game::GameResData> MapRewardData::GetNormalDropResList() const {
    std::vector<Game::GameResData> list = _normalRewardBaseResData;
    list.insert(list.end(), _normalRewardItemResData.begin(), _normalRewardItemResData.end());
    return list;
}

}  // namespace Zel::MapNew::Model
