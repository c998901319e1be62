/*
 * Plays the dragon search: Go spends a move to fill the current step and may raise an event,
 * EventDone settles that event or the step's boss, and BuyTimes adds moves. All of them work on
 * the account's State, which StateOf creates on first use and which keeps one Record per chapter.
 * Fill turns a Record into the message the client gets, and Total gives the size of a step or says
 * that there is none.
 */
#include "devserver/features/SearchDragonFeature.h"

#include <algorithm>
#include <stdexcept>

#include "devserver/DevServer.h"
#include "devserver/features/CampaignFeature.h"
#include "protocol/Codec.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::DevServer {

namespace P = Zel::Protocol;

namespace {
uint32_t Number(const nlohmann::json& j, const std::string& what) {
    return DataNumber(j, "searchDragon", what);
}
}  // namespace

void SearchDragonFeature::Configure(const nlohmann::json& data) {
    if (!data.is_object() || !data.contains("searchDragon"))
        return;
    const nlohmann::json& c = data.at("searchDragon");
    if (!c.is_object())
        throw std::runtime_error("searchDragon: wants an object");
    if (c.contains("chapters")) {
        m_chapters.clear();
        for (const auto& chapter : c.at("chapters")) {
            std::vector<uint32_t> totals;
            // A total is raised to at least 1 because Total uses 0 to say that a step doesn't
            // exist.
            for (const auto& t : chapter) totals.push_back(std::max(1u, Number(t, "chapters")));
            if (totals.empty())
                throw std::runtime_error("searchDragon: a chapter wants at least one step");
            m_chapters.push_back(totals);
        }
        if (m_chapters.empty())
            throw std::runtime_error("searchDragon: chapters wants at least one chapter");
    }
    // The list may be empty, in which case no search raises an event.
    if (c.contains("events")) {
        m_events.clear();
        for (const auto& e : c.at("events")) m_events.push_back(Number(e, "events"));
    }
    if (c.contains("eventTypes")) {
        m_eventTypes.clear();
        for (const auto& [id, type] : c.at("eventTypes").items())
            m_eventTypes[DataKey(id, "searchDragon", "event id")] = Number(type, "eventTypes");
    }
    // At least 1, so that a search always brings an unfilled step forward.
    if (c.contains("gain"))
        m_gain = std::max(1u, Number(c.at("gain"), "gain"));
    if (c.contains("moves"))
        m_moves = Number(c.at("moves"), "moves");
    if (c.contains("boughtMoves"))
        m_boughtMoves = Number(c.at("boughtMoves"), "boughtMoves");
    if (c.contains("rewards"))
        m_rewards = DataItems(c.at("rewards"), "searchDragon", "rewards");
}

// The starting moves are handed out once, when the state is created. A later Configure with
// another "moves" doesn't change accounts that already have a state.
SearchDragonFeature::State& SearchDragonFeature::StateOf(const DevAccount& account) {
    auto [it, fresh] = m_states.try_emplace(account.accountId);
    if (fresh)
        it->second.moves = m_moves;
    return it->second;
}

// Chapter and step both count from 1, and 0 means there is no such step. With the built-in
// chapters, Total(1, 2) is 40 and Total(1, 3) is 0, which is how EventDone sees the end of a
// chapter.
uint32_t SearchDragonFeature::Total(uint32_t chapter, uint32_t step) const {
    if (chapter < 1 || chapter > m_chapters.size())
        return 0;
    const auto& steps = m_chapters[chapter - 1];
    return step >= 1 && step <= steps.size() ? steps[step - 1] : 0;
}

