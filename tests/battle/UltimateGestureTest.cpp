/*
 * Plays the HUD side of a battle with simulated touches and checks how ultimates are picked,
 * linked and released. A test builds a ScreensWorld, gets the HUD from Start, sets the heroes'
 * anger and usually runs a step so that the items catch up. Then it presses, drags and releases on
 * slot items, or calls the HUD directly, and reads the picked list, the line objects and what
 * world.links recorded. Links and tables that a test replaces go in before Start, and the director
 * is added by a callback passed to Start.
 */
#include <gtest/gtest.h>

#include "BattleViewWorld.h"
#include "battle/buff/BuffData.h"
#include "battle/buff/BuffInstance.h"
#include "battle/soldier/SoldierInstance.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "ui/util/UIUtil.h"

using namespace BattleViewTest;
using Zel::Battle::View::BattleSoldierItem;
using Zel::Battle::View::BattleView;

namespace {

// Screen position of an object in the coordinates UITouch takes, so a test aims at a slot's item
// and not at fixed pixels.
Engine::Vector2 Point(Engine::SceneObject* o) {
    return Engine::UIDriver().ScreenPointOf(o);
}

TEST(UltimateGesture, HeroItemsAreBuiltPerFormationSlot) {
    ScreensWorld world;
    BattleView* hud = world.Start(101);
    ASSERT_NE(hud, nullptr);
    ASSERT_EQ(hud->battleSoldierItemList.size(), 6u);
    // Heroes stand in slots 0, 1 and 4. The other tests build on this: the battle's soldier list
    // has no gaps, so its index 2 is the hero in slot 4.
    const bool active[] = {true, true, false, false, true, false};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(world.Item(i)->activeSelf(), active[i]) << i;
        // An empty slot keeps its item in the list, switched off and without soldier data, so code
        // that walks the list must expect a null BattleSoldierInfo.
        EXPECT_EQ(hud->battleSoldierItemList[i]->BattleSoldierInfo() != nullptr, active[i]) << i;
    }
    // The map starts the heroes at full anger; below full no hero can be picked.
    EXPECT_TRUE(hud->CanAddSoldierItem(hud->battleSoldierItemList[0].get()));
    world.Anger(50);
    EXPECT_FALSE(hud->CanAddSoldierItem(hud->battleSoldierItemList[0].get()));
    // Low anger blocks the pick twice: CanAddSoldierItem refuses it, and the collider is off, so a
    // touch does not reach the item.
    EXPECT_FALSE(world.Item(0)->GetComponent<Engine::UIBoxCollider>()->enabled());
}

TEST(UltimateGesture, PressDragAndReleaseOnTheRightFiresTheUltimatesInSelectionOrder) {
    ScreensWorld world;
    // Set only in the tests that go on to look at the heroes' own state after the release; the
    // others read at most the recorded list.
    world.links->forwardRelease = true;
    BattleView* hud = world.Start(101);
    ASSERT_NE(hud, nullptr);
    world.FullAnger();
    world.Step();
    ASSERT_TRUE(world.Item(4)->GetComponent<Engine::UIBoxCollider>()->enabled());
    // Press on slot 1, drag over slot 0 (back and forth) and end on slot 4 on the right half of the screen.
    auto& touch = Engine::UITouch::Get();
    touch.Press(Point(world.Item(1)));
    touch.Move(Point(world.Item(1)) + Engine::Vector2{20, 0});
    touch.Move(Point(world.Item(0)));
    touch.Move(Point(world.Item(1)));
    touch.Move(Point(world.Item(0)));
    ASSERT_NE(hud->GestureItems(), nullptr);
    EXPECT_EQ(hud->GestureItems()->size(), 2u) << "dragging back over a picked hero does not add it twice";
    // A line is named with the lower slot first, whichever way the finger went: 1 to 0 lights
    // line_0_1, and 0 to 4 lights line_0_4.
    EXPECT_TRUE(world.HudPart("panel/lineListCamboSkillActived/line_0_1")->activeSelf());
    touch.Move(Point(world.Item(4)));
    EXPECT_TRUE(world.HudPart("panel/lineListCamboSkillActived/line_0_4")->activeSelf());
    EXPECT_TRUE(hud->battleSoldierItemList[4]->Selected());
    touch.Release(Point(world.Item(4)));
    ASSERT_EQ(world.links->released.size(), 1u);
    // The picks were slots 1, 0 and 4, which hold heroes 12, 11 and 13. Slot order would give 11,
    // 12, 13, so this list proves that the order of selection is kept.
    EXPECT_EQ(world.links->released[0], (std::vector<uint32_t>{12, 11, 13}));
    // No gesture is a null list, not an empty one, so callers must test the pointer before they
    // ask for its size.
    EXPECT_EQ(hud->GestureItems(), nullptr);
    for (const auto& item : hud->battleSoldierItemList) EXPECT_FALSE(item->Selected());
    EXPECT_FALSE(world.HudPart("panel/lineListCamboSkillActived/line_0_4")->activeSelf());
    // Without a director every picked hero starts its own ultimate.
    for (auto* s : world.battle.battle->MySoldierList())
        EXPECT_EQ(s->EStrongSkillType(), Zel::Battle::Soldier::EStrongSkillType::DaZhao)
            << s->BattleSoldierInfo()->xmlId;
}

