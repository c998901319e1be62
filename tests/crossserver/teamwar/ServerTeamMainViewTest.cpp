// The team room: the in-team state, seats dragged onto an empty or a filled seat (one or two moves, none for
// a drop outside or on its own seat), the start countdown once all five seats are ready, a member's ready
// button, the leader's room switch and invite-all cooldown, and the member card with the leader's kick.
#include <gtest/gtest.h>

#include "campaign/map/HeroDragDropContainer.h"
#include "crossserver/teamwar/ServerTeamMainView.h"
#include "engine/ComponentRegistry.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UITouch.h"
#include "protocol/proto/raid.pb.h"
#include "protocol/proto/social.pb.h"
#include "social/friend/FriendController.h"
#include "social/friend/FriendInfoView.h"
#include "social/friend/FriendProxy.h"
#include "social/friend/RegisterFriendViews.h"
#include "tests/crossserver/CrossServerWorld.h"
#include "ui/util/UIUtil.h"
#include "ui/widgets/NationalSpriteTemp.h"

namespace {

using namespace CrossServerTest;
using Zel::ServerTeamWar::View::ServerTeamMainView;

// Positions count from 1 while Seat(k) on the view counts from 0, so a player built here with pos
// 4 is looked up as Seat(3).
P::ClientServerTeamPlayer Seated(uint64_t id, uint32_t pos, bool leader = false, bool ready = false,
                                 bool robot = false) {
    P::ClientServerTeamPlayer p = CrossServerWorld::Member(id, pos, leader, ready, robot);
    // The photo depends on the position: pos 1 gives 102, pos 4 gives 105 and pos 5 wraps to 101.
    // Five seated players therefore carry five different photos, all within 101 to 105.
    p.mutable_battle_player()->set_photo(101 + pos % 5);
    return p;
}

// Opens the view first and puts it into a team afterwards, by delivering a successful create reply
// for team 7. No player is seated yet, so each test follows up with Players. The result can be
// null, which is why callers assert on it before use.
ServerTeamMainView* Room(CrossServerWorld& w) {
    // Registration comes before Open, so the type is already known when the view's objects are
    // built.
    Engine::ComponentRegistry::Register<Zel::Map::View::ArrangeHelper::HeroDragDropContainer>();
    // A countdown of 3 is short enough to run out in a few one-second steps. It is set before the
    // view exists, so no countdown can start with another length.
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

// Every seat's halo is the ground-ring texture.
TEST(ServerTeamMainView, EverySeatsHaloIsTheGroundRingTexture) {
    CrossServerWorld w;
    ServerTeamMainView* view = Room(w);
    ASSERT_TRUE(view);
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        ASSERT_NE(view->Seat(k), nullptr);
        Engine::SceneObject* halo = view->Seat(k)->gameObject()->Find("halo");
        // A missing halo becomes a null texture here, so the assertion below reports it instead of
        // the lookup dereferencing null.
        auto* texture = halo ? halo->GetComponent<Engine::UITexture>() : nullptr;
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->mainTexture(), "texture/guanka_chuzhan_guangquan");
    }
}

TEST(ServerTeamMainView, ASeatShowsItsPlayersFlagAsAnotherPlayers) {
    CrossServerWorld w;
    ServerTeamMainView* view = Room(w);
    ASSERT_TRUE(view);
    P::ClientServerTeamPlayer seated = Seated(900, 1, true);
    // The flag id is put on the record before Players takes it; the 3 expected below can then only
    // have come from this seat's own record.
    seated.mutable_battle_player()->set_nationalid(3);
    w.Players({seated});
    Engine::SceneObject* mark = view->Seat(0)->gameObject()->Find("info/nationalSprite");
    ASSERT_NE(mark, nullptr);
    auto* flag = mark->GetComponent<Zel::PlayerInfoMsg::View::NationalSpriteTemp>();
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->nationalID, 3u);
    EXPECT_TRUE(mark->activeSelf());
    // The mark must keep the id from the seat's record. A following flag could change away from
    // the 3 checked above, even though nobody has edited the seat.
    EXPECT_FALSE(flag->IsFollowing());
}

