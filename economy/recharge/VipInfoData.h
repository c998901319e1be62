#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/GameResData.h"

namespace Zel::Recharge::Model {

// A row of "config/vipinfo": a VIP level's privileges text and the gift it grants by gender.
class VipInfoData {
public:
    static constexpr const char* PATH = "config/vipinfo";

    static std::shared_ptr<const VipInfoData> GetVipInfoData(uint32_t level);
    static void Clear();
    static const Game::CSVBindings<VipInfoData>& Bindings();

    uint32_t vipLevel = 0;
    uint32_t vipdes = 0;
    uint32_t vipchan = 0;
    std::vector<Game::GameResData> manPresent;
    std::vector<Game::GameResData> womanPresent;
};

}  // namespace Zel::Recharge::Model
