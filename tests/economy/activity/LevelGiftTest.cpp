#include <gtest/gtest.h>

#include "economy/activity/LevelGiftWheel.h"
#include "economy/activity/LevelPackData.h"
#include "tests/economy/activity/ActivityWorld.h"
#include "tests/support/LogCapture.h"

namespace ActivityTest {
namespace {

using Zel::Activity::Model::LevelGiftWheel;
using Zel::Activity::Model::LevelPackData;

// content/config/levelpack.csv: six packs opening at levels 10, 20, ..., 60.
TEST(LevelPackDataTest, CurrentPackByLevel) {
    ActivityWorld w;
    ASSERT_EQ(LevelPackData::GetLevelPackCount(), 6);
    const struct {
        uint32_t level;
        int32_t index;
    } cases[] = {{1, 1}, {9, 1}, {10, 1}, {19, 1}, {20, 2}, {35, 3}, {59, 5}, {60, 6}, {99, 6}};
    for (const auto& c : cases)
        EXPECT_EQ(LevelPackData::GetCurIndex(c.level), c.index) << "level " << c.level;
    w.Res(EBaseResType::Level, 35);
    EXPECT_EQ(LevelPackData::GetCurIndex(), 3);
    ASSERT_NE(LevelPackData::GetLevelPackData(3), nullptr);
    EXPECT_EQ(LevelPackData::GetLevelPackData(3)->GoodsIds(), (std::vector<uint32_t>{9004, 9005}));
    EXPECT_EQ(LevelPackData::GetLevelPackData(7), nullptr);
    EXPECT_EQ(LevelPackData::GetLevelPackDataAt(5)->id, 6u);
    EXPECT_EQ(LevelPackData::GetLevelPackDataAt(6), nullptr);
}

TEST(LevelPackDataTest, GoodsThatAreNoNumbersAreSkipped) {
    LevelPackData row;
    row.id = 4;
    row.GoodsList = {"9001", "x9", "", "9002"};
    ZelTest::LogCapture log;
    EXPECT_EQ(row.GoodsIds(), (std::vector<uint32_t>{9001, 9002}));
    EXPECT_EQ(log.Count("is not a number, skipped"), 2);
}

// Reached packs 0 to 2 of six (GetCurIndex 3): pack 2 in front, the wheel turns to pack 4 and no further.
TEST(LevelGiftWheelTest, FirstPlacementAndTheRangeOfTheWheel) {
    LevelGiftWheel wheel;
    wheel.Place(3, 6);
    EXPECT_EQ(wheel.curIndex, 2);
    EXPECT_DOUBLE_EQ(wheel.tempAngle, -60);
    wheel.Place(5, 6);  // only the first placement moves it
    EXPECT_DOUBLE_EQ(wheel.tempAngle, -60);
    EXPECT_TRUE(wheel.SetAngle(-60, 3, 6));
    EXPECT_DOUBLE_EQ(wheel.tempAngle, -120);  // pack 4
    EXPECT_FALSE(wheel.SetAngle(-1, 3, 6));
    EXPECT_TRUE(wheel.SetAngle(120, 3, 6));
    EXPECT_FALSE(wheel.SetAngle(1, 3, 6));  // never before the first pack
    const auto items = wheel.Items(3, 6);
    ASSERT_EQ(items.size(), 5u);  // items 0 to 4 exist
    // Pack 0 in front: packs more than 60 degrees away are hidden.
    EXPECT_TRUE(items[0].visible);
    EXPECT_TRUE(items[2].visible);
    EXPECT_FALSE(items[3].visible);
    EXPECT_FALSE(items[4].visible);
}

TEST(LevelGiftWheelTest, TheFrontItemAndItsNeighbours) {
    const LevelGiftWheel::ItemPlace front = LevelGiftWheel::PlaceAt(0, 270);
    EXPECT_NEAR(front.scale, 1, 1e-6);
    EXPECT_NEAR(front.maskAlpha, 0, 1e-6);
    EXPECT_EQ(front.sortingOrder, 110);
    EXPECT_TRUE(front.goEnabled);
    EXPECT_NEAR(front.x, 0, 1e-4);
    EXPECT_NEAR(front.z, -300, 1e-4);
    const LevelGiftWheel::ItemPlace next = LevelGiftWheel::PlaceAt(1, 300);
    EXPECT_TRUE(next.visible);
    EXPECT_FALSE(next.goEnabled);  // 30 degrees off the front
    EXPECT_NEAR(next.scale, 0.866f, 1e-3);
    EXPECT_TRUE(LevelGiftWheel::PlaceAt(1, 290).goEnabled);  // within about 25.8 degrees
    EXPECT_FALSE(LevelGiftWheel::PlaceAt(2, 331).visible);
}

// A drag that ends between two packs snaps to the nearer one in its direction, exactly.
TEST(LevelGiftWheelTest, DragEndsSnapOntoAPack) {
    struct Case {
        const char* name;
        double drag;  // rotation amount given to one drag step
        double angle;
        int32_t index;
    };
    // From pack 2 (-60): one step of amount a turns by 30 a / 360 degrees.
    const Case cases[] = {
        {"towards later packs", -120, -90, 3},   // -70 -> -90
        {"towards earlier packs", 120, -30, 1},  // -50 -> -30
        {"a small pull back", 24, -30, 1},       // -58 -> -30: the direction decides
    };
    for (const Case& c : cases) {
        LevelGiftWheel wheel;
        wheel.Place(3, 6);
        wheel.DragBegin();
        wheel.DragStep(c.drag, 3, 6);
        ASSERT_TRUE(wheel.DragEnd()) << c.name;
        EXPECT_EQ(wheel.curIndex, c.index) << c.name;
        int frames = 0;
        while (wheel.Snap(0.1, 3, 6) == LevelGiftWheel::SnapStep::Moving) {
            EXPECT_FALSE(wheel.CanDrag);
            ASSERT_LT(++frames, 20) << c.name;
        }
        EXPECT_EQ(frames, 7) << c.name;  // 1 / 1.5 s in frames of 0.1 s
        EXPECT_TRUE(wheel.CanDrag) << c.name;
        EXPECT_DOUBLE_EQ(wheel.tempAngle, c.angle) << c.name;
        EXPECT_EQ(wheel.Snap(0.1, 3, 6), LevelGiftWheel::SnapStep::Idle) << c.name;
    }
}

TEST(LevelGiftWheelTest, ADragThatEndsWhereItBeganDoesNotSnap) {
    LevelGiftWheel wheel;
    wheel.Place(3, 6);
    wheel.DragBegin();
    EXPECT_FALSE(wheel.DragEnd());
    EXPECT_EQ(wheel.Snap(0.1, 3, 6), LevelGiftWheel::SnapStep::Idle);
    // Dragged away and back onto the pack: it stays where it is.
    wheel.DragBegin();
    wheel.DragStep(-120, 3, 6);
    wheel.DragStep(120, 3, 6);
    wheel.curAngle = -1e-9;  // the drag's steps did not cancel exactly
    ASSERT_TRUE(wheel.DragEnd());
    EXPECT_EQ(wheel.curIndex, 2);
    while (wheel.Snap(0.1, 3, 6) == LevelGiftWheel::SnapStep::Moving) {
    }
    EXPECT_DOUBLE_EQ(wheel.tempAngle, -60);
}

}  // namespace
}  // namespace ActivityTest
