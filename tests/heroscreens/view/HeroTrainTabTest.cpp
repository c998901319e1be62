// The train tab on the hero screen against the dev server's hero answers: feeding by press and hold, the
// request on release, the answer and a refusal, and the automatic plan.
#include <gtest/gtest.h>

#include <map>

#include "engine/ui/UIGrid.h"
#include "engine/ui/UITouch.h"
#include "features/HeroScreenSeams.h"
#include "game/FunctionType.h"
#include "game/GameData.h"
#include "hero/model/HeroInfo.h"
#include "heroscreens/view/HeroArrangeView.h"
#include "heroscreens/view/HeroScreenLinks.h"
#include "heroscreens/view/HeroViewTrain.h"
#include "heroscreens/view/HeroViewTrainItem.h"
#include "items/model/ItemProxy.h"
#include "tests/heroscreens/view/HeroScreenWorld.h"
#include "ui/component/GameResUtil.h"

namespace {

using HeroScreenTest::HeroScreenWorld;
using Zel::Hero::View::HeroArrangeView;
using Zel::Hero::View::HeroViewTrain;
using Zel::Hero::View::HeroViewTrainItem;

// The same ids and amounts stand in the expItems that HeroScreenWorld configures for the server; a
// change in one place needs the other.
constexpr uint32_t kSmall = 120000001, kMedium = 120000002;  // 100 and 500 experience
// The path below the screen's root of the tab that OpenTrain fetches as Content(1).
constexpr const char* kTab = "core/contents/content1/";

// Drives the train tab through real touches and a loopback server. What the tab shows while
// feeding is a simulation; the hero model changes when the server's answer arrives.
struct TrainFixture : ::testing::Test {
    HeroScreenWorld w;

    // The hero screen on the train tab for hero 102 (level 10, four stars: 1200 to pass level 10, 1320 level
    // 11). The main hero has no train tab while the player's own level-up feeds it.
    HeroViewTrain* OpenTrain(uint32_t gold, std::vector<std::pair<uint32_t, uint32_t>> items) {
        // The bag, heroes and formation are filled before the window opens, so the tab finds its
        // data when it is built.
        w.Own(gold, items, {{101, 10, 5}, {102, 10, 4}}, {101, 102});
        w.world.game->OpenFunctionWindow(Zel::Game::FunctionType::Train, 102);
        w.world.Step(3);
        auto* view = w.world.ui->Get<HeroArrangeView>(HeroArrangeView::PrefabPath);
        if (!view)
            return nullptr;
        // Null when the second content is missing or of another type, so callers assert the result
        // before using it.
        return dynamic_cast<HeroViewTrain*>(view->Content(1));
    }
    // Null means the tab has no row for that item, which one test relies on as a result of its
    // own.
    HeroViewTrainItem* Row(HeroViewTrain* tab, uint32_t item) {
        for (const auto& r : tab->HeroViewTrainItemList())
            if (r && r->gameResData.subId == item)
                return r.get();
        return nullptr;
    }
    void Press(HeroViewTrainItem* row) {
        // The press goes in as a screen point, so it reaches the row through hit testing and fails
        // if something covers it.
        Engine::UITouch::Get().Press(w.world.driver.ScreenPointOf(row->gameObject()));
    }
    void Release(HeroViewTrainItem* row) {
        Engine::UITouch::Get().Release(w.world.driver.ScreenPointOf(row->gameObject()));
    }
    std::string Shown(const char* part) const {
        return w.Text(HeroArrangeView::PrefabPath, std::string(kTab) + part);
    }
};

TEST_F(TrainFixture, ATapFeedsOneItemAndTheReleaseSendsOneRequestWhoseAnswerIsShown) {
    HeroViewTrain* tab = OpenTrain(5000, {{kSmall, 5}});
    ASSERT_NE(tab, nullptr);
    HeroViewTrainItem* row = Row(tab, kSmall);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Shown("expContentLabel"), "0/1200");
    Press(row);
    // The first item is fed within a frame of the press, well before the hold's 0.3 s pause is
    // over.
    w.world.Step();
    EXPECT_EQ(Shown("expContentLabel"), "100/1200");  // simulated while the finger is down
    EXPECT_TRUE(w.Feeds().empty());
    Release(row);
    // The model reaches 100 through the server's answer, so once this holds the request is surely
    // in the server's record.
    ASSERT_TRUE(w.StepUntil([&] { return w.world.heroes->GetHero(102)->exp == 100; }));
    const auto feeds = w.Feeds();
    ASSERT_EQ(feeds.size(), 1u);
    EXPECT_EQ(feeds[0].herotemplateid(), 102u);
    ASSERT_EQ(feeds[0].sources_size(), 1);
    EXPECT_EQ(feeds[0].sources(0).sourcetype(), 2u);
    EXPECT_EQ(feeds[0].sources(0).sourceid(), kSmall);
    EXPECT_EQ(feeds[0].sources(0).sourcenum(), 1u);
    // Still 100, not 200: the answered value replaces the simulated one instead of being added to
    // it.
    EXPECT_EQ(Shown("expContentLabel"), "100/1200");
    EXPECT_EQ(Shown("heroLevel"), HeroScreenWorld::Word(10100408, 10, 120));
    // A second release of the same press sends nothing.
    Release(row);
    // A wrongly sent second request would need real time to arrive; counting at once could miss
    // it.
    w.Settle();
    EXPECT_EQ(w.Feeds().size(), 1u);
}

