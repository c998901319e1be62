/*
 * Drives the big resource icon in a small scene and reads the result from its child labels and
 * marks. Icon builds the root, two labels and the view; a test then sets a record or switches and
 * usually runs a zero-second step before it looks at text, position or visibility. Guid, the press
 * actions, ShowDiscount and RefreshHeroMarks are checked without a step in between. The view is
 * never handed its children, so the object names used here matter. The tip callback is static and
 * shared by all icons.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "game/RecycleResData.h"
#include "ui/component/GameResBigView.h"

namespace {

struct Icon {
    Engine::Runtime runtime;
    Engine::SceneObject* root = Engine::SceneObject::Create("icon");
    // Member initialisers run in declaration order: Label needs root, and root is created after
    // the runtime. Moving these lines would hand Label an unset root.
    Engine::UILabel* count = Label("count", 20);
    Engine::UILabel* awake = Label("awakeLevel", 18);
    Zel::UI::GameResBigView* view = nullptr;

    Icon() {
        // Placed before the view is added, because y -36 is the resting place that the offset
        // tests measure from.
        count->gameObject()->localPosition({40, -36, 0});
        view = root->AddComponent<Zel::UI::GameResBigView>();
        runtime.Step(0.0);
    }
    ~Icon() {
        // Members outlive the destructor body, so the runtime is still there to process the
        // removal in the step that follows.
        Engine::SceneObject::Destroy(root);
        runtime.Step(0.0);
    }
    // Tests also call this after the view has had its first frame, so the view has to pick up
    // children that are added late.
    Engine::UILabel* Label(const char* name, int size) {
        auto* label = Engine::SceneObject::Create(name, root)->AddComponent<Engine::UILabel>();
        label->fontSize(size);
        return label;
    }
};

TEST(GameResBigView, TheOwnedAndNeededTextTakesItsOwnOffsetAndSizeOnlyWhileShown) {
    Icon icon;
    icon.view->ownAndCountYOffset = -10;
    icon.view->ownAndCountSize = 16;
    icon.view->GameResData(Zel::Game::GameResData(Zel::Game::EGameResType::RES, 103, 5));
    // The offset and size are already set, but without the switch the label keeps its own -36 and
    // 20.
    EXPECT_FLOAT_EQ(icon.count->gameObject()->localPosition().y, -36);
    EXPECT_EQ(icon.count->fontSize(), 20);
    icon.view->IsShowOwnAndCount = true;
    icon.runtime.Step(0.0);
    // The resting y of -36 plus the offset of -10 gives -46.
    EXPECT_FLOAT_EQ(icon.count->gameObject()->localPosition().y, -46);
    EXPECT_EQ(icon.count->fontSize(), 16);
    // If the offset were added to the current y instead of the resting one, this second frame
    // would give -56.
    icon.runtime.Step(0.0);  // not moved twice
    EXPECT_FLOAT_EQ(icon.count->gameObject()->localPosition().y, -46);
    icon.view->IsShowOwnAndCount = false;
    icon.runtime.Step(0.0);
    EXPECT_FLOAT_EQ(icon.count->gameObject()->localPosition().y, -36);
    EXPECT_EQ(icon.count->fontSize(), 20);
}

TEST(GameResBigView, IconAndCountOnOneLinePutTheCountRightOfTheIconAndDropTheName) {
    Icon icon;
    Engine::UILabel* name = icon.Label("name", 20);
    icon.view->GameResData(Zel::Game::GameResData(Zel::Game::EGameResType::RES, 103, 5));
    icon.runtime.Step(0.0);
    // Makes sure the name was visible beforehand, so that its absence at the end comes from the
    // new arrangement.
    ASSERT_TRUE(name->gameObject()->activeSelf());
    icon.view->ArrangeIconAndCountInHorizon();
    icon.runtime.Step(0.0);
    const Engine::Vector3 p = icon.count->gameObject()->localPosition();
    // Half the icon's width reaches its right edge, then comes the gap. With the pivot at the
    // left, this x is where the text begins, whatever its length.
    EXPECT_FLOAT_EQ(p.x, Zel::UI::GameResBigView::ICON_SIZE / 2 + Zel::UI::GameResBigView::COUNT_GAP);
    EXPECT_FLOAT_EQ(p.y, 0);
    EXPECT_EQ(icon.count->pivot(), Engine::UIPivot::Left);
    EXPECT_TRUE(icon.count->gameObject()->activeSelf());
    EXPECT_FALSE(name->gameObject()->activeSelf());
}

TEST(GameResBigView, APieceKeepsItsGuidAndStarLevelAndAPlainRecordDropsTheGuid) {
    Icon icon;
    Zel::Game::RecycleResData piece(Zel::Game::EGameResType::EQUIP, 3001, 1);
    piece.guid = 77;
    icon.view->SetRecycleResData(piece);
    EXPECT_EQ(icon.view->Guid(), 77u);
    icon.view->EquipNewAwakeLevel(3);
    icon.runtime.Step(0.0);
    EXPECT_EQ(icon.awake->text(), "3");
    EXPECT_TRUE(icon.awake->gameObject()->activeSelf());
    // Level 0 means no star level, so the label is hidden and does not read "0".
    icon.view->EquipNewAwakeLevel(0);
    icon.runtime.Step(0.0);
    EXPECT_FALSE(icon.awake->gameObject()->activeSelf());
    // The same equipment id arrives without a guid, and the 77 of the earlier piece must not stay
    // on the icon.
    icon.view->GameResData(Zel::Game::GameResData(Zel::Game::EGameResType::EQUIP, 3001, 1));
    EXPECT_EQ(icon.view->Guid(), 0u);
}

TEST(GameResBigView, PressesReachTheHoldActionsOnlyWhileThePressHandlerIsOn) {
    Icon icon;
    int shown = 0;
    std::vector<bool> held;
    Zel::UI::GameResBigView::showTip = [&](Zel::UI::GameResBigView*) { ++shown; };
    icon.view->onPressAction1 = [&](Zel::UI::GameResBigView*) { held.push_back(true); };
    icon.view->onReleaseAction1 = [&](Zel::UI::GameResBigView*) { held.push_back(false); };
    icon.view->GameResData(Zel::Game::GameResData(Zel::Game::EGameResType::RES, 103, 5));
    // Both switches are off here, so this press must leave no trace in held or in shown.
    icon.view->OnPress(true);
    EXPECT_TRUE(held.empty());
    icon.view->IsShowPressHandler = true;
    icon.view->OnPress(true);
    icon.view->OnPress(false);
    EXPECT_EQ(held, (std::vector<bool>{true, false}));
    EXPECT_EQ(shown, 0);  // the tips are a separate switch
    icon.view->isShowTip = true;
    icon.view->OnPress(true);
    EXPECT_EQ(shown, 1);
    // The static callback refers to the local counter, so it has to be withdrawn before this test
    // returns.
    Zel::UI::GameResBigView::showTip = nullptr;
}

}  // namespace

namespace {

// The badge and the hero parts, shared by every caller of the big icon.
TEST(GameResBigView, TheBadgeAndTheHeroStarAndFormationMarkShowOnlyWhenAskedFor) {
    Icon icon;
    Engine::SceneObject* badge = Engine::SceneObject::Create("discount", icon.root);
    // ShowDiscount needs this child label: labelDiscount is expected to point at a label once the
    // badge is shown.
    Engine::SceneObject::Create("label", badge)->AddComponent<Engine::UILabel>();
    Engine::UILabel* star = icon.Label("star", 18);
    Engine::SceneObject* mark = Engine::SceneObject::Create("formationMark", icon.root);
    icon.view->heroRes.SetHero(105, 4, 20);
    icon.view->GameResData(Zel::Game::GameResData(Zel::Game::EGameResType::HERO, 105, 1));
    icon.runtime.Step(0.0);
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_TRUE(star->gameObject()->activeSelf());
    EXPECT_EQ(star->text(), "4");
    EXPECT_FALSE(mark->activeSelf());
    icon.view->ShowDiscount(1);
    ASSERT_TRUE(icon.view->labelDiscount);
    icon.view->labelDiscount->text("Soul");
    icon.view->heroRes.IsShowStar = false;
    icon.view->heroRes.IsShowFormation = true;
    // The two flags are plain fields; this call carries them over to the star and the mark without
    // waiting for a frame.
    icon.view->RefreshHeroMarks();
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(icon.view->labelDiscount->text(), "Soul");
    EXPECT_FALSE(star->gameObject()->activeSelf());
    EXPECT_TRUE(mark->activeSelf());
    // An item icon never shows the hero's star.
    icon.view->heroRes.IsShowStar = true;
    // IsShowStar is on again, so only the ITEM type can be what hides the star.
    icon.view->GameResData(Zel::Game::GameResData(Zel::Game::EGameResType::ITEM, 5001, 1));
    icon.runtime.Step(0.0);
    EXPECT_FALSE(star->gameObject()->activeSelf());
    icon.view->ShowDiscount(0);
    EXPECT_FALSE(badge->activeSelf());
}

}  // namespace
