// The detail screen's sixth panel: the piece its row recommends, handed to the item-source widget.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UIToggle.h"
#include "hero/equip/EquipNewController.h"
#include "heroscreens/equipview/EquipNewRecommendedView.h"
#include "heroscreens/equipview/EquipNewStrengthenRefineView.h"
#include "heroscreens/equipview/EquipNewView.h"
#include "tests/heroscreens/equipview/EquipNewWidgetsWorld.h"
#include "tests/support/Restore.h"

namespace {

using Zel::EquipNew::View::EquipNewRecommendedView;
using Zel::EquipNew::View::EquipNewView;

// The panel's call to the item-source widget is caught and recorded instead of being carried out.
// RecommendedWorld replaces the static showAccessWay with a function that appends a Handed entry,
// and Open brings up the detail screen for a piece on a chosen tab. The first test follows a piece
// with a recommendation from the screen through its tab container to the recorded call. The second
// covers a piece without one, then opens the panel directly with a recommendation that leads
// nowhere.
struct Handed {
    Engine::SceneObject* widget = nullptr;
    Zel::Game::GameResData res;
    std::string title;
    Engine::Vector3 icon;
};

struct RecommendedWorld : EquipNewTest::EquipWorld {
    // showAccessWay is static and outlives this world, while the function set below captures this.
    // Without putting the old value back, a later test could call into a destroyed world.
    TestSupport::Restore<decltype(EquipNewRecommendedView::showAccessWay)> keepAccessWay{
        EquipNewRecommendedView::showAccessWay};
    std::vector<Handed> shown;
    RecommendedWorld() {
        Table(
            "config/function",
            "FunctionId,OpenConditionLv,OpenConditionVip,IconAtlas,Iconid,IconName,ISOrOpen,ISShow,IsDisplay,"
            "WordsID,Words,Reward,SDKID\n"
            "22,1,0,main,i,9022,0,1,0,0,,,\n"
            "39,1,0,main,i,9039,0,1,0,0,,,\n");
        Globals({});
        root->AddComponent<Zel::Hero::Controller::EquipNewController>();
        EquipNewRecommendedView::showAccessWay = [this](Engine::SceneObject* widget,
                                                        const Zel::Game::GameResData& res,
                                                        const std::string& title, Engine::Vector3 icon) {
            // Handed stores the resource and title by value, because the references need not
            // outlive the call.
            shown.push_back({widget, res, title, icon});
        };
        Step();
    }
    EquipNewView* Open(uint64_t guid, uint32_t id, int tab) {
        auto* view = ui->Open<EquipNewView>(EquipNewView::PATH);
        view->OpenUI(nullptr, Piece(guid, id), tab);
        Step();
        return view;
    }
};

TEST(EquipNewRecommendedView, TheFifthTabShowsTheRecommendedPieceAndWhereToGetIt) {
    RecommendedWorld world;
    EquipNewView* view = world.Open(1, 3001, 5);
    ASSERT_TRUE(view);
    // The widget under the panel is filled the frame after the panel showed.
    world.Step();
    auto* container = view->equipControlView.get();
    // Indexes start at 0, so 5 is the sixth panel.
    ASSERT_EQ(container->CurrentSelectedIndex(), 5);
    auto* panel = dynamic_cast<EquipNewRecommendedView*>(container->Panel(5));
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    ASSERT_EQ(world.shown.size(), 1u);
    EXPECT_EQ(world.shown[0].widget, panel->recommended.get());
    EXPECT_NE(world.shown[0].widget, nullptr);
    EXPECT_EQ(world.shown[0].res.eGameResType, Zel::Game::EGameResType::EQUIP);
    // The opened piece is 3001; what is handed on must be the piece its row recommends, 3002, not
    // the piece itself.
    EXPECT_EQ(world.shown[0].res.subId, 3002u);
    EXPECT_EQ(world.shown[0].title, world.Word(EquipNewRecommendedView::WordTitle));
    EXPECT_FLOAT_EQ(world.shown[0].icon.x, -152);
    EXPECT_FLOAT_EQ(world.shown[0].icon.y, 154);
    EXPECT_EQ(panel->hero, nullptr);
}

TEST(EquipNewRecommendedView, APieceWithoutARecommendationHasNoFifthTabAndAMissingRowDrawsNothing) {
    RecommendedWorld world;
    EquipNewView* view = world.Open(1, 3002, 5);
    ASSERT_TRUE(view);
    auto* container = view->equipControlView.get();
    EXPECT_FALSE(container->toggleList[5]->gameObject()->activeSelf());
    EXPECT_NE(container->CurrentSelectedIndex(), 5);
    EXPECT_TRUE(world.shown.empty());
    // A recommendation naming no row leaves the panel empty.
    auto* panel = dynamic_cast<EquipNewRecommendedView*>(container->Panel(5));
    // The panel can be reached although its toggle is hidden, which lets the test open it without
    // the tab.
    ASSERT_TRUE(panel);
    auto piece = std::make_shared<Zel::Hero::Model::EquipNewInfo>(3001);
    // The row is copied before EquipUp changes, so that the row other pieces may share keeps its
    // own recommendation; only this piece points to the altered copy.
    auto row = std::make_shared<Zel::Hero::Model::EquipNewData>(*piece->data);
    row->EquipUp = 9999;
    piece->data = row;
    panel->OpenUI(piece, nullptr);
    EXPECT_TRUE(world.shown.empty());
    // This is the panel's own record, not the world's list of calls; it stays at zero when no row
    // is found.
    EXPECT_EQ(panel->shown.count, 0u);
    EXPECT_EQ(panel->shown.subId, 0u);
}

}  // namespace
