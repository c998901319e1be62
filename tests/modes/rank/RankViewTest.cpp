// The leaderboard screens: the tab table, the summaries and rows of a kind, the rows' detail tips, the arena
// board of an unranked player and the per-hero ranking's reward bands.
#include <gtest/gtest.h>

#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "heroscreens/equipview/EquipNewEffect.h"
#include "items/tips/TipsView.h"
#include "modes/rank/RankArenaView.h"
#include "modes/rank/RankController.h"
#include "modes/rank/RankHeroView.h"
#include "modes/rank/RankProxy.h"
#include "modes/rank/RankView.h"
#include "protocol/proto/raid.pb.h"
#include "tests/modes/arena/ArenaWorld.h"
#include "tests/support/LogCapture.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/widgets/NationalSpriteTemp.h"

namespace {

using namespace ArenaTest;
using GameBase::Language::Language;
using Zel::Rank::Controller::RankController;
using Zel::Rank::Model::RankProxy;
using Zel::Rank::View::RankArenaView;
using Zel::Rank::View::RankHeroView;
using Zel::Rank::View::RankTemplate2;
using Zel::Rank::View::RankView;

// Builds a ranking from given character ids, so a test can place the player's own id among the
// rows. Ranks count from 1 in the order of the ids, names are "P" plus the id, and each value is
// 5000. The player's own rank and value are separate arguments and need not match a row; rank 0
// stands for unranked.
P::ClientRankList Ranking(P::ERankType type, std::vector<uint64_t> ids, uint32_t myrank, uint64_t myvalue) {
    P::ClientRankList list;
    list.set_type(type);
    list.set_myrank(myrank);
    list.set_myvalue(myvalue);
    uint32_t rank = 0;
    for (uint64_t id : ids) {
        P::ClientRank* r = list.add_items();
        r->set_type(type);
        r->set_rank(++rank);
        r->set_charid(id);
        r->set_playerlev(10);
        r->set_viplev(0);
        r->set_playername("P" + std::to_string(id));
        r->set_value(5000);
        r->set_effect(0);
        r->set_photo(31010201);
        r->set_templateid(31010201);
    }
    return list;
}

// Delivers a successful reply and returns the general view that it opens or refills. Callers check
// the pointer, because a kind with a screen of its own would leave this view closed and the result
// null.
RankView* OpenWith(ArenaWorld& w, const P::ClientRankList& list) {
    P::LOBBY2CLIENT_GetRankData_Ret msg;
    msg.set_ret(0);
    *msg.mutable_info() = list;
    w.Deliver(P::LOBBY2CLIENT_GETRANKDATA_RET, msg);
    w.Step();
    return w.ui->Get<RankView>(RankController::RankViewPath);
}

// Collects the rows in the order of the grid's children, which the tests use as the order of the
// ranking. Children without the row component are skipped. The general view must be open, since
// the grid is looked up inside it.
std::vector<RankTemplate2*> Rows(ArenaWorld& w) {
    std::vector<RankTemplate2*> out;
    for (const auto& child : w.In(RankController::RankViewPath, "core/sv/grid")->children())
        if (auto* row = child->GetComponent<RankTemplate2>())
            out.push_back(row);
    return out;
}

TEST(RankView, TabPositionsAndKindsMapBothWaysAndOutsidersAreLogged) {
    // Positions start at 1 and the vector at 0, hence pos - 1. Position 3 holds kind 5 and
    // position 5 holds kind 1, so a position and its kind cannot be used for one another.
    const std::vector<int32_t> kinds = {2, 3, 5, 6, 1, 4, 12, 14};
    for (int32_t pos = 1; pos <= 8; ++pos) {
        EXPECT_EQ(RankView::GetType(pos), kinds[pos - 1]);
        EXPECT_EQ(RankView::GetIndex(kinds[pos - 1]), pos);
    }
    // The capture starts after the valid pairs, so it covers just the two lookups that fail.
    ZelTest::LogCapture log;
    EXPECT_EQ(RankView::GetType(9), 0);
    // 0 is free to mean "no tab", because the positions start at 1.
    EXPECT_EQ(RankView::GetIndex(P::ERankType_Arena), 0);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "GetType index not process,index=9"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "GetIndex type not process,type=ERankType_Arena"));
}