TEST(ServerTeamMainView, ASeatDroppedOnAnEmptySeatSendsOneMoveAndOnAFilledOneTwo) {
    CrossServerWorld w;
    ServerTeamMainView* view = Room(w);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->IsInTeam());
    // 900 lands on Seat(0) and 901 on Seat(1), which leaves Seat(2) to Seat(4) empty as drop
    // targets.
    w.Players({Seated(900, 1, true), Seated(901, 2)});
    ASSERT_EQ(view->Seat(0)->PlayerId(), 900u);
    EXPECT_EQ(view->Seat(3)->PlayerId(), 0u);
    EXPECT_TRUE(view->Seat(3)->Shows("invite"));
    auto* item = view->Seat(0)->Item();
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->interactable) << "the leader drags";
    // Gives the object a release would hit for seat index k. The path counts from 0 like Seat(k),
    // so seatOf(3) stands for position 4 in the requests.
    auto seatOf = [&](int k) {
        return w.In(ServerTeamMainView::PrefabPath, "core/inTeam/seats/seat" + std::to_string(k) + "/seat");
    };
    // Calls the release handler directly with the object under the pointer, so this test covers
    // the choice of request without any touch input.
    item->OnDragDropRelease(seatOf(3));
    auto moves = w.Sent<P::CLIENT2LOBBY_ServerTeamChangePos_Req>();
    // The target seat was empty, so there is one entry: the moved player with its new position,
    // index 3 plus 1.
    ASSERT_EQ(moves.size(), 1u);
    ASSERT_EQ(moves[0]->item_size(), 1);
    EXPECT_EQ(moves[0]->item(0).pos(), 4u);
    // The displays swap at once; the server's notice confirms them later.
    EXPECT_EQ(view->Seat(3)->PlayerId(), 900u);
    EXPECT_EQ(view->Seat(0)->PlayerId(), 0u);
    // The figure is taken from Seat(3), because the first drop already moved 900 there on screen.
    // Seat(1) holds 901, so this drop is a swap: 900 goes to position 2 and 901 to position 4, the
    // place 900 has just left.
    view->Seat(3)->Item()->OnDragDropRelease(seatOf(1));
    // Sent returns the requests gathered since the world was made, so the list is fetched again
    // and the new request is the one at index 1.
    moves = w.Sent<P::CLIENT2LOBBY_ServerTeamChangePos_Req>();
    ASSERT_EQ(moves.size(), 2u);
    ASSERT_EQ(moves[1]->item_size(), 2);
    EXPECT_EQ(moves[1]->item(0).charid(), 900u);
    EXPECT_EQ(moves[1]->item(0).pos(), 2u);
    EXPECT_EQ(moves[1]->item(1).charid(), 901u);
    EXPECT_EQ(moves[1]->item(1).pos(), 4u);
    // Outside every seat, or back on its own: nothing.
    view->Seat(1)->Item()->OnDragDropRelease(w.In(ServerTeamMainView::PrefabPath, "bg"));
    // Seat(1) shows 900 after the swap, so this is a real figure dropped on its own seat, not an
    // empty seat that would have had nothing to send.
    view->Seat(1)->Item()->OnDragDropRelease(seatOf(1));
    view->Seat(1)->Item()->OnDragDropRelease(nullptr);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_ServerTeamChangePos_Req>().size(), 2u);
}

TEST(ServerTeamMainView, TheCountdownRunsOnlyWhileAllFiveSeatsAreReady) {
    CrossServerWorld w;
    // The text checked below carries 10, which is 2 times this 5: the two ordinary members count,
    // the leader and the robot do not.
    w.Settings().serverTeamSourceBonusPerMember = 5;
    w.Settings().serverTeamWarSourceTimes = 3;
    ServerTeamMainView* view = Room(w);
    ASSERT_TRUE(view);
    // Four seats are filled and three of them are ready. The leader's own ready flag stays false
    // through the whole test, yet AllReady turns true later, so the leader's flag must not hold
    // the start back.
    w.Players({Seated(900, 1, true), Seated(901, 2, false, true), Seated(902, 3, false, true),
               Seated(903, 4, false, true, true)});
    EXPECT_FALSE(view->AllReady());
    EXPECT_FALSE(view->CountDownShown());
    // Leader, two members and a robot: twice the bonus.
    EXPECT_EQ(view->Text("core/inTeam/teamBonus"),
              GameBase::Language::Language::GetLanguageById(14831018, 10u));
    // This call adds to the players already seated; the four from before stay, which is what makes
    // five. The newcomer is not ready, so the notice below is what completes the room.
    w.Players({Seated(904, 5, false, false, true)});
    // One message object serves for several notices. Fields that are not set again keep their last
    // value, so memberid has to be changed before the notice about 901 goes out.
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
    // Five seconds is longer than the countdown of 3, so a countdown that was merely hidden and
    // still running would have sent its fight request by now.
    w.Step(1.0, 5);
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_ServerTeamOp_Req>().empty()) << "stopped: no fight";
    // memberid is still 901 from the notice before, so this makes the same member ready again and
    // starts a new countdown.
    ready.set_isready(true);
    w.Deliver(P::LOBBY2CLIENT_SERVERTEAMDOREADY_NTF, ready);
    // The new countdown takes its first step at once, from 3 to 2, so three more seconds are
    // enough to bring it to zero.
    w.Step(1.0, 3);
    auto ops = w.Sent<P::CLIENT2LOBBY_ServerTeamOp_Req>();
    ASSERT_EQ(ops.size(), 1u) << "the leader's client starts the fight at zero";
    EXPECT_EQ(ops[0]->type(), P::EServerTeamOpType_BeginFight);
}

