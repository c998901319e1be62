/*
 * Exposes a read-only view of the uncharted controller to Lua: chapter progress, stars and the
 * bonus of the bought buffs. Start-up code hands the binder to the script framework, which runs it
 * for an interpreter, and the binder then registers two classes under one name. The first
 * describes a controller object, the second supplies the static entry through which a script
 * obtains that object.
 */
#include "modes/uncharted/UnchartedScriptTypes.h"

#include <memory>

#include "framework/lua/LuaBindings.h"
#include "framework/lua/LuaClass.h"
#include "framework/lua/LuaInterpreter.h"
#include "framework/lua/LuaValue.h"
#include "game/PropertyData.h"
#include "modes/uncharted/UnchartedController.h"

namespace Zel::Uncharted {

namespace {

using Controller::UnchartedController;
using GameBase::Core::LuaArgs;
using GameBase::Core::LuaClass;
using GameBase::Core::LuaInterpreter;
using GameBase::Core::LuaResults;
using GameBase::Core::LuaValue;

// UnchartedController.instance -> UnchartedController|nil; c:GetCurrentChapterId(),
// c:GetCurrentChapterMaxStarCount(), c:GetCurrentRemainStars(), c:IsCurrentChapterFinished(),
// c.CurrentStageStars, c.CurrentChapterStageIndex, and the bought buffs' bonus pdBaseValue and pdBasePercent
// (copies)
void BindUnchartedController(LuaInterpreter& lua) {
    using U = UnchartedController;
    // Wraps a property set in a new shared copy, so a script that keeps or edits the result works
    // on its own object and sees no later change in the controller.
    auto set = [](const Game::PropertyData& p) {
        return LuaValue::Shared(std::make_shared<Game::PropertyData>(p));
    };
    LuaClass cls = LuaClass::Of<U>("UnchartedController");
    cls.Call<U>("GetCurrentChapterId",
                [](U& c, LuaArgs) { return LuaResults{LuaValue(c.GetCurrentChapterId())}; })
        .Call<U>("GetCurrentChapterMaxStarCount",
                 [](U& c, LuaArgs) { return LuaResults{LuaValue(c.GetCurrentChapterMaxStarCount())}; })
        .Call<U>("GetCurrentRemainStars",
                 [](U& c, LuaArgs) { return LuaResults{LuaValue(c.GetCurrentRemainStars())}; })
        .Call<U>("IsCurrentChapterFinished",
                 [](U& c, LuaArgs) { return LuaResults{LuaValue(c.IsCurrentChapterFinished())}; })
        .Get<U>("CurrentStageStars", [](U& c) { return LuaValue(c.CurrentStageStars()); })
        .Get<U>("CurrentChapterStageIndex", [](U& c) { return LuaValue(c.CurrentChapterStageIndex()); })
        .Get<U>("pdBaseValue", [set](U& c) { return set(c.CurrentBaseProp()); })
        .Get<U>("pdBasePercent", [set](U& c) { return set(c.CurrentPercentProp()); });
    lua.RegisterClass(std::move(cls));
    LuaClass statics = LuaClass::Static("UnchartedController");
    // Carries the same script name as the object class above, but holds what is read from the name
    // itself. The lambda reads U::instance when it is called, so a controller created after the
    // binding is still found.
    statics.StaticGet("instance", [] { return LuaValue::Object(U::instance); });
    lua.RegisterClass(std::move(statics));
}

}  // namespace

void RegisterUnchartedScriptTypes() {
    // Hands over the function itself without running it; no interpreter is needed at this point.
    GameBase::Core::AddExposedTypes("Uncharted", BindUnchartedController);
}

}  // namespace Zel::Uncharted
