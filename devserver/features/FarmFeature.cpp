/*
 * Keeps one farm per character in memory and answers the farm requests of the client from it.
 * Configure reads the rules and starting values, FarmOf builds a farm from them on first use, and
 * AddToLoginBundle sends the whole state at login. After that OnRequest passes each frame through
 * kRoutes to a handler, which checks the request, changes the farm, and replies with a result code
 * and the changed grounds or well. Growth has no timer: a ground stores its plant time, Ripe
 * compares it with the clock, and watering or ripening just moves that time back. Sow and Reap are
 * the shared steps behind the single and the all-at-once requests.
 */
#include "devserver/features/FarmFeature.h"

#include <algorithm>
#include <stdexcept>

#include "devserver/DevServer.h"
#include "devserver/features/ItemsFeature.h"
#include "protocol/Codec.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "protocol/proto/territory.pb.h"

namespace Zel::DevServer {

namespace P = Zel::Protocol;

namespace {
uint32_t Number(const nlohmann::json& j, const std::string& what) {
    return DataNumber(j, "farm", what);
}
// Like Number, this fixes the section name "farm" for the shared data helpers, so the callers pass
// just the name of the entry they read.
std::vector<std::pair<uint32_t, uint32_t>> Items(const nlohmann::json& list, const std::string& what) {
    return DataItems(list, "farm", what);
}
// An empty list is refused as well as a non-list, so a list that was configured has a last entry
// for At to fall back on.
std::vector<uint32_t> Numbers(const nlohmann::json& list, const std::string& what) {
    if (!list.is_array() || list.empty())
        throw std::runtime_error("farm: " + what + " wants a list of numbers");
    std::vector<uint32_t> out;
    for (const auto& j : list) out.push_back(Number(j, what));
    return out;
}
uint32_t Now() {
    return static_cast<uint32_t>(NowSeconds());
}
// Levels count from 1, and the last entry serves every higher level. With {100, 200, 300}, level 2
// gives 200 and level 9 gives 300; level 0 reads the first entry, and an empty list gives 0.
uint32_t At(const std::vector<uint32_t>& list, uint32_t level) {
    if (list.empty())
        return 0;
    return list[std::min<size_t>(level == 0 ? 0 : level - 1, list.size() - 1)];
}
// The total is the stock left after the change, not the difference, so the caller must change the
// stock first. The flag picks the message: things given or things reduced.
std::string SeedFrame(uint32_t id, uint32_t total, bool added) {
    if (added) {
        P::LOBBY2CLIENT_SendThings things;
        auto* s = things.add_seed();
        s->set_seedid(id);
        s->set_totalnum(total);
        return GameFrame(P::LOBBY2CLIENT_SEND_THINGS_NTF, things);
    }
    P::LOBBY2CLIENT_ReduceThings things;
    auto* s = things.add_seed();
    s->set_seedid(id);
    s->set_totalnum(total);
    return GameFrame(P::LOBBY2CLIENT_REDUCE_THINGS_NTF, things);
}
}  // namespace

// A key that is absent keeps the value set before, with the notices as the exception. A bad value
// throws in the middle, and the entries read before it stay applied. Starting values reach just
// the farms created later, while prices and limits are read at each request and so take effect at
// once.
void FarmFeature::Configure(const nlohmann::json& data) {
    if (!data.is_object() || !data.contains("farm"))
        return;
    const nlohmann::json& c = data.at("farm");
    if (!c.is_object())
        throw std::runtime_error("farm: wants an object");
    // A "seeds" entry replaces the whole table. A seed without "time" or "gains" keeps the
    // defaults of Seed for them.
    if (c.contains("seeds")) {
        m_seeds.clear();
        for (const auto& [key, j] : c.at("seeds").items()) {
            if (!j.is_object())
                throw std::runtime_error("farm: seed " + key + " wants an object");
            Seed seed;
            if (j.contains("time"))
                seed.time = Number(j.at("time"), "time");
            if (j.contains("gains"))
                seed.gains = Items(j.at("gains"), "gains");
            m_seeds[DataKey(key, "farm", "seed")] = std::move(seed);
        }
    }
    if (c.contains("startSeeds"))
        m_startSeeds = Items(c.at("startSeeds"), "startSeeds");
    // Capped at the number of grounds that exist, so a larger number in the data simply opens them
    // all.
    if (c.contains("reclaimed"))
        m_reclaimed = std::min(Number(c.at("reclaimed"), "reclaimed"), LastGround - FirstGround + 1);
    if (c.contains("reclaimCost"))
        m_reclaimCost = Number(c.at("reclaimCost"), "reclaimCost");
    if (c.contains("waterMax"))
        m_waterMax = Number(c.at("waterMax"), "waterMax");
    if (c.contains("waterCost"))
        m_waterCost = Number(c.at("waterCost"), "waterCost");
    if (c.contains("timeReduce"))
        m_timeReduce = Numbers(c.at("timeReduce"), "timeReduce");
    if (c.contains("levelExp"))
        m_levelExp = Numbers(c.at("levelExp"), "levelExp");
    if (c.contains("upGold"))
        m_upGold = Number(c.at("upGold"), "upGold");
    if (c.contains("upExp"))
        m_upExp = Number(c.at("upExp"), "upExp");
    if (c.contains("helpPerDay"))
        m_helpPerDay = Number(c.at("helpPerDay"), "helpPerDay");
    if (c.contains("thankRewards"))
        m_thankRewards = Items(c.at("thankRewards"), "thankRewards");
    // Cleared even when the data has no "notices", so that configuring again doesn't pile up the
    // old ones.
    m_startNotices.clear();
    for (const auto& j : c.value("notices", nlohmann::json::array())) {
        // The character id must be an unsigned JSON number; a negative number or a string is
        // refused here instead of failing in the conversion below.
        if (!j.is_object() || !j.contains("charId") || !j.at("charId").is_number_unsigned())
            throw std::runtime_error("farm: a notice wants a \"charId\"");
        Notice n;
        n.charId = j.at("charId").get<uint64_t>();
        n.name = j.value("name", std::string());
        // Both default to 1. Status 1 is the one Thank accepts, so a notice without a status can
        // be thanked once.
        n.type = j.contains("type") ? Number(j.at("type"), "type") : 1;
        n.status = j.contains("status") ? Number(j.at("status"), "status") : 1;
        // AddToLoginBundle casts both numbers straight to the protocol's enums, so their range is
        // checked here, when the data is read.
        if (n.type > 3 || n.status > 2)
            throw std::runtime_error("farm: a notice's type wants 0 to 3 and its status 0 to 2");
        n.time = j.contains("ago") ? Number(j.at("ago"), "ago") : 0;  // seconds ago, made a time later
        m_startNotices.push_back(std::move(n));
    }
}

// Creates the farm when the character has none yet, for whatever id is passed. Callers that take
// an id from a request therefore check it first, or look in m_farms directly as WaterFriend does.
FarmFeature::Farm& FarmFeature::FarmOf(uint64_t charId) {
    auto [it, fresh] = m_farms.try_emplace(charId);
    Farm& farm = it->second;
    if (fresh) {
        const uint32_t now = Now();
        // The offset from the first ground is compared, so with m_reclaimed at 3 the offsets 0, 1
        // and 2 start open and the rest closed.
        for (uint32_t id = FirstGround; id <= LastGround; ++id)
            farm.grounds[id].reclaimed = id - FirstGround < m_reclaimed;
        farm.well.water = m_waterMax;
        // Added rather than assigned: a seed listed twice in "startSeeds" gets the sum of both
        // counts.
        for (auto [seed, count] : m_startSeeds) farm.seeds[seed] += count;
        // Taken by value, because the configured notice must keep its age in seconds for the next
        // farm that is created.
        for (Notice n : m_startNotices) {
            // The counter is shared by all farms, so a notice id isn't repeated in another farm.
            n.id = m_nextNotice++;
            // Turns the age into a point in time: with now at 1000000 and an age of 3600, the
            // notice is dated 996400. An age beyond the clock gives 0 instead of wrapping round.
            n.time = now > n.time ? now - n.time : 0;
            farm.notices.push_back(std::move(n));
        }
    }
    return farm;
}

// True once the seed's time has passed since planting: planted at 1000 with a time of 600, the
// ground is ripe from 1600 on. Empty ground is not ripe, and a seed missing from the table counts
// as time 0. The subtraction is signed and 64 bits wide, so a plant time ahead of the clock gives
// a negative age and not a huge one.
bool FarmFeature::Ripe(const Ground& g) const {
    auto seed = m_seeds.find(g.seed);
    const uint32_t time = seed == m_seeds.end() ? 0 : seed->second.time;
    return g.seed != 0 && static_cast<int64_t>(Now()) - g.plantTime >= time;
}

// Reads the ground as it is now, so handlers call it after their change. The index operator would
// add a missing ground, so the id must be one that exists.
void FarmFeature::Fill(uint64_t charId, uint32_t id, P::GroundInfo* out) {
    const Ground& g = FarmOf(charId).grounds[id];
    out->set_groundid(id);
    out->set_isreclaimed(g.reclaimed);
    // The seed part is left out for empty ground. That is how a harvested ground shows as free, as
    // its old plant time stays stored.
    if (g.seed != 0) {
        out->mutable_seed()->set_seedid(g.seed);
        out->mutable_seed()->set_planttime(g.plantTime);
    }
}

void FarmFeature::FillWell(const Farm& farm, P::FarmWell* out) const {
    out->set_level(farm.well.level);
    out->set_water(farm.well.water);
    out->set_exp(farm.well.exp);
}

// Gives the first seed with stock left, or 0 for none. The count must be tested because Sow leaves
// a used-up seed in the map with a count of 0.
uint32_t FarmFeature::FirstSeed(const Farm& farm) const {
    for (const auto& [id, count] : farm.seeds)
        if (count > 0)
            return id;
    return 0;
}

// Checks everything before it changes anything: the seed is in stock, and the ground exists, is
// reclaimed and is empty. On false, nothing was changed or sent. On success the new stock goes out
// at once, before the handler's own answer.
bool FarmFeature::Sow(Farm& farm, uint32_t ground, uint32_t seed, const Reply& reply) {
    auto held = farm.seeds.find(seed);
    auto it = farm.grounds.find(ground);
    if (held == farm.seeds.end() || held->second == 0 || it == farm.grounds.end() || !it->second.reclaimed ||
        it->second.seed != 0)
        return false;
    --held->second;
    it->second.seed = seed;
    it->second.plantTime = Now();
    reply(SeedFrame(seed, held->second, false));
    return true;
}

// The caller must have checked that the ground is ripe; this doesn't look again. A seed missing
// from the table yields nothing, but the ground is still cleared.
void FarmFeature::Reap(DevAccount& account, Farm& farm, uint32_t ground,
                       google::protobuf::RepeatedPtrField<P::ClientSource>* sources, const Reply& reply) {
    Ground& g = farm.grounds[ground];
    auto seed = m_seeds.find(g.seed);
    // The gains of this ground are collected apart from the answer's list. HarvestAll passes the
    // same list for every ground, and granting from it would give the earlier grounds' gains
    // again.
    google::protobuf::RepeatedPtrField<P::ClientSource> gains;
    if (seed != m_seeds.end())
        AddItemSources(&gains, seed->second.gains);
    ItemsFeature::GrantSources(account, gains, reply);
    for (const auto& s : gains) *sources->Add() = s;
    // Cleared last, since the lookup of the gains above needs the seed id.
    g.seed = 0;
}

// Sends up to three messages: grounds and well, then signature and notices, then the seed stock.
// The last is left out when no seed has a count above 0.
void FarmFeature::AddToLoginBundle(const DevAccount& account, const Reply& reply) {
    Farm& farm = FarmOf(account.accountId);
    P::LOBBY2Client_FarmInfo_Ntf info;
    for (uint32_t id = FirstGround; id <= LastGround; ++id) Fill(account.accountId, id, info.add_grounds());
    FillWell(farm, info.mutable_well());
    info.set_isauto(farm.isAuto);
    reply(GameFrame(P::LOBBY2CLIENT_FARMINFO_NTF, info));
    P::LOBBY2CLIENT_FarmNotice_Ntf notices;
    notices.set_signature(farm.signature);
    for (const Notice& n : farm.notices) {
        auto* r = notices.add_notice();
        r->set_id(n.id);
        r->set_time(n.time);
        r->set_charid(n.charId);
        r->set_charname(n.name);
        r->set_type(static_cast<P::FarmNoticeType>(n.type));
        r->set_status(static_cast<P::FarmNoticeStatus>(n.status));
    }
    reply(GameFrame(P::LOBBY2CLIENT_FARMNOTICE_NTF, notices));
    // The seed stock comes as things given: the bag list of the items carries none.
    P::LOBBY2CLIENT_SendThings seeds;
    for (const auto& [id, count] : farm.seeds)
        if (count > 0) {
            auto* s = seeds.add_seed();
            s->set_seedid(id);
            s->set_totalnum(count);
        }
    if (seeds.seed_size() > 0)
        reply(GameFrame(P::LOBBY2CLIENT_SEND_THINGS_NTF, seeds));
}

// Two handlers stand under two ids each, PlantAll and Ripen. They tell the requests apart by the
// frame's id, so a further id for either needs a look at that branch too.
constexpr DevRoute<FarmFeature> FarmFeature::kRoutes[] = {
    {P::CLIENT2LOBBY_RECLAIMGROUND_REQ, &FarmFeature::Reclaim},
    {P::CLIENT2LOBBY_PLANTGROUND_REQ, &FarmFeature::Plant},
    {P::CLIENT2LOBBY_WATERGROUND_REQ, &FarmFeature::Water},
    {P::CLIENT2LOBBY_HARVESTGROUND_REQ, &FarmFeature::Harvest},
    {P::CLIENT2LOBBY_ONEKEYHARVEST_REQ, &FarmFeature::HarvestAll},
    {P::CLIENT2LOBBY_ONEKEYPLANT_REQ, &FarmFeature::PlantAll},
    {P::CLIENT2LOBBY_AUTOPLANT_REQ, &FarmFeature::PlantAll},
    {P::CLIENT2LOBBY_CANCELAUTOPLANT_REQ, &FarmFeature::CancelAutoPlant},
    {P::CLIENT2LOBBY_RIPEIMMEDIATELY_REQ, &FarmFeature::Ripen},
    {P::CLIENT2LOBBY_ALLRIPEIMMEDIATELY_REQ, &FarmFeature::Ripen},
    {P::CLIENT2LOBBY_UPWATER_REQ, &FarmFeature::UpgradeWell},
    {P::CLIENT2LOBBY_CANADDWATER_REQ, &FarmFeature::CanWater},
    {P::CLIENT2LOBBY_OTHERPLAYERFARM_REQ, &FarmFeature::VisitFarm},
    {P::CLIENT2LOBBY_ADDWATER_REQ, &FarmFeature::WaterFriend},
    {P::CLIENT2LOBBY_THINKTO_REQ, &FarmFeature::Thank},
    {P::CLIENT2LOBBY_UPDATESIGNATURE_REQ, &FarmFeature::SetSignature},
};

// Each handler in the table returns true, even for a refused or unreadable request: a refusal
// travels as the code in the answer, not as the return value.
bool FarmFeature::OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    static_assert(DistinctIds(kRoutes), "a command id stands twice in the table");
    return Answer(*this, kRoutes, account, frame, reply);
}

