/*
 * Keeps boss, token and quest state per account in memory and answers the client's boss, ranking
 * and quest commands from it. Configure loads templates, and StateOf copies them into an account's
 * state when that account is first seen. OnRequest routes a frame by command id to a handler. An
 * attack runs through StartBattle, which takes tokens and marks the target, then EndBattle, which
 * lowers the health and adds the harm and exploits that the rankings and quests read. The ranking
 * and claim handlers return false for requests that belong to other code.
 */
#include "devserver/features/WorldBossFeature.h"

#include <algorithm>
#include <stdexcept>

#include "devserver/DevServer.h"
#include "devserver/features/CampaignFeature.h"
#include "protocol/Codec.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/raid.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "protocol/proto/social.pb.h"

namespace Zel::DevServer {

namespace P = Zel::Protocol;

namespace {
// Fixes the section name, so a call passes just the key that its error should mention.
uint32_t Number(const nlohmann::json& j, const std::string& what) {
    return DataNumber(j, "worldBoss", what);
}
}  // namespace

// A key that is absent keeps its current value. The boss, quest and rival lists are replaced as a
// whole, while closing times are merged by boss id. Accounts that already have a state keep the
// bosses, tokens and quests copied into it; costs, rivals and closing times are read from the
// members at each use.
void WorldBossFeature::Configure(const nlohmann::json& data) {
    if (!data.is_object() || !data.contains("worldBoss"))
        return;
    const nlohmann::json& c = data.at("worldBoss");
    if (!c.is_object())
        throw std::runtime_error("worldBoss: wants an object");
    if (c.contains("bosses")) {
        m_bosses.clear();
        for (const auto& b : c.at("bosses")) {
            if (!b.is_object())
                throw std::runtime_error("worldBoss: a boss wants an object");
            BossSpec spec;
            spec.index = Number(b.at("index"), "index");
            spec.lv = Number(b.value("lv", nlohmann::json(1u)), "lv");
            // At least 1, because a current health of 0 means defeated everywhere else and such a
            // boss would never be listed or attackable.
            spec.health = std::max(1u, Number(b.value("health", nlohmann::json(100000u)), "health"));
            spec.age = Number(b.value("age", nlohmann::json(0u)), "age");
            // Owner 0 stands for the account itself and is resolved in StateOf, since one template
            // serves every account.
            spec.owner = Number(b.value("owner", nlohmann::json(0u)), "owner");
            spec.finder = b.value("finder", std::string());
            m_bosses.push_back(spec);
        }
    }
    if (c.contains("tokens"))
        m_tokens = Number(c.at("tokens"), "tokens");
    if (c.contains("costs")) {
        const auto& costs = c.at("costs");
        if (!costs.is_array() || costs.size() != 2)
            throw std::runtime_error("worldBoss: costs wants [normal, full force]");
        m_costNormal = Number(costs[0], "costs");
        m_costFull = Number(costs[1], "costs");
    }
    if (c.contains("exploitsPerAttack"))
        m_exploitsPerAttack = Number(c.at("exploitsPerAttack"), "exploitsPerAttack");
    if (c.contains("closeSeconds"))
        for (const auto& [id, seconds] : c.at("closeSeconds").items())
            m_closeSeconds[DataKey(id, "worldBoss", "boss id")] = Number(seconds, "closeSeconds");
    if (c.contains("quests")) {
        m_quests.clear();
        for (const auto& q : c.at("quests")) {
            Quest quest;
            quest.id = Number(q.at("id"), "quest id");
            // A target of 0 would count as complete before any attack, and EndBattle would never
            // see it being crossed.
            quest.target = std::max(1u, Number(q.value("target", nlohmann::json(1u)), "target"));
            quest.gold = Number(q.value("gold", nlohmann::json(0u)), "gold");
            m_quests.push_back(quest);
        }
    }
    if (c.contains("rivals")) {
        m_rivals.clear();
        for (const auto& r : c.at("rivals")) {
            Rival rival;
            rival.charId = Number(r.at("charId"), "charId");
            rival.name = r.value("name", std::string("Rival"));
            rival.level = Number(r.value("level", nlohmann::json(1u)), "level");
            rival.exploits = Number(r.value("exploits", nlohmann::json(0u)), "exploits");
            rival.harm = Number(r.value("harm", nlohmann::json(0u)), "harm");
            m_rivals.push_back(rival);
        }
    }
}

// The returned reference stays valid while other accounts are added, as std::map does not move its
// elements. Helpers can therefore call this again while a handler still holds its State.
WorldBossFeature::State& WorldBossFeature::StateOf(const DevAccount& account) {
    auto [it, fresh] = m_states.try_emplace(account.accountId);
    if (fresh) {
        State& s = it->second;
        s.tokens = m_tokens;
        s.quests = m_quests;
        for (const BossSpec& spec : m_bosses) {
            Boss b;
            b.index = spec.index;
            b.lv = spec.lv;
            b.owner = spec.owner != 0 ? spec.owner : account.accountId;
            b.finder = spec.finder.empty() ? account.character.name : spec.finder;
            b.maxHealth = b.curHealth = spec.health;
            // The age is counted back from the account's first use, not from server start. With an
            // age of 600 and a closing time of 3600 the boss has 3000 seconds left at this point.
            b.found = NowSeconds() - spec.age;
            s.bosses.push_back(b);
        }
    }
    return it->second;
}

// The client names a boss by its owner's id, not by its index, so the first boss of that owner is
// the one found. The pointer goes into the state's vector and must not outlive a change to that
// vector's size.
WorldBossFeature::Boss* WorldBossFeature::Find(State& s, uint64_t owner) {
    for (Boss& b : s.bosses)
        if (b.owner == owner)
            return &b;
    return nullptr;
}

// Worked out from the clock at each call and not stored, so an escaped boss stays in the state and
// is just skipped or refused. The closing second itself counts as escaped: found at 1000 with 3600
// seconds to go, it is gone from 4600 on.
bool WorldBossFeature::Escaped(const Boss& b) const {
    auto it = m_closeSeconds.find(b.index);
    const int64_t close = it != m_closeSeconds.end() ? it->second : 3600;
    return NowSeconds() >= b.found + close;
}

void WorldBossFeature::FillBoss(const Boss& b, P::RebelArmyBoss& out) const {
    out.set_owneruserid(b.owner);
    // The health travels in the 64-bit "big" fields, and the plain ones are sent as 0.
    out.set_maxhealth(0);
    out.set_curhealth(0);
    out.set_maxhealthbig(b.maxHealth);
    out.set_curhealthbig(b.curHealth);
    out.set_createtime(static_cast<uint32_t>(b.found));
    out.set_index(b.index);
    out.set_name(b.finder);
    out.set_lv(b.lv);
    out.set_share(b.share);
}

// One more than the number of rivals strictly above the account, or 0 (unranked) when it has no
// value yet. Against rivals with 120 and 30 exploits, 50 gives rank 2 and 120 gives rank 1, since
// a tie does not push the account down.
uint32_t WorldBossFeature::Rank(const DevAccount& account, uint32_t kind) {
    const State& s = StateOf(account);
    const uint64_t mine = kind == P::ERankType_Harm ? s.harm : s.exploits;
    if (mine == 0)
        return 0;
    uint32_t rank = 1;
    for (const Rival& r : m_rivals)
        if ((kind == P::ERankType_Harm ? r.harm : r.exploits) > mine)
            ++rank;
    return rank;
}

void WorldBossFeature::FillInfo(const DevAccount& account, P::RebelArmyInfo& out) {
    State& s = StateOf(account);
    // The narrower field stops at UINT32_MAX instead of wrapping to a small number; dayharmbig
    // carries the full sum.
    out.set_dayharm(static_cast<uint32_t>(std::min<uint64_t>(s.harm, UINT32_MAX)));
    out.set_dayharmbig(s.harm);
    out.set_dayharmrank(Rank(account, P::ERankType_Harm));
    out.set_dayexploits(static_cast<uint32_t>(std::min<uint64_t>(s.exploits, UINT32_MAX)));
    out.set_dayexploitsrank(Rank(account, P::ERankType_Exploits));
    out.set_battlevalue(0);
    out.set_freecount(s.tokens);
    out.set_startlv(1);
}

void WorldBossFeature::FillQuest(const State& s, const Quest& q, P::ClientQuest& out) const {
    out.set_questid(q.id);
    out.set_complete(s.exploits >= q.target ? 1 : 0);
    // Progress is capped at the target: 150 exploits against a target of 100 show as 100.
    out.set_targetvalue(std::min(s.exploits, q.target));
    out.set_isshow(1);
    out.set_isget(q.got ? 1 : 0);
    out.set_completetime(0);
}

// Adds the quests to the same list other features may fill, so their ids are what tells them apart
// later in ClaimQuest.
void WorldBossFeature::AddToCharInfo(const DevAccount& account, P::LOBBY2CLIENT_CharInfo& info) {
    FillInfo(account, *info.mutable_rebelarmy());
    const State& s = StateOf(account);
    for (const Quest& q : s.quests) FillQuest(s, q, *info.add_quests());
}

// Pays one quest if its target is reached and it was not taken before, and returns whether it
// paid. With single set, the client also gets a commit answer, on refusal too; ClaimAllQuests
// leaves it off and sends one answer for the whole batch. An unknown id returns false with no
// reply at all.
bool WorldBossFeature::Commit(DevAccount& account, uint32_t id, const Reply& reply, bool single) {
    State& s = StateOf(account);
    auto it = std::find_if(s.quests.begin(), s.quests.end(), [id](const Quest& q) { return q.id == id; });
    if (it == s.quests.end())
        return false;
    const bool ok = !it->got && s.exploits >= it->target;
    if (ok) {
        // Marked before the quest is sent, so the notice already shows it as taken and a second
        // claim is refused.
        it->got = true;
        account.character.gold += it->gold;
        // Sends the new gold total, not the amount added.
        reply(BaseInfoUpdate({{P::CoinType_Copper, account.character.gold}}));
        P::LOBBY2CLIENT_QuestObj ntf;
        FillQuest(s, *it, *ntf.mutable_quest());
        reply(GameFrame(P::LOBBY2CLIENT_QUEST_OBJ_NTF, ntf));
    }
    if (single) {
        P::LOBBY2CLIENT_CommitQuestRet ret;
        ret.set_ret(ok ? 0 : kNotDone);
        ret.set_questid(id);
        reply(GameFrame(P::LOBBY2CLIENT_COMMIT_QUEST_RET, ret));
    }
    if (event)
        event("worldBoss: exploit reward " + std::to_string(id) + (ok ? " taken" : " refused"));
    return ok;
}

// Must stand before OnRequest, whose static_assert reads the table at compile time. A new command
// needs a row here as well as its handler.
constexpr DevRoute<WorldBossFeature> WorldBossFeature::kRoutes[] = {
    {P::CLIENT2LOBBY_REBEL_ARMY_BOSS_REQ, &WorldBossFeature::BossInfo},
    {P::CLIENT2LOBBY_REBEL_ARMY_BOSS_TIP_REQ, &WorldBossFeature::BossTip},
    {P::CLIENT2LOBBY_REBEL_ARMY_BATTLE_START_REQ, &WorldBossFeature::StartBattle},
    {P::CLIENT2LOBBY_REBEL_ARMY_BATTLE_END_REQ, &WorldBossFeature::EndBattle},
    {P::CLIENT2LOBBY_REBEL_ARMY_BOSS_SHARE_REQ, &WorldBossFeature::ShareBoss},
    {P::CLIENT2LOBBY_GETRANKDATA_REQ, &WorldBossFeature::Ranking},
    {P::CLIENT2LOBBY_COMMIT_QUEST_REQ, &WorldBossFeature::ClaimQuest},
    {P::CLIENT2LOBBY_COMMIT_QUEST_ALL_REQ, &WorldBossFeature::ClaimAllQuests},
};

bool WorldBossFeature::OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    static_assert(DistinctIds(kRoutes), "a command id stands twice in the table");
    return Answer(*this, kRoutes, account, frame, reply);
}

