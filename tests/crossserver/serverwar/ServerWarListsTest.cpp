// The country war's lists: the score stage's reward quests, the rankings with their reward tables, the
// championship's reward ranking and the championship ladder, on the layouts of content/.
#include <gtest/gtest.h>

#include "crossserver/serverwar/JifenRewardView.h"
#include "crossserver/serverwar/ServerWarRankView.h"
#include "crossserver/serverwar/ZhengbaView.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "guide/task/TaskInfo.h"
#include "social/friend/FriendDetailInfoView.h"
#include "social/friend/RegisterFriendViews.h"
#include "tests/crossserver/serverwar/ServerWarWorld.h"
#include "ui/widgets/NationalSpriteTemp.h"

namespace {

using namespace ServerWarTest;
using W = ServerWarWorld;
using Zel::ServerWar::View::JifenRewardItemView;
using Zel::ServerWar::View::JifenRewardView;
using Zel::ServerWar::View::ServerWarRankRewardItemView;
using Zel::ServerWar::View::ServerWarRankView;
using Zel::ServerWar::View::ZhengbaRankView;
using Zel::ServerWar::View::ZhengbaView;
using Language = GameBase::Language::Language;

std::string Text(Engine::SceneObject* root, const std::string& path) {
    Engine::SceneObject* o = root ? root->Find(path) : nullptr;
    auto* l = o ? o->GetComponent<Engine::UILabel>() : nullptr;
    return l ? l->text() : "<none>";
}
// Reads the object's own active flag, not that of its parents, so a child of a hidden panel can
// still count as shown. A path that finds nothing counts as hidden.
bool Shown(Engine::SceneObject* root, const std::string& path) {
    Engine::SceneObject* o = root ? root->Find(path) : nullptr;
    return o && o->activeSelf();
}
// Progress and the completed mark are set independently, so a test can build a quest whose count
// has reached its goal while isComplete is still false. The goal is not given here: it belongs to
// the quest id, and the tests rely on 5 for quest 3, 10 for quest 5 and 0 for quest 9.
std::shared_ptr<Zel::Task::Model::TaskInfo> Task(uint32_t id, uint64_t progress, bool complete, bool got) {
    auto t = std::make_shared<Zel::Task::Model::TaskInfo>(id);
    t->curCount = progress;
    t->isComplete = complete;
    t->isGet = got;
    return t;
}

// The list goes in as 5, 3, 9 with only 5 claimed and comes out as 3, 9, 5. Each of the three rows
// then stands for one state: goal reached but not marked completed, goal of 0, and claimed.
TEST(JifenRewardView, UnclaimedQuestsComeFirstAndEachRowShowsItsState) {
    W w;
    w.war->JifenRewardList = {Task(5, 10, true, true), Task(3, 5, false, false), Task(9, 0, false, false)};
    auto* view = w.ui->Open<JifenRewardView>(JifenRewardView::PREFAB_PATH);
    w.Step();
    auto rows = view->Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->TaskInfo()->uiId, 3u);
    EXPECT_EQ(rows[1]->TaskInfo()->uiId, 9u);
    EXPECT_EQ(rows[2]->TaskInfo()->uiId, 5u);
    // The view reorders the list held by the model rather than a copy, so other code that indexes
    // JifenRewardList sees the new order once the view has been filled.
    EXPECT_EQ(w.war->JifenRewardList[0]->uiId, 3u) << "the model's own list is sorted";
    // 3: goal 5 reached, not yet marked completed: the claim button shows, a tap sends nothing.
    Engine::SceneObject* r0 = rows[0]->gameObject();
    EXPECT_TRUE(Shown(r0, "canRewardGo"));
    EXPECT_FALSE(Shown(r0, "progressLabel"));
    EXPECT_EQ(Text(r0, "nameLabel"), Language::GetLanguageById(14810063, 5u, uint64_t{5}));
    // The button follows the count (5 of 5), but the request depends on isComplete, which is still
    // false here. The same tap sends the request further down, after the update has marked the
    // quest completed.
    rows[0]->ClickItem();
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_CommitQuestReq>().empty());
    // 9: a goal of 0 is reached at once, the bar full.
    Engine::SceneObject* r1 = rows[1]->gameObject();
    EXPECT_TRUE(Shown(r1, "canRewardGo"));
    EXPECT_EQ(r1->Find("progressBar")->GetComponent<Engine::UIProgressBar>()->value(), 1.0f);
    // 5: claimed: the mark and no progress text.
    Engine::SceneObject* r2 = rows[2]->gameObject();
    EXPECT_TRUE(Shown(r2, "getedRewardGo"));
    EXPECT_FALSE(Shown(r2, "canRewardGo"));
    EXPECT_FALSE(Shown(r2, "progressLabel"));
    ASSERT_EQ(r2->Find("baseResTable")->children().size(), 1u);
    // Each copy holds its own parts, not the template's.
    for (JifenRewardItemView* row : rows) {
        // The parts are compared by address with what Find gives under this very row. A reference
        // still pointing into the template, or into a neighbouring row, has the right name but the
        // wrong address and fails here.
        Engine::SceneObject* o = row->gameObject();
        EXPECT_EQ(row->iconSprite ? row->iconSprite->gameObject() : nullptr, o->Find("iconSprite"));
        EXPECT_EQ(row->nameLabel ? row->nameLabel->gameObject() : nullptr, o->Find("nameLabel"));
        EXPECT_EQ(row->rewardLabel ? row->rewardLabel->gameObject() : nullptr, o->Find("rewardLabel"));
        EXPECT_EQ(row->progressLabel ? row->progressLabel->gameObject() : nullptr, o->Find("progressLabel"));
        EXPECT_EQ(row->progressBar ? row->progressBar->gameObject() : nullptr, o->Find("progressBar"));
        EXPECT_EQ(row->baseResTable.get(), o->Find("baseResTable"));
        EXPECT_EQ(row->canRewardGo.get(), o->Find("canRewardGo"));
        EXPECT_EQ(row->getedRewardGo.get(), o->Find("getedRewardGo"));
        // The comparisons above also hold when both sides are null. This check rules that out for
        // the name label.
        EXPECT_NE(row->nameLabel.get(), nullptr);
    }
    // A quest update rebuilds the list; the completed 3 is then claimable.
    w.controller->LOBBY2CLIENT_QUEST_OBJ_NTF_Handler(W::Quest(3, true, 5));
    w.Step();
    // The rows are fetched again because the update rebuilt the list; the pointers taken before it
    // must not be used from here on.
    rows = view->Rows();
    ASSERT_EQ(rows.size(), 3u);
    rows[0]->ClickItem();
    // Exactly one request over the whole test: the early tap on quest 3 added none, and this one
    // added one.
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBY_CommitQuestReq>().size(), 1u);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_CommitQuestReq>()[0]->questid(), 3u);
}

