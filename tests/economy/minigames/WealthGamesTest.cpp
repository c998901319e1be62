/*
 * Drives the pages of two wealth activities through a simulated client and checks what the player
 * sees and what goes to the server. The page tests build an activity message with God or Recruit,
 * open its page in a fresh FestiveWorld, call the page's click handlers, and then read labels,
 * sprites, fly texts and the recorded requests. The lists inside those messages are positional, so
 * the expected numbers rest on the order in which the two builders fill them. Time moves only
 * through Step, and server replies are delivered by hand, which lets a test place a reply before,
 * or without, the refreshed data.
 */
#include <gtest/gtest.h>

#include "economy/activity/ClientData.h"
#include "economy/minigames/ActivityGodOfWealthView.h"
#include "economy/minigames/ActivityRecruitRewardView.h"
#include "economy/minigames/ActivityRecruitTheWealthView.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "items/tips/TipsAlerts.h"
#include "tests/economy/minigames/FestiveGamesWorld.h"
#include "tests/support/LogCapture.h"
#include "ui/util/UIUtil.h"

namespace FestiveGamesTest {
namespace {

using Zel::Activity::View::ActivityGodOfWealthView;
using Zel::Activity::View::ActivityRecruitRewardView;
using Zel::Activity::View::ActivityRecruitTheWealthView;

// --- god of wealth

P::ClientActivity God(std::vector<uint32_t> done, uint32_t gold = 0, uint32_t perDay = 3, uint32_t size = 5) {
    // The tests give done by position: done[0] is the welcomes used today, counted against perDay,
    // done[1] is the fill reached, counted against size, and done[2] is the time at which the
    // cooldown ends. The list may be empty or stop after two numbers, and the page must then treat
    // the rest as nothing used and no cooldown.
    P::ClientActivity a = Act(43, 43);
    a.add_values(perDay);
    a.add_values(size);
    for (uint32_t d : done) a.add_everydonevalues(d);
    a.set_value(gold);
    P::LString* hint = a.add_childdesc_l();
    // Only {0} and {1} have values to take. The other three braces are there to prove that unknown
    // placeholders reach the label unchanged instead of being dropped or failing the format.
    hint->set_str("{0} gold held, {1} to go {2} {x} {0:X}");
    hint->set_type(1);
    return a;
}

// With no history the fill is 0, so {1} becomes 5 - 0 = 5 still to go, and the times label reads 0
// of 3. The welcome button keeps its normal colour because neither a cooldown nor the daily limit
// applies.
TEST(GodOfWealthViewTest, EmptyHistoryShowsTheServerHintLiterallyWithItsTwoValues) {
    FestiveWorld w;
    auto* page = w.Show<ActivityGodOfWealthView>(God({}, 0));
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->m_spriteGodStatus->gameObject()->activeSelf());
    EXPECT_FALSE(page->boxEffect->activeSelf());
    EXPECT_EQ(page->m_labelTips->text(), "0 gold held, 5 to go {2} {x} {0:X}");
    EXPECT_EQ(page->m_labelTodayTimes->text(),
              GameBase::Language::Language::GetLanguageById(ActivityGodOfWealthView::WordToday, 0, 3));
    EXPECT_FALSE(page->m_labelCdTimer->gameObject()->activeSelf());
    EXPECT_EQ(page->m_btnWelcomeGod->color(), Zel::UI::UIUtil::NormalColor);
}

TEST(GodOfWealthViewTest, PlaceValuesLeavesOtherBracesAlone) {
    using Zel::Activity::Model::ActivityPlaceValues;
    // Values are picked by index, not by order of appearance, and may repeat: 1, 0, 1 gives "b",
    // "a", "b".
    EXPECT_EQ(ActivityPlaceValues("{1}{0}{1}", {"a", "b"}), "bab");
    EXPECT_EQ(ActivityPlaceValues("{ {0", {"a"}), "{ {0");
    // Guards against replacing placeholders one after another over the whole text: {0} becomes
    // "{1}", and a second pass would then turn that into "x". The closing brace left over stays as
    // text.
    EXPECT_EQ(ActivityPlaceValues("{0}}", {"{1}", "x"}), "{1}}") << "a value is not read again";
    EXPECT_EQ(ActivityPlaceValues("", {"a"}), "");
}

// One fill level and the sprite expected for it. A part fill follows counted - 1 with a ceiling of
// 3, so 2 of 5 gives stage 1, while 7 of 10 would give 6 and is held at 3. Stage 4 is kept for a
// full one, which is why 9 of 10 must not reach it.
struct StageCase {
    uint32_t counted, size;
    const char* sprite;
    bool full;
};

TEST(GodOfWealthViewTest, FillStagesAreCappedAtTheAtlasLastPartStage) {
    const StageCase cases[] = {
        {1, 5, "gold_status0", false}, {2, 5, "gold_status1", false},  {4, 5, "gold_status3", false},
        {5, 5, "gold_status4", true},  {7, 10, "gold_status3", false}, {9, 10, "gold_status3", false},
    };
    for (const StageCase& c : cases) {
        // A new world for each case keeps the page, dialogs and recorded requests of one case out
        // of the next.
        FestiveWorld w;
        auto* page = w.Show<ActivityGodOfWealthView>(God({1, c.counted}, 500, 3, c.size));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->m_spriteGodStatus->spriteName(), c.sprite) << c.counted << " of " << c.size;
        EXPECT_EQ(page->CanGetReward, c.full) << c.counted;
        EXPECT_EQ(page->boxEffect->activeSelf(), c.full) << c.counted;
    }
}

