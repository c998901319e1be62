#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "devserver/features/DevFeature.h"

namespace Zel::DevServer {

// The recharge shop on the dev server: the goods configuration (sent in the global notice of the login
// bundle), each account's purchase counters (in the character message), currency purchases paid with the
// account's diamonds, and the one-time first-recharge camp choice. Reads the key "recharge":
//   "goods": [{"id": n, "type": kind, "price": [type, id, count], "gives": [[type, id, count], ...],
//              "limit": "0;5", "name": word id, "start": s, "end": s, "priceAdd": refresh row}]
//   start and end are seconds from the dev server's start (end 0: a year); "platform": the edition family
//   (pay sign) of the row, 0 (the default) for every edition.
//   "vipExp": [VIP exp needed for each level from 1] (config/vip's BuyDiamondVal).
// Money goods (price [1, 121, cents]) are paid through the platform: a reported payment credits what the
// goods gives, adds the diamonds bought to the VIP exp (raising the VIP level) and sends the recharge notice.
// The continued first recharge's tier choice is answered too. "monthCard": the card slot (1-3) a goods sells,
// if any.
//   "continueCharge": {"index": current step (from 1), "seconds": seconds the step is left from the dev
//                      server's start, "steps": [{"name": text, "chargeType": n, "chargeValue": [stall, ...],
//                      "skills": [combo skill per camp], "prizes": [[stall rewards [[type, id, count], ...],
//                      ...] per camp, up to four camps]}]}
//   the continued-recharge notice, sent once the account has paid for a goods: after the payment and in
//   every later login bundle.
class RechargeFeature final : public DevFeature {
public:
    static constexpr uint32_t kSoldOut = 10610018;
    static constexpr uint32_t kCannotPay = 10140071;
    static constexpr uint32_t kChosen = 10610026;

    void Configure(const nlohmann::json& data) override;
    bool OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) override;
    void AddToCharInfo(const DevAccount& account, Protocol::LOBBY2CLIENT_CharInfo& info) override;
    void AddToLoginBundle(const DevAccount& account, const Reply& reply) override;
    bool OnPayment(DevAccount& account, uint32_t shopId, const Reply& reply) override;
    // Told of every payment credited, after its recharge notice, with the card slot the goods sells (0:
    // none), for what the goods buys elsewhere.
    std::function<void(DevAccount& account, uint32_t shopId, uint32_t monthCard, const Reply& reply)> paid;

private:
    struct Source {
        uint32_t type = 0, id = 0, count = 0;
    };
    struct Goods {
        uint32_t id = 0, type = 0, name = 0, priceAdd = 0, platform = 0, monthCard = 0;
        Source price;
        std::vector<Source> gives;
        std::string limit = "0";
        int64_t start = 0, end = 0;
    };
    struct State {
        std::map<uint32_t, uint32_t> already;
        bool chosen = false;
        bool recharged = false;
        uint32_t vipExp = 0;
    };
    State& StateOf(const DevAccount& account);
    void Buy(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void Choose(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void ContinueChoose(const FrameServer::Frame& frame, const Reply& reply);
    static int64_t Limit(const Goods& goods, uint32_t vip);
    int64_t StartOf(const Goods& goods) const;
    int64_t EndOf(const Goods& goods) const;

    struct Step {
        std::string name;
        uint32_t chargeType = 0;
        std::vector<uint32_t> chargeValue, skills;
        std::vector<std::vector<std::vector<Source>>> prizes;  // camp, stall, reward
    };
    struct ContinueCharge {
        uint32_t index = 0;
        int64_t seconds = 0;
        std::vector<Step> steps;
    };
    void SendContinueCharge(const Reply& reply) const;

    std::vector<Goods> m_goods;
    std::optional<ContinueCharge> m_continue;
    std::vector<uint32_t> m_vipExp;
    int64_t m_startedAt = 0;
    std::map<uint32_t, State> m_states;
};

}  // namespace Zel::DevServer
