// The arena's requests and replies: the info reply, challenges and their result, resets, bought times,
// score chests and the refusals the server or the client gives.
#include <gtest/gtest.h>

#include "battle/BattleController.h"
#include "battle/BattleResultView.h"
#include "battle/BattleScreenLinks.h"
#include "engine/SceneManager.h"
#include "game/ERefershType.h"
#include "protocol/proto/battle.pb.h"
#include "protocol/proto/guild.pb.h"
#include "tests/modes/arena/ArenaWorld.h"

namespace {

using namespace ArenaTest;
using Zel::Game::EBaseResType;
using Zel::Game::EChallengeType;
using Zel::Game::ERefershType;

// Follows the info reply through the model: the opponents reach the handler, both ranks are
// stored, and the defence lands in the game's formation.
TEST(ArenaController, TheInfoReplySetsTheDefenceAndAnnouncesTheLadder) {
    ArenaWorld w;
    std::vector<std::string> names;
    // The address of names serves as the key of this subscription; the handler runs inside
    // ArenaInfoReply, so names is filled by the time it returns.
    w.proxy->getArenaInfoHandler.Add(&names, [&](const auto& info) {
        for (const auto& o : info.opponentList) names.push_back(o.battle_player().charname());
    });
    w.controller->C2SGetArenaInfo(true);
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBY_GetArenaInfo_Req>().size(), 1u);
    w.ArenaInfoReply(0, 40, 12, {31010201, 0, 31010202}, {"Bo", "Cy", "Di"});
    EXPECT_EQ(names, (std::vector<std::string>{"Bo", "Cy", "Di"}));
    EXPECT_EQ(w.proxy->GetArenaInfo().rank, 40u);
    EXPECT_EQ(w.proxy->GetArenaInfo().bestRank, 12u);
    ASSERT_TRUE(w.game->GetFormation());
    // The empty middle seat arrives as 0 and is kept, so positions in the formation survive the
    // reply.
    EXPECT_EQ(*w.game->GetFormation(), (std::vector<uint32_t>{31010201, 0, 31010202}));
}

TEST(ArenaController, ARefusedInfoReplyShowsItsWordAndChangesNothing) {
    ArenaWorld w;
    // The formation is set before the first reply and matches what that reply carries, so the last
    // check can tell a kept formation from one cleared by the refusal.
    w.game->SetFormation({31010201, 31010202});
    w.controller->C2SGetArenaInfo(true);
    w.ArenaInfoReply(0, 40, 12, {31010201, 31010202}, {"Bo"});
    // The counter is added after the good reply, so it sees the refused one alone and must stay at
    // 0.
    int announced = 0;
    w.proxy->getArenaInfoHandler.Add(&announced, [&](const auto&) { ++announced; });
    w.ArenaInfoReply(13360017, 0, 0, {}, {});
    EXPECT_EQ(w.FlyTexts().back(), w.Word(13360017));
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(w.proxy->GetArenaInfo().rank, 40u);
    EXPECT_EQ(w.proxy->GetArenaInfo().opponentList.size(), 1u);
    EXPECT_EQ(*w.game->GetFormation(), (std::vector<uint32_t>{31010201, 31010202})) << "formation kept";
}

TEST(ArenaController, AChallengeNamesTheOpponentAndOnlyAnArenaOneIsSent) {
    ArenaWorld w;
    // The same call with another challenge type must leave the request list empty; the Arena call
    // below then accounts for the one request found.
    w.controller->C2SChallengeArena(2, "Cy", EChallengeType::Expedition);
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_ChallengeArena_Req>().empty());
    w.controller->C2SChallengeArena(2, "Cy", EChallengeType::Arena);
    auto sent = w.Sent<P::CLIENT2LOBBY_ChallengeArena_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->opponentindex(), 2u);
    EXPECT_EQ(sent[0]->robotname(), "Cy");
}

