// The raid lobby, the create screen, the friend invitation list and the chat row, driven through their
// widgets and the real layouts.
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILayout.h"
#include "items/model/ItemProxy.h"
#include "modes/teamraid/CreateTeamBattleRoomView.h"
#include "modes/teamraid/TeamBattleFriendHelpView.h"
#include "modes/teamraid/TeamBattleMainView.h"
#include "modes/teamraid/TeamChatTempView.h"
#include "protocol/proto/arena.pb.h"
#include "social/chat/ChatItemView.h"
#include "social/friend/EFriendType.h"
#include "social/friend/FriendController.h"
#include "social/friend/FriendInfoView.h"
#include "social/friend/FriendProxy.h"
#include "social/friend/RegisterFriendViews.h"
#include "tests/modes/teamraid/TeamRaidWorld.h"
#include "tests/support/Restore.h"
#include "ui/component/GameResBigView.h"
#include "ui/util/UIUtil.h"

namespace {

using namespace TeamRaidTest;
using Zel::Chat::View::ChatItemView;
using Zel::Game::EChatSubType;
using Zel::TeamBattle::View::CreateTeamBattleRoomView;
using Zel::TeamBattle::View::FriendHelpInfoTemplate;
using Zel::TeamBattle::View::TeamBattleFriendHelpView;
using Zel::TeamBattle::View::TeamBattleMainView;
using Zel::TeamBattle::View::TeamChatTempView;
using Zel::TeamBattle::View::TeamRoomTempletView;

constexpr const char* Lobby = TeamBattleMainView::PrefabPath;
constexpr const char* Create = CreateTeamBattleRoomView::PrefabPath;

// Builds an expected text from a word: value i replaces the first "{i}" in it. With "{0}/{1}" and
// the values "2" and "3", the first pass gives "2/{1}" and the second "2/3". The text is taken by
// value, so the caller's string keeps its placeholders.
std::string Fill(std::string text, const std::vector<std::string>& values) {
    for (size_t i = 0; i < values.size(); ++i) {
        const std::string key = "{" + std::to_string(i) + "}";
        // A value whose placeholder is missing is passed over without an error, so a wrong word id
        // shows up as a failed comparison at the caller and not here.
        if (size_t at = text.find(key); at != std::string::npos)
            text.replace(at, key.size(), values[i]);
    }
    return text;
}

// Follows one room from the list reply to the join request: open, reply, row texts, two later
// notices, tap, confirmation. A row is reached in two ways: its object is named by position
// (room0, room1), while RoomRows is keyed by the leader's id.
TEST(TeamBattleMainView, AsksForTheRoomsShowsTheirRowsAndJoinsAfterAConfirm) {
    TeamRaidWorld w;
    // The count is set before the screen opens because the label is read after the first step,
    // with no later change that would refill it.
    w.game->SetBaseRes(Zel::Game::EBaseResType::RaidTeamCount, 4);
    auto* lobby = w.ui->Open<TeamBattleMainView>(Lobby);
    ASSERT_NE(lobby, nullptr);
    w.Step();
    // Opening the screen is enough to send the list request, and it must not go out twice.
    EXPECT_EQ(w.Count<P::CLIENT2LOBBYGetRaidTeamReq>(), 1u);
    EXPECT_EQ(w.Text(Lobby, "core/residue"), Fill(TeamRaidWorld::Word(14500101), {"4"}));

    P::LOBBY2CLIENTGetRaidTeamRet list;
    list.set_ret(0);
    list.set_section(0);
    // The second member's effect is raised to 3000 while the row is expected to show 2000, a
    // figure below the highest one. Neither a sum nor a maximum of the members can pass.
    P::ClientRaidTeamArmy gathering = TeamRaidWorld::Room(7, {7, 70});
    gathering.mutable_player(1)->set_effect(3000);
    *list.add_team() = gathering;
    *list.add_team() = TeamRaidWorld::Room(8, {8}, 2, P::RTS_BATTLEING);
    w.Deliver(P::LOBBY2CLIENT_GET_RAID_TEAM_RET, list);
    ASSERT_EQ(lobby->RoomRows().size(), 2u);
    const std::string row0 = "core/rooms/grid/room0/";
    // The count is the players, the places of the room's raid and the state word. Room 7 has two
    // of the three places of raid 1, room 8 one of the four of raid 2, and room 8 gets the other
    // state word because it is already fighting.
    EXPECT_EQ(w.Text(Lobby, row0 + "count"),
              Fill(TeamRaidWorld::Word(14500102), {"2", "3", TeamRaidWorld::Word(14500106)}));
    EXPECT_EQ(w.Text(Lobby, "core/rooms/grid/room1/count"),
              Fill(TeamRaidWorld::Word(14500102), {"1", "4", TeamRaidWorld::Word(14500107)}));
    EXPECT_EQ(w.Text(Lobby, row0 + "power"), Fill(TeamRaidWorld::Word(14500103), {"2000"}));
    EXPECT_EQ(w.Text(Lobby, row0 + "target"),
              Fill(TeamRaidWorld::Word(14500105), {TeamRaidWorld::Word(14500401)}));
    EXPECT_EQ(w.In(Lobby, row0 + "rewards/grid")->children().size(), 2u);
    EXPECT_EQ(w.In(Lobby, "core/rooms/grid/room1/rewards/grid")->children().size(), 5u);  // all of them
    // No applicant was added to room 7, so the mark stays hidden. A room that has the player among
    // its applicants is the one that counts as waiting.
    EXPECT_FALSE(w.In(Lobby, row0 + "waiting")->activeSelf());

    // A notice for a room made after the list adds its row; one for a listed room refills it.
    w.Notify(TeamRaidWorld::Notice(P::RTN_DATA, TeamRaidWorld::Room(9, {9}), 9));
    // Leader 9 has no row yet, so a third one appears without another list reply.
    EXPECT_EQ(lobby->RoomRows().size(), 3u);
    // Leader 7 already has a row, so the number of rows stays at three and the new member, 71, has
    // to show up in the data of the existing row.
    w.Notify(TeamRaidWorld::Notice(P::RTN_DATA, TeamRaidWorld::Room(7, {7, 70, 71}), 7));
    EXPECT_EQ(lobby->RoomRows().size(), 3u);
    EXPECT_EQ(lobby->RoomRows().at(7)->Room()->playerCount, 3u);

    // A step runs between the tap and the reading of the confirmation's text. The request is
    // looked for after Confirm has answered it.
    w.In(Lobby, row0)->GetComponent<TeamRoomTempletView>()->ClickJoin();
    w.Step();
    EXPECT_EQ(w.ConfirmText(), Fill(TeamRaidWorld::Word(14500114), {"m7"}));
    ASSERT_TRUE(w.Confirm());
    auto sent = w.Sent<P::CLIENT2LOBBYOptRaidTeamReq>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->opt(), P::RTO_ENTER);
    // The request names two people: leaderid says whose room it is, charid who wants to enter.
    // Swapped, it would ask for a room led by the player.
    EXPECT_EQ(sent[0]->leaderid(), 7u);
    EXPECT_EQ(sent[0]->charid(), static_cast<uint32_t>(Me));
}

