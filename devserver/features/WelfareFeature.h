#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "devserver/features/DevFeature.h"

namespace Zel::DevServer {

// Sign-in and online prizes on the dev server: the month's sign-in state at login, signing today and making
// up missed days, the VIP double, and online prizes that come due with the seconds since login. Reads the
// key "welfare":
//   "signMon": month id of config/dailysign, "signed": days signed before today, "owe": make-ups allowed,
//   "signRewards": [[type, id, count], ...] one per sign-in (what a sign pays),
//   "online": [{"id": n, "seconds": s, "gives": [type, id, count]}] the rows of config/onlinereward,
//   "monthSigned": [days of this month signed on the calendar], "makeUps": make-up signs of the month,
//   "calendarReward": [type, id, count] (what a calendar sign pays),
//   "retrieve": [[activity, state], ...] with "retrievePrice": [diamonds by activity 1..6] and
//   "retrieveReward": [type, id, count] (per activity retrieved),
//   "offline": {"seconds": s, "exp": [amounts]}, "sevenDay": {"today": d, "rewards": [[type, id, count] by
//   day]}.
// The calendar, retrieval, offline and seven-day notices go out at login.
class WelfareFeature final : public DevFeature {
public:
    static constexpr uint32_t kSignedToday = 10200003;
    static constexpr uint32_t kNoMakeUp = 10200013;
    static constexpr uint32_t kNotDue = 10910008;
    static constexpr uint32_t kNoDiamonds = 10140071;

    void Configure(const nlohmann::json& data) override;
    bool OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) override;
    void AddToLoginBundle(const DevAccount& account, const Reply& reply) override;

private:
    struct Source {
        uint32_t type = 0, id = 0, count = 0;
    };
    struct Online {
        uint32_t id = 0, seconds = 0;
        Source gives;
    };
    struct State {
        std::vector<uint32_t> signList;
        bool signedToday = false;
        uint32_t owe = 0, compensation = 0;
        std::set<uint32_t> onlineGot;
        int64_t loginAt = 0;
        uint32_t monthBits = 0, makeUpsUsed = 0, offlineState = 0;
        std::map<uint32_t, uint32_t> retrieve;  // activity -> state, in activity order
        std::set<uint32_t> sevenGot;
    };
    State& StateOf(const DevAccount& account);
    void Sign(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void VipSign(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void Prize(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void MonthSign(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void Retrieve(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply, bool all);
    void SevenGifts(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void OfflineExp(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);

    uint32_t m_signMon = 1, m_signed = 0, m_owe = 0;
    std::vector<Source> m_signRewards;
    std::vector<Online> m_online;
    std::vector<uint32_t> m_monthSigned;
    uint32_t m_makeUps = 0;
    Source m_calendarReward;
    std::vector<std::pair<uint32_t, uint32_t>> m_retrieve;
    std::vector<uint32_t> m_retrievePrice;
    Source m_retrieveReward;
    uint32_t m_offlineSeconds = 0;
    std::vector<uint32_t> m_offlineExp;
    uint32_t m_sevenToday = 0;
    std::vector<Source> m_sevenRewards;
    std::map<uint32_t, State> m_states;
};

}  // namespace Zel::DevServer
