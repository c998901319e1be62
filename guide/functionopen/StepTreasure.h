#pragma once

#include "engine/Object.h"
#include "guide/functionopen/FunctionOpenStep.h"

namespace Zel::NewHand::Controller {

// Treasure robbing opens: from the home-town building of NPC 3 (or the battle-mode hub) to the treasure view,
// its top fragment button, then the first rob target with only the single rob left; any battle ends it.
class StepTreasure final : public FunctionOpenStep {
    ZEL_COMPONENT(StepTreasure)

public:
    static constexpr uint32_t FUNCTION = 76, NPC = 3;
    static constexpr uint32_t STORY_START = 700000041, STORY_HUB = 700000042;
    static constexpr const char* SUB_FUNC_VIEW = "ui/home/home_sub_func_view";
    static constexpr const char* TREASURE_VIEW = "ui/treasure/treasure_view";
    static constexpr const char* LIST_VIEW = "ui/treasure/treasure_list_view";

    void OpenedMainUIView(MainUI::MainUIView* view) override;
    bool OpenedHomeNewSubFuncViewHandler(Note* note);
    bool OpenSelectBattleTypeView(Note* note) override;
    bool OpenTreasureView(Note* note);
    bool OpenTreasureListView(Note* note);
    void GotTreasureList();
    void EnterBattleHandler() override;
    // The copy of the first target now shown (null when none).
    Engine::SceneObject* TargetCopy() const { return m_targetCopy.get(); }

protected:
    void RegisterStep() override;
    void OnDestroy() override;

public:
    void UnRegisterStep() override;

private:
    Engine::Ref<Engine::SceneObject> m_targetCopy;
    bool m_listHooked = false;
};

}  // namespace Zel::NewHand::Controller
