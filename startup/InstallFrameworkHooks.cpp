/*
 * Connects the framework's callbacks to the game's dialogs, proxy, restart and number reader, and
 * exposes GameProxy to scripts. The hooks look up Startup and GameProxy when they run, not when
 * they are installed, so installation can come before those objects exist.
 */
#include "startup/InstallFrameworkHooks.h"

#include "framework/FrameworkHooks.h"
#include "framework/lua/LuaBindings.h"
#include "framework/lua/LuaClass.h"
#include "framework/lua/LuaInterpreter.h"
#include "game/CSVUtil.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "startup/ScriptTypes.h"
#include "startup/Startup.h"
#include "ui/Alert.h"

namespace Zel::Login {

namespace {

using GameBase::Core::LuaClass;
using GameBase::Core::LuaInterpreter;
using GameBase::Core::LuaValue;

// GameProxy.instance -> GameProxy|nil; proxy.ShowVip
void BindGameProxy(LuaInterpreter& lua) {
    using Game::GameProxy;
    // One name takes two registrations: this one serves the members of a proxy, the static one
    // below serves GameProxy.instance.
    LuaClass cls = LuaClass::Of<GameProxy>("GameProxy");
    cls.Get<GameProxy>("ShowVip", [](GameProxy& p) { return LuaValue(p.ShowVip()); });
    lua.RegisterClass(std::move(cls));
    LuaClass statics = LuaClass::Static("GameProxy");
    // Read at each access, so a script also sees a proxy created after the binding.
    statics.StaticGet("instance", [] { return LuaValue::Object(GameProxy::instance); });
    lua.RegisterClass(std::move(statics));
}

}  // namespace

void InstallFrameworkHooks() {
    using GameBase::FrameworkHooks;
    FrameworkHooks::reloadGame = [] { Game::GameController::ReLoadGame(); };
    FrameworkHooks::confirm = [](const std::string& title, const std::string& content,
                                 FrameworkHooks::Action action) {
        UI::Alert::Confirm(title, content, std::move(action));
    };
    FrameworkHooks::showWaitingView = [] { UI::Alert::ShowWaitingView(); };
    FrameworkHooks::hideWaitingView = [] { UI::Alert::HideWaitingView(); };
    FrameworkHooks::showMaskView = [] { UI::Alert::ShowMaskView(); };
    FrameworkHooks::hideMaskView = [] { UI::Alert::HideMaskView(); };
    FrameworkHooks::flyWordErr = [](const std::string& text) { UI::Alert::FlyWordErr(text); };
    // Without a Startup the mark is dropped; nothing is kept for one that comes later.
    FrameworkHooks::markReconnect = [] {
        if (Startup* startup = Startup::Instance())
            startup->_isReconnect = true;
    };
    // True while there is no proxy, so VIP counts as shown until a proxy can tell.
    FrameworkHooks::showVip = [] {
        return !Game::GameProxy::instance || Game::GameProxy::instance->ShowVip();
    };
    FrameworkHooks::chatAddUrl = [] {
        return Game::GameProxy::instance ? Game::GameProxy::instance->ChatAddUrl() : std::string();
    };
    FrameworkHooks::parseNumbers = [](std::string_view text, std::string_view separators) {
        return Game::CSVUtil::GetArrayByString(text, separators);
    };
    // Only the function is handed over here, so this code needs no interpreter of its own.
    GameBase::Core::AddExposedTypes("GameProxy", BindGameProxy);
    RegisterCoreScriptTypes();
}

}  // namespace Zel::Login
