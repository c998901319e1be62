/*
 * Runs the recruit boxes: it checks a free cooldown or takes a cost, draws rewards from a pool and
 * credits them to the account. Configure loads costs, pools and cooldowns, and State keeps each
 * account's cooldown ends, pool positions, luck and astrology history. OpenBox leads through
 * FreeSlot or Pay, then the pool, then Give, and the client receives the balance and item notices
 * before the answer to the draw. Drawing is not random: rewards come in the order of the data,
 * continuing where the account's last draw from that pool stopped. Astrology draws also build up
 * luck, which AstrologyHero exchanges for a hero of the client's choosing.
 */
#include "devserver/features/RecruitFeature.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string_view>

#include "devserver/DevServer.h"
#include "protocol/Codec.h"
#include "protocol/proto/enums.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "protocol/proto/shop.pb.h"

namespace Zel::DevServer {

namespace P = Zel::Protocol;

namespace {
constexpr uint32_t kRes = 1, kItem = 2, kHero = 3, kGold = 103, kDiamond = 104;
// The upper bound for numbers in the data and for balances after a reward. The sum of two such
// values still fits in 32 bits.
constexpr uint32_t kLargest = 1'000'000'000;

// Fails on a number above kLargest, so a wrong value stops the configuration with the field's name
// instead of reaching a balance or a cooldown.
uint32_t Number(const nlohmann::json& j, const std::string& what) {
    const uint32_t v = DataNumber(j, "recruit", what);
    if (v > kLargest)
        throw std::runtime_error("recruit: " + what + " is larger than " + std::to_string(kLargest));
    return v;
}

// The pools a box draws from, by their names in the data.
constexpr std::string_view kPoolNames[] = {"copperPool", "heroPool", "astrologyPool", "ghostPool"};

// The pool and the draws of a box type.
const char* PoolOf(uint32_t box) {
    // Box types come in groups of three per pool: 1 to 3, 4 to 6, 7 to 9, and the rest. The names
    // must match kPoolNames, since they are the keys under which Configure stores the pools.
    if (box <= 3)
        return "copperPool";
    if (box <= 6)
        return "heroPool";
    if (box <= 9)
        return "astrologyPool";
    return "ghostPool";
}
uint32_t DrawsOf(uint32_t box) {
    // The last type of each group is the multiple draw: ten for 3, 6 and 9, but five for 12. The
    // other types draw once.
    if (box == 3 || box == 6 || box == 9)
        return 10;
    return box == 12 ? 5 : 1;
}
// The cooldown slot of a free box type; -1 for a paid one.
int FreeSlot(uint32_t box) {
    // The first type of each group is the free one. Its slot is the shared index into m_cooldowns,
    // m_startCooldowns and State::freeAt, so the order here must match the order of the four
    // numbers in the data.
    switch (box) {
        case 1:
            return 0;
        case 4:
            return 1;
        case 7:
            return 2;
        case 10:
            return 3;
        default:
            return -1;
    }
}
}  // namespace

void RecruitFeature::Configure(const nlohmann::json& data) {
    // Defaults are restored before the data is read, so configuring again forgets the old values,
    // and data without a "recruit" key leaves these in force: cooldowns of 600 and 3600 seconds,
    // no costs and no pools.
    m_copperFree = 5;
    m_cooldowns = {600, 3600, 3600, 3600};
    m_startCooldowns = {};
    m_costs.clear();
    m_pools.clear();
    m_variantPools.clear();
    m_newAccountPools.clear();
    m_prepared.clear();
    // The account names are collected before the "recruit" check because they come from another
    // part of the data. OpenBox compares them with the account's uid to tell prepared accounts
    // from new ones.
    if (data.contains("accounts") && data.at("accounts").is_object())
        for (auto it = data.at("accounts").begin(); it != data.at("accounts").end(); ++it)
            m_prepared.insert(it.key());
    m_lucky.clear();
    m_country = 1;
    m_nextSeconds = 3600;
    m_luckPerDraw = 10;
    m_luckMax = 100;
    if (!data.contains("recruit"))
        return;
    const nlohmann::json& c = data.at("recruit");
    if (!c.is_object())
        throw std::runtime_error("recruit: wants an object");
    auto source = [](const nlohmann::json& j) {
        if (!j.is_array() || j.size() != 3)
            throw std::runtime_error("recruit: a reward or cost wants [type, id, count]");
        return Source{Number(j[0], "type"), Number(j[1], "id"), Number(j[2], "count")};
    };
    // Exactly four numbers are wanted, one per free slot, so a short list is an error rather than
    // a partly changed set of cooldowns.
    auto four = [](const nlohmann::json& j, const char* what) {
        if (!j.is_array() || j.size() != 4)
            throw std::runtime_error(std::string("recruit: ") + what + " wants four numbers");
        return std::array<uint32_t, 4>{Number(j[0], what), Number(j[1], what), Number(j[2], what),
                                       Number(j[3], what)};
    };
    if (c.contains("copperFreePerDay"))
        m_copperFree = Number(c.at("copperFreePerDay"), "copperFreePerDay");
    if (c.contains("cooldowns"))
        m_cooldowns = four(c.at("cooldowns"), "cooldowns");
    if (c.contains("startCooldowns"))
        m_startCooldowns = four(c.at("startCooldowns"), "startCooldowns");
    if (c.contains("costs")) {
        const nlohmann::json& costs = c.at("costs");
        if (!costs.is_object())
            throw std::runtime_error("recruit: costs wants an object");
        for (auto it = costs.begin(); it != costs.end(); ++it) {
            // JSON object keys are text, so the box type has to be converted before its range can
            // be checked.
            const uint32_t type = DataKey(it.key(), "recruit", "box type");
            if (type < 1 || type > 12)
                throw std::runtime_error("recruit: box type " + it.key() + " is not 1 to 12");
            if (!it.value().is_array())
                throw std::runtime_error("recruit: the costs of a box type want a list");
            // The order of the list is kept and matters: Pay takes the first way the account can
            // afford.
            for (const nlohmann::json& w : it.value()) m_costs[type].push_back(source(w));
        }
    }
    for (const std::string_view name : kPoolNames) {
        const std::string pool(name);
        for (const nlohmann::json& r : c.value(pool, nlohmann::json::array()))
            m_pools[pool].push_back(source(r));
    }
    // Own pools of some accounts, drawn in place of the shared ones: the tutorial variant's users' and the
    // new accounts' (those the data file does not prepare).
    auto ownPools = [&c, &source](const char* key, std::map<std::string, std::vector<Source>>& out) {
        if (!c.contains(key))
            return;
        const nlohmann::json& v = c.at(key);
        if (!v.is_object())
            throw std::runtime_error(std::string("recruit: ") + key + " wants an object");
        for (auto it = v.begin(); it != v.end(); ++it) {
            const std::string& name = it.key();
            // A misspelt pool name here is an error. For the shared pools above, only the four
            // known names are looked up, so another name is simply not read.
            if (std::find(std::begin(kPoolNames), std::end(kPoolNames), name) == std::end(kPoolNames))
                throw std::runtime_error(std::string("recruit: ") + key + " names no pool \"" + it.key() +
                                         "\"");
            if (!it.value().is_array())
                throw std::runtime_error(std::string("recruit: ") + key + "." + it.key() + " wants a list");
            // Taking the entry before the loop creates it even for an empty list. An own pool that
            // is present but empty therefore still replaces the shared one, and its draws give
            // nothing.
            std::vector<Source>& pool = out[it.key()];
            for (const nlohmann::json& r : it.value()) pool.push_back(source(r));
        }
    };
    ownPools("variantPools", m_variantPools);
    ownPools("newAccountPools", m_newAccountPools);
    if (c.contains("astrology")) {
        const nlohmann::json& a = c.at("astrology");
        m_country = Number(a.value("country", nlohmann::json(1)), "country");
        m_nextSeconds = Number(a.value("nextSeconds", nlohmann::json(3600)), "nextSeconds");
        m_luckPerDraw = Number(a.value("luckPerDraw", nlohmann::json(10)), "luckPerDraw");
        m_luckMax = Number(a.value("luckMax", nlohmann::json(100)), "luckMax");
    }
    for (const nlohmann::json& l : c.value("lucky", nlohmann::json::array())) {
        // The id is read as a full 64-bit number instead of through Number, whose bound would be
        // too small. Negative and fractional ids fail this test.
        if (!l.is_object() || !l.contains("id") || !l.at("id").is_number_unsigned())
            throw std::runtime_error("recruit: a lucky user wants an id");
        m_lucky.push_back({l.at("id").get<uint64_t>(), l.value("name", std::string()),
                           l.value("server", std::string()),
                           Number(l.value("hero", nlohmann::json(0)), "hero")});
    }
}

// Returns the account's state and sets up its cooldowns on first use. The start cooldowns count
// from that moment, not from the server's start, and later calls leave them alone.
RecruitFeature::State& RecruitFeature::StateOf(const DevAccount& account) {
    auto [it, added] = m_states.try_emplace(account.accountId);
    if (added) {
        const int64_t now = NowSeconds();
        for (size_t i = 0; i < 4; ++i) it->second.freeAt[i] = now + m_startCooldowns[i];
    }
    return it->second;
}

bool RecruitFeature::OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    switch (frame.id) {
        case P::CLIENT2LOBBY_GETOPENBOXINFO_REQ:
            BoxInfo(account, reply);
            return true;
        case P::CLIENT2LOBBY_OPEN_BOX_REQ:
            OpenBox(account, frame, reply);
            return true;
        case P::CLIENT2LOBBY_GETASTROLOGYHERO_REQ:
            AstrologyHero(account, frame, reply);
            return true;
        case P::CLIENT2LOBBY_GET_HIRE_HERO_LIST_REQ:
            HireList(frame, reply);
            return true;
        default:
            return false;
    }
}