// The item's icon is the place guides point at: a tap there feeds like a tap on the row's text.
// Through the client's wiring the tab follows the item model: experience items put into the bag give the
// tab a row for them, and a closed screen no longer listens.
TEST_F(TrainFixture, ExperienceItemsPutIntoTheBagGetTheirRow) {
    using Zel::Hero::View::HeroScreenLinks;
    Zel::Features::LinkHeroScreens();
    HeroViewTrain* tab = OpenTrain(5000, {{kSmall, 5}});
    ASSERT_NE(tab, nullptr);
    // Without a row at the start, the one found later can come from nothing but the added items.
    ASSERT_EQ(Row(tab, kMedium), nullptr);
    google::protobuf::RepeatedPtrField<Zel::Protocol::ItemInfo> added;
    Zel::Protocol::ItemInfo* record = added.Add();
    record->set_templateid(kMedium);
    record->set_totalnum(2);
    auto* items = Zel::Item::Model::ItemProxy::Instance();
    ASSERT_NE(items, nullptr);
    // Goes straight into the client's item model; the server's account is not told of these two
    // items.
    items->AddItem(added);
    w.world.Step();
    HeroViewTrainItem* row = Row(tab, kMedium);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->ItemNum(), 2u);
    // The screen is closed before the model changes again. No check follows the removal: a
    // listener left behind would be called for a closed tab.
    w.world.ui->CloseAll();
    w.world.Step(3);
    items->RemoveItem(added);
    // The links are static and outlive this test, so they are cleared and wired afresh for
    // whatever runs next.
    HeroScreenLinks::ResetAll();
    Zel::Features::LinkHeroScreens();
}

TEST_F(TrainFixture, ATapOnTheItemsIconFeedsOneItem) {
    HeroViewTrain* tab = OpenTrain(5000, {{kSmall, 5}});
    ASSERT_NE(tab, nullptr);
    HeroViewTrainItem* row = Row(tab, kSmall);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->iconRoot.get(), nullptr);
    const Engine::Vector2 icon = w.world.driver.ScreenPointOf(row->iconRoot.get());
    // The topmost hit at the icon must be the row itself, otherwise the tap would go to an object
    // that does not feed.
    EXPECT_EQ(Engine::UITouch::Get().HitTest(icon), row->gameObject());
    Engine::UITouch::Get().Tap(icon);
    ASSERT_TRUE(w.StepUntil([&] { return w.world.heroes->GetHero(102)->exp == 100; }));
    ASSERT_EQ(w.Feeds().size(), 1u);
    EXPECT_EQ(w.Feeds()[0].sources(0).sourceid(), kSmall);
    EXPECT_EQ(row->ItemNum(), 4u);
}

