/*
 * Keeps a widget's size, pivot, colour and anchors, and derives its rectangle from them on demand.
 * localRect follows from size and pivot, worldCorners puts it through the object's matrix, and
 * both the pivot setter and the anchor code build on those corners. Size changes made here go
 * through SetDimensions, which calls OnResize when the size really differs. UpdateAnchors
 * recomputes position and size from the targets, and SetLayoutProperty writes the same state from
 * named layout values.
 */
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/SceneObject.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILayoutValue.h"
#include "engine/ui/UIPanel.h"

namespace Engine {

Vector2 UIWidget::PivotOffset(UIPivot p) {
    switch (p) {
        case UIPivot::TopLeft:
            return {0, 1};
        case UIPivot::Top:
            return {0.5f, 1};
        case UIPivot::TopRight:
            return {1, 1};
        case UIPivot::Left:
            return {0, 0.5f};
        case UIPivot::Center:
            return {0.5f, 0.5f};
        case UIPivot::Right:
            return {1, 0.5f};
        case UIPivot::BottomLeft:
            return {0, 0};
        case UIPivot::Bottom:
            return {0.5f, 0};
        case UIPivot::BottomRight:
            return {1, 0};
    }
    // Reached for a value outside the enum, which then counts as centred.
    return {0.5f, 0.5f};
}

void UIWidget::SetDimensions(int w, int h) {
    // Raised before the comparison, so asking a 2 x 2 widget for 0 x 0 is no change and does not
    // reach OnResize.
    w = std::max(w, 2);
    h = std::max(h, 2);
    if (w == m_width && h == m_height)
        return;
    m_width = w;
    m_height = h;
    OnResize();
}

void UIWidget::OnResize() {
    if (!autoResizeBoxCollider)
        return;
    if (auto* col = GetComponent<UIBoxCollider>())
        col->FitToWidget();
}

void UIWidget::pivot(UIPivot value) {
    if (value == m_pivot)
        return;
    SceneObject* o = gameObject();
    if (!o) {
        m_pivot = value;
        return;
    }
    // The bottom-left corner is measured in world space before and after the change, and the
    // object moves by the difference, which also covers rotation and scale. An unrotated, unscaled
    // 100 x 100 widget at the origin going from Center to BottomLeft has its corner at (-50,-50),
    // then (0,0), so the object moves by (-50,-50).
    Vector3 before = worldCorners()[0];
    m_pivot = value;
    Vector3 after = worldCorners()[0];
    o->position(o->position() + (before - after));
}

// Walks from the widget's object to the root. On the widget's own object just a panel is
// multiplied in, since its own alpha is already the starting value; `first` keeps it from counting
// twice. Own alpha 0.5 under a widget of 0.5 and a panel of 0.8 gives 0.2.
float UIWidget::finalAlpha() const {
    float a = m_color.a;
    const SceneObject* o = gameObject();
    if (!o)
        return a;
    bool first = true;
    for (const SceneObject* p = o; p; p = p->parent()) {
        if (!first)
            if (auto* w = p->GetComponent<UIWidget>())
                a *= w->alpha();
        if (auto* panel = p->GetComponent<UIPanel>())
            a *= panel->alpha();
        first = false;
    }
    return a;
}

// The pivot is the local origin, so a 100 x 40 widget with pivot TopLeft, offset (0,1), spans x 0
// to 100 and y -40 to 0.
Vector4 UIWidget::localRect() const {
    Vector2 po = pivotOffset();
    float x0 = -po.x * m_width;
    float y0 = -po.y * m_height;
    return {x0, y0, x0 + m_width, y0 + m_height};
}

Vector3 UIWidget::localCenter() const {
    Vector4 r = localRect();
    return {(r.x + r.z) * 0.5f, (r.y + r.w) * 0.5f, 0};
}

std::array<Vector3, 4> UIWidget::worldCorners() const {
    Vector4 r = localRect();
    // The pivot setter relies on index 0 being the bottom-left corner. Without an object the
    // corners stay in local space.
    std::array<Vector3, 4> c = {Vector3(r.x, r.y, 0), Vector3(r.x, r.w, 0), Vector3(r.z, r.w, 0),
                                Vector3(r.z, r.y, 0)};
    if (const SceneObject* o = gameObject()) {
        Matrix4x4 m = o->localToWorldMatrix();
        for (auto& p : c) p = m.MultiplyPoint3x4(p);
    }
    return c;
}

Vector3 UIWidget::worldCenter() const {
    const SceneObject* o = gameObject();
    return o ? o->TransformPoint(localCenter()) : localCenter();
}

UIPanel* UIWidget::panel() const {
    const SceneObject* o = gameObject();
    return o ? o->GetComponentInParent<UIPanel>() : nullptr;
}

namespace {
// The span (min, max) of a target's rectangle along one axis, in the space of `space`.
std::pair<float, float> TargetSpan(const SceneObject* target, const SceneObject* space, bool vertical) {
    // A target without a widget is treated as a point: all four corners are its position, so min
    // equals max and an anchor's `relative` makes no difference.
    std::array<Vector3, 4> corners;
    if (auto* w = target->GetComponent<UIWidget>())
        corners = w->worldCorners();
    else
        corners.fill(target->position());
    float lo = 1e30f, hi = -1e30f;
    // All four corners are needed, because a target rotated against `space` can have its extremes
    // at any of them. A null `space`, as for a root object, leaves the values in world space.
    for (Vector3 c : corners) {
        Vector3 p = space ? space->InverseTransformPoint(c) : c;
        float v = vertical ? p.y : p.x;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    return {lo, hi};
}
}  // namespace

UIWidget::UIWidget(const UIWidget& other)
    : Component(other),
      UILayoutTarget(other),
      IAlphaTarget(other),
      autoResizeBoxCollider(other.autoResizeBoxCollider),
      m_depth(other.m_depth),
      m_width(other.m_width),
      m_height(other.m_height),
      m_pivot(other.m_pivot),
      m_color(other.m_color),
      // Copied in place, so that a clone's anchor handles are remapped to the cloned tree.
      m_anchors(other.m_anchors ? std::make_unique<Anchors>(*other.m_anchors) : nullptr) {}

UIWidget::Anchors& UIWidget::anchors() {
    if (!m_anchors)
        m_anchors = std::make_unique<Anchors>();
    return *m_anchors;
}

void UIWidget::UpdateAnchors() {
    SceneObject* o = gameObject();
    // Most widgets have no anchor: nothing to follow, and every frame visits them.
    const Anchors* a = m_anchors.get();
    if (!o || !a || (!a->left.set() && !a->right.set() && !a->bottom.set() && !a->top.set()))
        return;
    // Edges are measured in the parent's space because the result is written to localPosition,
    // which lives there too.
    SceneObject* space = o->parent();
    // Gives false and leaves `out` alone when the target reference yields no object; such an edge
    // then counts as free, although set() was true. With a target from 0 to 200, relative 0.5 and
    // absolute 10, the edge lies at 110.
    auto edge = [&](const Anchor& a, bool vertical, float& out) {
        SceneObject* t = a.target.get();
        if (!t)
            return false;
        auto [lo, hi] = TargetSpan(t, space, vertical);
        out = Mathf::LerpUnclamped(lo, hi, a.relative) + a.absolute;
        return true;
    };
    Vector3 pos = o->localPosition();
    Vector3 scale = o->localScale();
    Vector2 po = pivotOffset();
    int w = m_width, h = m_height;
    float lo = 0, hi = 0;
    bool hasLo = edge(a->left, false, lo), hasHi = edge(a->right, false, hi);
    // A zero scale counts as 1, which keeps the divisions below finite.
    float sx = scale.x != 0 ? scale.x : 1, sy = scale.y != 0 ? scale.y : 1;
    // With both edges the span sets the size: from 10 to 310 at scale 2 the width is 150, and a
    // centred pivot sits at 160. With one edge the width stays and only the position follows: a
    // left edge at 10, width 100 and scale 1 put a centred pivot at 60.
    if (hasLo && hasHi) {
        w = static_cast<int>(std::lround((hi - lo) / sx));
        pos.x = lo + po.x * (hi - lo);
    } else if (hasLo) {
        pos.x = lo + po.x * w * sx;
    } else if (hasHi) {
        pos.x = hi - (1 - po.x) * w * sx;
    }
    // `lo` and `hi` may still hold the horizontal values here; the flags are set afresh and decide
    // which of them is read.
    hasLo = edge(a->bottom, true, lo);
    hasHi = edge(a->top, true, hi);
    if (hasLo && hasHi) {
        h = static_cast<int>(std::lround((hi - lo) / sy));
        pos.y = lo + po.y * (hi - lo);
    } else if (hasLo) {
        pos.y = lo + po.y * h * sy;
    } else if (hasHi) {
        pos.y = hi - (1 - po.y) * h * sy;
    }
    // The position comes from the span before SetDimensions applies its minimum, so a span of 0
    // still gives a size of 2 around that position.
    o->localPosition(pos);
    SetDimensions(w, h);
}

// Returns true only when the key is known and the value converts to its type; otherwise the call
// ends in false and the property keeps its value.
bool UIWidget::SetLayoutProperty(std::string_view key, const UILayoutValue& v) {
    if (key == "depth") {
        if (auto i = v.Int())
            return depth(*i), true;
    } else if (key == "width") {
        if (auto i = v.Int())
            return width(*i), true;
    } else if (key == "height") {
        if (auto i = v.Int())
            return height(*i), true;
    } else if (key == "size") {
        // Sets both sides in one call, so a change of both resizes once. Fractions are cut off,
        // not rounded: 99.9 becomes 99.
        if (auto s = v.Vec2())
            return SetDimensions(static_cast<int>(s->x), static_cast<int>(s->y)), true;
    } else if (key == "pivot") {
        // The names must stay in the order of UIPivot, as the index is cast straight to it: "Left"
        // is 3. The field is written directly, so unlike the pivot setter the object keeps its
        // position and the rectangle moves.
        int p = v.Choice(
            {"TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight"});
        if (p >= 0)
            return m_pivot = static_cast<UIPivot>(p), true;
    } else if (key == "color") {
        if (auto c = v.ColorValue())
            return color(*c), true;
    } else if (key == "alpha") {
        if (auto f = v.Float())
            return alpha(*f), true;
    } else if (key == "enabled") {
        if (auto b = v.Bool())
            return enabled(*b), true;
    } else if (key.ends_with("Anchor") || key.ends_with("AnchorRelative") ||
               key.ends_with("AnchorAbsolute")) {
        // The text before "Anchor" names the edge: "leftAnchorRelative" gives "left". The ending
        // then picks the field: the bare form takes an object as target, the other two take a
        // number.
        std::string_view side = key.substr(0, key.find("Anchor"));
        if (side != "left" && side != "right" && side != "bottom" && side != "top")
            return false;
        Anchors& all = anchors();
        Anchor* a = side == "left"     ? &all.left
                    : side == "right"  ? &all.right
                    : side == "bottom" ? &all.bottom
                                       : &all.top;
        if (key.ends_with("Anchor")) {
            if (SceneObject* t = v.Object())
                return a->target = t, true;
        } else if (auto f = v.Float()) {
            (key.ends_with("Relative") ? a->relative : a->absolute) = *f;
            return true;
        }
    } else if (key == "autoResizeBoxCollider") {
        if (auto b = v.Bool())
            return autoResizeBoxCollider = *b, true;
    }
    return false;
}

}  // namespace Engine
