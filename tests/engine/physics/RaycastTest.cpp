/*
 * Casts rays into a small scene and checks which collider is reported, at what distance, and which
 * ones are passed over. The fixture lines up a box and, behind it, a capsule on the z axis, so
 * most tests send a ray along +z and change one property to see the capsule take the box's place.
 * Other tests cover turned, scaled and lying shapes and a ray made from a camera. The final test
 * checks the layer names and masks that the filtering relies on.
 */
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace Engine {
namespace {

struct Scene : ::testing::Test {
    Runtime rt;
    SceneObject* boxObj = SceneObject::Create("box");
    SceneObject* figure = SceneObject::Create("figure");
    BoxCollider* box = nullptr;
    CapsuleCollider* capsule = nullptr;

    // Seen from the origin along +z, the box's front face stands at 5 - 1 = 4 and the capsule's at
    // 10 - 0.65 = 9.35. Distances in the tests follow from these numbers.
    void SetUp() override {
        boxObj->position({0, 0, 5});
        boxObj->tag("teambattleBox");
        box = boxObj->AddComponent<BoxCollider>();
        box->size = {2, 2, 2};
        // The object sits at its feet: y -1.25 plus the centre offset of 1.25 puts the capsule's
        // middle at height 0, on the line of the rays.
        figure->position({0, -1.25f, 10});
        figure->tag("Hero");
        capsule = figure->AddComponent<CapsuleCollider>();
        capsule->height = 2.5f;
        capsule->radius = 0.65f;
        capsule->center = {0, 1.25f, 0};
    }
};

TEST_F(Scene, TheNearerOfTwoCollidersIsHit) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider.get(), box);
    EXPECT_EQ(hit.gameObject(), boxObj);
    EXPECT_EQ(hit.tag(), "teambattleBox");
    EXPECT_NEAR(hit.distance, 4, 1e-4);
    EXPECT_TRUE(hit.point == Vector3(0, 0, 4));
    EXPECT_TRUE(hit.normal == Vector3(0, 0, -1));

    // Whichever is created first, the nearer wins.
    SceneObject* near = SceneObject::Create("near");
    // Created last but standing first: the sphere's surface is at 2 - 0.5 = 1.5, before the box at
    // 4.
    near->position({0, 0, 2});
    near->AddComponent<SphereCollider>()->radius = 0.5f;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.gameObject(), near);
    EXPECT_NEAR(hit.distance, 1.5f, 1e-4);
}

TEST_F(Scene, MasksDistancesAndEnabledFlagsDecide) {
    RaycastHit hit;
    Ray ray({0, 0, 0}, {0, 0, 1});
    // A disabled collider does not block either, so the ray goes on to the capsule behind it.
    box->enabled(false);
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider.get(), capsule);
    EXPECT_NEAR(hit.distance, 10 - 0.65f, 1e-3);
    EXPECT_EQ(hit.tag(), "Hero");
    box->enabled(true);

    // "NGUI" is another name for the UI layer, so a mask of Default alone now passes over the box
    // and reaches the capsule.
    boxObj->layer(LayerMask::NameToLayer("NGUI"));
    ASSERT_TRUE(Physics::Raycast(ray, hit, Physics::Infinity, LayerMask::GetMask({"Default"})));
    EXPECT_EQ(hit.collider.get(), capsule);
    ASSERT_TRUE(Physics::Raycast(ray, hit, Physics::Infinity, LayerMask::GetMask({"NGUI"})));
    EXPECT_EQ(hit.collider.get(), box);
    // Every layer is allowed here, but the nearest surface is at 4, just past the limit of 3.9.
    EXPECT_FALSE(Physics::Raycast(ray, hit, 3.9f, LayerMask::AllLayers));
    boxObj->layer(LayerMask::IgnoreRaycast);
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider.get(), capsule) << "the default mask leaves out Ignore Raycast";

    // The box is still on the ignored layer, so with the capsule's object inactive nothing is left
    // to hit.
    figure->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(ray, hit));
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 0}), hit)) << "a ray without direction hits nothing";
}

