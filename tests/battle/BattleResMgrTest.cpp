/*
 * Exercises the battle's resource manager: what a preload counts and pools, how pooled objects are
 * handed out and parked, and how progress reaches the loading view. A preload takes a set-up,
 * works out the effects and bodies it needs and spreads the work over frames, so tests step the
 * world until the completion event fires. The manager is reached through its static instance and
 * keeps its set-up until the battle is cleared. Reward boxes of team battles are covered too,
 * since they reuse the same pool.
 */
#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include "BattleTestWorld.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UIRoot.h"
#include "framework/hub/Facade.h"
#include "home/homenew/HomeNewProxy.h"
#include "tests/support/TestProviders.h"
#include "ui/UIMgr.h"
#include "ui/alert/LoadingView.h"
#include "ui/alert/ServerWarLoadingView.h"

using namespace BattleTest;

namespace {
// Preloads `info` with hero a (skills 1004 and 1001) and hero b (1001); true once the preload completed.
// `atOnce`: whether it had completed before the first frame.
bool PreloadTwoHeroes(BattleWorld& world, BattleResMgr* res, std::shared_ptr<BattleStartInfo> info,
                      bool* atOnce = nullptr) {
    // The skill mix decides the counts tested below: a has 1004 and 1001, b only 1001, and both
    // have 1001 as their normal attack as well.
    info->mySoldierInfoList = {HeroRecord(Hero("a", {1004}, {1001}, Attributes(10, 1, 1)), 0),
                               HeroRecord(Hero("b", {}, {1001}, Attributes(10, 1, 1)), 1)};
    bool done = false;
    // The handler is added before the preload starts, because completion may fire inside that
    // call.
    res->preLoadResComplete.Add(&done, [&] { done = true; });
    res->PreLoadRes(info);
    // Noted before the first frame is stepped; afterwards a late completion could not be told from
    // an immediate one.
    if (atOnce)
        *atOnce = done;
    // At most 300 frames, 10 seconds of battle time, so a preload that never completes gives false
    // and does not hang.
    for (int i = 0; i < 300 && !done; ++i) world.Step(1.0 / 30);
    // The handler refers to a local variable and must be gone before the function returns.
    res->preLoadResComplete.Remove(&done);
    return done;
}
}  // namespace

TEST(BattleResMgr, PreloadCountsEffectsCapsThemAndBuildsTheBodies) {
    BattleWorld world;
    BattleResMgr* res = BattleResMgr::instance;
    auto info = BattleWorld::StartInfo(101, 1);
    // The born effect is counted once per hero.
    bool done = false;
    // A second listener next to the helper's own. It stays registered, so it also catches the
    // immediate completion at the end of the test.
    res->preLoadResComplete.Add(&done, [&] { done = true; });
    bool atOnce = true;
    ASSERT_TRUE(PreloadTwoHeroes(world, res, info, &atOnce));
    EXPECT_FALSE(atOnce);
    ASSERT_TRUE(done);
    EXPECT_TRUE(res->MUsing());
    const auto& counts = res->PreloadCounts();
    auto count = [&](const std::string& p) {
        // -1 stands for a path that was never counted, which keeps it apart from a path listed
        // with 0.
        auto it = counts.find(p);
        return it == counts.end() ? -1 : it->second;
    };
    EXPECT_EQ(count("eff/dead"), 4);
    EXPECT_EQ(count("eff/shadow"), 12);
    // Listed with 0: the view's asset is part of the preload, but no copy of it is put in the
    // pool.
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
    // The shortcut keeps the first set-up; the second object is not stored in its place.
    EXPECT_EQ(res->CachedBattleStartInfo(), info);
}

