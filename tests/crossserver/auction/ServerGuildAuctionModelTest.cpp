// The auction house's model: the calendar and its auction windows, the access check of the guild auction,
// the lots with the dividend pool, status updates and the bid rules.
#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "tests/crossserver/CrossServerWorld.h"

namespace {

using namespace CrossServerTest;
using Zel::ServerGuildAuction::Model::AuctionHouseGoods;
using Zel::ServerGuildAuction::Model::GuildAuctionNotOpenType;
using Zel::ServerGuildAuction::Model::TipsType;
using Zel::ServerGuildGodList::Model::ServerCompareData;
using Kind = ServerGuildAuctionProxy::BidDecision::Kind;
using Decision = ServerGuildAuctionProxy::BidDecision;

constexpr int64_t Day = 86400;

// The device's time zone for one test.
struct DeviceZone {
    // Default member initializers run before the constructor body, so this holds the offset from
    // before the change, and the destructor restores it even when a test returns early on a failed
    // assertion.
    int32_t old = Engine::Device::Get().timeZoneOffset();
    explicit DeviceZone(int32_t seconds) { Engine::Device::Get().timeZoneOffset(seconds); }
    ~DeviceZone() { Engine::Device::Get().timeZoneOffset(old); }
};

// A world whose calendar opened so that today (noon) is day 4: P's guild and world auctions run, Q runs.
struct AuctionWorld : CrossServerWorld {
    // With the device offset at 0 the configured opening is not shifted, so `open` below is the
    // exact instant that the calendar starts.
    DeviceZone zone{0};
    // Noon less 12 hours is today's midnight, and three days before that is the start of day 1,
    // which makes today day 4.
    int64_t open = static_cast<int64_t>(Noon) - 12 * 3600 - 3 * Day;
    AuctionWorld() {
        Settings().serverCompareOpenDateTime = static_cast<std::time_t>(open);
        // The share of the base price that a lot without a bid adds to the pool. The two values
        // after it are factors on the current price, so 1.1 raises it by a tenth.
        Settings().basePercent3 = 0.5f;
        Settings().addPercent1 = 1.1f;
        Settings().addPercent2 = 1.5f;
    }
};

// Base, step and fixed price are counted in units, while the current price and my price are full
// amounts. The defaults with a unit of 10 give a base of 100, a step of 20 and a fixed price of
// 500, and a current price of 300 stays 300.
P::AuctionHouseGoods Lot(uint32_t id, uint32_t current, uint64_t owner, uint32_t mine = 0, bool sold = false,
                         uint32_t base = 10, uint32_t up = 2, uint32_t fix = 50, uint32_t unit = 10) {
    P::AuctionHouseGoods g;
    auto* a = g.mutable_attr();
    a->set_id(id);
    auto* u = a->mutable_unit_price();
    u->set_sourcetype(1);
    u->set_sourceid(104);
    u->set_sourcenum(unit);
    a->set_base_price(base);
    a->set_up_price(up);
    a->set_fix_price(fix);
    auto* goods = a->mutable_goods();
    goods->set_sourcetype(2);
    goods->set_sourceid(5001);
    goods->set_sourcenum(1);
    auto* s = g.mutable_status();
    s->set_id(id);
    s->set_current_price(current);
    s->set_current_owner(owner);
    s->set_finished(sold);
    g.set_my_price(mine);
    return g;
}
// Builds the status part alone, as bid replies and updates carry it. The price is the full amount
// here too.
P::AuctionGoodsStatus Status(uint32_t id, uint32_t price, uint64_t owner, bool sold = false) {
    P::AuctionGoodsStatus s;
    s.set_id(id);
    s.set_current_price(price);
    s.set_current_owner(owner);
    s.set_finished(sold);
    return s;
}

TEST(ServerGuildAuctionModel, AuctionWindowsFollowTheCalendarAndItsLoops) {
    CrossServerWorld w;
    // `now`, `guild` and `world` are the compareIds of the expected rows, with 0 for no row.
    // `loop` counts the finished loops, and the two flags mark an auction whose competition ran in
    // the loop before.
    struct Case {
        int64_t day;
        uint32_t now, guild, world, loop;
        bool lastGuild, lastWorld;
    };
    // Day 21 is day 1 of the second twenty-day loop. Competition 1 runs again while the guild
    // auction still belongs to competition 2 of the first loop. On day 22 the world auction of
    // competition 2 follows in the same way. Days at or before 0 find no rows.
    const Case cases[] = {
        {4, 2, 1, 1, 0, false, false}, {21, 1, 2, 0, 1, true, false},  {22, 1, 0, 2, 1, false, true},
        {0, 0, 0, 0, 0, false, false}, {-5, 0, 0, 0, 0, false, false}, {2, 1, 0, 0, 0, false, false},
    };
    // A missing row is a null pointer. Mapping it to 0 lets the table compare found and missing
    // rows in the same way.
    auto id = [](const ServerCompareData::Ptr& row) { return row ? row->compareId : 0u; };
    for (const Case& c : cases) {
        const auto rows = ServerCompareData::GetAuctionCompareData(c.day);
        EXPECT_EQ(id(rows.nowCompareData), c.now) << c.day;
        EXPECT_EQ(id(rows.guildAuctionData), c.guild) << c.day;
        EXPECT_EQ(id(rows.worldAuctionData), c.world) << c.day;
        EXPECT_EQ(rows.loopNum, c.loop) << c.day;
        EXPECT_EQ(rows.isTheLastGuild, c.lastGuild) << c.day;
        EXPECT_EQ(rows.isTheLastWorld, c.lastWorld) << c.day;
    }
    // Past the first loop only the rows of the twenty-day loop take part; one without a loop, or with a
    // loop of its own length, only in the first.
    w.memory->Put(
        "config/servercompare",
        "CompareId,Type,TimeBegin,TimeEnd,RwdTimeBegin,RwdTimeEnd,AucTimeBegin,AucTimeEnd,loopDays\n"
        "1,2,1,3,4,4,4,5,20\n"
        "2,2,1,3,4,4,4,5,0\n"
        "3,2,1,3,4,4,4,5,7\n");
    // Drops the rows read earlier, so that the next lookup reads the table just written.
    ServerCompareData::Clear();
    // All three rows cover days 1 to 3 and row 3 is returned, so among matching rows in the first
    // loop the last one counts.
    EXPECT_EQ(id(ServerCompareData::GetAuctionCompareData(2).nowCompareData), 3u);
    // Day 22 is day 2 of the second loop, where row 1 alone still takes part.
    EXPECT_EQ(id(ServerCompareData::GetAuctionCompareData(22).nowCompareData), 1u);
}

// The opening is the configured time plus the server's zone hours, less the device's offset. Day
// numbers are then counted from that instant, with the opening day as day 1.
TEST(ServerGuildAuctionModel, TheOpeningInstantAndDayNumbers) {
    CrossServerWorld w;
    std::tm date{};
    date.tm_year = 2018 - 1900;
    // Months count from 0 in std::tm, so this is March.
    date.tm_mon = 2;
    date.tm_mday = 1;
    w.Settings().serverCompareOpenDateTime = timegm(&date);
    // In hours, whereas the device offset used below is in seconds.
    w.game->playerInfo()->serverTimezoneDValue = 8;
    const int64_t eightUtc = static_cast<int64_t>(timegm(&date)) + 8 * 3600;
    {
        DeviceZone utc(0);
        EXPECT_EQ(ServerGuildAuctionProxy::GetAuctionOpenTime(), eightUtc);
    }
    {
        DeviceZone east(2 * 3600);
        // The device's two hours come off the server's eight, so the opening falls at 06:00 UTC.
        EXPECT_EQ(ServerGuildAuctionProxy::GetAuctionOpenTime(), eightUtc - 2 * 3600);
    }
    struct Case {
        int64_t offset, day;
    };
    // The whole days between the two times, cut toward zero, plus one. Ten seconds before the
    // opening gives 0 + 1 = 1, and a day and a second before it gives -1 + 1 = 0.
    for (const Case& c : {Case{10, 1}, Case{Day, 2}, Case{-10, 1}, Case{-Day - 1, 0}})
        EXPECT_EQ(ServerGuildAuctionProxy::DayNumber(1000 * Day + c.offset, 1000 * Day), c.day) << c.offset;
}

// The check runs in steps that can each end it: no guild, then the join time from the member list,
// then the guild's rank. The next request goes out only after the step before it has passed.
TEST(ServerGuildAuctionModel, AccessCheckEndsInTheGuildAuctionState) {
    struct Case {
        const char* name;
        uint32_t guildId;
        int64_t joinedAfterOpen;  // relative to the competition's start
        // Without a value no ranking reply is delivered, because the check has ended before
        // asking. A value of 0 is a reply that says the guild is not ranked.
        std::optional<uint32_t> rank;
        GuildAuctionNotOpenType state;
        bool asksRank;
        int32_t zone = 0;  // the server's time-zone hours
    };
    // The join limit is strict: joining exactly at the start already counts as recent, and one
    // second earlier passes. With 8 zone hours the calendar opens at 08:00, yet joining at 01:00
    // is still too late, because the limit stays at midnight.
    const Case cases[] = {
        {"no guild", 0, -1, std::nullopt, GuildAuctionNotOpenType::NoGuild, false},
        {"joined at the start", 77, 0, std::nullopt, GuildAuctionNotOpenType::RecentlyJoined, false},
        {"ranked", 77, -1, 3u, GuildAuctionNotOpenType::Open, true},
        {"out of the ranking", 77, -1, 0u, GuildAuctionNotOpenType::OutRank, true},
        // The competition starts at the configured midnight, before the zone hours move the calendar.
        {"joined in the zone hours", 77, 3600, std::nullopt, GuildAuctionNotOpenType::RecentlyJoined, false,
         8},
        {"joined before the midnight", 77, -1, 3u, GuildAuctionNotOpenType::Open, true, 8},
    };
    for (const Case& c : cases) {
        // A new world for each case, so neither sent messages nor the state of the last check
        // carry over.
        AuctionWorld w;
        // Must be set before the window opens, since opening it works out the day number.
        w.game->playerInfo()->serverTimezoneDValue = c.zone;
        if (c.guildId)
            w.InGuild(1, {});
        else
            w.game->playerInfo()->serverGuildID = 0;
        w.game->OpenFunctionWindow(Zel::Game::FunctionType::ServerGuildAuction);
        // This holds with 8 zone hours too: noon is then 76 hours after the opening, which is
        // three whole days and so day 4.
        EXPECT_EQ(w.auction->nowDay, 4) << c.name;
        if (c.guildId) {
            ASSERT_EQ(w.Sent<P::Client2Lobby_GetCenterGuildMembers_Req>().size(), 1u) << c.name;
            P::Lobby2Client_GetCenterGuildMembers_Ret members;
            members.set_ret(0);
            *members.add_members() = CrossServerWorld::GuildMember(
                CrossServerWorld::Me, 1, 30, 1000, 0, static_cast<uint32_t>(w.open + c.joinedAfterOpen));
            w.Deliver(P::LOBBY2CLIENT_GET_CENTER_GUILD_MEMBERS_RET, members);
        } else {
            // The missing guild is known locally, so the state is decided without asking the
            // server.
            EXPECT_TRUE(w.sent.empty()) << c.name;
        }
        const auto ranks = w.Sent<P::Client2Lobby_GetLastCGGodRank_Req>();
        // An assertion rather than an expectation, because the block below reads the first
        // request.
        ASSERT_EQ(ranks.size(), c.asksRank ? 1u : 0u) << c.name;
        if (c.rank) {
            EXPECT_EQ(ranks[0]->compare_id(), 1u) << "the guild auction's competition";
            P::Lobby2Client_GetLastCGGodRank_Ret ranking;
            ranking.set_ret(0);
            ranking.set_my_rank(*c.rank);
            w.Deliver(P::LOBBY2CLIENT_GET_LAST_CG_GOD_RANK_RET, ranking);
        }
        EXPECT_EQ(w.auction->notOpenType, c.state) << c.name;
        // Every outcome must clear the waiting flag. If it stayed set, a member list requested by
        // another screen would be taken as the answer to this check.
        EXPECT_FALSE(w.auction->isForAuction) << c.name;
    }
}

TEST(ServerGuildAuctionModel, ARefusedOrStrangeMemberListEndsTheWaitWithoutAChooser) {
    AuctionWorld w;
    w.InGuild(1, {});
    w.auction->OpenAuctionChooseView();
    // The flag is set while the member list is awaited and tells the auction that the next list
    // belongs to its own check.
    ASSERT_TRUE(w.auction->isForAuction);
    P::Lobby2Client_GetCenterGuildMembers_Ret refused;
    refused.set_ret(14400005);
    // A refusal must end the wait as well, although it brings no members to look at.
    w.Deliver(P::LOBBY2CLIENT_GET_CENTER_GUILD_MEMBERS_RET, refused);
    EXPECT_FALSE(w.auction->isForAuction);
    EXPECT_EQ(w.auction->notOpenType, GuildAuctionNotOpenType::Null);
    // A later list asked by the guild screen is not taken for the auction.
    P::Lobby2Client_GetCenterGuildMembers_Ret other;
    other.set_ret(0);
    *other.add_members() = CrossServerWorld::GuildMember(CrossServerWorld::Me, 1);
    w.Deliver(P::LOBBY2CLIENT_GET_CENTER_GUILD_MEMBERS_RET, other);
    EXPECT_EQ(w.auction->notOpenType, GuildAuctionNotOpenType::Null);
    // I am missing from the list: no chooser.
    w.auction->OpenAuctionChooseView();
    *other.mutable_members(0) = CrossServerWorld::GuildMember(5, 1);
    // The list holds player 5 alone, so my join time cannot be found and the check stops before it
    // asks for the rank.
    w.Deliver(P::LOBBY2CLIENT_GET_CENTER_GUILD_MEMBERS_RET, other);
    EXPECT_EQ(w.auction->notOpenType, GuildAuctionNotOpenType::Null);
    EXPECT_TRUE(w.Sent<P::Client2Lobby_GetLastCGGodRank_Req>().empty());
}

// One lot of each kind: no bid, led by me, sold to another, and outbid. The lists are filtered by
// these states, while the pool sums over all four.
TEST(ServerGuildAuctionModel, LotsSplitByOwnerAndThePoolCountsEveryLot) {
    AuctionWorld w;
    google::protobuf::RepeatedPtrField<P::AuctionHouseGoods> lots;
    *lots.Add() = Lot(1, 0, 0);                            // no bid: base 100 x 0.5
    *lots.Add() = Lot(2, 300, CrossServerWorld::Me, 300);  // mine, leading
    *lots.Add() = Lot(3, 400, 5, 0, true);                 // sold
    *lots.Add() = Lot(4, 250, 5, 200);                     // mine, outbid
    w.auction->InitAuctionGoodsInfo(lots);
    EXPECT_EQ(w.auction->allAuctionsGoodsList.size(), 4u);
    // Only lot 1 is left for general bidding. Sold lot 3 is in neither this list nor my list, but
    // it stays in the full list and so in the pool.
    ASSERT_EQ(w.auction->auctionGoodsList.size(), 1u);
    ASSERT_EQ(w.auction->myAuctionsGoodsList.size(), 2u);
    // The wire value 10 times the unit count of 10.
    EXPECT_EQ(w.auction->allAuctionsGoodsList[0]->auctionGoodsAttr.basePrice, 100u);
    EXPECT_EQ(w.auction->allAuctionsGoodsList[0]->auctionGoodsAttr.fixPrice, 500u);
    EXPECT_DOUBLE_EQ(w.auction->fenHongPoint, 50 + 300 + 400 + 250);
    EXPECT_EQ(w.auction->GetFengHong(), 0u) << "no member count: no share";
    w.auction->guildMemberNum = 3;
    // 1000 / 3 is 333.33, and the share is rounded up.
    EXPECT_EQ(w.auction->GetFengHong(), 334u);
    w.auction->SortMyGoods();
    // The leading lot 2 arrived before lot 4, so this order comes from the sort and not from the
    // reply.
    EXPECT_EQ(w.auction->myAuctionsGoodsList[0]->auctionGoodsAttr.id, 4u) << "outbid lots first";
    EXPECT_TRUE(w.auction->myAuctionsGoodsList[0]->auctionStatus.isBeExceeded);
}

// Prices are 32-bit whole numbers, so a pool summed in float would lose units. 16777217 would
// become 16777216 there, and the comparison below would fail by one.
TEST(ServerGuildAuctionModel, ThePoolCountsLargePricesExactly) {
    AuctionWorld w;
    google::protobuf::RepeatedPtrField<P::AuctionHouseGoods> lots;
    *lots.Add() = Lot(1, 16777217, 5);  // one past the last whole number a float holds exactly
    *lots.Add() = Lot(2, 0, 0);         // no bid: base 100 x 0.5
    w.auction->InitAuctionGoodsInfo(lots);
    EXPECT_DOUBLE_EQ(w.auction->fenHongPoint, 16777217.0 + 50.0);
    // The same check for an update: the new price must replace the lot's old part of the pool
    // without passing through a float.
    w.auction->RefreshAuctionGoodsStatus(Status(1, 33554433, 6), false);
    EXPECT_DOUBLE_EQ(w.auction->fenHongPoint, 33554433.0 + 50.0);
}

// Fires one update at a lot and records which events follow. A sale removes the lot, a higher
// price refreshes it, and my bid on a lot that another led does both, since the lot then moves
// over to my lots.
TEST(ServerGuildAuctionModel, StatusUpdatesFireByCase) {
    struct Case {
        const char* name;
        uint32_t lotPrice;
        uint64_t lotOwner;
        P::AuctionGoodsStatus status;
        bool isMyBid;
        std::vector<bool> removed;    // isMyBid of each removal
        std::vector<bool> refreshed;  // isMyBid of each refresh
    };
    // The unchanged case has a new owner at the same price and fires neither event, so the price
    // decides whether there is something to refresh.
    const Case cases[] = {
        {"sold", 20, 5, Status(1, 20, 5, true), false, {false}, {}},
        {"unchanged", 20, 5, Status(1, 20, 6), false, {}, {}},
        {"raised by another", 20, 5, Status(1, 30, 6), false, {}, {false}},
        {"my raise while leading",
         20,
         CrossServerWorld::Me,
         Status(1, 30, CrossServerWorld::Me),
         true,
         {},
         {true}},
        {"my bid takes the lead", 20, 5, Status(1, 30, CrossServerWorld::Me), true, {true}, {true}},
    };
    for (const Case& c : cases) {
        AuctionWorld w;
        google::protobuf::RepeatedPtrField<P::AuctionHouseGoods> lots;
        *lots.Add() = Lot(1, c.lotPrice, c.lotOwner);
        *lots.Add() = Lot(2, 0, 0);
        // Lot 2 has no bid and adds a steady 100 x 0.5 = 50 to the pool in every case.
        w.auction->InitAuctionGoodsInfo(lots);
        std::vector<bool> removed, refreshed;
        int pools = 0;
        w.auction->ReMoveGoodsTemplateHandle.Add(
            &removed, [&](AuctionHouseGoods&, bool mine) { removed.push_back(mine); });
        w.auction->RefreshGoodsTemplateHandle.Add(
            &refreshed, [&](const P::AuctionGoodsStatus&, bool mine) { refreshed.push_back(mine); });
        w.auction->ReFreshFenHongPointHandle.Add(&pools, [&] { ++pools; });
        // Stands in for the amount that sending a bid remembers. The status has no field for my
        // own price, so an accepted bid takes it from here.
        w.auction->myPrice = 30;
        w.auction->RefreshAuctionGoodsStatus(c.status, c.isMyBid);
        EXPECT_EQ(removed, c.removed) << c.name;
        EXPECT_EQ(refreshed, c.refreshed) << c.name;
        // The pool event fires once in every case, even when the price has not moved.
        EXPECT_EQ(pools, 1) << c.name;
        // The pool follows the status price: raising lot 1 from 20 to 30 gives 30 + 50 = 80. A
        // sold lot keeps its price in the sum.
        EXPECT_DOUBLE_EQ(w.auction->fenHongPoint, c.status.current_price() + 50.0) << c.name;
        EXPECT_EQ(w.auction->allAuctionsGoodsList[0]->auctionStatus.currentPrice, c.status.current_price());
        if (c.isMyBid) {
            EXPECT_TRUE(w.auction->allAuctionsGoodsList[0]->isMyGoods) << c.name;
            EXPECT_EQ(w.auction->allAuctionsGoodsList[0]->myPrice, 30u) << c.name;
        }
    }
}

// The rules are static functions that take the lot, the amount and the diamonds owned and return a
// decision without sending anything. Only ApplyBid at the end acts on one, which is why most of
// the test is plain tables.
TEST(ServerGuildAuctionModel, BidRules) {
    AuctionWorld w;
    // Current 200 led by another, step 20, fixed 500 (units of 10).
    const AuctionHouseGoods led(Lot(1, 200, 5, 0, false, 10, 2, 50));
    const AuctionHouseGoods fresh(Lot(2, 0, 0, 0, false, 10, 2, 50));
    const AuctionHouseGoods cheapFix(Lot(3, 490, 5, 0, false, 10, 2, 50));
    EXPECT_EQ(ServerGuildAuctionProxy::NextBidPrice(led), 220u);
    // Without a bid the next price starts from the base price: 100 + 20.
    EXPECT_EQ(ServerGuildAuctionProxy::NextBidPrice(fresh), 120u);
    EXPECT_EQ(ServerGuildAuctionProxy::BidOffer(led), TipsType::FirstBid);
    // The next step would reach 490 + 20 = 510, beyond the fixed price of 500, so the offer
    // becomes a purchase at the fixed price.
    EXPECT_EQ(ServerGuildAuctionProxy::BidOffer(cheapFix), TipsType::FirstFix);

    struct Percent {
        float percent;
        uint32_t current, price;
    };
    // 1.5 x 201 = 301.5 becomes 302. The float 1.1 is slightly more than 1.1, so rounding the
    // exact product with 200 up would give 221, while 220 is expected.
    for (const Percent& p : {Percent{1.1f, 200, 220}, Percent{1.5f, 201, 302}, Percent{1.1f, 0, 0}})
        EXPECT_EQ(ServerGuildAuctionProxy::PercentPrice(p.percent, p.current), p.price) << p.current;

    // In a decision the first number is the price to send or, for Lack, the full amount needed.
    // The second is the figure quoted by the too-low message.
    struct Raise {
        const char* name;
        uint32_t price;
        uint64_t owned;
        Decision result;
    };
    // Equal to the current price is already too low. The amount needed for 300 is 300 - 200 = 100,
    // so owning 99 is one short, and the decision carries the 100 and not the missing 1.
    const Raise raises[] = {
        {"a raise", 300, 1000, {Kind::Send, 300, 0}},
        {"the fixed price", 500, 1000, {Kind::ConfirmFix, 500, 0}},
        {"not above the current", 200, 1000, {Kind::TooLow, 0, 200}},
        {"not enough owned", 300, 99, {Kind::Lack, 100, 0}},
    };
    for (const Raise& r : raises)
        EXPECT_EQ(ServerGuildAuctionProxy::CheckRaise(led, r.price, r.owned), r.result) << r.name;
    // A percentage raise of a lot nobody bid on is 0, refused with the current price.
    EXPECT_EQ(
        ServerGuildAuctionProxy::CheckRaise(fresh, ServerGuildAuctionProxy::PercentPrice(1.1f, 0), 1000),
        (Decision{Kind::TooLow, 0, 0}));

    // Typed amounts follow a stricter rule than CheckRaise: they must reach the next bid price,
    // 220, and not merely pass the current 200.
    struct Typed {
        const char* text;
        Decision result;
    };
    // A negative number parses and is refused as too low. Text that is no number, empty text and a
    // value beyond 32 bits all give the default decision, which carries no price.
    const Typed typed[] = {
        {"220", {Kind::Send, 220, 0}},
        {"219", {Kind::TooLow, 0, 220}},
        {"-5", {Kind::TooLow, 0, 220}},
        {"500", {Kind::ConfirmFix, 500, 0}},
        {"abc", {}},
        {"", {}},
        {"99999999999", {}},
    };
    for (const Typed& t : typed)
        EXPECT_EQ(ServerGuildAuctionProxy::CheckTypedRaise(led, t.text, 1000), t.result) << t.text;

    // What the confirmation dialog checks when the player agrees. The type chosen when the dialog
    // opened selects the price.
    struct Confirmed {
        TipsType type;
        uint64_t owned;
        Decision result;
    };
    // A first bid needs the whole 220 and a first purchase the whole 500. BuyForFixPrice needs 500
    // - 200 = 300 but still sends the full 500 as the price.
    const Confirmed confirmed[] = {
        {TipsType::FirstBid, 220, {Kind::Send, 220, 0}},
        {TipsType::FirstBid, 219, {Kind::Lack, 220, 0}},
        {TipsType::FirstFix, 499, {Kind::Lack, 500, 0}},
        {TipsType::BuyForFixPrice, 300, {Kind::Send, 500, 0}},
        {TipsType::BuyForFixPrice, 299, {Kind::Lack, 300, 0}},
    };
    for (const Confirmed& c : confirmed)
        EXPECT_EQ(ServerGuildAuctionProxy::CheckConfirmed(led, c.type, c.owned), c.result)
            << static_cast<int>(c.type) << " " << c.owned;

    // Carrying a decision out: the bid request with the auction's type, or the refusal word.
    w.auction->auctionType = Zel::ServerGuildAuction::Model::AuctionType::WorldAuction;
    w.auction->ApplyBid(led, {Kind::Send, 300, 0});
    auto bids = w.Sent<P::Client2Lobby_Bid_Req>();
    ASSERT_EQ(bids.size(), 1u);
    EXPECT_EQ(bids[0]->type(), 1u);
    EXPECT_EQ(bids[0]->id(), 1u);
    EXPECT_EQ(bids[0]->price(), 300u);
    // Kept until the reply arrives, when the accepted amount is written to the lot.
    EXPECT_EQ(w.auction->myPrice, 300u);
    w.auction->ApplyBid(led, {Kind::TooLow, 0, 220});
    EXPECT_EQ(w.FlyTexts().back(),
              GameBase::Language::Language::GetLanguageById(ServerGuildAuctionProxy::WordTooLow, 220u));
    // Still the one request from before: a refusal shows its message and sends nothing.
    EXPECT_EQ(w.Sent<P::Client2Lobby_Bid_Req>().size(), 1u);
}

// The calendar is reckoned once per day number: a second opening the same day keeps the rows, the next day's
// takes them again (day 4: P's guild and world auctions, Q runs; day 5: P's world auction alone).
TEST(ServerGuildAuctionModel, TheCalendarIsReckonedOncePerDay) {
    AuctionWorld w;
    w.auction->InitAuctionChooseInfo();
    ASSERT_EQ(w.auction->nowDay, 4);
    ASSERT_TRUE(w.auction->guildAuctionData);
    // Clearing the row by hand leaves a trace: it stays null if the second call skips the lookup
    // and comes back if it does not.
    w.auction->guildAuctionData = nullptr;  // a row the same day's reckoning would set again
    w.auction->InitAuctionChooseInfo();
    EXPECT_FALSE(w.auction->guildAuctionData) << "the same day is not reckoned again";
    // Exactly one day on is noon of day 5, so the day number differs from the stored one and the
    // lookup runs again.
    w.game->SetServerTime(CrossServerWorld::Noon + static_cast<uint32_t>(Day));
    w.auction->InitAuctionChooseInfo();
    EXPECT_EQ(w.auction->nowDay, 5);
    EXPECT_FALSE(w.auction->guildAuctionData) << "P's reward day is over";
    ASSERT_TRUE(w.auction->worldAuctionData);
    // Row 1's auction for the world runs over days 4 and 5, so the same competition is still
    // found.
    EXPECT_EQ(w.auction->worldAuctionData->compareId, 1u);
}

}  // namespace
