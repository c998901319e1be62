/*
 * Keeps a background sprite as large as the text printed by a label, plus padding. Setting the
 * text passes it to the label and then calls Resize, which reads the label's printed size. Layout
 * attributes only store the references and paddings, and the resize follows once all of them are
 * applied.
 */
#include "engine/ui/UILabelWithUISprite.h"

#include <cmath>

#include "engine/ui/UILabel.h"
#include "engine/ui/UILayoutValue.h"
#include "engine/ui/UISprite.h"

namespace Engine {

std::string UILabelWithUISprite::text() const {
    return label ? label->text() : std::string();
}

void UILabelWithUISprite::text(std::string value) {
    if (UILabel* l = label.get())
        l->text(std::move(value));
    // Must come after the label has its text: the label lays out at once, so its printed size is
    // already the new one.
    Resize();
}

void UILabelWithUISprite::Resize() {
    UILabel* l = label.get();
    UISprite* s = sprite.get();
    // Either reference may be unset, and then the sprite keeps its size.
    if (!l || !s)
        return;
    Vector2 printed = l->printedSize();
    // Padding counts on both sides: a text of 87.4 by 20 with paddings of 10 gives a sprite of 108
    // by 40.
    s->SetDimensions(static_cast<int>(std::ceil(printed.x)) + paddingX * 2,
                     static_cast<int>(std::ceil(printed.y)) + paddingY * 2);
}

bool UILabelWithUISprite::SetLayoutProperty(std::string_view key, const UILayoutValue& v) {
    if (key == "label") {
        if (auto* l = v.ComponentAt<UILabel>())
            return label = l, true;
    } else if (key == "sprite") {
        if (auto* s = v.ComponentAt<UISprite>())
            return sprite = s, true;
    } else if (key == "paddingX") {
        if (auto i = v.Int())
            return paddingX = *i, true;
    } else if (key == "paddingY") {
        if (auto i = v.Int())
            return paddingY = *i, true;
    }
    return false;
}

}  // namespace Engine
