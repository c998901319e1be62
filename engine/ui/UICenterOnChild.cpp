/*
 * Picks a child, works out how far the panel has to move to bring it to the middle of the view,
 * and hands that move to a SpringPanel. Recenter chooses the nearest active child and passes it to
 * CenterOn, which also takes direct requests.
 */
#include "engine/ui/UICenterOnChild.h"

#include "engine/SceneObject.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UILayoutValue.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"

namespace Engine {

UIScrollView* UICenterOnChild::ScrollView() const {
    SceneObject* o = gameObject();
    return o ? o->GetComponentInParent<UIScrollView>() : nullptr;
}

void UICenterOnChild::OnEnable() {
    if (UIScrollView* sv = ScrollView()) {
        sv->onDragFinished.Add(this, &UICenterOnChild::OnDragFinished);
        // Kept so that OnDisable unsubscribes from this same view, even if the object has been
        // moved under another one since.
        m_subscribed = sv;
    }
    // On the first enable the centring is left to Start, which knows about a pending target.
    if (started())
        Recenter();
}

void UICenterOnChild::Start() {
    if (SceneObject* target = m_pending.get()) {
        m_pending = nullptr;
        CenterOn(target);
        return;
    }
    Recenter();
}

void UICenterOnChild::OnDisable() {
    if (UIScrollView* sv = m_subscribed.get())
        sv->onDragFinished.Remove(this, &UICenterOnChild::OnDragFinished);
    m_subscribed = nullptr;
}

void UICenterOnChild::Recenter() {
    SceneObject* o = gameObject();
    UIScrollView* sv = ScrollView();
    UIPanel* panel = sv ? sv->panel() : nullptr;
    if (!o || !panel)
        return;
    auto corners = panel->worldCorners();
    Vector3 center = (corners[0] + corners[2]) * 0.5f;
    SceneObject* best = nullptr;
    float bestDistance = 0;
    for (auto& c : o->children()) {
        if (!c->activeSelf() || c->destroying())
            continue;
        // Squared distances rank the children just as well without a root; on a tie the earlier
        // child stays.
        float d = (c->position() - center).sqrMagnitude();
        if (!best || d < bestDistance) {
            best = c.get();
            bestDistance = d;
        }
    }
    if (best)
        CenterOn(best);
}

void UICenterOnChild::CenterOn(SceneObject* target) {
    if (!started()) {
        m_pending = target;
        return;
    }
    UIScrollView* sv = ScrollView();
    UIPanel* panel = sv ? sv->panel() : nullptr;
    if (!target || !panel)
        return;
    SceneObject* po = panel->gameObject();
    auto corners = panel->worldCorners();
    Vector3 center = (corners[0] + corners[2]) * 0.5f;
    // A child 200 units right of the middle gives offset.x = 200, so the panel is sent 200 units
    // left. Axes the view cannot scroll along are zeroed, which leaves the panel where it is on
    // them.
    Vector3 offset = po->InverseTransformPoint(target->position()) - po->InverseTransformPoint(center);
    if (!sv->canMoveHorizontally())
        offset.x = 0;
    if (!sv->canMoveVertically())
        offset.y = 0;
    offset.z = 0;
    m_centered = target;
    SpringPanel* sp = SpringPanel::Begin(po, po->localPosition() - offset, springStrength);
    // Cleared first, so a spring that already carries handlers does not raise onFinished twice.
    // This also drops handlers that others added to it.
    sp->onFinished.Clear();
    sp->onFinished.Add(this, &UICenterOnChild::OnSpringFinished);
    onCenter.Invoke(target);
}

bool UICenterOnChild::SetLayoutProperty(std::string_view key, const UILayoutValue& v) {
    if (key == "springStrength") {
        if (auto f = v.Float())
            return springStrength = *f, true;
    } else if (key == "enabled") {
        if (auto b = v.Bool())
            return enabled(*b), true;
    } else if (key == "onFinished") {
        return v.BindTo(onFinished);
    }
    return false;
}

}  // namespace Engine
