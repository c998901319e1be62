#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/ui/UILayoutTarget.h"

namespace Engine {

class UILabel;
class UISprite;

// A label on a background sprite that is sized to the printed text plus a padding on each side.
class UILabelWithUISprite : public Component, public UILayoutTarget {
    ZEL_COMPONENT(UILabelWithUISprite)

public:
    Ref<UILabel> label;
    Ref<UISprite> sprite;
    int paddingX = 10;
    int paddingY = 10;

    std::string text() const;
    void text(std::string value);
    // Sizes the background to the label's text again.
    void Resize();

    bool SetLayoutProperty(std::string_view key, const UILayoutValue& value) override;
    void OnLayoutApplied() override { Resize(); }
};

}  // namespace Engine