// The tab at position p shows word 14200006 + p: the first the total power, the eighth the crusade.
TEST(RankView, EachTabShowsTheWordOfItsPosition) {
    ArenaWorld w;
    // One reply is enough for all tabs: their labels are set when the screen opens, whichever kind
    // it shows.
    RankView* view = OpenWith(w, Ranking(P::ERankType_AllHeroEffect, {1}, 0, 0));
    ASSERT_TRUE(view);
    // Tabs 4 and 8 wait hidden for their functions; their labels are set all the same.
    for (uint32_t pos = 1; pos <= 8; ++pos) {
        Engine::SceneObject* tab = w.In(RankController::RankViewPath, "core/tabs/tab" + std::to_string(pos));
        ASSERT_TRUE(tab) << pos;
        // For example, position 3 must show word 14200009.
        EXPECT_EQ(tab->Find("label")->GetComponent<Engine::UILabel>()->text(), w.Word(14200006 + pos)) << pos;
    }
    // The loop compares label and table by id, so it would pass with shifted texts as well. These
    // two fix the wording at both ends of the range.
    EXPECT_EQ(w.Word(14200007), "Total power");
    EXPECT_EQ(w.Word(14200014), "Crusade");
}

TEST(RankView, OpeningAsksForTheDefaultTabOnceAndTheReplyFillsIt) {
    ArenaWorld w;
    // Opened directly and not through a reply, so the request counted below comes from the view
    // itself.
    w.ui->Open(RankController::RankViewPath);
    w.Step();
    w.Step();
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBY_GetRankData_Req>().size(), 1u);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_GetRankData_Req>()[0]->type(), P::ERankType_AllHeroEffect);
    // Answers the view's own request. Own rank 0 makes the first summary carry the not-ranked word
    // in place of a number, and own value 120 goes into the second.
    RankView* view = OpenWith(w, Ranking(P::ERankType_AllHeroEffect, {1, 2, 3}, 0, 120));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->RowCount(), 3u);
    EXPECT_EQ(view->Summary(1), Language::GetLanguageById(14200001, w.Word(13340008))) << "not ranked";
    EXPECT_EQ(view->Summary(2), Language::GetLanguageById(14200030, 120));
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_GetRankData_Req>().size(), 1u)
        << "filling switches no tab that asks again";
    // The row uses the same word as the second summary, filled with the 5000 that the helper gives
    // each entry.
    EXPECT_EQ(Rows(w)[1]->Text("content"), Language::GetLanguageById(14200030, "5000"));
}

TEST(RankView, TheGuildTabOfAPlayerWithoutAGuildSaysNoneInBothSummaries) {
    ArenaWorld w;
    // The reply claims own rank 3, yet both summaries must say none: having no guild outweighs the
    // rank that was sent.
    RankView* view = OpenWith(w, Ranking(P::ERankType_Guild, {}, 3, 0));
    ASSERT_TRUE(view);
    const std::string none = w.Word(10161015);
    EXPECT_EQ(view->Summary(1), Language::GetLanguageById(14200022, none));
    EXPECT_EQ(view->Summary(2), Language::GetLanguageById(14200054, none));
}

