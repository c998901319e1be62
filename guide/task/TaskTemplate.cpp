/*
 * Fills one task row and handles its instant finish for a price. SetData takes a task id and
 * builds the whole row, while RefreshData updates just the parts that follow the task's count and
 * completion. The row remembers the id, not the task, and fetches the entry from the proxy each
 * time, so a task that has been removed is simply not found. An instant finish passes a cost check
 * and, unless waived for today, a confirmation before the controller sends it.
 */
#include "guide/task/TaskTemplate.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "guide/task/TaskController.h"
#include "guide/task/TaskProxy.h"
#include "guide/task/TaskUtil.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"
#include "ui/util/MathUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::Task::View {

using GameBase::MDebug;
using GameBase::Language::Language;
using Model::TaskProxy;

// The hook that asks the player to confirm a cost. It is empty until assigned, and being
// thread-local it has to be assigned on the thread that handles the click.
thread_local TaskTemplate::ConfirmCost TaskTemplate::confirmCost;

namespace {
using UI::ViewParts::Label;
using UI::ViewParts::Show;
// A count of 3 against a target of 10 gives "3/10"; without a config row the target reads 0.
std::string Figures(const Model::TaskInfo& task) {
    return std::to_string(task.curCount) + "/" + std::to_string(task.data ? task.data->targetVal2 : 0);
}
}  // namespace

void TaskTemplate::Awake() {
    Bind();
    RegisterMessage("ClickOneKeyFinishBtn", [this](const Engine::MessageArg&) { ClickOneKeyFinishBtn(); });
}

// Looks the widgets up once, whether Awake or SetData comes first. Parts a layout lacks stay null,
// which is why direct uses below test them.
void TaskTemplate::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder parts(gameObject());
    describe = parts.TryGet<Engine::UILabel>("describe");
    awardLanguage = parts.TryGet<Engine::UILabel>("awardLanguage");
    tipsLabel = parts.TryGet<Engine::UILabel>("tipsLabel");
    comLabel = parts.TryGet<Engine::UILabel>("comLabel");
    count = parts.TryGet<Engine::UILabel>("count");
    spriteArrow = parts.TryGet<Engine::UISprite>("spriteArrow");
    completeArrow = parts.TryGet<Engine::UISprite>("completeArrow");
    statusSprite = parts.TryGet<Engine::UISprite>("statusSprite");
    progress = parts.TryGet<Engine::UIProgressBar>("progress");
    finishTask = gameObject()->Find("finishTask");
    dummyPos = gameObject()->Find("dummyPos");
    root = gameObject()->Find("root");
    finishObj = gameObject()->Find("finishObj");
    templateRewardText = gameObject()->Find("templateRewardText");
    templateRewardValue = gameObject()->Find("templateRewardValue");
    spFinishCost = parts.TryGet<Engine::UISprite>("finishObj/spFinishCost");
    lbFinishCost = parts.TryGet<Engine::UILabel>("finishObj/lbFinishCost");
    lbFinish = parts.TryGet<Engine::UILabel>("finishObj/lbFinish");
}

