// The team war's rankings: the leaderboard arrives with the full reply, an empty one shows only its notice on
// the first tab, every tab is rebuilt when chosen, rewards by place and titles from the most wins down.
#include <gtest/gtest.h>

#include <cmath>

#include "crossserver/teamwar/ServerTeamData.h"
#include "crossserver/teamwar/ServerTeamWarRankingView.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "game/ConfigCacheRegistry.h"
#include "hero/model/HeroController.h"
#include "hero/model/HeroProxy.h"
#include "tests/crossserver/CrossServerWorld.h"
#include "ui/component/GameResBigView.h"
#include "ui/util/UIUtil.h"

namespace {

using namespace CrossServerTest;
using Zel::ServerTeamWar::View::ServerTeamWarRankingView;

// Delivers the full leaderboard reply and returns the window that its arrival opens; no test opens
// it by hand. The step lets the window come up before it is looked for. The result is null if it
// did not open, so callers assert on it first.
ServerTeamWarRankingView* Board(CrossServerWorld& w, std::vector<P::ClientServerTeamPlayer> players) {
    P::LOBBY2CLIENT_ServerTeamGetHonorRank_Ret ret;
    ret.set_ret(0);
    ret.set_onlymine(false);
    for (auto& p : players) *ret.add_item() = p;
    w.Deliver(P::LOBBY2CLIENT_SERVERTEAMGETHONORRANK_RET, ret);
    w.Step();
    return w.ui->Get<ServerTeamWarRankingView>(ServerTeamWarRankingView::PrefabPath);
}

TEST(ServerTeamWarRankingView, AnEmptyLeaderboardShowsItsNoticeOnlyOnTheFirstTab) {
    CrossServerWorld w;
    ServerTeamWarRankingView* view = Board(w, {});
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->NoRankingShown());
    EXPECT_TRUE(view->Rows().empty());
    // CreateItems fills a tab directly, without going through the toggles. Here it leaves the
    // first tab, so the notice must be hidden again even though the leaderboard is still empty.
    view->CreateItems(1);
    EXPECT_FALSE(view->NoRankingShown());
    const std::string place =
        GameBase::Language::Language::GetLanguageById(ServerTeamWarRankingView::WordPlace, 3u);
    ASSERT_EQ(view->Rows().size(), 3u);
    EXPECT_EQ(view->Rows()[0], "") << "place 1 shows its picture, not its number";
    // One resource icon per reward, rewards by place: the first's two, the third's one.
    Engine::SceneObject* grid = view->gameObject()->Find("core/list/grid");
    // The expected icon count for each place, in ascending order of place.
    const std::vector<size_t> icons = {2, 1, 1};
    for (size_t i = 0; i < icons.size(); ++i) {
        Engine::SceneObject* rewards = grid->GetChild(static_cast<int>(i))->Find("rewards");
        ASSERT_TRUE(rewards);
        ASSERT_EQ(static_cast<size_t>(rewards->childCount()), icons[i]) << "place " << i + 1;
        auto row = Zel::ServerTeamWar::Model::ServerTeamRankingData::GetDataByIndex(static_cast<int>(i));
        ASSERT_TRUE(row);
        auto* icon = rewards->GetChild(0)->GetComponent<Zel::UI::GameResBigView>();
        ASSERT_TRUE(icon);
        // Comparing with the table row of the same index ties each line of the list to its place,
        // which the counts alone cannot do for places 2 and 3, as both have one icon.
        EXPECT_EQ(icon->GameResData(), row->rewardItems[0]);
    }
    // The effect's index is the place less one, so the first row lights effect0 and leaves effect1
    // dark.
    EXPECT_TRUE(grid->GetChild(0)->Find("effect0")->activeSelf());
    EXPECT_FALSE(grid->GetChild(0)->Find("effect1")->activeSelf());
    view->CreateItems(2);
    EXPECT_FALSE(view->NoRankingShown());
    ASSERT_EQ(view->Rows().size(), 3u);
    // The table is sorted by ascending wins but listed from the top title down, so the first line
    // is the last table row: title 14836003 at 30 wins. A row's text joins its parts with a bar.
    EXPECT_EQ(view->Rows()[0],
              w.Word(14836003) + "|" + GameBase::Language::Language::GetLanguageById(14835012, 30u));
    // The picture may be absent from a title row or present but hidden; both pass.
    for (const auto& row : grid->children()) {
        Engine::SceneObject* picture = row->Find("placeIcon");
        EXPECT_TRUE(!picture || !picture->activeSelf()) << "a title row shows no place picture";
    }
    view->CreateItems(2);
    EXPECT_EQ(view->Rows().size(), 3u) << "rebuilt, not added to";
}

