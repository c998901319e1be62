/*
 * Answers the arena and crusade commands from state kept per account. Configure sets the starting
 * values, an account's first use copies the arena ones into its own ladder, and the route table
 * leads each command to its handler. A real fight takes two steps: the start marks it as pending
 * and sends both teams, and the client's result is accepted only while that mark stands. A won
 * result can move the account's rank or cleared level, and the pushes of items, diamonds and
 * counters go out before the answer itself.
 */
#include "devserver/features/ArenaFeature.h"

#include <algorithm>
#include <stdexcept>

#include "devserver/DevServer.h"
#include "devserver/features/CampaignFeature.h"
#include "devserver/features/ItemsFeature.h"
#include "protocol/Codec.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/battle.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::DevServer {

namespace P = Zel::Protocol;

namespace {

// Fixes the section name to arena; the crusade numbers call DataNumber directly, as they pass
// their own section.
uint32_t Number(const nlohmann::json& j, const std::string& what) {
    return DataNumber(j, "arena", what);
}
// Serves the crusade's rewards too: the section passed on is arena in both cases, and only the
// label tells the two lists apart.
std::vector<std::pair<uint32_t, uint32_t>> Items(const nlohmann::json& list, const std::string& what) {
    return DataItems(list, "arena", what);
}
}  // namespace

// Both sections are optional, and a number or reward list that is absent keeps its present value.
// Accounts that already have an arena keep their own ranks and opponents, since ArenaOf copies
// these settings only once; the limits and rewards are read from the members at each request and
// so apply to everyone.
void ArenaFeature::Configure(const nlohmann::json& data) {
    if (!data.is_object())
        return;
    if (data.contains("arena")) {
        const nlohmann::json& c = data.at("arena");
        if (!c.is_object())
            throw std::runtime_error("arena: wants an object");
        if (c.contains("rank"))
            m_rank = Number(c.at("rank"), "rank");
        if (c.contains("attacksPerDay"))
            m_attacksPerDay = Number(c.at("attacksPerDay"), "attacksPerDay");
        if (c.contains("winDiamonds"))
            m_winDiamonds = Number(c.at("winDiamonds"), "winDiamonds");
        if (c.contains("fightRewards"))
            m_fightRewards = Items(c.at("fightRewards"), "fightRewards");
        // The list is replaced, not extended, so configuring again does not double it. An arena
        // section without opponents leaves the ladder empty, and each challenge on it then ends in
        // kNoOpponent.
        m_opponents.clear();
        for (const auto& j : c.value("opponents", nlohmann::json::array())) {
            if (!j.is_object() || !j.contains("name") || !j.at("name").is_string())
                throw std::runtime_error("arena: an opponent wants a \"name\"");
            Opponent o;
            o.name = j.at("name").get<std::string>();
            // Rank 0 means no place on the ladder: ChallengeResult does not swap with such an
            // opponent and ResetArena leaves its rank alone.
            o.rank = j.contains("rank") ? Number(j.at("rank"), "rank") : 0;
            o.level = j.contains("level") ? Number(j.at("level"), "level") : 1;
            o.photo = j.contains("photo") ? Number(j.at("photo"), "photo") : 0;
            m_opponents.push_back(std::move(o));
        }
    }
    if (data.contains("crusade")) {
        const nlohmann::json& c = data.at("crusade");
        if (!c.is_object())
            throw std::runtime_error("crusade: wants an object");
        // At least one level is kept because CrusadeRobots subtracts 1 from the current level in
        // unsigned arithmetic, which would wrap around with zero levels.
        if (c.contains("levels"))
            m_levels = std::max(1u, DataNumber(c.at("levels"), "crusade", "levels"));
        if (c.contains("resetsPerDay"))
            m_resetsPerDay = DataNumber(c.at("resetsPerDay"), "crusade", "resetsPerDay");
        if (c.contains("rewards"))
            m_crusadeRewards = Items(c.at("rewards"), "crusade rewards");
    }
}

// Finds the account's arena or creates it from the configured start. The reference stays valid
// while other accounts are added, as a std::map does not move its elements.
ArenaFeature::Arena& ArenaFeature::ArenaOf(const DevAccount& account) {
    auto [it, fresh] = m_arenas.try_emplace(account.accountId);
    if (fresh) {
        it->second.rank = m_rank;
        // The place held at the start is the best so far: a first win is measured from it, not from the
        // ladder's end.
        it->second.best = m_rank;
        // Each account gets its own copy, because won challenges and resets rewrite the opponents'
        // ranks.
        it->second.opponents = m_opponents;
    }
    return it->second;
}

