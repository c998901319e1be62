#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "framework/hub/RouteTable.h"

namespace Observers {
class INotification;
}
namespace Zel::Protocol {
class LOBBY2CLIENT_PrizeInfoNtf;
}

namespace Zel::Welfare::Controller {

// The welfare panel's server dialogue: offline experience, retrieving missed rewards, online coins, the
// seven-day gifts and the calendar sign-in; replies go to the welfare model or the sign-in model. Added by
// the main controller when the game starts.
class DiaoChanRewardController final : public Engine::Component {
    ZEL_COMPONENT(DiaoChanRewardController)

public:
    using UpdateSignChangeHandler = Engine::Event<>;
    using UpdateSignRewardStateHandler = Engine::Event<>;

    static thread_local DiaoChanRewardController* instance;
    static DiaoChanRewardController* Instance() { return instance; }

    // The calendar sign state changed (a month report or a calendar sign reply).
    UpdateSignChangeHandler updateSignChangeHandler;
    // The calendar sign's reward state changed (after each prize notice).
    UpdateSignRewardStateHandler updateSignRewardStateHandler;

    void RequestSign(uint32_t signType, uint32_t day);
    void DoGetOfflineExp(uint32_t index);
    void DoGetAllRetrieveReward(uint32_t retrieveType);
    void DoGetRetrieveReward(uint32_t sourceType, uint32_t retrieveType);
    void DoOnlineReward();
    void DoOnlineAccCoin();
    void DoSevenGifts(uint32_t giftID);

    bool GetOfflineExpRet(Observers::INotification* n);
    bool OfflineStateNtf(Observers::INotification* n);
    bool GetRetrieveRewardRet(Observers::INotification* n);
    bool GetAllRetrieveRewardRet(Observers::INotification* n);
    bool RetrieveStateNtf(Observers::INotification* n);
    bool OnlineRewardRet(Observers::INotification* n);
    bool OnlineRewardNtf(Observers::INotification* n);
    bool OnlineAccCoinRet(Observers::INotification* n);
    bool SevenGiftsRet(Observers::INotification* n);
    bool SevenGiftsNtf(Observers::INotification* n);
    bool MonthSignInRet(Observers::INotification* n);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Route = Observers::Route<DiaoChanRewardController>;
    static const std::vector<Route>& Routes();
    void OnPrizeInfo(const Protocol::LOBBY2CLIENT_PrizeInfoNtf& msg);

    Observers::RouteTable m_routes;
    bool m_hooked = false;
};

}  // namespace Zel::Welfare::Controller
