/*
 * Plays battles headless from a seeded start record and checks how they open, run, stop and
 * report. A test builds a BattleWorld, fills the start info, calls Open and then steps time, so
 * changes to the info or the scripts come before Open and handlers on the battle after it. Results
 * are read from the battle itself, from world.log for the course of the fight and from world.sent
 * for the messages to the lobby. Some state lies outside the battle and can carry from one to the
 * next: the time scale, the shared body size, the script interpreter and the new-hand hooks. The
 * story tests also install a campaign whose stories stay open until the test finishes them.
 */
#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>

#include "BattleTestWorld.h"
#include "StoryCampaign.h"
#include "battle/BattleScreenLinks.h"
#include "game/NewHandHooks.h"
#include "tests/support/LogCapture.h"
#include "ui/alert/SelectView.h"

using namespace BattleTest;

namespace {

// Plays one whole battle on map 101 with the default heroes and returns its log, so that two runs
// can be compared line by line. The world is local, so the log and the sent messages are copied
// out before it goes.
std::vector<std::string> Fight(int32_t seed, std::vector<std::string>* sent = nullptr) {
    BattleWorld world;
    auto info = BattleWorld::StartInfo(101, seed);
    BattleWorld::AddDefaultHeroes(*info);
    world.Open(info);
    EXPECT_TRUE(world.RunToEnd());
    if (sent)
        *sent = world.sent;
    return world.log;
}

}  // namespace

TEST(BattleRun, TwoSidesFightHeadlessToTheEndAndReportTheOutcome) {
    BattleWorld world;
    auto info = BattleWorld::StartInfo(101, 7);
    ASSERT_TRUE(info);
    BattleWorld::AddDefaultHeroes(*info);
    std::vector<std::pair<int32_t, int32_t>> stages;
    world.Open(info);
    // Added after Open and still expected to see stage 0, so the first wave must be released while
    // stepping and not inside Open.
    world.battle->stageStartHandler.Add(&stages, [&](int32_t i, int32_t n) { stages.emplace_back(i, n); });
    ASSERT_TRUE(world.RunToEnd());
    EXPECT_EQ(world.battle->EBattleEndType(), EBattleEndType::Normal);
    EXPECT_TRUE(world.battle->KilledAllEnemy());
    ASSERT_EQ(stages.size(), 2u);  // both waves were released
    EXPECT_EQ(stages[0], std::make_pair(0, 2));
    EXPECT_EQ(stages[1], std::make_pair(1, 2));
    EXPECT_GT(world.battle->StarNum(), 0);
    // One report for the whole battle. Its text is built from StarNum, so the test ties the
    // message to the battle's own count without fixing how many stars this seed earns.
    ASSERT_EQ(world.sent.size(), 1u);
    EXPECT_EQ(world.sent[0], "Zel.Protocol.CLIENT2LOBBY_ChallengeResult isWin: 1 evaluation: " +
                                 std::to_string(world.battle->StarNum()));
    // The set-up got its start totals: three heroes at full hp.
    EXPECT_FLOAT_EQ(info->myTotalHp, 1500 + 900 + 800);
    EXPECT_EQ(info->myHpDic.size(), 3u);
    // The time scale is global, so a finished battle has to leave it at normal speed for whatever
    // runs next.
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    // Hits landed on both sides through the formula.
    auto hits = std::count_if(world.log.begin(), world.log.end(),
                              [](const std::string& l) { return l.find(" hp ") != std::string::npos; });
    // A loose lower bound, because the exact number of hits depends on the seed and the formulas.
    EXPECT_GT(hits, 10);
}

TEST(BattleRun, TheSameSeedGivesTheSameFightFrameForFrameAndAnotherSeedAnother) {
    std::vector<std::string> sentA, sentB;
    std::vector<std::string> a = Fight(12345, &sentA);
    std::vector<std::string> b = Fight(12345, &sentB);
    std::vector<std::string> c = Fight(54321);
    // Without this check two empty logs would compare equal and the test would pass without a
    // fight.
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_EQ(sentA, sentB);
    EXPECT_NE(a, c);
}

