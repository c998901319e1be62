/*
 * Runs a climb of floors in groups of three, with one State for each account: the current run plus
 * what outlives it, such as best stars, coins and used tries. OnRequest picks a handler from
 * kRoutes; the handler checks the State, changes it and replies. A fight takes two requests:
 * Attack or AttackElite notes what is being fought, and the matching result handler settles it.
 * Won and swept floors both go through Finish, which opens a stop after every third floor with
 * chests, a buff and goods. Configure sets the rules and the starting values that StateOf copies.
 */
#include "devserver/features/UnchartedFeature.h"

#include <algorithm>
#include <stdexcept>

#include "devserver/DevServer.h"
#include "devserver/features/CampaignFeature.h"
#include "devserver/features/ItemsFeature.h"
#include "protocol/Codec.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/ghost.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::DevServer {

namespace P = Zel::Protocol;

namespace {
constexpr uint32_t kCoinType = 144;  // the mode's coin
constexpr uint32_t kGold = 103;

uint32_t Number(const nlohmann::json& j, const std::string& what) {
    return DataNumber(j, "uncharted", what);
}
// Reads a list of numbers; an empty list is accepted, so code that indexes such a list has to
// check its size first.
std::vector<uint32_t> Numbers(const nlohmann::json& j, const std::string& what) {
    if (!j.is_array())
        throw std::runtime_error("uncharted: " + what + " wants a list of numbers");
    std::vector<uint32_t> out;
    for (const auto& v : j) out.push_back(Number(v, what));
    return out;
}
void AddRes(google::protobuf::RepeatedPtrField<P::ClientSource>* out, uint32_t type, uint32_t id,
            uint32_t n) {
    P::ClientSource* s = out->Add();
    s->set_sourcetype(type);
    s->set_sourceid(id);
    s->set_sourcenum(n);
}
}  // namespace

// Reads the "uncharted" object over the defaults: a key that is left out keeps the value the field
// already has. Data without that object changes nothing, while a value of the wrong shape throws
// with the key's name in the message.
void UnchartedFeature::Configure(const nlohmann::json& data) {
    if (!data.is_object() || !data.contains("uncharted"))
        return;
    const nlohmann::json& c = data.at("uncharted");
    if (!c.is_object())
        throw std::runtime_error("uncharted: wants an object");
    auto num = [&c](const char* key, uint32_t& field) {
        if (c.contains(key))
            field = Number(c.at(key), key);
    };
    num("floors", m_floors);
    num("freeEntries", m_freeEntries);
    num("eliteFree", m_eliteFree);
    num("boxFree", m_boxFree);
    num("boxMax", m_boxMax);
    num("coinPerStar", m_coinPerStar);
    // Whole groups of three are needed because Finish opens a stop at each multiple of 3 and
    // Robots subtracts 3 from the floor count. Zero has its own test, since 0 % 3 is 0 as well.
    if (m_floors == 0 || m_floors % 3 != 0)
        throw std::runtime_error("uncharted: floors wants a multiple of 3");
    if (c.contains("boxPrices"))
        m_boxPrices = Numbers(c.at("boxPrices"), "boxPrices");
    // This has to come after "floors" is read, as the length of the list is checked against
    // m_floors. With 6 floors, [3, 3, 2] passes and leaves the last three floors unbeaten, while a
    // list of seven entries is refused.
    if (c.contains("best")) {
        m_startBest = Numbers(c.at("best"), "best");
        if (m_startBest.size() > m_floors ||
            std::any_of(m_startBest.begin(), m_startBest.end(), [](uint32_t s) { return s > 3; }))
            throw std::runtime_error("uncharted: best wants at most one star count (0 to 3) a floor");
    }
    if (c.contains("eliteLimits"))
        m_eliteLimits = Numbers(c.at("eliteLimits"), "eliteLimits");
    if (c.contains("buffs")) {
        if (!c.at("buffs").is_object())
            throw std::runtime_error("uncharted: buffs wants {\"id\": stars, ...}");
        // The configured buffs replace the default ones instead of being merged with them.
        m_buffs.clear();
        for (const auto& [key, value] : c.at("buffs").items())
            m_buffs[DataKey(key, "uncharted", "buff id")] = Number(value, "buff price");
    }
    if (c.contains("floorRewards"))
        m_floorRewards = DataItems(c.at("floorRewards"), "uncharted", "floorRewards");
    if (c.contains("chestRewards"))
        m_chestRewards = DataItems(c.at("chestRewards"), "uncharted", "chestRewards");
    if (c.contains("eliteRewards"))
        m_eliteRewards = DataItems(c.at("eliteRewards"), "uncharted", "eliteRewards");
    if (c.contains("goods")) {
        const nlohmann::json& g = c.at("goods");
        // The item pair is required once "goods" is given; price and discount may be left out and
        // then keep their earlier values.
        if (!g.is_object() || !g.contains("item") || !g.at("item").is_array() || g.at("item").size() != 2)
            throw std::runtime_error("uncharted: goods wants {\"item\": [itemId, count], \"price\": d}");
        m_goodsItem = {Number(g.at("item")[0], "goods item"), Number(g.at("item")[1], "goods count")};
        m_goodsPrice = g.contains("price") ? Number(g.at("price"), "goods price") : m_goodsPrice;
        if (g.contains("discount")) {
            if (!g.at("discount").is_number())
                throw std::runtime_error("uncharted: goods discount wants a number");
            m_goodsDiscount = g.at("discount").get<float>();
        }
    }
    if (c.contains("openRuns")) {
        const nlohmann::json& open = c.at("openRuns");
        if (!open.is_array() ||
            std::any_of(open.begin(), open.end(), [](const auto& u) { return !u.is_string(); }))
            throw std::runtime_error("uncharted: openRuns wants a list of account names");
        m_openRuns.clear();
        for (const auto& u : open) m_openRuns.insert(u.get<std::string>());
    }
}

