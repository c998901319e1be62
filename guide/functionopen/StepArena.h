#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Vector.h"
#include "framework/Hook.h"
#include "guide/functionopen/FunctionOpenStep.h"

namespace Zel::NewHand::Controller {

// The shape the mode-opening guides share: a story on the main screen that leads to a town building, the
// building's pop-up button or the battle-mode hub's card of the mode, the mode's own screens, and the battle
// counter that tells the road before the first battle from the ending branch after it.
class ModeOpeningGuide : public FunctionOpenStep {
public:
    static constexpr const char* HOME_SUB_FUNC_VIEW = "ui/home/home_sub_func_view";
    static constexpr const char* HUB = "ui/map_new/select_battle_type_view";

    bool OpenedHomeNewSubFuncViewHandler(Note* note);

protected:
    // The function whose pop-up button and hub card the guide points at.
    virtual uint32_t Function() const = 0;
    // Marks the pending guide as begun and plays the story; its end opens the guide view and points at the
    // building.
    void StoryToBuilding(uint32_t story, uint32_t npcId);
    // Marks the pending guide as begun, opens the guide view without its mask and plays the story; its end
    // shows the mask and points at the battle button of the main screen given.
    void StoryToBattleButton(uint32_t story, MainUI::MainUIView* view);
};

// The arena: story 700000010, town building 8 or the hub, the arena view's third opponent's challenge
// button; after a battle, the arena view's next opening ends the guide with story 700000013.
class StepArena final : public ModeOpeningGuide {
    ZEL_COMPONENT(StepArena)

public:
    static constexpr uint32_t FUNCTION = 25, NPC = 8, STORY_OPEN = 700000010, STORY_END = 700000013;
    static constexpr const char* ARENA_VIEW = "ui/arena/arena_view";
    // The opponent card pointed at (its index among the view's cards) and its challenge button's name.
    static constexpr size_t CARD_INDEX = 2;
    static constexpr const char* CHALLENGE = "Btn_Challenge";
    // The opponent cards (`ArenaView.enemy`) of the arena view on the object given; empty for anything else.
    // The arena stands above the guide and installs it.
    ZEL_HOOK static thread_local std::function<std::vector<Engine::SceneObject*>(Engine::SceneObject* view)>
        arenaEnemy;

    void OpenedMainUIView(MainUI::MainUIView* view) override;
    void EnterBattleHandler() override;
    bool OpenSelectBattleTypeView(Note* note) override;
    bool OpenArenaView(Note* note) override;

protected:
    uint32_t Function() const override { return FUNCTION; }
    void RegisterStep() override;

public:
    void UnRegisterStep() override;

private:
    void OpenArenaViewCoroutine();
};

}  // namespace Zel::NewHand::Controller
