#pragma once

#include <cstdint>

#include "guide/functionopen/FunctionOpenStep.h"

namespace Zel::Hero::Model {
class HeroInfo;
}

namespace Zel::NewHand::Controller {

// Hero awakening: the bottom-right menu's awakening button, a closing story when the view opens.
class StepHeroAwake final : public FunctionOpenStep {
    ZEL_COMPONENT(StepHeroAwake)

public:
    static constexpr const char* HERO_AWAKE_VIEW = "ui/heroawake/hero_awake_view";
    void OpenedMainUIView(MainUI::MainUIView* view) override;
    bool OpenedMainUISubMenu(Note* note) override;
    bool OpenHeroAwakeView(Note* note);

    void UnRegisterStep() override;

protected:
    void RegisterStep() override;

private:
    void StoryDone();
    void EndStoryDone();
};

// Hero wings: hero button, train button, the detail screen's wings tab, a closing story on that tab.
class StepHeroWing final : public FunctionOpenStep {
    ZEL_COMPONENT(StepHeroWing)

public:
    static constexpr uint32_t WING_FUNCTION = 105;
    void OpenedMainUIView(MainUI::MainUIView* view) override;
    bool OpenHeroInfoView(Note* note) override;
    bool OpenHeroDetailView(Note* note) override;
    bool HeroViewChangeToggle(Note* note) override;
    // That hero's wings tab opens the activation instead of the tab and reports nothing to wait for.
    static bool NothingToWaitFor(const Hero::Model::HeroInfo* hero);

    void UnRegisterStep() override;

protected:
    void Start() override;

private:
    // The wings tab shown: the closing story, a frame later.
    Engine::Task HeroViewChangeToggleCoroutine();
    void EndStoryDone();
};

// A refine guide without a lesson of its own: it ends as soon as the main screen shows.
class StepHeroRefine final : public FunctionOpenStep {
    ZEL_COMPONENT(StepHeroRefine)

public:
    void OpenedMainUIView(MainUI::MainUIView* view) override;
};

}  // namespace Zel::NewHand::Controller
