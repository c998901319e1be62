#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/UIEventReceiver.h"
#include "engine/ui/UILayoutTarget.h"

namespace Engine {

// Handler lists for every touch event of its object. Lists are copied with the object, and their handlers
// follow the clone where they point into it.
class UIEventTrigger : public Component, public UIEventReceiver, public UILayoutTarget {
    ZEL_COMPONENT(UIEventTrigger)

public:
    Event<> onHoverOver;
    Event<> onHoverOut;
    Event<> onPress;
    Event<> onRelease;
    Event<> onSelect;
    Event<> onDeselect;
    Event<> onClick;
    Event<> onDoubleClick;
    Event<> onDragStart;
    Event<> onDragEnd;
    Event<> onDragOver;
    Event<> onDragOut;
    Event<> onDrag;
    // The trigger whose handlers are running, or null.
    static UIEventTrigger* current();

    void OnHover(bool over) override { Fire(over ? onHoverOver : onHoverOut); }
    void OnPress(bool pressed) override { Fire(pressed ? onPress : onRelease); }
    void OnSelect(bool selected) override { Fire(selected ? onSelect : onDeselect); }
    void OnClick() override { Fire(onClick); }
    void OnDoubleClick() override { Fire(onDoubleClick); }
    void OnDragStart() override { Fire(onDragStart); }
    void OnDragEnd() override { Fire(onDragEnd); }
    void OnDragOver(SceneObject*) override { Fire(onDragOver); }
    void OnDragOut(SceneObject*) override { Fire(onDragOut); }
    void OnDrag(Vector2) override { Fire(onDrag); }

    bool SetLayoutProperty(std::string_view key, const UILayoutValue& value) override;

private:
    void Fire(const Event<>& e);
};

}  // namespace Engine
