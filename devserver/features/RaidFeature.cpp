/*
 * Runs a single raid room for the whole server, driven from two sides: requests that list, make,
 * enter, change and leave it, and a clock thread that brings in joiners and ends boss fights on
 * time. Both sides share m_room, the settings and the raids left under m_lock. A room starts in
 * RTS_READY, goes to RTS_BATTLEING on the start request and then moves from boss to boss until it
 * is left or replaced. The handlers answer through reply, while the clock, which has no request to
 * answer, uses broadcast.
 */
#include "devserver/features/RaidFeature.h"

#include <chrono>
#include <stdexcept>

#include "devserver/DevServer.h"
#include "protocol/Codec.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"

namespace Zel::DevServer {

namespace P = Zel::Protocol;

namespace {
constexpr uint32_t WordNoRaid = 14500118, WordLevelLow = 14500119, WordNoRoom = 14500120;
constexpr uint32_t RaidTeamCount = 131;  // the base resource of raids left today

double NowPrecise() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::vector<RaidFeature::Reward> Rewards(const nlohmann::json& j, const char* what) {
    std::vector<RaidFeature::Reward> out;
    if (!j.is_array())
        throw std::runtime_error(std::string("raid: \"") + what + "\" is not a list");
    for (const auto& r : j) {
        // Exactly three numbers, because AddSources reads r[0] to r[2] without a check of its own.
        if (!r.is_array() || r.size() != 3)
            throw std::runtime_error(std::string("raid: an entry of \"") + what +
                                     "\" wants [type, id, count]");
        out.push_back({DataNumber(r[0], "raid", "reward type"), DataNumber(r[1], "raid", "reward id"),
                       DataNumber(r[2], "raid", "reward count")});
    }
    return out;
}

void AddSources(google::protobuf::RepeatedPtrField<P::ClientSource>* list,
                const std::vector<RaidFeature::Reward>& rewards) {
    for (const auto& r : rewards) {
        P::ClientSource* s = list->Add();
        s->set_sourcetype(r[0]);
        s->set_sourceid(r[1]);
        s->set_sourcenum(r[2]);
    }
}
}  // namespace

// Sets the raids and rewards that hold when the data names none; raid 1, for example, takes a team
// of 3 from level 10.
RaidFeature::RaidFeature() {
    m_raids = {{1, {3, 10}}, {2, {4, 12}}, {3, {5, 30}}};
    m_rewards = {{1, 103, 300}, {2, 5001, 1}};
    m_box = {{2, 5001, 1}};
    // Started last, so that the thread cannot see the settings above half filled.
    m_clock = std::thread([this] { Clock(); });
}

// The flag is set under the lock that Clock tests it with, and the lock is let go before the join,
// because Clock has to take it again to leave its wait. Destroying a std::thread that is still
// joinable would end the process.
RaidFeature::~RaidFeature() {
    {
        std::lock_guard lock(m_lock);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_clock.joinable())
        m_clock.join();
}

void RaidFeature::Configure(const nlohmann::json& data) {
    m_home.Configure(data);
    if (!data.is_object() || !data.contains("raid"))
        return;
    const nlohmann::json& j = data.at("raid");
    if (!j.is_object())
        throw std::runtime_error("\"raid\" is not an object");
    // The clock thread has been running since construction, so the settings below change only
    // under the lock.
    std::lock_guard lock(m_lock);
    if (j.contains("raids")) {
        if (!j.at("raids").is_object())
            throw std::runtime_error("raid: \"raids\" is not an object");
        m_raids.clear();
        for (const auto& [key, value] : j.at("raids").items()) {
            Raid raid;
            raid.team = DataNumber(value.value("team", nlohmann::json(3)), "raid", "team");
            raid.level = DataNumber(value.value("level", nlohmann::json(1)), "raid", "level");
            if (raid.team == 0 || raid.team > 6)
                throw std::runtime_error("raid: a room holds 1 to 6 members, raid " + key + " says " +
                                         std::to_string(raid.team));
            m_raids[DataKey(key, "raid", "raid id")] = raid;
        }
    }
    if (j.contains("joiners"))
        m_joiners = DataNumber(j.at("joiners"), "raid", "joiners");
    if (j.contains("joinSeconds")) {
        if (!j.at("joinSeconds").is_number() || j.at("joinSeconds").get<double>() < 0)
            throw std::runtime_error("raid: \"joinSeconds\" wants a number of 0 or more");
        m_joinSeconds = j.at("joinSeconds").get<double>();
    }
    if (j.contains("countdown"))
        m_countdown = DataNumber(j.at("countdown"), "raid", "countdown");
    // At least one second: with 0, each pass of Clock would count another boss as beaten.
    if (j.contains("bossSeconds"))
        m_bossSeconds = std::max<uint32_t>(1, DataNumber(j.at("bossSeconds"), "raid", "bossSeconds"));
    if (j.contains("bosses")) {
        m_bosses.clear();
        for (const auto& b : j.at("bosses")) m_bosses.push_back(DataNumber(b, "raid", "boss"));
        // Boss takes the count modulo the size of this list, so it may not be empty.
        if (m_bosses.empty())
            throw std::runtime_error("raid: \"bosses\" names no boss");
    }
    if (j.contains("bossHp"))
        m_bossHp = DataNumber(j.at("bossHp"), "raid", "bossHp");
    if (j.contains("raidsPerDay"))
        m_raidsPerDay = DataNumber(j.at("raidsPerDay"), "raid", "raidsPerDay");
    // A "raid" section refills the raids left even when it does not name "raidsPerDay".
    m_raidsLeft = m_raidsPerDay;
    if (j.contains("attackCount"))
        m_attackCount = DataNumber(j.at("attackCount"), "raid", "attackCount");
    if (j.contains("rewards"))
        m_rewards = Rewards(j.at("rewards"), "rewards");
    if (j.contains("box"))
        m_box = Rewards(j.at("box"), "box");
    if (j.contains("boxEvery"))
        m_boxEvery = DataNumber(j.at("boxEvery"), "raid", "boxEvery");
}

// The raids left travel as one more coin entry. The count belongs to the feature and not to the
// account, so each account is shown the same number.
void RaidFeature::AddToCharInfo(const DevAccount&, P::LOBBY2CLIENT_CharInfo& info) {
    std::lock_guard lock(m_lock);
    P::ClientBaseAttr* left = info.add_coins();
    left->set_attrtype(static_cast<P::CoinType>(RaidTeamCount));
    left->set_attrval(m_raidsLeft);
}

uint32_t RaidFeature::BossesBeaten() const {
    std::lock_guard lock(m_lock);
    return m_room ? m_room->count : 0;
}

// Goes round the list: with bosses 3004 and 3005, counts 0, 1 and 2 give 3004, 3005 and 3004. Like
// Army, LobbyRoom and Notice it takes no lock itself and relies on the caller holding m_lock.
uint32_t RaidFeature::Boss(uint32_t count) const {
    return m_bosses[count % m_bosses.size()];
}

P::ClientRaidTeamInfo RaidFeature::Me(const DevAccount& account) const {
    P::ClientRaidTeamInfo me;
    me.set_charid(account.accountId);
    me.set_charname(account.character.name);
    me.set_photo(account.character.photo);
    me.set_charlevel(account.character.level);
    // Derived from the level alone, so level 42 shows 42000; 1000ull makes the product 64 bits
    // wide.
    me.set_effect(1000ull * account.character.level);
    me.set_viplevel(account.character.vipLevel);
    me.set_guildname("");
    me.set_bsend(false);
    me.set_receive(0);
    me.set_logintime(0);
    P::ClientRaidTeamHeroInfo* hero = me.add_hero();
    const auto& heroes = account.character.heroes;
    // The record carries one hero: the first one owned, or the photo id at star 1 for an account
    // without heroes.
    hero->set_heroindex(heroes.empty() ? account.character.photo : heroes.front().templateId);
    hero->set_isfashion(0);
    hero->set_evolutionlevel(heroes.empty() ? 1 : heroes.front().star);
    hero->set_forcelevel(0);
    hero->set_position(0);
    return me;
}

P::ClientRaidTeamInfo RaidFeature::Nearby(const HomePlayersFeature::Player& p) const {
    P::ClientRaidTeamInfo m;
    m.set_charid(p.charId);
    m.set_charname(p.name);
    m.set_photo(p.photo);
    m.set_charlevel(p.level);
    m.set_effect(1000ull * p.level);
    m.set_viplevel(p.vipLevel);
    m.set_guildname(p.guild);
    m.set_bsend(false);
    m.set_receive(0);
    m.set_logintime(0);
    P::ClientRaidTeamHeroInfo* hero = m.add_hero();
    hero->set_heroindex(p.photo);
    hero->set_isfashion(0);
    hero->set_evolutionlevel(p.star);
    hero->set_forcelevel(0);
    hero->set_position(0);
    return m;
}

// Joins the room's state with the boss settings in the record the client gets. The boss follows
// from the room's count, so raising the count is enough to show the next one.
P::ClientRaidTeamArmy RaidFeature::Army(const Room& room) const {
    P::ClientRaidTeamArmy army;
    army.set_leaderid(room.leader);
    for (const auto& p : room.players) *army.add_player() = p;
    army.set_status(room.status);
    army.set_index(room.index);
    army.set_count(room.count);
    army.set_maxhealth(m_bossHp);
    army.set_needtime(m_bossSeconds);
    army.set_monsterindex(Boss(room.count));
    army.set_endtime(static_cast<uint32_t>(room.endTime));
    return army;
}

// A room a nearby player leads, so that the lobby has one to join besides the player's own.
P::ClientRaidTeamArmy RaidFeature::LobbyRoom() const {
    // Built afresh on each call and not stored in m_room; OperateTeam makes the same room again
    // when the player enters it. back() needs at least one nearby player, which Teams checks
    // first, and begin() of the ordered map gives the raid with the lowest id.
    Room room;
    const auto& players = m_home.Players();
    room.leader = players.back().charId;
    room.index = m_raids.begin()->first;
    room.players.push_back(Nearby(players.back()));
    return Army(room);
}

std::string RaidFeature::Notice(const Room& room, P::RaidTeamNtf opt, uint64_t charId, uint64_t dst,
                                uint32_t timer) const {
    // The room is copied in as it stands, so a handler that changes a member or the status does so
    // before it builds the notice.
    P::LOBBY2CLIENTRaidTeamNtf n;
    n.set_ret(0);
    *n.mutable_team() = Army(room);
    n.set_attackcount(m_attackCount);
    n.set_opt(opt);
    n.set_charid(charId);
    n.set_dstcharid(dst);
    n.set_timer(timer);
    return GameFrame(P::LOBBY2CLIENT_RAID_TEAM_NTF, n);
}

void RaidFeature::Send(const std::string& bytes) const {
    // Without a broadcast hook the notice is dropped, but the room still moves on.
    if (broadcast)
        broadcast(bytes);
}

constexpr DevRoute<RaidFeature> RaidFeature::kRoutes[] = {
    {P::CLIENT2LOBBY_GET_RAID_TEAM_REQ, &RaidFeature::Teams},
    {P::CLIENT2LOBBY_CREATE_RAID_TEAM_REQ, &RaidFeature::CreateTeam},
    {P::CLIENT2LOBBY_OPT_RAID_TEAM_REQ, &RaidFeature::OperateTeam},
    {P::CLIENT2LOBBY_INVITEFRIENDTEAM_REQ, &RaidFeature::InviteFriend},
};

bool RaidFeature::OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    static_assert(DistinctIds(kRoutes), "a command id stands twice in the table");
    return Answer(*this, kRoutes, account, frame, reply);
}

