// The friends' model and controller: the four lists follow the replies and notices, energy gifts with the
// day's limit, refused replies, the card-opening replies and the sort order.
#include <gtest/gtest.h>

#include <algorithm>

#include "protocol/proto/enums.pb.h"
#include "protocol/proto/login.pb.h"
#include "social/friend/FriendDetailInfoView.h"
#include "social/friend/FriendInfoView.h"
#include "social/friend/FriendUtil.h"
#include "tests/social/friend/FriendWorld.h"
#include "tests/support/LogCapture.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"

namespace {

using namespace FriendTest;
namespace R = Zel::UI::Reminder;

// The full list names id 1 twice. The first record fixes the name, the log-in time and the place
// in the list; the second supplies only bsend and receive. Bea therefore keeps log-in time 0
// although the second copy carries 77.
TEST(FriendController, AFullListKeepsOnePlayerOnceAndOnlyTakesTheSecondCopysGiftFlags) {
    FriendWorld w;
    std::vector<std::pair<uint64_t, bool>> refreshed;
    // Records every refresh as an id and its sent flag, so the comparison further down also proves
    // how many refreshes fired: one, for the repeated id, and none for Cid or Dora, who appear
    // once.
    w.fc->refreshFriendStateHandle.Add(&refreshed, [&](const P::ClientFriendInfo& f, EFriendType) {
        refreshed.emplace_back(f.charid(), f.bsend());
    });
    P::ClientFriendInfo again = FriendWorld::Player(1, "Renamed", true, 1, 77);
    w.Lists({FriendWorld::Player(1, "Bea"), FriendWorld::Player(2, "Cid", true), again}, {},
            {FriendWorld::Player(3, "Dora")}, {}, 4);
    EXPECT_EQ(FriendWorld::Ids(w.friends->m_friendList), (std::vector<uint64_t>{1, 2}));
    // The pointer refers to the proxy's record, so it is read before the second full list replaces
    // the contents.
    const auto* bea = w.friends->GetFrinedById(1, EFriendType::Friend);
    ASSERT_NE(bea, nullptr);
    EXPECT_EQ(bea->charname(), "Bea");  // name and log-in time stay
    EXPECT_EQ(bea->logintime(), 0u);
    EXPECT_TRUE(bea->bsend());
    EXPECT_EQ(bea->receive(), 1u);
    EXPECT_EQ(refreshed, (std::vector<std::pair<uint64_t, bool>>{{1, true}}));
    EXPECT_EQ(w.friends->LeftTimes(), 4u);
    // Both friends are given to now; Bea's energy waits; Dora applies.
    EXPECT_FALSE(w.friends->HasReminerGive());
    // A receive value of 1 means energy is waiting. Bea had 0 in her first copy, so this flag is
    // true only if the second copy's value was merged before the reminders were worked out.
    EXPECT_TRUE(w.friends->HasReminerRecv());
    EXPECT_TRUE(w.friends->HasReminerApply());
    EXPECT_EQ(w.friends->FriendCount(), 2u);
    // The reminder feed must mirror the proxy's own flags, as 1 for true and 0 for false.
    EXPECT_EQ(Zel::UI::ReminderFeed::Get().Value(R::FriendProxy::HasReminerRecv), 1);
    EXPECT_EQ(Zel::UI::ReminderFeed::Get().Value(R::FriendProxy::HasReminerGive), 0);
    // A second full list replaces all four lists.
    w.Lists({FriendWorld::Player(9, "Eve")});
    EXPECT_EQ(FriendWorld::Ids(w.friends->m_friendList), (std::vector<uint64_t>{9}));
    EXPECT_TRUE(w.friends->m_applyList.empty());
    EXPECT_FALSE(w.friends->HasReminerApply());
    // Eve has not been given to yet, so the give reminder comes back on. A flag left over from the
    // first list would still be false here.
    EXPECT_TRUE(w.friends->HasReminerGive());
}

// A notice is merged into the list rather than replacing it: Cid is not mentioned and stays, Bea
// takes new gift flags but keeps her name and her 500, and Fay goes to the end.
TEST(FriendController, TheFriendsNoticeUpdatesKnownFriendsAndAppendsNewOnesWithItsOwnReminders) {
    FriendWorld w;
    w.Lists({FriendWorld::Player(1, "Bea", false, 0, 500), FriendWorld::Player(2, "Cid")});
    P::LOBBY2CLIENT_FriendInfo_Ntf ntf;
    *ntf.add_friendlist() = FriendWorld::Player(1, "Other", true, 1, 999);
    *ntf.add_friendlist() = FriendWorld::Player(5, "Fay", true, 0);
    ntf.set_rcvtimes(3);
    w.Deliver(P::LOBBY2CLIENT_FRIENDINFO_NTF, ntf);
    EXPECT_EQ(FriendWorld::Ids(w.friends->m_friendList), (std::vector<uint64_t>{1, 2, 5}));
    const auto* bea = w.friends->GetFrinedById(1, EFriendType::Friend);
    EXPECT_EQ(bea->charname(), "Bea");
    EXPECT_EQ(bea->logintime(), 500u);
    EXPECT_EQ(bea->receive(), 1u);
    EXPECT_EQ(w.friends->LeftTimes(), 3u);
    // The flags describe the notice's two entries: both given, one waiting.
    EXPECT_EQ(w.friends->FriendCount(), 2u);
    // Cid is still in the list with nothing sent to him, so flags worked out over the whole list
    // would give true here. The count of 2 has the same source: the list itself holds three
    // friends.
    EXPECT_FALSE(w.friends->HasReminerGive());
    EXPECT_TRUE(w.friends->HasReminerRecv());
}

TEST(FriendController, AcceptingMovesTheApplicantToTheFriendsAndRefusingOnlyRemoves) {
    FriendWorld w;
    // This is 8589934599, whose low 32 bits are 7. If the id were cut to 32 bits anywhere between
    // the reply and the lists, Gus would not be found among the applicants.
    const uint64_t big = (uint64_t{1} << 33) + 7;
    w.Lists({FriendWorld::Player(1, "Bea")}, {},
            {FriendWorld::Player(big, "Gus"), FriendWorld::Player(3, "Hal")});
    std::vector<std::pair<int32_t, int32_t>> counts;
    w.fc->setFriendCountHandler.Add(&counts, [&](int32_t c, int32_t m) { counts.emplace_back(c, m); });
    P::LOBBY2CLIENT_ApplyList_Ret ret;
    ret.set_ret(0);
    ret.set_charid(big);
    ret.set_bagree(true);
    w.Deliver(P::LOBBY2CLIENT_OP_APPLYLIST_RET, ret);
    EXPECT_EQ(FriendWorld::Ids(w.friends->m_friendList), (std::vector<uint64_t>{1, big}));
    EXPECT_EQ(FriendWorld::Ids(w.friends->m_applyList), (std::vector<uint64_t>{3}));
    // The reply carries only an id and the answer, so the name in this text has to come from the
    // applicant's record, picked up as it moves between the lists.
    EXPECT_EQ(w.FlyTexts().back(), "Gus is now your friend");
    // Stops the test here if no count was announced, since back() on an empty vector is undefined.
    ASSERT_FALSE(counts.empty());
    EXPECT_EQ(counts.back().first, 2);
    ret.set_charid(3);
    ret.set_bagree(false);
    w.Deliver(P::LOBBY2CLIENT_OP_APPLYLIST_RET, ret);
    EXPECT_TRUE(w.friends->m_applyList.empty());
    EXPECT_EQ(w.friends->m_friendList.size(), 2u);
    // Hal was the last applicant, so his removal must also switch the reminder off, even though he
    // was refused rather than accepted.
    EXPECT_FALSE(w.friends->HasReminerApply());
    // Accepting someone who is not applying moves nobody.
    ret.set_charid(42);
    ret.set_bagree(true);
    w.Deliver(P::LOBBY2CLIENT_OP_APPLYLIST_RET, ret);
    EXPECT_EQ(w.friends->m_friendList.size(), 2u);
}

// The answer message holds a 32-bit id, unlike the add and blacklist requests. The test pins both
// the value that goes out and the log line that reports the loss.
TEST(FriendController, TheApplicationAnswerKeepsTheIdAndLogsItsTruncationToThirtyTwoBits) {
    FriendWorld w;
    ZelTest::LogCapture log;
    const uint64_t big = (uint64_t{1} << 33) + 7;
    w.fc->RequestApplyFriend(big, true);
    w.fc->RequestApplyFriend(7, false);
    auto out = w.Sent<P::CLIENT2LOBBY_OPApplyList_Req>();
    ASSERT_EQ(out.size(), 2u);
    // 2^33 + 7 leaves as 7, the same id that the second request sends unharmed. That is why the
    // log is expected to hold one truncation line for two requests.
    EXPECT_EQ(out[0]->charid(), 7u);
    EXPECT_TRUE(out[0]->bagree());
    EXPECT_EQ(log.Count("goes out as its low 32 bits"), 1u);
    EXPECT_TRUE(log.Contains(std::to_string(big)));
    // The 64-bit requests carry the whole id.
    w.fc->RequestAddFriendById(big);
    w.fc->RequestOperationBlackList(big, 1);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_AddFriend_Req>().at(0)->charid(), big);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_AddBlackList_Req>().at(0)->charid(), big);
}

