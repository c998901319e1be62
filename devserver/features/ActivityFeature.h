#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "devserver/features/DevFeature.h"
#include "protocol/proto/activity.pb.h"

namespace Zel::DevServer {

// Activities on the dev server: the activity list, claims of a row (its rewards granted as added things, the
// claim mark pushed as an activity update; a share by its row's value, a single exchange within its stocks),
// the rebate purchase, and the auction list and buy of the first auction activity. Reads the key "activities"
// of the data file, a list of activities:
//   {"id": n, "actype": n, "sequence": n, "iconIndex": n, "playerLev": n, "value": n, "name": "text",
//    "desc": "text", "childDesc": ["text", ...], "values": [n, ...], "rewardGot": [n, ...],
//    "getTimes": [n, ...], "everyValues": [n, ...], "everyDoneValues": [n, ...],
//    "rewards": [[[type, id, count], ...], ...], "values2": [[[type, id, count], ...], ...],
//    "shareValues": [n, ...], "shareTex": ["text", ...], "globalLimit"/"playerLimit": [limit, got],
//    "showBeginTime"/"showEndTime"/"beginTime"/"endTime": server seconds (absent: from a day ago to 30 days
//    on)}
// The key "activityPay" prices the fund and the month cards: {"rebateDiamonds": n, "cardDays": n,
// "cardDaily": [[type, id, count], ...]}. The fund (type 9) is bought with CLIENT2LOBBY_BuyRebate_Req; a
// month card with a platform payment of its recharge goods (RechargeFeature tells `Paid`), after which its
// slot of the month-card activity (type 15) claims the daily reward once a server day.
class ActivityFeature final : public DevFeature {
public:
    static constexpr uint32_t kNoSuchRow = 137000026;
    static constexpr uint32_t kAlreadyGot = 137000028;
    static constexpr uint32_t kNoMoney = 9;
    static constexpr uint32_t kBought = 137000125;

    void Configure(const nlohmann::json& data) override;
    bool OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) override;
    // A payment credited for goods `shopId`; a month-card goods (slot 1-3) starts or renews that card.
    void Paid(DevAccount& account, uint32_t shopId, uint32_t monthCard, const Reply& reply);
    // The claim of a prize-wheel activity (type 28) with its value, set by the wheel's feature; none: the
    // claim is answered as a row's.
    std::function<void(DevAccount&, Protocol::ClientActivity&, uint32_t value, const Reply&)> spin;

private:
    std::vector<Protocol::ClientActivity>& Of(const DevAccount& account);
    void Reward(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void CardClaim(DevAccount& account, Protocol::ClientActivity& act, uint32_t slot, const Reply& reply);
    void SingleExchange(DevAccount& account, Protocol::ClientActivity& act, const Reply& reply);
    void BuyRebate(DevAccount& account, const Reply& reply);
    void Push(const Protocol::ClientActivity& changed, const Reply& reply) const;
    void AuctionList(DevAccount& account, const Reply& reply);
    void AuctionBuy(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);

    std::vector<Protocol::ClientActivity> m_activities;
    uint32_t m_rebateDiamonds = 0;
    uint32_t m_cardDays = 30;
    std::vector<Protocol::ClientSource> m_cardDaily;
    std::map<uint32_t, std::vector<Protocol::ClientActivity>> m_accounts;
    std::map<uint32_t, std::vector<uint32_t>> m_auctionBought;  // by account: places of each lot
};

}  // namespace Zel::DevServer