void SearchDragonFeature::Fill(const DevAccount& account, uint32_t chapter, const Record& r,
                               P::TombImp& out) const {
    out.set_id(chapter);
    out.set_step(r.step);
    out.set_rate(r.rate);
    out.set_event(r.event);
    // Only an event of type 2 brings an opponent; an id without an entry in the type table is sent
    // as a bare event.
    auto type = m_eventTypes.find(r.event);
    if (r.event != 0 && type != m_eventTypes.end() && type->second == 2) {
        // The rival is a copy of the account at a lower level, so that a local run knows how the fight ends.
        P::ClientBattlePlayer* rival = out.mutable_opponent();
        CampaignFeature::FillBattlePlayer(account, *rival);
        rival->set_charid(900000 + chapter);
        rival->set_charname("Rival");
        rival->set_isrobot(1);
        // Halving rounds down and stops at 1: level 25 becomes 12, level 1 stays 1. Only the copy
        // in the message is changed.
        for (P::ClientBattleHero& hero : *rival->mutable_hero())
            hero.set_level(std::max(1u, hero.level() / 2));
    }
}

// OnRequest finds the handler by command id here, so a new command needs a row as well as a
// method.
constexpr DevRoute<SearchDragonFeature> SearchDragonFeature::kRoutes[] = {
    {P::CLIENT2LOBBY_GETSEARCHTOMBINFO_REQ, &SearchDragonFeature::TombInfo},
    {P::CLIENT2LOBBY_SEARCHTOMBGO_REQ, &SearchDragonFeature::Go},
    {P::CLIENT2LOBBY_SEARCHTOMBEVENTDONE_REQ, &SearchDragonFeature::EventDone},
    {P::CLIENT2LOBBY_BUYPRICETIMES_REQ, &SearchDragonFeature::BuyTimes},
};

bool SearchDragonFeature::OnRequest(DevAccount& account, const FrameServer::Frame& frame,
                                    const Reply& reply) {
    static_assert(DistinctIds(kRoutes), "a command id stands twice in the table");
    return Answer(*this, kRoutes, account, frame, reply);
}

bool SearchDragonFeature::TombInfo(DevAccount& account, const FrameServer::Frame&, const Reply& reply) {
    State& s = StateOf(account);
    P::LOBBY2CLIENT_GetSearchTombInfo_Ntf ntf;
    ntf.set_ret(0);
    ntf.set_max_tomb_id(s.maxChapter);
    CampaignFeature::FillBattlePlayer(account, *ntf.mutable_self());
    // Indexing creates the record of a chapter not yet searched, which then shows step 1, no
    // progress and no event.
    for (uint32_t chapter = 1; chapter <= s.maxChapter; ++chapter)
        Fill(account, chapter, s.records[chapter], *ntf.add_tomb_imp());
    ntf.set_isnewday(false);
    reply(GameFrame(P::LOBBY2CLIENT_GETSEARCHTOMBINFO_NTF, ntf));
    return true;
}

bool SearchDragonFeature::Go(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_SearchTombGo_Req req;
    if (!Read(req, frame, "searchDragon: unreadable search"))
        return true;
    State& s = StateOf(account);
    P::LOBBY2CLIENT_SearchTombGo_Ret ret;
    // Both refusals come before the move is spent, so a refused search costs nothing and leaves
    // the record as it was.
    if (req.tomb_id() < 1 || req.tomb_id() > s.maxChapter) {
        ret.set_ret(kNotOpen);
    } else if (s.moves == 0) {
        ret.set_ret(kNoMoves);
    } else {
        ret.set_ret(0);
        --s.moves;
        Record& r = s.records[req.tomb_id()];
        // A new search passes a pending event by.
        r.event = m_events.empty() ? 0 : m_events[s.searches % m_events.size()];
        // One counter serves all chapters, so the order of events belongs to the account: with 0,
        // 1, 2, 0, 3 the third search raises event 2 wherever it is made, and the sixth starts
        // over.
        ++s.searches;
        // Progress stops at the step's total: with 30 to fill and a gain of 10 the third search
        // fills it. Further searches still cost a move and can raise events, but the step changes
        // only through its boss.
        r.rate = std::min(Total(req.tomb_id(), r.step), r.rate + m_gain);
        // A search that raises an event pays nothing yet; its reward waits for EventDone.
        if (r.event == 0)
            AddItemSources(ret.mutable_sources(), m_rewards);
        Fill(account, req.tomb_id(), r, *ret.mutable_tomb_imp());
    }
    if (event)
        event("searchDragon: search of chapter " + std::to_string(req.tomb_id()) + " -> " +
              std::to_string(ret.ret()));
    reply(GameFrame(P::LOBBY2CLIENT_SEARCHTOMBGO_RET, ret));
    return true;
}