// Walks the positions 0, 1 and 2, tries both ends, then creates from the middle one. Positions
// count from 0 and the index in the request from 1, so position 1 goes out as 2.
TEST(CreateTeamBattleRoomView, BrowsesTheRaidsWithoutWrappingShowsFourRewardsAndCreatesTheShownOne) {
    TeamRaidWorld w;
    w.ui->Open(Lobby);
    w.Step();
    w.ui->Get<TeamBattleMainView>(Lobby)->ClickCreateRoomHandler();
    w.Step(0.1, 5);
    // The lobby gives way to the create screen; the lookup by path returns null once a screen is
    // closed.
    EXPECT_EQ(w.ui->Get(Lobby), nullptr);
    auto* create = w.ui->Get<CreateTeamBattleRoomView>(Create);
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(create->CurrentBattleIndex(), 0u);
    EXPECT_EQ(create->ShownFigure(), 102u);
    EXPECT_EQ(w.Text(Create, "core/name"), TeamRaidWorld::Word(14500401));
    // The player is level 12, which meets the first raid's level of 10, so the word for a met
    // level is used. The third raid asks for 30 and takes the other word, 14500203.
    EXPECT_EQ(w.Text(Create, "core/level"), Fill(TeamRaidWorld::Word(14500202), {"10"}));
    create->ClickLeftHandler();
    EXPECT_EQ(create->CurrentBattleIndex(), 0u);
    create->ClickRightHandler();
    EXPECT_EQ(create->CurrentBattleIndex(), 1u);
    EXPECT_EQ(w.In(Create, "core/rewards/grid")->children().size(), 4u);  // of five
    // Two clicks from position 1: the first reaches 2, the last of the three raids, and the second
    // has to stay there instead of going round to 0.
    create->ClickRightHandler();
    create->ClickRightHandler();
    EXPECT_EQ(create->CurrentBattleIndex(), 2u);
    EXPECT_EQ(w.Text(Create, "core/level"), Fill(TeamRaidWorld::Word(14500203), {"30"}));  // level 12
    // The third raid has no rewards, so the four icons of the raid shown before it must be gone
    // from the grid.
    EXPECT_TRUE(w.In(Create, "core/rewards/grid")->children().empty());
    // Back to position 1, so that the raid created is neither the one shown at first nor the one
    // at the end.
    create->ClickLeftHandler();
    EXPECT_TRUE(w.Tap(Create, "core/btnSure"));
    w.Step();
    auto sent = w.Sent<P::CLIENT2LOBBYCreateRaidTeamReq>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->index(), 2u);

    // The server's room closes the create screen and opens the room.
    w.Notify(TeamRaidWorld::Notice(P::RTN_ENTER, TeamRaidWorld::Room(Me, {Me}, 2), Me));
    w.Step();
    EXPECT_EQ(w.ui->Get(Create), nullptr);
    EXPECT_NE(w.ui->Get("ui/team_battle/team_battle_room_view"), nullptr);
}

