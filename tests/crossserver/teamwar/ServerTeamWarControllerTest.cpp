// The team war's requests and replies: the daily window, seat moves, joining, quitting and being kicked,
// invitations, refused leaderboard and move replies, and the fight result.
#include <gtest/gtest.h>

#include "engine/ComponentRegistry.h"
#include "engine/ui/UILabel.h"
#include "game/ConfigCacheRegistry.h"
#include "game/ERefershType.h"
#include "modes/teamraid/TeamBattleFriendHelpView.h"
#include "tests/crossserver/CrossServerWorld.h"
#include "ui/widgets/RechargeTipsView.h"

namespace {

using namespace CrossServerTest;
using C = ServerTeamWarController;

TEST(ServerTeamWarController, OutsideTheWindowTheRoomRefusesNamingTheWindow) {
    // Offsets are in seconds from noon, which is also when the window used here opens, so 0 is its
    // first moment.
    struct Case {
        int32_t secondsFromNoon;
        bool open;
    };
    // Both ends of the window belong to it: 12:00 and 22:00 (10 * 3600 seconds after noon) are
    // open, while one minute outside, 11:59 and 22:01, is closed.
    for (const Case& c :
         {Case{0, true}, Case{10 * 3600, true}, Case{-60, false}, Case{10 * 3600 + 60, false}}) {
        // Each case gets its own world, so requests and fly texts from one case cannot be counted
        // in the next.
        CrossServerWorld w;
        // The settings write a clock time as hours times 100 plus minutes: 1200 is 12:00 and 2200
        // is 22:00.
        w.Settings().ServerTeamWarOpenTime = 1200;
        w.Settings().ServerTeamWarCloseTime = 2200;
        // Noon is widened to 64 bits before the offset is added, so the case of -60 is computed
        // with signs and only the finished time is narrowed.
        w.game->SetServerTime(static_cast<uint32_t>(int64_t{CrossServerWorld::Noon} + c.secondsFromNoon));
        EXPECT_EQ(w.teamController->TryCreateTeam(), c.open) << c.secondsFromNoon;
        EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_ServerTeamOp_Req>().size(), c.open ? 1u : 0u);
        EXPECT_EQ(w.teamController->TryReady(), c.open);
        if (!c.open) {
            ASSERT_FALSE(w.FlyTexts().empty());
            EXPECT_EQ(w.FlyTexts().back(),
                      GameBase::Language::Language::GetLanguageById(
                          C::WordOutsideWindow, std::string("12:00"), std::string("22:00")));
            // The comparison above builds both sides from the same language entry. Looking for the
            // literal time also proves that the window really reached the text.
            EXPECT_NE(w.FlyTexts().back().find("12:00"), std::string::npos);
        }
        // Quitting is never held back by the window.
        w.teamController->TryQuitTeam();
        // The last request is checked rather than the count, because an open window has already
        // sent a create request before this one.
        EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_ServerTeamOp_Req>().back()->type(), P::EServerTeamOpType_Quit);
    }
    EXPECT_EQ(C::WindowText(900), "09:00");
    // The end of the day stays 24:00 and is not wrapped to 00:00, which would read as the start of
    // the day.
    EXPECT_EQ(C::WindowText(2400), "24:00");
}

// At the VIP level's limit of bought reward times the player is sent to recharge, in an edition that shows
// VIP; else told that no more can be bought.
TEST(ServerTeamWarController, BuyingRewardTimesAtTheVipLimitAsksForARecharge) {
    for (bool showVip : {true, false}) {
        SCOPED_TRACE(showVip);
        CrossServerWorld w;
        w.game->ShowVip(showVip);
        // The table allows 3 bought times at VIP level 0, and the player is given 3 below, so the
        // limit is just reached.
        w.memory->Put("config/vip", "VipLv,yuanmenbuytimes\n0,3\n");
        // Cached tables have to be dropped after the new one is stored; otherwise a copy read
        // earlier could still supply the limit.
        Zel::Game::ConfigCacheRegistry::ClearAll();
        w.game->SetBuyTimes(Zel::Game::ERefershType::ServerTeamWarCanGetRewardTimes, 3);
        // Taken as a baseline, so the checks see just the texts added by the attempt to buy.
        const size_t flown = w.FlyTexts().size();
        w.teamController->TryBuyTimes();
        w.Step();
        auto* tips =
            w.ui->Get<Zel::Tips::View::RechargeTipsView>(Zel::Tips::View::RechargeTipsView::PrefabPath);
        if (showVip) {
            ASSERT_TRUE(tips);
            ASSERT_TRUE(tips->contentLabel);
            EXPECT_EQ(tips->contentLabel->text(), w.Word(C::WordVipRecharge));
            EXPECT_EQ(w.FlyTexts().size(), flown);
        } else {
            EXPECT_FALSE(tips);
            ASSERT_GT(w.FlyTexts().size(), flown);
            EXPECT_EQ(w.FlyTexts().back(), w.Word(C::WordCannotBuyMore));
        }
        EXPECT_FALSE(w.ui->IsOpen("ui/alert/select_view")) << "no price is asked";
    }
}

