/*
 * Serves seven-day goals, half-price and limited purchases, rankings and merged-server comparisons
 * from configured data. Configure loads the tables and StateOf gives each account its own copy of
 * the goals, while the half-price offers with their sold counts are shared by all accounts. At
 * login AddToCharInfo and AddToLoginBundle send the starting picture. A claim or purchase settles
 * its return code first, changes state only when that is 0, and sends its Ret before Credit books
 * the rewards listed in it; where a goal has changed, SendGoal follows.
 */
#include "devserver/features/SevenDaysFeature.h"

#include <algorithm>
#include <stdexcept>

#include "devserver/DevServer.h"
#include "devserver/features/ItemsFeature.h"
#include "protocol/Codec.h"
#include "protocol/proto/activity.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::DevServer {

namespace P = Zel::Protocol;

namespace {
constexpr uint32_t kRes = 1, kDiamond = 104;

uint32_t Number(const nlohmann::json& j, const std::string& what) {
    return DataNumber(j, "sevenDays", what);
}
// Takes exactly three numbers: [1, 104, 50] is 50 diamonds, since type kRes with id kDiamond is
// how this code writes them.
SevenDaysFeature::Source SourceOf(const nlohmann::json& j) {
    if (!j.is_array() || j.size() != 3)
        throw std::runtime_error("sevenDays: a reward wants [type, id, count]");
    return {Number(j[0], "type"), Number(j[1], "id"), Number(j[2], "count")};
}
// `times` multiplies the count for purchases of several at once: a reward of 3 bought 4 times is
// sent as 12.
void Put(P::ClientSource* s, const SevenDaysFeature::Source& from, uint32_t times = 1) {
    s->set_sourcetype(from.type);
    s->set_sourceid(from.id);
    s->set_sourcenum(from.count * times);
}
}  // namespace

// Everything is reset before the section is looked for, so data without "sevenDays" leaves the
// defaults and empty tables. Account states go as well, because they hold copies of the old goals;
// progress is lost and StateOf copies the new ones.
void SevenDaysFeature::Configure(const nlohmann::json& data) {
    m_createdAgo = m_serverAge = 3600;
    m_mergeTimes = m_mergedDaysAgo = m_consumeAct = m_consumeMyRank = 0;
    m_goals.clear();
    m_half.clear();
    m_rank.clear();
    m_compare.clear();
    m_consumers.clear();
    m_states.clear();
    if (!data.contains("sevenDays"))
        return;
    const nlohmann::json& c = data.at("sevenDays");
    if (!c.is_object())
        throw std::runtime_error("sevenDays: wants an object");
    m_createdAgo = Number(c.value("createdAgo", nlohmann::json(3600u)), "createdAgo");
    m_serverAge = Number(c.value("serverAge", nlohmann::json(3600u)), "serverAge");
    m_mergeTimes = Number(c.value("mergeTimes", nlohmann::json(0u)), "mergeTimes");
    m_mergedDaysAgo = Number(c.value("mergedDaysAgo", nlohmann::json(0u)), "mergedDaysAgo");
    for (const nlohmann::json& g : c.value("goals", nlohmann::json::array())) {
        // The braces fill Goal by position, so their order must follow its fields. Only the id is
        // required. A goal with status 1 can be claimed at once, and `num` and `price` are the
        // limit and unit price that OneInFour uses.
        Goal goal{Number(g.at("id"), "goal id"),
                  Number(g.value("status", nlohmann::json(0u)), "status"),
                  Number(g.value("num", nlohmann::json(0u)), "num"),
                  Number(g.value("price", nlohmann::json(0u)), "price"),
                  Number(g.value("step", nlohmann::json(0u)), "step"),
                  {}};
        for (const nlohmann::json& s : g.value("gives", nlohmann::json::array()))
            goal.gives.push_back(SourceOf(s));
        m_goals.push_back(goal);
    }
    // Offers need id, offer, get and cost, as at() throws when a key is missing; discount and sold
    // start at 0 if not given.
    for (const nlohmann::json& h : c.value("halfPrice", nlohmann::json::array()))
        m_half.push_back({Number(h.at("id"), "half id"), Number(h.at("offer"), "offer"),
                          Number(h.value("discount", nlohmann::json(0u)), "discount"),
                          Number(h.value("sold", nlohmann::json(0u)), "sold"), SourceOf(h.at("get")),
                          SourceOf(h.at("cost"))});
    // Players are [name, value] pairs and must be listed in ranking order, because Ranking numbers
    // them as they stand and doesn't sort by value.
    for (const nlohmann::json& r : c.value("rank", nlohmann::json::array())) {
        RankDay day{Number(r.at("day"), "rank day"), Number(r.at("seconds"), "rank seconds"), {}};
        for (const nlohmann::json& p : r.value("players", nlohmann::json::array()))
            day.players.emplace_back(p.at(0).get<std::string>(), Number(p.at(1), "rank value"));
        m_rank.push_back(day);
    }
    for (const nlohmann::json& r : c.value("compare", nlohmann::json::array()))
        m_compare.push_back({Number(r.at("id"), "compare id"), Number(r.at("day"), "compare day"),
                             Number(r.value("myRank", nlohmann::json(0u)), "myRank"),
                             r.value("top", std::string())});
    if (c.contains("consume")) {
        const nlohmann::json& k = c.at("consume");
        m_consumeAct = Number(k.at("actid"), "actid");
        m_consumeMyRank = Number(k.value("myRank", nlohmann::json(0u)), "myRank");
        // Each entry is two strings and a number, again in ranking order.
        for (const nlohmann::json& p : k.value("players", nlohmann::json::array()))
            m_consumers.push_back(
                {p.at(0).get<std::string>(), p.at(1).get<std::string>(), Number(p.at(2), "value")});
    }
}

