// The recycling grid: a long list keeps its pool of cells and fills them again as the list scrolls.
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/UIScrollView.h"
#include "game/FunctionType.h"
#include "items/compose/ComposeBagView.h"
#include "items/itembag/ItemWrap.h"
#include "tests/items/recycle/RecycleWorld.h"
#include "ui/widgets/ItemBtnView.h"

namespace {

using namespace RecycleTest;
using Zel::Compose::View::ComposeBagView;

// The compose view's stuff tab holds 80 recipes (ids 179 down to 100) in a pool of 35 cells.
struct ItemWrapScroll : ::testing::Test {
    RecycleWorld world;
    ComposeBagView* view = nullptr;

    // Value 2 opens the stuff tab directly. The ASSERT protects the tests, which use view without
    // checking it again.
    void SetUp() override {
        world.Login({});
        world.game->OpenFunctionWindow(Zel::Game::FunctionType::Compose, 2);
        world.Step();
        view = world.ui->Get<ComposeBagView>(ComposeBagView::m_strPrefabPath);
        ASSERT_TRUE(view);
        world.Step();
    }
    // Hidden cells are skipped, since they may still hold an id from earlier. A set is enough
    // because the tests ask only which recipes are present, not in what order.
    std::set<uint32_t> ShownIds() const {
        std::set<uint32_t> out;
        for (Engine::SceneObject* cell : view->Cells())
            if (cell->activeSelf())
                out.insert(cell->GetComponent<Zel::UI::ItemBtnView>()->m_uiItemCfgId);
        return out;
    }
};

TEST_F(ItemWrapScroll, ThePoolShowsTheFirstRowsAtTheStart) {
    const std::set<uint32_t> ids = ShownIds();
    // 35 cells cannot hold 80 recipes, so the rest have to wait for scrolling.
    EXPECT_EQ(view->Cells().size(), 35u);
    EXPECT_TRUE(ids.contains(179)) << "the first recipe";
    EXPECT_FALSE(ids.contains(100)) << "the last recipe is not in the pool yet";
}

TEST_F(ItemWrapScroll, ScrollingDownRefillsCellsWithLaterRecipes) {
    ASSERT_TRUE(view->m_svItemList);
    // The list moves 40 times by 60, 2400 in all, with a step after each move so that the grid can
    // refill cells on the way instead of facing one big jump.
    for (int i = 0; i < 40; ++i) {
        view->m_svItemList->MoveRelative({0, 60, 0});
        world.Step();
    }
    const std::set<uint32_t> ids = ShownIds();
    EXPECT_EQ(view->Cells().size(), 35u) << "no cell is added while scrolling";
    EXPECT_TRUE(ids.contains(100)) << "the last recipe reached";
    EXPECT_FALSE(ids.contains(179)) << "the first rows' cells were reused";
    // A refilled cell must show a real recipe, so no id may fall outside 100 to 179.
    for (uint32_t id : ids) EXPECT_TRUE(id >= 100 && id <= 179) << id;
}

}  // namespace