bool FarmFeature::Reclaim(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    const uint64_t me = account.accountId;
    P::CLIENT2Lobby_ReclaimGround_Req req;
    if (!Read(req, frame, "farm: unreadable reclaim"))
        return true;
    Farm& farm = FarmOf(me);
    P::LOBBY2CLIENT_ReclaimGround_Ret ret;
    auto it = farm.grounds.find(req.groundid());
    // A reference into the account, so the subtraction below is the actual payment and the update
    // carries the new total.
    uint32_t& gold = account.character.gold;
    // An unknown ground and one already reclaimed get the same code, and this is tested before the
    // gold so that neither can cost anything.
    if (it == farm.grounds.end() || it->second.reclaimed)
        ret.set_ret(kNotReclaimable);
    else if (gold < m_reclaimCost)
        ret.set_ret(kNoGold);
    else {
        gold -= m_reclaimCost;
        it->second.reclaimed = true;
        ret.set_ret(0);
        Fill(me, req.groundid(), ret.mutable_ground());
        reply(BaseInfoUpdate({{103, gold}}));
        Say("farm: ground " + std::to_string(req.groundid()) + " reclaimed");
    }
    reply(GameFrame(P::LOBBY2CLIENT_RECLAIMGROUND_RET, ret));
    return true;
}

