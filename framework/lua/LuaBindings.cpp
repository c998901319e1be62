/*
 * Gives an interpreter its script-visible types: the scene object, the time values, the engine
 * types, and then whatever other layers have added. Those layers hand in binder functions by name
 * through AddExposedTypes, which stores them in a process-wide map behind a mutex.
 * RegisterExposedTypes reads that map whenever it sets up an interpreter, so a binder has to be
 * added before the interpreters that need it are set up.
 */
#include "framework/lua/LuaBindings.h"

#include <map>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/effects/Light.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Renderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/UITexture.h"
#include "framework/lua/EngineScriptTypes.h"
#include "framework/lua/LuaInterpreter.h"

namespace GameBase::Core {

namespace {

using Engine::SceneObject;

// Turns a short argument list into a script error and not an out-of-range read. GetChild() without
// an index fails with "GetChild: missing argument 1".
const LuaValue& Arg(LuaArgs args, size_t index, const char* what) {
    if (index >= args.size())
        throw LuaError(std::string(what) + ": missing argument " + std::to_string(index + 1));
    return args[index];
}

// SceneObject: obj.name (read/write), obj.activeSelf, obj.activeInHierarchy, obj.childCount, obj.parent,
// obj:SetActive(bool), obj:Find(path) -> SceneObject|nil, obj:GetChild(index from 0) -> SceneObject|nil,
// obj:GetLocalPosition() -> x, y, z, obj:SetLocalPosition(x, y, z), obj.layer (read/write),
// obj:GetLocalScale() / obj:SetLocalScale(x, y, z), obj:GetLocalEulerAngles() / obj:SetLocalEulerAngles(x, y,
// z), obj:GetPosition() -> x, y, z (world), obj:GetComponent(typeName) -> the component of an exposed engine
// type (Camera, Light, BoxCollider, SphereCollider, CapsuleCollider, Renderer, UITexture, Animator,
// ParticleSystem) or nil
template <class T>
LuaValue ComponentOf(SceneObject& o) {
    // Gives every component type a function of one and the same signature, which is what allows
    // the table below to hold plain function pointers.
    return LuaValue::Object(o.GetComponent<T>());
}
LuaValue ComponentByName(SceneObject& o, const std::string& type) {
    // Maps a script's type name to a typed lookup. A component added here also needs its LuaClass
    // registered, so that scripts can use what they get back.
    static constexpr std::pair<std::string_view, LuaValue (*)(SceneObject&)> kTypes[] = {
        {"Camera", &ComponentOf<Engine::Camera>},
        {"Light", &ComponentOf<Engine::Light>},
        {"BoxCollider", &ComponentOf<Engine::BoxCollider>},
        {"SphereCollider", &ComponentOf<Engine::SphereCollider>},
        {"CapsuleCollider", &ComponentOf<Engine::CapsuleCollider>},
        {"Renderer", &ComponentOf<Engine::Renderer>},
        {"UITexture", &ComponentOf<Engine::UITexture>},
        {"Animator", &ComponentOf<Engine::Animator>},
        {"ParticleSystem", &ComponentOf<Engine::ParticleSystem>},
    };
    // The match is exact, including case.
    for (const auto& [name, get] : kTypes)
        if (name == type)
            return get(o);
    // An unknown name is an error and not nil, so a typo such as "camera" can't be mistaken for an
    // object that lacks the component.
    throw LuaError("GetComponent: " + type + " is not a type the scripts can read");
}

Engine::Vector3 Vector3Arg(LuaArgs a, const char* what) {
    // These are ordinary call arguments, which C++ may evaluate in any order. SetLocalScale(1) can
    // therefore report argument 2 or 3, but it throws before the object is changed.
    return Engine::Vector3(static_cast<float>(Arg(a, 0, what).AsNumber()),
                           static_cast<float>(Arg(a, 1, what).AsNumber()),
                           static_cast<float>(Arg(a, 2, what).AsNumber()));
}
LuaResults Vector3Results(Engine::Vector3 p) {
    return LuaResults{LuaValue(p.x), LuaValue(p.y), LuaValue(p.z)};
}

void BindSceneObject(LuaInterpreter& lua) {
    LuaClass cls = LuaClass::Of<SceneObject>("SceneObject");
    cls.Get<SceneObject>("name", [](SceneObject& o) { return LuaValue(o.name()); })
        .Set<SceneObject>("name", [](SceneObject& o, const LuaValue& v) { o.name(v.AsString()); })
        .Get<SceneObject>("activeSelf", [](SceneObject& o) { return LuaValue(o.activeSelf()); })
        .Get<SceneObject>("activeInHierarchy", [](SceneObject& o) { return LuaValue(o.activeInHierarchy()); })
        .Get<SceneObject>("childCount", [](SceneObject& o) { return LuaValue(o.childCount()); })
        .Get<SceneObject>("parent", [](SceneObject& o) { return LuaValue::Object(o.parent()); })
        .Call<SceneObject>("SetActive",
                           [](SceneObject& o, LuaArgs a) {
                               o.SetActive(Arg(a, 0, "SetActive").AsBool());
                               return LuaResults{};
                           })
        .Call<SceneObject>("Find",
                           [](SceneObject& o, LuaArgs a) {
                               return LuaResults{LuaValue::Object(o.Find(Arg(a, 0, "Find").AsString()))};
                           })
        .Call<SceneObject>("GetChild",
                           [](SceneObject& o, LuaArgs a) {
                               int64_t i = Arg(a, 0, "GetChild").AsInteger();
                               // With three children, 0 to 2 are valid, while -1 and 3 give nil
                               // and no error. The test uses the 64-bit index before the cast, so
                               // 4294967296 gives nil too and doesn't wrap round to child 0.
                               if (i < 0 || i >= o.childCount())
                                   return LuaResults{LuaValue()};
                               return LuaResults{LuaValue::Object(o.GetChild(static_cast<int>(i)))};
                           })
        .Call<SceneObject>("GetLocalPosition",
                           [](SceneObject& o, LuaArgs) {
                               Engine::Vector3 p = o.localPosition();
                               return LuaResults{LuaValue(p.x), LuaValue(p.y), LuaValue(p.z)};
                           })
        .Call<SceneObject>("SetLocalPosition",
                           [](SceneObject& o, LuaArgs a) {
                               o.localPosition(Vector3Arg(a, "SetLocalPosition"));
                               return LuaResults{};
                           })
        .Get<SceneObject>("layer", [](SceneObject& o) { return LuaValue(o.layer()); })
        .Set<SceneObject>("layer",
                          [](SceneObject& o, const LuaValue& v) { o.layer(static_cast<int>(v.AsInteger())); })
        .Call<SceneObject>("GetLocalScale",
                           [](SceneObject& o, LuaArgs) { return Vector3Results(o.localScale()); })
        .Call<SceneObject>("SetLocalScale",
                           [](SceneObject& o, LuaArgs a) {
                               o.localScale(Vector3Arg(a, "SetLocalScale"));
                               return LuaResults{};
                           })
        .Call<SceneObject>("GetLocalEulerAngles",
                           [](SceneObject& o, LuaArgs) { return Vector3Results(o.localEulerAngles()); })
        .Call<SceneObject>("SetLocalEulerAngles",
                           [](SceneObject& o, LuaArgs a) {
                               o.localEulerAngles(Vector3Arg(a, "SetLocalEulerAngles"));
                               return LuaResults{};
                           })
        .Call<SceneObject>("GetPosition",
                           [](SceneObject& o, LuaArgs) { return Vector3Results(o.position()); })
        .Call<SceneObject>("GetComponent", [](SceneObject& o, LuaArgs a) {
            return LuaResults{ComponentByName(o, Arg(a, 0, "GetComponent").AsString())};
        });
    lua.RegisterClass(std::move(cls));
}

// Time.deltaTime, Time.unscaledDeltaTime, Time.time, Time.unscaledTime, Time.realtimeSinceStartup,
// Time.frameCount, Time.timeScale
void BindTime(LuaInterpreter& lua) {
    // Every member has a getter only, evaluated when the script reads it. Scripts can see
    // timeScale but can't change it through this class.
    LuaClass cls = LuaClass::Static("Time");
    cls.StaticGet("deltaTime", [] { return LuaValue(Engine::Time::deltaTime()); })
        .StaticGet("unscaledDeltaTime", [] { return LuaValue(Engine::Time::unscaledDeltaTime()); })
        .StaticGet("time", [] { return LuaValue(Engine::Time::time()); })
        .StaticGet("unscaledTime", [] { return LuaValue(Engine::Time::unscaledTime()); })
        .StaticGet("realtimeSinceStartup", [] { return LuaValue(Engine::Time::realtimeSinceStartup()); })
        .StaticGet("frameCount", [] { return LuaValue(Engine::Time::frameCount()); })
        .StaticGet("timeScale", [] { return LuaValue(Engine::Time::timeScale()); });
    lua.RegisterClass(std::move(cls));
}

// The bindings of the layers above, by name; filled at start-up, read by every new interpreter.
struct AddedTypes {
    // Added() returns the struct unlocked, so each user must take this mutex before touching
    // binders.
    std::mutex mutex;
    // Iteration follows the sorted names, so binders run in name order, whatever the order in
    // which they were added.
    std::map<std::string, ExposedTypes> binders;
};
AddedTypes& Added() {
    // Constructed on first use, which C++ makes thread-safe, so a binder can be added even during
    // another file's static initialisation.
    static AddedTypes added;
    return added;
}

}  // namespace

void AddExposedTypes(std::string name, ExposedTypes bind) {
    AddedTypes& added = Added();
    std::lock_guard lock(added.mutex);
    // Adding a name again replaces its earlier binder. Interpreters already set up keep what they
    // were given.
    added.binders[std::move(name)] = std::move(bind);
}

void RegisterExposedTypes(LuaInterpreter& interpreter) {
    // The built-in types go first, so added binders run on an interpreter that already has them.
    BindSceneObject(interpreter);
    BindTime(interpreter);
    BindEngineTypes(interpreter);
    // Binders are copied under the lock and run after it is released. One that calls
    // AddExposedTypes would otherwise lock a mutex its thread already holds; as it is, its
    // addition counts from the next interpreter on.
    std::vector<ExposedTypes> binders;
    {
        AddedTypes& added = Added();
        std::lock_guard lock(added.mutex);
        for (const auto& [name, bind] : added.binders) binders.push_back(bind);
    }
    // An exception from one binder leaves this loop, and the binders after it are not run.
    for (const ExposedTypes& bind : binders) bind(interpreter);
}

}  // namespace GameBase::Core
