// The country war's requests and their one-time reply handlers: the attack guard, refreshes and purchases
// with their costs, the information, choice, ranking and result replies, and the reward quests.
#include <gtest/gtest.h>

#include "battle/BattleController.h"
#include "battle/BattleScreenLinks.h"
#include "crossserver/serverwar/ServerWarView.h"
#include "engine/SceneManager.h"
#include "game/IBattleEntry.h"
#include "guide/task/TaskController.h"
#include "guide/task/TaskInfo.h"
#include "tests/crossserver/PendingBattle.h"
#include "tests/crossserver/serverwar/ServerWarWorld.h"

namespace {

using namespace ServerWarTest;
using W = ServerWarWorld;
using C = ServerWarController;

template <class Ret>
Ret Refused(uint32_t ret) {
    Ret r;
    r.set_ret(ret);
    return r;
}

TEST(ServerWarController, TwoQuickAttacksSendOneRequestAndOneselfIsRefused) {
    W w;
    const auto enemy = W::Player(31);
    w.controller->DoAttackServerWarPlayerStart(&enemy, Zel::Game::EMapSubType::ServerJiFenWar);
    w.controller->DoAttackServerWarPlayerStart(&enemy, Zel::Game::EMapSubType::ServerJiFenWar);
    w.controller->DoAttackServerWarPlayerStart(nullptr, Zel::Game::EMapSubType::ServerJiFenWar);
    auto attacks = w.Sent<P::CLIENT2LOBBY_ServerWarAttack_Req>();
    ASSERT_EQ(attacks.size(), 1u);
    EXPECT_EQ(attacks[0]->enemy_charid(), 31u);
    EXPECT_FALSE(attacks[0]->has_self_charid());
    EXPECT_TRUE(w.controller->IsKilling());
    // A refused attack still ends the guard; the next attack goes out.
    w.Deliver(P::LOBBY2CLIENT_SERVERWARATTACK_RET, Refused<P::LOBBY2CLIENT_ServerWarAttack_Ret>(14810144));
    EXPECT_FALSE(w.controller->IsKilling());
    EXPECT_EQ(w.FlyTexts().back(), w.Word(14810144));
    const auto me = W::Player(W::Me);
    w.controller->DoAttackServerWarPlayerStart(&me, Zel::Game::EMapSubType::ServerZhengbaWar);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_ServerWarAttack_Req>().size(), 1u);
    EXPECT_EQ(w.FlyTexts().back(), w.Word(C::WordAttackSelf));
    w.controller->DoAttackServerWarPlayerStart(&enemy, Zel::Game::EMapSubType::ServerZhengbaWar);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_ServerWarAttack_Req>().size(), 2u);
    EXPECT_EQ(w.controller->AttackKind(), Zel::Game::EMapSubType::ServerZhengbaWar);
}

TEST(ServerWarController, ALostAttackReplyIsForgivenByAReconnect) {
    W w;
    const auto enemy = W::Player(31);
    w.controller->DoAttackServerWarPlayerStart(&enemy, Zel::Game::EMapSubType::ServerJiFenWar);
    w.controller->TcpReConnectedComplete();
    w.controller->DoAttackServerWarPlayerStart(&enemy, Zel::Game::EMapSubType::ServerJiFenWar);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_ServerWarAttack_Req>().size(), 2u);
}