bool FarmFeature::Plant(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    const uint64_t me = account.accountId;
    P::CLIENT2LOBBY_PlantGround_Req req;
    if (!Read(req, frame, "farm: unreadable plant"))
        return true;
    Farm& farm = FarmOf(me);
    P::LOBBY2CLIENT_PlantGround_Ret ret;
    // Sow's reasons for refusing are not told apart: no stock, closed ground and occupied ground
    // all come back as kNoSeed.
    if (!Sow(farm, req.groundid(), req.seedid(), reply)) {
        ret.set_ret(kNoSeed);
    } else {
        ret.set_ret(0);
        Fill(me, req.groundid(), ret.mutable_ground());
        Say("farm: seed " + std::to_string(req.seedid()) + " planted on " + std::to_string(req.groundid()));
    }
    reply(GameFrame(P::LOBBY2CLIENT_PLANTGROUND_RET, ret));
    return true;
}

// Watering shortens the growth by moving the plant time back, by the saving of the well's level
// for each watering. The water comes from the player's own well.
bool FarmFeature::Water(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    const uint64_t me = account.accountId;
    P::CLIENT2LOBBY_WaterGround_Req req;
    if (!Read(req, frame, "farm: unreadable watering"))
        return true;
    Farm& farm = FarmOf(me);
    P::LOBBY2CLIENT_WaterGround_Ret ret;
    auto it = farm.grounds.find(req.groundid());
    // As many of the waterings asked for as the well holds.
    const uint32_t times =
        m_waterCost == 0 ? req.times() : std::min(req.times(), farm.well.water / m_waterCost);
    // Ground that is unknown, empty or already ripe is turned down before the water is looked at,
    // so the well loses nothing.
    if (it == farm.grounds.end() || it->second.seed == 0 || Ripe(it->second)) {
        ret.set_ret(kNotRipe);
    } else if (times == 0) {
        ret.set_ret(kNoWater);
    } else {
        // Cannot go below zero, as the count was cut to what the well holds. With a cost of 10, 35
        // in the well and 5 waterings asked for, 3 are done and 5 water is left. With a cost of 0,
        // all are done and the well stays as it is.
        farm.well.water -= times * m_waterCost;
        const uint32_t saved = times * At(m_timeReduce, farm.well.level);
        // Three waterings at 60 seconds each turn a plant time of 5000 into 4820. A saving larger
        // than the plant time stops at 0 instead of wrapping to a far later time.
        it->second.plantTime = it->second.plantTime > saved ? it->second.plantTime - saved : 0;
        ret.set_ret(0);
        ret.set_times(times);
        Fill(me, req.groundid(), ret.mutable_ground());
        Say("farm: ground " + std::to_string(req.groundid()) + " watered " + std::to_string(times) +
            " times");
    }
    reply(GameFrame(P::LOBBY2CLIENT_WATERGROUND_RET, ret));
    return true;
}