TEST(RankView, AHeroRowsTipIsShownOnlyByTheRowThatAskedAndNotAfterItsRelease) {
    ArenaWorld w;
    // Three rows are needed: the player's own entry, one that asks and one that stays idle. Id 900
    // is the player's.
    RankView* view = OpenWith(w, Ranking(P::ERankType_Hero, {900, 2001, 2002}, 1, 50));
    ASSERT_TRUE(view);
    auto rows = Rows(w);
    ASSERT_EQ(rows.size(), 3u);
    rows[0]->ReleaseButton();
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_GetRankHero_Req>().empty()) << "the player's own entry asks nothing";
    // Releasing the button on another player's row sends the request and marks the row as waiting.
    rows[1]->ReleaseButton();
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBY_GetRankHero_Req>().size(), 1u);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_GetRankHero_Req>()[0]->charid(), 2001u);
    EXPECT_TRUE(rows[1]->Showing());
    EXPECT_FALSE(rows[2]->Showing());

    // The reply as filled here names no character, so it is the waiting row's own state that
    // decides who shows the tip.
    P::LOBBY2CLIENT_GetRankHero_Ret hero;
    hero.set_ret(0);
    hero.set_templateid(31010201);
    hero.set_level(20);
    hero.set_star(3);
    w.Deliver(P::LOBBY2CLIENT_GETRANKHERO_RET, hero);
    EXPECT_TRUE(w.ui->IsOpening(Zel::Tips::View::TipsView::m_strPrefabPath));

    // The first tip is closed so that an open tip after the second reply could come from that
    // reply alone.
    w.ui->Close(Zel::Tips::View::TipsView::m_strPrefabPath, true);
    w.Step();
    // Passing false ends the row's wait. The same reply is then delivered once more and must find
    // no row to show it.
    rows[1]->ClickShowTips(nullptr, false);
    w.Deliver(P::LOBBY2CLIENT_GETRANKHERO_RET, hero);
    EXPECT_FALSE(w.ui->IsOpening(Zel::Tips::View::TipsView::m_strPrefabPath)) << "released: shown by no row";
}

// A row's widgets are bound once to its own layout objects, and what a row shows goes through them.
TEST(RankView, ARowHoldsItsWidgetsBoundToItsOwnLayoutObjects) {
    ArenaWorld w;
    ASSERT_TRUE(OpenWith(w, Ranking(P::ERankType_Hero, {900, 2001, 2002}, 1, 50)));
    auto rows = Rows(w);
    ASSERT_EQ(rows.size(), 3u);
    // Each path is searched from the row's own object, so a widget still bound to the template or
    // to a neighbouring row fails the comparison.
    for (RankTemplate2* row : rows) {
        Engine::SceneObject* o = row->gameObject();
        const std::pair<Engine::UISprite*, const char*> sprites[] = {
            {row->vip.get(), "vip"},   {row->portrait.get(), "portrait"},         {row->medal.get(), "medal"},
            {row->star.get(), "star"}, {row->refineSprite.get(), "refineSprite"},
        };
        for (const auto& [bound, path] : sprites) {
            // Checked before the comparison, because a missing binding and a missing layout part
            // would both be null and compare as equal.
            ASSERT_TRUE(bound) << path;
            EXPECT_EQ(bound, o->Find(path)->GetComponent<Engine::UISprite>()) << path;
        }
        const std::pair<Engine::UILabel*, const char*> labels[] = {
            {row->level.get(), "level"},
            {row->heroLevel.get(), "heroLevel"},
            {row->name.get(), "name"},
            {row->guild.get(), "guild"},
            {row->rank.get(), "rank"},
            {row->content.get(), "content"},
            {row->strengthen.get(), "strengthen"},
            {row->refine.get(), "refine"},
        };
        for (const auto& [bound, path] : labels) {
            ASSERT_TRUE(bound) << path;
            EXPECT_EQ(bound, o->Find(path)->GetComponent<Engine::UILabel>()) << path;
        }
        // The layout names the stars s1 to s5 while the vector counts from 0, hence k + 1 in the
        // path.
        ASSERT_EQ(row->stars.size(), 5u);
        for (size_t k = 0; k < row->stars.size(); ++k)
            EXPECT_EQ(row->stars[k].get(),
                      o->Find("stars/s" + std::to_string(k + 1))->GetComponent<Engine::UISprite>());
        EXPECT_EQ(row->weaponDecoration.get(), o->Find("weapon"));
        for (size_t k = 0; k < row->rankEffects.size(); ++k)
            EXPECT_EQ(row->rankEffects[k].get(), o->Find("effect" + std::to_string(k + 1)));
        EXPECT_TRUE(row->flag);
        EXPECT_TRUE(row->button);
        // Ties the binding to the content: the bound label must show the name from this row's
        // entry, not merely exist.
        EXPECT_EQ(row->name->text(), row->Entry().playername());
        EXPECT_EQ(row->heroLevel->gameObject()->activeSelf(), true) << "the hero kind shows the hero level";
    }
    // The first row has rank 1, so its medal is on and so is the effect at index 0.
    EXPECT_TRUE(rows[0]->medal->gameObject()->activeSelf());
    EXPECT_TRUE(rows[0]->rankEffects[0]->activeSelf());
}

