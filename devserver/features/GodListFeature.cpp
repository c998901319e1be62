/*
 * Answers the requests of two god lists, a personal one and a guild one, from configured values,
 * tasks and rivals. Configure reads the "godList" data; OnRequest then offers a frame to
 * OnServerList and, if that declines it, to OnGuildList. Rankings are built afresh for each
 * request from the configured players plus the asking account. What an account has claimed, and
 * the guild points it has earned, is kept in memory by account id and is not touched by Configure.
 * Accepted claims hand out their rewards through ItemsFeature before the answer goes out.
 */
#include "devserver/features/GodListFeature.h"

#include <algorithm>
#include <stdexcept>

#include "devserver/DevServer.h"
#include "devserver/features/ItemsFeature.h"
#include "protocol/proto/cross_guild.pb.h"
#include "protocol/proto/enums.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/raid.pb.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::DevServer {

namespace P = Zel::Protocol;

namespace {
constexpr int64_t Day = 86400;
// The quantity that holds guild points: what an account earns from guild tasks is added at this
// key before values are shown or ranked.
constexpr uint32_t ScoreIndex = 12;

uint32_t Number(const nlohmann::json& j, const std::string& what) {
    return DataNumber(j, "godList", what);
}
// Turns a list of pairs into a lookup by the first number. If a key comes twice, the later pair
// wins: 3 with 10 and then 3 with 40 leaves 40.
std::map<uint32_t, uint32_t> Pairs(const nlohmann::json& j, const std::string& what) {
    std::map<uint32_t, uint32_t> out;
    for (const auto& [key, value] : DataItems(j, "godList", what)) out[key] = value;
    return out;
}
std::string Text(const nlohmann::json& j, const char* key) {
    // A missing key gives an empty text, while a key with a value of another type stops the
    // configuration, so a typing mistake in the data shows at load.
    if (!j.contains(key))
        return {};
    if (!j.at(key).is_string())
        throw std::runtime_error(std::string("godList: ") + key + " wants a text");
    return j.at(key).get<std::string>();
}
// Only "id" is required. The other numbers fall back to 0, and since a target of 0 is met by every
// value, a task given as just an id can be claimed at once, without rewards.
GodListFeature::Task ReadTask(const nlohmann::json& j) {
    if (!j.is_object() || !j.contains("id"))
        throw std::runtime_error("godList: a task wants an object with an \"id\"");
    GodListFeature::Task t;
    t.id = Number(j.at("id"), "task id");
    t.type = j.contains("type") ? Number(j.at("type"), "task type") : 0;
    t.target = j.contains("target") ? Number(j.at("target"), "task target") : 0;
    t.points = j.contains("points") ? Number(j.at("points"), "task points") : 0;
    if (j.contains("rewards"))
        t.rewards = DataItems(j.at("rewards"), "godList", "task rewards");
    return t;
}
// Returns a pointer into the given list, or null for an unknown id. It is valid only until that
// list changes, so callers use it within one request and don't store it. With duplicate ids the
// first task is found.
const GodListFeature::Task* Find(const std::vector<GodListFeature::Task>& tasks, uint32_t id) {
    for (const auto& t : tasks)
        if (t.id == id)
            return &t;
    return nullptr;
}
// A quantity that was never configured counts as 0, so callers can compare and sort without
// checking for it first.
uint32_t ValueOf(const std::map<uint32_t, uint32_t>& values, uint32_t quantity) {
    auto it = values.find(quantity);
    return it == values.end() ? 0 : it->second;
}
// A rank reward claim, alike in both god lists: only with a rank, once a competition.
template <class Ret, class Reply>
void ClaimRankReward(Ret& ret, bool ranked, std::set<uint32_t>& claimed, uint32_t compareId,
                     const std::vector<std::pair<uint32_t, uint32_t>>& rewards, DevAccount& account,
                     const Reply& reply) {
    // The rank is tested before the insert below, so a refused unranked account does not use up
    // its claim and can still collect once it has a rank.
    if (!ranked) {
        ret.set_ret(GodListFeature::kNotReached);
    } else if (!claimed.insert(compareId).second) {
        // The insert is both the test and the mark: it reports false when this competition's id is
        // already in the account's set, so a second claim ends here with nothing granted.
        ret.set_ret(GodListFeature::kClaimed);
    } else {
        ret.set_ret(0);
        ret.set_compare_id(compareId);
        // The rewards go into the answer first and are then granted from that same list, so what
        // the client is told and what the account receives can't differ.
        AddItemSources(ret.mutable_sources(), rewards);
        ItemsFeature::GrantSources(account, ret.sources(), reply);
    }
}

}  // namespace