bool FarmFeature::Harvest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    const uint64_t me = account.accountId;
    P::CLIENT2LOBBY_HarvestGround_Req req;
    if (!Read(req, frame, "farm: unreadable harvest"))
        return true;
    Farm& farm = FarmOf(me);
    P::LOBBY2CLIENT_HarvestGround_Ret ret;
    auto it = farm.grounds.find(req.groundid());
    if (it == farm.grounds.end() || !Ripe(it->second)) {
        ret.set_ret(kNotRipe);
    } else {
        // Must run before Fill, so that the ground in the answer is already empty.
        Reap(account, farm, req.groundid(), ret.mutable_sources(), reply);
        ret.set_ret(0);
        ret.set_crit(1);
        Fill(me, req.groundid(), ret.mutable_ground());
        Say("farm: ground " + std::to_string(req.groundid()) + " harvested");
    }
    reply(GameFrame(P::LOBBY2CLIENT_HARVESTGROUND_RET, ret));
    return true;
}

bool FarmFeature::HarvestAll(DevAccount& account, const FrameServer::Frame&, const Reply& reply) {
    const uint64_t me = account.accountId;
    Farm& farm = FarmOf(me);
    P::LOBBY2CLIENT_OneKeyHarvest_Ret ret;
    ret.set_ret(0);
    // Reaping in the loop is possible because Reap and Fill only touch grounds that exist and add
    // none to the map being walked.
    for (auto& [id, g] : farm.grounds)
        if (Ripe(g)) {
            Reap(account, farm, id, ret.mutable_sources(), reply);
            Fill(me, id, ret.add_grounds());
        }
    // The code was set to 0 beforehand and is replaced here when not a single ground was ripe.
    if (ret.grounds_size() == 0)
        ret.set_ret(kNotRipe);
    reply(GameFrame(P::LOBBY2CLIENT_ONEKEYHARVEST_RET, ret));
    return true;
}

