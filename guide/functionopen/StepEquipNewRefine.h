#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "guide/functionopen/FunctionOpenStep.h"

namespace Zel::NewHand::Controller {

// Where the two refine guides differ.
struct RefineGuideTerms {
    const char* trigger;
    uint32_t mainStory;
    // The arrangement screen's and the detail screen's "open" open the guide view first (else: clear).
    bool reopenGuideView;
    // The parts looked for on the shown hero, in order, with the slot each highlights.
    std::vector<std::pair<uint32_t, size_t>> parts;
    uint32_t tabStory;
    uint32_t clickStory;
};

// From the main screen to the arrangement screen, a worn item's slot, the refine tab of its detail screen,
// and a closing story when that tab opens (or a refine request is sent). The terms tell the twins apart.
class RefineGuide : public FunctionOpenStep {
public:
    static constexpr int32_t REFINE_TAB = 2;
    static constexpr float TAB_ARROW_X = 31;

    void OpenedMainUIView(MainUI::MainUIView* view) override;
    bool OpenHeroInfoView(Note* note) override;
    bool OpenedEquipNewStrengthenRefineView(Note* note);
    bool EquipNewStrengthenRefineViewChangeToggle(Note* note) override;
    bool ClickEquipNewRefineHandler(Note* note) override;
    void EquipNewStrengthenRefineViewTagsClickHandler();
    virtual const RefineGuideTerms& Terms() const = 0;

    void UnRegisterStep() override;

protected:
    void RegisterStep() override;

private:
    void FirstAction();
    void PointAtWornSlot();
    void PointAtRefineTab();
    void ClosingStory(uint32_t story);
};

class StepEquipNewRefine final : public RefineGuide {
    ZEL_COMPONENT(StepEquipNewRefine)

public:
    static const RefineGuideTerms TERMS;
    const RefineGuideTerms& Terms() const override { return TERMS; }
};

class StepTreasureRefine final : public RefineGuide {
    ZEL_COMPONENT(StepTreasureRefine)

public:
    static const RefineGuideTerms TERMS;
    const RefineGuideTerms& Terms() const override { return TERMS; }
};

}  // namespace Zel::NewHand::Controller
