/*
 * Runs the scene object pool and the reference-counted base class through their public calls
 * inside a live engine runtime. ExitPool hands an object out and EnterPool or EnterAll takes it
 * back, so the tests follow one object between the idle list, the handed-out list and its parent
 * in the scene. Pools are made by a fixture helper that sets the fields before the component
 * wakes. Tests that destroy a pool or dispose of it step the runtime before they look at the
 * handles.
 */
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Renderer.h"
#include "engine/ui/UILayout.h"
#include "framework/RegisterFrameworkComponents.h"
#include "framework/pool/RefObject.h"
#include "framework/pool/SceneObjectPool.h"
#include "tests/support/LogCapture.h"

namespace {

using Engine::SceneObject;
using GameBase::ObjectPool::SceneObjectPool;
using Handle = SceneObjectPool::Handle;

class SceneObjectPoolTest : public ::testing::Test {
protected:
    // Scene data sets the fields before the component wakes, so the pool is made on an inactive object.
    SceneObjectPool* MakePool(int32_t countInit, int32_t countMax, SceneObject* templ = nullptr,
                              SceneObject* target = nullptr) {
        SceneObject* host = SceneObject::Create("Pool");
        host->SetActive(false);
        auto* pool = host->AddComponent<SceneObjectPool>();
        pool->countInit = countInit;
        pool->countMax = countMax;
        pool->template_ = templ;
        pool->targetRoot = target;
        // Activation wakes the component, so the countInit objects are already parked when this
        // function returns.
        host->SetActive(true);
        return pool;
    }

    Engine::Runtime runtime;
};

TEST_F(SceneObjectPoolTest, InitParksObjectsAndHandsThemOutLastFirst) {
    SceneObject* templ = SceneObject::Create("Hit");
    SceneObject::Create("Spark", templ);
    SceneObjectPool* pool = MakePool(3, 10, templ);
    ASSERT_EQ(pool->InPools().size(), 3u);
    SceneObject* root = pool->gameObject()->FindChild("inPools");
    ASSERT_NE(root, nullptr);
    std::vector<SceneObject*> created;
    for (const Handle& h : pool->InPools()) {
        EXPECT_EQ(h->parent(), root);
        EXPECT_FALSE(h->activeSelf());
        EXPECT_NE(h->FindChild("Spark"), nullptr) << "a clone of the template";
        // Raw addresses are kept in list order, because the next loop checks identity and clones
        // of one template look alike.
        created.push_back(h.get());
    }
    // The idle list works as a stack: with three objects parked at 0, 1 and 2, the calls yield 2,
    // then 1, then 0.
    for (int i = 2; i >= 0; --i) {
        auto out = pool->ExitPool();
        ASSERT_TRUE(out);
        EXPECT_EQ(out->get(), created[static_cast<size_t>(i)]);
        EXPECT_TRUE((*out)->activeSelf());
    }
    EXPECT_EQ(pool->OutPools().size(), 3u);
}

TEST_F(SceneObjectPoolTest, CountMaxBoundsTheObjectsOwned) {
    ZelTest::LogCapture log;
    SceneObjectPool* pool = MakePool(0, 2);
    auto a = pool->ExitPool();
    auto b = pool->ExitPool();
    ASSERT_TRUE(a && b);
    // Two objects are out and none is idle, so a third would exceed the limit of 2. The call
    // returns no value, logs an error and leaves the two handed-out objects alone.
    EXPECT_FALSE(pool->ExitPool().has_value());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "ObjectPool is arrived CountMax :2"));
    EXPECT_EQ(pool->OutPools().size(), 2u);

    // The limit counts objects owned, not calls made: once one is parked, ExitPool can reuse it
    // although the pool is still at its maximum.
    pool->EnterPool(*a);
    auto again = pool->ExitPool();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->get(), a->get());
}

TEST_F(SceneObjectPoolTest, WithoutTemplateItMakesCubes) {
    SceneObjectPool* pool = MakePool(0, 5);
    auto cube = pool->ExitPool();
    ASSERT_TRUE(cube);
    auto* renderer = (*cube)->GetComponent<Engine::Renderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->mesh, "Cube");
}

