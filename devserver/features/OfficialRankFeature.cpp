/*
 * Keeps each account's rank in memory, reports it in the character info and raises it one step at
 * a time in exchange for gold. Configure loads the start rank and the list of steps. OnRequest
 * compares the account's gold with the price of the next step, charges it, stores the new rank and
 * grants the step's items. RankOf is the one lookup that both the character info and the promotion
 * go through.
 */
#include "devserver/features/OfficialRankFeature.h"

#include <stdexcept>

#include "devserver/DevServer.h"
#include "devserver/features/ItemsFeature.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/enums.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::DevServer {

namespace P = Zel::Protocol;

void OfficialRankFeature::Configure(const nlohmann::json& data) {
    if (!data.is_object() || !data.contains("officialRank"))
        return;
    const nlohmann::json& c = data.at("officialRank");
    if (!c.is_object())
        throw std::runtime_error("officialRank: wants an object");
    if (c.contains("rank"))
        m_start = DataNumber(c.at("rank"), "officialRank", "rank");
    // Replaced as a whole: a section without "ranks" leaves no steps, and a promotion is then
    // answered with kTopRank. Ranks already reached in m_rank stay.
    m_ranks.clear();
    for (const auto& j : c.value("ranks", nlohmann::json::array())) {
        if (!j.is_object())
            throw std::runtime_error("officialRank: a rank wants an object");
        Rank r;
        if (j.contains("gold"))
            r.gold = DataNumber(j.at("gold"), "officialRank", "gold");
        if (j.contains("rewards"))
            r.rewards = DataItems(j.at("rewards"), "officialRank", "rewards");
        m_ranks.push_back(std::move(r));
    }
}

uint32_t OfficialRankFeature::RankOf(const DevAccount& account) const {
    auto it = m_rank.find(account.accountId);
    return it == m_rank.end() ? m_start : it->second;
}

void OfficialRankFeature::AddToCharInfo(const DevAccount& account, P::LOBBY2CLIENT_CharInfo& info) {
    info.set_position(RankOf(account));
}

bool OfficialRankFeature::OnRequest(DevAccount& account, const FrameServer::Frame& frame,
                                    const Reply& reply) {
    if (frame.id != P::CLIENT2LOBBY_UPPOSITION_REQ)
        return false;
    P::CLIENT2LOBBY_UpPosition_Req req;
    if (!Read(req, frame, "officialRank: unreadable promotion"))
        return true;
    const uint32_t rank = RankOf(account);
    P::LOBBY2CLIENT_UpPosition_Ret ret;
    // m_ranks[n] holds the price of going from rank n to n + 1, so with three entries rank 3 is
    // the top. This test has to come first because the next branch indexes by rank.
    if (rank >= m_ranks.size()) {
        ret.set_ret(kTopRank);
    } else if (account.character.gold < m_ranks[rank].gold) {
        ret.set_ret(kNoGold);
    } else {
        const Rank& next = m_ranks[rank];
        // With 500 gold at rank 0 and a first price of 200, 300 gold remain and rank 1 is stored.
        account.character.gold -= next.gold;
        m_rank[account.accountId] = rank + 1;
        reply(BaseInfoUpdate({{P::CoinType_Copper, account.character.gold}}));
        if (!next.rewards.empty()) {
            google::protobuf::RepeatedPtrField<P::ClientSource> sources;
            AddItemSources(&sources, next.rewards);
            ItemsFeature::GrantSources(account, sources, reply);
        }
        ret.set_ret(0);
        ret.set_position(rank + 1);
        if (event)
            event("officialRank: account " + std::to_string(account.accountId) + " promoted to rank " +
                  std::to_string(rank + 1));
    }
    reply(GameFrame(P::LOBBY2CLIENT_UPPOSITION_RET, ret));
    return true;
}

}  // namespace Zel::DevServer
