/*
 * Simulates a team room with robots and a fight decided by a fixed pattern. Each account has its
 * own Room, a map from position to Seat, which TeamOp builds, changes and erases while
 * ChangePosition and CloseTeam edit it. Players turns the whole room into a notice after joins and
 * kicks. Fight sends the matching notice, the result and the rewards in one go, and is reached
 * either by a begin request or by a ready mark under a robot leader. The outcome depends only on
 * how many seats are taken.
 */
#include "devserver/features/TeamWarFeature.h"

#include <stdexcept>

#include "devserver/DevServer.h"
#include "devserver/features/ItemsFeature.h"
#include "protocol/Codec.h"
#include "protocol/proto/cross_war.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::DevServer {

namespace P = Zel::Protocol;

namespace {
// Bounds the robot filling and the seat moves, and is the head count a robot leader waits for.
constexpr uint32_t kSeats = 5;

uint32_t Number(const nlohmann::json& j, const std::string& what) {
    return DataNumber(j, "teamWar", what);
}

// Shared by the room notice, the fight result and the leaderboard, so a player has the same fixed
// battle values in all three.
void FillPlayer(uint64_t id, const std::string& name, uint32_t level, uint32_t photo,
                P::ClientServerTeamPlayer& p) {
    P::ClientBattlePlayer* b = p.mutable_battle_player();
    b->set_charid(id);
    b->set_charname(name);
    b->set_charlevel(level);
    b->set_photo(photo);
    b->set_viplevel(0);
    // Varies the number a little by id while keeping it between 1000 and 1999: robot 900002 gets
    // 1002.
    b->set_effect64(1000 + id % 1000);
    b->set_server_name("dev");
    P::ServerTeamBattle* a = p.mutable_battle_attr();
    a->set_hp(1000);
    a->set_atk(100);
    a->set_forcelevel(0);
    a->set_refinelevel(0);
    a->set_nature(0);
    a->set_equipstar(0);
    a->set_hp64(1000);
}
}  // namespace

// A key that is absent keeps its present value, be it the default or one from an earlier call.
// Existing rooms aren't touched.
void TeamWarFeature::Configure(const nlohmann::json& data) {
    if (!data.is_object() || !data.contains("teamWar"))
        return;
    const nlohmann::json& c = data.at("teamWar");
    if (!c.is_object())
        throw std::runtime_error("teamWar: wants an object");
    // Raised to at least 1, so a configured 0 doesn't become the room's id.
    if (c.contains("teamId"))
        m_teamId = std::max(1u, Number(c.at("teamId"), "teamId"));
    if (c.contains("robots")) {
        // The configured names replace the default ones instead of adding to them. An empty list
        // is accepted and gives rooms without robots.
        m_robots.clear();
        for (const auto& j : c.at("robots")) {
            if (!j.is_string())
                throw std::runtime_error("teamWar: robots wants names");
            m_robots.push_back(j.get<std::string>());
        }
    }
    if (c.contains("honour"))
        m_honour = Number(c.at("honour"), "honour");
    if (c.contains("rank"))
        m_rank = Number(c.at("rank"), "rank");
    if (c.contains("waitSeconds"))
        m_waitSeconds = Number(c.at("waitSeconds"), "waitSeconds");
    if (c.contains("rewards"))
        m_rewards = DataItems(c.at("rewards"), "teamWar", "rewards");
}

std::string TeamWarFeature::Players(const DevAccount& account, const Room& room) const {
    P::LOBBY2CLIENT_ServerTeamPlayers_Ntf ntf;
    ntf.set_teamid(m_teamId);
    ntf.set_isclose(room.closed);
    // The map yields the seats in ascending position, and empty positions are simply not sent.
    for (const auto& [pos, seat] : room.seats) {
        P::ClientServerTeamPlayer* p = ntf.add_item();
        // My own seat shows the character's current level and portrait. The others get level 30
        // and a portrait derived from the position: 102 at position 1, 101 at position 5.
        const bool me = seat.charId == account.accountId;
        FillPlayer(seat.charId, seat.name, me ? account.character.level : 30,
                   me ? account.character.photo : 101 + pos % 5, *p);
        p->set_pos(pos);
        p->set_isleader(seat.leader);
        p->set_isready(seat.ready);
        p->set_isrobot(seat.robot);
    }
    return GameFrame(P::LOBBY2CLIENT_SERVERTEAMPLAYERS_NTF, ntf);
}

