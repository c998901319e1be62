#pragma once

namespace Engine {

// Registers the component classes of tweens, animation, effects, cameras, colliders and navigation with the
// ComponentRegistry, so that layouts can name them. Called once at start-up (and by tests); repeating it is
// harmless.
void RegisterMotionComponents();

// Teaches the current client's resources to build model and effect descriptors.
void InstallMotionLoaders();

}  // namespace Engine
