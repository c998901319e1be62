/*
 * Runs a mode in which an account fights numbered opponents for coins, spends items on raising
 * diagrams and turns items into coins. Progress sits in one State per account, created by Of,
 * while items and diamonds stay on the account itself. Handlers reached through kRoutes check the
 * request, change the state, send notices with the new totals and send the command's own reply
 * last. Raising diagrams adds to the value that achievements and the ranking go by, and can open
 * further chapters. Draw works differently: it leaves the draw to the recruit callback and only
 * amends the reply.
 */
#include "devserver/features/GhostFeature.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "devserver/DevServer.h"
#include "devserver/features/CampaignFeature.h"
#include "devserver/features/ItemsFeature.h"
#include "protocol/Codec.h"
#include "protocol/proto/ghost.pb.h"
#include "protocol/proto/hero.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "protocol/proto/shop.pb.h"

namespace Zel::DevServer {

namespace P = Zel::Protocol;

namespace {
constexpr uint32_t kRefreshTimes = 62;    // opponent refreshes used today
constexpr uint32_t kChallengeTimes = 63;  // fights used today
// These go out as keys of BaseInfoUpdate. kGhostCoin also names the coins in the source lists of
// the replies, so both places have to use the same number.
constexpr uint32_t kGhostCoin = 151, kAdventure = 152, kDiagram = 153, kDiamond = 104;
// Draw takes these as an inclusive range, so box type 11 belongs to it as well.
constexpr uint32_t kGhostFreeBox = 10, kGhostFiveBox = 12;

uint32_t Number(const nlohmann::json& j, const std::string& what) {
    return DataNumber(j, "ghost", what);
}
std::vector<uint32_t> Numbers(const nlohmann::json& j, const std::string& what) {
    if (!j.is_array())
        throw std::runtime_error("ghost: " + what + " wants a list of numbers");
    std::vector<uint32_t> out;
    for (const auto& v : j) out.push_back(Number(v, what));
    return out;
}
// Uses find because operator[] would add an entry of 0 to the account's items. An item that is not
// there counts as 0.
uint32_t HeldOf(const DevAccount& account, uint32_t id) {
    auto it = account.character.items.find(id);
    return it == account.character.items.end() ? 0 : it->second;
}
// Takes pieces of items and reports their new totals in one notice.
std::string TakeItems(DevAccount& account, const std::vector<std::pair<uint32_t, uint32_t>>& items) {
    P::LOBBY2CLIENT_ReduceThings things;
    for (const auto& [id, count] : items) {
        auto it = account.character.items.find(id);
        if (it == account.character.items.end())
            continue;
        // Takes no more than is held, so the unsigned total cannot wrap: 5 taken from 3 leaves 0.
        // An item that is not held at all is skipped and does not appear in the notice.
        it->second -= std::min(it->second, count);
        P::ItemInfo* record = things.add_items();
        record->set_templateid(id);
        record->set_totalnum(it->second);
        // The erase comes after the record is filled, since it invalidates the iterator. The
        // notice therefore still lists a used-up item with a total of 0, while the account no
        // longer has an entry for it.
        if (it->second == 0)
            account.character.items.erase(it);
    }
    return GameFrame(P::LOBBY2CLIENT_REDUCE_THINGS_NTF, things);
}
// The account's own side is built by CampaignFeature, so a change there also shows in the fights
// and the ranking here.
void Me(const DevAccount& account, P::ClientBattlePlayer* me) {
    CampaignFeature::FillBattlePlayer(account, *me);
}
}  // namespace

// Builds a battle player from a configured ranking entry. Such an entry has no data for single
// heroes, so each hero takes the player's level and a fixed evolution level, and its place in the
// list becomes its position. Heroes after the fifth are left out.
void GhostFeature::Them(const Ranked& r, uint64_t charId, P::ClientBattlePlayer* p) {
    p->set_charid(charId);
    p->set_charname(r.name);
    p->set_charlevel(r.level);
    p->set_photo(r.photo);
    p->set_effect(r.power);
    p->set_viplevel(r.vip);
    p->set_position(0);
    p->set_isrobot(0);
    for (size_t slot = 0; slot < r.heroes.size() && slot < 5; ++slot) {
        P::ClientBattleHero* h = p->add_hero();
        h->set_templateid(r.heroes[slot]);
        h->set_level(r.level);
        h->set_evolutionlevel(1);
        h->set_forcelevel(0);
        h->set_effect(0);
        h->set_postion(static_cast<uint32_t>(slot));
    }
}

// Two rules apply to absent keys. The single numbers, winRewards and achievements keep their
// earlier value, while vipFights, diagrams, openChapters, resolve and rank are rebuilt on each
// call and fall back to empty or to a derived default.
void GhostFeature::Configure(const nlohmann::json& data) {
    if (!data.is_object() || !data.contains("ghost"))
        return;
    const nlohmann::json& c = data.at("ghost");
    if (!c.is_object())
        throw std::runtime_error("ghost: wants an object");
    // At least 1, because the opponent number is advanced with a modulo by this value and 0 would
    // divide by zero.
    if (c.contains("opponents"))
        m_opponents = std::max(1u, Number(c.at("opponents"), "opponents"));
    if (c.contains("freeFights"))
        m_freeFights = Number(c.at("freeFights"), "freeFights");
    if (c.contains("freeRefreshes"))
        m_freeRefreshes = Number(c.at("freeRefreshes"), "freeRefreshes");
    if (c.contains("refreshPrice"))
        m_refreshPrice = Number(c.at("refreshPrice"), "refreshPrice");
    if (c.contains("winRewards"))
        m_winRewards = DataItems(c.at("winRewards"), "ghost", "winRewards");
    if (c.contains("winCoins"))
        m_winCoins = Number(c.at("winCoins"), "winCoins");
    if (c.contains("valuePerLevel"))
        m_valuePerLevel = Number(c.at("valuePerLevel"), "valuePerLevel");
    if (c.contains("adventurePerDraw"))
        m_adventurePerDraw = Number(c.at("adventurePerDraw"), "adventurePerDraw");
    m_vipFights = c.contains("vipFights") ? Numbers(c.at("vipFights"), "vipFights") : std::vector<uint32_t>();
    m_diagrams.clear();
    for (const auto& j : c.value("diagrams", nlohmann::json::array())) {
        if (!j.is_object() || !j.contains("id") || !j.contains("chapter") || !j.contains("items"))
            throw std::runtime_error("ghost: a diagram wants \"id\", \"chapter\" and \"items\"");
        Diagram d;
        d.id = Number(j.at("id"), "diagram id");
        d.chapter = Number(j.at("chapter"), "diagram chapter");
        d.items = Numbers(j.at("items"), "diagram items");
        // A maximum of 0 is raised to 1, so each diagram can be activated at least once.
        d.max = j.contains("max") ? std::max(1u, Number(j.at("max"), "diagram max")) : 1;
        m_diagrams.push_back(std::move(d));
    }
    // Has to follow the loop above, as the default is the chapter of the first diagram listed:
    // diagrams in chapters 1, 1 and 2 open only chapter 1. Without any diagrams no chapter is
    // open.
    m_openChapters = c.contains("openChapters") ? Numbers(c.at("openChapters"), "openChapters")
                     : m_diagrams.empty()       ? std::vector<uint32_t>()
                                                : std::vector<uint32_t>{m_diagrams.front().chapter};
    if (c.contains("achievements"))
        m_achievements = Numbers(c.at("achievements"), "achievements");
    m_resolve.clear();
    if (c.contains("resolve")) {
        if (!c.at("resolve").is_object())
            throw std::runtime_error("ghost: resolve wants {\"<itemId>\": coins}");
        // The keys are item ids written as text; the value is the price in coins for one piece.
        for (const auto& [key, value] : c.at("resolve").items())
            m_resolve[DataKey(key, "ghost", "resolve item")] = Number(value, "resolve coins");
    }
    m_rank.clear();
    for (const auto& j : c.value("rank", nlohmann::json::array())) {
        if (!j.is_object())
            throw std::runtime_error("ghost: a rank entry wants an object");
        Ranked r;
        r.name = j.value("name", std::string("?"));
        r.server = j.value("server", std::string("S1"));
        r.value = j.contains("value") ? Number(j.at("value"), "rank value") : 0;
        r.count = j.contains("count") ? Number(j.at("count"), "rank count") : 0;
        // Level is raised to at least 1, and Them passes it on to the heroes too. The other
        // numbers may be 0.
        r.level = j.contains("level") ? std::max(1u, Number(j.at("level"), "rank level")) : 1;
        r.vip = j.contains("vip") ? Number(j.at("vip"), "rank vip") : 0;
        r.photo = j.contains("photo") ? Number(j.at("photo"), "rank photo") : 0;
        r.power = j.contains("power") ? Number(j.at("power"), "rank power") : 0;
        if (j.contains("heroes"))
            r.heroes = Numbers(j.at("heroes"), "rank heroes");
        m_rank.push_back(std::move(r));
    }
}

// Copies the open chapters once, on the first use of the account. The filled flag is needed
// because operator[] creates the entry silently, and a second copy would throw away the chapters
// opened since. Configure must have run before that first use, since later changes to openChapters
// do not reach an existing state.
GhostFeature::State& GhostFeature::Of(const DevAccount& account) {
    State& s = m_states[account.accountId];
    if (!s.filled) {
        s.filled = true;
        s.chapters = m_openChapters;
    }
    return s;
}

std::string GhostFeature::Counter(uint32_t type, uint32_t value) const {
    return RefreshTimesNotice(type, value);
}

// Sends three totals together, not differences, so repeating the notice does no harm. Handlers
// call it after they have changed the state.
std::string GhostFeature::Coins(const State& s) const {
    return BaseInfoUpdate({{kGhostCoin, s.coins}, {kAdventure, s.adventure}, {kDiagram, s.value}});
}

// A VIP level beyond the end of the list adds nothing. With 5 free fights and vipFights {0, 2},
// level 1 has 7 fights and level 2 is back at 5.
uint32_t GhostFeature::FightsOf(const DevAccount& account) const {
    const uint32_t vip = account.character.vipLevel;
    return m_freeFights + (vip < m_vipFights.size() ? m_vipFights[vip] : 0);
}

// For each item, lists the activated diagrams that use it. If item 7 is in diagrams 1 and 2 and
// only 1 has a level, the entry for 7 names 1 alone. An item without an activated diagram is still
// sent, with no diagram ids.
std::string GhostFeature::ActiveItems(const State& s, const std::vector<uint32_t>& items) const {
    P::LOBBY2CLIENT_GhostActive_Ntf ntf;
    ntf.set_ret(0);
    for (uint32_t item : items) {
        P::Ghost* g = ntf.add_ghost();
        g->set_id(item);
        for (const Diagram& d : m_diagrams)
            if (s.levels.count(d.id) && std::find(d.items.begin(), d.items.end(), item) != d.items.end())
                g->add_activeid(d.id);
    }
    return GameFrame(P::LOBBY2CLIENT_GHOSTACTIVE_NTF, ntf);
}

// The highest activated achievement travels with the character data and not in the login notices
// below.
void GhostFeature::AddToCharInfo(const DevAccount& account, P::LOBBY2CLIENT_CharInfo& info) {
    info.set_diagramachievemaxid(Of(account).maxAchievement);
}

void GhostFeature::AddToLoginBundle(const DevAccount& account, const Reply& reply) {
    // A new account starts at 0 everywhere; a returning one gets back what it had.
    const State& s = Of(account);
    // One total above 0 is enough to send all three, as Coins carries them in a single notice.
    if (s.coins != 0 || s.value != 0 || s.adventure != 0)
        reply(Coins(s));
    if (s.fights != 0)
        reply(Counter(kChallengeTimes, s.fights));
    if (s.refreshes != 0)
        reply(Counter(kRefreshTimes, s.refreshes));
}

constexpr DevRoute<GhostFeature> GhostFeature::kRoutes[] = {
    {P::CLIENT2LOBBY_ENTERGHOST_REQ, &GhostFeature::Enter},
    {P::CLIENT2LOBBY_GENERALEXERCISE_REQ, &GhostFeature::Exercise},
    {P::CLIENT2LOBBY_GENERALEXERCISERESULT_REQ, &GhostFeature::ExerciseResult},
    {P::CLIENT2LOBBY_REFRESHEXERCISEBOSS_REQ, &GhostFeature::RefreshBoss},
    {P::CLIENT2LOBBY_UPGRADEDIAGRAM_REQ, &GhostFeature::Upgrade},
    {P::CLIENT2LOBBY_DIAGRAMACHIEVEACTIVATE_REQ, &GhostFeature::ActivateAchievement},
    {P::CLIENT2LOBBY_CANRESOLVELIST_REQ, &GhostFeature::Resolvable},
    {P::CLIENT2LOBBY_BATCHRESOLVE_REQ, &GhostFeature::Resolve},
    {P::CLIENT2LOBBY_SYN_WAKEEQUIP_REQ, &GhostFeature::ResolvePieces},
    {P::CLIENT2LOBBY_OPEN_BOX_REQ, &GhostFeature::Draw},
    {P::CLIENT2LOBBY_GETGLOBALSERVERRANK_REQ, &GhostFeature::Ranking},
};

bool GhostFeature::OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    // Two rows with the same command id stop the build.
    static_assert(DistinctIds(kRoutes), "a command id stands twice in the table");
    return Zel::DevServer::Answer(*this, kRoutes, account, frame, reply);
}

