#include <gtest/gtest.h>

#include <algorithm>

#include "economy/activity/ActivityLevelGiftItemView.h"
#include "economy/activity/ActivityLevelGiftView.h"
#include "economy/activity/ActivityLevelPackGoodsItem.h"
#include "economy/activity/ActivityView.h"
#include "economy/activity/LevelGiftWheel.h"
#include "economy/activity/LevelPackData.h"
#include "economy/lottery/RegisterLotteryComponents.h"
#include "economy/shop/BuyGoodChooseNumView.h"
#include "economy/shop/RegisterShopComponents.h"
#include "economy/shop/ShopController.h"
#include "economy/shop/ShopInfo.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "game/FunctionData.h"
#include "tests/economy/activity/ActivityWorld.h"
#include "tests/support/LogCapture.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"
#include "ui/util/TimeUtil.h"

namespace ActivityTest {
namespace {

using Zel::Activity::Model::LevelGiftWheel;
using Zel::Activity::Model::LevelGiftWheelState;
using Zel::Activity::Model::LevelPackData;

// content/config/levelpack.csv: six packs opening at levels 10, 20, ..., 60.
TEST(LevelPackDataTest, CurrentPackByLevel) {
    ActivityWorld w;
    ASSERT_EQ(LevelPackData::GetLevelPackCount(), 6);
    const struct {
        uint32_t level;
        int32_t index;
    } cases[] = {{1, 1}, {9, 1}, {10, 1}, {19, 1}, {20, 2}, {35, 3}, {59, 5}, {60, 6}, {99, 6}};
    for (const auto& c : cases)
        EXPECT_EQ(LevelPackData::GetCurIndex(c.level), c.index) << "level " << c.level;
    w.Res(EBaseResType::Level, 35);
    EXPECT_EQ(LevelPackData::GetCurIndex(), 3);
    ASSERT_NE(LevelPackData::GetLevelPackData(3), nullptr);
    EXPECT_EQ(LevelPackData::GetLevelPackData(3)->GoodsIds(), (std::vector<uint32_t>{9004, 9005}));
    EXPECT_EQ(LevelPackData::GetLevelPackData(7), nullptr);
    EXPECT_EQ(LevelPackData::GetLevelPackDataAt(5)->id, 6u);
    EXPECT_EQ(LevelPackData::GetLevelPackDataAt(6), nullptr);
}

TEST(LevelPackDataTest, GoodsThatAreNoNumbersAreSkipped) {
    LevelPackData row;
    row.id = 4;
    row.GoodsList = {"9001", "x9", "", "9002"};
    ZelTest::LogCapture log;
    EXPECT_EQ(row.GoodsIds(), (std::vector<uint32_t>{9001, 9002}));
    EXPECT_EQ(log.Count("is not a number, skipped"), 2);
}

// Reached packs 0 to 2 of six (GetCurIndex 3): pack 2 in front, the wheel turns to pack 4 and no further.
TEST(LevelGiftWheelTest, FirstPlacementAndTheRangeOfTheWheel) {
    LevelGiftWheelState state;
    LevelGiftWheel wheel(state);
    wheel.Place(3, 6);
    EXPECT_EQ(state.curIndex, 2);
    EXPECT_DOUBLE_EQ(state.tempAngle, -60);
    wheel.Place(5, 6);  // only the first placement moves it
    EXPECT_DOUBLE_EQ(state.tempAngle, -60);
    EXPECT_TRUE(wheel.SetAngle(-60, 3, 6));
    EXPECT_DOUBLE_EQ(state.tempAngle, -120);  // pack 4
    EXPECT_FALSE(wheel.SetAngle(-1, 3, 6));
    EXPECT_TRUE(wheel.SetAngle(120, 3, 6));
    EXPECT_FALSE(wheel.SetAngle(1, 3, 6));  // never before the first pack
    const auto items = wheel.Items(3, 6);
    ASSERT_EQ(items.size(), 5u);  // items 0 to 4 exist
    // Pack 0 in front: packs more than 60 degrees away are hidden.
    EXPECT_TRUE(items[0].visible);
    EXPECT_TRUE(items[2].visible);
    EXPECT_FALSE(items[3].visible);
    EXPECT_FALSE(items[4].visible);
}

TEST(LevelGiftWheelTest, TheFrontItemAndItsNeighbours) {
    const LevelGiftWheel::ItemPlace front = LevelGiftWheel::PlaceAt(0, 270);
    EXPECT_NEAR(front.scale, 1, 1e-6);
    EXPECT_NEAR(front.maskAlpha, 0, 1e-6);
    EXPECT_EQ(front.sortingOrder, 110);
    EXPECT_TRUE(front.goEnabled);
    EXPECT_NEAR(front.x, 0, 1e-4);
    EXPECT_NEAR(front.z, -300, 1e-4);
    const LevelGiftWheel::ItemPlace next = LevelGiftWheel::PlaceAt(1, 300);
    EXPECT_TRUE(next.visible);
    EXPECT_FALSE(next.goEnabled);  // 30 degrees off the front
    EXPECT_NEAR(next.scale, 0.866f, 1e-3);
    EXPECT_TRUE(LevelGiftWheel::PlaceAt(1, 290).goEnabled);  // within about 25.8 degrees
    EXPECT_FALSE(LevelGiftWheel::PlaceAt(2, 331).visible);
}

// A drag that ends between two packs snaps to the nearer one in its direction, exactly.
TEST(LevelGiftWheelTest, DragEndsSnapOntoAPack) {
    struct Case {
        const char* name;
        double drag;  // rotation amount given to one drag step
        double angle;
        int32_t index;
    };
    // From pack 2 (-60): one step of amount a turns by 30 a / 360 degrees.
    const Case cases[] = {
        {"towards later packs", -120, -90, 3},   // -70 -> -90
        {"towards earlier packs", 120, -30, 1},  // -50 -> -30
        {"a small pull back", 24, -30, 1},       // -58 -> -30: the direction decides
    };
    for (const Case& c : cases) {
        LevelGiftWheelState state;
        LevelGiftWheel wheel(state);
        wheel.Place(3, 6);
        wheel.DragBegin();
        wheel.DragStep(c.drag, 3, 6);
        ASSERT_TRUE(wheel.DragEnd()) << c.name;
        EXPECT_EQ(state.curIndex, c.index) << c.name;
        int frames = 0;
        while (wheel.Snap(0.1, 3, 6) == LevelGiftWheel::SnapStep::Moving) {
            EXPECT_FALSE(state.CanDrag);
            ASSERT_LT(++frames, 20) << c.name;
        }
        EXPECT_EQ(frames, 7) << c.name;  // 1 / 1.5 s in frames of 0.1 s
        EXPECT_TRUE(state.CanDrag) << c.name;
        EXPECT_DOUBLE_EQ(state.tempAngle, c.angle) << c.name;
        EXPECT_EQ(wheel.Snap(0.1, 3, 6), LevelGiftWheel::SnapStep::Idle) << c.name;
    }
}

TEST(LevelGiftWheelTest, ADragThatEndsWhereItBeganDoesNotSnap) {
    LevelGiftWheelState state;
    LevelGiftWheel wheel(state);
    wheel.Place(3, 6);
    wheel.DragBegin();
    EXPECT_FALSE(wheel.DragEnd());
    EXPECT_EQ(wheel.Snap(0.1, 3, 6), LevelGiftWheel::SnapStep::Idle);
    // Dragged away and back onto the pack: it stays where it is.
    wheel.DragBegin();
    wheel.DragStep(-120, 3, 6);
    wheel.DragStep(120, 3, 6);
    state.curAngle = -1e-9;  // the drag's steps did not cancel exactly
    ASSERT_TRUE(wheel.DragEnd());
    EXPECT_EQ(state.curIndex, 2);
    while (wheel.Snap(0.1, 3, 6) == LevelGiftWheel::SnapStep::Moving) {
    }
    EXPECT_DOUBLE_EQ(state.tempAngle, -60);
}

}  // namespace
}  // namespace ActivityTest

