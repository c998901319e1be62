/*
 * Binds the welfare panel's config rows to their CSV columns and serves them from one cached table
 * per row type. Lookups go through a small accessor that names the key column and reaches the
 * table made by the Table template, while the Bindings functions say which cell fills which field.
 * The tables live per thread, so a lookup or a Clear works on the calling thread's table alone.
 */
#include "economy/welfare/DiaoChanRewardTables.h"

#include "game/CSVUtil.h"
#include "game/ConfigTable.h"

namespace Zel::Welfare::Model {

namespace {

// Each row type gets its own table, with the file taken from Row::PATH. The key column counts only
// on the first call in a thread, when the static is constructed, so a row type must be asked for
// with the same key everywhere; the accessors below see to that.
template <class Row>
Game::ConfigTable<Row, uint32_t>& Table(const char* key) {
    static thread_local Game::ConfigTable<Row, uint32_t> table(Row::PATH, key);
    return table;
}

auto& Findexp() {
    return Table<FindexpData>("lv");
}
auto& Findreward() {
    return Table<FindrewardData>("lv");
}
auto& NewSign() {
    return Table<NewSignRewardData>("id");
}
auto& Onlinediamond() {
    return Table<OnlinediamondData>("servertime");
}
auto& Onlinedraw() {
    return Table<OnlinedrawData>("time");
}
auto& Sevenfund() {
    return Table<SevenfundData>("id");
}

// Makes the cell reader for one nested reward field. The member pointer is captured by value, so
// the lambda can outlive this call, and the parsed groups replace what the field held.
template <class R>
auto Groups(std::vector<std::vector<Game::GameResData>> R::*field) {
    return [field](R& r, std::string_view cell) { r.*field = Game::CSVUtil::ParseGameResDataList(cell); };
}

}  // namespace

const Game::CSVBindings<FindexpData>& FindexpData::Bindings() {
    using R = FindexpData;
    static const Game::CSVBindings<R> bindings = {{"lv", &R::lv}, {"exp", &R::expArray}};
    return bindings;
}
std::shared_ptr<const FindexpData> FindexpData::GetFindexpData(uint32_t lv) {
    return Findexp().Get(lv);
}
void FindexpData::Clear() {
    Findexp().Clear();
}

const Game::CSVBindings<FindrewardData>& FindrewardData::Bindings() {
    using R = FindrewardData;
    static const Game::CSVBindings<R> bindings = {
        {"lv", &R::lv},
        {"mobster", Groups(&R::mobsterPrizeList)},
        {"battle", Groups(&R::battlePrizeList)},
        {"treasure", Groups(&R::treasurePrizeList)},
        {"arena", Groups(&R::arenaPrizeList)},
        {"ghost", Groups(&R::ghostPrizeList)},
        {"task", Groups(&R::taskPrizeList)},
        {"diamond", &R::diamondCostArray},
    };
    return bindings;
}
std::shared_ptr<const FindrewardData> FindrewardData::GetFindrewardData(uint32_t lv) {
    return Findreward().Get(lv);
}
void FindrewardData::Clear() {
    Findreward().Clear();
}

// Picks the list by type, then copies one group out of it, so the result stays valid after the row
// is dropped. None, or a value outside the enum, leaves the pointer null and gives an empty list,
// as does group 1 of a list that holds only group 0.
std::vector<Game::GameResData> FindrewardData::GetRewardList(uint32_t group, EFindResType type) const {
    const std::vector<std::vector<Game::GameResData>>* lists = nullptr;
    switch (type) {
        case EFindResType::RebelArmy:
            lists = &mobsterPrizeList;
            break;
        case EFindResType::Crusade:
            lists = &battlePrizeList;
            break;
        case EFindResType::Treasure:
            lists = &treasurePrizeList;
            break;
        case EFindResType::Arena:
            lists = &arenaPrizeList;
            break;
        case EFindResType::Ghost:
            lists = &ghostPrizeList;
            break;
        case EFindResType::Task:
            lists = &taskPrizeList;
            break;
        case EFindResType::None:
            break;
    }
    if (!lists || group >= lists->size())
        return {};
    return (*lists)[group];
}

// Prices are stored at the type's value less one: value 1 reads element 0, and with six prices
// value 6 reads element 5 while value 7 gives null. Value 0 is refused before the subtraction,
// which would wrap around. The pointer leads into this row's vector, so the caller must hold the
// row while using it.
const uint32_t* FindrewardData::DiamondCost(EFindResType type) const {
    const auto index = static_cast<uint32_t>(type);
    if (index == 0 || index > diamondCostArray.size())
        return nullptr;
    return &diamondCostArray[index - 1];
}

const Game::CSVBindings<NewSignRewardData>& NewSignRewardData::Bindings() {
    using R = NewSignRewardData;
    static const Game::CSVBindings<R> bindings = {
        {"id", &R::id}, {"times", &R::times}, {"awards", &R::signRewrads}};
    return bindings;
}
// The map is keyed by id, not by signed days, so finding a reward by its `times` means walking the
// rows. The reference is to the table's own map and should not be kept across Clear.
const tsl::ordered_map<uint32_t, std::shared_ptr<const NewSignRewardData>>&
NewSignRewardData::GetNewSignRewardDic() {
    return NewSign().All();
}
std::shared_ptr<const NewSignRewardData> NewSignRewardData::GetNewSignRewardData(uint32_t id) {
    return NewSign().Get(id);
}
size_t NewSignRewardData::GetNewSignRewardDataCount() {
    return NewSign().All().size();
}
void NewSignRewardData::Clear() {
    NewSign().Clear();
}

const Game::CSVBindings<OnlinediamondData>& OnlinediamondData::Bindings() {
    using R = OnlinediamondData;
    static const Game::CSVBindings<R> bindings = {{"servertime", &R::servertime}, {"diamond", &R::diamond}};
    return bindings;
}
std::shared_ptr<const OnlinediamondData> OnlinediamondData::GetOnlinediamondData(uint32_t servertime) {
    return Onlinediamond().Get(servertime);
}
void OnlinediamondData::Clear() {
    Onlinediamond().Clear();
}

const Game::CSVBindings<OnlinedrawData>& OnlinedrawData::Bindings() {
    using R = OnlinedrawData;
    static const Game::CSVBindings<R> bindings = {{"time", &R::time}, {"bestreward", &R::bestrewardArray}};
    return bindings;
}
std::shared_ptr<const OnlinedrawData> OnlinedrawData::GetOnlinedrawData(uint32_t time) {
    return Onlinedraw().Get(time);
}
void OnlinedrawData::Clear() {
    Onlinedraw().Clear();
}

const Game::CSVBindings<SevenfundData>& SevenfundData::Bindings() {
    using R = SevenfundData;
    static const Game::CSVBindings<R> bindings = {
        {"id", &R::id},     {"day", &R::day},     {"name", &R::name},
        {"icon", &R::icon}, {"photo", &R::photo}, {"award", &R::awardArray},
    };
    return bindings;
}
const tsl::ordered_map<uint32_t, std::shared_ptr<const SevenfundData>>& SevenfundData::GetSevenfundDic() {
    return Sevenfund().All();
}
std::shared_ptr<const SevenfundData> SevenfundData::GetSevenfundData(uint32_t id) {
    return Sevenfund().Get(id);
}
void SevenfundData::Clear() {
    Sevenfund().Clear();
}

}  // namespace Zel::Welfare::Model