// I joined the room of leader 950 as a member.
ServerTeamMainView* JoinedRoom(CrossServerWorld& w) {
    // There is no Open call in this helper. The join reply itself has to open the room, and that
    // is why the view is fetched with Get at the end.
    Engine::ComponentRegistry::Register<Zel::Map::View::ArrangeHelper::HeroDragDropContainer>();
    w.Settings().serverTeamWarSourceTimes = 3;
    P::LOBBY2CLIENT_ServerTeamOp_Ret joined;
    joined.set_ret(0);
    joined.set_type(P::EServerTeamOpType_Join);
    joined.set_teamid(7);
    w.Deliver(P::LOBBY2CLIENT_SERVERTEAMOP_RET, joined);
    // The three ready members leave the leader and the local player without a ready flag. Since
    // the leader's flag is not needed, the local player's notice alone decides whether the
    // countdown runs.
    w.Players({Seated(950, 1, true, false, true), Seated(CrossServerWorld::Me, 2),
               Seated(902, 3, false, true, true), Seated(903, 4, false, true, true),
               Seated(904, 5, false, true, true)});
    w.Step();
    // Null when the join did not open the view, so callers have to check it.
    return w.ui->Get<ServerTeamMainView>(ServerTeamMainView::PrefabPath);
}

// Plays the server's side: it delivers the notice that a member's state changed. The button only
// sends a request, and the views are checked after this notice.
void Ready(CrossServerWorld& w, uint64_t id, bool ready) {
    P::LOBBY2CLIENT_ServerTeamDoReady_Ntf ntf;
    ntf.set_memberid(id);
    ntf.set_isready(ready);
    w.Deliver(P::LOBBY2CLIENT_SERVERTEAMDOREADY_NTF, ntf);
}

TEST(ServerTeamMainView, AMemberGetsReadyWithItsButtonAndLeavesTheStartToTheLeader) {
    CrossServerWorld w;
    // Set before JoinedRoom, which seats the players but leaves the countdown length to its
    // caller.
    w.Settings().ServerTeamWarCountDownAfterAllReady = 3;
    ServerTeamMainView* view = JoinedRoom(w);
    ASSERT_TRUE(view) << "a join opens the room";
    EXPECT_TRUE(view->IsInTeam());
    EXPECT_TRUE(view->Shows("core/inTeam/btnReady"));
    EXPECT_FALSE(view->Shows("core/inTeam/btnFight"));
    EXPECT_FALSE(view->Shows("core/inTeam/btnInviteAll"));
    EXPECT_FALSE(view->Shows("core/inTeam/roomToggle")) << "only the leader opens or closes the room";
    EXPECT_FALSE(view->Seat(1)->Item()->interactable) << "a member drags nothing";
    auto* button =
        w.In(ServerTeamMainView::PrefabPath, "core/inTeam/btnReady")->GetComponent<Engine::UIButton>();
    ASSERT_TRUE(button);
    EXPECT_EQ(view->Text("core/inTeam/btnReady/label"), w.Word(ServerTeamMainView::WordReady));
    // Label and sprite offer what a click would do next. They show the ready pair while the player
    // is not ready, and the other pair once the notice has arrived.
    EXPECT_EQ(button->normalSprite(), ServerTeamMainView::Ready_btn);
    // Sends the click by its handler's name, so the method must keep the name ClickReady for this
    // to reach it.
    view->gameObject()->SendMessage("ClickReady");
    auto ops = w.Sent<P::CLIENT2LOBBY_ServerTeamOp_Req>();
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0]->type(), P::EServerTeamOpType_DoReady);
    Ready(w, CrossServerWorld::Me, true);
    EXPECT_EQ(view->Text("core/inTeam/btnReady/label"), w.Word(ServerTeamMainView::WordNotReady));
    EXPECT_EQ(button->normalSprite(), ServerTeamMainView::Not_ready_btn);
    EXPECT_EQ(view->Seat(1)->Text("ready"), w.Word(14831101));
    EXPECT_TRUE(view->Seat(1)->Shows("ready"));
    // Every seat is ready: the countdown runs here too, but only the leader's client starts the fight.
    EXPECT_TRUE(view->CountDownShown());
    // Four seconds outlast the countdown of 3. The count of requests checked next is still 1, the
    // earlier ready request, so reaching zero sent nothing from a member's client.
    w.Step(1.0, 4);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_ServerTeamOp_Req>().size(), 1u);
    Ready(w, CrossServerWorld::Me, false);
    EXPECT_EQ(button->normalSprite(), ServerTeamMainView::Ready_btn);
    EXPECT_FALSE(view->Seat(1)->Shows("ready"));
}

