/*
 * Ties three animation messages to the public methods on waking; the lambdas capture `this` and
 * drop the message's argument.
 */
#include "ui/effect/FxEventDispatcher.h"

namespace Zel::UI {

void FxEventDispatcher::Awake() {
    RegisterMessage("OnFxEnd", [this](const Engine::MessageArg&) { OnFxEnd(); });
    RegisterMessage("OnFxWillEnd", [this](const Engine::MessageArg&) { OnFxWillEnd(); });
    RegisterMessage("OnFxMiddleAction", [this](const Engine::MessageArg&) { OnFxMiddleAction(); });
}

}  // namespace Zel::UI
