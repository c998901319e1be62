/*
 * Carries a guide step from start to end: Start registers its observers, handlers move the
 * overlay's highlight from control to control, and EndGuide, EndChain or NextPeriod hands the step
 * back to NewHandController. These exits and OnDestroy share m_ending, which lets an end happen
 * once and silences stories that finish late. The static overlay and view helpers fetch what they
 * need at the moment of the call and give null or do nothing when it is missing, so a delayed
 * callback can use them without holding pointers. Changes to real views are kept as undo actions
 * and rolled back on destruction.
 */
#include "guide/functionopen/FunctionOpenStep.h"

#include "campaign/hub/BattleTypeTemplate.h"
#include "campaign/hub/SelectBattleTypeView.h"
#include "campaign/story/StoryController.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIToggle.h"
#include "framework/hub/INotification.h"
#include "framework/log/MDebug.h"
#include "game/FunctionType.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/StepHelpers.h"
#include "home/homenew/HomeNewCameraController.h"

namespace Zel::NewHand::Controller {

// A null note or one without a type counts as neither open nor close, so both checks give false
// for it.
bool IsOpenNote(const Observers::INotification* note) {
    return note && note->Type() && *note->Type() == "open";
}

bool IsCloseNote(const Observers::INotification* note) {
    return note && note->Type() && *note->Type() == "close";
}

thread_local FunctionOpenStep::StoryPlayer FunctionOpenStep::playStory;

void FunctionOpenStep::Start() {
    StepBaseParallel::Start();
    RegisterStep();
}

void FunctionOpenStep::OnDestroy() {
    // Set before anything else, so that an exit called during the teardown below returns at once
    // and a story ending there does not start another stage.
    m_ending = true;
    StepBaseParallel::OnDestroy();
    // A step may have unregistered itself earlier. The flag is set in this class's UnRegisterStep,
    // so an override has to call that version, or its observers would be removed a second time
    // here and the ones added by Observe would stay.
    if (!m_unregistered)
        UnRegisterStep();
    // Moved out first, so an undo that adds another one does not change the list being walked.
    auto undo = std::move(m_undo);
    m_undo.clear();
    for (auto it = undo.rbegin(); it != undo.rend(); ++it)
        if (*it)
            (*it)();
}

void FunctionOpenStep::UnRegisterStep() {
    m_unregistered = true;
    if (Observers::IFacade* hub = Observers::Facade::Instance())
        for (const auto& [name, callback] : m_observed) hub->RemoveObserver(name, callback);
    m_observed.clear();
}

void FunctionOpenStep::CountBattleAndHideMask() {
    // The qualified call reaches the base version directly, so a step's own EnterBattleHandler can
    // call this method without ending up in itself again.
    StepBaseParallel::EnterBattleHandler();
    Clear();
    Mask(false);
}

bool FunctionOpenStep::Ending() const {
    return m_ending;
}

void FunctionOpenStep::PlayStory(uint32_t storyId, std::function<void()> done) {
    // With no replacement player and no story controller, done runs inside this call. A step's
    // next stage can thus begin before the line after PlayStory is reached.
    if (playStory) {
        playStory(storyId, std::move(done));
        return;
    }
    if (Story::StoryController* stories = Story::StoryController::Instance())
        stories->PlayStory(storyId, std::move(done));
    else if (done)
        done();
}

void FunctionOpenStep::PlayStoryThen(uint32_t storyId, std::function<void()> then) {
    Engine::Ref<FunctionOpenStep> self(this);
    PlayStory(storyId, [self, then = std::move(then)] {
        // Two different cases are caught: the Ref gives null once the step is destroyed, and
        // Ending covers the time between an exit and that destruction.
        if (FunctionOpenStep* step = self.get(); step && !step->Ending() && then)
            then();
    });
}

Engine::Task FunctionOpenStep::Later(double seconds, std::function<void()> act) {
    // The end of the frame is awaited even for zero seconds. With seconds = 0.3 the action runs
    // 0.3 s after the end of this frame; with 0 or a negative value it runs at the end of the
    // frame itself.
    co_await Engine::EndOfFrame();
    if (seconds > 0)
        co_await Engine::WaitSeconds(seconds);
    if (act)
        act();
}

void FunctionOpenStep::AtFrameEnd(std::function<void()> act, double seconds) {
    StartCoroutine(Later(seconds, std::move(act)));
}

void FunctionOpenStep::AfterSeconds(float seconds, std::function<void()> act) {
    Invoke("AfterSeconds", seconds, std::move(act));
}

void FunctionOpenStep::UndoOnEnd(std::function<void()> undo) {
    m_undo.push_back(std::move(undo));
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

Engine::SceneObject* FunctionOpenStep::MainWidget(const MainScreenButton& button) {
    return MainScreenWidget(button);
}

bool FunctionOpenStep::ViewOpen(const char* path) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    return ui && ui->IsOpening(path);
}

void FunctionOpenStep::CloseView(const char* path) {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(path);
}

Engine::SceneObject* FunctionOpenStep::ViewObject(const std::string& path) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    return ui ? ui->Get(path) : nullptr;
}

