/*
 * Holds the text of an input field, keeps its label in step and tells handlers about changes and
 * submits. Typed text, deletions and assigned values all pass through Set, which cuts to the
 * limit, stores, refreshes the label and then notifies. The selected input is kept once per
 * Runtime, so selecting one replaces another. UpdateLabel depends on both the value and the
 * selection, and is called after either changes.
 */
#include "engine/ui/UIInput.h"

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILayoutValue.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UITouch.h"

namespace Engine {

namespace {
struct InputState {
    Ref<UIInput> selection;
};
thread_local UIInput* t_current = nullptr;
}  // namespace

UIInput* UIInput::current() {
    return t_current;
}

UIInput* UIInput::selection() {
    return Runtime::Current().Service<InputState>().selection.get();
}

void UIInput::Awake() {
    // The label's initial text serves as the default unless one was set explicitly. It must be
    // read before UpdateLabel, which overwrites the label.
    if (!m_defaultTextSet)
        if (UILabel* l = label.get())
            m_defaultText = l->text();
    UpdateLabel();
}

void UIInput::OnDisable() {
    if (isSelected())
        isSelected(false);
}

void UIInput::value(std::string text) {
    Set(std::move(text), true);
}

// Counts decoded characters, not bytes, and cuts only between them. With limit 2, "aéb" (4 bytes)
// is cut at byte 3 and gives "aé". A limit of 0 or less means no limit.
std::string UIInput::CutToLimit(std::string text, int limit) {
    if (limit <= 0)
        return text;
    size_t count = 0;
    for (size_t i = 0; i < text.size();) {
        if (count == static_cast<size_t>(limit)) {
            text.resize(i);
            break;
        }
        size_t len;
        UIText::Decode(text, i, len);
        i += len;
        ++count;
    }
    return text;
}
void UIInput::Set(std::string text, bool notify) {
    text = CutToLimit(std::move(text), characterLimit);
    // Compared after the cut: with limit 3, adding "d" to "abc" gives "abc" again, so no handler
    // runs.
    if (text == m_value)
        return;
    m_value = std::move(text);
    UpdateLabel();
    if (notify) {
        // Saved and put back so that a handler that changes another input still finds this one in
        // current() afterwards.
        UIInput* previous = t_current;
        t_current = this;
        onChange.Invoke();
        t_current = previous;
    }
}

void UIInput::defaultText(std::string text) {
    m_defaultText = std::move(text);
    m_defaultTextSet = true;
    UpdateLabel();
}

void UIInput::UpdateLabel() {
    UILabel* l = label.get();
    if (!l)
        return;
    // The default text shows only while the input is empty and not selected; selecting an empty
    // input clears the label.
    if (m_value.empty() && !isSelected()) {
        l->text(m_defaultText);
        return;
    }
    // Only the label is masked; m_value keeps the real text.
    if (inputType == InputType::Password)
        l->text(std::string(UIText::Length(m_value), '*'));
    else
        l->text(m_value);
}

void UIInput::isSelected(bool selected) {
    auto& state = Runtime::Current().Service<InputState>();
    if (selected) {
        if (state.selection == this)
            return;
        state.selection = this;
    } else {
        // An input that is not the selected one must not clear the selection of another.
        if (state.selection != this)
            return;
        state.selection = nullptr;
    }
    UpdateLabel();
}

void UIInput::OnSelect(bool selected) {
    isSelected(selected);
}

void UIInput::Insert(std::string_view text) {
    Set(m_value + std::string(text), true);
}

void UIInput::Backspace() {
    if (m_value.empty())
        return;
    // Steps back over UTF-8 continuation bytes (10xxxxxx) to the start of the last character. For
    // "aé" (3 bytes) i goes from 2 to 1, which leaves "a"; cutting one byte would leave a broken
    // character.
    size_t i = m_value.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(m_value[i]) & 0xC0) == 0x80) --i;
    Set(m_value.substr(0, i), true);
}

void UIInput::Submit() {
    UIInput* previous = t_current;
    t_current = this;
    onSubmit.Invoke();
    t_current = previous;
}

bool UIInput::SetLayoutProperty(std::string_view key, const UILayoutValue& v) {
    if (key == "label") {
        if (auto* l = v.ComponentAt<UILabel>())
            return label = l, true;
    } else if (key == "value") {
        // Bypasses Set, so loading a layout does not run onChange.
        return m_value = CutToLimit(std::string(v.text()), characterLimit), true;
    } else if (key == "defaultText") {
        // Setting the flag keeps Awake from replacing this text with the label's.
        return m_defaultText = std::string(v.text()), m_defaultTextSet = true, true;
    } else if (key == "characterLimit") {
        if (auto i = v.Int(); i && *i >= 0)
            return characterLimit = *i, true;
    } else if (key == "inputType") {
        int t = v.Choice({"Standard", "AutoCorrect", "Password"});
        if (t >= 0)
            return inputType = static_cast<InputType>(t), true;
    } else if (key == "onChange") {
        return v.BindTo(onChange);
    } else if (key == "onSubmit") {
        return v.BindTo(onSubmit);
    }
    return false;
}

}  // namespace Engine
