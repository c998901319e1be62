/*
 * Answers the treasure commands of the dev server: lists targets, charges energy for robberies,
 * rolls and grants prizes, takes fragments for a combine, and keeps the robbery quests. Configure
 * reads the data first, then OnRequest sends a command to its handler through kRoutes. A single
 * robbery runs over three requests, RobStart, RobEnd and OpenBoxes, with the account's State
 * carrying the fragment and the boxes from one to the next. OneKeyRob does its robberies within
 * one request, and both ways share Rob for prizes, Pay for energy and Robbed for quest progress.
 * The random generator is shared by the accounts.
 */
#include "devserver/features/TreasureFeature.h"

#include <algorithm>
#include <stdexcept>

#include "devserver/DevServer.h"
#include "devserver/features/CampaignFeature.h"
#include "devserver/features/ItemsFeature.h"
#include "protocol/Codec.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/raid.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "protocol/proto/social.pb.h"

namespace Zel::DevServer {

namespace P = Zel::Protocol;

namespace {
// Account targets count up from 810000 and robots from 820000, so the ranges stay apart for up to
// 10000 accounts. RobStart picks its target by this id alone and needs it to be unique.
constexpr uint64_t kAccountTargets = 810000;
constexpr uint64_t kRobotTargets = 820000;
// Upper limit for the "boxes" list; Configure throws on a longer one.
constexpr size_t kBoxPlaces = 5;

uint32_t Number(const nlohmann::json& j, const std::string& what) {
    return DataNumber(j, "treasure", what);
}
void AddItem(google::protobuf::RepeatedPtrField<P::ClientSource>* out, uint32_t id, uint32_t n) {
    AddItemSources(out, {{id, n}});
}
}  // namespace

// A key that is absent leaves its member as it was. In the "treasure" section a malformed value
// throws, while a malformed account entry is skipped or gets fallback values.
void TreasureFeature::Configure(const nlohmann::json& data) {
    if (!data.is_object())
        return;
    // The accounts are the server's own data, checked there; what this feature cannot read it leaves out.
    if (data.contains("accounts") && data.at("accounts").is_object()) {
        // Counts the accounts taken, not the entries seen: an entry that is not an object uses up
        // no id.
        uint64_t n = 0;
        // Gives the fallback for a key that is missing, not an integer or negative, so "level": -3
        // and "level": "7" both read as 1 where the fallback is 1.
        auto number = [](const nlohmann::json& o, const char* key, uint32_t fallback) {
            const auto it = o.find(key);
            return it != o.end() && it->is_number_integer() && it->get<int64_t>() >= 0 ? it->get<uint32_t>()
                                                                                       : fallback;
        };
        // The JSON object is walked in key order, so target ids follow the sorted uids. A new
        // account that sorts early moves the ids of those after it.
        for (const auto& [uid, c] : data.at("accounts").items()) {
            if (!c.is_object())
                continue;
            Target t;
            t.charId = kAccountTargets + n++;
            t.name = c.contains("name") && c.at("name").is_string() ? c.at("name").get<std::string>() : uid;
            t.level = number(c, "level", 1);
            if (c.contains("heroes") && c.at("heroes").is_array())
                for (const auto& h : c.at("heroes"))
                    if (h.is_object())
                        t.heroes.emplace_back(number(h, "templateId", 0), number(h, "level", 1));
            // The uid is stored beside the target so that TargetsFor can leave out the account
            // that asks.
            m_accounts.emplace_back(uid, std::move(t));
        }
    }
    // Comes after the accounts on purpose: they become targets even when the data has no
    // "treasure" section.
    if (!data.contains("treasure"))
        return;
    const nlohmann::json& c = data.at("treasure");
    if (!c.is_object())
        throw std::runtime_error("treasure: wants an object");
    if (c.contains("treasures")) {
        if (!c.at("treasures").is_object())
            throw std::runtime_error(
                "treasure: treasures wants {\"id\": {\"fragments\": [...], \"cost\": n}}");
        for (const auto& [key, value] : c.at("treasures").items()) {
            Treasure t;
            if (!value.is_object() || !value.contains("fragments") || !value.at("fragments").is_array() ||
                value.at("fragments").empty())
                throw std::runtime_error("treasure: treasure " + key + " wants a list of fragments");
            for (const auto& f : value.at("fragments")) t.fragments.push_back(Number(f, "fragment"));
            if (value.contains("cost"))
                t.cost = Number(value.at("cost"), "cost");
            // Entries are set by id on top of what the map already holds; the quests further down
            // replace their whole list instead.
            m_treasures[DataKey(key, "treasure", "treasure id")] = std::move(t);
        }
    }
    if (c.contains("chance")) {
        // A percent compared with a roll of 1 to 100: at 30 the rolls 1 to 30 win, 0 never wins
        // and 100 always does.
        m_chance = Number(c.at("chance"), "chance");
        if (m_chance > 100)
            throw std::runtime_error("treasure: chance wants a percent (0 to 100)");
    }
    // With a fixed seed, the same requests in the same order give the same rolls and box picks,
    // which makes a run repeatable.
    if (c.contains("seed"))
        m_random.seed(Number(c.at("seed"), "seed"));
    if (c.contains("robots"))
        m_robots = Number(c.at("robots"), "robots");
    // At least one, so that opening boxes yields a prize; OpenBoxes applies the upper limit, the
    // number of boxes shown.
    if (c.contains("openings"))
        m_openings = std::max<uint32_t>(1, Number(c.at("openings"), "openings"));
    if (c.contains("base"))
        m_base = DataItems(c.at("base"), "treasure", "base");
    if (c.contains("boxes")) {
        m_boxes = DataItems(c.at("boxes"), "treasure", "boxes");
        if (m_boxes.size() > kBoxPlaces)
            throw std::runtime_error("treasure: boxes wants at most five prizes");
    }
    if (c.contains("quests")) {
        if (!c.at("quests").is_array())
            throw std::runtime_error("treasure: quests wants [{\"id\": n, \"target\": robs, \"gold\": n}]");
        // Cleared before the loop, so the duplicate check below compares only quests from this
        // data, not the ones held before.
        m_quests.clear();
        for (const auto& q : c.at("quests")) {
            if (!q.is_object() || !q.contains("id"))
                throw std::runtime_error("treasure: a quest wants an id");
            Quest quest;
            quest.id = Number(q.at("id"), "quest id");
            // A target of 0 would make the quest complete before the first robbery, and Robbed
            // would never announce it, since no count is below 0.
            quest.target = std::max(1u, Number(q.value("target", nlohmann::json(1u)), "target"));
            quest.gold = Number(q.value("gold", nlohmann::json(0u)), "gold");
            // Ids must be unique because FindQuest returns the first match and claims are
            // remembered by quest id.
            if (FindQuest(quest.id))
                throw std::runtime_error("treasure: quest " + std::to_string(quest.id) + " twice");
            m_quests.push_back(quest);
        }
    }
    if (c.contains("protection")) {
        const nlohmann::json& p = c.at("protection");
        if (!p.is_array() || p.size() != 2)
            throw std::runtime_error("treasure: protection wants [normal seconds, advanced seconds]");
        // Index 0 is the normal protection and index 1 the advanced one; UseProtection picks by
        // the same index.
        m_protection[0] = Number(p[0], "protection");
        m_protection[1] = Number(p[1], "protection");
    }
}

// Fragment 0 asks for the treasure alone, as Combine and OneKeyRob do; any other fragment must
// belong to that treasure. The result points into m_treasures, so it must not be kept past a
// change to that entry. Null means no match.
const TreasureFeature::Treasure* TreasureFeature::Find(uint32_t treasureId, uint32_t fragment) const {
    auto it = m_treasures.find(treasureId);
    if (it == m_treasures.end())
        return nullptr;
    const auto& f = it->second.fragments;
    if (fragment != 0 && std::find(f.begin(), f.end(), fragment) == f.end())
        return nullptr;
    return &it->second;
}

// Builds the list anew on each call. Ids depend only on the robot's index or on Configure, so a
// target the client saw in the list is found again in RobStart, even if the player's level has
// changed since.
std::vector<TreasureFeature::Target> TreasureFeature::TargetsFor(const DevAccount& account) const {
    // The robots first: they are sized to the player, the other accounts are whatever the data prepares.
    std::vector<Target> targets;
    for (uint32_t i = 0; i < m_robots; ++i) {
        Target robot;
        robot.charId = kRobotTargets + i;
        robot.name = "Robber " + std::to_string(i + 1);
        // Half the player's level, rounded down but at least 1: level 15 meets robots of level 7,
        // and level 1 still meets level 1.
        robot.level = std::max<uint32_t>(1, account.character.level / 2);
        robot.robot = true;
        // The account's own heroes, weaker.
        for (size_t s = 0; s < account.character.heroes.size() && s < 5; ++s)
            robot.heroes.emplace_back(account.character.heroes[s].templateId,
                                      std::max<uint32_t>(1, account.character.heroes[s].level / 2));
        targets.push_back(std::move(robot));
    }
    // Only the asking account is left out; the others keep their ids, so one account has the same
    // id for every player.
    for (const auto& [uid, t] : m_accounts)
        if (uid != account.uid)
            targets.push_back(t);
    return targets;
}

// Dresses the target up as a temporary account so that CampaignFeature can fill the record the
// same way as for a real player.
void TreasureFeature::FillTarget(const DevAccount& account, const Target& target,
                                 P::ClientBattlePlayer& out) const {
    DevAccount other;
    other.character.name = target.name;
    other.character.level = target.level;
    for (const auto& [id, level] : target.heroes) other.character.heroes.push_back({id, level, 0});
    // A target without heroes fights with the player's own, at their full level, so the enemy side
    // has a line-up whenever the player has one.
    if (target.heroes.empty())
        other.character.heroes = account.character.heroes;
    CampaignFeature::FillBattlePlayer(other, out);
    // Set after FillBattlePlayer, so the target's own values stand whatever that call wrote.
    out.set_charid(target.charId);
    out.set_isrobot(target.robot ? 1 : 0);
    // The ull suffix makes the product 64 bits wide. A target of level 12 shows 12000.
    out.set_effect64(1000ull * target.level);
}

// Takes the cost of one robbery and sends the new energy at once, ahead of the caller's answer. On
// false nothing was changed or sent. The comparison must precede the subtraction, or energy could
// fall below zero.
bool TreasureFeature::Pay(DevAccount& account, const Treasure& t, const Reply& reply) {
    if (account.character.energy < t.cost)
        return false;
    account.character.energy -= t.cost;
    reply(BaseInfoUpdate({{P::CoinType_Energy, account.character.energy}}));
    return true;
}

// Fills one prize record and grants its base part. The fragment is there only on a lucky roll, the
// m_base items every time. The show part merely displays the boxes; OpenBoxes grants from them
// later.
void TreasureFeature::Rob(DevAccount& account, uint32_t fragment, bool withBoxes, P::RobPrize& prize,
                          const Reply& reply) {
    // Set on a failed roll too: it names the fragment that was sought, while the base list tells
    // whether it was won.
    prize.set_itemid(fragment);
    const bool got = std::uniform_int_distribution<uint32_t>(1, 100)(m_random) <= m_chance;
    if (got)
        AddItem(prize.mutable_base(), fragment, 1);
    for (const auto& [id, n] : m_base) AddItem(prize.mutable_base(), id, n);
    if (withBoxes)
        for (const auto& [id, n] : m_boxes) AddItem(prize.mutable_show(), id, n);
    // Grants from the record itself, so the items given are exactly those the client is told
    // about.
    ItemsFeature::GrantSources(account, prize.base(), reply);
}

const TreasureFeature::Quest* TreasureFeature::FindQuest(uint32_t id) const {
    auto it = std::find_if(m_quests.begin(), m_quests.end(), [id](const Quest& q) { return q.id == id; });
    return it == m_quests.end() ? nullptr : &*it;
}

// Progress is capped at the target: after 7 robberies a quest with target 5 reports 5 and
// complete, not 7.
void TreasureFeature::FillQuest(const State& s, const Quest& q, P::ClientQuest& out) const {
    out.set_questid(q.id);
    out.set_complete(s.robs >= q.target ? 1 : 0);
    out.set_targetvalue(std::min(s.robs, q.target));
    out.set_isshow(1);
    out.set_isget(std::find(s.claimed.begin(), s.claimed.end(), q.id) != s.claimed.end() ? 1 : 0);
    out.set_completetime(0);
}

// Adds the attempts and announces each quest that was still unfinished before them. With target 5,
// going from 4 to 9 robberies sends one last notice showing 5 and complete; later robberies send
// none for that quest.
void TreasureFeature::Robbed(State& s, uint32_t attempts, const Reply& reply) const {
    if (attempts == 0)
        return;
    const uint32_t before = s.robs;
    s.robs += attempts;
    for (const Quest& q : m_quests)
        if (before < q.target) {
            P::LOBBY2CLIENT_QuestObj ntf;
            FillQuest(s, q, *ntf.mutable_quest());
            reply(GameFrame(P::LOBBY2CLIENT_QUEST_OBJ_NTF, ntf));
        }
}

void TreasureFeature::AddToCharInfo(const DevAccount& account, P::LOBBY2CLIENT_CharInfo& info) {
    // Looked up with find, so asking for the character info creates no state. An account without
    // one reports its quests from an empty State, which has to outlive the reference bound to it.
    const auto it = m_states.find(account.accountId);
    const State none;
    const State& s = it == m_states.end() ? none : it->second;
    for (const Quest& q : m_quests) FillQuest(s, q, *info.add_quests());
}

constexpr DevRoute<TreasureFeature> TreasureFeature::kRoutes[] = {
    {P::CLIENT2LOBBY_ROBPLAYER_REQ, &TreasureFeature::Targets},
    {P::CLIENT2LOBBY_ROB_TREASURE_BATTLE_START_REQ, &TreasureFeature::RobStart},
    {P::CLIENT2LOBBY_ROB_TREASURE_BATTLE_END_REQ, &TreasureFeature::RobEnd},
    {P::CLIENT2LOBBY_ROB_OPEN_BOX_REQ, &TreasureFeature::OpenBoxes},
    {P::CLIENT2LOBBY_TREASURE_COMBINE_REQ, &TreasureFeature::Combine},
    {P::CLIENT2LOBBY_ONEKEYROB_REQ, &TreasureFeature::OneKeyRob},
    {P::CLIENT2LOBBY_ONEKEYROBEND_REQ, &TreasureFeature::OneKeyRobEnd},
    {P::CLIENT2LOBBY_COMMIT_QUEST_REQ, &TreasureFeature::CommitQuest},
    {P::CLIENT2LOBBY_USE_ITEM_SPECAIL_REQ, &TreasureFeature::UseProtection},
};

bool TreasureFeature::OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    // An id listed twice in kRoutes stops the build.
    static_assert(DistinctIds(kRoutes), "a command id stands twice in the table");
    return Answer(*this, kRoutes, account, frame, reply);
}