bool GhostFeature::Enter(DevAccount& account, const FrameServer::Frame&, const Reply& reply) {
    State& s = Of(account);
    P::LOBBY2CLIENT_EnterGhost_Ret ret;
    ret.set_ret(0);
    ret.set_id(s.opponent);
    // Every open chapter is sent, even one without an activated diagram, which goes out empty.
    // Diagrams appear only once they have a level, in the order of the configuration.
    for (uint32_t chapter : s.chapters) {
        P::DiagramChapterMap* map = ret.add_chapters();
        map->set_id(chapter);
        for (const Diagram& d : m_diagrams)
            if (d.chapter == chapter)
                if (auto it = s.levels.find(d.id); it != s.levels.end()) {
                    P::Diagram* out = map->add_diagram();
                    out->set_id(d.id);
                    out->set_level(it->second);
                }
    }
    Say("ghost: entered with opponent " + std::to_string(s.opponent) + " and " +
        std::to_string(s.chapters.size()) + " chapters");
    reply(GameFrame(P::LOBBY2CLIENT_ENTERGHOST_RET, ret));
    return true;
}

// The fight is counted when it starts and not when its result arrives, so a fight that is broken
// off is used up too. With 5 fights allowed, the request at fights 4 is accepted and raises the
// count to 5, and the next one is refused without any change.
bool GhostFeature::Exercise(DevAccount& account, const FrameServer::Frame&, const Reply& reply) {
    State& s = Of(account);
    P::LOBBY2CLIENT_GeneralExercise_Ret ret;
    if (s.fights >= FightsOf(account)) {
        ret.set_ret(kNoFights);
        Say("ghost: no fights left");
    } else {
        ++s.fights;
        ret.set_ret(0);
        Me(account, ret.mutable_self());
        reply(Counter(kChallengeTimes, s.fights));
        Say("ghost: fight " + std::to_string(s.fights) + " against opponent " + std::to_string(s.opponent));
    }
    reply(GameFrame(P::LOBBY2CLIENT_GENERALEXERCISE_RET, ret));
    return true;
}