TEST_F(TrainFixture, HoldingFeedsFasterShowsTheSimulatedLevelAndSendsOnceOnRelease) {
    HeroViewTrain* tab = OpenTrain(5000, {{kMedium, 5}});
    ASSERT_NE(tab, nullptr);
    HeroViewTrainItem* row = Row(tab, kMedium);
    ASSERT_NE(row, nullptr);
    Press(row);
    // The first pause is 0.3 s: three feeds by 0.7 s of holding (500 + 500 + 500 = 1500 passes level 10).
    for (int i = 0; i < 21; ++i) w.world.Step();
    // 1500 fed minus the 1200 that level 10 takes leaves 300 in level 11.
    EXPECT_EQ(tab->ShownLevel(), 11u);
    EXPECT_EQ(tab->ShownExp(), 300u);
    EXPECT_EQ(Shown("heroLevel"), HeroScreenWorld::Word(10100408, 11, 120));
    // The row's count is simulated along with the level: 5 held minus 3 fed.
    EXPECT_EQ(row->ItemNum(), 2u);
    EXPECT_TRUE(w.Feeds().empty()) << "nothing is sent while the finger is down";
    Release(row);
    ASSERT_TRUE(w.StepUntil([&] { return w.world.heroes->GetHero(102)->level == 11; }));
    const auto feeds = w.Feeds();
    ASSERT_EQ(feeds.size(), 1u);
    // The three feeds travel as one source with count 3, not as three sources.
    EXPECT_EQ(feeds[0].sources(0).sourcenum(), 3u);
    EXPECT_EQ(w.world.heroes->GetHero(102)->exp, 300u);
    EXPECT_EQ(Shown("expContentLabel"), "300/1320");
}

TEST_F(TrainFixture, ARefusedFeedShowsTheServersValuesAgain) {
    HeroViewTrain* tab = OpenTrain(5000, {{kMedium, 5}});
    ASSERT_NE(tab, nullptr);
    HeroViewTrainItem* row = Row(tab, kMedium);
    ASSERT_NE(row, nullptr);
    {
        // The server's handler reads the account on its own thread under this lock. The block ends
        // before any stepping, so the handler can take the lock to answer.
        std::lock_guard<std::mutex> guard(w.lock);
        w.account.character.gold = 0;  // the server holds less gold than the client believes
    }
    Press(row);
    for (int i = 0; i < 21; ++i) w.world.Step();
    // The simulated level must be reached first; otherwise the wait for level 10 below would be
    // met without any refusal.
    ASSERT_EQ(tab->ShownLevel(), 11u);
    Release(row);
    ASSERT_TRUE(w.StepUntil([&] { return tab->ShownLevel() == 10; }));
    EXPECT_EQ(tab->ShownExp(), 0u);
    EXPECT_EQ(Shown("expContentLabel"), "0/1200");
    // The three fed items return to the row, from 2 back to 5.
    EXPECT_EQ(row->ItemNum(), 5u);
    EXPECT_EQ(w.world.heroes->GetHero(102)->level, 10u);
}

TEST_F(TrainFixture, NotEnoughGoldStopsTheHoldAndSendsWhatWasFed) {
    // After two feeds 200 gold is left, less than the 500 a third one costs, though three items
    // remain.
    HeroViewTrain* tab = OpenTrain(1200, {{kMedium, 5}});  // two feeds of 500 gold each
    ASSERT_NE(tab, nullptr);
    HeroViewTrainItem* row = Row(tab, kMedium);
    Press(row);
    // One second of holding, longer than the 0.7 s that gives three feeds when the gold suffices.
    for (int i = 0; i < 30; ++i) w.world.Step();
    // The hold has ended by itself although the finger is still down.
    EXPECT_FALSE(tab->Holding());
    EXPECT_EQ(row->ItemNum(), 3u);
    // The message is built from two words, the second filled into the first, so the expected text
    // is put together the same way.
    const auto texts = w.FlyTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(),
                        HeroScreenWorld::Word(10100510, HeroScreenWorld::Word(10010103))),
              texts.end());
    Release(row);
    // Stopping for lack of gold and letting go afterwards must together give one request, with the
    // two items fed.
    ASSERT_TRUE(w.StepUntil([&] { return w.Feeds().size() == 1; }));
    EXPECT_EQ(w.Feeds()[0].sources(0).sourcenum(), 2u);
}

