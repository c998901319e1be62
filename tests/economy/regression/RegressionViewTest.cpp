// The returning-player window: its tabs, task rows, claims and the experience catch-up.
#include <gtest/gtest.h>

#include "economy/regression/RegisterRegressionComponents.h"
#include "economy/regression/RegressionController.h"
#include "economy/regression/RegressionProxy.h"
#include "economy/regression/RegressionView.h"
#include "economy/shop/GoodListView.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "game/ConfigCacheRegistry.h"
#include "items/rewards/GetSelectAwardView.h"
#include "tests/economy/recharge/RechargeWorld.h"
#include "tests/support/TestProviders.h"
#include "ui/component/GameResBigView.h"

namespace {

using namespace RechargeTest;
using Zel::Regression::Model::RegressionProxy;
using Zel::Regression::Model::ReturnRewardData;
using Zel::Regression::View::RegressionTaskTemplate;
using Zel::Regression::View::RegressionView;

// In these tests status 0 is a task still in progress, 1 a reward ready to claim and 2 a reward
// already claimed.
P::ReturnTask Task(uint32_t id, uint32_t status, uint64_t step = 0) {
    P::ReturnTask task;
    task.set_id(id);
    task.set_status(status);
    task.set_step(static_cast<uint32_t>(step));
    task.set_step64(step);
    return task;
}

// Adds the model and the controller, but leaves the window closed: view stays null until Open is
// called. The controller is needed although no pointer to it is kept, since it takes part in
// sending claims and handling replies.
struct RegressionViewWorld : RechargeWorld {
    RegressionProxy* proxy = nullptr;
    RegressionView* view = nullptr;
    RegressionViewWorld() {
        Zel::Regression::RegisterRegressionComponents();
        proxy = root->AddComponent<RegressionProxy>();
        root->AddComponent<Zel::Regression::Controller::RegressionController>();
        Step();
    }
    // Tab 1 is left out by default, so the four vertical toggles at indexes 0 to 3 stand for tabs
    // 2, 3, 4 and 5. The end lies an hour ahead of the fixed clock, so the event is still running.
    void Notice(std::initializer_list<P::ReturnTask> tasks,
                std::initializer_list<uint32_t> tabs = {2, 3, 4, 5}) {
        P::LOBBY2CLIENT_ReturnSystem_Ntf msg;
        msg.set_return_time(ServerNow - 100);
        msg.set_end_time(ServerNow + 3600);
        for (uint32_t tab : tabs) msg.add_open_type(tab);
        for (const P::ReturnTask& t : tasks) *msg.add_task() = t;
        msg.set_isreturn(true);
        Deliver(P::LOBBY2CLIENT_RETURNSYSTEM_NTF, msg);
    }
    // Opens the window the way the game does, through its function type. The index counts the open
    // tabs from zero, not tab ids: with the default tabs, 0 is tab 2, 1 is tab 3 and 2 is tab 4.
    // Send a notice first so there are tabs to show, and check view before use. Two frames run
    // afterwards so the window and its rows can settle.
    void Open(uint32_t defaultIndex = 0) {
        game->OpenFunctionWindow(Zel::Game::FunctionType::Regression, defaultIndex);
        view = ui->Get<RegressionView>(RegressionView::PrefabPath);
        Step();
        Step();
    }
    // Gives the task ids in display order. A row without data is passed over, so the result can be
    // shorter than TaskRows; view must be set first.
    std::vector<uint32_t> Rows() const {
        std::vector<uint32_t> ids;
        for (RegressionTaskTemplate* row : view->TaskRows())
            if (row->Data())
                ids.push_back(row->Data()->taskID);
        return ids;
    }
};

TEST(RegressionView, TasksShowByTabAndTheirRedDotsFollowTheClaims) {
    RegressionViewWorld world;
    // The statuses are picked per tab: 102 is claimable in tab 2, 202 in the second sub-tab of tab
    // 3, and 401 in tab 5 is not. Hence red dots at vertical indexes 0 and 1 but not at 3.
    world.Notice({Task(101, 2), Task(102, 1), Task(201, 0), Task(202, 1), Task(401, 0)});
    world.Open();
    ASSERT_TRUE(world.view);
    const auto& vertical = world.view->VerticalToggles();
    ASSERT_EQ(vertical.size(), 4u);
    // The default tab is the experience catch-up.
    EXPECT_EQ(world.Rows(), (std::vector<uint32_t>{101, 102}));
    EXPECT_TRUE(vertical[0]->RedDotShown());
    EXPECT_TRUE(vertical[1]->RedDotShown());
    EXPECT_FALSE(vertical[3]->RedDotShown());

    // Tab 3 has two sub-tabs. Right after it is picked the list is empty, and rows appear once a
    // horizontal toggle is set and a frame has run. The dot on the second sub-tab tells the player
    // where the claimable 202 is.
    vertical[1]->toggle->Set(true);
    ASSERT_EQ(world.view->HorizontalToggles().size(), 2u);
    EXPECT_TRUE(world.Rows().empty());
    EXPECT_FALSE(world.view->HorizontalToggles()[0]->RedDotShown());
    EXPECT_TRUE(world.view->HorizontalToggles()[1]->RedDotShown());
    world.view->HorizontalToggles()[1]->toggle->Set(true);
    world.Step();
    ASSERT_EQ(world.Rows(), (std::vector<uint32_t>{202}));

    world.view->ClickTaskHandler(world.view->TaskRows()[0]);
    auto claims = world.Sent<P::CLIENT2LOBBY_GetReturnTaskReward_Req>();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0]->id(), 202u);
    // Task 202 offers no choice of reward, so the click sends the claim at once with 0 as the
    // choice.
    EXPECT_EQ(claims[0]->choose(), 0u);
    P::LOBBY2CLIENT_GetReturnTaskReward_Ret reply;
    reply.set_ret(0);
    *reply.mutable_task() = Task(202, 2);
    // The dots on the sub-tab and on its parent tab go out during the delivery itself, with no
    // step in between. Both go out because 202 was the one claimable task under tab 3.
    world.Deliver(P::LOBBY2CLIENT_GETRETURNTASKREWARD_RET, reply);
    EXPECT_FALSE(world.view->HorizontalToggles()[1]->RedDotShown());
    EXPECT_FALSE(vertical[1]->RedDotShown());
    EXPECT_TRUE(world.view->TaskRows()[0]->gameObject()->Find("alreadyGetT")->activeSelf());
    // A claimed row sends nothing more.
    world.view->ClickTaskHandler(world.view->TaskRows()[0]);
    // The recorder keeps requests from the whole test, so a total of 1 means the second click
    // added none.
    EXPECT_EQ(world.Sent<P::CLIENT2LOBBY_GetReturnTaskReward_Req>().size(), 1u);
}

