// The raid's table, its room model and the controller's replies and room notices, as the lobby screens and
// the raid battle follow them.
#include <gtest/gtest.h>

#include "battle/BattleSoldierInfo.h"
#include "battle/BattleStartInfo.h"
#include "engine/ui/UISprite.h"
#include "game/IBattleEntry.h"
#include "modes/teamraid/TeamBattleMainView.h"
#include "modes/teamraid/TeamBattleRoomView.h"
#include "modes/teamraid/TeamBattleTimerView.h"
#include "tests/modes/teamraid/TeamRaidWorld.h"
#include "ui/widgets/NationalSpriteTemp.h"

namespace {

using namespace TeamRaidTest;
using Zel::TeamBattle::Model::ApplyType;
using Zel::TeamBattle::Model::TeamBattleData;
using Zel::TeamBattle::Model::TeamBattlePlayerInfo;
using Zel::TeamBattle::View::TeamBattleMainView;
using Zel::TeamBattle::View::TeamBattleRoomView;
using Zel::TeamBattle::View::TeamBattleTimerView;

constexpr const char* RoomPath = "ui/team_battle/team_battle_room_view";

// A row is found by position, counted from 0, or by id. Position 2 holds id 3 here, so mixing the
// two up would be one row off. Both lookups return null for something the table does not have.
TEST(TeamBattleData, RowsInFileOrderWithTheirRewardsAndMapAndAReadAgainAfterTheCachesAreCleared) {
    TeamRaidWorld w;
    const auto& rows = TeamBattleData::GetTeamBattleData();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->id, 1u);
    EXPECT_EQ(rows[0]->team, 3u);
    EXPECT_EQ(rows[0]->reward.size(), 2u);
    EXPECT_EQ(rows[1]->reward.size(), 5u);
    EXPECT_TRUE(rows[2]->reward.empty());                     // loot "0"
    EXPECT_EQ(rows[2]->mapId, TeamBattleData::DefaultMapId);  // no map given
    EXPECT_EQ(rows[0]->NameWordId(), 14500401u);
    EXPECT_EQ(TeamBattleData::GetTeamBattleDataByIndex(2)->id, 3u);
    EXPECT_EQ(TeamBattleData::GetTeamBattleDataByIndex(3), nullptr);
    EXPECT_EQ(TeamBattleData::GetTeamBattleDataByid(2)->needlv, 12u);
    EXPECT_EQ(TeamBattleData::GetTeamBattleDataByid(9), nullptr);

    // Entering the game server clears the caches: a changed table is read anew, ids included.
    w.memory->Put("config/raid", "id,name,needlv,team,bossid,loot,icon,explain,mapid\n2,7,1,6,0,0,0,0,801\n");
    Zel::Game::ConfigCacheRegistry::ClearAll();
    // The new table has a single row. Id 1 must be gone as well, since a lookup by id that kept
    // entries of its own would still find the old row after the clearing.
    ASSERT_EQ(TeamBattleData::GetTeamBattleData().size(), 1u);
    EXPECT_EQ(TeamBattleData::GetTeamBattleDataByid(2)->team, 6u);
    EXPECT_EQ(TeamBattleData::GetTeamBattleDataByid(1), nullptr);
    EXPECT_EQ(TeamBattleData::GetTeamBattleDataByid(2)->mapId, 801u);
}

// The reply names leader 7 twice, and the map has one place per leader, so three entries give two
// rooms. The later entry wins as a whole, with its raid index 2 and its two players.
TEST(TeamBattleProxy, TheRoomListKeepsALeadersLaterRoomAndDropsQueuedRequests) {
    TeamRaidWorld w;
    w.raid->SetMyTeamRoomInfo(TeamRaidWorld::Room(Me, {Me}));
    w.raid->RoomId(1);
    P::ClientRaidTeamArmy asking = TeamRaidWorld::Room(Me, {Me});
    *asking.add_applyplayer() = TeamRaidWorld::Member(950);
    w.raid->AddNewRequests(asking);
    // One request is waiting before the reply arrives, so the 0 at the end shows that the reply
    // emptied the queue.
    EXPECT_EQ(w.raid->RequestCount(), 1u);

    P::LOBBY2CLIENTGetRaidTeamRet list;
    list.set_ret(0);
    list.set_section(0);
    *list.add_team() = TeamRaidWorld::Room(7, {7});
    *list.add_team() = TeamRaidWorld::Room(8, {8});
    // This room has the player among its applicants, which makes it Waiting, while room 8 stays at
    // Null. The earlier entry of leader 7 had no applicant added, so Waiting also shows which of
    // the two was kept.
    P::ClientRaidTeamArmy later = TeamRaidWorld::Room(7, {7, 70}, 2);
    *later.add_applyplayer() = TeamRaidWorld::Member(Me);
    *list.add_team() = later;
    w.Deliver(P::LOBBY2CLIENT_GET_RAID_TEAM_RET, list);
    const auto& rooms = w.raid->GetRoomListDic();
    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_EQ(rooms.at(7).index, 2u);
    EXPECT_EQ(rooms.at(7).playerCount, 2u);
    EXPECT_EQ(rooms.at(7).appleType, ApplyType::Waiting);
    EXPECT_EQ(rooms.at(8).appleType, ApplyType::Null);
    EXPECT_EQ(rooms.at(7).leaderName, std::optional<std::string>("m7"));
    EXPECT_EQ(w.raid->RequestCount(), 0u);
}

