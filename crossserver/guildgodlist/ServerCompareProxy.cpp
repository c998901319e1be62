/*
 * Turns the server's replies and the competition calendar into the state that the guild god-list
 * screens read. SetGodRankInfo stores the player's reply, and CreateGodRankinfoDic then builds the
 * day's task groups from it, so the reply has to be stored before the rebuild. The rebuild also
 * picks the running and the last ranked competition, whose start instants are compared with the
 * player's guild join time. SetLastGodRankInfo belongs after the rebuild, because its check reads
 * those results and the rebuild clears its flag. FreshRankRewardReminder comes last and combines
 * the ranking with both join flags.
 */
#include "crossserver/guildgodlist/ServerCompareProxy.h"

#include <algorithm>

#include "crossserver/auction/ServerGuildAuctionProxy.h"
#include "crossserver/godslist/CompareProxy.h"
#include "crossserver/serverguild/ServerGuildProxy.h"
#include "framework/log/MDebug.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"

namespace Zel::ServerGuildGodList::Model {

using GameBase::MDebug;
using ServerGuildAuction::Model::ServerGuildAuctionProxy;
namespace P = Zel::Protocol;

// One pointer per thread: a thread other than the one that ran Awake reads null here.
thread_local ServerCompareProxy* ServerCompareProxy::instance = nullptr;

ServerGuildLobbyGodRankInfo::ServerGuildLobbyGodRankInfo(const P::Lobby2Client_CGGodRankInfo_Ret& msg)
    : got_reward_task_id(msg.got_reward_task_id().begin(), msg.got_reward_task_id().end()),
      values(msg.value().begin(), msg.value().end()),
      rank_got(msg.rank_got()) {}

ServerRewardGodRankInfo::ServerRewardGodRankInfo(const P::Lobby2Client_GetLastCGGodRank_Ret& msg)
    : ClientRankList(msg.info().begin(), msg.info().end()), MyRank(msg.my_rank()), MyValue(msg.my_value()) {}

ServerRewardGodRankInfo::ServerRewardGodRankInfo(const P::Lobby2Client_GetCGGodRank_Ret& msg)
    : ClientRankList(msg.rank_list().begin(), msg.rank_list().end()),
      MyRank(msg.my_rank()),
      MyValue(msg.my_value()) {}

void ServerCompareProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "ServerCompareProxy must be singleton");
}

void ServerCompareProxy::OnDestroy() {
    Engine::ReleaseSingleton(instance, this);
}

void ServerCompareProxy::SetGodRankInfo(const P::Lobby2Client_CGGodRankInfo_Ret& msg) {
    lobbyGodRankInfo = ServerGuildLobbyGodRankInfo(msg);
    // Overwrites what RefreshScore added locally with the server's figure. A value list of 12
    // entries or fewer gives 0.
    myScore = GetTaskValue(ScoreIndex);
}

void ServerCompareProxy::SetLastGodRankInfo(const P::Lobby2Client_GetLastCGGodRank_Ret& msg) {
    serverLastGodRankInfo = ServerRewardGodRankInfo(msg);
    CheckIsRecentlyJoinedForLast();
}

uint32_t ServerCompareProxy::GetTaskValue(size_t index) const {
    return index < lobbyGodRankInfo.values.size() ? lobbyGodRankInfo.values[index] : 0;
}

void ServerCompareProxy::CreateGodRankinfoDic() {
    ERankTypes.clear();
    serverCompareDatas.clear();
    LoopNum = 0;
    // The join checks return early without writing their flags, so values from the previous build
    // would survive if they were not reset here.
    FirstCompare = ThisCompare = LastCompare = nullptr;
    isTheLastLoopDay = IsRecentlyJoined = IsRecentlyJoinedForLast = IsGetingTaskReward = isGotLastRankReward =
        false;
    // The map is keyed by the row's shared pointer, not by its id, so a lookup needs the very
    // pointer stored here and not a copy of the row.
    GodRankinfoDic = GroupMap();
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const int64_t now = game ? game->ServerTimeTicksSEC() : 0;
    const ServerCompareData::Schedule s =
        ServerCompareData::GetCompareDataListByTime(now - ServerGuildAuctionProxy::GetAuctionOpenTime());
    nowDay = s.nowDay;
    LoopNum = s.LoopNum;
    isTheLastLoopDay = s.isTheLastLoopDay;
    FirstCompare = s.FirstCompare;
    ThisCompare = s.ThisCompare;
    LastCompare = s.LastCompare;
    for (const ServerCompareData::Ptr& row : s.list) {
        auto group = std::make_shared<ServerGodRankInfo>();
        group->RankType = ChangeGodRankType(row->rankType);
        group->TaskValue = GetTaskValue(row->rankType);
        // Both vectors grow together, so one index names the same competition in each; the ranking
        // screen's tabs depend on that. A row without a leaderboard kind gets no tab but still
        // gets its task group below.
        if (group->RankType != P::ECenterRankType_None) {
            ERankTypes.push_back(group->RankType);
            serverCompareDatas.push_back(row);
        }
        group->Sort(ServerCompareTaskData::GetCompareTaskDataListByCompareId(row->compareId),
                    lobbyGodRankInfo.got_reward_task_id);
        GodRankinfoDic.insert({row, group});
    }
    // A claimed flag counts only while the calendar names a last competition.
    if (LastCompare && lobbyGodRankInfo.rank_got)
        isGotLastRankReward = true;
    // Has to follow the assignments of ThisCompare and LoopNum, from which the start instant is
    // computed.
    CheckIsRecentlyJoined();
}

