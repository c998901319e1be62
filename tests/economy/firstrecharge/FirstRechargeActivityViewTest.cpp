// The first-pay activity screen: its rewards, the slot pulses and the one button.
#include <gtest/gtest.h>

#include "economy/firstrecharge/FirstRechargeActivityView.h"
#include "economy/firstrecharge/FirstRechargeOnceView.h"
#include "economy/firstrecharge/RegisterFirstRechargeComponents.h"
#include "economy/recharge/RechargeShopView.h"
#include "engine/motion/TweenScale.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UITexture.h"
#include "game/ERefershType.h"
#include "tests/economy/activity/ActivityWorld.h"

namespace {

using namespace ActivityTest;
using Zel::FirstRecharge::View::FirstRechargeActivityView;
using Zel::Recharge::View::RechargeShopView;
// Runs the first-pay activity screen in a simulated world and checks its rewards, pulses and
// button. Each test builds an activity with FirstPay and hands it to PayWorld::Open, which lists
// it, opens the view and steps the world before anything is read. The button's result is then read
// from three places: the claim requests sent, the fly texts and the windows left open.
constexpr const char* View = FirstRechargeActivityView::PATH;

// A value of 0 stands for an unpaid activity. In got, 0 marks the reward as still to claim and 1
// as already taken, which is how the button cases below pick their branch.
P::ClientActivity FirstPay(uint32_t value, const std::vector<uint32_t>& got, uint32_t rewards = 5) {
    P::ClientActivity pay = Act(70001, 7);
    P::SourceList* row = pay.add_rewards();
    // All sources go into the one row. The default of five is one more than the screen's four
    // slots, so the surplus has no slot to land in.
    for (uint32_t k = 0; k < rewards; ++k) *row->add_source() = Source(1, 104, k + 1);
    pay.set_value(value);
    for (uint32_t g : got) pay.add_rewardgot(g);
    return pay;
}

struct PayWorld : ActivityWorld {
    PayWorld() {
        Zel::FirstRecharge::RegisterFirstRechargeComponents();
        Zel::FirstRecharge::AddFirstRechargeComponents(root);
        // The one-time offer applies: the Recharge function window would show it again.
        game->SetRefreshCount(Zel::Game::ERefershType::FirstChargeTimes, 0);
    }
    FirstRechargeActivityView* Open(const P::ClientActivity& act) {
        // The list has to hold the activity before the view opens; the last test shows that a view
        // opened without it fills no slot.
        List({act});
        auto* view = ui->Open<FirstRechargeActivityView>(View);
        Step();
        return view;
    }
    // The window is looked up on each call, so the result is null once the screen has closed.
    Engine::SceneObject* In(const std::string& path) const {
        Engine::SceneObject* o = ui->Get(View);
        return o ? o->Find(path) : nullptr;
    }
    // A missing object or label gives an empty string, so a broken layout shows up as a failed
    // comparison and not as a crash.
    std::string Action() const {
        Engine::SceneObject* o = In("core/btnGo/Label");
        auto* label = o ? o->GetComponent<Engine::UILabel>() : nullptr;
        return label ? label->text() : std::string();
    }
};

TEST(FirstRechargeActivityView, ShowsTheFirstRowInTheFourSlotsAndTheTitles) {
    PayWorld world;
    auto* view = world.Open(FirstPay(6, {0}));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Id(), 70001u);
    EXPECT_EQ(view->Value(), 6u);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(world.In("core/rewards/slot" + std::to_string(k))->children().size(), 1u) << "slot " << k;
    auto title = [&](const char* path) { return world.In(path)->GetComponent<Engine::UILabel>()->text(); };
    EXPECT_EQ(title("core/title0"), ActivityWorld::Word(137000080));
    EXPECT_EQ(title("core/title1"), ActivityWorld::Word(137000110));
    EXPECT_EQ(title("core/title2"), ActivityWorld::Word(137000111));
    EXPECT_EQ(world.In("core/background")->GetComponent<Engine::UITexture>()->material(),
              "texture/huodong_bg_baowu");
}

