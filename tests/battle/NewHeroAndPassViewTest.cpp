/*
 * Checks the new-hero view and the first-clear reward view, first opened by hand with prepared
 * data, then opened by a running battle. The battle tests set the campaign's answers, start map
 * 101, kill a wave and step until the battle either opens a view or releases the next stage.
 * Stages count from 0, so stage 1 is the second and last one of that map. Whether a stage was
 * released is read from the battle's log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "BattleViewWorld.h"
#include "StoryCampaign.h"
#include "battle/BattleNewHeroView.h"
#include "battle/BattlePassView.h"
#include "battle/MapData.h"
#include "battle/SoldierHeadView.h"
#include "battle/soldier/SoldierInstance.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIProgressBar.h"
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
    // The fraction shows that the view cuts and does not round: 120.6 must appear as 120, not 121.
    row->propertyData.basePhyAtk = 120.6f;
    row->propertyData.baseSkillDef = 30;
    row->propertyData.baseHp = 2000;
    row->propertyData.hpMax = 9999;  // the view shows the row's base hp, not its maximum
    row->propertyData.basePhyDef = 45;
    row->combosSkillIDArr = std::move(combos);
    return row;
}

TEST(NewHeroView, FillsFromTheHeroRowAndHidesAMissingCombination) {
    ScreensWorld world;
    ASSERT_NE(world.Start(101), nullptr);
    auto* view = world.ui->Open<BattleNewHeroView>(BattleNewHeroView::PATH);
    // A row without combinations hides the block. The same view is filled again further down with
    // one combination, so the setter has to switch the block on as well as off.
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
    // Each pass has its own world, so that a view or mask left by the first cannot affect the
    // second.
    for (bool autoCarry : {false, true}) {
        ScreensWorld world;
        ASSERT_NE(world.Start(101), nullptr);
        world.links->IsAutoCarry(autoCarry);
        auto* view = world.ui->Open<BattleNewHeroView>(BattleNewHeroView::PATH);
        view->HeroData(Row({}));
        int continued = 0;
        // Counts the calls, because the close action must run exactly once, whether the player
        // taps or the view closes itself.
        view->closeAction = [&continued] { ++continued; };
        world.Step();
        EXPECT_TRUE(world.ui->IsOpening("ui/mask/mask_view"));
        view->ClickClose();
        world.Step(5);
        EXPECT_EQ(continued, 0) << "a tap during the animation does nothing";
        // Together with the 1 and 5 steps before, the view has now had 20 steps. The mask must be
        // gone by then, as it would swallow the tap below.
        world.Step(14);  // the 0.2 s animation, then 0.3 s
        EXPECT_FALSE(world.ui->IsOpening("ui/mask/mask_view"));
        // Under auto-advance the view may already be closing by now, so it is only looked at and
        // tapped in the manual pass.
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
    // The links are set both on the world and globally before the battle starts, so that the view
    // finds these three rewards when it opens.
    Zel::Battle::View::BattleScreenLinks::Set(links);
    ASSERT_NE(world.Start(101), nullptr);
    auto* view = world.ui->Open<BattlePassView>(BattlePassView::PATH);
    world.Step();
    ASSERT_EQ(view->Shown().size(), 3u);
    EXPECT_EQ(view->rewardParent->gameObject()->childCount(), 3);
    // One cell for each of the three rewards plus a fixed 40: cells 100 wide would give 340. The
    // product is cut to a whole number before the 40 is added.
    EXPECT_EQ(view->bgSprite->width(), static_cast<int>(view->rewardParent->cellWidth * 3) + 40);
    EXPECT_EQ(view->titleLabel->text(), "First-clear rewards");
}

TEST(PassView, MultipliersApplyOnlyWhereTheCampaignSaysSo) {
    ScreensWorld world;
    world.content->texts["config/playerexp"] = "PlayerLv,PlayerExp,PlayerExpMul,pve_money\n1,100,2,3\n";
    // Without this, level rows cached by an earlier test would be used instead of the text set
    // above.
    Zel::Game::PlayerExpData::Clear();
    const float expMul = 2, moneyMul = 3;
    const GameResData exp{EGameResType::RES, static_cast<uint32_t>(EBaseResType::Exp), 10};
    const GameResData gold{EGameResType::RES, static_cast<uint32_t>(EBaseResType::Gold), 100};
    // At level 1 experience is doubled and money tripled, so 10 becomes 20 here and 100 becomes
    // 300 on the hard map.
    EXPECT_EQ(BattlePassView::Displayed(exp, EMapSubType::Normal, 1).count,
              static_cast<uint32_t>(10 * expMul));
    EXPECT_EQ(BattlePassView::Displayed(gold, EMapSubType::Hard, 1).count,
              static_cast<uint32_t>(100 * moneyMul));
    EXPECT_EQ(BattlePassView::Displayed(exp, EMapSubType::Activity, 1).count, 10u)
        << "activity chapters keep the count";
    // The elite boss kind keeps its count too, although the same gold was tripled on the hard map.
    EXPECT_EQ(BattlePassView::Displayed(gold, EMapSubType::Elite_Boss, 1).count, 100u);
}

// --- the battle opens them

// Kills the wave on the field and steps until the next stage is set up (or the battle has no next one).
void ClearWave(ScreensWorld& world) {
    auto* battle = world.battle.battle;
    // Walks a copy, because a kill may take the fighter out of the battle's own list during the
    // loop. Nothing is stepped here; the callers do that with StepUntil.
    for (auto* s : std::vector<Zel::Battle::Soldier::SoldierInstance*>(battle->EnemySoldierList().begin(),
                                                                       battle->EnemySoldierList().end()))
        s->ChangeHp(-1000000, false, false);
}

size_t StageReleases(const ScreensWorld& world, int stage) {
    // The blank before and the slash after the number keep stages apart: " stage 1/" does not
    // match a line about stage 10.
    const std::string mark = " stage " + std::to_string(stage) + "/";
    return static_cast<size_t>(
        std::count_if(world.battle.log.begin(), world.battle.log.end(), [&](const std::string& l) {
            // Lines about the end of a stage carry the same mark and are left out, so that only
            // its release is counted.
            return l.find(mark) != std::string::npos && l.find("stage end") == std::string::npos;
        }));
}

// Map 101's row with a new hero for its last stage.
std::function<void()> WithNewHero(ScreensWorld& world, uint32_t heroId) {
    // The callback holds the world by reference and reads its battle only when it is run, so it
    // can be made before the battle exists. The world must outlive it.
    return [&world, heroId] {
        auto& start = *world.battle.battle->BattleStartInfo();
        // The row is copied and the pointer replaced, so that the hero id does not stay behind in
        // a map row that others may share.
        auto row = std::make_shared<Zel::Battle::Rows::MapData>(*start.mapData);
        row->newHeroID = heroId;
        start.mapData = row;
    };
}

TEST(NewHeroView, TheLastStageOfAFirstClearWaitsForTheNewHero) {
    struct Case {
        const char* name;
        // Three states matter: 0 is a stage fought for its first clear, a higher number one
        // already cleared, and nullopt means that no campaign stage is being fought.
        std::optional<uint32_t> stars;  // of the campaign stage being fought
        uint32_t heroId;
        bool opens;
    } cases[] = {
        {"first clear", 0, 21, true},
        {"stage already starred", 2, 21, false},
        {"no campaign stage", std::nullopt, 21, false},
        {"no new hero on the map", 0, 0, false},
        {"a new hero without a row", 0, 77, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built before the world and therefore destroyed after it, so the campaign's answers last
        // as long as the battle that asks for them.
        BattleTest::CampaignInstalled campaign;
        campaign.links->firstTime = false;
        campaign.links->currentStars = c.stars;
        ScreensWorld world;
        // Only hero 21 has a row. Hero 77 in the last case has none, and the battle must then go
        // on without a view.
        world.content->texts["config/hero"] = "HeroID,GradeVal\n21,15\n";
        ASSERT_NE(world.Start(101, 3, WithNewHero(world, c.heroId)), nullptr);
        EXPECT_FALSE(world.ui->IsOpening(BattleNewHeroView::PATH)) << "not before the last stage";
        ClearWave(world);
        // Waits for whichever comes first, the view or the release of the last stage, for at most
        // 900 steps. That way one wait serves the cases that open the view and those that do not.
        ASSERT_TRUE(world.battle.StepUntil(
            [&] { return world.ui->IsOpening(BattleNewHeroView::PATH) || StageReleases(world, 1) > 0; },
            30 * 30));
        auto* view = world.ui->Get<BattleNewHeroView>(BattleNewHeroView::PATH);
        ASSERT_EQ(view != nullptr, c.opens);
        if (!c.opens) {
            EXPECT_EQ(StageReleases(world, 1), 1u);
            continue;
        }
        ASSERT_TRUE(view->HeroData());
        EXPECT_EQ(view->HeroData()->id, 21u);
        EXPECT_EQ(view->labelZiZhiValue->text(), "15");
        // The fight of the last stage waits for the view.
        world.Step(30);
        // After 30 more steps the stage is still held back, which shows that the battle waits for
        // the view and not for a timer.
        EXPECT_EQ(StageReleases(world, 1), 0u);
        EXPECT_FALSE(world.battle.battle->ReadyForFight());
        // A click before this point is ignored by the view, so the test has to wait until closing
        // is allowed.
        ASSERT_TRUE(world.battle.StepUntil([&] { return view->CanClose(); }, 30 * 5));
        view->ClickClose();
        ASSERT_TRUE(world.battle.StepUntil([&] { return StageReleases(world, 1) > 0; }, 30 * 5));
        EXPECT_FALSE(world.ui->IsOpening(BattleNewHeroView::PATH));
        EXPECT_TRUE(world.battle.battle->ReadyForFight());
    }
}

TEST(PassView, TheLastWaveOfAFirstClearOpensItAndMyFightersLoseTheirBars) {
    struct Case {
        const char* name;
        bool showsFirstClear;
        std::optional<uint32_t> stars;
        bool opens;
    } cases[] = {
        {"first clear of a campaign stage", true, 0, true},
        {"stage already starred", true, 1, false},
        {"a kind without first-clear rewards", false, 0, false},
        {"no campaign stage", true, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleTest::CampaignInstalled campaign;
        campaign.links->firstTime = false;
        campaign.links->currentStars = c.stars;
        campaign.links->showsFirstClear = c.showsFirstClear;
        ScreensWorld world;
        ASSERT_NE(world.Start(101), nullptr);
        ClearWave(world);
        ASSERT_TRUE(world.battle.StepUntil([&] { return StageReleases(world, 1) > 0; }, 30 * 30));
        EXPECT_FALSE(world.ui->IsOpening(BattlePassView::PATH)) << "not after the first wave";
        // The bars are checked while still visible, so that the check after the last wave proves a
        // change.
        for (auto* s : world.battle.battle->MySoldierList())
            EXPECT_TRUE(s->SoldierHeadView()->hpBar->gameObject()->activeSelf());
        ClearWave(world);
        // The second wave is the last, so there is no further release to wait for; the battle
        // itself reports that no enemy is left.
        ASSERT_TRUE(world.battle.StepUntil([&] { return world.battle.battle->KilledAllEnemy(); }, 30 * 30));
        EXPECT_EQ(world.ui->IsOpening(BattlePassView::PATH), c.opens);
        ASSERT_FALSE(world.battle.battle->MySoldierList().empty());
        // Bars and names go in all four cases, whether or not the view opens.
        for (auto* s : world.battle.battle->MySoldierList()) {
            auto* head = s->SoldierHeadView();
            EXPECT_FALSE(head->hpBar->gameObject()->activeSelf());
            EXPECT_FALSE(head->nameLabel->gameObject()->activeSelf());
        }
    }
}

}  // namespace
