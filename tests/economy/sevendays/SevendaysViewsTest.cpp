// The seven-day window, its goal rows, the half-price tab and the consumption rankings of the activity
// window, on the real layouts.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "economy/activity/ActivityConsumeDiamondRankingView.h"
#include "economy/activity/ActivityController.h"
#include "economy/activity/ActivityProxy.h"
#include "economy/activity/RegisterActivityViews.h"
#include "economy/sevendays/SevenDayPreviewView.h"
#include "economy/sevendays/SevendaysAwardHalfSaleView.h"
#include "economy/sevendays/SevendaysAwardInfoView.h"
#include "economy/sevendays/SevendaysAwardView.h"
#include "economy/shop/BuyGoodChooseNumView.h"
#include "economy/shop/RegisterShopComponents.h"
#include "engine/device/AudioSink.h"
#include "engine/effects/Renderer.h"
#include "engine/motion/MotionComponents.h"
#include "engine/motion/TweenScale.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "game/ConfigCacheRegistry.h"
#include "items/rewards/GetSelectAwardView.h"
#include "tests/economy/sevendays/SevendaysWorld.h"
#include "tests/support/TestProviders.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"

namespace {

using namespace SevendaysTest;
using Zel::SevendaysAward::View::SevendaysAwardHalfSaleView;
using Zel::SevendaysAward::View::SevendaysAwardInfoView;
using Zel::SevendaysAward::View::SevendaysAwardView;

// The layout path doubles as the key for the window: it fetches the view from the UI and roots the
// object paths given to In().
constexpr const char* Window = SevendaysAwardView::PATH;

// Opens the server-wide window in a fresh world. The age is in seconds and decides the current
// day: the default 100 gives day index 0, while 86401 is one second past a full day of 86400 and
// gives index 1. The view is borrowed from the UI and is null when the window did not open, so
// tests that count on that check it first.
struct Opened {
    SevendaysWorld world;
    SevendaysAwardView* view = nullptr;
    explicit Opened(int64_t serverAge = 100) {
        // The shop's components are registered before the window opens, because a buy in a goal
        // row leads to the shop's count dialog.
        Zel::Shop::RegisterShopComponents();
        world.proxy->OpenServerTime(serverAge);
        SevendaysAwardController::OpenSevendaysWindow(SevenDayType::Server);
        // Both steps pass no time. They let the opening run through its frames before the view is
        // fetched, so the clock the current day depends on does not move.
        world.Step(0.0);
        world.Step(0.0);
        view = world.ui->Get<SevendaysAwardView>(Window);
    }
    // Looks a goal up among the rows now shown and gives null when it is not there, for instance
    // because its tab is not selected. The view's map owns the row. A goal update builds the rows
    // again, so fetch the row after calling Goals() and do not keep a pointer from before it.
    SevendaysAwardInfoView* Row(uint32_t id) {
        auto it = view->Rows().find(id);
        return it == view->Rows().end() ? nullptr : it->second.get();
    }
    // Calls the component directly, without a screen tap and without a step afterwards. A tab
    // shows its rows at once, but a day shows its tab at the end of the frame, so a test has to
    // step after pressing a day.
    void Press(const std::string& path) {
        Engine::SceneObject* o = world.In(Window, path);
        // A failed ASSERT here leaves this helper and not the calling test, which carries on with
        // its next line.
        ASSERT_NE(o, nullptr) << path;
        // A day or tab is a toggle: a tap switches it.
        if (auto* t = o->GetComponent<Engine::UIToggle>())
            t->OnClick();
        else
            o->GetComponent<Engine::UIButton>()->onClick.Invoke();
    }
};

TEST(SevendaysAwardView, OpensOnTheCurrentDaysFirstTabWithItsGoalsClaimableFirst) {
    Opened w(86401);
    ASSERT_NE(w.view, nullptr);
    EXPECT_EQ(w.view->CurrentDaySelectedIndex(), 1);
    ASSERT_EQ(w.view->Rows().size(), 1u);  // day 2's first tab holds goal 7
    // The arguments are the goal's id, its status and its progress: goal 1 is claimable (status 1)
    // with progress 5.
    w.world.Goals({SevendaysWorld::Goal(1, 1, 5)});
    w.Press("core/days/day0");
    EXPECT_EQ(w.view->CurrentDaySelectedIndex(), 0);
    w.world.Step(0.0);  // the day's tab is shown at the end of the frame
    // Goals 1, 2 and 12 (goal 3 is for VIP 3 and 4 only); the claimable one first.
    std::vector<std::string> names;
    // The order of the grid's children is the order in which the player sees the rows, so
    // comparing the names checks the sorting as well as the selection.
    for (const auto& child : w.world.In(Window, "core/scrollView/grid")->children())
        names.push_back(child->name());
    EXPECT_EQ(names, (std::vector<std::string>{"goal1", "goal2", "goal12"}));
    // Goal 1 is claimable and belongs to day 1, so that day's button carries the reminder.
    EXPECT_TRUE(w.world.In(Window, "core/days/day0/reminder")->activeSelf());
}

// Clicks of the interface sound so far.
size_t Clicks() {
    // The sound record is read from its start on each call, so the numbers expected in a test are
    // running totals and not the clicks since the last check. An entry counts when both its kind
    // and its name match.
    size_t n = 0;
    for (const auto& e : Engine::AudioSink::Get().record())
        n += e.kind == Engine::AudioSink::Kind::UI && e.name == "sound/ui/on";
    return n;
}

TEST(SevendaysAwardView, OpeningIsSilentAndEachSelectionOfThePlayerClicksOnce) {
    Opened w(86401);  // day 2
    ASSERT_NE(w.view, nullptr);
    // Opening selects a day and a tab by code, and neither of these selections may sound like one
    // made by the player.
    EXPECT_EQ(Clicks(), 0u);
    EXPECT_EQ(w.view->CurrentTabSelectedIndex(), 0);
    // The driver taps at the object's position on the screen, so these taps take the player's
    // route, unlike Press(), which calls the component itself.
    Engine::UIDriver driver;
    auto tap = [&](const std::string& path) {
        Engine::SceneObject* o = w.world.In(Window, path);
        ASSERT_NE(o, nullptr) << path;
        driver.TapScreen(driver.ScreenPointOf(o));
        // The step ends the frame, so the tab refresh that follows a change of day is done, with
        // any sound it would make, before the test counts.
        w.world.Step(0.0);
    };
    // The first tab tap after opening is the player's, not the opening's: it switches and clicks.
    tap("core/tabs/tab1");
    EXPECT_EQ(w.view->CurrentTabSelectedIndex(), 1);
    EXPECT_EQ(Clicks(), 1u);
    // Another day: one click; its tab refresh keeps the tab position and is silent.
    tap("core/days/day0");
    EXPECT_EQ(w.view->CurrentDaySelectedIndex(), 0);
    EXPECT_EQ(w.view->CurrentTabSelectedIndex(), 1);
    EXPECT_NE(w.Row(5), nullptr);  // day 1's second tab
    EXPECT_EQ(Clicks(), 2u);
    // A tab already shown does not change or click again.
    tap("core/tabs/tab1");
    EXPECT_EQ(Clicks(), 2u);
    // A goal update shows the tab again, as a selection does.
    w.world.Goals({SevendaysWorld::Goal(5, 0, 1)});
    EXPECT_EQ(Clicks(), 3u);
    // A day not reached yet: its preview and a click; the selection stays on day 1.
    tap("core/days/day3");
    EXPECT_NE(w.world.ui->Get(Zel::SevendaysAward::View::SevenDayPreviewView::PATH), nullptr);
    EXPECT_EQ(w.view->CurrentDaySelectedIndex(), 0);
    // The tapped toggle must not stay lit: the buttons have to agree with the selected index,
    // which is still 0 after the preview.
    EXPECT_TRUE(w.world.In(Window, "core/days/day0")->GetComponent<Engine::UIToggle>()->value());
    EXPECT_FALSE(w.world.In(Window, "core/days/day3")->GetComponent<Engine::UIToggle>()->value());
    // The four clicks are the first tab, day 1, the goal update and the preview. The repeated tap
    // on the shown tab added none.
    EXPECT_EQ(Clicks(), 4u);
}

TEST(SevendaysAwardView, FunctionWindowsSetTheirKindAndOpenOnItsCurrentDay) {
    struct Case {
        Zel::Game::FunctionType function;
        SevenDayType kind;
        // Zero-based, as the view's selected index is: 3 means the fourth day.
        int32_t day;
    };
    for (const Case& c :
         std::vector<Case>{{Zel::Game::FunctionType::SevendaysGift, SevenDayType::Server, 3},
                           {Zel::Game::FunctionType::SevendaysUnit, SevenDayType::IndividualityOne, 1}}) {
        // Each case gets its own world, so the kind and the window left by one function cannot
        // carry over to the next.
        SevendaysWorld world;
        SevendaysWorld::Windows("7:0:604800");
        // The two clocks are set to different days on purpose. 86410 seconds make one full day, so
        // index 1; 3 * 86400 + 5 make three, so index 3. A window that read the other kind's clock
        // would open on the wrong day.
        world.Created(SevendaysWorld::ServerNow - 86400 - 10);  // the personal event's day 2
        world.proxy->OpenServerTime(3 * 86400 + 5);             // the server's day 4
        world.game->OpenFunctionWindow(c.function, 1);
        world.Step(0.0, 2);
        auto* view = world.ui->Get<SevendaysAwardView>(Window);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->viewType, c.kind);
        // The function's value is kept, but the window opens on the current day of its kind.
        EXPECT_EQ(view->DefaultDaySelectedIndex(), 1);
        // The server case tells the two values apart: its default index is 1, but it opens on 3.
        EXPECT_EQ(view->CurrentDaySelectedIndex(), c.day) << static_cast<int>(c.kind);
    }
}

