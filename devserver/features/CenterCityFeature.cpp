/*
 * Keeps a separate city war per account in memory and answers the client's requests about who
 * holds which city. Configure reads the starting holders, enemies, times and rewards. WarOf copies
 * the holders into an account's war on its first request, and from then on the handlers read and
 * change that copy, so players never meet in one war. A fight takes two requests: Attack notes the
 * target city and AttackResult settles it, while Hold takes a city nobody holds without a fight.
 * Both ways of gaining a city go through Take and Record, and Changes serves the resulting log.
 */
#include "devserver/features/CenterCityFeature.h"

#include <stdexcept>

#include "devserver/DevServer.h"
#include "devserver/features/CampaignFeature.h"
#include "devserver/features/ItemsFeature.h"
#include "protocol/Codec.h"
#include "protocol/proto/cross_war.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::DevServer {

namespace P = Zel::Protocol;

namespace {

// Fixes the section name, so callers give only the field they read.
uint32_t Number(const nlohmann::json& j, const std::string& what) {
    return DataNumber(j, "centerCity", what);
}
uint32_t Now() {
    return static_cast<uint32_t>(NowSeconds());
}
}  // namespace

// A data file without the section leaves the settings as they are. Within the section, absent
// scalars keep their present value, but the holder and enemy lists are emptied and rebuilt even
// when their keys are absent. Wars already made are not touched here: new holders reach only
// accounts whose war is made afterwards.
void CenterCityFeature::Configure(const nlohmann::json& data) {
    if (!data.is_object() || !data.contains("centerCity"))
        return;
    const nlohmann::json& c = data.at("centerCity");
    if (!c.is_object())
        throw std::runtime_error("centerCity: wants an object");
    if (c.contains("holdTime"))
        m_holdTime = Number(c.at("holdTime"), "holdTime");
    if (c.contains("holdTimeAdd"))
        m_holdTimeAdd = Number(c.at("holdTimeAdd"), "holdTimeAdd");
    if (c.contains("mapId"))
        m_mapId = Number(c.at("mapId"), "mapId");
    if (c.contains("rewards"))
        m_rewards = DataItems(c.at("rewards"), "centerCity", "rewards");
    m_holders.clear();
    for (const auto& j : c.value("holders", nlohmann::json::array())) {
        if (!j.is_object() || !j.contains("city") || !j.contains("charId"))
            throw std::runtime_error("centerCity: a holder wants \"city\" and \"charId\"");
        // Only city and charId are required. The json value() calls fall back when the key is
        // absent; a key present with the wrong type throws instead. The begin and total times are
        // left out here because WarOf sets them per account.
        Holder h;
        h.charId = Number(j.at("charId"), "charId");
        h.name = j.value("name", std::string("?"));
        h.server = j.value("server", std::string("s1"));
        h.serverId = j.contains("serverId") ? Number(j.at("serverId"), "serverId") : 1;
        h.guildId = j.contains("guildId") ? Number(j.at("guildId"), "guildId") : 0;
        h.guild = j.value("guild", std::string());
        h.power = j.contains("power") ? Number(j.at("power"), "power") : 1000;
        for (const auto& hero : j.value("heroes", nlohmann::json::array()))
            h.heroes.push_back(Number(hero, "heroes"));
        m_holders.emplace_back(Number(j.at("city"), "city"), std::move(h));
    }
    m_enemies.clear();
    for (const auto& j : c.value("enemies", nlohmann::json::array())) {
        if (!j.is_object())
            throw std::runtime_error("centerCity: an enemy wants an object");
        Enemy e;
        e.charId = j.contains("charId") ? Number(j.at("charId"), "charId") : 0;
        e.name = j.value("name", std::string("?"));
        e.server = j.value("server", std::string("s1"));
        e.times = j.contains("times") ? Number(j.at("times"), "times") : 1;
        e.city = j.contains("city") ? Number(j.at("city"), "city") : 0;
        m_enemies.push_back(std::move(e));
    }
}

CenterCityFeature::War& CenterCityFeature::WarOf(const DevAccount& account) {
    // The first call for an account creates and seeds its war; later calls return the same one.
    // Seeding only once matters: a city the account has won or given up must not go back to its
    // configured holder on the next request.
    auto [it, fresh] = m_wars.try_emplace(account.accountId);
    if (fresh)
        for (const auto& [city, holder] : m_holders) {
            Holder h = holder;
            // The hold starts 600 seconds in the past, so a configured holder appears to have been
            // in place for ten minutes when the account first looks.
            h.begin = Now() - 600;
            h.total = m_holdTime;
            // Assignment by city id means that if the data names a city twice, the later holder
            // wins.
            it->second.cities[city] = h;
        }
    return it->second;
}