namespace ActivityTest {
namespace {

using GameBase::Language::Language;
using Zel::Activity::View::ActivityLevelGiftItemView;
using Zel::Activity::View::ActivityLevelGiftView;
using Zel::Activity::View::ActivityLevelPackGoodsItem;
using Zel::Activity::View::ActivityView;
using Zel::Shop::Model::GoodsInfo;

// A world with the shop's controller and the activity shop's goods 9001-9008, `left` purchases left each
// unless `soldOut` names it.
struct LevelGiftWorld : ActivityWorld {
    Zel::Shop::Controller::ShopController* shopController = nullptr;

    explicit LevelGiftWorld(std::vector<uint32_t> soldOut = {}) {
        Zel::Shop::RegisterShopComponents();
        Zel::Lottery::RegisterLotteryComponents();
        shopController = root->AddComponent<Zel::Shop::Controller::ShopController>();
        auto shop = std::make_shared<Zel::Shop::Model::ShopInfo>(nullptr);
        for (uint32_t id = 9001; id <= 9008; ++id) {
            GoodsInfo g;
            g.shopType = 23;
            g.goodsID = id;
            g.goodIndex = id - 9001;
            g.remainCanBuyNum = std::find(soldOut.begin(), soldOut.end(), id) == soldOut.end() ? 2 : 0;
            g.goodsSellType = Zel::Shop::Model::enmGoodsSellType::LIMIT_PER_DAY;
            g.resDatas.emplace_back(Zel::Game::EGameResType::ITEM, 5001, 3);
            g._priceTypes.emplace_back(Zel::Game::EGameResType::RES, 104, 60);
            shop->goodsList.push_back(g);
        }
        shops->InitActivityShop(shop);
        runtime.Step(0.0);
    }