// Reports the cooldowns, free draws used, luck and the full astrology history without spending
// anything. For a new account this call may be the one that starts its cooldowns, through StateOf.
void RecruitFeature::BoxInfo(DevAccount& account, const Reply& reply) {
    State& state = StateOf(account);
    const int64_t now = NowSeconds();
    auto left = [&](size_t slot) {
        // The client wants seconds remaining, while the state keeps the time at which the draw
        // becomes free. A time already past gives 0, where a plain subtraction would go negative
        // and turn into a huge unsigned number.
        return static_cast<uint32_t>(std::max<int64_t>(0, state.freeAt[slot] - now));
    };
    P::LOBBY2CLIENT_GetOpenBoxInfo_Ret info;
    info.set_opencopperboxnum(state.copperUsed);
    info.set_freecopperboxcd(left(0));
    info.set_freediamondboxcd(left(1));
    info.set_freeastrologycd(left(2));
    info.set_freeghostboxcd(left(3));
    info.set_diamondageisnum(10);
    info.set_equipageisnum(10);
    info.set_ghostageisnum(10);
    info.set_iscreateday(false);
    info.set_astrologycountry(m_country);
    info.set_astrologycountrynextseconds(m_nextSeconds);
    info.set_astrologylucky(state.luck);
    for (const auto& [source, luck] : state.history) {
        P::AstrologyRecord* r = info.add_astrologyhistory();
        r->mutable_source()->set_sourcetype(source.type);
        r->mutable_source()->set_sourceid(source.id);
        r->mutable_source()->set_sourcenum(source.count);
        r->set_lucky(luck);
    }
    if (event)
        event("recruit: box info");
    reply(GameFrame(P::LOBBY2CLIENT_GRTOPENBOXINFO_RET, info));
}

