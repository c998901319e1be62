/*
 * Runs the task window: three tabs of task rows, a score bar with chests, and the tab tags. Awake
 * finds the parts and registers the button messages, Start subscribes to the task and game proxies
 * and fills the window, and OnDestroy unsubscribes. A tab change or a change in the task list
 * leads to InstantiateObject, which takes a sorted copy of the list; the first rows are then built
 * at once and the rest one per frame. Both stages share _listTaskInfo, task_index and
 * _currentSelectIndex, so the tab must be set before rows are built. Claims are only sent from
 * here; the proxies' handlers bring the results back.
 */
#include "guide/task/TaskView.h"

#include <algorithm>
#include <exception>

#include "campaign/mapnew/ChapterChestPreviewView.h"
#include "engine/SafeSort.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/motion/TweenPosition.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/EPrizeType.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "guide/task/AbstractTaskView.h"
#include "guide/task/TaskController.h"
#include "guide/task/TaskProxy.h"
#include "guide/task/TaskScoreData.h"
#include "guide/task/TaskTemplate.h"
#include "guide/task/TaskUtil.h"
#include "ui/UIMgr.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::Task::View {

using Game::EBaseResType;
using GameBase::MDebug;
using GameBase::Language::Language;
using Model::ETaskType;
using Model::TaskInfo;
using Model::TaskProxy;
using Model::TaskScoreData;

namespace {
using UI::ViewParts::Show;
// These names tie a start to its cancel: Invoke and CancelInvoke must use the same one, as must
// StartCoroutine and StopCoroutine.
constexpr const char* kStart = "start_instantiate";
constexpr const char* kLoadOne = "loadOne";

// Shares its name with the Game namespace. A name followed by :: ignores functions, so
// Game::GameProxy still means the namespace, while Game() calls this.
Game::GameProxy* Game() {
    return Game::GameProxy::Instance();
}
// Gives 0 when there is no game proxy, so level and score then both read as 0.
uint32_t BaseRes(EBaseResType type) {
    return Game() ? Game()->GetBaseRes(type) : 0;
}
}  // namespace

