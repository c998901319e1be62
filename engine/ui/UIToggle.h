#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/UIEventReceiver.h"
#include "engine/ui/UILayoutTarget.h"

namespace Engine {

class UIWidget;

// An on/off switch; toggles sharing a group number other than 0 form a radio group where switching one on
// switches the others off. A tap switches the toggle over (in a group, only on).
//
// Before its first frame a toggle only stores its value as the start-on flag. When it first starts it takes
// that flag as its value and reports the change either way (on or off), so every toggle reports once when it
// initialises. After that, every change of value reports, unless set without notification. A change made by a
// handler while another change is being reported does not report again. A copy of a started toggle (a guide
// highlight) keeps its value and does not report a start of its own.
class UIToggle : public Component, public UIEventReceiver, public UILayoutTarget {
    ZEL_COMPONENT(UIToggle)

public:
    int group = 0;
    bool startsActive = false;
    // In a group, whether the last toggle that is on may be switched off.
    bool optionCanBeNone = false;
    // Shown (alpha 1) while on, hidden (alpha 0) while off.
    Ref<UIWidget> activeSprite;

    Event<UIToggle*> onChange;
    // The toggle whose change is being reported, or null.
    static UIToggle* current();

    bool value() const { return m_started ? m_isActive : startsActive; }
    void value(bool on);
    void Set(bool on, bool notify = true);
    bool started() const { return m_started; }

    // The enabled toggle of the group that is on, or null.
    static UIToggle* GetActiveToggle(int group);
    // Enabled toggles, in the order they were enabled.
    static std::vector<UIToggle*> List();

    bool SetLayoutProperty(std::string_view key, const UILayoutValue& value) override;

    void OnClick() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void ShowState();

    bool m_isActive = true;
    bool m_started = false;
};

}  // namespace Engine
