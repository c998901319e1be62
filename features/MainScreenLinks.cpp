/*
 * Gives the main screen its access to other features through hooks, so it asks them without
 * including their headers. LinkMainScreen fills these hooks with lambdas and calls no feature
 * while doing so. Each hook looks its model or controller up when it runs, so linking can come
 * before those objects exist; a missing one yields an empty answer or no action.
 * FollowFeatureEvents, itself installed as a hook, goes through the features' events and passes
 * them to Follow, which connects or disconnects the screen's handlers according to one flag.
 */
#include "features/MainScreenLinks.h"

#include "economy/activity/ActivityController.h"
#include "economy/activity/ActivityProxy.h"
#include "economy/activity/CardStatusInfo.h"
#include "economy/activity/ClientData.h"
#include "economy/firstrecharge/FirstRechargeProxy.h"
#include "economy/lottery/LotteryController.h"
#include "economy/lottery/LotteryProxy.h"
#include "economy/lottery/RecruitPreviewView.h"
#include "economy/recharge/RechargeShopProxy.h"
#include "economy/regression/RegressionProxy.h"
#include "economy/shop/ShopController.h"
#include "economy/shop/ShopView.h"
#include "economy/welfare/DiaoChanRewardController.h"
#include "economy/welfare/DiaoChanRewardProxy.h"
#include "economy/welfare/SignInProxy.h"
#include "engine/SceneObject.h"
#include "home/mainui/HomeLinks.h"
#include "home/mainui/MainUIView.h"
#include "items/model/ItemProxy.h"
#include "modes/arena/ArenaController.h"
#include "modes/treasure/TreasureProxy.h"
#include "modes/uncharted/UnchartedController.h"
#include "modes/worldboss/WorldBossProxy.h"
#include "social/chat/ChatView.h"
#include "social/guild/GuildController.h"
#include "social/guild/GuildProxy.h"

