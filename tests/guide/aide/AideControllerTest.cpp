/*
 * Drives the advice controller in a test world and checks what the proxy holds afterwards: the
 * suggested row, the position and the number of change notices. One test registers the real
 * function tests, the others replace them with fixed answers. Positions count from 0 and rows from
 * 1, so row 3 sits at position 2.
 */
#include <gtest/gtest.h>

#include "game/EBaseResType.h"
#include "game/GameData.h"
#include "tests/guide/aide/AideWorld.h"

namespace {

using AideTest::AideWorld;
using AideTest::kFunctions;
using Zel::Game::FunctionType;

TEST(AideController, CanSetFunctionDicRegistersTheTestsOnTheModel) {
    AideWorld world;
    EXPECT_FALSE(world.proxy->CanShowAideBtn()) << "no tests yet";
    world.aide->CanSetFunctionDic();
    EXPECT_EQ(world.proxy->totalCanShowAideDic.size(), kFunctions.size());
    Zel::Game::GameData::GetGameData().tljudgeDic = {{76, 10}};
    // The amount equals the 10 stored for function 76, Treasure, so reaching the value is enough
    // for a hit; Treasure is third in order, hence row 3.
    world.game->SetBaseRes(Zel::Game::EBaseResType::JingLi, 10);
    world.proxy->CurIndex(0);
    EXPECT_TRUE(world.proxy->CanShowAideBtn());
    EXPECT_EQ(world.Suggested(), 3u);
}

// Every row hits: closing moves from row 1 to 15, the close on row 15 finds nothing and after a minute the
// advice starts from row 1 again.
TEST(AideController, SwitchingWalksTheRowsAndAMinuteAfterTheLastStartsAgain) {
    AideWorld world;
    world.Tests(kFunctions);
    ASSERT_TRUE(world.proxy->GetCurAideData());
    EXPECT_EQ(world.Suggested(), 1u);
    for (uint32_t row = 2; row <= 15; ++row) {
        world.aide->SwitchToNextAide();
        EXPECT_EQ(world.Suggested(), row);
        EXPECT_EQ(world.proxy->CurIndex(), static_cast<int32_t>(row - 1));
        EXPECT_EQ(world.changes, static_cast<int>(row - 1));
    }
    world.aide->SwitchToNextAide();
    EXPECT_FALSE(world.proxy->NextAideData());
    EXPECT_TRUE(world.proxy->OnRepeating());
    EXPECT_EQ(world.changes, 15);
    world.Step(59.0);
    EXPECT_EQ(world.proxy->CurIndex(), 15);
    // 59 and 1.5 seconds make 60.5, just past the minute; the restart itself counts as the
    // sixteenth change.
    world.Step(1.5);
    EXPECT_EQ(world.proxy->CurIndex(), 0);
    EXPECT_EQ(world.changes, 16);
    EXPECT_TRUE(world.proxy->CanShowAideBtn());
    EXPECT_EQ(world.Suggested(), 1u);
}

TEST(AideController, SwitchingSkipsToTheNextHitOnly) {
    AideWorld world;
    world.Tests({FunctionType::Elite, FunctionType::HeroAwake, FunctionType::GodWeapon});
    ASSERT_TRUE(world.proxy->GetCurAideData());
    EXPECT_EQ(world.Suggested(), 4u);
    world.aide->SwitchToNextAide();
    EXPECT_EQ(world.Suggested(), 10u);
    world.aide->SwitchToNextAide();
    EXPECT_EQ(world.Suggested(), 15u);
    world.aide->SwitchToNextAide();
    EXPECT_EQ(world.Suggested(), 0u);
    // Three closes give three changes: the rows skipped between 4, 10 and 15 send none.
    EXPECT_EQ(world.changes, 3);
}

}  // namespace
