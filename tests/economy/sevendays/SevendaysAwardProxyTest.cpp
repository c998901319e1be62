// The seven-day model: days and personal windows at their boundaries, goal notices, half-price lists, the
// red dots, the goal order, the ranking countdown and the status timer.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "economy/sevendays/SevendaysAwardData.h"
#include "economy/sevendays/SevendaysAwardInfo.h"
#include "economy/sevendays/SevendaysAwardUtil.h"
#include "economy/sevendays/SevendaysPreviewData.h"
#include "tests/economy/sevendays/SevendaysWorld.h"
#include "ui/util/TimeUtil.h"

namespace {

using namespace SevendaysTest;
using Zel::SevendaysAward::Model::SevendaysAwardData;
using Zel::SevendaysAward::Model::SevendaysAwardInfo;
using Zel::SevendaysAward::Model::SevendaysPreviewData;

// The day is the elapsed time divided by 86400, rounded up and held between 1 and 7. So 86400 is
// still day 1 and 86401 is day 2; 518401, one second past six full days, is day 7. Zero and a
// negative time, from an opening still ahead, give day 1.
TEST(SevendaysAwardProxy, TheServerDayCountsWholeStartedDaysAndStopsAtSeven) {
    struct Case {
        int64_t elapsed;
        uint32_t day;
    };
    for (const Case& c : std::vector<Case>{{0, 1},
                                           {1, 1},
                                           {86400, 1},
                                           {86401, 2},
                                           {172800, 2},
                                           {518401, 7},
                                           {604800, 7},
                                           {604801, 7},
                                           {100'000'000, 7},
                                           {-172801, 1}}) {
        SevendaysWorld world;
        world.proxy->OpenServerTime(c.elapsed);
        EXPECT_EQ(world.proxy->GetCurrentDay(SevenDayType::Server), c.day) << c.elapsed;
    }
}

TEST(SevendaysAwardProxy, TheServerDayMovesOnWithTheClock) {
    SevendaysWorld world;
    // The value is the number of seconds since the server opened, as known at login.
    world.proxy->OpenServerTime(86400 - 2);
    EXPECT_EQ(world.proxy->GetCurrentDay(SevenDayType::Server), 1u);
    world.Step(3.0);
    // 86398 plus the 3 seconds stepped makes 86401. The elapsed time has to follow the clock and
    // not stay at the value given at login.
    EXPECT_EQ(world.proxy->GetOpenServerTime(SevenDayType::Server), 86401);
    EXPECT_EQ(world.proxy->GetCurrentDay(SevenDayType::Server), 2u);
}

// The window is written as identifier, start and end, both in seconds after the character's
// creation. The start is exclusive and the end inclusive, so age 0 is closed and age 604800 is
// open.
TEST(SevendaysAwardProxy, APersonalWindowIsOpenAfterItsStartUpToItsEnd) {
    struct Case {
        int64_t age;
        bool open;
    };
    for (const Case& c : std::vector<Case>{{0, false}, {1, true}, {604800, true}, {604801, false}}) {
        SevendaysWorld world;
        SevendaysWorld::Windows("7:0:604800");
        // The creation time is set back from the server's clock, which makes the character exactly
        // c.age seconds old.
        world.Created(static_cast<uint64_t>(SevendaysWorld::ServerNow - c.age));
        world.proxy->OpenServerTime(0);
        EXPECT_EQ(world.proxy->GetIndividualityList().size(), c.open ? 1u : 0u) << c.age;
    }
}

TEST(SevendaysAwardProxy, PersonalKindsAreTheOpenWindowsInTheirOrder) {
    SevendaysWorld world;
    // At age 250 the first window has ended at 100, the second runs from 200 to 300 and the third
    // from 0 to 900000, so 2 and 3 remain.
    SevendaysWorld::Windows("1:0:100;2:200:300;3:0:900000");
    world.Created(SevendaysWorld::ServerNow - 250);
    world.proxy->OpenServerTime(0);
    EXPECT_EQ(world.proxy->GetIndividualityList(), (std::vector<int32_t>{2, 3}));
    // A personal kind is a place in the list of open windows, not a window identifier: the first
    // kind gets window 2 because window 1 is over.
    EXPECT_EQ(world.proxy->GetTypeId(SevenDayType::IndividualityOne), 2);
    EXPECT_EQ(world.proxy->GetTypeId(SevenDayType::IndividualityTwo), 3);
    EXPECT_EQ(world.proxy->GetCurIndex(SevenDayType::IndividualityOne), 2);
    EXPECT_EQ(world.proxy->GetCurIndex(SevenDayType::IndividualityTwo), 3);
    // Kind 1 reads preview rows 15 to 21, kind 2 rows 22 to 28.
    auto one = SevendaysPreviewData::GetSevendaysPreviewData(1, SevenDayType::IndividualityOne);
    auto two = SevendaysPreviewData::GetSevendaysPreviewData(1, SevenDayType::IndividualityTwo);
    ASSERT_TRUE(one && two);
    // Both were asked for day 1, but the row's own day runs on through the blocks of seven.
    EXPECT_EQ(one->day, 15u);
    EXPECT_EQ(two->day, 22u);
    // A kind beyond the open windows files no rows, not the server's.
    EXPECT_EQ(world.proxy->GetTypeId(SevenDayType::IndividualityThree), -1);
    // A personal kind counts from the character's creation, 250 seconds ago, and not from the
    // server time of 0 given at login.
    EXPECT_EQ(world.proxy->GetOpenServerTime(SevenDayType::IndividualityTwo), 250);
    // The expected 100 equals the whole length of window 2, 300 - 200, and not the 50 seconds that
    // are left of it.
    EXPECT_EQ(world.proxy->GetRewardTime(SevenDayType::IndividualityOne), 100u);
}

TEST(SevendaysAwardProxy, TheFirstLoginListsThePersonalWindowsAndLaterLoginsKeepThem) {
    SevendaysWorld world;
    SevendaysWorld::Windows("7:0:604800");
    // Asked before the character is known: nothing open, and nothing kept.
    world.game->SetPlayerInfo(nullptr);
    // If this empty answer were kept, the character's windows would stay missing after login.
    EXPECT_TRUE(world.proxy->GetIndividualityList().empty());
    world.game->SetPlayerInfo(std::make_unique<Zel::Game::PlayerInfo>());
    // Asked once the character exists but before its creation time arrived: the first login lists again.
    world.Created(0);
    // A creation time of 0 must not be taken for a real one whose listing is then final.
    EXPECT_TRUE(world.proxy->GetIndividualityList().empty());
    world.Created(SevendaysWorld::ServerNow - 10);
    world.proxy->OpenServerTime(0);
    // The login itself fills the list, so it is read directly here, with no question asked first.
    EXPECT_EQ(world.proxy->openSevenDay, (std::vector<int32_t>{7}));
    // A later login in the same process, the window since gone: the personal kinds keep their windows.
    world.Created(SevendaysWorld::ServerNow - 700000);
    world.proxy->OpenServerTime(0);
    EXPECT_EQ(world.proxy->openSevenDay, (std::vector<int32_t>{7}));
    // The kind still leads to window 7, which means it reads the kept list and does not test the
    // window again.
    EXPECT_EQ(world.proxy->GetTypeId(SevenDayType::IndividualityOne), 7);
}

TEST(SevendaysAwardProxy, WindowWordsFollowTheWindowsItemWhenAnItemIsMalformed) {
    SevendaysWorld world;
    // Parsed from text so that the malformed middle item goes through the real parser.
    auto parsed = Zel::Game::GameData::Parse(
        "SingleSevenDayActiveTime,1:0:100;bad;3:0:900000\nSingleSevenDayWords,100:200;300:400;500:600\n");
    auto& d = Zel::Game::GameData::GetGameData();
    // These four fields refer to one another by item position, so they are copied together; the
    // other game data stays as the world set it up.
    d.SingleSevenDayActiveTime = parsed->SingleSevenDayActiveTime;
    d.SingleSevenDayItemIndex = parsed->SingleSevenDayItemIndex;
    d.SevenDayWordsByItem = parsed->SevenDayWordsByItem;
    d.SevenDaySaleWordsByItem = parsed->SevenDaySaleWordsByItem;
    world.Created(SevendaysWorld::ServerNow - 250);
    world.proxy->OpenServerTime(0);
    // Window 1 ended at 100, "bad" is not a window, and the character is 250 seconds old.
    ASSERT_EQ(world.proxy->GetIndividualityList(), (std::vector<int32_t>{3}));
    // Window 3 is the cell's third item, so its words are the third item's.
    EXPECT_EQ(world.proxy->GetLabelWordsIdByIndex(0), 500u);
    EXPECT_EQ(world.proxy->GetPreviewWordsIdByIndex(SevenDayType::IndividualityOne), 600u);
    // The server event has words of its own, which the personal cells do not affect.
    EXPECT_EQ(world.proxy->GetPreviewWordsIdByIndex(SevenDayType::Server), 2000004024u);
}

TEST(SevendaysAwardProxy, AGoalNoticeSkipsAnUnknownEntryAndAppliesTheRest) {
    SevendaysWorld world;
    std::vector<uint32_t> updated;
    // The address of the list is the listener's key; the callback records each goal announced, in
    // order.
    world.proxy->sevendaysDataUpdate.Add(&updated, [&](uint32_t id) { updated.push_back(id); });
    world.Goals(
        {SevendaysWorld::Goal(1, 1, 5), SevendaysWorld::Goal(999, 1, 1), SevendaysWorld::Goal(5, 2, 3)});
    // The unknown 999 sits between two known goals: it must neither stop the loop nor be announced
    // itself.
    EXPECT_EQ(updated, (std::vector<uint32_t>{1, 5}));
    EXPECT_EQ(world.proxy->GetSevendaysDataById(1)->status, 1u);
    EXPECT_EQ(world.proxy->GetSevendaysDataById(5)->step, 3u);
    EXPECT_EQ(world.proxy->GetSevendaysDataById(999), nullptr);
    // A goal not named in the notice is still there and keeps status 0.
    EXPECT_EQ(world.proxy->GetSevendaysDataById(2)->status, 0u);
}

TEST(SevendaysAwardProxy, TheLoginBundleFillsGoalStatesInItsFirstFrameAndStartsTheTimingAtItsEnd) {
    SevendaysWorld world;
    P::LOBBY2CLIENTGlobalNtf global;
    // 90000 seconds lie past the first 86400, so a started timing will show day 2.
    global.set_openservertime(90000);
    world.Deliver(P::LOBBY2CLIENT_GLOBAL_NTF, global);
    P::LOBBY2CLIENT_CharInfo info;
    info.set_createtime(SevendaysWorld::ServerNow - 100);
    info.set_servertime(SevendaysWorld::ServerNow);
    *info.add_sevenday() = SevendaysWorld::Goal(7, 1, 5);
    *info.add_sevenday() = SevendaysWorld::Goal(4242, 1, 5);
    world.Deliver(P::LOBBY2CLIENT_CHARACTER_INFO_NTF, info);
    // The goal states must be there after a single frame, before the rest of the bundle is worked
    // off.
    world.Step(0.0);
    EXPECT_EQ(world.proxy->GetSevendaysDataById(7)->status, 1u);
    // Four more frames let the bundle finish. They have no length, so the time since opening can
    // be checked as exactly 90000.
    for (int i = 0; i < 4; ++i) world.Step(0.0);
    EXPECT_EQ(world.proxy->GetCurrentDay(SevenDayType::Server), 2u);
    EXPECT_EQ(world.proxy->GetOpenServerTime(SevenDayType::Server), 90000);
}

TEST(SevendaysAwardProxy, TheHalfPriceListsKeepEachOffersFirstGoodAndAMissingRecordLeavesThemAsTheyWere) {
    SevendaysWorld world;
    P::LOBBY2CLIENTGlobalNtf global;
    // Two separate lists: halfbuy holds how many of an index are sold, and goodlist describes an
    // offer with its goods and price.
    auto* sale = global.mutable_halfbuy()->add_halfbuyele();
    sale->set_index(4);
    sale->set_number(30);
    auto* offer = global.add_goodlist();
    offer->set_index(1);
    offer->set_discount(5);
    // Two goods for one offer, of which the first one is kept.
    for (uint32_t id : {125000101u, 125000102u}) {
        auto* g = offer->add_get();
        g->set_sourcetype(2);
        g->set_sourceid(id);
        g->set_sourcenum(1);
    }
    auto* cost = offer->add_cost();
    cost->set_sourcetype(1);
    cost->set_sourceid(104);
    cost->set_sourcenum(60);
    // An offer without goods and price is dropped whole, as there is no first good to take.
    auto* broken = global.add_goodlist();
    broken->set_index(2);  // no goods, no price
    world.Deliver(P::LOBBY2CLIENT_GLOBAL_NTF, global);
    ASSERT_NE(world.proxy->GetHalfSaleElementById(1), nullptr);
    EXPECT_EQ(world.proxy->GetHalfSaleElementById(1)->get.subId, 125000101u);
    EXPECT_EQ(world.proxy->GetHalfSaleElementById(1)->cost.count, 60u);
    EXPECT_EQ(world.proxy->GetHalfSaleElementById(2), nullptr);
    EXPECT_EQ(world.proxy->GetHalfSaleById(4)->number, 30u);
    // A notice of another feature without the half-price record.
    world.Deliver(P::LOBBY2CLIENT_GLOBAL_NTF, P::LOBBY2CLIENTGlobalNtf());
    ASSERT_NE(world.proxy->GetHalfSaleById(4), nullptr);
    EXPECT_EQ(world.proxy->GetHalfSaleById(4)->number, 30u);
    // goodlist is a repeated field, which cannot tell "not sent" from "empty", yet the empty
    // notice must not wipe the offers.
    EXPECT_NE(world.proxy->GetHalfSaleElementById(1), nullptr);
}

TEST(SevendaysAwardProxy, AServerHalfPriceTabCarriesADotOnlyWhileStockIsLeft) {
    struct Case {
        bool record;
        uint32_t sold;
        bool dot;
    };
    // The stock in the test data is 100: 99 sold leaves one and gives a dot, 100 sold leaves none.
    // Without a sale record nothing is known to be left, so there is no dot.
    for (const Case& c : std::vector<Case>{{false, 0, false}, {true, 100, false}, {true, 99, true}}) {
        SevendaysWorld world;
        world.proxy->OpenServerTime(10);
        if (c.record)
            world.proxy->SetHalfSaleData({}, {{4, c.sold}});
        const uint8_t bits = world.proxy->GetTipsTagsByDayId(1, SevenDayType::Server);
        // Each bit stands for a tab, and bit 3 is the half-price one. The shift binds tighter than
        // the &, so this tests that single bit.
        EXPECT_EQ((bits >> 3 & 1) != 0, c.dot) << c.record << " " << c.sold;
    }
}

TEST(SevendaysAwardProxy, APersonalHalfPriceTabCarriesADotUntilBoughtOrUnactivated) {
    SevendaysWorld world;
    SevendaysWorld::Windows("7:0:604800");
    world.Created(SevendaysWorld::ServerNow - 10);
    world.proxy->OpenServerTime(10);
    // No sale record was given: for a personal kind the dot hangs on the player's own purchase and
    // not on the server's stock.
    EXPECT_EQ(world.proxy->GetTipsTagsByDayId(1, SevenDayType::IndividualityOne), 0b1000);
    // Status 2 marks the offer's goal as finished, which takes the dot away.
    world.Goals({SevendaysWorld::Goal(104, 2, 1)});
    EXPECT_EQ(world.proxy->GetTipsTagsByDayId(1, SevenDayType::IndividualityOne), 0);
}

TEST(SevendaysAwardProxy, DayDotsLookAtReachedDaysOnly) {
    SevendaysWorld world;
    world.proxy->OpenServerTime(100);              // day 1
    world.Goals({SevendaysWorld::Goal(7, 1, 5)});  // a claimable goal of day 2
    // Goal 7 can be claimed but belongs to day 2, so it must stay silent while day 1 runs.
    EXPECT_EQ(world.proxy->GetTipsDays(SevenDayType::Server), 0);
    world.proxy->OpenServerTime(86401);
    // Bit 0 is day 1, so day 2 sets bit 1.
    EXPECT_EQ(world.proxy->GetTipsDays(SevenDayType::Server), 0b10);
    world.Goals({SevendaysWorld::Goal(1, 1, 5)});
    EXPECT_EQ(world.proxy->GetTipsDays(SevenDayType::Server), 0b11);
    // Within day 1 only bit 0 is set: the goal's own tab has the dot, and the half-price tab has
    // none because no sale record came.
    EXPECT_EQ(world.proxy->GetTipsTagsByDayId(1, SevenDayType::Server), 0b1);
}

TEST(SevendaysAwardProxy, VipLevelsOfARowShowItOnlyToThem) {
    struct Case {
        uint32_t vip;
        bool seen;
    };
    // Row 3 lists levels 3 and 4. The neighbours 0 and 5 show that the list is matched exactly and
    // is not a minimum.
    for (const Case& c : std::vector<Case>{{0, false}, {3, true}, {4, true}, {5, false}}) {
        SevendaysWorld world;
        // Set before the rows are asked for, because the level decides which of them are returned.
        world.game->SetBaseRes(Zel::Game::EBaseResType::VipLevel, c.vip);
        std::vector<uint32_t> ids;
        for (const auto& row : SevendaysAwardData::GetSevendaysAwardDataByTabId(1, 0))
            ids.push_back(row->sevendaysAwardId);
        const bool seen = std::find(ids.begin(), ids.end(), 3u) != ids.end();
        EXPECT_EQ(seen, c.seen) << c.vip;
        EXPECT_NE(std::find(ids.begin(), ids.end(), 1u), ids.end())
            << "an empty cell shows the row to everyone";
    }
}

TEST(SevendaysAwardProxy, GoalsSortClaimableFirstClaimedLastEachByIdentifier) {
    SevendaysWorld world;
    // The statuses sort as 1, 0, 2 and not by their number. Goals 7 and 12 share status 1 and are
    // told apart by identifier, which gives 7, 12, 1, 2.
    world.Goals({SevendaysWorld::Goal(12, 1), SevendaysWorld::Goal(7, 1), SevendaysWorld::Goal(1, 0),
                 SevendaysWorld::Goal(2, 2)});
    std::vector<SevendaysAwardInfo> infos;
    for (uint32_t id : {2u, 12u, 1u, 7u}) infos.emplace_back(SevendaysAwardData::GetSevendaysAwardData(id));
    // The utility compares three ways, below, at or above zero. std::sort needs a strict "less",
    // so equal goals must give false, which < 0 does.
    std::sort(infos.begin(), infos.end(), [](const SevendaysAwardInfo& a, const SevendaysAwardInfo& b) {
        return Zel::SevendaysAward::SevendaysAwardUtil::SortingAwardItems(a, b) < 0;
    });
    std::vector<uint32_t> order;
    for (const auto& i : infos) order.push_back(i.Data()->sevendaysAwardId);
    EXPECT_EQ(order, (std::vector<uint32_t>{7, 12, 1, 2}));
}

TEST(SevendaysAwardProxy, TheRankingCountdownShowsTheLastDayOnly) {
    SevendaysWorld world;
    P::LOBBY2CLIENT_GetSevenDayRank_Ret ret;
    ret.set_ret(0);
    auto* day = ret.add_item();
    day->set_day(2);
    // One hour more than a day, so the countdown is not shown yet and a fixed word stands in its
    // place.
    day->set_seconds(90000);
    auto* e = day->add_item();
    e->set_rank(1);
    e->set_name("first");
    e->set_value(12);
    world.Deliver(P::LOBBY2CLIENT_GETSEVENDAYRANK_RET, ret);
    ASSERT_NE(world.proxy->GetSevenDayRankDataByDay(2), nullptr);
    EXPECT_EQ(world.proxy->GetSevenDayRankDataByDay(2)->front().name, "first");
    EXPECT_EQ(world.proxy->GetRankTimerStrByDay(2), SevendaysWorld::Word(135000026));
    world.Step(3600.0);
    // 90000 - 3600 leaves exactly 86400, and the countdown already shows at that value.
    EXPECT_EQ(world.proxy->GetRankTimerByDay(2), 86400);
    EXPECT_EQ(world.proxy->GetRankTimerStrByDay(2), Zel::UI::TimeUtil::FormatTimeToDHMSCN(86400));
    // Day 5 was not in the reply, and it gets another word than a day whose end is still far off.
    EXPECT_EQ(world.proxy->GetRankTimerStrByDay(5), SevendaysWorld::Word(135000024));
}

TEST(SevendaysAwardProxy, TheStatusTimerUpdatesTheServerAndEachOpenPersonalKindOnly) {
    SevendaysWorld world;
    // The character is 1000 seconds old, so the first three windows are open and the fourth, which
    // starts at 5000, is not.
    SevendaysWorld::Windows("1:0:900000;2:0:900000;3:0:900000;4:5000:900000");
    world.Created(SevendaysWorld::ServerNow - 1000);
    // Both the server and the character are 1000 seconds old, past this limit of 500, so each kind
    // that is open has become unactivated.
    Zel::Game::GameData::GetGameData().sevenDayActiveTime = 500;
    std::vector<int32_t> unactivated;
    world.proxy->unactivedSevendayAction.Add(
        &unactivated, [&](SevenDayType k) { unactivated.push_back(static_cast<int32_t>(k)); });
    world.proxy->OpenServerTime(1000);
    world.Step(0.0);
    world.Step(1.0, 3);
    // Kind 0 is the server and 1 to 3 the open windows. Three ticks have passed, yet each kind is
    // announced once, and the fourth window has no kind to announce.
    EXPECT_EQ(unactivated, (std::vector<int32_t>{0, 1, 2, 3}));
}

TEST(SevendaysAwardProxy, AClosedGatingFunctionClosesTheEventOnEveryTick) {
    SevendaysWorld world;
    // Level 0 leaves the function that gates the event closed.
    world.game->SetBaseRes(Zel::Game::EBaseResType::Level, 0);
    int closes = 0;
    world.proxy->closeSevendayAction.Add(&closes,
                                         [&](SevenDayType k) { closes += k == SevenDayType::Server; });
    world.proxy->OpenServerTime(10);
    world.Step(0.0);
    // The first announcement comes in the frame after login, without waiting for a tick.
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(world.proxy->IsClosed(SevenDayType::Server));
    world.Step(1.0, 4);
    EXPECT_EQ(closes, 5) << "announced again at each of the four ticks";
    // A second login in the same process keeps one timer: one close a tick, not two.
    world.proxy->OpenServerTime(10);
    world.Step(0.0);
    // Taken after the login's own announcement, so the difference below holds just the ticks. Two
    // timers would add 8 in four seconds, one adds 4.
    const int atLogin = closes;
    world.Step(1.0, 4);
    EXPECT_EQ(closes, atLogin + 4);
}

TEST(SevendaysAwardProxy, TheHeroesOnOfferAreDaySevensFirstChoiceRow) {
    SevendaysWorld world;
    // No value means that the kind has no choice row at all, which callers must check before they
    // read the list.
    EXPECT_FALSE(world.proxy->GetChooseHero(SevenDayType::Server).has_value());
    SevendaysWorld::Windows("7:0:604800");
    world.Created(SevendaysWorld::ServerNow - 10);
    world.proxy->OpenServerTime(0);
    auto heroes = world.proxy->GetChooseHero(SevenDayType::IndividualityOne);
    ASSERT_TRUE(heroes.has_value());
    // The row is returned as it stands, with all three entries; the help window is what turns them
    // into its two heroes.
    EXPECT_EQ(heroes->size(), 3u);
}

}  // namespace
