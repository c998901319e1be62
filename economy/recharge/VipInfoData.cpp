/*
 * Looks up VIP rows by level in a table built on a thread's first use from the data at PATH, with
 * Bindings naming the column that fills each field.
 */
#include "economy/recharge/VipInfoData.h"

#include "game/ConfigTable.h"

namespace Zel::Recharge::Model {

namespace {
Game::ConfigTable<VipInfoData, uint32_t>& Table() {
    // Each thread has its own table, so Clear acts on the calling thread's one.
    static thread_local Game::ConfigTable<VipInfoData, uint32_t> table(VipInfoData::PATH, "VIP");
    return table;
}
}  // namespace

const Game::CSVBindings<VipInfoData>& VipInfoData::Bindings() {
    using R = VipInfoData;
    static const Game::CSVBindings<R> bindings = {
        {"VIP", &R::vipLevel},     {"vipdes", &R::vipdes},        {"vipchan", &R::vipchan},
        {"V1Man", &R::manPresent}, {"V1Woman", &R::womanPresent},
    };
    return bindings;
}

std::shared_ptr<const VipInfoData> VipInfoData::GetVipInfoData(uint32_t level) {
    return Table().Get(level);
}

void VipInfoData::Clear() {
    Table().Clear();
}

}  // namespace Zel::Recharge::Model
