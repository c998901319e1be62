// The shop's requests and replies: purchases within and at their limits, too little to pay, replies that
// replace shops, the refresh reply and the goods order.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/SafeSort.h"
#include "game/ERefershType.h"
#include "items/rewards/GetAwardView.h"
#include "items/rewards/GetHeroView.h"
#include "protocol/proto/login.pb.h"
#include "tests/economy/shop/ShopWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Restore.h"

namespace ShopTest {
namespace {

using Zel::Game::FunctionType;

// Starts with 1000 gold and one shop whose three goods cover the limited kinds: good 0 allows 5 a
// day with 1 bought, so 4 are left; good 1 (limit 0) sells once per refresh; good 2 (limit 254)
// sells once for ever.
struct ShopControllerTest : ::testing::Test {
    ShopWorld w;
    void SetUp() override {
        w.game->SetBaseRes(Zel::Game::EBaseResType::Gold, 1000);
        w.DeliverShops({ShopWorld::Shop(1, {{{2, 5001, 1}, {{1, Gold, 100}}, 5, 1},
                                            {{2, 5002, 1}, {{1, Gold, 10}}, 0, 0},
                                            {{2, 5003, 1}, {{1, Gold, 10}}, 254, 0}})});
    }
    // Looks the good up anew on each call, so a check made after a reply reads what the model
    // holds then and not an older pointer.
    GoodsInfo* Good(uint32_t index) { return w.shops->GetGoodsInfoByShopIdAndGoodsIndex(1, index); }
};

// `SendBuyGoodRequest` only asks; `w.Buy` plays the server's reply, and it is the reply that moves
// the count: 4 - 3 = 1, still on sale, then 1 - 1 = 0, sold out.
TEST_F(ShopControllerTest, BuysWithinTheLimitAndAtItAndNotWithTooLittle) {
    // 4 left of a daily good: buying 3 leaves 1 on sale, then the last one sells it out.
    w.shopController->SendBuyGoodRequest(*Good(0), 3);
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBY_BuyGoods_Req>().size(), 1u);
    const auto* req = w.Sent<P::CLIENT2LOBBY_BuyGoods_Req>().front();
    EXPECT_EQ(req->shoptype(), 1u);
    EXPECT_EQ(req->goodsindx(), 0u);
    EXPECT_EQ(req->num(), 3u);
    w.Buy(1, 0, 3);
    EXPECT_EQ(Good(0)->remainCanBuyNum, 1);
    EXPECT_FALSE(Good(0)->sale);
    w.Buy(1, 0, 1);
    EXPECT_EQ(Good(0)->remainCanBuyNum, 0);
    EXPECT_TRUE(Good(0)->sale);
    // 11 x 100 gold against 1000: the lack prompt and nothing sent.
    w.sent.clear();
    // 101 pieces at 10 gold cost 1010, ten more than the 1000 set up.
    w.shopController->SendBuyGoodRequest(*Good(1), 101);
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_BuyGoods_Req>().empty());
    // Either view counts as the prompt, so the test does not depend on which of the two is used
    // for gold.
    EXPECT_TRUE(w.ui->Get("ui/alert/select_view") || w.ui->Get("ui/access_way/access_way_view"))
        << "the lack prompt shows";
}

// Limits 254 and 0 are codes and not amounts: 254 does not leave 253 after one purchase, and 0
// does not mean unlimited. Both allow exactly one, so a single reply must bring the good to sold
// out.
TEST_F(ShopControllerTest, AOnceOnlyGoodBoughtIsSoldOutNeverUnlimited) {
    w.Buy(1, 2, 1);
    EXPECT_EQ(Good(2)->remainCanBuyNum, 0);
    EXPECT_TRUE(Good(2)->sale);
    EXPECT_TRUE(Good(2)->SoldOut());
    w.Buy(1, 1, 1);
    EXPECT_TRUE(Good(1)->SoldOut());
}

// Three replies that must not touch the model: a nonzero result code for a good that exists, index
// 9 in a shop whose goods end at 2, and shop 77, which was not delivered. Good 0 keeps its 4
// throughout.
TEST_F(ShopControllerTest, AnErrorReplyOrAnUnknownGoodChangesNothing) {
    ZelTest::LogCapture log;
    w.Buy(1, 0, 1, 10151019);
    EXPECT_EQ(Good(0)->remainCanBuyNum, 4);
    w.Buy(1, 9, 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "错误消息"));
    w.Buy(77, 0, 1);
    EXPECT_EQ(Good(0)->remainCanBuyNum, 4);
}

