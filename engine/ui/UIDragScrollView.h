#pragma once

#include "engine/Component.h"
#include "engine/ui/UIEventReceiver.h"
#include "engine/ui/UILayoutTarget.h"

namespace Engine {

class UIScrollView;

// Lets a touch on this object (a list row) drag the scroll view it sits in. Switched off, the row no longer
// scrolls the list.
class UIDragScrollView : public Component, public UIEventReceiver, public UILayoutTarget {
    ZEL_COMPONENT(UIDragScrollView)

public:
    // The scroll view to drag; the nearest one above when not set.
    Ref<UIScrollView> scrollView;

    UIScrollView* target() const;
    void OnPress(bool pressed) override;
    void OnDrag(Vector2 delta) override;

    bool SetLayoutProperty(std::string_view key, const UILayoutValue& value) override;
};

}  // namespace Engine
