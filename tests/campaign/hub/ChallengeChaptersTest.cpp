/*
 * Drives the challenge chapter selection screen inside a FormationWorld and checks which chapters
 * it lists, how it is reached and which background it loads. Where config rows are overridden,
 * that comes first; then the map proxy and the campaign controller are added, the player is set, a
 * frame is stepped and the views are registered before the screen opens. The chapter states are
 * filled in separately by FixPlayerAllActivityMapInfo, so a test that wants chapters listed has to
 * call it. Each test builds its own world, and the background test builds one per pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleProxy.h"
#include "battle/BattleStartInfo.h"
#include "battle/MapData.h"
#include "campaign/hub/HubViews.h"
#include "campaign/hub/SelectChallengeChapterView.h"
#include "campaign/mapnew/MapController.h"
#include "campaign/mapnew/MapProxy.h"
#include "campaign/mapnew/RegisterCampaignViews.h"
#include "engine/Log.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "tests/campaign/map/FormationWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Pictures.h"

namespace {

using FormationTest::FormationWorld;
using Zel::Game::EMapSubType;
using Zel::MapNew::View::SelectChallengeChapterView;
using Ids = std::vector<uint32_t>;

TEST(ChallengeChapters, PagesAndTabsListTheirChaptersInIdOrder) {
    FormationWorld world;
    // The rows stand out of id order, so a list in table order would fail. Functions 30 and 31 put
    // chapters 1 and 2 on the activity page. Function 87 puts 50, 51 and 52 on the god challenge
    // page, where Country picks the tab: 50 and 52 have 1, 51 has 2.
    world.overrides->Put(
        "config/festivity",
        "FestivityID,EnterCount,FesDes,FunctionId,Country,MapList,OpenDay\n"
        "52,1,0,87,1,101,1;2;3;4;5;6;7\n2,2,0,31,0,102,1;2;3;4;5;6;7\n1,2,0,30,0,101,1;2;3;4;5;6;7\n"
        "50,1,0,87,1,101,1;2;3;4;5;6;7\n51,1,0,87,2,102,1;2;3;4;5;6;7\n");
    auto* chapters = world.root->AddComponent<Zel::MapNew::Model::MapProxy>();
    auto* campaign = world.root->AddComponent<Zel::MapNew::Controller::MapController>();
    world.Player(30, {{101, 10}});
    world.Step();
    // Gives the chapters their states once the player is set. Without this call the lists stay
    // empty, as the next test shows.
    chapters->FixPlayerAllActivityMapInfo(nullptr, false);
    Zel::MapNew::RegisterHubViews();
    Zel::MapNew::View::RegisterCampaignViews();
    auto* view = world.ui->Open<SelectChallengeChapterView>(SelectChallengeChapterView::PREFAB_PATH);
    ASSERT_NE(view, nullptr);
    view->SwitchMapType(EMapSubType::Activity);
    world.Step(2);
    EXPECT_EQ(view->ShownChapters(), (Ids{1, 2}));
    view->ClickGoActivityChapter();  // the page already shown
    EXPECT_EQ(view->ShownChapters(), (Ids{1, 2}));

    view->ClickGoGodChallengeChapter();
    world.Step(2);
    EXPECT_EQ(view->CurrentMapSubType(), EMapSubType::GodChallenge);
    // Nothing has been chosen yet, so the page starts on tab 1 and lists the rows of Country 1.
    EXPECT_EQ(view->godChallengeCurrentIndex(), 1);
    EXPECT_EQ(view->ShownChapters(), (Ids{50, 52}));
    world.Tap(view->gameObject()->Find("core/godChallenge/tabs/tab2"));
    EXPECT_EQ(view->ShownChapters(), (Ids{51}));
    // The chosen tab is remembered for the next visit.
    EXPECT_EQ(campaign->NearestGodChallenge, 2);
    // Entering the page again keeps tab 2 instead of falling back to the first one.
    view->SwitchMapType(EMapSubType::GodChallenge);
    EXPECT_EQ(view->godChallengeCurrentIndex(), 2);
}

// Chapter states come with the login bundle: a chapter without one is logged and left out, the view keeps
// working, and the next rebuild (a level change) lists the chapters once their states are there.
TEST(ChallengeChapters, AChapterWithoutItsStateIsLoggedAndLeftOutUntilTheStatesArrive) {
    FormationWorld world;
    world.overrides->Put("config/festivity",
                         "FestivityID,EnterCount,FesDes,FunctionId,Country,MapList,OpenDay\n"
                         "2,2,0,31,0,102,1;2;3;4;5;6;7\n1,2,0,30,0,101,1;2;3;4;5;6;7\n");
    auto* chapters = world.root->AddComponent<Zel::MapNew::Model::MapProxy>();
    world.root->AddComponent<Zel::MapNew::Controller::MapController>();
    world.Player(30, {{101, 10}});
    world.Step();
    Zel::MapNew::RegisterHubViews();
    Zel::MapNew::View::RegisterCampaignViews();
    // Capturing starts before the screen opens, so what is logged while the page is built is
    // caught.
    ZelTest::LogCapture log;
    auto* view = world.ui->Open<SelectChallengeChapterView>(SelectChallengeChapterView::PREFAB_PATH);
    ASSERT_NE(view, nullptr);
    view->SwitchMapType(EMapSubType::Activity);
    world.Step(2);
    // Both rows are in the table and the activity page is chosen, so it is the missing states that
    // empty the list.
    EXPECT_TRUE(view->ShownChapters().empty());
    EXPECT_TRUE(log.Contains("challenge chapters: "));
    chapters->FixPlayerAllActivityMapInfo(nullptr, false);
    // The level goes from 30 to 31. The change itself triggers the rebuild, so no frame is stepped
    // before the list is read.
    world.game->SetBaseRes(Zel::Game::EBaseResType::Level, 31);
    EXPECT_EQ(view->ShownChapters(), (Ids{1, 2}));
}

// The daily stages' card (function 30), each daily stage (31 to 36) and the god challenge (87) open the
// selection through their function links; a daily stage then opens its own chapter. Back from an activity
// battle the selection opens on its page with the chapter of the stage.
TEST(ChallengeChapters, TheFunctionLinksAndTheWayBackFromABattleOpenTheSelection) {
    FormationWorld world;
    // Stage 1030101 belongs to chapter 1 and is the one the battle at the end returns from. Word
    // 14000003 is the name expected on chapter 2's button.
    world.overrides->Put("config/festivity",
                         "FestivityID,NotesUIWordsID,EnterCount,FesDes,FunctionId,Country,MapList,OpenDay\n"
                         "1,0,2,0,30,0,1030101,1;2;3;4;5;6;7\n2,14000003,2,0,31,0,102,1;2;3;4;5;6;7\n"
                         "50,0,1,0,87,1,101,1;2;3;4;5;6;7\n");
    // The links ask for level 12, which the level 30 player passes, so none is held back by its
    // open condition.
    world.overrides->Put("config/function",
                         "FunctionId,OpenConditionLv,OpenConditionVip,ISOrOpen,ISShow\n"
                         "30,12,0,0,1\n31,12,0,0,1\n87,12,0,0,1\n");
    auto* chapters = world.root->AddComponent<Zel::MapNew::Model::MapProxy>();
    world.root->AddComponent<Zel::MapNew::Controller::MapController>();
    world.Player(30, {{101, 10}});
    world.Step();
    chapters->FixPlayerAllActivityMapInfo(nullptr, false);
    Zel::MapNew::RegisterHubViews();
    Zel::MapNew::View::RegisterCampaignViews();
    const std::string select = SelectChallengeChapterView::PREFAB_PATH;
    const std::string chapter = SelectChallengeChapterView::ACTIVITY_CHAPTER_INFO_VIEW;
    // Both windows are closed after a case: a chapter window left open would make IsOpening true
    // in the next one.
    auto closeAll = [&] {
        world.ui->Close(chapter, true);
        world.ui->Close(select, true);
        world.Step(2);
    };
    // The first field is the link to follow. The others are what must be on screen afterwards: the
    // page, its list, and whether a chapter window came up as well.
    struct Case {
        Zel::Game::FunctionType function;
        EMapSubType page;
        Ids shown;
        bool chapterOpens;
    };
    // Functions 30 and 31 are both the FunctionId of a chapter row and both lead to the activity
    // page, but 30 stops at the list {1, 2} while 31 goes on to open a chapter window.
    for (const Case& c :
         {Case{Zel::Game::FunctionType::DailyCopymap, EMapSubType::Activity, {1, 2}, false},
          Case{Zel::Game::FunctionType::GodChallenge, EMapSubType::GodChallenge, {50}, false},
          Case{static_cast<Zel::Game::FunctionType>(31), EMapSubType::Activity, {1, 2}, true}}) {
        SCOPED_TRACE(static_cast<int>(c.function));
        world.game->OpenFunctionWindow(c.function);
        world.Step(3);
        auto* view = world.ui->Get<SelectChallengeChapterView>(select);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->CurrentMapSubType(), c.page);
        EXPECT_EQ(view->ShownChapters(), c.shown);
        EXPECT_EQ(world.ui->IsOpening(chapter), c.chapterOpens);
        if (c.page == EMapSubType::Activity) {
            // A button is filled before it is shown: its name is there all the same.
            auto* name =
                view->gameObject()
                    ->Find("core/activity/sv/grid/chapter2/m_containerActivityInfo/m_labelActivityName1")
                    ->GetComponent<Engine::UILabel>();
            EXPECT_EQ(name->text(), GameBase::Language::Language::GetLanguageById(14000003));
        }
        closeAll();
    }
    // The way back from a battle of the first activity chapter.
    Engine::SceneObject* battle = Engine::SceneObject::Create("battle");
    // OpenExitBattleView takes no argument, so the page and the stage to go back to must be in the
    // proxy's start info before it is called.
    auto* proxy = battle->AddComponent<Zel::Battle::Model::BattleProxy>();
    auto info = std::make_shared<Zel::Battle::Model::BattleStartInfo>();
    info->eMapSubType = EMapSubType::Activity;
    info->mapData = Zel::MapNew::Model::MapData::GetMapData(1030101);
    ASSERT_NE(info->mapData, nullptr);
    proxy->BattleStartInfo(info);
    ASSERT_TRUE(Zel::MapNew::Controller::MapController::Instance()->OpenExitBattleView());
    world.Step(2);
    auto* view = world.ui->Get<SelectChallengeChapterView>(select);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->CurrentMapSubType(), EMapSubType::Activity);
    EXPECT_TRUE(world.ui->IsOpening(chapter));
    // The battle object was created on its own, not under the world's root, so the test destroys
    // it itself.
    Engine::SceneObject::Destroy(battle);
    closeAll();
}

// The selection's background comes through the language folders, the edition's own first; without one it
// stays empty and the loader says so.
TEST(ChallengeChapters, TheBackgroundComesFromTheLanguageFolders) {
    const std::string bg = "texture/huodongbeijing";
    for (bool shipped : {true, false}) {
        SCOPED_TRACE(shipped);
        // World and pictures are made anew in each pass, so the files put by the first pass are
        // not there for the second.
        FormationWorld world;
        ZelTest::Pictures pictures;
        if (shipped) {
            // The two files differ in size so that the widget's width tells which one was loaded:
            // 96 is the i18n_default picture, 64 the plain one.
            pictures.Put(bg, 64, 32);
            pictures.Put("i18n_default/" + bg, 96, 48);
        }
        world.root->AddComponent<Zel::MapNew::Model::MapProxy>();
        world.root->AddComponent<Zel::MapNew::Controller::MapController>();
        world.Player(30, {{101, 10}});
        world.Step();
        Zel::MapNew::RegisterHubViews();
        Zel::MapNew::View::RegisterCampaignViews();
        ZelTest::LogCapture logs;
        auto* view = world.ui->Open<SelectChallengeChapterView>(SelectChallengeChapterView::PREFAB_PATH);
        ASSERT_NE(view, nullptr);
        auto* texture = view->gameObject()->Find("texBg")->GetComponent<Engine::UITexture>();
        ASSERT_NE(texture, nullptr);
        // The widget reports the plain path even when the picture came from i18n_default, so the
        // folder shows in the width alone.
        EXPECT_EQ(texture->mainTexture(), shipped ? bg : "");
        EXPECT_EQ(texture->textureWidth(), shipped ? 96 : 0);
        EXPECT_EQ(logs.Contains("no texture " + bg), !shipped);
    }
}

}  // namespace
