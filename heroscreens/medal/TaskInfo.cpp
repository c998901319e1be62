/*
 * Turns a server quest record into a task joined with its table row.
 */
#include "heroscreens/medal/TaskInfo.h"

#include "protocol/proto/shared_records.pb.h"

namespace Zel::Medal::Model {

std::shared_ptr<TaskInfo> TaskInfo::FromQuest(const Protocol::ClientQuest& quest) {
    auto task = std::make_shared<TaskInfo>(quest.questid());
    // The constructor has already looked the row up, so an unknown id ends here and callers must
    // expect null.
    if (!task->data)
        return nullptr;
    task->isComplete = quest.complete() != 0;
    task->isGet = quest.isget() != 0;
    task->curCount = quest.targetvalue();
    task->isShow = quest.isshow() != 0;
    task->finishTime = quest.completetime();
    return task;
}

}  // namespace Zel::Medal::Model
