// The friends window and its rows: the tabs follow the lists, the search by id, the row buttons and texts.
#include <gtest/gtest.h>

#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "game/GameData.h"
#include "social/friend/FriendInfoTemplate.h"
#include "social/friend/FriendView.h"
#include "tests/social/friend/FriendWorld.h"
#include "tests/support/LogCapture.h"
#include "ui/widgets/NationalSpriteTemp.h"

namespace {

using namespace FriendTest;
using Zel::Friend::View::FriendInfoTemplate;
using Zel::Friend::View::FriendSearch;
using Zel::Friend::View::FriendView;

constexpr const char* kPath = FriendView::m_strPrefabPath;

// Opens the window and runs one step before handing it back, so the tests look at it a step after
// opening. Lists has to come first where the starting tab matters: with friends held the window
// opens on tab 0, without friends on tab 3.
FriendView* Open(FriendWorld& w) {
    auto* view = w.ui->Open<FriendView>(kPath);
    w.Step();
    return view;
}

// Keeps the order of the view's own row list, so comparing the result checks the order of the rows
// as well as who is in them.
std::vector<uint64_t> RowIds(const FriendView* view) {
    std::vector<uint64_t> out;
    for (const auto& [id, row] : view->m_gameObjectsDict) out.push_back(id);
    return out;
}

// Counts a node as shown only when it and its parents are active. A path that finds nothing gives
// false, the same as a hidden node.
bool Shown(FriendWorld& w, const std::string& path) {
    Engine::SceneObject* o = w.In(kPath, path);
    return o && o->activeInHierarchy();
}

// Only the fourth list, the recommended players, is filled. Tabs are numbered from 0, with friends
// at 0, the black list at 1 and the add tab at 3, so opening on 3 means the empty friends list
// sent the window there.
TEST(FriendView, WithoutFriendsItOpensOnTheAddTabWithTheSearchAndTheRecommendedPlayers) {
    FriendWorld w;
    w.Lists({}, {}, {}, {FriendWorld::Player(7, "Rec")});
    FriendView* view = Open(w);
    EXPECT_EQ(view->TabIndex(), 3);
    EXPECT_TRUE(Shown(w, "core/search"));
    EXPECT_FALSE(Shown(w, "core/leftGet"));
    EXPECT_EQ(RowIds(view), (std::vector<uint64_t>{7}));
    EXPECT_TRUE(Shown(w, "core/scrollView/grid/row0/btnAdd"));
    EXPECT_FALSE(Shown(w, "core/scrollView/grid/row0/btnGive"));
}

TEST(FriendView, TheWindowsWordsAndTheSearchFieldsPlaceholder) {
    FriendWorld w;
    w.Lists({}, {}, {}, {});
    Open(w);
    const std::pair<const char*, uint32_t> words[] = {
        {"core/tabFriend/Label", FriendView::WordTabFriends},
        {"core/tabBlack/Label", FriendView::WordTabBlack},
        {"core/tabApply/Label", FriendView::WordTabApply},
        {"core/tabAdd/Label", FriendView::WordTabAdd},
        {"core/btnOneKey/Label", FriendView::WordOneKey},
        {"core/search/title", FriendView::WordTitle},
        {"core/search/btnConfirm/Label", FriendView::WordConfirm},
        {"core/search/btnRecommand/Label", FriendView::WordRecommand},
        {"core/search/input/Label", FriendView::WordInput},
    };
    for (const auto& [path, word] : words)
        EXPECT_EQ(w.In(kPath, path)->GetComponent<Engine::UILabel>()->text(), w.Word(word)) << path;
    // Typing replaces the placeholder; clearing the field brings it back.
    auto* input = w.In(kPath, "core/search/input")->GetComponent<Engine::UIInput>();
    input->value("42");
    EXPECT_EQ(w.In(kPath, "core/search/input/Label")->GetComponent<Engine::UILabel>()->text(), "42");
    input->value("");
    EXPECT_EQ(w.In(kPath, "core/search/input/Label")->GetComponent<Engine::UILabel>()->text(),
              w.Word(FriendView::WordInput));
}

// Collections left today: the day's limit less those made, never below 0.
TEST(FriendView, TheCollectionsLeftNeverGoBelowZero) {
    FriendWorld w;
    w.Lists({FriendWorld::Player(1, "Bea")});
    FriendView* view = Open(w);
    const uint32_t limit = Zel::Game::GameData::GetGameData().recvJinliLimit;
    // The second case needs a limit above 1: with 1 it would repeat the first, and with 0 the
    // unsigned limit - 1 would wrap to 4294967295.
    ASSERT_GT(limit, 1u);
    // Collections made, then left. With a limit of 10 the pairs are 0 and 10, 9 and 1, 10 and 0,
    // 15 and 0. In the last one a plain unsigned 10 - 15 would wrap to a huge count, so the result
    // must be held at 0.
    const std::pair<uint32_t, uint32_t> cases[] = {{0, limit}, {limit - 1, 1}, {limit, 0}, {limit + 5, 0}};
    for (const auto& [made, left] : cases) {
        view->SetLeftCountHendler(made);
        EXPECT_EQ(w.In(kPath, "core/leftGet")->GetComponent<Engine::UILabel>()->text(),
                  "Collections left today: " + std::to_string(left))
            << made;
    }
}

TEST(FriendView, TabsShowTheirListAndDelegatesPatchOrRebuildTheGrid) {
    FriendWorld w;
    // Bea has something to collect (receive 1) and Cid is already given and collected (sent,
    // receive 2). The final 3 is the number of collections made today, which leaves 7 of 10.
    w.Lists({FriendWorld::Player(1, "Bea", false, 1), FriendWorld::Player(2, "Cid", true, 2)},
            {FriendWorld::Player(5, "Blk")}, {FriendWorld::Player(6, "App")}, {}, 3);
    FriendView* view = Open(w);
    EXPECT_EQ(view->TabIndex(), 0);
    EXPECT_EQ(RowIds(view), (std::vector<uint64_t>{1, 2}));
    EXPECT_TRUE(Shown(w, "core/tabFriend/reminder"));
    EXPECT_TRUE(Shown(w, "core/tabApply/reminder"));
    EXPECT_EQ(w.In(kPath, "core/leftGet")->GetComponent<Engine::UILabel>()->text(),
              "Collections left today: 7");
    // Cid is given and collected: both buttons are off.
    auto* cid = w.In(kPath, "core/scrollView/grid/row1");
    EXPECT_FALSE(cid->Find("btnGive")->GetComponent<Engine::UIButton>()->isEnabled());
    EXPECT_FALSE(cid->Find("btnCollect")->GetComponent<Engine::UIButton>()->isEnabled());
    EXPECT_EQ(cid->Find("btnCollect/Label")->GetComponent<Engine::UILabel>()->text(), "Collected");
    // Unblocking someone while the friends tab is shown changes nothing in the grid.
    w.fc->RemoveFriendById(5, EFriendType::BlackFriend);
    EXPECT_EQ(RowIds(view), (std::vector<uint64_t>{1, 2}));
    // A deleted friend only loses its row.
    P::LOBBY2CLIENT_DelFriend_Ret del;
    del.set_ret(0);
    del.set_charid(1);
    w.Deliver(P::LOBBY2CLIENT_DEL_FRIEND_RET, del);
    EXPECT_EQ(RowIds(view), (std::vector<uint64_t>{2}));
    // Level 20 allows 115 friends (the level table's FriendsLimit).
    EXPECT_EQ(w.In(kPath, "core/friendCount")->GetComponent<Engine::UILabel>()->text(), "Friends: 1/115");
    // An accepted application rebuilds the tab with the new friend.
    P::LOBBY2CLIENT_ApplyList_Ret accept;
    accept.set_ret(0);
    accept.set_charid(6);
    accept.set_bagree(true);
    w.Deliver(P::LOBBY2CLIENT_OP_APPLYLIST_RET, accept);
    EXPECT_EQ(RowIds(view), (std::vector<uint64_t>{2, 6}));
    EXPECT_FALSE(Shown(w, "core/tabApply/reminder"));
    // The black list is empty now because 5 was unblocked earlier. That removal left the friends
    // grid alone but did reach the list behind this tab.
    view->SetTabIndex(1);
    EXPECT_TRUE(RowIds(view).empty());
    EXPECT_FALSE(Shown(w, "core/leftGet"));
}

TEST(FriendView, ANewRecommendationListReplacesTheRowsAndTheAddButtonTakesItsRowAway) {
    FriendWorld w;
    w.Lists({}, {}, {}, {FriendWorld::Player(7, "Rec")});
    FriendView* view = Open(w);
    P::LOBBY2CLIENTRecommandFriendListRet rec;
    rec.set_opt(1);
    *rec.add_recommandlist() = FriendWorld::Player(8, "New");
    *rec.add_recommandlist() = FriendWorld::Player(9, "Newer");
    w.Deliver(P::LOBBY2CLIENT_RECOMMAND_FRIENDLIST_RET, rec);
    // Each new entry rebuilds the tab from the new list.
    EXPECT_EQ(RowIds(view), (std::vector<uint64_t>{8, 9}));
    // The world boss's list is not this window's.
    rec.set_opt(2);
    w.Deliver(P::LOBBY2CLIENT_RECOMMAND_FRIENDLIST_RET, rec);
    EXPECT_EQ(FriendWorld::Ids(w.friends->m_recommandList), (std::vector<uint64_t>{8, 9}));
    auto* row = w.In(kPath, "core/scrollView/grid/row1")->GetComponent<FriendInfoTemplate>();
    ASSERT_NE(row, nullptr);
    row->ClickAdd();
    // No server reply is delivered between the click and this check: the row goes as soon as the
    // request is sent.
    EXPECT_EQ(RowIds(view), (std::vector<uint64_t>{8}));
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBY_AddFriend_Req>().size(), 1u);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_AddFriend_Req>()[0]->charid(), 9u);
    // An empty reply keeps the list and the rows.
    P::LOBBY2CLIENTRecommandFriendListRet none;
    none.set_opt(1);
    w.Deliver(P::LOBBY2CLIENT_RECOMMAND_FRIENDLIST_RET, none);
    // Player 9 is still listed although its row is gone, because the add button takes away the row
    // and not the entry in the model.
    EXPECT_EQ(FriendWorld::Ids(w.friends->m_recommandList), (std::vector<uint64_t>{8, 9}));
}

