/*
 * Places child objects in a grid of equal cells around a pivot. Reposition does all the work: it
 * takes the filtered and sorted children from GetChildList, gives each a column and row, and then
 * shifts the whole block by the pivot. Start calls it once, and Update calls it when repositionNow
 * is set. Only local x and y are written, and onReposition fires after the last child is placed.
 */
#include "engine/ui/UIGrid.h"

#include "engine/SceneObject.h"
#include "engine/ui/UILayoutValue.h"
#include "engine/ui/UISort.h"

namespace Engine {

std::vector<SceneObject*> UIGrid::GetChildList() const {
    std::vector<SceneObject*> list;
    SceneObject* o = gameObject();
    if (!o)
        return list;
    // hideInactive looks at the child's own active flag, so a grid under an inactive parent still
    // places its children.
    for (auto& c : o->children())
        if (!c->destroying() && (!hideInactive || c->activeSelf()))
            list.push_back(c.get());
    // The comparisons return negative, zero or positive, and the stable sort keeps children that
    // compare equal in their child order.
    switch (sorting) {
        case Sorting::None:
            break;
        case Sorting::Alphabetic:
            UIStableSort(list, [](SceneObject* a, SceneObject* b) { return a->name().compare(b->name()); });
            break;
        case Sorting::Horizontal:
            UIStableSort(list, [](SceneObject* a, SceneObject* b) {
                float d = a->localPosition().x - b->localPosition().x;
                // Returns the sign rather than the difference, because a float such as 0.4 would
                // become 0 as an int and count as equal.
                return d < 0 ? -1 : (d > 0 ? 1 : 0);
            });
            break;
        case Sorting::Vertical:
            UIStableSort(list, [](SceneObject* a, SceneObject* b) {
                // Operands are swapped: the larger y, which is higher up, comes first.
                float d = b->localPosition().y - a->localPosition().y;
                return d < 0 ? -1 : (d > 0 ? 1 : 0);
            });
            break;
        case Sorting::Custom:
            if (onCustomSort) {
                auto cmp = onCustomSort;  // the comparison may replace the grid's own
                UIStableSort(list, [&cmp](SceneObject* a, SceneObject* b) { return cmp(a, b); });
            }
            break;
    }
    return list;
}

void UIGrid::Reposition() {
    // Cleared first, so a request made by an onReposition handler survives and is served by a
    // later update.
    repositionNow = false;
    std::vector<SceneObject*> list = GetChildList();
    int x = 0, y = 0, maxX = 0, maxY = 0;
    std::vector<std::pair<SceneObject*, Vector2>> placed;
    for (SceneObject* c : list) {
        placed.push_back({c, {static_cast<float>(x), static_cast<float>(y)}});
        // Taken before the step to the next cell, so the maxima are the last occupied column and
        // row, not the next free one.
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
        if (arrangement == Arrangement::Horizontal) {
            // With maxPerLine 2, five children get cells (0,0), (1,0), (0,1), (1,1), (0,2). With 0
            // the second test fails and x keeps growing on one line.
            if (++x >= maxPerLine && maxPerLine > 0) {
                x = 0;
                ++y;
            }
        } else {
            if (++y >= maxPerLine && maxPerLine > 0) {
                y = 0;
                ++x;
            }
        }
    }
    Vector2 po = UIWidget::PivotOffset(pivot);
    // The offsets are measured between cell origins, hence maxX and not the column count. Three
    // columns of width 200 with po.x 0.5 give fx = 200, so the columns stand at -200, 0 and 200.
    // Rows grow downwards, so three rows of height 200 with po.y 0.5 give fy = -200 and stand at
    // 200, 0 and -200.
    float fx = Mathf::LerpUnclamped(0, maxX * cellWidth, po.x);
    float fy = Mathf::LerpUnclamped(-maxY * cellHeight, 0, po.y);
    for (auto& [c, cell] : placed) {
        Vector3 p = c->localPosition();
        c->localPosition({cell.x * cellWidth - fx, -cell.y * cellHeight - fy, p.z});
    }
    onReposition.Invoke();
}

void UIGrid::Start() {
    Reposition();
}

void UIGrid::Update() {
    if (repositionNow)
        Reposition();
}

bool UIGrid::SetLayoutProperty(std::string_view key, const UILayoutValue& v) {
    if (key == "arrangement") {
        int a = v.Choice({"Horizontal", "Vertical"});
        if (a >= 0)
            return arrangement = static_cast<Arrangement>(a), true;
    } else if (key == "sorting") {
        int s = v.Choice({"None", "Alphabetic", "Horizontal", "Vertical", "Custom"});
        if (s >= 0)
            return sorting = static_cast<Sorting>(s), true;
    } else if (key == "pivot") {
        int p = v.Choice(
            {"TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight"});
        if (p >= 0)
            return pivot = static_cast<UIPivot>(p), true;
    } else if (key == "maxPerLine") {
        // A negative count is refused and the old value stays.
        if (auto i = v.Int(); i && *i >= 0)
            return maxPerLine = *i, true;
    } else if (key == "cellWidth") {
        if (auto f = v.Float())
            return cellWidth = *f, true;
    } else if (key == "cellHeight") {
        if (auto f = v.Float())
            return cellHeight = *f, true;
    } else if (key == "hideInactive") {
        if (auto b = v.Bool())
            return hideInactive = *b, true;
    } else if (key == "enabled") {
        if (auto b = v.Bool())
            return enabled(*b), true;
    }
    return false;
}

}  // namespace Engine
