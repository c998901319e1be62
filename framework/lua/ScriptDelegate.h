#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "framework/lua/LuaValue.h"

namespace GameBase::Core {

class LuaInterpreter;

// A delegate of a model as the scripts see it (`owner.someHandler:Add(fn)`, `:Remove(fn)`, `.Count`): a Lua
// function is one handler, known by its identity, so removing the function added removes it. A handler that
// fails is logged and the others still run. The handlers stop with the owner.
struct ScriptDelegate {
    std::function<void(const LuaValue& fn, const void* key)> add;
    std::function<bool(const void* key)> remove;
    std::function<size_t()> count;

    // Makes the delegate's class known to the interpreter (once).
    static void Register(LuaInterpreter& lua);
    // Runs one script handler; a failure is logged under `what`.
    static void Run(const std::string& what, const LuaValue& fn, const std::vector<LuaValue>& args);

    // The scripts' face of an event member of the owner; toLua turns the event's arguments into the
    // handler's.
    template <class Owner, class... Args, class ToLua>
    static LuaValue Of(Owner& owner, Engine::Event<Args...> Owner::*member, ToLua toLua, std::string what) {
        Engine::Ref<Owner> ref(&owner);
        auto d = std::make_shared<ScriptDelegate>();
        d->add = [ref, member, toLua, what](const LuaValue& fn, const void* key) {
            if (Owner* o = ref.get())
                (o->*member).Add(key, [fn, toLua, what](Args... args) { Run(what, fn, toLua(args...)); });
        };
        d->remove = [ref, member](const void* key) {
            Owner* o = ref.get();
            return o && (o->*member).Remove(key);
        };
        d->count = [ref, member] {
            Owner* o = ref.get();
            return o ? (o->*member).Count() : size_t{0};
        };
        return LuaValue::Shared(d);
    }
};

}  // namespace GameBase::Core
