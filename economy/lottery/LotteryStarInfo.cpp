/*
 * Copies the astrology part of a box-info reply into plain fields and uses the receipt time kept
 * with them to count down to the next country change.
 */
#include "economy/lottery/LotteryStarInfo.h"

#include "game/GameProxy.h"
#include "protocol/proto/shop.pb.h"

namespace Zel::Lottery::Model {

LotteryStarInfo::LotteryStarInfo(const Protocol::LOBBY2CLIENT_GetOpenBoxInfo_Ret& ret, int64_t nowSeconds)
    : freeAstrologyCD(ret.freeastrologycd()),
      astrologyCountry(ret.astrologycountry()),
      astrologyCountryNextSeconds(ret.astrologycountrynextseconds()),
      getTimeServerTime(nowSeconds),
      astrologyLucky(ret.astrologylucky()) {
    for (const Protocol::AstrologyRecord& record : ret.astrologyhistory())
        astrologyRewardList.push_back({Game::GameResData(record.source()), record.lucky()});
}

// With 100 seconds left at receipt time 1000, a call at 1030 gives 100 + 1000 - 1030 = 70.
uint32_t LotteryStarInfo::AstrologyCountryNextSeconds(int64_t nowSeconds) const {
    return astrologyCountryNextSeconds + static_cast<uint32_t>(getTimeServerTime) -
           static_cast<uint32_t>(nowSeconds);
}

uint32_t LotteryStarInfo::AstrologyCountryNextSeconds() const {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // Without a GameProxy the receipt time stands in, which returns the count as received.
    return AstrologyCountryNextSeconds(game ? game->ServerTimeTicksSEC() : getTimeServerTime);
}

}  // namespace Zel::Lottery::Model
