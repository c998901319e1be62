/*
 * Gives views a common life cycle, a two-stage close and a guide finger. ClickClose starts the
 * closing animation, which is handed the message name "RealClose"; RealClose then asks UIMgr to
 * close the path stored as the object's name. The finger goes through thread-local hooks, which
 * may be empty.
 */
#include "ui/BaseView.h"

#include "engine/ui/UILayoutValue.h"
#include "ui/UIMgr.h"

namespace Zel::UI {

void BaseView::Awake() {
    // A `core` set by the layout wins; the child named "core" is only a fallback.
    if (!core) {
        if (Engine::SceneObject* found = gameObject()->FindChild("core"))
            core = found;
    }
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
    RegisterDelegates();
    InitFixedObjects();
}

void BaseView::Start() {
    OnStartProc();
}

void BaseView::OnDestroy() {
    // The finger this view showed goes with it; a guide that began since keeps its view.
    if (hasShownFinger && closeGuideView && !(guideRunning && guideRunning()))
        closeGuideView();
    hasShownFinger = false;
    m_figureObject = nullptr;
    UnregisterDelegates();
}

std::string BaseView::ViewPath() const {
    return gameObject() ? gameObject()->name() : std::string();
}

void BaseView::ClickClose() {
    Engine::SceneObject* target = core ? core.get() : gameObject();
    UIUtil::PlayCloseViewAni(target, gameObject(), "RealClose", closeAniType);
}

void BaseView::RealClose() {
    // The path is the object's name, so renaming an open view leaves it unable to close itself.
    if (UIMgr* ui = UIMgr::Instance())
        ui->Close(ViewPath());
}

thread_local bool BaseView::shouldShowFinger = false;
thread_local std::function<bool()> BaseView::guideRunning;
thread_local std::function<void(Engine::SceneObject*, Engine::Vector3)> BaseView::showGuideFinger;
thread_local std::function<void(Engine::SceneObject*, Engine::Vector3)> BaseView::highlightGuide;
thread_local std::function<void()> BaseView::clearGuideHighlight;
thread_local std::function<void()> BaseView::closeGuideView;

void BaseView::SetFigureObject(Engine::SceneObject* target, Engine::Vector3 offset) {
    m_figureObject = target;
    m_figureOffset = offset;
}

void BaseView::ShowFinger() {
    hasShownFinger = false;
    Engine::SceneObject* target = m_figureObject.get();
    if (!target || (guideRunning && guideRunning()))
        return;
    // Noted before the hook is checked, so FingerTarget() answers even when no guide is installed.
    hasShownFinger = true;
    if (showGuideFinger)
        showGuideFinger(target, m_figureOffset);
}

bool BaseView::SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) {
    if (key == "core") {
        core = value.Object();
        // A path that resolves to no object is reported as a failed property.
        return core.assigned();
    }
    return false;
}

}  // namespace Zel::UI