bool GhostFeature::ExerciseResult(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_GeneralExerciseResult_Req req;
    if (!Read(req, frame, "ghost: unreadable fight result"))
        return true;
    State& s = Of(account);
    P::LOBBY2CLIENT_GeneralExerciseResult_Ret ret;
    ret.set_ret(0);
    ret.set_iswin(req.iswin());
    if (req.iswin()) {
        // The rewards are listed in the reply for display and granted separately below; both use
        // m_winRewards, so they agree. Coins are kept in the state and not among the items, so
        // they get a source entry of their own.
        AddItemSources(ret.mutable_sources(), m_winRewards);
        P::ClientSource* coins = ret.add_sources();
        coins->set_sourcetype(1);
        coins->set_sourceid(kGhostCoin);
        coins->set_sourcenum(m_winCoins);
        s.coins += m_winCoins;
        if (!m_winRewards.empty())
            reply(ItemsFeature::Grant(account, m_winRewards));
        reply(Coins(s));
        // Opponents are numbered from 1 and wrap round: with three of them, 1 leads to 2, 2 to 3
        // and 3 back to 1. A lost fight keeps the same opponent. The reply reads the number after
        // this step, so it names the next one.
        s.opponent = s.opponent % m_opponents + 1;
    }
    ret.set_id(s.opponent);
    Say(std::string("ghost: fight ") + (req.iswin() ? "won" : "lost") + ", next opponent " +
        std::to_string(s.opponent));
    reply(GameFrame(P::LOBBY2CLIENT_GENERALEXERCISERESULT_RET, ret));
    return true;
}

