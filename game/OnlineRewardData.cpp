#include "game/OnlineRewardData.h"

#include "game/ConfigTable.h"

namespace Zel::Game {

namespace {
ConfigTable<OnlineRewardData, uint32_t>& Table() {
    static thread_local ConfigTable<OnlineRewardData, uint32_t> table(OnlineRewardData::PATH,
                                                                      OnlineRewardData::KEY);
    return table;
}
}  // namespace

const CSVBindings<OnlineRewardData>& OnlineRewardData::Bindings() {
    using R = OnlineRewardData;
    static const CSVBindings<R> bindings = {
        {"id", &R::id},
        {"OnlineTime", &R::onlineTime},
        {"OnlinePrize", &R::prizeArray},
    };
    return bindings;
}

const tsl::ordered_map<uint32_t, std::shared_ptr<const OnlineRewardData>>&
OnlineRewardData::GetOnlineRewardDataDic() {
    return Table().All();
}

std::shared_ptr<const OnlineRewardData> OnlineRewardData::GetGetOnlineRewardData(uint32_t id) {
    return Table().Get(id);
}

void OnlineRewardData::Clear() {
    Table().Clear();
}

}  // namespace Zel::Game