// Gives the account's State, making it on first use. The configured best stars and open runs are
// copied in only at that moment, so a later Configure does not reach accounts that already have a
// State.
UnchartedFeature::State& UnchartedFeature::StateOf(const DevAccount& account) {
    auto [it, fresh] = m_states.try_emplace(account.accountId);
    if (fresh) {
        it->second.best = m_startBest;
        for (uint32_t s : m_startBest) it->second.totalStar += s;
        // An account whose day's first run is already entered: its floors show at once.
        if (m_openRuns.count(account.uid) != 0) {
            // The run counts as a used entry, just as if the account had come in through
            // EnterOrLeave. It starts at floor 0, so the first floor it can fight is 1.
            it->second.run.active = true;
            it->second.entriesUsed = 1;
        }
    }
    return it->second;
}

void UnchartedFeature::AddToCharInfo(const DevAccount& account, P::LOBBY2CLIENT_CharInfo& info) {
    // This runs through StateOf, so building the character info can be what creates the account's
    // State.
    info.set_passsecretholeelitemaxid(StateOf(account).eliteMax);
}

bool UnchartedFeature::AtStop(const Run& r) const {
    // A stop stays open while either a chest can still be opened or a buff is still offered, so
    // closing it means using up boxTimes and emptying the offer too. The floor > 0 test keeps a
    // new run from counting as a stop, because 0 % 3 is 0.
    return r.active && r.floor > 0 && r.floor % 3 == 0 && (r.boxTimes < m_boxMax || !r.offer.empty());
}

// A template because several reply types carry the same goods field. When no goods are on sale the
// field stays unset in the reply.
template <class Msg>
void UnchartedFeature::AddGoods(const State& s, Msg& ret) const {
    if (!s.goods)
        return;
    P::ClientGoodsInfo* g = ret.mutable_goods();
    AddRes(g->mutable_sell(), 2, m_goodsItem.first, m_goodsItem.second);
    AddRes(g->mutable_cost(), 1, 104, m_goodsPrice);
    g->set_bsale(true);
    // The discount is only passed to the client; BuyGoods charges m_goodsPrice as it stands.
    g->set_discount(m_goodsDiscount);
}

