#include "social/guild/GuildText.h"

#include "engine/ui/UIText.h"

namespace Zel::Guild {

namespace {
// A zero-width space breaks a tag or a face code without showing anything.
constexpr std::string_view kBreak = "\xE2\x80\x8B";
}  // namespace

std::string PlainText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '[' && Engine::UIText::TagLength(text, i) > 0) {
            out += c;
            out += kBreak;
        } else if (c == '<') {
            out += "\xEF\xBC\x9C";  // fullwidth "<"
        } else if (c == '>') {
            out += "\xEF\xBC\x9E";  // fullwidth ">"
        } else if (c == '@') {
            out += c;
            out += kBreak;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace Zel::Guild
