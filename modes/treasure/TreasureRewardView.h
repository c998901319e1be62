#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/Object.h"
#include "ui/BaseView.h"

namespace Engine {
class UIGrid;
class UIToggle;
class UIScrollView;
}  // namespace Engine

namespace Zel::Treasure::View {

class TreasureRewardTemplate;

// The treasure tasks in two tabs, daily and the others ("ui/treasure/treasure_reward_view"), each with its
// red dot while a reward waits; rows follow the treasure model's task changes and the task counts.
class TreasureRewardView final : public UI::BaseView {
    ZEL_COMPONENT(TreasureRewardView)

public:
    static constexpr const char* PrefabPath = "ui/treasure/treasure_reward_view";
    void RealClose() override;
    static constexpr uint32_t WordDaily = 10110002, WordOthers = 10110010;

    int32_t defaultSelectedIndex() const { return _defaultSelectedIndex; }
    void defaultSelectedIndex(int32_t index);
    int32_t CurrentSelectIndex() const { return _currentSelectIndex; }
    void RefreshReminder();
    void SetData();
    void ClickToggleHandler(int32_t index);
    // Rows of a tab, in order.
    std::vector<TreasureRewardTemplate*> Rows(size_t tab) const;
    TreasureRewardTemplate* RowOf(uint32_t taskId) const;

protected:
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;
    void OnStartProc() override;

private:
    void UpdateRewardStatusHandler();
    void SetCountHandler(uint32_t taskId, uint64_t oldCount, uint64_t newCount);
    void InitUI();
    void InitToggle();
    void Reposition();

    std::vector<Engine::Ref<Engine::UIGrid>> grid;
    std::vector<Engine::Ref<Engine::UIToggle>> toggleList;
    Engine::Ref<Engine::SceneObject> templateItem, spriteEverydayTaskTag, spriteAchivementTaskTag;
    Engine::Ref<Engine::SceneObject> closeBtn;  // the layout binds its tap to ClickClose
    Engine::Ref<Engine::UIScrollView> scrollView;
    std::map<uint32_t, Engine::Ref<TreasureRewardTemplate>> _taskTempDict;
    int32_t _currentSelectIndex = -1;
    int32_t _defaultSelectedIndex = 0;
    bool m_hooked = false, m_taskHooked = false;
};

}  // namespace Zel::Treasure::View
