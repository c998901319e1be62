/*
 * Holds the guild raid's client state and answers the questions the raid screens ask about it. One
 * shared info object per chapter sits in a map that is built on first need, and the current target
 * points at one of these objects. Server updates go through UpdateRaidInfos, which moves the
 * target, refreshes the chapters and rebuilds today's list. The reminders and entry checks combine
 * that state with prizes, refresh counts and server time from the game proxy.
 */
#include "social/guild/GuildRaidProxy.h"

#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/EPrizeType.h"
#include "game/ERefershType.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "protocol/proto/guild.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "social/guild/GuildInfo.h"
#include "social/guild/GuildProxy.h"
#include "ui/Alert.h"

namespace Zel::Guild::Model {

// One pointer per thread: a thread on which no proxy has claimed it sees null, so callers check
// Instance() before use.
thread_local GuildRaidProxy* GuildRaidProxy::instance = nullptr;

namespace {
using GameBase::MDebug;
using GameBase::Language::Language;

// Looks for the value in the player's prize list of this type. A missing game proxy or list counts
// as not received.
bool HasPrize(Game::EPrizeType type, int32_t value) {
    Game::GameProxy* game = Game::GameProxy::Instance();
    const auto* list = game ? game->GetPrizeInfo(type) : nullptr;
    if (!list)
        return false;
    for (const Protocol::PrizeInfo& prize : *list)
        if (prize.value() == value)
            return true;
    return false;
}
}  // namespace

// The values are copied, so the result does not follow later changes of the guild; ask again
// instead of keeping it.
std::optional<GuildRaidProxy::OwnGuild> GuildRaidProxy::MyGuild() {
    GuildProxy* guild = GuildProxy::Instance();
    if (!guild || !guild->MyGuildInfo())
        return std::nullopt;
    return OwnGuild{guild->MyGuildInfo()->level, guild->MyGuildInfo()->myPosition};
}

void GuildRaidProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "GuildRaidProxy must be singleton");
}

void GuildRaidProxy::OnDestroy() {
    Engine::ReleaseSingleton(instance, this);
}

GuildRaidProxy::InfoPtr GuildRaidProxy::TryGetRaidInfo(uint32_t chapterId) {
    if (mRaidInfos.empty())
        InitGuildRaids();
    if (auto it = mRaidInfos.find(chapterId); it != mRaidInfos.end())
        return it->second;
    MDebug::LogError("GuildProxy.TryGetRaidInfo - key not found : " + std::to_string(chapterId));
    return nullptr;
}

// Rebuilds the infos from configuration, with chapters numbered from 1 to the count without gaps.
// Pointers taken before the call stay valid but are no longer the objects in the map.
void GuildRaidProxy::InitGuildRaids() {
    mRaidInfos.clear();
    const uint32_t count = GuildRaidData::GetGuildRaidCount();
    // The map keeps insertion order, so whoever iterates it gets the chapters in ascending order.
    for (uint32_t k = 1; k <= count; ++k) mRaidInfos[k] = std::make_shared<GuildRaidInfo>(k);
    // Needs the filled map: on an empty one every chapter lookup gives null.
    mCurrentRaidTarget = GetResetedRaidTarget();
    // A target kept over a clear belongs to the old infos: take the rebuilt info of its chapter, so the
    // target is the one the screens and the entry checks look up.
    if (mCurrentRaidTarget) {
        auto it = mRaidInfos.find(mCurrentRaidTarget->ChapterId());
        mCurrentRaidTarget = it != mRaidInfos.end() ? it->second : nullptr;
        if (!mCurrentRaidTarget)
            mCurrentRaidTarget = GetResetedRaidTarget();
    }
}

// Picks the target in order of priority: the chapter before the passed one if the guild chose to
// go back, then the target already held, then chapter 1. The result is null when the chosen
// chapter is not in the map.
GuildRaidProxy::InfoPtr GuildRaidProxy::GetResetedRaidTarget() {
    auto find = [this](uint32_t id) -> InfoPtr {
        if (mRaidInfos.empty())
            return nullptr;
        auto it = mRaidInfos.find(id);
        return it != mRaidInfos.end() ? it->second : nullptr;
    };
    // Going back needs a chapter before the passed one: with 5 passed the target is 4, while with
    // 1 passed the present target stays.
    if (mRaidResetBack && mPassedRaidId >= 2)
        return find(mPassedRaidId - 1);
    if (mCurrentRaidTarget)
        return mCurrentRaidTarget;
    return find(1);
}

void GuildRaidProxy::ClearAllRaidInfo() {
    mRaidInfos.clear();
    mTodayActiveRaids.clear();
    // The map is already empty here, so chapter lookups give null: the old target is either kept
    // or, when going back from chapter 2 or later, dropped. The call reads the passed chapter and
    // the reset choice, which are cleared after it.
    mCurrentRaidTarget = GetResetedRaidTarget();
    mPassedRaidId = 0;
    mRaidResetBack = false;
}

