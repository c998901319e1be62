// The astrology wheel: turning to a won hero, dragging, the luck meter, the camps and the elite hero.
#include <gtest/gtest.h>

#include "economy/lottery/LotteryAstrologyCampView.h"
#include "economy/lottery/LotteryAstrologyDragView.h"
#include "economy/lottery/LotteryAstrologyItemView.h"
#include "economy/lottery/LotteryAstrologyView.h"
#include "engine/ui/UIProgressBar.h"
#include "hero/model/HeroData.h"
#include "heroscreens/equipview/EffectDestory.h"
#include "tests/economy/lottery/LotteryWorld.h"
#include "ui/Alert.h"
#include "ui/component/GameResBigView.h"

namespace {

using namespace LotteryTest;
using Zel::Lottery::View::Astrology::LotteryAstrologyCampView;
using Zel::Lottery::View::Astrology::LotteryAstrologyDragView;
using Zel::Lottery::View::Astrology::LotteryAstrologyView;

// Turns the astrology wheel by draws and drags and checks which hero comes to the front, then
// covers the luck meter, the elite window and the camps. The fixture's Open delivers the box info
// and opens the view, Draw asks for a draw and answers it, and Run lets time pass in small frames.
// The lottery model holds the order of the ring, where index 4 is the front, while the drag view
// holds the angle. One step is 40 degrees and moves each hero by one index: up for a positive
// angle, down for a negative one.
constexpr const char* kAstrology = LotteryAstrologyView::PrefabPath;
constexpr const char* kMask = "ui/mask/mask_view";

// Both pointers are null until Open has run and belong to the window it opened, so a test that
// closes the window must call Open again before using them.
struct Wheel : ::testing::Test {
    LotteryWorld world;
    LotteryAstrologyView* view = nullptr;
    LotteryAstrologyDragView* wheel = nullptr;

    // The info is delivered before the view opens, so that the first frame already shows this luck
    // and camp. The default luck of 40 is below the 100 that fills the meter.
    void Open(uint32_t luck = 40, uint32_t country = 1) {
        auto info = LotteryWorld::BoxInfo(0, 0, 0, 0, country);
        info.set_astrologylucky(luck);
        world.Deliver(P::LOBBY2CLIENT_GRTOPENBOXINFO_RET, info);
        view = world.ui->Open<LotteryAstrologyView>(kAstrology);
        world.Step();
        wheel = world.In(kAstrology, "core/wheel")->GetComponent<LotteryAstrologyDragView>();
    }
    // A one-draw of the hero whose soul is `soul`, answered.
    void Draw(uint32_t soul) {
        // A failed assertion leaves only this helper, not the calling test, which then goes on
        // without a reply.
        ASSERT_TRUE(world.lotteryController->C2SOpenBox(4, 1));
        world.Deliver(P::LOBBY2CLIENT_OPEN_BOX_RET, LotteryWorld::DrawReply(7, {{{2, soul, 3}}}));
    }
    // Frames of a thirtieth of a second let the wheel pass through its steps as it would in play;
    // one long step would jump past them.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 30) world.Step(1.0 / 30);
    }
    uint32_t Front() const { return world.lottery->GetHeroNameByIndex(4)->id; }
};

TEST_F(Wheel, AHeroAlreadyInFrontPlaysTheEffectAtOnceThenShowsTheRewardsAndLiftsTheMask) {
    Open();
    // 205 is the fifth of the ring: in front.
    Draw(31000205);
    world.Step();
    EXPECT_TRUE(world.ui->IsOpen(kMask));
    // The hero is already at index 4, so there is nothing to turn and the effect starts straight
    // away.
    EXPECT_FALSE(wheel->Animating());
    EXPECT_TRUE(world.In(kAstrology, "core/wheel/effect")->activeSelf());
    // The won hero's plate flies with the equipment screens' fly-in effect; the others stay.
    int flying = 0;
    for (const auto& [key, plate] : wheel->viewDic)
        for (const auto& child : plate->gameObject()->children())
            if (child->GetComponent<Zel::EquipNew::View::EffectDestory>()) {
                EXPECT_EQ(plate->HeroId(), 205u);
                ++flying;
            }
    EXPECT_EQ(flying, 1);
    // Long enough for the effect to end; only then does the mask lift and the pending draw count
    // as shown.
    Run(1.5);
    EXPECT_FALSE(world.ui->IsOpen(kMask));
    EXPECT_FALSE(world.lottery->CanShowAstrologyEffect());
    EXPECT_FALSE(world.In(kAstrology, "core/wheel/effect")->activeSelf());
    EXPECT_EQ(Front(), 205u);
}