bool GhostFeature::RefreshBoss(DevAccount& account, const FrameServer::Frame&, const Reply& reply) {
    State& s = Of(account);
    P::LOBBY2CLIENT_RefreshExerciseBoss_Ret ret;
    // Judged before the count goes up: with 2 free refreshes, those made at counts 0 and 1 are
    // free and the one at 2 costs diamonds.
    const bool free = s.refreshes < m_freeRefreshes;
    if (!free && account.character.diamonds < m_refreshPrice) {
        ret.set_ret(kNoDiamonds);
        Say("ghost: refresh refused, diamonds short");
        reply(GameFrame(P::LOBBY2CLIENT_REFRESHEXERCISEBOSS_RET, ret));
        return true;
    }
    if (!free) {
        // The test above already refused an account with too few diamonds, so this unsigned
        // subtraction cannot wrap.
        account.character.diamonds -= m_refreshPrice;
        reply(BaseInfoUpdate({{kDiamond, account.character.diamonds}}));
    }
    // Free and paid refreshes both count, so the number sent is that of all refreshes made.
    ++s.refreshes;
    s.opponent = s.opponent % m_opponents + 1;
    reply(Counter(kRefreshTimes, s.refreshes));
    ret.set_ret(0);
    ret.set_id(s.opponent);
    Say(std::string("ghost: ") + (free ? "free" : "paid") + " refresh to opponent " +
        std::to_string(s.opponent));
    reply(GameFrame(P::LOBBY2CLIENT_REFRESHEXERCISEBOSS_RET, ret));
    return true;
}

