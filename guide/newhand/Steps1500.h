#pragma once

#include <cstdint>

#include "guide/newhand/CampaignRouteStep.h"

namespace Zel::NewHand::Controller {

// The fourth stage: the campaign route into it, a battle without guidance (its end stores the progress) and
// the level-up view, whose opening finishes the step.
class Step01500 final : public CampaignRouteStep {
    ZEL_COMPONENT(Step01500)

public:
    Step01500() : CampaignRouteStep({80800101, 80800102, 80800103, 80800104}) {}
    static constexpr uint32_t TALK = 900001315;

    using CampaignRouteStep::BattleEndHandler;
    using CampaignRouteStep::EnterBattleHandler;
    using CampaignRouteStep::NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP_Handler;
    using CampaignRouteStep::OpenedChapterInfoDetailView;
    using CampaignRouteStep::OpenedChapterInfoView;
    using CampaignRouteStep::OpenSelectBattleTypeView;
    using CampaignRouteStep::OpenViewStartMove;
    bool OpenedMainUIView(Observers::INotification* note);
    bool OpenedLevelupView(Observers::INotification* note);

protected:
    void Start() override;
};

// The first chapter chest: the route to the chapter page, a story, chest 0 of the star bar, the reward view
// (its opening stores the progress), a second story and the page's closing, which finishes the step.
class Step01600 final : public CampaignRouteStep {
    ZEL_COMPONENT(Step01600)

public:
    Step01600() : CampaignRouteStep({0, 0, 0, 0}) {}
    static constexpr uint32_t TALK = 900001315;
    static constexpr uint32_t STORY_CHEST = 700000069;
    static constexpr uint32_t STORY_CLOSE = 700000070;
    static constexpr const char* GET_AWARD_VIEW = "ui/get_award/get_award_view";

    using CampaignRouteStep::OpenSelectBattleTypeView;
    bool OpenedMainUIView(Observers::INotification* note);
    bool NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP_Handler(Observers::INotification* note) override;
    bool OpenedGetAwardView(Observers::INotification* note);
    bool OpenedChapterInfoView(Observers::INotification* note) override;
    void PlayStory1Comp();
    void PlayStory2Comp();

protected:
    void Start() override;
};

}  // namespace Zel::NewHand::Controller
