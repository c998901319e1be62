// Step 200 in a real battle: the scripted first battle's full-anger highlight and its end.
#include <gtest/gtest.h>

#include "battle/BattleComboController.h"
#include "battle/BattleProxy.h"
#include "battle/BattleSoldierItem.h"
#include "battle/BattleView.h"
#include "battle/soldier/SoldierInstance.h"
#include "campaign/mapnew/MapProxy.h"
#include "engine/Time.h"
#include "engine/ui/UIToggle.h"
#include "framework/hub/Notification.h"
#include "framework/net/ProtocolProxy.h"
#include "game/GameData.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/NewHandProxy.h"
#include "guide/newhand/NewHandView.h"
#include "guide/newhand/RegisterNewHandComponents.h"
#include "guide/newhand/StepHelpers.h"
#include "guide/newhand/Steps0100.h"
#include "guide/newhand/Steps0400.h"
#include "guide/newhand/Steps0600.h"
#include "guide/newhand/Steps1300.h"
#include "protocol/proto/social.pb.h"
#include "startup/CreateView.h"
#include "tests/battle/BattleViewWorld.h"
#include "tests/support/LogCapture.h"
#include "ui/util/UIUtil.h"

namespace {

using Zel::NewHand::Controller::NewHandController;
using Zel::NewHand::Controller::Step00200;
using Zel::NewHand::Model::NewHandProxy;
using Zel::NewHand::View::NewHandView;

struct FirstBattleWorld : BattleViewTest::ScreensWorld {
    Engine::SceneObject* guide = nullptr;
    Step00200* step = nullptr;

    Zel::Net::ProtocolProxy* net = nullptr;

    // With a connection front the battle follows its reconnections, as in the client. `tables` are config
    // tables of the test's own, read before the battle starts.
    explicit FirstBattleWorld(bool withConnection = false,
                              const std::map<std::string, std::string, std::less<>>& tables = {}) {
        for (const auto& [path, text] : tables) content->texts[path] = text;
        if (withConnection)
            net = root->AddComponent<Zel::Net::ProtocolProxy>();
        auto& gd = Zel::Game::GameData::GetGameData();
        gd.useNewHand = true;
        gd.isShowFirstBattle = true;
        Zel::NewHand::RegisterNewHandComponents();
        guide = Zel::NewHand::AddNewHandComponents(root);
        Step();
        NewHandProxy::instance->CurrentStep(200);
        step = guide->AddComponent<Step00200>();
        Step();
        EXPECT_NE(Start(101), nullptr);
        step->EnterBattleHandler();  // the battle scene is up
    }
    ~FirstBattleWorld() {
        Zel::NewHand::UninstallNewHandLinks();
        Engine::Time::timeScale(1);
    }
    // The steps stored on the server, from the battle's record of what was sent.
    std::vector<std::string> Progress() const {
        std::vector<std::string> out;
        for (const std::string& line : battle.sent)
            if (line.find("CLIENT2LOBBYProgressReq") != std::string::npos &&
                line.find("newprogress") != std::string::npos)
                out.push_back(line.substr(line.find("newprogress")));
        return out;
    }
    NewHandView* Overlay() const { return ui->Get<NewHandView>(NewHandView::PrefabPath); }
    void SetAnger(Zel::Battle::Soldier::SoldierInstance* s, float value) {
        const float old = s->BattleSoldierInfo()->Anger();
        s->BattleSoldierInfo()->Anger(value);
        battle.battle->ChangeSoldierAnger(s, old, value);
    }
};

TEST(FirstBattleStep, AnOwnFighterAtFullAngerFreezesTimeAndHighlightsItsPortrait) {
    FirstBattleWorld world;
    ASSERT_NE(world.Overlay(), nullptr);
    EXPECT_TRUE(NewHandProxy::instance->isFirstNewHandBattle);
    ASSERT_FALSE(world.battle.battle->EnemySoldierList().empty());
    world.SetAnger(world.battle.battle->EnemySoldierList().front(), 1000);
    EXPECT_EQ(world.step->_angerFullNum, 0);
    EXPECT_TRUE(world.Overlay()->_exceptCloneGameObjectList.empty());
    EXPECT_NE(Engine::Time::timeScale(), 0);

    auto* hero = world.battle.battle->MySoldierList().front();
    world.SetAnger(hero, 50);  // below the full anger of 100
    EXPECT_EQ(world.step->_angerFullNum, 0);
    world.SetAnger(hero, 100);
    EXPECT_EQ(world.step->_angerFullNum, 1);
    EXPECT_EQ(Engine::Time::timeScale(), 0);
    ASSERT_EQ(world.Overlay()->_exceptCloneGameObjectList.size(), 1u);
    Engine::SceneObject* copy = world.Overlay()->_exceptCloneGameObjectList.front().get();
    auto* item = copy->GetComponent<Zel::Battle::View::BattleSoldierItem>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->BattleSoldierInfo(), hero->BattleSoldierInfo());
    EXPECT_TRUE(world.Overlay()->maskObj->activeSelf());
    EXPECT_TRUE(world.Overlay()->guiderObj->activeSelf());
    // The second full anger only makes a combination skill the one way out; the third changes nothing.
    world.SetAnger(hero, 100);
    EXPECT_TRUE(NewHandProxy::instance->newHandMustComboSkill);
    world.SetAnger(hero, 100);
    world.SetAnger(hero, 100);
    EXPECT_EQ(world.step->_angerFullNum, 3);
    EXPECT_EQ(world.Overlay()->_exceptCloneGameObjectList.size(), 1u);
}

