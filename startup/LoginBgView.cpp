/*
 * Keeps the texture's name for Texture() and applies it to the view's object.
 */
#include "startup/LoginBgView.h"

#include "startup/LogoView.h"

namespace Zel::Login {

void LoginBgView::SetTexture(const std::string& texture) {
    m_texture = texture;
    ApplyViewTexture(gameObject(), texture);
}

}  // namespace Zel::Login