TEST(ServerTeamWarRankingView, LeaderboardRowsNamePlayersPlacesAndHonour) {
    CrossServerWorld w;
    auto p = CrossServerWorld::Member(5, 1);
    p.set_honor(300);
    // The only player in the reply has rank 4. The row must therefore take its place from
    // honor_rank and not from its position in the list, which would give 1.
    p.set_honor_rank(4);
    ServerTeamWarRankingView* view = Board(w, {p});
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->NoRankingShown());
    ASSERT_EQ(view->Rows().size(), 1u);
    EXPECT_EQ(view->Rows()[0], "p5|" + GameBase::Language::Language::GetLanguageById(14835013, 4u) + "|" +
                                   GameBase::Language::Language::GetLanguageById(14835011, 300u));
}

// The tabs are toggles of a group of their own, the first one on; switching another on fills its tab, laid
// out by the grid, with the list back at its top.
TEST(ServerTeamWarRankingView, TheTabsAreToggledAndEachTabStartsAtTheTopOfTheList) {
    CrossServerWorld w;
    std::vector<P::ClientServerTeamPlayer> players;
    // Ranks run from 1 to 12, one row each, which gives the list something to scroll.
    for (uint64_t k = 0; k < 12; ++k) {
        auto p = CrossServerWorld::Member(100 + k, 1);
        p.set_honor_rank(static_cast<uint32_t>(k + 1));
        players.push_back(p);
    }
    ServerTeamWarRankingView* view = Board(w, players);
    ASSERT_TRUE(view);
    std::vector<Engine::UIToggle*> tabs;
    for (int i = 0; i < ServerTeamWarRankingView::TabCount; ++i) {
        Engine::SceneObject* tab = view->gameObject()->Find("core/tabs/tab" + std::to_string(i));
        ASSERT_TRUE(tab);
        tabs.push_back(tab->GetComponent<Engine::UIToggle>());
        ASSERT_TRUE(tabs.back()) << "tab " << i;
    }
    // The three toggles share one group that is not 0. This is what lets switching the third tab
    // on turn the first one off further down.
    EXPECT_NE(tabs[0]->group, 0);
    EXPECT_EQ(tabs[1]->group, tabs[0]->group);
    EXPECT_EQ(tabs[2]->group, tabs[0]->group);
    EXPECT_TRUE(tabs[0]->value());
    EXPECT_FALSE(tabs[1]->value());
    EXPECT_EQ(view->Tab(), 0);
    Engine::SceneObject* grid = view->gameObject()->Find("core/list/grid");
    ASSERT_EQ(grid->childCount(), 12);
    // Three rows further down is 330 units lower, so the grid places rows 110 apart, with y
    // falling down the list.
    EXPECT_FLOAT_EQ(grid->GetChild(3)->localPosition().y - grid->GetChild(0)->localPosition().y, -330.0f);
    Engine::SceneObject* list = view->gameObject()->Find("core/list");
    // Scrolling moves the list object itself, so its y position tells how far it is scrolled. This
    // value is the top of the leaderboard.
    const float top = list->localPosition().y;
    list->GetComponent<Engine::UIScrollView>()->MoveRelative({0, 500, 0});
    ASSERT_NE(list->localPosition().y, top) << "scrolled down the leaderboard";
    // The tab is chosen through its toggle this time, so the window's own handling of the change
    // has to fill the list; CreateItems is not called by the test.
    tabs[2]->value(true);
    w.Step();
    EXPECT_EQ(view->Tab(), 2);
    EXPECT_FALSE(tabs[0]->value());
    EXPECT_EQ(view->Rows().size(), 3u);
    // The top of the titles is measured on its own, since rows of another template need not start
    // at the same y as the leaderboard's. What matters is that the 500 units scrolled before are
    // not carried over.
    const float titlesTop = list->localPosition().y;
    EXPECT_GT(std::abs(titlesTop - (top + 500)), 1.0f) << "not left where the leaderboard was scrolled";
    // The titles scrolled, another tab and back: at the titles' top again.
    list->GetComponent<Engine::UIScrollView>()->MoveRelative({0, 200, 0});
    tabs[1]->value(true);
    w.Step();
    tabs[2]->value(true);
    w.Step();
    EXPECT_NEAR(list->localPosition().y, titlesTop, 0.01f);
    tabs[0]->value(true);
    w.Step();
    EXPECT_NEAR(list->localPosition().y, top, 0.01f) << "the leaderboard from its top";
}