TEST_F(SceneObjectPoolTest, TakingBackParksOnceAndResetsTheObject) {
    SceneObject* target = SceneObject::Create("Effects");
    SceneObject* templ = SceneObject::Create("Burst");
    templ->AddComponent<Engine::ParticleSystem>();
    SceneObjectPool* pool = MakePool(0, 5, templ, target);
    auto out = pool->ExitPool();
    ASSERT_TRUE(out);
    SceneObject* o = out->get();
    EXPECT_EQ(o->parent(), target);
    // Position, scale and playback are disturbed first, otherwise the resets checked below would
    // pass on an untouched object.
    o->localPosition(Engine::Vector3(1, 2, 3));
    o->localScale(Engine::Vector3(2, 2, 2));
    auto* ps = o->GetComponent<Engine::ParticleSystem>();
    ps->Play();

    pool->EnterPool(*out);
    // The same handle is returned twice on purpose. If the idle list held it twice, two later
    // ExitPool calls would give one object to two callers.
    pool->EnterPool(*out);
    EXPECT_EQ(pool->InPools().size(), 1u);
    EXPECT_TRUE(pool->OutPools().empty());
    EXPECT_FALSE(o->activeSelf());
    EXPECT_EQ(o->parent(), pool->gameObject()->FindChild("inPools"));
    EXPECT_EQ(o->localPosition(), Engine::Vector3());
    EXPECT_EQ(o->localScale(), Engine::Vector3::one());
    EXPECT_TRUE(ps->isStopped());
    EXPECT_GE(ps->clearCount(), 1);

    pool->EnterPool(Handle(SceneObject::Create("Stranger")));
    EXPECT_EQ(pool->InPools().size(), 1u) << "an object never handed out is ignored";
}

TEST_F(SceneObjectPoolTest, EnterAllReturnsEverythingInOrder) {
    SceneObjectPool* pool = MakePool(0, 5);
    // With nothing handed out, EnterAll does nothing and creates nothing.
    pool->EnterAll();
    EXPECT_TRUE(pool->InPools().empty());
    auto a = pool->ExitPool();
    auto b = pool->ExitPool();
    pool->EnterAll();
    ASSERT_EQ(pool->InPools().size(), 2u);
    // Objects are parked in the order they were handed out, so the first one out ends up deepest
    // in the stack.
    EXPECT_EQ(pool->InPools()[0], *a);
    EXPECT_EQ(pool->InPools()[1], *b);
    EXPECT_TRUE(pool->OutPools().empty());
}

TEST_F(SceneObjectPoolTest, ObjectsDestroyedWhilePooledAreNeverHandedOut) {
    ZelTest::LogCapture log;
    SceneObjectPool* pool = MakePool(2, 5);
    // The back of the idle list is where ExitPool looks first, so the dead handle lies directly in
    // its way. The pool has to drop it with a warning and still deliver a live object.
    SceneObject::DestroyImmediate(pool->InPools().back().get());
    auto out = pool->ExitPool();
    ASSERT_TRUE(out);
    EXPECT_TRUE(static_cast<bool>(*out));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "dropped 1 destroyed"));
}

TEST_F(SceneObjectPoolTest, DisposeDestroysEveryObjectAndEndsThePool) {
    SceneObjectPool* pool = MakePool(2, 5);
    auto out = pool->ExitPool();
    Handle idle = pool->InPools().front();
    pool->Dispose();
    // The step lets destruction that waits for the frame take place before the handles are tested.
    runtime.Step(0.02);
    EXPECT_FALSE(static_cast<bool>(*out));
    EXPECT_FALSE(static_cast<bool>(idle));
    // A disposed pool throws, whereas a pool at its limit merely returns no value.
    EXPECT_THROW(pool->ExitPool(), std::logic_error);
}

TEST_F(SceneObjectPoolTest, DestroyingThePoolDisposesIt) {
    SceneObjectPool* pool = MakePool(0, 5);
    SceneObject* target = SceneObject::Create("Elsewhere");
    // The object goes under a root outside the pool's host, so destroying the host does not take
    // it along as a child. Its disappearance has to come from the pool's own disposal.
    pool->targetRoot = target;
    auto out = pool->ExitPool();
    SceneObject::Destroy(pool->gameObject());
    // Two steps leave room for a chain: the host goes first, and the objects its pool then
    // disposes of may follow a frame later.
    runtime.Step(0.02);
    runtime.Step(0.02);
    EXPECT_FALSE(static_cast<bool>(*out)) << "handed-out objects go with the pool";
}

