#pragma once

#include "engine/Component.h"

namespace Zel::Aide::Controller {

// Fills the advice's tests and moves the suggestion on. A singleton component of the start scene; the
// advice's entry on the main screen and the pop-up call it.
class AideController final : public Engine::Component {
    ZEL_COMPONENT(AideController)

public:
    static thread_local AideController* instance;
    static AideController* Instance() { return instance; }

    // Registers the tests on the model; a search before this finds nothing.
    void CanSetFunctionDic();
    // The next feature after the current suggestion; the change is announced on the model.
    void SwitchToNextAide();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Zel::Aide::Controller
