#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/recharge/ReChargeShopInfo.h"
#include "economy/recharge/RechargeShopGoodsInfo.h"
#include "economy/recharge/VipBlock.h"
#include "engine/Object.h"
#include "framework/Hook.h"
#include "game/EBaseResType.h"
#include "game/GameResData.h"
#include "ui/BaseView.h"

namespace Observers {
class INotification;
}

namespace Engine {
class UILabel;
class UIScrollView;
class UISprite;
class UITable;
class UITexture;
class UIToggle;
class SceneObject;
}  // namespace Engine
namespace Zel::UI {
class GameResBigView;
}

namespace Zel::Recharge::View {

class GoodTemplateView;

// The recharge window: three tabs of goods (money, items, VIP gifts), the VIP block with the progress to
// the next level, and the first-recharge rewards until the player has recharged once.
class RechargeShopView final : public UI::BaseView {
    ZEL_COMPONENT(RechargeShopView)

public:
    using Goods = std::shared_ptr<Model::RechargeShopGoodsInfo>;
    static constexpr const char* PrefabPath = "ui/recharge_shop/recharge_shop_view";
    static constexpr const char* positionNewHand = "ui/recharge_shop/recharge_shop_view/positionNewHand";
    static constexpr const char* ChangeToggleNotice = "NEW_HAND_RECHARGE_SHOP_VIEW_CHANGE_TOGGLE";
    static constexpr const char* VipDetailPath = "ui/recharge_shop/recharge_vip_detail_view";
    static constexpr const char* BuySuccessPath = "ui/alert/buy_success_tips_view";
    static constexpr size_t TabCount = 3;
    static constexpr std::array<uint32_t, TabCount> TabWords = {10610007, 10610008, 10610009};
    static constexpr std::array<uint32_t, TabCount> TabFunctions = {5, 58, 59};
    static constexpr std::array<uint32_t, 4> FirstRechargeTips = {10610020, 10610021, 10610022, 10610023};
    static constexpr uint32_t WordVipBtn = 10610028;
    static constexpr uint32_t WordFirstRechargeBtn = 10610029;
    static constexpr uint32_t WordPayOff = 10610026;
    static constexpr uint32_t WordBuyFailed = 10610018;
    // The least time in seconds between two accepted buy clicks.
    static constexpr double _interval = 1.0;
    // The card-payment and voucher editions.
    static constexpr uint32_t CardFunction = 153;
    static constexpr uint32_t WordCard = 10610050, WordMcro = 10610051, WordMyCardFirst = 10610052;
    static constexpr int32_t VoucherEditions[2] = {932, 1009};
    static constexpr uint32_t BodyHero = 23;
    static constexpr const char* CardPayAction = "PlayQuilloMycardPay";
    static constexpr const char* CardPayActionMyCard = "pirn_pay";

    // Closes the guide's pointer view; the guide installs it.
    ZEL_HOOK static thread_local std::function<void()> closeGuideView;

    // Opens the window by function: the VIP tab by value, the item and gift tabs pointing at a shop id; and
    // the recharge entries' shop on a tab.
    static void RegisterFunctionWindows();
    static void RemoveFunctionWindows();
    static RechargeShopView* Open(int32_t defaultTab);
    // The shop on `tab`: an open shop switches that tab on, otherwise the shop opens with it as default.
    static void OpenOnTab(int32_t tab);

    int32_t DefaultTabSelectedIndex() const { return _defaultTabSelectedIndex; }
    void DefaultTabSelectedIndex(int32_t value) { _defaultTabSelectedIndex = value; }
    int32_t CurrentTabSelectedIndex() const { return _currentTabSelectedIndex; }
    // Points at the card of one good once the grid is filled.
    void SetTargetGoods(uint32_t shopID);
    // Switches on the toggle of a tab (as a tap does).
    void SelectTab(int32_t index);

    void ClickTabToggleHandler(Engine::UIToggle* toggle);
    void ClickBuyBtnHandler(GoodTemplateView* card);
    void ClickPrivilege();
    void ClickFirstPayReward();
    void OnShowPrivilegeAction(bool show);
    void ClickTraditionalCard();
    void ClickTraditionalMcro();
    void HideTutorialFinger();
    void CloseHandler();
    // The platform call of a card-payment button ("card" or "small"): module, action and parameters.
    struct CardPayCall {
        std::string module, action, params;
    };
    static CardPayCall TraditionalCall(const std::string& type);
    const std::string& ShopIsMycard() const { return shopIsMycard; }
    const std::vector<GoodTemplateView*>& GoodList() const { return goodList; }
    uint32_t TargetShopId() const { return m_targetShopId; }

