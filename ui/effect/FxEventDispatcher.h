#pragma once

#include <any>

#include "engine/Component.h"
#include "engine/Event.h"

namespace Zel::UI {

// Sits on an effect or cut-in layout whose animation events call "OnFxEnd", "OnFxWillEnd" and
// "OnFxMiddleAction"; each forwards the dispatcher to its event, so an effect's length is its animation's.
// `data` holds whatever the caller wants back with the event.
class FxEventDispatcher final : public Engine::Component {
    ZEL_COMPONENT(FxEventDispatcher)

public:
    std::any data;
    Engine::Event<FxEventDispatcher*> onFxEndAction;
    Engine::Event<FxEventDispatcher*> onFxWillEndAction;
    Engine::Event<FxEventDispatcher*> onFxMiddleAction;

    void OnFxEnd() { onFxEndAction.Invoke(this); }
    void OnFxWillEnd() { onFxWillEndAction.Invoke(this); }
    void OnFxMiddleAction() { onFxMiddleAction.Invoke(this); }

protected:
    void Awake() override;
};

}  // namespace Zel::UI
