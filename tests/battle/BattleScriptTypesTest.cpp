// The battle as the scripts see it: a battle's set-up, the resource manager and the battle enumerations.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/BattleResMgr.h"
#include "battle/BattleStartInfo.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "framework/lua/LuaInterpreter.h"
#include "framework/lua/LuaValue.h"

namespace {

using GameBase::Core::LuaInterpreter;
using GameBase::Core::LuaValue;

// Shutting the interpreter down on both sides of a test means globals such as Probe do not carry
// over into the next one. The runtime is a member, so it already exists when the constructor body
// runs and still exists when the destructor body runs.
struct ScriptWorld {
    Engine::Runtime runtime;
    ScriptWorld() { LuaInterpreter::Shutdown(); }
    ~ScriptWorld() { LuaInterpreter::Shutdown(); }
    // The text is placed behind "return ", so it has to be a Lua expression. Statements must be
    // wrapped in a function that is called on the spot, as the made set-up below does. Only the
    // first returned value is kept, and a chunk that returns nothing gives a default LuaValue.
    LuaValue Eval(const std::string& expression) {
        auto values = LuaInterpreter::GetOrCreate().DoString("return " + expression, "probe");
        return values.empty() ? LuaValue() : values.front();
    }
};

TEST(BattleScriptTypes, ScriptsReadASetUpAndTheResourceManager) {
    ScriptWorld world;
    auto info = std::make_shared<Zel::Battle::Model::BattleStartInfo>();
    info->eMapSubType = Zel::Game::EMapSubType::Arena;
    info->randomSeed = 77;
    info->myPlayerName = "Liu";
    info->myFightingCapacity(1234567);
    // The resize adds null pointers, which the script must see as nil entries inside a real table.
    // Probe checks both halves: the type of the list, and its first entry under Lua's index 1.
    info->mySoldierInfoList.resize(3);  // three empty seats
    LuaInterpreter& lua = LuaInterpreter::GetOrCreate();
    lua.DoString(
        "function Probe(info) return info.eMapSubType, info.randomSeed, info.myPlayerName, "
        "info.myFightingCapacity, type(info.mySoldierInfoList), info.mySoldierInfoList[1] == nil end",
        "probe");
    auto r = lua.Call("Probe", {LuaValue::Shared(info)});
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(r[0].AsInteger(), static_cast<int64_t>(Zel::Game::EMapSubType::Arena));
    EXPECT_EQ(r[1].AsInteger(), 77);
    EXPECT_EQ(r[2].AsString(), "Liu");
    EXPECT_EQ(r[3].AsInteger(), 1234567);
    EXPECT_EQ(r[4].AsString(), "table");
    EXPECT_TRUE(r[5].AsBool());
    EXPECT_EQ(world.Eval("EMapSubType.Arena").AsInteger(), r[0].AsInteger());
    // The bonus sets and the hp by index are read; the reserves and the world boss's exploit stay inside.
    info->myOfficialRankPDValue.hpMax = 30;
    // The entries are written with key 2 first, so the order seen by the script cannot come from
    // the order of writing. Lua gets an array of pairs: [1][1] is the lowest key, 0, and [2][2] is
    // the hp stored under key 2, 150.
    info->enemyHpDic = {{2, 150.0f}, {0, 90.0f}};
    lua.DoString(
        "function Probe2(info) return info.myOfficialRankPDValue.hpMax, info.mySupportSoldierInfoList == "
        "nil, "
        "info.worldBossExploit == nil, info.enemyHpDic[1][1], info.enemyHpDic[2][2] end",
        "probe");
    auto more = lua.Call("Probe2", {LuaValue::Shared(info)});
    ASSERT_EQ(more.size(), 5u);
    EXPECT_FLOAT_EQ(static_cast<float>(more[0].AsNumber()), 30.0f);
    EXPECT_TRUE(more[1].AsBool());
    EXPECT_TRUE(more[2].AsBool());
    EXPECT_EQ(more[3].AsInteger(), 0) << "in index order";
    EXPECT_FLOAT_EQ(static_cast<float>(more[4].AsNumber()), 150.0f);
    // A script makes a set-up of its own and fills it.
    EXPECT_EQ(world
                  .Eval("(function() local made = BattleStartInfo.New() made.randomSeed = 5 "
                        "made.myFightingCapacity = 900 made.enemyPlayerName = 'Cao' "
                        "return made.randomSeed + made.myFightingCapacity end)()")
                  .AsInteger(),
              905);

    EXPECT_TRUE(world.Eval("BattleResMgr.instance == nil").AsBool());
    Engine::SceneObject* root = Engine::SceneObject::Create("battle");
    root->AddComponent<Zel::Battle::BattleResMgr>();
    // A zero-length step runs a frame without moving the clock, so the manager is read after a
    // frame but before time has passed.
    world.runtime.Step(0.0);
    EXPECT_FALSE(world.Eval("BattleResMgr.instance.MUsing").AsBool());
    EXPECT_EQ(world.Eval("BattleResMgr.instance.SoldierInstanceCount").AsInteger(), 0);
    EXPECT_EQ(world.Eval("BattleResMgr.instance:PooledCount('effect/none')").AsInteger(), 0);
    EXPECT_TRUE(world.Eval("BattleResMgr.instance.CachedBattleStartInfo == nil").AsBool());
    Engine::SceneObject::Destroy(root);
    // The object is destroyed first and a frame is run before the global is read again, so the
    // check does not depend on the removal taking effect inside Destroy.
    world.runtime.Step(0.0);
    EXPECT_TRUE(world.Eval("BattleResMgr.instance == nil").AsBool());
}

TEST(BattleScriptTypes, TheBuffResultKindsAreATableOfTheirValues) {
    ScriptWorld world;
    EXPECT_EQ(world.Eval("EBuffResultType.pvHp").AsInteger(), 1);
    EXPECT_EQ(world.Eval("EBuffResultType.hurtBounce").AsInteger(), 49);
    EXPECT_EQ(world.Eval("EBuffResultType.ClearGoodBuf").AsInteger(), 48);
}

}  // namespace
