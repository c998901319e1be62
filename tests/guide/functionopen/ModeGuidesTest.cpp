// The mode guides that share the arena's shape: the two cross-server wars from one table, the team raid and
// the daily copies.
#include <gtest/gtest.h>

#include <algorithm>

#include "campaign/hub/ActivityChapterInfoView.h"
#include "campaign/hub/HubViews.h"
#include "crossserver/serverwar/RegisterServerWarViews.h"
#include "crossserver/serverwar/ServerWarView.h"
#include "crossserver/teamwar/RegisterTeamWarViews.h"
#include "crossserver/teamwar/ServerTeamMainView.h"
#include "guide/functionopen/StepActivityCopy.h"
#include "guide/functionopen/StepServerWar.h"
#include "guide/functionopen/StepTeamBattle.h"
#include "home/mainui/MainUIView.h"
#include "tests/guide/functionopen/FunctionOpenWorld.h"
#include "ui/EUILayer.h"
#include "ui/util/TransformUtil.h"

namespace {

using namespace FunctionOpenTest;
using Zel::NewHand::Controller::StepActivityCopy;
using Zel::NewHand::Controller::StepServerTeamWar;
using Zel::NewHand::Controller::StepServerWar;
using Zel::NewHand::Controller::StepTeamBattle;
using Zel::NewHand::Controller::WarGuideTerms;

constexpr const char* kHub = "ui/map_new/select_battle_type_view";

// Levels 2 to 6 open the country war, the team war, the team raid, the daily copies and the arena.
struct ModeWorld : FunctionOpenWorld {
    Zel::MainUI::MainUIView* main = nullptr;
    ModeWorld() : FunctionOpenWorld({89, 102, 73, 30}) {
        main =
            ui->Open<Zel::MainUI::MainUIView>(Zel::MainUI::MainUIView::PrefabPath, Zel::UI::EUILayer::MainUI);
        Step();
    }
    void Reopen(const char* path) {
        ui->Close(path);
        Step();
        ui->Open(path);
        Step();
    }
};

// The shop buttons the mode views hold.
Engine::SceneObject* CountryWarShop(Engine::SceneObject* view) {
    auto* v = view ? view->GetComponent<Zel::ServerWar::View::ServerWarView>() : nullptr;
    return v ? v->btnShop.get() : nullptr;
}
Engine::SceneObject* TeamWarShop(Engine::SceneObject* view) {
    auto* v = view ? view->GetComponent<Zel::ServerTeamWar::View::ServerTeamMainView>() : nullptr;
    return v ? v->shopBtn.get() : nullptr;
}

// Each war guide follows its own row: its main-screen story, its hub card, its mode view's story and the
// shop button that view holds; the shop's notice ends it a frame later.
TEST(WarGuides, EachTwinFollowsItsRowOfTheTable) {
    struct Case {
        const char* guide;
        uint32_t level;
        const WarGuideTerms& terms;
        Engine::SceneObject* (*shop)(Engine::SceneObject* view);
        const char* shopName;  // the layout's name of that button
    };
    const Case cases[] = {
        {"StepServerWar", 2, StepServerWar::TERMS, CountryWarShop, "btnShop"},
        {"StepServerTeamWar", 3, StepServerTeamWar::TERMS, TeamWarShop, "shopBtn"},
    };
    ASSERT_NE(StepServerWar::TERMS.mainStory, StepServerTeamWar::TERMS.mainStory);
    Zel::ServerWar::RegisterServerWarViews();
    Zel::ServerTeamWar::RegisterTeamWarViews();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guide);
        ModeWorld world;
        ModeScreenLinks links;
        ASSERT_TRUE(world.LevelUp(c.level));
        ASSERT_TRUE(world.HasComponent(c.guide));
        EXPECT_EQ(world.stories, std::vector<uint32_t>{c.terms.mainStory});
        EXPECT_FALSE(world.MaskShown());
        ASSERT_TRUE(world.EndStory());
        EXPECT_TRUE(world.MaskShown());
        EXPECT_EQ(world.Target(), world.main->Widget("btnCopy"));

