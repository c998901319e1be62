/*
 * Tracks each account's sign-ins, calendar signs, online prizes, retrievals, seven-day gifts and
 * offline experience. Configure loads settings common to all accounts, and StateOf copies the
 * starting values into an account's own state when it is first touched. AddToLoginBundle sends
 * that state and starts the online clock, after which OnRequest routes each claim to its handler.
 * Handlers change progress just for granted claims and name the rewards in their replies. The one
 * balance changed here is the diamonds a paid retrieval costs.
 */
#include "devserver/features/WelfareFeature.h"

#include <chrono>
#include <ctime>
#include <stdexcept>

#include "devserver/DevServer.h"
#include "protocol/Codec.h"
#include "protocol/proto/guild.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/recharge.pb.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::DevServer {

namespace P = Zel::Protocol;

namespace {
// The steady clock keeps a change of the system time from stretching or shrinking online time. Its
// values mean something only as differences between two readings.
int64_t MonotonicSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

uint32_t Number(const nlohmann::json& j, const std::string& what) {
    return DataNumber(j, "welfare", what);
}
}  // namespace

// Puts every setting back to its default first, so a second call keeps nothing from earlier data.
// Account states are not cleared: accounts already known keep the starting values they were given,
// while prices and rewards, read from the settings at claim time, change for them at once.
void WelfareFeature::Configure(const nlohmann::json& data) {
    m_signMon = 1;
    m_signed = 0;
    m_owe = 0;
    m_signRewards.clear();
    m_online.clear();
    m_monthSigned.clear();
    m_makeUps = 0;
    m_calendarReward = {};
    m_retrieve.clear();
    m_retrievePrice.clear();
    m_retrieveReward = {};
    m_offlineSeconds = 0;
    m_offlineExp.clear();
    m_sevenToday = 0;
    m_sevenRewards.clear();
    if (!data.contains("welfare"))
        return;
    const nlohmann::json& c = data.at("welfare");
    if (!c.is_object())
        throw std::runtime_error("welfare: wants an object");
    // Builds one reward from its three numbers and rejects other shapes before indexing the array.
    auto source = [](const nlohmann::json& j) {
        if (!j.is_array() || j.size() != 3)
            throw std::runtime_error("welfare: a reward wants [type, id, count]");
        return Source{Number(j[0], "type"), Number(j[1], "id"), Number(j[2], "count")};
    };
    if (c.contains("signMon"))
        m_signMon = Number(c.at("signMon"), "signMon");
    if (c.contains("signed"))
        m_signed = Number(c.at("signed"), "signed");
    if (c.contains("owe"))
        m_owe = Number(c.at("owe"), "owe");
    // An absent key yields an empty array, so the loop simply does not run. The position matters:
    // entry 0 rewards the first sign.
    for (const nlohmann::json& r : c.value("signRewards", nlohmann::json::array()))
        m_signRewards.push_back(source(r));
    // Unlike the optional keys around it, a prize row must be complete, since at() throws when a
    // part is missing.
    for (const nlohmann::json& o : c.value("online", nlohmann::json::array()))
        m_online.push_back(
            {Number(o.at("id"), "id"), Number(o.at("seconds"), "seconds"), source(o.at("gives"))});
    for (const nlohmann::json& d : c.value("monthSigned", nlohmann::json::array())) {
        const uint32_t day = Number(d, "monthSigned");
        // StateOf shifts a bit by day - 1, so the range keeps the shift within 0 to 30.
        if (day < 1 || day > 31)
            throw std::runtime_error("welfare: monthSigned wants days 1..31");
        m_monthSigned.push_back(day);
    }
    if (c.contains("makeUps"))
        m_makeUps = Number(c.at("makeUps"), "makeUps");
    if (c.contains("calendarReward"))
        m_calendarReward = source(c.at("calendarReward"));
    // State 0 marks an activity that can still be retrieved; Retrieve sets it to 1 once it has
    // been.
    for (const nlohmann::json& r : c.value("retrieve", nlohmann::json::array())) {
        if (!r.is_array() || r.size() != 2)
            throw std::runtime_error("welfare: retrieve wants [activity, state]");
        m_retrieve.emplace_back(Number(r[0], "activity"), Number(r[1], "state"));
    }
    // Prices go by activity number: the first belongs to activity 1, the second to activity 2.
    for (const nlohmann::json& p : c.value("retrievePrice", nlohmann::json::array()))
        m_retrievePrice.push_back(Number(p, "retrievePrice"));
    if (c.contains("retrieveReward"))
        m_retrieveReward = source(c.at("retrieveReward"));
    if (c.contains("offline")) {
        const nlohmann::json& o = c.at("offline");
        m_offlineSeconds = Number(o.value("seconds", nlohmann::json(0u)), "offline seconds");
        // A 0 keeps its place in the list, so later indexes stay put, but OfflineExp refuses a
        // claim for it.
        for (const nlohmann::json& e : o.value("exp", nlohmann::json::array()))
            m_offlineExp.push_back(Number(e, "offline exp"));
    }
    if (c.contains("sevenDay")) {
        const nlohmann::json& d = c.at("sevenDay");
        m_sevenToday = Number(d.value("today", nlohmann::json(0u)), "sevenDay today");
        for (const nlohmann::json& r : d.value("rewards", nlohmann::json::array()))
            m_sevenRewards.push_back(source(r));
    }
}