// The result is only stored when it arrives. The win view's test runs later, on the info reply,
// and uses the stored result up, which is why a second reply leaves the ranking count at 1.
TEST(ArenaController, AChallengeResultOpensTheWinViewOnceBackOnTheArena) {
    ArenaWorld w;
    int rankings = 0;
    w.proxy->refreshArenaRankingHandler.Add(&rankings, [&] { ++rankings; });
    // Code 0 with new rank 8 after a best of 40 is an improvement, so the result is kept as
    // waiting to be shown.
    w.ArenaResult(0, 8, 40);
    EXPECT_TRUE(w.proxy->ChallengeArenaReward().isShow);
    EXPECT_EQ(w.proxy->ChallengeArenaReward().coinDiamond, 5u);
    // Back on the arena screen: the info reply with the view open runs the win view's test.
    w.controller->C2SGetArenaInfo(true);
    w.ArenaInfoReply(0, 8, 40, {31010201}, {"Bo"});
    EXPECT_EQ(rankings, 1);
    EXPECT_EQ(w.proxy->GetArenaInfo().rank, 8u);
    w.controller->C2SGetArenaInfo(true);
    w.ArenaInfoReply(0, 8, 8, {31010201}, {"Bo"});
    EXPECT_EQ(rankings, 1) << "the same result opens the win view once";
}

// A refusal gives a dialog without a cancel button, and the reward stays unmarked, so no win view
// is owed for it.
TEST(ArenaController, ARefusedChallengeResultOffersOnlyTheReload) {
    ArenaWorld w;
    w.ArenaResult(13360018, 8, 40);
    ASSERT_TRUE(w.Select());
    EXPECT_EQ(w.Select()->content, w.Word(13360018));
    EXPECT_FALSE(w.Select()->HasCancel());
    EXPECT_FALSE(w.proxy->ChallengeArenaReward().isShow);
}

TEST(ArenaController, TheBattleResultFightsTheSameOpponentAgain) {
    ArenaWorld w;
    // Stores the opponent as a challenge would have. The battle screen's link is given just the
    // map type, so index 3 and the name in the request must come from this stored record.
    w.proxy->ArenaEnemy({3, "Di", 104});
    Zel::Battle::View::BattleScreenLinks::Get().ModeBattleAgain(Zel::Game::EMapSubType::Arena);
    auto sent = w.Sent<P::CLIENT2LOBBY_ChallengeArena_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->opponentindex(), 3u);
    EXPECT_EQ(sent[0]->robotname(), "Di");
}

// A reset reply carries opponents but no ranks, so the model has to replace its list while leaving
// rank 40 and best rank 12 from the earlier reply alone.
TEST(ArenaController, AResetReplyReplacesTheOpponentsKeepingTheRanks) {
    ArenaWorld w;
    w.controller->C2SGetArenaInfo(false);
    w.ArenaInfoReply(0, 40, 12, {31010201}, {"Bo", "Cy"});
    int resets = 0;
    w.proxy->resetOppHandler.Add(&resets, [&] { ++resets; });
    // Subscribed after the first ladder, so Bo and Cy are not gathered and the list must hold Ed
    // by itself.
    std::vector<std::string> names;
    w.proxy->getArenaInfoHandler.Add(&names, [&](const auto& info) {
        for (const auto& o : info.opponentList) names.push_back(o.battle_player().charname());
    });
    P::LOBBY2CLIENT_ResetArena_Ret ret;
    ret.set_ret(0);
    ret.set_type(3);
    *ret.add_opponentlist() = ArenaWorld::Opponent("Ed", 30);
    w.Deliver(P::LOBBY2CLIENT_RESET_ARENA_RET, ret);
    EXPECT_EQ(names, std::vector<std::string>{"Ed"});
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(w.proxy->GetArenaInfo().rank, 40u);
    EXPECT_EQ(w.proxy->GetArenaInfo().bestRank, 12u);
}

