// The tutorial variant's steps inside battles, on a fight whose events the test raises.
#include <gtest/gtest.h>

#include "battle/BattleSoldierItem.h"
#include "battle/BattleView.h"
#include "campaign/mapnew/MapProxy.h"
#include "engine/motion/TweenPosition.h"
#include "engine/ui/UILabelWithUISprite.h"
#include "engine/ui/UIToggle.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Language.h"
#include "guide/tutorial/TWOpeningSteps.h"
#include "guide/tutorial/TWStageSteps.h"
#include "startup/CreateView.h"
#include "tests/guide/tutorial/ScriptedBattle.h"

namespace {

using TutorialTest::ScriptedBattle;
namespace Steps = Zel::NewHand::Controller;
using Strings = std::vector<std::string>;

// The first battle: the first own fighter at full anger gets the prompt and freezes time; an enemy's anger
// changes nothing; the second full anger makes a combination the only release; the own ultimate and
// combination send their leave points, an enemy's send nothing.
TEST(TutorialFirstBattle, TheUltimatePromptThenTheCombinationRule) {
    ScriptedBattle world;
    world.proxy->CurrentStep(200);
    auto* step = world.guide->AddComponent<Steps::TW00200>();
    world.Step();
    ASSERT_NE(world.Fight(101), nullptr);
    step->EnterBattleHandler();
    world.Stand();
    EXPECT_TRUE(world.proxy->isFirstNewHandBattle);
    ASSERT_NE(world.Overlay(), nullptr);
    world.Anger(world.Enemy(), 1000);
    EXPECT_EQ(step->_angerFullNum, 0);
    world.Anger(world.Mine(), 50);
    EXPECT_EQ(step->_angerFullNum, 0);
    world.Anger(world.Mine(), 100);
    EXPECT_EQ(step->_angerFullNum, 1);
    ASSERT_EQ(world.Overlay()->_exceptCloneGameObjectList.size(), 1u);
    EXPECT_TRUE(world.Overlay()->maskObj->activeSelf());
    EXPECT_EQ(Engine::Time::timeScale(), 0);
    EXPECT_FALSE(world.proxy->newHandMustComboSkill);
    world.Anger(world.Mine(1), 100);
    EXPECT_TRUE(world.proxy->newHandMustComboSkill);
    world.Anger(world.Mine(2), 100);
    world.Anger(world.Mine(2), 100);
    EXPECT_EQ(step->_angerFullNum, 3);

    world.battle.sent.clear();
    world.Ultimate(world.Enemy());
    world.Combination(true);
    EXPECT_TRUE(world.Progress().empty());
    world.Ultimate(world.Mine());
    EXPECT_TRUE(world.Overlay()->_exceptCloneGameObjectList.empty());
    EXPECT_FALSE(world.Overlay()->maskObj->activeSelf());
    // The story after the tutorial hero's ultimate leads to the combination drag between portraits 0 and 5.
    world.StoryAfterFirstUltimate();
    EXPECT_TRUE(world.Overlay()->maskObj->activeSelf());
    EXPECT_FALSE(world.Overlay()->_exceptCloneGameObjectList.empty());
    world.Combination(false);
    EXPECT_EQ(world.Progress(), (Strings{"leavePoint: 60000102", "leavePoint: 60000103"}));
    EXPECT_TRUE(world.Overlay()->_exceptCloneGameObjectList.empty());
}

// Any end of the first battle reports 300, hands over and opens the character creation; the battle flags are
// down once the step is gone.
TEST(TutorialFirstBattle, ItsEndReportsAndOpensTheCreation) {
    ScriptedBattle world;
    world.proxy->CurrentStep(200);
    auto* step = world.guide->AddComponent<Steps::TW00200>();
    world.Step();
    ASSERT_NE(world.Fight(101), nullptr);
    step->EnterBattleHandler();
    world.Stand();
    world.Anger(world.Mine(), 100);
    world.Anger(world.Mine(), 100);
    world.battle.sent.clear();
    world.End();
    EXPECT_EQ(world.Progress(), Strings{"newprogress: 300"});
    world.Step();
    EXPECT_FALSE(world.HasComponent("TW00200"));
    EXPECT_FALSE(world.proxy->isFirstNewHandBattle);
    EXPECT_FALSE(world.proxy->newHandMustComboSkill);
    EXPECT_TRUE(world.ui->IsOpening(Zel::Login::CreateView::PrefabPath));
}

// A digits-only name is the account number before creation: the first battle's end still opens the
// creation, and step 300 waits for the accepted character; a real name gets no creation view.
TEST(TutorialFirstBattle, ADigitsOnlyNameStillGetsTheCreationAndStep300WaitsForIt) {
    for (const auto& [name, creates] :
         std::vector<std::pair<const char*, bool>>{{"100234", true}, {"Ivy", false}}) {
        SCOPED_TRACE(name);
        ScriptedBattle world;
        world.game->playerInfo()->playerName = name;
        world.proxy->CurrentStep(200);
        auto* step = world.guide->AddComponent<Steps::TW00200>();
        world.Step();
        ASSERT_NE(world.Fight(101), nullptr);
        step->EnterBattleHandler();
        world.Stand();
        world.End();
        world.Step();
        EXPECT_EQ(world.ui->IsOpening(Zel::Login::CreateView::PrefabPath), creates);
        if (!creates)
            continue;
        world.guide->AddComponent<Steps::TW00300>();
        world.Step();
        EXPECT_TRUE(world.HasComponent("TW00300")) << "waits for the character";
        if (Observers::INotifier* hub = Observers::Facade::Notifier())
            hub->SendNotification(Zel::NewHand::Controller::NewHandController::NEW_HAND_CREATED_PLAYER);
        world.Step();
        EXPECT_FALSE(world.HasComponent("TW00300"));
    }
}

// The second stage: the first own anger change pauses the battle at the speed button (an enemy's does not);
// the speed tap resumes it and ends the step without a report, while the battle goes on; its ultimates send
// leave points for the first two only.
TEST(TutorialSecondStage, TheFirstOwnAngerPausesAtTheSpeedButtonUntilTheTap) {
    ScriptedBattle world;
    ASSERT_NE(world.Fight(101), nullptr);
    world.proxy->CurrentStep(900);
    auto* step = world.guide->AddComponent<Steps::TW00900>();
    world.newhand->OpenNewHandView();
    step->EnterBattleHandler();
    world.battle.sent.clear();
    world.Anger(world.Enemy(), 50);
    EXPECT_FALSE(world.battle.battle->Pause());
    world.Anger(world.Mine(), 10);
    EXPECT_TRUE(world.battle.battle->Pause());
    ASSERT_NE(world.Overlay(), nullptr);
    ASSERT_EQ(world.Overlay()->_exceptCloneGameObjectList.size(), 1u);
    Zel::Battle::View::BattleView* hud = world.Hud();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->speedBtn.get(), nullptr);
    EXPECT_EQ(world.Overlay()->_exceptCloneGameObjectList.front()->name(), hud->speedBtn->name() + "(Clone)");
    for (int i = 0; i < 3; ++i) world.Ultimate(world.Mine());
    world.Ultimate(world.Enemy());
    EXPECT_EQ(world.Progress(), (Strings{"leavePoint: 80600104", "leavePoint: 80600105"}));

