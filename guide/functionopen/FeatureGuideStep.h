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

namespace Engine {
class SceneObject;
class UIToggle;
}  // namespace Engine

namespace Zel::NewHand::Controller {

class NewHandController;

// What the feature guides (treasure, uncharted, world boss, rank, guild, friend, recharge and task) share:
// observers and changes to real views that go with the guide, stories that call back only while it lives,
// frame tasks it owns, and the home-town building and tab-copy moves.
class FeatureGuideStep : public StepBaseParallel {
public:
    // Past the battle: at least one battle entered since the guide started.
    bool FoughtAtLeastOnce() const { return OpenMainUIViewCount() >= 1; }

    // A story whose end action runs whether the guide still lives or not.
    static void PlayStory(uint32_t storyId, std::function<void()> done);
    // The home-town camera turns to the building of that NPC; 0.3 s later the guide's button stands on it and
    // a tap opens the building as a tap on it would. Does not depend on the guide.
    static void GuideToHomeBuilding(uint32_t npcId);
    // Highlights the real tab toggle; the copy's toggle is replaced by a button that switches the real tab
    // on. The copy, or null.
    static Engine::SceneObject* HighlightTabCopy(Engine::UIToggle* real);
    // Highlights an object (arrow on it, with the offset given); the copy or null.
    static Engine::SceneObject* Highlight(Engine::SceneObject* go, Engine::Vector2 offset = {});
    // The battle-mode hub's card / the building pop-up's button of a function, when that view is open.
    static Engine::SceneObject* HubCard(uint32_t function);
    static Engine::SceneObject* SubFuncButton(uint32_t function);

protected:
    void OnDestroy() override;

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
            if (T* step = self.get(); step && !step->gameObject()->destroying())
                (step->*then)();
        });
    }
    // Runs the act at the end of this frame (and the seconds after it), while the guide lives.
    void Later(std::function<void()> act, float seconds = 0);
    // Keeps an undo of a change made to a real view; it runs when the guide goes, however it goes.
    void OnGone(std::function<void()> undo) { m_undo.push_back(std::move(undo)); }
    // Ends the guide: the overlay closes and the engine drops the guide.
    void End();

private:
    static Engine::Task LaterTask(std::function<void()> act, float seconds);

    std::vector<std::pair<std::string, Observers::NotifyCallback>> m_observed;
    std::vector<std::function<void()>> m_undo;
};

}  // namespace Zel::NewHand::Controller
