#pragma once

#include <cstddef>
#include <functional>

#include "engine/Task.h"

namespace Engine {
class SceneObject;
class UIToggle;
}  // namespace Engine

namespace Zel::NewHand::Controller {

// The hero detail screen's tabs as the hero steps lead them (frame-stepped tasks a step starts on itself).
// Highlights the tab; its copy acts alone (out of the tabs' group) and every change of it, a tap turning it
// on or off, calls onTap instead of switching the real tab.
Engine::Task HighlightDetailTab(size_t tab, std::function<void()> onTap);
// The copy's change list becomes the one entry that calls onTap, at every change.
void CallOnEveryChange(Engine::UIToggle* copy, std::function<void()> onTap);
// Switches the real screen to the tab, then, two frames on, hands its panel to then.
Engine::Task OpenDetailTab(size_t tab, std::function<void(Engine::SceneObject* panel)> then);

}  // namespace Zel::NewHand::Controller
