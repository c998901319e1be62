#include <gtest/gtest.h>

#include <vector>

#include "economy/shop/GoodView.h"
#include "economy/shop/GoodsInfo.h"
#include "economy/shop/ShopController.h"
#include "engine/SceneObject.h"
#include "features/ShopLinks.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/NewHandProxy.h"
#include "guide/newhand/RegisterNewHandComponents.h"
#include "home/HomeCameraController.h"
#include "modes/arena/ArenaInfo.h"
#include "modes/arena/ArenaProxy.h"
#include "modes/crusade/CrusadeProxy.h"
#include "modes/uncharted/UnchartedProxy.h"
#include "protocol/proto/enums.pb.h"
#include "protocol/proto/shop.pb.h"
#include "tests/economy/shop/ShopWorld.h"
#include "tests/guide/newhand/NewHandWorld.h"

namespace {

using Zel::NewHand::Controller::NewHandController;

// The guide's copy of a goods row carries the row's goods and buys them as the row would: a copy that only
// showed them would leave the player under the mask with nothing to press.
TEST(ShopLinks, TheGuidesCopyOfAGoodsRowBuysWhatTheRowSells) {
    NewHandTest::NewHandWorld world;
    Zel::Features::LinkShop();
    Engine::SceneObject* row = Engine::SceneObject::Create("row", world.root);
    auto* from = row->AddComponent<Zel::Shop::View::GoodView>();
    Zel::Shop::Model::GoodsInfo goods;
    goods.goodIndex = 3;
    goods.resDatas.emplace_back(Zel::Game::EGameResType::ITEM, 130002400, 10);
    from->SetGoodData(&goods);
    std::vector<uint32_t> bought;
    from->onBuy = [&](const Zel::Shop::Model::GoodsInfo& g) { bought.push_back(g.goodIndex); };
    // The highlight is a copy of the row's objects, as the guide view makes it.
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(row, world.root);
    auto* to = copy->GetComponent<Zel::Shop::View::GoodView>();
    ASSERT_NE(to, nullptr);
    to->onBuy = nullptr;
    world.newhand->CloneGoodsInfo(copy, row);
    ASSERT_NE(to->goodInfo(), nullptr);
    EXPECT_EQ(to->goodInfo()->resDatas.at(0).subId, 130002400u);
    // The buy button's click reaches the copy's row by its message.
    EXPECT_TRUE(copy->SendMessage("ClickBuy"));
    EXPECT_EQ(bought, std::vector<uint32_t>{3});
    NewHandController::cloneGoods = nullptr;
}

// What the buy opens may take the row away or refill it (the guide clears its copy when the chooser opens):
// the buyer's goods stay the ones tapped.
TEST(ShopLinks, TheBuyerKeepsTheTappedGoodsWhateverBecomesOfTheRow) {
    NewHandTest::NewHandWorld world;
    Engine::SceneObject* row = Engine::SceneObject::Create("row", world.root);
    auto* view = row->AddComponent<Zel::Shop::View::GoodView>();
    Zel::Shop::Model::GoodsInfo tapped, other;
    tapped.goodIndex = 3;
    tapped.resDatas.emplace_back(Zel::Game::EGameResType::ITEM, 130002400, 10);
    other.goodIndex = 4;
    view->SetGoodData(&tapped);
    std::vector<uint32_t> seen;
    view->onBuy = [&](const Zel::Shop::Model::GoodsInfo& g) {
        view->SetGoodData(&other);
        seen.push_back(g.goodIndex);
        seen.push_back(static_cast<uint32_t>(g.resDatas.size()));
    };
    view->ClickBuy();
    EXPECT_EQ(seen, (std::vector<uint32_t>{3, 1}));
}

// The client's shop installer keeps a purchase the player cannot pay quiet while the fourth-slot guide runs:
// no lack tip opens under the guide's mask and nothing is sent. Under another guide, or none, the tip shows.
TEST(ShopLinks, TheFourthSlotGuideDropsAPurchaseItCannotPayQuietly) {
    struct Case {
        const char* guide;
        bool tip;
    };
    const Case cases[] = {
        {"", true},
        {"FUNCTION_OPEN_ARENA", true},
        {"FUNCTION_OPEN_HERO_LINEUP_SLOT4", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guide);
        ShopTest::ShopWorld w;
        Zel::NewHand::RegisterNewHandComponents();
        Zel::NewHand::AddNewHandComponents(w.root);
        Zel::Features::LinkShop();
        w.Step();
        ASSERT_NE(Zel::NewHand::Model::NewHandProxy::instance, nullptr);
        Zel::NewHand::Model::NewHandProxy::instance->CurrentFunctionOpenName(c.guide);
        w.game->SetBaseRes(Zel::Game::EBaseResType::Gold, 50);
        w.DeliverShops(
            {ShopTest::ShopWorld::Shop(1, {{{2, 130002400, 1}, {{1, ShopTest::Gold, 100}}, 5, 0}})});
        const auto* goods = w.shops->GetGoodsInfoByShopIdAndGoodsIndex(1, 0);
        ASSERT_NE(goods, nullptr);
        w.sent.clear();
        w.shopController->SendBuyGoodRequest(*goods, 1);
        w.Step();
        EXPECT_TRUE(w.Sent<Zel::Protocol::CLIENT2LOBBY_BuyGoods_Req>().empty());
        const bool tip = w.ui->Get("ui/alert/select_view") || w.ui->Get("ui/access_way/access_way_view");
        EXPECT_EQ(tip, c.tip);
        // Paid for, the purchase goes out under the guide too.
        w.game->SetBaseRes(Zel::Game::EBaseResType::Gold, 100);
        w.shopController->SendBuyGoodRequest(*goods, 1);
        EXPECT_EQ(w.Sent<Zel::Protocol::CLIENT2LOBBY_BuyGoods_Req>().size(), 1u);
        Zel::NewHand::UninstallNewHandLinks();
    }
}

// While a guide step forces a good, the client's shop order puts the goods selling it first, ahead of goods
// earlier in the shop; without one the shop's own order holds.
TEST(ShopLinks, TheGuidesForcedGoodLeadsTheShopOrder) {
    NewHandTest::NewHandWorld world;
    using Zel::Shop::Controller::ShopController;
    const auto saved = ShopController::specificItemID;
    Zel::Features::LinkShop();
    Zel::Shop::Model::GoodsInfo first, forced;
    first.goodIndex = 0;
    first.resDatas.emplace_back(Zel::Game::EGameResType::ITEM, 5001, 1);
    forced.goodIndex = 4;
    forced.resDatas.emplace_back(Zel::Game::EGameResType::ITEM, 130002400, 1);
    EXPECT_LT(ShopController::CustomSortForGoodsList(&first, &forced), 0);
    world.newhand->SpeicificItemID(130002400);
    EXPECT_GT(ShopController::CustomSortForGoodsList(&first, &forced), 0);
    EXPECT_LT(ShopController::CustomSortForGoodsList(&forced, &first), 0);
    world.newhand->SpeicificItemID(0);
    EXPECT_LT(ShopController::CustomSortForGoodsList(&first, &forced), 0);
    ShopController::specificItemID = saved;
}

// The town's shop NPC opens the shop itself, at once: without values the general shop.
TEST(ShopLinks, TheShopNpcOpensTheShopAtOnce) {
    ShopTest::ShopWorld w;
    w.game->SetBaseRes(Zel::Game::EBaseResType::Level, 60);
    using Zel::Home::Controller::HomeCameraController;
    Zel::Features::LinkShop();
    ASSERT_TRUE(HomeCameraController::openShopDirect);
    HomeCameraController::openShopDirect({});
    w.Step();
    EXPECT_TRUE(w.ui->Get("ui/shop/shop_view"));
    HomeCameraController::openShopDirect = nullptr;
}

}  // namespace