TEST(RankArenaView, AnUnrankedPlayerSeesNotRankedAndTheLastRewardBand) {
    ArenaWorld w;
    P::LOBBY2CLIENT_GetRankData_Ret msg;
    msg.set_ret(0);
    *msg.mutable_info() = Ranking(P::ERankType_Arena, {2001, 2002}, 0, 0);
    w.Deliver(P::LOBBY2CLIENT_GETRANKDATA_RET, msg);
    // The arena kind opens its own board, so the general helper that returns the other view cannot
    // be used here.
    auto* view = w.ui->Get<RankArenaView>(RankController::RankArenaViewPath);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Text("core/myRank"), Language::GetLanguageById(14200001, w.Word(13340008)));
    // The table's brackets end at 1, 2, 3, 10 and 100; 1000 only closes them.
    EXPECT_EQ(view->Text("core/targetRank"), Language::GetLanguageById(14200002, 100));
    // 20 is what the bracket ending at 100 pays, the same bracket that the target above names.
    EXPECT_EQ(view->Text("core/myReward/reward1/count"), "20");
    EXPECT_EQ(view->RowCount(), 2u);
    // The screen and its rows hold their widgets, bound once to their layout parts.
    Engine::SceneObject* o = view->gameObject();
    // Both lookups return null for a part that is missing, so a changed layout shows as a failed
    // comparison instead of a crash.
    const auto label = [](Engine::SceneObject* root, const std::string& path) {
        Engine::SceneObject* part = root->Find(path);
        return part ? part->GetComponent<Engine::UILabel>() : nullptr;
    };
    const auto sprite = [](Engine::SceneObject* root, const std::string& path) {
        Engine::SceneObject* part = root->Find(path);
        return part ? part->GetComponent<Engine::UISprite>() : nullptr;
    };
    const std::pair<Engine::UILabel*, const char*> labels[] = {
        {view->title.get(), "core/title"},
        {view->myRank.get(), "core/myRank"},
        {view->targetRank.get(), "core/targetRank"},
        {view->tip.get(), "core/tip"},
        {view->rankAward.get(), "core/rankAward"},
        {view->diamond.get(), "core/diamond"},
        {view->gold.get(), "core/gold"},
        {view->arenaCoin.get(), "core/arenaCoin"},
    };
    for (const auto& [bound, path] : labels) {
        ASSERT_TRUE(bound) << path;
        EXPECT_EQ(bound, label(o, path)) << path;
    }
    // The same text was read by path above. Reading it through the member shows that the bound
    // label is the one that gets filled.
    EXPECT_EQ(view->myRank->text(), Language::GetLanguageById(14200001, w.Word(13340008)));
    EXPECT_EQ(view->rowTemplate.get(), o->Find("core/template"));
    EXPECT_EQ(view->rowParent.get(), o->Find("core/sv/grid"));
    EXPECT_EQ(view->grid.get(), o->Find("core/sv/grid")->GetComponent<Engine::UIGrid>());
    EXPECT_EQ(view->scrollView.get(), o->Find("core/sv")->GetComponent<Engine::UIScrollView>());
    for (size_t k = 0; k < 3; ++k) {
        const std::string slot = "core/myReward/reward" + std::to_string(k + 1);
        EXPECT_EQ(view->rewardIcons[k].get(), sprite(o, slot)) << k;
        EXPECT_EQ(view->rewardCounts[k].get(), label(o, slot + "/count")) << k;
    }
    EXPECT_EQ(view->rewardCounts[0]->text(), "20");
    // The rows are the children of the bound parent, so the first child is the row of character
    // 2001.
    Engine::SceneObject* first = view->rowParent->children().front().get();
    auto* row = first->GetComponent<Zel::Rank::View::RankArenaTemplate>();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->vip.get(), sprite(first, "vip"));
    EXPECT_EQ(row->portrait.get(), sprite(first, "portrait"));
    EXPECT_EQ(row->medal.get(), sprite(first, "medal"));
    EXPECT_EQ(row->level.get(), label(first, "level"));
    EXPECT_EQ(row->name.get(), label(first, "name"));
    EXPECT_EQ(row->guild.get(), label(first, "guild"));
    EXPECT_EQ(row->rank.get(), label(first, "rank"));
    // The binding checks would also pass on an empty row; this one needs the row to have been
    // filled from its entry.
    EXPECT_EQ(row->name->text(), row->Entry().playername());
    for (size_t k = 0; k < 3; ++k) {
        const std::string slot = "reward" + std::to_string(k + 1);
        EXPECT_EQ(row->rewardIcons[k].get(), sprite(first, slot)) << k;
        EXPECT_EQ(row->rewardCounts[k].get(), label(first, slot + "/count")) << k;
    }
}

