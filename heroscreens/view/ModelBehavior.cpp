/*
 * Turns a figure about its y axis by a drag distance, unless dragging is off or UI covers it.
 */
#include "heroscreens/view/ModelBehavior.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace Zel::Hero {

void ModelBehavior::Rotate(float fac, bool overUI) {
    if (!isDrag || (!isUI && overUI))
        return;
    // With defaultSpeed 30, fac 10 and a frame of 0.02 s this gives -6 degrees.
    const float degrees = -(defaultSpeed * fac * static_cast<float>(Engine::Time::deltaTime()));
    gameObject()->Rotate({0, degrees, 0});
}

}  // namespace Zel::Hero
