#include "guide/functionopen/StepEliteCopy.h"

#include "campaign/hub/ChapterInfoDetailView.h"
#include "campaign/mapnew/ChapterInfoView.h"
#include "campaign/mapnew/MapController.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "game/EMapSubType.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/StepHelpers.h"

namespace Zel::NewHand::Controller {

using Game::EMapSubType;

namespace {

MapNew::View::ChapterInfoView* ChapterPage() {
    using Page = MapNew::View::ChapterInfoView;
    return OpenedView<Page>(Page::PrefabPath);
}

}  // namespace

void StepEliteCopy::RegisterStep() {
    // The building's pop-up lights the elite button, as the arena's does: unlit, it would sit under the mask
    // the building's guide button leaves, and only the skip would get the player out.
    Observe(HOME_SUB_FUNC_VIEW, &StepEliteCopy::OpenedHomeNewSubFuncViewHandler);
    RegisterObserverSelectChapterView();
    RegisterObserverChapterInfoView();
    Observe(NewHandController::NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP, &StepEliteCopy::InitedList);
    Observe(NewHandController::NEW_HAND_SWITCHED_MODE, &StepEliteCopy::SwitchedMode);
    Observe(HUB, &StepEliteCopy::OpenSelectBattleType);
}

void StepEliteCopy::UnRegisterStep() {
    RemoveObserverSelectChapterView();
    RemoveObserverChapterInfoView();
    ModeOpeningGuide::UnRegisterStep();
}

void StepEliteCopy::OpenedMainUIView(MainUI::MainUIView*) {
    if (_isFighted())
        return;
    StoryToBuilding(STORY_OPEN, NPC);
}

void StepEliteCopy::EnterBattleHandler() {
    CountBattleAndHideMask();
}

bool StepEliteCopy::OpenSelectBattleType(Note* note) {
    if (!IsOpen(note))
        return true;
    Open();
    OpenSelectBattleTypeViewCoroutine(13);
    return true;
}

bool StepEliteCopy::OpenedSelectChapterView(Note* note) {
    if (!IsOpen(note) || _isFighted())
        return true;
    Clear();
    if (NewHandController* guide = Guide())
        guide->SetMaskAlphaAsInvisible();
    return true;
}

bool StepEliteCopy::InitedList(Note*) {
    if (_isFighted()) {
        CloseGuideView();
        StartCoroutine(FinishStep(), "FinishStep");
        return true;
    }
    Clear();
    if (NewHandController* guide = Guide())
        guide->ResetMaskAlpha();
    // The elite function's own window (the building's road) opens the page on the hard track already: a tap
    // on its tab switches nothing and sends no switch note, so the lit tab would hold the player behind the
    // mask. The page's newest hard stage is lit then, as after a switch.
    MapNew::Controller::MapController* maps = MapNew::Controller::MapController::Instance();
    if (maps && maps->DefaultMapType() == EMapSubType::Hard) {
        StartCoroutine(RefreshedEliteChaptersCoroutine(), "RefreshedEliteChaptersCoroutine");
        return true;
    }
    StartCoroutine(OpenedSelectChapterViewCoroutine(), "OpenedSelectChapterViewCoroutine");
    return true;
}

Engine::Task StepEliteCopy::FinishStep() {
    co_await Engine::EndOfFrame();
    PlayStoryThen(STORY_END, [this] { EndGuide(); });
}

Engine::Task StepEliteCopy::OpenedSelectChapterViewCoroutine() {
    co_await Engine::EndOfFrame();
    if (MapNew::View::ChapterInfoView* page = ChapterPage())
        Highlight(page->GetMapTypeButton(EMapSubType::Hard));
}

bool StepEliteCopy::SwitchedMode(Note*) {
    MapNew::Controller::MapController* maps = MapNew::Controller::MapController::Instance();
    if (!maps || maps->DefaultMapType() != EMapSubType::Hard)
        return true;
    Clear();
    StartCoroutine(RefreshedEliteChaptersCoroutine(), "RefreshedEliteChaptersCoroutine");
    return true;
}

Engine::Task StepEliteCopy::RefreshedEliteChaptersCoroutine() {
    co_await Engine::EndOfFrame();
    if (MapNew::View::ChapterInfoView* page = ChapterPage())
        Highlight(page->GetNewestMap(EMapSubType::Hard), STAGE_ARROW);
}

bool StepEliteCopy::OpenedChapterInfoDetailView(Note* note) {
    if (IsOpen(note))
        StartCoroutine(OpenedChapterInfoDetailViewCoroutine(), "OpenedChapterInfoDetailViewCoroutine");
    return true;
}

Engine::Task StepEliteCopy::OpenedChapterInfoDetailViewCoroutine() {
    Clear();
    co_await Engine::EndOfFrame();
    using Detail = MapNew::View::ChapterInfoDetailView;
    Detail* detail = OpenedView<Detail>(Detail::m_strPrefabPath);
    if (!detail)
        co_return;
    detail->TutorialHideIndicator();
    Highlight(ParentOf(detail->m_lbFight.get()));
}

}  // namespace Zel::NewHand::Controller
