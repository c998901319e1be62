// The world boss's list screens: the exploit reward list in its order with a new quest once in place and
// the take buttons, the leaderboard's rows per reply, reward bands and day change, and the recommended
// players with the hint.
#include <gtest/gtest.h>

#include "modes/worldboss/ExploitRewardView.h"
#include "modes/worldboss/WorldBossLeaderboardView.h"
#include "modes/worldboss/WorldBossMainView.h"
#include "protocol/proto/social.pb.h"
#include "social/friend/FriendController.h"
#include "social/friend/FriendProxy.h"
#include "social/friend/RegisterFriendViews.h"
#include "tests/modes/worldboss/WorldBossWorld.h"

namespace {

using namespace WorldBossTest;
using Model::ExploitRewardInfo;
using View::ExploitRewardView;
using View::WorldBossFriendView;
using View::WorldBossLeaderboardView;

// Collects the quest ids in the order of the view's items, so that one comparison checks both the
// order and that no quest is listed twice.
std::vector<uint32_t> Ids(const ExploitRewardView& view) {
    std::vector<uint32_t> ids;
    for (auto* item : view.Items()) ids.push_back(item->Info()->uiId);
    return ids;
}

// Quests with a reward to take come first, then the unfinished, then the taken ones; inside a
// group the smaller target leads. So 504 (target 50) goes before 501 (target 300), and once 501 is
// taken it falls behind 503 (target 200).
TEST(ExploitRewardView, ListsTheQuestsInOrderAndANewOneOnceInItsPlace) {
    WorldBossWorld w;
    w.rewards->InitExploitRewardInfoDic(
        {std::make_shared<ExploitRewardInfo>(WorldBossWorld::Quest(501, true, false)),
         std::make_shared<ExploitRewardInfo>(WorldBossWorld::Quest(502, false, false)),
         std::make_shared<ExploitRewardInfo>(WorldBossWorld::Quest(503, true, true))});
    // The progress label reads the day's exploits from the leaderboard proxy, not from the quest,
    // whose own value is 0. It is set before the view opens, and 320 against a target of 300 is
    // shown as it is, without a cap.
    w.board->myExploitValue = 320;
    auto* view = w.ui->Open<ExploitRewardView>(ExploitRewardView::PATH);
    ASSERT_TRUE(view);
    w.Step();
    EXPECT_EQ(Ids(*view), (std::vector<uint32_t>{501, 502, 503}));
    EXPECT_EQ(w.TextOf(ExploitRewardView::PATH, "core/scrollView/grid/quest501/labelProgress"), "320/300");
    EXPECT_TRUE(w.In(ExploitRewardView::PATH, "core/scrollView/grid/quest501/btnSubmit")->activeSelf());
    // Each of the three states shows its own control: the take button for 501, the incomplete
    // label for 502 and the received label for 503.
    EXPECT_FALSE(w.In(ExploitRewardView::PATH, "core/scrollView/grid/quest502/btnSubmit")->activeSelf());
    EXPECT_TRUE(w.In(ExploitRewardView::PATH, "core/scrollView/grid/quest502/labelIncomplete")->activeSelf());
    EXPECT_TRUE(
        w.In(ExploitRewardView::PATH, "core/scrollView/grid/quest503/labelHasReceived")->activeSelf());
    P::LOBBY2CLIENT_NewQuest fresh;
    *fresh.add_newquest() = WorldBossWorld::Quest(504, true, false);
    // The new quest travels the way the game's messages do, through the task feature to the reward
    // proxy and on to the open view, which must add one row and not rebuild the list with a
    // duplicate.
    w.Deliver(P::LOBBY2CLIENT_NEW_QUEST_NTF, fresh);
    EXPECT_EQ(Ids(*view), (std::vector<uint32_t>{504, 501, 502, 503})) << "once, in its place (target 50)";
    // The unfinished one's take does nothing; the takeable one's is sent.
    view->Items()[2]->ClickSubmitReward();
    // Item 2 is 502, which is unfinished, so the tap sends no request.
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_CommitQuestReq>().empty());
    // Item 1 is 501, complete and not taken. Positions follow the sorted list, so they shift
    // whenever a quest is added or taken.
    view->Items()[1]->ClickSubmitReward();
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBY_CommitQuestReq>().size(), 1u);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_CommitQuestReq>()[0]->questid(), 501u);
    P::LOBBY2CLIENT_CommitQuestRet ok;
    ok.set_ret(0);
    // The reply names the quest, and with ret 0 it marks the row as received and moves it to the
    // end.
    ok.set_questid(501);
    w.Deliver(P::LOBBY2CLIENT_COMMIT_QUEST_RET, ok);
    EXPECT_EQ(Ids(*view), (std::vector<uint32_t>{504, 502, 503, 501})) << "taken: last";
    EXPECT_TRUE(
        w.In(ExploitRewardView::PATH, "core/scrollView/grid/quest501/labelHasReceived")->activeSelf());
}