// Parts are bound first so that the handlers registered below find them. The messages carry no
// sender that is used here; the toggle or button is taken from the UI's current() while the
// message is being handled.
void TaskView::Awake() {
    Bind();
    RegisterMessage("ClickToggleHandler",
                    [this](const Engine::MessageArg&) { ClickToggleHandler(Engine::UIToggle::current()); });
    RegisterMessage("ClickTaskHandler", [this](const Engine::MessageArg&) {
        Engine::UIButton* button = Engine::UIButton::current();
        TaskTemplate* row = nullptr;
        // The button sits somewhere inside a row, so this climbs its parents until an object with
        // a TaskTemplate is found. A button outside every row leaves row null, which
        // ClickTaskHandler ignores.
        for (Engine::SceneObject* o = button ? button->gameObject() : nullptr; o && !row; o = o->parent())
            row = o->GetComponent<TaskTemplate>();
        ClickTaskHandler(row);
    });
    RegisterMessage("ClickBox", [this](const Engine::MessageArg&) {
        Engine::UIButton* button = Engine::UIButton::current();
        ClickBox(button ? button->GetComponent<Engine::UISprite>() : nullptr);
    });
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

// Fills the part references once; m_bound makes a second call do nothing, which matters because
// the lists are appended to and would otherwise hold each part twice.
void TaskView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* self = gameObject();
    Engine::UIBinder parts(self);
    core = self->Find("core");
    templateTask = self->Find("core/templateTask");
    templateTaskEveryDay = self->Find("core/templateTaskEveryDay");
    templateAwardIcon = self->Find("core/templateAwardIcon");
    templateLeableIcon = self->Find("core/templateLeableIcon");
    templateValue = self->Find("core/templateValue");
    leftAni = self->Find("core/leftAni");
    labelTitle = parts.TryGet<Engine::UILabel>("core/labelTitle");
    labelIntegralTitle = parts.TryGet<Engine::UILabel>("core/score/labelIntegralTitle");
    labelMyScore = parts.TryGet<Engine::UILabel>("core/score/labelMyScore");
    progressBar = parts.TryGet<Engine::UIProgressBar>("core/score/progressBar");
    spriteMainTaskTag = parts.TryGet<Engine::UISprite>("core/tabs/toggle0/tag");
    spriteEverydayTaskTag = parts.TryGet<Engine::UISprite>("core/tabs/toggle1/tag");
    spriteAchivementTaskTag = parts.TryGet<Engine::UISprite>("core/tabs/toggle2/tag");
    closeBtn = self->Find("core/closeBtn");
    scrollView = parts.TryGet<Engine::UIScrollView>("core/scrollView");
    tweenPosition = parts.TryGet<Engine::TweenPosition>("core/leftAni");
    grid1 = parts.TryGet<Engine::UIGrid>("core/score/grid1");
    grid2 = parts.TryGet<Engine::UIGrid>("core/score/grid2");
    // Only parts that are found are appended, so these lists can be shorter than three and must be
    // checked for size before they are indexed.
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        if (auto* t = parts.TryGet<Engine::UIToggle>("core/tabs/toggle" + n))
            toggleList.emplace_back(t);
        if (auto* g = parts.TryGet<Engine::UIGrid>("core/scrollView/grid" + n))
            grid.emplace_back(g);
    }
    for (const char* panel : {"core/contentMain", "core/contentEveryday", "core/contentAchievement"})
        if (Engine::SceneObject* o = self->Find(panel))
            if (auto* c = o->GetComponent<Model::AbstractTaskView>())
                contentList.emplace_back(c);
    // Unlike the tab lists, the chest lists get an entry for each chest even when the part is
    // missing. Entry n - 1 therefore belongs to chest n, and an absent part is a null reference in
    // its place.
    for (int n = 1; n <= CHEST_COUNT; ++n) {
        const std::string box = "core/score/boxes/box" + std::to_string(n);
        listScores.emplace_back(parts.TryGet<Engine::UILabel>("core/score/scores/score" + std::to_string(n)));
        listBoxes.emplace_back(parts.TryGet<Engine::UISprite>(box));
        listGotBox.emplace_back(self->Find(box + "/got"));
        listNoGotBox.emplace_back(self->Find(box + "/noGot"));
        listLights.emplace_back(self->Find(box + "/light"));
    }
}

// The index is checked against toggleList, which is empty until Bind has run, so a value set
// earlier is ignored. An index out of range leaves the former default in place.
void TaskView::defaultSelectedIndex(int32_t index) {
    if (index >= 0 && index < static_cast<int32_t>(toggleList.size()))
        _defaultSelectedIndex = index;
}

// Remembers the task and hands it to the panel of the current tab only; the other panels are not
// told.
void TaskView::CurrentTaskInfo(std::shared_ptr<TaskInfo> task) {
    _currentTaskInfo = task;
    if (_currentSelectIndex >= 0 && _currentSelectIndex < static_cast<int32_t>(contentList.size()))
        if (auto* panel = contentList[_currentSelectIndex].get())
            panel->TaskInfo(std::move(task));
}

