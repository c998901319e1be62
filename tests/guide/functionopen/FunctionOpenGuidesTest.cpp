// The function-open guides of the hero, bag, equipment and fourth-seat features: what starts and ends each,
// how the fourth seat's chain hands over, and that a guide gone leaves nothing behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "campaign/map/ArrangeHeroBtnTemplate.h"
#include "campaign/map/ArrangeHeroController.h"
#include "campaign/map/ArrangeHeroMainView.h"
#include "campaign/map/ArrangeHeroView.h"
#include "campaign/map/ArrangeSupportHeroController.h"
#include "campaign/map/ChangeFormationItem.h"
#include "campaign/map/ChangeFormationView.h"
#include "campaign/map/FormationViews.h"
#include "campaign/mapnew/RegisterCampaignViews.h"
#include "campaign/story/StoryController.h"
#include "campaign/story/StoryView.h"
#include "economy/shop/ShopController.h"
#include "engine/Time.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIToggle.h"
#include "framework/hub/Notification.h"
#include "framework/net/CommandName.h"
#include "game/FunctionType.h"
#include "guide/functionopen/HeroGrowthSteps.h"
#include "guide/functionopen/RegisterFunctionOpenComponents.h"
#include "guide/functionopen/StepAutoSkillAndSpeedUpInBattle.h"
#include "guide/functionopen/StepEquip.h"
#include "guide/functionopen/StepFirstHeroGift.h"
#include "guide/functionopen/StepFirstWeapon.h"
#include "guide/functionopen/StepHeroLineupAndSlot4.h"
#include "guide/functionopen/TWStepHeroLineupAndSlot4.h"
#include "guide/task/RegisterTaskComponents.h"
#include "guide/task/TaskInfo.h"
#include "guide/task/TaskProxy.h"
#include "guide/task/TaskView.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "heroscreens/view/HeroArrangeView.h"
#include "home/HomeScenes.h"
#include "home/mainui/HomeLinks.h"
#include "home/mainui/MainUIView.h"
#include "items/bag/BagNewProxy.h"
#include "items/bag/BagNewTabTemplate.h"
#include "items/bag/BagNewTemplate.h"
#include "items/bag/BagNewView.h"
#include "items/bag/RegisterBagViews.h"
#include "items/model/ItemInfo.h"
#include "items/model/ItemProxy.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "protocol/proto/shop.pb.h"
#include "tests/guide/newhand/NewHandWorld.h"
#include "ui/EUILayer.h"

namespace {

using namespace NewHandTest;
namespace Steps = Zel::NewHand::Controller;
using Steps::SlotFourPeriod;

constexpr const char* kSlot4 = "FUNCTION_OPEN_HERO_LINEUP_SLOT4";

// The guide's world with the story view, the main screen's class and the guides; the main line is over.
struct GuidesWorld : NewHandWorld {
    Zel::Story::StoryController* stories = nullptr;

