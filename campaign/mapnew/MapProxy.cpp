/*
 * Holds the player's campaign state: chapter and activity records built on demand, the highest
 * unlocked stage and chapter of the tracks, pending unlock effects, the epic bosses and the stage
 * being fought. The login bundle rebuilds the records and unlocks, the day change merges into
 * them, and single replies update their own stage or chest. A won stage goes from its record into
 * RefreshMaxUnlockId, which raises the unlocks that CanEnterStage and the red dots read.
 * InitAllMapInfo or FixPlayerAllActivityMapInfo has to run before activity records are asked for,
 * because they create that dictionary.
 */
#include "campaign/mapnew/MapProxy.h"

#include <stdexcept>

#include "battle/BattleScreenLinks.h"
#include "battle/BattleStartInfo.h"
#include "campaign/mapnew/MapBattleLinks.h"
#include "campaign/mapnew/MapController.h"
#include "campaign/mapnew/MapNewUtil.h"
#include "framework/hub/Facade.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/VipData.h"
#include "protocol/proto/battle.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "ui/Alert.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"

using GameBase::MDebug;
using GameBase::Language::Language;

namespace Zel::MapNew::Model {

using Game::EMapSubType;
namespace P = Zel::Protocol;

thread_local MapProxy* MapProxy::instance = nullptr;

namespace {
constexpr EMapSubType kTracks[] = {EMapSubType::Normal, EMapSubType::Hard, EMapSubType::Epic,
                                   EMapSubType::Legend};
const std::string kNewDay = Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_NEWDAYUPDATE_NTF);

// A cap of 0 (setting absent) caps nothing.
uint32_t Capped(uint32_t chapter) {
    const uint32_t cap = Game::GameData::GetGameData().maxChapterID;
    // With a cap of 30, chapter 31 reads as 30 and chapter 12 stays 12.
    return cap > 0 && chapter > cap ? cap : chapter;
}
bool AboveCap(uint32_t chapter) {
    const uint32_t cap = Game::GameData::GetGameData().maxChapterID;
    return cap > 0 && chapter > cap;
}
uint32_t PlayerLevel() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->GetBaseRes(Game::EBaseResType::Level) : 0;
}
}  // namespace

// The two reminder providers capture nothing and look up instance at each call, so they answer 0
// once no MapProxy is registered.
void MapProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "MapProxy must be singleton.");
    // The battle screens ask the campaign through its links while the campaign's state exists.
    Battle::View::BattleScreenLinks::InstallCampaign(std::make_shared<MapBattleLinks>());
    auto& feed = UI::ReminderFeed::Get();
    feed.Provide(UI::Reminder::MapNewUtil::CheckAllIsShowReminder,
                 [] { return instance && MapNewUtil::CheckAllIsShowReminder() ? 1 : 0; });
    feed.Provide(UI::Reminder::MapProxy::CalTotalRemainTimes(14), []() -> int64_t {
        if (!instance)
            return 0;
        uint32_t remain = 0, total = 0;
        bool shown = false;
        instance->CalTotalRemainTimes(EMapSubType::GodChallenge, remain, total, shown);
        return remain;
    });
}

// Both keys must match the ones given to Provide in Awake and to Withdraw in OnDestroy, the
// argument 14 included.
void MapProxy::ReminderChanged() const {
    auto& feed = UI::ReminderFeed::Get();
    feed.Changed(UI::Reminder::MapNewUtil::CheckAllIsShowReminder);
    feed.Changed(UI::Reminder::MapProxy::CalTotalRemainTimes(14));
}

void MapProxy::Start() {
    if (Game::GameController* game = Game::GameController::Instance())
        game->charInfoModelsHandler.Add(this, &MapProxy::OnCharInfo);
    else
        MDebug::LogWarning("MapProxy: no game controller; the login bundle will not reach the campaign");
    if (Observers::IFacade* hub = Observers::Facade::Instance())
        hub->RegisterObserver(kNewDay, Observers::NotifyCallback(this, &MapProxy::OnNewDay));
}

