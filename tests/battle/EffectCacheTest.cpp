#include <algorithm>
#include <vector>

#include "BattleTestWorld.h"
#include "ui/effect/DelayDestroy.h"
#include "ui/effect/EffMgr.h"

using namespace BattleTest;
using Zel::UI::EffMgr;

namespace {

// Preloads a battle of two heroes into the cache and waits until it is in use.
void Preload(BattleWorld& world) {
    auto info = BattleWorld::StartInfo(101, 1);
    info->mySoldierInfoList = {HeroRecord(Hero("a", {}, {1001}, Attributes(10, 1, 1)), 0)};
    bool done = false;
    BattleResMgr::instance->preLoadResComplete.Add(&done, [&] { done = true; });
    BattleResMgr::instance->PreLoadRes(info);
    for (int i = 0; i < 600 && !done; ++i) world.Step(1.0 / 30);
    BattleResMgr::instance->preLoadResComplete.Remove(&done);
    ASSERT_TRUE(done);
}

std::vector<Engine::SceneObject*> Parked(BattleResMgr* res) {
    std::vector<Engine::SceneObject*> out;
    for (const auto& c : res->gameObject()->children())
        if (c->name() == "eff/shadow" && !c->activeSelf())
            out.push_back(c.get());
    return out;
}

}  // namespace

TEST(EffectCache, EffectsComeFromTheBattleCacheAndAreParkedBackAfterTheirLife) {
    BattleWorld world;
    BattleResMgr* res = BattleResMgr::instance;
    EXPECT_EQ(EffMgr::BattleCache(), nullptr);  // nothing cached yet
    Preload(world);
    ASSERT_NE(EffMgr::BattleCache(), nullptr);

    const std::vector<Engine::SceneObject*> before = Parked(res);
    ASSERT_EQ(before.size(), 12u);
    Engine::SceneObject* parent = Engine::SceneObject::Create("fighter");
    Engine::SceneObject* effect = EffMgr::PlayEff("shadow", parent, {1, 0, 2}, 0.5f, false, false, 2.0f);
    ASSERT_NE(effect, nullptr);
    EXPECT_NE(std::find(before.begin(), before.end(), effect), before.end());  // one of the parked copies
    EXPECT_EQ(effect->parent(), parent);
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_EQ(effect->localScale().x, 2.0f);
    EXPECT_EQ(res->PooledCount("eff/shadow"), 12u);  // nothing new was built
    EXPECT_EQ(Parked(res).size(), 11u);

    Engine::Ref<Engine::SceneObject> kept(effect);
    world.Step(0.6);
    world.Step(1.0 / 30);
    ASSERT_TRUE(kept);  // parked, not destroyed
    EXPECT_EQ(effect->parent(), res->gameObject());
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_EQ(effect->localScale().x, 1.0f);
    EXPECT_EQ(Parked(res).size(), 12u);

    // Taken again for an effect without end: it stays out.
    Engine::SceneObject* again = EffMgr::PlayEff("shadow", parent);
    EXPECT_NE(std::find(before.begin(), before.end(), again), before.end());
    world.Step(5.0);
    EXPECT_EQ(again->parent(), parent);
    EXPECT_TRUE(again->activeSelf());
}

TEST(EffectCache, TheCacheIsGoneWithItsBattleAndItsManager) {
    BattleWorld world;
    BattleResMgr* res = BattleResMgr::instance;
    Preload(world);
    Engine::SceneObject* parent = Engine::SceneObject::Create("fighter");
    Engine::Ref<Engine::SceneObject> out(EffMgr::PlayEff("shadow", parent, 1.0f));
    ASSERT_TRUE(out);

    res->Clear();
    EXPECT_EQ(EffMgr::BattleCache(), nullptr);
    // A fresh effect is built, and one still out is destroyed at the end of its life instead of parked.
    Engine::SceneObject* fresh = EffMgr::PlayEff("shadow", parent, 0.2f);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(res->PooledCount("eff/shadow"), 0u);
    Engine::Ref<Engine::SceneObject> freshRef(fresh);
    world.Step(1.1);
    world.Step(1.0 / 30);
    EXPECT_FALSE(out);
    EXPECT_FALSE(freshRef);

    // A new battle installs it again; the manager's end removes it.
    Preload(world);
    EXPECT_NE(EffMgr::BattleCache(), nullptr);
    Engine::SceneObject::Destroy(world.managers);
    world.Step(1.0 / 30);
    EXPECT_EQ(EffMgr::BattleCache(), nullptr);
}

// The effects taken from the cache are looks only: the same fight with effects built afresh goes the same
// way.
TEST(EffectCache, ABattleFoughtWithTheCacheInUseIsTheSameFight) {
    std::vector<std::string> logs[2];
    for (int run = 0; run < 2; ++run) {
        BattleWorld world;
        auto info = BattleWorld::StartInfo(101, 11);
        BattleWorld::AddDefaultHeroes(*info);
        world.Open(info);
        ASSERT_NE(EffMgr::BattleCache(), nullptr);
        if (run == 1)
            EffMgr::SetBattleCache(nullptr);
        ASSERT_TRUE(world.RunToEnd());
        logs[run] = world.log;
    }
    EXPECT_FALSE(logs[0].empty());
    EXPECT_EQ(logs[0], logs[1]);
}
