/*
 * Plays effect layouts frame by frame and checks their events, particle systems, scaling and
 * renderer materials. Most tests load the same effect from the fixture content, step the Runtime
 * by fixed frame times and then compare component state with what the elapsed time should give.
 * The clock is advanced by Step alone, so the frame numbers recorded by the message log are exact.
 * The last test needs no content: it builds renderers by hand to check when they share a material
 * and when they own one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/effects/Effect.h"
#include "engine/effects/EffectLoader.h"
#include "engine/effects/ParticleScale.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Renderer.h"
#include "engine/motion/MotionComponents.h"
#include "engine/motion/TweenAlpha.h"
#include "tests/support/SourcePaths.h"

namespace Engine {
namespace {

// Stands for the dispatcher that effect layouts carry.
class FxLog final : public Component {
    ZEL_COMPONENT(FxLog)

public:
    std::vector<std::pair<std::string, int64_t>> fired;
    std::string middleArg;

protected:
    void Awake() override {
        RegisterMessage("OnFxMiddleAction", [this](const MessageArg& a) {
            // The frame number is stored with the name, so a test can check when a message came as
            // well as the order.
            fired.emplace_back("OnFxMiddleAction", Time::frameCount());
            // An argument that is not a string leaves middleArg as it was; the message is still
            // logged.
            if (auto* s = std::get_if<std::string>(&a))
                middleArg = *s;
        });
        RegisterMessage("OnFxEnd",
                        [this](const MessageArg&) { fired.emplace_back("OnFxEnd", Time::frameCount()); });
    }
};

// GoogleTest builds a new fixture for each test, so each starts with its own Runtime. The content
// root has to be set before a test instantiates anything by path.
struct EffectFixture : ::testing::Test {
    Runtime rt;
    void SetUp() override {
        Resources::Get().contentRoot(ZEL_FIXTURES);
        InstallMotionLoaders();
    }
};

TEST_F(EffectFixture, AnEffectPlaysItsEventsAndFinishesAfterItsDuration) {
    SceneObject* fx = Resources::Get().Instantiate("models/eff/eff_test");
    ASSERT_NE(fx, nullptr);
    // The log has to be in place before the first step, or it could miss messages.
    auto* log = fx->AddComponent<FxLog>();
    auto* effect = fx->GetComponent<Effect>();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->path, "models/eff/eff_test");
    int finished = 0;
    effect->onFinished.Add(nullptr, [&] { ++finished; });
    // The effect lasts 1.5 s: 14 frames of 0.1 s reach 1.4 s and leave it running, and the
    // fifteenth ends it.
    rt.Step(0.1, 14);
    EXPECT_FALSE(effect->finished());
    rt.Step(0.1);
    EXPECT_TRUE(effect->finished());
    EXPECT_FALSE(effect->isPlaying());
    rt.Step(0.1, 5);
    // The five further frames show that the finish is reported once, not on each frame after the
    // end.
    EXPECT_EQ(finished, 1);
    ASSERT_EQ(log->fired.size(), 2u);
    // Frame 5 is 0.5 s into the effect, and frame 15 is its end at 1.5 s.
    EXPECT_EQ(log->fired[0], (std::pair<std::string, int64_t>{"OnFxMiddleAction", 5}));
    EXPECT_EQ(log->fired[1], (std::pair<std::string, int64_t>{"OnFxEnd", 15}));
    EXPECT_EQ(log->middleArg, "mid");
}

TEST_F(EffectFixture, AMissingEffectGivesTheCube) {
    SceneObject* parent = SceneObject::Create("effectRoot");
    SceneObject* fx = EffectLoader::Instantiate("eff/no_such_effect", parent);
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->name(), "Cube");
    EXPECT_EQ(fx->parent(), parent);
    EXPECT_NE(EffectLoader::Instantiate("models/eff/eff_test")->GetComponent<Effect>(), nullptr);
}

TEST_F(EffectFixture, ParticleSystemsKeepTheirSettingsAndDurations) {
    SceneObject* fx = Resources::Get().Instantiate("models/eff/eff_test");
    auto* p1 = fx->Find("Particle1")->GetComponent<ParticleSystem>();
    auto* p2 = fx->Find("Particle2")->GetComponent<ParticleSystem>();
    ASSERT_TRUE(p1 && p2);
    EXPECT_FLOAT_EQ(p1->startSize, 2);
    EXPECT_EQ(p1->maxParticles, 10);
    // Instantiating the effect has already started its systems, which counts as the first play.
    EXPECT_EQ(p1->playCount(), 1);
    EXPECT_TRUE(fx->Find("Particle2")->localPosition() == Vector3(0, 1, 0));
    auto* r1 = p1->GetComponent<Renderer>();
    ASSERT_NE(r1, nullptr);
    EXPECT_EQ(r1->kind, Renderer::Kind::Particle);
    EXPECT_EQ(r1->sortingOrder, 3);
    EXPECT_EQ(r1->sharedMaterial()->mainTexture, "eff/fire");
    auto* glow = fx->Find("glow")->GetComponent<Renderer>();
    EXPECT_EQ(glow->sortingOrder, 2);
    EXPECT_FLOAT_EQ(glow->alpha(), 0.8f);

    // Nine frames give 0.9 s, just short of the system's 1 s duration; the tenth completes it.
    rt.Step(0.1, 9);
    EXPECT_TRUE(p1->isPlaying());
    rt.Step(0.1);
    EXPECT_TRUE(p1->isStopped()) << "a one-way system ends after its duration";
    rt.Step(0.1, 30);
    EXPECT_TRUE(p2->isPlaying()) << "a looping one plays on";

    // Hiding and showing again restarts the effect and its systems.
    fx->SetActive(false);
    fx->SetActive(true);
    // By now 4 s have passed, so both the effect and this one-way system had ended. Showing the
    // object starts them from zero at once, without a step.
    EXPECT_EQ(p1->playCount(), 2);
    EXPECT_TRUE(p1->isPlaying());
    EXPECT_TRUE(fx->GetComponent<Effect>()->isPlaying());
    EXPECT_NEAR(fx->GetComponent<Effect>()->time(), 0, 1e-9);

    p1->Stop(true);
    fx->GetComponent<Effect>()->Stop();
    // Only p1 was stopped directly. The looping p2 stops because stopping the effect stops its
    // systems too.
    EXPECT_TRUE(p2->isStopped());
    p2->Clear();
    EXPECT_EQ(p2->clearCount(), 1);
    fx->GetComponent<Effect>()->Play();
    EXPECT_TRUE(p1->isPlaying() && p2->isPlaying());
}

TEST_F(EffectFixture, AnUnscaledEffectRunsWhileTheGameIsFrozen) {
    SceneObject* fx = Resources::Get().Instantiate("models/eff/eff_test");
    auto* effect = fx->GetComponent<Effect>();
    effect->ignoreTimeScale = true;
    effect->Play();
    Time::timeScale(0);
    // Sixteen frames are 1.6 s of real time, past the 1.5 s duration, while game time stands
    // still.
    rt.Step(0.1, 16);
    EXPECT_TRUE(effect->finished());
    auto* p1 = fx->Find("Particle1")->GetComponent<ParticleSystem>();
    // On real time this 1 s system would have ended as well, so its still playing shows that the
    // effect's setting does not spread to its systems.
    EXPECT_TRUE(p1->isPlaying()) << "its scaled particle system is held";
}

TEST_F(EffectFixture, ParticleScaleAppliesOnceUnlessForced) {
    SceneObject* fx = Resources::Get().Instantiate("models/eff/eff_test");
    fx->Find("Particle2")->SetActive(false);  // inactive systems are scaled too
    auto* p1 = fx->Find("Particle1")->GetComponent<ParticleSystem>();
    auto* p2 = fx->Find("Particle2")->GetComponent<ParticleSystem>();
    EXPECT_TRUE(ParticleScale::Apply(fx, 0.3f));
    // The start size of 2 becomes 2 x 0.3 = 0.6, and the particle cap of 10 becomes 3.
    EXPECT_NEAR(p1->startSize, 0.6f, 1e-5);
    EXPECT_NEAR(p1->startSpeed, 1.2f, 1e-5);
    EXPECT_NEAR(p1->gravityModifier, 0.3f, 1e-5);
    EXPECT_EQ(p1->maxParticles, 3);
    EXPECT_EQ(p2->maxParticles, 2) << "the cap rounds up";
    EXPECT_FALSE(ParticleScale::Apply(fx, 0.3f)) << "the same factor again does nothing";
    EXPECT_NEAR(p1->startSize, 0.6f, 1e-5);
    EXPECT_TRUE(ParticleScale::Apply(fx, 0.3f, true));
    // A forced call multiplies the present value, not the loaded one: 0.6 x 0.3 = 0.18. Repeated
    // forcing therefore keeps shrinking the effect.
    EXPECT_NEAR(p1->startSize, 0.18f, 1e-5);
    // Only the calls that changed something are counted; the refused one in between is not.
    EXPECT_EQ(fx->GetComponent<ParticleScale>()->applications, 2);
    EXPECT_FALSE(ParticleScale::Apply(nullptr, 2));
    // A null object and a factor that is not a number are both turned down, and the return value
    // tells the caller so.
    EXPECT_EQ(ParticleScale::ScaleAll(fx, NAN), 0);
}

// Asking for material() gives the renderer its own copy, which it draws from then on. Until that
// happens it draws the shared one, so writes through material() never reach other renderers.
TEST(RendererState, OwnMaterialsAreCopiesOfTheShared) {
    Runtime rt;
    SceneObject* a = SceneObject::Create("a");
    auto* r = a->AddComponent<Renderer>();
    auto shared = std::make_shared<Material>("texture_hero/1/b0_m", "Zel/Character");
    shared->SetFloat("_Alpha", 1);
    r->sharedMaterial(shared);
    SceneObject* b = SceneObject::Create("b");
    b->AddComponent<Renderer>()->sharedMaterial(shared);

    r->material()->SetFloat("_GrayValue", 1);
    r->material()->color = Color(0, 1, 1, 1);
    EXPECT_FALSE(shared->HasFloat("_GrayValue"));
    EXPECT_FLOAT_EQ(r->drawnMaterial()->GetFloat("_GrayValue"), 1);
    // The copy starts with the values of the shared material, so _Alpha is still there beside the
    // new _GrayValue.
    EXPECT_FLOAT_EQ(r->drawnMaterial()->GetFloat("_Alpha"), 1);
    // The pointer itself is compared: b has not asked for its own material and must still draw the
    // shared object.
    EXPECT_EQ(b->GetComponent<Renderer>()->drawnMaterial(), shared.get());

    // A copy draws what the original drew, and changing it leaves the original alone.
    SceneObject* copy = SceneObject::Instantiate(a);
    auto* cr = copy->GetComponent<Renderer>();
    EXPECT_EQ(cr->drawnMaterial()->color, Color(0, 1, 1, 1));
    cr->material()->color = Color::white();
    EXPECT_EQ(r->drawnMaterial()->color, Color(0, 1, 1, 1));

    // An alpha tween fades a renderer through its own material.
    TweenAlpha::Begin(b, 0.5f, 0);
    rt.Step(0.25);
    // Half of the 0.5 s has passed, so the alpha is halfway from 1 to 0.
    EXPECT_NEAR(b->GetComponent<Renderer>()->alpha(), 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(shared->color.a, 1);
}

}  // namespace
}  // namespace Engine
