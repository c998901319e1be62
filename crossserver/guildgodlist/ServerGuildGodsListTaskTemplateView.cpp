#include "crossserver/guildgodlist/ServerGuildGodsListTaskTemplateView.h"

#include "crossserver/godslist/GodsListParts.h"
#include "crossserver/guildgodlist/ServerCompareController.h"
#include "crossserver/guildgodlist/ServerCompareProxy.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIProgressBar.h"
#include "framework/lang/Language.h"
#include "items/rewards/GetAwardController.h"
#include "protocol/proto/cross_guild.pb.h"

namespace Zel::ServerGuildGodList::View {

using GameBase::Language::Language;
using Model::ServerCompareProxy;
namespace Parts = GodList::View::Parts;

namespace {
void SetProgress(const Engine::Ref<Engine::SceneObject>& bar, float value) {
    if (auto* p = bar ? bar->GetComponent<Engine::UIProgressBar>() : nullptr)
        p->value(value);
}
}  // namespace

void ServerGuildGodsListTaskTemplateView::Awake() {
    Engine::SceneObject* o = gameObject();
    taskTitle = o->Find("taskTitle");
    labelProgress = o->Find("labelProgress");
    labelNeedCount = o->Find("labelNeedCount");
    res_Icon = o->Find("res_Icon");
    progressBar = o->Find("progressBar");
    progressBarForeground = o->Find("progressBar/foreground");
    btnGegetTaskReward = o->Find("btnGegetTaskReward");
    btnGegetTaskRewardBk = o->Find("btnGegetTaskReward/bk");
    bbtnGegetTaskRewardLab = o->Find("btnGegetTaskReward/lab");
    bbtnGegetTaskRewardLab2 = o->Find("btnGegetTaskReward/lab2");
    resGrid = o->Find("resGrid");
    labCanGetScoreTitle = o->Find("labCanGetScoreTitle");
    labScore = o->Find("labScore");
    RegisterMessage("GetTaskRewardHandler", [this](const Engine::MessageArg&) { GetTaskRewardHandler(); });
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

float ServerGuildGodsListTaskTemplateView::Progress() const {
    const auto* bar = progressBar ? progressBar->GetComponent<Engine::UIProgressBar>() : nullptr;
    return bar ? bar->value() : 0;
}

void ServerGuildGodsListTaskTemplateView::SetInfo(const Model::ServerCompareTaskData::Ptr& task,
                                                  uint32_t taskValue, TaskStatus s, bool isRecentlyJoined) {
    compareTaskData = task;
    status = s;
    if (!task)
        return;
    gameObject()->name(std::to_string(task->id));
    const auto competition = Model::ServerCompareData::GetCompareData(task->compareId);
    const std::string icon =
        ServerCompareProxy::GetIconSpriteName(competition ? competition->godRankType() : 0);
    if (!icon.empty()) {
        Parts::Show(res_Icon, true);
        Parts::Sprite(res_Icon, icon);
    }
    switch (s) {
        case TaskStatus::Got:
            SetProgress(progressBar, 1);
            SetGotTaskBtnStatus();
            break;
        case TaskStatus::Not:
            // A target of 0 is always reached; the bar then stays full rather than dividing by it.
            SetProgress(progressBar, task->targetX == 0
                                         ? 1.0f
                                         : static_cast<float>(taskValue) / static_cast<float>(task->targetX));
            Parts::Text(labelNeedCount, std::to_string(taskValue) + "/" + std::to_string(task->targetX));
            Parts::Tint(btnGegetTaskRewardBk, true);
            Parts::Show(bbtnGegetTaskRewardLab2, true);
            Parts::Text(bbtnGegetTaskRewardLab2, Language::GetLanguageById(10110213));
            Parts::Enable(btnGegetTaskReward, false);
            break;
        case TaskStatus::Can:
            SetProgress(progressBar, 1);
            Parts::Text(labelNeedCount, Language::GetLanguageById(19100914));
            Parts::Show(bbtnGegetTaskRewardLab, true);
            Parts::Text(bbtnGegetTaskRewardLab, Language::GetLanguageById(139800007));
            break;
    }
    Parts::Text(taskTitle, Language::GetLanguageById(task->titleText));
    Parts::Text(labelProgress, Language::GetLanguageById(task->describeText));
    if (!isRecentlyJoined) {
        Parts::Text(labCanGetScoreTitle, Language::GetLanguageById(20000011) + "：");
        Parts::Show(labCanGetScoreTitle, true);
        Parts::Text(labScore, std::to_string(task->points));
    }
    Parts::FillRewards(resGrid, task->CompareTaskReward);
}

void ServerGuildGodsListTaskTemplateView::SetGotTaskBtnStatus() {
    status = TaskStatus::Got;
    Parts::Show(bbtnGegetTaskRewardLab, false);
    Parts::Show(bbtnGegetTaskRewardLab2, true);
    Parts::Text(bbtnGegetTaskRewardLab2, Language::GetLanguageById(134000027));
    Parts::Text(labelNeedCount, Language::GetLanguageById(19100914));
    Parts::Tint(progressBarForeground, true);
    Parts::Show(btnGegetTaskRewardBk, false);
    Parts::Enable(btnGegetTaskReward, false);
}

void ServerGuildGodsListTaskTemplateView::GetTaskRewardHandler() {
    ServerCompareProxy* p = ServerCompareProxy::Instance();
    Controller::ServerCompareController* c = Controller::ServerCompareController::Instance();
    if (!p || !c || !compareTaskData || p->IsGetingTaskReward)
        return;
    p->IsGetingTaskReward = true;
    c->SendMsg_GetGodRankTaskReward_Req(compareTaskData->id);
}

void ServerGuildGodsListTaskTemplateView::RefreshBtnStatusHandler(
    const Protocol::Lobby2Client_GetCGGodRankTaskReward_Ret& msg,
    const std::vector<Game::GameResData>& rewards) {
    if (!compareTaskData || msg.task_id() != compareTaskData->id)
        return;
    SetGotTaskBtnStatus();
    ServerCompareProxy* p = ServerCompareProxy::Instance();
    if (p) {
        p->RefreshTaskRemind(compareTaskData);
        p->IsGetingTaskReward = false;
    }
    if (!rewards.empty())
        if (auto* award = GetAward::Controller::GetAwardController::Instance())
            award->SetAwardList(rewards);
    if (p)
        p->RefreshGodRankTaskListHandle.Invoke(gameObject());
}

}  // namespace Zel::ServerGuildGodList::View
