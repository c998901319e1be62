#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"

namespace Engine {

// A widget showing a whole texture or a material (a hero picture, a background), by resource path. Only the
// state is kept: paths, the texture's own pixel size when known, and the uv rectangle.
class UITexture : public UIWidget {
    ZEL_COMPONENT(UITexture)

public:
    struct Rect {
        float x = 0, y = 0, width = 1, height = 1;
        bool operator==(const Rect&) const = default;
    };

    const std::string& mainTexture() const { return m_texture; }
    // The texture and its pixel size (0 when unknown).
    void mainTexture(std::string path, int pixelWidth = 0, int pixelHeight = 0);
    const std::string& material() const { return m_material; }
    // The material and, when known (above 0), the pixel size of its texture; an unknown size keeps the one
    // held.
    void material(std::string path, int pixelWidth = 0, int pixelHeight = 0);
    int textureWidth() const { return m_texWidth; }
    int textureHeight() const { return m_texHeight; }

    Rect uvRect;
    bool grey = false;
    // Drawn filled (a wipe) as a sprite can be: how, which way, reversed, and how much of it shows.
    UISprite::Type type = UISprite::Type::Simple;
    UISprite::FillDirection fillDirection = UISprite::FillDirection::Radial360;
    bool invert = false;
    float fillAmount() const { return m_fillAmount; }
    void fillAmount(float value);

    // The pixel size (width, height) a PNG file's header gives; nullopt for other bytes or a size of 0 or
    // beyond any texture's.
    static std::optional<std::pair<int, int>> PictureSize(std::string_view bytes);

    // Sizes the widget to the texture's pixel size when it is known.
    void MakePixelPerfect() override;
    bool SetLayoutProperty(std::string_view key, const UILayoutValue& value) override;

private:
    std::string m_texture;
    std::string m_material;
    int m_texWidth = 0;
    int m_texHeight = 0;
    float m_fillAmount = 1;
};

}  // namespace Engine
