#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "home/mainui/GodRankTasks.h"

namespace Zel::GodList::Model {

// The tasks of one running task competition sorted by their state against the tracked value: claimed,
// reached and not claimed, and pending (table order, so the first is the next target). The tracked value
// and the pending targets are the record the main screen's estimates read and raise.
template <class Task, class RankKind>
class TaskGroup : public MainUI::IGodRankTasks::Record {
public:
    using TaskPtr = std::shared_ptr<const Task>;

    RankKind RankType{};
    std::vector<TaskPtr> GotCompareTaskDataLis;
    std::vector<TaskPtr> CanCompareTaskDataLis;
    std::vector<TaskPtr> NotCompareTaskDataLis;

    // Sorts `tasks` (table order) by the claimed ids and the tracked value.
    void Sort(const std::vector<TaskPtr>& tasks, const std::vector<uint32_t>& claimed) {
        for (const TaskPtr& t : tasks) {
            if (std::find(claimed.begin(), claimed.end(), t->id) != claimed.end())
                GotCompareTaskDataLis.push_back(t);
            else if (TaskValue < t->targetX)
                NotCompareTaskDataLis.push_back(t);
            else
                CanCompareTaskDataLis.push_back(t);
        }
        NotCompareTaskTargets.clear();
        for (const TaskPtr& t : NotCompareTaskDataLis) NotCompareTaskTargets.push_back(t->targetX);
    }
    bool IsRemind() const { return !CanCompareTaskDataLis.empty(); }
    // By id: the row may come from a reloaded table.
    void RemoveGotTask(const TaskPtr& task) {
        if (!task)
            return;
        auto same = [&](const TaskPtr& t) { return t->id == task->id; };
        auto it = std::find_if(CanCompareTaskDataLis.begin(), CanCompareTaskDataLis.end(), same);
        if (it != CanCompareTaskDataLis.end())
            CanCompareTaskDataLis.erase(it);
        if (std::none_of(GotCompareTaskDataLis.begin(), GotCompareTaskDataLis.end(), same))
            GotCompareTaskDataLis.push_back(task);
    }
};

}  // namespace Zel::GodList::Model