namespace {
// Today's day of the month by the server clock (the client reads the same seconds without an offset).
uint32_t DayOfMonth() {
    const std::time_t now = static_cast<std::time_t>(NowSeconds());
    std::tm t{};
    gmtime_r(&now, &t);
    // The value is 1 to 31, so callers may shift by it less one within a 32-bit mask.
    return static_cast<uint32_t>(t.tm_mday);
}

// Works on the repeated reward field of any reply. A reward of type 0 is left out, so a claim can
// succeed with an empty reward list.
template <class Sources, class S>
void AddSource(Sources* list, const S& s) {
    if (s.type == 0)
        return;
    P::ClientSource* c = list->Add();
    c->set_sourcetype(s.type);
    c->set_sourceid(s.id);
    c->set_sourcenum(s.count);
}
}  // namespace

// Finds the account's state, creating and seeding it on first use. Whichever comes first, the
// login bundle or a request, the caller gets a seeded state.
WelfareFeature::State& WelfareFeature::StateOf(const DevAccount& account) {
    auto [it, added] = m_states.try_emplace(account.accountId);
    if (added) {
        // Each entry stands for one signed day: 1 is signed, 2 is signed with the VIP reward taken
        // as well.
        it->second.signList.assign(m_signed, 1);
        it->second.owe = m_owe;
        // Day d is bit d - 1, so days 1 and 3 give binary 101, which is 5.
        for (uint32_t day : m_monthSigned) it->second.monthBits |= 1u << (day - 1);
        for (const auto& [activity, state] : m_retrieve) it->second.retrieve[activity] = state;
    }
    return it->second;
}