// Takes the cost by one of the given ways, tried in order, and never splits it between two. For
// one item 500 or else 280 diamonds, an account with 300 diamonds and none of that item ends with
// 20 diamonds. False means that no way was affordable and nothing was taken.
bool RecruitFeature::Pay(DevAccount& account, const std::vector<Source>& ways, const Reply& reply) {
    // No cost listed means the draw is free of charge, which also covers a box type missing from
    // the costs.
    if (ways.empty())
        return true;
    for (const Source& way : ways) {
        if (way.type == kItem) {
            auto held = account.character.items.find(way.id);
            if (held == account.character.items.end() || held->second < way.count)
                continue;
            held->second -= way.count;
            P::LOBBY2CLIENT_ReduceThings taken;
            P::ItemInfo* left = taken.add_items();
            left->set_templateid(way.id);
            // The notice carries the amount left, not the amount taken. It is filled in before the
            // erase below, which makes the iterator invalid.
            left->set_totalnum(held->second);
            if (held->second == 0)
                account.character.items.erase(held);
            reply(GameFrame(P::LOBBY2CLIENT_REDUCE_THINGS_NTF, taken));
            return true;
        }
        if (way.type == kRes && way.id == kGold && account.character.gold >= way.count) {
            account.character.gold -= way.count;
            reply(BaseInfoUpdate({{P::CoinType_Copper, account.character.gold}}));
            return true;
        }
        if (way.type == kRes && way.id == kDiamond && account.character.diamonds >= way.count) {
            account.character.diamonds -= way.count;
            reply(BaseInfoUpdate({{P::CoinType_Diamonds, account.character.diamonds}}));
            return true;
        }
    }
    return false;
}

