#include "crossserver/guildgodlist/ServerCompareProxy.h"

namespace Zel::ServerGuildGodList::Model {

thread_local ServerCompareProxy* ServerCompareProxy::instance = nullptr;

ServerGuildLobbyGodRankInfo::ServerGuildLobbyGodRankInfo(const Protocol::Lobby2Client_CGGodRankInfo_Ret& msg)
    : got_reward_task_id(msg.got_reward_task_id().begin(), msg.got_reward_task_id().end()),
      values(msg.value().begin(), msg.value().end()),
      rank_got(msg.rank_got()) {}

ServerRewardGodRankInfo::ServerRewardGodRankInfo(const Protocol::Lobby2Client_GetLastCGGodRank_Ret& msg)
    : ClientRankList(msg.info().begin(), msg.info().end()), MyRank(msg.my_rank()), MyValue(msg.my_value()) {}

void ServerCompareProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "ServerCompareProxy must be singleton");
}

void ServerCompareProxy::OnDestroy() {
    Engine::ReleaseSingleton(instance, this);
}

void ServerCompareProxy::SetGodRankInfo(const Protocol::Lobby2Client_CGGodRankInfo_Ret& msg) {
    lobbyGodRankInfo = ServerGuildLobbyGodRankInfo(msg);
    myScore = GetTaskValue(ScoreIndex);
}

void ServerCompareProxy::SetLastGodRankInfo(const Protocol::Lobby2Client_GetLastCGGodRank_Ret& msg) {
    serverLastGodRankInfo = ServerRewardGodRankInfo(msg);
}

uint32_t ServerCompareProxy::GetTaskValue(size_t index) const {
    return index < lobbyGodRankInfo.values.size() ? lobbyGodRankInfo.values[index] : 0;
}

}  // namespace Zel::ServerGuildGodList::Model