void MapProxy::OnDestroy() {
    if (Game::GameController* game = Game::GameController::Instance())
        game->charInfoModelsHandler.Remove(this, &MapProxy::OnCharInfo);
    if (Observers::IFacade* hub = Observers::Facade::Instance())
        hub->RemoveObserver(kNewDay, Observers::NotifyCallback(this, &MapProxy::OnNewDay));
    // A MapProxy that is not the registered instance must leave the links and providers of the
    // live one in place. The test has to come before ReleaseSingleton, which gives up the
    // registration.
    if (instance == this) {
        Battle::View::BattleScreenLinks::InstallCampaign(nullptr);
        auto& feed = UI::ReminderFeed::Get();
        feed.Withdraw(UI::Reminder::MapNewUtil::CheckAllIsShowReminder);
        feed.Withdraw(UI::Reminder::MapProxy::CalTotalRemainTimes(14));
    }
    Engine::ReleaseSingleton(instance, this);
}

bool MapProxy::IsTrack(EMapSubType type) {
    for (EMapSubType t : kTracks)
        if (t == type)
            return true;
    return false;
}

// --- lookups

MapProxy::ChapterInfoPtr MapProxy::GetChapterById(uint32_t chapterId) {
    if (!m_dicChapters)
        m_dicChapters.emplace();
    if (auto it = m_dicChapters->find(chapterId); it != m_dicChapters->end())
        return it->second;
    // An id without a row is not stored and is looked up again on the next call. A found chapter
    // is shared by later callers until a login clears the dictionary; a pointer held across a
    // login refers to the old record.
    auto row = ChapterData::GetChapterData(chapterId);
    if (!row)
        return nullptr;
    auto chapter = std::make_shared<ChapterInfo>(row);
    m_dicChapters->insert({chapterId, chapter});
    return chapter;
}

// Throws instead of creating the dictionary, so the callers here test for it or run after it has
// been made. The record is stored under the row's festivityID, not under the id passed in.
MapProxy::ActivityInfoPtr MapProxy::GetActivityInfo(uint32_t chapterId) {
    if (!m_dicActivityChapters)
        throw std::runtime_error("MapProxy's activity info dict is null.");
    auto row = ActivityData::GetActivityData(chapterId);
    if (!row)
        return nullptr;
    if (auto it = m_dicActivityChapters->find(row->festivityID); it != m_dicActivityChapters->end())
        return it->second;
    auto info = std::make_shared<ActivityInfo>(row);
    // A new record gets its locks at the player's present level, since FixPlayerAllActivityMapInfo
    // reaches just the records that already exist when it runs.
    info->FixMapLock(PlayerLevel());
    m_dicActivityChapters->insert({row->festivityID, info});
    return info;
}

std::vector<MapProxy::ActivityInfoPtr> MapProxy::ActivityChapters() const {
    std::vector<ActivityInfoPtr> list;
    if (m_dicActivityChapters)
        for (const auto& [id, info] : *m_dicActivityChapters) list.push_back(info);
    return list;
}

MapProxy::MapInfoPtr MapProxy::GetMapInfo(uint32_t mapId, bool isActivityMap) {
    if (mapId == 0)
        return nullptr;
    auto row = MapData::GetMapData(mapId);
    if (!row)
        return nullptr;
    if (isActivityMap) {
        if (!m_dicActivityChapters)
            return nullptr;
        ActivityInfoPtr activity = GetActivityInfo(row->chapterID);
        return activity ? activity->GetMapInfo(*row) : nullptr;
    }
    // A stage without a chapter has no stored record: each call returns a new locked one with 0
    // stars, and changes made to it are lost with the pointer.
    if (row->chapterID == 0)
        return std::make_shared<MapInfo>(row);
    ChapterInfoPtr chapter = GetChapterById(row->chapterID);
    return chapter ? chapter->GetMapInfo(*row) : nullptr;
}

MapProxy::MapInfoPtr MapProxy::GetMapInfoByChapterIdAndMapIndex(uint32_t chapterId, EMapSubType type,
                                                                int32_t index) {
    ChapterInfoPtr chapter = GetChapterById(chapterId);
    return chapter ? chapter->GetMapInfo(type, index) : nullptr;
}