// A reward icon of the lobby row and of the create screen opens one ordinary tip; a fragment combination
// refreshes the raids left on both screens.
TEST(TeamBattleMainView, ARewardTapShowsOneTipAndACombineRefreshesTheRaidsLeft) {
    TeamRaidWorld w;
    // The proxy is on the root before either screen opens. The test calls its CombineChipResult
    // directly to report a combination to the screen that is open at that moment.
    auto* items = w.root->AddComponent<Zel::Item::Model::ItemProxy>();
    // showResTips is a static hook, and the replacement below holds tips by reference, so it must
    // not stay in place after this test. keep is declared after the world and is therefore
    // destroyed before it.
    TestSupport::Restore keep(Zel::UI::UIUtil::showResTips);
    std::vector<std::pair<Zel::Game::GameResData, Zel::Game::ResTipsType>> tips;
    Zel::UI::UIUtil::showResTips = [&](const Zel::Game::GameResData& res, Zel::Game::ResTipsType type) {
        tips.emplace_back(res, type);
    };
    w.game->SetBaseRes(Zel::Game::EBaseResType::RaidTeamCount, 4);
    w.ui->Open<TeamBattleMainView>(Lobby);
    w.Step();
    P::LOBBY2CLIENTGetRaidTeamRet list;
    list.set_ret(0);
    *list.add_team() = TeamRaidWorld::Room(7, {7});
    w.Deliver(P::LOBBY2CLIENT_GET_RAID_TEAM_RET, list);
    Engine::SceneObject* grid = w.In(Lobby, "core/rooms/grid/room0/rewards/grid");
    // The pointer is tested before the children are read, and an empty grid ends the test before
    // its first child is taken.
    ASSERT_TRUE(grid && !grid->children().empty());
    auto* icon = grid->children()[0]->GetComponent<Zel::UI::GameResBigView>();
    ASSERT_NE(icon, nullptr);
    icon->OnClick();
    ASSERT_EQ(tips.size(), 1u) << "one tap, one tip";
    // The tip is compared with the icon's own data and not with a fixed id, so the check holds
    // whatever reward the raid table puts first.
    EXPECT_EQ(tips[0].first.subId, icon->GameResData().subId);
    EXPECT_EQ(tips[0].second, Zel::Game::ResTipsType::Normal);

    Engine::UILabel* residue = w.In(Lobby, "core/residue")->GetComponent<Engine::UILabel>();
    // The label already reads what is expected after the combination. Without blanking it first,
    // the check would pass even if nothing had been refreshed.
    residue->text("");
    items->CombineChipResult();
    EXPECT_EQ(w.Text(Lobby, "core/residue"), Fill(TeamRaidWorld::Word(14500101), {"4"}));

    w.ui->Get<TeamBattleMainView>(Lobby)->ClickCreateRoomHandler();
    w.Step(0.1, 5);
    ASSERT_NE(w.ui->Get<CreateTeamBattleRoomView>(Create), nullptr);
    Engine::SceneObject* rewards = w.In(Create, "core/rewards/grid");
    ASSERT_TRUE(rewards && !rewards->children().empty());
    auto* reward = rewards->children()[0]->GetComponent<Zel::UI::GameResBigView>();
    ASSERT_NE(reward, nullptr);
    reward->OnClick();
    // The list still has the entry of the lobby's tap, so a size of two means that this tap added
    // exactly one.
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_EQ(tips[1].first.subId, reward->GameResData().subId);
    EXPECT_EQ(tips[1].second, Zel::Game::ResTipsType::Normal);
    Engine::UILabel* left = w.In(Create, "core/residue")->GetComponent<Engine::UILabel>();
    ASSERT_NE(left, nullptr);
    // Blanked for the same reason as in the lobby: the create screen has a residue label of its
    // own and must refill it itself.
    left->text("");
    items->CombineChipResult();
    EXPECT_EQ(left->text(), Fill(TeamRaidWorld::Word(14500101), {"4"}));
}

