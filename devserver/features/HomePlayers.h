#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "devserver/features/DevFeature.h"

namespace Zel::DevServer {

// The home town's other players: answers the nearby-players request with the players of the data file's
// "home" key ("nearbyPlayers": [{"charId", "name", "photo", "level", "vipLevel", "star", "guild"}]), as many
// as the client asks for.
class HomePlayersFeature final : public DevFeature {
public:
    struct Player {
        uint64_t charId = 0;
        std::string name;
        uint32_t photo = 1;
        uint32_t gender = 1;
        uint32_t level = 1;
        uint32_t vipLevel = 0;
        uint32_t star = 1;
        std::string guild;
    };

    void Configure(const nlohmann::json& data) override;
    bool OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) override;

    const std::vector<Player>& Players() const { return m_players; }

private:
    std::vector<Player> m_players;
};

}  // namespace Zel::DevServer
