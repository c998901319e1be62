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

    // Each guide's own callbacks; the work they share is below.
    virtual bool OpenedEquipNewStrengthenRefineView(Note* note) = 0;
    virtual void EquipNewStrengthenRefineViewTagsClickHandler() = 0;
    virtual const RefineGuideTerms& Terms() const = 0;

protected:
    // The four observers, in their order, and their removal.
    void RegisterRefineObservers();
    void RemoveRefineObservers();
    // The main screen: the guide's story, then the given screen's hero button.
    void MainScreenOpened(MainUI::MainUIView* view);
    // The arrangement screen opened: the shown hero's worn item of the guide's parts, or the end.
    bool ArrangeScreenNote(Note* note);
    // The detail screen opened: its refine tab, whose copy is a button.
    bool DetailScreenNote(Note* note);
    // The container's tab notice: the refine tab's closing story.
    bool TabNote(Note* note);
    // The refine panel's request sent: the click's closing story.
    bool RefineClickNote(Note* note);
    // The copy's tap: the real refine tab goes on.
    void SwitchRefineTabOn();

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
    void OpenedMainUIView(MainUI::MainUIView* view) override { MainScreenOpened(view); }
    bool OpenHeroInfoView(Note* note) override { return ArrangeScreenNote(note); }
    bool OpenedEquipNewStrengthenRefineView(Note* note) override { return DetailScreenNote(note); }
    bool EquipNewStrengthenRefineViewChangeToggle(Note* note) override { return TabNote(note); }
    bool ClickEquipNewRefineHandler(Note* note) override { return RefineClickNote(note); }
    void EquipNewStrengthenRefineViewTagsClickHandler() override { SwitchRefineTabOn(); }
    void UnRegisterStep() override { RemoveRefineObservers(); }

protected:
    void RegisterStep() override { RegisterRefineObservers(); }
};

class StepTreasureRefine final : public RefineGuide {
    ZEL_COMPONENT(StepTreasureRefine)

public:
    static const RefineGuideTerms TERMS;
    const RefineGuideTerms& Terms() const override { return TERMS; }
    void OpenedMainUIView(MainUI::MainUIView* view) override { MainScreenOpened(view); }
    bool OpenHeroInfoView(Note* note) override { return ArrangeScreenNote(note); }
    bool OpenedEquipNewStrengthenRefineView(Note* note) override { return DetailScreenNote(note); }
    bool EquipNewStrengthenRefineViewChangeToggle(Note* note) override { return TabNote(note); }
    bool ClickEquipNewRefineHandler(Note* note) override { return RefineClickNote(note); }
    void EquipNewStrengthenRefineViewTagsClickHandler() override { SwitchRefineTabOn(); }
    void UnRegisterStep() override { RemoveRefineObservers(); }

protected:
    void RegisterStep() override { RegisterRefineObservers(); }
};

}  // namespace Zel::NewHand::Controller
