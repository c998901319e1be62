#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "devserver/features/DevFeature.h"

namespace Zel::DevServer {

// The seven-day events, the merged servers' seven-day contest and the consumption ranking on the dev server:
// the character's creation time and the server's age in the login bundle, the goal states with their
// notice, claims, the half-price and one-in-four purchases paid from the account's diamonds (what they give
// goes into the account's stores), the day
// rankings, the contest's info and claims, and one consumption ranking. Reads the key "sevenDays":
//   "createdAgo", "serverAge": seconds; "mergeTimes", "mergedDaysAgo": the last merge,
//   "goals": [{"id", "status", "step", "num", "price", "gives": [[type, id, count], ...]}],
//   "halfPrice": [{"id", "offer", "get": [t, i, c], "cost": [t, i, c], "discount", "sold"}],
//   "rank": [{"day", "seconds", "players": [[name, value], ...]}],
//   "compare": [{"id", "day", "top", "myRank"}], "consume": {"actid", "myRank", "players": [[server, name,
//   v]]}.
class SevenDaysFeature final : public DevFeature {
public:
    static constexpr uint32_t kNotReached = 135000019;
    static constexpr uint32_t kSoldOut = 135000027;
    static constexpr uint32_t kShort = 136000008;
    static constexpr uint32_t kNoSuchReward = 19100019;

    void Configure(const nlohmann::json& data) override;
    bool OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) override;
    void AddToCharInfo(const DevAccount& account, Protocol::LOBBY2CLIENT_CharInfo& info) override;
    void AddToLoginBundle(const DevAccount& account, const Reply& reply) override;

    struct Source {
        uint32_t type = 0, id = 0, count = 0;
    };
    struct Goal {
        uint32_t id = 0, status = 0, num = 0, price = 0;
        uint64_t step = 0;
        std::vector<Source> gives;
    };
    struct Half {
        uint32_t id = 0, offer = 0, discount = 0, sold = 0;
        Source get, cost;
    };
    struct Compare {
        uint32_t id = 0, day = 0, myRank = 0;
        std::string top;
    };

private:
    // The handlers, by command id.
    static const DevRoute<SevenDaysFeature> kRoutes[];
    bool Ranking(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool Standings(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool ConsumeRank(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);

    struct State {
        std::map<uint32_t, Goal> goals;
        std::map<uint32_t, std::vector<uint32_t>> compareGot;
    };
    State& StateOf(const DevAccount& account);
    bool Claim(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool HalfBuy(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool OneInFour(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool CompareReward(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void SendGoal(const Goal& goal, const Reply& reply) const;
    // Puts what a reply gave into the account's stores and sends the notices of the change.
    void Credit(DevAccount& account,
                const google::protobuf::RepeatedPtrField<Protocol::ClientSource>& sources,
                const Reply& reply) const;
    std::string Global() const;
    std::string CompareInfo(const State& state, uint32_t cmd) const;

    uint32_t m_createdAgo = 3600, m_serverAge = 3600, m_mergeTimes = 0, m_mergedDaysAgo = 0;
    std::vector<Goal> m_goals;
    std::vector<Half> m_half;
    struct RankDay {
        uint32_t day = 0, seconds = 0;
        std::vector<std::pair<std::string, uint32_t>> players;
    };
    std::vector<RankDay> m_rank;
    std::vector<Compare> m_compare;
    uint32_t m_consumeAct = 0, m_consumeMyRank = 0;
    struct Consumer {
        std::string server, name;
        uint32_t value = 0;
    };
    std::vector<Consumer> m_consumers;
    std::map<uint32_t, State> m_states;
};

}  // namespace Zel::DevServer