// A member who is added while already present is removed first, so a listener that has a slot per
// member does not end up with two for the same id. The chat lines follow the same order, left
// before joined.
TEST(TeamBattleProxy, AMemberAddedTwiceLeavesFirstAndRequestsWaitForAFreePlace) {
    TeamRaidWorld w;
    w.raid->SetMyTeamRoomInfo(TeamRaidWorld::Room(Me, {Me, 901, 902}));
    w.raid->RoomId(1);  // three places
    std::vector<std::string> order;
    // The address of order serves as the key for both handlers, and the same key takes them off
    // again at the end.
    w.raid->addMemberHandler.Add(&order, [&](const TeamBattlePlayerInfo& p) {
        order.push_back("add " + std::to_string(p.crti.charid()));
    });
    w.raid->removeMemberHandler.Add(&order,
                                    [&](uint64_t id) { order.push_back("remove " + std::to_string(id)); });
    // Setting the room's info does not stand in for these calls: the members are put in one by
    // one, and the handlers are told of them.
    for (uint64_t id : std::vector<uint64_t>{Me, 901, 902})
        w.raid->AddMemberToRoom(id, *TeamBattlePlayerInfo::From(TeamRaidWorld::Member(id)));
    // Drops the three first joins and their chat lines, so that the checks see the second joining
    // of 901 alone.
    order.clear();
    w.chat.clear();
    w.raid->AddMemberToRoom(901, *TeamBattlePlayerInfo::From(TeamRaidWorld::Member(901)));
    EXPECT_EQ(order, (std::vector<std::string>{"remove 901", "add 901"}));
    ASSERT_EQ(w.chat.size(), 2u);
    EXPECT_NE(w.chat[0].find("left"), std::string::npos);
    EXPECT_NE(w.chat[1].find("joined"), std::string::npos);
    // Removing somebody who is not in the room is answered with false.
    EXPECT_FALSE(w.raid->RemoveMemberFromRoom(999));

    P::ClientRaidTeamArmy asking = TeamRaidWorld::Room(Me, {Me});
    *asking.add_applyplayer() = TeamRaidWorld::Member(950);
    w.raid->AddNewRequests(asking);
    // With the three places taken the request is held back but not lost: the same one comes out as
    // soon as 902 has gone.
    EXPECT_FALSE(w.raid->GetNextRequest());  // full
    w.raid->RemoveMemberFromRoom(902);
    auto next = w.raid->GetNextRequest();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->crti.charid(), 950u);
    // Two of the three places are taken at this point, so it is the empty queue that gives nothing
    // here. A request is handed out once.
    EXPECT_FALSE(w.raid->GetNextRequest());
    // Both handlers refer to order, which is declared after the world and so is destroyed before
    // it. Taking them off here keeps the end of the world from calling into a vector that is gone.
    w.raid->addMemberHandler.Remove(&order);
    w.raid->removeMemberHandler.Remove(&order);
}

