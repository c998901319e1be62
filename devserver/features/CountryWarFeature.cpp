/*
 * Runs a weekly war between the account and players from the data file. The clock and the schedule
 * give one of four phases, which decides whether opponents can be redrawn and who may be attacked.
 * An accepted attack stores the opponent's id, and the later result uses it up, adding score, wins
 * and rewards. Rankings are not stored: they are rebuilt from the configured players and the
 * account's own war for each reply. Each account's war is created on first use and lives in
 * memory, and Configure does not reset it.
 */
#include "devserver/features/CountryWarFeature.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "devserver/DevServer.h"
#include "devserver/features/CampaignFeature.h"
#include "devserver/features/ItemsFeature.h"
#include "protocol/Codec.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/cross_war.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/raid.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "protocol/proto/social.pb.h"

namespace Zel::DevServer {

namespace P = Zel::Protocol;

namespace {

constexpr uint32_t kDrawn = 4;
constexpr int64_t kDay = 86400;

uint32_t Number(const nlohmann::json& j, const std::string& what) {
    return DataNumber(j, "countryWar", what);
}

// Rounds down where C++ division rounds toward zero, so times before 1970 fall on the right day:
// -1 / 86400 gives 0, but the floor is -1. An exact quotient such as -86400 / 86400 stays -1.
int64_t FloorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}
// The next weekday-and-hour not before `now` (weekdays 1 Monday to 7 Sunday), as the client works it out.
int64_t Next(int64_t now, int day, int hour) {
    // The wanted hour on today's date; the branches below only move it by whole days.
    const int64_t t = FloorDiv(now, kDay) * kDay + int64_t{hour} * 3600;
    // Day 0 of Unix time was a Thursday, hence the 3: (0 + 3) % 7 + 1 = 4. The extra + 7 and
    // second % 7 keep the remainder from going negative for days before 1970.
    const int d = static_cast<int>(((FloorDiv(now, kDay) + 3) % 7 + 7) % 7) + 1;
    // The weekday has passed, so it falls in the next week: from Sunday (7) to Monday (1) is 1 - 7
    // + 7 = 1 day ahead.
    if (d > day)
        return t + int64_t{day - d + 7} * kDay;
    if (d < day)
        return t + int64_t{day - d} * kDay;
    // On the day itself the exact second still counts as not yet past, so a phase lasts through
    // its closing second.
    return now > t ? t + 7 * kDay : t;
}

// The target value field carries the count reached so far, not the goal: 3 wins of 5 go out as
// value 3 with complete 0. Complete says the goal is met, while isget says the reward has been
// taken.
void FillQuest(P::ClientQuest* out, uint32_t id, uint32_t count, uint32_t target, bool got) {
    out->set_questid(id);
    out->set_complete(count >= target ? 1 : 0);
    out->set_targetvalue(count);
    out->set_isshow(1);
    out->set_isget(got ? 1 : 0);
    out->set_completetime(0);
}

}  // namespace