// Builds the whole state of the mode as one frame. There is a single hole, with id 1, so currid is
// 1 during a run and 0 outside one, and the hole's record is added only when some floor has a best
// entry.
std::string UnchartedFeature::Info(const State& s) const {
    P::LOBBY2CLIENT_GetSecretHoleInfo_Ret ret;
    ret.set_currid(s.run.active ? 1 : 0);
    ret.set_floor(s.run.floor);
    ret.set_boxtimes(s.run.boxTimes);
    for (uint32_t b : s.run.buffs) ret.add_buff(b);
    if (!s.best.empty()) {
        P::SecretHole* hole = ret.add_hole();
        hole->set_id(1);
        for (uint32_t star : s.best) hole->add_star(star);
    }
    ret.set_totalstar(s.totalStar);
    ret.set_stars(s.run.stars);
    for (uint32_t b : s.run.offer) ret.add_buff_buy(b);
    AddGoods(s, ret);
    ret.set_floor_stars(s.run.floorStars);
    ret.set_last_floor(s.lastFloor);
    return GameFrame(P::LOBBY2CLIENT_GETSECRETHOLEINFO_RET, ret);
}

// The floor's guard: the account's own team held well below its levels, stronger with the floor and the
// difficulty, so that the easy floors can be won.
void UnchartedFeature::Robot(const DevAccount& account, uint32_t floorIndex, uint32_t diff,
                             P::ClientBattlePlayer& out) const {
    // The guard starts as a copy of the account's own team, so its strength follows the player's;
    // the lines below then scale the levels and replace the identity.
    CampaignFeature::FillBattlePlayer(account, out);
    // floorIndex counts from 0 and diff from 1 to 3, so step runs from 1 to m_floors + 2. That
    // stays below the divisor m_floors + 6, which keeps each guard under the player's levels. With
    // 30 floors, a level 60 hero becomes 60 * 1 / 36 = 1 on the easiest fight and 60 * 32 / 36 =
    // 53 on the hardest. The max with 1 catches low heroes whose division gives 0.
    const uint32_t step = floorIndex + diff;  // 1 upwards
    for (P::ClientBattleHero& hero : *out.mutable_hero())
        hero.set_level(std::max<uint32_t>(1, hero.level() * step / (m_floors + 6)));
    // Three ids for each floor keep the guards apart: floor index 0 on difficulty 3 gives 700003,
    // floor index 1 on difficulty 1 gives 700004.
    out.set_charid(700000 + floorIndex * 3 + diff);
    out.set_charname("Keeper " + std::to_string(floorIndex + 1) + "-" + std::to_string(diff));
    out.set_isrobot(1);
    out.set_effect64(1000ull * step);
}

// A floor done: its stars are kept as the best of that floor, given to the run, and a stop opens after every
// third floor.
void UnchartedFeature::Finish(State& s, uint32_t floorIndex, uint32_t stars) {
    // The best list is only as long as the highest floor reached, so it grows here before it is
    // indexed; floors in between get 0 stars.
    if (s.best.size() <= floorIndex)
        s.best.resize(floorIndex + 1, 0);
    // A worse repeat does not lower the record: 2 stars on a floor with a best of 3 leave 3 in the
    // list and the total unchanged, yet the run below still earns its 2 stars and their coins.
    s.best[floorIndex] = std::max(s.best[floorIndex], stars);
    uint32_t total = 0;
    for (uint32_t b : s.best) total += b;
    s.totalStar = std::max(s.totalStar, total);
    s.run.stars += stars;
    s.run.floorStars += stars;
    s.run.floor = floorIndex + 1;
    // AttackResult and Sweep work out the same product again for the gain they show, so a change
    // to this formula has to be made there too.
    s.coins += stars * m_coinPerStar;
    if (s.run.floor % 3 == 0) {
        // Setting boxTimes back to 0 and filling the offer is what makes AtStop true for the new
        // group. The goods flag sits in the State and not in the run, so goods left unbought stay
        // on sale after the run ends.
        s.run.boxTimes = 0;
        s.run.offer.clear();
        for (const auto& [id, price] : m_buffs) s.run.offer.push_back(id);
        s.goods = true;
    }
}

