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
//   "online": [{"id": n, "seconds": s, "gives": [type, id, count]}] the rows of config/onlinereward.
class WelfareFeature final : public DevFeature {
public:
    static constexpr uint32_t kSignedToday = 10200003;
    static constexpr uint32_t kNoMakeUp = 10200013;
    static constexpr uint32_t kNotDue = 10910008;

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
    };
    State& StateOf(const DevAccount& account);
    void Sign(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void VipSign(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void Prize(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);

    uint32_t m_signMon = 1, m_signed = 0, m_owe = 0;
    std::vector<Source> m_signRewards;
    std::vector<Online> m_online;
    std::map<uint32_t, State> m_states;
};

}  // namespace Zel::DevServer
