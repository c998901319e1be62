/*
 * Runs the conquest of manors, timed hero patrols, friends' lands and manor skills. Winning a
 * battle raises an account's passed count, which in turn opens manors for StartPatrol and UpSkill.
 * A background thread in Clock adds events to running patrols and announces them, and
 * PatrolRewards later sums those events and frees the manor. The request handlers and that thread
 * share the territories and the friend list, so m_lock must be held wherever either is used.
 */
#include "devserver/features/TerritoryFeature.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "devserver/DevServer.h"
#include "devserver/features/CampaignFeature.h"
#include "devserver/features/ItemsFeature.h"
#include "protocol/Codec.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "protocol/proto/territory.pb.h"

namespace Zel::DevServer {

namespace P = Zel::Protocol;

namespace {

uint32_t Number(const nlohmann::json& j, const std::string& what) {
    return DataNumber(j, "territory", what);
}
std::vector<std::pair<uint32_t, uint32_t>> Items(const nlohmann::json& list, const std::string& what) {
    return DataItems(list, "territory", what);
}
// Cut to 32 bits, the width used for the times in patrols and messages.
uint32_t Now() {
    return static_cast<uint32_t>(NowSeconds());
}
}  // namespace

// The thread starts in the constructor's body, when the members it locks and waits on are already
// initialised.
TerritoryFeature::TerritoryFeature() {
    m_clock = std::thread([this] { Clock(); });
}

// The thread uses this object's members, so it has to end before they are destroyed. Destroying a
// std::thread that is still joinable would also terminate the program.
TerritoryFeature::~TerritoryFeature() {
    {
        // The flag is set under the lock because Clock reads it there. The lock is released before
        // the notification, so the woken thread can take it at once.
        std::lock_guard lock(m_lock);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_clock.joinable())
        m_clock.join();
}

// Absent keys keep their present values, but the friends are replaced whenever "territory" is
// given.
void TerritoryFeature::Configure(const nlohmann::json& data) {
    if (!data.is_object() || !data.contains("territory"))
        return;
    const nlohmann::json& c = data.at("territory");
    if (!c.is_object())
        throw std::runtime_error("territory: wants an object");
    // Needed even at start-up, as the clock thread has been running since construction and reads
    // these settings.
    std::lock_guard lock(m_lock);
    if (c.contains("manors"))
        m_manors = std::max(1u, Number(c.at("manors"), "manors"));
    if (c.contains("skillLevels"))
        m_skillLevels = Number(c.at("skillLevels"), "skillLevels");
    if (c.contains("lengths")) {
        // StartPatrol picks an entry by a number counted from 1, so an empty list would leave no
        // patrol that could be started.
        m_lengths.clear();
        for (const auto& j : c.at("lengths")) m_lengths.push_back(Number(j, "lengths"));
        if (m_lengths.empty())
            throw std::runtime_error("territory: lengths wants at least one");
    }
    // At least 1, because Clock multiplies it by the number of events to see when a patrol has had
    // its share. With 0 that limit would never be reached, and each tick would add an event.
    if (c.contains("eventSeconds"))
        m_eventSeconds = std::max(1u, Number(c.at("eventSeconds"), "eventSeconds"));
    if (c.contains("eventWord"))
        m_eventWord = Number(c.at("eventWord"), "eventWord");
    if (c.contains("eventRewards"))
        m_eventRewards = Items(c.at("eventRewards"), "eventRewards");
    if (c.contains("conquestRewards"))
        m_conquestRewards = Items(c.at("conquestRewards"), "conquestRewards");
    if (c.contains("suppressPerDay"))
        m_suppressPerDay = Number(c.at("suppressPerDay"), "suppressPerDay");
    m_friends.clear();
    for (const auto& j : c.value("friends", nlohmann::json::array())) {
        Friend f;
        auto num = [&j](const char* key, uint32_t fallback) {
            return j.contains(key) ? Number(j.at(key), key) : fallback;
        };
        // The id is checked and read directly because it has 64 bits, while Number returns 32.
        if (!j.is_object() || !j.contains("charId") || !j.at("charId").is_number_unsigned())
            throw std::runtime_error("territory: a friend wants a \"charId\"");
        f.charId = j.at("charId").get<uint64_t>();
        f.name = j.value("name", std::string("?"));
        f.photo = num("photo", 0);
        f.level = num("level", 1);
        f.star = num("star", 0);
        f.offlineAgo = num("offlineAgo", 0);
        f.passed = num("passed", 0);
        // Manor and hero are required, and at() throws without them; riot is optional.
        for (const auto& w : j.value("patrols", nlohmann::json::array()))
            f.patrols.push_back(
                {Number(w.at("manor"), "manor"), Number(w.at("hero"), "hero"), w.value("riot", false)});
        m_friends.push_back(std::move(f));
    }
}

// Total over all accounts, counted by Clock, hence the lock.
uint32_t TerritoryFeature::EventsPushed() const {
    std::lock_guard lock(m_lock);
    return m_pushed;
}

// Used for the player's own manors and for friends' alike. A default Patrol yields the record of a
// manor where nobody patrols.
void TerritoryFeature::Fill(const Patrol& p, uint32_t manor, P::PlayerTerritoryChapter& out) const {
    out.set_chapter_id(manor);
    out.set_hero_id(p.hero);
    out.set_begin_time(p.begin);
    out.set_end_time(p.end);
    out.set_patrol_type(p.gains);
    out.set_next_event_time(p.nextEvent);
    for (const Event& e : p.events) {
        P::PlayerTerritoryEvent* pe = out.add_event();
        pe->set_id(e.id);
        pe->set_type(e.type);
        pe->set_begin_time(e.begin);
        pe->set_rate(e.rate);
        AddItemSources(pe->mutable_sources(), e.items);
    }
}

// The caller must hold m_lock, since the territory's maps are read here while Clock may want to
// add events.
std::string TerritoryFeature::InfoRecord(const Territory& t, uint32_t ret, uint32_t cmd) const {
    (void)cmd;
    P::LOBBY2CLIENT_GetPlayerTerritoryInfo_Ret msg;
    msg.set_ret(ret);
    P::PlayerTerritoryInfo* info = msg.mutable_info();
    info->set_passed_chapterid(t.passed);
    // Every manor gets an entry in order from 1, whether or not it is conquered or patrolled, so
    // the list always has m_manors items.
    for (uint32_t manor = 1; manor <= m_manors; ++manor) {
        auto it = t.patrols.find(manor);
        Fill(it != t.patrols.end() ? it->second : Patrol{}, manor, *info->add_item());
    }
    // Skills are numbered like the manors; one that was never raised is sent with level 0.
    for (uint32_t manor = 1; manor <= m_manors; ++manor) {
        P::TerritorySkill* s = info->add_skill();
        s->set_id(manor);
        auto it = t.skills.find(manor);
        s->set_level(it != t.skills.end() ? it->second : 0);
    }
    return GameFrame(P::LOBBY2CLIENT_GETPLAYERTERRITORYINFO_RET, msg);
}

// OnRequest checks this table at compile time for a command id that stands in it twice, so a new
// handler needs just its line here.
constexpr DevRoute<TerritoryFeature> TerritoryFeature::kRoutes[] = {
    {P::CLIENT2LOBBY_GETPLAYERTERRITORYINFO_REQ, &TerritoryFeature::GetInfo},
    {P::CLIENT2LOBBY_GETPLAYERTERRITORYBATTLEPLAYER_REQ, &TerritoryFeature::ConquestBattle},
    {P::CLIENT2LOBBY_ATTACKPLAYERTERRITORYRESULT_REQ, &TerritoryFeature::ConquestResult},
    {P::CLIENT2LOBBY_PATROLPLAYERTERRITORY_REQ, &TerritoryFeature::StartPatrol},
    {P::CLIENT2LOBBY_GETPLAYERTERRITORYREWARD_REQ, &TerritoryFeature::PatrolRewards},
    {P::CLIENT2LOBBY_GETFRIENDTERRITORYLIST_REQ, &TerritoryFeature::FriendList},
    {P::CLIENT2LOBBY_GETFRIENDTERRITORYINFO_REQ, &TerritoryFeature::FriendInfo},
    {P::CLIENT2LOBBY_SUPPRESSFRIENDTERRITORY_REQ, &TerritoryFeature::Suppress},
    {P::CLIENT2LOBBY_UPTERRITORYSKILL_REQ, &TerritoryFeature::UpSkill},
};

bool TerritoryFeature::OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    static_assert(DistinctIds(kRoutes), "a command id stands twice in the table");
    return Answer(*this, kRoutes, account, frame, reply);
}

