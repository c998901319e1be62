/*
 * Arranges an object's children in a grid whose columns and rows fit their content. Reposition
 * measures every listed child before it places the first, because a cell's place depends on the
 * full size of the columns and rows before it. Layout properties only store settings, which take
 * effect at the next Reposition.
 */
#include "engine/ui/UITable.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/ui/UIBounds.h"
#include "engine/ui/UILayoutValue.h"
#include "engine/ui/UISort.h"

namespace Engine {

std::vector<SceneObject*> UITable::GetChildList() const {
    std::vector<SceneObject*> list;
    SceneObject* o = gameObject();
    if (!o)
        return list;
    for (auto& c : o->children())
        if (!c->destroying() && (!hideInactive || c->activeSelf()))
            list.push_back(c.get());
    if (sorting == Sorting::Alphabetic) {
        // Compares character by character, so "Item10" comes before "Item2".
        UIStableSort(list, [](SceneObject* a, SceneObject* b) { return a->name().compare(b->name()); });
    } else if (sorting == Sorting::Custom && onCustomSort) {
        // The copy keeps the comparison alive even if a callback replaces onCustomSort during the
        // sort.
        auto cmp = onCustomSort;
        UIStableSort(list, [&cmp](SceneObject* a, SceneObject* b) { return cmp(a, b); });
    }
    return list;
}

void UITable::Reposition() {
    // Cleared first, so a request made by an onReposition listener is kept.
    repositionNow = false;
    std::vector<SceneObject*> list = GetChildList();
    size_t n = list.size();
    std::vector<UIBounds> bounds(n);
    // Zero columns means a single row; the minimum of 1 keeps an empty table from dividing by
    // zero.
    size_t cols = columns > 0 ? static_cast<size_t>(columns) : std::max<size_t>(n, 1);
    // Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
    size_t rows = (n + cols - 1) / cols;
    std::vector<float> colWidth(cols, 0), rowHeight(rows, 0);
    for (size_t i = 0; i < n; ++i) {
        // Content bounds in the child's own space, scaled as the table sees them.
        UIBounds b = UIBounds::Relative(list[i], list[i]);
        Vector3 s = list[i]->localScale();
        b.min = Vector3::Scale(b.min, s);
        b.max = Vector3::Scale(b.max, s);
        bounds[i] = b;
        colWidth[i % cols] = std::max(colWidth[i % cols], b.size().x);
        rowHeight[i / cols] = std::max(rowHeight[i / cols], b.size().y);
    }
    for (size_t i = 0; i < n; ++i) {
        size_t c = i % cols, r = i / cols;
        float x = padding.x, y = padding.y;
        // Padding lies on both sides of a cell: with padding 5 and a first column 100 wide, the
        // second starts at 5 + 100 + 10 = 115.
        for (size_t k = 0; k < c; ++k) x += colWidth[k] + padding.x * 2;
        for (size_t k = 0; k < r; ++k) y += rowHeight[k] + padding.y * 2;
        Vector3 p = list[i]->localPosition();
        // Aligns the content's edge, not the child's origin: content spanning -50..50 in a cell at
        // 115 puts the child at 165. Going down, the top edge is aligned instead, since y grows
        // upwards.
        float px = x - bounds[i].min.x;
        float py = direction == Direction::Down ? -y - bounds[i].max.y : y - bounds[i].min.y;
        list[i]->localPosition({px, py, p.z});
    }
    onReposition.Invoke();
}

bool UITable::SetLayoutProperty(std::string_view key, const UILayoutValue& v) {
    if (key == "columns") {
        if (auto i = v.Int(); i && *i >= 0)
            return columns = *i, true;
    } else if (key == "direction") {
        int d = v.Choice({"Down", "Up"});
        if (d >= 0)
            return direction = static_cast<Direction>(d), true;
    } else if (key == "sorting") {
        int s = v.Choice({"None", "Alphabetic", "Custom"});
        if (s >= 0)
            return sorting = static_cast<Sorting>(s), true;
    } else if (key == "padding") {
        if (auto p = v.Vec2())
            return padding = *p, true;
    } else if (key == "hideInactive") {
        if (auto b = v.Bool())
            return hideInactive = *b, true;
    }
    return false;
}

}  // namespace Engine
