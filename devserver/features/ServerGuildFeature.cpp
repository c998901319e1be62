/*
 * Answers cross-server guild and auction requests from state held in memory, one State per
 * account. Configure reads template guilds, applicants and lots; StateOf copies guilds and lots
 * into an account's State at its first use, so one account's actions stay out of another's lists.
 * OnRequest passes a request through kRoutes to a handler, which finds the player's guild with
 * Mine where it needs one, changes the State and replies with a Ret whose code is 0 on success.
 * Diamonds sit on the account's character; a handler that changes them sends the new balance ahead
 * of its Ret.
 */
#include "devserver/features/ServerGuildFeature.h"

#include <algorithm>
#include <stdexcept>

#include "devserver/DevServer.h"
#include "protocol/Codec.h"
#include "protocol/proto/cross_guild.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::DevServer {

namespace P = Zel::Protocol;

namespace {
// A diamond amount travels as type kResource with id kDiamond; a lot's goods travel as type kItem
// with the lot's own item id.
constexpr uint32_t kResource = 1, kItem = 2, kDiamond = 104;

uint32_t Number(const nlohmann::json& j, const std::string& what) {
    return DataNumber(j, "serverGuild", what);
}
uint32_t Now() {
    return static_cast<uint32_t>(NowSeconds());
}
void Source(P::ClientSource& out, uint32_t type, uint32_t id, uint32_t count) {
    out.set_sourcetype(type);
    out.set_sourceid(id);
    out.set_sourcenum(count);
}
// Builds an answer that carries nothing but the code, leaving the message's other fields at their
// protobuf defaults.
template <class Ret>
Ret Refusal(uint32_t ret) {
    Ret r;
    r.set_ret(ret);
    return r;
}
}  // namespace

// Without a "serverGuild" key the earlier settings stay as they are. With one, the three lists are
// rebuilt from scratch, while createCost keeps its value unless the key is given. Accounts that
// already have a State go on with their own copies of guilds and lots; the cost and the applicants
// are read from here at each founding.
void ServerGuildFeature::Configure(const nlohmann::json& data) {
    if (!data.is_object() || !data.contains("serverGuild"))
        return;
    const nlohmann::json& c = data.at("serverGuild");
    if (!c.is_object())
        throw std::runtime_error("serverGuild: wants an object");
    if (c.contains("createCost"))
        m_createCost = Number(c.at("createCost"), "createCost");
    m_guilds.clear();
    for (const auto& j : c.value("guilds", nlohmann::json::array())) {
        if (!j.is_object() || !j.contains("id"))
            throw std::runtime_error("serverGuild: a guild wants \"id\"");
        Guild g;
        g.id = Number(j.at("id"), "id");
        // A guild given only as id 7 becomes "guild7", led by "?", at level 1 with one member, and
        // closed to direct joining.
        g.name = j.value("name", "guild" + std::to_string(g.id));
        g.leader = j.value("leader", std::string("?"));
        g.level = j.contains("level") ? Number(j.at("level"), "level") : 1;
        // The configuration gives a head count and no names, so the number goes to fakeMembers and
        // the members vector starts empty.
        g.fakeMembers = j.contains("members") ? Number(j.at("members"), "members") : 1;
        g.open = j.value("open", false);
        g.notify = j.value("notify", std::string());
        m_guilds.push_back(std::move(g));
    }
    m_applicants.clear();
    for (const auto& j : c.value("applicants", nlohmann::json::array())) {
        if (!j.is_object() || !j.contains("charId"))
            throw std::runtime_error("serverGuild: an applicant wants \"charId\"");
        Member m;
        m.charId = Number(j.at("charId"), "charId");
        m.name = j.value("name", std::string("?"));
        m.power = j.contains("power") ? Number(j.at("power"), "power") : 1000;
        m_applicants.push_back(std::move(m));
    }
    m_lots.clear();
    for (const auto& j : c.value("lots", nlohmann::json::array())) {
        // Id and item have no sensible default and are required. A lot with just these two is a
        // single piece with base 10, step 2 and a fix price of 100.
        if (!j.is_object() || !j.contains("id") || !j.contains("item"))
            throw std::runtime_error("serverGuild: a lot wants \"id\" and \"item\"");
        Lot l;
        l.id = Number(j.at("id"), "id");
        l.item = Number(j.at("item"), "item");
        l.count = j.contains("count") ? Number(j.at("count"), "count") : 1;
        l.base = j.contains("base") ? Number(j.at("base"), "base") : 10;
        l.up = j.contains("up") ? Number(j.at("up"), "up") : 2;
        l.fix = j.contains("fix") ? Number(j.at("fix"), "fix") : 100;
        m_lots.push_back(l);
    }
}

