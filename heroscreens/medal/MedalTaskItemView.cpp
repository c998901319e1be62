/*
 * Shows one medal task as a list row: texts, progress, rewards and a button area that depends on
 * the task's state. SetData binds the widgets, fills everything in, lays out the rewards and ends
 * with ShowState, which picks the claimed, claimable or unfinished look. RefreshData is the
 * lighter path for a row already filled: it updates the progress and the state widgets without
 * rebuilding the rewards. A tap is passed on to MedalController with the row's current task.
 */
#include "heroscreens/medal/MedalTaskItemView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "game/EBaseResType.h"
#include "heroscreens/medal/MedalController.h"
#include "heroscreens/medal/TaskInfo.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/MathUtil.h"
#include "ui/util/TimeUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::Medal::View {

// Both hooks are thread_local, so they have to be installed on the thread that fills the rows.
thread_local std::function<std::string(uint32_t)> MedalTaskItemView::taskDescription;
thread_local std::function<uint32_t(uint32_t)> MedalTaskItemView::taskQuality;

using GameBase::Language::Language;

namespace {
using UI::ViewParts::Label;
using UI::ViewParts::Show;
}  // namespace

void MedalTaskItemView::Awake() {
    Bind();
    // The lambda reads _taskInfo at the moment of the tap, so a refilled row sends its new task
    // and an unfilled one sends null, which ClickItem ignores.
    RegisterMessage("ClickItem", [this](const Engine::MessageArg&) { ClickItem(_taskInfo); });
}

// Rows are filled before they wake (their list is built while the screen is not yet active).
void MedalTaskItemView::Bind() {
    if (m_bound)
        return;
    // Set on the first call, whether that comes from SetData or Awake, so the second caller does
    // not repeat the lookups.
    m_bound = true;
    Engine::UIBinder parts(gameObject());
    icon = parts.TryGet<Engine::UISprite>("icon");
    iconBorder = parts.TryGet<Engine::UISprite>("iconBorder");
    iconBg = parts.TryGet<Engine::UISprite>("iconBg");
    statusSprite = parts.TryGet<Engine::UISprite>("statusSprite");
    spriteArrow = parts.TryGet<Engine::UISprite>("spriteActivate/spriteArrow");
    spriteActivate = parts.TryGet<Engine::UISprite>("spriteActivate");
    progress = parts.TryGet<Engine::UIProgressBar>("progress");
    labelName = parts.TryGet<Engine::UILabel>("labelName");
    describe = parts.TryGet<Engine::UILabel>("describe");
    labelAchievement = parts.TryGet<Engine::UILabel>("labelAchievement");
    labelAward = parts.TryGet<Engine::UILabel>("labelAward");
    labelTime = parts.TryGet<Engine::UILabel>("labelTime");
    count = parts.TryGet<Engine::UILabel>("count");
    tipsLabel = parts.TryGet<Engine::UILabel>("tipsLabel");
    // goLabel, spriteArrow and finishTask lie under spriteActivate, so the recolouring that
    // ShowState applies to that sprite's object covers their branch as well.
    goLabel = parts.TryGet<Engine::UILabel>("spriteActivate/goLabel");
    finishTask = gameObject()->Find("spriteActivate/finishTask");
    dummyPos = gameObject()->Find("dummyPos");
    root = gameObject()->Find("root");
    templateRewardValue = gameObject()->Find("templateRewardValue");
}

// Gives "current/target": a curCount of 3 and a targetVal2 of 10 make "3/10". Without a task the
// result is "0/0", and without a table row the target is 0.
std::string MedalTaskItemView::CountText() const {
    const uint64_t target = _taskInfo && _taskInfo->data ? _taskInfo->data->targetVal2 : 0;
    return std::to_string(_taskInfo ? _taskInfo->curCount : 0) + "/" + std::to_string(target);
}

