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

    // The offline experience amounts offered, as last reported.
    const std::vector<uint32_t>& ExpList() const { return _expList; }
    // One entry per retrievable activity.
    const std::vector<RetrieveStateInfo>& RetrieveStateList() const { return _retrieveStateList; }
    // The seven-day gift days already claimed.
    const std::vector<uint32_t>& GotRewardDayList() const { return _gotRewardDayList; }
    // The online reward ids already taken, and yesterday's accumulated online coins.
    const std::vector<uint32_t>& GetRewardIDList() const { return _getRewardIDList; }
    uint32_t TotalCoin() const { return _totalCoin; }
    // The online reward and coin replies: the welfare panel has no online page, so they change nothing.
    void GetOnlineReward(const Sources& /*sources*/) {}
    void GetOnlineAccCoin(const Sources& /*sources*/) {}

    using GetOfflineExpHandler = Engine::Event<const Rewards&, uint32_t>;
    using GetFindResHandler = Engine::Event<const Rewards&>;
    using GetSevenRewardHandler = Engine::Event<const Rewards&>;

    GetOfflineExpHandler getOfflineExpHandler;
    GetFindResHandler getFindResHandler;
    GetSevenRewardHandler getSevenRewardHandler;
    uint32_t offlineTime = 0;
    uint32_t offlineExpGetState = 0;  // 0: not yet claimed

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<uint32_t> _expList;
    std::vector<RetrieveStateInfo> _retrieveStateList;
    int64_t _timestamp = 0;  // server second at which the online time was last set
    std::vector<uint32_t> _getRewardIDList;
    uint32_t _totalCoin = 0;  // yesterday's online coins
    uint32_t _currDay = 0;
    std::vector<uint32_t> _gotRewardDayList;
};

}  // namespace Zel::Welfare::Model
