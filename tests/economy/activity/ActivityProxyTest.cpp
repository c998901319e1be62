/*
 * Checks how the activity proxy turns server records into the answers the screens ask for: what is
 * listed and in which order, what can be claimed, and what a shop price becomes. A test builds
 * records with Act and Rows, delivers them through List or Update, sets resources or the clock on
 * its ActivityWorld, and then questions the proxy. Many claim rules are asked about a record
 * directly, with no list delivered. Effects outside the proxy are read from the shops, the
 * lottery, the reminder feed and the registered callbacks. The world's clock stands at Noon unless
 * a test moves it, and the player starts at level 30.
 */
#include <gtest/gtest.h>

#include "economy/activity/ActivityProxy.h"
#include "economy/activity/ActivityShopDiscountInfo.h"
#include "economy/activity/ClientData.h"
#include "tests/economy/activity/ActivityWorld.h"
#include "tests/support/LogCapture.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"

namespace ActivityTest {
namespace {

using Zel::Game::EActivityViewType;
using Zel::Shop::Model::EShopType;
namespace R = Zel::UI::Reminder::ActivityProxy;

// --- the full list: filter and order

struct FilterCase {
    const char* name;
    // The lowest level that sees the activity: the player is at 30, so 30 is listed and 31 is not.
    uint32_t playerLev;
    // First and last second of display, both inclusive. With the clock at Noon, a window of Noon -
    // 10 to Noon is still listed and one ending at Noon - 1 is not.
    uint32_t showBegin;
    uint32_t showEnd;
    uint32_t closed;
    bool listed;
};

TEST(ActivityListTest, FilterByLevelDisplayWindowAndClosed) {
    const FilterCase cases[] = {
        {"begins this second", 0, Noon, Noon + 10, 0, true},
        {"ends this second", 0, Noon - 10, Noon, 0, true},
        {"begins a second later", 0, Noon + 1, Noon + 10, 0, false},
        {"ended a second ago", 0, Noon - 10, Noon - 1, 0, false},
        {"at the player's level", 30, Noon - 10, Noon + 10, 0, true},
        {"one level above the player", 31, Noon - 10, Noon + 10, 0, false},
        {"closed", 0, Noon - 10, Noon + 10, 1, false},
    };
    for (const FilterCase& c : cases) {
        ActivityWorld w;
        P::ClientActivity a = Act(5, 1);
        a.set_playerlev(c.playerLev);
        a.set_showbegintime(c.showBegin);
        a.set_showendtime(c.showEnd);
        a.set_closed(c.closed);
        // Activity 6 keeps the default settings and must be listed each time. It shows that the
        // list itself was taken in, so a missing 5 is the work of the filter.
        w.List({a, Act(6, 1)});
        EXPECT_EQ(w.proxy->GetClientActivityById(5) != nullptr, c.listed) << c.name;
        EXPECT_NE(w.proxy->GetClientActivityById(6), nullptr) << c.name;
    }
}

TEST(ActivityListTest, OrderedBySequenceThenId) {
    ActivityWorld w;
    // The third argument is the sequence. 9 and 3 tie at sequence 2 and arrive with the larger id
    // first, so keeping the order of arrival would give 4, 7, 9, 3 and fail.
    w.List({Act(9, 1, 2), Act(7, 1, 1), Act(3, 1, 2), Act(4, 1, 0)});
    EXPECT_EQ(w.ListedIds(), (std::vector<uint32_t>{4, 7, 3, 9}));
}

TEST(ActivityListTest, EmptyListReplyShowsItsWordAndKeepsTheList) {
    ActivityWorld w;
    w.List({Act(1, 1)});
    // An empty reply does not clear the list: activity 1 from the first reply stays. The exact
    // match on the fly texts also shows that the first, filled reply displayed no word.
    w.List({});
    EXPECT_EQ(w.ListedIds(), (std::vector<uint32_t>{1}));
    EXPECT_EQ(w.FlyTexts(), (std::vector<std::string>{ActivityWorld::Word(137000030)}));
}

TEST(ActivityListTest, ActivityTabListsClaimableFirstOtherTabsInListOrder) {
    ActivityWorld w;
    // Sequence 9 would put this one behind the waiting activity, which has 1. Its value of 100
    // meets the row of 100, and that alone moves it to the front of the Activity tab.
    P::ClientActivity claimable = Act(20, 1, 9);
    Rows(claimable, {100}, {0});
    claimable.set_value(100);
    P::ClientActivity waiting = Act(10, 1, 1);
    Rows(waiting, {100}, {0});
    // The fourth argument of Act is the tab. The two records with 2 come back under Welfare, and
    // the one with 3 must show up in neither tab read here.
    w.List({waiting, claimable, Act(30, 1, 0, 2), Act(31, 1, 5, 2), Act(40, 1, 0, 3)});
    // No tab has been set yet, so this reads the one the proxy starts on, which is Activity.
    EXPECT_EQ(w.proxy->CurValidClientActivityList().size(), 2u);
    EXPECT_EQ(w.proxy->CurValidClientActivityList()[0]->id(), 20u);
    w.proxy->ActivityViewType(EActivityViewType::Welfare);
    auto welfare = w.proxy->CurValidClientActivityList();
    ASSERT_EQ(welfare.size(), 2u);
    EXPECT_EQ(welfare[0]->id(), 30u);
    EXPECT_EQ(welfare[1]->id(), 31u);
    // The current tab is Welfare by now, but the answer depends on the kind passed in.
    EXPECT_TRUE(w.proxy->CanActivityGetReward(EActivityViewType::Activity));
    EXPECT_FALSE(w.proxy->CanActivityGetReward(EActivityViewType::TurnTable));
}

TEST(ActivityListTest, TheMainScreenReadsTheDotsThroughTheFeed) {
    ActivityWorld w;
    const Zel::UI::ReminderFeed& feed = Zel::UI::ReminderFeed::Get();
    // The feed answers before any list has arrived, with a count of 0.
    EXPECT_EQ(feed.Value(R::ClientActivityCount), 0);
    P::ClientActivity claimable = Act(20, 1);
    Rows(claimable, {100}, {0});
    claimable.set_value(100);
    // Type 50 has reached its first tier, 60 of 60, which lights the daily recharge dot. No type
    // 51 is listed, so the first recharge dot stays dark.
    P::ClientActivity daily = Act(21, 50);
    Rows(daily, {60, 300}, {0, 0});
    daily.set_value(60);
    w.List({claimable, daily, Act(22, 99)});
    EXPECT_EQ(feed.Value(R::ClientActivityCount), 3);
    // Some feed names carry an argument. Kind 1 is lit by the claimable record, while kind 4 has
    // nothing to claim.
    EXPECT_TRUE(feed.Test(R::CanActivityGetReward(1)));
    EXPECT_FALSE(feed.Test(R::CanActivityGetReward(4)));
    EXPECT_TRUE(feed.Test(R::CanEveryDayRechargeRewardGetReward));
    EXPECT_FALSE(feed.Test(R::CanNewFirstRechargeRewardGetReward));
    // This name asks whether a record of the type is listed at all, so type 99 passes without
    // anything to claim.
    EXPECT_TRUE(feed.Test(R::GetClientActivityByType(99)));
}

// --- update notices

TEST(ActivityUpdateTest, PartialUpdateIsMergedIntoTheHeldRecord) {
    ActivityWorld w;
    P::ClientActivity a = Act(1, 1);
    Rows(a, {100, 200}, {0, 0});
    a.set_value(50);
    w.List({a});
    // The pointer is taken before the update so that the test can tell a change in place from a
    // replaced record. A page holding the old pointer would miss the news if the record were
    // swapped.
    auto held = w.proxy->GetClientActivityById(1);
    P::ClientActivity update;
    update.set_id(1);
    // The update carries the id and the marks, nothing else. The marks must replace the held ones:
    // a plain protobuf merge appends repeated fields, which would give 0, 0, 1, 0 and leave mark 0
    // unclaimed.
    update.add_rewardgot(1);
    update.add_rewardgot(0);
    w.Update({update});
    auto after = w.proxy->GetClientActivityById(1);
    EXPECT_EQ(after, held);  // the record the pages hold
    EXPECT_EQ(after->actype(), 1u);
    EXPECT_EQ(after->value(), 50u);
    EXPECT_EQ(after->values_size(), 2);
    EXPECT_EQ(after->rewardgot(0), 1u);
    EXPECT_EQ(after->showendtime(), Noon + 86400);
}

TEST(ActivityUpdateTest, NewActivityIsFilteredLikeTheListAndAppendedAtTheEnd) {
    ActivityWorld w;
    w.List({Act(1, 1, 1), Act(3, 1, 3)});
    // Needs level 60 against the player's 30, so the update adds nothing.
    P::ClientActivity hidden = Act(2, 1, 2);
    hidden.set_playerlev(60);
    w.Update({hidden});
    EXPECT_EQ(w.ListedIds(), (std::vector<uint32_t>{1, 3}));
    // Sequence 2 would sort between 1 and 3 in a full list, but an update does not sort again, so
    // the activity lands last.
    w.Update({Act(2, 1, 2)});
    EXPECT_EQ(w.ListedIds(), (std::vector<uint32_t>{1, 3, 2}));
}

TEST(ActivityUpdateTest, UpdateBeforeAnyListIsIgnored) {
    ActivityWorld w;
    // With no list held there is nothing to merge into or append to, so the count stays 0.
    w.Update({Act(1, 1)});
    EXPECT_EQ(w.proxy->ClientActivityCount(), 0);
}

TEST(ActivityUpdateTest, NewFirstPayWithValueAndOneMarkFiresTheHideCallback) {
    ActivityWorld w;
    // A list has to come first, because updates before it are dropped and the callback would not
    // fire.
    w.List({Act(1, 1)});
    int fired = 0;
    w.proxy->refreshFirstPayHideHandler.Add(w.root, [&] { ++fired; });
    P::ClientActivity pay = Act(70001, 7);
    // The value is above zero and there is exactly one mark. The mark itself is 0, so its presence
    // is enough, not a claim.
    pay.set_value(6);
    pay.add_rewardgot(0);
    w.Update({pay});
    EXPECT_EQ(fired, 1);
}

// --- claim rules per type

struct RowCase {
    const char* name;
    uint32_t type;
    uint32_t value;
    // The row's bound. What it is held against depends on the type: the value for type 1, the
    // player's level for 63, the VIP level for 24.
    uint32_t maxValue;
    // The mark does not mean the same for each type: set, it refuses a type 33 row that has
    // reached its value, while the type 26 case is claimable with it set.
    uint32_t rewardGot;
    uint32_t shareValue;
    uint32_t curTimes;
    uint32_t maxTimes;
    uint32_t level;
    uint32_t vip;
    bool claimable;
};

TEST(ActivityClaimRuleTest, RowRuleByType) {
    // Three rows are easy to misread. The unbought login fund has 0 against 0 and is still
    // refused, since a value of 0 means not bought. For the level funds the value 1 just says
    // bought, and the bound is a level. VIP rows need an exact match: a row for VIP 4 is refused
    // to a VIP 5 player.
    const RowCase cases[] = {
        {"value reached", 1, 100, 100, 0, 0, 0, 0, 30, 0, true},
        {"value short", 1, 99, 100, 0, 0, 0, 0, 30, 0, false},
        {"value reached but claimed", 33, 5, 3, 1, 0, 0, 0, 30, 0, false},
        {"login fund not bought", 42, 0, 0, 0, 0, 0, 0, 30, 0, false},
        {"login fund bought and reached", 60, 3, 3, 0, 0, 0, 0, 30, 0, true},
        {"level fund bought, level reached", 63, 1, 30, 0, 0, 0, 0, 30, 0, true},
        {"level fund bought, level short", 59, 1, 31, 0, 0, 0, 0, 30, 0, false},
        {"VIP row at the player's VIP", 24, 0, 5, 0, 0, 0, 0, 30, 5, true},
        {"VIP row below the player's VIP", 25, 0, 4, 0, 0, 0, 0, 30, 5, false},
        {"done flag set", 26, 0, 0, 1, 0, 1, 0, 30, 0, true},
        {"done flag clear", 31, 0, 0, 0, 0, 0, 0, 30, 0, false},
        {"times reached", 27, 0, 0, 0, 0, 3, 3, 30, 0, true},
        {"times short", 27, 0, 0, 0, 0, 2, 3, 30, 0, false},
        {"shared", 4, 0, 0, 0, 1, 0, 0, 30, 0, true},
        {"not shared", 4, 0, 0, 0, 0, 0, 0, 30, 0, false},
        {"first pay paid", 7, 6, 0, 0, 0, 0, 0, 30, 0, true},
        {"first pay unpaid", 7, 0, 0, 0, 0, 0, 0, 30, 0, false},
        {"sale has no row rule", 10, 100, 0, 0, 0, 0, 0, 30, 0, false},
        {"unknown type", 64, 100, 0, 0, 0, 0, 0, 30, 0, false},
    };
    for (const RowCase& c : cases) {
        ActivityWorld w;
        w.Res(EBaseResType::Level, c.level);
        w.Res(EBaseResType::VipLevel, c.vip);
        P::ClientActivity a = Act(1, c.type);
        a.set_value(c.value);
        // Rule by rule check with the record passed in directly, so neither the list filter nor
        // the order plays a part. The last two arguments stay 0 in each case.
        EXPECT_EQ(
            w.proxy->IsReachAndGot(a, c.maxValue, c.rewardGot, c.shareValue, c.curTimes, c.maxTimes, 0, 0),
            c.claimable)
            << c.name;
    }
}

TEST(ActivityClaimRuleTest, GodOfWealthByDoneCountAndCooldown) {
    ActivityWorld w;
    P::ClientActivity a = Act(1, 43);
    // values holds the total number of operations. In everydonevalues, entry 0 is the number done
    // and entry 2 is the time the cooldown ends.
    a.add_values(3);
    a.add_everydonevalues(3);
    EXPECT_FALSE(w.proxy->CanGetReward(&a)) << "all operations done";
    a.set_everydonevalues(0, 1);
    a.add_everydonevalues(0);
    EXPECT_TRUE(w.proxy->CanGetReward(&a)) << "two entries, done below total";
    // The third entry starts the cooldown check; with just two entries there was none to wait for.
    // Noon + 10 is still ahead and blocks, while an end of exactly Noon counts as over.
    a.add_everydonevalues(Noon + 10);
    EXPECT_FALSE(w.proxy->CanGetReward(&a)) << "cooldown running";
    a.set_everydonevalues(2, Noon);
    EXPECT_TRUE(w.proxy->CanGetReward(&a)) << "cooldown over";
}

TEST(ActivityClaimRuleTest, RecruitTheWealthWithoutValueNeedsLevelFifty) {
    ActivityWorld w;
    P::ClientActivity a = Act(1, 44);
    // The value is not set, so none of the four rows is reached by value and the level alone
    // decides.
    Rows(a, {100, 200, 300, 400}, {0, 0, 0, 0});
    w.Res(EBaseResType::Level, 49);
    EXPECT_FALSE(w.proxy->CanGetReward(&a));
    w.Res(EBaseResType::Level, 50);
    EXPECT_TRUE(w.proxy->CanGetReward(&a));
}

TEST(ActivityClaimRuleTest, MealWindowByServerClock) {
    // The bounds are clock times written as hours and minutes, 1200 and 1400, both inclusive. Noon
    // + 7200 is 14:00 and still open, one minute more is 14:01 and closed, and one minute before
    // noon is 11:59 and closed.
    const std::pair<uint32_t, bool> cases[] = {
        {Noon, true}, {Noon + 2 * 3600, true}, {Noon + 2 * 3600 + 60, false}, {Noon - 60, false}};
    for (const auto& [clock, open] : cases) {
        ActivityWorld w(clock);
        P::ClientActivity a = Act(1, 3);
        a.add_values(0);
        P::TodayTime* window = a.add_todaytimes();
        window->set_begintime(1200);
        window->set_endtime(1400);
        EXPECT_EQ(w.proxy->CanEat(a), open) << clock - Noon;
        EXPECT_EQ(w.proxy->CanGetReward(&a), open) << clock - Noon;
    }
}

TEST(ActivityClaimRuleTest, FundByKind) {
    ActivityWorld w;
    P::ClientActivity a = Act(1, 9);
    Rows(a, {30}, {0});
    // For the EveryOne kind, gettimes holds the buyers needed, entry 0 of everydonevalues the
    // buyers so far and entry 1 the claimed mark of the row.
    a.add_gettimes(100);
    a.add_everydonevalues(99);
    a.add_everydonevalues(0);
    EXPECT_FALSE(w.proxy->CanShowReminder(Zel::Activity::Model::ActivityFundType::OpenServer, a))
        << "not bought";
    EXPECT_FALSE(w.proxy->CanShowReminder(Zel::Activity::Model::ActivityFundType::EveryOne, a))
        << "99 buyers";
    // Buying opens the OpenServer row, as the player's level 30 meets its bound of 30. The
    // EveryOne row still waits for the hundredth buyer.
    a.set_value(1);
    EXPECT_TRUE(w.proxy->CanShowReminder(Zel::Activity::Model::ActivityFundType::OpenServer, a));
    a.set_everydonevalues(0, 100);
    EXPECT_TRUE(w.proxy->CanShowReminder(Zel::Activity::Model::ActivityFundType::EveryOne, a));
    a.set_everydonevalues(1, 1);
    EXPECT_FALSE(w.proxy->CanShowReminder(Zel::Activity::Model::ActivityFundType::EveryOne, a))
        << "row claimed";
}

struct LeftCase {
    const char* name;
    uint32_t diamonds;
    uint32_t price;
    uint32_t limit;
    uint32_t taken;
    // The smaller of what the diamonds buy and what the limit leaves: 250 / 100 gives 2 and 5 - 4
    // gives 1, so 1.
    uint32_t left;
};

TEST(ActivityClaimRuleTest, SaleUnitsLeftNeverWrap) {
    // In the last case an unsigned 5 - 7 would wrap to more than four billion, and the 1000 units
    // the diamonds buy would win. A price of 0 gives 0 and must not be divided by.
    const LeftCase cases[] = {
        {"bounded by the limit", 250, 100, 5, 4, 1},
        {"bounded by the diamonds", 250, 100, 5, 0, 2},
        {"price 0", 250, 0, 5, 0, 0},
        {"too poor", 99, 100, 5, 0, 0},
        {"more taken than the limit", 100000, 100, 5, 7, 0},
    };
    for (const LeftCase& c : cases) {
        ActivityWorld w;
        w.Res(EBaseResType::Diamond, c.diamonds);
        P::ClientActivity a = Act(1, 10);
        Rows(a, {c.price}, {c.taken});
        a.add_gettimes(c.limit);
        // Row 0 of the record as the proxy's callers see it, made after the limit has been added.
        const Zel::Activity::Model::ClientData row(a, 0);
        EXPECT_EQ(w.proxy->GetSaleRealTotalLeftCount(c.price, &row), c.left) << c.name;
        // A sale counts as claimable while at least one unit can still be bought.
        EXPECT_EQ(w.proxy->CanGetReward(&a), c.left != 0) << c.name;
    }
}

TEST(ActivityClaimRuleTest, ExchangeUnitsLeftByCostsAndLimit) {
    struct Case {
        const char* name;
        uint32_t gold;
        uint32_t diamonds;
        uint32_t limit;
        uint32_t taken;
        uint32_t left;
    };
    // Each unit costs 100 gold and 10 diamonds. In the first case gold allows 7 and diamonds 100,
    // so costs allow 7, but 5 - 2 leaves 3. A limit of 0 gives 0 units, not an endless supply.
    const Case cases[] = {
        {"costs allow 7, 3 left", 700, 1000, 5, 2, 3},
        {"one cost missing", 700, 0, 5, 0, 0},
        {"more taken than the limit", 700, 1000, 5, 9, 0},
        {"no limit", 700, 1000, 0, 0, 0},
    };
    for (const Case& c : cases) {
        ActivityWorld w;
        w.Res(EBaseResType::Gold, c.gold);
        w.Res(EBaseResType::Diamond, c.diamonds);
        P::ClientActivity a = Act(1, 12);
        a.add_rewardgot(c.taken);
        a.add_gettimes(c.limit);
        P::SourceList* costs = a.add_values2();
        *costs->add_source() = Source(1, 103, 100);
        *costs->add_source() = Source(1, 104, 10);
        const Zel::Activity::Model::ClientData row(a, 0);
        EXPECT_EQ(w.proxy->GetExchangeRealTotalLeftCount(&row), c.left) << c.name;
        EXPECT_EQ(w.proxy->CanGetReward(&a), c.left != 0) << c.name;
    }
}

TEST(ActivityClaimRuleTest, AFreeExchangeCostBoundsNothingAndDividesByNothing) {
    ActivityWorld w;
    w.Res(EBaseResType::Gold, 700);
    P::ClientActivity a = Act(1, 12);
    a.add_rewardgot(0);
    a.add_gettimes(5);
    P::SourceList* costs = a.add_values2();
    *costs->add_source() = Source(1, 103, 100);
    *costs->add_source() = Source(1, 104, 0);  // free: the player holds no diamonds at all
    // The free cost is left out of the reckoning: gold allows 700 / 100 = 7 and the limit cuts
    // that to 5. Counting the missing diamonds would give 0.
    const Zel::Activity::Model::ClientData row(a, 0);
    EXPECT_EQ(w.proxy->GetExchangeRealTotalLeftCount(&row), 5u);
}

TEST(ActivityClaimRuleTest, WelfareDotForAnUnsignedDayWithSignInOpen) {
    ActivityWorld w;
    // A Welfare record with nothing to claim, so the dot can come from the online prize or the
    // sign-in alone.
    w.List({Act(1, 1, 0, 2)});
    Zel::Welfare::Model::SignInProxy::Instance()->CurrDayIsSign = true;
    // An online prize to take lights the dot whatever the sign-in says.
    ASSERT_TRUE(w.proxy->CanGetPrize());
    EXPECT_TRUE(w.proxy->CanActivityGetReward(EActivityViewType::Welfare));
    // Takes the online prizes away, so from here on the sign-in decides the dot.
    w.game->OnlineRewardInfoList().clear();
    ASSERT_FALSE(w.proxy->CanGetPrize());
    EXPECT_FALSE(w.proxy->CanActivityGetReward(EActivityViewType::Welfare));
    Zel::Welfare::Model::SignInProxy::Instance()->CurrDayIsSign = false;
    // Makes sure the function is open at the starting level; otherwise the next check could not
    // tell an unsigned day from a closed function.
    ASSERT_TRUE(w.game->FunctionIsOpen(Zel::Game::FunctionType::SignIn, false));
    EXPECT_TRUE(w.proxy->CanActivityGetReward(EActivityViewType::Welfare));
    w.Res(EBaseResType::Level, 4);  // below the sign-in function
    EXPECT_FALSE(w.proxy->CanActivityGetReward(EActivityViewType::Welfare));
}

// --- weekday rows

TEST(ActivityWeekdayTest, DailyRowsNeedSevenRows) {
    ActivityWorld w;  // a Wednesday
    P::ClientActivity week = Act(1, 36);
    for (uint32_t d = 0; d < 7; ++d) {
        week.add_values(100 + d);
        *week.add_rewards()->add_source() = Source(1, 104, d + 1);
    }
    // Days are counted from Sunday as 0, so Wednesday is row 3: target 100 + 3 and reward count 3
    // + 1.
    EXPECT_EQ(w.proxy->GetEveryDayRechargeTarget(&week), 103u);
    ASSERT_NE(w.proxy->GetEveryDayReward(&week), nullptr);
    EXPECT_EQ(w.proxy->GetEveryDayReward(&week)->Get(0).sourcenum(), 4u);
    P::ClientActivity shortWeek = Act(2, 36);
    for (uint32_t d = 0; d < 3; ++d) {
        shortWeek.add_values(100 + d);
        *shortWeek.add_rewards()->add_source() = Source(1, 104, d + 1);
    }
    // Row 3 does not exist in a week of three rows. The target falls back to 0 and the reward to
    // null, so a caller has to check the reward before reading it.
    EXPECT_EQ(w.proxy->GetEveryDayRechargeTarget(&shortWeek), 0u);
    EXPECT_EQ(w.proxy->GetEveryDayReward(&shortWeek), nullptr);
}

// --- discounts

TEST(ActivityDiscountTest, DiscountActivityChangesShopAndDrawPricesAndItsEndRestoresThem) {
    ActivityWorld w;
    P::ClientActivity d = Act(1, 38);
    d.set_closed(1);  // a closed discount activity still applies
    d.set_value(8000);
    // 4 is the arena shop and 102 a lottery draw, so one record reaches both the shops and the
    // lottery.
    Rows(d, {4, 102});
    // With the record's value set, its 8000 applies to both rows; these entries of 1 are not taken
    // as rates.
    d.add_everyvalues(1);
    d.add_everyvalues(1);
    w.List({d, Act(2, 1)});
    EXPECT_EQ(w.shops->GetActivityDiscountData(EShopType::ArenaShop), 8000u);
    // Rates are in ten-thousandths: 500 * 8000 / 10000 = 400, and likewise 300 becomes 240. The
    // guild shop is not among the rows and keeps its price.
    EXPECT_EQ(w.shops->DiscountedPrice(EShopType::ArenaShop, 500), 400u);
    EXPECT_EQ(w.lottery->DiscountedCost(102, 300), 240u);
    EXPECT_EQ(w.shops->DiscountedPrice(EShopType::GuildShop, 500), 500u);
    // The proxy hands out a base pointer; the cast gives null if the record was not wrapped as a
    // shop discount.
    auto info = std::dynamic_pointer_cast<Zel::Activity::Model::ActivityShopDiscountInfo>(
        w.proxy->GetClientActivityInfo(1));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GoShopFuncType(), Zel::Game::FunctionType::Astrology);
    EXPECT_NE(info->DiscountWord().find("8"), std::string::npos);