bool GhostFeature::ActivateAchievement(DevAccount& account, const FrameServer::Frame& frame,
                                       const Reply& reply) {
    P::CLIENT2LOBBY_DiagramAchieveActivate_Req req;
    if (!Read(req, frame, "ghost: unreadable achievement request"))
        return true;
    State& s = Of(account);
    P::LOBBY2CLIENT_DiagramAchieveActivate_Ret ret;
    // Achievements are activated one at a time and in order, with ids from 1. This test also keeps
    // the index below within the list, which is why it has to come first in the condition.
    const bool next = req.id() == s.maxAchievement + 1 && req.id() <= m_achievements.size();
    // With thresholds {10, 30} and achievement 1 active, id 2 is refused at a value of 25 and
    // accepted at 30; id 3 is refused at any value because the list ends. Nothing is deducted from
    // the value.
    if (!next || s.value < m_achievements[req.id() - 1]) {
        ret.set_ret(kNotReached);
        Say("ghost: achievement " + std::to_string(req.id()) + " refused");
    } else {
        s.maxAchievement = req.id();
        ret.set_ret(0);
        ret.set_maxid(s.maxAchievement);
        Say("ghost: achievement " + std::to_string(req.id()) + " activated");
    }
    reply(GameFrame(P::LOBBY2CLIENT_DIAGRAMACHIEVEACTIVATE_RET, ret));
    return true;
}

bool GhostFeature::Resolvable(DevAccount& account, const FrameServer::Frame&, const Reply& reply) {
    P::LOBBY2CLIENT_CanResolveList_Ret ret;
    ret.set_ret(0);
    // Offers only items that have a configured price and of which at least one is held, in
    // ascending order of item id.
    for (const auto& [item, coins] : m_resolve)
        if (HeldOf(account, item) > 0)
            ret.add_ghostlist(item);
    Say("ghost: " + std::to_string(ret.ghostlist_size()) + " items can be resolved");
    reply(GameFrame(P::LOBBY2CLIENT_CANRESOLVELIST_RET, ret));
    return true;
}