// Pairs the time since the last login with the word and number to show. Units are cut to whole
// ones, 61 minutes to 1 hour and 25 hours to 1 day, but 30 seconds are raised to 1 minute so that
// the text does not say 0.
TEST(FriendHelpInfoTemplate, WhenLastOnline) {
    using F = FriendHelpInfoTemplate;
    // Large enough for the longest gap: seven days are 604800 seconds, which leaves a login time
    // of 395200. A much smaller value could give a negative login time, which would wrap in its 32
    // bits.
    const int64_t now = 1'000'000;
    struct Case {
        uint32_t ago;
        bool online;
        uint32_t word;
        int64_t value;
    };
    const Case cases[] = {
        {0, true, F::WordOnline, 0},          {30, false, F::WordMinutes, 1},
        {59 * 60, false, F::WordMinutes, 59}, {61 * 60, false, F::WordHours, 1},
        {25 * 3600, false, F::WordDays, 1},   {7 * 86400, false, F::WordLongAgo, 0},
    };
    for (const Case& c : cases) {
        // A login time of 0 stands for a friend who is online. In the offline cases it is a
        // moment, so 30 seconds ago becomes 999970.
        const uint32_t login = c.online ? 0 : static_cast<uint32_t>(now - c.ago);
        EXPECT_EQ(F::OnlineText(login, now), std::make_pair(c.word, c.value)) << c.ago;
    }
    // The login lies five seconds ahead of now, as happens when two clocks disagree. It gets a
    // word of its own instead of a negative number of minutes.
    EXPECT_EQ(F::OnlineText(static_cast<uint32_t>(now + 5), now).first, F::WordJustNow);
}

// Makes a friend whose name follows from the id, so friend 4 reads "f4" on a card. The level is
// left to the caller because the team war's list depends on it.
P::ClientFriendInfo Friend(uint64_t id, uint32_t level) {
    P::ClientFriendInfo f;
    f.set_charid(id);
    f.set_charname("f" + std::to_string(id));
    f.set_photo(101);
    f.set_charlevel(level);
    f.set_effect(0);
    f.set_viplevel(0);
    f.set_guildname("");
    f.set_bsend(false);
    f.set_receive(0);
    f.set_logintime(0);
    f.set_effect64(12345);
    return f;
}

