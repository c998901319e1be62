#pragma once

#include <string>
#include <string_view>

namespace Zel::Guild {

// Player-written texts (guild names, notices, manifestos, member names) shown as plain text: colour and style
// tags of the labels and the chat's "<...>" tags and "@xx" face codes lose their meaning, every character
// stays visible.
std::string PlainText(std::string_view text);

}  // namespace Zel::Guild
