// The monthly sign-in: the month's state from the server, signing, making up, the VIP double and the day
// and month changes.
#include <gtest/gtest.h>

#include "economy/activity/ActivityProxy.h"
#include "economy/welfare/SignInData.h"
#include "items/rewards/GetAwardView.h"
#include "tests/economy/recharge/RechargeWorld.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace RechargeTest;
using Zel::Game::EBaseResType;
using Zel::Welfare::Model::EsignInDoType;
using Zel::Welfare::Model::EsignInType;
using Zel::Welfare::Model::SignInData;

// Builds the server's month report. The place of a value in list is the zero-based key of a
// reward, and the value is its state: 1 signed, 2 signed with the VIP double. In calendar, bit n
// marks day n + 1, so 1 << 4 marks day 5.
P::LOBBY2CLIENT_SignInInfo_Ntf Month(uint32_t mon, std::vector<uint32_t> list, bool today, uint32_t owe = 0,
                                     uint32_t compensation = 0, uint32_t calendar = 0) {
    P::LOBBY2CLIENT_SignInInfo_Ntf msg;
    for (uint32_t v : list) msg.add_signlist(v);
    msg.set_bsigntoday(today);
    msg.set_owesignnum(owe);
    msg.set_compensationsignnum(compensation);
    msg.set_signmon(mon);
    msg.set_monthsignvalue(calendar);
    return msg;
}

// Builds the answer to a sign request. Type 1 is today's sign and type 2 a make-up. Only a
// success, ret 0, carries a reward source, so a refusal gives the client no award to show.
P::LOBBY2CLIENT_SignIn_Ret Signed(uint32_t ret, uint32_t type) {
    P::LOBBY2CLIENT_SignIn_Ret msg;
    msg.set_ret(ret);
    msg.set_signtype(type);
    if (ret == 0) {
        P::ClientSource* s = msg.add_sources();
        s->set_sourcetype(1);
        s->set_sourceid(103);
        s->set_sourcenum(1000);
    }
    return msg;
}

TEST(SignInData, RewardsSkipEmptyEntriesAndRefuseShortOnes) {
    RechargeWorld world;
    auto row = SignInData::GetSignInDataByDate(1);
    ASSERT_TRUE(row);
    ASSERT_EQ(row->signInRewards.size(), 4u);
    EXPECT_EQ(row->signInRewards[1].resource.subId, 104u);
    EXPECT_EQ(row->signInRewards[1].vipLevel, 2u);
    EXPECT_EQ(row->signInRewards[3].resource.count, 2000u);
    ZelTest::LogCapture log;
    // The row holds four rewards, so 5 is out of range. The lookup gives back an empty result and
    // logs it instead of reading past the list.
    EXPECT_FALSE(row->GetRewardInfo(5));
    EXPECT_TRUE(log.Contains("parameter Invalid"));
    // An entry with too few fields raises an exception, unlike an empty entry, which is skipped.
    EXPECT_THROW(SignInData::ParseRewards("1:103:5"), std::invalid_argument);
}

TEST(SignIn, TheMonthReportBuildsTheRewardsAndTheirStates) {
    RechargeWorld world;
    // Two list values mean two signed days, so the next reward to sign is key 2, which still has
    // the Null state. The three owed days and the one already made up come from fields of their
    // own and leave the count at 2.
    world.Deliver(P::LOBBY2CLIENT_SIGNIN_INFO_NTF, Month(1, {1, 2}, true, 3, 1, 1u << 4));
    EXPECT_EQ(world.sign->SignInInfoDic.size(), 4u);
    EXPECT_EQ(world.sign->SignInInfoDic.at(0)->SignInType, EsignInType::Normal);
    EXPECT_EQ(world.sign->SignInInfoDic.at(1)->SignInType, EsignInType::Vip);
    EXPECT_EQ(world.sign->SignInInfoDic.at(2)->SignInType, EsignInType::Null);
    EXPECT_EQ(world.sign->CurrIndex, 2);
    EXPECT_TRUE(world.sign->CurrDayIsSign);
    EXPECT_EQ(world.sign->CurrMonthSignInCount, 2u);
    EXPECT_EQ(world.sign->SignedCanSupplementCount, 3u);
    EXPECT_EQ(world.sign->SignedSupplementCount, 1u);
    // The calendar has 31 entries even though this month's row has four rewards, so its size must
    // not be taken from the reward table.
    ASSERT_EQ(world.sign->NewSignInInfoList.size(), 31u);
    EXPECT_TRUE(world.sign->IsNewSignDay(5));
    EXPECT_FALSE(world.sign->IsNewSignDay(4));
}