// A default Crusade, with nothing cleared and no fight pending, is already the right start, so a
// new entry needs no filling as in ArenaOf.
ArenaFeature::Crusade& ArenaFeature::CrusadeOf(const DevAccount& account) {
    return m_crusades[account.accountId];
}

// Sends the best level ever cleared beside the level of the present run; after a reset the second
// is 0 while the first stays.
void ArenaFeature::AddToCharInfo(const DevAccount& account, P::LOBBY2CLIENT_CharInfo& info) {
    const Crusade& c = CrusadeOf(account);
    info.set_crusademaxid(c.max);
    info.set_crusadecurid(c.cleared);
}

// The account's own team, named for the level it holds. Its heroes are held below the account's own
// levels, rising with the level: an exact copy only ever ties, so no level could be won.
void ArenaFeature::Robot(const DevAccount& account, uint32_t level, P::ClientBattlePlayer& out) const {
    // The team has to be filled in first, since the loop after it scales down the hero levels
    // found there.
    CampaignFeature::FillBattlePlayer(account, out);
    for (P::ClientBattleHero& hero : *out.mutable_hero()) hero.set_level(GuardHeroLevel(hero.level(), level));
    // Guards are numbered from 900000 and ladder opponents from 800000, so level 4 gives 900004
    // and rank 4 gives 800004.
    out.set_charid(900000 + level);
    out.set_charname("Guard " + std::to_string(level));
    out.set_isrobot(1);
    // The ull suffix makes the product 64 bits wide, as the field is.
    out.set_effect64(1000ull * level);
}

// Scales a hero by level / (m_levels + 1). With 6 levels a hero of level 35 stands at 5 in the
// first level and at 30 in the last.
uint32_t ArenaFeature::GuardHeroLevel(uint32_t heroLevel, uint32_t level) const {
    // The product is taken in 64 bits so that it cannot overflow before the division. The 1 added
    // to the divisor keeps even the last guard below the account's hero.
    const uint64_t held = static_cast<uint64_t>(heroLevel) * level / (static_cast<uint64_t>(m_levels) + 1);
    // Low heroes would round down to 0: level 3 in the first of 6 levels gives 3 / 7 = 0, which is
    // raised to 1.
    return std::max<uint32_t>(1, static_cast<uint32_t>(held));
}

// Builds the ladder's answer without changing it. The order of the opponents matters, because
// Challenge and FastFight take an index into this same list.
std::string ArenaFeature::ArenaInfo(const DevAccount& account, Arena& a) const {
    P::LOBBY2CLIENT_GetArenaInfo_Ret ret;
    ret.set_ret(0);
    ret.set_rank(a.rank);
    ret.set_bestrank(a.best);
    // The arena fights with the player's own sortie, which its answer hands back to the client.
    for (uint32_t id : account.character.Formation()) ret.add_formation(id);
    for (const Opponent& o : a.opponents) {
        P::ClientArenaOpponent* op = ret.add_opponentlist();
        op->set_rank(o.rank);
        op->set_totalwin(0);
        P::ClientBattlePlayer* p = op->mutable_battle_player();
        CampaignFeature::FillBattlePlayer(account, *p);
        // The id follows the rank, not the opponent, so it changes when a win or a reset moves the
        // opponent.
        p->set_charid(800000 + o.rank);
        p->set_charname(o.name);
        p->set_charlevel(o.level);
        p->set_photo(o.photo);
        p->set_isrobot(1);
    }
    return GameFrame(P::LOBBY2CLIENT_GET_ARENAINFO_RET, ret);
}

