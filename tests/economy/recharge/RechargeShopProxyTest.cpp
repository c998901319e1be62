// The recharge goods table: configuration and counters from the server, limits, stepped prices, the
// activity flag and the buy results.
#include <gtest/gtest.h>

#include "economy/recharge/ChargeRewardView.h"
#include "engine/device/BridgeHost.h"
#include "items/rewards/GetAwardView.h"
#include "tests/economy/recharge/RechargeWorld.h"
#include "tests/support/LogCapture.h"
#include "ui/reminder/ReminderNames.h"

namespace {

using namespace RechargeTest;
using Zel::Game::EBaseResType;
namespace Names = Zel::UI::Reminder::RechargeShopProxy;

// One row of the limit table. The limitNumber cell is a list split by semicolons and indexed by
// VIP level, and a level past the end takes the last entry: "3;5;8" at level 10 gives 8. A cell
// holding just "0", or nothing, means no limit, while a 0 inside a longer list means none may be
// bought at that level.
struct LimitCase {
    const char* name;
    const char* limitNumber;
    int32_t vipLevel;
    // Either a count of purchases or the Unlimited constant, which must stay distinct from a limit
    // of 0.
    int32_t want;
};
// name, limitNumber cell, VIP level, limit
const LimitCase Limits[] = {
    {"single zero is unlimited", "0", 3, RechargeShopGoodsInfo::Unlimited},
    {"zero then five at vip 0", "0;5", 0, 0},
    {"zero then five at vip 1", "0;5", 1, 5},
    {"zero then five past the end", "0;5", 7, 5},
    {"three entries past the end", "3;5;8", 10, 8},
    {"empty cell is unlimited", "", 0, RechargeShopGoodsInfo::Unlimited},
    {"unreadable entry is zero", "2;x", 1, 0},
};

// Holds no state of its own; each row builds a new RechargeWorld, so no goods carry over from one
// row to the next.
class GoodsLimit : public testing::TestWithParam<LimitCase> {};

TEST_P(GoodsLimit, FollowsTheVipLevel) {
    RechargeWorld world;
    // The cell goes in through the configuration path, so the row checks the parsing as well as
    // the lookup. The id 7 and the price 100 play no part in the result.
    world.Configure({RechargeWorld::Conf(7, RechargeShopType::Gift, 100, GetParam().limitNumber)});
    auto goods = world.shop->GetRechargeShopGoodsInfo(7);
    ASSERT_TRUE(goods);
    // The level is handed over directly, so the VIP level of the world's player does not matter
    // here.
    EXPECT_EQ(goods->GetTimesLimitByIndex(GetParam().vipLevel), GetParam().want);
}

// GoogleTest accepts only letters, digits and underscores in a parameter name, so "zero then five
// at vip 0" becomes "zero_then_five_at_vip_0". The results must stay unique: two row names that
// differ only in punctuation would collide.
INSTANTIATE_TEST_SUITE_P(Table, GoodsLimit, testing::ValuesIn(Limits), [](const auto& info) {
    std::string n = info.param.name;
    // The cast to unsigned char is needed because isalnum is undefined for negative char values.
    for (char& c : n)
        if (!isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return n;
});

TEST(RechargeShopProxy, AnEmptyLimitIsLoggedOnce) {
    RechargeWorld world;
    // Capturing starts after the world is built and before Configure, so the count covers this one
    // configuration and nothing from the set-up.
    ZelTest::LogCapture log;
    world.Configure({RechargeWorld::Conf(7, RechargeShopType::Gift, 100, "")});
    EXPECT_EQ(log.Count("empty limitNumber"), 1u);
}

// One row of the affordable-count table. Step row 501 adds 0, 10 and 20 to the unit price and then
// repeats its last step. At a unit price of 100 the pieces cost 100, 110, 120, 120, so 330
// diamonds buy three and 450 buy four.
struct MaxCase {
    const char* name;
    uint32_t unit;
    // 0 means a fixed price, where the count is a plain division: 100 held at 30 each gives 3. An
    // id without a row, such as 777, falls back to the unit price too: 250 at 100 gives 2.
    uint32_t priceAdd;
    // Moves the starting step. With two already bought the next pieces cost 120 and 120, so 240
    // diamonds buy two.
    uint32_t already;
    uint32_t held;
    // A price of 0 must give 0 here, with or without steps, rather than a division by zero or an
    // endless walk.
    uint32_t want;
};
// name, unit price, price-step row, already bought, diamonds held, affordable pieces
const MaxCase MaxCounts[] = {
    {"one piece at the first step", 100, 501, 0, 100, 1},
    {"three steps exactly", 100, 501, 0, 330, 3},
    {"past the steps the last step repeats", 100, 501, 0, 450, 4},
    {"already bought starts later", 100, 501, 2, 240, 2},
    {"fixed price divides", 30, 0, 0, 100, 3},
    {"zero price affords nothing", 0, 0, 0, 1000, 0},
    {"zero price with steps affords nothing", 0, 501, 0, 1000, 0},
    {"missing step row takes the unit price", 100, 777, 0, 250, 2},
};

class AffordableCount : public testing::TestWithParam<MaxCase> {};

TEST_P(AffordableCount, WalksThePriceSteps) {
    RechargeWorld world;
    ZelTest::LogCapture log;
    auto conf = RechargeWorld::Conf(9, RechargeShopType::Item, GetParam().unit);
    conf.set_prizefloat(GetParam().priceAdd);
    world.Configure({conf});
    // An update without rows comes first; the counter that follows must still reach the goods.
    world.shop->AddRechargeShopGoodsInfos({}, false);
    google::protobuf::RepeatedPtrField<P::ClientChargeShop> counters;
    *counters.Add() = RechargeWorld::Counter(9, GetParam().already);
    // The counter sets the goods' already count, which GetMaxCount uses to choose the first price
    // step.
    world.shop->AddRechargeShopGoodsInfos(counters, false);
    // GetMaxCount receives only the goods, so the balance it works with is the player's diamonds
    // set here.
    world.game->SetBaseRes(EBaseResType::Diamond, GetParam().held);
    EXPECT_EQ(RechargeShopProxy::GetMaxCount(*world.shop->GetRechargeShopGoodsInfo(9)), GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(Table, AffordableCount, testing::ValuesIn(MaxCounts), [](const auto& info) {
    std::string n = info.param.name;
    for (char& c : n)
        if (!isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return n;
});

TEST(RechargeShopProxy, TheNextPiecesCostTheUnitPricePlusTheirSteps) {
    RechargeWorld world;
    auto conf = RechargeWorld::Conf(9, RechargeShopType::Item, 100);
    conf.set_prizefloat(501);
    world.Configure({conf});
    auto goods = world.shop->GetRechargeShopGoodsInfo(9);
    EXPECT_EQ(RechargeShopProxy::GetCurrentPrice(*goods, 1), 100u);
    // Four pieces walk the steps of row 501: 100 + 0, 100 + 10, 100 + 20, and the last step once
    // more, 450 in all.
    EXPECT_EQ(RechargeShopProxy::GetCurrentPrice(*goods, 4), 100u + 110 + 120 + 120);
    // Written straight into the goods object, without a server update. The next two pieces are now
    // the second and the third, 110 + 120 = 230.
    goods->already = 1;
    EXPECT_EQ(RechargeShopProxy::GetCurrentPrice(*goods, 2), 110u + 120);
    ZelTest::LogCapture log;
    // An id without a refresh price row costs 0 and leaves a log line, so a caller can't tell it
    // from a free refresh by the result alone.
    EXPECT_EQ(RechargeShopProxy::GetCurrentRefreshPrice(4242, 0, 3), 0u);
    EXPECT_TRUE(log.Contains("can not find id:4242"));
}

TEST(RechargeShopProxy, RowsOfOtherEditionsAreDroppedFundRowsKept) {
    RechargeWorld world;
    // The last argument is the row's edition. 0 and 9999 are kept whatever the edition, PaySign is
    // the world's own, and 44 belongs to another edition and is dropped.
    world.Configure({RechargeWorld::Conf(1, RechargeShopType::Recharge, 600, "0", 0),
                     RechargeWorld::Conf(2, RechargeShopType::Recharge, 600, "0", 9999),
                     RechargeWorld::Conf(3, RechargeShopType::Recharge, 600, "0", 44),
                     RechargeWorld::Conf(4, RechargeShopType::Recharge, 600, "0", RechargeWorld::PaySign)});
    std::vector<uint32_t> ids;
    for (const auto& g : world.shop->GetGoodsInfos(RechargeShopType::Recharge)) ids.push_back(g->goodsId);
    // Compared as a vector, so the order of the listed goods is checked along with the selection.
    EXPECT_EQ(ids, (std::vector<uint32_t>{1, 2, 4}));
}

TEST(RechargeShopProxy, TheProductIdIsTheEditionsOwnElseEditionZeroElseTheText) {
    RechargeWorld world;
    auto a = RechargeWorld::Conf(1, RechargeShopType::Recharge, 600);
    // Entries are edition:product pairs, and the closing semicolon adds no entry. The world begins
    // as edition 12, so prod.a is chosen before the entry for edition 0.
    a.set_androidgoodid("12:prod.a;0:prod.b;");
    auto b = RechargeWorld::Conf(2, RechargeShopType::Recharge, 600);
    b.set_androidgoodid("plain.id");
    world.Configure({a, b});
    EXPECT_EQ(world.shop->GetRechargeShopGoodsInfo(1)->productStringID, "prod.a");
    EXPECT_EQ(world.shop->GetRechargeShopGoodsInfo(2)->productStringID, "plain.id");
    // Edition 31 has no entry in the cell, so the one for edition 0 applies once the row is
    // configured again.
    world.game->baseConfigVO.sdkSign = 31;
    world.Configure({a});
    EXPECT_EQ(world.shop->GetRechargeShopGoodsInfo(1)->productStringID, "prod.b");
}

TEST(RechargeShopProxy, CountersAndConfigurationMeetInOneGoodsInEitherOrder) {
    RechargeWorld world;
    google::protobuf::RepeatedPtrField<P::ClientChargeShop> counters;
    *counters.Add() = RechargeWorld::Counter(5, 2, 600);
    // Counters that arrive before the configuration create the goods, which then has its counts
    // but no configuration.
    world.shop->AddRechargeShopGoodsInfos(counters, true);
    auto early = world.shop->GetRechargeShopGoodsInfo(5);
    ASSERT_TRUE(early);
    EXPECT_FALSE(early->HasConf());
    EXPECT_EQ(world.shop->GetCardByType(0), nullptr);  // not configured: never found
    world.Configure({RechargeWorld::Conf(5, RechargeShopType::Recharge, 600)});
    // The same object must be filled in, not replaced, so that a holder of the early pointer sees
    // the configuration and the count of 2 is kept.
    EXPECT_EQ(world.shop->GetRechargeShopGoodsInfo(5), early);
    EXPECT_TRUE(early->HasConf());
    EXPECT_EQ(early->already, 2u);
    EXPECT_EQ(early->shopId, 5u);
    EXPECT_EQ(world.shop->Count(), 1u);
}

TEST(RechargeShopProxy, PricesPrintCentsAndTheBonusNeverWraps) {
    RechargeWorld world;
    auto doubled = RechargeWorld::Conf(1, RechargeShopType::Recharge, 650);
    doubled.set_isdouble(1);
    // The rate is a percentage, and only the part above 100 is a bonus: 150 gives 50 percent of
    // the 60 base diamonds, that is 30.
    doubled.set_rate(150);
    auto low = RechargeWorld::Conf(2, RechargeShopType::Recharge, 600);
    low.set_isdouble(1);
    // A rate below 100 would make rate minus 100 negative, which wraps to a huge number in
    // unsigned arithmetic; the bonus must be 0 instead.
    low.set_rate(50);
    world.Configure({doubled, low});
    // Cents are printed with two decimals only when the amount isn't whole: 650 gives "6.50" but
    // 600 gives "6". Thousands are parted by a comma.
    EXPECT_EQ(world.shop->GetRechargeShopGoodsInfo(1)->DisplayPrice(), "6.50");
    EXPECT_EQ(world.shop->GetRechargeShopGoodsInfo(2)->DisplayPrice(), "6");
    EXPECT_EQ(RechargeShopGoodsInfo::DisplayCents(123456), "1,234.56");
    EXPECT_EQ(world.shop->GetRechargeShopGoodsInfo(1)->BonusDiamond(), 30u);  // 60 × 50 / 100
    EXPECT_EQ(world.shop->GetRechargeShopGoodsInfo(2)->BonusDiamond(), 0u);
}

TEST(RechargeShopProxy, TheActivityFlagNeedsAGoodsOnSaleNowWithPurchasesLeft) {
    RechargeWorld world;
    int changes = 0;
    world.shop->changeRechargeActicity.Add(&changes, [&] { ++changes; });
    auto ending = RechargeWorld::Conf(1, RechargeShopType::Activity, 600, "1");
    // The boundary case: the offer ends in the very second the server clock shows.
    ending.set_endtime(RechargeWorld::ServerNow);
    world.Configure({ending});
    EXPECT_EQ(world.shop->GetChargeActivityList().size(), 1u);  // the end second is listed ...
    EXPECT_FALSE(world.shop->CanOpenRechargeActivity());        // ... but does not open the screen
    EXPECT_EQ(changes, 0);

    // A second Configure adds to the goods already held; the list further down still contains
    // goods 1 as well.
    world.Configure({RechargeWorld::Conf(2, RechargeShopType::Activity, 600, "1")});
    EXPECT_TRUE(world.shop->CanOpenRechargeActivity());
    // The flag is mirrored in the reminder feed, so both have to agree after each change.
    EXPECT_TRUE(Zel::UI::ReminderFeed::Get().Test(Names::CanOpenRechargeActivity));
    EXPECT_EQ(changes, 1);

    // Sold out by a recharge: the flag drops.
    P::LOBBY2CLIENT_Recharge_Ntf paid;
    paid.set_dollar(6);
    *paid.add_chargeshop() = RechargeWorld::Counter(2, 1, 600);
    // Delivered as a server message, so the whole path from the recharge notice to the flag is
    // run. Goods 2 has a limit of 1 and its counter now says 1.
    world.Deliver(P::LOBBY2CLIENT_RECHARGE_NTF, paid);
    EXPECT_FALSE(world.shop->CanOpenRechargeActivity());
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(world.shop->GetChargeActivityList().size(), 2u);  // sold-out goods stay listed
}

// A global notice without goods rows, arriving after the last offer's end, takes the activity entry away.
TEST(RechargeShopController, AGlobalNoticeWithoutGoodsAfterTheOffersEndClearsTheActivityFlag) {
    RechargeWorld world;
    world.Configure({RechargeWorld::Conf(2, RechargeShopType::Activity, 600, "1")});
    ASSERT_TRUE(world.shop->CanOpenRechargeActivity());
    int changes = 0;
    // Registered after the flag has opened, so the count holds the drop alone.
    world.shop->changeRechargeActicity.Add(&changes, [&] { ++changes; });
    // Takes the server clock past the end time that Conf gives the row by default.
    world.game->SetServerTime(RechargeWorld::ServerNow + 200);
    // The notice has no rows to process, yet the flag must still be recomputed against the new
    // time.
    world.Configure({});
    EXPECT_FALSE(world.shop->CanOpenRechargeActivity());
    EXPECT_FALSE(Zel::UI::ReminderFeed::Get().Test(Names::CanOpenRechargeActivity));
    EXPECT_EQ(changes, 1);
}

// A VIP rise that lifts an activity goods' limit shows its entry at once, without waiting for a later
// counters update.
TEST(RechargeShopProxy, AVipRiseThatLiftsTheLimitOpensTheActivityEntry) {
    RechargeWorld world;
    int changes = 0;
    world.shop->changeRechargeActicity.Add(&changes, [&] { ++changes; });
    // The cell "0;1" allows no purchase at VIP 0 and one from VIP 1 on.
    world.Configure({RechargeWorld::Conf(3, RechargeShopType::Activity, 600, "0;1")});
    EXPECT_FALSE(world.shop->CanOpenRechargeActivity());  // VIP 0 may buy none
    // No configuration or counters follow, so the proxy itself has to react to the change of the
    // VIP level.
    world.game->SetBaseRes(EBaseResType::VipLevel, 1);
    EXPECT_TRUE(world.shop->CanOpenRechargeActivity());
    EXPECT_TRUE(Zel::UI::ReminderFeed::Get().Test(Names::CanOpenRechargeActivity));
    EXPECT_EQ(changes, 1);
}

TEST(RechargeShopProxy, ARechargeRowOfAnUnknownGoodsChangesNothing) {
    RechargeWorld world;
    world.Configure({RechargeWorld::Conf(2, RechargeShopType::Activity, 600, "1")});
    int updates = 0;
    world.shop->updateRechargeShopGoodsInfoHandler.Add(&updates, [&](const auto&) { ++updates; });
    google::protobuf::RepeatedPtrField<P::ClientChargeShop> rows;
    *rows.Add() = RechargeWorld::Counter(99, 1);
    // UpdateRechargeShopGoodsInfo touches only goods already known, unlike
    // AddRechargeShopGoodsInfos, which creates goods for an unknown id. No handler may run and no
    // entry may appear for goods 99.
    world.shop->UpdateRechargeShopGoodsInfo(rows);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(world.shop->GetRechargeShopGoodsInfo(99), nullptr);
    EXPECT_EQ(world.shop->Count(), 1u);
}

TEST(RechargeShopProxy, RemovingAnActivityGoodsAnnouncesItAndRecomputesTheFlag) {
    RechargeWorld world;
    world.Configure({RechargeWorld::Conf(2, RechargeShopType::Activity, 600, "1")});
    uint32_t removed = 0;
    // The handler is given the goods itself, whose fields can still be read although the proxy is
    // dropping it.
    world.shop->removeRechargeShopGoodsInfoHandler.Add(&removed,
                                                       [&](const auto& g) { removed = g->goodsId; });
    world.shop->RemoveChargeActivity(2);
    EXPECT_EQ(removed, 2u);
    EXPECT_FALSE(world.shop->CanOpenRechargeActivity());
    EXPECT_EQ(world.shop->GetRechargeShopGoodsInfo(2), nullptr);
    world.shop->RemoveChargeActivity(2);  // gone: nothing more
    EXPECT_EQ(removed, 2u);
}

TEST(RechargeShopProxy, TheVipGiftDotWantsAGiftUpToTheVipLevelLeftAndAffordable) {
    RechargeWorld world;
    auto& feed = Zel::UI::ReminderFeed::Get();
    world.Configure({RechargeWorld::Conf(31, RechargeShopType::Gift, 100, "1"),
                     RechargeWorld::Conf(32, RechargeShopType::Gift, 100, "1")});
    // Each gift costs 100, so 50 diamonds are too few. The dot follows every balance change below
    // without a further call to the proxy.
    world.game->SetBaseRes(EBaseResType::Diamond, 50);
    EXPECT_FALSE(feed.Test(Names::CanBuyVipGift));  // cannot pay
    world.game->SetBaseRes(EBaseResType::Diamond, 100);
    EXPECT_TRUE(feed.Test(Names::CanBuyVipGift));
    google::protobuf::RepeatedPtrField<P::ClientChargeShop> rows;
    *rows.Add() = RechargeWorld::Counter(31, 1);
    world.shop->AddRechargeShopGoodsInfos(rows, false);
    EXPECT_FALSE(world.shop->CanBuyVipGift(31u));
    EXPECT_FALSE(feed.Test(Names::CanBuyVipGift));  // VIP 0 reaches only the first gift
    // VIP 1 brings gift 32 within reach, and the 100 diamonds still cover it.
    world.game->SetBaseRes(EBaseResType::VipLevel, 1);
    EXPECT_TRUE(feed.Test(Names::CanBuyVipGift));
}

TEST(RechargeShopController, BuyResultsAreStoredAnnouncedAndCounted) {
    RechargeWorld world;
    world.Configure({RechargeWorld::Conf(9, RechargeShopType::Item, 100, "5")});
    int adds = 0, updates = 0;
    // Separate counters, because the first reply stored for a shop id raises the add handler and a
    // later one for the same id raises the update handler.
    world.shop->addRechargeShopHandler.Add(&adds, [&](const auto&) { ++adds; });
    world.shop->updateRechargeShopHandler.Add(&updates, [&](const auto&) { ++updates; });
    // Drops the platform calls made during set-up, so the search below sees only those caused by
    // the reply.
    Engine::BridgeHost::Get().ClearCalls();

    P::LOBBY2CLIENT_ShopBuyGoods_Ret ok;
    ok.set_ret(0);
    ok.set_shopid(9);
    *ok.add_chargeshop() = RechargeWorld::Counter(9, 1, 100);
    P::ClientSource* got = ok.add_source();
    got->set_sourcetype(1);
    got->set_sourceid(103);
    got->set_sourcenum(500);
    world.Deliver(P::LOBBY2CLIENT_SHOP_BUY_GOODS_RET, ok);
    world.Step();
    EXPECT_EQ(adds, 1);
    EXPECT_EQ(world.shop->GetRechargeShopGoodsInfo(9)->already, 1u);
    EXPECT_TRUE(world.ui->IsOpen(Zel::GetAward::View::GetAwardView::PrefabPath));
    // The report has to carry the price, 100 of resource 104, and not the granted 500 of resource
    // 103. Other platform calls may come with it, so the list is searched instead of compared
    // whole.
    bool reported = false;
    for (const auto& call : Engine::BridgeHost::Get().calls())
        if (call.args.size() == 3 && call.args[1] == "ReportQuilloPlayEvent" &&
            call.args[2] == "EventId=EVENT_NAME_PURCHASE_ITEM|Type=1|Amount=100|ItemId=104")
            reported = true;
    EXPECT_TRUE(reported);

    // A refused buy: stored and announced as an update, counters unchanged.
    P::LOBBY2CLIENT_ShopBuyGoods_Ret refused;
    refused.set_ret(10610018);
    refused.set_shopid(9);
    world.Deliver(P::LOBBY2CLIENT_SHOP_BUY_GOODS_RET, refused);
    EXPECT_EQ(updates, 1);
    // The stored info is the latest reply, so the refusal has taken the place of the earlier
    // success.
    EXPECT_EQ(world.shop->GetRechargeShopInfo(9)->ret(), 10610018u);
    EXPECT_EQ(world.shop->GetRechargeShopGoodsInfo(9)->already, 1u);
}

TEST(RechargeShopController, BuyingSendsTheGoodsAndCount) {
    RechargeWorld world;
    // This test configures no goods 9: the controller passes the id and the count on to the server
    // as they are.
    world.shopController->BuyRechargeShopGoods(9, 3);
    auto sent = world.Sent<P::CLIENT2LOBBY_ShopBuyGoods_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->shopid(), 9u);
    EXPECT_EQ(sent[0]->number(), 3u);
}

TEST(RechargeShopController, TheCampChoiceIsSentOnlyOnceAndARefusalOpensNothing) {
    RechargeWorld world;
    world.shopController->CanSelectCamp(2);
    // A first-charge count of 1 marks the choice as made, so the next call sends nothing and camp
    // 2 stays the only request.
    world.game->SetRefreshCount(Zel::Game::ERefershType::FirstChargeTimes, 1);
    world.shopController->CanSelectCamp(3);
    auto sent = world.Sent<P::CLIENT2LOBBYFirstChargeChooseReq>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->choose(), 2u);

    P::LOBBY2CLIENT_FirstChargeChoose_Ret refused;
    // The result code doubles as the id of the text shown to the player.
    refused.set_ret(10610026);
    refused.set_choose(2);
    world.Deliver(P::LOBBY2CLIENT_FIRSTCHARGECHOOSE_RET, refused);
    EXPECT_EQ(world.FlyTexts(), (std::vector<std::string>{RechargeWorld::Word(10610026)}));
    EXPECT_FALSE(world.ui->IsOpen(RechargeShopController::RECHARGE_SHOP_VIEW));
}

TEST(RechargeShopController, AnAdvertWatchedToItsEndAsksForItsRewardAndShowsItInTheRewardPopUp) {
    using Zel::Recharge::View::ChargeRewardView;
    RechargeWorld world;
    Zel::Game::GameController::Instance()->WatchVideoADComplete();
    EXPECT_EQ(world.Sent<P::Client2Lobby_WatchAd_Req>().size(), 1u);

    // A refusal comes first to show that it leaves just a fly text and no reward window behind.
    P::Lobby2Client_WatchAd_Ret refused;
    refused.set_ret(10610026);
    world.Deliver(P::LOBBY2CLIENT_WATCH_AD_RET, refused);
    EXPECT_EQ(world.FlyTexts(), (std::vector<std::string>{RechargeWorld::Word(10610026)}));
    EXPECT_FALSE(world.ui->IsOpen(ChargeRewardView::PATH));

    P::Lobby2Client_WatchAd_Ret granted;
    granted.set_ret(0);
    // Two different resources, so the grid must hold one cell for each.
    for (uint32_t id : {103u, 104u}) {
        P::ClientSource* source = granted.add_sources();
        source->set_sourcetype(1);
        source->set_sourceid(id);
        source->set_sourcenum(50);
    }
    world.Deliver(P::LOBBY2CLIENT_WATCH_AD_RET, granted);
    world.Step(1.0 / 30, 2);
    ASSERT_TRUE(world.ui->IsOpen(ChargeRewardView::PATH));
    EXPECT_EQ(world.Text(ChargeRewardView::PATH, "core/title"),
              RechargeWorld::Word(RechargeShopController::WordAdRewardTitle));
    EXPECT_EQ(world.In(ChargeRewardView::PATH, "core/grid")->children().size(), 2u);
}

TEST(RechargeShopController, LoginAndNewDayFillTheCounters) {
    RechargeWorld world;
    world.Configure({RechargeWorld::Conf(5, RechargeShopType::Recharge, 600)});
    P::LOBBY2CLIENT_CharInfo login;
    *login.add_chargeshop() = RechargeWorld::Counter(5, 3, 600);
    world.Deliver(P::LOBBY2CLIENT_CHARACTER_INFO_NTF, login);
    // The login counters are read only after a few frames have passed.
    world.Step(1.0 / 30, 4);
    EXPECT_EQ(world.shop->GetRechargeShopGoodsInfo(5)->already, 3u);

    int daily = 0;
    // Adds 1 only if the counter already reads 0 inside the handler. Were the event raised before
    // the counters are stored, the handler would still see 3 and daily would stay 0.
    world.shop->DailyRefreshHandler.Add(
        &daily, [&] { daily += world.shop->GetRechargeShopGoodsInfo(5)->already == 0; });
    P::LOBBY2CLIENT_NewDayUpdate_Ntf day;
    day.set_signmon(1);
    *day.add_chargeshop() = RechargeWorld::Counter(5, 0, 600);
    world.Deliver(P::LOBBY2CLIENT_NEWDAYUPDATE_NTF, day);
    EXPECT_EQ(daily, 1);  // raised after the new counters are in
}

TEST(RechargeShopProxy, ThePaymentLooksTheGoodsUp) {
    RechargeWorld world;
    auto conf = RechargeWorld::Conf(5, RechargeShopType::Recharge, 600);
    conf.set_androidgoodid("12:pay.six");
    world.Configure({conf});
    Engine::BridgeHost::Get().ClearCalls();
    // Only the goods id is passed; the payment has to find the product id "pay.six" through the
    // configured goods.
    Zel::Platform::SdkBase::Instance()->Recharge(5);
    bool paid = false;
    // The product id may sit inside a longer parameter string, so each argument is searched for
    // it.
    for (const auto& call : Engine::BridgeHost::Get().calls())
        for (const auto& arg : call.args)
            if (arg.find("pay.six") != std::string::npos)
                paid = true;
    EXPECT_TRUE(paid);
}

}  // namespace