    w.Clock(Noon + 86400 + 59);  // up to a minute after its end it still counts
    EXPECT_EQ(w.shops->DiscountedPrice(EShopType::ArenaShop, 500), 400u);
    w.Clock(Noon + 86400 + 60);
    EXPECT_EQ(w.shops->DiscountedPrice(EShopType::ArenaShop, 500), 500u);
    // Back inside the activity's time, so the full price after the next list comes from the record
    // being gone, not from its end.
    w.Clock(Noon);
    w.List({Act(2, 1)});  // the next list without it
    EXPECT_EQ(w.shops->DiscountedPrice(EShopType::ArenaShop, 500), 500u);
    EXPECT_EQ(w.lottery->DiscountedCost(102, 300), 300u);
}

TEST(ActivityDiscountTest, DiscountText) {
    using Zel::Activity::Model::ActivityShopDiscountInfo;
    // Tenths with the trailing zero dropped. 8550 gives 8.5 and not 8.6, so further digits are cut
    // off, not rounded.
    EXPECT_EQ(ActivityShopDiscountInfo::DiscountText(8500), "8.5");
    EXPECT_EQ(ActivityShopDiscountInfo::DiscountText(8000), "8");
    EXPECT_EQ(ActivityShopDiscountInfo::DiscountText(8550), "8.5");
}

// --- month cards

TEST(ActivityCardTest, CardStatusByCalendarDayAcrossADayChange) {
    ActivityWorld w;
    P::ClientActivity cards = Act(1, 15);
    P::ClientMonthCard* c = cards.add_card();
    c->set_index(1);
    // Bought three days ago with a term of 30 days, which leaves 27. The last claim was at eleven
    // this morning, so today's share is taken.
    c->set_starttime(Noon - 3 * 86400);
    c->set_gettime(Noon - 3600);
    w.List({cards});
    const auto* status = w.proxy->GetCardStatus(1);
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->HasBoughtCard());
    EXPECT_EQ(status->RemainDays(), 27);
    EXPECT_TRUE(status->AlreadyReceivedToday());
    EXPECT_FALSE(w.proxy->CanGetReward(w.proxy->GetClientActivityById(1).get()));

