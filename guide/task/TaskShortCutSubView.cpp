/*
 * Shows the current main task in a single entry of the shortcut panel and passes clicks on it to
 * the task controller. Start subscribes to the proxy's events and draws once; after that each
 * event leads back to RefreshTasks, which asks the proxy for the task again instead of using the
 * event's arguments. The background is then anchored to the entry's labels, and OnDestroy ends the
 * subscriptions.
 */
#include "guide/task/TaskShortCutSubView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/NewHandProxy.h"
#include "guide/task/TaskController.h"
#include "guide/task/TaskProxy.h"
#include "guide/task/TaskShortCutTemplate.h"

namespace Zel::Task::View {

using Model::TaskInfo;
using Model::TaskProxy;

void TaskShortCutSubView::Awake() {
    Engine::SceneObject* self = gameObject();
    Engine::UIBinder parts(self);
    goQuestTemplate = self->Find("goQuestTemplate");
    bgSprite = parts.TryGet<Engine::UISprite>("bgSprite");
    RegisterMessage("ClickShortCut", [this](const Engine::MessageArg&) {
        Engine::UIButton* button = Engine::UIButton::current();
        TaskShortCutTemplate* entry = nullptr;
        // The message carries no task, so the entry is found by climbing from the pressed button
        // through its parents until one holds the entry component. No current button, or no entry
        // on the way up, means the click is ignored.
        for (Engine::SceneObject* o = button ? button->gameObject() : nullptr; o && !entry; o = o->parent())
            entry = o->GetComponent<TaskShortCutTemplate>();
        if (entry)
            ClickShortCut(entry->taskInfo());
    });
}

void TaskShortCutSubView::Start() {
    RegisterDelegates();
    RefreshTasks();
}

void TaskShortCutSubView::OnDestroy() {
    UnregisterDelegates();
}

void TaskShortCutSubView::RegisterDelegates() {
    TaskProxy* proxy = TaskProxy::Instance();
    // The flag keeps a second call from adding the handlers twice. It stays false when the proxy
    // is absent, so a later call can still register.
    if (!proxy || m_registered)
        return;
    using Self = TaskShortCutSubView;
    proxy->refreshShortCutTaskHandler.Add(this, &Self::RefreshTasks);
    // UpDataTaskHandler has two overloads, and the cast picks the one whose parameters match the
    // event.
    proxy->removeTaskHandler.Add(this, static_cast<void (Self::*)(uint32_t)>(&Self::UpDataTaskHandler));
    proxy->upDataTaskHandler.Add(
        this, static_cast<void (Self::*)(uint32_t, const TaskInfo&)>(&Self::UpDataTaskHandler));
    m_registered = true;
}

void TaskShortCutSubView::UnregisterDelegates() {
    if (!m_registered)
        return;
    m_registered = false;
    // The proxy is looked up anew because it may already be gone at teardown; the flag is cleared
    // either way.
    if (TaskProxy* proxy = TaskProxy::Instance()) {
        proxy->refreshShortCutTaskHandler.RemoveAll(this);
        proxy->removeTaskHandler.RemoveAll(this);
        proxy->upDataTaskHandler.RemoveAll(this);
    }
}

TaskShortCutTemplate* TaskShortCutSubView::Entry() const {
    return goQuestTemplate ? goQuestTemplate->GetComponent<TaskShortCutTemplate>() : nullptr;
}

void TaskShortCutSubView::RefreshTasks() {
    TaskProxy* proxy = TaskProxy::Instance();
    if (!proxy)
        return;
    const std::vector<TaskProxy::Entry> list = proxy->GetShortCutTasks();
    // No main task: the entry keeps what it showed last.
    if (list.empty())
        return;
    if (TaskShortCutTemplate* entry = Entry())
        entry->SetData(list.front());
    if (goQuestTemplate)
        goQuestTemplate->SetActive(true);
    // Runs after the entry is filled, since the background hangs on that entry's labels.
    RefreshBgHeight();
}

void TaskShortCutSubView::UpDataTaskHandler(uint32_t) {
    RefreshTasks();
}

void TaskShortCutSubView::UpDataTaskHandler(uint32_t, const TaskInfo&) {
    RefreshTasks();
}

void TaskShortCutSubView::RefreshBgHeight() {
    Engine::UISprite* bg = bgSprite.get();
    TaskShortCutTemplate* entry = Entry();
    if (!bg || !entry || !entry->LbTypeAndProgress() || !entry->LbRewardWord())
        return;
    // Both anchors are switched while the sprite is disabled, and it is enabled again only once
    // the pair is complete: the top follows the kind label, the bottom the reward caption.
    bg->enabled(false);
    bg->anchors().top.target = entry->LbTypeAndProgress()->gameObject();
    bg->anchors().top.absolute = BG_TOP_OFFSET;
    bg->anchors().bottom.target = entry->LbRewardWord()->gameObject();
    bg->anchors().bottom.absolute = BG_BOTTOM_OFFSET;
    bg->enabled(true);
}

void TaskShortCutSubView::ClickShortCut(const std::shared_ptr<TaskInfo>& task) {
    if (!task)
        return;
    NewHand::Model::NewHandProxy* guide = NewHand::Model::NewHandProxy::instance;
    // The guide view is closed unless the guide proxy names a function being opened or reports a
    // running new-hand guide. Without a guide proxy it is closed too.
    if (!guide || (guide->CurrentFunctionOpenName().empty() && !guide->InNewHand()))
        if (auto* guides = NewHand::Controller::NewHandController::instance)
            guides->CloseNewHandView();
    // A task without a config row is sent under its uiId, the same fallback the entry uses to tell
    // tasks apart.
    if (auto* controller = Controller::TaskController::Instance())
        controller->SendTaskFinish(task->data ? task->data->id : task->uiId);
}

}  // namespace Zel::Task::View
