#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "BattleViewWorld.h"
#include "battle/BattleLostReason.h"
#include "battle/BattleScreenLinks.h"
#include "battle/MapData.h"
#include "campaign/hub/SelectChallengeChapterView.h"
#include "engine/SceneManager.h"
#include "engine/device/AudioSink.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"
#include "framework/lua/LuaInterpreter.h"
#include "game/ConfigCacheRegistry.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "platform/PlatformController.h"
#include "tests/support/TestProviders.h"
#include "ui/alert/SelectView.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResSmallView.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"
#include "ui/util/UIUtil.h"

using namespace BattleViewTest;
using Zel::Battle::View::BattleResultView;
using Zel::Game::EBaseResType;
using Zel::Game::EGameResType;
using Zel::Game::EMapSubType;
using Zel::Game::GameResData;

namespace {

// Fights a fixture map to its end with the player at a level and experience.
BattleResultView* FightToResult(ScreensWorld& world, uint32_t mapId, uint32_t level, uint32_t exp) {
    world.game->SetBaseRes(EBaseResType::Level, level);
    world.game->SetBaseRes(EBaseResType::Exp, exp);
    if (!world.Start(mapId))
        return nullptr;
    if (!world.battle.RunToEnd())
        return nullptr;
    world.Step();
    return world.Result();
}

// The result view opened over a running battle, and a copy of that battle's start to vary.
BattleResultView* OpenResult(ScreensWorld& world) {
    world.ui->Open<BattleResultView>(BattleResultView::PrefabPath);
    world.Step();
    return world.Result();
}
std::shared_ptr<Zel::Battle::Model::BattleStartInfo> StartCopy(ScreensWorld& world) {
    return std::make_shared<Zel::Battle::Model::BattleStartInfo>(*world.battle.battle->BattleStartInfo());
}

// A tap on the screen away from the view's buttons.
void TapScreen(ScreensWorld& world) {
    Engine::UIDriver().TapScreen({640, 700});
    world.Step();
}

bool Active(BattleResultView* v, const char* path) {
    Engine::SceneObject* o = v->gameObject()->Find(path);
    return o && o->activeInHierarchy();
}

// The result's three stars: '*' lit, 'o' grey, '-' hidden.
std::string StarLook(BattleResultView* v) {
    std::string look;
    for (int i = 0; i < 3; ++i) {
        Engine::SceneObject* star = v->gameObject()->Find("notBoss/common/stars/star" + std::to_string(i));
        if (!star || !star->activeInHierarchy())
            look += '-';
        else
            look += star->GetComponent<Engine::UISprite>()->color().r == 1.0f ? '*' : 'o';
    }
    return look;
}

TEST(BattleResult, AWonCampaignFightShowsVictoryStarsRewardsAndTheLevelBarOnceTheReplyCame) {
    ScreensWorld world;
    BattleResultView* view = FightToResult(world, 101, 1, 40);
    ASSERT_NE(view, nullptr);
    ASSERT_GT(world.battle.battle->StarNum(), 0);
    // Opened empty: taps do nothing until the server has answered.
    EXPECT_FALSE(Active(view, "notBoss/common/succ"));
    EXPECT_FALSE(Active(view, "notBoss/common/fail"));
    TapScreen(world);
    EXPECT_TRUE(world.ui->IsOpening(BattleResultView::PrefabPath));
    const std::vector<GameResData> rewards = {
        {EGameResType::RES, static_cast<uint32_t>(EBaseResType::Exp), 30},
        {EGameResType::ITEM, 121000060, 2},
        {EGameResType::RES, static_cast<uint32_t>(EBaseResType::Gold), 500}};
    world.battle.battle->SetRewardGameResDataList(&rewards);
    EXPECT_TRUE(view->CanClose());
    EXPECT_TRUE(view->succ);
    EXPECT_TRUE(Active(view, "notBoss/common/succ"));
    EXPECT_FALSE(Active(view, "notBoss/common/fail"));
    EXPECT_FALSE(Active(view, "notBoss/common/howTo"));
    EXPECT_TRUE(Active(view, "notBoss/common/reward"));
    EXPECT_FALSE(Active(view, "notBoss/common/battleAgain"));
    EXPECT_EQ(StarLook(view), std::string(world.battle.battle->StarNum(), '*') +
                                  std::string(3 - world.battle.battle->StarNum(), 'o'));
    EXPECT_EQ(view->rewardParent->gameObject()->childCount(), 1) << "one big icon: the item";
    EXPECT_EQ(view->baseResTable->gameObject()->childCount(), 2) << "two small icons: experience and gold";
    // 40 + 30 of the 100 a level-1 player needs: the bar runs from 0.4 to 0.7 within half a second.
    world.Step(20);
    EXPECT_FLOAT_EQ(view->levelSlider->value(), 0.7f);
    EXPECT_EQ(view->levelLabel->text(), "Level:1");
    EXPECT_FALSE(view->WaitingShowLevelUpView());
}

TEST(BattleResult, ExperienceAcrossTwoLevelsWrapsOnceAndWaitsForTheLevelUpPopUp) {
    ScreensWorld world;
    BattleResultView* view = FightToResult(world, 101, 1, 90);
    ASSERT_NE(view, nullptr);
    // 90 + 250: level 1 needs 100, level 2 needs 200, 40 of level 3's 400 remain.
    const std::vector<GameResData> rewards = {
        {EGameResType::RES, static_cast<uint32_t>(EBaseResType::Exp), 250}};
    world.battle.battle->SetRewardGameResDataList(&rewards);
    world.game->SetBaseRes(EBaseResType::Level, 3);
    EXPECT_TRUE(view->WaitingShowLevelUpView());
    bool sawSecondPhase = false;
    for (int i = 0; i < 40; ++i) {
        world.Step();
        sawSecondPhase = sawSecondPhase || view->levelLabel->text() == "Level:2";
    }
    EXPECT_TRUE(sawSecondPhase) << "the level before + 1 during the second phase";
    EXPECT_EQ(view->levelLabel->text(), "Level:3");
    EXPECT_FLOAT_EQ(view->levelSlider->value(), 0.1f);
    // A tap during the wait shows the pop-up at once instead of leaving.
    TapScreen(world);
    EXPECT_TRUE(world.ui->IsOpening(Zel::Game::GameProxy::LEVELUP_VIEW));
    EXPECT_TRUE(world.ui->IsOpening(BattleResultView::PrefabPath));
    EXPECT_FALSE(view->gameObject()->activeSelf());
    EXPECT_TRUE(world.links->chapters.empty());
    // Closing the pop-up continues with the return.
    world.game->LevelUpCloseAction()();
    world.Step();
    EXPECT_FALSE(world.ui->IsOpening(BattleResultView::PrefabPath));
    ASSERT_EQ(world.links->chapters.size(), 1u);
}

TEST(BattleResult, ReachingTheLevelCapLeavesTheBarStillAndShowsNoPopUp) {
    ScreensWorld world;
    Zel::Game::GameData::GetGameData().playerLvLimit = 2;
    BattleResultView* view = FightToResult(world, 101, 1, 90);
    ASSERT_NE(view, nullptr);
    const std::vector<GameResData> rewards = {
        {EGameResType::RES, static_cast<uint32_t>(EBaseResType::Exp), 50}};
    world.battle.battle->SetRewardGameResDataList(&rewards);
    world.Step(20);
    EXPECT_FALSE(view->WaitingShowLevelUpView());
    EXPECT_FLOAT_EQ(view->levelSlider->value(), 0.0f);
}

TEST(BattleResult, ALostCampaignFightShowsDefeatWaysToGrowAndStopsAutoAdvance) {
    ScreensWorld world;
    world.links->IsAutoCarry(true);
    world.links->AutoCrusadeFight(true);
    BattleResultView* view = FightToResult(world, 102, 1, 40);  // a 5 s stage against a giant
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(world.battle.battle->StarNum(), 0);
    world.battle.battle->SetRewardGameResDataList(nullptr);
    EXPECT_FALSE(view->succ);
    EXPECT_FALSE(Active(view, "notBoss/common/succ"));
    EXPECT_TRUE(Active(view, "notBoss/common/fail"));
    EXPECT_TRUE(Active(view, "notBoss/common/howTo"));
    EXPECT_FALSE(Active(view, "notBoss/common/reward"));
    EXPECT_FALSE(Active(view, "notBoss/common/starLabels"));
    EXPECT_FALSE(Active(view, "notBoss/common/battleAgain")) << "outside a function-open guide";
    EXPECT_FALSE(world.links->IsAutoCarry());
    EXPECT_FALSE(world.links->AutoCrusadeFight());
    world.Step(20);
    EXPECT_FLOAT_EQ(view->levelSlider->value(), 0.4f) << "a defeat gains no experience";
    // Leaving returns to the chapter of the stage fought.
    TapScreen(world);
    EXPECT_FALSE(world.ui->IsOpening(BattleResultView::PrefabPath));
    ASSERT_EQ(world.links->chapters.size(), 1u);
    EXPECT_EQ(world.links->chapters[0].first, EMapSubType::Normal);
    EXPECT_EQ(world.links->chapters[0].second, 102u);
    EXPECT_TRUE(world.ui->IsOpening("ui/alert/help_view"));
}

// A won normal stage asks for a store review when the chapter just unlocked is the configured one; with no
// chapter configured (0) no win asks, whether or not a chapter was unlocked.
TEST(BattleResult, AWinAsksForAReviewOnlyForTheConfiguredChapter) {
    struct ReviewLinks : TestLinks {
        uint32_t unlocked = 0;
        uint32_t UnlockedEffChapterId() override { return unlocked; }
    };
    struct Case {
        uint32_t configured;
        uint32_t unlocked;
        bool asks;
    };
    for (const Case& c : {Case{3, 3, true}, Case{3, 2, false}, Case{0, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.configured) + "/" + std::to_string(c.unlocked));
        ScreensWorld world;
        auto links = std::make_shared<ReviewLinks>();
        links->unlocked = c.unlocked;
        Zel::Battle::View::BattleScreenLinks::Set(links);
        auto channel = std::make_shared<ZelTest::MemoryProvider>();
        channel->Put("config/sdk_channel",
                     "SdkSign,PaySign,LoginHost,LoginPort,Logo,LoginBg,I18n,FanPageURL,ShareWordId,CoinIcon,"
                     "PasswordWord,CommentURL,CommentMode,PayUrl\n"
                     "0,1,127.0.0.1,1,,texture/login/bg,0_1_3,,0,currency_rmb,0,https://rate.example,0,\n");
        Engine::Resources::Get().AddProvider(channel);
        Zel::Game::ConfigCacheRegistry::ClearAll();
        world.root->AddComponent<Zel::Platform::PlatformController>();
        Zel::Game::GameData::GetGameData().commentMapId = c.configured;
        BattleResultView* view = FightToResult(world, 101, 1, 40);
        ASSERT_NE(view, nullptr);
        ASSERT_GT(world.battle.battle->StarNum(), 0);
        world.battle.battle->SetRewardGameResDataList(nullptr);
        EXPECT_TRUE(view->succ);
        EXPECT_EQ(world.ui->IsOpening(Zel::UI::SelectView::PATH), c.asks);
        Zel::Game::GameData::GetGameData().commentMapId = 0;
        Engine::Resources::Get().RemoveProvider(channel.get());
        Zel::Game::ConfigCacheRegistry::ClearAll();
    }
}

// The rewards come in the order of every reward list: by kind, then the larger count of the same reward
// first.
TEST(BattleResult, TheRewardsAreShownInTheCommonRewardOrder) {
    ScreensWorld world;
    ASSERT_NE(world.Start(101), nullptr);
    BattleResultView* view = OpenResult(world);
    auto start = StartCopy(world);
    start->rewardGameResDataList = {{EGameResType::ITEM, 121000060, 2},
                                    {EGameResType::RES, static_cast<uint32_t>(EBaseResType::Gold), 500},
                                    {EGameResType::ITEM, 121000060, 5}};
    view->SetBattleResult(Zel::Battle::Model::EBattleEndType::None, 3, 0, start);
    Engine::SceneObject* items = view->rewardParent->gameObject();
    ASSERT_EQ(items->childCount(), 2);
    std::vector<uint32_t> counts;
    for (int i = 0; i < items->childCount(); ++i)
        counts.push_back(items->GetChild(i)->GetComponent<Zel::UI::GameResBigView>()->GameResData().count);
    EXPECT_EQ(counts, (std::vector<uint32_t>{5, 2}));
}

// An uncharted floor names its winning condition on the result, won or lost.
TEST(BattleResult, AnUnchartedFloorNamesItsWinningConditionWonOrLost) {
    Zel::Battle::View::BattleLostReason::Install(EMapSubType::Uncharted,
                                                 [] { return std::string("Win in 30 s"); });
    for (int stars : {2, 0}) {
        ScreensWorld world;
        ASSERT_NE(world.Start(101), nullptr);
        BattleResultView* view = OpenResult(world);
        auto start = StartCopy(world);
        start->eMapSubType = EMapSubType::Uncharted;
        view->SetBattleResult(Zel::Battle::Model::EBattleEndType::None, stars, 0, start);
        EXPECT_TRUE(Active(view, "notBoss/common/failReason")) << stars << " stars";
        EXPECT_EQ(view->failReasonLabel->text(), "Win in 30 s") << stars << " stars";
    }
    Zel::Battle::View::BattleLostReason::Install(EMapSubType::Uncharted, {});
}

TEST(BattleResult, AWorldBossResultWithoutExploitsShowsMeritZero) {
    ScreensWorld world;
    ASSERT_NE(world.Start(101), nullptr);
    BattleResultView* view = OpenResult(world);
    auto start = StartCopy(world);
    start->eMapSubType = EMapSubType::WorldBoss;
    start->worldBossExploit = 77;
    start->rewardGameResDataList = {{EGameResType::RES, static_cast<uint32_t>(EBaseResType::BattleValue), 9}};
    view->SetBattleResult(Zel::Battle::Model::EBattleEndType::None, 3, 0, start);
    EXPECT_TRUE(Active(view, "boss"));
    EXPECT_FALSE(Active(view, "notBoss"));
    EXPECT_EQ(view->bossGongXunLabel->text(), "Merit: 0");
    EXPECT_EQ(view->bossZhanGongLabel->text(), "Battle value: 9");
    start->rewardGameResDataList.push_back(
        {EGameResType::RES, static_cast<uint32_t>(EBaseResType::Exploits), 5});
    view->SetBattleResult(Zel::Battle::Model::EBattleEndType::None, 3, 0, start);
    EXPECT_EQ(view->bossGongXunLabel->text(), "Merit: 77");
}

// The fight-again buttons the player can see anywhere on the view.
int ShownBattleAgain(Engine::SceneObject* o) {
    if (!o->activeInHierarchy())
        return 0;
    int shown = o->name() == "battleAgain" ? 1 : 0;
    for (int i = 0; i < o->childCount(); ++i) shown += ShownBattleAgain(o->GetChild(i));
    return shown;
}

TEST(BattleResult, AWorldBossResultShowsNoFightAgainWonOrLostAndTheRowStillAttacksAgain) {
    for (int stars : {3, 0}) {
        ScreensWorld world;
        ASSERT_NE(world.Start(101), nullptr);
        BattleResultView* view = OpenResult(world);
        auto start = StartCopy(world);
        start->eMapSubType = EMapSubType::WorldBoss;
        int again = 0;
        Zel::Battle::View::BattleScreenLinks::InstallModeBattleAgain(EMapSubType::WorldBoss,
                                                                     [&again] { ++again; });
        view->SetBattleResult(Zel::Battle::Model::EBattleEndType::None, stars, 0, start);
        EXPECT_TRUE(Active(view, "boss"));
        EXPECT_EQ(ShownBattleAgain(view->gameObject()), 0) << stars << " stars";
        // The world boss's row of fight-again, refused during the main-line guide.
        world.links->inNewHand = true;
        view->ClickBattleAgain();
        EXPECT_EQ(again, 0);
        world.links->inNewHand = false;
        view->ClickBattleAgain();
        EXPECT_EQ(again, 1) << stars << " stars";
        Zel::Battle::View::BattleScreenLinks::InstallModeBattleAgain(EMapSubType::WorldBoss, {});
    }
}

TEST(BattleResult, TheRecruitHintLoadsHomeAndThenWalksToTheRecruitmentNpc) {
    ScreensWorld world;
    world.content->texts["config/function"] =
        "FunctionId,OpenConditionLv,OpenConditionVip,ISOrOpen,ISShow\n7,8,0,0,1\n";
    Zel::Game::ConfigCacheRegistry::ClearAll();
    ASSERT_NE(world.Start(101), nullptr);
    world.game->SetBaseRes(EBaseResType::Level, 10);
    auto* gc = world.root->AddComponent<Zel::Game::GameController>();
    Engine::SceneManager::Register(2, Zel::Game::GameController::HOME_SCENE, [] {});
    std::vector<uint32_t> walked;
    Zel::UI::UIUtil::walkToNpc = [&walked](uint32_t npc) {
        walked.push_back(npc);
        return true;
    };
    BattleResultView* view = OpenResult(world);
    auto start = StartCopy(world);
    view->SetBattleResult(Zel::Battle::Model::EBattleEndType::Normal, 0, 0, start);
    view->ClickOpenFailA();
    for (int i = 0; i < 300 && walked.empty(); ++i) world.Step();
    Zel::UI::UIUtil::walkToNpc = nullptr;
    EXPECT_EQ(Engine::SceneManager::activeSceneName(), Zel::Game::GameController::HOME_SCENE);
    EXPECT_EQ(walked, (std::vector<uint32_t>{Zel::UI::UIUtil::NPC_LOTTERY}));
    EXPECT_FALSE(world.ui->IsOpen(Zel::UI::UIUtil::LOTTERY_VIEW)) << "it opens on arrival, not at once";
    EXPECT_EQ(world.Result(), nullptr);
    Engine::SceneObject::Destroy(gc);
}

TEST(BattleResult, ACrossServerTeamWarWithOneBestFighterHidesTheSecondName) {
    ScreensWorld world;
    ASSERT_NE(world.Start(101), nullptr);
    BattleResultView* view = OpenResult(world);
    auto start = StartCopy(world);
    start->eMapSubType = EMapSubType::ServerTeamWar;
    view->mvpNames = {"Zhao Yun"};
    view->SetBattleResult(Zel::Battle::Model::EBattleEndType::Normal, 3, 0, start);
    EXPECT_EQ(view->lbMvp1->text(), "Zhao Yun");
    EXPECT_FALSE(view->lbMvp2->gameObject()->activeSelf());
    EXPECT_FALSE(Active(view, "notBoss/common/expBar"));
    view->mvpNames.clear();
    view->SetBattleResult(Zel::Battle::Model::EBattleEndType::Normal, 0, 0, start);
    EXPECT_EQ(view->lbMvp1->text(), "None");
    EXPECT_TRUE(Active(view, "notBoss/common/fail"));
}

struct ExitCase {
    EMapSubType type;
    bool opened;      // the mode's screen was opened (no home scene now)
    size_t chapters;  // chapter requests made
};

TEST(BattleResult, TheReturnOpensTheScreenOfTheModeFoughtOrNone) {
    for (const ExitCase& c :
         {ExitCase{EMapSubType::Normal, true, 1}, ExitCase{EMapSubType::Elite_Boss, true, 1},
          ExitCase{EMapSubType::Team, false, 0}, ExitCase{EMapSubType::PK, false, 0},
          ExitCase{EMapSubType::Null, false, 0}, ExitCase{EMapSubType::Expedition, false, 0},
          ExitCase{EMapSubType::ServerTeamWar, false, 0}}) {
        ScreensWorld world;
        ASSERT_NE(world.Start(101), nullptr);
        BattleResultView* view = OpenResult(world);
        auto start = StartCopy(world);
        start->eMapSubType = c.type;
        view->SetBattleResult(Zel::Battle::Model::EBattleEndType::Normal, 3, 0, start);
        EXPECT_EQ(view->OpenExitBattleView(), c.opened) << static_cast<int>(c.type);
        EXPECT_EQ(world.links->chapters.size(), c.chapters) << static_cast<int>(c.type);
    }
}

struct AutoCase {
    const char* name;
    uint32_t costCount;  // of the player's level as the stage's cost; the player is level 5
    bool enter;          // the next fight starts
    bool autoUse;
    int entered, eaten;
    size_t chapters;
    bool confirm;  // the "not enough stamina" dialog
};

TEST(BattleResult, AutoAdvanceEntersTheNextFightOrEatsOrFallsBackToTheChapter) {
    struct AutoLinks : TestLinks {
        uint32_t cost = 1;
        bool enter = true, autoUse = false;
        int entered = 0, eaten = 0;
        std::optional<GameResData> AutoCarryStageCost() override {
            return GameResData{EGameResType::RES, static_cast<uint32_t>(EBaseResType::Level), cost};
        }
        bool IsAutoUse() override { return autoUse; }
        void AutoEat(const GameResData&) override { ++eaten; }
        bool TryEnterAutoCarryFight() override {
            ++entered;
            return enter;
        }
    };
    for (const AutoCase& c :
         {AutoCase{"EntersTheNextFight", 1, true, false, 1, 0, 0, false},
          AutoCase{"RefusedEntryGoesToTheChapter", 1, false, false, 1, 0, 1, false},
          AutoCase{"TooLittleStaminaEatsAnItem", 10, true, true, 0, 1, 0, false},
          AutoCase{"TooLittleStaminaWithoutItemsAsksAndGoesToTheChapter", 10, true, false, 0, 0, 1, true}}) {
        ScreensWorld world;
        auto links = std::make_shared<AutoLinks>();
        links->cost = c.costCount;
        links->enter = c.enter;
        links->autoUse = c.autoUse;
        world.links = links;
        Zel::Battle::View::BattleScreenLinks::Set(links);
        links->IsUserClose(false);
        BattleResultView* view = FightToResult(world, 101, 5, 0);
        ASSERT_NE(view, nullptr) << c.name;
        links->IsAutoCarry(true);  // a win keeps it on
        world.battle.battle->SetRewardGameResDataList(nullptr);
        view->CloseHandler();
        world.Step();
        EXPECT_EQ(links->entered, c.entered) << c.name;
        EXPECT_EQ(links->eaten, c.eaten) << c.name;
        EXPECT_EQ(links->chapters.size(), c.chapters) << c.name;
        EXPECT_EQ(world.ui->IsOpening("ui/alert/select_view"), c.confirm) << c.name;
        EXPECT_TRUE(links->IsUserClose()) << c.name;
        if (c.chapters) {
            EXPECT_FALSE(links->IsAutoCarry()) << c.name;
        }
    }
}

TEST(BattleResult, TheStarRowLightsTheStarsWonAndATwoStarWinHidesTheLostOne) {
    struct Case {
        int32_t stars;
        uint8_t lost;
        const char* look;
    };
    for (const Case& c :
         {Case{3, 0, "***"}, Case{1, 0, "*oo"}, Case{2, 0, "-**"}, Case{2, 1, "*-*"}, Case{2, 2, "**-"}}) {
        ScreensWorld world;
        ASSERT_NE(world.Start(101), nullptr);
        BattleResultView* view = OpenResult(world);
        view->SetBattleResult(Zel::Battle::Model::EBattleEndType::Normal, c.stars, c.lost, StartCopy(world));
        world.Step();
        EXPECT_EQ(StarLook(view), c.look) << c.stars << " stars, lost " << int(c.lost);
    }
}

TEST(BattleResult, AutoAdvanceClosesTheViewByItselfAfterTheStarsAndEntersTheNextFight) {
    struct NextLinks : TestLinks {
        int entered = 0;
        std::optional<GameResData> AutoCarryStageCost() override {
            return GameResData{EGameResType::RES, static_cast<uint32_t>(EBaseResType::Level), 1};
        }
        bool TryEnterAutoCarryFight() override {
            ++entered;
            return true;
        }
    };
    struct Case {
        int32_t stars;
        uint8_t lost;
        bool autoCarry;
    };
    for (const Case& c : {Case{3, 0, true}, Case{2, 0, true}, Case{1, 0, true}, Case{3, 0, false}}) {
        ScreensWorld world;
        auto& gd = Zel::Game::GameData::GetGameData();
        const std::string starSound = gd.soundUIstar;
        gd.soundUIstar = "result_star_hit";
        auto links = std::make_shared<NextLinks>();
        world.links = links;
        Zel::Battle::View::BattleScreenLinks::Set(links);
        world.game->SetBaseRes(EBaseResType::Level, 5);
        ASSERT_NE(world.Start(101), nullptr);
        BattleResultView* view = OpenResult(world);
        links->IsAutoCarry(c.autoCarry);
        // The campaign's flag starts set: only the star row's own close clears it.
        links->IsUserClose(true);
        const size_t soundsBefore = Engine::AudioSink::Get().record().size();
        view->SetBattleResult(Zel::Battle::Model::EBattleEndType::Normal, c.stars, c.lost, StartCopy(world));
        world.Step(15);
        EXPECT_TRUE(world.ui->IsOpening(BattleResultView::PrefabPath)) << c.stars << ": not before a second";
        world.Step(75);
        const std::string what = std::to_string(c.stars) + (c.autoCarry ? " stars, auto" : " stars, by hand");
        EXPECT_EQ(world.ui->IsOpening(BattleResultView::PrefabPath), !c.autoCarry) << what;
        EXPECT_EQ(links->entered, c.autoCarry ? 1 : 0) << what;
        EXPECT_TRUE(links->IsUserClose()) << what;
        EXPECT_TRUE(links->chapters.empty()) << what;
        // Each star's animation ends with its hit sound; the 2-star form plays no animation.
        int hits = 0;
        const auto& record = Engine::AudioSink::Get().record();
        for (size_t i = soundsBefore; i < record.size(); ++i)
            hits += record[i].kind == Engine::AudioSink::Kind::UI &&
                    record[i].name.find("result_star_hit") != std::string::npos;
        EXPECT_EQ(hits, c.stars == 2 ? 0 : c.stars) << what;
        gd.soundUIstar = starSound;
    }
}

TEST(BattleResult, AScriptUnlocksTheCloseOfTheOpenView) {
    ScreensWorld world;
    ASSERT_NE(world.Start(101), nullptr);
    BattleResultView* view = OpenResult(world);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->CanClose());
    GameBase::Core::LuaInterpreter::Instance()->DoString("BattleProxy.instance:unlockCanClose()", "probe");
    EXPECT_TRUE(view->CanClose());
}