// try_emplace reports `fresh` only when it has inserted the entry, so the templates are copied
// once and later calls return the State with the player's changes. References into a std::map
// survive the insertion of other accounts. Applicants are not copied here, since they belong to a
// guild the player founds.
ServerGuildFeature::State& ServerGuildFeature::StateOf(const DevAccount& account) {
    auto [it, fresh] = m_states.try_emplace(account.accountId);
    if (fresh) {
        it->second.guilds = m_guilds;
        it->second.lots = m_lots;
    }
    return it->second;
}

// The pointer leads into s.guilds and is good only until that vector grows or shrinks. The first
// guild with the id wins.
ServerGuildFeature::Guild* ServerGuildFeature::Find(State& s, uint32_t id) {
    for (Guild& g : s.guilds)
        if (g.id == id)
            return &g;
    return nullptr;
}

// myGuild 0 stands for "no guild", so a configured guild should not use id 0. The result is also
// null when myGuild names a guild that is no longer in the list.
ServerGuildFeature::Guild* ServerGuildFeature::Mine(State& s) {
    return s.myGuild ? Find(s, s.myGuild) : nullptr;
}

// Adds the configured head count to the real entries: a guild set up with 12 members shows 13 once
// the player has joined it. Apply holds this sum against kLimit.
uint32_t ServerGuildFeature::Count(const Guild& g) const {
    return g.fakeMembers + static_cast<uint32_t>(g.members.size());
}

void ServerGuildFeature::FillInfo(const Guild& g, P::CenterGuildInfo& out) const {
    P::CenterGuildSynopsis* s = out.mutable_synopsis();
    s->set_guildid(g.id);
    s->set_name(g.name);
    s->set_leadername(g.leader);
    s->set_notify(g.notify);
    s->set_level(g.level);
    s->set_membernum(Count(g));
    // FillInfo doesn't know which account is asking, so it writes false; GuildList puts the real
    // value in its own copy.
    s->set_isapply(false);
    s->set_photo(g.photo);
    s->set_title(g.title);
    s->set_leaderservername("dev");
    out.set_exp(0);
    out.set_gold(0);
    out.set_internalnotify(g.inside);
    out.set_autoagree(g.autoAgree);
    out.set_autoagreeeffect(g.autoEffect);
    out.set_background(g.background);
    out.set_createtime(0);
    out.set_godrankscore(0);
}

// Serves members and applicants alike, which is why Applications can take just the synopsis from
// the result. Server id and name are fixed, and an offline time of 0 is sent for everyone.
void ServerGuildFeature::FillMember(const Member& m, P::CenterGuildMember& out) {
    P::PlayerSynopsis* s = out.mutable_synopsis();
    s->set_charid(m.charId);
    s->set_charname(m.name);
    s->set_serverid(1);
    s->set_servername("dev");
    s->set_effect(m.power);
    s->set_level(m.level);
    s->set_offlinetime(0);
    s->set_centerguildid(0);
    out.set_joblv(m.job);
    out.set_contribution(0);
    out.set_join_time(m.joined);
}

// Can be the first call that touches an account, in which case StateOf creates its State here,
// with myGuild 0 and so no message.
void ServerGuildFeature::AddToLoginBundle(const DevAccount& account, const Reply& reply) {
    // Only a member is told: the client starts without a guild.
    const uint32_t guild = StateOf(account).myGuild;
    if (guild == 0)
        return;
    P::Lobby2Client_CenterGuild_Ntf ntf;
    ntf.set_guild_id(guild);
    reply(GameFrame(P::LOBBY2CLIENT_CENTER_GUILD_NTF, ntf));
}

