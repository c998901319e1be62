#pragma once

#include <cstdint>
#include <memory>

#include "economy/welfare/EsignInType.h"
#include "economy/welfare/SignInData.h"
#include "game/GameResData.h"

namespace Zel::Welfare::Model {

// One reward of the current month: its row, its sign-in number (from 1), its state and its reward.
class SignInInfo {
public:
    SignInInfo(std::shared_ptr<const SignInData> data, uint32_t signInId)
        : Data(std::move(data)), SignInID(signInId) {
        if (Data)
            if (auto reward = Data->GetRewardInfo(signInId)) {
                ResData = reward->resource;
                DoubleRewardVipLevel = reward->vipLevel;
            }
    }

    void UpdateSignInInfo(EsignInType type) { SignInType = type; }

    std::shared_ptr<const SignInData> Data;
    uint32_t SignInID = 0;
    EsignInType SignInType = EsignInType::Null;
    Game::GameResData ResData;
    uint32_t DoubleRewardVipLevel = 0;
};

}  // namespace Zel::Welfare::Model
