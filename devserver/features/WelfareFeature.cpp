#include "devserver/features/WelfareFeature.h"

#include <chrono>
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
int64_t MonotonicSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

uint32_t Number(const nlohmann::json& j, const std::string& what) {
    return DataNumber(j, "welfare", what);
}
}  // namespace

void WelfareFeature::Configure(const nlohmann::json& data) {
    m_signMon = 1;
    m_signed = 0;
    m_owe = 0;
    m_signRewards.clear();
    m_online.clear();
    if (!data.contains("welfare"))
        return;
    const nlohmann::json& c = data.at("welfare");
    if (!c.is_object())
        throw std::runtime_error("welfare: wants an object");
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
    for (const nlohmann::json& r : c.value("signRewards", nlohmann::json::array()))
        m_signRewards.push_back(source(r));
    for (const nlohmann::json& o : c.value("online", nlohmann::json::array()))
        m_online.push_back(
            {Number(o.at("id"), "id"), Number(o.at("seconds"), "seconds"), source(o.at("gives"))});
}

WelfareFeature::State& WelfareFeature::StateOf(const DevAccount& account) {
    auto [it, added] = m_states.try_emplace(account.accountId);
    if (added) {
        it->second.signList.assign(m_signed, 1);
        it->second.owe = m_owe;
    }
    return it->second;
}

void WelfareFeature::AddToLoginBundle(const DevAccount& account, const Reply& reply) {
    State& state = StateOf(account);
    state.loginAt = MonotonicSeconds();
    P::LOBBY2CLIENT_SignInInfo_Ntf info;
    for (uint32_t s : state.signList) info.add_signlist(s);
    info.set_bsigntoday(state.signedToday);
    info.set_owesignnum(state.owe);
    info.set_compensationsignnum(state.compensation);
    info.set_signmon(m_signMon);
    info.set_monthsignvalue(0);
    reply(GameFrame(P::LOBBY2CLIENT_SIGNIN_INFO_NTF, info));
    P::LOBBY2CLIENT_PrizeInfoNtf prizes;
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
        case P::CLIENT2LOBBY_GET_PRIZE_REQ: {
            P::CLIENT2LOBBYGetPrizeReq req;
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

void WelfareFeature::Sign(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_SignIn_Req req;
    if (!Read(req, frame, "welfare: unreadable sign-in"))
        return;
    State& state = StateOf(account);
    P::LOBBY2CLIENT_SignIn_Ret ret;
    ret.set_signtype(req.signtype());
    ret.set_ret(0);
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

void WelfareFeature::VipSign(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_GetVipSignInReward_Req req;
    if (!Read(req, frame, "welfare: unreadable VIP sign-in"))
        return;
    State& state = StateOf(account);
    P::LOBBY2CLIENT_GetVipSignInReward_Ret ret;
    ret.set_signday(req.signday());
    const bool known = req.signday() >= 1 && req.signday() <= state.signList.size() &&
                       state.signList[req.signday() - 1] == 1;
    ret.set_ret(known ? 0 : kNoMakeUp);
    if (known)
        state.signList[req.signday() - 1] = 2;
    reply(GameFrame(P::LOBBY2CLIENT_GET_VIPSIGNIN_REWARD_RET, ret));
}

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
        if (!wanted || online < row.seconds || state.onlineGot.count(row.id))
            continue;
        state.onlineGot.insert(row.id);
        P::PrizeInfo* p = prizes.add_item();
        p->set_type(P::ePrizeGet_OnlineGift);
        p->set_got(1);
        p->set_value(static_cast<int32_t>(row.id));
    }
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

}  // namespace Zel::DevServer