// The duels run down the seats: my seat k meets the other team's seat k; my side wins the odd ones, so the
// chain has falls on both sides and a streak.
std::string TeamWarFeature::Result(const DevAccount& account, const Room& room) const {
    P::LOBBY2CLIENT_ServerTeamFightReuslt_Ntf ntf;
    P::ClientServerTeamBattleResult* r = ntf.mutable_res();
    // The first team is listed in seat order without gaps. The duels below count these entries
    // from 0, so seats 1, 2 and 4 fight as 0, 1 and 2.
    for (const auto& [pos, seat] : room.seats) {
        const bool me = seat.charId == account.accountId;
        FillPlayer(seat.charId, seat.name, me ? account.character.level : 30,
                   me ? account.character.photo : 101 + pos % 5, *r->add_item1());
    }
    // There are as many opponents as taken seats, so every duel has two sides. Their ids start at
    // 800000, apart from the robots' 900000 range.
    for (uint32_t k = 0; k < room.seats.size(); ++k)
        FillPlayer(800000 + k, "enemy" + std::to_string(k + 1), 30, 101 + k % 5, *r->add_item2());
    uint32_t mine = 0, theirs = 0;
    for (uint32_t k = 0; k < room.seats.size(); ++k) {
        P::ClientServerTeamFightTurn* t = r->add_turn();
        t->set_pos1(k);
        t->set_pos2(k);
        const bool iWin = k % 2 == 0;
        // The side that falls carries 1000, the full hp set by FillPlayer, and the survivor 400.
        t->set_hp1(iWin ? 400 : 1000);
        t->set_hp2(iWin ? 1000 : 400);
        t->set_dead1(!iWin);
        t->set_dead2(iWin);
        (iWin ? mine : theirs)++;
    }
    r->set_myteam(1);
    // My side wins duels 0, 2 and 4, so five seats give 3 to 2 and four give 2 to 2. The tie
    // counts for me, and as duel 0 is mine, the other side can never be ahead.
    r->set_winteam(mine >= theirs ? 1 : 2);
    r->add_mvp(account.accountId);
    ntf.set_iswin(mine >= theirs);
    // This only lists the rewards in the result; Fight does the granting.
    AddItemSources(ntf.mutable_sources(), m_rewards);
    return GameFrame(P::LOBBY2CLIENT_SERVERTEAMFIGHTRESULT_NTF, ntf);
}

// The countdown is just a number in the notice. The server doesn't wait for it, and the result
// follows at once.
void TeamWarFeature::Fight(DevAccount& account, Room& room, const Reply& reply) {
    P::LOBBY2CLIENT_ServerTeamWaitFight_Ntf wait;
    wait.set_seconds(m_waitSeconds);
    reply(GameFrame(P::LOBBY2CLIENT_SERVERTEAMWAITFIGHT_NTF, wait));
    reply(Result(account, room));
    reply(ItemsFeature::Grant(account, m_rewards));
    // My mark is taken back after a fight. If it stayed, my next ready request would switch it off
    // instead of starting another fight. Robots keep theirs, since nothing would set it again.
    for (auto& [pos, seat] : room.seats)
        if (!seat.leader && !seat.robot)
            seat.ready = false;
    if (event)
        event("teamWar: fight of " + std::to_string(room.seats.size()) + " duels");
}

// The table has to be defined above OnRequest, whose static_assert evaluates it at compile time.
constexpr DevRoute<TeamWarFeature> TeamWarFeature::kRoutes[] = {
    {P::CLIENT2LOBBY_SERVERTEAMOP_REQ, &TeamWarFeature::TeamOp},
    {P::CLIENT2LOBBY_SERVERTEAMCHANGEPOS_REQ, &TeamWarFeature::ChangePosition},
    {P::CLIENT2LOBBY_SERVERTEAMCLOSE_REQ, &TeamWarFeature::CloseTeam},
    {P::CLIENT2LOBBY_SERVERTEAMINVITEFRIEND_REQ, &TeamWarFeature::InviteFriend},
    {P::CLIENT2LOBBY_SERVERTEAMGETHONORRANK_REQ, &TeamWarFeature::HonorRank},
};

bool TeamWarFeature::OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    static_assert(DistinctIds(kRoutes), "a command id stands twice in the table");
    return Answer(*this, kRoutes, account, frame, reply);
}