void WelfareFeature::AddToLoginBundle(const DevAccount& account, const Reply& reply) {
    State& state = StateOf(account);
    // Online time restarts with each login, so seconds from an earlier session do not count
    // towards a prize.
    state.loginAt = MonotonicSeconds();
    P::LOBBY2CLIENT_SignInInfo_Ntf info;
    for (uint32_t s : state.signList) info.add_signlist(s);
    info.set_bsigntoday(state.signedToday);
    info.set_owesignnum(state.owe);
    info.set_compensationsignnum(state.compensation);
    info.set_signmon(m_signMon);
    info.set_monthsignvalue(state.monthBits);
    reply(GameFrame(P::LOBBY2CLIENT_SIGNIN_INFO_NTF, info));
    // The make-ups used travel in their own notice; the sign-in message has only the calendar
    // mask.
    reply(RefreshTimesNotice(P::ePriceType_MonthSignInFill, state.makeUpsUsed));
    P::LOBBY2CLIENT_RetrieveState_Ntf retrieve;
    for (const auto& [activity, st] : state.retrieve) {
        P::RetrieveState* r = retrieve.add_state();
        r->set_retrieveactivity(activity);
        r->set_state(st);
    }
    reply(GameFrame(P::LOBBY2CLIENT_RETRIEVESTATE_NTF, retrieve));
    P::LOBBY2CLIENT_OfflineState_Ntf offline;
    offline.set_acctime(m_offlineSeconds);
    offline.set_state(state.offlineState);
    for (uint32_t e : m_offlineExp) offline.add_exp(e);
    reply(GameFrame(P::LOBBY2CLIENT_OFFLINESTATE_NTF, offline));
    P::LOBBY2CLIENT_SevenGifts_Ntf seven;
    seven.set_today(m_sevenToday);
    for (uint32_t day : state.sevenGot) seven.add_ids(day);
    reply(GameFrame(P::LOBBY2CLIENT_SEVENGIFTS_NTF, seven));
    P::LOBBY2CLIENT_PrizeInfoNtf prizes;
    // Zero agrees with the clock restarted above. The items that follow are the prizes claimed so
    // far, so the client does not offer them again.
    prizes.set_onlinetime(0);
    for (uint32_t id : state.onlineGot) {
        P::PrizeInfo* p = prizes.add_item();
        p->set_type(P::ePrizeGet_OnlineGift);
        p->set_got(1);
        p->set_value(static_cast<int32_t>(id));
    }
    reply(GameFrame(P::LOBBY2CLIENT_PRIZEINFO_NTF, prizes));
}

bool WelfareFeature::OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    switch (frame.id) {
        case P::CLIENT2LOBBY_SIGNIN_REQ:
            Sign(account, frame, reply);
            return true;
        case P::CLIENT2LOBBY_GET_VIPSIGNIN_REWARD_REQ:
            VipSign(account, frame, reply);
            return true;
        case P::CLIENT2LOBBY_MONTHSIGNIN_REQ:
            MonthSign(account, frame, reply);
            return true;
        case P::CLIENT2LOBBY_GETRETRIEVEREWARD_REQ:
            // Both retrieval commands share a handler; the flag selects the message types and
            // whether one activity or all are taken.
            Retrieve(account, frame, reply, false);
            return true;
        case P::CLIENT2LOBBY_GETALLRETRIEVEREWARD_REQ:
            Retrieve(account, frame, reply, true);
            return true;
        case P::CLIENT2LOBBY_SEVENGIFTS_REQ:
            SevenGifts(account, frame, reply);
            return true;
        case P::CLIENT2LOBBY_GETOFFLINEEXP_REQ:
            OfflineExp(account, frame, reply);
            return true;
        case P::CLIENT2LOBBY_GET_PRIZE_REQ: {
            P::CLIENT2LOBBYGetPrizeReq req;
            // Decoded here only to learn the prize kind. False leaves the frame unclaimed, and
            // Prize decodes the body again for its own use.
            if (!Protocol::Decode(&req, frame.body.data(), frame.body.size()) ||
                req.choose() != P::ePrizeGet_OnlineGift)
                return false;  // other prize kinds belong to other features
            Prize(account, frame, reply);
            return true;
        }
        default:
            return false;
    }
}

