#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "framework/hub/Facade.h"
#include "framework/hub/INotification.h"
#include "framework/hub/NotifyCallback.h"

namespace Zel::MainUI {
class MainUIView;
}

namespace Zel::NewHand::Controller {

// A step of the main-line script: a component the controller adds to its own object. It knows its index in
// the script from its class name; it ends itself through NewHandController::FinshStep (or, the last one,
// NewHandProxy::FinishNewHand).
class StepBase : public Engine::Component {
public:
    uint32_t stepIndex = 0;

protected:
    void Awake() override;
    // Observes a note at the hub until the step goes (each name once).
    template <class T>
    void Observe(const std::string& name, bool (T::*handler)(Observers::INotification*)) {
        Observers::NotifyCallback callback(static_cast<T*>(this), handler);
        for (const auto& [n, c] : m_observed)
            if (n == name && c == callback)
                return;
        if (Observers::IFacade* hub = Observers::Facade::Instance()) {
            hub->RegisterObserver(name, callback);
            m_observed.emplace_back(name, std::move(callback));
        }
    }
    template <class T>
    void StopObserving(const std::string& name, bool (T::*handler)(Observers::INotification*)) {
        Observers::NotifyCallback callback(static_cast<T*>(this), handler);
        std::erase_if(m_observed,
                      [&](const auto& entry) { return entry.first == name && entry.second == callback; });
        if (Observers::IFacade* hub = Observers::Facade::Instance())
            hub->RemoveObserver(name, callback);
    }
    // Stops every observation (the steps' destruction, while the hub exists).
    void StopObserving();

    // Ends the step; a leave point, when given, is sent once the next step exists. The step may be gone
    // when this returns.
    void Finish(uint32_t leavePoint = 0);
    bool Finished() const { return m_finished; }
    // The guided battle is over: the step's progress is stored, the mask and the copies go, then the leave
    // point. The step goes on.
    void EndGuidedBattle(uint32_t leavePoint);
    // The main screen's handler runs at once with an "open" note when the screen is open; otherwise it
    // waits for the screen. The trace codes, when given, tell a log which way the step went.
    template <class T>
    void WhenMainScreenOpens(bool (T::*handler)(Observers::INotification*), const char* openTrace = nullptr,
                             const char* waitTrace = nullptr) {
        if (!CallWithMainScreenOpen([this, handler, openTrace](Observers::INotification* note) {
                Trace(openTrace);
                (static_cast<T*>(this)->*handler)(note);
            })) {
            Trace(waitTrace);
            Observe(MainScreenPath(), handler);
        }
    }
    // Writes a step's trace code; none writes nothing.
    static void Trace(const char* code);
    // Plays a story; its end calls the step back unless the step went first.
    template <class T>
    void PlayStoryThen(uint32_t storyId, void (T::*then)()) {
        Engine::Ref<T> self(static_cast<T*>(this));
        PlayStory(storyId, [self, then] {
            if (T* step = self.get())
                (step->*then)();
        });
    }
    // A frame-stepped task: waits for the end of the frame, then acts.
    static Engine::Task AtEndOfFrame(std::function<void()> act);
    // A battle lesson (mask, highlights, freeze) arms only while the battle fights with its HUD shown: `arm`
    // runs at once when it does, else on the first frame that holds, as a task of the step (it ends with the
    // step, or unrun when the battle goes). Anger held at its cap raises no further change, so the step
    // cannot wait for the next one instead.
    void WhenBattleFights(std::function<void()> arm);
    bool WaitingForBattleToFight() const;
    // The guided battles' way to the stage: the overlay opened and, at the frame's end, the chapter page's
    // newest stage pointed at (arrow offset (0, 80)); then the fight button of the stage's detail at the
    // frame's end. Each logs the step's own trace mark first (`PointToFight` once the frame has ended).
    static Engine::Task PointToNewestStage(std::string mark);
    static Engine::Task PointToFight(std::string mark);
    // The battle-mode hub opened on the way to the chapter page: the overlay opened and, at the frame's end,
    // the hub's campaign card pointed at (arrow offset (0, -150)). The main screen's battle button opens the
    // hub, so a step that lights that button leads on through it.
    bool PointToHubCampaignCard(Observers::INotification* note);

private:
    static const char* MainScreenPath();
    static bool CallWithMainScreenOpen(const std::function<void(Observers::INotification*)>& handler);
    static void PlayStory(uint32_t storyId, std::function<void()> done);
    static Engine::Task WaitForBattleToFight(std::function<void()> arm);

