/*
 * Finds a picture by name in an atlas and takes its settings from layout properties, passing keys
 * it does not know to UIWidget. The name is looked up at each request, so atlas and name can be
 * set in either order. Only pixelPerfect acts at once and needs both to be set before it.
 */
#include "engine/ui/UISprite.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/ui/UILayoutValue.h"

namespace Engine {

const UIAtlas::Sprite* UISprite::GetAtlasSprite() const {
    return m_atlas ? m_atlas->GetSprite(m_spriteName) : nullptr;
}

void UISprite::fillAmount(float value) {
    m_fillAmount = std::clamp(value, 0.0f, 1.0f);
}

void UISprite::MakePixelPerfect() {
    if (const UIAtlas::Sprite* s = GetAtlasSprite())
        SetDimensions(s->width, s->height);
}

bool UISprite::SetLayoutProperty(std::string_view key, const UILayoutValue& v) {
    if (key == "atlas") {
        m_atlas = UIAtlas::Load(v.text());
        // A failed load has already replaced the former atlas with null, and the key still counts
        // as handled.
        if (!m_atlas)
            Log::Warning("atlas not found (" + v.Describe() + ")");
        return true;
    }
    if (key == "sprite")
        return spriteName(std::string(v.text())), true;
    if (key == "type") {
        int t = v.Choice({"Simple", "Sliced", "Tiled", "Filled", "Advanced"});
        if (t >= 0)
            return type = static_cast<Type>(t), true;
    } else if (key == "fillDirection") {
        int d = v.Choice({"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"});
        if (d >= 0)
            return fillDirection = static_cast<FillDirection>(d), true;
    } else if (key == "fillAmount") {
        if (auto f = v.Float())
            return fillAmount(*f), true;
    } else if (key == "invert") {
        if (auto b = v.Bool())
            return invert = *b, true;
    } else if (key == "grey") {
        if (auto b = v.Bool())
            return grey = *b, true;
    } else if (key == "pixelPerfect") {
        // False is accepted and changes nothing; it does not undo an earlier sizing.
        if (auto b = v.Bool()) {
            if (*b)
                MakePixelPerfect();
            return true;
        }
    } else {
        // Reached only for keys not named above. A known key with an unreadable value returns
        // false below without asking the base class.
        return UIWidget::SetLayoutProperty(key, v);
    }
    return false;
}

}  // namespace Engine