bool TeamWarFeature::TeamOp(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_ServerTeamOp_Req req;
    // An unreadable frame counts as handled, and no operation is answered for it.
    if (!Read(req, frame, "teamWar: unreadable team operation"))
        return true;
    P::LOBBY2CLIENT_ServerTeamOp_Ret ret;
    ret.set_ret(0);
    ret.set_type(req.type());
    ret.set_teamid(m_teamId);
    // An account without a room gets an empty one here, so the cases below can loop over the seats
    // without asking whether it exists.
    Room& room = m_rooms[account.accountId];
    switch (req.type()) {
        case P::EServerTeamOpType_Create:
        case P::EServerTeamOpType_Join: {
            // I lead the room I create; a room I join is led by the first robot, and I sit second.
            const bool lead = req.type() == P::EServerTeamOpType_Create;
            // Creating or joining starts afresh and drops old seats and the closed flag.
            room = Room();
            uint32_t pos = 1;
            size_t robot = 0;
            if (!lead && !m_robots.empty()) {
                room.seats[pos] = {900000 + pos, m_robots[robot++], true, false, true};
                ++pos;
            }
            room.seats[pos] = {account.accountId, account.character.name, lead, false, false};
            ++pos;
            // Stops at five seats or when the names run out. Creating with two robots gives three
            // seats, too few for the full-room test in the ready case.
            for (; pos <= kSeats && robot < m_robots.size(); ++pos)
                room.seats[pos] = {900000 + pos, m_robots[robot++], false, true, true};
            reply(GameFrame(P::LOBBY2CLIENT_SERVERTEAMOP_RET, ret));
            reply(Players(account, room));
            if (event)
                event("teamWar: room " + std::to_string(m_teamId) + " with " +
                      std::to_string(room.seats.size()) + " seats");
            return true;
        }
        case P::EServerTeamOpType_Quit:
            // The room reference is dead from here on; the common reply after the switch uses only
            // ret.
            m_rooms.erase(account.accountId);
            break;
        case P::EServerTeamOpType_InviteAll:
            // The client gets a point in time, 30 seconds from now, and not a duration.
            ret.set_next_invite_time(static_cast<uint32_t>(NowSeconds() + 30));
            break;
        case P::EServerTeamOpType_DoReady: {
            P::LOBBY2CLIENT_ServerTeamDoReady_Ntf ntf;
            // Stays false when the account has no seat, for example before any room was created.
            bool ready = false;
            for (auto& [pos, seat] : room.seats)
                if (seat.charId == account.accountId)
                    ready = seat.ready = !seat.ready;
            ntf.set_memberid(account.accountId);
            ntf.set_isready(ready);
            reply(GameFrame(P::LOBBY2CLIENT_SERVERTEAMOP_RET, ret));
            reply(GameFrame(P::LOBBY2CLIENT_SERVERTEAMDOREADY_NTF, ntf));
            if (event)
                event(std::string("teamWar: ") + (ready ? "ready" : "not ready"));
            // A robot leader starts the fight as soon as all five seats are ready.
            bool robotLeader = false, allReady = room.seats.size() == kSeats;
            for (const auto& [pos, seat] : room.seats) {
                robotLeader |= seat.leader && seat.robot;
                // The leader's own mark isn't needed. In a joined room of five the other robots
                // are ready from the start, so my mark completes it.
                allReady &= seat.leader || seat.ready;
            }
            if (robotLeader && allReady)
                Fight(account, room, reply);
            return true;
        }
        case P::EServerTeamOpType_BeginFight: {
            // No seats means that no room was created or joined. The break leads to the common
            // reply, which carries the refusal.
            if (room.seats.empty()) {
                ret.set_ret(14830904);
                break;
            }
            reply(GameFrame(P::LOBBY2CLIENT_SERVERTEAMOP_RET, ret));
            Fight(account, room, reply);
            return true;
        }
        case P::EServerTeamOpType_Kick:
            // The leader can't be removed, and an unknown id changes nothing. Either way the
            // client gets the full seat list again.
            for (auto it = room.seats.begin(); it != room.seats.end(); ++it)
                if (it->second.charId == req.memberid() && !it->second.leader) {
                    // The erased iterator must not be advanced, so the loop ends here.
                    room.seats.erase(it);
                    break;
                }
            reply(GameFrame(P::LOBBY2CLIENT_SERVERTEAMOP_RET, ret));
            reply(Players(account, room));
            return true;
        default:
            break;
    }
    // Common answer for quitting, inviting all, a refused start and unknown types.
    reply(GameFrame(P::LOBBY2CLIENT_SERVERTEAMOP_RET, ret));
    return true;
}