TEST(TeamBattleProxy, CardsKickButtonsAndTheCountdownNeverBelowZero) {
    TeamRaidWorld w;
    w.raid->SetMyTeamRoomInfo(TeamRaidWorld::Room(Me, {Me, 901}));
    EXPECT_TRUE(w.raid->ImLeader());
    // The button needs two things: the player leads the room, and the card is somebody else's.
    // With 901 as leader, further down, neither card has it.
    EXPECT_FALSE(w.raid->GetClearBtnVisible(Me));
    EXPECT_TRUE(w.raid->GetClearBtnVisible(901));
    w.raid->SetMyTeamRoomInfo(TeamRaidWorld::Room(901, {901, Me}));
    EXPECT_FALSE(w.raid->GetClearBtnVisible(Me));
    EXPECT_FALSE(w.raid->GetClearBtnVisible(901));
    // The mean of the members: 900 divided by 3 is 300.
    EXPECT_EQ(Zel::TeamBattle::Model::TeamBattleProxy::GetFightingCacpcity({100, 200, 600}), 300u);

    // The start is kept as a moment on the server's clock, three seconds after ServerNow, so
    // moving that clock is enough to count down.
    w.raid->SetBattleStartNT(3);
    EXPECT_EQ(w.raid->GetBattleStartNT(), 3u);
    w.game->SetServerTime(TeamRaidWorld::ServerNow + 3);
    EXPECT_EQ(w.raid->GetBattleStartNT(), 0u);
    // Ten seconds on, the start is seven seconds past. The result is read as an unsigned number,
    // where -7 would become a huge count, so it has to stop at 0.
    w.game->SetServerTime(TeamRaidWorld::ServerNow + 10);
    EXPECT_EQ(w.raid->GetBattleStartNT(), 0u);
}

// --- the controller

TEST(TeamBattleController, RegistersItsRepliesAndSendsItsFourRequests) {
    TeamRaidWorld w;
    w.controller->C2SGetRaidTeam();
    w.controller->C2SCreateRaidTeam(2);
    // The order of the arguments is operation, person concerned, leader: 901 is to be put out of
    // the player's room.
    w.controller->C2SOptRaidTeam(P::RTO_KICK_PERSON, 901, Me);
    w.controller->RequestFriendHelp(77);
    ASSERT_EQ(w.Count<P::CLIENT2LOBBYGetRaidTeamReq>(), 1u);
    ASSERT_EQ(w.Count<P::CLIENT2LOBBYCreateRaidTeamReq>(), 1u);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBYCreateRaidTeamReq>()[0]->index(), 2u);
    auto opt = w.Sent<P::CLIENT2LOBBYOptRaidTeamReq>();
    ASSERT_EQ(opt.size(), 1u);
    EXPECT_EQ(opt[0]->charid(), 901u);
    EXPECT_EQ(opt[0]->leaderid(), Me);
    ASSERT_EQ(w.Count<P::CLIENT2LOBBY_InviteFriendTeam_Req>(), 1u);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_InviteFriendTeam_Req>()[0]->friendid(), 77u);
    // Entering while the raid is closed to the player (level 12 < 10 is false: open; level 5 closes it).
    w.game->SetBaseRes(Zel::Game::EBaseResType::Level, 5);
    w.controller->C2SOptRaidTeam(P::RTO_ENTER, Me, 7);
    // The one operation counted is the kick sent above. The entry is stopped on this side, before
    // a request goes out.
    EXPECT_EQ(w.Count<P::CLIENT2LOBBYOptRaidTeamReq>(), 1u);
}