TEST(JifenRewardView, AnEmptyListShowsAnEmptyGridAndAnUnfinishedRowItsProgress) {
    W w;
    auto* view = w.ui->Open<JifenRewardView>(JifenRewardView::PREFAB_PATH);
    w.Step();
    EXPECT_TRUE(view->Rows().empty());
    // The view is already open, so assigning the list is not what the test relies on to redraw it.
    // The UpdateRewardStatus call that follows, with the same quest 5 in the same state, announces
    // the change, and the row is read after the next step.
    w.war->JifenRewardList = {Task(5, 4, false, false)};
    w.war->UpdateRewardStatus(Task(5, 4, false, false));
    w.Step();
    ASSERT_EQ(view->Rows().size(), 1u);
    Engine::SceneObject* r = view->Rows()[0]->gameObject();
    EXPECT_EQ(Text(r, "progressLabel"), "4/10");
    EXPECT_TRUE(Shown(r, "progressLabel"));
    EXPECT_FALSE(Shown(r, "canRewardGo"));
    // 4 of 10 gives 0.4, compared with a tolerance because the value is a computed float.
    EXPECT_NEAR(r->Find("progressBar")->GetComponent<Engine::UIProgressBar>()->value(), 0.4f, 1e-6);
}

// Adds to the shared world what the ranking tests need: opening the view for one of the two
// rankings, building a reply of any length, switching tabs, and reading back the ids listed.
struct RankWorld : W {
    ServerWarRankView* Open(bool jifen) {
        auto* view = ui->Open<ServerWarRankView>(ServerWarRankView::PREFAB_PATH);
        // isJifen is set after the view exists but before the first step, so the step already
        // works with the wanted ranking. In the score stage test the score ranking request has
        // been sent by the time Open returns.
        view->isJifen = jifen;
        Step();
        return view;
    }
    // Works for the score and the championship reply alike, since both have ret and a repeated
    // item. Entry k is player 100 + k with rank k + 1 and country k % 4 + 1, so countries take
    // turns: 100 is country 1, 101 country 2, 104 country 1 again. No rank of one's own is filled
    // in.
    template <class Ret>
    static Ret Ranking(size_t count) {
        Ret r;
        r.set_ret(0);
        for (size_t k = 0; k < count; ++k)
            *r.add_item() =
                W::Player(100 + k, 1000, static_cast<uint32_t>(k % 4 + 1), static_cast<uint32_t>(k + 1));
        return r;
    }
    // The tab's toggle, as the layout gives it.
    static Engine::UIToggle* Tab(ServerWarRankView* view, int index) {
        Engine::SceneObject* tab = view->gameObject()->Find("core/tabGrid/tab" + std::to_string(index));
        return tab ? tab->GetComponent<Engine::UIToggle>() : nullptr;
    }
    // Switches a tab on as a tap does.
    void Choose(ServerWarRankView* view, int index) {
        // A failed ASSERT_TRUE leaves only this helper, not the calling test, which goes on with
        // the old tab still chosen.
        Engine::UIToggle* toggle = Tab(view, index);
        ASSERT_TRUE(toggle) << "tab " << index;
        toggle->value(true);
        Step();
    }
    // Rows without a player are skipped, so the size of the result is the number of players listed
    // and not the number of rows in the grid.
    std::vector<uint64_t> Listed(ServerWarRankView* view) const {
        std::vector<uint64_t> ids;
        for (auto* row : view->RankRows())
            if (row->ClientServerWarPlayer())
                ids.push_back(row->ClientServerWarPlayer()->battle_player().charid());
        return ids;
    }
};

