/*
 * Turns rows of the city war table into typed records and prices them for the current player. The
 * bindings send plain cells straight to fields and packed cells to the parsing setters, which fill
 * the costs, rewards and limits. Lookups go through one table per thread, so Clear empties only
 * the calling thread's table. CostResArr scales the stored costs by the player's highest power at
 * each read and leaves the stored counts untouched.
 */
#include "crossserver/centercity/CenterCityData.h"

#include <cmath>
#include <limits>

#include "game/CSVCells.h"
#include "game/ConfigTable.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"

namespace Zel::CenterCity::Model {

using Game::CSVCells;

namespace {
Game::ConfigTable<CenterCityData, uint32_t>& Table() {
    static thread_local Game::ConfigTable<CenterCityData, uint32_t> table(CenterCityData::PATH,
                                                                          CenterCityData::KEY);
    return table;
}
}  // namespace

const Game::CSVBindings<CenterCityData>& CenterCityData::Bindings() {
    using R = CenterCityData;
    static const Game::CSVBindings<R> bindings = {
        {"id", &R::ID},
        {"photo", &R::CityPhoto, ""},
        {"Stars", &R::StarLV},
        {"Position", &R::CityPosition},
        {"Tab", &R::CityTab},
        {"cost", [](R& row, std::string_view cell) { row.Cost(cell); }, ""},
        {"ExtraReward", [](R& row, std::string_view cell) { row.ExtraRewardStr(cell); }, ""},
        {"Reward", [](R& row, std::string_view cell) { row.RewardStr(cell); }, ""},
        {"Limit", [](R& row, std::string_view cell) { row.Restrict(cell); }, ""},
    };
    return bindings;
}

void CenterCityData::Cost(std::string_view cell) {
    CostResArrNoChange = CSVCells::ParseGameResData(cell);
}

void CenterCityData::ExtraRewardStr(std::string_view cell) {
    ExtraRewardArr = CSVCells::ParseGameResData(cell);
}

// Only the first resource in the cell is kept; an empty list resets RewardRes to a default one.
void CenterCityData::RewardStr(std::string_view cell) {
    std::vector<Game::GameResData> list = CSVCells::ParseGameResData(cell);
    RewardRes = list.empty() ? Game::GameResData() : list.front();
}

// k counts the entries read, not their position, so ";1:50" sets a lower limit. "1:10;1:50" gives
// kind 1 a minimum of 10 and a maximum of 50, and whatever follows the second entry is left
// unread.
void CenterCityData::ParseLimit(std::string_view cell) {
    restrictDicMin.clear();
    restrictDicMax.clear();
    int k = 0;
    for (std::string_view entry : CSVCells::Split(cell, ";")) {
        if (CSVCells::Trim(entry).empty())
            continue;
        const auto parts = CSVCells::Split(entry, ":");
        if (parts.size() != 2)
            throw std::invalid_argument("limit entry is not kind:value");
        Limits& into = k == 0 ? restrictDicMin : restrictDicMax;
        into[CSVCells::Parse<uint32_t>(parts[0])] = CSVCells::Parse<uint32_t>(parts[1]);
        if (++k == 2)
            break;
    }
}

const tsl::ordered_map<uint32_t, std::shared_ptr<const CenterCityData>>&
CenterCityData::GetCenterCityDataDic() {
    return Table().All();
}

std::shared_ptr<const CenterCityData> CenterCityData::GetCenterCityData(uint32_t id) {
    return Table().Get(id);
}

void CenterCityData::Clear() {
    Table().Clear();
}

// Power 1501, divisor 1000 and count 10 make 15.01, which rounds up to 16. A power of 0 gives 0
// unless the divisor is 0 too.
uint32_t CenterCityData::ScaledCost(uint64_t highestPower, uint32_t divisor, uint32_t count) {
    if (count == 0)
        return 0;
    if (divisor == 0)
        return count;
    const float scaled =
        std::ceil(static_cast<float>(highestPower) / static_cast<float>(divisor) * static_cast<float>(count));
    // A power far above the divisor saturates rather than wrapping to a small price.
    if (!(scaled < static_cast<float>(std::numeric_limits<uint32_t>::max())))
        return std::numeric_limits<uint32_t>::max();
    return static_cast<uint32_t>(scaled);
}

// Keeps the order of the table's costs, because callers pick a price by its index. Without a
// player the power counts as 0.
std::vector<Game::GameResData> CenterCityData::CostResArr() const {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const Game::PlayerInfo* me = game ? game->playerInfo() : nullptr;
    const uint64_t power = me ? me->fightValueMax : 0;
    const uint32_t divisor = Game::GameData::GetGameData().serverCityCostDivisor;
    CostResArrChange.clear();
    CostResArrChange.reserve(CostResArrNoChange.size());
    for (const Game::GameResData& c : CostResArrNoChange)
        CostResArrChange.emplace_back(c.eGameResType, c.subId, ScaledCost(power, divisor, c.count));
    return CostResArrChange;
}

}  // namespace Zel::CenterCity::Model