// The need is passed in, so the hero's own 1200 plays no part. A need of 300 takes three of 100; a
// bag worth 200 against 2000 gives an empty plan, not a partial one.
TEST(TrainPlan, TheAutomaticPlanCoversTheNeedWithTheLeastOvershoot) {
    struct Case {
        const char* name;
        std::vector<std::pair<uint32_t, uint32_t>> items;
        uint32_t need;
        std::map<uint32_t, uint32_t> plan;
    };
    const std::vector<Case> cases = {
        {"exact fill", {{kSmall, 5}}, 300, {{kSmall, 3}}},
        {"need 0 takes one of the smallest", {{kSmall, 3}, {kMedium, 2}}, 0, {{kSmall, 1}}},
        {"a larger item tops the rest up", {{kSmall, 10}, {kMedium, 1}}, 250, {{kSmall, 2}, {kMedium, 1}}},
        {"all items short of the need", {{kSmall, 2}}, 2000, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case keeps the items of one out of the next, and its destructor
        // stops the server before another starts.
        HeroScreenWorld world;
        world.Own(5000, c.items, {{101, 10, 5}, {102, 10, 4}}, {101, 102});
        world.world.game->OpenFunctionWindow(Zel::Game::FunctionType::Train, 102);
        world.world.Step(3);
        auto* view = world.world.ui->Get<HeroArrangeView>(HeroArrangeView::PrefabPath);
        ASSERT_NE(view, nullptr);
        auto* tab = dynamic_cast<HeroViewTrain*>(view->Content(1));
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->GetAutoLevelUpNum(c.need), c.plan);
    }
}

TEST_F(TrainFixture, TheAutomaticButtonSendsThePlan) {
    HeroViewTrain* tab = OpenTrain(5000, {{kSmall, 20}, {kMedium, 1}});
    ASSERT_NE(tab, nullptr);
    tab->ClickAutoLevelUpBtn();  // 1200 needed: 500 x1 and 100 x7
    // The plan is worth 500 + 700 = 1200, exactly what level 10 takes, so the hero reaches level
    // 11.
    ASSERT_TRUE(w.StepUntil([&] { return w.world.heroes->GetHero(102)->level == 11; }));
    const auto feeds = w.Feeds();
    ASSERT_EQ(feeds.size(), 1u);
    // Collected by item id, so the order of the sources in the request does not matter.
    std::map<uint32_t, uint32_t> sent;
    for (const auto& s : feeds[0].sources()) sent[s.sourceid()] = s.sourcenum();
    EXPECT_EQ(sent, (std::map<uint32_t, uint32_t>{{kSmall, 7}, {kMedium, 1}}));
}

TEST(TrainCap, AHeroAtTheCapIsRefusedByPressAndAutomaticButtonAlike) {
    HeroScreenWorld capped;
    // Hero 102 stands at level 120, the same 120 that the level label shows as its upper number.
    capped.Own(5000, {{kSmall, 5}}, {{101, 12, 5}, {102, 120, 4}}, {101, 102});
    capped.world.game->OpenFunctionWindow(Zel::Game::FunctionType::Train, 102);
    capped.world.Step(3);
    auto* view = capped.world.ui->Get<HeroArrangeView>(HeroArrangeView::PrefabPath);
    ASSERT_NE(view, nullptr);
    auto* atCap = dynamic_cast<HeroViewTrain*>(view->Content(1));
    ASSERT_NE(atCap, nullptr);
    atCap->ClickAutoLevelUpBtn();
    ASSERT_FALSE(atCap->HeroViewTrainItemList().empty());
    // Called directly, without a touch, so the refusal has to come from the tab's own click
    // handling.
    atCap->ClickItem(atCap->HeroViewTrainItemList()[0].get());
    atCap->Release();
    // Gives a wrongly sent request time to reach the server before its absence is checked.
    capped.Settle();
    EXPECT_TRUE(capped.Feeds().empty());
    const auto texts = capped.FlyTexts();
    // One message from the automatic button and one from the press; the release adds none.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), HeroScreenWorld::Word(10100604)), 2);
}

}  // namespace
