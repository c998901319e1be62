/*
 * Exercises the stage detail screen and the overwhelm panel from the player's side: open, tap,
 * then look at the widgets and at the requests that went out. The StageDetail fixture puts a send
 * seam in place of the network, so a request ends up as a copy in sent, and the tests play the
 * server by notifying a reply or by invoking the controller's delegate. Some state is static and
 * outlives a test, such as the clicked-fight flag, the guide and tips flags and the function
 * table; the fixture or the test that touches it puts it back. The player has to be set before a
 * screen is opened.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "campaign/hub/ChapterInfoDetailView.h"
#include "campaign/hub/HubViews.h"
#include "campaign/hub/NianYaMapView.h"
#include "campaign/mapnew/MapController.h"
#include "campaign/mapnew/MapInfo.h"
#include "campaign/mapnew/MapProxy.h"
#include "campaign/mapnew/RegisterCampaignViews.h"
#include "engine/Log.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "features/CampaignLinks.h"
#include "framework/lang/Language.h"
#include "framework/net/CommandName.h"
#include "game/FunctionData.h"
#include "game/SendSeam.h"
#include "items/tips/LevelUpAlertTipsView.h"
#include "protocol/proto/battle.pb.h"
#include "tests/campaign/map/FormationWorld.h"
#include "tests/support/BoundMembers.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Pictures.h"
#include "tests/support/Restore.h"
#include "tests/support/SourcePaths.h"
#include "ui/alert/FlyWord.h"
#include "ui/component/GameResBigView.h"
#include "ui/util/UIUtil.h"
#include "ui/widgets/RechargeTipsView.h"

namespace {

using FormationTest::FormationWorld;
using Zel::MapNew::View::ChapterInfoDetailView;
namespace P = Zel::Protocol;

// The stage detail screen of a campaign stage, over the campaign's model and controller; the requests the
// controller sends are kept.
class StageDetail : public ::testing::Test {
protected:
    FormationWorld world;
    Zel::MapNew::Controller::MapController* campaign = nullptr;
    // Copies of the requests in the order they were sent; tests that care about a single action
    // clear it first.
    std::vector<std::shared_ptr<google::protobuf::Message>> sent;
    // Optional because it is installed in SetUp, not on construction. It is declared last so that
    // it is destroyed first: its callback writes to sent through this.
    std::optional<Zel::Game::SendSeam> sendSeam;  // every request sent, recorded instead

    void SetUp() override {
        world.root->AddComponent<Zel::MapNew::Model::MapProxy>();
        campaign = world.root->AddComponent<Zel::MapNew::Controller::MapController>();
        sendSeam.emplace([this](const google::protobuf::Message& m) {
            // New() makes an empty message of the same concrete type as m, which is what lets the
            // dynamic_casts in the tests find the request type again. The copy outlives the
            // sender's message.
            std::shared_ptr<google::protobuf::Message> copy(m.New());
            copy->CopyFrom(m);
            sent.push_back(copy);
        });
        // The seam is already in place here, so a request sent during this first frame is recorded
        // too.
        world.Step();
        Zel::MapNew::RegisterHubViews();
        Zel::MapNew::View::RegisterCampaignViews();
        // The flag is static. Left true by an earlier test, it would make the first tap on the
        // fight button send nothing, so it is cleared both before and after a test.
        ChapterInfoDetailView::hasClickedFight = false;
    }
    void TearDown() override { ChapterInfoDetailView::hasClickedFight = false; }

    // The screen of stage 101 of the content pack.
    ChapterInfoDetailView* Open(uint32_t stars) {
        auto mi = std::make_shared<Zel::MapNew::Model::MapInfo>(101);
        mi->m_uiStar = stars;
        mi->m_bLock = false;
        auto* view = world.ui->Open<ChapterInfoDetailView>(ChapterInfoDetailView::m_strPrefabPath);
        if (view)
            view->SetMapInfo(mi);
        world.Step(2);
        return view;
    }
    // Picks the challenge requests out of sent by their type and returns them as copies in sending
    // order. Other messages are skipped, so the counts in the tests are counts of challenges, not
    // of traffic.
    std::vector<P::CLIENT2LOBBY_ChallengeInstanceReq> Challenges() const {
        std::vector<P::CLIENT2LOBBY_ChallengeInstanceReq> out;
        for (const auto& m : sent)
            if (auto* req = dynamic_cast<P::CLIENT2LOBBY_ChallengeInstanceReq*>(m.get()))
                out.push_back(*req);
        return out;
    }
    std::string Text(ChapterInfoDetailView* view, const char* path) { return Text(view->gameObject(), path); }
    // The path is relative to the given object and must lead to an object with a UILabel; neither
    // lookup is checked for null.
    std::string Text(Engine::SceneObject* view, const char* path) {
        return view->Find(path)->GetComponent<Engine::UILabel>()->text();
    }
};

TEST_F(StageDetail, TheFightButtonOpensOneFightUntilTheReplyOrADailyRefresh) {
    world.Player(10, {{101, 10}}, {101});
    ChapterInfoDetailView* view = Open(0);
    ASSERT_NE(view, nullptr);
    Engine::SceneObject* fight = view->gameObject()->Find("core/right/buttons/m_FightBtn");
    // The number of challenges traces the lock: 1 after this tap, still 1 after the next, 2 once
    // the refusal has come in, and 3 after the daily refresh.
    world.Tap(fight);
    ASSERT_EQ(Challenges().size(), 1u);
    EXPECT_EQ(Challenges()[0].instanceid(), 101u);
    EXPECT_EQ(Challenges()[0].sweeptimes(), 0u);
    EXPECT_TRUE(ChapterInfoDetailView::hasClickedFight);
    world.Tap(fight);
    EXPECT_EQ(Challenges().size(), 1u);
    // Any reply to the challenge, even a refusal, frees the button.
    P::LOBBY2CLIENT_ChallengeInstanceRet refused;
    refused.set_ret(10180006);
    // The reply goes in under its command name, so it takes the route of a server message through
    // the listeners instead of calling the screen directly.
    world.Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_CHALLENGE_INSTANCE_RET), refused);
    world.Step();
    EXPECT_FALSE(ChapterInfoDetailView::hasClickedFight);
    world.Tap(fight);
    EXPECT_EQ(Challenges().size(), 2u);
    // The second challenge has had no reply at this point, so it is the refresh alone that frees
    // the button for the third.
    view->DailyRefresh();
    world.Tap(fight);
    EXPECT_EQ(Challenges().size(), 3u);
}

// The campaign hands the screen its stage: a second stage opened while the screen is open replaces the first.
TEST_F(StageDetail, ASecondStageOpenedWhileTheScreenIsOpenIsShown) {
    world.Player(30, {{101, 10}}, {101});
    // Builds an unlocked, isolated stage; the two differ in their id alone.
    auto stage = [](uint32_t id) {
        auto mi = std::make_shared<Zel::MapNew::Model::MapInfo>(id);
        mi->IsIsolatedMap(true);
        mi->m_bLock = false;
        return mi;
    };
    const auto first = stage(101), second = stage(102);
    campaign->OpenMapInfo(first);
    world.Step(2);
    auto* view = world.ui->Get<ChapterInfoDetailView>(ChapterInfoDetailView::m_strPrefabPath);
    ASSERT_NE(view, nullptr);
    // Shared pointers compare by address, so the screen must hold the very object that was handed
    // over, not an equal stage.
    EXPECT_EQ(view->MapInfo(), first);
    campaign->OpenMapInfo(second);
    world.Step(2);
    // The same view pointer shows that the open screen took the new stage and was not replaced by
    // a second instance.
    EXPECT_EQ(world.ui->Get<ChapterInfoDetailView>(ChapterInfoDetailView::m_strPrefabPath), view);
    EXPECT_EQ(view->MapInfo(), second);
}

// A stage without a boss row shows no boss part, and its details move to the middle.
TEST_F(StageDetail, AStageWithoutABossHidesTheBossPartAndCentresTheDetails) {
    world.Player(30, {{101, 10}}, {101});
    ChapterInfoDetailView* view = Open(0);  // the demo's stage 101 has no boss
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->_enemyData, nullptr);
    EXPECT_FALSE(view->gameObject()->Find("core/left")->activeSelf());
    EXPECT_EQ(view->gameObject()->Find("core/right")->localPosition(), (Engine::Vector3{0, 0, 0}));
    // Hiding the left part is not enough: no boss model may have been built under its root either.
    EXPECT_EQ(view->gameObject()->Find("core/left/m_tranChapterModelRoot")->childCount(), 0);
}

// A stage above the player's level closes the screen as its close button does: the close animation, then the
// reset of the guide flags the screen set when it opened.
TEST_F(StageDetail, AStageAboveThePlayersLevelClosesTheScreenThroughItsOwnClose) {
    // The level-up tips it opens mark the level-up guide as running for the process; the tests after this
    // one must not see it.
    TestSupport::Restore keepLevelUpGuide(Zel::Tips::View::LevelUpAlertTipsView::isLevelUPNewHand);
    world.Player(0, {{101, 10}}, {101});  // stage 101 asks for level 1
    ChapterInfoDetailView* view = Open(0);
    ASSERT_NE(view, nullptr);
    auto* game = Zel::Game::GameController::Instance();
    // Opening the screen must have set this flag, otherwise finding it false after the close would
    // prove nothing.
    ASSERT_TRUE(game->ShouldBlockMainUIGuideChecking);
    // Set by hand for the same reason: the reset at the close has something to clear.
    game->IsGuidingToBattle = true;
    world.Tap(view->gameObject()->Find("core/right/buttons/m_FightBtn"));
    EXPECT_TRUE(Challenges().empty());
    // The close plays its animation first, so enough frames are stepped for it to end before the
    // screen is looked up.
    world.Step(30);
    EXPECT_FALSE(world.ui->IsOpen(ChapterInfoDetailView::m_strPrefabPath));
    EXPECT_FALSE(game->ShouldBlockMainUIGuideChecking);
    EXPECT_FALSE(game->IsGuidingToBattle);
}

TEST_F(StageDetail, AnEmptyFormationIsRefusedWithItsWord) {
    // The last argument is the formation. It is empty here, while the tests that expect a fight
    // put 101 in it.
    world.Player(10, {{101, 10}}, {});
    ChapterInfoDetailView* view = Open(0);
    world.Tap(view->gameObject()->Find("core/right/buttons/m_FightBtn"));
    EXPECT_TRUE(Challenges().empty());
    // A refusal on the client must not set the flag: no request was sent, so no reply would come
    // to free the button.
    EXPECT_FALSE(ChapterInfoDetailView::hasClickedFight);
    // The flying text is created somewhere below the world's root, so it is searched for by
    // component; the last one found is taken as the newest.
    auto words = world.root->GetComponentsInChildren<Zel::UI::FlyWord>();
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(words.back()->text, FormationWorld::Word(10170031));
}

TEST_F(StageDetail, RewardsFollowTheStarsAndTheButtonsOpenTheFormation) {
    // The middle number of an entry is its sub id. The static entries 103 and 101 are the ones
    // that must be left out of the drops, which leaves one drop in both cases below.
    world.overrides->Put(
        "config/mapreward",
        "RewardID,FDReward,StaticRewards,ClassicReward\n0,1:104:50,1:103:100;1:101:20,2:5001:1\n");
    world.Player(10, {{101, 10}}, {101});
    struct Case {
        uint32_t stars;
        uint32_t caption;
        size_t drops;
    };
    // Without stars the caption is word 10170214, with 2 stars it is 10170213; the number of drops
    // is 1 either way.
    for (const Case& c : std::vector<Case>{{0, 10170214, 1}, {2, 10170213, 1}}) {
        SCOPED_TRACE(c.stars);
        ChapterInfoDetailView* view = Open(c.stars);
        EXPECT_EQ(Text(view, "core/right/m_RewardTypeLabel"), FormationWorld::Word(c.caption));
        // Exp and gold never count as drops.
        EXPECT_EQ(view->ShownDrops().size(), c.drops);
        for (const auto& r : view->ShownDrops()) EXPECT_TRUE(r.subId != 101 && r.subId != 103);
        // Each drop is a reward icon of its entry, with its count, tap tip and collider, at scale 85.
        Engine::SceneObject* grid = view->gameObject()->Find("core/right/svRewards/gdRewards");
        ASSERT_NE(grid, nullptr);
        const auto icons = grid->GetComponentsInChildren<Zel::UI::GameResBigView>();
        ASSERT_EQ(icons.size(), c.drops);
        for (size_t i = 0; i < icons.size(); ++i) {
            EXPECT_EQ(icons[i]->GameResData().subId, view->ShownDrops()[i].subId);
            EXPECT_EQ(icons[i]->Scale(), 85.0f);
            EXPECT_TRUE(icons[i]->isShowCount);
            EXPECT_TRUE(icons[i]->isShowTip);
            EXPECT_TRUE(icons[i]->isEnabledCollider);
        }
        // Ties the gold label to the amount in both directions: a count of 0 must hide it, and
        // another count must show it.
        EXPECT_EQ(view->GetCorrespondingRewardGold().count == 0,
                  !view->gameObject()->Find("core/right/m_containerPassReward/m_lbRewardGold")->activeSelf());
        // Closed before the next case, so that its Open starts a new screen with the other star
        // count.
        world.ui->Close(ChapterInfoDetailView::m_strPrefabPath, true);
        world.Step();
    }
    ChapterInfoDetailView* view = Open(0);
    world.Tap(view->gameObject()->Find("core/right/buttons/m_SetFormationBtn"));
    EXPECT_NE(world.ui->Get(Zel::Map::View::ArrangeHeroMainView::PREFAB_PATH), nullptr);
}

TEST_F(StageDetail, OverwhelmAsksForOneMarkedSweepAndReportsAWinAtOnce) {
    world.Player(30, {{101, 10}}, {101});
    // The pass decides what the server answers, not what the panel sends: the requests checked
    // below are the same for both.
    for (bool win : {true, false}) {
        SCOPED_TRACE(win ? "win" : "loss");
        // The fixture is shared by both passes, so the first one's two requests would otherwise
        // still be counted in the second.
        sent.clear();
        auto mi = std::make_shared<Zel::MapNew::Model::MapInfo>(101);
        auto* panel = world.ui->Open<Zel::MapNew::View::NianYaMapView>(
            Zel::MapNew::View::NianYaMapView::m_strPrefabPath);
        ASSERT_NE(panel, nullptr);
        panel->SetBaseData(mi);
        world.Step();
        // The challenge and its result go out together, in this order, without waiting for a reply
        // to the first.
        ASSERT_EQ(sent.size(), 2u);
        auto* challenge = dynamic_cast<P::CLIENT2LOBBY_ChallengeInstanceReq*>(sent[0].get());
        auto* result = dynamic_cast<P::CLIENT2LOBBY_ChallengeResult*>(sent[1].get());
        ASSERT_NE(challenge, nullptr);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(challenge->instanceid(), 101u);
        // One sweep with the overwhelm mark tells this request from the fight button's, which asks
        // for 0 sweeps.
        EXPECT_EQ(challenge->sweeptimes(), 1u);
        EXPECT_TRUE(challenge->overwhelm());
        // The win is claimed in the loss pass as well; the outcome shown further down comes from
        // the reply's iswin.
        EXPECT_EQ(result->iswin(), 1u);
        EXPECT_EQ(result->evaluation(), 3u);
        // The mask covers the panel while the answer is awaited; the reply takes it away and
        // brings up the finish button.
        EXPECT_TRUE(panel->gameObject()->Find("m_Mask")->activeSelf());
        P::LOBBY2CLIENT_ChallengeResult reply;
        reply.set_ret(0);
        reply.set_instanceid(101);
        reply.set_iswin(win);
        // Invoked directly on the controller's delegate, so the test covers how the panel handles
        // the result and not how the message is received.
        campaign->onClearMapResNianYaDelegate.Invoke(reply);
        EXPECT_EQ(Text(panel->gameObject(), "core/m_lbResult"),
                  FormationWorld::Word(win ? 10170067 : 10170068));
        EXPECT_TRUE(panel->gameObject()->Find("core/finish")->activeSelf());
        EXPECT_FALSE(panel->gameObject()->Find("m_Mask")->activeSelf());
        // A win adds one result row to the grid, a loss adds none.
        EXPECT_EQ(panel->gameObject()->Find("core/sv/m_gdClearMapResult")->childCount(), win ? 1 : 0);
        world.Tap(panel->gameObject()->Find("core/finish"));
        EXPECT_EQ(world.ui->Get(Zel::MapNew::View::NianYaMapView::m_strPrefabPath), nullptr);
    }
}

// A level-up after the result refreshes the level label and leaves the reward row where the result put it.
TEST_F(StageDetail, ALevelUpAfterTheOverwhelmResultKeepsTheRewardRowInPlace) {
    world.Player(30, {{101, 10}}, {101});
    auto* panel =
        world.ui->Open<Zel::MapNew::View::NianYaMapView>(Zel::MapNew::View::NianYaMapView::m_strPrefabPath);
    ASSERT_NE(panel, nullptr);
    panel->SetBaseData(std::make_shared<Zel::MapNew::Model::MapInfo>(101));
    world.Step();
    P::LOBBY2CLIENT_ChallengeResult reply;
    reply.set_ret(0);
    reply.set_instanceid(101);
    reply.set_iswin(true);
    campaign->onClearMapResNianYaDelegate.Invoke(reply);
    Engine::SceneObject* grid = panel->gameObject()->Find("core/sv/m_gdClearMapResult");
    // The win produced exactly one row. Its place is pinned down here so that the check after the
    // level-up has something to compare with.
    ASSERT_EQ(grid->childCount(), 1);
    const float cell = grid->GetComponent<Engine::UIGrid>()->cellHeight;
    // The result puts the row one cell height below the grid's origin, not at the origin itself.
    ASSERT_EQ(grid->GetChild(0)->localPosition(), (Engine::Vector3{0, -cell, 0}));
    // The player goes from level 30 to 31 with the result already on show. No frame is stepped, so
    // the panel must react within the call.
    world.game->SetBaseRes(Zel::Game::EBaseResType::Level, 31);
    EXPECT_TRUE(panel->Paused());
    EXPECT_EQ(Text(panel->gameObject(), "core/playerLvLabel"),
              GameBase::Language::Language::GetLanguageById(10180005, 31));
    // The same position as before the level change: refreshing the label must not lay the grid out
    // again.
    EXPECT_EQ(grid->GetChild(0)->localPosition(), (Engine::Vector3{0, -cell, 0}));
}

// Without a stage there is nothing to overwhelm: nothing is sent and the panel offers its close control at
// once instead of a mask with no way out.
TEST_F(StageDetail, AnOverwhelmPanelWithoutAStageSendsNothingAndCanBeClosed) {
    world.Player(30, {{101, 10}}, {101});
    sent.clear();
    auto* panel =
        world.ui->Open<Zel::MapNew::View::NianYaMapView>(Zel::MapNew::View::NianYaMapView::m_strPrefabPath);
    ASSERT_NE(panel, nullptr);
    // SetBaseData was not called. This is the frame in which the other tests see the requests go
    // out, so an empty sent afterwards shows that the panel held them back.
    world.Step();
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(panel->gameObject()->Find("core/finish")->activeSelf());
    EXPECT_FALSE(panel->gameObject()->Find("m_Mask")->activeSelf());
    world.Tap(panel->gameObject()->Find("core/finish"));
    EXPECT_EQ(world.ui->Get(Zel::MapNew::View::NianYaMapView::m_strPrefabPath), nullptr);
}

// Overwhelming a stage needs the VIP level of its function's row (185): below it the VIP tips open with their
// text and their recharge button.
TEST_F(StageDetail, OverwhelmBelowItsVipLevelOpensTheVipTipsWithTheirRechargeButton) {
    // The shipped table is read and row 185 appended, so the other functions keep their rows. The
    // row asks for level 1 and VIP 5. It is joined as plain text, so the file has to end in a line
    // break for 185 to become a row of its own.
    std::ifstream in(std::string(ZEL_SOURCE_DIR) + "/content/config/function.csv");
    std::stringstream rows;
    rows << in.rdbuf();
    world.overrides->Put("config/function", rows.str() + "185,1,5,main,icon_overwhelm,0,0,1,0,0,,,,0,\n");
    // Drops the rows already loaded, so that the next lookup reads the overridden table. The call
    // at the end does the same, so that row 185 does not stay behind for later tests.
    Zel::Game::FunctionData::Clear();
    TestSupport::Restore keepTips(ChapterInfoDetailView::showVipLackTips);
    Zel::Features::LinkCampaign();
    world.Player(30, {{101, 10}}, {101});
    world.game->ShowVip(true);
    // VIP 1 is below the 5 of the row, while level 30 is well above its 1, so the VIP level is the
    // condition that fails.
    world.game->SetBaseRes(Zel::Game::EBaseResType::VipLevel, 1);
    ChapterInfoDetailView* view = Open(3);
    ASSERT_NE(view, nullptr);
    // Forgets what opening the screen may have sent, so the check at the end speaks about this
    // click.
    sent.clear();
    view->ClickNianYa();
    world.Step(2);
    auto* tips =
        world.ui->Get<Zel::Tips::View::RechargeTipsView>(Zel::Tips::View::RechargeTipsView::PrefabPath);
    ASSERT_NE(tips, nullptr) << "the VIP tips, not a flying text";
    ASSERT_TRUE(tips->contentLabel);
    // The number in the text is the VIP level the row requires, 5, not the player's 1.
    EXPECT_EQ(tips->contentLabel->text(), GameBase::Language::Language::GetLanguageById(10170066, 5u));
    EXPECT_TRUE(tips->confirmBtn && tips->confirmBtn->gameObject()->activeInHierarchy());
    EXPECT_TRUE(sent.empty()) << "no sweep is asked for";
    Zel::Game::FunctionData::Clear();
}

// The hero background and the halo come through the language folders: the edition's own picture wins over the
// plain one, and a missing one is logged and leaves its widget empty.
TEST_F(StageDetail, ThePicturesComeFromTheLanguageFoldersAndAMissingOneIsLogged) {
    const std::string heroBg = "texture/wujiang_xinxibg", halo = "texture/guanka_chuzhan_guangquan";
    ZelTest::Pictures pictures;
    // The hero background exists in both folders, 64 wide as the plain picture and 96 wide in
    // i18n_default, while no file is put for the halo. One screen thus covers the found and the
    // missing case.
    pictures.Put(heroBg, 64, 32);
    pictures.Put("i18n_default/" + heroBg, 96, 48);
    world.Player(10, {{101, 10}}, {101});
    // Must exist before the screen opens, because the pictures are loaded while it does.
    ZelTest::LogCapture logs;
    ChapterInfoDetailView* view = Open(0);
    ASSERT_NE(view, nullptr);
    auto texture = [&](const char* path) {
        return view->gameObject()->Find(path)->GetComponent<Engine::UITexture>();
    };
    ASSERT_NE(texture("core/right/textureHeroBg"), nullptr);
    EXPECT_EQ(texture("core/right/textureHeroBg")->mainTexture(), heroBg);
    EXPECT_EQ(texture("core/right/textureHeroBg")->textureWidth(), 96);
    ASSERT_NE(texture("m_textureBg"), nullptr);
    EXPECT_EQ(texture("m_textureBg")->mainTexture(), "");
    EXPECT_TRUE(logs.Contains("no texture " + halo));
    // The hero background was found, so it must not be reported; the message belongs to the halo
    // alone.
    EXPECT_FALSE(logs.Contains("no texture " + heroBg));
}

// An isolated stage shows its own mark: the stage row's atlas and sprite on the elite mark, and its name; any
// other stage hides the mark.
TEST_F(StageDetail, AnIsolatedStageShowsItsRowsMarkAndName) {
    world.Player(10, {{101, 10}}, {101});
    for (bool isolated : {true, false}) {
        SCOPED_TRACE(isolated);
        // Works on a copy of the table's row, so the atlas and icon set here do not change stage
        // 101 for other users of the table.
        auto row =
            std::make_shared<Zel::MapNew::Model::MapData>(*Zel::MapNew::Model::MapData::GetMapData(101));
        row->mapMarkAtlas = "hero_1";
        row->mapIcon = "mark_of_101";
        auto mi = std::make_shared<Zel::MapNew::Model::MapInfo>(row);
        mi->IsIsolatedMap(isolated);
        mi->m_bLock = false;
        auto* view = world.ui->Open<ChapterInfoDetailView>(ChapterInfoDetailView::m_strPrefabPath);
        ASSERT_NE(view, nullptr);
        view->SetMapInfo(mi);
        world.Step(2);
        Engine::SceneObject* mark = view->gameObject()->Find("core/right/sprEliteBossIcon");
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->activeSelf(), isolated);
        auto* sprite = mark->GetComponent<Engine::UISprite>();
        // For the other stage the row still names an atlas and an icon, but neither is applied:
        // the sprite stays "elite" and has no atlas.
        EXPECT_EQ(sprite->spriteName(), isolated ? "mark_of_101" : "elite");
        EXPECT_EQ(sprite->atlas() != nullptr, isolated);
        if (isolated) {
            EXPECT_EQ(Text(view, "core/right/lbEliteBossTitle"),
                      GameBase::Language::Language::GetLanguageById(row->nameWordsID));
        }
        world.ui->Close(ChapterInfoDetailView::m_strPrefabPath, true);
        world.Step();
    }
}

}  // namespace

// Each widget of the screen is held as a member bound to its own layout object when the screen wakes.
TEST_F(StageDetail, TheWidgetsAreMembersBoundToTheirLayoutObjects) {
    world.Player(10, {{101, 10}}, {101});
    ChapterInfoDetailView* view = Open(0);
    ASSERT_NE(view, nullptr);
    Engine::SceneObject* root = view->gameObject();
    // Pairs the address of a member with the path its object has in the layout. Two members may
    // share an object: newHandObj points at the m_ClearMapBtn object as well. A widget that is
    // renamed or moved in the layout needs its path changed here too.
    const TestSupport::BoundMember widgets[] = {
        {&view->m_tranChapterModelRoot, "core/left/m_tranChapterModelRoot"},
        {&view->m_textureBg, "m_textureBg"},
        {&view->textureHeroBg, "core/right/textureHeroBg"},
        {&view->goLeftPanel, "core/left"},
        {&view->transRightPanel, "core/right"},
        {&view->nextBossNameLabel, "core/right/nextBossNameLabel"},
        {&view->m_lbNextBossMapDescription, "core/right/m_lbNextBossMapDescription"},
        {&view->starView, "core/right/starView"},
        {&view->cousumeTiLi, "core/right/cousumeTiLi"},
        {&view->times, "core/right/times"},
        {&view->levelLimit, "core/right/levelLimit"},
        {&view->myPowerLabel, "core/right/myPowerLabel"},
        {&view->recommendPowerLabel, "core/right/recommendPowerLabel"},
        {&view->m_containerPassReward, "core/right/m_containerPassReward"},
        {&view->m_lbRewardExp, "core/right/m_containerPassReward/m_lbRewardExp"},
        {&view->m_sprRewardGold, "core/right/m_containerPassReward/m_sprRewardGold"},
        {&view->m_lbRewardGold, "core/right/m_containerPassReward/m_lbRewardGold"},
        {&view->m_RewardTypeLabel, "core/right/m_RewardTypeLabel"},
        {&view->svRewards, "core/right/svRewards"},
        {&view->gdRewards, "core/right/svRewards/gdRewards"},
        {&view->sprEliteBossIcon, "core/right/sprEliteBossIcon"},
        {&view->lbEliteBossTitle, "core/right/lbEliteBossTitle"},
        {&view->lbUnlockCondition, "core/right/lbUnlockCondition"},
        {&view->m_FightBtn, "core/right/buttons/m_FightBtn"},
        {&view->m_lbFight, "core/right/buttons/m_FightBtn/m_lbFight"},
        {&view->m_SetFormationBtn, "core/right/buttons/m_SetFormationBtn"},
        {&view->m_lbSetHero, "core/right/buttons/m_SetFormationBtn/m_lbSetHero"},
        {&view->m_ClearMapBtn, "core/right/buttons/m_ClearMapBtn"},
        {&view->m_lbClearMap, "core/right/buttons/m_ClearMapBtn/m_lbClearMap"},
        {&view->m_lbResetMap, "core/right/buttons/resetBtn/m_lbResetMap"},
        {&view->btn_nianya, "core/right/buttons/btn_nianya"},
        {&view->newHandObj, "core/right/buttons/m_ClearMapBtn"},
        {&view->newHandObj2, "core/right/buttons/resetBtn"},
    };
    // A fatal failure inside a helper returns from the helper alone; this macro makes it end the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(TestSupport::ExpectBoundAt(root, widgets));
    // The panel sits on the root object itself and has no path below it, so it is checked apart
    // from the table.
    ASSERT_NE(view->uiPanel.get(), nullptr);
    EXPECT_EQ(view->uiPanel.get(), root->GetComponent<Engine::UIPanel>());
}
