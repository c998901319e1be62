// The official rank screen: degree buttons and rank slots, the promote button's states, the wait for the
// server and the promotion's reward.
#include <gtest/gtest.h>

#include "engine/ui/UIButton.h"
#include "framework/hub/NotifyCallback.h"
#include "modes/officialrank/OfficialRankView.h"
#include "tests/modes/officialrank/SideEventWorld.h"

namespace {

using namespace SideEventTest;
using Zel::OfficialRank::View::OfficialRankTemplate;
using Zel::OfficialRank::View::OfficialRankView;
// Opens the real official rank screen through its function window, taps it and feeds it server
// replies. Three tables are used: the default ladder, one with more ranks in a degree than there
// are slots, and one with nine single-rank degrees for the scrolling. The rank has to be set
// before Open, because the screen chooses its degree and scroll position while opening. A
// promotion runs from the reply through a timed animation to the reward, so those tests step the
// clock by more than a second before they look at the outcome.
constexpr const char* kView = OfficialRankView::PREFAB_PATH;

// Ten ranks of one degree and one of a second: more rows than the screen has slots.
constexpr const char* kLongDegree =
    "PostionId,Degreeid,Position_name,Position_index,Position_icon,Reward_star,PromoteCost,Reward_item,"
    "Reward_Cha\n"
    "1,1,14600101,1,a,1,1:103:1,,0\n2,1,14600102,2,b,1,1:103:1,,0\n3,1,14600103,3,c,1,1:103:1,,0\n"
    "4,1,14600104,4,d,1,1:103:1,,0\n5,1,14600105,5,e,1,1:103:1,,0\n6,1,14600106,6,f,1,1:103:1,,0\n"
    "7,2,14600101,1,g,1,1:103:1,,0\n";

// Nine degrees of one rank each.
std::string NineDegrees() {
    std::string table =
        "PostionId,Degreeid,Position_name,Position_index,Position_icon,Reward_star,PromoteCost,Reward_item,"
        "Reward_Cha\n";
    // Rank and degree share their number, so row 3 reads "3,3,14600101,1,r3,1,1:103:1,,0". Each
    // rank is also the last of its degree, so holding rank 7 makes degree 8 the current one.
    for (int d = 1; d <= 9; ++d)
        table += std::to_string(d) + "," + std::to_string(d) + ",14600101,1,r" + std::to_string(d) +
                 ",1,1:103:1,,0\n";
    return table;
}

// The second frame is needed for the layout: the degree list's clip takes its width after the
// first one. The result is null if the screen did not open.
OfficialRankView* Open(SideEventWorld& w) {
    w.game->OpenFunctionWindow(Zel::Game::FunctionType::Official_Rank, 0);
    w.Step();
    w.Step();
    return w.ui->Get<OfficialRankView>(kView);
}

// Slots that are missing or hidden are left out, so positions count the visible ranks. The
// pointers belong to the view and are valid only as long as it is.
std::vector<OfficialRankTemplate*> Shown(OfficialRankView* view) {
    std::vector<OfficialRankTemplate*> out;
    for (const auto& slot : view->ranks)
        if (slot && slot->gameObject()->activeSelf())
            out.push_back(slot.get());
    return out;
}

TEST(OfficialRankView, OpensOnTheCurrentDegreeWithItsRanksInTheirLooks) {
    SideEventWorld w;
    w.rankController->SetOfficialRank(1);
    OfficialRankView* view = Open(w);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->DegreeButtons().size(), 2u);
    EXPECT_EQ(view->ShownDegree(), 1);
    auto slots = Shown(view);
    ASSERT_EQ(slots.size(), 3u) << "degree 1 has three ranks; the other slots hide";
    EXPECT_EQ(slots[0]->State(), OfficialRankTemplate::Look::Reached);
    EXPECT_EQ(slots[1]->State(), OfficialRankTemplate::Look::Next);
    EXPECT_EQ(slots[2]->State(), OfficialRankTemplate::Look::Locked);
    // Despite its name, the effect sits on the next rank to reach, slot 1, and not on the rank
    // already held.
    EXPECT_EQ(view->CurrentRankEffectParent(), slots[1]->gameObject());
    EXPECT_EQ(w.Text(kView, "core/promoteBtn/label"), w.Word(OfficialRankView::WordPromote));
    EXPECT_EQ(w.Text(kView, "core/promoteCost"), w.rank->GetNextRankCost());
    EXPECT_EQ(w.Text(kView, "core/totalProperty/table/prop0/value"), "200");
    EXPECT_FALSE(view->CentredOnDegree());
    EXPECT_GT(view->DegreeClipWidth(), 0.0f) << "the clip took the frame's width after the first frame";
    // Choosing a degree changes only what is shown; the player's rank stays at 1. Degree 2 has two
    // ranks, so one more slot hides.
    ASSERT_TRUE(w.Tap(kView, "core/degreeFrame/svDegrees/grid/degree2"));
    EXPECT_EQ(view->ShownDegree(), 2);
    EXPECT_EQ(Shown(view).size(), 2u);
}