    int refreshed = 0;
    w.proxy->refreshCardStatusDelegate.Add(w.root, [&] { ++refreshed; });
    // Barely twelve hours later, yet one day fewer remains and the card can be claimed again: the
    // calendar day counts, not 24 hours. The clock moves first, then DailyRefresh works out the
    // statuses and fires the callback once.
    w.Clock(Noon + 12 * 3600 + 1);  // just past midnight
    w.proxy->DailyRefresh();
    EXPECT_EQ(refreshed, 1);
    EXPECT_FALSE(w.proxy->GetCardStatus(1)->AlreadyReceivedToday());
    EXPECT_EQ(w.proxy->GetCardStatus(1)->RemainDays(), 26);
    EXPECT_TRUE(w.proxy->CanGetReward(w.proxy->GetClientActivityById(1).get()));

    w.Clock(Noon + 27 * 86400);  // the thirtieth day since it was bought
    w.proxy->DailyRefresh();
    EXPECT_EQ(w.proxy->GetCardStatus(1)->RemainDays(), 0);
    // With no days left the card reads as not bought.
    EXPECT_FALSE(w.proxy->GetCardStatus(1)->HasBoughtCard());
}

TEST(ActivityCardTest, NewDayNoticeRefreshesTheCards) {
    ActivityWorld w;
    P::ClientActivity cards = Act(1, 15);
    P::ClientMonthCard* c = cards.add_card();
    c->set_index(3);
    c->set_starttime(Noon - 86400);
    c->set_gettime(Noon);
    w.List({cards});
    EXPECT_TRUE(w.proxy->GetCardStatus(3)->AlreadyReceivedToday());
    // The notice has no fields set, so the new day is read from the clock, which must be moved
    // before the delivery. DailyRefresh is not called by the test here; the notice has to bring
    // the refresh about.
    w.Clock(Noon + 86400);
    P::LOBBY2CLIENT_NewDayUpdate_Ntf ntf;
    w.Deliver(P::LOBBY2CLIENT_NEWDAYUPDATE_NTF, ntf);
    EXPECT_FALSE(w.proxy->GetCardStatus(3)->AlreadyReceivedToday());
}