// Serves both the one-time planting and the switch to automatic planting. The sowing is the same;
// they differ in the answer and in the flag that the second one sets.
bool FarmFeature::PlantAll(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    const uint64_t me = account.accountId;
    Farm& farm = FarmOf(me);
    google::protobuf::RepeatedPtrField<P::GroundInfo> sown;
    // The seed is chosen anew for each ground, so the next kind takes over when one runs out. With
    // 2 of one seed, 5 of the next and 4 free grounds, two of each are sown. Every sowing sends
    // its own stock message.
    for (auto& [id, g] : farm.grounds)
        if (g.reclaimed && g.seed == 0)
            if (const uint32_t seed = FirstSeed(farm); seed != 0 && Sow(farm, id, seed, reply))
                Fill(me, id, sown.Add());
    if (frame.id == P::CLIENT2LOBBY_ONEKEYPLANT_REQ) {
        P::LOBBY2CLIENT_OneKeyPlant_Ret ret;
        ret.set_ret(sown.empty() ? kNoSeed : 0);
        *ret.mutable_ground() = sown;
        reply(GameFrame(P::LOBBY2CLIENT_ONEKEYPLANT_RET, ret));
    } else {
        // Set even when nothing could be sown, and the answer is then still 0. The login bundle
        // reports this flag.
        farm.isAuto = true;
        P::LOBBY2CLIENT_AutoPlant_Ret ret;
        ret.set_ret(0);
        ret.set_isauto(true);
        *ret.mutable_ground() = sown;
        reply(GameFrame(P::LOBBY2CLIENT_AUTOPLANT_RET, ret));
    }
    Say("farm: " + std::to_string(sown.size()) + " grounds sown");
    return true;
}

