// An equipment cell: the piece's icon, and its selection frame.
#include <gtest/gtest.h>

#include "engine/ui/UILabel.h"
#include "hero/equip/EquipNewInfo.h"
#include "items/itembag/EquipBtnView.h"
#include "tests/items/recycle/RecycleWorld.h"
#include "ui/component/GameResBigView.h"
#include "ui/widgets/ItemBtnView.h"

namespace {

using namespace RecycleTest;
using Zel::Item::View::EquipBtnView;

// The cell is built by hand with nothing but an icon root in it. Nobody is logged in here, so a
// test that needs pieces logs in first and takes them from world.equips.
struct EquipCell : ::testing::Test {
    RecycleWorld world;
    Engine::SceneObject* cell = nullptr;
    EquipBtnView* view = nullptr;

    void SetUp() override {
        cell = Engine::SceneObject::Create("cell", world.root);
        // The name matters: the icon that the view creates is expected to hang under the child
        // found as "iconRoot".
        Engine::SceneObject::Create("iconRoot", cell);
        view = cell->AddComponent<EquipBtnView>();
        world.Step(0.0);
    }
};

TEST_F(EquipCell, APieceShowsItsIconWithNameAndDetail) {
    // The first number is the config row and the second the guid, so this piece of row 3101 is
    // looked up by 7.
    world.Login({}, {}, {RecycleWorld::PieceRecord(3101, 7, 3)});
    auto piece = world.equips->GetEquipInfo(7);
    ASSERT_TRUE(piece);
    view->SetInfo(piece);
    ASSERT_TRUE(view->resBigView);
    EXPECT_EQ(view->equip, piece);
    EXPECT_TRUE(view->resBigView->isShowName);
    EXPECT_TRUE(view->resBigView->IsShowDetail);
    EXPECT_EQ(view->resBigView->gameObject()->parent(), cell->Find("iconRoot"));
    // Another piece reuses the icon.
    world.Login({}, {}, {RecycleWorld::PieceRecord(3102, 8)});
    // Taken before the second SetInfo, so that equal addresses show the icon was refilled and not
    // replaced.
    auto* icon = view->resBigView.get();
    view->SetInfo(world.equips->GetEquipInfo(8));
    EXPECT_EQ(view->resBigView.get(), icon);
    EXPECT_EQ(view->equip->Guid(), 8u);
}

TEST_F(EquipCell, AMissingPieceChangesNothing) {
    view->SetInfo(nullptr);
    EXPECT_FALSE(view->equip);
    EXPECT_FALSE(view->resBigView);
    // The pointer is valid here but row 999999 has no config, so a null check alone is not enough:
    // SetInfo must leave view->equip empty in both cases.
    auto rowless = std::make_shared<Zel::Hero::Model::EquipNewInfo>(RecycleWorld::PieceRecord(999999, 9));
    view->SetInfo(rowless);
    EXPECT_FALSE(view->equip) << "a piece without its config row";
}

TEST_F(EquipCell, SelectionShowsTheIconsFrameOnceTheIconExists) {
    world.Login({}, {}, {RecycleWorld::PieceRecord(3101, 7)});
    view->SetSelected(true);
    EXPECT_TRUE(view->IsSelected());
    EXPECT_FALSE(view->resBigView) << "no icon yet: nothing to frame";
    view->SetInfo(world.equips->GetEquipInfo(7));
    ASSERT_TRUE(view->resBigView);
    ASSERT_TRUE(view->resBigView->selectFrame) << "the shipped icon carries its selection frame";
    // The first selection came before the icon, so it is set again now that there is a frame; the
    // frame's active state is read only after a step.
    view->SetSelected(true);
    world.Step(0.0);
    EXPECT_TRUE(view->resBigView->IsShowSelectFrame());
    EXPECT_TRUE(view->resBigView->selectFrame->activeSelf());
    view->SetSelected(false);
    world.Step(0.0);
    EXPECT_FALSE(view->resBigView->selectFrame->activeSelf());
    EXPECT_FALSE(view->IsSelected());
}

TEST_F(EquipCell, TheIconStandsForThePieceAndKeepsTheCellIconSetUp) {
    world.Login({}, {}, {RecycleWorld::PieceRecord(3101, 7)});
    view->SetInfo(world.equips->GetEquipInfo(7));
    ASSERT_TRUE(view->resBigView);
    EXPECT_EQ(view->resBigView->Guid(), 7u) << "the piece itself, not only its template";
    EXPECT_EQ(view->resBigView->GameResData().subId, 3101u);
    EXPECT_EQ(view->resBigView->GameResData().count, 1u);
    // Name offset and width are compared with ItemBtnView's own constants, so a change there must
    // hold for this cell too.
    EXPECT_FLOAT_EQ(view->resBigView->nameYOffset, Zel::UI::ItemBtnView::NAME_Y_OFFSET);
    ASSERT_TRUE(view->resBigView->redPoint);
    EXPECT_FLOAT_EQ(view->resBigView->redPoint->localPosition().x, 40);
    EXPECT_FLOAT_EQ(view->resBigView->redPoint->localPosition().y, 40);
    ASSERT_TRUE(view->resBigView->nameLabel);
    EXPECT_EQ(view->resBigView->nameLabel->width(), Zel::UI::ItemBtnView::NAME_WIDTH);
}

}  // namespace
