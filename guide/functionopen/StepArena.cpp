/*
 * Supplies the story-then-point moves shared by the mode-opening guides, and the arena guide built
 * on them. A move first marks the pending guide as begun, then plays a story whose end callback
 * does the pointing. The arena guide goes from the main screen through the hub or the building's
 * pop-up to an opponent's button, and its arena handler serves both halves: pointing before a
 * battle, ending after one.
 */
#include "guide/functionopen/StepArena.h"

#include <string>

#include "engine/SceneObject.h"
#include "framework/log/MDebug.h"
#include "guide/newhand/StepHelpers.h"
#include "home/mainui/MainUIView.h"
#include "ui/util/TransformUtil.h"

namespace Zel::NewHand::Controller {

using GameBase::MDebug;

// --- the shared shape

bool ModeOpeningGuide::OpenedHomeNewSubFuncViewHandler(Note* note) {
    if (IsOpen(note))
        OpenedHomeNewSubFuncViewCoroutine(Function());
    return true;
}

void ModeOpeningGuide::StoryToBuilding(uint32_t story, uint32_t npcId) {
    PreOpenChildMainUIView();
    // The id is captured by value, since the story's end comes after this call has returned.
    PlayStoryThen(story, [npcId] { OpenAtHomeBuilding(npcId); });
}

void ModeOpeningGuide::StoryToBattleButton(uint32_t story, MainUI::MainUIView* view) {
    PreOpenChildMainUIView();
    OpenWithoutMask();
    // The story may outlast the main screen, so the callback holds a checked reference instead of
    // the raw pointer and points at nothing once the screen is gone.
    Engine::Ref<MainUI::MainUIView> main(view);
    PlayStoryThen(story, [main] {
        Mask(true);
        if (MainUI::MainUIView* screen = main.get())
            Highlight(MainScreenButton(&MainUI::MainUIView::btnCopy)(*screen));
    });
}

// --- the arena

thread_local std::function<std::vector<Engine::SceneObject*>(Engine::SceneObject*)> StepArena::arenaEnemy;

void StepArena::RegisterStep() {
    Observe(HOME_SUB_FUNC_VIEW, &StepArena::OpenedHomeNewSubFuncViewHandler);
    RegisterObserverSelectBattleTypeView();
    RegisterObserverArenaView();
}

void StepArena::UnRegisterStep() {
    RemoveObserverSelectBattleTypeView();
    RemoveObserverArenaView();
    ModeOpeningGuide::UnRegisterStep();
}

void StepArena::OpenedMainUIView(MainUI::MainUIView*) {
    if (_isFighted())
        return;
    StoryToBuilding(STORY_OPEN, NPC);
}

void StepArena::EnterBattleHandler() {
    CountBattleAndHideMask();
}

bool StepArena::OpenSelectBattleTypeView(Note* note) {
    if (!IsOpen(note) || _isFighted())
        return true;
    Clear();
    OpenSelectBattleTypeViewCoroutine(Function());
    return true;
}

bool StepArena::OpenArenaView(Note* note) {
    // No _isFighted() test here, unlike in the hub handler: after a battle this note is what
    // brings the ending.
    if (IsOpen(note))
        AtFrameEnd([this] { OpenArenaViewCoroutine(); });
    return true;
}

void StepArena::OpenArenaViewCoroutine() {
    // This runs at the end of the frame, so the arena may have closed since its note; the current
    // pointer is then left as it is.
    Engine::SceneObject* arena = ViewObject(ARENA_VIEW);
    if (!arena)
        return;
    const bool fought = _isFighted();
    MDebug::Log(std::string("isFighted?") + (fought ? "True" : "False"));
    Clear();
    if (fought) {
        Mask(false);
        PlayStoryThen(STORY_END, [this] { EndGuide(); });
        return;
    }
    // Fewer than three cards: nothing to point at; the next opening tries again.
    const std::vector<Engine::SceneObject*> enemy =
        arenaEnemy ? arenaEnemy(arena) : std::vector<Engine::SceneObject*>{};
    // An uninstalled hook gives an empty list and takes the same way out. With three cards, 3 > 2
    // holds and the last one is used; with two, nothing is lit.
    if (enemy.size() > CARD_INDEX)
        Highlight(UI::TransformUtil::FindChildAccurately(enemy[CARD_INDEX], CHALLENGE));
}

}  // namespace Zel::NewHand::Controller