TEST(OfficialRankView, ADegreeWithMoreRowsThanSlotsShowsAsManyAsThereAreSlots) {
    SideEventWorld w(kLongDegree);
    w.rankController->SetOfficialRank(0);
    OfficialRankView* view = Open(w);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Shown(view).size(), view->ranks.size());
    // Degree 1 of this table has six rows. With six or more slots they would all fit and the test
    // would no longer show the cut-off.
    EXPECT_LT(view->ranks.size(), 6u);
}

TEST(OfficialRankView, OnlyADegreeOfEightOrMoreIsCentredOnOpening) {
    // Kept in a local because each world receives a bare character pointer, which would dangle if
    // it came from a temporary.
    const std::string table = NineDegrees();
    struct Case {
        uint32_t rank;
        uint8_t degree;
        bool centred;
    } cases[] = {{6, 7, false}, {7, 8, true}, {8, 9, true}};
    // With rank 6 the current degree is 7, which needs no scrolling; ranks 7 and 8 lead to degrees
    // 8 and 9, which do.
    for (const Case& c : cases) {
        SideEventWorld w(table.c_str());
        w.rankController->SetOfficialRank(c.rank);
        OfficialRankView* view = Open(w);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->ShownDegree(), c.degree) << "rank " << c.rank;
        EXPECT_EQ(view->CentredOnDegree(), c.centred) << "rank " << c.rank;
        w.Step();
        // Guards the lookup below. Degrees start at 1 and the buttons at 0, so degree 8 is button
        // 7.
        ASSERT_GE(view->DegreeButtons().size(), c.degree);
        EXPECT_EQ(view->CentredDegreeButton(),
                  c.centred ? view->DegreeButtons()[c.degree - 1]->gameObject() : nullptr)
            << "rank " << c.rank << ": on the current degree's button, not the nearest";
    }
}

TEST(OfficialRankView, APromotionIntoTheEighthDegreeScrollsItsButtonIntoView) {
    const std::string table = NineDegrees();
    SideEventWorld w(table.c_str());
    // Rank 6 opens on degree 7, the last one that isn't centred, so the scroll seen later has to
    // come from the promotion.
    w.rankController->SetOfficialRank(6);
    OfficialRankView* view = Open(w);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->ShownDegree(), 7);
    EXPECT_EQ(view->CentredDegreeButton(), nullptr) << "degree 7 is in view on opening";
    view->ClickPromote();
    w.PromotionReply(0, 7);
    // The two long steps give the animation 1.2 seconds, and the last one lets the screen settle
    // before the degree and its button are read.
    w.Step(0.6);
    w.Step(0.6);
    w.Step();
    EXPECT_EQ(view->ShownDegree(), 8);
    ASSERT_EQ(view->DegreeButtons().size(), 9u);
    EXPECT_EQ(view->CentredDegreeButton(), view->DegreeButtons()[7]->gameObject())
        << "the new degree's button is centred once the promotion has played";
}

