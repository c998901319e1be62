// The task model: the login bundle's tasks by their routing, the four badges, the shortcut's main task, the
// score chests and the day change.
#include <gtest/gtest.h>

#include "engine/device/BridgeHost.h"
#include "features/TaskLinks.h"
#include "guide/task/TaskData.h"
#include "guide/task/TaskScoreData.h"
#include "home/HomeScenes.h"
#include "home/mainui/HomeLinks.h"
#include "home/mainui/MainUIView.h"
#include "tests/guide/task/TaskWorld.h"
#include "tests/support/Restore.h"
#include "ui/reminder/ReminderNames.h"

namespace {

using namespace TaskTest;
using Zel::Task::Model::TaskScoreData;
namespace R = Zel::UI::Reminder;

// Sets the fields directly instead of going through Fill, so a test can pair any count with any
// flags. With the defaults an entry is shown and unclaimed, and complete is then the one flag left
// to decide whether it lights a badge.
std::shared_ptr<TaskInfo> Make(uint32_t id, uint64_t count, bool complete, bool show = true,
                               bool got = false) {
    auto t = std::make_shared<TaskInfo>(id);
    t->curCount = count;
    t->isComplete = complete;
    t->isShow = show;
    t->isGet = got;
    return t;
}

// The value is the chest's number counted from 1, not its score, and got 1 marks that chest as
// taken. A claim request names a chest the other way round, by its score.
void Prize(TaskWorld& w, int32_t chest, int32_t got) {
    P::PrizeInfo p;
    p.set_type(2);
    p.set_got(got);
    p.set_value(chest);
    w.game->SetPrizeInfo(p);
}

// The bundle is split three ways: six of the ten entries are held here in bundle order, 901 goes
// to the medal proxy's list, and 902, 903 and 777 end up in neither.
TEST(TaskProxy, TheLoginBundleHoldsOnlyTheTasksOfThisModelThatHaveARow) {
    TaskWorld w;
    // Each triple is task id, current count and complete flag. Both finished and unfinished
    // entries are among the held ones, so completion plays no part in the sorting out.
    w.Login({{101, 12, false},
             {102, 3, true},
             {601, 1, false},
             {201, 1, false},
             {501, 0, false},
             {801, 5, true},
             {901, 1, true},
             {902, 0, false},
             {903, 0, false},
             {777, 1, true}});
    EXPECT_EQ(w.HeldIds(), (std::vector<uint32_t>{101, 102, 601, 201, 501, 801}));
    auto medals = Zel::Medal::Model::MedalProxy::Instance()->MedalRewardList();
    ASSERT_EQ(medals.size(), 1u) << "the medal task goes to the medal list";
    EXPECT_EQ(medals[0]->uiId, 901u);
    EXPECT_EQ(w.tasks->GetTask(101)->curCount, 12u);
    EXPECT_FALSE(w.tasks->GetTask(101)->isComplete);
}

// For the shown flag 0 hides, 1 shows and anything else leaves the entry as it was: 7 on a shown
// entry stays shown, 3 on a hidden one stays hidden. The claimed flag has no such memory, since a
// 2 gives false just as 0 does.
TEST(TaskProxy, TheFillingRuleKeepsTheShownFlagForUnknownValuesAndTakesIsGetOnlyAtOne) {
    struct Case {
        const char* name;
        uint32_t isShow, isGet;
        bool before, shown, got;
    } cases[] = {
        {"hidden", 0, 0, true, false, false},
        {"shown", 1, 1, false, true, true},
        {"other value keeps", 7, 2, true, true, false},
        {"other value on a new entry", 3, 0, false, false, false},
    };
    TaskWorld w;
    for (const Case& c : cases) {
        TaskInfo t(101);
        // Has to be set before Fill, because for the values 7 and 3 the result is whatever stood
        // here.
        t.isShow = c.before;
        P::ClientQuest q;
        TaskWorld::Quest(&q, 101, 4, true, c.isShow, c.isGet);
        t.Fill(q, true);
        EXPECT_EQ(t.isShow, c.shown) << c.name;
        EXPECT_EQ(t.isGet, c.got) << c.name;
        EXPECT_EQ(t.finishTime, 77) << c.name;
        EXPECT_TRUE(t.isComplete) << c.name;
    }
}

// A badge needs three things of one task at once: shown, complete and not claimed. The feed is
// read after EvaluateBadges, once the added tasks have been taken into account.
TEST(TaskProxy, BadgesFollowShownCompleteUnclaimedTasksByKind) {
    TaskWorld w;
    auto& feed = Zel::UI::ReminderFeed::Get();
    w.Login({{101, 1, false}, {201, 1, false}, {501, 1, false}});
    EXPECT_FALSE(feed.Test(R::TaskProxy::MainTaskHasFinish));
    EXPECT_FALSE(feed.Test(R::TaskProxy::EveryDayTaskHasFinish));
    // Complete but hidden, so only the shown flag keeps the badge dark. The same id is added again
    // below as shown, which replaces this entry.
    w.tasks->AddTask(Make(601, 3, true, /*show=*/false));
    w.tasks->EvaluateBadges();
    EXPECT_FALSE(feed.Test(R::TaskProxy::MainTaskHasFinish)) << "a hidden task lights no badge";
    w.tasks->AddTask(Make(601, 3, true));
    w.tasks->AddTask(Make(202, 1, true));
    w.tasks->AddTask(Make(501, 5, true));
    w.tasks->EvaluateBadges();
    EXPECT_TRUE(feed.Test(R::TaskProxy::MainTaskHasFinish)) << "a side task lights the main badge";
    EXPECT_TRUE(feed.Test(R::TaskProxy::EveryDayTaskHasFinish));
    EXPECT_TRUE(feed.Test(R::TaskProxy::AchievementTaskHasFinish));
    // The same finished tasks are still held. Only the level drops, so the daily and achievement
    // checks turn false through their level gate while the main check, which 5 does not close,
    // stays true.
    w.game->SetBaseRes(EBaseResType::Level, 5);
    EXPECT_FALSE(w.tasks->EveryDayTaskHasFinish()) << "the daily function opens at level 10";
    EXPECT_FALSE(w.tasks->AchievementTaskHasFinish());
    EXPECT_TRUE(w.tasks->MainTaskHasFinish());
}

// Listeners of a replaced id hear the removal before the addition, so one that keeps a row per id
// never has two for the same task.
TEST(TaskProxy, AddingAHeldIdRemovesItFirstAndReportsEveryUnfinishedTask) {
    TaskWorld w;
    std::vector<std::string> order;
    w.tasks->removeTaskHandler.Add(&w, [&](uint32_t id) { order.push_back("remove " + std::to_string(id)); });
    w.tasks->addTaskHandler.Add(&w,
                                [&](const auto& t) { order.push_back("add " + std::to_string(t->uiId)); });
    // Drops the calls recorded while the world was built, so the count below covers the two
    // additions alone.
    Engine::BridgeHost::Get().ClearCalls();
    w.tasks->AddTask(Make(102, 1, false));
    w.tasks->AddTask(Make(102, 3, true));
    EXPECT_EQ(order, (std::vector<std::string>{"add 102", "remove 102", "add 102"}));
    EXPECT_EQ(w.tasks->GetTask(102)->curCount, 3u);
    int reports = 0;
    // A report is recognised by its third argument. The first 102 is unfinished and produces it;
    // the second is complete and must not, which leaves exactly one.
    for (const auto& call : Engine::BridgeHost::Get().calls())
        if (call.args.size() == 3 &&
            call.args[2] == "EventId=EVENT_NAME_MISSION|Type=1|Status=0|MissionID=102")
            ++reports;
    EXPECT_EQ(reports, 1) << "only the unfinished one is reported";
}

// An update copies three fields into the held entry and hands its listeners the record it came with.
TEST(TaskProxy, AnUpdateCopiesThreeFieldsAndRaisesItsHandlerWithTheSourceRecord) {
    TaskWorld w;
    w.tasks->AddTask(Make(102, 1, false));
    const Zel::Task::Model::TaskInfo* seen = nullptr;
    uint32_t seenId = 0;
    w.tasks->upDataTaskHandler.Add(&w, [&](uint32_t id, const Zel::Task::Model::TaskInfo& source) {
        seenId = id;
        seen = &source;
    });
    // A separate record with isGet set, so that a copy of the whole record would show up as a
    // claimed flag on the held entry.
    Zel::Task::Model::TaskInfo source = *Make(102, 4, true);
    source.isGet = true;
    EXPECT_TRUE(w.tasks->UpDataTask(102, source));
    EXPECT_EQ(seenId, 102u);
    // Compares addresses, not contents: the listener gets the caller's own record. It therefore
    // sees isGet as true here while the held entry still has it false.
    EXPECT_EQ(seen, &source);
    EXPECT_EQ(w.tasks->GetTask(102)->curCount, 4u);
    EXPECT_TRUE(w.tasks->GetTask(102)->isComplete);
    EXPECT_FALSE(w.tasks->GetTask(102)->isGet) << "not copied";
    seen = nullptr;
    // The result is true for an unknown id as well, so a caller cannot use it to learn whether the
    // task was held. The handler staying silent is what tells the two cases apart.
    EXPECT_TRUE(w.tasks->UpDataTask(999, source)) << "an id not held changes nothing";
    EXPECT_EQ(seen, nullptr);
}

// SetCount answers whether the count changed. It is false both for an equal count and for an id
// not held, and in neither case is the handler raised.
TEST(TaskProxy, CountsStaySixtyFourBitAndAnUnchangedCountRaisesNothing) {
    TaskWorld w;
    w.tasks->AddTask(Make(501, 1, false));
    int raised = 0;
    w.tasks->setCountHandler.Add(&w, [&](uint32_t, uint64_t, uint64_t) { ++raised; });
    // Five billion is above the 32-bit limit of 4,294,967,295. Narrowed to 32 bits anywhere on the
    // way it would come back as 705,032,704.
    EXPECT_TRUE(w.tasks->SetCount(501, 5'000'000'000ull));
    EXPECT_EQ(w.tasks->GetTask(501)->curCount, 5'000'000'000ull);
    EXPECT_FALSE(w.tasks->SetCount(501, 5'000'000'000ull));
    EXPECT_FALSE(w.tasks->SetCount(999, 1)) << "not held";
    EXPECT_EQ(raised, 1);
}

// With only a side task held, the list is empty and GetMainTask gives null, so callers have to
// check it.
TEST(TaskProxy, TheShortcutOffersTheFirstMainTaskAndNeverASideTask) {
    TaskWorld w;
    w.tasks->AddTask(Make(601, 3, true));
    EXPECT_TRUE(w.tasks->GetShortCutTasks().empty());
    EXPECT_EQ(w.tasks->GetMainTask(), nullptr);
    w.tasks->AddTask(Make(101, 1, false));
    // Added after 101 and still offered first, so the order of adding does not decide; the
    // complete state does.
    w.tasks->AddTask(Make(102, 3, true));
    ASSERT_NE(w.tasks->GetMainTask(), nullptr);
    EXPECT_EQ(w.tasks->GetMainTask()->uiId, 102u) << "the complete main task comes first";
}

// The reward and cost cells go in through properties that keep no text of their own.
TEST(TaskData, TheRewardAndCostCellsAreParsedAndTheirPropertiesReadBackEmpty) {
    using Zel::Game::EGameResType;
    using Zel::Game::GameResData;
    Zel::Task::Model::TaskData row;
    // Triples are type, id and count, separated by semicolons: "1:103:50" becomes 50 of resource
    // 103, since type 1 is RES.
    row.taskRewardString("1:103:50;2:5001:2");
    row.FinishCostStr("1:102:10;1:103:5");
    EXPECT_EQ(row.taskReward, (std::vector<GameResData>{GameResData(EGameResType::RES, 103, 50),
                                                        GameResData(static_cast<EGameResType>(2), 5001, 2)}));
    ASSERT_TRUE(row.FinishCostRes.has_value());
    EXPECT_EQ(*row.FinishCostRes, GameResData(EGameResType::RES, 102, 10)) << "only the first triple";
    row.FinishCostStr("");
    EXPECT_FALSE(row.FinishCostRes.has_value());
    EXPECT_EQ(row.taskRewardString(), "");
    EXPECT_EQ(row.FinishCostStr(), "");
    Zel::Task::Model::TaskScoreData score;
    score.rewardString("1:103:7");
    EXPECT_EQ(score.rewardList, std::vector<GameResData>{GameResData(EGameResType::RES, 103, 7)});
    EXPECT_EQ(score.rewardString(), "");
}

// A level picks a band, and the second argument of GetTaskDataByLevelAndSource is a position in it
// counted from 1. The last band has two rows, so 2 gives its row of score 100, while 0 and 3 give
// null.
TEST(TaskScoreData, BandsAreSortedByScoreAndALevelAboveEveryBandTakesTheLast) {
    TaskWorld w;
    const auto* band = TaskScoreData::GetData(20);
    ASSERT_NE(band, nullptr);
    ASSERT_EQ(band->size(), 5u);
    EXPECT_EQ((*band)[0]->score, 30u);
    EXPECT_EQ((*band)[4]->score, 150u);
    // Pointer equality: levels 20 and 40 share the very same list, not two equal ones.
    EXPECT_EQ(TaskScoreData::GetData(40), band);
    EXPECT_EQ(TaskScoreData::GetData(999)->size(), 2u) << "above every band: the last one";
    EXPECT_EQ(TaskScoreData::GetTaskDataByLevelAndSource(999, 2)->score, 100u);
    EXPECT_EQ(TaskScoreData::GetTaskDataByLevelAndSource(999, 3), nullptr) << "past a shorter band: no row";
    EXPECT_EQ(TaskScoreData::GetTaskDataByLevelAndSource(20, 0), nullptr);
}

// Rows 1 and 2 both score 50 and row 3 scores 10, so the order must be 3, 1, 2. A sort that is not
// stable could swap the first two.
TEST(TaskScoreData, RowsOfEqualScoreKeepTheirTableOrder) {
    TaskWorld w(kTasks, "id,score,maxlevel,reward\n1,50,40,1:103:1\n2,50,40,1:103:2\n3,10,40,1:103:3\n");
    const auto* band = TaskScoreData::GetData(1);
    ASSERT_EQ(band->size(), 3u);
    EXPECT_EQ((*band)[0]->scoreid, 3u);
    EXPECT_EQ((*band)[1]->scoreid, 1u);
    EXPECT_EQ((*band)[2]->scoreid, 2u);
}

// The badge asks whether one of the first four chests is reached and unclaimed. With 95 points and
// chests 1 and 2 taken, the third is open; with 200 points and four taken, the fifth is reached
// but does not count.
TEST(TaskProxy, OnlyChestsOneToFourCountForTheChestBadge) {
    struct Case {
        const char* name;
        uint32_t score;
        std::vector<int32_t> claimed;
        bool want;
    } cases[] = {
        {"below the first", 29, {}, false},
        {"exactly the first", 30, {}, true},
        {"first claimed, second not reached", 59, {1}, false},
        {"four claimed, fifth reachable", 200, {1, 2, 3, 4}, false},
        {"third open", 95, {1, 2}, true},
    };
    for (const Case& c : cases) {
        // A new world for each case, so chests claimed in one do not stay claimed in the next.
        TaskWorld w;
        w.game->SetBaseRes(EBaseResType::TaskScore, c.score);
        for (int32_t n : c.claimed) Prize(w, n, 1);
        EXPECT_EQ(w.tasks->IsTaskRewardCanGet(), c.want) << c.name;
    }
}

TEST(TaskProxy, ADayChangeWithoutQuestsKeepsTheDailyTasksButClearsTheChests) {
    TaskWorld w;
    w.Login({{201, 1, false}, {202, 1, true}, {101, 1, false}});
    Prize(w, 1, 1);
    int refreshed = 0;
    w.tasks->DailyRefreshHandler.Add(&w, [&] { ++refreshed; });
    P::LOBBY2CLIENT_NewDayUpdate_Ntf empty;
    w.controller->newDayModelsHandler.Invoke(empty);
    EXPECT_EQ(w.HeldIds(), (std::vector<uint32_t>{201, 202, 101}));
    EXPECT_EQ(w.tasks->GetState(1), 0);
    EXPECT_EQ(refreshed, 1);
    P::LOBBY2CLIENT_NewDayUpdate_Ntf day;
    // The new 202 is unfinished, while the one from the login was complete. That lets the check on
    // isComplete show that the entry was really replaced and not kept.
    TaskWorld::Quest(day.add_quests(), 202, 0, false);
    w.controller->newDayModelsHandler.Invoke(day);
    // 101 now stands first because it stayed in place while both daily tasks were removed, and the
    // new 202 was added behind it.
    EXPECT_EQ(w.HeldIds(), (std::vector<uint32_t>{101, 202}))
        << "the old daily tasks leave, the new ones come";
    EXPECT_FALSE(w.tasks->GetTask(202)->isComplete);
    EXPECT_EQ(refreshed, 2);
}

TEST(TaskProxy, AScoreChestToTakeLightsTheMainScreensEveryDayDotOnceTheLevelOpensTheTasks) {
    using Zel::MainUI::HomeLinks;
    using Zel::MainUI::MainUIView;
    // Declared before the world on purpose: locals are destroyed in reverse order, so the hooks
    // are put back only after the world is gone.
    TestSupport::Restore<decltype(HomeLinks::getIsFinishTask)> keepTaskCheck{HomeLinks::getIsFinishTask};
    TestSupport::Restore<decltype(HomeLinks::getIsFinishEveryDayTask)> keepDailyCheck{
        HomeLinks::getIsFinishEveryDayTask};
    TaskWorld w;
    Zel::Features::LinkTask();
    Zel::Home::RegisterHomeComponents();
    w.game->SetBaseRes(EBaseResType::Level, 5);  // the every-day tasks open at level 10
    w.game->SetBaseRes(EBaseResType::TaskScore, 40);
    w.Login({{101, 1, false}, {201, 1, false}});
    auto open = [&w] {
        auto* view = w.ui->Open<MainUIView>(MainUIView::PrefabPath, Zel::UI::EUILayer::MainUI);
        w.Step();
        return view;
    };
    MainUIView* view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->Dot("btnDailyTask"));
    // No every-day task is finished, but chest 2 (30 points) waits: the level that opens the tasks lights it.
    w.game->SetBaseRes(EBaseResType::Level, 12);
    // No frame is stepped after the level change, so the open screen has to react to the change
    // itself.
    EXPECT_TRUE(view->Dot("btnDailyTask"));
    w.ui->Close(MainUIView::PrefabPath);
    w.Step();
    view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->Dot("btnDailyTask")) << "the dot is right from the screen's start";
    w.game->SetBaseRes(EBaseResType::TaskScore, 20);
    w.tasks->GetIsFinishEveryDayTask();
    EXPECT_FALSE(view->Dot("btnDailyTask")) << "below every chest's score";
}

}  // namespace