// A new command needs an entry here and a handler with the same signature.
constexpr DevRoute<ArenaFeature> ArenaFeature::kRoutes[] = {
    {P::CLIENT2LOBBY_GET_ARENAINFO_REQ, &ArenaFeature::GetArenaInfo},
    {P::CLIENT2LOBBY_CHALLENGE_ARENA_REQ, &ArenaFeature::Challenge},
    {P::CLIENT2LOBBY_CHALLENGE_ARENA_RESULT, &ArenaFeature::ChallengeResult},
    {P::CLIENT2LOBBY_ARENAFASTFIGHT_REQ, &ArenaFeature::FastFight},
    {P::CLIENT2LOBBY_RESET_ARENA_REQ, &ArenaFeature::ResetArena},
    {P::CLIENT2LOBBY_BUYPRICETIMES_REQ, &ArenaFeature::BuyTimes},
    {P::CLIENT2LOBBY_GETEXPEDITIONROBOT_REQ, &ArenaFeature::CrusadeRobots},
    {P::CLIENT2LOBBY_GETEXPEDITIONBATTLEPLAYER_REQ, &ArenaFeature::CrusadeBattle},
    {P::CLIENT2LOBBY_EXPEDITION_RESULT, &ArenaFeature::CrusadeResult},
    {P::CLIENT2LOBBY_RESET_EXPEDITION_REQ, &ArenaFeature::ResetCrusade},
    {P::CLIENT2LOBBY_EXPEDITIONRESULTSWEEP_REQ, &ArenaFeature::SweepCrusade},
};

// The table must be defined above this method, because the assertion reads its entries at compile
// time.
bool ArenaFeature::OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    static_assert(DistinctIds(kRoutes), "a command id stands twice in the table");
    return Answer(*this, kRoutes, account, frame, reply);
}

bool ArenaFeature::GetArenaInfo(DevAccount& account, const FrameServer::Frame&, const Reply& reply) {
    reply(ArenaInfo(account, ArenaOf(account)));
    return true;
}

// Starts a challenge. No attack is counted yet: ChallengeResult does that, so a challenge that is
// never reported uses none up, and starting another simply replaces the pending one.
bool ArenaFeature::Challenge(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_ChallengeArena_Req req;
    if (!Read(req, frame, "arena: unreadable challenge"))
        return true;
    Arena& a = ArenaOf(account);
    P::LOBBY2CLIENT_ChallengeArena_Ret ret;
    // This also covers an empty ladder, where index 0 is already out of range. The check must come
    // before the list is indexed below.
    if (req.opponentindex() >= a.opponents.size()) {
        ret.set_ret(kNoOpponent);
    } else if (a.attacks >= m_attacksPerDay + a.boughtAttacks) {
        ret.set_ret(kNoAttacks);
    } else {
        ret.set_ret(0);
        // Remembers the index for ChallengeResult, whose request is not asked which opponent was
        // fought.
        a.fighting = static_cast<int32_t>(req.opponentindex());
        const Opponent& o = a.opponents[req.opponentindex()];
        CampaignFeature::FillBattlePlayer(account, *ret.mutable_battle_player());
        P::ClientBattlePlayer* enemy = ret.mutable_enemy_player();
        CampaignFeature::FillBattlePlayer(account, *enemy);
        // The opponent fields the account's own heroes at half their levels: an exact copy's fight
        // ends either way, and a local run must know how its fight ends.
        for (P::ClientBattleHero& hero : *enemy->mutable_hero())
            hero.set_level(std::max(1u, hero.level() / 2));
        // Uses the same rule as ArenaInfo, so the enemy carries the id it was listed under while
        // its rank is unchanged.
        enemy->set_charid(800000 + o.rank);
        enemy->set_charname(o.name);
        enemy->set_charlevel(o.level);
        enemy->set_isrobot(1);
        if (event)
            event("arena: challenge of " + o.name + " (rank " + std::to_string(o.rank) + ")");
    }
    reply(GameFrame(P::LOBBY2CLIENT_CHALLENGE_ARENA_RET, ret));
    return true;
}

