#pragma once

#include <cstdint>
#include <functional>

#include "devserver/features/DevFeature.h"
#include "protocol/proto/activity.pb.h"

namespace Zel::DevServer {

// The activity mini-games of the golden eggs (type 54), the god of wealth (43), recruit the wealth (44) and
// the feast (3) on the dev server. Their records are activities of the activity list ("activities" of the
// data file); this feature answers their claims (smashes, chests, resets, recruit chests, meals and the
// cornucopia) through the activity feature's claim hook, the god's welcome and the recruit
// (CLIENT2LOBBY_DoActivityOpt_Req), and the consumption ranking (CLIENT2LOBBY_ConsumeRank_Req). Prizes are
// drawn in a fixed order, prices are not taken: it is a test peer.
class FestiveGamesFeature final : public DevFeature {
public:
    static constexpr uint32_t kGoldenEgg = 54, kGodOfWealth = 43, kRecruit = 44, kFeast = 3;
    static constexpr uint32_t kAlreadyGot = 137000028;
    static constexpr uint32_t kNotReached = 137000026;
    static constexpr uint32_t kNothingSmashed = 137010019;
    static constexpr uint32_t kNoMeal = 137000037;
    static constexpr uint32_t kWelcomesUsed = 137000707;
    static constexpr uint32_t kGodGold = 1000;
    static constexpr uint32_t kGodCooldown = 60;

    // The account's activity of that id (the activity feature's copy), set when the features are made.
    std::function<Protocol::ClientActivity*(DevAccount& account, uint32_t id)> activityOf;

    bool OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) override;
    // The claim hook of the activity feature: true when the activity is one of these games.
    bool Claim(DevAccount& account, Protocol::ClientActivity& act,
               const Protocol::CLIENT2LOBBY_GetActivityReward_Req& req, const Reply& reply);

private:
    void Smash(DevAccount& account, Protocol::ClientActivity& act, uint32_t egg, const Reply& reply);
    void EggChest(DevAccount& account, Protocol::ClientActivity& act, uint32_t chest, const Reply& reply);
    void ResetEggs(Protocol::ClientActivity& act, const Reply& reply);
    void RecruitChest(DevAccount& account, Protocol::ClientActivity& act, uint32_t chest, const Reply& reply);
    void Meal(DevAccount& account, Protocol::ClientActivity& act, uint32_t taps, const Reply& reply);
    void Cornucopia(DevAccount& account, Protocol::ClientActivity& act, const Reply& reply);
    void Operate(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void ConsumeRank(const FrameServer::Frame& frame, const Reply& reply);
    void Answer(uint32_t ret, const Reply& reply) const;
    void Granted(DevAccount& account,
                 const google::protobuf::RepeatedPtrField<Protocol::ClientSource>& sources,
                 const Protocol::ClientActivity& act, const Reply& reply) const;
    void Push(const Protocol::ClientActivity& act, const Reply& reply) const;
    void Tell(const std::string& line) const;
};

}  // namespace Zel::DevServer
