#pragma once

#include "engine/Component.h"

namespace Zel::Hero {

// A figure that a finger can turn by dragging and tap.
class ModelBehavior : public Engine::Component {
public:
    float defaultSpeed = 30;
    bool isDrag = false;
    bool isUI = false;

    virtual void ClickBehavior() {}
    // Turns the figure about its up axis by the finger's horizontal movement (screen pixels) this report;
    // `overUI` tells whether the touch lies over a UI widget.
    void Rotate(float fac, bool overUI = false);
};

}  // namespace Zel::Hero
