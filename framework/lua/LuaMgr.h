#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "framework/lua/LuaInterpreter.h"
#include "framework/lua/LuaValue.h"

namespace Engine {
class SceneObject;
}

namespace GameBase::Core {

// Runs the script assets "config/lua/<name>" (language-aware) in the client's one interpreter and calls the
// global functions they define: the balance formulas and the view hook ModifyUI.
class LuaMgr final : public Engine::Component {
    ZEL_COMPONENT(LuaMgr)

public:
    static constexpr const char* LuaFolder = "config/lua/";
    static constexpr const char* ScriptNames[] = {"battleutil", "uimodifier", "heroutil"};

    static thread_local LuaMgr* instance;

    // Forgets what ran and runs the three scripts again in order, in the same state (globals are redefined,
    // not cleared). A script that fails is logged and the reload stops there: the ones after it may build on
    // what it defines, so they do not run. Returns the name of the script that failed (none when all ran).
    std::vector<std::string> ReLoadLuaFiles();
    // The values the script returned; run only when it has not run since the last reload. None (with a
    // warning) when the asset is missing.
    std::optional<LuaResults> DoFile(std::string_view fileName);

    // Calls a global function and returns all its results. Throws LuaError when there is no LuaMgr, no such
    // function, or the function fails.
    static LuaResults CallFunction(std::string_view functionName, LuaArgs args);
    static LuaResults CallFunction(std::string_view functionName, std::initializer_list<LuaValue> args) {
        return CallFunction(functionName, LuaArgs(args.begin(), args.size()));
    }
    // The last result as a number narrowed to float. Throws LuaError also when the function returns nothing
    // or its last result is not a number.
    static float CallFunctionObject(std::string_view functionName, LuaArgs args);
    static float CallFunctionObject(std::string_view functionName, std::initializer_list<LuaValue> args) {
        return CallFunctionObject(functionName, LuaArgs(args.begin(), args.size()));
    }
    // The view hook, called once for each newly built view. A missing hook or a failing one is logged; the
    // view opens all the same.
    static void CallFunctionModifyUI(std::string_view path, Engine::SceneObject* view);

    LuaInterpreter& Interpreter() const { return *m_interpreter; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    static LuaMgr& Require();

    LuaInterpreter* m_interpreter = nullptr;
    std::unordered_map<std::string, LuaResults> _luaFileDic;
};

}  // namespace GameBase::Core