// Each arena row listens for the five-hero tip while it lives, and shows it only while it waits for one:
// a filled row does not.
TEST(RankArenaView, ItsRowsListenForTheFiveHeroTipWhileTheyLive) {
    ArenaWorld w;
    RankProxy* proxy = RankProxy::Instance();
    ASSERT_TRUE(proxy);
    // Other listeners may already be registered, so the test compares with this count instead of
    // expecting fixed numbers.
    const size_t before = proxy->showFileHeroDelegate.Count();
    P::LOBBY2CLIENT_GetRankData_Ret msg;
    msg.set_ret(0);
    *msg.mutable_info() = Ranking(P::ERankType_Arena, {2001, 2002}, 0, 0);
    w.Deliver(P::LOBBY2CLIENT_GETRANKDATA_RET, msg);
    w.Step();
    ASSERT_TRUE(w.ui->Get<RankArenaView>(RankController::RankArenaViewPath));
    // Two entries give two rows, and each adds one listener.
    EXPECT_EQ(proxy->showFileHeroDelegate.Count(), before + 2);
    for (const auto& child : w.In(RankController::RankArenaViewPath, "core/sv/grid")->children()) {
        auto* row = child->GetComponent<Zel::Rank::View::RankArenaTemplate>();
        ASSERT_TRUE(row);
        EXPECT_FALSE(row->Showing());
    }
    // The event is fired directly, without a request from a row. As no row is waiting, the
    // opponent must be ignored by both.
    proxy->showFileHeroDelegate.Invoke(std::make_shared<P::ClientArenaOpponent>());
    EXPECT_FALSE(w.ui->IsOpening(Zel::Tips::View::TipsView::m_strPrefabPath));
    w.ui->Close(RankController::RankArenaViewPath, true);
    // The world is stepped on before counting, so that the closed screen's rows can go. A listener
    // left behind would keep the count above the starting value and be called for a row that no
    // longer exists.
    w.Step(0.5, 4);
    EXPECT_EQ(proxy->showFileHeroDelegate.Count(), before);
}

TEST(RankArenaView, ARankedPlayerSeesTheIdBelowTheRankAndItsReward) {
    // The target is the nearest table id strictly below the rank, and the reward shown is that
    // id's. Rank 7 lies between 3 and 10, so it aims at 3 and shows 60. Rank 2 is an id itself and
    // still aims at 1, showing 100.
    struct Case {
        uint32_t rank, target;
        const char* reward;
    };
    // The table's ids are 1, 2, 3, 10, 100 and 1000, paying 100, 80, 60, 40, 20 and 10.
    const Case cases[] = {{7, 3, "60"}, {40, 10, "40"}, {2, 1, "100"}, {500, 100, "20"}};
    for (const Case& c : cases) {
        ArenaWorld w;
        // The own rank goes into the arena info as well as into the ranking below, so the two
        // sources agree whichever one the board reads.
        w.ArenaInfoReply(0, c.rank, c.rank, {}, {"Bo"});
        P::LOBBY2CLIENT_GetRankData_Ret msg;
        msg.set_ret(0);
        *msg.mutable_info() = Ranking(P::ERankType_Arena, {2001}, c.rank, 0);
        w.Deliver(P::LOBBY2CLIENT_GETRANKDATA_RET, msg);
        auto* view = w.ui->Get<RankArenaView>(RankController::RankArenaViewPath);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->Text("core/myRank"), Language::GetLanguageById(14200001, c.rank));
        EXPECT_EQ(view->Text("core/targetRank"), Language::GetLanguageById(14200002, c.target)) << c.rank;
        // The tip names the same target as the label above, through a different word.
        EXPECT_EQ(view->Text("core/tip"), Language::GetLanguageById(14200004, c.target)) << c.rank;
        EXPECT_EQ(view->Text("core/myReward/reward1/count"), c.reward) << c.rank;
    }
}

