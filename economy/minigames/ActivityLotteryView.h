#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "economy/activity/ActivityBaseView.h"
#include "economy/activity/ActivityCommonListItemTemplate.h"
#include "engine/Object.h"
#include "game/GameResData.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UIProgressBar;
class UIScrollView;
class UISprite;
}  // namespace Engine

namespace Zel::UI {
class CommonCoinUI;
}

namespace Zel::Activity::Model {
class ActivityLotteryInfo;
}

namespace Zel::Activity::View {

// One lot of the auction lottery: its prize, price per share, shares sold and owned, and the buy button (the
// row's receive button).
class ActivityLotteryTemplate final : public ActivityCommonListItemTemplate {
    ZEL_COMPONENT(ActivityLotteryTemplate)

public:
    static constexpr uint32_t WordPrice = 137000300, WordShares = 137000301, WordSold = 137000302,
                              WordEach = 137000304, WordMine = 137000305, WordBuy = 137000308,
                              WordLimitReached = 137000309, WordWon = 137000310, WordNotWon = 137000311;
    static constexpr float IconSize = 100;

    Engine::Ref<Engine::SceneObject> rewardsNode;
    Engine::Ref<UI::CommonCoinUI> rewardValue;
    Engine::Ref<Engine::UILabel> lbTotalNum;
    Engine::Ref<Engine::UIProgressBar> progressBar;
    Engine::Ref<Engine::UILabel> lbJoinedNum;
    Engine::Ref<Engine::UILabel> lbName;
    Engine::Ref<UI::CommonCoinUI> costValue;
    Engine::Ref<Engine::UILabel> lbMyBuyNum;
    uint32_t _buyLimit = 0;
    uint32_t _myBuyNum = 0;
    int32_t m_index = 0;
    std::optional<Game::GameResData> _rewardData, _costData;

    int32_t Index() const { return m_index; }
    void SetData(uint32_t activityId, int32_t index, const Model::ActivityLotteryInfo* info,
                 Engine::UIScrollView* sv);
    void Refresh(const Model::ActivityLotteryInfo* info);
    void ClickButton();
    void RequestItem(uint32_t count);
    bool CheckCondition() const { return _myBuyNum < _buyLimit; }
    static bool CheckConditionOnItemFinished() { return false; }
    // The most shares the player may hold now: the lot's limit, and no more than the shares left allow; 0
    // when the counts disagree (more sold than the lot has).
    static uint32_t BuyLimitOf(uint32_t limit, uint32_t total, uint32_t mine, uint32_t joined);

protected:
    void BindRow() override;
};

// One drawn winner: portrait, name and prize.
class ActivityLotteryWinnerTemplate final : public Engine::Component {
    ZEL_COMPONENT(ActivityLotteryWinnerTemplate)

public:
    static constexpr uint32_t WordWon = 137000306;

    Engine::Ref<Engine::UISprite> sprHead;
    Engine::Ref<Engine::UILabel> lbName;
    Engine::Ref<Engine::UILabel> lbWinReward;

    void SetData(int32_t i, const Model::ActivityLotteryInfo* info);

protected:
    void Awake() override;
};

// The auction lottery (activity type 39): lots sold in shares with a per-player limit, drawn by the server
// once sold out, and the winners so far. The client shows what the server reports and sends purchases.
class ActivityLotteryView final : public ActivityBaseView {
    ZEL_COMPONENT(ActivityLotteryView)

public:
    static constexpr const char* PATH = "ui/activity/activity_lottery_view";
    static constexpr const char* PrefabPath = PATH;
    static constexpr uint32_t WordNoWinner = 137000307;

    Engine::Ref<Engine::SceneObject> itemTemplate;
    Engine::Ref<Engine::UIScrollView> svItems;
    Engine::Ref<Engine::UIGrid> gdItems;
    Engine::Ref<Engine::SceneObject> winnerTemplate;
    Engine::Ref<Engine::UIScrollView> svWinners;
    Engine::Ref<Engine::UIGrid> gdWinners;
    Engine::Ref<Engine::UILabel> lbNoWinnerHint;
    std::shared_ptr<Model::ActivityLotteryInfo> _info;
    uint32_t _activityId = 0;

    void SetData(Model::ConstClientActivityPtr data, bool isResetPosition) override;
    void RefreshAllLotteryItems();
    void RefreshLotteryItemAtIndex(int32_t val);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Zel::Activity::View
