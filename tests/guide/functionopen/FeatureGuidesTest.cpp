#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "economy/recharge/RechargeShopView.h"
#include "economy/recharge/RegisterRechargeComponents.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIToggle.h"
#include "features/FeatureGuideLinks.h"
#include "framework/hub/Notification.h"
#include "game/EBaseResType.h"
#include "guide/functionopen/FeatureGuideLinks.h"
#include "guide/functionopen/RegisterFunctionOpenComponents.h"
#include "guide/functionopen/StepHomeBuildingGuides.h"
#include "guide/functionopen/StepRebelArmy.h"
#include "guide/functionopen/StepTabGuides.h"
#include "guide/functionopen/StepTreasure.h"
#include "guide/functionopen/StepUncharted.h"
#include "guide/task/RegisterTaskComponents.h"
#include "guide/task/TaskView.h"
#include "modes/treasure/RegisterTreasureComponents.h"
#include "modes/treasure/TreasurePlayerTempletView.h"
#include "social/guild/GuildInfo.h"
#include "social/guild/GuildProxy.h"
#include "tests/guide/newhand/NewHandWorld.h"

namespace {

using namespace NewHandTest;
using Zel::NewHand::Controller::FeatureGuideLinks;
using Zel::NewHand::Controller::FunctionOpenStep;
using Zel::NewHand::Controller::StepBaseParallel;
using Zel::NewHand::Controller::StepDailyTask;
using Zel::NewHand::Controller::StepOfficialRank;
using Zel::NewHand::Controller::StepRebelArmy;
using Zel::NewHand::Controller::StepRechargeGift;
using Zel::NewHand::Controller::StepTreasure;
using Zel::NewHand::Controller::StepUncharted;

// The guide's world with the function-open guides registered, levels that open them and the guides' links
// to the modes' screens replaced by the test's own (restored afterwards).
struct GuidesWorld : NewHandWorld {
    FeatureGuideLinks saved = FeatureGuideLinks::Get();

    GuidesWorld() {
        Zel::NewHand::RegisterFunctionOpenComponents();
        // 5 friends (23), 6 treasure (76), 7 uncharted (109), 8 official rank (82).
        memory->Put("config/playerexp",
                    "PlayerLv,PlayerExp,FunctionId\n5,100,23\n6,100,76\n7,100,109\n8,100,82\n");
        Zel::Game::ConfigCacheRegistry::ClearAll();
        FeatureGuideLinks::Get() = FeatureGuideLinks{};
    }
    ~GuidesWorld() { FeatureGuideLinks::Get() = saved; }