// Copies the goals only when the entry is new, so progress survives later calls. If two configured
// goals share an id, the later one replaces the earlier.
SevenDaysFeature::State& SevenDaysFeature::StateOf(const DevAccount& account) {
    auto [it, added] = m_states.try_emplace(account.accountId);
    if (added)
        for (const Goal& g : m_goals) it->second.goals[g.id] = g;
    return it->second;
}

void SevenDaysFeature::AddToCharInfo(const DevAccount& account, P::LOBBY2CLIENT_CharInfo& info) {
    // Counted back from the present on each call, so the character seems equally old at every
    // login: with 86400 it was created a day ago whenever it is asked for.
    info.set_createtime(static_cast<uint32_t>(NowSeconds() - m_createdAgo));
    for (const auto& [id, g] : StateOf(account).goals) {
        P::ClientSevenDayElement* e = info.add_sevenday();
        e->set_index(id);
        e->set_status(g.status);
        e->set_step(g.step);
    }
}

std::string SevenDaysFeature::Global() const {
    P::LOBBY2CLIENTGlobalNtf global;
    global.set_openservertime(m_serverAge);
    global.set_merge_server_times(m_mergeTimes);
    // The configured days become a moment in the past, 3 days being 259200 seconds. Widening to 64
    // bits comes before the multiplication, since 50000 days would already exceed 32 bits. Without
    // a merge the field stays unset.
    if (m_mergeTimes != 0)
        global.set_last_merge_time(static_cast<uint32_t>(NowSeconds() - int64_t{m_mergedDaysAgo} * 86400));
    // Each offer goes into two lists with different keys: the sold count under the half-price id,
    // the goods, cost and discount under the offer id.
    P::HalfBuy* half = global.mutable_halfbuy();
    for (const Half& h : m_half) {
        P::HalfBuyElement* e = half->add_halfbuyele();
        e->set_index(h.id);
        e->set_number(h.sold);
        P::GoodsExchange* g = global.add_goodlist();
        g->set_index(h.offer);
        Put(g->add_get(), h.get);
        Put(g->add_cost(), h.cost);
        g->set_discount(static_cast<float>(h.discount));
    }
    return GameFrame(P::LOBBY2CLIENT_GLOBAL_NTF, global);
}

void SevenDaysFeature::AddToLoginBundle(const DevAccount&, const Reply& reply) {
    reply(Global());
}

std::string SevenDaysFeature::CompareInfo(const State& state, uint32_t cmd) const {
    P::LOBBY2CLIENT_GetMergeServerCompareInfo_Ret ret;
    ret.set_ret(0);
    for (const Compare& c : m_compare) {
        P::ServerCompareInfo* i = ret.add_server_compare_info();
        i->set_id(c.id);
        i->set_first_rank_charname(c.top);
        i->set_my_rank(c.myRank);
        // The state is const here, and find() also avoids creating an empty entry for a comparison
        // from which nothing was claimed.
        auto got = state.compareGot.find(c.id);
        if (got != state.compareGot.end())
            for (uint32_t index : got->second) i->add_get_reward_indexs(index);
    }
    return GameFrame(cmd, ret);
}