// A leaderboard row shows the portrait, the power as a plain number and the effect of a top place; a title
// row its attribute bonus.
TEST(ServerTeamWarRankingView, RowsShowPortraitPowerPlaceEffectAndTitleBonus) {
    CrossServerWorld w;
    // Only the row with 30 wins has a property, so the bonus checked below can come from that row
    // alone.
    w.memory->Put("config/yuanmen",
                  "id,wincount,name,property\n1,0,14836001,\n3,30,14836003,4:100:0:0.5:0\n");
    // The rows are cached once read, so the new table counts only after the cache is cleared.
    Zel::Game::ConfigCacheRegistry::ClearAll();
    // The hero feature's own controller makes the heroes' icons known.
    w.root->AddComponent<Zel::Hero::Model::HeroProxy>();
    w.root->AddComponent<Zel::Hero::Controller::HeroController>();
    auto p = CrossServerWorld::Member(5, 1);
    p.set_honor_rank(2);
    p.mutable_battle_player()->set_photo(101);
    // The power is expected as the full digits, passed to the word as a string; a shortened form
    // of 123456 would fail.
    p.mutable_battle_player()->set_effect64(123456);
    ServerTeamWarRankingView* view = Board(w, {p});
    ASSERT_TRUE(view);
    Engine::SceneObject* row = view->gameObject()->Find("core/list/grid")->GetChild(0);
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->Find("photo")->activeSelf());
    EXPECT_FALSE(row->Find("photo")->GetComponent<Engine::UISprite>()->spriteName().empty());
    EXPECT_EQ(row->Find("power")->GetComponent<Engine::UILabel>()->text(),
              GameBase::Language::Language::GetLanguageById(14830002, std::string("123456")));
    // Place 2 lights the second effect and no other.
    EXPECT_FALSE(row->Find("effect0")->activeSelf());
    EXPECT_TRUE(row->Find("effect1")->activeSelf());
    EXPECT_FALSE(row->Find("effect2")->activeSelf());

    view->CreateItems(2);
    const auto& titles = Zel::ServerTeamWar::Model::ServerTeamData::GetServerTeamDataDic();
    ASSERT_FALSE(titles.empty());
    const auto& most = titles.back();  // the first row: the most wins
    ASSERT_EQ(most->winTimes, 30u);
    // The expected text comes from the shared describing helper, so the test does not fix its
    // wording. The row's base values and percentages both go into it.
    const std::string bonus = Zel::UI::UIUtil::GetPropertyDataDescribe(
        &most->pdBaseValue, &most->pdBasePercent, true, true, {}, false, true);
    // Without this check, an empty description would match a blank label and prove nothing.
    ASSERT_FALSE(bonus.empty());
    // The row is fetched again because CreateItems rebuilt the list; the earlier pointer belongs
    // to a leaderboard row.
    Engine::SceneObject* first = view->gameObject()->Find("core/list/grid")->GetChild(0);
    EXPECT_EQ(first->Find("bonus")->GetComponent<Engine::UILabel>()->text(), bonus);
}

