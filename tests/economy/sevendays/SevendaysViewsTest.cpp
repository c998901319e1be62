// The seven-day window, its goal rows, the half-price tab and the consumption rankings of the activity
// window, on the real layouts.
#include <gtest/gtest.h>

#include <vector>

#include "economy/activity/ActivityConsumeDiamondRankingView.h"
#include "economy/activity/ActivityController.h"
#include "economy/activity/ActivityProxy.h"
#include "economy/activity/RegisterActivityViews.h"
#include "economy/sevendays/SevendaysAwardHalfSaleView.h"
#include "economy/sevendays/SevendaysAwardInfoView.h"
#include "economy/sevendays/SevendaysAwardView.h"
#include "economy/shop/BuyGoodChooseNumView.h"
#include "economy/shop/RegisterShopComponents.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "items/rewards/GetSelectAwardView.h"
#include "tests/economy/sevendays/SevendaysWorld.h"

namespace {

using namespace SevendaysTest;
using Zel::SevendaysAward::View::SevendaysAwardHalfSaleView;
using Zel::SevendaysAward::View::SevendaysAwardInfoView;
using Zel::SevendaysAward::View::SevendaysAwardView;

constexpr const char* Window = SevendaysAwardView::PATH;

struct Opened {
    SevendaysWorld world;
    SevendaysAwardView* view = nullptr;
    explicit Opened(int64_t serverAge = 100) {
        Zel::Shop::RegisterShopComponents();
        world.proxy->OpenServerTime(serverAge);
        SevendaysAwardController::OpenSevendaysWindow(SevenDayType::Server);
        world.Step(0.0);
        world.Step(0.0);
        view = world.ui->Get<SevendaysAwardView>(Window);
    }
    SevendaysAwardInfoView* Row(uint32_t id) {
        auto it = view->Rows().find(id);
        return it == view->Rows().end() ? nullptr : it->second.get();
    }
    void Press(const std::string& path) {
        Engine::SceneObject* o = world.In(Window, path);
        ASSERT_NE(o, nullptr) << path;
        o->GetComponent<Engine::UIButton>()->onClick.Invoke();
    }
};

TEST(SevendaysAwardView, OpensOnTheCurrentDaysFirstTabWithItsGoalsClaimableFirst) {
    Opened w(86401);
    ASSERT_NE(w.view, nullptr);
    EXPECT_EQ(w.view->CurrentDaySelectedIndex(), 1);
    ASSERT_EQ(w.view->Rows().size(), 1u);  // day 2's first tab holds goal 7
    w.world.Goals({SevendaysWorld::Goal(1, 1, 5)});
    w.Press("core/days/day0");
    EXPECT_EQ(w.view->CurrentDaySelectedIndex(), 0);
    // Goals 1, 2 and 12 (goal 3 is for VIP 3 and 4 only); the claimable one first.
    std::vector<std::string> names;
    for (const auto& child : w.world.In(Window, "core/scrollView/grid")->children())
        names.push_back(child->name());
    EXPECT_EQ(names, (std::vector<std::string>{"goal1", "goal2", "goal12"}));
    EXPECT_TRUE(w.world.In(Window, "core/days/day0/reminder")->activeSelf());
}

TEST(SevendaysAwardView, AGoalWithAChoiceClaimsTheChosenIndex) {
    Opened w;
    w.world.Goals({SevendaysWorld::Goal(2, 1, 1)});
    SevendaysAwardInfoView* row = w.Row(2);
    ASSERT_NE(row, nullptr);
    row->ClickGetaward();
    auto* chooser = w.world.ui->Get<Zel::GetAward::View::GetSelectAwardView>(
        Zel::GetAward::View::GetSelectAwardView::PrefabPath);
    ASSERT_NE(chooser, nullptr);
    ASSERT_TRUE(chooser->SelectAwardAction);
    EXPECT_TRUE(w.world.Sent<P::CLIENT2LOBBYGetSevenRewardReq>().empty());
    chooser->SelectAwardAction(2, 1);
    auto sent = w.world.Sent<P::CLIENT2LOBBYGetSevenRewardReq>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->index(), 2u);
    EXPECT_EQ(sent[0]->choose(), 2u);
}