// Subscribes, then sets up texts, tabs and the score bar, and builds the first rows. RefreshTab
// has to come before InstantiateObject, because the rows are filtered by the tab it selects.
void TaskView::Start() {
    if (TaskProxy* proxy = TaskProxy::Instance()) {
        proxy->addTaskHandler.Add(this, &TaskView::AddTaskHandler);
        proxy->removeTaskHandler.Add(this, &TaskView::RemoveTaskHandler);
        proxy->setCountHandler.Add(this, &TaskView::SetCountHandler);
        proxy->upDataTaskHandler.Add(this, &TaskView::UpDataTaskHandler);
        proxy->openFinishMainTaskTagHandler.Add(this, &TaskView::OpenMainTaskTag);
        proxy->closeFinishMainTaskTagHandler.Add(this, &TaskView::CloseMainTaskTag);
        proxy->openFinishEverydayTaskTagHandler.Add(this, &TaskView::OpenEverydayTaskTag);
        proxy->closeFinishEverydayTaskTagHandler.Add(this, &TaskView::CloseEverydayTaskTag);
        proxy->openFinishAchievementTaskTagHandler.Add(this, &TaskView::OpenAchievementTaskTag);
        proxy->closeFinishAchievementTaskTagHandler.Add(this, &TaskView::CloseAchievementTaskTag);
        proxy->DailyRefreshHandler.Add(this, &TaskView::DailyRefresh);
    }
    if (Game::GameProxy* game = Game()) {
        game->setTaskScoreHandler.Add(this, &TaskView::SetTaskScoreHandler);
        game->setTaskScoreRewardHandler.Add(this, &TaskView::SetTaskScoreRewardHandler);
    }
    // Tells OnDestroy that there are subscriptions to remove.
    m_hooked = true;
    UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::NormalView);
    if (labelTitle)
        labelTitle->text(Language::GetLanguageById(WordTitle));
    if (labelIntegralTitle)
        labelIntegralTitle->text(Language::GetLanguageById(WordIntegral));
    UI::UIMgr* ui = UI::UIMgr::Instance();
    const int32_t group = ui ? ui->ToggleGroupIndex() : 0;
    // The toggles share one group and are all switched off before the default one is switched on,
    // so the window doesn't open on whatever state the layout had saved.
    for (size_t i = 0; i < toggleList.size(); ++i) {
        Engine::UIToggle* toggle = toggleList[i].get();
        if (!toggle)
            continue;
        toggle->group = group;
        toggle->value(false);
        if (i < 3)
            if (Engine::UILabel* label = toggle->gameObject()->GetComponentInChildren<Engine::UILabel>(true))
                label->text(Language::GetLanguageById(WordTabs[i]));
    }
    if (_defaultSelectedIndex < static_cast<int32_t>(toggleList.size()) && toggleList[_defaultSelectedIndex])
        toggleList[_defaultSelectedIndex]->value(true);
    for (size_t i = 0; i < contentList.size(); ++i)
        if (contentList[i])
            contentList[i]->gameObject()->SetActive(static_cast<int32_t>(i) == _defaultSelectedIndex);
    InitDailyScore();
    RefreshTab(_defaultSelectedIndex);
    InstantiateObject();
    RefreshChests();
}

// Takes back each subscription made in Start; one left behind would still point to this view after
// its end. A handler added in Start needs its RemoveAll here. If Start never ran, there is nothing
// to undo.
void TaskView::OnDestroy() {
    if (!m_hooked)
        return;
    if (TaskProxy* proxy = TaskProxy::Instance()) {
        proxy->addTaskHandler.RemoveAll(this);
        proxy->removeTaskHandler.RemoveAll(this);
        proxy->setCountHandler.RemoveAll(this);
        proxy->upDataTaskHandler.RemoveAll(this);
        proxy->openFinishMainTaskTagHandler.RemoveAll(this);
        proxy->closeFinishMainTaskTagHandler.RemoveAll(this);
        proxy->openFinishEverydayTaskTagHandler.RemoveAll(this);
        proxy->closeFinishEverydayTaskTagHandler.RemoveAll(this);
        proxy->openFinishAchievementTaskTagHandler.RemoveAll(this);
        proxy->closeFinishAchievementTaskTagHandler.RemoveAll(this);
        proxy->DailyRefreshHandler.RemoveAll(this);
    }
    if (Game::GameProxy* game = Game()) {
        game->setTaskScoreHandler.RemoveAll(this);
        game->setTaskScoreRewardHandler.RemoveAll(this);
    }
}