TEST_F(Scene, ARayFromInsideDoesNotHitItsCollider) {
    RaycastHit hit;
    // The ray starts at the box's centre, so the box is skipped and the capsule ahead of it is
    // reported.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 5}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider.get(), capsule);
    // From z -20 the ray starts outside both shapes, and the results come ordered by distance: the
    // box at 24, then the capsule at 29.35.
    auto all = Physics::RaycastAll(Ray({0, 0, -20}, {0, 0, 1}));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider.get(), box);
    EXPECT_EQ(all[1].collider.get(), capsule);
}

TEST_F(Scene, TurnedAndScaledShapesHitWhereTheyStand) {
    // Scaling makes the half sizes 2 by 1 in the box's own x and z. After the 45 degree turn, the
    // ray through its centre enters about sqrt(2) before z 5, near 3.59.
    boxObj->localEulerAngles({0, 45, 0});
    boxObj->localScale({2, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    // A corner now faces the ray; the box's half-diagonal in x/z is sqrt(2^2 + 1^2) / sqrt(2) along z at x 0.
    EXPECT_LT(hit.distance, 4);
    Bounds b = box->bounds();
    EXPECT_NEAR(b.center.z, 5, 1e-4);
    // The bounds are aligned to the world axes, so both half sizes add to the extent: (2 + 1) *
    // cos 45 = 2.12.
    EXPECT_NEAR(b.extents.x, 3 / std::sqrt(2.0f) * 1.0f, 1e-3);

    // A capsule lying along x, hit from above at its cap.
    SceneObject* log = SceneObject::Create("log");
    log->position({20, 0, 0});
    auto* lying = log->AddComponent<CapsuleCollider>();
    lying->direction = 0;
    // The height includes both caps, so the capsule spans x 18 to 22 and the cap's centre lies at
    // 20 + 2 - 0.5 = 21.5.
    lying->height = 4;
    lying->radius = 0.5f;
    // x 21.8 is 0.3 past the cap's centre, so the surface is at sqrt(0.25 - 0.09) = 0.4. At 22.6
    // the ray is past the end.
    ASSERT_TRUE(Physics::Raycast(Ray({21.8f, 10, 0}, {0, -1, 0}), hit));
    EXPECT_EQ(hit.collider.get(), lying);
    EXPECT_NEAR(hit.point.y, std::sqrt(0.25f - 0.09f), 1e-3);
    EXPECT_FALSE(Physics::Raycast(Ray({22.6f, 10, 0}, {0, -1, 0}), hit));
    Bounds lb = lying->bounds();
    EXPECT_NEAR(lb.size().x, 4, 1e-4);
    EXPECT_NEAR(lb.size().y, 1, 1e-4);
}

TEST_F(Scene, PickingThroughACamera) {
    // Screen points are in pixels, so the resolution is fixed before the point is projected and
    // turned back into a ray.
    Screen::SetResolution(1280, 720);
    SceneObject* camObj = SceneObject::Create("cam");
    auto* cam = camObj->AddComponent<Camera>();
    camObj->position({0, 5, -5});
    camObj->LookAt({0, 0, 10});
    // The target is at y 0.75, inside the capsule's -1.25 to 1.25. The line from the camera passes
    // over the box: it is still at about y 1.9 at the box's far side, whose top is at 1.
    Vector3 onScreen = cam->WorldToScreenPoint(figure->position() + Vector3(0, 2, 0));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(cam->ScreenPointToRay(onScreen), hit));
    EXPECT_EQ(hit.tag(), "Hero");
    // A destroyed collider's hit reads as gone.
    SceneObject::Destroy(figure);
    EXPECT_EQ(hit.gameObject(), nullptr);
    EXPECT_EQ(hit.tag(), "");
}

TEST(LayerNames, BuiltInProjectAndUserLayers) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("SoldierHeadView"), 9);
    EXPECT_EQ(LayerMask::NameToLayer("NGUI"), LayerMask::NameToLayer("UI"));
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::LayerToName(8), "BlackExcept");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    // The unknown name adds no bit, although NameToLayer gives -1 for it; a shift by -1 would be
    // undefined. The result is 1 + 32 = 33.
    EXPECT_EQ(LayerMask::GetMask({"Default", "NGUI", "Nope"}), (1 << 0) | (1 << 5));
    EXPECT_FALSE(LayerMask::Define(3, "Mine"));
    EXPECT_TRUE(LayerMask::Define(20, "Farm"));
    EXPECT_EQ(LayerMask::NameToLayer("Farm"), 20);
}

}  // namespace
}  // namespace Engine
