// The reward pop-up, its reward list and the choose-one dialog with its number picker.
#include <gtest/gtest.h>

#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "heroscreens/equipview/EquipNewSuitEffect.h"
#include "items/itembag/SelectNumView.h"
#include "items/rewards/GetAwardView.h"
#include "items/rewards/GetSelectAwardView.h"
#include "items/rewards/templateAward.h"
#include "items/tips/AccessWayView.h"
#include "tests/items/ItemsWorld.h"
#include "ui/alert/MaskView.h"

namespace {

using namespace ItemsTest;
using Zel::Game::EGameResType;
using Zel::Game::GameResData;
using Zel::GetAward::Model::GetAwardProxy;
using Zel::GetAward::View::GetAwardView;
using Zel::GetAward::View::GetSelectAwardView;

// Sample rewards as kind, id and amount. The two titles differ only in id, so a test can tell
// which of them was kept and in what order.
const GameResData kGold{EGameResType::RES, 103, 500}, kOre{EGameResType::ITEM, 5001, 2},
    kTitleA{EGameResType::TITLE, 7, 1}, kTitleB{EGameResType::TITLE, 8, 1}, kHero{EGameResType::HERO, 101, 1};

// The proxy's list holds pointers. Copying the values out lets the tests compare contents and
// order instead of addresses.
std::vector<GameResData> Shown() {
    std::vector<GameResData> out;
    for (const auto& a : GetAwardProxy::Instance()->GetAwardList()) out.push_back(*a);
    return out;
}

// One title is enough to drop everything that isn't a title, while the order of those left is
// kept: title 7, gold, title 8 becomes title 7, title 8. A list without a title passes through
// whole.
TEST(GetAward, AListWithATitleShowsOnlyItsTitles) {
    ItemsWorld world;
    struct Case {
        const char* name;
        std::vector<GameResData> given, shown;
    };
    const Case cases[] = {
        {"no title", {kGold, kOre}, {kGold, kOre}},
        {"title among others", {kGold, kOre, kTitleA, kHero}, {kTitleA}},
        {"titles around gold", {kTitleA, kGold, kTitleB}, {kTitleA, kTitleB}},
    };
    // The cases share one proxy, so each InitAward must replace the former list; were it to
    // append, the second case would still hold the gold and ore of the first.
    for (const Case& c : cases) {
        GetAwardProxy::Instance()->InitAward(c.given);
        EXPECT_EQ(Shown(), c.shown) << c.name;
    }
}

struct Popup : ::testing::Test {
    ItemsWorld world;
    // Looks the pop-up up afresh on each call, because it can close or be replaced between steps
    // and a kept pointer would then dangle.
    GetAwardView* View() { return world.ui->Get<GetAwardView>(GetAwardView::PrefabPath); }
};

// Follows the reveal clock in small steps. Building the cells and revealing them are separate: all
// three exist after the first step, but none counts as revealed before the next frame.
TEST_F(Popup, RewardsAreRevealedOneByOneAndThePopupClosesByItself) {
    bool finished = false;
    world.awards->SetAwardListWithFinish({kGold, kOre, kHero}, [&] { finished = true; });
    world.Step(0.0);  // the pop-up starts and builds its cells
    ASSERT_TRUE(View());
    EXPECT_EQ(View()->transformList.size(), 3u);
    world.Step(0.01);  // its first frame: the first cell shows
    EXPECT_EQ(View()->RevealedCount(), 1u);
    // The input mask goes with the first reveal, not with the last, so the player can already tap
    // while the rest appear.
    EXPECT_FALSE(world.ui->IsOpening(Zel::UI::MaskView::PATH));
    // 0.15 after the first reveal is still short of the 0.2 gap; the next 0.07 brings it to 0.22
    // and the second cell shows.
    world.Step(0.15);
    EXPECT_EQ(View()->RevealedCount(), 1u);
    world.Step(0.07);
    EXPECT_EQ(View()->RevealedCount(), 2u);  // about 0.2 after the first
    world.Step(0.22);
    EXPECT_EQ(View()->RevealedCount(), 3u);
    // Twenty steps of 0.1 stop just before the pop-up's own closing time, so it must still be
    // open; the next five reach 2.5 and pass it. The finish callback has to have run by then,
    // without a tap.
    world.Step(0.1, 20);  // 2.0 after the last
    EXPECT_TRUE(world.ui->IsOpening(GetAwardView::PrefabPath));
    world.Step(0.1, 5);  // about 2.2 after the last, with a frame of slack per delayed step
    EXPECT_FALSE(world.ui->IsOpening(GetAwardView::PrefabPath));
    EXPECT_TRUE(finished);
}

// A cell hides its quality frame when bound; asked for one, it shows the single step of that quality.
TEST_F(Popup, ACellShowsTheEquipmentQualityFrameItIsAskedFor) {
    world.awards->SetAwardList({GameResData(EGameResType::EQUIP, 3101, 1)});
    world.Step(0.0);
    ASSERT_TRUE(View());
    // The size is asserted before the list is indexed, so a missing cell ends the test instead of
    // reading past the end.
    ASSERT_EQ(View()->transformList.size(), 1u);
    auto* cell = View()->transformList[0]->GetComponent<Zel::GetAward::View::templateAward>();
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(cell->effect);
    EXPECT_FALSE(cell->effect->gameObject()->activeSelf());
    struct Case {
        uint32_t quality;
        int32_t step;
    };
    // The steps fit quality minus two, held between 0 and 4: quality 4 gives 2 and 6 gives 4,
    // while 1 would give -1 and ends at 0, and 9 would give 7 and ends at 4.
    for (const Case c : {Case{4, 2}, Case{6, 4}, Case{1, 0}, Case{9, 4}}) {
        cell->ShowEquipSuitEffect(c.quality);
        EXPECT_TRUE(cell->effect->gameObject()->activeSelf());
        EXPECT_EQ(cell->effect->ShownIndex(), c.step) << c.quality;
    }
    // Binding new data must hide the frame again, or a reused cell would keep the quality of its
    // former reward.
    cell->SetData(kGold);
    EXPECT_FALSE(cell->effect->gameObject()->activeSelf());
}

// Pressing a reward cell asks the resource routing about its reward: for an item that is the list of ways
// of getting it, over the pop-up.
TEST_F(Popup, PressingACellRoutesItsReward) {
    world.awards->SetAwardList({kOre});
    world.Step(0.0);
    ASSERT_TRUE(View());
    ASSERT_EQ(View()->transformList.size(), 1u);
    auto* cell = View()->transformList[0]->GetComponent<Zel::GetAward::View::templateAward>();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->GetResData(), kOre);
    cell->OnPress(true);
    world.Step(0.0);
    auto* ways =
        world.ui->Get<Zel::AccessWay::View::AccessWayView>(Zel::AccessWay::View::AccessWayView::PrefabPath);
    ASSERT_NE(ways, nullptr);
    EXPECT_EQ(ways->shown(), kOre);
    // Letting go must leave no tip view open and must not take the pop-up below down with it.
    cell->OnPress(false);
    world.Step(0.0);
    EXPECT_FALSE(world.ui->IsOpening(Zel::GetAward::View::templateAward::TIPS_VIEW));
    EXPECT_TRUE(world.ui->IsOpening(GetAwardView::PrefabPath));
}

