/*
 * Runs the gold-paid sacrifices and the chests they open. A single request and the one-key request
 * both end in Sacrifice, which asks Price about each altar, charges the sum once, then counts and
 * grants altar by altar. The counts sit in m_days by account id: the count per altar picks the
 * next price, and the total over all altars decides which chests open. AddToLoginBundle sends the
 * same state to the client.
 */
#include "devserver/features/SacrificeFeature.h"

#include <stdexcept>

#include "devserver/DevServer.h"
#include "devserver/features/ItemsFeature.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/enums.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::DevServer {

namespace P = Zel::Protocol;

// These tables hold until the data names their key. Three prices mean three sacrifices per altar,
// and the chests open at 2, 4 and 6 sacrifices in total.
SacrificeFeature::SacrificeFeature()
    : m_altars{{1, 1}, {2, 1}, {3, 60}},
      m_costs{100, 200, 400},
      m_rewards{{5001, 1}},
      m_boxes{{1, 2, {{5001, 2}}}, {2, 4, {{5001, 3}}}, {3, 6, {{5001, 5}}}} {}

// Each key replaces its own table and a missing key leaves the present one, so partial data is
// fine. The accounts' counts in m_days are not touched.
void SacrificeFeature::Configure(const nlohmann::json& data) {
    if (!data.is_object() || !data.contains("sacrifice"))
        return;
    const nlohmann::json& c = data.at("sacrifice");
    if (!c.is_object())
        throw std::runtime_error("sacrifice: wants an object");
    auto number = [](const nlohmann::json& j, const std::string& what) {
        return DataNumber(j, "sacrifice", what);
    };
    if (c.contains("altars")) {
        m_altars.clear();
        for (const auto& j : c.at("altars")) {
            if (!j.is_object() || !j.contains("id"))
                throw std::runtime_error("sacrifice: an altar wants an \"id\"");
            m_altars.push_back(
                {number(j.at("id"), "altar id"), j.contains("level") ? number(j.at("level"), "level") : 1});
        }
    }
    // The length of the list is also the limit per altar: an empty list leaves no altar to
    // sacrifice at.
    if (c.contains("costs")) {
        if (!c.at("costs").is_array())
            throw std::runtime_error("sacrifice: costs wants [gold, ...]");
        m_costs.clear();
        for (const auto& j : c.at("costs")) m_costs.push_back(number(j, "cost"));
    }
    if (c.contains("rewards"))
        m_rewards = DataItems(c.at("rewards"), "sacrifice", "rewards");
    if (c.contains("boxes")) {
        m_boxes.clear();
        for (const auto& j : c.at("boxes")) {
            if (!j.is_object() || !j.contains("id") || !j.contains("times"))
                throw std::runtime_error("sacrifice: a box wants \"id\" and \"times\"");
            Box b{number(j.at("id"), "box id"), number(j.at("times"), "times"), {}};
            if (j.contains("rewards"))
                b.rewards = DataItems(j.at("rewards"), "sacrifice", "box rewards");
            m_boxes.push_back(std::move(b));
        }
    }
}

void SacrificeFeature::AddToLoginBundle(const DevAccount& account, const Reply& reply) {
    const Day& day = m_days[account.accountId];
    P::Lobby2Client_FairylandSacrifice_Ntf ntf;
    for (const Altar& altar : m_altars) {
        P::SacrificeTab* tab = ntf.add_tabs();
        tab->set_tab(altar.id);
        auto it = day.times.find(altar.id);
        tab->set_times(it == day.times.end() ? 0 : it->second);
    }
    for (uint32_t box : day.boxes) ntf.add_got_sacrifice_box_ids(box);
    reply(GameFrame(P::LOBBY2CLIENT_FAIRYLAND_SACRIFICE_NTF, ntf));
}

// The count so far is the index of the next price: with 100, 200, 400, two sacrifices done give
// 400 and three done give false. `gold` is written only when the answer is true.
bool SacrificeFeature::Price(const DevAccount& account, const Day& day, const Altar& altar,
                             uint32_t& gold) const {
    auto it = day.times.find(altar.id);
    const uint32_t done = it == day.times.end() ? 0 : it->second;
    if (account.character.level < altar.level || done >= m_costs.size())
        return false;
    gold = m_costs[done];
    return true;
}