// Builds hero data with one reward for each band. The two lists run in parallel, so index k must
// mean the same band in both. Bounds {1, 3, 10} pay 10, 20 and 30 of resource 104; the distinct
// amounts let a test tell which band was picked.
Zel::Hero::Model::HeroData Bands(std::vector<uint32_t> bounds) {
    Zel::Hero::Model::HeroData hd;
    hd.rankArr = bounds;
    for (size_t k = 0; k < bounds.size(); ++k)
        hd.heroRankList.push_back({Zel::Game::GameResData(Zel::Game::EGameResType::RES, 104, 10 * (k + 1))});
    return hd;
}

// The hero ranking and its rows hold their widgets, bound once: a medal place shows its medal and its own
// effect, a later place its number.
TEST(RankHeroView, TheScreenAndItsRowsHoldTheirWidgets) {
    ArenaWorld w;
    // Opened directly and filled by Init, so no server reply takes part in this test.
    auto* view = w.ui->Open<RankHeroView>(Zel::Rank::Model::RankProxy::RankHeroViewPath);
    ASSERT_TRUE(view);
    std::vector<P::ClientHeroRank> list(2);
    for (size_t k = 0; k < list.size(); ++k) {
        // The rows at positions 1 and 2 get the places 2 and 7. A row that took its place from its
        // position would show the wrong medal here.
        list[k].set_rank(k == 0 ? 2 : 7);
        list[k].set_name(k == 0 ? "Bo" : "Cy");
        list[k].set_level(30);
    }
    // The second argument is the player's own place, which the own rank label must show below.
    view->Init(31010201, 7, list);
    w.Step();
    Engine::SceneObject* o = view->gameObject();
    const std::pair<Engine::UILabel*, const char*> labels[] = {
        {view->heroName.get(), "core/heroName"}, {view->title.get(), "core/title"},
        {view->myRank.get(), "core/myRank"},     {view->reward.get(), "core/reward"},
        {view->hint.get(), "core/hint"},
    };
    for (const auto& [bound, path] : labels) {
        ASSERT_TRUE(bound) << path;
        EXPECT_EQ(bound, o->Find(path)->GetComponent<Engine::UILabel>()) << path;
    }
    EXPECT_EQ(view->myRank->text(), Language::GetLanguageById(17870006, 7));
    EXPECT_EQ(view->grid.get(), o->Find("core/sv/grid")->GetComponent<Engine::UIGrid>());
    EXPECT_EQ(view->scrollView.get(), o->Find("core/sv")->GetComponent<Engine::UIScrollView>());
    EXPECT_EQ(view->portrait.get(), o->Find("core/portrait"));
    EXPECT_EQ(view->rowTemplate.get(), o->Find("core/template"));
    ASSERT_EQ(view->RowCount(), 2u);
    // Children follow the order of the list, so index 0 is Bo at place 2 and index 1 is Cy at
    // place 7.
    const auto& rows = view->grid->gameObject()->children();
    auto* second = rows[0]->GetComponent<Zel::Rank::View::RankHeroTemplate>();
    auto* seventh = rows[1]->GetComponent<Zel::Rank::View::RankHeroTemplate>();
    ASSERT_TRUE(second && seventh);
    Engine::SceneObject* r = second->gameObject();
    EXPECT_EQ(second->name.get(), r->Find("name")->GetComponent<Engine::UILabel>());
    EXPECT_EQ(second->name->text(), "Bo");
    EXPECT_EQ(second->medal.get(), r->Find("medal")->GetComponent<Engine::UISprite>());
    EXPECT_EQ(second->medal->spriteName(), "paihangbang_no2_icon");
    for (size_t k = 0; k < 3; ++k) {
        ASSERT_EQ(second->effects[k].get(), r->Find("effect" + std::to_string(k + 1))) << k;
        // Place 2 switches on the effect at index 1; the other two must be off, not merely left
        // unset.
        EXPECT_EQ(second->effects[k]->activeSelf(), k == 1) << k;
    }
    EXPECT_EQ(seventh->rank->text(), Language::GetLanguageById(14200050, 7));
    EXPECT_TRUE(seventh->rank->gameObject()->activeSelf());
    // A row shows either the medal or the number, so place 7 has to turn the medal off as well as
    // the number on.
    EXPECT_FALSE(seventh->medal->gameObject()->activeSelf());
    EXPECT_EQ(seventh->level.get(), rows[1]->Find("level")->GetComponent<Engine::UILabel>());
}