// One blacklist reply drives several steps: the record joins the black list, the friend leaves the
// friends list, a delete request goes to the server and both view handlers are told.
TEST(FriendController, BlockingAFriendMovesTheRecordToTheBlackListAndEndsTheFriendship) {
    FriendWorld w;
    w.Lists({FriendWorld::Player(1, "Bea"), FriendWorld::Player(2, "Cid")});
    std::vector<std::pair<bool, uint64_t>> black, friendOps;
    w.fc->setFriendInfoViewOperationBlackHandler.Add(&black,
                                                     [&](bool a, uint64_t id) { black.emplace_back(a, id); });
    w.fc->setFriendInfoViewOperationFriendHandler.Add(
        &friendOps, [&](bool a, uint64_t id) { friendOps.emplace_back(a, id); });
    P::LOBBY2CLIENT_AddBlackList_Ret ret;
    ret.set_ret(0);
    // Operation 1 blocks and operation 2, used at the end of this test, unblocks.
    ret.set_optype(1);
    ret.set_charid(1);
    *ret.mutable_charinfo() = FriendWorld::Player(1, "Bea");
    w.Deliver(P::LOBBY2CLIENT_ADD_BLACKLIST_RET, ret);
    EXPECT_EQ(FriendWorld::Ids(w.friends->m_friendList), (std::vector<uint64_t>{2}));
    EXPECT_EQ(FriendWorld::Ids(w.friends->m_blackList), (std::vector<uint64_t>{1}));
    EXPECT_FALSE(w.friends->CanShowChat(1));
    EXPECT_TRUE(w.friends->CanShowChat(2));
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBY_DelFriend_Req>().size(), 1u);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_DelFriend_Req>()[0]->charid(), 1u);
    EXPECT_EQ(black, (std::vector<std::pair<bool, uint64_t>>{{true, 1}}));
    // False with id 1 reports the end of the friendship, next to the true that the other handler
    // gets for the new block.
    EXPECT_EQ(friendOps, (std::vector<std::pair<bool, uint64_t>>{{false, 1}}));
    // The server's answer to that delete finds nothing more to remove.
    P::LOBBY2CLIENT_DelFriend_Ret del;
    del.set_ret(0);
    del.set_charid(1);
    w.Deliver(P::LOBBY2CLIENT_DEL_FRIEND_RET, del);
    EXPECT_EQ(FriendWorld::Ids(w.friends->m_friendList), (std::vector<uint64_t>{2}));
    // Unblocking.
    ret.set_optype(2);
    // With the player record cleared, the unblocking has to find its entry by charid alone, which
    // is still 1 from the first use of the reply.
    ret.clear_charinfo();
    w.Deliver(P::LOBBY2CLIENT_ADD_BLACKLIST_RET, ret);
    EXPECT_TRUE(w.friends->m_blackList.empty());
}

