#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/lua/LuaClass.h"
#include "framework/lua/LuaValue.h"

struct lua_State;

namespace GameBase::Core {

// The embedded Lua 5.4 state and our binding over its C API. One per client thread.
//
// Scripts come from downloaded bundles, so the state has only the standard libraries that formulas and view
// hooks need: base (without dofile, loadfile, load and require), string (without dump), table, math, utf8 and
// coroutine. There is no os, io, package or debug library, and chunks are loaded as text only (no bytecode).
// print() goes to the client's log. math.random is seeded from the engine's random source.
class LuaInterpreter {
public:
    enum class Tick { Update, LateUpdate, FixedUpdate };

    LuaInterpreter();
    ~LuaInterpreter();
    LuaInterpreter(const LuaInterpreter&) = delete;
    LuaInterpreter& operator=(const LuaInterpreter&) = delete;

    // The interpreter of this thread, or null.
    static LuaInterpreter* Instance();
    // The interpreter of this thread, created and started when there is none.
    static LuaInterpreter& GetOrCreate();
    // Closes this thread's interpreter (tests start from a fresh state).
    static void Shutdown();

    // Registers the exposed classes and opens the state. Called once by GetOrCreate.
    void Start();

    // Runs a chunk of Lua text and returns every value it returned. Throws LuaError (also logged with a
    // traceback) when it does not compile or fails.
    LuaResults DoString(std::string_view chunk, std::string_view chunkName);

    bool HasFunction(std::string_view functionName) const;
    // Calls a global function with the arguments pushed in order, keeping all results. Throws LuaError when the
    // function is not defined or raises an error (logged with a traceback). The stack is left as it was.
    LuaResults Call(std::string_view functionName, LuaArgs args);
    LuaResults Call(std::string_view functionName, std::initializer_list<LuaValue> args) {
        return Call(functionName, LuaArgs(args.begin(), args.size()));
    }

    // Forwards a frame tick to the script hooks Update(deltaTime, unscaledDeltaTime), LateUpdate() and
    // FixedUpdate(fixedDeltaTime) when they are defined. An error there is logged, not thrown.
    void Forward(Tick tick, float deltaTime, float unscaledDeltaTime);

    // Exposes a class to the scripts; a static class also becomes a global table of its name.
    void RegisterClass(LuaClass cls);
    const LuaClass* FindClass(std::type_index type) const;

    // Stack depth, for tests that check the call protocol leaves the stack unchanged.
    int StackTop() const;

    lua_State* state() const { return m_state; }

    // --- used by the binding functions ---
    struct Binding;

private:
    void OpenLibraries();
    void InstallClass(const LuaClass& cls);
    LuaResults Run(int baseTop, int argCount, std::string_view what);

    lua_State* m_state = nullptr;
    bool m_started = false;
    std::shared_ptr<bool> m_alive;
    std::vector<std::unique_ptr<LuaClass>> m_classes;
    std::unordered_map<std::type_index, const LuaClass*> m_byType;
};

}  // namespace GameBase::Core