// Credits the rewards and tells the client of the new totals. Items and heroes share one notice,
// and each currency gets its own after the loop, so several diamond rewards produce a single
// update. A reward of another type or currency is passed over.
void RecruitFeature::Give(DevAccount& account, const std::vector<Source>& rewards, const Reply& reply) {
    P::LOBBY2CLIENT_SendThings things;
    bool diamonds = false, gold = false;
    for (const Source& r : rewards) {
        if (r.type == kItem) {
            uint32_t& total = account.character.items[r.id];
            // Added in 64 bits and then held at kLargest: with 999,999,990 held, a reward of 20
            // leaves 1,000,000,000. An item drawn twice gets two records with running totals, for
            // example 3 and then 4 when 2 were held.
            total = std::min<uint64_t>(uint64_t{total} + r.count, kLargest);
            P::ItemInfo* record = things.add_items();
            record->set_templateid(r.id);
            record->set_totalnum(total);
        } else if (r.type == kHero) {
            auto& owned = account.character.heroes;
            // A hero the account already owns is skipped, so the list keeps one entry per
            // template. Because heroes are added during this loop, a second copy within the same
            // draw is skipped as well.
            if (std::any_of(owned.begin(), owned.end(), [&](const auto& h) { return h.templateId == r.id; }))
                continue;
            const uint32_t star = GrantStar(r.id);
            owned.push_back({r.id, 1, star});
            P::ClientHeroInfo* h = things.add_heros();
            h->set_templateid(r.id);
            // Counted after the hero has been added, so the first hero of an account gets 1001 and
            // the sixth 1006.
            h->set_instanceid(1000 + owned.size());
            h->set_level(1);
            h->set_exp(0);
            h->set_evolutionlevel(star);
            h->set_forcelevel(0);
        } else if (r.type == kRes && r.id == kDiamond) {
            account.character.diamonds = static_cast<uint32_t>(
                std::min<uint64_t>(uint64_t{account.character.diamonds} + r.count, kLargest));
            diamonds = true;
        } else if (r.type == kRes && r.id == kGold) {
            account.character.gold = static_cast<uint32_t>(
                std::min<uint64_t>(uint64_t{account.character.gold} + r.count, kLargest));
            gold = true;
        }
    }
    // An empty notice is not sent, as happens when the rewards are only currency or heroes already
    // owned.
    if (things.items_size() > 0 || things.heros_size() > 0)
        reply(GameFrame(P::LOBBY2CLIENT_SEND_THINGS_NTF, things));
    if (diamonds)
        reply(BaseInfoUpdate({{P::CoinType_Diamonds, account.character.diamonds}}));
    if (gold)
        reply(BaseInfoUpdate({{P::CoinType_Copper, account.character.gold}}));
}