// --- passwords and the wealth history

TEST(ActivityPasswordTest, PhrasesAndStates) {
    ActivityWorld w;
    // The phrase source is a static hook that outlives this test, so the last line sets it back to
    // null.
    ActivityProxy::passwordPhrase = [](uint32_t id) { return "phrase" + std::to_string(id); };
    EXPECT_EQ(w.proxy->isPasswordChat("phrase1"), 0u) << "no list yet";
    std::vector<P::PassWordState> states(2);
    states[0].set_id(1);
    states[0].set_state(1);
    states[1].set_id(2);
    states[1].set_state(0);
    int fired = 0;
    w.proxy->updatePasswordState.Add(w.root, [&] { ++fired; });
    w.proxy->updatePasswordStates(states);
    // The result is the id of the password whose phrase matches, and 0 for no match. The whole
    // phrase has to match: the bare beginning is not enough.
    EXPECT_EQ(w.proxy->isPasswordChat("phrase2"), 2u);
    EXPECT_EQ(w.proxy->isPasswordChat("phrase"), 0u);
    EXPECT_FALSE(w.proxy->isAlreadyGetPasswordChatReward("phrase2"));
    P::PassWordState got;
    got.set_id(2);
    got.set_state(2);
    // Changes one entry and leaves the rest. State 2 means the reward is taken, where 0 did not,
    // and this update fires the callback a second time.
    w.proxy->updatePasswordOneState(got);
    EXPECT_TRUE(w.proxy->isAlreadyGetPasswordChatReward("phrase2"));
    EXPECT_EQ(fired, 2);
    ActivityProxy::passwordPhrase = nullptr;
}

