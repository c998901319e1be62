#pragma once

#include <cstdint>

#include "engine/Object.h"
#include "guide/newhand/CampaignRouteStep.h"

namespace Zel::Battle::Soldier {
class SoldierInstance;
}

namespace Zel::NewHand::Controller {

// The combination skill: the campaign route into the third stage; in its battle, once the second and third
// heroes are both at full anger, the battle freezes and the player must drag one onto the other. The level-up
// view's opening finishes the step.
class Step01300 final : public CampaignRouteStep {
    ZEL_COMPONENT(Step01300)

public:
    Step01300() : CampaignRouteStep({80600101, 80600102, 80600103, 80600105}) {}
    static constexpr uint32_t TALK = 900001310;
    bool _waitingAngerFull = true;

    using CampaignRouteStep::BattleEndHandler;
    using CampaignRouteStep::NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP_Handler;
    using CampaignRouteStep::OpenedChapterInfoDetailView;
    using CampaignRouteStep::OpenedChapterInfoView;
    using CampaignRouteStep::OpenSelectBattleTypeView;
    using CampaignRouteStep::OpenViewStartMove;
    bool OpenedMainUIView(Observers::INotification* note);
    bool OpenedLevelupView(Observers::INotification* note);
    void EnterBattleHandler() override;
    void ChangeSoldierAngerHandler(Battle::Soldier::SoldierInstance* soldier, float oldAnger, float newAnger);
    bool ChangeLineListCamboSkillActived(Observers::INotification* note);
    void PlayComboSkillActoin(bool isEnemy);
    Engine::SceneObject* LineListCopy() const { return _lineListCamboSkillActivedGo.get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Mask, highlights, drag arrow, talk and freeze over the fighting battle.
    void ShowComboLesson();

    Engine::Ref<Engine::SceneObject> _lineListCamboSkillActivedGo;
    bool m_battleHooked = false;
};

}  // namespace Zel::NewHand::Controller