    explicit GuidesWorld(const std::string& settings = "UseNewHand,0\n") : NewHandWorld(settings) {
        Zel::NewHand::RegisterFunctionOpenComponents();
        Zel::Home::RegisterHomeComponents();
        Zel::MapNew::View::RegisterCampaignViews();
        stories = root->AddComponent<Zel::Story::StoryController>();
        proxy->CurrentStep(NewHandProxy::FINISHED);
        Step();
    }
    // Raises a trigger as the controller does and lets the guide start.
    void Arm(const std::string& trigger) {
        ASSERT_TRUE(newhand->RegisterParallelStepEvent(trigger)) << trigger;
        hub->SendNotification(trigger);
        Step();
    }
    template <class T>
    T* Add() {
        T* step = guide->AddComponent<T>();
        Step();
        return step;
    }
    void Note(const std::string& name, const char* type) {
        hub->SendNotification(name, {}, std::string(type));
        Step();
    }
    template <class B>
    void NoteWith(const std::string& name, B body) {
        hub->SendNotification(name, Observers::NotificationBody(std::make_shared<B>(body)));
        Step();
    }
    uint32_t StoryOnScreen() const {
        auto* view = ui->Get<Zel::Story::StoryView>(Zel::Story::StoryView::PrefabPath);
        return view && view->finishStroyDailog ? 1 : 0;
    }
    // The story on screen reaches its last line: the view closes itself, then its end runs.
    bool EndStory() {
        auto* view = ui->Get<Zel::Story::StoryView>(Zel::Story::StoryView::PrefabPath);
        if (!view || !view->finishStroyDailog)
            return false;
        auto done = std::move(view->finishStroyDailog);
        view->finishStroyDailog = nullptr;
        ui->Close(Zel::Story::StoryView::PrefabPath);
        done();
        Step();
        return true;
    }
    // A plain view under that path (the guides only hear its notes).
    void OpenPlain(const std::string& path) {
        ui->OpenView(path, Zel::UI::EUILayer::PanelMin);
        Step();
    }
    // The items owned, by id and count (their rows are put first: a record reads its row when made).
    void Items(const std::vector<std::pair<uint32_t, uint32_t>>& counts) {
        memory->Put(
            "config/item",
            "ItemID,NameUIWordsID,DesUIWordsID,ItemType,ItemQuality,HoldLimit,PageSign,PointComItemID,"
            "PointComItemVal\n"
            "141000300,0,0,9,4,999,1,0,0\n"
            "130002400,0,0,8,4,999,2,3:24:1,10\n");
        std::vector<Zel::Item::Model::ItemInfo> owned;
        for (const auto& [id, count] : counts) owned.emplace_back(id, count);
        auto* items = root->AddComponent<Zel::Item::Model::ItemProxy>();
        items->InitAllItems(owned);
    }
    void Task(bool claimed) {
        auto* tasks = root->AddComponent<Zel::Task::Model::TaskProxy>();
        auto task = std::make_shared<Zel::Task::Model::TaskInfo>(SlotFourPeriod::TASK_ID);
        task->isGet = claimed;
        tasks->InitTaskes({task});
    }
    std::string Running() const {
        for (Engine::Component* c : guide->GetComponents<Engine::Component>())
            if (std::string(c->ClassName()).starts_with("TW") ||
                std::string(c->ClassName()).starts_with("Step"))
                if (!c->gameObject()->destroying())
                    return std::string(c->ClassName());
        return "";
    }
};

// The tutorial-mode chain: the task view's close, the recycle view's close, a shop with nothing to buy and
// the hero's arrival walk the periods; the end drops the name, the forced item and the trigger.
TEST(SlotFourChain, WalksItsPeriodsAndClearsTheNameAndTheItemAtItsEnd) {
    GuidesWorld world("UseNewHand,0\nModuleOldFlag1,1\n");
    world.Items({{SlotFourPeriod::HERO_ORDER, 1}, {SlotFourPeriod::SOUL_ID, 10}});
    world.Task(false);
    world.Arm(kSlot4);
    EXPECT_EQ(world.Running(), "TWStepHeroLineupAndSlot4");
    world.Note(Zel::UI::UIMgr::MAIN_UI_VIEW, "open");
    ASSERT_TRUE(world.EndStory());
    EXPECT_NE(world.View(), nullptr);
    world.Note("ui/task/task_view", "close");
    EXPECT_EQ(world.Running(), "TWStepHeroLineupAndSlot4_1");
    EXPECT_EQ(world.proxy->CurrentFunctionOpenName(), kSlot4);
    EXPECT_EQ(world.newhand->SpeicificItemID(), SlotFourPeriod::HERO_ORDER);
    EXPECT_EQ(world.StoryOnScreen(), 1u);
    world.Note(SlotFourPeriod::RECYCLE_VIEW, "close");
    // No shop here: the shop period has nothing to sell and hands over to the bag at once.
    EXPECT_EQ(world.Running(), "TWStepHeroLineupAndSlot4_3");
    EXPECT_EQ(world.proxy->CurrentFunctionOpenName(), kSlot4);
    EXPECT_EQ(world.newhand->SpeicificItemID(), SlotFourPeriod::SOUL_ID);
    world.Note(SlotFourPeriod::GET_HERO_VIEW, "close");
    EXPECT_EQ(world.Running(), "");
    EXPECT_EQ(world.proxy->CurrentFunctionOpenName(), "");
    EXPECT_EQ(world.newhand->SpeicificItemID(), 0u);
    EXPECT_FALSE(world.newhand->FunctionOpenTypes().contains(kSlot4));
    EXPECT_EQ(world.View(), nullptr);
}

// Opens the task view from inside a frame, as a tap on the main screen does.
class TaskViewOpener final : public Engine::Component {
    ZEL_COMPONENT(TaskViewOpener)

protected:
    void Update() override {
        if (m_done)
            return;
        m_done = true;
        if (Zel::UI::UIMgr* ui = Zel::UI::UIMgr::Instance())
            ui->Open(Zel::Task::View::TaskView::PATH);
    }

private:
    bool m_done = false;
};

// The task view's tab 1 is lit one frame after the view opens, not at the end of the frame it opens in.
TEST(SlotFourChain, TheTaskTabIsLitTheFrameAfterTheTaskViewOpens) {
    Zel::Task::RegisterTaskComponents();
    GuidesWorld world("UseNewHand,0\nModuleOldFlag1,1\n");
    world.Items({{SlotFourPeriod::HERO_ORDER, 1}, {SlotFourPeriod::SOUL_ID, 10}});
    world.Task(false);
    world.Arm(kSlot4);
    ASSERT_EQ(world.Running(), "TWStepHeroLineupAndSlot4");
    world.Note(Zel::UI::UIMgr::MAIN_UI_VIEW, "open");
    ASSERT_TRUE(world.EndStory());
    Engine::SceneObject::Create("opener", world.root)->AddComponent<TaskViewOpener>();
    world.Step();
    auto* tasks = world.ui->Get<Zel::Task::View::TaskView>(Zel::Task::View::TaskView::PATH);
    ASSERT_NE(tasks, nullptr);
    ASSERT_GE(tasks->toggleList.size(), 2u);
    Engine::SceneObject* tab = tasks->toggleList[1]->gameObject();
    auto lit = [&world, tab] {
        NewHandView* view = world.View();
        if (!view)
            return false;
        for (const auto& o : view->_exceptGameObjectList)
            if (o.get() == tab)
                return true;
        return false;
    };
    EXPECT_FALSE(lit()) << "not in the frame the view opened in";
    world.Step();
    EXPECT_TRUE(lit());
}

// With the task claimed or missing the chain goes to the recycle period at once; without a hero order it
// goes further, and a soul that cannot be combined ends the chain.
TEST(SlotFourChain, ADoneTaskStartsTheNextPeriodAtOnce) {
    struct Case {
        const char* name;
        bool task, claimed, order;
        uint32_t souls;
        const char* running;
    };
    const Case cases[] = {
        {"claimed", true, true, true, 0, "TWStepHeroLineupAndSlot4_1"},
        {"missing", false, false, true, 0, "TWStepHeroLineupAndSlot4_1"},
        {"no order, enough souls", true, true, false, 10, "TWStepHeroLineupAndSlot4_3"},
        {"no order, too few souls", true, true, false, 9, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GuidesWorld world("UseNewHand,0\nModuleOldFlag1,1\n");
        std::vector<std::pair<uint32_t, uint32_t>> owned;
        if (c.order)
            owned.emplace_back(SlotFourPeriod::HERO_ORDER, 1);
        if (c.souls)
            owned.emplace_back(SlotFourPeriod::SOUL_ID, c.souls);
        world.Items(owned);
        if (c.task)
            world.Task(c.claimed);
        world.Arm(kSlot4);
        world.Note(Zel::UI::UIMgr::MAIN_UI_VIEW, "open");
        world.Step(1.0 / 30, 3);
        EXPECT_EQ(world.Running(), c.running);
        EXPECT_EQ(world.proxy->CurrentFunctionOpenName(), *c.running ? kSlot4 : "");
    }
}

// The bag period answers the hero-soul list once, and only for the soul tab.
TEST(SlotFourChain, TheBagPeriodAnswersTheSoulListOnce) {
    GuidesWorld world("UseNewHand,0\nModuleOldFlag1,1\n");
    world.Items({{SlotFourPeriod::SOUL_ID, 10}});
    world.newhand->RegisterParallelStepEvent(kSlot4);
    auto* bag = world.Add<Steps::TWStepHeroLineupAndSlot4_3>();
    Observers::Notification other(SlotFourPeriod::NEW_HAND_REFRESHED_NEW_BAG_LIST,
                                  Observers::NotificationBody(std::make_shared<int32_t>(0)));
    EXPECT_FALSE(bag->RefreshedItemBagList(&other));
    EXPECT_FALSE(bag->hasRefreshedItemBagList);
    world.NoteWith<int32_t>(SlotFourPeriod::NEW_HAND_REFRESHED_NEW_BAG_LIST, 1);
    EXPECT_TRUE(bag->hasRefreshedItemBagList);
    // No bag is open: the period finds no list to look at and keeps waiting, its forced item kept.
    world.Step(0.2, 4);
    EXPECT_EQ(world.Running(), "TWStepHeroLineupAndSlot4_3");
    EXPECT_EQ(world.newhand->SpeicificItemID(), SlotFourPeriod::SOUL_ID);
    // The hero gained view closing ends the chain.
    world.Note(SlotFourPeriod::GET_HERO_VIEW, "close");
    EXPECT_EQ(world.Running(), "");
    EXPECT_EQ(world.proxy->CurrentFunctionOpenName(), "");
}

// The bag period on a real hero bag, whose tabs were built before the soul was bought (as after the shop):
// the tab copy after 1 s, then, the soul tab shown, the soul's own cell after 0.5 s, its copy carrying the
// cell's item; the chain goes on.
TEST(SlotFourChain, TheBagPeriodPointsAtTheBoughtSoulsCell) {
    GuidesWorld world("UseNewHand,0\nModuleOldFlag1,1\n");
    Zel::BagNew::RegisterBagViews();
    world.Items({});
    auto* bag = world.root->AddComponent<Zel::BagNew::Model::BagNewProxy>();
    world.Step();
    bag->InitDatas();
    Zel::Item::Model::ItemProxy::Records bought;
    Zel::Protocol::ItemInfo* record = bought.Add();
    record->set_templateid(SlotFourPeriod::SOUL_ID);
    record->set_totalnum(10);
    Zel::Item::Model::ItemProxy::Instance()->AddItem(bought);
    bag->ApplyChanges();
    world.newhand->RegisterParallelStepEvent(kSlot4);
    world.Add<Steps::TWStepHeroLineupAndSlot4_3>();
    ASSERT_EQ(world.Running(), "TWStepHeroLineupAndSlot4_3");
    using BagView = Zel::BagNew::View::BagNewView;
    auto* view = world.ui->Open<BagView>(BagView::m_strPrefabPath);
    ASSERT_NE(view, nullptr);
    view->SetViewType(Zel::Game::FunctionType::BagNew_Hero);
    world.Step(0.25, 5);
    auto targets = [&] {
        std::vector<Engine::SceneObject*> out;
        if (NewHandView* overlay = world.View())
            for (const auto& t : overlay->_exceptGameObjectList)
                if (t)
                    out.push_back(t.get());
        return out;
    };
    ASSERT_EQ(targets().size(), 1u);
    Engine::SceneObject* tab = view->gdTabs->gameObject()->GetChild(SlotFourPeriod::SOUL_TAB_INDEX);
    EXPECT_EQ(targets().front(), tab);
    tab->GetComponent<Zel::BagNew::View::BagNewTabTemplate>()->toggle->Set(true);
    world.Step(0.25, 3);
    ASSERT_EQ(targets().size(), 1u) << "the soul's cell";
    auto* cell = targets().front()->GetComponent<Zel::BagNew::View::BagNewTemplate>();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->ItemId(), SlotFourPeriod::SOUL_ID);
    auto* copy =
        world.View()->_exceptCloneGameObjectList.front()->GetComponent<Zel::BagNew::View::BagNewTemplate>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->ItemId(), SlotFourPeriod::SOUL_ID);
    EXPECT_EQ(world.Running(), "TWStepHeroLineupAndSlot4_3");
    EXPECT_EQ(world.proxy->CurrentFunctionOpenName(), kSlot4);
}