    step->ClickedSpeedUpHandler(nullptr);
    EXPECT_FALSE(world.battle.battle->Pause());
    EXPECT_EQ(world.Progress(), (Strings{"leavePoint: 80600104", "leavePoint: 80600105"})) << "no report";
    EXPECT_FALSE(world.HasComponent("TW00900"));
    EXPECT_TRUE(world.HasComponent("TW01000"));
    EXPECT_EQ(world.proxy->CurrentStep(), 1000u);
    // The step is gone: anger no longer pauses the battle.
    world.Anger(world.Mine(), 20);
    EXPECT_FALSE(world.battle.battle->Pause());
}

// The auto-skill toggle at speed 1 only shows the speed prompt; at a raised speed it ends the step as the tap
// does.
TEST(TutorialSecondStage, TheAutoSkillToggleAtARaisedSpeedEndsTheStep) {
    for (float speed : {1.0f, 1.5f}) {
        SCOPED_TRACE(speed);
        ScriptedBattle world;
        ASSERT_NE(world.Fight(101), nullptr);
        world.proxy->CurrentStep(900);
        auto* step = world.guide->AddComponent<Steps::TW00900>();
        world.newhand->OpenNewHandView();
        step->EnterBattleHandler();
        world.battle.battle->CurrentSpeed(speed);
        step->ClickedAutoSkillHandler(nullptr);
        EXPECT_EQ(world.HasComponent("TW00900"), speed == 1.0f);
        EXPECT_FALSE(world.battle.battle->Pause());
    }
}