// The ranking tab follows the day's ranking row for every kind: a personal event opens without it, and a day
// with a row shows it again with the row's name; the title names the kind.
TEST(SevendaysAwardView, TheRankingTabFollowsTheDaysRowForEveryKind) {
    struct Case {
        Zel::Game::FunctionType function;
        uint32_t title;
    };
    for (const Case& c : std::vector<Case>{
             {Zel::Game::FunctionType::SevendaysGift, SevendaysAwardView::WordTitleServer},
             {Zel::Game::FunctionType::SevendaysUnit, SevendaysAwardView::WordTitleIndividuality}}) {
        SCOPED_TRACE(c.title);
        SevendaysWorld world;
        SevendaysWorld::Windows("7:0:604800");
        // Both clocks are a few seconds past two full days, which is index 2 for either kind, so
        // one set of expectations serves both cases.
        world.Created(SevendaysWorld::ServerNow - 2 * 86400 - 10);  // the personal event's day 3
        world.proxy->OpenServerTime(2 * 86400 + 5);                 // the server's day 3
        world.game->OpenFunctionWindow(c.function, 1);
        world.Step(0.0, 2);
        auto* view = world.ui->Get<SevendaysAwardView>(Window);
        ASSERT_NE(view, nullptr);
        // The checks below start from day 3, the day without a ranking row. On another day the
        // hidden tab would prove nothing, so the test stops here.
        ASSERT_EQ(view->CurrentDaySelectedIndex(), 2);
        EXPECT_EQ(world.In(Window, "core/title")->GetComponent<Engine::UILabel>()->text(),
                  SevendaysWorld::Word(c.title));
        // This pointer is used across the changes of day, which works because the tab is hidden
        // and shown again and not built anew.
        Engine::SceneObject* rankTab = world.In(Window, "core/tabs/tab4");
        EXPECT_FALSE(rankTab->activeSelf()) << "day 3 has no ranking row";
        world.In(Window, "core/days/day0")->GetComponent<Engine::UIToggle>()->OnClick();
        // The tabs of a newly chosen day are refreshed at the end of the frame; without this step
        // the tab would still be in its day 3 state.
        world.Step(0.0);
        EXPECT_TRUE(rankTab->activeSelf()) << "day 1 has one";
        EXPECT_EQ(world.In(Window, "core/tabs/tab4/Label")->GetComponent<Engine::UILabel>()->text(),
                  SevendaysWorld::Word(135000301));
        rankTab->GetComponent<Engine::UIToggle>()->OnClick();
        world.Step(0.0);
        EXPECT_EQ(view->CurrentTabSelectedIndex(), SevendaysAwardView::RankTab);
        // The ranking takes the place of the goal list, so exactly one of the two panels may be
        // active.
        EXPECT_TRUE(world.In(Window, "core/rank")->activeSelf());
        EXPECT_FALSE(world.In(Window, "core/scrollView")->activeSelf());
        // Leaving while the ranking tab is selected is the edge case: day 3 has no such tab, so
        // the position cannot be kept and falls back to 0.
        world.In(Window, "core/days/day2")->GetComponent<Engine::UIToggle>()->OnClick();
        world.Step(0.0);
        EXPECT_FALSE(rankTab->activeSelf());
        EXPECT_EQ(view->CurrentTabSelectedIndex(), 0) << "the kept position has no tab on day 3";
    }
}

