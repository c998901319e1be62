/*
 * Holds a copy of the prize record and weighs it against the player's online time to decide
 * whether the prize can be claimed.
 */
#include "game/OnlineRewardInfo.h"

#include "game/GameProxy.h"

namespace Zel::Game {

void OnlineRewardInfo::UpdateRewardInfo(const Protocol::PrizeInfo* prize) {
    if (prize)
        _prize = *prize;
    else
        _prize.reset();
}

bool OnlineRewardInfo::IsCanGet() const {
    if (!Data || IsGot())
        return false;
    const GameProxy* proxy = GameProxy::Instance();
    // The limit is inclusive: a row of 600 seconds is claimable at exactly 600.
    return proxy && proxy->OnlineTime() >= int64_t{Data->onlineTime};
}

}  // namespace Zel::Game
