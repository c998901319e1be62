#include "guide/functionopen/StepTeamBattle.h"

#include "engine/Object.h"
#include "guide/newhand/StepHelpers.h"
#include "home/mainui/MainUIView.h"
#include "ui/util/TransformUtil.h"

namespace Zel::NewHand::Controller {

void StepTeamBattle::RegisterStep() {
    RegisterObserverSelectBattleTypeView();
    Observe(MAIN_VIEW, &StepTeamBattle::OpenTeamBattleNotificationView);
    Observe(CREATE_VIEW, &StepTeamBattle::OpenCreateTeamBattleNotificationView);
}

void StepTeamBattle::OnDestroy() {
    ModeOpeningGuide::OnDestroy();
    RemoveObserverSelectBattleTypeView();
}

void StepTeamBattle::OpenedMainUIView(MainUI::MainUIView* view) {
    PreOpenChildMainUIView();
    Open();
    Mask(false);
    Engine::Ref<MainUI::MainUIView> main(view);
    PlayStoryThen(STORY_MAIN, [main] {
        Mask(true);
        if (MainUI::MainUIView* screen = main.get())
            Highlight(screen->Widget("btnCopy"));
    });
}

bool StepTeamBattle::OpenSelectBattleTypeView(Note* note) {
    Clear();
    if (IsOpen(note))
        PointAtHubCardLater(Function());
    return true;
}

bool StepTeamBattle::OpenTeamBattleNotificationView(Note* note) {
    if (!IsOpen(note))
        return true;
    Clear();
    AtFrameEnd([this] {
        Mask(false);
        PlayStoryThen(STORY_RAID, [] {
            Mask(true);
            Highlight(UI::TransformUtil::FindChildAccurately(ViewObject(MAIN_VIEW), CREATE_BUTTON));
        });
    });
    return true;
}

bool StepTeamBattle::OpenCreateTeamBattleNotificationView(Note* note) {
    if (!IsOpen(note))
        return true;
    EndGuide();
    return true;
}

}  // namespace Zel::NewHand::Controller