        world.ui->Open(kHub);
        world.Step();
        ASSERT_NE(HubCard(c.terms.function), nullptr);
        EXPECT_EQ(world.Target(), HubCard(c.terms.function));

        world.ui->Open(c.terms.modeView);
        world.Step();
        EXPECT_EQ(world.View(), nullptr);
        EXPECT_EQ(world.stories.back(), c.terms.modeStory);
        ASSERT_TRUE(world.EndStory());
        Engine::SceneObject* shop = c.shop(world.ui->Get(c.terms.modeView));
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->name(), c.shopName);
        EXPECT_EQ(world.Target(), shop);

        world.Notify("ui/shop/shop_view", "close");
        EXPECT_TRUE(world.HasComponent(c.guide));
        world.Step();
        world.Step();
        EXPECT_FALSE(world.HasComponent(c.guide));
        EXPECT_EQ(world.View(), nullptr);
        EXPECT_EQ(world.proxy->CurrentFunctionOpenName(), "");
    }
}

// The mode view closed before its story ends: nothing is lit and the guide view stays open; the next opening
// replays the story and lights the shop button.
TEST(WarGuides, AModeViewClosedDuringItsStoryLightsNothing) {
    Zel::ServerWar::RegisterServerWarViews();
    ModeWorld world;
    ModeScreenLinks links;
    ASSERT_TRUE(world.LevelUp(2));
    ASSERT_TRUE(world.EndStory());
    world.ui->Open(StepServerWar::TERMS.modeView);
    world.Step();
    ASSERT_EQ(world.stories.back(), StepServerWar::TERMS.modeStory);
    world.ui->Close(StepServerWar::TERMS.modeView);
    world.Step();
    ASSERT_TRUE(world.EndStory());
    EXPECT_TRUE(world.Targets().empty());
    EXPECT_NE(world.View(), nullptr);
    EXPECT_TRUE(world.HasComponent("StepServerWar"));
    world.ui->Open(StepServerWar::TERMS.modeView);
    world.Step();
    ASSERT_TRUE(world.EndStory());
    EXPECT_EQ(world.Target(), CountryWarShop(world.ui->Get(StepServerWar::TERMS.modeView)));
}

// The raid: every main-screen opening replays its story; the hub's closing clears; the raid view's story
// leads to its create button; the room-creation view ends the guide at once.
TEST(TeamRaidGuide, StoriesLeadToTheCreateButtonAndTheRoomViewEndsIt) {
    ModeWorld world;
    ASSERT_TRUE(world.LevelUp(4));
    ASSERT_TRUE(world.EndStory());
    world.Notify(Zel::MainUI::MainUIView::PrefabPath, "open");
    EXPECT_EQ(world.stories, (std::vector<uint32_t>{StepTeamBattle::STORY_MAIN, StepTeamBattle::STORY_MAIN}));
    ASSERT_TRUE(world.EndStory());
    world.ui->Open(kHub);
    world.Step();
    EXPECT_EQ(world.Target(), HubCard(StepTeamBattle::FUNCTION));
    world.ui->Close(kHub);
    world.Step();
    EXPECT_TRUE(world.Targets().empty());

    world.ui->Open(StepTeamBattle::MAIN_VIEW);
    world.Step();
    EXPECT_EQ(world.stories.back(), StepTeamBattle::STORY_RAID);
    EXPECT_FALSE(world.MaskShown());
    ASSERT_TRUE(world.EndStory());
    Engine::SceneObject* create = Zel::UI::TransformUtil::FindChildAccurately(
        world.ui->Get(StepTeamBattle::MAIN_VIEW), StepTeamBattle::CREATE_BUTTON);
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(world.Target(), create);
    world.Notify(StepTeamBattle::CREATE_VIEW, "open");
    world.Step();
    EXPECT_FALSE(world.HasComponent("StepTeamBattle"));
    EXPECT_EQ(world.View(), nullptr);
}

