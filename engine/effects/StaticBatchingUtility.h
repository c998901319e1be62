#pragma once

namespace Engine {

class SceneObject;

// Static batching of a scene's fixed geometry. The headless renderer draws nothing, so combining only marks
// the root (and everything under it, as one batch), which the scene may ask back.
class StaticBatchingUtility {
public:
    static void Combine(SceneObject* staticBatchRoot);
    // Whether the object lies under a root that was combined.
    static bool IsCombined(const SceneObject* object);
};

}  // namespace Engine
