/*
 * Answers two things: a claim on a wheel activity, which is paid, drawn and granted in one go, and
 * a ranking request. A claim enters through Claim, which passes wheel activities to Spin; Spin
 * changes the account's purse, the wheel's own counters and the per-account tally, and Rank and
 * SpinsOf later read that tally. One seed serves all accounts and moves on with each prize drawn,
 * so what an account draws depends on the spins made before it by anyone.
 */
#include "devserver/features/LuckyDrawFeature.h"

#include <algorithm>
#include <stdexcept>

#include "devserver/DevServer.h"
#include "devserver/features/ItemsFeature.h"
#include "protocol/Codec.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::DevServer {

namespace P = Zel::Protocol;

namespace {
constexpr uint32_t kRes = 1;
constexpr uint32_t kGold = 103;
constexpr uint32_t kDiamonds = 104;
}  // namespace

// Tally and seed are reset before the key is looked up, so data without "luckyDraw" still leaves
// an empty ranking and seed 1, and the same data gives the same sequence again.
void LuckyDrawFeature::Configure(const nlohmann::json& data) {
    m_spinners.clear();
    m_seed = 1;
    if (data.contains("luckyDraw")) {
        const nlohmann::json& d = data.at("luckyDraw");
        if (!d.is_object())
            throw std::runtime_error("luckyDraw: wants an object");
        if (d.contains("seed"))
            m_seed = DataNumber(d.at("seed"), "luckyDraw", "seed");
    }
}

bool LuckyDrawFeature::OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    if (frame.id != P::CLIENT2LOBBY_GETTURNTABLERANK_REQ)
        return false;
    Rank(account, frame, reply);
    return true;
}

// Looks up with find, since indexing the map would add a row with zero spins that the ranking
// would then list.
uint32_t LuckyDrawFeature::SpinsOf(const DevAccount& account) const {
    auto it = m_spinners.find(account.accountId);
    return it == m_spinners.end() ? 0 : it->second.spins;
}

// True means only that the activity was a wheel. A refused spin also returns true, its refusal
// having gone out through `reply`.
bool LuckyDrawFeature::Claim(DevAccount& account, Protocol::ClientActivity& act,
                             const Protocol::CLIENT2LOBBY_GetActivityReward_Req& req, const Reply& reply) {
    if (act.actype() != kWheel)
        return false;
    Spin(account, act, req.value(), reply);
    return true;
}

