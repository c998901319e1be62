#pragma once

#include "engine/Component.h"
#include "engine/Vector.h"
#include "engine/ui/UILayoutTarget.h"

namespace Engine {

class UILabel;

// The touch area of a UI object: a box in the object's local space (only x and y count). A disabled collider,
// or one of zero width or height, takes no touches; touches then reach whatever lies below.
class UIBoxCollider : public Component, public UILayoutTarget {
    ZEL_COMPONENT(UIBoxCollider)

public:
    Vector3 center;
    Vector3 size{100, 100, 0};
    bool isTrigger = false;

    // Fits the box to the widget on this object, or to the bounds of the widgets under it.
    void FitToWidget();
    // Fits the box to the text the label prints (its printed size placed by its pivot).
    void FitToLabel(const UILabel& label);
    // Whether a world point falls inside the box.
    bool Contains(Vector3 worldPoint) const;

    // The collider of an object, added when missing, fitted to its widget.
    static UIBoxCollider* AddWidgetCollider(SceneObject* object);

    bool SetLayoutProperty(std::string_view key, const UILayoutValue& value) override;
    void OnLayoutApplied() override;

private:
    enum class Fit { Widget, Label, None };
    Fit m_layoutFit = Fit::Widget;
};

}  // namespace Engine
