#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/Vector.h"
#include "framework/hub/Facade.h"
#include "framework/hub/NotifyCallback.h"
#include "guide/newhand/StepBase.h"
#include "ui/UIMgr.h"

namespace Engine {
class SceneObject;
}

namespace Zel::NewHand::Controller {

class NewHandController;

// What the function-open guides share: their own observers, removed when the guide goes; stories whose end
// calls back only while the guide lives; and the overlay calls by their short names.
class FunctionOpenStep : public StepBaseParallel {
public:
    static constexpr const char* TRIGGER_SLOT4 = "FUNCTION_OPEN_HERO_LINEUP_SLOT4";
    static constexpr const char* GET_AWARD_VIEW = "ui/get_award/get_award_view";

    template <class T>
    void Observe(const std::string& name, bool (T::*handler)(Note*)) {
        Observers::NotifyCallback callback(static_cast<T*>(this), handler);
        if (Observers::IFacade* hub = Observers::Facade::Instance()) {
            hub->RegisterObserver(name, callback);
            m_observed.emplace_back(name, std::move(callback));
        }
    }
    // Plays a story; its end calls the guide back unless the guide went first.
    template <class T>
    void PlayStoryThen(uint32_t storyId, void (T::*then)()) {
        Engine::Ref<T> self(static_cast<T*>(this));
        PlayStory(storyId, [self, then] {
            if (T* step = self.get(); step && !step->Ending())
                (step->*then)();
        });
    }
    static void PlayStory(uint32_t storyId, std::function<void()> done);
    // A frame task: waits to the end of the frame (and then the seconds given), then acts.
    static Engine::Task Later(double seconds, std::function<void()> act);
    bool Ending() const;

    // The overlay: each does nothing while it is closed (the guide's own rule).
    static NewHandController* Guide();
    static void Open();
    static void CloseGuideView();
    static void Clear();
    static void Mask(bool show);
    static Engine::SceneObject* Highlight(Engine::SceneObject* go);
    static Engine::SceneObject* Highlight(Engine::SceneObject* go, Engine::Vector2 offset);
    static void Talk(uint32_t word, Engine::Vector3 at);
    static void ForceItem(uint32_t itemId);
    static Engine::SceneObject* MainWidget(const char* name);
    template <class V>
    static V* Get(const char* path) {
        UI::UIMgr* ui = UI::UIMgr::Instance();
        return ui ? ui->Get<V>(path) : nullptr;
    }
    static bool ViewOpen(const char* path);
    static void CloseView(const char* path);
    // The note's body as a number of that kind; false when it carries another kind or none.
    template <class N>
    static bool BodyIs(const Note* note, N expected) {
        auto body = note ? note->Body().template As<N>() : nullptr;
        return body && *body == expected;
    }
    // The guide's own end: the overlay closes, then the guide goes.
    void EndGuide(bool closeView = true);
    void EndChain();
    void NextPeriod(const char* nextClass);

protected:
    void OnDestroy() override;

private:
    std::vector<std::pair<std::string, Observers::NotifyCallback>> m_observed;
    bool m_ending = false;
};

bool IsOpenNote(const Observers::INotification* note);
bool IsCloseNote(const Observers::INotification* note);

}  // namespace Zel::NewHand::Controller
