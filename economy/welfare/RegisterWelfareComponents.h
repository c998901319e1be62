#pragma once

namespace Engine {
class SceneObject;
}

namespace Zel::Welfare {

// Registers the sign-in, online-prize and welfare components by class name (the welfare controller and model
// are added by the main controller when the game starts).
void RegisterWelfareComponents();
// Adds the sign-in singletons to the start scene's persistent root.
void AddWelfareComponents(Engine::SceneObject* root);

}  // namespace Zel::Welfare
