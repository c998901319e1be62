/*
 * Declares the elite boss screen and the item component it creates for each listed boss. An item
 * holds its own row, the row before it and a status, and the view reads those to decide what a tap
 * may do. The view keeps the items and the current choice, while the remaining tries and the
 * progress are read from the proxy when needed.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "game/ERefershType.h"
#include "modes/uncharted/UnchartedController.h"
#include "ui/BaseView.h"

namespace Engine {
class SceneObject;
class UICenterOnChild;
class UILabel;
class UIPanel;
class UITable;
class UITexture;
class UIToggle;
}  // namespace Engine

namespace Zel::Uncharted::View {

// One elite boss of the list: its icon, lock note and state.
class UnchartedEliteItemView final : public Engine::Component {
    ZEL_COMPONENT(UnchartedEliteItemView)

public:
    using EliteRow = Controller::UnchartedController::EliteRow;
    using EliteStatus = Controller::UnchartedController::EliteStatus;
    // The lock notes on the item itself; the messages shown after a tap on a locked boss use other
    // word ids, from the controller.
    static constexpr uint32_t WordLimitBase = 15008008, WordLimitPrev = 15008009;

    // Has to run before the item is of use: until then EliteData() is null and the view ignores
    // taps on it.
    void Init(EliteRow row, EliteRow prev, EliteStatus status);
    const EliteRow& EliteData() const { return m_row; }
    const EliteRow& PrevEliteData() const { return m_prev; }
    EliteStatus EliteStatus_() const { return m_status; }
    EliteStatus Status() const { return m_status; }

private:
    // m_prev is null for the first boss of the list, so test it before reading its fields.
    EliteRow m_row, m_prev;
    // Starts as locked, so an item that has not been set up never passes for an open boss.
    EliteStatus m_status = EliteStatus::LimitBase;
    // Found on the first Init that has a row and kept for later calls.
    Engine::Ref<Engine::SceneObject> gameResBigViewParent, limitGo;
    Engine::Ref<Engine::UILabel> limitLabel;
};

// The elite bosses ("ui/uncharted/uncharted_elite_view"): the list up to the third locked boss, the chosen
// boss with its first-win and pass rewards, the remaining tries, the formation and the challenge.
class UnchartedEliteView final : public UI::BaseView {
    ZEL_COMPONENT(UnchartedEliteView)

public:
    static constexpr const char* PREFAB_PATH = "ui/uncharted/uncharted_elite_view";
    void RealClose() override;
    static constexpr float AvatarSeconds = 0.2f;
    static constexpr uint32_t WordFirst = 15008002, WordPass = 15008003, WordArrange = 15008004,
                              WordChallenge = 15008005, WordTries = 15008006, WordFirstTaken = 15008007;

    void ClickEliteItem(UnchartedEliteItemView* item);
    void ClickChallenge();
    void ClickAddCount();
    void ClickArrange();
    // The sign gives the direction: the left arrow pushes the list content towards positive x,
    // which brings earlier entries into sight, and the right arrow does the reverse.
    void PressBtnLeft() { Move(60); }
    void PressBtnRight() { Move(-60); }
    // Either release ends the same named coroutine, as at most one move runs at a time.
    void ReleaseBtnLeft() { StopCoroutine("MoveEliteCoroutine"); }
    void ReleaseBtnRight() { StopCoroutine("MoveEliteCoroutine"); }
    void BuildList();
    void RefreshTries();
    // Null until a beaten or open boss has been selected, and again while BuildList starts over.
    UnchartedEliteItemView* CurrentEliteItemView() const { return m_current.get(); }
    const std::vector<Engine::Ref<UnchartedEliteItemView>>& Items() const { return m_items; }

protected:
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;
    void OnStartProc() override;

private:
    void Select(UnchartedEliteItemView* item);
    void OnBuyTimes(Game::ERefershType type, uint32_t value);
    void Move(float speed);
    Engine::Task MoveEliteCoroutine(float speed);
    // The centring's end: switched off, and its watch stopped unless the watch itself ends it.
    void MM_OnFinshed(bool stopWatch);
    Engine::Task WatchCentring();
    Engine::Task BuildSoon();
    // In list order, which is ascending by id; a position here equals the position of its row in
    // the sorted elite rows.
    std::vector<Engine::Ref<UnchartedEliteItemView>> m_items;
    Engine::Ref<UnchartedEliteItemView> m_current;
    // Shared by the toggles of one build, so that choosing one boss switches the others off.
    int32_t m_group = 0;
    Engine::Ref<Engine::UILabel> labelTitle, labelFirstReward, labelPassReward, labelFirstRewardStatus,
        labelArrangeBtn, labelChallengeBtn, labelAddCountDesc;
    Engine::Ref<Engine::UITable> tabelAddCount, firstRewardTabel, passRewardTabel;
    Engine::Ref<Engine::UITexture> avatarTexture;
    Engine::Ref<Engine::SceneObject> chapterGrid, eliteItemViewGO;
    Engine::Ref<Engine::UIPanel> chapterPanel;
    Engine::Ref<Engine::UICenterOnChild> uiCenterOnChild;
};

}  // namespace Zel::Uncharted::View
