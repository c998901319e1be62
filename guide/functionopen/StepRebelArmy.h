#pragma once

#include "guide/functionopen/FunctionOpenStep.h"

namespace Zel::NewHand::Controller {

// The first world boss (rebel army) found: the pop-up's attack-now button, the first boss of the list and the
// full-force attack; back on the world-boss main view after the battle a story ends it.
class StepRebelArmy final : public FunctionOpenStep {
    ZEL_COMPONENT(StepRebelArmy)

public:
    static constexpr uint32_t STORY_FOUND = 700000031, STORY_END = 700000033;
    static constexpr const char* REFRESHED_LIST = "NEW_HAND_REFRESHED_WORLDBOSS_LIST";
    static constexpr const char* NOTIFICATION_VIEW = "ui/world_boss/world_boss_notification_view";
    static constexpr const char* MAIN_VIEW = "ui/world_boss/world_boss_main_view";
    static constexpr const char* DETAIL_VIEW = "ui/world_boss/world_boss_detail_view";
    // The buttons by their names in the two layouts.
    static constexpr const char* ATTACK_NOW = "btn_attack_now";
    static constexpr const char* FULL_FORCE_ATTACK = "btn_full_force_attack";

    void OpenedMainUIView(MainUI::MainUIView* view) override;
    bool OpenWorldBossNotificationView(Note* note) override;
    bool OpenWorldBossMainView(Note* note) override;
    bool OpenWorldBossDetailView(Note* note) override;
    bool RefreshedWorldBossList(Note* note);
    void EnterBattleHandler() override;

protected:
    void RegisterStep() override;
    void OnDestroy() override;

public:
    // The view observers of the base; the list's observer goes with the step's own.
    void UnRegisterStep() override;

private:
    // The pop-up shown: the story, then its attack-now button.
    void GuidePopUp();
    void PointAtAttackNow();
};

}  // namespace Zel::NewHand::Controller
