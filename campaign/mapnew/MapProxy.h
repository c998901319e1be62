#pragma once

#include <google/protobuf/repeated_ptr_field.h>
#include <tsl/ordered_map.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "campaign/mapnew/ActivityInfo.h"
#include "campaign/mapnew/ChapterInfo.h"
#include "campaign/mapnew/EBattleReqType.h"
#include "campaign/mapnew/EpicBossInfo.h"
#include "campaign/mapnew/MapInfo.h"
#include "engine/Component.h"
#include "game/EMapSubType.h"
#include "game/ERefershType.h"
#include "game/GameResData.h"

namespace Zel::Battle::Model {
class BattleStartInfo;
}
namespace Observers {
class INotification;
}
namespace Zel::Protocol {
class ClientBattlePlayer;
class ClientFestivityInfo;
class ClientInstanceEvaluation;
class DBChapterBox;
class EpicBoss;
class LOBBY2CLIENT_ChallengeResult;
class LOBBY2CLIENT_CharInfo;
}  // namespace Zel::Protocol

namespace Zel::MapNew::Model {

// The player's campaign progress as the game server reports it: chapters and stages of every track, stars and
// chests, the highest unlocked stage and chapter per track, the activity and god-challenge chapters, the epic
// bosses and the stage being fought. A singleton component of the start scene.
class MapProxy final : public Engine::Component {
    ZEL_COMPONENT(MapProxy)

public:
    using Evaluations = google::protobuf::RepeatedPtrField<Protocol::ClientInstanceEvaluation>;
    using FestivityInfos = google::protobuf::RepeatedPtrField<Protocol::ClientFestivityInfo>;
    using ChapterInfoPtr = std::shared_ptr<ChapterInfo>;
    using ActivityInfoPtr = std::shared_ptr<ActivityInfo>;
    using MapInfoPtr = std::shared_ptr<MapInfo>;

    static thread_local MapProxy* instance;
    static MapProxy* Instance() { return instance; }

    bool isAutoCarry = false;
    bool isAutoUse = false;
    bool isUserClose = true;
    bool needCheckTask = true;

    // --- lookups
    // Built and cached on first access; null (nothing cached) when config/chapter has no such row.
    ChapterInfoPtr GetChapterById(uint32_t chapterId);
    // Throws std::runtime_error before the first InitAllMapInfo; null when config/festivity has no such row.
    ActivityInfoPtr GetActivityInfo(uint32_t chapterId);
    MapInfoPtr GetMapInfo(uint32_t mapId, bool isActivityMap);
    MapInfoPtr GetMapInfoByChapterIdAndMapIndex(uint32_t chapterId, Game::EMapSubType type, int32_t index);
    uint32_t GetMaxUnlockedMapId(Game::EMapSubType type) const;
    // Elite_Boss reads Hard, Epic_Boss reads Epic; capped at GameData.maxChapterID.
    uint32_t GetMaxUnlockedChapterId(Game::EMapSubType type) const;
    uint32_t GetNextMapId(const MapData& mapData) const;
    bool IsFinalStageInChapter(const MapData& mapData) const;
    bool ShouldShowSpecialStages(const ChapterInfo& chapterInfo, Game::EMapSubType type) const;
    static Game::ERefershType GetRefershTypeById(uint32_t id);
    const EpicBossInfo* GetEpicBossByChapterId(uint32_t chapterId) const;
    int32_t GetEpicBossIndexByChapterId(uint32_t chapterId) const;
    bool ExistsEpicBoss() const;
    const std::vector<EpicBossInfo>& EpicBossList() const { return mEpicBossList; }
    // The running campaign's epic bosses; null while there is no campaign state.
    static const std::vector<EpicBossInfo>* CurrentEpicBossList() {
        return instance ? &instance->mEpicBossList : nullptr;
    }
    MapInfoPtr CurrentBattleMapInfo() const { return _currentBattleMap; }
    uint32_t UnlockedEffChapterId() const { return m_playingUnlockEffChapterId; }
    uint32_t UnlockedEffStageId() const { return m_playingUnlockEffStageId; }
    // The activity chapters known so far, by festivity id (empty before the first InitAllMapInfo).
    std::vector<ActivityInfoPtr> ActivityChapters() const;

    // --- updates
    void InitAllMapInfo(const Evaluations& evaluations, bool onInit);
    void FixPlayerAllActivityMapInfo(const FestivityInfos* festivityInfos, bool forceReset);
    void InitChestGotStat(const Protocol::DBChapterBox& chapterBox);
    // A fight reply gives the set-up of the battle its controller starts; a sweep reply tells the clear view
    // (and gives none); an unknown stage gives none (logged).
    std::shared_ptr<Battle::Model::BattleStartInfo> ChallengeRet(
        const Protocol::ClientBattlePlayer* myBattlePlayer, uint32_t mapId,
        const std::vector<uint32_t>& heroExpList,
        const std::vector<std::vector<Game::GameResData>>& rewardLists, Game::EBattleReqType battleReqType);
    void UpdateMapInfo(const Protocol::LOBBY2CLIENT_ChallengeResult& challengeResult,
                       bool shouldRecordUnlockData);
    void ReduceActivityChapterRemainTimes(uint32_t chapterId);
    void ResetMapEnterTimes(uint32_t mapId, uint32_t resetTimes, uint32_t challengeTimes);
    std::vector<Game::GameResData> SetChapterChestReceived(uint32_t chapterId, Game::EMapSubType type,
                                                           int32_t chestIndex, uint32_t chestType);
    void ResetEpicBossList(const google::protobuf::RepeatedPtrField<Protocol::EpicBoss>& epicBosses);
    void DailyResetActivityStageRemainTimes(uint32_t sharedCount);
    void DailyResetEliteStageRemainTimes(uint32_t usedTimes);
    void ResetMapRemainTimes(Game::EMapSubType type, uint32_t usedTimes);
    void ResetUnlockingEffId();
    void RefreshMaxUnlockId(ChapterInfo& chapterInfo, const MapData& mapData, bool shouldRecordUnlockData);

    // --- rules
    bool CanEnterStage(const MapInfo& mapInfo, bool showAlert) const;
    void CalTotalRemainTimes(Game::EMapSubType type, uint32_t& remainTimes, uint32_t& totalTimes,
                             bool& shouldShowRemainTimes) const;

    // --- the login bundle and the day change
    void OnCharInfo(const Protocol::LOBBY2CLIENT_CharInfo& msg);
    bool OnNewDay(Observers::INotification* n);
    // Tells the red-dot feed that the campaign's dots (the stages' and chests' reminder, the god challenge's
    // remaining times) may have changed.
    void ReminderChanged() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void TryRefreshMaxUnlockIdOnOtherMapTypes(const ChapterInfo& chapterInfo, Game::EMapSubType track);
    static bool IsTrack(Game::EMapSubType type);

    std::optional<tsl::ordered_map<uint32_t, ChapterInfoPtr>> m_dicChapters;
    std::optional<std::map<Game::EMapSubType, uint32_t>> m_maxUnlockChapterId;
    std::optional<std::map<Game::EMapSubType, uint32_t>> m_maxUnlockMapId;
    std::optional<tsl::ordered_map<uint32_t, ActivityInfoPtr>> m_dicActivityChapters;
    MapInfoPtr _currentBattleMap;
    uint32_t m_playingUnlockEffChapterId = 0;
    uint32_t m_playingUnlockEffStageId = 0;
    std::vector<EpicBossInfo> mEpicBossList;
};

}  // namespace Zel::MapNew::Model
