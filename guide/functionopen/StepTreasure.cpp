/*
 * Guides the player into treasure robbing, either through a home building or through the battle
 * hub, then to the top chip of the treasure view and to the first target of the list. View notices
 * drive the first stages, but the target is highlighted from a hook that fires when the list is
 * filled. That hook lives outside the observers, so it is added and removed separately, with this
 * step as its key. A battle ends the guide at whatever stage it has reached.
 */
#include "guide/functionopen/StepTreasure.h"

#include "engine/SceneObject.h"
#include "guide/functionopen/FeatureGuideLinks.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/StepHelpers.h"

namespace Zel::NewHand::Controller {

namespace {
constexpr Engine::Vector2 kTargetArrow{300, -50};
}  // namespace

void StepTreasure::OnDestroy() {
    // The filled-list hook is keyed by this object, so it has to be removed before the object
    // goes.
    UnRegisterStep();
    FunctionOpenStep::OnDestroy();
}

void StepTreasure::RegisterStep() {
    RegisterObserverSelectBattleTypeView();
    Observe(TREASURE_VIEW, &StepTreasure::OpenTreasureView);
    Observe(LIST_VIEW, &StepTreasure::OpenTreasureListView);
    Observe(SUB_FUNC_VIEW, &StepTreasure::OpenedHomeNewSubFuncViewHandler);
    FeatureGuideLinks& links = FeatureGuideLinks::Get();
    if (links.treasureListFilledAdd) {
        // The hook holds a reference and resolves it on every call, so a call that finds the step
        // gone does nothing.
        Engine::Ref<StepTreasure> self(this);
        links.treasureListFilledAdd(this, [self] {
            if (StepTreasure* step = self.get())
                step->GotTreasureList();
        });
        // Remembers that the hook was really added. UnRegisterStep() resets it, so a second run,
        // such as the one from OnDestroy(), does not remove the hook again.
        m_listHooked = true;
    }
}

void StepTreasure::UnRegisterStep() {
    FeatureGuideLinks& links = FeatureGuideLinks::Get();
    if (m_listHooked && links.treasureListFilledRemove)
        links.treasureListFilledRemove(this);
    m_listHooked = false;
    RemoveObserverSelectBattleTypeView();
    FunctionOpenStep::UnRegisterStep();
}

void StepTreasure::OpenedMainUIView(MainUI::MainUIView*) {
    PreOpenChildMainUIView();
    if (!Guide())
        return;
    OpenWithoutMask();
    // The end action holds no reference to the guide: it reaches only the controller and the views.
    PlayStory(STORY_START, [] {
        Mask(true);
        HomeBuilding(NPC);
    });
}

bool StepTreasure::OpenedHomeNewSubFuncViewHandler(Note* note) {
    if (IsOpen(note))
        OpenedHomeNewSubFuncViewCoroutine(FUNCTION);
    return true;
}

bool StepTreasure::OpenSelectBattleTypeView(Note* note) {
    if (!IsOpen(note))
        return true;
    Clear();
    // This chain captures nothing of the step: mask off, story, mask on, then the card of FUNCTION
    // with its own arrow offset.
    AtFrameEnd([] {
        Mask(false);
        PlayStory(STORY_HUB, [] {
            Mask(true);
            Highlight(HubCard(FUNCTION), HUB_CARD_ARROW);
        });
    });
    return true;
}

bool StepTreasure::OpenTreasureView(Note* note) {
    if (!IsOpen(note))
        return true;
    Clear();
    AtFrameEnd([] {
        const FeatureGuideLinks& links = FeatureGuideLinks::Get();
        if (Engine::SceneObject* chip = links.treasureTopChip ? links.treasureTopChip() : nullptr)
            Highlight(chip);
    });
    return true;
}

bool StepTreasure::OpenTreasureListView(Note* note) {
    if (!IsOpen(note))
        return true;
    Clear();
    // The list opens afresh, so the copy remembered from an earlier list is forgotten and
    // GotTreasureList() has nothing old to replace.
    m_targetCopy = {};
    return true;
}

void StepTreasure::GotTreasureList() {
    NewHandController* guide = Guide();
    const FeatureGuideLinks& links = FeatureGuideLinks::Get();
    Engine::SceneObject* row = links.treasureFirstTarget ? links.treasureFirstTarget() : nullptr;
    // With no guide or no first target nothing changes, the copy already shown included.
    if (!guide || !row)
        return;
    // A refilled list replaces the copy of its earlier first row instead of stacking a second one.
    if (Engine::SceneObject* old = m_targetCopy.get())
        guide->ClearExceptGameObject(old);
    // Emptied before the new copy is made, so that TargetCopy() gives null if ExceptGameObject()
    // returns none.
    m_targetCopy = {};
    Engine::SceneObject* copy = guide->ExceptGameObject(row, kTargetArrow);
    if (!copy)
        return;
    m_targetCopy = copy;
    if (links.treasureTargetCopy)
        links.treasureTargetCopy(copy, row);
}

void StepTreasure::EnterBattleHandler() {
    // The base's handling of the battle entry runs first, while the guide has not yet been ended.
    StepBaseParallel::EnterBattleHandler();
    EndGuide();
}

}  // namespace Zel::NewHand::Controller
