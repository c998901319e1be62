/*
 * Checks a share lottery from the activity data through to the rows and dialog on screen. Apart
 * from one test of the pure limit calculation, the tests open the view in a simulated world, feed
 * it server replies and read the result from the rows, the view's model or the captured outgoing
 * requests. A list reply has to come before rows are read, since no rows exist until it arrives.
 * Each test builds its own world, so no counts carry over between tests.
 */
#include <gtest/gtest.h>

#include "economy/activity/ActivityLotteryInfo.h"
#include "economy/minigames/ActivityLotteryView.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIProgressBar.h"
#include "tests/economy/activity/ActivityWorld.h"
#include "ui/widgets/CommonChooseNumView.h"

namespace ActivityTest {
namespace {

using Zel::Activity::View::ActivityLotteryTemplate;
using Zel::Activity::View::ActivityLotteryView;
using Zel::Activity::View::ActivityLotteryWinnerTemplate;
using Zel::UI::CommonChooseNumView;

constexpr uint32_t LotteryId = 9711403;

// Lot k: shares[k] shares, a limit of limits[k] a player, prize item 700 + k, 5 gold a share.
P::ClientActivity Lottery(const std::vector<uint32_t>& shares, const std::vector<uint32_t>& limits) {
    // Both vectors are indexed by the same k, so limits needs at least as many entries as shares.
    P::ClientActivity a = Act(LotteryId, 39);
    for (size_t k = 0; k < shares.size(); ++k) {
        a.add_values(shares[k]);
        a.add_everyvalues(limits[k]);
        a.add_gettimes(0);
        *a.add_rewards()->add_source() = Source(2, 700 + static_cast<uint32_t>(k), 1);
        *a.add_values2()->add_source() = Source(1, 103, 5);
    }
    return a;
}

// The constructor's order matters: the activity must be listed before Show looks it up by id, and
// the view must be open before it can take data.
struct LotteryWorld : ActivityWorld {
    ActivityLotteryView* view = nullptr;
    explicit LotteryWorld(const P::ClientActivity& a) {
        Res(EBaseResType::Gold, 100000);
        List({a});
        view = ui->Open<ActivityLotteryView>(ActivityLotteryView::PATH);
        Step(0.0);
        Show();
    }
    // The null check lets a failed open reach the test's ASSERT_NE instead of crashing in the
    // constructor.
    void Show() {
        if (view)
            view->SetData(proxy->GetClientActivityById(LotteryId), true);
    }
    // The list reply: sold and own shares and wins per lot, and the winners' names.
    void ListReply(const std::vector<uint32_t>& num, const std::vector<uint32_t>& mine,
                   const std::vector<uint32_t>& win, const std::vector<std::string>& winners = {}) {
        // num, mine and win are parallel, with one entry per lot in lot order.
        P::LOBBY2CLIENT_Auction_Info_Ret ret;
        ret.set_activityid(LotteryId);
        for (uint32_t v : num) ret.add_num(v);
        for (uint32_t v : mine) ret.add_buynum(v);
        for (uint32_t v : win) ret.add_win(v);
        for (const std::string& n : winners) {
            auto* w = ret.add_info();
            w->set_name(n);
            w->set_serverid(2);
            w->set_servername("Oak");
            *w->mutable_source() = Source(2, 700, 1);
        }
        Deliver(P::LOBBY2CLIENT_GET_LIST_SELF, ret);
        Step(0.0);
    }
    // A ret of 0 accepts the purchase and bought is the number of shares gained; the refusals in
    // these tests pass 0 for bought.
    void BuyReply(uint32_t ret, uint32_t index, uint32_t bought) {
        P::LOBBY2CLIENT_Buy_Auction_Ret r;
        r.set_ret(ret);
        r.set_index(index);
        r.set_buynum(bought);
        r.set_activityid(LotteryId);
        Deliver(P::LOBBY2CLIENT_BUY_AUCTION_SELF, r);
        Step(0.0);
    }
    // Rows come back in child order, which the tests treat as lot order. Fetch them again after a
    // reply instead of relying on earlier pointers.
    std::vector<ActivityLotteryTemplate*> Rows() const {
        std::vector<ActivityLotteryTemplate*> out;
        for (auto& c : view->gdItems->gameObject()->children())
            if (auto* t = c->GetComponent<ActivityLotteryTemplate>())
                out.push_back(t);
        return out;
    }
    size_t Winners() const { return static_cast<size_t>(view->gdWinners->gameObject()->childCount()); }
};

// The result is the total a player may own, not how many more can be bought. In the first case 10
// - 7 leaves 3, plus 4 owned gives 7, under the limit of 10. With 15 sold of 10, an unsigned
// subtraction would wrap, and capping that at the limit would give 10 instead of 0.
TEST(ActivityLotteryTest, BuyLimitIsTheLotLimitWithinTheSharesLeftAndNeverWraps) {
    struct Case {
        uint32_t limit, total, mine, joined, want;
    };
    const Case cases[] = {
        {10, 10, 4, 7, 7},   // 3 shares left on top of the 4 owned
        {5, 100, 0, 10, 5},  // the lot's limit
        {10, 10, 0, 10, 0},  // sold out
        {10, 10, 0, 15, 0},  // more sold than the lot has: 0, not a wrapped huge number
        {0, 10, 0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ActivityLotteryTemplate::BuyLimitOf(c.limit, c.total, c.mine, c.joined), c.want)
            << c.limit << " " << c.total << " " << c.mine << " " << c.joined;
}

TEST(ActivityLotteryTest, BuyDialogCapsAtTheBuyLimitAndSendsTheChosenCount) {
    LotteryWorld w(Lottery({10, 20}, {10, 2}));
    ASSERT_NE(w.view, nullptr);
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBYBUY_GetAuctionList_Req>().size(), 1u)
        << "a fresh model asks for the list";
    EXPECT_TRUE(w.Rows().empty()) << "the rows wait for the list";
    w.ListReply({7, 0}, {4, 0}, {0, 0});
    auto rows = w.Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->_buyLimit, 7u);
    EXPECT_TRUE(rows[0]->ReceiveBtn->activeSelf());
    rows[0]->ClickButton();
    auto* dialog = w.ui->Get<CommonChooseNumView>(CommonChooseNumView::PATH);
    ASSERT_NE(dialog, nullptr);
    // The dialog offers only the additional shares: a buy limit of 7 less the 4 already owned.
    EXPECT_EQ(dialog->MaxCount(), 3u);
    // Asking for 10 overshoots on purpose, to show that the count is clamped to 3.
    dialog->ClickAdd(10);
    EXPECT_EQ(dialog->Count(), 3u);
    dialog->ClickConfirm();
    auto sent = w.Sent<P::CLIENT2LOBBYBUY_BuyAuction_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->index(), 0u);
    EXPECT_EQ(sent[0]->buynum(), 3u);

