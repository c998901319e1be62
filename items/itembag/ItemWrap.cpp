/*
 * Lets a small set of grid cells stand in for a long list by moving cells that leave the visible
 * band to its other end and refilling them. ShowList collects the cells, sets the row range and
 * fills them once; after that, clip moves of the panel run WrapContent, which shifts cells and
 * refills them through UpdateItem. The cells must be under the grid before ShowList, because it
 * takes the children present at that moment. Row numbers start at 0 and go negative further into
 * the list.
 */
#include "items/itembag/ItemWrap.h"

#include <cmath>
#include <utility>

#include "engine/SceneObject.h"
#include "engine/ui/UILayoutValue.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"

namespace Zel::Item::View {

// Rounds to the nearest row, so a small offset does not change the result: with itemSize 100,
// position -298 is row -3. A zero size gives row 0 instead of a division by zero.
int ItemWrap::RowOf(float position) const {
    return itemSize == 0 ? 0 : static_cast<int>(std::nearbyint(position / static_cast<float>(itemSize)));
}

void ItemWrap::Collect() {
    mChildren.clear();
    if (Engine::SceneObject* grid = mTrans.get())
        for (int i = 0; i < grid->childCount(); ++i) mChildren.emplace_back(grid->GetChild(i));
}

void ItemWrap::Init() {
    // Without parts named in the layout the wrap is the grid itself, inside its scroll view.
    if (!mTrans)
        mTrans = gameObject();
    // Climbs from the parent and takes the nearest scroll view and panel, keeping whichever is
    // already set.
    for (Engine::SceneObject* up = gameObject()->parent(); up && (!mScroll || !mPanel); up = up->parent()) {
        if (!mScroll)
            mScroll = up->GetComponent<Engine::UIScrollView>();
        if (!mPanel)
            mPanel = up->GetComponent<Engine::UIPanel>();
    }
    Collect();
    // ShowList calls Init each time; a second hook would wrap the cells twice per move.
    if (mPanel && !m_hooked) {
        mPanel->onClipMove.Add(this, [this](Engine::UIPanel* panel) { OnMove(panel); });
        m_hooked = true;
    }
    // From here WrapContent leaves cells inside the band alone; their first fill comes from
    // ResetChildInfo.
    mFirstTime = false;
}

void ItemWrap::ShowList(int count, uint32_t perRow, OnInitializeItem fill) {
    Init();
    countInEachRow = perRow;
    // With 23 items at 5 per row this is -4, so rows 0 to -4 are allowed. The cast keeps the
    // division signed; with an unsigned divisor the negation would wrap.
    minIndex = perRow == 0 ? 0 : -(count / static_cast<int>(perRow));
    maxIndex = 0;
    totalDataCount = count;
    onInitializeItem = std::move(fill);
    ResetChildInfo();
}

void ItemWrap::Clear() {
    onInitializeItem = nullptr;
    mChildren.clear();
}

void ItemWrap::ClearChilds() {
    Clear();
    // Immediate destruction shifts the children behind the removed one, so the loop runs from the
    // last to the first.
    if (Engine::SceneObject* grid = mTrans.get())
        for (int i = grid->childCount() - 1; i >= 0; --i)
            Engine::SceneObject::DestroyImmediate(grid->GetChild(i));
}

// Drops the callback along with re-reading the children, so nothing is filled until ShowList
// supplies a new one.
void ItemWrap::Refresh() {
    onInitializeItem = nullptr;
    Collect();
}

void ItemWrap::ResetChildInfo() {
    for (size_t i = 0; i < mChildren.size(); ++i)
        if (Engine::SceneObject* cell = mChildren[i].get())
            UpdateItem(cell, static_cast<int>(i));
}

void ItemWrap::UpdateItem(Engine::SceneObject* cell, int childIndex) {
    if (!onInitializeItem || !cell)
        return;
    const bool vertical = !mScroll || mScroll->canMoveVertically();
    const int row = RowOf(vertical ? cell->localPosition().y : cell->localPosition().x);
    // Activated before the callback, which can then hide a slot it has no data for.
    cell->SetActive(true);
    onInitializeItem(cell, childIndex, row);
}

void ItemWrap::OnMove(Engine::UIPanel*) {
    WrapContent();
}

void ItemWrap::WrapContent() {
    if (!mPanel || !mTrans)
        return;
    const auto extents = static_cast<float>(static_cast<int64_t>(itemSize) * line) / 2.0f;
    const float band = 2 * extents;
    const auto corners = mPanel->worldCorners();
    // Two opposite corners, taken into the grid's space; their midpoint is the panel's centre as
    // the cells' local positions see it.
    const Engine::Vector3 a = mTrans->InverseTransformPoint(corners[0]);
    const Engine::Vector3 c = mTrans->InverseTransformPoint(corners[2]);
    const Engine::Vector3 centre{(a.x + c.x) / 2, (a.y + c.y) / 2, 0};
    // Equal bounds mean no limit, and a cell may then wrap to any row.
    const bool limited = minIndex != maxIndex;
    auto inRange = [&](int r) { return !limited || (r >= minIndex && r <= maxIndex); };
    bool allWithin = true;
    for (size_t i = 0; i < mChildren.size(); ++i) {
        Engine::SceneObject* cell = mChildren[i].get();
        if (!cell)
            continue;
        Engine::Vector3 p = cell->localPosition();
        if (!mHorizontal) {
            // Brings back a cell that an earlier pass hid as lying past the data.
            cell->SetActive(true);
            const float distance = p.y - centre.y;
            if (distance < -extents) {
                p.y += band;
                const int r = RowOf(p.y);
                if (inRange(r)) {
                    cell->localPosition(p);
                    UpdateItem(cell, static_cast<int>(i));
                } else {
                    allWithin = false;
                }
            } else if (distance > extents) {
                p.y -= band;
                const int r = RowOf(p.y);
                // On the last row a slot is checked against the data: with 23 items in rows of 5,
                // row -4 starts at item 20, so columns 0 to 2 are filled and columns 3 and 4 are
                // hidden. A hidden cell keeps its old position, so the next pass tests it again.
                if (!inRange(r)) {
                    allWithin = false;
                } else if (r == minIndex && std::abs(r) * 5 + static_cast<int>(i % 5) >= totalDataCount) {
                    cell->SetActive(false);  // a slot past the end of the data
                } else {
                    cell->localPosition(p);
                    UpdateItem(cell, static_cast<int>(i));
                }
            } else if (mFirstTime) {
                UpdateItem(cell, static_cast<int>(i));
            }
        } else {
            const float distance = p.x - centre.x;
            if (distance < -extents) {
                p.x += band;
                cell->localPosition(p);
                if (inRange(RowOf(p.x)))
                    UpdateItem(cell, static_cast<int>(i));
                else
                    allWithin = false;
            } else if (distance > extents) {
                p.x -= band;
                if (inRange(RowOf(p.x))) {
                    cell->localPosition(p);
                    UpdateItem(cell, static_cast<int>(i));
                } else {
                    allWithin = false;
                }
            } else if (mFirstTime) {
                UpdateItem(cell, static_cast<int>(i));
            }
        }
    }
    // A cell that could not wrap means an end of the data was reached, so the scroll view is told
    // to stay within the panel; otherwise it may keep moving.
    if (mScroll)
        mScroll->restrictWithinPanel = !allWithin;
}

bool ItemWrap::SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) {
    // Set before Init runs, this stops Init from falling back to the wrap's own object.
    if (key == "mTrans") {
        mTrans = value.Object();
        return mTrans.assigned();
    }
    if (key == "itemSize") {
        if (auto v = value.Int()) {
            itemSize = *v;
            return true;
        }
    }
    // Reached for an unknown key or an itemSize that is not an integer; the fields keep their
    // values.
    return false;
}

}  // namespace Zel::Item::View