void LuckyDrawFeature::Spin(DevAccount& account, P::ClientActivity& wheel, uint32_t value,
                            const Reply& reply) {
    P::LOBBY2CLIENT_GetActivityReward_Ret ret;
    // Any value other than 1 or 2 counts as a single spin, so 7 spins once.
    const uint32_t spins = value == 2 ? 100 : value == 1 ? 10 : 1;
    // Tested before the price is taken, so a wheel without prizes costs nothing, and the modulo by
    // the prize count further down never divides by zero.
    const bool hasPrizes = wheel.rewards_size() > 0 && wheel.rewards(0).source_size() > 0;
    if (!hasPrizes) {
        ret.set_ret(kNoPrize);
        reply(GameFrame(P::LOBBY2CLIENT_GETACTIVITYREWARD_RET, ret));
        return;
    }
    // The price: a base resource the account pays from (gold or diamonds); any other price is free here.
    uint32_t* purse = nullptr;
    uint64_t price = 0;
    uint32_t coin = 0;
    if (wheel.values2_size() > 0 && wheel.values2(0).source_size() > 0) {
        const P::ClientSource& cost = wheel.values2(0).source(0);
        if (cost.sourcetype() == kRes && cost.sourceid() == kGold) {
            purse = &account.character.gold;
            coin = P::CoinType_Copper;
        } else if (cost.sourcetype() == kRes && cost.sourceid() == kDiamonds) {
            purse = &account.character.diamonds;
            coin = P::CoinType_Diamonds;
        }
        // Multiplied in 64 bits: 50,000,000 times 100 spins is 5,000,000,000, which in 32 bits
        // would wrap to 705,032,704 and pass the purse check too cheaply.
        price = uint64_t{cost.sourcenum()} * spins;
    }
    // All or nothing: 10 spins at 30 need 300, so a purse of 299 is refused whole and nothing is
    // drawn, while 300 leaves 0. Past this check the price fits in 32 bits, as it is no larger
    // than the purse.
    if (purse && *purse < price) {
        ret.set_ret(kNoMoney);
        reply(GameFrame(P::LOBBY2CLIENT_GETACTIVITYREWARD_RET, ret));
        if (event)
            event("lucky draw " + std::to_string(wheel.id()) + ": " + std::to_string(spins) +
                  " spins refused");
        return;
    }
    if (purse) {
        *purse -= static_cast<uint32_t>(price);
        reply(BaseInfoUpdate({{coin, *purse}}));
    }
    P::LOBBY2CLIENT_TurnTableResult_Ntf ntf;
    const auto& prizes = wheel.rewards(0).source();
    for (uint32_t k = 0; k < spins; ++k) {
        // A fixed linear-congruential sequence: every run draws the same prizes.
        m_seed = (m_seed * 6364136223846793005ULL + 1442695040888963407ULL);
        *ntf.add_sources() = prizes[static_cast<int>((m_seed >> 33) % static_cast<uint64_t>(prizes.size()))];
    }
    // The list may arrive empty, and index 0 must exist before it is read and set.
    if (wheel.everydonevalues_size() == 0)
        wheel.add_everydonevalues(0);
    wheel.set_everydonevalues(0, wheel.everydonevalues(0) + spins);
    wheel.set_value(wheel.value() + spins);
    // Name and photo are copied at each spin, so the ranking shows them as they were at the
    // account's last spin.
    Spinner& me = m_spinners[account.accountId];
    me.name = account.character.name;
    me.photo = account.character.photo;
    me.spins += spins;

    ret.set_ret(0);
    reply(GameFrame(P::LOBBY2CLIENT_GETACTIVITYREWARD_RET, ret));
    // Grants the drawn prizes after the claim's answer and before the wheel result, which reuses
    // the same list of sources.
    ItemsFeature::GrantSources(account, ntf.sources(), reply);
    ntf.set_act_id(wheel.id());
    ntf.set_turn_num(spins);
    ntf.set_today_num(wheel.everydonevalues(0));
    ntf.set_total_num(wheel.value());
    reply(GameFrame(P::LOBBY2CLIENT_TURNTABLERESULT_NTF, ntf));
    P::LOBBY2CLIENT_UpdateActivityData_Ntf update;
    P::ClientActivity* changed = update.add_acts();
    changed->set_id(wheel.id());
    changed->set_value(wheel.value());
    *changed->mutable_everydonevalues() = wheel.everydonevalues();
    reply(GameFrame(P::LOBBY2CLIENT_UPDATEACTIVITYDATA_NTF, update));
    if (event)
        event("lucky draw " + std::to_string(wheel.id()) + ": " + std::to_string(spins) + " spins, " +
              std::to_string(ntf.sources_size()) + " prizes, " + std::to_string(price) + " paid");
}

void LuckyDrawFeature::Rank(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_GetTurnTableRank_Req req;
    if (!Read(req, frame, "luckyDraw: unreadable ranking request refused"))
        return;
    // Works on a copy; the map itself stays ordered by account id.
    std::vector<std::pair<uint32_t, Spinner>> order(m_spinners.begin(), m_spinners.end());
    // Ties keep the map's order, lower account id first: accounts 5, 7 and 9 with 10, 110 and 10
    // spins rank as 7, 5, 9.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.second.spins > b.second.spins; });
    P::LOBBY2CLIENT_GetTurnTableRank_Ret ret;
    ret.set_ret(0);
    ret.set_actid(req.actid());
    // Stays 0 for an account that has not spun; ranks count from 1.
    ret.set_my_rank(0);
    for (size_t k = 0; k < order.size(); ++k) {
        const auto& [id, s] = order[k];
        P::PlayerTurntableData* row = ret.add_data();
        row->set_server_id(1);
        row->set_server_name("Local");
        row->set_charid(id);
        row->set_photo(s.photo);
        row->set_name(s.name);
        row->set_actid(req.actid());
        row->set_turnnum(s.spins);
        row->set_uid(id);
        if (id == account.accountId)
            ret.set_my_rank(static_cast<uint32_t>(k + 1));
    }
    reply(GameFrame(P::LOBBY2CLIENT_GETTURNTABLERANK_RET, ret));
}

}  // namespace Zel::DevServer
