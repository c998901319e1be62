/*
 * Copies the ranking record's fields, including the whole battle player, so the entry does not
 * depend on the message's lifetime.
 */
#include "modes/ghost/GhostRankInfo.h"

#include "protocol/proto/ghost.pb.h"

namespace Zel::Ghost::Model {

GhostRankInfo::GhostRankInfo(const Protocol::PlayerRankData& data)
    : serverID(data.server_id()),
      serverName(data.server_name()),
      rank(data.rank()),
      value1(data.value1()),
      value2(data.value2()),
      player(data.battle_player()) {}

}  // namespace Zel::Ghost::Model
