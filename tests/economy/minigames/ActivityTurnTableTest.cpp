/*
 * Tests the prize wheel page and the tally of prizes won on it, with time advanced by hand. A spin
 * masks the screen and sends a request; the result notice then starts the laps, and the wheel
 * steps from slot to slot at speeds that depend on the number of turns until it lands, stops the
 * sound and lifts the mask. The world helper supplies the record and the notice and measures how
 * long the mask stays. The tally test at the end opens no page and drives the proxy alone.
 */
#include <gtest/gtest.h>

#include "economy/minigames/ActivityTurnTablePrizeTemplate.h"
#include "economy/minigames/ActivityTurnTableResView.h"
#include "economy/minigames/ActivityTurnTableView.h"
#include "engine/device/AudioSink.h"
#include "engine/ui/UISprite.h"
#include "modes/treasure/TreasureAlertResView.h"
#include "tests/economy/activity/ActivityWorld.h"
#include "ui/alert/MaskView.h"
#include "ui/sound/SoundMgr.h"

namespace ActivityTest {
namespace {

using Zel::Activity::View::ActivityTurnTableResView;
using Zel::Activity::View::ActivityTurnTableView;
using Zel::Treasure::View::TreasureAlertResView;
using Zel::UI::MaskView;

constexpr uint32_t WheelId = 9711401;
constexpr uint32_t Slots = 16;
constexpr double Frame = 0.01;

// Slot k holds item 500 + k, one piece; slot 3 two pieces of item 600. A spin costs 10 gold.
P::ClientActivity Wheel(bool priced = true) {
    P::ClientActivity a = Act(WheelId, 28);
    auto* prizes = a.add_rewards();
    for (uint32_t k = 0; k < Slots; ++k)
        *prizes->add_source() = k == 3 ? Source(2, 600, 2) : Source(2, 500 + k, 1);
    if (priced)
        *a.add_values2()->add_source() = Source(1, 1, 10);
    // Starting counts: 2 spins today and 7 in total. Result adds its turns to the same two
    // numbers, so a ten-spin must show 12 for today.
    a.add_everydonevalues(2);
    a.set_value(7);
    return a;
}

// Must agree with the slots built in Wheel, special slot 3 included, because a result is matched
// to a slot by item and piece count.
P::ClientSource Prize(uint32_t slot) {
    return slot == 3 ? Source(2, 600, 2) : Source(2, 500 + slot, 1);
}

struct WheelWorld : ActivityWorld {
    ActivityTurnTableView* view = nullptr;
    double clock = 0;

    explicit WheelWorld(bool priced = true) {
        Zel::Treasure::View::RegisterTreasureComponents();
        // The sink reports this path as sound/ui/turntable, the name used in the sound checks. It
        // is set before the page opens.
        Zel::Game::GameData::GetGameData().soundUITurnTable = "/ui/turntable";
        List({Wheel(priced)});
        view = ui->Open<ActivityTurnTableView>(ActivityTurnTableView::PATH);
        Step(0.0);
        if (view)
            view->SetData(proxy->GetClientActivityById(WheelId), true);
    }
    bool Masked() const { return ui->IsOpen(MaskView::PATH); }
    void Result(uint32_t turns, const std::vector<uint32_t>& slots) {
        P::LOBBY2CLIENT_TurnTableResult_Ntf ntf;
        ntf.set_act_id(WheelId);
        ntf.set_turn_num(turns);
        // A number below 100 stands for that slot's prize; from 100 on it becomes item 9000 plus
        // the number, so 100 gives item 9100, which lies on no slot.
        for (uint32_t s : slots) *ntf.add_sources() = s < 100 ? Prize(s) : Source(2, 9000 + s, 1);
        ntf.set_today_num(2 + turns);
        ntf.set_total_num(7 + turns);
        Deliver(P::LOBBY2CLIENT_TURNTABLERESULT_NTF, ntf);
    }
    // Steps frames of 0.01 s until the mask is gone; the seconds it took (-1 after `limit`).
    double RunUntilUnmasked(double limit) {
        double t = 0;
        while (Masked() && t < limit) {
            // Time is counted in whole frames of 0.01 s, which is why the tests allow 0.025 s of
            // difference. With no mask at the start the loop does not run and the result is 0, not
            // -1.
            Step(Frame);
            t += Frame;
        }
        return Masked() ? -1 : t;
    }
    void SpinTen() {
        view->ClickTrunTenTimeHandler();
        auto* alert = ui->Get<TreasureAlertResView>(TreasureAlertResView::PATH);
        // A failed assertion leaves only this helper, not the calling test, so the caller checks
        // the mask itself afterwards.
        ASSERT_NE(alert, nullptr);
        alert->ClickConfirmBtn();
    }
};

TEST(ActivityTurnTableTest, TenSpinSendsMasksRunsTheLapsAndStopsOnTheLastPrize) {
    WheelWorld w;
    ASSERT_NE(w.view, nullptr);
    ASSERT_EQ(w.view->resList.size(), Slots);
    // The comma runs the click first and then fetches the dialog which that click opened.
    auto* alert =
        (w.view->ClickTrunTenTimeHandler(), w.ui->Get<TreasureAlertResView>(TreasureAlertResView::PATH));
    ASSERT_NE(alert, nullptr);
    EXPECT_FALSE(alert->TodayObj() && alert->TodayObj()->activeSelf());
    EXPECT_EQ(alert->currData().count, 100u) << "ten spins cost ten prices";
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>().empty()) << "nothing before the confirm";
    alert->ClickConfirmBtn();
    auto sent = w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->id(), WheelId);
    EXPECT_EQ(sent[0]->value(), 1u);
    EXPECT_EQ(sent[0]->valuestr(), "");
    EXPECT_EQ(sent[0]->number(), 1u);
    EXPECT_TRUE(w.Masked());

