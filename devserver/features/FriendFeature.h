#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "devserver/features/DevFeature.h"

namespace Zel::Protocol {
class ClientFriendInfo;
}

namespace Zel::DevServer {

// Friends on the dev server: the four lists at login and on request, applications and their answers, the
// recommended players, add, delete, the black list, energy gifts once and to all with the day's collection
// limit, and the relationship and profile of a player for the cards. Reads the key "friend":
//   "players": [{"charId", "name", "photo", "level", "vip", "guild", "power", "loginAgo" (seconds),
//                "heroes": [[templateId, level, star], ...]}]  everyone the server knows besides the player,
//   "friends", "applies", "black", "recommended": [charId, ...] the lists at login,
//   "gifts": {"<charId>": 1} energy a friend has given, waiting to be collected,
//   "energyLimit": n collections a day (the client's DayFriendRecvEnergyLimit), "energy": n per gift.
class FriendFeature final : public DevFeature {
public:
    static constexpr uint32_t kNoSuchPlayer = 133900028;
    static constexpr uint32_t kAlreadyFriend = 133900029;
    static constexpr uint32_t kLimitReached = 134000050;
    static constexpr uint32_t kNotAFriend = 133900030;

    void Configure(const nlohmann::json& data) override;
    bool OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) override;
    void AddToLoginBundle(const DevAccount& account, const Reply& reply) override;

    // The account's friends now (character id and name), for the features that visit them.
    std::vector<std::pair<uint64_t, std::string>> FriendsOf(const DevAccount& account);

private:
    // The handlers, by command id.
    static const DevRoute<FriendFeature> kRoutes[];
    bool Friends(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool AddFriend(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool RemoveFriend(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool AnswerApplication(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool Block(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool EnergyOnce(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool EnergyAll(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool FriendProfile(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool UserProfile(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool Recommended(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);

    struct Player {
        uint64_t charId = 0;
        std::string name, guild;
        uint32_t photo = 0, level = 1, vip = 0, loginAgo = 0;
        uint64_t power = 0;
        std::vector<std::vector<uint32_t>> heroes;
    };
    struct Friend {
        uint64_t charId = 0;
        bool sent = false;
        uint32_t receive = 0;
    };
    struct State {
        std::vector<Friend> friends;
        std::vector<uint64_t> applies, black, recommended;
        uint32_t rcvTimes = 0;
    };
    State& StateOf(const DevAccount& account);
    const Player* Find(uint64_t charId) const;
    std::string ListFrame(const State& state) const;
    void Record(uint64_t charId, const Friend* f, Protocol::ClientFriendInfo* out) const;
    // The account's friend of the given id; null when not a friend.
    static Friend* FriendOf(State& s, uint64_t id);
    void Say(const std::string& line) const {
        if (event)
            event(line);
    }

    std::vector<Player> m_players;
    std::vector<uint64_t> m_friends, m_applies, m_black, m_recommended;
    std::map<uint64_t, uint32_t> m_gifts;
    uint32_t m_energyLimit = 10, m_energy = 2;
    std::map<uint32_t, State> m_states;
};

}  // namespace Zel::DevServer