void CountryWarFeature::Configure(const nlohmann::json& data) {
    // Without the key the present settings stay as they are. Within it, the schedule, zone, score
    // and rewards keep their old values when absent, but the players and quests are replaced even
    // by an empty list.
    if (!data.is_object() || !data.contains("countryWar"))
        return;
    const nlohmann::json& c = data.at("countryWar");
    if (!c.is_object())
        throw std::runtime_error("countryWar: wants an object");
    if (c.contains("schedule")) {
        const nlohmann::json& s = c.at("schedule");
        if (!s.is_array() || s.size() != 8)
            throw std::runtime_error("countryWar: \"schedule\" wants 8 numbers");
        for (size_t i = 0; i < 8; ++i) m_schedule[i] = static_cast<int>(Number(s[i], "schedule"));
    }
    if (c.contains("zone"))
        m_zone = static_cast<int>(Number(c.at("zone"), "zone"));
    if (c.contains("winScore"))
        m_winScore = Number(c.at("winScore"), "winScore");
    if (c.contains("rewards"))
        m_rewards = DataItems(c.at("rewards"), "countryWar", "rewards");
    m_players.clear();
    for (const auto& j : c.value("players", nlohmann::json::array())) {
        if (!j.is_object() || !j.contains("charId"))
            throw std::runtime_error("countryWar: a player wants \"charId\"");
        Player p;
        p.charId = Number(j.at("charId"), "charId");
        p.name = j.value("name", std::string("?"));
        p.server = j.value("server", std::string("s2"));
        p.power = j.contains("power") ? Number(j.at("power"), "power") : 1000;
        p.country = j.contains("country") ? Number(j.at("country"), "country") : 1;
        // The same range that SetCountry accepts from the client, since both kinds of entry meet
        // in one ranking by country.
        if (p.country < 1 || p.country > 4)
            throw std::runtime_error("countryWar: a player's country is 1 to 4");
        p.score = j.contains("score") ? Number(j.at("score"), "score") : 0;
        for (const auto& hero : j.value("heroes", nlohmann::json::array()))
            p.heroes.push_back(Number(hero, "heroes"));
        m_players.push_back(std::move(p));
    }
    m_quests.clear();
    for (const auto& j : c.value("quests", nlohmann::json::array())) {
        if (!j.is_object() || !j.contains("id"))
            throw std::runtime_error("countryWar: a quest wants \"id\"");
        Quest q;
        q.id = Number(j.at("id"), "id");
        q.wins = j.contains("wins") ? Number(j.at("wins"), "wins") : 1;
        if (j.contains("rewards"))
            q.rewards = DataItems(j.at("rewards"), "countryWar", "quest rewards");
        m_quests.push_back(std::move(q));
    }
}

// Finds the schedule boundary that comes next and names the phase which that boundary ends. With
// the default schedule, a Wednesday has Sunday 20:00 ahead, so it is phase 2; Sunday 20:30 gives
// 3, Sunday 22:00 gives 4, and Sunday 23:30 gives 1, waiting for Monday 00:00.
int CountryWarFeature::Phase() const {
    // The zone is added before the days are split, so weekdays and hours are those of the shifted
    // clock.
    const int64_t now = (clock ? clock() : NowSeconds()) + int64_t{m_zone} * 3600;
    const int* s = m_schedule;
    // In the order that wins a tie: championship waiting, running, score running, waiting.
    const std::array<std::pair<int, int64_t>, 4> c = {{{3, Next(now, s[4], s[5])},
                                                       {4, Next(now, s[6], s[7])},
                                                       {2, Next(now, s[2], s[3])},
                                                       {1, Next(now, s[0], s[1])}}};
    // The strict comparison keeps the earlier entry on equal times, which is why the order of the
    // array matters.
    auto best = c[0];
    for (const auto& x : c)
        if (x.second < best.second)
            best = x;
    return best.first;
}

// The first call for an account also draws its first opponents, so the draw counter normally reads
// 1 by the time a reply is built. The reference stays valid as other wars are added, because map
// nodes do not move.
CountryWarFeature::War& CountryWarFeature::WarOf(const DevAccount& account) {
    auto [it, fresh] = m_wars.try_emplace(account.accountId);
    if (fresh)
        Draw(it->second);
    return it->second;
}

// Picks up to four neighbours in the configured list, starting one place later each time and
// wrapping round. With six players the first draw takes places 0 to 3, the second 1 to 4, and the
// sixth 5, 0, 1 and 2. Earlier beaten marks are lost, so someone drawn again can be fought again.
void CountryWarFeature::Draw(War& war) {
    war.beaten.clear();
    // Avoids a remainder by zero below and leaves the counter alone.
    if (m_players.empty())
        return;
    for (uint32_t k = 0; k < kDrawn && k < m_players.size(); ++k)
        war.beaten[m_players[(war.draw + k) % m_players.size()].charId] = false;
    ++war.draw;
}

// Returns null for an unknown id. The pointer leads into the configured list, so it must not be
// kept across a Configure.
const CountryWarFeature::Player* CountryWarFeature::Find(uint64_t charId) const {
    for (const Player& p : m_players)
        if (p.charId == charId)
            return &p;
    return nullptr;
}

