#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/welfare/EFindResType.h"
#include "game/CSVElementAttribute.h"
#include "game/GameResData.h"

namespace Zel::Welfare::Model {

// The welfare panel's config tables. Each keeps its rows from the first lookup until Clear (or the config
// cache registry) drops them; a missing row is null.

// "config/findexp": the offline experience amounts of a player level.
class FindexpData {
public:
    static constexpr const char* PATH = "config/findexp";
    static std::shared_ptr<const FindexpData> GetFindexpData(uint32_t lv);
    static void Clear();
    static const Game::CSVBindings<FindexpData>& Bindings();

    uint32_t lv = 0;
    std::vector<uint32_t> expArray;
};

// "config/findreward": what retrieving each missed activity gives at a player level, for free (group 0)
// or for diamonds (group 1), and the diamond price of each.
class FindrewardData {
public:
    static constexpr const char* PATH = "config/findreward";
    static constexpr uint32_t FreeGroup = 0;
    static constexpr uint32_t DiamondGroup = 1;
    static std::shared_ptr<const FindrewardData> GetFindrewardData(uint32_t lv);
    static void Clear();
    static const Game::CSVBindings<FindrewardData>& Bindings();

    // The rewards of one group of a type's list; empty for a type or group the row lacks.
    std::vector<Game::GameResData> GetRewardList(uint32_t group, EFindResType type) const;
    // The diamond price of retrieving a type; none when the row holds no price for it.
    const uint32_t* DiamondCost(EFindResType type) const;

    uint32_t lv = 0;
    std::vector<std::vector<Game::GameResData>> mobsterPrizeList, battlePrizeList, treasurePrizeList,
        arenaPrizeList, ghostPrizeList, taskPrizeList;
    std::vector<uint32_t> diamondCostArray;
};

// "config/signfund": the cumulative monthly sign rewards, by the signed days they need.
class NewSignRewardData {
public:
    static constexpr const char* PATH = "config/signfund";
    static const tsl::ordered_map<uint32_t, std::shared_ptr<const NewSignRewardData>>& GetNewSignRewardDic();
    static std::shared_ptr<const NewSignRewardData> GetNewSignRewardData(uint32_t id);
    static size_t GetNewSignRewardDataCount();
    static void Clear();
    static const Game::CSVBindings<NewSignRewardData>& Bindings();

    uint32_t id = 0;
    uint32_t times = 0;
    std::vector<Game::GameResData> signRewrads;
};

// "config/onlinediamond": online coins by server time.
class OnlinediamondData {
public:
    static constexpr const char* PATH = "config/onlinediamond";
    static std::shared_ptr<const OnlinediamondData> GetOnlinediamondData(uint32_t servertime);
    static void Clear();
    static const Game::CSVBindings<OnlinediamondData>& Bindings();

    uint32_t servertime = 0;
    uint32_t diamond = 0;
};

// "config/onlinedraw": the best online prize by online time.
class OnlinedrawData {
public:
    static constexpr const char* PATH = "config/onlinedraw";
    static std::shared_ptr<const OnlinedrawData> GetOnlinedrawData(uint32_t time);
    static void Clear();
    static const Game::CSVBindings<OnlinedrawData>& Bindings();

    uint32_t time = 0;
    std::vector<Game::GameResData> bestrewardArray;
};

// "config/sevenfund": the seven-day gifts, day 1..7.
class SevenfundData {
public:
    static constexpr const char* PATH = "config/sevenfund";
    static const tsl::ordered_map<uint32_t, std::shared_ptr<const SevenfundData>>& GetSevenfundDic();
    static std::shared_ptr<const SevenfundData> GetSevenfundData(uint32_t id);
    static void Clear();
    static const Game::CSVBindings<SevenfundData>& Bindings();

    uint32_t id = 0;
    uint32_t day = 0;
    uint32_t name = 0;
    std::string icon;
    std::string photo;
    std::vector<Game::GameResData> awardArray;
};

}  // namespace Zel::Welfare::Model