    bool LevelUp(const std::string& level) {
        Observers::Notification note(NewHandController::LEVEL_UP, {}, level);
        return newhand->LevelupEvent(&note);
    }
    void Note(const std::string& name, const std::string& type = "open") {
        hub->SendNotification(name, {}, type);
    }
    void MainScreenOpens() { Note(Zel::UI::UIMgr::MAIN_UI_VIEW); }
    template <class T>
    T* Guide() const {
        T* step = guide->GetComponent<T>();
        return step && !step->gameObject()->destroying() ? step : nullptr;
    }
    size_t Copies() const { return View() ? View()->_exceptCloneGameObjectList.size() : 0; }
    Engine::SceneObject* Copy(size_t i = 0) const {
        return i < Copies() ? View()->_exceptCloneGameObjectList[i].get() : nullptr;
    }
    void Battle() { controller->enterBattleHandler.Invoke(); }
};

// A level-up whose row names a function creates that guide once with the trigger recorded; the guide's end
// empties the name and closes the overlay, and the same level-up later in the run creates nothing.
TEST(FeatureGuides, ALevelUpStartsTheGuideOnceAndItsEndClearsTheName) {
    struct Case {
        const char* level;
        const char* cls;
        const char* trigger;
        std::function<void(GuidesWorld&)> end;
    };
    const Case cases[] = {
        {"5", "StepFriend", "FUNCTION_OPEN_FRIEND",
         [](GuidesWorld& w) { w.Note("NEW_HAND_FRIEND_ADD_CLICK"); }},
        {"6", "StepTreasure", "FUNCTION_OPEN_TREASURE", [](GuidesWorld& w) { w.Battle(); }},
        {"7", "StepUncharted", "FUNCTION_OPEN_UNCHARTED",
         [](GuidesWorld& w) { w.Note("ui/shop/shop_view"); }},
        {"8", "StepOfficialRank", "FUNCTION_OPEN_OFFICIAL_RANK",
         [](GuidesWorld& w) { w.Note("NEW_HAND_PROMOTED_OFFICIAL_RANK"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        GuidesWorld world;
        ASSERT_TRUE(world.LevelUp(c.level));
        world.Step();
        ASSERT_TRUE(world.HasComponent(c.cls));
        EXPECT_EQ(world.proxy->CurrentFunctionOpenName(), c.trigger);
        world.MainScreenOpens();
        world.Step();
        c.end(world);
        world.Step();
        world.Step();
        EXPECT_FALSE(world.HasComponent(c.cls));
        EXPECT_EQ(world.proxy->CurrentFunctionOpenName(), "");
        EXPECT_EQ(world.View(), nullptr);
        world.LevelUp(c.level);
        world.Step();
        EXPECT_FALSE(world.HasComponent(c.cls));
    }
}

// The uncharted and rebel-army guides are past their battle after exactly one battle; a second one sends them
// back to their opening.
TEST(FeatureGuides, ThePhaseAfterTheBattleHoldsForExactlyOneBattle) {
    const std::map<int, bool> fought = {{0, false}, {1, true}, {2, false}, {3, false}};
    for (const auto& [battles, expected] : fought) {
        SCOPED_TRACE(battles);
        GuidesWorld world;
        auto* uncharted = world.guide->AddComponent<StepUncharted>();
        auto* rebel = world.guide->AddComponent<StepRebelArmy>();
        world.Step();
        for (int i = 0; i < battles; ++i) world.Battle();
        EXPECT_EQ(uncharted->_isFighted(), expected);
        EXPECT_EQ(rebel->_isFighted(), expected);
        // The uncharted opening (overlay and story) runs on the main screen only before the battle.
        world.MainScreenOpens();
        world.Step();
        EXPECT_EQ(world.View() != nullptr, !expected);
    }
}

// The newest floor's copy opens the same floor and the real button hides; however the guide goes (skip, the
// shop, the end of the whole guide) the real button shows again.
TEST(FeatureGuides, TheHiddenNewestFloorComesBackWhenTheGuideGoes) {
    const std::vector<std::pair<const char*, std::function<void(GuidesWorld&)>>> endings = {
        {"skip", [](GuidesWorld& w) { w.newhand->FinishCurrentStep(); }},
        {"shop", [](GuidesWorld& w) { w.Note("ui/shop/shop_view", "close"); }},
        {"main line ends", [](GuidesWorld& w) { w.proxy->FinishNewHand(); }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        GuidesWorld world;
        Engine::SceneObject* floor = Engine::SceneObject::Create("stage1", world.root);
        std::vector<std::pair<Engine::SceneObject*, Engine::SceneObject*>> cloned;
        FeatureGuideLinks::Get().unchartedNewestStage = [floor] { return floor; };
        FeatureGuideLinks::Get().unchartedStageCopy = [&cloned](Engine::SceneObject* copy,
                                                                Engine::SceneObject* src) {
            cloned.emplace_back(copy, src);
        };
        ASSERT_TRUE(world.LevelUp("7"));
        world.Step();
        world.MainScreenOpens();
        world.Step();
        world.Note(StepUncharted::REFRESHED_STAGES, "");
        ASSERT_EQ(world.Copies(), 1u);
        ASSERT_EQ(cloned.size(), 1u);
        EXPECT_EQ(cloned[0].first, world.Copy());
        EXPECT_EQ(cloned[0].second, floor);
        EXPECT_FALSE(floor->activeSelf());
        end(world);
        world.Step();
        world.Step();
        EXPECT_FALSE(world.HasComponent("StepUncharted"));
        EXPECT_TRUE(floor->activeSelf());
    }
}

TEST(FeatureGuides, NoNewestFloorEndsTheUnchartedGuide) {
    GuidesWorld world;
    FeatureGuideLinks::Get().unchartedNewestStage = [] { return nullptr; };
    ASSERT_TRUE(world.LevelUp("7"));
    world.Step();
    world.Note(StepUncharted::REFRESHED_STAGES, "");
    world.Step();
    EXPECT_FALSE(world.HasComponent("StepUncharted"));
    EXPECT_EQ(world.proxy->CurrentFunctionOpenName(), "");
}

// A refilled target list replaces the copy of its first row; the copy robs the row's player once only, the
// real row keeps its buttons, and the guide's end drops its subscription.
TEST(FeatureGuides, ARefilledTargetListReplacesTheCopy) {
    GuidesWorld world;
    Zel::Treasure::View::RegisterTreasureComponents();
    Zel::Features::LinkFeatureGuides();
    FeatureGuideLinks& links = FeatureGuideLinks::Get();
    std::map<const void*, std::function<void()>> filled;
    links.treasureListFilledAdd = [&filled](const void* key, std::function<void()> f) {
        filled[key] = std::move(f);
    };
    links.treasureListFilledRemove = [&filled](const void* key) { filled.erase(key); };
    using Row = Zel::Treasure::View::TreasurePlayerTempletView;
    auto makeRow = [&](const char* name, uint64_t charId) {
        Engine::SceneObject* o = Engine::SceneObject::Create(name, world.root);
        Engine::SceneObject::Create("btnOneWar", o);
        Engine::SceneObject::Create("btnFiveWar", o);
        Row* row = o->AddComponent<Row>();
        row->charId = charId;
        return o;
    };
    Engine::SceneObject* first = makeRow("player0", 11);
    Engine::SceneObject* second = makeRow("player0b", 22);
    Engine::SceneObject* current = first;
    links.treasureFirstTarget = [&current] { return current; };

    ASSERT_TRUE(world.LevelUp("6"));
    world.Step();
    world.MainScreenOpens();
    world.Step();
    ASSERT_EQ(filled.size(), 1u);
    filled.begin()->second();
    ASSERT_EQ(world.Copies(), 1u);
    current = second;
    filled.begin()->second();
    world.Step();
    ASSERT_EQ(world.Copies(), 1u);
    Row* copy = world.Copy()->GetComponent<Row>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->charId, 22u);
    ASSERT_NE(copy->FiveWarButton(), nullptr);
    EXPECT_FALSE(copy->FiveWarButton()->activeSelf());
    EXPECT_TRUE(second->GetComponent<Row>()->FiveWarButton()->activeSelf());
    auto* guide = world.Guide<StepTreasure>();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->TargetCopy(), world.Copy());
    // Any battle ends the guide and closes the overlay.
    world.Battle();
    world.Step();
    EXPECT_FALSE(world.HasComponent("StepTreasure"));
    EXPECT_EQ(world.View(), nullptr);
    EXPECT_TRUE(filled.empty());
}

// The rank view points at the promote button only when every cost is held; otherwise the closing story plays
// at once and the guide ends.
TEST(FeatureGuides, TheRankViewPointsAtPromotionOnlyWhenItIsPossible) {
    const std::map<uint8_t, bool> pointsAtPromote = {{0, true}, {1, false}, {2, false}};
    for (const auto& [reached, points] : pointsAtPromote) {
        SCOPED_TRACE(int(reached));
        GuidesWorld world;
        Engine::SceneObject* promote = Engine::SceneObject::Create("promoteBtn", world.root);
        FeatureGuideLinks::Get().promoteRequirement = [r = reached] { return r; };
        FeatureGuideLinks::Get().promoteButton = [promote] { return promote; };
        ASSERT_TRUE(world.LevelUp("8"));
        world.Step();
        world.Note(StepOfficialRank::RANK_VIEW);
        world.Step();
        world.Step();
        EXPECT_EQ(world.HasComponent("StepOfficialRank"), points);
        if (!points)
            continue;
        ASSERT_EQ(world.Copies(), 1u);
        EXPECT_EQ(world.View()->_exceptGameObjectList.front().get(), promote);
        world.Note(StepOfficialRank::PROMOTED, "");
        world.Step();
        EXPECT_FALSE(world.HasComponent("StepOfficialRank"));
    }
}

// Only the gift tab ends the recharge-gift guide; the tab copy has a button that switches the real tab on.
TEST(FeatureGuides, TheGiftTabEndsTheRechargeGuideAndTheTabCopySwitchesTheRealTab) {
    const std::vector<std::pair<std::shared_ptr<int32_t>, bool>> bodies = {
        {nullptr, false},
        {std::make_shared<int32_t>(0), false},
        {std::make_shared<int32_t>(1), false},
        {std::make_shared<int32_t>(2), true}};
    for (const auto& [body, ends] : bodies) {
        SCOPED_TRACE(body ? *body : -1);
        GuidesWorld world;
        world.guide->AddComponent("StepRechargeGift");
        world.Step();
        world.newhand->OpenNewHandView();
        world.Step();
        if (body)
            world.hub->SendNotification(StepRechargeGift::CHANGE_TOGGLE, body);
        else
            world.Note(StepRechargeGift::CHANGE_TOGGLE, "");
        world.Step();
        EXPECT_EQ(world.HasComponent("StepRechargeGift"), !ends);
    }
    GuidesWorld world;
    world.newhand->OpenNewHandView();
    world.Step();
    Engine::SceneObject* tab = Engine::SceneObject::Create("tabGift", world.root);
    auto* real = tab->AddComponent<Engine::UIToggle>();
    world.Step();
    ASSERT_FALSE(real->value());
    int taps = 0;
    Engine::SceneObject* copy = FunctionOpenStep::HighlightTabCopy(real, [&taps] { ++taps; });
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<Engine::UIToggle>(), nullptr);
    auto* button = copy->GetComponent<Engine::UIButton>();
    ASSERT_NE(button, nullptr);
    button->onClick.Invoke();
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(FunctionOpenStep::HighlightTabCopy(nullptr, [] {}), nullptr);
}

// The tab copies' handlers turn on the open window's gift or daily tab, and nothing while no window is open.
TEST(FeatureGuides, TheTabCopyHandlersTurnOnTheWindowsGuidedTab) {
    Zel::Recharge::RegisterRechargeComponents();
    Zel::Task::RegisterTaskComponents();
    for (const bool recharge : {true, false}) {
        SCOPED_TRACE(recharge);
        GuidesWorld world;
        world.game->SetBaseRes(Zel::Game::EBaseResType::Level, 99);
        world.game->SetBaseRes(Zel::Game::EBaseResType::VipLevel, 15);
        // Each tap is made by a step of its own: a guide step ends itself once the window's tab changes,
        // which the window's opening does, so a step made before the window would be gone by then.
        const auto tap = [&] {
            Engine::SceneObject* holder = Engine::SceneObject::Create("tapping step");
            if (recharge)
                holder->AddComponent<StepRechargeGift>()->RechargeShopViewTagsClickHandler();
            else
                holder->AddComponent<StepDailyTask>()->TaskViewTagsClickHandler();
            Engine::SceneObject::DestroyImmediate(holder);
        };
        tap();  // no window: nothing to switch, and no crash
        const char* path = recharge ? StepRechargeGift::RECHARGE_VIEW : StepDailyTask::TASK_VIEW;
        Engine::SceneObject* window = world.ui->Open(path);
        ASSERT_NE(window, nullptr);
        world.Step();
        std::vector<Engine::UIToggle*> tabs;
        if (auto* shop = window->GetComponent<Zel::Recharge::View::RechargeShopView>())
            for (const auto& t : shop->ToggleList()) tabs.push_back(t.get());
        if (auto* tasks = window->GetComponent<Zel::Task::View::TaskView>())
            for (const auto& t : tasks->toggleList) tabs.push_back(t.get());
        const size_t index = recharge ? size_t(StepRechargeGift::GIFT_TAB) : StepDailyTask::DAILY_TAB;
        ASSERT_GT(tabs.size(), index);
        ASSERT_NE(tabs[index], nullptr);
        ASSERT_FALSE(tabs[index]->value());
        tap();
        EXPECT_TRUE(tabs[index]->value());
    }
}

// The rebel-army guide: the battle clears the overlay and keeps the guide; the world-boss main view ends it
// only after the battle.
TEST(FeatureGuides, TheRebelArmyGuideEndsOnTheMainViewAfterItsBattle) {
    GuidesWorld world;
    Observers::Notification notice(NewHandController::REBEL_ARMY);
    world.newhand->ServerNotifiedEvent(&notice);
    world.Step();
    ASSERT_TRUE(world.HasComponent("StepRebelArmy"));
    EXPECT_EQ(world.proxy->CurrentFunctionOpenName(), "FUNCTION_OPEN_REBEL_ARMY");
    world.Note(StepRebelArmy::MAIN_VIEW);
    world.Step();
    world.Step();
    EXPECT_TRUE(world.HasComponent("StepRebelArmy"));
    world.newhand->OpenNewHandView();
    Engine::SceneObject* target = Engine::SceneObject::Create("target", world.root);
    world.newhand->ExceptGameObject(target);
    ASSERT_EQ(world.Copies(), 1u);
    world.Battle();
    world.Step();
    EXPECT_EQ(world.Copies(), 0u);
    EXPECT_TRUE(world.HasComponent("StepRebelArmy"));
    world.Note(StepRebelArmy::MAIN_VIEW);
    world.Step();
    world.Step();
    EXPECT_FALSE(world.HasComponent("StepRebelArmy"));
    EXPECT_EQ(world.View(), nullptr);
}

// A guild member's guide ends at the first main screen without a story; anyone else's ends at the first
// refresh of the guild list, whatever it holds.
TEST(FeatureGuides, TheGuildGuideEndsAtOnceForAMemberOrAtTheListsRefresh) {
    for (const bool member : {true, false}) {
        SCOPED_TRACE(member);
        GuidesWorld world;
        auto* guilds = world.root->AddComponent<Zel::Guild::Model::GuildProxy>();
        if (member)
            guilds->SetMyGuildInfo(std::make_shared<Zel::Guild::Model::GuildInfo>());
        world.guide->AddComponent("StepGuild");
        world.Step();
        world.MainScreenOpens();
        world.Step();
        EXPECT_EQ(world.HasComponent("StepGuild"), !member);
        if (member)
            continue;
        world.Note("ui/guild/guild_list_view");
        world.Step();
        EXPECT_TRUE(world.HasComponent("StepGuild"));
        world.Note("NEW_HAND_REFRESHED_GUILD_LIST", "");
        world.Step();
        world.Step();
        EXPECT_FALSE(world.HasComponent("StepGuild"));
        EXPECT_EQ(world.View(), nullptr);
    }
}

// The task window's tab notice, sent also by its own first refresh, ends the daily-task guide; the task
// window's opening alone does not.
TEST(FeatureGuides, TheTaskWindowsTabNoticeEndsTheDailyTaskGuide) {
    GuidesWorld world;
    world.guide->AddComponent("StepDailyTask");
    world.Step();
    world.MainScreenOpens();
    world.Note("ui/task/task_view");
    world.Step();
    world.Step();
    EXPECT_TRUE(world.HasComponent("StepDailyTask"));
    world.Note("NEW_HAND_TASK_VIEW_CHANGE_TOGGLE", "");
    world.Step();
    EXPECT_FALSE(world.HasComponent("StepDailyTask"));
    EXPECT_EQ(world.View(), nullptr);
}

// The hub's, the shop's and the task window's notes reach these guides through the base's observer pairs, so
// the pair's removal takes each off the hub, and the guide's own removal takes the pair off.
TEST(FeatureGuides, TheBasesViewObserversAreThePairsTheGuidesRegister) {
    struct Case {
        const char* cls;
        const char* note;
        void (StepBaseParallel::*remove)();
    };
    const Case cases[] = {
        {"StepTreasure", "ui/map_new/select_battle_type_view",
         &StepBaseParallel::RemoveObserverSelectBattleTypeView},
        {"StepUncharted", "ui/map_new/select_battle_type_view",
         &StepBaseParallel::RemoveObserverSelectBattleTypeView},
        {"StepUncharted", "ui/shop/shop_view", &StepBaseParallel::RemoveObserverShopView},
        {"StepDailyTask", "ui/task/task_view", &StepBaseParallel::RemoveObserverTaskView},
        {"StepDailyTask", "NEW_HAND_TASK_VIEW_CHANGE_TOGGLE",
         &StepBaseParallel::RemoveObserverTaskViewChangeToggle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " " + c.note);
        for (bool byPair : {true, false}) {
            GuidesWorld world;
            ASSERT_FALSE(world.hub->HasObserver(c.note));
            world.guide->AddComponent(c.cls);
            world.Step();
            auto* step = world.Guide<FunctionOpenStep>();
            ASSERT_NE(step, nullptr);
            ASSERT_TRUE(world.hub->HasObserver(c.note));
            if (byPair)
                (step->*c.remove)();
            else
                step->UnRegisterStep();
            EXPECT_FALSE(world.hub->HasObserver(c.note)) << (byPair ? "the base's pair" : "UnRegisterStep");
        }
    }
}

}  // namespace