// 120 players over four countries make 30 for each, more than the limit of 25, so the cut is
// exercised on tab 0 as well as on tab 1.
TEST(ServerWarRankView, TheScoreStageListsEachCountryOnItsTabAtMostTwentyFive) {
    RankWorld w;
    auto* view = w.Open(true);
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBY_ServerWarGetScoreRank_Req>().size(), 1u);
    EXPECT_EQ(Text(view->gameObject(), "core/tabGrid/tab1/label"), w.Word(100100502));
    // The five tabs are one group of their own, the default tab on.
    for (int i = 0; i < ServerWarRankView::TAB_COUNT; ++i) {
        ASSERT_TRUE(RankWorld::Tab(view, i)) << i;
        EXPECT_NE(RankWorld::Tab(view, i)->group, 0) << i;
        EXPECT_EQ(RankWorld::Tab(view, i)->group, RankWorld::Tab(view, 0)->group) << i;
        EXPECT_EQ(RankWorld::Tab(view, i)->value(), i == 0) << i;
    }
    // The reply carries no rank of one's own, which is why the rank line reads as unranked below.
    w.Deliver(P::LOBBY2CLIENT_SERVERWARGETSCORERANK_RET,
              RankWorld::Ranking<P::LOBBY2CLIENT_ServerWarGetScoreRank_Ret>(120));
    EXPECT_EQ(Text(view->gameObject(), "core/labelRank"), w.Word(14810075)) << "unranked";
    EXPECT_EQ(w.Listed(view).size(), 25u);
    w.Choose(view, 1);
    EXPECT_FALSE(RankWorld::Tab(view, 0)->value()) << "one tab on at a time";
    EXPECT_EQ(view->CurrentSelectedIndex(), 1);
    // Tab 1 stands for country 2, that is the entries with k % 4 + 1 == 2: k = 1, 5, 9 and so on,
    // hence ids 101 and 105 first.
    const auto shu = w.Listed(view);
    ASSERT_EQ(shu.size(), 25u);
    EXPECT_EQ(shu[0], 101u);
    EXPECT_EQ(shu[1], 105u) << "in reply order, only country 2";
    // Outside the running score stage the settlement countdown is hidden.
    EXPECT_FALSE(Shown(view->gameObject(), "core/labelReward"));
    // One's own row answers and opens nothing.
    const auto me = W::Player(W::Me);
    auto* row = view->RankRows()[0];
    P::ClientServerWarPlayer mine = me;
    // The id alone does not make a row one's own: the name must match too, so both are set before
    // the tap.
    mine.mutable_battle_player()->set_charname("Ann");
    row->ClientServerWarPlayer(&mine);
    row->ClickAvatar();
    EXPECT_EQ(w.FlyTexts().back(), w.Word(14810076));
}

// A portrait opens the detailed card of its player, unless it is mine: the same id and the same name (ids of
// different servers may meet).
TEST(ServerWarRankView, AnotherPlayersPortraitOpensHisCardAndMineOnlySaysSo) {
    // The card's view has to be registered before a tap on a portrait can open it.
    Zel::Friend::RegisterFriendViews();
    using Zel::Friend::View::FriendDetailInfoView;
    // One combination of id and name, with whether a tap should open the card.
    struct Case {
        uint64_t id;
        const char* name;
        bool card;
    };
    // All four combinations of own and foreign id and name. Only the last, where both match, is
    // oneself; sharing just the id or just the name still opens the card. Each case gets a new
    // world, so a card opened by one case cannot be found by the next.
    for (const Case& c : {Case{4001, "Cao", true}, Case{W::Me, "Cao", true}, Case{4001, "Ann", true},
                          Case{W::Me, "Ann", false}}) {
        RankWorld w;
        auto* view = w.Open(true);
        P::ClientServerWarPlayer p = W::Player(c.id, 4321);
        p.mutable_battle_player()->set_charname(c.name);
        p.mutable_battle_player()->set_charlevel(30);
        auto* row = view->RankRows()[0];
        row->ClientServerWarPlayer(&p);
        // Counted right before the tap, so that the checks below measure only what the tap adds,
        // whatever opening the view may have shown.
        const size_t flown = w.FlyTexts().size();
        row->ClickAvatar();
        auto* card = w.ui->Get<FriendDetailInfoView>(FriendDetailInfoView::m_strPrefabPath);
        EXPECT_EQ(card != nullptr, c.card) << c.id << " " << c.name;
        if (!c.card) {
            ASSERT_EQ(w.FlyTexts().size(), flown + 1);
            EXPECT_EQ(w.FlyTexts().back(), w.Word(14810076));
            continue;
        }
        EXPECT_EQ(w.FlyTexts().size(), flown) << "no word for another player";
        Engine::SceneObject* v = card->gameObject();
        EXPECT_EQ(Text(v, "core/name"), c.name);
        EXPECT_EQ(Text(v, "core/level"), "30");
        EXPECT_EQ(Text(v, "core/id"),
                  Language::GetLanguageById(FriendDetailInfoView::WordId, std::to_string(c.id)));
        EXPECT_EQ(Text(v, "core/power"),
                  Language::GetLanguageById(FriendDetailInfoView::WordPower, uint64_t{4321}));
    }
}

