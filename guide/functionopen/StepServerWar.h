#pragma once

#include <cstdint>

#include "guide/functionopen/StepArena.h"

namespace Zel::NewHand::Controller {

// Where the two cross-server war guides differ.
struct WarGuideTerms {
    uint32_t function;
    uint32_t mainStory;
    const char* modeView;
    uint32_t modeStory;
    const char* shopWidget;  // below the mode view's object
};

// From the main screen's battle button through the hub's card into the mode's main view, to its shop button;
// any notice of the shop ends the guide a frame later. No town building, no battle test on the main screen.
class WarGuide : public ModeOpeningGuide {
public:
    void OpenedMainUIView(MainUI::MainUIView* view) override;
    bool OpenSelectBattleTypeView(Note* note) override;
    bool OpenShopView(Note* note) override;
    bool OpenModeView(Note* note);
    virtual const WarGuideTerms& Terms() const = 0;

protected:
    uint32_t Function() const override { return Terms().function; }
    void RegisterStep() override;
    void OnDestroy() override;

private:
    // A frame after any notice of the shop.
    void OpenShopViewCoroutine();
};

class StepServerWar final : public WarGuide {
    ZEL_COMPONENT(StepServerWar)

public:
    static const WarGuideTerms TERMS;
    const WarGuideTerms& Terms() const override { return TERMS; }
};

class StepServerTeamWar final : public WarGuide {
    ZEL_COMPONENT(StepServerTeamWar)

public:
    static const WarGuideTerms TERMS;
    const WarGuideTerms& Terms() const override { return TERMS; }
};

}  // namespace Zel::NewHand::Controller
