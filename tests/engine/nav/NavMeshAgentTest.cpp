/*
 * Walks an agent frame by frame and compares its position, heading and path state with plain
 * arithmetic on speed and time. The agent tests set fields, give a destination and then advance
 * the engine with rt.Step, which is where the walking happens. The last test queries NavMesh
 * directly, without an agent. Walkable bounds are set through static calls on NavMesh rather than
 * on the agent, so they hold for the calls that follow until they are cleared.
 */
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"

namespace Engine {
namespace {

// Members initialize in declaration order: the runtime exists before the first object is created,
// and figure is set before the agent is added to it.
struct Walk : ::testing::Test {
    Runtime rt;
    SceneObject* figure = SceneObject::Create("figure");
    NavMeshAgent* agent = figure->AddComponent<NavMeshAgent>();
};

struct SpeedCase {
    float speed;
    float stoppingDistance;
    // Rounded up to whole frames from (10 - stoppingDistance) / (speed * 0.1): 10 / 0.35 = 28.6
    // gives 29, and 8 / 0.4 gives 20.
    int framesToArrive;  // of 0.1 s, for 10 units
};

class AgentArrival : public Walk, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(AgentArrival, ReachesItsDestinationAtItsSpeed) {
    const SpeedCase& c = GetParam();
    figure->position({0, 1.5f, 0});
    agent->speed = c.speed;
    agent->stoppingDistance = c.stoppingDistance;
    ASSERT_TRUE(agent->SetDestination({6, 0, 8}));  // 10 units away on the ground plane
    EXPECT_TRUE(agent->hasPath());
    // Ends one frame short of arrival. At speed 3.5, frame 28 has walked 9.8 and still has its
    // path; frame 29 must end at 10, not at 10.15.
    for (int frame = 1; frame < c.framesToArrive; ++frame) {
        rt.Step(0.1);
        // Height is left out of the distance because the figure walks at y 1.5 while the
        // destination lies at y 0.
        float walked = Vector3::Distance({figure->position().x, 0, figure->position().z}, {0, 0, 0});
        EXPECT_NEAR(walked, c.speed * 0.1f * frame, 1e-3) << "frame " << frame;
        EXPECT_TRUE(agent->hasPath());
    }
    rt.Step(0.1);
    EXPECT_FALSE(agent->hasPath());
    // The walk ends short by the stopping distance, along the direction (0.6, 0.8): with 2 to
    // spare it covers 8 and ends at x 4.8, z 6.4.
    float left = 10 - c.stoppingDistance;
    EXPECT_NEAR(figure->position().x, 6 * left / 10, 1e-3);
    EXPECT_NEAR(figure->position().z, 8 * left / 10, 1e-3);
    EXPECT_FLOAT_EQ(figure->position().y, 1.5f) << "the walk keeps its height";
    rt.Step(0.1, 5);
    EXPECT_NEAR(figure->position().z, 8 * left / 10, 1e-3);
    EXPECT_TRUE(agent->velocity() == Vector3::zero());
}

INSTANTIATE_TEST_SUITE_P(Table, AgentArrival,
                         ::testing::Values(SpeedCase{2, 0, 50}, SpeedCase{3.5f, 0, 29}, SpeedCase{4, 2, 20}));

TEST_F(Walk, TurnsTowardsTheWayAtItsAngularSpeed) {
    agent->angularSpeed = 90;
    agent->SetDestination({100, 0, 0});  // +x: a quarter turn from facing +z
    rt.Step(0.5);
    EXPECT_NEAR(figure->eulerAngles().y, 45, 0.5f);
    // Full speed along +x although the figure has turned only halfway: moving does not wait for
    // the turn.
    EXPECT_NEAR(agent->velocity().x, agent->speed, 1e-3);
    rt.Step(0.5);
    EXPECT_NEAR(figure->eulerAngles().y, 90, 0.5f);
    // A further half second must not turn the figure past its heading.
    rt.Step(0.5);
    EXPECT_NEAR(figure->eulerAngles().y, 90, 0.5f);
}

TEST_F(Walk, FollowsTheTimeScaleAndStopsOnRequest) {
    agent->speed = 1;
    agent->SetDestination({0, 0, 10});
    Time::timeScale(0);
    rt.Step(0.1, 10);
    EXPECT_FLOAT_EQ(figure->position().z, 0);
    // Ten frames of 0.1 s at scale 2 and speed 1 cover 2 units.
    Time::timeScale(2);
    rt.Step(0.1, 10);
    EXPECT_NEAR(figure->position().z, 2, 1e-3);
    agent->isStopped = true;
    rt.Step(0.1, 10);
    EXPECT_NEAR(figure->position().z, 2, 1e-3);
    // The flag is cleared first, so that standing still afterwards is due to the dropped path and
    // not to isStopped.
    agent->isStopped = false;
    agent->ResetPath();
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FLOAT_EQ(agent->remainingDistance(), 0);
    rt.Step(0.1, 10);
    EXPECT_NEAR(figure->position().z, 2, 1e-3);
}

TEST_F(Walk, DestinationsOutsideTheWalkableAreaAreRefused) {
    NavMesh::SetWalkableBounds(Bounds::FromMinMax({-10, -1, -10}, {10, 1, 10}));
    EXPECT_TRUE(agent->SetDestination({5, 0, 5}));
    EXPECT_FALSE(agent->SetDestination({50, 0, 5}));
    EXPECT_TRUE(agent->destination() == Vector3(5, 0, 5)) << "a refused destination changes nothing";
    // NaN compares false with both limits, so a check that merely looks for values beyond them
    // would let it through.
    EXPECT_FALSE(agent->SetDestination({NAN, 0, 0}));
    EXPECT_FALSE(agent->Warp({0, 0, 30}));
    // A successful warp drops the path to (5, 0, 5) that was still set.
    EXPECT_TRUE(agent->Warp({1, 0, 1}));
    EXPECT_FALSE(agent->hasPath());
    agent->enabled(false);
    EXPECT_FALSE(agent->SetDestination({2, 0, 2})) << "a disabled agent takes no destination";
    NavMesh::ClearWalkableBounds();
    agent->enabled(true);
    EXPECT_TRUE(agent->SetDestination({50, 0, 5}));
}

TEST(NavMeshSample, NearestWalkablePointWithinReach) {
    Runtime rt;
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({3, 0, 3}, hit, 0.1f, 1));
    EXPECT_TRUE(hit.position == Vector3(3, 0, 3));
    NavMesh::SetWalkableBounds(Bounds::FromMinMax({-10, 0, -10}, {10, 0, 10}));
    // The nearest point of the area is x 10, which is 2 away and well within the reach of 500.
    EXPECT_TRUE(NavMesh::SamplePosition({12, 0, 0}, hit, 500));
    EXPECT_TRUE(hit.position == Vector3(10, 0, 0));
    EXPECT_NEAR(hit.distance, 2, 1e-5);
    // The same point with a reach of 0.1 fails, and the hit flag left by the earlier success is
    // reset.
    EXPECT_FALSE(NavMesh::SamplePosition({12, 0, 0}, hit, 0.1f, 1));
    EXPECT_FALSE(hit.hit);
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 1, 0)) << "no walkable area in the mask";
}

}  // namespace
}  // namespace Engine
