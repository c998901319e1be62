/*
 * Common ground for the feature guides: highlighting real objects through copies, playing stories,
 * delaying actions and cleaning up. The highlight helpers go through the guide controller and
 * return null when it or the target is absent, so callers must test the result. Observers and undo
 * actions gathered while a guide runs are released in OnDestroy, whichever way it ends.
 */
#include "guide/functionopen/FeatureGuideStep.h"

#include "campaign/hub/BattleTypeTemplate.h"
#include "campaign/hub/SelectBattleTypeView.h"
#include "campaign/story/StoryController.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIToggle.h"
#include "game/FunctionType.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/StepHelpers.h"
#include "home/homenew/HomeNewCameraController.h"
#include "home/homenew/HomeNewProxy.h"

namespace Zel::NewHand::Controller {

void FeatureGuideStep::OnDestroy() {
    if (Observers::IFacade* hub = Observers::Facade::Instance())
        for (const auto& [name, callback] : m_observed) hub->RemoveObserver(name, callback);
    m_observed.clear();
    std::vector<std::function<void()>> undo;
    // The list is moved to a local one before running, so an undo that calls OnGone cannot
    // invalidate the loop.
    undo.swap(m_undo);
    for (auto& act : undo)
        if (act)
            act();
    StepBaseParallel::OnDestroy();
}

void FeatureGuideStep::PlayStory(uint32_t storyId, std::function<void()> done) {
    if (Story::StoryController* stories = Story::StoryController::Instance())
        stories->PlayStory(storyId, std::move(done));
    else if (done)
        done();
}

void FeatureGuideStep::Later(std::function<void()> act, float seconds) {
    StartCoroutine(LaterTask(std::move(act), seconds));
}

// Static, with its arguments taken by value: the coroutine owns the action across its waits and
// does not touch the guide itself.
Engine::Task FeatureGuideStep::LaterTask(std::function<void()> act, float seconds) {
    // This wait happens even for 0 seconds, so the action never runs inside the call to Later.
    // With 0.3 it runs 0.3 seconds after the end of the frame.
    co_await Engine::EndOfFrame();
    if (seconds > 0)
        co_await Engine::WaitSeconds(seconds);
    if (act)
        act();
}

void FeatureGuideStep::End() {
    if (NewHandController* guide = NewHandController::instance) {
        guide->CloseNewHandView();
        guide->FinishStep(this);
    }
}

void FeatureGuideStep::GuideToHomeBuilding(uint32_t npcId) {
    if (NewHandController* guide = NewHandController::instance)
        guide->ExceptHomeNewBuilding(npcId);
}

Engine::SceneObject* FeatureGuideStep::HighlightTabCopy(Engine::UIToggle* real) {
    NewHandController* guide = NewHandController::instance;
    if (!guide || !real)
        return nullptr;
    Engine::SceneObject* copy = guide->ExceptGameObject(real->gameObject());
    if (!copy)
        return nullptr;
    // Removed at once, not at the end of the frame, so the copy does not act as a second toggle
    // beside the real one.
    if (Engine::UIToggle* toggle = copy->GetComponent<Engine::UIToggle>())
        Engine::SceneObject::DestroyImmediate(toggle);
    // A button that came with the copied object is reused, so the copy does not get two.
    Engine::UIButton* button = copy->GetComponent<Engine::UIButton>();
    if (!button)
        button = copy->AddComponent<Engine::UIButton>();
    // Holds a reference that can become empty, not a raw pointer: if the real tab is destroyed
    // while the copy is up, a tap does nothing.
    Engine::Ref<Engine::UIToggle> target(real);
    button->onClick.Add(button, std::function<void()>([target] {
                            if (Engine::UIToggle* t = target.get())
                                t->value(true);
                        }));
    return copy;
}

Engine::SceneObject* FeatureGuideStep::Highlight(Engine::SceneObject* go, Engine::Vector2 offset) {
    NewHandController* guide = NewHandController::instance;
    return guide && go ? guide->ExceptGameObject(go, offset) : nullptr;
}

Engine::SceneObject* FeatureGuideStep::HubCard(uint32_t function) {
    using Hub = MapNew::View::SelectBattleTypeView;
    Hub* hub = OpenedView<Hub>(Hub::PREFAB_PATH);
    // Null both when the hub is not open and when it has no card for the function.
    auto* card = hub ? hub->GetButtonByFunc(static_cast<Game::FunctionType>(function)) : nullptr;
    return card ? card->gameObject() : nullptr;
}

Engine::SceneObject* FeatureGuideStep::SubFuncButton(uint32_t function) {
    using Popup = HomeNew::Model::HomeNewSubFuncView;
    Popup* popup = OpenedView<Popup>(Popup::PrefabPath);
    return popup ? popup->GetSubFuncTemplate(function) : nullptr;
}

}  // namespace Zel::NewHand::Controller
