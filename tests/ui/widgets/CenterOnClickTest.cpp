/*
 * Checks where a tap on a node of a scrolling line takes the view. The tap reaches the node's
 * CenterOnClick, which asks the line object for its node count and selected index. With a
 * UICenterOnChild on the grid, the neighbour of the selected node is centred and reported through
 * onCenter; without one, the tapped node itself springs to the middle. TestLine plays the part of
 * the owning screen, and the fixture builds the scene and records the centred names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/SpringPanel.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UICenterOnChild.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "tests/ui/widgets/WidgetWorld.h"
#include "ui/widgets/CenterOnClick.h"

namespace {

using Zel::UI::CenterOnClick;

// The target is the next node, except that the last one turns back: 2 of 5 gives 3, and 4 of 5
// also gives 3. A selection outside the line or a line of fewer than two nodes gives -1.
TEST(CenterOnClickNeighbour, TheNodeATapGoesTo) {
    struct Case {
        int selected, count, expect;
    };
    const Case cases[] = {
        {0, 5, 1},
        {4, 5, 3},
        {2, 5, 3},
        {3, 5, 4},
        {0, 2, 1},
        {1, 2, 0},
        // nothing to go to
        {0, 1, -1},
        {0, 0, -1},
        {-1, 5, -1},
        {5, 5, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CenterOnClick::NeighbourIndex(c.selected, c.count), c.expect)
            << "selected " << c.selected << " of " << c.count;
}

// The screen that owns the line: its nodes in order and the selected one.
class TestLine final : public Engine::Component, public Zel::UI::ICenterOnClickLine {
    ZEL_COMPONENT(TestLine)

public:
    std::vector<Engine::SceneObject*> nodes;
    int selected = -1;
    int LineNodeCount() const override { return static_cast<int>(nodes.size()); }
    // at() throws on a bad index, so a wrong request fails the test instead of reading past the
    // vector.
    Engine::SceneObject* LineNode(int i) const override { return nodes.at(static_cast<size_t>(i)); }
    int SelectedLineIndex() const override { return selected; }
};

// A horizontal line of five 100-wide nodes in a 300-wide clipped view at the screen's centre.
const char* kLine = R"(<layout>
  <object name="line_view" layer="UI">
    <UIPanel depth="0" sortingOrder="100"/>
    <object name="scroll">
      <UIPanel depth="1" sortingOrder="100" clipping="SoftClip" clipRegion="0,0,300,100"/>
      <UIScrollView movement="Horizontal"/>
      <object name="grid" pos="-100,0,0">
        <UIGrid arrangement="Horizontal" cellWidth="100" cellHeight="100"/>
      </object>
    </object>
  </object>
</layout>)";

class CenterOnClickTest : public ::testing::Test {
protected:
    WidgetTest::WidgetWorld world;
    Engine::SceneObject* view = nullptr;
    Engine::SceneObject* grid = nullptr;
    Engine::SceneObject* scroll = nullptr;
    TestLine* line = nullptr;
    std::vector<std::string> centred;

    void Build(bool withCenter) {
        view = world.Build(kLine);
        scroll = view->Find("scroll");
        grid = view->Find("scroll/grid");
        line = view->AddComponent<TestLine>();
        for (int i = 0; i < 5; ++i) {
            Engine::SceneObject* node = Engine::SceneObject::Create("node" + std::to_string(i), grid);
            node->AddComponent<Engine::UISprite>()->SetDimensions(90, 90);
            node->AddComponent<Engine::UIBoxCollider>()->FitToWidget();
            // Each node gets the view object, and TestLine sits there as the ICenterOnClickLine to
            // ask.
            node->AddComponent<CenterOnClick>()->line = view;
            line->nodes.push_back(node);
        }
        // Runs once all five nodes exist, since it is the grid that gives them their places.
        grid->GetComponent<Engine::UIGrid>()->Reposition();
        if (withCenter) {
            auto* center = grid->AddComponent<Engine::UICenterOnChild>();
            center->onCenter.Add(&centred, [this](Engine::SceneObject* o) { centred.push_back(o->name()); });
        }
        world.Step();
        // Drops anything centred during set-up, so the tests see only what their taps cause.
        centred.clear();
    }
    // Lets the spring arrive.
    void Settle() {
        for (int i = 0; i < 300; ++i) world.Step();
    }
    // Where a node stands in the view (0 is the middle).
    float ViewX(int node) const {
        // Measured from the scroll object's parent, because the scroll object itself moves; in its
        // own space a node would seem to stand still.
        return scroll->parent()->InverseTransformPoint(line->nodes[node]->position()).x;
    }
};

TEST_F(CenterOnClickTest, ATapCentresTheNeighbourOfTheSelectedNode) {
    Build(true);
    struct Case {
        int selected, tapped, expect;
    };
    // Only the nodes inside the view (the centred one and its two neighbours) can be tapped.
    for (const Case c : {Case{0, 2, 1}, Case{4, 0, 3}, Case{1, 4, 2}}) {
        // The order of the cases matters. At first nodes 0 to 2 are in view; centring 1 keeps 0 in
        // view for the second tap, and centring 3 then brings 4 in for the third.
        line->selected = c.selected;
        centred.clear();
        world.Tap(line->nodes[c.tapped]);
        // The tapped node does not decide the target: with 0 selected, a tap on 2 centres 1. It
        // must be reported exactly once.
        EXPECT_EQ(centred, (std::vector<std::string>{"node" + std::to_string(c.expect)}));
        Settle();
        EXPECT_NEAR(ViewX(c.expect), 0, 0.5) << "selected " << c.selected;
    }
}

TEST_F(CenterOnClickTest, NoSelectionOrNoNeighbourCentresNothing) {
    Build(true);
    const float before = scroll->localPosition().x;
    line->selected = -1;
    world.Tap(line->nodes[1]);
    // Only the line's list shrinks; the nodes stay in the scene, so node0 can still be found and
    // tapped.
    line->nodes.resize(1);  // a line of one node
    line->selected = 0;
    world.Tap(view->Find("scroll/grid/node0"));
    EXPECT_TRUE(centred.empty());
    Settle();
    EXPECT_FLOAT_EQ(scroll->localPosition().x, before);
}

TEST_F(CenterOnClickTest, WithoutACentreComponentTheTappedNodeSpringsToTheMiddle) {
    Build(false);
    line->selected = 0;
    world.Tap(line->nodes[2]);
    Settle();
    // Node 0 is selected, so the neighbour rule would have led to node 1; here the tapped node 2
    // wins.
    EXPECT_NEAR(ViewX(2), 0, 0.5);
}

}  // namespace