TEST(UltimateGesture, ReleasingOnTheLeftHalfFiresNothingAndClearsTheSelection) {
    ScreensWorld world;
    BattleView* hud = world.Start(101);
    ASSERT_NE(hud, nullptr);
    world.FullAnger();
    world.Step();
    auto& touch = Engine::UITouch::Get();
    // Both heroes have full anger, so the place of the release is what stops the ultimates here,
    // not a failed pick.
    touch.Drag(Point(world.Item(0)), Point(world.Item(1)), 6);
    EXPECT_TRUE(world.links->released.empty());
    EXPECT_EQ(hud->GestureItems(), nullptr);
    for (const auto& item : hud->battleSoldierItemList) EXPECT_FALSE(item->Selected());
}

TEST(UltimateGesture, NothingIsPickedWhileTheHudIsHiddenOrTheHeroLacksAnger) {
    ScreensWorld world;
    BattleView* hud = world.Start(101);
    ASSERT_NE(hud, nullptr);
    BattleSoldierItem* item = hud->battleSoldierItemList[4].get();
    world.Anger(0);
    // Calls the handler directly: without anger the item's collider is off, and a simulated touch
    // would stop there before the handler's own check was tried.
    hud->PressBattleSoldierItem(item);
    EXPECT_EQ(hud->GestureItems(), nullptr) << "anger not full";
    // Anger is filled again so that the hidden HUD is the one reason left for refusing the pick.
    world.FullAnger();
    hud->HideView();
    hud->PressBattleSoldierItem(item);
    EXPECT_EQ(hud->GestureItems(), nullptr) << "hidden";
}

TEST(UltimateGesture, AngerDroppingBelowFullDisablesTheItemAndDeadHeroesTurnGrey) {
    ScreensWorld world;
    BattleView* hud = world.Start(101);
    ASSERT_NE(hud, nullptr);
    world.FullAnger();
    world.Step();
    BattleSoldierItem* item = hud->battleSoldierItemList[0].get();
    EXPECT_TRUE(item->AngerFullEffectRunning());
    // Enlarges the item by hand, so that the later check for scale 1 has something to undo and
    // cannot pass on an item that never changed.
    item->gameObject()->localScale({1.2f, 1.2f, 1.2f});
    auto* s = world.battle.battle->MySoldierList()[0];
    // The data is written first and the battle is told afterwards, with the stored value as the
    // last argument: 10 here, 0 for the HP below. Listeners that read the hero then see the same
    // figure.
    s->BattleSoldierInfo()->Anger(10);
    world.battle.battle->ChangeSoldierAnger(s, 1000, 10);
    EXPECT_FALSE(item->boxCollider->enabled());
    // The collider is checked straight after the call, but the scale gets ten steps to return to
    // 1.
    world.Step(10);
    EXPECT_FLOAT_EQ(item->gameObject()->localScale().x, 1.0f);
    s->BattleSoldierInfo()->Hp(0);
    world.battle.battle->ChangeSoldierHp(s, 100, 0);
    EXPECT_EQ(item->soldierAvatar->color(), Zel::UI::UIUtil::GrayColor);
    EXPECT_FALSE(item->hpSlider->gameObject()->activeSelf());
    // The anger-full effect ends after 2 s of real time, also while the battle is paused (no hit re-binds
    // it).
    BattleSoldierItem* other = hud->battleSoldierItemList[1].get();
    world.battle.battle->Pause(true);
    // Binding the same soldier data again is enough to start the effect anew, so its 2 s count
    // from here.
    other->BattleSoldierInfo(other->BattleSoldierInfo());
    EXPECT_TRUE(other->AngerFullEffectRunning());
    // The end must fall between step 55 and step 65. At 30 steps a second that is 1.83 s and 2.17
    // s, either side of the 2 s.
    world.Step(55);
    EXPECT_TRUE(other->AngerFullEffectRunning());
    world.Step(10);
    EXPECT_FALSE(other->AngerFullEffectRunning());
}

