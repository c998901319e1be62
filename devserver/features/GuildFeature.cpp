/*
 * Answers the guild commands from state held in memory: the guilds with their members, applicants,
 * news and war log, and a record per account with its guild id, ritual marks, skills and attack
 * count. OnRequest picks a handler from kRoutes; a typical handler reads the message, finds the
 * account's guild, works out a refusal code, replies, and goes on to change state and send notices
 * only when the code is 0. Membership stands in two places, the account's record and the guild's
 * member list, and Join and Quit update both. Guild id 0 means no guild. Configure builds the
 * starting state and must run before requests are served.
 */
#include "devserver/features/GuildFeature.h"

#include <algorithm>
#include <stdexcept>

#include "devserver/DevServer.h"
#include "devserver/features/CampaignFeature.h"
#include "protocol/Codec.h"
#include "protocol/proto/guild.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::DevServer {

namespace P = Zel::Protocol;

namespace {
// A smaller job number is a higher rank, so "job > kDeputy" reads as "neither leader nor deputy".
// Job 3 has no name here, but Operate reaches it by moving a member one step up from 4 or a deputy
// one step down from 2.
constexpr uint32_t kLeader = 1, kDeputy = 2, kMemberJob = 4;
// These numbers and the news types below are cast straight to the protocol's enums when sent. The
// compiler does not compare them, so they have to stay equal to the enum values the client
// expects.
constexpr uint32_t kNew = 1, kUpdate = 2, kQuit = 3;
constexpr uint32_t kNewsNewMember = 2, kNewsJobChange = 3, kNewsLeaderChange = 4;

// A missing key gives the fallback, while a present key of the wrong kind throws, so a typing
// mistake in the data stops the load instead of turning into a default. Negative and fractional
// numbers count as the wrong kind, because the JSON library does not hold them as unsigned.
uint32_t Number(const nlohmann::json& j, const char* key, uint32_t fallback) {
    if (!j.contains(key))
        return fallback;
    if (!j.at(key).is_number_unsigned())
        throw std::runtime_error(std::string("guild: ") + key + " wants a number of 0 or more");
    return j.at(key).get<uint32_t>();
}

// A missing text is an empty one and no error, so a guild may be loaded without a notice or a
// manifesto.
std::string Text(const nlohmann::json& j, const char* key) {
    if (!j.contains(key))
        return {};
    if (!j.at(key).is_string())
        throw std::runtime_error(std::string("guild: ") + key + " wants a text");
    return j.at(key).get<std::string>();
}

// One bad element rejects the whole list. An empty list passes, so callers that need a certain
// length check it themselves, as Configure does for chestReward and the war team.
std::vector<uint32_t> Numbers(const nlohmann::json& j, const char* what) {
    if (!j.is_array())
        throw std::runtime_error(std::string("guild: ") + what + " wants a list of numbers");
    std::vector<uint32_t> out;
    for (const auto& v : j) {
        if (!v.is_number_unsigned())
            throw std::runtime_error(std::string("guild: ") + what + " wants numbers of 0 or more");
        out.push_back(v.get<uint32_t>());
    }
    return out;
}

// Builds the answers that carry nothing but a code, where 0 means accepted. Handlers whose answer
// has more fields fill their message themselves.
template <class Msg>
std::string Ret(uint32_t id, uint32_t code) {
    Msg ret;
    ret.set_ret(code);
    return GameFrame(id, ret);
}
}  // namespace