// The fixture's skills with buffs: 1001 hands out buffs 9001 and 9002, 1004 buff 9001 and an unknown 9009.
std::shared_ptr<ZelTest::MemoryProvider> SkillsWithBuffs() {
    // Reads the fixture's skill table and adds one column to each line, leaving the file itself
    // untouched.
    std::ifstream in(std::string(ZEL_FIXTURES) + "/battle/config/skill.csv");
    std::ostringstream out;
    std::string line;
    // The first line gets the column's name. The later ones are matched by their leading id
    // including the comma, so 1001 does not match a longer id such as 10010; rows of other skills
    // get an empty cell.
    for (bool header = true; std::getline(in, line); header = false) {
        std::string cell;
        if (header)
            cell = "Buff";
        else if (line.rfind("1001,", 0) == 0)
            cell = "9001:1:100;9002:1:100";
        else if (line.rfind("1004,", 0) == 0)
            cell = "9001:1:100;9009:1:100";
        out << line << "," << cell << "\n";
    }
    auto memory = std::make_shared<ZelTest::MemoryProvider>();
    memory->Put("config/skill", out.str());
    // 9001 has an effect, 9002 has a row without one, and 9009 is left out on purpose to cover a
    // buff with no row.
    memory->Put("config/buff", "BuffID,EffectRes,BuffResult\n9001,stun,44:1:0\n9002,,44:1:0\n");
    return memory;
}

TEST(BattleResMgr, TheSkillsBuffEffectsArePreloadedOnceEach) {
    BattleWorld world;
    auto memory = SkillsWithBuffs();
    Engine::Resources::Get().AddProvider(memory);
    // Cleared after the provider is in place: tables cached earlier would hide its rows.
    Zel::Game::ConfigCacheRegistry::ClearAll();
    BattleResMgr* res = BattleResMgr::instance;
    ASSERT_TRUE(PreloadTwoHeroes(world, res, BattleWorld::StartInfo(101, 1)));
    const auto& counts = res->PreloadCounts();
    // 1004 and 1001 of a, a's normal attack 1001, b's 1001 twice: the first count 1, then one more each.
    ASSERT_TRUE(counts.contains("eff/stun"));
    // Five uses, of which the first sets 1 and the other four add one each: 1 + 4 = 5.
    EXPECT_EQ(counts.at("eff/stun"), 5);
    EXPECT_EQ(res->PooledCount("eff/stun"), 5u);
    // A buff without an effect, or without a row, reserves nothing.
    EXPECT_FALSE(counts.contains("eff/"));
    // Providers are global, so the altered tables are taken out again for the tests that follow.
    Engine::Resources::Get().RemoveProvider(memory.get());
}

TEST(BattleResMgr, ThePreloadPutsTheHomeTownAwayBeforeTheBodiesAreBuilt) {
    BattleWorld world;
    Engine::SceneObject* town = Engine::SceneObject::Create("HomeNew");
    town->AddComponent<Zel::HomeNew::Model::HomeNewProxy>();
    world.Step(1.0 / 30);
    // Shows that the town was really there; without this the null check below would prove nothing.
    ASSERT_NE(Zel::HomeNew::Model::HomeNewProxy::Instance(), nullptr);
    auto info = BattleWorld::StartInfo(101, 1);
    BattleWorld::AddDefaultHeroes(*info);
    world.Open(info);
    EXPECT_EQ(Zel::HomeNew::Model::HomeNewProxy::Instance(), nullptr) << "the client's installer removed it";
    EXPECT_TRUE(BattleResMgr::instance->MUsing());
}

TEST(BattleResMgr, PooledObjectsComeBackAndParkedOnesAreReused) {
    BattleWorld world;
    BattleResMgr* res = BattleResMgr::instance;
    Engine::SceneObject* a = res->GetResource("eff/spark");  // no list yet: made fresh, a cube
    ASSERT_TRUE(a);
    a->localPosition({3, 4, 5});
    // Giving an object back switches it off, hangs it under the manager and resets its local
    // position, so the next user does not inherit the place 3, 4, 5.
    res->DestroyRescource(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->parent(), res->gameObject());
    EXPECT_EQ(a->localPosition().x, 0);
    // The parked object comes back, not a new one, and is switched on again.
    EXPECT_EQ(res->GetResource("eff/spark"), a);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_NE(res->GetResource("eff/spark"), a);  // in use: a second one
    res->DestroyRescource(nullptr);               // logged, ignored
    Engine::SceneObject* node = Engine::SceneObject::Create("node");
    for (int i = 0; i < 3; ++i) Engine::SceneObject::Create("c", node);
    res->DestroyChildren(node);
    // The children are gone right after the call, without waiting for a frame.
    EXPECT_EQ(node->childCount(), 0);
    res->DestroyChildren(nullptr);
}

