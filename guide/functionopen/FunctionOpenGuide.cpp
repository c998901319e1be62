/*
 * Gives a guide step its common life: observers are registered at start, stories and timed actions
 * call back into it, and teardown removes the observers and then runs the stored undo actions.
 * Finish hands the step to NewHandController once and m_ended remembers that. The free functions
 * in FunctionOpen fetch the controller, the UI manager or a view at the moment of the call, and a
 * missing one becomes a null or a call that does nothing. Their results can therefore be passed
 * straight into each other, as in Highlight(ViewPart(path, part)).
 */
#include "guide/functionopen/FunctionOpenGuide.h"

#include "campaign/hub/BattleTypeTemplate.h"
#include "campaign/hub/SelectBattleTypeView.h"
#include "campaign/story/StoryController.h"
#include "engine/SceneObject.h"
#include "game/FunctionType.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/StepHelpers.h"
#include "home/homenew/HomeNewCameraController.h"
#include "ui/UIMgr.h"

namespace Zel::NewHand::Controller {

thread_local FunctionOpenGuide::StoryPlayer FunctionOpenGuide::playStory;

void FunctionOpenGuide::Start() {
    StepBaseParallel::Start();
    RegisterStep();
}

void FunctionOpenGuide::OnDestroy() {
    StepBaseParallel::OnDestroy();
    if (Observers::IFacade* hub = Observers::Facade::Instance())
        for (const auto& [name, callback] : m_observed) hub->RemoveObserver(name, callback);
    m_observed.clear();
    // The list is moved out before it runs, so an undo that calls UndoOnEnd adds to the emptied
    // member and cannot disturb this loop. Two changes to the same view lie on top of each other,
    // so the later one has to come off first.
    auto undo = std::move(m_undo);
    m_undo.clear();
    for (auto it = undo.rbegin(); it != undo.rend(); ++it)
        if (*it)
            (*it)();
}

void FunctionOpenGuide::Finish() {
    if (m_ended)
        return;
    // Set before FinishStep, so that a call back into Finish returns at once.
    m_ended = true;
    if (NewHandController* guide = Guide())
        guide->FinishStep(this);
}

void FunctionOpenGuide::StoryNow(uint32_t storyId, std::function<void()> done) {
    // A set playStory replaces the controller entirely. With neither of them, done runs before
    // this call returns, so a caller must be ready for its next stage to start inside the call.
    if (playStory) {
        playStory(storyId, std::move(done));
        return;
    }
    if (Story::StoryController* stories = Story::StoryController::Instance())
        stories->PlayStory(storyId, std::move(done));
    else if (done)
        done();
}

void FunctionOpenGuide::PlayStoryThen(uint32_t storyId, std::function<void()> then) {
    // The story can outlast the guide, so the callback holds a Ref and asks it again at the end
    // instead of keeping a bare this.
    Engine::Ref<FunctionOpenGuide> self(this);
    StoryNow(storyId, [self, then = std::move(then)] {
        if (self.get() && !self->m_ended && then)
            then();
    });
}

// The action is taken by value because it must live in the coroutine's frame; a reference would
// dangle once the caller has returned.
Engine::Task FunctionOpenGuide::EndOfFrameTask(std::function<void()> act) {
    co_await Engine::EndOfFrame();
    if (act)
        act();
}

void FunctionOpenGuide::AtFrameEnd(std::function<void()> act) {
    StartCoroutine(EndOfFrameTask(std::move(act)));
}

void FunctionOpenGuide::AfterSeconds(float seconds, std::function<void()> act) {
    Invoke("AfterSeconds", seconds, std::move(act));
}

namespace FunctionOpen {

Engine::SceneObject* ViewObject(const std::string& path) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    return ui ? ui->Get(path) : nullptr;
}

Engine::SceneObject* ViewPart(const std::string& path, std::string_view part) {
    Engine::SceneObject* view = ViewObject(path);
    return view ? view->Find(part) : nullptr;
}

Engine::SceneObject* Highlight(Engine::SceneObject* target) {
    NewHandController* guide = Guide();
    // A null target gives null without reaching the controller, so a lookup that failed needs no
    // check by the caller.
    return guide && target ? guide->ExceptGameObject(target) : nullptr;
}

Engine::SceneObject* Highlight(Engine::SceneObject* target, Engine::Vector2 arrowOffset) {
    NewHandController* guide = Guide();
    return guide && target ? guide->ExceptGameObject(target, arrowOffset) : nullptr;
}

void Clear() {
    if (NewHandController* guide = Guide())
        guide->ClearExceptGameObject();
}

void ShowMask(bool show) {
    if (NewHandController* guide = Guide())
        guide->ShowMask(show);
}

void OpenGuideView() {
    if (NewHandController* guide = Guide())
        guide->OpenNewHandView();
}

void CloseGuideView() {
    if (NewHandController* guide = Guide())
        guide->CloseNewHandView();
}

void Talk(uint32_t wordId, Engine::Vector3 at) {
    if (NewHandController* guide = Guide())
        guide->GuiderTalk(wordId, at);
}

Engine::SceneObject* HubCard(uint32_t functionType) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    using Hub = MapNew::View::SelectBattleTypeView;
    Hub* hub = ui ? ui->Get<Hub>(Hub::PREFAB_PATH) : nullptr;
    auto* card = hub ? hub->GetButtonByFunc(static_cast<Game::FunctionType>(functionType)) : nullptr;
    return card ? card->gameObject() : nullptr;
}

Engine::SceneObject* SubFuncButton(uint32_t functionType) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    using PopUp = HomeNew::Model::HomeNewSubFuncView;
    PopUp* popUp = ui ? ui->Get<PopUp>(PopUp::PrefabPath) : nullptr;
    return popUp ? popUp->GetSubFuncTemplate(functionType) : nullptr;
}

void HomeBuilding(uint32_t npcId) {
    if (NewHandController* guide = Guide())
        guide->ExceptHomeNewBuilding(npcId);
}

Engine::SceneObject* MainButton(std::string_view name) {
    return MainScreenWidget(name);
}

}  // namespace FunctionOpen

}  // namespace Zel::NewHand::Controller