// Three steps of 0.1 put the first click at 0.3, which is ignored. Three more put the second at
// 0.6, which closes the pop-up. Closing by hand runs the finish callback just as closing by itself
// does.
TEST_F(Popup, ClicksCountOnlyFromHalfASecondAfterTheStart) {
    bool finished = false;
    world.awards->SetAwardListWithFinish({kGold}, [&] { finished = true; });
    world.Step(0.0);
    world.Step(0.1, 3);
    View()->ClickClose();
    EXPECT_TRUE(world.ui->IsOpening(GetAwardView::PrefabPath));
    world.Step(0.1, 3);
    View()->ClickClose();
    world.Step(0.0);
    EXPECT_FALSE(world.ui->IsOpening(GetAwardView::PrefabPath));
    EXPECT_TRUE(finished);
}

// The finish callback of a replaced pop-up must still run, and run once: a caller waiting on it
// would otherwise hang or continue twice. That is why it is counted instead of kept as a flag.
TEST_F(Popup, ASecondListInOneFrameReplacesTheFirstWithoutLeftoverCells) {
    int firstDone = 0;
    // Both lists come inside one frame, as replies do, so the first pop-up is destroyed at its end.
    world.awards->Invoke("TwoLists", 0, [&] {
        world.awards->SetAwardListWithFinish({kGold, kOre, kHero}, [&] { ++firstDone; });
        world.awards->SetAwardList(std::vector<GameResData>{kOre});
    });
    // This step runs the delayed call with both lists in it; the next one lets the surviving
    // pop-up start and build its cells.
    world.Step(0.01);
    world.Step(0.0);
    ASSERT_TRUE(View());
    EXPECT_EQ(View()->transformList.size(), 1u);
    // The grid's children are counted besides transformList, because cells left by the first list
    // could remain in the scene without being in the new list.
    Engine::SceneObject* grid = View()->grid.get();
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->children().size(), 1u);
    EXPECT_EQ(firstDone, 1);
    // The replaced pop-up leaves the input mask to the new one until its first reveal.
    EXPECT_TRUE(world.ui->IsOpening(Zel::UI::MaskView::PATH));
}