TEST_F(Wheel, AWonHeroIsTurnedToTheFrontStepByStep) {
    struct Case {
        uint32_t soul, hero;
        int32_t stepsLeft;
    };
    // Hero 201 starts four places from the front, while 205 holds index 4.
    for (const Case& c : std::vector<Case>{{31000201, 201, 4}}) {
        Open();
        Draw(c.soul);
        world.Step();
        EXPECT_TRUE(wheel->Animating());
        // A speed of 3 means three steps a second, which gives the third of a second used for the
        // wait below.
        EXPECT_FLOAT_EQ(wheel->moveSpeed, 3);
        // Four steps of a third of a second each, then the effect and the rewards.
        Run(4 * (1.0 / 3) + 0.5);
        // The model's order is checked first and the plates after it, because the two are kept
        // apart and must agree once the wheel stops.
        EXPECT_EQ(Front(), c.hero);
        // The plate showing ring index 4 is the one in front.
        uint32_t front = 0;
        for (const auto& [key, plate] : wheel->viewDic)
            if (plate && plate->index == 4)
                front = plate->HeroId();
        EXPECT_EQ(front, c.hero);
        Run(1.5);
        EXPECT_FALSE(world.ui->IsOpen(kMask));
        EXPECT_FALSE(world.lottery->CanShowAstrologyEffect());
    }
}

TEST_F(Wheel, TheRingTurnsFourStepsRightForTheLastHero) {
    Open();
    // Index 8 lies four places past the front, so its hero has to come down from 8 to 4.
    const uint32_t last = world.lottery->GetHeroNameByIndex(8)->id;
    std::vector<int32_t> moves;
    world.lottery->MoveAstology.Add(&moves, [&](int32_t n) { moves.push_back(n); });
    EXPECT_TRUE(world.lottery->SetTargetIndex(last));
    EXPECT_EQ(moves, (std::vector<int32_t>{4}));
    // The angle covers one step only, not all four. The first step is under way, which leaves
    // three in tempNum.
    EXPECT_FLOAT_EQ(wheel->needMoveAngle, -40);
    EXPECT_EQ(wheel->tempNum, 3);
    Run(2);
    EXPECT_EQ(Front(), last);
}

TEST_F(Wheel, AnyHorizontalDragCompletesOneFullStepInItsDirection) {
    struct Case {
        float delta;
        int32_t shift;  // where the hero of ring index 4 ends up
    };
    // A drag of 1 and one of 2000 both end one step on: the size of the drag does not matter, only
    // its sign.
    for (const Case& c : std::vector<Case>{{1, 5}, {-1, 3}, {2000, 5}}) {
        Open();
        // Taken anew for each case, since the test follows a hero's place and not a fixed id.
        const uint32_t before = Front();
        wheel->OnDragBegin();
        wheel->OnDrag(c.delta);
        wheel->OnDragOut();
        EXPECT_TRUE(wheel->Animating()) << c.delta;
        Run(1);
        EXPECT_FALSE(wheel->Animating());
        EXPECT_EQ(world.lottery->GetHeroNameByIndex(c.shift)->id, before) << c.delta;
        EXPECT_FLOAT_EQ(wheel->tempAngle, c.delta > 0 ? 40 : -40) << c.delta;
        // The next case expects an angle of exactly 40 or -40 again, so it needs a new wheel that
        // starts from 0.
        world.ui->Close(kAstrology, true);
        world.Step();
        world.lottery->SetHeroList(2);
        world.lottery->SetHeroList(1);
    }
}

// A frame that jumps past the step ends the step on the side the wheel is turning to, whatever side it came
// from: the wheel never turns against the drag nor leaves the step with its angle past the threshold.
TEST_F(Wheel, AJumpPastTheStepStopsAtItInTheDirectionOfTheJump) {
    // from is the angle already turned within the step and add is the jump. angle is where the
    // step must stop, and turned is how far the wheel really moved.
    struct Case {
        float from, add, angle, turned;
    };
    // From -10 a jump of 60 would reach 50; it stops at 40, so the wheel has turned 50. From 30 a
    // jump of 20 also stops at 40, after only 10.
    const Case cases[] = {
        {0, 60, 40, 40}, {0, -60, -40, -40}, {-10, 60, 40, 50}, {10, -60, -40, -50}, {30, 20, 40, 10},
    };
    for (const Case& c : cases) {
        Open();
        wheel->curAngle = c.from;
        // tempAngle adds up the whole turn, so only its change is compared.
        const float before = wheel->tempAngle;
        wheel->SetAngle(c.add);
        EXPECT_FLOAT_EQ(wheel->curAngle, c.angle) << c.from << " + " << c.add;
        EXPECT_FLOAT_EQ(wheel->tempAngle - before, c.turned) << c.from << " + " << c.add;
        world.ui->Close(kAstrology);
        world.Step();
    }
}

