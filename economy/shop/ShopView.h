#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "economy/shop/GoodsInfo.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "framework/Hook.h"
#include "game/ERefershType.h"
#include "game/FunctionType.h"
#include "game/GameResData.h"

namespace Engine {
class SceneObject;
class Task;
class UIButton;
class UIGrid;
class UILabel;
class UISprite;
class UITable;
class UITexture;
class UIToggle;
}  // namespace Engine
namespace Zel::Platform {
class AdvertisementButton;
}

namespace Zel::Shop::View {

class GoodListView;
class ShopTabTemplate;

// The shop window ("ui/shop/shop_view"): the shop functions in the left column (the uncharted shops' own tabs
// there instead), the shops of the chosen function as tabs, the goods grid, the refresh block with its
// countdowns and the currency strip.
class ShopView final : public Engine::Component {
    ZEL_COMPONENT(ShopView)

public:
    static constexpr const char* PrefabPath = "ui/shop/shop_view";
    static constexpr const char* TEXTURE_BG_1 = "shop_bg_1";
    static constexpr const char* TEXTURE_BG_2 = "shop_bg_2";
    // The functions of the left column, in their order.
    static constexpr uint32_t LeftFunctions[] = {37, 26, 41, 55, 44, 93, 103};

    // The guild feature's "left the guild" event, installed by it; null without one.
    ZEL_HOOK static thread_local std::function<Engine::Event<>*()> leftGuildEvent;

    void SetData(Game::FunctionType funcType);
    // Leaving the guild closes a guild shop shown now.
    void OnLeftGuildProcess();
    void ClickLeftShopTypeToggle(Engine::UIToggle* toggle);
    void ClickShopTypeToggle(Engine::UIToggle* toggle);
    void ClickShopRefreshHandler();
    void ClickShopBuyGoodsHandler(const Model::GoodsInfo& goods);
    void ClickMarkShopListHandler();
    void CloseHandler();
    void RealClose();
    void EnableOperations(bool enable);
    void UpdateRefreshData();
    void InitLabels();
    void UpdateCostNum();
    void InitTabs();
    void InitShopTypeTabs();

    Game::FunctionType FuncType() const { return _funcType; }
    // The function types of the left tabs, in tab order.
    std::vector<Game::FunctionType> shopDic;
    const std::vector<Engine::Ref<Engine::UIToggle>>& Tabs() const { return _tabs; }
    const std::vector<Engine::Ref<Engine::UIToggle>>& ShopTabs() const { return _shopTabs; }

    bool _isFreeRefresh = false;
    int64_t _totalFreeRefreshCount = 0;
    int64_t _leftFreeRefreshCount = 0;
    int64_t mNextAutoRecoverRefreshTimes = 0;

    Engine::Ref<Engine::SceneObject> core, closeBtn, autoRefreshNode, manualRefreshNode, goBtnRefresh, goTime,
        markBtnObject, leftTemplateTabs, templateTabs, UnchartedShopTemplateTabs;
    Engine::Ref<GoodListView> goods;
    Engine::Ref<Engine::UIButton> refreshBtn;
    Engine::Ref<Engine::UILabel> refreshTimesLabel, freeRefreshTimesLabel, nextRefreshTimeLabel,
        refreshCostLabel, lbNextAutoRecoverRefreshTimes, markBtnLabel;
    Engine::Ref<Engine::UISprite> refreshCostSprite;
    Engine::Ref<Engine::UITexture> bgTex, bgHero;
    Engine::Ref<Engine::UITable> tableObtainCoins;
    Engine::Ref<Engine::UIGrid> leftGdTabs, gdTabs;
    std::vector<Engine::Ref<Engine::SceneObject>> costNodes;
    std::vector<Engine::Ref<Engine::UILabel>> costTypeNameLabels, costNumLabels;
    std::vector<Engine::Ref<Engine::UISprite>> costTypeSprites;
    Engine::Ref<Platform::AdvertisementButton> btnAds;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void RegisterShopChange();
    void UnRegisterShopChange();
    void OnAutoRefreshEnd();
    void RefreshShopHandler();
    void RefreshPurchaseGoodsHandler(const Model::GoodsInfo& goods,
                                     const std::vector<Game::GameResData>& awards);
    void RefreshShopTabReminder(uint32_t func);
    void RefreshTimesHandler(Game::ERefershType type, uint32_t count);
    void SetMarkInfo(const std::vector<uint32_t>& list);
    void RecoverRefreshTimes();
    void ShowAutoRecoverRefreshTimes();
    Engine::Task RefreshTime();
    Engine::Task RefreshTrigger(float seconds);
    void StartRefreshTime();

    std::vector<Engine::Ref<Engine::UIToggle>> _tabs, _shopTabs;
    Game::FunctionType _funcType = static_cast<Game::FunctionType>(0);
    bool _hasChosenDefaultTab = false;
    bool m_dataSet = false;
    bool m_registered = false;
};

}  // namespace Zel::Shop::View