// The third stage's rule follows the releases raised in the fight: single ultimates of the player switch it
// off like a combination.
TEST(TutorialThirdStage, ASingleUltimateReleaseEndsTheRule) {
    ScriptedBattle world;
    ASSERT_NE(world.Fight(101), nullptr);
    world.proxy->CurrentStep(1200);
    auto* step = world.guide->AddComponent<Steps::TW01200>();
    world.newhand->OpenNewHandView();
    world.proxy->newHandMustComboSkill = true;
    step->EnterBattleHandler();
    world.battle.sent.clear();
    world.Combination(true);
    EXPECT_TRUE(world.proxy->newHandMustComboSkill);
    world.SingleUltimates();
    EXPECT_FALSE(world.proxy->newHandMustComboSkill);
    world.Combination(false);
    EXPECT_EQ(world.Progress(), (Strings{"leavePoint: 80800104", "leavePoint: 80800104"}));
    world.End();
    EXPECT_EQ(world.Progress().back(), "newprogress: 1300");
}

// Between waves the third stage's prompt waits: automatic release goes off at once, so the pair's
// combination is kept, and the battle is not frozen; the prompt arms on the first frame the battle fights.
TEST(TutorialThirdStage, ThePromptWaitsForTheBattleToFight) {
    ScriptedBattle world;
    // The step stays while the first chapter's third stage is to be won: the fixture's stages form it.
    world.content->texts["config/chapter"] = "ChapterID,MapID\n1,101;102;103\n";
    Zel::Battle::View::BattleView* hud = world.Fight(101);
    ASSERT_NE(hud, nullptr);
    world.root->AddComponent<Zel::MapNew::Model::MapProxy>()->InitAllMapInfo({}, true);
    world.proxy->CurrentStep(1200);
    auto* step = world.guide->AddComponent<Steps::TW01200>();
    world.newhand->OpenNewHandView();
    step->EnterBattleHandler();
    ASSERT_GE(hud->battleSoldierItemList.size(), 3u);
    if (!hud->battleSoldierItemList[2]->BattleSoldierInfo())
        hud->battleSoldierItemList[2]->BattleSoldierInfo(world.Mine(2)->BattleSoldierInfo());
    const float full = static_cast<float>(Zel::Game::GameData::GetGameData().angerMax);
    for (size_t i : {size_t{1}, size_t{2}}) hud->battleSoldierItemList[i]->BattleSoldierInfo()->Anger(full);

    world.battle.battle->IsFighting(false);
    world.Anger(world.Mine(), full);
    EXPECT_FALSE(step->_waitingAngerFull);
    ASSERT_NE(hud->autoSkillUIToggle, nullptr);
    EXPECT_FALSE(hud->autoSkillUIToggle->value());
    EXPECT_NE(Engine::Time::timeScale(), 0);
    ASSERT_NE(world.Overlay(), nullptr);
    EXPECT_TRUE(world.Overlay()->_exceptCloneGameObjectList.empty());

    world.battle.battle->IsFighting(true);
    world.Step();
    ASSERT_TRUE(world.HasComponent("TW01200"));
    EXPECT_EQ(Engine::Time::timeScale(), 0);
    EXPECT_GE(world.Overlay()->_exceptCloneGameObjectList.size(), 2u);
    EXPECT_TRUE(world.Overlay()->maskObj->activeSelf());
}