// Type 1 signs for today and type 2 makes up an owed day. Both append to the same list, so a
// made-up day earns the next reward in line just as a normal one does.
void WelfareFeature::Sign(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_SignIn_Req req;
    if (!Read(req, frame, "welfare: unreadable sign-in"))
        return;
    State& state = StateOf(account);
    P::LOBBY2CLIENT_SignIn_Ret ret;
    ret.set_signtype(req.signtype());
    ret.set_ret(0);
    // A make-up needs today's sign first and an owed day left. With 2 owed, two make-ups after
    // today's sign bring owe to 0 and compensation up by 2, and a third is refused.
    if (req.signtype() == 1 && state.signedToday)
        ret.set_ret(kSignedToday);
    else if (req.signtype() == 2 && (!state.signedToday || state.owe == 0))
        ret.set_ret(kNoMakeUp);
    else if (req.signtype() != 1 && req.signtype() != 2)
        ret.set_ret(kNoMakeUp);
    if (ret.ret() == 0) {
        if (req.signtype() == 1) {
            state.signedToday = true;
        } else {
            --state.owe;
            ++state.compensation;
        }
        // Taken before the append, the count is the index of the reward due: with 4 days signed, n
        // is 4 and picks the fifth. Past the end of the list the sign still succeeds, without a
        // reward.
        const size_t n = state.signList.size();
        state.signList.push_back(1);
        if (n < m_signRewards.size()) {
            P::ClientSource* s = ret.add_sources();
            s->set_sourcetype(m_signRewards[n].type);
            s->set_sourceid(m_signRewards[n].id);
            s->set_sourcenum(m_signRewards[n].count);
        }
    }
    if (event)
        event("welfare: sign type " + std::to_string(req.signtype()) + " -> " + std::to_string(ret.ret()));
    reply(GameFrame(P::LOBBY2CLIENT_SIGNIN_RET, ret));
}

// Claims the extra reward for a day already signed, where the day is its position in the sign list
// counted from 1.
void WelfareFeature::VipSign(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_GetVipSignInReward_Req req;
    if (!Read(req, frame, "welfare: unreadable VIP sign-in"))
        return;
    State& state = StateOf(account);
    P::LOBBY2CLIENT_GetVipSignInReward_Ret ret;
    ret.set_signday(req.signday());
    // The range tests must come before the lookup, as they guard the index. An entry of 2 fails
    // too, which refuses a second claim for the same day.
    const bool known = req.signday() >= 1 && req.signday() <= state.signList.size() &&
                       state.signList[req.signday() - 1] == 1;
    ret.set_ret(known ? 0 : kNoMakeUp);
    if (known)
        state.signList[req.signday() - 1] = 2;
    reply(GameFrame(P::LOBBY2CLIENT_GET_VIPSIGNIN_REWARD_RET, ret));
}

// Grants online prizes whose time has come: para 0 asks for every one that is due, another value
// for the row with that id.
void WelfareFeature::Prize(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBYGetPrizeReq req;
    if (!Read(req, frame, "welfare: unreadable prize claim"))
        return;
    State& state = StateOf(account);
    const int64_t online = MonotonicSeconds() - state.loginAt;
    P::LOBBY2CLIENT_PrizeInfoNtf prizes;
    prizes.set_onlinetime(static_cast<uint32_t>(online));
    for (const Online& row : m_online) {
        const bool wanted = req.para() == 0 || req.para() == row.id;
        // With rows at 60 and 300 seconds and 120 seconds online, para 0 grants the first and
        // passes over the second, which can be claimed later.
        if (!wanted || online < row.seconds || state.onlineGot.count(row.id))
            continue;
        state.onlineGot.insert(row.id);
        P::PrizeInfo* p = prizes.add_item();
        p->set_type(P::ePrizeGet_OnlineGift);
        p->set_got(1);
        p->set_value(static_cast<int32_t>(row.id));
    }
    // The reply differs by outcome: a refusal is a prize result with a code, while a grant is a
    // notice listing only the prizes added by this claim, not those claimed before.
    if (prizes.item_size() == 0) {
        P::LOBBY2CLIENTGetPrizeRet ret;
        ret.set_ret(kNotDue);
        ret.set_choose(P::ePrizeGet_OnlineGift);
        reply(GameFrame(P::LOBBY2CLIENT_GET_PRIZE_RET, ret));
        return;
    }
    if (event)
        event("welfare: " + std::to_string(prizes.item_size()) + " online prizes claimed");
    reply(GameFrame(P::LOBBY2CLIENT_PRIZEINFO_NTF, prizes));
}

