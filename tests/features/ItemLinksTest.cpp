// The items' links to the features above and beside them, as the client installs them at start-up: the
// guide's forced item, the title model behind a reward of titles, the crusade's highest level behind a
// compose limit and the task model behind the level-up alert's dots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "game/GameResData.h"
#include "guide/newhand/NewHandController.h"
#include "items/compose/ComposeData.h"
#include "items/compose/ComposeUtil.h"
#include "items/model/ItemInfo.h"
#include "items/model/ItemUtil.h"
#include "items/rewards/GetAwardController.h"
#include "items/rewards/GetAwardView.h"
#include "items/rewards/templateAward.h"
#include "items/tips/LevelUpAlertTipsView.h"
#include "modes/crusade/CrusadeProxy.h"
#include "tests/guide/task/TaskWorld.h"

namespace {

using TaskTest::TaskWorld;
using Zel::Game::EGameResType;
using Zel::Game::GameResData;
using Zel::Item::ItemUtil;
using Zel::Item::Model::ItemInfo;

// While a guide step forces an item, it leads every ordering whatever its id, quality and count; without
// one the orderings keep their own keys.
TEST(ItemLinks, TheGuidesForcedItemLeadsEveryItemOrdering) {
    TaskWorld w;
    auto* guide = w.root->AddComponent<Zel::NewHand::Controller::NewHandController>();
    const ItemInfo ore(5001, 40), bun(121000060, 1);
    using Compare = int32_t (*)(const ItemInfo*, const ItemInfo*);
    const Compare orders[] = {
        &ItemUtil::CompareItemInfo,
        [](const ItemInfo* a, const ItemInfo* b) { return ItemUtil::CompareItemInfoInNewBag(a, b); },
        &ItemUtil::CompareItemInfoInNewBagOnSell,
    };
    ASSERT_LT(ItemUtil::CompareItemInfo(&ore, &bun), 0) << "without a forced item the smaller id leads";
    guide->SpeicificItemID(121000060);
    EXPECT_EQ(ItemUtil::SpeicificItemID(), 121000060u);
    for (Compare order : orders) {
        EXPECT_EQ(order(&ore, &bun), 1);
        EXPECT_EQ(order(&bun, &ore), -1);
    }
    guide->SpeicificItemID(0);
    EXPECT_LT(ItemUtil::CompareItemInfo(&ore, &bun), 0);
}

// A reward list holding a title shows only its titles, tells the title model they are held and draws each
// title's name, not its id.
TEST(ItemLinks, ARewardOfTitlesReportsThemAndDrawsTheirNames) {
    TaskWorld w;
    ASSERT_FALSE(w.titles->AlreadyGotTitle(2));
    Zel::GetAward::Controller::GetAwardController::Instance()->SetAwardList(
        {GameResData(EGameResType::RES, 103, 500), GameResData(EGameResType::TITLE, 2, 1),
         GameResData(EGameResType::ITEM, 5001, 1), GameResData(EGameResType::TITLE, 1, 1)});
    w.Step();
    EXPECT_TRUE(w.titles->AlreadyGotTitle(1));
    EXPECT_TRUE(w.titles->AlreadyGotTitle(2));
    EXPECT_FALSE(w.titles->AlreadyGotTitle(3));
    auto* view = w.ui->Get<Zel::GetAward::View::GetAwardView>("ui/get_award/get_award_view");
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->transformList.size(), 2u);
    std::vector<std::string> names;
    for (const auto& cell : view->transformList) {
        auto* award = cell->GetComponent<Zel::GetAward::View::templateAward>();
        ASSERT_NE(award, nullptr);
        ASSERT_TRUE(award->lbPlayerTitle);
        names.push_back(award->lbPlayerTitle->text());
    }
    EXPECT_EQ(names, (std::vector<std::string>{TaskWorld::Word(13953002), TaskWorld::Word(13953001)}));
}

// The demo's recipe 303 asks for crusade level 5: it is offered once the crusade has reached it.
TEST(ItemLinks, ACrusadeLimitedRecipeOpensAtTheCrusadeLevelReached) {
    TaskWorld w;
    auto row = Zel::Compose::Model::ComposeData::GetComposeData(303);
    ASSERT_TRUE(row);
    EXPECT_FALSE(Zel::Compose::ComposeUtil::CheckComposeLimit(row.get())) << "no crusade yet";
    auto* crusade = w.root->AddComponent<Zel::Crusade::Model::CrusadeProxy>();
    struct Case {
        uint32_t reached;
        bool open;
    };
    for (const Case c : {Case{0, false}, Case{4, false}, Case{5, true}, Case{9, true}}) {
        crusade->CrusadeMaxLevel = c.reached;
        EXPECT_EQ(Zel::Compose::ComposeUtil::CheckComposeLimit(row.get()), c.open) << c.reached;
        EXPECT_EQ(Zel::Compose::ComposeUtil::CheckIsShowCompose(row.get()), c.open) << c.reached;
    }
}

// The alert's second dot shows an everyday task done and unclaimed, its third a daily score chest to claim.
TEST(ItemLinks, TheLevelUpAlertsTaskDotsFollowTheTaskModel) {
    using Zel::Tips::View::LevelUpAlertTipsView;
    struct Case {
        const char* name;
        bool dailyDone;
        uint32_t score;
        bool taskDot, chestDot;
    };
    for (const Case c :
         {Case{"nothing", false, 0, false, false}, Case{"a daily done", true, 0, true, false},
          Case{"a chest reached", false, 30, false, true}, Case{"both", true, 60, true, true}}) {
        TaskWorld w;
        w.Login({{201, c.dailyDone ? 3u : 1u, c.dailyDone}});
        w.game->SetBaseRes(Zel::Game::EBaseResType::TaskScore, c.score);
        w.Step();
        LevelUpAlertTipsView* view = LevelUpAlertTipsView::Open(25);
        ASSERT_NE(view, nullptr) << c.name;
        w.Step();
        EXPECT_EQ(view->taskReminder->activeSelf(), c.taskDot) << c.name;
        EXPECT_EQ(view->task2Reminder->activeSelf(), c.chestDot) << c.name;
        view->RealClose();
        w.Step();
    }
    // The alert's guide flag outlives the alert (the chapter map waits while it is set); later tests start
    // without it.
    LevelUpAlertTipsView::isLevelUPNewHand = false;
}

}  // namespace