// A task's rewards lead to where they drop, not to a tip while held.
TEST(RegressionTaskTemplate, ARowsRewardsShowTheirCountAndDropSourcesOnClick) {
    RegressionViewWorld world;
    world.Notice({Task(101, 0)});
    world.Open();
    ASSERT_TRUE(world.view);
    ASSERT_EQ(world.Rows(), (std::vector<uint32_t>{101}));
    RegressionTaskTemplate* row = world.view->TaskRows()[0];
    // The table row is the source of truth: the icons are compared with these rewards one by one
    // and in the same order, so a change to the fixture needs no change here.
    const std::vector<Zel::Game::GameResData>& rewards = row->Data()->rewardDataArr;
    ASSERT_FALSE(rewards.empty());
    Engine::SceneObject* grid = row->gameObject()->Find("m_grid");
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->activeSelf());
    std::vector<Zel::UI::GameResBigView*> icons;
    // Looks at direct children of the grid and keeps those with an icon component, so helper
    // objects do not upset the count that follows.
    for (const auto& child : grid->children())
        if (auto* icon = child->GetComponent<Zel::UI::GameResBigView>())
            icons.push_back(icon);
    ASSERT_EQ(icons.size(), rewards.size());
    for (size_t i = 0; i < icons.size(); ++i) {
        EXPECT_EQ(icons[i]->GameResData(), rewards[i]) << i;
        // Clicking to see drop sources and holding for a tip are set apart here: the first is on,
        // the second off. The collider has to be enabled as well, or the icon would get no clicks.
        EXPECT_TRUE(icons[i]->isShowResDrop) << i;
        EXPECT_FALSE(icons[i]->isShowTip) << i;
        EXPECT_TRUE(icons[i]->isShowCount) << i;
        EXPECT_TRUE(icons[i]->isEnabledCollider) << i;
        EXPECT_FLOAT_EQ(icons[i]->gameObject()->localScale().x, 0.75f) << i;
    }
}

