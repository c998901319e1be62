/*
 * Keeps the progress made in one chapter beside its table row: stage records, star sums and taken
 * chests, sorted by track. Evaluations enter through RefreshInfo, which finds or makes the stage's
 * record and has RefreshMapInfo add the gained stars and set the lock. Chest flags are written by
 * separate methods, and the getters give sums and flags back by track. The challenge checks also
 * ask MapProxy how far the Normal track is unlocked.
 */
#include "campaign/mapnew/ChapterInfo.h"

#include "campaign/mapnew/ChapterStars.h"
#include "campaign/mapnew/MapProxy.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::MapNew::Model {

using Game::EMapSubType;

// Each thread has its own hook, empty until one is assigned on that thread, so RefreshMapInfo
// tests it before calling.
thread_local std::function<void(uint32_t, uint32_t)> ChapterStars::improved;

namespace {
constexpr EMapSubType kTracks[] = {EMapSubType::Normal, EMapSubType::Hard, EMapSubType::Epic,
                                   EMapSubType::Legend};

bool IsBossType(EMapSubType type) {
    return type == EMapSubType::Elite_Boss || type == EMapSubType::Epic_Boss;
}
}  // namespace

// The tracks are set up before the row is tested, so a chapter without a row still answers 0 stars
// and no chest taken.
ChapterInfo::ChapterInfo(std::shared_ptr<const ChapterData> row) : data(std::move(row)) {
    for (EMapSubType t : kTracks) {
        _chapterGotStars[t] = 0;
        _chapterChestGot[t] = std::vector<bool>(3, false);
        _chapterMapChestGot[t] = {};
    }
    if (!data)
        return;
    // challengeMapIndex counts from 1, so 3 looks up index 2.
    if (data->challengeMapIndex > 0)
        _challengeMapId = data->GetMapID(EMapSubType::Normal, data->challengeMapIndex - 1);
    if (const std::vector<uint32_t>* normal = data->GetMapIds(EMapSubType::Normal);
        normal && !normal->empty())
        _finalNormalMapId = normal->back();
}

bool ChapterInfo::CountsStars(EMapSubType type) {
    for (EMapSubType t : kTracks)
        if (t == type)
            return true;
    return false;
}

// Keeps one record per stage id within a track; later calls return the same object, so its
// progress is shared by whoever holds it.
ChapterInfo::MapInfoPtr ChapterInfo::GetMapInfo(const MapData& mapData) {
    auto& maps = _chapterMaps[mapData.mapSubType];
    auto it = maps.find(mapData.mapID);
    if (it != maps.end())
        return it->second;
    auto info = std::make_shared<MapInfo>(MapData::GetMapData(mapData.mapID));
    // With no table row the record keeps a copy of the caller's, because RefreshMapInfo needs its
    // mapSubType to count the stars.
    if (!info->data)
        info->data = std::make_shared<MapData>(mapData);
    // Boss stages stand beside their track, whichever way their record is reached first.
    if (IsBossType(mapData.mapSubType))
        info->m_isIsolatedMap = true;
    maps.insert({mapData.mapID, info});
    return info;
}

ChapterInfo::MapInfoPtr ChapterInfo::GetMapInfo(EMapSubType type, int32_t index) {
    if (!data)
        return nullptr;
    const uint32_t id = data->GetMapID(type, index);
    if (id == 0)
        return nullptr;
    MapInfoPtr info;
    // The other overload files the record under the row's own track, so a lookup by index and an
    // evaluation meet on one record. Without a row only the id is known, and the record goes under
    // the track asked for.
    if (auto row = MapData::GetMapData(id)) {
        info = GetMapInfo(*row);
    } else {
        auto& maps = _chapterMaps[type];
        auto it = maps.find(id);
        if (it != maps.end()) {
            info = it->second;
        } else {
            info = std::make_shared<MapInfo>(id);
            maps.insert({id, info});
        }
    }
    if (IsBossType(type))
        info->m_isIsolatedMap = true;
    return info;
}

void ChapterInfo::RefreshMapInfo(const Protocol::ClientInstanceEvaluation& record, MapInfo& mapInfo) {
    const EMapSubType type = mapInfo.data ? mapInfo.data->mapSubType : EMapSubType::Null;
    // Only the stars the four tracks count feed the god-ranking competition.
    if (record.evaluation() > mapInfo.m_uiStar && CountsStars(type)) {
        // Adds only the gain: going from 1 star to 3 adds 2, and the same evaluation again adds
        // nothing. This has to run before m_uiStar is overwritten below.
        _chapterGotStars[type] += static_cast<int32_t>(record.evaluation() - mapInfo.m_uiStar);
        if (ChapterStars::improved)
            ChapterStars::improved(mapInfo.m_uiStar, record.evaluation());
    }
    mapInfo.m_uiStar = record.evaluation();
    mapInfo.m_uiResetTimes = record.resettimes();
    mapInfo.m_uiChallengeTimes = record.challengetimes();
    // A stage without stars keeps the lock state it had.
    if (mapInfo.m_uiStar == 0)
        return;
    if (mapInfo.m_isIsolatedMap) {
        mapInfo.m_bLock = true;  // a cleared isolated stage cannot be entered again
        return;
    }
    mapInfo.m_bLock = false;
    if (mapInfo.MapId() != 0 && mapInfo.MapId() == _finalNormalMapId)
        _normalStageCleared = true;
}