// Record ids grow by one per entry and the log is only appended to, so it stays in id order.
// Changes relies on these ids to pick out what the client has not seen. An empty loser marks a
// city that was free when taken.
void CenterCityFeature::Record(War& war, const std::string& attacker, const std::string& loser,
                               uint32_t city) {
    war.log.push_back({war.nextRecord++, attacker, loser, city, Now()});
}

// Without a holder only the city id is written and the master stays unset, which is how a reply
// shows a free city. The photo is the template of the first hero, or 0 for a holder with no
// heroes, such as the account itself after Take.
void CenterCityFeature::Fill(uint32_t city, const Holder* holder, Protocol::CenterCity& out) {
    out.set_cityid(city);
    if (!holder)
        return;
    P::CenterCityMaster* m = out.mutable_master();
    m->set_charid(holder->charId);
    m->set_charname(holder->name);
    m->set_servername(holder->server);
    m->set_effect(holder->power);
    m->set_charlv(30);
    m->set_guildid(holder->guildId);
    m->set_guildname(holder->guild);
    m->set_serverid(holder->serverId);
    m->set_photo(holder->heroes.empty() ? 0 : holder->heroes.front());
    P::CityMasterHoldInfo* h = m->mutable_hold_info();
    h->set_holdbegintime(holder->begin);
    h->set_lastupdatetime(holder->begin);
    h->set_totaltime(holder->total);
}

// The city the account holds in the war; none when it holds none.
std::optional<uint32_t> CenterCityFeature::Held(const War& war, const DevAccount& account) {
    for (const auto& [city, h] : war.cities)
        if (h.charId == account.accountId)
            return city;
    return std::nullopt;
}

// Overwrites whatever entry the city had, so a caller that needs the previous holder's name must
// read it first. The total starts at the plain hold time, from which AddHoldTime works out how
// many extensions were made.
void CenterCityFeature::Take(War& war, uint32_t city, const DevAccount& account) const {
    Holder me;
    me.charId = account.accountId;
    me.name = account.character.name;
    me.server = "dev";
    me.begin = Now();
    me.total = m_holdTime;
    war.cities[city] = me;
}

// Pairs request ids with their handlers; a new request needs a row here to reach its handler.
constexpr DevRoute<CenterCityFeature> CenterCityFeature::kRoutes[] = {
    {P::CLIENT2LOBBY_GET_CENTER_CITY_LIST_REQ, &CenterCityFeature::Cities},
    {P::CLIENT2LOBBY_GET_CITY_MASTER_CHANGE_LIST_REQ, &CenterCityFeature::Changes},
    {P::CLIENT2LOBBY_ATTACK_CITY_REQ, &CenterCityFeature::Attack},
    {P::CLIENT2LOBBY_ATTACK_CITY_RESULT_REQ, &CenterCityFeature::AttackResult},
    {P::CLIENT2LOBBY_HOLD_CITY_REQ, &CenterCityFeature::Hold},
    {P::CLIENT2LOBBY_DROP_CITY_REQ, &CenterCityFeature::Drop},
    {P::CLIENT2LOBBY_ADD_HOLD_TIME_REQ, &CenterCityFeature::AddHoldTime},
    {P::CLIENT2LOBBY_ENEMY_PLAYER_REQ, &CenterCityFeature::EnemyPlayer},
    {P::CLIENT2LOBBY_DETECT_CITY_REQ, &CenterCityFeature::Detect},
};

bool CenterCityFeature::OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    // Checked at compile time, so a duplicated id stops the build instead of leaving one of two
    // handlers unreachable.
    static_assert(DistinctIds(kRoutes), "a command id stands twice in the table");
    return Answer(*this, kRoutes, account, frame, reply);
}

bool CenterCityFeature::Cities(DevAccount& account, const FrameServer::Frame&, const Reply& reply) {
    War& war = WarOf(account);
    P::Lobby2Client_GetCenterCityList_Ret ret;
    ret.set_ret(0);
    // Only held cities are listed; a free city has no entry in the map and is simply absent from
    // the reply.
    for (const auto& [city, h] : war.cities) Fill(city, &h, *ret.add_city_list());
    if (event)
        event("centerCity: list of " + std::to_string(war.cities.size()) + " held cities");
    reply(GameFrame(P::LOBBY2CLIENT_GET_CENTER_CITY_LIST_RET, ret));
    return true;
}