// Handles a draw in a fixed order: the free or paid check, the cooldown, the choice of rewards,
// their credit, and the answer. Both refusals leave before any cooldown, pool position or luck has
// changed.
void RecruitFeature::OpenBox(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_OpenBox_Req req;
    if (!Read(req, frame, "recruit: unreadable draw"))
        return;
    State& state = StateOf(account);
    const uint32_t box = static_cast<uint32_t>(req.openboxtype());
    P::LOBBY2CLIENT_OpenBox_Ret ret;
    ret.set_openboxtype(box);
    // Fills in the code and sends the answer, so a check can refuse and leave in one statement.
    // The box type is already set on the answer by then.
    auto refuse = [&](uint32_t code, const std::string& why) {
        ret.set_ret(code);
        if (event)
            event("recruit: draw " + std::to_string(box) + " refused (" + why + ")");
        reply(GameFrame(P::LOBBY2CLIENT_OPEN_BOX_RET, ret));
    };
    const int64_t now = NowSeconds();
    const int slot = FreeSlot(box);
    if (slot >= 0) {
        // The limit on free draws applies to slot 0 alone. The other free slots depend only on
        // their cooldown.
        const bool copperLeft = slot != 0 || state.copperUsed < m_copperFree;
        if (state.freeAt[static_cast<size_t>(slot)] > now || !copperLeft)
            return refuse(kNotFree, "not free yet");
    } else {
        auto costs = m_costs.find(box);
        // Pay sends its own notice of the reduced balance, so the client learns of the cost before
        // it sees the rewards.
        if (!Pay(account, costs == m_costs.end() ? std::vector<Source>{} : costs->second, reply))
            return refuse(kShort, "too little to pay");
    }
    if (slot >= 0) {
        // The next free time counts from this draw, not from when the previous cooldown ended, so
        // waiting longer does not save up free draws.
        state.freeAt[static_cast<size_t>(slot)] = now + m_cooldowns[static_cast<size_t>(slot)];
        if (slot == 0)
            ++state.copperUsed;
    }
    std::vector<Source> rewards;
    // The tutorial variant's users draw from the variant's own pool where the data gives one.
    const auto& owners = account.tutorialVariant            ? m_variantPools
                         : m_prepared.contains(account.uid) ? m_noPools
                                                            : m_newAccountPools;
    // The account's own pool replaces the shared one completely and the two are not mixed. A pool
    // name the own set lacks falls back to the shared pool.
    auto own = owners.find(PoolOf(box));
    const std::vector<Source>& pool = own != owners.end() ? own->second : m_pools[PoolOf(box)];
    // The position is kept per account and pool name, so single and multiple draws of one group
    // continue the same sequence.
    size_t& next = state.next[PoolOf(box)];
    // The position only grows, and the remainder wraps it round the pool. In a pool of three, a
    // single draw takes entry 0, and a ten-draw after it takes 1, 2, 0 and so on, ending on entry
    // 1. The emptiness test also keeps the remainder from dividing by zero.
    for (uint32_t i = 0; i < DrawsOf(box) && !pool.empty(); ++i)
        rewards.push_back(pool[next++ % pool.size()]);
    const bool astrology = box >= 7 && box <= 9;
    if (astrology) {
        // Luck grows by the number of draws. With the default 10 per draw, type 7 adds 10 and type
        // 9 adds 100, which reaches the default luckMax of 100 at once.
        state.luck = std::min(kLargest, state.luck + m_luckPerDraw * DrawsOf(box));
        for (const Source& r : rewards) state.history.push_back({r, m_luckPerDraw});
    }
    Give(account, rewards, reply);
    ret.set_ret(0);
    // The answer lists what was drawn, including heroes that Give skipped as already owned, so it
    // can hold more than the notices sent before it.
    for (const Source& r : rewards) {
        P::ClientSource* s = ret.add_sources();
        s->set_sourcetype(r.type);
        s->set_sourceid(r.id);
        s->set_sourcenum(r.count);
    }
    // This is the luck gained by this draw, not the account's total, which BoxInfo reports.
    ret.set_lucky(astrology ? m_luckPerDraw * DrawsOf(box) : 0);
    if (event)
        event("recruit: draw " + std::to_string(box) + " gave " + std::to_string(rewards.size()));
    reply(GameFrame(P::LOBBY2CLIENT_OPEN_BOX_RET, ret));
}