TEST(OfficialRankView, AtTheTopThePromoteButtonIsDisabled) {
    SideEventWorld w;
    // Rank 5 is the last of the default ladder, so there is no next rank to ask for.
    w.rankController->SetOfficialRank(5);
    OfficialRankView* view = Open(w);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(w.Text(kView, "core/promoteBtn/label"), w.Word(OfficialRankView::WordTop));
    EXPECT_FALSE(view->promoteBtn->isEnabled());
}

TEST(OfficialRankView, ASecondTapBeforeTheReplyDoesNothingAndTheReplyReleasesTheScreen) {
    SideEventWorld w;
    w.rankController->SetOfficialRank(0);
    OfficialRankView* view = Open(w);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(w.Tap(kView, "core/promoteBtn"));
    // Both taps have to land, so the single request shows that the screen swallowed the second one
    // while it was waiting.
    ASSERT_TRUE(w.Tap(kView, "core/promoteBtn"));
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_UpPosition_Req>().size(), 1u);
    EXPECT_TRUE(view->WaitingForServer());
    // A refusal ends the wait as well. The rank stays at 0 and its cost is still covered, so the
    // next tap sends a second request.
    w.PromotionReply(14690002, 0);
    EXPECT_FALSE(view->WaitingForServer());
    w.Tap(kView, "core/promoteBtn");
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_UpPosition_Req>().size(), 2u);
}

TEST(OfficialRankView, APromotionPlaysThenShowsItsRewardAndTellsTheGuide) {
    SideEventWorld w;
    w.rankController->SetOfficialRank(1);
    OfficialRankView* view = Open(w);
    ASSERT_NE(view, nullptr);
    int told = 0;
    struct Counter {
        int* n;
        bool On(Observers::INotification*) {
            ++*n;
            return true;
        }
    } counter{&told};
    // The hub calls into a local object, so the observer has to be removed before the test ends;
    // the same object and method identify it then.
    w.hub->RegisterObserver(OfficialRankView::PromotedNotification,
                            Observers::NotifyCallback(&counter, &Counter::On));
    view->ClickPromote();
    w.PromotionReply(0, 2);
    EXPECT_TRUE(view->goMaskCollider->activeSelf()) << "input is blocked while the promotion plays";
    // The reward must wait for the animation, so right after the reply it isn't open yet.
    EXPECT_FALSE(w.ui->IsOpening("ui/get_award/get_award_view"));
    w.Step(0.6);
    w.Step(0.6);
    w.Step();
    EXPECT_FALSE(view->goMaskCollider->activeSelf());
    // The mask is lifted, the reward opened and the guide told once the animation is over. The
    // guide hears of it exactly once per promotion.
    EXPECT_TRUE(w.ui->IsOpening("ui/get_award/get_award_view")) << "rank 2 grants items";
    EXPECT_EQ(told, 1);
    // Rank 2 was the next rank on opening; the slot has to be redrawn as reached without the
    // screen being opened again.
    EXPECT_EQ(Shown(view)[1]->State(), OfficialRankTemplate::Look::Reached);
    w.hub->RemoveObserver(OfficialRankView::PromotedNotification,
                          Observers::NotifyCallback(&counter, &Counter::On));
}

TEST(OfficialRankView, APromotionWithoutItemsBonusOrStarChangeShowsNoReward) {
    SideEventWorld w;
    w.rankController->SetOfficialRank(4);
    OfficialRankView* view = Open(w);
    ASSERT_NE(view, nullptr);
    // No tap comes before this reply, so the screen has to react to the reply itself. Rank 5 adds
    // no items and leaves the bonus at 230 HP and 50 attack.
    w.PromotionReply(0, 5);
    w.Step(1.2);
    w.Step();
    EXPECT_FALSE(w.ui->IsOpening("ui/get_award/get_award_view"));
    EXPECT_FALSE(w.ui->IsOpening("ui/hero/star_success_view"));
}

}  // namespace