// The three friends cover the values of receive: 1 is waiting, 0 is nothing there and 2 is already
// taken. Operation 2 takes a gift and operation 1 gives one.
TEST(FriendController, EnergyGiftsOnceAndToAllFollowTheReplies) {
    FriendWorld w;
    w.Lists({FriendWorld::Player(1, "Bea", false, 1), FriendWorld::Player(2, "Cid", false, 0),
             FriendWorld::Player(3, "Dan", true, 2)});
    int redraws = 0;
    w.fc->refreshFriendEnergyStatHandler.Add(&redraws, [&] { ++redraws; });
    P::LOBBY2CLIENT_SendRcvEnergyOnce_Ret once;
    once.set_ret(0);
    once.set_charid(1);
    once.set_rcvtimes(1);
    once.set_optype(2);
    once.set_getenergy(2);
    w.Deliver(P::LOBBY2CLIENT_ENERGYONCE_RET, once);
    EXPECT_EQ(w.friends->GetFrinedById(1, EFriendType::Friend)->receive(), 2u);
    // Taking Bea's energy moves receive from 1 to 2 and must leave the sent flag alone, as giving
    // back is a separate operation.
    EXPECT_FALSE(w.friends->GetFrinedById(1, EFriendType::Friend)->bsend());
    EXPECT_EQ(w.friends->LeftTimes(), 1u);
    EXPECT_FALSE(w.friends->HasReminerRecv());
    EXPECT_EQ(w.FlyTexts().back(), "Energy 2");
    // A gift to someone who is not a friend sets nothing, the rest still follows.
    once.set_charid(99);
    once.set_optype(1);
    once.set_rcvtimes(2);
    w.Deliver(P::LOBBY2CLIENT_ENERGYONCE_RET, once);
    EXPECT_EQ(w.friends->LeftTimes(), 2u);
    // One redraw for each reply, so the one for the unknown id 99 counts as well.
    EXPECT_EQ(redraws, 2);
    P::LOBBY2CLIENT_SendRcvEnergyAll_Ret all;
    all.set_ret(0);
    all.set_rcvtimes(2);
    all.set_getenergy(0);
    w.Deliver(P::LOBBY2CLIENT_ENERGYALL_RET, all);
    for (const auto& f : w.friends->m_friendList) EXPECT_TRUE(f.bsend()) << f.charid();
    EXPECT_EQ(w.friends->GetFrinedById(2, EFriendType::Friend)->receive(), 0u);  // nothing was waiting
    // The reply to all turns only a waiting 1 into 2. Cid's 0 and Dan's 2 stay as they were, while
    // the sent flag is set on every friend.
    EXPECT_EQ(w.friends->GetFrinedById(3, EFriendType::Friend)->receive(), 2u);
    EXPECT_FALSE(w.friends->HasReminerGive());
    EXPECT_EQ(redraws, 3);
}

