/*
 * Keeps on/off switches and their radio groups in step through one list of enabled toggles per
 * Runtime. Changes go through Set, which switches off the rest of the group, updates the sprite
 * and raises onChange. Until Start has run, value and Set only write the start-on flag.
 */
#include "engine/ui/UIToggle.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/ui/UILayoutValue.h"
#include "engine/ui/UIWidget.h"

namespace Engine {

namespace {
struct ToggleList {
    std::vector<Ref<UIToggle>> toggles;
};
ToggleList& Toggles() {
    return Runtime::Current().Service<ToggleList>();
}
// Doubles as the guard in Set: while it is not null, further changes take effect without being
// reported.
thread_local UIToggle* t_current = nullptr;
}  // namespace

UIToggle* UIToggle::current() {
    return t_current;
}

// Returns a copy, so handlers that enable or disable toggles do not alter the vector being walked.
std::vector<UIToggle*> UIToggle::List() {
    std::vector<UIToggle*> out;
    for (auto& r : Toggles().toggles)
        if (UIToggle* t = r.get())
            out.push_back(t);
    return out;
}

UIToggle* UIToggle::GetActiveToggle(int group) {
    for (UIToggle* t : List())
        if (t->group == group && t->value())
            return t;
    return nullptr;
}

void UIToggle::OnEnable() {
    auto& list = Toggles().toggles;
    std::erase_if(list, [](const Ref<UIToggle>& r) { return !r; });
    if (std::none_of(list.begin(), list.end(), [this](const Ref<UIToggle>& r) { return r == this; }))
        list.emplace_back(this);
}

void UIToggle::OnDisable() {
    std::erase_if(Toggles().toggles, [this](const Ref<UIToggle>& r) { return !r || r == this; });
}

void UIToggle::Start() {
    if (m_started)
        return;
    // Start from the opposite value so that taking the start-on flag is a change, and reports.
    m_isActive = !startsActive;
    m_started = true;
    Set(startsActive, true);
}

void UIToggle::value(bool on) {
    if (!m_started) {
        startsActive = on;
        ShowState();
        return;
    }
    // Refuses to switch off a grouped toggle unless optionCanBeNone is set. Set makes no such
    // check, which lets it clear the other members of a group.
    if (group == 0 || on || optionCanBeNone)
        Set(on, true);
}

void UIToggle::Set(bool on, bool notify) {
    if (!m_started) {
        m_isActive = on;
        startsActive = on;
        ShowState();
        return;
    }
    if (m_isActive == on)
        return;
    if (group != 0 && on) {
        for (UIToggle* other : List()) {
            // The others go off, and report, before this toggle's own value changes, so their
            // handlers still read it as off. A member that has not started just loses its start-on
            // flag.
            if (other != this && other->group == group)
                other->Set(false, notify);
        }
    }
    m_isActive = on;
    ShowState();
    if (notify && t_current == nullptr) {
        t_current = this;
        try {
            onChange.Invoke(this);
        } catch (...) {
            t_current = nullptr;
            throw;
        }
        t_current = nullptr;
    }
}

void UIToggle::ShowState() {
    if (UIWidget* w = activeSprite.get())
        w->alpha(value() ? 1.0f : 0.0f);
}

void UIToggle::OnClick() {
    if (!enabled())
        return;
    value(!value());
}

bool UIToggle::SetLayoutProperty(std::string_view key, const UILayoutValue& v) {
    if (key == "group") {
        if (auto i = v.Int())
            return group = *i, true;
    } else if (key == "startsActive" || key == "value") {
        // Writes only the flag that value() reads before the start; the sprite follows when Start
        // calls Set.
        if (auto b = v.Bool())
            return startsActive = *b, true;
    } else if (key == "optionCanBeNone") {
        if (auto b = v.Bool())
            return optionCanBeNone = *b, true;
    } else if (key == "activeSprite") {
        if (auto* w = v.ComponentAt<UIWidget>())
            return activeSprite = w, ShowState(), true;
    } else if (key == "onChange") {
        return v.BindTo(onChange);
    }
    return false;
}

}  // namespace Engine
