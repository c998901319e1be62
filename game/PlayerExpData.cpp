/*
 * Looks up what a player level needs and gives, from a config table keyed by level and held per
 * thread. The two reward totals share SumLevels, which walks the levels gained; the limit getters
 * read a single row and fall back to 0.
 */
#include "game/PlayerExpData.h"

#include "game/ConfigTable.h"

namespace Zel::Game {

namespace {
ConfigTable<PlayerExpData, uint32_t>& Table() {
    static thread_local ConfigTable<PlayerExpData, uint32_t> table(PlayerExpData::PATH, PlayerExpData::KEY);
    return table;
}

// Adds up one column, chosen by `field`, over the levels after oldLevel up to and including
// newLevel. Going from 3 to 5 adds rows 4 and 5; an equal or lower newLevel gives 0. A level
// without a row adds nothing.
template <class F>
uint32_t SumLevels(uint32_t oldLevel, uint32_t newLevel, F field) {
    uint32_t sum = 0;
    // The second condition stops the loop when the counter wraps: with newLevel at the uint32_t
    // maximum, `level <= newLevel` alone would hold forever.
    for (uint32_t level = oldLevel + 1; level <= newLevel && level > oldLevel; ++level)
        if (auto row = Table().Get(level))
            sum += field(*row);
    return sum;
}
}  // namespace

const CSVBindings<PlayerExpData>& PlayerExpData::Bindings() {
    using R = PlayerExpData;
    // FunctionId is bound twice on purpose of filling two fields, so both functionIdOpened and
    // functionIdCurrent come from that one column.
    static const CSVBindings<R> bindings = {
        {"PlayerLv", &R::playerLv},
        {"PlayerExp", &R::playerExp},
        {"PlayerExpSum", &R::playerExpSum, "0"},
        {"PlayerExpMul", &R::expMultiply, "0"},
        {"pve_money", &R::pveMoneyMultiply, "0"},
        {"TokenAddVal", &R::tiLiReward, "0"},
        {"JingliAddVal", &R::jingliReward, "0"},
        {"FunctionId", &R::functionIdOpened, "0"},
        {"FunctionId", &R::functionIdCurrent, "0"},
        {"NextFunction", &R::functionIdNext, "0"},
        {"NextFunctionLv", &R::nextFunctionNeedPlayerLevel, "0"},
        {"StrengthenLimit", &R::strengthenLimit, "0"},
        {"FriendsLimit", &R::friendsCountLimit, "0"},
        {"HeroLvMax", &R::heroLvMax, "0"},
    };
    return bindings;
}

std::shared_ptr<const PlayerExpData> PlayerExpData::GetPlayerExpData(uint32_t level) {
    return Table().Get(level);
}

const tsl::ordered_map<uint32_t, std::shared_ptr<const PlayerExpData>>& PlayerExpData::GetPlayerExpDataDic() {
    return Table().All();
}

uint32_t PlayerExpData::GetTiLiReward(uint32_t oldLevel, uint32_t newLevel) {
    return SumLevels(oldLevel, newLevel, [](const PlayerExpData& r) { return r.tiLiReward; });
}

uint32_t PlayerExpData::GetJingLiReward(uint32_t oldLevel, uint32_t newLevel) {
    return SumLevels(oldLevel, newLevel, [](const PlayerExpData& r) { return r.jingliReward; });
}

uint32_t PlayerExpData::GetHeroLevelMax(uint32_t playerLevel) {
    auto row = Table().Get(playerLevel);
    return row ? row->heroLvMax : 0;
}

uint32_t PlayerExpData::GetFriendCount(uint32_t playerLevel) {
    auto row = Table().Get(playerLevel);
    return row ? row->friendsCountLimit : 0;
}

void PlayerExpData::Clear() {
    Table().Clear();
}

}  // namespace Zel::Game