// Settles the pending challenge: counts the attack, swaps the places on a win over a better rank,
// then sends the pushes and the answer. With nothing pending it refuses, repeats the present ranks
// and counts no attack.
bool ArenaFeature::ChallengeResult(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_ChallengeArenaResult req;
    if (!Read(req, frame, "arena: unreadable challenge result"))
        return true;
    Arena& a = ArenaOf(account);
    P::LOBBY2CLIENT_ChallengeArenaReward ret;
    // The sign is tested first, since -1 cast to size_t would become a huge index.
    if (a.fighting < 0 || static_cast<size_t>(a.fighting) >= a.opponents.size()) {
        ret.set_ret(kNotInBattle);
        ret.set_newrank(a.rank);
        ret.set_lastbestrank(a.best);
        ret.set_coindiamond(0);
        ret.set_iswin(false);
        ret.set_isskip(0);
        reply(GameFrame(P::LOBBY2CLIENT_CHALLENGE_ARENA_REWARD, ret));
        return true;
    }
    // An attack is used up whether the fight was won or lost.
    ++a.attacks;
    Opponent& o = a.opponents[static_cast<size_t>(a.fighting)];
    // Clearing the mark makes each challenge count once; a repeated result falls into the refusal
    // above. The opponent has to be picked out before this.
    a.fighting = -1;
    // Saved before the swap, because the answer reports the best rank as it was before this fight.
    const uint32_t lastBest = a.best;
    uint32_t diamonds = 0;
    // A win over a better-placed opponent swaps the places.
    if (req.bwin() && o.rank != 0 && (a.rank == 0 || o.rank < a.rank)) {
        // A smaller number is the better place: an account at 50 that beats rank 45 moves to 45
        // and the opponent drops to 50. An account without a place, at 0, takes over the
        // opponent's rank.
        std::swap(a.rank, o.rank);
        // The diamonds are paid just for a new best rank; 0 stands for no best so far.
        if (a.best == 0 || a.rank < a.best) {
            a.best = a.rank;
            diamonds = m_winDiamonds;
            // Must be added before the push below, which sends the new balance and not the gain.
            account.character.diamonds += diamonds;
        }
    }
    ret.set_ret(0);
    ret.set_newrank(a.rank);
    ret.set_lastbestrank(lastBest);
    ret.set_coindiamond(diamonds);
    if (req.bwin())
        AddItemSources(ret.mutable_items(), m_fightRewards);
    ret.set_iswin(req.bwin());
    ret.set_isskip(req.isskip());
    // Without configured rewards no grant is made, so no empty push goes out.
    if (req.bwin() && !m_fightRewards.empty())
        reply(ItemsFeature::Grant(account, m_fightRewards));
    if (diamonds != 0)
        reply(BaseInfoUpdate({{P::CoinType_Diamonds, account.character.diamonds}}));
    // The counter sent is the number of attacks used, not the number left.
    reply(RefreshTimesNotice(P::ePriceType_ArenaAttackTimes, a.attacks));
    if (event)
        event("arena: " + std::string(req.bwin() ? "won" : "lost") + ", rank " + std::to_string(a.rank));
    reply(GameFrame(P::LOBBY2CLIENT_CHALLENGE_ARENA_REWARD, ret));
    return true;
}

// Decides fights without a battle. They use up attacks from the same allowance as challenges, but
// leave the ranks and any pending challenge as they are.
bool ArenaFeature::FastFight(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_ArenaFastFight_Req req;
    if (!Read(req, frame, "arena: unreadable fast fight"))
        return true;
    Arena& a = ArenaOf(account);
    P::LOBBY2CLIENT_ArenaFastFight_Ret ret;
    if (req.opponentindex() >= a.opponents.size()) {
        ret.set_ret(kNoOpponent);
    } else {
        ret.set_ret(0);
        ret.set_isboss(false);
        // Five fights decided at once, as many as the attacks left allow; each one won.
        for (int k = 0; k < 5 && a.attacks < m_attacksPerDay + a.boughtAttacks; ++k) {
            // Counting inside the loop is what ends it at the limit: with 5 attacks allowed and 3
            // used, two fights are listed.
            ++a.attacks;
            P::FastFightResult* r = ret.add_items();
            r->set_ret(0);
            r->set_iswin(true);
            AddItemSources(r->mutable_sources(), m_fightRewards);
        }
        // An empty list means that the allowance was already spent, so the success code set above
        // is replaced and no counter is pushed.
        if (ret.items_size() == 0)
            ret.set_ret(kNoAttacks);
        else
            reply(RefreshTimesNotice(P::ePriceType_ArenaAttackTimes, a.attacks));
    }
    reply(GameFrame(P::LOBBY2CLIENT_ARENAFASTFIGHT_RET, ret));
    return true;
}