TEST(ServerWarController, RefreshesOnlyWhileTheScoreStageRunsAndPaidOnesNeedTheItem) {
    W w;  // Monday 09:00: the score stage waits
    w.controller->DoRefreshJifenOpponent();
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_ServerWarRefreshEnemy_Req>().empty());
    EXPECT_EQ(w.FlyTexts().back(), w.Word(C::WordNotRunning));
    w.At(W::Monday + 12 * W::Hour);
    // Free refreshes left: sent although no item is owned.
    w.game->SetRefreshCount(Zel::Game::ERefershType::JifenFreeRefreshTimes, 1);
    w.controller->DoRefreshJifenOpponent();
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_ServerWarRefreshEnemy_Req>().size(), 1u);
    // None left: 4 items of the 5 needed are not enough, exactly 5 are.
    w.game->SetRefreshCount(Zel::Game::ERefershType::JifenFreeRefreshTimes, 2);
    w.Own(C::CostItem, 4);
    w.controller->DoRefreshJifenOpponent();
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_ServerWarRefreshEnemy_Req>().size(), 1u);
    w.Own(C::CostItem, 5);
    w.controller->DoRefreshJifenOpponent();
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_ServerWarRefreshEnemy_Req>().size(), 2u);
    // The reply's opponents, strongest first.
    P::LOBBY2CLIENT_ServerWarRefreshEnemy_Ret r;
    r.set_ret(0);
    *r.add_enemy() = W::Player(1, 10);
    *r.add_enemy() = W::Player(2, 20);
    w.Deliver(P::LOBBY2CLIENT_SERVERWARREFRESHENEMY_RET, r);
    ASSERT_TRUE(w.war->JifenOpponentList());
    EXPECT_EQ((*w.war->JifenOpponentList())[0].battle_player().charid(), 2u);
}

TEST(ServerWarController, AChallengeCostsThePriceOfTodaysPurchaseAndAskesFirst) {
    W w;
    struct Case {
        uint32_t bought, price;
    };
    for (const Case& c : {Case{0, 10}, Case{1, 20}, Case{2, 50}, Case{5, 50}}) {
        w.game->SetBuyTimes(Zel::Game::ERefershType::JifenChallengeTimes, c.bought);
        EXPECT_EQ(C::ChallengePrice(), c.price) << c.bought;
    }
    const std::string ask = GameBase::Language::Language::GetLanguageById(C::WordBuyConfirm, 50u);
    w.Own(C::CostItem, 49);
    w.controller->DoBuyChallengeCount();
    EXPECT_NE(w.ConfirmText(), ask) << "too few items: the lack tips instead";
    w.ui->Close("ui/alert/select_view", true);
    w.Own(C::CostItem, 50);
    w.controller->DoBuyChallengeCount();
    EXPECT_EQ(w.ConfirmText(), ask);
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_BuyPriceTimes_Req>().empty());
    w.controller->DoBuyChallengeCountReal();
    auto buys = w.Sent<P::CLIENT2LOBBY_BuyPriceTimes_Req>();
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0]->type(), 33);
}

// The word for an edition without VIP comes first; the purchase then goes on to the price check and the
// confirm dialog as in any edition.
TEST(ServerWarController, WithVipHiddenThePurchaseShowsTheWordAndStillGoesOn) {
    W w;
    w.game->ShowVip(false);
    const std::string ask =
        GameBase::Language::Language::GetLanguageById(C::WordBuyConfirm, C::ChallengePrice());
    w.controller->DoBuyChallengeCount();
    EXPECT_EQ(w.FlyTexts().back(), w.Word(C::WordVipHidden));
    EXPECT_NE(w.ConfirmText(), ask) << "too few items: the lack tips instead";
    w.ui->Close("ui/alert/select_view", true);
    w.Own(C::CostItem, 100);
    w.controller->DoBuyChallengeCount();
    EXPECT_EQ(w.FlyTexts().back(), w.Word(C::WordVipHidden));
    EXPECT_EQ(w.ConfirmText(), ask);
}

