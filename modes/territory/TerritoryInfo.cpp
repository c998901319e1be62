/*
 * Turns a manor's server record into a patrol log and answers lookups on its config rows.
 * UpdateTerritoryInfo clears the old patrol state, converts the server events to log lines through
 * FromServer and stores the patrol times and end rewards. AddSuppressEvent and
 * GeneratePatrolEndEvent append further lines later, and readers take the log in order through
 * GetNextUnreadEvent, which moves a read index kept in the manor itself. The mode and skill
 * getters check the config row and the index before reading an entry, and fall back to null, an
 * empty text, 0 or a default name.
 */
#include "modes/territory/TerritoryInfo.h"

#include "framework/lang/Language.h"
#include "game/CalendarTime.h"
#include "game/GameProxy.h"
#include "protocol/proto/territory.pb.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TimeUtil.h"

namespace Zel::Territory::Model {

using GameBase::Language::Language;
using Type = PlayerTerritoryEventType;

namespace {
std::vector<Game::GameResData> Converted(const Sources& sources) {
    return UI::GameResUtil::ParseGameResDataList(&sources);
}
// Without a game proxy the clock reads 0, and a patrol then counts as ended only if its end time
// is 0 or below.
int64_t ServerNow() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->ServerTimeTicksSEC() : 0;
}
}  // namespace

// --- PatrolEventInfo

PatrolEventInfo PatrolEventInfo::FromServer(const Protocol::PlayerTerritoryEvent& e) {
    PatrolEventInfo info;
    info.mId = e.id();
    info.mSurrectWordId = e.patrol_words();
    info.mEventBeginTime = Game::CalendarTime::ServerCalendarSeconds(e.begin_time());
    switch (e.type()) {
        case static_cast<uint32_t>(Type::PlayerTerritoryEventType_Rioting):
            info.mEventType = Type::PlayerTerritoryEventType_Rioting;
            break;
        case static_cast<uint32_t>(Type::PlayerTerritoryEventType_RiotDone):
            info.mEventType = Type::PlayerTerritoryEventType_RiotDone;
            break;
        default:
            info.mEventType = Type::PlayerTerritoryEventType_None;
            break;
    }
    // The type is already normalised: a server type of 7 arrives here as None and keeps its
    // rewards. Riot events leave mHasRewards false, so Rewards() gives null for them instead of an
    // empty list.
    if (info.mEventType == Type::PlayerTerritoryEventType_None) {
        info.mRewards = Converted(e.sources());
        info.mHasRewards = true;
    }
    info.mSuppressEventWordId = e.suppress_words();
    info.mSuppressName = e.suppress_name();
    // Kept as the raw Unix time; SuppressLine converts it to calendar seconds when it builds its
    // own line.
    info.mSuppressEventBeginTime = e.suppress_time();
    info.mRewardsAfterSuppressed = Converted(e.suppress_sources());
    // A server that leaves the rate out means no multiplier; reading it as 0 would pay nothing. A rate it
    // sends is its own, 0 included.
    info.mEventRate = e.has_rate() ? e.rate() : 1;
    // A rate of 2 turns a count of 5 into 10 here, so readers of mRewards must not multiply again.
    // mRewardsAfterSuppressed keeps the counts as sent.
    if (info.mEventRate != 1)
        for (Game::GameResData& r : info.mRewards) r.count *= info.mEventRate;
    return info;
}

PatrolEventInfo PatrolEventInfo::SuppressLine(const std::string& name, uint32_t wordId, uint32_t unixTime,
                                              std::vector<Game::GameResData> rewards) {
    PatrolEventInfo info;
    info.mEventType = Type::PlayerTerritoryEventType_RiotDone;
    // The word id also becomes the line's id, because a log row looks up its text by mId.
    info.mId = wordId;
    info.mSuppressEventWordId = wordId;
    info.mSuppressName = name;
    info.mSuppressEventBeginTime = unixTime;
    info.mEventBeginTime = Game::CalendarTime::ServerCalendarSeconds(unixTime);
    info.mRewards = std::move(rewards);
    info.mHasRewards = true;
    return info;
}

