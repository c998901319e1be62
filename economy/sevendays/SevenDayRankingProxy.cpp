/*
 * Keeps the contest infos by day, feeds them with server data and answers what the windows and
 * reminders ask. RefreshCurrentDay builds the infos from the config rows of the present merge
 * count, and the server's ranks and received rewards are then laid over them. The other queries
 * look a day up and treat a missing one as nothing to show or claim. Reminder sources are provided
 * in Awake and withdrawn in OnDestroy, and each change of the reward states is announced to the
 * feed.
 */
#include "economy/sevendays/SevenDayRankingProxy.h"

#include "framework/lang/Language.h"
#include "game/GameProxy.h"
#include "protocol/proto/activity.pb.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"
#include "ui/util/TimeUtil.h"

namespace Zel::SevenDayRanking::Model {

using GameBase::Language::Language;
namespace R = UI::Reminder::SevenDayRankingProxy;

thread_local SevenDayRankingProxy* SevenDayRankingProxy::instance = nullptr;

namespace {
constexpr int64_t Day = 86400;
// The server's UTC seconds moved by its zone hours, so zone 8 adds 28800. Without a game proxy the
// clock reads 0.
int64_t LocalNow() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->ServerTimeTicksSEC() + int64_t{game->ServerTimezone()} * 3600 : 0;
}
// Division that rounds down instead of toward zero: -1 over 86400 gives -1 here where plain
// division gives 0, so the last second before the merge day is not counted as day 0.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}
std::string Date(int64_t localSeconds) {
    return UI::TimeUtil::FormatDateToYYYYMMDDHHMI(localSeconds, false);
}
}  // namespace

void SevenDayRankingProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "SevenDayRankingProxy must be singleton");
    UI::ReminderFeed& feed = UI::ReminderFeed::Get();
    // The sources look the singleton up at each call instead of capturing this, so they answer
    // even when there is no proxy.
    feed.Provide(R::CanOpenFunc, [] {
        SevenDayRankingProxy* p = Instance();
        return int64_t{p && p->CanOpenFunc()};
    });
    feed.Provide(R::NoConfig, [] {
        SevenDayRankingProxy* p = Instance();
        if (!p)
            return int64_t{1};
        // NoConfig only looks at the map, so the infos are brought up to date before it is asked.
        p->RefreshCurrentDay();
        return int64_t{p->NoConfig()};
    });
    feed.Provide(R::ShowReminderInMainUI, [] {
        SevenDayRankingProxy* p = Instance();
        return int64_t{p && p->ShowReminderInMainUI()};
    });
}

void SevenDayRankingProxy::OnDestroy() {
    // Only the component that holds the singleton withdraws the sources; another one being
    // destroyed leaves them in place.
    if (instance == this) {
        UI::ReminderFeed& feed = UI::ReminderFeed::Get();
        feed.Withdraw(R::CanOpenFunc);
        feed.Withdraw(R::NoConfig);
        feed.Withdraw(R::ShowReminderInMainUI);
    }
    Engine::ReleaseSingleton(instance, this);
}

void SevenDayRankingProxy::RefreshCurrentDay() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const uint32_t times = game ? game->MergeTimes() : 0;
    const SevenDayRankingInfo* first = Find(1);
    // Day 1's row stands for the whole set when the merge counts are compared. A rebuild drops the
    // ranks and reward states received so far, and pointers from GetInfoAtDay do not outlive it.
    if (!first || !first->Data() || first->Data()->serverMergeTimes != times) {
        mRankingInfos.clear();
        if (const auto* rows = SevenDayRankingData::GetDatasByMergeTimes(times))
            for (const auto& row : *rows) {
                SevenDayRankingInfo info;
                info.SetData(row);
                mRankingInfos[row->day] = std::move(info);
            }
    }
    // Whole server-local days since the merge day's midnight, whatever the zone's sign.
    const int64_t mergeDay = game ? game->LastMergeDay() : 0;
    // Counted from 0: the merge day itself is 0 while its info has the key 1.
    mCurrentDay = static_cast<int32_t>(FloorDiv(LocalNow() - mergeDay, Day));
}