TEST(ServerWarRankView, TheChampionshipHidesTheCountryTabsAndShowsTheSettlementWhileTheScoreStageRuns) {
    RankWorld w;
    // Moves the clock into the running score stage before the view opens. That is what makes the
    // settlement countdown visible here, while the score stage test, which leaves the clock alone,
    // expects it hidden.
    w.At(W::Monday + 12 * W::Hour);
    auto* view = w.Open(false);
    EXPECT_FALSE(Shown(view->gameObject(), "core/tabGrid/tab1"));
    EXPECT_TRUE(Shown(view->gameObject(), "core/tabGrid/tab4"));
    EXPECT_EQ(Text(view->gameObject(), "core/tabGrid/tab0/label"), w.Word(14810069));
    w.Deliver(P::LOBBY2CLIENT_SERVERWARGETFIGHTRANK_RET,
              RankWorld::Ranking<P::LOBBY2CLIENT_ServerWarGetFightRank_Ret>(30));
    // 30 players are cut to 25 without regard to country. The second is 101, of country 2; a list
    // of country 1 alone would have 104 there.
    const auto ids = w.Listed(view);
    ASSERT_EQ(ids.size(), 25u);
    EXPECT_EQ(ids[1], 101u) << "no filter by country";
    EXPECT_TRUE(Shown(view->gameObject(), "core/labelReward"));
    EXPECT_EQ(Text(view->gameObject(), "core/labelRank"), "") << "the championship shows no own rank line";
}

// A reward row stores the last place it covers, and its first place follows from the row before.
// After a row ending at 4, one ending at 10 is labelled 5 to 10, and the next, ending at 20, is
// labelled 11 to 20. A row that covers a single place shows just that number.
TEST(ServerWarRankView, TheRewardTabLabelsRangesAndShowsAtMostTwelveRows) {
    RankWorld w;
    auto* view = w.Open(true);
    w.Choose(view, 4);
    EXPECT_TRUE(Shown(view->gameObject(), "core/rewardPanel"));
    EXPECT_FALSE(Shown(view->gameObject(), "core/rankPanel"));
    const auto rows = view->RewardRows();
    ASSERT_EQ(rows.size(), 12u);
    const char* expected[] = {"1", "2", "3", "4", "5-\n10", "11-\n20"};
    for (size_t k = 0; k < 6; ++k)
        EXPECT_EQ(Text(rows[k]->gameObject(), "labelRank"),
                  Language::GetLanguageById(14810074, std::string(expected[k])))
            << k;
    // The view keeps twelve row objects whatever the table's length. The table has six rows for
    // this ranking, so the seventh object and those after it have nothing to show and are switched
    // off.
    EXPECT_FALSE(rows[6]->gameObject()->activeSelf());
    EXPECT_EQ(rows[0]->gameObject()->Find("rewardGrid")->children().size(), 1u);
    // A table of 14 rows shows the first 12.
    std::string table = "id,rank,type,onlineprize\n";
    for (int k = 1; k <= 14; ++k) table += std::to_string(k) + "," + std::to_string(k) + ",1,1:103:1\n";
    // The order matters: the new text is stored, then the rows already parsed are cleared, and
    // only then is the view closed and opened again. Without the clear, the reopened view could
    // still be filled from the six earlier rows.
    w.memory->Put("config/serverwarrank", table);
    Zel::ServerWar::Model::ServerWarRankData::Clear();
    w.ui->Close(ServerWarRankView::PREFAB_PATH, true);
    auto* again = w.Open(true);
    w.Choose(again, 4);
    size_t shown = 0;
    // Adds one for each active row, since true counts as 1.
    for (auto* r : again->RewardRows()) shown += r->gameObject()->activeSelf();
    EXPECT_EQ(shown, 12u);
}

// Any tab outside the four country tabs is the reward table, once the ranking is in: the one the view starts
// on as well as one an opener set out of range; the country tabs show the list.
TEST(ServerWarRankView, EveryIndexOutsideTheCountryTabsShowsTheRewardTable) {
    // 4 is the reward tab itself, -1 and 7 lie outside the tabs on either side, and 0 and 3 are
    // the first and last country tabs, where the rule changes over.
    for (int index : {4, -1, 7, 0, 3}) {
        SCOPED_TRACE(index);
        RankWorld w;
        auto* view = w.ui->Open<ServerWarRankView>(ServerWarRankView::PREFAB_PATH);
        view->isJifen = true;
        // Chosen before the first step, so the view starts on this index without any tap.
        view->DefaultSelectedIndex(index);
        w.Step();
        w.Deliver(P::LOBBY2CLIENT_SERVERWARGETSCORERANK_RET,
                  RankWorld::Ranking<P::LOBBY2CLIENT_ServerWarGetScoreRank_Ret>(8));
        const bool reward = index < 0 || index > 3;
        EXPECT_EQ(Shown(view->gameObject(), "core/rewardPanel"), reward);
        EXPECT_EQ(Shown(view->gameObject(), "core/rankPanel"), !reward);
        if (reward) {
            EXPECT_TRUE(view->RewardRows()[0]->gameObject()->activeSelf()) << "the table is filled";
        }
        // For -1 and 7 no tab equals the index, so all five toggles must be off even though the
        // reward table shows.
        for (int i = 0; i < ServerWarRankView::TAB_COUNT; ++i)
            EXPECT_EQ(RankWorld::Tab(view, i)->value(), i == index) << i;
    }
}

