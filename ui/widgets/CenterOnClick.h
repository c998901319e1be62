#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/UIEventReceiver.h"
#include "engine/ui/UILayoutTarget.h"

namespace Zel::UI {

// What a tap on a scroll line needs of the screen that owns the line: its nodes in order and the node now
// selected (the achievement line of the ghost mode provides it).
class ICenterOnClickLine {
public:
    virtual ~ICenterOnClickLine() = default;
    virtual int LineNodeCount() const = 0;
    virtual Engine::SceneObject* LineNode(int index) const = 0;
    // The index of the selected node in the line; below 0 when none is selected.
    virtual int SelectedLineIndex() const = 0;
};

// Tap component of a scroll line. With a centre-on-child component above it, a tap centres the owning
// screen's line on the neighbour of its selected node: node 1 when node 0 is selected, the last node but one
// when the last is selected, else the node after the selected one (without an owning screen it centres on its
// own object). Without a centre-on-child component it springs the panel so that its own object comes to the
// centre.
class CenterOnClick final : public Engine::Component,
                            public Engine::UIEventReceiver,
                            public Engine::UILayoutTarget {
    ZEL_COMPONENT(CenterOnClick)

public:
    static constexpr float SPRING_STRENGTH = 8;

    // The object whose component provides the line.
    Engine::Ref<Engine::SceneObject> line;

    // The node a tap centres on with this selection in a line of `count` nodes; below 0 when there is none to
    // go to (no selection, a selection outside the line, or a line of fewer than two nodes).
    static int NeighbourIndex(int selected, int count);

    void OnClick() override;
    bool SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) override;

private:
    ICenterOnClickLine* Line() const;
    void SpringToSelf();
};

}  // namespace Zel::UI