TEST(SevendaysAwardView, AGoalWithoutAChoiceClaimsAtOnce) {
    Opened w;
    w.world.Goals({SevendaysWorld::Goal(1, 1, 5)});
    ASSERT_NE(w.Row(1), nullptr);
    EXPECT_TRUE(w.world.In(Window, "core/scrollView/grid/goal1/getBtn")->activeSelf());
    w.Row(1)->ClickGetaward();
    auto sent = w.world.Sent<P::CLIENT2LOBBYGetSevenRewardReq>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->index(), 1u);
    EXPECT_EQ(sent[0]->choose(), 0u);
}

TEST(SevendaysAwardView, ABuyOpensTheCountDialogCappedByWhatIsLeft) {
    Opened w;
    w.world.Goals({SevendaysWorld::Goal(5, 0, 2)});
    w.Press("core/tabs/tab1");
    SevendaysAwardInfoView* row = w.Row(5);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(w.world.In(Window, "core/scrollView/grid/goal5/buyBtn")->activeSelf());
    row->ClickBuyHandler();
    auto* dialog = w.world.ui->Get<Zel::Shop::View::BuyGoodChooseNumView>(
        Zel::Shop::View::BuyGoodChooseNumView::PrefabPath);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(w.world.Sent<P::CLIENT2LOBBYBUYSevenOneInFour>().empty());
}

TEST(SevendaysAwardView, BuyingAfterTheGoalPeriodIsRefused) {
    Opened w;
    w.world.Goals({SevendaysWorld::Goal(5, 0, 0)});
    w.Press("core/tabs/tab1");
    ASSERT_NE(w.Row(5), nullptr);
    w.world.proxy->unactivedSevenday[0] = true;
    w.Row(5)->ClickBuyHandler();
    EXPECT_EQ(w.world.ui->Get(Zel::Shop::View::BuyGoodChooseNumView::PrefabPath), nullptr);
    ASSERT_FALSE(w.world.FlyTexts().empty());
    EXPECT_EQ(w.world.FlyTexts().back(), SevendaysWorld::Word(SevendaysAwardInfoView::WordPeriodOver));
}

TEST(SevendaysAwardView, TheGoalTextIsFormattedOnceWithItsProgress) {
    struct Case {
        uint32_t type, status;
        uint64_t num, step;
        const char* progress;
    };
    for (const Case& c : std::vector<Case>{
             {2, 0, 5, 9, "5/5"}, {99, 0, 5, 9, "9/5"}, {21, 1, 100, 0, "1/1"}, {21, 0, 100, 7, "0/1"}}) {
        Zel::SevendaysAward::Model::SevendaysAwardData row;
        row.sevendaysAwardType = c.type;
        row.num = c.num;
        row.sevendaysAwardUIWord = 0;  // the empty word
        EXPECT_EQ(SevendaysAwardInfoView::GoalText(row, c.status, c.step),
                  std::string("  (") + c.progress + ")")
            << c.type;
    }
}

TEST(SevendaysAwardHalfSaleView, PricesAndStockFollowTheOffer) {
    struct Case {
        uint32_t price;
        float discount;
        const char* full;
    };
    for (const Case& c : std::vector<Case>{{60, 5, "120"}, {60, 0, "60"}, {60, 3, "200"}})
        EXPECT_EQ(SevendaysAwardHalfSaleView::OriginalPrice(c.price, c.discount), c.full) << c.discount;
    EXPECT_EQ(SevendaysAwardHalfSaleView::StockLeft(100, 30), 70u);
    EXPECT_EQ(SevendaysAwardHalfSaleView::StockLeft(100, 130), 0u);
}

