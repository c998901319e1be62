// The becoming-stronger guide: its table's tabs and listed rows, the window opened by its function with a tab
// per type, the stars of a row, the go button through the function opener, the recommended line-ups above it,
// closing, and the beyond percentage.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/Random.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "game/FunctionType.h"
#include "guide/stronger/RegisterStrongerComponents.h"
#include "guide/stronger/StrongerData.h"
#include "guide/stronger/StrongerItemView.h"
#include "guide/stronger/StrongerProxy.h"
#include "guide/stronger/StrongerView.h"
#include "hero/model/HeroProxy.h"
#include "heroscreens/view/RecommendHeroView.h"
#include "heroscreens/view/RegisterHeroViews.h"
#include "tests/support/ClientViewWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestProviders.h"

namespace {

using Zel::Game::EBaseResType;
using Zel::Game::FunctionType;
using Zel::Stronger::Model::StrongerData;
using Zel::Stronger::Model::StrongerProxy;
using Zel::Stronger::View::StrongerItemView;
using Zel::Stronger::View::StrongerView;
// Runs the guide on a small fixed table and checks what a player would see and trigger.
// StrongerWorld stores the table, registers the components and sets the player's level. The window
// tests then open the guide through the game's function opener, tap objects at their screen
// position and read labels, sprites and row ids back from the scene. The helpers step the world
// after an opening or a tap, so results are read after that step. The table and proxy tests need
// no window and ask the model directly.
constexpr const char* kView = StrongerView::PATH;

// Types 1, 2 and 4 (no 3); row 3 is not listed; rows of 0, 3 and 5 stars; the go buttons lead to the task
// window (open from level 1) with value 7 and to the guild (open from level 18).
constexpr const char* kRows =
    "StrongerID,StrongerType,Stars,Name,Funtion,Value,Isshow\n"
    "1,1,0,97100001,2,7,1\n"
    "2,1,3,97100002,2,0,1\n"
    "3,1,5,97100003,2,0,0\n"
    "4,2,5,97100004,54,0,1\n"
    "5,4,1,97100005,2,0,1\n"
    "6,2,1,97100006,2,0,2\n";

// The order in the constructor matters: the table is stored and the components are registered
// before the proxies are added to the root, and the proxy pointer is taken after that. A test may
// pass its own rows in place of kRows.
struct StrongerWorld : TestSupport::ClientViewWorld<StrongerWorld> {
    StrongerProxy* proxy = nullptr;

    explicit StrongerWorld(const char* rows = kRows) : ClientViewWorld("") {
        memory->Put(StrongerData::PATH, rows);
        Zel::Hero::View::RegisterHeroViews();
        Zel::Stronger::RegisterStrongerComponents();
        root->AddComponent<Zel::Hero::Model::HeroProxy>();
        Zel::Stronger::AddStrongerComponents(root);
        proxy = StrongerProxy::Instance();
        // Level 12 lies between the two opening levels used by the rows: the task window (from 1)
        // is open and the guild (from 18) is still closed.
        game->SetBaseRes(EBaseResType::Level, 12);
        Step(0.0);
        Step();
    }