bool RaidFeature::Teams(DevAccount&, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBYGetRaidTeamReq req;
    if (!Read(req, frame, "raid: malformed room-list request ignored"))
        return true;
    P::LOBBY2CLIENTGetRaidTeamRet ret;
    ret.set_ret(0);
    ret.set_section(0);
    // Held through the reply, as in the other handlers that use the room, so the clock cannot
    // change it between building and sending. The reply and event callbacks therefore must not
    // call back into a method here that locks.
    std::lock_guard lock(m_lock);
    if (!m_home.Players().empty())
        *ret.add_team() = LobbyRoom();
    if (m_room)
        *ret.add_team() = Army(*m_room);
    reply(GameFrame(P::LOBBY2CLIENT_GET_RAID_TEAM_RET, ret));
    if (event)
        event("raid: room list of " + std::to_string(ret.team_size()) + " sent");
    return true;
}

bool RaidFeature::CreateTeam(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    const uint64_t me = account.accountId;
    P::CLIENT2LOBBYCreateRaidTeamReq req;
    if (!Read(req, frame, "raid: malformed create request ignored"))
        return true;
    P::LOBBY2CLIENTCreateRaidTeamRet ret;
    ret.set_index(req.index());
    std::lock_guard lock(m_lock);
    auto raid = m_raids.find(req.index());
    if (raid == m_raids.end())
        ret.set_ret(WordNoRaid);
    else if (account.character.level < raid->second.level)
        ret.set_ret(WordLevelLow);
    else
        ret.set_ret(0);
    reply(GameFrame(P::LOBBY2CLIENT_CREATE_RAID_TEAM_RET, ret));
    if (ret.ret() != 0) {
        if (event)
            event("raid: room of raid " + std::to_string(req.index()) + " refused");
        return true;
    }
    Room room;
    room.leader = me;
    room.index = req.index();
    room.players.push_back(Me(account));
    // In milliseconds: with a joinSeconds of 1.5 the first joiner may come 1500 ms from now.
    room.nextJoin = static_cast<int64_t>((NowPrecise() + m_joinSeconds) * 1000);
    // Takes the place of any room held before, whose joiners and battle end with it.
    m_room = room;
    m_name = account.character.name;
    reply(Notice(*m_room, P::RTN_ENTER, me));
    if (event)
        event("raid: room of raid " + std::to_string(req.index()) + " made");
    // Only shortens the wait, since Clock looks again after 100 ms anyway.
    m_wake.notify_all();
    return true;
}

