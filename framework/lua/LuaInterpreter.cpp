/*
 * Runs Lua scripts inside the program and carries values both ways between C++ and Lua. Registered
 * classes become metatables or global tables whose metamethods find the getter, setter or method
 * and call it; Binding does that work and converts arguments and results. DoString, Call and
 * CallValue leave a traceback handler, a function and its arguments on the stack, then Run
 * executes them under limits on instructions, time and memory. The allocator and the count hook
 * share those counters with Run through the owning interpreter. Start must have run before scripts
 * can use the libraries and exposed types.
 */
#include "framework/lua/LuaInterpreter.h"

// The C++ build of Lua (liblua5.4-c++): its errors are C++ exceptions that unwind our destructors, so these
// headers are included as C++, not through lua.hpp's extern "C".
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>

#include <cstdlib>
#include <new>

#include "engine/Random.h"
#include "framework/log/MDebug.h"
#include "framework/lua/LuaBindings.h"

namespace GameBase::Core {

// Owns one slot of the Lua registry, which keeps a table, function or other non-plain value from
// being collected while C++ holds it. Share it through the shared_ptr made in ToValue: a copy of
// the struct itself would release the same slot twice.
struct LuaRegistryRef {
    lua_State* state = nullptr;
    int ref = LUA_NOREF;
    // Expires when the interpreter starts to close. After that the destructor must not touch the
    // state, so a reference that outlives the interpreter simply does nothing.
    std::weak_ptr<bool> alive;
    ~LuaRegistryRef() {
        if (alive.lock())
            luaL_unref(state, LUA_REGISTRYINDEX, ref);
    }
};

// The block inside a userdata that stands for a C++ object.
struct LuaInterpreter::Binding {
    // Remembers which class the object was pushed as. The pointer stays good because m_classes
    // keeps each registered class at a fixed address until the state has been closed.
    struct Box {
        const LuaClass* cls;
        LuaObjectRef ref;
    };

    // Registry key of the class's metatable. InstallClass and Push must agree on it, and two
    // object classes with the same name would share one metatable, so names have to be unique.
    static std::string MetaName(const LuaClass& cls) { return "zel.class." + cls.name(); }

    // Runs a binding body; a C++ exception becomes a Lua error (Lua's own errors pass through untouched).
    template <class F>
    static int Guarded(lua_State* L, F&& body) {
        // The text is copied out because the exception dies with its handler. The Lua error is
        // raised only after the handler has ended, and unwinding then destroys this string.
        std::string error;
        try {
            return body();
        } catch (const std::exception& e) {
            error = e.what();
        }
        return luaL_error(L, "%s", error.c_str());
    }

    // The allocator belongs to the whole state and not to one coroutine, so this finds the same
    // interpreter from whichever coroutine a binding is called.
    static LuaInterpreter& Owner(lua_State* L) {
        void* owner = nullptr;
        lua_getallocf(L, &owner);
        return *static_cast<LuaInterpreter*>(owner);
    }

