/*
 * Connects a task row to the server's god list: it copies a task's columns into the shared row,
 * sends the claim through CompareController and listens for the reply on the proxy. The reply
 * event reaches each registered row, and the one holding the claimed task updates itself.
 */
#include "crossserver/godslist/GodsListTaskTemplateView.h"

#include "crossserver/godslist/CompareController.h"
#include "crossserver/godslist/CompareProxy.h"
#include "protocol/proto/cross_guild.pb.h"

namespace Zel::GodList::View {

using Model::CompareProxy;

void GodsListTaskTemplateView::Awake() {
    FindParts([this] { GetTaskRewardHandler(); });
}

void GodsListTaskTemplateView::Start() {
    if (CompareProxy* p = CompareProxy::Instance())
        p->RefreshGodRankTaskRewardHandle.Add(this, &GodsListTaskTemplateView::RefreshBtnStatusHandler);
}

void GodsListTaskTemplateView::OnDestroy() {
    if (CompareProxy* p = CompareProxy::Instance())
        p->RefreshGodRankTaskRewardHandle.Remove(this, &GodsListTaskTemplateView::RefreshBtnStatusHandler);
}

void GodsListTaskTemplateView::SetInfo(const Model::CompareTaskData::Ptr& task, uint32_t taskValue,
                                       TaskStatus s) {
    // Stored before the null check, so a row given no task also ignores taps and replies.
    compareTaskData = task;
    status = s;
    if (!task)
        return;
    // The values fill Shown by position, so they must keep the order of its fields.
    Show({task->id, CompareProxy::GetIconSpriteName(task->godRankType()), task->titleText, task->describeText,
          task->targetX, taskValue, s, &task->CompareTaskReward});
}

void GodsListTaskTemplateView::GetTaskRewardHandler() {
    Controller::CompareController* c = Controller::CompareController::Instance();
    // The controller is part of the condition because Claim marks a claim as pending before it
    // sends; without a controller no reply would come to clear that mark.
    Claim(CompareProxy::Instance(), compareTaskData && c,
          [&] { c->SendMsg_GetGodRankTaskReward_Req(compareTaskData->id); });
}

void GodsListTaskTemplateView::RefreshBtnStatusHandler(
    const Protocol::Lobby2Client_GetGodRankTaskReward_Ret& msg,
    const std::vector<Game::GameResData>& rewards) {
    // Rows of other tasks get the same reply and must leave it alone.
    if (compareTaskData && msg.task_id() == compareTaskData->id)
        Claimed(CompareProxy::Instance(), compareTaskData, rewards);
}

}  // namespace Zel::GodList::View