TEST(ServerTeamMainView, OnlyTheLeadersSwitchOpensOrClosesTheRoom) {
    CrossServerWorld w;
    ServerTeamMainView* view = Room(w);
    ASSERT_TRUE(view);
    w.Players({Seated(CrossServerWorld::Me, 1, true), Seated(901, 2)});
    w.Step();
    auto* toggle =
        w.In(ServerTeamMainView::PrefabPath, "core/inTeam/roomToggle")->GetComponent<Engine::UIToggle>();
    ASSERT_TRUE(toggle);
    EXPECT_TRUE(view->Shows("core/inTeam/roomToggle"));
    EXPECT_TRUE(toggle->value()) << "the room starts open";
    EXPECT_EQ(view->Text("core/inTeam/roomToggle/label"), w.Word(14831015));
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_ServerTeamClose_Req>().empty())
        << "the switch's own start sends nothing";
    // Setting the value to false acts like the leader's tap: it changes the switch and raises its
    // change handler.
    toggle->value(false);
    auto closes = w.Sent<P::CLIENT2LOBBY_ServerTeamClose_Req>();
    ASSERT_EQ(closes.size(), 1u);
    // The request holds the opposite of the switch: value false means the room is closed, so
    // isclose is true.
    EXPECT_TRUE(closes[0]->isclose());
    // The server's notice sets the switch without another request.
    P::LOBBY2CLIENT_ServerTeamClose_Ntf open;
    open.set_ret(0);
    open.set_isclose(false);
    // The switch goes from false back to true here, a genuine change, yet the request count stays
    // at 1. If a notice were answered with a request, client and server would keep prompting each
    // other.
    w.Deliver(P::LOBBY2CLIENT_SERVERTEAMCLOSE_NTF, open);
    EXPECT_TRUE(toggle->value());
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_ServerTeamClose_Req>().size(), 1u);
    // The switch is already true after the notice, so this assignment changes nothing and must not
    // send a request.
    toggle->value(true);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_ServerTeamClose_Req>().size(), 1u) << "already open";
    // Handing the lead on hides the switch.
    w.Players({Seated(CrossServerWorld::Me, 1, false), Seated(901, 2, true)});
    EXPECT_FALSE(view->Shows("core/inTeam/roomToggle"));
}

TEST(ServerTeamMainView, TheInviteAllCooldownCountsDownToAnEmptyLabel) {
    CrossServerWorld w;
    ServerTeamMainView* view = Room(w);
    ASSERT_TRUE(view);
    w.Players({Seated(CrossServerWorld::Me, 1, true)});
    const char* label = "core/inTeam/inviteCd";
    EXPECT_EQ(view->Text(label), "");
    // Plays the server's reply to an invite-all. The argument is in seconds from now and is turned
    // into an absolute server time, so a negative value means a moment already past.
    auto invited = [&](int64_t next) {
        P::LOBBY2CLIENT_ServerTeamOp_Ret ret;
        ret.set_ret(0);
        ret.set_type(P::EServerTeamOpType_InviteAll);
        ret.set_teamid(7);
        ret.set_next_invite_time(static_cast<uint32_t>(w.game->ServerTimeTicksSEC() + next));
        w.Deliver(P::LOBBY2CLIENT_SERVERTEAMOP_RET, ret);
    };
    // Builds the expected text from the same language entry the view uses, so the comparisons turn
    // on the time string alone.
    auto again = [&](const std::string& time) {
        return GameBase::Language::Language::GetLanguageById(ServerTeamMainView::WordInviteAgain, time);
    };
    invited(3);
    EXPECT_EQ(view->Text(label), again("00:03"));
    // Slightly more than a second per step, so each step is sure to cross one whole second; exact
    // steps of 1.0 could land on the boundary.
    w.Step(1.05);
    EXPECT_EQ(view->Text(label), again("00:02"));
    w.Step(1.05);
    EXPECT_EQ(view->Text(label), again("00:01"));
    // The last second ends in an empty label, not in 00:00.
    w.Step(1.05);
    EXPECT_EQ(view->Text(label), "");
    // Three further steps past the end make sure that the count neither goes below zero nor starts
    // again.
    w.Step(1.05, 3);
    EXPECT_EQ(view->Text(label), "");
    // A new reply restarts the count; one whose time is past shows nothing.
    invited(3700);
    // 3700 seconds are 1 hour, 1 minute and 40 seconds. The hours appear here but not in 00:03, so
    // they are written only when there are some.
    EXPECT_EQ(view->Text(label), again("01:01:40"));
    // The long count is still running when this reply arrives. Its time lies five seconds back, so
    // the label must clear at once and the old count must not write to it again.
    invited(-5);
    EXPECT_EQ(view->Text(label), "");
    w.Step(1.05, 2);
    EXPECT_EQ(view->Text(label), "");
}

