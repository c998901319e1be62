// The shop window: the first open function is shown, rows appear after their delay with sold-out stamps, the
// refresh button waits for the rows, and a buy opens the chooser or buys a hero-soul good at once.
#include <gtest/gtest.h>

#include "economy/shop/BuyGoodChooseNumView.h"
#include "economy/shop/GoodListView.h"
#include "economy/shop/GoodView.h"
#include "economy/shop/ShopTabTemplate.h"
#include "economy/shop/ShopView.h"
#include "engine/motion/TweenScale.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "items/model/ItemInfo.h"
#include "items/tips/TipsView.h"
#include "modes/ghost/GhostInfoView.h"
#include "modes/ghost/RegisterGhostViews.h"
#include "tests/economy/shop/ShopWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Restore.h"
#include "ui/component/GameResBigView.h"
#include "ui/reminder/ReminderNames.h"

namespace ShopTest {
namespace {

using Zel::Game::FunctionType;
using Zel::Shop::View::ShopView;

const std::string kShop = ShopView::PrefabPath;

struct ShopViewTest : ::testing::Test {
    ShopWorld w;
    ShopView* view = nullptr;
    void SetUp() override {
        w.game->SetBaseRes(Zel::Game::EBaseResType::Gold, 1000);
        w.game->SetBaseRes(Zel::Game::EBaseResType::HeroSoul, 1000);
        w.DeliverShops({ShopWorld::Shop(1, {{{2, 5001, 1}, {{1, Gold, 100}}, 5, 0},
                                            {{2, 5002, 1}, {{1, Gold, 10}}, 0, 1},
                                            {{2, 5003, 1}, {{1, 120, 10}}, 254, 0},
                                            {{2, 5004, 1}, {{1, Gold, 10}}, 5, 0, true}})});
        view = w.ui->Open<ShopView>(kShop);
        ASSERT_TRUE(view);
        w.Step();  // Start: no function given, the first open one
    }
    Zel::Shop::View::GoodView* Row(uint32_t index) {
        auto& rows = view->goods->CloneGoodsViewDic();
        auto it = rows.find(index);
        return it == rows.end() ? nullptr : it->second.get();
    }
    bool RefreshEnabled() {
        auto* b = view->goBtnRefresh ? view->goBtnRefresh->GetComponent<Engine::UIButton>() : nullptr;
        return b && b->isEnabled();
    }
};

TEST_F(ShopViewTest, OpensOnTheFirstOpenFunctionAndLaysOutTheRowsAfterTheirDelay) {
    EXPECT_EQ(view->FuncType(), FunctionType::GeneralShop);
    ASSERT_TRUE(w.shopController->CurrentShop());
    EXPECT_EQ(w.shopController->CurrentShop()->data->shopID, 1u);
    ASSERT_TRUE(Row(0));
    EXPECT_FALSE(Row(0)->gameObject()->activeSelf()) << "rows wait for the delay";
    EXPECT_FALSE(RefreshEnabled());
    w.Step(0.35);
    EXPECT_TRUE(Row(0)->gameObject()->activeSelf());
    EXPECT_TRUE(RefreshEnabled());
    // Bought once-per-refresh and the server's sold-out flag: stamp, no buy button; the others buyable.
    for (uint32_t i : {1u, 3u}) {
        EXPECT_TRUE(Row(i)->goodSaleSprite->activeSelf()) << i;
        EXPECT_FALSE(Row(i)->btnBuy->activeSelf()) << i;
    }
    EXPECT_FALSE(Row(0)->goodSaleSprite->activeSelf());
    EXPECT_TRUE(Row(0)->btnBuy->activeSelf());
}

// A shop switch plays each row's enter tween once the rows show; the grid is laid out again when a tween
// ends. A refresh without the effect shows the rows at their full size.
TEST_F(ShopViewTest, RowsPlayTheirEnterTweenWhenTheListAsksForTheEffect) {
    ASSERT_TRUE(Row(0) && Row(0)->enterTween);
    Engine::TweenScale* tween = Row(0)->enterTween.get();
    EXPECT_FALSE(tween->isPlaying()) << "nothing plays before the rows show";
    w.Step(0.35);
    EXPECT_TRUE(tween->isPlaying());
    EXPECT_LT(Row(0)->gameObject()->localScale().x, 1.0f);
    // The row's place moves once laid out again; put it off and see the end of the tween put it back.
    const Engine::Vector3 placed = Row(1)->gameObject()->localPosition();
    Row(1)->gameObject()->localPosition({999, 999, 0});
    w.Step(0.5);
    EXPECT_FALSE(tween->isPlaying());
    EXPECT_FLOAT_EQ(Row(0)->gameObject()->localScale().x, 1.0f);
    EXPECT_EQ(Row(1)->gameObject()->localPosition().x, placed.x) << "the finished tween laid the grid out";
    EXPECT_EQ(tween->onFinished.Count(), 1u) << "added once";

    view->goods->RefreshAllGoods(false);
    w.Step(0.35);
    ASSERT_TRUE(Row(0));
    EXPECT_TRUE(Row(0)->gameObject()->activeSelf());
    EXPECT_FALSE(Row(0)->enterTween->isPlaying());
    EXPECT_FLOAT_EQ(Row(0)->gameObject()->localScale().x, 1.0f);
}

TEST_F(ShopViewTest, ABuyOpensTheChooserButAOnceOnlyHeroSoulGoodIsBoughtAtOnce) {
    w.Step(0.35);
    Row(0)->ClickBuy();
    EXPECT_TRUE(w.ui->Get(Zel::Shop::View::BuyGoodChooseNumView::PrefabPath));
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_BuyGoods_Req>().empty());
    Row(2)->ClickBuy();
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBY_BuyGoods_Req>().size(), 1u);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_BuyGoods_Req>().front()->goodsindx(), 2u);
    // A purchase reply updates the row.
    w.Buy(1, 0, 5);
    EXPECT_TRUE(Row(0)->goodSaleSprite->activeSelf());
}