TEST(SignIn, AReportOfAnotherMonthRebuildsTheRewards) {
    RechargeWorld world;
    world.Deliver(P::LOBBY2CLIENT_SIGNIN_INFO_NTF, Month(1, {1}, true));
    // Month 1 has four rewards and month 2 has two. The second report must drop the old entries,
    // or the Normal state of key 0 would show on a reward of the new month.
    world.Deliver(P::LOBBY2CLIENT_SIGNIN_INFO_NTF, Month(2, {}, false));
    ASSERT_EQ(world.sign->SignInInfoDic.size(), 2u);
    EXPECT_EQ(world.sign->SignInInfoDic.at(0)->ResData.subId, 104u);
    EXPECT_EQ(world.sign->SignInInfoDic.at(0)->SignInType, EsignInType::Null);
    EXPECT_EQ(world.sign->DateID, 2u);
}

TEST(SignIn, AListLongerThanTheMonthKeepsTheStatesButTakesTheCounts) {
    RechargeWorld world;
    world.Deliver(P::LOBBY2CLIENT_SIGNIN_INFO_NTF, Month(2, {1}, true));
    // Month 2 has two rewards, so a list of three does not fit. The index stays 1 and today stays
    // signed although the report says false, while the count becomes 3 and the allowance 5.
    world.Deliver(P::LOBBY2CLIENT_SIGNIN_INFO_NTF, Month(2, {1, 1, 1}, false, 5));
    EXPECT_EQ(world.sign->CurrIndex, 1);
    EXPECT_TRUE(world.sign->CurrDayIsSign);
    EXPECT_EQ(world.sign->CurrMonthSignInCount, 3u);
    EXPECT_EQ(world.sign->SignedCanSupplementCount, 5u);
}

// The answer to a sign holds no VIP mark, so the client works out the double from its own level
// when the answer arrives. The level has to be set before that.
TEST(SignIn, SigningTodayMarksTheNextRewardAndTheVipDoubleFollowsTheClientsLevel) {
    struct Case {
        uint32_t vip;
        EsignInType want;
    };
    // the second reward doubles from VIP 2
    for (const Case c :
         {Case{0, EsignInType::Normal}, Case{2, EsignInType::Vip}, Case{5, EsignInType::Vip}}) {
        // Each case gets a world of its own, because a sign moves the index and the count on.
        RechargeWorld world;
        world.game->SetBaseRes(EBaseResType::VipLevel, c.vip);
        world.Deliver(P::LOBBY2CLIENT_SIGNIN_INFO_NTF, Month(1, {1}, false));
        int changes = 0;
        world.sign->SignInfoChangeHandler.Add(&changes, [&] { ++changes; });
        world.Deliver(P::LOBBY2CLIENT_SIGNIN_RET, Signed(0, 1));
        world.Step();
        EXPECT_EQ(world.sign->SignInInfoDic.at(1)->SignInType, c.want) << "vip " << c.vip;
        EXPECT_EQ(world.sign->CurrMonthSignInCount, 2u);
        EXPECT_TRUE(world.sign->CurrDayIsSign);
        // One answer raises one change, although it alters the reward state, the count and the
        // today flag together.
        EXPECT_EQ(changes, 1);
        EXPECT_TRUE(world.ui->IsOpen(Zel::GetAward::View::GetAwardView::PrefabPath));
    }
}

