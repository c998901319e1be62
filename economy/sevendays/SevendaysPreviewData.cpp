/*
 * Serves the reward rows shown ahead of an event day. Bindings() ties the columns to a row's
 * fields, and the two reward cells are parsed into resource lists through signReward and
 * taskreward. Lookups read one shared table object, and the lookup by day first shifts the day by
 * the event's current index.
 */
#include "economy/sevendays/SevendaysPreviewData.h"

#include "economy/sevendays/SevendaysAwardProxy.h"
#include "game/CSVUtil.h"
#include "game/ConfigTable.h"

namespace Zel::SevendaysAward::Model {

namespace {
// Read once for the process: a game start does not read the preview again.
using PreviewTable = Game::ConfigTable<SevendaysPreviewData, uint32_t>;
PreviewTable& _sevendaysPreviewDataDic() {
    // Each calling thread has its own table object, so Clear() acts on that of the thread it is
    // called from.
    static thread_local PreviewTable table(SevendaysPreviewData::PATH, SevendaysPreviewData::KEY,
                                           PreviewTable::ELifetime::Process);
    return table;
}
}  // namespace

const Game::CSVBindings<SevendaysPreviewData>& SevendaysPreviewData::Bindings() {
    using R = SevendaysPreviewData;
    static const Game::CSVBindings<R> bindings = {
        {"Day", &R::day},
        {"Signreward", [](R& r, std::string_view cell) { r.signReward(cell); }},
        {"Taskreward", [](R& r, std::string_view cell) { r.taskreward(cell); }},
    };
    return bindings;
}

void SevendaysPreviewData::signReward(std::string_view cell) {
    signRewards = Game::CSVUtil::ParseGameResData(cell);
}

void SevendaysPreviewData::taskreward(std::string_view cell) {
    taskrewards = Game::CSVUtil::ParseGameResData(cell);
}

const tsl::ordered_map<uint32_t, std::shared_ptr<const SevendaysPreviewData>>&
SevendaysPreviewData::GetAllSevendaysPreviewData() {
    return _sevendaysPreviewDataDic().All();
}

std::shared_ptr<const SevendaysPreviewData> SevendaysPreviewData::GetSevendaysPreviewData(
    uint32_t sevendaysID, View::SevenDayType viewType) {
    const SevendaysAwardProxy* proxy = SevendaysAwardProxy::Instance();
    // Without a proxy the index is 0 and the day itself is the key. With index 2, day 3 reads key
    // 3 + 7 x 2 = 17.
    const int32_t index = proxy ? proxy->GetCurIndex(viewType) : 0;
    return _sevendaysPreviewDataDic().Get(sevendaysID + 7u * static_cast<uint32_t>(index));
}

std::vector<std::shared_ptr<const SevendaysPreviewData>> SevendaysPreviewData::GetAllSevendaysAward() {
    std::vector<std::shared_ptr<const SevendaysPreviewData>> out;
    // The pointers are copied, so the returned rows outlive a later Clear().
    for (const auto& [key, row] : _sevendaysPreviewDataDic().All()) out.push_back(row);
    return out;
}

void SevendaysPreviewData::Clear() {
    _sevendaysPreviewDataDic().Clear();
}

}  // namespace Zel::SevendaysAward::Model
