#pragma once

#include <google/protobuf/repeated_ptr_field.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "economy/regression/ReturnRewardData.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::Regression::Model {

// The returning-player event as the server last reported it: its tasks by id, their config rows grouped by
// vertical tab, the tabs it opened and its end. A singleton component of the game scene; the main screen
// reads its entry button and red dot through the ReminderFeed.
class RegressionProxy final : public Engine::Component {
    ZEL_COMPONENT(RegressionProxy)

public:
    using UpdateTask = Engine::Event<const Protocol::ReturnTask&>;
    using Sources = google::protobuf::RepeatedPtrField<Protocol::ClientSource>;
    using Rows = std::vector<std::shared_ptr<const ReturnRewardData>>;

    static thread_local RegressionProxy* instance;
    static RegressionProxy* Instance() { return instance; }

    const std::map<uint32_t, Protocol::ReturnTask>& TaskDic() const { return _taskDic; }
    const std::map<uint32_t, Rows>& Tab1TaskListDic() const { return _tab1TaskListDic; }
    // The rows of a vertical tab in notice order; empty when it has none.
    const Rows& TaskRows(uint32_t tab1) const;
    const std::vector<uint32_t>& OpenTabList() const { return _openTabList; }
    bool IsOpenTab(uint32_t tab1) const;
    // Seconds until the event ends, never below 0 (`temp` keeps the signed difference).
    int64_t EndTime();
    int64_t Temp() const { return temp; }
    // Some task's reward can be claimed.
    bool HasClaimableTask() const;

    // A notice: the tasks replace those of the same id and the grouped rows are rebuilt from every held
    // task, so a second notice lists each task once. A task without a config row is logged and skipped.
    void Init(int64_t returnTime, const google::protobuf::RepeatedPtrField<Protocol::ReturnTask>& tasks,
              int64_t endTime, const std::vector<uint32_t>& openTabs, bool isReturn);
    // A successful claim of a held task: the task takes its new state and the rewards show. A claim of a
    // task never announced is logged and changes nothing.
    void GetTaskReward(const Protocol::ReturnTask& task, const Sources& sources);
    // A task's progress: only held tasks change.
    void UpdateTaskInfo(const Protocol::ReturnTask& task);
    const Protocol::ReturnTask* GetTask(uint32_t taskID) const;

    bool isFirstLoading = true;
    UpdateTask updateTaskHandler;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Changed();

    std::map<uint32_t, Protocol::ReturnTask> _taskDic;
    std::map<uint32_t, Rows> _tab1TaskListDic;
    std::vector<uint32_t> _taskOrder;
    int64_t _endTime = 0;
    std::vector<uint32_t> _openTabList;
    int64_t temp = 0;
};

}  // namespace Zel::Regression::Model