TEST(TeamBattleController, ARefusedOperationShowsItsWordAndAnAcceptedApplicationIsNews) {
    TeamRaidWorld w;
    P::LOBBY2CLIENTOptRaidTeamRet ret;
    // A ret other than 0 is also the id of the word to show, so the expected text is looked up
    // with the same number.
    ret.set_ret(14500120);
    ret.set_opt(P::RTO_KICK_PERSON);
    ret.set_leaderid(0);
    ret.set_charid(0);
    w.Deliver(P::LOBBY2CLIENT_OPT_RAID_TEAM_RET, ret);
    EXPECT_EQ(w.FlyTexts(), (std::vector<std::string>{TeamRaidWorld::Word(14500120)}));

    P::LOBBY2CLIENTCreateRaidTeamRet created;
    created.set_ret(14500119);
    created.set_index(3);
    w.Deliver(P::LOBBY2CLIENT_CREATE_RAID_TEAM_RET, created);
    // The texts of earlier refusals may still be listed, so the newest one is taken from the back.
    EXPECT_EQ(w.FlyTexts().back(), TeamRaidWorld::Word(14500119));

    // Accepted without a room yet: the application waits for the leader; said in the error style.
    ret.set_ret(0);
    ret.set_opt(P::RTO_ENTER);
    w.Deliver(P::LOBBY2CLIENT_OPT_RAID_TEAM_RET, ret);
    EXPECT_EQ(w.FlyTexts().back(), TeamRaidWorld::Word(TeamBattleController::WordApplied));
    Zel::UI::FlyWord* applied = nullptr;
    // FlyTexts gives the text alone, so the object is searched for to read its kind. The loop does
    // not stop at the first match: it ends with the last live word and passes over those already
    // being destroyed.
    for (const auto& child : w.ui->Root()->children())
        if (auto* word = child->GetComponent<Zel::UI::FlyWord>(); word && !child->destroying())
            applied = word;
    ASSERT_TRUE(applied);
    EXPECT_EQ(applied->kind, Zel::UI::FlyWord::Kind::Error);
    // With a room it says nothing more.
    const size_t shown = w.FlyTexts().size();
    // The same successful reply is delivered again. What differs is that the player now sits in
    // the room of leader 7, so the number of texts must not grow.
    w.raid->SetMyTeamRoomInfo(TeamRaidWorld::Room(7, {7, Me}));
    w.Deliver(P::LOBBY2CLIENT_OPT_RAID_TEAM_RET, ret);
    EXPECT_EQ(w.FlyTexts().size(), shown);

    // A notice with an error sets the room id only.
    auto notice = TeamRaidWorld::Notice(P::RTN_DATA, TeamRaidWorld::Room(7, {7}, 2), 7);
    // The room in the notice has raid index 2 and leader 7. In spite of the error RoomId takes the
    // 2 and TeamOpt the kind of the notice, but leader 7 does not get into the room list.
    notice.set_ret(14500120);
    w.Notify(notice);
    EXPECT_EQ(w.raid->RoomId(), 2u);
    EXPECT_TRUE(w.raid->GetRoomListDic().empty());
    EXPECT_EQ(w.raid->TeamOpt(), P::RTN_DATA);
}

// The slots follow the server's notices, so a stage here is a notice and then a comparison of the
// slots' ids in order, with 0 for a free place.
TEST(TeamBattleController, CreateEnterKickAndLeaveChangeTheRoomAndItsSlots) {
    TeamRaidWorld w;
    w.ui->Open(TeamBattleMainView::PrefabPath);
    w.Step();
    // The own room: the lobby gives way to the room screen with one filled slot of three.
    w.Notify(TeamRaidWorld::Notice(P::RTN_ENTER, TeamRaidWorld::Room(Me, {Me}), Me));
    w.Step();
    EXPECT_EQ(w.ui->Get(TeamBattleMainView::PrefabPath), nullptr);
    auto* room = w.ui->Get<TeamBattleRoomView>(RoomPath);
    ASSERT_NE(room, nullptr);
    w.Step();
    // The room is for raid 1, whose three places decide the number of slots, however many members
    // there are.
    ASSERT_EQ(room->Slots().size(), 3u);
    // A slot without a view gives 99, to tell it from a free slot, whose CharId is 0.
    auto ids = [&] {
        std::vector<uint64_t> out;
        for (const auto& [k, slot] : room->Slots()) out.push_back(slot ? slot->CharId() : 99);
        return out;
    };
    EXPECT_EQ(ids(), (std::vector<uint64_t>{Me, 0, 0}));
    // What the leader sees: the start button, the captain's mark on the own slot and no clear
    // button there, since leaders cannot kick themselves. A free slot has the help button.
    EXPECT_TRUE(w.In(RoomPath, "core/btnStart")->activeSelf());
    EXPECT_TRUE(w.In(RoomPath, "core/grid/slot0/captain")->activeSelf());
    EXPECT_FALSE(w.In(RoomPath, "core/grid/slot0/btnClear")->activeSelf());
    EXPECT_TRUE(w.In(RoomPath, "core/grid/slot1/btnHelp")->activeSelf());

    w.Notify(TeamRaidWorld::Notice(P::RTN_ENTER, TeamRaidWorld::Room(Me, {Me, 901}), 901));
    // No step runs between the notice and this check, so the slots have to change while the notice
    // is being handled.
    EXPECT_EQ(ids(), (std::vector<uint64_t>{Me, 901, 0}));
    EXPECT_TRUE(w.In(RoomPath, "core/grid/slot1/btnClear")->activeSelf());
    // The leader kicks: no confirmation.
    w.In(RoomPath, "core/grid/slot1")
        ->GetComponent<Zel::TeamBattle::View::TeamMemberTempletView>()
        ->ClickClear();
    ASSERT_EQ(w.Opts(), (std::vector<P::RaidTeamOpt>{P::RTO_KICK_PERSON}));
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBYOptRaidTeamReq>()[0]->charid(), 901u);
    // The fourth argument names the person put out and the third the leader. When a member leaves
    // by choice, as further down, the third is the one who left.
    w.Notify(TeamRaidWorld::Notice(P::RTN_KICK_PERSON, TeamRaidWorld::Room(Me, {Me}), Me, 901));
    EXPECT_EQ(ids(), (std::vector<uint64_t>{Me, 0, 0}));
    // The player counts as well, so a leader alone in the room gives 1.
    EXPECT_EQ(w.raid->GetFriendCount(), 1u);

    // Another member leaves; the next to arrive takes the first free slot, not a filled one.
    w.Notify(TeamRaidWorld::Notice(P::RTN_ENTER, TeamRaidWorld::Room(Me, {Me, 902}), 902));
    w.Notify(TeamRaidWorld::Notice(P::RTN_PERSON_CANCEL, TeamRaidWorld::Room(Me, {Me}), 902));
    EXPECT_EQ(ids(), (std::vector<uint64_t>{Me, 0, 0}));
    w.Notify(TeamRaidWorld::Notice(P::RTN_ENTER, TeamRaidWorld::Room(Me, {Me, 903}), 903));
    // 903 takes slot 1, which 901 and 902 had before, and the filled slot 0 stays as it is.
    EXPECT_EQ(ids(), (std::vector<uint64_t>{Me, 903, 0}));

    // The room dissolved: the room state goes and the screen closes.
    w.Notify(TeamRaidWorld::Notice(P::RTN_TEAM_CANCEL, TeamRaidWorld::Room(Me, {Me, 903}), Me));
    w.Step(0.1, 5);
    EXPECT_EQ(w.ui->Get(RoomPath), nullptr);
    // The notice still lists two players, so the numbers do not come from its room: its kind alone
    // brings the member count and the leader back to 0.
    EXPECT_EQ(w.raid->GetFriendCount(), 0u);
    EXPECT_EQ(w.raid->GetLeaderId(), 0u);
}