void MedalTaskItemView::SetData(const std::shared_ptr<Model::TaskInfo>& task) {
    // A task without its table row is refused before anything changes, so the row keeps what it
    // showed. The code below relies on this when it dereferences task->data.
    if (!task || !task->data)
        return;
    Bind();
    labelColorDic.clear();
    for (const auto& label : {labelAchievement, labelAward, labelTime, labelName, describe, count})
        if (label)
            labelColorDic.emplace_back(label, label->color());
    if (finishTask)
        UI::UIUtil::SetText(finishTask.get(), Language::GetLanguageById(WordClaim));
    // The template serves only as a source for copies and is itself kept hidden.
    Show(templateRewardValue, false);
    _taskInfo = task;
    const Model::TaskData& row = *task->data;

    if (Engine::UISprite* sprite = icon.get()) {
        UI::UIMgr* ui = UI::UIMgr::Instance();
        auto atlas = ui ? ui->GetAtlas(row.collectiveDrawings) : nullptr;
        if (atlas) {
            sprite->atlas(atlas);
            sprite->spriteName(row.taskIcon);
        } else {
            // Without a UIMgr or the named atlas, the task's own icon cannot be used, and the Gold
            // resource icon stands in.
            sprite->spriteName(UI::GameResUtil::GetBaseResIcon(Game::EBaseResType::Gold, false));
        }
    }
    Label(labelName, Language::GetLanguageById(row.nameUIWordsID));
    Label(labelAward, Language::GetLanguageById(WordReward));
    const uint32_t quality = taskQuality ? taskQuality(row.id) : 1;
    if (iconBorder)
        iconBorder->spriteName(UI::GameResUtil::GetFrameByQuality(quality));
    if (iconBg)
        iconBg->spriteName(UI::GameResUtil::GetIconBgByQuality(quality));
    // With no hook installed the description is set to an empty string, so no text from an earlier
    // fill remains.
    Label(describe, taskDescription ? taskDescription(row.id) : std::string());
    Label(labelAchievement, std::to_string(row.achievementVal));
    // A finishTime of 0 means there is no date to show, so the label is hidden and not formatted.
    Show(labelTime, task->finishTime != 0);
    if (task->finishTime != 0)
        Label(labelTime, UI::TimeUtil::MedalFormatDateToYYMMDD(task->finishTime));
    if (progress)
        progress->value(UI::MathUtil::ProgressRatio(task->curCount, row.targetVal2));
    if (statusSprite)
        statusSprite->spriteName(UI::UIUtil::GetStatusSpriteName(task->isComplete ? 2 : 0));

    // Lays the rewards out from left to right, starting at dummyPos; x is the left edge of the
    // current reward. With x at 100 and a value label 40 wide, the icon goes to 113, the value to
    // 135, and the next reward starts at 100 + 35 + 40 + 20 = 195. Without the value template the
    // width stays 0 and the step is 55.
    if (root && dummyPos) {
        Engine::Vector3 p = dummyPos->localPosition();
        float x = p.x;
        for (const Game::GameResData& reward : row.taskReward) {
            if (UI::GameResBigView* view = UI::GameResUtil::GetBaseResBigView(root.get(), false)) {
                view->gameObject()->localPosition({x + 13, p.y, p.z});
                view->Scale(REWARD_SCALE);
                view->IsShowBg(false);
                view->IsShowBorderFrame(false);
                view->GameResData(reward);
            }
            float width = 0;
            if (templateRewardValue) {
                Engine::SceneObject* value =
                    Engine::SceneObject::Instantiate(templateRewardValue.get(), root.get());
                // The copy comes from a template that was hidden above, so it is switched on
                // explicitly.
                value->SetActive(true);
                value->localPosition({x + 35, p.y, p.z});
                if (auto* label = value->GetComponent<Engine::UILabel>()) {
                    label->text("x" + std::to_string(reward.count));
                    // The value labels join the colour list so that ShowState can recolour them
                    // together with the fixed ones.
                    labelColorDic.emplace_back(label, label->color());
                    // Read after the text is set, so that the width belongs to this reward's
                    // count.
                    width = static_cast<float>(label->width());
                }
            }
            x = x + 35 + width + 20;
        }
    }
    // Has to come last: it uses _taskInfo and the colour list, which is complete only after the
    // reward loop.
    ShowState();
}

// Chooses one of three looks. _taskInfo must not be null, which both callers make sure of.
void MedalTaskItemView::ShowState() {
    const Model::TaskInfo& task = *_taskInfo;
    // Tested before isComplete, because a claimed task may be complete as well and would otherwise
    // get its claim button back.
    if (task.isGet) {
        Show(progress, false);
        Show(finishTask, false);
        Show(tipsLabel, true);
        Label(tipsLabel, Language::GetLanguageById(WordClaimed));
        Show(count, false);
        Show(spriteArrow, false);
        Show(goLabel, false);
        // The claimed look recolours the whole row, while the other two states recolour only the
        // spriteActivate branch.
        UI::UIUtil::SetChildColor(gameObject(), labelColorDic, false);
    } else if (task.isComplete) {
        Show(finishTask, true);
        Show(tipsLabel, false);
        Show(count, false);
        Show(spriteArrow, false);
        Show(goLabel, false);
        if (spriteActivate)
            UI::UIUtil::SetChildColor(spriteActivate->gameObject(), labelColorDic, true);
    } else {
        Show(finishTask, false);
        Show(tipsLabel, false);
        Show(count, true);
        // A task with its own target wording shows that text in place of the numbers; a word id of
        // 0 falls back to CountText.
        const uint32_t word = task.data ? task.data->targetUIWordsID : 0;
        Label(count, word != 0 ? Language::GetLanguageById(word) : CountText());
        Show(spriteArrow, true);
        Show(goLabel, true);
        Label(goLabel, Language::GetLanguageById(WordGo));
        if (spriteActivate)
            UI::UIUtil::SetChildColor(spriteActivate->gameObject(), labelColorDic, false);
    }
}

// Does nothing on a row that was never filled. It reads the stored task, so changes made to that
// shared TaskInfo show up without another SetData.
void MedalTaskItemView::RefreshData() {
    if (!_taskInfo)
        return;
    if (progress)
        progress->value(UI::MathUtil::ProgressRatio(_taskInfo->curCount,
                                                    _taskInfo->data ? _taskInfo->data->targetVal2 : 0));
    if (_taskInfo->isGet) {
        // A claimed task keeps its claimed look: no claim button comes back.
        ShowState();
        return;
    }
    if (_taskInfo->isComplete) {
        Show(finishTask, true);
        Show(tipsLabel, false);
    } else {
        Show(finishTask, false);
        Show(tipsLabel, true);
        Label(count, CountText());
    }
}

// Passes the task on whatever its state: claiming and going to the task are not told apart here.
// Without a controller the tap has no effect.
void MedalTaskItemView::ClickItem(const std::shared_ptr<Model::TaskInfo>& task) {
    if (!task)
        return;
    if (Controller::MedalController* controller = Controller::MedalController::Instance())
        controller->RequestCommitQuestReq(*task);
}

}  // namespace Zel::Medal::View
