/*
 * Runs the prompt that sells an item on the spot against a small shop kept in memory. The prompt
 * knows the shop only through the static hooks of RechargeGoodsSeam, which FakeShop replaces for
 * the length of a test and then puts back. Opening the prompt looks up the good for the wanted
 * item. A buy is first checked against the limit and the price, then goes through the buy hook,
 * and the shop's update event makes the open prompt show the new counts. Whatever stops a buy
 * before the hook leaves the list of purchases empty, which is how the tests tell the two kinds of
 * refusal apart.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/ui/UILabel.h"
#include "game/EBaseResType.h"
#include "items/model/ItemData.h"
#include "items/tips/BuyGameResTipsView.h"
#include "items/tips/RechargeGoodsSeam.h"
#include "protocol/proto/hero.pb.h"
#include "tests/items/TipsWorld.h"
#include "tests/support/Restore.h"
#include "ui/Alert.h"
#include "ui/alert/SelectView.h"

namespace {

using GameBase::Language::Language;
using ItemsTest::TipsWorld;
using Zel::Game::EBaseResType;
using Zel::Game::EGameResType;
using Zel::Game::GameResData;
using Zel::Tips::View::BuyGameResTipsView;
using Zel::Tips::View::RechargeGoods;
using Zel::Tips::View::RechargeGoodsSeam;

constexpr uint32_t STAMINA_ITEM = 121000060;

// A recharge shop of item goods standing in for the shop feature behind the prompt's hooks; a buy is answered
// at once, granting the good and taking the price, or refused with a word.
struct FakeShop {
    // These members are initialised before the constructor's body replaces the hooks, so they hold
    // the earlier ones and put them back at the end. The new hooks capture this object and must
    // not outlive it.
    TestSupport::Restore<decltype(RechargeGoodsSeam::buy)> keepBuy{RechargeGoodsSeam::buy};
    TestSupport::Restore<decltype(RechargeGoodsSeam::findByShop)> keepByShop{RechargeGoodsSeam::findByShop};
    TestSupport::Restore<decltype(RechargeGoodsSeam::findByRes)> keepByRes{RechargeGoodsSeam::findByRes};
    TipsWorld& world;
    std::map<uint32_t, RechargeGoods> goods;
    // Shop id and count of each call to the buy hook, noted before the refusal is decided, so a
    // refused buy is listed too.
    std::vector<std::pair<uint32_t, uint32_t>> bought;
    uint32_t refuseWith = 0;

    explicit FakeShop(TipsWorld& w) : world(w) {
        // Matches by type and id and ignores the amount, so a prompt opened with amount 0 still
        // finds a good that sells 1. The result is a copy: later changes in goods reach the prompt
        // when it looks the good up again.
        RechargeGoodsSeam::findByRes = [this](const GameResData& res) -> std::optional<RechargeGoods> {
            for (const auto& [id, g] : goods)
                if (g.goods.eGameResType == res.eGameResType && g.goods.subId == res.subId)
                    return g;
            return std::nullopt;
        };
        RechargeGoodsSeam::findByShop = [this](uint32_t id) -> std::optional<RechargeGoods> {
            auto it = goods.find(id);
            return it == goods.end() ? std::nullopt : std::optional<RechargeGoods>(it->second);
        };
        RechargeGoodsSeam::buy = [this](uint32_t id, uint32_t count) {
            bought.push_back({id, count});
            if (refuseWith) {
                Zel::UI::Alert::FlyRetErr(refuseWith);
                return;
            }
            RechargeGoods& g = goods.at(id);
            g.already += count;
            const uint32_t diamonds = world.game->GetBaseRes(EBaseResType::Diamond);
            world.game->SetBaseRes(EBaseResType::Diamond, diamonds - static_cast<uint32_t>(g.price));
            // AddItem takes the new total, so the amount held is added in first: 2 held and one
            // bought gives a record of 3.
            world.items->AddItem(TipsWorld::Records(
                {{g.goods.subId, world.items->GetItemCount(g.goods.subId) + g.goods.count * count}}));
            // Comes last, because listeners read the purchases, diamonds and items at once and
            // would otherwise show the old counts.
            RechargeGoodsSeam::goodsUpdated().Invoke(id);
        };
    }
};

struct BuyPrompt : ::testing::Test {
    TipsWorld world;
    // Declared after the world it refers to, so it is destroyed first and its hooks are gone while
    // the world still stands.
    FakeShop shop{world};
    BuyGameResTipsView* view = nullptr;

    // One good for the whole fixture: shop id 7 sells one stamina item for 50 diamonds, three
    // times at most. The kind of payment comes from basePrice and the amount due from price, so a
    // test that changes the payment sets both. The player starts with two of the item.
    void SetUp() override {
        RechargeGoods stamina;
        stamina.shopId = 7;
        stamina.goods = GameResData(EGameResType::ITEM, STAMINA_ITEM, 1);
        stamina.basePrice = GameResData(EGameResType::RES, static_cast<uint32_t>(EBaseResType::Diamond), 50);
        stamina.limit = 3;
        stamina.price = 50;
        shop.goods[7] = stamina;
        world.Login({{STAMINA_ITEM, 2}});
    }
    void Open(uint32_t itemId = STAMINA_ITEM) {
        view = BuyGameResTipsView::Open(Language::GetLanguageById(10170049),
                                        GameResData(EGameResType::ITEM, itemId, 0));
        ASSERT_NE(view, nullptr);
        world.Step();
    }
    static std::string Text(const Engine::Ref<Engine::UILabel>& l) { return l ? l->text() : "<none>"; }
};

// With 120 diamonds the price of 50 is covered. One buy takes the owned count from 2 to 3 and the
// remaining buys from 3 - 0 to 3 - 1 = 2, and the prompt stays open for another.
TEST_F(BuyPrompt, ABuyUpdatesTheOwnedAndRemainingCounts) {
    world.game->SetBaseRes(EBaseResType::Diamond, 120);
    Open();
    EXPECT_EQ(Text(view->labelOwn), Language::GetLanguageById(10151017, 2u));
    EXPECT_EQ(Text(view->labelCanBuy), Language::GetLanguageById(10151016, int64_t{3}));
    EXPECT_EQ(Text(view->labelBuy), Language::GetLanguageById(10151014, uint64_t{50}));
    view->ClickBuy();
    world.Step();
    EXPECT_EQ(shop.bought, (std::vector<std::pair<uint32_t, uint32_t>>{{7, 1}}));
    EXPECT_EQ(Text(view->labelOwn), Language::GetLanguageById(10151017, 3u));
    EXPECT_EQ(Text(view->labelCanBuy), Language::GetLanguageById(10151016, int64_t{2}));
    EXPECT_TRUE(world.ui->IsOpen(BuyGameResTipsView::PrefabPath));
}

// What the good sells decides the owned count: a held item its count, an item not held 0, a hero always 0;
// an item shows its description.
TEST_F(BuyPrompt, TheOwnedCountAndDescriptionFollowTheKindOnOffer) {
    struct Case {
        const char* name;
        GameResData goods;
        uint32_t owned;
    };
    const GameResData hero(EGameResType::HERO, 101, 1);
    for (const Case& c :
         {Case{"held item", GameResData(EGameResType::ITEM, STAMINA_ITEM, 1), 2u},
          Case{"item not held", GameResData(EGameResType::ITEM, 5001, 1), 0u}, Case{"hero", hero, 0u}}) {
        SCOPED_TRACE(c.name);
        // The good under id 7 is swapped before the prompt opens, so the lookup by resource finds
        // the kind this case asks for.
        shop.goods[7].goods = c.goods;
        view = BuyGameResTipsView::Open("text", c.goods);
        ASSERT_NE(view, nullptr);
        world.Step();
        EXPECT_EQ(Text(view->labelOwn), Language::GetLanguageById(10151017, c.owned));
        if (c.goods.eGameResType == EGameResType::ITEM) {
            auto row = Zel::Item::Model::ItemData::GetItemData(c.goods.subId);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(Text(view->labelDescription), Language::GetLanguageById(row->desUiWordsId));
        }
        // Closed and stepped so that the next case opens a new prompt.
        view->Close();
        world.Step();
    }
}

TEST_F(BuyPrompt, ARefusedBuyShowsItsWordAndKeepsTheDialog) {
    world.game->SetBaseRes(EBaseResType::Diamond, 120);
    // The shop refuses before it changes anything, so the word flies up while the owned count
    // keeps its 2.
    shop.refuseWith = 17910029;
    Open();
    view->ClickBuy();
    world.Step();
    EXPECT_EQ(world.FlyTexts(), std::vector<std::string>{TipsWorld::Word(17910029)});
    EXPECT_TRUE(world.ui->IsOpen(BuyGameResTipsView::PrefabPath));
    EXPECT_EQ(Text(view->labelOwn), Language::GetLanguageById(10151017, 2u));
}

TEST_F(BuyPrompt, TooFewDiamondsRoutesTheLackOfThePricesOwnResource) {
    world.game->SetBaseRes(EBaseResType::Diamond, 10);
    Open();
    view->ClickBuy();
    world.Step();
    // Ten diamonds do not cover 50, and the prompt finds that out itself: the buy hook is never
    // reached.
    EXPECT_TRUE(shop.bought.empty());
    ASSERT_TRUE(world.ui->IsOpen("ui/alert/select_view"));
    EXPECT_EQ(world.ui->Get("ui/alert/select_view")->GetComponent<Zel::UI::SelectView>()->content,
              TipsWorld::Word(136000008));
}

TEST_F(BuyPrompt, AnItemPriceShowsOnTheButtonAndItsLackRoutesThatItem) {
    // The player holds none of item 5001, so the price of 2 cannot be paid. A lack of diamonds
    // leads to a question box, a lack of an item to the view of the ways to get it.
    shop.goods[7].basePrice = GameResData(EGameResType::ITEM, 5001, 2);
    shop.goods[7].price = 2;
    Open();
    view->ClickBuy();
    world.Step();
    EXPECT_TRUE(shop.bought.empty());
    ASSERT_TRUE(world.ui->IsOpen("ui/access_way/access_way_view"));
}

TEST_F(BuyPrompt, AtTheLimitTheButtonLeadsToTheRechargePromptOrTheTopWord) {
    shop.goods[7].already = 3;
    // More than enough diamonds, so the limit is what stops the buy. What follows then depends on
    // whether VIP is shown: the recharge prompt if it is, a flying word if not.
    world.game->SetBaseRes(EBaseResType::Diamond, 500);
    world.game->ShowVip(true);
    Open();
    EXPECT_EQ(Text(view->labelCanBuy), Language::GetLanguageById(10151016, int64_t{0}));
    view->ClickBuy();
    world.Step();
    EXPECT_TRUE(shop.bought.empty());
    EXPECT_TRUE(world.ui->IsOpen("ui/alert/recharge_tips_view"));
    world.ui->Close("ui/alert/recharge_tips_view");
    world.game->ShowVip(false);
    shop.goods[7].already = 4;  // a limit lowered below what was bought
    view->SetInfo("", GameResData(EGameResType::ITEM, STAMINA_ITEM, 0));
    // The remaining count is signed: 3 - 4 gives -1, and the buy must treat that like 0 instead of
    // a large number of buys left.
    EXPECT_EQ(Text(view->labelCanBuy), Language::GetLanguageById(10151016, int64_t{-1}));
    view->ClickBuy();
    world.Step();
    EXPECT_EQ(world.FlyTexts(), std::vector<std::string>{TipsWorld::Word(10610025)});
}

// Without a good the prompt is still useful for its text, but both of its actions must do nothing:
// no buy reaches the shop and no message is sent.
TEST_F(BuyPrompt, NoGoodForTheItemShowsNoBuyButton) {
    Open(5001);
    EXPECT_FALSE(view->hasOffer());
    EXPECT_FALSE(view->spriteBuy->activeSelf());
    EXPECT_EQ(Text(view->labelTips), TipsWorld::Word(10170049));
    view->ClickBuy();
    view->ClickUse();
    EXPECT_TRUE(shop.bought.empty());
    EXPECT_TRUE(world.sent.empty());
}

// Using the item is a message to the server and not a purchase; exactly one goes out for one
// click, and the prompt stays open.
TEST_F(BuyPrompt, UseSendsOneUseOfTheItem) {
    Open();
    view->ClickUse();
    const auto sent = world.Sent<Zel::Protocol::CLIENT2LOBBY_SynItemReq>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->itemid(), STAMINA_ITEM);
    EXPECT_TRUE(world.ui->IsOpen(BuyGameResTipsView::PrefabPath));
}

}  // namespace

namespace {

TEST_F(BuyPrompt, TheAlertLayerOffersTheEnergyItemWithItsWord) {
    RechargeGoods energy = shop.goods[7];
    // The stamina good stays in the shop under id 7, so finding id 8 in the prompt shows that the
    // good was chosen by the energy item and not taken as the first one there.
    energy.shopId = 8;
    energy.goods = GameResData(EGameResType::ITEM, 121000070, 1);
    shop.goods[8] = energy;
    Zel::UI::Alert::ShowBuyEnergy(10170211);
    world.Step();
    auto* open = world.ui->Get(BuyGameResTipsView::PrefabPath);
    ASSERT_NE(open, nullptr);
    auto* prompt = open->GetComponent<BuyGameResTipsView>();
    ASSERT_TRUE(prompt->goods());
    EXPECT_EQ(prompt->goods()->shopId, 8u);
    EXPECT_EQ(Text(prompt->labelTips), TipsWorld::Word(10170211));
}

}  // namespace