TEST(ServerWarController, TheScoreInfoReplyFillsTheModelWithOrWithoutMyRecord) {
    W w;
    std::vector<ECountry> chosen;
    w.war->selectedCountryHandler.Add(&chosen, [&chosen](ECountry c) { chosen.push_back(c); });
    w.controller->DoRequestJifenInfo();
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBY_ServerWarGetScoreInfo_Req>().size(), 1u);
    auto info = w.Info(true, {W::Player(5, 10), W::Player(6, 30)}, W::Player(W::Me, 1, 3, 7, 120));
    *info.add_top1() = W::Player(41, 1, 3);
    *info.add_top1() = W::Player(42, 1, 3);
    *info.add_top1() = W::Player(43, 1, 9);
    w.war->JifenTopPlayerInfoWei = W::Player(44, 1, 1);
    w.Deliver(P::LOBBY2CLIENT_SERVERWARGETSCOREINFO_RET, info);
    EXPECT_TRUE(w.war->IsOpening());
    EXPECT_EQ(w.war->JifenRank(), 7u);
    EXPECT_EQ(w.war->Score(), 120u);
    EXPECT_EQ(w.war->GetECountry(), ECountry::Wu);
    ASSERT_TRUE(w.war->_selfPlayer);
    EXPECT_EQ((*w.war->JifenOpponentList())[0].battle_player().charid(), 6u);
    ASSERT_TRUE(w.war->JifenTopPlayerInfoWu);
    EXPECT_EQ(w.war->JifenTopPlayerInfoWu->battle_player().charid(), 42u) << "the later record of a country";
    ASSERT_TRUE(w.war->JifenTopPlayerInfoWei) << "a country missing from the reply keeps its top player";
    EXPECT_EQ(w.war->JifenTopPlayerInfoWei->battle_player().charid(), 44u);
    // Without my record: no country, no record, the score kept.
    w.controller->DoRequestJifenInfo();
    w.Deliver(P::LOBBY2CLIENT_SERVERWARGETSCOREINFO_RET, w.Info(false));
    EXPECT_FALSE(w.war->IsOpening());
    EXPECT_FALSE(w.war->_selfPlayer);
    EXPECT_EQ(w.war->GetECountry(), ECountry::Null);
    EXPECT_EQ(w.war->Score(), 120u);
    EXPECT_EQ(chosen, (std::vector<ECountry>{ECountry::Wu, ECountry::Null}));
}

TEST(ServerWarController, AReplyIsHandledOnceAndASecondOfTheSameKindInFlightIsLost) {
    W w;
    w.controller->DoRequestJifenInfo();
    w.controller->DoRequestJifenInfo();
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_ServerWarGetScoreInfo_Req>().size(), 2u);
    w.Deliver(P::LOBBY2CLIENT_SERVERWARGETSCOREINFO_RET, w.Info(true));
    EXPECT_TRUE(w.war->IsOpening());
    // The second reply finds no handler: the hub kept one registration and the first reply removed it.
    w.Deliver(P::LOBBY2CLIENT_SERVERWARGETSCOREINFO_RET, w.Info(false));
    EXPECT_TRUE(w.war->IsOpening());
    // A refusal is shown and changes nothing.
    w.controller->DoRequestJifenInfo();
    w.Deliver(P::LOBBY2CLIENT_SERVERWARGETSCOREINFO_RET,
              Refused<P::LOBBY2CLIENT_ServerWarGetScoreInfo_Ret>(14810060));
    EXPECT_EQ(w.FlyTexts().back(), w.Word(14810060));
    EXPECT_TRUE(w.war->IsOpening());
}

TEST(ServerWarController, TheCountryIsTakenOnlyWhenTheServerAgreesAndTheReplyOpensNothing) {
    W w;
    w.controller->DoSelectCountry(ECountry::Shu);
    auto sent = w.Sent<P::CLIENT2LOBBY_ServerWarSetCountry_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->country(), 2u);
    w.Deliver(P::LOBBY2CLIENT_SERVERWARSETCOUNTRY_RET,
              Refused<P::LOBBY2CLIENT_ServerWarSetCountry_Ret>(14810201));
    EXPECT_EQ(w.war->GetECountry(), ECountry::Null);
    EXPECT_FALSE(w.ui->IsOpening(C::JifenViewPath));
    w.controller->DoSelectCountry(ECountry::Shu);
    w.Deliver(P::LOBBY2CLIENT_SERVERWARSETCOUNTRY_RET, Refused<P::LOBBY2CLIENT_ServerWarSetCountry_Ret>(0));
    EXPECT_EQ(w.war->GetECountry(), ECountry::Shu);
    EXPECT_EQ(w.FlyTexts().back(),
              GameBase::Language::Language::GetLanguageById(C::WordCountryChosen, w.Word(100100502)));
    EXPECT_FALSE(w.ui->IsOpening(C::JifenViewPath)) << "the choice view opened it already";
}

