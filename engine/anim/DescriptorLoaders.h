#pragma once

namespace Engine {

class Resources;

// Teaches a client's resources to build model and effect assets: ".json" descriptors whose "kind" is "model"
// or "effect". Controller descriptors ("kind": "controller") are read by animators, not instantiated.
class DescriptorLoaders {
public:
    static void Install(Resources& resources);
};

}  // namespace Engine