// Changes only the flag; what is already planted goes on growing.
bool FarmFeature::CancelAutoPlant(DevAccount& account, const FrameServer::Frame&, const Reply& reply) {
    const uint64_t me = account.accountId;
    FarmOf(me).isAuto = false;
    P::LOBBY2CLIENT_CancelAutoPlant_Ret ret;
    ret.set_ret(0);
    ret.set_isauto(false);
    reply(GameFrame(P::LOBBY2CLIENT_CANCELAUTOPLANT_RET, ret));
    return true;
}

bool FarmFeature::Ripen(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    const uint64_t me = account.accountId;
    // Ripening is free here: the dev server keeps no stock of the paying item's price.
    Farm& farm = FarmOf(me);
    // 0 stands for all grounds; the request for a single ground puts its id here. The same value
    // later picks the type of the answer.
    uint32_t only = 0;
    if (frame.id == P::CLIENT2LOBBY_RIPEIMMEDIATELY_REQ) {
        P::CLIENT2LOBBY_RipeImmediately_Req req;
        if (!Read(req, frame, "farm: unreadable ripening"))
            return true;
        only = req.groundid();
    }
    google::protobuf::RepeatedPtrField<P::GroundInfo> ripened;
    for (auto& [id, g] : farm.grounds)
        if ((only == 0 || id == only) && g.seed != 0 && !Ripe(g)) {
            auto seed = m_seeds.find(g.seed);
            const uint32_t time = seed == m_seeds.end() ? 0 : seed->second.time;
            // Sets the plant time exactly one growing time back, the earliest point at which Ripe
            // says yes: with now at 5000 and a time of 600 it becomes 4400.
            g.plantTime = Now() > time ? Now() - time : 0;
            Fill(me, id, ripened.Add());
        }
    if (only != 0) {
        P::LOBBY2CLIENT_RipeImmediately_Ret ret;
        // A single ground that had nothing to ripen is refused, while the request for all answers
        // 0 with an empty list.
        ret.set_ret(ripened.empty() ? kNotRipe : 0);
        if (!ripened.empty())
            *ret.mutable_ground() = ripened.Get(0);
        reply(GameFrame(P::LOBBY2CLIENT_RIPEIMMEDIATELY_RET, ret));
    } else {
        P::LOBBY2CLIENT_AllRipeImmediately_Ret ret;
        ret.set_ret(0);
        *ret.mutable_ground() = ripened;
        reply(GameFrame(P::LOBBY2CLIENT_ALLRIPEIMMEDIATELY_RET, ret));
    }
    return true;
}

