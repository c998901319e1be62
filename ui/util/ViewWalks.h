#pragma once

#include <functional>
#include <string>

#include "engine/Vector.h"
#include "ui/util/UIUtil.h"

namespace Engine {
class SceneObject;
}

namespace Zel::UI {

// The close animation of UIUtil.PlayCloseViewAni, the object also moving from where it is to `towards` (a
// local position) as it shrinks, so that a view goes back into the banner it came from.
void PlayCloseViewAniTowards(Engine::SceneObject* target, Engine::Vector3 towards,
                             Engine::SceneObject* receiver, const std::string& method,
                             UIUtil::EViewAniType kind);

// The opening that the walk UIUtil.OpenViewAfterWalk is starting ends with: the caller's own opening, with
// the values it was given. The town takes it when the walk starts (empty when no such walk is starting) and
// runs it on arrival.
std::function<void()> TakeWalkArrival();

}  // namespace Zel::UI
