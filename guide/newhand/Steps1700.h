#pragma once

#include <cstdint>
#include <memory>

#include "engine/Task.h"
#include "guide/newhand/StepBase.h"

namespace Zel::Hero::Model {
class HeroInfo;
}

namespace Zel::NewHand::Controller {

// Strengthening the main hero: the hero button, the formation screen's detail button, the detail screen's
// strengthen tab and button, the result and its story, then out of both screens; the formation screen's
// closing stores the progress and finishes the step.
class Step01700 final : public StepBase {
    ZEL_COMPONENT(Step01700)

public:
    static constexpr uint32_t ITEM = 125000060;
    static constexpr uint32_t ITEM_NEEDED = 45;
    static constexpr uint32_t TALK = 900001317;
    static constexpr uint32_t STORY = 700000071;
    static constexpr size_t STRENGTHEN_TAB = 3;

    bool OpenedMainUIView(Observers::INotification* note);
    bool OpenedHeroArrangeView(Observers::INotification* note);
    bool OpenedHeroDetailView(Observers::INotification* note);
    bool OpenedStrengthenSuccessView(Observers::INotification* note);
    void SetStrengthenLevelHandler(uint64_t guid, uint32_t oldLevel, uint32_t newLevel,
                                   std::shared_ptr<const Hero::Model::HeroInfo> old);
    void HeroDetailViewChangeTagHandler();
    void PlayStory1Comp();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Task PointToDetailButton();
    bool m_heroHooked = false;
};

}  // namespace Zel::NewHand::Controller
