#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/UIEventReceiver.h"
#include "engine/ui/UILayoutTarget.h"

namespace Engine {

class UILabel;

// A text field. Its label shows the value, or the placeholder (defaultText) while the value is empty.
// Selecting it (a press) opens the on-screen keyboard until it loses the selection; typed text goes in at the
// end.
class UIInput : public Component, public UIEventReceiver, public UILayoutTarget {
    ZEL_COMPONENT(UIInput)

public:
    enum class InputType { Standard, AutoCorrect, Password };

    Ref<UILabel> label;
    InputType inputType = InputType::Standard;
    // Most characters (code points) kept; 0 = no limit.
    int characterLimit = 0;
    Event<> onChange;
    Event<> onSubmit;
    static UIInput* current();
    // The input that has the keyboard, or null.
    static UIInput* selection();
    static bool IsKeyboardOpen() { return selection() != nullptr; }
    // The first `limit` characters (code points) of a text; the whole text for a limit of 0 or less.
    static std::string CutToLimit(std::string text, int limit);

    const std::string& value() const { return m_value; }
    // Cut to the character limit; raises onChange when the value changes.
    void value(std::string text);
    void Set(std::string text, bool notify);
    const std::string& defaultText() const { return m_defaultText; }
    void defaultText(std::string text);

    bool isSelected() const { return selection() == this; }
    void isSelected(bool selected);
    // Typing: appends at the end, within the limit, and raises onChange.
    void Insert(std::string_view text);
    // Removes the last character (back space).
    void Backspace();
    // The return key: raises onSubmit.
    void Submit();
    void RemoveFocus() { isSelected(false); }

    void OnSelect(bool selected) override;
    bool SetLayoutProperty(std::string_view key, const UILayoutValue& value) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void UpdateLabel();

    std::string m_value;
    std::string m_defaultText;
    bool m_defaultTextSet = false;
};

}  // namespace Engine