// Data without a "godList" section leaves everything as it was. Within the section, the single
// numbers keep their current value when their key is missing, whereas the lists and maps are
// rebuilt, so a missing list becomes empty. Wrongly shaped data throws.
void GodListFeature::Configure(const nlohmann::json& data) {
    if (!data.is_object() || !data.contains("godList"))
        return;
    const nlohmann::json& c = data.at("godList");
    if (!c.is_object())
        throw std::runtime_error("godList: wants an object");
    if (c.contains("serverAgeDays"))
        m_serverAgeDays = Number(c.at("serverAgeDays"), "serverAgeDays");
    if (c.contains("times"))
        m_times = Number(c.at("times"), "times");
    if (c.contains("lastRank"))
        m_lastRank = Number(c.at("lastRank"), "lastRank");
    m_values = c.contains("values") ? Pairs(c.at("values"), "values") : std::map<uint32_t, uint32_t>{};
    m_rankKinds =
        c.contains("rankKinds") ? Pairs(c.at("rankKinds"), "rankKinds") : std::map<uint32_t, uint32_t>{};
    m_rankRewards.clear();
    if (c.contains("rankRewards"))
        m_rankRewards = DataItems(c.at("rankRewards"), "godList", "rankRewards");
    m_tasks.clear();
    for (const auto& j : c.value("tasks", nlohmann::json::array())) m_tasks.push_back(ReadTask(j));
    m_players.clear();
    for (const auto& j : c.value("players", nlohmann::json::array())) {
        // The id is read directly as 64 bits because Number returns only 32. The unsigned check
        // turns away negative, fractional and text ids before the conversion.
        if (!j.is_object() || !j.contains("charId") || !j.at("charId").is_number_unsigned())
            throw std::runtime_error("godList: a player wants a \"charId\"");
        Player p;
        p.charId = j.at("charId").get<uint64_t>();
        p.name = Text(j, "name");
        if (j.contains("values"))
            p.values = Pairs(j.at("values"), "player values");
        m_players.push_back(std::move(p));
    }
    // Cleared before the "guild" section is looked for, so that data without one leaves no guilds,
    // tasks or values from an earlier configuration.
    m_guildValues.clear();
    m_guildTasks.clear();
    m_guilds.clear();
    if (c.contains("guild")) {
        const nlohmann::json& g = c.at("guild");
        if (!g.is_object())
            throw std::runtime_error("godList: guild wants an object");
        if (g.contains("values"))
            m_guildValues = Pairs(g.at("values"), "guild values");
        for (const auto& j : g.value("tasks", nlohmann::json::array())) m_guildTasks.push_back(ReadTask(j));
        for (const auto& j : g.value("guilds", nlohmann::json::array())) {
            if (!j.is_object())
                throw std::runtime_error("godList: a guild wants an object");
            m_guilds.push_back({Text(j, "name"), Text(j, "title"),
                                j.contains("photo") ? Number(j.at("photo"), "guild photo") : 0,
                                j.contains("value") ? Number(j.at("value"), "guild value") : 0});
        }
        if (g.contains("myRank"))
            m_myGuildRank = Number(g.at("myRank"), "guild myRank");
        if (g.contains("score"))
            m_guildScore = Number(g.at("score"), "guild score");
    }
}

void GodListFeature::AddToCharInfo(const DevAccount&, P::LOBBY2CLIENT_CharInfo& info) {
    // Integer division drops the time of day, so the opening falls on a day boundary and stays the
    // same for all logins of one day. With the clock at 1000000 and an age of 3 days: 11 whole
    // days make 950400, less 259200 gives 691200.
    const int64_t today = NowSeconds() / Day * Day;
    info.set_openservertime(static_cast<uint32_t>(today - int64_t{m_serverAgeDays} * Day));
}

// Spreads the sparse map into a dense list where the position is the quantity, as the answers
// carry no keys. A map holding only 2 with 50 becomes 0, 0, 50 and then zeros up to the enum's
// maximum. Quantities beyond that are dropped, which keeps the write within bounds.
std::vector<uint32_t> GodListFeature::Values(const std::map<uint32_t, uint32_t>& values) const {
    std::vector<uint32_t> out(P::GOD_RANK_TYPE_MAX, 0);
    for (const auto& [quantity, value] : values)
        if (quantity < out.size())
            out[quantity] = value;
    return out;
}

// The result tells whether the frame was handled. A false from both lists leaves it for another
// feature, so a handler must return false for every request it does not own.
bool GodListFeature::OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    return OnServerList(account, frame, reply) || OnGuildList(account, frame, reply);
}

