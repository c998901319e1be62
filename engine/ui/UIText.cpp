/*
 * Measures and wraps UTF-8 text from fixed glyph advances, holding no state beyond the settings
 * passed in. LineWidth and Wrap walk a string the same way: with markup on they first ask
 * TagLength whether a tag starts here, then let Decode give the code point with its byte length
 * and GlyphWidth its advance. Measure applies LineWidth to each line, while Wrap keeps its own
 * running sum as it cuts. A change to how tags or advances are counted must reach both walks, or
 * wrapped text will measure differently from the region it was wrapped to.
 */
#include "engine/ui/UIText.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

void TrimRight(std::string& s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
}

}  // namespace

// Leaves length at 1 on every failure, so a loop that adds length to its position always moves on
// and picks up again at the next byte. The caller must pass a pos inside the text.
char32_t UIText::Decode(std::string_view t, size_t pos, size_t& length) {
    auto b = [&](size_t i) { return static_cast<unsigned char>(t[i]); };
    unsigned char c = b(pos);
    length = 1;
    if (c < 0x80)
        return c;
    int extra = (c >= 0xF0 && c < 0xF8) ? 3 : (c >= 0xE0) ? 2 : (c >= 0xC0) ? 1 : -1;
    // The last continuation byte sits at pos + extra, so a sequence cut off by the end of the text
    // is refused before any byte past it is read.
    if (extra < 0 || pos + static_cast<size_t>(extra) >= t.size())
        return 0xFFFD;
    // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for 1, 2 or 3 further
    // bytes. For E4 B8 AD, 0xE4 gives 4, then 0x138, then 0x4E2D.
    char32_t cp = c & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        unsigned char cc = b(pos + i);
        if ((cc & 0xC0) != 0x80)
            return 0xFFFD;
        cp = (cp << 6) | (cc & 0x3F);
    }
    length = static_cast<size_t>(extra) + 1;
    return cp;
}

size_t UIText::Length(std::string_view text) {
    size_t n = 0;
    for (size_t i = 0; i < text.size();) {
        size_t len;
        Decode(text, i, len);
        i += len;
        ++n;
    }
    return n;
}

// Decides both the advance and where Wrap may break without a space. U+FFFD lies outside these
// ranges, so each undecodable byte counts as a narrow glyph.
bool UIText::IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1FAFF) || (c >= 0x20000 && c <= 0x3FFFD);
}

float UIText::GlyphWidth(char32_t c, int fontSize) {
    if (c == '\n')
        return 0;
    return IsWide(c) ? static_cast<float>(fontSize) : fontSize * 0.5f;
}

// The first ']' after pos ends the tag, and names match in lower case only. The result includes
// both brackets: "[b]" gives 3 and "[ff0000]" gives 8.
size_t UIText::TagLength(std::string_view t, size_t pos) {
    if (pos >= t.size() || t[pos] != '[')
        return 0;
    size_t close = t.find(']', pos + 1);
    if (close == std::string_view::npos)
        return 0;
    std::string_view inner = t.substr(pos + 1, close - pos - 1);
    size_t len = close - pos + 1;
    static constexpr std::string_view simple[] = {"-",  "b",  "i",  "u",  "s",  "c",    "sub",  "sup",
                                                  "/b", "/i", "/u", "/s", "/c", "/sub", "/sup", "/url"};
    for (std::string_view s : simple)
        if (inner == s)
            return len;
    // At least one character must follow the '=', so "[url=]" stays plain text.
    if (inner.size() > 4 && inner.substr(0, 4) == "url=")
        return len;
    // Two, six or eight hex digits make a tag, so "[10]" takes no room while "[100]" is shown as
    // text.
    if (inner.size() == 2 || inner.size() == 6 || inner.size() == 8) {
        if (std::all_of(inner.begin(), inner.end(), IsHex))
            return len;
    }
    return 0;
}

// Copying byte by byte keeps multi-byte characters whole, since '[' never occurs inside a UTF-8
// sequence. The output is not scanned again for tags that form once others are removed.
std::string UIText::StripTags(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        if (size_t tag = TagLength(text, i)) {
            i += tag;
            continue;
        }
        out += text[i++];
    }
    return out;
}

float UIText::LineWidth(std::string_view line, const Settings& s) {
    float w = 0;
    for (size_t i = 0; i < line.size();) {
        if (s.encoding)
            if (size_t tag = TagLength(line, i)) {
                i += tag;
                continue;
            }
        size_t len;
        char32_t c = Decode(line, i, len);
        i += len;
        w += GlyphWidth(c, s.fontSize);
    }
    return w;
}