    w.BuyReply(0, 0, 3);
    rows = w.Rows();
    // The accepted 3 shares are added to both counts without a new list reply: 7 + 3 sold and 4 +
    // 3 owned. The bar is then 10 / 10.
    EXPECT_EQ(w.view->_info->JoinedNum(0), 10u);
    EXPECT_EQ(w.view->_info->MyBuyNum(0), 7u);
    EXPECT_FLOAT_EQ(rows[0]->progressBar->value(), 1.0f);
    EXPECT_FALSE(rows[0]->ReceiveBtn->activeSelf()) << "sold out";
}

TEST(ActivityLotteryTest, RowStatesAndRefusals) {
    LotteryWorld w(Lottery({10, 10, 10, 10}, {5, 5, 5, 5}));
    ASSERT_NE(w.view, nullptr);
    // Open; own limit reached; sold out and won; sold out and not won.
    w.ListReply({2, 5, 10, 10}, {0, 5, 3, 0}, {0, 0, 1, 0}, {"Ann"});
    auto rows = w.Rows();
    ASSERT_EQ(rows.size(), 4u);
    struct Want {
        bool button;
        std::string word;
    };
    // Lot 1 still has 5 shares left, but the player owns 5 of 5 allowed. Lot 2 is closed by being
    // sold out, as its 3 owned shares are below the limit.
    const Want wants[] = {{true, ""}, {false, "Highest reached"}, {false, "You won"}, {false, "Not won"}};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(rows[k]->ReceiveBtn->activeSelf(), wants[k].button) << k;
        if (!wants[k].button) {
            EXPECT_EQ(rows[k]->ConditionNotReachedLabel->text(), wants[k].word) << k;
        }
    }
    EXPECT_EQ(w.Winners(), 1u);
    EXPECT_FALSE(w.view->lbNoWinnerHint->gameObject()->activeSelf());

    // 361 marks lot 0 sold out, 360 and 362 the own share full; each flies the refusal.
    w.BuyReply(361, 0, 0);
    rows = w.Rows();
    EXPECT_FALSE(rows[0]->ReceiveBtn->activeSelf());
    EXPECT_EQ(rows[0]->ConditionNotReachedLabel->text(), "Not won");
    // The list left 8 of 10 shares, so the refusal alone brings the remainder to 0.
    EXPECT_EQ(w.view->_info->RemainNum(0), 0u);
    // A reply for a lot beyond the list changes nothing and does not crash.
    w.BuyReply(0, 99, 3);
    EXPECT_EQ(w.Rows().size(), 4u);
}