// The server-wide event shows hero 22 on the first background, a personal event hero 23 on the fourth; both
// show the window's backgrounds and the glow; days up to the current one are in the normal colour (buttons
// and stars), later ones grey, and each day shows its number.
TEST(SevendaysAwardView, TheKindChoosesTheFigureAndTheDaysShowHowFarTheEventIs) {
    struct Case {
        Zel::Game::FunctionType function;
        const char* material;
        const char* background;
        // A count of days and not an index: 3 * 86400 + 5 seconds give index 3 and so 4 days
        // reached, 86410 seconds give index 1 and so 2.
        int32_t current;  // the kind's current day
    };
    for (const Case& c : std::vector<Case>{
             {Zel::Game::FunctionType::SevendaysGift, "texture_hero/h22/b0_m", "huodong_bg1", 4},
             {Zel::Game::FunctionType::SevendaysUnit, "texture_hero/h23/b0_m", "huodong_bg4", 2}}) {
        SCOPED_TRACE(c.background);
        SevendaysWorld world;
        auto assets = std::make_shared<ZelTest::MemoryProvider>();
        // The hero table names the half-body figures h22 and h23, which are the folder names in
        // the materials expected above.
        assets->Put("config/hero",
                    "HeroID,NameUIWordsID,HalfBody,ShowHalfBody\n22,9101,h22,1\n23,9101,h23,1\n");
        for (const char* m : {"texture_hero/h22/b0_m", "texture_hero/h23/b0_m", SevendaysAwardView::NPC_GLOW})
            assets->Put(m, "mat", ".mat");
        for (const char* t : {SevendaysAwardView::BG_TEXTURE, SevendaysAwardView::BG_TOP_TEXTURE})
            assets->Put(t, "png", ".png");
        // The provider has to be in place before the window opens, because the window asks for its
        // textures and materials while it is being shown.
        Engine::Resources::Get().AddProvider(assets);
        // Tables read before this point are cached. Clearing the caches makes the hero table be
        // read again, now from the provider just added.
        Zel::Game::ConfigCacheRegistry::ClearAll();
        SevendaysWorld::Windows("7:0:604800");
        world.Created(SevendaysWorld::ServerNow - 86400 - 10);
        world.proxy->OpenServerTime(3 * 86400 + 5);
        world.game->OpenFunctionWindow(c.function, 1);
        world.Step(0.0, 2);
        ASSERT_NE(world.ui->Get<SevendaysAwardView>(Window), nullptr);
        const auto texture = [&](const char* path) {
            return world.In(Window, path)->GetComponent<Engine::UITexture>();
        };
        EXPECT_EQ(texture("core/player")->material(), c.material);
        EXPECT_EQ(texture("core/npcBackGround")->material(), SevendaysAwardView::NPC_GLOW);
        EXPECT_EQ(texture("core/bg")->mainTexture(), SevendaysAwardView::BG_TEXTURE);
        EXPECT_EQ(texture("core/bgTop")->mainTexture(), SevendaysAwardView::BG_TOP_TEXTURE);
        EXPECT_EQ(world.In(Window, "core/backGround")->GetComponent<Engine::UISprite>()->spriteName(),
                  c.background);
        // With 4 days reached, day0 to day3 have the normal colour and day4 onwards are grey. The
        // number shown is the index plus one.
        for (int32_t i = 0; i < SevendaysAwardView::DayCount; ++i) {
            const std::string day = "core/days/day" + std::to_string(i) + "/";
            const Engine::Color& look =
                i < c.current ? Zel::UI::UIUtil::NormalColor : Zel::UI::UIUtil::GrayColor;
            for (const char* part : {"selected", "unselected", "star"})
                EXPECT_EQ(world.In(Window, day + part)->GetComponent<Engine::UISprite>()->color(), look)
                    << day << part;
            EXPECT_EQ(world.In(Window, day + "dayCount")->GetComponent<Engine::UILabel>()->text(),
                      std::to_string(i + 1));
        }
        // The resource registry is shared by the whole process, so the provider is taken out
        // before the next case adds its own.
        Engine::Resources::Get().RemoveProvider(assets.get());
    }
}