// The daily copies: the activity list ends the guide 0.8 s later with its story, unless a battle was fought;
// after a battle an activity chapter ends it with its own story, and a second battle brings the opening story
// back.
// Before a battle, an activity chapter view reached by another road lights that view's fight button.
TEST(DailyCopyGuide, AChapterViewBeforeABattleLightsItsFightButton) {
    Zel::MapNew::RegisterHubViews();
    ModeWorld world;
    ASSERT_TRUE(world.LevelUp(5));
    ASSERT_TRUE(world.EndStory());
    world.newhand->OpenNewHandView();
    world.ui->Open(StepActivityCopy::CHAPTER_VIEW);
    world.Step();
    world.Step();
    auto* chapter = world.ui->Get<Zel::MapNew::View::ActivityChapterInfoView>(StepActivityCopy::CHAPTER_VIEW);
    ASSERT_NE(chapter, nullptr);
    ASSERT_NE(chapter->m_FightBtn.get(), nullptr);
    EXPECT_EQ(world.Target(), chapter->m_FightBtn.get());
    EXPECT_TRUE(world.HasComponent("StepActivityCopy"));
}

TEST(DailyCopyGuide, TheListEndsItBeforeABattleAndAChapterAfterOne) {
    const char* list = "ui/map_new/select_challenge_chapter_view";
    {
        ModeWorld world;
        ASSERT_TRUE(world.LevelUp(5));
        EXPECT_EQ(world.stories, std::vector<uint32_t>{StepActivityCopy::STORY_OPEN});
        ASSERT_TRUE(world.EndStory());
        world.Notify(list, "open");
        auto* step = world.guide->GetComponent<StepActivityCopy>();
        ASSERT_NE(step, nullptr);
        EXPECT_TRUE(step->IsCoroutineRunning("OpenedSelectChapterViewCoroutine"));
        world.Step(0.5);
        EXPECT_EQ(world.stories.size(), 1u);
        world.Step(0.5);
        EXPECT_EQ(world.stories.back(), StepActivityCopy::STORY_LIST);
        EXPECT_FALSE(world.MaskShown());
        ASSERT_TRUE(world.EndStory());
        world.Step();
        EXPECT_FALSE(world.HasComponent("StepActivityCopy"));
        EXPECT_EQ(world.View(), nullptr);
    }
    {
        ModeWorld world;
        ASSERT_TRUE(world.LevelUp(5));
        ASSERT_TRUE(world.EndStory());
        world.controller->enterBattleHandler.Invoke();
        world.Notify(list, "open");
        world.Step(1.0);
        EXPECT_EQ(world.stories.size(), 1u) << "the list is quiet after a battle";
        world.Notify(Zel::MainUI::MainUIView::PrefabPath, "open");
        EXPECT_EQ(world.stories.size(), 1u) << "the main screen too";
        world.controller->enterBattleHandler.Invoke();
        world.Notify(Zel::MainUI::MainUIView::PrefabPath, "open");
        EXPECT_EQ(world.stories.size(), 2u) << "a second battle replays the opening";
        EXPECT_EQ(world.stories.back(), StepActivityCopy::STORY_OPEN);
    }
    ModeWorld after;
    ASSERT_TRUE(after.LevelUp(5));
    ASSERT_TRUE(after.EndStory());
    after.controller->enterBattleHandler.Invoke();
    after.Notify(StepActivityCopy::CHAPTER_VIEW, "open");
    auto* step = after.guide->GetComponent<StepActivityCopy>();
    ASSERT_NE(step, nullptr);
    EXPECT_TRUE(step->IsCoroutineRunning("OpenedChapterInfoDetailViewCoroutine"));
    after.Step();
    EXPECT_EQ(after.stories.back(), StepActivityCopy::STORY_CHAPTER);
    ASSERT_TRUE(after.EndStory());
    after.Step();
    EXPECT_FALSE(after.HasComponent("StepActivityCopy"));
}