// A combine screen closed without a combine takes its confirm button's copy with it, in the bag period as in
// the first: a copy left over the bag would run the closed screen's confirm.
TEST(SlotFourChain, TheCombineScreensCloseTakesItsHighlightAlong) {
    for (bool bagPeriod : {true, false}) {
        SCOPED_TRACE(bagPeriod ? "bag period" : "first period");
        GuidesWorld world("UseNewHand,0\nModuleOldFlag1,1\n");
        world.Items({{SlotFourPeriod::HERO_ORDER, 1}, {SlotFourPeriod::SOUL_ID, 10}});
        world.Task(false);
        world.newhand->RegisterParallelStepEvent(kSlot4);
        if (bagPeriod)
            world.Add<Steps::TWStepHeroLineupAndSlot4_3>();
        else
            world.Add<Steps::TWStepHeroLineupAndSlot4>();
        world.newhand->OpenNewHandView();
        world.Step();
        Engine::SceneObject* confirm = Engine::SceneObject::Create("confirm", world.root);
        ASSERT_NE(world.newhand->ExceptGameObject(confirm), nullptr);
        ASSERT_EQ(world.View()->_exceptGameObjectList.size(), 1u);
        world.Note(SlotFourPeriod::COMBINE_VIEW, "close");
        EXPECT_TRUE(world.View()->_exceptGameObjectList.empty());
        EXPECT_FALSE(world.Running().empty()) << "the guide waits on";
    }
}

// The skip label ends the chain in whichever period runs, not only in its first: no period is left running
// unseen, the name the bag's cells read is empty, no screen's closing brings a period (and its mask) back,
// and the trigger is gone for the run.
TEST(SlotFourChain, TheSkipLabelEndsTheChainInAnyPeriod) {
    struct Case {
        const char* period;
        int handOvers;  // closings walked before the skip
    };
    const Case cases[] = {
        {"TWStepHeroLineupAndSlot4", 0},
        {"TWStepHeroLineupAndSlot4_1", 1},
        {"TWStepHeroLineupAndSlot4_3", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.period);
        GuidesWorld world("UseNewHand,0\nModuleOldFlag1,1\n");
        world.Items({{SlotFourPeriod::HERO_ORDER, 1}, {SlotFourPeriod::SOUL_ID, 10}});
        world.Task(false);
        world.Arm(kSlot4);
        world.Note(Zel::UI::UIMgr::MAIN_UI_VIEW, "open");
        ASSERT_TRUE(world.EndStory());
        if (c.handOvers >= 1)
            world.Note("ui/task/task_view", "close");
        if (c.handOvers >= 2)
            world.Note(SlotFourPeriod::RECYCLE_VIEW, "close");
        ASSERT_EQ(world.Running(), c.period);
        ASSERT_TRUE(world.ConfirmSkip());
        EXPECT_EQ(world.Running(), "");
        EXPECT_EQ(world.proxy->CurrentFunctionOpenName(), "");
        EXPECT_EQ(Zel::MainUI::HomeLinks::CurrentFunctionOpenName(), "") << "the bag's cells take taps again";
        EXPECT_EQ(world.newhand->SpeicificItemID(), 0u);
        EXPECT_FALSE(world.newhand->FunctionOpenTypes().contains(kSlot4));
        EXPECT_EQ(world.View(), nullptr);
        world.EndStory();
        world.Note("ui/task/task_view", "close");
        world.Note(SlotFourPeriod::RECYCLE_VIEW, "close");
        world.Note("ui/shop/shop_view", "close");
        world.Note(Zel::UI::UIMgr::MAIN_UI_VIEW, "open");
        EXPECT_EQ(world.Running(), "");
        EXPECT_EQ(world.View(), nullptr) << "no period brings the mask back";
        EXPECT_FALSE(world.newhand->RegisterParallelStepEvent(kSlot4));
    }
}