// The third stage's combination prompt: the heroes of portraits 1 and 2 both at full anger freeze the battle
// once, with both portraits (each copy carrying its fighter) and the combination lines lit over an invisible
// mask, the drag arrow between them and word 900001106; an enemy's anger, or one of the two short of full,
// starts nothing. The lit lines' copy is replaced as they change; the own combination ends the prompt and
// the lines are no longer followed.
TEST(TutorialThirdStage, PortraitsOneAndTwoAtFullAngerShowTheCombinationPrompt) {
    ScriptedBattle world;
    Zel::Battle::View::BattleView* hud = world.Fight(101);
    ASSERT_NE(hud, nullptr);
    world.proxy->CurrentStep(1200);
    auto* step = world.guide->AddComponent<Steps::TW01200>();
    world.newhand->OpenNewHandView();
    world.proxy->newHandMustComboSkill = true;  // as the step's start sets it
    step->EnterBattleHandler();
    ASSERT_GE(hud->battleSoldierItemList.size(), 3u);
    // The fixture seats its third hero on seat 4; portrait 2 is given that hero, as in the main line's test.
    if (!hud->battleSoldierItemList[2]->BattleSoldierInfo())
        hud->battleSoldierItemList[2]->BattleSoldierInfo(world.Mine(2)->BattleSoldierInfo());
    auto portrait = [&](size_t i) { return hud->battleSoldierItemList[i].get(); };
    ASSERT_NE(portrait(1)->BattleSoldierInfo(), nullptr);
    const float full = static_cast<float>(Zel::Game::GameData::GetGameData().angerMax);
    auto fill = [&](size_t i, float value) { portrait(i)->BattleSoldierInfo()->Anger(value); };
    Zel::NewHand::View::NewHandView* overlay = world.Overlay();
    ASSERT_NE(overlay, nullptr);

    fill(0, full);
    fill(1, full);
    fill(2, full - 1);
    world.Anger(world.Mine(), full);
    fill(2, full);
    world.Anger(world.Enemy(), full);
    EXPECT_TRUE(step->_waitingAngerFull);
    EXPECT_NE(Engine::Time::timeScale(), 0);
    EXPECT_TRUE(overlay->_exceptCloneGameObjectList.empty());

    world.Anger(world.Mine(), full);
    EXPECT_FALSE(step->_waitingAngerFull);
    EXPECT_EQ(Engine::Time::timeScale(), 0);
    const size_t prompt = overlay->_exceptCloneGameObjectList.size();
    EXPECT_EQ(prompt, hud->lineListComboSkillCan ? 3u : 2u);
    ASSERT_GE(overlay->_exceptGameObjectList.size(), 2u);
    for (size_t i : {size_t{1}, size_t{2}}) {
        EXPECT_EQ(overlay->_exceptGameObjectList[i - 1].get(), portrait(i)->gameObject());
        auto* copy =
            overlay->_exceptCloneGameObjectList[i - 1]->GetComponent<Zel::Battle::View::BattleSoldierItem>();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->BattleSoldierInfo(), portrait(i)->BattleSoldierInfo());
    }
    EXPECT_TRUE(overlay->maskObj->activeSelf());
    EXPECT_FLOAT_EQ(overlay->MaskAlpha(), Zel::NewHand::View::NewHandView::INVISIBLE_ALPHA);
    ASSERT_NE(overlay->arrowDrag.get(), nullptr);
    EXPECT_TRUE(overlay->arrowDrag->gameObject()->activeSelf());
    EXPECT_TRUE(overlay->guiderObj->activeSelf());
    ASSERT_NE(overlay->guiderUILabelWithUISprite.get(), nullptr);
    const std::string talk = GameBase::Language::Language::GetLanguageById(Steps::TW01200::TALK);
    EXPECT_FALSE(talk.empty());
    EXPECT_EQ(overlay->guiderUILabelWithUISprite->text(), talk);
    if (hud->autoSkillUIToggle) {
        EXPECT_FALSE(hud->autoSkillUIToggle->value());
    }
    // A further full anger changes nothing.
    world.Anger(world.Mine(), full);
    EXPECT_EQ(overlay->_exceptCloneGameObjectList.size(), prompt);

    const char* lines =
        Zel::NewHand::Controller::NewHandController::NEW_HAND_BATTLE_VIEW_LINELISTCAMBOSKILLACTIVED_CHANGE;
    if (hud->lineListCamboSkillActived) {
        Observers::Facade::Notifier()->SendNotification(lines);
        Observers::Facade::Notifier()->SendNotification(lines);
        EXPECT_EQ(overlay->_exceptCloneGameObjectList.size(), prompt + 1) << "replaced, not added to";
    }
    world.battle.sent.clear();
    world.Combination(true);
    EXPECT_TRUE(world.Progress().empty());
    EXPECT_TRUE(world.proxy->newHandMustComboSkill);
    world.Combination(false);
    EXPECT_EQ(world.Progress(), Strings{"leavePoint: 80800104"});
    EXPECT_FALSE(world.proxy->newHandMustComboSkill);
    EXPECT_TRUE(overlay->_exceptCloneGameObjectList.empty());
    EXPECT_FALSE(overlay->maskObj->activeSelf());
    Observers::Facade::Notifier()->SendNotification(lines);
    EXPECT_TRUE(overlay->_exceptCloneGameObjectList.empty());
}

}  // namespace