    // Goes through the same function opener as the game and looks the view up afresh, so a second
    // call after a close returns the new view. The result is null when nothing opened, hence the
    // ASSERT_NE after the calls.
    StrongerView* Open() {
        game->OpenFunctionWindow(FunctionType::Stronger, 0);
        Step(0.0);
        Step();
        return ui->Get<StrongerView>(kView);
    }
    // A row without data is listed as id 0, which no table row uses, so it shows up as a mismatch
    // instead of a crash.
    std::vector<uint32_t> RowIds(const StrongerView& view) const {
        std::vector<uint32_t> ids;
        for (StrongerItemView* row : view.Rows()) ids.push_back(row->Data() ? row->Data()->id : 0);
        return ids;
    }
    // A missing object or label reads as an empty text, so a wrong path fails the comparison with
    // the expected word and does not end the run.
    std::string Text(const std::string& view, const std::string& path) const {
        Engine::SceneObject* o = In(view, path);
        auto* label = o ? o->GetComponent<Engine::UILabel>() : nullptr;
        return label ? label->text() : std::string();
    }
    // Taps the point of the screen where the object lies instead of calling its handler, so the
    // click wiring is tested too. A null object gives false, which ASSERT_TRUE turns into a stop
    // of the test.
    bool Tap(Engine::SceneObject* o) {
        if (!o)
            return false;
        Engine::UIDriver driver;
        driver.TapScreen(driver.ScreenPointOf(o));
        Step(0.0);
        return true;
    }
};

TEST(StrongerData, TabsAreTheDistinctTypesInTableOrderAndRowsOnlyTheListedOnes) {
    StrongerWorld w;
    EXPECT_EQ(StrongerData::GetTypeList(), (std::vector<uint32_t>{1, 2, 4}));
    EXPECT_EQ(StrongerData::GetCount(), 6);
    std::vector<uint32_t> ids;
    for (const auto& row : StrongerData::GetShownRows(1)) ids.push_back(row->id);
    // Type 1 owns rows 1, 2 and 3; row 3 drops out because its Isshow is 0.
    EXPECT_EQ(ids, (std::vector<uint32_t>{1, 2}));
    ASSERT_NE(StrongerData::GetItemData(4), nullptr);
    EXPECT_EQ(StrongerData::GetItemData(4)->FuntionID, 54u);
    EXPECT_EQ(StrongerData::GetItemData(99), nullptr);
    // Type 3 does not occur in the table; asking for it gives an empty list, which the third tab
    // relies on.
    EXPECT_TRUE(StrongerData::GetShownRows(3).empty());
}

// A tab's name is its position, and the type shown is that position plus one, not the type that
// produced the tab. With types 1, 2 and 4 the positions 0, 1 and 2 show types 1, 2 and 3.
TEST(StrongerView, ATabPerTypeAndTheTabAtPositionIShowsTypeIPlusOne) {
    StrongerWorld w;
    StrongerView* view = w.Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(w.Text(kView, "core/titleLabel"), StrongerWorld::Word(StrongerView::WordTitle));
    EXPECT_EQ(w.Text(kView, "core/tuijianBtn/tuijianLabel"),
              StrongerWorld::Word(StrongerView::WordRecommend));
    const auto tabs = view->Tabs();
    ASSERT_EQ(tabs.size(), 3u) << "types 1, 2 and 4 make three tabs";
    for (size_t i = 0; i < tabs.size(); ++i) {
        EXPECT_EQ(tabs[i]->name(), std::to_string(i));
        // Tabs hang downwards 60 units apart: y is 0, -60 and -120.
        EXPECT_FLOAT_EQ(tabs[i]->localPosition().y, -60.0f * static_cast<float>(i));
        EXPECT_TRUE(tabs[i]->activeSelf());
        // The caption also follows the position: the third tab takes WordTabBase + 2, although the
        // third type in the table is 4.
        EXPECT_EQ(tabs[i]->Find("ani/label")->GetComponent<Engine::UILabel>()->text(),
                  StrongerWorld::Word(StrongerView::WordTabBase + static_cast<uint32_t>(i)));
        EXPECT_EQ(tabs[i]->GetComponent<Engine::UIToggle>()->value(), i == 0);
    }
    EXPECT_FALSE(w.In(kView, "core/template")->activeSelf());
    EXPECT_FALSE(w.In(kView, "core/template_toggle")->activeSelf());
    EXPECT_EQ(w.RowIds(*view), (std::vector<uint32_t>{1, 2})) << "tab 1, listed rows only";
    EXPECT_EQ(w.Text(kView, "core/scrollView/grid/1/tipsLabel"), StrongerWorld::Word(97100001));
    EXPECT_EQ(w.Text(kView, "core/scrollView/grid/1/gotoBtn/gotoLabel"),
              StrongerWorld::Word(StrongerItemView::WordGo));
    EXPECT_EQ(w.Text(kView, "core/scrollView/grid/1/tuijianLabel"),
              StrongerWorld::Word(StrongerItemView::WordRecommend));

    // Position 1 shows type 2, which owns rows 4 and 6. An Isshow of 2 does not count as listed,
    // so row 4 stands alone.
    ASSERT_TRUE(w.Tap(tabs[1]));
    EXPECT_EQ(w.RowIds(*view), (std::vector<uint32_t>{4})) << "row 6 has Isshow 2";
    EXPECT_TRUE(tabs[1]->GetComponent<Engine::UIToggle>()->value());
    EXPECT_FALSE(tabs[0]->GetComponent<Engine::UIToggle>()->value());
    ASSERT_TRUE(w.Tap(tabs[2]));
    EXPECT_TRUE(w.RowIds(*view).empty())
        << "the third tab shows type 3, which has no rows; type 4 never shows";
    ASSERT_TRUE(w.Tap(tabs[0]));
    EXPECT_EQ(w.RowIds(*view), (std::vector<uint32_t>{1, 2}));

    // A tab whose name is no number is refused with a log; the list stays.
    ZelTest::LogCapture log;
    Engine::SceneObject* odd = Engine::SceneObject::Create("tab", w.root);
    // The handler is called directly because this object is not one of the window's tabs and could
    // not be tapped as one.
    view->click_toggle(odd);
    EXPECT_TRUE(log.Contains("is not a tab number"));
    EXPECT_EQ(w.RowIds(*view), (std::vector<uint32_t>{1, 2}));
}

TEST(StrongerView, StarsPastTheRecommendationAreTinted) {
    StrongerWorld w;
    StrongerView* view = w.Open();
    ASSERT_NE(view, nullptr);
    // Returns the numbers, from 1 to 5, of the row's stars in the unlit colour, and checks on the
    // way that the remaining ones are white.
    auto tinted = [&](const std::string& row) {
        std::vector<int> n;
        for (int i = 1; i <= 5; ++i) {
            auto* star =
                w.In(kView, "core/scrollView/grid/" + row + "/sp_stars/days_icon" + std::to_string(i))
                    ->GetComponent<Engine::UISprite>();
            if (star->color() == StrongerItemView::UnlitStar)
                n.push_back(i);
            else
                EXPECT_EQ(star->color(), Engine::Color::white()) << "the layout's colour stays";
        }
        return n;
    };
    EXPECT_EQ(tinted("1"), (std::vector<int>{1, 2, 3, 4, 5})) << "0 stars";
    // With a value of 3, stars 1 to 3 keep their colour and 4 and 5 are tinted: a star is tinted
    // when its number is greater than the row's Stars.
    EXPECT_EQ(tinted("2"), (std::vector<int>{4, 5})) << "3 stars";
    // Row 4 belongs to type 2, so its stars exist in the grid after the second tab is chosen.
    ASSERT_TRUE(w.Tap(view->Tabs()[1]));
    EXPECT_TRUE(tinted("4").empty()) << "5 stars";
}

TEST(StrongerView, GoOpensTheRowsFunctionWithItsValueOrOnlyTheTipWhenClosed) {
    StrongerWorld w;
    std::vector<uint64_t> task, guild;
    // Recorders take the place of the real windows, so the test sees both that a function was
    // opened and which value it was given.
    w.game->RegisterFunctionWindow(FunctionType::Task, [&](uint64_t v) { task.push_back(v); });
    w.game->RegisterFunctionWindow(FunctionType::Guild, [&](uint64_t v) { guild.push_back(v); });
    StrongerView* view = w.Open();
    ASSERT_NE(view, nullptr);
    // Row 1 holds function 2 and value 7, so the task recorder must receive one call with 7.
    ASSERT_TRUE(w.Tap(w.In(kView, "core/scrollView/grid/1/gotoBtn")));
    EXPECT_EQ(task, (std::vector<uint64_t>{7}));
    ASSERT_TRUE(w.Tap(view->Tabs()[1]));
    ASSERT_TRUE(w.Tap(w.In(kView, "core/scrollView/grid/4/gotoBtn")));
    EXPECT_TRUE(guild.empty()) << "the guild opens at level 18";
    EXPECT_TRUE(w.ui->IsOpening("ui/alert/select_view")) << "the closed function's tip";
}

TEST(StrongerView, TheLineUpsOpenAboveTheGuideAndTheGuideCloses) {
    StrongerWorld w;
    StrongerView* view = w.Open();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(w.Tap(w.In(kView, "core/tuijianBtn")));
    w.Step();
    using Zel::Hero::View::RecommendHeroView;
    ASSERT_TRUE(w.ui->IsOpening(RecommendHeroView::PrefabPath));
    EXPECT_TRUE(w.ui->IsOpening(kView)) << "the guide stays below";
    EXPECT_GT(static_cast<int>(w.ui->LayerOf(RecommendHeroView::PrefabPath)),
              static_cast<int>(w.ui->LayerOf(kView)));
    // The line-ups are closed first, so that the following checks concern the guide alone.
    w.ui->Close(RecommendHeroView::PrefabPath, true);
    view->CloseHandler();
    EXPECT_TRUE(w.ui->IsOpening(kView)) << "closing waits for the animation";
    // The time given here lets the closing animation run out; the next step lets the removal take
    // effect before the check.
    w.Step(0.3);
    w.Step();
    EXPECT_FALSE(w.ui->IsOpening(kView));
    // Each opening rebuilds the tabs and shows tab 1.
    StrongerView* again = w.Open();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Tabs().size(), 3u);
    EXPECT_EQ(w.RowIds(*again), (std::vector<uint32_t>{1, 2}));
}

