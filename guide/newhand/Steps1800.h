#pragma once

#include <cstdint>

#include "guide/newhand/CampaignRouteStep.h"

namespace Zel::NewHand::Controller {

// The fifth stage: a story on the main screen, the campaign route into the stage, and the battle's end,
// which stores the progress and finishes the step whatever the outcome.
class Step01800 final : public CampaignRouteStep {
    ZEL_COMPONENT(Step01800)

public:
    Step01800() : CampaignRouteStep({81100102, 81100103, 81100104, 0}) {}
    static constexpr uint32_t STORY = 700000036;
    static constexpr uint32_t TALK = 900001318;

    using CampaignRouteStep::EnterBattleHandler;
    using CampaignRouteStep::NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP_Handler;
    using CampaignRouteStep::OpenedChapterInfoDetailView;
    using CampaignRouteStep::OpenedChapterInfoView;
    using CampaignRouteStep::OpenSelectBattleTypeView;
    using CampaignRouteStep::OpenViewStartMove;
    bool OpenedMainUIView(Observers::INotification* note);
    void PlayStory1Comp();
    void BattleEndHandler(Battle::Model::EBattleEndType endType, uint8_t stars) override;

protected:
    void Start() override;
};

// The end of the guide: a story, the chapter page switched to chapter 2, its newest stage; entering any
// battle ends the main-line guide.
class Step02000 final : public CampaignRouteStep {
    ZEL_COMPONENT(Step02000)

public:
    Step02000() : CampaignRouteStep({81200101, 81200102, 81200103, 0}) {}
    static constexpr uint32_t STORY = 700000072;
    static constexpr uint32_t CHAPTER = 2;

    using CampaignRouteStep::NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP_Handler;
    using CampaignRouteStep::OpenedChapterInfoDetailView;
    using CampaignRouteStep::OpenSelectBattleTypeView;
    using CampaignRouteStep::OpenViewStartMove;
    bool OpenedMainUIView(Observers::INotification* note);
    void PlayStory1Comp();
    bool OpenedChapterInfoView(Observers::INotification* note) override;
    void EnterBattleHandler() override;

protected:
    void Start() override;
};

}  // namespace Zel::NewHand::Controller
