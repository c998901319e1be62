// The game core as the scripts see it: the global settings and the core enumerations.
#include <gtest/gtest.h>

#include <string>

#include "engine/Runtime.h"
#include "framework/lua/LuaInterpreter.h"
#include "framework/lua/LuaValue.h"
#include "game/GameData.h"

namespace {

using GameBase::Core::LuaInterpreter;
using GameBase::Core::LuaValue;
using Zel::Game::GameData;

// The interpreter and the settings are global, so they are cleared around each test. The runtime
// is a member and therefore exists before the constructor's body and until after the destructor's,
// which covers both shutdowns.
struct FreshInterpreter {
    Engine::Runtime runtime;
    FreshInterpreter() { LuaInterpreter::Shutdown(); }
    ~FreshInterpreter() {
        LuaInterpreter::Shutdown();
        GameData::SetGameData(nullptr);
    }
    // The added return makes the expression's value the result of the chunk. Only the first value
    // is passed on, and a chunk that yields none gives a default LuaValue.
    LuaValue Eval(const std::string& expression) {
        auto values = LuaInterpreter::GetOrCreate().DoString("return " + expression, "probe");
        return values.empty() ? LuaValue() : values.front();
    }
};

TEST(CoreScriptTypes, ScriptsReadTheGlobalSettingsAsTheClientReadThem) {
    FreshInterpreter lua;
    // The semicolons split 5;11;16 into three entries; Lua counts from 1, so index 3 is the last,
    // 16.
    GameData::SetGameData(GameData::Parse("TargetFrameRate,45\nPvpMapSubType,5;11;16\nEnableLog,1\n"));
    EXPECT_EQ(lua.Eval("GameData.targetFrameRate").AsInteger(), 45);
    EXPECT_TRUE(lua.Eval("GameData.enableLog").AsBool());
    EXPECT_EQ(lua.Eval("#GameData.pvpMapSubTypeArr").AsInteger(), 3);
    EXPECT_EQ(lua.Eval("GameData.pvpMapSubTypeArr[3]").AsInteger(), 16);
    EXPECT_EQ(lua.Eval("GameData.MAX_ON_BATTLE_HERO_COUNT").AsInteger(), 6);
    // A re-read of the settings shows at once: the scripts hold no copy.
    GameData::SetGameData(GameData::Parse("TargetFrameRate,60\n"));
    EXPECT_EQ(lua.Eval("GameData.targetFrameRate").AsInteger(), 60);
    // A setting absent from the new text becomes empty instead of keeping its three old entries.
    EXPECT_EQ(lua.Eval("#GameData.pvpMapSubTypeArr").AsInteger(), 0);
}

TEST(CoreScriptTypes, TheCoreEnumerationsAreTablesOfTheirValues) {
    FreshInterpreter lua;
    EXPECT_EQ(lua.Eval("EPropertyType.Force").AsInteger(), 1);
    EXPECT_EQ(lua.Eval("EPropertyType.Command").AsInteger(), 3);
    EXPECT_EQ(lua.Eval("ERefershType.GodChallengeMapTimes").AsInteger(), 31);
    EXPECT_EQ(lua.Eval("ERefershType.BuyMapTimes").AsInteger(), 19);
}

}  // namespace
