// The main line from the first recruitment to the end of the guide: what each step skips, what it stores and
// when it hands over to the next.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/EBattleEndType.h"
#include "campaign/mapnew/ChapterInfoView.h"
#include "campaign/mapnew/MapController.h"
#include "campaign/mapnew/MapProxy.h"
#include "campaign/mapnew/RegisterCampaignViews.h"
#include "framework/hub/Notification.h"
#include "game/EBaseResType.h"
#include "game/EGender.h"
#include "game/GameController.h"
#include "guide/newhand/Steps0600.h"
#include "guide/newhand/Steps0700.h"
#include "guide/newhand/Steps0900.h"
#include "guide/newhand/Steps1400.h"
#include "guide/newhand/Steps1500.h"
#include "guide/newhand/Steps1700.h"
#include "guide/newhand/Steps1800.h"
#include "hero/model/HeroProxy.h"
#include "heroscreens/view/HeroListView.h"
#include "heroscreens/view/RegisterHeroViews.h"
#include "home/mainui/MainUIView.h"
#include "items/model/ItemInfo.h"
#include "items/model/ItemProxy.h"
#include "protocol/proto/shared_records.pb.h"
#include "tests/guide/newhand/NewHandWorld.h"
#include "tests/support/LogCapture.h"
#include "ui/EUILayer.h"
#include "ui/util/UIUtil.h"

namespace {

using namespace NewHandTest;
namespace Steps = Zel::NewHand::Controller;
using Zel::Battle::Model::EBattleEndType;

constexpr int64_t kDone = NewHandProxy::FINISHED;

// The guide's world with the hero model; the player owns the heroes given, the sortie list as given.
struct StepsWorld : NewHandWorld {
    Zel::Hero::Model::HeroProxy* heroes = nullptr;

