#include "crossserver/godslist/GodsListTaskTemplateView.h"

#include "crossserver/godslist/CompareController.h"
#include "crossserver/godslist/CompareProxy.h"
#include "crossserver/godslist/GodsListParts.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIProgressBar.h"
#include "framework/lang/Language.h"
#include "items/rewards/GetAwardController.h"
#include "protocol/proto/cross_guild.pb.h"

namespace Zel::GodList::View {

using GameBase::Language::Language;
using Model::CompareProxy;

namespace {
void SetProgress(const Engine::Ref<Engine::SceneObject>& bar, float value) {
    if (auto* p = bar ? bar->GetComponent<Engine::UIProgressBar>() : nullptr)
        p->value(value);
}
}  // namespace

void GodsListTaskTemplateView::Awake() {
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
    RegisterMessage("GetTaskRewardHandler", [this](const Engine::MessageArg&) { GetTaskRewardHandler(); });
}

void GodsListTaskTemplateView::Start() {
    if (CompareProxy* p = CompareProxy::Instance())
        p->RefreshGodRankTaskRewardHandle.Add(this, &GodsListTaskTemplateView::RefreshBtnStatusHandler);
}

void GodsListTaskTemplateView::OnDestroy() {
    if (CompareProxy* p = CompareProxy::Instance())
        p->RefreshGodRankTaskRewardHandle.Remove(this, &GodsListTaskTemplateView::RefreshBtnStatusHandler);
}

float GodsListTaskTemplateView::Progress() const {
    const auto* bar = progressBar ? progressBar->GetComponent<Engine::UIProgressBar>() : nullptr;
    return bar ? bar->value() : 0;
}

void GodsListTaskTemplateView::SetInfo(const Model::CompareTaskData::Ptr& task, uint32_t taskValue,
                                       TaskStatus s) {
    compareTaskData = task;
    status = s;
    if (!task)
        return;
    gameObject()->name(std::to_string(task->id));
    const std::string icon = CompareProxy::GetIconSpriteName(task->godRankType());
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
    Parts::FillRewards(resGrid, task->CompareTaskReward);
}

void GodsListTaskTemplateView::SetGotTaskBtnStatus() {
    status = TaskStatus::Got;
    Parts::Show(bbtnGegetTaskRewardLab, false);
    Parts::Show(bbtnGegetTaskRewardLab2, true);
    Parts::Text(bbtnGegetTaskRewardLab2, Language::GetLanguageById(134000027));
    Parts::Text(labelNeedCount, Language::GetLanguageById(19100914));
    Parts::Tint(progressBarForeground, true);
    Parts::Show(btnGegetTaskRewardBk, false);
    Parts::Enable(btnGegetTaskReward, false);
}

void GodsListTaskTemplateView::GetTaskRewardHandler() {
    CompareProxy* p = CompareProxy::Instance();
    Controller::CompareController* c = Controller::CompareController::Instance();
    if (!p || !c || !compareTaskData || p->IsGetingTaskReward)
        return;
    p->IsGetingTaskReward = true;
    c->SendMsg_GetGodRankTaskReward_Req(compareTaskData->id);
}

void GodsListTaskTemplateView::RefreshBtnStatusHandler(
    const Protocol::Lobby2Client_GetGodRankTaskReward_Ret& msg,
    const std::vector<Game::GameResData>& rewards) {
    if (!compareTaskData || msg.task_id() != compareTaskData->id)
        return;
    SetGotTaskBtnStatus();
    CompareProxy* p = CompareProxy::Instance();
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

}  // namespace Zel::GodList::View