// One row of the star table: the level, how many small stars are lit, whether the big star takes
// their place, and its label, which is compared even when the big star is hidden.
struct StarCase {
    int starLevel;
    int smallShown;
    bool big;
    const char* number;
};

TEST(UltimateGesture, StarDisplayShowsStarLevelMinusOne) {
    ScreensWorld world;
    BattleView* hud = world.Start(101);
    ASSERT_NE(hud, nullptr);
    BattleSoldierItem* item = hud->battleSoldierItemList[0].get();
    // All rows run on the same item in this order, so each also checks that the one before was
    // cleared: level 7 must put out the five small stars of level 6.
    for (const StarCase& c : {StarCase{1, 0, false, ""}, StarCase{3, 2, false, ""}, StarCase{6, 5, false, ""},
                              StarCase{7, 0, true, "6"}}) {
        // The method takes the level already reduced by one: level 3 passes 2 and lights two small
        // stars, level 7 passes 6 and shows the big star with that figure.
        item->SetStarNum(c.starLevel - 1);
        int shown = 0;
        for (const auto& star : item->smallStars) shown += star->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, c.smallShown) << c.starLevel;
        EXPECT_EQ(item->bigStar->gameObject()->activeSelf(), c.big) << c.starLevel;
        EXPECT_EQ(item->bigStarLabel->text(), c.number) << c.starLevel;
    }
}

TEST(UltimateGesture, ARestrictingBuffMakesTheHeroUnpickable) {
    // Reports a restricting buff for the one hero in `restricted` and none for the rest, so the
    // test turns the restriction on and off by assigning a pointer.
    struct RestrictLinks : TestLinks {
        Zel::Battle::Soldier::SoldierInstance* restricted = nullptr;
        std::vector<Zel::Battle::Buff::BuffInstance*> RestrictingBuffs(
            Zel::Battle::Soldier::SoldierInstance* s) override {
            if (s != restricted)
                return {};
            // A buff without a row: it restricts, and shows no effect.
            return {s->gameObject()->AddComponent<Zel::Battle::Buff::BuffInstance>()};
        }
    };
    ScreensWorld world;
    auto links = std::make_shared<RestrictLinks>();
    // The world's pointer and the links registered for the screens are changed together and before
    // Start, so the test and the HUD share one object from the beginning.
    world.links = links;
    Zel::Battle::View::BattleScreenLinks::Set(links);
    BattleView* hud = world.Start(101);
    ASSERT_NE(hud, nullptr);
    world.FullAnger();
    world.Step();
    auto* s = world.battle.battle->MySoldierList()[0];
    links->restricted = s;
    // Changing the pointer tells the item nothing; this call makes it ask for the restricting
    // buffs again. The same pair of steps lifts the restriction below.
    world.battle.battle->ChangeBuffEffect(s);
    BattleSoldierItem* item = hud->battleSoldierItemList[0].get();
    EXPECT_TRUE(item->Restricted());
    // A restricted item loses the width of its box, so the touch that follows finds nothing to
    // press although anger is full. RawBoxSize keeps the width that must come back.
    EXPECT_EQ(item->boxCollider->size.x, 0.0f);
    auto& touch = Engine::UITouch::Get();
    touch.Press(Point(world.Item(0)));
    touch.Release(Point(world.Item(0)));
    EXPECT_EQ(hud->GestureItems(), nullptr);
    links->restricted = nullptr;
    world.battle.battle->ChangeBuffEffect(s);
    EXPECT_FALSE(item->Restricted());
    EXPECT_EQ(item->boxCollider->size.x, item->RawBoxSize().x);
}

}  // namespace

