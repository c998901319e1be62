// Every recharge button and prompt opens the recharge shop itself, by its layout path, on the tab it names,
// never the first-recharge offers; only the Recharge function window shows those first.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "economy/activity/ActivityChooseView.h"
#include "economy/activity/ActivityConsumeDiamondRankingView.h"
#include "economy/activity/ActivityEverDayBuyTemplate.h"
#include "economy/activity/ActivityEverDayLevelTemplate.h"
#include "economy/activity/ActivityEveryDayRechargeRewardView.h"
#include "economy/activity/ActivityFirstPayView.h"
#include "economy/activity/ActivityFundView.h"
#include "economy/activity/ActivityNewFirstRechargeRewardView.h"
#include "economy/activity/ActivitySignTemplate.h"
#include "economy/activity/ActivitySignView.h"
#include "economy/activity/ActivitySpConsumeDiamondRankingView.h"
#include "economy/activity/ClientData.h"
#include "economy/firstrecharge/FirstRecahrgeRepeatedlyView.h"
#include "economy/firstrecharge/FirstRechargeActivityView.h"
#include "economy/firstrecharge/FirstRechargeOnceView.h"
#include "economy/firstrecharge/RegisterFirstRechargeComponents.h"
#include "economy/lottery/LotteryController.h"
#include "economy/minigames/ActivityTurnTableView.h"
#include "economy/recharge/EveryDayRechargeView.h"
#include "economy/recharge/RechargeShopController.h"
#include "economy/recharge/RechargeShopView.h"
#include "economy/strongactivity/StrongActivityMainView.h"
#include "game/ERefershType.h"
#include "game/FunctionType.h"
#include "items/tips/ResSystemTips.h"
#include "modes/arena/RegisterArenaViews.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/recharge.pb.h"
#include "protocol/proto/shop.pb.h"
#include "social/guild/GuildController.h"
#include "social/guild/RegisterGuildViews.h"
#include "tests/economy/activity/ActivityWorld.h"
#include "ui/alert/SelectView.h"
#include "ui/util/RechargeEntry.h"

