#pragma once

#include <cstdint>
#include <vector>

#include "economy/sevendays/SevenDayType.h"
#include "engine/Component.h"
#include "framework/hub/RouteTable.h"

namespace google::protobuf {
template <class T>
class RepeatedPtrField;
}
namespace Observers {
class INotification;
}
namespace Zel::Protocol {
class HalfBuy;
class GoodsExchange;
class LOBBY2CLIENT_CharInfo;
class LOBBY2CLIENTGlobalNtf;
}  // namespace Zel::Protocol

namespace Zel::SevendaysAward::Controller {

// The seven-day events' server dialogue: goal claims and notices, the half-price and one-in-four purchases,
// the ranking; it feeds the model from the login bundle, the global notice and the day change, and opens the
// event window for functions 4 and 99 and for the main screen's buttons. A singleton component.
class SevendaysAwardController final : public Engine::Component {
    ZEL_COMPONENT(SevendaysAwardController)

public:
    static thread_local SevendaysAwardController* instance;
    static SevendaysAwardController* Instance() { return instance; }

    bool GetReward(uint32_t rewardId, uint32_t index);
    bool GetSevenDayRank();
    bool HalfPriceBuy(uint32_t id);
    void CanBuySeven(uint32_t buyNum, uint32_t choice, uint32_t index);
    // The half-price data of a global notice; without a halfbuy record the held lists stay (logged), and an
    // exchange entry without goods or price is skipped.
    void UpdateHalfSaleList(const Protocol::HalfBuy* halfBuy,
                            const google::protobuf::RepeatedPtrField<Protocol::GoodsExchange>& goodsList);
    // Opens the event window on a kind; a day index below 0 leaves the window's own choice.
    static void OpenSevendaysWindow(View::SevenDayType kind, int32_t defaultDay = -1);

    bool LOBBY2CLIENTGetSevenRewardRet_Handler(Observers::INotification* n);
    bool LOBBY2CLIENTSevenNtf_Handler(Observers::INotification* n);
    bool LOBBY2CLIENTSevenHalfBuyRet_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_GetSevenDayRank_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENTBUYSevenOneInFour_Handler(Observers::INotification* n);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Route = Observers::Route<SevendaysAwardController>;
    static const std::vector<Route>& Routes();
    void OnCharInfo(const Protocol::LOBBY2CLIENT_CharInfo& msg);
    void OnOpenServerTime(int64_t time);
    void OnGlobal(const Protocol::LOBBY2CLIENTGlobalNtf& msg);
    void OnDailyRefresh();

    Observers::RouteTable m_routes;
    bool m_hooked = false;
};

}  // namespace Zel::SevendaysAward::Controller
