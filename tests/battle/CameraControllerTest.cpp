#include <cmath>

#include "ComboTestWorld.h"
#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/motion/TweenShake.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITouch.h"
#include "hero/stats/BattleUtil.h"

using namespace ComboTest;

namespace {

float Angle(float a) {
    // Euler angles read back in 0..360; compare as signed.
    return a > 180 ? a - 360 : a;
}

}  // namespace

// A won fight ends through the camera's win flight: the battle waits for the track's end event (2 s into the
// "win" state) and then ends Normal 1.5 s later. A map whose track is missing, or whose flight never raises
// its end event, still ends.
TEST(BattleCamera, AWonFightEndsThroughTheWinFlightEvenWithoutATrack) {
    struct Case {
        uint32_t map;
        bool flightPlays;
    };
    for (const Case& c : {Case{201, true}, Case{202, false}, Case{203, true}}) {
        SCOPED_TRACE(c.map);
        StrongSkillWorld world;
        world.OpenWith(c.map, {StrongSkillWorld::StrongHero(104, 0), StrongSkillWorld::StrongHero(103, 1)},
                       false, true);
        double flightEnd = -1, battleEnd = -1;
        bool winState = false;
        world.camera->winCameraEffEndAction.Add(&flightEnd, [&] {
            flightEnd = Engine::Time::time();
            winState = world.camera->animator->currentStateName() == "win";
        });
        world.battle->battleEndHandler.Add(
            &battleEnd, [&](EBattleEndType, uint8_t) { battleEnd = Engine::Time::time(); });
        ASSERT_TRUE(world.RunToEnd());
        EXPECT_EQ(world.battle->EBattleEndType(), EBattleEndType::Normal);
        EXPECT_GT(world.battle->StarNum(), 0);
        ASSERT_GE(flightEnd, 0);
        EXPECT_EQ(winState, c.flightPlays);
        EXPECT_NEAR(battleEnd - flightEnd, 1.5, 0.07);
        // The rig flew to the winners' places and the track's node turned to (40, 55, 0).
        Engine::Vector3 e = world.camera->animator->gameObject()->localRotation().eulerAngles();
        EXPECT_NEAR(e.x, 40, 0.5);
        EXPECT_NEAR(e.y, 55, 0.5);
    }
}

// The flight waits for the track: with the track, the end comes once the "win" state reached its event.
TEST(BattleCamera, TheWinFlightEndsAtTheTracksEndEvent) {
    StrongSkillWorld world;
    world.OpenWith(201, {StrongSkillWorld::StrongHero(104, 0), StrongSkillWorld::StrongHero(103, 1)}, false,
                   true);
    ASSERT_TRUE(
        world.StepUntil([&] { return world.camera->animator->currentStateName() == "win"; }, 30 * 600));
    double started = Engine::Time::time();
    bool ended = false;
    world.camera->winCameraEffEndAction.Add(&ended, [&] { ended = true; });
    ASSERT_TRUE(world.StepUntil([&] { return ended; }, 30 * 5));
    EXPECT_NEAR(Engine::Time::time() - started, 2.0, 0.07);
}

// A shake moves the shake node on real time (also while the battle is frozen) and leaves it at rest.
TEST(BattleCamera, ShakeRunsOnRealTimeAndEndsAtRest) {
    StrongSkillWorld world;
    world.OpenWith(204, {StrongSkillWorld::StrongHero(104, 0)}, false, true);
    world.Step(1.0 / 30, 3);
    Engine::Time::timeScale(0);
    world.camera->ShakeCamera(0.5f);
    Engine::SceneObject* node = world.camera->battleCameraShake.get();
    float farthest = 0;
    for (int i = 0; i < 10; ++i) {
        world.Step(1.0 / 30);
        farthest = std::max(farthest, node->localPosition().magnitude());
    }
    EXPECT_GT(farthest, 0.05f);
    for (int i = 0; i < 8; ++i) {
        world.Step(1.0 / 30);
        EXPECT_LE(std::abs(node->localPosition().x), 0.6f);
    }
    EXPECT_EQ(node->localPosition(), Engine::Vector3::zero());
}

