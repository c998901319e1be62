#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>

#include "game/CSVElementAttribute.h"

namespace Zel::Game {

// A row of "config/playerexp": what a player level needs and gives.
class PlayerExpData {
public:
    static constexpr const char* PATH = "config/playerexp";
    static constexpr const char* KEY = "PlayerLv";

    static std::shared_ptr<const PlayerExpData> GetPlayerExpData(uint32_t level);
    static const tsl::ordered_map<uint32_t, std::shared_ptr<const PlayerExpData>>& GetPlayerExpDataDic();
    // The stamina and energy rewards of the levels old + 1 to new, summed.
    static uint32_t GetTiLiReward(uint32_t oldLevel, uint32_t newLevel);
    static uint32_t GetJingLiReward(uint32_t oldLevel, uint32_t newLevel);
    // The hero level cap at a player level; 0 without a row.
    static uint32_t GetHeroLevelMax(uint32_t playerLevel);
    // The friend limit at a player level; 0 without a row.
    static uint32_t GetFriendCount(uint32_t playerLevel);
    static void Clear();
    static const CSVBindings<PlayerExpData>& Bindings();

    uint32_t playerLv = 0;                     // PlayerLv
    uint32_t playerExp = 0;                    // PlayerExp: experience from this level to the next
    uint32_t playerExpSum = 0;                 // PlayerExpSum
    float expMultiply = 0;                     // PlayerExpMul
    float pveMoneyMultiply = 0;                // pve_money
    uint32_t tiLiReward = 0;                   // TokenAddVal
    uint32_t jingliReward = 0;                 // JingliAddVal
    uint32_t functionIdOpened = 0;             // FunctionId: the function this level opens
    uint32_t functionIdCurrent = 0;            // FunctionId as well
    uint32_t functionIdNext = 0;               // NextFunction
    uint16_t nextFunctionNeedPlayerLevel = 0;  // NextFunctionLv
    uint32_t strengthenLimit = 0;              // StrengthenLimit
    uint32_t friendsCountLimit = 0;            // FriendsLimit
    uint32_t heroLvMax = 0;                    // HeroLvMax
};

}  // namespace Zel::Game