bool GhostFeature::Ranking(DevAccount& account, const FrameServer::Frame&, const Reply& reply) {
    const State& s = Of(account);
    P::LOBBY2CLIENT_GetGlobalServerRank_Ret ret;
    ret.set_ret(0);
    // A copy, so that the account's own row and the sorting leave the configured ranking
    // unchanged.
    std::vector<Ranked> all = m_rank;
    Ranked me;
    me.name = account.character.name;
    me.server = "Local";
    me.value = s.value;
    me.count = s.levels.size();
    me.self = true;
    all.push_back(std::move(me));
    // The account's row was added last and the sort is stable, so on equal values it stands behind
    // the configured players. Against 50, 30 and 30, an account with a value of 30 is ranked
    // fourth.
    std::stable_sort(all.begin(), all.end(),
                     [](const Ranked& a, const Ranked& b) { return a.value > b.value; });
    for (size_t k = 0; k < all.size(); ++k) {
        P::PlayerRankData* d = ret.add_data();
        d->set_type(1);
        // Configured players have no id of their own and get one from their place in the sorted
        // list, 3000 for the first. The same player can therefore have another id after the
        // account has moved in the ranking.
        d->set_charid(all[k].self ? account.accountId : 3000 + k);
        d->set_server_name(all[k].server);
        d->set_rank_value(all[k].value);
        d->set_value1(all[k].value);
        d->set_value2(all[k].count);
        d->set_rank(static_cast<uint32_t>(k + 1));
        P::ClientBattlePlayer* p = d->mutable_battle_player();
        if (all[k].self) {
            Me(account, p);
            ret.set_myrank(static_cast<uint32_t>(k + 1));
        } else {
            // Reuses the id just set on the row, so the row and its battle player agree.
            Them(all[k], d->charid(), p);
        }
    }
    Say("ghost: ranking of " + std::to_string(all.size()) + " players");
    reply(GameFrame(P::LOBBY2CLIENT_GETGLOBALSERVERRANK_RET, ret));
    return true;
}

bool GhostFeature::Upgrade(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_UpgradeDiagram_Req req;
    if (!Read(req, frame, "ghost: unreadable diagram request"))
        return true;
    State& s = Of(account);
    P::LOBBY2CLIENT_UpgradeDiagram_Ret ret;
    auto d = std::find_if(m_diagrams.begin(), m_diagrams.end(),
                          [&](const Diagram& x) { return x.id == req.diagramid(); });
    // The iterator may be used only if the diagram was found. The checks below rely on this: they
    // are reached only when open is true.
    const bool open = d != m_diagrams.end() &&
                      std::find(s.chapters.begin(), s.chapters.end(), d->chapter) != s.chapters.end();
    // The first reason that applies is reported: no such diagram or its chapter closed, then full
    // level, then an item missing. Nothing has been changed up to this point, so a refusal costs
    // nothing. The count comes before operator[] because a mere lookup would create a level, and
    // having an entry is what marks a diagram as activated.
    uint32_t refusal = 0;
    if (!open)
        refusal = kNoDiagram;
    else if (s.levels.count(d->id) && s.levels[d->id] >= d->max)
        refusal = kFullLevel;
    else if (std::any_of(d->items.begin(), d->items.end(),
                         [&](uint32_t item) { return HeldOf(account, item) == 0; }))
        refusal = kItemMissing;
    if (refusal != 0) {
        ret.set_ret(refusal);
        Say("ghost: diagram " + std::to_string(req.diagramid()) + " refused");
        reply(GameFrame(P::LOBBY2CLIENT_UPGRADEDIAGRAM_RET, ret));
        return true;
    }
    std::vector<std::pair<uint32_t, uint32_t>> used;
    for (uint32_t item : d->items) used.emplace_back(item, 1);
    reply(TakeItems(account, used));
    // A diagram without an entry starts from 0, so its first upgrade creates the entry and gives
    // level 1. This must come before the chapter check and ActiveItems, which both look for that
    // entry.
    const uint32_t level = ++s.levels[d->id];
    s.value += m_valuePerLevel;
    // A chapter whose diagrams are all activated opens the next one.
    const bool chapterDone = std::all_of(m_diagrams.begin(), m_diagrams.end(), [&](const Diagram& x) {
        return x.chapter != d->chapter || s.levels.count(x.id);
    });
    // If no chapter opens now, the reply names the chapter opened last.
    uint32_t unlock = s.chapters.empty() ? 0 : s.chapters.back();
    // Opens one chapter at most, that of the first diagram in configured order with a higher
    // chapter number that is not open yet. With diagrams in chapters 1, 1 and 2, activating the
    // second one of chapter 1 opens chapter 2. The order of the configuration decides, not the
    // lowest number.
    if (chapterDone)
        for (const Diagram& x : m_diagrams)
            if (x.chapter > d->chapter &&
                std::find(s.chapters.begin(), s.chapters.end(), x.chapter) == s.chapters.end()) {
                s.chapters.push_back(x.chapter);
                unlock = x.chapter;
                break;
            }
    reply(ActiveItems(s, d->items));
    reply(Coins(s));
    ret.set_ret(0);
    ret.mutable_diagram()->set_id(d->id);
    ret.mutable_diagram()->set_level(level);
    ret.set_unlockmaxid(unlock);
    Say("ghost: diagram " + std::to_string(d->id) + " at level " + std::to_string(level) + ", value " +
        std::to_string(s.value));
    reply(GameFrame(P::LOBBY2CLIENT_UPGRADEDIAGRAM_RET, ret));
    return true;
}