TEST(ServerTeamWarController, ASeatMoveSendsOneEntryOntoAnEmptySeatAndTwoForASwap) {
    CrossServerWorld w;
    // The arguments are the mover's seat and id, then the target's seat and id, with id 0 for an
    // empty target. Seats count from 0 and the request from 1, so seat 3 becomes position 4.
    w.teamController->SendChangePosRequest(0, 900, 3, 0);
    w.teamController->SendChangePosRequest(0, 900, 3, 901);
    w.teamController->SendChangePosRequest(0, 900, 5, 0);  // no sixth seat
    auto moves = w.Sent<P::CLIENT2LOBBY_ServerTeamChangePos_Req>();
    ASSERT_EQ(moves.size(), 2u);
    ASSERT_EQ(moves[0]->item_size(), 1);
    EXPECT_EQ(moves[0]->item(0).charid(), 900u);
    EXPECT_EQ(moves[0]->item(0).pos(), 4u);
    ASSERT_EQ(moves[1]->item_size(), 2);
    EXPECT_EQ(moves[1]->item(1).charid(), 901u);
    // The displaced player gets the mover's old place: seat 0, sent as position 1.
    EXPECT_EQ(moves[1]->item(1).pos(), 1u);
}

// Builds a successful reply for team 7 unless told otherwise. A refusal carries the team id too,
// so the controller has to go by ret and not by whether an id is present.
P::LOBBY2CLIENT_ServerTeamOp_Ret Op(P::EServerTeamOpType type, uint32_t ret = 0, uint32_t team = 7) {
    P::LOBBY2CLIENT_ServerTeamOp_Ret r;
    r.set_ret(ret);
    r.set_type(type);
    r.set_teamid(team);
    return r;
}

TEST(ServerTeamWarController, JoiningQuittingAndBeingKickedMoveTheTeamState) {
    CrossServerWorld w;
    int entered = 0, left = 0, refreshed = 0;
    w.teamController->enterTeamDelegate.Add(&w, [&] { ++entered; });
    w.teamController->leaveTeamDelegate.Add(&w, [&] { ++left; });
    w.teamController->refreshMembersDelegate.Add(&w, [&] { ++refreshed; });
    // This one refusal still counts as entering, so the enter delegate runs, though the team id is
    // not taken over.
    w.Deliver(P::LOBBY2CLIENT_SERVERTEAMOP_RET, Op(P::EServerTeamOpType_Join, C::RetAlreadyInTeam));
    EXPECT_EQ(entered, 1);
    EXPECT_FALSE(w.teamController->IsInTeam()) << "340 leaves the team id";
    w.Deliver(P::LOBBY2CLIENT_SERVERTEAMOP_RET, Op(P::EServerTeamOpType_Join, 14830999));
    EXPECT_FALSE(w.teamController->IsInTeam());
    w.Deliver(P::LOBBY2CLIENT_SERVERTEAMOP_RET, Op(P::EServerTeamOpType_Join));
    EXPECT_EQ(w.teamController->CurrentTeamId(), 7u);
    // The other refusal did not run the delegate: 1 from the already-in-team reply plus 1 from the
    // successful join gives 2.
    EXPECT_EQ(entered, 2);
    w.Players({w.Member(901, 1, true), w.Member(900, 2), w.Member(902, 3)});
    // Seating the players may have raised refreshes already, so the quit is measured against the
    // count at this point.
    const int before = refreshed;
    P::LOBBY2CLIENT_ServerTeamQuit_Ntf other;
    other.set_quitid(902);
    w.Deliver(P::LOBBY2CLIENT_SERVERTEAMQUIT_NTF, other);
    EXPECT_EQ(refreshed, before + 1);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(w.team->Members().size(), 2u);
    P::LOBBY2CLIENT_ServerTeamQuit_Ntf kick;
    // 900 is the local player, so the same kind of notice that removed one member before now ends
    // the whole membership: team id, member list and view state all go.
    kick.set_quitid(900);
    kick.set_iskick(true);
    w.Deliver(P::LOBBY2CLIENT_SERVERTEAMQUIT_NTF, kick);
    EXPECT_FALSE(w.teamController->IsInTeam());
    EXPECT_TRUE(w.team->Members().empty());
    EXPECT_EQ(w.ConfirmText(), w.Word(C::WordKicked));
    // Leaving ran the delegate once, for the player's own removal; the quit of 902 was just a
    // refresh.
    EXPECT_EQ(left, 1);
}