namespace Zel::Features {

namespace {

// Adds the screen's handler to a feature's event, or takes it off again.
template <class... Args>
void Follow(Engine::Event<Args...>& event, MainUI::MainUIView& view,
            void (MainUI::MainUIView::*handler)(Args...), bool follow) {
    // Adding and removing go through the same call with the same view and handler, so a removal
    // names exactly the pair that was added. A new event needs one Follow line, not two that could
    // drift apart.
    if (follow)
        event.Add(&view, handler);
    else
        event.Remove(&view, handler);
}

// The features' events that the main screen's dots follow while it is open.
void FollowFeatureEvents(MainUI::MainUIView& view, bool follow) {
    using MainUI::MainUIView;
    // An owner that does not exist at this moment is skipped, here and in the blocks below. Its
    // events then stay unconnected until this function runs again with follow set, because nothing
    // here waits for the owner to appear.
    if (Item::Model::ItemProxy* items = Item::Model::ItemProxy::Instance()) {
        Follow(items->Event_AddItemHandler, view, &MainUIView::Proc_AddItem, follow);
        Follow(items->Event_RemoveItemHandler, view, &MainUIView::Proc_RemoveItem, follow);
    }
    if (Welfare::Model::SignInProxy* sign = Welfare::Model::SignInProxy::Instance())
        Follow(sign->SignInfoChangeHandler, view, &MainUIView::UpdateSignInfo, follow);
    // The events of this block sit on the controller, not on the model as in the item and sign-in
    // blocks above, so it is the controller that must exist by the time the screen connects.
    if (Uncharted::Controller::UnchartedController* uncharted =
            Uncharted::Controller::UnchartedController::Instance()) {
        Follow(uncharted->refreshOnSaleDelegate, view, &MainUIView::RefreshOnSaleGoods, follow);
        Follow(uncharted->refreshRemainTimesDelegate, view, &MainUIView::RefreshRemainTimes, follow);
    }
    if (Lottery::Model::LotteryProxy* lottery = Lottery::Model::LotteryProxy::Instance()) {
        Follow(lottery->changeRecoverTimeHandler, view, &MainUIView::OnChangeRecoverTimeHandler, follow);
        Follow(lottery->changeEasyLotteryTimesHandler, view, &MainUIView::OnChangeEasyLotteryTimesHandler,
               follow);
        Follow(lottery->updateLotteryHandler, view, &MainUIView::ShowLotteryReminder, follow);
    }
    if (WorldBoss::Model::WorldBossProxy* boss = WorldBoss::Model::WorldBossProxy::Instance()) {
        Follow(boss->updateMainUIReminderHandler, view,
               &MainUIView::RefreshHasExploitRewardToReceiveReminderHandler, follow);
        Follow(boss->DailyRefreshHandler, view, &MainUIView::DailyRefreshReminder, follow);
    }
    if (Activity::Model::ActivityProxy* activities = Activity::Model::ActivityProxy::Instance()) {
        Follow(activities->showActivityReminderHandle, view, &MainUIView::RefreshStrongHandler, follow);
        Follow(activities->refreshFirstPayHideHandler, view, &MainUIView::RefreshFirstPayHideHandler, follow);
    }
    if (Treasure::Model::TreasureProxy* treasure = Treasure::Model::TreasureProxy::Instance()) {
        using WithTreasure = void (MainUIView::*)(const Treasure::Model::TreasureProxy::Row&);
        using Alone = void (MainUIView::*)();
        // ResetTreasureChapterChestReminder has a form that takes the treasure row and one without
        // arguments. These two events pass a row, so the cast picks the first form; the handler's
        // parameters must match the event's.
        Follow(treasure->updataDebrisHandler, view,
               static_cast<WithTreasure>(&MainUIView::ResetTreasureChapterChestReminder), follow);
        Follow(treasure->addTreasureToList, view,
               static_cast<WithTreasure>(&MainUIView::ResetTreasureChapterChestReminder), follow);
        // This event carries no row, hence the cast to the form without arguments. Removal needs
        // the same cast as adding, which the shared line ensures.
        Follow(treasure->updateRewardStatusHandler, view,
               static_cast<Alone>(&MainUIView::ResetTreasureChapterChestReminder), follow);
    }
    if (Shop::Controller::ShopController* shops = Shop::Controller::ShopController::Instance()) {
        Follow(shops->refreshShopsInFuncReminder, view, &MainUIView::RefreshShopReminderByFunc, follow);
        Follow(shops->refreshMainShopReminder, view, &MainUIView::RefreshAllShopReminder, follow);
    }
    if (Recharge::Model::RechargeShopProxy* recharge = Recharge::Model::RechargeShopProxy::Instance()) {
        using WithGoods = void (MainUIView::*)(const Recharge::Model::RechargeShopProxy::Goods&);
        // The cast fixes the form of the handler that takes the goods, matching what the event
        // passes. The buy prompt's relay listens to this same shop event independently of the main
        // screen.
        Follow(recharge->updateRechargeShopGoodsInfoHandler, view,
               static_cast<WithGoods>(&MainUIView::UpdateRechargeReminder), follow);
        Follow(recharge->changeRechargeActicity, view, &MainUIView::RefreshRechargeActicityHandler, follow);
    }
    if (Welfare::Model::DiaoChanRewardProxy* rewards = Welfare::Model::DiaoChanRewardProxy::Instance()) {
        Follow(rewards->getFindResHandler, view, &MainUIView::GetFindResHandler, follow);
        Follow(rewards->getOfflineExpHandler, view, &MainUIView::GetOfflineExpHandler, follow);
        Follow(rewards->getSevenRewardHandler, view, &MainUIView::GetSevenRewardHandler, follow);
    }
    if (Welfare::Controller::DiaoChanRewardController* sign =
            Welfare::Controller::DiaoChanRewardController::Instance()) {
        // Two events lead to one handler, so either change refreshes the same reminder. They are
        // separate registrations on separate events, and each needs its own removal.
        Follow(sign->updateSignChangeHandler, view, &MainUIView::RefreshNewSignReminder, follow);
        Follow(sign->updateSignRewardStateHandler, view, &MainUIView::RefreshNewSignReminder, follow);
    }
}

}  // namespace

// Assigns static hooks, so a second call just replaces them with equal ones and leaves no
// duplicates behind.
void LinkMainScreen() {
    // Storing the function connects nothing yet. The screen's events are touched when the hook is
    // called with a view, and that view's address is what the events then hold, so the call with
    // false must come before the view is destroyed.
    MainUI::MainUIView::followFeatureEvents = FollowFeatureEvents;
    using MainUI::HomeLinks;
    using Regression::Model::RegressionProxy;
    // Answers true while the loading flag is still set, and false when the model is missing.
    // regressionLoaded below clears that flag, so once it has run this hook answers false until
    // something sets the flag again.
    HomeLinks::regressionFirstLoading = [] {
        const RegressionProxy* p = RegressionProxy::Instance();
        return p && p->isFirstLoading;
    };
    HomeLinks::regressionLoaded = [] {
        if (RegressionProxy* p = RegressionProxy::Instance())
            p->isFirstLoading = false;
    };
    // The request is sent when the player has guild information and the member list is still null.
    // A list that is already held, even an empty one, stops it, so asking again after loading
    // sends nothing; so does a player without guild information.
    HomeLinks::retrieveGuildMemberList = [] {
        const Guild::Model::GuildProxy* guilds = Guild::Model::GuildProxy::Instance();
        Guild::Controller::GuildController* controller = Guild::Controller::GuildController::Instance();
        if (guilds && controller && guilds->MyGuildInfo() && !guilds->GuildMembersList())
            controller->SendRetrieveMemberListRequest();
    };
    HomeLinks::requestArenaInfo = [] {
        if (Arena::Controller::ArenaController* arena = Arena::Controller::ArenaController::Instance())
            arena->C2SGetArenaInfo(false);
    };
    HomeLinks::requestOpenBoxInfo = [] {
        if (Lottery::Controller::LotteryController* lottery =
                Lottery::Controller::LotteryController::Instance())
            lottery->C2SGetOpenBoxInfo();
    };
    HomeLinks::requestActivityList = [] {
        if (Activity::Controller::ActivityController* activities =
                Activity::Controller::ActivityController::Instance())
            activities->RequestAcvityData(0, {});
    };
    // A null window object and an object without a ChatView both end here quietly, so the caller
    // can pass on the result of opening the window unchecked.
    HomeLinks::chatToWorld = [](Engine::SceneObject* chat) {
        if (auto* window = chat ? chat->GetComponent<Chat::View::ChatView>() : nullptr)
            window->SetWorldChat(0);
    };
    HomeLinks::shopWithNoFunction = [](Engine::SceneObject* shop) {
        if (auto* window = shop ? shop->GetComponent<Shop::View::ShopView>() : nullptr)
            window->SetData(static_cast<Game::FunctionType>(0));
    };
    using Entry = HomeLinks::ActivityEntry;
    // Flattens the protocol message into the plain entry the main screen reads. Both activity
    // hooks below capture this lambda by value; a capture by reference would dangle, because the
    // hooks outlive this function's locals.
    auto entry = [](const Protocol::ClientActivity& act) {
        Entry e;
        e.value = static_cast<int64_t>(act.value());
        e.rewardsGot = static_cast<size_t>(act.rewardgot_size());
        e.name = Activity::Model::ActivityText(act.name_l());
        // The goal is the last element of the list: for values 10, 50, 100 the size is 3, so index
        // 2 gives 100. With an empty list the goal keeps the default Entry gives it, and the size
        // check keeps the index from becoming -1.
        if (act.values_size() > 0)
            e.goal = static_cast<int64_t>(act.values(act.values_size() - 1));
        e.claimable = Activity::Model::ActivityProxy::HasRewardToClaim(act);
        return e;
    };
    // No model and no activity of this type give the same empty result, so the caller needs a
    // single check. The entry is a copy of the values at this moment and does not follow later
    // changes of the activity.
    HomeLinks::activityByType = [entry](int32_t type) -> std::optional<Entry> {
        const Activity::Model::ActivityProxy* p = Activity::Model::ActivityProxy::Instance();
        auto act = p ? p->GetClientActivityByType(type) : nullptr;
        if (!act)
            return std::nullopt;
        return entry(*act);
    };
    HomeLinks::newFirstRechargeReward = [entry]() -> std::optional<Entry> {
        const Activity::Model::ActivityProxy* p = Activity::Model::ActivityProxy::Instance();
        auto act = p ? p->GetActivedNewFirstRechargeRewardActivity() : nullptr;
        if (!act)
            return std::nullopt;
        return entry(*act);
    };
    // Cards are numbered from 1 to 3. One that is bought but not yet received today is enough:
    // with card 1 unbought, card 2 bought and received, and card 3 bought and unclaimed, the loop
    // goes past the first two and returns true at 3. A card without a status is passed over.
    HomeLinks::monthCardRewardWaiting = [] {
        const Activity::Model::ActivityProxy* p = Activity::Model::ActivityProxy::Instance();
        if (!p)
            return false;
        for (uint32_t card = 1; card <= 3; ++card)
            if (const auto* status = p->GetCardStatus(card);
                status && status->HasBoughtCard() && !status->AlreadyReceivedToday())
                return true;
        return false;
    };
    // Returns the count as it was before this call and stores one more. Starting from 0, the first
    // call returns 0 and leaves 1, the second returns 1 and leaves 2. Asking therefore changes the
    // state, so call it once per event to be counted. Without the model it also returns 0, but
    // nothing is counted.
    HomeLinks::countFirstLogin = []() -> uint32_t {
        FirstRecharge::Model::FirstRechargeProxy* p = FirstRecharge::Model::FirstRechargeProxy::Instance();
        if (!p)
            return 0;
        const uint32_t before = p->FirstLogin();
        p->FirstLogin(before + 1);
        return before;
    };
    // Sets the tab on the activity model and opens no window itself, so a caller that wants the
    // window on this tab has to open it separately.
    HomeLinks::chooseWelfareTab = [] {
        if (Activity::Model::ActivityProxy* p = Activity::Model::ActivityProxy::Instance())
            p->ActivityViewType(Game::EActivityViewType::Welfare);
    };
    HomeLinks::openRecruitPreview = [](bool rank) {
        if (rank)
            Lottery::View::RecruitPreviewView::OpenRankMode();
        else
            Lottery::View::RecruitPreviewView::OpenRecruitMode();
    };
}

}  // namespace Zel::Features
