/*
 * Guides the player through the uncharted mode in two halves, divided by _isFighted(). Before the
 * battle it points at the main screen's copy button, the hub's card, the newest stage and a
 * difficulty row; after it, opening the mode's main view plays a story and highlights the shop
 * button, and a shop notice ends the guide. The stage button is hidden behind its copy, and an
 * undo action registered with UndoOnEnd() brings it back.
 */
#include "guide/functionopen/StepUncharted.h"

#include "engine/SceneObject.h"
#include "framework/log/MDebug.h"
#include "guide/functionopen/FeatureGuideLinks.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/StepHelpers.h"
#include "guide/newhand/TutorialFunctions.h"
#include "home/mainui/MainUIView.h"

namespace Zel::NewHand::Controller {

namespace {
constexpr Engine::Vector2 kDifficultyArrow{0, -100};
}  // namespace

void StepUncharted::RegisterStep() {
    RegisterObserverSelectBattleTypeView();
    Observe(MAIN_VIEW, &StepUncharted::OpenUnchartedMainView);
    Observe(CHOOSE_DIFF_VIEW, &StepUncharted::OpenUnchartedChooseDiffView);
    Observe(REFRESHED_STAGES, &StepUncharted::RefreshedUnchartedStages);
    RegisterObserverShopView();
}

void StepUncharted::UnRegisterStep() {
    RemoveObserverSelectBattleTypeView();
    RemoveObserverShopView();
    FunctionOpenStep::UnRegisterStep();
}

void StepUncharted::OnDestroy() {
    UnRegisterStep();
    FunctionOpenStep::OnDestroy();
}

void StepUncharted::OpenedMainUIView(MainUI::MainUIView* view) {
    // Tested before anything is opened: once the battle has been fought, returning to the main
    // screen must not start the first half again.
    if (_isFighted())
        return;
    PreOpenChildMainUIView();
    if (!Guide())
        return;
    OpenWithoutMask();
    // The button is the one of the main screen given when the story started.
    m_mainScreen = view ? view->gameObject() : nullptr;
    // The story's end action can run after this step is gone or while it is ending, so it resolves
    // the reference and asks Ending() before it points at the button.
    Engine::Ref<StepUncharted> self(this);
    Model::TutorialBaseFunction::GuideFunction(
        [self] {
            if (StepUncharted* step = self.get(); step && !step->Ending())
                step->PointAtCopyButton();
        },
        STORY_START, 0, 0, 0);
}

void StepUncharted::PointAtCopyButton() {
    NewHandController* guide = Guide();
    if (!guide)
        return;
    guide->ShowMask(true);
    Engine::SceneObject* screen = m_mainScreen.get();
    auto* main = screen ? screen->GetComponent<MainUI::MainUIView>() : nullptr;
    // MainScreenButton wraps the member btnCopy and is called on the view at once. If the main
    // screen went away during the story, main is null and nothing is highlighted.
    if (Engine::SceneObject* button = main ? MainScreenButton(&MainUI::MainUIView::btnCopy)(*main) : nullptr)
        guide->ExceptGameObject(button);
}

bool StepUncharted::OpenSelectBattleTypeView(Note* note) {
    if (!IsOpen(note) || _isFighted())
        return true;
    Open();
    OpenSelectBattleTypeViewCoroutine(FUNCTION);
    return true;
}

bool StepUncharted::OpenUnchartedMainView(Note* note) {
    if (!IsOpen(note))
        return true;
    Open();
    // Before the battle the work stops at opening the guide view, because the stage is highlighted
    // by RefreshedUnchartedStages() when the list reports its refresh. After the battle the code
    // goes on to the shop story.
    if (!_isFighted())
        return true;
    AtFrameEnd([] {
        CloseGuideView();
        // The story's end does not depend on the guide.
        Model::TutorialBaseFunction::GuideFunction(
            [] {
                // The controller is read again at the end of the story, since the one present at
                // its start may no longer exist.
                NewHandController* g = NewHandController::instance;
                if (!g)
                    return;
                g->OpenNewHandView();
                const FeatureGuideLinks& links = FeatureGuideLinks::Get();
                if (Engine::SceneObject* shop =
                        links.unchartedShopButton ? links.unchartedShopButton() : nullptr)
                    g->ExceptGameObject(shop);
            },
            STORY_SHOP, 0, 0, 0);
    });
    return true;
}

// Works at once instead of at the end of the frame, unlike the view handlers. It relies on the
// stage list being filled when the notice arrives.
bool StepUncharted::RefreshedUnchartedStages(Note*) {
    if (_isFighted())
        return true;
    NewHandController* guide = Guide();
    if (!guide)
        return true;
    const FeatureGuideLinks& links = FeatureGuideLinks::Get();
    Engine::SceneObject* floor = links.unchartedNewestStage ? links.unchartedNewestStage() : nullptr;
    // Without a stage to point at, the guide ends here instead of waiting for a later refresh.
    if (!floor) {
        EndGuide();
        return true;
    }
    // The copy must exist before the real button is hidden. If none is made, the early return
    // leaves the real button visible and usable.
    Engine::SceneObject* copy = guide->ExceptGameObject(floor);
    if (!copy)
        return true;
    // The hook receives copy and original together while the original is still active.
    if (links.unchartedStageCopy)
        links.unchartedStageCopy(copy, floor);
    // Only the copy shows; the real floor button comes back when the guide goes, however it goes.
    floor->SetActive(false);
    Engine::Ref<Engine::SceneObject> hidden(floor);
    // The undo may run after the stage view has closed, so it skips a button that is gone or being
    // destroyed.
    UndoOnEnd([hidden] {
        if (Engine::SceneObject* source = hidden.get(); source && !source->destroying())
            source->SetActive(true);
    });
    return true;
}

bool StepUncharted::OpenUnchartedChooseDiffView(Note* note) {
    if (!IsOpen(note) || _isFighted())
        return true;
    Open();
    // The row is looked up at the end of the frame through the link for DIFFICULTY; without the
    // link or the row nothing is highlighted.
    AtFrameEnd([] {
        const FeatureGuideLinks& links = FeatureGuideLinks::Get();
        if (Engine::SceneObject* row =
                links.unchartedDifficulty ? links.unchartedDifficulty(DIFFICULTY) : nullptr)
            Highlight(row, kDifficultyArrow);
    });
    return true;
}

// Nothing of this guide lifts the battle entry's invisible mask before the result screen.
void StepUncharted::EnterBattleHandler() {
    CountBattleAndHideMask();
}

// The note is not read, so a closing notice of the shop ends the guide just as an opening one
// does.
bool StepUncharted::OpenShopView(Note*) {
    OpenInvisible();
    AtFrameEnd([this] { EndGuide(); });
    return true;
}

}  // namespace Zel::NewHand::Controller
