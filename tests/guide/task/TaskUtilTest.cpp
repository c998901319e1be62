// The task order and the task descriptions.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/SafeSort.h"
#include "guide/task/TaskUtil.h"
#include "tests/guide/task/TaskWorld.h"

namespace {

using namespace TaskTest;
using Zel::Task::TaskUtil;

TaskInfo Make(uint32_t id, bool complete, bool got) {
    TaskInfo t(id);
    t.isComplete = complete;
    t.isGet = got;
    t.isShow = true;
    return t;
}

TEST(TaskUtil, CompareTaskOrdersByKindStateOrderAndId) {
    TaskWorld w;
    // Columns: name, a (id, complete, claimed), b (id, complete, claimed), sign of CompareTask(a, b).
    struct Case {
        const char* name;
        TaskInfo a, b;
        int sign;
    } cases[] = {
        {"kind first: main before daily", Make(201, true, false), Make(101, false, false), 1},
        {"complete before unfinished", Make(102, true, false), Make(101, false, false), -1},
        {"claimed after unfinished", Make(102, true, true), Make(101, false, false), 1},
        {"claimed after complete of a later order", Make(201, true, true), Make(202, true, false), 1},
        {"same state: order", Make(202, false, false), Make(201, false, false), 1},
        {"same order: higher id first", Make(601, false, false), Make(102, false, false), 1},
        {"same task", Make(101, false, false), Make(101, false, false), 0},
    };
    for (const Case& c : cases) {
        const int got = TaskUtil::CompareTask(&c.a, &c.b);
        EXPECT_EQ((got > 0) - (got < 0), c.sign) << c.name;
        const int back = TaskUtil::CompareTask(&c.b, &c.a);
        EXPECT_EQ((back > 0) - (back < 0), -c.sign) << c.name << " (reversed)";
    }
    TaskInfo a = Make(101, false, false);
    EXPECT_EQ(TaskUtil::CompareTask(nullptr, nullptr), 0);
    EXPECT_GT(TaskUtil::CompareTask(&a, nullptr), 0);
    EXPECT_LT(TaskUtil::CompareTask(nullptr, &a), 0);
}

// A complete claimed task of order 1, a complete unclaimed one of order 2 and an unfinished one of order 0
// of one kind: pairwise by "order when both complete, claimed after, complete first" they form a cycle. The
// order here is strict, so every arrangement sorts to the same list.
TEST(TaskUtil, TheCyclicTripleSortsTheSameFromEveryArrangement) {
    TaskWorld w(
        "TaskID,TaskType,order,Show\n"
        "1,2,1,1\n2,2,2,1\n3,2,0,1\n");
    std::vector<std::shared_ptr<TaskInfo>> list = {std::make_shared<TaskInfo>(Make(1, true, true)),
                                                   std::make_shared<TaskInfo>(Make(2, true, false)),
                                                   std::make_shared<TaskInfo>(Make(3, false, false))};
    std::vector<std::vector<uint32_t>> results;
    std::sort(list.begin(), list.end(), [](const auto& x, const auto& y) { return x->uiId < y->uiId; });
    do {
        auto copy = list;
        Engine::SafeSort(
            copy, [](const auto& x, const auto& y) { return TaskUtil::CompareTask(x.get(), y.get()) < 0; });
        results.push_back({copy[0]->uiId, copy[1]->uiId, copy[2]->uiId});
    } while (std::next_permutation(list.begin(), list.end(),
                                   [](const auto& x, const auto& y) { return x->uiId < y->uiId; }));
    ASSERT_EQ(results.size(), 6u);
    for (const auto& r : results) EXPECT_EQ(r, (std::vector<uint32_t>{2, 3, 1}));
}

TEST(TaskUtil, DescriptionsFillTheTemplateByTargetKind) {
    TaskWorld w(
        "TaskID,DesUIWordsID,TaskType,TaskTarget,TargetVal1,TargetVal2,Show\n"
        "1,13952004,2,5,7,3,1\n"
        "2,13952004,2,91,7,3,1\n"
        "3,13952002,1,13,0,15,1\n");
    using Zel::Task::Model::TaskData;
    // 13952004 reads "Fight {1} arena battles": the numbers fill {0} and {1}.
    EXPECT_EQ(TaskUtil::GetTaskDescription(*TaskData::GetTaskData(1)), "Fight 3 arena battles");
    EXPECT_EQ(TaskUtil::GetTaskDescription(*TaskData::GetTaskData(2)), "Fight 7 arena battles")
        << "kind 91 puts the second target value first";
    EXPECT_EQ(TaskUtil::GetTaskDescription(*TaskData::GetTaskData(3)), "Reach player level 15");
}

}  // namespace
