#include "guide/functionopen/FunctionOpenStep.h"

#include "campaign/story/StoryController.h"
#include "engine/SceneObject.h"
#include "framework/hub/INotification.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/StepHelpers.h"

namespace Zel::NewHand::Controller {

bool IsOpenNote(const Observers::INotification* note) {
    return note && note->Type() && *note->Type() == "open";
}

bool IsCloseNote(const Observers::INotification* note) {
    return note && note->Type() && *note->Type() == "close";
}

void FunctionOpenStep::OnDestroy() {
    m_ending = true;
    StepBaseParallel::OnDestroy();
    if (Observers::IFacade* hub = Observers::Facade::Instance())
        for (const auto& [name, callback] : m_observed) hub->RemoveObserver(name, callback);
    m_observed.clear();
}

bool FunctionOpenStep::Ending() const {
    return m_ending;
}

void FunctionOpenStep::PlayStory(uint32_t storyId, std::function<void()> done) {
    if (Story::StoryController* stories = Story::StoryController::Instance())
        stories->PlayStory(storyId, std::move(done));
    else if (done)
        done();
}

Engine::Task FunctionOpenStep::Later(double seconds, std::function<void()> act) {
    co_await Engine::EndOfFrame();
    if (seconds > 0)
        co_await Engine::WaitSeconds(seconds);
    if (act)
        act();
}

NewHandController* FunctionOpenStep::Guide() {
    return NewHandController::instance;
}

void FunctionOpenStep::Open() {
    if (NewHandController* g = Guide())
        g->OpenNewHandView();
}

void FunctionOpenStep::CloseGuideView() {
    if (NewHandController* g = Guide())
        g->CloseNewHandView();
}

void FunctionOpenStep::Clear() {
    if (NewHandController* g = Guide())
        g->ClearExceptGameObject();
}

void FunctionOpenStep::Mask(bool show) {
    if (NewHandController* g = Guide())
        g->ShowMask(show);
}

Engine::SceneObject* FunctionOpenStep::Highlight(Engine::SceneObject* go) {
    NewHandController* g = Guide();
    return g && go ? g->ExceptGameObject(go) : nullptr;
}

Engine::SceneObject* FunctionOpenStep::Highlight(Engine::SceneObject* go, Engine::Vector2 offset) {
    NewHandController* g = Guide();
    return g && go ? g->ExceptGameObject(go, offset) : nullptr;
}

void FunctionOpenStep::Talk(uint32_t word, Engine::Vector3 at) {
    if (NewHandController* g = Guide())
        g->GuiderTalk(word, at);
}

void FunctionOpenStep::ForceItem(uint32_t itemId) {
    if (NewHandController* g = Guide())
        g->SpeicificItemID(itemId);
}

Engine::SceneObject* FunctionOpenStep::MainWidget(const char* name) {
    return MainScreenWidget(name);
}

bool FunctionOpenStep::ViewOpen(const char* path) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    return ui && ui->IsOpening(path);
}

void FunctionOpenStep::CloseView(const char* path) {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(path);
}

void FunctionOpenStep::EndGuide(bool closeView) {
    if (m_ending)
        return;
    m_ending = true;
    if (closeView)
        CloseGuideView();
    if (NewHandController* g = Guide())
        g->FinishStep(this);
}

void FunctionOpenStep::EndChain() {
    if (m_ending)
        return;
    m_ending = true;
    CloseGuideView();
    if (NewHandController* g = Guide())
        g->FinishChainStep(this, TRIGGER_SLOT4);
}

void FunctionOpenStep::NextPeriod(const char* nextClass) {
    if (m_ending)
        return;
    m_ending = true;
    if (NewHandController* g = Guide())
        g->FinishStepAndStartNextPeriod(this, nextClass);
}

}  // namespace Zel::NewHand::Controller
