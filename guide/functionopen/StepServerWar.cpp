/*
 * Runs two guides through one shared flow: story and battle button on the main screen, the hub's
 * card, the mode view's story, its shop button, and the end at the shop. WarGuide owns the order
 * of the steps, while each concrete class supplies its terms, the observer of its mode view and
 * the lookup of its shop button. The next step is started by a view notice, not by the step before
 * it.
 */
#include "guide/functionopen/StepServerWar.h"

#include <utility>

#include "guide/newhand/StepHelpers.h"

namespace Zel::NewHand::Controller {

// The values follow the field order of WarGuideTerms. The first is what Function() returns and
// what the hub coroutine receives: 89 for this guide, 102 for the team guide.
const WarGuideTerms StepServerWar::TERMS{89, 700000057, "ui/server_war/server_war_view", 700000058};
const WarGuideTerms StepServerTeamWar::TERMS{102, 700000061, "ui/server_team_war/server_team_main_view",
                                             700000062};
// Being thread_local, a hook must be installed on the thread that runs the guide; on other threads
// it stays empty, and ShopWidget() then returns null.
thread_local std::function<Engine::SceneObject*(Engine::SceneObject*)> StepServerWar::btnShop;
thread_local std::function<Engine::SceneObject*(Engine::SceneObject*)> StepServerTeamWar::shopBtn;

void WarGuide::RegisterStep() {
    RegisterObserverSelectBattleTypeView();
    // Goes through a virtual call because Observe() is given a member function of the concrete
    // class, which this base cannot name.
    ObserveModeView();
    RegisterObserverShopView();
}

void WarGuide::UnRegisterStep() {
    RemoveObserverSelectBattleTypeView();
    RemoveObserverShopView();
    ModeOpeningGuide::UnRegisterStep();
}

void WarGuide::OpenedMainUIView(MainUI::MainUIView* view) {
    StoryToBattleButton(Terms().mainStory, view);
}

bool WarGuide::OpenSelectBattleTypeView(Note* note) {
    if (!IsOpen(note) || _isFighted())
        return true;
    Open();
    OpenSelectBattleTypeViewCoroutine(Function());
    return true;
}

// Shared by both mode views. A note other than "open" drops the routine unrun; otherwise the
// routine is moved into the frame-end callback.
bool WarGuide::ModeViewOpened(Note* note, std::function<void()> routine) {
    if (!IsOpen(note))
        return true;
    Open();
    AtFrameEnd(std::move(routine));
    return true;
}

void WarGuide::ModeViewRoutine() {
    // The guide view is closed for the length of the story and opened again in its end action,
    // before the shop button is highlighted.
    CloseGuideView();
    PlayStoryThen(Terms().modeStory, [this] {
        Open();
        // The mode view may have closed during the story: then nothing is lit.
        if (Engine::SceneObject* view = ViewObject(Terms().modeView))
            Highlight(ShopWidget(view));
    });
}

Engine::SceneObject* StepServerWar::ShopWidget(Engine::SceneObject* modeView) const {
    return btnShop ? btnShop(modeView) : nullptr;
}

void StepServerWar::ObserveModeView() {
    Observe(TERMS.modeView, &StepServerWar::OpenServerWarView);
}

bool StepServerWar::OpenServerWarView(Note* note) {
    return ModeViewOpened(note, [this] { OpenServerWarViewCoroutine(); });
}

void StepServerWar::OpenServerWarViewCoroutine() {
    ModeViewRoutine();
}

Engine::SceneObject* StepServerTeamWar::ShopWidget(Engine::SceneObject* modeView) const {
    return shopBtn ? shopBtn(modeView) : nullptr;
}

void StepServerTeamWar::ObserveModeView() {
    Observe(TERMS.modeView, &StepServerTeamWar::OpenServerTeamMainView);
}

bool StepServerTeamWar::OpenServerTeamMainView(Note* note) {
    return ModeViewOpened(note, [this] { OpenServerTeamMainViewCoroutine(); });
}

void StepServerTeamWar::OpenServerTeamMainViewCoroutine() {
    ModeViewRoutine();
}

bool WarGuide::OpenShopView(Note*) {
    OpenInvisible();
    AtFrameEnd([this] { OpenShopViewCoroutine(); });
    return true;
}

void WarGuide::OpenShopViewCoroutine() {
    EndGuide();
}

}  // namespace Zel::NewHand::Controller