// Adds the friend parts to the world, because the member card belongs to them and not to the team
// room.
struct CardWorld : CrossServerWorld {
    Zel::Friend::Model::FriendProxy* friends = nullptr;
    CardWorld() {
        Zel::Friend::RegisterFriendViews();
        // The model is added before the controller, so it is already there when the controller
        // starts. The object it is added to owns it, and the field merely points at it.
        friends = root->AddComponent<Zel::Friend::Model::FriendProxy>();
        root->AddComponent<Zel::Friend::Controller::FriendController>();
        Step();
    }
    // The reply built here names no player. Whose card opens therefore depends on the view
    // remembering whom it asked about, which is what CheckingPlayer reports.
    void Relationship(bool isFriend) {
        P::LOBBY2CLIENT_GetTargetFriendInfo_Ret ret;
        ret.set_ret(0);
        ret.set_bfriend(isFriend);
        ret.set_black(false);
        ret.set_apply(false);
        Deliver(P::LOBBY2CLIENT_GET_TARGET_FRIENDINFO_RET, ret);
    }
    // Looks the card up afresh on each call and gives null while it is not open, so tests can use
    // it to see the card open and close.
    Zel::Friend::View::FriendInfoView* Card() const {
        return ui->Get<Zel::Friend::View::FriendInfoView>(Zel::Friend::View::FriendInfoView::m_strPrefabPath);
    }
};

TEST(ServerTeamMainView, ATappedMemberOpensItsCardWithTheLeadersKick) {
    CardWorld w;
    ServerTeamMainView* view = Room(w);
    ASSERT_TRUE(view);
    w.Players({Seated(CrossServerWorld::Me, 1, true), Seated(901, 2)});
    w.Step();
    // An empty seat has no card.
    view->ClickShowPlayerDetail(view->Seat(3)->Item()->gameObject());
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_GetTargetFriendInfo_Req>().empty());
    view->ClickShowPlayerDetail(view->Seat(1)->Item()->gameObject());
    auto asks = w.Sent<P::CLIENT2LOBBY_GetTargetFriendInfo_Req>();
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(asks[0]->targetcharid(), 901u);
    ASSERT_TRUE(view->CheckingPlayer());
    EXPECT_FALSE(w.Card()) << "the card waits for the relationship";
    w.Relationship(true);
    auto* card = w.Card();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->CharId(), 901u);
    EXPECT_TRUE(card->IsFriend());
    // The pending check is cleared as soon as it is used. Were it kept, the next relationship
    // reply, whoever had asked for it, would open this card again.
    EXPECT_FALSE(view->CheckingPlayer());
    const std::string path = Zel::Friend::View::FriendInfoView::m_strPrefabPath;
    EXPECT_TRUE(w.In(path, "core/btnKick")->activeSelf()) << "the leader may kick another member";
    card->ClickKickFromServerTeam();
    auto ops = w.Sent<P::CLIENT2LOBBY_ServerTeamOp_Req>();
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0]->type(), P::EServerTeamOpType_Kick);
    EXPECT_EQ(ops[0]->memberid(), 901u);
    EXPECT_TRUE(w.Card()) << "open until the kick's reply";
    P::LOBBY2CLIENT_ServerTeamOp_Ret kicked;
    kicked.set_ret(0);
    kicked.set_type(P::EServerTeamOpType_Kick);
    kicked.set_teamid(7);
    w.Deliver(P::LOBBY2CLIENT_SERVERTEAMOP_RET, kicked);
    // The card is looked for after a step, which gives the close time to take effect.
    w.Step();
    EXPECT_FALSE(w.Card());
    // My own card has no kick; a relationship another screen asked for opens nothing here.
    view->ClickShowPlayerDetail(view->Seat(0)->Item()->gameObject());
    w.Relationship(false);
    ASSERT_TRUE(w.Card());
    EXPECT_FALSE(w.In(path, "core/btnKick")->activeSelf());
    w.Card()->ClickClose();
    w.Step();
    // No seat has been tapped since the card was closed, so no check is pending and the reply has
    // to be ignored.
    w.Relationship(false);
    EXPECT_FALSE(w.Card());
}