    // Pushes one value; throws LuaError (leaving the stack as it was) for an object of an unexposed class.
    static void Push(lua_State* L, const LuaValue& v) {
        // One slot is for the value itself and one for what is briefly pushed on top of it, such
        // as an array item. Nested arrays come back through here and reserve their own two.
        if (!lua_checkstack(L, 2))
            throw LuaError("lua stack overflow");
        switch (v.type()) {
            case LuaValue::Type::Nil:
                lua_pushnil(L);
                return;
            case LuaValue::Type::Boolean:
                lua_pushboolean(L, v.AsBool() ? 1 : 0);
                return;
            case LuaValue::Type::Integer:
                lua_pushinteger(L, static_cast<lua_Integer>(v.AsInteger()));
                return;
            case LuaValue::Type::Number:
                lua_pushnumber(L, v.AsNumber());
                return;
            case LuaValue::Type::String:
                lua_pushlstring(L, v.AsString().data(), v.AsString().size());
                return;
            case LuaValue::Type::Array: {
                const auto& items = v.AsArray();
                lua_createtable(L, static_cast<int>(items.size()), 0);
                for (size_t i = 0; i < items.size(); ++i) {
                    try {
                        Push(L, items[i]);
                    } catch (...) {
                        // Drops the half-filled table so the stack is as the caller left it. With
                        // nested arrays each level removes its own table as the exception passes.
                        // Lua's own errors come this way too, so it must be rethrown.
                        lua_pop(L, 1);
                        throw;
                    }
                    // Lua arrays start at 1, so item 0 goes to index 1. The call also pops the
                    // item, leaving the table on top for the next round. A nil item leaves a hole.
                    lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
                }
                return;
            }
            case LuaValue::Type::Object: {
                const LuaClass* cls = Owner(L).FindClass(v.AsObjectRef().type);
                if (!cls)
                    throw LuaError(std::string("type not exposed to lua: ") + v.AsObjectRef().type.name());
                void* block = lua_newuserdatauv(L, sizeof(Box), 0);
                // The Box is built before the metatable is attached, so __gc can never see raw
                // memory. Each push makes a new userdata, even for an object that was pushed
                // before; ObjectEq makes up for that.
                new (block) Box{cls, v.AsObjectRef()};
                luaL_setmetatable(L, MetaName(*cls).c_str());
                return;
            }
            case LuaValue::Type::Reference: {
                const auto& ref = v.AsReference();
                // A registry index has a meaning only in the state that issued it; in another
                // state the same number would fetch an unrelated value.
                if (!ref || ref->alive.expired() || ref->state != Owner(L).m_state)
                    throw LuaError("lua reference from another state");
                lua_rawgeti(L, LUA_REGISTRYINDEX, ref->ref);
                return;
            }
        }
    }

    // Returns the Box if the value is a full userdata whose metatable carries the __zelclass
    // marker set by InstallClass, otherwise null. The marker must be checked before the cast,
    // since other userdata have a different layout. The stack is left unchanged.
    static Box* ToBox(lua_State* L, int index) {
        if (lua_type(L, index) != LUA_TUSERDATA || !lua_getmetatable(L, index))
            return nullptr;
        lua_getfield(L, -1, "__zelclass");
        bool ours = lua_islightuserdata(L, -1);
        lua_pop(L, 2);
        return ours ? static_cast<Box*>(lua_touserdata(L, index)) : nullptr;
    }

    // Converts the value at an index without removing it. Nil, booleans, numbers and strings are
    // copied, exposed objects give back their object reference, and the rest, such as tables and
    // functions, becomes a registry reference.
    static LuaValue ToValue(lua_State* L, int index) {
        switch (lua_type(L, index)) {
            case LUA_TNONE:
            case LUA_TNIL:
                return {};
            case LUA_TBOOLEAN:
                return LuaValue(lua_toboolean(L, index) != 0);
            case LUA_TNUMBER:
                // Keeps Lua's two kinds of number apart: 3 arrives as an Integer, 3.0 as a Number.
                if (lua_isinteger(L, index))
                    return LuaValue(static_cast<int64_t>(lua_tointeger(L, index)));
                return LuaValue(static_cast<double>(lua_tonumber(L, index)));
            case LUA_TSTRING: {
                size_t len = 0;
                const char* s = lua_tolstring(L, index, &len);
                return LuaValue(std::string(s, len));
            }
            default:
                break;
        }
        if (Box* box = ToBox(L, index))
            return LuaValue::FromObjectRef(box->ref);
        std::string typeName = luaL_typename(L, index);
        // luaL_ref pops what it stores, so it is given a copy and the original stays in its place.
        lua_pushvalue(L, index);
        auto ref = std::make_shared<LuaRegistryRef>();
        // The main state is stored instead of L, because L may be a coroutine that is collected
        // long before the reference is released. It also lets a value taken in one coroutine be
        // pushed in another.
        ref->state = Owner(L).m_state;
        ref->ref = luaL_ref(L, LUA_REGISTRYINDEX);
        // Set last: if luaL_ref raises an error, the destructor finds no live state and releases
        // nothing.
        ref->alive = Owner(L).m_alive;
        return LuaValue::FromRegistry(std::move(ref), std::move(typeName));
    }

