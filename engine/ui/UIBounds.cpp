/*
 * Measures the widgets under an object by taking their world corners into another object's local
 * space and growing one box around them.
 */
#include "engine/ui/UIBounds.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIWidget.h"

namespace Engine {

UIBounds UIBounds::Relative(const SceneObject* relativeTo, const SceneObject* content,
                            bool considerInactive) {
    UIBounds b;
    if (!relativeTo || !content)
        return b;
    Matrix4x4 toLocal = relativeTo->worldToLocalMatrix();
    for (UIWidget* w : content->GetComponentsInChildren<UIWidget>(considerInactive)) {
        if (!w->enabled())
            continue;
        for (Vector3 corner : w->worldCorners()) b.Encapsulate(toLocal.MultiplyPoint3x4(corner));
    }
    // The flag stays set here, so Contains2D keeps answering false while center() gives the
    // content's position and size() zero.
    if (b.empty) {
        Vector3 p = toLocal.MultiplyPoint3x4(content->position());
        b.min = b.max = p;
    }
    return b;
}

}  // namespace Engine
