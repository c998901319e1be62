// The tutorial variant's script and its steps outside battle: what each step skips, what it stores, in which
// order, and when it hands over.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "battle/EBattleEndType.h"
#include "campaign/mapnew/MapProxy.h"
#include "engine/ComponentRegistry.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIGrid.h"
#include "framework/hub/Notification.h"
#include "game/EBaseResType.h"
#include "game/PlayerInfo.h"
#include "guide/task/RegisterTaskComponents.h"
#include "guide/task/TaskView.h"
#include "guide/tutorial/TWHomeSteps.h"
#include "guide/tutorial/TWOpeningSteps.h"
#include "guide/tutorial/TWStageSteps.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "items/model/ItemInfo.h"
#include "items/model/ItemProxy.h"
#include "protocol/proto/shared_records.pb.h"
#include "tests/guide/newhand/NewHandWorld.h"
#include "ui/util/UIUtil.h"

namespace {

using namespace NewHandTest;
namespace Steps = Zel::NewHand::Controller;
using Zel::Battle::Model::EBattleEndType;

constexpr int64_t kDone = NewHandProxy::FINISHED;
constexpr const char* kVariant = "UseNewHand,1\nFirstBattle,1\nModuleOldFlag1,1\nCreatPlayerID,101;105\n";

struct Hero {
    uint32_t id;
    uint32_t level = 1;
    uint32_t strengthen = 0;
};

// The guide's world in the variant: the heroes, the sortie list, the items and the won stages of chapter 1
// as given (no campaign model at all for wonStages < 0).
struct VariantWorld : NewHandWorld {
    Zel::Hero::Model::HeroProxy* heroes = nullptr;
    Zel::MapNew::Model::MapProxy* maps = nullptr;
    Zel::Item::Model::ItemProxy* items = nullptr;

