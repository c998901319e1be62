#pragma once

#include <cstdint>
#include <functional>

#include "framework/Hook.h"
#include "guide/functionopen/StepArena.h"

namespace Zel::NewHand::Controller {

// Where the two cross-server war guides differ.
struct WarGuideTerms {
    uint32_t function;
    uint32_t mainStory;
    const char* modeView;
    uint32_t modeStory;
};

// From the main screen's battle button through the hub's card into the mode's main view, to its shop button;
// any notice of the shop ends the guide a frame later. No town building, no battle test on the main screen.
class WarGuide : public ModeOpeningGuide {
public:
    void OpenedMainUIView(MainUI::MainUIView* view) override;
    bool OpenSelectBattleTypeView(Note* note) override;
    bool OpenShopView(Note* note) override;
    virtual const WarGuideTerms& Terms() const = 0;

protected:
    uint32_t Function() const override { return Terms().function; }
    void RegisterStep() override;

public:
    void UnRegisterStep() override;

protected:
    // Each guide observes its own mode view with its own handler.
    virtual void ObserveModeView() = 0;
    // The shop button of the mode view on the object given; null when there is none.
    virtual Engine::SceneObject* ShopWidget(Engine::SceneObject* modeView) const = 0;
    // The mode view's "open": the guide view opens, and the routine runs at the end of the frame.
    bool ModeViewOpened(Note* note, std::function<void()> routine);
    // The mode view's story, then its shop button.
    void ModeViewRoutine();

private:
    // A frame after any notice of the shop.
    void OpenShopViewCoroutine();
};

class StepServerWar final : public WarGuide {
    ZEL_COMPONENT(StepServerWar)

public:
    static const WarGuideTerms TERMS;
    const WarGuideTerms& Terms() const override { return TERMS; }
    bool OpenServerWarView(Note* note);
    // `ServerWarView.btnShop` of the view on the object given; the war stands above the guide and installs
    // it.
    ZEL_HOOK static thread_local std::function<Engine::SceneObject*(Engine::SceneObject* view)> btnShop;

protected:
    void ObserveModeView() override;
    Engine::SceneObject* ShopWidget(Engine::SceneObject* modeView) const override;

private:
    void OpenServerWarViewCoroutine();
};

class StepServerTeamWar final : public WarGuide {
    ZEL_COMPONENT(StepServerTeamWar)

public:
    static const WarGuideTerms TERMS;
    const WarGuideTerms& Terms() const override { return TERMS; }
    bool OpenServerTeamMainView(Note* note);
    // `ServerTeamMainView.shopBtn` of the view on the object given; the team war installs it.
    ZEL_HOOK static thread_local std::function<Engine::SceneObject*(Engine::SceneObject* view)> shopBtn;

protected:
    void ObserveModeView() override;
    Engine::SceneObject* ShopWidget(Engine::SceneObject* modeView) const override;

private:
    void OpenServerTeamMainViewCoroutine();
};

}  // namespace Zel::NewHand::Controller
