/*
 * Points the static guide slots of BaseView at the NewHand controller and proxy, which are read
 * again on each call. A finger or highlight first opens the guide view and is given up if that
 * fails; clearing and closing just need a controller.
 */
#include "features/GuideLinks.h"

#include "engine/Vector.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/NewHandProxy.h"
#include "ui/BaseView.h"

namespace Zel::Features {

namespace {
using NewHand::Controller::NewHandController;

// Drops z, since the guide takes flat offsets: (3, 4, 5) becomes (3, 4).
Engine::Vector2 Flat(Engine::Vector3 offset) {
    return Engine::Vector2{offset.x, offset.y};
}
}  // namespace

void LinkGuide() {
    using UI::BaseView;
    BaseView::guideRunning = [] {
        const NewHand::Model::NewHandProxy* guide = NewHand::Model::NewHandProxy::instance;
        return guide && (guide->InNewHand() || !guide->CurrentFunctionOpenName().empty());
    };
    // A finger is only an arrow: the real object stays usable, nothing else is masked.
    BaseView::showGuideFinger = [](Engine::SceneObject* target, Engine::Vector3 offset) {
        NewHandController* guide = NewHandController::instance;
        // The target is tested before OpenNewHandView is called, so a null target doesn't open the
        // guide view for nothing.
        if (!guide || !target || !guide->OpenNewHandView())
            return;
        guide->SetArrowTargetInCommonGame(target, Flat(offset));
    };
    BaseView::highlightGuide = [](Engine::SceneObject* target, Engine::Vector3 offset) {
        NewHandController* guide = NewHandController::instance;
        if (!guide || !target || !guide->OpenNewHandView())
            return;
        guide->ExceptGameObject(target, Flat(offset));
    };
    BaseView::clearGuideHighlight = [] {
        if (NewHandController* guide = NewHandController::instance)
            guide->ClearExceptGameObject();
    };
    BaseView::closeGuideView = [] {
        if (NewHandController* guide = NewHandController::instance)
            guide->CloseNewHandView();
    };
}

}  // namespace Zel::Features
