/*
 * Declares the chapter row and the chest data it keeps per track. Writers named after the text
 * columns take raw cells and go through the Set methods into the maps, and the const getters look
 * the results up. The static methods hand out rows as shared pointers to const, so the writers are
 * for filling a row and not for its readers. The data members are public, and it is the setters
 * that keep the paired lists in step.
 */
#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/EMapSubType.h"
#include "game/GameResData.h"

namespace Zel::MapNew::Model {

// A row of "config/chapter": one chapter with its stages per track, its star chests, its in-map chests and
// map layouts per track, its challenge letter and its epic bosses.
class ChapterData {
public:
    static constexpr const char* PATH = "config/chapter";
    static constexpr const char* KEY = "ChapterID";

    // One star chest slot. A requireStarCount of 0 makes the star bar hide it.
    struct ChapterChest {
        int32_t requireStarCount = 0;
        std::vector<Game::GameResData> rewards;
    };
    // Layout and in-map chests of one track. The two lists run in parallel, so chest i has its
    // stage and its rewards at the same i, and they must be changed together.
    struct ChapterMapData {
        // Stays 0 until SetPoints reads a cell with at least four pieces.
        int16_t pointsId = 0;
        std::vector<int32_t> mapChestAfterStageIndex;
        std::vector<std::vector<Game::GameResData>> mapChestRewards;
    };

    static std::shared_ptr<const ChapterData> GetChapterData(uint32_t id);
    static const tsl::ordered_map<uint32_t, std::shared_ptr<const ChapterData>>& GetChapterDataDic();
    static void Clear();
    static const Game::CSVBindings<ChapterData>& Bindings();

    // The stage ids of a track, or null.
    const std::vector<uint32_t>* GetMapIds(Game::EMapSubType type) const;
    // Elite_Boss: the special stage whatever the index; otherwise the id at idx, 0 when there is none.
    uint32_t GetMapID(Game::EMapSubType type, int32_t idx) const;
    uint32_t GetSpecialMapID(Game::EMapSubType type, int32_t idx) const;
    int32_t GetMapCount(Game::EMapSubType type) const;
    // -1 when absent, 0 when the track has no list.
    int32_t GetMapIdx(Game::EMapSubType type, uint32_t mapId) const;
    // Also true for any id when the track has no stages; a caller that minds must check
    // GetMapCount first.
    bool IsFinalStage(Game::EMapSubType type, uint32_t mapId) const;
    // Chest indexes start at 0. An unknown track or index gives 0, the same as a slot without a
    // chest.
    int32_t GetChapterChestRequireStar(Game::EMapSubType type, int32_t index) const;
    // A copy, which the caller may keep or change. It is empty both for a missing chest and for
    // one without rewards.
    std::vector<Game::GameResData> GetChapterChestRewards(Game::EMapSubType type, int32_t index) const;
    std::vector<Game::GameResData> GetChapterMapChestRewards(Game::EMapSubType type, int32_t index) const;
    // 0 stands both for an unknown track and for an id that was not set.
    int16_t GetMapPointsId(Game::EMapSubType type) const;
    // Null when the track has no in-map chests.
    const std::vector<int32_t>* GetMapChestAfterStageIndex(Game::EMapSubType type) const;

    std::string ToString() const;

    uint32_t chapterID = 0;
    uint32_t nameUIWordsID = 0;
    std::string chapterPic, chapterBG, chapterIcon;
    // A stage of the Normal track counted from 1, with 0 for none: 3 means the stage at index 2.
    uint8_t challengeMapIndex = 0;
    uint32_t challengeStoryId = 0;
    std::string challengeBodyModel;
    uint32_t challengeTitleId = 0, challengeContentId = 0, challengeButtonId = 0;
    // The one stage behind Elite_Boss. It is kept apart from _getMapIDArr, so GetMapCount does not
    // count it.
    uint32_t specialMapId = 0;
    // Runs in parallel with epicBossMapId: one index, one boss.
    std::vector<uint32_t> epicBossQuality;
    std::vector<uint32_t> epicBossMapId;

    // A track has no entry until its cell is read, which GetMapIds reports as null.
    std::map<Game::EMapSubType, std::vector<uint32_t>> _getMapIDArr;
    // All four tracks are present from the start, so having an entry here doesn't mean that the
    // track has chests or a layout.
    std::map<Game::EMapSubType, ChapterMapData> chapterMapDatas{{Game::EMapSubType::Normal, {}},
                                                                {Game::EMapSubType::Hard, {}},
                                                                {Game::EMapSubType::Epic, {}},
                                                                {Game::EMapSubType::Legend, {}}};
    // The first chest cell of a track makes its entry with three slots, in the order copper,
    // silver, gold.
    std::map<Game::EMapSubType, std::vector<ChapterChest>> chapterChests;

    // The text columns: writing a cell fills what it describes; reading gives the empty text.
    void copperChest(std::string_view cell);
    std::string copperChest() const { return {}; }
    void silverChest(std::string_view cell);
    std::string silverChest() const { return {}; }
    void goldChest(std::string_view cell);
    std::string goldChest() const { return {}; }
    void copperChestPro(std::string_view cell);
    std::string copperChestPro() const { return {}; }
    void silverChestPro(std::string_view cell);
    std::string silverChestPro() const { return {}; }
    void goldChestPro(std::string_view cell);
    std::string goldChestPro() const { return {}; }
    void copperChestEpic(std::string_view cell);
    std::string copperChestEpic() const { return {}; }
    void silverChestEpic(std::string_view cell);
    std::string silverChestEpic() const { return {}; }
    void goldChestEpic(std::string_view cell);
    std::string goldChestEpic() const { return {}; }
    void copperChestLegend(std::string_view cell);
    std::string copperChestLegend() const { return {}; }
    void silverChestLegend(std::string_view cell);
    std::string silverChestLegend() const { return {}; }
    void goldChestLegend(std::string_view cell);
    std::string goldChestLegend() const { return {}; }
    void hardMapID(std::string_view cell);
    std::string hardMapID() const { return {}; }
    void epicMapID(std::string_view cell);
    std::string epicMapID() const { return {}; }
    void legendMapID(std::string_view cell);
    std::string legendMapID() const { return {}; }
    void pointsString(std::string_view cell);
    std::string pointsString() const { return {}; }
    void normalMapChest(std::string_view cell);
    std::string normalMapChest() const { return {}; }
    void eliteMapChest(std::string_view cell);
    std::string eliteMapChest() const { return {}; }
    void epicMapChest(std::string_view cell);
    std::string epicMapChest() const { return {}; }
    void legendMapChest(std::string_view cell);
    std::string legendMapChest() const { return {}; }
    void epicBossString(std::string_view cell);
    std::string epicBossString() const { return {}; }
    void mapID(std::string_view cell);
    std::string mapID() const { return {}; }
    // Cell readers of the bound text columns (they read back as the empty text).
    void SetMapIds(Game::EMapSubType type, std::string_view cell);
    // Throws std::invalid_argument when a cell that is not none has no readable star count.
    void SetChest(Game::EMapSubType type, int index, std::string_view cell);
    void SetPoints(std::string_view cell);
    // Clears the track's chests first, so a none cell leaves it without any.
    void SetMapChests(Game::EMapSubType type, std::string_view cell);
    // Throws std::invalid_argument for an entry with fewer than two parts.
    void SetEpicBosses(std::string_view cell);
};

}  // namespace Zel::MapNew::Model
