#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILayoutTarget.h"
#include "framework/Hook.h"
#include "ui/util/UIUtil.h"

namespace Zel::UI {

// The base of the views. On creation a view follows its delegates (RegisterDelegates) and then sets its fixed
// parts (InitFixedObjects); at its first frame OnStartProc runs; on destruction it stops following them
// (UnregisterDelegates). ClickClose plays the close animation of `core` (the view's own object when it has
// none) and then RealClose, which closes the view through the view manager by its path (its object's name).
// Layouts bind "ClickClose" and "RealClose" as handlers and set `core` by path.
class BaseView : public Engine::Component, public Engine::UILayoutTarget {
public:
    Engine::Ref<Engine::SceneObject> core;
    UIUtil::EViewAniType closeAniType = UIUtil::EViewAniType::FullScreenView;

    virtual void ClickClose();
    virtual void RealClose();
    // The guide finger's target, shifted by `offset`.
    void SetFigureObject(Engine::SceneObject* target, Engine::Vector3 offset = {});
    // Points the guide finger at the target unless a function-open guide or the tutorial is running. The
    // guide installs the hooks; without them nothing runs and the finger is only noted. A view that showed
    // the finger takes it away when it goes, unless a guide runs by then.
    void ShowFinger();
    void ShowFinger(Engine::SceneObject* target, Engine::Vector3 offset = {}) {
        SetFigureObject(target, offset);
        ShowFinger();
    }
    // This view showed the finger (the guide steps read it; the view clears it when it takes the finger
    // away).
    bool hasShownFinger = false;
    // The finger may point now: one flag every view shares with the guide (the chapter map and the main
    // screen set it when they point, and clear it when a guide or a covering view keeps the finger away).
    static thread_local bool shouldShowFinger;
    ZEL_HOOK static thread_local std::function<bool()> guideRunning;
    ZEL_HOOK static thread_local std::function<void(Engine::SceneObject* target, Engine::Vector3 offset)>
        showGuideFinger;
    // The guide's view for the views below it: opens it and makes `target` the only object that takes
    // touches, its arrow shifted by `offset`; removes the highlight (the view stays); closes the view.
    ZEL_HOOK static thread_local std::function<void(Engine::SceneObject* target, Engine::Vector3 offset)>
        highlightGuide;
    ZEL_HOOK static thread_local std::function<void()> clearGuideHighlight;
    ZEL_HOOK static thread_local std::function<void()> closeGuideView;
    // The object the finger of this view points at; null when it was not shown.
    Engine::SceneObject* FingerTarget() const { return hasShownFinger ? m_figureObject.get() : nullptr; }
    // The layout path the view was opened under.
    std::string ViewPath() const;

    bool SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) override;

protected:
    virtual void RegisterDelegates() {}
    virtual void UnregisterDelegates() {}
    virtual void InitFixedObjects() {}
    virtual void OnStartProc() {}

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::SceneObject> m_figureObject;
    Engine::Vector3 m_figureOffset;
};

}  // namespace Zel::UI