// Defaults and clearing come first, so data without a "guild" object leaves no guilds, and the
// next created one gets id 1. Errors are thrown from the middle of the load, when some guilds may
// already be stored, so the state is complete only after a normal return.
void GuildFeature::Configure(const nlohmann::json& data) {
    m_ritualChests = {30, 80, 140, 200};
    m_chestReward = {1, 103, 500};
    m_warOpponents.clear();
    m_warTeam.clear();
    m_createLevel = 1;
    m_guilds.clear();
    m_applicants.clear();
    m_players.clear();
    m_nextId = 1;
    if (!data.contains("guild"))
        return;
    const nlohmann::json& c = data.at("guild");
    if (!c.is_object())
        throw std::runtime_error("guild: wants an object");
    // At least 1, because List divides by the page size. A configured 0 becomes pages of one
    // guild.
    m_pageSize = std::max<uint32_t>(1, Number(c, "pageSize", 3));
    m_createCost = Number(c, "createCost", 0);
    m_createLevel = std::max<uint32_t>(1, Number(c, "createLevel", 1));
    if (c.contains("guilds")) {
        if (!c.at("guilds").is_array())
            throw std::runtime_error("guild: guilds wants a list");
        // The counter runs on across all guilds, so made-up members never share an id with each
        // other: a first guild of three takes 900001 to 900003 and the next one starts at 900004.
        uint64_t fakeId = 900000;
        for (const auto& g : c.at("guilds")) {
            if (!g.is_object())
                throw std::runtime_error("guild: a guild wants an object");
            Guild guild;
            guild.id = Number(g, "id", 0);
            // Guilds already read are in m_guilds, so Find detects a repeated id. Id 0 is refused
            // because a player record uses it for "no guild", and a guild with that id would seem
            // to hold every account that has none.
            if (guild.id == 0 || Find(guild.id))
                throw std::runtime_error("guild: every guild wants its own id above 0");
            guild.name = Text(g, "name");
            guild.level = Number(g, "level", 1);
            guild.max = Number(g, "max", 20);
            guild.photo = Number(g, "photo", 1);
            guild.manifesto = Text(g, "manifesto");
            guild.notice = Text(g, "notice");
            guild.enemy = Number(g, "warEnemy", 0);
            // Unlike the numbers and texts, a value that is not a boolean is no error here and
            // counts as false. The type test has to come before the conversion, which would throw
            // on another type.
            guild.acceptsAll =
                g.contains("acceptsAll") && g.at("acceptsAll").is_boolean() && g.at("acceptsAll");
            // Named members (the first leads), e.g. players the other features know; otherwise made up.
            for (const auto& j : g.value("memberList", nlohmann::json::array())) {
                if (!j.is_object() || !j.contains("charId") || !j.at("charId").is_number_unsigned())
                    throw std::runtime_error("guild: a listed member wants a \"charId\"");
                Member m;
                // Read as 64 bits and not through Number, which returns 32 bits and would cut a
                // larger character id.
                m.charId = j.at("charId").get<uint64_t>();
                m.name = Text(j, "name");
                // The list is still empty only for the first entry, which is how that one becomes
                // the leader and the rest plain members.
                m.job = guild.members.empty() ? kLeader : kMemberJob;
                m.level = Number(j, "level", 10);
                m.online = true;
                guild.members.push_back(m);
            }
            // The made-up members are only for guilds without a memberList, and there is at least
            // one of them, so every configured guild starts with a leader. With "members": 3 the
            // levels are 10, 11 and 12, and the first and third are online.
            const uint32_t members =
                guild.members.empty() ? std::max<uint32_t>(1, Number(g, "members", 1)) : 0;
            for (uint32_t i = 0; i < members; ++i) {
                Member m;
                m.charId = ++fakeId;
                m.name = i == 0 ? Text(g, "leader") : guild.name + " member " + std::to_string(i);
                m.job = i == 0 ? kLeader : kMemberJob;
                m.level = 10 + i;
                m.online = i % 2 == 0;
                guild.members.push_back(m);
            }
            // Keeps the next free id above every configured one, whatever their order: ids 5 and
            // then 2 give 6 after the first guild and still 6 after the second. Create relies on
            // this to hand out unused ids.
            m_nextId = std::max(m_nextId, guild.id + 1);
            m_guilds.push_back(std::move(guild));
        }
    }
    // These applicants belong to no guild yet. They are kept aside as a template, and Create
    // copies them into each guild made during the run. Id 0 is refused like a missing one, since
    // Number gives 0 for both.
    if (c.contains("applicants"))
        for (const auto& a : c.at("applicants")) {
            Member m;
            m.charId = Number(a, "charId", 0);
            m.name = Text(a, "name");
            m.level = Number(a, "level", 1);
            if (m.charId == 0)
                throw std::runtime_error("guild: an applicant wants a charId above 0");
            m_applicants.push_back(m);
        }
    // The list may have any length, but RitualChest hands out at most the first four boxes. The
    // values are compared with the guild's ritual progress and not with the account's own share.
    if (c.contains("ritualChests"))
        m_ritualChests = Numbers(c.at("ritualChests"), "ritualChests");
    if (c.contains("chestReward"))
        m_chestReward = Numbers(c.at("chestReward"), "chestReward");
    // Checked after the default may have been replaced, because RitualChest reads the entries 0, 1
    // and 2 without testing the size.
    if (m_chestReward.size() != 3)
        throw std::runtime_error("guild: chestReward wants [type, id, count]");
    m_skillUnlockCost = Number(c, "skillUnlockCost", 0);
    m_skillMaxLevel = Number(c, "skillMaxLevel", 3);
    if (c.contains("war")) {
        const nlohmann::json& war = c.at("war");
        m_warSeconds = Number(war, "seconds", 3600);
        if (war.contains("opponents"))
            m_warOpponents = Numbers(war.at("opponents"), "war opponents");
        // Each hero is a pair such as [12, 30], id 12 at level 30. The team is shared: WarAttack
        // gives it to whichever defender is drawn.
        if (war.contains("team"))
            for (const auto& h : war.at("team")) {
                const std::vector<uint32_t> hero = Numbers(h, "war team hero");
                if (hero.size() != 2)
                    throw std::runtime_error("guild: a war team hero wants [id, level]");
                m_warTeam.emplace_back(hero[0], hero[1]);
            }
    }
}

// The first access creates an empty record, so handlers never test for a missing one. A new
// record's guild id matches no guild, and Find then returns null.
GuildFeature::Player& GuildFeature::PlayerOf(const DevAccount& account) {
    return m_players[account.uid];
}

// The pointer leads into the stored list, so it must not be used after a guild is added or
// removed. Null is an ordinary result: the id may be 0 or belong to a guild that has since been
// dissolved.
GuildFeature::Guild* GuildFeature::Find(uint32_t id) {
    auto it = std::find_if(m_guilds.begin(), m_guilds.end(), [id](const Guild& g) { return g.id == id; });
    return it == m_guilds.end() ? nullptr : &*it;
}

// The pointer is good only until the member list changes. Handlers that add or remove members
// therefore copy what they still need beforehand.
GuildFeature::Member* GuildFeature::MemberOf(Guild& g, uint64_t charId) {
    auto it = std::find_if(g.members.begin(), g.members.end(),
                           [charId](const Member& m) { return m.charId == charId; });
    return it == g.members.end() ? nullptr : &*it;
}

// The same guild looks different to each viewer: the application mark and the viewer's own job
// depend on the id passed in. The job is set only if the viewer is found among the members. The
// war methods pass 0, because they describe an opponent and not the caller's own standing.
P::ClientGuildInfo GuildFeature::Info(const Guild& g, uint64_t viewer) const {
    P::ClientGuildInfo out;
    P::GuildInfo* info = out.mutable_info();
    info->set_id(g.id);
    info->set_level(g.level);
    info->set_exp(g.exp);
    // The leader is searched for by job on each call and not stored, so a handover in Operate
    // shows at once. A guild without a leader would be sent with leader id 0 and an empty name.
    const Member* leader = nullptr;
    for (const Member& m : g.members)
        if (m.job == kLeader)
            leader = &m;
    info->set_creater(leader ? leader->charId : 0);
    info->set_leader(leader ? leader->charId : 0);
    info->set_createtime(0);
    info->set_photo(g.photo);
    info->set_name(g.name);
    info->set_notice(g.notice);
    info->set_manifesto(g.manifesto);
    info->set_ritual(g.ritualProgress);
    info->set_technology_level(1);
    info->set_technology_exp(g.techExp);
    for (uint32_t skill : g.unlockedSkills) info->add_unlocked_skill(skill);
    info->set_guildwar_enemy(std::to_string(g.members.size() * 1000));
    info->set_guildwar_enemy_exp(g.warExp);
    out.set_membernum(static_cast<uint32_t>(g.members.size()));
    out.set_membermax(g.max);
    out.set_isapply(g.appliedBy.count(viewer) ? 1 : 0);
    out.set_leadername(leader ? leader->name : "");
    for (const Member& m : g.members)
        if (m.charId == viewer)
            out.set_myjob(m.job);
    return out;
}