PatrolEventInfo PatrolEventInfo::PatrolEndLine(int64_t endUnixTime, std::vector<Game::GameResData> rewards) {
    PatrolEventInfo info;
    info.mEventType = Type::PlayerTerritoryEventType_None;
    // The type is None as for reward events, so this flag is what tells the summary line apart.
    info.mIsPatrolEndEvent = true;
    info.mId = PatrolEndEventWordId;
    info.mEventBeginTime = Game::CalendarTime::ServerCalendarSeconds(endUnixTime);
    info.mRewards = std::move(rewards);
    info.mHasRewards = true;
    info.mEventRate = 1;
    return info;
}

std::string PatrolEventInfo::RewardsString() const {
    std::string out;
    if (!mHasRewards)
        return out;
    for (const Game::GameResData& r : mRewards) {
        if (!out.empty())
            out += ",";
        out += Language::GetLanguageById(WordReward, UI::GameResUtil::GetGameResName(r), r.count);
    }
    return out;
}

// --- TerritoryInfo

TerritoryInfo::TerritoryInfo(int32_t position)
    : canEnter(position == 0), mData(PatrolData::GetPatrolData(position + 1)), mPosition(position) {}

void TerritoryInfo::UpdateTerritoryInfo(const Protocol::PlayerTerritoryChapter& c, bool obtained) {
    isObtained = obtained;
    // This overwrites whatever canEnter held: passing false also takes back an earlier
    // SetAsNextTarget, so that call has to come after the update.
    canEnter = obtained;
    UpdateTerritoryInfo(c);
}

void TerritoryInfo::UpdateTerritoryInfo(const Protocol::PlayerTerritoryChapter& c) {
    // The reset has to come first: AddPatrolEvents appends to the log and sets isUnderSurrect, and
    // a later reset would wipe both.
    ResetPatrolStat();
    patrolingHeroId = c.hero_id();
    AddPatrolEvents(c.event());
    nextEventTime = c.next_event_time();
    patrolEndTime = c.end_time();
    patrolBeginTime = c.begin_time();
    // A record with an end time of 0 also counts as ended, so check patrolingHeroId before relying
    // on this flag.
    isPatrolEnd = patrolEndTime <= ServerNow();
    mHasGeneratedPatrolEndEvent = false;
    mPatrolEndReward = Converted(c.sources());
}

// Clears what belongs to one patrol. isObtained, canEnter and mPatrolEndReward keep their values.
void TerritoryInfo::ResetPatrolStat() {
    isUnderSurrect = false;
    isPatrolEnd = false;
    patrolingHeroId = 0;
    nextEventTime = patrolEndTime = patrolBeginTime = 0;
    mPatrolEvents.clear();
    mPatrolEventReadIndex = 0;
    mHasGeneratedPatrolEndEvent = false;
}

void TerritoryInfo::AddPatrolEvents(
    const google::protobuf::RepeatedPtrField<Protocol::PlayerTerritoryEvent>& events) {
    for (const Protocol::PlayerTerritoryEvent& e : events) {
        PatrolEventInfo info = PatrolEventInfo::FromServer(e);
        // The last riot event in the list decides: Rioting, RiotDone, Rioting leaves the manor
        // under riot. Reward events do not touch the flag.
        if (info.mEventType == Type::PlayerTerritoryEventType_Rioting)
            isUnderSurrect = true;
        else if (info.mEventType == Type::PlayerTerritoryEventType_RiotDone)
            isUnderSurrect = false;
        const bool suppressed = e.suppress_charid() != 0;
        // The suppression line copies its fields from info, so it is built before info is moved
        // into the log. A suppressed event therefore takes two places, itself and then this line.
        PatrolEventInfo line;
        if (suppressed)
            line = PatrolEventInfo::SuppressLine(info.mSuppressName, info.mSuppressEventWordId,
                                                 info.mSuppressEventBeginTime, info.mRewardsAfterSuppressed);
        mPatrolEvents.push_back(std::move(info));
        if (suppressed)
            mPatrolEvents.push_back(std::move(line));
    }
}

const PatrolEventInfo* TerritoryInfo::GetNextUnreadEvent() {
    if (mPatrolEventReadIndex < 0 || static_cast<size_t>(mPatrolEventReadIndex) >= mPatrolEvents.size())
        return nullptr;
    // The pointer leads into mPatrolEvents and may dangle once a line is appended. After three
    // lines the index rests at 3, so a fourth one added later is the next to be read.
    return &mPatrolEvents[static_cast<size_t>(mPatrolEventReadIndex++)];
}