// Has to stand before OnRequest, whose static_assert reads the whole table at compile time.
constexpr DevRoute<SevenDaysFeature> SevenDaysFeature::kRoutes[] = {
    {P::CLIENT2LOBBY_GET_SEVEN_REWARD_REQ, &SevenDaysFeature::Claim},
    {P::CLIENT2LOBBY_SEVEN_HALF_BUY_REQ, &SevenDaysFeature::HalfBuy},
    {P::CLIENT2LOBBY_BUYSEVENONEINFOUR, &SevenDaysFeature::OneInFour},
    {P::CLIENT2LOBBY_GETSEVENDAYRANK_REQ, &SevenDaysFeature::Ranking},
    {P::CLIENT2LOBBY_GETMERGESERVERCOMPAREINFO_REQ, &SevenDaysFeature::Standings},
    {P::CLIENT2LOBBY_GETMERGESERVERCOMPAREREWARD_REQ, &SevenDaysFeature::CompareReward},
    {P::CLIENT2LOBBY_CONSUMERANK_REQ, &SevenDaysFeature::ConsumeRank},
};

bool SevenDaysFeature::OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    static_assert(DistinctIds(kRoutes), "a command id stands twice in the table");
    return Answer(*this, kRoutes, account, frame, reply);
}

// Reads configuration only, so all accounts get the same table. Ranks start again at 1 for each
// day, and character ids follow the rank: the first of any day is 9001, the second 9002.
bool SevenDaysFeature::Ranking(DevAccount&, const FrameServer::Frame&, const Reply& reply) {
    P::LOBBY2CLIENT_GetSevenDayRank_Ret ret;
    ret.set_ret(0);
    for (const RankDay& d : m_rank) {
        P::ClientSevenDayRank* day = ret.add_item();
        day->set_day(d.day);
        day->set_seconds(d.seconds);
        uint32_t rank = 1;
        for (const auto& [name, value] : d.players) {
            P::ClientSevenDayRankEle* e = day->add_item();
            e->set_rank(rank);
            e->set_charid(9000 + rank);
            e->set_name(name);
            e->set_value(value);
            e->set_photo(101);
            e->set_level(30);
            ++rank;
        }
    }
    reply(GameFrame(P::LOBBY2CLIENT_GETSEVENDAYRANK_RET, ret));
    return true;
}

bool SevenDaysFeature::Standings(DevAccount& account, const FrameServer::Frame&, const Reply& reply) {
    reply(CompareInfo(StateOf(account), P::LOBBY2CLIENT_GETMERGESERVERCOMPAREINFO_RET));
    return true;
}

bool SevenDaysFeature::ConsumeRank(DevAccount&, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_ConsumeRank_Req req;
    if (!Read(req, frame, "sevenDays: unreadable consumption ranking request"))
        return true;
    P::LOBBY2CLIENT_ConsumeRank_Ret ret;
    // Only the configured activity has a ranking. Another id is echoed with kNoSuchReward and no
    // rows.
    ret.set_ret(req.actid() == m_consumeAct ? 0 : kNoSuchReward);
    ret.set_actid(req.actid());
    if (ret.ret() == 0) {
        ret.set_myrank(m_consumeMyRank);
        uint32_t rank = 1;
        for (const Consumer& c : m_consumers) {
            P::CenterRankInfo* i = ret.add_rank_info();
            i->set_type(P::ECenterRankType_DiamondConsume);
            i->set_charid(8000 + rank);
            i->set_value(c.value);
            i->set_charname(c.name);
            i->set_servername(c.server);
            // The increment must stay in the last use of `rank`, because the character id above is
            // built from the same value: the first row has id 8001 and rank 1.
            i->set_rank(rank++);
        }
    }
    reply(GameFrame(P::LOBBY2CLIENT_CONSUMERANK_RET, ret));
    return true;
}

