#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "economy/regression/RegressionTypes.h"
#include "game/CSVElementAttribute.h"
#include "game/GameResData.h"

namespace Zel::Regression::Model {

// A row of "config/returnreward": one returning-player task, where it is listed and what it gives.
class ReturnRewardData {
public:
    static constexpr const char* PATH = "config/returnreward";
    using Map = tsl::ordered_map<uint32_t, std::shared_ptr<const ReturnRewardData>>;

    static const Map& GetReturnRewardDataDic();
    static std::shared_ptr<const ReturnRewardData> GetReturnRewardDataDic(uint32_t taskID);
    static void Clear();
    static const Game::CSVBindings<ReturnRewardData>& Bindings();

    uint32_t taskID = 0;
    uint32_t taskWordsID = 0;
    ERegressionVType tab_1ID = ERegressionVType::None;
    ERegressionTabHType tab_2ID = ERegressionTabHType::None;
    uint32_t tab_3ID = 0;
    uint32_t achieveId = 0;
    uint32_t num = 0;
    std::vector<Game::GameResData> rewardDataArr;
    // The player picks one of the rewards instead of taking all.
    bool isFour = false;
    uint32_t functionID = 0;
    uint32_t functionTargetVal = 0;
    uint32_t taskType = 0;
    uint32_t title1WordsId = 0;
    uint32_t title2WordsId = 0;
    uint32_t title3WordsId = 0;
};

// A row of "config/returntab": a vertical tab, its caption and its horizontal tabs.
class ReturnTabData {
public:
    static constexpr const char* PATH = "config/returntab";
    using Map = tsl::ordered_map<uint32_t, std::shared_ptr<const ReturnTabData>>;

    static const Map& GetReturnTabDataDic();
    static std::shared_ptr<const ReturnTabData> GetReturnRewardDataDic(uint32_t tabID);
    static void Clear();
    static const Game::CSVBindings<ReturnTabData>& Bindings();

    uint32_t tab1ID = 0;
    ERegressionTabHType tab2ID = ERegressionTabHType::None;
    uint32_t tab1Words = 0;
    std::vector<uint32_t> tab3Arr;
    std::vector<uint32_t> wordsIDList;
};

}  // namespace Zel::Regression::Model
