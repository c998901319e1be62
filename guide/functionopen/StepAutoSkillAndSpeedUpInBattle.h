#pragma once

#include <cstdint>

#include "engine/Object.h"
#include "guide/functionopen/FunctionOpenStep.h"

namespace Engine {
class UIToggle;
}

namespace Zel::NewHand::Controller {

// Inside a battle: the battle waits while the player switches automatic skills on and, at normal speed,
// raises the speed.
class StepAutoSkillAndSpeedUpInBattle final : public FunctionOpenStep {
    ZEL_COMPONENT(StepAutoSkillAndSpeedUpInBattle)

public:
    static constexpr uint32_t SPEC_MAP_ID = 510020010;
    static constexpr uint32_t TALK_AUTO = 900001130;
    static constexpr uint32_t TALK_SPEED = 900001131;

    void OpenedMainUIView(MainUI::MainUIView*) override {}
    bool ClickedAutoSkillHandler(Note* note);
    bool ClickedSpeedUpHandler(Note* note);
    void ChangeAutoSkillToggle();

protected:
    // Not the base's start: no battle counter and no main-screen observer.
    void Start() override;
    void OnDestroy() override;
    void RegisterStep() override;

private:
    void OnStartNewHand();
    void Resume();
    Engine::Ref<Engine::UIToggle> _originToggle;
};

}  // namespace Zel::NewHand::Controller