// The reader knows task 9 alone. For task 8 it returns nullopt, and no pop-up may open. For task 9
// it returns two rewards, of which the RES entry 132 is filtered out and the gold remains.
TEST_F(Popup, ATaskShowsItsRewardsWithoutTheTaskScore) {
    Zel::GetAward::Controller::GetAwardController::taskRewardReader =
        [](uint32_t id) -> std::optional<std::vector<GameResData>> {
        if (id != 9)
            return std::nullopt;
        return std::vector<GameResData>{{EGameResType::RES, 132, 10}, kGold};
    };
    world.awards->SetTaskAward(8);
    EXPECT_FALSE(world.ui->IsOpening(GetAwardView::PrefabPath));
    world.awards->SetTaskAward(9);
    EXPECT_TRUE(world.ui->IsOpening(GetAwardView::PrefabPath));
    EXPECT_EQ(Shown(), std::vector<GameResData>{kGold});
    // The reader is static and outlives this test, so it is cleared for the ones that follow. The
    // checks above are all EXPECT, which don't return early, so this line is reached.
    Zel::GetAward::Controller::GetAwardController::taskRewardReader = nullptr;
}

struct ChooseOne : ::testing::Test {
    ItemsWorld world;
    // Opens the dialog without a diamond price, which is what -1 means here. The callback writes
    // into got by reference, so got must outlive the dialog.
    GetSelectAwardView* Open(bool isSetNum, int32_t max, std::vector<GameResData> choices,
                             std::vector<std::pair<int32_t, int32_t>>& got) {
        auto* view = world.ui->Open<GetSelectAwardView>(GetSelectAwardView::PrefabPath);
        view->Open([&got](int32_t i, int32_t n) { got.emplace_back(i, n); }, choices, isSetNum, max,
                   125000002, -1, 10032020, 10032021, 135100002);
        world.Step(0.0);
        return view;
    }
};

// Confirming with nothing picked gives a notice, keeps the dialog open and leaves the caller
// uncalled, so the caller never has to handle an empty choice.
TEST_F(ChooseOne, TwoChoicesSitNarrowAndConfirmWithoutAChoiceStays) {
    std::vector<std::pair<int32_t, int32_t>> got;
    GetSelectAwardView* view = Open(false, 1, {kGold, kOre}, got);
    EXPECT_FLOAT_EQ(view->grid->localPosition().x, -114);
    EXPECT_FLOAT_EQ(view->grid->GetComponent<Engine::UIGrid>()->cellWidth, 227);
    EXPECT_EQ(view->toggleList.size(), 2u);
    view->ClickConfirm();
    EXPECT_TRUE(got.empty());
    EXPECT_TRUE(world.ui->IsOpening(GetSelectAwardView::PrefabPath));
    EXPECT_EQ(world.FlyTexts(), std::vector<std::string>{"Pick one first"});
}

// The caller gets the zero-based index and the count. The picker starts at 1: plus ten would be 11
// and stops at 5, minus one leaves 4, so the third choice arrives as {2, 4}.
TEST_F(ChooseOne, TheChoiceAndTheCountGoToTheCaller) {
    std::vector<std::pair<int32_t, int32_t>> got;
    GetSelectAwardView* view = Open(true, 5, {kGold, kOre, kHero}, got);
    EXPECT_FLOAT_EQ(view->grid->localPosition().x, -169);
    view->toggleList[2]->value(true);
    view->selectNum->ClickAddtionMultipeHandler(10);  // clamped to the held count
    EXPECT_EQ(view->selectNum->resultNum, 5);
    view->selectNum->ClickMinusMultipeHandler(1);
    view->ClickConfirm();
    EXPECT_EQ(got, (std::vector<std::pair<int32_t, int32_t>>{{2, 4}}));
    // The dialog leaves through its close animation; a second tap meanwhile sends nothing more.
    EXPECT_TRUE(world.ui->IsOpening(GetSelectAwardView::PrefabPath));
    view->ClickConfirm();
    EXPECT_EQ(got.size(), 1u);
    world.Step(0.1, 10);
    EXPECT_FALSE(world.ui->IsOpening(GetSelectAwardView::PrefabPath));
}

// A choice is made first, to show that closing drops it instead of treating it as confirmed.
TEST_F(ChooseOne, ClosingHandsNothingToTheCaller) {
    std::vector<std::pair<int32_t, int32_t>> got;
    GetSelectAwardView* view = Open(false, 1, {kGold, kOre}, got);
    view->toggleList[0]->value(true);
    view->ClickClose();
    // A full second of steps, to let the close animation end before the dialog is looked for.
    world.Step(0.1, 10);
    EXPECT_FALSE(world.ui->IsOpening(GetSelectAwardView::PrefabPath));
    EXPECT_TRUE(got.empty());
}

