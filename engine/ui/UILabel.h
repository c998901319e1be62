#pragma once

#include <string>

#include "engine/ui/UIText.h"
#include "engine/ui/UIWidget.h"

namespace Engine {

// A text widget. The text is laid out at once whenever something that shapes it changes, so printedSize and
// processedText are always current.
class UILabel : public UIWidget {
    ZEL_COMPONENT(UILabel)

public:
    enum class Overflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };
    enum class Effect { None, Shadow, Outline, Outline8 };

    const std::string& text() const { return m_text; }
    void text(std::string value);

    int fontSize() const { return m_fontSize; }
    void fontSize(int value);
    // The size the text is shown at after shrinking (ShrinkContent), else fontSize.
    int finalFontSize() const { return m_finalFontSize; }
    const std::string& font() const { return m_font; }
    void font(std::string value) { m_font = std::move(value); }

    Overflow overflowMethod() const { return m_overflow; }
    void overflowMethod(Overflow value);
    // Most lines shown; 0 = no limit.
    int maxLineCount() const { return m_maxLines; }
    void maxLineCount(int value);
    int spacingY() const { return m_spacingY; }
    void spacingY(int value);
    // Inline tags parsed (BBCode on).
    bool supportEncoding() const { return m_encoding; }
    void supportEncoding(bool value);

    bool applyGradient = false;
    Color gradientTop = Color::white();
    Color gradientBottom = Color(0.7f, 0.7f, 0.7f, 1);
    Effect effectStyle = Effect::None;
    Color effectColor = Color::black();

    // The text as laid out: wrapped lines separated by '\n', cut to what fits.
    const std::string& processedText() const { return m_processed; }
    // Size of the laid-out text in UI units (at finalFontSize).
    Vector2 printedSize() const { return m_printed; }
    // Whether the whole text fit the last layout.
    bool fits() const { return m_fits; }

    // Wraps a text as this label would, in its current width, height and line limit.
    bool Wrap(std::string_view text, std::string& out) const;

    void SetDimensions(int w, int h) override;
    void MakePixelPerfect() override;
    bool SetLayoutProperty(std::string_view key, const UILayoutValue& value) override;

private:
    void ProcessText();
    UIText::Settings MakeSettings(int size) const;

    std::string m_text;
    std::string m_font;
    int m_fontSize = 20;
    int m_finalFontSize = 20;
    Overflow m_overflow = Overflow::ShrinkContent;
    int m_maxLines = 0;
    int m_spacingY = 0;
    bool m_encoding = true;
    bool m_processing = false;
    std::string m_processed;
    Vector2 m_printed;
    bool m_fits = true;
};

}  // namespace Engine
