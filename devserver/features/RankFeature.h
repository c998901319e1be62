#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "devserver/features/DevFeature.h"

namespace Zel::Protocol {
class ClientRankList;
}

namespace Zel::DevServer {

// The leaderboards on the dev server: every ranking kind ranks the account among the players of its data by
// that kind's measure (level, fighting power, stars, crusade level, uncharted stars: the account's own are
// 0); the guild kind ranks the guilds of its data; a kind it has no measure for answers an empty ranking. The
// per-hero ranking ranks the players fielding that hero by its level, and a ranked hero's details come from
// the same players. Reads "rank":
//   "players": [{"charId", "name", "photo", "level", "vip", "guild", "power", "stars", "crusade",
//                "unchartedStars", "heroes": [[templateId, level, star], ...]}]
//   "guilds": [{"name", "leader", "level", "icon"}]
class RankFeature final : public DevFeature {
public:
    static constexpr uint32_t kNoSuchHero = 14200100;

    void Configure(const nlohmann::json& data) override;
    bool OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) override;

    struct Player {
        uint64_t charId = 0;
        std::string name, guild;
        uint32_t photo = 0, level = 1, vip = 0, stars = 0, crusade = 0;
        uint64_t power = 0;
        uint64_t raidHarm = 0;  // the guild raid's damage
        uint32_t unchartedStars = 0;
        std::vector<std::vector<uint32_t>> heroes;
    };
    struct Guild {
        std::string name, leader;
        uint32_t level = 1, icon = 0;
    };

    // The ranking of a kind with the account among the players.
    Protocol::ClientRankList Ranking(const DevAccount& account, uint32_t type) const;

private:
    // The handlers, by command id.
    static const DevRoute<RankFeature> kRoutes[];
    bool RankData(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool HeroRank(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool RankedHero(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);

    Player Me(const DevAccount& account) const;

    std::vector<Player> m_players;
    std::vector<Guild> m_guilds;
};

}  // namespace Zel::DevServer
