#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "engine/Vector.h"

namespace Engine {
class UIDriver;
}

namespace ZelApp {

// The client's console: reads the open views and drives them by widget path, as a player would.
//   screen [PATH]     the open views (or the object at PATH) as a widget tree
//   find WORD         the objects whose name or shown text holds WORD
//   views             the paths of the open views, bottom first
//   press PATH        taps the object at PATH (for example ui_root/.../core/btnStart)
//   drag PATH DX DY   drags from the object at PATH by a screen offset
//   scroll PATH       drags the scrolled list holding the object at PATH until the object shows
//   tap PATH          taps a scene object of the 3D world that takes taps
//   type PATH TEXT    types TEXT into the input at PATH
//   state             the player's state
//   fight STAGE       challenges a campaign stage, fights it and shows its stars, counts and unlocks
//   wait SECONDS      lets the client run
//   until SECONDS TEXT  lets the client run until the screen or the state shows TEXT
//   until SECONDS /PATH [TEXT]  ... until an active object is at PATH, showing TEXT in it when given
//   help, quit
class Console {
public:
    // `runFrames` runs the client for a moment so that a command's effects show before the next one; every
    // wait is counted on `now` (seconds; the steady clock when not given), so slow frames do not stretch it.
    Console(std::ostream& out, std::function<void(double seconds)> runFrames,
            std::function<double()> now = {});

    // Runs one command line; false once the player asked to quit. Errors are printed, never thrown.
    bool Run(const std::string& line);
    // True when the last command failed (an unknown command, a missing path).
    bool failed() const { return m_failed; }

    static void PrintState(std::ostream& out);

private:
    bool RunOne(const std::string& line);
    // The fight command; false when it failed or was refused.
    bool Fight(const std::string& stage);
    // The stages of the highest open chapter of the campaign, for a fight without a stage.
    void ListOpenStages();
    // Quitting while a battle runs lets it end first, so that its result is reported.
    void WaitForBattleEnd();
    // Where a touch on the object at `path` lands, waiting a while for a screen still coming in (its
    // resources arriving, its opening moves) to uncover it, as a player waits before touching.
    struct Touchable {
        bool found = false;
        Engine::Vector2 point;
        std::string cover;  // what takes the touch instead; empty when the object gets it
    };
    // Why no touch can reach the object at `path` (nothing there, or it is hidden); empty when one may.
    static std::string WhyUntouchable(const std::string& path);
    Touchable WaitUntilTouchable(const Engine::UIDriver& driver, const std::string& path);
    // Drags the scrolled list holding the object at `path` until a touch on the object reaches it; what went
    // wrong, or empty once it shows.
    std::string ScrollTo(const Engine::UIDriver& driver, const std::string& path);

    std::ostream& m_out;
    std::function<void(double)> m_runFrames;
    std::function<double()> m_now;
    bool m_failed = false;
};

}  // namespace ZelApp