    static std::vector<LuaValue> Arguments(lua_State* L, int first) {
        std::vector<LuaValue> args;
        for (int i = first; i <= lua_gettop(L); ++i) args.push_back(ToValue(L, i));
        return args;
    }

    static int PushResults(lua_State* L, const LuaResults& results) {
        for (const LuaValue& r : results) Push(L, r);
        return static_cast<int>(results.size());
    }

    // Returns a non-null object or does not return at all, since luaL_error throws. Callers
    // therefore use the result without a check.
    static void* AliveObject(lua_State* L, const Box& box) {
        void* object = box.ref.Get();
        if (!object)
            luaL_error(L, "%s object was destroyed", box.cls->name().c_str());
        return object;
    }

    // upvalues: the class, the method (light userdata), the method's name
    static int CallMethod(lua_State* L) {
        auto* cls = static_cast<const LuaClass*>(lua_touserdata(L, lua_upvalueindex(1)));
        auto* method = static_cast<const LuaClass::Method*>(lua_touserdata(L, lua_upvalueindex(2)));
        const char* name = lua_tostring(L, lua_upvalueindex(3));
        void* object = nullptr;
        int first = 1;
        // For obj:SetActive(true) the stack holds obj at 1 and true at 2, so the arguments start
        // at 2. A static class has no self: its object stays null and the arguments start at 1.
        if (!cls->isStatic()) {
            Box* self = ToBox(L, 1);
            // The class must match exactly. A method fetched from one class and called on an
            // object of another is refused here, because the typed helper will cast the pointer to
            // its own type unchecked.
            if (!self || self->cls != cls)
                return luaL_error(L, "%s.%s must be called on an object, with ':'", cls->name().c_str(),
                                  name);
            object = AliveObject(L, *self);
            first = 2;
        }
        return Guarded(L, [&] { return PushResults(L, (*method)(object, Arguments(L, first))); });
    }

    // Shared by objects and static classes. A getter wins over a method of the same name, and an
    // unknown name reads as nil without an error, whereas writing one raises an error.
    static int IndexMember(lua_State* L, const LuaClass& cls, void* object, int keyIndex) {
        const char* key = lua_tostring(L, keyIndex);
        if (!key)
            return 0;
        std::string k(key);
        if (const LuaClass::Getter* getter = cls.FindGetter(k)) {
            return Guarded(L, [&] {
                Push(L, (*getter)(object));
                return 1;
            });
        }
        if (const LuaClass::Method* method = cls.FindMethod(k)) {
            // A method read builds a new closure each time, so two reads of the same method do not
            // compare equal in Lua. The raw pointers stay valid because registered classes neither
            // move nor change.
            lua_pushlightuserdata(L, const_cast<LuaClass*>(&cls));
            lua_pushlightuserdata(L, const_cast<LuaClass::Method*>(method));
            lua_pushstring(L, key);
            lua_pushcclosure(L, CallMethod, 3);
            return 1;
        }
        lua_pushnil(L);
        return 1;
    }

    // Called with the __newindex layout: target at 1, key at 2, new value at 3. A property that
    // has only a getter ends in the error below, as does an unknown name.
    static int NewIndexMember(lua_State* L, const LuaClass& cls, void* object) {
        const char* key = lua_tostring(L, 2);
        const LuaClass::Setter* setter = key ? cls.FindSetter(key) : nullptr;
        if (!setter)
            return luaL_error(L, "%s.%s cannot be set", cls.name().c_str(), key ? key : "?");
        LuaValue value = ToValue(L, 3);
        return Guarded(L, [&] {
            (*setter)(object, value);
            return 0;
        });
    }

