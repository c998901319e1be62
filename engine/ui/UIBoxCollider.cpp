#include "engine/ui/UIBoxCollider.h"

#include <cmath>

#include "engine/Matrix4x4.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBounds.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILayoutValue.h"
#include "engine/ui/UIWidget.h"

namespace Engine {

void UIBoxCollider::FitToWidget() {
    SceneObject* o = gameObject();
    if (!o)
        return;
    if (auto* w = o->GetComponent<UIWidget>()) {
        Vector4 r = w->localRect();
        center = {(r.x + r.z) * 0.5f, (r.y + r.w) * 0.5f, center.z};
        size = {r.z - r.x, r.w - r.y, 0};
        return;
    }
    UIBounds b = UIBounds::Relative(o, o, true);
    center = {b.center().x, b.center().y, center.z};
    size = {b.size().x, b.size().y, 0};
}

void UIBoxCollider::FitToLabel(const UILabel& label) {
    Vector4 r = label.localRect();
    Vector2 printed = label.printedSize();
    Vector2 po = label.pivotOffset();
    float x0 = r.x + (r.z - r.x - printed.x) * po.x;
    float y0 = r.y + (r.w - r.y - printed.y) * po.y;
    center = {x0 + printed.x * 0.5f, y0 + printed.y * 0.5f, center.z};
    size = {printed.x, printed.y, 0};
}

bool UIBoxCollider::Contains(Vector3 worldPoint) const {
    const SceneObject* o = gameObject();
    if (!o || size.x <= 0 || size.y <= 0)
        return false;
    Vector3 p;
    const Matrix4x4 toLocal = o->worldToLocalMatrix();
    if (toLocal.m[3][3] != 0) {
        p = toLocal.MultiplyPoint3x4(worldPoint);
    } else {
        // No inverse: a flat widget scaled to 0 on z (as a card on a wheel is). Its own x-y plane still maps
        // one to one onto the screen's, so the point is solved there; a widget squashed flat on x or y has no
        // area to touch.
        const Matrix4x4 w = o->localToWorldMatrix();
        const double a = w.m[0][0], b = w.m[0][1], c = w.m[1][0], d = w.m[1][1];
        const double det = a * d - b * c;
        if (std::abs(det) < 1e-12)
            return false;
        const double x = double{worldPoint.x} - w.m[0][3], y = double{worldPoint.y} - w.m[1][3];
        p = {static_cast<float>((d * x - b * y) / det), static_cast<float>((a * y - c * x) / det), 0};
    }
    const float eps = 1e-3f;
    return std::abs(p.x - center.x) <= size.x * 0.5f + eps && std::abs(p.y - center.y) <= size.y * 0.5f + eps;
}

UIBoxCollider* UIBoxCollider::AddWidgetCollider(SceneObject* object) {
    if (!object)
        return nullptr;
    auto* c = object->GetComponent<UIBoxCollider>();
    if (!c)
        c = object->AddComponent<UIBoxCollider>();
    c->FitToWidget();
    return c;
}

bool UIBoxCollider::SetLayoutProperty(std::string_view key, const UILayoutValue& v) {
    if (key == "center") {
        if (auto c = v.Vec3())
            return center = *c, true;
    } else if (key == "size") {
        if (auto s = v.Vec3()) {
            size = *s;
            m_layoutFit = Fit::None;
            return true;
        }
    } else if (key == "isTrigger") {
        if (auto b = v.Bool())
            return isTrigger = *b, true;
    } else if (key == "enabled") {
        if (auto b = v.Bool())
            return enabled(*b), true;
    } else if (key == "fit") {
        int f = v.Choice({"widget", "label", "none"});
        if (f >= 0)
            return m_layoutFit = static_cast<Fit>(f), true;
    }
    return false;
}

void UIBoxCollider::OnLayoutApplied() {
    // Widgets on the same element may come after the collider; fit once the whole tree has its properties.
    SceneObject* o = gameObject();
    if (!o)
        return;
    if (m_layoutFit == Fit::Label) {
        if (auto* l = o->GetComponent<UILabel>())
            FitToLabel(*l);
    } else if (m_layoutFit == Fit::Widget) {
        FitToWidget();
    }
}

}  // namespace Engine