    // The tab toggles: 0 recharge, 1 items, 2 gifts.
    const std::vector<Engine::Ref<Engine::UIToggle>>& ToggleList() const { return m_toggleList; }

protected:
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;
    void OnStartProc() override;
    void Update() override;

private:
    void Init();
    void ClearGrid();
    void UpdateRechargeShopHandler(const Model::ReChargeShopInfo& info);
    void UpdateRechargeShopGoodsInfoHandler(const Goods& good);
    void RefreshRechargeGoods();
    void RefreshRechargeShop();
    void DailyRefresh();
    void VIPRechargeHandler(Game::EBaseResType type, uint32_t oldValue, uint32_t newValue);
    void UpdateTabTipsIcon();
    void UpdateFirstRecharge();
    void UpdateVIPInfo();
    void UpdateRechargeTimes();
    void UpdateZuanShiJuanCount();
    void LoadPictures();
    // The guide pointer of SetTargetGoods goes with the next positionNewHand notice, or with the window.
    bool ClosePointerOnNotice(Observers::INotification*);
    void StopWatchingPointer();

    int32_t _defaultTabSelectedIndex = 0;
    int32_t _currentTabSelectedIndex = -1;
    bool _hasChosenDefaultTab = false;
    // Real time of the last accepted buy click; before any, the first click is taken however soon after
    // start-up.
    double _time = -_interval - 1;
    std::vector<Engine::Ref<Engine::UIToggle>> m_toggleList;
    std::vector<Engine::Ref<Engine::SceneObject>> m_tabTipsIcon;
    Engine::Ref<Engine::SceneObject> m_grid, m_template, fristRechargeGO, girlTexture, gridFirstPay, vipTop;
    // The goods grid's scroll view.
    Engine::Ref<Engine::UIScrollView> sv;
    // The VIP block's digits, progress and hint, below `vipTop`.
    VipBlock vipBlock;
    Engine::Ref<Engine::UILabel> rechargeVipBtn, m_lbFirstRecharge;
    Engine::Ref<Engine::UITexture> bg1, bg2, bg3, bgTex, bgHero;
    // The goods side and the VIP privilege side, one shown at a time.
    Engine::Ref<Engine::SceneObject> contentRoot, m_goodDragScroll, m_vipDragScroll;
    std::vector<GoodTemplateView*> goodList;
    // "1" when the edition's card-payment shop is on.
    std::string shopIsMycard;
    Engine::Ref<Engine::SceneObject> traditionalGo, zuanShiJuan, cardBtn, myCardFirstRecharge,
        firstRechargeGo;
    Engine::Ref<Engine::UILabel> zuanShiJuanCount, cardLable, mcroLable, firstRechargeLabel;
    // The first-recharge block's four tip lines.
    Engine::Ref<Engine::UILabel> firstRechargeTipsLabel1, firstRechargeTipsLabel2, firstRechargeTipsLabel3,
        firstRechargeTipsLabel4;
    uint32_t m_targetShopId = 0;
    int m_targetFrames = -1;
    bool m_hookedShop = false;
    bool m_hookedGame = false;
    bool m_hookedSdk = false;
    bool m_hookedScroll = false;
    bool m_watchingPointer = false;
};

// One good card of the recharge window: name, icon, price (money text for money goods), the bonus row and
// the purchases left.
class GoodTemplateView final : public Engine::Component {
    ZEL_COMPONENT(GoodTemplateView)

public:
    static constexpr uint32_t WordGiftWord = 10610060;
    static constexpr uint32_t WordAnd = 10610061;
    static constexpr uint32_t WordName = 10610013;
    static constexpr uint32_t WordLeft = 10610010;
    static constexpr std::array<uint32_t, 4> MonthCardGoods = {125000160, 125000170, 125000180, 160000110};

    const RechargeShopView::Goods& GoodsInfo() const { return m_goods; }
    void SetInfo(RechargeShopView::Goods good);
    void RefreshPriceAndBuyAbleCount();
    std::string PriceText() const;
    // A price sprite of `good`: money goods show the edition's currency from "main", the others the icon of
    // their price (its atlas and its sprite).
    static void SetPriceIcon(Engine::UISprite* icon, const Model::RechargeShopGoodsInfo& good);

    Engine::Ref<Engine::UILabel> goodName, price, buyAbleCountLabel, lbGiftWord, lbGift1Count, lbAndWord,
        lbGift2Count, originPrice;
    Engine::Ref<Engine::UISprite> priceIconSprite, spGift1, spGift2, originPriceIconSprite;
    // The big icon's parent.
    Engine::Ref<Engine::SceneObject> icon;
    // The bonus row.
    Engine::Ref<Engine::UITable> giftNode;
    Engine::Ref<Engine::SceneObject> goOriginPriceNode, doubleBG;

protected:
    void Awake() override;

private:
    // Bound on first use too: a clone is filled before it first wakes.
    void Bind();
    bool m_bound = false;
    RechargeShopView::Goods m_goods;
    UI::GameResBigView* m_icon = nullptr;
};

}  // namespace Zel::Recharge::View