TEST(BattleResult, TheBattlesEndClosesItsHudAsTheClientWiresIt) {
    ScreensWorld world;
    ASSERT_NE(world.Start(101), nullptr);
    EXPECT_TRUE(world.ui->IsOpening(Zel::Battle::View::BattleView::PrefabPath));
    ASSERT_TRUE(world.battle.RunToEnd());
    world.Step();
    EXPECT_FALSE(world.ui->IsOpening(Zel::Battle::View::BattleView::PrefabPath));
    EXPECT_NE(world.Result(), nullptr);
}

TEST(BattleResult, TheDefeatHintsDotsFollowTheirChecks) {
    using Zel::UI::ReminderFeed;
    namespace R = Zel::UI::Reminder;
    const std::string recruit = R::LotteryUtil::CheckRecruit, heroes = R::HeroUtil::CheckHerosRedPoint,
                      chips = R::ItemProxy::HasChipCanCombineByPage(4);
    struct Case {
        bool recruit, heroes, chips;
    } cases[] = {{false, false, false},
                 {true, false, false},
                 {false, true, false},
                 {false, false, true},
                 {true, true, true}};
    for (const Case& c : cases) {
        ScreensWorld world;
        ASSERT_NE(world.Start(101), nullptr);
        ReminderFeed& feed = ReminderFeed::Get();
        feed.Provide(recruit, [v = c.recruit] { return v ? 1 : 0; });
        feed.Provide(heroes, [v = c.heroes] { return v ? 1 : 0; });
        feed.Provide(chips, [v = c.chips] { return v ? 1 : 0; });
        BattleResultView* view = world.ui->Open<BattleResultView>(BattleResultView::PrefabPath);
        world.Step();
        EXPECT_EQ(view->failReminderA->activeSelf(), c.recruit);
        EXPECT_EQ(view->failReminderB->activeSelf(), c.heroes);
        EXPECT_EQ(view->failReminderC->activeSelf(), c.chips);
        for (const std::string* name : {&recruit, &heroes, &chips}) feed.Withdraw(*name);
    }
}