// Leaves the message's type field alone, because plain lists do not use it. SendMember and the
// application notice in Create set it afterwards. The strength is derived from the level, so level
// 12 is shown as 12000.
void GuildFeature::Fill(const Member& m, P::ClientGuildMember* out) {
    out->set_charid(m.charId);
    out->set_name(m.name);
    out->set_photo(m.photo);
    out->set_level(m.level);
    out->set_vip(0);
    out->set_effect(1000 * m.level);
    out->set_online(m.online ? 1 : 0);
    out->set_job(m.job);
}

// Sends the guild as it stands at this moment, so handlers call it after their changes. It goes
// out through the reply of the current request.
void GuildFeature::SendGuildInfo(const Guild& g, uint64_t viewer, const Reply& reply) const {
    P::LOBBY2CLIENT_GuildInfo_Ntf ntf;
    *ntf.mutable_info() = Info(g, viewer);
    reply(GameFrame(P::LOBBY2CLIENT_GUILDINFO_NTF, ntf));
}

void GuildFeature::SendMember(const Member& m, uint32_t kind, const Reply& reply) const {
    P::LOBBY2CLIENT_GuildMember_Ntf ntf;
    Fill(m, ntf.mutable_member());
    ntf.mutable_member()->set_type(static_cast<P::eGuildMemberType>(kind));
    reply(GameFrame(P::LOBBY2CLIENT_GUILDMEMBER_NTF, ntf));
}

// Stores the entry and sends it at once; News later replays the stored ones. The order of the
// values has to match the unpacking in News. Type, job and value are all plain numbers, so a swap
// would compile and show up only as wrong news.
void GuildFeature::AddNews(Guild& g, uint32_t type, uint32_t job, const std::string& name, uint32_t value,
                           const std::string& name2, const Reply& reply) {
    g.news.emplace_back(type, job, name, value, name2);
    P::LOBBY2CLIENT_GuildState_Ntf ntf;
    P::ClientGuildState* s = ntf.add_item();
    s->set_type(static_cast<P::eGuildStateType>(type));
    s->set_job(job);
    s->set_name(name);
    s->set_value(value);
    s->set_name2(name2);
    reply(GameFrame(P::LOBBY2CLIENT_GUILDSTATE_NTF, ntf));
}

// Makes the account a member without any checks, so callers first test for an existing guild and a
// free place. The guild passed in must be the one stored in m_guilds, since the record keeps only
// its id and later requests look it up again.
void GuildFeature::Join(Guild& g, const DevAccount& account, uint32_t job, const Reply& reply) {
    Member me;
    me.charId = account.accountId;
    me.name = account.character.name;
    me.level = account.character.level;
    me.photo = account.character.photo;
    me.job = job;
    me.online = true;
    g.members.push_back(me);
    // Open applications to all guilds are dropped, including the one just joined, so that none of
    // them is shown as applied to any more.
    for (Guild& other : m_guilds) other.appliedBy.erase(account.accountId);
    PlayerOf(account).guild = g.id;
    // The notices come after the member and the record are in place, so the guild info already
    // counts the new member and carries the job.
    SendGuildInfo(g, account.accountId, reply);
    SendRitual(g, PlayerOf(account), reply);
    AddNews(g, kNewsNewMember, job, me.name, 0, "", reply);
}

// One row per command, and this is the only link between a command id and its handler. The
// static_assert in OnRequest breaks the build if an id is entered twice, so a new command needs
// only its own row here.
constexpr DevRoute<GuildFeature> GuildFeature::kRoutes[] = {
    {P::CLIENT2LOBBY_GETGUILDLIST_REQ, &GuildFeature::List},
    {P::CLIENT2LOBBY_CREATEGUILD_REQ, &GuildFeature::Create},
    {P::CLIENT2LOBBY_APPLYGUILD_REQ, &GuildFeature::Apply},
    {P::CLIENT2LOBBY_APPLyGUILDRESPOND_REQ, &GuildFeature::Respond},
    {P::CLIENT2LOBBY_GETGUILDAPPLYLIST_REQ, &GuildFeature::ApplyList},
    {P::CLIENT2LOBBY_QUITGUILD_REQ, &GuildFeature::Quit},
    {P::CLIENT2LOBBY_OPERATEGUILDMEMBER_REQ, &GuildFeature::Operate},
    {P::CLIENT2LOBBY_MODIFYGUILDTEXT_REQ, &GuildFeature::ModifyText},
    {P::CLIENT2LOBBY_GETGUILDMEMBERLIST_REQ, &GuildFeature::MemberList},
    {P::CLIENT2LOBBY_GETGUILDSTATE_REQ, &GuildFeature::News},
    {P::CLIENT2LOBBY_GUILDRITUAL_REQ, &GuildFeature::Ritual},
    {P::CLIENT2LOBBY_GETGUILDRITUALRATEREWARD_REQ, &GuildFeature::RitualChest},
    {P::CLIENT2LOBBY_GETGUILDRITUAL7DAYREWARD_REQ, &GuildFeature::RitualSevenDays},
    {P::CLIENT2LOBBY_UNLOCKGUILDSKILL_REQ, &GuildFeature::UnlockSkill},
    {P::CLIENT2LOBBY_UPGUILDSKILL_REQ, &GuildFeature::LevelUpSkill},
    {P::CLIENT2LOBBY_GET_PRIZE_REQ, &GuildFeature::TechPrize},
    {P::CLIENT2LOBBY_GETGUILDWARINFO_REQ, &GuildFeature::WarInfo},
    {P::CLIENT2LOBBY_GETGUILDWARENEMYLIST_REQ, &GuildFeature::WarOpponents},
    {P::CLIENT2LOBBY_SELECTGUILDWARENEMY_REQ, &GuildFeature::WarChoose},
    {P::CLIENT2LOBBY_SHOWGUILDWARENEMYMEMBERS_REQ, &GuildFeature::WarMembers},
    {P::CLIENT2LOBBY_ATTACKGUILDWARENEMY_REQ, &GuildFeature::WarAttack},
    {P::CLIENT2LOBBY_ATTACKGUILDWARENEMYRESULT_REQ, &GuildFeature::WarResult},
};

bool GuildFeature::OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    static_assert(DistinctIds(kRoutes), "a command id stands twice in the table");
    return Answer(*this, kRoutes, account, frame, reply);
}

// The skills come from the account's record and not from the guild. Quit resets only the guild id
// there, so learned skills are still sent after leaving.
void GuildFeature::AddToCharInfo(const DevAccount& account, P::LOBBY2CLIENT_CharInfo& info) {
    for (const auto& [id, level] : PlayerOf(account).skills) {
        P::GuildSkill* skill = info.add_guild_skill();
        skill->set_id(id);
        skill->set_level(level);
    }
}

