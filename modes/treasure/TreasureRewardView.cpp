/*
 * Builds the task rows for two tabs and keeps them in step with the models' events. The two grids
 * and two toggles are parallel lists: index 0 takes the everyday tasks, index 1 all other kinds. A
 * changed task status rebuilds every row through SetData, while a changed count refreshes just the
 * row found by its task id. RefreshReminder sets the tabs' red dots apart from the rows. Opening
 * runs in a fixed order: hide, fill, then select a tab.
 */
#include "modes/treasure/TreasureRewardView.h"

#include "engine/SafeSort.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIToggle.h"
#include "framework/lang/Language.h"
#include "guide/task/ETaskType.h"
#include "guide/task/TaskInfo.h"
#include "guide/task/TaskProxy.h"
#include "guide/task/TaskUtil.h"
#include "modes/treasure/TreasureProxy.h"
#include "modes/treasure/TreasureRewardTemplate.h"
#include "modes/treasure/TreasureViewUtil.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::Treasure::View {

using GameBase::Language::Language;
using Model::TreasureProxy;
using Task::Model::ETaskType;

// One event drives two handlers, one rebuilding the rows and one updating the red dots. The flags
// record which model was there to hook, so that UnregisterDelegates removes handlers only where
// some were added.
void TreasureRewardView::RegisterDelegates() {
    if (TreasureProxy* p = TreasureProxy::Instance()) {
        p->updateRewardStatusHandler.Add(this, &TreasureRewardView::UpdateRewardStatusHandler);
        p->updateRewardStatusHandler.Add(this, &TreasureRewardView::RefreshReminder);
        m_hooked = true;
    }
    if (Task::Model::TaskProxy* tasks = Task::Model::TaskProxy::Instance()) {
        tasks->setCountHandler.Add(this, &TreasureRewardView::SetCountHandler);
        m_taskHooked = true;
    }
}

void TreasureRewardView::UnregisterDelegates() {
    _taskTempDict.clear();
    // The instance is fetched again instead of being kept from registration, since the model may
    // be gone by the time the view closes.
    if (m_hooked)
        if (TreasureProxy* p = TreasureProxy::Instance()) {
            p->updateRewardStatusHandler.Remove(this, &TreasureRewardView::UpdateRewardStatusHandler);
            p->updateRewardStatusHandler.Remove(this, &TreasureRewardView::RefreshReminder);
        }
    if (m_taskHooked)
        if (Task::Model::TaskProxy* tasks = Task::Model::TaskProxy::Instance())
            tasks->setCountHandler.Remove(this, &TreasureRewardView::SetCountHandler);
}

void TreasureRewardView::InitFixedObjects() {
    Engine::UIBinder p(gameObject());
    // The order matters: grid, toggle and reminder with the same index belong to one tab, and
    // SetData sorts tasks into grids by that index.
    grid = {p.TryGet<Engine::UIGrid>("core/scroll/grid0"), p.TryGet<Engine::UIGrid>("core/scroll/grid1")};
    toggleList = {p.TryGet<Engine::UIToggle>("core/tab0"), p.TryGet<Engine::UIToggle>("core/tab1")};
    templateItem = gameObject()->Find("core/template");
    spriteEverydayTaskTag = gameObject()->Find("core/tab0/reminder");
    spriteAchivementTaskTag = gameObject()->Find("core/tab1/reminder");
    scrollView = p.TryGet<Engine::UIScrollView>("core/scroll");
    closeBtn = gameObject()->Find("core/closeBtn");
    closeAniType = UI::UIUtil::EViewAniType::NormalView;
    RegisterMessage("ClickToggleHandler", [this](const Engine::MessageArg& a) {
        // The tab index comes from the layout's message; an argument that holds no int is ignored.
        if (const int* index = std::get_if<int>(&a))
            ClickToggleHandler(*index);
    });
}

// An index outside the toggle list is ignored. The list is empty until InitFixedObjects has run,
// so a value set before that is dropped.
void TreasureRewardView::defaultSelectedIndex(int32_t index) {
    if (index >= 0 && index < static_cast<int32_t>(toggleList.size()))
        _defaultSelectedIndex = index;
}

void TreasureRewardView::OnStartProc() {
    UI::UIUtil::PlayOpenViewAni(core ? core.get() : gameObject(), UI::UIUtil::EViewAniType::NormalView);
    _currentSelectIndex = _defaultSelectedIndex;
    RefreshReminder();
    // Hiding comes before filling, so the template and both grids are out of sight while rows are
    // made; InitToggle comes last because it shows the chosen grid.
    InitUI();
    SetData();
    InitToggle();
}

void TreasureRewardView::InitUI() {
    Show(templateItem, false);
    for (const auto& g : grid) Show(g, false);
}

// Without the treasure model both dots are hidden.
void TreasureRewardView::RefreshReminder() {
    const TreasureProxy* p = TreasureProxy::Instance();
    Show(spriteEverydayTaskTag, p && p->CanShowReminder(ETaskType::ETaskType_EverydayTask));
    Show(spriteAchivementTaskTag, p && p->CanShowReminder(ETaskType::ETaskType_Achievement));
}

