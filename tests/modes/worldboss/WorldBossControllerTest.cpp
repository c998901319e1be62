// The world boss's server dialogue: the list and the flag, the attack's battle set-up with the boss's own
// health, the end reply's harm and its repetition, battle-again, the poll and the opening level, the rank
// and friend replies, and the detail screen's local refusals.
#include <gtest/gtest.h>

#include "battle/BattleController.h"
#include "battle/BattleScreenLinks.h"
#include "battle/BattleStartInfo.h"
#include "battle/SoldierHeadView.h"
#include "battle/soldier/SoldierInstance.h"
#include "campaign/mapnew/MapController.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "hero/model/HeroData.h"
#include "modes/worldboss/WorldBossDetailView.h"
#include "modes/worldboss/WorldBossInfo.h"
#include "modes/worldboss/WorldBossMainView.h"
#include "modes/worldboss/WorldBossNotificationView.h"
#include "modes/worldboss/WorldBossUtil.h"
#include "protocol/proto/raid.pb.h"
#include "social/friend/FriendController.h"
#include "social/friend/FriendInfoView.h"
#include "social/friend/FriendProxy.h"
#include "social/friend/RegisterFriendViews.h"
#include "tests/modes/worldboss/WorldBossWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Restore.h"
#include "ui/Alert.h"
#include "ui/component/GameResBigView.h"

namespace {

using namespace WorldBossTest;
using Model::WorldBossInfo;
using View::WorldBossDetailView;
using View::WorldBossMainView;

// One world carries four list replies in a row, so each expectation builds on the state the
// previous reply left. No screen is opened by hand: the first reply itself has to bring up the
// main screen, even with nothing to show.
TEST(WorldBossController, TheListOpensTheMainScreenAndSetsTheFlag) {
    WorldBossWorld w;
    // The flag is raised first so that the false expected below proves the reply cleared it,
    // instead of merely matching a starting value.
    w.boss->SetWorldBossReminder(true);
    int posted = 0;
    w.hub->RegisterObserver(WorldBossMainView::REFRESHED_LIST,
                            Observers::NotifyCallback(&posted, [&](Observers::INotification*) {
                                ++posted;
                                return true;
                            }));
    w.List({}, 0);
    auto* main = w.ui->Get<WorldBossMainView>(WorldBossMainView::PATH);
    ASSERT_TRUE(main);
    EXPECT_FALSE(w.boss->WorldBossReminder()) << "no bosses and none counted";
    EXPECT_TRUE(w.In(WorldBossMainView::PATH, "core/noWorldBossTipBoard")->activeSelf());
    EXPECT_EQ(posted, 0) << "an empty list posts no guide notice";
    // The rows are still empty but the count is 2, which shows that the count alone is enough to
    // raise the flag.
    w.List({}, 2);
    EXPECT_TRUE(w.boss->WorldBossReminder());
    ZelTest::LogCapture log;
    // Two bosses arrive, but the second carries boss id 555, which has no config row. It is logged
    // and left out while the rest of the list is still built, hence one button, for owner 900.
    // This is also the first list with rows, so the guide notice is posted for the first time.
    w.List({WorldBossWorld::Boss(900, 500), WorldBossWorld::Boss(901, 500, 1000, 555)});
    EXPECT_TRUE(log.Contains("has no row in config/worldboss")) << "a missing boss row is a logged refusal";
    ASSERT_EQ(main->Buttons().size(), 1u);
    EXPECT_EQ(main->Buttons()[0]->_WorldBossInfo()->ownerUserId, 900u);
    EXPECT_FALSE(w.In(WorldBossMainView::PATH, "core/noWorldBossTipBoard")->activeSelf());
    EXPECT_EQ(posted, 1);
    // The third argument is a non-zero result code. The reply also holds no rows and a count of 0,
    // so if it were applied like a successful one, the flag raised by the earlier lists would
    // drop.
    w.List({}, 0, 14100415);
    EXPECT_TRUE(w.boss->WorldBossReminder()) << "a refusal changes no state";
}

// Follows one attack from request to battle set-up. The start reply supplies the boss's health,
// the config supplies the rest of the enemy line-up, and the model keeps the boss under attack so
// that the battle report and battle-again can reach it later.
TEST(WorldBossController, TheAttacksBattleGivesTheBossItsServerHealthAndReportsTheBossesOwnHealth) {
    WorldBossWorld w;
    w.bossController->SendMsg_ArmyBossBattleStart(1, 77);
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBYRebelArmyBattleStartReq>().size(), 1u);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBYRebelArmyBattleStartReq>()[0]->attacktype(), 1u);
    // The boss comes in at half health: 1,000,000 current of 2,000,000 maximum. The two numbers
    // differ on purpose, so that a set-up which swapped them or filled the boss to its maximum
    // would fail the checks below.
    w.Start(WorldBossWorld::Boss(77, 1'000'000, 2'000'000), 1);
    const auto& start = w.entry->got;
    ASSERT_TRUE(start);
    EXPECT_EQ(start->eMapSubType, Zel::Game::EMapSubType::WorldBoss);
    ASSERT_TRUE(start->mapData);
    EXPECT_EQ(start->mapData->mapID, 97104010u);
    EXPECT_EQ(start->enemyFightingCapacity(), 3000u);
    ASSERT_EQ(start->enemySoldierInfoList.size(), 2u);
    ASSERT_TRUE(start->enemySoldierInfoList[0]);
    EXPECT_FLOAT_EQ(start->enemySoldierInfoList[0]->propertyData.hpMax, 2'000'000.0f);
    EXPECT_FLOAT_EQ(start->enemySoldierInfoList[0]->Hp(), 1'000'000.0f);
    ASSERT_TRUE(start->enemySoldierInfoList[1]) << "the wolf of slot 1 at its own health";
    EXPECT_FLOAT_EQ(start->enemySoldierInfoList[1]->Hp(), 600.0f);
    ASSERT_TRUE(w.boss->currentAttackWorldBossInfo);
    // The battle code reaches the boss through this table of functions, not through the world boss
    // model. The link must therefore be installed, and must return the same health and owner that
    // the start reply delivered.
    auto& links = Zel::Battle::Controller::BattleReportLinks::Get();
    ASSERT_TRUE(links.currentAttackWorldBossInfo);
    EXPECT_EQ(links.currentAttackWorldBossInfo()->curHealth, 1'000'000u);
    EXPECT_EQ(links.currentAttackWorldBossInfo()->ownerUserId, 77u);
    // Battle-again repeats the last attack on the same boss.
    Zel::Battle::View::BattleScreenLinks::Get().ModeBattleAgain(Zel::Game::EMapSubType::WorldBoss);
    const auto again = w.Sent<P::CLIENT2LOBBYRebelArmyBattleStartReq>();
    // Sent returns the requests of this type sent so far, so the repeat is the second entry.
    // Battle-again was given only the map sub-type; attack type 1 and target 77 have to come from
    // what was remembered of the last attack.
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[1]->attacktype(), 1u);
    EXPECT_EQ(again[1]->targetcharid(), 77u);
}

