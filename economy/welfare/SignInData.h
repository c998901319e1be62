#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/welfare/SignInReward.h"
#include "game/CSVElementAttribute.h"

namespace Zel::Welfare::Model {

// A row of "config/dailysign": one month's sign-in rewards, entry i paying the (i+1)-th sign-in.
class SignInData {
public:
    static constexpr const char* PATH = "config/dailysign";
    static constexpr const char* KEY = "id";

    static const tsl::ordered_map<uint32_t, std::shared_ptr<const SignInData>>& GetSignInDic();
    // The row of a month id, or null.
    static std::shared_ptr<const SignInData> GetSignInDataByDate(uint32_t id);
    static void Clear();
    static const Game::CSVBindings<SignInData>& Bindings();
    // Entries "type:subId:count:vipLevel" joined by ";"; empty entries and parts skipped. An entry that does
    // not hold four numbers refuses the row.
    static std::vector<SignInReward> ParseRewards(std::string_view cell);

    // The reward of sign-in `day` (from 1); null and logged past the end.
    std::optional<SignInReward> GetRewardInfo(uint32_t day) const;
    std::string signReward() const { return ""; }

    uint32_t id = 0;
    std::vector<SignInReward> signInRewards;
};

}  // namespace Zel::Welfare::Model