void TaskView::OpenMainTaskTag() {
    SetTag(spriteMainTaskTag, true);
}
void TaskView::CloseMainTaskTag() {
    SetTag(spriteMainTaskTag, false);
}
void TaskView::OpenEverydayTaskTag() {
    SetTag(spriteEverydayTaskTag, true);
}
void TaskView::CloseEverydayTaskTag() {
    SetTag(spriteEverydayTaskTag, false);
}
void TaskView::OpenAchievementTaskTag() {
    SetTag(spriteAchivementTaskTag, true);
}
void TaskView::CloseAchievementTaskTag() {
    SetTag(spriteAchivementTaskTag, false);
}

void TaskView::SetTag(const Engine::Ref<Engine::UISprite>& tag, bool on) {
    if (tag)
        tag->enabled(on);
}

// Null when the current tab has no grid, so callers must test the result or already know that the
// grid exists.
Engine::UIGrid* TaskView::CurrentGrid() const {
    if (_currentSelectIndex < 0 || _currentSelectIndex >= static_cast<int32_t>(grid.size()))
        return nullptr;
    return grid[_currentSelectIndex].get();
}

// --- tabs

void TaskView::ClickToggleHandler(Engine::UIToggle* toggle) {
    // Switching tabs also changes the toggle that goes off; only the one that is now on matters.
    if (!toggle || !toggle->value())
        return;
    // The first selection counts as the window choosing its default tab and stays silent; later
    // ones play the click sound.
    if (!_hasChosenDefaultTab)
        _hasChosenDefaultTab = true;
    else
        UI::SoundMgr::PlayUI(gameObject(), UI::EUISoundType::On);
    int32_t index = -1;
    for (size_t i = 0; i < toggleList.size(); ++i)
        if (toggleList[i].get() == toggle)
            index = static_cast<int32_t>(i);
    // Selecting the tab already shown must not rebuild it. This also ends the call that may come
    // back when a refused tab switches its former toggle on again.
    if (index < 0 || index == _currentSelectIndex)
        return;
    Game::FunctionType needed = Game::FunctionType::Null;
    if (index == 0 || index == 2)
        needed = Game::FunctionType::Task;
    else if (index == 1)
        needed = Game::FunctionType::DailyTask;
    // A tab whose function is closed is refused by switching the former toggle back on.
    // _currentSelectIndex is changed only in RefreshTab, so here it still names the former tab.
    if (needed != Game::FunctionType::Null && (!Game() || !Game()->FunctionIsOpen(needed, true))) {
        if (_currentSelectIndex >= 0 && _currentSelectIndex < static_cast<int32_t>(toggleList.size()))
            if (Engine::UIToggle* back = toggleList[_currentSelectIndex].get())
                back->value(true);
        return;
    }
    RefreshTab(index);
    InstantiateObject();
}

// The left animation belongs to tab 1 alone. Playing it rewinds the tween first, so it runs from
// its start each time and not from where it last stopped.
void TaskView::ShowLeftAni(bool play) {
    Show(leftAni, _currentSelectIndex == 1);
    if (play && _currentSelectIndex == 1 && tweenPosition) {
        tweenPosition->ResetToBeginning();
        tweenPosition->PlayForward();
    }
}

// Switches panels and empties the grid being left, but makes no rows; the caller follows with
// InstantiateObject. The index is set first because ShowLeftAni and RefreshGrid both read it.
void TaskView::RefreshTab(int32_t tab) {
    const int32_t previous = _currentSelectIndex;
    _currentSelectIndex = tab;
    ShowLeftAni(true);
    // The old panel is hidden before the new one is shown, so if both are the same it still ends
    // up visible.
    if (previous >= 0) {
        if (previous < static_cast<int32_t>(contentList.size()) && contentList[previous])
            contentList[previous]->gameObject()->SetActive(false);
        if (previous < static_cast<int32_t>(grid.size()) && grid[previous])
            UI::TransformUtil::ClearChildren(grid[previous]->gameObject(), false);
    }
    if (tab < static_cast<int32_t>(contentList.size()) && contentList[tab])
        contentList[tab]->gameObject()->SetActive(true);
    if (Observers::INotifier* hub = Observers::Facade::Notifier())
        hub->SendNotification(ToggleNotification);
    RefreshGrid();
    ShowLeftAni(true);
}

