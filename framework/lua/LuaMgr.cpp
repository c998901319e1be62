#include "framework/lua/LuaMgr.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"

namespace GameBase::Core {

thread_local LuaMgr* LuaMgr::instance = nullptr;

void LuaMgr::Awake() {
    Engine::ClaimSingleton(instance, this, "LuaMgr must be singleton");
    m_interpreter = &LuaInterpreter::GetOrCreate();
    _luaFileDic.clear();
}

void LuaMgr::Start() {
    ReLoadLuaFiles();
}

void LuaMgr::Update() {
    m_interpreter->Forward(LuaInterpreter::Tick::Update, Engine::Time::deltaTime(),
                           Engine::Time::unscaledDeltaTime());
}

void LuaMgr::LateUpdate() {
    m_interpreter->Forward(LuaInterpreter::Tick::LateUpdate, Engine::Time::deltaTime(),
                           Engine::Time::unscaledDeltaTime());
}

void LuaMgr::FixedUpdate() {
    m_interpreter->Forward(LuaInterpreter::Tick::FixedUpdate, Engine::Time::deltaTime(),
                           Engine::Time::unscaledDeltaTime());
}

// The interpreter stays for the next LuaMgr of this thread.
void LuaMgr::OnDestroy() {
    Engine::ReleaseSingleton(instance, this);
}

std::vector<std::string> LuaMgr::ReLoadLuaFiles() {
    _luaFileDic.clear();
    std::vector<std::string> failed;
    for (const char* name : ScriptNames) {
        try {
            DoFile(name);
        } catch (const LuaError& e) {
            // Logged with its traceback by the interpreter.
            MDebug::LogError(std::string("lua file ") + name +
                             " failed to load; the scripts after it are not run");
            failed.emplace_back(name);
            break;
        }
    }
    return failed;
}

std::optional<LuaResults> LuaMgr::DoFile(std::string_view fileName) {
    std::string name(fileName);
    if (auto it = _luaFileDic.find(name); it != _luaFileDic.end())
        return it->second;
    std::string path = LuaFolder + name;
    std::optional<std::string> text = GameBase::Language::Language::Load<std::string>(path);
    if (!text) {
        MDebug::LogWarning("can not find lua file:" + name);
        return std::nullopt;
    }
    LuaResults values = m_interpreter->DoString(*text, path);
    _luaFileDic[name] = values;
    return values;
}

LuaMgr& LuaMgr::Require() {
    if (!instance)
        throw LuaError("LuaMgr does not exist");
    return *instance;
}

LuaResults LuaMgr::CallFunction(std::string_view functionName, LuaArgs args) {
    return Require().m_interpreter->Call(functionName, args);
}

float LuaMgr::CallFunctionObject(std::string_view functionName, LuaArgs args) {
    LuaResults results = Require().m_interpreter->Call(functionName, args);
    // Reading the top of the stack after a call that returned nothing would read whatever lay below it.
    if (results.empty())
        throw LuaError("lua function " + std::string(functionName) + " returned no value");
    const LuaValue& last = results.back();
    if (!last.IsNumber())
        throw LuaError("lua function " + std::string(functionName) + " returned " + last.TypeName() +
                       " where a number was expected");
    return static_cast<float>(last.AsNumber());
}

void LuaMgr::CallFunctionModifyUI(std::string_view path, Engine::SceneObject* view) {
    LuaMgr* mgr = instance;
    if (!mgr) {
        MDebug::LogWarning("ModifyUI skipped for " + std::string(path) + ": no LuaMgr");
        return;
    }
    if (!mgr->m_interpreter->HasFunction("ModifyUI")) {
        MDebug::LogWarning("ModifyUI skipped for " + std::string(path) + ": the scripts define no ModifyUI");
        return;
    }
    try {
        mgr->m_interpreter->Call("ModifyUI", {LuaValue(std::string(path)), LuaValue::Object(view)});
    } catch (const LuaError&) {
        // Logged with its traceback by the interpreter; the view still opens.
    }
}

}  // namespace GameBase::Core