bool TerritoryFeature::GetInfo(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    // The lock covers the lookup too: the first request of an account inserts its territory into
    // the map that Clock walks.
    std::lock_guard lock(m_lock);
    reply(InfoRecord(m_territories[account.accountId], 0, frame.id));
    return true;
}

bool TerritoryFeature::ConquestBattle(DevAccount& account, const FrameServer::Frame&, const Reply& reply) {
    P::LOBBY2CLIENT_GetPlayerTerritoryBattlePlayer_Ret ret;
    uint32_t target = 0;
    {
        std::lock_guard lock(m_lock);
        // The next manor follows the last one conquered: with 2 of 7 passed it is 3. With 7 of 7
        // the minimum would offer manor 7 again, so the next test turns it into 0, the mark for
        // nothing left.
        target = std::min(m_territories[account.accountId].passed + 1, m_manors);
        if (m_territories[account.accountId].passed >= m_manors)
            target = 0;
    }
    if (target == 0) {
        ret.set_ret(kPatroled);
        reply(GameFrame(P::LOBBY2CLIENT_GETPLAYERTERRITORYBATTLEPLAYER_RET, ret));
        return true;
    }
    ret.set_ret(0);
    ret.set_chapter_id(target);
    // The lock is already released here, as filling in the player needs only the account.
    CampaignFeature::FillBattlePlayer(account, *ret.mutable_battle_player());
    if (event)
        event("territory: battle for manor " + std::to_string(target));
    reply(GameFrame(P::LOBBY2CLIENT_GETPLAYERTERRITORYBATTLEPLAYER_RET, ret));
    return true;
}

