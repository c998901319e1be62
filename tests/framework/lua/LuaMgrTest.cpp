/*
 * Tests LuaMgr, which loads the game's scripts and calls into them, and the LuaInterpreter
 * underneath. Most tests call Boot, which points the content at one script set and steps a frame
 * so that LuaMgr's Start loads it; they then call script functions by name or read globals through
 * Global. Others use the interpreter alone to check handles to functions and tables. Errors are
 * expected both as a LuaError at the caller and in the log, with the Lua stack back at its earlier
 * height. The interpreter is one shared instance, so each test starts and ends by shutting it
 * down.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "framework/lang/Language.h"
#include "framework/lua/LuaMgr.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SourcePaths.h"

namespace {

using Engine::LogLevel;
using Engine::SceneObject;
using GameBase::Core::LuaError;
using GameBase::Core::LuaInterpreter;
using GameBase::Core::LuaMgr;
using GameBase::Core::LuaValue;

// A client whose content is one of the script sets under tests/fixtures/lua, with a fresh interpreter.
class LuaMgrTest : public ::testing::Test {
protected:
    void SetUp() override { LuaInterpreter::Shutdown(); }
    void TearDown() override { LuaInterpreter::Shutdown(); }

    // Creates the LuaMgr; its Start (the first reload) runs with the first frame.
    LuaMgr* Boot(const std::string& scriptSet) {
        // The content root must be set before the frame is stepped, because Start reads the
        // scripts from it.
        Engine::Resources::Get().contentRoot(std::string(ZEL_FIXTURES) + "/lua/" + scriptSet);
        m_root = SceneObject::Create("Managers");
        LuaMgr* mgr = m_root->AddComponent<LuaMgr>();
        m_runtime.Step(1.0 / 30);
        return mgr;
    }
    // Evaluates any Lua expression, not just a name, and gives its first value, or a nil LuaValue
    // if there is none. The interpreter must already exist, so call it after Boot.
    LuaValue Global(const std::string& expression) {
        auto values = LuaInterpreter::Instance()->DoString("return " + expression, "probe");
        return values.empty() ? LuaValue() : values.front();
    }

    Engine::Runtime m_runtime;
    SceneObject* m_root = nullptr;
};

// The script counts its own runs in a global. DoFile hands back the values kept from the first
// run, "battle" and 42, without raising the count. After the reload the count is 2 and not 1,
// which shows that the Lua state itself was kept.
TEST_F(LuaMgrTest, StartRunsTheScriptsOnceAndKeepsTheirValues) {
    LuaMgr* mgr = Boot("good");
    EXPECT_EQ(Global("runs").AsInteger(), 1);
    auto values = mgr->DoFile("battleutil");
    ASSERT_TRUE(values.has_value());
    ASSERT_EQ(values->size(), 2u);
    EXPECT_EQ((*values)[0].AsString(), "battle");
    EXPECT_EQ((*values)[1].AsInteger(), 42);
    EXPECT_EQ(Global("runs").AsInteger(), 1) << "a script that ran since the last reload is not run again";

    mgr->ReLoadLuaFiles();
    EXPECT_EQ(Global("runs").AsInteger(), 2) << "a reload runs it again in the same state";
}

TEST_F(LuaMgrTest, SecondInstanceIsRefused) {
    Boot("good");
    SceneObject* other = SceneObject::Create("Other");
    try {
        other->AddComponent<LuaMgr>();
        FAIL() << "a second LuaMgr was accepted";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "LuaMgr must be singleton");
    }
}

// Boot is not used here because the language has to be chosen before the first frame, when LuaMgr
// loads its scripts.
TEST_F(LuaMgrTest, ScriptsComeThroughTheLanguageFolders) {
    Engine::Resources::Get().contentRoot(std::string(ZEL_FIXTURES) + "/lua/good");
    SceneObject* root = SceneObject::Create("Managers");
    auto* language = root->AddComponent<GameBase::Language::Language>();
    language->InitPreCompileLanguage("3");
    root->AddComponent<LuaMgr>();
    m_runtime.Step(1.0 / 30);
    EXPECT_EQ(Global("language").AsString(), "en_us");
}

// A missing script is not a failure: the reload goes on to the others, and DoFile returns nullopt.
// The log is cleared in between to show that the warning is repeated and not given just once.
TEST_F(LuaMgrTest, MissingScriptWarnsEachTimeAndTheOthersRun) {
    // Created before Boot because the warnings come from the reload inside Boot's first frame.
    ZelTest::LogCapture log;
    LuaMgr* mgr = Boot("missing");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "can not find lua file:battleutil"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "can not find lua file:heroutil"));
    EXPECT_TRUE(LuaInterpreter::Instance()->HasFunction("Present"));
    log.Clear();
    EXPECT_FALSE(mgr->DoFile("heroutil").has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "can not find lua file:heroutil"));
}

TEST_F(LuaMgrTest, AFailingScriptIsLoggedAndStopsTheReload) {
    ZelTest::LogCapture log;
    LuaMgr* mgr = Boot("broken");
    // The first reload ran in Start: the failure is in the log, the script before it ran, the one after did
    // not.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "uimodifier"));
    EXPECT_TRUE(LuaInterpreter::Instance()->HasFunction("Before"));
    EXPECT_FALSE(LuaInterpreter::Instance()->HasFunction("Marker"));

    log.Clear();
    // A reload does not throw. It returns the names of the scripts that failed, here one, since it
    // stops at the first failure.
    EXPECT_EQ(mgr->ReLoadLuaFiles(), std::vector<std::string>{"uimodifier"});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "attempt to index a nil value"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "stack traceback"));
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "lua file uimodifier failed to load; the scripts after it are not run"));
    // A direct DoFile reports the same error by throwing, so its caller has to handle it.
    try {
        mgr->DoFile("uimodifier");
        FAIL() << "the failing script did not reach the caller of DoFile";
    } catch (const LuaError& e) {
        EXPECT_NE(std::string(e.what()).find("attempt to index a nil value"), std::string::npos) << e.what();
    }
}

// Integers and floats must stay distinct on the way into Lua: 3 arrives as "integer" and 2.5 as
// "float". The nil in the middle must not cut the argument list short, which the object's name in
// the last result confirms.
TEST_F(LuaMgrTest, CallsPassMixedArgumentsAndReturnEveryResult) {
    Boot("good");
    SceneObject* hero = SceneObject::Create("Hero 7");
    auto results = LuaMgr::CallFunction(
        "Describe",
        {LuaValue(3), LuaValue(2.5), LuaValue(true), LuaValue("text"), LuaValue(),
         LuaValue(std::vector<LuaValue>{LuaValue(10), LuaValue(20), LuaValue(30)}), LuaValue::Object(hero)});
    ASSERT_EQ(results.size(), 8u);
    EXPECT_EQ(results[0].AsString(), "integer");
    EXPECT_EQ(results[1].AsString(), "float");
    EXPECT_EQ(results[2].AsString(), "boolean");
    EXPECT_EQ(results[3].AsString(), "text!");
    EXPECT_TRUE(results[4].AsBool());
    EXPECT_EQ(results[5].AsInteger(), 3);
    EXPECT_EQ(results[6].AsInteger(), 40);
    EXPECT_EQ(results[7].AsString(), "Hero 7");

    EXPECT_EQ(LuaMgr::CallFunction("CalBuffResult", {LuaValue(10), LuaValue(2), LuaValue(3)})[0].AsInteger(),
              16);
    EXPECT_FLOAT_EQ(LuaMgr::CallFunctionObject("BCalFightingCapacity", {LuaValue(), LuaValue()}), 1234.5f);
}

// CallFunctionObject reduces the results to one number and takes the last: CalTwo returns both of
// its arguments, so 1 and 2.25 give 2.25. CallFunction keeps both.
TEST_F(LuaMgrTest, CallFunctionObjectReadsTheLastResult) {
    Boot("good");
    EXPECT_FLOAT_EQ(LuaMgr::CallFunctionObject("CalTwo", {LuaValue(1), LuaValue(2.25)}), 2.25f);
    auto two = LuaMgr::CallFunction("CalTwo", {LuaValue(7), LuaValue(8)});
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].AsInteger(), 7);
    EXPECT_EQ(two[1].AsInteger(), 8);
}

// Covers four ways a numeric call can fail: the script raises an error, the function does not
// exist, it returns nothing, or it returns text. After each the stack must be at its old height,
// since leftovers would pile up over many calls.
TEST_F(LuaMgrTest, FailedCallsReachTheCallerAndLeaveTheStackAsItWas) {
    ZelTest::LogCapture log;
    Boot("good");
    LuaInterpreter& lua = *LuaInterpreter::Instance();
    const int top = lua.StackTop();
    struct Bad {
        const char* function;
        const char* message;
    };
    const Bad bad[] = {
        {"CalBad", "formula failed"},
        {"NoSuchFunction", "lua function NoSuchFunction is not defined"},
        {"CalNothing", "returned no value"},
        {"CalText", "where a number was expected"},
    };
    for (const Bad& b : bad) {
        try {
            LuaMgr::CallFunctionObject(b.function, {LuaValue(1)});
            ADD_FAILURE() << b.function << " did not fail";
        } catch (const LuaError& e) {
            EXPECT_NE(std::string(e.what()).find(b.message), std::string::npos) << e.what();
        }
        EXPECT_EQ(lua.StackTop(), top) << b.function;
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "lua error in CalBad"));
}

// A function a script hands over is called back later with arguments; the same function handed over twice
// is one identity; a value that is no function, or one of a closed state, is refused.
TEST_F(LuaMgrTest, AHandedOverFunctionIsCalledBackAndKnownByItsIdentity) {
    LuaInterpreter& lua = LuaInterpreter::GetOrCreate();
    lua.DoString("function twice(x) return x * 2, 'done' end  t = {}  other = function() end", "probe");
    const LuaValue fn = lua.DoString("return twice", "probe").front();
    const LuaValue again = lua.DoString("return twice", "probe").front();
    // Measured after both handles exist, so the later comparison sees only what CallValue itself
    // leaves behind.
    const int top = lua.StackTop();
    const LuaValue args[] = {LuaValue(21)};
    const auto results = lua.CallValue(fn, args);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].AsInteger(), 42);
    EXPECT_EQ(results[1].AsString(), "done");
    EXPECT_EQ(lua.StackTop(), top);
    ASSERT_NE(lua.Identity(fn), nullptr);
    // Two separate handles to the same Lua function share one identity, so code can recognise a
    // function it was given before. A value that is not a function has no identity and gives null.
    EXPECT_EQ(lua.Identity(fn), lua.Identity(again));
    EXPECT_NE(lua.Identity(fn), lua.Identity(lua.DoString("return other", "probe").front()));
    EXPECT_EQ(lua.Identity(LuaValue(3)), nullptr);
    for (const LuaValue& bad : {LuaValue(3), LuaValue("twice"), lua.DoString("return t", "probe").front()})
        EXPECT_THROW(lua.CallValue(bad, {}), LuaError) << bad.TypeName();
    EXPECT_EQ(lua.StackTop(), top);
    // `fn` outlives the state it came from. The new state must refuse it rather than run whatever
    // now stands in its place, and its identity becomes null.
    LuaInterpreter::Shutdown();
    LuaInterpreter& fresh = LuaInterpreter::GetOrCreate();
    EXPECT_THROW(fresh.CallValue(fn, {}), LuaError) << "a function of a closed state";
    EXPECT_EQ(fresh.Identity(fn), nullptr);
}

// Boot is not called, so no script has been loaded. The call must throw rather than return an
// empty result.
TEST_F(LuaMgrTest, WithoutLuaMgrCallsFail) {
    EXPECT_THROW(LuaMgr::CallFunction("CalTwo", {}), LuaError);
}

// The hook's effects show that both arguments arrived: the view got a star added to its name and
// its child Title was switched off.
TEST_F(LuaMgrTest, ModifyUIReceivesThePathAndTheView) {
    Boot("good");
    SceneObject* view = SceneObject::Create("ui/crusade/crusade_view");
    SceneObject* title = SceneObject::Create("Title", view);
    LuaMgr::CallFunctionModifyUI("ui/crusade/crusade_view", view);
    EXPECT_EQ(view->name(), "ui/crusade/crusade_view*");
    EXPECT_FALSE(title->activeSelf());
    EXPECT_EQ(LuaMgr::CallFunction("ModifiedCount", {})[0].AsInteger(), 1);
}

// Defining the hook is optional for a script set. Its absence therefore gives a warning, whereas
// CallFunction with an undefined name throws.
TEST_F(LuaMgrTest, ModifyUIWithoutTheHookOnlyWarns) {
    ZelTest::LogCapture log;
    Boot("missing");
    SceneObject* view = SceneObject::Create("v");
    EXPECT_NO_THROW(LuaMgr::CallFunctionModifyUI("ui/v", view));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "the scripts define no ModifyUI"));
}

TEST_F(LuaMgrTest, DestroyedObjectsRaiseALuaErrorInsteadOfBeingRead) {
    ZelTest::LogCapture log;
    Boot("good");
    SceneObject* hero = SceneObject::Create("Hero");
    // The handle is made once and used for both calls, so the second call passes a handle whose
    // object is gone.
    LuaValue handle = LuaValue::Object(hero);
    EXPECT_EQ(LuaMgr::CallFunction("ReadName", {handle})[0].AsString(), "Hero");
    SceneObject::DestroyImmediate(hero);
    try {
        LuaMgr::CallFunction("ReadName", {handle});
        FAIL() << "a destroyed object was read";
    } catch (const LuaError& e) {
        EXPECT_NE(std::string(e.what()).find("SceneObject object was destroyed"), std::string::npos)
            << e.what();
    }
}

TEST_F(LuaMgrTest, ScriptsRunWithoutSystemLibraries) {
    Boot("good");
    auto results = LuaMgr::CallFunction("Probe", {});
    ASSERT_EQ(results.size(), 10u);
    // Each value returned by Probe is one check that must hold, and its index is printed to tell
    // which one failed.
    for (size_t i = 0; i < results.size(); ++i) EXPECT_TRUE(results[i].AsBool()) << "probe " << i;
    // Precompiled chunks are refused: only text is loaded.
    EXPECT_THROW(LuaInterpreter::Instance()->DoString("\x1bLua\x54", "bytecode"), LuaError);
}

TEST_F(LuaMgrTest, FrameTicksReachTheScriptHook) {
    Boot("good");
    // Read instead of assumed to be 0, because Boot has already stepped a frame. Three more frames
    // must add exactly three ticks.
    int64_t before = Global("ticks").AsInteger();
    m_runtime.Step(0.05, 3);
    EXPECT_EQ(Global("ticks").AsInteger(), before + 3);
    EXPECT_NEAR(Global("lastDt").AsNumber(), 0.05, 1e-6);
}

// A table a script hands over is read entry by entry, in order, leaving the stack as it was; anything else,
// or a table of a closed state, is refused.
TEST_F(LuaMgrTest, AHandedOverTableIsReadAsItsEntries) {
    LuaInterpreter& lua = LuaInterpreter::GetOrCreate();
    const LuaValue t = lua.DoString("return {4, 'five', {6}, nil, 8}", "probe").front();
    const int top = lua.StackTop();
    const auto items = lua.ArrayItems(t);
    EXPECT_EQ(lua.StackTop(), top);
    // Only three entries are certain: Lua does not define a single length for a table with a nil
    // in the middle, so this one may count as 3 or as 5 long.
    ASSERT_GE(items.size(), 3u);
    EXPECT_EQ(items[0].AsInteger(), 4);
    EXPECT_EQ(items[1].AsString(), "five");
    EXPECT_EQ(lua.ArrayItems(items[2]).at(0).AsInteger(), 6) << "nested tables read too";
    EXPECT_TRUE(lua.ArrayItems(lua.DoString("return {}", "probe").front()).empty());
    const std::vector<LuaValue> built = {LuaValue(1), LuaValue(2)};
    // A list built in C++ is accepted as well as a table that lives in the Lua state.
    EXPECT_EQ(lua.ArrayItems(LuaValue(built)).size(), 2u);
    for (const LuaValue& bad : {LuaValue(3), LuaValue(), lua.DoString("return print", "probe").front()})
        EXPECT_THROW(lua.ArrayItems(bad), LuaError) << bad.TypeName();
    LuaInterpreter::Shutdown();
    EXPECT_THROW(LuaInterpreter::GetOrCreate().ArrayItems(t), LuaError) << "a table of a closed state";
}

// The failed AsNumber leaves the value intact, so it can still be read as text.
TEST_F(LuaMgrTest, ReadingResultsOfTheWrongKindFails) {
    Boot("good");
    auto results = LuaMgr::CallFunction("CalText", {});
    EXPECT_THROW(results[0].AsNumber(), LuaError);
    EXPECT_EQ(results[0].AsString(), "not a number");
}

// Scripts come from downloaded bundles: neither an endless loop nor endless allocation may take the client
// down.
TEST_F(LuaMgrTest, RunawayScriptsAreStoppedWithTheirErrors) {
    Boot("good");
    LuaInterpreter& lua = *LuaInterpreter::Instance();
    // The limits are set after Boot so that loading the scripts is not subject to them. The memory
    // cap is relative to what is in use now, leaving 8 MiB of headroom whatever the script set
    // needs.
    lua.InstructionBudget(2'000'000);
    lua.MemoryCap(lua.MemoryUsed() + 8u * 1024 * 1024);
    // The clock's bound has a test of its own; on a loaded machine under the sanitizers it could otherwise
    // stop these calls first and name itself instead of the limit each case is about.
    lua.TimeBudget(std::chrono::minutes(10));
    struct Case {
        const char* name;
        const char* chunk;
        const char* error;
    };
    // In the allocation cases each pass stores a string of about 1 MiB (1 << 20 bytes), so the 8
    // MiB of headroom is gone after some eight passes, long before the loop's end at 1e9.
    const Case cases[] = {
        {"loop", "while true do end", "ran past its budget of 2000000 instructions"},
        {"loop in a coroutine", "coroutine.wrap(function() local n = 0 while true do n = n + 1 end end)()",
         "ran past its budget"},
        {"allocation", "local t = {} for i = 1, 1e9 do t[i] = string.rep('x', 1 << 20) .. i end",
         "memory would pass its cap"},
        // A script that catches the stop and carries on is stopped all the same.
        {"loop that catches its stop", "while true do pcall(function() while true do end end) end",
         "ran past its budget of 2000000 instructions"},
        {"coroutines that catch their stop",
         "while true do pcall(coroutine.wrap(function() while true do end end)) end", "ran past its budget"},
        {"allocation that catches its stop",
         "while true do pcall(function() local t = {} for i = 1, 1e9 do t[i] = string.rep('x', 1 << 20) .. i "
         "end end) end",
         "memory would pass its cap"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so that an error logged by an earlier case cannot satisfy
        // the check below.
        ZelTest::LogCapture log;
        const int top = lua.StackTop();
        try {
            // DoString only defines the function here. The endless part runs in Call, which is the
            // call being limited.
            lua.DoString(std::string("function Runaway() ") + c.chunk + " end", "runaway");
            lua.Call("Runaway", {});
            FAIL() << "the script was not stopped";
        } catch (const LuaError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error));
        EXPECT_EQ(lua.StackTop(), top);
        // The state is still usable: the next call gets a fresh budget and the freed memory back.
        lua.DoString("Runaway = nil collectgarbage()", "cleanup");
        // The stopped script must not spoil the state. The cleanup before this drops the function
        // and collects what it allocated, so the next case again starts with nearly the full
        // headroom.
        EXPECT_EQ(Global("1 + 1").AsInteger(), 2);
    }
    // A call well within the budget is not disturbed by the earlier ones.
    EXPECT_EQ(
        Global("(function() local s = 0 for i = 1, 100000 do s = s + i end return s end)()").AsInteger(),
        5000050000);
}

// Some loops cost far more time than their instructions say (each pass makes a coroutine, or calls into C):
// the steady clock bounds a call too, whatever the instruction count.
TEST_F(LuaMgrTest, ACallIsBoundedInTimeAsWellAsInInstructions) {
    Boot("good");
    LuaInterpreter& lua = *LuaInterpreter::Instance();
    // An instruction budget this large cannot be used up in the time allowed, so the clock has to
    // be what stops the script.
    lua.InstructionBudget(int64_t{1} << 50);
    lua.TimeBudget(std::chrono::milliseconds(200));
    lua.DoString("function Runaway() while true do coroutine.wrap(function() end)() end end", "runaway");
    ZelTest::LogCapture log;
    try {
        lua.Call("Runaway", {});
        FAIL() << "the script was not stopped";
    } catch (const LuaError& e) {
        // Compares the whole message, which names the limit that was hit and its value; a stop by
        // the instruction budget would read differently.
        EXPECT_STREQ(e.what(), "script stopped: it ran past its time budget of 200 ms in one call");
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "time budget of 200 ms"));
    // Each call has its own time: a short one after it runs.
    EXPECT_EQ(
        Global("(function() local s = 0 for i = 1, 100000 do s = s + i end return s end)()").AsInteger(),
        5000050000);
}

}  // namespace
