/*
 * Turns a touch position into a share of the background's length, or the foreground's without a
 * background, and hands it to value(), which clamps, snaps and notifies. Presses and drags both
 * read the latest touch position instead of adding up deltas, so no error builds up.
 */
#include "engine/ui/UISlider.h"

#include "engine/SceneObject.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UITouch.h"
#include "engine/ui/UIWidget.h"

namespace Engine {

void UISlider::SetValueFromScreen(Vector2 screen) {
    UIWidget* w = backgroundWidget.get() ? backgroundWidget.get() : foregroundWidget.get();
    if (!w || !w->gameObject())
        return;
    Vector3 world = UICamera::ScreenToWorld(UICamera::Main(), {screen.x, screen.y, 0});
    Vector3 local = w->gameObject()->InverseTransformPoint(world);
    // Used here as left, bottom, right, top. With edges -100 and 100, a touch at 50 gives 0.75
    // from the left and 0.25 from the right; touches past the ends leave 0..1 and are clamped by
    // value().
    Vector4 r = w->localRect();
    float v = 0;
    switch (fillDirection) {
        case FillDirection::LeftToRight:
            v = (local.x - r.x) / (r.z - r.x);
            break;
        case FillDirection::RightToLeft:
            v = (r.z - local.x) / (r.z - r.x);
            break;
        case FillDirection::BottomToTop:
            v = (local.y - r.y) / (r.w - r.y);
            break;
        case FillDirection::TopToBottom:
            v = (r.w - local.y) / (r.w - r.y);
            break;
    }
    value(v);
}

void UISlider::OnPress(bool pressed) {
    if (pressed && enabled())
        SetValueFromScreen(UITouch::Get().lastTouchPosition());
}

void UISlider::OnDrag(Vector2) {
    if (enabled())
        SetValueFromScreen(UITouch::Get().lastTouchPosition());
}

}  // namespace Engine