TEST_F(Wheel, APurelyVerticalDragRepeatsTheLastStepAsAWholeStep) {
    Open();
    const uint32_t before = Front();
    // Half a step dragged to the right leaves the other half to the animation.
    wheel->OnDragBegin();
    wheel->OnDrag(-175);
    wheel->OnDragOut();
    Run(1);
    ASSERT_FLOAT_EQ(wheel->tempAngle, -40);
    wheel->OnDragBegin();
    // A drag of 0 has no side of its own, so the wheel takes the direction of the step before: -40
    // becomes -80, and the hero first in front moves from index 4 to 2.
    wheel->OnDrag(0);
    wheel->OnDragOut();
    Run(1);
    EXPECT_FALSE(wheel->Animating());
    EXPECT_FLOAT_EQ(wheel->tempAngle, -80);
    EXPECT_EQ(world.lottery->GetHeroNameByIndex(2)->id, before);
}

TEST_F(Wheel, APurelyVerticalDragBeforeAnyStepTurnsNothing) {
    Open();
    const uint32_t before = Front();
    wheel->OnDragBegin();
    // No step has been made yet, so there is no earlier direction to repeat and the ring stays as
    // it was.
    wheel->OnDrag(0);
    wheel->OnDragOut();
    Run(1);
    EXPECT_EQ(Front(), before);
    EXPECT_FLOAT_EQ(wheel->tempAngle, 0);
}

TEST_F(Wheel, TheLuckMeterStaysFullAndTheBoxMarkShowsOnceLuckIsFull) {
    // Luck of 150 is above the full 100: the bar stops at 1, while the label still shows the real
    // 150.
    Open(150);
    auto* bar = world.In(kAstrology, "core/luck")->GetComponent<Engine::UIProgressBar>();
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    EXPECT_TRUE(world.In(kAstrology, "core/btnBox/reminder")->activeSelf());
    EXPECT_EQ(world.Text(kAstrology, "core/luck/label"), LotteryWorld::Word(139002009, 150, 100));
    world.ui->Close(kAstrology, true);
    world.Step();
    Open(40);
    EXPECT_FALSE(world.In(kAstrology, "core/btnBox/reminder")->activeSelf());
}

TEST_F(Wheel, TheEliteWindowRefusesWhileLuckIsShortAndAsksForTheChosenHeroWhenFull) {
    // One short of 100, so the window may be opened but the confirmation must be refused.
    Open(99);
    ASSERT_TRUE(world.Tap(kAstrology, "core/btnBox"));
    world.Step(0.5, 2);
    const std::string elite = "ui/lottery/lottery_astrology_reward_view";
    ASSERT_TRUE(world.ui->IsOpen(elite));
    // Each elite hero's icon shows its name, takes no touch of its own and has its equipment part switched.
    for (const char* head : {"core/heroes/hero0/head", "core/heroes/hero1/head"}) {
        auto icons = world.In(elite, head)->GetComponentsInChildren<Zel::UI::GameResBigView>(true);
        ASSERT_EQ(icons.size(), 1u) << head;
        EXPECT_TRUE(icons[0]->isShowName) << head;
        EXPECT_FALSE(icons[0]->isEnabledCollider) << head;
        EXPECT_TRUE(icons[0]->equipNewRes.isSwitch) << head;
    }
    ASSERT_TRUE(world.Tap(elite, "core/btnConfirm"));
    EXPECT_EQ(world.SentCount<P::CLIENT2LOBBY_GetAstrologyHero_Req>(), 0u);
    EXPECT_EQ(world.FlyTexts().back(), LotteryWorld::Word(139003004, 100));
    // Luck is raised in the model while the window stays open, so the second confirmation has to
    // read the current value and not one kept from opening.
    world.lottery->MutableStarInfo()->SetAstrologyLucky(100);
    // The tap moves the choice to the second hero, whose id 205 the request must then carry.
    ASSERT_TRUE(world.Tap(elite, "core/heroes/hero1"));
    ASSERT_TRUE(world.Tap(elite, "core/btnConfirm"));
    auto asked = world.Sent<P::CLIENT2LOBBY_GetAstrologyHero_Req>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]->heroid(), 205u);
}

TEST_F(Wheel, TheLastCampIsFollowedByTheFirst) {
    // Camps count from 1 to 4, so the one after 4 is 1 and not 5. The call needs no open window.
    EXPECT_EQ(LotteryAstrologyCampView::NextCamp(4), 1u);
    EXPECT_EQ(LotteryAstrologyCampView::NextCamp(1), 2u);
    // Camp 4 is the current one. The window's objects count from 0, so camp3 is the current camp
    // and camp0 the next; these two show a timer and camp1 does not.
    Open(40, 4);
    world.ui->Open(LotteryAstrologyCampView::PrefabPath);
    world.Step();
    const std::string camp = LotteryAstrologyCampView::PrefabPath;
    EXPECT_TRUE(world.In(camp, "core/camp0/timer")->activeSelf());
    EXPECT_EQ(world.Text(camp, "core/camp0/timer"), LotteryWorld::Word(139004012));
    EXPECT_TRUE(world.In(camp, "core/camp3/timer")->activeSelf());
    EXPECT_FALSE(world.In(camp, "core/camp1/timer")->activeSelf());
}

}  // namespace
