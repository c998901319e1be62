#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "devserver/features/DevFeature.h"

namespace Zel::DevServer {

// The account-wide bonuses on the dev server: hero unlocking, god-weapon promotion and the medal tasks with
// their Medal points. Reads the key "bonus":
//   "awakeRows": {"row id": hero id, ...} the heroes that unlocking rows grant, "awaked": [row ids unlocked],
//   "godWeapons": {"weapon id": [gold per promotion from level 0, ...], ...}, "godWeaponLevels": {"id": lv},
//   "medal": Medal points at login,
//   "medalTasks": [{"id": n, "target": t, "count": c, "points": p, "got": 0/1, "show": 0/1}] the medal tasks,
//   "equipChain": {"older item id": next item id, ...} and "equipGold": gold per older strengthening,
//   "olderEquip": {"hero id": [older item id per slot, ...], ...} the older items those heroes wear at login.
class BonusFeature final : public DevFeature {
public:
    static constexpr uint32_t kNoSuchRow = 17850009;
    static constexpr uint32_t kHighestLevel = 14820200;
    static constexpr uint32_t kNoGold = 136000006;
    static constexpr uint32_t kNotDone = 17910029;

    void Configure(const nlohmann::json& data) override;
    bool OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) override;
    void AddToCharInfo(const DevAccount& account, Protocol::LOBBY2CLIENT_CharInfo& info) override;

private:
    struct Task {
        uint32_t id = 0, target = 1, count = 0, points = 0;
        bool got = false, show = true;
    };
    struct State {
        std::vector<uint32_t> awaked;
        std::map<uint32_t, uint32_t> levels;
        uint32_t medal = 0;
        std::vector<Task> tasks;
        std::map<std::pair<uint32_t, uint32_t>, uint32_t> slots;  // (hero, slot) -> older item id
    };
    State& StateOf(const DevAccount& account);
    void Awake(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void Promote(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void Commit(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void Strengthen(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);

    std::map<uint32_t, uint32_t> m_awakeRows;
    std::vector<uint32_t> m_awaked;
    std::map<uint32_t, std::vector<uint32_t>> m_godWeapons;
    std::map<uint32_t, uint32_t> m_levels;
    uint32_t m_medal = 0;
    std::vector<Task> m_tasks;
    std::map<uint32_t, uint32_t> m_equipChain;
    uint32_t m_equipGold = 0;
    std::map<uint32_t, std::vector<uint32_t>> m_olderEquip;
    std::map<uint32_t, State> m_states;
};

}  // namespace Zel::DevServer