    // Ten prizes, the last on slot 6: laps 0-8 at 0.05 s a step, laps 9 and 10 at 0.2 s, landing 6 steps
    // into lap 10.
    w.Result(10, {1, 2, 4, 5, 7, 8, 9, 10, 11, 6});
    auto& sink = Engine::AudioSink::Get();
    EXPECT_TRUE(sink.IsPlaying(w.ui->gameObject(), "sound/ui/turntable"));
    // Nine fast laps take 7.2 s, the first slow lap 3.2 s and the six steps to slot 6 another 1.2
    // s, 11.6 s together.
    const double expected = 9 * Slots * 0.05 + Slots * 0.2 + 6 * 0.2;
    const double took = w.RunUntilUnmasked(30);
    EXPECT_NEAR(took, expected, 0.025);
    EXPECT_FALSE(w.view->IsSpinning());
    EXPECT_EQ(w.proxy->turnTablePlayIndex, 6);
    EXPECT_FALSE(sink.IsPlaying(w.ui->gameObject(), "sound/ui/turntable"));
    EXPECT_EQ(w.view->todayCount->text(), "Spins today: 12");
    // Five of the ten prizes are sampled. The wheel stopped on slot 6 alone, yet the others must
    // be tallied too once the spin is over.
    for (uint32_t s : {1u, 2u, 4u, 6u, 11u})
        EXPECT_EQ(w.proxy->AwardTimes(WheelId, Zel::Game::GameResData(Prize(s))), 1u) << s;
    EXPECT_EQ(w.view->awards->prizeInfo->text().find("Won"), 0u);
}

TEST(ActivityTurnTableTest, StepTimesOfTheThreeSpinKinds) {
    struct Case {
        uint32_t turns;
        std::vector<uint32_t> slots;
        double seconds;
        int32_t stop;
    };
    std::vector<uint32_t> hundred(100, 2);
    // The last entry is still slot 2, so a stop on 12 shows that a hundred-spin does not simply
    // take the final prize as the ten-spin does.
    hundred[97] = 12;  // of the last four, slot 12 lies farthest from the start
    // Worked out: 3.2 s for slot 0, 3.2 + 1.0 = 4.2 s for slot 5, and 3.84 + 3.2 + 2.4 = 9.44 s
    // for the hundred.
    const Case cases[] = {
        {1, {0}, Slots * 0.2, 0},  // lead-in lap, then the start slot at once
        {1, {5}, Slots * 0.2 + 5 * 0.2, 5},
        {100, hundred, 24 * Slots * 0.01 + Slots * 0.2 + 12 * 0.2, 12},
    };
    for (const Case& c : cases) {
        WheelWorld w;
        ASSERT_NE(w.view, nullptr);
        // The one-spin call serves for the hundred as well: the speeds follow the turn count in
        // the result, not the call that began the spin.
        w.view->TrunOneTime();
        w.Result(c.turns, c.slots);
        EXPECT_NEAR(w.RunUntilUnmasked(40), c.seconds, 0.025) << c.turns;
        EXPECT_EQ(w.proxy->turnTablePlayIndex, c.stop) << c.turns;
    }
}