    explicit StepsWorld(std::vector<uint32_t> owned = {}, std::vector<uint32_t> sortie = {},
                        const std::string& settings = "UseNewHand,1\nFirstBattle,1\n")
        : NewHandWorld(settings) {
        heroes = root->AddComponent<Zel::Hero::Model::HeroProxy>();
        google::protobuf::RepeatedPtrField<Zel::Protocol::ClientHeroInfo> bag;
        for (uint32_t id : owned) {
            Zel::Protocol::ClientHeroInfo* r = bag.Add();
            r->set_templateid(id);
            r->set_instanceid(id);
            r->set_level(1);
        }
        heroes->InitHeroList(bag);
        game->SetFormation(sortie);
        Step();
    }
    std::vector<int64_t> LeavePoints() const {
        std::vector<int64_t> out;
        for (const auto& [step, leave] : Progress())
            if (leave >= 0)
                out.push_back(leave);
        return out;
    }
    bool Sent(int64_t leavePoint) const {
        const auto points = LeavePoints();
        return std::find(points.begin(), points.end(), leavePoint) != points.end();
    }
    // The step of that class, added as the controller would, its handlers driven before its first frame.
    template <class T>
    T* Begin(uint32_t index) {
        proxy->CurrentStep(index);
        return guide->AddComponent<T>();
    }
};

Observers::Notification Note(const char* name, const char* type) {
    return Observers::Notification(name, {}, std::string(type));
}

// A step whose lesson is done, or cannot be taught here (no campaign in this world), hands over in its first
// frame without storing its own progress; the next built step then runs, or the first unbuilt one stops the
// guide. Step 2000 ends the whole guide instead.
TEST(LaterSteps, ADoneLessonHandsOverWithoutStoringProgress) {
    struct Case {
        uint32_t start;
        std::vector<uint32_t> owned, sortie;
        uint32_t current;  // where the guide stands afterwards
        std::vector<int64_t> stored;
        const char* running;  // the step class still running, or ""
    };
    const Case cases[] = {
        {700, {9}, {1, 9}, 900, {}, "Step00900"},  // hero 9 already seated; 800 finds no stage
        {700, {}, {}, 900, {}, "Step00900"},       // no hero 9 to seat
        {900, {6}, {6}, kDone, {kDone}, ""},     // 900 has hero 6, 1100 has it seated, the rest find nothing
        {900, {6}, {1}, 1100, {}, "Step01100"},  // 1100 teaches the third seat
        {900, {}, {}, 900, {}, "Step00900"},     // no hero 6 yet: the recruitment runs
        {1100, {}, {}, kDone, {kDone}, ""},      // no hero 6 to seat, no stage, no hero 9 to train
        {1500, {}, {}, kDone, {kDone}, ""},      // nothing of 1500-1800 to teach here; 2000 ends the guide
        {1800, {}, {}, kDone, {kDone}, ""},      // no fifth stage; 2000 finds no chapter 2 and ends
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        StepsWorld world(c.owned, c.sortie);
        world.proxy->CurrentStep(c.start);
        world.newhand->StartNewGuide();
        world.Step(1.0 / 30, 10);
        EXPECT_EQ(world.proxy->CurrentStep(), uint32_t(c.current));
        EXPECT_EQ(world.NewProgress(), c.stored);
        for (const char* name :
             {"Step00900", "Step01100", "Step01500", "Step01600", "Step01800", "Step02000"})
            EXPECT_EQ(world.HasComponent(name), std::string_view(name) == c.running) << name;
    }
}

// Step 900: the recruitment's views lead it; the chooser's closing does nothing, the result hides the
// overlay, and the window's closing stores 1100 and hands over.
TEST(RecruitmentStep, TheWindowsClosingStoresTheNextStepAndHandsOver) {
    StepsWorld world;
    auto* step = world.Begin<Steps::Step00900>(900);
    world.newhand->OpenNewHandView();
    auto chooserOpen = Note("ui/lottery/lottery_choose_view", "open");
    auto chooserClose = Note("ui/lottery/lottery_choose_view", "close");
    step->OpenedLotteryChooseView(&chooserOpen);
    step->OpenedLotteryChooseView(&chooserClose);
    EXPECT_EQ(world.LeavePoints(), std::vector<int64_t>{80400102});
    auto resultOpen = Note("ui/lottery/lottery_reward_view", "open");
    step->OpenedLotteryRewardView(&resultOpen);
    EXPECT_EQ(world.View(), nullptr);
    EXPECT_TRUE(world.Sent(80400103));
    // The hero model closed: the story (none in this world) ends at once and the result's close follows.
    step->LotteryRewardViewCloseModel(nullptr);
    EXPECT_TRUE(world.Sent(80400104));
    EXPECT_NE(world.View(), nullptr);
    EXPECT_TRUE(world.NewProgress().empty());

    auto windowClose = Note("ui/lottery/lottery_view", "close");
    step->OpenedLotteryView(&windowClose);
    EXPECT_EQ(world.NewProgress(), std::vector<int64_t>{1100});
    EXPECT_EQ(world.LeavePoints().back(), 80400106);
    EXPECT_EQ(world.proxy->CurrentStep(), 1100u);
    EXPECT_FALSE(world.HasComponent("Step00900"));
    EXPECT_TRUE(world.HasComponent("Step01100"));
}

// The window closed before any draw (the main screen's button lit, the normal draw just pointed at) still
// stores 1100 and hands over: the next step skips itself when hero 6 never came.
TEST(RecruitmentStep, ClosingTheWindowBeforeAnyDrawStillHandsOver) {
    for (bool windowOpened : {false, true}) {
        SCOPED_TRACE(windowOpened ? "after the window's opening" : "at once");
        StepsWorld world;
        auto* step = world.Begin<Steps::Step00900>(900);
        world.Step();
        if (windowOpened) {
            auto windowOpen = Note("ui/lottery/lottery_view", "open");
            step->OpenedLotteryView(&windowOpen);
            EXPECT_EQ(world.LeavePoints(), std::vector<int64_t>{80400101});
        }
        auto windowClose = Note("ui/lottery/lottery_view", "close");
        step->OpenedLotteryView(&windowClose);
        EXPECT_EQ(world.NewProgress(), std::vector<int64_t>{1100});
        EXPECT_EQ(world.LeavePoints().back(), 80400106);
        EXPECT_FALSE(world.HasComponent("Step00900"));
        world.Step();
        EXPECT_FALSE(world.HasComponent("Step01100"));
    }
}

TEST(RecruitmentStep, TheCameraMovingToAnotherViewChangesNothing) {
    StepsWorld world;
    auto* step = world.Begin<Steps::Step00900>(900);
    world.newhand->OpenNewHandView();
    world.View()->SetMaskAlpha(0.5f);
    Observers::Notification other(Zel::UI::UIUtil::OPEN_VIEW_START_MOVE,
                                  std::make_shared<std::string>("ui/map_new/chapter_info_view"));
    EXPECT_FALSE(step->OpenViewStartMove(&other));
    EXPECT_FLOAT_EQ(world.View()->MaskAlpha(), 0.5f);
    Observers::Notification lottery(Zel::UI::UIUtil::OPEN_VIEW_START_MOVE,
                                    std::make_shared<std::string>("ui/lottery/lottery_view"));
    EXPECT_TRUE(step->OpenViewStartMove(&lottery));
    EXPECT_FLOAT_EQ(world.View()->MaskAlpha(), NewHandView::INVISIBLE_ALPHA);
}

// The seat and recruitment steps trace whether they found the main screen open or wait for it.
TEST(LaterSteps, TheMainScreenTraceTellsWhetherTheStepWaited) {
    struct Case {
        uint32_t index;
        std::vector<uint32_t> owned;
        bool mainOpen;
        const char* expected;
        const char* absent;
    };
    const Case cases[] = {
        {700, {9}, true, "703", "704"}, {700, {9}, false, "704", "703"},   {900, {}, true, "903", "904"},
        {900, {}, false, "904", "903"}, {1100, {6}, true, "1103", "1104"}, {1100, {6}, false, "1104", "1103"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << (c.mainOpen ? " open" : " closed"));
        StepsWorld world(c.owned, {1});
        if (c.mainOpen)
            world.ui->Open<Zel::MainUI::MainUIView>(Zel::MainUI::MainUIView::PrefabPath,
                                                    Zel::UI::EUILayer::MainUI);
        ZelTest::LogCapture log;
        if (c.index == 700)
            world.Begin<Steps::Step00700>(c.index);
        else if (c.index == 900)
            world.Begin<Steps::Step00900>(c.index);
        else
            world.Begin<Steps::Step01100>(c.index);
        world.Step();
        const auto lines = log.Lines();
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.expected), lines.end());
        EXPECT_EQ(std::find(lines.begin(), lines.end(), c.absent), lines.end());
    }
}