// Buys experience for the well, then turns it into levels. The entry of m_levelExp for a level is
// what that level needs to move on, and the number of entries is the highest level.
bool FarmFeature::UpgradeWell(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    const uint64_t me = account.accountId;
    P::CLIENT2LOBBY_UpWater_Req req;
    if (!Read(req, frame, "farm: unreadable well use"))
        return true;
    Farm& farm = FarmOf(me);
    P::LOBBY2CLIENT_UpWater_Ret ret;
    uint32_t& gold = account.character.gold;
    // Computed in 64 bits, so a large count can't wrap round to a small price. Once the gold is
    // known to cover it, the value fits 32 bits again.
    const uint64_t cost = static_cast<uint64_t>(m_upGold) * req.times();
    // The last level can still take experience until its own entry is reached; only then is the
    // well full. With an empty list At gives 0, so the well counts as full at once.
    if (farm.well.level >= m_levelExp.size() && farm.well.exp >= At(m_levelExp, farm.well.level)) {
        // Tested before the gold, so a full well costs nothing. A count of 0 is refused below with
        // the code for missing gold.
        ret.set_ret(kWellMax);
    } else if (req.times() == 0 || gold < cost) {
        ret.set_ret(kNoGold);
    } else {
        gold -= static_cast<uint32_t>(cost);
        farm.well.exp += m_upExp * req.times();
        // One purchase can pass several levels, and the rest carries over. With {100, 200}, a well
        // at level 1 that gets 350 moves to level 2 with 250 left and stops there; the next
        // request is refused, as 250 is past 200.
        while (farm.well.level < m_levelExp.size() && farm.well.exp >= At(m_levelExp, farm.well.level)) {
            farm.well.exp -= At(m_levelExp, farm.well.level);
            ++farm.well.level;
        }
        ret.set_ret(0);
        ret.set_times(req.times());
        FillWell(farm, ret.mutable_well());
        reply(BaseInfoUpdate({{103, gold}}));
    }
    reply(GameFrame(P::LOBBY2CLIENT_UPWATER_RET, ret));
    return true;
}

// Lists the friends whose well has room. Asking creates a farm for each friend, with a full well,
// so a friend whose farm is new isn't listed until a visit or use lowers the water. Without a
// friends source the list is empty.
bool FarmFeature::CanWater(DevAccount& account, const FrameServer::Frame&, const Reply& reply) {
    P::LOBBY2CLIENT_CanAddWATER_Ret ret;
    if (friendsOf)
        for (const auto& [id, name] : friendsOf(account))
            if (FarmOf(static_cast<uint32_t>(id)).well.water < m_waterMax)
                ret.add_charid(static_cast<uint32_t>(id));
    reply(GameFrame(P::LOBBY2CLIENT_CANADDWATER_RET, ret));
    return true;
}

// The id is looked for among the account's friends before FarmOf is called, so that a made-up id
// doesn't create a farm.
bool FarmFeature::VisitFarm(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_OtherPlayerFarm_Req req;
    if (!Read(req, frame, "farm: unreadable visit"))
        return true;
    P::LOBBY2CLIENT_OtherPlayerFarm_Ret ret;
    std::string name;
    bool known = false;
    if (friendsOf)
        for (const auto& [id, n] : friendsOf(account))
            if (static_cast<uint32_t>(id) == req.charid()) {
                known = true;
                name = n;
            }
    if (!known) {
        ret.set_ret(kNoFriend);
    } else {
        Farm& farm = FarmOf(req.charid());
        // A friend's well starts half full, so that it can take water.
        if (!farm.prepared) {
            // Done once for each farm, so water given after the first visit is still there at the
            // next one. The half is a whole number: a maximum of 25 gives 12.
            farm.prepared = true;
            farm.well.water = m_waterMax / 2;
            farm.signature = "Welcome to " + name + "'s farm";
        }
        ret.set_ret(0);
        ret.set_signature(farm.signature);
        P::FarmInfo* other = ret.mutable_otherfarm();
        other->set_charid(req.charid());
        other->set_charname(name);
        for (uint32_t id = FirstGround; id <= LastGround; ++id) Fill(req.charid(), id, other->add_grounds());
        FillWell(farm, other->mutable_well());
        Say("farm: visit of " + std::to_string(req.charid()));
    }
    reply(GameFrame(P::LOBBY2CLIENT_OTHERPLAYERFARM_RET, ret));
    return true;
}

