// Fighters placed by the battle stand on their foot shadows, which show once their entry fade is through.
#include "BattleTestWorld.h"

using namespace BattleTest;

TEST(FigureBattleTest, PlacedFightersShowTheirFootShadowOnceTheyHaveFadedIn) {
    BattleWorld world;
    auto info = BattleWorld::StartInfo(101, 3);
    ASSERT_TRUE(info);
    BattleWorld::AddDefaultHeroes(*info);
    world.Open(info);
    std::vector<SoldierInstance*> fighters;
    for (int i = 0; i < 300 && fighters.empty(); ++i) {
        world.runtime.Step(1.0 / 30);
        if (world.battle->IsFighting())
            fighters = world.battle->MySoldierList();
    }
    ASSERT_EQ(fighters.size(), 3u);
    for (SoldierInstance* s : world.battle->EnemySoldierList()) fighters.push_back(s);
    for (SoldierInstance* s : fighters) {
        ASSERT_NE(s->FootShadow(), nullptr) << s->gameObject()->name();
        EXPECT_EQ(s->FootShadow()->parent(), s->gameObject());
        EXPECT_EQ(s->FootShadow()->activeSelf(), s->Alpha() >= 0.95f)
            << s->gameObject()->name() << " " << s->Alpha();
    }
    // After the entry (1 s) every fighter stands at full alpha on its shadow.
    for (int i = 0; i < 45; ++i) world.runtime.Step(1.0 / 30);
    for (SoldierInstance* s : world.battle->MySoldierList()) {
        EXPECT_FLOAT_EQ(s->Alpha(), 1);
        EXPECT_TRUE(s->FootShadow()->activeSelf());
    }
}