TEST(FriendController, OneKeyIsRefusedAtTheDayLimitAndSentBelowIt) {
    FriendWorld w;
    const uint32_t limit = Zel::Game::GameData::GetGameData().recvJinliLimit;
    // The second half uses limit - 1. With an unsigned limit of 0 that would wrap to 4294967295
    // and the test would no longer sit just below the limit.
    ASSERT_GT(limit, 0u);
    w.Lists({FriendWorld::Player(1, "Bea", false, 1)}, {}, {}, {}, limit);
    w.fc->RequestAll();
    // The refusal happens on the client: the count from the last list has reached the limit, so a
    // text is shown and no request leaves, although Bea's energy is waiting.
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_SendRcvEnergyAll_Req>().empty());
    EXPECT_EQ(w.FlyTexts().back(), w.Word(FriendController::WordLimitReached));
    w.Lists({FriendWorld::Player(1, "Bea", false, 1)}, {}, {}, {}, limit - 1);
    w.fc->RequestAll();
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_SendRcvEnergyAll_Req>().size(), 1u);
}

TEST(FriendController, TheNewDayShowsTheFullAllowanceAndKeepsTheServersCount) {
    FriendWorld w;
    w.Lists({}, {}, {}, {}, 6);
    std::vector<uint32_t> shown;
    int daily = 0;
    w.fc->setLeftCountHandler.Add(&shown, [&](uint32_t v) { shown.push_back(v); });
    w.fc->DailyRefreshHandler.Add(&daily, [&] { ++daily; });
    P::LOBBY2CLIENT_NewDayUpdate_Ntf day;
    day.set_signmon(1);
    P::CharInfoReset* other = day.add_resetitem();
    other->set_type(P::eCharInfoReset_SignIn);
    other->set_value(5);
    P::CharInfoReset* reset = day.add_resetitem();
    reset->set_type(P::eCharInfoReset_MapBuyCount);
    reset->set_value(0);
    w.Deliver(P::LOBBY2CLIENT_NEWDAYUPDATE_NTF, day);
    // A single 0 shows that the sign-in item's 5 does not reach this handler. The stored count of
    // 6 is checked separately below because the view and the proxy differ on purpose after this
    // notice.
    EXPECT_EQ(shown, (std::vector<uint32_t>{0}));
    EXPECT_EQ(daily, 1);
    EXPECT_EQ(w.friends->LeftTimes(), 6u);
}

