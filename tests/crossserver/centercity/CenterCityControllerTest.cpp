// The city war's requests and replies: the retries of a refused attack or hold, the detect price, the enemy
// search, the city list, the attack result and the function window.
#include <gtest/gtest.h>

#include "battle/BattleController.h"
#include "crossserver/centercity/CenterCityLists.h"
#include "tests/crossserver/CrossServerWorld.h"

namespace {

using namespace CrossServerTest;
using C = CenterCityController;

// Builds a reply of whichever type the test names, with just its ret code filled in. A non-zero
// code makes it a refusal; 0 makes it a success whose lists are empty, which the enemy search test
// relies on.
template <class Ret>
Ret Refused(uint32_t ret) {
    Ret r;
    r.set_ret(ret);
    return r;
}

TEST(CenterCityController, ARefusedAttackOrHoldIsRetriedOnceThenShowsItsWord) {
    {
        // Each block builds its own world, so neither the recorded requests and texts nor a retry
        // already used carry over from the block before.
        CrossServerWorld w;
        w.cityController->SendMsg_AttackCity(102);
        w.Deliver(P::LOBBY2CLIENT_ATTACK_CITY_RET,
                  Refused<P::Lobby2Client_AttackCity_Ret>(C::RetEmptyHoldIt));
        // The retry turns the attack into a hold on the same city, 102, and stays silent: a text
        // appears once the retry is refused as well.
        auto holds = w.Sent<P::Client2Lobby_HoldCity_Req>();
        ASSERT_EQ(holds.size(), 1u);
        EXPECT_EQ(holds[0]->cityid(), 102u);
        EXPECT_TRUE(w.FlyTexts().empty());
        // The city changed hands again meanwhile: the hold is answered "attack it"; no third request.
        w.Deliver(P::LOBBY2CLIENT_HOLD_CITY_RET, Refused<P::Lobby2Client_HoldCity_Ret>(C::RetHeldAttackIt));
        // Sent keeps the requests from the start of the world, so the one attack counted here is
        // the player's first. Another retry would make it two.
        EXPECT_EQ(w.Sent<P::Client2Lobby_AttackCity_Req>().size(), 1u);
        ASSERT_EQ(w.FlyTexts().size(), 1u);
        EXPECT_EQ(w.FlyTexts()[0], w.Word(C::RetHeldAttackIt));
        // A new player action may be retried again.
        w.cityController->SendMsg_HoldCity(101);
        w.Deliver(P::LOBBY2CLIENT_HOLD_CITY_RET, Refused<P::Lobby2Client_HoldCity_Ret>(C::RetHeldAttackIt));
        auto attacks = w.Sent<P::Client2Lobby_AttackCity_Req>();
        ASSERT_EQ(attacks.size(), 2u);
        // Index 0 is still the attack on 102 from the top of the block. Index 1 is the retry of
        // the latest hold and must take over its city, 101.
        EXPECT_EQ(attacks[1]->cityid(), 101u);
    }
    {
        CrossServerWorld w;
        w.cityController->SendMsg_HoldCity(103);
        w.Deliver(P::LOBBY2CLIENT_HOLD_CITY_RET, Refused<P::Lobby2Client_HoldCity_Ret>(C::RetHeldAttackIt));
        ASSERT_EQ(w.Sent<P::Client2Lobby_AttackCity_Req>().size(), 1u);
        // The retried attack's result says the city is empty again: shown, not sent back once more.
        w.Deliver(P::LOBBY2CLIENT_ATTACK_CITY_RESULT_RET,
                  Refused<P::Lobby2Client_AttackCityResult_Ret>(C::RetEmptyHoldIt));
        // The one hold is the player's own and the one attack is its retry. A result reply thus
        // falls under the same single retry as a direct reply to an attack or hold.
        EXPECT_EQ(w.Sent<P::Client2Lobby_HoldCity_Req>().size(), 1u);
        EXPECT_EQ(w.Sent<P::Client2Lobby_AttackCity_Req>().size(), 1u);
        EXPECT_EQ(w.FlyTexts().size(), 1u);
        // Any other refusal is shown at once and the model stays.
        w.Deliver(P::LOBBY2CLIENT_HOLD_CITY_RET, Refused<P::Lobby2Client_HoldCity_Ret>(10140028));
        EXPECT_EQ(w.FlyTexts().back(), w.Word(10140028));
        EXPECT_EQ(w.Sent<P::Client2Lobby_AttackCity_Req>().size(), 1u);
    }
}

TEST(CenterCityController, TheDetectPriceRepeatsItsLastAndAnEmptyListIsRefused) {
    struct Case {
        uint32_t used, price;
    };
    // The number of detections already used picks the price by position: 0 gives 10 and 2 gives
    // 40. A count of 9 runs past the three entries and stays at the last, 40.
    for (const Case& c : {Case{0, 10}, Case{1, 20}, Case{2, 40}, Case{9, 40}})
        EXPECT_EQ(C::DetectPrice({10, 20, 40}, c.used), c.price) << c.used;
    EXPECT_EQ(C::DetectPrice({}, 3), 0u);
    CrossServerWorld w;
    // No prices are set yet, so the call returns false before any confirm box opens. The same call
    // succeeds below once the settings hold a list.
    EXPECT_FALSE(w.cityController->SendMsg_DetectCity(101));
    EXPECT_EQ(w.ConfirmText(), "");
    w.Settings().Investigationtimes = {10, 20, 40};
    EXPECT_TRUE(w.cityController->SendMsg_DetectCity(101));
    EXPECT_EQ(w.ConfirmText(), w.Word(14409913));
    EXPECT_TRUE(w.Sent<P::Client2Lobby_DetectCity_Req>().empty()) << "only after the confirm";
}

TEST(CenterCityController, AnEnemySearchHoldsFurtherSearchesUntilItsReply) {
    CrossServerWorld w;
    w.cityController->SendMsg_GetEnemyPlayerList("");
    EXPECT_TRUE(w.cityController->IsAll());
    // The flag is a static of the view, so the controller can switch it with no view at hand.
    // Sending clears it and the reply sets it again, even a reply that lists no enemies.
    EXPECT_FALSE(Zel::CenterCity::View::CenterCityEnemyListView::canSearch);
    w.Deliver(P::LOBBY2CLIENT_ENEMY_PLAYER_RET, Refused<P::Lobby2Client_EnemyPlayer_Ret>(0));
    EXPECT_TRUE(Zel::CenterCity::View::CenterCityEnemyListView::canSearch);
    EXPECT_EQ(w.FlyTexts().back(), w.Word(C::WordNoEnemies));
    w.cityController->SendMsg_GetEnemyPlayerList("Bo");
    EXPECT_FALSE(w.cityController->IsAll());
    P::Lobby2Client_EnemyPlayer_Ret found;
    found.set_ret(0);
    found.add_enemy_list()->set_attack_times(2);
    w.Deliver(P::LOBBY2CLIENT_ENEMY_PLAYER_RET, found);
    // Nothing set in the reply marks it as a search result. It lands in the search list because
    // the last request carried a name, and the full list keeps the nothing it got from the first
    // reply.
    EXPECT_EQ(w.cities->CitySearchEnemyList().size(), 1u);
    EXPECT_TRUE(w.cities->CityAllEnemyList().empty());
}

TEST(CenterCityController, FunctionWindowAsksForTheListAndALostAttackStillRefreshesTheCity) {
    CrossServerWorld w;
    w.game->OpenFunctionWindow(Zel::Game::FunctionType::ServerCenterCity);
    ASSERT_EQ(w.Sent<P::Client2Lobby_GetCenterCityList_Req>().size(), 1u);
    P::Lobby2Client_GetCenterCityList_Ret none;
    none.set_ret(0);
    w.Deliver(P::LOBBY2CLIENT_GET_CENTER_CITY_LIST_RET, none);
    // The reply named no city, yet four entries exist: a handled list reply fills in the known
    // cities whether or not it mentions them.
    EXPECT_EQ(w.cities->CityInfoDic().size(), 4u);
    w.cityController->SendMsg_AttackCityResult(false);
    ASSERT_EQ(w.Sent<P::Client2Lobby_AttackCityResult_Req>().size(), 1u);
    EXPECT_FALSE(w.Sent<P::Client2Lobby_AttackCityResult_Req>()[0]->iswin());
    // The battle's report of a city attack goes through the same request.
    auto& links = Zel::Battle::Controller::BattleReportLinks::Get();
    ASSERT_TRUE(links.sendMsgAttackCityResult);
    links.sendMsgAttackCityResult(true);
    ASSERT_EQ(w.Sent<P::Client2Lobby_AttackCityResult_Req>().size(), 2u);
    EXPECT_TRUE(w.Sent<P::Client2Lobby_AttackCityResult_Req>()[1]->iswin());
    P::Lobby2Client_AttackCityResult_Ret lost;
    lost.set_ret(0);
    *lost.mutable_city() = w.City(102, w.Master(5, 1, 0));
    w.Deliver(P::LOBBY2CLIENT_ATTACK_CITY_RESULT_RET, lost);
    // The city carried by the reply is written into the model, so 102 now shows the master sent
    // with it.
    EXPECT_TRUE(w.cities->CityInfoDic().at(102)->Master());
    P::Lobby2Client_AddHoldTime_Ret extended;
    extended.set_ret(0);
    extended.set_total_time(9000);
    w.Deliver(P::LOBBY2CLIENT_ADD_HOLD_TIME_RET, extended);  // no city of mine: nothing to extend
    EXPECT_FALSE(w.cities->MyCity());
}

TEST(CenterCityController, UnregisteringTheRepliesLeavesLaterRepliesUnhandled) {
    CrossServerWorld w;
    P::Lobby2Client_GetCenterCityList_Ret list;
    list.set_ret(0);
    w.cityController->UnregisterProtocol();
    w.Deliver(P::LOBBY2CLIENT_GET_CENTER_CITY_LIST_RET, list);
    // An empty dictionary proves the reply was not handled, because a handled list without cities
    // would still leave four entries, as in the test above.
    EXPECT_TRUE(w.cities->CityInfoDic().empty());
    w.Deliver(P::LOBBY2CLIENT_HOLD_CITY_RET, Refused<P::Lobby2Client_HoldCity_Ret>(10140028));
    EXPECT_TRUE(w.FlyTexts().empty());
}

}  // namespace