bool GhostFeature::Resolve(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_BatchResolve_Req req;
    if (!Read(req, frame, "ghost: unreadable resolve request"))
        return true;
    State& s = Of(account);
    P::LOBBY2CLIENT_BatchResolve_Ret ret;
    std::vector<std::pair<uint32_t, uint32_t>> taken;
    uint32_t coins = 0;
    std::string ids;
    // Each listed item is resolved with everything held of it: 3 pieces at a price of 10 give 30
    // coins. Items without a price or not held are passed over, and the request is refused only
    // when none is left.
    for (uint32_t item : req.ghostlist()) {
        auto price = m_resolve.find(item);
        const uint32_t held = HeldOf(account, item);
        if (price == m_resolve.end() || held == 0)
            continue;
        taken.emplace_back(item, held);
        coins += price->second * held;
        ids += (ids.empty() ? "" : ",") + std::to_string(item) + "x" + std::to_string(held);
    }
    if (taken.empty()) {
        ret.set_ret(kItemMissing);
        Say("ghost: nothing resolved");
        reply(GameFrame(P::LOBBY2CLIENT_BATCHRESOLVE_RET, ret));
        return true;
    }
    // The amounts were read from the account just above, so the full counts are taken.
    reply(TakeItems(account, taken));
    s.coins += coins;
    reply(Coins(s));
    ret.set_ret(0);
    P::ClientSource* src = ret.add_sources();
    src->set_sourcetype(1);
    src->set_sourceid(kGhostCoin);
    src->set_sourcenum(coins);
    Say("ghost: resolved " + ids + " for " + std::to_string(coins) + " coins");
    reply(GameFrame(P::LOBBY2CLIENT_BATCHRESOLVE_RET, ret));
    return true;
}

