/*
 * Loads the bonus data (hero unlock rows, god-weapon costs, medal tasks and the older-equipment
 * chain) and answers the four client requests that act on it. Configure fills a set of login
 * defaults. StateOf copies them into a per-account State when an account is first met, and the
 * handlers then change that copy, plus the gold and heroes on the DevAccount itself. AddToCharInfo
 * writes the same State into the login bundle, so a client that logs in again sees its earlier
 * changes. On success the handlers send their resource or hero notice before the reply, and that
 * order has to stay.
 */
#include "devserver/features/BonusFeature.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "devserver/DevServer.h"
#include "protocol/proto/hero.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/raid.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "protocol/proto/social.pb.h"

namespace Zel::DevServer {

namespace P = Zel::Protocol;

namespace {

uint32_t Number(const nlohmann::json& j, const std::string& what) {
    return DataNumber(j, "bonus", what);
}

uint32_t Key(const std::string& text) {
    return DataKey(text, "bonus", "id");
}

}  // namespace

void BonusFeature::Configure(const nlohmann::json& data) {
    // Clearing comes before the early return, so data without a "bonus" key leaves the feature
    // empty rather than half old. Dropping m_states makes accounts start again from the new
    // defaults.
    m_awakeRows.clear();
    m_awaked.clear();
    m_godWeapons.clear();
    m_levels.clear();
    m_medal = 0;
    m_tasks.clear();
    m_equipChain.clear();
    m_equipGold = 0;
    m_olderEquip.clear();
    m_states.clear();
    if (!data.contains("bonus"))
        return;
    const nlohmann::json& c = data.at("bonus");
    if (!c.is_object())
        throw std::runtime_error("bonus: wants an object");
    // The parts are read from copies: a missing one is an empty object or list.
    auto part = [&c](const char* key, nlohmann::json empty) { return c.contains(key) ? c.at(key) : empty; };
    // These copies need names: items() refers to the json it was called on, and before C++23 a
    // temporary used in the loop header would be destroyed before the first pass.
    const nlohmann::json rows = part("awakeRows", nlohmann::json::object());
    const nlohmann::json awaked = part("awaked", nlohmann::json::array());
    const nlohmann::json weapons = part("godWeapons", nlohmann::json::object());
    const nlohmann::json levels = part("godWeaponLevels", nlohmann::json::object());
    const nlohmann::json tasks = part("medalTasks", nlohmann::json::array());
    const nlohmann::json chain = part("equipChain", nlohmann::json::object());
    // The last item of a chain appears only as a value. With {"10": 11, "11": 12}, item 12 has no
    // key, and Strengthen takes that as the end.
    for (const auto& [from, to] : chain.items()) m_equipChain[Key(from)] = Number(to, "equipChain");
    const nlohmann::json older = part("olderEquip", nlohmann::json::object());
    for (const auto& [hero, items] : older.items()) {
        if (!items.is_array())
            throw std::runtime_error("bonus: olderEquip of hero " + hero + " wants a list of item ids");
        auto& slots = m_olderEquip[Key(hero)];
        for (const nlohmann::json& item : items) slots.push_back(Number(item, "olderEquip"));
    }
    // Without this key the price stays 0 and strengthening costs nothing.
    if (c.contains("equipGold"))
        m_equipGold = Number(c.at("equipGold"), "equipGold");
    for (const auto& [row, hero] : rows.items()) m_awakeRows[Key(row)] = Number(hero, "awakeRows");
    for (const nlohmann::json& row : awaked) m_awaked.push_back(Number(row, "awaked"));
    for (const auto& [weapon, costs] : weapons.items()) {
        if (!costs.is_array())
            throw std::runtime_error("bonus: god weapon " + weapon + " wants a list of gold costs");
        // Position n holds the gold for going from level n to n + 1, so the length of the list is
        // also the highest level. With [100, 200], level 0 pays 100, level 1 pays 200 and level 2
        // can go no further.
        auto& list = m_godWeapons[Key(weapon)];
        for (const nlohmann::json& cost : costs) list.push_back(Number(cost, "godWeapons"));
    }
    for (const auto& [weapon, level] : levels.items())
        m_levels[Key(weapon)] = Number(level, "godWeaponLevels");
    if (c.contains("medal"))
        m_medal = Number(c.at("medal"), "medal");
    for (const nlohmann::json& t : tasks) {
        Task task;
        // The id is the one required key, as at() throws when it is absent. The defaults beside
        // it, target 1 and count 0, describe a task that is not yet done.
        task.id = Number(t.at("id"), "medalTasks id");
        task.target = t.contains("target") ? Number(t.at("target"), "target") : 1;
        task.count = t.contains("count") ? Number(t.at("count"), "count") : 0;
        task.points = t.contains("points") ? Number(t.at("points"), "points") : 0;
        task.got = t.value("got", 0) != 0;
        task.show = t.value("show", 1) != 0;
        m_tasks.push_back(task);
    }
}

// The defaults are copied only when try_emplace really inserts, so later calls return the
// account's own changed state. Callers keep the reference and write through it, which is the only
// saving there is.
BonusFeature::State& BonusFeature::StateOf(const DevAccount& account) {
    auto [it, added] = m_states.try_emplace(account.accountId);
    if (added) {
        it->second.awaked = m_awaked;
        it->second.levels = m_levels;
        it->second.medal = m_medal;
        it->second.tasks = m_tasks;
        // The per-hero lists become one map keyed by hero and position: hero 7 with [50, 51] gives
        // {7, 0} = 50 and {7, 1} = 51.
        for (const auto& [hero, items] : m_olderEquip)
            for (size_t slot = 0; slot < items.size(); ++slot)
                it->second.slots[{hero, static_cast<uint32_t>(slot)}] = items[slot];
    }
    return it->second;
}

// The hero bag in info must already be filled when this runs, because the older items are attached
// to the heroes found there.
void BonusFeature::AddToCharInfo(const DevAccount& account, P::LOBBY2CLIENT_CharInfo& info) {
    State& state = StateOf(account);
    for (uint32_t row : state.awaked) info.add_awakeheroes(row);
    for (const auto& [weapon, level] : state.levels) {
        P::ClientHandBook* book = info.add_handbook();
        book->set_key(weapon);
        book->set_val(level);
    }
    for (const Task& task : state.tasks) {
        P::ClientQuest* quest = info.add_quests();
        quest->set_questid(task.id);
        // Completion is worked out from the counts and is separate from the claim, so a claimed
        // task is sent as both complete and got.
        quest->set_complete(task.count >= task.target ? 1 : 0);
        quest->set_targetvalue(task.count);
        quest->set_isshow(task.show ? 1 : 0);
        quest->set_isget(task.got ? 1 : 0);
        quest->set_completetime(0);
    }
    // The heroes' older items, one entry per slot in slot order, as they stand after the strengthenings.
    for (P::ClientHeroInfo& hero : *info.mutable_herobag()) {
        const auto worn = m_olderEquip.find(hero.templateid());
        if (worn == m_olderEquip.end())
            continue;
        for (uint32_t slot = 0; slot < worn->second.size(); ++slot) {
            P::HeroEquipInfo* item = hero.add_equip();
            item->set_templateid(state.slots[{hero.templateid(), slot}]);
            item->set_star(0);
        }
    }
    P::ClientBaseAttr* medal = info.add_coins();
    medal->set_attrtype(P::CoinType_Achievement);
    medal->set_attrval(state.medal);
}

bool BonusFeature::OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    switch (frame.id) {
        case P::CLIENT2LOBBY_HERO_AWAKE_REQ:
            Awake(account, frame, reply);
            return true;
        case P::CLIENT2LOBBY_HANDBOOK_STRENGTH_REQ:
            Promote(account, frame, reply);
            return true;
        case P::CLIENT2LOBBY_EQUIP_FORCE_REQ:
            Strengthen(account, frame, reply);
            return true;
        // Other features share this request id, so the body is decoded here just to see whose task
        // it is. Returning false leaves the frame to them. Commit decodes it again and relies on
        // this check having found the task.
        case P::CLIENT2LOBBY_COMMIT_QUEST_REQ: {
            P::CLIENT2LOBBY_CommitQuestReq req;
            if (!Protocol::Decode(&req, frame.body.data(), frame.body.size()))
                return false;
            State& state = StateOf(account);
            if (std::none_of(state.tasks.begin(), state.tasks.end(),
                             [&](const Task& t) { return t.id == req.questid(); }))
                return false;  // another feature's task
            Commit(account, frame, reply);
            return true;
        }
        default:
            return false;
    }
}