// Lays out the rows before the scroll position is reset, so the reset works with the new content.
// It also sends the list back to its start after a count change or a removal.
void TaskView::RefreshGrid() {
    if (Engine::UIGrid* g = CurrentGrid())
        g->Reposition();
    if (scrollView)
        scrollView->ResetPosition();
}

// --- rows

bool TaskView::BelongsToTab(const TaskInfo& task) const {
    // Hidden and claimed tasks get no row in any tab.
    if (!task.isShow || task.isGet)
        return false;
    const ETaskType kind = task.Kind();
    switch (_currentSelectIndex) {
        case 0:
            // Tab 0 mixes two kinds. CompareTask puts the kind first, so they appear as two blocks
            // and not interleaved.
            return kind == ETaskType::ETaskType_MainTask || kind == ETaskType::ETaskType_SubTask;
        case 1:
            // Without its own grid the tab takes no tasks, which spares the loaders from trying to
            // build rows with nowhere to go.
            return kind == ETaskType::ETaskType_EverydayTask && grid.size() >= 2;
        case 2:
            return kind == ETaskType::ETaskType_Achievement && grid.size() >= 3;
        default:
            return false;
    }
}

void TaskView::ShowTemplates(bool show) {
    for (const auto& t :
         {templateValue, templateAwardIcon, templateLeableIcon, templateTask, templateTaskEveryDay})
        Show(t, show);
}

// Takes a fresh sorted copy of the tasks and schedules the rows. The first build runs at once so
// that the window doesn't open empty; later ones wait REBUILD_DELAY. During that wait
// _taskTempDict is empty, so count changes and removals find no row to touch, and the rebuild
// picks up the current data.
void TaskView::InstantiateObject() {
    TaskProxy* proxy = TaskProxy::Instance();
    _listTaskInfo = proxy ? proxy->GetTaskList() : std::vector<std::shared_ptr<TaskInfo>>();
    Engine::SafeSort(_listTaskInfo, [](const auto& a, const auto& b) {
        return TaskUtil::CompareTask(a.get(), b.get()) < 0;
    });
    _taskTempDict.clear();
    MDebug::Log("+++++++++++++++++++++InstantiateObject " + std::to_string(_taskTempDict.size()));
    ShowTemplates(false);
    // A row loader still running would carry its old task_index into the new list, so it is
    // stopped before the rebuild.
    StopCoroutine(kLoadOne);
    if (_first_open) {
        _first_open = false;
        start_instantiate();
        return;
    }
    // Each new request replaces the one still waiting: three task changes within the delay restart
    // it twice and lead to a single rebuild.
    CancelInvoke(kStart);
    Invoke(kStart, REBUILD_DELAY, [this] { start_instantiate(); });
}

// Empties the grid, resets both counters and builds in two stages. The order matters: loadOne
// continues from the task_index that loadFour leaves behind.
void TaskView::start_instantiate() {
    MDebug::Log("+++++++++++++++++++++start_instantiate+++++++++++++");
    if (Engine::UIGrid* g = CurrentGrid())
        UI::TransformUtil::ClearChildren(g->gameObject(), true);
    task_index = 0;
    instant_num = 0;
    loadFour();
    RefreshGrid();
    loadOne();
}

