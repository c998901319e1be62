#pragma once

#include <cstdint>

#include "engine/Task.h"
#include "guide/functionopen/StepArena.h"

namespace Zel::NewHand::Controller {

// The daily copies: story 700000022, town building 3 or the hub, the activity chapter list where story
// 700000023 ends the guide; an activity chapter reached another way points at its fight button, and after a
// battle ends the guide with story 700000024.
class StepActivityCopy final : public ModeOpeningGuide {
    ZEL_COMPONENT(StepActivityCopy)

public:
    static constexpr uint32_t FUNCTION = 30, NPC = 3;
    static constexpr uint32_t STORY_OPEN = 700000022, STORY_LIST = 700000023, STORY_CHAPTER = 700000024;
    static constexpr const char* CHAPTER_VIEW = "ui/map_new/activity_chapter_info_view";
    static constexpr float LIST_STORY_DELAY = 0.8f;

    void OpenedMainUIView(MainUI::MainUIView* view) override;
    bool OpenSelectBattleTypeView(Note* note) override;
    bool OpenedSelectChallengeChapterView(Note* note) override;
    bool OpenedChapterInfoDetailView(Note* note) override;

protected:
    uint32_t Function() const override { return FUNCTION; }
    void RegisterStep() override;

public:
    void UnRegisterStep() override;

private:
    // The chapter list: the mask goes nearly invisible, and 0.8 s later the closing story plays.
    Engine::Task OpenedSelectChapterViewCoroutine();
    // An activity chapter, a frame after its opening: its fight button, or after a battle the last story.
    Engine::Task OpenedChapterInfoDetailViewCoroutine();
};

}  // namespace Zel::NewHand::Controller