// Each period takes its hub observers along when it goes: the task period's tab, sub-menu and task view
// observers do not outlive it, and the chain's end leaves none of them behind.
TEST(SlotFourChain, APeriodGoneTakesItsHubObserversAlong) {
    GuidesWorld world("UseNewHand,0\nModuleOldFlag1,1\n");
    world.Items({{SlotFourPeriod::HERO_ORDER, 1}, {SlotFourPeriod::SOUL_ID, 10}});
    world.Task(false);
    world.Arm(kSlot4);
    ASSERT_EQ(world.Running(), "TWStepHeroLineupAndSlot4");
    const char* taskTab = "NEW_HAND_TASK_VIEW_CHANGE_TOGGLE";
    const char* subMenu = "NEW_HAND_OPEN_MAIN_UI_SUB_MENU";
    ASSERT_TRUE(world.hub->HasObserver(taskTab));
    ASSERT_TRUE(world.hub->HasObserver("ui/task/task_view"));
    world.Note(Zel::UI::UIMgr::MAIN_UI_VIEW, "open");
    ASSERT_TRUE(world.EndStory());
    world.Note("ui/task/task_view", "close");
    ASSERT_EQ(world.Running(), "TWStepHeroLineupAndSlot4_1");
    EXPECT_FALSE(world.hub->HasObserver(taskTab));
    EXPECT_FALSE(world.hub->HasObserver("ui/task/task_view"));
    EXPECT_TRUE(world.hub->HasObserver(subMenu)) << "the recycle period hears the sub-menu itself";
    ASSERT_TRUE(world.ConfirmSkip());
    EXPECT_EQ(world.Running(), "");
    EXPECT_FALSE(world.hub->HasObserver(subMenu));
    EXPECT_FALSE(world.hub->HasObserver("ui/shop/shop_view"));
}