TEST(ServerWarController, RankingsAreReusedWhileFresh) {
    W w;
    EXPECT_FALSE(w.controller->DoRequestJifenRankData());
    P::LOBBY2CLIENT_ServerWarGetScoreRank_Ret r;
    r.set_ret(0);
    *r.add_item() = W::Player(1);
    int fired = 0;
    w.war->updateJifenRankDataHandler.Add(&fired, [&fired] { ++fired; });
    w.Deliver(P::LOBBY2CLIENT_SERVERWARGETSCORERANK_RET, r);
    EXPECT_EQ(fired, 1);
    ASSERT_TRUE(w.war->JifenRankData());
    EXPECT_TRUE(w.controller->DoRequestJifenRankData());
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_ServerWarGetScoreRank_Req>().size(), 1u);
    w.Step(61.0);
    EXPECT_FALSE(w.controller->DoRequestJifenRankData());
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_ServerWarGetScoreRank_Req>().size(), 2u);
    // A refused reply keeps the old ranking.
    w.Deliver(P::LOBBY2CLIENT_SERVERWARGETSCORERANK_RET,
              Refused<P::LOBBY2CLIENT_ServerWarGetScoreRank_Ret>(5));
    ASSERT_TRUE(w.war->JifenRankData());
    EXPECT_EQ(w.war->JifenRankData()->item_size(), 1);
    EXPECT_FALSE(w.controller->DoRequestZhengbaRankData());
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_ServerWarGetFightRank_Req>().size(), 1u);
}

TEST(ServerWarController, ARefusedResultAsksToRestartAndShowsNoResult) {
    W w;
    static int startScenes = 0;
    startScenes = 0;
    Engine::SceneManager::Register(0, "start", [] { ++startScenes; });
    w.controller->DoAttackServerWarPlayerEnd(true, false);
    auto results = w.Sent<P::CLIENT2LOBBY_ServerWarAttackResult_Req>();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0]->iswin());
    EXPECT_EQ(results[0]->isskip(), 0u);
    const size_t flown = w.FlyTexts().size();
    w.Deliver(P::LOBBY2CLIENT_SERVERWARATTACKRESULT_RET,
              Refused<P::LOBBY2CLIENT_ServerWarAttackResult_Ret>(14810060));
    EXPECT_EQ(w.FlyTexts().size(), flown) << "the refusal is the dialog's text, not a flying one";
    EXPECT_EQ(w.ConfirmText(), w.Word(14810060));
    EXPECT_EQ(startScenes, 0) << "only the confirm restarts";
    auto* dialog = w.ui->Get<Zel::UI::SelectView>("ui/alert/select_view");
    ASSERT_NE(dialog, nullptr);
    Engine::Ref<Engine::SceneObject> root(w.root);
    dialog->Confirm();
    w.Step();
    EXPECT_EQ(startScenes, 1);
    EXPECT_FALSE(root) << "the persistent root with every singleton is gone";
    if (!root)
        w.root = nullptr;  // the restart destroyed it; the world must not destroy it again
}

