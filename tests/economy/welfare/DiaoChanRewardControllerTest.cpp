// The welfare panel's server dialogue.
#include <gtest/gtest.h>

#include "items/rewards/GetAwardView.h"
#include "tests/economy/recharge/RechargeWorld.h"

namespace {

using namespace RechargeTest;
using Zel::GetAward::View::GetAwardView;

// Appends one reward to a message's own list, so it works for replies and for entries nested in
// them. The source type is fixed at 1; tests vary the id and the count.
void AddSource(google::protobuf::RepeatedPtrField<P::ClientSource>* list, uint32_t id, uint32_t count) {
    P::ClientSource* s = list->Add();
    s->set_sourcetype(1);
    s->set_sourceid(id);
    s->set_sourcenum(count);
}

TEST(DiaoChanRewardController, ACalendarSignWithoutSourcesSetsTheDaysAndNotifiesWithoutAPopUp) {
    RechargeWorld world;
    int changes = 0;
    // The counter's address is the subscription key, and the handler counts how often listeners
    // are told of a change.
    world.welfareController->updateSignChangeHandler.Add(&changes, [&] { ++changes; });
    P::LOBBY2CLIENT_MonthSignIn_Ret reply;
    reply.set_ret(0);
    reply.set_signtype(1);
    // Bit n stands for day n + 1, so bits 0 and 30 are days 1 and 31. Bit 31 has no day; the list
    // size of 31 below shows that it adds no entry.
    reply.set_monthsignvalue((1u << 0) | (1u << 30) | (1u << 31));
    world.Deliver(P::LOBBY2CLIENT_MONTHSIGNIN_RET, reply);
    world.Step();
    ASSERT_EQ(world.sign->NewSignInInfoList.size(), 31u);
    EXPECT_TRUE(world.sign->IsNewSignDay(1));
    EXPECT_TRUE(world.sign->IsNewSignDay(31));
    EXPECT_FALSE(world.sign->IsNewSignDay(2));
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(world.ui->IsOpen(GetAwardView::PrefabPath));

    // The same reply goes out again, now with a reward. The flags are unchanged, yet listeners are
    // told a second time, and the reward is what opens the pop-up.
    AddSource(reply.mutable_sources(), 103, 500);
    world.Deliver(P::LOBBY2CLIENT_MONTHSIGNIN_RET, reply);
    world.Step();
    EXPECT_TRUE(world.ui->IsOpen(GetAwardView::PrefabPath));
    EXPECT_EQ(changes, 2);
}

TEST(DiaoChanRewardController, ARefusedReplyShowsTheWordAndChangesNothing) {
    RechargeWorld world;
    int changes = 0;
    world.welfareController->updateSignChangeHandler.Add(&changes, [&] { ++changes; });
    P::LOBBY2CLIENT_MonthSignIn_Ret reply;
    // Both replies carry a usable payload beside the error code: flags 7 would sign days 1 to 3
    // and the gift would add day 3. The empty lists therefore prove that the code is checked
    // before anything is stored.
    reply.set_ret(10200003);
    reply.set_signtype(1);
    reply.set_monthsignvalue(7);
    world.Deliver(P::LOBBY2CLIENT_MONTHSIGNIN_RET, reply);
    P::LOBBY2CLIENT_SevenGifts_Ret gift;
    gift.set_ret(10200003);
    gift.set_id(3);
    world.Deliver(P::LOBBY2CLIENT_SEVENGIFTS_RET, gift);
    EXPECT_TRUE(world.sign->NewSignInInfoList.empty());
    EXPECT_TRUE(world.welfare->GotRewardDayList().empty());
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(world.FlyTexts().size(), 2u);
}

TEST(DiaoChanRewardController, ASevenDayGiftIsCountedOnce) {
    RechargeWorld world;
    P::LOBBY2CLIENT_SevenGifts_Ntf days;
    days.set_today(3);
    days.add_ids(1);
    world.Deliver(P::LOBBY2CLIENT_SEVENGIFTS_NTF, days);
    int shown = 0;
    // Adds up the number of reward entries, not the item counts. Two deliveries with one entry
    // each give 2, although each entry is worth 20 items.
    world.welfare->getSevenRewardHandler.Add(&shown,
                                             [&](const auto& r) { shown += static_cast<int>(r.size()); });
    P::LOBBY2CLIENT_SevenGifts_Ret gift;
    gift.set_ret(0);
    gift.set_id(2);
    AddSource(gift.mutable_sources(), 104, 20);
    world.Deliver(P::LOBBY2CLIENT_SEVENGIFTS_RET, gift);
    // A repeated reply raises its rewards again, but day 2 is not added to the claimed list a
    // second time.
    world.Deliver(P::LOBBY2CLIENT_SEVENGIFTS_RET, gift);
    EXPECT_EQ(world.welfare->GotRewardDayList(), (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(world.welfare->CurrDay(), 3u);
    EXPECT_EQ(shown, 2);
}

TEST(DiaoChanRewardController, RetrieveRepliesUpdateOnlyTheStoredKinds) {
    RechargeWorld world;
    P::LOBBY2CLIENT_RetrieveState_Ntf states;
    // Both kinds start at state 0 and keep this order in the stored list, so index 0 is kind 1 and
    // index 1 is kind 2 in the checks below.
    for (auto [kind, state] : {std::pair{1u, 0u}, std::pair{2u, 0u}}) {
        P::RetrieveState* s = states.add_state();
        s->set_retrieveactivity(kind);
        s->set_state(state);
    }
    world.Deliver(P::LOBBY2CLIENT_RETRIEVESTATE_NTF, states);
    P::LOBBY2CLIENT_GetRetrieveReward_Ret one;
    one.set_ret(0);
    one.mutable_state()->set_retrieveactivity(2);
    one.mutable_state()->set_state(1);
    world.Deliver(P::LOBBY2CLIENT_GETRETRIEVEREWARD_RET, one);
    one.mutable_state()->set_retrieveactivity(6);  // not stored: ignored
    world.Deliver(P::LOBBY2CLIENT_GETRETRIEVEREWARD_RET, one);
    ASSERT_EQ(world.welfare->RetrieveStateList().size(), 2u);
    EXPECT_EQ(world.welfare->RetrieveStateList()[0].state, 0u);
    EXPECT_EQ(world.welfare->RetrieveStateList()[1].state, 1u);
}

TEST(DiaoChanRewardController, TheOnlineRepliesShowNoRewardsAndARefusalFliesItsWord) {
    // Each code gets its own world, so fly texts from one pass cannot be counted in the other.
    for (uint32_t ret : {0u, 10170211u}) {
        RechargeWorld world;
        P::LOBBY2CLIENT_OnlineReward_Ret online;
        online.set_ret(ret);
        // The rewards are filled in for the success code as well, so a closed award window cannot
        // be explained by an empty list.
        P::OnlineRewards* entry = online.add_rewards();
        entry->set_onlinetime(300);
        AddSource(entry->mutable_sources(), 103, 2000);
        world.Deliver(P::LOBBY2CLIENT_ONLINEREWARD_RET, online);
        P::LOBBY2CLIENT_OnlineAccCoin_Ret coins;
        coins.set_ret(ret);
        AddSource(coins.mutable_sources(), 103, 500);
        world.Deliver(P::LOBBY2CLIENT_ONLINEACCCOIN_RET, coins);
        world.Step();
        EXPECT_FALSE(world.ui->IsOpen(GetAwardView::PrefabPath)) << ret;
        if (ret == 0) {
            EXPECT_TRUE(world.FlyTexts().empty());
        } else {
            // One word per refused reply. The size is asserted first because the next lines index
            // the list.
            ASSERT_EQ(world.FlyTexts().size(), 2u);
            EXPECT_EQ(world.FlyTexts()[0], world.Word(ret));
            EXPECT_EQ(world.FlyTexts()[1], world.Word(ret));
        }
    }
}

TEST(DiaoChanRewardController, RequestsCarryTheirFields) {
    RechargeWorld world;
    // The values differ from each other, so swapped arguments would show: the sign type comes
    // first and the day second.
    world.welfareController->RequestSign(2, 17);
    world.welfareController->DoGetRetrieveReward(4, 1);
    world.welfareController->DoSevenGifts(5);
    ASSERT_EQ(world.Sent<P::CLIENT2LOBBY_MonthSignIn_Req>().size(), 1u);
    EXPECT_EQ(world.Sent<P::CLIENT2LOBBY_MonthSignIn_Req>()[0]->day(), 17u);
    EXPECT_EQ(world.Sent<P::CLIENT2LOBBY_MonthSignIn_Req>()[0]->signtype(), 2u);
    ASSERT_EQ(world.Sent<P::CLIENT2LOBBY_GetRetrieveReward_Req>().size(), 1u);
    EXPECT_EQ(world.Sent<P::CLIENT2LOBBY_GetRetrieveReward_Req>()[0]->retrieveactivity(), 4u);
    EXPECT_EQ(world.Sent<P::CLIENT2LOBBY_SevenGifts_Req>()[0]->id(), 5u);
}

}  // namespace