// The view holds the parts it lays out and fills, each the layout's own.
TEST(ServerWarRankView, HoldsItsLayoutParts) {
    RankWorld w;
    auto* view = w.Open(true);
    Engine::SceneObject* v = view->gameObject();
    EXPECT_EQ(view->rankPanel->gameObject(), v->Find("core/rankPanel"));
    EXPECT_EQ(view->rewardPanel->gameObject(), v->Find("core/rewardPanel"));
    EXPECT_EQ(view->rankItemViewGrid.get(), v->Find("core/rankPanel/rankItemViewGrid"));
    EXPECT_EQ(view->rewardItemViewGrid.get(), v->Find("core/rewardPanel/rewardItemViewGrid"));
    EXPECT_EQ(view->jifenAndZhengBaBg->gameObject(), v->Find("core/jifenAndZhengBaBg"));
    EXPECT_EQ(view->labelRank->gameObject(), v->Find("core/labelRank"));
    EXPECT_EQ(view->labelScore->gameObject(), v->Find("core/labelScore"));
    EXPECT_EQ(view->labelReward->gameObject(), v->Find("core/labelReward"));
    EXPECT_EQ(view->bgReward.get(), v->Find("core/bgReward"));
    EXPECT_EQ(view->tabGrid.get(), v->Find("core/tabGrid"));
    EXPECT_EQ(view->jifenObj.get(), v->Find("core/jifenObj"));
    EXPECT_EQ(view->zhengbaObj.get(), v->Find("core/zhengbaObj"));
    // The view was opened with isJifen set, so the score stage's object is the active one of the
    // pair.
    EXPECT_TRUE(view->jifenObj->activeSelf());
    EXPECT_FALSE(view->zhengbaObj->activeSelf());
}

// A table row covers the places after the previous row's end up to its own. With ends at 1, 3 and
// 10, place 1 takes row 7, places 2 and 3 take row 8, and places 4 to 10 take row 9. Players 11 to
// 30 fall past the last end and are not shown.
TEST(ZhengbaRankView, EachPlayerGetsTheRewardOfTheRangeThatHoldsHisRank) {
    W w;
    auto* view = w.ui->Open<ZhengbaRankView>(ZhengbaRankView::PREFAB_PATH);
    w.Step();
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBY_ServerWarGetFightRank_Req>().size(), 1u);
    // Rows of places 1, up to 3 and up to 10; 30 ranked players.
    w.Deliver(P::LOBBY2CLIENT_SERVERWARGETFIGHTRANK_RET,
              RankWorld::Ranking<P::LOBBY2CLIENT_ServerWarGetFightRank_Ret>(30));
    size_t shown = 0;
    std::vector<uint32_t> rowIds;
    for (auto* r : view->Rows())
        if (r->gameObject()->activeSelf()) {
            ++shown;
            rowIds.push_back(r->Row()->id);
        }
    EXPECT_EQ(shown, 10u) << "places 11 and on have no reward";
    ASSERT_EQ(rowIds.size(), 10u);
    EXPECT_EQ(rowIds[0], 7u);
    EXPECT_EQ(rowIds[1], 8u) << "place 2 takes the row of places up to 3";
    EXPECT_EQ(rowIds[9], 9u);
    // Here the label is the player's own place, 2, and not the range of the reward row that place
    // falls into.
    EXPECT_EQ(Text(view->Rows()[1]->gameObject(), "labelRank"), Language::GetLanguageById(14810074, 2u));
    // Without reward rows nothing shows.
    w.memory->Put("config/serverwarrank", "id,rank,type,onlineprize\n");
    Zel::ServerWar::Model::ServerWarRankData::Clear();
    // Fills the rows again from the ranking already received; no second reply is delivered. With
    // only a header left in the table no place finds a reward, so rows that were showing must be
    // switched off.
    view->SetRankData();
    for (auto* r : view->Rows()) EXPECT_FALSE(r->gameObject()->activeSelf());
}