// Builds up to four rows in one go. task_index walks the whole list, while instant_num counts only
// rows really made. If entries 0, 3, 4, 5 and 8 of ten belong to the tab, rows are made for 0, 3,
// 4 and 5, task_index stops at 6, and loadOne goes on to find 8.
void TaskView::loadFour() {
    const int32_t limit = std::min<int32_t>(4, static_cast<int32_t>(_listTaskInfo.size()));
    while (task_index < static_cast<int32_t>(_listTaskInfo.size()) && instant_num < limit) {
        const auto& task = _listTaskInfo[task_index];
        // Either branch advances task_index, the first one inside instanceFourFast; without that
        // the loop would not end.
        if (BelongsToTab(*task))
            instanceFourFast(task);
        else
            ++task_index;
    }
}

TaskTemplate* TaskView::MakeRow(const std::shared_ptr<TaskInfo>& task) {
    TaskProxy* proxy = TaskProxy::Instance();
    // The list is a copy and may be older than the model, so a task removed in the meantime is
    // skipped here.
    if (!proxy || !proxy->GetTask(task->uiId))
        return nullptr;
    Engine::SceneObject* templ =
        task->Kind() == ETaskType::ETaskType_EverydayTask ? templateTaskEveryDay.get() : templateTask.get();
    Engine::UIGrid* g = CurrentGrid();
    if (!templ || !g)
        return nullptr;
    // The copy starts beside its template, and the caller or SetData brings it to the grid.
    // Templates are kept hidden, so the copy has to be activated explicitly.
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(templ, templ->parent());
    copy->name(std::to_string(task->uiId));
    copy->SetActive(true);
    TaskTemplate* row = copy->GetComponent<TaskTemplate>();
    if (!row)
        return nullptr;
    row->taskId = task->uiId;
    return row;
}

void TaskView::instanceFourFast(const std::shared_ptr<TaskInfo>& task) {
    // Advanced before the row is attempted, so a task whose row can't be made is passed over and
    // uses up none of the four places.
    ++task_index;
    if (TaskTemplate* row = MakeRow(task)) {
        ++instant_num;
        // CurrentGrid can't be null here, since MakeRow returns a row only when there is a grid.
        row->SetData(task->uiId, CurrentGrid()->gameObject());
        // try_emplace keeps the first row for an id; a second one is logged and does not replace
        // it, so later updates go to the first.
        if (!_taskTempDict.try_emplace(task->uiId, row).second)
            MDebug::LogError(std::to_string(task->uiId) + ":a row of this task is already listed");
    }
}

// Skips tasks of other tabs within the same frame and starts a coroutine for the next one that
// fits. That coroutine calls back here a frame later, so the two take turns until the list ends
// and the grid is laid out a final time.
void TaskView::loadOne() {
    while (true) {
        if (task_index >= static_cast<int32_t>(_listTaskInfo.size())) {
            MDebug::Log(" RefreshGrid()--loadOne-" + std::to_string(_currentSelectIndex));
            RefreshGrid();
            return;
        }
        MDebug::Log(std::to_string(task_index) + " loadOne " + std::to_string(_listTaskInfo.size()));
        const auto task = _listTaskInfo[task_index];
        if (BelongsToTab(*task)) {
            StartCoroutine(instanceOne(task), kLoadOne);
            return;
        }
        ++task_index;
    }
}

// The task is passed by value because the coroutine can outlast loadOne's local variable, which a
// reference would leave dangling.
Engine::Task TaskView::instanceOne(std::shared_ptr<TaskInfo> task) {
    ++task_index;
    if (TaskTemplate* row = MakeRow(task)) {
        Engine::UIGrid* g = CurrentGrid();
        const float step = task->Kind() == ETaskType::ETaskType_EverydayTask ? ROW_STEP_EVERYDAY : ROW_STEP;
        // Counted before the row joins the grid, so the number equals the rows above it: with four
        // children already there, the new row is placed at y = -4 * step. This gives it a fitting
        // place until the final Reposition.
        const auto n = static_cast<float>(g->gameObject()->childCount());
        row->gameObject()->SetParent(g->gameObject(), false);
        row->gameObject()->localPosition({0, -step * n, 0});
        row->SetData(task->uiId, g->gameObject());
        if (!_taskTempDict.try_emplace(task->uiId, row).second)
            MDebug::LogError(std::to_string(task->uiId) + ":a row of this task is already listed");
    }
    // Spreads the work over frames, so a long list doesn't hold up a single one.
    co_await Engine::NextFrame();
    loadOne();
}