void CountryWarFeature::FillPlayer(const Player& p, bool beaten, P::ClientServerWarPlayer& out) const {
    P::ClientBattlePlayer* b = out.mutable_battle_player();
    b->set_charid(p.charId);
    b->set_charname(p.name);
    b->set_charlevel(30);
    // The first hero doubles as the portrait; a player without heroes gets 0.
    b->set_photo(p.heroes.empty() ? 0 : p.heroes.front());
    b->set_effect(0);
    b->set_viplevel(0);
    b->set_position(1);
    b->set_isrobot(0);
    b->set_server_name(p.server);
    b->set_effect64(p.power);
    b->set_nationalid(p.country);
    // Only the first five heroes are sent, and their place in the list becomes the slot, counted
    // from 0.
    for (size_t slot = 0; slot < p.heroes.size() && slot < 5; ++slot) {
        P::ClientBattleHero* h = b->add_hero();
        h->set_templateid(p.heroes[slot]);
        h->set_level(10);
        h->set_evolutionlevel(1);
        h->set_forcelevel(0);
        h->set_effect(0);
        h->set_postion(static_cast<uint32_t>(slot));
    }
    out.set_country(p.country);
    out.set_score(p.score);
    out.set_win(beaten);
}

void CountryWarFeature::FillMe(const DevAccount& account, const War& war,
                               P::ClientServerWarPlayer& out) const {
    // The campaign feature supplies the account's battle side; the server name is set after it so
    // that this value stands.
    CampaignFeature::FillBattlePlayer(account, *out.mutable_battle_player());
    out.mutable_battle_player()->set_server_name("dev");
    out.set_country(war.country);
    out.set_score(war.score);
    out.set_win(false);
}

std::vector<P::ClientServerWarPlayer> CountryWarFeature::Ranking(const DevAccount& account,
                                                                 const War& war) const {
    std::vector<P::ClientServerWarPlayer> all;
    for (const Player& p : m_players) FillPlayer(p, false, all.emplace_back());
    // An account that has not chosen a country takes no part in the ranking.
    if (war.country != 0)
        FillMe(account, war, all.emplace_back());
    // A stable sort keeps equal scores in their starting order: players as in the data file, the
    // account last. Against scores of 20 and 10, an account with 10 is ranked third.
    std::stable_sort(all.begin(), all.end(),
                     [](const auto& a, const auto& b) { return a.score() > b.score(); });
    for (size_t i = 0; i < all.size(); ++i) all[i].set_rank(static_cast<uint32_t>(i + 1));
    return all;
}

// Builds the whole ranking to read one rank from it, and gives 0 when the account is not in it.
uint32_t CountryWarFeature::MyRank(const DevAccount& account, const War& war) const {
    for (const auto& p : Ranking(account, war))
        if (p.battle_player().charid() == account.accountId)
            return p.rank();
    return 0;
}

void CountryWarFeature::AddToCharInfo(const DevAccount& account, P::LOBBY2CLIENT_CharInfo& info) {
    const War& war = WarOf(account);
    for (const Quest& q : m_quests) {
        // Looked up with find because the war is const here; a quest with no entry counts as
        // unclaimed.
        auto it = war.claimed.find(q.id);
        FillQuest(info.add_quests(), q.id, war.wins, q.wins, it != war.claimed.end() && it->second);
    }
}