namespace {

TEST(ComboLines, HeroesWithFullAngerThatCanCombineAreLinkedAndARestrictedOneBreaksTheLine) {
    struct RestrictLinks : TestLinks {
        Zel::Battle::Soldier::SoldierInstance* restricted = nullptr;
        std::vector<Zel::Battle::Buff::BuffInstance*> RestrictingBuffs(
            Zel::Battle::Soldier::SoldierInstance* s) override {
            if (s != restricted)
                return {};
            return {s->gameObject()->AddComponent<Zel::Battle::Buff::BuffInstance>()};
        }
    };
    ScreensWorld world;
    auto links = std::make_shared<RestrictLinks>();
    world.links = links;
    Zel::Battle::View::BattleScreenLinks::Set(links);
    // Heroes 11 (slot 0) and 13 (slot 4) form combination 801; hero 12 (slot 1) forms none.
    world.content->texts["config/hero"] = "HeroID,ComboSkill\n11,801\n12,\n13,801\n";
    // HeroArr names the same two heroes whose ComboSkill is 801, so the two tables agree. Both are
    // in place before Start.
    world.content->texts["config/comboskill"] = "ComboSkillID,SkillID,PriorityLV,HeroArr\n801,6801,5,11;13\n";
    BattleView* hud = world.Start(101);
    ASSERT_NE(hud, nullptr);
    // Looks in the list of possible combinations, which is separate from the lines that the
    // gesture test sees lit while dragging.
    auto line = [&](const char* name) {
        return world.HudPart(std::string("panel/lineListComboSkillCan/") + name)->activeSelf();
    };
    world.Anger(0);
    EXPECT_FALSE(line("line_0_4"));
    world.FullAnger();
    EXPECT_TRUE(line("line_0_4"));
    EXPECT_TRUE(line("cir_0"));
    EXPECT_TRUE(line("cir_4"));
    EXPECT_FALSE(line("line_0_1"));
    EXPECT_FALSE(line("cir_1"));
    // Index 2 is the third hero present, the one in slot 4; the assertion on id 13 guards that
    // assumption.
    auto* healer = world.battle.battle->MySoldierList()[2];
    ASSERT_EQ(healer->BattleSoldierInfo()->xmlId, 13u);
    links->restricted = healer;
    world.battle.battle->ChangeBuffEffect(healer);
    EXPECT_FALSE(line("line_0_4"));
    // Hero 11 in slot 0 is not restricted, yet its mark goes out too, because a combination needs
    // both of its heroes.
    EXPECT_FALSE(line("cir_0"));
}

}  // namespace

#include "battle/BattleComboController.h"

namespace {

TEST(UltimateGesture, WithTheDirectorTheGestureReleasesThroughItAndTheAutoChoiceIsItsFlag) {
    ScreensWorld world;
    world.links->forwardRelease = true;
    Zel::Battle::Controller::BattleComboController* director = nullptr;
    BattleView* hud = world.Start(101, 3, [&] {
        // The director sits beside the battle before the screens open.
        director = world.battle.battleObject->AddComponent<Zel::Battle::Controller::BattleComboController>();
    });
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(director, nullptr);
    EXPECT_TRUE(director->autoReleaseMySkill);
    // Automatic release starts switched on. The tap turns it off, so that the release counted
    // below comes from the gesture.
    world.Tap(world.HudPart("panel/autoSkill"));
    world.Step();
    EXPECT_FALSE(director->autoReleaseMySkill);
    EXPECT_FALSE(director->showComboAni);
    // A hidden HUD refuses picks, so the test waits for it, but for 300 steps at most: a HUD that
    // stays hidden fails the checks below instead of hanging the run.
    for (int i = 0; i < 30 * 10 && !hud->IsShowing(); ++i) world.Step();
    world.FullAnger();
    world.Step();
    auto& touch = Engine::UITouch::Get();
    touch.Drag(Point(world.Item(0)), Point(world.Item(4)), 6);
    ASSERT_EQ(world.links->released.size(), 1u);
    // The director may have begun one hero's ultimate or still be playing it, so either sign is
    // accepted, and one hero is enough.
    bool started = false;
    for (auto* s : world.battle.battle->MySoldierList())
        started = started || s->EStrongSkillType() == Zel::Battle::Soldier::EStrongSkillType::DaZhao;
    EXPECT_TRUE(started || director->DaZhaoPlayingNum() > 0) << "the director released the picked ultimates";
    // The HUD hides during a combination cut-in and comes back after it.
    hud->ShowView();
    director->playComboSkillActoin.Invoke(false);
    EXPECT_FALSE(hud->IsShowing());
    director->stopComboSkillActoin.Invoke();
    EXPECT_TRUE(hud->IsShowing());
}

}  // namespace
