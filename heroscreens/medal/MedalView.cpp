/*
 * Fills a screen with two scrolling lists, one of medals and one of medal tasks, by cloning a
 * template row for each entry. Awake finds the parts, subscribes to the proxy and to an optional
 * count event, builds both lists and then sets the labels. The maps from id to row let later
 * events reach a single row: a medal or count change refreshes it in place, while a task change
 * rebuilds the task list. OnDestroy takes the subscriptions off again.
 */
#include "heroscreens/medal/MedalView.h"

#include <algorithm>

#include "engine/SafeSort.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "framework/lang/Language.h"
#include "game/EBaseResType.h"
#include "game/GameProxy.h"
#include "heroscreens/medal/MedalData.h"
#include "heroscreens/medal/MedalProxy.h"
#include "ui/UIMgr.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::Medal::View {

using GameBase::Language::Language;
using Model::MedalProxy;

namespace {
using UI::ViewParts::Label;
// Clones are placed at the origin, so the grid has to lay its children out again after a change. A
// missing grid or grid component is ignored.
void Reposition(Engine::SceneObject* grid) {
    if (grid)
        if (auto* g = grid->GetComponent<Engine::UIGrid>())
            g->Reposition();
}
}  // namespace

// Both hooks are thread_local, so they must be installed on the thread that runs the view, and
// this one before Awake, where the view subscribes.
thread_local std::function<MedalView::TaskCountEvent*()> MedalView::taskCountEvent;
thread_local std::function<int32_t(const Model::TaskInfo&, const Model::TaskInfo&)> MedalView::compareTask;