// Works in two passes: the first only adds up prices, the second changes the account. If the gold
// doesn't cover the whole sum, no altar is served, not even those it would have paid for.
void SacrificeFeature::Sacrifice(DevAccount& account, const std::vector<const Altar*>& altars, bool oneKey,
                                 const Reply& reply) {
    Day& day = m_days[account.accountId];
    uint64_t total = 0;
    std::vector<const Altar*> paid;
    // A null entry stands for an unknown altar id. Altars that are closed or used up drop out here
    // without refusing the rest.
    for (const Altar* altar : altars) {
        uint32_t gold = 0;
        if (altar && Price(account, day, *altar, gold)) {
            total += gold;
            paid.push_back(altar);
        }
    }
    // The discount needs at least two altars that can be paid and rounds down: three first
    // sacrifices at 100 cost 270, a lone one still 100.
    if (oneKey && paid.size() > 1)
        total = total * 9 / 10;
    // A known single altar that can't be used gets kNoMore, also when the player's level is too
    // low; an unknown one, or several with none usable, gets kClosed. Gold is looked at last.
    const uint32_t refusal = paid.empty() ? (altars.size() == 1 && altars[0] ? kNoMore : kClosed)
                             : account.character.gold < total ? kNoGold
                                                              : 0;
    P::Lobby2Client_FairylandSacrifice_Ret one;
    P::Lobby2Client_OneKeySacrifice_Ret all;
    one.set_ret(refusal);
    all.set_ret(refusal);
    if (refusal == 0) {
        // The refusal above ensures that total is at most the gold held, so this can't wrap below
        // zero.
        account.character.gold -= static_cast<uint32_t>(total);
        reply(BaseInfoUpdate({{P::CoinType_Copper, account.character.gold}}));
        for (const Altar* altar : paid) {
            ++day.times[altar->id];
            // Counted per altar, so a one-key sacrifice at three altars adds 3 toward the chests.
            ++day.total;
            P::SacrificeReward* reward = oneKey ? all.add_rewards() : one.mutable_rewards();
            reward->set_id(altar->id);
            reward->set_power(1);
            // The sources are written into the answer first and granted from there, so the client
            // is shown the same list that is granted.
            AddItemSources(reward->mutable_sources(), m_rewards);
            ItemsFeature::GrantSources(account, reward->sources(), reply);
            if (!oneKey)
                one.set_id(altar->id);
        }
    }
    if (oneKey)
        reply(GameFrame(P::LOBBY2CLIENT_ONE_KEY_SACRIFICE_RET, all));
    else
        reply(GameFrame(P::LOBBY2CLIENT_FAIRYLAND_SACRIFICE_RET, one));
}

bool SacrificeFeature::OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    switch (frame.id) {
        case P::CLIENT2LOBBY_FAIRYLAND_SACRIFICE_REQ: {
            P::Client2Lobby_FairylandSacrifice_Req req;
            if (!Read(req, frame, "sacrifice: unreadable sacrifice"))
                return true;
            // Stays null for an unknown id, which Sacrifice turns into kClosed.
            const Altar* altar = nullptr;
            for (const Altar& a : m_altars)
                if (a.id == req.id())
                    altar = &a;
            Sacrifice(account, {altar}, false, reply);
            return true;
        }
        case P::CLIENT2LOBBY_ONE_KEY_SACRIFICE_REQ: {
            std::vector<const Altar*> altars;
            for (const Altar& a : m_altars) altars.push_back(&a);
            Sacrifice(account, altars, true, reply);
            return true;
        }
        case P::CLIENT2LOBBY_GET_SACRIFICE_BOX_REQ: {
            P::Client2Lobby_GetSacrificeBox_Req req;
            if (!Read(req, frame, "sacrifice: unreadable chest claim"))
                return true;
            Day& day = m_days[account.accountId];
            const Box* box = nullptr;
            for (const Box& b : m_boxes)
                if (b.id == req.box_index())
                    box = &b;
            P::Lobby2Client_GetSacrificeBox_Ret ret;
            ret.set_box_index(req.box_index());
            // The order matters: the null test must come before box is read. Unknown, already
            // taken and not yet earned share one refusal; a total of 4 opens the chests that want
            // 2 and 4, but not the one that wants 6.
            ret.set_ret(!box || day.boxes.contains(box->id) || day.total < box->times ? kNoMore : 0);
            if (ret.ret() == 0) {
                day.boxes.insert(box->id);
                AddItemSources(ret.mutable_sources(), box->rewards);
                ItemsFeature::GrantSources(account, ret.sources(), reply);
            }
            reply(GameFrame(P::LOBBY2CLIENT_GET_SACRIFICE_BOX_RET, ret));
            return true;
        }
        default:
            return false;
    }
}

}  // namespace Zel::DevServer
