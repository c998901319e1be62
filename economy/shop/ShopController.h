#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "economy/shop/GoodsInfo.h"
#include "economy/shop/ShopInfo.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "framework/Hook.h"
#include "framework/hub/RouteTable.h"
#include "game/FunctionType.h"
#include "game/GameResData.h"

namespace Observers {
class INotification;
}
namespace Zel::Protocol {
class LOBBY2CLIENT_CharInfo;
class LOBBY2CLIENT_NewDayUpdate_Ntf;
}  // namespace Zel::Protocol

namespace Zel::Shop::Controller {

// The shops' server dialogue: the shop list, purchase, refresh and mark requests and their replies applied to
// the shop model, the shops shown now, the opening of the shop window by function, and the delegates the
// window and the main screen follow.
class ShopController final : public Engine::Component {
    ZEL_COMPONENT(ShopController)

public:
    using ShopPtr = std::shared_ptr<Model::ShopInfo>;
    static constexpr uint32_t NoRefreshPrice = 2147483647;
    static constexpr const char* ShopViewPath = "ui/shop/shop_view";
    // The shop functions, each opened by this window.
    static constexpr uint32_t ShopFunctions[] = {37,  26,  41,  55,  93,  44,  103,
                                                 104, 108, 110, 141, 144, 154, 220};

    static thread_local ShopController* instance;
    static ShopController* Instance() { return instance; }

    // The item the new-hand guide points at (0 for none), and whether the guide's step keeps the lack tips
    // quiet; the guide installs them.
    ZEL_HOOK static thread_local std::function<uint32_t()> specificItemID;
    ZEL_HOOK static thread_local std::function<bool()> quietLackTips;

    // --- current shop
    void LoadShops(Game::FunctionType type);
    void SetCurrentShopByIndex(int32_t i);
    void SetRetrunShop();
    const std::vector<ShopPtr>& CurrentShopList() const { return _currentShopList; }
    const ShopPtr& CurrentShop() const { return _currentShop; }
    void CurrentShop(ShopPtr shop);
    const std::vector<Model::GoodsInfo>* CurrentGoodsList() const;
    bool ArenaReminder() const { return isShowArenaReminder; }
    void ArenaReminder(bool value);

    // --- opening
    static bool CanOpenShopView(Game::FunctionType type);
    void OpenShopView(Game::FunctionType type);
    void OpenShopViewDirect(Game::FunctionType type);
    void OpenShopViewDirect(const std::vector<std::any>* args);
    // The function a window opened without one shows (0: the first open one); taken once.
    Game::FunctionType TakePendingFunction();

    // --- requests
    void SendBuyGoodRequest(const Model::GoodsInfo& goods, uint32_t count);
    void SendRefreshGoodsListRequest();
    void SendRefreshShopWhenVipLevelUP();
    void SendGetShopInfo();
    void DoOperateMarkShopList(uint32_t itemId, uint32_t operate);

    // --- refresh checks
    static uint32_t Confirm(uint32_t shopType);
    bool CanRefresh();

    // --- signals
    void DailyRefresh() { refreshShopHandler.Invoke(); }
    void RefreshShop() { refreshShopHandler.Invoke(); }
    void EnableOperation(bool enable) { enableOperationHandler.Invoke(enable); }
    void RefreshShopGoodsRestrict(Game::FunctionType type);

    // --- sorting: a consistent order (strict weak ordering when read as "< 0")
    static int CustomSortByCanBuyCount(const Model::GoodsInfo& a, const Model::GoodsInfo& b);
    static int CustomSortForGoodsList(const Model::GoodsInfo* a, const Model::GoodsInfo* b);

    void InitShops(std::vector<ShopPtr> list);
    // Applies a purchase to the held good; false when the good is not held (logged).
    bool TellGoodsSellOut(uint32_t shopType, uint32_t goodsIndx, const std::vector<Game::GameResData>& awards,
                          uint32_t num, uint32_t globalNum);

    // A purchase applied: the good and the awards it gave.
    using RefreshPurchaseGoodsHandler =
        Engine::Event<const Model::GoodsInfo&, const std::vector<Game::GameResData>&>;
    RefreshPurchaseGoodsHandler refreshPurchaseGoodsHandler;
    Engine::Event<> initedShopHandler;
    Engine::Event<> refreshShopHandler;
    Engine::Event<bool> enableOperationHandler;
    Engine::Event<uint32_t> refreshShopReminder;
    Engine::Event<uint32_t, bool> refreshShopsInFuncReminder;
    Engine::Event<> refreshMainShopReminder;

    bool GetShopInfoRet(Observers::INotification* n);
    bool BuyGoodsRet(Observers::INotification* n);
    bool RefreshShopRet(Observers::INotification* n);
    bool MarkItemRet(Observers::INotification* n);
    // An advert of a shop kind was rewarded: the new count of watched adverts and the rewards, one hero in
    // the new-hero view, anything else in the reward pop-up.
    bool GetRewardsForADRet(Observers::INotification* n);
    bool TimesShopADNtf(Observers::INotification* n);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Route = Observers::Route<ShopController>;
    static const std::vector<Route>& Routes();
    void OnCharInfo(const Protocol::LOBBY2CLIENT_CharInfo& msg);
    void OnNewDay(const Protocol::LOBBY2CLIENT_NewDayUpdate_Ntf& msg);
    void OnLoginComplete();
    void ReportPurchase(uint32_t shopType, uint32_t goodsIndx);
    Model::GoodsInfo* FindGood(uint32_t shopType, uint32_t goodsIndx) const;

    Observers::RouteTable m_routes;
    std::vector<ShopPtr> _currentShopList;
    ShopPtr _currentShop;
    // The goods of the shop last made current (it keeps that shop alive); an absent shop leaves them.
    std::shared_ptr<const std::vector<Model::GoodsInfo>> _currentGoodsList;
    bool isShowArenaReminder = false;
    Game::FunctionType m_pending = static_cast<Game::FunctionType>(0);
    bool m_hooked = false;
};

void AddShopComponents(Engine::SceneObject* root);

}  // namespace Zel::Shop::Controller
