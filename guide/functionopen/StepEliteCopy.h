#pragma once

#include <cstdint>

#include "engine/Task.h"
#include "guide/functionopen/StepArena.h"

namespace Zel::NewHand::Controller {

// The elite track: story 700000018, town building 7 and its pop-up's elite button or the hub's campaign card,
// the chapter view's hard tab, its newest hard stage and the stage's fight button; after a battle the chapter
// view's ready list ends the guide with story 700000019.
class StepEliteCopy final : public ModeOpeningGuide {
    ZEL_COMPONENT(StepEliteCopy)

public:
    static constexpr uint32_t FUNCTION = 28, NPC = 7, STORY_OPEN = 700000018, STORY_END = 700000019;
    static constexpr Engine::Vector2 STAGE_ARROW{0, 80};

    void OpenedMainUIView(MainUI::MainUIView* view) override;
    void EnterBattleHandler() override;
    bool OpenedSelectChapterView(Note* note) override;
    bool OpenedChapterInfoDetailView(Note* note) override;
    bool InitedList(Note* note);
    bool SwitchedMode(Note* note);
    bool OpenSelectBattleType(Note* note);

protected:
    uint32_t Function() const override { return FUNCTION; }
    void RegisterStep() override;

public:
    void UnRegisterStep() override;

private:
    // Each is started by its name and acts a frame after its note: the closing story, the hard tab, the
    // newest hard stage, the fight button.
    Engine::Task FinishStep();
    Engine::Task OpenedSelectChapterViewCoroutine();
    Engine::Task RefreshedEliteChaptersCoroutine();
    Engine::Task OpenedChapterInfoDetailViewCoroutine();
};

}  // namespace Zel::NewHand::Controller
