#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/UILayoutTarget.h"
#include "engine/ui/UIWidget.h"

namespace Engine {

// Lays its children out in cells of a fixed size, in rows (Horizontal) or columns (Vertical) of at most
// maxPerLine (0 = one line). The order is the children's order, or the chosen sorting. It lays out when it
// starts, when Reposition is called (whether or not the component is enabled), and on the next update after
// repositionNow is set.
class UIGrid : public Component, public UILayoutTarget {
    ZEL_COMPONENT(UIGrid)

public:
    enum class Arrangement { Horizontal, Vertical };
    enum class Sorting { None, Alphabetic, Horizontal, Vertical, Custom };

    Arrangement arrangement = Arrangement::Horizontal;
    Sorting sorting = Sorting::None;
    UIPivot pivot = UIPivot::TopLeft;
    int maxPerLine = 0;
    float cellWidth = 200;
    float cellHeight = 200;
    bool hideInactive = false;
    bool repositionNow = false;
    // Used with Sorting::Custom; negative puts a before b.
    std::function<int(SceneObject*, SceneObject*)> onCustomSort;
    Event<> onReposition;

    // The children the grid places, in placing order.
    std::vector<SceneObject*> GetChildList() const;
    void Reposition();

    bool SetLayoutProperty(std::string_view key, const UILayoutValue& value) override;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Engine