bool GuildFeature::List(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_GetGuildList_Req req;
    if (!Read(req, frame, "guild: unreadable list request"))
        return true;
    // Rounds up: 7 guilds at 3 a page give (7 + 2) / 3 = 3 pages. Without guilds the division
    // gives 0, and the lower bound turns that into one empty page.
    const uint32_t total =
        std::max<uint32_t>(1, static_cast<uint32_t>((m_guilds.size() + m_pageSize - 1) / m_pageSize));
    // Page 0 (the list screen's first ask) and pages past the end give the first page.
    const uint32_t page = req.page() == 0 || req.page() > total ? 1 : req.page();
    P::LOBBY2CLIENT_GetGuildList_Ret ret;
    ret.set_page(page);
    ret.set_totalpage(total);
    // Page 2 with a size of 3 covers the indices 3 to 5. The test against the list's size ends a
    // last page that is only partly filled.
    for (size_t i = (page - 1) * m_pageSize; i < m_guilds.size() && i < page * m_pageSize; ++i)
        *ret.add_items() = Info(m_guilds[i], account.accountId);
    if (event)
        event("guild: list page " + std::to_string(page) + " of " + std::to_string(total));
    reply(GameFrame(P::LOBBY2CLIENT_GETGUILDLIST_RET, ret));
    return true;
}

bool GuildFeature::Create(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_CreateGuild_Req req;
    if (!Read(req, frame, "guild: unreadable create request"))
        return true;
    Player& me = PlayerOf(account);
    // Names are compared exactly, so two that differ only in upper and lower case count as
    // different.
    const bool taken =
        std::any_of(m_guilds.begin(), m_guilds.end(), [&](const Guild& g) { return g.name == req.name(); });
    // The first matching reason wins, so an account already in a guild is told that even if the
    // name is bad too. The name's length is counted in bytes, so a letter that takes several bytes
    // in UTF-8 uses up more of kMaxName.
    uint32_t refusal = 0;
    if (me.guild != 0)
        refusal = kInGuild;
    else if (req.name().empty() || req.name().size() > kMaxName || taken)
        refusal = kBadName;
    else if (account.character.diamonds < m_createCost)
        refusal = kNoDiamonds;
    if (event)
        event("guild: create \"" + req.name() + "\"" + (refusal ? " refused" : ""));
    reply(Ret<P::LOBBY2CLIENT_CreateGuild_Ret>(P::LOBBY2CLIENT_CREATEGUILD_RET, refusal));
    if (refusal)
        return true;
    // Cannot go below zero, because a balance under the cost was refused above: 100 diamonds and a
    // cost of 60 leave 40. The new balance is sent as an absolute value, not as the difference.
    account.character.diamonds -= m_createCost;
    P::LOBBY2CLIENT_CharBaseInfoUpdate update;
    P::ClientBaseAttr* attr = update.add_attrlist();
    attr->set_attrtype(P::CoinType_Diamonds);
    attr->set_attrval(account.character.diamonds);
    reply(GameFrame(P::LOBBY2CLIENT_CHAR_BASEINFO_UPDATE, update));
    Guild g;
    g.id = m_nextId++;
    g.name = req.name();
    g.photo = req.photo();
    g.manifesto = req.manifesto();
    g.level = m_createLevel;
    m_guilds.push_back(std::move(g));
    // Taken only after the guild is in the list, since the local one has been moved from. Join and
    // the applicants below have to work on the stored guild, or their changes would be lost.
    Guild& made = m_guilds.back();
    Join(made, account, kLeader, reply);
    // The configured players apply to the new guild at once.
    for (const Member& a : m_applicants) {
        made.applicants.push_back(a);
        P::LOBBY2CLIENT_GuildApply_Ntf ntf;
        Fill(a, ntf.mutable_apply());
        ntf.mutable_apply()->set_type(P::eGuildMemberType(4));
        reply(GameFrame(P::LOBBY2CLIENT_GUILDAPPLY_NTF, ntf));
    }
    return true;
}

// An accepted application is only noted by account id, which Info shows as the application mark.
// It does not enter the applicants list that Respond works on. Only a guild with acceptsAll goes
// further and takes the account in at once.
bool GuildFeature::Apply(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_ApplyGuild_Req req;
    if (!Read(req, frame, "guild: unreadable apply request"))
        return true;
    Player& me = PlayerOf(account);
    Guild* g = Find(req.guildid());
    uint32_t refusal = 0;
    if (me.guild != 0)
        refusal = kInGuild;
    else if (!g)
        refusal = kNoGuild;
    else if (g->members.size() >= g->max)
        refusal = kFull;
    if (event)
        event("guild: apply to " + std::to_string(req.guildid()) + (refusal ? " refused" : ""));
    reply(Ret<P::LOBBY2CLIENT_ApplyGuild_Ret>(P::LOBBY2CLIENT_APPLYGUILD_RET, refusal));
    if (refusal)
        return true;
    // A set, so applying twice to the same guild changes nothing. With acceptsAll, Join removes
    // the entry again right away.
    g->appliedBy.insert(account.accountId);
    if (g->acceptsAll)
        Join(*g, account, kMemberJob, reply);
    return true;
}

bool GuildFeature::Respond(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_ApplyGuildRespond_Req req;
    if (!Read(req, frame, "guild: unreadable answer to an application"))
        return true;
    Guild* g = Find(PlayerOf(account).guild);
    Member* me = g ? MemberOf(*g, account.accountId) : nullptr;
    // Without a guild this is an empty iterator that must not be compared with anything. The
    // refusal chain keeps to that by testing the guild first and looking at the iterator only in a
    // later branch.
    auto it = g ? std::find_if(g->applicants.begin(), g->applicants.end(),
                               [&](const Member& m) { return m.charId == req.charid(); })
                : std::vector<Member>::iterator{};
    // A full guild is a reason to refuse only when the answer is yes, so applicants can still be
    // turned down when no place is free.
    uint32_t refusal = 0;
    if (!g || !me)
        refusal = kNoGuild;
    else if (me->job > kDeputy)
        refusal = kNotAllowed;
    else if (it == g->applicants.end())
        refusal = kNoSuchMember;
    else if (req.isagree() == 1 && g->members.size() >= g->max)
        refusal = kFull;
    reply(Ret<P::LOBBY2CLIENT_ApplyGuildRespond_Ret>(P::LOBBY2CLIENT_APPLYGUILDRESPOND_RET, refusal));
    if (refusal)
        return true;
    // Copied before the erase, which makes the iterator invalid. The applicant leaves the list for
    // either answer, and a rejection ends there with no further notice.
    Member joined = *it;
    g->applicants.erase(it);
    if (req.isagree() != 1)
        return true;
    joined.job = kMemberJob;
    g->members.push_back(joined);
    SendMember(joined, kNew, reply);
    AddNews(*g, kNewsNewMember, kMemberJob, joined.name, 0, "", reply);
    SendGuildInfo(*g, account.accountId, reply);
    return true;
}

