#include <gtest/gtest.h>

#include <map>

#include "engine/ui/SpringPanel.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UICenterOnChild.h"
#include "engine/ui/UICustomWrapContent.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITouch.h"
#include "tests/engine/ui/UITestSupport.h"

namespace Engine::UITests {
namespace {

// The list view fixture: a 400 x 300 clipped view at the screen centre over rows of 400 x 100, the first
// row's top at the view's top.
class ScrollTest : public UITest {
protected:
    void Build(int rows) {
        view = Open("layouts/list_view");
        UIBinder bind(view);
        sv = bind.Get<UIScrollView>("scroll");
        panel = bind.Get<UIPanel>("scroll");
        grid = bind.Get<UIGrid>("scroll/grid");
        for (int i = 0; i < rows; ++i) {
            SceneObject* row = SceneObject::Create("row" + std::to_string(i), grid->gameObject());
            row->AddComponent<UISprite>()->SetDimensions(400, 100);
            row->AddComponent<UIBoxCollider>()->FitToWidget();
            row->AddComponent<UIDragScrollView>();
        }
        grid->Reposition();
        runtime.Step(1.0 / 30);
    }
    float ContentY() const { return sv->gameObject()->localPosition().y; }
    bool Shows(int row) const {
        return panel->IsVisible(
            grid->gameObject()->Find("row" + std::to_string(row))->GetComponent<UISprite>());
    }