TEST(FirstBattleStep, OnlyAFightingBattleIsFrozen) {
    FirstBattleWorld world;
    Engine::SceneObject::Destroy(world.step);
    world.Step();
    world.battle.battle->IsFighting(false);
    EXPECT_FALSE(Zel::NewHand::Controller::FreezeBattle());
    EXPECT_NE(Engine::Time::timeScale(), 0);
    world.battle.battle->IsFighting(true);
    EXPECT_TRUE(Zel::NewHand::Controller::FreezeBattle());
    EXPECT_EQ(Engine::Time::timeScale(), 0);
}

TEST(FirstBattleStep, FullAngerBeforeTheHudIsOpenDoesNotUseUpTheFirstPrompt) {
    FirstBattleWorld world;
    auto* hero = world.battle.battle->MySoldierList().front();
    world.ui->CloseView(Zel::Battle::View::BattleView::PrefabPath);
    world.Step();
    ASSERT_EQ(world.Hud(), nullptr);
    world.SetAnger(hero, 100);
    EXPECT_EQ(world.step->_angerFullNum, 0);
    EXPECT_NE(Engine::Time::timeScale(), 0);
    EXPECT_TRUE(world.Overlay()->_exceptCloneGameObjectList.empty());
    // The HUD opens hidden and shows at a wave's start; until then the prompt still waits.
    ASSERT_NE(world.ui->Open(Zel::Battle::View::BattleView::PrefabPath), nullptr);
    world.Step();
    ASSERT_NE(world.Hud(), nullptr);
    EXPECT_EQ(world.step->_angerFullNum, 0);
    EXPECT_NE(Engine::Time::timeScale(), 0);
    // Once it shows, the waiting prompt is the one the player is shown, without a further anger change (anger
    // held at its cap raises none).
    world.Hud()->ShowView();
    world.Step();
    EXPECT_EQ(world.step->_angerFullNum, 1);
    EXPECT_EQ(Engine::Time::timeScale(), 0);
    EXPECT_TRUE(world.Overlay()->maskObj->activeSelf());
}

// Steps 400 and 800 prompt a full anger only over the battle HUD: before it opens the change does not count,
// shows no mask and leaves the battle running; once it is open the same change is prompted.
template <class StepT>
void ExpectTheAngerPromptWaitsForTheHud() {
    FirstBattleWorld world;
    Engine::SceneObject::Destroy(world.step);
    world.ui->CloseView(Zel::Battle::View::BattleView::PrefabPath);
    world.Step();
    ASSERT_EQ(world.Hud(), nullptr);
    auto* hero = world.battle.battle->MySoldierList().front();
    const float full = static_cast<float>(Zel::Game::GameData::GetGameData().angerMax);
    hero->BattleSoldierInfo()->Anger(full);
    // Each step is asked before its first frame: in this world the first stage is open, so a started step
    // would end itself at once.
    const bool maskBefore = world.Overlay() && world.Overlay()->maskObj->activeSelf();
    auto* early = world.guide->AddComponent<StepT>();
    early->ChangeSoldierAngerHandler(hero, 0, full);
    EXPECT_EQ(early->_angerFullNum, 0);
    EXPECT_NE(Engine::Time::timeScale(), 0);
    if (NewHandView* overlay = world.Overlay()) {
        EXPECT_EQ(overlay->maskObj->activeSelf(), maskBefore);
        EXPECT_TRUE(overlay->_exceptCloneGameObjectList.empty());
    }
    Engine::SceneObject::Destroy(early);
    world.Step();
    ASSERT_NE(world.ui->Open(Zel::Battle::View::BattleView::PrefabPath), nullptr);
    world.Step();
    ASSERT_NE(world.Hud(), nullptr);
    world.Hud()->ShowView();  // as a wave's start shows it
    auto* step = world.guide->AddComponent<StepT>();
    step->ChangeSoldierAngerHandler(hero, 0, full);
    EXPECT_EQ(step->_angerFullNum, 1);
    EXPECT_EQ(Engine::Time::timeScale(), 0);
    ASSERT_NE(world.Overlay(), nullptr);
    EXPECT_TRUE(world.Overlay()->maskObj->activeSelf());
}