// A goal's glow is drawn in the seven-day window's layer, not under it.
TEST(SevendaysAwardView, AGoalsGlowIsSortedToTheWindowsLayer) {
    Opened w;
    Engine::InstallMotionLoaders();  // effects are descriptors
    auto assets = std::make_shared<ZelTest::MemoryProvider>();
    assets->Put("effuinew/ui_button_rotate2", R"({"kind": "effect", "renderers": [{"name": "glow"}]})",
                ".json");
    Engine::Resources::Get().AddProvider(assets);
    // Removes the provider when the test ends, also when an ASSERT returns early. It is declared
    // after the assets and so destroyed before them, which keeps its raw pointer valid.
    struct Restore {
        const ZelTest::MemoryProvider* p;
        ~Restore() { Engine::Resources::Get().RemoveProvider(p); }
    } restore{assets.get()};
    // The provider must already be registered here, since the glow is loaded while the rows are
    // built.
    w.world.Goals({SevendaysWorld::Goal(1, 1, 5)});  // the rows are built again, with the glow
    SevendaysAwardInfoView* row = w.Row(1);
    ASSERT_NE(row, nullptr);
    Engine::SceneObject* glow = row->gameObject()->Find("effect/ui_button_rotate2");
    ASSERT_NE(glow, nullptr);
    EXPECT_TRUE(glow->activeInHierarchy()) << "a claimable goal glows";
    auto* look = glow->GetComponentInChildren<Engine::Renderer>(true);
    ASSERT_NE(look, nullptr);
    const int32_t layer = w.world.ui->GetOriginalLayer(w.world.ui->GetView(Window));
    ASSERT_GT(layer, 0);
    // The glow is one above the window's own layer, so it is drawn over the window it belongs to.
    EXPECT_EQ(look->sortingOrder, layer + 1);
}