// Moves the opponents around the account's present rank; their names, levels and photos stay. The
// stored list itself is changed, so later challenges meet the ranks sent here.
bool ArenaFeature::ResetArena(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_ResetArena_Req req;
    if (!Read(req, frame, "arena: unreadable reset"))
        return true;
    Arena& a = ArenaOf(account);
    // New opponents: the ones above and below the account's place.
    for (size_t k = 0; k < a.opponents.size(); ++k) {
        Opponent& o = a.opponents[k];
        // Places above are handed out until they run out, then places below. At rank 3 the first
        // four opponents get 2, 1, 6 and 7. The comparison keeps the subtraction from reaching 0,
        // which would mean no place.
        if (o.rank != 0 && a.rank != 0)
            o.rank = a.rank > k + 1 ? a.rank - static_cast<uint32_t>(k) - 1
                                    : a.rank + static_cast<uint32_t>(k) + 1;
    }
    P::LOBBY2CLIENT_ResetArena_Ret ret;
    ret.set_ret(0);
    ret.set_type(req.type());
    for (const Opponent& o : a.opponents) {
        P::ClientArenaOpponent* op = ret.add_opponentlist();
        op->set_rank(o.rank);
        op->set_totalwin(0);
        P::ClientBattlePlayer* p = op->mutable_battle_player();
        CampaignFeature::FillBattlePlayer(account, *p);
        p->set_charname(o.name);
        p->set_charlevel(o.level);
        p->set_isrobot(1);
    }
    reply(GameFrame(P::LOBBY2CLIENT_RESET_ARENA_RET, ret));
    return true;
}

// False for a kind of times other than the arena's.
bool ArenaFeature::BuyTimes(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_BuyPriceTimes_Req req;
    if (!Read(req, frame, "arena: unreadable purchase of times"))
        return true;
    Arena& a = ArenaOf(account);
    P::LOBBY2CLIENT_BuyPriceTimes_Ret ret;
    ret.set_ret(0);
    ret.set_type(req.type());
    // The value sent is the total bought so far, so the first purchase answers 1. Bought attacks
    // widen the limit tested by Challenge and FastFight.
    if (req.type() == P::ePriceType_ArenaAttackTimes)
        ret.set_value(++a.boughtAttacks);
    else if (req.type() == P::ePriceType_ArenaRefreshTimes)
        ret.set_value(++a.boughtRefreshes);
    else
        return false;
    reply(GameFrame(P::LOBBY2CLIENT_BUYPRICETIMES_RET, ret));
    return true;
}

// Shows the guards in groups of three, choosing the group that holds the next level to fight.
bool ArenaFeature::CrusadeRobots(DevAccount& account, const FrameServer::Frame&, const Reply& reply) {
    const Crusade& c = CrusadeOf(account);
    // The sweep is offered while levels cleared before lie ahead of the current one.
    reply(RefreshTimesNotice(kSweepCounter, c.max > c.cleared ? 1 : 0));
    P::LOBBY2CLIENT_GetExpeditionRobot_Ret ret;
    // Once everything is cleared there is no next level, so the last one is used and its group
    // stays on show.
    const uint32_t current = std::min(c.cleared + 1, m_levels);
    // Integer division finds the group's first level: with 4 cleared the current level is 5, and 3
    // * (4 / 3) + 1 = 4 shows levels 4 to 6. The loop stops early where the last group is short.
    const uint32_t first = 3 * ((current - 1) / 3) + 1;
    for (uint32_t level = first; level < first + 3 && level <= m_levels; ++level)
        Robot(account, level, *ret.add_robot());
    reply(GameFrame(P::LOBBY2CLIENT_GETEXPEDITIONROBOT_RET, ret));
    return true;
}

// Starts the battle of the next level and marks it as pending for CrusadeResult.
bool ArenaFeature::CrusadeBattle(DevAccount& account, const FrameServer::Frame&, const Reply& reply) {
    Crusade& c = CrusadeOf(account);
    P::LOBBY2CLIENT_GetExpeditionBattlePlayer_Ret ret;
    ret.set_isskip(0);
    // After the last level there is nothing to fight until ResetCrusade sets the run back.
    if (c.cleared >= m_levels) {
        ret.set_ret(kNotInBattle);
    } else {
        ret.set_ret(0);
        c.fighting = true;
        ret.set_chapterid(c.cleared + 1);
        CampaignFeature::FillBattlePlayer(account, *ret.mutable_battle_player());
        // Built by the same method as the list in CrusadeRobots, so the enemy has the levels shown
        // there.
        Robot(account, c.cleared + 1, *ret.mutable_enemy_player());
        if (event)
            event("crusade: battle of level " + std::to_string(c.cleared + 1));
    }
    reply(GameFrame(P::LOBBY2CLIENT_GETEXPEDITIONBATTLEPLAYER_RET, ret));
    return true;
}