// Defeated and escaped bosses are left out here but remain in the state. BossTip uses the same
// condition, so its count matches the length of this list; keep the two in step.
bool WorldBossFeature::BossInfo(DevAccount& account, const FrameServer::Frame&, const Reply& reply) {
    State& s = StateOf(account);
    P::LOBBY2CLIENTRebelArmyBossRet ret;
    ret.set_ret(0);
    for (const Boss& b : s.bosses)
        if (b.curHealth > 0 && !Escaped(b))
            FillBoss(b, *ret.add_bosslist());
    ret.set_num(0);
    if (event)
        event("worldBoss: boss list of " + std::to_string(ret.bosslist_size()));
    reply(GameFrame(P::LOBBY2CLIENT_REBEL_ARMY_BOSS_RET, ret));
    return true;
}

bool WorldBossFeature::BossTip(DevAccount& account, const FrameServer::Frame&, const Reply& reply) {
    State& s = StateOf(account);
    P::LOBBY2CLIENTRebelArmyBossTipRet ret;
    ret.set_ret(0);
    uint32_t n = 0;
    for (const Boss& b : s.bosses) n += b.curHealth > 0 && !Escaped(b) ? 1 : 0;
    ret.set_num(n);
    reply(GameFrame(P::LOBBY2CLIENT_REBEL_ARMY_BOSS_TIP_RET, ret));
    return true;
}