Vector2 UIText::Measure(std::string_view text, const Settings& s) {
    if (text.empty())
        return {0, 0};
    float width = 0;
    int lines = 0;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        // When no newline is left, npos as the count makes substr take the rest of the text.
        width =
            std::max(width, LineWidth(text.substr(start, nl == std::string_view::npos ? nl : nl - start), s));
        ++lines;
        if (nl == std::string_view::npos)
            break;
        start = nl + 1;
    }
    // Spacing goes between lines only: 3 lines at size 20 with spacing 5 are 70 high. A trailing
    // newline counts as one more, empty line.
    float height = static_cast<float>(lines * s.fontSize + (lines - 1) * s.spacingY);
    return {width, height};
}

bool UIText::Wrap(std::string_view text, const Settings& s, std::string& out) {
    std::vector<std::string> lines;
    const bool wrap = std::isfinite(s.regionWidth);
    const float limit = s.regionWidth;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        std::string_view para = text.substr(start, nl == std::string_view::npos ? nl : nl - start);
        std::string line;
        float lineWidth = 0;
        // Counted in bytes of the output line, tags included, because it is used to split that
        // string; it is not a width.
        size_t lastBreak = std::string::npos;  // a break may happen at this byte of `line`
        bool breakDropsSpace = false;          // the break point is a space to drop
        for (size_t i = 0; i < para.size();) {
            if (s.encoding)
                if (size_t tag = TagLength(para, i)) {
                    line.append(para.substr(i, tag));
                    i += tag;
                    continue;
                }
            size_t len;
            char32_t c = Decode(para, i, len);
            std::string_view glyph = para.substr(i, len);
            i += len;
            float w = GlyphWidth(c, s.fontSize);
            // An empty line takes a glyph of any width, so a region narrower than one glyph still
            // makes progress.
            if (wrap && lineWidth > 0 && lineWidth + w > limit) {
                if (c == ' ') {
                    // The space that overflows ends the line and is dropped.
                    TrimRight(line);
                    lines.push_back(std::move(line));
                    line.clear();
                    lineWidth = 0;
                    lastBreak = std::string::npos;
                    continue;
                }
                // With size 20 and a region 50 wide, "ab cdef" overflows at 'e': the line "ab cd"
                // splits at byte 2 into "ab" and "cd", and "ef" then joins "cd". A wide glyph
                // needs no split, as the line may end right before it, and a break at byte 0 would
                // only yield an empty line.
                if (!IsWide(c) && lastBreak != std::string::npos && lastBreak > 0) {
                    std::string head = line.substr(0, lastBreak);
                    std::string rest = line.substr(lastBreak + (breakDropsSpace ? 1 : 0));
                    TrimRight(head);
                    lines.push_back(std::move(head));
                    line = std::move(rest);
                    // Measured anew because the carried part may hold tags, which have bytes but
                    // no width.
                    lineWidth = LineWidth(line, s);
                } else {
                    TrimRight(line);
                    lines.push_back(std::move(line));
                    line.clear();
                    lineWidth = 0;
                }
                lastBreak = std::string::npos;
                if (lineWidth > 0 && lineWidth + w > limit) {
                    // The carried word still does not fit with this glyph: cut it here.
                    lines.push_back(std::move(line));
                    line.clear();
                    lineWidth = 0;
                }
            }
            if (c == ' ') {
                lastBreak = line.size();
                breakDropsSpace = true;
            }
            line.append(glyph);
            lineWidth += w;
            // The break after a wide glyph is noted once it is appended, so the glyph stays on
            // this line and nothing is dropped there.
            if (IsWide(c)) {
                lastBreak = line.size();
                breakDropsSpace = false;
            }
        }
        lines.push_back(std::move(line));
        if (nl == std::string_view::npos)
            break;
        start = nl + 1;
    }

    size_t keep = lines.size();
    if (s.maxLines > 0)
        keep = std::min(keep, static_cast<size_t>(s.maxLines));
    if (std::isfinite(s.regionHeight)) {
        int step = s.fontSize + s.spacingY;
        // Solves n * fontSize + (n - 1) * spacingY <= regionHeight for n. Height 70, size 20 and
        // spacing 5 give 75 / 25 = 3 lines. A step of 0 or less keeps no line.
        int fit = step > 0 ? static_cast<int>(std::floor((s.regionHeight + s.spacingY) / step)) : 0;
        keep = std::min(keep, static_cast<size_t>(std::max(fit, 0)));
    }
    // At least one line exists even for empty text, so keeping none always returns false. The
    // lines that were kept are still written to out.
    bool fits = keep == lines.size();
    out.clear();
    for (size_t i = 0; i < keep; ++i) {
        if (i)
            out += '\n';
        out += lines[i];
    }
    return fits;
}

}  // namespace Engine
