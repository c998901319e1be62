#pragma once

#include "engine/Component.h"
#include "engine/ui/UILayoutTarget.h"

namespace Engine {

// The root of the UI: scales its object so that one UI unit is one pixel of a screen `manualHeight` pixels
// high (with the UI camera's orthographic size of 1). Views that convert between screen and UI units read
// this scale as the root scale.
class UIRoot : public Component, public UILayoutTarget {
    ZEL_COMPONENT(UIRoot)

public:
    int manualHeight = 720;
    // The scale the root applies (2 / manualHeight).
    float scale() const { return manualHeight > 0 ? 2.0f / manualHeight : 1.0f; }
    // Sets the object's scale now; also done when the root wakes and every frame.
    void UpdateScale();

    bool SetLayoutProperty(std::string_view key, const UILayoutValue& value) override;

protected:
    void Awake() override { UpdateScale(); }
    void Update() override { UpdateScale(); }
};

}  // namespace Engine