// The black screen as state: the second camera and the board show, the board takes the colour, head views of
// soldiers that are not highlighted shrink to nothing; a soldier highlighted later keeps its head view and
// its head view keeps its own layer; off puts everything back.
TEST(BattleCamera, BlackScreenAndHighlightLayers) {
    StrongSkillWorld world;
    world.OpenWith(204, {StrongSkillWorld::StrongHero(104, 0), StrongSkillWorld::StrongHero(103, 1)}, false,
                   true);
    ASSERT_TRUE(world.StepUntil([&] { return world.battle->IsFighting(); }));
    const int headLayer = Engine::LayerMask::NameToLayer("SoldierHeadView");
    const int black = Engine::LayerMask::NameToLayer("BlackExcept");
    std::vector<Engine::SceneObject*> heads;
    for (auto* list : {&world.battle->MySoldierList(), &world.battle->EnemySoldierList()})
        for (SoldierInstance* s : *list) {
            Engine::SceneObject* head = Engine::SceneObject::Create("SoldierHeadView", s->gameObject());
            head->layer(headLayer);
            heads.push_back(head);
        }
    SoldierInstance* lifted = world.battle->MySoldierList()[0];
    SoldierInstance* other = world.battle->MySoldierList()[1];
    BattleCameraController* cam = world.camera;
    cam->BlackCamera(true);
    EXPECT_TRUE(cam->IsBlack());
    EXPECT_TRUE(cam->blackCamera->gameObject()->activeSelf());
    EXPECT_TRUE(cam->cameraBlackBoard->activeSelf());
    Engine::Color tint = cam->cameraBlackBoard->GetComponentInChildren<Engine::UISprite>(true)->color();
    EXPECT_FLOAT_EQ(tint.a, 0.8f);
    EXPECT_FLOAT_EQ(tint.r, 0.0f);
    for (Engine::SceneObject* h : heads) EXPECT_EQ(h->localScale(), Engine::Vector3::zero());
    cam->HighLightTransfrom(lifted->gameObject(), true);
    EXPECT_EQ(lifted->gameObject()->layer(), black);
    EXPECT_EQ(heads[0]->layer(), headLayer);
    EXPECT_EQ(heads[0]->localScale(), Engine::Vector3::one());
    EXPECT_EQ(heads[1]->localScale(), Engine::Vector3::zero());
    EXPECT_NE(other->gameObject()->layer(), black);
    // After the frame the copy cameras follow the battle camera, one and two above it, each on its layer.
    world.Step(1.0 / 30);
    EXPECT_EQ(cam->blackCamera->depth, cam->battleCamera->depth + 1);
    EXPECT_EQ(cam->blackCamera->cullingMask, 1 << black);
    EXPECT_EQ(cam->soldierHeadViewCamera->depth, cam->battleCamera->depth + 2);
    EXPECT_EQ(cam->soldierHeadViewCamera->cullingMask, 1 << headLayer);
    cam->BlackCamera(false);
    cam->HighLightTransfrom(world.battle->mySoldierRoot.get(), false);
    EXPECT_FALSE(cam->blackCamera->gameObject()->activeSelf());
    EXPECT_FALSE(cam->cameraBlackBoard->activeSelf());
    for (Engine::SceneObject* h : heads) EXPECT_EQ(h->localScale(), Engine::Vector3::one());
    EXPECT_EQ(lifted->gameObject()->layer(), Engine::LayerMask::Default);
    EXPECT_EQ(heads[0]->layer(), headLayer);
}

// Dragging turns the pivot 0.05 degree per pixel (up lowers x, right raises y) within the limits (x 10..60,
// y -30..30): x is read in 0..360 and not wrapped, y is wrapped first.
TEST(BattleCamera, DragTurnsWithinTheLimits) {
    struct Case {
        Engine::Vector3 start;
        Engine::Vector2 delta;
        float x, y;
    };
    const Case cases[] = {
        {{30, 0, 0}, {0, 20}, 29, 0},     // up 20 px: x - 1
        {{30, 0, 0}, {20, 0}, 30, 1},     // right 20 px: y + 1
        {{30, 0, 0}, {0, -1000}, 60, 0},  // far down: the x maximum
        {{30, 0, 0}, {0, 1000}, 10, 0},   // far up: the x minimum
        {{350, 0, 0}, {0, 20}, 60, 0},    // 350 is read as 350: clamped to the maximum
        {{30, 350, 0}, {20, 0}, 30, -9},  // y 351 wraps to -9
        {{30, 0, 0}, {-2000, 0}, 30, -30},
    };
    StrongSkillWorld world;
    world.OpenWith(204, {StrongSkillWorld::StrongHero(104, 0)}, false, true);
    world.Step(1.0 / 30);
    BattleCameraController* cam = world.camera;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.start.x << "," << c.start.y << " by " << c.delta.x << "," << c.delta.y);
        cam->battleCameraRPS->localRotation(Engine::Quaternion::Euler(c.start));
        cam->OnTouchStart({900, 500});
        ASSERT_TRUE(cam->IsDragRotating());
        cam->OnTouchMove({900 + c.delta.x, 500 + c.delta.y}, c.delta);
        world.Step(1.0 / 30);
        cam->OnTouchEnd({900, 500});
        Engine::Vector3 e = cam->battleCameraRPS->localRotation().eulerAngles();
        EXPECT_NEAR(Angle(e.x), c.x, 0.01);
        EXPECT_NEAR(Angle(e.y), c.y, 0.01);
        EXPECT_FALSE(cam->IsDragRotating());
    }
}

