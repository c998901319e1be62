#pragma once

#include <string>
#include <string_view>

namespace Zel::UI {

// The client's own debug commands, typed into the chat after a configured prefix: "showlog" and "hidelog"
// switch the log on and off.
class GMUtil {
public:
    // The prefix that marks a client command; while empty there are none.
    static thread_local std::string clientCommandPrefix;

    // True when the text starts with the prefix: it was a client command (handled, or logged as unknown) and
    // must not go out as chat. False for ordinary chat.
    static bool ExecuteClientGM(std::string_view text);
};

}  // namespace Zel::UI