bool TerritoryFeature::ConquestResult(DevAccount& account, const FrameServer::Frame& frame,
                                      const Reply& reply) {
    P::CLIENT2LOBBY_AttackPlayerTerritoryResult_Req req;
    if (!Read(req, frame, "territory: unreadable battle result"))
        return true;
    P::LOBBY2CLIENT_AttackPlayerTerritoryResult_Ret ret;
    bool won = false;
    {
        std::lock_guard lock(m_lock);
        Territory& t = m_territories[account.accountId];
        // Only a win at the very next manor counts. With 2 passed, a win reported for 3 raises the
        // count, and the same report sent again finds 3 passed and brings no second reward.
        if (req.iswin() && req.chapterid() == t.passed + 1 && t.passed < m_manors) {
            ++t.passed;
            won = true;
        }
        // A defeat or a repeated report also gets 0; the client learns the real standing from the
        // passed count.
        ret.set_ret(0);
        ret.set_passed_chapterid(t.passed);
    }
    if (won) {
        AddItemSources(ret.mutable_sources(), m_conquestRewards);
        reply(ItemsFeature::Grant(account, m_conquestRewards));
    }
    if (event)
        event("territory: manor " + std::to_string(req.chapterid()) + (won ? " conquered" : " not won"));
    reply(GameFrame(P::LOBBY2CLIENT_ATTACKPLAYERTERRITORYRESULT_RET, ret));
    return true;
}

