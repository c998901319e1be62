/*
 * Filters chat text for local debug commands and carries them out by switching the global log
 * flag.
 */
#include "ui/util/GMUtil.h"

#include "framework/log/MDebug.h"

namespace Zel::UI {

using GameBase::MDebug;

thread_local std::string GMUtil::clientCommandPrefix;

bool GMUtil::ExecuteClientGM(std::string_view text) {
    // Every text starts with an empty prefix, so without the first test all chat would be
    // swallowed as commands.
    if (clientCommandPrefix.empty() || !text.starts_with(clientCommandPrefix))
        return false;
    std::string_view command = text.substr(clientCommandPrefix.size());
    while (!command.empty() && command.front() == ' ') command.remove_prefix(1);
    // Trailing line ends go too, so "showlog\r\n" still matches exactly; case matters.
    while (!command.empty() && (command.back() == ' ' || command.back() == '\r' || command.back() == '\n'))
        command.remove_suffix(1);
    if (command == "showlog") {
        MDebug::enableLog = true;
    } else if (command == "hidelog") {
        MDebug::enableLog = false;
    } else {
        MDebug::LogWarning("unknown client command: " + std::string(command));
    }
    return true;
}

}  // namespace Zel::UI
