/*
 * Draws one task row from a shared task object and sends the claim request when the row is tapped.
 * TaskInfo does the full build: texts, one of three claim states, the status sprite and the reward
 * icons. RefreshData is the light path for a changed count and reads the same task object again.
 * Both stop early when the task or its table row is absent. Widgets are looked up once and then
 * reused.
 */
#include "modes/treasure/TreasureRewardTemplate.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "guide/task/TaskData.h"
#include "guide/task/TaskInfo.h"
#include "guide/task/TaskUtil.h"
#include "modes/treasure/TreasureController.h"
#include "modes/treasure/TreasureViewUtil.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Treasure::View {

using GameBase::Language::Language;

// The share is not capped: 5 of 20 gives 0.25, 30 of 20 gives 1.5. Dividing as double keeps the
// fraction, which an integer division would drop.
float TreasureRewardTemplate::Progress(uint64_t count, uint64_t target) {
    if (target == 0)
        return 0;
    return static_cast<float>(static_cast<double>(count) / static_cast<double>(target));
}

void TreasureRewardTemplate::Awake() {
    Bind();
    RegisterMessage("ClickItem", [this](const Engine::MessageArg&) { ClickItem(); });
}

// Called from Awake and from TaskInfo, so a row can be filled before its Awake has run. The flag
// makes the second call return at once.
void TreasureRewardTemplate::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder p(gameObject());
    describe = p.TryGet<Engine::UILabel>("describe");
    awardLanguage = p.TryGet<Engine::UILabel>("awardLanguage");
    tipsLabel = p.TryGet<Engine::UILabel>("tipsLabel");
    comLabel = p.TryGet<Engine::UILabel>("btnClaim/comLabel");
    count = p.TryGet<Engine::UILabel>("count");
    finishTask = p.TryGet<Engine::UILabel>("finishTask");
    spriteArrow = gameObject()->Find("spriteArrow");
    completeArrow = gameObject()->Find("btnClaim");
    dummyPos = gameObject()->Find("dummyPos");
    root = gameObject()->Find("root");
    progress = p.TryGet<Engine::UIProgressBar>("progress");
    statusSprite = p.TryGet<Engine::UISprite>("statusSprite");
}

// Stores the task even when it is null or has no table row; in that case the widgets keep what
// they showed before.
void TreasureRewardTemplate::TaskInfo(std::shared_ptr<Task::Model::TaskInfo> task) {
    Bind();
    _taskInfo = std::move(task);
    if (!_taskInfo || !_taskInfo->data)
        return;
    const Task::Model::TaskData& row = *_taskInfo->data;
    Label(finishTask, Language::GetLanguageById(WordFinished));
    Label(describe, Task::TaskUtil::GetTaskDescription(row));
    Label(awardLanguage, Language::GetLanguageById(WordRewards));
    if (Engine::UIProgressBar* bar = progress.get())
        bar->value(Progress(_taskInfo->curCount, row.targetVal2));
    Show(spriteArrow, false);
    // The claimed state is tested before the complete one, so a task with both flags set shows as
    // claimed and offers no claim button.
    if (_taskInfo->isGet) {
        Show(finishTask, false);
        Show(completeArrow, false);
        Show(tipsLabel, true);
        Label(tipsLabel, Language::GetLanguageById(WordClaimed));
        Show(count, false);
        Show(progress, false);
    } else if (_taskInfo->isComplete) {
        Show(finishTask, true);
        Show(completeArrow, true);
        Show(tipsLabel, false);
        Show(count, false);
        Label(comLabel, Language::GetLanguageById(WordClaimable));
    } else {
        Show(finishTask, false);
        Show(completeArrow, false);
        Show(tipsLabel, true);
        Label(tipsLabel, Language::GetLanguageById(WordInProgress));
        Show(count, true);
        // A task with its own wording shows that text in place of the numbers; with targetWordsID
        // 0, a count of 3 and a target of 10 give "3/10".
        Label(count, row.targetWordsID != 0
                         ? Language::GetLanguageById(row.targetWordsID)
                         : std::to_string(_taskInfo->curCount) + "/" + std::to_string(row.targetVal2));
    }
    if (Engine::UISprite* status = statusSprite.get())
        status->spriteName(UI::UIUtil::GetStatusSpriteName(_taskInfo->isComplete ? 2 : 0));
    // Clearing first keeps a second call from stacking new icons on the old ones.
    ClearChildren(root.get());
    const Engine::Vector3 at = dummyPos ? dummyPos->localPosition() : Engine::Vector3{};
    for (size_t i = 0; i < row.taskReward.size() && root; ++i) {
        UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(root.get());
        if (!icon)
            continue;
        icon->Scale(80);
        icon->IsShowBg(true);
        icon->IsShowBorderFrame(true);
        icon->isShowCount = true;
        icon->isShowTip = true;
        icon->isEnabledCollider = true;
        icon->GameResData(row.taskReward[i]);
        // Icons stand 90 units apart, starting 13 to the right of dummyPos: with dummyPos at x 0
        // they land at 13, 103 and 193. The place follows the reward's index, so an icon that
        // could not be made leaves its gap.
        icon->gameObject()->localPosition({at.x + 90 * static_cast<float>(i) + 13, at.y, at.z});
    }
}

// Relies on the task object being shared: the row takes no count as an argument but reads curCount
// from the object it was given.
void TreasureRewardTemplate::RefreshData() {
    if (!_taskInfo || !_taskInfo->data)
        return;
    const uint64_t target = _taskInfo->data->targetVal2;
    if (Engine::UIProgressBar* bar = progress.get())
        bar->value(Progress(_taskInfo->curCount, target));
    if (_taskInfo->isComplete) {
        Show(finishTask, true);
        Show(tipsLabel, false);
    } else {
        Show(finishTask, false);
        Show(tipsLabel, true);
        Label(count, std::to_string(_taskInfo->curCount) + "/" + std::to_string(target));
    }
}

// Only sends the request. The row's look does not change here, but through a later call of
// TaskInfo or RefreshData.
void TreasureRewardTemplate::ClickItem() {
    if (_taskInfo)
        if (Controller::TreasureController* c = Controller::TreasureController::Instance())
            c->RequestCommitQuestReq(*_taskInfo);
}

}  // namespace Zel::Treasure::View