// The slots stand upright in the grid whatever the template's own turn.
TEST(TeamBattleRoomView, SlotsAreLaidUnturned) {
    TeamRaidWorld w;
    w.ui->Open(TeamBattleMainView::PrefabPath);
    w.Step();
    w.Notify(TeamRaidWorld::Notice(P::RTN_ENTER, TeamRaidWorld::Room(Me, {Me}), Me));
    w.Step();
    auto* room = w.ui->Get<TeamBattleRoomView>(RoomPath);
    ASSERT_NE(room, nullptr);
    w.Step();
    Engine::SceneObject* templ = room->gameObject()->Find("core/template");
    ASSERT_NE(templ, nullptr);
    // The template is turned and the slots are then made again, so the new ones come from a turned
    // original.
    templ->localEulerAngles({0, 0, 45});
    room->CreateMemberItems();
    // Still three: making the items again replaces the old slots and does not add to them.
    ASSERT_EQ(room->Slots().size(), 3u);
    for (const auto& [k, slot] : room->Slots()) {
        ASSERT_TRUE(slot) << k;
        // w is the cosine of half the turn: 1 for a slot that stands upright, about 0.92 if the
        // template's 45 degrees had been carried over.
        EXPECT_FLOAT_EQ(slot->gameObject()->localRotation().w, 1.0f) << k;
    }
}

