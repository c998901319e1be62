// The cost part the paying panels share: the cells and the base resource shown, and the check a button
// makes before it sends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "heroscreens/equipview/AbstractEquipNewView.h"
#include "heroscreens/equipview/NeedResView.h"
#include "tests/heroscreens/BonusTestWorld.h"
#include "ui/component/GameResUtil.h"

namespace {

using BonusTest::BonusWorld;
using GameBase::Language::Language;
using Zel::Equip::View::NeedResView;
using Zel::EquipNew::View::AbstractEquipNewView;
using Zel::Game::EBaseResType;
using Zel::Game::EGameResType;
using Zel::Game::GameResData;

// Static functions of AbstractEquipNewView run here against a small scene instead of a whole
// panel. CostWorld makes a grid with three cells, an icon and two labels, and Show passes them to
// ShowCost, after which the tests read the same objects back. The first test draws several costs
// on one world, so a draw must also undo what the former one left. The second draws a cost, then
// asks CheckCost and compares its answer and the tips recorded in the world.
struct CostWorld : BonusWorld {
    Engine::SceneObject* grid = nullptr;
    AbstractEquipNewView::CostCells cells;
    Engine::UISprite* icon = nullptr;
    Engine::UILabel* count = nullptr;
    Engine::UILabel* title = nullptr;
    const Engine::Color laid{1, 0.87f, 0.59f, 1};
    CostWorld() {
        grid = Engine::SceneObject::Create("grid", root);
        for (int i = 0; i < 3; ++i)
            Engine::SceneObject::Create("cell" + std::to_string(i), grid)->AddComponent<NeedResView>();
        cells = AbstractEquipNewView::CollectCostCells(grid);
        icon = Engine::SceneObject::Create("icon", root)->AddComponent<Engine::UISprite>();
        count = Engine::SceneObject::Create("count", root)->AddComponent<Engine::UILabel>();
        title = Engine::SceneObject::Create("title", root)->AddComponent<Engine::UILabel>();
        Step();
    }
    void Show(const std::vector<GameResData>& cost) {
        AbstractEquipNewView::ShowCost(cost, 70, {&cells, grid, icon, count, title, laid});
    }
    size_t ShownCells() const {
        size_t n = 0;
        for (const auto& c : cells) n += c->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
};

// The sub-ids 103 and 104 are the gold and diamonds set through Res in the tests; the last number
// is the amount asked.
const GameResData kGold{EGameResType::RES, 103, 300};
const GameResData kDiamond{EGameResType::RES, 104, 5};

TEST(AbstractEquipNewView, TheCostShowsItsItemsInCellsAndItsBaseResourceAsCoveredOrShort) {
    CostWorld world;
    ASSERT_EQ(world.cells.size(), 3u);
    world.Res(EBaseResType::Gold, 299);
    world.Show({kGold, kDiamond});
    // Two entries but one cell: gold goes to the icon and the count label, so the diamonds (104)
    // take cell 0. With 299 of 300 gold the label takes the WordShort text.
    EXPECT_EQ(world.ShownCells(), 1u);
    EXPECT_EQ(world.cells[0]->ResView()->GameResData().subId, 104u);
    EXPECT_EQ(world.count->text(), Language::GetLanguageById(AbstractEquipNewView::WordShort, 300));
    EXPECT_EQ(world.count->color(), Engine::Color(1, 1, 1, 1));
    EXPECT_EQ(world.title->text(), Language::GetLanguageById(AbstractEquipNewView::WordConsume,
                                                             Zel::UI::GameResUtil::GetGameResName(kGold)));
    EXPECT_TRUE(world.icon->gameObject()->activeSelf());
    // Covered: a plain number in the laid-out colour; a shorter cost hides the cells it no longer uses.
    world.Res(EBaseResType::Gold, 300);
    world.Show({kGold});
    EXPECT_EQ(world.ShownCells(), 0u);
    EXPECT_EQ(world.count->text(), "300");
    EXPECT_EQ(world.count->color(), world.laid);
    // No cost at all describes an empty entry and asks for nothing.
    world.Show({});
    // The label held "300" from the draw before, so an empty cost has to overwrite it.
    EXPECT_EQ(world.count->text(), "0");
}

TEST(AbstractEquipNewView, AButtonChecksTheCellsFirstThenTheBaseResource) {
    struct Case {
        const char* what;
        uint32_t gold, diamonds;
        std::vector<GameResData> cost;
        bool pays;
        uint32_t tipFor;  // 0: no tips
    };
    const std::vector<Case> cases{
        {"everything covered", 300, 5, {kGold, kDiamond}, true, 0},
        {"a cell short: its tips, the gold not asked", 0, 4, {kGold, kDiamond}, false, 104},
        {"cells covered, gold short", 299, 5, {kGold, kDiamond}, false, 103},
        {"no cost", 0, 0, {}, true, 0},
    };
    for (const Case& c : cases) {
        // A new world per case keeps the balances and tips of one case out of the next.
        CostWorld world;
        world.Res(EBaseResType::Gold, c.gold);
        world.Res(EBaseResType::Diamond, c.diamonds);
        world.Show(c.cost);
        EXPECT_EQ(AbstractEquipNewView::CheckCost(world.cells, c.cost), c.pays) << c.what;
        if (c.tipFor == 0) {
            EXPECT_TRUE(world.tips.empty()) << c.what;
        } else {
            // With 0 gold and 4 of 5 diamonds both are short, yet only 104 may be reported, so a
            // second tip would mean the check went on after the first shortage. A failure here
            // ends the whole test, not just this case.
            ASSERT_EQ(world.tips.size(), 1u) << c.what;
            EXPECT_EQ(world.tips[0].first.subId, c.tipFor) << c.what;
        }
    }
}

}  // namespace
