#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Vector.h"

namespace Engine {

// The fixed text model that stands in for font metrics: every glyph advances by half the font size, except
// the wide (East Asian) ones, which advance by the full size; a line is one font size high, plus the line
// spacing between lines. Inline tags take no room when markup is on: colour "[rrggbb]", "[rrggbbaa]", alpha
// "[aa]",
// "[-]" (back to the previous colour), "[b]" "[i]" "[u]" "[s]" "[c]" "[sub]" "[sup]" "[url=...]" and their
// closing forms "[/b]" ... "[/url]".
class UIText {
public:
    struct Settings {
        int fontSize = 20;
        int spacingY = 0;
        // Wrap width in UI units; infinite means no wrapping. A width narrower than a glyph still takes one
        // glyph per line, so no text is lost.
        float regionWidth = std::numeric_limits<float>::infinity();
        // Height the lines must fit in; infinite means no limit.
        float regionHeight = std::numeric_limits<float>::infinity();
        // Most lines kept; 0 means no limit.
        int maxLines = 0;
        // Markup: tags are parsed and take no room.
        bool encoding = true;
    };

    // Advance of one code point.
    static float GlyphWidth(char32_t c, int fontSize);
    static bool IsWide(char32_t c);
    // Length in bytes of a recognised tag starting at `pos`, or 0.
    static size_t TagLength(std::string_view text, size_t pos);
    static std::string StripTags(std::string_view text);
    // Width of one line (no '\n' handling) and size of a text whose lines are separated by '\n'.
    static float LineWidth(std::string_view line, const Settings& s);
    static Vector2 Measure(std::string_view text, const Settings& s);
    // Breaks the text into lines that fit the region width: at spaces where it can, between wide glyphs, or
    // inside a word longer than a line. Spaces at a break are dropped. Keeps at most the lines the region
    // height and the line limit allow; returns false when something had to be cut.
    static bool Wrap(std::string_view text, const Settings& s, std::string& out);
    // Decodes one UTF-8 code point at `pos`; bad bytes read as U+FFFD one byte long.
    static char32_t Decode(std::string_view text, size_t pos, size_t& length);
    // Number of code points.
    static size_t Length(std::string_view text);
};

}  // namespace Engine
