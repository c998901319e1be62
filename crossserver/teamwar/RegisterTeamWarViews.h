#pragma once

namespace Engine {
class SceneObject;
}

namespace Zel::ServerTeamWar {

// Registers the team war's components that layouts and the start scene can name.
void RegisterTeamWarViews();
// Adds the team war's model and controller to the start scene's root.
void AddTeamWarComponents(Engine::SceneObject* root);

}  // namespace Zel::ServerTeamWar
