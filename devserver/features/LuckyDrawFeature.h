#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "devserver/features/DevFeature.h"
#include "protocol/proto/activity.pb.h"

namespace Zel::DevServer {

// The prize wheel on the dev server. A spin (the activity claim of a wheel activity, type 28, which the
// activity feature hands over) costs the wheel's price in diamonds or gold times the spins, draws the spins
// from the wheel's prizes (rewards[0]) with a fixed sequence, grants them, answers the claim, pushes the
// wheel result and the new counts (everyDoneValues[0] today, value in total). The wheel ranking (type 29 or
// any other id) lists every account that spun on this server by its spins. Reads the key "luckyDraw":
//   {"seed": n}   (the first draw; absent: 1)
// The wheel activities themselves are rows of the key "activities" (ActivityFeature).
class LuckyDrawFeature final : public DevFeature {
public:
    static constexpr uint32_t kNoMoney = 9;
    static constexpr uint32_t kNoPrize = 137000026;

    void Configure(const nlohmann::json& data) override;
    bool OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) override;
    static constexpr uint32_t kWheel = 28;  // the activity type of a prize wheel

    // The activity feature's claim hook: a wheel's claim is a spin; false for other kinds.
    bool Claim(DevAccount& account, Protocol::ClientActivity& act,
               const Protocol::CLIENT2LOBBY_GetActivityReward_Req& req, const Reply& reply);
    // One claim of a wheel activity: `value` 0, 1 or 2 for 1, 10 or 100 spins.
    void Spin(DevAccount& account, Protocol::ClientActivity& wheel, uint32_t value, const Reply& reply);
    // Spins an account made (all wheels).
    uint32_t SpinsOf(const DevAccount& account) const;

private:
    void Rank(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);

    uint64_t m_seed = 1;
    struct Spinner {
        std::string name;
        uint32_t photo = 0;
        uint32_t spins = 0;
    };
    std::map<uint32_t, Spinner> m_spinners;  // by account
};

}  // namespace Zel::DevServer
