#pragma once

namespace Engine {
class SceneObject;
}

namespace Zel::Recharge {

// Registers the recharge shop's and recharge activity's components by class name.
void RegisterRechargeComponents();
// Adds the recharge shop singletons to the start scene's persistent root.
void AddRechargeComponents(Engine::SceneObject* root);

}  // namespace Zel::Recharge