void RecruitFeature::AstrologyHero(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_GetAstrologyHero_Req req;
    if (!Read(req, frame, "recruit: unreadable astrology hero"))
        return;
    State& state = StateOf(account);
    P::LOBBY2CLIENT_GetAstrologyHero_Ret ret;
    // Reaching luckMax exactly is enough. A refusal keeps the luck gathered so far.
    if (state.luck < m_luckMax) {
        ret.set_ret(kLuckShort);
        if (event)
            event("recruit: astrology hero refused (luck " + std::to_string(state.luck) + ")");
        reply(GameFrame(P::LOBBY2CLIENT_GETASTROLOGYHERO_RET, ret));
        return;
    }
    // Luck goes back to zero instead of being reduced by luckMax, so anything above it is lost:
    // 130 with a luckMax of 100 leaves 0, not 30. The answer below reports this new value.
    state.luck = 0;
    Give(account, {Source{kHero, req.heroid(), 1}}, reply);
    ret.set_ret(0);
    P::ClientSource* s = ret.add_sources();
    s->set_sourcetype(kHero);
    s->set_sourceid(req.heroid());
    s->set_sourcenum(1);
    ret.set_astrologylucky(state.luck);
    if (event)
        event("recruit: astrology hero " + std::to_string(req.heroid()));
    reply(GameFrame(P::LOBBY2CLIENT_GETASTROLOGYHERO_RET, ret));
}

void RecruitFeature::HireList(const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_GetHireHeroList_Req req;
    if (!Read(req, frame, "recruit: unreadable lucky list"))
        return;
    P::LOBBY2CLIENT_GetHireHeroList_Ret ret;
    ret.set_ret(0);
    // Only the entries after the highest the client has seen (its 32 bits of it).
    for (const Lucky& l : m_lucky) {
        // The client's marker has only 32 bits, so the id is cut to its low half before comparing:
        // 4,294,967,301 counts as 5 and is left out when the marker is 5 or more. A marker of 0
        // asks for the whole list.
        if (static_cast<uint32_t>(l.id) <= req.instancemaxid() && req.instancemaxid() != 0)
            continue;
        P::HireHeroInfo* h = ret.add_hero_list();
        h->set_instanceid(l.id);
        h->set_charid(l.id);
        h->set_charname(l.name);
        h->set_server_id(1);
        // Entries carry the time of the request, since the data holds no time for them.
        h->set_time(static_cast<uint32_t>(NowSeconds()));
        h->set_heroid(l.hero);
        h->set_server_name(l.server);
    }
    if (event)
        event("recruit: lucky users " + std::to_string(ret.hero_list_size()));
    reply(GameFrame(P::LOBBY2CLIENT_GET_HIRE_HERO_LIST_RET, ret));
}

}  // namespace Zel::DevServer