// A guide taken away by the skip control leaves its story ends and its observers without effect.
TEST(FunctionOpenGuides, AGuideGoneMidWayLeavesNoCallbacksBehind) {
    struct Case {
        const char* trigger;
        const char* cls;
    };
    const Case cases[] = {
        {kSlot4, "TWStepHeroLineupAndSlot4"},
        {"FUNCTION_OPEN_HERO_AWAKE", "StepHeroAwake"},
        {"FUNCTION_FIRST_HERO_GIFT", "StepFirstHeroGift"},
        {"FUNCTION_FIRST_WEAPON", "StepFirstWeapon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        GuidesWorld world("UseNewHand,0\nModuleOldFlag1,1\n");
        world.Task(false);
        world.Arm(c.trigger);
        EXPECT_EQ(world.Running(), c.cls);
        world.Note(Zel::UI::UIMgr::MAIN_UI_VIEW, "open");
        ASSERT_EQ(world.StoryOnScreen(), 1u);
        world.newhand->FinishCurrentStep();
        world.Step();
        EXPECT_EQ(world.Running(), "");
        world.newhand->SpeicificItemID(0);
        ASSERT_TRUE(world.EndStory());
        EXPECT_EQ(world.View(), nullptr);
        EXPECT_EQ(world.newhand->SpeicificItemID(), 0u);
        world.Note("ui/task/task_view", "close");
        world.Note(Zel::UI::UIMgr::MAIN_UI_VIEW, "open");
        EXPECT_EQ(world.Running(), "");
        EXPECT_EQ(world.StoryOnScreen(), 0u);
    }
}

// The first weapon: closing the other views at its start does not end it; the player's close of the
// detail screen ends it once, however often the close is announced.
TEST(FirstWeaponGuide, ItsOwnCloseAllKeepsItAndThePlayersCloseEndsItOnce) {
    GuidesWorld world;
    world.ui->OpenView(Zel::MainUI::MainUIView::PrefabPath, Zel::UI::EUILayer::MainUI);
    world.OpenPlain("ui/equipnew/equip_new_view");
    world.OpenPlain("ui/equipnew/equip_new_streng_refine_view");
    world.Arm("FUNCTION_FIRST_WEAPON");
    EXPECT_EQ(world.Running(), "StepFirstWeapon");
    EXPECT_FALSE(world.ui->IsOpening("ui/equipnew/equip_new_view"));
    EXPECT_EQ(world.StoryOnScreen(), 1u);
    // The story's end closes the rest once more and puts the mask up.
    world.OpenPlain("ui/equipnew/equip_new_view");
    ASSERT_TRUE(world.EndStory());
    EXPECT_EQ(world.Running(), "StepFirstWeapon");
    ASSERT_NE(world.View(), nullptr);
    EXPECT_TRUE(world.View()->maskObj->activeSelf());
    // The player opens and closes the detail screen.
    world.OpenPlain("ui/equipnew/equip_new_view");
    world.ui->Close("ui/equipnew/equip_new_view");
    EXPECT_EQ(world.Running(), "");
    EXPECT_EQ(world.View(), nullptr);
    EXPECT_EQ(world.proxy->CurrentFunctionOpenName(), "");
    world.newhand->SpeicificItemID(7);
    world.Note("ui/equipnew/equip_new_streng_refine_view", "close");
    EXPECT_EQ(world.newhand->SpeicificItemID(), 7u);
}

// Away from the main screen a reward's close leads home only over a battle's result.
TEST(FirstWeaponGuide, OnlyTheBattleResultsRewardLeadsHome) {
    for (bool overResult : {false, true}) {
        SCOPED_TRACE(overResult);
        GuidesWorld world;
        world.OpenPlain("ui/battle/battle_view");
        if (overResult)
            world.OpenPlain("ui/battle/battle_result_view");
        world.Arm("FUNCTION_FIRST_WEAPON");
        world.OpenPlain(Steps::FunctionOpenStep::GET_AWARD_VIEW);
        world.ui->Close(Steps::FunctionOpenStep::GET_AWARD_VIEW);
        world.Step();
        EXPECT_EQ(world.ui->IsOpening("ui/battle/battle_view"), !overResult);
        EXPECT_EQ(world.Running(), "StepFirstWeapon");
    }
}

// The model's events and notes with no view open change nothing and throw nothing.
TEST(FirstWeaponGuide, EventsWithoutTheirViewsLeaveTheGuideWaiting) {
    GuidesWorld world;
    world.Arm("FUNCTION_FIRST_WEAPON");
    auto* step = world.guide->GetComponent<Steps::StepFirstWeapon>();
    ASSERT_NE(step, nullptr);
    world.newhand->OpenNewHandView();
    step->SetEquipFitOutHandler(1, nullptr);
    step->SetEquipStrengLevelHandler(1, 0, 1, 1, 0);
    world.Note("ui/hero/hero_arrange_view", "open");
    world.Note("ui/recycle/select_item_view", "open");
    world.Note("ui/equipnew/equip_new_view", "open");
    world.Step(1.0 / 30, 2);
    EXPECT_EQ(world.Running(), "StepFirstWeapon");
    EXPECT_TRUE(world.View()->maskObj->activeSelf());
}

// The first hero gift: the stage detail's notes leave it alone; the reward closes itself after 2 s and the
// chapter map's opening ends the guide.
TEST(FirstHeroGiftGuide, TheRewardClosesItselfAndTheChapterMapEndsIt) {
    GuidesWorld world;
    world.Arm("FUNCTION_FIRST_HERO_GIFT");
    world.Note(Zel::UI::UIMgr::MAIN_UI_VIEW, "open");
    ASSERT_TRUE(world.EndStory());
    EXPECT_EQ(world.newhand->SpeicificItemID(), Steps::StepFirstHeroGift::TARGET_ITEM_ID);
    world.Note("ui/map_new/chapter_info_detail_view", "open");
    world.Note("ui/map_new/chapter_info_detail_view", "close");
    EXPECT_EQ(world.Running(), "StepFirstHeroGift");
    EXPECT_NE(world.View(), nullptr);
    world.OpenPlain(Steps::FunctionOpenStep::GET_AWARD_VIEW);
    world.Step(1.0);
    EXPECT_TRUE(world.ui->IsOpening(Steps::FunctionOpenStep::GET_AWARD_VIEW));
    world.Step(1.1);
    world.Step();
    EXPECT_FALSE(world.ui->IsOpening(Steps::FunctionOpenStep::GET_AWARD_VIEW));
    // Its close plays the second story; the end of it frees the forced item.
    world.Step();
    ASSERT_TRUE(world.EndStory());
    EXPECT_EQ(world.newhand->SpeicificItemID(), 0u);
    world.Note("ui/map_new/chapter_info_view", "open");
    EXPECT_EQ(world.Running(), "");
    EXPECT_EQ(world.proxy->CurrentFunctionOpenName(), "");
}

// The first hero gift's own observers come on with its start and go with its UnRegisterStep, the chapter
// map's and the stage detail's (taken through the base pairs) among them.
TEST(FirstHeroGiftGuide, UnRegisterStepTakesAllFiveViewsObserversOff) {
    GuidesWorld world;
    const char* views[] = {Steps::StepFirstHeroGift::ITEM_BAG_VIEW, Steps::FunctionOpenStep::GET_AWARD_VIEW,
                           Steps::StepFirstHeroGift::SELECT_BATTLE_TYPE_VIEW, "ui/map_new/chapter_info_view",
                           "ui/map_new/chapter_info_detail_view"};
    for (const char* view : views) ASSERT_FALSE(world.hub->HasObserver(view)) << view;
    world.Arm("FUNCTION_FIRST_HERO_GIFT");
    auto* step = world.guide->GetComponent<Steps::StepFirstHeroGift>();
    ASSERT_NE(step, nullptr);
    for (const char* view : views) EXPECT_TRUE(world.hub->HasObserver(view)) << view;
    step->UnRegisterStep();
    for (const char* view : views) EXPECT_FALSE(world.hub->HasObserver(view)) << view;
}

// Auto-skill: with no battle view, or while the main line runs (the view then sends nothing), the guide
// ends without pausing the battle.
TEST(AutoSkillGuide, NeverPausesABattleItCannotLead) {
    for (bool mainLine : {false, true}) {
        SCOPED_TRACE(mainLine);
        GuidesWorld world;
        if (mainLine)
            world.proxy->CurrentStep(300);
        Engine::Time::timeScale(1);
        world.Add<Steps::StepAutoSkillAndSpeedUpInBattle>();
        world.Step();
        EXPECT_EQ(world.Running(), "");
        EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
    }
}

// The hero screens' guides: the closing story after the awaited note ends each; a note for another tab is
// refused; the refine guide ends where it would have failed.
TEST(HeroGrowthGuides, EachEndsAfterItsClosingStory) {
    struct Case {
        const char* trigger;
        const char* cls;
        const char* note;
        int32_t body;  // -1: no body
    };
    const Case cases[] = {
        {"FUNCTION_OPEN_HERO_AWAKE", "StepHeroAwake", "ui/heroawake/hero_awake_view", -1},
        {"FUNCTION_OPEN_HERO_WING", "StepHeroWing", "NEW_HAND_HERO_DETAIL_VIEW_CHANGE_TOGGLE", 6},
        {"FUNCTION_OPEN_EQUIP_STRENGTHEN", "StepEquip", "NEW_HAND_EQUIP_STRENGTHEN_CLICK", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        GuidesWorld world;
        world.Arm(c.trigger);
        EXPECT_EQ(world.Running(), c.cls);
        world.newhand->OpenNewHandView();
        if (c.body >= 0) {
            world.NoteWith<int32_t>(c.note, c.body + 1);
            EXPECT_EQ(world.StoryOnScreen(), 0u);
            world.NoteWith<int32_t>(c.note, c.body);
        } else {
            world.Note(c.note, "open");
        }
        world.Step();
        ASSERT_TRUE(world.EndStory());
        EXPECT_EQ(world.Running(), "");
        EXPECT_EQ(world.View(), nullptr);
        EXPECT_FALSE(world.newhand->FunctionOpenTypes().contains(c.trigger));
    }
    GuidesWorld world;
    world.Add<Steps::StepHeroRefine>();
    world.Note(Zel::UI::UIMgr::MAIN_UI_VIEW, "open");
    EXPECT_EQ(world.Running(), "");
}

// A guide that takes its observers off the hub while it lives no longer hears the note that would end it,
// and its later destruction removes nothing twice.
TEST(HeroGrowthGuides, UnRegisterStepLeavesTheGuideDeafToItsNotes) {
    struct Case {
        const char* trigger;
        const char* note;
        int32_t body;  // -1: no body
    };
    const Case cases[] = {
        {"FUNCTION_OPEN_HERO_AWAKE", "ui/heroawake/hero_awake_view", -1},
        {"FUNCTION_OPEN_HERO_WING", "NEW_HAND_HERO_DETAIL_VIEW_CHANGE_TOGGLE", 6},
        {"FUNCTION_OPEN_EQUIP_STRENGTHEN", "NEW_HAND_EQUIP_STRENGTHEN_CLICK", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trigger);
        GuidesWorld world;
        world.Arm(c.trigger);
        auto* step = world.guide->GetComponent<Steps::FunctionOpenStep>();
        ASSERT_NE(step, nullptr);
        const std::string running = world.Running();
        world.newhand->OpenNewHandView();
        step->UnRegisterStep();
        if (c.body >= 0)
            world.NoteWith<int32_t>(c.note, c.body);
        else
            world.Note(c.note, "open");
        world.Step();
        EXPECT_EQ(world.StoryOnScreen(), 0u);
        EXPECT_EQ(world.Running(), running);
        world.newhand->FinishCurrentStep();
        world.Step();
        EXPECT_EQ(world.Running(), "");
    }
}

// The wings guide stops where the wings tab would open the activation and report nothing.
TEST(HeroGrowthGuides, TheWingsGuideEndsWhereNothingWouldFollow) {
    struct Case {
        int mode;
        uint32_t wings;
        bool nothing;
    };
    const Case cases[] = {{1, 0, true}, {1, 2, false}, {0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.wings));
        GuidesWorld world("UseNewHand,0\nHeroWingMode," + std::to_string(c.mode) + "\n");
        Zel::Hero::Model::HeroInfo hero(102);
        hero.wingsLevel = c.wings;
        EXPECT_EQ(Steps::StepHeroWing::NothingToWaitFor(&hero), c.nothing);
    }
    EXPECT_FALSE(Steps::StepHeroWing::NothingToWaitFor(nullptr));
}

// The shop's frame task and the mask: the tutorial mode's first period shows the mask at the end of the
// frame, the normal mode's guide hides it until then.
TEST(SlotFourChain, TheShopShowsTheMaskAtTheEndOfTheFrame) {
    struct Case {
        const char* running;
        bool normal;
    };
    for (const Case& c : {Case{"TWStepHeroLineupAndSlot4", false}, Case{"StepHeroLineupAndSlot4", true}}) {
        SCOPED_TRACE(c.running);
        GuidesWorld world(c.normal ? "UseNewHand,0\n" : "UseNewHand,0\nModuleOldFlag1,1\n");
        if (!c.normal) {
            world.Items({{SlotFourPeriod::HERO_ORDER, 1}, {SlotFourPeriod::SOUL_ID, 10}});
            world.Task(false);
        }
        world.Arm(kSlot4);
        ASSERT_EQ(world.Running(), c.running);
        Steps::FunctionOpenStep::Open();
        world.newhand->ShowMask(c.normal);
        world.Step();
        auto masked = [&world] {
            NewHandView* view = world.View();
            return view && view->maskObj && view->maskObj->activeSelf();
        };
        ASSERT_EQ(masked(), c.normal);
        world.hub->SendNotification("ui/shop/shop_view", {}, std::string("open"));
        EXPECT_FALSE(masked()) << "until the end of the frame";
        world.Step();
        EXPECT_TRUE(masked());
    }
}

// The shop period's task clears the highlights when the shop opens, before it waits: a copy raised later in
// that frame stays until the good is pointed at.
TEST(SlotFourChain, TheShopPeriodClearsBeforeItsWait) {
    GuidesWorld world("UseNewHand,0\nModuleOldFlag1,1\n");
    world.memory->Put("config/shop",
                      "ShopID,ShopName,ShopChat,ShopType,MoneyType,RefershType,CloseTime,DayNum,RefreshCost,"
                      "RefreshTime,CoinType,RecoveryType\n"
                      "1,0,0,1,104,0,0,0,,21,1:103:0,0\n");
    world.Items({{SlotFourPeriod::SOUL_ID, 1}});
    Zel::Shop::Controller::AddShopComponents(world.root);
    world.Step();
    Zel::Protocol::LOBBY2CLIENT_GetShopInfo_Ret shops;
    Zel::Protocol::ClientShopInfo* shop = shops.add_shoplist();
    shop->set_shoptype(1);
    shop->set_goodsindex(0);
    shop->set_countdown(3600);
    shop->set_btoday(true);
    shop->set_refresh(3600);
    Zel::Protocol::ClientGoodsInfo* good = shop->add_goodslist();
    Zel::Protocol::ClientSource* sell = good->add_sell();
    sell->set_sourcetype(2);
    sell->set_sourceid(SlotFourPeriod::SOUL_ID);
    sell->set_sourcenum(1);
    Zel::Protocol::ClientSource* cost = good->add_cost();
    cost->set_sourcetype(1);
    cost->set_sourceid(103);
    cost->set_sourcenum(10);
    good->set_bsale(false);
    good->set_maxnum(5);
    good->set_buyednum(0);
    world.hub->SendNotification(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_GETSHOPINFO_RET),
                                std::make_shared<Zel::Protocol::LOBBY2CLIENT_GetShopInfo_Ret>(shops));
    world.Step();
    world.newhand->RegisterParallelStepEvent(kSlot4);
    world.Add<Steps::TWStepHeroLineupAndSlot4_2>();
    ASSERT_EQ(world.Running(), "TWStepHeroLineupAndSlot4_2") << "a soul good to buy keeps the period";
    ASSERT_NE(world.View(), nullptr);
    Engine::SceneObject* target = Engine::SceneObject::Create("target", world.View()->gameObject());
    world.hub->SendNotification("ui/shop/shop_view", {}, std::string("open"));
    Engine::Ref<Engine::SceneObject> copy(world.newhand->ExceptGameObject(target));
    ASSERT_NE(copy.get(), nullptr);
    world.Step();
    EXPECT_NE(copy.get(), nullptr) << "the end of the frame clears nothing";
}