// Effects are found the way every asset is: the language's folder first, then the default one, then the plain
// path; only an asset found nowhere becomes a cube.
TEST(BattleResMgr, EffectsLoadFromTheLanguageFoldersAndOnlyAMissingOneIsACube) {
    BattleWorld world;
    Engine::UILayout::Install();  // the effects here are small layouts
    auto memory = std::make_shared<ZelTest::MemoryProvider>();
    // The shadow exists only in the default language folder and the spark only under the plain
    // path, so each one tests a different step of the search. Their inner objects show that the
    // asset was loaded, because the substitute cube has no children.
    memory->Put("i18n_default/eff/shadow",
                "<layout><object name=\"shadow\"><object name=\"disc\"/></object></layout>", ".xml");
    memory->Put("eff/spark", "<layout><object name=\"spark\"><object name=\"flash\"/></object></layout>",
                ".xml");
    Engine::Resources::Get().AddProvider(memory);
    BattleResMgr* res = BattleResMgr::instance;
    ASSERT_TRUE(PreloadTwoHeroes(world, res, BattleWorld::StartInfo(101, 1)));
    size_t shadows = 0;
    // Pooled objects hang under the manager and carry their path as name, which is how they are
    // found here.
    for (const auto& c : res->gameObject()->children())
        if (c->name() == "eff/shadow") {
            ++shadows;
            EXPECT_NE(c->Find("disc"), nullptr) << "a preloaded shadow is the language folder's asset";
        }
    EXPECT_EQ(shadows, 12u);
    Engine::SceneObject* spark = res->GetResource("eff/spark");
    ASSERT_NE(spark, nullptr);
    EXPECT_NE(spark->Find("flash"), nullptr);
    // A missing asset still gives an object, so callers can use the result without a null check.
    Engine::SceneObject* none = res->GetResource("eff/nowhere");
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->childCount(), 0);
    Engine::Resources::Get().RemoveProvider(memory.get());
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
    // Effects are parked under the same object, so only inactive children that carry a soldier
    // count.
    for (const auto& c : BattleResMgr::instance->gameObject()->children())
        if (c->GetComponent<SoldierInstance>() && !c->activeSelf())
            ++pooledInactive;
    // Four wave bodies were preloaded and wave 0 took two of them: 4 - 2 = 2 are left.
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
    // A wave with nobody in it has no death to end it, so the battle would never finish if it were
    // not cleared at its start.
    ASSERT_TRUE(world.RunToEnd());
    EXPECT_EQ(world.battle->EBattleEndType(), EBattleEndType::Normal);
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
    // The loop ends with the first completion; the count has to be exactly 1, so a double call
    // would show.
    for (int i = 0; i < 300 && done == 0; ++i) world.Step(1.0 / 30);
    EXPECT_EQ(done, 1);
    // The entry takes its own handler off the event. Left there, a later preload would call this
    // callback again.
    EXPECT_TRUE(BattleResMgr::instance->preLoadResComplete.Empty());
    // Clearing the battle ends the use of the manager and drops the cached set-up, so the next
    // preload cannot take the shortcut for the same enemy.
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
    // Eight drops, because each lands at a varying place and all have to stay in range: from the
    // node's 10 and 20, x and z may go 3 down and 2 up, and the height stays at 1.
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
        // The foot node carries the tag and the collider, so it is what a tap on the box meets.
        Engine::SceneObject* foot = b->FindDeep("_transformFoot");
        ASSERT_TRUE(foot);
        EXPECT_EQ(foot->tag(), "teambattleBox");
    }
    // Parked and dropped again: the same object, still one collider.
    Engine::SceneObject* first = boxes[0];
    // First out of the battle's list, then into the pool. In this order the battle never lists a
    // parked box.
    world.battle->RemoveBoxDownEffect(first);
    BattleResMgr::instance->DestroyRescource(first);
    world.battle->ShowBoxDown(node);
    EXPECT_EQ(world.battle->BoxDownEffects().back(), first);
    // A reused box already has the collider from its first drop, so dropping it again must not add
    // another.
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
    // Both handlers write into one list, which shows their order as well as their number.
    world.battle->createTeamBattleRewardHandler.Add(
        &seen, [&](Engine::SceneObject*, Engine::SceneObject* n) { seen.push_back("open " + n->name()); });
    world.battle->destroyTeamBattleRewardHandler.Add(&seen, [&] { seen.push_back("close"); });
    world.battle->ShowBoxOpen(node);
    EXPECT_EQ(seen, std::vector<std::string>{"open box"});
    // 0.5 s is under the one second and nothing closes. The next step brings 0.5 + 0.6 = 1.1 s and
    // the close arrives, once.
    world.Step(0.5, 1);
    EXPECT_EQ(seen.size(), 1u);
    world.Step(0.6, 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"open box", "close"}));
}

