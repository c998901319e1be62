#pragma once

#include "engine/ui/UIEventReceiver.h"
#include "engine/ui/UIProgressBar.h"

namespace Engine {

// A progress bar the player can set: pressing or dragging on it sets the value from the touch position along
// its background (or foreground) widget.
class UISlider : public UIProgressBar, public UIEventReceiver {
    ZEL_COMPONENT(UISlider)

public:
    void SetValueFromScreen(Vector2 screen);
    void OnPress(bool pressed) override;
    void OnDrag(Vector2 delta) override;
};

}  // namespace Engine