// Limits how often a claim is sent. A negative _time means none was sent yet, and ignored clicks
// leave _time alone, so they don't lengthen the wait. With an _interval of 1, say, clicks at 10.0,
// 10.6 and 11.1 seconds send the first and the third.
void TaskView::ClickTaskHandler(TaskTemplate* row) {
    const double now = Engine::Time::realtimeSinceStartup();
    if (!row || (_time >= 0 && now - _time <= _interval))
        return;
    _time = now;
    if (auto* controller = Controller::TaskController::Instance())
        controller->SendTaskFinish(row->taskId);
}

// --- task model changes

void TaskView::AddTaskHandler(const std::shared_ptr<TaskInfo>&) {
    ShowTemplates(true);
    InstantiateObject();
    ShowTemplates(false);
}

void TaskView::RemoveTaskHandler(uint32_t id) {
    auto it = _taskTempDict.find(id);
    if (it != _taskTempDict.end()) {
        if (TaskTemplate* row = it->second.get()) {
            // Hidden first, so the row leaves the screen at once even if the engine destroys it
            // later.
            row->gameObject()->SetActive(false);
            Engine::SceneObject::Destroy(row->gameObject());
        }
        _taskTempDict.erase(it);
    }
    RefreshGrid();
}

// Only the row's content is refreshed; it keeps its place in the list until the next rebuild sorts
// again. Tasks without a row in this tab are not in the dictionary and are passed over.
void TaskView::SetCountHandler(uint32_t id, uint64_t, uint64_t) {
    auto it = _taskTempDict.find(id);
    if (it != _taskTempDict.end())
        if (TaskTemplate* row = it->second.get())
            row->RefreshData();
    RefreshGrid();
}

// A changed task may rank differently or no longer belong to the tab, so the whole list is rebuilt
// and not just one row.
void TaskView::UpDataTaskHandler(uint32_t, const TaskInfo&) {
    ShowTemplates(true);
    InstantiateObject();
    ShowTemplates(false);
}

void TaskView::DailyRefresh() {
    InstantiateObject();
}

// --- the score bar

void TaskView::InitDailyScore() {
    const uint32_t level = BaseRes(EBaseResType::Level);
    for (int n = 1; n <= CHEST_COUNT; ++n) {
        auto row = TaskScoreData::GetTaskDataByLevelAndSource(level, static_cast<uint32_t>(n));
        if (listScores[n - 1])
            listScores[n - 1]->text(row ? std::to_string(row->score) : std::string());
    }
    auto first = TaskScoreData::GetTaskDataByLevelAndSource(level, 1);
    // The first threshold decides the layout: GRID1_FIRST_SCORE selects grid1, while another value
    // or a missing row selects grid2.
    Engine::UIGrid* target = first && first->score == GRID1_FIRST_SCORE ? grid1.get() : grid2.get();
    if (target)
        for (int n = CHEST_COUNT; n >= 1; --n)
            if (listBoxes[n - 1])
                listBoxes[n - 1]->gameObject()->SetParent(target->gameObject(), false);
    if (grid1)
        grid1->Reposition();
    if (grid2)
        grid2->Reposition();
    ShowScore();
    Show(leftAni, _currentSelectIndex == 1);
}

void TaskView::ShowScore() {
    const uint32_t score = BaseRes(EBaseResType::TaskScore);
    if (labelMyScore)
        labelMyScore->text(Language::GetLanguageById(WordScore, "\n" + std::to_string(score)));
    if (progressBar) {
        float last = 0;
        if (listScores.back())
            try {
                // A chest without a row has an empty label, on which stof throws; the catch turns
                // that into 0. With a last threshold of 100, a score of 60 fills the bar to 0.6
                // and a score of 140 is capped at 1.
                last = std::stof(listScores.back()->text());
            } catch (const std::exception&) {
                last = 0;
            }
        // A band without its last chest (or a zero threshold) shows a full bar rather than dividing by 0.
        progressBar->value(last > 0 ? std::min(1.0f, static_cast<float>(score) / last) : 1.0f);
    }
}

