/*
 * Drives the activity pages as a player would: each test builds its own ActivityWorld, opens a
 * window from its prefab, feeds it a hand-built ClientActivity, presses its handlers and reads
 * back widgets, recorded requests and captured log text. Resource amounts, the clock and the proxy
 * belong to that world, so changing them between two clicks is how a test simulates the game
 * moving on under an open page. Data given to SetData is wrapped in a fresh shared copy, so later
 * edits of the local message reach the page only through another SetData. Texts that a page sets
 * as it starts appear after the first Step, which is why many tests step before reading them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "economy/activity/ActivityArenaBonusView.h"
#include "economy/activity/ActivityBaseView.h"
#include "economy/activity/ActivityCardTemplate.h"
#include "economy/activity/ActivityChallangeView.h"
#include "economy/activity/ActivityChooseHeroView.h"
#include "economy/activity/ActivityCommonListItemTemplate.h"
#include "economy/activity/ActivityEverDayBuyTemplate.h"
#include "economy/activity/ActivityEverDayBuyView.h"
#include "economy/activity/ActivityEverDayLevelTemplate.h"
#include "economy/activity/ActivityEverDayLevelView.h"
#include "economy/activity/ActivityEverDayRows.h"
#include "economy/activity/ActivityEveryDayRechargeRewardTabTemplate.h"
#include "economy/activity/ActivityEveryDayRechargeRewardView.h"
#include "economy/activity/ActivityExchangeChooseNumView.h"
#include "economy/activity/ActivityFirstPayView.h"
#include "economy/activity/ActivityPages.h"
#include "economy/activity/ActivityPasswordChat.h"
#include "economy/activity/ActivityPasswordChatTemplete.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIToggle.h"
#include "game/FunctionType.h"
#include "game/GameProxy.h"
#include "game/VipData.h"
#include "tests/economy/activity/ActivityWorld.h"
#include "tests/support/LogCapture.h"
#include "ui/component/GameResBigView.h"
#include "ui/util/TimeUtil.h"

namespace ActivityTest {
namespace {

using namespace Zel::Activity::View;
using GameBase::Language::Language;

// The data must be in place before InitView, which sets up the dialog from it. The result is null
// when the window didn't open, so callers assert on it before use.
ActivityExchangeChooseNumView* OpenChooser(ActivityWorld& w, const P::ClientActivity& a) {
    auto* chooser = w.ui->Open<ActivityExchangeChooseNumView>(ActivityExchangeChooseNumView::PrefabPath);
    if (chooser) {
        chooser->SetData(Zel::Activity::Model::ClientData(a, 0));
        chooser->InitView();
    }
    return chooser;
}

// One exchange costs 100 gold and yields one item. gettimes holds the limit and rewardgot the
// number already used, so what is left is their difference: ExchangeRow(5, 2) leaves 3.
P::ClientActivity ExchangeRow(uint32_t limit, uint32_t taken) {
    P::ClientActivity a = Act(4, 12);
    a.add_gettimes(limit);
    a.add_rewardgot(taken);
    *a.add_values2()->add_source() = Source(1, 103, 100);
    *a.add_rewards()->add_source() = Source(1, 104, 1);
    return a;
}

// The upper bound is the smaller of what the gold pays for and what the limit leaves: 700 / 100 =
// 7 against 5 - 2 = 3, so 3. The lower bound is 1, and a further minus click stays there. One plus
// click then gives 2, the number the request must carry along with activity id 4.
TEST(ActivityExchangeChooserTest, CountStaysBetweenOneAndWhatIsLeft) {
    ActivityWorld w;
    w.Res(EBaseResType::Gold, 700);                     // costs allow 7
    auto* chooser = OpenChooser(w, ExchangeRow(5, 2));  // 3 left
    ASSERT_NE(chooser, nullptr);
    chooser->ClickAddtionMultipeHandler();
    EXPECT_EQ(chooser->Count(), 3u);
    EXPECT_EQ(chooser->labelCount->text(), "3");
    chooser->ClickMinusMultipeHandler();
    EXPECT_EQ(chooser->Count(), 1u);
    chooser->ClickMinusHandler();
    EXPECT_EQ(chooser->Count(), 1u);
    chooser->ClickAddtionHandler();
    chooser->ClickConfimHandler();
    auto sent = w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->number(), 2u);
    EXPECT_EQ(sent[0]->id(), 4u);
}

// Confirming sends the count the player saw and doesn't recompute it. Two plus clicks raise 1 to
// 3; the gold then drops to the price of one exchange, yet with no further plus or minus click the
// request still says 3.
TEST(ActivityExchangeChooserTest, SendsTheConfirmedCountWhenTheCostsFell) {
    ActivityWorld w;
    w.Res(EBaseResType::Gold, 700);
    auto* chooser = OpenChooser(w, ExchangeRow(5, 0));
    ASSERT_NE(chooser, nullptr);
    chooser->ClickAddtionHandler();
    chooser->ClickAddtionHandler();
    ASSERT_EQ(chooser->Count(), 3u);
    w.Res(EBaseResType::Gold, 100);  // the costs now allow one only
    chooser->ClickConfimHandler();
    auto sent = w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->number(), 3u);
}

// A plus click reads the resources again, unlike the confirm click. With no gold left the bound is
// 0 and beats the usual minimum of 1, so the count falls to 0 even though plus was pressed.
TEST(ActivityExchangeChooserTest, NeverClaimsZero) {
    ActivityWorld w;
    w.Res(EBaseResType::Gold, 700);
    auto* chooser = OpenChooser(w, ExchangeRow(5, 0));
    ASSERT_NE(chooser, nullptr);
    w.Res(EBaseResType::Gold, 0);  // the costs went while the dialog was open
    chooser->ClickAddtionHandler();
    EXPECT_EQ(chooser->Count(), 0u);
    // The capture has to exist before the click, since the refusal shows up only as a log line and
    // as the absence of a request.
    ZelTest::LogCapture log;
    chooser->ClickConfimHandler();
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>().empty());
    EXPECT_TRUE(log.Contains("exchange of 0 not sent"));
}

// One row of the state table. reached, got and showWhenUnmet go into SetBtnLabelStat; the later
// fields describe the look and the canGot flag expected of the row.
struct StateCase {
    const char* name;
    bool reached;
    uint32_t got;
    bool showWhenUnmet;
    bool button;
    bool claimedLabel;
    bool claimedSprite;
    bool canGot;
};

// The claim mark matters only together with the condition: reached with mark 0 can be claimed,
// reached with mark 1 is claimed and loses its button, and reached with mark 2 is treated like an
// unmet row. For unmet rows the showWhenUnmet flag alone decides whether the button stays, and
// canGot is false.
TEST(ActivityListRowTest, ButtonStateByConditionAndMark) {
    const StateCase cases[] = {
        {"claimable", true, 0, false, true, false, false, true},
        {"claimed", true, 1, false, false, false, true, false},
        {"mark 2 reads unmet", true, 2, true, true, false, false, false},
        {"unmet, button hidden", false, 0, false, false, false, false, false},
        {"unmet, button shown", false, 0, true, true, false, false, false},
    };
    for (const StateCase& c : cases) {
        ActivityWorld w;
        auto* page = w.ui->Open<ActivityEverDayLevelView>(ActivityEverDayLevelView::PrefabPath);
        ASSERT_NE(page, nullptr);
        // The row is copied from the page's own template, so the widgets bound in the prefab are
        // tested too. The copy is switched on explicitly, because the activeSelf checks below are
        // about its children and not about a hidden template.
        Engine::SceneObject* row =
            Engine::SceneObject::Instantiate(page->m_template.get(), page->gameObject());
        row->SetActive(true);
        auto* t = row->GetComponent<ActivityEverDayLevelTemplate>();
        ASSERT_NE(t, nullptr);
        // The condition is passed as a callable that captures the case by reference, which is
        // valid because the row and its world live only within this loop pass.
        t->SetBtnLabelStat([&c] { return c.reached; }, c.got, c.showWhenUnmet, 137000027, 137000028,
                           137000123);
        EXPECT_EQ(t->ReceiveBtn->activeSelf(), c.button) << c.name;
        // The second half of the expectation covers the claimed case: its claimedLabel is false,
        // but reached with got 1 makes the expected value true. With mark 2 both halves are false
        // and the label must stay hidden.
        EXPECT_EQ(t->AlreadyGotLabel->gameObject()->activeSelf(), c.claimedLabel || (c.reached && c.got == 1))
            << c.name << " (the row has no sprite, so its label shows the claim)";
        EXPECT_EQ(t->canGot, c.canGot) << c.name;
    }
}

// At VIP 1 only the rows for levels 1 and 2 survive out of 0 to 3. The activity's value of 2 then
// moves the row for 2 ahead of the row for 1, so the order is by what can be claimed first and not
// by level.
TEST(ActivityVipPageTest, RowsOfTheOwnAndNextLevelClaimableFirst) {
    ActivityWorld w;
    w.Res(EBaseResType::VipLevel, 1);
    P::ClientActivity a = Act(9, 24);
    Rows(a, {0, 1, 2, 3}, {0, 0, 0, 0});
    a.set_value(2);
    auto rows = ActivityEverDayRows::Rows(a, 1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].maxValue, 2u);  // claimable by value, put first
    EXPECT_EQ(rows[1].maxValue, 1u);

    auto* page = w.ui->Open<ActivityEverDayLevelView>(ActivityEverDayLevelView::PrefabPath);
    ASSERT_NE(page, nullptr);
    page->SetData(std::make_shared<P::ClientActivity>(a), true);
    EXPECT_EQ(page->m_grid->gameObject()->children().size(), 2u);
    EXPECT_FALSE(page->m_template->activeSelf());
}

// A row above the player's VIP level reads the "not reached" word on both pages, never the claim word.
template <class Page, class Row>
void ExpectUnmetRowReadsNotReached(const char* path) {
    ActivityWorld w;
    w.Res(EBaseResType::VipLevel, 1);
    P::ClientActivity a = Act(9, 24);
    // The activity's value is left unset here, so no row is moved forward and the rows stay in
    // level order: index 0 is the player's own VIP 1, index 1 is VIP 2.
    Rows(a, {0, 1, 2, 3}, {0, 0, 0, 0});
    auto* page = w.ui->Open<Page>(path);
    ASSERT_NE(page, nullptr);
    page->SetData(std::make_shared<P::ClientActivity>(a), true);
    const auto& rows = page->m_grid->gameObject()->children();
    ASSERT_EQ(rows.size(), 2u) << path;
    // The template keyword is required because the type of rows depends on Page; without it the
    // compiler would read the angle bracket as a comparison.
    auto* own = rows[0]->template GetComponent<Row>();
    auto* next = rows[1]->template GetComponent<Row>();  // VIP 2
    ASSERT_NE(own, nullptr);
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next->ConditionNotReachedLabel, nullptr) << path;
    EXPECT_TRUE(next->ConditionNotReachedLabel->gameObject()->activeSelf()) << path;
    EXPECT_EQ(next->ConditionNotReachedLabel->text(), Language::GetLanguageById(137000123)) << path;
    EXPECT_FALSE(next->GetRewardLabel->gameObject()->activeSelf()) << path;
    EXPECT_TRUE(next->ReceiveBtn->activeSelf()) << path << ": the button still leads to the recharge";
    EXPECT_FALSE(own->ConditionNotReachedLabel->gameObject()->activeSelf()) << path;
    EXPECT_TRUE(own->GetRewardLabel->gameObject()->activeSelf()) << path;
}

TEST(ActivityVipPageTest, RowAboveTheLevelReadsNotReached) {
    ExpectUnmetRowReadsNotReached<ActivityEverDayLevelView, ActivityEverDayLevelTemplate>(
        ActivityEverDayLevelView::PrefabPath);
    ExpectUnmetRowReadsNotReached<ActivityEverDayBuyView, ActivityEverDayBuyTemplate>(
        ActivityEverDayBuyView::PrefabPath);
}

// The amount missing to the next level must stop at 0. Paying 500 more than needed would, in plain
// 32-bit unsigned arithmetic, wrap to 4294966796 and be shown as a giant sum. Level 15 has no next
// row to compare with, so it reports 0 missing and a full bar.
TEST(ActivityVipPageTest, MissingAmountNeverHuge) {
    ActivityWorld w;
    EXPECT_EQ(ActivityEverDayRows::VipProgress(15, 100).missing, 0u);
    EXPECT_EQ(ActivityEverDayRows::VipProgress(15, 100).bar, 1.0f);
    const auto next = Zel::Game::VipData::GetVipData(2);
    // The amounts come from the table rather than being written here, so these two checks run only
    // if level 2 exists and has a price. Level 1 is measured against the row of level 2: with
    // nothing paid, the whole buyVal is missing.
    if (next && next->buyVal > 0) {
        EXPECT_EQ(ActivityEverDayRows::VipProgress(1, next->buyVal + 500).missing, 0u);
        EXPECT_EQ(ActivityEverDayRows::VipProgress(1, 0).missing, next->buyVal);
    }
    EXPECT_EQ(ActivityEverDayRows::VipProgress(14, 0).missing, 0u) << "no row for level 15 in the demo table";
}

TEST(ActivityBasePageTest, CountdownsAndPanels) {
    ActivityWorld w;
    auto* page = w.ui->Open<ActivityEverDayLevelView>(ActivityEverDayLevelView::PrefabPath);
    ASSERT_NE(page, nullptr);
    // The page's panels are stacked above the parent's, counting up from its values: depth 10
    // gives 11 and 12, and sorting order 5 gives 7 for the second panel.
    Engine::UIPanel parent;
    parent.depth(10);
    parent.sortingOrder(5);
    page->SetPanleDepthAndSortOrder(&parent);
    auto panels = page->gameObject()->GetComponentsInChildren<Engine::UIPanel>(true);
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_EQ(panels[0]->depth(), 11);
    EXPECT_EQ(panels[1]->depth(), 12);
    EXPECT_EQ(panels[1]->sortingOrder(), 7);

    P::ClientActivity a = Act(9, 24);
    // An end time of 0 means no running countdown, so that label is hidden. The prize countdown
    // ends two seconds after the world's clock and therefore reads 00:02; once the clock stands at
    // Noon + 3 it has run out and the label hides as well.
    a.set_endtime(0);
    a.set_showendtime(Noon + 2);
    page->SetData(std::make_shared<P::ClientActivity>(a), false);
    w.Step();
    EXPECT_FALSE(page->activityEndTime->gameObject()->activeSelf());
    EXPECT_TRUE(page->activityGetPrizeTime->gameObject()->activeSelf());
    EXPECT_NE(page->activityGetPrizeTime->text().find("00:02"), std::string::npos);
    w.Clock(Noon + 3);
    w.Step(1.0, 2);
    EXPECT_FALSE(page->activityGetPrizeTime->gameObject()->activeSelf());
    // A marker text shows that null data leaves the page as it was: had SetData cleared or
    // rewritten the label, the marker would be gone.
    page->activityGetPrizeTime->text("kept");
    page->SetData(nullptr, false);
    EXPECT_EQ(page->activityGetPrizeTime->text(), "kept");
}

// The text before the bar is a target of exactly two numbers, key and value, and the text after it
// is shown with each @ turned into a line break. "30:2|first@second" gives key 30, value 2 and two
// lines. Three parts or a key that isn't a number hide the button, though "1:2:3|shown" still
// shows its text. Without a bar the whole string is the text.
TEST(ActivityChallengePageTest, TargetAndText) {
    ActivityWorld w;
    auto* page = w.ui->Open<ActivityChallangeView>(ActivityChallangeView::PrefabPath);
    ASSERT_NE(page, nullptr);
    page->ShowSplitDesc("30:2|first@second");
    EXPECT_TRUE(page->accessBtn->activeSelf());
    EXPECT_EQ(static_cast<uint32_t>(page->AccessKey()), 30u);
    EXPECT_EQ(page->AccessValue(), 2u);
    EXPECT_EQ(page->m_labelContent->text(), "first\nsecond");
    page->ShowSplitDesc("1:2:3|shown");
    EXPECT_FALSE(page->accessBtn->activeSelf());
    EXPECT_EQ(page->m_labelContent->text(), "shown");
    page->ShowSplitDesc("x:2|bad target");
    EXPECT_FALSE(page->accessBtn->activeSelf());
    page->ShowSplitDesc("whole text");
    EXPECT_FALSE(page->accessBtn->activeSelf());
    EXPECT_EQ(page->m_labelContent->text(), "whole text");
}

// The arena page fills its text with the activity's numbers joined by "," and lists the rewards of every
// row; its button leads into the arena only while the arena is open.
TEST(ActivityArenaBonusPageTest, NumbersJoinedRewardsOfEveryRowAndTheArenaButton) {
    ActivityWorld w;
    int opened = 0;
    // Registering a window for the function replaces the real arena with a counter, so the test
    // can tell a click that was let through from one that was held back.
    w.game->RegisterFunctionWindow(Zel::Game::FunctionType::Arena, [&](uint64_t) { ++opened; });
    auto* page = w.ui->Open<ActivityArenaBonusView>(ActivityArenaBonusView::PrefabPath);
    ASSERT_NE(page, nullptr);
    // Read before the first Step on purpose: the button word is written when the page starts, not
    // when it is opened, so the same comparison must fail here and succeed after the Step.
    EXPECT_NE(page->btnLabel->text(), ActivityWorld::Word(ActivityArenaBonusView::WordGo))
        << "set as it starts";
    w.Step();
    EXPECT_EQ(page->btnLabel->text(), ActivityWorld::Word(ActivityArenaBonusView::WordGo));
    P::ClientActivity a = Act(23, 23);
    Rows(a, {3, 10, 50});
    a.add_childdesc_l()->set_str("Top {0}");
    a.mutable_name_l()->set_str("Arena days");
    *a.add_rewards()->add_source() = Source(1, 104, 5);
    P::SourceList* second = a.add_rewards();
    *second->add_source() = Source(1, 103, 100);
    *second->add_source() = Source(2, 5001, 1);
    // The three row numbers 3, 10 and 50 are joined and put in place of {0}. The rewards of both
    // lists are laid out together, 1 + 2 = 3 items in the table.
    page->SetData(std::make_shared<P::ClientActivity>(a), false);
    EXPECT_EQ(page->descLabel->text(), "Top 3,10,50");
    EXPECT_EQ(page->titleLabel->text(), "Arena days");
    EXPECT_EQ(page->tableRewards->gameObject()->children().size(), 3u);
    // Without a description the label has to become empty; keeping the previous text would show
    // one activity's numbers under another.
    a.clear_childdesc_l();
    page->SetData(std::make_shared<P::ClientActivity>(a), false);
    EXPECT_EQ(page->descLabel->text(), "");
    w.Res(EBaseResType::Level, 5);  // the arena opens at 10
    page->ClickGoArena();
    EXPECT_EQ(opened, 0);
    w.Res(EBaseResType::Level, 30);
    page->ClickGoArena();
    EXPECT_EQ(opened, 1);
}

// The challenge page's dates: a range while the activity has an active time, else the start alone; its
// button opens the function its text names with that parameter.
TEST(ActivityChallengePageTest, DatesTitleAndTheButtonOpensTheNamedFunction) {
    ActivityWorld w;
    uint64_t value = 0;
    // The callback stores the parameter plus one, so 0 still means that the window was never
    // opened, even for a parameter of 0. The text "30:2" opens function 30 with 2, which is
    // recorded as 3.
    w.game->RegisterFunctionWindow(static_cast<Zel::Game::FunctionType>(30),
                                   [&](uint64_t v) { value = v + 1; });
    auto* page = w.ui->Open<ActivityChallangeView>(ActivityChallangeView::PrefabPath);
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page->m_labelGoToTip->text(), ActivityWorld::Word(ActivityChallangeView::WordGoTo))
        << "set as it starts";
    w.Step();
    EXPECT_EQ(page->m_labelGoToTip->text(), ActivityWorld::Word(ActivityChallangeView::WordGoTo));
    P::ClientActivity a = Act(6, 6);
    a.set_activetime(1);
    a.mutable_name_l()->set_str("Challenge");
    a.mutable_desc_l()->set_str("30:2|Go@now");
    page->SetData(std::make_shared<P::ClientActivity>(a), false);
    const std::string begin = Zel::UI::TimeUtil::FormatDateToYYYYMMDD(a.begintime());
    const std::string end = Zel::UI::TimeUtil::FormatDateToYYYYMMDD(a.endtime());
    EXPECT_EQ(page->m_labelTime->text(),
              Language::GetLanguageById(ActivityChallangeView::WordTimeRange, begin, end));
    EXPECT_EQ(page->m_labelTitle->text(), "Challenge");
    EXPECT_EQ(page->m_labelContent->text(), "Go\nnow");
    page->ClickConfim();
    EXPECT_EQ(value, 3u);
    // With no active time only the begin date is put into the text, using a different word with
    // one placeholder instead of two.
    a.set_activetime(0);
    page->SetData(std::make_shared<P::ClientActivity>(a), false);
    EXPECT_EQ(page->m_labelTime->text(),
              Language::GetLanguageById(ActivityChallangeView::WordTimeFrom, begin));
}

// The page serves two kinds of activity. The first has one list of five rewards, of which the grid
// shows four, and its reached, unclaimed state makes the button claim. The weekly one has seven
// lists of one reward each and shows a single list, so the grid must also have dropped the four
// items of the first activity.
TEST(ActivityFirstPayPageTest, FourRewardsAtMostAndWeekdayRow) {
    ActivityWorld w;  // a Wednesday
    auto* page = w.ui->Open<ActivityFirstPayView>(ActivityFirstPayView::PrefabPath);
    ASSERT_NE(page, nullptr);
    P::ClientActivity pay = Act(70001, 7);
    P::SourceList* row = pay.add_rewards();
    for (uint32_t k = 0; k < 5; ++k) *row->add_source() = Source(1, 104, k + 1);
    pay.set_value(6);
    pay.add_rewardgot(0);
    page->SetData(std::make_shared<P::ClientActivity>(pay), false);
    EXPECT_EQ(page->grid->gameObject()->children().size(), 4u);
    EXPECT_EQ(page->m_labelPayBtn->text(), ActivityWorld::Word(ActivityFirstPayView::WordClaim));
    page->ClickGoToPay();
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>().size(), 1u);

    P::ClientActivity weekly = Act(8, 36);
    for (uint32_t d = 0; d < 7; ++d) {
        weekly.add_values(100 * (d + 1));
        *weekly.add_rewards()->add_source() = Source(1, 104, d + 1);
    }
    page->SetData(std::make_shared<P::ClientActivity>(weekly), false);
    ASSERT_EQ(page->grid->gameObject()->children().size(), 1u);
    EXPECT_EQ(page->m_labelPayBtn->text(), ActivityWorld::Word(ActivityFirstPayView::WordGoPay));
}

// Prices come in hundredths. 3000 divides evenly and prints without decimals, 2999 keeps two, and
// large amounts get thousands separators.
TEST(ActivityPricesTest, WholeUnitsOrTwoDecimals) {
    EXPECT_EQ(ActivityPages::PriceText(3000), "30");
    EXPECT_EQ(ActivityPages::PriceText(2999), "29.99");
    EXPECT_EQ(ActivityPages::PriceText(123456789), "1,234,567.89");
}

// A refused slot must leave the card untouched, so ServerIndex is still 0 after slots 0 and 4,
// with one log line for each. Slot 3, the upper edge, is accepted.
TEST(ActivityCardRowTest, SlotsOutsideOneToThreeAreRefused) {
    ActivityWorld w;
    Engine::SceneObject* o = Engine::SceneObject::Create("card", w.root);
    auto* card = o->AddComponent<ActivityCardTemplate>();
    w.Step();
    ZelTest::LogCapture log;
    card->SetData(0, 1);
    card->SetData(4, 1);
    EXPECT_EQ(card->ServerIndex, 0u);
    EXPECT_EQ(log.Count("refused: slots are 1 to 3"), 2);
    card->SetData(3, 1);
    EXPECT_EQ(card->ServerIndex, 3u);
    EXPECT_EQ(card->SortingOrder, 2);
}

TEST(ActivityPasswordPanelTest, RowsBuiltOnceAndRecolouredInPlace) {
    ActivityWorld w;
    // The phrase lookup is a static hook shared by the whole test program, so it is put back to
    // null at the end to keep it from leaking into later tests.
    ActivityProxy::passwordPhrase = [](uint32_t id) { return "p" + std::to_string(id); };
    std::vector<P::PassWordState> states(3);
    for (uint32_t k = 0; k < 3; ++k) {
        states[k].set_id(k + 1);
        states[k].set_state(k);
    }
    w.proxy->updatePasswordStates(states);
    Engine::SceneObject* panel = Engine::SceneObject::Create("panel", w.root);
    // The panel is put together by hand instead of from a prefab. The object names matter, since
    // the lookups below find the labels by them, and the row component is added after its two
    // labels exist.
    Engine::SceneObject* row = Engine::SceneObject::Create("templeteOnePWD", panel);
    Engine::SceneObject::Create("txt_no", row)->AddComponent<Engine::UILabel>();
    Engine::SceneObject::Create("txt_pwd", row)->AddComponent<Engine::UILabel>();
    row->AddComponent<ActivityPasswordChatTemplete>();
    Engine::SceneObject* container = Engine::SceneObject::Create("container", panel);
    auto* chat = panel->AddComponent<ActivityPasswordChat>();
    w.Step();
    chat->init();
    // The second call must reuse the rows; building them again would leave six children instead of
    // three.
    chat->init();
    ASSERT_EQ(container->children().size(), 3u);
    // Rows are named from 0 while the number shown starts at 1, so row "2" reads "3.". The label
    // is looked up anew on each call, which lets the same helper read the row after the later
    // update.
    auto pwd = [&](int k) {
        return container->FindChild(std::to_string(k))->Find("txt_pwd")->GetComponent<Engine::UILabel>();
    };
    EXPECT_EQ(pwd(0)->text(), "????");
    EXPECT_EQ(pwd(1)->text(), "p2");
    EXPECT_NE(pwd(2)->text().find("p3("), std::string::npos);
    EXPECT_EQ(container->FindChild("2")->localPosition().y, -46.0f);
    EXPECT_EQ(container->FindChild("2")->Find("txt_no")->GetComponent<Engine::UILabel>()->text(), "3.");
    P::PassWordState one;
    one.set_id(2);
    one.set_state(2);
    // Only the proxy is told about the change and init isn't called again, so the new text proves
    // that the panel follows the model. Password id 2 is row 1.
    w.proxy->updatePasswordOneState(one);
    EXPECT_NE(pwd(1)->text().find("p2("), std::string::npos);
    ActivityProxy::passwordPhrase = nullptr;
}

}  // namespace
}  // namespace ActivityTest

namespace ActivityTest {
namespace {

using Zel::Activity::View::ActivityEveryDayRechargeRewardTabTemplate;
using Zel::Activity::View::ActivityEveryDayRechargeRewardView;

// Three tiers at 60, 300 and 980 with 10, 20 and 30 pieces as rewards. got holds one claim mark
// per tier in the same order, so it needs three entries.
P::ClientActivity DailyRecharge(uint32_t value, std::vector<uint32_t> got) {
    P::ClientActivity a = Act(50, 50);
    Rows(a, {60, 300, 980}, got);
    a.set_value(value);
    for (int i = 0; i < 3; ++i) *a.add_rewards()->add_source() = Source(1, 104, 10 * (i + 1));
    return a;
}

TEST(ActivityDailyRechargeTest, EmptyUntilTheActivityComesThenTiersAndDots) {
    ActivityWorld w;
    w.List({Act(1, 1)});
    auto* view =
        w.ui->Open<ActivityEveryDayRechargeRewardView>(ActivityEveryDayRechargeRewardView::PrefabPath);
    ASSERT_NE(view, nullptr);
    w.Step();  // the window fills itself and follows the model when it starts
    EXPECT_TRUE(view->gdTabList.empty());
    // With no activity to act on, the button must do nothing at all, hence the check on every
    // recorded message and not just on reward requests.
    view->ClickGo();
    EXPECT_TRUE(w.sent.empty());

    w.Update({DailyRecharge(0, {0, 0, 0})});  // the update brings it and the model's callback fills the view
    ASSERT_EQ(view->gdTabList.size(), 3u);
    for (const auto& tab : view->gdTabList) EXPECT_FALSE(tab->goReminder->activeSelf());
    EXPECT_EQ(view->rechargeLable->text(), ActivityWorld::Word(137000035));
}

// A recharge of 300 reaches the tiers at 60 and 300 but not 980. The first is already claimed, so
// only the second shows a dot. The first tab is the one selected at the start, and tapping its
// button answers with a floating text instead of a request.
TEST(ActivityDailyRechargeTest, ClaimedTierIsDisabledAndTappingItSendsNothing) {
    ActivityWorld w;
    w.List({DailyRecharge(300, {1, 0, 0})});
    auto* view =
        w.ui->Open<ActivityEveryDayRechargeRewardView>(ActivityEveryDayRechargeRewardView::PrefabPath);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->gdTabList.empty());  // woken, not started: nothing built yet
    w.Step();
    ASSERT_EQ(view->gdTabList.size(), 3u);
    EXPECT_EQ(view->rechargeLable->text(), ActivityWorld::Word(137000028));
    // The tier's rewards show their quality effect.
    ASSERT_NE(view->gdRewards, nullptr);
    ASSERT_EQ(view->gdRewards->gameObject()->childCount(), 1);
    EXPECT_TRUE(
        view->gdRewards->gameObject()->GetChild(0)->GetComponent<Zel::UI::GameResBigView>()->isShowEffect);
    EXPECT_FALSE(view->gdTabList[0]->goReminder->activeSelf());
    EXPECT_TRUE(view->gdTabList[1]->goReminder->activeSelf());
    view->ClickGo();
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>().empty());
    EXPECT_EQ(w.FlyTexts(), (std::vector<std::string>{ActivityWorld::Word(137000028)}));
    w.Step();
    // Setting the toggle goes the same way as a tap on the tab and moves TabIndex to 1. The
    // request then carries the tier's index counted from 0, not its amount of 300.
    view->gdTabList[1]->toggle->value(true);
    EXPECT_EQ(view->TabIndex(), 1u);
    view->ClickGo();
    auto sent = w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->value(), 1u);
}

}  // namespace
}  // namespace ActivityTest

namespace ActivityTest {
namespace {

using Zel::Activity::View::ActivityChooseHeroView;

// Tab k stands for country k + 1, and choosing a tab selects that country's first hero, or none if
// it has no heroes. The opening tab thus selects 104, although 101 comes first in the list handed
// over.
TEST(ActivityHeroChoiceTest, CountryTabsRebuildTheListAndConfirmSendsTheHero) {
    ActivityWorld w;
    // Heroes 104 (country 1), 101 and 102 (country 2), 105 (country 3) of the demo hero table.
    w.proxy->SetHeroListFromCountry(
        {Source(3, 101, 1), Source(3, 104, 1), Source(3, 102, 1), Source(3, 105, 1)});
    EXPECT_EQ(w.proxy->GetHeroListByCountry(2).size(), 2u);
    auto* view = w.ui->Open<ActivityChooseHeroView>(ActivityChooseHeroView::PrefabPath);
    ASSERT_NE(view, nullptr);
    view->SetActivityID(12, 3);
    w.Step();
    EXPECT_EQ(view->labelTitle->text(), ActivityWorld::Word(ActivityChooseHeroView::WordTitle));
    EXPECT_EQ(view->labelConfirm->text(), ActivityWorld::Word(ActivityChooseHeroView::WordConfirm));
    ASSERT_EQ(view->labelNames.size(), 5u);
    for (uint32_t k = 0; k < 5; ++k)
        EXPECT_EQ(view->labelNames[k]->text(), ActivityWorld::Word(100100501 + k)) << "tab " << k;
    EXPECT_FALSE(view->tempItem->activeSelf());
    ASSERT_TRUE(view->chooseHeroResData);
    EXPECT_EQ(view->chooseHeroResData->subId, 104u);
    view->toggles[1]->value(true);
    EXPECT_EQ(view->gridHero->gameObject()->children().size(), 2u);
    ASSERT_TRUE(view->chooseHeroResData);
    EXPECT_EQ(view->chooseHeroResData->subId, 101u);
    // An empty country must clear the earlier choice; otherwise confirming would send hero 101
    // from a tab that is no longer shown.
    view->toggles[4]->value(true);  // a country without heroes
    EXPECT_FALSE(view->chooseHeroResData);
    view->ClickConfirmHandler();
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>().empty());
    view->toggles[2]->value(true);
    view->ClickConfirmHandler();
    auto sent = w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>();
    ASSERT_EQ(sent.size(), 1u);
    // The hero's id travels as text, while value carries the second number given to SetActivityID.
    EXPECT_EQ(sent[0]->valuestr(), "105");
    EXPECT_EQ(sent[0]->value(), 3u);
}

// Four of the five heroes belong to country 2, so the second tab has a list to scroll, while 104
// alone fills the first.
TEST(ActivityHeroChoiceTest, TheHeroesScrollAndANewCountryStartsAtTheTopOfTheList) {
    ActivityWorld w;
    w.proxy->SetHeroListFromCountry(
        {Source(3, 101, 1), Source(3, 102, 1), Source(3, 103, 1), Source(3, 106, 1), Source(3, 104, 1)});
    auto* view = w.ui->Open<ActivityChooseHeroView>(ActivityChooseHeroView::PrefabPath);
    ASSERT_NE(view, nullptr);
    w.Step();
    ASSERT_NE(view->scrollViewHero, nullptr);
    ASSERT_NE(view->gridHero, nullptr);
    // The hero items lie in the scroll view and drag it.
    EXPECT_TRUE(view->gridHero->gameObject()->IsChildOf(view->scrollViewHero->gameObject()));
    view->toggles[1]->value(true);
    ASSERT_EQ(view->gridHero->gameObject()->childCount(), 4);
    for (const auto& item : view->gridHero->gameObject()->children())
        EXPECT_NE(item->GetComponent<Engine::UIDragScrollView>(), nullptr);
    const Engine::Vector3 top = view->scrollViewHero->gameObject()->localPosition();
    view->scrollViewHero->MoveRelative({0, 200, 0});
    // This makes sure that the list really left its starting place. Without it, the check after
    // the tab change would also pass if the move had done nothing.
    EXPECT_GT(std::abs(view->scrollViewHero->gameObject()->localPosition().y - top.y), 100);
    view->toggles[0]->value(true);
    EXPECT_NEAR(view->scrollViewHero->gameObject()->localPosition().y, top.y, 0.01);
}

}  // namespace
}  // namespace ActivityTest