TEST(ActivityTurnTableTest, ResultMatchingNoSlotStillEndsAndUnlocks) {
    WheelWorld w;
    ASSERT_NE(w.view, nullptr);
    // A start other than 0 tells staying put apart from falling back to slot 0.
    w.proxy->turnTablePlayIndex = 4;
    w.view->TrunOneTime();
    w.Result(1, {100});  // a prize the wheel does not hold
    const double took = w.RunUntilUnmasked(10);
    // A landing would end inside the second lap; without a match that lap runs to its end, 2 * 16
    // * 0.2 = 6.4 s.
    EXPECT_NEAR(took, 2 * Slots * 0.2, 0.025) << "both laps run, then the wheel stops";
    EXPECT_FALSE(w.view->IsSpinning());
    EXPECT_EQ(w.proxy->turnTablePlayIndex, 4) << "it stays where it started";
    EXPECT_FALSE(Engine::AudioSink::Get().IsPlaying(w.ui->gameObject(), "sound/ui/turntable"));
}

// Landing on the prize quiets every effect that is playing, the wheel's loop among them.
TEST(ActivityTurnTableTest, LandingStopsEveryPlayingEffect) {
    WheelWorld w;
    ASSERT_NE(w.view, nullptr);
    auto& sink = Engine::AudioSink::Get();
    Engine::SceneObject* owner = w.ui->gameObject();
    // A second sound on the same owner object as the wheel's. Landing must silence it too, whereas
    // closing the page must not.
    ASSERT_TRUE(Zel::UI::SoundMgr::PlayEff(owner, "/ui/other", 0, true));
    w.view->TrunOneTime();
    w.Result(1, {3});
    EXPECT_TRUE(sink.IsPlaying(owner, "sound/ui/turntable"));
    w.RunUntilUnmasked(10);
    EXPECT_EQ(w.proxy->turnTablePlayIndex, 3);
    EXPECT_FALSE(sink.IsPlaying(owner, "sound/ui/turntable"));
    EXPECT_FALSE(sink.IsPlaying(owner, "sound/ui/other"));
}

TEST(ActivityTurnTableTest, ClosingMidSpinUnlocksAndStopsOnlyTheWheelSound) {
    WheelWorld w;
    ASSERT_NE(w.view, nullptr);
    auto& sink = Engine::AudioSink::Get();
    Engine::SceneObject* owner = w.ui->gameObject();
    ASSERT_TRUE(Zel::UI::SoundMgr::PlayEff(owner, "/ui/other", 0, true));
    w.view->TrunOneTime();
    w.Result(1, {9});
    // Half a second lies well inside the 3.2 s lead-in lap, so the page closes while the wheel
    // still turns.
    w.Step(0.5);
    ASSERT_TRUE(w.Masked());
    w.ui->Close(ActivityTurnTableView::PATH, true);
    w.Step(Frame);
    EXPECT_FALSE(w.Masked());
    EXPECT_FALSE(sink.IsPlaying(owner, "sound/ui/turntable"));
    EXPECT_TRUE(sink.IsPlaying(owner, "sound/ui/other")) << "another sound on the same object goes on";
}

TEST(ActivityTurnTableTest, PrizeOnTwoSlotsIsOnePrize) {
    WheelWorld w;
    ASSERT_NE(w.view, nullptr);
    // Slot 8 now shows the same prize as slot 1.
    w.view->resList[8]->res = Zel::Game::GameResData(Prize(1));
    const auto ids = w.view->GetAwardIDList({Prize(1), Prize(2)});
    ASSERT_TRUE(ids.has_value());
    EXPECT_EQ(*ids, (std::vector<uint32_t>{1, 2}));
    // An empty prize list gives no value, while prizes that match nothing give an empty list; the
    // two results are distinct.
    EXPECT_FALSE(w.view->GetAwardIDList({}).has_value());
    EXPECT_EQ(w.view->GetAwardIDList({Source(2, 12345, 1)})->size(), 0u);
    // A piece count other than the slot's is another prize.
    EXPECT_EQ(w.view->GetAwardIDList({Source(2, 600, 1)})->size(), 0u);
}

