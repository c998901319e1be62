#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Vector.h"

namespace Engine {

// Moves a scroll view's content towards a target local position, a fraction of the remaining way each frame
// (faster with a higher strength), on real time; the panel's clip offset follows. Disables itself and raises
// onFinished when it arrives.
class SpringPanel : public Component {
    ZEL_COMPONENT(SpringPanel)

public:
    Vector3 target;
    float strength = 10;
    Event<> onFinished;

    // Starts (or redirects) the spring on an object, adding the component when missing.
    static SpringPanel* Begin(SceneObject* object, Vector3 position, float strength);
    // Steps the spring by `deltaTime` seconds (the frame loop calls it with the unscaled step).
    void Advance(float deltaTime);

protected:
    void Update() override;
};

}  // namespace Engine