// Defined constexpr so that the static_assert in OnRequest can check the table while compiling. A
// new command needs an entry here with an id of its own.
constexpr DevRoute<UnchartedFeature> UnchartedFeature::kRoutes[] = {
    {P::CLIENT2LOBBY_GETSECRETHOLEINFO_REQ, &UnchartedFeature::GetInfo},
    {P::CLIENT2LOBBY_CHOOSESECRETHOLE_REQ, &UnchartedFeature::EnterOrLeave},
    {P::CLIENT2LOBBY_GETSECRETHOLEROBOT_REQ, &UnchartedFeature::Robots},
    {P::CLIENT2LOBBY_ATTACKSECRETHOLE_REQ, &UnchartedFeature::Attack},
    {P::CLIENT2LOBBY_ATTACKSECRETHOLERESULT_REQ, &UnchartedFeature::AttackResult},
    {P::CLIENT2LOBBY_OPENSECRETHOLEBOX_REQ, &UnchartedFeature::OpenChest},
    {P::CLIENT2LOBBY_BUYSECRETHOLEBUFF_REQ, &UnchartedFeature::BuyBuff},
    {P::CLIENT2LOBBY_SWEEPSECRETHOLE_REQ, &UnchartedFeature::Sweep},
    {P::CLIENT2LOBBY_BUYSECRETHOLEGOODS_REQ, &UnchartedFeature::BuyGoods},
    {P::CLIENT2LOBBY_ATTACKSECRETHOLEELITE_REQ, &UnchartedFeature::AttackElite},
    {P::CLIENT2LOBBY_ATTACKSECRETHOLERESULTELITE_REQ, &UnchartedFeature::EliteResult},
    {P::CLIENT2LOBBY_BUYPRICETIMES_REQ, &UnchartedFeature::BuyTimes},
};

bool UnchartedFeature::OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    static_assert(DistinctIds(kRoutes), "a command id stands twice in the table");
    return Answer(*this, kRoutes, account, frame, reply);
}

bool UnchartedFeature::GetInfo(DevAccount& account, const FrameServer::Frame&, const Reply& reply) {
    reply(Info(StateOf(account)));
    return true;
}

bool UnchartedFeature::EnterOrLeave(DevAccount& account, const FrameServer::Frame& frame,
                                    const Reply& reply) {
    P::CLIENT2LOBBY_ChooseSecretHole_Req req;
    if (!Read(req, frame, "uncharted: unreadable choice"))
        return true;
    // A request value of 1 enters and any other value leaves. Entering while a run is active
    // succeeds without using an entry, so a client can come back to its run.
    State& s = StateOf(account);
    P::LOBBY2CLIENT_ChooseSecretHole_Ret ret;
    ret.set_enterorquit(req.enterorquit());
    ret.set_max_id(1);
    if (req.enterorquit() == 1) {
        if (s.run.active) {
            ret.set_ret(0);
        } else if (s.entriesUsed >= m_freeEntries + s.entriesBought) {
            ret.set_ret(kNoEntries);
        } else {
            // The old run must be wiped here, because a lost fight only clears the active flag and
            // leaves its floor, stars and buffs behind.
            s.run = Run{};
            s.run.active = true;
            ++s.entriesUsed;
            reply(RefreshTimesNotice(P::ePriceType_SecretHoleTimes, s.entriesUsed));
            ret.set_ret(0);
        }
        ret.set_currid(s.run.active ? 1 : 0);
        if (event)
            event(ret.ret() == 0 ? "uncharted: run entered, entry " + std::to_string(s.entriesUsed)
                                 : "uncharted: entry refused");
    } else {
        ret.set_ret(s.run.active ? 0 : kNotInRun);
        if (s.run.active) {
            // The floor has to be saved before the run is reset on the next line, or the last
            // floor would read 0.
            s.lastFloor = s.run.floor;
            s.run = Run{};
        }
        if (event)
            event("uncharted: run left at floor " + std::to_string(s.lastFloor));
    }
    reply(GameFrame(P::LOBBY2CLIENT_CHOOSESECRETHOLE_RET, ret));
    return true;
}

