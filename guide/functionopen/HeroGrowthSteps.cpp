/*
 * Drives three hero guides in which a screen or menu reports that it opened and the handler points
 * at the next control. The awakening guide leads from a story through the menu to its view, the
 * wing guide through the hero and detail screens to the wings tab. Their closing stories call
 * EndGuide when they finish, so the step stays alive until then. The refine guide ends as soon as
 * the main screen shows.
 */
#include "guide/functionopen/HeroGrowthSteps.h"

#include "framework/log/MDebug.h"
#include "game/FunctionType.h"
#include "game/GameData.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/TutorialFunctions.h"
#include "hero/model/HeroInfo.h"
#include "heroscreens/view/HeroDetailView.h"
#include "home/mainui/MainUIView.h"

namespace Zel::NewHand::Controller {

using Model::TutorialHeroFunctions;

// --- awakening

void StepHeroAwake::RegisterStep() {
    // This observer is not in the list Observe keeps, so UnRegisterStep has to remove it by its
    // own call; the one below is removed by the base version.
    RegisterObserverMainUISubMenuOpened();
    Observe(HERO_AWAKE_VIEW, &StepHeroAwake::OpenHeroAwakeView);
}

void StepHeroAwake::UnRegisterStep() {
    RemoveObserverMainUISubMenuOpened();
    FunctionOpenStep::UnRegisterStep();
}

void StepHeroAwake::OpenedMainUIView(MainUI::MainUIView*) {
    PreOpenChildMainUIView();
    PlayStoryThen(700000053, &StepHeroAwake::StoryDone);
}

void StepHeroAwake::StoryDone() {
    Open();
    Highlight(MainWidget(&MainUI::MainUIView::btnRBMenu));
}

bool StepHeroAwake::OpenedMainUISubMenu(Note* note) {
    if (!IsOpenNote(note))
        return true;
    Clear();
    Highlight(MainWidget(&MainUI::MainUIView::btnHeroAwake));
    return true;
}

bool StepHeroAwake::OpenHeroAwakeView(Note* note) {
    if (!IsOpenNote(note))
        return true;
    Clear();
    // The story waits for the end of the frame while the overlay is cleared and unmasked at once.
    // The bare this relies on the task belonging to the guide and stopping with it.
    StartCoroutine(Later(0, [this] { PlayStoryThen(700000054, &StepHeroAwake::EndStoryDone); }));
    Clear();
    Mask(false);
    return true;
}

void StepHeroAwake::EndStoryDone() {
    EndGuide();
}

// --- wings

void StepHeroWing::Start() {
    // Calls the engine's start directly and passes over FunctionOpenStep::Start, so RegisterStep
    // is not run for this guide. An observer added there would not be registered.
    StepBaseParallel::Start();
    RegisterObserverHeroInfoView();
    RegisterObserverHeroDetailView();
    RegisterObserverHeroDetailViewChangeToggle();
}

void StepHeroWing::UnRegisterStep() {
    RemoveObserverHeroInfoView();
    RemoveObserverHeroDetailView();
    RemoveObserverHeroDetailViewChangeToggle();
    FunctionOpenStep::UnRegisterStep();
}

void StepHeroWing::OpenedMainUIView(MainUI::MainUIView*) {
    PreOpenChildMainUIView();
    Open();
    Mask(false);
    TutorialHeroFunctions::GuideToMainUIButton(700000055, 0, 0, 0);
}

bool StepHeroWing::OpenHeroInfoView(Note* note) {
    if (!IsOpenNote(note))
        return true;
    Open();
    StartCoroutine(Later(0, [] { TutorialHeroFunctions::GuideToTrainButtonInHeroView(0, 0, 0, 0); }));
    return true;
}

bool StepHeroWing::OpenHeroDetailView(Note* note) {
    if (!IsOpenNote(note))
        return true;
    Open();
    StartCoroutine(Later(0, [this] {
        using Detail = Hero::View::HeroDetailView;
        Detail* detail = Get<Detail>(Detail::PrefabPath);
        auto hero = detail ? detail->CurrentHeroInfo() : nullptr;
        // With heroWingMode 1 and a wing level of 0 the guide ends here; at level 1, or in another
        // mode, it goes on to the tab. A null hero also goes on, since nothing is known about it.
        if (NothingToWaitFor(hero.get())) {
            GameBase::MDebug::Log("wing guide: the hero has no wings to show; ended");
            EndGuide();
            return;
        }
        TutorialHeroFunctions::GuideToTabInHeroDetailView(WING_FUNCTION, 0, 0, 0, 0, 0);
    }));
    return true;
}

bool StepHeroWing::NothingToWaitFor(const Hero::Model::HeroInfo* hero) {
    return hero && Game::GameData::GetGameData().heroWingMode == 1 && hero->WingLv() == 0;
}

bool StepHeroWing::HeroViewChangeToggle(Note* note) {
    const int32_t wings =
        Hero::View::HeroDetailView::GetTabIndexByFunction(static_cast<Game::FunctionType>(WING_FUNCTION));
    // The note carries a tab index, not a function number, so 105 is first turned into its index.
    // Another tab leaves the guide waiting.
    if (!BodyIs<int32_t>(note, wings))
        return false;
    Open();
    StartCoroutine(HeroViewChangeToggleCoroutine(), "HeroViewChangeToggleCoroutine");
    return true;
}

Engine::Task StepHeroWing::HeroViewChangeToggleCoroutine() {
    // The overlay is taken away before the wait, so it does not cover the tab when the story
    // begins.
    Clear();
    Mask(false);
    co_await Engine::EndOfFrame();
    PlayStoryThen(700000056, &StepHeroWing::EndStoryDone);
}

void StepHeroWing::EndStoryDone() {
    EndGuide();
}

// --- refine

void StepHeroRefine::OpenedMainUIView(MainUI::MainUIView*) {
    GameBase::MDebug::LogWarning("StepHeroRefine has no lesson; ended");
    EndGuide();
}

}  // namespace Zel::NewHand::Controller
