// The city war's lists: the master-change log's rows and recycling layout by length, an empty loser named as
// an empty city, and the enemy screen's search and single close.
#include <gtest/gtest.h>

#include "crossserver/centercity/CenterCityLists.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/ui/UICustomWrapContent.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIScrollView.h"
#include "tests/crossserver/CrossServerWorld.h"

namespace {

using namespace CrossServerTest;
using Zel::CenterCity::View::CenterCityBattleInfoTemplate;
using Zel::CenterCity::View::CenterCityBattleInfoView;
using Zel::CenterCity::View::CenterCityEnemyListView;

// Delivers a master-change log of n records, all for city 101, with record ids from 1 to n. The
// reply itself brings up the battle info view, even for n = 0, so callers fetch the view straight
// afterwards. With emptyLoser both the loser's name and server are blank.
void Log(CrossServerWorld& w, size_t n, bool emptyLoser = false) {
    P::Lobby2Client_GetCityMasterChangeList_Ret ret;
    ret.set_ret(0);
    for (size_t k = 0; k < n; ++k) {
        auto* c = ret.add_change_list();
        c->set_recordid(k + 1);
        c->set_attackername("Ann");
        c->set_attackerservername("s1");
        c->set_losername(emptyLoser ? "" : "Bo");
        c->set_loserservername(emptyLoser ? "" : "s2");
        c->set_cityid(101);
        c->set_time(CrossServerWorld::Noon);
    }
    w.Deliver(P::LOBBY2CLIENT_GET_CITY_MASTER_CHANGE_LIST_RET, ret);
}

TEST(CenterCityBattleInfoView, RowsAndTheRecyclingLayoutFollowTheLogsLength) {
    struct Case {
        size_t records, rows;
        bool wraps;
    };
    // Up to four records get one plain row each. From five on the recycling component is added,
    // and the rows stop at eight however long the log is: 20 records share 8 rows.
    for (const Case& c : {Case{0, 0, false}, Case{4, 4, false}, Case{5, 5, true}, Case{20, 8, true}}) {
        CrossServerWorld w;
        Log(w, c.records);
        w.Step();
        auto* view = w.ui->Get<CenterCityBattleInfoView>(CenterCityBattleInfoView::PrefabPath);
        ASSERT_TRUE(view) << c.records;
        EXPECT_EQ(view->RowCount(), c.rows) << c.records;
        Engine::SceneObject* rows = w.In(CenterCityBattleInfoView::PrefabPath, "core/svItems/wrapItems");
        auto* wrap = rows->GetComponent<Engine::UICustomWrapContent>();
        EXPECT_EQ(wrap != nullptr, c.wraps) << c.records;
        if (wrap) {
            // Item indexes run downwards from 0, so n records end at 1 - n: 5 records give -4 and
            // 20 give -19. A wrong bound would cut off the oldest entries or scroll into blank
            // ones.
            EXPECT_EQ(wrap->minIndex, 1 - static_cast<int>(c.records));
        }
        for (const auto& row : rows->children())
            EXPECT_TRUE(row->activeSelf()) << c.records << ": every made row shows while the screen grows";
        // The guard keeps the zero-record case from indexing a row that does not exist. The fourth
        // row at -360 means a spacing of 120 when the first sits at 0.
        if (c.rows >= 4) {
            EXPECT_FLOAT_EQ(rows->children()[3]->localPosition().y, -360.f);
        }
    }
}

// A refill puts the log's scroll view back to its start, wherever the player had scrolled it.
TEST(CenterCityBattleInfoView, ARefillScrollsBackToTheStart) {
    CrossServerWorld w;
    Log(w, 20);
    w.Step(1.0 / 30, 3);
    auto* view = w.ui->Get<CenterCityBattleInfoView>(CenterCityBattleInfoView::PrefabPath);
    ASSERT_TRUE(view);
    Engine::SceneObject* sv = w.In(CenterCityBattleInfoView::PrefabPath, "core/svItems");
    auto* scroll = sv->GetComponent<Engine::UIScrollView>();
    ASSERT_TRUE(scroll);
    // Resetting first makes the start position a known reference, instead of wherever the opening
    // frames left the list.
    scroll->ResetPosition();
    const Engine::Vector3 start = sv->localPosition();
    scroll->MoveRelative({0, 600, 0});
    // Without this check the test could pass for nothing: had the move no effect, the list would
    // already be at its start before the refill.
    ASSERT_NE(sv->localPosition().y, start.y);
    // No frame is stepped after the refill, so the scroll must be back by the time the call
    // returns.
    view->RefreshItemList();
    EXPECT_NEAR(sv->localPosition().y, start.y, 0.01f);
}

TEST(CenterCityBattleInfoView, AnEmptyLoserIsNamedAsAnEmptyCity) {
    CrossServerWorld w;
    Log(w, 1, true);
    w.Step();
    Engine::SceneObject* rows = w.In(CenterCityBattleInfoView::PrefabPath, "core/svItems/wrapItems");
    ASSERT_TRUE(rows && !rows->children().empty());
    auto* row = rows->children()[0]->GetComponent<CenterCityBattleInfoTemplate>();
    ASSERT_TRUE(row);
    // The attacker reads as name, dot, server. In the loser's place stands the word 19380037, not
    // a bare dot joining two blank strings.
    EXPECT_EQ(row->Text(), GameBase::Language::Language::GetLanguageById(19380031, std::string("Ann.s1"),
                                                                         w.Word(19380037), std::string("1")));
}

TEST(CenterCityBattleInfoView, OpensAndClosesThroughItsAnimations) {
    CrossServerWorld w;
    Log(w, 2);
    auto* view = w.ui->Get<CenterCityBattleInfoView>(CenterCityBattleInfoView::PrefabPath);
    ASSERT_TRUE(view);
    Engine::SceneObject* core = w.In(CenterCityBattleInfoView::PrefabPath, "core");
    ASSERT_TRUE(core);
    // A step of 0.05 lands inside the opening animation, and the five steps of 0.1 that follow run
    // past its end. The closing half below uses the same timing.
    w.Step(0.05);
    EXPECT_LT(core->localScale().x, 1.0f) << "still growing";
    w.Step(0.1, 5);
    EXPECT_FLOAT_EQ(core->localScale().x, 1.0f);
    EXPECT_TRUE(w.Tap(CenterCityBattleInfoView::PrefabPath, "core/btnClose"));
    w.Step(0.05);
    EXPECT_TRUE(w.ui->Get(CenterCityBattleInfoView::PrefabPath)) << "closes when its animation ends";
    // The core pointer may still be read here because the view outlives the tap until its
    // animation is over. After the next steps the view is gone, so core is not touched again.
    EXPECT_LT(core->localScale().x, 1.0f) << "shrinking";
    w.Step(0.1, 5);
    EXPECT_FALSE(w.ui->Get(CenterCityBattleInfoView::PrefabPath));
}

TEST(CenterCityEnemyListView, SearchesWaitForTheirReplyAndTheScreenClosesOnce) {
    CrossServerWorld w;
    P::Lobby2Client_EnemyPlayer_Ret all;
    all.set_ret(0);
    all.add_enemy_list()->set_attack_times(2);
    // The full list has to come first: its reply opens the screen, and its request is the one
    // already counted in the checks below.
    w.cityController->SendMsg_GetEnemyPlayerList("");
    w.Deliver(P::LOBBY2CLIENT_ENEMY_PLAYER_RET, all);
    auto* view = w.ui->Get<CenterCityEnemyListView>(CenterCityEnemyListView::PrefabPath);
    ASSERT_TRUE(view);
    view->ClickSearchBtn();
    EXPECT_EQ(w.Sent<P::Client2Lobby_EnemyPlayer_Req>().size(), 1u) << "an empty input sends nothing";
    w.In(CenterCityEnemyListView::PrefabPath, "core/inputSearch")
        ->GetComponent<Engine::UIInput>()
        ->value("Bo");
    view->ClickSearchBtn();
    // The first click sends the search for Bo and blocks further ones until the reply, so this
    // second click adds nothing: one opening request plus one search make two.
    view->ClickSearchBtn();
    EXPECT_EQ(w.Sent<P::Client2Lobby_EnemyPlayer_Req>().size(), 2u) << "one search at a time";
    w.Deliver(P::LOBBY2CLIENT_ENEMY_PLAYER_RET, all);
    EXPECT_FALSE(view->IsAll());
    view->ClickClose();
    EXPECT_TRUE(view->IsAll()) << "the first close goes back to all enemies";
    // Outside a frame a closed view is destroyed at once; a second close may only reach a view still there.
    Engine::Ref<CenterCityEnemyListView> alive(view);
    view->RealClose();
    if (alive) {
        alive->RealClose();
        // Two calls to RealClose on a living view must count as one close.
        EXPECT_EQ(alive->Closes(), 1);
    }
}

// Each enemy list goes back to its start as soon as it is rebuilt, not only a frame later.
TEST(CenterCityEnemyListView, ARefillScrollsEachListBackAtOnce) {
    for (bool search : {false, true}) {
        CrossServerWorld w;
        P::Lobby2Client_EnemyPlayer_Ret enemies;
        enemies.set_ret(0);
        // Attack times run from 12 down to 1, already in the order the enemy lists are kept in,
        // and twelve entries give the list some length to scroll.
        for (int k = 0; k < 12; ++k) enemies.add_enemy_list()->set_attack_times(12 - k);
        w.cityController->SendMsg_GetEnemyPlayerList("");
        w.Deliver(P::LOBBY2CLIENT_ENEMY_PLAYER_RET, enemies);
        auto* view = w.ui->Get<CenterCityEnemyListView>(CenterCityEnemyListView::PrefabPath);
        ASSERT_TRUE(view);
        // The search pass starts from the same open screen: a named request and its reply switch
        // the view over to its search list. The assert makes sure the pass does not test the full
        // list twice.
        if (search) {
            w.cityController->SendMsg_GetEnemyPlayerList("Bo");
            w.Deliver(P::LOBBY2CLIENT_ENEMY_PLAYER_RET, enemies);
            ASSERT_FALSE(view->IsAll());
        }
        w.Step(1.0 / 30, 3);
        // The two lists have separate scroll views, so each pass must move and refresh the one
        // that belongs to its mode.
        Engine::SceneObject* sv =
            w.In(CenterCityEnemyListView::PrefabPath, search ? "core/svItemsSearch" : "core/svItemsAll");
        auto* scroll = sv->GetComponent<Engine::UIScrollView>();
        ASSERT_TRUE(scroll) << search;
        scroll->ResetPosition();
        const Engine::Vector3 start = sv->localPosition();
        scroll->MoveRelative({0, 600, 0});
        ASSERT_NE(sv->localPosition().y, start.y) << search;
        if (search)
            view->RefreshItemSearchList();
        else
            view->RefreshItemAllList();
        // Again no frame passes between the refresh and this check, so a reset put off to the next
        // frame would fail it.
        EXPECT_NEAR(sv->localPosition().y, start.y, 0.01f) << search;
    }
}

}  // namespace