std::optional<int64_t> ServerCompareProxy::GetThisServerCompareRankTime() const {
    if (!ThisCompare)
        return std::nullopt;
    // timeBegin is a day of the first loop, so the days of the finished loops are added. With
    // 20-day loops, LoopNum 2 and timeBegin 5, the day passed on is 5 + 40 = 45.
    return ServerGuildAuctionProxy::CompetitionRankStart(int64_t{ThisCompare->timeBegin} + LoopTime());
}

std::optional<int64_t> ServerCompareProxy::GetLastServerCompareRankTime() const {
    if (!LastCompare)
        return std::nullopt;
    // When isTheLastLoopDay is set, the last competition belongs to the loop before. With 20-day
    // loops, LoopNum 2 and timeBegin 17, that gives day 17 + 20 = 37 instead of 57. The signed
    // type lets LoopNum 0 become -1 instead of wrapping.
    const int64_t k = isTheLastLoopDay ? static_cast<int64_t>(LoopNum) - 1 : static_cast<int64_t>(LoopNum);
    return ServerGuildAuctionProxy::CompetitionRankStart(int64_t{LastCompare->timeBegin} +
                                                         int64_t{ServerCompareData::GetLoopDay()} * k);
}

std::optional<int64_t> ServerCompareProxy::MyJoinTime() const {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const Game::PlayerInfo* me = game ? game->playerInfo() : nullptr;
    const auto* guild = ServerGuild::Model::ServerGuildProxy::Instance();
    if (me && guild)
        for (const auto& m : guild->memberInfoList)
            if (m->charID == me->charId)
                return static_cast<int64_t>(m->joinTime);
    MDebug::Log("char is not in memberInfoList");
    return std::nullopt;
}

void ServerCompareProxy::CheckIsRecentlyJoined() {
    const std::optional<int64_t> start = GetThisServerCompareRankTime();
    if (!start)
        return;
    // Joining at the exact start instant already counts as late. With an unknown join time the
    // flag keeps its value, which is false right after a rebuild.
    if (const std::optional<int64_t> joined = MyJoinTime())
        IsRecentlyJoined = *joined >= *start;
}

void ServerCompareProxy::CheckIsRecentlyJoinedForLast() {
    // Being late for the running competition is taken as late for the previous one too, even when
    // there is no LastCompare.
    if (IsRecentlyJoined) {
        IsRecentlyJoinedForLast = true;
        return;
    }
    const std::optional<int64_t> start = GetLastServerCompareRankTime();
    if (!start)
        return;
    if (const std::optional<int64_t> joined = MyJoinTime())
        IsRecentlyJoinedForLast = *joined >= *start;
}

void ServerCompareProxy::FreshRankRewardReminder() {
    if (isGotLastRankReward || !LastCompare)
        return;
    // MyRank is also 0 until a last ranking has been stored, so the reminder stays off before that
    // reply.
    IsShowRankReminder = serverLastGodRankInfo.MyRank != 0 && !IsRecentlyJoined && !IsRecentlyJoinedForLast;
}

void ServerCompareProxy::RefreshScore(uint32_t score) {
    myScore += score;
    groupScore += score;
}

std::shared_ptr<ServerGodRankInfo> ServerCompareProxy::GetGodRankInfo(
    const ServerCompareData::Ptr& row) const {
    // A null row takes the same path as an unknown one: it is logged with id 0 and gives null, so
    // callers must check the result.
    auto it = row ? GodRankinfoDic.find(row) : GodRankinfoDic.end();
    if (it == GodRankinfoDic.end()) {
        MDebug::LogError("can not find skill compareData:" + std::to_string(row ? row->compareId : 0));
        return nullptr;
    }
    return it->second;
}

bool ServerCompareProxy::GetRemind(const ServerCompareData::Ptr& row) const {
    auto group = GetGodRankInfo(row);
    return group && group->IsRemind();
}

void ServerCompareProxy::RefreshTaskRemind(const ServerCompareTaskData::Ptr& task) {
    // The group is that of OpenCompare, not one looked up from the task's compareId, so
    // OpenCompare must be the competition the task belongs to.
    if (auto group = GetGodRankInfo(OpenCompare))
        group->RemoveGotTask(task);
}

uint32_t ServerCompareProxy::LoopTime() const {
    return ServerCompareData::GetLoopDay() * LoopNum;
}

uint32_t ServerCompareProxy::timeTh() const {
    // Rounds up to whole periods: days 1 to 4 give 1, day 5 gives 2, and day 0 or a negative day
    // gives 0.
    const int32_t day = std::max(nowDay, 0);
    return static_cast<uint32_t>(day / 4 + (day % 4 != 0 ? 1 : 0));
}

int32_t ServerCompareProxy::ChangeGodRankType(uint32_t godRankType) {
    // A fixed offset of 7 links the two enums, so their entries must keep the same order over this
    // range. Kinds outside it have no leaderboard.
    if (godRankType >= P::GOD_RANK_TYPE_DIAMON_COST && godRankType <= P::GOD_RANK_TYPE_SCORE)
        return static_cast<int32_t>(godRankType) + 7;
    return P::ECenterRankType_None;
}

std::string ServerCompareProxy::GetIconSpriteName(uint32_t godRankType) {
    return GodList::Model::CompareProxy::GetIconSpriteName(godRankType);
}

std::string ServerCompareProxy::GetResIcon(uint32_t godRankType) {
    return GodList::Model::CompareProxy::GetResIcon(godRankType);
}

}  // namespace Zel::ServerGuildGodList::Model