uint32_t MapProxy::GetMaxUnlockedMapId(EMapSubType type) const {
    if (!m_maxUnlockMapId)
        return 0;
    auto it = m_maxUnlockMapId->find(type);
    return it == m_maxUnlockMapId->end() ? 0 : it->second;
}

// The boss sub-types share the unlocks of their track. The cap is applied on reading, so the
// stored chapter can be higher than the result.
uint32_t MapProxy::GetMaxUnlockedChapterId(EMapSubType type) const {
    if (type == EMapSubType::Elite_Boss)
        type = EMapSubType::Hard;
    if (type == EMapSubType::Epic_Boss)
        type = EMapSubType::Epic;
    if (!m_maxUnlockChapterId)
        return 0;
    auto it = m_maxUnlockChapterId->find(type);
    return it == m_maxUnlockChapterId->end() ? 0 : Capped(it->second);
}

// Inside a chapter the result is the stage at the next index; from the last stage of chapter 3 it
// is stage 0 of chapter 4, and without a chapter 4 it is the stage itself, so the unlock goes no
// further. A stage whose chapter, or place in that chapter, is not found gives 0.
uint32_t MapProxy::GetNextMapId(const MapData& mapData) const {
    auto chapter = ChapterData::GetChapterData(mapData.chapterID);
    if (!chapter)
        return 0;
    const int32_t idx = chapter->GetMapIdx(mapData.mapSubType, mapData.mapID);
    if (idx < 0)
        return 0;  // not a stage of its chapter's track
    if (chapter->IsFinalStage(mapData.mapSubType, mapData.mapID)) {
        auto next = ChapterData::GetChapterData(mapData.chapterID + 1);
        return next ? next->GetMapID(mapData.mapSubType, 0) : mapData.mapID;
    }
    return chapter->GetMapID(mapData.mapSubType, idx + 1);
}

bool MapProxy::IsFinalStageInChapter(const MapData& mapData) const {
    auto chapter = ChapterData::GetChapterData(mapData.chapterID);
    return chapter && chapter->IsFinalStage(mapData.mapSubType, mapData.mapID);
}

bool MapProxy::ShouldShowSpecialStages(const ChapterInfo& chapterInfo, EMapSubType type) const {
    if (type != EMapSubType::Hard || !chapterInfo.data || chapterInfo.data->specialMapId == 0)
        return false;
    Game::GameProxy* game = Game::GameProxy::Instance();
    return game && game->FunctionIsOpen(static_cast<Game::FunctionType>(151), false);
}

Game::ERefershType MapProxy::GetRefershTypeById(uint32_t id) {
    using R = Game::ERefershType;
    switch (id) {
        case 1:
            return R::BuyMapTimes;
        case 2:
            return R::SourceMapTimes2;
        case 3:
            return R::SourceMapTimes3;
        case 4:
            return R::SourceMapTimes4;
        case 5:
            return R::SourceMapTimes5;
        case 6:
            return R::SourceMapTimes6;
        default:
            return static_cast<R>(128);
    }
}

// The pointer leads into mEpicBossList, so it is good until ResetEpicBossList rebuilds the list.
const EpicBossInfo* MapProxy::GetEpicBossByChapterId(uint32_t chapterId) const {
    const int32_t index = GetEpicBossIndexByChapterId(chapterId);
    return index < 0 ? nullptr : &mEpicBossList[index];
}

// The first entry of the chapter decides: if that boss is defeated the answer is -1, and later
// entries of the same chapter are not looked at.
int32_t MapProxy::GetEpicBossIndexByChapterId(uint32_t chapterId) const {
    for (size_t i = 0; i < mEpicBossList.size(); ++i)
        if (mEpicBossList[i].ChapterId() == chapterId)
            return mEpicBossList[i].Defeated() ? -1 : static_cast<int32_t>(i);
    return -1;
}

bool MapProxy::ExistsEpicBoss() const {
    for (const EpicBossInfo& boss : mEpicBossList)
        if (!boss.Defeated())
            return true;
    return false;
}

// --- updates