// Friend 1 is level 19 and friend 2 level 20, one on each side of an opening level of 20. The same
// two go through three features, and the rows and invitations show what the feature changes.
TEST(TeamBattleFriendHelpView, ListsFriendsForTheRaidAndInvitesOnlyForItsFeature) {
    TeamRaidWorld w;
    w.memory->Put("config/function", "FunctionId,OpenConditionLv,OpenConditionVip\n73,10,0\n102,20,0\n");
    // A table that has been read stays in its cache, so the one put in above takes effect once the
    // caches are cleared.
    Zel::Game::ConfigCacheRegistry::ClearAll();
    auto saved = TeamBattleFriendHelpView::friendList;
    // friendList is static and shared with the other tests. The replacement lets this one do
    // without a friend proxy, and the last line puts the former source back, which the next test
    // relies on.
    TeamBattleFriendHelpView::friendList = [] {
        return std::vector<P::ClientFriendInfo>{Friend(1, 19), Friend(2, 20)};
    };
    auto* list = w.ui->Open<TeamBattleFriendHelpView>(TeamBattleFriendHelpView::PrefabPath);
    ASSERT_NE(list, nullptr);
    // The feature comes first because it decides which friends SetFriendInfo lists. SetFunc, used
    // further down, does both in one call.
    list->FuncType(Zel::Game::FunctionType::TeamBattle);
    list->SetFriendInfo();
    w.Step();
    ASSERT_EQ(list->Rows().size(), 2u);  // the raid lists every friend
    EXPECT_EQ(w.Text(TeamBattleFriendHelpView::PrefabPath, "core/friends/grid/friend1/guild"),
              Fill(TeamRaidWorld::Word(134000023), {TeamRaidWorld::Word(133900027)}));
    // The second row is tapped, so a request that took the first friend by mistake would show up
    // as id 1.
    list->Rows()[1]->ClickAddFriend();
    auto invites = w.Sent<P::CLIENT2LOBBY_InviteFriendTeam_Req>();
    ASSERT_EQ(invites.size(), 1u);
    EXPECT_EQ(invites[0]->friendid(), 2u);

    // The team war lists only friends at its opening level; another feature invites nobody.
    list->SetFunc(Zel::Game::FunctionType::ServerTeamWar);
    w.Step();
    // Level 20 passes an opening level of 20 and level 19 does not, so the limit itself is
    // included.
    ASSERT_EQ(list->Rows().size(), 1u);
    EXPECT_EQ(list->Rows()[0]->FriendInfo()->charid(), 2u);
    list->SetFunc(Zel::Game::FunctionType::Arena);
    w.Step();
    list->Rows()[0]->ClickAddFriend();
    // The count still stands at the one invitation sent for the raid, so the tap under this
    // feature has added none.
    EXPECT_EQ(w.Count<P::CLIENT2LOBBY_InviteFriendTeam_Req>(), 1u);
    TeamBattleFriendHelpView::friendList = saved;
}

// The list's own source is in use here, so the rows come from the FriendProxy. Friend 6 is on the
// blacklist and stays out, and 5 stands before 4, so the rows are not sorted by id.
TEST(TeamBattleFriendHelpView, TheRaidListsTheFriendsOfTheFriendFeatureInItsOrder) {
    TeamRaidWorld w;
    auto* friends = w.root->AddComponent<Zel::Friend::Model::FriendProxy>();
    friends->AddFriend(Friend(5, 30), Zel::Game::EFriendType::Friend);
    friends->AddFriend(Friend(6, 3), Zel::Game::EFriendType::BlackFriend);
    friends->AddFriend(Friend(4, 12), Zel::Game::EFriendType::Friend);
    auto* list = w.ui->Open<TeamBattleFriendHelpView>(TeamBattleFriendHelpView::PrefabPath);
    ASSERT_NE(list, nullptr);
    list->SetFunc(Zel::Game::FunctionType::TeamBattle);
    w.Step();
    std::vector<uint64_t> ids;
    for (auto* row : list->Rows()) ids.push_back(row->FriendInfo()->charid());
    EXPECT_EQ(ids, (std::vector<uint64_t>{5, 4}));
}