TEST(ActivityLotteryTest, OwnLimitRefusalTurnsAnOpenRowIntoTheLimitState) {
    // A new world per code is needed, because the first refusal already leaves the row at its
    // limit.
    for (uint32_t ret : {360u, 362u}) {
        LotteryWorld w(Lottery({10}, {5}));
        ASSERT_NE(w.view, nullptr);
        w.ListReply({2}, {1}, {0});
        ASSERT_TRUE(w.Rows()[0]->ReceiveBtn->activeSelf());
        w.BuyReply(ret, 0, 0);
        auto* row = w.Rows()[0];
        // The own count rises from 1 to the lot's limit of 5, although the reply reports 0 bought.
        EXPECT_EQ(w.view->_info->MyBuyNum(0), 5u) << ret;
        EXPECT_FALSE(row->ReceiveBtn->activeSelf()) << ret;
        EXPECT_EQ(row->ConditionNotReachedLabel->text(), "Highest reached") << ret;
    }
}

TEST(ActivityLotteryTest, ZeroShareLotShowsNoRateAndNoButton) {
    LotteryWorld w(Lottery({0, 10}, {5, 5}));
    ASSERT_NE(w.view, nullptr);
    w.ListReply({0, 0}, {0, 0}, {0, 0});
    auto rows = w.Rows();
    ASSERT_EQ(rows.size(), 2u);
    // With 0 shares in total the rate would be 0 / 0, so the bar must show a plain 0.
    EXPECT_FLOAT_EQ(rows[0]->progressBar->value(), 0.f);
    EXPECT_FALSE(rows[0]->ReceiveBtn->activeSelf());
    // The click is called directly although the button is hidden, so the handler itself must
    // refuse to open the dialog.
    rows[0]->ClickButton();
    EXPECT_FALSE(w.ui->IsOpen(CommonChooseNumView::PATH)) << "no dialog without a share to buy";
    EXPECT_TRUE(w.view->lbNoWinnerHint->gameObject()->activeSelf());
    EXPECT_EQ(w.view->lbNoWinnerHint->text(), "No winner yet");
}

TEST(ActivityLotteryTest, ListIsAskedAgainOnlyAfterFiveSeconds) {
    LotteryWorld w(Lottery({10}, {5}));
    ASSERT_NE(w.view, nullptr);
    w.ListReply({1}, {0}, {0});
    w.Step(2.0);
    w.Show();
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBYBUY_GetAuctionList_Req>().size(), 1u);
    EXPECT_EQ(w.Rows().size(), 1u) << "the held state shows at once";
    // The clock now stands at 2 + 3 = 5 seconds, so exactly five seconds is already enough for a
    // new request.
    w.Step(3.0);
    w.Show();
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBYBUY_GetAuctionList_Req>().size(), 2u);
}

}  // namespace
}  // namespace ActivityTest