bool GodListFeature::OnServerList(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    const uint32_t me = account.accountId;
    switch (frame.id) {
        case P::CLIENT2LOBBY_GOD_RANK_REQ: {
            P::Lobby2Client_GodRank_Ret ret;
            ret.set_ret(0);
            ret.set_times(m_times);
            for (uint32_t v : Values(m_values)) ret.add_value(v);
            // Indexing by account creates an empty set on first use, so a new account needs no
            // setup and simply has no claims.
            for (uint32_t id : m_claimed[me]) ret.add_got_reward_task_id(id);
            for (uint32_t compare : m_rankClaimed[me]) {
                // Claims are stored by competition id, but the client wants the kind, so each id
                // goes through the configured map. The ranking kind lies 23 above the matching
                // quantity: kind 25 becomes 2. The subtraction in the check is signed, so a kind
                // under 23 turns negative instead of wrapping round to a huge number. Ids without
                // a valid kind are left out.
                auto kind = m_rankKinds.find(compare);
                if (kind != m_rankKinds.end() && P::GodRankType_IsValid(static_cast<int>(kind->second) - 23))
                    ret.add_type(static_cast<P::GodRankType>(kind->second - 23));
            }
            if (event)
                event("godList: state with " + std::to_string(m_claimed[me].size()) + " claimed tasks");
            reply(GameFrame(P::LOBBY2CLIENT_GOD_RANK_RET, ret));
            return true;
        }
        case P::CLIENT2LOBBY_GET_LAST_GOD_RANK_REQ: {
            P::Client2Lobby_GetLastGodRank_Req req;
            if (!Read(req, frame, "godList: unreadable last ranking request"))
                return true;
            P::Lobby2Client_GetLastGodRank_Ret ret;
            ret.set_ret(0);
            P::ClientRankList* info = ret.mutable_info();
            auto kind = m_rankKinds.find(req.compare_id());
            // The configured number is cast only after the enum confirms it. An unknown
            // competition still gets a successful answer, with the None kind and the configured
            // last rank, and no rows are added.
            info->set_type(kind != m_rankKinds.end() && P::ERankType_IsValid(static_cast<int>(kind->second))
                               ? static_cast<P::ERankType>(kind->second)
                               : P::ERankType_None);
            info->set_myrank(m_lastRank);
            if (event)
                event("godList: last ranking of " + std::to_string(req.compare_id()));
            reply(GameFrame(P::LOBBY2CLIENT_GET_LAST_GOD_RANK_RET, ret));
            return true;
        }
        case P::CLIENT2LOBBY_GET_GOD_RANK_TASK_REWARD_REQ: {
            P::Client2Lobby_GetGodRankTaskReward_Req req;
            if (!Read(req, frame, "godList: unreadable task claim"))
                return true;
            P::Lobby2Client_GetGodRankTaskReward_Ret ret;
            const Task* task = Find(m_tasks, req.task_id());
            // The null test must come first, as the rest reads the task. Reaching the target
            // exactly is enough: with a target of 100, a value of 99 is refused and 100 passes.
            if (!task || ValueOf(m_values, task->type) < task->target) {
                ret.set_ret(kNotReached);
            } else if (!m_claimed[me].insert(task->id).second) {
                ret.set_ret(kClaimed);
            } else {
                ret.set_ret(0);
                ret.set_task_id(task->id);
                AddItemSources(ret.mutable_sources(), task->rewards);
                // Runs before the claim's own reply, so whatever the grant sends through the same
                // callback reaches the client ahead of the answer.
                ItemsFeature::GrantSources(account, ret.sources(), reply);
            }
            if (event)
                event("godList: task " + std::to_string(req.task_id()) +
                      (ret.ret() ? " refused" : " claimed"));
            reply(GameFrame(P::LOBBY2CLIENT_GET_GOD_RANK_TASK_REWARD_RET, ret));
            return true;
        }
        case P::CLIENT2LOBBY_GET_GOD_RANK_REWARD_REQ: {
            P::Client2Lobby_GetGodRankReward_Req req;
            if (!Read(req, frame, "godList: unreadable rank reward claim"))
                return true;
            P::Lobby2Client_GetGodRankReward_Ret ret;
            ClaimRankReward(ret, m_lastRank != 0, m_rankClaimed[me], req.compare_id(), m_rankRewards, account,
                            reply);
            reply(GameFrame(P::LOBBY2CLIENT_GET_GOD_RANK_REWARD_RET, ret));
            return true;
        }
        case P::CLIENT2LOBBY_GETRANKDATA_REQ: {
            P::CLIENT2LOBBY_GetRankData_Req req;
            if (!Read(req, frame, "godList: unreadable ranking request"))
                return true;
            const uint32_t kind = req.type();
            // The other kinds are the leaderboards' own.
            if (kind < P::ERankType_God_DiamonCost || kind > P::ERankType_God_RechargeScoreCost)
                return false;
            const uint32_t quantity = kind - 23;
            // Sorted on a copy, which leaves the configured order alone for the next request. The
            // account is appended last and the sort is stable, so on a tie it stands behind the
            // configured players: with rivals at 100 and 50 and the account at 50, it ranks third.
            std::vector<Player> players = m_players;
            players.push_back({account.accountId, account.character.name, m_values});
            std::stable_sort(players.begin(), players.end(), [quantity](const Player& a, const Player& b) {
                return ValueOf(a.values, quantity) > ValueOf(b.values, quantity);
            });
            P::LOBBY2CLIENT_GetRankData_Ret ret;
            ret.set_ret(0);
            P::ClientRankList* list = ret.mutable_info();
            list->set_type(req.type());
            list->set_myrank(0);
            uint32_t rank = 0;
            for (const Player& p : players) {
                P::ClientRank* r = list->add_items();
                r->set_type(req.type());
                r->set_rank(++rank);
                r->set_charid(p.charId);
                r->set_playerlev(1);
                r->set_viplev(0);
                r->set_playername(p.name);
                r->set_playerguild("");
                r->set_value(ValueOf(p.values, quantity));
                r->set_effect(0);
                r->set_photo(0);
                // The account's own row supplies the header's rank and value, replacing the 0 set
                // above. A configured player must therefore not share its id with an account.
                if (p.charId == account.accountId) {
                    list->set_myrank(rank);
                    list->set_myvalue(ValueOf(p.values, quantity));
                }
            }
            if (event)
                event("godList: ranking " + std::to_string(kind) + " with " +
                      std::to_string(list->items_size()) + " entries");
            reply(GameFrame(P::LOBBY2CLIENT_GETRANKDATA_RET, ret));
            return true;
        }
        default:
            return false;
    }
}