// --- the loading view

namespace {

// A battle world with the UI tree that the loading views need. The root object is kept across
// scene loads, so the UI manager and its open views stay when the battle changes scenes.
struct LoadingWorld : BattleWorld {
    Zel::UI::UIMgr* ui = nullptr;
    LoadingWorld() {
        Engine::UICamera::SetScreenSize(1280, 720);
        Engine::SceneObject* root = Engine::SceneObject::Create("ui_root");
        Engine::SceneObject::DontDestroyOnLoad(root);
        root->AddComponent<Engine::UIRoot>()->manualHeight = 720;
        Engine::SceneObject::Create("camera", root)->AddComponent<Engine::UICamera>();
        root->AddComponent<Observers::Facade>();
        ui = root->AddComponent<Zel::UI::UIMgr>();
        // A step of zero seconds lets the new components start without moving the clock.
        runtime.Step(0.0);
    }

    // Preloads and records the view's current count after each frame.
    std::vector<int32_t> Preload(std::shared_ptr<BattleStartInfo> info,
                                 Zel::UI::Component::ILoadingView*& view) {
        BattleResMgr* res = BattleResMgr::instance;
        bool done = false;
        res->preLoadResComplete.Add(&done, [&] { done = true; });
        res->PreLoadRes(info);
        // Read after the preload call, which opens the view or takes over one already open. The
        // result goes out through the reference parameter.
        view = res->LoadingView();
        std::vector<int32_t> seen;
        for (int i = 0; i < 300 && !done; ++i) {
            runtime.Step(1.0 / 30);
            // The two views name their count differently and it is not read through the common
            // interface, so the concrete type is tried.
            if (auto* lv = dynamic_cast<Zel::UI::LoadingView*>(view))
                seen.push_back(lv->CurrNum());
            else if (auto* sw = dynamic_cast<Zel::UI::ServerWarLoadingView*>(view))
                seen.push_back(sw->CurrentNum());
        }
        // Taken off before the local flag it writes to goes out of scope.
        res->preLoadResComplete.Remove(&done);
        EXPECT_TRUE(done);
        return seen;
    }
};

// The total a loading view must show: one step for each path, one for each soldier body and one
// for each pooled copy. A path with count 12 adds 1 + 12 = 13, the battle view with count 0 adds
// only 1.
int32_t ExpectedTotal(const BattleResMgr& res) {
    int32_t total = static_cast<int32_t>(res.PreloadCounts().size() + res.SoldierInstanceCount());
    for (const auto& [path, count] : res.PreloadCounts()) total += count;
    return total;
}

}  // namespace

TEST(BattleResMgrLoading, ThePreloadOpensTheLoadingViewAndRunsItUpToItsTotalOverTheFrames) {
    LoadingWorld world;
    auto info = BattleWorld::StartInfo(101, 1);
    BattleWorld::AddDefaultHeroes(*info);
    Zel::UI::Component::ILoadingView* view = nullptr;
    std::vector<int32_t> seen = world.Preload(info, view);
    auto* loading = world.ui->Get<Zel::UI::LoadingView>(Zel::UI::LoadingView::PATH);
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(view, loading);
    // The view must sit on the loading layer.
    EXPECT_EQ(world.ui->GetOriginalLayer(loading->gameObject()),
              static_cast<int32_t>(Zel::UI::EUILayer::Loading));
    const int32_t total = ExpectedTotal(*BattleResMgr::instance);
    EXPECT_EQ(loading->TotalNum(), total);
    EXPECT_EQ(loading->CurrNum(), total);
    EXPECT_FLOAT_EQ(loading->Progress(), 1.0f);
    // The count moves over many frames and never goes back.
    ASSERT_GT(seen.size(), 10u);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    // The first frame may do less than half of the work; a preload done in one go would start at
    // the total.
    EXPECT_LT(seen.front(), total / 2);
    // More than five frames have to show a count strictly between 0 and the total, so the bar
    // really moves.
    EXPECT_GT(std::count_if(seen.begin(), seen.end(), [&](int32_t c) { return c > 0 && c < total; }), 5);
}

