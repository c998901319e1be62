#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "devserver/features/DevFeature.h"

namespace Zel::DevServer {

// Recruitment on the dev server: the box info (free copper draws used, the four free-draw cooldowns, the
// next-rare counters, the astrology camp and luck with its history), draws that take their cost and give the
// next rewards of a list, the astrology luck hero and the lucky-user list. Reads the key "recruit":
//   "copperFreePerDay": free copper draws a day, "cooldowns": [copper, diamond, astrology, ghost] seconds a
//   free draw waits after use, "startCooldowns": the same at login,
//   "costs": {"<box type>": [[type, id, count], ...]} the ways to pay a draw, the first one held is taken
//   (diamonds are the character's),
//   "copperPool", "heroPool", "astrologyPool", "ghostPool": [[type, id, count], ...] given in turn, one per
//   draw, "variantPools": {"heroPool": [...], ...} drawn by the tutorial variant's users in place of those
//   pools, "newAccountPools": the same for the other accounts the data file does not prepare (new ones),
//   "astrology": {"country": n, "nextSeconds": s, "luckPerDraw": n, "luckMax": n}, "lucky": [{"id": n,
//   "name": text, "server": text, "hero": id}] the lucky users.
class RecruitFeature final : public DevFeature {
public:
    static constexpr uint32_t kShort = 5;
    static constexpr uint32_t kNotFree = 10130004;
    static constexpr uint32_t kBadBox = 10130007;
    static constexpr uint32_t kLuckShort = 139003004;

    void Configure(const nlohmann::json& data) override;
    bool OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) override;

private:
    struct Source {
        uint32_t type = 0, id = 0, count = 0;
    };
    struct Lucky {
        uint64_t id = 0;
        std::string name, server;
        uint32_t hero = 0;
    };
    struct State {
        uint32_t copperUsed = 0;
        std::array<int64_t, 4> freeAt{};  // the second each free draw comes back
        uint32_t luck = 0;
        std::vector<std::pair<Source, uint32_t>> history;
        std::map<std::string, size_t> next;  // the next entry of each pool
    };
    State& StateOf(const DevAccount& account);
    void BoxInfo(DevAccount& account, const Reply& reply);
    void OpenBox(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void AstrologyHero(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void HireList(const FrameServer::Frame& frame, const Reply& reply);
    // Takes the first way of paying the account can afford; false when it can afford none.
    bool Pay(DevAccount& account, const std::vector<Source>& ways, const Reply& reply);
    void Give(DevAccount& account, const std::vector<Source>& rewards, const Reply& reply);

    uint32_t m_copperFree = 5;
    std::array<uint32_t, 4> m_cooldowns{600, 3600, 3600, 3600};
    std::array<uint32_t, 4> m_startCooldowns{};
    std::map<uint32_t, std::vector<Source>> m_costs;
    std::map<std::string, std::vector<Source>> m_pools;
    std::map<std::string, std::vector<Source>> m_variantPools;     // the tutorial variant users' own
    std::map<std::string, std::vector<Source>> m_newAccountPools;  // the new accounts' own
    const std::map<std::string, std::vector<Source>> m_noPools{};  // the prepared accounts: the shared pools
    std::set<std::string> m_prepared;                              // the accounts the data file prepares
    uint32_t m_country = 1, m_nextSeconds = 3600, m_luckPerDraw = 10, m_luckMax = 100;
    std::vector<Lucky> m_lucky;
    std::map<uint32_t, State> m_states;
};

}  // namespace Zel::DevServer
