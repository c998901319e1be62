#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "devserver/features/DevFeature.h"

namespace Zel::DevServer {

// Hero training and strengthening on the dev server. Feeding experience items raises the hero's level by the
// experience table and takes the items and their gold; strengthening takes its step's gold and raises the
// strengthen level. Reads the key "hero":
//   "expItems": {"item id": experience of one}, "cashRate": gold per experience point,
//   "levelExp": {"star": n} passing level L at that star takes n x L experience (100 x L for other stars),
//   "levelCap": the highest hero level (default: 10 x the player's level),
//   "strengthen": [{"heroLevel": n, "gold": g}, ...] one per step from strengthen level 0,
//   "variantStrengthen": the same, for the tutorial variant's users in place of "strengthen".
// A refusal answers with a word id in `ret` and changes nothing.
class HeroFeature final : public DevFeature {
public:
    static constexpr uint32_t kNoHero = 10100421;
    static constexpr uint32_t kAtCap = 10100604;
    static constexpr uint32_t kNoItem = 10100423;
    static constexpr uint32_t kNoGold = 10100510;
    static constexpr uint32_t kStrengthenMax = 10100506;
    static constexpr uint32_t kLevelShort = 10100509;

    void Configure(const nlohmann::json& data) override;
    bool OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) override;
    // A new login carries the experience and strengthen levels given so far.
    void AddToCharInfo(const DevAccount& account, Protocol::LOBBY2CLIENT_CharInfo& info) override;

    // The experience a hero keeps at its level, by account and hero (0 until the hero is fed).
    uint32_t ExpOf(const DevAccount& account, uint32_t heroId) const;
    uint32_t StrengthenOf(const DevAccount& account, uint32_t heroId) const;

private:
    struct Step {
        uint32_t heroLevel = 0, gold = 0;
    };
    struct HeroState {
        uint32_t exp = 0, strengthen = 0;
    };
    void UseExpItem(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void Force(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    uint32_t NeedAt(uint32_t level, uint32_t star) const;
    uint32_t CapOf(const DevAccount& account) const;

    std::map<uint32_t, uint32_t> m_expItems;
    uint32_t m_cashRate = 0;
    std::map<uint32_t, uint32_t> m_levelExp;  // star to experience per level
    uint32_t m_levelCap = 0;
    std::vector<Step> m_steps;
    std::vector<Step> m_variantSteps;                             // the tutorial variant users' own
    std::map<std::pair<uint32_t, uint32_t>, HeroState> m_states;  // (account, hero)
};

}  // namespace Zel::DevServer