TEST(BattleResMgrLoading, AnOpenLoadingViewIsReusedWithItsCountsClearedAndAHigherTotalKept) {
    LoadingWorld world;
    auto* open = world.ui->Open<Zel::UI::LoadingView>(Zel::UI::LoadingView::PATH, Zel::UI::EUILayer::Loading);
    ASSERT_NE(open, nullptr);
    // A full view with 5 of 5 would look finished from the first frame if its counts were carried
    // over.
    open->SetTotalNum(5);
    open->SetCurrNum(5);
    auto info = BattleWorld::StartInfo(101, 1);
    BattleWorld::AddDefaultHeroes(*info);
    Zel::UI::Component::ILoadingView* view = nullptr;
    world.Preload(info, view);
    // The same object is used again, so the screen does not change when the preload begins.
    EXPECT_EQ(view, open);
    // Cleared first: the old 5 of 5 does not count towards the preload.
    EXPECT_EQ(open->TotalNum(), ExpectedTotal(*BattleResMgr::instance));
    EXPECT_EQ(open->CurrNum(), open->TotalNum());
}

TEST(BattleResMgrLoading, TheServerWarsShowTheirOwnLoadingViewWithBothSides) {
    for (auto type : {Zel::Game::EMapSubType::ServerJiFenWar, Zel::Game::EMapSubType::ServerZhengbaWar}) {
        SCOPED_TRACE(static_cast<int>(type));
        // A new world for each type, so that the view opened for the first one cannot satisfy the
        // checks of the second.
        LoadingWorld world;
        auto info = BattleWorld::StartInfo(101, 1);
        BattleWorld::AddDefaultHeroes(*info);
        // Set before the preload, because the subtype decides which loading view is opened.
        info->eMapSubType = type;
        info->myPlayerName = "Ann";
        info->myServerName = "S1";
        info->myFightingCapacity(1200);
        // All values differ between the two sides, photo ids included, so mixed-up sides would
        // fail the checks.
        info->myPhotoId = 101;
        info->enemyPlayerName = "Bob";
        info->enemyServerName = "S7";
        info->enemyFightingCapacity(3400);
        info->enemyPhotoId = 102;
        Zel::UI::Component::ILoadingView* view = nullptr;
        world.Preload(info, view);
        // The ordinary loading view must not have been opened beside it.
        EXPECT_EQ(world.ui->Get(Zel::UI::LoadingView::PATH), nullptr);
        auto* war = world.ui->Get<Zel::UI::ServerWarLoadingView>(Zel::UI::ServerWarLoadingView::PREFAB_PATH);
        ASSERT_NE(war, nullptr);
        EXPECT_EQ(view, war);
        EXPECT_EQ(war->Mine().name, "Ann");
        EXPECT_EQ(war->Mine().server, "S1");
        EXPECT_EQ(war->Mine().fightingCapacity, 1200u);
        EXPECT_EQ(war->Mine().photoId, 101u);
        EXPECT_EQ(war->Enemy().name, "Bob");
        EXPECT_EQ(war->Enemy().server, "S7");
        EXPECT_EQ(war->Enemy().fightingCapacity, 3400u);
        EXPECT_EQ(war->Enemy().photoId, 102u);
        EXPECT_EQ(war->CurrentNum(), war->TotalNum());
        // Guards the comparison above, which would also hold for 0 of 0.
        EXPECT_GT(war->TotalNum(), 0);
    }
}
