#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/Vector.h"
#include "framework/hub/Facade.h"
#include "framework/hub/NotifyCallback.h"
#include "guide/newhand/StepBase.h"

namespace Engine {
class SceneObject;
}

namespace Zel::NewHand::Controller {

// What the function-open guides share: their own observers, kept until the guide goes; stories whose end
// calls the guide back only while it lives; waits to the end of the frame; and changes made on the real
// views, undone when the guide goes (ended, skipped or destroyed with the main line).
class FunctionOpenGuide : public StepBaseParallel {
public:
    // Plays a story and runs the action at its end; the story controller's by default (tests replace it).
    using StoryPlayer = std::function<void(uint32_t storyId, std::function<void()> done)>;
    static thread_local StoryPlayer playStory;

    // Ends the guide through the controller (its trigger is dropped); once.
    void Finish();
    bool Ended() const { return m_ended; }

protected:
    void Start() override;
    void OnDestroy() override;
    // The guide's own observers, in the order its table gives.
    virtual void RegisterStep() {}

    template <class T>
    void Observe(const std::string& name, bool (T::*handler)(Observers::INotification*)) {
        Observers::NotifyCallback callback(static_cast<T*>(this), handler);
        if (Observers::IFacade* hub = Observers::Facade::Instance()) {
            hub->RegisterObserver(name, callback);
            m_observed.emplace_back(name, std::move(callback));
        }
    }
    template <class T>
    void PlayStoryThen(uint32_t storyId, void (T::*then)()) {
        Engine::Ref<T> self(static_cast<T*>(this));
        StoryNow(storyId, [self, then] {
            if (T* guide = self.get())
                (guide->*then)();
        });
    }
    // The same with any action, run only while the guide lives.
    void PlayStoryThen(uint32_t storyId, std::function<void()> then);
    // Runs `act` at the end of this frame while the guide lives.
    void AtFrameEnd(std::function<void()> act);
    void AfterSeconds(float seconds, std::function<void()> act);
    // Undone when the guide goes, last first.
    void UndoOnEnd(std::function<void()> undo) { m_undo.push_back(std::move(undo)); }

private:
    static void StoryNow(uint32_t storyId, std::function<void()> done);
    static Engine::Task EndOfFrameTask(std::function<void()> act);

    std::vector<std::pair<std::string, Observers::NotifyCallback>> m_observed;
    std::vector<std::function<void()>> m_undo;
    bool m_ended = false;
};

// The guide's operations, each doing nothing while the guide view is closed.
namespace FunctionOpen {

// The open view's object under that layout path, or null.
Engine::SceneObject* ViewObject(const std::string& path);
// A part of the open view by its path below the view's object, or null.
Engine::SceneObject* ViewPart(const std::string& path, std::string_view part);
Engine::SceneObject* Highlight(Engine::SceneObject* target);
Engine::SceneObject* Highlight(Engine::SceneObject* target, Engine::Vector2 arrowOffset);
void Clear();
void ShowMask(bool show);
void OpenGuideView();
void CloseGuideView();
void Talk(uint32_t wordId, Engine::Vector3 at);
// The battle-mode hub's card / the town pop-up's button of a function, when the view is open.
Engine::SceneObject* HubCard(uint32_t functionType);
Engine::SceneObject* SubFuncButton(uint32_t functionType);
// Points at a town building (see NewHandController::ExceptHomeNewBuilding).
void HomeBuilding(uint32_t npcId);
// A control of the main screen by its name, when the screen is open.
Engine::SceneObject* MainButton(std::string_view name);

}  // namespace FunctionOpen

}  // namespace Zel::NewHand::Controller