TEST(ShopViewGhost, AGhostItemsIconOpensItsInfoWindowAndAnyOtherItemsRowShowsItsTips) {
    ShopWorld w;
    Zel::Ghost::RegisterGhostViews();
    w.game->SetBaseRes(Zel::Game::EBaseResType::Gold, 1000);
    constexpr uint32_t GhostItem = 126100001;
    w.DeliverShops({ShopWorld::Shop(
        1, {{{2, GhostItem, 1}, {{1, Gold, 100}}, 5, 0}, {{2, 5001, 1}, {{1, Gold, 100}}, 5, 0}})});
    auto* view = w.ui->Open<ShopView>(kShop);
    ASSERT_TRUE(view);
    w.Step();
    w.Step(0.35);
    auto& rows = view->goods->CloneGoodsViewDic();
    ASSERT_EQ(rows.size(), 2u);
    Zel::UI::GameResBigView* ghost = rows.at(0)->resBigView.get();
    Zel::UI::GameResBigView* plain = rows.at(1)->resBigView.get();
    ASSERT_TRUE(ghost && plain);
    // The row shows the tips: a press on the icon opens them once, for the good at the row; the release
    // closes them. A ghost item's press opens none.
    EXPECT_FALSE(ghost->isShowTip);
    EXPECT_FALSE(plain->isShowTip);
    plain->OnPress(true);
    auto* tips = w.ui->Get<Zel::Tips::View::TipsView>(Zel::Tips::View::TipsView::m_strPrefabPath);
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->m_tranTipsPos.get(), rows.at(1)->gameObject());
    EXPECT_EQ(tips->m_eType, Zel::Game::ETipsType::Item);
    ASSERT_NE(tips->m_ItemInfo, nullptr);
    EXPECT_EQ(tips->m_ItemInfo->GetItemId(), 5001u);
    plain->OnPress(false);
    w.Step();
    EXPECT_FALSE(w.ui->IsOpen(Zel::Tips::View::TipsView::m_strPrefabPath));
    ghost->OnPress(true);
    EXPECT_FALSE(w.ui->IsOpen(Zel::Tips::View::TipsView::m_strPrefabPath));
    // An item shows what the player owns against the count.
    EXPECT_TRUE(plain->IsShowOwnAndCount);
    plain->OnClick();
    EXPECT_FALSE(w.ui->Get(Zel::Ghost::View::GhostInfoView::PrefabPath));
    ghost->OnClick();
    auto* info = w.ui->Get<Zel::Ghost::View::GhostInfoView>(Zel::Ghost::View::GhostInfoView::PrefabPath);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->itemID, GhostItem);
}