void ChapterInfo::RefreshInfo(const Protocol::ClientInstanceEvaluation& record, const MapData& mapData) {
    RefreshMapInfo(record, *GetMapInfo(mapData));
}

int32_t ChapterInfo::GetGotStar(EMapSubType type) const {
    auto it = _chapterGotStars.find(type);
    return it == _chapterGotStars.end() ? 0 : it->second;
}

int32_t ChapterInfo::GetChapterGotStars() const {
    int32_t sum = 0;
    for (const auto& [type, stars] : _chapterGotStars) sum += stars;
    return sum;
}

// Three stars per listed stage, so 10 stages give 30.
int32_t ChapterInfo::GetTotalStar(EMapSubType type) const {
    return data ? 3 * data->GetMapCount(type) : 0;
}

bool ChapterInfo::IsChapterChestGot(EMapSubType type, int32_t index) const {
    auto it = _chapterChestGot.find(type);
    if (it == _chapterChestGot.end() || index < 0 || static_cast<size_t>(index) >= it->second.size())
        return false;
    return it->second[index];
}

bool ChapterInfo::IsMapChestGot(EMapSubType type, int32_t index) const {
    auto it = _chapterMapChestGot.find(type);
    if (it == _chapterMapChestGot.end() || index < 0 || static_cast<size_t>(index) >= it->second.size())
        return false;
    return it->second[index];
}

// A chestType of 0 means a star chest and any other value an in-map chest. The rewards are
// returned whatever got says; a negative index or a missing row changes nothing and gives an empty
// list.
std::vector<Game::GameResData> ChapterInfo::UpdateChestGotStat(EMapSubType type, int32_t chestIndex, bool got,
                                                               uint32_t chestType) {
    if (chestIndex < 0 || !data)
        return {};
    if (chestType == 0) {
        SetChapterChestGot(type, chestIndex, got);
        return data->GetChapterChestRewards(type, chestIndex);
    }
    std::vector<bool>& list = _chapterMapChestGot[type];
    // Grows the list on demand: index 4 on an empty list makes five flags, the first four false.
    if (list.size() <= static_cast<size_t>(chestIndex))
        list.resize(static_cast<size_t>(chestIndex) + 1, false);
    list[chestIndex] = got;
    return data->GetChapterMapChestRewards(type, chestIndex);
}

void ChapterInfo::SetChapterChestGot(EMapSubType type, int32_t index, bool got) {
    std::vector<bool>& list = _chapterChestGot[type];
    if (index < 0)
        return;
    // The server may know more chests than the three of the table; keep them all.
    if (list.size() <= static_cast<size_t>(index))
        list.resize(static_cast<size_t>(index) + 1, false);
    list[index] = got;
}

// Replaces the whole list, including flags that UpdateChestGotStat set earlier.
void ChapterInfo::SetMapChestGotList(EMapSubType type, std::vector<bool> got) {
    _chapterMapChestGot[type] = std::move(got);
}

// Once true, the answer is kept and MapProxy is not asked again. The >= relies on stage ids rising
// along the Normal track.
bool ChapterInfo::ChallengeMapReached() {
    if (_challengeMapReached)
        return true;
    if (_challengeMapId == 0)
        return false;
    MapProxy* proxy = MapProxy::Instance();
    if (proxy && proxy->GetMaxUnlockedMapId(EMapSubType::Normal) >= _challengeMapId)
        _challengeMapReached = true;
    return _challengeMapReached;
}

// Judged by chapter and not by stage: chapter 3 counts once the highest unlocked Normal chapter is
// 4 or more.
bool ChapterInfo::ChallengeMapCleared() const {
    MapProxy* proxy = MapProxy::Instance();
    return proxy && ChapterId() < proxy->GetMaxUnlockedChapterId(EMapSubType::Normal);
}

// Wants an exact match, unlike ChallengeMapReached, so it turns false again when a stage past the
// challenge is unlocked.
bool ChapterInfo::CanAutoShowChallengeLetterOnNew() const {
    MapProxy* proxy = MapProxy::Instance();
    return data && data->challengeMapIndex > 0 && proxy &&
           proxy->GetMaxUnlockedMapId(EMapSubType::Normal) == _challengeMapId;
}

bool ChapterInfo::CanAutoShowNewChallengeLetterOnCleared() const {
    return data && data->challengeMapIndex > 0 && ChallengeMapCleared();
}

}  // namespace Zel::MapNew::Model
