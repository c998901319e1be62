#pragma once

#include <google/protobuf/repeated_ptr_field.h>

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "game/GameResData.h"

namespace Zel::Protocol {
class ClientSource;
class RetrieveState;
}  // namespace Zel::Protocol

namespace Zel::Welfare::Model {

// The welfare panel's model: the offline experience, the retrieve states of missed rewards and the
// seven-day gifts, the monthly sign's questions, with the delegates the panel's views listen to. Added by the
// main controller when the game starts.
class DiaoChanRewardProxy final : public Engine::Component {
    ZEL_COMPONENT(DiaoChanRewardProxy)

public:
    using Sources = google::protobuf::RepeatedPtrField<Protocol::ClientSource>;
    using Rewards = std::vector<Game::GameResData>;

    struct RetrieveStateInfo {
        uint32_t retrieveActivity = 0;
        uint32_t state = 0;
    };

    static thread_local DiaoChanRewardProxy* instance;
    static DiaoChanRewardProxy* Instance() { return instance; }

    void GetOfflineExp(uint32_t state, const Sources& sources);
    void GetRetrieveReward(const std::vector<RetrieveStateInfo>& states, const Sources& sources);
    void GetSevenGifts(uint32_t dayID, const Sources& sources);
    void InitOfflineExpState(uint32_t acctime, const std::vector<uint32_t>& exp, uint32_t state);
    void InitSevenDay(uint32_t today, const std::vector<uint32_t>& gotList);
    void ResFindStateNtf(const std::vector<RetrieveStateInfo>& states);
    void SetOnlineInfo(uint32_t onlineTime, const std::vector<uint32_t>& rewardIDList,
                       uint32_t yesterdayCoin);
    // Only the moment is kept: the online time counts from now.
    void SetOnlineTime(uint32_t onlineTime);
    int64_t GetOnlineTime() const;

    // The seven-day gifts' current day, never above 7.
    uint32_t CurrDay() const;
    bool IsSevenDayGot(uint32_t day) const;
    // The cumulative sign reward of `signCnt` signed days was taken (the prize list of the month sign).
    bool IsSignRewardGot(uint32_t signCnt) const;
    int GetCurrntMonthSignedDayCount() const;
    // Without the month's flags today counts as signed.
    bool TodayIsSigned() const;
    // Fewer make-up signs used this month than days before today; otherwise false, with the "none left"
    // word when asked to warn.
    bool IsCanPrivilegedSign(bool isUSeWarning) const;
    // The price of the next make-up sign; 0 when none is possible.
    uint32_t GetPrivilegedSignCost() const;

    uint32_t offlineTime = 0;
    std::vector<uint32_t> offlineExp;
    uint32_t offlineExpState = 0;
    std::vector<RetrieveStateInfo> retrieveStates;
    uint32_t sevenDayToday = 0;
    std::vector<uint32_t> sevenDayGotList;
    int64_t onlineTimestamp = 0;
    std::vector<uint32_t> onlineRewardIDList;
    uint32_t totalCoin = 0;

    Engine::Event<const Rewards&, uint32_t> getOfflineExpHandler;
    Engine::Event<const Rewards&> getFindResHandler;
    Engine::Event<const Rewards&> getSevenRewardHandler;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Zel::Welfare::Model