TEST(FirstStageStep, FullAngerBeforeTheHudIsOpenIsNotPrompted) {
    ExpectTheAngerPromptWaitsForTheHud<Zel::NewHand::Controller::Step00400>();
}

TEST(SecondStageStep, FullAngerBeforeTheHudIsOpenIsNotPrompted) {
    ExpectTheAngerPromptWaitsForTheHud<Zel::NewHand::Controller::Step00800>();
}

TEST(FirstBattleStep, TheBattlesEndReportsAndOpensCharacterCreation) {
    FirstBattleWorld world;
    world.battle.battle->battleEndHandler.Invoke(Zel::Battle::Model::EBattleEndType::None, 0);
    EXPECT_EQ(world.Progress(), std::vector<std::string>{"newprogress: 300"});
    world.Step(2);
    EXPECT_TRUE(world.ui->IsOpening(Zel::Login::CreateView::PrefabPath));
    EXPECT_TRUE(world.guide->GetComponents<Step00200>().empty());
    EXPECT_FALSE(NewHandProxy::instance->isFirstNewHandBattle);
    // Step 300 ran (it stores 400); 400 to 800 find nothing to teach in this world and pass on; 900 waits for
    // the recruitment.
    EXPECT_EQ(NewHandProxy::instance->CurrentStep(), 900u);
}

// The battle's end fires again after a reconnection, also once step 200 has passed and the guide no longer
// calls this the first battle: the scripted battle still follows no challenge, so nothing is reported and no
// result view opens.
TEST(FirstBattleStep, AReconnectionAfterTheStepHasPassedReportsNothing) {
    FirstBattleWorld world(true);
    world.battle.battle->EndBattle(Zel::Battle::Model::EBattleEndType::Normal, 0);
    world.Step(2);
    ASSERT_TRUE(world.battle.battle->ExecutedBattleEndHandler());
    ASSERT_FALSE(world.Progress().empty());
    EXPECT_EQ(world.Progress().front(), "newprogress: 300");
    ASSERT_TRUE(world.guide->GetComponents<Step00200>().empty());
    ASSERT_FALSE(NewHandProxy::instance->isFirstNewHandBattle);

    std::vector<Zel::Battle::Model::EBattleEndType> ends;
    world.battle.battle->battleEndHandler.Add(
        &ends, [&ends](Zel::Battle::Model::EBattleEndType t, uint8_t) { ends.push_back(t); });
    for (int reconnection = 0; reconnection < 2; ++reconnection) {
        world.net->ReConnLoginSucc();
        world.Step(2);
    }
    world.battle.battle->battleEndHandler.Remove(&ends);
    EXPECT_EQ(ends.size(), 2u) << "each reconnection fires the end again";
    for (const std::string& line : world.battle.sent)
        EXPECT_EQ(line.find("ChallengeResult"), std::string::npos) << line;
    EXPECT_EQ(world.Result(), nullptr);
}

}  // namespace

