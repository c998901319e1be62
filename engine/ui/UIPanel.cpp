/*
 * Works out which rectangle of its local space a panel shows, and measures corners, visibility and
 * content corrections against it. The rectangle comes from finalClipRegion, which computes it at
 * each call, so a changed base region or offset counts from the next question on. The two setters
 * compare first and raise their event after storing, so listeners read the new value. Layout
 * properties write region and offset directly, without an event; the first Update after enabling
 * then announces the layout once.
 */
#include "engine/ui/UIPanel.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILayoutValue.h"
#include "engine/ui/UIWidget.h"

namespace Engine {

void UIPanel::baseClipRegion(Vector4 value) {
    if (value == m_baseClip)
        return;
    m_baseClip = value;
    onAnchorUpdate.Invoke();
}

void UIPanel::clipOffset(Vector2 value) {
    if (value.x == m_clipOffset.x && value.y == m_clipOffset.y)
        return;
    m_clipOffset = value;
    onClipMove.Invoke(this);
}

Vector4 UIPanel::finalClipRegion() const {
    // ConstrainButDontClip takes this branch too, so content can be held to the region although
    // nothing is cut off. The offset moves the centre and leaves the size alone: base (0, 0, 300,
    // 200) with offset (0, -50) gives (0, -50, 300, 200).
    if (clipping != Clipping::None)
        return {m_baseClip.x + m_clipOffset.x, m_baseClip.y + m_clipOffset.y, m_baseClip.z, m_baseClip.w};
    // The whole screen, seen from this panel.
    const UICamera* cam = UICamera::Main();
    Vector3 bl = UICamera::ScreenToWorld(cam, {0, 0, 0});
    Vector3 tr = UICamera::ScreenToWorld(
        cam, {static_cast<float>(UICamera::screenWidth()), static_cast<float>(UICamera::screenHeight()), 0});
    if (const SceneObject* o = gameObject()) {
        bl = o->InverseTransformPoint(bl);
        tr = o->InverseTransformPoint(tr);
    }
    // The absolute values keep the size positive when the panel's transform mirrors an axis and
    // the two corners change sides.
    return {(bl.x + tr.x) * 0.5f, (bl.y + tr.y) * 0.5f, std::abs(tr.x - bl.x), std::abs(tr.y - bl.y)};
}

std::array<Vector3, 4> UIPanel::worldCorners() const {
    Vector4 r = finalClipRegion();
    float x0 = r.x - r.z * 0.5f, x1 = r.x + r.z * 0.5f, y0 = r.y - r.w * 0.5f, y1 = r.y + r.w * 0.5f;
    std::array<Vector3, 4> c = {Vector3(x0, y0, 0), Vector3(x0, y1, 0), Vector3(x1, y1, 0),
                                Vector3(x1, y0, 0)};
    if (const SceneObject* o = gameObject())
        for (auto& p : c) p = o->TransformPoint(p);
    return c;
}

bool UIPanel::IsVisible(Vector3 worldPoint) const {
    if (clipping == Clipping::None || clipping == Clipping::ConstrainButDontClip)
        return true;
    const SceneObject* o = gameObject();
    Vector3 p = o ? o->InverseTransformPoint(worldPoint) : worldPoint;
    Vector4 r = finalClipRegion();
    // The small tolerance keeps points on the very edge visible after the rounding of the inverse
    // transform.
    return std::abs(p.x - r.x) <= r.z * 0.5f + 1e-3f && std::abs(p.y - r.y) <= r.w * 0.5f + 1e-3f;
}

bool UIPanel::IsVisible(const UIWidget* widget) const {
    if (!widget)
        return false;
    if (clipping == Clipping::None || clipping == Clipping::ConstrainButDontClip)
        return true;
    const SceneObject* o = gameObject();
    // Starts inside out so that the first corner replaces all four limits. The result is an
    // upright box in panel space, so a rotated widget is judged by its enclosing box, and one that
    // only touches the region's edge does not count as visible.
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (Vector3 c : widget->worldCorners()) {
        Vector3 p = o ? o->InverseTransformPoint(c) : c;
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    Vector4 r = finalClipRegion();
    return maxX > r.x - r.z * 0.5f && minX < r.x + r.z * 0.5f && maxY > r.y - r.w * 0.5f &&
           minY < r.y + r.w * 0.5f;
}

Vector2 UIPanel::CalculateConstrainOffset(Vector2 min, Vector2 max) const {
    Vector4 r = finalClipRegion();
    float areaMinX = r.x - r.z * 0.5f, areaMaxX = r.x + r.z * 0.5f;
    float areaMinY = r.y - r.w * 0.5f, areaMaxY = r.y + r.w * 0.5f;
    auto axis = [](float cMin, float cMax, float aMin, float aMax) {
        float content = cMax - cMin, area = aMax - aMin;
        // Example: content 50..550 in an area 0..300 has diff 200, which widens the area to
        // -200..500. Only the far edge is outside, by 50, so the offset is -50 and the content
        // ends at 0..500, still covering the view. Content 0..500 needs no move.
        if (content > area) {
            // Larger content must cover the area: its edges may not come inside.
            float diff = content - area;
            aMin -= diff;
            aMax += diff;
        }
        float off = 0;
        if (cMin < aMin)
            off += aMin - cMin;
        if (cMax > aMax)
            off -= cMax - aMax;
        return off;
    };
    return {axis(min.x, max.x, areaMinX, areaMaxX), axis(min.y, max.y, areaMinY, areaMaxY)};
}

void UIPanel::Update() {
    if (m_anchored)
        return;
    // Set before the event, so that a reset by OnEnable while listeners run is not overwritten.
    m_anchored = true;
    onAnchorUpdate.Invoke();
}

// Returns true only when the key is known and its value could be read; otherwise the field keeps
// its old value.
bool UIPanel::SetLayoutProperty(std::string_view key, const UILayoutValue& v) {
    if (key == "depth") {
        if (auto i = v.Int())
            return depth(*i), true;
    } else if (key == "sortingOrder") {
        if (auto i = v.Int())
            return sortingOrder(*i), true;
    } else if (key == "alpha") {
        if (auto f = v.Float())
            return alpha(*f), true;
    } else if (key == "clipping") {
        // The index of the matching name is cast to the enum, so the names must stay in the enum's
        // order.
        int c = v.Choice({"None", "SoftClip", "ConstrainButDontClip"});
        if (c >= 0)
            return clipping = static_cast<Clipping>(c), true;
    } else if (key == "clipRegion") {
        if (auto r = v.Vec4())
            return m_baseClip = *r, true;
    } else if (key == "clipOffset") {
        if (auto o = v.Vec2())
            return m_clipOffset = *o, true;
    } else if (key == "clipSoftness") {
        if (auto s = v.Vec2())
            return clipSoftness = *s, true;
    }
    return false;
}

}  // namespace Engine