void MapProxy::InitAllMapInfo(const Evaluations& evaluations, bool onInit) {
    // A login (onInit) empties the dictionaries first. A day change keeps the records, chest flags
    // and unlocks and writes the new evaluations over them, so a stage the message does not name
    // keeps its state.
    if (!m_dicChapters)
        m_dicChapters.emplace();
    else if (onInit)
        m_dicChapters->clear();
    if (!m_dicActivityChapters)
        m_dicActivityChapters.emplace();
    else if (onInit)
        m_dicActivityChapters->clear();
    // A login starts from that character's own records: another character's unlocks and pending unlock
    // effects must not carry over.
    if (onInit) {
        m_maxUnlockMapId.reset();
        m_maxUnlockChapterId.reset();
        m_playingUnlockEffChapterId = 0;
        m_playingUnlockEffStageId = 0;
    }
    if (!m_maxUnlockMapId) {
        m_maxUnlockMapId.emplace();
        // A track starts at the first stage of chapter 1, or at 0 when chapter 1 has no row. The
        // highest chapter starts at 1 in either case.
        auto first = ChapterData::GetChapterData(1);
        for (EMapSubType t : kTracks) (*m_maxUnlockMapId)[t] = first ? first->GetMapID(t, 0) : 0;
    }
    if (!m_maxUnlockChapterId) {
        m_maxUnlockChapterId.emplace();
        for (EMapSubType t : kTracks) (*m_maxUnlockChapterId)[t] = 1;
    }
    for (const P::ClientInstanceEvaluation& record : evaluations) {
        auto row = MapData::GetMapData(record.instanceid());
        if (!row || row->chapterID == 0 || static_cast<uint32_t>(row->mapSubType) > 24)
            continue;
        const EMapSubType type = row->mapSubType;
        if (IsTrack(type) || type == EMapSubType::Elite_Boss || type == EMapSubType::Epic_Boss) {
            ChapterInfoPtr chapter = GetChapterById(row->chapterID);
            if (!chapter) {
                // One bad row must not hide the player's later progress: that record alone is skipped.
                MDebug::LogError("campaign record of stage " + std::to_string(row->mapID) + ": no chapter " +
                                 std::to_string(row->chapterID) + "; the record is skipped");
                continue;
            }
            MapInfoPtr info = chapter->GetMapInfo(*row);
            chapter->RefreshMapInfo(record, *info);
            // A stage with 0 stars is recorded but not beaten and unlocks nothing; boss stages
            // refresh their record without moving a track. Passing false keeps progress from
            // earlier sessions from being played as new unlock effects.
            if (IsTrack(type) && info->m_uiStar != 0)
                RefreshMaxUnlockId(*chapter, *row, false);
        } else if (type == EMapSubType::Activity || type == EMapSubType::GodChallenge) {
            ActivityInfoPtr activity = GetActivityInfo(row->chapterID);
            if (activity)
                activity->RefreshInfo(record, *row);
        }
    }
}

void MapProxy::FixPlayerAllActivityMapInfo(const FestivityInfos* festivityInfos, bool forceReset) {
    if (!m_dicActivityChapters)
        m_dicActivityChapters.emplace();
    const uint32_t level = PlayerLevel();
    for (auto& [id, info] : *m_dicActivityChapters) info->FixMapLock(level);
    // The message is taken as the full list: the counts go to 0 first, and an activity it does not
    // name stays at 0. With null and false this step is skipped and the call refreshes the locks
    // alone.
    if (festivityInfos || forceReset)
        for (auto& [id, info] : *m_dicActivityChapters) info->m_uiChallengeTimes = 0;
    if (!festivityInfos)
        return;
    for (const P::ClientFestivityInfo& f : *festivityInfos) {
        ActivityInfoPtr info = GetActivityInfo(f.festivityid());
        if (info)
            info->m_uiChallengeTimes = f.entercount();
        else
            MDebug::LogWarning("festivity " + std::to_string(f.festivityid()) +
                               " has no row; its count is ignored");
    }
}

