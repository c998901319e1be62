#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/Task.h"
#include "engine/Vector.h"
#include "guide/newhand/StepBase.h"

namespace Engine {
class SceneObject;
}
namespace Zel::Battle::Soldier {
class SoldierInstance;
}
namespace Zel::Battle::Model {
enum class EBattleEndType : uint8_t;
}

namespace Zel::NewHand::Controller {

class NewHandController;

// A step of the tutorial variant. Adds to the main-line step what all of them share: leave points and the
// progress report, an end that happens once, the battle's delegates (each detached again when the step goes,
// whatever it was waiting for) and the campaign route's prompts.
class TWStep : public StepBase {
public:
    virtual void EnterBattleHandler() {}
    virtual void BattleEndHandler(Battle::Model::EBattleEndType, uint8_t) {}
    virtual void ChangeSoldierAngerHandler(Battle::Soldier::SoldierInstance*, float, float) {}
    virtual void PlayDaZhaoAction(Battle::Soldier::SoldierInstance*) {}
    virtual void PlayComboSkillActoin(bool) {}
    // The campaign route of the stage steps: the hub's campaign card one frame after the hub opened, the
    // newest stage after the chapter map's animation, the detail view's fight button.
    bool OpenSelectBattleTypeView(Observers::INotification* note);

protected:
    static NewHandController* G();
    static void Leave(uint32_t code);
    // Stores the step after this one on the server.
    void Report();
    // Ends the step (once); a leave point given is sent after the next step began. `this` may be gone after.
    void End(uint32_t leaveAfter = 0);
    bool Ended() const { return m_ended; }

    void HookEnterBattle();
    void HookBattleEnd();
    void HookAnger();
    void HookDaZhao();
    // The combination start, and with `singleUltimates` the release of single ultimates too.
    void HookCombo(bool singleUltimates);
    void OnDestroy() override;

    // The guide's highlight calls, nothing while the overlay is closed.
    static Engine::SceneObject* Point(Engine::SceneObject* target, Engine::Vector2 offset);
    static Engine::SceneObject* Point(Engine::SceneObject* target);
    static void Talk(uint32_t word, Engine::Vector3 at);
    static void Clear();
    static void Mask(bool show);
    static void Invisible();
    // The overlay as it is, opened (and reset) only when it was closed.
    static void EnsureOverlay();
    // The home camera turns to the building, 0.3 s later the guide's button sits on it and opens it.
    Engine::Task ExceptHomeNewBuilding(uint32_t npcId);
    // The close buttons of the open formation screen and of the open hero screen; null when it is not open.
    static Engine::SceneObject* ArrangeCloseButton();
    static Engine::SceneObject* HeroArrangeCloseButton();
    static Engine::SceneObject* TaskShortcut();

    // The formation lessons: once the formation screen has settled (1 s), its seat `position` pointed at.
    Engine::Task PointAtFormationSeat(int32_t position);
    // The sortie list's entry `entry` pointed at, its copy standing for seat `seat`.
    Engine::Task PointAtSortieEntry(size_t entry, int32_t seat);
    // The sortie list closed: nothing shown for 2 s, then `then`.
    Engine::Task AfterSortieListClosed(std::function<void()> then);
    // A hero screen's tab pointed at; the copy is a plain toggle (off, in no group) whose change calls
    // `changed` while this step lives.
    Engine::Task PointAtTabCopy(Engine::SceneObject* tab, std::function<void()> changed);

    // An own fighter's ultimate in a battle lesson: the prompt goes; the first two leave `first`, `second`.
    void UltimateReleased(const Battle::Soldier::SoldierInstance* soldier, uint32_t first, uint32_t second);

    Engine::Task OpenSelectBattleTypeViewCoroutine();
    Engine::Task NewChapterCoroutine();
    Engine::Task OpenedChapterInfoDetailViewCoroutine();
    // Stage `index` of chapter 1's normal track exists and is not won yet.
    static bool StageOpen(int32_t index);

private:
    bool m_ended = false;
    int32_t _daZhaoIndex = 0;
    bool m_enter = false, m_end = false, m_anger = false, m_dazhao = false, m_combo = false, m_single = false;
};

}  // namespace Zel::NewHand::Controller
