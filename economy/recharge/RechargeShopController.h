#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "framework/hub/RouteTable.h"
#include "ui/util/RechargeEntry.h"

namespace Observers {
class INotification;
}
namespace Zel::Protocol {
class LOBBY2CLIENT_CharInfo;
class LOBBY2CLIENT_NewDayUpdate_Ntf;
class LOBBY2CLIENT_PrizeInfoNtf;
class LOBBY2CLIENT_Recharge_Ntf;
class LOBBY2CLIENTGlobalNtf;
}  // namespace Zel::Protocol

namespace Zel::Recharge::Controller {

// The recharge shop's server dialogue: the buy result of currency goods and the one-time first-recharge camp
// choice, and the goods configuration and counters that the game core's login, prize, recharge, global and
// day-change notices carry into the recharge shop model. A singleton component of the start scene.
class RechargeShopController final : public Engine::Component {
    ZEL_COMPONENT(RechargeShopController)

public:
    static constexpr const char* RECHARGE_SHOP_VIEW = UI::RechargeEntry::RECHARGE_SHOP_VIEW;

    // The granted-rewards pop-up's title over an advert's reward.
    static constexpr uint32_t WordAdRewardTitle = 10310002;

    static thread_local RechargeShopController* instance;
    static RechargeShopController* Instance() { return instance; }

    // Buys goods paid with game currency (kinds Item and Gift); money goods pay through the platform.
    void BuyRechargeShopGoods(uint32_t shopId, uint32_t count);
    // The one-time camp choice of the first recharge; sent only while the choice counter is 0.
    void CanSelectCamp(uint32_t index);

    bool LOBBY2CLIENT_ShopBuyGoods_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_FirstChargeChoose_Ret_Handler(Observers::INotification* n);
    // The reward of a video advert watched to its end, shown in the granted-rewards pop-up.
    bool LOBBY2CLIENT_WatchAd_Ret_Handler(Observers::INotification* n);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Route = Observers::Route<RechargeShopController>;
    static const std::vector<Route>& Routes();
    void OnCharInfo(const Protocol::LOBBY2CLIENT_CharInfo& msg);
    void OnPrizeInfo(const Protocol::LOBBY2CLIENT_PrizeInfoNtf& msg);
    void OnNewDay(const Protocol::LOBBY2CLIENT_NewDayUpdate_Ntf& msg);
    void OnRecharge(const Protocol::LOBBY2CLIENT_Recharge_Ntf& msg);
    void OnGlobal(const Protocol::LOBBY2CLIENTGlobalNtf& msg);

    Observers::RouteTable m_routes;
    bool m_hooked = false;
};

}  // namespace Zel::Recharge::Controller