// A removal or a recommendation list touches only the tab it belongs to: a player of the shown friends tab
// keeps its row when the same id leaves another list, and recommended players never join the friends tab.
TEST(FriendView, ARemovalOrARecommendationOfAnotherListLeavesTheShownTabsRows) {
    FriendWorld w;
    // Cid is in both the friends and the black list, so a removal matched by id alone would take
    // the friends row too.
    w.Lists({FriendWorld::Player(1, "Bea"), FriendWorld::Player(2, "Cid")}, {FriendWorld::Player(2, "Cid")},
            {}, {});
    FriendView* view = Open(w);
    ASSERT_EQ(view->TabIndex(), 0);
    w.fc->RemoveFriendById(2, EFriendType::BlackFriend);
    EXPECT_EQ(RowIds(view), (std::vector<uint64_t>{1, 2}));
    P::LOBBY2CLIENTRecommandFriendListRet rec;
    rec.set_opt(1);
    *rec.add_recommandlist() = FriendWorld::Player(8, "New");
    w.Deliver(P::LOBBY2CLIENT_RECOMMAND_FRIENDLIST_RET, rec);
    EXPECT_EQ(RowIds(view), (std::vector<uint64_t>{1, 2}));
    w.fc->RemoveFriendById(2, EFriendType::Friend);
    EXPECT_EQ(RowIds(view), (std::vector<uint64_t>{1}));
    // The recommendation that arrived while the friends tab was up was kept in the model, and it
    // appears once its own tab is built.
    view->SetTabIndex(3);
    EXPECT_EQ(RowIds(view), (std::vector<uint64_t>{8}));
}