TEST(RankHeroView, TheRewardOfAPlaceIsItsBandsAndTheDefaultOutside) {
    ArenaWorld w;
    const auto hd = Bands({1, 3, 10});
    // With bounds 1, 3 and 10 the second band covers places 2 and 3. Place 3 tests that a bound
    // belongs to its own band; counted into the next one it would pay 30.
    const std::string band2 = RankHeroView::GetRewardDescribe(&hd, 3);
    EXPECT_NE(band2, w.Word(RankHeroView::WordDefaultReward));
    // The text holds more than the amount, so it is searched for the part with 20.
    EXPECT_NE(band2.find(Language::GetLanguageById(17870012, 20)), std::string::npos);
    // 11 is one past the last bound, and 0 below is an unranked player. Place 0 needs a check of
    // its own, since it is smaller than each bound and a plain comparison would give it the first
    // reward.
    EXPECT_EQ(RankHeroView::GetRewardDescribe(&hd, 11), w.Word(RankHeroView::WordDefaultReward));
    EXPECT_EQ(RankHeroView::GetRewardDescribe(&hd, 0), w.Word(RankHeroView::WordDefaultReward));
    EXPECT_EQ(RankHeroView::GetRewardDescribe(nullptr, 1), w.Word(RankHeroView::WordDefaultReward));
    // Data without bands must give the default too, as must missing data above.
    const auto empty = Bands({});
    EXPECT_EQ(RankHeroView::GetRewardDescribe(&empty, 1), w.Word(RankHeroView::WordDefaultReward));
}

TEST(RankHeroView, TheHelpNamesNarrowBandsByTheirBoundAndWideOnesByTheirRange) {
    ArenaWorld w;
    struct Case {
        std::vector<uint32_t> bounds;
        std::vector<std::string> labels;
    };
    // A band starts one after the previous bound, the first at 1. From {1, 2, 5} the third band
    // runs from 3 to 5 and is named as a range. From {2, 3} the first band runs from 1 to 2 and is
    // still named "2", so a band of two places counts as narrow.
    const std::vector<Case> cases = {
        {{10}, {Language::GetLanguageById(17870013, 1, 10)}},
        {{1, 2, 5}, {"1", "2", Language::GetLanguageById(17870013, 3, 5)}},
        {{2, 3}, {"2", "3"}},
    };
    for (const Case& c : cases) {
        const auto hd = Bands(c.bounds);
        const std::string help = RankHeroView::HelpText(&hd);
        std::string expected;
        // The lines are joined in band order with nothing between them, so a separator or another
        // order would fail the comparison.
        for (size_t k = 0; k < c.labels.size(); ++k)
            expected += Language::GetLanguageById(
                17870010, c.labels[k],
                Zel::UI::GameResUtil::GetGameResColorName(hd.heroRankList[k][0]) +
                    Language::GetLanguageById(17870012, hd.heroRankList[k][0].count));
        EXPECT_EQ(help, expected) << c.bounds.size();
    }
}

}  // namespace

