// The elite track's opening guide: the hub's campaign card, the chapter view's hard tab once its list is
// ready, and the ending branch after any number of battles.
#include <gtest/gtest.h>

#include "campaign/mapnew/ChapterInfoView.h"
#include "campaign/mapnew/MapController.h"
#include "campaign/mapnew/MapProxy.h"
#include "campaign/mapnew/RegisterCampaignViews.h"
#include "game/ConfigCacheRegistry.h"
#include "game/EBaseResType.h"
#include "game/EMapSubType.h"
#include "guide/functionopen/StepEliteCopy.h"
#include "home/NpcData.h"
#include "home/homenew/HomeNewCameraController.h"
#include "home/mainui/MainUIView.h"
#include "protocol/proto/shared_records.pb.h"
#include "tests/guide/functionopen/FunctionOpenWorld.h"
#include "ui/EUILayer.h"

namespace {

using namespace FunctionOpenTest;
using Zel::NewHand::Controller::StepEliteCopy;
using Page = Zel::MapNew::View::ChapterInfoView;

constexpr const char* kReady = "NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP";

struct EliteWorld : FunctionOpenWorld {
    EliteWorld() : FunctionOpenWorld({28}) {
        ui->Open(Zel::MainUI::MainUIView::PrefabPath, Zel::UI::EUILayer::MainUI);
        Step();
    }
};

// The hard tab is pointed at before the battle and again after a second one; exactly one battle leads to the
// end.
TEST(EliteCopyGuide, TheHardTabIsPointedAtUnlessExactlyOneBattleWasFought) {
    for (int battles : {0, 1, 2}) {
        SCOPED_TRACE(battles);
        EliteWorld world;
        ASSERT_TRUE(world.LevelUp(2));
        EXPECT_EQ(world.stories, std::vector<uint32_t>{StepEliteCopy::STORY_OPEN});
        ASSERT_TRUE(world.EndStory());
        world.ui->Open("ui/map_new/select_battle_type_view");
        world.Step();
        ASSERT_NE(HubCard(13), nullptr);
        EXPECT_EQ(world.Target(), HubCard(13));
        for (int i = 0; i < battles; ++i) world.controller->enterBattleHandler.Invoke();
        world.ui->Open(Page::PrefabPath);
        world.Step();
        auto* page = world.ui->Get<Page>(Page::PrefabPath);
        ASSERT_NE(page, nullptr);
        world.Notify(kReady, "");
        world.Step();
        if (battles != 1) {
            ASSERT_NE(page->GetMapTypeButton(Zel::Game::EMapSubType::Hard), nullptr);
            EXPECT_EQ(world.Target(), page->GetMapTypeButton(Zel::Game::EMapSubType::Hard));
            EXPECT_TRUE(world.HasComponent("StepEliteCopy"));
            continue;
        }
        EXPECT_EQ(world.View(), nullptr);
        EXPECT_EQ(world.stories.back(), StepEliteCopy::STORY_END);
        ASSERT_TRUE(world.EndStory());
        world.Step();
        EXPECT_FALSE(world.HasComponent("StepEliteCopy"));
        EXPECT_EQ(world.proxy->CurrentFunctionOpenName(), "");
    }
}

// The road through the town: building 7's pop-up lights its elite button, whose copy is what the player can
// tap above the mask.
TEST(EliteCopyGuide, TheBuildingsPopUpLightsItsEliteButton) {
    EliteWorld world;
    world.memory->Put(
        "config/function",
        "FunctionId,OpenConditionLv,OpenConditionVip,ISShow,IconName\n28,0,0,1,97101024\n54,99,0,1,9054\n");
    world.memory->Put("config/npc",
                      "NpcID,NpcName,NpcPosX,NpcPosY,NpcPosZ,NpcRotY,FuctionID\n7,9507,0,0,0,0,28;54\n");
    Zel::Game::ConfigCacheRegistry::ClearAll();
    ASSERT_TRUE(world.LevelUp(2));
    ASSERT_TRUE(world.EndStory());
    using PopUp = Zel::HomeNew::Model::HomeNewSubFuncView;
    auto* pop = world.ui->Open<PopUp>(PopUp::PrefabPath);
    ASSERT_NE(pop, nullptr);
    pop->SetSubFuncView({}, Zel::Home::Model::NpcData::GetNpcData(7));
    world.Step();
    ASSERT_NE(pop->GetSubFuncTemplate(28), nullptr);
    EXPECT_EQ(pop->GetSubFuncTemplate(54), nullptr);
    EXPECT_EQ(world.Target(), pop->GetSubFuncTemplate(28));
    EXPECT_TRUE(world.MaskShown());
}

// The elite function's own window opens the chapter page on the hard track already, where a tap on the hard
// tab switches nothing: the page's newest hard stage is lit at once, and its detail leads on to the fight.
TEST(EliteCopyGuide, APageOpenedOnTheHardTrackLightsItsNewestHardStage) {
    EliteWorld world;
    Zel::MapNew::View::RegisterCampaignViews();
    world.game->SetBaseRes(Zel::Game::EBaseResType::Level, 10);
    auto* maps = world.root->AddComponent<Zel::MapNew::Model::MapProxy>();
    auto* campaign = world.root->AddComponent<Zel::MapNew::Controller::MapController>();
    google::protobuf::RepeatedPtrField<Zel::Protocol::ClientInstanceEvaluation> records;
    Zel::Protocol::ClientInstanceEvaluation* won = records.Add();
    won->set_instanceid(1010101);
    won->set_evaluation(3);
    won->set_challengetimes(0);
    won->set_resettimes(0);
    maps->InitAllMapInfo(records, true);
    world.Step();
    ASSERT_TRUE(world.LevelUp(2));
    ASSERT_TRUE(world.EndStory());
    world.newhand->OpenNewHandView();
    campaign->OpenChapter(Zel::Game::EMapSubType::Hard, 0, 0);
    world.Step(1.0 / 30, 3);
    auto* page = world.ui->Get<Page>(Page::PrefabPath);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(campaign->DefaultMapType(), Zel::Game::EMapSubType::Hard);
    world.Notify(kReady, "");
    world.Step();
    ASSERT_NE(page->GetNewestMap(Zel::Game::EMapSubType::Hard), nullptr);
    EXPECT_EQ(world.Target(), page->GetNewestMap(Zel::Game::EMapSubType::Hard));
    EXPECT_TRUE(world.HasComponent("StepEliteCopy"));
}

// The chapter list's readiness starts the routine of its branch under its name: stopped by that name before
// its frame ends, it neither lights the hard tab nor plays the closing story.
TEST(EliteCopyGuide, TheChapterListsRoutinesRunUnderTheirNames) {
    for (int battles : {0, 1}) {
        SCOPED_TRACE(battles);
        EliteWorld world;
        ASSERT_TRUE(world.LevelUp(2));
        ASSERT_TRUE(world.EndStory());
        for (int i = 0; i < battles; ++i) world.controller->enterBattleHandler.Invoke();
        world.ui->Open(Page::PrefabPath);
        world.Step();
        auto* page = world.ui->Get<Page>(Page::PrefabPath);
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->GetMapTypeButton(Zel::Game::EMapSubType::Hard), nullptr);
        auto* step = world.Guide<StepEliteCopy>();
        ASSERT_NE(step, nullptr);
        const char* routine = battles == 1 ? "FinishStep" : "OpenedSelectChapterViewCoroutine";
        world.newhand->OpenNewHandView();
        world.Notify(kReady, "");
        EXPECT_TRUE(step->IsCoroutineRunning(routine)) << routine;
        step->StopCoroutine(routine);
        world.Step();
        world.Step();
        EXPECT_EQ(world.stories, std::vector<uint32_t>{StepEliteCopy::STORY_OPEN});
        EXPECT_TRUE(world.Targets().empty());
        EXPECT_TRUE(world.HasComponent("StepEliteCopy"));
    }
}

// The track tabs: each track's own, the normal one for any other.
TEST(ChapterPage, GivesTheTabButtonOfATrack) {
    EliteWorld world;
    world.ui->Open(Page::PrefabPath);
    world.Step();
    auto* page = world.ui->Get<Page>(Page::PrefabPath);
    ASSERT_NE(page, nullptr);
    using T = Zel::Game::EMapSubType;
    const std::pair<T, const char*> cases[] = {
        {T::Hard, "core/btnElite"},    {T::Epic, "core/btnEpic"},       {T::Legend, "core/btnLegend"},
        {T::Normal, "core/btnNormal"}, {T::Activity, "core/btnNormal"},
    };
    for (const auto& [type, path] : cases) {
        SCOPED_TRACE(path);
        ASSERT_NE(page->gameObject()->Find(path), nullptr);
        EXPECT_EQ(page->GetMapTypeButton(type), page->gameObject()->Find(path));
    }
}

}  // namespace