// Adds to the shared world what the ladder tests need: opening the championship view in a given
// stage, delivering a ladder, and reading back which slots are taken and which backgrounds show.
struct LadderWorld : W {
    ZhengbaView* Open(EServerWarStatus status) {
        // The stage is set before the view opens because it decides what the view shows: the
        // ladder of opponents while the championship runs, the top of the ranking in the score
        // stage.
        war->serverWarStatus.eServerWarStatus = status;
        auto* view = ui->Open<ZhengbaView>(ZhengbaView::PREFAB_PATH);
        Step();
        return view;
    }
    // One entry for each slot of the layout, in layout order, with 0 for an empty slot. The
    // ladders built here number their players from 1, so 0 cannot be mistaken for a player.
    static std::vector<uint64_t> Slots(ZhengbaView* view) {
        std::vector<uint64_t> ids;
        for (const auto& s : view->OpponentList())
            ids.push_back(s->Data() ? s->Data()->battle_player().charid() : 0);
        return ids;
    }
    static std::vector<bool> Backgrounds(ZhengbaView* view) {
        std::vector<bool> shown;
        for (const auto& b : view->OpponentBgList()) shown.push_back(b->activeSelf());
        return shown;
    }
    // Player ids equal ranks here, 1 to count, so the ids read from the slots directly show in
    // which order the places were laid out.
    void Ladder(size_t count) {
        P::LOBBY2CLIENT_ServerWarGetFightInfo_Ret r;
        r.set_ret(0);
        r.set_myrank(0);
        for (size_t k = 0; k < count; ++k)
            *r.add_enemy() = W::Player(1 + k, 100, 1, static_cast<uint32_t>(k + 1));
        Deliver(P::LOBBY2CLIENT_SERVERWARGETFIGHTINFO_RET, r);
    }
};

// Every row of the rankings, the reward tables and the championship ladder holds its own labels, portrait,
// flag and reward grid, each the row's own child of that name, also when it is filled while its list is
// hidden (before it woke).
TEST(ServerWarRows, EachRowHoldsItsOwnLayoutParts) {
    LadderWorld w;
    auto* ladder = w.Open(EServerWarStatus::ZhengbaRunning);
    auto* ranks = w.ui->Open<ServerWarRankView>(ServerWarRankView::PREFAB_PATH);
    auto* rewards = w.ui->Open<ZhengbaRankView>(ZhengbaRankView::PREFAB_PATH);
    w.Step();
    const P::ClientServerWarPlayer p = W::Player(5, 100, 1, 4);
    // The rows need some reward entry to be filled with; the check that follows guards the later
    // calls of front(), which need a table that is not empty.
    const auto table = Zel::ServerWar::Model::ServerWarRankData::GetServerWarRankData(
        Zel::ServerWar::EServerWarRankType::Jifen);
    ASSERT_FALSE(table.empty());
    const std::string rank = Language::GetLanguageById(14810074, 4u);
    auto label = [](const Engine::Ref<Engine::UILabel>& l) { return l ? l->gameObject() : nullptr; };
    // Fails when the row has no child of that name. Together with the label helper above, which
    // gives null for an unset reference, this keeps two nulls from passing as a match.
    auto own = [](Engine::SceneObject* row, const char* name) {
        Engine::SceneObject* o = row->Find(name);
        EXPECT_NE(o, nullptr) << row->name() << "/" << name;
        return o;
    };
    ASSERT_GE(ranks->RankRows().size(), 2u);
    for (auto* r : ranks->RankRows()) {
        Engine::SceneObject* o = r->gameObject();
        r->ClientServerWarPlayer(&p);
        EXPECT_EQ(label(r->labelRank), own(o, "labelRank"));
        EXPECT_EQ(label(r->labelServer), own(o, "labelServer"));
        EXPECT_EQ(label(r->labelName), own(o, "labelName"));
        EXPECT_EQ(label(r->labelPower), own(o, "labelPower"));
        EXPECT_EQ(label(r->labelScore), own(o, "labelScore"));
        EXPECT_EQ(r->avatarSprite ? r->avatarSprite->gameObject() : nullptr, own(o, "avatarSprite"));
        EXPECT_EQ(r->nationalSprite ? r->nationalSprite->gameObject() : nullptr, own(o, "nationalSprite"));
        EXPECT_EQ(Text(o, "labelRank"), rank);
    }
    // The reward table is hidden while a country tab shows.
    ASSERT_GE(ranks->RewardRows().size(), 2u);
    for (auto* r : ranks->RewardRows()) {
        // Asserted first, because the point is to fill rows whose panel is still hidden: SetData
        // must find the labels and the grid without the row having been shown.
        ASSERT_FALSE(r->gameObject()->activeInHierarchy());
        // With null as the first argument there is no earlier row to start a range from, so the
        // label is the plain rank.
        r->SetData(nullptr, table.front());
        EXPECT_EQ(label(r->labelRank), own(r->gameObject(), "labelRank"));
        EXPECT_EQ(r->rewardGrid.get(), own(r->gameObject(), "rewardGrid"));
        EXPECT_EQ(Text(r->gameObject(), "labelRank"),
                  Language::GetLanguageById(14810074, std::to_string(table.front()->rank)));
    }
    ASSERT_GE(rewards->Rows().size(), 2u);
    for (auto* r : rewards->Rows()) {
        Engine::SceneObject* o = r->gameObject();
        // The arguments are a reward entry and a player. The label must follow the player's rank,
        // 4, and not the rank stored in the entry.
        r->SetData(table.front(), &p);
        EXPECT_EQ(label(r->labelRank), own(o, "labelRank"));
        EXPECT_EQ(label(r->labelServer), own(o, "labelServer"));
        EXPECT_EQ(label(r->labelName), own(o, "labelName"));
        EXPECT_EQ(r->rewardGrid.get(), own(o, "rewardGrid"));
        EXPECT_EQ(Text(o, "labelRank"), rank);
    }
    ASSERT_GE(ladder->OpponentList().size(), 2u);
    for (const auto& slot : ladder->OpponentList()) {
        Engine::SceneObject* o = slot->gameObject();
        slot->Data(&p);
        EXPECT_EQ(label(slot->serverNameLabel), own(o, "serverNameLabel"));
        EXPECT_EQ(label(slot->rankLabel), own(o, "rankLabel"));
        EXPECT_EQ(label(slot->powerLabel), own(o, "powerLabel"));
        EXPECT_EQ(slot->avatarSprite ? slot->avatarSprite->gameObject() : nullptr, own(o, "avatarSprite"));
        EXPECT_EQ(slot->nationalSprite ? slot->nationalSprite->gameObject() : nullptr,
                  own(o, "nationalSprite"));
        EXPECT_EQ(Text(o, "rankLabel"), rank);
    }
}