TEST(FirstRechargeActivityView, TheSlotsPulseOneAfterTheOther) {
    PayWorld world;
    auto* view = world.Open(FirstPay(6, {0}, 2));
    ASSERT_TRUE(view);
    auto tween = [&](int k) {
        return world.In("core/rewards/slot" + std::to_string(k))->GetComponent<Engine::TweenScale>();
    };
    EXPECT_TRUE(tween(0)->isPlaying());
    EXPECT_FALSE(tween(1)->isPlaying());
    EXPECT_FLOAT_EQ(tween(0)->duration, 0.8f);
    // Nine steps of 0.1 s make 0.9 s: slot 0's pulse of 0.8 s is over and slot 1's is running.
    world.Step(0.1, 9);  // past the first pulse
    EXPECT_FALSE(tween(0)->isPlaying());
    EXPECT_TRUE(tween(1)->isPlaying());
    // Another 2.4 s makes 3.3 s in all. Four pulses of 0.8 s take 3.2 s, so slot 0 has just begun
    // its second pulse.
    world.Step(0.1, 8 * 3);  // after the last slot the first comes again
    EXPECT_TRUE(tween(0)->isPlaying());
    EXPECT_FALSE(tween(3)->isPlaying());
}

TEST(FirstRechargeActivityView, TheButtonClaimsRefusesOrLeadsToRechargeAndAlwaysCloses) {
    struct Case {
        uint32_t value;
        std::vector<uint32_t> got;
        uint32_t level;
        uint32_t label;
        size_t claims;
        bool flies;
        size_t recharges;
    };
    for (const Case& c :
         {Case{0, {}, 30, 137000035, 0, false, 1},  // not paid: to recharge
          Case{0, {}, 5, 137000035, 0, false, 0},   // recharge still closed
          Case{6, {0}, 30, 137000005, 1, false, 0}, Case{6, {1}, 30, 137000028, 0, true, 0}}) {
        // A new world for each case keeps the requests, fly texts and windows of one case out of
        // the next.
        PayWorld world;
        world.Res(EBaseResType::Level, c.level);
        ASSERT_TRUE(world.Open(FirstPay(c.value, c.got)));
        EXPECT_EQ(world.Action(), ActivityWorld::Word(c.label)) << "value " << c.value;
        world.In("core/btnGo")->GetComponent<Engine::UIButton>()->OnClick();
        world.Step(0.1, 5);
        auto claims = world.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>();
        ASSERT_EQ(claims.size(), c.claims) << "value " << c.value;
        if (!claims.empty()) {
            EXPECT_EQ(claims[0]->id(), 70001u);
            // The claim carries value 0, not the paid amount of 6 that the activity holds.
            EXPECT_EQ(claims[0]->value(), 0u);
            EXPECT_EQ(claims[0]->number(), 1u);
        }
        EXPECT_EQ(world.FlyTexts().size(), c.flies ? 1u : 0u);
        if (c.flies) {
            // The refusal flies the same word that the button shows as its label.
            EXPECT_EQ(world.FlyTexts()[0], ActivityWorld::Word(137000028));
        }
        EXPECT_EQ(world.ui->IsOpen(RechargeShopView::PrefabPath), c.recharges == 1) << "level " << c.level;
        // The one-time offer applies in this world, so its absence shows that the button leads to
        // the shop without bringing the offer up again.
        EXPECT_FALSE(world.ui->IsOpen(Zel::FirstRecharge::View::FirstRechargeOnceView::PATH));
        EXPECT_FALSE(world.ui->IsOpen(View));
    }
}

TEST(FirstRechargeActivityView, WithoutTheActivityTheScreenShowsNothingAndStillCloses) {
    PayWorld world;
    auto* view = world.ui->Open<FirstRechargeActivityView>(View);
    ASSERT_TRUE(view);
    world.Step();
    EXPECT_TRUE(world.In("core/rewards/slot0")->children().empty());
    view->ClickGo();  // value 0 and no data: leads to recharge
    world.Step(0.1, 5);
    EXPECT_TRUE(world.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>().empty());
    EXPECT_FALSE(world.ui->IsOpen(View));
}

}  // namespace