// Checks run in order: missing or defeated boss, escaped boss, too few tokens. Tokens are taken at
// the start of the attack, so one that is never ended still costs them. With 6 tokens and costs of
// 1 and 3, an account can make six normal attacks or two at full force.
bool WorldBossFeature::StartBattle(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBYRebelArmyBattleStartReq req;
    if (!Read(req, frame, "worldBoss: unreadable attack"))
        return true;
    State& s = StateOf(account);
    P::LOBBY2CLIENTRebelArmyBattleStartRet ret;
    Boss* b = Find(s, req.targetcharid());
    const uint32_t cost = req.attacktype() == 1 ? m_costFull : m_costNormal;
    if (!b || b->curHealth == 0) {
        ret.set_ret(kNoBoss);
    } else if (Escaped(*b)) {
        ret.set_ret(kEscaped);
    } else if (s.tokens < cost) {
        ret.set_ret(kNoTokens);
    } else {
        ret.set_ret(0);
        s.tokens -= cost;
        // Remembers the one attack EndBattle will accept. Starting another attack overwrites it,
        // and the earlier one can no longer be ended.
        s.attacking = b->owner;
        ret.set_attacktype(req.attacktype());
        FillBoss(*b, *ret.mutable_boss());
        CampaignFeature::FillBattlePlayer(account, *ret.mutable_battle_player());
    }
    // A refusal still carries a boss record, filled from a default Boss whose owner is 0.
    if (!ret.has_boss())
        FillBoss(Boss{}, *ret.mutable_boss());
    if (event)
        event("worldBoss: attack " + std::to_string(req.attacktype()) + " on the boss of " +
              std::to_string(req.targetcharid()) + " -> " + std::to_string(ret.ret()));
    reply(GameFrame(P::LOBBY2CLIENT_REBEL_ARMY_BATTLE_START_RET, ret));
    return true;
}

