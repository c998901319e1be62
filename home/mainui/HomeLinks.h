#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Event.h"
#include "framework/Hook.h"

namespace Zel::MainUI {

// What the main screen and the homes ask of the guide, which sits above them. Each hook answers as the game
// does with no guide running until the guide installs its own.
struct HomeLinks {
    std::function<bool()> inNewHand;                       // the main-line guide runs
    std::function<std::string()> currentFunctionOpenName;  // the function-open guide that runs, or ""
    std::function<void(int32_t kind)> openSevenDays;       // the seven-day window of an event kind
    // The first-recharge pop-ups that apply, opened by the first-recharge feature; true when one opened.
    std::function<bool()> openFirstRechargeView;
    // Raised each time the main screen starts (features that fill their models from there join it).
    Engine::Event<> mainScreenStarted;

    static HomeLinks& Get() {
        static thread_local HomeLinks links;
        return links;
    }
    // The returning-player event's once-per-login opening: whether it is still due, and its being done.
    ZEL_HOOK static inline thread_local std::function<bool()> regressionFirstLoading;
    ZEL_HOOK static inline thread_local std::function<void()> regressionLoaded;
    // Asks for the guild's member list when the player has a guild whose members were never fetched.
    ZEL_HOOK static inline thread_local std::function<void()> retrieveGuildMemberList;
    // Asks for the arena's state, without opening the arena.
    ZEL_HOOK static inline thread_local std::function<void()> requestArenaInfo;
    // The recruitment preview over every hero of the teams: in rank mode (no main heroes, no hero orders)
    // or as the recruitment's preview.
    ZEL_HOOK static inline thread_local std::function<void(bool rank)> openRecruitPreview;

    static bool InNewHand() { return Get().inNewHand && Get().inNewHand(); }
    static std::string CurrentFunctionOpenName() {
        return Get().currentFunctionOpenName ? Get().currentFunctionOpenName() : std::string();
    }
    // Neither guide runs.
    static bool NoGuide() { return !InNewHand() && CurrentFunctionOpenName().empty(); }
};

}  // namespace Zel::MainUI