// Each tab lists copies of its own row template: the leaderboard's, the rewards' and the titles', each with
// its parts; a reward place from 4 on, or 0, shows its number and neither picture nor effect.
TEST(ServerTeamWarRankingView, EachTabListsItsOwnRowTemplate) {
    using Zel::ServerTeamWar::View::ServerTeamRankingTemplate1;
    using Zel::ServerTeamWar::View::ServerTeamRankingTemplate2;
    using Zel::ServerTeamWar::View::ServerTeamRankingTemplate3;
    CrossServerWorld w;
    // Places 1, 4 and 0 stand in this order in the file and are listed as 0, 1, 4. A semicolon
    // separates prizes, so place 1 has two and the others one each.
    w.memory->Put("config/yuanmenrank",
                  "id,rank,type,onlineprize\n1,1,1,1:103:300;1:104:10\n4,4,1,1:103:50\n"
                  "5,0,1,1:103:10\n");
    Zel::Game::ConfigCacheRegistry::ClearAll();
    auto p = CrossServerWorld::Member(5, 1);
    p.set_honor(300);
    p.set_honor_rank(1);
    ServerTeamWarRankingView* view = Board(w, {p});
    ASSERT_TRUE(view);
    Engine::SceneObject* grid = view->gameObject()->Find("core/list/grid");
    ASSERT_EQ(grid->childCount(), 1);
    auto* leader = grid->GetChild(0)->GetComponent<ServerTeamRankingTemplate1>();
    ASSERT_TRUE(leader);
    // The templates are separate components, so finding the first and not the second shows which
    // template the row was copied from.
    EXPECT_FALSE(grid->GetChild(0)->GetComponent<ServerTeamRankingTemplate2>());
    ASSERT_TRUE(leader->m_nameLabel && leader->m_honourLabel && leader->m_rankingSprite &&
                leader->m_photoSprite);
    EXPECT_EQ(leader->m_nameLabel->text(), "p5");
    EXPECT_EQ(leader->m_honourLabel->text(), GameBase::Language::Language::GetLanguageById(14835011, 300u));
    EXPECT_EQ(leader->m_rankingSprite->spriteName(), "paihangbang_no1_icon");
    // One effect for each of the three top places; place 1 lights the first.
    ASSERT_EQ(leader->effectList.size(), 3u);
    EXPECT_TRUE(leader->effectList[0]->activeSelf());

    view->CreateItems(1);
    // The count is read straight after CreateItems with no step between, so the old rows must
    // leave the grid at once and not at the end of the frame.
    ASSERT_EQ(grid->childCount(), 3);
    struct Case {
        uint32_t place;
        size_t icons;
    };
    const Case cases[] = {{0, 1}, {1, 2}, {4, 1}};  // ascending by place
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(cases[i].place);
        auto* row = grid->GetChild(i)->GetComponent<ServerTeamRankingTemplate2>();
        ASSERT_TRUE(row);
        ASSERT_TRUE(row->m_rankingLabel && row->m_rankingSprite && row->grid);
        // The row's own list of icons and the children of its grid must agree, or icons would be
        // left behind or lost track of.
        EXPECT_EQ(row->rewards.size(), cases[i].icons);
        EXPECT_EQ(row->grid->gameObject()->childCount(), static_cast<int>(cases[i].icons));
        // Among these cases only place 1 has a picture. The picture and the number exclude each
        // other, so exactly one of them is visible in a row.
        const bool top = cases[i].place == 1;
        EXPECT_EQ(row->m_rankingSprite->gameObject()->activeSelf(), top);
        EXPECT_EQ(row->m_rankingLabel->gameObject()->activeSelf(), !top);
        // The number is compared only where it is shown; for place 1 the label is hidden and its
        // text does not matter.
        if (!top) {
            EXPECT_EQ(row->m_rankingLabel->text(),
                      GameBase::Language::Language::GetLanguageById(14835013, cases[i].place));
        }
        for (size_t e = 0; e < row->effectList.size(); ++e)
            EXPECT_EQ(row->effectList[e]->activeSelf(), top && e == 0) << e;
    }

    view->CreateItems(2);
    const auto& titles = Zel::ServerTeamWar::Model::ServerTeamData::GetServerTeamDataDic();
    // One line per title in the table, with the most wins first, so the first line is compared
    // with the last table row.
    ASSERT_EQ(grid->childCount(), static_cast<int>(titles.size()));
    auto* title = grid->GetChild(0)->GetComponent<ServerTeamRankingTemplate3>();
    ASSERT_TRUE(title);
    ASSERT_TRUE(title->m_nameLabel && title->m_effectLabel && title->m_winTimesLabel);
    EXPECT_EQ(title->m_nameLabel->text(),
              GameBase::Language::Language::GetLanguageById(titles.back()->nameId));
    EXPECT_EQ(title->m_winTimesLabel->text(),
              GameBase::Language::Language::GetLanguageById(14835012, titles.back()->winTimes));
}

}  // namespace