// Power isn't taken from the account and stays at the Member default of 1000. Job 3 is the leader
// in ManageMember's rules; Apply enters a newcomer with job 1.
ServerGuildFeature::Member ServerGuildFeature::Self(const DevAccount& account, uint32_t job) {
    Member m;
    m.charId = account.accountId;
    m.name = account.character.name;
    m.job = job;
    m.level = account.character.level;
    m.joined = Now();
    return m;
}

// Makes `g` the account's guild and puts it, with the account's job there, in the reply.
template <class Ret>
void ServerGuildFeature::Joined(State& s, const Guild& g, uint64_t me, Ret& ret) const {
    // `me` must already be in g.members, because the search result below is dereferenced without a
    // test for end(). Found and Apply add the member before they call this, and ManageMember sets
    // myGuild to 0 when the player leaves, which keeps GuildInfo within the rule.
    s.myGuild = g.id;
    FillInfo(g, *ret.mutable_info());
    ret.set_self_job_lv(std::find_if(g.members.begin(), g.members.end(), [&](const Member& m) {
                            return m.charId == me;
                        })->job);
}

// The table has to be defined ahead of OnRequest: the header declares it without a size, and the
// static_assert there needs its contents as a compile-time constant. A new command needs a row
// here and a handler with the common signature.
constexpr DevRoute<ServerGuildFeature> ServerGuildFeature::kRoutes[] = {
    {P::CLIENT2LOBBY_GET_CENTER_GUILD_LIST_REQ, &ServerGuildFeature::GuildList},
    {P::CLIENT2LOBBY_CREATE_CENTER_GUILD_REQ, &ServerGuildFeature::Found},
    {P::CLIENT2LOBBY_APPLY_CENTER_GUILD_REQ, &ServerGuildFeature::Apply},
    {P::CLIENT2LOBBY_GET_CENTER_GUILD_APPLY_LIST_REQ, &ServerGuildFeature::Applications},
    {P::CLIENT2LOBBY_MANAGE_CENTER_GUILD_APPLY_REQ, &ServerGuildFeature::AnswerApplication},
    {P::CLIENT2LOBBY_MANAGE_APPLY_ALL_REQ, &ServerGuildFeature::AnswerAll},
    {P::CLIENT2LOBBY_SET_AUTO_AGREE_REQ, &ServerGuildFeature::SetAutoAgree},
    {P::CLIENT2LOBBY_SET_CENTER_GUILD_NOTIFY_REQ, &ServerGuildFeature::SetNotice},
    {P::CLIENT2LOBBY_GET_CENTER_GUILD_MEMBERS_REQ, &ServerGuildFeature::Members},
    {P::CLIENT2LOBBY_MANAGE_MEMBER_REQ, &ServerGuildFeature::ManageMember},
    {P::CLIENT2LOBBY_GET_CENTER_GUILD_INFO_REQ, &ServerGuildFeature::GuildInfo},
    {P::CLIENT2LOBBY_GET_AUCTION_GOODS_REQ, &ServerGuildFeature::AuctionGoods},
    {P::CLIENT2LOBBY_BID_REQ, &ServerGuildFeature::Bid},
    {P::CLIENT2LOBBY_ABANDON_BID_REQ, &ServerGuildFeature::AbandonBid},
    {P::CLIENT2LOBBY_EXIT_AUCTION_REQ, &ServerGuildFeature::ExitAuction},
    {P::CLIENT2LOBBY_GET_AUCTION_RECORD_REQ, &ServerGuildFeature::AuctionRecords},
};

bool ServerGuildFeature::OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    static_assert(DistinctIds(kRoutes), "a command id stands twice in the table");
    return Answer(*this, kRoutes, account, frame, reply);
}

