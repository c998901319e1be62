#include "framework/lua/ScriptDelegate.h"

#include <typeinfo>

#include "framework/log/MDebug.h"
#include "framework/lua/LuaClass.h"
#include "framework/lua/LuaInterpreter.h"

namespace GameBase::Core {

namespace {

const void* Handler(const LuaValue& fn, const char* what) {
    LuaInterpreter* lua = LuaInterpreter::Instance();
    const void* key = lua && fn.TypeName() == "function" ? lua->Identity(fn) : nullptr;
    if (!key)
        throw LuaError(std::string(what) + ": wants a function");
    return key;
}

}  // namespace

void ScriptDelegate::Register(LuaInterpreter& lua) {
    using D = ScriptDelegate;
    if (lua.FindClass(typeid(D)))
        return;
    LuaClass cls = LuaClass::Of<D>("ScriptDelegate");
    cls.Call<D>("Add",
                [](D& d, LuaArgs a) {
                    const LuaValue fn = a.empty() ? LuaValue() : a[0];
                    d.add(fn, Handler(fn, "Add"));
                    return LuaResults{};
                })
        .Call<D>("Remove",
                 [](D& d, LuaArgs a) {
                     const LuaValue fn = a.empty() ? LuaValue() : a[0];
                     return LuaResults{LuaValue(d.remove(Handler(fn, "Remove")))};
                 })
        .Get<D>("Count", [](D& d) { return LuaValue(static_cast<uint64_t>(d.count())); });
    lua.RegisterClass(std::move(cls));
}

void ScriptDelegate::Run(const std::string& what, const LuaValue& fn, const std::vector<LuaValue>& args) {
    LuaInterpreter* lua = LuaInterpreter::Instance();
    if (!lua)
        return;
    try {
        lua->CallValue(fn, args);
    } catch (const LuaError& e) {
        MDebug::LogWarning(what + ": a script's handler failed: " + e.what());
    }
}

}  // namespace GameBase::Core