// Shares Find and TargetsFor with RobStart, so both judge a fragment and a target alike. Listing
// costs no energy and changes no state.
bool TreasureFeature::Targets(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBYRobPlayerReq req;
    if (!Read(req, frame, "treasure: unreadable target list"))
        return true;
    P::LOBBY2CLIENTRobPlayerRet ret;
    ret.set_itemid(req.itemid());
    ret.set_treasureid(req.treasureid());
    if (!Find(req.treasureid(), req.itemid())) {
        ret.set_ret(kNoTreasure);
    } else {
        ret.set_ret(0);
        for (const Target& t : TargetsFor(account)) FillTarget(account, t, *ret.add_player());
    }
    if (event)
        event("treasure: targets of fragment " + std::to_string(req.itemid()) + ": " +
              std::to_string(ret.player_size()));
    reply(GameFrame(P::LOBBY2CLIENT_ROBPLAYER_RET, ret));
    return true;
}

bool TreasureFeature::RobStart(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    State& s = m_states[account.accountId];
    P::CLIENT2LOBBYRobTreasureBattleStartReq req;
    if (!Read(req, frame, "treasure: unreadable rob"))
        return true;
    P::LOBBY2CLIENTRobTreasureBattleStartRet ret;
    ret.set_itemid(req.itemid());
    ret.set_treasureid(req.treasureid());
    ret.set_charid(req.charid());
    ret.set_opt(req.opt());
    const Treasure* t = Find(req.treasureid(), req.itemid());
    // Kept in a local because the iterator found next points into it and is used until the answer
    // is filled.
    std::vector<Target> targets = TargetsFor(account);
    auto target = std::find_if(targets.begin(), targets.end(),
                               [&](const Target& x) { return x.charId == req.charid(); });
    if (!t) {
        // The order of the checks matters: Pay comes last because it is the one that changes the
        // account, so a wrong treasure or target costs nothing.
        ret.set_ret(kNoTreasure);
    } else if (target == targets.end() || (req.opt() == 1 && !target->robot) || req.opt() > 1) {
        // opt 0 is a single robbery against any target, opt 1 five at once and only against
        // robots; higher values are refused.
        ret.set_ret(kNoTarget);
    } else if (!Pay(account, *t, reply)) {
        ret.set_ret(kNoEnergy);
    } else {
        ret.set_ret(0);
        // Marks the robbery as open for RobEnd. A second start before the end overwrites the
        // first.
        s.fragment = req.itemid();
        s.treasure = req.treasureid();
        // Only a single robbery is fought out by the client, so only it gets the two line-ups.
        if (req.opt() == 0) {
            CampaignFeature::FillBattlePlayer(account, *ret.mutable_battle_player());
            FillTarget(account, *target, *ret.mutable_enemy_player());
        }
    }
    if (event)
        event("treasure: rob of " + std::to_string(req.charid()) +
              (req.opt() == 0 ? " (single)" : " (five)") + (ret.ret() == 0 ? " started" : " refused"));
    reply(GameFrame(P::LOBBY2CLIENT_ROB_TREASURE_BATTLE_START_RET, ret));
    return true;
}