bool TerritoryFeature::StartPatrol(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_PatrolPlayerTerritory_Req req;
    if (!Read(req, frame, "territory: unreadable patrol request"))
        return true;
    P::LOBBY2CLIENT_PatrolPlayerTerritory_Ret ret;
    // Looks only at the account's heroes, so it can run before the lock is taken.
    const bool owned = std::any_of(account.character.heroes.begin(), account.character.heroes.end(),
                                   [&](const auto& h) { return h.templateId == req.heroid(); });
    std::lock_guard lock(m_lock);
    Territory& t = m_territories[account.accountId];
    // A patrol stays in the map after its end until its rewards are fetched, and its hero counts
    // as busy for that long.
    const bool busy = std::any_of(t.patrols.begin(), t.patrols.end(),
                                  [&](const auto& kv) { return kv.second.hero == req.heroid(); });
    uint32_t refusal = 0;
    // The first matching reason wins: a manor not conquered, one already patrolled, a hero missing
    // or busy, then a length or gains choice out of range.
    if (req.chapterid() == 0 || req.chapterid() > t.passed)
        refusal = kNotPassed;
    else if (t.patrols.count(req.chapterid()))
        refusal = kPatroled;
    else if (!owned || busy)
        refusal = kHeroPatroling;
    else if (req.time_type() == 0 || req.time_type() > m_lengths.size() || req.gains_type() == 0)
        refusal = kNotPassed;
    if (refusal != 0) {
        ret.set_ret(refusal);
        if (event)
            event("territory: patrol of manor " + std::to_string(req.chapterid()) + " refused");
        reply(GameFrame(P::LOBBY2CLIENT_PATROLPLAYERTERRITORY_RET, ret));
        return true;
    }
    // The entry is created only after all checks have passed. Creating it sooner would make a
    // refused manor look patrolled.
    Patrol& p = t.patrols[req.chapterid()];
    p.hero = req.heroid();
    p.begin = Now();
    // The length choice counts from 1, so 1 picks the first entry; the check above keeps the index
    // in range.
    p.end = p.begin + m_lengths[req.time_type() - 1];
    p.gains = req.gains_type();
    // The first event comes after one interval, but no later than the end: a patrol of 300 seconds
    // with an interval of 600 gets it at second 300.
    p.nextEvent = std::min(p.begin + m_eventSeconds, p.end);
    ret.set_ret(0);
    Fill(p, req.chapterid(), *ret.mutable_item());
    if (event)
        event("territory: hero " + std::to_string(p.hero) + " patrols manor " +
              std::to_string(req.chapterid()) + " with gains " + std::to_string(req.gains_type()) +
              " and time " + std::to_string(req.time_type()));
    reply(GameFrame(P::LOBBY2CLIENT_PATROLPLAYERTERRITORY_RET, ret));
    // Lets Clock look at the new patrol without waiting out its tick. It can go on once this
    // handler returns and gives up the lock.
    m_wake.notify_all();
    return true;
}

bool TerritoryFeature::PatrolRewards(DevAccount& account, const FrameServer::Frame& frame,
                                     const Reply& reply) {
    P::CLIENT2LOBBY_GetPlayerTerritoryReward_Req req;
    if (!Read(req, frame, "territory: unreadable reward request"))
        return true;
    P::LOBBY2CLIENT_GetPlayerTerritoryReward_Ret ret;
    // Adds up by item id, so an item found in several events is granted as one entry.
    std::map<uint32_t, uint32_t> sum;
    {
        std::lock_guard lock(m_lock);
        Territory& t = m_territories[account.accountId];
        const uint32_t now = Now();
        for (auto it = t.patrols.begin(); it != t.patrols.end();) {
            // Manor 0 asks for all finished patrols at once. Those still running are passed over
            // and stay in the map.
            const bool asked = req.chapterid() == 0 || req.chapterid() == it->first;
            if (!asked || it->second.end > now) {
                ++it;
                continue;
            }
            // Three events with 5 of an item each and rates 1, 1 and 2 give 5 + 5 + 10 = 20.
            for (const Event& e : it->second.events)
                for (const auto& [id, count] : e.items) sum[id] += count * e.rate;
            ret.add_chapterid(it->first);
            // Removing the patrol frees both manor and hero and keeps its rewards from being
            // fetched twice. The erase returns the next entry to go on with.
            it = t.patrols.erase(it);
        }
    }
    // Covers a manor without a patrol as well as one whose patrol is still running.
    if (ret.chapterid_size() == 0) {
        ret.set_ret(kNotOver);
        reply(GameFrame(P::LOBBY2CLIENT_GETPLAYERTERRITORYREWARD_RET, ret));
        return true;
    }
    ret.set_ret(0);
    std::vector<std::pair<uint32_t, uint32_t>> items(sum.begin(), sum.end());
    AddItemSources(ret.mutable_sources(), items);
    // A patrol can end without events; the request still succeeds, but there is nothing to grant.
    if (!items.empty())
        reply(ItemsFeature::Grant(account, items));
    if (event)
        event("territory: rewards of " + std::to_string(ret.chapterid_size()) + " patrols received");
    reply(GameFrame(P::LOBBY2CLIENT_GETPLAYERTERRITORYREWARD_RET, ret));
    return true;
}

