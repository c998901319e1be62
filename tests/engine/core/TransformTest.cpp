/*
 * Checks rotations, the conversion between local and world space through a chain of parents, and
 * the seeded random source. A world position is built from the object's local place by applying
 * the scale, rotation and position of its parent, then of that parent's parent. The tests change
 * one link at a time and read the result back, so the expected numbers in a test build on the
 * steps before them and the order of statements matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"

using namespace Engine;

namespace {

::testing::AssertionResult Near(Vector3 a, Vector3 b, float eps = 1e-3f) {
    // The bound applies per axis and absorbs float rounding. A NaN fails the comparison, so it
    // counts as not near.
    if (std::fabs(a.x - b.x) < eps && std::fabs(a.y - b.y) < eps && std::fabs(a.z - b.z) < eps)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << a.x << "," << a.y << "," << a.z << ") vs (" << b.x << "," << b.y << "," << b.z << ")";
}

TEST(TransformTest, EulerAnglesRoundTripInZeroTo360) {
    const Vector3 cases[] = {{0, 0, 0},    {0, 90, 0},    {0, 270, 0}, {40, 55, 0},
                             {10, 20, 30}, {350, 180, 5}, {0, 0, 180}};
    for (Vector3 e : cases) {
        Vector3 back = Quaternion::Euler(e).eulerAngles();
        // Different angle triples can describe the same rotation, so the quaternions are compared
        // and not the angles.
        EXPECT_TRUE(Quaternion::Euler(back) == Quaternion::Euler(e)) << e.x << "," << e.y << "," << e.z;
        EXPECT_GE(back.y, 0.0f);
        EXPECT_LT(back.y, 360.0f);
    }
    EXPECT_TRUE(Near(Quaternion::Euler(0, -90, 0).eulerAngles(), {0, 270, 0}));
}

TEST(TransformTest, YawZeroFacesForwardAndNinetyFacesPlusX) {
    EXPECT_TRUE(Near(Quaternion::Euler(0, 0, 0) * Vector3::forward(), {0, 0, 1}));
    EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * Vector3::forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(Quaternion::Euler(0, -90, 0) * Vector3::forward(), {-1, 0, 0}));
    EXPECT_TRUE(Near(Quaternion::LookRotation({1, 0, 0}).eulerAngles(), {0, 90, 0}));
    // A zero direction stays safe.
    EXPECT_TRUE(Quaternion::LookRotation({0, 0, 0}) == Quaternion::identity());
    EXPECT_TRUE(Near(Vector3{}.normalized(), {0, 0, 0}));
}

TEST(TransformTest, WorldAndLocalSpacesWithRotatedScaledParents) {
    Runtime rt;
    SceneObject* parent = SceneObject::Create("parent");
    parent->localPosition({10, 0, 0});
    parent->localEulerAngles({0, 90, 0});
    parent->localScale({2, 2, 2});
    SceneObject* child = SceneObject::Create("child", parent);
    child->localPosition({0, 0, 1});
    // The parent's 90 degree yaw turns local +Z into world +X and its scale doubles the length: 10
    // + 1 * 2 = 12.
    EXPECT_TRUE(Near(child->position(), {12, 0, 0}));
    EXPECT_TRUE(Near(parent->InverseTransformPoint(child->position()), {0, 0, 1}));
    child->position({10, 4, 0});
    // The world offset from the parent is (0, 4, 0). Yaw leaves Y alone, and dividing by the scale
    // of 2 gives 2.
    EXPECT_TRUE(Near(child->localPosition(), {0, 2, 0}));

    // Re-parenting keeps the world placement unless asked not to.
    SceneObject* other = SceneObject::Create("other");
    child->SetParent(other, true);
    EXPECT_TRUE(Near(child->position(), {10, 4, 0}));
    // The new parent has scale 1, so the child's own scale has to take over the factor 2 to look
    // the same.
    EXPECT_TRUE(Near(child->lossyScale(), {2, 2, 2}));
    child->SetParent(parent, false);
    // Under the unmoved parent "other" the local place equalled the world place, (10, 4, 0), and
    // it is carried over unchanged.
    EXPECT_TRUE(Near(child->localPosition(), {10, 4, 0}));

    // Mirroring by a negative scale.
    parent->localEulerAngles({0, 0, 0});
    parent->localScale({-1, 1, 1});
    child->localPosition({3, 0, 0});
    // The parent still sits at x = 10, so the mirrored offset gives 10 - 3 = 7.
    EXPECT_TRUE(Near(child->position(), {7, 0, 0}));
}

// World transforms are kept between reads: every way an ancestor or the object itself moves must show in the
// next read, also of the inverse.
TEST(TransformTest, KeptWorldTransformsFollowEveryMoveOfTheObjectAndItsAncestors) {
    Runtime rt;
    SceneObject* top = SceneObject::Create("top");
    SceneObject* mid = SceneObject::Create("mid", top);
    SceneObject* leaf = SceneObject::Create("leaf", mid);
    leaf->localPosition({1, 0, 0});
    EXPECT_TRUE(Near(leaf->position(), {1, 0, 0}));  // now kept
    top->localPosition({0, 5, 0});
    EXPECT_TRUE(Near(leaf->position(), {1, 5, 0}));
    mid->localEulerAngles({0, 90, 0});
    // Yaw 90 turns the leaf's +X offset into -Z, while the height of 5 comes from top.
    EXPECT_TRUE(Near(leaf->position(), {0, 5, -1}));
    EXPECT_TRUE(Near(leaf->rotation() * Vector3::forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(leaf->InverseTransformPoint({0, 5, -1}), {0, 0, 0}));
    top->localScale({2, 2, 2});
    // Scaling top doubles the offsets below it, -1 to -2, but not its own position, so the height
    // stays 5.
    EXPECT_TRUE(Near(leaf->position(), {0, 5, -2}));
    EXPECT_TRUE(Near(leaf->InverseTransformPoint({0, 5, -2}), {0, 0, 0}));
    mid->rotation(Quaternion::identity());
    EXPECT_TRUE(Near(leaf->position(), {2, 5, 0}));
    // Setting a world position rewrites the local one: with top at height 5 and scale 2, mid's
    // local height becomes (0 - 5) / 2 = -2.5. That value shows up again after the re-parenting
    // below.
    mid->position({0, 0, 0});
    EXPECT_TRUE(Near(leaf->position(), {2, 0, 0}));
    // Re-parented without keeping its place: the new chain counts.
    SceneObject* other = SceneObject::Create("other");
    other->localPosition({0, 0, 7});
    mid->SetParent(other, false);
    // Without top's scale the leaf's offset is 1 again, not 2.
    EXPECT_TRUE(Near(leaf->position(), {1, -2.5f, 7}));  // mid keeps its local place, under other now
    mid->localPosition({0, 0, 0});
    EXPECT_TRUE(Near(leaf->position(), {1, 0, 7}));
    top->localPosition({100, 0, 0});  // no longer an ancestor
    EXPECT_TRUE(Near(leaf->position(), {1, 0, 7}));
    // Detached to the root.
    leaf->SetParent(nullptr, false);
    EXPECT_TRUE(Near(leaf->position(), {1, 0, 0}));
    EXPECT_TRUE(Near(leaf->InverseTransformPoint({1, 0, 0}), {0, 0, 0}));
}

TEST(TransformTest, LookAtAndRotateAboutUp) {
    Runtime rt;
    SceneObject* o = SceneObject::Create("o");
    // The argument is a point to look at, not a direction; from the origin, the point at z = -5
    // gives a forward of -Z.
    o->LookAt({0, 0, -5});
    EXPECT_TRUE(Near(o->forward(), {0, 0, -1}));
    o->localRotation(Quaternion::identity());
    o->Rotate(Vector3::up(), 90);
    EXPECT_TRUE(Near(o->localEulerAngles(), {0, 90, 0}));
}

TEST(RandomTest, SeededSequencesRepeatAndRangesHoldTheirBounds) {
    RandomSource a(42), b(42);
    bool sawMax = false, sawMin = false;
    for (int i = 0; i < 2000; ++i) {
        // The upper bound is excluded for integers, so the results run from 0 to 98.
        int x = a.Range(0, 99);
        EXPECT_EQ(x, b.Range(0, 99));
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 99);
        sawMin |= x == 0;
        sawMax |= x == 98;
        float f = a.Range(-1.0f, 1.0f);
        // The value is dropped, but the draw is needed: it keeps b in step with a, so that the
        // next integers can match.
        b.Range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
    }
    // With 99 possible values, 2000 draws make a missed end very unlikely, and the fixed seed
    // makes the outcome repeatable.
    EXPECT_TRUE(sawMin && sawMax);
    // An empty integer range gives its lower bound.
    EXPECT_EQ(a.Range(5, 5), 5);
    std::vector<int> items{1, 2, 3, 4, 5, 6};
    std::vector<int> copy = items;
    a.Shuffle(items);
    std::sort(items.begin(), items.end());
    // Sorting undoes the shuffle, so equality shows that it only moved elements and lost or
    // repeated none.
    EXPECT_EQ(items, copy);
}

}  // namespace
