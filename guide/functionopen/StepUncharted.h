#pragma once

#include "engine/Object.h"
#include "guide/functionopen/FunctionOpenStep.h"

namespace Zel::NewHand::Controller {

// The uncharted floors open. Before a battle: main screen, the hub's card, the newest floor, the third
// difficulty. After it: the shop button of the uncharted main view; any shop note ends it.
class StepUncharted final : public FunctionOpenStep {
    ZEL_COMPONENT(StepUncharted)

public:
    static constexpr uint32_t FUNCTION = 109;
    // The crusade's guide plays the same two stories; they look copied from it but are kept as they are.
    static constexpr uint32_t STORY_START = 700000027, STORY_SHOP = 700000028;
    static constexpr size_t DIFFICULTY = 2;
    static constexpr const char* MAIN_VIEW = "ui/uncharted/uncharted_main_view";
    static constexpr const char* CHOOSE_DIFF_VIEW = "ui/uncharted/uncharted_choose_diff_view";
    static constexpr const char* REFRESHED_STAGES = "NEW_HAND_REFRESHED_UNCHARTED_STAGE_LIST";

    void OpenedMainUIView(MainUI::MainUIView* view) override;
    bool OpenSelectBattleTypeView(Note* note) override;
    bool OpenUnchartedMainView(Note* note);
    bool OpenUnchartedChooseDiffView(Note* note);
    bool RefreshedUnchartedStages(Note* note);
    bool OpenShopView(Note* note) override;
    void EnterBattleHandler() override;
    // The base's pairs for the hub and the shop, then the guide's own.
    void UnRegisterStep() override;

protected:
    void RegisterStep() override;
    // Its own observers go first, then the engine's teardown.
    void OnDestroy() override;

private:
    void PointAtCopyButton();

    Engine::Ref<Engine::SceneObject> m_mainScreen;
};

}  // namespace Zel::NewHand::Controller