struct BoardWorld : WorldBossWorld {
    // Builds one leaderboard reply. The ids are listed from first place down, and myRank is the
    // player's own place, independent of whether the player's id is among them.
    static P::LOBBY2CLIENT_GetRankData_Ret Ranks(P::ERankType kind, uint32_t myRank,
                                                 std::vector<uint64_t> ids) {
        P::LOBBY2CLIENT_GetRankData_Ret ret;
        ret.set_ret(0);
        P::ClientRankList* list = ret.mutable_info();
        list->set_type(kind);
        list->set_myrank(myRank);
        uint32_t place = 0;
        for (uint64_t id : ids) {
            P::ClientRank* r = list->add_items();
            r->set_type(kind);
            // The increment comes before use, so places start at 1. The value below then uses the
            // new place: 999 for the first, 998 for the second.
            r->set_rank(++place);
            r->set_charid(id);
            r->set_playerlev(20);
            r->set_viplev(0);
            r->set_playername("P" + std::to_string(id));
            r->set_value(1000 - place);
            r->set_effect(12345);
            r->set_photo(101);
        }
        return ret;
    }
};

TEST(WorldBossLeaderboardView, RepliesFillTheirListsOnceEachAndANewDayEmptiesThem) {
    BoardWorld w;
    auto* view = w.ui->Open<WorldBossLeaderboardView>(WorldBossLeaderboardView::PATH);
    ASSERT_TRUE(view);
    w.Step();
    // Opening the view asks for both lists at once, the exploits first, without waiting for a tab
    // to be chosen.
    const auto asked = w.Sent<P::CLIENT2LOBBY_GetRankData_Req>();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0]->type(), P::ERankType_Exploits);
    // The reward rows come from the tables, so they are there before any reply has arrived.
    EXPECT_EQ(view->RowCount("reward"), 3u);
    const std::string p = WorldBossLeaderboardView::PATH;
    EXPECT_EQ(w.TextOf(p, "core/leaderboard2/rankingRewardGrid/reward0/rankingRangeLabel"),
              GameBase::Language::Language::GetLanguageById(14100613, 1))
        << "a band of one rank";
    // A band over several ranks is written as a range, whereas the first band, holding a single
    // rank, uses a text with one number.
    EXPECT_EQ(w.TextOf(p, "core/leaderboard2/rankingRewardGrid/reward2/rankingRangeLabel"), "Ranks 4 to 10");
    EXPECT_TRUE(w.In(p, "core/leaderboard2/rankingRewardGrid/reward0/bgSprite")->activeSelf());
    EXPECT_FALSE(w.In(p, "core/leaderboard2/rankingRewardGrid/reward1/bgSprite")->activeSelf());
    // Character 900 is the player, placed second here, so rank1 is the player's own row and must
    // lack the details button that rank0 has. The same reply is sent twice on purpose, and the
    // list has to be replaced, not extended.
    w.Deliver(P::LOBBY2CLIENT_GETRANKDATA_RET, BoardWorld::Ranks(P::ERankType_Exploits, 0, {7, 900, 8}));
    w.Deliver(P::LOBBY2CLIENT_GETRANKDATA_RET, BoardWorld::Ranks(P::ERankType_Exploits, 0, {7, 900, 8}));
    EXPECT_EQ(view->RowCount("exploit"), 3u) << "a repeated reply adds no rows";
    // A myRank of 0 means unranked and gets a text of its own instead of the number 0; the harm
    // reply below has a real place, 2, and shows it.
    EXPECT_EQ(w.TextOf(p, "core/leaderboard0/myExploitRankingLabel"), w.Word(14100605));
    EXPECT_FALSE(
        w.In(p, "core/leaderboard0/exploitRankingScrollView/exploitRankingGrid/rank1/viewDetailsButton")
            ->activeSelf())
        << "my own row";
    EXPECT_TRUE(
        w.In(p, "core/leaderboard0/exploitRankingScrollView/exploitRankingGrid/rank0/viewDetailsButton")
            ->activeSelf());
    EXPECT_TRUE(w.In(p, "core/leaderboard0/exploitRankingScrollView/exploitRankingGrid/rank0/championSprite")
                    ->activeSelf());
    // The type in the reply picks the list that is filled, so the harm rows arrive although that
    // tab has not been opened.
    w.Deliver(P::LOBBY2CLIENT_GETRANKDATA_RET, BoardWorld::Ranks(P::ERankType_Harm, 2, {900, 7}));
    EXPECT_EQ(view->RowCount("harm"), 2u);
    EXPECT_EQ(w.TextOf(p, "core/leaderboard1/myHarmRankingLabel"), "My rank: 2");
    view->ClickToggleButton(1);
    EXPECT_FALSE(w.In(p, "core/leaderboard0")->activeSelf());
    EXPECT_TRUE(w.In(p, "core/leaderboard1")->activeSelf());
    // The refresh is invoked directly, without a new-day message, to test the view's reaction
    // alone. The step gives removed rows time to go before they are counted.
    w.boss->DailyRefreshHandler.Invoke();
    w.Step();
    EXPECT_EQ(view->RowCount("exploit"), 0u);
    EXPECT_EQ(view->RowCount("harm"), 0u);
    EXPECT_EQ(view->RowCount("reward"), 3u) << "the reward table stays";
}