void MapProxy::InitChestGotStat(const P::DBChapterBox& chapterBox) {
    ChapterInfoPtr chapter = GetChapterById(chapterBox.id());
    if (!chapter) {
        MDebug::LogWarning("chest record of unknown chapter " + std::to_string(chapterBox.id()));
        return;
    }
    // The position in the message is the chest index, and a non-zero number means taken. Chests
    // beyond the end of the message's list are left as they were.
    auto apply = [&](EMapSubType type, const google::protobuf::RepeatedField<uint32_t>& got) {
        for (int i = 0; i < got.size(); ++i) chapter->SetChapterChestGot(type, i, got.Get(i) != 0);
    };
    apply(EMapSubType::Normal, chapterBox.got());
    apply(EMapSubType::Hard, chapterBox.elite_got());
    apply(EMapSubType::Epic, chapterBox.epic_got());
    apply(EMapSubType::Legend, chapterBox.legend_got());
    for (const P::ChapterMapBox& box : chapterBox.mapbox())
        chapter->SetMapChestGotList(static_cast<EMapSubType>(box.maptype()),
                                    std::vector<bool>(box.got().begin(), box.got().end()));
}

// A fight reply returns its set-up. Any other request kind hands the reward lists to the clear-map
// listeners and returns null, so null alone does not mean failure. _currentBattleMap is replaced
// before the checks and is null after a reply for an unknown stage.
std::shared_ptr<Battle::Model::BattleStartInfo> MapProxy::ChallengeRet(
    const P::ClientBattlePlayer* myBattlePlayer, uint32_t mapId, const std::vector<uint32_t>& heroExpList,
    const std::vector<std::vector<Game::GameResData>>& rewardLists, Game::EBattleReqType battleReqType) {
    _currentBattleMap = GetMapInfo(mapId, false);
    if (!_currentBattleMap || !_currentBattleMap->data) {
        MDebug::LogWarning("challenge reply for unknown stage " + std::to_string(mapId));
        return nullptr;
    }
    if (battleReqType == Game::EBattleReqType::BATTLE) {
        auto info = MapNewUtil::InitBattleStartInfo(_currentBattleMap->data->mapSubType, mapId,
                                                    myBattlePlayer, nullptr);
        if (!info)
            return nullptr;
        // A fight reply carries one pass; without it the fight has no announced rewards.
        if (!heroExpList.empty())
            info->rewardHeroExp = heroExpList.front();
        // Has to follow InitBattleStartInfo, which can clear the reward list while it builds the
        // record.
        if (!rewardLists.empty())
            info->rewardGameResDataList = rewardLists.front();
        info->enemyFightingCapacity(_currentBattleMap->data->recommendFightCapacity);
        return info;
    }
    if (Controller::MapController* c = Controller::MapController::Instance())
        c->onClearMapRetDelegate.Invoke(heroExpList, rewardLists);
    return nullptr;
}

// A lost battle, or a win without an evaluation, changes nothing. The record is refreshed before
// its stars are read, so a first win can unlock the next stage within the same reply.
void MapProxy::UpdateMapInfo(const P::LOBBY2CLIENT_ChallengeResult& challengeResult,
                             bool shouldRecordUnlockData) {
    if (!challengeResult.iswin())
        return;
    auto row = MapData::GetMapData(challengeResult.instanceid());
    if (!row)
        return;
    ChapterInfoPtr chapter = GetChapterById(row->chapterID);
    if (!chapter || !challengeResult.has_evaluation())
        return;
    MapInfoPtr info = chapter->GetMapInfo(*row);
    chapter->RefreshMapInfo(challengeResult.evaluation(), *info);
    if (info->m_uiStar != 0)
        RefreshMaxUnlockId(*chapter, *row, shouldRecordUnlockData);
}