// Unlocking the same row twice is accepted: the row and the hero are each added only if missing,
// yet the reply still reports success and names the hero.
void BonusFeature::Awake(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_HeroAwake_Req req;
    if (!Read(req, frame, "bonus: unreadable unlock request"))
        return;
    State& state = StateOf(account);
    P::LOBBY2CLIENT_HeroAwake_Ret ret;
    ret.set_templateid(req.templateid());
    auto row = m_awakeRows.find(req.templateid());
    if (row == m_awakeRows.end()) {
        ret.set_ret(kNoSuchRow);
    } else {
        ret.set_ret(0);
        if (std::find(state.awaked.begin(), state.awaked.end(), row->first) == state.awaked.end())
            state.awaked.push_back(row->first);
        // The hero joins the bag first, so the client owns it when the unlock shows it.
        auto& owned = account.character.heroes;
        const uint32_t hero = row->second;
        if (std::none_of(owned.begin(), owned.end(),
                         [hero](const auto& h) { return h.templateId == hero; })) {
            owned.push_back({hero, 1, 0});
            P::LOBBY2CLIENT_SendThings things;
            P::ClientHeroInfo* h = things.add_heros();
            h->set_templateid(hero);
            // The size is read after the push_back, so a hero joining a bag of four gets instance
            // id 2005.
            h->set_instanceid(2000 + owned.size());
            h->set_level(1);
            h->set_exp(0);
            h->set_evolutionlevel(0);
            h->set_forcelevel(0);
            reply(GameFrame(P::LOBBY2CLIENT_SEND_THINGS_NTF, things));
        }
        P::ClientSource* s = ret.add_sources();
        s->set_sourcetype(3);
        s->set_sourceid(hero);
        s->set_sourcenum(1);
    }
    // The row iterator is read only in the success branch. On a refusal it equals end() and must
    // not be dereferenced.
    if (event)
        event("bonus: unlock of row " + std::to_string(req.templateid()) +
              (ret.ret() ? " refused" : " grants hero " + std::to_string(row->second)));
    reply(GameFrame(P::LOBBY2CLIENT_HERO_AWAKE_RET, ret));
}