TEST(ServerTeamWarController, AnInvitationWhileInATeamIsDroppedElseAsked) {
    CrossServerWorld w;
    P::LOBBY2CLIENT_ServerTeamInvited_Ntf invite;
    invite.set_name("Bo");
    invite.set_teamid(12);
    w.Deliver(P::LOBBY2CLIENT_SERVERTEAMOP_RET, Op(P::EServerTeamOpType_Create));
    w.Deliver(P::LOBBY2CLIENT_SERVERTEAMINVITED_NTF, invite);
    EXPECT_EQ(w.ConfirmText(), "");
    w.Deliver(P::LOBBY2CLIENT_SERVERTEAMOP_RET, Op(P::EServerTeamOpType_Quit));
    // The same invitation has to arrive again to be asked, since the one that came during
    // membership was dropped and not kept for later.
    w.Deliver(P::LOBBY2CLIENT_SERVERTEAMINVITED_NTF, invite);
    EXPECT_EQ(w.ConfirmText(),
              GameBase::Language::Language::GetLanguageById(C::WordInvited, std::string("Bo")));
}

// The friend list that the team room opens invites through the team war's own request, for its team.
TEST(ServerTeamWarController, AFriendInvitedFromTheFriendListIsAskedForTheTeam) {
    using Zel::TeamBattle::View::FriendHelpInfoTemplate;
    using Zel::TeamBattle::View::TeamBattleFriendHelpView;
    CrossServerWorld w;
    w.Settings().ServerTeamWarOpenTime = 1200;
    w.Settings().ServerTeamWarCloseTime = 2200;
    Engine::ComponentRegistry::Register<TeamBattleFriendHelpView>();
    Engine::ComponentRegistry::Register<FriendHelpInfoTemplate>();
    // The source of friends is static and so outlives this test; the old one is kept here to be
    // put back at the end.
    const auto saved = TeamBattleFriendHelpView::friendList;
    TeamBattleFriendHelpView::friendList = [] {
        P::ClientFriendInfo f;
        f.set_charid(77);
        f.set_charlevel(99);
        f.set_photo(101);
        return std::vector<P::ClientFriendInfo>{f};
    };
    // Team 12 differs from the helper's default of 7, so the id in the request is seen to come
    // from the current team.
    w.Deliver(P::LOBBY2CLIENT_SERVERTEAMOP_RET, Op(P::EServerTeamOpType_Create, 0, 12));
    auto* list = w.ui->Open<TeamBattleFriendHelpView>(TeamBattleFriendHelpView::PrefabPath);
    ASSERT_TRUE(list);
    // Tells the shared friend list which mode it serves; this is what sends the invitation through
    // the team war's request.
    list->SetFunc(Zel::Game::FunctionType::ServerTeamWar);
    w.Step();
    ASSERT_EQ(list->Rows().size(), 1u);
    list->Rows()[0]->ClickAddFriend();
    auto sent = w.Sent<P::CLIENT2LOBBY_ServerTeamInviteFriend_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->charid(), 77u);
    EXPECT_EQ(sent[0]->teamid(), 12u);
    TeamBattleFriendHelpView::friendList = saved;
}

