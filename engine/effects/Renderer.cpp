/*
 * Gives a renderer a private material only when one is asked for or its alpha is set, so tinting
 * one renderer leaves others on the same shared material untouched.
 */
#include "engine/effects/Renderer.h"

namespace Engine {

Renderer::Renderer(const Renderer& other)
    : Component(other),
      IAlphaTarget(other),
      kind(other.kind),
      sortingOrder(other.sortingOrder),
      sortingLayerName(other.sortingLayerName),
      mesh(other.mesh),
      shared_(other.own_ ? other.own_ : other.shared_) {}

void Renderer::sharedMaterial(std::shared_ptr<Material> m) {
    shared_ = std::move(m);
    // Drops the private material, which drawnMaterial() would otherwise still prefer over the new
    // shared one.
    own_.reset();
}

Material* Renderer::material() {
    if (!own_)
        own_ = shared_ ? std::make_shared<Material>(*shared_) : std::make_shared<Material>();
    return own_.get();
}

float Renderer::alpha() const {
    const Material* m = drawnMaterial();
    return m ? m->color.a : 1.0f;
}

void Renderer::alpha(float value) {
    material()->color.a = value;
}

}  // namespace Engine
