#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "economy/regression/RegressionTypes.h"
#include "economy/regression/ReturnRewardData.h"
#include "engine/Object.h"
#include "game/EBaseResType.h"
#include "game/GameResData.h"
#include "protocol/proto/shared_records.pb.h"
#include "ui/BaseView.h"

namespace Engine {
class UILabel;
class UISprite;
class UIProgressBar;
class UIScrollView;
class UITexture;
class UIToggle;
class SceneObject;
}  // namespace Engine
namespace Zel::Shop::Model {
class GoodsInfo;
}
namespace Zel::Shop::View {
class GoodListView;
}

namespace Zel::Regression::View {

class ToggleTemplate;
class RegressionTaskTemplate;
class RegressionPrerogativeTemplate;

// The returning-player window: a vertical tab per tab the server opened (shop, experience catch-up,
// welfare and privilege pages under horizontal tabs, recharge tasks) and the task rows with their claims.
class RegressionView final : public UI::BaseView {
    ZEL_COMPONENT(RegressionView)

public:
    static constexpr const char* PrefabPath = "ui/regression/regression_view";
    static constexpr const char* BuySuccessPath = "ui/alert/buy_success_tips_view";
    static constexpr const char* BG_TEXTURE = "texture/bg_huodongdi";
    static constexpr const char* BG_TOP_TEXTURE = "texture/bg_qiridi";
    static constexpr uint32_t HeroId = 40;
    static constexpr uint32_t WordTitle = 17880001;
    static constexpr uint32_t WordTime = 17880002;
    static constexpr uint32_t WordShopDesc = 17880003;
    static constexpr uint32_t WordPoints = 17880004;
    static constexpr uint32_t WordExpDesc = 17880005;
    static constexpr uint32_t WordExpValue = 17880006;
    static constexpr uint32_t WordPrivilegeDesc = 17880007;
    static constexpr uint32_t WordClosedTab = 17880008;
    static constexpr uint32_t WordLevel = 17880009;
    static constexpr uint32_t WordOnSale = 10181025;
    static constexpr float RefreshSeconds = 0.8f;

    struct ExpTask {
        uint32_t all = 0;
        uint32_t claimed = 0;
        uint32_t targetLevel = 0;
        uint32_t targetPercent = 0;
    };
    // The experience the catch-up tasks give, what of it is claimed, and the level it leads to.
    static ExpTask GetExpTask();
    // Claimed over all; 0 when the tasks give nothing.
    static float ExpProgress(const ExpTask& task);

    uint32_t DefaultIndex() const { return _defaultIndex; }
    void DefaultIndex(uint32_t index);
    void ClickVerticalToggleHandler(ToggleTemplate* button);
    void ClickHorizontalToggle(ToggleTemplate* button);
    void ClickTaskHandler(RegressionTaskTemplate* row);
    void ClickShopBuyGoodsHandler(const Shop::Model::GoodsInfo& good);
    void ClickCloseHandler();
    // Ends the close animation: the view closes by its own path.
    void RealCloseHandler();
    void RefreshTime();
    void RefreshData();
    void CheckVerticalToggleRedDot();
    void CheckHorizontalToggleRedDot();
    const std::vector<ToggleTemplate*>& VerticalToggles() const { return verticalToggleList; }
    const std::vector<ToggleTemplate*>& HorizontalToggles() const { return horizontalToggleList; }
    // The task rows shown now, in grid order.
    std::vector<RegressionTaskTemplate*> TaskRows() const;
    uint32_t CurrSelectTaskID() const { return currSelectTaskID; }

    // The window's parts: titles and remaining time, the two tab grids with their templates, the
    // backgrounds and portrait, the task list with its row template, the heads of the shop, experience and
    // recharge tabs with their labels and bar, the privilege page and the shop's goods.
    Engine::Ref<Engine::UILabel> title1, title2, surplusTime, shopDesc, ownRegressionPoint, level, expValue,
        expDesc, privilegeDesc;
    Engine::Ref<Engine::SceneObject> horizontialGrid, verticalGrid, grid, topShop, topExp, topRecharge;
    Engine::Ref<Engine::UITexture> bg, bgTop, rolePhoto;
    Engine::Ref<Engine::UIScrollView> scrollView;
    Engine::Ref<Engine::UIProgressBar> exp;
    Engine::Ref<ToggleTemplate> horizontialToggleTemplate, verticalToggleTemplate;
    Engine::Ref<RegressionTaskTemplate> taskTemplate;
    Engine::Ref<RegressionPrerogativeTemplate> prerogativeTemplate;
    Engine::Ref<Shop::View::GoodListView> goods;

protected:
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;
    void OnStartProc() override;

private:
    void CrateVerticalToggle();
    void CreateHorizontalToggle(const std::vector<uint32_t>& values, uint32_t tabID);
    void ClearRows();
    void AddTaskRow(const std::shared_ptr<const Model::ReturnRewardData>& row);
    void LayRows();
    void UpdateTaskHandler(const Protocol::ReturnTask& task);
    void SetBaseResHandler(Game::EBaseResType type, uint32_t oldValue, uint32_t newValue);
    void RefreshShopHandler();
    void RefreshPurchaseGoodsHandler(const Shop::Model::GoodsInfo& good,
                                     const std::vector<Game::GameResData>&);
    void OnToggle(Engine::UIToggle* toggle);
    void Claim(uint32_t choice);