bool WorldBossFeature::EndBattle(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBYRebelArmyBattleEndReq req;
    if (!Read(req, frame, "worldBoss: unreadable attack end"))
        return true;
    State& s = StateOf(account);
    P::LOBBY2CLIENTRebelArmyBattleEndRet ret;
    // The end must name the boss marked by StartBattle. Escape is not checked again, so an attack
    // begun in time still counts if the boss's time runs out during the fight.
    Boss* b = s.attacking == req.targetcharid() ? Find(s, req.targetcharid()) : nullptr;
    if (!b) {
        ret.set_ret(kNoBoss);
    } else {
        // Cleared at once, so a repeated end message is refused and one start pays exploits once.
        s.attacking = 0;
        // Cutting the reported harm to the health left keeps the unsigned subtraction from
        // wrapping. A report of 500 against 300 health counts as 300, both for the boss and for
        // the day's harm.
        const uint64_t harm = std::min(req.harmbig(), b->curHealth);
        b->curHealth -= harm;
        s.harm += harm;
        // A fixed amount per attack, whatever the harm was, even 0.
        const uint64_t exploits = m_exploitsPerAttack;
        s.exploits += exploits;
        ret.set_ret(0);
        FillBoss(*b, *ret.mutable_boss());
        FillInfo(account, *ret.mutable_rebelarmy());
        ret.set_exploits(exploits);
        P::ClientSource* src = ret.add_sources();
        src->set_sourcetype(1);
        src->set_sourceid(123);
        src->set_sourcenum(static_cast<uint32_t>(exploits));
        // The quests the day's exploits now reach.
        for (const Quest& q : s.quests)
            if (!q.got && s.exploits >= q.target && s.exploits - exploits < q.target) {
                // Sent just for the attack that crosses the target. At 50 exploits an attack and a
                // target of 100, the second attack (50 to 100) sends it and the third (100 to 150)
                // does not. These notices go out before the answer to the attack.
                P::LOBBY2CLIENT_QuestObj ntf;
                FillQuest(s, q, *ntf.mutable_quest());
                reply(GameFrame(P::LOBBY2CLIENT_QUEST_OBJ_NTF, ntf));
            }
        if (event)
            event("worldBoss: harm " + std::to_string(harm) + " to the boss of " + std::to_string(b->owner) +
                  ", health left " + std::to_string(b->curHealth) + ", exploits today " +
                  std::to_string(s.exploits));
    }
    if (ret.ret() != 0 && event)
        event("worldBoss: attack end refused");
    reply(GameFrame(P::LOBBY2CLIENT_REBEL_ARMY_BATTLE_END_RET, ret));
    return true;
}

