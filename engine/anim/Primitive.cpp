/*
 * Builds the cube as one scene object with a renderer, whose material is newly made on each call,
 * and a box collider.
 */
#include "engine/anim/Primitive.h"

#include <memory>

#include "engine/SceneObject.h"
#include "engine/effects/Renderer.h"
#include "engine/physics/BoxCollider.h"

namespace Engine {

SceneObject* Primitive::CreateCube(SceneObject* parent) {
    SceneObject* cube = SceneObject::Create("Cube", parent);
    Renderer* r = cube->AddComponent<Renderer>();
    r->mesh = "Cube";
    r->sharedMaterial(std::make_shared<Material>("Default-Material", "Standard"));
    cube->AddComponent<BoxCollider>();
    return cube;
}

}  // namespace Engine