    // The level-gift activity with these deadlines per pack.
    ActivityLevelGiftView* Open(const std::vector<uint32_t>& deadlines) {
        P::ClientActivity a = Act(47, 47);
        for (uint32_t d : deadlines) a.add_everydonevalues(d);
        List({a});
        auto* page = ui->Open<ActivityLevelGiftView>(ActivityLevelGiftView::m_strPrefabPath);
        Step();
        if (page)
            page->SetData(proxy->GetClientActivityById(47), true);
        return page;
    }
};

bool Shown(const Engine::SceneObject* o) {
    return o && o->activeInHierarchy();
}

bool Shown(const Engine::Ref<Engine::SceneObject>& o) {
    return Shown(o.get());
}

template <class W>
bool Shown(const Engine::Ref<W>& w) {
    return w && w->gameObject()->activeInHierarchy();
}

const std::vector<uint32_t> kLater(6, Noon + 86400);

TEST(LevelGiftViewTest, APlayerBelowTheFirstPackSeesItsLevelAndNoGoods) {
    LevelGiftWorld w;
    w.Res(EBaseResType::Level, 5);
    ActivityLevelGiftView* page = w.Open(kLater);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->curIndex, 0);
    // The page's own wheel fields at rest, and the activity it shows.
    EXPECT_DOUBLE_EQ(page->rotationAngle, 30);
    EXPECT_DOUBLE_EQ(page->tempAngle, 0);
    EXPECT_DOUBLE_EQ(page->moveSpeed, 1.5);
    EXPECT_DOUBLE_EQ(page->targetValue, 1);
    EXPECT_TRUE(page->CanDrag);
    ASSERT_NE(page->clientData, nullptr);
    EXPECT_EQ(page->clientData, page->Data());
    EXPECT_TRUE(Shown(page->spriteLevelInsufficient.get()));
    EXPECT_FALSE(Shown(page->scrollView));
    EXPECT_FALSE(Shown(page->labelTimer));
    const auto function = Zel::Game::FunctionData::GetFunctionData(13u);
    ASSERT_NE(function, nullptr);
    EXPECT_EQ(
        page->labelDesc->text(),
        Language::GetLanguageById(137001106, 10u, Language::GetLanguageById(function->levelpackDescWordsId)));
    // The front item: level text, no go button.
    ActivityLevelGiftItemView* front = page->ItemOf(0);
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->labelLevel->text(), Language::GetLanguageById(137001101, 10u));
    EXPECT_TRUE(Shown(front->labelLevelInsufficient));
    EXPECT_FALSE(Shown(front->spriteGo));
    // Items 0 to 2 exist: the wheel turns at most two packs past the first.
    EXPECT_NE(page->ItemOf(2), nullptr);
    EXPECT_EQ(page->ItemOf(3), nullptr);
}