// A period gone before its story ends leaves the story's end without effect.
TEST(SlotFourChain, APeriodGoneLeavesItsStoryEndWithoutEffect) {
    {
        GuidesWorld world("UseNewHand,0\nModuleOldFlag1,1\n");
        world.Items({{SlotFourPeriod::HERO_ORDER, 1}});
        world.newhand->RegisterParallelStepEvent(kSlot4);
        auto* period = world.Add<Steps::TWStepHeroLineupAndSlot4_1>();
        ASSERT_EQ(world.StoryOnScreen(), 1u);
        Engine::SceneObject::Destroy(period);
        world.Step();
        world.newhand->SpeicificItemID(0);
        ASSERT_TRUE(world.EndStory());
        EXPECT_EQ(world.newhand->SpeicificItemID(), 0u);
    }
    GuidesWorld world("UseNewHand,0\nModuleOldFlag1,1\n");
    world.newhand->RegisterParallelStepEvent(kSlot4);
    auto* period = world.Add<Steps::TWStepHeroLineupAndSlot4_4>();
    ASSERT_NE(world.View(), nullptr);
    ASSERT_TRUE(world.View()->maskObj->activeSelf());
    // The arrange screen's close hides the mask at once; the story comes at the end of the frame.
    world.hub->SendNotification("ui/hero/hero_arrange_view", {}, std::string("close"));
    EXPECT_FALSE(world.View()->maskObj->activeSelf());
    EXPECT_EQ(world.StoryOnScreen(), 0u);
    world.Step();
    world.Step();
    ASSERT_EQ(world.StoryOnScreen(), 1u);
    Engine::SceneObject::Destroy(period);
    world.Step();
    ASSERT_TRUE(world.EndStory());
    // The chain's trigger is still known: the story's end did not finish a chain that is gone.
    EXPECT_TRUE(world.newhand->FunctionOpenTypes().contains(kSlot4));
}

