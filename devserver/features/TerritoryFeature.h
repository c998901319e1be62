#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "devserver/features/DevFeature.h"

namespace Zel::Protocol {
class PlayerTerritoryChapter;
}

namespace Zel::DevServer {

// The territory on the dev server: the player's manors, conquered one after another by battle, hero patrols
// whose events its own clock pushes while they run, the claim of their rewards (through the items' store),
// the friends' manors with their riots and suppression, and the territory skills. Reads "territory":
//   "manors": n                        manors in the table (default 3)
//   "skillLevels": n                   levels of every manor's skill (default 3)
//   "lengths": [s1, s2]                seconds of a patrol of time kind 1, 2, ... (default [20, 60])
//   "eventSeconds": s                  seconds between a patrol's events (default 4)
//   "eventWord": id                    word of a reward event; "eventRewards": [[itemId, count], ...]
//   "conquestRewards": [[itemId, count], ...]
//   "suppressPerDay": n                the player's suppressions a day (default 3)
//   "friends": [{"charId": id, "name": s, "photo": p, "level": l, "star": q, "offlineAgo": s,
//                "passed": n, "patrols": [{"manor": m, "hero": h, "riot": true}]}]
class TerritoryFeature final : public DevFeature {
public:
    static constexpr uint32_t kNotPassed = 373;
    static constexpr uint32_t kPatroled = 374;
    static constexpr uint32_t kHeroPatroling = 375;
    static constexpr uint32_t kNotOver = 376;
    static constexpr uint32_t kNoSuppress = 139109004;

    TerritoryFeature();
    ~TerritoryFeature() override;
    TerritoryFeature(const TerritoryFeature&) = delete;
    TerritoryFeature& operator=(const TerritoryFeature&) = delete;

    void Configure(const nlohmann::json& data) override;
    bool OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) override;

    // Events pushed so far; for the tests.
    uint32_t EventsPushed() const;

private:
    struct Event {
        uint32_t id = 0, type = 0, begin = 0, rate = 1;
        std::vector<std::pair<uint32_t, uint32_t>> items;
    };
    struct Patrol {
        uint32_t hero = 0, begin = 0, end = 0, gains = 0, nextEvent = 0;
        std::vector<Event> events;
    };
    struct Territory {
        uint32_t passed = 0;
        std::map<uint32_t, Patrol> patrols;  // by manor
        std::map<uint32_t, uint32_t> skills;
        uint32_t suppressed = 0;
    };
    struct Friend {
        uint64_t charId = 0;
        std::string name;
        uint32_t photo = 0, level = 1, star = 0, offlineAgo = 0, passed = 0;
        struct Watch {
            uint32_t manor = 0, hero = 0;
            bool riot = false;
        };
        std::vector<Watch> patrols;
    };

    // The handlers, by command id.
    static const DevRoute<TerritoryFeature> kRoutes[];
    bool GetInfo(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool ConquestBattle(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool ConquestResult(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool StartPatrol(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool PatrolRewards(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool FriendList(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool FriendInfo(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool Suppress(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool UpSkill(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);

    std::string InfoRecord(const Territory& t, uint32_t ret, uint32_t cmd) const;
    void Fill(const Patrol& p, uint32_t manor, Protocol::PlayerTerritoryChapter& out) const;
    void Clock();

    uint32_t m_manors = 3;
    uint32_t m_skillLevels = 3;
    std::vector<uint32_t> m_lengths{20, 60};
    uint32_t m_eventSeconds = 4;
    uint32_t m_eventWord = 97107001;
    std::vector<std::pair<uint32_t, uint32_t>> m_eventRewards{{5001, 1}};
    std::vector<std::pair<uint32_t, uint32_t>> m_conquestRewards{{5001, 1}};
    uint32_t m_suppressPerDay = 3;
    std::vector<Friend> m_friends;

    // State, shared with the clock thread
    mutable std::mutex m_lock;
    std::condition_variable m_wake;
    std::map<uint32_t, Territory> m_territories;  // by account
    uint32_t m_pushed = 0;
    bool m_stopping = false;
    std::thread m_clock;
};

}  // namespace Zel::DevServer