TEST(ServerTeamWarController, RefusedLeaderboardAndMoveRepliesChangeNothing) {
    CrossServerWorld w;
    w.team->UpdateMyRanking(4);
    P::LOBBY2CLIENT_ServerTeamGetHonorRank_Ret rank;
    // A non-zero ret is a refusal. The zeros beside it are there to do damage: if the reply were
    // applied, they would overwrite the rank 4 and the honour 55.
    rank.set_ret(14830998);
    rank.set_myrank(0);
    rank.set_myhonor(0);
    w.game->SetBaseRes(Zel::Game::EBaseResType::ServerTeamHonor, 55);
    w.Deliver(P::LOBBY2CLIENT_SERVERTEAMGETHONORRANK_RET, rank);
    EXPECT_EQ(w.team->MyRanking(), 4u);
    EXPECT_EQ(w.game->GetBaseRes(Zel::Game::EBaseResType::ServerTeamHonor), 55u);
    rank.set_ret(0);
    rank.set_myrank(2);
    rank.set_onlymine(true);
    w.Deliver(P::LOBBY2CLIENT_SERVERTEAMGETHONORRANK_RET, rank);
    EXPECT_EQ(w.team->MyRanking(), 2u);
    EXPECT_EQ(w.team->GetMyRanking(), GameBase::Language::Language::GetLanguageById(14831017, 2u));

    w.Players({w.Member(900, 1, true), w.Member(901, 2)});
    P::LOBBY2CLIENT_ServerTeamChangePos_Ntf move;
    // The same move is delivered twice, first refused and then accepted. With ret as the one
    // difference, it alone decides whether 900 goes from position 1 to 3.
    move.set_ret(14830997);
    auto* m = move.add_item();
    m->set_charid(900);
    m->set_pos(3);
    w.Deliver(P::LOBBY2CLIENT_SERVERTEAMCHANGEPOS_NTF, move);
    EXPECT_TRUE(w.team->GetPlayerAtPos(1));
    move.set_ret(0);
    w.Deliver(P::LOBBY2CLIENT_SERVERTEAMCHANGEPOS_NTF, move);
    EXPECT_FALSE(w.team->GetPlayerAtPos(1));
    EXPECT_EQ(w.team->GetPlayerAtPos(3)->battle_player().charid(), 900u);
}

TEST(ServerTeamWarController, AFightResultKeepsTheDuelsAndAsksForMyPlace) {
    CrossServerWorld w;
    EXPECT_FALSE(w.teamController->MvpNames());
    P::LOBBY2CLIENT_ServerTeamFightReuslt_Ntf ntf;
    // Set against the team numbers below on purpose: myteam and winteam are both 1, a win, while
    // this flag says otherwise.
    ntf.set_iswin(false);
    auto* res = ntf.mutable_res();
    *res->add_item1() = w.Member(900, 1);
    *res->add_item2() = w.Member(11, 1);
    res->set_myteam(1);
    res->set_winteam(1);
    // The result lists the best players by id. The name p900 expected below has to be looked up
    // from the fighters in the same result.
    res->add_mvp(900);
    // Two turns with position 0 on both sides, so the same pair meets twice and the round count is
    // 2.
    for (int k = 0; k < 2; ++k) {
        auto* t = res->add_turn();
        t->set_pos1(0);
        t->set_pos2(0);
        t->set_hp1(10);
        t->set_hp2(20);
    }
    w.Deliver(P::LOBBY2CLIENT_SERVERTEAMFIGHTRESULT_NTF, ntf);
    EXPECT_TRUE(w.teamController->IsWin()) << "the win is the winning team, not iswin";
    ASSERT_TRUE(w.teamController->MvpNames());
    EXPECT_EQ(*w.teamController->MvpNames(), std::vector<std::string>{"p900"});
    EXPECT_EQ(w.teamController->GetTotalRound(), 2);
    w.teamController->SetTurnDetailByRound(1);
    EXPECT_FALSE(w.teamController->IsAutoLeft(true, 1)) << "same fighter";
    // The test asks for nothing itself; the result makes the controller request the player's own
    // rank, once.
    auto asks = w.Sent<P::CLIENT2LOBBY_ServerTeamGetHonorRank_Req>();
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_TRUE(asks[0]->onlymine());
}

}  // namespace