// Removing a row re-lays the grid where the player has scrolled to; only a rebuild goes back to the start.
TEST(FriendView, ARemovedRowLeavesTheListWhereThePlayerScrolledIt) {
    FriendWorld w;
    std::vector<P::ClientFriendInfo> many;
    for (uint64_t id = 1; id <= 8; ++id) many.push_back(FriendWorld::Player(id, "P" + std::to_string(id)));
    w.Lists(many);
    FriendView* view = Open(w);
    Engine::SceneObject* list = w.In(kPath, "core/scrollView");
    // The scroll view sits on the list node and scrolls by moving that node, so its localPosition
    // is the scroll offset the test compares.
    auto* scroll = list->GetComponent<Engine::UIScrollView>();
    const Engine::Vector3 start = list->localPosition();
    scroll->SetDragAmount(0, 1, false);
    const Engine::Vector3 scrolled = list->localPosition();
    // Without a real scroll the later check that the offset is unchanged would also hold for a
    // list that jumped back to the start.
    ASSERT_NE(scrolled.y, start.y) << "eight rows overflow the list";
    P::LOBBY2CLIENT_DelFriend_Ret del;
    del.set_ret(0);
    del.set_charid(3);
    w.Deliver(P::LOBBY2CLIENT_DEL_FRIEND_RET, del);
    // Player 3 sat in row2. The other nodes keep their names, so row3 below is still player 4 and
    // must now hang right under row1, player 2.
    EXPECT_EQ(RowIds(view), (std::vector<uint64_t>{1, 2, 4, 5, 6, 7, 8}));
    EXPECT_EQ(list->localPosition().y, scrolled.y);
    // The rows below the removed one moved up into its place.
    EXPECT_EQ(w.In(kPath, "core/scrollView/grid/row3")->localPosition().y,
              w.In(kPath, "core/scrollView/grid/row1")->localPosition().y - 100);
    // Choosing the tab that is already shown still rebuilds the grid, and that puts the list back
    // at its start.
    view->SetTabIndex(0);
    EXPECT_FLOAT_EQ(list->localPosition().y, start.y);
}

