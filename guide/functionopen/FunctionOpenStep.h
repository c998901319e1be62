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
#include "guide/newhand/StepHelpers.h"
#include "ui/UIMgr.h"

namespace Engine {
class SceneObject;
class UIToggle;
}  // namespace Engine

namespace Zel::NewHand::Controller {

class NewHandController;

// What the function-open guides share: their own observers, removed when the guide goes; stories whose end
// calls back only while the guide lives; frame tasks the guide owns; changes made on real views, undone when
// the guide goes (ended, skipped or destroyed with the main line); an end that happens once; and the overlay
// calls by their short names.
class FunctionOpenStep : public StepBaseParallel {
public:
    static constexpr const char* TRIGGER_SLOT4 = "FUNCTION_OPEN_HERO_LINEUP_SLOT4";
    static constexpr const char* GET_AWARD_VIEW = "ui/get_award/get_award_view";
    // Where the arrow stands below a card of the battle-mode hub.
    static constexpr Engine::Vector2 HUB_CARD_ARROW{0, -150};

    // Plays a story and runs the action at its end; the story controller's by default (tests replace it).
    using StoryPlayer = std::function<void(uint32_t storyId, std::function<void()> done)>;
    static thread_local StoryPlayer playStory;

    template <class T>
    void Observe(const std::string& name, bool (T::*handler)(Note*)) {
        Observers::NotifyCallback callback(static_cast<T*>(this), handler);
        for (const auto& [n, c] : m_observed)
            if (n == name && c == callback)
                return;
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
    // The same with any action, run only while the guide lives and has not ended.
    void PlayStoryThen(uint32_t storyId, std::function<void()> then);
    // A story whose end action runs whether the guide still lives or not.
    static void PlayStory(uint32_t storyId, std::function<void()> done);
    // A frame task: waits to the end of the frame (and then the seconds given), then acts.
    static Engine::Task Later(double seconds, std::function<void()> act);
    // Runs Later's task as the guide's own: it stops when the guide goes.
    void AtFrameEnd(std::function<void()> act, double seconds = 0);
    // Runs the act the seconds given from now, while the guide lives.
    void AfterSeconds(float seconds, std::function<void()> act);
    // Keeps an undo of a change made to a real view; it runs when the guide goes, however it goes, last
    // first.
    void UndoOnEnd(std::function<void()> undo);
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
    static Engine::SceneObject* MainWidget(const MainScreenButton& button);
    // The open view's object under that layout path, or null; a part of it by its path below that object.
    static Engine::SceneObject* ViewObject(const std::string& path);
    static Engine::SceneObject* ViewPart(const std::string& path, std::string_view part);
    // The battle-mode hub's card / the town pop-up's button of a function, when that view is open.
    static Engine::SceneObject* HubCard(uint32_t function);
    static Engine::SceneObject* SubFuncButton(uint32_t function);
    // The town camera turns to the building of that NPC; 0.3 s later the guide's button stands on it and a
    // tap opens the building as a tap on it would. Does not depend on the guide.
    static void HomeBuilding(uint32_t npcId);
    // The home-building prompt: the overlay opens and leads to that building.
    static void OpenAtHomeBuilding(uint32_t npcId);
    // Highlights the real tab toggle; the copy's toggle is replaced by a button whose tap runs `onTap` (the
    // step's handler, which switches the real tab on). The copy, or null.
    static Engine::SceneObject* HighlightTabCopy(Engine::UIToggle* real, std::function<void()> onTap);
    // Highlights the real tab toggle and keeps the copy a toggle, in the group given; the copy's change runs
    // `chain` once that change is over: a toggle switched during another toggle's change tells no one, so
    // the view would not hear the real tab go on.
    Engine::SceneObject* HighlightToggleCopy(Engine::UIToggle* real, int group, std::function<void()> chain);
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
    // Takes the guide's own observers off the hub (while it exists); the guide's destruction runs it once,
    // after the engine's teardown, unless the guide ran it already.
    virtual void UnRegisterStep();
    void EndChain();
    void NextPeriod(const char* nextClass);

    // A frame later: the town pop-up's button of the function; the hub's card of the function, arrow below.
    void OpenedHomeNewSubFuncViewCoroutine(uint32_t function);
    void OpenSelectBattleTypeViewCoroutine(uint32_t function);

protected:
    // A guide that leads into a battle: the battle is counted, and the guide view the battle's entry opened
    // is cleared and unmasked, so that its invisible mask does not catch the result screen's tap.
    void CountBattleAndHideMask();
    // The engine's start, then the guide's own observers (RegisterStep).
    void Start() override;
    void OnDestroy() override;
    virtual void RegisterStep() {}

private:
    std::vector<std::pair<std::string, Observers::NotifyCallback>> m_observed;
    std::vector<std::function<void()>> m_undo;
    bool m_ending = false;
    bool m_unregistered = false;
};

bool IsOpenNote(const Observers::INotification* note);
bool IsCloseNote(const Observers::INotification* note);

}  // namespace Zel::NewHand::Controller
