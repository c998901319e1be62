// The shop model: limits from the server's counts, prices with activity discounts, refreshes left, groups
// and red dots.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "economy/shop/ShopData.h"
#include "game/ERefershType.h"
#include "tests/economy/shop/ShopWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Restore.h"
#include "ui/reminder/ReminderNames.h"

namespace ShopTest {
namespace {

using Zel::Game::FunctionType;
using Zel::Shop::Model::enmGoodsSellType;
using Zel::Shop::Model::EShopType;
namespace R = Zel::UI::Reminder;

// One item for 25 gold as entry 0 of the given shop type. The tests vary the limit, the purchases
// and the type; the price of 25 is the base of the discount figures further down.
GoodsInfo Make(uint32_t maxNum, uint32_t bought, uint32_t shopType = 1) {
    P::ClientGoodsInfo g;
    ShopWorld::Fill(&g, {{2, 5001, 1}, {{1, Gold, 25}}, maxNum, bought});
    return GoodsInfo(shopType, 0, g);
}

// The server sends unsigned counts, and their plain difference would wrap: 1 - 2 becomes
// 4294967295. What is left is therefore signed and stops at 0.
TEST(GoodsInfo, LimitsFromTheServersCountsNeverWrap) {
    ShopWorld w;
    struct Case {
        uint32_t maxNum, bought;
        enmGoodsSellType kind;
        int64_t left;
    };
    // The limit picks the kind first: 255 ignores what was bought, 0 and 254 allow one, and any
    // other number is a daily limit less the purchases, so 5 with 2 bought leaves 3 and 5 with 9
    // bought leaves 0.
    for (const Case& c : std::vector<Case>{
             {255, 7, enmGoodsSellType::NO_LIMIT, GoodsInfo::Unlimited},
             {0, 0, enmGoodsSellType::ONCE_PER_REFRESH, 1},
             {0, 1, enmGoodsSellType::ONCE_PER_REFRESH, 0},
             {254, 1, enmGoodsSellType::ONCE_FOREVER, 0},
             // The server counted more than once: none left, not four billion.
             {254, 2, enmGoodsSellType::ONCE_FOREVER, 0},
             {5, 2, enmGoodsSellType::LIMIT_PER_DAY, 3},
             {5, 9, enmGoodsSellType::LIMIT_PER_DAY, 0},
         }) {
        GoodsInfo g = Make(c.maxNum, c.bought);
        EXPECT_EQ(g.goodsSellType, c.kind) << c.maxNum;
        EXPECT_EQ(g.remainCanBuyNum, c.left) << c.maxNum << "/" << c.bought;
    }
    GoodsInfo unlimited = Make(255, 0);
    // Unlimited is a marker and not a large stock, so a purchase of 100 must leave it untouched. A
    // counted good goes 5 - 3 = 2 and then, with 3 more taken, to 0 and not to -1.
    unlimited.ReduceRemainNum(100);
    EXPECT_EQ(unlimited.remainCanBuyNum, GoodsInfo::Unlimited);
    GoodsInfo daily = Make(5, 0);
    daily.ReduceRemainNum(3);
    EXPECT_EQ(daily.remainCanBuyNum, 2);
    daily.ReduceRemainNum(3);
    EXPECT_EQ(daily.remainCanBuyNum, 0);
}

// The rate is in ten-thousandths: 3333 x 25 = 83325, and dividing by 10000 drops the fraction to
// give 8. The displayed `discount` is the same rate divided by 1000.
TEST(GoodsInfo, ActivityDiscountTruncatesAndLastsAMinutePastItsEnd) {
    ShopWorld w;
    // Built before the discount is added, so the lower price below shows that it is worked out on
    // each read and not fixed at construction.
    GoodsInfo g = Make(255, 0, 4);
    w.shops->AddActivityDiscountData(EShopType::ArenaShop, 3333, ShopWorld::ServerNow);
    EXPECT_EQ(g.priceTypes().front().count, 8u);  // (uint)(3333 x 25 / 10000)
    EXPECT_FLOAT_EQ(g.discount(), 3.333f);
    EXPECT_EQ(g._priceTypes.front().count, 25u) << "the good's own price stays";
    // The discount ends at ServerNow but is honoured for 60 seconds more: at 59 it still applies,
    // at 60 it reads 0 and the price is back to 25.
    w.game->SetServerTime(ShopWorld::ServerNow + 59);
    EXPECT_EQ(w.shops->GetActivityDiscountData(EShopType::ArenaShop), 3333u);
    w.game->SetServerTime(ShopWorld::ServerNow + 60);
    EXPECT_EQ(w.shops->GetActivityDiscountData(EShopType::ArenaShop), 0u);
    EXPECT_EQ(g.priceTypes().front().count, 25u);
    EXPECT_EQ(Make(255, 0, 1).priceTypes().front().count, 25u) << "another shop type has no discount";
}

// The direction of the comparison depends on the kind. For kinds 1, 3 and 5 the value is a
// minimum, and reaching it is enough; for kind 6 it is a maximum, so a standing of 40 passes a
// limit of 50 but not one of 30.
TEST(GoodsInfo, RestrictionsReadThePlayerAndLogAnUnknownKind) {
    ShopWorld w;
    // Builds a new good for each question, so each one is judged against the player data and the
    // reader in force at that moment.
    auto restricted = [](uint32_t kind, uint32_t value) {
        P::ClientGoodsInfo g;
        ShopWorld::Fill(&g, {{2, 5001, 1}, {{1, Gold, 1}}, 255, 0});
        auto* r = g.add_restrict();
        r->set_type(static_cast<P::eItemUseRestrict>(kind));
        r->set_value(value);
        return GoodsInfo(1, 0, g);
    };
    w.game->SetBaseRes(Zel::Game::EBaseResType::VipLevel, 2);
    EXPECT_FALSE(restricted(1, 60).isRestricted);
    EXPECT_TRUE(restricted(1, 61).isRestricted);
    EXPECT_FALSE(restricted(3, 2).isRestricted);
    EXPECT_TRUE(restricted(3, 3).isRestricted);
    EXPECT_EQ(restricted(3, 3).RestrictWord(),
              GameBase::Language::Language::GetLanguageById(10151022, std::string("3")));
    EXPECT_TRUE(restricted(5, 1).isRestricted) << "without a guild";
    TestSupport::Restore keep(GoodsInfo::standingReader);
    // Stands in for the guild data with 3 for kind 5 and 40 for kind 6. The hook is static and
    // outlives the test, hence the guard above.
    GoodsInfo::standingReader = [](uint32_t kind) { return kind == 5 ? 3u : kind == 6 ? 40u : 0u; };
    EXPECT_FALSE(restricted(5, 3).isRestricted);
    EXPECT_FALSE(restricted(6, 50).isRestricted);
    EXPECT_TRUE(restricted(6, 30).isRestricted);
    ZelTest::LogCapture log;
    // An unknown kind leaves the good purchasable and only writes an error to the log.
    EXPECT_FALSE(restricted(11, 1).isRestricted);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "type not exist,type=11"));
}