bool ArenaFeature::CrusadeResult(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_ExpeditionResult req;
    if (!Read(req, frame, "crusade: unreadable result"))
        return true;
    Crusade& c = CrusadeOf(account);
    P::LOBBY2CLIENT_ExpeditionResult_Ret ret;
    ret.set_isskip(req.isskip());
    ret.set_bsweep(false);
    // The result must name exactly the next level: with 2 cleared just chapter 3 is taken. A
    // refusal leaves the pending mark standing.
    if (!c.fighting || req.chapterid() != c.cleared + 1) {
        ret.set_ret(kNotInBattle);
        reply(GameFrame(P::LOBBY2CLIENT_EXPEDITIONRESULT_RET, ret));
        return true;
    }
    // Dropped on a loss as well, so another try has to begin with CrusadeBattle.
    c.fighting = false;
    ret.set_ret(0);
    ret.set_chapterid(req.chapterid());
    ret.set_iswin(req.bwin());
    if (req.bwin()) {
        ++c.cleared;
        // The best is kept apart from the present run because it survives a reset and sets how far
        // a sweep goes.
        c.max = std::max(c.max, c.cleared);
        AddItemSources(ret.mutable_sources(), m_crusadeRewards);
        if (!m_crusadeRewards.empty())
            reply(ItemsFeature::Grant(account, m_crusadeRewards));
    }
    if (event)
        event("crusade: level " + std::to_string(req.chapterid()) + (req.bwin() ? " won" : " lost"));
    reply(GameFrame(P::LOBBY2CLIENT_EXPEDITIONRESULT_RET, ret));
    return true;
}

// Starts the run over while resets are left. The count sent back is the number used, and it is
// left out of a refusal.
bool ArenaFeature::ResetCrusade(DevAccount& account, const FrameServer::Frame&, const Reply& reply) {
    Crusade& c = CrusadeOf(account);
    P::LOBBY2CLIENT_ResetExpedition_Ret ret;
    if (c.resets >= m_resetsPerDay) {
        ret.set_ret(kNoResets);
    } else {
        ++c.resets;
        // Only the run goes back to 0; max stays, and the gap between them is what the sweep
        // fills.
        c.cleared = 0;
        ret.set_ret(0);
        ret.set_refreshtimes(c.resets);
    }
    reply(GameFrame(P::LOBBY2CLIENT_RESET_EXPEDITION_RET, ret));
    return true;
}

// With 1 level cleared and a best of 4, this lists and rewards levels 2, 3 and 4. With nothing
// ahead it still answers success, with an empty list.
bool ArenaFeature::SweepCrusade(DevAccount& account, const FrameServer::Frame&, const Reply& reply) {
    Crusade& c = CrusadeOf(account);
    P::LOBBY2CLIENT_ExpeditionResultSweep_Ret ret;
    ret.set_ret(0);
    // Every level up to the best ever cleared is won again at once.
    while (c.cleared < c.max) {
        ++c.cleared;
        P::ExpeditionInfo* e = ret.add_info();
        e->set_chapterid(c.cleared);
        e->set_win(true);
        AddItemSources(e->mutable_sources(), m_crusadeRewards);
        // Each level is granted by itself, so several item pushes may come before the single
        // answer.
        if (!m_crusadeRewards.empty())
            reply(ItemsFeature::Grant(account, m_crusadeRewards));
    }
    if (event)
        event("crusade: swept to level " + std::to_string(c.cleared) + " (" +
              std::to_string(ret.info_size()) + " levels)");
    // The run has now caught up with the best, so the offer made by CrusadeRobots is withdrawn.
    reply(RefreshTimesNotice(kSweepCounter, 0));
    reply(GameFrame(P::LOBBY2CLIENT_EXPEDITIONRESULTSWEEP_RET, ret));
    return true;
}

}  // namespace Zel::DevServer
