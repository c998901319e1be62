#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/Event.h"
#include "framework/Hook.h"

namespace Engine {
class SceneObject;
}

namespace Zel::MainUI {

// What the main screen and the homes ask of the guide, which sits above them. Each hook answers as the game
// does with no guide running until the guide installs its own.
struct HomeLinks {
    std::function<bool()> inNewHand;                       // the main-line guide runs
    std::function<std::string()> currentFunctionOpenName;  // the function-open guide that runs, or ""
    std::function<void(int32_t kind)> openSevenDays;       // the seven-day window of an event kind
    // The first-recharge pop-ups that apply, opened by the first-recharge feature; true when one opened.
    std::function<bool()> openFirstRechargeView;
    // The name of the first-recharge step the player is on, given by the first-recharge feature; "" for none.
    std::function<std::string()> firstRechargeName;
    // Raised each time the main screen starts (features that fill their models from there join it).
    Engine::Event<> mainScreenStarted;
    // Raised by the official rank once the player's rank changed: the main screen's power and rank dot
    // follow.
    Engine::Event<> officialRankUpdated;

    static HomeLinks& Get() {
        static thread_local HomeLinks links;
        return links;
    }
    // The returning-player event's once-per-login opening: whether it is still due, and its being done.
    ZEL_HOOK static inline thread_local std::function<bool()> regressionFirstLoading;
    ZEL_HOOK static inline thread_local std::function<void()> regressionLoaded;
    // Asks for the guild's member list when the player has a guild whose members were never fetched.
    ZEL_HOOK static inline thread_local std::function<void()> retrieveGuildMemberList;
    // The task model's finish tags, checked again: of every task, and of the every-day tasks.
    ZEL_HOOK static inline thread_local std::function<void()> getIsFinishTask;
    ZEL_HOOK static inline thread_local std::function<void()> getIsFinishEveryDayTask;
    // Asks for the arena's state, without opening the arena.
    ZEL_HOOK static inline thread_local std::function<void()> requestArenaInfo;
    // Fill a window the main screen's buttons opened: the chat on its world channel, the shop with no shop
    // function chosen.
    ZEL_HOOK static inline thread_local std::function<void(Engine::SceneObject* chat)> chatToWorld;
    ZEL_HOOK static inline thread_local std::function<void(Engine::SceneObject* shop)> shopWithNoFunction;
    // The advice takes over the main screen's advice button (`btnAide`, under the screen's object `view`).
    ZEL_HOOK static inline thread_local std::function<void(Engine::SceneObject* view,
                                                           Engine::SceneObject* btnAide)>
        followAide;
    // Asks for the activity list, without opening the activity window.
    ZEL_HOOK static inline thread_local std::function<void()> requestActivityList;
    // Asks for the recruitment's box state.
    ZEL_HOOK static inline thread_local std::function<void()> requestOpenBoxInfo;
    // The recruitment preview over every hero of the teams: in rank mode (no main heroes, no hero orders)
    // or as the recruitment's preview.
    ZEL_HOOK static inline thread_local std::function<void(bool rank)> openRecruitPreview;

    // An activity as the main screen's entries read it: its progress, how many of its rewards were taken, its
    // name in the player's language, its last target (none when it has no targets) and whether some reached
    // target's reward waits.
    struct ActivityEntry {
        int64_t value = 0;
        size_t rewardsGot = 0;
        std::string name;
        std::optional<int64_t> goal;
        bool claimable = false;
        // Still short of its last target, or a reward to take: the day's openings show it.
        bool Pending() const { return (goal && value < *goal) || claimable; }
    };
    // The activity of a kind, the new first-recharge reward that runs, or none.
    ZEL_HOOK static inline thread_local std::function<std::optional<ActivityEntry>(int32_t type)>
        activityByType;
    ZEL_HOOK static inline thread_local std::function<std::optional<ActivityEntry>()> newFirstRechargeReward;
    // The main screen's passes over the day's openings, counted by the first-recharge model: the count before
    // this pass (1 on the first pass after entering the game), and one more counted.
    ZEL_HOOK static inline thread_local std::function<uint32_t()> countFirstLogin;
    // The activity window's next opening shows its welfare tabs.
    ZEL_HOOK static inline thread_local std::function<void()> chooseWelfareTab;
    // Some monthly card is bought and its reward of today is not taken yet.
    ZEL_HOOK static inline thread_local std::function<bool()> monthCardRewardWaiting;

    static std::optional<ActivityEntry> Activity(int32_t type) {
        return activityByType ? activityByType(type) : std::nullopt;
    }

    static bool InNewHand() { return Get().inNewHand && Get().inNewHand(); }
    static std::string CurrentFunctionOpenName() {
        return Get().currentFunctionOpenName ? Get().currentFunctionOpenName() : std::string();
    }
    // Neither guide runs.
    static bool NoGuide() { return !InNewHand() && CurrentFunctionOpenName().empty(); }
};

}  // namespace Zel::MainUI
