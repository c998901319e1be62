#pragma once

#include <string>

#include "engine/Component.h"

namespace Zel::Login {

// A full-screen picture of the start: a publisher logo ("ui/startup/logo_view"). The texture goes to the
// UITexture at "core/texture" when the layout has one and is kept as text either way.
class LogoView final : public Engine::Component {
    ZEL_COMPONENT(LogoView)

public:
    void SetTexture(const std::string& texture);
    const std::string& Texture() const { return m_texture; }

private:
    std::string m_texture;
};

// Puts the texture on the UITexture at "core/texture" of a view, when there is one.
void ApplyViewTexture(Engine::SceneObject* view, const std::string& texture);

}  // namespace Zel::Login