TEST(ActivityWealthTest, HistoryInGroupsOfFour) {
    ActivityWorld w;
    // Two groups of four and a stray 7, which is dropped. The fourth number of each group is the
    // money: 500 + 900 = 1400. The third picks the word: 1 takes a text of its own, and 3 is
    // filled into the other.
    w.proxy->SetWealthListData({Noon, 100, 1, 500, Noon + 5, 200, 3, 900, 7});
    EXPECT_EQ(w.proxy->TotalMoney(), 1400u);
    const auto lines = w.proxy->GetWealthList();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find(ActivityWorld::Word(137000811)), std::string::npos);
    EXPECT_NE(lines[1].find(GameBase::Language::Language::GetLanguageById(137000812, 3)), std::string::npos);
}

}  // namespace
}  // namespace ActivityTest

namespace ActivityTest {
namespace {

TEST(ActivityListTest, LevelAndDiamondChangesTellTheMainScreen) {
    ActivityWorld w;
    std::vector<std::string> changed;
    // Added after the world is built, so changes made while setting it up are not recorded. The
    // prefix keeps out names that belong to other owners.
    Zel::UI::ReminderFeed::Get().changed.Add(w.root, [&](const std::string& name) {
        if (name.starts_with(R::Owner))
            changed.push_back(name);
    });
    w.Res(EBaseResType::Diamond, 500);
    // Gold must not add a second entry; the single expected one comes from the diamonds.
    w.Res(EBaseResType::Gold, 500);
    EXPECT_EQ(changed, (std::vector<std::string>{R::Owner}));
    // The feed is shared, and the callback writes to a local vector that is destroyed before the
    // world is, so it has to be taken off here.
    Zel::UI::ReminderFeed::Get().changed.RemoveAll(w.root);
}

}  // namespace
}  // namespace ActivityTest

