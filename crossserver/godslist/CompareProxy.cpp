/*
 * Turns the server's god-list state into the task groups, competitions and red dot that the
 * screens read. SetGodRankInfo stores a reply, then CreateGodRankinfoDic rebuilds everything
 * derived from it through the calendar in CompareData; FreshRankRewardReminder follows once the
 * last ranking is in. Between replies, FigureExpAndLevel and FigureStars estimate progress from
 * local changes. IsSgowReminder is what the data says, while m_iconReminder is what the button was
 * last told, and RaiseIconReminder is the way from one to the other.
 */
#include "crossserver/godslist/CompareProxy.h"

#include <algorithm>

#include "framework/log/MDebug.h"
#include "game/EBaseResType.h"
#include "game/GameProxy.h"
#include "game/PlayerExpData.h"
#include "game/PlayerInfo.h"
#include "items/model/ItemProxy.h"
#include "protocol/proto/cross_guild.pb.h"
#include "ui/component/GameResUtil.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"

namespace Zel::GodList::Model {

using GameBase::MDebug;
namespace P = Zel::Protocol;

thread_local CompareProxy* CompareProxy::instance = nullptr;

namespace {
constexpr const char* kIconReminder = UI::Reminder::CompareProxy::RefreshIconReminder;
}  // namespace

void CompareProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "CompareProxy must be singleton");
    // The feed pulls the value as 0 or 1 whenever it asks. The lambda looks the instance up each
    // time, so it yields 0 when there is none.
    UI::ReminderFeed::Get().Provide(kIconReminder, [] {
        const CompareProxy* p = Instance();
        return static_cast<int64_t>(p && p->m_iconReminder);
    });
}

void CompareProxy::OnDestroy() {
    // Only the owning instance withdraws the dot, and it must do so before the release below,
    // while the pointer can still be compared.
    if (instance == this)
        UI::ReminderFeed::Get().Withdraw(kIconReminder);
    Engine::ReleaseSingleton(instance, this);
}

void CompareProxy::SetGodRankInfo(const P::Lobby2Client_GodRank_Ret& msg) {
    lobbyGodRankInfo = GodList::Model::LobbyGodRankInfo(msg);
}

// The reply's values are indexed by task type. A type beyond the end of the list counts as no
// progress.
uint32_t CompareProxy::GetTaskValue(size_t index) const {
    return index < lobbyGodRankInfo.values.size() ? lobbyGodRankInfo.values[index] : 0;
}

// Rebuilds everything derived from the stored reply, so SetGodRankInfo must run first.
// OpenCompare, the first-time mark and the last ranking are left as they are. Without a game proxy
// or player the values fall back to 0.
void CompareProxy::CreateGodRankinfoDic() {
    ERankTypes.clear();
    TagStrings.clear();
    LoopNum = 0;
    FirstCompare = ThisCompare = LastCompare = nullptr;
    isTheLastLoopDay = isGotLastRankReward = IsGetingTaskReward = false;
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const Game::PlayerInfo* me = game ? game->playerInfo() : nullptr;
    LastPlayerEffect = me ? me->PlayerEffect : 0;
    const auto* items = Item::Model::ItemProxy::Instance();
    LastRechargePoint = items ? items->GetItemCount(RechargePointItem) : 0;
    GodRankinfoDic = GroupMap();
    const int64_t now = game ? game->ServerTimeTicksSEC() : 0;
    // The calendar counts from the server's opening, not from the epoch: with a server time of
    // 5000 and an opening at 2000 it is asked for second 3000.
    const CompareData::Schedule s =
        CompareData::GetCompareDataListByTime(now - (me ? me->openServerTime : 0));
    nowDay = s.nowDay;
    LoopNum = s.LoopNum;
    isTheLastLoopDay = s.isTheLastLoopDay;
    FirstCompare = s.FirstCompare;
    ThisCompare = s.ThisCompare;
    LastCompare = s.LastCompare;
    for (const CompareData::Ptr& row : s.list) {
        auto group = std::make_shared<GodRankInfo>();
        const std::vector<CompareTaskData::Ptr> tasks =
            CompareTaskData::GetCompareTaskDataListByCompareId(row->compareId);
        // A competition without tasks has nothing to track.
        const uint32_t quantity = tasks.empty() ? 0 : tasks.front()->rankType;
        group->RankType = ChangeGodRankType(quantity);
        group->TaskValue = GetTaskValue(quantity);
        // ERankTypes and TagStrings are filled in pairs, so the same index names one tab in both.
        // A group without a ranking type stays in the map but gets no tab.
        if (group->RankType != P::ERankType_None) {
            ERankTypes.push_back(group->RankType);
            TagStrings.push_back(row->name);
        }
        // Needs TaskValue from above and the ids already claimed, to sort the competition's tasks
        // for this player.
        group->Sort(tasks, lobbyGodRankInfo.got_reward_task_id);
        GodRankinfoDic.insert({row, group});
    }
    // The server lists claimed rank rewards by task type, which a ranked row does not carry. The
    // task row sharing its RankID supplies the type through its first task.
    if (LastCompare)
        if (CompareData::Ptr taskRow = CompareData::GetCompareDataByRankId(*LastCompare)) {
            const auto tasks = CompareTaskData::GetCompareTaskDataListByCompareId(taskRow->compareId);
            const auto& got = lobbyGodRankInfo.godRankType;
            if (!tasks.empty() &&
                std::find(got.begin(), got.end(), tasks.front()->godRankType()) != got.end())
                isGotLastRankReward = true;
        }
    // Comes last because it asks the groups just built.
    FreshReminder();
}