TEST(ActivityTurnTableTest, SlotsShowFramesPricesAndTheLastStop) {
    WheelWorld w;
    ASSERT_NE(w.view, nullptr);
    for (uint32_t k = 0; k < Slots; ++k) {
        const ActivityTurnTableResView* slot = w.view->resList[k].get();
        EXPECT_EQ(slot->resIndex, static_cast<int32_t>(k));
        const bool framed = k == 0 || k == 5 || k == 9 || k == 14;
        EXPECT_EQ(slot->mask->gameObject()->activeSelf(), framed) << k;
        if (framed) {
            EXPECT_EQ(slot->mask->spriteName(), k == 5 ? "huodong_kuang2" : "huodong_kuang1") << k;
        }
        // Only the slot at the proxy's stop index, 0 in a new world, is lit.
        EXPECT_FLOAT_EQ(slot->select->alpha(), k == 0 ? 0.8f : 0.f) << k;
        EXPECT_FLOAT_EQ(slot->durationUp, 0.1f);
        EXPECT_FLOAT_EQ(slot->durationDown, 0.2f);
    }
    EXPECT_NE(w.view->ownTicketCount->text().find("owned: 0"), std::string::npos);
    EXPECT_EQ(w.view->totalCount->text(), "Spins in total: 7");
}

TEST(ActivityTurnTableTest, WithoutPriceTheButtonsOpenNothing) {
    WheelWorld w(false);
    ASSERT_NE(w.view, nullptr);
    w.view->ClickTrunOneTimeHandler();
    w.view->ClickTrunHundredTimeHandler();
    EXPECT_FALSE(w.ui->IsOpen(TreasureAlertResView::PATH));
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>().empty());
    // The whole text is compared here: with no price, nothing but a space stands before the count.
    EXPECT_EQ(w.view->ownTicketCount->text(), " owned: 0");
}

TEST(ActivityTurnTableTest, RefusedSpinUnlocksAndLeavesTheWheel) {
    WheelWorld w;
    ASSERT_NE(w.view, nullptr);
    w.SpinTen();
    ASSERT_TRUE(w.Masked());
    P::LOBBY2CLIENT_GetActivityReward_Ret ret;
    ret.set_ret(137000028);
    // The spin has no result notice to end it, so the refusal itself has to lift the mask; no
    // frame is stepped before the check.
    w.Deliver(P::LOBBY2CLIENT_GETACTIVITYREWARD_RET, ret);
    EXPECT_FALSE(w.Masked());
    EXPECT_FALSE(w.view->IsSpinning());
    EXPECT_EQ(w.proxy->turnTablePlayIndex, 0);
}

// The tally: a prize advances only as far as the revealed results hold it, in the order of first win.
TEST(ActivityTurnTableTallyTest, TallyFollowsTheRevealedResults) {
    ActivityWorld w;
    w.List({Wheel()});
    // The results are prizes 1, 3 and 1 in that order. A left count of n reveals the first 3 - n:
    // at 2 just prize 1, at 1 prizes 1 and 3, at 0 the second prize 1 too.
    w.proxy->SetTrunTableActivity(WheelId, 3, {Prize(1), Prize(3), Prize(1)}, 0, 0);
    const Zel::Game::GameResData one(Prize(1)), three(Prize(3));
    struct Step {
        Zel::Game::GameResData prize;
        int32_t left;
        uint32_t times;
    };
    const Step steps[] = {
        {one, 2, 1},                  // first result revealed: one win
        {one, 2, 1},                  // the same hit again counts no more
        {three, 1, 1},                // second revealed
        {one, 1, 1},                  // still only one of prize 1 revealed
        {one, 0, 2},                  // all revealed: the second win counts
        {one, 0, 2},   {one, -5, 2},  // a left count below 0 reveals no more than all
    };
    for (const Step& s : steps) {
        w.proxy->UpdateAwardList(WheelId, s.prize, s.left, false);
        EXPECT_EQ(w.proxy->AwardTimes(WheelId, s.prize), s.times) << s.prize.subId << " left " << s.left;
    }
    const auto lines = w.proxy->AwardLines(WheelId);
    // Three results make two lines, since repeated wins share one; prize 1 comes first because it
    // was won first.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].find("X"), std::string::npos) << "a one-piece prize has no piece count: " << lines[0];
    EXPECT_NE(lines[0].find("(2 times)"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("X2"), std::string::npos) << lines[1];
    // Results of another activity or of none leave the tallies alone.
    w.proxy->UpdateAwardList(4242, one, 0, true);
    EXPECT_EQ(w.proxy->AwardTimes(4242, one), 0u);
    w.proxy->SetTrunTableActivity(4242, 1, {Prize(1)}, 0, 0);
    EXPECT_EQ(w.proxy->AwardList(4242), nullptr);
    // The three results set at the start stay, and one more makes four.
    w.proxy->SetTrunTableActivity(WheelId, 1, {Prize(2)}, 0, 0);
    ASSERT_NE(w.proxy->AwardList(WheelId), nullptr);
    EXPECT_EQ(w.proxy->AwardList(WheelId)->size(), 4u) << "later results are appended";
}

}  // namespace
}  // namespace ActivityTest