// Signs the calendar: type 1 takes today and ignores the day in the request for signing, type 2
// fills an earlier day named by it.
void WelfareFeature::MonthSign(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_MonthSignIn_Req req;
    if (!Read(req, frame, "welfare: unreadable calendar sign"))
        return;
    State& state = StateOf(account);
    const uint32_t today = DayOfMonth();
    P::LOBBY2CLIENT_MonthSignIn_Ret ret;
    ret.set_signtype(req.signtype());
    ret.set_day(req.day());
    ret.set_ret(0);
    uint32_t day = 0;
    if (req.signtype() == 1) {
        day = today;
        // On the 5th this tests bit 4.
        if (state.monthBits & (1u << (day - 1)))
            ret.set_ret(kSignedToday);
    } else if (req.signtype() == 2) {
        // The range tests run before the shift, so an out-of-range day from the client never
        // reaches it. Make-ups are also capped by the days gone by: on the 3rd at most 2 are
        // possible, even with an allowance of 5.
        day = req.day();
        // A make-up needs a past, unsigned day and an allowance left.
        if (day < 1 || day >= today || (state.monthBits & (1u << (day - 1))) ||
            state.makeUpsUsed >= m_makeUps || state.makeUpsUsed >= today - 1)
            ret.set_ret(kNoMakeUp);
    } else {
        ret.set_ret(kNoMakeUp);
    }
    // Only a day that passed the checks gets here, so the shift below stays within the mask.
    if (ret.ret() == 0) {
        state.monthBits |= 1u << (day - 1);
        if (req.signtype() == 2) {
            ++state.makeUpsUsed;
            // The new count goes out ahead of the sign result.
            reply(RefreshTimesNotice(P::ePriceType_MonthSignInFill, state.makeUpsUsed));
        }
        AddSource(ret.mutable_sources(), m_calendarReward);
    }
    // The whole mask is sent on refusal too, unchanged in that case.
    ret.set_monthsignvalue(state.monthBits);
    if (event)
        event("welfare: calendar sign " + std::to_string(req.signtype()) + " day " + std::to_string(day) +
              " -> " + std::to_string(ret.ret()));
    reply(GameFrame(P::LOBBY2CLIENT_MONTHSIGNIN_RET, ret));
}