bool TerritoryFeature::FriendList(DevAccount&, const FrameServer::Frame&, const Reply& reply) {
    P::LOBBY2CLIENT_GetFriendTerritoryList_Ret ret;
    ret.set_ret(0);
    std::lock_guard lock(m_lock);
    for (const Friend& f : m_friends) {
        P::FriendTerritoryInfo* info = ret.add_item();
        info->set_charid(f.charId);
        info->set_photo(f.photo);
        info->set_level(f.level);
        info->set_name(f.name);
        info->set_territorycount(f.passed);
        info->set_territoryriotcount(static_cast<uint32_t>(
            std::count_if(f.patrols.begin(), f.patrols.end(), [](const auto& w) { return w.riot; })));
        info->set_patrolcount(static_cast<uint32_t>(f.patrols.size()));
        info->set_star(f.star);
        // The configuration gives seconds since the friend was last there, and the message wants
        // the moment itself. 0 is kept as 0 and not turned into the present time.
        info->set_offlinetime(f.offlineAgo == 0 ? 0 : Now() - f.offlineAgo);
    }
    reply(GameFrame(P::LOBBY2CLIENT_GETFRIENDTERRITORYLIST_RET, ret));
    return true;
}

bool TerritoryFeature::FriendInfo(DevAccount&, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_GetFriendTerritoryInfo_Req req;
    if (!Read(req, frame, "territory: unreadable friend request"))
        return true;
    P::LOBBY2CLIENT_GetFriendTerritoryInfo_Ret ret;
    std::lock_guard lock(m_lock);
    // The iterator leads into the shared friend list, so the lock is held until the reply is sent.
    auto f = std::find_if(m_friends.begin(), m_friends.end(),
                          [&](const Friend& x) { return x.charId == req.charid(); });
    if (f == m_friends.end()) {
        ret.set_ret(kNotPassed);
        reply(GameFrame(P::LOBBY2CLIENT_GETFRIENDTERRITORYINFO_RET, ret));
        return true;
    }
    ret.set_ret(0);
    P::PlayerTerritoryInfo* info = ret.mutable_info();
    info->set_passed_chapterid(f->passed);
    const uint32_t now = Now();
    for (uint32_t manor = 1; manor <= m_manors; ++manor) {
        // Friends' patrols aren't run by the clock. Their times are made up afresh for each
        // request, begun 60 seconds ago and ending in an hour, so they always look under way.
        Patrol p;
        for (const auto& w : f->patrols)
            if (w.manor == manor) {
                p.hero = w.hero;
                p.begin = now - 60;
                p.end = now + 3600;
                p.nextEvent = now + m_eventSeconds;
                // A riot is shown as a single event of type 1 without items, whereas the events
                // added by Clock have type 0.
                if (w.riot)
                    p.events.push_back({97107003, 1, now - 30, 1, {}});
            }
        // A manor the friend doesn't patrol is sent with the default values.
        Fill(p, manor, *info->add_item());
    }
    reply(GameFrame(P::LOBBY2CLIENT_GETFRIENDTERRITORYINFO_RET, ret));
    return true;
}

bool TerritoryFeature::Suppress(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_SuppressFriendTerritory_Req req;
    if (!Read(req, frame, "territory: unreadable suppression"))
        return true;
    P::LOBBY2CLIENT_SuppressFriendTerritory_Ret ret;
    ret.set_chapterid(req.chapterid());
    std::lock_guard lock(m_lock);
    Territory& t = m_territories[account.accountId];
    // Points into m_friends and is used only while the lock is held.
    Friend::Watch* riot = nullptr;
    for (Friend& f : m_friends)
        if (f.charId == req.charid())
            for (auto& w : f.patrols)
                if (w.manor == req.chapterid() && w.riot)
                    riot = &w;
    // The two refusals differ: kNotOver when there is no riot at that manor, kNoSuppress when
    // there is one but the account has used up its number.
    if (!riot || t.suppressed >= m_suppressPerDay) {
        ret.set_ret(riot ? kNoSuppress : kNotOver);
        reply(GameFrame(P::LOBBY2CLIENT_SUPPRESSRRIENDTERRITORY_RET, ret));
        return true;
    }
    // The friend list is shared by all accounts, so a riot put down by one is gone for the others
    // too.
    riot->riot = false;
    ++t.suppressed;
    ret.set_ret(0);
    ret.set_suppresstimes(t.suppressed);
    ret.set_currtime(Now());
    ret.set_suppress_words(97107002);
    // Both lists in the reply show the event rewards, but the grant below goes only to the
    // requesting account.
    AddItemSources(ret.mutable_sources(), m_eventRewards);
    AddItemSources(ret.mutable_friendsources(), m_eventRewards);
    reply(ItemsFeature::Grant(account, m_eventRewards));
    reply(GameFrame(P::LOBBY2CLIENT_SUPPRESSRRIENDTERRITORY_RET, ret));
    return true;
}

