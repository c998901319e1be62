/*
 * Checks delayed actions, effects, the scroll, sounds, music holds and the loading view against a
 * clock the tests move by hand. Most tests start something on the host node, step the world to
 * just before and just after the moment it is due, and look at what is left. Weak references tell
 * whether a node has been destroyed, and the audio sink tells what is playing. Templates, sound
 * switches, the time scale and the battle cache are reached through static calls, so a test that
 * changes a switch, the scale or the cache puts it back.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/Time.h"
#include "engine/anim/Primitive.h"
#include "engine/device/AudioSink.h"
#include "engine/effects/Renderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/UIPanel.h"
#include "tests/ui/UIWorld.h"
#include "ui/alert/LoadingView.h"
#include "ui/effect/DelayDestroy.h"
#include "ui/effect/DelayDoSomething.h"
#include "ui/effect/EffMgr.h"
#include "ui/effect/ScrollAnimation.h"
#include "ui/sound/BgMusicHold.h"
#include "ui/sound/SoundMgr.h"

namespace {

using Zel::UI::DelayDoSomething;
using Zel::UI::SoundMgr;

class Effects : public ::testing::Test {
protected:
    UITest::UIWorld world;
    // Hangs below the world's root, so it must be declared after the world.
    Engine::SceneObject* host = Engine::SceneObject::Create("host", world.root);
};

// The 7 is handed to the action at each run and the 2 is the number of runs. With a delay of 1
// second nothing has happened at 0.9, the first run is seen at 1.1 and the second at 2.1. The
// component is gone a step later, and two more seconds add no third run.
TEST_F(Effects, DelayDoSomethingRepeatsThenRemovesItself) {
    std::vector<int> got;
    // Only its address matters: host and address together name the action, for Begin as well as
    // for Find.
    int key = 0;
    DelayDoSomething::Begin(
        1.0f, host, &key, [&](const std::any& a) { got.push_back(std::any_cast<int>(a)); }, 7, false, 2);
    world.Step(0.9);
    EXPECT_TRUE(got.empty());
    world.Step(0.2);
    EXPECT_EQ(got, (std::vector<int>{7}));
    world.Step(1.0);
    EXPECT_EQ(got, (std::vector<int>{7, 7}));
    world.Step(0.1);
    EXPECT_EQ(DelayDoSomething::Find(host, &key), nullptr);
    world.Step(2.0);
    EXPECT_EQ(got.size(), 2u);
}

TEST_F(Effects, DelayDoSomethingRestartsOrCancelsTheSameAction) {
    int ran = 0, key = 0, other = 0;
    auto action = [&](const std::any&) { ++ran; };
    DelayDoSomething* a = DelayDoSomething::Begin(1.0f, host, &key, action);
    world.Step(0.8);
    EXPECT_EQ(DelayDoSomething::Begin(1.0f, host, &key, action), a);  // restarted, not doubled
    world.Step(0.8);
    EXPECT_EQ(ran, 0);
    world.Step(0.3);
    EXPECT_EQ(ran, 1);

    DelayDoSomething::Begin(1.0f, host, &key, action);
    DelayDoSomething::Begin(1.0f, host, &other, action);
    // A delay of zero means cancel here, not run at once. The action under the other key still
    // runs, which takes ran from 1 to 2.
    EXPECT_EQ(DelayDoSomething::Begin(0.0f, host, &key, action), nullptr);  // cancels that one only
    world.Step(1.1);
    EXPECT_EQ(ran, 2);
    // Without a host there is nothing to hang the action on, so the call gives null.
    EXPECT_EQ(DelayDoSomething::Begin(1.0f, nullptr, &key, action), nullptr);
}

TEST_F(Effects, DelayDoSomethingOnRealTimeIgnoresTheTimeScale) {
    int ran = 0, key = 0;
    // Scaled time stands still from here on while the steps go on moving real time.
    Engine::Time::timeScale(0.0f);
    DelayDoSomething::Begin(
        0.5f, host, &key, [&](const std::any&) { ++ran; }, {}, true);
    // The address of ran serves as a second key, distinct from the first. This action waits on
    // scaled time, so it must not run; if it did, ran would be 10 or more.
    DelayDoSomething::Begin(
        0.5f, host, &ran, [&](const std::any&) { ran += 10; }, {}, false);
    world.Step(0.6);
    // Put back before the check, so that the scale of zero does not stay behind for other tests.
    Engine::Time::timeScale(1.0f);
    EXPECT_EQ(ran, 1);
}

TEST_F(Effects, DelayDestroyRemovesTheNodeWhenItsTimeIsUp) {
    // A Ref turns false once its object is destroyed, where a plain pointer would dangle.
    Engine::Ref<Engine::SceneObject> later(Engine::SceneObject::Create("later", host));
    Engine::Ref<Engine::SceneObject> now(Engine::SceneObject::Create("now", host));
    Zel::UI::DelayDestroy::Begin(1.0f, later.get());
    // A delay of zero still ends in destruction, seen here after one step, unlike a delayed
    // action, where zero cancels.
    Zel::UI::DelayDestroy::Begin(0.0f, now.get());
    world.Step();
    EXPECT_FALSE(now);
    world.Step(0.5);
    EXPECT_TRUE(later);
    world.Step(0.6);
    EXPECT_FALSE(later);
}

// The position and the scale of 2 must arrive on the new node, which hangs below the host and goes
// after its life of 0.5 seconds. The call without a life gives an object that stays.
TEST_F(Effects, PlayEffHangsTheEffectAndEndsItAfterItsLife) {
    Engine::Resources::Get().RegisterTemplate("eff/hit", [](Engine::SceneObject* parent) {
        return Engine::SceneObject::Create("hit_template", parent);
    });
    Engine::Ref<Engine::SceneObject> effect(
        Zel::UI::EffMgr::PlayEff("hit", host, {1, 2, 3}, 0.5f, true, false, 2.0f));
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->parent(), host);
    EXPECT_FLOAT_EQ(effect->localPosition().y, 2);
    EXPECT_FLOAT_EQ(effect->localScale().x, 2);
    EXPECT_NEAR(effect->localEulerAngles().y, 180, 0.01);
    Engine::Ref<Engine::SceneObject> missing(Zel::UI::EffMgr::PlayEff("nothing", host));
    EXPECT_TRUE(missing);  // a stand-in object, kept for ever
    world.Step(0.6);
    EXPECT_FALSE(effect);
    EXPECT_TRUE(missing);
}

// Outside the battle cache an effect is looked up like any asset: the edition's copy in the language folders
// before the plain one.
TEST_F(Effects, PlayEffTakesTheLanguageFoldersCopyFirst) {
    struct Case {
        const char* name;
        std::vector<std::string> offered;  // where a copy of the effect exists
        const char* built;                 // the object the effect is made from
    };
    // Each row uses a name of its own because templates stay registered from one row to the next;
    // a shared name would let an earlier row's copy answer for a later one.
    const std::vector<Case> cases = {
        {"lang_glow_plain", {"eff/lang_glow_plain"}, "eff/lang_glow_plain"},
        {"lang_glow_edition", {"i18n_default/eff/lang_glow_edition"}, "i18n_default/eff/lang_glow_edition"},
        {"lang_glow_both",
         {"eff/lang_glow_both", "i18n_default/eff/lang_glow_both"},
         "i18n_default/eff/lang_glow_both"},
        {"lang_glow_none", {}, "lang_glow_none"},  // the stand-in carries the effect's name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The path is copied into the function, which is kept and run later, and becomes the name
        // of the object. That name tells which of the copies was taken.
        for (const std::string& path : c.offered)
            Engine::Resources::Get().RegisterTemplate(path, [path](Engine::SceneObject* parent) {
                return Engine::SceneObject::Create(path, parent);
            });
        Engine::Ref<Engine::SceneObject> effect(Zel::UI::EffMgr::PlayEff(c.name, host, {0, 1, 0}, 0.5f));
        ASSERT_TRUE(effect);
        EXPECT_EQ(effect->name(), c.built);
        EXPECT_EQ(effect->parent(), host);
        EXPECT_FLOAT_EQ(effect->localPosition().y, 1);
        world.Step(0.6);
        EXPECT_FALSE(effect);
    }
}

// A missing effect is a plain cube named after the effect; it carries no collider, so a tap of the camera
// goes through it to what stands behind.
TEST_F(Effects, AMissingEffectIsACubeThatCatchesNoTap) {
    Engine::Ref<Engine::SceneObject> effect(
        Zel::UI::EffMgr::PlayEff("fx_not_shipped", host, {0, 0, 5}, 0.5f));
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->name(), "fx_not_shipped");
    auto* look = effect->GetComponent<Engine::Renderer>();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->mesh, "Cube");
    EXPECT_TRUE(effect->GetComponentsInChildren<Engine::Collider>(true).empty());
    Engine::RaycastHit hit;
    // The ray starts 15 units in front of the effect and runs straight through its place.
    EXPECT_FALSE(Engine::Physics::Raycast({0, 0, -10}, {0, 0, 1}, hit));
    // The engine's own cube in the same place does catch it.
    Engine::SceneObject* cube = Engine::Primitive::CreateCube(host);
    cube->localPosition({0, 0, 5});
    EXPECT_TRUE(Engine::Physics::Raycast({0, 0, -10}, {0, 0, 1}, hit));
    // Removed at once, so that just the effect is left to run out its life.
    Engine::SceneObject::DestroyImmediate(cube);
    world.Step(0.6);
    EXPECT_FALSE(effect);
}

// A battle cache with a pool of ready copies under its own object.
class PoolCache final : public Zel::UI::IEffectCache {
public:
    // The pool object must exist for as long as copies are taken or parked, since both go through
    // it.
    explicit PoolCache(Engine::SceneObject* home) : home(home) {}
    bool MUsing() const override { return inUse; }
    // Hands out the first inactive child whatever its name, and null when none is free. The path
    // is only noted down, so a test has to stock the pool with what it asks for.
    Engine::SceneObject* GetResource(const std::string& path) override {
        taken.push_back(path);
        for (const auto& c : home->children())
            if (!c->activeSelf()) {
                // Being active is what marks a copy as taken; left inactive, it would be handed
                // out a second time.
                c->SetActive(true);
                return c.get();
            }
        return nullptr;
    }
    // Despite its name it destroys nothing: the object goes back below the pool and is switched
    // off, which makes it free for the next GetResource.
    void DestroyRescource(Engine::SceneObject* o) override {
        parked.push_back(o);
        o->SetParent(home.get(), true);
        o->SetActive(false);
    }
    Engine::Ref<Engine::SceneObject> home;
    bool inUse = true;
    std::vector<std::string> taken;
    std::vector<Engine::SceneObject*> parked;
};

// While the cache is in use, PlayEff must return the very object that lay in the pool, moved below
// the host, and at the end of its life park it again. Once inUse is false the cache is neither
// asked nor given anything, so both of its lists stay at one entry.
TEST_F(Effects, WhileTheBattleCacheIsInUseEffectsComeFromItAndGoBackToIt) {
    Engine::Resources::Get().RegisterTemplate("eff/hit", [](Engine::SceneObject* parent) {
        return Engine::SceneObject::Create("hit_template", parent);
    });
    Engine::SceneObject* pool = Engine::SceneObject::Create("pool", world.root);
    // Starts inactive because the pool offers inactive children only.
    Engine::SceneObject* ready = Engine::SceneObject::Create("eff/hit", pool);
    ready->SetActive(false);
    auto cache = std::make_shared<PoolCache>(pool);
    Zel::UI::EffMgr::SetBattleCache(cache);

    Engine::SceneObject* effect = Zel::UI::EffMgr::PlayEff("hit", host, {1, 0, 0}, 0.5f, false, true);
    EXPECT_EQ(effect, ready);
    EXPECT_EQ(effect->parent(), host);
    EXPECT_TRUE(effect->activeSelf());
    // The cache is asked with the folder in front, not with the bare name given to PlayEff.
    EXPECT_EQ(cache->taken, (std::vector<std::string>{"eff/hit"}));
    world.Step(0.6);
    ASSERT_EQ(cache->parked.size(), 1u);  // parked back, not destroyed
    EXPECT_EQ(cache->parked[0], ready);
    EXPECT_FALSE(ready->destroying());
    EXPECT_EQ(ready->parent(), pool);

    // Not in use: a fresh copy, destroyed at the end of its life.
    cache->inUse = false;
    Engine::Ref<Engine::SceneObject> fresh(Zel::UI::EffMgr::PlayEff("hit", host, 0.5f));
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh.get(), ready);
    EXPECT_EQ(cache->taken.size(), 1u);
    world.Step(0.6);
    EXPECT_FALSE(fresh);
    EXPECT_EQ(cache->parked.size(), 1u);
    // The manager would otherwise keep this cache, whose pool goes away with the world, for the
    // tests that follow.
    Zel::UI::EffMgr::SetBattleCache(nullptr);
}

// At 450 units a second the scroll is about 225 wide after half a second; the tolerance of 25
// leaves room for the frame steps. For exactly 225 the clip region would be 265 wide and the
// rollers would stand at -144.5 and 144.5.
TEST_F(Effects, TheScrollUnrollsToItsFullWidthAndReports) {
    auto* scroll = host->AddComponent<Zel::UI::ScrollAnimation>();
    scroll->panel = host->AddComponent<Engine::UIPanel>();
    scroll->leftRoller = Engine::SceneObject::Create("left", host);
    scroll->rightRoller = Engine::SceneObject::Create("right", host);
    int done = 0;
    scroll->mActionWhenAnimated = [&] { ++done; };
    scroll->speed = 450;  // full width in a second
    world.Step(0.5);
    EXPECT_NEAR(scroll->size(), 225, 25);
    EXPECT_NEAR(scroll->panel->baseClipRegion().z, scroll->size() + 40, 0.01);
    EXPECT_NEAR(scroll->leftRoller->localPosition().x, -32 - scroll->size() / 2, 0.01);
    EXPECT_NEAR(scroll->rightRoller->localPosition().x, 32 + scroll->size() / 2, 0.01);
    world.Step(0.6);
    EXPECT_EQ(done, 1);
    // The component switches itself off after reporting, which is why another second does not
    // report again.
    EXPECT_FALSE(scroll->enabled());
    EXPECT_FLOAT_EQ(scroll->panel->baseClipRegion().w, 450);
    world.Step(1.0);
    EXPECT_EQ(done, 1);
}

// Names are given with a leading slash and reach the sink as "sound/hit". The limit counts the
// same sound on the same object: three calls are accepted, yet only two are playing.
TEST_F(Effects, SoundEffectsRespectTheSwitchAndTheLimit) {
    Engine::AudioSink& sink = Engine::AudioSink::Get();
    EXPECT_TRUE(SoundMgr::PlayEff(host, "/hit"));
    EXPECT_TRUE(SoundMgr::PlayEff(host, "/hit", 2));
    EXPECT_TRUE(SoundMgr::PlayEff(host, "/hit", 2));
    EXPECT_EQ(sink.PlayingCount(host, "sound/hit"), 2);
    // An empty name or no object is refused with false, the same answer as for a switched-off
    // sound.
    EXPECT_FALSE(SoundMgr::PlayEff(host, ""));
    EXPECT_FALSE(SoundMgr::PlayEff(nullptr, "/hit"));
    SoundMgr::EffEnable(false);
    EXPECT_FALSE(SoundMgr::PlayEff(host, "/other"));
    EXPECT_FALSE(SoundMgr::PlayUI(host, Zel::UI::EUISoundType::On));
    SoundMgr::EffEnable(true);
    EXPECT_TRUE(SoundMgr::PlayUI(host, Zel::UI::EUISoundType::On));
    EXPECT_TRUE(sink.IsPlayingUI("sound/ui/on"));
    SoundMgr::PlayEff(host, "/keep");
    // Takes names in the form PlayEff takes them, not in the sink's form.
    SoundMgr::ClearAllEffExcept({"/keep"});
    EXPECT_FALSE(sink.IsPlaying(host, "sound/hit"));
    EXPECT_TRUE(sink.IsPlaying(host, "sound/keep"));
    SoundMgr::ClearAllEff();
    EXPECT_FALSE(sink.IsPlaying(host));
}

TEST_F(Effects, MusicPlaysKnownTracksAndStopsForMissingOnes) {
    Engine::AudioSink& sink = Engine::AudioSink::Get();
    SoundMgr::PlayBG("/bg_home", true);
    EXPECT_EQ(sink.music(), "sound/bg_home");
    // Switching off stops the music but the track is remembered, so switching on again brings it
    // back without another PlayBG.
    SoundMgr::BgEnable(false);
    EXPECT_FALSE(sink.IsMusicPlaying());
    SoundMgr::BgEnable(true);
    EXPECT_EQ(sink.music(), "sound/bg_home");
    // A track that cannot be found ends the one before it instead of letting it play on.
    SoundMgr::PlayBG("/no_such_track", true);
    EXPECT_EQ(sink.music(), "");
    // Started again so that the empty name has something to stop.
    SoundMgr::PlayBG("/bg_home", true);
    SoundMgr::PlayBG("", true);
    EXPECT_EQ(sink.music(), "");
}

// Holds of the music by two holders in any order: the music is off while any holds it, and the last to let
// go gives back the setting from before the first took it; a second take or a let-go without a take by the
// same holder changes nothing.
TEST_F(Effects, OverlappingMusicHoldsGiveBackThePlayersSettingOnceTheLastLetsGo) {
    // Both strings are read in step, so they must have the same length. In "abAB" with "0001", a
    // takes and the music goes off, b takes and it stays off, a lets go while b still holds, and
    // only when b lets go does it come on again.
    struct Case {
        const char* what;
        bool musicOn;
        const char* steps;           // a/b take, A/B let go, for holders a and b
        const char* musicAfterEach;  // '1' music on, '0' off, after each step
    };
    for (const Case& c :
         {Case{"one hold", true, "aA", "01"}, Case{"music was off", false, "aA", "00"},
          Case{"taken twice", true, "aaA", "001"}, Case{"let go without a take", true, "AaAA", "1011"},
          Case{"let go without a take, music off", false, "A", "0"},
          Case{"overlapping, first out first", true, "abAB", "0001"},
          Case{"overlapping, last out first", true, "abBA", "0001"},
          Case{"overlapping, music off", false, "abAB", "0000"},
          Case{"one after the other", true, "aAbB", "0101"}}) {
        // This is the player's own setting, made before a holder exists; it is what must be back
        // at the end.
        SoundMgr::BgEnable(c.musicOn);
        {
            // The holders live in a scope of their own, so the check after it also covers what
            // their destructors do.
            Zel::UI::BgMusicHold a;
            Zel::UI::BgMusicHold b;
            for (size_t i = 0; c.steps[i]; ++i) {
                Zel::UI::BgMusicHold& holder = (c.steps[i] == 'a' || c.steps[i] == 'A') ? a : b;
                // Take answers with the player's setting, not with the current state: in "ab" the
                // second holder gets true although the first has already turned the music off.
                if (c.steps[i] == 'a' || c.steps[i] == 'b')
                    EXPECT_EQ(holder.Take(), c.musicOn) << c.what << " step " << i;
                else
                    holder.Release();
                EXPECT_EQ(SoundMgr::BgEnable(), c.musicAfterEach[i] == '1') << c.what << " step " << i;
            }
        }
        EXPECT_EQ(SoundMgr::BgEnable(), c.musicOn) << c.what << ": after the holders went";
    }
    // A holder that goes while holding lets go.
    SoundMgr::BgEnable(true);
    {
        Zel::UI::BgMusicHold gone;
        gone.Take();
        EXPECT_FALSE(SoundMgr::BgEnable());
    }
    EXPECT_TRUE(SoundMgr::BgEnable());
}

// 4 of 10 gives 0.4. CloseView does not close at once: three frames of a thirtieth of a second
// bring the bar to full with the view still open, and only after that does it go and run the end
// action, once.
TEST_F(Effects, TheLoadingViewRunsUpToFullThenClosesAndRunsTheEndAction) {
    auto* loading =
        world.ui->Open<Zel::UI::LoadingView>(Zel::UI::LoadingView::PATH, Zel::UI::EUILayer::Loading);
    ASSERT_NE(loading, nullptr);
    loading->SetTotalNum(10);
    loading->SetCurrNum(4);
    EXPECT_FLOAT_EQ(loading->Progress(), 0.4f);
    int ended = 0;
    loading->CloseView([&] { ++ended; });
    world.Step(1.0 / 30, 3);
    EXPECT_FLOAT_EQ(loading->Progress(), 1.0f);
    EXPECT_TRUE(world.ui->IsOpening(Zel::UI::LoadingView::PATH));
    world.Step(0.25, 2);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(world.ui->IsOpening(Zel::UI::LoadingView::PATH));
}

}  // namespace