    explicit VariantWorld(std::vector<Hero> owned = {}, std::vector<uint32_t> sortie = {}, int wonStages = -1,
                          std::vector<std::pair<uint32_t, uint32_t>> stacks = {})
        : NewHandWorld(kVariant) {
        game->SetBaseRes(Zel::Game::EBaseResType::PlayerGender, 1);
        heroes = root->AddComponent<Zel::Hero::Model::HeroProxy>();
        google::protobuf::RepeatedPtrField<Zel::Protocol::ClientHeroInfo> bag;
        for (const Hero& h : owned) {
            Zel::Protocol::ClientHeroInfo* r = bag.Add();
            r->set_templateid(h.id);
            r->set_instanceid(h.id);
            r->set_level(h.level);
            r->set_forcelevel(h.strengthen);
            r->set_evolutionlevel(0);
        }
        heroes->InitHeroList(bag);
        game->SetFormation(sortie);
        if (wonStages >= 0) {
            maps = root->AddComponent<Zel::MapNew::Model::MapProxy>();
            google::protobuf::RepeatedPtrField<Zel::Protocol::ClientInstanceEvaluation> records;
            for (int i = 0; i < wonStages; ++i) {
                Zel::Protocol::ClientInstanceEvaluation* e = records.Add();
                e->set_instanceid(1010101 + i);
                e->set_evaluation(3);
                e->set_challengetimes(0);
                e->set_resettimes(0);
            }
            maps->InitAllMapInfo(records, true);
        }
        if (!stacks.empty()) {
            items = root->AddComponent<Zel::Item::Model::ItemProxy>();
            std::vector<Zel::Item::Model::ItemInfo> list;
            for (const auto& [id, count] : stacks) list.emplace_back(id, count);
            items->InitAllItems(list);
        }
        Step();
    }
    std::vector<int64_t> LeavePoints() const {
        std::vector<int64_t> out;
        for (const auto& [step, leave] : Progress())
            if (leave >= 0)
                out.push_back(leave);
        return out;
    }
    // The step of that class as the controller adds it, driven before its first frame.
    template <class T>
    T* Begin(uint32_t index) {
        proxy->CurrentStep(index);
        return guide->AddComponent<T>();
    }
};

Observers::Notification Note(const char* name, const char* type) {
    return Observers::Notification(name, {}, std::string(type));
}

// The variant's script is 100 to 1700, each run by its TW class, which the engine can create by name; the
// fourth-slot guide is the variant's too.
TEST(TutorialScript, EveryStepIsItsTwClass) {
    VariantWorld world;
    uint32_t expected = 100;
    for (int i = 0; i < 17; ++i, expected += 100) {
        SCOPED_TRACE(expected);
        EXPECT_EQ(world.proxy->GetStep(i), expected);
        const std::string cls = world.proxy->GetStepType(expected);
        EXPECT_EQ(cls, Zel::NewHand::Model::StepClassName("TW", expected));
        EXPECT_TRUE(Engine::ComponentRegistry::Has(cls));
    }
    EXPECT_EQ(world.proxy->GetNextStepIndex(1700), uint32_t(kDone));
    EXPECT_EQ(world.newhand->FunctionOpenTypes().at("FUNCTION_OPEN_HERO_LINEUP_SLOT4"),
              "TWStepHeroLineupAndSlot4");
}

// Leaving the loading screen: the leave point, then the next progress, then step 200 runs.
TEST(TutorialOpening, LoadingLeftSendsItsLeavePointThenTheProgress) {
    VariantWorld world;
    auto* step = world.Begin<Steps::TW00100>(100);
    step->PlayVideoEnd();
    EXPECT_EQ(world.Progress(), (std::vector<std::pair<int64_t, int64_t>>{{-1, 60000101}, {200, -1}}));
    EXPECT_EQ(world.proxy->CurrentStep(), 200u);
    EXPECT_FALSE(world.HasComponent("TW00100"));
    EXPECT_TRUE(world.HasComponent("TW00200"));
}

// Step 300 ends on a real name (a name not made of digits) or when the creation is accepted, reporting
// before its leave point; an empty name or a number-only one (the account id before creation) waits.
TEST(TutorialOpening, TheCharacterStepEndsOnlyOnARealName) {
    struct Case {
        const char* name;
        bool ends;
    };
    for (const Case& c : {Case{"", false}, Case{"100234", false}, Case{"Ivy", true}, Case{"Ivy5", true},
                          Case{"\xe5\xb0\x8f\xe6\x98\x8e", true}}) {
        SCOPED_TRACE(c.name);
        VariantWorld world;
        world.game->playerInfo()->playerName = c.name;
        world.Begin<Steps::TW00300>(300);
        world.Step();
        if (c.ends) {
            EXPECT_EQ(world.Progress(),
                      (std::vector<std::pair<int64_t, int64_t>>{{400, -1}, {-1, 70000101}}));
            continue;
        }
        EXPECT_TRUE(world.Progress().empty());
        EXPECT_TRUE(world.HasComponent("TW00300"));
        // The server accepted the character.
        if (Observers::INotifier* hub = Observers::Facade::Notifier())
            hub->SendNotification(NewHandController::NEW_HAND_CREATED_PLAYER);
        EXPECT_EQ(world.Progress(), (std::vector<std::pair<int64_t, int64_t>>{{400, -1}, {-1, 70000101}}));
        EXPECT_FALSE(world.HasComponent("TW00300"));
    }
    for (const auto& [text, number] : std::vector<std::pair<const char*, bool>>{{"", false},
                                                                                {"0", true},
                                                                                {"0123456789", true},
                                                                                {"12a", false},
                                                                                {" 12", false},
                                                                                {"\xd9\xa3", false}})
        EXPECT_EQ(Steps::TW00300::IsNumber(text), number) << text;
}

// A step whose goal is met hands over in its first frame; the ones the script marks so store nothing (the
// owned recruit hero, the won first stage, the trained or missing main hero), the others store the next step.
// The chest step without a chapter 1 passes on instead of waiting for ever.
TEST(TutorialSteps, AMetGoalHandsOverAndOnlyTheMarkedSkipsReport) {
    struct Case {
        const char* what;
        uint32_t start;
        std::vector<Hero> owned;
        int wonStages;
        uint32_t current;
        std::vector<int64_t> stored;
    };
    const Case cases[] = {
        // 400 owns hero 42, 500 finds the first stage won: neither stores; 600 finds it won and stores 700.
        {"recruit owned, stage won", 400, {{42}}, 3, 700, {700}},
        // No campaign at all: a missing stage reads as done.
        {"no campaign", 400, {{42}}, -1, 700, {700}},
        // 800: the main hero (101 for gender 1) is level 5; 900 finds the second stage won and stores 1000.
        {"trained", 800, {{101, 5}}, 3, 1000, {1000}},
        {"no main hero", 800, {}, 3, 1000, {1000}},
        // 1000 owns hero 33: stores 1100; 1100 waits for the main screen.
        {"bag hero owned", 1000, {{33}}, 3, 1100, {1100}},
        // 1200 and 1400 find their stages won, 1300 no chapter at all, 1500 no material: up to 1700.
        {"no chapter", 1200, {{101}}, -1, 1700, {1300, 1400, 1500, 1700}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VariantWorld world(c.owned, {}, c.wonStages);
        world.proxy->CurrentStep(c.start);
        world.newhand->StartNewGuide();
        world.Step(1.0 / 30, 10);
        EXPECT_EQ(world.proxy->CurrentStep(), c.current);
        EXPECT_EQ(world.NewProgress(), c.stored);
        EXPECT_TRUE(world.HasComponent(Zel::NewHand::Model::StepClassName("TW", c.current)));
    }
}

// The strengthening step needs the main hero (by its config id) never strengthened and 45 of the material:
// short of that it ends at once, without report or leave point.
TEST(TutorialSteps, TheStrengtheningStepEndsAtOnceWhenTheMaterialIsShort) {
    struct Case {
        const char* what;
        std::vector<Hero> owned;
        std::vector<std::pair<uint32_t, uint32_t>> stacks;
        bool runs;
    };
    const Case cases[] = {
        {"enough", {{101}}, {{125000060, 45}}, true},
        {"one short", {{101}}, {{125000060, 44}}, false},
        {"no item list yet", {{101}}, {}, false},
        {"strengthened", {{101, 1, 1}}, {{125000060, 99}}, false},
        {"other gender's hero", {{105}}, {{125000060, 99}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VariantWorld world(c.owned, {}, 3, c.stacks);
        world.Begin<Steps::TW01500>(1500);
        world.Step();
        EXPECT_EQ(world.HasComponent("TW01500"), c.runs);
        // Passed on, 1600 finds chapter 1's fifth stage and waits for it: 1500 itself stores nothing.
        EXPECT_EQ(world.proxy->CurrentStep(), c.runs ? 1500u : 1600u);
        EXPECT_TRUE(world.NewProgress().empty());
        EXPECT_TRUE(world.LeavePoints().empty());
    }
}

// The training step reads the main hero by its config id: below level 5 it runs, and its hero screen's close
// reports and ends with the leave point after the report.
TEST(TutorialSteps, TheTrainingStepFollowsTheMainHeroUntilTheScreenCloses) {
    VariantWorld world({{101, 4}});
    auto* step = world.Begin<Steps::TW00800>(800);
    world.Step();
    ASSERT_TRUE(world.HasComponent("TW00800"));
    EXPECT_EQ(step->SPECIFIC_HERO_ID, 101u);
    auto close = Note("ui/hero/hero_arrange_view", "close");
    step->OpenedHeroArrangeView(&close);
    EXPECT_EQ(world.Progress(), (std::vector<std::pair<int64_t, int64_t>>{{900, -1}, {-1, 80500107}}));
    EXPECT_EQ(world.proxy->CurrentStep(), 900u);
}

// The item bag step: no item list yet means no item, so the step reports and ends on the main screen's
// opening instead of guiding; the bag's close reports and ends too, used item or not.
TEST(TutorialSteps, TheItemBagStepWithoutTheItemReportsAndEnds) {
    {
        VariantWorld world({}, {}, 3);
        auto* step = world.Begin<Steps::TW01000>(1000);
        auto open = Note("ui/mainui/main_ui_view", "open");
        EXPECT_FALSE(step->OpenedMainUIView(&open));
        EXPECT_EQ(world.NewProgress(), std::vector<int64_t>{1100});
        EXPECT_TRUE(world.LeavePoints().empty());
        EXPECT_EQ(world.proxy->CurrentStep(), 1100u);
    }
    VariantWorld world({}, {}, 3, {{123009000, 1}});
    auto* step = world.Begin<Steps::TW01000>(1000);
    world.newhand->SpeicificItemID(Steps::TW01000::TARGET_ITEM_ID);
    auto bagClose = Note("ui/itembag/item_bag_view", "close");
    step->OpenedItemBagView(&bagClose);
    EXPECT_EQ(world.Progress(), (std::vector<std::pair<int64_t, int64_t>>{{-1, 80700104}, {1100, -1}}));
    EXPECT_EQ(world.newhand->SpeicificItemID(), 0u) << "the bag's own choice goes with the step";
}

// The chest step: a reward view opening while a finished task waits is the task's claim; the stage detail
// view's close reports and ends.
TEST(TutorialSteps, TheChestStepEndsWithTheStageDetailViewsClose) {
    VariantWorld world({}, {}, 1);
    auto* step = world.Begin<Steps::TW01300>(1300);
    auto rewardOpen = Note("ui/get_award/get_award_view", "open");
    step->OpenedGetAwardView(&rewardOpen);
    EXPECT_EQ(world.LeavePoints(), std::vector<int64_t>{80800107});  // no task waits in this world
    EXPECT_FALSE(step->MainTaskOpen);
    auto detailClose = Note("ui/map_new/chapter_info_detail_view", "close");
    step->OpenedChapterInfoDetailView(&detailClose);
    EXPECT_EQ(world.Progress().back(), (std::pair<int64_t, int64_t>{1400, -1}));
    EXPECT_EQ(world.LeavePoints().back(), 80800108);
    EXPECT_EQ(world.proxy->CurrentStep(), 1400u);
}

// The stage steps report when their battle ends, whatever its outcome, and end with the result view's close
// (1200 to 1600), leave points in their order.
TEST(TutorialSteps, TheStageStepsReportAtTheBattlesEndAndEndAtTheResultsClose) {
    struct Case {
        uint32_t index;
        std::vector<int64_t> leavePoints;
    };
    const Case cases[] = {
        {1200, {80800103, 80800105, 80800106}},
        {1400, {80800109, 80800110, 80800111}},
        {1600, {81000103, 81000104, 81000105}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        VariantWorld world;
        world.newhand->OpenNewHandView();
        Steps::TWStep* step = nullptr;
        if (c.index == 1200)
            step = world.Begin<Steps::TW01200>(1200);
        else if (c.index == 1400)
            step = world.Begin<Steps::TW01400>(1400);
        else
            step = world.Begin<Steps::TW01600>(1600);
        step->EnterBattleHandler();
        auto resultOpen = Note("ui/battle/battle_result_view", "open");
        auto resultClose = Note("ui/battle/battle_result_view", "close");
        auto notify = [&](Observers::Notification* n) {
            if (auto* s = dynamic_cast<Steps::TW01200*>(step))
                s->OpenedBattleResultView(n);
            else if (auto* s4 = dynamic_cast<Steps::TW01400*>(step))
                s4->OpenedBattleResultView(n);
            else if (auto* s6 = dynamic_cast<Steps::TW01600*>(step))
                s6->OpenedBattleResultView(n);
        };
        notify(&resultOpen);
        step->BattleEndHandler(EBattleEndType::None, 0);
        EXPECT_EQ(world.NewProgress(), std::vector<int64_t>{c.index + 100});
        EXPECT_TRUE(world.HasComponent(Zel::NewHand::Model::StepClassName("TW", c.index)));
        notify(&resultClose);
        EXPECT_EQ(world.LeavePoints(), c.leavePoints);
        EXPECT_EQ(world.proxy->CurrentStep(), c.index + 100);
    }
}

// The third stage's combination rule: on from the step's start, off at the player's first release (an enemy's
// changes nothing; every own release sends its leave point). A battle without any release leaves it on past
// the step, for the later battles, until the guide ends.
TEST(TutorialSteps, TheCombinationRuleOutlivesTheThirdStageStepWithoutARelease) {
    {
        VariantWorld world({}, {}, 2);  // the third stage is the next to win
        auto* step = world.Begin<Steps::TW01200>(1200);
        world.Step();
        ASSERT_TRUE(world.HasComponent("TW01200"));
        EXPECT_TRUE(world.proxy->newHandMustComboSkill);
        step->PlayComboSkillActoin(true);
        EXPECT_TRUE(world.proxy->newHandMustComboSkill);
        step->PlayComboSkillActoin(false);
        EXPECT_FALSE(world.proxy->newHandMustComboSkill);
        step->PlayComboSkillActoin(false);
        EXPECT_EQ(world.LeavePoints(), (std::vector<int64_t>{80800104, 80800104}));
    }
    VariantWorld world({}, {}, 2);
    auto* step = world.Begin<Steps::TW01200>(1200);
    world.Step();
    EXPECT_TRUE(world.proxy->newHandMustComboSkill);
    step->BattleEndHandler(EBattleEndType::None, 0);
    auto resultClose = Note("ui/battle/battle_result_view", "close");
    step->OpenedBattleResultView(&resultClose);
    EXPECT_FALSE(world.HasComponent("TW01200"));
    world.Step();
    EXPECT_TRUE(world.proxy->newHandMustComboSkill) << "the later battles still ask for a combination";
    world.proxy->FinishNewHand();
    EXPECT_FALSE(world.proxy->newHandMustComboSkill);
}

// The last step: any battle ends the whole guide, the final progress once, the overlay closed.
TEST(TutorialSteps, AnyBattleInTheLastStepEndsTheGuide) {
    VariantWorld world;
    auto* step = world.Begin<Steps::TW01700>(1700);
    world.newhand->OpenNewHandView();
    world.proxy->newHandMustComboSkill = true;
    step->EnterBattleHandler();
    EXPECT_EQ(world.Progress(), (std::vector<std::pair<int64_t, int64_t>>{{-1, 81100105}, {kDone, -1}}));
    EXPECT_FALSE(world.proxy->InNewHand());
    EXPECT_FALSE(world.proxy->newHandMustComboSkill);
    EXPECT_FALSE(world.HasComponent("TW01700"));
    world.Step();
    EXPECT_EQ(world.View(), nullptr);
    EXPECT_EQ(world.NewProgress(), std::vector<int64_t>{kDone});
}

// The task step: a task not complete when the main screen opens makes the step report and end without a
// prompt; otherwise the reward view's opening and closing end it, with their leave points in order.
TEST(TutorialSteps, TheTaskStepEndsWithTheRewardsClose) {
    {
        VariantWorld world;
        auto* step = world.Begin<Steps::TW00700>(700);
        auto open = Note("ui/mainui/main_ui_view", "open");
        EXPECT_FALSE(step->OpenedMainUIView(&open));
        EXPECT_EQ(world.NewProgress(), std::vector<int64_t>{800});
        EXPECT_TRUE(world.LeavePoints().empty());
    }
    VariantWorld world;
    auto* step = world.Begin<Steps::TW00700>(700);
    world.newhand->OpenNewHandView();
    auto rewardOpen = Note("ui/get_award/get_award_view", "open");
    step->OpenedGetAwardView(&rewardOpen);
    EXPECT_FALSE(world.View()->maskObj->activeSelf());
    EXPECT_TRUE(world.HasComponent("TW00700"));
    auto rewardClose = Note("ui/get_award/get_award_view", "close");
    step->OpenedGetAwardView(&rewardClose);
    EXPECT_EQ(world.LeavePoints(), (std::vector<int64_t>{80400103, 80400104}));
    EXPECT_TRUE(world.NewProgress().empty()) << "700 reports nothing at its end";
    EXPECT_EQ(world.proxy->CurrentStep(), 800u);
}

// The task view's first row: at the end of the frame the step lights it with its prompt, and the row no
// longer drags the list, which would carry it away from the prompt.
TEST(TutorialSteps, TheTaskStepPointsAtTheFirstRowAndStopsItScrollingTheList) {
    VariantWorld world;
    Zel::Task::RegisterTaskComponents();
    using Zel::Task::View::TaskView;
    auto* window = world.ui->Open<TaskView>(TaskView::PATH);
    ASSERT_NE(window, nullptr);
    world.Step();
    ASSERT_FALSE(window->grid.empty());
    ASSERT_TRUE(window->grid.front());
    Engine::SceneObject* grid = window->grid.front()->gameObject();
    ASSERT_EQ(grid->childCount(), 0u) << "no task in this world: the fixture row below is the first";
    Engine::SceneObject* row = Engine::SceneObject::Create("610100010", grid);
    Engine::SceneObject* second = Engine::SceneObject::Create("610100020", grid);
    for (Engine::SceneObject* r : {row, second}) r->AddComponent<Engine::UIDragScrollView>();
    auto* step = world.Begin<Steps::TW00700>(700);
    world.newhand->OpenNewHandView();
    world.Step();
    auto open = Note(TaskView::PATH, "open");
    step->OpenedTaskView(&open);
    EXPECT_TRUE(row->GetComponent<Engine::UIDragScrollView>()->enabled()) << "not before the frame's end";
    world.Step();
    EXPECT_FALSE(row->GetComponent<Engine::UIDragScrollView>()->enabled());
    EXPECT_TRUE(second->GetComponent<Engine::UIDragScrollView>()->enabled());
    ASSERT_NE(world.View(), nullptr);
    ASSERT_EQ(world.View()->_exceptGameObjectList.size(), 1u);
    EXPECT_EQ(world.View()->_exceptGameObjectList.front().get(), row);
    EXPECT_EQ(world.LeavePoints(), std::vector<int64_t>{80400102});
}

// The home camera moving to a view: each step takes only its own target's path (the mask turns invisible,
// true); any other path is left alone (false, the mask as it was).
TEST(TutorialSteps, TheCameraMovingToAnotherViewIsLeftAlone) {
    struct Case {
        uint32_t index;
        const char* own;
    };
    const char* other = "ui/guild/guild_main_view";
    for (const Case& c :
         {Case{400, "ui/lottery/lottery_view"}, Case{500, "ui/map_new/select_battle_type_view"},
          Case{900, "ui/map_new/select_battle_type_view"},
          Case{1600, "ui/map_new/select_battle_type_view"}}) {
        SCOPED_TRACE(c.index);
        VariantWorld world;
        world.newhand->OpenNewHandView();
        std::function<bool(Observers::INotification*)> call;
        if (c.index == 400)
            call = [step = world.Begin<Steps::TW00400>(400)](auto* n) { return step->OpenViewStartMove(n); };
        else if (c.index == 500)
            call = [step = world.Begin<Steps::TW00500>(500)](auto* n) { return step->OpenViewStartMove(n); };
        else if (c.index == 900)
            call = [step = world.Begin<Steps::TW00900>(900)](auto* n) { return step->OpenViewStartMove(n); };
        else
            call = [step = world.Begin<Steps::TW01600>(1600)](auto* n) { return step->OpenViewStartMove(n); };
        world.View()->SetMaskAlpha(0.5f);
        Observers::Notification away(Zel::UI::UIUtil::OPEN_VIEW_START_MOVE,
                                     std::make_shared<std::string>(other));
        EXPECT_FALSE(call(&away));
        EXPECT_FLOAT_EQ(world.View()->MaskAlpha(), 0.5f);
        Observers::Notification own(Zel::UI::UIUtil::OPEN_VIEW_START_MOVE,
                                    std::make_shared<std::string>(c.own));
        EXPECT_TRUE(call(&own));
        EXPECT_FLOAT_EQ(world.View()->MaskAlpha(), NewHandView::INVISIBLE_ALPHA);
    }
}

// The formation steps lead on from the seat list's close, 2 s later, to the formation view's close button;
// the formation's own word that a hero was placed changes nothing in them, before or after.
TEST(TutorialSteps, TheFormationStepsPointAtTheCloseButtonTwoSecondsAfterTheSeatList) {
    struct Case {
        uint32_t index;
        int64_t pointed;
    };
    for (const Case& c : {Case{500, 80200103}, Case{1100, 80700108}}) {
        SCOPED_TRACE(c.index);
        VariantWorld world({{101}, {105}}, {101}, 0);
        world.newhand->OpenNewHandView();
        std::function<bool(Observers::INotification*)> seatList;
        if (c.index == 500)
            seatList = [step = world.Begin<Steps::TW00500>(500)](auto* n) {
                return step->OpenedHeroListView(n);
            };
        else
            seatList = [step = world.Begin<Steps::TW01100>(1100)](auto* n) {
                return step->OpenedHeroListView(n);
            };
        world.Step();
        const size_t before = world.LeavePoints().size();
        Observers::INotifier* hub = Observers::Facade::Notifier();
        ASSERT_NE(hub, nullptr);
        hub->SendNotification(NewHandController::NEW_HAND_ARRANGE_ONE_HERO);
        EXPECT_EQ(world.LeavePoints().size(), before) << "a placed hero alone leads nowhere";
        auto close = Note("ui/map/change_formation_view", "close");
        EXPECT_TRUE(seatList(&close));
        world.Step(1.0, 1);
        hub->SendNotification(NewHandController::NEW_HAND_ARRANGE_ONE_HERO);
        world.Step(0.5, 1);
        EXPECT_EQ(world.LeavePoints().size(), before) << "the wait is 2 s, whatever is placed meanwhile";
        EXPECT_FLOAT_EQ(world.View()->MaskAlpha(), NewHandView::INVISIBLE_ALPHA);
        world.Step(0.6, 1);
        world.Step();
        ASSERT_EQ(world.LeavePoints().size(), before + 1);
        EXPECT_EQ(world.LeavePoints().back(), c.pointed);
        EXPECT_TRUE(world.HasComponent(c.index == 500 ? "TW00500" : "TW01100"))
            << "the step waits for the close";
    }
}

}  // namespace
