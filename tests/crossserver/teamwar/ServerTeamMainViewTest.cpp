// The team room: the in-team state, seats dragged onto an empty or a filled seat (one or two moves, none for
// a drop outside or on its own seat), and the start countdown once all five seats are ready.
#include <gtest/gtest.h>

#include "campaign/map/HeroDragDropContainer.h"
#include "crossserver/teamwar/ServerTeamMainView.h"
#include "engine/ComponentRegistry.h"
#include "tests/crossserver/CrossServerWorld.h"

namespace {

using namespace CrossServerTest;
using Zel::ServerTeamWar::View::ServerTeamMainView;

P::ClientServerTeamPlayer Seated(uint64_t id, uint32_t pos, bool leader = false, bool ready = false,
                                 bool robot = false) {
    P::ClientServerTeamPlayer p = CrossServerWorld::Member(id, pos, leader, ready, robot);
    p.mutable_battle_player()->set_photo(101 + pos % 5);
    return p;
}

ServerTeamMainView* Room(CrossServerWorld& w) {
    Engine::ComponentRegistry::Register<Zel::Map::View::ArrangeHelper::HeroDragDropContainer>();
    w.Settings().ServerTeamWarCountDownAfterAllReady = 3;
    auto* view = w.ui->Open<ServerTeamMainView>(ServerTeamMainView::PrefabPath);
    w.Step();
    P::LOBBY2CLIENT_ServerTeamOp_Ret created;
    created.set_ret(0);
    created.set_type(P::EServerTeamOpType_Create);
    created.set_teamid(7);
    w.Deliver(P::LOBBY2CLIENT_SERVERTEAMOP_RET, created);
    return view;
}

TEST(ServerTeamMainView, ASeatDroppedOnAnEmptySeatSendsOneMoveAndOnAFilledOneTwo) {
    CrossServerWorld w;
    ServerTeamMainView* view = Room(w);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->IsInTeam());
    w.Players({Seated(900, 1, true), Seated(901, 2)});
    ASSERT_EQ(view->Seat(0)->PlayerId(), 900u);
    EXPECT_EQ(view->Seat(3)->PlayerId(), 0u);
    EXPECT_TRUE(view->Seat(3)->Shows("invite"));
    auto* item = view->Seat(0)->Item();
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->interactable) << "the leader drags";
    auto seatOf = [&](int k) {
        return w.In(ServerTeamMainView::PrefabPath, "core/inTeam/seats/seat" + std::to_string(k) + "/seat");
    };
    item->OnDragDropRelease(seatOf(3));
    auto moves = w.Sent<P::CLIENT2LOBBY_ServerTeamChangePos_Req>();
    ASSERT_EQ(moves.size(), 1u);
    ASSERT_EQ(moves[0]->item_size(), 1);
    EXPECT_EQ(moves[0]->item(0).pos(), 4u);
    // The displays swap at once; the server's notice confirms them later.
    EXPECT_EQ(view->Seat(3)->PlayerId(), 900u);
    EXPECT_EQ(view->Seat(0)->PlayerId(), 0u);
    view->Seat(3)->Item()->OnDragDropRelease(seatOf(1));
    moves = w.Sent<P::CLIENT2LOBBY_ServerTeamChangePos_Req>();
    ASSERT_EQ(moves.size(), 2u);
    ASSERT_EQ(moves[1]->item_size(), 2);
    EXPECT_EQ(moves[1]->item(0).charid(), 900u);
    EXPECT_EQ(moves[1]->item(0).pos(), 2u);
    EXPECT_EQ(moves[1]->item(1).charid(), 901u);
    EXPECT_EQ(moves[1]->item(1).pos(), 4u);
    // Outside every seat, or back on its own: nothing.
    view->Seat(1)->Item()->OnDragDropRelease(w.In(ServerTeamMainView::PrefabPath, "bg"));
    view->Seat(1)->Item()->OnDragDropRelease(seatOf(1));
    view->Seat(1)->Item()->OnDragDropRelease(nullptr);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_ServerTeamChangePos_Req>().size(), 2u);
}

TEST(ServerTeamMainView, TheCountdownRunsOnlyWhileAllFiveSeatsAreReady) {
    CrossServerWorld w;
    w.Settings().serverTeamSourceBonusPerMember = 5;
    w.Settings().serverTeamWarSourceTimes = 3;
    ServerTeamMainView* view = Room(w);
    ASSERT_TRUE(view);
    w.Players({Seated(900, 1, true), Seated(901, 2, false, true), Seated(902, 3, false, true),
               Seated(903, 4, false, true, true)});
    EXPECT_FALSE(view->AllReady());
    EXPECT_FALSE(view->CountDownShown());
    // Leader, two members and a robot: twice the bonus.
    EXPECT_EQ(view->Text("core/inTeam/teamBonus"),
              GameBase::Language::Language::GetLanguageById(14831018, 10u));
    w.Players({Seated(904, 5, false, false, true)});
    P::LOBBY2CLIENT_ServerTeamDoReady_Ntf ready;
    ready.set_memberid(904);
    ready.set_isready(true);
    w.Deliver(P::LOBBY2CLIENT_SERVERTEAMDOREADY_NTF, ready);
    EXPECT_TRUE(view->AllReady());
    EXPECT_TRUE(view->CountDownShown());
    EXPECT_EQ(view->CountDown(), 2) << "the first step runs at once";
    ready.set_memberid(901);
    ready.set_isready(false);
    w.Deliver(P::LOBBY2CLIENT_SERVERTEAMDOREADY_NTF, ready);
    EXPECT_FALSE(view->CountDownShown());
    w.Step(1.0, 5);
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_ServerTeamOp_Req>().empty()) << "stopped: no fight";
    ready.set_isready(true);
    w.Deliver(P::LOBBY2CLIENT_SERVERTEAMDOREADY_NTF, ready);
    w.Step(1.0, 3);
    auto ops = w.Sent<P::CLIENT2LOBBY_ServerTeamOp_Req>();
    ASSERT_EQ(ops.size(), 1u) << "the leader's client starts the fight at zero";
    EXPECT_EQ(ops[0]->type(), P::EServerTeamOpType_BeginFight);
}

}  // namespace
