#pragma once

#include <cstdint>

#include "engine/Task.h"
#include "guide/newhand/StepBase.h"

namespace Zel::NewHand::Controller {

// The first recruitment: the main screen's recruitment button, the normal draw, the single draw, the result
// with its story, and the window's closing, which stores the progress and finishes the step.
class Step00900 final : public StepBase {
    ZEL_COMPONENT(Step00900)

public:
    static constexpr uint32_t HERO = 6;
    static constexpr uint32_t STORY = 700000002;
    static constexpr uint32_t TALK = 900001304;

    bool OpenedMainUIView(Observers::INotification* note);
    bool OpenViewStartMove(Observers::INotification* note);
    bool OpenedLotteryView(Observers::INotification* note);
    bool OpenedLotteryChooseView(Observers::INotification* note);
    bool OpenedLotteryRewardView(Observers::INotification* note);
    bool LotteryRewardViewCloseModel(Observers::INotification* note);
    void PlayStory1Comp();

protected:
    void Start() override;
    void OnDestroy() override;
};

// The third formation seat: the hero button, the formation screen's third seat, the hero picker, a story
// after the picker closes (progress stored then), and the formation screen's closing, which finishes the
// step.
class Step01100 final : public StepBase {
    ZEL_COMPONENT(Step01100)

public:
    static constexpr uint32_t HERO = 6;
    static constexpr uint32_t STORY = 700000066;
    static constexpr uint32_t HERO_TALK = 900001307;
    static constexpr uint32_t SEAT_TALK = 900001308;
    static constexpr const char* HERO_LIST_VIEW = "ui/hero/hero_list_view";

    bool OpenedMainUIView(Observers::INotification* note);
    bool OpenedHeroArrangeView(Observers::INotification* note);
    bool OpenedHeroListView(Observers::INotification* note);
    void PlayStory2Comp();
    void ClosedHeroListView();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Task PointToThirdSeat();
    Engine::Task StoryAfterThePicker();
};

}  // namespace Zel::NewHand::Controller
