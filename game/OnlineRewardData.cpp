/*
 * Gives access to the online reward rows through one config table per thread, and compares that
 * table with the player's prize records to tell whether every online gift is taken.
 */
#include "game/OnlineRewardData.h"

#include <algorithm>

#include "game/CSVUtil.h"
#include "game/ConfigTable.h"
#include "game/EPrizeType.h"
#include "game/GameProxy.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::Game {

thread_local ConfigTable<OnlineRewardData, uint32_t> OnlineRewardData::onlineRewardDataDic(PATH, KEY);

const CSVBindings<OnlineRewardData>& OnlineRewardData::Bindings() {
    using R = OnlineRewardData;
    // The prize column goes through a function because its cell holds a list that must be parsed,
    // not a single value.
    static const CSVBindings<R> bindings = {
        {"id", &R::id},
        {"OnlineTime", &R::onlineTime},
        {"OnlinePrize", [](R& r, std::string_view cell) { r.onlinePrize(cell); }},
    };
    return bindings;
}

void OnlineRewardData::onlinePrize(std::string_view cell) {
    prizeArray = CSVUtil::ParseGameResData(cell);
}

const tsl::ordered_map<uint32_t, std::shared_ptr<const OnlineRewardData>>&
OnlineRewardData::GetOnlineRewardDataDic() {
    return onlineRewardDataDic.All();
}

std::shared_ptr<const OnlineRewardData> OnlineRewardData::GetGetOnlineRewardData(uint32_t id) {
    return onlineRewardDataDic.Get(id);
}

void OnlineRewardData::Clear() {
    onlineRewardDataDic.Clear();
}

bool OnlineRewardData::AllOnlinePrizesGot() {
    const GameProxy* game = GameProxy::Instance();
    const auto* prizes = game ? game->GetPrizeInfo(EPrizeType::OnlineGift) : nullptr;
    // The comparison is by number of records, not by id: with 5 rows, 4 records answer false even
    // if all 4 are got.
    if (!prizes || prizes->size() < GetOnlineRewardDataDic().size())
        return false;
    return std::all_of(prizes->begin(), prizes->end(),
                       [](const Protocol::PrizeInfo& p) { return p.got() != 0; });
}

}  // namespace Zel::Game