TEST(WorldBossFriendView, TheHintShowsForAnEmptyListAndAfterTheLastRowGoes) {
    WorldBossWorld w;
    // The friend feature must be running too: its controller sends the state notices that are
    // tried against the row further down.
    Zel::Friend::RegisterFriendViews();
    w.root->AddComponent<Zel::Friend::Model::FriendProxy>();
    w.root->AddComponent<Zel::Friend::Controller::FriendController>();
    w.Step();
    auto* view = w.ui->Open<WorldBossFriendView>(WorldBossFriendView::PATH);
    ASSERT_TRUE(view);
    w.Step();
    // Opening the view sends one request for recommended players by itself.
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBYRecommandFriendListReq>().size(), 1u);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBYRecommandFriendListReq>()[0]->opt(), 2u);
    auto* proxy = Model::WorldBossFriendProxy::Instance();
    // The lists are handed straight to the proxy, skipping the network message. An empty one must
    // show the hint, and the filled one after it must hide it again.
    proxy->ReceiveRecommendFriendList({});
    EXPECT_TRUE(w.In(WorldBossFriendView::PATH, "core/noFriendHintLabel")->activeSelf());
    P::ClientFriendInfo a;
    a.set_charid(31);
    a.set_charname("Ivy");
    proxy->ReceiveRecommendFriendList({a});
    EXPECT_EQ(view->RowCount(), 1u);
    EXPECT_FALSE(w.In(WorldBossFriendView::PATH, "core/noFriendHintLabel")->activeSelf());
    w.Step();
    // The friend feature's state notices leave the recommended row as the list filled it.
    Engine::SceneObject* row = w.In(WorldBossFriendView::PATH, "core/scrollView/grid/friend31");
    P::ClientFriendInfo other;
    other.set_charid(44);
    other.set_charname("Changed");
    // Character 44 is not in this list. A row that took every notice as its own would now read
    // Changed, and its buttons would follow the friend state.
    Zel::Friend::Controller::FriendController::Instance()->RefreshFriendState(other,
                                                                              Zel::Game::EFriendType::Friend);
    EXPECT_EQ(w.TextOf(WorldBossFriendView::PATH, "core/scrollView/grid/friend31/name"), "Ivy");
    EXPECT_TRUE(row->Find("btnAdd")->activeSelf());
    EXPECT_FALSE(row->Find("btnGive")) << "the world boss row has no friend buttons";
    w.In(WorldBossFriendView::PATH, "core/scrollView/grid/friend31")
        ->GetComponent<View::WorldBossFriendItemView>()
        ->ClickAdd();
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBY_AddFriend_Req>().size(), 1u);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_AddFriend_Req>()[0]->charid(), 31u);
    // The accepted reply removes the row by its character id. With that the list is empty again,
    // and the hint has to return without a new list being received.
    P::LOBBY2CLIENT_AddFriend_Ret ok;
    ok.set_ret(0);
    ok.set_charid(31);
    w.Deliver(P::LOBBY2CLIENT_ADD_FRIEND_RET, ok);
    EXPECT_EQ(view->RowCount(), 0u);
    EXPECT_TRUE(w.In(WorldBossFriendView::PATH, "core/noFriendHintLabel")->activeSelf());
}

