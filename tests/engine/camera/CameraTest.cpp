/*
 * Checks how a camera maps between world points, screen points and rays, and how cameras are
 * found, copied and shaken. A table of poses and viewports drives a round trip from camera space
 * to the screen and back; one plain test compares with hand-computed pixels, and the other follows
 * a camera nested under a rig and a shake node. A Runtime is created before the scene objects, and
 * the projection tests set the resolution first because their expected pixels depend on it.
 */
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/motion/Tween.h"
#include "engine/motion/TweenShake.h"

namespace Engine {
namespace {

struct ProjectionCase {
    const char* name;
    bool orthographic;
    Vector3 cameraPosition;
    Vector3 cameraEuler;
    // Fractions of the screen as x, y, width, height. {0.5, 0.25, 0.5, 0.5} on 1280 by 720 has its
    // centre at (0.5 * 1280 + 0.5 * 640, 0.25 * 720 + 0.5 * 360) = (960, 360).
    Vector4 rect;
};

class Projection : public ::testing::TestWithParam<ProjectionCase> {};

TEST_P(Projection, WorldToScreenAndBackRoundTrips) {
    const ProjectionCase& c = GetParam();
    Runtime rt;
    Screen::SetResolution(1280, 720);
    SceneObject* o = SceneObject::Create("cam");
    auto* cam = o->AddComponent<Camera>();
    cam->orthographic = c.orthographic;
    cam->rect = c.rect;
    cam->fieldOfView = 40;
    o->position(c.cameraPosition);
    o->eulerAngles(c.cameraEuler);
    // Points are given in camera space, so the expected depth is simply local.z whatever the pose.
    for (Vector3 local : {Vector3(0, 0, 10), Vector3(2, -1, 5), Vector3(-4, 3, 30), Vector3(0.5f, 0.5f, 1)}) {
        Vector3 world = o->TransformPoint(local);  // in front of the camera
        Vector3 screen = cam->WorldToScreenPoint(world);
        EXPECT_NEAR(screen.z, local.z, 1e-3) << c.name << ": z is the distance in front";
        Vector3 back = cam->ScreenToWorldPoint(screen);
        // The tolerance grows with depth because float error does: 0.002 at depth 1, 0.06 at depth
        // 30.
        EXPECT_NEAR(Vector3::Distance(back, world), 0, 2e-3 * std::max(1.0f, local.z)) << c.name;
        // The ray through the screen point passes through the point.
        Ray ray = cam->ScreenPointToRay(screen);
        Vector3 toPoint = world - ray.origin;
        float along = Vector3::Dot(toPoint, ray.direction);
        EXPECT_GT(along, 0) << c.name;
        EXPECT_NEAR(Vector3::Distance(ray.GetPoint(along), world), 0, 2e-3 * std::max(1.0f, local.z))
            << c.name;
    }
    // The viewport centre is the camera's forward.
    Vector3 centre{c.rect.x * 1280 + c.rect.z * 640, c.rect.y * 720 + c.rect.w * 360, 0};
    Ray mid = cam->ScreenPointToRay(centre);
    EXPECT_NEAR(Vector3::Dot(mid.direction, o->forward()), 1, 1e-5) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Projection,
    ::testing::Values(ProjectionCase{"perspective", false, {0, 0, 0}, {0, 0, 0}, {0, 0, 1, 1}},
                      ProjectionCase{"perspective_turned", false, {3, 8, -10}, {35, 20, 0}, {0, 0, 1, 1}},
                      ProjectionCase{
                          "perspective_viewport", false, {1, 2, 3}, {0, 200, 0}, {0.5f, 0.25f, 0.5f, 0.5f}},
                      ProjectionCase{"orthographic", true, {0, 0, -5}, {0, 0, 0}, {0, 0, 1, 1}},
                      ProjectionCase{"orthographic_turned", true, {2, 10, 0}, {90, 0, 0}, {0, 0, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CameraBasics, LookAtCentresTheTargetAndFieldOfViewWidensTheView) {
    Runtime rt;
    Screen::SetResolution(1000, 500);
    SceneObject* o = SceneObject::Create("cam");
    auto* cam = o->AddComponent<Camera>();
    o->position({0, 10, -10});
    o->LookAt({0, 0, 0});
    Vector3 s = cam->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(s.x, 500, 1e-2);
    EXPECT_NEAR(s.y, 250, 1e-2);
    // The camera stands 10 up and 10 back from the target, so the depth is sqrt(100 + 100).
    EXPECT_NEAR(s.z, std::sqrt(200.0f), 1e-3);
    Vector3 right = cam->WorldToScreenPoint({2, 0, 0});
    cam->fieldOfView = 90;
    Vector3 wider = cam->WorldToScreenPoint({2, 0, 0});
    // A wider angle pulls the point towards the centre at x = 500, but it must stay on the right
    // side.
    EXPECT_GT(right.x, wider.x);
    EXPECT_GT(wider.x, 500);
    EXPECT_NEAR(cam->aspect(), 2, 1e-6);

    // Orthographic: a world unit is the same number of pixels at any depth.
    cam->orthographic = true;
    cam->orthographicSize = 5;
    o->position({0, 0, -10});
    o->rotation(Quaternion::identity());
    // orthographicSize is half the visible height: 5 units span 250 pixels, or 50 pixels per unit,
    // so x = 5 lands 250 right of the centre.
    EXPECT_NEAR(cam->WorldToScreenPoint({5, 0, 0}).x - 500, 250, 1e-2);
    EXPECT_NEAR(cam->WorldToScreenPoint({5, 0, 90}).x - 500, 250, 1e-2);
    EXPECT_NEAR(cam->ScreenToWorldPoint({750, 250, 0}).x, 5, 1e-3);
}

TEST(CameraBasics, MainCopiesAndShakes) {
    Runtime rt;
    EXPECT_EQ(Camera::main(), nullptr);
    SceneObject* rig = SceneObject::Create("rig");
    SceneObject* shake = SceneObject::Create("shake", rig);
    SceneObject* a = SceneObject::Create("battleCamera", shake);
    a->tag("MainCamera");
    auto* cam = a->AddComponent<Camera>();
    cam->fieldOfView = 35;
    cam->depth = 1;
    SceneObject* b = SceneObject::Create("headViewCamera");
    auto* copy = b->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), cam);
    rig->position({1, 2, 3});
    copy->CopyFrom(*cam);
    copy->depth = cam->depth + 2;
    EXPECT_FLOAT_EQ(copy->fieldOfView, 35);
    // b was never moved, so this pose comes from CopyFrom. The source's own local position is
    // zero; (1, 2, 3) reaches it through rig, so the world position is what gets copied.
    EXPECT_TRUE(b->position() == Vector3(1, 2, 3));
    auto all = Camera::allCameras();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all.front(), cam);

    // A shake of the camera's node in real time, recorded as offsets, back at rest when done.
    TweenShake* s = Tween::ShakePosition(shake, {0.6f, 0.6f, 0.6f}, 0.3f, true);
    rt.Step(0.1);
    EXPECT_FALSE(shake->localPosition() == Vector3::zero());
    // Four steps have now run, 0.4 seconds in total, which is past the 0.3 second duration.
    rt.Step(0.1, 3);
    EXPECT_TRUE(shake->localPosition() == Vector3::zero());
    size_t recorded = s->offsets().size();
    EXPECT_EQ(recorded, 4u);
    // A second shake of the same node returns the same tween and appends to its offsets, which is
    // why the earlier count was saved first.
    EXPECT_EQ(Tween::ShakePosition(shake, {0.2f, 0, 0}, 0.3f, true), s) << "the record carries on";
    rt.Step(0.1, 4);
    EXPECT_GT(s->offsets().size(), recorded);
}

}  // namespace
}  // namespace Engine