bool TreasureFeature::RobEnd(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    State& s = m_states[account.accountId];
    P::CLIENT2LOBBYRobTreasureBattleEndReq req;
    if (!Read(req, frame, "treasure: unreadable rob end"))
        return true;
    P::LOBBY2CLIENTRobTreasureBattleEndRet ret;
    ret.set_itemid(req.itemid());
    ret.set_treasureid(req.treasureid());
    ret.set_opt(req.opt());
    ret.set_iswin(req.iswin());
    ret.set_isskip(req.isskip());
    // Needs an open robbery of the same fragment. A mismatch leaves the state alone, so the
    // matching end can still follow.
    if (s.fragment == 0 || req.itemid() != s.fragment) {
        ret.set_ret(kNoTarget);
    } else {
        ret.set_ret(0);
        const int times = req.opt() == 1 ? 5 : 1;
        // Five at once pays five prizes whatever the win flag says; a single robbery pays one, and
        // only when won.
        if (req.iswin() != 0 || req.opt() == 1)
            for (int i = 0; i < times; ++i) Rob(account, s.fragment, req.opt() == 0, *ret.add_prize(), reply);
        // Quests count attempts, not wins: a lost single robbery still adds 1, five at once add 5.
        Robbed(s, static_cast<uint32_t>(times), reply);
        if (req.opt() == 0 && req.iswin() != 0) {
            // Offers the boxes only after a won single robbery, matching the show part that Rob
            // filled. Boxes left unopened from an earlier win are replaced.
            s.shown = m_boxes;
            s.boxesOpened = false;
        }
        // Closes the robbery, so a repeated end is refused instead of paying twice. It has to come
        // after the Rob calls, which read the fragment.
        s.fragment = 0;
    }
    if (event)
        event("treasure: rob ended, " + std::string(req.iswin() != 0 ? "won" : "lost") + ", " +
              std::to_string(ret.prize_size()) + " prizes" + (ret.ret() == 0 ? "" : " (refused)"));
    reply(GameFrame(P::LOBBY2CLIENT_ROB_TREASURE_BATTLE_END_RET, ret));
    return true;
}

