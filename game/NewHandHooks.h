#pragma once

#include <cstdint>
#include <functional>

namespace Zel::Game {

// What the main controller asks of the guide, which sits above it: the guide installs these when it starts.
// Each empty hook answers as a client without a guide does.
struct NewHandHooks {
    // Opens the guide overlay with its invisible, input-blocking mask.
    std::function<void()> openViewInvisible;
    // The step the server stored (the character message's newprogress).
    std::function<void(uint32_t)> setCurrentStep;
    // Both halves of a login bundle are in: begins the current step unless one runs.
    std::function<void()> startNewGuide;
    // The main-line guide or a function-open guide runs.
    std::function<bool()> guideRunning;
    // The battle being entered is the tutorial's scripted first battle.
    std::function<bool()> isFirstNewHandBattle;
    // A new account's login, before its character exists: while the guide has not passed its first battle
    // it begins its opening there (its first battle's end opens the creation) and answers true; false when
    // the creation view is due at once.
    std::function<bool()> beginBeforeCharacter;
    // The guide's mask over the screen during the first battle's scripted ultimate: shown or hidden, made
    // see-through (it still blocks input), its own alpha given back.
    std::function<void(bool)> showMask;
    std::function<void()> setMaskAlphaAsInvisible;
    std::function<void()> resetMaskAlpha;

    static NewHandHooks& Get() {
        static thread_local NewHandHooks hooks;
        return hooks;
    }
};

}  // namespace Zel::Game
