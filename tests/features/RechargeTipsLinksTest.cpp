/*
 * Runs one purchase through the buy prompt with the links that the client's start-up installs. A
 * shop row selling the wanted item is configured, the prompt opened for that item finds the row,
 * and a click sends the request. The shop's answer is then delivered by hand, and the prompt's
 * label must follow it. The world is stepped after opening and after the answer, before the
 * prompt's state is read.
 */
#include <gtest/gtest.h>

#include "engine/ui/UILabel.h"
#include "features/RechargeTipsLinks.h"
#include "items/tips/BuyGameResTipsView.h"
#include "items/tips/RechargeGoodsSeam.h"
#include "tests/economy/recharge/RechargeWorld.h"
#include "tests/support/Restore.h"

namespace {

namespace P = Zel::Protocol;
using GameBase::Language::Language;
using RechargeTest::RechargeWorld;
using Zel::Game::EBaseResType;
using Zel::Game::EGameResType;
using Zel::Game::GameResData;
using Zel::Recharge::Model::RechargeShopType;
using Zel::Tips::View::BuyGameResTipsView;

// The buy prompt over the real recharge shop: it finds the item good, sends the purchase and redraws on the
// shop's answer.
TEST(RechargeTipsLinks, ThePromptBuysARechargeShopGoodAndFollowsTheReply) {
    using Zel::Tips::View::RechargeGoodsSeam;
    // The start-up's links are put back for the tests after this one.
    TestSupport::Restore keepByRes(RechargeGoodsSeam::findByRes);
    // Locals are destroyed in reverse order, so these guards, declared before the world, put the
    // links back only after the world is gone.
    TestSupport::Restore keepByShop(RechargeGoodsSeam::findByShop);
    TestSupport::Restore keepBuy(RechargeGoodsSeam::buy);
    RechargeWorld world;
    Zel::Features::LinkRechargeTips();
    P::ClientChargeShopConf row = RechargeWorld::Conf(9, RechargeShopType::Item, 50, "2");
    row.mutable_buy(0)->set_sourcetype(2);
    row.mutable_buy(0)->set_sourceid(121000060);
    row.mutable_buy(0)->set_sourcenum(1);
    world.Configure({row});
    world.game->SetBaseRes(EBaseResType::Diamond, 500);
    BuyGameResTipsView* view =
        BuyGameResTipsView::Open("short of stamina", GameResData(EGameResType::ITEM, 121000060, 0));
    ASSERT_NE(view, nullptr);
    world.Step();
    ASSERT_TRUE(view->goods());
    EXPECT_EQ(view->goods()->shopId, 9u);
    EXPECT_EQ(view->labelCanBuy->text(), Language::GetLanguageById(10151016, int64_t{2}));
    view->ClickBuy();
    const auto sent = world.Sent<P::CLIENT2LOBBY_ShopBuyGoods_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->shopid(), 9u);
    EXPECT_EQ(sent[0]->number(), 1u);
    P::LOBBY2CLIENT_ShopBuyGoods_Ret ok;
    ok.set_ret(0);
    ok.set_shopid(9);
    *ok.add_chargeshop() = RechargeWorld::Counter(9, 1, 50);
    world.Deliver(P::LOBBY2CLIENT_SHOP_BUY_GOODS_RET, ok);
    world.Step();
    // The reply's counter reports one purchase of shop id 9, so the number in the text drops from
    // 2 to 1.
    EXPECT_EQ(view->labelCanBuy->text(), Language::GetLanguageById(10151016, int64_t{1}));
}

}  // namespace