// Real touches: a dragged figure is lifted, goes back to its own seat's origin, and then takes a tap and a
// second drag like any other.
TEST(ServerTeamMainView, AFigureDraggedOnceTakesATapAndASecondDrag) {
    using Zel::ServerTeamWar::View::PlayerDragDropItem;
    CardWorld w;
    ServerTeamMainView* view = Room(w);
    ASSERT_TRUE(view);
    w.Players({Seated(CrossServerWorld::Me, 1, true), Seated(901, 2)});
    w.Step();
    auto seat = [&](int k) {
        return w.In(ServerTeamMainView::PrefabPath, "core/inTeam/seats/seat" + std::to_string(k) + "/seat");
    };
    // This pointer is kept for the whole test: the same figure object must survive the drag, the
    // tap and the second drag.
    PlayerDragDropItem* dragged = view->Seat(0)->Item();
    ASSERT_TRUE(dragged);
    Engine::SceneObject* item = dragged->gameObject();
    auto* collider = item->GetComponent<Engine::UIBoxCollider>();
    ASSERT_TRUE(collider);
    Engine::UIDriver driver;
    Engine::UITouch& touch = Engine::UITouch::Get();
    // Both points are taken before the press, because the figure moves with the touch afterwards
    // and would no longer mark where its seat is.
    const Engine::Vector2 from = driver.ScreenPointOf(item);
    const Engine::Vector2 onto = driver.ScreenPointOf(seat(1));
    touch.Press(from);
    // Moves in fifths of the way, the last step (k = 5) landing exactly on the target point, so
    // the drag is seen as a movement and not as one jump.
    for (int k = 1; k <= 5; ++k)
        touch.Move({from.x + (onto.x - from.x) * k / 5, from.y + (onto.y - from.y) * k / 5});
    ASSERT_TRUE(dragged->isDragging());
    EXPECT_FLOAT_EQ(item->localPosition().z, PlayerDragDropItem::LIFT_DEPTH) << "lifted above its neighbours";
    // With its collider off the lifted figure cannot be hit itself, so the release finds the seat
    // beneath it.
    EXPECT_FALSE(collider->enabled());
    touch.Release(onto);
    w.Step();
    auto moves = w.Sent<P::CLIENT2LOBBY_ServerTeamChangePos_Req>();
    ASSERT_EQ(moves.size(), 1u);
    // Seat(1) was filled, so the drop is a swap: the local player goes to position 2 and 901 to
    // position 1.
    ASSERT_EQ(moves[0]->item_size(), 2);
    EXPECT_EQ(moves[0]->item(0).charid(), CrossServerWorld::Me);
    EXPECT_EQ(moves[0]->item(0).pos(), 2u);
    EXPECT_EQ(moves[0]->item(1).charid(), 901u);
    EXPECT_EQ(moves[0]->item(1).pos(), 1u);
    EXPECT_FALSE(dragged->isDragging());
    EXPECT_TRUE(collider->enabled());
    EXPECT_EQ(item->parent(), seat(0)) << "the seats swap what they show, not their figures";
    EXPECT_EQ(view->Seat(0)->Item(), dragged);
    // Back at the seat's origin on all three axes; z in particular has to lose the lift given
    // during the drag.
    EXPECT_FLOAT_EQ(item->localPosition().x, 0);
    EXPECT_FLOAT_EQ(item->localPosition().y, 0);
    EXPECT_FLOAT_EQ(item->localPosition().z, 0);
    EXPECT_EQ(view->Seat(0)->PlayerId(), 901u);
    EXPECT_EQ(view->Seat(1)->PlayerId(), CrossServerWorld::Me);
    // The server confirms the move.
    P::LOBBY2CLIENT_ServerTeamChangePos_Ntf moved;
    moved.set_ret(0);
    *moved.mutable_item() = moves[0]->item();
    // The display swapped at the drop, so the confirmation must set the positions it names and not
    // swap a second time. Otherwise Seat(0) would show the local player again.
    w.Deliver(P::LOBBY2CLIENT_SERVERTEAMCHANGEPOS_NTF, moved);
    EXPECT_EQ(view->Seat(0)->PlayerId(), 901u);

    // A tap on the same figure asks for the member it now shows.
    touch.Tap(driver.ScreenPointOf(item));
    w.Step();
    auto asks = w.Sent<P::CLIENT2LOBBY_GetTargetFriendInfo_Req>();
    // One request in total also shows that the end of the earlier drag was not taken for a tap.
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(asks[0]->targetcharid(), 901u);

    // And a second drag, onto an empty seat (beside its invite button), moves that member.
    const Engine::Vector2 empty = driver.ScreenPointOf(seat(2));
    // The figure's point is worked out again for this drag, and the drop lies 80 units away from
    // the seat's own point in y, clear of the invite button there.
    touch.Drag(driver.ScreenPointOf(item), {empty.x, empty.y + 80}, 5);
    w.Step();
    moves = w.Sent<P::CLIENT2LOBBY_ServerTeamChangePos_Req>();
    ASSERT_EQ(moves.size(), 2u);
    // The target was empty, so one entry is enough: 901, now shown by the first figure, goes from
    // position 1 to position 3.
    ASSERT_EQ(moves[1]->item_size(), 1);
    EXPECT_EQ(moves[1]->item(0).charid(), 901u);
    EXPECT_EQ(moves[1]->item(0).pos(), 3u);
    EXPECT_EQ(view->Seat(2)->PlayerId(), 901u);
    EXPECT_EQ(view->Seat(0)->PlayerId(), 0u);
    EXPECT_EQ(item->parent(), seat(0));
    EXPECT_TRUE(collider->enabled());
}