// A removal the map does not know on the add tab fills in the recommended players that are not shown yet.
TEST(FriendView, AnUnknownRemovalOnTheAddTabFillsInTheRecommendedPlayersNotShownYet) {
    FriendWorld w;
    w.Lists({}, {}, {}, {FriendWorld::Player(7, "Rec")});
    FriendView* view = Open(w);
    ASSERT_EQ(view->TabIndex(), 3);
    // Put straight into the model, so no delegate tells the window and player 8 has no row until
    // something else refreshes the tab.
    w.friends->m_recommandList.push_back(FriendWorld::Player(8, "Late"));
    // A row the map holds is filled again and shown, wherever it was.
    Engine::SceneObject* shown = view->m_gameObjectsDict.front().second.get();
    shown->SetActive(false);
    // No list or row holds 99, so there is nothing to remove and the call ends up filling rows
    // from the recommended list: 7 gets its hidden row back, 8 gets a new one.
    w.fc->RefreshRecommendFriendViewRemove(99);
    EXPECT_EQ(RowIds(view), (std::vector<uint64_t>{7, 8}));
    // The very same object must still stand for player 7: a held row is reused, not replaced by a
    // copy.
    EXPECT_EQ(view->m_gameObjectsDict.front().second.get(), shown);
    EXPECT_TRUE(shown->activeSelf());
}

