#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/GameResData.h"
#include "game/PropertyData.h"

namespace Zel::Uncharted::Model {

// A row of "config/damijing": one uncharted chapter with its floors, the rewards shown per difficulty, the
// win condition words per floor and the star chests of every group of three floors.
class UnchartedChapterData {
public:
    static constexpr const char* PATH = "config/damijing";
    static constexpr const char* KEY = "id";

    static std::shared_ptr<const UnchartedChapterData> GetDataById(int32_t id);
    static int32_t GetTotalCount();
    // The id at that place of the ascending id list; 0 beyond it.
    static int32_t GetIdByIndex(int32_t index);
    // The order of that list: the smaller id first.
    static bool CustomSort(int32_t a, int32_t b);
    static void Clear();
    static const Game::CSVBindings<UnchartedChapterData>& Bindings();

    int32_t id = 0;
    uint32_t nameId = 0;
    int32_t stageCount = 0;
    uint32_t requiredLevel = 0;
    uint32_t rewardNameId = 0;
    uint32_t chapterBgHeroId = 0;
    uint32_t battleMapId = 0;
    std::vector<Game::GameResData> rewardItemsDiff1, rewardItemsDiff2, rewardItemsDiff3;
    std::vector<std::string> winWords;
    // Group g (from 0) belongs to floors 3g+1 to 3g+3.
    std::vector<std::vector<Game::GameResData>> rewardItemsStar3, rewardItemsStar6, rewardItemsStar9;
};

// A row of "config/damijingbuff": a buff bought with the run's stars. Only the base value and base percent
// sets take part in the mode.
class UnchartedBuffData {
public:
    static constexpr const char* PATH = "config/damijingbuff";
    static constexpr const char* KEY = "id";

    static std::shared_ptr<const UnchartedBuffData> GetDataById(int32_t id);
    static void Clear();
    static const Game::CSVBindings<UnchartedBuffData>& Bindings();

    int32_t id = 0;
    uint32_t requireStarCount = 0;
    std::string iconName;
    Game::PropertyData pdBaseValue, pdAddValue, pdBasePercent, pdAddPercent;
};

}  // namespace Zel::Uncharted::Model

namespace Zel::UnCharted::Model {

// A row of "config/damijinghard": an elite boss, fought once the best floor count reaches its limit.
class UnchartedEliteData {
public:
    static constexpr const char* PATH = "config/damijinghard";
    static constexpr const char* KEY = "ManorID";

    using Dic = std::vector<std::shared_ptr<const UnchartedEliteData>>;
    // Every row, ordered by id.
    static Dic GetUnchartedEliteDataDic();
    static std::shared_ptr<const UnchartedEliteData> GetUnchartedEliteData(uint32_t id);
    static void Clear();
    static const Game::CSVBindings<UnchartedEliteData>& Bindings();

    uint32_t id = 0;
    uint32_t mapId = 0;
    uint32_t challengeLimit = 0;
    uint32_t bossId = 0;
};

}  // namespace Zel::UnCharted::Model