bool TreasureFeature::OpenBoxes(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    State& s = m_states[account.accountId];
    P::CLIENT2LOBBYRobOpenBoxReq req;
    if (!Read(req, frame, "treasure: unreadable box"))
        return true;
    P::LOBBY2CLIENTRobOpenBoxRet ret;
    ret.set_treasureindex(req.treasureindex());
    // Refused before the first won robbery, after the boxes were opened once, and when no boxes
    // are configured.
    if (s.boxesOpened || s.shown.empty()) {
        ret.set_ret(kNoBox);
    } else {
        ret.set_ret(0);
        std::vector<std::pair<uint32_t, uint32_t>> prizes = s.shown;
        // Shuffling a copy and cutting it picks distinct boxes at random. With 5 boxes and 2
        // openings two are granted; with 9 openings all 5, since the minimum keeps resize from
        // adding empty entries.
        std::shuffle(prizes.begin(), prizes.end(), m_random);
        prizes.resize(std::min<size_t>(prizes.size(), m_openings));
        for (const auto& [id, n] : prizes) AddItem(ret.mutable_sources(), id, n);
        ItemsFeature::GrantSources(account, ret.sources(), reply);
        // Stays set until the next won single robbery offers boxes again.
        s.boxesOpened = true;
    }
    if (event)
        event("treasure: boxes opened, " + std::to_string(ret.sources_size()) + " prizes" +
              (ret.ret() == 0 ? "" : " (refused)"));
    reply(GameFrame(P::LOBBY2CLIENT_ROB_OPEN_BOX_RET, ret));
    return true;
}