TEST(TeamBattleController, AKickOfThePlayerEndsTheRoomAndStopsTheCountdown) {
    TeamRaidWorld w;
    w.ui->Open(TeamBattleMainView::PrefabPath);
    w.Step();
    // The player comes second in the room of 7, so slot0 is the leader's and slot1 the own one.
    w.Notify(TeamRaidWorld::Notice(P::RTN_ENTER, TeamRaidWorld::Room(7, {7, Me}), Me));
    w.Step();
    ASSERT_NE(w.ui->Get(RoomPath), nullptr);
    // A member sees no start button and no kick buttons.
    EXPECT_FALSE(w.In(RoomPath, "core/btnStart")->activeSelf());
    EXPECT_FALSE(w.In(RoomPath, "core/grid/slot0/btnClear")->activeSelf());
    EXPECT_EQ(w.Text(RoomPath, "core/btnExit"), TeamRaidWorld::Word(TeamBattleRoomView::WordExitMember));
    // The player's own slot shows the player's own flag.
    auto* mine =
        w.In(RoomPath, "core/grid/slot1")->GetComponent<Zel::TeamBattle::View::TeamMemberTempletView>();
    EXPECT_EQ(mine->ShownNation(), 2u);

    w.Notify(TeamRaidWorld::Notice(P::RTN_BATTLE_TIMER, TeamRaidWorld::Room(7, {7, Me}), 7));
    auto* timer = w.ui->Get<TeamBattleTimerView>(TeamBattleTimerView::PrefabPath);
    ASSERT_NE(timer, nullptr);
    w.Step(0.5, 2);
    // The label shows the whole seconds left.
    const uint32_t left = w.raid->GetBattleStartNT();
    EXPECT_GE(left, 3u);
    std::string expected = TeamRaidWorld::Word(TeamBattleTimerView::WordLeft);
    // The expected text is made from the time left as read after the steps, not from a fixed
    // number that would depend on how far the clock has run.
    expected.replace(expected.find("{0}"), 3, std::to_string(left));
    EXPECT_EQ(w.Text(TeamBattleTimerView::PrefabPath, "core/timer"), expected);
    // Nobody leaves once the countdown runs.
    w.ui->Get<TeamBattleRoomView>(RoomPath)->ConfirmHandler();
    // No operation has been sent in this test so far, so a request to leave would show up here.
    EXPECT_TRUE(w.Opts().empty());

    // The person put out is the player this time, which ends the whole room on this side instead
    // of freeing one slot.
    w.Notify(TeamRaidWorld::Notice(P::RTN_KICK_PERSON, TeamRaidWorld::Room(7, {7}), 7, Me));
    EXPECT_EQ(w.raid->GetLeaderId(), 0u);
    EXPECT_EQ(w.FlyTexts().back(), TeamRaidWorld::Word(TeamBattleController::WordKicked));
    // The countdown stopped: its end sends no start.
    w.game->SetServerTime(TeamRaidWorld::ServerNow + 30);
    // The clock now stands well past the end of the countdown and the steps give the view its
    // chance to react. A countdown still running would send the start here.
    w.Step(0.5, 4);
    EXPECT_FALSE(timer->StartSent());
    EXPECT_TRUE(w.Opts().empty());
}

// Raid 1 has three places. With two members nothing is sent. The third fills the room, and the
// leader's side asks for the countdown; once that has run out, it asks for the battle, in that
// order.
TEST(TeamBattleController, AFullRoomMakesTheLeaderSendTheStartOnceAndTheCountdownStartsTheBattle) {
    TeamRaidWorld w;
    w.ui->Open(TeamBattleMainView::PrefabPath);
    w.Step();
    w.Notify(TeamRaidWorld::Notice(P::RTN_ENTER, TeamRaidWorld::Room(Me, {Me}), Me));
    w.Step();
    w.Notify(TeamRaidWorld::Notice(P::RTN_ENTER, TeamRaidWorld::Room(Me, {Me, 901}), 901));
    EXPECT_TRUE(w.Opts().empty());
    w.Notify(TeamRaidWorld::Notice(P::RTN_ENTER, TeamRaidWorld::Room(Me, {Me, 901, 902}), 902));
    // The same member's notice again (a duplicate) sends nothing more.
    w.Notify(TeamRaidWorld::Notice(P::RTN_ENTER, TeamRaidWorld::Room(Me, {Me, 901, 902}), 902));
    // Two identical notices of a full room leave one request. Being full is not enough to send: a
    // member must really have been added.
    EXPECT_EQ(w.Opts(), (std::vector<P::RaidTeamOpt>{P::RTO_BATTLE_TIMER}));

    w.Notify(TeamRaidWorld::Notice(P::RTN_BATTLE_TIMER, TeamRaidWorld::Room(Me, {Me, 901, 902}), Me));
    auto* timer = w.ui->Get<TeamBattleTimerView>(TeamBattleTimerView::PrefabPath);
    ASSERT_NE(timer, nullptr);
    w.game->SetServerTime(TeamRaidWorld::ServerNow + 5);
    // Several steps run after the time is up, yet the list below has a single RTO_BATTLE_START:
    // the start is not repeated while the time left stays at 0.
    w.Step(0.5, 4);
    EXPECT_TRUE(timer->StartSent());
    EXPECT_EQ(w.Opts(), (std::vector<P::RaidTeamOpt>{P::RTO_BATTLE_TIMER, P::RTO_BATTLE_START}));
}

