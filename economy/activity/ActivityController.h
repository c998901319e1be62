#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "framework/hub/RouteTable.h"
#include "game/DelegatesDefine.h"
#include "game/GameResData.h"

namespace Observers {
class INotification;
}

namespace Zel::Activity::Controller {

// Talks to the game server for the activities: sends the requests of the activity window, its pages and the
// main screen, feeds the replies and notices into the activity model, shows rewards and refusals, and names
// the page layout of each activity type. A singleton component of the start scene.
class ActivityController final : public Engine::Component {
    ZEL_COMPONENT(ActivityController)

public:
    using VOID_INT_delegate = Game::DelegatesDefine::VOID_INT_delegate;
    using VOID_VOID_delegate = Game::DelegatesDefine::VOID_VOID_delegate;
    using VOID_UINT_delegate = Game::DelegatesDefine::VOID_UINT_delegate;
    using CheckActivityListItemConditionIsReached = std::function<bool()>;
    using Route = Observers::Route<ActivityController>;

    static constexpr const char* ACTIVITY_VIEW = "ui/activity/activity_view";
    static constexpr uint32_t WordNoActivity = 137000030;
    static constexpr uint32_t WordRebateRecharge = 137000056;
    static constexpr uint32_t WordWealthWon = 137000816;
    static constexpr uint32_t RetRebateNoMoney = 9;
    // How long the mask of an activity operation waits for its reply at most.
    static constexpr float OperationMaskSeconds = 10.0f;

    static thread_local ActivityController* instance;
    static ActivityController* Instance() { return instance; }

    VOID_INT_delegate refreshLotteryItemDelegate;
    VOID_VOID_delegate refreshAllLotteryItemsDelegate;
    VOID_INT_delegate refreshBindKestrowDelegate;
    VOID_INT_delegate bindKestrowSuccDelegate;
    // Every answer to an activity action, with its ret (0: done); pages that wait for one listen.
    VOID_UINT_delegate activityRewardReplyDelegate;

    // The activity window's chooser of the opened activity; the window installs it.
    static thread_local std::function<void(Engine::SceneObject* window, uint32_t activityId)> chooseActivity;

    // --- requests
    // With a list held, opens the window; without one, asks for it, and with `isOpen` not 0 the window
    // opens when it arrives.
    void RequestAcvityData(int32_t isOpen, const std::vector<std::any>& values);
    void RequestActivityReward(uint32_t id, uint32_t value, const std::string& valueStr, uint32_t number);
    void RequestBuyRebate();
    void BuyVIPFund(uint32_t actId);
    void RequestLotteryItem(uint32_t index, uint32_t count);
    void RequestRefreshLotteryData();
    void RequestWelcomeGod(uint32_t actId, uint32_t index);
    void RequestTurnTableRank(uint32_t actId);
    void RequestGoldDiamondRank(uint32_t actId);
    void GetKestrowBindReward(uint32_t type);

    // --- other operations
    void OpenActivityView(const std::vector<std::any>& values);
    static const char* LoadSubView(int32_t eActivityType);
    void SetCurrentCountryByIndex(int32_t index);
    const std::vector<Game::GameResData>& CurCountryHeroList() const { return curCountryHeroList; }
    void BindSucc(int32_t type);

    // --- replies and notices
    bool GetActivityDataRet(Observers::INotification* n);
    bool UpdateActivityDataNtf(Observers::INotification* n);
    bool GetActivityRewardRet(Observers::INotification* n);
    bool BuyRebateRet(Observers::INotification* n);
    bool TurnTableResultNtf(Observers::INotification* n);
    bool GetTurnTableRankRet(Observers::INotification* n);
    bool BuyAuctionRet(Observers::INotification* n);
    bool AuctionInfoRet(Observers::INotification* n);
    bool DoActivityOptRet(Observers::INotification* n);
    bool ChatPasswordNtf(Observers::INotification* n);
    bool ChatPasswordActRet(Observers::INotification* n);
    bool ConsumeRankRet(Observers::INotification* n);
    bool BuyVipFundRet(Observers::INotification* n);
    bool GetBindRewardsRet(Observers::INotification* n);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static const std::vector<Route>& Routes();

    Observers::RouteTable _routes;
    std::optional<std::vector<std::any>> m_pendingOpen;  // a window asked for before the list came
    std::vector<Game::GameResData> curCountryHeroList;
};

// Adds the activity singletons (model, controller and the discount holders) to the start scene's root.
void AddActivityComponents(Engine::SceneObject* root);

}  // namespace Zel::Activity::Controller
