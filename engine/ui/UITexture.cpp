/*
 * Keeps a texture or material path with the pixel size that MakePixelPerfect later gives the
 * widget. Both paths share that one size, which can come from a setter or from the layout;
 * PictureSize reads one out of PNG bytes but stores nothing.
 */
#include "engine/ui/UITexture.h"

#include <algorithm>
#include <cstdint>

#include "engine/ui/UILayoutValue.h"

namespace Engine {

void UITexture::mainTexture(std::string path, int pixelWidth, int pixelHeight) {
    m_texture = std::move(path);
    // Unlike material, this always replaces the size, so a path given alone resets it to 0,
    // meaning unknown.
    m_texWidth = pixelWidth > 0 ? pixelWidth : 0;
    m_texHeight = pixelHeight > 0 ? pixelHeight : 0;
}

void UITexture::material(std::string path, int pixelWidth, int pixelHeight) {
    m_material = std::move(path);
    if (pixelWidth > 0 && pixelHeight > 0) {
        m_texWidth = pixelWidth;
        m_texHeight = pixelHeight;
    }
}

void UITexture::fillAmount(float value) {
    m_fillAmount = std::clamp(value, 0.0f, 1.0f);
}

std::optional<std::pair<int, int>> UITexture::PictureSize(std::string_view bytes) {
    // Signature, then the IHDR chunk: length, type, width and height as big-endian 32-bit numbers.
    static constexpr std::string_view Signature = "\x89PNG\r\n\x1a\n";
    constexpr uint32_t Largest = 1u << 16;
    // The 24 bytes are the 8-byte signature, then chunk length, type, width and height at 4 bytes
    // each.
    if (bytes.size() < 24 || bytes.substr(0, 8) != Signature || bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    auto number = [&bytes](size_t at) {
        uint32_t n = 0;
        // The cast to uint8_t keeps bytes of 0x80 and above from being sign-extended into the
        // higher bits. 00 00 02 80 gives 640.
        for (size_t i = 0; i < 4; ++i) n = (n << 8) | static_cast<uint8_t>(bytes[at + i]);
        return n;
    };
    const uint32_t width = number(16), height = number(20);
    if (width == 0 || height == 0 || width > Largest || height > Largest)
        return std::nullopt;
    return std::pair<int, int>{static_cast<int>(width), static_cast<int>(height)};
}

void UITexture::MakePixelPerfect() {
    if (m_texWidth > 0 && m_texHeight > 0)
        SetDimensions(m_texWidth, m_texHeight);
}

bool UITexture::SetLayoutProperty(std::string_view key, const UILayoutValue& v) {
    // Sets the path without touching the size, so "texture" and "textureSize" may come in either
    // order.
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
    // Reached when a key is known here but its value does not convert; the base class is not asked
    // then.
    return false;
}

}  // namespace Engine