// The limit is tested as well as the price: with one reset used the next costs 50, so 50 diamonds
// pass and 49 do not, while with two used even 9999 diamonds are refused with a different word.
TEST(ArenaController, ABoughtResetIsCheckedAgainstTheVipLimitAndTheDiamonds) {
    struct Case {
        uint32_t used, diamonds;
        bool sent;
        uint32_t word;  // 0: none
    };
    // VIP 0 allows 2 resets, priced 20 then 50.
    const Case cases[] = {
        {0, 20, true, 0},         {0, 19, false, 13360018},   {1, 50, true, 0},
        {1, 49, false, 13360018}, {2, 9999, false, 13360017},
    };
    for (const Case& c : cases) {
        // A new world per case keeps requests and fly texts of one case out of the next one's
        // counts.
        ArenaWorld w;
        w.game->SetRefreshCount(ERefershType::ResetArena, c.used);
        w.game->SetBaseRes(EBaseResType::Diamond, c.diamonds);
        EXPECT_EQ(w.controller->C2SResetArena(ArenaController::ResetBuy), c.sent);
        EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_ResetArena_Req>().size(), c.sent ? 1u : 0u);
        if (c.word) {
            EXPECT_EQ(w.FlyTexts().back(), w.Word(c.word)) << c.used << " " << c.diamonds;
        }
    }
    ArenaWorld w;
    // Five used resets are past the limit of 2, so this would be refused if the refresh type went
    // through the same check as a bought one.
    w.game->SetRefreshCount(ERefershType::ResetArena, 5);
    EXPECT_TRUE(w.controller->C2SResetArena(ArenaController::ResetRefresh))
        << "a free refresh is not checked";
}

// A purchase within the limit opens a confirm dialog with its price, and one past the limit gives
// a fly text and no dialog. The price follows the count already bought: after one attack purchase
// the second price, 2, is asked.
TEST(ArenaController, BuyingTimesStopsAtTheVipLimitAndChargesTheLastPriceBeyondTheList) {
    struct Case {
        ERefershType type;
        uint32_t bought;
        bool offered;
        uint32_t price;
    };
    // VIP 0: 2 attack purchases (1, 2, 4 ...), 1 refresh purchase (3).
    const Case cases[] = {
        {ERefershType::ArenaAttackTimes, 0, true, 1},   {ERefershType::ArenaAttackTimes, 1, true, 2},
        {ERefershType::ArenaAttackTimes, 2, false, 0},  {ERefershType::ArenaRefreshTimes, 0, true, 3},
        {ERefershType::ArenaRefreshTimes, 1, false, 0},
    };
    for (const Case& c : cases) {
        ArenaWorld w;
        w.game->SetBuyTimes(c.type, c.bought);
        EXPECT_EQ(w.controller->C2SGetAttackTimesOrRefreshTimes(c.type), c.offered);
        if (!c.offered) {
            EXPECT_EQ(w.FlyTexts().back(), w.Word(14448002));
            EXPECT_FALSE(w.Select());
            // A refused case has no dialog, so the checks below would read through a null pointer.
            continue;
        }
        ASSERT_TRUE(w.Select());
        ASSERT_TRUE(w.Select()->cost);
        EXPECT_EQ(w.Select()->cost->subId, ArenaController::BuyItemId);
        EXPECT_EQ(w.Select()->cost->count, c.price);
        // Without the item the confirm shows the lack tip and sends nothing.
        w.Select()->Confirm();
        w.Step();
        EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_BuyPriceTimes_Req>().empty());
    }
}

// CanGetPrize also sends the claim when it passes. Score 29 is enough for chest 1 and one short of
// chest 2, so two requests go out, for chest 1 and for claim-all with 0.
TEST(ArenaController, AChestBelowTheScoreIsRefused) {
    ArenaWorld w;
    w.game->SetBaseRes(EBaseResType::ArenaScore, 29);
    EXPECT_TRUE(w.controller->CanGetPrize(1));
    EXPECT_FALSE(w.controller->CanGetPrize(2));
    EXPECT_EQ(w.FlyTexts().back(), w.Word(13360036));
    EXPECT_TRUE(w.controller->CanGetPrize(0)) << "claim-all is left to the server";
    auto sent = w.Sent<P::CLIENT2LOBBYGetPrizeReq>();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]->choose(), P::ePrizeGet_ArenaScore);
    EXPECT_EQ(sent[0]->para(), 1u);
    EXPECT_EQ(sent[1]->para(), 0u);
}