bool TreasureFeature::Combine(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBYTreasureCombineReq req;
    if (!Read(req, frame, "treasure: unreadable combine"))
        return true;
    P::LOBBY2CLIENTTreasureCombineRet ret;
    ret.set_treasureindex(req.treasureindex());
    ret.set_num(req.num());
    const Treasure* t = Find(req.treasureindex(), 0);
    // A request for 0 counts as 1, while the answer repeats the number as it was sent.
    const uint32_t num = std::max<uint32_t>(1, req.num());
    // An item the account has no entry for counts as 0, and looking it up adds none.
    auto held = [&](uint32_t id) {
        auto it = account.character.items.find(id);
        return it == account.character.items.end() ? 0u : it->second;
    };
    if (!t) {
        // Every fragment is checked before the first is taken, so a refusal leaves the items
        // untouched. For a num of 3, holding 3, 3 and 2 is refused.
        ret.set_ret(kNoTreasure);
    } else if (std::any_of(t->fragments.begin(), t->fragments.end(),
                           [&](uint32_t f) { return held(f) < num; })) {
        ret.set_ret(kMissingFragments);
    } else {
        ret.set_ret(0);
        for (uint32_t f : t->fragments)
            if (std::string update = ItemsFeature::Take(account, f, num); !update.empty())
                reply(update);
    }
    if (event)
        event("treasure: combine of " + std::to_string(req.treasureindex()) + " x" + std::to_string(num) +
              (ret.ret() == 0 ? " done" : " refused"));
    reply(GameFrame(P::LOBBY2CLIENT_TREASURE_COMBINE_RET, ret));
    return true;
}

