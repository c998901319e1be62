#pragma once

#include "engine/Component.h"
#include "engine/ui/UILayoutTarget.h"

namespace Engine {

// A place where dragged items may be dropped (it needs a collider to be found under the finger). A dropped
// item goes under reparentTarget, or under the container's own object.
class UIDragDropContainer : public Component, public UILayoutTarget {
    ZEL_COMPONENT(UIDragDropContainer)

public:
    Ref<SceneObject> reparentTarget;

    bool SetLayoutProperty(std::string_view key, const UILayoutValue& value) override;
};

}  // namespace Engine