// Step 1100 stores 1300 only once the picker was used and its story played; closing the formation screen
// before that finishes the step with the server still at 1100.
TEST(ThirdSeatStep, ProgressIsStoredOnlyAfterThePicker) {
    {
        StepsWorld world({6}, {1});
        auto* step = world.Begin<Steps::Step01100>(1100);
        auto close = Note("ui/hero/hero_arrange_view", "close");
        step->OpenedHeroArrangeView(&close);
        EXPECT_TRUE(world.NewProgress().empty());
        EXPECT_EQ(world.LeavePoints(), std::vector<int64_t>{80500104});
        EXPECT_EQ(world.proxy->CurrentStep(), 1300u);
    }
    StepsWorld world({6}, {1});
    auto* step = world.Begin<Steps::Step01100>(1100);
    world.Step();
    auto pickerOpen = Note(Steps::Step01100::HERO_LIST_VIEW, "open");
    auto pickerClose = Note(Steps::Step01100::HERO_LIST_VIEW, "close");
    step->OpenedHeroListView(&pickerOpen);
    step->OpenedHeroListView(&pickerClose);
    EXPECT_EQ(world.LeavePoints(), (std::vector<int64_t>{80500102, 80500103}));
    world.Step(0.5, 2);
    EXPECT_TRUE(world.NewProgress().empty());  // the 2-second pause
    world.Step(0.5, 4);
    EXPECT_EQ(world.NewProgress(), std::vector<int64_t>{1300});
    EXPECT_TRUE(world.HasComponent("Step01100"));  // it waits for the formation screen's closing
}