TEST(RegressionView, AChooseOneTaskClaimsThePickedReward) {
    RegressionViewWorld world;
    world.Notice({Task(201, 1)});
    // Index 1 is tab 3, whose first sub-tab holds task 201, a task that lets the player choose a
    // reward.
    world.Open(1);
    ASSERT_TRUE(world.view);
    ASSERT_EQ(world.view->HorizontalToggles().size(), 2u);
    world.view->HorizontalToggles()[0]->toggle->Set(true);
    world.Step();
    ASSERT_EQ(world.Rows(), (std::vector<uint32_t>{201}));
    // For such a task the click must not send anything yet. It opens the selection window, and the
    // claim goes out when that window calls its action with the pick.
    world.view->ClickTaskHandler(world.view->TaskRows()[0]);
    world.Step();
    EXPECT_TRUE(world.Sent<P::CLIENT2LOBBY_GetReturnTaskReward_Req>().empty());
    auto* select = world.ui->Get<Zel::GetAward::View::GetSelectAwardView>(
        Zel::GetAward::View::GetSelectAwardView::PrefabPath);
    ASSERT_TRUE(select);
    ASSERT_TRUE(select->SelectAwardAction);
    // Calls the window's callback directly in place of a player's pick; the choice must then
    // arrive in the request as 1.
    select->SelectAwardAction(1, 1);
    auto claims = world.Sent<P::CLIENT2LOBBY_GetReturnTaskReward_Req>();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0]->choose(), 1u);
}

// The window shows its two backgrounds and hero 40 in the role photo; a privilege page shows hero 40 too.
TEST(RegressionView, TheBackgroundsAndHero40ShowOnTheWindowAndThePrivilegePage) {
    RegressionViewWorld world;
    // Supplies in memory a hero table with a row for 40 and the assets it leads to. The HalfBody
    // value h40 is the folder name in the material path texture_hero/h40/b0_m that both hero
    // pictures are checked against.
    auto assets = std::make_shared<ZelTest::MemoryProvider>();
    assets->Put("config/hero", "HeroID,NameUIWordsID,HalfBody,ShowHalfBody\n40,9101,h40,1\n");
    assets->Put("texture_hero/h40/b0_m", "mat", ".mat");
    for (const char* texture : {RegressionView::BG_TEXTURE, RegressionView::BG_TOP_TEXTURE})
        assets->Put(texture, "png", ".png");
    Engine::Resources::Get().AddProvider(assets);
    // Tables already parsed stay cached, so without this the hero table could still be the one
    // read before the provider was added. It has to happen before the window opens and looks up
    // the hero.
    Zel::Game::ConfigCacheRegistry::ClearAll();
    world.Notice({Task(301, 0)});
    world.Open(2);
    ASSERT_TRUE(world.view);
    // Looks up a texture by its path inside the open window; the path must exist, as the result is
    // used without a check.
    const auto texture = [&](const std::string& path) {
        return world.In(RegressionView::PrefabPath, path)->GetComponent<Engine::UITexture>();
    };
    EXPECT_EQ(texture("core/bg")->mainTexture(), RegressionView::BG_TEXTURE);
    EXPECT_EQ(texture("core/bgTop")->mainTexture(), RegressionView::BG_TOP_TEXTURE);
    EXPECT_EQ(texture("core/rolePhoto")->material(), "texture_hero/h40/b0_m");
    ASSERT_EQ(world.view->HorizontalToggles().size(), 1u);
    // The privilege page belongs to a sub-tab, so it is checked after the toggle is set and a
    // frame has run.
    world.view->HorizontalToggles()[0]->toggle->Set(true);
    world.Step();
    Engine::SceneObject* page = world.view->gameObject()->FindDeep("prerogativeTemplate");
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->activeSelf());
    EXPECT_EQ(page->Find("heroTexture")->GetComponent<Engine::UITexture>()->material(),
              "texture_hero/h40/b0_m");
    auto* prerogative = page->GetComponent<Zel::Regression::View::RegressionPrerogativeTemplate>();
    ASSERT_TRUE(prerogative && prerogative->heroTexture && prerogative->btnGoLabel);
    EXPECT_EQ(prerogative->heroTexture->gameObject(), page->Find("heroTexture"));
    EXPECT_EQ(prerogative->btnGoLabel->text(), RechargeWorld::Word(10151007));
    // The resource list is shared by the whole process, so the provider is taken out again to keep
    // hero 40 and these textures away from later tests.
    Engine::Resources::Get().RemoveProvider(assets.get());
}