TEST(GodOfWealthViewTest, FullCornucopiaIsClaimedFromItsDialogAndBlocksTheWelcome) {
    // Runs the same clicks on a full cornucopia (5 of 5) and a part-filled one (2 of 5). Full, the
    // welcome click only flies the claim-first text and sends nothing. Part-filled, it sends its
    // request. The dialog opens in both cases, but the claim is confirmed only for the full one.
    for (const bool full : {true, false}) {
        FestiveWorld w;
        auto* page = w.Show<ActivityGodOfWealthView>(God({1, full ? 5u : 2u}, 700));
        ASSERT_NE(page, nullptr);
        page->ClickWelcomeGodHandler();
        EXPECT_EQ(w.Flew(ActivityGodOfWealthView::WordClaimFirst), full);
        EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_DoActivityOpt_Req>().size(), full ? 0u : 1u);
        page->ClickCornucopiaHandler();
        auto* dialog = w.ui->Get<Zel::Tips::View::RewardAlertView>(ActivityGodOfWealthView::RewardAlertPath);
        ASSERT_NE(dialog, nullptr);
        if (full) {
            dialog->ClickConfirmHandler();
            auto claims = w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>();
            ASSERT_EQ(claims.size(), 1u);
            // The claim carries no row index of its own: value stays 0 and the activity id alone
            // says what is claimed.
            EXPECT_EQ(claims[0]->value(), 0u);
            EXPECT_EQ(claims[0]->id(), 43u);
        }
    }
}

TEST(GodOfWealthViewTest, CooldownClockCountsDownThenTheButtonComesBack) {
    FestiveWorld w;
    // One welcome of three is used, so only the cooldown can grey the button here. Its end lies 90
    // seconds ahead, which the clock shows as 01:30.
    auto* page = w.Show<ActivityGodOfWealthView>(God({1, 1, Noon + 90}));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->m_labelCdTimer->gameObject()->activeSelf());
    EXPECT_EQ(page->m_labelCdTimer->text(), "01:30");
    EXPECT_EQ(page->m_btnWelcomeGod->color(), Zel::UI::UIUtil::GrayColor);
    // A click during the cooldown is swallowed silently: no request goes out and no fly text
    // explains it.
    page->ClickWelcomeGodHandler();
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_DoActivityOpt_Req>().empty());
    EXPECT_TRUE(w.FlyTexts().empty());
    // Steps of one second, as the clock is expected to lose one each time: 90 - 30 = 60 shows as
    // 01:00, and 60 more bring it to 00:00. The clock hides and the button returns only on the
    // 91st step.
    for (int s = 0; s < 30; ++s) w.Step(1.0, 1);
    EXPECT_EQ(page->m_labelCdTimer->text(), "01:00");
    for (int s = 0; s < 60; ++s) w.Step(1.0, 1);
    EXPECT_EQ(page->m_labelCdTimer->text(), "00:00") << "0 shows for a second";
    EXPECT_TRUE(page->m_labelCdTimer->gameObject()->activeSelf());
    w.Step(1.0, 1);
    EXPECT_FALSE(page->m_labelCdTimer->gameObject()->activeSelf());
    EXPECT_EQ(page->m_btnWelcomeGod->color(), Zel::UI::UIUtil::NormalColor);
    page->ClickWelcomeGodHandler();
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_DoActivityOpt_Req>().size(), 1u);
}

