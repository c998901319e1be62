/*
 * Checks where grids, tables and anchored widgets place and size things, with positions worked out
 * by hand from cell sizes, padding and edges. Grid tests build named children under the root, then
 * either call Reposition for a result at once or step the runtime and let the update do it.
 * Sorting is read through GetChildList, which gives the layout order without touching the tree.
 * The anchor tests build entries from layout text, move a target and step a frame before measuring
 * the background again.
 */
#include <gtest/gtest.h>

#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"
#include "tests/engine/ui/UITestSupport.h"

namespace Engine::UITests {
namespace {

class GridTest : public UITest {
protected:
    // The children exist before the grid is added. Cells are spaced by 100 by 50 whatever the
    // sprites' 80 by 80, and with maxPerLine left alone the tests find them in a single row: the
    // third child is at x 200.
    UIGrid* MakeGrid(std::initializer_list<const char*> names) {
        SceneObject* g = SceneObject::Create("grid", root);
        for (const char* n : names)
            SceneObject::Create(n, g)->AddComponent<UISprite>()->SetDimensions(80, 80);
        auto* grid = g->AddComponent<UIGrid>();
        grid->cellWidth = 100;
        grid->cellHeight = 50;
        return grid;
    }
    static std::vector<std::string> Names(const std::vector<SceneObject*>& list) {
        std::vector<std::string> out;
        for (SceneObject* o : list) out.push_back(o->name());
        return out;
    }
};

TEST_F(GridTest, PlacesCellsInRowsOfMaxPerLine) {
    UIGrid* grid = MakeGrid({"a", "b", "c", "d", "e"});
    // Child i goes to column i % 2 and row i / 2, with rows going down: "e" is number 4, so column
    // 0, row 2, y -100.
    grid->maxPerLine = 2;
    grid->Reposition();
    SceneObject* g = grid->gameObject();
    EXPECT_EQ(g->Find("a")->localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(g->Find("b")->localPosition(), Vector3(100, 0, 0));
    EXPECT_EQ(g->Find("c")->localPosition(), Vector3(0, -50, 0));
    EXPECT_EQ(g->Find("e")->localPosition(), Vector3(0, -100, 0));
    // The places span 100 across and 100 down, so centring shifts all of them by half of each:
    // (-50, +50).
    grid->pivot = UIPivot::Center;
    grid->Reposition();
    EXPECT_EQ(g->Find("a")->localPosition(), Vector3(-50, 50, 0));
}

TEST_F(GridTest, CustomComparerDecidesTheOrder) {
    UIGrid* grid = MakeGrid({"hero_3", "hero_10", "hero_1", "hero_7"});
    grid->sorting = UIGrid::Sorting::Custom;
    // Skips the five characters of "hero_" and compares numbers; as text, "hero_10" would come
    // before "hero_3".
    auto number = [](SceneObject* o) { return std::stoi(o->name().substr(5)); };
    // A positive result puts a after b: for 3 and 10 it is 7, so hero_10 goes first.
    grid->onCustomSort = [&](SceneObject* a, SceneObject* b) {
        return number(b) - number(a);
    };  // highest first
    grid->Reposition();
    EXPECT_EQ(Names(grid->GetChildList()),
              (std::vector<std::string>{"hero_10", "hero_7", "hero_3", "hero_1"}));
    SceneObject* g = grid->gameObject();
    EXPECT_EQ(g->Find("hero_10")->localPosition().x, 0);
    EXPECT_EQ(g->Find("hero_1")->localPosition().x, 300);
    // The tree keeps its order; only the places change.
    EXPECT_EQ(g->GetChild(0)->name(), "hero_3");
}

TEST_F(GridTest, EqualItemsKeepTheirOrderAndABadComparerIsHarmless) {
    UIGrid* grid = MakeGrid({"a", "b", "c", "d", "e", "f", "g"});
    grid->sorting = UIGrid::Sorting::Custom;
    // Zero means equal, so the result must keep the children's order; an unstable sort could
    // shuffle them.
    grid->onCustomSort = [](SceneObject*, SceneObject*) { return 0; };
    EXPECT_EQ(Names(grid->GetChildList()), (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g"}));
    int calls = 0;
    // The answers run 0, 1, -1 and repeat, depending on the number of calls and not on the items.
    // Passing such a comparer to std::sort would be undefined behaviour, so the grid's sort must
    // cope with contradictory answers.
    grid->onCustomSort = [&calls](SceneObject*, SceneObject*) {
        return (++calls % 3) - 1;
    };  // no order at all
    auto list = grid->GetChildList();
    EXPECT_EQ(list.size(), 7u);
    // Sorting by address brings equal pointers together, because std::unique finds only neighbours
    // that are equal.
    std::sort(list.begin(), list.end());
    EXPECT_EQ(std::unique(list.begin(), list.end()), list.end());  // a permutation, nothing lost or doubled
}

TEST_F(GridTest, HideInactiveSkipsHiddenCellsAndRepositionNowWaitsForTheUpdate) {
    UIGrid* grid = MakeGrid({"a", "b", "c"});
    grid->hideInactive = true;
    SceneObject* g = grid->gameObject();
    runtime.Step(1.0 / 30);  // the grid lays out when it starts
    EXPECT_EQ(g->Find("c")->localPosition().x, 200);
    // With "b" hidden, "c" moves up from the third place to the second, from x 200 to 100.
    g->Find("b")->SetActive(false);
    // Setting the flag moves nothing by itself. The next update does the layout and clears the
    // flag, so several changes in one frame can share one pass.
    grid->repositionNow = true;
    EXPECT_EQ(g->Find("c")->localPosition().x, 200);
    runtime.Step(1.0 / 30);
    EXPECT_EQ(g->Find("c")->localPosition().x, 100);
    EXPECT_FALSE(grid->repositionNow);
}

TEST_F(GridTest, TableSizesCellsToTheirContent) {
    SceneObject* t = SceneObject::Create("table", root);
    auto add = [&](const char* name, int w, int h) {
        auto* s = SceneObject::Create(name, t)->AddComponent<UISprite>();
        s->SetDimensions(w, h);
    };
    add("a", 100, 40);
    add("b", 60, 80);
    add("c", 50, 20);
    auto* table = t->AddComponent<UITable>();
    table->columns = 2;
    // Padding applies on both sides of a cell, so the first column takes 5 + 100 + 5 = 110 and the
    // first row 10 + 80 + 10 = 100.
    table->padding = {5, 10};
    table->Reposition();
    // Column widths 100 and 60, row heights 80 and 20; cells anchored at their top-left corner.
    EXPECT_EQ(t->Find("a")->localPosition(), Vector3(5 + 50, -10 - 20, 0));
    // The position is the sprite's centre: x is 110 + 5 + half of 60 = 145, and y is -(10 + half
    // of 80) = -50.
    EXPECT_EQ(t->Find("b")->localPosition(), Vector3(5 + 100 + 10 + 30, -10 - 40, 0));
    // The second row begins at 100, so y is -(100 + 10 + half of 20) = -120. The cell stays at the
    // column's left: 5 + half of 50 = 30.
    EXPECT_EQ(t->Find("c")->localPosition(), Vector3(5 + 25, -(10 + 80 + 20) - 10, 0));
}

// A background anchored above one label and below another follows the entry's height.
TEST_F(GridTest, AnchoredEdgesFollowTheirTargets) {
    // The anchor paths start at the entry, not at the scene's root. A relative value of 1 means
    // the target's top edge; the bottom anchor gives none and takes the bottom edge. The absolute
    // values are then added as offsets.
    SceneObject* built = UILayout::Build(
        "<layout><object name='entry'>"
        "<object name='title' pos='0,100,0'><UILabel text='Title' fontSize='20' "
        "overflow='ResizeFreely'/></object>"
        "<object name='desc' pos='0,40,0'><UILabel fontSize='20' width='200' height='20' "
        "overflow='ResizeHeight'"
        " pivot='Top'/></object>"
        "<object name='reward' pos='0,-40,0'><UILabel text='Rewards' overflow='ResizeFreely'/></object>"
        "<object name='bg'><UISprite width='300' topAnchor='/title' topAnchorRelative='1' "
        "topAnchorAbsolute='10'"
        " bottomAnchor='/reward' bottomAnchorAbsolute='-15'/></object>"
        "</object></layout>",
        root, "entry");
    ASSERT_NE(built, nullptr);
    auto* bg = built->Find("bg")->GetComponent<UISprite>();
    // title top at 110 (+10 = 120), reward bottom at -50 (-15 = -65)
    EXPECT_EQ(bg->height(), 185);
    // Both edges are anchored, so the centre follows as well: halfway between 120 and -65 is 27.5.
    EXPECT_FLOAT_EQ(built->Find("bg")->localPosition().y, (120 - 65) / 2.0f);
    // No side anchors are given, so the width stays as written.
    EXPECT_EQ(bg->width(), 300);
    // The target drops by 60, so the bottom edge goes from -65 to -125 and the height from 185 to
    // 245. The anchors catch up in the next frame.
    built->Find("reward")->localPosition({0, -100, 0});
    runtime.Step(1.0 / 30);
    EXPECT_EQ(bg->height(), 245);
}

// A copy of an anchored entry follows its own labels, not the original's; a widget never anchored has none.
TEST_F(GridTest, ACopiedEntrysAnchorsFollowTheCopy) {
    SceneObject* built = UILayout::Build(
        "<layout><object name='entry'>"
        "<object name='title' pos='0,100,0'><UILabel text='Title' fontSize='20' overflow='ResizeFreely'/>"
        "</object>"
        "<object name='reward' pos='0,-40,0'><UILabel text='Rewards' overflow='ResizeFreely'/></object>"
        "<object name='bg'><UISprite width='300' topAnchor='/title' topAnchorRelative='1' "
        "bottomAnchor='/reward'/></object>"
        "</object></layout>",
        root, "entry");
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->Find("title")->GetComponent<UILabel>()->anchorsIfAny(), nullptr);
    // Placed under the same root, so original and copy are both live and a wrong target would show
    // up as a change in the other one.
    SceneObject* copy = SceneObject::Instantiate(built, root);
    auto* bg = copy->Find("bg")->GetComponent<UISprite>();
    ASSERT_NE(bg->anchorsIfAny(), nullptr);
    // The targets are compared by identity, since the children have the same names in both entries
    // and a name would prove nothing.
    EXPECT_EQ(bg->anchorsIfAny()->top.target.get(), copy->Find("title"));
    EXPECT_EQ(bg->anchorsIfAny()->bottom.target.get(), copy->Find("reward"));
    // Measured before the copy's target moves. The copy must then grow by the 60 its reward drops,
    // while the original keeps this height.
    const int before = built->Find("bg")->GetComponent<UISprite>()->height();
    copy->Find("reward")->localPosition({0, -100, 0});
    runtime.Step(1.0 / 30);
    EXPECT_EQ(bg->height(), before + 60);
    EXPECT_EQ(built->Find("bg")->GetComponent<UISprite>()->height(), before);
}

}  // namespace
}  // namespace Engine::UITests