// The new id is stored before the infos update, so a status that reads PassedRaidId() sees the new
// value.
void GuildRaidProxy::UpdatePassedRaidId(uint32_t passedId) {
    mPassedRaidId = passedId;
    for (auto& [id, info] : mRaidInfos)
        if (info)
            info->UpdateBattleStatus();
}

void GuildRaidProxy::UpdateRaidInfos(uint32_t currentChapterId, const Protocol::GuildChapterInfo& info) {
    if (mRaidInfos.empty())
        InitGuildRaids();
    // The flag lives on the info itself, so it is taken off the old target before the pointer
    // moves and then set on the new one. An unknown chapter leaves no target.
    if (mCurrentRaidTarget)
        mCurrentRaidTarget->mIsCurrentGuildBattleTarget = false;
    auto it = mRaidInfos.find(currentChapterId);
    mCurrentRaidTarget = it != mRaidInfos.end() ? it->second : nullptr;
    if (mCurrentRaidTarget)
        mCurrentRaidTarget->mIsCurrentGuildBattleTarget = true;
    // Today's list is replaced, not extended. It keeps the order of the message and leaves out
    // chapters without an info.
    mTodayActiveRaids.clear();
    for (const Protocol::GuildChapterMap& record : info.chapter_item()) {
        auto found = mRaidInfos.find(record.chapter_id());
        if (found == mRaidInfos.end() || !found->second)
            continue;
        found->second->UpdateInfo(record);
        mTodayActiveRaids.push_back(record.chapter_id());
    }
}

void GuildRaidProxy::SetMapRewardList(uint32_t chapterId, const GuildRaidInfo::MapRewards& list) {
    if (mRaidInfos.empty())
        InitGuildRaids();
    auto it = mRaidInfos.find(chapterId);
    if (it == mRaidInfos.end() || !it->second) {
        MDebug::LogWarning("guild raid: chest list of unknown chapter " + std::to_string(chapterId) +
                           " ignored");
        return;
    }
    it->second->UpdateRewardsList(list);
}

void GuildRaidProxy::DailyRefresh() {
    // Without a target nothing is chosen here, not even chapter 1.
    if (!mCurrentRaidTarget)
        return;
    mCurrentRaidTarget->ResetBattleStatus();
    mCurrentRaidTarget = GetResetedRaidTarget();
}

// Remaining is the daily number plus bought attacks less used ones. With 2 daily, 1 bought and 2
// used, 1 remains; with 5 used the result is 0 instead of a wrapped unsigned number. Without a
// game proxy the daily number is returned in full.
void GuildRaidProxy::GetRemainTimes(uint32_t& remaining, uint32_t& total) const {
    total = Game::GameData::GetGameData().guildBattleDailyTimes;
    Game::GameProxy* game = Game::GameProxy::Instance();
    const uint64_t bought = game ? game->GetBuyTimes(Game::ERefershType::AttackGuildMapTimes) : 0;
    const uint64_t used = game ? game->GetRefreshCount(Game::ERefershType::AttackGuildMapTimes) : 0;
    const uint64_t allowed = uint64_t{total} + bought;
    remaining = allowed < used ? 0 : static_cast<uint32_t>(allowed - used);
}

uint32_t GuildRaidProxy::RemainTimes() const {
    uint32_t remaining = 0, total = 0;
    GetRemainTimes(remaining, total);
    return remaining;
}

uint32_t GuildRaidProxy::GetRemainSuppressTimes() const {
    Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->GetRefreshCount(Game::ERefershType::GuildSuppressTimes) : 0;
}

bool GuildRaidProxy::IsTodayActiveRaid(uint32_t chapterId) const {
    return std::find(mTodayActiveRaids.begin(), mTodayActiveRaids.end(), chapterId) !=
           mTodayActiveRaids.end();
}

bool GuildRaidProxy::IsFirstClearRewardReceived(uint32_t chapterId) {
    return HasPrize(Game::EPrizeType::GuildRaidFirstClearReward, static_cast<int32_t>(chapterId));
}

bool GuildRaidProxy::IsChapterStageRewardReceived(uint32_t chapterId, size_t stageIndex) {
    // The chapter and the one-based stage share one number: chapter 3, stage index 0 gives 301 and
    // index 3 gives 304. Indexes up to 99 keep the chapters apart.
    return HasPrize(Game::EPrizeType::GuildMapReward, static_cast<int32_t>(chapterId * 100 + stageIndex + 1));
}

// True once the chapter's stages are all passed and their chests taken. An unknown chapter also
// gives true, so it never raises a reminder, while an incomplete stage list gives false.
bool GuildRaidProxy::HasReceivedAllRaidReward(uint32_t chapterId) {
    InfoPtr info = TryGetRaidInfo(chapterId);
    if (!info)
        return true;
    if (info->mRaidStages.size() < GuildRaidData::STAGE_COUNT)
        return false;
    for (size_t i = 0; i < GuildRaidData::STAGE_COUNT; ++i)
        if (!info->mRaidStages[i].mPassed || !IsChapterStageRewardReceived(chapterId, i))
            return false;
    return true;
}

