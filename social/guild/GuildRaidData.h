#pragma once

#include <tsl/ordered_map.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/GameResData.h"
#include "game/PropertyData.h"

namespace Zel::Guild::Model {

// A row of "config/guildcopy": one raid chapter with its four stage maps, its rewards and the bonus every
// monster of the chapter gets.
class GuildRaidData {
public:
    static constexpr const char* PATH = "config/guildcopy";
    static constexpr const char* KEY = "ChapterID";
    static constexpr size_t STAGE_COUNT = 4;

    static const tsl::ordered_map<uint32_t, std::shared_ptr<const GuildRaidData>>& GetDataDic();
    // The row of the chapter; for an unknown id the row keyed by the row count (none when that is missing
    // too).
    static std::shared_ptr<const GuildRaidData> GetData(uint32_t chapterId);
    static std::shared_ptr<const GuildRaidData> GetPrevData(uint32_t chapterId);
    static uint32_t GetGuildRaidCount();
    static void Clear();
    static const Game::CSVBindings<GuildRaidData>& Bindings();

    uint32_t chapterID = 0;
    uint32_t nameUIWordsID = 0;
    uint32_t chestNameUIWordsID = 0;
    std::string chapterBgBigLittle;
    std::vector<Game::GameResData> challengeRewards;
    std::vector<uint32_t> mapIds;
    std::vector<uint32_t> countryCounterPercent;
    uint32_t requireGuildLevel = 0;
    std::vector<Game::GameResData> raidFirstClearRewards;
    // The chest contents of stages 1 to 4 and how many chests of each content a stage holds.
    std::array<std::vector<Game::GameResData>, STAGE_COUNT> chapterStagePreviewRewards;
    std::array<std::vector<uint32_t>, STAGE_COUNT> chapterStagePreviewRewardCount;
    std::optional<Game::GameResData> raidStageClearReward;
    std::optional<Game::GameResData> raidStageClearAddReward;
    Game::PropertyData monsterBaseValue, monsterAddValue, monsterBasePercent, monsterAddPercent;

    // The map of the stage; 0 when the row lists fewer maps.
    uint32_t MapIdAt(size_t stageIndex) const { return stageIndex < mapIds.size() ? mapIds[stageIndex] : 0; }
    uint32_t CounterPercentAt(size_t stageIndex) const {
        return stageIndex < countryCounterPercent.size() ? countryCounterPercent[stageIndex] : 0;
    }
};

}  // namespace Zel::Guild::Model