// A make-up moves one from the allowance to the supplement count and also adds to the month's
// count: one listed day and two make-ups give 3.
TEST(SignIn, AMakeUpCountsAndItsAllowanceStopsAtZero) {
    RechargeWorld world;
    world.Deliver(P::LOBBY2CLIENT_SIGNIN_INFO_NTF, Month(1, {1}, true, 1));
    world.Deliver(P::LOBBY2CLIENT_SIGNIN_RET, Signed(0, 2));
    EXPECT_EQ(world.sign->SignedSupplementCount, 1u);
    EXPECT_EQ(world.sign->SignedCanSupplementCount, 0u);
    world.Deliver(P::LOBBY2CLIENT_SIGNIN_RET, Signed(0, 2));  // the server allowed one more
    EXPECT_EQ(world.sign->SignedSupplementCount, 2u);
    // The allowance is unsigned, so taking one from 0 would give 4294967295 without the stop.
    EXPECT_EQ(world.sign->SignedCanSupplementCount, 0u);  // no wrap
    EXPECT_EQ(world.sign->CurrMonthSignInCount, 3u);
}

TEST(SignIn, ARefusedSignChangesNothingAndShowsTheWord) {
    RechargeWorld world;
    world.Deliver(P::LOBBY2CLIENT_SIGNIN_INFO_NTF, Month(1, {1}, false));
    // The non-zero ret is itself the id of the text shown to the player.
    world.Deliver(P::LOBBY2CLIENT_SIGNIN_RET, Signed(10200003, 1));
    EXPECT_EQ(world.sign->CurrMonthSignInCount, 1u);
    EXPECT_FALSE(world.sign->CurrDayIsSign);
    EXPECT_EQ(world.sign->SignInInfoDic.at(1)->SignInType, EsignInType::Null);
    EXPECT_EQ(world.FlyTexts(), (std::vector<std::string>{RechargeWorld::Word(10200003)}));
}

TEST(SignIn, OnlyASuccessfulSignRefreshesTheActivityTabs) {
    RechargeWorld world;
    auto* activity = world.root->AddComponent<Zel::Activity::Model::ActivityProxy>();
    world.Step(0.0);
    world.Deliver(P::LOBBY2CLIENT_SIGNIN_INFO_NTF, Month(1, {1}, false));
    int refreshes = 0;
    activity->refreshNotActivityHandle.Add(&refreshes, [&] { ++refreshes; });
    // The refusal goes first, so the single refresh counted at the end can come only from the
    // success.
    world.Deliver(P::LOBBY2CLIENT_SIGNIN_RET, Signed(10200003, 1));
    EXPECT_EQ(refreshes, 0);
    world.Deliver(P::LOBBY2CLIENT_SIGNIN_RET, Signed(0, 1));
    EXPECT_EQ(refreshes, 1);
    // The handler writes to a local that is destroyed before world, so it is taken off while both
    // still exist.
    activity->refreshNotActivityHandle.Remove(&refreshes);
}

TEST(SignIn, TheVipDoubleMarksItsDayAndABadDayIsRefused) {
    RechargeWorld world;
    world.Deliver(P::LOBBY2CLIENT_SIGNIN_INFO_NTF, Month(1, {1, 1}, true));
    // 99 is no key of this month, which makes the handler's first call visible.
    uint32_t key = 99;
    world.sign->PrevSignInfoChangeHandler.Add(&key, [&](uint32_t k) { key = k; });
    P::LOBBY2CLIENT_GetVipSignInReward_Ret ok;
    ok.set_ret(0);
    // The message counts days from one and the rewards count from zero, so day 2 marks key 1.
    ok.set_signday(2);
    world.Deliver(P::LOBBY2CLIENT_GET_VIPSIGNIN_REWARD_RET, ok);
    EXPECT_EQ(key, 1u);
    EXPECT_EQ(world.sign->SignInInfoDic.at(1)->SignInType, EsignInType::Vip);
    ZelTest::LogCapture log;
    // Day 0 has no key. It is logged and the handler is not called, so key keeps the 1 of the call
    // before.
    ok.set_signday(0);
    world.Deliver(P::LOBBY2CLIENT_GET_VIPSIGNIN_REWARD_RET, ok);
    EXPECT_EQ(key, 1u);
    EXPECT_TRUE(log.Contains("VIP double of sign-in 0"));
}