// Sends a single goal, so a change reaches the client without the full list from AddToCharInfo.
void SevenDaysFeature::SendGoal(const Goal& goal, const Reply& reply) const {
    P::LOBBY2CLIENTSevenNtf ntf;
    P::ClientSevenDayElement* e = ntf.add_seven();
    e->set_index(goal.id);
    e->set_status(goal.status);
    e->set_step(goal.step);
    reply(GameFrame(P::LOBBY2CLIENT_SEVEN_NTF, ntf));
}

// A goal is claimable at status 1 and moves to 2, so a second claim gets kNotReached, as does an
// unknown index.
bool SevenDaysFeature::Claim(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBYGetSevenRewardReq req;
    if (!Read(req, frame, "sevenDays: unreadable claim"))
        return true;
    State& state = StateOf(account);
    P::LOBBY2CLIENTGetSevenRewardRet ret;
    auto it = state.goals.find(req.index());
    if (it == state.goals.end() || it->second.status != 1) {
        ret.set_ret(kNotReached);
    } else {
        ret.set_ret(0);
        it->second.status = 2;
        const std::vector<Source>& gives = it->second.gives;
        // With several rewards `choose` is a zero-based index: of three, 2 picks the last. With a
        // single one it is ignored.
        if (gives.size() > 1 && req.choose() < gives.size())
            Put(ret.add_sources(), gives[req.choose()]);
        else if (gives.size() == 1)
            Put(ret.add_sources(), gives.front());
    }
    if (event)
        event("sevenDays: claim " + std::to_string(req.index()) + " choice " + std::to_string(req.choose()) +
              " -> " + std::to_string(ret.ret()));
    reply(GameFrame(P::LOBBY2CLIENT_GET_SEVEN_REWARD_RET, ret));
    if (ret.ret() == 0) {
        // Credits the very list that was sent, so the answer and the account can't differ. `it` is
        // still valid, as nothing here adds or removes goals.
        Credit(account, ret.sources(), reply);
        SendGoal(it->second, reply);
    }
    return true;
}

bool SevenDaysFeature::HalfBuy(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBYSevenHalfBuyReq req;
    if (!Read(req, frame, "sevenDays: unreadable half-price purchase"))
        return true;
    State& state = StateOf(account);
    P::LOBBY2CLIENTSevenHalfBuyRet ret;
    ret.set_index(req.index());
    // Points into the shared m_half, not into a copy, so that the sold count raised below holds
    // for all accounts.
    Half* half = nullptr;
    for (Half& h : m_half)
        if (h.id == req.index())
            half = &h;
    // An offer needs no configured goal of its own: operator[] creates an entry when there is
    // none, and the id has to be set by hand. Its step records the purchase for this account.
    Goal& goal = state.goals[req.index()];
    goal.id = req.index();
    auto& c = account.character;
    // Tells whether the price is in diamonds; the balance is checked and reduced in that case
    // alone. The test of `half` comes first because an unknown index leaves it null.
    const bool diamonds = half && half->cost.type == kRes && half->cost.id == kDiamond;
    // A step other than 0 means this account has already bought the offer, so it is sold once per
    // account however many others have it.
    if (!half || goal.step != 0)
        ret.set_ret(kSoldOut);
    else if (diamonds && c.diamonds < half->cost.count)
        ret.set_ret(kShort);
    else
        ret.set_ret(0);
    if (ret.ret() == 0) {
        if (diamonds) {
            c.diamonds -= half->cost.count;
            reply(BaseInfoUpdate({{P::CoinType_Diamonds, c.diamonds}}));
        }
        ++half->sold;
        goal.step = 1;
        goal.status = 2;
        Put(ret.add_sources(), half->get);
    }
    if (event)
        event("sevenDays: half-price " + std::to_string(req.index()) + " -> " + std::to_string(ret.ret()));
    reply(GameFrame(P::LOBBY2CLIENT_SEVEN_HALF_BUY_RET, ret));
    if (ret.ret() == 0) {
        Credit(account, ret.sources(), reply);
        SendGoal(goal, reply);
        // The sold count travels in the global message, so it is sent again for the buyer to see
        // the new number. Other accounts get it with their next global message.
        reply(Global());
    }
    return true;
}

