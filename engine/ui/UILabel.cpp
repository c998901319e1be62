/*
 * Lays out a label's text and keeps the processed text, its measured size, the font size in use
 * and the fit flag in step with the settings. Most setters store a value and then run ProcessText,
 * which wraps the text with the settings from MakeSettings, measures the result and, in the two
 * resizing modes, sets the widget's size from it. SetLayoutProperty feeds parsed layout attributes
 * through the same setters, so each such attribute triggers its own layout.
 */
#include "engine/ui/UILabel.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UILayoutValue.h"

namespace Engine {

void UILabel::text(std::string value) {
    if (value == m_text)
        return;
    m_text = std::move(value);
    ProcessText();
}

void UILabel::fontSize(int value) {
    value = std::clamp(value, 1, 256);
    if (value == m_fontSize)
        return;
    m_fontSize = value;
    ProcessText();
}

void UILabel::overflowMethod(Overflow value) {
    if (value == m_overflow)
        return;
    m_overflow = value;
    ProcessText();
}

void UILabel::maxLineCount(int value) {
    // Negative limits become 0, which means no limit.
    m_maxLines = std::max(value, 0);
    ProcessText();
}

void UILabel::spacingY(int value) {
    m_spacingY = value;
    ProcessText();
}

void UILabel::supportEncoding(bool value) {
    if (value == m_encoding)
        return;
    m_encoding = value;
    ProcessText();
}

void UILabel::SetDimensions(int w, int h) {
    UIWidget::SetDimensions(w, h);
    // A size change moves the wrap region, so the text is laid out again. The flag stops a resize
    // that arrives while ProcessText is running from starting a second layout inside the first.
    if (!m_processing)
        ProcessText();
}

UIText::Settings UILabel::MakeSettings(int size) const {
    UIText::Settings s;
    s.fontSize = size;
    s.spacingY = m_spacingY;
    s.maxLines = m_maxLines;
    s.encoding = m_encoding;
    // A region side that is not set here keeps its UIText default: ResizeFreely passes neither
    // width nor height, ResizeHeight passes only the width, and the other two modes pass both.
    switch (m_overflow) {
        case Overflow::ResizeFreely:
            break;
        case Overflow::ResizeHeight:
            s.regionWidth = static_cast<float>(m_width);
            break;
        case Overflow::ClampContent:
        case Overflow::ShrinkContent:
            s.regionWidth = static_cast<float>(m_width);
            s.regionHeight = static_cast<float>(m_height);
            break;
    }
    return s;
}

bool UILabel::Wrap(std::string_view text, std::string& out) const {
    return UIText::Wrap(text, MakeSettings(m_fontSize), out);
}

void UILabel::ProcessText() {
    m_processing = true;
    int size = m_fontSize;
    UIText::Settings s = MakeSettings(size);
    m_fits = UIText::Wrap(m_text, s, m_processed);
    // Steps down one size at a time until the text fits. With fontSize 20 and a text that first
    // fits at 17, Wrap runs four times and finalFontSize becomes 17. At size 1 the loop ends even
    // if the text still does not fit, and m_fits stays false.
    if (m_overflow == Overflow::ShrinkContent) {
        while (!m_fits && size > 1) {
            --size;
            s = MakeSettings(size);
            m_fits = UIText::Wrap(m_text, s, m_processed);
        }
    }
    m_finalFontSize = size;
    // Measured with the settings of the last wrap, so that the size matches the shrunken font.
    m_printed = UIText::Measure(m_processed, s);
    if (m_overflow == Overflow::ResizeFreely) {
        // The base version is called directly, because the override above belongs to outside
        // resizes. Rounding up keeps the widget from being narrower than its text.
        UIWidget::SetDimensions(static_cast<int>(std::ceil(m_printed.x)),
                                static_cast<int>(std::ceil(m_printed.y)));
    } else if (m_overflow == Overflow::ResizeHeight) {
        UIWidget::SetDimensions(m_width, static_cast<int>(std::ceil(m_printed.y)));
    }
    m_processing = false;
}

void UILabel::MakePixelPerfect() {
    // In this mode ProcessText has already made the widget as large as the printed text.
    if (m_overflow == Overflow::ResizeFreely)
        return;
    UIWidget::SetDimensions(static_cast<int>(std::ceil(m_printed.x)),
                            static_cast<int>(std::ceil(m_printed.y)));
    ProcessText();
}

bool UILabel::SetLayoutProperty(std::string_view key, const UILayoutValue& v) {
    if (key == "text") {
        // XML folds line breaks in attributes into spaces; layouts write them as "\n".
        std::string t;
        std::string_view raw = v.text();
        for (size_t i = 0; i < raw.size(); ++i) {
            // Only a backslash followed by n is folded into one character; any other backslash,
            // including one at the very end, is kept as written.
            if (raw[i] == '\\' && i + 1 < raw.size() && raw[i + 1] == 'n') {
                t += '\n';
                ++i;
            } else {
                t += raw[i];
            }
        }
        text(std::move(t));
        return true;
    }
    if (key == "fontSize") {
        if (auto i = v.Int())
            return fontSize(*i), true;
    } else if (key == "font") {
        return font(std::string(v.text())), true;
    } else if (key == "overflow") {
        // Choice returns an index that is cast to the enum, so the names must stay in the order of
        // Overflow: "ResizeFreely" gives 2. The effect names below depend on Effect in the same
        // way.
        int o = v.Choice({"ShrinkContent", "ClampContent", "ResizeFreely", "ResizeHeight"});
        if (o >= 0)
            return overflowMethod(static_cast<Overflow>(o)), true;
    } else if (key == "maxLines") {
        if (auto i = v.Int())
            return maxLineCount(*i), true;
    } else if (key == "spacingY") {
        if (auto i = v.Int())
            return spacingY(*i), true;
    } else if (key == "bbcode") {
        if (auto b = v.Bool())
            return supportEncoding(*b), true;
    } else if (key == "gradient") {
        if (auto b = v.Bool())
            return applyGradient = *b, true;
    } else if (key == "gradientTop") {
        if (auto c = v.ColorValue())
            return gradientTop = *c, true;
    } else if (key == "gradientBottom") {
        if (auto c = v.ColorValue())
            return gradientBottom = *c, true;
    } else if (key == "effect") {
        int e = v.Choice({"None", "Shadow", "Outline", "Outline8"});
        if (e >= 0)
            return effectStyle = static_cast<Effect>(e), true;
    } else if (key == "effectColor") {
        if (auto c = v.ColorValue())
            return effectColor = *c, true;
    } else {
        return UIWidget::SetLayoutProperty(key, v);
    }
    // Reached when the key is known but its value could not be parsed; the loader then logs the
    // attribute as not taken.
    return false;
}

}  // namespace Engine