std::shared_ptr<GodRankInfo> CompareProxy::GetGodRankInfo(const CompareData::Ptr& row) const {
    // Keys are shared pointers and compare by address, so the row must be the very object held by
    // the table; a copy with the same id is not found.
    auto it = row ? GodRankinfoDic.find(row) : GodRankinfoDic.end();
    if (it == GodRankinfoDic.end()) {
        MDebug::LogError("can not find skill compareData:" + std::to_string(row ? row->compareId : 0));
        return nullptr;
    }
    return it->second;
}

bool CompareProxy::GetRemind(const CompareData::Ptr& row) const {
    auto group = GetGodRankInfo(row);
    return group && group->IsRemind();
}

// Applies to the competition in OpenCompare, which must be set to a tracked row before a task is
// removed.
void CompareProxy::RefreshTaskRemind(const CompareTaskData::Ptr& task) {
    if (auto group = GetGodRankInfo(OpenCompare))
        group->RemoveGotTask(task);
}

std::shared_ptr<GodRankInfo> CompareProxy::GetGodRankInfoByERankType(int32_t type) const {
    for (const auto& [row, group] : GodRankinfoDic)
        if (group->RankType == type)
            return group;
    return nullptr;
}

// Overwrites IsSgowReminder from the task groups alone. FreshRankRewardReminder adds the rank
// reward on top and so has to run after this.
void CompareProxy::FreshReminder() {
    IsSgowReminder = std::any_of(GodRankinfoDic.begin(), GodRankinfoDic.end(),
                                 [](const auto& entry) { return entry.second->IsRemind(); });
}

void CompareProxy::FreshRankRewardReminder() {
    if (!isGotLastRankReward && LastCompare && !LastClientRankList.empty()) {
        // A rank of 0 means unranked. Any other rank with its reward unclaimed lights both the
        // rank mark and the general one.
        if (LastClientRankList.front().myrank() != 0)
            IsSgowRankReminder = IsSgowReminder = true;
        return;
    }
    IsSgowRankReminder = false;
}

void CompareProxy::FigureExpAndLevel() {
    // The new values are taken by this update whatever it finds: a level-up while the dot is lit must not
    // leave its level behind for the next update, which would then count nothing.
    const uint32_t newExp = NewExp, newLevel = NewLevel;
    NewExp = NewLevel = 0;
    // Zero for both means that the update carried neither level nor experience.
    if (!FirstCompare || (newExp == 0 && newLevel == 0))
        return;
    uint64_t gained = 0;
    // Experience restarts at each level, so a level-up adds the rest of the old level, the full
    // need of each level skipped and what is held now. From level 10 with 300 of 1000 to level 12
    // with 50, where level 11 needs 1200, that is 700 + 1200 + 50 = 1950.
    if (newLevel > oldLevel) {
        auto need = [](uint32_t level) -> uint64_t {
            auto row = Game::PlayerExpData::GetPlayerExpData(level);
            return row ? row->playerExp : 0;
        };
        const uint64_t rest = need(oldLevel);
        gained = newExp + (rest > oldExp ? rest - oldExp : 0);
        for (uint32_t level = oldLevel + 1; level < newLevel; ++level) gained += need(level);
    } else if (newLevel == 0 || newLevel == oldLevel) {
        // The level is unchanged or was not sent, so the gain is the plain difference; a drop in
        // experience counts as 0.
        gained = newExp > oldExp ? newExp - oldExp : 0;
    }
    if (gained == 0)
        return;
    auto group = GetGodRankInfoByERankType(P::ERankType_God_ExpGet);
    if (!group || group->NotCompareTaskDataLis.empty())
        return;
    const uint64_t sum = group->TaskValue + gained;
    // While the dot is lit the estimate still counts, so that it holds once the dot goes out.
    if (!IsSgowReminder && sum >= group->NotCompareTaskDataLis.front()->targetX) {
        RaiseIconReminder(true);
        return;
    }
    // The sum is 64 bits wide and is capped, so that a very large gain cannot wrap round to a
    // small progress.
    group->TaskValue = static_cast<uint32_t>(std::min<uint64_t>(sum, UINT32_MAX));
}