constexpr DevRoute<CountryWarFeature> CountryWarFeature::kRoutes[] = {
    {P::CLIENT2LOBBY_SERVERWARGETSCOREINFO_REQ, &CountryWarFeature::ScoreInfo},
    {P::CLIENT2LOBBY_SERVERWARSETCOUNTRY_REQ, &CountryWarFeature::SetCountry},
    {P::CLIENT2LOBBY_SERVERWARREFRESHENEMY_REQ, &CountryWarFeature::RefreshEnemies},
    {P::CLIENT2LOBBY_SERVERWARATTACK_REQ, &CountryWarFeature::Attack},
    {P::CLIENT2LOBBY_SERVERWARATTACKRESULT_REQ, &CountryWarFeature::AttackResult},
    {P::CLIENT2LOBBY_SERVERWARGETSCORERANK_REQ, &CountryWarFeature::ScoreRank},
    {P::CLIENT2LOBBY_SERVERWARGETFIGHTRANK_REQ, &CountryWarFeature::FightRank},
    {P::CLIENT2LOBBY_SERVERWARGETFIGHTINFO_REQ, &CountryWarFeature::FightInfo},
    {P::CLIENT2LOBBY_BUYPRICETIMES_REQ, &CountryWarFeature::BuyTimes},
    {P::CLIENT2LOBBY_COMMIT_QUEST_REQ, &CountryWarFeature::ClaimQuest},
};

bool CountryWarFeature::OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    static_assert(DistinctIds(kRoutes), "a command id stands twice in the table");
    // Handlers return true once they have dealt with the frame, even if only to refuse it.
    // BuyTimes and ClaimQuest share their command ids with other features and return false for
    // what is not theirs.
    return Answer(*this, kRoutes, account, frame, reply);
}

bool CountryWarFeature::ScoreInfo(DevAccount& account, const FrameServer::Frame&, const Reply& reply) {
    War& war = WarOf(account);
    P::LOBBY2CLIENT_ServerWarGetScoreInfo_Ret ret;
    ret.set_ret(0);
    ret.set_status(static_cast<uint32_t>(Phase()));
    ret.set_times(war.draw);
    // The rank is 0 and the account's own entry is left out until a country is chosen, which lets
    // the reply show that the choice is still open.
    ret.set_myrank(war.country ? MyRank(account, war) : 0);
    if (war.country)
        FillMe(account, war, *ret.mutable_self());
    for (const auto& [id, beaten] : war.beaten)
        if (const Player* p = Find(id))
            FillPlayer(*p, beaten, *ret.add_enemy());
    std::map<uint32_t, P::ClientServerWarPlayer> top;
    // The ranking is sorted by score and try_emplace keeps the first entry per country, so that
    // entry is the country's best. Countries without a participant get no row.
    for (const auto& p : Ranking(account, war)) top.try_emplace(p.country(), p);
    for (const auto& [country, p] : top) *ret.add_top1() = p;
    Say("score info, phase " + std::to_string(Phase()) + ", country " + std::to_string(war.country));
    reply(GameFrame(P::LOBBY2CLIENT_SERVERWARGETSCOREINFO_RET, ret));
    return true;
}

bool CountryWarFeature::SetCountry(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_ServerWarSetCountry_Req req;
    if (!Read(req, frame, "countryWar: unreadable country choice"))
        return true;
    War& war = WarOf(account);
    P::LOBBY2CLIENT_ServerWarSetCountry_Ret ret;
    // The choice is made once: no handler sets the country back to 0. An out-of-range number gets
    // the same refusal as a second choice.
    const bool ok = war.country == 0 && req.country() >= 1 && req.country() <= 4;
    ret.set_ret(ok ? 0 : kCountryTaken);
    if (ok)
        war.country = req.country();
    Say("country " + std::to_string(req.country()) + ", ret " + std::to_string(ret.ret()));
    reply(GameFrame(P::LOBBY2CLIENT_SERVERWARSETCOUNTRY_RET, ret));
    return true;
}

bool CountryWarFeature::RefreshEnemies(DevAccount& account, const FrameServer::Frame&, const Reply& reply) {
    War& war = WarOf(account);
    P::LOBBY2CLIENT_ServerWarRefreshEnemy_Ret ret;
    // Redrawing belongs to the score stage; in other phases the present opponents and their beaten
    // marks stay.
    if (Phase() != 2) {
        ret.set_ret(kNotRunning);
    } else {
        ret.set_ret(0);
        Draw(war);
        for (const auto& [id, beaten] : war.beaten)
            if (const Player* p = Find(id))
                FillPlayer(*p, beaten, *ret.add_enemy());
    }
    Say("refresh, ret " + std::to_string(ret.ret()));
    reply(GameFrame(P::LOBBY2CLIENT_SERVERWARREFRESHENEMY_RET, ret));
    return true;
}

