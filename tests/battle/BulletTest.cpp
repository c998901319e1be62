// Projectiles of the trace skills: the parabolic arc lands by time, the linear bullet homes in and hits when
// it passes or reaches its target; both make the skill hit on arrival.
#include <cmath>

#include "SkillTestWorld.h"
#include "battle/buff/SoldierBuffs.h"
#include "battle/bullet/Bullet.h"
#include "engine/ui/UILayout.h"
#include "tests/support/TestProviders.h"

namespace SkillTest {
namespace {

using Zel::Battle::Bullet::ParabolicBullet;

struct Flight {
    int hitFrame = -1;                  // the frame whose step made the receiver lose hp
    std::vector<Engine::Vector3> path;  // the projectile's position after each frame until the hit
};

// Launches the skill's projectiles from `caster` and steps frames of 1/30 s until `watched` is hit.
Flight Fly(SkillWorld& w, std::shared_ptr<SkillInstance> skill, SoldierInstance* watched, int maxFrames = 200,
           std::function<void()> perFrame = nullptr) {
    Flight f;
    skill->PlayReleaseEff();
    auto objects = skill->EffGOList();
    EXPECT_FALSE(objects.empty());
    if (objects.empty())
        return f;
    Engine::SceneObject* o = objects.front();
    float hp = watched->BattleSoldierInfo()->Hp();
    for (int i = 1; i <= maxFrames; ++i) {
        if (perFrame)
            perFrame();
        w.Step(1.0 / 30);
        f.path.push_back(o->position());
        if (watched->BattleSoldierInfo()->Hp() < hp) {
            f.hitFrame = i;
            break;
        }
    }
    return f;
}

Engine::Vector3 Body(SoldierInstance* s) {
    return s->GetTransformByPos(Zel::Game::EModelPos::Body)->position();
}

TEST(ParabolicBulletTest, FlightTimeIsDistanceOverSpeedWhateverTheArc) {
    struct Case {
        float targetX;
        int frames;  // |x| / 10 seconds
        int sampleFrame;
        float sampleY;  // height over the caster's body at that frame
    };
    // 10 to the right: the fall arc takes over from 0.235 s (the rise is cut short); 20: a level stretch at
    // the top height; to the left: the same time with a negative x speed.
    const float d = 7.5f / 9.8f;
    const float top = d * 7.5f - 4.9f * d * d;
    auto fall = [&](float total, float t) {
        float u = t - (total - 2 * d);
        return 7.5f * u - 4.9f * u * u;
    };
    for (Case c : {Case{10, 30, 6, 7.5f * 0.2f - 4.9f * 0.04f}, Case{10, 30, 15, fall(1, 0.5f)},
                   Case{20, 60, 30, top}, Case{-10, 30, 15, fall(1, 0.5f)}}) {
        SCOPED_TRACE(c.targetX);
        SkillWorld w;
        auto* me = w.Add("me", false, Attributes(1000));
        auto* foe = w.Add("foe", true, Attributes(1000), 0, {}, c.targetX);
        Flight f = Fly(w, w.Cast(2011, me, {foe}), foe);
        EXPECT_NEAR(f.hitFrame, c.frames, 1);
        ASSERT_GT(static_cast<int>(f.path.size()), c.sampleFrame);
        Engine::Vector3 at = f.path[static_cast<size_t>(c.sampleFrame - 1)];
        EXPECT_NEAR(at.y - Body(me).y, c.sampleY, 0.02f);
        EXPECT_NEAR(at.x - Body(me).x, c.targetX * c.sampleFrame / c.frames, 0.02f);
        // Just before landing it is coming down towards the target's x at the caster's height.
        Engine::Vector3 last = f.path[f.path.size() - 2];
        EXPECT_NEAR(last.x - Body(me).x, c.targetX * (f.hitFrame - 1) / c.frames, 0.05f);
        EXPECT_LT(last.y - Body(me).y, 1.0f);
        EXPECT_FLOAT_EQ(foe->BattleSoldierInfo()->Hp(), 900);
    }
}

TEST(ParabolicBulletTest, TopHeightAndTotalTime) {
    SkillWorld w;
    auto* me = w.Add("me", false, Attributes(1000));
    auto* foe = w.Add("foe", true, Attributes(1000), 0, {}, 10);
    auto skill = w.Cast(2011, me, {foe});
    skill->PlayReleaseEff();
    w.Step(1.0 / 30);
    auto* b = skill->EffGOList().front()->GetComponent<ParabolicBullet>();
    ASSERT_NE(b, nullptr);
    EXPECT_NEAR(b->TotalTime(), 1.0f, 1e-5f);
    EXPECT_NEAR(b->TopHeight(), 2.87f, 0.01f);
}

TEST(LinearBulletTest, HitsWhenPassingOrReachingTheTarget) {
    struct Case {
        const char* name;
        Engine::Vector3 target;
        float targetSpeedX;  // the target walks away during the flight
        int frames;
    };
    for (Case c : {Case{"ahead", {10, 0, 0}, 0, 30}, Case{"behind", {-10, 0, 0}, 0, 30},
                   Case{"walkingAway", {10, 0, 0}, 2, 38},
                   // level with the shooter in x: it never crosses the target's x, it reaches it
                   Case{"straightAhead", {0, 0, 5}, 0, 15}}) {
        SCOPED_TRACE(c.name);
        SkillWorld w;
        auto* me = w.Add("me", false, Attributes(1000));
        auto* foe = w.Add("foe", true, Attributes(1000));
        foe->Position(c.target);
        Flight f = Fly(w, w.Cast(2010, me, {foe}), foe, 200, [&] {
            foe->Position(foe->Position() + Engine::Vector3{c.targetSpeedX / 30, 0, 0});
        });
        EXPECT_NEAR(f.hitFrame, c.frames, 1);
        EXPECT_FLOAT_EQ(foe->BattleSoldierInfo()->Hp(), 900);
    }
}

TEST(BulletTest, OnlyTheFirstArrivalHandsOutBuffsAndObjectsGoBack) {
    SkillWorld w;
    auto* me = w.Add("me", false, Attributes(1000));
    auto* near = w.Add("near", true, Attributes(1000), 0, {}, 5);
    auto* far = w.Add("far", true, Attributes(1000), 0, {}, 15);
    auto skill = w.Cast(2010, me, {near, far});
    skill->PlayReleaseEff();
    auto objects = skill->EffGOList();
    ASSERT_EQ(objects.size(), 2u);
    w.Step(1.0 / 30, 60);
    EXPECT_FLOAT_EQ(near->BattleSoldierInfo()->Hp(), 900);
    EXPECT_FLOAT_EQ(far->BattleSoldierInfo()->Hp(), 900);
    ASSERT_EQ(near->Buffs().BuffList().size(), 1u);
    EXPECT_TRUE(far->Buffs().BuffList().empty());
    for (auto* o : objects) EXPECT_FALSE(o->activeSelf());
    EXPECT_TRUE(skill->CanDispose());
}

TEST(BulletTest, UnscaledBulletsFlyThroughAPause) {
    SkillWorld w;
    auto* me = w.Add("me", false, Attributes(1000));
    auto* foe = w.Add("foe", true, Attributes(1000), 0, {}, 10);
    me->IgnoreTimeScale(true);
    Engine::Time::timeScale(0);
    Flight linear = Fly(w, w.Cast(2010, me, {foe}), foe);
    Flight arc = Fly(w, w.Cast(2011, me, {foe}), foe);
    Engine::Time::timeScale(1);
    EXPECT_NEAR(linear.hitFrame, 30, 1);
    EXPECT_NEAR(arc.hitFrame, 30, 1);
}

TEST(BulletTest, AGoneReceiverMakesAHitWithoutReceiver) {
    SkillWorld w;
    auto* me = w.Add("me", false, Attributes(1000));
    auto* foe = w.Add("foe", true, Attributes(1000), 0, {}, 10);
    w.Add("other", true, Attributes(1000), 0, {}, 20);
    auto skill = w.Cast(2011, me, {foe});
    skill->PlayReleaseEff();
    w.Step(1.0 / 30, 5);
    Engine::SceneObject::Destroy(foe->gameObject());
    w.Step(1.0 / 30, 40);
    EXPECT_FALSE(skill->EffGOList().front()->activeSelf());
    EXPECT_TRUE(skill->ReceiverList().empty());
    EXPECT_FALSE(skill->IsFirstHit());
}

}  // namespace
}  // namespace SkillTest

namespace SkillTest {
namespace {

// A projectile is found the way every asset is: an edition's language folder before the plain path.
TEST(BulletTest, AProjectileComesFromTheLanguageFolderFirst) {
    SkillWorld w;
    Engine::UILayout::Install();  // the projectile here is a small layout
    auto memory = std::make_shared<ZelTest::MemoryProvider>();
    memory->Put("i18n_default/eff/arrow",
                "<layout><object name=\"arrow\"><object name=\"trail\"/></object></layout>", ".xml");
    Engine::Resources::Get().AddProvider(memory);
    auto* me = w.Add("me", false, Attributes(1000));
    auto* foe = w.Add("foe", true, Attributes(1000), 0, {}, 5);
    auto skill = w.Cast(2010, me, {foe});
    skill->PlayReleaseEff();
    auto objects = skill->EffGOList();
    Engine::Resources::Get().RemoveProvider(memory.get());
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_NE(objects.front()->Find("trail"), nullptr);
}

}  // namespace
}  // namespace SkillTest