TEST(BattleResult, AnActivityOrGodChallengeReturnSwitchesTheChallengeSelectionToTheStagesKind) {
    for (EMapSubType kind : {EMapSubType::Activity, EMapSubType::GodChallenge}) {
        SCOPED_TRACE(static_cast<int>(kind));
        ScreensWorld world;
        ASSERT_NE(world.Start(101), nullptr);
        BattleResultView* view = OpenResult(world);
        auto start = StartCopy(world);
        auto row = std::make_shared<Zel::Battle::Rows::MapData>(*start->mapData);
        row->mapSubType = kind;
        start->mapData = row;
        start->eMapSubType = kind;
        view->SetBattleResult(Zel::Battle::Model::EBattleEndType::Normal, 3, 0, start);
        EXPECT_TRUE(view->OpenExitBattleView());
        auto* select = world.ui->Get<Zel::MapNew::View::SelectChallengeChapterView>(
            Zel::MapNew::View::SelectChallengeChapterView::PREFAB_PATH);
        ASSERT_NE(select, nullptr);
        EXPECT_EQ(select->CurrentMapSubType(), kind);
        ASSERT_EQ(world.links->chapters.size(), 1u);
        EXPECT_EQ(world.links->chapters[0].first, kind);
    }
}

}  // namespace