TEST(FriendView, TheDailyRefreshAsksForTheListOnlyOnTheFriendsTab) {
    FriendWorld w;
    w.Lists({FriendWorld::Player(1, "Bea")});
    FriendView* view = Open(w);
    view->SetTabIndex(2);
    w.fc->DailyRefresh(0);
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_GetFriendInfo_Req>().empty());
    view->SetTabIndex(0);
    w.fc->DailyRefresh(0);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_GetFriendInfo_Req>().size(), 1u);
    // The rows go together with the request, before a reply is delivered, and the count below is
    // back at the full limit of 10.
    EXPECT_TRUE(view->m_gameObjectsDict.empty());
    EXPECT_EQ(w.In(kPath, "core/leftGet")->GetComponent<Engine::UILabel>()->text(),
              "Collections left today: 10");
}

// One search: the text typed, the id expected in the request and the message expected on refusal.
// Using 0 for refused costs no case, because an id of 0 is itself refused.
struct SearchCase {
    const char* text;
    uint64_t sent;  // 0: refused
    const char* word;
};

class FriendSearchCases : public ::testing::TestWithParam<SearchCase> {};

// A text ends in exactly one of two ways: one request and no message, or one message and no
// request. Each case builds its own world, so nothing sent or shown by another case is counted.
TEST_P(FriendSearchCases, SendsTheWholeIdOrSaysWhyNot) {
    FriendWorld w;
    const SearchCase& c = GetParam();
    Open(w);
    auto* input = w.In(kPath, "core/search/input")->GetComponent<Engine::UIInput>();
    input->value(c.text);
    w.ui->Get<FriendView>(kPath)->ClickConfim();
    auto out = w.Sent<P::CLIENT2LOBBY_AddFriend_Req>();
    if (c.sent) {
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0]->charid(), c.sent);
        EXPECT_TRUE(w.FlyTexts().empty());
    } else {
        EXPECT_TRUE(out.empty());
        EXPECT_EQ(w.FlyTexts(), (std::vector<std::string>{c.word}));
    }
}

// The values sit at the edges of the id range. 8589934593 is 2^33 + 1 and would shrink to 1 in 32
// bits; 18446744073709551615 is the largest 64-bit value, and one more no longer fits. A parser
// that stops at the first bad character would take 12a as 12, and one that accepts a sign could
// wrap -1 to the largest id, so both must be refused.
INSTANTIATE_TEST_SUITE_P(Ids, FriendSearchCases,
                         ::testing::Values(SearchCase{"2001", 2001, ""},
                                           SearchCase{"8589934593", 8589934593ull, ""},
                                           SearchCase{"18446744073709551615", 18446744073709551615ull, ""},
                                           SearchCase{"", 0, "Type a player id"},
                                           SearchCase{"12a", 0, "That is not a player id"},
                                           SearchCase{"-1", 0, "That is not a player id"},
                                           SearchCase{"18446744073709551616", 0, "That is not a player id"},
                                           SearchCase{"0", 0, "That is not a player id"}));

// The search dialog on its own: its words, and it closes once the application is sent, not before.
TEST(FriendAddView, SendsTheTypedIdAndClosesOnlyThen) {
    FriendWorld w;
    constexpr const char* path = Zel::Friend::View::FriendAddView::m_strPrefabPath;
    ASSERT_NE(w.ui->Open<Zel::Friend::View::FriendAddView>(path), nullptr);
    w.Step();
    EXPECT_EQ(w.In(path, "core/title")->GetComponent<Engine::UILabel>()->text(),
              w.Word(FriendView::WordTitle));
    EXPECT_EQ(w.In(path, "core/btnConfirm/Label")->GetComponent<Engine::UILabel>()->text(),
              w.Word(FriendView::WordConfirm));
    auto* input = w.In(path, "core/input")->GetComponent<Engine::UIInput>();
    // Good only while the dialog is open. After the closing step the test asks the ui for it again
    // and does not touch this pointer.
    auto* dialog = w.ui->Get<Zel::Friend::View::FriendAddView>(path);
    input->value("12a");
    dialog->ClickConfim();
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_AddFriend_Req>().empty());
    EXPECT_NE(w.ui->Get<Zel::Friend::View::FriendAddView>(path), nullptr);
    input->value("2001");
    dialog->ClickConfim();
    w.Step();
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBY_AddFriend_Req>().size(), 1u);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_AddFriend_Req>()[0]->charid(), 2001u);
    EXPECT_EQ(w.ui->Get<Zel::Friend::View::FriendAddView>(path), nullptr);
}