TEST(ServerWarController, TheChampionshipInfoFillsRankAndLadder) {
    W w;
    w.controller->DoRequestZhengbaInfo();
    P::LOBBY2CLIENT_ServerWarGetFightInfo_Ret r;
    r.set_ret(0);
    r.set_myrank(4);
    r.set_times(2);
    *r.add_enemy() = W::Player(1, 1);
    *r.add_enemy() = W::Player(2, 9);
    w.Deliver(P::LOBBY2CLIENT_SERVERWARGETFIGHTINFO_RET, r);
    EXPECT_EQ(w.war->ZhengbaRank(), 4u);
    EXPECT_EQ(w.war->ServerWarTimes, 2u);
    EXPECT_EQ((*w.war->ZhengbaOpponentList())[0].battle_player().charid(), 1u);
}

TEST(ServerWarController, RewardQuestsComeWithTheLoginAndAreUpdatedAndClaimed) {
    W w;
    google::protobuf::RepeatedPtrField<P::ClientQuest> quests;
    *quests.Add() = W::Quest(3, false, 2);
    *quests.Add() = W::Quest(40, false, 0);
    *quests.Add() = W::Quest(5, true, 10);
    *quests.Add() = W::Quest(999, true, 1);
    ASSERT_TRUE(Zel::Task::Controller::TaskController::questReceivers[Zel::Task::Model::ETaskShow::ServerWar]
                    .rewardList);
    Zel::Task::Controller::TaskController::questReceivers[Zel::Task::Model::ETaskShow::ServerWar].rewardList(
        quests);
    ASSERT_EQ(w.war->JifenRewardList.size(), 2u) << "only the quests of rows with Show 3";
    EXPECT_EQ(w.war->JifenRewardList[0]->curCount, 2u);
    EXPECT_TRUE(w.war->JifenRewardList[1]->isComplete);
    int fired = 0;
    w.war->updateRewardStatusHandler.Add(&fired, [&fired](const auto&) { ++fired; });
    EXPECT_TRUE(w.controller->LOBBY2CLIENT_QUEST_OBJ_NTF_Handler(W::Quest(3, true, 5)));
    EXPECT_TRUE(w.war->JifenRewardList[0]->isComplete);
    EXPECT_FALSE(w.controller->LOBBY2CLIENT_QUEST_OBJ_NTF_Handler(W::Quest(999, true, 5)));
    // The claim: only a completed, unclaimed quest is sent.
    w.controller->DoGetJifenWarReward(w.war->JifenRewardList[1].get());
    w.controller->DoGetJifenWarReward(nullptr);
    Zel::Task::Model::TaskInfo unfinished(9);
    w.controller->DoGetJifenWarReward(&unfinished);
    auto claims = w.Sent<P::CLIENT2LOBBY_CommitQuestReq>();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0]->questid(), 5u);
    EXPECT_TRUE(w.controller->LOBBY2CLIENT_COMMIT_QUEST_RET_Handler(5));
    EXPECT_TRUE(w.war->JifenRewardList[1]->isGet);
    EXPECT_EQ(fired, 2);
    EXPECT_FALSE(w.controller->LOBBY2CLIENT_COMMIT_QUEST_RET_Handler(40));
    // An empty list replaces the old one.
    Zel::Task::Controller::TaskController::questReceivers[Zel::Task::Model::ETaskShow::ServerWar].rewardList(
        {});
    EXPECT_TRUE(w.war->JifenRewardList.empty());
}

TEST(ServerWarController, FunctionEightyNineOpensTheMainViewAndTheHooksGoWithTheController) {
    W w;
    w.game->SetBaseRes(Zel::Game::EBaseResType::Level, 99);
    w.game->OpenFunctionWindow(Zel::Game::FunctionType::ServerWar, 0);
    w.Step();
    EXPECT_TRUE(w.ui->IsOpening(C::ServerWarViewPath));
    Engine::SceneObject::DestroyImmediate(w.controller);
    EXPECT_FALSE(Zel::Task::Controller::TaskController::questReceivers[Zel::Task::Model::ETaskShow::ServerWar]
                     .rewardList);
}

}  // namespace

