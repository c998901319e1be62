#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/Vector.h"

namespace Engine {

// What a GPU material would hold, kept as data: its name or path, shader, main texture path, tint, texture
// offset and scale, and named float properties ("_Alpha", "_GrayValue", "_BlackValue").
class Material {
public:
    Material() = default;
    explicit Material(std::string name, std::string shader = {})
        : name(std::move(name)), shader(std::move(shader)) {}

    std::string name;
    std::string shader;
    std::string mainTexture;
    Color color = Color::white();
    Vector2 mainTextureOffset;
    Vector2 mainTextureScale{1, 1};
    int renderQueue = -1;

    void SetFloat(std::string_view property, float value) { floats_[std::string(property)] = value; }
    // 0 for a property never set.
    float GetFloat(std::string_view property) const;
    bool HasFloat(std::string_view property) const { return floats_.find(property) != floats_.end(); }
    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }

private:
    std::map<std::string, float, std::less<>> floats_;
};

}  // namespace Engine