// A list is merged shop by shop. Shop 4 is named again and gets a new entry with good 5009, shop 1
// is not named and keeps its three goods, and the unknown id 99 is logged without stopping the
// rest of the list.
TEST_F(ShopControllerTest, ASecondListReplacesTheShopsItNamesAndKeepsTheOthers) {
    w.DeliverShops({ShopWorld::Shop(4, {{{2, 5001, 1}, {{1, Diamond, 5}}, 255, 0}})});
    ASSERT_TRUE(w.shops->GetShop(1));
    ASSERT_TRUE(w.shops->GetShop(4));
    const auto before = w.shops->GetShop(4);
    ZelTest::LogCapture log;
    w.DeliverShops(
        {ShopWorld::Shop(4, {{{2, 5009, 1}, {{1, Diamond, 5}}, 255, 0}}), ShopWorld::Shop(99, {})});
    // Comparing the entries themselves shows that the shop was replaced, not edited in place; a
    // caller holding the old one would keep seeing the old goods.
    EXPECT_NE(w.shops->GetShop(4), before);
    EXPECT_EQ(w.shops->GetShop(4)->goodsList.front().resDatas.front().subId, 5009u);
    EXPECT_EQ(w.shops->GetShop(1)->goodsList.size(), 3u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "ShopID:99Error"));
}

// The reply names a shop type while the counts are kept by refresh kind, so type 4 has to be
// mapped to `SportsShop` before its 2 is stored.
TEST_F(ShopControllerTest, TheRefreshReplyStoresItsCountUnderTheShopsKind) {
    P::LOBBY2CLIENT_RefreshShop_Ret r;
    r.set_ret(0);
    r.set_shoptype(4);
    r.set_refreshtimes(2);
    w.Deliver(P::LOBBY2CLIENT_REFRESHSHOP_RET, r);
    EXPECT_EQ(w.game->GetRefreshCount(Zel::Game::ERefershType::SportsShop), 2u);
    // No current shop: the manual refresh does nothing.
    w.shopController->CurrentShop(nullptr);
    w.sent.clear();
    w.shopController->SendRefreshGoodsListRequest();
    EXPECT_TRUE(w.sent.empty());
}

// A refresh acts on the current shop, so the group is loaded and its first entry chosen before
// anything is requested. The first refresh goes out as the free one.
TEST_F(ShopControllerTest, AFreeRefreshIsSentAndAPaidOneNeedsItsPrice) {
    w.shopController->LoadShops(FunctionType::GeneralShop);
    w.shopController->SetCurrentShopByIndex(0);
    w.shopController->SendRefreshGoodsListRequest();
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBY_RefreshShop_Req>().size(), 1u);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_RefreshShop_Req>().front()->shoptype(), 1u);
    // No paid refresh left and no diamonds: refused on the client.
    w.game->SetRefreshCount(Zel::Game::ERefershType::GeneralShop, 9);
    w.sent.clear();
    // Nine used refreshes are far past the free and paid ones, so the request has to be stopped
    // before it reaches the hub.
    w.shopController->SendRefreshGoodsListRequest();
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_RefreshShop_Req>().empty());
}

// Checks the comparison itself first, then the order it yields. A sort may give arbitrary results
// or break when its comparison contradicts itself, so every pair and triple is tried before the
// list is sorted.
TEST(ShopControllerSort, TheGoodsOrderIsAConsistentComparison) {
    ShopWorld w;
    std::vector<GoodsInfo> goods;
    // The fixed seed gives the same shuffle on each run, so a failure can be repeated.
    std::mt19937 random(7);
    // The remainders mix item, limit and purchases so that the combinations meet. For example i =
    // 2 is item 5002 with 5 left, while i = 10 is the same item with 5 of 5 bought, hence sold
    // out.
    for (uint32_t i = 0; i < 40; ++i) {
        P::ClientGoodsInfo g;
        ShopWorld::Fill(
            &g,
            {{2, 5000 + i % 4, 1}, {{1, Gold, 1}}, i % 3 == 0 ? 0u : 5u, i % 5 == 0 ? 5u : 0u, i % 7 == 0});
        goods.emplace_back(1, i, g);
    }
    // Holds on to the previous hook, because a failing ASSERT_LT below leaves the test before the
    // reset at its end is reached.
    TestSupport::Restore keep(ShopController::specificItemID);
    // Names 5002 as the guide's item; with ids taken from i % 4 that is ten of the forty goods.
    ShopController::specificItemID = [] { return 5002u; };
    std::shuffle(goods.begin(), goods.end(), random);
    // The rows point into `goods`, so that vector must not be changed from here on; sorting moves
    // only the pointers.
    std::vector<const GoodsInfo*> rows;
    for (const auto& g : goods) rows.push_back(&g);
    // A strict weak order: antisymmetric and transitive over every pair and triple.
    auto cmp = [](const GoodsInfo* a, const GoodsInfo* b) {
        return ShopController::CustomSortForGoodsList(a, b);
    };
    for (const auto* a : rows)
        for (const auto* b : rows) {
            // This also covers a good compared with itself: the result cannot be both below and
            // above zero, so it has to be 0.
            EXPECT_EQ(cmp(a, b) < 0, cmp(b, a) > 0);
            for (const auto* c : rows)
                if (cmp(a, b) < 0 && cmp(b, c) < 0) {
                    // Asserts where the pair check only expects: one broken rule could fail in
                    // thousands of the 64000 triples, and the first is enough.
                    ASSERT_LT(cmp(a, c), 0);
                }
        }
    // The comparison returns a signed number while the sort wants a yes or no, so only a result
    // below zero counts as "goes first".
    Engine::SafeSort(rows, [](const GoodsInfo* a, const GoodsInfo* b) {
        return ShopController::CustomSortForGoodsList(a, b) < 0;
    });
    for (size_t i = 1; i < rows.size(); ++i) {
        const auto* a = rows[i - 1];
        const auto* b = rows[i];
        EXPECT_LE(ShopController::CustomSortForGoodsList(a, b), 0) << i;
        const bool aItem = a->resDatas.front().subId == 5002, bItem = b->resDatas.front().subId == 5002;
        EXPECT_FALSE(!aItem && bItem) << "the guide's item first";
        // Within the same item group and the same sold-out state the shop's own index decides. The
        // indexes are unique, so the check can be strict.
        if (aItem == bItem && a->SoldOut() == b->SoldOut()) {
            EXPECT_LT(a->goodIndex, b->goodIndex);
        }
    }
    ShopController::specificItemID = nullptr;
}

