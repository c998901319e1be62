/*
 * Stores the chosen picture and puts it on the view's texture widget; a null view, a missing
 * object or a missing widget skips only the display.
 */
#include "startup/LogoView.h"

#include "engine/ui/UITexture.h"

namespace Zel::Login {

void ApplyViewTexture(Engine::SceneObject* view, const std::string& texture) {
    if (!view)
        return;
    if (Engine::SceneObject* o = view->Find("core/texture"))
        if (auto* widget = o->GetComponent<Engine::UITexture>())
            widget->mainTexture(texture);
}

void LogoView::SetTexture(const std::string& texture) {
    m_texture = texture;
    ApplyViewTexture(gameObject(), texture);
}

}  // namespace Zel::Login