void BonusFeature::Promote(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBYHandBookStrengthReq req;
    if (!Read(req, frame, "bonus: unreadable promotion"))
        return;
    State& state = StateOf(account);
    const auto weapon = static_cast<uint32_t>(req.weaponindex());
    P::LOBBY2CLIENTHandBookStrengthRet ret;
    ret.set_charid(account.accountId);
    ret.set_weaponindex(weapon);
    // A weapon met for the first time starts at level 0. The reference points into the account's
    // state, so the increment below is already stored.
    uint32_t& level = state.levels[weapon];
    auto costs = m_godWeapons.find(weapon);
    // The level test has to stand before any use of costs->second[level], since at the highest
    // level that index is one past the end of the list.
    if (costs == m_godWeapons.end() || level >= costs->second.size()) {
        ret.set_ret(kHighestLevel);
    } else if (account.character.gold < costs->second[level]) {
        ret.set_ret(kNoGold);
    } else {
        // The price is taken before the level rises; the other way round would charge for the
        // following promotion. With costs [100, 200], level 0 and 500 gold, this leaves 400 gold
        // and level 1.
        account.character.gold -= costs->second[level];
        ++level;
        ret.set_ret(0);
        reply(BaseInfoUpdate({{P::CoinType_Copper, account.character.gold}}));
    }
    // Sent on a refusal too, where it is the unchanged level.
    ret.set_weaponlv(level);
    if (event)
        event("bonus: god weapon " + std::to_string(weapon) +
              (ret.ret() ? " refused (" + std::to_string(ret.ret()) + ")"
                         : " to level " + std::to_string(level)));
    reply(GameFrame(P::LOBBY2CLIENT_HANDBOOK_STRENGTH_RET, ret));
}

