#include "framework/lua/LuaBindings.h"

#include <map>
#include <mutex>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "framework/lua/LuaInterpreter.h"

namespace GameBase::Core {

namespace {

using Engine::SceneObject;

const LuaValue& Arg(LuaArgs args, size_t index, const char* what) {
    if (index >= args.size())
        throw LuaError(std::string(what) + ": missing argument " + std::to_string(index + 1));
    return args[index];
}

// SceneObject: obj.name (read/write), obj.activeSelf, obj.activeInHierarchy, obj.childCount, obj.parent,
// obj:SetActive(bool), obj:Find(path) -> SceneObject|nil, obj:GetChild(index from 0) -> SceneObject|nil,
// obj:GetLocalPosition() -> x, y, z, obj:SetLocalPosition(x, y, z)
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
                               if (i < 0 || i >= o.childCount())
                                   return LuaResults{LuaValue()};
                               return LuaResults{LuaValue::Object(o.GetChild(static_cast<int>(i)))};
                           })
        .Call<SceneObject>("GetLocalPosition",
                           [](SceneObject& o, LuaArgs) {
                               Engine::Vector3 p = o.localPosition();
                               return LuaResults{LuaValue(p.x), LuaValue(p.y), LuaValue(p.z)};
                           })
        .Call<SceneObject>("SetLocalPosition", [](SceneObject& o, LuaArgs a) {
            o.localPosition(Engine::Vector3(static_cast<float>(Arg(a, 0, "SetLocalPosition").AsNumber()),
                                            static_cast<float>(Arg(a, 1, "SetLocalPosition").AsNumber()),
                                            static_cast<float>(Arg(a, 2, "SetLocalPosition").AsNumber())));
            return LuaResults{};
        });
    lua.RegisterClass(std::move(cls));
}

// Time.deltaTime, Time.unscaledDeltaTime, Time.time, Time.unscaledTime, Time.realtimeSinceStartup,
// Time.frameCount, Time.timeScale
void BindTime(LuaInterpreter& lua) {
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
    std::mutex mutex;
    std::map<std::string, ExposedTypes> binders;
};
AddedTypes& Added() {
    static AddedTypes added;
    return added;
}

}  // namespace

void AddExposedTypes(std::string name, ExposedTypes bind) {
    AddedTypes& added = Added();
    std::lock_guard lock(added.mutex);
    added.binders[std::move(name)] = std::move(bind);
}

void RegisterExposedTypes(LuaInterpreter& interpreter) {
    BindSceneObject(interpreter);
    BindTime(interpreter);
    std::vector<ExposedTypes> binders;
    {
        AddedTypes& added = Added();
        std::lock_guard lock(added.mutex);
        for (const auto& [name, bind] : added.binders) binders.push_back(bind);
    }
    for (const ExposedTypes& bind : binders) bind(interpreter);
}

}  // namespace GameBase::Core