// The grids are laid out first, so that the scroll view resets over the rows' final places.
void TreasureRewardView::Reposition() {
    for (const auto& g : grid)
        if (Engine::UIGrid* gr = g.get())
            gr->Reposition();
    if (Engine::UIScrollView* scroll = scrollView.get())
        scroll->ResetPosition();
}

// Rebuilds from nothing: old rows and their id lookup go together, so RowOf cannot return a row of
// the previous build. When the model, the template or a grid is missing, the tabs stay empty.
void TreasureRewardView::SetData() {
    for (const auto& g : grid)
        if (Engine::UIGrid* gr = g.get())
            ClearChildren(gr->gameObject());
    _taskTempDict.clear();
    TreasureProxy* p = TreasureProxy::Instance();
    if (!p || !templateItem || grid.size() < 2)
        return;
    // This is a reference to the model's own list, so the sort below reorders the model's tasks as
    // well.
    auto& list = p->TreasureRewardList();
    Engine::SafeSort(list, [](const auto& a, const auto& b) {
        return a && b && Task::TaskUtil::CompareTask(a.get(), b.get()) < 0;
    });
    for (const auto& task : list) {
        if (!task || !task->isShow || !task->data)
            continue;
        Engine::UIGrid* target =
            (task->Kind() == ETaskType::ETaskType_EverydayTask ? grid[0] : grid[1]).get();
        if (!target)
            continue;
        Engine::SceneObject* copy =
            Engine::SceneObject::Instantiate(templateItem.get(), target->gameObject());
        copy->name("task" + std::to_string(task->data->id));
        // The copy comes from the hidden template, so it has to be switched on itself.
        copy->SetActive(true);
        if (auto* row = copy->GetComponent<TreasureRewardTemplate>()) {
            row->TaskInfo(task);
            // SetCountHandler finds rows through this map. If two tasks had the same id, both
            // would get a row, but the later one would receive the count updates.
            _taskTempDict[task->data->id] = row;
        }
    }
    Reposition();
}

void TreasureRewardView::InitToggle() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    const int32_t group = ui ? ui->ToggleGroupIndex() : 0;
    for (const auto& t : toggleList)
        if (Engine::UIToggle* toggle = t.get()) {
            // Both toggles are switched off before they join the shared group, so the first one
            // below is the only one turned on.
            toggle->value(false);
            toggle->group = group;
        }
    const uint32_t words[] = {WordDaily, WordOthers};
    for (size_t i = 0; i < toggleList.size() && i < 2; ++i)
        if (Engine::UIToggle* toggle = toggleList[i].get())
            if (auto* label = toggle->gameObject()->Find("Label"))
                if (auto* l = label->GetComponent<Engine::UILabel>())
                    l->text(Language::GetLanguageById(words[i]));
    if (!toggleList.empty())
        if (Engine::UIToggle* first = toggleList[0].get())
            first->value(true);
    // Called directly so that the first grid is shown whether or not switching the toggle sends a
    // message. A second call with the same index does no harm.
    ClickToggleHandler(0);
}

void TreasureRewardView::ClickToggleHandler(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(grid.size()))
        return;
    // A tab switched off by its neighbour changes nothing.
    if (static_cast<size_t>(index) < toggleList.size())
        if (Engine::UIToggle* toggle = toggleList[static_cast<size_t>(index)].get();
            toggle && !toggle->value())
            return;
    // Hiding before showing keeps a repeated index visible: from tab 1 to 0, grid 1 goes and grid
    // 0 appears; from 0 to 0, grid 0 is hidden and shown again.
    if (_currentSelectIndex >= 0 && _currentSelectIndex < static_cast<int32_t>(grid.size()))
        Show(grid[static_cast<size_t>(_currentSelectIndex)], false);
    _currentSelectIndex = index;
    Show(grid[static_cast<size_t>(index)], true);
    Reposition();
}

// The old and new counts are not used, as the row reads the count from its task. Tasks without a
// row here, such as those of other screens, change no row.
void TreasureRewardView::SetCountHandler(uint32_t taskId, uint64_t, uint64_t) {
    if (TreasureRewardTemplate* row = RowOf(taskId))
        row->RefreshData();
    Reposition();
}

void TreasureRewardView::UpdateRewardStatusHandler() {
    SetData();
}

// Reads the grid's children instead of the id map, because the map is ordered by task id and not
// by place on the screen.
std::vector<TreasureRewardTemplate*> TreasureRewardView::Rows(size_t tab) const {
    std::vector<TreasureRewardTemplate*> rows;
    if (tab >= grid.size() || !grid[tab])
        return rows;
    for (const auto& child : grid[tab]->gameObject()->children())
        if (auto* row = child->GetComponent<TreasureRewardTemplate>())
            rows.push_back(row);
    return rows;
}

// Null for an id that got no row in the last SetData, for example a task that is not to be shown.
TreasureRewardTemplate* TreasureRewardView::RowOf(uint32_t taskId) const {
    auto it = _taskTempDict.find(taskId);
    return it == _taskTempDict.end() ? nullptr : it->second.get();
}

void TreasureRewardView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::Treasure::View