// Resolves a chosen number of pieces of one item, where Resolve takes all that is held. It shares
// its command with other uses: a different operation, an item without a price or an unreadable
// body returns false and leaves the frame unanswered here.
bool GhostFeature::ResolvePieces(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    constexpr uint32_t kResolveOperation = 2;
    P::CLIENT2LOBBY_SynWakeEquip_Req req;
    if (!P::Decode(&req, frame.body.data(), frame.body.size()) || req.operate() != kResolveOperation)
        return false;
    auto price = m_resolve.find(req.itemid());
    if (price == m_resolve.end())
        return false;
    const uint32_t pieces = req.itemnum();
    const uint32_t held = HeldOf(account, req.itemid());
    P::LOBBY2CLIENT_SynWakeEquip_Ret ret;
    // Asking for more than is held is refused outright and not cut down, so the payment below
    // always matches the pieces taken.
    if (pieces == 0 || pieces > held) {
        ret.set_ret(kItemMissing);
        Say("ghost: resolving " + std::to_string(pieces) + " of " + std::to_string(req.itemid()) +
            " refused, " + std::to_string(held) + " held");
        reply(GameFrame(P::LOBBY2CLIENT_SYN_WAKEEQUIP_RET, ret));
        return true;
    }
    // Multiplied in 64 bits, since price times pieces can exceed 32 bits.
    const uint64_t coins = static_cast<uint64_t>(price->second) * pieces;
    State& s = Of(account);
    reply(TakeItems(account, {std::make_pair(req.itemid(), pieces)}));
    // The sum is formed in 64 bits and stops at the largest 32-bit value, so a huge gain cannot
    // wrap the coins back to a small number.
    s.coins = static_cast<uint32_t>(std::min<uint64_t>(s.coins + coins, 0xffffffffULL));
    reply(Coins(s));
    ret.set_ret(0);
    P::ClientSource* src = ret.add_sources();
    src->set_sourcetype(1);
    src->set_sourceid(kGhostCoin);
    src->set_sourcenum(static_cast<uint32_t>(std::min<uint64_t>(coins, 0xffffffffULL)));
    Say("ghost: resolved " + std::to_string(req.itemid()) + "x" + std::to_string(pieces) + " for " +
        std::to_string(coins) + " coins");
    reply(GameFrame(P::LOBBY2CLIENT_SYN_WAKEEQUIP_RET, ret));
    return true;
}

bool GhostFeature::Draw(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_OpenBox_Req req;
    // The callback may be unset, in which case no draw is handled here.
    if (!recruit || !P::Decode(&req, frame.body.data(), frame.body.size()))
        return false;  // the recruitment answers (and refuses an unreadable draw) as it does for every box
    const uint32_t box = static_cast<uint32_t>(req.openboxtype());
    if (box < kGhostFreeBox || box > kGhostFiveBox)
        return false;
    // The recruitment's answer goes out as it is, but for the draw's reply, which gets the adventure points.
    const Reply withPoints = [this, &account, &reply](std::string bytes) {
        constexpr size_t kHeader = 8;  // length and command id
        uint32_t id = 0;
        // The command id follows four bytes of length. A frame shorter than the header leaves id
        // at 0, and the copy never reads past its end.
        if (bytes.size() >= kHeader)
            std::memcpy(&id, bytes.data() + 4, 4);
        P::LOBBY2CLIENT_OpenBox_Ret ret;
        // Other notices, refused draws and replies that cannot be decoded pass through with their
        // bytes unchanged and earn no points.
        if (id != P::LOBBY2CLIENT_OPEN_BOX_RET ||
            !P::Decode(&ret, bytes.data() + kHeader, bytes.size() - kHeader) || ret.ret() != 0) {
            reply(std::move(bytes));
            return;
        }
        State& s = Of(account);
        // Points are counted for each source in the reply: 100 held, 5 per draw and 10 sources
        // make 150. The sum is taken in 64 bits and then capped, so it cannot wrap.
        const uint64_t total = uint64_t{s.adventure} + uint64_t{m_adventurePerDraw} * ret.sources_size();
        s.adventure = static_cast<uint32_t>(std::min<uint64_t>(total, 1'000'000'000));
        // Adds one entry per source, so the adventure list grows in step with the sources list.
        for (int k = 0; k < ret.sources_size(); ++k) ret.add_adventure(m_adventurePerDraw);
        reply(Coins(s));
        Say("ghost: draw " + std::to_string(ret.openboxtype()) + " of " + std::to_string(ret.sources_size()) +
            ", adventure points " + std::to_string(s.adventure));
        // The reply is encoded again because its body has grown, which also renews the length in
        // the header.
        reply(GameFrame(P::LOBBY2CLIENT_OPEN_BOX_RET, ret));
    };
    return recruit(account, frame, withPoints);
}

}  // namespace Zel::DevServer
