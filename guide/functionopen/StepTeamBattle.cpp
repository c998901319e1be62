/*
 * Takes the player from the main screen through the battle hub into the raid lobby and ends when
 * the room-creation view opens. The open notices of the views drive it, and it makes no battle
 * test of its own.
 */
#include "guide/functionopen/StepTeamBattle.h"

#include "guide/newhand/StepHelpers.h"
#include "ui/util/TransformUtil.h"

namespace Zel::NewHand::Controller {

void StepTeamBattle::RegisterStep() {
    RegisterObserverSelectBattleTypeView();
    Observe(MAIN_VIEW, &StepTeamBattle::OpenTeamBattleNotificationView);
    Observe(CREATE_VIEW, &StepTeamBattle::OpenCreateTeamBattleNotificationView);
}

void StepTeamBattle::UnRegisterStep() {
    RemoveObserverSelectBattleTypeView();
    ModeOpeningGuide::UnRegisterStep();
}

void StepTeamBattle::OpenedMainUIView(MainUI::MainUIView* view) {
    StoryToBattleButton(STORY_MAIN, view);
}

bool StepTeamBattle::OpenSelectBattleTypeView(Note* note) {
    // Comes before the test of the note, so the guide is cleared on a closing notice of the hub as
    // well.
    Clear();
    if (IsOpen(note))
        OpenSelectBattleTypeViewCoroutine(Function());
    return true;
}

bool StepTeamBattle::OpenTeamBattleNotificationView(Note* note) {
    if (!IsOpen(note))
        return true;
    Clear();
    AtFrameEnd([this] { OpenTeamBattleViewCoroutine(); });
    return true;
}

void StepTeamBattle::OpenTeamBattleViewCoroutine() {
    // The mask is off during the story and returns just before the highlight. The lobby is looked
    // up in the end action, after the story.
    Mask(false);
    PlayStoryThen(STORY_RAID, [] {
        Mask(true);
        Highlight(UI::TransformUtil::FindChildAccurately(ViewObject(MAIN_VIEW), CREATE_BUTTON));
    });
}

bool StepTeamBattle::OpenCreateTeamBattleNotificationView(Note* note) {
    if (!IsOpen(note))
        return true;
    EndGuide();
    return true;
}

}  // namespace Zel::NewHand::Controller