bool GuildFeature::ApplyList(DevAccount& account, const FrameServer::Frame&, const Reply& reply) {
    Guild* g = Find(PlayerOf(account).guild);
    Member* me = g ? MemberOf(*g, account.accountId) : nullptr;
    P::LOBBY2CLIENT_GetGuildApplyList_Ret ret;
    // The member is tested before the job is read, so an account without a guild gets kNoGuild.
    // The list is filled only for code 0, when both pointers are known to be set.
    ret.set_ret(!me ? kNoGuild : me->job > kDeputy ? kNotAllowed : 0);
    if (ret.ret() == 0)
        for (const Member& a : g->applicants) Fill(a, ret.add_member());
    reply(GameFrame(P::LOBBY2CLIENT_GETGUILDAPPLYLIST_RET, ret));
    return true;
}

// A leader can go only as the last member, so a guild with members left keeps its leader. To leave
// earlier, the leader first hands over with operation 3 in Operate, which makes the caller a plain
// member.
bool GuildFeature::Quit(DevAccount& account, const FrameServer::Frame&, const Reply& reply) {
    Player& p = PlayerOf(account);
    Guild* g = Find(p.guild);
    Member* me = g ? MemberOf(*g, account.accountId) : nullptr;
    uint32_t refusal = 0;
    if (!me)
        refusal = kNoGuild;
    else if (me->job == kLeader && g->members.size() > 1)
        refusal = kLeaderStays;
    if (event)
        event(std::string("guild: quit") + (refusal ? " refused" : ""));
    reply(Ret<P::LOBBY2CLIENT_QuitGuild_Ret>(P::LOBBY2CLIENT_QUITGUILD_RET, refusal));
    if (refusal)
        return true;
    // Copied out because erasing shifts the guilds within the list while the condition is still
    // being tested, so g->id could change on the way. After the guild is removed, g must not be
    // used at all.
    const uint32_t id = g->id;
    std::erase_if(g->members, [&](const Member& m) { return m.charId == account.accountId; });
    if (g->members.empty())
        std::erase_if(m_guilds, [id](const Guild& x) { return x.id == id; });
    p.guild = 0;
    return true;
}

// Operations 1 to 4 are promote, demote, hand over the lead and remove. The caller has to be
// leader or deputy and rank strictly above the target, so a deputy cannot touch another deputy,
// and nobody can act on themselves.
bool GuildFeature::Operate(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_OperateGuildMember_Req req;
    if (!Read(req, frame, "guild: unreadable member operation"))
        return true;
    Guild* g = Find(PlayerOf(account).guild);
    Member* me = g ? MemberOf(*g, account.accountId) : nullptr;
    Member* target = g ? MemberOf(*g, req.charid()) : nullptr;
    uint32_t refusal = 0;
    if (!me)
        refusal = kNoGuild;
    else if (!target || target == me)
        refusal = kNoSuchMember;
    else if (me->job > kDeputy || target->job <= me->job || (req.type() == 3 && me->job != kLeader))
        refusal = kNotAllowed;
    else if ((req.type() == 1 && target->job <= kDeputy) || (req.type() == 2 && target->job >= kMemberJob) ||
             req.type() < 1 || req.type() > 4)
        refusal = kNotAllowed;
    reply(Ret<P::LOBBY2CLIENT_OperateGuildMember_Ret>(P::LOBBY2CLIENT_OPERATEGUILDMEMBER_RET, refusal));
    if (refusal)
        return true;
    switch (req.type()) {
        case 1:
        case 2:
            // A promotion lowers the number: a member goes from 4 to 3, then from 3 to 2. The news
            // entry carries the new job, with value 1 for a promotion and 2 for a demotion.
            target->job += req.type() == 1 ? -1 : 1;
            SendMember(*target, kUpdate, reply);
            AddNews(*g, kNewsJobChange, target->job, target->name, req.type() == 1 ? 1 : 2, "", reply);
            break;
        case 3:
            // Both jobs change before anything is sent, so the guild info at the end finds exactly
            // one leader. The former leader drops to plain member and not to deputy.
            target->job = kLeader;
            me->job = kMemberJob;
            SendMember(*target, kUpdate, reply);
            SendMember(*me, kUpdate, reply);
            AddNews(*g, kNewsLeaderChange, kLeader, me->name, 0, target->name, reply);
            SendGuildInfo(*g, account.accountId, reply);
            break;
        case 4: {
            // Copied because the erase shifts the list under the target pointer, while the
            // condition and the notice still need the member's data.
            Member gone = *target;
            std::erase_if(g->members, [&](const Member& m) { return m.charId == gone.charId; });
            SendMember(gone, kQuit, reply);
            SendGuildInfo(*g, account.accountId, reply);
            break;
        }
        default:
            break;
    }
    return true;
}

bool GuildFeature::ModifyText(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_ModifyGuildText_Req req;
    if (!Read(req, frame, "guild: unreadable text change"))
        return true;
    Guild* g = Find(PlayerOf(account).guild);
    Member* me = g ? MemberOf(*g, account.accountId) : nullptr;
    const uint32_t refusal = !me ? kNoGuild : me->job > kDeputy ? kNotAllowed : 0;
    reply(Ret<P::LOBBY2CLIENT_ModifyGuildText_Ret>(P::LOBBY2CLIENT_MODIFYGUILDTEXT_RET, refusal));
    if (refusal)
        return true;
    // Each text is replaced only if the request carries it, so changing the notice leaves the
    // manifesto alone. A field that is present but empty clears the text.
    if (req.has_notice())
        g->notice = req.notice();
    if (req.has_manifesto())
        g->manifesto = req.manifesto();
    SendGuildInfo(*g, account.accountId, reply);
    return true;
}

