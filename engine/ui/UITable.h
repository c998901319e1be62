#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Vector.h"
#include "engine/ui/UILayoutTarget.h"

namespace Engine {

// Lays its children out in a table whose cells take the size of their content: each column as wide as its
// widest child, each row as high as its highest, with padding on every side of a cell. columns = 0 puts every
// child in one row. Lays out when it starts, on Reposition, and on the next update after repositionNow is
// set.
class UITable : public Component, public UILayoutTarget {
    ZEL_COMPONENT(UITable)

public:
    enum class Direction { Down, Up };
    enum class Sorting { None, Alphabetic, Custom };

    int columns = 0;
    Direction direction = Direction::Down;
    Sorting sorting = Sorting::None;
    Vector2 padding;
    bool hideInactive = true;
    bool repositionNow = false;
    std::function<int(SceneObject*, SceneObject*)> onCustomSort;
    Event<> onReposition;

    std::vector<SceneObject*> GetChildList() const;
    void Reposition();

    bool SetLayoutProperty(std::string_view key, const UILayoutValue& value) override;

protected:
    void Start() override { Reposition(); }
    void Update() override {
        if (repositionNow)
            Reposition();
    }
};

}  // namespace Engine