// Reached packs 0 to 2 (level 35): pack 2 in front with its two goods; one sold out shows the bought state.
TEST(LevelGiftViewTest, TheFrontPackListsItsGoodsWithWhatIsLeft) {
    LevelGiftWorld w({9005});
    w.Res(EBaseResType::Level, 35);
    ActivityLevelGiftView* page = w.Open(kLater);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->curIndex, 2);
    EXPECT_TRUE(Shown(page->scrollView));
    EXPECT_FALSE(Shown(page->spriteLevelInsufficient.get()));
    EXPECT_FALSE(Shown(page->labelExpired));
    const auto rows = page->GoodsRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->goodsInfo->goodsID, 9004u);
    EXPECT_EQ(rows[0]->m_labelBuyCount->text(), Language::GetLanguageById(137000128, 2));
    EXPECT_EQ(rows[0]->m_labelDiamond->text(), "60");
    EXPECT_TRUE(Shown(rows[0]->ReceiveBtn));
    EXPECT_TRUE(rows[0]->canGot);
    EXPECT_FALSE(Shown(rows[1]->ReceiveBtn));  // sold out
    EXPECT_TRUE(Shown(rows[1]->AlreadyGotLabel));
    // Items 0 to 4 exist; the front one is the largest and items more than 60 degrees away are hidden.
    for (int32_t k = 0; k < 5; ++k) EXPECT_NE(page->ItemOf(k), nullptr) << k;
    EXPECT_EQ(page->ItemOf(5), nullptr);
    EXPECT_TRUE(Shown(page->ItemOf(0)->gameObject()));
    EXPECT_TRUE(Shown(page->ItemOf(4)->gameObject()));
    EXPECT_NEAR(page->ItemOf(2)->gameObject()->localScale().x, 1, 1e-5);
    // Buying opens the shop's quantity chooser.
    rows[0]->ClickBuy();
    w.Step();
    EXPECT_NE(w.ui->Root()->GetComponentInChildren<Zel::Shop::View::BuyGoodChooseNumView>(), nullptr);
}

// A goods row's price is the icon of its base resource: the base resources' atlas with the sprite.
TEST(LevelGiftViewTest, AGoodsRowsPriceShowsTheBaseResourcesIconFromItsAtlas) {
    LevelGiftWorld w;
    w.memory->Put(std::string("uiatlas/") + Zel::UI::GameResUtil::BASE_RES_ATLAS,
                  "<atlas><sprite name=\"res_104\" width=\"24\" height=\"24\"/></atlas>", ".xml");
    w.Res(EBaseResType::Level, 35);
    ActivityLevelGiftView* page = w.Open(kLater);
    ASSERT_NE(page, nullptr);
    const auto rows = page->GoodsRows();
    ASSERT_FALSE(rows.empty());
    for (const auto* row : rows) {
        ASSERT_NE(row->m_spriteDiamond, nullptr);
        EXPECT_EQ(row->m_spriteDiamond->spriteName(),
                  Zel::UI::GameResUtil::GetBaseResIcon(EBaseResType::Diamond));
        ASSERT_NE(row->m_spriteDiamond->atlas(), nullptr);
        EXPECT_EQ(row->m_spriteDiamond->atlas()->name(), Zel::UI::GameResUtil::BASE_RES_ATLAS);
    }
}

