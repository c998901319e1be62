// The main screen's god-weapon, medal and hero-unlock dots follow the three models.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "heroscreens/godweapon/GodWeaponData.h"
#include "heroscreens/godweapon/GodWeaponProxy.h"
#include "heroscreens/godweapon/RegisterGodWeaponComponents.h"
#include "heroscreens/heroawake/HeroAwakeData.h"
#include "heroscreens/heroawake/HeroAwakeProxy.h"
#include "heroscreens/heroawake/RegisterHeroAwakeComponents.h"
#include "heroscreens/medal/MedalController.h"
#include "heroscreens/medal/MedalData.h"
#include "heroscreens/medal/MedalProxy.h"
#include "heroscreens/medal/RegisterMedalComponents.h"
#include "heroscreens/medal/TaskData.h"
#include "home/mainui/MainUIView.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "tests/home/HomeTestWorld.h"
#include "tests/support/TestProviders.h"

namespace {

namespace P = Zel::Protocol;

// Goes through three states: all dots dark, all lit, all dark again. Each dot has its own trigger,
// so a dot that never changes, or stays lit, fails one of the checks.
TEST(BonusMainScreen, TheThreeDotsFollowTheirModels) {
    HomeTest::HomeWorld world(1001, 30);
    // The bonus tables and functions ahead of the home fixtures.
    auto tables = std::make_shared<ZelTest::MemoryProvider>();
    // Opens the features' functions at level 10.
    tables->Put(
        "config/function",
        "FunctionId,OpenConditionLv,OpenConditionVip,IconAtlas,Iconid,IconName,ISOrOpen,ISShow,IsDisplay,"
        "WordsID,Words,Reward,SDKID\n"
        "92,10,0,main,i,9092,0,1,0,0,,,\n95,10,0,main,i,9092,0,1,0,0,,,\n"
        "107,10,0,main,i,9107,0,1,0,0,,,\n142,10,0,main,i,9142,0,1,0,0,,,\n");
    // The first level costs 100 and 1 of its two materials, exactly the gold and diamonds granted
    // below; the second level would need 200 of the first.
    tables->Put(
        Zel::GodWeapon::Model::GodWeaponData::PATH,
        "ID,weaponID,lv,name,Drawings,icon,quality,site,explain,statusex,materialnum,materialid,property\n"
        "1,1,1,0,a,a,3,1,0,0,1:103:100,1:104:1,4:200:0:0:0\n"
        "2,1,2,0,a,a,3,1,0,0,1:103:200,1:104:1,4:500:0:0:0\n");
    // The row unlocks hero 105 but its limit names hero 101, so it is owning 101 that has to light
    // the dot.
    tables->Put(Zel::HeroAwake::Model::HeroAwakeData::PATH,
                "id,AwakeHeroId,WordsID,limit,AwakeLimit\n1,105,0,,101:0\n");
    tables->Put(
        Zel::Medal::Model::MedalData::PATH,
        "MedalID,Name,Text,Icon,CollectiveDrawings,LimitVal,MedalQuality,MedalPro\n1,0,0,m,m,5,2,0\n");
    // Task 9001 has a target value of 1, which the completed quest below reports.
    tables->Put(Zel::Medal::Model::TaskData::PATH,
                "TaskID,NameUIWordsID,TaskIcon,CollectiveDrawings,TargetVal2,FunctionId,FunctionTargetVal,"
                "TargetUIWordsID,Show,taskrate,AchievementVal,TaskReward,order,Type\n"
                "9001,0,t,task,1,0,0,0,5,2,10,1:150:10,1,6\n");
    Engine::Resources::Get().AddProvider(tables);  // the provider added last is asked first
    // Tables that were already read stay cached, so the caches are cleared once the new provider
    // is in place.
    Zel::Game::ConfigCacheRegistry::ClearAll();
    Zel::Medal::Model::MedalData::ResetForTests();
    Zel::GodWeapon::RegisterGodWeaponComponents();
    Zel::Medal::RegisterMedalComponents();
    Zel::HeroAwake::RegisterHeroAwakeComponents();
    // The models have to be on the root before the step that starts them, and before the main
    // screen opens and asks for its dots.
    Zel::GodWeapon::AddGodWeaponComponents(world.root);
    Zel::Medal::AddMedalComponents(world.root);
    Zel::HeroAwake::AddHeroAwakeComponents(world.root);
    world.Step();
    world.AddNewHome();
    auto* view = world.OpenMainScreen();
    ASSERT_TRUE(view);

    P::LOBBY2CLIENT_CharInfo login;
    // Points into the login message, which therefore has to outlive its later use as the template
    // for the completed quest.
    P::ClientQuest* quest = login.add_quests();
    quest->set_questid(9001);
    quest->set_complete(0);
    quest->set_targetvalue(0);
    quest->set_isshow(1);
    auto* controller = Zel::Game::GameController::Instance();
    // Hands the login data to the models without a server.
    controller->charInfoModelsHandler.Invoke(login);
    // The starting state: no materials, an unfinished task and no hero 101.
    EXPECT_FALSE(view->Dot("btnGodWeapon"));
    EXPECT_FALSE(HomeTest::HomeWorld::HomeDot(142));
    EXPECT_FALSE(view->Dot("btnHeroAwake"));

    // Gold and diamonds for the first promotion; a completed medal task; the unlock's hero owned.
    world.game->SetBaseRes(Zel::Game::EBaseResType::Gold, 100);
    world.game->SetBaseRes(Zel::Game::EBaseResType::Diamond, 1);
    // Sent after both amounts are set, so whatever recomputes the dots sees the final balance.
    world.hub->SendNotification(Zel::Game::GameController::NOTIFICATION_GOT_NEW_REWARDS);
    EXPECT_TRUE(view->Dot("btnGodWeapon"));
    // The same quest id with progress 1 of 1, delivered as the server's update would be.
    P::ClientQuest done = *quest;
    done.set_complete(1);
    done.set_targetvalue(1);
    Zel::Medal::Controller::MedalController::Instance()->LOBBY2CLIENT_QUEST_OBJ_NTF_Handler(done);
    EXPECT_TRUE(HomeTest::HomeWorld::HomeDot(142));
    EXPECT_FALSE(view->Dot("medalBtn")) << "the medal lights its building, not the button";
    // Only the template id matters to the unlock row; the other fields complete the record.
    P::ClientHeroInfo hero;
    hero.set_templateid(101);
    hero.set_instanceid(101);
    hero.set_level(1);
    hero.set_exp(0);
    hero.set_evolutionlevel(0);
    hero.set_forcelevel(0);
    Zel::Hero::Model::HeroProxy::instance->UpdateHeroInfo(hero);
    EXPECT_TRUE(view->Dot("btnHeroAwake"));

    // Spending the gold, claiming the task and unlocking the row put the dots out again.
    world.game->SetBaseRes(Zel::Game::EBaseResType::Gold, 0);
    world.hub->SendNotification(Zel::Game::GameController::NOTIFICATION_GOT_NEW_REWARDS);
    EXPECT_FALSE(view->Dot("btnGodWeapon"));
    // Names the quest being claimed before its answer arrives, as sending the request would have
    // done.
    Zel::Medal::Model::MedalProxy::Instance()->Questid(9001);
    Zel::Medal::Controller::MedalController::Instance()->LOBBY2CLIENT_COMMIT_QUEST_RET_Handler(9001);
    EXPECT_FALSE(HomeTest::HomeWorld::HomeDot(142));
    google::protobuf::RepeatedPtrField<P::ClientSource> none;
    // Marks row 1 as unlocked; the empty list means no sources come with it.
    Zel::HeroAwake::Model::HeroAwakeProxy::Instance()->SetHeroAwarkInfo(1, none);
    EXPECT_FALSE(view->Dot("btnHeroAwake"));
    // The provider list is process-wide, so these tables would otherwise cover those of later
    // tests.
    Engine::Resources::Get().RemoveProvider(tables.get());
}

}  // namespace
