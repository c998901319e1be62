#include "guide/functionopen/StepServerWar.h"

#include "guide/newhand/StepHelpers.h"

namespace Zel::NewHand::Controller {

const WarGuideTerms StepServerWar::TERMS{89, 700000057, "ui/server_war/server_war_view", 700000058,
                                         "core/btnShop"};
const WarGuideTerms StepServerTeamWar::TERMS{102, 700000061, "ui/server_team_war/server_team_main_view",
                                             700000062, "core/shopBtn"};

void WarGuide::RegisterStep() {
    RegisterObserverSelectBattleTypeView();
    Observe(Terms().modeView, &WarGuide::OpenModeView);
    RegisterObserverShopView();
}

void WarGuide::OnDestroy() {
    ModeOpeningGuide::OnDestroy();
    RemoveObserverSelectBattleTypeView();
    RemoveObserverShopView();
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

bool WarGuide::OpenModeView(Note* note) {
    if (!IsOpen(note))
        return true;
    Open();
    AtFrameEnd([this] {
        CloseGuideView();
        PlayStoryThen(Terms().modeStory, [this] {
            Open();
            Highlight(ViewPart(Terms().modeView, Terms().shopWidget));
        });
    });
    return true;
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