namespace {

using Zel::NewHand::Controller::Step00400;
using Zel::NewHand::Controller::Step00800;

std::vector<std::string> LeavePoints(const BattleViewTest::ScreensWorld& world) {
    std::vector<std::string> out;
    for (const std::string& line : world.battle.sent)
        if (line.find("CLIENT2LOBBYProgressReq") != std::string::npos &&
            line.find("leavePoint") != std::string::npos)
            out.push_back(line.substr(line.find("leavePoint")));
    return out;
}

// The second stage's step counts the player's ultimates for its leave points; an enemy's never counts. Its
// handlers are driven directly, before the step has looked for the stage it teaches.
TEST(SecondStageStep, TheFirstTwoOwnUltimatesSendTheirLeavePoints) {
    FirstBattleWorld world;
    auto* step = world.guide->AddComponent<Step00800>();
    auto* enemy = world.battle.battle->EnemySoldierList().front();
    auto* hero = world.battle.battle->MySoldierList().front();
    world.battle.sent.clear();
    ZelTest::LogCapture log;
    step->PlayDaZhaoAction(enemy);
    step->PlayDaZhaoAction(hero);
    step->PlayDaZhaoAction(hero);
    step->PlayDaZhaoAction(hero);
    EXPECT_EQ(LeavePoints(world), (std::vector<std::string>{"leavePoint: 80300104", "leavePoint: 80300105"}));
    std::vector<std::string> traces;
    for (const std::string& line : log.Lines())
        if (line.size() == 3 && line[0] == '8')
            traces.push_back(line);
    EXPECT_EQ(traces, (std::vector<std::string>{"825", "826", "825", "827", "828", "825", "827", "829", "825",
                                                "827", "830"}));
    // Two full-anger highlights at most.
    for (int i = 0; i < 3; ++i) {
        hero->BattleSoldierInfo()->Anger(100);
        step->ChangeSoldierAngerHandler(hero, 0, 100);
    }
    EXPECT_EQ(step->_angerFullNum, 2);
}

TEST(FirstStageStep, TheCameraMovingToAnotherViewChangesNothing) {
    FirstBattleWorld world;
    auto* step = world.guide->AddComponent<Step00400>();
    Observers::Notification other(Zel::UI::UIUtil::OPEN_VIEW_START_MOVE,
                                  std::make_shared<std::string>("ui/hero/hero_arrange_view"));
    EXPECT_FALSE(step->OpenViewStartMove(&other));
    Observers::Notification page(Zel::UI::UIUtil::OPEN_VIEW_START_MOVE,
                                 std::make_shared<std::string>("ui/map_new/chapter_info_view"));
    world.Overlay()->SetMaskAlpha(0.5f);
    EXPECT_TRUE(step->OpenViewStartMove(&page));
    EXPECT_FLOAT_EQ(world.Overlay()->MaskAlpha(), NewHandView::INVISIBLE_ALPHA);
}

// The first stage's anger and ultimate handlers trace which condition held them back, one code per refusal.
TEST(FirstStageStep, AngerAndUltimateTracesNameTheConditionThatHeld) {
    FirstBattleWorld world;
    auto* step = world.guide->AddComponent<Step00400>();
    auto* enemy = world.battle.battle->EnemySoldierList().front();
    auto* hero = world.battle.battle->MySoldierList().front();
    const auto codes = [](const ZelTest::LogCapture& log) {
        std::vector<std::string> out;
        for (const std::string& line : log.Lines())
            if (line.size() >= 3 && line.compare(line.size() - 3, 2, "42") == 0)
                out.push_back(line.substr(line.size() - 3));
        return out;
    };
    struct Case {
        const char* what;
        bool enemySide;
        float anger;
        std::vector<std::string> traces;
    };
    const float full = static_cast<float>(Zel::Game::GameData::GetGameData().angerMax);
    const Case cases[] = {
        {"an enemy", true, full, {"420"}},
        {"below full anger", false, full - 1, {"421", "422"}},
        {"first full anger", false, full, {"421", "423", "425"}},
        {"second full anger", false, full, {"421", "423", "425"}},
        {"third full anger", false, full, {"421", "423", "424"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZelTest::LogCapture log;
        auto* soldier = c.enemySide ? enemy : hero;
        soldier->BattleSoldierInfo()->Anger(c.anger);
        step->ChangeSoldierAngerHandler(soldier, 0, c.anger);
        EXPECT_EQ(codes(log), c.traces);
    }
    EXPECT_EQ(step->_angerFullNum, 2);

    world.battle.sent.clear();
    {
        ZelTest::LogCapture log;
        step->PlayDaZhaoAction(enemy);
        EXPECT_EQ(codes(log), (std::vector<std::string>{"426", "427"}));
        EXPECT_TRUE(LeavePoints(world).empty());
    }
    ZelTest::LogCapture log;
    step->PlayDaZhaoAction(hero);
    EXPECT_EQ(codes(log), (std::vector<std::string>{"426", "428"}));
    EXPECT_EQ(LeavePoints(world), (std::vector<std::string>{"leavePoint: 80100105"}));
}

// The combination prompt waits for the second and third heroes of the HUD both at full anger; an enemy's
// anger and the first hero's never start it. It shows once, freezes the battle, follows the active lines, and
// only the player's own combination ends it.
TEST(CombinationStep, TheSecondAndThirdHeroesAtFullAngerFreezeTheBattleOnce) {
    FirstBattleWorld world;
    Engine::SceneObject::Destroy(world.step);
    world.Step();
    auto* step = world.guide->AddComponent<Zel::NewHand::Controller::Step01300>();
    step->EnterBattleHandler();
    Zel::Battle::View::BattleView* hud = Zel::NewHand::Controller::Hud();
    ASSERT_NE(hud, nullptr);
    ASSERT_GE(hud->battleSoldierItemList.size(), 3u);
    // The HUD shows fighters by formation seat; this battle seats its third hero on seat 4, so entry 2 is
    // given that hero.
    const auto& mine = world.battle.battle->MySoldierList();
    ASSERT_GE(mine.size(), 3u);
    if (!hud->battleSoldierItemList[2]->BattleSoldierInfo())
        hud->battleSoldierItemList[2]->BattleSoldierInfo(mine[2]->BattleSoldierInfo());
    ASSERT_NE(hud->battleSoldierItemList[1]->BattleSoldierInfo(), nullptr);
    auto anger = [&](size_t entry, float value) {
        hud->battleSoldierItemList[entry]->BattleSoldierInfo()->Anger(value);
    };
    auto* enemy = world.battle.battle->EnemySoldierList().front();
    auto* hero = world.battle.battle->MySoldierList().front();
    anger(0, 100);
    anger(1, 100);
    anger(2, 0);
    step->ChangeSoldierAngerHandler(hero, 0, 100);
    anger(2, 100);
    step->ChangeSoldierAngerHandler(enemy, 0, 100);
    EXPECT_TRUE(step->_waitingAngerFull);
    EXPECT_NE(Engine::Time::timeScale(), 0);

    step->ChangeSoldierAngerHandler(hero, 0, 100);
    EXPECT_FALSE(step->_waitingAngerFull);
    EXPECT_EQ(Engine::Time::timeScale(), 0);
    ASSERT_NE(world.Overlay(), nullptr);
    const size_t prompt = world.Overlay()->_exceptCloneGameObjectList.size();
    EXPECT_EQ(prompt, hud->lineListComboSkillCan ? 3u : 2u);
    EXPECT_TRUE(world.Overlay()->maskObj->activeSelf());
    // A second full anger changes nothing; the active lines' copy is replaced, not added to.
    step->ChangeSoldierAngerHandler(hero, 0, 100);
    EXPECT_EQ(world.Overlay()->_exceptCloneGameObjectList.size(), prompt);
    if (hud->lineListCamboSkillActived) {
        step->ChangeLineListCamboSkillActived(nullptr);
        Engine::SceneObject* first = step->LineListCopy();
        EXPECT_NE(first, nullptr);
        step->ChangeLineListCamboSkillActived(nullptr);
        EXPECT_EQ(world.Overlay()->_exceptCloneGameObjectList.size(), prompt + 1);
    }
    world.battle.sent.clear();
    step->PlayComboSkillActoin(true);
    EXPECT_TRUE(LeavePoints(world).empty());
    step->PlayComboSkillActoin(false);
    EXPECT_EQ(LeavePoints(world), std::vector<std::string>{"leavePoint: 80600104"});
    EXPECT_TRUE(world.Overlay()->_exceptCloneGameObjectList.empty());
    EXPECT_FALSE(world.Overlay()->maskObj->activeSelf());
}

}  // namespace

namespace {

// The wave's last blow can fill the pair's anger after the wave is cleared: the battle has stopped fighting
// and walks to the next wave on game time. The lesson waits for that wave to fight with the HUD shown (a
// freeze now would hold the battle for good, the HUD refusing every release), keeps the pair's combination
// for the player, then arms, and the player's drag plays the combination.
TEST(CombinationStep, AngerFilledByTheWavesLastBlowArmsTheLessonWhenTheNextWaveFights) {
    // Heroes 12 and 13 form combination 801. The step runs while the first chapter's third stage is still to
    // be won: the fixture's stages form that chapter.
    FirstBattleWorld world(
        false, {{"config/hero", "HeroID,ComboSkill\n11,\n12,801\n13,801\n"},
                {"config/comboskill", "ComboSkillID,SkillID,PriorityLV,HeroArr\n801,6801,5,12;13\n"},
                {"config/chapter", "ChapterID,MapID\n1,101;102;103\n"}});
    Engine::SceneObject::Destroy(world.step);
    world.Step();
    auto* maps = world.root->AddComponent<Zel::MapNew::Model::MapProxy>();
    maps->InitAllMapInfo({}, true);
    ASSERT_TRUE(Zel::NewHand::Controller::StageLocked(1, 2));
    // The combination director, which the fixture's screens bring none of.
    if (!Zel::Battle::Controller::BattleComboController::instance)
        world.battle.battleObject->AddComponent<Zel::Battle::Controller::BattleComboController>();
    auto* step = world.guide->AddComponent<Zel::NewHand::Controller::Step01300>();
    step->EnterBattleHandler();
    Zel::Battle::Model::BattleProxy* battle = world.battle.battle;
    Zel::Battle::View::BattleView* hud = Zel::NewHand::Controller::Hud();
    ASSERT_NE(hud, nullptr);
    ASSERT_GE(hud->battleSoldierItemList.size(), 3u);
    const auto mine = battle->MySoldierList();
    ASSERT_GE(mine.size(), 3u);
    // Entry 2 shows the hero on seat 4 (see above).
    if (!hud->battleSoldierItemList[2]->BattleSoldierInfo())
        hud->battleSoldierItemList[2]->BattleSoldierInfo(mine[2]->BattleSoldierInfo());
    for (auto* hero : {mine[1], mine[2]}) hero->BattleSoldierInfo()->Anger(0);
    ASSERT_TRUE(battle->IsFighting());
    ASSERT_EQ(battle->CurrentStageIndex(), 0);
    ASSERT_GT(battle->TotalStageNum(), 1);

    const std::vector<Zel::Battle::Soldier::SoldierInstance*> wave = battle->EnemySoldierList();
    for (auto* enemy : wave) battle->KillSoldier(enemy);
    ASSERT_FALSE(battle->IsFighting());
    world.SetAnger(mine[1], 100);
    world.SetAnger(mine[2], 100);
    EXPECT_FALSE(step->_waitingAngerFull);
    ASSERT_NE(hud->autoSkillUIToggle, nullptr);
    EXPECT_FALSE(hud->autoSkillUIToggle->value()) << "automatic release is off at once";
    EXPECT_NE(Engine::Time::timeScale(), 0) << "a battle between waves is not frozen";
    EXPECT_TRUE(world.Overlay() == nullptr || world.Overlay()->_exceptCloneGameObjectList.empty());

    for (int i = 0; i < 30 * 60 && Engine::Time::timeScale() != 0; ++i) world.Step();
    ASSERT_EQ(Engine::Time::timeScale(), 0) << "the lesson never armed";
    EXPECT_EQ(battle->CurrentStageIndex(), 1);
    EXPECT_TRUE(battle->IsFighting());
    EXPECT_TRUE(hud->IsShowing());
    ASSERT_NE(world.Overlay(), nullptr);
    EXPECT_TRUE(world.Overlay()->maskObj->activeSelf());
    EXPECT_GE(world.Overlay()->_exceptCloneGameObjectList.size(), 2u);

    // The drag from one to the other over the right half of the screen plays the pair's combination, which
    // ends the lesson.
    world.battle.sent.clear();
    Zel::Battle::View::BattleSoldierItem* from = hud->battleSoldierItemList[1].get();
    Zel::Battle::View::BattleSoldierItem* to = hud->battleSoldierItemList[2].get();
    hud->PressBattleSoldierItem(from);
    hud->DragOverBattleSoldierItem(to);
    hud->ReleaseBattleSoldierItem(to, Engine::UICamera::screenWidth() * 0.75f);
    for (int i = 0; i < 30 && LeavePoints(world).empty(); ++i) world.Step();
    EXPECT_EQ(LeavePoints(world), std::vector<std::string>{"leavePoint: 80600104"});
    EXPECT_FALSE(world.Overlay()->maskObj->activeSelf());
}

}  // namespace
