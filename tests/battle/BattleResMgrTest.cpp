#include "BattleTestWorld.h"

using namespace BattleTest;

TEST(BattleResMgr, PreloadCountsEffectsCapsThemAndBuildsTheBodies) {
    BattleWorld world;
    BattleResMgr* res = BattleResMgr::instance;
    auto info = BattleWorld::StartInfo(101, 1);
    // The born effect is counted once per hero.
    info->mySoldierInfoList = {HeroRecord(Hero("a", {1004}, {1001}, Attributes(10, 1, 1)), 0),
                               HeroRecord(Hero("b", {}, {1001}, Attributes(10, 1, 1)), 1)};
    bool done = false;
    res->preLoadResComplete.Add(&done, [&] { done = true; });
    res->PreLoadRes(info);
    EXPECT_FALSE(done);
    for (int i = 0; i < 300 && !done; ++i) world.Step(1.0 / 30);
    ASSERT_TRUE(done);
    EXPECT_TRUE(res->MUsing());
    const auto& counts = res->PreloadCounts();
    auto count = [&](const std::string& p) {
        auto it = counts.find(p);
        return it == counts.end() ? -1 : it->second;
    };
    EXPECT_EQ(count("eff/dead"), 4);
    EXPECT_EQ(count("eff/shadow"), 12);
    EXPECT_EQ(count("ui/battle/battle_view"), 0);
    EXPECT_EQ(count("eff/born"), 2);
    // "hit_blade" of a's 1004 and 1001 and its normal attack 1001, then b's 1001 twice: 8 + 4 = 12.
    EXPECT_EQ(count("eff/hit_blade"), 12);
    EXPECT_EQ(count("eff/slash"), 1);  // a release effect starts at 1
    EXPECT_EQ(res->PooledCount("eff/shadow"), 12u);
    EXPECT_EQ(res->PooledCount("ui/battle/battle_view"), 0u);
    // Two heroes and the wave monsters (wave 0: two wolves; wave 1: shaman and wolf).
    EXPECT_EQ(res->SoldierInstanceCount(), 6u);

    // The same enemy again: nothing is loaded, completion at once.
    done = false;
    auto again = BattleWorld::StartInfo(101, 2);
    res->PreLoadRes(again);
    EXPECT_TRUE(done);
    EXPECT_EQ(res->CachedBattleStartInfo(), info);
}

TEST(BattleResMgr, PooledObjectsComeBackAndParkedOnesAreReused) {
    BattleWorld world;
    BattleResMgr* res = BattleResMgr::instance;
    Engine::SceneObject* a = res->GetResource("eff/spark");  // no list yet: made fresh, a cube
    ASSERT_TRUE(a);
    a->localPosition({3, 4, 5});
    res->DestroyRescource(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->parent(), res->gameObject());
    EXPECT_EQ(a->localPosition().x, 0);
    EXPECT_EQ(res->GetResource("eff/spark"), a);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_NE(res->GetResource("eff/spark"), a);  // in use: a second one
    res->DestroyRescource(nullptr);               // logged, ignored
    Engine::SceneObject* node = Engine::SceneObject::Create("node");
    for (int i = 0; i < 3; ++i) Engine::SceneObject::Create("c", node);
    res->DestroyChildren(node);
    EXPECT_EQ(node->childCount(), 0);
    res->DestroyChildren(nullptr);
}

TEST(BattleResMgr, AWaveBodyIsFoundInThePoolOnlyForItsOwnWave) {
    BattleWorld world;
    auto info = BattleWorld::StartInfo(101, 1);
    BattleWorld::AddDefaultHeroes(*info);
    world.Open(info);
    world.Step(1.0 / 30, 3);
    // Preloaded monster records carry wave 0: the two wave-0 wolves came from the pool, the wave-1 bodies
    // were built afresh (the pool still holds the two unused preloaded wave-1 bodies).
    size_t pooledInactive = 0;
    for (const auto& c : BattleResMgr::instance->gameObject()->children())
        if (c->GetComponent<SoldierInstance>() && !c->activeSelf())
            ++pooledInactive;
    EXPECT_EQ(pooledInactive, 2u);
    ASSERT_EQ(world.battle->StageEnemyList().size(), 2u);
    EXPECT_EQ(world.battle->StageEnemyList()[0].size(), 2u);
    EXPECT_EQ(world.battle->StageEnemyList()[1].size(), 2u);
}

