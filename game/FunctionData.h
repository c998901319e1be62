#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/FunctionType.h"
#include "game/GameResData.h"

namespace Zel::Game {

// A row of "config/function": when a feature opens and how its entry is shown.
class FunctionData {
public:
    static constexpr const char* PATH = "config/function";
    static constexpr const char* KEY = "FunctionId";

    // The row of a function, or null.
    static std::shared_ptr<const FunctionData> GetFunctionData(uint32_t id);
    static std::shared_ptr<const FunctionData> GetFunctionData(FunctionType type) {
        return GetFunctionData(static_cast<uint32_t>(type));
    }
    static const tsl::ordered_map<uint32_t, std::shared_ptr<const FunctionData>>& GetFunctionDataDic();
    static void Clear();
    static const CSVBindings<FunctionData>& Bindings();

    // Whether the edition may use the function: an empty edition list allows every edition.
    bool AllowsEdition(int32_t sdkSign) const;

    uint32_t functionId = 0;                 // FunctionId
    uint16_t playerLevel = 0;                // OpenConditionLv
    uint16_t vipLevel = 0;                   // OpenConditionVip
    std::string iconAtlas;                   // IconAtlas
    std::string iconName;                    // Iconid
    uint32_t functionNameWordsId = 0;        // IconName
    bool isOrOpen = false;                   // ISOrOpen: level or VIP suffices
    bool isShow = false;                     // ISShow
    bool isDisplay = false;                  // IsDisplay
    uint32_t wordsId = 0;                    // WordsID
    std::string guideDescInMainUIBtn;        // Words
    std::vector<GameResData> reward;         // Reward: the function-open reward
    std::vector<uint32_t> sdkID;             // SDKID: the editions that have the function; empty for all
    uint32_t descriptionContentWordsId = 0;  // GetUiText2
    uint32_t newBagFuncWordsId = 0;          // GetUiText1
    uint32_t levelpackDescWordsId = 0;       // LevelpackDesc

    // The description word the level-up view shows of an opened function: the row's content word.
    uint32_t descriptionwWordsId() const { return descriptionContentWordsId; }
};

}  // namespace Zel::Game