// The ladder is five columns wide, so a slot's column is its index modulo 5. Filling starts at the
// stored column with the last opponent and ends with the first: from column 2, slot 2 holds player
// 15 and slot 2 + j holds 15 - j, which puts player 1 in slot 16. Slots 0, 1 and 17 onwards stay
// empty.
TEST(ZhengbaView, TheRunningLadderStartsAtTheStoredColumnReversed) {
    LadderWorld w;
    // Stored before the view opens, so that the ladder is laid out from this column.
    Engine::PlayerPrefs::SetInt(ZhengbaView::POS_INDEX_KEY, 2);
    auto* view = w.Open(EServerWarStatus::ZhengbaRunning);
    ASSERT_EQ(view->OpponentList().size(), 20u);
    EXPECT_EQ(view->MaxOpponentCount(), 15);
    EXPECT_EQ(Text(view->gameObject(), "core/labelRank"), w.Word(14810139));
    w.Ladder(15);
    const auto slots = LadderWorld::Slots(view);
    EXPECT_EQ(slots[0], 0u);
    EXPECT_EQ(slots[1], 0u);
    EXPECT_EQ(slots[2], 15u);
    EXPECT_EQ(slots[16], 1u);
    EXPECT_EQ(slots[17], 0u);
    EXPECT_EQ(view->OpponentList()[2]->posIndex, 2);
    EXPECT_EQ(view->OpponentList()[5]->posIndex, 0);
    const auto bgs = LadderWorld::Backgrounds(view);
    // Backgrounds run from the first filled slot to 17, one beyond player 1 in slot 16.
    for (size_t k = 0; k < bgs.size(); ++k) EXPECT_EQ(bgs[k], k >= 2 && k <= 17) << k;
    // The ladder is filled once per opening.
    w.war->ZhengbaOpponentList({W::Player(99)});
    EXPECT_EQ(LadderWorld::Slots(view)[2], 15u);
    // A tap stores the column and attacks as a championship battle; an empty slot does nothing.
    view->ClickOpponent(view->OpponentList()[0].get());
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_ServerWarAttack_Req>().empty());
    // Slot 6 holds player 11, as 15 - (6 - 2) = 11, and lies in column 6 % 5 = 1. The stored
    // column therefore changes from 2 to 1; the fallback of -1 in the check below would reveal a
    // missing value.
    view->ClickOpponent(view->OpponentList()[6].get());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(ZhengbaView::POS_INDEX_KEY, -1), 1);
    EXPECT_EQ(w.controller->AttackKind(), Zel::Game::EMapSubType::ServerZhengbaWar);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_ServerWarAttack_Req>().size(), 1u);
}

// A stored 0 and a stored 7 give the same layout, because a column that does not exist falls back
// to 0 and is not wrapped round to 2. Two players fill only slots 0 and 1, yet backgrounds 0 to 4
// show, so a whole first row remains.
TEST(ZhengbaView, AShortLadderKeepsFiveBackgroundsAndAColumnOfFiveOrMoreIsZero) {
    for (int stored : {0, 7}) {
        LadderWorld w;
        Engine::PlayerPrefs::SetInt(ZhengbaView::POS_INDEX_KEY, stored);
        auto* view = w.Open(EServerWarStatus::ZhengbaRunning);
        w.Ladder(2);
        const auto slots = LadderWorld::Slots(view);
        EXPECT_EQ(slots[0], 2u) << stored;
        EXPECT_EQ(slots[1], 1u) << stored;
        const auto bgs = LadderWorld::Backgrounds(view);
        for (size_t k = 0; k < bgs.size(); ++k) EXPECT_EQ(bgs[k], k < 5) << k;
    }
}