namespace {

using namespace ActivityTest;
using Zel::Recharge::View::RechargeShopView;
using Zel::UI::RechargeEntry;
namespace AV = Zel::Activity::View;
namespace FR = Zel::FirstRecharge::View;

// Written out here rather than taken from the view's class, so a change of the path on either side
// makes the tests fail.
constexpr const char* Shop = "ui/recharge_shop/recharge_shop_view";
constexpr const char* Select = "ui/alert/select_view";
// Has to follow the table. The closed-function test starts a player at 6 - 1 = 5, and if the
// function opened at 5 or below, the checked entries would open the shop there.
constexpr uint32_t RechargeOpenLevel = 6;  // content/config/Function.csv, function 5

// The whole client of the activities, the first recharge, the guild, the draws and the arena, with the
// one-time first-recharge offer applying: a recharge that goes through the Recharge function window shows it.
struct EntryWorld : ActivityWorld {
    explicit EntryWorld(uint32_t level) {
        // Each feature registers its types or views before its components are added under root.
        // Level and resources follow once those components exist, and the closing step lets them
        // settle before a test presses anything.
        Zel::FirstRecharge::RegisterFirstRechargeComponents();
        Zel::FirstRecharge::AddFirstRechargeComponents(root);
        Zel::Guild::RegisterGuildViews();
        Zel::Guild::AddGuildComponents(root);
        Zel::Lottery::Controller::AddLotteryComponents(root);
        Zel::Arena::RegisterArenaViews();
        Zel::Arena::AddArenaComponents(root);
        // The founding cost of 200 works together with the 0 diamonds set below: the player cannot
        // pay, so the guild request brings up the prompt that its entry confirms.
        Zel::Game::GameData::SetGameData(
            Zel::Game::GameData::Parse("CardEffectDays,1:30;2:0;3:30\nCreateGuildCost,200\n"));
        // A first-charge count of 0 keeps the one-time offer applying. Without it, the checks that
        // no offer appears would prove nothing.
        game->SetRefreshCount(Zel::Game::ERefershType::FirstChargeTimes, 0);
        Res(EBaseResType::Level, level);
        Res(EBaseResType::Diamond, 0);
        Step();
    }
    template <class T>
    T* Bare() {
        // Puts the component on an empty object without its layout. This suits handlers that go
        // straight to the recharge entry. One that needs its labels or buttons has to be opened
        // through ui by its path instead.
        return Engine::SceneObject::Create("entry", root)->AddComponent<T>();
    }
    // Confirms the dialog the entry brought up.
    void Confirm() {
        // The step gives the prompt a frame to come up. A failed assertion leaves only this
        // function, so the calling test still goes on to its own checks and reports them under the
        // entry's name.
        Step();
        Engine::SceneObject* dialog = ui->Get(Select);
        ASSERT_NE(dialog, nullptr) << "no prompt";
        dialog->GetComponent<Zel::UI::SelectView>()->Confirm();
    }
    bool AnyOffer() const {
        // Covers all three offer screens, so an entry cannot slip through by showing a different
        // offer than the one-time one.
        return ui->IsOpen(FR::FirstRechargeOnceView::PATH) ||
               ui->IsOpen(FR::FirstRecahrgeRepeatedlyView::PATH) ||
               ui->IsOpen(FR::FirstRechargeActivityView::PATH);
    }
    RechargeShopView* OpenShop() const { return ui->Get<RechargeShopView>(Shop); }
};

// What the entry's own rules say: the tab it switches on (the shop's default otherwise), whether it tests
// the recharge function first and whether a closed function shows its not-open tips.
struct Entry {
    const char* name;
    std::function<void(EntryWorld&)> press;
    // Default means that the entry names no tab. It is not the same as 0, which actively switches
    // the first tab on.
    int32_t tab;
    // None opens the shop even while the function is closed, Quiet then does nothing visible, and
    // WithTips shows the not-open dialog instead of the shop.
    RechargeEntry::ECheck check;
};

P::ClientActivity Pending(uint32_t id, uint32_t type) {
    // One row asking for 100 with progress at 0, so the activity is unfinished when its window is
    // drawn.
    P::ClientActivity a = Act(id, type);
    Rows(a, {100});
    a.set_value(0);
    return a;
}

// The lack prompt of a resource, confirmed.
std::function<void(EntryWorld&)> LackPrompt(Zel::Game::EGameResType type, uint32_t id) {
    // Captures by value because the function is kept in the static table long after this call has
    // returned. References to the parameters would dangle.
    return [type, id](EntryWorld& w) {
        Zel::ResSystemTips::ResSystemTips::ShowResTips(type, id, Zel::Game::ResTipsType::Lack, std::nullopt);
        w.Confirm();
    };
}

// The arena's fast fight refused with the code, its prompt confirmed.
std::function<void(EntryWorld&)> FastFightRefused(uint32_t code) {
    return [code](EntryWorld& w) {
        // The reply is built anew at each press, since the table's functions run once in each of
        // several tests.
        P::LOBBY2CLIENT_ArenaFastFight_Ret ret;
        ret.set_ret(code);
        w.Deliver(P::LOBBY2CLIENT_ARENAFASTFIGHT_RET, ret);
        w.Confirm();
    };
}

using Check = RechargeEntry::ECheck;
constexpr int32_t Default = RechargeEntry::DefaultTab;

const std::vector<Entry>& Entries() {
    // Built on the first call and shared by the tests that loop over it. The functions keep
    // nothing between runs and act only on the world they are given, so each press starts from the
    // same state.
    static const std::vector<Entry> entries = {
        {"diamond lack prompt", LackPrompt(Zel::Game::EGameResType::RES, 104), 0, Check::WithTips},
        {"rename item lack prompt", LackPrompt(Zel::Game::EGameResType::ITEM, 125021510), 0, Check::WithTips},
        {"guild founding cost prompt",
         [](EntryWorld& w) {
             // The request does not open the shop by itself. The cost prompt comes first, and
             // confirming it leads to recharge.
             Zel::Guild::Controller::GuildController::Instance()->SendCreateGuildRequest("Iron", 1);
             w.Confirm();
         },
         0, Check::Quiet},
        {"VIP daily gift row",
         [](EntryWorld& w) { w.Bare<AV::ActivityEverDayLevelTemplate>()->ClickButton(); }, Default,
         Check::WithTips},
        {"daily purchase row",
         [](EntryWorld& w) {
             auto* row = w.Bare<AV::ActivityEverDayBuyTemplate>();
             Zel::Activity::Model::ClientData data(Act(1, 1), 0);
             data.maxValue = 5;  // a VIP level the player lacks
             row->SetData(data);
             row->ClickButton();
         },
         Default, Check::WithTips},
        {"daily recharge reward window",
         [](EntryWorld& w) {
             // The window is opened by path alone and is not handed its activity, so the activity
             // has to be listed beforehand.
             w.List({Pending(5001, 50)});
             auto* view = w.ui->Open<AV::ActivityEveryDayRechargeRewardView>(
                 AV::ActivityEveryDayRechargeRewardView::PrefabPath);
             w.Step();
             view->ClickGo();
         },
         Default, Check::Quiet},
        {"first-pay page", [](EntryWorld& w) { w.Bare<AV::ActivityFirstPayView>()->ClickGoToPay(); }, Default,
         Check::Quiet},
        {"choice list view",
         [](EntryWorld& w) {
             auto* view = w.ui->Open<AV::ActivityChooseView>(AV::ActivityChooseView::m_strPrefabPath);
             w.Step();
             // Unlike the windows that read the listed activities, this view is handed its
             // activity directly, and only after it has been opened.
             view->SetData(std::make_shared<P::ClientActivity>(Pending(5002, 1)), true);
             view->ClickCharge();
         },
         Default, Check::WithTips},
        {"strong activity pack",
         [](EntryWorld& w) {
             w.Bare<Zel::StrongActivity::View::StrongActivityMainView>()->ClickPayHandler();
         },
         Default, Check::None},
        {"fund page", [](EntryWorld& w) { w.Bare<AV::ActivityFundView>()->ClickCharge(); }, Default,
         Check::Quiet},
        {"sign-in view", [](EntryWorld& w) { w.Bare<AV::ActivitySignView>()->ClickCharge(); }, Default,
         Check::Quiet},
        {"sign-in row", [](EntryWorld& w) { w.Bare<AV::ActivitySignTemplate>()->ClickCharge(); }, 0,
         Check::Quiet},
        {"new first-recharge rewards",
         [](EntryWorld& w) {
             w.List({Pending(5003, 51)});
             auto* view = w.ui->Open<AV::ActivityNewFirstRechargeRewardView>(
                 AV::ActivityNewFirstRechargeRewardView::PrefabPath);
             w.Step();
             view->ClickGo();
         },
         Default, Check::WithTips},
        {"astrology draw refused for diamonds",
         [](EntryWorld& w) {
             P::LOBBY2CLIENT_OpenBox_Ret ret;
             // The code stands for a draw that the player cannot pay for. It brings up a prompt,
             // so the shop appears only after the confirm.
             ret.set_ret(Zel::Lottery::Controller::LotteryController::RetRecharge);
             w.Deliver(P::LOBBY2CLIENT_OPEN_BOX_RET, ret);
             w.Confirm();
         },
         0, Check::Quiet},
        {"first-pay activity screen",
         [](EntryWorld& w) { w.Bare<FR::FirstRechargeActivityView>()->ClickGo(); }, Default, Check::Quiet},
        {"daily recharge pop-up",
         [](EntryWorld& w) { w.Bare<Zel::Recharge::View::EveryDayRechargeView>()->ClickGo(); }, Default,
         Check::WithTips},
        {"arena fast fight refused (43)", FastFightRefused(43), 0, Check::None},
        {"arena fast fight refused (9)", FastFightRefused(9), 0, Check::None},
        {"prize wheel", [](EntryWorld& w) { w.Bare<AV::ActivityTurnTableView>()->ClickRecharge(); }, Default,
         Check::WithTips},
        {"consumption ranking",
         [](EntryWorld& w) { w.Bare<AV::ActivityConsumeDiamondRankingView>()->ClickCharge(); }, Default,
         Check::WithTips},
        {"opening consumption ranking",
         [](EntryWorld& w) { w.Bare<AV::ActivitySpConsumeDiamondRankingView>()->ClickCharge(); }, Default,
         Check::WithTips},
        {"one-time offer's choice reply",
         [](EntryWorld& w) {
             // A successful choice leads to the shop with no prompt in between, so there is
             // nothing to confirm here.
             P::LOBBY2CLIENT_FirstChargeChoose_Ret ret;
             ret.set_ret(0);
             ret.set_choose(1);
             w.Deliver(P::LOBBY2CLIENT_FIRSTCHARGECHOOSE_RET, ret);
         },
         Default, Check::None},
        {"repeated offer's choice reply",
         [](EntryWorld& w) {
             P::LOBBY2CLIENTContinueChargeChooseRet ret;
             ret.set_ret(0);
             ret.set_choose(1);
             w.Deliver(P::LOBBY2CLIENT_CONTINUE_CHARGE_CHOOSE_RET, ret);
         },
         Default, Check::None},
    };
    return entries;
}

// The counterpart of the tests below: it proves that the offer does apply in this world. Their
// checks that no offer shows therefore mean that the entries bypass the function window, not that
// there was nothing to show.
TEST(RechargeEntries, TheRechargeFunctionWindowStillShowsTheOfferFirst) {
    EntryWorld world(30);
    world.game->OpenFunctionWindow(Zel::Game::FunctionType::Recharge);
    world.Step();
    EXPECT_TRUE(world.AnyOffer());
    EXPECT_FALSE(world.ui->IsOpen(Shop));
}

TEST(RechargeEntries, EachOpensTheShopItselfWithNoOfferFirst) {
    for (const Entry& e : Entries()) {
        // Each entry gets its own world, so a shop opened by the one before cannot stand in for
        // one that failed to open.
        EntryWorld world(30);
        e.press(world);
        world.Step(0.1, 5);
        RechargeShopView* shop = world.OpenShop();
        ASSERT_NE(shop, nullptr) << e.name;
        EXPECT_FALSE(world.AnyOffer()) << e.name;
        // Index 0 is right for both kinds of entry, because the shop's default tab is the first
        // one. This test therefore cannot tell a named tab 0 from no tab at all. The next one
        // does, by starting on tab 1.
        EXPECT_EQ(shop->CurrentTabSelectedIndex(), 0) << e.name;
    }
}

// An entry that names a tab turns a shop already open on another tab back to it; the others leave it.
TEST(RechargeEntries, AnEntryThatNamesATabSwitchesItOnInAShopAlreadyOpen) {
    for (const Entry& e : Entries()) {
        EntryWorld world(30);
        // Starting on tab 1 separates the two kinds: the fund page names no tab and must leave 1
        // selected, while the sign-in row names 0 and must turn the shop back to it.
        RechargeShopView::Open(1);
        world.Step();
        ASSERT_EQ(world.OpenShop()->CurrentTabSelectedIndex(), 1) << e.name;
        e.press(world);
        world.Step(0.1, 5);
        // Also catches an entry that closes the open shop instead of reusing it or opening it
        // again.
        ASSERT_NE(world.OpenShop(), nullptr) << e.name;
        EXPECT_EQ(world.OpenShop()->CurrentTabSelectedIndex(), e.tab == Default ? 1 : e.tab) << e.name;
    }
}

TEST(RechargeEntries, WithRechargeClosedOnlyTheUncheckedOpenAndTheTipsShowWhereTheyAreGiven) {
    for (const Entry& e : Entries()) {
        EntryWorld world(RechargeOpenLevel - 1);
        e.press(world);
        world.Step(0.1, 5);
        // At level 5 only the unchecked entries get through. The strong activity pack opens the
        // shop, while the fund page and the prize wheel must not.
        EXPECT_EQ(world.ui->IsOpen(Shop), e.check == Check::None) << e.name;
        EXPECT_FALSE(world.AnyOffer()) << e.name;
        // The function's not-open tips are a dialog of their own, after the entry's prompt has closed; an
        // unchecked entry's shop shows them itself when its first tab is tested.
        EXPECT_EQ(world.ui->IsOpen(Select), e.check != Check::Quiet) << e.name;
    }
}

TEST(RechargeEntries, WithoutTheRechargeFeatureATabIsLoggedAndTheShopOpensOnItsDefault) {
    EntryWorld world(30);
    // Removing the controller stands for a client without the recharge feature. The step lets the
    // destruction take effect before the hook is read.
    Engine::SceneObject::Destroy(Zel::Recharge::Controller::RechargeShopController::Instance());
    world.Step();
    // With the controller gone the hook is empty, so nothing can switch a tab. The request for tab
    // 2 must still open the shop, which then stays on 0, and Check::None keeps the function test
    // out of the result.
    EXPECT_FALSE(RechargeEntry::openShopOnTab);
    RechargeEntry::OpenRechargeShop(2, Check::None);
    world.Step();
    ASSERT_NE(world.OpenShop(), nullptr);
    EXPECT_EQ(world.OpenShop()->CurrentTabSelectedIndex(), 0);
}

}  // namespace