// A row's portrait takes a tap, which asks for the player's card; a request the card then sends, accepted,
// takes the row away, so that its add button never asks again.
TEST(WorldBossFriendView, APortraitTapAsksForTheCardAndARequestSentFromItDropsTheRow) {
    WorldBossWorld w;
    Zel::Friend::RegisterFriendViews();
    w.root->AddComponent<Zel::Friend::Model::FriendProxy>();
    w.root->AddComponent<Zel::Friend::Controller::FriendController>();
    w.Step();
    auto* view = w.ui->Open<WorldBossFriendView>(WorldBossFriendView::PATH);
    ASSERT_TRUE(view);
    w.Step();
    P::ClientFriendInfo a;
    a.set_charid(31);
    a.set_charname("Ivy");
    a.set_photo(101);
    P::ClientFriendInfo b;
    b.set_charid(32);
    b.set_charname("Jon");
    b.set_photo(101);
    // Two players are listed so that the reply for 31 can be seen to remove that row and leave 32
    // alone.
    Model::WorldBossFriendProxy::Instance()->ReceiveRecommendFriendList({a, b});
    w.Step();
    ASSERT_EQ(view->RowCount(), 2u);
    // The tap goes through the screen's own hit handling rather than calling a method, so a
    // portrait that takes no input would fail here.
    EXPECT_TRUE(w.Tap(WorldBossFriendView::PATH, "core/scrollView/grid/friend31/photo"))
        << "the portrait takes the tap";
    w.Step();
    auto asked = w.Sent<P::CLIENT2LOBBY_GetTargetFriendInfo_Req>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]->targetcharid(), 31u);
    // The card's own add button goes through the friend feature, not this screen's controller.
    Zel::Friend::Controller::FriendController::Instance()->RequestAddFriendById(31);
    P::LOBBY2CLIENT_AddFriend_Ret ok;
    ok.set_ret(0);
    // No tap on this screen's add button came before this reply. The row must go by the id in the
    // reply, whichever part of the client asked.
    ok.set_charid(31);
    w.Deliver(P::LOBBY2CLIENT_ADD_FRIEND_RET, ok);
    EXPECT_EQ(view->RowCount(), 1u);
    EXPECT_EQ(w.In(WorldBossFriendView::PATH, "core/scrollView/grid/friend31"), nullptr);
    EXPECT_NE(w.In(WorldBossFriendView::PATH, "core/scrollView/grid/friend32"), nullptr);
}

}  // namespace
