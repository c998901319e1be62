#pragma once

namespace Engine {

class SceneObject;

// The engine's built-in shapes. The cube stands in for every missing model, effect and bullet.
class Primitive {
public:
    // "Cube": a unit mesh renderer with the default material and a unit box collider.
    static SceneObject* CreateCube(SceneObject* parent = nullptr);
};

}  // namespace Engine
