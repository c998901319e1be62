#pragma once

namespace Engine {
class SceneObject;
}

namespace Zel::OfficialRank {

// Registers the official rank's components by class name.
void RegisterOfficialRankComponents();
// Adds the official rank's model and controller to the start scene's persistent root.
void AddOfficialRankComponents(Engine::SceneObject* root);

}  // namespace Zel::OfficialRank