// Release only adds to a counter and frees nothing, so an instance can live on the stack and be
// inspected after its last reference has gone.
class Counted final : public GameBase::ObjectPool::RefObject {
public:
    int releases = 0;

protected:
    void Release() override { ++releases; }
};

// An effect template carries its pool: the counts and the references (paths within the template) are its
// attributes, and the pool wakes with them once the template is built.
TEST_F(SceneObjectPoolTest, ATemplateSetsTheCountsAndReferences) {
    // The layout names the component only as text, so registration comes before Build.
    GameBase::RegisterFrameworkComponents();
    ZelTest::LogCapture log;
    // A leading slash starts the path at the template's root, so "/spark" is the child that
    // Find("spark") returns. The object "odd" has a negative count and a path to nothing, to show
    // that bad attributes are logged while the rest still builds.
    SceneObject* effect = Engine::UILayout::Build(
        R"(<layout><object name="hits">
             <object name="spark" active="false"/>
             <object name="shown"/>
             <object name="parked"/>
             <object name="pool">
               <SceneObjectPool countInit="2" countMax="3" template="/spark" targetRoot="/shown" root="/parked"/>
             </object>
             <object name="odd"><SceneObjectPool countInit="-1" template="/nothing"/></object>
           </object></layout>)",
        nullptr, "effect/hits");
    ASSERT_NE(effect, nullptr);
    auto* pool = effect->Find("pool")->GetComponent<SceneObjectPool>();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->countMax, 3);
    EXPECT_EQ(pool->template_.get(), effect->Find("spark"));
    EXPECT_EQ(pool->root.get(), effect->Find("parked"));
    // With a root given, idle objects are parked there and the default inPools child is not made.
    EXPECT_EQ(effect->Find("pool/inPools"), nullptr);
    ASSERT_EQ(pool->InPools().size(), 2u);
    for (const Handle& idle : pool->InPools()) {
        EXPECT_EQ(idle->parent(), effect->Find("parked"));
        EXPECT_EQ(idle->name(), "spark(Clone)");
    }
    std::vector<Handle> out;
    // The first two calls use up the idle objects and the third makes a new one, which reaches
    // countMax; the fourth call below is refused.
    for (int i = 0; i < 3; ++i)
        if (auto h = pool->ExitPool())
            out.push_back(*h);
    ASSERT_EQ(out.size(), 3u);
    for (const Handle& h : out) EXPECT_EQ(h->parent(), effect->Find("shown"));
    EXPECT_FALSE(pool->ExitPool().has_value());
    EXPECT_TRUE(log.Contains("ObjectPool is arrived CountMax :3"));

    auto* odd = effect->Find("odd")->GetComponent<SceneObjectPool>();
    ASSERT_NE(odd, nullptr);
    // The rejected -1 leaves the count at 0 and the unresolved reference stays null.
    EXPECT_EQ(odd->countInit, 0);
    EXPECT_FALSE(odd->template_);
    EXPECT_TRUE(log.Contains("countInit=\"-1\""));
    EXPECT_TRUE(log.Contains("layout reference not found: \"/nothing\""));
}

TEST(RefObject, ReleasesWhenTheLastReferenceGoes) {
    Counted fresh;
    // No AddRef comes before this: the object is still released once, and the count ends at 0
    // rather than -1.
    fresh.RemoveRef();
    EXPECT_EQ(fresh.releases, 1);
    EXPECT_EQ(fresh.RefCount(), 0);

    Counted shared;
    shared.AddRef();
    shared.AddRef();
    // The count goes from 2 to 1 without a release; only the next call, from 1 to 0, releases.
    shared.RemoveRef();
    EXPECT_EQ(shared.releases, 0);
    shared.RemoveRef();
    EXPECT_EQ(shared.releases, 1);
    EXPECT_EQ(shared.RefCount(), 0);
}

}  // namespace
