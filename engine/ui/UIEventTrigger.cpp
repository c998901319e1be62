/*
 * Runs the handler list that belongs to a touch event and lets layouts bind handlers to those
 * lists by name. While a list runs, current() returns its trigger, so a shared handler can tell
 * which object called it.
 */
#include "engine/ui/UIEventTrigger.h"

#include "engine/ui/UILayoutValue.h"

namespace Engine {

namespace {
thread_local UIEventTrigger* t_current = nullptr;
}

UIEventTrigger* UIEventTrigger::current() {
    return t_current;
}

// The previous trigger is saved and put back, so when a handler of A fires B, current() is B
// inside and A again afterwards. The catch block does the same when a handler throws, then passes
// the exception on.
void UIEventTrigger::Fire(const Event<>& e) {
    UIEventTrigger* previous = t_current;
    t_current = this;
    try {
        e.Invoke();
    } catch (...) {
        t_current = previous;
        throw;
    }
    t_current = previous;
}

bool UIEventTrigger::SetLayoutProperty(std::string_view key, const UILayoutValue& v) {
    struct Entry {
        std::string_view name;
        Event<> UIEventTrigger::*event;
    };
    // Maps each key to a member pointer, which this->* turns into this trigger's own list.
    static const Entry entries[] = {
        {"onHoverOver", &UIEventTrigger::onHoverOver}, {"onHoverOut", &UIEventTrigger::onHoverOut},
        {"onPress", &UIEventTrigger::onPress},         {"onRelease", &UIEventTrigger::onRelease},
        {"onSelect", &UIEventTrigger::onSelect},       {"onDeselect", &UIEventTrigger::onDeselect},
        {"onClick", &UIEventTrigger::onClick},         {"onDoubleClick", &UIEventTrigger::onDoubleClick},
        {"onDragStart", &UIEventTrigger::onDragStart}, {"onDragEnd", &UIEventTrigger::onDragEnd},
        {"onDragOver", &UIEventTrigger::onDragOver},   {"onDragOut", &UIEventTrigger::onDragOut},
        {"onDrag", &UIEventTrigger::onDrag},
    };
    for (const Entry& e : entries)
        if (key == e.name)
            return v.BindTo(this->*e.event);
    return false;
}

}  // namespace Engine