void SevenDayRankingProxy::RefreshDaysInfo(
    const google::protobuf::RepeatedPtrField<Protocol::ServerCompareInfo>& infos) {
    for (const Protocol::ServerCompareInfo& i : infos) {
        // The message carries the id of a config row, not a day, so the row supplies the key.
        // Entries with an unknown id or a day that has no info are skipped.
        auto row = SevenDayRankingData::GetDataById(i.id());
        if (!row)
            continue;
        if (SevenDayRankingInfo* info = GetInfoAtDay(row->day))
            info->UpdateInfo(i);
    }
    UI::ReminderFeed::Get().Changed(R::ShowReminderInMainUI);
}

void SevenDayRankingProxy::RefreshGotRewards(int32_t day, const std::vector<uint32_t>& indexes) {
    if (SevenDayRankingInfo* info = GetInfoAtDay(day))
        info->UpdateRewards(&indexes);
    UI::ReminderFeed::Get().Changed(R::ShowReminderInMainUI);
}

SevenDayRankingInfo* SevenDayRankingProxy::GetInfoAtDay(int32_t day) {
    auto it = mRankingInfos.find(day);
    return it == mRankingInfos.end() ? nullptr : &it->second;
}

const SevenDayRankingInfo* SevenDayRankingProxy::Find(int32_t day) const {
    auto it = mRankingInfos.find(day);
    return it == mRankingInfos.end() ? nullptr : &it->second;
}

bool SevenDayRankingProxy::CanOpenFunc() {
    RefreshCurrentDay();
    return !mRankingInfos.empty();
}

bool SevenDayRankingProxy::EventEnd() const {
    const SevenDayRankingInfo* first = Find(1);
    // Day 1's claim window decides for the whole contest, and without day 1 it counts as over.
    return !first || first->RewardEndDay() < LocalNow();
}

bool SevenDayRankingProxy::CanGetRewardAtDay(int32_t day) const {
    const SevenDayRankingInfo* info = Find(day);
    return info && info->InGetRewardDayRange() && info->HasRewardsToReceive();
}

bool SevenDayRankingProxy::InGetRewardDayRange(int32_t day) const {
    const SevenDayRankingInfo* info = Find(day);
    return info && info->InGetRewardDayRange();
}

bool SevenDayRankingProxy::ShowReminderInMainUI() const {
    if (EventEnd())
        return false;
    // The contest's seven days only; a row for another day never lights the dot.
    for (int32_t day = 1; day <= 7; ++day)
        if (CanGetRewardAtDay(day))
            return true;
    return false;
}

std::string SevenDayRankingProxy::GetEventDateRangeAtDay(int32_t day) const {
    const SevenDayRankingInfo* info = Find(day);
    if (!info)
        return {};
    return Language::GetLanguageById(WordDateRange, Date(info->EventBeginDay()), Date(info->EventEndDay()));
}

std::string SevenDayRankingProxy::GetEventEndDateAtDay(int32_t day) const {
    const SevenDayRankingInfo* info = Find(day);
    if (!info)
        return {};
    // Until 23:59 of the contest day the text gives the contest's end; after that it gives the
    // claim's end.
    if (info->EventEndDay() >= LocalNow())
        return Language::GetLanguageById(WordEndDate, Date(info->EventEndDay()));
    return Language::GetLanguageById(WordRewardEndDate, Date(info->RewardEndDay()));
}

std::string SevenDayRankingProxy::GetEventDescriptionAtDay(int32_t day) const {
    const SevenDayRankingInfo* info = Find(day);
    if (!info || !info->Data())
        return {};
    // The row's type picks the word, so type 2 reads text 19100802. The last argument is the last
    // rank of tier 4.
    return Language::GetLanguageById(WordDescription,
                                     Language::GetLanguageById(WordTypeBase + info->Data()->type),
                                     info->Data()->RangeOf(SevenDayRankingData::RankedTierCount));
}

std::string SevenDayRankingProxy::GetConditionTypeWord(int32_t restriction) {
    using E = Game::EItemUseRestrict;
    // A restriction kind without a case here yields an empty text.
    switch (static_cast<E>(restriction)) {
        case E::Level:
            return Language::GetLanguageById(19100801);
        case E::MapStars:
            return Language::GetLanguageById(19100802);
        case E::CrusadeMax:
            return Language::GetLanguageById(19100803);
        case E::DiamondCost:
            return Language::GetLanguageById(19100804);
        case E::Recharge:
            return Language::GetLanguageById(19100805);
        case E::FightingCapacity:
            return Language::GetLanguageById(19100806);
        case E::ArenaRanking:
            return Language::GetLanguageById(19100807);
        default:
            return {};
    }
}

}  // namespace Zel::SevenDayRanking::Model