bool GodListFeature::OnGuildList(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    const uint32_t me = account.accountId;
    // Fills either guild answer's list, hence the generic parameter. Guilds are ranked by their
    // configured position and not sorted by value, so the data must list them best first.
    auto guildRanking = [this](auto* list) {
        uint32_t rank = 0;
        for (const Guild& g : m_guilds) {
            P::CGGodRank* r = list->Add();
            r->set_guild_name(g.name);
            r->set_photo(g.photo);
            r->set_title(g.title);
            r->set_rank(++rank);
            r->set_value(g.value);
        }
    };
    switch (frame.id) {
        case P::CLIENT2LOBBY_CG_GOD_RANK_INFO_REQ: {
            P::Lobby2Client_CGGodRankInfo_Ret ret;
            ret.set_ret(0);
            // Works on a copy, because the configured values are shared by all accounts while the
            // earned points belong to this one. With 30 configured and 5 earned, this account sees
            // 35 and others still start from 30.
            std::map<uint32_t, uint32_t> values = m_guildValues;
            values[ScoreIndex] += m_guildEarned[me];
            for (uint32_t v : Values(values)) ret.add_value(v);
            for (uint32_t id : m_guildClaimed[me]) ret.add_got_reward_task_id(id);
            // One flag covers all competitions: it turns true with the first guild rank reward the
            // account claims.
            ret.set_rank_got(!m_guildRankClaimed[me].empty());
            reply(GameFrame(P::LOBBY2CLIENT_CG_GOD_RANK_INFO_RET, ret));
            return true;
        }
        case P::CLIENT2LOBBY_GET_LAST_CG_GOD_RANK_REQ: {
            P::Lobby2Client_GetLastCGGodRank_Ret ret;
            ret.set_ret(0);
            guildRanking(ret.mutable_info());
            ret.set_my_rank(m_myGuildRank);
            // The last ranking shows the configured score alone. The current ranking below adds
            // the account's earned points: a score of 500 with 20 earned reads 500 here and 520
            // there.
            ret.set_my_value(static_cast<uint32_t>(m_guildScore));
            reply(GameFrame(P::LOBBY2CLIENT_GET_LAST_CG_GOD_RANK_RET, ret));
            return true;
        }
        case P::CLIENT2LOBBY_GET_CG_GODRANK_REQ: {
            P::Lobby2Client_GetCGGodRank_Ret ret;
            ret.set_ret(0);
            guildRanking(ret.mutable_rank_list());
            ret.set_my_rank(m_myGuildRank);
            ret.set_my_value(m_guildScore + m_guildEarned[me]);
            reply(GameFrame(P::LOBBY2CLIENT_GET_CG_GODRANK_RET, ret));
            return true;
        }
        case P::CLIENT2LOBBY_GET_CG_GOD_RANK_TASK_REWARD_REQ: {
            P::Client2Lobby_GetCGGodRankTaskReward_Req req;
            if (!Read(req, frame, "godList: unreadable guild task claim"))
                return true;
            P::Lobby2Client_GetCGGodRankTaskReward_Ret ret;
            const Task* task = Find(m_guildTasks, req.task_id());
            if (!task || ValueOf(m_guildValues, task->type) < task->target) {
                ret.set_ret(kNotReached);
            } else if (!m_guildClaimed[me].insert(task->id).second) {
                ret.set_ret(kClaimed);
            } else {
                ret.set_ret(0);
                ret.set_task_id(task->id);
                ret.set_score(task->points);
                // Reached only once per task, as the insert above refuses repeats. The total feeds
                // the guild state, the current guild ranking and the center ranking, so those
                // answers rise together after a claim.
                m_guildEarned[me] += task->points;
                AddItemSources(ret.mutable_sources(), task->rewards);
                ItemsFeature::GrantSources(account, ret.sources(), reply);
            }
            reply(GameFrame(P::LOBBY2CLIENT_GET_CG_GOD_RANK_TASK_REWARD_RET, ret));
            return true;
        }
        case P::CLIENT2LOBBY_GET_CG_GOD_RANK_REWARD_REQ: {
            P::Client2Lobby_GetCGGodRankReward_Req req;
            if (!Read(req, frame, "godList: unreadable guild rank reward claim"))
                return true;
            P::Lobby2Client_GetCGGodRankReward_Ret ret;
            // Uses the guild rank and a claimed set of its own, so claiming a competition in the
            // personal list does not block it here. The rewards are the same configured list for
            // both.
            ClaimRankReward(ret, m_myGuildRank != 0, m_guildRankClaimed[me], req.compare_id(), m_rankRewards,
                            account, reply);
            reply(GameFrame(P::LOBBY2CLIENT_GET_CG_GOD_RANK_REWARD_RET, ret));
            return true;
        }
        case P::CLIENT2LOBBY_GET_CENTER_RANK_REQ: {
            P::Client2Lobby_GetCenterRank_Req req;
            if (!Read(req, frame, "godList: unreadable center ranking request"))
                return true;
            // The players' kinds of the guild god lists; the others belong to other features.
            if (req.type() < P::ECenterRankType_CGGodDiamonCost ||
                req.type() > P::ECenterRankType_CGPlayerScore)
                return false;
            // Center kinds lie 7 above the quantity they rank by, unlike the 23 of the personal
            // rankings. A type of 19 would read quantity 12, the one that holds the guild points.
            const uint32_t quantity = req.type() - 7;
            std::map<uint32_t, uint32_t> mine = m_guildValues;
            // The earned points must be added before the sort, or a fresh task claim would not
            // move the account up in the points ranking.
            mine[ScoreIndex] += m_guildEarned[me];
            std::vector<Player> players = m_players;
            players.push_back({account.accountId, account.character.name, mine});
            std::stable_sort(players.begin(), players.end(), [quantity](const Player& a, const Player& b) {
                return ValueOf(a.values, quantity) > ValueOf(b.values, quantity);
            });
            P::Lobby2Client_GetCenterRank_Ret ret;
            ret.set_ret(0);
            ret.set_type(req.type());
            ret.set_my_rank(0);
            uint32_t rank = 0;
            for (const Player& p : players) {
                P::CGCenterRankInfo* e = ret.add_rank_list();
                // Every row, the account's included, carries the first configured guild's name, or
                // an empty one when there are no guilds. The test is needed because front() on an
                // empty list is undefined.
                e->set_guild_name(m_guilds.empty() ? "" : m_guilds.front().name);
                P::CenterRankInfo* r = e->mutable_rank_info();
                r->set_type(req.type());
                r->set_charid(p.charId);
                r->set_value(ValueOf(p.values, quantity));
                r->set_charname(p.name);
                r->set_servername("s1");
                r->set_rank(++rank);
                if (p.charId == account.accountId)
                    ret.set_my_rank(rank);
            }
            ret.set_cg_score(m_guildScore + m_guildEarned[me]);
            reply(GameFrame(P::LOBBY2CLIENT_GET_CENTER_RANK_RET, ret));
            return true;
        }
        default:
            return false;
    }
}

}  // namespace Zel::DevServer
