#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/GameResData.h"

namespace Zel::Protocol {
class ClientContinueCharge;
}

namespace Zel::FirstRecharge::Model {

// What the main screen's first-recharge button shows: the countdown, the name alone, or nothing.
enum class EFirstRechargeTextType : uint32_t { Null = 0, ShowTime = 1, HideTime = 2, HideIcon = 4 };

// The three first-recharge forms a "recharge" click can open.
enum class EFirstRechargeType : uint32_t {
    Null = 0,
    FirstRechargeOnce = 1,
    FirstRechargeRepeatedly = 2,
    FirstRechargeActivity = 12,
};

// One step of the repeated first recharge as the server configures it.
struct FirstRechargeInfo {
    static constexpr uint32_t ContinuedChargeType = 2;
    static constexpr uint32_t CampCount = 4;

    uint32_t index = 0;
    uint32_t cd = 0;
    std::string name;
    std::vector<uint32_t> line;
    std::vector<uint32_t> skillId;
    uint32_t chargeType = 0;
    std::vector<uint32_t> chargeValue;
    // Camp position 0..3 -> one reward list per charge stall.
    std::map<uint32_t, std::vector<std::vector<Game::GameResData>>> chargePrizeDic;

    static FirstRechargeInfo From(const Protocol::ClientContinueCharge& conf);
};

}  // namespace Zel::FirstRecharge::Model