// The guide's copy of a hero picker row, or null while none is highlighted.
Zel::Hero::View::HeroListTemplateView* PickerRowCopy(StepsWorld& world) {
    if (!world.View())
        return nullptr;
    for (const auto& clone : world.View()->_exceptCloneGameObjectList)
        if (auto* r = clone ? clone->GetComponent<Zel::Hero::View::HeroListTemplateView>() : nullptr)
            return r;
    return nullptr;
}

// The picker's opening points at its first row a frame later; the copy stands for the same hero.
TEST(ThirdSeatStep, ThePickersFirstRowIsHighlightedWithItsHero) {
    StepsWorld world({6, 7}, {1});
    Zel::Hero::View::RegisterHeroViews();
    world.Begin<Steps::Step01100>(1100);
    world.Step();
    auto rowCopy = [&] { return PickerRowCopy(world); };
    world.newhand->CloseNewHandView();
    ASSERT_EQ(world.View(), nullptr);
    // Opening the picker tells the step through the hub.
    auto* list = Zel::Hero::View::HeroListView::Open();
    ASSERT_NE(list, nullptr);
    list->Init({world.heroes->GetHero(6), world.heroes->GetHero(7)},
               Zel::Hero::View::EArrangeHeroType::Sortie, 2, nullptr, nullptr, nullptr);
    EXPECT_EQ(rowCopy(), nullptr) << "not before the frame's end";
    ASSERT_NE(world.View(), nullptr) << "the overlay blocks the picker at once";
    EXPECT_TRUE(world.View()->maskObj->activeSelf());
    world.Step();
    ASSERT_FALSE(list->templateList.empty());
    auto* row = rowCopy();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->heroInfo, list->templateList.front()->heroInfo);
    EXPECT_NE(row->heroInfo, nullptr);
    EXPECT_TRUE(world.Sent(80500102));
}

// Step 1500: the battle's end stores 1600 whatever its result; the level-up view's opening hands over.
TEST(FourthStageStep, TheBattlesEndStoresAndTheLevelUpHandsOver) {
    StepsWorld world;
    auto* step = world.Begin<Steps::Step01500>(1500);
    world.newhand->OpenNewHandView();
    step->BattleEndHandler(EBattleEndType::None, 0);
    EXPECT_EQ(world.NewProgress(), std::vector<int64_t>{1600});
    EXPECT_TRUE(world.Sent(80800104));
    EXPECT_FALSE(world.View()->maskObj->activeSelf());
    EXPECT_TRUE(world.HasComponent("Step01500"));
    auto levelUp = Note(Zel::Game::GameProxy::LEVELUP_VIEW, "open");
    step->OpenedLevelupView(&levelUp);
    EXPECT_EQ(world.LeavePoints().back(), 80800105);
    EXPECT_FALSE(world.HasComponent("Step01500"));
    EXPECT_EQ(world.proxy->CurrentStep(), 1600u);
}