// Seconds since the last log-in and the text expected for them; a negative value is a log-in time
// ahead of the clock.
struct OnlineCase {
    int64_t ago;
    const char* text;
};

TEST(FriendInfoTemplate, APhotoIdAsksForThatHerosPortraitAndZeroLeavesTheSprite) {
    FriendWorld w;
    auto* sprite = Engine::SceneObject::Create("photo", w.root)->AddComponent<Engine::UISprite>();
    sprite->spriteName("layout");
    ZelTest::LogCapture log;
    FriendInfoTemplate::SetPhoto(0, sprite);
    EXPECT_EQ(sprite->spriteName(), "layout");
    EXPECT_FALSE(log.Contains("heroid not exist"));
    // The portrait lookup runs for any other id; one the hero table lacks leaves the sprite too.
    FriendInfoTemplate::SetPhoto(404, sprite);
    EXPECT_TRUE(log.Contains("heroid not exist,heroid=404"));
    EXPECT_EQ(sprite->spriteName(), "layout");
}

TEST(FriendInfoTemplate, TheLastLogInTextByTheTimeSince) {
    const int64_t now = 1800000000;
    // The cases stand on both sides of the steps, and divisions round down. 59 s is under a minute
    // but still reads 1 min. 86399 / 3600 gives 23 h, and one second more turns to days. 345599 /
    // 86400 gives 3 days, while 345600 is four full days and gets the open-ended text. A log-in
    // time 30 s in the future counts as online.
    for (const OnlineCase& c : std::vector<OnlineCase>{{0, "Online"},
                                                       {-30, "Online"},
                                                       {59, "Online 1 min ago"},
                                                       {61, "Online 1 min ago"},
                                                       {3600, "Online 1 h ago"},
                                                       {86399, "Online 23 h ago"},
                                                       {86400, "Online 1 days ago"},
                                                       {345599, "Online 3 days ago"},
                                                       {345600, "Online long ago"}}) {
        FriendWorld w;
        EXPECT_EQ(FriendInfoTemplate::OnlineText(static_cast<uint32_t>(now - c.ago), now), c.text) << c.ago;
    }
    FriendWorld w;
    // A log-in time of 0 means there was none. Taken as a time it would be far past four days and
    // read Online long ago.
    EXPECT_EQ(FriendInfoTemplate::OnlineText(0, now), "Never online");
}

