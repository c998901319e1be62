#pragma once

#include <cstdint>
#include <string>

#include "protocol/proto/shared_records.pb.h"

namespace Zel::Protocol {
class PlayerRankData;
}

namespace Zel::Ghost::Model {

// One row of the cross-server diagram ranking.
class GhostRankInfo {
public:
    GhostRankInfo() = default;
    explicit GhostRankInfo(const Protocol::PlayerRankData& data);

    uint32_t serverID = 0;
    std::string serverName;
    uint64_t rank = 0;
    uint64_t value1 = 0;  // the diagram value
    uint64_t value2 = 0;  // the activated diagrams
    Protocol::ClientBattlePlayer player;
};

}  // namespace Zel::Ghost::Model
