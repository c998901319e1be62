// The quantity chooser: the count stays within what is left and what the player can pay, a double confirm
// sends once; a good the player cannot pay for gets the lack-of-resource tip on confirm, and one with nothing
// left still goes to the server, which judges it.
#include <gtest/gtest.h>

#include "economy/recharge/RechargeShopGoodsInfo.h"
#include "economy/shop/BuyGoodChooseNumView.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "items/model/ItemData.h"
#include "items/tips/ResSystemTips.h"
#include "tests/economy/shop/ShopWorld.h"
#include "ui/alert/SelectView.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"

namespace ShopTest {
namespace {

using Zel::Shop::View::BuyGoodChooseNumView;

// Opens the chooser on a good described in short form. `Good` lists the thing sold as type, id and
// count, then its prices, then the purchase limit and how many were already bought: `5, 2` leaves
// 3.
struct ChooserTest : ::testing::Test {
    ShopWorld w;
    // Builds the good as entry 0 of shop 1 and hands it to the view. The result is null when the
    // view did not open, which is why most tests assert it before use.
    BuyGoodChooseNumView* Open(const Good& good) {
        P::ClientGoodsInfo g;
        ShopWorld::Fill(&g, good);
        goods = GoodsInfo(1, 0, g);
        auto* view = w.ui->Open<BuyGoodChooseNumView>(BuyGoodChooseNumView::PrefabPath);
        if (view)
            view->SetGoodData(&goods);
        return view;
    }
    // Lives in the fixture because the view is given its address, which has to stay valid after
    // Open returns. Each Open overwrites it, and tests read it to see what was derived from the
    // message.
    GoodsInfo goods;
};

// The smaller limit wins: 500 gold would pay for 5 at 100 each, but a limit of 5 with 2 bought
// leaves 3. A step of ten from 1 is cut to 3 and not refused, so the price is 3 x 100 = 300. Going
// down by ten from 3 stops at 1.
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
}

// Covers the two bounds that are left when the good has no purchase limit: the chooser's own
// maximum, and the scarcer of two currencies.
TEST_F(ChooserTest, CountsAThousandAtMostAndTwoPricesTogether) {
    w.game->SetBaseRes(Zel::Game::EBaseResType::Gold, 1'000'000);
    w.game->SetBaseRes(Zel::Game::EBaseResType::Diamond, 30);
    BuyGoodChooseNumView* v = Open({{2, 5001, 1}, {{1, Gold, 1}}, 255, 0});
    // 120 steps of ten ask for 1200 more, and a million gold at 1 each would pay for them, so only
    // the chooser's maximum can stop the count.
    for (int i = 0; i < 120; ++i) v->ClickAddtionMultipeHandler(10);
    EXPECT_EQ(v->currGiftCount, BuyGoodChooseNumView::MaxCount);
    // The first chooser is closed and the world stepped before the same path is opened again,
    // because a chooser already in use can carry its count over to the next good.
    w.ui->Close(BuyGoodChooseNumView::PrefabPath, true);
    w.Step();
    // The second price, 10 diamonds each, allows three.
    v = Open({{2, 5001, 1}, {{1, Gold, 1}, {1, Diamond, 10}}, 255, 0});
    ASSERT_TRUE(v);
    // Gold alone would allow a million, but 30 diamonds at 10 each allow 3. The lower result holds
    // for both prices, and the second label shows 3 x 10 = 30.
    v->ClickAddtionMultipeHandler(10);
    EXPECT_EQ(v->currGiftCount, 3);
    EXPECT_EQ(w.Text(BuyGoodChooseNumView::PrefabPath, "core/costTable/cost2/totalPrice2"), "30");
}

// A price in a kind the chooser does not count (here a hero) leaves the count where it was: 1 on a fresh
// chooser, however many are left.
TEST_F(ChooserTest, APriceOfAnUncountedKindKeepsTheCountAtOne) {
    // The limit of 255 means unlimited, so neither stock nor money gives the chooser a reason to
    // stop at 1; the uncounted price does.
    BuyGoodChooseNumView* v = Open({{2, 5001, 1}, {{3, 1001, 1}}, 255, 0});
    ASSERT_TRUE(v);
    EXPECT_EQ(v->currGiftCount, 1);
    v->ClickAddtionMultipeHandler(10);
    EXPECT_EQ(v->currGiftCount, 1);
    EXPECT_EQ(w.Text(BuyGoodChooseNumView::PrefabPath, "core/chooseCountNode/labelCount"), "1");
    ASSERT_TRUE(v->btnCancle);
}

// 50 diamonds buy none at 100 each, yet the chooser shows 1 and its full price instead of 0. The
// shortage is dealt with on confirm, not by the count.
TEST_F(ChooserTest, AGoodThePlayerCannotPayForShowsOneAtItsPriceAndItsConfirmShowsTheLackTip) {
    w.game->SetBaseRes(Zel::Game::EBaseResType::Diamond, 50);
    BuyGoodChooseNumView* v = Open({{2, 5001, 1}, {{1, Diamond, 100}}, 5, 0});
    ASSERT_TRUE(v);
    EXPECT_EQ(v->currGiftCount, 1);
    EXPECT_EQ(v->currGiftPrice, 100);
    ASSERT_TRUE(v->btnConfim);
    // The button has to stay enabled, since confirming is what brings up the tip that tells the
    // player what is missing.
    EXPECT_TRUE(v->btnConfim->isEnabled());
    v->ClickConfimHandler();
    // The prompt and the closing of the chooser are checked after a second of world time, not
    // directly after the click.
    w.Step(1.0);
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_BuyGoods_Req>().empty());
    // The diamond lack tip: the recharge prompt.
    EXPECT_EQ(w.Text(Zel::UI::SelectView::PATH, "core/content"),
              w.Word(Zel::ResSystemTips::ResSystemTips::WordDiamondLack));
    EXPECT_EQ(w.ui->Get(BuyGoodChooseNumView::PrefabPath), nullptr);
}