void CompareProxy::FigureStars(uint32_t oldStars, uint32_t newStars) {
    if (IsSgowReminder || !FirstCompare || newStars <= oldStars)
        return;
    auto group = GetGodRankInfoByERankType(P::ERankType_God_StarGot);
    if (!group || group->NotCompareTaskDataLis.empty())
        return;
    // Swaps the stage's old stars for its new ones in the total: with 10 counted, a rise from 1 to
    // 3 gives 3 + 10 - 1 = 12. Widening first keeps the addition from overflowing.
    const uint64_t sum = uint64_t{newStars} + group->TaskValue - oldStars;
    if (sum >= group->NotCompareTaskDataLis.front()->targetX)
        RaiseIconReminder(true);
    else
        LastGotStars = static_cast<uint32_t>(sum);
}

// The last type added by the rebuild, following the order of the day's schedule, or none when no
// tab exists.
int32_t CompareProxy::ThisRankType() const {
    return ERankTypes.empty() ? P::ERankType_None : ERankTypes.back();
}

// Days taken up by the loops counted so far: a loop of 14 days and a LoopNum of 2 give 28.
uint32_t CompareProxy::LoopTime() const {
    return CompareData::GetLoopDay() * LoopNum;
}

void CompareProxy::RaiseIconReminder(bool show) {
    // Stored before anyone is told, because the feed's provider reads this field when it asks for
    // the value.
    m_iconReminder = show;
    RefreshIconReminderHandle.Invoke(show);
    UI::ReminderFeed::Get().Changed(kIconReminder);
}

// Moves a task type into the leaderboard's numbering by a fixed offset, which holds only while
// both enums list these kinds in the same order. Types outside the range become none, and the
// rebuild then gives them no tab.
int32_t CompareProxy::ChangeGodRankType(uint32_t godRankType) {
    if (godRankType >= P::GOD_RANK_TYPE_DIAMON_COST && godRankType <= P::GOD_RANK_TYPE_RECHARGE_SCORE_COST)
        return static_cast<int32_t>(godRankType) + 23;
    return P::ERankType_None;
}

std::string CompareProxy::GetResIcon(uint32_t godRankType) {
    using Game::EBaseResType;
    // Stays at Max for types that are not counted in a base resource.
    EBaseResType res = EBaseResType::Max;
    switch (godRankType) {
        case P::GOD_RANK_TYPE_DIAMON_COST:
        case P::GOD_RANK_TYPE_RECHARGE_DIAMON:
            res = EBaseResType::Diamond;
            break;
        case P::GOD_RANK_TYPE_GOLD_COST:
            res = EBaseResType::Gold;
            break;
        case P::GOD_RANK_TYPE_STAMINA_COST:
            res = EBaseResType::TiLi;
            break;
        case P::GOD_RANK_TYPE_ENERGY_COST:
            res = EBaseResType::JingLi;
            break;
        case P::GOD_RANK_TYPE_STAR_GOT:
            res = EBaseResType::Regression_Point_Coin;
            break;
        case P::GOD_RANK_TYPE_EXP_GOT:
            res = EBaseResType::Exp;
            break;
        default:
            break;
    }
    return UI::GameResUtil::GetBaseResIcon(res, false);
}

// Power and recharge score have no case in GetResIcon, so their sprites are named here before the
// rest is passed on.
std::string CompareProxy::GetIconSpriteName(uint32_t godRankType) {
    if (godRankType == P::GOD_RANK_TYPE_EFFECT_DIFF)
        return "icon_zhan";
    if (godRankType == P::GOD_RANK_TYPE_RECHARGE_SCORE_COST)
        return "jinzhuan_1";
    return GetResIcon(godRankType);
}

// Takes the leaderboard's numbering, as ChangeGodRankType returns it, not the task type used by
// the icon methods. Kinds without a picture of their own give an empty name.
std::string CompareProxy::GetRankListTexture(int32_t rankType) {
    switch (rankType) {
        case P::ERankType_God_EffectDiff:
            return "bg_compare4";
        case P::ERankType_God_StarGot:
            return "bg_compare2";
        case P::ERankType_God_ExpGet:
            return "bg_compare1";
        case P::ERankType_God_RechargeDiamon:
            return "bg_compare3";
        case P::ERankType_God_RechargeScoreCost:
            return "bg_compare5";
        default:
            return {};
    }
}

}  // namespace Zel::GodList::Model