TEST(SevendaysAwardView, AGoalWithAChoiceClaimsTheChosenIndex) {
    Opened w;
    w.world.Goals({SevendaysWorld::Goal(2, 1, 1)});
    SevendaysAwardInfoView* row = w.Row(2);
    ASSERT_NE(row, nullptr);
    // Goal 2 offers a choice, so the click opens the chooser and the claim waits for its callback.
    // Nothing may be sent before that.
    row->ClickGetaward();
    auto* chooser = w.world.ui->Get<Zel::GetAward::View::GetSelectAwardView>(
        Zel::GetAward::View::GetSelectAwardView::PrefabPath);
    ASSERT_NE(chooser, nullptr);
    ASSERT_TRUE(chooser->SelectAwardAction);
    EXPECT_TRUE(w.world.Sent<P::CLIENT2LOBBYGetSevenRewardReq>().empty());
    chooser->SelectAwardAction(2, 1);
    auto sent = w.world.Sent<P::CLIENT2LOBBYGetSevenRewardReq>();
    ASSERT_EQ(sent.size(), 1u);
    // The index of the request is the id of the goal, here 2; goal 1 in the next test sends 1.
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
    // Zero says that no choice was made, in contrast to the 2 sent for the goal with a choice.
    EXPECT_EQ(sent[0]->choose(), 0u);
}

TEST(SevendaysAwardView, ABuyOpensTheCountDialogCappedByWhatIsLeft) {
    Opened w;
    w.world.Goals({SevendaysWorld::Goal(5, 0, 2)});
    // Goal 5 is on day 1's second tab, so its row does not exist until that tab is shown.
    w.Press("core/tabs/tab1");
    SevendaysAwardInfoView* row = w.Row(5);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(w.world.In(Window, "core/scrollView/grid/goal5/buyBtn")->activeSelf());
    row->ClickBuyHandler();
    auto* dialog = w.world.ui->Get<Zel::Shop::View::BuyGoodChooseNumView>(
        Zel::Shop::View::BuyGoodChooseNumView::PrefabPath);
    ASSERT_NE(dialog, nullptr);
    // Opening the dialog is not yet a purchase: no request goes out while the player is still
    // choosing a count.
    EXPECT_TRUE(w.world.Sent<P::CLIENT2LOBBYBUYSevenOneInFour>().empty());
}

// A purchase is left to the server: neither the goal period nor the day stops it here.
TEST(SevendaysAwardView, APurchaseChecksNeitherTheGoalPeriodNorTheDay) {
    // The two conditions are set one at a time, each in a fresh window, so a check on either of
    // them would show up by itself.
    for (const bool periodOver : {true, false}) {
        SCOPED_TRACE(periodOver ? "after the goal period" : "on a day not reached");
        Opened w;
        w.world.Goals({SevendaysWorld::Goal(5, 0, 0)});
        w.Press("core/tabs/tab1");
        SevendaysAwardInfoView* row = w.Row(5);
        ASSERT_NE(row, nullptr);
        // The first case marks the goal period as over in the proxy. The second gives the row its
        // own data again with the flag for a reached day turned off.
        if (periodOver)
            w.world.proxy->unactivedSevenday[0] = true;
        else
            row->SetData(row->Data(), false, false, SevenDayType::Server);
        row->ClickBuyHandler();
        EXPECT_NE(w.world.ui->Get(Zel::Shop::View::BuyGoodChooseNumView::PrefabPath), nullptr);
        // A refusal would show as a flying text, so an empty list means the click was not turned
        // down.
        EXPECT_TRUE(w.world.FlyTexts().empty());
    }
}