// Step 1600: the chest's reward stores 1700; the page's closing hands over, also before any chest.
TEST(ChapterChestStep, TheRewardStoresAndThePagesClosingHandsOver) {
    {
        StepsWorld world;
        auto* step = world.Begin<Steps::Step01600>(1600);
        auto pageClose = Note("ui/map_new/chapter_info_view", "close");
        step->OpenedChapterInfoView(&pageClose);
        EXPECT_TRUE(world.NewProgress().empty());
        EXPECT_EQ(world.LeavePoints(), std::vector<int64_t>{80900103});
        EXPECT_EQ(world.proxy->CurrentStep(), 1700u);
    }
    StepsWorld world;
    auto* step = world.Begin<Steps::Step01600>(1600);
    world.newhand->OpenNewHandView();
    auto rewardOpen = Note(Steps::Step01600::GET_AWARD_VIEW, "open");
    step->OpenedGetAwardView(&rewardOpen);
    EXPECT_EQ(world.NewProgress(), std::vector<int64_t>{1700});
    EXPECT_FLOAT_EQ(world.View()->MaskAlpha(), NewHandView::INVISIBLE_ALPHA);
    auto rewardClose = Note(Steps::Step01600::GET_AWARD_VIEW, "close");
    step->OpenedGetAwardView(&rewardClose);
    EXPECT_EQ(world.LeavePoints(), (std::vector<int64_t>{80900101, 80900102}));
    EXPECT_TRUE(world.HasComponent("Step01600"));
}

// Step 1800's battle end finishes it, whatever the result; step 2000 ends the guide at the next battle.
TEST(LastSteps, TheFifthBattleHandsOverAndTheNextBattleEndsTheGuide) {
    StepsWorld world;
    auto* fifth = world.Begin<Steps::Step01800>(1800);
    world.newhand->OpenNewHandView();
    fifth->BattleEndHandler(EBattleEndType::None, 0);
    EXPECT_EQ(world.NewProgress(), std::vector<int64_t>{2000});
    EXPECT_EQ(world.LeavePoints(), std::vector<int64_t>{81100105});
    EXPECT_FALSE(world.HasComponent("Step01800"));
    ASSERT_EQ(world.proxy->CurrentStep(), 2000u);
    auto* last = world.guide->GetComponent<Steps::Step02000>();
    ASSERT_NE(last, nullptr);
    last->EnterBattleHandler();
    EXPECT_EQ(world.LeavePoints().back(), 81200103);
    EXPECT_EQ(world.NewProgress(), (std::vector<int64_t>{2000, kDone}));
    EXPECT_EQ(world.proxy->CurrentStep(), NewHandProxy::FINISHED);
    EXPECT_FALSE(world.HasComponent("Step02000"));
    world.Step();
    EXPECT_EQ(world.View(), nullptr);
}

// Entering a battle during step 2000 ends the guide once: the step no longer hears battle entries, so a
// second entry in the same frame sends no second leave point or progress.
TEST(LastSteps, TheBattleThatEndsTheGuideIsHeardOnce) {
    StepsWorld world;
    Zel::Game::GameController* game = Zel::Game::GameController::Instance();
    ASSERT_NE(game, nullptr);
    auto* maps = world.root->AddComponent<Zel::MapNew::Model::MapProxy>();
    google::protobuf::RepeatedPtrField<Zel::Protocol::ClientInstanceEvaluation> records;
    for (uint32_t stage : {1010101u, 1010102u, 1010103u}) {
        Zel::Protocol::ClientInstanceEvaluation* e = records.Add();
        e->set_instanceid(stage);
        e->set_evaluation(3);
    }
    maps->InitAllMapInfo(records, true);
    auto* last = world.Begin<Steps::Step02000>(2000);
    world.Step();
    ASSERT_TRUE(world.HasComponent("Step02000"));
    ASSERT_TRUE(game->enterBattleHandler.Contains<Steps::CampaignRouteStep>(
        last, &Steps::CampaignRouteStep::EnterBattleHandler));
    // The step is gone after the first entry, so only the handler count can be asked.
    const size_t hearing = game->enterBattleHandler.Count();
    game->enterBattleHandler.Invoke();
    EXPECT_EQ(game->enterBattleHandler.Count(), hearing - 1);
    game->enterBattleHandler.Invoke();
    EXPECT_EQ(world.LeavePoints(), std::vector<int64_t>{81200103});
    EXPECT_EQ(world.NewProgress(), std::vector<int64_t>{kDone});
    EXPECT_EQ(world.proxy->CurrentStep(), NewHandProxy::FINISHED);
}