bool RaidFeature::OperateTeam(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    const uint64_t me = account.accountId;
    P::CLIENT2LOBBYOptRaidTeamReq req;
    if (!Read(req, frame, "raid: malformed room operation ignored"))
        return true;
    P::LOBBY2CLIENTOptRaidTeamRet ret;
    ret.set_ret(0);
    ret.set_opt(req.opt());
    ret.set_leaderid(req.leaderid());
    ret.set_charid(req.charid());
    std::lock_guard lock(m_lock);
    const bool inRoom = m_room.has_value();
    // A refused operation sets WordNoRoom and breaks to the shared answer at the end, while one
    // that succeeds sends its own answer before any notice and returns. An operation without a
    // case here is answered with 0 and changes nothing.
    switch (req.opt()) {
        case P::RTO_ENTER: {
            // The one room that can be entered is the one LobbyRoom shows, known by its leader,
            // and the player may not be in a room yet.
            if (inRoom || m_home.Players().empty() || req.leaderid() != m_home.Players().back().charId) {
                ret.set_ret(WordNoRoom);
                break;
            }
            Room room;
            room.leader = req.leaderid();
            room.index = m_raids.begin()->first;
            room.players.push_back(Nearby(m_home.Players().back()));
            room.players.push_back(Me(account));
            room.joined = m_home.Players().size();  // the leader's friends do not come
            m_room = room;
            reply(GameFrame(P::LOBBY2CLIENT_OPT_RAID_TEAM_RET, ret));
            reply(Notice(*m_room, P::RTN_ENTER, me));
            if (event)
                event("raid: entered the room of " + std::to_string(req.leaderid()));
            return true;
        }
        case P::RTO_CANCEL:
            if (!inRoom) {
                ret.set_ret(WordNoRoom);
                break;
            }
            reply(GameFrame(P::LOBBY2CLIENT_OPT_RAID_TEAM_RET, ret));
            // Built before the reset because the notice needs the room. A leader who goes cancels
            // the team and a guest only his own place, but the server drops the room in both
            // cases.
            reply(Notice(*m_room, m_room->leader == me ? P::RTN_TEAM_CANCEL : P::RTN_PERSON_CANCEL, me));
            m_room.reset();
            if (event)
                event("raid: left the room");
            return true;
        case P::RTO_KICK_PERSON: {
            if (!inRoom || m_room->leader != me) {
                ret.set_ret(WordNoRoom);
                break;
            }
            auto& players = m_room->players;
            // The player's own record is passed over, so a leader cannot kick himself; an id that
            // is not found ends in WordNoRoom.
            for (auto it = players.begin(); it != players.end(); ++it)
                if (static_cast<uint32_t>(it->charid()) == req.charid() && it->charid() != me) {
                    // Copied first because erase invalidates the iterator; the notice after it
                    // shows the room without this member.
                    const uint64_t gone = it->charid();
                    players.erase(it);
                    reply(GameFrame(P::LOBBY2CLIENT_OPT_RAID_TEAM_RET, ret));
                    reply(Notice(*m_room, P::RTN_KICK_PERSON, me, gone));
                    if (event)
                        event("raid: " + std::to_string(gone) + " kicked");
                    return true;
                }
            ret.set_ret(WordNoRoom);
            break;
        }
        case P::RTO_BATTLE_TIMER:
            if (!inRoom || m_room->status != P::RTS_READY) {
                ret.set_ret(WordNoRoom);
                break;
            }
            m_room->joined = m_home.Players().size();  // nobody joins once the countdown runs
            reply(GameFrame(P::LOBBY2CLIENT_OPT_RAID_TEAM_RET, ret));
            // The countdown is only announced here. The battle begins with an RTO_BATTLE_START
            // request and not when this time is over.
            reply(Notice(*m_room, P::RTN_BATTLE_TIMER, me, 0, m_countdown));
            if (event)
                event("raid: countdown of " + std::to_string(m_countdown) + " s");
            return true;
        case P::RTO_BATTLE_START:
            if (!inRoom) {
                ret.set_ret(WordNoRoom);
                break;
            }
            reply(GameFrame(P::LOBBY2CLIENT_OPT_RAID_TEAM_RET, ret));
            if (m_room->started)
                return true;  // every member's client asks; the first starts the battle
            // Keeps a repeated start from using up a second raid and setting the boss clock back.
            m_room->started = true;
            m_room->status = P::RTS_BATTLEING;
            m_room->endTime = NowSeconds() + m_bossSeconds;
            if (m_raidsLeft > 0)
                --m_raidsLeft;
            reply(BaseInfoUpdate({{RaidTeamCount, m_raidsLeft}}));
            reply(Notice(*m_room, P::RTN_BATTLE_START, me));
            if (event)
                event("raid: battle started against boss " + std::to_string(Boss(0)));
            m_wake.notify_all();
            return true;
        default:
            break;
    }
    reply(GameFrame(P::LOBBY2CLIENT_OPT_RAID_TEAM_RET, ret));
    return true;
}

