/*
 * Draws one shortcut entry from the task it is given. SetData renews the kind line on each call
 * with a task, but rebuilds the description and reward icons only when the task id differs from
 * the last one drawn. The held task is also what the owning panel reads when the entry is clicked.
 * The fixed reward caption is set once in Start.
 */
#include "guide/task/TaskShortCutTemplate.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITable.h"
#include "framework/lang/Language.h"
#include "guide/task/TaskUtil.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TransformUtil.h"

namespace Zel::Task::View {

using GameBase::Language::Language;

void TaskShortCutTemplate::Awake() {
    Bind();
}

// Called from both Awake and SetData, so data may arrive before Awake has run; the flag makes the
// second call a no-op.
void TaskShortCutTemplate::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* self = gameObject();
    Engine::UIBinder parts(self);
    lbTypeAndProgress = parts.TryGet<Engine::UILabel>("lbTypeAndProgress");
    lbDesc = parts.TryGet<Engine::UILabel>("lbDesc");
    lbRewardWord = parts.TryGet<Engine::UILabel>("lbRewardWord");
    tblRewards = parts.TryGet<Engine::UITable>("lbRewardWord/tblRewards");
    uiEffectGO = self->Find("uiEffectGO");
}

Engine::UILabel* TaskShortCutTemplate::LbTypeAndProgress() const {
    return lbTypeAndProgress.get();
}

Engine::UILabel* TaskShortCutTemplate::LbRewardWord() const {
    return lbRewardWord.get();
}

void TaskShortCutTemplate::Start() {
    if (lbRewardWord)
        lbRewardWord->text(Language::GetLanguageById(WordReward));
}

void TaskShortCutTemplate::SetData(const std::shared_ptr<Model::TaskInfo>& task) {
    Bind();
    // Stored ahead of the early returns, so a click acts on the latest object even when the
    // drawing is skipped. A null task is stored as well, while the labels keep their last text.
    _taskInfo = task;
    if (!task)
        return;
    if (lbTypeAndProgress) {
        // The kind is added to the base word id: kind 1 reads word 10110101. A complete task gets
        // the completion word appended to the same line.
        std::string line = Language::GetLanguageById(WordKindBase + static_cast<uint32_t>(task->Kind()));
        if (task->isComplete)
            line += Language::GetLanguageById(WordComplete);
        lbTypeAndProgress->text(line);
    }
    const uint32_t id = task->data ? task->data->id : task->uiId;
    // The same task again: only its state line changes.
    if (id == _taskId)
        return;
    _taskId = id;
    if (lbDesc)
        lbDesc->text(task->data ? TaskUtil::GetTaskDescription(*task->data) : std::string());
    Engine::UITable* table = tblRewards.get();
    if (!table)
        return;
    // The previous task's icons go before new ones are added; a task without a config row thus
    // leaves the table empty.
    UI::TransformUtil::ClearChildren(table->gameObject(), true);
    if (task->data)
        for (const Game::GameResData& reward : task->data->taskReward)
            if (UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(table->gameObject(), false)) {
                icon->Scale(REWARD_SCALE);
                icon->GameResData(reward);
                icon->ArrangeIconAndCountInHorizon();
            }
    // The layout is done once, after the last icon is in place.
    table->Reposition();
}

}  // namespace Zel::Task::View