// Works in two passes: the first collects the open activities and their total price, the second
// marks them once the price is covered. A retrieval of all is therefore granted whole or not at
// all.
void WelfareFeature::Retrieve(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply,
                              bool all) {
    uint32_t method = 0, only = 0;
    if (all) {
        P::CLIENT2LOBBY_GetAllRetrieveReward_Req req;
        if (!Read(req, frame, "welfare: unreadable retrieval"))
            return;
        method = req.method();
    } else {
        P::CLIENT2LOBBY_GetRetrieveReward_Req req;
        if (!Read(req, frame, "welfare: unreadable retrieval"))
            return;
        method = req.method();
        only = req.retrieveactivity();
    }
    State& state = StateOf(account);
    std::vector<uint32_t> picked;
    uint64_t cost = 0;
    for (const auto& [activity, st] : state.retrieve)
        if (st == 0 && (all || activity == only)) {
            picked.push_back(activity);
            // Only method 1 adds a price. With prices 10 and 20, activities 1 and 2 cost 30
            // together; an activity without a listed price adds 0. The sum is 64 bits wide so that
            // many prices cannot overflow it.
            if (method == 1)
                cost +=
                    activity >= 1 && activity <= m_retrievePrice.size() ? m_retrievePrice[activity - 1] : 0;
        }
    // Nothing open to retrieve, whether already taken or unknown, is a refusal rather than an
    // empty success.
    uint32_t ret = picked.empty() ? kNoMakeUp : 0;
    // Checked before the subtraction, which would otherwise wrap below zero. It also proves that
    // the cost fits the 32-bit cast.
    if (ret == 0 && cost > account.character.diamonds)
        ret = kNoDiamonds;
    if (ret == 0 && cost > 0) {
        account.character.diamonds -= static_cast<uint32_t>(cost);
        P::LOBBY2CLIENT_CharBaseInfoUpdate update;
        P::ClientBaseAttr* attr = update.add_attrlist();
        attr->set_attrtype(P::CoinType_Diamonds);
        attr->set_attrval(account.character.diamonds);
        reply(GameFrame(P::LOBBY2CLIENT_CHAR_BASEINFO_UPDATE, update));
    }
    // Filled once and copied into whichever of the two replies is sent. The same configured reward
    // is added for each activity retrieved.
    google::protobuf::RepeatedPtrField<P::ClientSource> sources;
    if (ret == 0)
        for (uint32_t activity : picked) {
            state.retrieve[activity] = 1;
            AddSource(&sources, m_retrieveReward);
        }
    if (event)
        event("welfare: retrieval of " + std::to_string(picked.size()) + " for " + std::to_string(cost) +
              " diamonds -> " + std::to_string(ret));
    if (all) {
        P::LOBBY2CLIENT_GetAllRetrieveReward_Ret out;
        out.set_ret(ret);
        // Lists every activity, including those this request left untouched.
        for (const auto& [activity, st] : state.retrieve) {
            P::RetrieveState* r = out.add_state();
            r->set_retrieveactivity(activity);
            r->set_state(st);
        }
        *out.mutable_sources() = sources;
        reply(GameFrame(P::LOBBY2CLIENT_GETALLRETRIEVEREWARD_RET, out));
        return;
    }
    P::LOBBY2CLIENT_GetRetrieveReward_Ret out;
    out.set_ret(ret);
    out.mutable_state()->set_retrieveactivity(only);
    // Looked up with count first, because indexing the map with an unknown activity would add it
    // as open.
    out.mutable_state()->set_state(state.retrieve.count(only) ? state.retrieve[only] : 0);
    *out.mutable_sources() = sources;
    reply(GameFrame(P::LOBBY2CLIENT_GETRETRIEVEREWARD_RET, out));
}

// Claims the gift of one day. With today at 3, days 1, 2 and 3 are open in any order, each once.
void WelfareFeature::SevenGifts(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_SevenGifts_Req req;
    if (!Read(req, frame, "welfare: unreadable seven-day claim"))
        return;
    State& state = StateOf(account);
    P::LOBBY2CLIENT_SevenGifts_Ret ret;
    ret.set_id(req.id());
    const bool open = req.id() >= 1 && req.id() <= m_sevenToday && !state.sevenGot.count(req.id());
    ret.set_ret(open ? 0 : kNotDue);
    if (open) {
        state.sevenGot.insert(req.id());
        // A day beyond the reward list is still marked as taken, with no reward in the reply.
        if (req.id() <= m_sevenRewards.size())
            AddSource(ret.mutable_sources(), m_sevenRewards[req.id() - 1]);
    }
    reply(GameFrame(P::LOBBY2CLIENT_SEVENGIFTS_RET, ret));
}

// Lets the account pick one of the configured amounts by an index counted from 0. One successful
// pick closes the whole offer, not just that amount.
void WelfareFeature::OfflineExp(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_GetOfflineExp_Req req;
    if (!Read(req, frame, "welfare: unreadable offline experience claim"))
        return;
    State& state = StateOf(account);
    P::LOBBY2CLIENT_GetOfflineExp_Ret ret;
    // The size test stands before the lookup because the index comes from the request.
    const bool open =
        state.offlineState == 0 && req.index() < m_offlineExp.size() && m_offlineExp[req.index()] != 0;
    ret.set_ret(open ? 0 : kNotDue);
    if (open) {
        state.offlineState = 1;
        AddSource(ret.mutable_sources(), Source{1, 101, m_offlineExp[req.index()]});
    }
    // Read after the change, so a successful claim already reports 1.
    ret.set_state(state.offlineState);
    reply(GameFrame(P::LOBBY2CLIENT_GETOFFLINEEXP_RET, ret));
}

}  // namespace Zel::DevServer
