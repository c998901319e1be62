#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/effects/Material.h"
#include "engine/motion/IAlphaTarget.h"

namespace Engine {

// Draw state of a mesh, skinned mesh, particle system or trail, kept as data: sorting order and layer name,
// the shared material, and a material of its own once one is asked for (as an engine instantiates a material
// when a single renderer changes it). The object's layer decides which cameras would draw it.
class Renderer final : public Component, public IAlphaTarget {
    ZEL_COMPONENT(Renderer)

public:
    enum class Kind { Mesh, SkinnedMesh, Particle, Trail };

    Renderer() = default;
    // A copy draws what the original drew, as its shared material; its own material comes on first use.
    Renderer(const Renderer& other);

    Kind kind = Kind::Mesh;
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    std::string mesh;  // "Cube" for the placeholder primitive

    const std::shared_ptr<Material>& sharedMaterial() const { return shared_; }
    void sharedMaterial(std::shared_ptr<Material> m);
    // This renderer's own material: a copy of the shared one made on first use (an empty one when none).
    Material* material();
    bool hasOwnMaterial() const { return own_ != nullptr; }
    // The own material as a handle that shares it (made on first use), for holders that may outlive it.
    std::shared_ptr<Material> materialHandle() {
        material();
        return own_;
    }
    // The material drawn: the own one when made, else the shared one (may be null).
    const Material* drawnMaterial() const { return own_ ? own_.get() : shared_.get(); }

    // Alpha of the drawn material's tint (1 without a material); setting it makes an own material.
    float alpha() const override;
    void alpha(float value) override;

private:
    std::shared_ptr<Material> shared_;
    std::shared_ptr<Material> own_;
};

}  // namespace Engine