// The cast picks the overload that takes an argument list and passes none, the case in which no
// shop is named.
TEST(ShopControllerOpen, AnEmptyArgumentOpensTheGeneralShop) {
    ShopWorld w;
    w.game->SetBaseRes(Zel::Game::EBaseResType::Level, 60);
    w.shopController->OpenShopViewDirect(static_cast<const std::vector<std::any>*>(nullptr));
    w.Step();
    EXPECT_TRUE(w.ui->Get("ui/shop/shop_view"));
}

// The view follows from the whole list of rewards: a hero alone gets its own view, a hero with an
// item goes to the pop-up like any other reward, and an empty list opens neither. The count of 3
// is stored in all four cases.
TEST(ShopControllerAdverts, AnAdvertsRewardStoresItsCountAndShowsOneHeroAloneAndElseThePopUp) {
    struct Case {
        std::vector<std::array<uint32_t, 3>> sources;
        bool heroView, popUp;
    };
    const Case cases[] = {
        {{{3, 101, 1}}, true, false},
        {{{3, 101, 1}, {2, 5001, 2}}, false, true},
        {{{1, Gold, 50}}, false, true},
        {{}, false, false},
    };
    for (const Case& c : cases) {
        // A new world for each case, so that a view opened by one does not count as opened in the
        // next.
        ShopWorld w;
        P::Lobby2Client_GetRewardsForAD_Ret ret;
        ret.set_ret(0);
        ret.set_shop_type(P::ShopType_Story);
        ret.set_times(3);
        for (const auto& v : c.sources) {
            P::ClientSource* s = ret.add_sources();
            s->set_sourcetype(v[0]);
            s->set_sourceid(v[1]);
            s->set_sourcenum(v[2]);
        }
        w.Deliver(P::LOBBY2CLIENT_GET_REWARDS_FOR_AD_RET, ret);
        w.Step();
        EXPECT_EQ(w.shops->GetAdTimes(P::ShopType_Story), 3u) << c.sources.size();
        EXPECT_EQ(w.ui->IsOpening(Zel::Item::View::GetHeroView::m_strPrefabPath), c.heroView)
            << c.sources.size();
        EXPECT_EQ(w.ui->IsOpening(Zel::GetAward::View::GetAwardView::PrefabPath), c.popUp)
            << c.sources.size();
    }
}

// The notice sets the count of each kind it lists, and a kind it leaves out reads 0. The refused
// reply then brings a different count, 7, so that keeping 2 shows the reply was not applied.
TEST(ShopControllerAdverts, ARefusedAdvertRewardKeepsTheCountAndTheCountNoticeSetsEachKind) {
    ShopWorld w;
    P::Lobby2Client_TimesShopAD_Ntf ntf;
    P::ShopAD* ad = ntf.add_shop_ad();
    ad->set_shop_type(P::ShopType_Story);
    ad->set_times(2);
    ad = ntf.add_shop_ad();
    ad->set_shop_type(P::ShopType_GeneralShop);
    ad->set_times(1);
    w.Deliver(P::LOBBY2CLIENT_TIMES_SHOP_TIMES_NTF, ntf);
    EXPECT_EQ(w.shops->GetAdTimes(P::ShopType_Story), 2u);
    EXPECT_EQ(w.shops->GetAdTimes(P::ShopType_GeneralShop), 1u);
    EXPECT_EQ(w.shops->GetAdTimes(P::ShopType_RebelShop), 0u);

    P::Lobby2Client_GetRewardsForAD_Ret ret;
    ret.set_ret(9);
    ret.set_shop_type(P::ShopType_Story);
    ret.set_times(7);
    // A reward is put in on purpose: an empty list would open no pop-up even on success, and the
    // check below would prove nothing.
    ret.add_sources()->set_sourcetype(1);
    w.Deliver(P::LOBBY2CLIENT_GET_REWARDS_FOR_AD_RET, ret);
    w.Step();
    EXPECT_EQ(w.shops->GetAdTimes(P::ShopType_Story), 2u);
    EXPECT_FALSE(w.ui->IsOpening(Zel::GetAward::View::GetAwardView::PrefabPath));
}

}  // namespace
}  // namespace ShopTest