// The arena function groups shops 4 and 8. A shop that was not delivered keeps its place as an
// empty entry, so a caller has to check each entry before using it. A function with no group gives
// an empty list and a warning.
TEST(ShopProxy, GroupsHoldEmptyEntriesAndAFunctionWithoutAGroupHasNoShops) {
    ShopWorld w;
    w.DeliverShops({ShopWorld::Shop(4, {{{2, 5001, 1}, {{1, Diamond, 20}}, 254, 0}})});
    const auto arena = w.shops->GetShopInfosByFunc(FunctionType::ArenaShop);
    ASSERT_EQ(arena.size(), 2u);
    ASSERT_TRUE(arena[0]);
    EXPECT_FALSE(arena[1]) << "shop 8 was not sent";
    // A once-ever good of a shop that counts red dots lights the group, the arena dot and the all-shops dot.
    EXPECT_TRUE(w.shops->CheckReminder(FunctionType::ArenaShop));
    // The same good is looked at through the model, the controller and the feed, which have to
    // agree; the general group, 37, must stay dark.
    EXPECT_TRUE(w.shopController->ArenaReminder());
    auto& feed = Zel::UI::ReminderFeed::Get();
    EXPECT_TRUE(feed.Test(R::ShopProxy::AllShopReminder));
    EXPECT_TRUE(feed.Test(R::ShopController::ArenaReminder));
    EXPECT_EQ(feed.Value(R::ShopProxy::GetShopInfosByFunc(26)), 1);
    EXPECT_FALSE(feed.Test(R::ShopProxy::CheckReminder(37)));
    ZelTest::LogCapture log;
    EXPECT_TRUE(w.shops->GetShopInfosByFunc(static_cast<FunctionType>(999)).empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "shop function 999 has no shop group: no shops"));
}

// Recomputing a dot is not enough, because listeners learn of it only by its name in the feed. The
// test therefore records announcements instead of asking the model afterwards.
TEST(ShopProxy, AGroupsRecomputedDotIsAnnouncedInTheFeedUnderItsFunction) {
    ShopWorld w;
    auto& feed = Zel::UI::ReminderFeed::Get();
    std::vector<std::pair<std::string, bool>> heard;  // each group's dot as its change is announced
    // Reads the dot at the moment of the announcement, so a name announced before its new value is
    // in place would be recorded with the old one.
    feed.changed.Add(&heard, [&](const std::string& name) {
        if (name.starts_with(R::ShopProxy::CheckReminderAny))
            heard.emplace_back(name, feed.Test(name));
    });
    // The arena shop's once-ever good lights the arena group (26); the general group (37) stays dark.
    w.DeliverShops({ShopWorld::Shop(4, {{{2, 5001, 1}, {{1, Diamond, 20}}, 254, 0}})});
    // The feed outlives this test while `heard` does not, so the handler is taken off before the
    // local goes away.
    feed.changed.RemoveAll(&heard);
    // Searches from the end, because a group may be announced more than once and the last value is
    // the one that stands. No result means that it was not announced at all, which differs from
    // announced as dark.
    auto last = [&](uint32_t func) -> std::optional<bool> {
        for (auto it = heard.rbegin(); it != heard.rend(); ++it)
            if (it->first == R::ShopProxy::CheckReminder(func))
                return it->second;
        return std::nullopt;
    };
    EXPECT_EQ(last(26), std::optional<bool>(true)) << "the arena group's new dot is announced";
    EXPECT_EQ(last(37), std::optional<bool>(false));
    EXPECT_TRUE(last(41).has_value()) << "every group announces its dot, the crusade's among them";
}