// Shares the account's own boss, whatever its health or age. The flag reaches the client with the
// next boss record that FillBoss writes.
bool WorldBossFeature::ShareBoss(DevAccount& account, const FrameServer::Frame&, const Reply& reply) {
    State& s = StateOf(account);
    P::LOBBY2CLIENTRebelArmyBossShareRet ret;
    Boss* b = Find(s, account.accountId);
    ret.set_ret(b ? 0 : kNoBoss);
    if (b)
        b->share = 1;
    if (event)
        event("worldBoss: boss shared -> " + std::to_string(ret.ret()));
    reply(GameFrame(P::LOBBY2CLIENT_REBEL_ARMY_BOSS_SHARE_RET, ret));
    return true;
}

bool WorldBossFeature::Ranking(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_GetRankData_Req req;
    if (!Protocol::Decode(&req, frame.body.data(), frame.body.size()))
        return false;
    const uint32_t kind = req.type();
    if (kind != P::ERankType_Harm && kind != P::ERankType_Exploits)
        return false;  // the leaderboards' own kinds
    State& s = StateOf(account);
    struct Row {
        uint64_t charId, value;
        std::string name;
        uint32_t level;
    };
    std::vector<Row> rows;
    // The account goes before rivals of the same value, as its own rank counts only those above it.
    const uint64_t mine = kind == P::ERankType_Harm ? s.harm : s.exploits;
    if (mine > 0)
        rows.push_back({account.accountId, mine, account.character.name, account.character.level});
    for (const Rival& r : m_rivals)
        rows.push_back({r.charId, kind == P::ERankType_Harm ? r.harm : r.exploits, r.name, r.level});
    // The stable sort keeps the order of insertion among equal values, which is what keeps the
    // account ahead of its ties and in line with Rank.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.value > b.value; });
    P::LOBBY2CLIENT_GetRankData_Ret ret;
    ret.set_ret(0);
    P::ClientRankList* list = ret.mutable_info();
    list->set_type(static_cast<P::ERankType>(kind));
    // 0 when the account has no value, in which case it has no row in the list either.
    list->set_myrank(Rank(account, kind));
    list->set_myvalue(mine);
    uint32_t rank = 0;
    for (const Row& r : rows) {
        P::ClientRank* item = list->add_items();
        item->set_type(static_cast<P::ERankType>(kind));
        item->set_rank(++rank);
        item->set_charid(r.charId);
        item->set_playerlev(r.level);
        item->set_viplev(0);
        item->set_playername(r.name);
        item->set_value(r.value);
        item->set_effect(0);
        item->set_photo(101);
    }
    reply(GameFrame(P::LOBBY2CLIENT_GETRANKDATA_RET, ret));
    return true;
}

bool WorldBossFeature::ClaimQuest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_CommitQuestReq req;
    if (!Protocol::Decode(&req, frame.body.data(), frame.body.size()))
        return false;
    State& s = StateOf(account);
    if (std::none_of(s.quests.begin(), s.quests.end(),
                     [&req](const Quest& q) { return q.id == req.questid(); }))
        return false;  // the tasks' own
    // The result is not needed: the quest is known to exist, and Commit answers the client whether
    // it pays or refuses.
    Commit(account, req.questid(), reply, true);
    return true;
}

bool WorldBossFeature::ClaimAllQuests(DevAccount& account, const FrameServer::Frame& frame,
                                      const Reply& reply) {
    P::CLIENT2LOBBY_CommitQuestAllReq req;
    // Another show value is not for these quests and is passed on, as is a body that cannot be
    // decoded.
    if (!Protocol::Decode(&req, frame.body.data(), frame.body.size()) || req.show() != 2)
        return false;
    State& s = StateOf(account);
    P::LOBBY2CLIENT_CommitQuestAllRet ret;
    ret.set_ret(0);
    ret.set_show(2);
    uint32_t gold = 0;
    // Tries each quest and lets Commit decide. With 100 exploits and untaken targets of 50, 100
    // and 200, the first two pay and their gold is summed for the answer. The loop runs over a
    // copy because Commit changes the quests in the state.
    for (const Quest& q : std::vector<Quest>(s.quests))
        if (Commit(account, q.id, reply, false))
            gold += q.gold;
    if (gold > 0) {
        P::ClientSource* src = ret.add_sources();
        src->set_sourcetype(1);
        src->set_sourceid(103);
        src->set_sourcenum(gold);
    }
    reply(GameFrame(P::LOBBY2CLIENT_COMMIT_QUEST_ALL_RET, ret));
    return true;
}

}  // namespace Zel::DevServer