bool UnchartedFeature::Robots(DevAccount& account, const FrameServer::Frame&, const Reply& reply) {
    const State& s = StateOf(account);
    P::LOBBY2CLIENT_GetSecretHoleRobot_Ret ret;
    // The group on screen: the finished one while its stop is open.
    uint32_t first = s.run.floor - s.run.floor % 3;
    // At a stop the floor is a multiple of 3 and would already point to the next group. On floor 3
    // with the stop open, first is 0 and floors 1 to 3 are shown; once it is closed, first is 3
    // and floors 4 to 6 are shown.
    if (AtStop(s.run))
        first = s.run.floor - 3;
    // After the last floor with its stop closed, first equals m_floors and would lie past the end,
    // so it is held at the last group.
    first = std::min(first, m_floors - 3);
    ret.set_floor(first + 1);
    for (uint32_t f = first; f < first + 3; ++f)
        for (uint32_t d = 1; d <= 3; ++d) Robot(account, f, d, *ret.add_robot());
    reply(GameFrame(P::LOBBY2CLIENT_GETSECRETHOLEROBOT_RET, ret));
    return true;
}

bool UnchartedFeature::Attack(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_AttackSecretHole_Req req;
    if (!Read(req, frame, "uncharted: unreadable attack"))
        return true;
    State& s = StateOf(account);
    P::LOBBY2CLIENT_AttackSecretHole_Ret ret;
    // Only the floor right after the last finished one can be fought, on difficulty 1 to 3. The
    // floor in the request counts from 1, as does run.attacking, where 0 means that no fight is
    // under way; Robot and Finish take the index from 0.
    if (!s.run.active || req.id() != 1) {
        ret.set_ret(kNotInRun);
    } else if (req.floor() != s.run.floor + 1 || req.floor() > m_floors || req.choose() < 1 ||
               req.choose() > 3) {
        ret.set_ret(kNotThisFloor);
    } else {
        // The client gives up a stop's chest and buff without telling: the next fight closes it.
        if (AtStop(s.run)) {
            // Both halves of the stop must go: a full boxTimes alone would leave AtStop true while
            // buffs are still on offer.
            s.run.boxTimes = m_boxMax;
            s.run.offer.clear();
        }
        ret.set_ret(0);
        // The floor and difficulty are kept on the server for AttackResult, whose request is only
        // asked whether the fight was won.
        s.run.attacking = req.floor();
        s.run.choose = req.choose();
        CampaignFeature::FillBattlePlayer(account, *ret.mutable_self());
        // The bought buffs are added to the player's side only, although the guard is made from
        // the same account.
        for (uint32_t b : s.run.buffs) ret.mutable_self()->add_secrethole_buff(b);
        Robot(account, req.floor() - 1, req.choose(), *ret.mutable_enemy());
    }
    if (event)
        event("uncharted: floor " + std::to_string(req.floor()) + " on difficulty " +
              std::to_string(req.choose()) + (ret.ret() == 0 ? " fought" : " refused"));
    reply(GameFrame(P::LOBBY2CLIENT_ATTACKSECRETHOLE_RET, ret));
    return true;
}

bool UnchartedFeature::AttackResult(DevAccount& account, const FrameServer::Frame& frame,
                                    const Reply& reply) {
    P::CLIENT2LOBBY_AttackSecretHoleResult_Req req;
    if (!Read(req, frame, "uncharted: unreadable result"))
        return true;
    State& s = StateOf(account);
    P::LOBBY2CLIENT_AttackSecretHoleResult_Ret ret;
    if (!s.run.active || s.run.attacking == 0) {
        ret.set_ret(kNotInRun);
        reply(GameFrame(P::LOBBY2CLIENT_ATTACKSECRETHOLERESULT_RET, ret));
        return true;
    }
    // The floor and the stars come from what Attack stored: a win on difficulty 2 is worth 2
    // stars, a loss 0. Clearing run.attacking means a second result for the same fight is refused
    // and cannot pay twice.
    const uint32_t floorIndex = s.run.attacking - 1;
    const uint32_t stars = req.iswin() ? s.run.choose : 0;
    s.run.attacking = 0;
    ret.set_ret(0);
    ret.set_id(1);
    ret.set_iswin(req.iswin());
    if (req.iswin()) {
        Finish(s, floorIndex, stars);
        AddRes(ret.mutable_sources(), 1, kCoinType, stars * m_coinPerStar);
        AddItemSources(ret.mutable_sources(), m_floorRewards);
        reply(ItemsFeature::Grant(account, m_floorRewards));
        // The update carries the new coin balance, while the sources in the reply carry only this
        // floor's gain. Both updates are sent ahead of the result frame.
        reply(BaseInfoUpdate({{kCoinType, s.coins}}));
    } else {
        // A lost floor ends the run.
        s.lastFloor = s.run.floor;
        // Only the flag is cleared, so the reply below can still report the floor and stars the
        // run had reached; the next entry wipes the rest.
        s.run.active = false;
    }
    ret.set_floor(s.run.floor);
    ret.set_floor_star(stars);
    ret.set_stars(s.run.stars);
    ret.set_totalstar(s.totalStar);
    for (uint32_t b : s.run.offer) ret.add_buff(b);
    ret.set_source_crit(100);
    ret.set_floor_stars(s.run.floorStars);
    AddGoods(s, ret);
    if (event)
        event("uncharted: floor " + std::to_string(floorIndex + 1) +
              (req.iswin() ? " won with " + std::to_string(stars) + " stars" : " lost"));
    reply(GameFrame(P::LOBBY2CLIENT_ATTACKSECRETHOLERESULT_RET, ret));
    return true;
}