namespace {

// A weapon row with both a strengthen and a refine level lets their markers take turns; a row with one of
// them has no rotation.
TEST(RankView, AWeaponRowsStrengthenAndRefineMarkersTakeTurns) {
    struct Case {
        uint64_t instance;
        size_t rotating;
    };
    // 2005 gives both markers, so two items take turns. 5 and 2000 give one marker each, and a
    // single marker must not blink.
    for (const Case& c : {Case{2005, 2}, Case{5, 0}, Case{2000, 0}}) {
        ArenaWorld w;
        P::ClientRankList list = Ranking(P::ERankType_Weapon, {3001}, 0, 0);
        // The helper leaves this field unset, so it is written into the finished list before the
        // screen opens.
        list.mutable_items(0)->set_instancevalue(c.instance);
        ASSERT_TRUE(OpenWith(w, list)) << c.instance;
        const auto rows = Rows(w);
        ASSERT_EQ(rows.size(), 1u) << c.instance;
        auto* rotation = rows[0]->gameObject()->GetComponent<Zel::EquipNew::EquipNewEffectManager>();
        // A row without the component counts as 0, so the test accepts both a missing rotation and
        // an empty one.
        EXPECT_EQ(rotation ? rotation->Items().size() : 0u, c.rotating) << c.instance;
    }
}

// The arena leaderboard's own rewards show a non-resource reward's icon at 0.8 of its slot; a row shows it as
// a big resource icon of 26 pixels instead of the slot sprite. Base resources keep their icon in both.
TEST(RankArenaView, RewardSlotsShowOtherKindsAsIconsOrRowIcons) {
    ArenaWorld w;
    // The same rewards are shown in both modes, first as the board's own rewards and then as a
    // row's.
    for (bool row : {false, true}) {
        // Each pass builds new slots, so the scale that the first pass leaves on the item slot
        // cannot reach the second.
        Engine::SceneObject* root = Engine::SceneObject::Create("rewards", w.root);
        for (int k = 1; k <= 3; ++k) {
            // The function finds its parts by name, so the slots need the names reward1 to reward3
            // with a child named count.
            Engine::SceneObject* slot = Engine::SceneObject::Create("reward" + std::to_string(k), root);
            slot->AddComponent<Engine::UISprite>();
            Engine::SceneObject::Create("count", slot)->AddComponent<Engine::UILabel>();
        }
        // Two rewards for three slots: a base resource, an item, and a third slot left over that
        // must be hidden.
        const std::vector<Zel::Game::GameResData> rewards = {{Zel::Game::EGameResType::RES, 104, 20},
                                                             {Zel::Game::EGameResType::ITEM, 125021510, 3}};
        ASSERT_TRUE(Zel::Rank::View::ShowRankRewards(root, &rewards, row));
        Engine::SceneObject* gold = root->Find("reward1");
        Engine::SceneObject* item = root->Find("reward2");
        EXPECT_EQ(gold->GetComponent<Engine::UISprite>()->spriteName(),
                  Zel::UI::GameResUtil::GetGameResIcon(rewards[0]));
        EXPECT_FLOAT_EQ(gold->localScale().x, 1.0f);
        // The base resource gets no big icon in either mode, which shows that the choice depends
        // on the kind of reward and not on the mode alone.
        EXPECT_FALSE(gold->GetComponentInChildren<Zel::UI::GameResBigView>(true)) << row;
        EXPECT_EQ(item->Find("count")->GetComponent<Engine::UILabel>()->text(), "3");
        auto* big = item->GetComponentInChildren<Zel::UI::GameResBigView>(true);
        if (row) {
            ASSERT_TRUE(big);
            // The big icon must carry the reward's own id, not just be present.
            EXPECT_EQ(big->GameResData().subId, 125021510u);
            EXPECT_EQ(big->Scale(), Zel::Rank::View::RowIconSize);
            EXPECT_EQ(item->GetComponent<Engine::UISprite>()->spriteName(), "");
        } else {
            // Outside a row the slot's own sprite carries the item's icon, and the slot is scaled
            // down instead of getting a child.
            EXPECT_FALSE(big);
            EXPECT_FLOAT_EQ(item->localScale().x, Zel::Rank::View::OtherRewardScale);
            EXPECT_EQ(item->GetComponent<Engine::UISprite>()->spriteName(),
                      Zel::UI::GameResUtil::GetGameResIcon(rewards[1]));
        }
        EXPECT_FALSE(root->Find("reward3")->activeSelf());
    }
}

}  // namespace
