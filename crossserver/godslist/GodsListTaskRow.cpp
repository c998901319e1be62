/*
 * Draws a task row in one of three states: claimed, unfinished or claimable. The derived row calls
 * FindParts once with its claim action, then Show with the task's values. A later claim goes
 * through SetGotTaskBtnStatus, which Show also uses for a task already claimed, so both look the
 * same.
 */
#include "crossserver/godslist/GodsListTaskRow.h"

#include "crossserver/godslist/GodsListParts.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIProgressBar.h"
#include "framework/lang/Language.h"
#include "items/rewards/GetAwardController.h"
#include "ui/util/UIUtil.h"

namespace Zel::GodList::View {

using GameBase::Language::Language;

namespace {
// Does nothing when the bar or its progress component is missing.
void SetProgress(const Engine::Ref<Engine::SceneObject>& bar, float value) {
    if (auto* p = bar ? bar->GetComponent<Engine::UIProgressBar>() : nullptr)
        p->value(value);
}
}  // namespace

// The claim action is moved into the message handler and lives as long as that does, so whatever
// it captures must last as long as the row.
void GodsListTaskRow::FindParts(std::function<void()> claim) {
    Engine::SceneObject* o = gameObject();
    // Taken here because both Show and SetGotTaskBtnStatus tint with it.
    grayColor = UI::UIUtil::GrayColor;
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
    RegisterMessage("GetTaskRewardHandler",
                    [claim = std::move(claim)](const Engine::MessageArg&) { claim(); });
}

// Reads the value back from the bar itself, so it is what the row shows: 1 for a claimed or
// claimable task, 0 when there is no bar.
float GodsListTaskRow::Progress() const {
    const auto* bar = progressBar ? progressBar->GetComponent<Engine::UIProgressBar>() : nullptr;
    return bar ? bar->value() : 0;
}

void GodsListTaskRow::Show(const Shown& task) {
    status = task.status;
    gameObject()->name(std::to_string(task.id));
    // Without an icon name the icon object is left as it is, neither shown nor hidden.
    if (!task.icon.empty()) {
        Parts::Show(res_Icon, true);
        Parts::Sprite(res_Icon, task.icon);
    }
    switch (task.status) {
        case TaskStatus::Got:
            SetProgress(progressBar, 1);
            // Sets the button and the count text too, so this case needs nothing more than the
            // full bar.
            SetGotTaskBtnStatus();
            break;
        case TaskStatus::Not:
            // A target of 0 is always reached; the bar then stays full rather than dividing by it.
            SetProgress(progressBar, task.targetX == 0 ? 1.0f
                                                       : static_cast<float>(task.taskValue) /
                                                             static_cast<float>(task.targetX));
            // With a taskValue of 30 and a targetX of 120 the label reads 30/120 and the bar
            // stands at 0.25; the casts to float above keep the division from being cut down to 0.
            Parts::Text(labelNeedCount, std::to_string(task.taskValue) + "/" + std::to_string(task.targetX));
            Parts::Tint(btnGegetTaskRewardBk, grayColor);
            Parts::Show(bbtnGegetTaskRewardLab2, true);
            Parts::Text(bbtnGegetTaskRewardLab2, Language::GetLanguageById(10110213));
            Parts::Enable(btnGegetTaskReward, false);
            break;
        // The button is neither enabled nor tinted here: a claimable row relies on the state its
        // template came with, so Show is meant for a fresh copy.
        case TaskStatus::Can:
            SetProgress(progressBar, 1);
            Parts::Text(labelNeedCount, Language::GetLanguageById(19100914));
            Parts::Show(bbtnGegetTaskRewardLab, true);
            Parts::Text(bbtnGegetTaskRewardLab, Language::GetLanguageById(139800007));
            break;
    }
    Parts::Text(taskTitle, Language::GetLanguageById(task.titleText));
    Parts::Text(labelProgress, Language::GetLanguageById(task.describeText));
    // The rewards are only borrowed through the pointer and must outlive this call; null leaves
    // the grid unfilled.
    if (task.rewards)
        Parts::FillRewards(resGrid, *task.rewards, scaleTmp);
}

// Changes the look and the status only. The bar's value is not touched, as a claimable row already
// has it at 1.
void GodsListTaskRow::SetGotTaskBtnStatus() {
    status = TaskStatus::Got;
    Parts::Show(bbtnGegetTaskRewardLab, false);
    Parts::Show(bbtnGegetTaskRewardLab2, true);
    Parts::Text(bbtnGegetTaskRewardLab2, Language::GetLanguageById(134000027));
    Parts::Text(labelNeedCount, Language::GetLanguageById(19100914));
    Parts::Tint(progressBarForeground, grayColor);
    // The button's background is hidden rather than greyed, unlike an unfinished task's, leaving
    // the lab2 text in its place.
    Parts::Show(btnGegetTaskRewardBk, false);
    Parts::Enable(btnGegetTaskReward, false);
}

// An empty list opens no popup.
void GodsListTaskRow::ShowRewards(const std::vector<Game::GameResData>& rewards) {
    if (!rewards.empty())
        if (auto* award = GetAward::Controller::GetAwardController::Instance())
            award->SetAwardList(rewards);
}

}  // namespace Zel::GodList::View