TEST(GodOfWealthViewTest, UsedUpForTodayIsGreyWithoutAClock) {
    FestiveWorld w;
    // The cooldown end is still 90 seconds ahead, but 3 of 3 welcomes are used. The daily limit
    // wins, because a clock would promise a welcome that today no longer offers.
    auto* page = w.Show<ActivityGodOfWealthView>(God({3, 3, Noon + 90}));
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->m_labelCdTimer->gameObject()->activeSelf());
    EXPECT_EQ(page->m_btnWelcomeGod->color(), Zel::UI::UIUtil::GrayColor);
}

// --- recruit the wealth

P::ClientActivity Recruit(uint32_t done, std::vector<uint32_t> history = {}) {
    // Fills the lists by position: values holds the recruits needed for chests 0 to 3, gettimes
    // the daily limit by VIP level, and everyvalues the price by recruits already done. History
    // comes in groups of four, where the third number is the crit factor and the fourth the
    // payout.
    P::ClientActivity a = Act(44, 44);
    a.set_value(done);
    for (uint32_t v : {1u, 3u, 5u, 8u}) a.add_values(v);
    for (int k = 0; k < 4; ++k) *a.add_rewards()->add_source() = Source(1, 104, 10 * (k + 1));
    for (uint32_t t : {2u, 5u, 8u}) a.add_gettimes(t);  // VIP 0, 1, 2
    for (uint32_t p : {0u, 20u, 40u, 60u, 80u}) a.add_everyvalues(p);
    a.add_intnumber(2000000);
    for (uint32_t v : history) a.add_everydonevalues(v);
    return a;
}

// One state of the recruit button. The limit is looked up by VIP level and held at the last entry,
// so VIP 12 gets 8 like VIP 2. The price is looked up by done in the same way: 2 gives 40, while 5
// and 7 lie past the five prices and give 80. Here free means that the word label replaces the
// price icon, which also happens when the recruits are used up. freeWord is read only then.
struct RecruitCase {
    const char* name;
    uint32_t vip, done;
    const char* times;
    const char* price;
    bool free, grey;
    uint32_t freeWord;
};

TEST(RecruitTheWealthViewTest, LimitPriceAndButtonByVipAndRecruitsDone) {
    const RecruitCase cases[] = {
        {"first recruit", 1, 0, "(0/5)", "0", true, false, ActivityRecruitTheWealthView::WordFree},
        {"paying", 1, 2, "(2/5)", "40", false, false, 0},
        {"used up", 1, 5, "(5/5)", "80", true, true, ActivityRecruitTheWealthView::WordUsedUp},
        {"past the price list", 2, 7, "(7/8)", "80", false, false, 0},
        {"VIP above the list", 12, 8, "(8/8)", "80", true, true, ActivityRecruitTheWealthView::WordUsedUp},
    };
    for (const RecruitCase& c : cases) {
        FestiveWorld w;
        w.Res(EBaseResType::VipLevel, c.vip);
        auto* page = w.Show<ActivityRecruitTheWealthView>(Recruit(c.done));
        ASSERT_NE(page, nullptr) << c.name;
        EXPECT_NE(page->todayTimes->text().find(c.times), std::string::npos)
            << c.name << page->todayTimes->text();
        EXPECT_EQ(page->labelPriceNum->text(), c.price) << c.name;
        EXPECT_EQ(page->labelFree->gameObject()->activeSelf(), c.free) << c.name;
        EXPECT_EQ(page->spriteNeed->gameObject()->activeSelf(), !c.free) << c.name;
        if (c.free) {
            EXPECT_EQ(page->labelFree->text(), FestiveWorld::Word(c.freeWord)) << c.name;
        }
        EXPECT_EQ(page->btnWel->color(), c.grey ? Zel::UI::UIUtil::GrayColor : Zel::UI::UIUtil::NormalColor)
            << c.name;
    }
}

TEST(RecruitTheWealthViewTest, ChestsPreviewAheadClaimReachedAndIgnoreOpened) {
    FestiveWorld w;
    // Four recruits reach the chests at 1 and 3 but not those at 5 and 8. The single mark covers
    // chest 0, and chests past the end of the mark list count as unopened.
    P::ClientActivity a = Recruit(4);
    a.add_rewardgot(1);  // chest 0 opened; the others have no mark
    auto* page = w.Show<ActivityRecruitTheWealthView>(a);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->listBoxes[0]->spriteName(), "icon_baoxiang_kai3");
    EXPECT_TRUE(page->boxEffect[1]->activeSelf()) << "3 reached, no mark: not opened";
    EXPECT_EQ(page->listBoxes[2]->spriteName(), "icon_baoxiang_guan3");
    // The opened chest must send nothing, so the one claim found below comes from chest 1. Its
    // value is the chest's index, not the 3 recruits it needs.
    page->ClickRewardHandler(page->listBoxes[0].get());
    page->ClickRewardHandler(page->listBoxes[1].get());
    auto claims = w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0]->value(), 1u);
    page->ClickRewardHandler(page->listBoxes[2].get());
    EXPECT_NE(w.ui->Get(ActivityRecruitTheWealthView::PreviewPath), nullptr);
    ZelTest::LogCapture log;
    // A sprite that is not in the list resolves to index -1, which is logged and dropped before it
    // can be used as an index or sent as a claim.
    page->ClickRewardHandler(nullptr);
    EXPECT_TRUE(log.Contains("click box out of range,index=-1"));
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>().size(), 1u);
}