// Unlocks move upwards only, so replaying an old stage or merging the same records again does not
// lower them. Clearing the whole Normal chapter may also open that chapter on Hard, Epic and
// Legend.
void MapProxy::RefreshMaxUnlockId(ChapterInfo& chapterInfo, const MapData& mapData,
                                  bool shouldRecordUnlockData) {
    if (!m_maxUnlockMapId || !m_maxUnlockChapterId)
        return;
    if (chapterInfo.NormalStageCleared() && mapData.mapSubType == EMapSubType::Normal)
        for (EMapSubType t : {EMapSubType::Hard, EMapSubType::Epic, EMapSubType::Legend})
            TryRefreshMaxUnlockIdOnOtherMapTypes(chapterInfo, t);
    if (!IsTrack(mapData.mapSubType))
        return;
    const uint32_t next = GetNextMapId(mapData);
    if (next == 0)
        return;
    uint32_t& highest = (*m_maxUnlockMapId)[mapData.mapSubType];
    if (highest < next) {
        // A track at 0 had no open stage; its first unlock is stored without an effect.
        if (highest != 0 && shouldRecordUnlockData)
            m_playingUnlockEffStageId = next;
        highest = next;
    }
    auto nextRow = MapData::GetMapData(next);
    if (!nextRow)
        return;
    // The stage unlock is already stored when the cap stops the chapter. With a cap of 10 and a
    // row for chapter 11, beating the last stage of chapter 10 moves the highest stage into
    // chapter 11 while the highest chapter stays 10.
    auto nextChapter = ChapterData::GetChapterData(nextRow->chapterID);
    if (!nextChapter || AboveCap(nextChapter->chapterID))
        return;
    uint32_t& highestChapter = (*m_maxUnlockChapterId)[mapData.mapSubType];
    if (highestChapter < nextChapter->chapterID) {
        // A chapter unlock replaces the stage effect set above, so one effect is left to play.
        // When the last stage of chapter 3 opens chapter 4, the pending chapter is 3, the one just
        // finished, the pending stage is 0 and the highest chapter becomes 4.
        if (highestChapter != 0 && shouldRecordUnlockData) {
            m_playingUnlockEffChapterId = highestChapter;
            m_playingUnlockEffStageId = 0;
        }
        highestChapter = nextChapter->chapterID;
    }
}

// Both unlock maps are used without a test, so the caller must have made sure they exist, as
// RefreshMaxUnlockId does. No unlock effect is recorded here.
void MapProxy::TryRefreshMaxUnlockIdOnOtherMapTypes(const ChapterInfo& chapterInfo, EMapSubType track) {
    if (!chapterInfo.data)
        return;
    uint32_t& highest = (*m_maxUnlockMapId)[track];
    const uint32_t id = chapterInfo.data->chapterID;
    // A track not open yet (chapter 1 has none of its stages) opens at the first chapter that has them.
    if (highest != 0) {
        // An open track enters this chapter just from the last stage of the chapter before, and
        // chapter 1 has none before it. If Normal chapter 4 is cleared while the track's highest
        // stage is the last of chapter 3, the track moves to the first stage of chapter 4; from an
        // earlier stage it stays where it is.
        if (id < 2)
            return;
        auto previous = ChapterData::GetChapterData(id - 1);
        if (!previous)
            return;
        const int32_t count = previous->GetMapCount(track);
        if (count == 0 || highest != previous->GetMapID(track, count - 1))
            return;
    }
    const uint32_t first = chapterInfo.data->GetMapID(track, 0);
    if (first > highest)
        highest = first;
    uint32_t& highestChapter = (*m_maxUnlockChapterId)[track];
    if (id > highestChapter)
        highestChapter = id;
}

// The record counts entries used, so one fewer remaining means one more in m_uiChallengeTimes.
void MapProxy::ReduceActivityChapterRemainTimes(uint32_t chapterId) {
    if (!m_dicActivityChapters)
        return;
    if (ActivityInfoPtr info = GetActivityInfo(chapterId))
        info->m_uiChallengeTimes += 1;
}

// Both counts replace the old ones; they are not amounts to add.
void MapProxy::ResetMapEnterTimes(uint32_t mapId, uint32_t resetTimes, uint32_t challengeTimes) {
    MapInfoPtr info = GetMapInfo(mapId, false);
    if (!info) {
        MDebug::LogWarning("reset of unknown stage " + std::to_string(mapId) + " ignored");
        return;
    }
    info->m_uiResetTimes = resetTimes;
    info->m_uiChallengeTimes = challengeTimes;
}