void TaskTemplate::SetData(uint32_t id, Engine::SceneObject* parent) {
    Bind();
    taskId = id;
    if (finishTask)
        UI::UIUtil::SetText(finishTask.get(), Language::GetLanguageById(WordClaim));
    if (parent) {
        // The local position is read before the move and written back after it, so the row keeps
        // its offset relative to the new parent.
        const Engine::Vector3 p = gameObject()->localPosition();
        gameObject()->SetParent(parent);
        gameObject()->localPosition(p);
    }
    // Hidden up front because only an unfinished task with a finish cost shows it again; a row
    // given another task does not keep the old price.
    Show(finishObj, false);
    TaskProxy* proxy = TaskProxy::Instance();
    auto task = proxy ? proxy->GetTask(taskId) : nullptr;
    // From here on a config row is required. When the task or its row is not found, the id is
    // logged and the remaining widgets stay as they were.
    if (!task || !task->data) {
        MDebug::LogError("ErrorID TaskID :" + std::to_string(taskId));
        return;
    }
    const Model::TaskData& row = *task->data;
    Label(describe, TaskUtil::GetTaskDescription(row));
    Label(awardLanguage, Language::GetLanguageById(WordReward));
    if (progress)
        progress->value(UI::MathUtil::ProgressRatio(task->curCount, row.targetVal2));
    if (task->isComplete) {
        Show(finishTask, true);
        Show(spriteArrow, false);
        Show(completeArrow, true);
        Show(tipsLabel, false);
        Label(comLabel, Language::GetLanguageById(WordComplete));
        Show(count, false);
    } else {
        Show(finishTask, false);
        Show(spriteArrow, true);
        Show(completeArrow, false);
        Show(tipsLabel, true);
        Label(tipsLabel, Language::GetLanguageById(WordTips));
        Show(count, true);
        // A row with its own target words shows them in place of the figures.
        Label(count, row.targetWordsID != 0 ? Language::GetLanguageById(row.targetWordsID) : Figures(*task));
        // The instant finish is offered only while the task is unfinished and its row names a
        // cost. The icon needs both an atlas and a sprite name, and the atlas can be set only when
        // the UI manager exists.
        if (finishObj && row.FinishCostRes) {
            Show(finishObj, true);
            Label(lbFinish, Language::GetLanguageById(WordFinish));
            Label(lbFinishCost, std::to_string(row.FinishCostRes->count));
            if (Engine::UISprite* sprite = spFinishCost.get()) {
                if (UI::UIMgr* ui = UI::UIMgr::Instance())
                    sprite->atlas(ui->GetAtlas(UI::GameResUtil::GetGameResAtlas(*row.FinishCostRes)));
                sprite->spriteName(UI::GameResUtil::GetGameResIcon(*row.FinishCostRes));
            }
        }
    }
    if (statusSprite)
        statusSprite->spriteName(UI::UIUtil::GetStatusSpriteName(task->isComplete ? 2 : 0));
    if (root && dummyPos) {
        const Engine::Vector3 p = dummyPos->localPosition();
        float i = 0;
        // The icons run to the right from dummyPos: the first sits at REWARD_OFFSET, the third at
        // REWARD_OFFSET + 2 * REWARD_STEP. The index advances even when no view could be made, so
        // each reward keeps its own slot.
        for (const Game::GameResData& reward : row.taskReward) {
            if (UI::GameResBigView* view = UI::GameResUtil::GetBaseResBigView(root.get(), false)) {
                view->gameObject()->localPosition({p.x + REWARD_OFFSET + REWARD_STEP * i, p.y, p.z});
                view->Scale(REWARD_SCALE);
                view->IsShowBg(true);
                view->IsShowBorderFrame(true);
                view->isShowCount = true;
                view->isShowTip = true;
                view->isEnabledCollider = true;
                view->GameResData(reward);
            }
            ++i;
        }
    }
}

// A lighter pass than SetData: it moves the bar, switches between claim button and tip, and
// rewrites the figures while the task is unfinished. Description and rewards are left alone.
// Unlike SetData it accepts a task without a config row and then uses a target of 0.
void TaskTemplate::RefreshData() {
    TaskProxy* proxy = TaskProxy::Instance();
    auto task = proxy ? proxy->GetTask(taskId) : nullptr;
    if (!task)
        return;
    if (progress)
        progress->value(UI::MathUtil::ProgressRatio(task->curCount, task->data ? task->data->targetVal2 : 0));
    if (task->isComplete) {
        Show(finishTask, true);
        Show(tipsLabel, false);
    } else {
        Show(finishTask, false);
        Show(tipsLabel, true);
        Label(count, Figures(*task));
    }
}

void TaskTemplate::ClickOneKeyFinishBtn() {
    TaskProxy* proxy = TaskProxy::Instance();
    auto task = proxy ? proxy->GetTask(taskId) : nullptr;
    if (!task || !task->data || !task->data->FinishCostRes)
        return;
    const Game::GameResData cost = *task->data->FinishCostRes;
    // Holding exactly the cost is enough: with a cost of 50, a count of 49 shows the error and
    // ends here, while 50 goes on.
    if (UI::GameResUtil::GetGameResCount(cost) < cost.count) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordLack));
        return;
    }
    // The id is copied so that the callback does not touch this row, which may show another task
    // or be destroyed before the player answers. The controller is likewise looked up only at the
    // moment of sending.
    const uint32_t id = taskId;
    auto send = [id] {
        if (auto* controller = Controller::TaskController::Instance())
            controller->SendTaskOneKeyFinish(id);
    };
    // The player has already waived the question for today, so the request goes out at once; the
    // cost check above still applies.
    if (UI::GameUtil::GetTodayAlert(TodayKey)) {
        send();
        return;
    }
    // With no way to ask, nothing is sent: the price is not spent without a question unless
    // today's waiver is set.
    if (!confirmCost) {
        MDebug::LogError("the instant finish not sent: no cost question was asked");
        return;
    }
    // Sending happens only inside the callback. If the player ticked the waiver, it is stored
    // first, and later clicks that day take the direct path above.
    confirmCost(cost, Language::GetLanguageById(WordFinish), [send](bool neverToday) {
        if (neverToday)
            UI::GameUtil::SetTodayNeverAlert(TodayKey);
        send();
    });
}

}  // namespace Zel::Task::View
