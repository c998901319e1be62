/*
 * Tests the feast page, where a meal can be started in set time windows and the taps of ten
 * seconds are claimed with one reward request. The path runs from the start button through the
 * refusal checks, four seconds of countdown, the tapping phase and the claim to the record that
 * marks the window as eaten. Each world starts at a server time the test chooses and is stepped by
 * hand, so windows and countdowns can be hit to the second.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "economy/minigames/ActivityEatView.h"
#include "engine/Random.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "tests/economy/minigames/FestiveGamesWorld.h"
#include "ui/alert/FlyWord.h"
#include "ui/alert/FlyWordQueue.h"

namespace FestiveGamesTest {
namespace {

using Zel::Activity::View::ActivityEatView;

// Midnight of the day of Noon, server clock (time zone 0).
constexpr uint32_t Midnight = Noon - 12 * 3600;

uint32_t At(int hour, int minute, int second = 0) {
    return Midnight + hour * 3600 + minute * 60 + second;
}

// Windows are written as hour times 100 plus minute, 1130 being 11:30, while the activity's own
// begin and end are in seconds. Those reach from the day before to two days after midnight, so the
// activity is running at the times tested. Mark k in got belongs to window k.
P::ClientActivity Feast(std::vector<std::pair<uint32_t, uint32_t>> windows, std::vector<uint32_t> got = {}) {
    P::ClientActivity a = Act(3, 3);
    a.set_begintime(Midnight - 86400);
    a.set_endtime(Midnight + 2 * 86400);
    for (const auto& [b, e] : windows) {
        P::TodayTime* t = a.add_todaytimes();
        t->set_begintime(b);
        t->set_endtime(e);
    }
    for (uint32_t g : got) a.add_rewardgot(g);
    return a;
}

struct WindowCase {
    int hour, minute, second;
    uint32_t begin, end;
    bool open;
};

TEST(FeastWindowTest, BoundariesToTheMinuteAndAcrossMidnight) {
    // Both ends belong to the window, the end up to its last second: 1330 is open at 13:30:59 and
    // shut at 13:31:00. A begin later than the end wraps past midnight, so 2300 to 100 holds 0:30
    // but not 12:00. 0 to 0 is open for one minute.
    const WindowCase cases[] = {
        {11, 29, 59, 1130, 1330, false}, {11, 30, 0, 1130, 1330, true}, {13, 30, 59, 1130, 1330, true},
        {13, 31, 0, 1130, 1330, false},  {22, 59, 0, 2300, 100, false}, {23, 0, 0, 2300, 100, true},
        {0, 30, 0, 2300, 100, true},     {1, 0, 59, 2300, 100, true},   {1, 1, 0, 2300, 100, false},
        {12, 0, 0, 2300, 100, false},    {0, 0, 0, 0, 0, true},         {0, 1, 0, 0, 0, false},
    };
    for (const WindowCase& c : cases) {
        FestiveWorld w(At(c.hour, c.minute, c.second));
        const P::ClientActivity a = Feast({{c.begin, c.end}, {2400, 2400}});
        const std::string at = std::to_string(c.hour) + ":" + std::to_string(c.minute) + " in " +
                               std::to_string(c.begin) + "-" + std::to_string(c.end);
        EXPECT_EQ(w.proxy->CanEat(a), c.open) << at;
        auto* page = w.Show<ActivityEatView>(a);
        ASSERT_NE(page, nullptr);
        page->ClickStart();
        // A hidden start button is the sign that a meal has begun. The page is held to the same
        // answer as CanEat, and the no-meal word must fly just when the answer is no.
        EXPECT_EQ(!page->m_btnStart->activeSelf(), c.open) << at << ": the meal starts";
        EXPECT_EQ(w.Flew(ActivityEatView::WordNoMeal), !c.open) << at;
    }
}

struct RefusalCase {
    const char* name;
    uint32_t stamina;
    std::vector<uint32_t> got;
    uint32_t word;
};

TEST(FeastStartTest, RefusalsInTheirOrder) {
    // Noon lies inside the first window, so none of these is refused for the hour. Stamina is
    // judged first: 400 wins over an eaten mark, 399 lets the mark speak. A mark of 2 is not taken
    // as eaten, yet it bars the start too.
    const RefusalCase cases[] = {
        {"stamina 400 before the eaten window", 400, {1}, ActivityEatView::WordStaminaFull},
        {"current window eaten", 399, {1}, ActivityEatView::WordWaitOrEaten},
        {"mark 2 is neither eaten nor free", 0, {2}, ActivityEatView::WordNoMeal},
    };
    for (const RefusalCase& c : cases) {
        FestiveWorld w(At(12, 0));
        w.Res(EBaseResType::TiLi, c.stamina);
        auto* page = w.Show<ActivityEatView>(Feast({{1130, 1330}, {1800, 2000}}, c.got));
        ASSERT_NE(page, nullptr);
        page->ClickStart();
        EXPECT_TRUE(page->m_btnStart->activeSelf()) << c.name;
        EXPECT_TRUE(w.Flew(c.word)) << c.name;
        EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>().empty()) << c.name;
    }
}

TEST(FeastStartTest, MissingMarksCountAsNotEatenAndTheLabelListsThreeWindows) {
    FestiveWorld w(At(18, 30));
    // At 18:30 the second window is open, but the record holds a mark for the first only. The
    // absent mark must not block the start.
    auto* page = w.Show<ActivityEatView>(Feast({{1130, 1330}, {1800, 2000}, {2100, 2200}}, {1}));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_labelTime->text(), "11:30-13:30\n18:00-20:00\n21:00-22:00");
    EXPECT_TRUE(page->m_spStartTime->gameObject()->activeSelf());
    EXPECT_EQ(ActivityEatView::WindowText(900, 905), "9:00-9:05");
    page->ClickStart();
    EXPECT_FALSE(page->m_btnStart->activeSelf());
}

// Runs a meal: the start, the countdown of four seconds, `taps` taps spread over the ten seconds, then
// `after` seconds more.
void Meal(FestiveWorld& w, ActivityEatView* page, int taps, double after) {
    page->ClickStart();
    // Three, two, one and the go word take a second apiece, so tapping begins with the fourth
    // step.
    for (int s = 0; s < 4; ++s) w.Step(1.0, 1);
    ASSERT_TRUE(page->Tapping());
    for (int k = 0; k < taps; ++k) {
        page->ClickPush();
        // Time passes only after a full 20 taps: 170 taps pause eight times, 3.2 s, which stays
        // inside the ten seconds.
        if (k % 20 == 19)
            w.Step(0.4, 1);
    }
    for (double t = 0; t < after; t += 1.0) w.Step(1.0, 1);
}

TEST(FeastGameTest, TheTapsOfTheTenSecondsAreClaimedOnce) {
    FestiveWorld w(At(12, 0));
    auto* page = w.Show<ActivityEatView>(Feast({{1130, 1330}, {1800, 2000}}));
    ASSERT_NE(page, nullptr);
    page->ClickStart();
    EXPECT_EQ(page->m_label321->text(), "3");
    page->ClickPush();  // before the tapping phase: not the meal's
    for (int s = 0; s < 3; ++s) w.Step(1.0, 1);
    EXPECT_EQ(page->m_label321->text(), FestiveWorld::Word(ActivityEatView::WordGo));
    EXPECT_FALSE(page->Tapping());
    w.Step(1.0, 1);
    ASSERT_TRUE(page->Tapping());
    EXPECT_EQ(page->m_labelBackward->text(), "10");
    // The claim below must say 42, so the tap made before the phase is not counted in it.
    for (int k = 0; k < 42; ++k) page->ClickPush();
    EXPECT_EQ(page->m_labelComboValue->text(), "42");
    for (int s = 0; s < 9; ++s) w.Step(1.0, 1);
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>().empty()) << "still tapping at 1";
    w.Step(1.0, 1);
    auto claims = w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0]->value(), 42u);
    EXPECT_EQ(claims[0]->id(), 3u);
    // Late taps and further seconds must not send a second claim, nor may a new start while the
    // first is unanswered.
    page->ClickPush();
    for (int s = 0; s < 5; ++s) w.Step(1.0, 1);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>().size(), 1u);
    page->ClickStart();
    EXPECT_TRUE(w.Flew(ActivityEatView::WordWaitOrEaten)) << "the claim is unanswered";
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>().size(), 1u);
    EXPECT_FALSE(page->m_listSprite[0]->gameObject()->activeSelf()) << "15 taps cleared dish 0";
    EXPECT_FALSE(page->m_listSprite[1]->gameObject()->activeSelf()) << "30 taps cleared dish 1";
    EXPECT_TRUE(page->m_listSprite[2]->gameObject()->activeSelf()) << "45 not reached";
}

TEST(FeastGameTest, AllTheFoodEatenEndsThePhaseAtTheNextSecond) {
    FestiveWorld w(At(12, 0));
    auto* page = w.Show<ActivityEatView>(Feast({{1130, 1330}, {1800, 2000}}));
    ASSERT_NE(page, nullptr);
    // The taps use up 3.2 s of the phase; 0.4 s and one full second more bring the claim at 4.6 s,
    // well before the ten are up. The twelve steps at the end run past the phase's normal end to
    // show that no second claim comes.
    Meal(w, page, 170, 0);
    w.Step(0.4, 1);  // the last shake ends
    EXPECT_EQ(page->m_listSprite[7]->spriteName(), "huodong_chijitui_tui2");
    EXPECT_EQ(page->m_listSprite[6]->spriteName(), "huodong_chijitui_tui2");
    w.Step(1.0, 1);
    auto claims = w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0]->value(), 170u);
    for (int s = 0; s < 12; ++s) w.Step(1.0, 1);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>().size(), 1u);
}

TEST(FeastGameTest, FoodAndSoundSteps) {
    // The first four foods last 15 taps each, so tap 15 still shakes food 0 and tap 16 shakes food
    // 1. Tap 61 starts food 4, 81 food 5, and 120 still belongs to food 6. At 121 and 169 nothing
    // shakes; food 7 answers at 170, and 171 is past the end.
    const std::pair<int, int> food[] = {{1, 0},  {15, 0},  {16, 1},   {60, 3},   {61, 4},  {80, 4},
                                        {81, 5}, {120, 6}, {121, -1}, {169, -1}, {170, 7}, {171, -1}};
    for (const auto& [taps, sprite] : food) EXPECT_EQ(ActivityEatView::ShakenFood(taps), sprite) << taps;
    int sounds = 0;
    for (int t = 1; t <= 200; ++t) sounds += ActivityEatView::EatSoundAt(t);
    EXPECT_EQ(sounds, 8);
    EXPECT_TRUE(ActivityEatView::EatSoundAt(170));
    EXPECT_FALSE(ActivityEatView::EatSoundAt(121));
}

TEST(FeastGameTest, TheRecordAfterTheClaimShowsTheTableAsTheMealLeftIt) {
    FestiveWorld w(At(12, 0));
    auto* page = w.Show<ActivityEatView>(Feast({{1130, 1330}, {1800, 2000}}));
    ASSERT_NE(page, nullptr);
    // 31 taps clear dishes 0 and 1, due at 15 and 30, and leave dish 2. Eleven more seconds carry
    // the phase past its end, so the claim is out before the record is refreshed.
    Meal(w, page, 31, 11);
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>().size(), 1u);
    w.Refresh(page, Feast({{1130, 1330}, {1800, 2000}}, {1}));
    EXPECT_FALSE(page->m_is_waiting_msg);
    EXPECT_TRUE(page->m_labelEatAll->gameObject()->activeSelf());
    EXPECT_FALSE(page->m_listSprite[1]->gameObject()->activeSelf());
    EXPECT_TRUE(page->m_listSprite[2]->gameObject()->activeSelf());
    page->ClickStart();
    EXPECT_TRUE(w.Flew(ActivityEatView::WordWaitOrEaten));
}

// The clock shows the server hour in plain digits, minutes and seconds in two.
TEST(FeastGameTest, TheClockShowsTheServerTimeOfDay) {
    FestiveWorld w(At(9, 5, 7));
    auto* page = w.Show<ActivityEatView>(Feast({{1130, 1330}, {1800, 2000}}));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->real_time->text(), "9:05:07");
}

// Up to 50 taps a cheer can only be the plain one; past 50 the stronger ones come too. Each flies in the
// feast's own size and colours.
TEST(FeastGameTest, CheersGrowAfterFiftyTapsAndFlyInTheirOwnLook) {
    FestiveWorld w(At(12, 0));
    // A fixed seed makes the random draws repeatable from run to run.
    Engine::Random::InitState(7);
    auto* page = w.Show<ActivityEatView>(Feast({{1130, 1330}, {1800, 2000}}));
    ASSERT_NE(page, nullptr);
    page->ClickStart();
    for (int s = 0; s < 4; ++s) w.Step(1.0, 1);
    ASSERT_TRUE(page->Tapping());
    // Remembers the words already counted, as one can stay among the children over several steps
    // and would otherwise be filed under later taps as well.
    std::set<const Zel::UI::FlyWord*> seen;
    std::map<int, std::string> cheers;  // tap count -> cheer text
    // Looked up anew on each call, because the queue component may not exist before the first
    // cheer.
    auto queue = [&] { return w.ui->gameObject()->GetComponent<Zel::UI::FlyWordQueue>(); };
    for (int k = 1; k <= 80 && page->Tapping(); ++k) {
        page->ClickPush();
        if (!queue() || queue()->Pending() == 0)
            continue;
        if (k > 20 && k <= 50) {
            queue()->Clear();  // the phase's ten seconds leave room to watch only some of them
            continue;
        }
        w.Step(Zel::UI::FlyWordQueue::SPACING + 0.01, 1);
        for (const auto& child : w.ui->Root()->children())
            if (auto* word = child->GetComponent<Zel::UI::FlyWord>(); word && seen.insert(word).second) {
                cheers[k] = word->text;
                EXPECT_EQ(word->fontSize, 24);
                EXPECT_EQ(word->color, Engine::Color(192 / 255.f, 237 / 255.f, 11 / 255.f, 1));
                EXPECT_EQ(word->effectColor, Engine::Color(0, 0, 0, 1));
            }
    }
    bool stronger = false;
    size_t early = 0;
    for (const auto& [taps, text] : cheers) {
        if (taps <= 50) {
            ++early;
            EXPECT_EQ(text, FestiveWorld::Word(ActivityEatView::WordCheer)) << taps;
        } else {
            stronger = stronger || text == FestiveWorld::Word(ActivityEatView::WordCheerMore) ||
                       text == FestiveWorld::Word(ActivityEatView::WordCheerMost);
        }
    }
    // Cheers of taps 21 to 50 were cleared unseen, so these come from the first 20 taps.
    EXPECT_GT(early, 5u);
    std::string all;
    for (const auto& [taps, text] : cheers) all += std::to_string(taps) + ":" + text + " ";
    EXPECT_TRUE(stronger) << "past 50 taps a stronger cheer came: " << all;
}

}  // namespace
}  // namespace FestiveGamesTest
