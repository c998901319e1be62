// The treasure tasks and the protection items: the two task tabs with their states and claims, the quests of
// the login bundle and of the notices, and the protection items used from their screen.
#include <gtest/gtest.h>

#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "framework/lang/Language.h"
#include "guide/task/ETaskType.h"
#include "guide/task/TaskInfo.h"
#include "modes/treasure/TreasureRewardTemplate.h"
#include "modes/treasure/TreasureRewardView.h"
#include "modes/treasure/UseFreeWarView.h"
#include "protocol/proto/social.pb.h"
#include "tests/modes/treasure/TreasureWorld.h"
#include "ui/component/GameResBigView.h"

namespace {

using namespace TreasureTest;
using namespace Zel::Treasure::View;
using GameBase::Language::Language;

// Quests 401 (daily, target 10), 402 (daily, target word 10110010), 501 (achievement) of treasure robbing,
// 601 of the task list.
constexpr const char* kTasks =
    "TaskID,TaskType,TargetVal2,TargetUIWordsID,Show,TaskReward\n"
    "401,2,10,0,4,2:5001:1;2:5002:1;1:103:100\n"
    "402,2,5,10110010,4,2:5001:1\n"
    "501,5,0,0,4,2:5001:1\n"
    "601,2,10,0,1,2:5001:1\n";

// Builds a quest as the server sends it. count goes into targetvalue, which is the progress
// reached and not the goal: the goal comes from TargetVal2 in the table, so quest 401 with 4 is
// shown as 4/10.
P::ClientQuest Quest(uint32_t id, uint64_t count, uint32_t complete, uint32_t got = 0, uint32_t show = 1) {
    P::ClientQuest q;
    q.set_questid(id);
    q.set_targetvalue(count);
    q.set_complete(complete);
    q.set_isget(got);
    q.set_isshow(show);
    return q;
}

// Fills the model with quests the way a login does. The base world is built first with its own
// tables, so the task table has to be put in and the cache cleared before the bundle is handed
// over, or the quests would find no rows.
struct TasksWorld : TreasureWorld {
    TasksWorld() {
        memory->Put("config/task", kTasks);
        Zel::Game::ConfigCacheRegistry::ClearAll();
        P::LOBBY2CLIENT_CharInfo info;
        *info.add_quests() = Quest(401, 4, 0);
        *info.add_quests() = Quest(402, 1, 0);
        *info.add_quests() = Quest(501, 0, 1);
        *info.add_quests() = Quest(601, 1, 0);
        *info.add_quests() = Quest(403, 1, 0);  // no row
        gc->charInfoModelsHandler.Invoke(info);
    }
};

// Reads a label below a row. A missing object gives a visible marker, so a wrong path fails the
// comparison with a readable text.
std::string Text(Engine::SceneObject* row, const char* path) {
    Engine::SceneObject* o = row->Find(path);
    return o ? o->GetComponent<Engine::UILabel>()->text() : "(none)";
}

TEST(TreasureTasks, TheLoginBundleGivesTheTreasureQuestsAndTheirRedDots) {
    TasksWorld world;
    // Five quests were sent: 601 belongs to another list by its Show value and 403 has no row,
    // which leaves 401, 402 and 501.
    ASSERT_EQ(world.proxy->TreasureRewardList().size(), 3u);
    // A red dot needs a task that is complete and not yet claimed. Both daily quests are still in
    // progress, while 501 is complete.
    EXPECT_FALSE(world.proxy->CanShowReminder(Zel::Task::Model::ETaskType::ETaskType_EverydayTask));
    EXPECT_TRUE(world.proxy->CanShowReminder(Zel::Task::Model::ETaskType::ETaskType_Achievement));
}

TEST(TreasureTasks, TabsHoldTheirTasksWithTheirStatesAndAClaimIsSentOnlyWhenComplete) {
    TasksWorld world;
    auto* view = world.ui->Open<TreasureRewardView>(TreasureRewardView::PrefabPath);
    world.Step();
    // Tab 0 holds the two daily quests and tab 1 the achievement. The screen opens on tab 0 even
    // though the red dot is on tab 1.
    ASSERT_EQ(view->Rows(0).size(), 2u);
    ASSERT_EQ(view->Rows(1).size(), 1u);
    EXPECT_EQ(view->CurrentSelectIndex(), 0);
    EXPECT_TRUE(view->gameObject()->Find("core/tab1/reminder")->activeSelf());
    EXPECT_FALSE(view->gameObject()->Find("core/tab0/reminder")->activeSelf());
    TreasureRewardTemplate* counted = view->RowOf(401);
    ASSERT_NE(counted, nullptr);
    EXPECT_EQ(Text(counted->gameObject(), "count"), "4/10");
    EXPECT_EQ(Text(counted->gameObject(), "tipsLabel"), Language::GetLanguageById(10110213));
    // The bar takes the same numbers as the text: 4 of 10 is 0.4.
    EXPECT_FLOAT_EQ(counted->gameObject()->Find("progress")->GetComponent<Engine::UIProgressBar>()->value(),
                    0.4f);
    // Three rewards, 90 apart, the first 13 right of the anchor.
    Engine::SceneObject* icons = counted->gameObject()->Find("root");
    ASSERT_EQ(icons->children().size(), 3u);
    const float x0 = counted->gameObject()->Find("dummyPos")->localPosition().x + 13;
    // The icons stand at x0, x0 + 90 and x0 + 180.
    for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(icons->children()[i]->localPosition().x, x0 + 90 * i);
    // A word id in the table takes the place of the numbers. 401 has 0 there and so shows its
    // count.
    EXPECT_EQ(Text(view->RowOf(402)->gameObject(), "count"), Language::GetLanguageById(10110010));
    // The achievement of target 0 is complete: no division, its claim is offered and sent.
    TreasureRewardTemplate* done = view->RowOf(501);
    EXPECT_TRUE(done->gameObject()->Find("btnClaim")->activeSelf());
    // A goal of 0 gives a progress of 0 without a division, whatever the count.
    EXPECT_FLOAT_EQ(TreasureRewardTemplate::Progress(3, 0), 0);
    // The same handler serves both rows, so the check for completion has to sit behind the click.
    // The row in progress sends nothing and the finished one sends its claim.
    counted->ClickItem();
    EXPECT_TRUE(world.Sent<P::CLIENT2LOBBY_CommitQuestReq>().empty()) << "in progress";
    done->ClickItem();
    ASSERT_EQ(world.Sent<P::CLIENT2LOBBY_CommitQuestReq>().size(), 1u);
    EXPECT_EQ(world.Sent<P::CLIENT2LOBBY_CommitQuestReq>()[0]->questid(), 501u);
}

TEST(TreasureTasks, NoticesUpdateTheListAndAClaimedAchievementLeavesIt) {
    TasksWorld world;
    auto* view = world.ui->Open<TreasureRewardView>(TreasureRewardView::PrefabPath);
    world.Step();
    P::LOBBY2CLIENT_QuestObj obj;
    *obj.mutable_quest() = Quest(401, 10, 1);
    // The notice updates the entry already in the list, and the open screen follows without being
    // opened again.
    world.Deliver(P::LOBBY2CLIENT_QUEST_OBJ_NTF, obj);
    EXPECT_TRUE(view->RowOf(401)->TaskInfo()->isComplete);
    EXPECT_TRUE(view->gameObject()->Find("core/tab0/reminder")->activeSelf());
    P::LOBBY2CLIENT_CommitQuestRet claimed;
    claimed.set_ret(0);
    claimed.set_questid(401);
    // A claimed daily task stays in its tab and is marked as claimed.
    world.Deliver(P::LOBBY2CLIENT_COMMIT_QUEST_RET, claimed);
    EXPECT_TRUE(view->RowOf(401)->TaskInfo()->isGet);
    EXPECT_EQ(Text(view->RowOf(401)->gameObject(), "tipsLabel"), Language::GetLanguageById(10110007));
    claimed.set_questid(501);
    world.Deliver(P::LOBBY2CLIENT_COMMIT_QUEST_RET, claimed);
    // A claimed achievement leaves both the screen and the model, so three tasks become two.
    EXPECT_EQ(view->RowOf(501), nullptr);
    EXPECT_EQ(world.proxy->TreasureRewardList().size(), 2u);
    // A quest of the task list is not the treasure model's.
    *obj.mutable_quest() = Quest(601, 10, 1);
    // The notice for 601 passes the same Show test as the login bundle and must not enter the list
    // by this second way.
    world.Deliver(P::LOBBY2CLIENT_QUEST_OBJ_NTF, obj);
    EXPECT_EQ(world.proxy->TreasureRewardList().size(), 2u);
}

TEST(TreasureProtection, AnItemNotHeldKeepsTheScreenAndAHeldOneIsUsedAndCloses) {
    TreasureWorld world;
    // Two of the shorter protection are held and none of the longer one, so one setup serves both
    // the refused and the accepted use.
    world.Hold({{125000190, 2}});
    auto* view = world.ui->Open<UseFreeWarView>(UseFreeWarView::PrefabPath);
    world.Step();
    ASSERT_NE(view->EightHoursIcon(), nullptr);
    EXPECT_EQ(view->EightHoursIcon()->GameResData().subId, 125000200u);
    EXPECT_EQ(view->TwoHoursIcon()->GameResData().count, 2u);
    view->ClickUseEightHoursHandler();
    // The 0.6 s are the same wait that sees the screen gone after a successful use. A close
    // started by mistake would therefore show here.
    world.Step(0.3, 2);
    EXPECT_TRUE(world.Sent<P::CLIENT2LOBBYUseItemSpecialReq>().empty());
    ASSERT_NE(world.ui->Get(UseFreeWarView::PrefabPath), nullptr);
    view->ClickUseOneHoursHanlder();
    world.Step(0.3, 2);
    ASSERT_EQ(world.Sent<P::CLIENT2LOBBYUseItemSpecialReq>().size(), 1u);
    // The shorter protection goes out as value 0. The longer one has the value 1.
    EXPECT_EQ(world.Sent<P::CLIENT2LOBBYUseItemSpecialReq>()[0]->value(), 0u);
    EXPECT_EQ(world.ui->Get(UseFreeWarView::PrefabPath), nullptr);
}

}  // namespace