TEST(BattleResult, AScriptGivesTheRewardsAndTheServerStarsOfTheResult) {
    struct Case {
        const char* call;
        bool succ;
        int lit;  // -1: the battle's own stars
    } cases[] = {
        {"BattleProxy.instance:SetRewardGameResDataList(list)", true, -1},
        {"BattleProxy.instance:SetRewardGameResDataList(list, 1)", true, 1},
        {"BattleProxy.instance:SetRewardGameResDataList(list, false, false, 2)", true, 2},
    };
    for (const auto& c : cases) {
        ScreensWorld world;
        BattleResultView* view = FightToResult(world, 101, 1, 40);
        ASSERT_NE(view, nullptr) << c.call;
        ASSERT_FALSE(view->CanClose());
        GameBase::Core::LuaInterpreter::Instance()->DoString(
            // An item (kind 2) and 500 gold (a base resource, kind 1, number 103).
            std::string("local list = {GameResData.New(2, 121000060, 2), GameResData.New(1, 103, 500)} ") +
                c.call,
            "probe");
        EXPECT_TRUE(view->CanClose()) << c.call;
        EXPECT_EQ(view->succ, c.succ) << c.call;
        EXPECT_EQ(view->rewardParent->gameObject()->childCount(), 1) << c.call << ": the item";
        EXPECT_EQ(view->baseResTable->gameObject()->childCount(), 1) << c.call << ": the gold";
        const std::string look = StarLook(view);
        EXPECT_EQ(std::count(look.begin(), look.end(), '*'),
                  c.lit < 0 ? world.battle.battle->StarNum() : c.lit)
            << c.call << ": " << look;
    }
    // A list holding something else is refused, and the view keeps waiting.
    ScreensWorld world;
    BattleResultView* view = FightToResult(world, 101, 1, 40);
    ASSERT_NE(view, nullptr);
    EXPECT_ANY_THROW(GameBase::Core::LuaInterpreter::Instance()->DoString(
        "BattleProxy.instance:SetRewardGameResDataList({7})", "probe"));
    EXPECT_FALSE(view->CanClose());
}
