#pragma once

namespace Zel::Battle::Model {

// Animation clip names of fighter models.
struct AniName {
    static constexpr const char* SKILL1 = "skill1";
    static constexpr const char* COMBO_SKILL = "combo_skill";
    static constexpr const char* ATTACK1 = "attack1";
    static constexpr const char* WIN = "win";
    static constexpr const char* HIT = "hit";
    static constexpr const char* RUN = "run";
    static constexpr const char* IDLE_ATTACK = "idle_attack";
};

// Which animation-controller variant a figure's model gets.
struct CtrlName {
    static constexpr const char* IDLE = "idle";
    static constexpr const char* HOME = "home";
    static constexpr const char* SHOW = "show";
    static constexpr const char* ALL = "all";
};

}  // namespace Zel::Battle::Model
