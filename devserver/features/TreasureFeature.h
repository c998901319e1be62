#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "devserver/features/DevFeature.h"

namespace Zel::Protocol {
class ClientBattlePlayer;
class ClientQuest;
class RobPrize;
}  // namespace Zel::Protocol

namespace Zel::DevServer {

// Treasure robbing on the dev server: the rob targets of a fragment (the other accounts of the data file
// and robots), single robs fought by the client and five-fold robs settled at once, each win paying the
// fragment by chance; combining, the boxes of a won rob, one-key robbing and the protection items. Reads
// "treasure":
//   "treasures": {"id": {"fragments": [itemId, ...], "cost": energy}}   what the client's table holds
//   "chance": percent          a won rob's chance of the fragment (default 50)
//   "seed": n                  the chance's random seed (default 1)
//   "robots": n                robots offered beside the accounts (default 1)
//   "base": [[itemId, count], ...]   what every won rob gives besides the fragment
//   "boxes": [[itemId, count], ...]  the prizes a won single rob shows in its boxes (at most five)
//   "openings": n              boxes a won rob opens (default 1)
//   "protection": seconds of the normal and advanced items ([7200, 28800])
//   "quests": [{"id": questId, "target": robs, "gold": n}]   the treasure tasks, done by rob attempts
class TreasureFeature final : public DevFeature {
public:
    // Refusals (word ids the client shows).
    static constexpr uint32_t kNoTreasure = 97105500;
    static constexpr uint32_t kNoEnergy = 10170211;
    static constexpr uint32_t kNoTarget = 97105501;
    static constexpr uint32_t kMissingFragments = 97105502;
    static constexpr uint32_t kNoBox = 97105503;
    static constexpr uint32_t kNoItem = 10140071;
    static constexpr uint32_t kProtectNormal = 125000190, kProtectAdvanced = 125000200;
    static constexpr uint32_t kQuestNotDone = 10110711;

    void Configure(const nlohmann::json& data) override;
    bool OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) override;
    void AddToCharInfo(const DevAccount& account, Protocol::LOBBY2CLIENT_CharInfo& info) override;

private:
    struct Treasure {
        std::vector<uint32_t> fragments;
        uint32_t cost = 2;
    };
    struct Target {
        uint64_t charId = 0;
        std::string name;
        uint32_t level = 1;
        std::vector<std::pair<uint32_t, uint32_t>> heroes;  // template id, level
        bool robot = false;
    };
    struct Quest {
        uint32_t id = 0, target = 1, gold = 0;
    };
    struct State {
        uint32_t fragment = 0, treasure = 0;               // the rob under way
        std::vector<std::pair<uint32_t, uint32_t>> shown;  // the boxes of the last won single rob
        bool boxesOpened = true;
        uint32_t robs = 0;              // rob attempts, for the quests
        std::vector<uint32_t> claimed;  // quests whose reward was taken
    };

    // The handlers, by command id.
    static const DevRoute<TreasureFeature> kRoutes[];
    bool Targets(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool RobStart(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool RobEnd(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool OpenBoxes(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool Combine(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool OneKeyRob(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool OneKeyRobEnd(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool CommitQuest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool UseProtection(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);

    const Treasure* Find(uint32_t treasureId, uint32_t fragment) const;
    std::vector<Target> TargetsFor(const DevAccount& account) const;
    void FillTarget(const DevAccount& account, const Target& target, Protocol::ClientBattlePlayer& out) const;
    // One rob attempt's prize; the fragment by chance. Grants what it gives.
    void Rob(DevAccount& account, uint32_t fragment, bool withBoxes, Protocol::RobPrize& prize,
             const Reply& reply);
    bool Pay(DevAccount& account, const Treasure& t, const Reply& reply);
    void FillQuest(const State& s, const Quest& q, Protocol::ClientQuest& out) const;
    // Counts rob attempts and tells the client of the quests they move.
    void Robbed(State& s, uint32_t attempts, const Reply& reply) const;
    const Quest* FindQuest(uint32_t id) const;

    std::map<uint32_t, Treasure> m_treasures;
    uint32_t m_chance = 50, m_robots = 1, m_openings = 1;
    std::vector<std::pair<uint32_t, uint32_t>> m_base{{5001, 1}},
        m_boxes{{5001, 1}, {5002, 1}, {121000060, 1}};
    uint32_t m_protection[2] = {7200, 28800};
    // The data file's accounts as targets, with their user ids.
    std::vector<std::pair<std::string, Target>> m_accounts;
    std::mt19937 m_random{1};
    std::map<uint32_t, State> m_states;  // by account
    std::vector<Quest> m_quests;
};

}  // namespace Zel::DevServer
