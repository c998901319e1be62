#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "devserver/features/DevFeature.h"

namespace Zel::DevServer {

// The cross-server team war on the dev server: one room per account, filled with robots up to five seats (a
// room I create I lead; one I join is led by a robot, which starts the fight once I am ready), seat moves,
// ready marks, invitations, the honour leaderboard and a scripted fight: the match notice, then a result
// whose duels run down the seats in turn. Reads "teamWar":
//   "teamId": n                    the room's id (default 7)
//   "robots": ["name", ...]        the robots that fill the seats (default four)
//   "honour": n, "rank": n         my honour and place (default 120 and 3)
//   "waitSeconds": n               the matching countdown (default 3)
//   "rewards": [[itemId, count], ...]  the fight's rewards
class TeamWarFeature final : public DevFeature {
public:
    void Configure(const nlohmann::json& data) override;
    bool OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) override;

private:
    // The handlers, by command id.
    static const DevRoute<TeamWarFeature> kRoutes[];
    bool TeamOp(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool ChangePosition(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool CloseTeam(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool InviteFriend(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool HonorRank(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);

    struct Seat {
        uint64_t charId = 0;
        std::string name;
        bool leader = false, ready = false, robot = false;
    };
    struct Room {
        std::map<uint32_t, Seat> seats;  // by position 1 to 5
        bool closed = false;
    };
    std::string Players(const DevAccount& account, const Room& room) const;
    std::string Result(const DevAccount& account, const Room& room) const;
    void Fight(DevAccount& account, Room& room, const Reply& reply);

    uint32_t m_teamId = 7;
    std::vector<std::string> m_robots{"Guan", "Zhang", "Zhao", "Ma"};
    uint32_t m_honour = 120, m_rank = 3, m_waitSeconds = 3;
    std::vector<std::pair<uint32_t, uint32_t>> m_rewards{{5001, 1}};
    std::map<uint32_t, Room> m_rooms;  // by account
};

}  // namespace Zel::DevServer