// A refused reply shows its word and changes no list.
TEST(FriendController, RefusedRepliesShowTheirWordAndChangeNoList) {
    FriendWorld w;
    // All six replies carry this same code, which is why the loop can expect one text for each of
    // them.
    constexpr uint32_t refusal = 133900028;
    auto fill = [&] {
        w.Lists({FriendWorld::Player(1, "Bea", false, 1)}, {FriendWorld::Player(2, "Cid")},
                {FriendWorld::Player(3, "Dora")}, {}, 1);
    };
    // Compares ids only. Changes inside a record or to the day's count would go unnoticed, so the
    // loop checks those two on their own.
    auto snapshot = [&] {
        return std::vector<std::vector<uint64_t>>{FriendWorld::Ids(w.friends->m_friendList),
                                                  FriendWorld::Ids(w.friends->m_blackList),
                                                  FriendWorld::Ids(w.friends->m_applyList)};
    };
    std::vector<std::function<void()>> replies = {
        [&] {
            P::LOBBY2CLIENT_DelFriend_Ret r;
            r.set_ret(refusal);
            r.set_charid(1);
            w.Deliver(P::LOBBY2CLIENT_DEL_FRIEND_RET, r);
        },
        [&] {
            P::LOBBY2CLIENT_ApplyList_Ret r;
            r.set_ret(refusal);
            r.set_charid(3);
            r.set_bagree(true);
            w.Deliver(P::LOBBY2CLIENT_OP_APPLYLIST_RET, r);
        },
        [&] {
            P::LOBBY2CLIENT_AddBlackList_Ret r;
            r.set_ret(refusal);
            r.set_optype(2);
            r.set_charid(2);
            w.Deliver(P::LOBBY2CLIENT_ADD_BLACKLIST_RET, r);
        },
        [&] {
            P::LOBBY2CLIENT_SendRcvEnergyOnce_Ret r;
            r.set_ret(refusal);
            r.set_charid(1);
            // The 9 is a marker: if a refused reply were still applied, the count would read 9
            // instead of the 1 that fill sets.
            r.set_rcvtimes(9);
            r.set_optype(2);
            r.set_getenergy(2);
            w.Deliver(P::LOBBY2CLIENT_ENERGYONCE_RET, r);
        },
        [&] {
            P::LOBBY2CLIENT_SendRcvEnergyAll_Ret r;
            r.set_ret(refusal);
            r.set_rcvtimes(9);
            r.set_getenergy(2);
            w.Deliver(P::LOBBY2CLIENT_ENERGYALL_RET, r);
        },
        [&] {
            P::LOBBY2CLIENT_AddFriend_Ret r;
            r.set_ret(refusal);
            r.set_charid(1);
            w.Deliver(P::LOBBY2CLIENT_ADD_FRIEND_RET, r);
        },
    };
    for (size_t i = 0; i < replies.size(); ++i) {
        // Each reply starts from fresh lists, so a change made by one cannot hide or cause a
        // failure in the next. The number of texts is taken after this call, so only the reply's
        // own text is counted.
        fill();
        const auto before = snapshot();
        const size_t flown = w.FlyTexts().size();
        replies[i]();
        EXPECT_EQ(snapshot(), before) << "reply " << i;
        EXPECT_EQ(w.friends->LeftTimes(), 1u) << "reply " << i;
        EXPECT_EQ(w.friends->GetFrinedById(1, EFriendType::Friend)->receive(), 1u) << "reply " << i;
        ASSERT_EQ(w.FlyTexts().size(), flown + 1) << "reply " << i;
        EXPECT_EQ(w.FlyTexts().back(), "No player has that id") << "reply " << i;
    }
}

