// The welfare panel's model, its tables and its red-dot checks.
#include <gtest/gtest.h>

#include <ctime>

#include "economy/welfare/DiaoChanRewardTables.h"
#include "economy/welfare/DiaoChanRewardUtil.h"
#include "game/EPrizeType.h"
#include "game/ERefershType.h"
#include "tests/economy/recharge/RechargeWorld.h"
#include "ui/reminder/ReminderNames.h"

namespace {

using namespace RechargeTest;
using Zel::Welfare::Model::DiaoChanRewardProxy;
using Zel::Welfare::Model::DiaoChanRewardUtil;
using Zel::Welfare::Model::EFindResType;
using Zel::Welfare::Model::FindrewardData;
using Zel::Welfare::Model::NewSignRewardData;
using Zel::Welfare::Model::SevenfundData;
namespace R = Zel::UI::Reminder::DiaoChanRewardUtil;

// Server seconds at noon of a day of January 2027.
uint32_t JanuaryDay(int day) {
    // tm_year counts from 1900 and tm_mon from 0, so 127 and 0 are January 2027. timegm reads the
    // fields as UTC, and noon keeps the same date in zones less than twelve hours away.
    std::tm t{};
    t.tm_year = 127;
    t.tm_mon = 0;
    t.tm_mday = day;
    t.tm_hour = 12;
    return static_cast<uint32_t>(timegm(&t));
}

// The month's flags with the given days signed.
uint32_t Days(std::initializer_list<int> days) {
    // Day d sets bit d - 1: days 1, 2 and 14 give 1 + 2 + 8192 = 8195. Days must lie between 1 and
    // 31, since 0 would shift by a negative amount.
    uint32_t bits = 0;
    for (int d : days) bits |= 1u << (d - 1);
    return bits;
}

// Stores one prize entry of the cumulative sign-in kind. The value is the number of signed days
// the reward asks for, and a nonzero got marks it as taken; a later call with the same value
// changes the answer for that reward.
void SetPrize(RechargeWorld& world, int32_t value, int32_t got) {
    P::PrizeInfo prize;
    prize.set_type(static_cast<int32_t>(Zel::Game::EPrizeType::NewSignReward));
    prize.set_value(value);
    prize.set_got(got);
    world.game->SetPrizeInfo(prize);
}

TEST(DiaoChanRewardTables, RowsGiveTheirRewardGroupsPricesAndOrder) {
    RechargeWorld world;
    auto row = FindrewardData::GetFindrewardData(30);
    ASSERT_TRUE(row);
    const auto diamond = row->GetRewardList(FindrewardData::DiamondGroup, EFindResType::RebelArmy);
    ASSERT_EQ(diamond.size(), 2u);
    EXPECT_EQ(diamond[0].count, 200u);
    EXPECT_EQ(diamond[1].subId, 104u);
    EXPECT_EQ(row->GetRewardList(FindrewardData::FreeGroup, EFindResType::Task).front().count, 150u);
    EXPECT_TRUE(row->GetRewardList(1, EFindResType::None).empty());
    // The price comes back as a pointer, so a missing price (null) stays distinct from a price of
    // 0. It is asserted before it is read.
    ASSERT_TRUE(row->DiamondCost(EFindResType::Task));
    EXPECT_EQ(*row->DiamondCost(EFindResType::Task), 60u);
    EXPECT_EQ(row->DiamondCost(EFindResType::None), nullptr);
    // A row whose price list is short holds no price for the later types.
    auto short_ = FindrewardData::GetFindrewardData(40);
    ASSERT_TRUE(short_);
    EXPECT_EQ(short_->DiamondCost(EFindResType::Crusade), nullptr);
    EXPECT_EQ(FindrewardData::GetFindrewardData(31), nullptr);

    EXPECT_EQ(NewSignRewardData::GetNewSignRewardDataCount(), 3u);
    std::vector<uint32_t> times;
    // Collected in the dictionary's own order, so the comparison checks the order of the rows as
    // well as their values.
    for (const auto& [id, r] : NewSignRewardData::GetNewSignRewardDic()) times.push_back(r->times);
    EXPECT_EQ(times, (std::vector<uint32_t>{2, 5, 10}));
    // A row without rewards is still loaded and counted among the three; only its reward list is
    // empty.
    EXPECT_TRUE(NewSignRewardData::GetNewSignRewardData(3)->signRewrads.empty());
    EXPECT_EQ(SevenfundData::GetSevenfundData(7)->awardArray.size(), 2u);
    EXPECT_EQ(Zel::Welfare::Model::FindexpData::GetFindexpData(30)->expArray,
              (std::vector<uint32_t>{100, 200, 0}));
}

TEST(DiaoChanRewardProxy, ASevenDayNoticePastTheLastDayStoresTheLastDay) {
    RechargeWorld world;
    P::LOBBY2CLIENT_SevenGifts_Ntf notice;
    notice.set_today(9);
    world.Deliver(P::LOBBY2CLIENT_SEVENGIFTS_NTF, notice);
    EXPECT_EQ(world.welfare->CurrDay(), 7u);
    EXPECT_EQ(world.welfare->CurrDay(), 7u);
}

TEST(DiaoChanRewardProxy, ARetrievalReplyMergesTheFirstMatchAndAlwaysRaisesItsRewards) {
    RechargeWorld world;
    // Each pair is an activity and its state, 0 for still to retrieve and 1 for retrieved.
    // Activity 4 is stored second, so it is read at index 1 below.
    world.welfare->ResFindStateNtf({{1, 0}, {4, 0}});
    int raised = 0;
    world.welfare->getFindResHandler.Add(&raised, [&](const DiaoChanRewardProxy::Rewards& r) {
        ++raised;
        EXPECT_EQ(r.size(), 1u);
    });
    google::protobuf::RepeatedPtrField<P::ClientSource> sources;
    P::ClientSource* s = sources.Add();
    s->set_sourcetype(1);
    s->set_sourceid(102);
    s->set_sourcenum(10);
    // An activity the stored list lacks changes nothing.
    world.welfare->GetRetrieveReward({{6, 1}}, sources);
    EXPECT_EQ(world.welfare->RetrieveStateList()[0].state, 0u);
    EXPECT_EQ(world.welfare->RetrieveStateList()[1].state, 0u);
    // Of two entries for one activity the first decides.
    world.welfare->GetRetrieveReward({{4, 1}, {4, 0}}, sources);
    EXPECT_EQ(world.welfare->RetrieveStateList().size(), 2u);
    EXPECT_EQ(world.welfare->RetrieveStateList()[1].state, 1u);
    // Both calls raised their rewards, including the one whose activity was not stored.
    EXPECT_EQ(raised, 2);
    world.welfare->getFindResHandler.Remove(&raised);
}

TEST(DiaoChanRewardProxy, TodayIsSignedByTheServerDateAndCountsAsSignedWithoutFlags) {
    RechargeWorld world;
    world.game->SetServerTime(JanuaryDay(15));
    // No flags have arrived yet, so today counts as signed while the number of signed days is
    // still 0.
    EXPECT_TRUE(world.welfare->TodayIsSigned());
    EXPECT_EQ(world.welfare->GetCurrntMonthSignedDayCount(), 0);
    // Once flags are known, today's own bit decides: three days are signed, but the 15th is not
    // among them.
    world.sign->UpdateNewSignInfo(Days({1, 2, 14}));
    EXPECT_FALSE(world.welfare->TodayIsSigned());
    EXPECT_EQ(world.welfare->GetCurrntMonthSignedDayCount(), 3);
    world.sign->UpdateNewSignInfo(Days({15}));
    EXPECT_TRUE(world.welfare->TodayIsSigned());
}

// One line of the make-up table: the day of the month, how many make-ups were already used, and
// the expected answer and price.
struct MakeUpCase {
    int day;
    uint32_t used;
    bool possible;
    uint32_t cost;
};

// The days open to a make-up are the past days of the month less the make-ups already used: on the
// 15th with 3 used, 14 - 3 = 11 are left. The price is looked up by the number used and stays at
// the last one when the list runs out, so the 4th costs 20.
TEST(DiaoChanRewardProxy, AMakeUpSignNeedsADayLeftAndCostsTheNthPrice) {
    // The refresh row of the month's make-ups holds 5;10;20.
    const MakeUpCase cases[] = {
        {1, 0, false, 0},                       // the 1st has no past day
        {15, 0, true, 5},                       // the first make-up
        {15, 1, true, 10},  {15, 3, true, 20},  // the 4th make-up costs the last price
        {15, 14, false, 0},                     // every past day made up
    };
    for (const MakeUpCase& c : cases) {
        RechargeWorld world;
        world.game->SetServerTime(JanuaryDay(c.day));
        world.game->SetRefreshCount(Zel::Game::ERefershType::MonthSignInFill, c.used);
        EXPECT_EQ(world.welfare->IsCanPrivilegedSign(false), c.possible) << c.day << "/" << c.used;
        EXPECT_EQ(world.welfare->GetPrivilegedSignCost(), c.cost) << c.day << "/" << c.used;
        // Passing false asks silently. The same question with true flies a word when no make-up is
        // possible, and says nothing when one is.
        EXPECT_TRUE(world.FlyTexts().empty());
        world.welfare->IsCanPrivilegedSign(true);
        EXPECT_EQ(world.FlyTexts().size(), c.possible ? 0u : 1u);
    }
}

TEST(DiaoChanRewardProxy, ACumulativeRewardIsTakenOnlyByItsOwnPrizeEntry) {
    RechargeWorld world;
    EXPECT_FALSE(world.welfare->IsSignRewardGot(2));
    // Reward 2 has an entry marked as taken, 5 has one not yet taken and 10 has none; only the
    // first counts as taken.
    SetPrize(world, 2, 1);
    SetPrize(world, 5, 0);
    EXPECT_TRUE(world.welfare->IsSignRewardGot(2));
    EXPECT_FALSE(world.welfare->IsSignRewardGot(5));
    EXPECT_FALSE(world.welfare->IsSignRewardGot(10));
}

TEST(DiaoChanRewardUtil, TheFourChecksFollowTheModel) {
    RechargeWorld world;
    world.game->SetServerTime(JanuaryDay(15));
    const Zel::UI::ReminderFeed& feed = Zel::UI::ReminderFeed::Get();
    // Runs the four checks afresh on each call, in the order offline experience, retrieval,
    // seven-day gifts and monthly sign-in.
    auto all = [&] {
        return std::vector<bool>{DiaoChanRewardUtil::CheckOfflineExp(), DiaoChanRewardUtil::CheckFindRes(),
                                 DiaoChanRewardUtil::CheckSevenDay(),
                                 DiaoChanRewardUtil::CheckNewSignIsNeedBeOpt()};
    };
    EXPECT_EQ(all(), (std::vector<bool>{false, false, false, false}));

    // Something is on offer only if an experience amount is nonzero and the last argument is 0.
    // With {0, 5} the dot shows, and a last argument of 1 turns it off again.
    world.welfare->InitOfflineExpState(60, {0, 0}, 0);
    EXPECT_FALSE(DiaoChanRewardUtil::CheckOfflineExp());
    world.welfare->InitOfflineExpState(60, {0, 5}, 0);
    EXPECT_TRUE(DiaoChanRewardUtil::CheckOfflineExp());
    EXPECT_EQ(feed.Value(R::CheckOfflineExp), 1);
    world.welfare->InitOfflineExpState(60, {0, 5}, 1);
    EXPECT_FALSE(DiaoChanRewardUtil::CheckOfflineExp());

    world.welfare->ResFindStateNtf({{1, 1}, {2, 1}});
    EXPECT_FALSE(DiaoChanRewardUtil::CheckFindRes());
    // One activity still at state 0 is enough, even though the other is retrieved.
    world.welfare->ResFindStateNtf({{1, 1}, {2, 0}});
    EXPECT_TRUE(DiaoChanRewardUtil::CheckFindRes());

    world.welfare->InitSevenDay(3, {1, 2, 3});
    EXPECT_FALSE(DiaoChanRewardUtil::CheckSevenDay());
    // Today's gift is claimed but day 2 was missed; an unclaimed earlier day keeps the dot on.
    world.welfare->InitSevenDay(3, {1, 3});
    EXPECT_TRUE(DiaoChanRewardUtil::CheckSevenDay());
    EXPECT_EQ(feed.Value(R::CheckSevenDay), 1);

    // Today signed, five days signed: the rewards of 2 and 5 days are reached.
    world.sign->UpdateNewSignInfo(Days({1, 2, 3, 4, 15}));
    SetPrize(world, 2, 1);
    SetPrize(world, 5, 0);
    EXPECT_TRUE(DiaoChanRewardUtil::CheckNewSignIsNeedBeOpt());
    // Both reached rewards are now taken and five signed days fall short of the third reward at
    // 10, so nothing is left to do.
    SetPrize(world, 5, 1);
    EXPECT_FALSE(DiaoChanRewardUtil::CheckNewSignIsNeedBeOpt());
    EXPECT_EQ(feed.Value(R::CheckNewSignIsNeedBeOpt), 0);
    // Today not signed.
    world.sign->UpdateNewSignInfo(Days({1, 2, 3, 4, 5}));
    // Five days are still signed and both reached rewards are taken, so the missing signature for
    // the 15th alone turns the dot on.
    EXPECT_TRUE(DiaoChanRewardUtil::CheckNewSignIsNeedBeOpt());
}

TEST(DiaoChanRewardUtil, TheMainScreenHearsOfEveryChange) {
    RechargeWorld world;
    std::vector<std::string> heard;
    Zel::UI::ReminderFeed::Get().changed.Add(&heard, [&](const std::string& name) { heard.push_back(name); });
    world.welfare->InitSevenDay(2, {});
    // Searches for the name instead of comparing the whole list, because one change may announce
    // other names too.
    EXPECT_NE(std::find(heard.begin(), heard.end(), R::CheckSevenDay), heard.end());
    heard.clear();
    P::LOBBY2CLIENT_MonthSignIn_Ret reply;
    reply.set_ret(0);
    reply.set_signtype(1);
    reply.set_monthsignvalue(1);
    world.Deliver(P::LOBBY2CLIENT_MONTHSIGNIN_RET, reply);
    EXPECT_NE(std::find(heard.begin(), heard.end(), R::CheckNewSignIsNeedBeOpt), heard.end());
    // The feed outlives this test and the handler holds a reference to heard, so it must be
    // removed before that vector is destroyed.
    Zel::UI::ReminderFeed::Get().changed.Remove(&heard);
}

}  // namespace