namespace {

TEST(ServerWarController, LeavingAWarBattleReopensTheMainViewToLoadHomeAndOverItTheStagesScreen) {
    struct Case {
        Zel::Game::EMapSubType kind;
        const char* stage;
    };
    for (const Case& c :
         {Case{Zel::Game::EMapSubType::ServerJiFenWar, ServerWarController::JifenViewPath},
          Case{Zel::Game::EMapSubType::ServerZhengbaWar, ServerWarController::ZhengbaViewPath}}) {
        ServerWarTest::ServerWarWorld w;
        EXPECT_TRUE(Zel::Battle::View::BattleScreenLinks::Get().OpenModeScreen(c.kind, true));
        auto* main = w.ui->Get<Zel::ServerWar::View::ServerWarView>(ServerWarController::ServerWarViewPath);
        ASSERT_NE(main, nullptr);
        EXPECT_TRUE(main->whenExitLoadHome);
        EXPECT_TRUE(w.ui->IsOpening(c.stage));
        // The battle's report goes through the war, which awaits its reply.
        ASSERT_TRUE(Zel::Battle::Controller::BattleReportLinks::Get().serverWarAttackEnd);
        Zel::Battle::Controller::BattleReportLinks::Get().serverWarAttackEnd(false, true);
        auto sent = w.Sent<ServerWarTest::P::CLIENT2LOBBY_ServerWarAttackResult_Req>();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]->isskip(), 1u);
    }
    EXPECT_FALSE(Zel::Battle::View::BattleScreenLinks::Get().OpenModeScreen(
        Zel::Game::EMapSubType::ServerJiFenWar, true))
        << "the way back goes with the controller";
}

// The main view opened on the way out of a war battle loads the home scene when it closes, unless the next
// battle is being entered (its set-up closes the views); opened from the menu it loads nothing.
TEST(ServerWarController, TheMainViewOpenedAfterABattleLoadsHomeWhenItClosesUnlessABattleIsEntered) {
    using Zel::Game::GameController;
    struct Case {
        const char* what;
        bool afterBattle, nextBattle, home;
    };
    for (const Case& c :
         {Case{"closed after a battle", true, false, true}, Case{"opened from the menu", false, false, false},
          Case{"closed by the next battle", true, true, false}}) {
        W w;
        Engine::SceneManager::Register(1, GameController::HOME_SCENE, [] {});
        Engine::SceneManager::Register(40, "server_war_test_scene", [] {});
        ASSERT_TRUE(Engine::SceneManager::LoadScene("server_war_test_scene"));
        w.Step();
        int homes = 0;
        w.gc->enterHomeHandler.Add(&homes, [&homes] { ++homes; });
        auto* main = w.ui->Open<Zel::ServerWar::View::ServerWarView>(C::ServerWarViewPath);
        ASSERT_NE(main, nullptr) << c.what;
        main->whenExitLoadHome = c.afterBattle;
        w.Step();
        auto battle = std::make_shared<CrossServerTest::PendingBattle>();
        if (c.nextBattle) {
            GameController::SetBattleEntry(battle);
            // The set-up's contents belong to the battle; here it only has to exist.
            auto holder = std::make_shared<int>(0);
            w.gc->BattleStartInfo(std::shared_ptr<Zel::Battle::Model::BattleStartInfo>(
                holder, reinterpret_cast<Zel::Battle::Model::BattleStartInfo*>(holder.get())));
            EXPECT_TRUE(w.gc->WaitingEnterBattle()) << c.what;
        } else {
            w.ui->Close(C::ServerWarViewPath);
        }
        w.Step(1.0 / 30, 10);
        EXPECT_FALSE(w.ui->IsOpening(C::ServerWarViewPath)) << c.what;
        EXPECT_EQ(homes, c.home ? 1 : 0) << c.what;
        EXPECT_EQ(Engine::SceneManager::activeSceneName() == GameController::HOME_SCENE, c.home) << c.what;
        GameController::SetBattleEntry(nullptr);
    }
}

}  // namespace
