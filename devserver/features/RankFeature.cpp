/*
 * Works out each ranking when it is asked for and stores none between requests. Configure loads
 * the players and guilds from the data. Me turns the asking account into one more player, which
 * Ranking and HeroRank sort in among a copy of the configured ones before they number the rows
 * from 1. Measure decides which value a player ranking compares, and RankedHero looks up a single
 * hero of a configured player.
 */
#include "devserver/features/RankFeature.h"

#include <algorithm>
#include <stdexcept>

#include "devserver/DevServer.h"
#include "protocol/Codec.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/enums.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/raid.pb.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::DevServer {

namespace P = Zel::Protocol;

namespace {
uint32_t Number(const nlohmann::json& j, const std::string& what) {
    return DataNumber(j, "rank", what);
}
uint32_t Field(const nlohmann::json& j, const char* key, uint32_t fallback) {
    return j.contains(key) ? Number(j.at(key), key) : fallback;
}
// A missing text counts as empty, but a value of another type stops the load.
std::string Text(const nlohmann::json& j, const char* key) {
    if (!j.contains(key))
        return {};
    if (!j.at(key).is_string())
        throw std::runtime_error(std::string("rank: ") + key + " wants a text");
    return j.at(key).get<std::string>();
}
// The measure of a kind; none for a kind the dev server does not rank.
std::optional<uint64_t> Measure(const RankFeature::Player& p, uint32_t type) {
    // Whether there is a value depends on the type alone and not on the player, and Ranking relies
    // on that when it tests just one player. Both hero-effect kinds use the same power, so their
    // lists come out in the same order.
    switch (type) {
        case P::ERankType_PlayerLevel:
            return p.level;
        case P::ERankType_AllHeroEffect:
        case P::ERankType_FiveHeroEffect:
            return p.power;
        case P::ERankType_CopyStars:
            return p.stars;
        case P::ERankType_Crusade:
            return p.crusade;
        case P::ERankType_GuildMapHarm:
            return p.raidHarm;
        case P::ERankType_SecretHoleStar:
            return p.unchartedStars;
        default:
            return std::nullopt;
    }
}
}  // namespace

void RankFeature::Configure(const nlohmann::json& data) {
    if (!data.is_object() || !data.contains("rank"))
        return;
    const nlohmann::json& c = data.at("rank");
    if (!c.is_object())
        throw std::runtime_error("rank: wants an object");
    // A "rank" section replaces both lists as a whole; without "players" the asking account is
    // alone in the player rankings.
    m_players.clear();
    for (const auto& j : c.value("players", nlohmann::json::array())) {
        if (!j.is_object() || !j.contains("charId") || !j.at("charId").is_number_unsigned())
            throw std::runtime_error("rank: a player wants a \"charId\"");
        Player p;
        // Read directly because an id may need 64 bits and Field returns 32; the check above keeps
        // negative and fractional numbers out.
        p.charId = j.at("charId").get<uint64_t>();
        p.name = Text(j, "name");
        p.guild = Text(j, "guild");
        p.photo = Field(j, "photo", 0);
        p.level = Field(j, "level", 1);
        p.vip = Field(j, "vip", 0);
        p.stars = Field(j, "stars", 0);
        p.crusade = Field(j, "crusade", 0);
        p.power = Field(j, "power", 0);
        p.raidHarm = Field(j, "raidHarm", 0);
        p.unchartedStars = Field(j, "unchartedStars", 0);
        for (const auto& h : j.value("heroes", nlohmann::json::array())) {
            std::vector<uint32_t> hero;
            for (const auto& v : h) hero.push_back(Number(v, "heroes"));
            // Level and star may be left out, but the template id may not, since the lookups read
            // h[0] without a check.
            if (hero.empty())
                throw std::runtime_error("rank: heroes wants [[templateId, level, star], ...]");
            p.heroes.push_back(hero);
        }
        m_players.push_back(std::move(p));
    }
    m_guilds.clear();
    for (const auto& j : c.value("guilds", nlohmann::json::array())) {
        if (!j.is_object())
            throw std::runtime_error("rank: a guild wants an object");
        m_guilds.push_back({Text(j, "name"), Text(j, "leader"), Field(j, "level", 1), Field(j, "icon", 0)});
    }
}

// Built from the character as it is now, so a level gained since the last request counts at once.
// The guild and the star, crusade and raid measures are not filled in here.
RankFeature::Player RankFeature::Me(const DevAccount& account) const {
    const auto& ch = account.character;
    Player me;
    me.charId = account.accountId;
    me.name = ch.name;
    me.photo = ch.photo;
    me.level = ch.level;
    me.vip = ch.vipLevel;
    // The formation's heroes (the first five) stand for the fighting power: a hundred a hero level.
    for (size_t k = 0; k < ch.heroes.size(); ++k) {
        // Five heroes at level 20 give 5 * 100 * 20 = 10000, and a sixth adds nothing. It is still
        // listed below, because HeroRank looks through the whole collection.
        if (k < 5)
            me.power += 100ull * ch.heroes[k].level;
        me.heroes.push_back({ch.heroes[k].templateId, ch.heroes[k].level, ch.heroes[k].star});
    }
    return me;
}

