// The needed-resource cell of cost rows.
#include <gtest/gtest.h>

#include "engine/ui/UILabel.h"
#include "heroscreens/equipview/NeedResView.h"
#include "tests/heroscreens/BonusTestWorld.h"

namespace {

using BonusTest::BonusWorld;
using Zel::Equip::View::NeedResView;
using Zel::Game::EBaseResType;
using Zel::Game::EGameResType;
using Zel::Game::GameResData;
using Zel::Game::ResTipsType;

TEST(NeedResView, CoversOnlyWhenSetAndOwnedAndAlwaysTellsWhatIsShort) {
    BonusWorld world;
    auto* cell = Engine::SceneObject::Create("cell", world.root)->AddComponent<NeedResView>();
    EXPECT_FALSE(cell->CheckNeedRes(true));
    EXPECT_TRUE(world.tips.empty());
    EXPECT_EQ(cell->ResView(), nullptr);

    const GameResData gold{EGameResType::RES, 103, 500};
    world.Res(EBaseResType::Gold, 499);
    cell->SetInfo(gold, 75);
    ASSERT_TRUE(cell->ResView());
    EXPECT_TRUE(cell->ResView()->IsShowOwnAndCount);
    EXPECT_FLOAT_EQ(cell->ResView()->Scale(), 75);
    // The owned/needed line prints at size 24 on its own line's place.
    world.Step();
    ASSERT_TRUE(cell->ResView()->count);
    EXPECT_EQ(cell->ResView()->count->fontSize(), 24);
    EXPECT_FLOAT_EQ(cell->ResView()->ownAndCountYOffset, 0);
    // Short: the lack tips show even when the caller asks for no hint.
    EXPECT_FALSE(cell->CheckNeedRes(false));
    ASSERT_EQ(world.tips.size(), 1u);
    EXPECT_EQ(world.tips[0].second, ResTipsType::Lack);
    EXPECT_EQ(world.tips[0].first.subId, 103u);

    world.Res(EBaseResType::Gold, 500);
    EXPECT_TRUE(cell->CheckNeedRes(true));
    EXPECT_EQ(world.tips.size(), 1u);

    // Setting again reuses the icon; a tap shows where the resource is got.
    Zel::UI::GameResBigView* icon = cell->ResView();
    cell->SetInfo({EGameResType::RES, 104, 3}, 60);
    EXPECT_EQ(cell->ResView(), icon);
    EXPECT_EQ(cell->gameObject()->children().size(), 1u);
    icon->OnClick();
    ASSERT_EQ(world.tips.size(), 2u);
    EXPECT_EQ(world.tips[1].first.subId, 104u);
    EXPECT_EQ(world.tips[1].second, ResTipsType::Normal);
}

}  // namespace