bool CenterCityFeature::Changes(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::Client2Lobby_GetCityMasterChangeList_Req req;
    if (!Read(req, frame, "centerCity: unreadable log request"))
        return true;
    P::Lobby2Client_GetCityMasterChangeList_Ret ret;
    ret.set_ret(0);
    for (const War::Change& c : WarOf(account).log) {
        // The client sends the highest record id it already has and gets only newer ones. With
        // records 1 to 5 and a list_max_id of 3, the reply carries 4 and 5.
        if (c.id <= req.list_max_id())
            continue;
        P::CityMasterChange* out = ret.add_change_list();
        out->set_recordid(c.id);
        out->set_attackername(c.attacker);
        out->set_attackerservername("dev");
        out->set_losername(c.loser);
        // A hold of a free city has no loser, so its server name is left empty too.
        out->set_loserservername(c.loser.empty() ? "" : "s1");
        out->set_cityid(c.city);
        out->set_time(c.time);
    }
    reply(GameFrame(P::LOBBY2CLIENT_GET_CITY_MASTER_CHANGE_LIST_RET, ret));
    return true;
}

bool CenterCityFeature::Attack(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::Client2Lobby_AttackCity_Req req;
    if (!Read(req, frame, "centerCity: unreadable attack"))
        return true;
    War& war = WarOf(account);
    P::Lobby2Client_AttackCity_Ret ret;
    auto it = war.cities.find(req.cityid());
    // Only a held city can be attacked; a free one is taken through Hold.
    if (it == war.cities.end()) {
        ret.set_ret(kEmpty);
    } else if (it->second.charId == account.accountId || Held(war, account)) {
        ret.set_ret(kHoldsOne);
    } else {
        ret.set_ret(0);
        // Remembered until AttackResult, whose city comes from here. A refused attack leaves an
        // earlier target in place, while another accepted one replaces it.
        war.attacking = req.cityid();
        CampaignFeature::FillBattlePlayer(account, *ret.mutable_self());
        P::ClientBattlePlayer* enemy = ret.mutable_enemy();
        enemy->set_charid(it->second.charId);
        enemy->set_charname(it->second.name);
        enemy->set_charlevel(30);
        enemy->set_photo(it->second.heroes.empty() ? 0 : it->second.heroes.front());
        enemy->set_effect(0);
        enemy->set_viplevel(0);
        enemy->set_position(1);
        enemy->set_isrobot(0);
        // At most five heroes are sent, with positions counted from 0: a holder configured with
        // seven fights with the first five, in slots 0 to 4.
        for (size_t slot = 0; slot < it->second.heroes.size() && slot < 5; ++slot) {
            P::ClientBattleHero* h = enemy->add_hero();
            h->set_templateid(it->second.heroes[slot]);
            h->set_level(10);
            h->set_evolutionlevel(1);
            h->set_forcelevel(0);
            h->set_effect(0);
            h->set_postion(static_cast<uint32_t>(slot));
        }
        if (m_mapId)
            ret.set_mapid(m_mapId);
    }
    if (event)
        event("centerCity: attack on " + std::to_string(req.cityid()) + ", ret " + std::to_string(ret.ret()));
    reply(GameFrame(P::LOBBY2CLIENT_ATTACK_CITY_RET, ret));
    return true;
}

bool CenterCityFeature::AttackResult(DevAccount& account, const FrameServer::Frame& frame,
                                     const Reply& reply) {
    P::Client2Lobby_AttackCityResult_Req req;
    if (!Read(req, frame, "centerCity: unreadable attack result"))
        return true;
    War& war = WarOf(account);
    P::Lobby2Client_AttackCityResult_Ret ret;
    // A result counts only after an accepted attack.
    if (!war.attacking) {
        ret.set_ret(kEmpty);
        reply(GameFrame(P::LOBBY2CLIENT_ATTACK_CITY_RESULT_RET, ret));
        return true;
    }
    const uint32_t city = *war.attacking;
    // Cleared for a win and a loss alike, so one accepted attack yields one result; repeating the
    // request is refused and cannot grant the rewards twice.
    war.attacking.reset();
    ret.set_ret(0);
    if (req.iswin()) {
        // Copied before Take replaces the entry, otherwise the log would name the winner as the
        // loser.
        const std::string loser = war.cities.count(city) ? war.cities[city].name : std::string();
        Take(war, city, account);
        Record(war, account.character.name, loser, city);
        AddItemSources(ret.mutable_sources(), m_rewards);
        // The item grant goes out as its own frame ahead of the result reply, which lists the same
        // rewards as sources.
        reply(ItemsFeature::Grant(account, m_rewards));
    }
    auto it = war.cities.find(city);
    Fill(city, it == war.cities.end() ? nullptr : &it->second, *ret.mutable_city());
    if (event)
        event("centerCity: attack on " + std::to_string(city) + (req.iswin() ? " won" : " lost"));
    reply(GameFrame(P::LOBBY2CLIENT_ATTACK_CITY_RESULT_RET, ret));
    return true;
}