// Pays, rolls and grants within this one request and leaves the fragment of an open single robbery
// alone.
bool TreasureFeature::OneKeyRob(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    State& s = m_states[account.accountId];
    P::CLIENT2LOBBY_OneKeyRob_Req req;
    if (!Read(req, frame, "treasure: unreadable one-key rob"))
        return true;
    P::LOBBY2CLIENT_OneKeyRob_Ret ret;
    ret.set_treasureindex(req.treasureindex());
    ret.set_isallgot(false);
    const Treasure* t = Find(req.treasureindex(), 0);
    if (!t) {
        ret.set_ret(kNoTreasure);
    } else {
        ret.set_ret(0);
        // Gives the first fragment in the treasure's order that the account has no entry for, or 0
        // when none is missing.
        auto missing = [&] {
            for (uint32_t f : t->fragments)
                if (account.character.items.find(f) == account.character.items.end())
                    return f;
            return 0u;
        };
        // Robs the missing fragments while the energy lasts, at most 50 times.
        for (int i = 0; i < 50; ++i) {
            // Asked again each round: after a failed roll the same fragment is tried once more,
            // after a win the next one.
            const uint32_t f = missing();
            if (f == 0) {
                ret.set_isallgot(true);
                break;
            }
            // Running out of energy is no error: the prizes so far stand and ret stays 0. With 5
            // energy and a cost of 2 there are at most two robberies, and 1 energy is left.
            if (!Pay(account, *t, reply))
                break;
            Rob(account, f, false, *ret.add_prize(), reply);
        }
        // Needed when the 50th robbery wins the last fragment, because the loop then ends before
        // its own test.
        if (missing() == 0)
            ret.set_isallgot(true);
        // Counted once at the end, so each unfinished quest gets one notice with the total, not
        // one per robbery.
        Robbed(s, static_cast<uint32_t>(ret.prize_size()), reply);
    }
    if (event)
        event("treasure: one-key rob of " + std::to_string(req.treasureindex()) + ", " +
              std::to_string(ret.prize_size()) + " robs" + (ret.isallgot() ? ", all got" : ""));
    reply(GameFrame(P::LOBBY2CLIENT_ONEKEYROB_RET, ret));
    return true;
}

