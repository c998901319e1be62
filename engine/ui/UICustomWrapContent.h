#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/UILayoutTarget.h"

namespace Engine {

class UIPanel;
class UIScrollView;

// A recycling list: a fixed set of child cells stands for a list of any length. The cells are laid out in
// rows of countInEachRow (columns for a horizontal scroll view); when the content scrolls, a row that leaves
// the band of rows around the view moves to the other end of the band and is filled again through
// onInitializeItem(cell, wrap index, real index). The wrap index is the cell's place in the set; real indices
// count 0, -1, -2, ... from the first cell of a vertical list (0, 1, 2, ... for a horizontal one). A cell
// whose place falls outside minIndex..maxIndex is hidden until it moves back inside. The cells are laid out
// and filled when the component starts and when it is enabled again, so handlers added right after it is
// enabled still see every cell.
class UICustomWrapContent : public Component, public UILayoutTarget {
    ZEL_COMPONENT(UICustomWrapContent)

public:
    int itemWidth = 100;
    int itemHeight = 100;
    int countInEachRow = 1;
    int minIndex = 0;
    int maxIndex = 0;
    Event<SceneObject*, int, int> onInitializeItem;

    // Lays out every cell from the first place and fills it.
    void ResetChildPositions();
    // Moves the cells that left the band around the view; called whenever the panel's view moves.
    void WrapContent();
    // The real index of the place a cell's local position stands for.
    int RealIndexAt(float x, float y) const;
    const std::vector<Ref<SceneObject>>& cells() const { return m_cells; }

    bool SetLayoutProperty(std::string_view key, const UILayoutValue& value) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Horizontal() const;
    void OnClipMove(UIPanel*) { WrapContent(); }
    void Init();
    void UpdateItem(SceneObject* cell, int wrapIndex);
    bool InRange(int real) const { return real >= minIndex && real <= maxIndex; }

    std::vector<Ref<SceneObject>> m_cells;
    Ref<UIPanel> m_panel;
};

}  // namespace Engine