// The world has already made one proxy, so adding another must throw.
TEST(StrongerProxy, IsASingleton) {
    StrongerWorld w;
    Engine::SceneObject* other = Engine::SceneObject::Create("other");
    try {
        other->AddComponent<StrongerProxy>();
        ADD_FAILURE() << "a second StrongerProxy was made";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "StrongerProxy must be singleton");
    }
    // Removing the object of the failed second proxy must leave the registered instance alone,
    // which the last check confirms.
    Engine::SceneObject::DestroyImmediate(other);
    EXPECT_EQ(StrongerProxy::Instance(), w.proxy);
}

TEST(StrongerProxy, TheBeyondPercentageStaysInRangeWithOneDecimalAndRepeatsForTheSameProgress) {
    StrongerWorld w;
    // This must come before any other progress. Here 0 matches the starting state and gives
    // exactly 0, while the 0 in the cases below follows 1.0, is worked out anew and may reach 2.
    EXPECT_EQ(w.proxy->GetBeyondPrecent(0.0f), 0.0f) << "a first 0 gives the initial 0";
    struct Case {
        float progress, low, high;
    };
    // The bounds are the progress in percent, give or take 2, cut to 0 and 100: 0.5 gives 48 to
    // 52, and 1.0 gives 98 to 100. Neighbouring cases differ, also from the last back to the
    // first, so the repeat rule does not carry a figure over.
    const Case cases[] = {
        {0.5f, 48.0f, 52.0f}, {1.0f, 98.0f, 100.0f}, {0.0f, 0.0f, 2.0f}, {0.01f, 0.0f, 3.0f}};
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        // Fixed seeds make a failure repeatable, and the messages name the seed.
        Engine::Random::InitState(seed);
        for (const Case& c : cases) {
            const float p = w.proxy->GetBeyondPrecent(c.progress);
            EXPECT_GE(p, c.low) << c.progress << " seed " << seed;
            EXPECT_LE(p, c.high) << c.progress << " seed " << seed;
            // Ten times a figure with one decimal is whole: 48.3 gives 483, while 48.37 would give
            // 483.7 and fail. The tolerance absorbs float rounding.
            EXPECT_NEAR(p * 10.0f, std::round(p * 10.0f), 1e-3) << "one decimal";
            EXPECT_EQ(w.proxy->GetBeyondPrecent(c.progress), p) << "the same progress gives the same figure";
        }
    }
    // NaN compares unequal even to itself, so a comparison with the previous progress cannot
    // recognise it; the answer must be a plain 0, not the last figure.
    EXPECT_EQ(w.proxy->GetBeyondPrecent(std::nanf("")), 0.0f) << "not a number gives 0";
}

}  // namespace