Engine::SceneObject* FunctionOpenStep::ViewPart(const std::string& path, std::string_view part) {
    Engine::SceneObject* view = ViewObject(path);
    return view ? view->Find(part) : nullptr;
}

Engine::SceneObject* FunctionOpenStep::HubCard(uint32_t function) {
    using Hub = MapNew::View::SelectBattleTypeView;
    Hub* hub = Get<Hub>(Hub::PREFAB_PATH);
    auto* card = hub ? hub->GetButtonByFunc(static_cast<Game::FunctionType>(function)) : nullptr;
    return card ? card->gameObject() : nullptr;
}

Engine::SceneObject* FunctionOpenStep::SubFuncButton(uint32_t function) {
    using PopUp = HomeNew::Model::HomeNewSubFuncView;
    PopUp* popUp = Get<PopUp>(PopUp::PrefabPath);
    return popUp ? popUp->GetSubFuncTemplate(function) : nullptr;
}

void FunctionOpenStep::HomeBuilding(uint32_t npcId) {
    if (NewHandController* g = Guide())
        g->ExceptHomeNewBuilding(npcId);
}

void FunctionOpenStep::OpenAtHomeBuilding(uint32_t npcId) {
    Open();
    HomeBuilding(npcId);
}

Engine::SceneObject* FunctionOpenStep::HighlightTabCopy(Engine::UIToggle* real, std::function<void()> onTap) {
    return TabCopyAsButton(real ? Highlight(real->gameObject()) : nullptr, std::move(onTap));
}

Engine::SceneObject* FunctionOpenStep::HighlightToggleCopy(Engine::UIToggle* real, int group,
                                                           std::function<void()> chain) {
    Engine::SceneObject* clone = real ? Highlight(real->gameObject()) : nullptr;
    Engine::UIToggle* copy = clone ? clone->GetComponent<Engine::UIToggle>() : nullptr;
    // Without a toggle on the copy the highlight still stands, but nothing is connected to it and
    // chain will not run from it.
    if (!copy)
        return clone;
    // The group is assigned before the listener is added, so a change this might set off does not
    // start chain.
    copy->group = group;
    Engine::Ref<FunctionOpenStep> self(this);
    // The listener may fire more than once, so chain is copied into each frame task and not moved.
    // The Ref covers a change that arrives after the step is gone.
    copy->onChange.Add(copy, [self, chain](Engine::UIToggle*) {
        if (FunctionOpenStep* step = self.get())
            step->AtFrameEnd(chain);
    });
    return clone;
}

void FunctionOpenStep::EndGuide(bool closeView) {
    if (m_ending)
        return;
    // Set before the overlay closes and the controller is called, so a nested exit does nothing.
    // From here on callbacks of PlayStoryThen are dropped too, so a closing story has to end
    // before this is called, and the exit belongs in its callback.
    m_ending = true;
    if (closeView)
        CloseGuideView();
    if (NewHandController* g = Guide())
        g->FinishStep(this);
}

// Differs from EndGuide in that the overlay is closed in every case and the controller is given
// TRIGGER_SLOT4 along with the step. Whichever exit comes first wins; the others then return at
// their first check.
void FunctionOpenStep::EndChain() {
    if (m_ending)
        return;
    m_ending = true;
    CloseGuideView();
    if (NewHandController* g = Guide())
        g->FinishChainStep(this, TRIGGER_SLOT4);
}

// The overlay is not closed here. The next step is named by its class name as text, so a misspelt
// name still compiles.
void FunctionOpenStep::NextPeriod(const char* nextClass) {
    if (m_ending)
        return;
    m_ending = true;
    if (NewHandController* g = Guide())
        g->FinishStepAndStartNextPeriod(this, nextClass);
}

void FunctionOpenStep::OpenedHomeNewSubFuncViewCoroutine(uint32_t function) {
    // The button is looked up when the action runs and not captured now, because the pop-up may
    // still be building its buttons when its open note arrives. The lambda captures the number
    // alone, so it needs nothing from the step.
    AtFrameEnd([function] {
        Clear();
        Highlight(SubFuncButton(function));
    });
}

void FunctionOpenStep::OpenSelectBattleTypeViewCoroutine(uint32_t function) {
    // The card is likewise looked up at the end of the frame. If the hub has closed by then,
    // HubCard gives null and Highlight does nothing.
    AtFrameEnd([function] { Highlight(HubCard(function), HUB_CARD_ARROW); });
}

}  // namespace Zel::NewHand::Controller
