#include <gtest/gtest.h>

#include "BattleViewWorld.h"
#include "battle/BattleNewHeroView.h"
#include "battle/BattlePassView.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UISprite.h"
#include "game/ConfigCacheRegistry.h"
#include "game/PlayerExpData.h"
#include "hero/model/HeroData.h"

using namespace BattleViewTest;
using Zel::Battle::View::BattleNewHeroView;
using Zel::Battle::View::BattlePassView;
using Zel::Game::EBaseResType;
using Zel::Game::EGameResType;
using Zel::Game::EMapSubType;
using Zel::Game::GameResData;

namespace {

std::shared_ptr<Zel::Hero::Model::HeroData> Row(std::vector<uint32_t> combos) {
    auto row = std::make_shared<Zel::Hero::Model::HeroData>();
    row->id = 11;
    row->gradeVal = 14;
    row->propertyData.basePhyAtk = 120.6f;
    row->propertyData.baseSkillDef = 30;
    row->propertyData.hpMax = 2000;
    row->propertyData.basePhyDef = 45;
    row->combosSkillIDArr = std::move(combos);
    return row;
}

TEST(NewHeroView, FillsFromTheHeroRowAndHidesAMissingCombination) {
    ScreensWorld world;
    ASSERT_NE(world.Start(101), nullptr);
    auto* view = world.ui->Open<BattleNewHeroView>(BattleNewHeroView::PATH);
    view->HeroData(Row({}));
    EXPECT_FALSE(view->comboBlock->activeSelf());
    EXPECT_EQ(view->labelZiZhiValue->text(), "14");
    EXPECT_EQ(view->labelZiZhi->text(), "Aptitude");
    ASSERT_EQ(view->propertyLabelList.size(), 4u);
    const char* want[] = {"120", "30", "2000", "45"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(view->propertyLabelList[i]->text(), want[i]);
    view->HeroData(Row({900}));
    EXPECT_TRUE(view->comboBlock->activeSelf());
}

TEST(NewHeroView, BlocksInputUntilAfterItsAnimationAndClosesItselfUnderAutoAdvance) {
    for (bool autoCarry : {false, true}) {
        ScreensWorld world;
        ASSERT_NE(world.Start(101), nullptr);
        world.links->IsAutoCarry(autoCarry);
        auto* view = world.ui->Open<BattleNewHeroView>(BattleNewHeroView::PATH);
        view->HeroData(Row({}));
        int continued = 0;
        view->closeAction = [&continued] { ++continued; };
        world.Step();
        EXPECT_TRUE(world.ui->IsOpening("ui/mask/mask_view"));
        view->ClickClose();
        world.Step(5);
        EXPECT_EQ(continued, 0) << "a tap during the animation does nothing";
        world.Step(14);  // the 0.2 s animation, then 0.3 s
        EXPECT_FALSE(world.ui->IsOpening("ui/mask/mask_view"));
        if (!autoCarry) {
            EXPECT_TRUE(view->CanClose());
            EXPECT_EQ(continued, 0);
            world.Tap(world.ui->Get(BattleNewHeroView::PATH)->Find("bg"));
        }
        world.Step(15);
        EXPECT_EQ(continued, 1) << autoCarry;
        EXPECT_FALSE(world.ui->IsOpening(BattleNewHeroView::PATH));
    }
}

TEST(PassView, ShowsTheFirstClearRewardsWithTheCampaignMultipliersAndSizesItsBackground) {
    struct RewardLinks : TestLinks {
        std::vector<GameResData> FirstClearRewards(uint32_t) override {
            return {{EGameResType::RES, static_cast<uint32_t>(EBaseResType::Exp), 10},
                    {EGameResType::RES, static_cast<uint32_t>(EBaseResType::Gold), 100},
                    {EGameResType::ITEM, 121000060, 1}};
        }
    };
    ScreensWorld world;
    auto links = std::make_shared<RewardLinks>();
    world.links = links;
    Zel::Battle::View::BattleScreenLinks::Set(links);
    ASSERT_NE(world.Start(101), nullptr);
    auto* view = world.ui->Open<BattlePassView>(BattlePassView::PATH);
    world.Step();
    ASSERT_EQ(view->Shown().size(), 3u);
    EXPECT_EQ(view->rewardParent->gameObject()->childCount(), 3);
    EXPECT_EQ(view->bgSprite->width(), static_cast<int>(view->rewardParent->cellWidth * 3) + 40);
    EXPECT_EQ(view->titleLabel->text(), "First-clear rewards");
}

TEST(PassView, MultipliersApplyOnlyWhereTheCampaignSaysSo) {
    ScreensWorld world;
    world.content->texts["config/playerexp"] = "PlayerLv,PlayerExp,PlayerExpMul,pve_money\n1,100,2,3\n";
    Zel::Game::PlayerExpData::Clear();
    const float expMul = 2, moneyMul = 3;
    const GameResData exp{EGameResType::RES, static_cast<uint32_t>(EBaseResType::Exp), 10};
    const GameResData gold{EGameResType::RES, static_cast<uint32_t>(EBaseResType::Gold), 100};
    EXPECT_EQ(BattlePassView::Displayed(exp, EMapSubType::Normal, 1).count,
              static_cast<uint32_t>(10 * expMul));
    EXPECT_EQ(BattlePassView::Displayed(gold, EMapSubType::Hard, 1).count,
              static_cast<uint32_t>(100 * moneyMul));
    EXPECT_EQ(BattlePassView::Displayed(exp, EMapSubType::Activity, 1).count, 10u)
        << "activity chapters keep the count";
    EXPECT_EQ(BattlePassView::Displayed(gold, EMapSubType::Elite_Boss, 1).count, 100u);
}

}  // namespace