bool GuildFeature::MemberList(DevAccount& account, const FrameServer::Frame&, const Reply& reply) {
    Guild* g = Find(PlayerOf(account).guild);
    P::LOBBY2CLIENT_GetGuildMemberList_Ret ret;
    ret.set_ret(g ? 0 : kNoGuild);
    if (g)
        for (const Member& m : g->members) Fill(m, ret.add_member());
    reply(GameFrame(P::LOBBY2CLIENT_GETGUILDMEMBERLIST_RET, ret));
    return true;
}

bool GuildFeature::News(DevAccount& account, const FrameServer::Frame&, const Reply& reply) {
    Guild* g = Find(PlayerOf(account).guild);
    P::LOBBY2CLIENT_GetGuildState_Ret ret;
    ret.set_ret(g ? 0 : kNoGuild);
    if (g)
        for (const auto& [type, job, name, value, name2] : g->news) {
            P::ClientGuildState* s = ret.add_item();
            s->set_type(static_cast<P::eGuildStateType>(type));
            s->set_job(job);
            s->set_name(name);
            s->set_value(value);
            s->set_name2(name2);
        }
    reply(GameFrame(P::LOBBY2CLIENT_GETGUILDSTATE_RET, ret));
    return true;
}

// --- ritual

void GuildFeature::SendRitual(const Guild& g, const Player& p, const Reply& reply) const {
    // Mixes the guild's shared progress with the account's own marks: the ritual done, the days,
    // the chests taken and the seven-day reward. It is sent again after each change to these, so
    // the client does not have to work them out.
    P::LOBBY2CLIENT_GuildRitual_Ntf ntf;
    P::ClientGuildRitual* d = ntf.mutable_data();
    d->set_rate(g.ritualProgress);
    d->set_ritual(p.ritualToday);
    d->set_days(p.ritualDays);
    d->set_rewardgot(p.sevenGot ? 1 : 0);
    d->set_ratereward(p.chests);
    d->set_guildlevel(g.level);
    d->set_guildexp(g.exp);
    reply(GameFrame(P::LOBBY2CLIENT_GUILDRITUAL_NTF, ntf));
}

bool GuildFeature::Ritual(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_GuildRitual_Req req;
    if (!Read(req, frame, "guild: unreadable ritual"))
        return true;
    Player& p = PlayerOf(account);
    Guild* g = Find(p.guild);
    // ritualToday holds the number of the chosen option, so any value but 0 means the ritual is
    // done. The option is checked here because the gain below treats whatever is not 1 or 2 as the
    // third.
    const uint32_t refusal = !g                                 ? kNoGuild
                             : p.ritualToday != 0               ? kRitualDone
                             : req.type() < 1 || req.type() > 3 ? kNotAllowed
                                                                : 0;
    if (event)
        event("guild: ritual " + std::to_string(req.type()) + (refusal ? " refused" : ""));
    P::LOBBY2CLIENT_GuildRitual_Ret ret;
    ret.set_ret(refusal);
    if (refusal) {
        reply(GameFrame(P::LOBBY2CLIENT_GUILDRITUAL_RET, ret));
        return true;
    }
    // The three options give 10, 30 and 100 of everything, as the demo's settings say.
    const uint32_t gain = req.type() == 1 ? 10 : req.type() == 2 ? 30 : 100;
    p.ritualToday = req.type();
    ++p.ritualDays;
    // Option 2 adds 30 to the progress, 60 to the guild's experience and, further down, 30 to its
    // technology. With the default chests, a progress of 30 is just enough for the first box.
    g->ritualProgress += gain;
    g->exp += gain * 2;
    ret.set_devote(gain);
    ret.set_exp(gain * 2);
    ret.set_ritual(gain);
    ret.set_rate(1);
    reply(GameFrame(P::LOBBY2CLIENT_GUILDRITUAL_RET, ret));
    SendRitual(*g, p, reply);
    // A ritual also feeds the guild's technology.
    g->techExp += gain;
    P::LOBBY2CLIENT_GuildTechnology_Ntf tech;
    tech.mutable_data()->set_technology_level(1);
    tech.mutable_data()->set_technology_exp(g->techExp);
    for (uint32_t skill : g->unlockedSkills) tech.mutable_data()->add_unlocked_skill(skill);
    reply(GameFrame(P::LOBBY2CLIENT_GUILDTECHNOLOGY_NTF, tech));
    return true;
}

bool GuildFeature::RitualChest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_GetGuildRitualRateReward_Req req;
    if (!Read(req, frame, "guild: unreadable ritual chest claim"))
        return true;
    Player& p = PlayerOf(account);
    Guild* g = Find(p.guild);
    const uint32_t box = req.boxindex();
    uint32_t refusal = 0;
    if (!g)
        refusal = kNoGuild;
    else if (box < 1 || box > m_ritualChests.size() || box > 4 || (p.chests >> (box - 1)) & 1u)
        refusal = kNotAllowed;
    else if (g->ritualProgress < m_ritualChests[box - 1])
        refusal = kNotReached;
    if (event)
        event("guild: ritual chest " + std::to_string(box) + (refusal ? " refused" : ""));
    P::LOBBY2CLIENT_GetGuildRitualRateReward_Ret ret;
    ret.set_ret(refusal);
    if (!refusal) {
        p.chests |= 1u << (box - 1);
        P::ClientSource* s = ret.add_sources();
        s->set_sourcetype(m_chestReward[0]);
        s->set_sourceid(m_chestReward[1]);
        // Later boxes give more: the configured count is multiplied by the box number, so 500
        // becomes 1500 for box 3.
        s->set_sourcenum(m_chestReward[2] * box);
    }
    reply(GameFrame(P::LOBBY2CLIENT_GETGUILDRITUALRATEREWARD_RET, ret));
    if (!refusal)
        SendRitual(*g, p, reply);
    return true;
}

bool GuildFeature::RitualSevenDays(DevAccount& account, const FrameServer::Frame&, const Reply& reply) {
    Player& p = PlayerOf(account);
    Guild* g = Find(p.guild);
    // Needs seven counted rituals and can be claimed once, since sevenGot stays set. The ritual
    // notice sent afterwards tells the client that the reward is taken.
    const uint32_t refusal = !g ? kNoGuild : p.ritualDays < 7 || p.sevenGot ? kNotAllowed : 0;
    reply(Ret<P::LOBBY2CLIENT_GetGuildRitual7DayReward_Ret>(P::LOBBY2CLIENT_GETGUILDRITUAL7DAYREWARD_RET,
                                                            refusal));
    if (refusal)
        return true;
    p.sevenGot = true;
    SendRitual(*g, p, reply);
    return true;
}