std::vector<Game::GameResData> MapProxy::SetChapterChestReceived(uint32_t chapterId, EMapSubType type,
                                                                 int32_t chestIndex, uint32_t chestType) {
    ChapterInfoPtr chapter = GetChapterById(chapterId);
    if (!chapter)
        return {};
    return chapter->UpdateChestGotStat(type, chestIndex, true, chestType);
}

// Entries without a chapter or map are skipped, so an index into mEpicBossList can differ from the
// position in the message. Indices and pointers taken before this call no longer hold.
void MapProxy::ResetEpicBossList(const google::protobuf::RepeatedPtrField<P::EpicBoss>& epicBosses) {
    mEpicBossList.clear();
    for (const P::EpicBoss& boss : epicBosses)
        if (boss.chapterid() != 0 && boss.mapid() != 0)
            mEpicBossList.emplace_back(boss);
}

// The new count is stored before the listeners are told, so a view that refreshes in the callback
// reads the new value.
void MapProxy::DailyResetActivityStageRemainTimes(uint32_t sharedCount) {
    if (Game::GameProxy* game = Game::GameProxy::Instance(); game && game->playerInfo())
        game->playerInfo()->heroMapShareCount = sharedCount;
    if (Controller::MapController* c = Controller::MapController::Instance())
        c->dailyRefreshDelegate.Invoke();
}

void MapProxy::DailyResetEliteStageRemainTimes(uint32_t) {
    if (Controller::MapController* c = Controller::MapController::Instance())
        c->dailyRefreshDelegate.Invoke();
}

void MapProxy::ResetMapRemainTimes(EMapSubType, uint32_t) {}

// The pending ids are copied and cleared before anything is called, so a listener that comes back
// here does not start the same effect twice. A pending chapter calls the chapter-effect listeners;
// otherwise the challenge letter of the stage's chapter is tried and the hub notification is sent,
// which needs no controller.
void MapProxy::ResetUnlockingEffId() {
    const uint32_t chapterEff = m_playingUnlockEffChapterId;
    const uint32_t stageEff = m_playingUnlockEffStageId;
    m_playingUnlockEffChapterId = 0;
    m_playingUnlockEffStageId = 0;
    Controller::MapController* c = Controller::MapController::Instance();
    if (c)
        c->RefreshDefaultChapterId();
    if (chapterEff == 0) {
        if (auto row = MapData::GetMapData(stageEff); row && c)
            c->TryShowChallengeLetter(row->chapterID, true);
        if (Observers::INotifier* hub = Observers::Facade::Notifier())
            hub->SendNotification("NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP");
        return;
    }
    if (c)
        c->showUnlockingChapterEffectDelegate.Invoke();
}

// --- rules

bool MapProxy::CanEnterStage(const MapInfo& mapInfo, bool showAlert) const {
    if (!mapInfo.data)
        return false;
    uint32_t refusal = 0;
    // An isolated stage opens once the highest Hard chapter is past its own and closes again when
    // it has stars. For a stage of chapter 3, a highest Hard chapter of 4 admits it at 0 stars; a
    // highest of 3 refuses it, and so does one star.
    if (mapInfo.m_isIsolatedMap) {
        uint32_t hardChapter = 0;
        if (m_maxUnlockChapterId)
            if (auto it = m_maxUnlockChapterId->find(EMapSubType::Hard); it != m_maxUnlockChapterId->end())
                hardChapter = it->second;
        if (!(mapInfo.data->chapterID < hardChapter && mapInfo.m_uiStar == 0))
            refusal = 14849004;
    } else if (GetMaxUnlockedMapId(mapInfo.data->mapSubType) < mapInfo.data->mapID) {
        refusal = 14849001;
    }
    if (refusal == 0)
        return true;
    if (showAlert)
        UI::Alert::FlyWordErr(Language::GetLanguageById(refusal));
    return false;
}