bool ServerGuildFeature::GuildList(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    State& s = StateOf(account);
    P::Client2Lobby_GetCenterGuildList_Req req;
    if (!Read(req, frame, "serverGuild: unreadable list request"))
        return true;
    // Rounds up to whole pages: with a page size of 5, 11 guilds give (11 + 4) / 5 = 3 pages, and
    // page 3 holds just index 10.
    const uint32_t total = static_cast<uint32_t>((s.guilds.size() + kPageSize - 1) / kPageSize);
    // std::clamp requires its lower bound not to exceed the upper one, so the upper bound is at
    // least 1 even when there are no guilds. The answer then says page 1 of 0 and has no rows. A
    // requested page of 0 becomes 1, which also keeps page - 1 from wrapping below.
    const uint32_t page = std::clamp<uint32_t>(req.page(), 1, std::max<uint32_t>(total, 1));
    P::Lobby2Client_GetCenterGuildList_Ret ret;
    ret.set_ret(0);
    ret.set_page(page);
    ret.set_total_page(total);
    for (size_t i = (page - 1) * kPageSize; i < s.guilds.size() && i < page * kPageSize; ++i) {
        P::CenterGuildInfo info;
        FillInfo(s.guilds[i], info);
        P::CenterGuildSynopsis* row = ret.add_items();
        *row = info.synopsis();
        // Must follow the copy of the synopsis, which would overwrite it. Counting above zero also
        // covers a guild the player has applied to more than once.
        row->set_isapply(std::count(s.applied.begin(), s.applied.end(), s.guilds[i].id) > 0);
    }
    reply(GameFrame(P::LOBBY2CLIENT_GET_CENTER_GUILD_LIST_RET, ret));
    return true;
}

// Checks run in a fixed order: existing membership, empty name, then the price. Nothing is charged
// or stored until all of them pass, and a request that can't be read returns before any answer is
// built.
bool ServerGuildFeature::Found(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    State& s = StateOf(account);
    const uint64_t me = account.accountId;
    Guild* mine = Mine(s);
    P::Client2Lobby_CreateCenterGuild_Req req;
    if (!Read(req, frame, "serverGuild: unreadable founding"))
        return true;
    P::Lobby2Client_CreateCenterGuild_Ret ret;
    if (mine || req.name().empty()) {
        ret.set_ret(mine ? kFull : 19383012);
    } else if (account.character.diamonds < m_createCost) {
        ret.set_ret(kNoDiamonds);
    } else {
        // The branch above has made sure the balance covers the cost, so the subtraction can't go
        // below zero.
        account.character.diamonds -= m_createCost;
        reply(BaseInfoUpdate({{P::CoinType_Diamonds, account.character.diamonds}}));
        Guild g;
        // Gives an id from 9000 to 9999 that is the same each time for one account: account 12345
        // gets 9345. Configured guilds should keep out of that range, since Find returns the first
        // match and they stand earlier in the list.
        g.id = 9000 + account.accountId % 1000;
        g.name = req.name();
        g.title = req.title();
        g.photo = req.photo();
        g.background = req.background();
        g.leader = account.character.name;
        g.members.push_back(Self(account, 3));
        // A founded guild is the one place where the configured applicants appear. A configured
        // guild that the player joins starts with an empty application list.
        g.applicants = m_applicants;
        s.guilds.push_back(std::move(g));
        ret.set_ret(0);
        // `g` has been moved from, so the guild is now read from its place in the vector. `mine`
        // is null in this branch, so the push_back leaves no old guild pointer in use.
        Joined(s, s.guilds.back(), me, ret);
    }
    if (event)
        event("serverGuild: founding \"" + req.name() + "\", ret " + std::to_string(ret.ret()));
    reply(GameFrame(P::LOBBY2CLIENT_CREATE_CENTER_GUILD_RET, ret));
    return true;
}

bool ServerGuildFeature::Apply(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    State& s = StateOf(account);
    const uint64_t me = account.accountId;
    Guild* mine = Mine(s);
    P::Client2Lobby_ApplyCenterGuild_Req req;
    if (!Read(req, frame, "serverGuild: unreadable application"))
        return true;
    P::Lobby2Client_ApplyCenterGuild_Ret ret;
    Guild* g = Find(s, req.guildid());
    // One code covers an unknown guild, a player who already has one and a guild at the limit.
    // With kLimit 20, a guild configured with 20 members takes nobody, while one with 19 takes the
    // player as the twentieth.
    if (!g || mine || Count(*g) >= kLimit) {
        ret.set_ret(kFull);
    } else {
        ret.set_ret(0);
        ret.set_guildid(g->id);
        if (g->open) {
            // The member has to be added before Joined runs, as it looks up the player's job
            // there.
            g->members.push_back(Self(account, 1));
            Joined(s, *g, me, ret);
        } else {
            // Only the id is remembered; myGuild stays 0 and GuildList shows the guild as applied
            // for.
            s.applied.push_back(g->id);
        }
    }
    reply(GameFrame(P::LOBBY2CLIENT_APPLY_CENTER_GUILD_RET, ret));
    return true;
}