bool TeamWarFeature::ChangePosition(DevAccount& account, const FrameServer::Frame& frame,
                                    const Reply& reply) {
    P::CLIENT2LOBBY_ServerTeamChangePos_Req req;
    if (!Read(req, frame, "teamWar: unreadable seat move"))
        return true;
    Room& room = m_rooms[account.accountId];
    P::LOBBY2CLIENT_ServerTeamChangePos_Ntf ntf;
    ntf.set_ret(0);
    // The move is worked out on a copy, so a position outside 1 to 5 leaves the room as it was.
    std::map<uint32_t, Seat> moved = room.seats;
    for (const P::ServerTeamPos& item : req.item()) {
        if (item.pos() < 1 || item.pos() > kSeats) {
            ntf.set_ret(14830906);
            break;
        }
        // All movers leave their old seats before anyone sits down. To swap seats 1 and 2, both
        // are emptied first; otherwise a member moving to a free seat would be left in two places.
        for (const auto& [pos, seat] : room.seats)
            if (seat.charId == item.charid()) {
                moved.erase(pos);
                break;
            }
    }
    if (ntf.ret() == 0) {
        // Members are looked up in the unchanged room, so a seat already overwritten in the copy
        // doesn't lose the member who moves out of it.
        for (const P::ServerTeamPos& item : req.item())
            for (const auto& [pos, seat] : room.seats)
                if (seat.charId == item.charid())
                    moved[item.pos()] = seat;
        room.seats = moved;
        *ntf.mutable_item() = req.item();
    }
    if (event)
        event("teamWar: seat move of " + std::to_string(req.item_size()) + " members");
    reply(GameFrame(P::LOBBY2CLIENT_SERVERTEAMCHANGEPOS_NTF, ntf));
    return true;
}

bool TeamWarFeature::CloseTeam(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_ServerTeamClose_Req req;
    if (!Read(req, frame, "teamWar: unreadable room close"))
        return true;
    // Works without a room as well, by creating one with no seats. The flag is passed on in the
    // next Players notice.
    m_rooms[account.accountId].closed = req.isclose();
    P::LOBBY2CLIENT_ServerTeamClose_Ntf ntf;
    ntf.set_ret(0);
    ntf.set_isclose(req.isclose());
    reply(GameFrame(P::LOBBY2CLIENT_SERVERTEAMCLOSE_NTF, ntf));
    return true;
}

// Nobody joins through an invitation: it is acknowledged and the rooms stay as they are.
bool TeamWarFeature::InviteFriend(DevAccount&, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_ServerTeamInviteFriend_Req req;
    if (!Read(req, frame, "teamWar: unreadable invitation"))
        return true;
    P::LOBBY2CLIENT_ServerTeamInviteFriend_Ret ret;
    ret.set_ret(0);
    if (event)
        event("teamWar: invited " + std::to_string(req.charid()));
    reply(GameFrame(P::LOBBY2CLIENT_SERVERTEAMINVITEFRIEND_RET, ret));
    return true;
}

bool TeamWarFeature::HonorRank(DevAccount&, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_ServerTeamGetHonorRank_Req req;
    if (!Read(req, frame, "teamWar: unreadable honour request"))
        return true;
    P::LOBBY2CLIENT_ServerTeamGetHonorRank_Ret ret;
    ret.set_ret(0);
    ret.set_myrank(m_rank);
    ret.set_myhonor(m_honour);
    ret.set_onlymine(req.onlymine());
    // A request for my own place gets just the two configured numbers, without the list.
    if (!req.onlymine())
        for (uint32_t k = 0; k < m_robots.size(); ++k) {
            P::ClientServerTeamPlayer* p = ret.add_item();
            FillPlayer(900002 + k, m_robots[k], 30, 0, *p);
            // The honour falls by 100 for each place and stays above mine: with 120 and four
            // robots the list reads 520, 420, 320, 220.
            p->set_honor(m_honour + 100 * (static_cast<uint32_t>(m_robots.size()) - k));
            p->set_honor_rank(k + 1);
        }
    reply(GameFrame(P::LOBBY2CLIENT_SERVERTEAMGETHONORRANK_RET, ret));
    return true;
}

}  // namespace Zel::DevServer
