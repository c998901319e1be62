#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "campaign/mapnew/ChapterData.h"
#include "campaign/mapnew/MapInfo.h"
#include "game/EMapSubType.h"
#include "game/GameResData.h"

namespace Zel::Protocol {
class ClientInstanceEvaluation;
}

namespace Zel::MapNew::Model {

// One chapter's player state: the stages of every track, stars per track, star chests and in-map chests
// taken, and the challenge letter.
class ChapterInfo {
public:
    using MapInfoPtr = std::shared_ptr<MapInfo>;

    explicit ChapterInfo(std::shared_ptr<const ChapterData> row);

    // The record of the stage in the sub-map of its own sub-type, created locked on first use.
    MapInfoPtr GetMapInfo(const MapData& mapData);
    // The record of the stage at that index of the track (null when there is no such stage); the boss
    // sub-types mark it isolated.
    MapInfoPtr GetMapInfo(Game::EMapSubType type, int32_t index);

    // Applies a server record to a stage of this chapter: stars per track, counts, lock.
    void RefreshMapInfo(const Protocol::ClientInstanceEvaluation& record, MapInfo& mapInfo);
    void RefreshInfo(const Protocol::ClientInstanceEvaluation& record, const MapData& mapData);

    int32_t GetGotStar(Game::EMapSubType type) const;
    int32_t GetChapterGotStars() const;
    int32_t GetTotalStar(Game::EMapSubType type) const;
    bool IsChapterChestGot(Game::EMapSubType type, int32_t index) const;
    bool IsMapChestGot(Game::EMapSubType type, int32_t index) const;
    // Marks a chest and returns its rewards: chestType 0 a star chest, any other an in-map chest.
    std::vector<Game::GameResData> UpdateChestGotStat(Game::EMapSubType type, int32_t chestIndex, bool got,
                                                      uint32_t chestType);
    // The login records: star chests of the four tracks and the in-map chest lists.
    void SetChapterChestGot(Game::EMapSubType type, int32_t index, bool got);
    void SetMapChestGotList(Game::EMapSubType type, std::vector<bool> got);

    uint32_t ChapterId() const { return data ? data->chapterID : 0; }
    bool NormalStageCleared() const { return _normalStageCleared; }
    bool ChallengeMapReached();
    bool ChallengeMapCleared() const;
    bool CanAutoShowChallengeLetterOnNew() const;
    bool CanAutoShowNewChallengeLetterOnCleared() const;

    std::shared_ptr<const ChapterData> data;
    // The Normal stage of the chapter's challenge letter (0 without one), set from the chapter's row.
    uint32_t ChallengeMapId() const { return _challengeMapId; }

private:
    static bool CountsStars(Game::EMapSubType type);

    std::map<Game::EMapSubType, tsl::ordered_map<uint32_t, MapInfoPtr>> _chapterMaps;
    std::map<Game::EMapSubType, int32_t> _chapterGotStars;
    std::map<Game::EMapSubType, std::vector<bool>> _chapterChestGot;
    std::map<Game::EMapSubType, std::vector<bool>> _chapterMapChestGot;
    uint32_t _challengeMapId = 0;
    bool _challengeMapReached = false;
    uint32_t _finalNormalMapId = 0;
    bool _normalStageCleared = false;
};

}  // namespace Zel::MapNew::Model