// With 5 of 5 bought nothing is left, but the count still starts at 1 and the request carries 1,
// not 0. The 5000 gold rules out a lack of money, so the used-up limit is the sole obstacle and it
// does not hold back the request.
TEST_F(ChooserTest, AGoodWithNothingLeftStillAsksTheServerForOne) {
    w.game->SetBaseRes(Zel::Game::EBaseResType::Gold, 5000);
    BuyGoodChooseNumView* v = Open({{2, 5001, 1}, {{1, Gold, 100}}, 5, 5});
    ASSERT_TRUE(v);
    EXPECT_EQ(v->currGiftCount, 1);
    v->ClickConfimHandler();
    auto sent = w.Sent<P::CLIENT2LOBBY_BuyGoods_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->num(), 1u);
}

// Uses the overload for recharge goods, where the kind of good decides the texts. A base resource
// shows its name with the count appended, here 5000, and an empty description. An item shows its
// bare name and its own description; its count of 3 stays out of the name.
TEST_F(ChooserTest, ARechargeGoodOfABaseResourceReadsAsItsNameWithItsCount) {
    using Zel::Game::EGameResType;
    using Zel::Game::GameResData;
    struct Case {
        GameResData good;
        // True when the good has a description of its own; the name then stands without the count.
        bool described;
    };
    const Case cases[] = {
        {GameResData(EGameResType::RES, Gold, 5000), false},
        {GameResData(EGameResType::ITEM, 5001, 3), true},
    };
    for (const Case& c : cases) {
        auto goods = std::make_shared<Zel::Recharge::Model::RechargeShopGoodsInfo>();
        goods->shopId = 77;
        goods->basePrice = GameResData(EGameResType::RES, Diamond, 10);
        goods->goods = {c.good};
        auto* v = w.ui->Open<BuyGoodChooseNumView>(BuyGoodChooseNumView::PrefabPath);
        ASSERT_TRUE(v);
        v->SetGoodData(goods);
        const std::string name = Zel::UI::GameResUtil::GetGameResName(c.good);
        EXPECT_EQ(w.Text(BuyGoodChooseNumView::PrefabPath, "core/goodName"),
                  c.described ? name : name + std::to_string(c.good.count));
        EXPECT_EQ(w.Text(BuyGoodChooseNumView::PrefabPath, "core/goodDes"),
                  c.described ? Zel::UI::GameResUtil::GetGameResDescWordsId(c.good) : std::string());
        // Each case closes its chooser and steps, so the texts read in the next round belong to
        // the next good.
        w.ui->Close(BuyGoodChooseNumView::PrefabPath, true);
        w.Step();
    }
}

// Follows the two sources of the description: a nonzero `descID` is looked up as a word, while 0
// makes the view describe the resource itself.
TEST_F(ChooserTest, AShopGoodIsDescribedByItsDescriptionWordAndABaseResourceByItself) {
    w.game->SetBaseRes(Zel::Game::EBaseResType::Gold, 500);
    auto item = Zel::Item::Model::ItemData::GetItemData(5001);
    ASSERT_TRUE(item);
    // Guards the test's own data: with a word id of 0 the item would take the same path as the
    // base resource below, and the two halves would prove the same thing.
    ASSERT_NE(item->desUiWordsId, 0u);
    ASSERT_TRUE(Open({{2, 5001, 1}, {{1, Gold, 100}}, 5, 0}));
    EXPECT_EQ(goods.descID, item->desUiWordsId);
    EXPECT_EQ(w.Text(BuyGoodChooseNumView::PrefabPath, "core/goodDes"), w.Word(item->desUiWordsId));
    w.ui->Close(BuyGoodChooseNumView::PrefabPath, true);
    w.Step();
    const Zel::Game::GameResData diamonds(Zel::Game::EGameResType::RES, Diamond, 10);
    ASSERT_TRUE(Open({{1, Diamond, 10}, {{1, Gold, 100}}, 5, 0}));
    EXPECT_EQ(goods.descID, 0u);
    EXPECT_EQ(w.Text(BuyGoodChooseNumView::PrefabPath, "core/goodDes"),
              Zel::UI::GameResUtil::GetGameResDescWordsId(diamonds));
}

