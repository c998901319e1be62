#pragma once

#include <cstdint>
#include <vector>

#include "economy/lottery/AstrologyRewardInfo.h"

namespace Zel::Protocol {
class LOBBY2CLIENT_GetOpenBoxInfo_Ret;
}

namespace Zel::Lottery::Model {

// The astrology state of the last box-info reply.
class LotteryStarInfo {
public:
    LotteryStarInfo() = default;
    // `nowSeconds` is the server time in seconds at receipt.
    LotteryStarInfo(const Protocol::LOBBY2CLIENT_GetOpenBoxInfo_Ret& ret, int64_t nowSeconds);

    void SetAstrologyLucky(uint32_t lucky) { astrologyLucky = lucky; }
    // Seconds until the camp changes, counted from receipt; wraps (32-bit) once the moment has passed.
    uint32_t AstrologyCountryNextSeconds(int64_t nowSeconds) const;
    // The same against the player's server clock.
    uint32_t AstrologyCountryNextSeconds() const;

    uint32_t freeAstrologyCD = 0;
    uint32_t astrologyCountry = 0;
    uint32_t astrologyCountryNextSeconds = 0;
    int64_t getTimeServerTime = 0;
    uint32_t astrologyLucky = 0;
    std::vector<AstrologyRewardInfo> astrologyRewardList;
};

}  // namespace Zel::Lottery::Model