void MedalView::Awake() {
    Engine::UIBinder parts(gameObject());
    core = gameObject()->Find("core");
    labelTitle = parts.TryGet<Engine::UILabel>("core/labelTitle");
    labelProgressTitle = parts.TryGet<Engine::UILabel>("core/labelProgressTitle");
    labelProgress = parts.TryGet<Engine::UILabel>("core/labelProgress");
    labelAchievementTitle = parts.TryGet<Engine::UILabel>("core/labelAchievementTitle");
    labelAchievement = parts.TryGet<Engine::UILabel>("core/labelAchievement");
    labelMedalPropertyTitle = parts.TryGet<Engine::UILabel>("core/labelMedalPropertyTitle");
    labelMedayProperty = parts.TryGet<Engine::UILabel>("core/labelMedayProperty");
    scrollViewMedal = parts.TryGet<Engine::UIScrollView>("core/scrollViewMedal");
    gridMedal = gameObject()->Find("core/scrollViewMedal/gridMedal");
    scrollViewTask = parts.TryGet<Engine::UIScrollView>("core/scrollViewTask");
    gridTask = gameObject()->Find("core/scrollViewTask/gridTask");
    itemView = parts.TryGet<MedalItemView>("core/itemView");
    taskItemView = parts.TryGet<MedalTaskItemView>("core/taskItemView");
    // ClickCloseHanlder names "RealClose" as a string for the end of its animation, so the two
    // spellings must stay equal.
    RegisterMessage("ClickCloseHanlder", [this](const Engine::MessageArg&) { ClickCloseHanlder(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
    if (MedalProxy* proxy = MedalProxy::Instance()) {
        proxy->updateTaskHandler.Add(this, &MedalView::UpdateTaskHandler);
        proxy->updateMedalHandler.Add(this, &MedalView::UpdateMedalHandler);
        // Remembers that the proxy existed here, so that OnDestroy removes only handlers that were
        // added.
        m_hooked = true;
    }
    if (TaskCountEvent* counts = taskCountEvent ? taskCountEvent() : nullptr)
        counts->Add(this, &MedalView::SetCountHandler);
    // The first rows are cloned before RefreshLabel hides the templates. Later rebuilds clone
    // hidden templates, so each clone has to be switched on explicitly.
    CreateMedalList();
    CreateTaskList();
    RefreshLabel();
}

void MedalView::Start() {
    if (core)
        UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::NormalView);
}

void MedalView::OnDestroy() {
    // Asks the hook again instead of keeping the pointer, so it has to return the same event as in
    // Awake for the handler to come off.
    if (TaskCountEvent* counts = taskCountEvent ? taskCountEvent() : nullptr)
        counts->Remove(this, &MedalView::SetCountHandler);
    if (m_hooked)
        if (MedalProxy* proxy = MedalProxy::Instance()) {
            proxy->updateTaskHandler.Remove(this, &MedalView::UpdateTaskHandler);
            proxy->updateMedalHandler.Remove(this, &MedalView::UpdateMedalHandler);
        }
}

// Walks the whole medal table, not just the medals the player has activated. Without the proxy the
// rows are still made but get no data.
void MedalView::CreateMedalList() {
    _medalTempDict.clear();
    if (!gridMedal || !itemView)
        return;
    UI::TransformUtil::ClearChildren(gridMedal.get());
    MedalProxy* proxy = MedalProxy::Instance();
    for (const auto& [id, row] : Model::MedalData::medalDataDic.All()) {
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(itemView->gameObject(), gridMedal.get());
        copy->SetActive(true);
        copy->localPosition({0, 0, 0});
        copy->localScale({1, 1, 1});
        auto* view = copy->GetComponent<MedalItemView>();
        if (!view)
            continue;
        if (proxy)
            view->SetData(proxy->GetMedalInfo(id), false);
        // Keyed by the table id, while UpdateMedalHandler searches by medalID, so the two must
        // agree.
        _medalTempDict[id] = view;
    }
    Reposition(gridMedal.get());
    if (scrollViewMedal)
        scrollViewMedal->ResetPosition();
}

void MedalView::CreateTaskList() {
    _taskTempDict.clear();
    if (!gridTask || !taskItemView)
        return;
    UI::TransformUtil::ClearChildren(gridTask.get());
    MedalProxy* proxy = MedalProxy::Instance();
    if (proxy) {
        auto& list = proxy->MedalRewardList();
        // Reorders the list the proxy hands out, not a copy. The comparator's sign becomes a
        // strict less-than: -1 puts a first, 0 and 1 do not. An empty std::function would throw
        // when called, hence the check.
        if (compareTask)
            Engine::SafeSort(list, [](const auto& a, const auto& b) { return compareTask(*a, *b) < 0; });
        for (const auto& task : list) {
            // Skipped tasks get no map entry either, so a later count event for one of them finds
            // no row to refresh.
            if (!task->isShow || !task->data)
                continue;
            Engine::SceneObject* copy =
                Engine::SceneObject::Instantiate(taskItemView->gameObject(), gridTask.get());
            copy->localPosition({0, 0, 0});
            copy->localScale({1, 1, 1});
            auto* view = copy->GetComponent<MedalTaskItemView>();
            if (!view)
                continue;
            view->SetData(task);
            copy->SetActive(true);
            _taskTempDict[task->data->id] = view;
        }
    }
    Reposition(gridTask.get());
    if (scrollViewTask)
        scrollViewTask->ResetPosition();
}

void MedalView::RefreshLabel() {
    if (itemView)
        itemView->gameObject()->SetActive(false);
    if (taskItemView)
        taskItemView->gameObject()->SetActive(false);
    Label(labelTitle, Language::GetLanguageById(WordTitle));
    Label(labelProgressTitle, Language::GetLanguageById(WordProgressTitle));
    Label(labelAchievementTitle, Language::GetLanguageById(WordAchievementTitle));
    Label(labelMedalPropertyTitle, Language::GetLanguageById(WordPropertyTitle));
    const MedalProxy* proxy = MedalProxy::Instance();
    // Without the proxy these two labels keep their old text, whereas the achievement label shows
    // 0 when the game proxy is absent.
    if (proxy) {
        Label(labelProgress, Language::GetLanguageById(WordProgress, proxy->GetActivateMedalCount(),
                                                       proxy->GetMedalTotalCount()));
        Label(labelMedayProperty, proxy->GetActivateMedalPropertyDes());
    }
    const Game::GameProxy* game = Game::GameProxy::Instance();
    Label(labelAchievement, std::to_string(game ? game->GetBaseRes(Game::EBaseResType::Medal) : 0));
}

// Rebuilds the list rather than one row, since a changed task can move in the order or drop out
// through isShow.
void MedalView::UpdateTaskHandler(const std::shared_ptr<Model::TaskInfo>&) {
    RefreshLabel();
    CreateTaskList();
}

void MedalView::UpdateMedalHandler(const std::shared_ptr<Model::MedalInfo>& info, int32_t index) {
    RefreshLabel();
    // Scrolls to the medal's share of the list: index 3 of 12 rows gives 0.25. The empty check
    // keeps the divisor above zero.
    if (scrollViewMedal && !_medalTempDict.empty())
        scrollViewMedal->SetDragAmount(
            1, static_cast<float>(index) / static_cast<float>(_medalTempDict.size()), false);
    if (info && info->medalData) {
        auto it = _medalTempDict.find(info->medalData->medalID);
        if (it != _medalTempDict.end() && it->second)
            it->second->SetData(info, true);
    }
    Reposition(gridMedal.get());
}

// The counts passed in are ignored; the row refreshes from its own data.
void MedalView::SetCountHandler(uint32_t taskId, uint64_t, uint64_t) {
    auto it = _taskTempDict.find(taskId);
    if (it != _taskTempDict.end() && it->second)
        it->second->RefreshData();
    Reposition(gridTask.get());
    if (scrollViewTask)
        scrollViewTask->ResetPosition();
}

void MedalView::ClickCloseHanlder() {
    UI::UIUtil::PlayCloseViewAni(core ? core.get() : gameObject(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::NormalView);
}

void MedalView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PATH);
}

}  // namespace Zel::Medal::View
