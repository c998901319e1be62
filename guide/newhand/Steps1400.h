#pragma once

#include <cstdint>
#include <memory>

#include "engine/Task.h"
#include "guide/newhand/StepBase.h"

namespace Zel::Hero::Model {
class HeroInfo;
}

namespace Zel::NewHand::Controller {

// Hero training: the hero button, hero 9 on the formation's second seat, its detail screen's train tab and
// the first experience item until hero 9 reaches level 3 (progress stored then), then out of both screens;
// the formation screen's closing stores the progress again and finishes the step.
class Step01400 final : public StepBase {
    ZEL_COMPONENT(Step01400)

public:
    static constexpr uint32_t HERO = 9;
    static constexpr uint32_t TARGET_LEVEL = 3;
    static constexpr size_t TRAIN_TAB = 2;
    static constexpr uint32_t SEAT_TALK = 900001308;
    static constexpr uint32_t ITEM_TALK = 900001309;
    static constexpr uint32_t STORY_HERO = 700000067;
    static constexpr uint32_t STORY_DONE = 700000068;

    bool OpenedMainUIView(Observers::INotification* note);
    bool OpenedHeroArrangeView(Observers::INotification* note);
    bool HeroArrangeViewChangeHero(Observers::INotification* note);
    bool OpenedHeroDetailView(Observers::INotification* note);
    void HeroDetailViewChangeTagHandler();
    void SetExpHandler(uint64_t guid, uint32_t oldExp, uint32_t newExp);
    void SetLevelHandler(uint64_t guid, uint32_t oldLevel, uint32_t newLevel,
                         std::shared_ptr<const Hero::Model::HeroInfo> old);
    void PlayStory1Comp();
    void PlayStory2Comp();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Task PointToSecondSeat();
    Engine::Task AfterExperience();
    void RestartExperienceTask();
    bool m_heroHooked = false;
};

}  // namespace Zel::NewHand::Controller