namespace {

// A good restricted by an arena rank, a crusade level or uncharted stars reads the player's record from the
// arena, crusade and uncharted features as the client wires them.
TEST(ShopLinks, ARestrictedGoodReadsTheArenaCrusadeAndUnchartedRecords) {
    namespace P = Zel::Protocol;
    ShopTest::ShopWorld w;
    auto* arena = Engine::SceneObject::Create("arena", w.root)->AddComponent<Zel::Arena::Model::ArenaProxy>();
    auto* crusade =
        Engine::SceneObject::Create("crusade", w.root)->AddComponent<Zel::Crusade::Model::CrusadeProxy>();
    auto* uncharted = Engine::SceneObject::Create("uncharted", w.root)
                          ->AddComponent<Zel::Uncharted::Model::UnchartedProxy>();
    Zel::Features::LinkShop();
    Zel::Arena::Model::ArenaInfo info;
    info.rank = 80;
    info.bestRank = 30;
    arena->StoreArenaInfo(info);
    crusade->CrusadeMaxLevel = 12;
    uncharted->RefreshStarCount(45);
    struct Case {
        P::eItemUseRestrict kind;
        uint32_t value;
        bool restricted;
    };
    const Case cases[] = {
        {P::eItemUseRestrict_ArenaRank, 50, false},  // the best rank 30 is within the top 50
        {P::eItemUseRestrict_ArenaRank, 20, true},  {P::eItemUseRestrict_CrusadeMax, 12, false},
        {P::eItemUseRestrict_CrusadeMax, 13, true}, {P::eItemUseRestrict_SecretHole, 45, false},
        {P::eItemUseRestrict_SecretHole, 46, true},
    };
    for (const Case& c : cases) {
        P::ClientGoodsInfo goods;
        goods.set_maxnum(254);
        auto* restrict = goods.add_restrict();
        restrict->set_type(c.kind);
        restrict->set_value(c.value);
        Zel::Shop::Model::GoodsInfo good(4, 0, goods);
        EXPECT_EQ(good.IsRestricted(), c.restricted) << "kind " << c.kind << " value " << c.value;
    }
    // Only the current rank known: it is the one compared.
    info.bestRank = 0;
    arena->StoreArenaInfo(info);
    P::ClientGoodsInfo goods;
    auto* restrict = goods.add_restrict();
    restrict->set_type(P::eItemUseRestrict_ArenaRank);
    restrict->set_value(100);
    EXPECT_FALSE(Zel::Shop::Model::GoodsInfo(4, 0, goods).IsRestricted());
}

}  // namespace