bool GuildRaidProxy::HasReceivedTargetClearReward() const {
    // No target means no reward is waiting, hence true.
    return !mCurrentRaidTarget || mCurrentRaidTarget->IsReceivedCompleteReward();
}

// Walks the chapters up to the passed one and skips those without an info. It does not build the
// infos, so an empty map gives no reminder.
bool GuildRaidProxy::ShowFistClearRewardRemind() {
    for (uint32_t id = 1; id <= mPassedRaidId; ++id) {
        auto it = mRaidInfos.find(id);
        if (it == mRaidInfos.end() || !it->second)
            continue;
        if (it->second->IsTargetCompleted() && !IsFirstClearRewardReceived(id))
            return true;
    }
    return false;
}

// Calls for a passed stage whose chest is not taken, but only in a chapter of today in which the
// player took part.
bool GuildRaidProxy::ShowRaidTreasureRemind(uint32_t chapterId) {
    if (!IsTodayActiveRaid(chapterId))
        return false;
    InfoPtr info = TryGetRaidInfo(chapterId);
    if (!info || !info->HasTookPart())
        return false;
    for (size_t i = 0; i < info->mRaidStages.size(); ++i)
        if (info->mRaidStages[i].mPassed && !IsChapterStageRewardReceived(chapterId, i))
            return true;
    return false;
}

// Two reasons raise the reminder: attacks left during opening hours, or chests left in a chapter
// of today other than the target.
bool GuildRaidProxy::ShowMapReminder() {
    if (!MyGuild())
        return false;
    const Game::GameData& settings = Game::GameData::GetGameData();
    if (RemainTimes() > 0)
        if (Game::GameProxy* game = Game::GameProxy::Instance()) {
            const std::tm now = game->ServerTime();
            // Hours and minutes become one comparable number: 20:05 gives 2005. Both ends of the
            // opening time are included.
            const uint32_t hhmm = static_cast<uint32_t>(now.tm_hour * 100 + now.tm_min);
            if (hhmm >= settings.guildRaidOpenTime && hhmm <= settings.guildRaidCloseTime)
                return true;
        }
    // Without a current target every chapter of today counts as another one: chests left still call.
    const std::vector<uint32_t> today = mTodayActiveRaids;
    for (uint32_t id : today)
        if (id != CurrentTargetID() && !HasReceivedAllRaidReward(id))
            return true;
    return false;
}

// True just for the current target with GuildLvExceed() holding. The target is compared by
// address, so pass the info held by this proxy; a copy of it is refused.
bool GuildRaidProxy::CanEnterStage(const GuildRaidInfo& info, bool showAlert) const {
    if (info.GuildLvExceed()) {
        if (mCurrentRaidTarget.get() == &info)
            return true;
        if (showAlert) {
            if (mCurrentRaidTarget) {
                UI::Alert::FlyWordErr(Language::GetLanguageById(14419903, info.ChapterName()));
            } else {
                std::optional<OwnGuild> guild = MyGuild();
                // Positions 1 and 2 get no message here, though entry is still refused.
                if (!guild || guild->myPosition >= 3)
                    UI::Alert::FlyWordErr(Language::GetLanguageById(14419901));
            }
        }
        return false;
    }
    if (showAlert) {
        // The first chapter may have no previous data, in which case the message gets an empty
        // name.
        auto prev = GuildRaidData::GetPrevData(info.ChapterId());
        const std::string prevName = prev ? Language::GetLanguageById(prev->nameUIWordsID) : std::string();
        UI::Alert::FlyWordErr(Language::GetLanguageById(14419900, prevName, info.ChapterName()));
    }
    return false;
}

bool GuildRaidProxy::IsDefaultStage(const GuildRaidInfo& info) const {
    return mCurrentRaidTarget.get() == &info || (info.GuildLvExceed() && info.ChapterId() == 1);
}

// The guard also stops chapter 0 from wrapping to the largest unsigned id. Unlike TryGetRaidInfo,
// this neither builds the infos nor logs a miss.
GuildRaidProxy::InfoPtr GuildRaidProxy::GetPrevGuildRaid(const GuildRaidInfo& info) {
    if (info.ChapterId() <= 1)
        return nullptr;
    auto it = mRaidInfos.find(info.ChapterId() - 1);
    return it != mRaidInfos.end() ? it->second : nullptr;
}

// The index is zero-based; stage 0 and any index above 3 fall to the default.
GuildRaidProxy::ECountry GuildRaidProxy::GetRaidStagePropType(size_t stageIndex) {
    switch (stageIndex) {
        case 1:
            return ECountry::Wei;
        case 2:
            return ECountry::Wu;
        case 3:
            return ECountry::QunXiong;
        default:
            return ECountry::Shu;
    }
}

}  // namespace Zel::Guild::Model