// The arrange period: the hero list's close drops the forced hero at once, and only 2 s later points at
// the arrange screen's close button.
TEST(SlotFourChain, TheArrangePeriodPointsAtTheCloseButtonTwoSecondsAfterTheHeroList) {
    using Arrange = Zel::Hero::View::HeroArrangeView;
    GuidesWorld world("UseNewHand,0\nModuleOldFlag1,1\n");
    world.newhand->RegisterParallelStepEvent(kSlot4);
    world.Add<Steps::TWStepHeroLineupAndSlot4_4>();
    auto* arrange = world.ui->Open<Arrange>(Arrange::PrefabPath);
    ASSERT_NE(arrange, nullptr);
    world.Step(1.5, 2);
    ASSERT_NE(arrange->closeBtn.get(), nullptr);
    auto pointsAtClose = [&] {
        NewHandView* view = world.View();
        if (!view)
            return false;
        for (const auto& target : view->_exceptGameObjectList)
            if (target.get() == arrange->closeBtn.get())
                return true;
        return false;
    };
    world.newhand->SpeicificItemID(SlotFourPeriod::HERO_ID);
    world.Note("ui/hero/hero_list_view", "close");
    EXPECT_EQ(world.newhand->SpeicificItemID(), 0u) << "the forced hero goes with the list";
    EXPECT_FALSE(pointsAtClose());
    world.Step(1.5, 1);
    EXPECT_FALSE(pointsAtClose()) << "the pause is 2 s";
    world.Step(0.6, 1);
    world.Step();
    EXPECT_TRUE(pointsAtClose());
}

// The normal fourth-seat guide: coming back to the main screen starts its counters again, so the sub-menus
// are led as the first time.
TEST(SlotFourGuide, ComingBackToTheMainScreenResetsItsCounters) {
    GuidesWorld world;
    world.Arm(kSlot4);
    auto* step = world.guide->GetComponent<Steps::StepHeroLineupAndSlot4>();
    ASSERT_NE(step, nullptr);
    world.Note("NEW_HAND_OPEN_MAIN_UI_SUB_MENU", "open");
    world.Note("NEW_HAND_OPEN_MAIN_UI_SUB_MENU", "open");
    world.Note("NEW_HAND_OPEN_MAIN_UI_SUB_MENU", "open");
    world.OpenPlain(Steps::FunctionOpenStep::GET_AWARD_VIEW);
    EXPECT_EQ(step->_openedMainUISubMenuTimes, 2);
    EXPECT_EQ(step->_getAwardSequence, 1);
    world.Note(Zel::UI::UIMgr::MAIN_UI_VIEW, "open");
    EXPECT_EQ(step->_openedMainUISubMenuTimes, 0);
    EXPECT_EQ(step->_getAwardSequence, 0);
    EXPECT_EQ(world.StoryOnScreen(), 1u);
    // The story's end, then the formation without hero 24 ends the guide.
    ASSERT_TRUE(world.EndStory());
    world.Note(Steps::StepHeroLineupAndSlot4::ARRANGE_VIEW, "open");
    world.Step();
    EXPECT_EQ(world.Running(), "");
    EXPECT_EQ(world.proxy->CurrentFunctionOpenName(), "");
}

// A tab's copy that stays a toggle: its tap switches the real tab on once the copy's own change is over, so
// the tab's view hears the switch (switched during the copy's change, it would tell no one).
TEST(SlotFourGuide, ATabCopysTapSwitchesTheRealTabAndItsViewHearsIt) {
    GuidesWorld world;
    world.Arm(kSlot4);
    auto* step = world.guide->GetComponent<Steps::StepHeroLineupAndSlot4>();
    ASSERT_NE(step, nullptr);
    world.newhand->OpenNewHandView();
    world.Step();
    const int group = 4711;
    std::vector<Engine::UIToggle*> tabs;
    for (const char* name : {"tab0", "tab1"}) {
        auto* tab = Engine::SceneObject::Create(name, world.root)->AddComponent<Engine::UIToggle>();
        tab->group = group;
        tabs.push_back(tab);
    }
    tabs[0]->startsActive = true;
    world.Step();
    int heard = 0;
    Engine::UIToggle* real = tabs[1];
    real->onChange.Add(real,
                       [&heard, real](Engine::UIToggle* t) { heard += t == real && t->value() ? 1 : 0; });
    Engine::SceneObject* copy = step->HighlightToggleCopy(real, group, [real] { real->Set(true); });
    ASSERT_NE(copy, nullptr);
    auto* toggle = copy->GetComponent<Engine::UIToggle>();
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->group, group);
    toggle->value(true);
    EXPECT_FALSE(real->value()) << "not during the copy's change";
    world.Step();
    EXPECT_TRUE(real->value());
    EXPECT_FALSE(tabs[0]->value());
    EXPECT_EQ(heard, 1);
}

// On the way from the hero button's screen to the formation nothing is lit: the hero screen's opening takes
// the guide view and its mask away, and the guide waits for the formation (whose opening lights hero 24,
// below).
TEST(SlotFourGuide, TheHeroScreenLeavesNoMaskAndTheGuideWaits) {
    GuidesWorld world;
    world.Arm(kSlot4);
    ASSERT_EQ(world.Running(), "StepHeroLineupAndSlot4");
    world.newhand->OpenNewHandView();
    world.Step();
    ASSERT_NE(world.View(), nullptr);
    world.Note("ui/hero/hero_arrange_view", "open");
    EXPECT_EQ(world.View(), nullptr);
    world.Note("ui/hero/hero_arrange_view", "close");
    EXPECT_EQ(world.View(), nullptr);
    EXPECT_EQ(world.Running(), "StepHeroLineupAndSlot4");
}