// Of 30 ranked players the first ten are laid out in reverse from slot 3: rank 10, id 109, comes
// first, and rank 1, id 100, lands in slot 3 + 9 = 12. The slots on either side, 2 and 13, stay
// empty.
TEST(ZhengbaView, OutsideTheChampionshipTheTopTenOfTheRankingFromColumnThree) {
    LadderWorld w;
    auto* view = w.Open(EServerWarStatus::JifenRunning);
    EXPECT_EQ(view->MaxOpponentCount(), 10);
    EXPECT_EQ(Text(view->gameObject(), "core/labelTitle2"), w.Word(14810135));
    EXPECT_FALSE(Shown(view->gameObject(), "core/labelTime"));
    // The list stays hidden until the ranking arrives; the same object is expected to show after
    // the reply.
    EXPECT_FALSE(Shown(view->gameObject(), "core/uiScrollView"));
    w.Deliver(P::LOBBY2CLIENT_SERVERWARGETFIGHTRANK_RET,
              RankWorld::Ranking<P::LOBBY2CLIENT_ServerWarGetFightRank_Ret>(30));
    const auto slots = LadderWorld::Slots(view);
    EXPECT_EQ(slots[2], 0u);
    EXPECT_EQ(slots[3], 109u);
    EXPECT_EQ(slots[12], 100u);
    EXPECT_EQ(slots[13], 0u);
    EXPECT_TRUE(Shown(view->gameObject(), "core/uiScrollView"));
}

TEST(ZhengbaView, TheLadderWritesStopAtTheLayoutsEnd) {
    LadderWorld w;
    // A short ladder of six entries built in code.
    Engine::SceneObject* root = Engine::SceneObject::Create("short_ladder", w.root);
    Engine::SceneObject* core = Engine::SceneObject::Create("core", root);
    Engine::SceneObject* ladder =
        Engine::SceneObject::Create("grid", Engine::SceneObject::Create("uiScrollView", core));
    for (int k = 0; k < 6; ++k) {
        Engine::SceneObject* entry = Engine::SceneObject::Create("entry" + std::to_string(k), ladder);
        Engine::SceneObject::Create("bg", entry);
        Engine::SceneObject::Create("slot", entry)->AddComponent<Zel::ServerWar::View::ZhengbaOpponentView>();
    }
    // Added last on purpose: the view has its slots as soon as it is attached, so the entries,
    // each with a bg and a slot, must already be in place under core/uiScrollView/grid.
    auto* small = root->AddComponent<ZhengbaView>();
    ASSERT_EQ(small->OpponentList().size(), 6u);
    std::vector<P::ClientServerWarPlayer> players;
    for (uint64_t id = 1; id <= 10; ++id) players.push_back(W::Player(id));
    std::vector<const P::ClientServerWarPlayer*> list;
    // The pointers are taken only after the vector is complete, because growing it could move the
    // players and leave earlier pointers dangling.
    for (auto& p : players) list.push_back(&p);
    // Ten players starting at column 4 would reach slot 13, but the layout ends at slot 5. Only 10
    // and 9 find a place; the other eight are dropped, and the backgrounds stop at the same end.
    small->SetOpponentListData(list, 4);
    const auto slots = LadderWorld::Slots(small);
    EXPECT_EQ(slots[3], 0u);
    EXPECT_EQ(slots[4], 10u);
    EXPECT_EQ(slots[5], 9u);
    const auto bgs = LadderWorld::Backgrounds(small);
    EXPECT_EQ(bgs, (std::vector<bool>{false, false, false, false, true, true}));
}

// The flag a ranking row or a ladder place shows: its player's nationality (a known one), none for none or
// for an id without a row; a flag of another player never follows the own player's changes.
TEST(ServerWarFlags, ARankingRowAndALadderPlaceShowTheirPlayersOwnFlag) {
    struct Case {
        uint32_t nationality;
        const char* sprite;  // null: hidden
    };
    // The same row and ladder place are reused for all cases, so the order matters: after two
    // hidden flags, the last case also proves that a flag comes back with the right sprite.
    const Case cases[] = {{2, "national_2"}, {0, nullptr}, {77, nullptr}, {1, "national_1"}};
    LadderWorld w;
    auto* ladder = w.Open(EServerWarStatus::ZhengbaRunning);
    auto* ranks = w.ui->Open<ServerWarRankView>(ServerWarRankView::PREFAB_PATH);
    w.Step();
    ASSERT_FALSE(ranks->RankRows().empty());
    auto* row = ranks->RankRows()[0];
    auto* place = ladder->OpponentList()[0].get();
    for (const Case& c : cases) {
        P::ClientServerWarPlayer p = W::Player(5);
        p.mutable_battle_player()->set_nationalid(c.nationality);
        row->ClientServerWarPlayer(&p);
        place->Data(&p);
        for (Engine::SceneObject* owner : {row->gameObject(), place->gameObject()}) {
            Engine::SceneObject* o = owner->Find("nationalSprite");
            ASSERT_NE(o, nullptr) << owner->name();
            auto* flag = o->GetComponent<Zel::PlayerInfoMsg::View::NationalSpriteTemp>();
            ASSERT_NE(flag, nullptr) << owner->name();
            EXPECT_FALSE(flag->IsFollowing()) << owner->name();
            EXPECT_EQ(o->activeSelf(), c.sprite != nullptr) << owner->name() << " " << c.nationality;
            // The sprite name is checked only for a visible flag; nothing is required of it while
            // the flag is hidden.
            if (c.sprite) {
                EXPECT_EQ(o->GetComponent<Engine::UISprite>()->spriteName(), c.sprite) << owner->name();
            }
        }
    }
}

}  // namespace