bool CenterCityFeature::Hold(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::Client2Lobby_HoldCity_Req req;
    if (!Read(req, frame, "centerCity: unreadable hold"))
        return true;
    War& war = WarOf(account);
    P::Lobby2Client_HoldCity_Ret ret;
    // The city is checked before the account, so asking for a city already held gives kHeld even
    // when the account holds one itself, or holds this very one.
    if (war.cities.count(req.cityid()))
        ret.set_ret(kHeld);
    else if (Held(war, account))
        ret.set_ret(kHoldsOne);
    else {
        ret.set_ret(0);
        Take(war, req.cityid(), account);
        Record(war, account.character.name, "", req.cityid());
        Fill(req.cityid(), &war.cities[req.cityid()], *ret.mutable_city());
    }
    if (event)
        event("centerCity: hold of " + std::to_string(req.cityid()) + ", ret " + std::to_string(ret.ret()));
    reply(GameFrame(P::LOBBY2CLIENT_HOLD_CITY_RET, ret));
    return true;
}

bool CenterCityFeature::Drop(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::Client2Lobby_DropCity_Req req;
    if (!Read(req, frame, "centerCity: unreadable give-up"))
        return true;
    War& war = WarOf(account);
    P::Lobby2Client_DropCity_Ret ret;
    auto it = war.cities.find(req.cityid());
    // Worked out before the erase, which invalidates the iterator. Giving up a city removes its
    // entry, so it becomes free for Hold; no log record is written.
    const bool held = it != war.cities.end() && it->second.charId == account.accountId;
    ret.set_ret(held ? 0 : kEmpty);
    if (held)
        war.cities.erase(it);
    if (event)
        event("centerCity: give-up of " + std::to_string(req.cityid()) + ", ret " +
              std::to_string(ret.ret()));
    reply(GameFrame(P::LOBBY2CLIENT_DROP_CITY_RET, ret));
    return true;
}

bool CenterCityFeature::AddHoldTime(DevAccount& account, const FrameServer::Frame& frame,
                                    const Reply& reply) {
    P::Client2Lobby_AddHoldTime_Req req;
    if (!Read(req, frame, "centerCity: unreadable extension"))
        return true;
    War& war = WarOf(account);
    P::Lobby2Client_AddHoldTime_Ret ret;
    auto it = war.cities.find(req.cityid());
    const bool held = it != war.cities.end() && it->second.charId == account.accountId;
    // Two extensions at most, each the next one in turn.
    const uint32_t done = held ? (it->second.total - m_holdTime) / std::max(1u, m_holdTimeAdd) : 0;
    // The client names the extension it wants, so a repeated request for number 1 is refused once
    // the first has been applied.
    if (!held || req.add_times() != done + 1 || done >= 2) {
        ret.set_ret(kEmpty);
    } else {
        it->second.total += m_holdTimeAdd;
        ret.set_ret(0);
        ret.set_total_time(it->second.total);
        ret.set_add_times(req.add_times());
    }
    reply(GameFrame(P::LOBBY2CLIENT_ADD_HOLD_TIME_RET, ret));
    return true;
}

bool CenterCityFeature::EnemyPlayer(DevAccount&, const FrameServer::Frame& frame, const Reply& reply) {
    P::Client2Lobby_EnemyPlayer_Req req;
    if (!Read(req, frame, "centerCity: unreadable enemy request"))
        return true;
    P::Lobby2Client_EnemyPlayer_Ret ret;
    ret.set_ret(0);
    for (const Enemy& e : m_enemies) {
        // An empty key returns the whole configured list; otherwise the name must contain the key,
        // with case respected. The list is the same for every account.
        if (!req.search_key().empty() && e.name.find(req.search_key()) == std::string::npos)
            continue;
        P::CityEnemy* out = ret.add_enemy_list();
        out->set_charid(e.charId);
        out->set_cityid(e.city);
        out->set_attack_times(e.times);
        out->set_charname(e.name);
        out->set_servername(e.server);
        out->set_charlv(30);
        out->set_effect(1000);
        out->set_photo(0);
    }
    reply(GameFrame(P::LOBBY2CLIENT_ENEMY_PLAYER_RET, ret));
    return true;
}

bool CenterCityFeature::Detect(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::Client2Lobby_DetectCity_Req req;
    if (!Read(req, frame, "centerCity: unreadable detect"))
        return true;
    War& war = WarOf(account);
    P::Lobby2Client_DetectCity_Ret ret;
    auto it = war.cities.find(req.city_id());
    // For a free city the reply carries the refusal code and no city at all, unlike AttackResult,
    // which sends at least the city id.
    ret.set_ret(it == war.cities.end() ? kEmpty : 0);
    if (it != war.cities.end())
        Fill(req.city_id(), &it->second, *ret.mutable_city());
    reply(GameFrame(P::LOBBY2CLIENT_DETECT_CITY_RET, ret));
    return true;
}

}  // namespace Zel::DevServer
