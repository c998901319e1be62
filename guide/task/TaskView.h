/*
 * Declares the component behind a tabbed window that shows task records as rows. Input arrives
 * through the public click handlers and news about tasks through the private handlers, while the
 * fields hold what the window currently shows: the selected tab, the chosen task and the rows by
 * task id. Task records are held by shared pointer and scene objects by Engine::Ref. The engine
 * classes are only forward-declared here, so a source that calls their members has to include
 * their headers itself.
 */
#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "game/EBaseResType.h"
#include "guide/task/TaskInfo.h"

namespace Engine {
class SceneObject;
class TweenPosition;
class UIGrid;
class UILabel;
class UIProgressBar;
class UIScrollView;
class UISprite;
class UIToggle;
}  // namespace Engine
namespace Zel::Protocol {
class PrizeInfo;
}
namespace Zel::Task::Model {
class AbstractTaskView;
}

namespace Zel::Task::View {

class TaskTemplate;

// The task window ("ui/task/task_view"): main, everyday and achievement tasks in three tabs, row by row,
// with the daily task-score bar and its five chests. It holds no task state: it reads the task model and
// sends through the task controller.
class TaskView final : public Engine::Component {
    ZEL_COMPONENT(TaskView)

public:
    static constexpr const char* PATH = "ui/task/task_view";
    static constexpr const char* ToggleNotification = "NEW_HAND_TASK_VIEW_CHANGE_TOGGLE";
    static constexpr uint32_t WordTitle = 10110005, WordIntegral = 10110008, WordScore = 10130019;
    // The third id does not follow on from the second, so a tab's word has to be looked up by
    // index and cannot be computed from the first one.
    static constexpr uint32_t WordTabs[3] = {10110001, 10110002, 10110010};
    static constexpr int32_t CHEST_COUNT = 5;
    static constexpr uint32_t GRID1_FIRST_SCORE = 30;
    static constexpr float ROW_STEP = 130, ROW_STEP_EVERYDAY = 140, REBUILD_DELAY = 0.1f;

    // Only 0 up to the tab count is taken; set right after opening, before the window starts.
    void defaultSelectedIndex(int32_t index);
    // A new window reports -1, which is no tab, so test for it before using the result as a list
    // index.
    int32_t CurrentTab() const { return _currentSelectIndex; }
    // Gives a reference to the field, not a copy. Copy the pointer to keep hold of one task,
    // because the reference follows whatever is selected next; it is null while no task has been
    // set.
    const std::shared_ptr<Model::TaskInfo>& CurrentTaskInfo() const { return _currentTaskInfo; }
    void CurrentTaskInfo(std::shared_ptr<Model::TaskInfo> task);
    // The rows made since the last rebuild, by task id.
    const tsl::ordered_map<uint32_t, Engine::Ref<TaskTemplate>>& Rows() const { return _taskTempDict; }

    void ClickToggleHandler(Engine::UIToggle* toggle);
    void ClickTaskHandler(TaskTemplate* row);
    void ClickBox(Engine::UISprite* box);
    void CloseHandler();
    void RealClose();

    std::vector<Engine::Ref<Engine::UIToggle>> toggleList;
    std::vector<Engine::Ref<Engine::UIGrid>> grid;
    Engine::Ref<Engine::UIScrollView> scrollView;
    Engine::Ref<Engine::SceneObject> closeBtn;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Bind();
    void RefreshTab(int32_t tab);
    void RefreshGrid();
    void InstantiateObject();
    void start_instantiate();
    void loadFour();
    void instanceFourFast(const std::shared_ptr<Model::TaskInfo>& task);
    void loadOne();
    // Takes its pointer by value, unlike instanceOneFast's neighbours that take a reference, so
    // the call holds its own share of the task for as long as it runs.
    Engine::Task instanceOne(std::shared_ptr<Model::TaskInfo> task);
    TaskTemplate* MakeRow(const std::shared_ptr<Model::TaskInfo>& task);
    bool BelongsToTab(const Model::TaskInfo& task) const;
    void ShowTemplates(bool show);
    void ShowLeftAni(bool play);
    void InitDailyScore();
    void ShowScore();
    void SetTaskScoreHandler();
    void SetTaskScoreRewardHandler(int32_t, const Protocol::PrizeInfo&);
    void RefreshChests();
    void AddTaskHandler(const std::shared_ptr<Model::TaskInfo>&);
    void RemoveTaskHandler(uint32_t id);
    void SetCountHandler(uint32_t id, uint64_t, uint64_t);
    void UpDataTaskHandler(uint32_t, const Model::TaskInfo&);
    void DailyRefresh();
    // A tab's mark of a finished task to claim, on and off.
    void OpenMainTaskTag();
    void CloseMainTaskTag();
    void OpenEverydayTaskTag();
    void CloseEverydayTaskTag();
    void OpenAchievementTaskTag();
    void CloseAchievementTaskTag();
    void SetTag(const Engine::Ref<Engine::UISprite>& tag, bool on);
    Engine::UIGrid* CurrentGrid() const;

    Engine::Ref<Engine::SceneObject> core, templateTask, templateTaskEveryDay, templateAwardIcon,
        templateLeableIcon, templateValue, leftAni;
    Engine::Ref<Engine::UILabel> labelTitle, labelIntegralTitle, labelMyScore;
    Engine::Ref<Engine::UISprite> spriteMainTaskTag, spriteEverydayTaskTag, spriteAchivementTaskTag;
    std::vector<Engine::Ref<Engine::UILabel>> listScores;
    // These lists are vectors, so their type does not tie their length to CHEST_COUNT. Check the
    // size before indexing up to 5.
    std::vector<Engine::Ref<Engine::UISprite>> listBoxes;
    std::vector<Engine::Ref<Engine::SceneObject>> listGotBox, listNoGotBox, listLights;
    Engine::Ref<Engine::UIProgressBar> progressBar;
    Engine::Ref<Engine::TweenPosition> tweenPosition;
    Engine::Ref<Engine::UIGrid> grid1, grid2;
    std::vector<Engine::Ref<Model::AbstractTaskView>> contentList;

    int32_t task_index = 0;
    int32_t instant_num = 0;
    // Each entry shares ownership, so a task in this list stays alive even after its other owners
    // have let it go.
    std::vector<std::shared_ptr<Model::TaskInfo>> _listTaskInfo;
    // An ordered_map iterates in the order of insertion, so walking it gives the rows as they were
    // added and not sorted by id.
    tsl::ordered_map<uint32_t, Engine::Ref<TaskTemplate>> _taskTempDict;
    std::shared_ptr<Model::TaskInfo> _currentTaskInfo;
    int32_t _currentSelectIndex = -1;
    double _time = -1;
    double _interval = 0.5;
    bool _hasChosenDefaultTab = false;
    bool _first_open = true;
    // Starts at 0, a real tab, while _currentSelectIndex starts at -1: a fresh window has a tab to
    // open with but none selected yet.
    int32_t _defaultSelectedIndex = 0;
    bool m_bound = false;
    bool m_hooked = false;
};

}  // namespace Zel::Task::View