TEST(FriendController, TheRelationshipReplyOpensTheCardForTheCurrentRecordOrTellsTheTeamScreen) {
    FriendWorld w;
    std::vector<bool> flags;
    w.fc->openFriendDetailDelegate.Add(&flags, [&](bool f, bool b, bool a) { flags = {f, b, a}; });
    P::LOBBY2CLIENT_GetTargetFriendInfo_Ret ret;
    ret.set_ret(0);
    ret.set_bfriend(true);
    ret.set_black(false);
    ret.set_apply(true);
    w.Deliver(P::LOBBY2CLIENT_GET_TARGET_FRIENDINFO_RET, ret);
    EXPECT_EQ(flags, (std::vector<bool>{true, false, true}));
    // No current record is set yet, so the flags go to the delegate and no card is opened.
    EXPECT_EQ(w.ui->Get(Zel::Friend::View::FriendInfoView::m_strPrefabPath), nullptr);
    w.friends->CurrentClientFriendInfo(std::make_shared<P::ClientFriendInfo>(FriendWorld::Player(4, "Ivy")));
    w.Deliver(P::LOBBY2CLIENT_GET_TARGET_FRIENDINFO_RET, ret);
    w.Step();
    auto* card =
        w.ui->Get<Zel::Friend::View::FriendInfoView>(Zel::Friend::View::FriendInfoView::m_strPrefabPath);
    ASSERT_NE(card, nullptr);
    // The reply holds only the three flags, so the id and the name on the card come from the
    // current record set just before.
    EXPECT_EQ(card->CharId(), 4u);
    EXPECT_TRUE(card->IsFriend());
    EXPECT_EQ(w.In(Zel::Friend::View::FriendInfoView::m_strPrefabPath, "core/name")
                  ->GetComponent<Engine::UILabel>()
                  ->text(),
              "Ivy");
}

TEST(FriendUtil, TheOfflineOrderIsATotalOrderWithNeverOnlineLast) {
    auto at = [](uint32_t t) { return FriendWorld::Player(t, "p", false, 0, t); };
    // A negative result puts the first argument earlier: 200 is the later log-in and comes before
    // 100. Zero stands for never online and goes after every real time, and two zeros compare
    // equal.
    EXPECT_LT(Zel::Friend::FriendUtil::CompareFriendByOfflineTimeASC(at(200), at(100)), 0);
    EXPECT_GT(Zel::Friend::FriendUtil::CompareFriendByOfflineTimeASC(at(0), at(1500000000)), 0);
    EXPECT_EQ(Zel::Friend::FriendUtil::CompareFriendByOfflineTimeASC(at(0), at(0)), 0);
    // Times above 2^31 would wrap a subtraction; the order still holds and a sort is consistent.
    std::vector<P::ClientFriendInfo> list = {at(0), at(4000000000u), at(5), at(2147483649u), at(0), at(100)};
    // std::sort needs a consistent strict order. As a signed 32-bit difference, 4000000000 - 5
    // would turn into -294967301 and rank the newest time as older than 5. The two zeros also test
    // that equal entries do not come before each other.
    std::sort(list.begin(), list.end(), Zel::Friend::FriendUtil::OfflineTimeBefore);
    std::vector<uint32_t> times;
    for (const auto& f : list) times.push_back(f.logintime());
    EXPECT_EQ(times, (std::vector<uint32_t>{4000000000u, 2147483649u, 100, 5, 0, 0}));
}

TEST(FriendProxy, ListLookupsAndTheNoticeBoardsIdsMindTheirBounds) {
    FriendWorld w;
    // 2^32 + 5 has the low 32 bits 5, the same as the other friend's id. Cutting it down would
    // list 5 twice, so the 32-bit id list leaves this friend out.
    const uint64_t high = (uint64_t{1} << 32) + 5;
    w.Lists({FriendWorld::Player(5, "Low"), FriendWorld::Player(high, "High")});
    EXPECT_EQ(w.friends->GetFriendCharIDList(), (std::vector<uint32_t>{5}));
    // With two friends the valid indexes are 0 and 1, so 2 is the first one past the end. A
    // negative index must give null as well.
    EXPECT_EQ(w.friends->GetFrinedByIndex(2, EFriendType::Friend), nullptr);
    EXPECT_EQ(w.friends->GetFrinedByIndex(-1, EFriendType::Friend), nullptr);
    ASSERT_NE(w.friends->GetFrinedByIndex(1, EFriendType::Friend), nullptr);
    EXPECT_EQ(w.friends->GetFrinedByIndex(1, EFriendType::Friend)->charid(), high);
    EXPECT_EQ(w.friends->GetFriendList(EFriendType::Null), nullptr);
    // The count covers both friends, including the one whose id does not fit the 32-bit list, so
    // it can be larger than that list.
    EXPECT_EQ(w.friends->GetMyFriendAccount(), 2);
}

}  // namespace
