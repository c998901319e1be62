/*
 * Builds the shipped cell template, fills it through SetResTempletValue and checks the icon that
 * appears under iconRoot. The first fill creates the icon and settles whether its name shows;
 * later fills reuse it and change only the data. A selection made before the icon exists is kept
 * and applied once it does. The touch test swaps the template for a small layout with a button of
 * its own.
 */
#include <gtest/gtest.h>

#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "tests/ui/widgets/WidgetWorld.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/widgets/ItemBtnView.h"

namespace {

using Zel::Game::EGameResType;
using Zel::Game::GameResData;
using Zel::UI::GameResBigView;
using Zel::UI::ItemBtnView;

class ItemCell : public ::testing::Test {
protected:
    WidgetTest::WidgetWorld world;
    ItemBtnView* cell = nullptr;

    // A fatal failure here keeps the test body from running, so the tests may use cell without
    // checking it again.
    void SetUp() override {
        auto asset = GameBase::Language::Language::Load(ItemBtnView::TEMPLATE_PATH);
        ASSERT_TRUE(asset.has_value());
        Engine::SceneObject* built = world.Build(asset->bytes);
        ASSERT_NE(built, nullptr);
        cell = built->GetComponent<ItemBtnView>();
        ASSERT_NE(cell, nullptr);
    }
    // Searches anew on each call, so a test sees null before the first fill and can tell a reused
    // icon from a replaced one.
    GameResBigView* Icon() const { return cell->iconRoot->GetComponentInChildren<GameResBigView>(true); }
};

TEST_F(ItemCell, TheFirstFillMakesTheIconAndDecidesWhetherTheNameShows) {
    EXPECT_EQ(Icon(), nullptr);
    // The false passed here hides the name for good: the later fill passes true and the name still
    // stays hidden.
    cell->SetResTempletValue(GameResData(EGameResType::RES, 103, 500), false);
    GameResBigView* icon = Icon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(cell->resBigView.get(), icon);
    EXPECT_EQ(cell->m_uiItemCfgId, 103u);
    EXPECT_EQ(icon->GameResData(), GameResData(EGameResType::RES, 103, 500));
    EXPECT_FALSE(icon->isShowName);
    EXPECT_TRUE(icon->isShowCount);
    EXPECT_FALSE(icon->IsShowRedPoint());
    EXPECT_EQ(icon->nameLabel->width(), ItemBtnView::NAME_WIDTH);
    // The name sits lower than on a plain icon by the cell's offset.
    GameResBigView* plain = Zel::UI::GameResUtil::GetGameResBigView(world.root);
    world.Step();
    // The expected height is measured from a plain icon instead of being written as a number, so a
    // change to the icon's own layout does not break this check.
    EXPECT_FLOAT_EQ(icon->nameLabel->gameObject()->localPosition().y,
                    plain->nameLabel->gameObject()->localPosition().y + ItemBtnView::NAME_Y_OFFSET);

    // A later fill reuses the icon and keeps the name hidden.
    cell->SetResTempletValue(GameResData(EGameResType::ITEM, 121000070, 3), true);
    EXPECT_EQ(Icon(), icon);
    // The same pointer alone would not rule out a second icon beside the first; the child count
    // does.
    EXPECT_EQ(cell->iconRoot->childCount(), 1);
    EXPECT_FALSE(icon->isShowName);
    EXPECT_EQ(cell->m_uiItemCfgId, 121000070u);
    EXPECT_EQ(icon->GameResData().count, 3u);
}

// The selection is the icon's own frame (GameResBigView.IsShowSelectFrame).
TEST_F(ItemCell, TheIconsSelectionFrameFollowsTheSelectionOnceTheIconExists) {
    cell->SetSelected(true);  // before the first fill: only remembered
    EXPECT_EQ(Icon(), nullptr);
    cell->SetResTempletValue(GameResData(EGameResType::RES, 103, 1), true);
    ASSERT_NE(Icon(), nullptr);
    // Fatal because the lines below go through the frame, which would be null if the icon's layout
    // lacked it.
    ASSERT_TRUE(Icon()->selectFrame) << "the shipped icon carries its selection frame";
    EXPECT_TRUE(Icon()->IsShowSelectFrame());
    EXPECT_TRUE(Icon()->selectFrame->activeSelf());
    // With the icon present the change shows at once, without a step or another fill.
    cell->SetSelected(false);
    EXPECT_FALSE(Icon()->selectFrame->activeSelf());
    // Filling the cell with another resource must not bring the frame back after deselection.
    cell->SetResTempletValue(GameResData(EGameResType::RES, 104, 1), true);
    EXPECT_FALSE(Icon()->selectFrame->activeSelf());
}

// A tap on a filled cell of a list (the bag's cell: a button under its icon) reaches the cell's own button:
// the icon, drawn above it, takes no touch.
TEST_F(ItemCell, ATapOnTheCellReachesTheCellNotItsIcon) {
    Engine::SceneObject* built = world.Build(
        R"(<layout><object name="cell"><UIWidget width="110" height="110" depth="9"/><UIBoxCollider/><UIButton/>)"
        R"(<ItemBtnView iconRoot="iconRoot"/><object name="iconRoot"/>)"
        R"(</object></layout>)");
    ASSERT_NE(built, nullptr);
    // Replaces the cell from SetUp, and Icon() follows, since it goes through this member.
    cell = built->GetComponent<ItemBtnView>();
    ASSERT_NE(cell, nullptr);
    int taps = 0;
    auto* button = cell->GetComponent<Engine::UIButton>();
    ASSERT_NE(button, nullptr);
    button->onClick.Add(cell, [&taps] { ++taps; });
    cell->SetResTempletValue(GameResData(EGameResType::ITEM, 31010201, 12), false);
    world.Step();
    ASSERT_NE(Icon(), nullptr);
    // The icon's collider has to be off, or it would catch the touch in front of the button.
    EXPECT_FALSE(Icon()->isEnabledCollider);
    // Aims at the icon, not the cell, yet the button below must be what receives the tap. The
    // count of 1 afterwards also rules out a tap delivered twice.
    ASSERT_TRUE(world.Tap(Icon()->gameObject()));
    world.Step();
    EXPECT_EQ(taps, 1);
}

}  // namespace
