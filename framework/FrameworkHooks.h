#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Hook.h"

namespace GameBase {

// What the framework asks of the game above it: the full restart, its few dialogs, the reconnect flag, the
// VIP flag and the tables' number lists. The core installs them once at start-up, before the first frame
// (Zel::Login::InstallFrameworkHooks); they are only read afterwards. A hook left empty does nothing, so the
// framework also runs without the game (the dev server, the framework's own benchmarks).
struct FrameworkHooks {
    using Action = std::function<void()>;

    // The full restart of the client.
    ZEL_HOOK static inline Action reloadGame;
    // A confirm dialog: title, content and the action of its confirm button.
    ZEL_HOOK static inline std::function<void(const std::string& title, const std::string& content,
                                              Action confirm)>
        confirm;
    ZEL_HOOK static inline Action showWaitingView;
    ZEL_HOOK static inline Action hideWaitingView;
    ZEL_HOOK static inline Action showMaskView;
    ZEL_HOOK static inline Action hideMaskView;
    // A short error text flown over the screen.
    ZEL_HOOK static inline std::function<void(const std::string& text)> flyWordErr;
    // Marks the coming connection as a reconnection: the game's login then resumes instead of entering anew.
    ZEL_HOOK static inline Action markReconnect;
    // Whether words may speak of VIP; without the hook (or without a player) the edition's default, yes.
    ZEL_HOOK static inline std::function<bool()> showVip;
    // "3_1_2" as numbers, by the tables' rules (std::invalid_argument / std::out_of_range on a bad piece).
    ZEL_HOOK static inline std::function<std::vector<uint32_t>(std::string_view text,
                                                               std::string_view separators)>
        parseNumbers;

    // The voice messages' remote address as the game server gave it; empty before it did.
    ZEL_HOOK static inline std::function<std::string()> chatAddUrl;

    static void ReloadGame() { Call(reloadGame); }
    static void Confirm(const std::string& title, const std::string& content, Action action) {
        if (confirm)
            confirm(title, content, std::move(action));
    }
    static void ShowWaitingView() { Call(showWaitingView); }
    static void HideWaitingView() { Call(hideWaitingView); }
    static void ShowMaskView() { Call(showMaskView); }
    static void HideMaskView() { Call(hideMaskView); }
    static void FlyWordErr(const std::string& text) {
        if (flyWordErr)
            flyWordErr(text);
    }
    static void MarkReconnect() { Call(markReconnect); }
    static bool ShowVip() { return !showVip || showVip(); }
    static std::string ChatAddUrl() { return chatAddUrl ? chatAddUrl() : std::string(); }

private:
    static void Call(const Action& action) {
        if (action)
            action();
    }
};

}  // namespace GameBase