TEST(SevendaysAwardHalfSaleView, BuyingChecksThePriceInItsOwnResource) {
    Opened w;
    Zel::SevendaysAward::Model::HalfSaleElement offer;
    offer.index = 1;
    offer.get = {Zel::Game::EGameResType::ITEM, 125000101, 1};
    offer.cost = {Zel::Game::EGameResType::RES, 103, 500};  // gold
    w.world.proxy->SetHalfSaleData({offer}, {{4, 10}});
    w.Press("core/tabs/tab3");
    EXPECT_EQ(w.world.In(Window, "core/halfSale/tips")->GetComponent<Engine::UILabel>()->text(),
              GameBase::Language::Language::GetLanguageById(SevendaysAwardHalfSaleView::WordStock, 90));
    w.world.game->SetBaseRes(Zel::Game::EBaseResType::Diamond, 10000);
    w.world.game->SetBaseRes(Zel::Game::EBaseResType::Gold, 100);
    w.Press("core/halfSale/buyBtn");
    ASSERT_FALSE(w.world.FlyTexts().empty());
    EXPECT_EQ(w.world.FlyTexts().back(), SevendaysWorld::Word(SevendaysAwardHalfSaleView::WordShort));
    w.world.game->SetBaseRes(Zel::Game::EBaseResType::Gold, 500);
    w.Press("core/halfSale/buyBtn");
    EXPECT_NE(w.world.ui->Get("ui/alert/select_view"), nullptr);
}

struct Consumption {
    SevendaysWorld world;
    Zel::Activity::View::ActivityConsumeDiamondRankingView* view = nullptr;
    Consumption() {
        Zel::Activity::RegisterActivityViews();
        Zel::Activity::Controller::AddActivityComponents(world.root);
        world.Step(0.0);
        view = world.ui->Open<Zel::Activity::View::ActivityConsumeDiamondRankingView>(
            Zel::Activity::View::ActivityConsumeDiamondRankingView::PATH);
        auto act = std::make_shared<P::ClientActivity>();
        act->set_id(9001);
        act->set_actype(35);
        act->set_endtime(SevendaysWorld::ServerNow + 100);
        for (uint32_t v : {1u, 3u, 10u}) act->add_values(v);
        act->add_rewards()->add_source()->set_sourcenum(1);  // one prize list for three tiers
        world.game->SetServerTime(SevendaysWorld::ServerNow);
        P::LOBBY2CLIENT_GetActivityData_Ret list;
        *list.add_acts() = *act;
        world.Deliver(P::LOBBY2CLIENT_GETACTIVITYDATA_RET, list);
        view->SetData(act, true);
    }
    static P::CenterRankInfo Holder(const std::string& name) {
        P::CenterRankInfo i;
        i.set_type(P::ECenterRankType_DiamondConsume);
        i.set_value(500);
        i.set_charname(name);
        i.set_servername("S1");
        return i;
    }
    std::string Name(int i) {
        return world
            .In(Zel::Activity::View::ActivityConsumeDiamondRankingView::PATH,
                "m_scrollView/m_grid/item" + std::to_string(i) + "/lbPlayerName")
            ->GetComponent<Engine::UILabel>()
            ->text();
    }
};

TEST(ActivityConsumeDiamondRankingView, AsksForTheRankingAndShowsTheHoldersOfItsOwnActivityOnly) {
    Consumption c;
    auto asked = c.world.Sent<P::CLIENT2LOBBY_ConsumeRank_Req>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]->actid(), 9001u);
    ASSERT_NE(
        c.world.In(Zel::Activity::View::ActivityConsumeDiamondRankingView::PATH, "m_scrollView/m_grid/item2"),
        nullptr);
    c.view->RefreshGoldDiamondRankListHandler(4242, {Consumption::Holder("Zed")}, 1);
    EXPECT_EQ(c.Name(0), "");
    c.view->RefreshGoldDiamondRankListHandler(9001, {Consumption::Holder("Ann"), Consumption::Holder("")}, 0);
    EXPECT_EQ(c.Name(0), "S1 Ann");
    EXPECT_EQ(c.Name(1), SevendaysWorld::Word(137000521));
    EXPECT_EQ(c.Name(2), "");
    EXPECT_EQ(c.view->getRewardByRank(0).size(), 1u);
    EXPECT_TRUE(c.view->getRewardByRank(5).empty());  // tier 3 has no prize list
}

}  // namespace
