// The crusade's opening guide: the crusade view's story and shop button, the goods of the guide's item and
// the quantity chooser that ends it; after a battle the road opens by itself, once.
#include <gtest/gtest.h>

#include "economy/shop/GoodListView.h"
#include "economy/shop/GoodView.h"
#include "economy/shop/GoodsInfo.h"
#include "economy/shop/RegisterShopComponents.h"
#include "economy/shop/ShopView.h"
#include "engine/SceneObject.h"
#include "guide/functionopen/StepCrusade.h"
#include "home/mainui/MainUIView.h"
#include "modes/arena/RegisterArenaViews.h"
#include "tests/guide/functionopen/FunctionOpenWorld.h"
#include "ui/BaseView.h"
#include "ui/EUILayer.h"

namespace {

using namespace FunctionOpenTest;
using Zel::NewHand::Controller::StepCrusade;

// The crusade view and the shop's views are real.
struct CrusadeWorld : FunctionOpenWorld {
    CrusadeWorld() : FunctionOpenWorld({40}) {
        Zel::Arena::RegisterArenaViews();
        Zel::Shop::RegisterShopComponents();
        ui->Open(Zel::MainUI::MainUIView::PrefabPath, Zel::UI::EUILayer::MainUI);
        Step();
    }
    // A goods row of the open shop's goods grid selling the item.
    Engine::SceneObject* AddRow(uint32_t item) {
        auto* shop = ui->Get<Zel::Shop::View::ShopView>(StepCrusade::SHOP_VIEW);
        Engine::SceneObject* grid = shop && shop->goods ? shop->goods->gridTrans.get() : nullptr;
        EXPECT_NE(grid, nullptr);
        Engine::SceneObject* row = Engine::SceneObject::Create("row", grid);
        auto* view = row->AddComponent<Zel::Shop::View::GoodView>();
        Zel::Shop::Model::GoodsInfo goods;
        goods.goodIndex = item % 1000;
        goods.resDatas.emplace_back(Zel::Game::EGameResType::ITEM, item, 1);
        view->SetGoodData(&goods);
        return row;
    }
};

TEST(CrusadeGuide, LeadsThroughTheShopToTheChooserWhoseClosingEndsIt) {
    CrusadeWorld world;
    ASSERT_TRUE(world.LevelUp(2));
    EXPECT_EQ(world.stories, std::vector<uint32_t>{StepCrusade::STORY_OPEN});
    ASSERT_TRUE(world.EndStory());
    world.ui->Open(StepCrusade::CRUSADE_VIEW);
    world.Step();
    EXPECT_EQ(world.stories.back(), StepCrusade::STORY_VIEW);
    EXPECT_FALSE(world.MaskShown());
    ASSERT_TRUE(world.EndStory());
    EXPECT_EQ(world.newhand->SpeicificItemID(), StepCrusade::ITEM);
    Engine::SceneObject* shopButton = world.ui->Get(StepCrusade::CRUSADE_VIEW)->Find("core/Btn_Shop");
    ASSERT_NE(world.ui->Get<Zel::UI::BaseView>(StepCrusade::CRUSADE_VIEW), nullptr);
    ASSERT_NE(shopButton, nullptr);
    EXPECT_EQ(world.Target(), shopButton);
    EXPECT_TRUE(world.MaskShown());

    world.ui->Open(StepCrusade::SHOP_VIEW);
    ASSERT_NE(world.ui->Get(StepCrusade::SHOP_VIEW), nullptr);
    world.AddRow(5001);
    world.AddRow(StepCrusade::ITEM);
    Engine::SceneObject* last = world.AddRow(StepCrusade::ITEM);
    world.Step();
    EXPECT_EQ(world.stories.back(), StepCrusade::STORY_SHOP);
    ASSERT_TRUE(world.EndStory());
    EXPECT_EQ(world.Target(), last) << "the last row selling the item";
    Engine::SceneObject* copy = world.Copy();
    ASSERT_NE(copy, nullptr);
    auto* goods = copy->GetComponent<Zel::Shop::View::GoodView>();
    ASSERT_NE(goods, nullptr);
    ASSERT_NE(goods->goodInfo(), nullptr);
    EXPECT_EQ(goods->goodInfo()->resDatas.at(0).subId, StepCrusade::ITEM);

    world.Notify(StepCrusade::CHOOSER, "close");
    EXPECT_EQ(world.stories.back(), StepCrusade::STORY_END);
    ASSERT_TRUE(world.EndStory());
    world.Step();
    EXPECT_FALSE(world.HasComponent("StepCrusade"));
    EXPECT_EQ(world.newhand->SpeicificItemID(), 0u);
    EXPECT_EQ(world.View(), nullptr);
}

// After one battle the main screen opens the hub and the crusade view by itself, without a story, and only
// the first time.
TEST(CrusadeGuide, AfterABattleTheMainScreenOpensTheRoadOnce) {
    CrusadeWorld world;
    ASSERT_TRUE(world.LevelUp(2));
    ASSERT_TRUE(world.EndStory());
    world.controller->enterBattleHandler.Invoke();
    world.Notify(Zel::MainUI::MainUIView::PrefabPath, "open");
    world.Step();
    EXPECT_TRUE(world.ui->IsOpening("ui/map_new/select_battle_type_view"));
    EXPECT_TRUE(world.ui->IsOpening(StepCrusade::CRUSADE_VIEW));
    EXPECT_EQ(world.stories.size(), 1u);
    world.ui->Close(StepCrusade::CRUSADE_VIEW);
    world.ui->Close("ui/map_new/select_battle_type_view");
    world.Step();
    world.Notify(Zel::MainUI::MainUIView::PrefabPath, "open");
    world.Step();
    EXPECT_FALSE(world.ui->IsOpening(StepCrusade::CRUSADE_VIEW));
    EXPECT_FALSE(world.ui->IsOpening("ui/map_new/select_battle_type_view"));
    EXPECT_TRUE(world.HasComponent("StepCrusade"));
}

// One battle puts the crusade guide past its battle: no opening story on the main screen, none in the crusade
// view, and the shop still leads to the chooser whose closing ends it.
TEST(CrusadeGuide, OneBattlePutsItPastItsBattle) {
    for (int battles : {1}) {
        SCOPED_TRACE(battles);
        CrusadeWorld world;
        ASSERT_TRUE(world.LevelUp(2));
        ASSERT_TRUE(world.EndStory());
        for (int i = 0; i < battles; ++i) world.controller->enterBattleHandler.Invoke();
        world.Notify(Zel::MainUI::MainUIView::PrefabPath, "open");
        world.Step();
        EXPECT_TRUE(world.ui->IsOpening(StepCrusade::CRUSADE_VIEW));
        world.Step();
        EXPECT_EQ(world.stories, std::vector<uint32_t>{StepCrusade::STORY_OPEN});
        world.ui->Open(StepCrusade::SHOP_VIEW);
        world.AddRow(StepCrusade::ITEM);
        world.Step();
        EXPECT_EQ(world.stories.back(), StepCrusade::STORY_SHOP);
        ASSERT_TRUE(world.EndStory());
        world.Notify(StepCrusade::CHOOSER, "close");
        EXPECT_EQ(world.stories.back(), StepCrusade::STORY_END);
        ASSERT_TRUE(world.EndStory());
        world.Step();
        EXPECT_FALSE(world.HasComponent("StepCrusade"));
    }
}

}  // namespace
