#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "devserver/features/DevFeature.h"
#include "devserver/features/ShopFeature.h"

namespace Zel::DevServer {

// The hero growth steps on the dev server: awakening (putting the awakening items in, combining them,
// awakening), wings, deification and costumes. Every step charges its cost from the account (gold, diamonds
// and item stacks, through the shop's payment) and refuses with a word id when something is short. Reads
// the key "heroGrowth":
//   "awake": {"<hero id>": [{"items": [item id, ...], "cost": [[type, id, count], ...]}, ...]} one entry
//            per awakening level from 0: the items the slots need and what the awakening then takes,
//   "recipes": {"<item id>": {"cost": [[type, id, count], ...]}} what combining one item takes (a combining
//            of an item without a recipe here is left to the items feature),
//   "wings": [{"cost": [[type, id, count], ...], "luckyMax": n, "rate": r}, ...] one entry per wings level
//            from 0: every attempt takes the cost and adds r to the luck rate; reaching luckyMax raises the
//            level and starts the rate at 0,
//   "deification": [{"cost": [[type, id, count], ...], "star": s}, ...] one per level from 0: the step
//            raises a hero below star s to s,
//   "fashion": {"<hero id>": {"item": costume item id, "levels": [[[type, id, count], ...], ...]}} the
//            costume item must be held to activate it (it stays the hero's afterwards); levels[L] is the cost
//            of going from level L to L + 1, from level 0 after the activation,
//   "stars": {"<hero id>": [[[type, id, count], ...], ...]} stars[S - 1] is the cost of raising that hero
//            from star S to S + 1; a hero at a star past its list is at the top.
class HeroGrowthFeature final : public DevFeature {
public:
    static constexpr uint32_t kNoHero = 10100421;
    static constexpr uint32_t kShort = 10100510;
    static constexpr uint32_t kAtMax = 10100828;
    static constexpr uint32_t kNotInSlots = 10100806;
    static constexpr uint32_t kNoRecipe = 10710091;
    static constexpr uint32_t kNoCostume = 10100506;

    using Source = ShopFeature::Source;
    struct State {
        uint32_t awakeLevel = 0, wingsLevel = 0, wingsRate = 0, huaShen = 0, fashionLv = 0;
        bool fashionActive = false, fashionOn = false;  // the costume is the hero's; it is worn
        std::vector<uint32_t> awakeItems;
    };

    void Configure(const nlohmann::json& data) override;
    bool OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) override;
    // A new login carries the growth given so far.
    void AddToCharInfo(const DevAccount& account, Protocol::LOBBY2CLIENT_CharInfo& info) override;

    // The growth of a hero of an account (all 0 until it grows).
    State StateOf(const DevAccount& account, uint32_t heroId) const;

private:
    struct AwakeStep {
        std::vector<uint32_t> items;
        std::vector<Source> cost;
    };
    struct WingsStep {
        std::vector<Source> cost;
        uint32_t luckyMax = 0, rate = 0;
    };
    struct HuaShenStep {
        std::vector<Source> cost;
        uint32_t star = 0;
    };
    struct Costume {
        uint32_t item = 0;
        std::vector<std::vector<Source>> levels;
    };
    void WearWakeEquip(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void Wake(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void Combine(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void UpWings(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void Deify(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void PutFashion(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void UpFashion(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void UpStar(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void Say(const std::string& line) const {
        if (event)
            event("hero growth: " + line);
    }

    std::map<uint32_t, std::vector<AwakeStep>> m_awake;
    std::map<uint32_t, std::vector<Source>> m_recipes;
    std::vector<WingsStep> m_wings;
    std::vector<HuaShenStep> m_huaShen;
    std::map<uint32_t, Costume> m_costumes;
    std::map<uint32_t, std::vector<std::vector<Source>>> m_stars;
    std::map<std::pair<uint32_t, uint32_t>, State> m_states;  // (account, hero)
};

}  // namespace Zel::DevServer
