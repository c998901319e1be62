/*
 * Checks the slide-in that AnimationUtil plays on a LocalPositionClip. The call takes the start,
 * the rest position, an overshoot added to the rest position, the time of the overshoot and the
 * total time. The tests step the clock and compare the row's local position with those keys.
 */
#include <gtest/gtest.h>

#include "engine/Time.h"
#include "tests/ui/widgets/WidgetWorld.h"
#include "ui/util/AnimationUtil.h"
#include "ui/widgets/LocalPositionClip.h"

namespace {

using Zel::UI::AnimationUtil;
using Zel::UI::LocalPositionClip;

class EasyIn : public ::testing::Test {
protected:
    WidgetTest::WidgetWorld world;
    Engine::SceneObject* row = nullptr;
    LocalPositionClip* anim = nullptr;

    void SetUp() override {
        row = Engine::SceneObject::Create("row", world.root);
        // A z other than 0 would reveal a clip that writes all three coordinates.
        row->localPosition({0, -80, 7});
        anim = row->AddComponent<LocalPositionClip>();
    }
};

// A reward row slides in from the left: x from -330 past 0 by 5 at 0.10 s, back to 0 at 0.15 s; y stays.
TEST_F(EasyIn, TheRowPassesItsKeysAtTheirTimesAndRestsAtTheEnd) {
    AnimationUtil::PlayEasyInAnimation(anim, {-330, -80}, {0, -80}, {5, 0}, 0.10f, 0.15f);
    EXPECT_FLOAT_EQ(row->localPosition().x, -330);  // sampled at once
    struct Key {
        double at;
        float x;
    };
    double now = 0;
    // At 0.05 s, half of the first stretch, x is midway between -330 and 5, which is -162.5. The
    // key at 0.5 lies past the end and must still read 0.
    for (const Key k : {Key{0.05, -162.5f}, Key{0.10, 5}, Key{0.15, 0}, Key{0.5, 0}}) {
        // Key times count from the start of the clip, so each step covers only the difference from
        // the last one.
        world.Step(k.at - now);
        now = k.at;
        EXPECT_NEAR(row->localPosition().x, k.x, 1e-3) << "at " << k.at;
        EXPECT_FLOAT_EQ(row->localPosition().y, -80);
        EXPECT_FLOAT_EQ(row->localPosition().z, 7);  // the clip does not touch z
    }
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(EasyIn, ItRunsWhileTheGameIsFrozen) {
    Engine::Time::timeScale(0);
    AnimationUtil::PlayEasyInAnimation(anim, {0, -200}, {0, 0}, {0, 10}, 0.2f, 0.3f);
    // Three frames of 0.1 s cover the full 0.3 s length, so the clip must run on unscaled time to
    // finish here.
    world.Step(0.1, 3);
    Engine::Time::timeScale(1);
    EXPECT_FLOAT_EQ(row->localPosition().y, 0);
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(EasyIn, PlayingAgainRestartsFromTheStart) {
    AnimationUtil::PlayEasyInAnimation(anim, {-330, 0}, {0, 0}, {5, 0}, 0.10f, 0.15f);
    // 0.12 s falls between the overshoot and the rest, so the second call interrupts a clip that
    // is still running.
    world.Step(0.12);
    AnimationUtil::PlayEasyInAnimation(anim, {-330, 0}, {0, 0}, {5, 0}, 0.10f, 0.15f);
    EXPECT_FLOAT_EQ(row->localPosition().x, -330);
    // Reaching 5 takes the full 0.10 s again, which shows that the elapsed time was reset along
    // with the position.
    world.Step(0.10);
    EXPECT_NEAR(row->localPosition().x, 5, 1e-3);
    AnimationUtil::PlayEasyInAnimation(nullptr, {0, 0}, {0, 0}, {0, 0}, 0.1f, 0.2f);  // no player: nothing
}

}  // namespace