bool TerritoryInfo::GeneratePatrolEndEvent() {
    if (mHasGeneratedPatrolEndEvent)
        return false;
    mHasGeneratedPatrolEndEvent = true;
    mPatrolEvents.push_back(PatrolEventInfo::PatrolEndLine(patrolEndTime, mPatrolEndReward));
    return true;
}

void TerritoryInfo::AddSuppressEvent(const std::string& name, uint32_t wordId, uint32_t unixTime,
                                     std::vector<Game::GameResData> rewards) {
    mPatrolEvents.push_back(PatrolEventInfo::SuppressLine(name, wordId, unixTime, std::move(rewards)));
}

// Ends the riot even when eventIndex lies past the log; in that case no line changes its type.
void TerritoryInfo::FinishSurrectEvent(uint32_t eventIndex) {
    if (eventIndex < mPatrolEvents.size())
        mPatrolEvents[eventIndex].mEventType = Type::PlayerTerritoryEventType_RiotDone;
    isUnderSurrect = false;
}

// The result points into the config row and stays valid as long as that row is held. Null stands
// for a missing row as well as for an index out of range.
const PatrolDataForPatrolType* TerritoryInfo::Mode(int32_t modeIndex) const {
    if (!mData || modeIndex < 0 || static_cast<size_t>(modeIndex) >= mData->patrolModeData.size())
        return nullptr;
    return &mData->patrolModeData[static_cast<size_t>(modeIndex)];
}

std::string TerritoryInfo::GetPatrolModeName(int32_t modeIndex) const {
    switch (modeIndex) {
        case 1:
            return Language::GetLanguageById(WordModeName1);
        case 2:
            return Language::GetLanguageById(WordModeName2);
        // Unlike Mode, this does not reject an unknown index: 255 gets the name of mode 0.
        default:
            return Language::GetLanguageById(WordModeName0);
    }
}

std::string TerritoryInfo::GetPatrolModeDesc(int32_t modeIndex) const {
    const PatrolDataForPatrolType* mode = Mode(modeIndex);
    if (!mode)
        return {};
    // patrolTimer is in minutes and the formatter gets seconds: 30 becomes 1800.
    std::string text = Language::GetLanguageById(
        WordModeDesc, UI::TimeUtil::FormatTimeToHMSInLang(int64_t{mode->patrolTimer} * 60));
    if (mode->soulRewardMultiply >= 2)
        text += Language::GetLanguageById(WordModeSoul, uint32_t{mode->soulRewardMultiply});
    return text;
}

std::string TerritoryInfo::GetVipOpen(int32_t modeIndex) const {
    const PatrolDataForPatrolType* mode = Mode(modeIndex);
    const Game::GameProxy* game = Game::GameProxy::Instance();
    if (!mode || !game || !game->ShowVip() || mode->openVipLevel == 0)
        return {};
    return Language::GetLanguageById(WordVipOpen, uint32_t{mode->openVipLevel});
}

// Does not depend on ShowVip, so the level is returned even when GetVipOpen gives no text. 0 means
// no requirement or no such mode.
uint32_t TerritoryInfo::GetVipLevel(int32_t modeIndex) const {
    const PatrolDataForPatrolType* mode = Mode(modeIndex);
    return mode ? mode->openVipLevel : 0;
}

const PatrolEventInfo* TerritoryInfo::GetLastPatrolEvent() const {
    return mPatrolEvents.empty() ? nullptr : &mPatrolEvents.back();
}

// --- TerritorySkillInfo

TerritorySkillInfo::TerritorySkillInfo(int32_t manorId) : TerritorySkillInfo(manorId, 0) {}

TerritorySkillInfo::TerritorySkillInfo(int32_t manorId, uint8_t level)
    : territoryId(manorId), skillLevel(level), mData(PatrolSkillData::GetPatrolskillData(manorId)) {}

// skillLevel doubles as the index of the next level's entry: with five entries, level 0 reads
// entry 0 and level 5 gives null. A missing config row makes LevelCount 0, so the same check also
// guards the use of mData.
const Game::GameResData* TerritorySkillInfo::GetNextLevelCost() const {
    if (skillLevel >= LevelCount())
        return nullptr;
    const auto& costs = mData->patrolSkillLevelData[skillLevel].unlockCosts;
    return costs.empty() ? nullptr : &costs[0];
}

uint32_t TerritorySkillInfo::GetNextLevelRequireHours() const {
    return skillLevel < LevelCount() ? mData->patrolSkillLevelData[skillLevel].openCondition : 0;
}

}  // namespace Zel::Territory::Model