P::ClientRankList RankFeature::Ranking(const DevAccount& account, uint32_t type) const {
    P::ClientRankList list;
    list.set_type(static_cast<P::ERankType>(type));
    list.set_myrank(0);
    // Guilds share the row type of the players: the leader goes out as the player name, the level
    // also as the value and the icon as the photo. The player's own rank stays 0 in this list.
    if (type == P::ERankType_Guild) {
        // Sorted as a copy, so the configured order is kept; it decides between guilds of equal
        // level.
        std::vector<Guild> guilds = m_guilds;
        std::stable_sort(guilds.begin(), guilds.end(),
                         [](const Guild& a, const Guild& b) { return a.level > b.level; });
        uint32_t rank = 0;
        for (const Guild& g : guilds) {
            P::ClientRank* r = list.add_items();
            r->set_type(list.type());
            r->set_rank(++rank);
            r->set_charid(0);
            r->set_playerlev(g.level);
            r->set_viplev(0);
            r->set_playername(g.leader);
            r->set_playerguild(g.name);
            r->set_value(g.level);
            r->set_effect(0);
            r->set_photo(g.icon);
        }
        return list;
    }
    std::vector<Player> players = m_players;
    // Added last before a stable sort, so on a tie the account comes after the configured players:
    // with levels 40 and 30 configured, an account at level 30 takes rank 3.
    players.push_back(Me(account));
    // Once this test is passed, the dereferences of Measure below cannot meet an empty value.
    if (!Measure(players.back(), type))
        return list;  // nothing ranked of this kind here
    std::stable_sort(players.begin(), players.end(), [type](const Player& a, const Player& b) {
        return *Measure(a, type) > *Measure(b, type);
    });
    uint32_t rank = 0;
    for (const Player& p : players) {
        P::ClientRank* r = list.add_items();
        r->set_type(list.type());
        r->set_rank(++rank);
        r->set_charid(p.charId);
        r->set_playerlev(p.level);
        r->set_viplev(p.vip);
        r->set_playername(p.name);
        r->set_playerguild(p.guild);
        r->set_value(*Measure(p, type));
        r->set_effect(p.power);
        r->set_photo(p.photo);
        if (p.charId == account.accountId) {
            list.set_myrank(rank);
            list.set_myvalue(*Measure(p, type));
        }
    }
    return list;
}

constexpr DevRoute<RankFeature> RankFeature::kRoutes[] = {
    {P::CLIENT2LOBBY_GETRANKDATA_REQ, &RankFeature::RankData},
    {P::CLIENT2LOBBY_GETHERORANK_REQ, &RankFeature::HeroRank},
    {P::CLIENT2LOBBY_GETRANKHERO_REQ, &RankFeature::RankedHero},
};

bool RankFeature::OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    static_assert(DistinctIds(kRoutes), "a command id stands twice in the table");
    return Answer(*this, kRoutes, account, frame, reply);
}

bool RankFeature::RankData(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_GetRankData_Req req;
    if (!Read(req, frame, "rank: unreadable ranking request"))
        return true;
    P::LOBBY2CLIENT_GetRankData_Ret ret;
    ret.set_ret(0);
    *ret.mutable_info() = Ranking(account, req.type());
    if (event)
        event("rank: ranking " + std::to_string(req.type()) + " with " +
              std::to_string(ret.info().items_size()) + " entries");
    reply(GameFrame(P::LOBBY2CLIENT_GETRANKDATA_RET, ret));
    return true;
}

bool RankFeature::HeroRank(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_GetHeroRank_Req req;
    if (!Read(req, frame, "rank: unreadable hero ranking request"))
        return true;
    struct Entry {
        // Points into the local players vector, which therefore must not grow or be reordered once
        // the entries are taken.
        const Player* player;
        uint32_t level;
    };
    std::vector<Player> players = m_players;
    players.push_back(Me(account));
    std::vector<Entry> entries;
    for (const Player& p : players)
        for (const auto& h : p.heroes)
            if (h[0] == req.hero_id()) {
                // The first matching hero counts and the break ends the search, so a player gets
                // at most one row.
                entries.push_back({&p, h.size() > 1 ? h[1] : 1});
                break;
            }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.level > b.level; });
    P::LOBBY2CLIENT_GetHeroRank_Ret ret;
    ret.set_ret(0);
    ret.set_hero_id(req.hero_id());
    // Stays 0 when the account does not own the hero.
    ret.set_myrank(0);
    uint32_t rank = 0;
    for (const Entry& e : entries) {
        P::ClientHeroRank* r = ret.add_item();
        r->set_rank(++rank);
        r->set_hero_id(req.hero_id());
        r->set_charid(e.player->charId);
        r->set_name(e.player->name);
        r->set_guild(e.player->guild);
        r->set_photo(e.player->photo);
        r->set_playerlevel(e.player->level);
        r->set_level(e.level);
        r->set_forcelevel(0);
        r->set_deificationlevel(0);
        r->set_wingslevel(0);
        // The power of the whole player, not of this hero; RankedHero reports the same value.
        r->set_effect(e.player->power);
        if (e.player->charId == account.accountId)
            ret.set_myrank(rank);
    }
    reply(GameFrame(P::LOBBY2CLIENT_GETHERORANK_RET, ret));
    return true;
}

bool RankFeature::RankedHero(DevAccount&, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_GetRankHero_Req req;
    if (!Read(req, frame, "rank: unreadable ranked hero request"))
        return true;
    P::LOBBY2CLIENT_GetRankHero_Ret ret;
    // Stands until a match replaces it, so an unknown player and a hero that the player lacks get
    // the same answer.
    ret.set_ret(kNoSuchHero);
    for (const Player& p : m_players)
        if (p.charId == req.charid())
            for (const auto& h : p.heroes)
                if (h[0] == req.templateid()) {
                    ret.set_ret(0);
                    ret.set_templateid(h[0]);
                    // Short entries fall back to level 1 and star 0: [7] gives 1 and 0, [7, 50]
                    // gives 50 and 0.
                    ret.set_level(h.size() > 1 ? h[1] : 1);
                    ret.set_star(h.size() > 2 ? h[2] : 0);
                    ret.set_effect(p.power);
                }
    reply(GameFrame(P::LOBBY2CLIENT_GETRANKHERO_RET, ret));
    return true;
}

}  // namespace Zel::DevServer