bool UnchartedFeature::OpenChest(DevAccount& account, const FrameServer::Frame&, const Reply& reply) {
    State& s = StateOf(account);
    P::LOBBY2CLIENT_OpenSecretHoleBox_Ret ret;
    // AtStop is not used here, since it also holds when only a buff is left; the chest depends on
    // boxTimes alone.
    const bool stop = s.run.active && s.run.floor > 0 && s.run.floor % 3 == 0;
    if (!stop || s.run.boxTimes >= m_boxMax) {
        ret.set_ret(kNoBox);
    } else {
        // The first m_boxFree openings cost nothing, then the price list applies and its last
        // price repeats. With one free opening and prices 10 and 20, the openings cost 0, 10, 20,
        // 20 and so on up to m_boxMax. An empty list makes every opening free and must be tested
        // first, because size() - 1 would wrap around.
        const uint32_t price =
            s.run.boxTimes < m_boxFree || m_boxPrices.empty()
                ? 0
                : m_boxPrices[std::min<size_t>(s.run.boxTimes - m_boxFree, m_boxPrices.size() - 1)];
        if (account.character.diamonds < price) {
            ret.set_ret(kNoBox);
        } else {
            account.character.diamonds -= price;
            if (price > 0)
                reply(BaseInfoUpdate({{P::CoinType_Diamonds, account.character.diamonds}}));
            ++s.run.boxTimes;
            ret.set_ret(0);
            ret.set_boxtimes(s.run.boxTimes);
            AddItemSources(ret.mutable_sources(), m_chestRewards);
            AddRes(ret.mutable_sources(), 1, kGold, 100 * (s.run.floor / 3));
            reply(ItemsFeature::Grant(account, m_chestRewards));
        }
    }
    if (event)
        event(ret.ret() == 0 ? "uncharted: chest opened, " + std::to_string(s.run.boxTimes) + " of " +
                                   std::to_string(m_boxMax)
                             : "uncharted: chest refused");
    reply(GameFrame(P::LOBBY2CLIENT_OPENSECRETHOLEBOX_RET, ret));
    return true;
}

bool UnchartedFeature::BuyBuff(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_BuySecretHoleBuff_Req req;
    if (!Read(req, frame, "uncharted: unreadable buff purchase"))
        return true;
    State& s = StateOf(account);
    P::LOBBY2CLIENT_BuySecretHoleBuff_Ret ret;
    // The buff must be in the current offer and still have a price in m_buffs. Both lookups are
    // checked before price->second is read in the next branch.
    auto offered = std::find(s.run.offer.begin(), s.run.offer.end(), req.buffid());
    auto price = m_buffs.find(req.buffid());
    if (!s.run.active || offered == s.run.offer.end() || price == m_buffs.end()) {
        ret.set_ret(kNothingToBuy);
    } else if (s.run.stars < price->second) {
        ret.set_ret(kTooFewStars);
    } else {
        s.run.stars -= price->second;
        s.run.buffs.push_back(req.buffid());
        // One purchase empties the whole offer, so a stop sells at most one buff. The stop itself
        // stays open while chests remain.
        s.run.offer.clear();
        ret.set_ret(0);
        for (uint32_t b : s.run.buffs) ret.add_buff(b);
        ret.set_stars(s.run.stars);
    }
    if (event)
        event("uncharted: buff " + std::to_string(req.buffid()) + (ret.ret() == 0 ? " bought" : " refused"));
    reply(GameFrame(P::LOBBY2CLIENT_BUYSECRETHOLEBUFF_RET, ret));
    return true;
}

