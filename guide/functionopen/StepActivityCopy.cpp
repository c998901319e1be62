#include "guide/functionopen/StepActivityCopy.h"

#include "engine/SceneObject.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/StepHelpers.h"

namespace Zel::NewHand::Controller {

void StepActivityCopy::RegisterStep() {
    Observe(HOME_SUB_FUNC_VIEW, &StepActivityCopy::OpenedHomeNewSubFuncViewHandler);
    RegisterObserverSelectBattleTypeView();
    RegisterObserverSelectChallengeChapterView();
    Observe(CHAPTER_VIEW, &StepActivityCopy::OpenedChapterInfoDetailView);
}

void StepActivityCopy::UnRegisterStep() {
    RemoveObserverSelectBattleTypeView();
    RemoveObserverSelectChallengeChapterView();
    ModeOpeningGuide::UnRegisterStep();
}

void StepActivityCopy::OpenedMainUIView(MainUI::MainUIView*) {
    if (_isFighted())
        return;
    StoryToBuilding(STORY_OPEN, NPC);
}

bool StepActivityCopy::OpenSelectBattleTypeView(Note* note) {
    if (!IsOpen(note) || _isFighted())
        return true;
    Clear();
    OpenSelectBattleTypeViewCoroutine(Function());
    return true;
}

bool StepActivityCopy::OpenedSelectChallengeChapterView(Note* note) {
    if (!IsOpen(note) || _isFighted())
        return true;
    Clear();
    if (NewHandController* guide = Guide())
        guide->SetMaskAlphaAsInvisible();
    // The story follows whether or not the list is still open.
    AfterSeconds(LIST_STORY_DELAY, [this] {
        Mask(false);
        PlayStoryThen(STORY_LIST, [this] {
            EndGuide(false);
            CloseGuideView();
        });
    });
    return true;
}

bool StepActivityCopy::OpenedChapterInfoDetailView(Note* note) {
    if (!IsOpen(note))
        return true;
    if (!_isFighted()) {
        Clear();
        AtFrameEnd([] {
            Engine::SceneObject* chapter = ViewObject(CHAPTER_VIEW);
            Highlight(chapter ? chapter->FindDeep("m_FightBtn") : nullptr);
        });
        return true;
    }
    AtFrameEnd([this] { PlayStoryThen(STORY_CHAPTER, [this] { EndGuide(); }); });
    return true;
}

}  // namespace Zel::NewHand::Controller