// Step 2000 turns a chapter page that opens on the first chapter to the second, under the invisible mask, and
// does so at every opening; without the step the page stays where it opened.
TEST(LastSteps, TheChapterPageIsSwitchedToTheSecondChapter) {
    struct CampaignStepsWorld : StepsWorld {
        Zel::MapNew::Model::MapProxy* maps = nullptr;
        Zel::MapNew::Controller::MapController* campaign = nullptr;
        CampaignStepsWorld() {
            Zel::MapNew::View::RegisterCampaignViews();
            game->SetBaseRes(Zel::Game::EBaseResType::Level, 10);
            maps = root->AddComponent<Zel::MapNew::Model::MapProxy>();
            campaign = root->AddComponent<Zel::MapNew::Controller::MapController>();
            google::protobuf::RepeatedPtrField<Zel::Protocol::ClientInstanceEvaluation> records;
            for (uint32_t stage : {1010101u, 1010102u, 1010103u}) {  // the first chapter is cleared
                Zel::Protocol::ClientInstanceEvaluation* e = records.Add();
                e->set_instanceid(stage);
                e->set_evaluation(3);
                e->set_challengetimes(0);
                e->set_resettimes(0);
            }
            maps->InitAllMapInfo(records, true);
            Step();
        }
        uint32_t OpenPageOn(uint32_t chapter) {
            campaign->OpenChapter(Zel::Game::EMapSubType::Normal, chapter, 0);
            Step(1.0 / 30, 3);
            auto* page =
                ui->Get<Zel::MapNew::View::ChapterInfoView>(Zel::MapNew::View::ChapterInfoView::PrefabPath);
            return page ? page->GetCurrentChapterViewId() : 0;
        }
    };
    {
        CampaignStepsWorld world;
        EXPECT_EQ(world.OpenPageOn(1), 1u);
    }
    CampaignStepsWorld world;
    world.Begin<Steps::Step02000>(2000);
    world.Step();
    ASSERT_TRUE(world.HasComponent("Step02000"));  // chapter 2's first stage is still to be won
    EXPECT_EQ(world.OpenPageOn(1), 2u);
    ASSERT_NE(world.View(), nullptr);
    EXPECT_FLOAT_EQ(world.View()->MaskAlpha(), NewHandView::INVISIBLE_ALPHA);
    world.ui->Close(Zel::MapNew::View::ChapterInfoView::PrefabPath);
    world.Step(1.0 / 30, 3);
    EXPECT_EQ(world.OpenPageOn(1), 2u);
    EXPECT_TRUE(world.NewProgress().empty());
}

// The guided battles' end: the step's progress is stored, the mask and the copies go, and the step goes on
// until its level-up view.
TEST(LaterSteps, AGuidedBattlesEndClearsTheOverlayAndKeepsTheStep) {
    StepsWorld world;
    auto* step = world.Begin<Steps::Step00800>(800);
    world.newhand->OpenNewHandView();
    world.newhand->ShowMask(true);
    Engine::SceneObject* target = Engine::SceneObject::Create("target", world.root);
    ASSERT_NE(world.newhand->ExceptGameObject(target), nullptr);
    step->BattleEndHandler(EBattleEndType::None, 0);
    EXPECT_EQ(world.NewProgress(), std::vector<int64_t>{900});
    EXPECT_EQ(world.LeavePoints(), std::vector<int64_t>{80300106});
    EXPECT_TRUE(world.View()->_exceptCloneGameObjectList.empty());
    EXPECT_FALSE(world.View()->maskObj->activeSelf());
    EXPECT_TRUE(world.HasComponent("Step00800"));
}