bool ServerGuildFeature::Applications(DevAccount& account, const FrameServer::Frame&, const Reply& reply) {
    State& s = StateOf(account);
    Guild* mine = Mine(s);
    if (!mine) {
        reply(GameFrame(P::LOBBY2CLIENT_GET_CENTER_GUILD_APPLY_LIST_RET,
                        Refusal<P::Lobby2Client_GetCenterGuildApplyList_Ret>(kNoGuild)));
        return true;
    }
    P::Lobby2Client_GetCenterGuildApplyList_Ret ret;
    ret.set_ret(0);
    for (const Member& a : mine->applicants) {
        P::CenterGuildMember m;
        // The reply's list takes player synopses, so the job and join time that FillMember also
        // writes are dropped with the temporary.
        FillMember(a, m);
        *ret.add_list() = m.synopsis();
    }
    reply(GameFrame(P::LOBBY2CLIENT_GET_CENTER_GUILD_APPLY_LIST_RET, ret));
    return true;
}

bool ServerGuildFeature::AnswerApplication(DevAccount& account, const FrameServer::Frame& frame,
                                           const Reply& reply) {
    State& s = StateOf(account);
    Guild* mine = Mine(s);
    P::Client2Lobby_ManageCenterGuildApply_Req req;
    if (!Read(req, frame, "serverGuild: unreadable application answer"))
        return true;
    P::Lobby2Client_ManageCenterGuildApply_Ret ret;
    // Without a guild the iterator is value-initialised and can't be compared with anything; the
    // test of `mine` below comes first and short-circuits.
    auto it = mine ? std::find_if(mine->applicants.begin(), mine->applicants.end(),
                                  [&](const Member& a) { return a.charId == req.charid(); })
                   : std::vector<Member>::iterator();
    if (!mine || it == mine->applicants.end()) {
        ret.set_ret(kNoGuild);
    } else {
        ret.set_ret(0);
        ret.set_charid(req.charid());
        ret.set_isagree(req.isagree());
        // Copied before the erase, which destroys the element and invalidates `it`. An applicant
        // leaves the list whether accepted or refused, so a second answer for the same id gets
        // kNoGuild.
        Member m = *it;
        mine->applicants.erase(it);
        if (req.isagree()) {
            m.joined = Now();
            mine->members.push_back(m);
            FillMember(m, *ret.mutable_member());
        }
    }
    reply(GameFrame(P::LOBBY2CLIENT_MANAGE_CENTER_GUILD_APPLY_RET, ret));
    return true;
}

bool ServerGuildFeature::AnswerAll(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    State& s = StateOf(account);
    Guild* mine = Mine(s);
    P::Client2Lobby_ManageApplyAll_Req req;
    if (!Read(req, frame, "serverGuild: unreadable answer to all"))
        return true;
    P::Lobby2Client_ManageApplyAll_Ret ret;
    ret.set_ret(mine ? 0 : kNoGuild);
    if (mine) {
        // Each applicant is copied, so the join time is stamped on the copy and the list stays
        // untouched until it is cleared after the loop. The answer names every applicant, but
        // gives member records only on agreement: refusing three returns three ids and no members.
        for (Member m : mine->applicants) {
            ret.add_charid(m.charId);
            if (!req.all_agree())
                continue;
            m.joined = Now();
            mine->members.push_back(m);
            FillMember(m, *ret.add_members());
        }
        mine->applicants.clear();
    }
    reply(GameFrame(P::LOBBY2CLIENT_MANAGE_APPLY_ALL_RET, ret));
    return true;
}