// The reply built here carries no character id, so the card has to take its person from the friend
// the proxy remembered at the tap. The checks follow that path: tap, request, current friend in
// the proxy, reply, card.
TEST(TeamBattleFriendHelpView, APortraitTapAsksForTheRelationshipAndTheReplyFillsTheCardOfThatFriend) {
    TeamRaidWorld w;
    Zel::Friend::RegisterFriendViews();
    auto* friends = w.root->AddComponent<Zel::Friend::Model::FriendProxy>();
    w.root->AddComponent<Zel::Friend::Controller::FriendController>();
    friends->AddFriend(Friend(5, 30), Zel::Game::EFriendType::Friend);
    // The friend tapped below is the second one, so taking the first row by mistake would ask for
    // 5.
    friends->AddFriend(Friend(4, 12), Zel::Game::EFriendType::Friend);
    auto* list = w.ui->Open<TeamBattleFriendHelpView>(TeamBattleFriendHelpView::PrefabPath);
    ASSERT_NE(list, nullptr);
    list->SetFunc(Zel::Game::FunctionType::TeamBattle);
    w.Step();
    ASSERT_TRUE(w.Tap(TeamBattleFriendHelpView::PrefabPath, "core/friends/grid/friend4/photo"));
    w.Step();
    auto asks = w.Sent<P::CLIENT2LOBBY_GetTargetFriendInfo_Req>();
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(asks[0]->targetcharid(), 4u);
    EXPECT_EQ(w.Count<P::CLIENT2LOBBYGetTargetUserinfoReq>(), 0u) << "the profile request is not the card's";
    ASSERT_NE(friends->CurrentClientFriendInfo(), nullptr);
    EXPECT_EQ(friends->CurrentClientFriendInfo()->charid(), 4u);
    EXPECT_EQ(friends->CurrentClientChatInfo(), nullptr);

    P::LOBBY2CLIENT_GetTargetFriendInfo_Ret ret;
    ret.set_ret(0);
    ret.set_bfriend(true);
    ret.set_black(false);
    ret.set_apply(false);
    w.Deliver(P::LOBBY2CLIENT_GET_TARGET_FRIENDINFO_RET, ret);
    w.Step();
    using Zel::Friend::View::FriendInfoView;
    auto* card = w.ui->Get<FriendInfoView>(FriendInfoView::m_strPrefabPath);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->CharId(), 4u);
    EXPECT_TRUE(card->IsFriend());
    EXPECT_EQ(w.Text(FriendInfoView::m_strPrefabPath, "core/name"), "f4");
}

// A chat row as the layouts build it: the chat bubble 200 wide, 20-point labels of 10 units a glyph.
TeamChatTempView* ChatRow(Engine::SceneObject* parent) {
    Engine::SceneObject* row = Engine::UILayout::Build(R"(<layout><object name="row"><TeamChatTempView/>
        <object name="chatItemView"><ChatItemView/>
          <object name="back"><UISprite width="200" height="24" pivot="TopLeft"/><UIBoxCollider/></object>
          <object name="Label"><UILabel text="" fontSize="20" overflow="ResizeFreely" pivot="Left"/></object>
          <object name="face"><UISprite atlas="uiatlas/chat" width="32" height="32" pivot="Left"/></object>
        </object>
        <object name="soundContainer" active="false"><object name="labelSoundTime"><UILabel text=""/></object></object>
        </object></layout>)",
                                                       parent, "row");
    return row ? row->GetComponent<TeamChatTempView>() : nullptr;
}

std::shared_ptr<P::ClientChatInfo> ChatMessage(const std::string& name, const std::string& text,
                                               bool system) {
    auto message = std::make_shared<P::ClientChatInfo>();
    message->set_chattype(1);
    // Without a name the field is left unset, which is how the system line is made below.
    if (!name.empty())
        message->set_srcname(name);
    message->set_issystem(system ? 1 : 0);
    message->set_chattxt(text);
    return message;
}

// The row's text is laid out in the chat bubble row by row; the bubble's touch area grows with the rows, so a
// message of several lines takes taps on its last line too.
TEST(TeamChatTempView, ALongMessageWrapsInTheBubbleWhoseTouchAreaCoversEveryRow) {
    TeamRaidWorld w;
    TeamChatTempView* chat = ChatRow(w.root);
    ASSERT_NE(chat, nullptr);
    auto* bubble = chat->gameObject()->Find("chatItemView")->GetComponent<ChatItemView>();
    auto* collider = chat->gameObject()->Find("chatItemView/back")->GetComponent<Engine::UIBoxCollider>();
    chat->setData(ChatMessage("Bea", "one", false), false);
    EXPECT_EQ(chat->Text(), "Bea:one");
    ASSERT_EQ(bubble->LabelCur().size(), 1u);
    // One row leaves the touch area at 24, the height of the back sprite. That is the unit for the
    // check at the end.
    EXPECT_FLOAT_EQ(collider->size.y, 24);
    std::string longText;
    // Eight times five characters with "Bea:" in front take more than 400 units at 10 a glyph, so
    // two rows of 200 cannot hold them and at least three are needed.
    for (int i = 0; i < 8; ++i) longText += "word ";
    chat->setData(ChatMessage("Bea", longText, false), false);
    ASSERT_GE(bubble->LabelCur().size(), 3u) << "45 glyphs on rows of 19";
    // The height is measured against the rows really made, so three rows give 72 and four give 96,
    // wherever the text happens to break.
    EXPECT_FLOAT_EQ(collider->size.y, 24.0f * static_cast<float>(bubble->LabelCur().size()));
}