// Finishes floors without fights for as long as their best is 3 stars, up to the end of the
// current group. If the next floor does not qualify, the reply still reports success, with an
// empty list.
bool UnchartedFeature::Sweep(DevAccount& account, const FrameServer::Frame&, const Reply& reply) {
    State& s = StateOf(account);
    P::LOBBY2CLIENT_SweepSecretHole_Ret ret;
    if (!s.run.active) {
        ret.set_ret(kNotInRun);
        reply(GameFrame(P::LOBBY2CLIENT_SWEEPSECRETHOLE_RET, ret));
        return true;
    }
    // A stop still open is gone through first: the sweep goes on from the next group.
    if (AtStop(s.run)) {
        s.run.boxTimes = m_boxMax;
        s.run.offer.clear();
    }
    ret.set_ret(0);
    ret.set_id(1);
    // The size is tested before best is indexed, as the list may end below the next floor. With a
    // best of 3, 3, 3, 3 and the run on floor 1, floors 2 and 3 are swept and the break stops
    // there, leaving the new stop open for its chests and buff.
    while (s.run.floor < m_floors && s.run.floor < s.best.size() && s.best[s.run.floor] >= 3) {
        const uint32_t floorIndex = s.run.floor;
        Finish(s, floorIndex, 3);
        P::SweepSecretHoleInfo* item = ret.add_item();
        item->set_floor(floorIndex + 1);
        AddRes(item->mutable_sources(), 1, kCoinType, 3 * m_coinPerStar);
        item->set_source_crit(100);
        if (s.run.floor % 3 == 0)
            break;
    }
    // Finish has already added the coins floor by floor, so one update with the final balance
    // covers the whole sweep.
    if (ret.item_size() > 0)
        reply(BaseInfoUpdate({{kCoinType, s.coins}}));
    ret.set_floor(s.run.floor);
    ret.set_stars(s.run.stars);
    for (uint32_t b : s.run.offer) ret.add_buff(b);
    ret.set_floor_stars(s.run.floorStars);
    AddGoods(s, ret);
    if (event)
        event("uncharted: sweep of " + std::to_string(ret.item_size()) + " floors to floor " +
              std::to_string(s.run.floor));
    reply(GameFrame(P::LOBBY2CLIENT_SWEEPSECRETHOLE_RET, ret));
    return true;
}

bool UnchartedFeature::BuyGoods(DevAccount& account, const FrameServer::Frame&, const Reply& reply) {
    State& s = StateOf(account);
    P::LOBBY2CLIENT_BuySecretHoleGoods_Ret ret;
    if (!s.goods) {
        ret.set_ret(kNothingToBuy);
    } else if (account.character.diamonds < m_goodsPrice) {
        ret.set_ret(kNothingToBuy);
    } else {
        account.character.diamonds -= m_goodsPrice;
        // The goods can be bought once; they return when Finish completes another group of three.
        // No active run is needed to buy them.
        s.goods = false;
        ret.set_ret(0);
        AddItemSources(ret.mutable_sources(), {m_goodsItem});
        reply(BaseInfoUpdate({{P::CoinType_Diamonds, account.character.diamonds}}));
        reply(ItemsFeature::Grant(account, {m_goodsItem}));
    }
    if (event)
        event(ret.ret() == 0 ? "uncharted: goods bought" : "uncharted: goods refused");
    reply(GameFrame(P::LOBBY2CLIENT_BUYSECRETHOLEGOODS_RET, ret));
    return true;
}