    std::vector<std::pair<std::string, Observers::NotifyCallback>> m_observed;
    bool m_finished = false;
};

// A function-open guide: counts the battles fought since it started, hears the main screen open, and offers
// observer pairs for the views the guides wait for. A subclass overrides the handler of every pair it
// registers.
class StepBaseParallel : public Engine::Component {
public:
    static constexpr const char* NEW_HAND_VIEW = "ui/newhand/newhand_view";

    virtual bool _isFighted();
    virtual void OpenedMainUIView(MainUI::MainUIView* view) = 0;
    virtual void EnterBattleHandler();
    using Note = Observers::INotification;
    virtual bool OpenSelectBattleTypeView(Note*) { return true; }
    virtual bool OpenArenaView(Note*) { return true; }
    virtual bool OpenShopView(Note*) { return true; }
    virtual bool OpenBuyGoodChooseNumView(Note*) { return true; }
    virtual bool OpenedSelectChapterView(Note*) { return true; }
    virtual bool OpenedSelectChallengeChapterView(Note*) { return true; }
    virtual bool OpenedChapterInfoDetailView(Note*) { return true; }
    virtual bool OpenedMainUISubMenu(Note*) { return true; }
    virtual bool OpenedMapInfoView(Note*) { return true; }
    virtual bool OpenHeroInfoView(Note*) { return true; }
    virtual bool OpenHeroDetailView(Note*) { return true; }
    virtual bool HeroViewChangeToggle(Note*) { return true; }
    virtual bool OpenEquipStrengthenView(Note*) { return true; }
    virtual bool ClickEquipStrengthenHandler(Note*) { return true; }
    virtual bool EquipNewStrengthenRefineViewChangeToggle(Note*) { return true; }
    virtual bool OpenEquipNewStrengthRefineView(Note*) { return true; }
    virtual bool ClickEquipNewRefineHandler(Note*) { return true; }
    virtual bool OpenCrusadeView(Note*) { return true; }
    virtual bool OpenWorldBossNotificationView(Note*) { return true; }
    virtual bool OpenWorldBossMainView(Note*) { return true; }
    virtual bool OpenWorldBossDetailView(Note*) { return true; }
    virtual bool OpenTaskView(Note*) { return true; }
    virtual bool TaskViewChangeToggle(Note*) { return true; }

    // The note form: an "open" of the main screen calls the abstract form with the view. A subclass that
    // overrides the view form and calls this one brings it in with a using-declaration.
    bool OpenedMainUIView(Note* note);
    void PreOpenChildMainUIView();
    uint16_t OpenMainUIViewCount() const { return _openMainUIViewCount; }

#define ZEL_STEP_OBSERVER_PAIR(Suffix) \
    void RegisterObserver##Suffix();   \
    void RemoveObserver##Suffix();
    ZEL_STEP_OBSERVER_PAIR(SelectBattleTypeView)
    ZEL_STEP_OBSERVER_PAIR(ArenaView)
    ZEL_STEP_OBSERVER_PAIR(ShopView)
    ZEL_STEP_OBSERVER_PAIR(BuyGoodChooseNumView)
    ZEL_STEP_OBSERVER_PAIR(SelectChapterView)
    ZEL_STEP_OBSERVER_PAIR(SelectChallengeChapterView)
    ZEL_STEP_OBSERVER_PAIR(ChapterInfoView)
    ZEL_STEP_OBSERVER_PAIR(MainUISubMenuOpened)
    ZEL_STEP_OBSERVER_PAIR(HeroInfoView)
    ZEL_STEP_OBSERVER_PAIR(HeroDetailView)
    ZEL_STEP_OBSERVER_PAIR(HeroDetailViewChangeToggle)
    ZEL_STEP_OBSERVER_PAIR(EquipStrengthenView)
    ZEL_STEP_OBSERVER_PAIR(ClickEquipStrengthenHandler)
    ZEL_STEP_OBSERVER_PAIR(EquipNewStrengthenRefineViewChangeToggle)
    ZEL_STEP_OBSERVER_PAIR(EquipNewStrengthRefineView)
    ZEL_STEP_OBSERVER_PAIR(ClickEquipNewRefineHandler)
    ZEL_STEP_OBSERVER_PAIR(CrusadeView)
    ZEL_STEP_OBSERVER_PAIR(WorldBossNotificationView)
    ZEL_STEP_OBSERVER_PAIR(WorldBossMainView)
    ZEL_STEP_OBSERVER_PAIR(WorldBossDetailView)
    ZEL_STEP_OBSERVER_PAIR(TaskView)
    ZEL_STEP_OBSERVER_PAIR(TaskViewChangeToggle)
#undef ZEL_STEP_OBSERVER_PAIR

protected:
    void Start() override;
    void OnDestroy() override;

private:
    uint16_t _openMainUIViewCount = 0;
    bool m_started = false;
};

}  // namespace Zel::NewHand::Controller