TEST(BattleResMgr, AnEmptyWaveIsClearedAtOnceInsteadOfHoldingTheBattle) {
    BattleWorld world;
    auto info = BattleWorld::StartInfo(106, 1);
    BattleWorld::AddDefaultHeroes(*info);
    world.Open(info);
    ASSERT_TRUE(world.RunToEnd());
    EXPECT_EQ(world.battle->eBattleEndType(), EBattleEndType::Normal);
    EXPECT_GT(world.battle->StarNum(), 0);
}

TEST(BattleResMgr, TheMainControllersEntryPreloadsOnceAndNamesTheScene) {
    BattleWorld world;
    Zel::Game::IBattleEntry* entry = Zel::Game::GameController::BattleEntry();
    ASSERT_TRUE(entry);
    auto info = BattleWorld::StartInfo(101, 1);
    BattleWorld::AddDefaultHeroes(*info);
    EXPECT_EQ(entry->BattleSceneName(*info), "battle_scene");
    EXPECT_EQ(entry->MapSubType(*info), Zel::Game::EMapSubType::Normal);
    int done = 0;
    entry->PreLoadRes(info, [&] { ++done; });
    for (int i = 0; i < 300 && done == 0; ++i) world.Step(1.0 / 30);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(BattleResMgr::instance->preLoadResComplete.Empty());
    entry->ClearBattle();
    EXPECT_FALSE(BattleResMgr::instance->MUsing());
    EXPECT_FALSE(BattleResMgr::instance->CachedBattleStartInfo());
}

TEST(TeamBattleHooks, BoxesDropNearTheNodeAndKeepOneColliderWhenReused) {
    BattleWorld world;
    auto info = BattleWorld::StartInfo(101, 4);
    BattleWorld::AddDefaultHeroes(*info);
    world.Open(info);
    world.Step(1.0 / 30);
    Engine::SceneObject* node = Engine::SceneObject::Create("boss");
    node->position({10, 1, 20});
    for (int i = 0; i < 8; ++i) world.battle->ShowBoxDown(node);
    auto boxes = world.battle->BoxDownEffects();
    ASSERT_EQ(boxes.size(), 8u);
    for (Engine::SceneObject* b : boxes) {
        Engine::Vector3 p = b->position();
        EXPECT_GE(p.x, 7);
        EXPECT_LE(p.x, 12);
        EXPECT_GE(p.z, 17);
        EXPECT_LE(p.z, 22);
        EXPECT_FLOAT_EQ(p.y, 1);
        Engine::SceneObject* foot = b->FindDeep("_transformFoot");
        ASSERT_TRUE(foot);
        EXPECT_EQ(foot->tag(), "teambattleBox");
    }
    // Parked and dropped again: the same object, still one collider.
    Engine::SceneObject* first = boxes[0];
    world.battle->RemoveBoxDownEffect(first);
    BattleResMgr::instance->DestroyRescource(first);
    world.battle->ShowBoxDown(node);
    EXPECT_EQ(world.battle->BoxDownEffects().back(), first);
    EXPECT_EQ(first->FindDeep("_transformFoot")->GetComponents<Engine::CapsuleCollider>().size(), 1u);
    world.battle->ClearOpenBoxEffects();
    EXPECT_TRUE(world.battle->BoxDownEffects().empty());
}

TEST(TeamBattleHooks, AnOpenedBoxShowsItsRewardForOneSecond) {
    BattleWorld world;
    auto info = BattleWorld::StartInfo(101, 4);
    BattleWorld::AddDefaultHeroes(*info);
    world.Open(info);
    world.Step(1.0 / 30);
    Engine::SceneObject* node = Engine::SceneObject::Create("box");
    std::vector<std::string> seen;
    world.battle->createTeamBattleRewardHandler.Add(
        &seen, [&](Engine::SceneObject*, Engine::SceneObject* n) { seen.push_back("open " + n->name()); });
    world.battle->destroyTeamBattleRewardHandler.Add(&seen, [&] { seen.push_back("close"); });
    world.battle->ShowBoxOpen(node);
    EXPECT_EQ(seen, std::vector<std::string>{"open box"});
    world.Step(0.5, 1);
    EXPECT_EQ(seen.size(), 1u);
    world.Step(0.6, 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"open box", "close"}));
}
