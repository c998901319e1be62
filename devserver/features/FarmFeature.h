#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "devserver/features/DevFeature.h"

namespace Zel::Protocol {
class GroundInfo;
class FarmWell;
}  // namespace Zel::Protocol

namespace Zel::DevServer {

// The farm on the dev server: nine grounds, a seed stock and a well per account, growing by the server's
// clock; reclaiming for gold, planting, watering, ripening, harvests credited through the items' store,
// one-key and automatic planting, the well's upgrade, visits to the friends' farms and watering their wells,
// the notices with their thanks, and the signature. Reads "farm":
//   "seeds": {"<seedId>": {"time": s, "gains": [[itemId, count], ...]}}   growing seconds and harvest
//   "startSeeds": [[seedId, count], ...]      the stock of a new account
//   "reclaimed": n                            grounds 1001.. reclaimed from the start (default 2)
//   "reclaimCost": gold                       per ground (default 1000; the client's config/farm agrees)
//   "waterMax", "waterCost": n                the well's size and one watering (defaults 50, 10)
//   "timeReduce": [s, ...]                    seconds one watering saves, by well level (default [10, 20,
//   30]) "levelExp": [n, ...]                      experience of each well level (default [100, 200, 300])
//   "upGold", "upExp": n                      one use of the well (defaults 100 gold, 25 experience)
//   "helpPerDay": n                           waterings a player may give a day (default 3)
//   "thankRewards": [[itemId, count], ...]    what a thank gives
//   "notices": [{"charId", "name", "type", "status", "ago"}]   the notices of a new account
class FarmFeature final : public DevFeature {
public:
    static constexpr uint32_t kNotReclaimable = 18010019;
    static constexpr uint32_t kNoGold = 10100502;
    static constexpr uint32_t kNoSeed = 18010018;
    static constexpr uint32_t kNotEmpty = 18010019;
    static constexpr uint32_t kNoWater = 18010021;
    static constexpr uint32_t kNotRipe = 18010020;
    static constexpr uint32_t kWellFull = 18010037;
    static constexpr uint32_t kNoHelpLeft = 18010039;
    static constexpr uint32_t kNoFriend = 445;
    static constexpr uint32_t kWellMax = 444;
    static constexpr uint32_t kSignatureTooLong = 446;
    static constexpr uint32_t kNoNotice = 447;
    static constexpr uint32_t FirstGround = 1001, LastGround = 1009;

    // The account's friends (character id, name); DevFeatures.cpp hands in the friends feature's list.
    std::function<std::vector<std::pair<uint64_t, std::string>>(const DevAccount&)> friendsOf;

    void Configure(const nlohmann::json& data) override;
    bool OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) override;
    void AddToLoginBundle(const DevAccount& account, const Reply& reply) override;

private:
    // The handlers, by command id.
    static const DevRoute<FarmFeature> kRoutes[];
    bool Reclaim(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool Plant(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool Water(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool Harvest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool HarvestAll(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool PlantAll(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool CancelAutoPlant(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool Ripen(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool UpgradeWell(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool CanWater(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool VisitFarm(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool WaterFriend(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool Thank(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool SetSignature(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);

    struct Ground {
        bool reclaimed = false;
        uint32_t seed = 0, plantTime = 0;
    };
    struct Well {
        uint32_t level = 1, water = 0, exp = 0;
    };
    struct Notice {
        uint64_t id = 0;
        uint32_t time = 0, type = 1, status = 1;
        uint64_t charId = 0;
        std::string name;
    };
    struct Farm {
        std::map<uint32_t, Ground> grounds;
        Well well;
        std::map<uint32_t, uint32_t> seeds;
        bool isAuto = false;
        std::string signature;
        std::vector<Notice> notices;
        uint32_t given = 0;     // waterings given to other farms today
        bool prepared = false;  // a friend's farm set up for its first visit
    };
    struct Seed {
        uint32_t time = 60;
        std::vector<std::pair<uint32_t, uint32_t>> gains;
    };

    Farm& FarmOf(uint64_t charId);
    void Fill(uint64_t charId, uint32_t id, Protocol::GroundInfo* out);
    void FillWell(const Farm& farm, Protocol::FarmWell* out) const;
    bool Ripe(const Ground& g) const;
    // Sows the seed: one taken from the stock, its new total told on `reply`.
    bool Sow(Farm& farm, uint32_t ground, uint32_t seed, const Reply& reply);
    // Harvests a ripe ground: its gains credited through the items' store and added to `sources`.
    void Reap(DevAccount& account, Farm& farm, uint32_t ground,
              google::protobuf::RepeatedPtrField<Protocol::ClientSource>* sources, const Reply& reply);
    uint32_t FirstSeed(const Farm& farm) const;
    void Say(const std::string& line) const {
        if (event)
            event(line);
    }

    std::map<uint32_t, Seed> m_seeds{{6001, {60, {{5001, 1}}}}};
    std::vector<std::pair<uint32_t, uint32_t>> m_startSeeds{{6001, 5}};
    uint32_t m_reclaimed = 2, m_reclaimCost = 1000, m_waterMax = 50, m_waterCost = 10;
    std::vector<uint32_t> m_timeReduce{10, 20, 30}, m_levelExp{100, 200, 300};
    uint32_t m_upGold = 100, m_upExp = 25, m_helpPerDay = 3;
    std::vector<std::pair<uint32_t, uint32_t>> m_thankRewards{{5001, 1}};
    std::vector<Notice> m_startNotices;
    std::map<uint64_t, Farm> m_farms;  // by character id: the accounts' and their friends'
    uint64_t m_nextNotice = 1;
};

}  // namespace Zel::DevServer