// Stepping aside shrinks the fighters' shared body size; a battle that starts after one that shrank it starts
// with the full size again, and fights as a first battle would.
TEST(BattleRun, EachBattleStartsWithTheFullBodySize) {
    // The reference fight runs before the size is changed below, so it shows what an undisturbed
    // battle with seed 777 logs.
    const std::vector<std::string> fresh = Fight(777);
    BattleWorld world;
    Zel::Battle::Soldier::AI::AdjustPos::BODY_SIZE =
        0.3f;  // as an earlier battle of the process may leave it
    auto info = BattleWorld::StartInfo(101, 777);
    BattleWorld::AddDefaultHeroes(*info);
    world.Open(info);
    // Read before the first step, because the fight itself may shrink the size again.
    EXPECT_FLOAT_EQ(Zel::Battle::Soldier::AI::AdjustPos::BODY_SIZE,
                    Zel::Battle::Soldier::AI::AdjustPos::DEFAULT_BODY_SIZE);
    ASSERT_TRUE(world.RunToEnd());
    // The whole log is compared, so a size that differed at any point where it alters the fight
    // would show up here.
    EXPECT_EQ(world.log, fresh);
}

TEST(BattleRun, StageTimerRunningOutEndsTheBattleAsTimeOverAndLost) {
    BattleWorld world;
    auto info = BattleWorld::StartInfo(102, 1);  // 5 s against a giant no one can fell
    BattleWorld::AddDefaultHeroes(*info);
    std::vector<int32_t> counts;
    world.Open(info);
    // The handler is added after Open, yet the list below begins with 5, so the first count is
    // raised during stepping.
    world.battle->countDownHandler.Add(&counts, [&](int32_t s) { counts.push_back(s); });
    ASSERT_TRUE(world.RunToEnd());
    EXPECT_EQ(world.battle->EBattleEndType(), EBattleEndType::TimeOver);
    // Both ends are announced: a stage of 5 s gives six calls, from 5 down to 0.
    EXPECT_EQ(counts, (std::vector<int32_t>{5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(world.battle->StarNum(), 0);
    ASSERT_EQ(world.sent.size(), 1u);
    // A battle lost on time is still reported, with no win and no stars.
    EXPECT_EQ(world.sent[0], "Zel.Protocol.CLIENT2LOBBY_ChallengeResult isWin: 0 evaluation: 0");
}

TEST(BattleRun, StageTimerOfZeroEndsAtOnce) {
    BattleWorld world;
    auto info = BattleWorld::StartInfo(103, 1);
    BattleWorld::AddDefaultHeroes(*info);
    world.Open(info);
    ASSERT_TRUE(world.RunToEnd(30 * 30));
    EXPECT_EQ(world.battle->EBattleEndType(), EBattleEndType::TimeOver);
    // The time left stops at 0 and does not go below it, even when the stage starts with none.
    EXPECT_EQ(world.battle->StageLeftTime(), 0);
}

TEST(BattleRun, AReserveTakesTheSlotOfTheFallenAndOnlyAnEmptySideLoses) {
    BattleWorld world;
    auto info = BattleWorld::StartInfo(101, 3);
    // Slot 0 is left empty on purpose. The lone hero stands in slot 1, so a reserve that was
    // simply put in the first free place would get index 0 and fail the checks below.
    info->mySoldierInfoList = {nullptr, HeroRecord(Hero("lone", {}, {1001}, Attributes(500, 50, 10)), 1)};
    // Made with 9 where the lone hero has 1, so that the later check for 1 shows the reserve
    // taking over the number of the fallen.
    info->mySupportSoldierInfoList = {HeroRecord(Hero("reserve", {}, {1001}, Attributes(500, 50, 10)), 9)};
    std::vector<std::string> entered;
    world.Open(info);
    world.battle->battleAddSoldierHandler.Add(
        &entered, [&](std::shared_ptr<BattleSoldierInfo> r) { entered.push_back(r->soldierName); });
    // 60 steps of 1/30 s are 2 s, enough for the lone hero to be on the field.
    world.Step(1.0 / 30, 60);
    ASSERT_EQ(world.battle->MySoldierList().size(), 1u);
    SoldierInstance* lone = world.battle->MySoldierList()[0];
    // 10000 against 500 hp kills in one blow. No step follows before the checks, so the death, the
    // removal from the list and the entry of the reserve must all happen inside this call.
    lone->ChangeHp(-10000, false, false);
    EXPECT_TRUE(lone->Dead());
    ASSERT_EQ(world.battle->MySoldierList().size(), 1u);
    SoldierInstance* reserve = world.battle->MySoldierList()[0];
    EXPECT_EQ(reserve->BattleSoldierInfo()->soldierName, "reserve");
    EXPECT_EQ(reserve->formationIndex, 1);
    EXPECT_EQ(reserve->BattleSoldierInfo()->formulaIndex, 1);
    EXPECT_FLOAT_EQ(reserve->BattleSoldierInfo()->Hp(), 500);
    EXPECT_EQ(entered, std::vector<std::string>{"reserve"});
    // The battle takes the reserve out of the start info's own list, so the info is changed by the
    // fight and cannot be reused as it was.
    EXPECT_TRUE(info->mySupportSoldierInfoList.empty());
    // The side had nobody left for a moment, but a waiting reserve keeps the battle going.
    EXPECT_EQ(world.battle->EBattleEndType(), EBattleEndType::None);
    // A second blow on the dead body changes nothing and raises nothing.
    size_t logged = world.log.size();
    // The body is still reached through the old pointer, so a fallen fighter must outlive its
    // place in the list.
    lone->ChangeHp(-10, false, false);
    EXPECT_EQ(world.log.size(), logged);
    reserve->ChangeHp(-10000, false, false);
    // With no reserve left the same kind of blow ends the battle at once. Normal covers a defeat
    // as well as a victory; the loss shows in the 0 stars below.
    EXPECT_EQ(world.battle->EBattleEndType(), EBattleEndType::Normal);
    EXPECT_FALSE(world.battle->IsFighting());
    // The end delegate waits 2.5 s.
    world.Step(1.0 / 30, 70);
    // 70 steps are 2.33 s, just short of the delay; the 10 steps that follow bring it to 2.67 s.
    EXPECT_FALSE(world.battle->ExecutedBattleEndHandler());
    world.Step(1.0 / 30, 10);
    EXPECT_TRUE(world.battle->ExecutedBattleEndHandler());
    EXPECT_EQ(world.battle->StarNum(), 0);
}

TEST(BattleRun, PauseStopsTimeAndResumesAtTheChosenSpeed) {
    BattleWorld world;
    auto info = BattleWorld::StartInfo(101, 3);
    BattleWorld::AddDefaultHeroes(*info);
    world.Open(info);
    world.Step(1.0 / 30);
    // Set to 2 and not left at 1, so that resuming shows whether the chosen speed was remembered
    // or merely reset to normal.
    world.battle->CurrentSpeed(2);
    EXPECT_EQ(Engine::Time::timeScale(), 2.0f);
    world.battle->Pause(true);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    world.battle->Pause(false);
    EXPECT_EQ(Engine::Time::timeScale(), 2.0f);
}

TEST(BattleRun, TheBattleEndsOnceAndTheReplySetsStarsAndRewards) {
    BattleWorld world;
    auto info = BattleWorld::StartInfo(101, 3);
    BattleWorld::AddDefaultHeroes(*info);
    // Two empty rewards are put in first, so that the null reply below has something to clear.
    info->rewardGameResDataList.resize(2);
    world.Open(info);
    world.Step(1.0 / 30, 90);
    // The first call fixes the end type; the second, with another type, must not replace it.
    world.battle->EndBattle(EBattleEndType::Skip, 0);
    world.battle->EndBattle(EBattleEndType::TimeOver, 0);  // ignored
    EXPECT_EQ(world.battle->EBattleEndType(), EBattleEndType::Skip);
    // One step is enough after a skip, unlike the 2.5 s wait after a side has fallen.
    world.Step(1.0 / 30);
    EXPECT_TRUE(world.battle->ExecutedBattleEndHandler());
    world.battle->SetRewardGameResDataList(nullptr);  // 255: the battle's own stars stand
    EXPECT_EQ(world.battle->StarNum(), 0);
    EXPECT_TRUE(info->rewardGameResDataList.empty());
    std::vector<Zel::Game::GameResData> rewards(1);
    // The same 255 as before, but with both flags true the count goes from 0 to 3.
    world.battle->SetRewardGameResDataList(&rewards, true, true, 255);
    EXPECT_EQ(world.battle->StarNum(), 3);
    EXPECT_EQ(info->rewardGameResDataList.size(), 1u);
    for (SoldierInstance* s : world.battle->EnemySoldierList()) EXPECT_FALSE(s->gameObject()->activeSelf());
    // Each reconnection sends the same report again.
    size_t before = world.sent.size();
    world.battle->TcpReConnectedComplete();
    EXPECT_EQ(world.sent.size(), before + 1);
    // The repeated message is built from the present state, so it carries the win and the 3 stars
    // set by the reply and not the 0 stars from before it.
    EXPECT_EQ(world.sent.back(), "Zel.Protocol.CLIENT2LOBBY_ChallengeResult isWin: 1 evaluation: 3");
}

TEST(BattleRun, ScriptRandomDrawsComeFromTheBattleGenerator) {
    BattleWorld world;
    auto info = BattleWorld::StartInfo(101, 5);
    BattleWorld::AddDefaultHeroes(*info);
    world.Open(info);
    world.Step(1.0 / 30);
    auto* lua = GameBase::Core::LuaInterpreter::Instance();
    ASSERT_TRUE(lua);
    // The generator counts its draws, which lets the test see that the script's numbers come from
    // it. The same seed can repeat a fight only if scripts draw from this source too.
    uint64_t before = world.battle->Random().draws();
    auto r = lua->DoString("return math.random(1, 6), math.random(3), math.random()", "probe");
    // Each of the three forms of math.random costs exactly one draw. A form that took more or
    // fewer would shift all later numbers of the battle.
    EXPECT_EQ(world.battle->Random().draws(), before + 3);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_GE(r[0].AsInteger(), 1);
    EXPECT_LE(r[0].AsInteger(), 6);
    EXPECT_GE(r[1].AsInteger(), 1);
    EXPECT_LE(r[1].AsInteger(), 3);
    EXPECT_LT(r[2].AsNumber(), 1.0);
}

TEST(BattleRun, FightersWalkToTheirPlacesAndReportReady) {
    BattleWorld world;
    auto info = BattleWorld::StartInfo(101, 5);
    BattleWorld::AddDefaultHeroes(*info);
    world.Open(info);
    world.Step(1.0 / 30, 2);
    ASSERT_EQ(world.battle->MySoldierList().size(), 3u);
    SoldierInstance* blade = world.battle->MySoldierList()[0];
    ASSERT_TRUE(blade->targetMTransform);
    EXPECT_FLOAT_EQ(blade->Position().x, -9);                    // at its born place
    // The total is known while the fighters are still at their born places, and the fight has not
    // begun.
    EXPECT_EQ(world.battle->ReadyForFightSoldierTotalNum(), 5);  // three heroes and the two wolves of wave 0
    EXPECT_FALSE(world.battle->IsFighting());
    // Entry pause 1 s, then 6 units at 4 per second: in place and fighting within 3 s.
    world.Step(1.0 / 30, 90);
    // 1 s of pause and 6 / 4 = 1.5 s of walking make 2.5 s, and the 90 steps give 3 s, so the hero
    // must stand exactly on the place the stage data gives it.
    EXPECT_FLOAT_EQ(blade->Position().x,
                    info->battleMapData->battleStageDataList[0].heroMTList[0].position.x);
    EXPECT_TRUE(world.battle->IsFighting());
    EXPECT_EQ(world.battle->ReadyForFightSoldierCurrentNum(), 5);
}

TEST(BattleRun, OnlyATeamBattleRemovesAPlayersFighter) {
    BattleWorld world;
    auto info = BattleWorld::StartInfo(101, 5);
    BattleWorld::AddDefaultHeroes(*info);
    // The id belongs to a fighter who is really present, so the -1 below comes from the kind of
    // battle and not from an unknown id.
    info->mySoldierInfoList[1]->playerCharId = 77;
    world.Open(info);
    world.Step(1.0 / 30, 2);
    EXPECT_EQ(world.battle->RemoveSoldier(77), -1);
    EXPECT_EQ(world.battle->MySoldierList().size(), 3u);
}

// A broken formula script (here: the functions are gone) ends the battle at once with the reason, instead of
// failing every hit of an endless battle; nothing is reported as a result.
TEST(BattleRun, ABattleWithoutItsFormulasEndsWithAClearError) {
    BattleWorld world;
    // The functions are removed before Open, so the battle meets a script without them from its
    // very start.
    GameBase::Core::LuaInterpreter::Instance()->DoString("CalHurt = nil CalStarNum = nil", "broken");
    auto info = BattleWorld::StartInfo(101, 7);
    ASSERT_TRUE(info);
    BattleWorld::AddDefaultHeroes(*info);
    // Capturing has to begin before Open, or a line logged while the battle opens would be missed.
    ZelTest::LogCapture log;
    world.Open(info);
    world.Step(1.0 / 30, 60);
    // Both missing functions are named in one message, so a single run shows all that the script
    // lacks.
    EXPECT_EQ(world.battle->FailedToStart(),
              "the battle cannot run: the formula scripts do not define CalHurt, CalStarNum");
    EXPECT_TRUE(log.Contains(
        "BattleProxy: the battle cannot run: the formula scripts do not define CalHurt, CalStarNum"));
    EXPECT_FALSE(world.battle->IsFighting());
    EXPECT_TRUE(world.battle->MySoldierList().empty());
    EXPECT_TRUE(world.sent.empty());
    EXPECT_FALSE(log.Contains("is not defined"));
}

// A formula that fails while the battle runs (it loops, allocates without end, recurses, or raises an error)
// would fail again at every hit of a battle that then never ends: the first failure stops the battle, with
// its reason and the way home, and nothing is reported. Each case ends within a few seconds of real time
// (a looping formula used to stretch one battle to minutes).
TEST(BattleRun, AFormulaThatFailsAtRunTimeStopsTheBattleAtOnce) {
    // One way for a formula to fail. The script replaces the named function, and the reason is a
    // part of the text that the battle must give for stopping.
    struct Case {
        const char* name;
        const char* script;
        const char* function;
        const char* reason;
        bool ownLimit = false;  // the reason is the script's own limit, not the clock (on a slow machine)
    };
    // Two of the loop cases leave open which limit ends them, while the coroutine case demands the
    // time budget. The pcall case catches its own stop and goes on looping, so one catchable error
    // would not be enough to end it. The last case raises nothing at all: a missing number has to
    // count as a failure too.
    const Case cases[] = {
        {"loop", "CalHurt = function() while true do end end", "CalHurt", "ran past its"},
        {"loop through coroutines",
         "CalHurt = function() while true do coroutine.wrap(function() end)() end end", "CalHurt",
         "ran past its time budget"},
        {"loop that catches its stop",
         "CalHurt = function() while true do pcall(function() while true do end end) end end", "CalHurt",
         "ran past its"},
        {"allocation",
         "CalHurt = function() local t = {} local i = 0 while true do i = i + 1 t[i] = string.rep('x', 4096) "
         ".. i end end",
         "CalHurt", "memory would pass its cap", true},
        {"recursion",
         "local function deep(n) return 1 + deep(n + 1) end CalHurt = function() return deep(0) end",
         "CalHurt", "stack overflow", true},
        {"error in a chance", "CalDodge = function() error('no dodge today') end", "CalDodge",
         "no dodge today"},
        {"no number", "CalHurt = function() return nil end", "CalHurt", "CalHurt returned no number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Real time, not battle time: it bounds how long a runaway formula may hold up the
        // program.
        const auto started = std::chrono::steady_clock::now();
        BattleWorld world;
        // The stop is shown in a dialog, so this test needs a UI manager in place before the
        // battle opens.
        Zel::UI::UIMgr* ui = world.managers->AddComponent<Zel::UI::UIMgr>();
        GameBase::Core::LuaInterpreter& lua = *GameBase::Core::LuaInterpreter::Instance();
        // 8 s lets a slow machine reach the memory or stack limit before the clock stops the
        // script, and still fits under the 10 s allowed for the case.
        if (c.ownLimit)
            lua.TimeBudget(std::chrono::seconds(8));
        // This chunk only defines the function, so it returns at once; the trouble starts when the
        // battle first calls it.
        lua.DoString(c.script, "runaway");
        auto info = BattleWorld::StartInfo(101, 7);
        ASSERT_TRUE(info);
        BattleWorld::AddDefaultHeroes(*info);
        ZelTest::LogCapture log;
        world.Open(info);
        ASSERT_TRUE(world.StepUntil([&] { return !world.battle->FormulaFailure().empty(); }, 30 * 30));
        const std::string& failure = world.battle->FormulaFailure();
        // rfind from position 0 can match only at the start of the text, so this checks the
        // prefix, and the next line looks for the reason anywhere after it.
        EXPECT_EQ(failure.rfind(std::string("the formula ") + c.function + " failed: ", 0), 0u) << failure;
        EXPECT_NE(failure.find(c.reason), std::string::npos) << failure;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "BattleProxy: the battle stops, " + failure));
        EXPECT_FALSE(world.battle->IsFighting());
        // The player is told and offered the way home.
        Engine::SceneObject* view = ui->GetView(Zel::UI::SelectView::PATH);
        ASSERT_NE(view, nullptr);
        auto* dialog = view->GetComponent<Zel::UI::SelectView>();
        EXPECT_EQ(dialog->content,
                  std::string("The battle cannot go on: its formula ") + c.function + " failed.");
        // The test checks that the way home is set but does not take it, so the stopped battle
        // stays open for the steps below.
        EXPECT_TRUE(static_cast<bool>(dialog->confirmAction));
        // The fight stays stopped: no formula runs again, the stage's 90 s do not end it with an outcome.
        world.Step(1.0 / 30, 30 * 100);
        // At most one and not exactly one, because a function that returns nil raises no script
        // error. The 3000 steps are 100 s, past the stage's 90 s, so a battle still running would
        // have shown more errors or an outcome by then.
        EXPECT_LE(log.Count("lua error in "), 1u);
        EXPECT_EQ(world.battle->EBattleEndType(), EBattleEndType::None);
        EXPECT_FALSE(world.battle->ExecutedBattleEndHandler());
        EXPECT_TRUE(world.sent.empty());
        EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    }
}

// --- stage stories

namespace {

// Builds the start of a battle on map 101 with the given stories. An entry is stage, moment and
// story id, with stages counted from 1 and moment 1 before the fight, 2 after it: 1:2:5002 plays
// story 5002 after the fight of the first stage.
std::shared_ptr<BattleStartInfo> StoryStart(const char* stories) {
    auto info = BattleWorld::StartInfo(101, 3);
    // The map row is copied before its stories are set, so that the row the info pointed to stays
    // as it was for others that use it.
    auto row = std::make_shared<Rows::MapData>(*info->mapData);
    row->SetStories(stories);
    info->mapData = row;
    BattleWorld::AddDefaultHeroes(*info);
    return info;
}

}  // namespace

TEST(BattleStories, AFirstTimeStoryBattleHoldsEachStageForItsStoriesBeforeAndAfterTheFight) {
    // Declared before the world, so the campaign is in place when the battle asks for it and is
    // destroyed after the battle.
    CampaignInstalled campaign;
    BattleWorld world;
    auto start = StoryStart("1:1:5001;1:2:5002;2:1:5003");
    // A sub-type set by hand, so that the check below can tell that the campaign was asked about
    // this battle's own.
    start->eMapSubType = Zel::Game::EMapSubType::Hard;
    world.Open(start);
    ASSERT_TRUE(world.StepUntil([&] { return !campaign.links->played.empty(); }, 30 * 20));
    EXPECT_EQ(campaign.links->played, std::vector<uint32_t>{5001});
    ASSERT_FALSE(campaign.links->storyAsked.empty());
    EXPECT_EQ(campaign.links->storyAsked.front(), Zel::Game::EMapSubType::Hard)
        << "the battle's own sub-type";
    // While the before-fight story plays, the stage is not released and nobody fights.
    const auto stageStarted = [&] {
        return std::count_if(world.log.begin(), world.log.end(),
                             [](const std::string& l) { return l.find(" stage 0/2") != std::string::npos; });
    };
    world.Step(1.0 / 30, 60);
    EXPECT_EQ(stageStarted(), 0);
    EXPECT_TRUE(world.battle->IsPlayingStory());
    EXPECT_FALSE(world.battle->ReadyForFight());
    campaign.links->FinishAll();
    // No step lies between the end of the story and this check, so finishing the story must itself
    // release the stage.
    EXPECT_EQ(stageStarted(), 1);
    EXPECT_FALSE(world.battle->IsPlayingStory());
    // The first wave falls: the after-fight story of stage 1 holds the stage's end, then stage 2's own story.
    for (SoldierInstance* s : std::vector<SoldierInstance*>(world.battle->EnemySoldierList().begin(),
                                                            world.battle->EnemySoldierList().end()))
        s->ChangeHp(-100000, false, false);
    ASSERT_TRUE(world.StepUntil([&] { return campaign.links->played.size() == 2; }, 30 * 5));
    EXPECT_EQ(campaign.links->played.back(), 5002u);
    // One more second with the story open, to show that the stage is really held and not just slow
    // to end.
    world.Step(1.0 / 30, 30);
    EXPECT_EQ(world.battle->CurrentStageIndex(), 0) << "the stage ends only after its story";
    campaign.links->FinishAll();
    // As with the first story, the change of stage happens inside FinishAll, without a step.
    EXPECT_EQ(world.battle->CurrentStageIndex(), 1);
    ASSERT_TRUE(world.StepUntil([&] { return campaign.links->played.size() == 3; }, 30 * 20));
    EXPECT_EQ(campaign.links->played.back(), 5003u);
    EXPECT_TRUE(world.battle->IsPlayingStory());
    campaign.links->FinishAll();
    EXPECT_FALSE(world.battle->IsPlayingStory());
}

TEST(BattleStories, AStageAlreadyStarredOrWithoutStoriesIsNotHeld) {
    struct Case {
        const char* name;
        bool firstTime;
        const char* stories;
    };
    // Three reasons not to hold: a story exists but the stage is not new to the player, there is
    // no story, or the story belongs to stage 3 of a map that has two.
    for (const Case& c : {Case{"starred", false, "1:1:5001"}, Case{"no story", true, ""},
                          Case{"other stage", true, "3:1:5009"}}) {
        SCOPED_TRACE(c.name);
        CampaignInstalled campaign;
        campaign.links->firstTime = c.firstTime;
        BattleWorld world;
        world.Open(StoryStart(c.stories));
        // No story is ever finished here, so a stage that was held would never reach the fight and
        // this wait would fail.
        ASSERT_TRUE(world.StepUntil([&] { return world.battle->IsFighting(); }, 30 * 20));
        EXPECT_TRUE(campaign.links->played.empty());
        EXPECT_FALSE(world.battle->IsPlayingStory());
    }
}

TEST(BattleStories, TheStarsOfTheCampaignStageBeforeTheBattleAreKept) {
    // Once with 2 stars and once with no record at all, which must read as 0.
    for (std::optional<uint32_t> stars : {std::optional<uint32_t>(2), std::optional<uint32_t>()}) {
        CampaignInstalled campaign;
        campaign.links->stars = stars;
        campaign.links->firstTime = false;
        BattleWorld world;
        world.Open(StoryStart(""));
        world.Step(1.0 / 30, 3);
        EXPECT_EQ(world.battle->CachedStarNum(), stars.value_or(0));
    }
}

TEST(BattleRun, ScriptsReadTheRunningBattleAndTheEnumerations) {
    BattleWorld world;
    auto info = BattleWorld::StartInfo(101, 5);
    BattleWorld::AddDefaultHeroes(*info);
    world.Open(info);
    world.Step(1.0 / 30);
    // Changed from the normal speed, so that the script's answer shows the running value and not a
    // default.
    world.battle->CurrentSpeed(2);
    auto* lua = GameBase::Core::LuaInterpreter::Instance();
    ASSERT_TRUE(lua);
    auto r = lua->DoString(
        "local b = BattleProxy.instance return b.CurrentSpeed, b.CurrentStageIndex, b.Pause, "
        "EMapSubType.Legend, EMapSubType.ServerTeamWar, EBattleEndType.TimeOver",
        "probe");
    ASSERT_EQ(r.size(), 6u);
    EXPECT_DOUBLE_EQ(r[0].AsNumber(), 2.0);
    EXPECT_EQ(r[1].AsInteger(), world.battle->CurrentStageIndex());
    EXPECT_FALSE(r[2].AsBool());
    // These numbers are fixed for scripts: giving the enumeration members other values would
    // change what a script compares against.
    EXPECT_EQ(r[3].AsInteger(), 19);
    EXPECT_EQ(r[4].AsInteger(), 99);
    EXPECT_EQ(r[5].AsInteger(), 2);
}

TEST(BattleRun, TheFirstTutorialBattleEndsWithItsLastEnemyWithoutTheVictoryWalk) {
    for (bool tutorial : {true, false}) {
        SCOPED_TRACE(tutorial ? "first tutorial battle" : "any other battle");
        Zel::Game::NewHandHooks& guide = Zel::Game::NewHandHooks::Get();
        // The hook is kept and put back at the end of the pass, because the hooks object is shared
        // with whatever runs later.
        const auto clientFlag = guide.isFirstNewHandBattle;
        guide.isFirstNewHandBattle = [tutorial] { return tutorial; };
        BattleWorld world;
        auto info = BattleWorld::StartInfo(101, 5);
        BattleWorld::AddDefaultHeroes(*info);
        world.Open(info);
        ASSERT_TRUE(world.StepUntil([&] { return world.battle->KilledAllEnemy(); }, 30 * 600));
        ASSERT_TRUE(
            world.StepUntil([&] { return world.battle->EBattleEndType() != EBattleEndType::None; }, 30 * 60));
        EXPECT_EQ(world.battle->EBattleEndType(), EBattleEndType::Normal);
        int frames = 0;
        // Counts the steps from the moment the end type is set to the end handler, giving up after
        // 300 steps, which are 10 s.
        while (!world.battle->ExecutedBattleEndHandler() && frames < 30 * 10) {
            world.Step(1.0 / 30);
            ++frames;
        }
        EXPECT_TRUE(world.battle->ExecutedBattleEndHandler());
        if (tutorial) {
            EXPECT_LE(frames, 2) << "no victory delay";
            EXPECT_TRUE(world.sent.empty()) << "the first tutorial battle reports nothing";
        } else {
            // 1.5 s are 45 steps; 40 leaves a little room for steps that passed before the
            // counting began.
            EXPECT_GE(frames, 40) << "the 1.5 s after the victory shot";
            EXPECT_EQ(world.sent.size(), 1u);
        }
        guide.isFirstNewHandBattle = clientFlag;
    }
}