// A shop good's big icon stands for the good itself (its picture, frame and tip), never for what it costs;
// each price sprite shows its price's icon, atlas and sprite.
TEST_F(ChooserTest, AShopGoodsIconIsTheGoodAndEachPriceShowsItsOwnIcon) {
    // Puts the atlas for base resources into the in-memory files before the view opens, so the
    // price sprites have an atlas to resolve.
    w.memory->Put(std::string("uiatlas/") + Zel::UI::GameResUtil::BASE_RES_ATLAS,
                  "<atlas><sprite name=\"res_103\" width=\"30\" height=\"30\"/></atlas>", ".xml");
    w.game->SetBaseRes(Zel::Game::EBaseResType::Gold, 500);
    w.game->SetBaseRes(Zel::Game::EBaseResType::Diamond, 500);
    // The good's count of 3 differs from both price counts, 100 and 10, so an icon filled from a
    // price could not pass the checks by chance.
    BuyGoodChooseNumView* v = Open({{2, 5001, 3}, {{1, Gold, 100}, {1, Diamond, 10}}, 5, 0});
    ASSERT_TRUE(v);
    ASSERT_TRUE(v->bigView);
    const Zel::Game::GameResData good(Zel::Game::EGameResType::ITEM, 5001, 3);
    EXPECT_EQ(v->bigView->GameResData().eGameResType, good.eGameResType);
    EXPECT_EQ(v->bigView->GameResData().subId, good.subId);
    EXPECT_EQ(v->bigView->GameResData().count, good.count);
    // Pairs each sprite with the price it must show, which also catches the two being swapped. The
    // id appended to each check tells which price failed.
    const std::pair<Engine::UISprite*, Zel::Game::GameResData> prices[] = {
        {v->costSprite.get(), {Zel::Game::EGameResType::RES, Gold, 100}},
        {v->costSprite2.get(), {Zel::Game::EGameResType::RES, Diamond, 10}}};
    for (const auto& [sprite, price] : prices) {
        ASSERT_NE(sprite, nullptr) << price.subId;
        EXPECT_EQ(sprite->spriteName(), Zel::UI::GameResUtil::GetGameResIcon(price)) << price.subId;
        ASSERT_NE(sprite->atlas(), nullptr) << price.subId;
        EXPECT_EQ(sprite->atlas()->name(), Zel::UI::GameResUtil::GetGameResAtlas(price)) << price.subId;
    }
}

// One step up from 1 makes 2, and 5000 gold covers the 200. No step runs between the two confirms,
// so no world time passes and the second falls inside the one-second hold.
TEST_F(ChooserTest, ADoubleConfirmWithinASecondSendsOnce) {
    w.game->SetBaseRes(Zel::Game::EBaseResType::Gold, 5000);
    BuyGoodChooseNumView* v = Open({{2, 5001, 1}, {{1, Gold, 100}}, 5, 0});
    v->ClickAddtionMultipeHandler(1);
    v->ClickConfimHandler();
    v->ClickConfimHandler();
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBY_BuyGoods_Req>().size(), 1u);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_BuyGoods_Req>().front()->num(), 2u);
}

// The overload with a callback hands the chosen count to the caller's function. With 0 left the
// view still shows 1 and calls back once with 1, so the callback does not receive 0.
TEST_F(ChooserTest, AGenericPurchaseWithNothingLeftShowsOneAndPassesOne) {
    w.game->SetBaseRes(Zel::Game::EBaseResType::Diamond, 100);
    auto* v = w.ui->Open<BuyGoodChooseNumView>(BuyGoodChooseNumView::PrefabPath);
    ASSERT_TRUE(v);
    std::vector<uint32_t> called;
    v->SetGoodData([&called](uint32_t n) { called.push_back(n); }, {Zel::Game::EGameResType::ITEM, 5001, 1},
                   0, 10);
    EXPECT_EQ(v->currGiftCount, 1);
    v->ClickConfimHandler();
    EXPECT_EQ(called, std::vector<uint32_t>{1});
}

}  // namespace
}  // namespace ShopTest
