/*
 * Walks the player from the main screen to the activity chapter list, where a closing story ends
 * the guide. The view handlers act on a view's open note and otherwise return at once, and each
 * new stop clears the previous pointer before setting its own. _isFighted() splits the road:
 * before a battle the main screen, hub and list lead forward, while after one only the chapter's
 * own view still acts, and it closes the guide with its own story.
 */
#include "guide/functionopen/StepActivityCopy.h"

#include "campaign/hub/ActivityChapterInfoView.h"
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

// Observers made by the RegisterObserver helpers are removed by their named counterparts before
// the base runs; a helper call added to RegisterStep() needs its pair here.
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
    StartCoroutine(OpenedSelectChapterViewCoroutine(), "OpenedSelectChapterViewCoroutine");
    return true;
}

Engine::Task StepActivityCopy::OpenedSelectChapterViewCoroutine() {
    if (NewHandController* guide = Guide())
        guide->SetMaskAlphaAsInvisible();
    // The story follows whether or not the list is still open.
    co_await Engine::WaitSeconds(LIST_STORY_DELAY);
    Mask(false);
    PlayStoryThen(STORY_LIST, [this] {
        EndGuide(false);
        CloseGuideView();
    });
}

bool StepActivityCopy::OpenedChapterInfoDetailView(Note* note) {
    if (IsOpen(note))
        StartCoroutine(OpenedChapterInfoDetailViewCoroutine(), "OpenedChapterInfoDetailViewCoroutine");
    return true;
}

Engine::Task StepActivityCopy::OpenedChapterInfoDetailViewCoroutine() {
    // Read before the wait, so clearing and the branch taken a frame later rest on the same
    // answer.
    const bool fought = _isFighted();
    if (!fought)
        Clear();
    co_await Engine::EndOfFrame();
    if (fought) {
        PlayStoryThen(STORY_CHAPTER, [this] { EndGuide(); });
        co_return;
    }
    // Looked up after the wait because the view can close within that frame; the lookup may then
    // give null.
    auto* chapter = OpenedView<MapNew::View::ActivityChapterInfoView>(CHAPTER_VIEW);
    Highlight(chapter ? chapter->m_FightBtn.get() : nullptr);
}

}  // namespace Zel::NewHand::Controller