// Fills up another farm's well without taking water from the player's own; what it uses up is one
// of the helps of m_helpPerDay.
bool FarmFeature::WaterFriend(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    const uint64_t me = account.accountId;
    P::CLIENT2LOBBY_AddWater_Req req;
    if (!Read(req, frame, "farm: unreadable friend watering"))
        return true;
    Farm& mine = FarmOf(me);
    P::LOBBY2CLIENT_AddWater_Ret ret;
    ret.set_charid(req.charid());
    // Looked up without creating, unlike FarmOf: the other farm must already exist, for example
    // through a visit or the list of CanWater.
    auto known = m_farms.find(req.charid());
    if (known == m_farms.end() || req.charid() == me) {
        ret.set_ret(kNoFriend);
    } else if (known->second.well.water >= m_waterMax) {
        ret.set_ret(kWellFull);
    } else if (mine.given >= m_helpPerDay) {
        ret.set_ret(kNoHelpLeft);
    } else {
        Farm& theirs = known->second;
        // Gives the worth of one watering, capped at the maximum: with a maximum of 100 and a cost
        // of 10, a well at 95 ends at 100.
        theirs.well.water = std::min(m_waterMax, theirs.well.water + m_waterCost);
        ++mine.given;
        ret.set_ret(0);
        ret.set_friendwater(theirs.well.water);
        reply(RefreshTimesNotice(67, mine.given));
        Say("farm: watered the well of " + std::to_string(req.charid()));
    }
    reply(GameFrame(P::LOBBY2CLIENT_ADDWATER_RET, ret));
    return true;
}

// Answers a notice of the player's own farm and pays the thank rewards, the same for every notice.
bool FarmFeature::Thank(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    const uint64_t me = account.accountId;
    P::CLIENT2LOBBY_ThinkTo_Req req;
    if (!Read(req, frame, "farm: unreadable thanks"))
        return true;
    Farm& farm = FarmOf(me);
    P::LOBBY2CLIENT_ThinkTo_Ret ret;
    auto it = std::find_if(farm.notices.begin(), farm.notices.end(),
                           [&](const Notice& n) { return n.id == req.noticeid(); });
    if (it == farm.notices.end() || it->status != 1) {
        ret.set_ret(kNoNotice);
    } else {
        // Marked as thanked before the rewards are granted; a second request for this notice then
        // fails the status test and pays nothing.
        it->status = 2;
        ret.set_ret(0);
        P::FarmNoticeInfo* r = ret.mutable_notice();
        r->set_id(it->id);
        r->set_time(it->time);
        r->set_charid(it->charId);
        r->set_charname(it->name);
        r->set_type(static_cast<P::FarmNoticeType>(it->type));
        r->set_status(P::FarmNoticeStatus_IsThinked);
        AddItemSources(ret.mutable_sources(), m_thankRewards);
        // Granted from the list in the answer, so what the client is shown and what the account
        // receives come from the same entries.
        ItemsFeature::GrantSources(account, ret.sources(), reply);
    }
    reply(GameFrame(P::LOBBY2CLIENT_THINKTO_RET, ret));
    return true;
}

bool FarmFeature::SetSignature(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    const uint64_t me = account.accountId;
    P::CLIENT2LOBBY_UpdateSignature_Req req;
    if (!Read(req, frame, "farm: unreadable signature"))
        return true;
    P::LOBBY2CLIENT_UpdateSignature_Ret ret;
    // The size counts bytes, not characters: 60 characters of three bytes each make 180 and are
    // still accepted, one more byte is not. A refused text leaves the old signature in place.
    if (req.signature().size() > 180) {
        ret.set_ret(kSignatureTooLong);
    } else {
        FarmOf(me).signature = req.signature();
        ret.set_ret(0);
        ret.set_signature(req.signature());
    }
    reply(GameFrame(P::LOBBY2CLIENT_UPDATESIGNATURE_RET, ret));
    return true;
}

}  // namespace Zel::DevServer