TEST(LevelGiftViewTest, TheDeadlineCountsDownThenThePackExpires) {
    LevelGiftWorld w;
    w.Res(EBaseResType::Level, 35);
    std::vector<uint32_t> deadlines = kLater;
    deadlines[2] = Noon + 90;
    ActivityLevelGiftView* page = w.Open(deadlines);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->labelTimer->text(),
              Language::GetLanguageById(137001107, Zel::UI::TimeUtil::FormatTimeToHMS(90)));
    EXPECT_TRUE(Shown(page->ItemOf(2)->spriteReminder));
    w.Step(0.5, 2);
    EXPECT_EQ(page->labelTimer->text(),
              Language::GetLanguageById(137001107, Zel::UI::TimeUtil::FormatTimeToHMS(89)));
    int refreshed = 0;
    w.proxy->refreshCurrentViewHandle.Add(w.root, [&] { ++refreshed; });
    w.Step(1.0, 89);
    EXPECT_TRUE(Shown(page->labelExpired));
    EXPECT_EQ(page->labelExpired->text(), Language::GetLanguageById(137001104));
    EXPECT_FALSE(Shown(page->scrollView));
    EXPECT_FALSE(Shown(page->labelTimer));
    EXPECT_FALSE(Shown(page->ItemOf(2)->spriteReminder));
    EXPECT_GE(refreshed, 1);  // the activity list was asked again
    EXPECT_FALSE(page->IsInvoking(ActivityLevelGiftView::TimerName));
    w.proxy->refreshCurrentViewHandle.Remove(w.root);
}

TEST(LevelGiftViewTest, ADragSnapsToTheNextPackAndStopsAtTheWheelsEnd) {
    LevelGiftWorld w;
    w.Res(EBaseResType::Level, 35);
    ActivityLevelGiftView* page = w.Open(kLater);
    ASSERT_NE(page, nullptr);
    page->OnDragBegin();
    page->OnDrag(-120);  // 10 degrees towards later packs
    page->OnDragEnd();
    EXPECT_FALSE(page->IsInvoking(ActivityLevelGiftView::TimerName));  // stopped while the wheel turns
    w.Step(0.1, 10);
    EXPECT_EQ(page->curIndex, 3);
    EXPECT_DOUBLE_EQ(page->tempAngle, -90);
    // Pack 3 opens at level 40: its level text, no goods.
    EXPECT_TRUE(Shown(page->spriteLevelInsufficient.get()));
    EXPECT_FALSE(Shown(page->scrollView));
    // A long drag stops at pack 4.
    page->OnDragBegin();
    page->OnDrag(-3600);
    page->OnDrag(-360);
    page->OnDragEnd();
    w.Step(0.1, 10);
    EXPECT_EQ(page->curIndex, 4);
    EXPECT_DOUBLE_EQ(page->tempAngle, -120);
}

TEST(LevelGiftViewTest, APurchaseRefreshesTheDotsAndShowsTheTip) {
    LevelGiftWorld w({9001, 9002});  // pack 0 is sold out
    w.Res(EBaseResType::Level, 35);
    ActivityLevelGiftView* page = w.Open(kLater);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(Shown(page->ItemOf(0)->spriteReminder));
    EXPECT_TRUE(Shown(page->ItemOf(1)->spriteReminder));
    // Pack 1's goods sell out: its dot goes out once the shop says so.
    GoodsInfo* sold = w.shops->GetActivityShopGoodsInfo(9003);
    ASSERT_NE(sold, nullptr);
    sold->remainCanBuyNum = 0;
    w.shopController->refreshPurchaseGoodsHandler.Invoke(*sold, {});
    w.Step();
    EXPECT_FALSE(Shown(page->ItemOf(1)->spriteReminder));
    EXPECT_TRUE(w.ui->IsOpen(ActivityLevelGiftView::BuySuccessPath));
}

// The activity window loads the page for its tab.
TEST(LevelGiftViewTest, TheWindowShowsThePageOfTheLevelGift) {
    LevelGiftWorld w;
    w.Res(EBaseResType::Level, 35);
    Zel::UI::GameUtil::SetTodayNeverAlert(ActivityView::TodayFirstLoginKey);
    P::ClientActivity a = Act(47, 47);
    for (uint32_t d : kLater) a.add_everydonevalues(d);
    w.List({a});
    auto* window = w.ui->Open<ActivityView>(ActivityView::PrefabPath);
    w.Step();
    w.Step();
    ASSERT_NE(window, nullptr);
    auto* page = dynamic_cast<ActivityLevelGiftView*>(window->activityBaseView.get());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->curIndex, 2);
    EXPECT_EQ(page->GoodsRows().size(), 2u);
}

}  // namespace
}  // namespace ActivityTest