    static int ObjectIndex(lua_State* L) {
        Box* box = ToBox(L, 1);
        if (!box)
            return 0;
        const char* key = lua_tostring(L, 2);
        // Methods can be fetched from a destroyed object; calling them raises the error.
        if (key && !box->cls->FindGetter(key))
            return IndexMember(L, *box->cls, nullptr, 2);
        return IndexMember(L, *box->cls, AliveObject(L, *box), 2);
    }
    static int ObjectNewIndex(lua_State* L) {
        Box* box = ToBox(L, 1);
        if (!box)
            return 0;
        return NewIndexMember(L, *box->cls, AliveObject(L, *box));
    }
    // Lua frees the memory of the userdata but knows nothing of the C++ object in it, so the
    // destructor that releases the object reference has to be called by hand.
    static int ObjectGc(lua_State* L) {
        if (Box* box = ToBox(L, 1))
            box->~Box();
        return 0;
    }
    // Compares the C++ objects, because the same object pushed twice is two userdata. Table lookup
    // does not use __eq, so those two still count as different table keys.
    static int ObjectEq(lua_State* L) {
        Box* a = ToBox(L, 1);
        Box* b = ToBox(L, 2);
        lua_pushboolean(L, a && b && a->ref.ptr == b->ref.ptr);
        return 1;
    }
    static int ObjectToString(lua_State* L) {
        Box* box = ToBox(L, 1);
        lua_pushfstring(L, "%s: %p", box ? box->cls->name().c_str() : "?", box ? box->ref.ptr : nullptr);
        return 1;
    }

    // upvalue 1: the static class
    static int StaticIndex(lua_State* L) {
        auto* cls = static_cast<const LuaClass*>(lua_touserdata(L, lua_upvalueindex(1)));
        return IndexMember(L, *cls, nullptr, 2);
    }
    static int StaticNewIndex(lua_State* L) {
        auto* cls = static_cast<const LuaClass*>(lua_touserdata(L, lua_upvalueindex(1)));
        return NewIndexMember(L, *cls, nullptr);
    }

    // Message handler for lua_pcall. It runs before the stack unwinds, while the failing calls can
    // still be listed. An error value that is not a string is turned into one first, and level 1
    // leaves this handler out of the trace.
    static int Traceback(lua_State* L) {
        const char* message = lua_tostring(L, 1);
        if (!message)
            message = luaL_tolstring(L, 1, nullptr);
        luaL_traceback(L, L, message, 1);
        return 1;
    }

    static int Print(lua_State* L) {
        std::string line;
        for (int i = 1; i <= lua_gettop(L); ++i) {
            if (i > 1)
                line += '\t';
            size_t len = 0;
            const char* s = luaL_tolstring(L, i, &len);
            line.append(s, len);
            // luaL_tolstring pushes its text. Were it left there, lua_gettop would grow with each
            // round and the loop would never end.
            lua_pop(L, 1);
        }
        MDebug::Log("lua: " + line);
        return 0;
    }

    // Reached when an error is raised outside a protected call, for instance during set-up. Lua
    // aborts the process if a panic function returns, so this one throws to the C++ caller
    // instead.
    [[noreturn]] static int Panic(lua_State* L) {
        const char* message = lua_tostring(L, -1);
        throw LuaError(std::string("lua panic: ") + (message ? message : "?"));
    }

    // Counts every block of the state; a growth past the cap is refused, which Lua raises as a memory error.
    static void* Allocate(void* ud, void* ptr, size_t oldSize, size_t newSize) {
        auto& owner = *static_cast<LuaInterpreter*>(ud);
        const size_t held = ptr ? oldSize : 0;  // without a block, oldSize names the kind of object
        if (newSize == 0) {
            std::free(ptr);
            owner.m_memoryUsed -= held;
            return nullptr;
        }
        // Only growth is checked, against the total without the old block. With a cap of 1000 and
        // 900 in use, growing a block from 100 to 250 would give 900 - 100 + 250 = 1050 and is
        // refused. The flag lets CountHook and Run tell the cap from a real lack of memory.
        if (newSize > held && owner.m_memoryUsed - held + newSize > owner.m_memoryCap) {
            owner.m_memoryRefused = true;
            return nullptr;
        }
        // A failed realloc leaves the old block valid, so the count changes only on success.
        void* block = std::realloc(ptr, newSize);
        if (block)
            owner.m_memoryUsed = owner.m_memoryUsed - held + newSize;
        return block;
    }

    // Also serves as the mark of normal running: CountHook takes a different count to mean that
    // the coroutine was switched to the stop hook.
    static constexpr int kHookInterval = 10'000;