bool UnchartedFeature::AttackElite(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_AttackSecretHoleElite_Req req;
    if (!Read(req, frame, "uncharted: unreadable elite attack"))
        return true;
    State& s = StateOf(account);
    P::LOBBY2CLIENT_AttackSecretHoleElite_Ret ret;
    // Counts the floors beaten without a gap from the first one: best stars of 3, 2, 0, 1 give 2,
    // because the unbeaten third floor ends the count.
    uint32_t best = 0;
    while (best < s.best.size() && s.best[best] > 0) ++best;
    // Ids count from 1. This must hold before m_eliteLimits is indexed with id - 1, and the order
    // of the tests below sees to that.
    const bool known = req.eliteid() >= 1 && req.eliteid() <= m_eliteLimits.size();
    if (s.eliteUsed >= m_eliteFree + s.eliteBought) {
        ret.set_ret(kNoEliteTries);
    } else if (!known || best < m_eliteLimits[req.eliteid() - 1] || req.eliteid() > s.eliteMax + 1) {
        ret.set_ret(kEliteLocked);
    } else {
        ret.set_ret(0);
        // Starting the fight uses up no try; EliteResult counts it, whether won or lost. Besides
        // enough floors, an elite needs the one before it beaten: with eliteMax at 2, ids 1 to 3
        // can be fought.
        s.eliteAttacking = req.eliteid();
        CampaignFeature::FillBattlePlayer(account, *ret.mutable_self());
    }
    if (event)
        event("uncharted: elite " + std::to_string(req.eliteid()) +
              (ret.ret() == 0 ? " fought" : " refused"));
    reply(GameFrame(P::LOBBY2CLIENT_ATTACKSECRETHOLEELITE_RET, ret));
    return true;
}

bool UnchartedFeature::EliteResult(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_AttackSecretHoleResultElite_Req req;
    if (!Read(req, frame, "uncharted: unreadable elite result"))
        return true;
    State& s = StateOf(account);
    P::LOBBY2CLIENT_AttackSecretHoleResultElite_Ret ret;
    // The result must name the elite that AttackElite noted. Resetting the note to 0 below keeps
    // one fight from being counted or rewarded twice.
    if (s.eliteAttacking == 0 || req.eliteid() != s.eliteAttacking) {
        ret.set_ret(kNotInRun);
    } else {
        s.eliteAttacking = 0;
        ++s.eliteUsed;
        reply(RefreshTimesNotice(P::ePriceType_SecretHoleEliteTimes, s.eliteUsed));
        ret.set_ret(0);
        ret.set_iswin(req.iswin());
        if (req.iswin()) {
            // Beating a lower elite again gives its rewards but does not pull the highest one
            // back.
            s.eliteMax = std::max(s.eliteMax, req.eliteid());
            AddItemSources(ret.mutable_sources(), m_eliteRewards);
            reply(ItemsFeature::Grant(account, m_eliteRewards));
        }
        ret.set_passsecretholeelitemaxid(s.eliteMax);
    }
    if (event)
        event("uncharted: elite " + std::to_string(req.eliteid()) +
              (req.iswin() ? " beaten" : " not beaten"));
    reply(GameFrame(P::LOBBY2CLIENT_ATTACKSECRETHOLERESULTELITE_RET, ret));
    return true;
}

// Raises the limit that EnterOrLeave or AttackElite checks and replies with the number bought so
// far. Nothing is charged here. An unreadable request or another price type returns false, with
// nothing sent and no count changed.
bool UnchartedFeature::BuyTimes(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_BuyPriceTimes_Req req;
    if (!Protocol::Decode(&req, frame.body.data(), frame.body.size()))
        return false;
    State& s = StateOf(account);
    P::LOBBY2CLIENT_BuyPriceTimes_Ret ret;
    ret.set_ret(0);
    ret.set_type(req.type());
    if (req.type() == P::ePriceType_SecretHoleEliteTimes)
        ret.set_value(++s.eliteBought);
    else if (req.type() == P::ePriceType_SecretHoleTimes)
        ret.set_value(++s.entriesBought);
    else
        return false;
    reply(GameFrame(P::LOBBY2CLIENT_BUYPRICETIMES_RET, ret));
    return true;
}

}  // namespace Zel::DevServer