TEST(SevendaysAwardView, TheGoalTextIsFormattedOnceWithItsProgress) {
    struct Case {
        uint32_t type, status;
        uint64_t num, step;
        const char* progress;
    };
    // Three ways to count. Type 2 caps the progress at the goal, so 9 of 5 reads 5/5. Type 99 is
    // not capped and reads 9/5. Type 21 ignores both numbers and follows the status: 1/1 when it
    // is 1, 0/1 when it is 0, whatever the 100 and the 7 say.
    for (const Case& c : std::vector<Case>{
             {2, 0, 5, 9, "5/5"}, {99, 0, 5, 9, "9/5"}, {21, 1, 100, 0, "1/1"}, {21, 0, 100, 7, "0/1"}}) {
        Zel::SevendaysAward::Model::SevendaysAwardData row;
        row.sevendaysAwardType = c.type;
        row.num = c.num;
        row.sevendaysAwardUIWord = 0;  // the empty word
        // With an empty word the result is just the two spaces and the bracketed progress, so the
        // progress part is checked alone.
        EXPECT_EQ(SevendaysAwardInfoView::GoalText(row, c.status, c.step),
                  std::string("  (") + c.progress + ")")
            << c.type;
    }
}

TEST(SevendaysAwardView, StageGoalsNameTheirStageAndChapter) {
    SevendaysWorld
        world;  // stage 1010101 "The Ford" of chapter 1 "The Plains"; stage 1099901's chapter is absent
    struct Case {
        uint32_t type, word, stage;
        // No value means that no text can be made, which is not the same as a text with blanks in
        // it.
        std::optional<std::string> text;
    };
    // An unknown stage (4242) still gives a text, with its names left blank. A known stage whose
    // chapter is absent (1099901) gives none for types 1 and 31, which name the chapter, but does
    // for type 35, which names just the stage. Type 2 does not use the stage: its number comes
    // from num.
    for (const Case& c :
         std::vector<Case>{{1, 135100141, 1010101, "Clear The Ford in The Plains  (0/1)"},
                           {1, 135100141, 4242, "Clear  in   (0/1)"},
                           {1, 135100141, 1099901, std::nullopt},
                           {31, 135100142, 1010101, "Clear every hero stage in The Plains  (0/1)"},
                           {31, 135100142, 1099901, std::nullopt},
                           {34, 135100143, 1010101, "Three stars on The Ford  (0/1)"},
                           {35, 135100144, 1099901, "Three stars on the hero stage The Ford  (0/1)"},
                           {2, 135100101, 1010101, "Reach level 1  (0/1)"}}) {
        Zel::SevendaysAward::Model::SevendaysAwardData row;
        row.sevendaysAwardType = c.type;
        row.sevendaysAwardUIWord = c.word;
        row.achieveId = c.stage;
        row.num = 1;
        EXPECT_EQ(SevendaysAwardInfoView::GoalText(row, 0, 0), c.text) << c.type << " " << c.stage;
    }
}

// Shop-purchase and chapter-count goals name the feature where they are reached, then the count.
TEST(SevendaysAwardView, FeatureGoalsNameTheirFunctionAndCount) {
    SevendaysWorld world;  // function 44 is the Exploit shop, 13 the campaign; 4242 has no row
    struct Case {
        uint32_t type, word, function;
        uint64_t num, step;
        const char* text;
    };
    // Progress below the goal is shown as it is (2/5), and 7 of 3 chapters is capped to 3/3. A
    // function without a row leaves its name blank but keeps the count.
    for (const Case& c : std::vector<Case>{{135, 135100145, 44, 5, 2, "Buy 5 times in Exploit shop  (2/5)"},
                                           {152, 135100146, 13, 3, 7, "Clear 3 chapters of Campaign  (3/3)"},
                                           {135, 135100145, 4242, 5, 0, "Buy 5 times in   (0/5)"}}) {
        Zel::SevendaysAward::Model::SevendaysAwardData row;
        row.sevendaysAwardType = c.type;
        row.sevendaysAwardUIWord = c.word;
        row.functionId = c.function;
        row.num = c.num;
        EXPECT_EQ(SevendaysAwardInfoView::GoalText(row, 0, c.step), std::string(c.text)) << c.type;
    }
}

TEST(SevendaysAwardView, AStageGoalWithoutItsChapterKeepsWhatItsRowShowed) {
    Opened w;
    w.world.Goals({SevendaysWorld::Goal(1, 1, 5)});
    SevendaysAwardInfoView* row = w.Row(1);
    ASSERT_NE(row, nullptr);
    auto* title = w.world.In(Window, "core/scrollView/grid/goal1/title")->GetComponent<Engine::UILabel>();
    const std::string before = title->text();
    // Pins a real text first, so that "unchanged" below cannot be met by a label that was empty
    // all along.
    ASSERT_EQ(before, "Reach level 5  (5/5)");
    // A copy is changed, because the row's own data is shared and must keep its values.
    auto broken = std::make_shared<Zel::SevendaysAward::Model::SevendaysAwardData>(*row->Data());
    broken->sevendaysAwardType = 1;
    // This stage is known but its chapter is not, so type 1 yields no text. The row then leaves
    // its title and its claim button as they were.
    broken->achieveId = 1099901;
    row->SetData(broken, true, false, SevenDayType::Server);
    EXPECT_EQ(title->text(), before);
    EXPECT_TRUE(w.world.In(Window, "core/scrollView/grid/goal1/getBtn")->activeSelf());
}