// Exactly one battle puts the mode guides past their battle: the daily copies' main screen and list stay
// quiet and an activity chapter ends the guide; the wars' hub card is no longer pointed at. With none, or
// with more, they are before it again. The team raid, which never asks, still ends at its room view.
TEST(ModeGuides, ExactlyOneBattlePutsTheGuidesPastTheirBattle) {
    for (int battles : {0, 1, 2, 3}) {
        SCOPED_TRACE(battles);
        const bool past = battles == 1;
        {
            SCOPED_TRACE("daily copies");
            ModeWorld world;
            ASSERT_TRUE(world.LevelUp(5));
            ASSERT_TRUE(world.EndStory());
            for (int i = 0; i < battles; ++i) world.controller->enterBattleHandler.Invoke();
            world.Notify(Zel::MainUI::MainUIView::PrefabPath, "open");
            EXPECT_EQ(world.stories.size(), past ? 1u : 2u)
                << "the opening story replays only before a battle";
            world.Notify(StepActivityCopy::CHAPTER_VIEW, "open");
            world.Step();
            if (past) {
                EXPECT_EQ(world.stories.back(), StepActivityCopy::STORY_CHAPTER);
                ASSERT_TRUE(world.EndStory());
                world.Step();
            }
            EXPECT_EQ(world.HasComponent("StepActivityCopy"), !past);
        }
        for (uint32_t level : {2u, 3u}) {
            const WarGuideTerms& terms = level == 2 ? StepServerWar::TERMS : StepServerTeamWar::TERMS;
            SCOPED_TRACE(terms.modeView);
            ModeWorld world;
            ASSERT_TRUE(world.LevelUp(level));
            ASSERT_TRUE(world.EndStory());
            for (int i = 0; i < battles; ++i) world.controller->enterBattleHandler.Invoke();
            world.ui->Open(kHub);
            world.Step();
            ASSERT_NE(HubCard(terms.function), nullptr);
            const auto targets = world.Targets();
            const bool pointed =
                std::find(targets.begin(), targets.end(), HubCard(terms.function)) != targets.end();
            EXPECT_EQ(pointed, !past);
        }
        {
            SCOPED_TRACE("team raid");
            ModeWorld world;
            ASSERT_TRUE(world.LevelUp(4));
            for (int i = 0; i < battles; ++i) world.controller->enterBattleHandler.Invoke();
            world.Notify(StepTeamBattle::CREATE_VIEW, "open");
            world.Step();
            EXPECT_FALSE(world.HasComponent("StepTeamBattle"));
        }
    }
}
}  // namespace

namespace {

using namespace FunctionOpenTest;
using Zel::NewHand::Controller::WarGuide;
using Zel::NewHand::Controller::WarGuideTerms;

// A war twin whose row names the arena: its card, its view and a widget of that view.
class ProbeWar final : public WarGuide {
    ZEL_COMPONENT(ProbeWar)

public:
    static inline const WarGuideTerms TERMS{25, 31, "ui/arena/arena_view", 32};
    const WarGuideTerms& Terms() const override { return TERMS; }
    bool OpenProbeView(Note* note) {
        return ModeViewOpened(note, [this] { ModeViewRoutine(); });
    }

protected:
    void ObserveModeView() override { Observe(TERMS.modeView, &ProbeWar::OpenProbeView); }
    Engine::SceneObject* ShopWidget(Engine::SceneObject* modeView) const override {
        return modeView->Find("core/rankTitle");
    }
};

TEST(WarGuides, ADifferentRowMakesADifferentGuide) {
    ModeWorld world;
    world.guide->AddComponent<ProbeWar>();
    world.Step();
    EXPECT_EQ(world.stories, std::vector<uint32_t>{31});
    ASSERT_TRUE(world.EndStory());
    world.ui->Open("ui/map_new/select_battle_type_view");
    world.Step();
    ASSERT_NE(HubCard(25), nullptr);
    EXPECT_EQ(world.Target(), HubCard(25));
    world.ui->Open("ui/arena/arena_view");
    world.Step();
    EXPECT_EQ(world.stories.back(), 32u);
    ASSERT_TRUE(world.EndStory());
    EXPECT_EQ(world.Target(), world.ui->Get("ui/arena/arena_view")->Find("core/rankTitle"));
}

}  // namespace
