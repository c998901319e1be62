/*
 * Copies the server's god-rank reply into plain vectors, so the state does not depend on the
 * message's lifetime.
 */
#include "crossserver/godslist/LobbyGodRankInfo.h"

#include "protocol/proto/cross_guild.pb.h"

namespace Zel::GodList::Model {

LobbyGodRankInfo::LobbyGodRankInfo(const Protocol::Lobby2Client_GodRank_Ret& msg)
    : got_reward_task_id(msg.got_reward_task_id().begin(), msg.got_reward_task_id().end()),
      times(msg.times()),
      values(msg.value().begin(), msg.value().end()) {
    // Enum entries arrive as int and are cast one by one.
    for (int type : msg.type()) godRankType.push_back(static_cast<uint32_t>(type));
}

}  // namespace Zel::GodList::Model