// An unfinished goal of an ended event says so, and its label stops pulsing for good; an open one keeps it.
TEST(SevendaysAwardView, AnEndedGoalsLabelLosesItsPulse) {
    Opened w;
    w.world.Goals({SevendaysWorld::Goal(1, 0, 2)});
    SevendaysAwardInfoView* row = w.Row(1);
    ASSERT_NE(row, nullptr);
    Engine::SceneObject* label = w.world.In(Window, "core/scrollView/grid/goal1/unfinished");
    ASSERT_NE(label, nullptr);
    // The open state comes first and has to keep the pulse; the ended state follows on the same
    // label and has to remove it.
    for (const bool over : {false, true}) {
        // The label gets a pulse before each pass if it has none, so a missing one afterwards is
        // the work of SetData.
        if (!label->GetComponent<Engine::TweenScale>())
            label->AddComponent<Engine::TweenScale>();
        row->SetData(std::make_shared<Zel::SevendaysAward::Model::SevendaysAwardData>(*row->Data()), true,
                     over, SevenDayType::Server);
        // The step lets a removal that is left to the end of the frame take effect before the
        // label is checked.
        w.world.Step(0.0);
        EXPECT_EQ(label->GetComponent<Engine::UILabel>()->text(),
                  SevendaysWorld::Word(over ? SevendaysAwardInfoView::WordOver
                                            : SevendaysAwardInfoView::WordUnfinished));
        EXPECT_EQ(label->GetComponent<Engine::TweenScale>() == nullptr, over) << over;
    }
}

TEST(SevendaysAwardHalfSaleView, PricesAndStockFollowTheOffer) {
    struct Case {
        uint32_t price;
        float discount;
        const char* full;
    };
    // The discount counts in tenths of the full price: 60 at 5 tenths was 60 * 10 / 5 = 120, and
    // at 3 tenths 200. A discount of 0 means no reduction, so the price stays 60 and nothing is
    // divided by zero.
    for (const Case& c : std::vector<Case>{{60, 5, "120"}, {60, 0, "60"}, {60, 3, "200"}})
        EXPECT_EQ(SevendaysAwardHalfSaleView::OriginalPrice(c.price, c.discount), c.full) << c.discount;
    EXPECT_EQ(SevendaysAwardHalfSaleView::StockLeft(100, 30), 70u);
    // More sold than there was must give 0. The values are unsigned, so a plain 100 - 130 would
    // wrap round to a huge number.
    EXPECT_EQ(SevendaysAwardHalfSaleView::StockLeft(100, 130), 0u);
}

TEST(SevendaysAwardHalfSaleView, BuyingChecksThePriceInItsOwnResource) {
    Opened w;
    Zel::SevendaysAward::Model::HalfSaleElement offer;
    offer.index = 1;
    offer.get = {Zel::Game::EGameResType::ITEM, 125000101, 1};
    offer.cost = {Zel::Game::EGameResType::RES, 103, 500};  // gold
    // The offer is set before the tab is pressed, so the tab has something to show. The 10 already
    // sold leave the 90 expected in the stock line.
    w.world.proxy->SetHalfSaleData({offer}, {{4, 10}});
    w.Press("core/tabs/tab3");
    EXPECT_EQ(w.world.In(Window, "core/halfSale/tips")->GetComponent<Engine::UILabel>()->text(),
              GameBase::Language::Language::GetLanguageById(SevendaysAwardHalfSaleView::WordStock, 90));
    // Plenty of diamonds but too little gold (100 of 500): a check that looked at diamonds for
    // every offer would let this purchase through.
    w.world.game->SetBaseRes(Zel::Game::EBaseResType::Diamond, 10000);
    w.world.game->SetBaseRes(Zel::Game::EBaseResType::Gold, 100);
    w.Press("core/halfSale/buyBtn");
    // This has to stop the test when it fails, because back() on an empty list is undefined.
    ASSERT_FALSE(w.world.FlyTexts().empty());
    EXPECT_EQ(w.world.FlyTexts().back(), SevendaysWorld::Word(SevendaysAwardHalfSaleView::WordShort));
    // Exactly the price is enough. The click now opens the selection alert, where before it showed
    // the text for too little.
    w.world.game->SetBaseRes(Zel::Game::EBaseResType::Gold, 500);
    w.Press("core/halfSale/buyBtn");
    EXPECT_NE(w.world.ui->Get("ui/alert/select_view"), nullptr);
}