bool ServerGuildFeature::SetAutoAgree(DevAccount& account, const FrameServer::Frame& frame,
                                      const Reply& reply) {
    State& s = StateOf(account);
    Guild* mine = Mine(s);
    P::Client2Lobby_SetAutoAgree_Req req;
    if (!Read(req, frame, "serverGuild: unreadable automatic agreement"))
        return true;
    // The requested values are echoed even when there is no guild to store them in; the code tells
    // the client whether they were kept. FillInfo sends the stored pair back later.
    P::Lobby2Client_SetAutoAgree_Ret ret;
    ret.set_ret(mine ? 0 : kNoGuild);
    ret.set_autoagree(req.autoagree());
    ret.set_effect(req.effect());
    if (mine) {
        mine->autoAgree = req.autoagree();
        mine->autoEffect = req.effect();
    }
    reply(GameFrame(P::LOBBY2CLIENT_SET_AUTO_AGREE_RET, ret));
    return true;
}

bool ServerGuildFeature::SetNotice(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    State& s = StateOf(account);
    Guild* mine = Mine(s);
    P::Client2Lobby_SetCenterGuildNotify_Req req;
    if (!Read(req, frame, "serverGuild: unreadable notice"))
        return true;
    P::Lobby2Client_SetCenterGuildNotify_Ret ret;
    ret.set_ret(mine ? 0 : kNoGuild);
    ret.set_type(req.type());
    ret.set_content(req.content());
    if (mine)
        (req.type() == 0 ? mine->inside : mine->notify) = req.content();
    reply(GameFrame(P::LOBBY2CLIENT_SET_CENTER_GUILD_NOTIFY_RET, ret));
    return true;
}

bool ServerGuildFeature::Members(DevAccount& account, const FrameServer::Frame&, const Reply& reply) {
    State& s = StateOf(account);
    Guild* mine = Mine(s);
    P::Lobby2Client_GetCenterGuildMembers_Ret ret;
    ret.set_ret(mine ? 0 : kNoGuild);
    // Lists real entries only, so the rows can be fewer than the member number in the guild info,
    // which includes fakeMembers.
    if (mine)
        for (const Member& m : mine->members) FillMember(m, *ret.add_members());
    reply(GameFrame(P::LOBBY2CLIENT_GET_CENTER_GUILD_MEMBERS_RET, ret));
    return true;
}

// Job 0 in the request means removal, whether the player leaves or another member is put out; job
// 3 from the leader hands over the lead; anything else just sets the target's job. Both the target
// and the player must be listed members.
bool ServerGuildFeature::ManageMember(DevAccount& account, const FrameServer::Frame& frame,
                                      const Reply& reply) {
    State& s = StateOf(account);
    const uint64_t me = account.accountId;
    Guild* mine = Mine(s);
    P::Client2Lobby_ManageMember_Req req;
    if (!Read(req, frame, "serverGuild: unreadable member change"))
        return true;
    P::Lobby2Client_ManageMember_Ret ret;
    auto find = [&](uint64_t id) {
        return mine ? std::find_if(mine->members.begin(), mine->members.end(),
                                   [id](const Member& m) { return m.charId == id; })
                    : std::vector<Member>::iterator();
    };
    auto target = find(req.charid());
    auto self = find(me);
    if (!mine || target == mine->members.end() || self == mine->members.end()) {
        ret.set_ret(kNoGuild);
    } else if (req.joblv() == 0 && target->job == 3 && mine->members.size() > 1) {
        ret.set_ret(kLeaderStays);
    } else {
        ret.set_ret(0);
        ret.set_charid(req.charid());
        ret.set_joblv(req.joblv());
        if (req.joblv() == 0) {
            mine->members.erase(target);
            if (req.charid() == me) {
                // `mine` points into s.guilds, so the pointer difference is its index. The erase
                // leaves `mine` pointing at another guild or past the end, and `target` and `self`
                // were already invalid after the member erase; nothing below may use them.
                if (mine->members.empty())
                    s.guilds.erase(s.guilds.begin() + (mine - s.guilds.data()));
                s.myGuild = 0;
            }
        } else if (req.joblv() == 3 && self->job == 3 && target != self) {
            target->job = 3;
            self->job = 1;
            mine->leader = target->name;
            P::CenterGuildLeaderReplace* r = ret.mutable_leader_replace();
            r->set_self_job_lv(1);
            r->set_leader_name(target->name);
            r->set_leader_server_name("dev");
        } else {
            target->job = req.joblv();
        }
    }
    reply(GameFrame(P::LOBBY2CLIENT_MANAGE_MEMBER_RET, ret));
    return true;
}

