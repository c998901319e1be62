#include "engine/ui/UITexture.h"

#include "engine/ui/UILayoutValue.h"

namespace Engine {

void UITexture::mainTexture(std::string path, int pixelWidth, int pixelHeight) {
    m_texture = std::move(path);
    m_texWidth = pixelWidth > 0 ? pixelWidth : 0;
    m_texHeight = pixelHeight > 0 ? pixelHeight : 0;
}

void UITexture::MakePixelPerfect() {
    if (m_texWidth > 0 && m_texHeight > 0)
        SetDimensions(m_texWidth, m_texHeight);
}

bool UITexture::SetLayoutProperty(std::string_view key, const UILayoutValue& v) {
    if (key == "texture")
        return m_texture = std::string(v.text()), true;
    if (key == "material")
        return material(std::string(v.text())), true;
    if (key == "textureSize") {
        if (auto s = v.Vec2()) {
            m_texWidth = static_cast<int>(s->x);
            m_texHeight = static_cast<int>(s->y);
            return true;
        }
    } else if (key == "uvRect") {
        if (auto r = v.Vec4())
            return uvRect = Rect{r->x, r->y, r->z, r->w}, true;
    } else if (key == "grey") {
        if (auto b = v.Bool())
            return grey = *b, true;
    } else {
        return UIWidget::SetLayoutProperty(key, v);
    }
    return false;
}

}  // namespace Engine