bool TerritoryFeature::UpSkill(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_UpTerritorySkill_Req req;
    if (!Read(req, frame, "territory: unreadable skill request"))
        return true;
    P::LOBBY2CLIENT_UpTerritorySkill_Ret ret;
    std::lock_guard lock(m_lock);
    Territory& t = m_territories[account.accountId];
    // A skill seen for the first time starts at 0. A refused id may leave such an entry behind,
    // which reads the same as none in InfoRecord.
    uint32_t& level = t.skills[req.id()];
    // A skill can be raised only when the manor of the same number is conquered, and only up to
    // m_skillLevels.
    if (req.id() == 0 || req.id() > t.passed || level >= m_skillLevels) {
        ret.set_ret(kNotPassed);
    } else {
        // The reference leads into the map, so this already stores the new level.
        ++level;
        ret.set_ret(0);
        ret.set_id(req.id());
        ret.set_level(level);
    }
    reply(GameFrame(P::LOBBY2CLIENT_UPTERRITORYSKILL_RET, ret));
    return true;
}

// While a patrol runs its clock adds an event every eventSeconds and tells the client.
void TerritoryFeature::Clock() {
    std::unique_lock lock(m_lock);
    while (!m_stopping) {
        // The wait releases the lock, which is when the handlers get their turn. Waking early does
        // no harm, since the due times are compared again on each pass.
        m_wake.wait_for(lock, std::chrono::milliseconds(200));
        // The destructor may have set the flag during the wait; leaving now avoids one more round
        // of events.
        if (m_stopping)
            break;
        const uint32_t now = Now();
        for (auto& [account, t] : m_territories)
            for (auto& [manor, p] : t.patrols) {
                // The last test limits the number of events to what fits the patrol: at 3600
                // seconds and an interval of 600, six events reach 3600 and no seventh is added.
                if (p.nextEvent == 0 || now < p.nextEvent ||
                    p.events.size() * m_eventSeconds >= p.end - p.begin)
                    continue;
                // Each third event counts double: with 0 or 1 events before it the rate is 1, with
                // 2 it is 2, and with 3 it is 1 again.
                Event e{m_eventWord, 0, now, (p.events.size() % 3 == 2) ? 2u : 1u, m_eventRewards};
                p.events.push_back(e);
                // Counted from now and not from the planned time, so a late tick shifts the
                // following events instead of adding several in a row.
                p.nextEvent = std::min(now + m_eventSeconds, p.end);
                P::LOBBY2CLIENT_PlayerTerritoryNewEvent_Ntf n;
                n.set_chapterid(manor);
                n.set_next_event_time(p.nextEvent);
                // The notice carries just the new event, with the same fields that Fill writes
                // when the whole patrol is sent.
                P::PlayerTerritoryEvent* pe = n.add_event();
                pe->set_id(e.id);
                pe->set_type(e.type);
                pe->set_begin_time(e.begin);
                pe->set_rate(e.rate);
                AddItemSources(pe->mutable_sources(), e.items);
                ++m_pushed;
                const std::string bytes = GameFrame(P::LOBBY2CLIENT_PLAYERTERRITORYRNEWEVENT_NTF, n);
                // Both callbacks run with the lock held, so the request handlers wait until they
                // return.
                if (broadcast)
                    broadcast(bytes);
                if (event)
                    event("territory: event " + std::to_string(p.events.size()) + " of manor " +
                          std::to_string(manor));
            }
    }
}

}  // namespace Zel::DevServer
