#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/UILayoutTarget.h"

namespace Engine {

class UIWidget;

// A bar showing a value in 0..1 on its foreground widget: a filled sprite's fill amount, or otherwise the
// foreground's width (or height) as that share of its full size.
class UIProgressBar : public Component, public UILayoutTarget {
    ZEL_COMPONENT(UIProgressBar)

public:
    enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<UIWidget> foregroundWidget;
    Ref<UIWidget> backgroundWidget;
    FillDirection fillDirection = FillDirection::LeftToRight;
    // Above 1, the value snaps to that many evenly spaced steps.
    int numberOfSteps = 0;
    Event<> onChange;
    static UIProgressBar* current();

    float value() const { return m_value; }
    // Clamped to 0..1; raises onChange when it changes.
    void value(float v);
    void Set(float v, bool notify);
    // Shows the value on the foreground again (after the foreground's full size changed).
    void ForceUpdate();

    bool SetLayoutProperty(std::string_view key, const UILayoutValue& value) override;

protected:
    void Start() override { ForceUpdate(); }

    float m_value = 1;
    int m_fullSize = -1;  // the foreground's size at value 1, taken when first needed
};

}  // namespace Engine
