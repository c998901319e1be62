#pragma once

#include <google/protobuf/repeated_ptr_field.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/GameResData.h"
#include "modes/territory/PatrolData.h"

namespace Zel::Protocol {
class ClientSource;
class PlayerTerritoryChapter;
class PlayerTerritoryEvent;
}  // namespace Zel::Protocol

namespace Zel::Territory::Model {

enum class PlayerTerritoryEventType : uint32_t {
    PlayerTerritoryEventType_None = 0,
    PlayerTerritoryEventType_Rioting = 1,
    PlayerTerritoryEventType_RiotDone = 2,
    PlayerTerritoryEventType_Max = 3,
};

using Sources = google::protobuf::RepeatedPtrField<Protocol::ClientSource>;

// One line of a patrol's log: a server event, a suppression line or the end-of-patrol summary.
class PatrolEventInfo {
public:
    static constexpr uint32_t PatrolEndEventWordId = 990000099;
    static constexpr uint32_t WordReward = 139100029;  // {0} name {1} count

    // A server event; a kind this client does not know is a reward event, and an event without a rate pays
    // its rewards as they are.
    static PatrolEventInfo FromServer(const Protocol::PlayerTerritoryEvent& e);
    static PatrolEventInfo SuppressLine(const std::string& name, uint32_t wordId, uint32_t unixTime,
                                        std::vector<Game::GameResData> rewards);
    static PatrolEventInfo PatrolEndLine(int64_t endUnixTime, std::vector<Game::GameResData> rewards);

    const std::vector<Game::GameResData>* Rewards() const { return mHasRewards ? &mRewards : nullptr; }
    // Each reward as word 139100029 (name, count), joined by ","; empty without rewards.
    std::string RewardsString() const;

    uint32_t mId = 0;
    int64_t mEventBeginTime = 0;  // calendar seconds in the server's time zone
    PlayerTerritoryEventType mEventType = PlayerTerritoryEventType::PlayerTerritoryEventType_None;
    uint32_t mSurrectWordId = 0;
    std::vector<Game::GameResData> mRewards;
    bool mHasRewards = false;  // riot events carry none at all
    uint32_t mSuppressEventWordId = 0;
    std::string mSuppressName;
    uint32_t mSuppressEventBeginTime = 0;
    std::vector<Game::GameResData> mRewardsAfterSuppressed;
    bool mIsPatrolEndEvent = false;
    uint32_t mEventRate = 0;
};

// One manor: its conquest and patrol state and its patrol log. Also holds a visited friend's manors.
class TerritoryInfo {
public:
    // The manor at list position `position` (manor id position + 1).
    explicit TerritoryInfo(int32_t position);

    static constexpr uint32_t WordModeName0 = 139100100, WordModeName1 = 139100101, WordModeName2 = 139100102;
    static constexpr uint32_t WordModeDesc = 139100015, WordModeSoul = 139100016, WordVipOpen = 139100017;

    const std::shared_ptr<const PatrolData>& Data() const { return mData; }
    int32_t ManorId() const { return mData ? mData->manorID : mPosition + 1; }

    void UpdateTerritoryInfo(const Protocol::PlayerTerritoryChapter& c, bool obtained);
    void UpdateTerritoryInfo(const Protocol::PlayerTerritoryChapter& c);
    void ResetPatrolStat();
    void AddPatrolEvents(const google::protobuf::RepeatedPtrField<Protocol::PlayerTerritoryEvent>& events);
    // The next event the info view has not listed, advancing the read index; null when all are listed.
    const PatrolEventInfo* GetNextUnreadEvent();
    void ResetPatrolRecrod() { mPatrolEventReadIndex = 0; }
    // Appends the end-of-patrol line once per record; false when it is already there.
    bool GeneratePatrolEndEvent();
    void AddSuppressEvent(const std::string& name, uint32_t wordId, uint32_t unixTime,
                          std::vector<Game::GameResData> rewards);
    void FinishSurrectEvent(uint32_t eventIndex);
    void UpdateNextRewardTime(int64_t time) { nextEventTime = time; }
    void SetAsNextTarget() { canEnter = true; }
    std::string GetPatrolModeName(int32_t modeIndex) const;
    std::string GetPatrolModeDesc(int32_t modeIndex) const;
    std::string GetVipOpen(int32_t modeIndex) const;
    uint32_t GetVipLevel(int32_t modeIndex) const;
    // The last line of the log; null for an empty log.
    const PatrolEventInfo* GetLastPatrolEvent() const;

    bool canEnter = false;
    bool isUnderSurrect = false;
    bool isPatrolEnd = false;
    bool isObtained = false;
    uint32_t patrolingHeroId = 0;
    int64_t nextEventTime = 0;
    int64_t patrolEndTime = 0;
    int64_t patrolBeginTime = 0;
    std::shared_ptr<const PatrolData> mData;
    std::vector<PatrolEventInfo> mPatrolEvents;
    int32_t mPatrolEventReadIndex = 0;
    bool mHasGeneratedPatrolEndEvent = false;
    std::vector<Game::GameResData> mPatrolEndReward;

private:
    const PatrolDataForPatrolType* Mode(int32_t modeIndex) const;
    int32_t mPosition = 0;
};

// The territory skill of one manor.
class TerritorySkillInfo {
public:
    explicit TerritorySkillInfo(int32_t manorId);
    TerritorySkillInfo(int32_t manorId, uint8_t level);

    const std::shared_ptr<const PatrolSkillData>& Data() const { return mData; }
    size_t LevelCount() const { return mData ? mData->patrolSkillLevelData.size() : 0; }
    // The cost of the next level; null at the top level.
    const Game::GameResData* GetNextLevelCost() const;
    // The patrol hours the next level needs; 0 at the top level.
    uint32_t GetNextLevelRequireHours() const;

    int32_t territoryId = 0;
    uint8_t skillLevel = 0;
    std::shared_ptr<const PatrolSkillData> mData;
};

}  // namespace Zel::Territory::Model
