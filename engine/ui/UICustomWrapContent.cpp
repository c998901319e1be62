/*
 * Shows a long list with a few cells by moving those that left the band around the view's centre
 * to its other side, where they stand for other entries. Init hooks OnClipMove to the panel,
 * collects the children as cells, lays them out as a grid and runs the first WrapContent. A cell's
 * position alone decides its index, so the layout in ResetChildPositions and the rounding in
 * RealIndexAt have to agree. UpdateItem then hides the cell or raises onInitializeItem for it.
 */
#include "engine/ui/UICustomWrapContent.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/ui/UILayoutValue.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"

namespace Engine {

bool UICustomWrapContent::Horizontal() const {
    SceneObject* o = gameObject();
    UIScrollView* sv = o ? o->GetComponentInParent<UIScrollView>() : nullptr;
    // Without a scroll view, or with another movement, the list counts as vertical.
    return sv && sv->movement == UIScrollView::Movement::Horizontal;
}

void UICustomWrapContent::Start() {
    Init();
}

void UICustomWrapContent::OnEnable() {
    // Before the start this is left to Start; a later enable needs Init again because OnDisable
    // let go of the panel.
    if (started())
        Init();
}

void UICustomWrapContent::OnDisable() {
    if (UIPanel* p = m_panel.get())
        p->onClipMove.Remove(this, &UICustomWrapContent::OnClipMove);
    m_panel = nullptr;
}

void UICustomWrapContent::Init() {
    SceneObject* o = gameObject();
    if (!o)
        return;
    // Without this a repeated Init would leave two subscriptions, or one on a former panel.
    if (UIPanel* old = m_panel.get())
        old->onClipMove.Remove(this, &UICustomWrapContent::OnClipMove);
    m_panel = o->GetComponentInParent<UIPanel>();
    if (UIPanel* p = m_panel.get())
        p->onClipMove.Add(this, &UICustomWrapContent::OnClipMove);
    // Children added later take part only after another Init.
    m_cells.clear();
    for (auto& c : o->children())
        if (!c->destroying())
            m_cells.emplace_back(c.get());
    ResetChildPositions();
    WrapContent();
}

int UICustomWrapContent::RealIndexAt(float x, float y) const {
    int perRow = countInEachRow > 0 ? countInEachRow : 1;
    // Sizes of zero or less count as one to keep the divisions below valid.
    int w = itemWidth > 0 ? itemWidth : 1, h = itemHeight > 0 ? itemHeight : 1;
    if (Horizontal()) {
        int line = static_cast<int>(std::lround(x / w));
        int inLine = static_cast<int>(std::lround(-y / h));
        return line * perRow + inLine;
    }
    int line = static_cast<int>(std::lround(-y / h));
    int inLine = static_cast<int>(std::lround(x / w));
    return -(line * perRow + inLine);
}

void UICustomWrapContent::ResetChildPositions() {
    int perRow = countInEachRow > 0 ? countInEachRow : 1;
    bool horizontal = Horizontal();
    for (size_t i = 0; i < m_cells.size(); ++i) {
        SceneObject* c = m_cells[i].get();
        if (!c)
            continue;
        int line = static_cast<int>(i) / perRow, inLine = static_cast<int>(i) % perRow;
        float z = c->localPosition().z;
        if (horizontal)
            c->localPosition(
                {static_cast<float>(line * itemWidth), static_cast<float>(-inLine * itemHeight), z});
        else
            c->localPosition(
                {static_cast<float>(inLine * itemWidth), static_cast<float>(-line * itemHeight), z});
        // Comes after the move, because UpdateItem reads the index back from the cell's position.
        UpdateItem(c, static_cast<int>(i));
    }
}

void UICustomWrapContent::UpdateItem(SceneObject* cell, int wrapIndex) {
    Vector3 p = cell->localPosition();
    int real = RealIndexAt(p.x, p.y);
    // A hidden cell stays in m_cells and goes on being wrapped, so it shows again once it lands on
    // an index in range.
    if (!InRange(real)) {
        cell->SetActive(false);
        return;
    }
    cell->SetActive(true);
    // The handler gets an active cell, its fixed number among the cells and the list index it now
    // stands for.
    onInitializeItem.Invoke(cell, wrapIndex, real);
}

void UICustomWrapContent::WrapContent() {
    SceneObject* o = gameObject();
    UIPanel* p = m_panel.get();
    if (!o || !p || m_cells.empty())
        return;
    int perRow = countInEachRow > 0 ? countInEachRow : 1;
    // Rounded up so that a part-filled line counts: 7 cells at 3 per row make 3 lines.
    int lines = static_cast<int>((m_cells.size() + perRow - 1) / perRow);
    bool horizontal = Horizontal();
    float step = static_cast<float>(horizontal ? itemWidth : itemHeight);
    if (step <= 0)
        return;
    // A list in a view that is still growing from nothing (an open animation's first frame) has no view to
    // measure against: its cells keep their places.
    const Vector3 scale = o->lossyScale();
    if (std::abs(horizontal ? scale.x : scale.y) < 1e-6f)
        return;
    float span = step * lines;  // the band of lines the cells cover
    float extents = span * 0.5f;
    auto corners = p->worldCorners();
    // Taken into the list's own space, the one the cells' local positions are in, so both can be
    // subtracted directly.
    Vector3 center = o->InverseTransformPoint((corners[0] + corners[2]) * 0.5f);
    bool allInRange = true;
    for (size_t i = 0; i < m_cells.size(); ++i) {
        SceneObject* c = m_cells[i].get();
        if (!c)
            continue;
        Vector3 pos = c->localPosition();
        // Distance along the scroll axis, positive towards the list's end.
        float d = horizontal ? pos.x - center.x : center.y - pos.y;
        if (std::abs(d) > extents) {
            // Whole bands at once, so a jump to the far end of a long list is one move.
            float bands = std::ceil((std::abs(d) - extents) / span);
            float shift = (d < 0 ? -1.0f : 1.0f) * bands * span;
            if (horizontal)
                pos.x -= shift;
            else
                pos.y += shift;
            c->localPosition(pos);
            // Only cells that moved are updated; the others keep their index and raise no event.
            UpdateItem(c, static_cast<int>(i));
        }
        // Tested for cells that stayed put too, since a single one beyond the list's range is
        // enough to turn the restriction on.
        if (!InRange(RealIndexAt(pos.x, pos.y)))
            allInRange = false;
    }
    // Inside the list the band of cells is always around the view, so only at its ends is the content held
    // within the panel.
    if (UIScrollView* sv = o->GetComponentInParent<UIScrollView>())
        sv->restrictWithinPanel = !allInRange;
}

bool UICustomWrapContent::SetLayoutProperty(std::string_view key, const UILayoutValue& v) {
    // Stores the number without laying the cells out again; that waits for the next Init.
    auto takeInt = [&](int& field) {
        if (auto i = v.Int())
            return field = *i, true;
        return false;
    };
    if (key == "itemWidth")
        return takeInt(itemWidth);
    if (key == "itemHeight")
        return takeInt(itemHeight);
    if (key == "countInEachRow")
        return takeInt(countInEachRow);
    if (key == "minIndex")
        return takeInt(minIndex);
    if (key == "maxIndex")
        return takeInt(maxIndex);
    if (key == "enabled") {
        if (auto b = v.Bool())
            return enabled(*b), true;
    }
    return false;
}

}  // namespace Engine