// --- technology and skills

bool GuildFeature::UnlockSkill(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_UnlockGuildSkill_Req req;
    if (!Read(req, frame, "guild: unreadable skill unlock"))
        return true;
    Guild* g = Find(PlayerOf(account).guild);
    Member* me = g ? MemberOf(*g, account.accountId) : nullptr;
    // An unlock is paid from the guild's shared experience and opens the skill for all its
    // members, which is why it is limited to leader and deputy. A skill that is already open is
    // refused, so it is not paid for twice.
    uint32_t refusal = 0;
    if (!me)
        refusal = kNoGuild;
    else if (me->job > kDeputy || req.skillid() == 0 || g->unlockedSkills.count(req.skillid()))
        refusal = kNotAllowed;
    else if (g->exp < m_skillUnlockCost)
        refusal = kNoExp;
    if (event)
        event("guild: unlock skill " + std::to_string(req.skillid()) + (refusal ? " refused" : ""));
    P::LOBBY2CLIENT_UnlockGuildSkill_Ret ret;
    ret.set_ret(refusal);
    if (!refusal) {
        // The check above keeps this from wrapping below zero: 100 experience at a cost of 60
        // leaves 40. Only the experience falls, the guild's level is not touched.
        g->exp -= m_skillUnlockCost;
        g->unlockedSkills.insert(req.skillid());
        ret.set_skillid(req.skillid());
    }
    reply(GameFrame(P::LOBBY2CLIENT_UNLOCKGUILDSKILL_RET, ret));
    if (!refusal)
        SendGuildInfo(*g, account.accountId, reply);
    return true;
}

bool GuildFeature::LevelUpSkill(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_UpGuildSkill_Req req;
    if (!Read(req, frame, "guild: unreadable skill level-up"))
        return true;
    Player& p = PlayerOf(account);
    Guild* g = Find(p.guild);
    // The unlock test has to come before the level test, because p.skills[...] adds an entry when
    // there is none. In the other order a refused skill would leave a level 0 entry that
    // AddToCharInfo then sends.
    uint32_t refusal = 0;
    if (!g)
        refusal = kNoGuild;
    else if (!g->unlockedSkills.count(req.skillid()))
        refusal = kNotAllowed;
    else if (p.skills[req.skillid()] >= m_skillMaxLevel)
        refusal = kMaxLevel;
    if (event)
        event("guild: level skill " + std::to_string(req.skillid()) + (refusal ? " refused" : ""));
    P::LOBBY2CLIENT_UpGuildSkill_Ret ret;
    ret.set_ret(refusal);
    if (!refusal) {
        ret.set_skillid(req.skillid());
        // A skill not yet learned starts from 0, so the first call answers level 1. With a maximum
        // of 3, the fourth call is refused.
        ret.set_skilllevel(++p.skills[req.skillid()]);
    }
    reply(GameFrame(P::LOBBY2CLIENT_UPGUILDSKILL_RET, ret));
    return true;
}

bool GuildFeature::TechPrize(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBYGetPrizeReq req;
    if (!Read(req, frame, "guild: unreadable prize claim"))
        return true;
    // The prize command also serves rewards that are not the guild's. For those, false is returned
    // with nothing sent, which marks the request as not answered here.
    if (req.choose() != P::ePrizeGet_GuildTechnologyReward)
        return false;
    const bool inGuild = Find(PlayerOf(account).guild) != nullptr;
    if (event)
        event(std::string("guild: technology reward") + (inGuild ? "" : " refused"));
    P::LOBBY2CLIENTGetPrizeRet ret;
    ret.set_ret(inGuild ? 0 : kNoGuild);
    ret.set_choose(req.choose());
    if (inGuild) {
        P::ClientSource* s = ret.add_sources();
        s->set_sourcetype(1);
        s->set_sourceid(103);
        s->set_sourcenum(1000);
    }
    reply(GameFrame(P::LOBBY2CLIENT_GET_PRIZE_RET, ret));
    return true;
}

// --- war

bool GuildFeature::WarInfo(DevAccount& account, const FrameServer::Frame&, const Reply& reply) {
    Guild* g = Find(PlayerOf(account).guild);
    P::LOBBY2CLIENT_GetGuildWarInfo_Ret ret;
    // The demo's war is always open for a guild the list offers opponents to.
    ret.set_opening(g != nullptr && !m_warOpponents.empty());
    ret.set_seconds(g ? m_warSeconds : 0);
    // The opponent is kept as an id and looked up each time. A configured warEnemy is not checked
    // at load and a guild can dissolve later, so a missing one simply leaves the field out.
    if (g && g->enemy != 0)
        if (Guild* enemy = Find(g->enemy))
            *ret.mutable_enemyguild() = Info(*enemy, 0);
    if (g)
        for (const auto& m : g->warLog) *ret.add_msg() = m;
    ret.set_total_exp(g ? g->warExp : 0);
    reply(GameFrame(P::LOBBY2CLIENT_GETGUILDWARINFO_RET, ret));
    return true;
}

bool GuildFeature::WarOpponents(DevAccount& account, const FrameServer::Frame&, const Reply& reply) {
    Guild* g = Find(PlayerOf(account).guild);
    P::LOBBY2CLIENT_GetGuildWarEnemyList_Ret ret;
    ret.set_ret(g ? 0 : kNoGuild);
    // The configured ids are not checked at load either, so unknown ones are skipped here. The
    // account's own guild is left out too, which lets one list serve every guild.
    if (g)
        for (uint32_t id : m_warOpponents)
            if (const Guild* other = Find(id); other && other->id != g->id)
                *ret.add_item() = Info(*other, 0);
    reply(GameFrame(P::LOBBY2CLIENT_GETGUILDWARENEMYLIST_RET, ret));
    return true;
}