    std::vector<ToggleTemplate*> verticalToggleList;
    std::vector<ToggleTemplate*> horizontalToggleList;
    std::map<uint32_t, RegressionTaskTemplate*> taskTemplateDic;
    uint32_t _defaultIndex = 0;
    uint32_t currSelectTaskID = 0;
    bool m_started = false;
    bool m_hookedShop = false, m_hookedProxy = false, m_hookedGame = false;
};

// One task row: its description and progress, its rewards, and its state.
class RegressionTaskTemplate final : public Engine::Component {
    ZEL_COMPONENT(RegressionTaskTemplate)

public:
    static constexpr uint32_t WordClaimed = 135000031;
    static constexpr uint32_t WordGo = 135000018;
    static constexpr uint32_t WordClaim = 135000008;
    static constexpr uint32_t WordUnfinished = 17880010;

    // The description of a task row with its progress.
    static std::string TaskDesc(const Model::ReturnRewardData& data, const Protocol::ReturnTask& task);

    void SetData(std::shared_ptr<const Model::ReturnRewardData> data);
    void SetTaskStatus(const Protocol::ReturnTask& task);
    const Protocol::ReturnTask* ReturnTask() const;
    const std::shared_ptr<const Model::ReturnRewardData>& Data() const { return _data; }
    std::string Description() const;

    // The description, the two unfinished captions, the claim button with its caption, the reward icons,
    // the state sprite and the claimed mark.
    Engine::Ref<Engine::UILabel> m_awardTitleLabel, m_unfinishedLabel, m_getawardLabel, unfinishedLabel,
        alreadyGetT;
    Engine::Ref<Engine::SceneObject> m_getawardBtn, m_grid;
    Engine::Ref<Engine::UISprite> statusSprite;

protected:
    void Awake() override;

private:
    void Bind();

    std::shared_ptr<const Model::ReturnRewardData> _data;
    // The task as last shown (from the model when filled, then from each update).
    std::optional<Protocol::ReturnTask> _returnTask;
    bool m_bound = false;
};

// A privilege page: three lines of text and a button to the function.
class RegressionPrerogativeTemplate final : public Engine::Component {
    ZEL_COMPONENT(RegressionPrerogativeTemplate)

public:
    static constexpr uint32_t WordGo = 10151007;
    void SetInfo(std::shared_ptr<const Model::ReturnRewardData> data);
    void ClickGotoHandler();
    const std::shared_ptr<const Model::ReturnRewardData>& Data() const { return _data; }

    Engine::Ref<Engine::UITexture> heroTexture;
    Engine::Ref<Engine::UILabel> prerogativeTitle1, prerogativeTitle2, prerogativeTitle3, btnGoLabel;

protected:
    void Awake() override;

private:
    void Bind();

    std::shared_ptr<const Model::ReturnRewardData> _data;
    bool m_bound = false;
};

// One tab button with its red dot.
class ToggleTemplate final : public Engine::Component {
    ZEL_COMPONENT(ToggleTemplate)

public:
    void SetInfo(int group, uint32_t caption, std::vector<uint32_t> values, uint32_t value, uint32_t tab1,
                 Model::ERegressionTabHType tab2);
    void SetOpen(bool open);
    void RedDotShow(bool show);
    bool RedDotShown() const;
    Engine::Ref<Engine::UIToggle> toggle;
    Engine::Ref<Engine::UILabel> toggleText;
    Engine::Ref<Engine::UISprite> redDot, unselectedBg, selectedBg;
    uint32_t tab1 = 0;
    Model::ERegressionTabHType tab2 = Model::ERegressionTabHType::None;
    std::vector<uint32_t> tab3List;
    uint32_t tab3Value = 0;
    bool isOpen = true;

protected:
    void Awake() override { Bind(); }

private:
    // Bound on first use too: a clone is filled before it first wakes.
    void Bind();
    bool m_bound = false;
};

}  // namespace Zel::Regression::View