TEST(ServerTeamMainView, AMembersCardHasNoKick) {
    CardWorld w;
    ServerTeamMainView* view = JoinedRoom(w);
    ASSERT_TRUE(view);
    // Seat(2) is position 3 and holds 902. The local player sits on Seat(1) and does not lead, so
    // the kick must stay hidden even on another member's card.
    view->ClickShowPlayerDetail(view->Seat(2)->Item()->gameObject());
    w.Relationship(false);
    ASSERT_TRUE(w.Card());
    EXPECT_EQ(w.Card()->CharId(), 902u);
    EXPECT_FALSE(w.In(Zel::Friend::View::FriendInfoView::m_strPrefabPath, "core/btnKick")->activeSelf());
}

TEST(ServerTeamMainView, MyFigureCountersAndPointsFollowTheirSources) {
    CrossServerWorld w;
    // Set before the view is opened, so the view has to read the points for itself when it starts
    // and cannot rely on a later change notice.
    w.game->SetBaseRes(Zel::Game::EBaseResType::ServerTeamScore, 42);
    // Opened without a create or join reply, so the checks below look at the state outside a team.
    auto* view = w.ui->Open<ServerTeamMainView>(ServerTeamMainView::PrefabPath);
    ASSERT_TRUE(view);
    w.Step();
    EXPECT_EQ(view->Text("core/title"), w.Word(14830001));
    EXPECT_EQ(view->Text("core/notInTeam/btnCreate/label"), w.Word(14831003));
    EXPECT_EQ(view->Text("core/notInTeam/me/name"), w.game->playerInfo()->FullName());
    EXPECT_EQ(view->Text("core/notInTeam/me/power"),
              GameBase::Language::Language::GetLanguageById(14830002, Zel::UI::UIUtil::ParseResCount(1000)));
    EXPECT_EQ(view->Text("core/points"), GameBase::Language::Language::GetLanguageById(14831012, 42u));
    // The test has sent nothing itself: opening the view asks for the honour rank, and for the
    // player's own entry alone.
    auto honours = w.Sent<P::CLIENT2LOBBY_ServerTeamGetHonorRank_Req>();
    ASSERT_EQ(honours.size(), 1u);
    EXPECT_TRUE(honours[0]->onlymine());
    P::LOBBY2CLIENT_ServerTeamGetHonorRank_Ret rank;
    rank.set_ret(0);
    rank.set_myrank(4);
    rank.set_myhonor(300);
    rank.set_onlymine(true);
    w.Deliver(P::LOBBY2CLIENT_SERVERTEAMGETHONORRANK_RET, rank);
    EXPECT_EQ(view->Text("core/honour"),
              GameBase::Language::Language::GetLanguageById(14831013, 300u, w.team->GetMyRanking()));
    EXPECT_EQ(w.team->GetMyRanking(), GameBase::Language::Language::GetLanguageById(14831017, 4u));
    // A reward time used elsewhere shows at once.
    EXPECT_EQ(view->Text("core/remainTimes"), GameBase::Language::Language::GetLanguageById(14831014, 0u));
    w.Settings().serverTeamWarSourceTimes = 3;
    // Invoking the handler for this refresh type makes the view work out its count again. With the
    // limit now at 3 the text goes from 0 to 3.
    w.game->setRefreshCountHandler.Invoke(Zel::Game::ERefershType::ServerTeamWarCanGetRewardTimes, 0);
    EXPECT_EQ(view->Text("core/remainTimes"), GameBase::Language::Language::GetLanguageById(14831014, 3u));
}

}  // namespace

