/*
 * Opens the activity chapter screen over small configured tables and checks its stage list,
 * rewards, daily times, challenge requests and pictures. The fixture puts the tables in place,
 * creates the map proxy and controller, and records outgoing requests in `sent` instead of letting
 * them leave. A test calls Player first, which fixes level, formation and stage locks, and then
 * Open, which hands the screen its chapter and perhaps a stage. Later changes to the game data
 * reach an open screen through the handlers and delegates that the test invokes, or through a new
 * click on a stage.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "campaign/hub/ActivityChapterInfoView.h"
#include "campaign/hub/HubViews.h"
#include "campaign/hub/MapBtnView.h"
#include "campaign/hub/SelectChallengeChapterView.h"
#include "campaign/mapnew/ActivityInfo.h"
#include "campaign/mapnew/ChapterBtnView.h"
#include "campaign/mapnew/MapController.h"
#include "campaign/mapnew/MapInfo.h"
#include "campaign/mapnew/MapProxy.h"
#include "campaign/mapnew/RegisterCampaignViews.h"
#include "engine/Log.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITexture.h"
#include "framework/net/CommandName.h"
#include "game/SendSeam.h"
#include "game/VipData.h"
#include "protocol/proto/battle.pb.h"
#include "tests/campaign/map/FormationWorld.h"
#include "tests/support/BoundMembers.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Pictures.h"
#include "tests/support/Restore.h"
#include "ui/alert/FlyWord.h"
#include "ui/alert/SelectView.h"
#include "ui/util/UIUtil.h"

namespace {

using FormationTest::FormationWorld;
using Zel::Game::EMapSubType;
using Zel::Game::ERefershType;
using Zel::MapNew::View::ActivityChapterInfoView;
using Zel::MapNew::View::MapBtnView;
namespace P = Zel::Protocol;
using Ids = std::vector<uint32_t>;

// A stage row of "config/map": id, sub-type, chapter, entry level, icon, daily times, boss.
std::string StageRow(uint32_t id, int subType, uint32_t chapter, uint32_t level,
                     const std::string& icon = "0", uint32_t enterCount = 0, uint32_t boss = 0) {
    // One cell for each of the 43 columns in the header that SetUp writes. The indices below are
    // positions in that header, so a column added or moved there shifts them.
    std::vector<std::string> cells(43, "0");
    cells[18] = std::to_string(enterCount);
    cells[27] = std::to_string(boss);
    // The id fills both the ID column (0) and the MapID column (13), so a lookup by either finds
    // the same stage.
    cells[0] = cells[13] = std::to_string(id);
    cells[1] = std::to_string(subType);
    cells[2] = "battle_scene";
    cells[3] = "two_stages";
    cells[10] = cells[25] = "/bg/fight";
    cells[12] = "3001*0*0*0";
    cells[14] = std::to_string(chapter);
    cells[19] = "";
    cells[20] = std::to_string(level);
    cells[29] = icon;
    cells[36] = cells[37] = "";
    std::ostringstream out;
    // Cells are joined with bare commas and no quoting, so a value must not contain one; lists
    // inside a cell use other marks, such as the stars in cell 12.
    for (size_t i = 0; i < cells.size(); ++i) out << (i ? "," : "") << cells[i];
    return out.str() + "\n";
}

// Activity chapter 1 (seven stages, the last from level 40, the first without an icon) and god-challenge
// chapter 50 (one stage), over the campaign's model and controller; the requests sent are kept.
class ActivityChapter : public ::testing::Test {
protected:
    FormationWorld world;
    // Both are components on world.root, created in SetUp. The fixture holds plain pointers and
    // does not delete them.
    Zel::MapNew::Model::MapProxy* chapters = nullptr;
    Zel::MapNew::Controller::MapController* campaign = nullptr;
    std::vector<std::shared_ptr<google::protobuf::Message>> sent;
    // Declared after `sent`, so it is destroyed before it: the callback writes into that vector
    // and must not outlive it.
    std::optional<Zel::Game::SendSeam> sendSeam;  // every request sent, recorded instead

    void SetUp() override {
        std::string maps =
            "ID,MapSubType,MapRes,Asset,QualificationTime,MapStarValue1,MapStarValue2,AddAngerMy,"
            "AddAngerEnemy,ManaVal,"
            "BgmRes,NewHeroID,MonsterList,MapID,ChapterID,NameWordsID,DesWordsID,IsBossMap,EnterCount,"
            "TokenCost,"
            "EnterPlayerLv,MapReward,FightFit,MapMana,EnemyMana,BgmResName,BossType,BossID,BossName,MapIcon,"
            "NodeIndex,"
            "NoticeWordsID,EnterHeroLv,EnterHeroSex,EnterCountryPower,CameraTrack,CollectiveDrawings,VipLv,"
            "MapStar3WordId,Fightwin,Assisthero,Story,Comboskill\n";
        // The ids run from 301 to 307. Stage 301 has icon 0, 302 has three daily times and boss
        // 3001, and 307 needs level 40 where the others need level 1.
        for (uint32_t i = 1; i <= 7; ++i)
            maps += StageRow(300 + i, 3, 1, i == 7 ? 40 : 1, i == 1 ? "0" : "icon_stage", i == 2 ? 3 : 0,
                             i == 2 ? 3001 : 0);
        maps += StageRow(501, 14, 50, 1);
        // The tables go in before the proxy, the controller and the screens exist, so these read
        // the rows above from the start.
        world.overrides->Put("config/map", maps);
        // OpenDay lists all seven days, so the chapters do not depend on the weekday of the run.
        // Chapter 1 has two entries a day; chapter 50 has one and names hero 101, which Player
        // gives by default.
        world.overrides->Put("config/festivity",
                             "FestivityID,EnterCount,FesDes,FunctionId,Country,MapList,OpenDay,GodHero\n"
                             "1,2,0,30,0,301;302;303;304;305;306;307,1;2;3;4;5;6;7,\n"
                             "50,1,0,30,1,501,1;2;3;4;5;6;7,101\n");
        // The stage rows leave their MapReward cell at 0, so they all share this row. Its 100 of
        // sub-id 103 and 20 of sub-id 101 are the gold and experience that the estimate test
        // expects.
        world.overrides->Put(
            "config/mapreward",
            "RewardID,FDReward,StaticRewards,ClassicReward\n0,1:104:50,1:103:100;1:101:20,2:5001:1\n");
        chapters = world.root->AddComponent<Zel::MapNew::Model::MapProxy>();
        campaign = world.root->AddComponent<Zel::MapNew::Controller::MapController>();
        sendSeam.emplace([this](const google::protobuf::Message& m) {
            // The message is only borrowed during the call, so a copy is kept. New() makes an
            // object of the same concrete type, which lets the dynamic_casts in the tests tell the
            // requests apart.
            std::shared_ptr<google::protobuf::Message> copy(m.New());
            copy->CopyFrom(m);
            sent.push_back(copy);
        });
        world.Step();
        Zel::MapNew::RegisterHubViews();
        Zel::MapNew::View::RegisterCampaignViews();
    }

    // Sets up the player and then works out the chapters again, because a stage's lock depends on
    // the level. Call it before Open; a second call with another level moves the locks.
    void Player(uint32_t level, const std::vector<uint32_t>& formation = {101}) {
        world.Player(level, {{101, 10}}, formation);
        chapters->FixPlayerAllActivityMapInfo(nullptr, true);
    }

    // Opens the screen as the chapter selection does, with an optional stage, and runs its first frame.
    ActivityChapterInfoView* Open(uint32_t festivity, uint32_t stage = 0) {
        auto info = chapters->GetActivityInfo(festivity);
        auto* view = world.ui->Open<ActivityChapterInfoView>(ActivityChapterInfoView::m_strPrefabPath);
        if (!view)
            return nullptr;
        // The chapter and its refresh type go in before the stage, and all of it before the first
        // frame, which then builds the list from complete data.
        view->SetActivityInfoAndType(info, Zel::MapNew::Model::MapProxy::GetRefershTypeById(festivity));
        // Stage 0 means that none is given, and the screen chooses one itself.
        if (stage != 0)
            view->MapInfo(chapters->GetMapInfo(stage, true));
        world.Step(2);
        return view;
    }
    void Close() {
        world.ui->Close(ActivityChapterInfoView::m_strPrefabPath, true);
        // One step lets the close finish before a test opens the same path again.
        world.Step();
    }
    // Counts over the whole test, not since the last tap, so the expected figure stays at 1 when a
    // later tap must send nothing.
    size_t Challenges() const {
        size_t n = 0;
        for (const auto& m : sent)
            n += dynamic_cast<P::CLIENT2LOBBY_ChallengeInstanceReq*>(m.get()) != nullptr;
        return n;
    }
    std::string LastFlyWord() {
        // Takes the last FlyWord found under the root as the newest, and gives an empty text when
        // there is none.
        auto words = world.root->GetComponentsInChildren<Zel::UI::FlyWord>();
        return words.empty() ? std::string() : words.back()->text;
    }
    static Ids ButtonIds(const ActivityChapterInfoView* view) {
        Ids ids;
        for (MapBtnView* b : view->Buttons()) ids.push_back(b->MapInfo()->MapId());
        return ids;
    }
    static bool Active(Engine::SceneObject* root, const char* path) {
        // A missing object counts as inactive, so a false answer does not tell a hidden widget
        // from a path that does not exist. Parents are not looked at: only the object's own flag
        // counts.
        Engine::SceneObject* o = root->Find(path);
        return o && o->activeSelf();
    }
    static std::string Text(Engine::SceneObject* root, const char* path) {
        // The path must exist and carry a label; nothing is checked here, unlike in Active.
        return root->Find(path)->GetComponent<Engine::UILabel>()->text();
    }
};

TEST_F(ActivityChapter, ListsTheStagesWithTheirLocksAndChoosesTheReturningOrLastUnlockedStage) {
    // `given` is the stage handed to Open, with 0 for none; `scrolled` says whether the list must
    // have moved to bring the chosen button into view.
    struct Case {
        const char* name;
        uint32_t level;
        uint32_t given;
        uint32_t chosen;
        bool scrolled;
    };
    // At level 30 stage 307, which needs 40, is locked, so 306 is the last one open. At level 0
    // even the level 1 stages are locked and the choice falls back to 301. A given stage wins over
    // the last unlocked one.
    const Case cases[] = {
        {"last unlocked, sixth in the list", 30, 0, 306, true},
        {"returning stage before a later unlocked one", 30, 302, 302, false},
        {"returning stage at index 4", 30, 305, 305, false},
        {"nothing unlocked: the first", 0, 0, 301, false},
        {"everything unlocked", 40, 0, 307, true},
    };
    std::vector<float> listY;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player(c.level);
        ActivityChapterInfoView* view = Open(1, c.given);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->CurrentMapSubType(), EMapSubType::Activity);
        EXPECT_EQ(ButtonIds(view), (Ids{301, 302, 303, 304, 305, 306, 307}));
        ASSERT_NE(view->MapBtnView(), nullptr);
        EXPECT_EQ(view->MapBtnView()->MapInfo()->MapId(), c.chosen);
        EXPECT_EQ(view->MapInfo()->MapId(), c.chosen);
        int marks = 0;
        for (MapBtnView* b : view->Buttons()) {
            Engine::SceneObject* o = b->gameObject();
            const bool locked = b->MapInfo()->isLock();
            // Reaching the level is enough: at 40 the stage that needs 40 is open, at 39 it would
            // not be.
            EXPECT_EQ(locked, c.level < b->MapInfo()->data->enterPlayerLv);
            EXPECT_EQ(Active(o, "m_lbUnlockCondition"), locked);
            EXPECT_EQ(Active(o, "consumeStaminaNode"), !locked);
            EXPECT_EQ(Active(o, "m_mapLevel"), !locked);
            EXPECT_FALSE(Active(o, "m_arrStar/star1"));
            marks += Active(o, "currentChosenStageMark");
        }
        // Counted over all the buttons, so a mark left behind on another one fails, not just a
        // missing mark.
        EXPECT_EQ(marks, 1);
        EXPECT_TRUE(Active(view->MapBtnView()->gameObject(), "currentChosenStageMark"));
        // Read before Close, since the list goes away with the screen. The positions are compared
        // after all the cases have run.
        listY.push_back(view->gameObject()->Find("core/left/m_svMapList")->localPosition().y);
        // The object that the buttons are made from stays hidden, or it would show as an extra
        // stage.
        EXPECT_FALSE(view->gameObject()->Find("core/left/m_T_MapBtn")->activeSelf());
        Close();
    }
    // Unscrolled lists stay where they were reset to; the others moved to their chosen button.
    ASSERT_EQ(listY.size(), std::size(cases));
    // Case 1, with stage 302 near the top, gives the resting position. Cases 0 and 4, which choose
    // the sixth and seventh button, must differ from it; cases 2 and 3 must match it.
    for (size_t i = 0; i < listY.size(); ++i)
        EXPECT_EQ(listY[i] != listY[1], cases[i].scrolled) << cases[i].name;
}

TEST_F(ActivityChapter, TappingAStageChoosesItAndALockedStageFliesItsReason) {
    Player(30);
    ActivityChapterInfoView* view = Open(1, 302);
    ASSERT_NE(view, nullptr);
    std::vector<MapBtnView*> buttons = view->Buttons();
    ASSERT_EQ(buttons.size(), 7u);
    // The seventh button lies outside the list's clip until scrolled to; the view's handler is what it calls.
    view->ClickMapBtn(buttons[6]);
    EXPECT_FALSE(buttons[6]->MapInfo()->LockReason().empty());
    EXPECT_EQ(LastFlyWord(), buttons[6]->MapInfo()->LockReason());
    EXPECT_EQ(view->MapInfo()->MapId(), 302u);
    // Index 3 is stage 304. The choice moves there, and the mark must leave index 1, where stage
    // 302 was chosen on opening.
    world.Tap(buttons[3]->gameObject());
    EXPECT_EQ(view->MapInfo()->MapId(), 304u);
    EXPECT_TRUE(Active(buttons[3]->gameObject(), "currentChosenStageMark"));
    EXPECT_FALSE(Active(buttons[1]->gameObject(), "currentChosenStageMark"));
    // A stage icon "0" shows the stage number instead of an icon.
    EXPECT_FALSE(Active(buttons[0]->gameObject(), "m_spMapIcon"));
    EXPECT_TRUE(Active(buttons[1]->gameObject(), "m_spMapIcon"));
    // A level up refills the buttons' locks and keeps the choice.
    world.game->SetBaseRes(Zel::Game::EBaseResType::Level, 40);
    chapters->FixPlayerAllActivityMapInfo(nullptr, false);
    world.game->setBaseResHandler.Invoke(Zel::Game::EBaseResType::Level, 30, 40);
    EXPECT_FALSE(view->Buttons()[6]->MapInfo()->isLock());
    EXPECT_TRUE(Active(view->Buttons()[6]->gameObject(), "consumeStaminaNode"));
    EXPECT_EQ(view->MapInfo()->MapId(), 304u);
    // `buttons` was taken before the level up, so this also shows that the existing buttons are
    // refilled and not replaced.
    EXPECT_TRUE(Active(buttons[3]->gameObject(), "currentChosenStageMark"));
}

TEST_F(ActivityChapter, EstimatesFollowTheStarsAndAreNeverMultiplied) {
    Player(30);
    ActivityChapterInfoView* view = Open(1, 301);
    ASSERT_NE(view, nullptr);
    // Without stars the estimate holds no gold, and the reward caption uses a different word from
    // the one shown once the stage has stars.
    EXPECT_EQ(view->GetCorrespondingRewardGold().count, 0u);
    EXPECT_EQ(Text(view->gameObject(), "core/right/m_RewardTypeLabel"), FormationWorld::Word(10170214));
    // Writes the stars straight into the stage that the screen shows. Nothing announces this, so
    // the click on the already chosen button makes the screen read them again.
    view->MapInfo()->m_uiStar = 3;
    view->ClickMapBtn(view->Buttons()[0]);
    EXPECT_EQ(view->GetCorrespondingRewardGold().count, 100u);
    EXPECT_EQ(view->GetCorrespondingRewardExp().count, 20u);
    EXPECT_EQ(Text(view->gameObject(), "core/right/m_containerPassReward/m_lbRewardGold"), "100");
    EXPECT_EQ(Text(view->gameObject(), "core/right/m_RewardTypeLabel"), FormationWorld::Word(10170213));
    // Sub-ids 101 and 103 are the experience and gold that have their own labels, so the list of
    // drops must not repeat them.
    for (const auto& r : view->ShownDrops()) EXPECT_TRUE(r.subId != 101 && r.subId != 103);
}

TEST_F(ActivityChapter, TheChallengeButtonSendsOneRequestPerScreenWithinTheDaysTimes) {
    Player(30);
    ActivityChapterInfoView* view = Open(1, 302);
    ASSERT_NE(view, nullptr);
    Engine::SceneObject* fight = view->gameObject()->Find("core/right/buttons/m_FightBtn");
    world.Tap(fight);
    ASSERT_EQ(Challenges(), 1u);
    EXPECT_EQ(dynamic_cast<P::CLIENT2LOBBY_ChallengeInstanceReq*>(sent.back().get())->instanceid(), 302u);
    // The flag is set by the first tap and blocks the second, so a quick double tap cannot send
    // two requests.
    EXPECT_TRUE(view->hasClickedFight);
    world.Tap(fight);
    EXPECT_EQ(Challenges(), 1u);
    // Even a refused challenge leaves this screen's button inert; a new screen starts clear.
    P::LOBBY2CLIENT_ChallengeInstanceRet refused;
    refused.set_ret(10180006);
    world.Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_CHALLENGE_INSTANCE_RET), refused);
    world.Step();
    world.Tap(fight);
    EXPECT_EQ(Challenges(), 1u);
    Close();
    // `view` is assigned again because the old screen was closed; the pointer from before must not
    // be used after that.
    view = Open(1, 302);
    EXPECT_FALSE(view->hasClickedFight);
    // Two daily times and one bought: three used asks to buy instead of challenging.
    world.game->SetBuyTimes(ERefershType::BuyMapTimes, 1);
    world.game->SetRefreshCount(ERefershType::BuyMapTimes, 3);
    world.Tap(view->gameObject()->Find("core/right/buttons/m_FightBtn"));
    EXPECT_EQ(Challenges(), 1u);
    EXPECT_TRUE(world.ui->IsOpening(Zel::UI::SelectView::PATH));
    // Asking to buy does not set the flag, so the button still works on this screen once times
    // have been bought.
    EXPECT_FALSE(view->hasClickedFight);
}

TEST_F(ActivityChapter, AnEmptyFormationIsRefusedWithItsWord) {
    Player(30, {});
    // No stage is given, so the screen picks an unlocked one itself, and the empty formation is
    // the only thing in the way.
    ActivityChapterInfoView* view = Open(1);
    ASSERT_NE(view, nullptr);
    world.Tap(view->gameObject()->Find("core/right/buttons/m_FightBtn"));
    EXPECT_EQ(Challenges(), 0u);
    EXPECT_EQ(LastFlyWord(), FormationWorld::Word(10170031));
}

TEST_F(ActivityChapter, RemainingTimesFollowPurchasesAndTheBuyButtonAsksTheController) {
    Player(30);
    world.game->SetBuyTimes(ERefershType::BuyMapTimes, 1);
    world.game->SetRefreshCount(ERefershType::BuyMapTimes, 2);
    ActivityChapterInfoView* view = Open(1);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->RefreshType(), ERefershType::BuyMapTimes);
    // Two daily times plus one bought, less two used, leaves 1. With a second one bought it is 2,
    // and with nine used it stops at 0. The second figure stays at the daily 2 and does not count
    // purchases.
    EXPECT_EQ(Text(view->gameObject(), "core/left/lbActivityRemainTimes"),
              GameBase::Language::Language::GetLanguageById(10170209, 1, 2));
    world.game->SetBuyTimes(ERefershType::BuyMapTimes, 2);
    // The new count is stored first; the delegate then makes the open screen write its label
    // again.
    world.game->refreshPurchaseTimesDelegate.Invoke();
    EXPECT_EQ(Text(view->gameObject(), "core/left/lbActivityRemainTimes"),
              GameBase::Language::Language::GetLanguageById(10170209, 2, 2));
    // More used than held shows none left, not a wrapped figure.
    world.game->SetRefreshCount(ERefershType::BuyMapTimes, 9);
    world.game->refreshPurchaseTimesDelegate.Invoke();
    EXPECT_EQ(Text(view->gameObject(), "core/left/lbActivityRemainTimes"),
              GameBase::Language::Language::GetLanguageById(10170209, 0, 2));
    EXPECT_TRUE(Active(view->gameObject(), "core/left/BuyTimesBtn"));
    // Tapping the button opens the question and buys nothing yet: the purchase waits for the
    // player's answer.
    world.Tap(view->gameObject()->Find("core/left/BuyTimesBtn"));
    EXPECT_TRUE(world.ui->IsOpening(Zel::UI::SelectView::PATH));
}

TEST_F(ActivityChapter, AGodChallengeChapterHidesItsBuyButtonAndCountsVipAndBoughtTimes) {
    Player(30);
    world.game->SetBuyTimes(ERefershType::GodChallengeMapTimes, 1);
    ActivityChapterInfoView* view = Open(50);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->CurrentMapSubType(), EMapSubType::GodChallenge);
    EXPECT_EQ(static_cast<uint32_t>(view->RefreshType()), 128u);
    EXPECT_FALSE(Active(view->gameObject(), "core/left/BuyTimesBtn"));
    EXPECT_FALSE(Active(view->gameObject(), "core/left/lbActivityRemainTimes"));
    EXPECT_EQ(view->MapInfo()->MapId(), 501u);
    // The limit is the VIP level's daily times plus the one bought.
    auto vip = Zel::Game::VipData::GetVipData(world.game->GetBaseRes(Zel::Game::EBaseResType::VipLevel));
    // Without a row for the VIP level the daily part counts as 0, which leaves a limit of 1 from
    // the purchase.
    const uint32_t limit = (vip ? vip->godChallengeMapTimes : 0) + 1;
    world.game->SetRefreshCount(ERefershType::GodChallengeMapTimes, limit);
    // Used times equal to the limit are refused and one fewer passes. The refused click leaves the
    // screen free to send, so the second click works without opening it again.
    view->ClickFight();
    EXPECT_EQ(Challenges(), 0u);
    world.game->SetRefreshCount(ERefershType::GodChallengeMapTimes, limit - 1);
    view->ClickFight();
    EXPECT_EQ(Challenges(), 1u);
}

TEST_F(ActivityChapter, TheChapterSelectionHandsTheChapterOver) {
    Player(30);
    auto* select = world.ui->Open<Zel::MapNew::View::SelectChallengeChapterView>(
        Zel::MapNew::View::SelectChallengeChapterView::PREFAB_PATH);
    ASSERT_NE(select, nullptr);
    // The selection screen shows several kinds of chapter; the grid looked up below belongs to the
    // activity kind, so the switch and the steps come first.
    select->SwitchMapType(EMapSubType::Activity);
    world.Step(2);
    Engine::SceneObject* grid = select->gameObject()->Find("core/activity/sv/grid");
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(grid->Find("chapter1"), nullptr);
    // The grid's children are named after the chapter, so chapter 1 is found by name and not by
    // its position.
    select->ClickChapterBtn(grid->Find("chapter1")->GetComponent<Zel::MapNew::View::ChapterBtnView>());
    world.Step(2);
    auto* view = world.ui->Get<ActivityChapterInfoView>(ActivityChapterInfoView::m_strPrefabPath);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->ActivityInfo(), nullptr);
    EXPECT_EQ(view->ActivityInfo()->ChapterId(), 1u);
    EXPECT_EQ(view->RefreshType(), ERefershType::BuyMapTimes);
    EXPECT_EQ(view->Buttons().size(), 7u);
    // Closed here so that the Get below finds the screen opened by OpenChapter and not the one
    // from the click.
    Close();
    // The way back from a battle opens the chapter with the stage fought chosen.
    campaign->OpenChapter(EMapSubType::Activity, 1, 302);
    world.Step(2);
    view = world.ui->Get<ActivityChapterInfoView>(ActivityChapterInfoView::m_strPrefabPath);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->ActivityInfo(), nullptr);
    EXPECT_EQ(view->ActivityInfo()->ChapterId(), 1u);
    ASSERT_NE(view->MapBtnView(), nullptr);
    EXPECT_EQ(view->MapBtnView()->MapInfo()->MapId(), 302u);
}

TEST_F(ActivityChapter, OpenedWithoutAChapterOrWithABadStageItLogsAndStaysUsable) {
    Player(30);
    auto* view = world.ui->Open<ActivityChapterInfoView>(ActivityChapterInfoView::m_strPrefabPath);
    ASSERT_NE(view, nullptr);
    // Neither the chapter nor the stage is set. The screen must run its frames with an empty list,
    // and the clicks below must do nothing.
    view->SetActivityInfoAndType(nullptr, ERefershType::BuyMapTimes);
    view->MapInfo(nullptr);
    world.Step(20);
    EXPECT_TRUE(view->Buttons().empty());
    view->ClickFight();
    view->ClickMapBtn(nullptr);
    EXPECT_EQ(Challenges(), 0u);
    Close();
    // A chapter naming a stage the map table lacks lists the stages it has.
    world.overrides->Put("config/festivity",
                         "FestivityID,EnterCount,FesDes,FunctionId,Country,MapList,OpenDay\n"
                         "3,2,0,30,0,301;999;302,1;2;3;4;5;6;7\n");
    // Rows already read are kept, so they are cleared before the chapters are worked out again;
    // otherwise chapter 3 from the new table would not be found.
    Zel::MapNew::Model::ActivityData::Clear();
    chapters->FixPlayerAllActivityMapInfo(nullptr, true);
    view = Open(3);
    ASSERT_NE(view, nullptr);
    // Stage 999 has no row in the map table. It is left out, and the stages around it keep their
    // order.
    EXPECT_EQ(ButtonIds(view), (Ids{301, 302}));
}

// The list and hero backgrounds and the halo come through the language folders: the edition's own picture
// wins over the plain one, and a missing one is logged and leaves its widget empty.
TEST_F(ActivityChapter, ThePicturesComeFromTheLanguageFoldersAndAMissingOneIsLogged) {
    const std::string listBg = "texture/wujiang_huawen_bg", heroBg = "texture/wujiang_xinxibg",
                      halo = "texture/guanka_chuzhan_guangquan";
    ZelTest::Pictures pictures;
    // The list background exists only as the plain picture, the hero background in both places
    // with different widths, and the halo nowhere. The width therefore tells which file was used:
    // 96 for the language folder, 64 for the plain one.
    pictures.Put(listBg, 64, 32);
    pictures.Put("i18n_default/" + heroBg, 96, 48);
    pictures.Put(heroBg, 64, 32);
    Player(30);
    // Starts before Open, because the missing halo is logged while the screen opens and runs its
    // first frames.
    ZelTest::LogCapture logs;
    ActivityChapterInfoView* view = Open(1, 301);
    ASSERT_NE(view, nullptr);
    auto texture = [&](const char* path) {
        return view->gameObject()->Find(path)->GetComponent<Engine::UITexture>();
    };
    for (const auto& [path, picture, width] :
         {std::tuple{"core/left/textureListBg", listBg, 64},
          std::tuple{"core/right/textureHeroBg", heroBg, 96}, std::tuple{"m_textureBg", std::string(), 0}}) {
        SCOPED_TRACE(path);
        ASSERT_NE(texture(path), nullptr);
        // The texture keeps the plain name even when the picture came from the language folder, so
        // this check alone could not tell them apart. The missing halo leaves no name and width 0.
        EXPECT_EQ(texture(path)->mainTexture(), picture);
        EXPECT_EQ(texture(path)->textureWidth(), width);
    }
    EXPECT_TRUE(logs.Contains("no texture " + halo));
}

// The reset's confirmation spends diamonds: with enough it asks the server, with too few it shows the ways of
// getting diamonds and sends nothing.
TEST_F(ActivityChapter, AResetWithTooFewDiamondsOpensTheDiamondTips) {
    // The first figure, 50, is the price of the first reset, so 49 diamonds are one too few and 50
    // are just enough.
    world.overrides->Put("config/refresh", "RefreshType,RefreshValue\n9,50;100\n");
    std::vector<std::pair<Zel::Game::GameResData, Zel::Game::ResTipsType>> tips;
    // Puts the shared function back when the test ends. It is declared after `tips`, so it acts
    // while the vector captured by the replacement still exists.
    TestSupport::Restore keep(Zel::UI::UIUtil::showResTips);
    Zel::UI::UIUtil::showResTips = [&tips](const Zel::Game::GameResData& res, Zel::Game::ResTipsType type) {
        tips.emplace_back(res, type);
    };
    auto resets = [&] {
        size_t n = 0;
        for (const auto& m : sent)
            n += dynamic_cast<P::CLIENT2LOBBY_ResetEvaluationTimes_Req*>(m.get()) != nullptr;
        return n;
    };
    Player(30);
    ActivityChapterInfoView* view = Open(1, 301);
    ASSERT_NE(view, nullptr);
    world.game->SetBaseRes(Zel::Game::EBaseResType::Diamond, 49);
    view->ClickConfimResetMap();
    EXPECT_EQ(resets(), 0u);
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0].first.eGameResType, Zel::Game::EGameResType::RES);
    EXPECT_EQ(tips[0].first.subId, static_cast<uint32_t>(Zel::Game::EBaseResType::Diamond));
    EXPECT_EQ(tips[0].second, Zel::Game::ResTipsType::Lack);
    world.game->SetBaseRes(Zel::Game::EBaseResType::Diamond, 50);
    view->ClickConfimResetMap();
    EXPECT_EQ(resets(), 1u);
    // The paid reset adds no second tip: a click leads either to the tips or to the request, not
    // to both.
    EXPECT_EQ(tips.size(), 1u);
}

// The operations the screen offers without subscribing them: the boss row and figure of the chosen stage,
// the sweeps one tap could run, the times-up and required-hero queries, and the answers to a reset, a closed
// sweep screen and an activity notice.
TEST_F(ActivityChapter, TheOfferedOperationsFollowTheShownStageAndChapter) {
    Player(30);
    ActivityChapterInfoView* view = Open(1, 301);
    ASSERT_NE(view, nullptr);
    world.Step(30);  // the boss figure comes 0.4 s after the first frame
    // A stage without a boss leaves both the row and the figure null, so code that uses them must
    // check first.
    EXPECT_EQ(view->_enemyData, nullptr) << "stage 301 names no boss";
    EXPECT_EQ(view->_soldierInstance.get(), nullptr);
    view->ClickMapBtn(view->Buttons()[1]);
    ASSERT_NE(view->_enemyData, nullptr);
    EXPECT_EQ(view->_enemyData->id, 3001u);
    ASSERT_NE(view->_soldierInstance.get(), nullptr);
    EXPECT_EQ(view->_soldierInstance->gameObject()->parent(),
              view->gameObject()->Find("core/mid/m_tranChapterModelRoot"));

    // Stage 302 allows three a day and costs nothing: the times left decide, at most 10.
    auto stage = view->MapInfo();
    ASSERT_EQ(stage->MapId(), 302u);
    for (const auto& [used, times, up] : {std::tuple{0u, 3u, false}, std::tuple{2u, 1u, false},
                                          std::tuple{3u, 0u, true}, std::tuple{5u, 0u, true}}) {
        SCOPED_TRACE(used);
        // `stage` is the object that the screen itself shows, so writing the used times here
        // changes what the three queries answer. Five used of three gives 0 and does not wrap.
        stage->m_uiChallengeTimes = used;
        EXPECT_EQ(view->GetDisplayCanChallengeTimes(), times);
        EXPECT_EQ(view->CalcCanChallengeTimes(), times);
        EXPECT_EQ(view->TimesUp(), up);
    }
    view->ClickMapBtn(view->Buttons()[0]);
    // Stage 301 has 0 daily times in its row, which means no limit, so only the cap of 10 holds.
    EXPECT_EQ(view->GetDisplayCanChallengeTimes(), 10u) << "no daily limit";
    EXPECT_TRUE(view->RequiredGodHeroNotFit()) << "an activity screen";

    // A reset of the shown stage re-reads it and hides the reset button; another stage's changes nothing.
    Engine::SceneObject* reset = view->gameObject()->Find("core/right/buttons/resetBtn");
    ASSERT_NE(reset, nullptr);
    // Switched on by hand so that hiding it can be seen. Stage 301 is shown, so the answer for 302
    // must leave the button alone.
    reset->SetActive(true);
    view->Proc_RestMapEvaluationTimes(302);
    EXPECT_TRUE(reset->activeSelf());
    // Keeps the earlier stage object alive, so its id can still be compared after the screen has
    // read the stage again.
    const auto before = view->MapInfo();
    view->Proc_RestMapEvaluationTimes(301);
    EXPECT_FALSE(reset->activeSelf());
    EXPECT_EQ(view->MapInfo(), chapters->GetMapInfo(301, true));
    EXPECT_EQ(view->MapInfo()->MapId(), before->MapId());
    reset->SetActive(true);
    EXPECT_TRUE(view->OnCloseClearMapView(nullptr));
    EXPECT_FALSE(reset->activeSelf());

    // A notice of another chapter, or one that opens this chapter, keeps the screen; one that closes it
    // closes the screen.
    view->Proc_ActivityNotify(2, false);
    view->Proc_ActivityNotify(1, true);
    world.Step();
    EXPECT_TRUE(world.ui->IsOpening(ActivityChapterInfoView::m_strPrefabPath));
    view->Proc_ActivityNotify(1, false);
    world.Step();
    EXPECT_FALSE(world.ui->IsOpening(ActivityChapterInfoView::m_strPrefabPath));
}

// In a god challenge the required hero of the stage decides: owned or not.
TEST_F(ActivityChapter, AGodChallengeAsksWhetherThePlayerOwnsTheStagesHero) {
    Player(30);
    ActivityChapterInfoView* view = Open(50);
    ASSERT_NE(view, nullptr);
    // The answer is true while the player owns hero 101, which Player gave, and false once the
    // hero is removed. Go by these values when calling it. It is worked out at each call, so the
    // screen need not be opened again.
    EXPECT_TRUE(view->RequiredGodHeroNotFit());
    ASSERT_TRUE(world.heroes->RemoveHero(101));
    EXPECT_FALSE(view->RequiredGodHeroNotFit());
}

}  // namespace

// Each widget of the screen is held as a member bound to its own layout object when the screen wakes.
TEST_F(ActivityChapter, TheWidgetsAreMembersBoundToTheirLayoutObjects) {
    Player(30);
    ActivityChapterInfoView* view = Open(1, 301);
    ASSERT_NE(view, nullptr);
    Engine::SceneObject* root = view->gameObject();
    // Pairs each member with the path below the screen's root where its object must sit. A widget
    // moved or renamed in the layout has to be changed here too.
    const TestSupport::BoundMember widgets[] = {
        {&view->m_tranChapterModelRoot, "core/mid/m_tranChapterModelRoot"},
        {&view->m_textureBg, "m_textureBg"},
        {&view->textureHeroBg, "core/right/textureHeroBg"},
        {&view->textureListBg, "core/left/textureListBg"},
        {&view->nextBossNameLabel, "core/right/nextBossNameLabel"},
        {&view->m_lbNextBossMapDescription, "core/right/m_lbNextBossMapDescription"},
        {&view->myPowerLabel, "core/right/myPowerLabel"},
        {&view->recommendPowerLabel, "core/right/recommendPowerLabel"},
        {&view->m_containerPassReward, "core/right/m_containerPassReward"},
        {&view->m_lbRewardExp, "core/right/m_containerPassReward/m_lbRewardExp"},
        {&view->m_sprRewardGold, "core/right/m_containerPassReward/m_sprRewardGold"},
        {&view->m_lbRewardGold, "core/right/m_containerPassReward/m_lbRewardGold"},
        {&view->m_RewardTypeLabel, "core/right/m_RewardTypeLabel"},
        {&view->svRewards, "core/right/svRewards"},
        {&view->gdRewards, "core/right/svRewards/gdRewards"},
        {&view->m_FightBtn, "core/right/buttons/m_FightBtn"},
        {&view->m_lbFight, "core/right/buttons/m_FightBtn/m_lbFight"},
        {&view->m_lbSetHero, "core/right/buttons/m_SetFormationBtn/m_lbSetHero"},
        {&view->m_lbClearMap, "core/right/buttons/m_lbClearMap"},
        {&view->m_lbResetMap, "core/right/buttons/resetBtn/m_lbResetMap"},
        {&view->m_svMapList, "core/left/m_svMapList"},
        {&view->m_gdMapList, "core/left/m_svMapList/m_gdMapList"},
        {&view->m_T_MapBtn, "core/left/m_T_MapBtn"},
        {&view->m_lbActivityDescription, "core/left/m_lbActivityDescription"},
        {&view->lbActivityRemainTimes, "core/left/lbActivityRemainTimes"},
        {&view->BuyTimesBtn, "core/left/BuyTimesBtn"},
    };
    // A fatal failure inside the helper ends only the helper; this macro makes it end the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(TestSupport::ExpectBoundAt(root, widgets));
    // The panel sits on the root itself and has no path below it, so it is checked apart from the
    // table.
    EXPECT_EQ(view->uiPanel.get(), root->GetComponent<Engine::UIPanel>());
    ASSERT_NE(view->uiPanel.get(), nullptr);
    // Each stage button holds its own parts, not the template's.
    ASSERT_FALSE(view->Buttons().empty());
    // The paths are looked up from each button's own object, so a part still bound to the template
    // or to a neighbour fails.
    for (MapBtnView* b : view->Buttons()) {
        Engine::SceneObject* button = b->gameObject();
        SCOPED_TRACE(button->name());
        const TestSupport::BoundMember parts[] = {
            {&b->m_spBG, "m_spBG"},
            {&b->m_lbMapIdx, "m_lbMapIdx"},
            {&b->m_spMapIcon, "m_spMapIcon"},
            {&b->m_lbMapName, "m_lbMapName"},
            {&b->m_spLock, "m_spLock"},
            {&b->m_spBossMapMask, "m_spBossMapMask"},
            {&b->m_lbUnlockCondition, "m_lbUnlockCondition"},
            {&b->m_mapLevel, "m_mapLevel"},
            {&b->consumeStaminaNode, "consumeStaminaNode"},
            {&b->m_lbConsumeStamina, "consumeStaminaNode/m_lbConsumeStamina"},
            {&b->m_lbStaminaCost, "consumeStaminaNode/m_lbStaminaCost"},
            {&b->currentChosenStageMark, "currentChosenStageMark"},
            {&b->m_goNewMapIndicator, "m_goNewMapIndicator"},
        };
        ASSERT_NO_FATAL_FAILURE(TestSupport::ExpectBoundAt(button, parts));
        // The size is asserted before the loop indexes the array. Objects count from 1 and the
        // array from 0, so m_arrStar[0] belongs to star1 and m_arrStar[2] to star3.
        ASSERT_EQ(b->m_arrStar.size(), 3u);
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(TestSupport::BoundObject(b->m_arrStar[k - 1]),
                      button->Find("m_arrStar/star" + std::to_string(k)));
    }
}