// The backgrounds come through the language loader: a shipped picture is shown, a missing one leaves its
// texture empty.
TEST(ShopViewPictures, TheBackgroundsShowOnlyThePicturesTheContentShips) {
    ShopWorld w;
    w.memory->Put("texture/shop_bg_1", "png", ".png");
    auto* view = w.ui->Open<ShopView>(kShop);
    ASSERT_TRUE(view);
    auto* bg = w.In(kShop, "core/bgTex")->GetComponent<Engine::UITexture>();
    auto* hero = w.In(kShop, "core/bgHero")->GetComponent<Engine::UITexture>();
    ASSERT_TRUE(bg && hero);
    EXPECT_EQ(bg->mainTexture(), "texture/shop_bg_1");
    EXPECT_EQ(hero->mainTexture(), "");
    EXPECT_EQ(view->bgTex.get(), bg);
    EXPECT_EQ(view->bgHero.get(), hero);
}

TEST_F(ShopViewTest, ClosingPutsTheDefaultTabBack) {
    w.shops->ChosenDefaultTab(3);
    view->RealClose();
    w.Step();
    EXPECT_EQ(w.shops->ChosenDefaultTab(), 0);
}

TEST_F(ShopViewTest, LeavingTheGuildClosesOnlyAGuildShop) {
    Engine::Event<> left;
    TestSupport::Restore keepLeftGuild(ShopView::leftGuildEvent);
    ShopView::leftGuildEvent = [&left] { return &left; };
    view->RealClose();
    w.Step();
    view = w.ui->Open<ShopView>(kShop);
    w.Step();
    left.Invoke();  // the general shop is shown: it stays
    w.Step(1.0, 3);
    EXPECT_TRUE(w.ui->Get(kShop));
    w.DeliverShops({ShopWorld::Shop(5, {{{2, 5001, 1}, {{1, 127, 10}}, 255, 0}})});
    w.shopController->LoadShops(FunctionType::GuildShop);
    w.shopController->SetCurrentShopByIndex(0);
    left.Invoke();
    w.Step(1.0, 3);
    EXPECT_FALSE(w.ui->Get(kShop));
}

// The crusade screen's shop button opens function 41: its shops have rows of their own, so the shop the
// server sends is kept, opened on its own tab and its once-only good lights the crusade dot.
TEST(ShopViewCrusade, TheCrusadeButtonOpensTheCrusadeShopWhoseOnceOnlyGoodLightsItsDot) {
    ShopWorld w;
    ZelTest::LogCapture log;
    w.game->SetBaseRes(Zel::Game::EBaseResType::Diamond, 100);
    w.DeliverShops({ShopWorld::Shop(6, {{{2, 5001, 1}, {{1, Diamond, 30}}, 254, 0}}),
                    ShopWorld::Shop(9, {{{2, 5002, 1}, {{1, Gold, 10}}, 5, 0}})});
    EXPECT_FALSE(log.Contains("Error")) << "every crusade shop has its row";
    ASSERT_TRUE(w.shops->GetShop(6));
    EXPECT_EQ(w.shops->GetShop(6)->data->refershType, 5u) << "the crusade shops' refresh kind";
    EXPECT_TRUE(Zel::UI::ReminderFeed::Get().Test(Zel::UI::Reminder::ShopProxy::CheckReminder(41)));
    w.game->OpenFunctionWindow(FunctionType::CrusadeShop, 0);
    w.Step();
    auto* view = w.ui->Get<ShopView>(kShop);
    ASSERT_TRUE(view) << "the crusade shop's function opens the shop window";
    EXPECT_EQ(view->FuncType(), FunctionType::CrusadeShop);
    ASSERT_TRUE(w.shopController->CurrentShop());
    EXPECT_EQ(w.shopController->CurrentShop()->data->shopID, 6u);
    ASSERT_EQ(view->Tabs().size(), 2u) << "the crusade shop and its sub-shop";
    auto* tab = view->Tabs()[0]->gameObject()->GetComponent<Zel::Shop::View::ShopTabTemplate>();
    ASSERT_TRUE(tab && tab->titleLabel);
    EXPECT_EQ(tab->titleLabel->text(), GameBase::Language::Language::GetLanguageById(10510006));
}

}  // namespace
}  // namespace ShopTest