// The sale shows its background and turns the rotating button effect, shown at once under its holder.
TEST(SevendaysAwardHalfSaleView, ShowsItsBackgroundAndTheRotatingButtonEffect) {
    Opened w;
    auto assets = std::make_shared<ZelTest::MemoryProvider>();
    assets->Put(SevendaysAwardHalfSaleView::BG_TEXTURE, "png", ".png");
    Engine::Resources::Get().AddProvider(assets);
    Zel::SevendaysAward::Model::HalfSaleElement offer;
    offer.index = 1;
    offer.get = {Zel::Game::EGameResType::ITEM, 125000101, 1};
    offer.cost = {Zel::Game::EGameResType::RES, 104, 60};
    w.world.proxy->SetHalfSaleData({offer}, {{4, 10}});
    w.Press("core/tabs/tab3");
    Engine::SceneObject* holder = w.world.In(Window, "core/halfSale/effectNode");
    ASSERT_TRUE(holder);
    EXPECT_TRUE(holder->activeSelf());
    // There is no step between the press and this check, so the effect must be in place as soon as
    // the tab is shown.
    EXPECT_TRUE(holder->FindChild(SevendaysAwardHalfSaleView::EFFECT));
    EXPECT_EQ(w.world.In(Window, "core/halfSale/bg")->GetComponent<Engine::UITexture>()->mainTexture(),
              SevendaysAwardHalfSaleView::BG_TEXTURE);
    // The item's name in its quality's colour.
    const Engine::Color quality = Zel::UI::GameResUtil::GetGameResColor(offer.get);
    ASSERT_FALSE(quality == Engine::Color(1, 1, 1, 1)) << "an item whose colour differs from plain white";
    Engine::SceneObject* nameObject = w.world.In(Window, "core/halfSale/name");
    ASSERT_NE(nameObject, nullptr);
    auto* name = nameObject->GetComponent<Engine::UILabel>();
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->color() == quality);
    Engine::Resources::Get().RemoveProvider(assets.get());
}

// Opens the ranking view with one running activity. The order matters: views and components are
// registered before the view opens, and the server time and the activity list are in place before
// SetData() hands the view its activity.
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
        // The values are the last places of the tiers: place 1, places 2 and 3, and places 4 to
        // 10.
        for (uint32_t v : {1u, 3u, 10u}) act->add_values(v);
        act->add_rewards()->add_source()->set_sourcenum(1);  // one prize list for three tiers
        // The activity ends 100 seconds after this time, so it is still running when the view
        // receives it.
        world.game->SetServerTime(SevendaysWorld::ServerNow);
        P::LOBBY2CLIENT_GetActivityData_Ret list;
        *list.add_acts() = *act;
        world.Deliver(P::LOBBY2CLIENT_GETACTIVITYDATA_RET, list);
        view->SetData(act, true);
    }
    // Builds one ranking entry. An empty name makes an entry without a holder, which the view
    // shows differently from a place that has no entry.
    static P::CenterRankInfo Holder(const std::string& name) {
        P::CenterRankInfo i;
        i.set_type(P::ECenterRankType_DiamondConsume);
        i.set_value(500);
        i.set_charname(name);
        i.set_servername("S1");
        return i;
    }
    // Reads the name label of a row, counted from 0. The row is not checked, so it must exist; the
    // test makes sure of item2 before it reads names.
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
    // Setting up the view asks the server exactly once, and for the view's own activity.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]->actid(), 9001u);
    ASSERT_NE(
        c.world.In(Zel::Activity::View::ActivityConsumeDiamondRankingView::PATH, "m_scrollView/m_grid/item2"),
        nullptr);
    // An answer for activity 4242 must be dropped: the view shows 9001, and the first row stays
    // empty.
    c.view->RefreshGoldDiamondRankListHandler(4242, {Consumption::Holder("Zed")}, 1);
    EXPECT_EQ(c.Name(0), "");
    c.view->RefreshGoldDiamondRankListHandler(9001, {Consumption::Holder("Ann"), Consumption::Holder("")}, 0);
    EXPECT_EQ(c.Name(0), "S1 Ann");
    // An entry with an empty name shows a fixed word, while the third row, for which no entry
    // came, stays blank.
    EXPECT_EQ(c.Name(1), SevendaysWorld::Word(137000521));
    EXPECT_EQ(c.Name(2), "");
    EXPECT_EQ(c.view->getRewardByRank(0).size(), 1u);
    // Rank 5 lies past the second tier's 3 and within the third tier's 10. The result is an empty
    // list, so looking up that tier must not run past the single prize list.
    EXPECT_TRUE(c.view->getRewardByRank(5).empty());  // tier 3 has no prize list
}

}  // namespace