// Only acknowledges; the prizes were already granted in OneKeyRob, so there is no state to close.
bool TreasureFeature::OneKeyRobEnd(DevAccount&, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_OneKeyRobEnd_Req req;
    if (!Read(req, frame, "treasure: unreadable one-key end"))
        return true;
    P::LOBBY2CLIENT_OneKeyRobEnd_Ret ret;
    ret.set_ret(0);
    if (event)
        event("treasure: one-key rob result left after " + std::to_string(req.count()) + " rows");
    reply(GameFrame(P::LOBBY2CLIENT_ONEKEYROBEND_RET, ret));
    return true;
}

// False for a quest that is not one of the treasure's.
bool TreasureFeature::CommitQuest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    State& s = m_states[account.accountId];
    P::CLIENT2LOBBY_CommitQuestReq req;
    // An unreadable body returns false here, unlike in the other handlers, since it cannot be told
    // whether the quest belongs to this feature.
    if (!Protocol::Decode(&req, frame.body.data(), frame.body.size()))
        return false;
    const Quest* q = FindQuest(req.questid());
    if (!q)
        return false;  // another feature's
    // The target must be reached and the quest not yet claimed, so its gold is paid once per
    // account.
    const bool ok =
        s.robs >= q->target && std::find(s.claimed.begin(), s.claimed.end(), q->id) == s.claimed.end();
    if (ok) {
        // Recorded before FillQuest runs, so the notice below already shows the quest as taken.
        s.claimed.push_back(q->id);
        account.character.gold += q->gold;
        // Sends the new total, not the amount gained; the account's gold travels as
        // CoinType_Copper.
        reply(BaseInfoUpdate({{P::CoinType_Copper, account.character.gold}}));
        P::LOBBY2CLIENT_QuestObj ntf;
        FillQuest(s, *q, *ntf.mutable_quest());
        reply(GameFrame(P::LOBBY2CLIENT_QUEST_OBJ_NTF, ntf));
    }
    P::LOBBY2CLIENT_CommitQuestRet ret;
    ret.set_ret(ok ? 0 : kQuestNotDone);
    ret.set_questid(q->id);
    reply(GameFrame(P::LOBBY2CLIENT_COMMIT_QUEST_RET, ret));
    if (event)
        event("treasure: task " + std::to_string(q->id) + (ok ? " taken" : " refused"));
    return true;
}

bool TreasureFeature::UseProtection(DevAccount& account, const FrameServer::Frame& frame,
                                    const Reply& reply) {
    P::CLIENT2LOBBYUseItemSpecialReq req;
    if (!Read(req, frame, "treasure: unreadable protection"))
        return true;
    P::LOBBY2CLIENTUseItemSpecialRet ret;
    ret.set_choose(req.choose());
    ret.set_value(req.value());
    // Value 0 uses the normal item and 1 the advanced one. Anything higher is refused below
    // without touching the items.
    const bool advanced = req.value() == 1;
    const std::string taken =
        req.value() > 1 ? std::string()
                        : ItemsFeature::Take(account, advanced ? kProtectAdvanced : kProtectNormal, 1);
    // The text from Take doubles as the success flag: it is the update to send on, and empty means
    // that nothing was taken.
    if (taken.empty()) {
        ret.set_ret(kNoItem);
    } else {
        ret.set_ret(0);
        reply(taken);
        P::LOBBY2CLIENT_PrizeInfoNtf notice;
        // An absolute end time, not a duration: with a protection of [3600, 7200], value 1 sends
        // the current time plus 7200 seconds.
        notice.set_avoidtime(static_cast<uint32_t>(NowSeconds() + m_protection[advanced ? 1 : 0]));
        reply(GameFrame(P::LOBBY2CLIENT_PRIZEINFO_NTF, notice));
    }
    if (event)
        event(std::string("treasure: protection ") + (advanced ? "advanced" : "normal") +
              (ret.ret() == 0 ? " used" : " refused"));
    reply(GameFrame(P::LOBBY2CLIENT_USE_ITEM_SPECAIL_RET, ret));
    return true;
}

}  // namespace Zel::DevServer