void RecruitAnswered(FestiveWorld& w) {
    // Delivers only the success reply, without new history. Its amount of 500 differs from both
    // payouts in the test, so it cannot pass for either of them.
    P::LOBBY2CLIENT_DoActivityOpt_Ret ret;
    ret.set_ret(0);
    ret.set_act_id(44);
    *ret.add_sources() = Source(1, 103, 500);
    w.Deliver(P::LOBBY2CLIENT_DOACTIVITYOPT_RET, ret);
}

TEST(RecruitTheWealthViewTest, TheTipShowsThePayoutOfThisRecruitNeverAnOlderOne) {
    // The reply and the refreshed history are separate, so the record may not have arrived when
    // the tip is due. With it, the tip shows 1200. Without it, the page logs that there is no new
    // payout and must not fall back on the last record's 300.
    for (const bool recordComes : {true, false}) {
        FestiveWorld w;
        w.Res(EBaseResType::VipLevel, 1);
        const std::vector<uint32_t> old = {Noon - 60, 20, 1, 300};
        P::ClientActivity a = Recruit(1, old);
        w.List({a});
        auto* page = w.Show<ActivityRecruitTheWealthView>(a);
        ASSERT_NE(page, nullptr);
        page->ClickRecruitHandler();
        ASSERT_EQ(w.Sent<P::CLIENT2LOBBY_DoActivityOpt_Req>().size(), 1u);
        RecruitAnswered(w);
        if (recordComes) {
            std::vector<uint32_t> grown = old;
            for (uint32_t v : {Noon, 40u, 3u, 1200u}) grown.push_back(v);
            w.Refresh(page, Recruit(2, grown));
            EXPECT_EQ(page->labelMoney->text(), "1500");
        }
        // The capture starts after the reply and the refresh because the page looks for the new
        // record during the steps below, once its wait has run out.
        ZelTest::LogCapture log;
        w.Step(2.6, 1);
        w.Step(0.1, 1);
        bool shownNew = false, shownOld = false;
        for (const std::string& text : w.FlyTexts()) {
            shownNew = shownNew || text.find("1200") != std::string::npos;
            shownOld = shownOld || text.find("300") != std::string::npos;
        }
        EXPECT_EQ(shownNew, recordComes);
        EXPECT_FALSE(shownOld) << "the older payout is not this recruit's";
        EXPECT_EQ(log.Contains("no new payout"), !recordComes);
    }
}

TEST(RecruitTheWealthViewTest, HistoryWindowListsEveryFullPayout) {
    FestiveWorld w;
    auto* page =
        w.Show<ActivityRecruitTheWealthView>(Recruit(2, {Noon, 20, 1, 300, Noon + 60, 40, 3, 1200, 7}));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->labelMoney->text(), "1500") << "the ninth number is no payout";
    page->ClickRewardsListHandler();
    auto* history = w.ui->Get<ActivityRecruitRewardView>(ActivityRecruitTheWealthView::HistoryPath);
    ASSERT_NE(history, nullptr);
    const auto lines = history->Lines();
    ASSERT_EQ(lines.size(), 2u);
    // Lines keep the order of the history. Factor 1 takes the wording without a crit, and factor 3
    // takes the crit wording with the 3 filled in.
    EXPECT_NE(lines[0].find(FestiveWorld::Word(Zel::Activity::Model::ActivityProxy::WordWealthNoCrit)),
              std::string::npos);
    EXPECT_NE(lines[1].find(GameBase::Language::Language::GetLanguageById(
                  Zel::Activity::Model::ActivityProxy::WordWealthCrit, 3)),
              std::string::npos);
    EXPECT_NE(lines[1].find("1200"), std::string::npos);
}

}  // namespace
}  // namespace FestiveGamesTest
