/*
 * Reads a named float property, looked up by string_view without building a std::string.
 */
#include "engine/effects/Material.h"

namespace Engine {

float Material::GetFloat(std::string_view property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

}  // namespace Engine
