#pragma once

#include <string>

#include "engine/Component.h"

namespace Zel::Login {

// The login background ("ui/startup/login_bg_view"), behind the login view.
class LoginBgView final : public Engine::Component {
    ZEL_COMPONENT(LoginBgView)

public:
    void SetTexture(const std::string& texture);
    const std::string& Texture() const { return m_texture; }

private:
    std::string m_texture;
};

}  // namespace Zel::Login
