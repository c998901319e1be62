/*
 * Loads the goal and offer rows of the seven-day events and filters them for the player. Bindings
 * turns the cells into fields, with the award and VIP cells parsed by their own setters. The
 * lookups read one table per thread, and the tab lookup also applies the VIP rule through
 * VisibleToVip.
 */
#include "economy/sevendays/SevendaysAwardData.h"

#include "game/CSVUtil.h"
#include "game/ConfigTable.h"
#include "game/EBaseResType.h"
#include "game/GameProxy.h"

namespace Zel::SevendaysAward::Model {

namespace {
Game::ConfigTable<SevendaysAwardData, uint32_t>& _sevendaysAwardDataDic() {
    static thread_local Game::ConfigTable<SevendaysAwardData, uint32_t> table(SevendaysAwardData::PATH,
                                                                              SevendaysAwardData::KEY);
    return table;
}
}  // namespace

const Game::CSVBindings<SevendaysAwardData>& SevendaysAwardData::Bindings() {
    using R = SevendaysAwardData;
    // Most columns name a field directly. "Award" and "VipLv" go through lambdas because one cell
    // holds a whole list that has to be parsed first.
    static const Game::CSVBindings<R> bindings = {
        {"ID", &R::sevendaysAwardId},
        {"info", &R::sevendaysAwardUIWord},
        {"Type", &R::sevendaysAwardType},
        {"TabId", &R::tabId},
        {"StartTime", &R::startTime},
        {"OverTime", &R::overTime},
        {"AchieveId", &R::achieveId},
        {"Num", &R::num},
        {"Award", [](R& r, std::string_view cell) { r.award(cell); }},
        {"FunctionId", &R::functionId},
        {"FunctionTargetVal", &R::functionTargetVal},
        {"VipLv", [](R& r, std::string_view cell) { r.vipLv(cell); }},
        {"SingleID", &R::SingleID},
        {"Discount", &R::Discount},
    };
    return bindings;
}

void SevendaysAwardData::award(std::string_view cell) {
    awards = Game::CSVUtil::ParseGameResData(cell);
}

// Cuts at each ";" and keeps what lies between, even if empty: "3;;5" gives "3", "" and "5", and
// "4;" gives "4" and "". The result has at least one item, so an empty cell is still seen as one
// empty item.
std::vector<std::string> SevendaysAwardData::SplitVipLevels(std::string_view cell) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t end = cell.find(';', start);
        out.emplace_back(
            cell.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return out;
}

// Levels are compared as text, so "05" does not match level 5. With "5;6", levels 5 and 6 see the
// row and 7 does not. Just the first item can open the row to everyone: ";5" does, while "5;"
// stays limited to level 5.
bool SevendaysAwardData::VisibleToVip(uint32_t vipLevel) const {
    if (vipLvs.empty() || vipLvs.front().empty())
        return true;
    const std::string level = std::to_string(vipLevel);
    for (const std::string& v : vipLvs)
        if (v == level)
            return true;
    return false;
}

const tsl::ordered_map<uint32_t, std::shared_ptr<const SevendaysAwardData>>&
SevendaysAwardData::GetSevendaysAwardDataDic() {
    return _sevendaysAwardDataDic().All();
}

std::shared_ptr<const SevendaysAwardData> SevendaysAwardData::GetSevendaysAwardData(uint32_t sevendaysID) {
    return _sevendaysAwardDataDic().Get(sevendaysID);
}

std::vector<std::shared_ptr<const SevendaysAwardData>> SevendaysAwardData::GetAllSevendaysAward() {
    std::vector<std::shared_ptr<const SevendaysAwardData>> out;
    for (const auto& [id, row] : _sevendaysAwardDataDic().All()) out.push_back(row);
    return out;
}

// Scans the whole table and reads the VIP level at the time of the call, so a list fetched earlier
// does not follow a later level-up. Without a game proxy the level counts as 0.
std::vector<std::shared_ptr<const SevendaysAwardData>> SevendaysAwardData::GetSevendaysAwardDataByTabId(
    uint32_t tabId, int32_t typeId) {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const uint32_t vip = game ? game->GetBaseRes(Game::EBaseResType::VipLevel) : 0;
    std::vector<std::shared_ptr<const SevendaysAwardData>> out;
    // SingleID is widened to 64 bits before the comparison, so a negative typeId matches no row
    // instead of wrapping to a large unsigned number.
    for (const auto& [id, row] : _sevendaysAwardDataDic().All())
        if (row->tabId == tabId && static_cast<int64_t>(row->SingleID) == typeId && row->VisibleToVip(vip))
            out.push_back(row);
    return out;
}

void SevendaysAwardData::Clear() {
    _sevendaysAwardDataDic().Clear();
}

}  // namespace Zel::SevendaysAward::Model