TEST(WorldBossController, BackFromABattleWhileTheFunctionIsClosedGivesTheNotice) {
    WorldBossWorld w;
    // Level 1 is below the opening level of 10, so the way back from battle must return false,
    // explain itself with a notice and send no list request.
    w.game->SetBaseRes(Zel::Game::EBaseResType::Level, 1);
    EXPECT_FALSE(
        Zel::Battle::View::BattleScreenLinks::Get().OpenModeScreen(Zel::Game::EMapSubType::WorldBoss, true));
    EXPECT_NE(w.Select(), nullptr) << "the not-open notice";
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBYRebelArmyBossReq>().empty());
}

TEST(WorldBossController, TheEndRequestCarriesTheHarmInItsBigFields) {
    WorldBossWorld w;
    w.bossController->SendMsg_ArmyBossBattleEnd(false, 400'000, 600'000, 77, false);
    // The same 400,000 remaining health is passed as in the first call, but with the win argument
    // true. The request must then carry 0, so the win overrides the health figure, while the harm
    // is taken from its own argument. The last argument becomes the skip mark.
    w.bossController->SendMsg_ArmyBossBattleEnd(true, 400'000, 1'000'000, 77, true);
    const auto sent = w.Sent<P::CLIENT2LOBBYRebelArmyBattleEndReq>();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]->curhealthbig(), 400'000u);
    EXPECT_EQ(sent[0]->harmbig(), 600'000u);
    // The narrower fields stay at 0 even though the values would fit in them. Whoever reads this
    // message must take health and harm from the big fields.
    EXPECT_EQ(sent[0]->curhealth(), 0u);
    EXPECT_EQ(sent[0]->harm(), 0u);
    EXPECT_EQ(sent[1]->curhealthbig(), 0u) << "a win leaves nothing";
    EXPECT_TRUE(sent[1]->isskip());
}

TEST(WorldBossController, TheBattlesEndReportIsSentByTheController) {
    WorldBossWorld w;
    auto& links = Zel::Battle::Controller::BattleReportLinks::Get();
    // The battle sends its result through this link without knowing the controller, so the link
    // has to be there as soon as the controller runs. Its arguments have the same order as
    // SendMsg_ArmyBossBattleEnd: win, health left, harm, target, skip.
    ASSERT_TRUE(links.sendMsgArmyBossBattleEnd);
    links.sendMsgArmyBossBattleEnd(false, 400'000, 600'000, 77, true);
    const auto sent = w.Sent<P::CLIENT2LOBBYRebelArmyBattleEndReq>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->curhealthbig(), 400'000u);
    EXPECT_EQ(sent[0]->harmbig(), 600'000u);
    EXPECT_EQ(sent[0]->targetcharid(), 77u);
    EXPECT_TRUE(sent[0]->isskip());
    // The controller withdraws its link when it goes, so that a later battle cannot call into a
    // destroyed object. The step gives the removal a frame to run before the link is checked.
    Engine::SceneObject::Destroy(w.bossController);
    w.Step();
    EXPECT_FALSE(links.sendMsgArmyBossBattleEnd) << "withdrawn with the controller";
}

// Harm is not read from the reply but worked out from two healths: the one kept at the start of
// the attack and the one in the end reply. Finishing clears the kept boss, and that is how a
// second end reply is recognised and dropped.
TEST(WorldBossController, TheEndReplysHarmIsTheBossesLossAndARepeatedReplyIsIgnored) {
    WorldBossWorld w;
    w.Start(WorldBossWorld::Boss(900, 1'000'000));
    int ranks = 0;
    Controller::WorldBossLeaderboardController::Instance()->refreshRankHandler.Add(&ranks, [&] { ++ranks; });
    // The attack started at 1,000,000 and the reply leaves 350,000, so the harm is 650,000. The
    // same figure must reach the model, the battle screen's link and the leaderboard.
    w.End(WorldBossWorld::Boss(900, 350'000), 40);
    EXPECT_EQ(w.boss->harm, 650'000u);
    EXPECT_EQ(Zel::Battle::View::BattleScreenLinks::Get().WorldBossHarm(), 650'000u);
    EXPECT_FALSE(w.boss->currentAttackWorldBossInfo);
    EXPECT_EQ(w.board->myExploitRanking, 7u);
    EXPECT_EQ(w.board->myHarmValue, 650'000u);
    EXPECT_EQ(w.game->playerInfo()->rebelArmyFreeCount, 3u);
    EXPECT_EQ(ranks, 1);
    EXPECT_TRUE(w.boss->ShouldShareMyBoss()) << "my own boss, not shared yet";
    ZelTest::LogCapture log;
    // The repeat carries a different health, 100,000, so counting it would visibly change the
    // harm. With no attack under way it must leave the harm alone, must not fire the rank refresh
    // again, and is logged.
    w.End(WorldBossWorld::Boss(900, 100'000), 40);
    EXPECT_EQ(w.boss->harm, 650'000u) << "the repeated reply changes nothing";
    EXPECT_EQ(ranks, 1);
    EXPECT_TRUE(log.Contains("without an attack under way"));
    // Another's boss is not offered for sharing.
    w.Start(WorldBossWorld::Boss(901, 1000, 1000));
    // A kill is the limit case of the same subtraction: 1000 at the start less 0 left gives 1000.
    // The new Start is needed first, since the earlier end reply cleared the attack.
    w.End(WorldBossWorld::Boss(901, 0, 1000));
    EXPECT_FALSE(w.boss->ShouldShareMyBoss());
    EXPECT_EQ(w.boss->harm, 1000u);
}

TEST(WorldBossController, ReachingTheOpeningLevelStartsThePollAndOtherLevelChangesClearTheFlag) {
    WorldBossWorld w;
    Controller::WorldBossController* c = w.bossController;
    w.boss->SetWorldBossReminder(true);
    // The last two arguments are the old and the new level. Going from 30 to 31 starts above the
    // opening level, so nothing is crossed and no poll starts.
    c->Proc_PlayerLvUp(Zel::Game::EBaseResType::Level, 30, 31);  // opening level 10
    EXPECT_FALSE(c->Polling());
    EXPECT_FALSE(w.boss->WorldBossReminder())
        << "a level change that does not cross the level clears the flag until the next reply";
    w.boss->SetWorldBossReminder(true);
    // Gold moves over the same numbers, 9 to 10, that would open the function for the level, so
    // only the resource type can hold the poll back here.
    c->Proc_PlayerLvUp(Zel::Game::EBaseResType::Gold, 9, 10);
    EXPECT_FALSE(c->Polling()) << "not the level";
    EXPECT_TRUE(w.boss->WorldBossReminder()) << "another resource leaves the flag";
    c->Proc_PlayerLvUp(Zel::Game::EBaseResType::Level, 9, 10);
    EXPECT_TRUE(c->Polling());
    // Starting the poll sends nothing at once. After 179 seconds there is still no request;
    // another 1.5 bring the total to 180.5 and exactly one has gone out, so the first falls due
    // between those two points.
    w.Step(179.0, 1);
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBYRebelArmyBossTipReq>().empty());
    w.Step(1.5, 1);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBYRebelArmyBossTipReq>().size(), 1u);
    // The tip reply carries just a number of bosses: 0 lowers the flag and 2 raises it, without
    // any list being fetched.
    w.Tip(0);
    EXPECT_FALSE(w.boss->WorldBossReminder());
    w.Tip(2);
    EXPECT_TRUE(w.boss->WorldBossReminder());
}

TEST(WorldBossController, EnteringAsksForBothRanksAndTheList) {
    WorldBossWorld w;
    w.game->OpenFunctionWindow(Zel::Game::FunctionType::RebelArmy);
    // Both rank requests share one message type and differ only in the kind asked for, so the
    // order matters to these checks: exploits first, then harm.
    const auto ranks = w.Sent<P::CLIENT2LOBBY_GetRankData_Req>();
    ASSERT_EQ(ranks.size(), 2u);
    EXPECT_EQ(ranks[0]->type(), P::ERankType_Exploits);
    EXPECT_EQ(ranks[1]->type(), P::ERankType_Harm);
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBYRebelArmyBossReq>().size(), 1u);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBYRebelArmyBossReq>()[0]->opt(), 1u);
}

TEST(WorldBossController, RankRepliesOfEveryKindAndEveryAcceptedFriendRequest) {
    WorldBossWorld w;
    w.Step();
    int refreshed = 0;
    std::vector<uint32_t> kinds;
    Controller::WorldBossLeaderboardController::Instance()->refreshRankHandler.Add(&refreshed,
                                                                                   [&] { ++refreshed; });
    w.board->receiveRankInfoHandler.Add(
        &refreshed, [&](const P::ClientRankList&, uint32_t kind) { kinds.push_back(kind); });
    // This message is reused for the replies below, and fields that are not set again keep their
    // values. The 240 set here therefore also travels with the harm and player level replies.
    P::LOBBY2CLIENT_GetRankData_Ret rank;
    rank.set_ret(0);
    P::ClientRankList* list = rank.mutable_info();
    list->set_type(P::ERankType_Exploits);
    list->set_myrank(4);
    list->set_myvalue(240);
    w.Deliver(P::LOBBY2CLIENT_GETRANKDATA_RET, rank);
    EXPECT_EQ(w.board->myExploitRanking, 4u);
    EXPECT_EQ(w.board->myExploitValue, 240u);
    list->set_type(P::ERankType_Harm);
    list->set_myrank(9);
    w.Deliver(P::LOBBY2CLIENT_GETRANKDATA_RET, rank);
    EXPECT_EQ(w.board->myHarmRanking, 9u);
    EXPECT_EQ(w.board->myExploitValue, 240u);
    // A kind the board does not store. Its rank of 1 must not overwrite the harm rank of 9, yet
    // the reply still refreshes the listeners and is passed on with its kind.
    list->set_type(P::ERankType_PlayerLevel);
    list->set_myrank(1);
    w.Deliver(P::LOBBY2CLIENT_GETRANKDATA_RET, rank);
    EXPECT_EQ(w.board->myHarmRanking, 9u) << "the board keeps its own two kinds only";
    EXPECT_EQ(refreshed, 3) << "every successful reply refreshes, whatever its kind";
    EXPECT_EQ(kinds,
              (std::vector<uint32_t>{P::ERankType_Exploits, P::ERankType_Harm, P::ERankType_PlayerLevel}));
    rank.set_ret(7);
    w.Deliver(P::LOBBY2CLIENT_GETRANKDATA_RET, rank);
    EXPECT_EQ(refreshed, 3) << "a refusal refreshes nothing";

    int lists = 0;
    std::vector<int64_t> removed;
    w.Step();
    auto* friends = Model::WorldBossFriendProxy::Instance();
    friends->receivedRecommendFriendListDelegate.Add(&lists, [&](const auto&) { ++lists; });
    friends->removeFriendInfoDelegate.Add(&lists, [&](int64_t id) { removed.push_back(id); });
    P::LOBBY2CLIENTRecommandFriendListRet rec;
    // The opt field tells whose list the reply is. With 1 it belongs to the friend window and the
    // world boss side must stay silent; with 2 the recommended list is handed to its listeners.
    rec.set_opt(1);
    w.Deliver(P::LOBBY2CLIENT_RECOMMAND_FRIENDLIST_RET, rec);
    EXPECT_EQ(lists, 0) << "the friend window's list";
    rec.set_opt(2);
    w.Deliver(P::LOBBY2CLIENT_RECOMMAND_FRIENDLIST_RET, rec);
    EXPECT_EQ(lists, 1);
    // Only 55 is requested through this controller. The first reply is for 66, which shows that
    // the row is removed by the id in the reply and not by matching a request made here.
    Controller::WorldBossFriendController::Instance()->RequestAddFriendById(55);
    P::LOBBY2CLIENT_AddFriend_Ret add;
    add.set_ret(0);
    add.set_charid(66);
    w.Deliver(P::LOBBY2CLIENT_ADD_FRIEND_RET, add);
    EXPECT_EQ(removed, (std::vector<int64_t>{66})) << "asked from the player card, the row goes too";
    add.set_ret(3);
    add.set_charid(55);
    w.Deliver(P::LOBBY2CLIENT_ADD_FRIEND_RET, add);
    EXPECT_EQ(removed, (std::vector<int64_t>{66})) << "a refused request keeps its row";
    // The same reply for 55 now succeeds, so its row goes after that of 66. The earlier refusal
    // had left the row in place, and the player can be accepted later.
    add.set_ret(0);
    w.Deliver(P::LOBBY2CLIENT_ADD_FRIEND_RET, add);
    EXPECT_EQ(removed, (std::vector<int64_t>{66, 55}));
}

TEST(WorldBossController, TheRelationshipReplyOpensThePlayerCardOfTheCurrentFriendEntry) {
    WorldBossWorld w;
    Zel::Friend::RegisterFriendViews();
    // If the friend window's own controller were alive it could open the card as well, and the
    // test would not show which of the two handled the reply.
    ASSERT_FALSE(Zel::Friend::Controller::FriendController::Instance()) << "the world boss's handler alone";
    auto* friends = Zel::Friend::Model::FriendProxy::Instance();
    if (!friends)
        friends = w.root->AddComponent<Zel::Friend::Model::FriendProxy>();
    w.Step();
    // The reply as built here holds the relationship marks but no player. Who the card is about
    // comes from the friend model's current entry, so that entry has to be set before the reply
    // arrives; without it no card opens.
    P::LOBBY2CLIENT_GetTargetFriendInfo_Ret reply;
    reply.set_ret(0);
    reply.set_bfriend(true);
    reply.set_black(false);
    reply.set_apply(false);
    w.Deliver(P::LOBBY2CLIENT_GET_TARGET_FRIENDINFO_RET, reply);
    EXPECT_FALSE(w.ui->IsOpening(Zel::Friend::View::FriendInfoView::m_strPrefabPath)) << "no current entry";
    P::ClientFriendInfo player;
    player.set_charid(77);
    player.set_charname("Ann");
    friends->CurrentClientFriendInfo(std::make_shared<const P::ClientFriendInfo>(player));
    reply.set_ret(5);
    w.Deliver(P::LOBBY2CLIENT_GET_TARGET_FRIENDINFO_RET, reply);
    EXPECT_FALSE(w.ui->IsOpening(Zel::Friend::View::FriendInfoView::m_strPrefabPath)) << "a refusal";
    reply.set_ret(0);
    w.Deliver(P::LOBBY2CLIENT_GET_TARGET_FRIENDINFO_RET, reply);
    auto* card =
        w.ui->Get<Zel::Friend::View::FriendInfoView>(Zel::Friend::View::FriendInfoView::m_strPrefabPath);
    // The card joins the two sources: the id 77 comes from the current entry, the friend and
    // blacklist marks from the reply.
    ASSERT_TRUE(card);
    EXPECT_EQ(card->CharId(), 77u);
    EXPECT_TRUE(card->IsFriend());
    EXPECT_FALSE(card->IsBlack());
}

// Adds what the detail screen needs for its local decisions: attack costs of 1 and 6 tokens, a
// closed half-cost window, and a purchase prompt that is recorded instead of shown.
struct DetailWorld : WorldBossWorld {
    // The hook is static and shared with other tests. As a member this keeps the original before
    // the constructor body replaces it, and the replacement captures this world, so it must not
    // outlive it.
    TestSupport::Restore<decltype(Zel::UI::Alert::showBuyGameRes)> keepBuy{Zel::UI::Alert::showBuyGameRes};
    std::vector<std::string> buyTips;
    DetailWorld() {
        auto& gd = Zel::Game::GameData::GetGameData();
        gd.bossNormalAttackResource = Zel::Game::GameResData(Zel::Game::EGameResType::RES, 124, 1);
        gd.bossToBlowResource = Zel::Game::GameResData(Zel::Game::EGameResType::RES, 124, 6);
        // Start and end are equal, which leaves the half-cost window empty, so the full price of 6
        // applies until a test moves the end.
        gd.bossPlayStartTime = gd.bossPlayEndTime = 0;
        Zel::UI::Alert::showBuyGameRes = [this](const std::string& text, const Zel::Game::GameResData&) {
            buyTips.push_back(text);
        };
    }
    // The age in seconds is turned into a creation time before the server's now, which decides how
    // long the boss still stays. The tokens are set before the screen opens, so it starts with the
    // right count.
    WorldBossDetailView* Detail(int64_t createdAgo, uint32_t tokens) {
        game->playerInfo()->rebelArmyFreeCount = tokens;
        auto* view = ui->Open<WorldBossDetailView>(WorldBossDetailView::PATH);
        view->SetInfo(std::make_shared<WorldBossInfo>(Boss(77, 10, 10, 97104001, ServerNow - createdAgo)));
        Step();
        return view;
    }
};

TEST(WorldBossDetailView, TooFewTokensOpensThePurchaseAndAnEscapedBossIsRefusedLocally) {
    DetailWorld w;
    // A boss stays for 3600 seconds. At an age of 3599 one second is left, so the label reads
    // 00:01 and attacks are still allowed.
    WorldBossDetailView* view = w.Detail(3599, 4);
    EXPECT_EQ(w.TextOf(WorldBossDetailView::PATH, "core/bossEscapeTimeLabel"), "00:01");
    EXPECT_EQ(view->ClickFullForceAttack(), WorldBossDetailView::AttackResult::Purchase)
        << "4 tokens, cost 6";
    EXPECT_EQ(w.buyTips.size(), 1u);
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBYRebelArmyBattleStartReq>().empty());
    // The same 4 tokens cover the normal attack's cost of 1, so the refusal above came from the
    // price and not from the boss or the screen.
    EXPECT_EQ(view->ClickNormalAttack(), WorldBossDetailView::AttackResult::Sent);
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBYRebelArmyBattleStartReq>().size(), 1u);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBYRebelArmyBattleStartReq>()[0]->targetcharid(), 77u);
    // Inside the half-cost window the full force costs 3 and goes out.
    auto& gd = Zel::Game::GameData::GetGameData();
    gd.bossPlayEndTime = 86400;
    EXPECT_EQ(view->ClickFullForceAttack(), WorldBossDetailView::AttackResult::Sent);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBYRebelArmyBattleStartReq>().back()->attacktype(), 1u);

    // One second older, the boss has 0 seconds left and counts as gone. With 6 tokens the price
    // cannot be the reason for the refusal, so the escape check is the one that answers.
    WorldBossDetailView* gone = w.Detail(3600, 6);
    w.Step();
    EXPECT_EQ(w.TextOf(WorldBossDetailView::PATH, "core/bossEscapeTimeLabel"), "00:00");
    // Two attacks were already sent earlier in this test, so the count is compared with its value
    // before the click and not with zero.
    const size_t before = w.Sent<P::CLIENT2LOBBYRebelArmyBattleStartReq>().size();
    EXPECT_EQ(gone->ClickNormalAttack(), WorldBossDetailView::AttackResult::Escaped);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBYRebelArmyBattleStartReq>().size(), before) << "nothing sent";
    EXPECT_FALSE(w.FlyTexts().empty());
    EXPECT_EQ(w.FlyTexts().back(), w.Word(14100414));
}

TEST(WorldBossDetailView, TokensAtTheirMaximumShowFullInsteadOfACountdown) {
    DetailWorld w;
    w.game->SetBaseRes(Zel::Game::EBaseResType::PunitiveFreeTimeMax, 6);
    w.game->SetBaseRes(Zel::Game::EBaseResType::PunitiveFreeTime, 6);
    w.Detail(0, 6);
    EXPECT_EQ(w.TextOf(WorldBossDetailView::PATH, "core/lbRefreshTimes"), w.Word(13390031));
    EXPECT_EQ(w.TextOf(WorldBossDetailView::PATH, "core/punitiveTokenCountLabel"), "6/6");
    // One token below the maximum, the third argument gives the time of the next one: 90 seconds
    // ahead reads as 01:30. The label is checked without a step or a reopening, so the open screen
    // has to react to the resource change itself.
    w.game->SetBaseRes(Zel::Game::EBaseResType::PunitiveFreeTime, 5, WorldBossWorld::ServerNow + 90);
    EXPECT_EQ(w.TextOf(WorldBossDetailView::PATH, "core/lbRefreshTimes"), "01:30");
}

// The boss's half body and the main screen's hero go through the body-picture loader,
// which reports the pictures this content lacks and keeps their names.
TEST(WorldBossDetailView, TheBodyPicturesGoThroughTheLoaderAndKeepTheirNames) {
    DetailWorld w;
    ZelTest::LogCapture logs;
    w.Detail(0, 6);
    auto* boss = w.In(WorldBossDetailView::PATH, "core/bossTexture")->GetComponent<Engine::UITexture>();
    ASSERT_TRUE(boss);
    // The name is kept although the picture could not be loaded, so the test can tell that the
    // right picture was asked for.
    EXPECT_EQ(boss->material(), "texture_hero/2003/b0_m");
    EXPECT_TRUE(logs.Contains("no material texture_hero/2003/b0_m"));
    w.List({WorldBossWorld::Boss(900, 250'000)});
    // The demo's heroes stop before hero 40: the loader says so and the picture stays empty.
    ASSERT_FALSE(Zel::Hero::Model::HeroData::GetHeroData(40));
    auto* main = w.In(WorldBossMainView::PATH, "core/textureHero")->GetComponent<Engine::UITexture>();
    ASSERT_TRUE(main);
    EXPECT_EQ(main->material(), "");
    EXPECT_TRUE(logs.Contains("hero 40 has no config row"));
}

TEST(WorldBossDetailView, TheThreeCostSpritesGiveWayToBareResourceIcons) {
    DetailWorld w;
    w.Detail(0, 6);
    for (const char* holder : {"core/needAttackSprite", "core/btnNormalAttack/normalAttackSprite",
                               "core/btn_full_force_attack/fullForceAttackSprite"}) {
        Engine::SceneObject* o = w.In(WorldBossDetailView::PATH, holder);
        ASSERT_TRUE(o) << holder;
        ASSERT_TRUE(o->GetComponent<Engine::UISprite>()) << holder;
        // Only the sprite component is switched off. The holder object itself has to stay in
        // place, because the icon hangs below it.
        EXPECT_FALSE(o->GetComponent<Engine::UISprite>()->enabled()) << holder << ": its own drawing is off";
        // Passing true includes inactive children in the search, so a hidden icon would still be
        // found and fail on its own checks instead of looking absent.
        auto* icon = o->GetComponentInChildren<Zel::UI::GameResBigView>(true);
        ASSERT_TRUE(icon) << holder;
        EXPECT_FLOAT_EQ(icon->Scale(), 32.0f) << holder;
        auto* bg = icon->gameObject()->GetComponent<Engine::UISprite>();
        ASSERT_TRUE(bg) << holder;
        EXPECT_FALSE(bg->enabled()) << holder << ": no background";
        ASSERT_TRUE(icon->frame) << holder;
        EXPECT_FALSE(icon->frame->gameObject()->activeSelf()) << holder << ": no frame";
    }
}

TEST(WorldBossButtonView, TheHeadLabelShowsTheNameInTheGradeColourLiftedTowardsTheViewer) {
    WorldBossWorld w;
    w.List({WorldBossWorld::Boss(900, 250'000)});
    auto* main = w.ui->Get<WorldBossMainView>(WorldBossMainView::PATH);
    ASSERT_TRUE(main);
    ASSERT_EQ(main->Buttons().size(), 1u);
    auto* figure = main->Buttons()[0]->Figure();
    ASSERT_TRUE(figure);
    auto* head = figure->SoldierHeadView();
    ASSERT_TRUE(head);
    ASSERT_TRUE(head->nameLabel);
    const auto& info = *main->Buttons()[0]->_WorldBossInfo();
    ASSERT_TRUE(info.worldBossData);
    EXPECT_EQ(head->nameLabel->text(),
              Zel::WorldBoss::WorldBossUtil::GetWorldBossFullName(*info.worldBossData));
    // Text and colour are compared with the same helpers that define them, so this checks that the
    // label is fed from this boss's data, not how the names or colours are chosen.
    EXPECT_EQ(head->nameLabel->color(),
              Zel::WorldBoss::WorldBossUtil::GetBossNameColor(info.worldBossData->bossType));
    EXPECT_NE(head->nameLabel->color(), Engine::Color::white()) << "a grade colour, not the label's own";
    const Engine::Vector3 at = head->gameObject()->localPosition();
    EXPECT_FLOAT_EQ(at.x, 0.0f);
    EXPECT_FLOAT_EQ(at.y, 0.0f);
    EXPECT_FLOAT_EQ(at.z, 80.0f);
    ASSERT_TRUE(head->hpBar);
    EXPECT_TRUE(head->hpBar->gameObject()->activeSelf());
    // The bar shows current health over maximum, here a quarter for a boss left with 250,000.
    EXPECT_FLOAT_EQ(head->hpBar->value(), 0.25f);
}

}  // namespace

namespace {

TEST(WorldBossNotificationView, AFoundBossWaitsForTheWayBackThenItsPopUpAttacksOnce) {
    WorldBossWorld w;
    using Zel::MapNew::Controller::MapController;
    EXPECT_FALSE(MapController::ShowFoundWorldBoss()) << "nothing found yet";
    ASSERT_TRUE(MapController::foundWorldBoss.found);
    // Finding a boss only stores it in the model. The pop-up waits until ShowFoundWorldBoss is
    // called, which takes the stored boss away again, so a second call finds nothing and returns
    // false.
    MapController::foundWorldBoss.found(WorldBossWorld::Boss(900, 10, 10, 97104002));
    ASSERT_TRUE(w.boss->newWorldBossInfo);
    int closed = 0;
    EXPECT_TRUE(MapController::ShowFoundWorldBoss([&] { ++closed; }));
    EXPECT_FALSE(w.boss->newWorldBossInfo) << "shown once";
    EXPECT_FALSE(MapController::ShowFoundWorldBoss());
    auto* notice = w.ui->Get<View::WorldBossNotificationView>(View::WorldBossNotificationView::PATH);
    ASSERT_TRUE(notice);
    w.Step();
    EXPECT_TRUE(notice->IsWorldBoss());
    EXPECT_TRUE(w.boss->WorldBossReminder()) << "the pop-up says a boss is there";
    EXPECT_EQ(notice->Text("core/title"), w.Word(14100105));
    EXPECT_EQ(notice->Text("core/descritptionLabel"), "[Hard] Rebel Warlord Lv.10");
    EXPECT_TRUE(notice->Figure());
    w.Step(0.3, 2);
    notice->ClickAttackNow();
    // The second click comes while the pop-up may still be closing. It must not send again: one
    // list request and two rank requests are the same set that entering the function sends once.
    notice->ClickAttackNow();
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBYRebelArmyBossReq>().size(), 1u) << "once per pop-up";
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_GetRankData_Req>().size(), 2u);
    // The close action is tied to the pop-up going away and not to the click, so time has to pass
    // before the screen is gone and the counter reaches 1.
    w.Step(0.5, 10);
    EXPECT_FALSE(w.ui->Get(View::WorldBossNotificationView::PATH));
    EXPECT_EQ(closed, 1) << "the close action ran after the pop-up closed";
}

}  // namespace