    SceneObject* view = nullptr;
    UIScrollView* sv = nullptr;
    UIPanel* panel = nullptr;
    UIGrid* grid = nullptr;
};

TEST_F(ScrollTest, ContentBoundsAgainstThePanelView) {
    Build(10);
    UIBounds b = sv->bounds();
    EXPECT_FLOAT_EQ(b.max.y, 150);
    EXPECT_FLOAT_EQ(b.min.y, -850);
    EXPECT_FLOAT_EQ(panel->height(), 300);
    EXPECT_TRUE(sv->shouldMoveVertically());
    EXPECT_FALSE(sv->shouldMoveHorizontally());
    EXPECT_TRUE(Shows(0));
    EXPECT_TRUE(Shows(2));
    EXPECT_FALSE(Shows(3));
}

TEST_F(ScrollTest, DragAmountOneShowsTheEndAndResetShowsTheStart) {
    Build(10);
    sv->SetDragAmount(0, 1, false);
    EXPECT_FLOAT_EQ(ContentY(), 700);
    EXPECT_FLOAT_EQ(panel->clipOffset().y, -700);
    EXPECT_TRUE(Shows(9));
    EXPECT_FALSE(Shows(6));
    // The view stays where it was on screen while the content moved under it.
    auto corners = panel->worldCorners();
    EXPECT_NEAR(UICamera::WorldToScreen(UICamera::Main(), corners[1]).y, 360 + 150, 1e-3);
    sv->ResetPosition();
    EXPECT_FLOAT_EQ(ContentY(), 0);
    EXPECT_TRUE(Shows(0));
}

TEST_F(ScrollTest, RestrictWithinBoundsTellsWhetherItHadToPullBack) {
    Build(10);
    EXPECT_FALSE(sv->RestrictWithinBounds(true));
    sv->MoveRelative({0, -120, 0});  // pulled down past the top
    EXPECT_TRUE(sv->RestrictWithinBounds(true));
    EXPECT_FLOAT_EQ(ContentY(), 0);
    sv->MoveRelative({0, 900, 0});  // past the end
    EXPECT_TRUE(sv->RestrictWithinBounds(true));
    EXPECT_FLOAT_EQ(ContentY(), 700);
    EXPECT_FALSE(sv->RestrictWithinBounds(true));
}

TEST_F(ScrollTest, ContentShorterThanTheViewRestsAtTheTop) {
    Build(2);
    EXPECT_FALSE(sv->shouldMoveVertically());
    sv->MoveRelative({0, 50, 0});
    EXPECT_TRUE(sv->RestrictWithinBounds(true));
    EXPECT_NEAR(ContentY(), 0, 1e-3);
}

TEST_F(ScrollTest, DraggingARowScrollsAndAnOverscrollSpringsBack) {
    Build(10);
    UIDriver ui;
    int started = 0, finished = 0;
    sv->onDragStarted.Add(&started, [&started] { ++started; });
    sv->onDragFinished.Add(&finished, [&finished] { ++finished; });
    EXPECT_TRUE(ui.Drag("ui_root/list_view/scroll/grid/row1", {0, 200}));
    EXPECT_NEAR(ContentY(), 200, 1e-3);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(finished, 1);

    ui.TapScreen(Screen(0, 0));
    EXPECT_NEAR(ContentY(), 200, 1e-3);  // a tap does not scroll
    UITouch::Get().Drag(Screen(0, 0), Screen(0, -300));
    EXPECT_NEAR(ContentY(), -100, 1e-3);
    for (int i = 0; i < 120 && sv->GetComponent<SpringPanel>()->enabled(); ++i) runtime.Step(1.0 / 30);
    EXPECT_NEAR(ContentY(), 0, 1e-3);
    EXPECT_FALSE(sv->GetComponent<SpringPanel>()->enabled());
}

TEST_F(ScrollTest, CentreOnChildSpringsTheChosenRowToTheMiddle) {
    Build(10);
    auto* center = grid->gameObject()->AddComponent<UICenterOnChild>();
    runtime.Step(1.0 / 30);  // it recentres on the nearest row when it starts
    std::vector<std::string> centred;
    int finished = 0;
    center->onCenter.Add(&centred, [&centred](SceneObject* o) { centred.push_back(o->name()); });
    center->onFinished.Add(&finished, [&finished] { ++finished; });
    center->CenterOn(grid->gameObject()->Find("row5"));
    EXPECT_EQ(centred, (std::vector<std::string>{"row5"}));
    for (int i = 0; i < 200 && finished == 0; ++i) runtime.Step(1.0 / 30);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(center->centeredObject()->name(), "row5");
    // Row 5's centre sits at y = 100 - 500 in the content; the view's centre is the panel's origin.
    EXPECT_FLOAT_EQ(ContentY(), 400);
    EXPECT_FLOAT_EQ(panel->clipOffset().y, -400);
}

// A target asked for before the component has started is where it settles, not the row nearest the middle.
TEST_F(ScrollTest, CentreOnChildAskedBeforeItsStartKeepsTheTarget) {
    Build(10);
    auto* center = grid->gameObject()->AddComponent<UICenterOnChild>();
    std::vector<std::string> centred;
    center->onCenter.Add(&centred, [&centred](SceneObject* o) { centred.push_back(o->name()); });
    center->CenterOn(grid->gameObject()->Find("row5"));
    for (int i = 0; i < 200; ++i) runtime.Step(1.0 / 30);
    EXPECT_EQ(centred, (std::vector<std::string>{"row5"}));
    EXPECT_EQ(center->centeredObject()->name(), "row5");
    EXPECT_FLOAT_EQ(ContentY(), 400);
}

// A recycling list of 11 entries on 6 cells, 2 to a row (3 rows of 100 in a 300 high view).
class WrapTest : public ScrollTest {
protected:
    void BuildWrap(int entries) {
        Build(0);
        SceneObject* list = SceneObject::Create("wrap", sv->gameObject());
        list->localPosition({-100, 100, 0});
        for (int i = 0; i < 6; ++i) {
            SceneObject* cell = SceneObject::Create("cell" + std::to_string(i), list);
            cell->AddComponent<UISprite>()->SetDimensions(200, 100);
        }
        wrap = list->AddComponent<UICustomWrapContent>();
        wrap->enabled(false);  // set up while disabled, as the views do
        wrap->itemWidth = 200;
        wrap->itemHeight = 100;
        wrap->countInEachRow = 2;
        wrap->minIndex = 1 - entries;
        wrap->maxIndex = 0;
        wrap->enabled(true);
        wrap->onInitializeItem.Add(&fills, [this](SceneObject* cell, int wrapIndex, int realIndex) {
            fills.push_back(cell->name() + "/" + std::to_string(wrapIndex) + "/" + std::to_string(realIndex));
            shown[cell->name()] = realIndex;
        });
    }
    std::vector<std::string> fills;
    std::map<std::string, int> shown;
    UICustomWrapContent* wrap = nullptr;
};

TEST_F(WrapTest, FillsEveryCellWhenItStartsWithIndicesCountingDown) {
    BuildWrap(11);
    EXPECT_TRUE(fills.empty());  // the handler came after enabling; the fill waits for the first frame
    runtime.Step(1.0 / 30);
    EXPECT_EQ(fills, (std::vector<std::string>{"cell0/0/0", "cell1/1/-1", "cell2/2/-2", "cell3/3/-3",
                                               "cell4/4/-4", "cell5/5/-5"}));
    EXPECT_EQ(wrap->cells()[3]->localPosition(), Vector3(200, -100, 0));
}

TEST_F(WrapTest, ScrollingMovesRowsToTheOtherEndAndHidesPlacesPastTheLastEntry) {
    BuildWrap(11);
    runtime.Step(1.0 / 30);
    fills.clear();
    sv->MoveRelative({0, 200, 0});  // two rows down the list
    EXPECT_EQ(fills, (std::vector<std::string>{"cell0/0/-6", "cell1/1/-7", "cell2/2/-8", "cell3/3/-9"}));
    fills.clear();
    sv->MoveRelative({0, 200, 0});
    // Row 5 holds entry -10 and an empty place: its second cell is hidden.
    EXPECT_EQ(fills, (std::vector<std::string>{"cell4/4/-10"}));
    EXPECT_FALSE(wrap->cells()[5]->activeSelf());
    for (auto& [cell, index] : shown) {
        EXPECT_LE(index, 0) << cell;
        EXPECT_GE(index, -10) << cell;
    }
    EXPECT_TRUE(sv->restrictWithinPanel);  // the end of the list is in the band
    fills.clear();
    sv->MoveRelative({0, -400, 0});  // back to the start: every cell returns to its first place
    EXPECT_EQ(fills.size(), 6u);
    EXPECT_EQ(shown["cell0"], 0);
    EXPECT_EQ(shown["cell5"], -5);
    EXPECT_TRUE(wrap->cells()[5]->activeSelf());
}

TEST_F(WrapTest, APoolLargerThanTheListHidesTheSpareCells) {
    BuildWrap(3);
    runtime.Step(1.0 / 30);
    EXPECT_EQ(fills, (std::vector<std::string>{"cell0/0/0", "cell1/1/-1", "cell2/2/-2"}));
    EXPECT_FALSE(wrap->cells()[3]->activeSelf());
    EXPECT_FALSE(wrap->cells()[5]->activeSelf());
}

}  // namespace
}  // namespace Engine::UITests
