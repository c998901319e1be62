/*
 * Copies the server's report of one quest into a held task, leaving its row and id untouched.
 */
#include "guide/task/TaskInfo.h"

#include "protocol/proto/shared_records.pb.h"

namespace Zel::Task::Model {

void TaskInfo::Fill(const Protocol::ClientQuest& quest, bool withFinishTime) {
    isComplete = quest.complete() != 0;
    if (quest.isshow() == 0)
        isShow = false;
    else if (quest.isshow() == 1)
        isShow = true;
    curCount = quest.targetvalue();
    isGet = quest.isget() == 1;
    // Otherwise finishTime keeps its old value.
    if (withFinishTime)
        finishTime = quest.completetime();
}

}  // namespace Zel::Task::Model