// The grid narrows for two or three choices and keeps its place for more; the count layout swaps the
// buttons; a diamond price shows only when there is one and follows the count.
TEST_F(ChooseOne, TheLayoutFollowsTheChoicesTheCountAndThePrice) {
    struct Case {
        size_t choices;
        bool isSetNum;
        int32_t diamond;
        float x, cellWidth;
    };
    const GameResData kStone{EGameResType::ITEM, 5002, 1};
    // The first row has no count layout and no price; the other two have both. Index and cell
    // width are given per number of choices, and the price of 20 is there to be multiplied.
    for (const Case& c :
         {Case{2, false, -1, -114, 227}, Case{3, true, 20, -169, 170}, Case{4, true, 20, -272, 136}}) {
        SCOPED_TRACE(c.choices);
        std::vector<GameResData> choices{kGold, kOre, kHero, kStone};
        // Cuts the four rewards down to the first two, three or four, so index 1 exists in every
        // case.
        choices.resize(c.choices);
        std::vector<std::pair<int32_t, int32_t>> got;
        auto* view = world.ui->Open<GetSelectAwardView>(GetSelectAwardView::PrefabPath);
        ASSERT_NE(view, nullptr);
        view->Open([&got](int32_t i, int32_t n) { got.emplace_back(i, n); }, choices, c.isSetNum, 5,
                   125000002, c.diamond, 10032020, 10032021, 135100002);
        world.Step(0.0);
        EXPECT_FLOAT_EQ(view->grid->localPosition().x, c.x);
        EXPECT_FLOAT_EQ(view->grid->GetComponent<Engine::UIGrid>()->cellWidth, c.cellWidth);
        EXPECT_EQ(view->toggleList.size(), c.choices);
        EXPECT_EQ(view->mutliBtn->activeSelf(), c.isSetNum);
        EXPECT_EQ(view->mutliBtnBG->activeSelf(), c.isSetNum);
        EXPECT_EQ(view->selectNum->gameObject()->activeSelf(), c.isSetNum);
        EXPECT_EQ(view->btn->activeSelf(), !c.isSetNum);
        EXPECT_EQ(view->bg->activeSelf(), !c.isSetNum);
        EXPECT_EQ(view->spriteDiamond->gameObject()->activeSelf(), c.diamond != -1);
        if (c.isSetNum) {
            // Two more on top of the starting 1 make 3, so the price label must read 3 times 20,
            // which is 60.
            view->selectNum->ClickAddtionMultipeHandler(2);
            EXPECT_EQ(view->labelDiamond->text(), std::to_string(3 * c.diamond));
        }
        view->toggleList[1]->value(true);
        view->ClickConfirm();
        // Without the count layout the count handed over is a plain 1.
        EXPECT_EQ(got, (std::vector<std::pair<int32_t, int32_t>>{{1, c.isSetNum ? 3 : 1}}));
        // The dialog must be gone before the loop goes round, since the next case opens the same
        // prefab path.
        world.Step(0.1, 10);
        EXPECT_FALSE(world.ui->IsOpening(GetSelectAwardView::PrefabPath));
    }
}

// The limit is 5 and the number starts at 1. Plus ten stops at 5 and minus ten returns to 1, and
// the callback hears the clamped results. As seen holds just these two, Init itself reports
// nothing.
TEST(SelectNum, StepsStayWithinOneAndTheLimitAndAHeldButtonJumpsAfterTwoSeconds) {
    ItemsWorld world;
    auto* o = Engine::SceneObject::Create("picker", world.root);
    auto* picker = o->AddComponent<Zel::Item::View::SelectNumView>();
    std::vector<int32_t> seen;
    picker->Init(
        1, [&](int32_t n) { seen.push_back(n); }, 5, 5001);
    picker->ClickAddtionMultipeHandler(10);
    picker->ClickMinusMultipeHandler(10);
    EXPECT_EQ(seen, (std::vector<int32_t>{5, 1}));
    // The first press lasts 1.0 s and is released. At 1.5 s into the second press, 2.5 s have gone
    // by since the first, so a timer that outlived the release would already have jumped to 5. The
    // last two steps reach 2.5 s of the second press, and the jump comes.
    picker->ClickMaxPress();
    world.Step(0.5, 2);
    picker->ClickRelease();
    picker->ClickMaxPress();
    world.Step(0.5, 3);
    EXPECT_EQ(picker->resultNum, 1);  // 1.5 s after the second press
    world.Step(0.5, 2);
    EXPECT_EQ(picker->resultNum, 5);
}

}  // namespace