// Pinches change the field of view by 0.8 per step and never leave [40, 70]; the zoom pulse blocks them.
TEST(BattleCamera, PinchStaysWithinTheFieldOfViewLimits) {
    StrongSkillWorld world;
    world.OpenWith(204, {StrongSkillWorld::StrongHero(104, 0)}, false, true);
    world.Step(1.0 / 30);
    Engine::Camera* view = world.camera->battleCamera.get();
    view->fieldOfView = 60;
    world.camera->OnPinch(-10, {});
    EXPECT_FLOAT_EQ(view->fieldOfView, 60.8f);
    Engine::UITouch::Get().Pinch({640, 360}, 400, 100, 60);
    EXPECT_FLOAT_EQ(view->fieldOfView, 70);
    Engine::UITouch::Get().Pinch({640, 360}, 100, 400, 100);
    EXPECT_FLOAT_EQ(view->fieldOfView, 40);
    world.camera->ZoomInCamera();
    EXPECT_TRUE(world.camera->IsZoomCamera());
    world.camera->OnPinch(-10, {});
    EXPECT_FLOAT_EQ(view->fieldOfView, 40);
    world.Step(1.0 / 30, 45);  // 0.5 s, a 0.3 s pause, 0.5 s back, all real time
    EXPECT_FALSE(world.camera->IsZoomCamera());
    EXPECT_FLOAT_EQ(view->fieldOfView, 40);
}

// Between waves the rig snaps to the front-most fighter; during the fight it follows the middle of everyone.
TEST(BattleCamera, TheRigFollowsTheFight) {
    StrongSkillWorld world;
    world.OpenWith(204, {StrongSkillWorld::StrongHero(104, 0), StrongSkillWorld::StrongHero(103, 1)}, false,
                   true);
    world.Step(1.0 / 30, 2);
    Engine::SceneObject* root = world.camera->battleCameraRoot.get();
    ASSERT_FALSE(world.battle->IsFighting());
    world.Step(1.0 / 30);
    float front = -1e9f;
    for (SoldierInstance* s : world.battle->MySoldierList()) front = std::max(front, s->Position().x);
    EXPECT_NEAR(root->localPosition().x, front, 0.3f);
    ASSERT_TRUE(world.StepUntil([&] { return world.battle->IsFighting(); }));
    world.Step(1.0 / 30, 30);
    auto all = world.battle->MySoldierList();
    all.insert(all.end(), world.battle->EnemySoldierList().begin(), world.battle->EnemySoldierList().end());
    EXPECT_NEAR(root->localPosition().x, Zel::Battle::BattleUtil::GetSoldierCenterPos(all).x, 2.0f);
}

// A tap on a dropped reward box opens it (and takes it off the ground); a tap that hits nothing does nothing.
TEST(BattleCamera, TappingADroppedBoxOpensIt) {
    StrongSkillWorld world;
    world.OpenWith(204, {StrongSkillWorld::StrongHero(104, 0)}, false, true);
    world.Step(1.0 / 30, 2);
    Engine::SceneObject* anchor = Engine::SceneObject::Create("anchor", world.battle->effectRoot.get());
    anchor->position({0, 0, 40});
    world.battle->ShowBoxDown(anchor);
    ASSERT_EQ(world.battle->BoxDownEffects().size(), 1u);
    Engine::SceneObject* foot = world.battle->BoxDownEffects().front()->FindDeep("_transformFoot");
    ASSERT_NE(foot, nullptr);
    int opened = 0;
    world.battle->createTeamBattleRewardHandler.Add(
        &opened, [&](Engine::SceneObject*, Engine::SceneObject*) { ++opened; });
    // The battle camera looks straight at the box from 10 units away.
    Engine::SceneObject* eye = world.camera->battleCamera->gameObject();
    eye->position(foot->position() + Engine::Vector3{0, 0, -10});
    eye->rotation(Engine::Quaternion::identity());
    Engine::UITouch::Get().Tap({5, 5});  // the corner: nothing there
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(world.battle->BoxDownEffects().size(), 1u);
    Engine::UITouch::Get().Tap({640, 360});
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(world.battle->BoxDownEffects().empty());
}