namespace {

TEST(ServerTeamMainView, TheRoomsLabelsAndPicturesAreMembersBoundToTheirLayoutObjects) {
    CrossServerWorld w;
    auto* view = w.ui->Open<ServerTeamMainView>(ServerTeamMainView::PrefabPath);
    ASSERT_TRUE(view);
    w.Step();
    Engine::SceneObject* v = view->gameObject();
    // The base component type lets labels, the figure and the texture share one table. The
    // pointers are borrowed from the view and are valid while it is open.
    struct Row {
        Engine::Component* member;
        const char* path;
    };
    const Row rows[] = {
        {view->lbTitle.get(), "core/title"},
        {view->lbRankingBtn.get(), "core/btnRanking/label"},
        {view->lbSearchBtn.get(), "core/notInTeam/btnSearch/label"},
        {view->lbCreateBtn.get(), "core/notInTeam/btnCreate/label"},
        {view->lbSearchDesc.get(), "core/notInTeam/searchDesc"},
        {view->lbCreateDesc.get(), "core/notInTeam/createDesc"},
        {view->lbShopBtn.get(), "core/shopBtn/label"},
        {view->lbInviteAllBtn.get(), "core/inTeam/btnInviteAll/label"},
        {view->lbFightBtn.get(), "core/inTeam/btnFight/label"},
        {view->lbRoomToggle.get(), "core/inTeam/roomToggle/label"},
        {view->lbHint.get(), "core/hint"},
        {view->lbPlayerName.get(), "core/notInTeam/me/name"},
        {view->lbPlayerVip.get(), "core/notInTeam/me/vip"},
        {view->lbPlayerPower.get(), "core/notInTeam/me/power"},
        {view->lbPoints.get(), "core/points"},
        {view->lbHonour.get(), "core/honour"},
        {view->myFigure.get(), "core/notInTeam/me/figure/heroModelRoot"},
        {view->bgTexture.get(), "bg"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        ASSERT_NE(row.member, nullptr);
        // Compares the objects themselves, not their texts, so a member bound to a different
        // object fails even if both show the same words.
        EXPECT_EQ(row.member->gameObject(), v->Find(row.path));
    }
    EXPECT_EQ(view->lbShopBtn->text(), w.Word(14831007));
    // The room switch has its word although no team was joined, so the labels must be filled when
    // the view starts and not on entering a team.
    EXPECT_EQ(view->lbRoomToggle->text(), w.Word(14831015));
    EXPECT_EQ(view->bgTexture->material(), "texture/panjun_bg");
}

}  // namespace

namespace {

// A seat given a figure whose player is not (yet) among the members shows the figure, not the invite.
TEST(ServerTeamMainView, ASeatShowsAFigureWithoutAMemberRecordAndWithoutItsWords) {
    CrossServerWorld w;
    ServerTeamMainView* view = Room(w);
    ASSERT_TRUE(view);
    w.Players({Seated(900, 1, true)});
    Zel::ServerTeamWar::View::ArrangePlayerItemSubNode* seat = view->Seat(2);
    ASSERT_NE(seat, nullptr);
    // Calls the seat directly with a valid hero and an id that is in no member record, the case
    // where the figure is known before the member is.
    seat->SetModel(103, 777);
    EXPECT_EQ(seat->PlayerId(), 777u);
    EXPECT_EQ(seat->HeroId(), 103u);
    EXPECT_FALSE(seat->Shows("invite"));
    EXPECT_TRUE(seat->Shows("seat/item/figure"));
    // Name and other details come from the member record, so without one that block stays hidden
    // while the figure shows.
    EXPECT_FALSE(seat->Shows("info"));
    // No hero row: the seat is empty again.
    seat->SetModel(999999, 777);
    EXPECT_EQ(seat->PlayerId(), 0u);
    EXPECT_TRUE(seat->Shows("invite"));
}

}  // namespace
