#include <gtest/gtest.h>

#include <vector>

#include "economy/shop/GoodView.h"
#include "economy/shop/GoodsInfo.h"
#include "engine/SceneObject.h"
#include "features/ShopLinks.h"
#include "guide/newhand/NewHandController.h"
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
    ASSERT_NE(to->GoodInfo(), nullptr);
    EXPECT_EQ(to->GoodInfo()->resDatas.at(0).subId, 130002400u);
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

}  // namespace