bool ServerGuildFeature::GuildInfo(DevAccount& account, const FrameServer::Frame&, const Reply& reply) {
    State& s = StateOf(account);
    const uint64_t me = account.accountId;
    Guild* mine = Mine(s);
    P::Lobby2Client_GetCenterGuildInfo_Ret ret;
    ret.set_ret(mine ? 0 : kNoGuild);
    // The player is already in this guild, so setting myGuild again changes nothing; Joined is
    // used for the info and the job it writes.
    if (mine)
        Joined(s, *mine, me, ret);
    reply(GameFrame(P::LOBBY2CLIENT_GET_CENTER_GUILD_INFO_RET, ret));
    return true;
}

bool ServerGuildFeature::AuctionGoods(DevAccount& account, const FrameServer::Frame& frame,
                                      const Reply& reply) {
    State& s = StateOf(account);
    Guild* mine = Mine(s);
    P::Client2Lobby_GetAuctionGoods_Req req;
    if (!Read(req, frame, "serverGuild: unreadable goods request"))
        return true;
    P::Lobby2Client_GetAuctionGoods_Ret ret;
    ret.set_ret(0);
    // The auction type is echoed but doesn't filter, so each type shows the same lots. No guild is
    // needed either: the head count is then 1.
    ret.set_type(req.type());
    for (const Lot& l : s.lots) {
        P::AuctionHouseGoods* g = ret.add_goods_list();
        P::AuctionGoodsAttr* a = g->mutable_attr();
        a->set_id(l.id);
        Source(*a->mutable_unit_price(), kResource, kDiamond, 1);
        a->set_base_price(l.base);
        a->set_up_price(l.up);
        a->set_fix_price(l.fix);
        Source(*a->mutable_goods(), kItem, l.item, l.count);
        P::AuctionGoodsStatus* st = g->mutable_status();
        st->set_id(l.id);
        st->set_current_price(l.price);
        st->set_current_owner(l.owner);
        st->set_finished(l.finished);
        g->set_my_price(l.myPrice);
    }
    ret.set_cg_char_num(mine ? Count(*mine) : 1);
    if (event)
        event("serverGuild: " + std::to_string(s.lots.size()) + " lots of auction " +
              std::to_string(req.type()));
    reply(GameFrame(P::LOBBY2CLIENT_GET_AUCTION_GOODS_RET, ret));
    return true;
}

bool ServerGuildFeature::Bid(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    State& s = StateOf(account);
    const uint64_t me = account.accountId;
    P::Client2Lobby_Bid_Req req;
    if (!Read(req, frame, "serverGuild: unreadable bid"))
        return true;
    P::Lobby2Client_Bid_Ret ret;
    auto lot = std::find_if(s.lots.begin(), s.lots.end(), [&](const Lot& l) { return l.id == req.id(); });
    // What the player already has in this lot, so that a higher bid costs just the difference. It
    // is read before the lot is known to exist, hence the test for end().
    const uint32_t paid = lot != s.lots.end() ? lot->myPrice : 0;
    // A missing lot, a finished one and a bid that isn't above the current price share one code.
    if (lot == s.lots.end() || lot->finished || req.price() <= lot->price) {
        ret.set_ret(kTooLow);
    } else if (account.character.diamonds < std::min(req.price(), lot->fix) - paid) {
        ret.set_ret(kNoDiamonds);
    } else {
        const uint32_t price = std::min(req.price(), lot->fix);
        // With fix 100 and an own bid of 30, a bid of 45 takes 15. A following bid of 150 is cut
        // to 100, takes 55 and finishes the lot.
        account.character.diamonds -= price - paid;
        reply(BaseInfoUpdate({{P::CoinType_Diamonds, account.character.diamonds}}));
        lot->price = price;
        lot->myPrice = price;
        lot->owner = me;
        lot->finished = price >= lot->fix;
        // Records are made just here, when the fix price is reached, so each one is marked as a
        // fix purchase.
        if (lot->finished)
            s.records.push_back({Now(), lot->item, lot->count, price, true});
        ret.set_ret(0);
        ret.set_type(req.type());
        P::AuctionGoodsStatus* st = ret.mutable_status();
        st->set_id(lot->id);
        st->set_current_price(lot->price);
        st->set_current_owner(lot->owner);
        st->set_finished(lot->finished);
    }
    if (event)
        event("serverGuild: bid " + std::to_string(req.price()) + " on lot " + std::to_string(req.id()) +
              ", ret " + std::to_string(ret.ret()));
    reply(GameFrame(P::LOBBY2CLIENT_BID_RET, ret));
    return true;
}