bool CountryWarFeature::Attack(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_ServerWarAttack_Req req;
    if (!Read(req, frame, "countryWar: unreadable attack"))
        return true;
    War& war = WarOf(account);
    P::LOBBY2CLIENT_ServerWarAttack_Ret ret;
    const Player* enemy = Find(req.enemy_charid());
    const int phase = Phase();
    // This lookup matters in phase 2 alone, where the opponent must be drawn and not yet beaten.
    // In phase 4 a configured player can be attacked without being drawn.
    auto drawn = war.beaten.find(req.enemy_charid());
    if (phase != 2 && phase != 4) {
        ret.set_ret(kNotRunning);
    } else if (!enemy || (phase == 2 && (drawn == war.beaten.end() || drawn->second))) {
        ret.set_ret(kNoOpponent);
    } else {
        ret.set_ret(0);
        // Remembered for AttackResult. A new accepted attack replaces one still open, while a
        // refused attack leaves it in place.
        war.attacking = enemy->charId;
        FillMe(account, war, *ret.mutable_self());
        FillPlayer(*enemy, false, *ret.mutable_enemy());
    }
    Say("attack on " + std::to_string(req.enemy_charid()) + ", ret " + std::to_string(ret.ret()));
    reply(GameFrame(P::LOBBY2CLIENT_SERVERWARATTACK_RET, ret));
    return true;
}

bool CountryWarFeature::AttackResult(DevAccount& account, const FrameServer::Frame& frame,
                                     const Reply& reply) {
    P::CLIENT2LOBBY_ServerWarAttackResult_Req req;
    if (!Read(req, frame, "countryWar: unreadable attack result"))
        return true;
    War& war = WarOf(account);
    P::LOBBY2CLIENT_ServerWarAttackResult_Ret ret;
    ret.set_iswin(req.iswin());
    ret.set_isskip(req.isskip());
    // A result needs an open attack, so sending the same result twice scores once and then gets
    // this refusal.
    if (!war.attacking) {
        ret.set_ret(kNoAttack);
        reply(GameFrame(P::LOBBY2CLIENT_SERVERWARATTACKRESULT_RET, ret));
        return true;
    }
    const uint64_t enemy = *war.attacking;
    // Cleared on a loss as well, since a lost battle also ends the attack. The phase is not
    // checked again, so a battle begun before the closing hour still counts.
    war.attacking.reset();
    ret.set_ret(0);
    if (req.iswin()) {
        war.score += m_winScore;
        ++war.wins;
        // The opponent may be missing from the drawn set, after a championship attack or a redraw
        // during the battle. Score and wins count all the same.
        if (auto it = war.beaten.find(enemy); it != war.beaten.end())
            it->second = true;
        AddItemSources(ret.mutable_sources(), m_rewards);
        // The granted items and quest notices go out before the result itself. Each quest is sent
        // again because they share the one win counter: a second win moves a quest of 3 wins from
        // 1 to 2.
        reply(ItemsFeature::Grant(account, m_rewards));
        for (const Quest& q : m_quests) {
            P::LOBBY2CLIENT_QuestObj ntf;
            auto it = war.claimed.find(q.id);
            FillQuest(ntf.mutable_quest(), q.id, war.wins, q.wins, it != war.claimed.end() && it->second);
            reply(GameFrame(P::LOBBY2CLIENT_QUEST_OBJ_NTF, ntf));
        }
    }
    Say("attack on " + std::to_string(enemy) + (req.iswin() ? " won" : " lost") + ", score " +
        std::to_string(war.score));
    reply(GameFrame(P::LOBBY2CLIENT_SERVERWARATTACKRESULT_RET, ret));
    return true;
}