namespace ActivityTest {
namespace {

TEST(ActivityDiscountTest, PerShopDiscountsAndRowsWithoutAShop) {
    ActivityWorld w;
    P::ClientActivity d = Act(1, 38);
    Rows(d, {5, 101});
    // The record has no value of its own, so each row uses its own rate: 9000 for shop 5 and 8500
    // for draw 101.
    d.add_everyvalues(9000);
    d.add_everyvalues(8500);
    d.add_everyvalues(7000);  // no shop number for it
    // Has to exist before the list is delivered, as the messages are written while the list is
    // taken in.
    ZelTest::LogCapture log;
    w.List({d});
    // The one entry without a shop number is expected to leave three messages over this delivery.
    EXPECT_EQ(log.Count("ca.values Err"), 3u);
    EXPECT_EQ(w.shops->GetActivityDiscountData(EShopType::GuildShop), 9000u);
    EXPECT_EQ(w.lottery->GetActivityDiscountData(101), 8500u);
    // The rate of 7000 must be dropped and not filed under the Null shop.
    EXPECT_EQ(w.shops->GetActivityDiscountData(EShopType::Null), 0u);
    auto info = std::dynamic_pointer_cast<Zel::Activity::Model::ActivityShopDiscountInfo>(
        w.proxy->GetClientActivityInfo(1));
    ASSERT_NE(info, nullptr);
    // The place to go follows the record's rows: 5 and 101 lead to LotteryDiamond, while 4 and 102
    // in the earlier test led to Astrology.
    EXPECT_EQ(info->GoShopFuncType(), Zel::Game::FunctionType::LotteryDiamond);
}

}  // namespace
}  // namespace ActivityTest