// A system line is yellow with markup on, a player's line white with markup off; the outline flag puts a
// black eight-way outline on every row of the bubble.
TEST(TeamChatTempView, TheBubbleTakesTheLinesColourMarkupAndOutline) {
    // firstRow is the text expected in the label itself, after the view has added the sender's
    // name or the colour tag.
    struct Case {
        const char* name;
        bool system;
        bool outline;
        const char* firstRow;
        Engine::Color colour;
    };
    const Case cases[] = {
        {"system, outlined", true, true, "[ffe400]news[-]", Engine::Color::white()},
        {"player", false, false, "Bea:[b]hi[/b]", Engine::Color::white()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases get a world and a row of their own, so the player's line cannot inherit the
        // colour, markup or outline of the system line.
        TeamRaidWorld w;
        TeamChatTempView* chat = ChatRow(w.root);
        ASSERT_NE(chat, nullptr);
        auto* bubble = chat->gameObject()->Find("chatItemView")->GetComponent<ChatItemView>();
        chat->setData(c.system ? ChatMessage("", "news", true) : ChatMessage("Bea", "[b]hi[/b]", false),
                      c.outline);
        // With markup on, the "[b]" a player typed would be taken as a tag and not shown. The
        // system line needs it on, because its colour comes from a tag in the text.
        EXPECT_EQ(bubble->BbCode(), c.system);
        // 228 is e4 in hexadecimal, so this yellow is the ffe400 of the tag. The label's own
        // colour stays white in both cases, and the tag alone turns the text yellow.
        EXPECT_EQ(bubble->TextColor(),
                  c.system ? Engine::Color(1, 228 / 255.0f, 0, 1) : Engine::Color::white());
        const std::vector<Engine::UILabel*> rows = bubble->LabelCur();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0]->text(), c.firstRow);
        EXPECT_EQ(rows[0]->supportEncoding(), c.system);
        EXPECT_EQ(rows[0]->color(), c.colour);
        EXPECT_EQ(rows[0]->effectStyle,
                  c.outline ? Engine::UILabel::Effect::Outline8 : Engine::UILabel::Effect::None);
        if (c.outline) {
            EXPECT_EQ(rows[0]->effectColor, Engine::Color::black());
        }
    }
}

// The view sits on the root without the children of the layout, so setData and the click have to
// work with no bubble beneath them. A plain line has the sub type Null; the one used for the click
// is passed in by the caller.
TEST(TeamChatTempView, ARaidInvitationLineAsksToEnterTheLeadersRoomAndABadLeaderIdSendsNothing) {
    TeamRaidWorld w;
    auto* row = w.root->AddComponent<TeamChatTempView>();
    auto message = std::make_shared<P::ClientChatInfo>();
    message->set_chattype(1);
    message->set_srcname("Bea");
    message->set_chattxt("hello");
    message->set_issystem(0);
    row->setData(message, false);
    EXPECT_EQ(row->ChatSubType(), EChatSubType::Null);
    // The second part is the leader's id: "7001" goes out as leaderid 7001.
    row->ClickChatBtnView(EChatSubType::Team, {"type:1", "7001", "1"});
    auto sent = w.Sent<P::CLIENT2LOBBYOptRaidTeamReq>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->opt(), P::RTO_ENTER);
    EXPECT_EQ(sent[0]->leaderid(), 7001u);
    // The id must be a number from its first character to its last. "70x1" must not pass as 70,
    // "-5" must not turn into a huge unsigned id, and a list without a second part must not be
    // read past its end.
    for (const std::vector<std::string>& parts : {std::vector<std::string>{"type:1"},
                                                  {"type:1", "70x1", "1"},
                                                  {"type:1", "", "1"},
                                                  {"type:1", "-5", "1"}})
        row->ClickChatBtnView(EChatSubType::Team, parts);
    EXPECT_EQ(w.Count<P::CLIENT2LOBBYOptRaidTeamReq>(), 1u);
}

}  // namespace
