#pragma once

#include <cstdint>

#include "engine/Task.h"
#include "guide/newhand/StepBase.h"

namespace Zel::NewHand::Controller {

// The second formation seat: a story, the hero button, the formation screen's second seat, the hero picker, a
// story after the picker closes and the formation screen's close button; its closing stores the progress and
// finishes the step a frame later.
class Step00700 final : public StepBase {
    ZEL_COMPONENT(Step00700)

public:
    static constexpr uint32_t HERO = 9;
    static constexpr uint32_t STORY_HERO = 700000001;
    static constexpr uint32_t STORY_PICKED = 700000065;
    static constexpr const char* HERO_LIST_VIEW = "ui/hero/hero_list_view";

    bool OpenedMainUIView(Observers::INotification* note);
    bool OpenedHeroArrangeView(Observers::INotification* note);
    bool OpenedHeroListView(Observers::INotification* note);
    void PlayStory1Comp();
    void PlayStory2Comp();
    void ClosedHeroListView();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Task PointToSecondSeat();
    Engine::Task FinishNextFrame();
    Engine::Task StoryAfterThePicker();
};

}  // namespace Zel::NewHand::Controller