// The window keeps its parts as members, bound to the layout, and fills them: the titles, the remaining
// time, the experience head and its bar, and the task list under the experience tab.
TEST(RegressionView, TheWindowKeepsItsPartsAsMembersAndFillsThem) {
    RegressionViewWorld world;
    // Task 101 is claimed and 102 is not, which gives both a finished row and an experience head
    // that is partly filled. With tab 2 alone open there is one vertical toggle.
    world.Notice({Task(101, 2), Task(102, 0)}, {2});
    world.Open();
    RegressionView* view = world.view;
    ASSERT_TRUE(view);
    Engine::SceneObject* root = view->gameObject();
    ASSERT_TRUE(view->title1 && view->title2 && view->surplusTime && view->expValue && view->exp);
    EXPECT_EQ(view->title1->gameObject(), root->Find("core/title1"));
    EXPECT_EQ(view->title1->text(), RechargeWorld::Word(17880001));
    EXPECT_EQ(view->title2->text(), RechargeWorld::Word(17880001));
    EXPECT_FALSE(view->surplusTime->text().empty());
    // The rewards of both tasks add up to 800 experience, of which 101 has brought 500. The text
    // shows the two numbers and the bar their ratio, 500 / 800 = 0.625.
    EXPECT_EQ(view->expValue->text(), GameBase::Language::Language::GetLanguageById(17880006, 500u, 800u));
    EXPECT_FLOAT_EQ(view->exp->value(), 500.0f / 800.0f);
    ASSERT_TRUE(view->scrollView && view->grid && view->topExp && view->taskTemplate && view->goods);
    EXPECT_EQ(view->grid.get(), root->Find("core/scrollView/grid"));
    // The template stays hidden while two rows are listed, so it must not itself be counted as a
    // row. The goods list is hidden too, as the experience tab does not use it.
    EXPECT_FALSE(view->taskTemplate->gameObject()->activeSelf());
    EXPECT_FALSE(view->goods->gameObject()->activeSelf());
    ASSERT_EQ(view->VerticalToggles().size(), 1u);
    EXPECT_TRUE(view->topExp->activeSelf());
    EXPECT_TRUE(view->scrollView->gameObject()->activeSelf());
    EXPECT_EQ(world.Rows(), (std::vector<uint32_t>{101, 102}));
    // A claimed row: its claimed mark and state sprite show, its claim button does not.
    RegressionTaskTemplate* row = view->TaskRows()[0];
    ASSERT_TRUE(row->alreadyGetT && row->m_getawardBtn && row->statusSprite && row->m_awardTitleLabel);
    EXPECT_TRUE(row->alreadyGetT->gameObject()->activeSelf());
    EXPECT_EQ(row->alreadyGetT->text(), RechargeWorld::Word(135000031));
    EXPECT_FALSE(row->m_getawardBtn->activeSelf());
    EXPECT_TRUE(row->statusSprite->gameObject()->activeSelf());
    EXPECT_EQ(row->Description(), row->m_awardTitleLabel->text());
    EXPECT_FALSE(row->Description().empty());
}

TEST(RegressionView, AClosedTabOnlyShowsItsWord) {
    RegressionViewWorld world;
    world.Notice({Task(101, 1)}, {2});
    world.Open();
    ASSERT_EQ(world.view->VerticalToggles().size(), 1u);
    // Changes the model directly so that tab 5 alone is open, while the window still holds the
    // toggle it made for tab 2. Clicking that stale toggle must bring up the word for a closed
    // tab.
    world.proxy->Init(0, {}, RechargeWorld::ServerNow + 60, {5}, false);
    world.view->ClickVerticalToggleHandler(world.view->VerticalToggles()[0]);
    EXPECT_EQ(world.FlyTexts(), (std::vector<std::string>{RechargeWorld::Word(17880008)}));
}

TEST(RegressionTaskTemplate, ProgressIsCappedExceptForTheCountingTypes) {
    RechargeWorld world;
    auto capped = ReturnRewardData::GetReturnRewardDataDic(101);
    auto counting = ReturnRewardData::GetReturnRewardDataDic(202);
    ASSERT_TRUE(capped && counting);
    // Task 101 asks for 10, so a step of 25 is shown as 10/10. Task 202 asks for 5 and is of a
    // counting type, so its 7 is shown in full as 7/5.
    const std::string over = RegressionTaskTemplate::TaskDesc(*capped, Task(101, 1, 25));
    EXPECT_NE(over.find("(10/10)"), std::string::npos) << over;
    const std::string counted = RegressionTaskTemplate::TaskDesc(*counting, Task(202, 1, 7));
    EXPECT_NE(counted.find("(7/5)"), std::string::npos) << counted;
}

TEST(RegressionView, TheCatchUpAddsTheExperienceLeftWithoutDividingByZero) {
    RegressionViewWorld world;
    // With no notice yet there are no tasks and the total is 0. The progress must then be exactly
    // 0, since a plain 0 / 0 in floating point gives NaN, which would fail this comparison.
    RegressionView::ExpTask none = RegressionView::GetExpTask();
    EXPECT_EQ(none.all, 0u);
    EXPECT_FLOAT_EQ(RegressionView::ExpProgress(none), 0.0f);
    world.Notice({Task(101, 2), Task(102, 0)});
    // Unclaimed tasks count towards the total but not towards the claimed part: 102 accounts for
    // the 300 between 500 and 800.
    RegressionView::ExpTask task = RegressionView::GetExpTask();
    EXPECT_EQ(task.all, 800u);
    EXPECT_EQ(task.claimed, 500u);
    EXPECT_FLOAT_EQ(RegressionView::ExpProgress(task), 500.0f / 800.0f);
}

}  // namespace