TEST(TeamBattleController, RefusalsChangeNothingButTheRoomIdAndKindAndAnAssistPortraitGivesWay) {
    TeamRaidWorld w;
    // The room's raid index, 3, reaches RoomId although the application was refused. Leader and
    // members stay at 0, because somebody who was turned away has no room.
    w.Notify(TeamRaidWorld::Notice(P::RTN_REFUSED, TeamRaidWorld::Room(7, {7}, 3), 7));
    EXPECT_EQ(w.raid->RoomId(), 3u);
    EXPECT_EQ(w.raid->TeamOpt(), P::RTN_REFUSED);
    EXPECT_EQ(w.raid->GetLeaderId(), 0u);
    EXPECT_EQ(w.raid->GetFriendCount(), 0u);

    // Hero 104 is an assist: the hero at position 0 stands in for the portrait.
    w.memory->Put("config/hero", "HeroID,NameUIWordsID,BaseStar,HeroType\n104,9104,5,4\n102,9102,4,1\n");
    Zel::Game::ConfigCacheRegistry::ClearAll();
    P::ClientRaidTeamArmy team = TeamRaidWorld::Room(Me, {Me});
    team.mutable_player(0)->set_photo(104);
    // The portrait is 104 and the first hero 102, so the photo stored for the player tells which
    // of them was used. The exchange is made before the member is stored, so a reader of
    // TeamMemberDic gets the replacement.
    team.mutable_player(0)->mutable_hero(0)->set_heroindex(102);
    w.Notify(TeamRaidWorld::Notice(P::RTN_ENTER, team, Me));
    ASSERT_EQ(w.raid->GetFriendCount(), 1u);
    EXPECT_EQ(w.raid->TeamMemberDic().at(Me).crti.photo(), 102u);
}

TEST(TeamBattleController, TheRaidWindowOpensTheRoomWhileThePlayerHasOneElseTheLobby) {
    TeamRaidWorld w;
    w.game->OpenFunctionWindow(Zel::Game::FunctionType::TeamBattle, 0);
    w.Step();
    EXPECT_NE(w.ui->Get(TeamBattleMainView::PrefabPath), nullptr);
    EXPECT_EQ(w.Count<P::CLIENT2LOBBYGetRaidTeamReq>(), 1u);
    // The lobby is closed so that the second call starts without it.
    w.ui->Close(TeamBattleMainView::PrefabPath, true);
    // The player is put into a room directly. An enter notice would open the room screen by
    // itself, and the check could not tell whether the raid window had done it.
    w.raid->AddMemberToRoom(Me, *TeamBattlePlayerInfo::From(TeamRaidWorld::Member(Me)));
    w.raid->SetMyTeamRoomInfo(TeamRaidWorld::Room(Me, {Me}));
    w.raid->RoomId(1);
    w.game->OpenFunctionWindow(Zel::Game::FunctionType::TeamBattle, 0);
    w.Step();
    EXPECT_NE(w.ui->Get(RoomPath), nullptr);
}

// Records the set-up the main controller is given and never finishes its preload.
class HeldEntry final : public Zel::Game::IBattleEntry {
public:
    std::shared_ptr<Zel::Battle::Model::BattleStartInfo> last;
    // A start that is refused is recognised by this count staying the same.
    int preloads = 0;
    // The callback for a finished preload is neither kept nor called, so the battle stays waiting
    // to be entered. The tests build on that: they can read the set-up at leisure and send a
    // second start during the wait.
    void PreLoadRes(const std::shared_ptr<Zel::Battle::Model::BattleStartInfo>& info,
                    std::function<void()>) override {
        last = info;
        ++preloads;
    }
    std::string BattleSceneName(const Zel::Battle::Model::BattleStartInfo&) const override {
        return "battle";
    }
    Zel::Game::EMapSubType MapSubType(const Zel::Battle::Model::BattleStartInfo&) const override {
        return Zel::Game::EMapSubType::Team;
    }
};

