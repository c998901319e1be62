#pragma once

namespace Engine {
class SceneObject;
}

namespace Zel::UI {

// Scales the particle systems under an object. The object keeps a record of its factor, so that asking for
// the same factor again changes nothing unless forced; another factor, or a forced call, multiplies the
// systems' current values once more.
class ParticleSystemScaler {
public:
    static bool SetParticleSystemScale(Engine::SceneObject* object, float factor, bool forced = false);
};

}  // namespace Zel::UI