bool SevenDaysFeature::OneInFour(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBYBUYSevenOneInFour req;
    if (!Read(req, frame, "sevenDays: unreadable purchase"))
        return true;
    State& state = StateOf(account);
    P::LOBBY2CLIENTBUYSevenOneInFour ret;
    ret.set_index(req.index());
    ret.set_choice(req.choice());
    ret.set_buynum(req.buynum());
    auto it = state.goals.find(req.index());
    auto& c = account.character;
    // Multiplied in 64 bits so a large order can't wrap to a small price: 100000 times 50000 is
    // 5000000000, which 32 bits would turn into 705032704.
    const uint64_t need = it == state.goals.end() ? 0 : uint64_t{it->second.price} * req.buynum();
    // `num` limits the total over all purchases: with num 5 and step 3, buying 2 more is accepted
    // and completes the goal, while buying 3 is refused. An unknown goal is caught first, before
    // its price or step is read.
    if (it == state.goals.end() || req.buynum() == 0 || it->second.step + req.buynum() > it->second.num)
        ret.set_ret(kSoldOut);
    else if (c.diamonds < need)
        ret.set_ret(kShort);
    else
        ret.set_ret(0);
    if (ret.ret() == 0) {
        // The cast loses nothing, because `need` has just been found to be within the balance.
        c.diamonds -= static_cast<uint32_t>(need);
        reply(BaseInfoUpdate({{P::CoinType_Diamonds, c.diamonds}}));
        Goal& goal = it->second;
        goal.step += req.buynum();
        if (goal.step >= goal.num)
            goal.status = 2;
        if (!goal.gives.empty())
            Put(ret.add_sources(), goal.gives[req.choice() < goal.gives.size() ? req.choice() : 0],
                req.buynum());
    }
    if (event)
        event("sevenDays: buy " + std::to_string(req.buynum()) + " of " + std::to_string(req.index()) +
              " -> " + std::to_string(ret.ret()));
    reply(GameFrame(P::LOBBY2CLIENT_BUYSEVENONEINFOUR, ret));
    if (ret.ret() == 0) {
        Credit(account, ret.sources(), reply);
        SendGoal(it->second, reply);
    }
    return true;
}

bool SevenDaysFeature::CompareReward(DevAccount& account, const FrameServer::Frame& frame,
                                     const Reply& reply) {
    P::CLIENT2Lobby_GetMergeServerCompareReward_Req req;
    if (!Read(req, frame, "sevenDays: unreadable contest claim"))
        return true;
    State& state = StateOf(account);
    P::LOBBY2CLIENT_GetMergeServerCompareReward_Ret ret;
    const Compare* row = nullptr;
    for (const Compare& c : m_compare)
        if (c.id == req.id())
            row = &c;
    std::vector<uint32_t>& got = state.compareGot[req.id()];
    const bool already = std::find(got.begin(), got.end(), req.index()) != got.end();
    // The conditional operator binds more loosely than ||, so all three tests together choose the
    // code. Indexes 0 to 4 are accepted, each once per comparison and account.
    ret.set_ret(!row || req.index() > 4 || already ? kNoSuchReward : 0);
    if (ret.ret() == 0) {
        // Recorded before the list is copied into the answer below, so that list already includes
        // the new index. On a refusal the unchanged list is sent.
        got.push_back(req.index());
        P::ClientSource* s = ret.add_sources();
        s->set_sourcetype(kRes);
        s->set_sourceid(kDiamond);
        s->set_sourcenum(10);
        // `row` can't be null here, since code 0 requires it.
        ret.set_day(row->day);
    }
    for (uint32_t i : got) ret.add_get_reward_indexs(i);
    reply(GameFrame(P::LOBBY2CLIENT_GETMERGESERVERCOMPAREREWARD_RET, ret));
    if (ret.ret() == 0)
        Credit(account, ret.sources(), reply);
    return true;
}

// Leaves the booking to ItemsFeature and uses its count of skipped sources for a log line only; a
// skipped reward doesn't alter the answer, which has already gone out.
void SevenDaysFeature::Credit(DevAccount& account,
                              const google::protobuf::RepeatedPtrField<P::ClientSource>& sources,
                              const Reply& reply) const {
    const size_t skipped = ItemsFeature::GrantSources(account, sources, reply);
    if (skipped != 0 && event)
        event("sevenDays: " + std::to_string(skipped) + " reward(s) of a kind the dev server keeps nowhere");
}

}  // namespace Zel::DevServer