// The score can bring a chest within reach, so the chests are refreshed along with the bar.
void TaskView::SetTaskScoreHandler() {
    ShowScore();
    RefreshChests();
}

void TaskView::SetTaskScoreRewardHandler(int32_t, const Protocol::PrizeInfo&) {
    RefreshChests();
}

// Sets each chest to one of three looks. For a threshold of 60, a score of 40 in state 0 shows
// noGot without light, a score of 60 in state 0 shows noGot with light, and state 1 shows got
// whatever the score.
void TaskView::RefreshChests() {
    TaskProxy* proxy = TaskProxy::Instance();
    const uint32_t level = BaseRes(EBaseResType::Level);
    const uint32_t score = BaseRes(EBaseResType::TaskScore);
    for (int n = 1; n <= CHEST_COUNT; ++n) {
        // Cleared first, so only the branch for a claimable chest has to switch the light on.
        Show(listLights[n - 1], false);
        auto row = TaskScoreData::GetTaskDataByLevelAndSource(level, static_cast<uint32_t>(n));
        const int32_t state = proxy ? proxy->GetState(static_cast<uint32_t>(n)) : 0;
        if (!row || state != 0 || score < row->score) {
            Show(listNoGotBox[n - 1], state < 1);
            Show(listGotBox[n - 1], state >= 1);
        } else {
            Show(listNoGotBox[n - 1], true);
            Show(listGotBox[n - 1], false);
            Show(listLights[n - 1], true);
        }
    }
}

// Finds the chest by its sprite, then claims it or opens its preview. n counts from 1, as the
// score table does, which leaves 0 free to mean that no chest matched.
void TaskView::ClickBox(Engine::UISprite* box) {
    int32_t n = 0;
    for (size_t i = 0; i < listBoxes.size(); ++i)
        if (box && listBoxes[i].get() == box)
            n = static_cast<int32_t>(i) + 1;
    if (n == 0) {
        MDebug::LogError("click box out of range,index=-1");
        return;
    }
    TaskProxy* proxy = TaskProxy::Instance();
    auto row =
        TaskScoreData::GetTaskDataByLevelAndSource(BaseRes(EBaseResType::Level), static_cast<uint32_t>(n));
    if (!row) {
        MDebug::LogWarning("chest " + std::to_string(n) + " has no row in the level's band");
        return;
    }
    // The same test that lights a chest in RefreshChests; keep the two alike, or a lit chest would
    // open a preview instead of being claimed. The request names the chest by its score threshold,
    // not by n.
    if (proxy && proxy->GetState(static_cast<uint32_t>(n)) == 0 &&
        BaseRes(EBaseResType::TaskScore) >= row->score) {
        if (Game::GameController* gc = Game::GameController::Instance())
            gc->RequestGetPrize(static_cast<int32_t>(Game::EPrizeType::TaskScore), row->score);
        return;
    }
    UI::UIMgr* ui = UI::UIMgr::Instance();
    // Reached by chests already claimed or not yet earned, which only show their contents.
    if (auto* preview = ui ? ui->Open<MapNew::View::ChapterChestPreviewView>(
                                 MapNew::View::ChapterChestPreviewView::PrefabPath)
                           : nullptr)
        preview->SetTaskScoreReward(static_cast<uint32_t>(n), false);
}

// --- closing

void TaskView::CloseHandler() {
    // The window stays open while the animation plays. "RealClose" must match the message name
    // registered in Awake, since that handler does the actual closing.
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

void TaskView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PATH);
}

}  // namespace Zel::Task::View