// Step 1700 teaches strengthening the main hero: it needs the hero unstrengthened and 45 of the item.
TEST(StrengthenStep, RunsOnlyWithTheUnstrengthenedMainHeroAndEnoughItems) {
    struct Case {
        bool owned;
        uint32_t strengthenLevel;
        uint32_t items;
        bool runs;
    };
    const Case cases[] = {{true, 0, 45, true},
                          {true, 0, 44, false},
                          {true, 0, 0, false},
                          {true, 1, 45, false},
                          {false, 0, 45, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.owned << " " << c.strengthenLevel << " " << c.items);
        StepsWorld world(c.owned ? std::vector<uint32_t>{9001} : std::vector<uint32_t>{}, {9001},
                         "UseNewHand,1\nFirstBattle,1\nCreatPlayerID,9001;9002\n");
        world.game->SetBaseRes(Zel::Game::EBaseResType::PlayerGender, uint32_t(Zel::Game::EGender::Male));
        if (c.owned)
            world.heroes->SetStrengthenLevel(9001, c.strengthenLevel);
        world.memory->Put("config/item",
                          "ItemID,NameUIWordsID,DesUIWordsID,ItemType,ItemQuality,HoldLimit,PageSign\n"
                          "125000060,0,0,3,2,9999,3\n");
        auto* items = world.root->AddComponent<Zel::Item::Model::ItemProxy>();
        if (c.items > 0)
            items->InitAllItems({Zel::Item::Model::ItemInfo(Steps::Step01700::ITEM, c.items)});
        world.proxy->CurrentStep(1700);
        world.newhand->StartNewGuide();
        world.Step(1.0 / 30, 2);
        EXPECT_EQ(world.HasComponent("Step01700"), c.runs);
        // A skip hands over without storing 1800 (the later steps find no campaign here and pass on).
        const auto stored = world.NewProgress();
        EXPECT_EQ(std::count(stored.begin(), stored.end(), 1800), 0);
        if (!c.runs) {
            EXPECT_NE(world.proxy->CurrentStep(), 1700u);
            continue;
        }
        EXPECT_EQ(world.proxy->CurrentStep(), 1700u);
        EXPECT_TRUE(stored.empty());
        // Another hero's strengthening leaves the overlay as it is; the main hero's lays the invisible mask.
        auto* step = world.guide->GetComponent<Steps::Step01700>();
        world.newhand->OpenNewHandView();
        world.View()->SetMaskAlpha(0.5f);
        world.heroes->setStrengthenLevelHandler.Invoke(9002, 0, 1, nullptr);
        EXPECT_FLOAT_EQ(world.View()->MaskAlpha(), 0.5f);
        world.heroes->setStrengthenLevelHandler.Invoke(9001, 0, 1, nullptr);
        EXPECT_FLOAT_EQ(world.View()->MaskAlpha(), NewHandView::INVISIBLE_ALPHA);
        // Closing the formation screen stores 1800 and hands over, whether the hero was strengthened or not.
        auto close = Note("ui/hero/hero_arrange_view", "close");
        step->OpenedHeroArrangeView(&close);
        EXPECT_EQ(world.NewProgress(), std::vector<int64_t>{1800});
        EXPECT_EQ(world.LeavePoints(), std::vector<int64_t>{81000107});
        EXPECT_FALSE(world.HasComponent("Step01700"));
    }
}