// Settles two kinds of result. An event needs one pending in the chapter and is cleared whether
// won or lost; a boss needs no event and leaves a pending one in place.
bool SearchDragonFeature::EventDone(DevAccount& account, const FrameServer::Frame& frame,
                                    const Reply& reply) {
    P::CLIENT2LOBBY_SearchTombEventDone_Req req;
    if (!Read(req, frame, "searchDragon: unreadable event result"))
        return true;
    State& s = StateOf(account);
    P::LOBBY2CLIENT_SearchTombEventDone_Ret ret;
    const uint32_t chapter = req.tomb_id();
    if (chapter < 1 || chapter > s.maxChapter) {
        ret.set_ret(kNotOpen);
    } else {
        Record& r = s.records[chapter];
        const bool boss = req.isboss();
        if (!boss && r.event == 0) {
            ret.set_ret(kNoEvent);
        } else {
            ret.set_ret(0);
            // Must be read before the event is cleared below, or the client would be told 0.
            ret.set_done_event(boss ? 0 : r.event);
            // Used for events only: without both the win and choice 1 the event goes away unpaid.
            const bool won = req.iswin() && req.choose() == 1;
            // A boss lost, or reported before the step is full, is still answered with 0 but
            // changes nothing and pays nothing.
            if (boss && req.iswin() && r.rate >= Total(chapter, r.step)) {
                // The boss beaten: the next step, or the next chapter after the last one.
                if (Total(chapter, r.step + 1) != 0) {
                    ++r.step;
                    r.rate = 0;
                } else if (chapter == s.maxChapter && chapter < m_chapters.size()) {
                    ++s.maxChapter;
                }
                AddItemSources(ret.mutable_sources(), m_rewards);
            } else if (!boss) {
                r.event = 0;
                if (won)
                    AddItemSources(ret.mutable_sources(), m_rewards);
            }
            // Filled after the changes, so the client gets the new step and progress.
            Fill(account, chapter, r, *ret.mutable_tomb_imp());
            ret.set_iswin(req.iswin());
            ret.set_isboss(boss);
        }
        ret.set_max_tomb_id(s.maxChapter);
    }
    if (event)
        event("searchDragon: event of chapter " + std::to_string(chapter) + " done -> " +
              std::to_string(ret.ret()));
    reply(GameFrame(P::LOBBY2CLIENT_SEARCHTOMBEVENTDONE_RET, ret));
    return true;
}

bool SearchDragonFeature::BuyTimes(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_BuyPriceTimes_Req req;
    if (!Read(req, frame, "searchDragon: unreadable purchase"))
        return true;
    const bool moves = req.type() == P::ePriceType_TombMoveBuyedTimes;
    if (!moves && req.type() != P::ePriceType_TombItemBuyedTimes)
        return false;  // another feature's purchase
    State& s = StateOf(account);
    P::LOBBY2CLIENT_BuyPriceTimes_Ret ret;
    ret.set_ret(0);
    ret.set_type(req.type());
    // The answer carries the number of purchases of this kind, this one included, not the moves
    // left. Only the chosen side of the conditional runs, so one counter rises.
    ret.set_value(moves ? ++s.moveBuys : ++s.fightBuys);
    // Fight points are merely counted; moves are added on top of those left, so 3 left and a
    // purchase of 5 make 8.
    if (moves)
        s.moves += m_boughtMoves;
    if (event)
        event(std::string("searchDragon: ") + (moves ? "move" : "fight") + " points bought, purchase " +
              std::to_string(ret.value()));
    reply(GameFrame(P::LOBBY2CLIENT_BUYPRICETIMES_RET, ret));
    return true;
}

}  // namespace Zel::DevServer
