#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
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
//
// A script can neither hang nor exhaust the client: each call from C++ (a chunk, a function, a tick) may run
// at most InstructionBudget() virtual-machine instructions and TimeBudget() of steady-clock time, and the
// whole state may hold at most MemoryCap() bytes. Going over any of them ends the call with a LuaError that
// says which limit was hit; the script cannot catch that (pcall, a coroutine) and go on, so the call ends
// within a few instructions of any frame of it.
class LuaInterpreter {
public:
    enum class Tick { Update, LateUpdate, FixedUpdate };

    static constexpr int64_t DefaultInstructionBudget = 50'000'000;
    static constexpr size_t DefaultMemoryCap = 256u * 1024 * 1024;
    static constexpr std::chrono::milliseconds DefaultTimeBudget{1000};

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
    // Calls a global function with the arguments pushed in order, keeping all results. Throws LuaError when
    // the function is not defined or raises an error (logged with a traceback). The stack is left as it was.
    LuaResults Call(std::string_view functionName, LuaArgs args);
    LuaResults Call(std::string_view functionName, std::initializer_list<LuaValue> args) {
        return Call(functionName, LuaArgs(args.begin(), args.size()));
    }
    // Calls a Lua function value that a script handed over (a callback), like Call. Throws LuaError when the
    // value is no function of this state (also one of a state that was closed).
    LuaResults CallValue(const LuaValue& function, LuaArgs args);
    // What tells two handed-over values apart: the same Lua function (or table) gives the same identity
    // however often it was handed over; null for values that are not Lua references of this state.
    const void* Identity(const LuaValue& value) const;
    // The entries 1..n of a handed-over Lua table (a built array as it is); throws LuaError for anything
    // else, or a table of another state.
    std::vector<LuaValue> ArrayItems(const LuaValue& value) const;

    // Forwards a frame tick to the script hooks Update(deltaTime, unscaledDeltaTime), LateUpdate() and
    // FixedUpdate(fixedDeltaTime) when they are defined. An error there is logged, not thrown.
    void Forward(Tick tick, float deltaTime, float unscaledDeltaTime);

    // Exposes a class to the scripts; a static class also becomes a global table of its name.
    void RegisterClass(LuaClass cls);
    const LuaClass* FindClass(std::type_index type) const;

    int64_t InstructionBudget() const { return m_instructionBudget; }
    void InstructionBudget(int64_t instructions) { m_instructionBudget = instructions; }
    size_t MemoryCap() const { return m_memoryCap; }
    void MemoryCap(size_t bytes) { m_memoryCap = bytes; }
    size_t MemoryUsed() const { return m_memoryUsed; }
    std::chrono::steady_clock::duration TimeBudget() const { return m_timeBudget; }
    void TimeBudget(std::chrono::steady_clock::duration budget) { m_timeBudget = budget; }

    // Stack depth, for tests that check the call protocol leaves the stack unchanged.
    int StackTop() const;

    lua_State* state() const { return m_state; }

    // --- used by the binding functions ---
    struct Binding;

private:
    void OpenLibraries();
    void InstallClass(const LuaClass& cls);
    LuaResults Run(int baseTop, int argCount, std::string_view what);
    std::string MemoryCapText() const;

    int64_t m_instructionBudget = DefaultInstructionBudget;
    int64_t m_instructionsLeft = 0;
    int m_callDepth = 0;  // calls into Lua under way; a call from a binding shares the outer call's budget
    size_t m_memoryCap = DefaultMemoryCap;
    size_t m_memoryUsed = 0;
    bool m_memoryRefused = false;
    std::chrono::steady_clock::duration m_timeBudget = DefaultTimeBudget;
    std::chrono::steady_clock::time_point m_deadline;
    std::string m_stopReason;  // set once a limit of the running call is passed; the call is being ended
    lua_State* m_state = nullptr;
    bool m_started = false;
    std::shared_ptr<bool> m_alive;
    std::vector<std::unique_ptr<LuaClass>> m_classes;
    std::unordered_map<std::type_index, const LuaClass*> m_byType;
};

}  // namespace GameBase::Core