    // Called every kHookInterval instructions of any coroutine of the state. Once a limit of the call is
    // passed, the coroutine that noticed it is switched to a hook on every instruction that raises the same
    // error again: a pcall or a coroutine.resume that caught the first one gets no further than its next
    // instruction, and each coroutine still running hits the error at its own next check.
    static void CountHook(lua_State* L, lua_Debug*) {
        LuaInterpreter& owner = Owner(L);
        if (lua_gethookcount(L) != kHookInterval) {
            if (owner.m_stopReason.empty()) {
                // Left over from an earlier call that was stopped: this call runs on the normal count.
                lua_sethook(L, &CountHook, LUA_MASKCOUNT, kHookInterval);
                return;
            }
            luaL_error(L, "%s", owner.m_stopReason.c_str());
        }
        if (owner.m_stopReason.empty()) {
            // The budget is charged in whole intervals. With 25000 instructions the checks in a
            // single coroutine leave 15000, 5000 and -5000, so the third one stops the script
            // after about 30000.
            owner.m_instructionsLeft -= kHookInterval;
            if (owner.m_instructionsLeft < 0)
                owner.m_stopReason = "script stopped: it ran past its budget of " +
                                     std::to_string(owner.m_instructionBudget) + " instructions in one call";
            else if (std::chrono::steady_clock::now() > owner.m_deadline)
                owner.m_stopReason =
                    "script stopped: it ran past its time budget of " +
                    std::to_string(
                        std::chrono::duration_cast<std::chrono::milliseconds>(owner.m_timeBudget).count()) +
                    " ms in one call";
            else if (owner.m_memoryRefused)
                owner.m_stopReason = owner.MemoryCapText();
            else
                return;
        }
        // Must come before luaL_error, which does not return.
        lua_sethook(L, &CountHook, LUA_MASKCOUNT, 1);
        luaL_error(L, "%s", owner.m_stopReason.c_str());
    }
};

namespace {

// One interpreter per thread: Instance, GetOrCreate and Shutdown act on that of the calling thread
// only.
thread_local std::unique_ptr<LuaInterpreter> t_interpreter;

}  // namespace

LuaInterpreter::LuaInterpreter() : m_alive(std::make_shared<bool>(true)) {
    // The allocator's user data carries the owner, so binding functions find their interpreter.
    m_state = lua_newstate(&Binding::Allocate, this);
    if (!m_state)
        throw std::bad_alloc();
    lua_atpanic(m_state, &Binding::Panic);
    lua_sethook(m_state, &Binding::CountHook, LUA_MASKCOUNT, Binding::kHookInterval);
}

// Expiring m_alive first turns the registry references still held in C++ into no-ops. lua_close
// then runs the __gc of the remaining objects and frees memory through Allocate, which needs this
// object's members still intact.
LuaInterpreter::~LuaInterpreter() {
    m_alive.reset();
    lua_close(m_state);
}

LuaInterpreter* LuaInterpreter::Instance() {
    return t_interpreter.get();
}

// The new interpreter is published only once Start has succeeded. If a binding throws, nothing is
// kept and the next call tries again; until then Instance returns null.
LuaInterpreter& LuaInterpreter::GetOrCreate() {
    if (!t_interpreter) {
        auto created = std::make_unique<LuaInterpreter>();
        created->Start();
        t_interpreter = std::move(created);
    }
    return *t_interpreter;
}

void LuaInterpreter::Shutdown() {
    t_interpreter.reset();
}

void LuaInterpreter::Start() {
    if (m_started)
        return;
    m_started = true;
    OpenLibraries();
    RegisterExposedTypes(*this);
}

// Opens a chosen set of libraries; io, os, debug and package are not among them. It then takes
// away the functions that load code, so scripts get new code through DoString.
void LuaInterpreter::OpenLibraries() {
    lua_State* L = m_state;
    const luaL_Reg libs[] = {
        {LUA_GNAME, luaopen_base},       {LUA_TABLIBNAME, luaopen_table}, {LUA_STRLIBNAME, luaopen_string},
        {LUA_MATHLIBNAME, luaopen_math}, {LUA_UTF8LIBNAME, luaopen_utf8}, {LUA_COLIBNAME, luaopen_coroutine},
    };
    for (const luaL_Reg& lib : libs) {
        luaL_requiref(L, lib.name, lib.func, 1);
        lua_pop(L, 1);
    }
    for (const char* name : {"dofile", "loadfile", "load", "require"}) {
        lua_pushnil(L);
        lua_setglobal(L, name);
    }
    lua_getglobal(L, LUA_STRLIBNAME);
    lua_pushnil(L);
    lua_setfield(L, -2, "dump");
    lua_pop(L, 1);
    lua_pushcfunction(L, &Binding::Print);
    lua_setglobal(L, "print");

    lua_getglobal(L, LUA_MATHLIBNAME);
    lua_getfield(L, -1, "randomseed");
    // Lua 5.4 seeds math.random differently on each start. Seeding it from the engine's generator
    // instead makes the script's sequence follow from the engine's state, at the cost of one
    // number drawn from it.
    lua_pushinteger(L, static_cast<lua_Integer>(Engine::Random::Engine().NextUInt()));
    lua_call(L, 1, 0);
    lua_pop(L, 1);
}

// The class is held by pointer so that its address survives growth of m_classes; metatables and
// closures keep that raw address. Registering a type again redirects m_byType, while the earlier
// class stays owned and its pointers valid.
void LuaInterpreter::RegisterClass(LuaClass cls) {
    auto owned = std::make_unique<LuaClass>(std::move(cls));
    const LuaClass* raw = owned.get();
    m_classes.push_back(std::move(owned));
    if (!raw->isStatic())
        m_byType[raw->type()] = raw;
    InstallClass(*raw);
}

const LuaClass* LuaInterpreter::FindClass(std::type_index type) const {
    auto it = m_byType.find(type);
    return it == m_byType.end() ? nullptr : it->second;
}

void LuaInterpreter::InstallClass(const LuaClass& cls) {
    lua_State* L = m_state;
    auto* key = const_cast<LuaClass*>(&cls);
    if (cls.isStatic()) {
        // The global table stays empty on purpose: Lua consults __index and __newindex only for
        // absent keys, so ordinary reads and writes of members reach the class.
        lua_newtable(L);
        lua_createtable(L, 0, 3);
        lua_pushlightuserdata(L, key);
        lua_pushcclosure(L, &Binding::StaticIndex, 1);
        lua_setfield(L, -2, "__index");
        lua_pushlightuserdata(L, key);
        lua_pushcclosure(L, &Binding::StaticNewIndex, 1);
        lua_setfield(L, -2, "__newindex");
        lua_pushboolean(L, 0);
        lua_setfield(L, -2, "__metatable");
        lua_setmetatable(L, -2);
        lua_setglobal(L, cls.name().c_str());
        return;
    }
    luaL_newmetatable(L, Binding::MetaName(cls).c_str());
    lua_pushlightuserdata(L, key);
    lua_setfield(L, -2, "__zelclass");
    // These must be in place before the first object is pushed, since Lua marks a userdata for
    // finalization only if __gc is already present when the metatable is attached.
    const luaL_Reg meta[] = {{"__index", &Binding::ObjectIndex},
                             {"__newindex", &Binding::ObjectNewIndex},
                             {"__gc", &Binding::ObjectGc},
                             {"__eq", &Binding::ObjectEq},
                             {"__tostring", &Binding::ObjectToString},
                             {nullptr, nullptr}};
    luaL_setfuncs(L, meta, 0);
    // Scripts can neither read nor replace the metatable.
    lua_pushboolean(L, 0);
    lua_setfield(L, -2, "__metatable");
    lua_pop(L, 1);
}

std::string LuaInterpreter::MemoryCapText() const {
    return "script stopped: the scripts' memory would pass its cap of " + std::to_string(m_memoryCap) +
           " bytes";
}

int LuaInterpreter::StackTop() const {
    return lua_gettop(m_state);
}

// Expects the handler at baseTop + 1, the function above it and then argCount arguments. On
// success and on a Lua error alike the stack goes back to baseTop. An error is logged here and
// thrown as LuaError.
LuaResults LuaInterpreter::Run(int baseTop, int argCount, std::string_view what) {
    lua_State* L = m_state;
    // Only the outermost call gets fresh limits. A script that calls C++ that calls Lua again
    // keeps spending the same budget, so nesting cannot extend it.
    if (m_callDepth == 0) {
        m_instructionsLeft = m_instructionBudget;
        m_memoryRefused = false;
        m_stopReason.clear();
        m_deadline = std::chrono::steady_clock::now() + m_timeBudget;
    }
    ++m_callDepth;
    int status;
    try {
        status = lua_pcall(L, argCount, LUA_MULTRET, baseTop + 1);
    } catch (...) {
        // The depth must also be restored on this path, or later calls would look nested and never
        // receive new limits. The hook is reset in case the call ended on the every-instruction
        // one.
        if (--m_callDepth == 0)
            lua_sethook(L, &Binding::CountHook, LUA_MASKCOUNT, Binding::kHookInterval);
        throw;
    }
    --m_callDepth;
    if (m_callDepth == 0)
        lua_sethook(L, &Binding::CountHook, LUA_MASKCOUNT, Binding::kHookInterval);
    // The message is copied before the stack is cut back, because Lua may collect the string once
    // it is off the stack.
    if (status != LUA_OK) {
        std::string message = lua_tostring(L, -1) ? lua_tostring(L, -1) : "unknown lua error";
        // A stopped call says why it was stopped, also when the script caught the first error and failed
        // later on another.
        if (m_callDepth == 0 && !m_stopReason.empty())
            message = m_stopReason;
        else if (status == LUA_ERRMEM && m_memoryRefused)
            message = MemoryCapText();
        lua_settop(L, baseTop);
        // What the failed call held is given back now, not left standing against the cap of the next one.
        if (m_callDepth == 0 && m_memoryRefused)
            lua_gc(L, LUA_GCCOLLECT);
        MDebug::LogError("lua error in " + std::string(what) + ": " + message);
        throw LuaError(message);
    }
    LuaResults results;
    try {
        // lua_pcall puts the results where the function stood, just above the handler. With
        // baseTop 3 the handler is at 4 and the results start at 5.
        for (int i = baseTop + 2; i <= lua_gettop(L); ++i) results.push_back(Binding::ToValue(L, i));
    } catch (...) {
        lua_settop(L, baseTop);
        throw;
    }
    lua_settop(L, baseTop);
    return results;
}

LuaResults LuaInterpreter::DoString(std::string_view chunk, std::string_view chunkName) {
    lua_State* L = m_state;
    int base = lua_gettop(L);
    lua_pushcfunction(L, &Binding::Traceback);
    // The leading @ tells Lua that the name is a file name, so errors read as name and line
    // number. Mode "t" below accepts source text and refuses precompiled chunks.
    std::string name = "@" + std::string(chunkName);
    if (luaL_loadbufferx(L, chunk.data(), chunk.size(), name.c_str(), "t") != LUA_OK) {
        std::string message = lua_tostring(L, -1) ? lua_tostring(L, -1) : "cannot load chunk";
        lua_settop(L, base);
        MDebug::LogError("lua error in " + std::string(chunkName) + ": " + message);
        throw LuaError(message);
    }
    return Run(base, 0, chunkName);
}

bool LuaInterpreter::HasFunction(std::string_view functionName) const {
    lua_State* L = m_state;
    lua_getglobal(L, std::string(functionName).c_str());
    bool is = lua_isfunction(L, -1);
    lua_pop(L, 1);
    return is;
}

// Looks the function up by its global name on each call, so a redefinition by a later chunk takes
// effect at once. A missing function throws without being logged, unlike an error raised while it
// runs.
LuaResults LuaInterpreter::Call(std::string_view functionName, LuaArgs args) {
    lua_State* L = m_state;
    std::string name(functionName);
    int base = lua_gettop(L);
    if (!lua_checkstack(L, static_cast<int>(args.size()) + 4))
        throw LuaError("too many arguments for " + name);
    lua_pushcfunction(L, &Binding::Traceback);
    lua_getglobal(L, name.c_str());
    if (!lua_isfunction(L, -1)) {
        lua_settop(L, base);
        throw LuaError("lua function " + name + " is not defined");
    }
    try {
        for (const LuaValue& arg : args) Binding::Push(L, arg);
    } catch (...) {
        lua_settop(L, base);
        throw;
    }
    return Run(base, static_cast<int>(args.size()), name);
}

// Takes a function that a script handed over earlier, as a registry reference. A table with a
// __call metamethod is not accepted, and Push refuses a reference whose state is closed or
// different.
LuaResults LuaInterpreter::CallValue(const LuaValue& function, LuaArgs args) {
    if (function.type() != LuaValue::Type::Reference || function.TypeName() != "function")
        throw LuaError("a lua function was expected, not " + function.TypeName());
    lua_State* L = m_state;
    int base = lua_gettop(L);
    if (!lua_checkstack(L, static_cast<int>(args.size()) + 4))
        throw LuaError("too many arguments for a lua callback");
    lua_pushcfunction(L, &Binding::Traceback);
    try {
        Binding::Push(L, function);
        for (const LuaValue& arg : args) Binding::Push(L, arg);
    } catch (...) {
        lua_settop(L, base);
        throw;
    }
    return Run(base, static_cast<int>(args.size()), "a lua callback");
}

// Tells whether two references mean the same Lua value: passing one table twice creates two
// registry slots, but both give the same pointer. The pointer is for comparison only and
// identifies the value only while something keeps it alive. Values that are not references give
// null.
const void* LuaInterpreter::Identity(const LuaValue& value) const {
    const auto& ref = value.AsReference();
    if (value.type() != LuaValue::Type::Reference || !ref || ref->alive.expired() || ref->state != m_state)
        return nullptr;
    lua_rawgeti(m_state, LUA_REGISTRYINDEX, ref->ref);
    const void* identity = lua_topointer(m_state, -1);
    lua_pop(m_state, 1);
    return identity;
}

// Accepts either an array built in C++ or a script's table, and returns the items as a new vector.
// Tables inside a script's table come back as references and are not unpacked.
std::vector<LuaValue> LuaInterpreter::ArrayItems(const LuaValue& value) const {
    if (value.type() == LuaValue::Type::Array)
        return value.AsArray();
    const auto& ref = value.AsReference();
    if (value.type() != LuaValue::Type::Reference || value.TypeName() != "table" || !ref ||
        ref->alive.expired() || ref->state != m_state)
        throw LuaError("an array was expected, got " + value.TypeName());
    lua_State* L = m_state;
    if (!lua_checkstack(L, 2))
        throw LuaError("no stack left to read a lua table");
    lua_rawgeti(L, LUA_REGISTRYINDEX, ref->ref);
    std::vector<LuaValue> items;
    // The raw length ignores metamethods and counts the sequence from 1: {7, 8, 9} gives 3, and a
    // table with only named keys gives 0 and so an empty result. With holes in the table, the end
    // may be found at any of them.
    const lua_Integer n = static_cast<lua_Integer>(lua_rawlen(L, -1));
    items.reserve(static_cast<size_t>(n));
    for (lua_Integer i = 1; i <= n; ++i) {
        lua_rawgeti(L, -1, i);
        items.push_back(Binding::ToValue(L, -1));
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    return items;
}

void LuaInterpreter::Forward(Tick tick, float deltaTime, float unscaledDeltaTime) {
    const char* name = tick == Tick::Update       ? "Update"
                       : tick == Tick::LateUpdate ? "LateUpdate"
                                                  : "FixedUpdate";
    // Hooks are optional, and Call would throw for a missing one on each tick.
    if (!HasFunction(name))
        return;
    try {
        if (tick == Tick::Update)
            Call(name, {LuaValue(deltaTime), LuaValue(unscaledDeltaTime)});
        else if (tick == Tick::FixedUpdate)
            Call(name, {LuaValue(deltaTime)});
        else
            Call(name, LuaArgs());
    } catch (const LuaError&) {
        // Already logged with its traceback; a failing hook must not stop the frame.
    }
}

}  // namespace GameBase::Core