// Must be called only after OnRequest has matched the quest id to one of this account's tasks: the
// search result is used without a test for end().
void BonusFeature::Commit(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_CommitQuestReq req;
    if (!Read(req, frame, "bonus: unreadable claim"))
        return;
    State& state = StateOf(account);
    auto task = std::find_if(state.tasks.begin(), state.tasks.end(),
                             [&](const Task& t) { return t.id == req.questid(); });
    P::LOBBY2CLIENT_CommitQuestRet ret;
    ret.set_questid(req.questid());
    // An already claimed task and an unfinished one get the same refusal code.
    if (task->got || task->count < task->target) {
        ret.set_ret(kNotDone);
    } else {
        // Marking the task first is what makes a second claim fail the test above. The notice
        // carries the new total, not the gain: 30 points plus a task worth 10 sends 40.
        task->got = true;
        state.medal += task->points;
        ret.set_ret(0);
        // The points come first, as the server's resource notice precedes its reply.
        reply(BaseInfoUpdate({{P::CoinType_Achievement, state.medal}}));
    }
    if (event)
        event("bonus: medal task " + std::to_string(req.questid()) +
              (ret.ret() ? " refused" : " claimed, medal points " + std::to_string(state.medal)));
    reply(GameFrame(P::LOBBY2CLIENT_COMMIT_QUEST_RET, ret));
}

void BonusFeature::Strengthen(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_EquipForce_Req req;
    if (!Read(req, frame, "bonus: unreadable older strengthening"))
        return;
    State& state = StateOf(account);
    P::LOBBY2CLIENT_EquipForce_Ret ret;
    ret.set_templateid(req.templateid());
    ret.set_equipindex(req.equipindex());
    ret.set_optype(req.optype());
    // A slot not yet strengthened holds the first item of the chain.
    uint32_t& item = state.slots[{req.templateid(), req.equipindex()}];
    // The map is sorted by id, so the first item is the one with the smallest key, whatever the
    // order in the data file. With an empty chain the item stays 0 and the lookup below refuses
    // the request.
    if (item == 0 && !m_equipChain.empty())
        item = m_equipChain.begin()->first;
    auto next = m_equipChain.find(item);
    if (next == m_equipChain.end()) {
        ret.set_ret(kHighestLevel);
    } else if (account.character.gold < m_equipGold) {
        ret.set_ret(kNoGold);
    } else {
        account.character.gold -= m_equipGold;
        // item refers to the entry in state.slots, so this assignment stores the upgrade, and both
        // the reply and the next login bundle show it. The gold test above keeps the unsigned
        // subtraction from wrapping.
        item = next->second;
        ret.set_ret(0);
        P::HeroEquipInfo* info = ret.mutable_newequipinfo();
        info->set_templateid(item);
        info->set_star(0);
        reply(BaseInfoUpdate({{P::CoinType_Copper, account.character.gold}}));
    }
    if (event)
        event("bonus: older item of hero " + std::to_string(req.templateid()) + " slot " +
              std::to_string(req.equipindex()) + (ret.ret() ? " refused" : " now " + std::to_string(item)));
    reply(GameFrame(P::LOBBY2CLIENT_EQUIP_FORCE_RET, ret));
}

}  // namespace Zel::DevServer
