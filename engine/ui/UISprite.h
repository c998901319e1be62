#pragma once

#include <memory>
#include <string>

#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIWidget.h"

namespace Engine {

// A picture from an atlas, by sprite name.
class UISprite : public UIWidget {
    ZEL_COMPONENT(UISprite)

public:
    enum class Type { Simple, Sliced, Tiled, Filled, Advanced };
    enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    const std::shared_ptr<const UIAtlas>& atlas() const { return m_atlas; }
    void atlas(std::shared_ptr<const UIAtlas> value) { m_atlas = std::move(value); }
    const std::string& spriteName() const { return m_spriteName; }
    void spriteName(std::string value) { m_spriteName = std::move(value); }
    // The atlas entry of the current sprite name; null without an atlas or when the name is not in it.
    const UIAtlas::Sprite* GetAtlasSprite() const;

    Type type = Type::Simple;
    FillDirection fillDirection = FillDirection::Radial360;
    bool invert = false;
    float fillAmount() const { return m_fillAmount; }
    void fillAmount(float value);
    // Drawn with the grey look.
    bool grey = false;

    // Sizes the widget to its sprite's picture.
    void MakePixelPerfect() override;
    bool SetLayoutProperty(std::string_view key, const UILayoutValue& value) override;

private:
    std::shared_ptr<const UIAtlas> m_atlas;
    std::string m_spriteName;
    float m_fillAmount = 1;
};

}  // namespace Engine