TEST(FriendInfoTemplate, ButtonsActOnTheRowsPlayerAndTheBlackRowKeepsItsTextsHidden) {
    FriendWorld w;
    w.Lists({FriendWorld::Player(1, "Bea", false, 1)}, {FriendWorld::Player(5, "Blk")}, {}, {}, 0);
    Open(w);
    auto* row = w.In(kPath, "core/scrollView/grid/row0")->GetComponent<FriendInfoTemplate>();
    row->ClickCollect();
    row->ClickGive();
    auto energy = w.Sent<P::CLIENT2LOBBY_SendRcvEnergyOnce_Req>();
    ASSERT_EQ(energy.size(), 2u);
    // Collect was clicked first, so optype 2 is collecting and 1 is giving.
    EXPECT_EQ(energy[0]->optype(), 2u);
    EXPECT_EQ(energy[1]->optype(), 1u);
    row->ClickPhoto();
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBY_GetTargetFriendInfo_Req>().size(), 1u);
    EXPECT_EQ(w.friends->CurrentClientFriendInfo()->charid(), 1u);
    // The black list's row: remove only, no guild or log-in text, a photo tap sends nothing.
    w.ui->Get<FriendView>(kPath)->SetTabIndex(1);
    // Looked up again after the tab change, since the grid was rebuilt and row0 now stands for the
    // blocked player.
    auto* black = w.In(kPath, "core/scrollView/grid/row0");
    EXPECT_TRUE(black->Find("btnRemove")->activeSelf());
    EXPECT_FALSE(black->Find("guild")->activeSelf());
    EXPECT_FALSE(black->Find("online")->activeSelf());
    auto* blackRow = black->GetComponent<FriendInfoTemplate>();
    blackRow->ClickPhoto();
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_GetTargetFriendInfo_Req>().size(), 1u);
    blackRow->SetFriendInfo(&w.friends->m_blackList[0], EFriendType::Friend);
    EXPECT_FALSE(black->Find("guild")->activeSelf());
    // A row that is told not to refresh ignores every fill.
    blackRow->needRefresh = false;
    // The same id with another name, so a fill that got through would put Changed on the label.
    P::ClientFriendInfo other = FriendWorld::Player(5, "Changed");
    w.fc->RefreshFriendState(other, EFriendType::Friend);
    EXPECT_EQ(black->Find("name")->GetComponent<Engine::UILabel>()->text(), "Blk");
    // Collecting at the day's limit is refused before anything is sent.
    w.Lists({FriendWorld::Player(1, "Bea", false, 1)}, {}, {}, {},
            Zel::Game::GameData::GetGameData().recvJinliLimit);
    w.ui->Get<FriendView>(kPath)->SetTabIndex(0);
    w.In(kPath, "core/scrollView/grid/row0")->GetComponent<FriendInfoTemplate>()->ClickCollect();
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_SendRcvEnergyOnce_Req>().size(), 2u);
    EXPECT_EQ(w.FlyTexts().back(), w.Word(FriendController::WordLimitReached));
}

TEST(FriendInfoTemplate, ARowShowsTheFriendsOwnFlagNotThePlayers) {
    FriendWorld w;
    // The player's own nationality differs from both friends', so a row that showed the player's
    // flag would be caught.
    w.game->playerInfo()->nationalID = 1;
    P::ClientFriendInfo bea = FriendWorld::Player(1, "Bea");
    bea.set_nationalid(3);
    P::ClientFriendInfo cid = FriendWorld::Player(2, "Cid");
    cid.set_nationalid(0);
    w.Lists({bea, cid}, {}, {}, {}, 0);
    Open(w);
    auto* first = w.In(kPath, "core/scrollView/grid/row0/nationalSprite");
    auto* second = w.In(kPath, "core/scrollView/grid/row1/nationalSprite");
    ASSERT_TRUE(first && second);
    auto* flag = first->GetComponent<Zel::PlayerInfoMsg::View::NationalSpriteTemp>();
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->nationalID, 3u);
    EXPECT_FALSE(flag->IsFollowing());
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->GetComponent<Engine::UISprite>()->spriteName(), "national_3");
    EXPECT_FALSE(second->activeSelf()) << "no nationality, no flag";
}

}  // namespace

namespace {

// A row filled before it wakes (the farm's list fills its copies before it shows them) still shows the
// player.
TEST(FriendRow, ARowFilledBeforeItWakesShowsThePlayer) {
    FriendWorld w;
    Engine::SceneObject* row = Engine::SceneObject::Create("row", w.root);
    // Switched off before the component is added, so the template has not woken when it is filled.
    row->SetActive(false);
    // This row has just a name and one button. The fill has to manage without the other nodes a
    // full row has, such as btnGive or guild.
    Engine::SceneObject::Create("name", row)->AddComponent<Engine::UILabel>();
    Engine::SceneObject::Create("btnAdd", row);
    auto* t = row->AddComponent<Zel::Friend::View::FriendInfoTemplate>();
    const auto bea = FriendWorld::Player(1, "Bea");
    t->SetPlantFriendsInfo(&bea);
    EXPECT_EQ(row->Find("name")->GetComponent<Engine::UILabel>()->text(), "Bea");
    EXPECT_FALSE(row->Find("btnAdd")->activeSelf());
    // The row was given the address of bea, so it is destroyed while bea still exists.
    Engine::SceneObject::DestroyImmediate(row);
}

}  // namespace