TEST(SignIn, RequestsCarryTheirTypeAndDay) {
    RechargeWorld world;
    world.signController->DoSignIn();
    // DoSignIn chooses its type from this flag alone here: 1 while today is open, 2 once it is
    // signed. No month report was delivered, so it does not ask for an allowance either.
    world.sign->CurrDayIsSign = true;
    world.signController->DoSignIn();
    world.signController->GetPrevVipReward(3);
    auto signs = world.Sent<P::CLIENT2LOBBY_SignIn_Req>();
    ASSERT_EQ(signs.size(), 2u);
    EXPECT_EQ(signs[0]->signtype(), 1u);
    EXPECT_EQ(signs[1]->signtype(), 2u);
    ASSERT_EQ(world.Sent<P::CLIENT2LOBBY_GetVipSignInReward_Req>().size(), 1u);
    // The day goes out as given, so callers have to pass it counted from one.
    EXPECT_EQ(world.Sent<P::CLIENT2LOBBY_GetVipSignInReward_Req>()[0]->signday(), 3u);
}

// Builds the day change message. Its sign-in reset item has the value 0, after which today counts
// as unsigned, while the list carries the days signed so far.
P::LOBBY2CLIENT_NewDayUpdate_Ntf NewDay(uint32_t mon, std::vector<uint32_t> list) {
    P::LOBBY2CLIENT_NewDayUpdate_Ntf day;
    day.set_signmon(mon);
    for (uint32_t v : list) day.add_signlist(v);
    P::CharInfoReset* reset = day.add_resetitem();
    reset->set_type(P::eCharInfoReset_SignIn);
    reset->set_value(0);
    return day;
}

TEST(SignIn, ANewDayClearsTodayAndANewMonthStartsAfresh) {
    RechargeWorld world;
    // The report starts with two owed days and today signed, so the cleared values below are real
    // changes and not defaults.
    world.Deliver(P::LOBBY2CLIENT_SIGNIN_INFO_NTF, Month(1, {1, 1}, true, 2, 1));
    int daily = 0, monthly = 0;
    world.sign->DailyRefreshHandler.Add(&daily, [&] { ++daily; });
    world.sign->MonthlyRefreshHandler.Add(&monthly, [&] { ++monthly; });

    world.game->SetServerTime(1'700'000'000);  // 2023-11-14
    world.Deliver(P::LOBBY2CLIENT_NEWDAYUPDATE_NTF, NewDay(1, {1, 1}));
    EXPECT_EQ(daily, 1);
    EXPECT_FALSE(world.sign->CurrDayIsSign);
    EXPECT_EQ(world.sign->CurrMonthSignInCount, 2u);
    EXPECT_EQ(world.sign->SignInInfoDic.size(), 4u);

    world.game->SetServerTime(1'701'388'800);  // 2023-12-01
    // The rewards follow the month number in the message, here 2, and not the calendar month of
    // the server time, which is December.
    world.Deliver(P::LOBBY2CLIENT_NEWDAYUPDATE_NTF, NewDay(2, {}));
    // The counter covers both messages, so the monthly refresh came once in all.
    EXPECT_EQ(monthly, 1);
    EXPECT_EQ(world.sign->CurrMonthSignInCount, 0u);
    EXPECT_EQ(world.sign->SignedCanSupplementCount, 0u);
    EXPECT_EQ(world.sign->SignInInfoDic.size(), 2u);
    EXPECT_EQ(world.sign->DateID, 2u);
}

TEST(SignIn, AMonthWithoutARowHasNoRewards) {
    RechargeWorld world;
    ZelTest::LogCapture log;
    // Without a row the reward table stays empty and the month is logged, but the signed count is
    // still taken from the list.
    world.Deliver(P::LOBBY2CLIENT_SIGNIN_INFO_NTF, Month(77, {1}, true));
    EXPECT_TRUE(world.sign->SignInInfoDic.empty());
    EXPECT_EQ(world.sign->CurrMonthSignInCount, 1u);
    EXPECT_TRUE(log.Contains("sign-in month 77 has no config/dailysign row"));
}

}  // namespace
