// The quantity chooser: the count stays within what is left and what the player can pay, a double confirm
// sends once, and nothing left or nothing affordable keeps the confirm off.
#include <gtest/gtest.h>

#include "economy/shop/BuyGoodChooseNumView.h"
#include "engine/ui/UIButton.h"
#include "tests/economy/shop/ShopWorld.h"

namespace ShopTest {
namespace {

using Zel::Shop::View::BuyGoodChooseNumView;

struct ChooserTest : ::testing::Test {
    ShopWorld w;
    BuyGoodChooseNumView* Open(const Good& good) {
        P::ClientGoodsInfo g;
        ShopWorld::Fill(&g, good);
        goods = GoodsInfo(1, 0, g);
        auto* view = w.ui->Open<BuyGoodChooseNumView>(BuyGoodChooseNumView::PrefabPath);
        if (view)
            view->SetGoodData(&goods);
        return view;
    }
    GoodsInfo goods;
};

TEST_F(ChooserTest, ClampsCountAndPriceToWhatIsLeftAndAffordable) {
    w.game->SetBaseRes(Zel::Game::EBaseResType::Gold, 500);
    // 3 left, money for 5.
    BuyGoodChooseNumView* v = Open({{2, 5001, 1}, {{1, Gold, 100}}, 5, 2});
    ASSERT_TRUE(v);
    v->ClickAddtionMultipeHandler(10);
    EXPECT_EQ(v->currGiftCount, 3);
    EXPECT_EQ(v->currGiftPrice, 300);
    EXPECT_EQ(w.Text(BuyGoodChooseNumView::PrefabPath, "core/chooseCountNode/labelCount"), "3");
    EXPECT_EQ(w.Text(BuyGoodChooseNumView::PrefabPath, "core/costTable/cost1/totalPrice"), "300");
    v->ClickMinusMultipeHandler(10);
    EXPECT_EQ(v->currGiftCount, 1);
    EXPECT_TRUE(v->canConfirm);
}

TEST_F(ChooserTest, CountsAThousandAtMostAndTwoPricesTogether) {
    w.game->SetBaseRes(Zel::Game::EBaseResType::Gold, 1'000'000);
    w.game->SetBaseRes(Zel::Game::EBaseResType::Diamond, 30);
    BuyGoodChooseNumView* v = Open({{2, 5001, 1}, {{1, Gold, 1}}, 255, 0});
    for (int i = 0; i < 120; ++i) v->ClickAddtionMultipeHandler(10);
    EXPECT_EQ(v->currGiftCount, BuyGoodChooseNumView::MaxCount);
    w.ui->Close(BuyGoodChooseNumView::PrefabPath, true);
    w.Step();
    // The second price, 10 diamonds each, allows three.
    v = Open({{2, 5001, 1}, {{1, Gold, 1}, {1, Diamond, 10}}, 255, 0});
    ASSERT_TRUE(v);
    v->ClickAddtionMultipeHandler(10);
    EXPECT_EQ(v->currGiftCount, 3);
    EXPECT_EQ(w.Text(BuyGoodChooseNumView::PrefabPath, "core/costTable/cost2/totalPrice2"), "30");
}

TEST_F(ChooserTest, NothingAffordableShowsOneAtItsPriceWithTheConfirmOff) {
    w.game->SetBaseRes(Zel::Game::EBaseResType::Gold, 50);
    BuyGoodChooseNumView* v = Open({{2, 5001, 1}, {{1, Gold, 100}}, 5, 0});
    EXPECT_EQ(v->currGiftCount, 1);
    EXPECT_EQ(v->currGiftPrice, 100);
    EXPECT_FALSE(v->canConfirm);
    ASSERT_TRUE(v->btnConfim);
    EXPECT_FALSE(v->btnConfim->isEnabled());
    v->ClickConfimHandler();
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_BuyGoods_Req>().empty());
}

TEST_F(ChooserTest, NothingLeftKeepsTheConfirmOff) {
    w.game->SetBaseRes(Zel::Game::EBaseResType::Gold, 5000);
    BuyGoodChooseNumView* v = Open({{2, 5001, 1}, {{1, Gold, 100}}, 5, 5});
    EXPECT_FALSE(v->canConfirm);
    v->ClickConfimHandler();
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_BuyGoods_Req>().empty());
}

TEST_F(ChooserTest, ADoubleConfirmWithinASecondSendsOnce) {
    w.game->SetBaseRes(Zel::Game::EBaseResType::Gold, 5000);
    BuyGoodChooseNumView* v = Open({{2, 5001, 1}, {{1, Gold, 100}}, 5, 0});
    v->ClickAddtionMultipeHandler(1);
    v->ClickConfimHandler();
    v->ClickConfimHandler();
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBY_BuyGoods_Req>().size(), 1u);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_BuyGoods_Req>().front()->num(), 2u);
}

TEST_F(ChooserTest, AGenericPurchaseWithNothingLeftShowsOneAndCallsNothing) {
    w.game->SetBaseRes(Zel::Game::EBaseResType::Diamond, 100);
    auto* v = w.ui->Open<BuyGoodChooseNumView>(BuyGoodChooseNumView::PrefabPath);
    ASSERT_TRUE(v);
    int called = 0;
    v->SetGoodData([&called](uint32_t) { ++called; }, {Zel::Game::EGameResType::ITEM, 5001, 1}, 0, 10);
    EXPECT_EQ(v->currGiftCount, 1);
    v->ClickConfimHandler();
    EXPECT_EQ(called, 0);
}

}  // namespace
}  // namespace ShopTest
