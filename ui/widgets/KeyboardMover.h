#pragma once

#include "engine/Component.h"
#include "engine/Vector.h"

namespace Zel::UI {

// Keeps a view's text inputs above the on-screen keyboard: while an input under its object has the keyboard
// and the input's lower edge lies below the keyboard's top, the object is lifted by the difference; when the
// keyboard closes (or goes to an input elsewhere) it returns to where it was.
class KeyboardMover final : public Engine::Component {
    ZEL_COMPONENT(KeyboardMover)

public:
    // Adds the mover to the object, or re-initialises the one it has; returns it (null without an object).
    static KeyboardMover* Do(Engine::SceneObject* object);

    // Height of the on-screen keyboard in screen pixels, as the device reports it; below 0 (the default) the
    // lower half of the screen.
    static thread_local float keyboardHeight;
    static float KeyboardTop();

    // Takes the object's current place as its resting place (putting it back there first when lifted).
    void Init();
    bool IsLifted() const { return m_lifted; }
    Engine::Vector3 restPosition() const { return m_rest; }

protected:
    void Awake() override { Init(); }
    void LateUpdate() override;
    void OnDisable() override { Restore(); }

private:
    void Restore();

    Engine::Vector3 m_rest;
    bool m_lifted = false;
};

}  // namespace Zel::UI
