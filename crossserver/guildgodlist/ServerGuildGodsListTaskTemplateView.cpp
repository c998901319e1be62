/*
 * Presents one guild task with its progress, rewards and score, and handles the claim of its
 * reward. The shared row base does the drawing and the claim steps; this class supplies the guild
 * data, the request and the score labels. A click leads to GetTaskRewardHandler and so to the
 * controller, and the proxy's RefreshGodRankTaskRewardHandle later brings the reply back to the
 * row.
 */
#include "crossserver/guildgodlist/ServerGuildGodsListTaskTemplateView.h"

#include "crossserver/godslist/GodsListParts.h"
#include "crossserver/guildgodlist/ServerCompareController.h"
#include "crossserver/guildgodlist/ServerCompareProxy.h"
#include "engine/SceneObject.h"
#include "framework/lang/Language.h"
#include "protocol/proto/cross_guild.pb.h"

namespace Zel::ServerGuildGodList::View {

using GameBase::Language::Language;
using Model::ServerCompareProxy;
namespace Parts = GodList::View::Parts;

void ServerGuildGodsListTaskTemplateView::Awake() {
    // The lambda holds this, so the row must outlive whatever keeps the callback.
    FindParts([this] { GetTaskRewardHandler(); });
    labCanGetScoreTitle = gameObject()->Find("labCanGetScoreTitle");
    labScore = gameObject()->Find("labScore");
}

void ServerGuildGodsListTaskTemplateView::Start() {
    if (ServerCompareProxy* p = ServerCompareProxy::Instance())
        p->RefreshGodRankTaskRewardHandle.Add(this,
                                              &ServerGuildGodsListTaskTemplateView::RefreshBtnStatusHandler);
}

void ServerGuildGodsListTaskTemplateView::OnDestroy() {
    if (ServerCompareProxy* p = ServerCompareProxy::Instance())
        p->RefreshGodRankTaskRewardHandle.Remove(
            this, &ServerGuildGodsListTaskTemplateView::RefreshBtnStatusHandler);
}

void ServerGuildGodsListTaskTemplateView::SetInfo(const Model::ServerCompareTaskData::Ptr& task,
                                                  uint32_t taskValue, TaskStatus s, bool isRecentlyJoined) {
    // Stored even when task is null: the claim and reply handlers test compareTaskData, so a row
    // without a task ignores both.
    compareTaskData = task;
    status = s;
    if (!task)
        return;
    // The task knows its competition only by id; if that id finds nothing, rank type 0 picks the
    // icon.
    const auto competition = Model::ServerCompareData::GetCompareData(task->compareId);
    Show({task->id, ServerCompareProxy::GetIconSpriteName(competition ? competition->godRankType() : 0),
          task->titleText, task->describeText, task->targetX, taskValue, s, &task->CompareTaskReward});
    // A member who joined the guild lately is shown no score for the task.
    if (!isRecentlyJoined) {
        Parts::Text(labCanGetScoreTitle, Language::GetLanguageById(20000011) + "：");
        Parts::Show(labCanGetScoreTitle, true);
        Parts::Text(labScore, std::to_string(task->points));
    }
}

void ServerGuildGodsListTaskTemplateView::GetTaskRewardHandler() {
    Controller::ServerCompareController* c = Controller::ServerCompareController::Instance();
    // The condition covers the two pointers the lambda dereferences. The lambda captures the local
    // c by reference, so it must not be kept beyond this call.
    Claim(ServerCompareProxy::Instance(), compareTaskData && c,
          [&] { c->SendMsg_GetGodRankTaskReward_Req(compareTaskData->id); });
}

void ServerGuildGodsListTaskTemplateView::RefreshBtnStatusHandler(
    const Protocol::Lobby2Client_GetCGGodRankTaskReward_Ret& msg,
    const std::vector<Game::GameResData>& rewards) {
    // Rows share one delegate and so hear of each other's claims; the id test lets just the row
    // whose task was claimed react.
    if (compareTaskData && msg.task_id() == compareTaskData->id)
        Claimed(ServerCompareProxy::Instance(), compareTaskData, rewards);
}

}  // namespace Zel::ServerGuildGodList::View