// The score list includes the account's own row once it has a country, and its rank and score are
// repeated in separate fields.
bool CountryWarFeature::ScoreRank(DevAccount& account, const FrameServer::Frame&, const Reply& reply) {
    const War& war = WarOf(account);
    P::LOBBY2CLIENT_ServerWarGetScoreRank_Ret ret;
    ret.set_ret(0);
    ret.set_myrank(war.country ? MyRank(account, war) : 0);
    ret.set_myscore(war.score);
    for (const auto& p : Ranking(account, war)) *ret.add_item() = p;
    reply(GameFrame(P::LOBBY2CLIENT_SERVERWARGETSCORERANK_RET, ret));
    return true;
}

bool CountryWarFeature::FightRank(DevAccount& account, const FrameServer::Frame&, const Reply& reply) {
    const War& war = WarOf(account);
    P::LOBBY2CLIENT_ServerWarGetFightRank_Ret ret;
    ret.set_ret(0);
    ret.set_times(war.draw);
    ret.set_myrank(war.country ? MyRank(account, war) : 0);
    for (const auto& p : Ranking(account, war)) *ret.add_item() = p;
    reply(GameFrame(P::LOBBY2CLIENT_SERVERWARGETFIGHTRANK_RET, ret));
    return true;
}

bool CountryWarFeature::FightInfo(DevAccount& account, const FrameServer::Frame&, const Reply& reply) {
    const War& war = WarOf(account);
    P::LOBBY2CLIENT_ServerWarGetFightInfo_Ret ret;
    ret.set_ret(0);
    ret.set_status(static_cast<uint32_t>(Phase()));
    ret.set_times(war.draw);
    ret.set_myrank(war.country ? MyRank(account, war) : 0);
    // The account's own row is dropped but the ranks are not renumbered: for an account in second
    // place the list runs 1, 3, 4.
    for (const auto& p : Ranking(account, war))
        if (p.battle_player().charid() != account.accountId)
            *ret.add_enemy() = p;
    reply(GameFrame(P::LOBBY2CLIENT_SERVERWARGETFIGHTINFO_RET, ret));
    return true;
}

bool CountryWarFeature::BuyTimes(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_BuyPriceTimes_Req req;
    if (!Protocol::Decode(&req, frame.body.data(), frame.body.size()) ||
        req.type() != P::ePriceType_ServerWarTimes)
        return false;  // another feature's counter
    War& war = WarOf(account);
    P::LOBBY2CLIENT_BuyPriceTimes_Ret ret;
    ret.set_ret(0);
    ret.set_type(req.type());
    // Counted up before it is sent, so the first purchase answers 1.
    ret.set_value(++war.boughtChallenges);
    Say("challenge bought, " + std::to_string(war.boughtChallenges) + " today");
    reply(GameFrame(P::LOBBY2CLIENT_BUYPRICETIMES_RET, ret));
    return true;
}

bool CountryWarFeature::ClaimQuest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_CommitQuestReq req;
    // An undecodable frame is passed on without a refusal, because this feature cannot tell whose
    // quest it named.
    if (!Protocol::Decode(&req, frame.body.data(), frame.body.size()))
        return false;
    auto q =
        std::find_if(m_quests.begin(), m_quests.end(), [&](const Quest& x) { return x.id == req.questid(); });
    if (q == m_quests.end())
        return false;  // another feature's quest
    War& war = WarOf(account);
    P::LOBBY2CLIENT_CommitQuestRet ret;
    ret.set_questid(q->id);
    // The wins are tested first, so the claimed entry is created only for a quest that has reached
    // its goal, and it starts as false. With a goal of 3, a claim at 2 wins is refused, the first
    // at 3 succeeds and a repeat is refused.
    const bool done = war.wins >= q->wins && !war.claimed[q->id];
    // A refused claim reuses the code for a missing opponent.
    ret.set_ret(done ? 0 : kNoOpponent);
    if (done) {
        // Marked before the items are granted, so the reward is given once per quest and account.
        war.claimed[q->id] = true;
        reply(ItemsFeature::Grant(account, q->rewards));
    }
    Say("quest " + std::to_string(q->id) + " claimed, ret " + std::to_string(ret.ret()));
    reply(GameFrame(P::LOBBY2CLIENT_COMMIT_QUEST_RET, ret));
    return true;
}

}  // namespace Zel::DevServer
