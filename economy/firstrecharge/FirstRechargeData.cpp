/*
 * Looks up a camp's first-recharge row and, within a row, the rewards of a payment step. The table
 * is a thread-local object created on first use, so a thread reads its own table and Clear empties
 * only the calling thread's one.
 */
#include "economy/firstrecharge/FirstRechargeData.h"

#include "game/ConfigTable.h"

namespace Zel::FirstRecharge::Model {

namespace {
Game::ConfigTable<FirstRechargeData, uint32_t>& Table() {
    static thread_local Game::ConfigTable<FirstRechargeData, uint32_t> table(FirstRechargeData::PATH,
                                                                             FirstRechargeData::KEY);
    return table;
}
}  // namespace

const Game::CSVBindings<FirstRechargeData>& FirstRechargeData::Bindings() {
    using R = FirstRechargeData;
    static const Game::CSVBindings<R> bindings = {
        {"id", &R::id},
        {"comboskill", &R::comboskill},
        {"racharge_1", &R::racharge_1},
        {"racharge_2", &R::racharge_2},
        {"racharge_3", &R::racharge_3},
        {"racharge_4", &R::racharge_4},
        {"FirstPaySum", &R::firstPaySum},
    };
    return bindings;
}

std::shared_ptr<const FirstRechargeData> FirstRechargeData::GetFirstRechargeByInfluence(uint32_t camp) {
    return Table().Get(camp);
}

void FirstRechargeData::Clear() {
    Table().Clear();
}

const std::vector<Game::GameResData>* FirstRechargeData::GetRewardsByPayCount(uint32_t step) const {
    // The map is filled from inside a const method, on the first call for each row object.
    if (RewardsDic.empty())
        RewardsDic = {{1, &FirstRechargeData::racharge_1},
                      {2, &FirstRechargeData::racharge_2},
                      {3, &FirstRechargeData::racharge_3},
                      {4, &FirstRechargeData::racharge_4}};
    auto it = RewardsDic.find(step);
    // Step 2 finds the pointer to racharge_2 and applies it to this row, so the result lives only
    // as long as the row does.
    return it == RewardsDic.end() ? nullptr : &(this->*(it->second));
}

}  // namespace Zel::FirstRecharge::Model
