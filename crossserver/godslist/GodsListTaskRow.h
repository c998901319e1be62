#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Vector.h"
#include "game/GameResData.h"

namespace Engine {
class SceneObject;
}

namespace Zel::GodList::View {

// The task states of the god-list screens' rows.
enum class TaskStatus { Got = 0, Can = 1, Not = 2 };

// What a task row of either god list (the server's, the cross-server guild's) shows: title, progress, the
// claim button by state, rewards. The two rows differ only in the model they read and claim through.
class GodsListTaskRow : public Engine::Component {
public:
    // What a row shows of its task; the two lists' task rows hold the same columns.
    struct Shown {
        uint32_t id = 0;
        std::string icon;
        uint32_t titleText = 0, describeText = 0, targetX = 0, taskValue = 0;
        TaskStatus status = TaskStatus::Not;
        const std::vector<Game::GameResData>* rewards = nullptr;
    };

    Engine::Ref<Engine::SceneObject> taskTitle, labelProgress, labelNeedCount, res_Icon, progressBar,
        progressBarForeground, btnGegetTaskReward, btnGegetTaskRewardBk, bbtnGegetTaskRewardLab,
        bbtnGegetTaskRewardLab2, resGrid;
    TaskStatus status = TaskStatus::Not;
    // The tint of a claim button that cannot be used (taken when the row is set up) and the reward icons'
    // scale.
    Engine::Color grayColor;
    Engine::Vector3 scaleTmp{0.6f, 0.6f, 0.6f};

    void SetGotTaskBtnStatus();
    float Progress() const;

protected:
    // The row's parts, found once; the claim button's message goes to `claim`.
    void FindParts(std::function<void()> claim);
    void Show(const Shown& task);
    // A claim of this row's task came back: the row shows it taken, the model forgets the pending claim and
    // the task's dot, the rewards pop up and the list moves the row to its end.
    template <class Proxy, class Task>
    void Claimed(Proxy* proxy, const Task& task, const std::vector<Game::GameResData>& rewards) {
        SetGotTaskBtnStatus();
        if (proxy) {
            proxy->RefreshTaskRemind(task);
            proxy->IsGetingTaskReward = false;
        }
        ShowRewards(rewards);
        if (proxy)
            proxy->RefreshGodRankTaskListHandle.Invoke(gameObject());
    }
    // A claim goes out once at a time: none while an earlier one waits for its reply.
    template <class Proxy, class Send>
    static void Claim(Proxy* proxy, bool hasTask, Send send) {
        if (!proxy || !hasTask || proxy->IsGetingTaskReward)
            return;
        proxy->IsGetingTaskReward = true;
        send();
    }

private:
    static void ShowRewards(const std::vector<Game::GameResData>& rewards);
};

}  // namespace Zel::GodList::View