// Heroes 101 and 24 in the bag, hero 101 in seat 4; the normal fourth-seat guide runs and the formation
// has just opened (its "open" note heard, its frame task waiting). Null when any of it failed.
Zel::Map::View::ArrangeHeroMainView* OpenFormationWithHero24(GuidesWorld& world) {
    Zel::Map::RegisterFormationViews();
    auto* heroes = world.root->AddComponent<Zel::Hero::Model::HeroProxy>();
    world.root->AddComponent<Zel::Map::Controller::ArrangeHeroController>();
    world.root->AddComponent<Zel::Map::Controller::ArrangeSupportHeroController>();
    world.game->SetBaseRes(Zel::Game::EBaseResType::Level, 22);
    google::protobuf::RepeatedPtrField<Zel::Protocol::ClientHeroInfo> bag;
    for (uint32_t id : {101u, 24u}) {
        Zel::Protocol::ClientHeroInfo* r = bag.Add();
        r->set_templateid(id);
        r->set_instanceid(id);
        r->set_level(20);
        r->set_evolutionlevel(3);
    }
    heroes->InitHeroList(bag);
    // Hero 101 in seat 4, which the seat dialog shows first.
    world.game->SetFormation({0, 0, 0, 0, 101, 0});
    world.Arm(kSlot4);
    if (world.Running() != "StepHeroLineupAndSlot4")
        return nullptr;
    using Zel::Map::View::ArrangeHeroMainView;
    auto* arrange = world.ui->Open<ArrangeHeroMainView>(ArrangeHeroMainView::PREFAB_PATH);
    if (!arrange)
        return nullptr;
    arrange->SetInfo(Zel::Game::EChallengeType::maze);
    return arrange;
}

std::vector<Engine::SceneObject*> Lit(GuidesWorld& world) {
    std::vector<Engine::SceneObject*> out;
    if (NewHandView* view = world.View())
        for (const auto& t : view->_exceptGameObjectList) out.push_back(t.get());
    return out;
}

// The normal fourth-seat guide holds the recycle, shop and combine routines as its own members; the shared
// road of the periods only does their work.
TEST(SlotFourGuide, HoldsItsOwnRecycleShopAndCombineRoutines) {
    using G = Steps::StepHeroLineupAndSlot4;
    using Handler = bool (G::*)(Steps::StepBaseParallel::Note*);
    EXPECT_TRUE((std::is_same_v<decltype(&G::OpenRecycleView), Handler>));
    EXPECT_TRUE((std::is_same_v<decltype(&G::RecycleViewChangeToggle), Handler>));
    EXPECT_TRUE((std::is_same_v<decltype(&G::OpenRecycleSelectItemView), Handler>));
    EXPECT_TRUE((std::is_same_v<decltype(&G::ChosenHeroOrder), Handler>));
    EXPECT_TRUE((std::is_same_v<decltype(&G::OpenGetRewardConfirmView), Handler>));
    EXPECT_TRUE((std::is_same_v<decltype(&G::OpenShopView), Handler>));
    EXPECT_TRUE((std::is_same_v<decltype(&G::OpenBuyGoodChooseNumView), Handler>));
    EXPECT_TRUE((std::is_same_v<decltype(&G::OpenCombineChipView), Handler>));
    EXPECT_TRUE((std::is_same_v<decltype(&G::RecycleChangeItemChain), void (G::*)()>));
    EXPECT_TRUE((std::is_same_v<decltype(&G::RefreshPurchaseGoodsHandler),
                                void (G::*)(const Zel::Shop::Model::GoodsInfo&,
                                            const std::vector<Zel::Game::GameResData>&)>));
}

// The formation's frame task opens the guide view before its wait, not after it: a highlight made in the
// frame the formation opened stays lit beside hero 24's button.
TEST(SlotFourGuide, TheFormationsFrameTaskOpensTheGuideViewBeforeItsWait) {
    GuidesWorld world;
    auto* arrange = OpenFormationWithHero24(world);
    ASSERT_NE(arrange, nullptr);
    Engine::SceneObject* before = Engine::SceneObject::Create("litBefore", world.root);
    ASSERT_NE(Steps::FunctionOpenStep::Highlight(before), nullptr);
    world.Step();
    world.Step();
    Engine::SceneObject* hero = arrange->gameObject()->Find("core/heroList/grid/hero24");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(Lit(world), (std::vector<Engine::SceneObject*>{before, hero}));
    EXPECT_EQ(world.Running(), "StepHeroLineupAndSlot4");
}

// The formation step: hero 24's button is lit alone; the close button follows only once the formation reports
// a hero put into a seat.
TEST(SlotFourGuide, TheFormationsCloseIsLitOnlyOnceAHeroIsPlaced) {
    GuidesWorld world;
    auto* arrange = OpenFormationWithHero24(world);
    ASSERT_NE(arrange, nullptr);
    world.Step();
    world.Step();
    Engine::SceneObject* hero = arrange->gameObject()->Find("core/heroList/grid/hero24");
    ASSERT_NE(hero, nullptr);
    auto lit = [&world] { return Lit(world); };
    EXPECT_EQ(lit(), (std::vector<Engine::SceneObject*>{hero})) << "the close button waits for the hero";
    // Picking the hero opens the seat dialog under the mask: its first open empty seat is lit.
    arrange->ClickHeroBtn(hero->GetComponent<Zel::Map::View::ArrangeHeroBtnTemplate>());
    world.Step();
    world.Step();
    using Zel::Map::View::ChangeFormationView;
    auto* seats = world.ui->Get<ChangeFormationView>(ChangeFormationView::PREFAB_PATH);
    ASSERT_NE(seats, nullptr);
    Engine::SceneObject* empty = nullptr;
    bool seatedBefore = false;
    for (const auto& item : seats->itemList)
        if (!empty && item && item->IsOpen()) {
            if (item->HeroId() == 0)
                empty = item->gameObject();
            else
                seatedBefore = true;
        }
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(seatedBefore) << "hero 101's seat comes first and is passed over";
    EXPECT_EQ(lit(), (std::vector<Engine::SceneObject*>{hero, empty}));
    ASSERT_TRUE(arrange->arrangeHeroView);
    arrange->arrangeHeroView->AddHeroToSotie(1, 24);
    world.Step();
    const auto after = lit();
    EXPECT_NE(std::find(after.begin(), after.end(), arrange->btnClose.get()), after.end());
    EXPECT_EQ(world.Running(), "StepHeroLineupAndSlot4");
}

// The combine guide: another item's click is refused, the bag's close ends it.
TEST(CombineGuide, AnotherItemIsRefusedAndTheBagsCloseEndsIt) {
    GuidesWorld world;
    auto* step = world.Add<Steps::StepNewCombineHero>();
    Observers::Notification other(Steps::StepNewCombineHero::NEW_HAND_ITEM_HERO_SOUL_CLICK,
                                  Observers::NotificationBody(std::make_shared<uint32_t>(1)));
    EXPECT_FALSE(step->HeroSoulClickHandler(&other));
    world.Note(Steps::StepNewCombineHero::ITEM_BAG_VIEW, "open");
    EXPECT_EQ(world.Running(), "StepNewCombineHero");
    world.Note(Steps::StepNewCombineHero::ITEM_BAG_VIEW, "close");
    EXPECT_EQ(world.Running(), "");
}

}  // namespace