// Step 1400 trains hero 9 to level 3: reaching it stores 1500 at once, and the formation screen's closing
// stores it again and hands over; another hero's experience is ignored.
TEST(TrainingStep, LevelThreeStoresTheNextStepAndTheFormationsClosingHandsOver) {
    struct Case {
        std::vector<uint32_t> owned;
        uint32_t level;
        bool runs;
    };
    for (const Case& c : {Case{{9}, 2, true}, Case{{9}, 3, false}, Case{{}, 1, false}}) {
        SCOPED_TRACE(c.level);
        StepsWorld world(c.owned, {1, 9});
        if (!c.owned.empty())
            world.heroes->SetLevel(9, c.level);
        world.proxy->CurrentStep(1400);
        world.newhand->StartNewGuide();
        world.Step(1.0 / 30, 2);
        EXPECT_EQ(world.HasComponent("Step01400"), c.runs);
        const auto stored = world.NewProgress();
        EXPECT_EQ(std::count(stored.begin(), stored.end(), 1500), 0);
        if (!c.runs)
            continue;
        world.newhand->OpenNewHandView();
        world.heroes->setExpHandler.Invoke(6, 0, 10);
        world.Step(1.0 / 30, 2);
        EXPECT_TRUE(world.LeavePoints().empty());
        world.heroes->SetExp(9, 10);  // still level 2: the item is pointed to again
        world.Step(1.0 / 30, 2);
        EXPECT_EQ(world.LeavePoints(), std::vector<int64_t>{80700105});
        EXPECT_TRUE(world.NewProgress().empty());
        world.heroes->SetLevel(9, 3);
        world.Step(1.0 / 30, 2);
        EXPECT_EQ(world.NewProgress(), std::vector<int64_t>{1500});
        EXPECT_TRUE(world.HasComponent("Step01400"));
        auto* step = world.guide->GetComponent<Steps::Step01400>();
        auto close = Note("ui/hero/hero_arrange_view", "close");
        step->OpenedHeroArrangeView(&close);
        EXPECT_EQ(world.NewProgress(), (std::vector<int64_t>{1500, 1500}));
        EXPECT_EQ(world.LeavePoints().back(), 80700106);
        EXPECT_FALSE(world.HasComponent("Step01400"));
    }
}

// Step 700's picker, as step 1100's: the overlay and its mask block the picker at once, its first row is
// pointed at a frame later and the copy stands for the same hero.
TEST(SecondSeatStep, ThePickerIsBlockedAtOnceAndItsFirstRowHighlightedAFrameLater) {
    StepsWorld world({9, 7}, {1});
    Zel::Hero::View::RegisterHeroViews();
    world.Begin<Steps::Step00700>(700);
    world.Step();
    auto rowCopy = [&] { return PickerRowCopy(world); };
    auto* list = Zel::Hero::View::HeroListView::Open();
    ASSERT_NE(list, nullptr);
    list->Init({world.heroes->GetHero(9), world.heroes->GetHero(7)},
               Zel::Hero::View::EArrangeHeroType::Sortie, 1, nullptr, nullptr, nullptr);
    EXPECT_EQ(rowCopy(), nullptr) << "not before the frame's end";
    ASSERT_NE(world.View(), nullptr) << "the overlay blocks the picker at once";
    EXPECT_TRUE(world.View()->maskObj->activeSelf());
    world.Step();
    auto* row = rowCopy();
    ASSERT_NE(row, nullptr);
    ASSERT_FALSE(list->templateList.empty());
    EXPECT_EQ(row->heroInfo, list->templateList.front()->heroInfo);
    EXPECT_TRUE(world.Sent(80200105));
}

// Step 700 stores 800 a frame after the formation screen closes, whenever that happens, and hands over.
TEST(SecondSeatStep, TheFormationsClosingStoresTheNextStepAFrameLater) {
    StepsWorld world({9}, {1});
    auto* step = world.Begin<Steps::Step00700>(700);
    world.Step();
    ASSERT_TRUE(world.HasComponent("Step00700"));
    auto pickerClose = Note(Steps::Step00700::HERO_LIST_VIEW, "close");
    step->OpenedHeroListView(&pickerClose);
    EXPECT_EQ(world.LeavePoints(), std::vector<int64_t>{80200106});
    auto close = Note("ui/hero/hero_arrange_view", "close");
    step->OpenedHeroArrangeView(&close);
    EXPECT_TRUE(world.NewProgress().empty());
    EXPECT_TRUE(world.HasComponent("Step00700"));
    world.Step();
    EXPECT_EQ(world.NewProgress(), std::vector<int64_t>{800});
    EXPECT_FALSE(world.HasComponent("Step00700"));
}

}  // namespace