bool GuildFeature::WarChoose(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_SelectGuildWarEnemy_Req req;
    if (!Read(req, frame, "guild: unreadable war opponent"))
        return true;
    Guild* g = Find(PlayerOf(account).guild);
    Member* me = g ? MemberOf(*g, account.accountId) : nullptr;
    // The choice must come from the configured list and also still exist, so an id sent by the
    // client is not enough by itself.
    const bool offered =
        std::find(m_warOpponents.begin(), m_warOpponents.end(), req.guildid()) != m_warOpponents.end();
    const uint32_t refusal = !me                                                     ? kNoGuild
                             : me->job > kDeputy || !offered || !Find(req.guildid()) ? kNotAllowed
                                                                                     : 0;
    if (event)
        event("guild: war against " + std::to_string(req.guildid()) + (refusal ? " refused" : ""));
    P::LOBBY2CLIENT_SelectGuildWarEnemy_Ret ret;
    ret.set_ret(refusal);
    if (!refusal) {
        g->enemy = req.guildid();
        ret.set_guildid(req.guildid());
    }
    reply(GameFrame(P::LOBBY2CLIENT_SELECTGUILDWARENEMY_RET, ret));
    return true;
}

// The guild comes from the request and the account plays no part, so the members of any existing
// guild can be shown, even before an opponent is chosen.
bool GuildFeature::WarMembers(DevAccount&, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_ShowGuildWarEnemyMembers_Req req;
    if (!Read(req, frame, "guild: unreadable opponent members request"))
        return true;
    const Guild* g = Find(req.guildid());
    P::LOBBY2CLIENT_ShowGuildWarEnemyMembers_Ret ret;
    ret.set_ret(g ? 0 : kNoGuild);
    if (g)
        for (const Member& m : g->members) Fill(m, ret.add_item());
    reply(GameFrame(P::LOBBY2CLIENT_SHOWGUILDWARENEMYMEMBERS_RET, ret));
    return true;
}

bool GuildFeature::WarAttack(DevAccount& account, const FrameServer::Frame&, const Reply& reply) {
    Guild* g = Find(PlayerOf(account).guild);
    Guild* enemy = g ? Find(g->enemy) : nullptr;
    // The empty test protects the remainder below, which would otherwise divide by zero.
    const uint32_t refusal = !g ? kNoGuild : !enemy || enemy->members.empty() ? kNoOpponent : 0;
    if (event)
        event(std::string("guild: war attack") + (refusal ? " refused" : ""));
    P::LOBBY2CLIENT_AttackGuildWarEnemy_Ret ret;
    ret.set_ret(refusal);
    if (!refusal) {
        CampaignFeature::FillBattlePlayer(account, *ret.mutable_battle_player());
        // The drawn defender: the enemy guild's members in turn.
        const Member& drawn = enemy->members[PlayerOf(account).attacks % enemy->members.size()];
        P::ClientBattlePlayer* them = ret.mutable_enemy_player();
        them->set_charid(drawn.charId);
        them->set_charname(drawn.name);
        them->set_charlevel(drawn.level);
        them->set_photo(drawn.photo);
        them->set_effect(0);
        them->set_viplevel(0);
        them->set_position(0);
        them->set_isrobot(1);
        them->set_guild_job(drawn.job);
        them->set_effect64(1000 * drawn.level);
        // At most five heroes are sent, with their place in the list as the position; further
        // configured ones are ignored.
        for (size_t slot = 0; slot < m_warTeam.size() && slot < 5; ++slot) {
            P::ClientBattleHero* h = them->add_hero();
            h->set_templateid(m_warTeam[slot].first);
            h->set_level(m_warTeam[slot].second);
            h->set_evolutionlevel(1);
            h->set_forcelevel(0);
            h->set_effect(0);
            h->set_postion(static_cast<uint32_t>(slot));
        }
    }
    reply(GameFrame(P::LOBBY2CLIENT_ATTACKGUILDWARENEMY_RET, ret));
    return true;
}

bool GuildFeature::WarResult(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_AttackGuildWarEnemyResult_Req req;
    if (!Read(req, frame, "guild: unreadable war result"))
        return true;
    Player& p = PlayerOf(account);
    Guild* g = Find(p.guild);
    Guild* enemy = g ? Find(g->enemy) : nullptr;
    if (event)
        event(std::string("guild: war result ") + (req.iswin() ? "won" : "lost"));
    P::LOBBY2CLIENT_AttackGuildWarEnemyResult_Ret ret;
    // One code covers both having no guild and having no opponent. In either case the attack
    // count, the experience and the log stay unchanged.
    ret.set_ret(g && enemy ? 0 : kNoOpponent);
    if (!g || !enemy) {
        reply(GameFrame(P::LOBBY2CLIENT_ATTACKGUILDWARENEMYRESULT_RET, ret));
        return true;
    }
    // Has to be read before the count goes up, so that it names the same defender WarAttack drew.
    // Raising the count then moves the next attack on to the following member.
    const Member& drawn = enemy->members[p.attacks % enemy->members.size()];
    ++p.attacks;
    // A win gives 10 war experience to the guild and 100 of the reward to the account, a loss 2
    // and 20.
    const uint32_t exp = req.iswin() ? 10 : 2;
    g->warExp += exp;
    P::ClientSource* s = ret.add_sources();
    s->set_sourcetype(1);
    s->set_sourceid(127);
    s->set_sourcenum(exp * 10);
    ret.set_attacked_times(p.attacks);
    reply(GameFrame(P::LOBBY2CLIENT_ATTACKGUILDWARENEMYRESULT_RET, ret));
    P::ClientGuildWarMsg m;
    m.set_is_attack(true);
    m.set_is_attacker_win(req.iswin());
    m.set_attacker_name(account.character.name);
    m.set_attacker_star(req.iswin() ? 3 : 0);
    m.set_defender_name(drawn.name);
    m.set_defender_star(req.iswin() ? 0 : 3);
    m.set_enemy_guild_name(enemy->name);
    m.set_exp(exp);
    m.set_attacker_total(p.attacks);
    m.set_attacker_win(req.iswin() ? 1 : 0);
    // Taken after the guild's total was raised, so each log entry holds the total including its
    // own fight. The entry is both stored and sent: WarInfo returns the whole log later, while the
    // notice below carries only this one.
    m.set_total_exp(g->warExp);
    g->warLog.push_back(m);
    P::LOBBY2CLIENT_GuildWarMsg_Ntf ntf;
    *ntf.add_msg() = m;
    reply(GameFrame(P::LOBBY2CLIENT_GUILDWARMSG_NTF, ntf));
    return true;
}

}  // namespace Zel::DevServer