TEST(ArenaController, TheFormationReplyRedrawsTheDefenceAndABodylessOneIsOnlyLogged) {
    ArenaWorld w;
    std::vector<uint32_t> defence;
    w.proxy->refreshArenaDefenceHandler.Add(&defence, [&](const auto& list) { defence = list; });
    // The reply without a body must not reach the handler, so defence is still empty before the
    // real reply is delivered.
    w.DeliverEmpty(P::LOBBY2CLIENT_CHANGE_FORMATION_RET);
    EXPECT_TRUE(defence.empty());
    P::LOBBY2CLIENT_ChangeFormation_Ret ret;
    ret.set_ret(0);
    ret.add_formation(31010201);
    ret.add_formation(31010202);
    ret.add_assistformation(31010203);
    w.Deliver(P::LOBBY2CLIENT_CHANGE_FORMATION_RET, ret);
    // The support hero 31010203 goes to its own formation and is left out of the defence list.
    EXPECT_EQ(defence, (std::vector<uint32_t>{31010201, 31010202}));
    EXPECT_EQ(*w.game->GetSupportFormation(), std::vector<uint32_t>{31010203});
}

// Codes 43 and 9 share one dialog text, while 77 is shown as a fly text by its own code. Code 0
// raises the handler with the rows of the reply.
TEST(ArenaController, FastFightAnswersByTheirCode) {
    struct Case {
        uint32_t ret;
        bool select;       // a confirm dialog
        uint32_t flyWord;  // 0: none
    };
    for (const Case& c : {Case{43, true, 0}, Case{9, true, 0}, Case{77, false, 77}}) {
        ArenaWorld w;
        P::LOBBY2CLIENT_ArenaFastFight_Ret ret;
        ret.set_ret(c.ret);
        w.Deliver(P::LOBBY2CLIENT_ARENAFASTFIGHT_RET, ret);
        EXPECT_EQ(w.Select() != nullptr, c.select) << c.ret;
        if (c.select) {
            EXPECT_EQ(w.Select()->content, w.Word(13360033));
        }
        if (c.flyWord) {
            EXPECT_EQ(w.FlyTexts().back(), w.Word(c.flyWord));
        }
    }
    ArenaWorld w;
    int runs = 0;
    // Adds up the rows instead of counting calls, so the final 2 shows that both items came
    // through.
    w.controller->fastFightHandler.Add(&runs, [&](const auto& reply) { runs += reply.items_size(); });
    P::LOBBY2CLIENT_ArenaFastFight_Ret ok;
    ok.set_ret(0);
    ok.add_items()->set_ret(0);
    ok.add_items()->set_ret(0);
    w.Deliver(P::LOBBY2CLIENT_ARENAFASTFIGHT_RET, ok);
    EXPECT_EQ(runs, 2);
}

TEST(ArenaController, TheFunctionWindowAndTheBattleExitReachTheArena) {
    ArenaWorld w;
    EXPECT_TRUE(
        Zel::Battle::View::BattleScreenLinks::Get().OpenModeScreen(Zel::Game::EMapSubType::Arena, true));
    // The link has to stop answering once the controller is gone; the frame after Destroy gives
    // the removal time to run before it is asked again.
    Engine::SceneObject::Destroy(w.controller);
    w.Step();
    EXPECT_FALSE(
        Zel::Battle::View::BattleScreenLinks::Get().OpenModeScreen(Zel::Game::EMapSubType::Arena, true))
        << "withdrawn with the controller";
}

// Level 30 has the arena open and level 1 does not, and the three checks after the loop must flip
// together with that.
TEST(ArenaController, BackFromAnArenaBattleWhileTheArenaIsClosedGivesTheNoticeAndGoesHome) {
    for (bool open : {true, false}) {
        ArenaWorld w;
        // The home scene is registered with an empty loader, so that it can become the active
        // scene without any content.
        Engine::SceneManager::Register(2, Zel::Game::GameController::HOME_SCENE, [] {});
        w.game->SetBaseRes(Zel::Game::EBaseResType::Level, open ? 30 : 1);
        Zel::Battle::View::BattleResultView::ShowChapter({Zel::Game::EMapSubType::Arena, true, nullptr});
        // Waits at most 60 frames for the home scene. In the open case home does not become
        // active, so the loop runs to its bound and the arena has that long to open.
        for (int i = 0;
             i < 60 && Engine::SceneManager::activeSceneName() != Zel::Game::GameController::HOME_SCENE; ++i)
            w.Step();
        EXPECT_EQ(w.ui->IsOpen(ArenaProxy::ArenaViewPath), open);
        EXPECT_EQ(w.Select() != nullptr, !open) << "the not-open notice";
        EXPECT_EQ(Engine::SceneManager::activeSceneName() == Zel::Game::GameController::HOME_SCENE, !open);
    }
}

}  // namespace