// The server lists 7, 901 and the player. The player's fighter moves to the front and the others
// keep their order, which gives the player, 7, 901. The enemy side has the boss and nobody else.
TEST(TeamBattleController, AStartNoticeSetsUpTheRaidWithThePlayersFighterFirstAndTheBossAlone) {
    TeamRaidWorld w;
    auto entry = std::make_shared<HeldEntry>();
    // The entry is set on the controller's class and not on this world, so it is taken out again
    // on the last line; a later test would otherwise meet it.
    Zel::Game::GameController::SetBattleEntry(entry);
    w.Notify(TeamRaidWorld::Notice(P::RTN_ENTER, TeamRaidWorld::Room(7, {7, Me}), Me));
    w.Notify(TeamRaidWorld::Notice(P::RTN_BATTLE_START,
                                   TeamRaidWorld::Room(7, {7, 901, Me}, 1, P::RTS_BATTLEING), 7));
    ASSERT_EQ(entry->preloads, 1);
    const auto& info = *entry->last;
    EXPECT_EQ(info.eMapSubType, Zel::Game::EMapSubType::Team);
    ASSERT_EQ(info.mySoldierInfoList.size(), 3u);
    std::vector<uint64_t> ids;
    for (const auto& f : info.mySoldierInfoList) ids.push_back(f->playerCharId);
    EXPECT_EQ(ids, (std::vector<uint64_t>{Me, 7, 901}));
    // Moving to the front does not change this index: the player stood third in the notice, which
    // is 2 counted from 0.
    EXPECT_EQ(info.mySoldierInfoList[0]->formulaIndex, 2);  // its place in the server's list
    ASSERT_EQ(info.enemySoldierInfoList.size(), 1u);
    EXPECT_EQ(info.enemySoldierInfoList[0]->xmlId, 3004u);
    EXPECT_EQ(info.myFightingCapacity(), 1u);
    EXPECT_TRUE(info.mySupportSoldierInfoList.empty());
    // A second start while the first waits to be entered is refused.
    w.Notify(TeamRaidWorld::Notice(P::RTN_BATTLE_START,
                                   TeamRaidWorld::Room(7, {7, 901, Me}, 1, P::RTS_BATTLEING), 7));
    // The same notice has come twice and the set-up was handed over once. HeldEntry has not
    // finished its preload, so the first battle is still pending.
    EXPECT_EQ(entry->preloads, 1);
    Zel::Game::GameController::SetBattleEntry(nullptr);
}

TEST(TeamBattleController, EnteringAFightingRoomStartsTheBattleAtOnceAndAnUnknownRaidStartsNone) {
    TeamRaidWorld w;
    auto entry = std::make_shared<HeldEntry>();
    Zel::Game::GameController::SetBattleEntry(entry);
    // The state of the room in an enter notice starts the battle here, without a start notice.
    // Raid 9 is not in the table, so nothing can be set up, and this attempt must not block the
    // next notice, which differs in the raid index alone.
    w.Notify(TeamRaidWorld::Notice(P::RTN_ENTER, TeamRaidWorld::Room(7, {7, Me}, 9, P::RTS_BATTLEING), Me));
    EXPECT_EQ(entry->preloads, 0);  // raid 9 has no row
    w.Notify(TeamRaidWorld::Notice(P::RTN_ENTER, TeamRaidWorld::Room(7, {7, Me}, 1, P::RTS_BATTLEING), Me));
    EXPECT_EQ(entry->preloads, 1);
    EXPECT_EQ(w.ui->Get(RoomPath), nullptr);  // no room screen for a fight in progress
    Zel::Game::GameController::SetBattleEntry(nullptr);
}

TEST(TeamMemberTempletView, TheFlagsShowTheOwnNationalityOnTheOwnSlotAndNoneOnAnEmptySlot) {
    TeamRaidWorld w;
    w.ui->Open(TeamBattleMainView::PrefabPath);
    w.Step();
    w.Notify(TeamRaidWorld::Notice(P::RTN_ENTER, TeamRaidWorld::Room(7, {7, Me}), Me));
    w.Step();
    ASSERT_NE(w.ui->Get(RoomPath), nullptr);
    // Gives null when the slot has no flag object or the object has no such component, so a
    // missing flag can be told from a hidden one.
    auto flag = [&](int slot) {
        Engine::SceneObject* o = w.In(RoomPath, "core/grid/slot" + std::to_string(slot) + "/nationalSprite");
        return o ? o->GetComponent<Zel::PlayerInfoMsg::View::NationalSpriteTemp>() : nullptr;
    };
    ASSERT_NE(flag(1), nullptr);
    EXPECT_EQ(flag(1)->nationalID, 2u) << "the player's own nationality, not the entry's";
    EXPECT_TRUE(flag(1)->gameObject()->activeSelf());
    // The sprite's name is made from the id: 2 gives "national_2".
    EXPECT_EQ(flag(1)->sprite->spriteName(), "national_2");
    EXPECT_EQ(flag(0)->nationalID, 5u) << "another member's entry";
    EXPECT_FALSE(flag(0)->IsFollowing());
    ASSERT_NE(flag(2), nullptr);
    // The room has two members for three places, so slot 2 is free. Its flag object exists and is
    // switched off, ready for the next member.
    EXPECT_FALSE(flag(2)->gameObject()->activeSelf()) << "an empty slot shows no flag";
}

}  // namespace