// Normal and the other kinds not handled below keep the starting values, 99 and not shown, so
// remainTimes is a real count just when shouldShowRemainTimes is true.
void MapProxy::CalTotalRemainTimes(EMapSubType type, uint32_t& remainTimes, uint32_t& totalTimes,
                                   bool& shouldShowRemainTimes) const {
    remainTimes = 99;
    totalTimes = 0;
    shouldShowRemainTimes = false;
    Game::GameProxy* game = Game::GameProxy::Instance();
    const uint32_t vipLevel = game ? game->GetBaseRes(Game::EBaseResType::VipLevel) : 0;
    auto vip = Game::VipData::GetVipData(vipLevel);
    auto counts = [game](Game::ERefershType t, uint32_t total) -> uint32_t {
        const uint32_t bought = game ? game->GetBuyTimes(t) : 0;
        const uint32_t used = game ? game->GetRefreshCount(t) : 0;
        return bought + total - used;  // wraps as 32-bit arithmetic does
    };
    using R = Game::ERefershType;
    switch (type) {
        case EMapSubType::Hard:
            shouldShowRemainTimes = true;
            // In 32-bit arithmetic this value acts as -1: 5 bought and 2 used give 2. With nothing
            // bought or used the result is 4294967295, which the limit at the end would turn into
            // 0.
            totalTimes = 4294967295u;
            remainTimes = counts(R::Hard, totalTimes);
            return;  // the Hard value is not clamped
        case EMapSubType::Epic:
        case EMapSubType::GodChallenge:
        case EMapSubType::Legend: {
            shouldShowRemainTimes = true;
            const R counter = type == EMapSubType::Epic     ? R::Epic
                              : type == EMapSubType::Legend ? R::Legend
                                                            : R::GodChallengeMapTimes;
            totalTimes = !vip                          ? 0
                         : type == EMapSubType::Epic   ? vip->epicMapTimes
                         : type == EMapSubType::Legend ? vip->legendMapTimes
                                                       : vip->godChallengeMapTimes;
            // An allowance of 0, which is also the result without a VIP row, hides the count and
            // leaves remainTimes at 99; bought times are not looked at.
            if (totalTimes == 0) {
                shouldShowRemainTimes = false;
            } else {
                remainTimes = counts(counter, totalTimes);
            }
            break;
        }
        default:
            break;
    }
    // More used than allowed wraps to a huge number: 3 allowed, 0 bought and 5 used give
    // 4294967294, which becomes 0 here.
    if (remainTimes >= 10000)
        remainTimes = 0;
}

// --- the login bundle and the day change

void MapProxy::OnCharInfo(const P::LOBBY2CLIENT_CharInfo& msg) {
    // Has to run before the chests are read, because it drops the old chapter records and chest
    // flags set earlier would go with them.
    InitAllMapInfo(msg.instanceevaluation(), true);
    FixPlayerAllActivityMapInfo(&msg.festivityinfo(), false);
    for (const P::DBChapterBox& box : msg.chapterbox()) InitChestGotStat(box);
    FixPlayerAllActivityMapInfo(nullptr, false);
    ReminderChanged();
}

// Answers false when the notification does not carry this message. The evaluations are merged with
// onInit false, so unlocks and chest flags survive the day change; the reset items follow in
// message order. The reminders are told last, when the state is complete.
bool MapProxy::OnNewDay(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_NewDayUpdate_Ntf>(n);
    if (!msg)
        return false;
    InitAllMapInfo(msg->instanceevaluation(), false);
    FixPlayerAllActivityMapInfo(nullptr, false);
    for (const P::CharInfoReset& reset : msg->resetitem()) {
        switch (reset.type()) {
            case P::eCharInfoReset_MapShareCount:
                DailyResetActivityStageRemainTimes(reset.value());
                break;
            case P::eCharInfoReset_EliteMapCount:
                DailyResetEliteStageRemainTimes(reset.value());
                break;
            case P::eCharInfoReset_SourceMapTimes:
                // Passing true clears the entry counts of the activities even though no list of
                // new counts came with the reset.
                FixPlayerAllActivityMapInfo(nullptr, true);
                break;
            default:
                break;
        }
    }
    ReminderChanged();
    return true;
}

}  // namespace Zel::MapNew::Model