// The free refresh does not use up a paid one: at 0 used there are 2 paid left and the next is
// free, at 1 used still 2, then 1 at 2 used and 0 from 3 on. Further use must hold at 0.
TEST(ShopProxy, PaidRefreshesCountDownAndStopAtZero) {
    ShopWorld w;
    w.DeliverShops({ShopWorld::Shop(1, {{{2, 5001, 1}, {{1, Gold, 10}}, 255, 0}})});
    // The count is read for the current shop, so a group has to be loaded and an entry chosen
    // first.
    w.shopController->LoadShops(FunctionType::GeneralShop);
    w.shopController->SetCurrentShopByIndex(0);
    ASSERT_TRUE(w.shopController->CurrentShop());
    // VIP 0 of content/config/vip: 2 paid refreshes; "config/global": one free refresh of kind 0.
    using Zel::Game::ERefershType;
    std::vector<int64_t> left;
    std::vector<bool> free;
    for (uint32_t used = 0; used <= 5; ++used) {
        w.game->SetRefreshCount(ERefershType::GeneralShop, used);
        const auto r = w.shops->ReadLeftRefreshCount();
        left.push_back(r.left);
        free.push_back(r.isFree);
    }
    EXPECT_EQ(left, (std::vector<int64_t>{2, 2, 1, 0, 0, 0}));
    EXPECT_EQ(free, (std::vector<bool>{true, false, false, false, false, false}));
    // The loop ended with 5 used, so these two checks look at the state past the allowance: no
    // refresh is possible, and the price lookup stays on the last entry of its row.
    EXPECT_FALSE(w.shopController->CanRefresh());
    EXPECT_EQ(ShopController::Confirm(1), 100u) << "the price at the fifth refresh is the row's last";
}

// Shop type 14 has neither free nor paid refreshes, whatever its row says. The shop is passed in
// directly, so no current shop is needed.
TEST(ShopProxy, ServerTeamWarShopHasNoRefreshes) {
    ShopWorld w;
    auto row = Zel::Shop::Model::ShopData::GetShopData(1);
    ASSERT_TRUE(row);
    // Works on a copy of a real row with only the type changed, so the zeros below come from the
    // type and the table's own row stays as it was.
    auto copy = std::make_shared<Zel::Shop::Model::ShopData>(*row);
    copy->shopType = 14;
    Zel::Shop::Model::ShopInfo shop(copy);
    const auto r = ShopProxy::ReadLeftRefreshCount(&shop);
    EXPECT_EQ(r.left, 0);
    EXPECT_FALSE(r.isFree);
    EXPECT_EQ(r.totalFree, 0);
}

// The mark list follows the server's replies. Four arrive for item 7: a mark, the same mark again,
// operation 3 and a mark with a failing code. The item ends up listed once, and listeners are
// called twice.
TEST(ShopProxy, MarksChangeOnlyThroughTheMarkReply) {
    ShopWorld w;
    std::vector<std::vector<uint32_t>> heard;
    struct Listener {
        std::vector<std::vector<uint32_t>>* heard;
        void On(const std::vector<uint32_t>& list) { heard->push_back(list); }
    } listener{&heard};
    w.shops->refreshMarkShopIDAction.Add(&listener, &Listener::On);
    P::LOBBY2CLIENT_MarkItem_Ret r;
    r.set_ret(0);
    r.set_itemid(7);
    r.set_operate(1);
    w.Deliver(P::LOBBY2CLIENT_MARKITEM_RET, r);
    w.Deliver(P::LOBBY2CLIENT_MARKITEM_RET, r);  // twice: listed once
    // The message is reused, so fields not set again keep their values: this reply still succeeds
    // and still names item 7, and only the operation differs. The item stays listed after it.
    r.set_operate(3);
    w.Deliver(P::LOBBY2CLIENT_MARKITEM_RET, r);
    r.set_operate(1);
    r.set_ret(5);
    w.Deliver(P::LOBBY2CLIENT_MARKITEM_RET, r);
    EXPECT_EQ(w.shops->MarkShopIDList(), (std::vector<uint32_t>{7}));
    EXPECT_EQ(heard.size(), 2u);
    // The listener is a local that is destroyed before the world, so it has to be removed with the
    // same object and method it was added with.
    w.shops->refreshMarkShopIDAction.Remove(&listener, &Listener::On);
}

}  // namespace
}  // namespace ShopTest
