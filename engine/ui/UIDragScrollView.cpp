/*
 * Forwards presses and drags on an object to a scroll view, provided that view is active and
 * enabled. The target is looked up again for each event, so a row moved under another list drags
 * that one.
 */
#include "engine/ui/UIDragScrollView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UILayoutValue.h"
#include "engine/ui/UIScrollView.h"

namespace Engine {

UIScrollView* UIDragScrollView::target() const {
    // An assigned reference wins even if get() yields null; the parents are searched only when
    // none was assigned.
    if (scrollView.assigned())
        return scrollView.get();
    SceneObject* o = gameObject();
    return o ? o->GetComponentInParent<UIScrollView>() : nullptr;
}

void UIDragScrollView::OnPress(bool pressed) {
    if (UIScrollView* sv = target(); sv && sv->isActiveAndEnabled())
        sv->Press(pressed);
}

void UIDragScrollView::OnDrag(Vector2 delta) {
    if (UIScrollView* sv = target(); sv && sv->isActiveAndEnabled())
        sv->Drag(delta);
}

bool UIDragScrollView::SetLayoutProperty(std::string_view key, const UILayoutValue& v) {
    if (key == "scrollView") {
        if (auto* sv = v.ComponentAt<UIScrollView>())
            return scrollView = sv, true;
    } else if (key == "enabled") {
        if (auto b = v.Bool())
            return enabled(*b), true;
    }
    return false;
}

}  // namespace Engine