// Gives back the whole stake, which Bid has collected in steps: bids of 30 and then 45 return 45.
// A finished lot or one without a bid by the player is refused, with a source of count 0 in the
// answer.
bool ServerGuildFeature::AbandonBid(DevAccount& account, const FrameServer::Frame& frame,
                                    const Reply& reply) {
    State& s = StateOf(account);
    const uint64_t me = account.accountId;
    P::Client2Lobby_AbandonBid_Req req;
    if (!Read(req, frame, "serverGuild: unreadable abandon"))
        return true;
    P::Lobby2Client_AbandonBid_Ret ret;
    auto lot = std::find_if(s.lots.begin(), s.lots.end(), [&](const Lot& l) { return l.id == req.id(); });
    ret.set_type(req.type());
    ret.set_id(req.id());
    if (lot == s.lots.end() || lot->myPrice == 0 || lot->finished) {
        ret.set_ret(kNoLot);
        Source(*ret.mutable_sources(), kResource, kDiamond, 0);
    } else {
        // Kept aside because myPrice is zeroed before the amount is written into the answer.
        const uint32_t back = lot->myPrice;
        account.character.diamonds += back;
        reply(BaseInfoUpdate({{P::CoinType_Diamonds, account.character.diamonds}}));
        // With its owner and price at zero the lot is back to where it stood before the first bid.
        if (lot->owner == me) {
            lot->owner = 0;
            lot->price = 0;
        }
        lot->myPrice = 0;
        ret.set_ret(0);
        Source(*ret.mutable_sources(), kResource, kDiamond, back);
    }
    reply(GameFrame(P::LOBBY2CLIENT_ABANDON_BID_RET, ret));
    return true;
}

// Touches no state: bids stay in place and the player can come back to them.
bool ServerGuildFeature::ExitAuction(DevAccount&, const FrameServer::Frame&, const Reply& reply) {
    P::Lobby2Client_ExitAuction_Ret ret;
    ret.set_ret(0);
    reply(GameFrame(P::LOBBY2CLIENT_EXIT_AUCTION_RET, ret));
    return true;
}

bool ServerGuildFeature::AuctionRecords(DevAccount& account, const FrameServer::Frame& frame,
                                        const Reply& reply) {
    State& s = StateOf(account);
    P::Client2Lobby_GetAuctionRecord_Req req;
    if (!Read(req, frame, "serverGuild: unreadable history request"))
        return true;
    P::Lobby2Client_GetAuctionRecord_Ret ret;
    ret.set_ret(0);
    // Paged like the guild list, oldest purchase first as Bid appends them: 7 records make 2
    // pages, the second with indexes 5 and 6.
    const uint32_t total = static_cast<uint32_t>((s.records.size() + kPageSize - 1) / kPageSize);
    const uint32_t page = std::clamp<uint32_t>(req.page(), 1, std::max<uint32_t>(total, 1));
    ret.set_total_page(total);
    ret.set_page(page);
    for (size_t i = (page - 1) * kPageSize; i < s.records.size() && i < page * kPageSize; ++i) {
        P::AuctionHouseRecord* r = ret.add_record_list();
        r->set_time(s.records[i].time);
        Source(*r->mutable_source(), kItem, s.records[i].item, s.records[i].count);
        Source(*r->mutable_price(), kResource, kDiamond, s.records[i].price);
        r->set_fix(s.records[i].fix);
    }
    reply(GameFrame(P::LOBBY2CLIENT_GET_AUCTION_RECORD_RET, ret));
    return true;
}

}  // namespace Zel::DevServer