// Logs the invitation and sends no answer; the room does not change.
bool RaidFeature::InviteFriend(DevAccount&, const FrameServer::Frame& frame, const Reply&) {
    P::CLIENT2LOBBY_InviteFriendTeam_Req req;
    if (!Read(req, frame, "raid: malformed invitation ignored"))
        return true;
    if (event)
        event("raid: friend " + std::to_string(req.friendid()) + " invited");
    return true;
}

// Joiners come one after another while a new room gathers; in battle the boss's clock runs out and the next
// boss comes with the rewards of the one beaten.
void RaidFeature::Clock() {
    // Held for the whole loop except inside wait_for, which gives the lock up while it sleeps.
    // That lets the handlers in, and it keeps the room reference below valid for the rest of a
    // pass.
    std::unique_lock lock(m_lock);
    while (!m_stopping) {
        // An early or spurious wake does no harm, as each step below tests the time itself.
        m_wake.wait_for(lock, std::chrono::milliseconds(100));
        if (m_stopping || !m_room)
            continue;
        Room& room = *m_room;
        const double now = NowPrecise();
        if (room.status == P::RTS_READY) {
            const auto& players = m_home.Players();
            auto raid = m_raids.find(room.index);
            // A Configure call may have dropped the room's raid in the meantime; size 0 then lets
            // nobody join.
            const uint32_t size = raid == m_raids.end() ? 0 : raid->second.team;
            // The joined count also includes members kicked since, so nobody is brought in twice.
            // With a joiners setting of 2, four nearby players and a team of 3, the first two come
            // in one at a time and the room is full.
            if (room.joined < std::min<size_t>(m_joiners, players.size()) && room.players.size() < size &&
                now * 1000 >= static_cast<double>(room.nextJoin)) {
                const auto& p = players[room.joined++];
                room.players.push_back(Nearby(p));
                room.nextJoin = static_cast<int64_t>((now + m_joinSeconds) * 1000);
                Send(Notice(room, P::RTN_ENTER, p.charId));
                if (event)
                    event("raid: " + p.name + " joined the room");
            }
        } else if (room.status == P::RTS_BATTLEING && now >= static_cast<double>(room.endTime)) {
            // Raised before Army is called, so the notice shows the next boss while the rewards
            // are for the one just beaten.
            ++room.count;
            room.endTime = NowSeconds() + m_bossSeconds;
            P::LOBBY2CLIENTRaidTeamNtf n;
            n.set_ret(0);
            *n.mutable_team() = Army(room);
            // The test keeps the unsigned difference from wrapping: with an attackCount of 3,
            // counts 1, 2, 3 and 4 give 2, 1, 0 and 0.
            n.set_attackcount(room.count <= m_attackCount ? m_attackCount - room.count : 0);
            n.set_opt(P::RTN_BATTLE_RESTART);
            n.set_charid(room.leader);
            n.set_dstcharid(0);
            n.set_timer(0);
            AddSources(n.mutable_sources(), m_rewards);
            // With a boxEvery of 2 the box comes with bosses 2, 4 and 6, listed among the rewards
            // as well as under the boxes. 0 means no box, and testing it first avoids a division
            // by zero.
            if (m_boxEvery != 0 && room.count % m_boxEvery == 0) {
                AddSources(n.mutable_sources(), m_box);
                AddSources(n.mutable_boxes(), m_box);
            }
            Send(GameFrame(P::LOBBY2CLIENT_RAID_TEAM_NTF, n));
            if (event)
                event("raid: boss " + std::to_string(room.count) + " beaten, next boss " +
                      std::to_string(Boss(room.count)));
        }
    }
}

}  // namespace Zel::DevServer
