/*
 * Checks an activity's ranking page against a simulated lobby. A world lists one activity record,
 * opens the page and hands it that record; the page then asks the lobby for a ranking, and the
 * activity type decides which request it sends. The tests deliver the reply by hand, run a frame
 * of zero length and read the row and tier components found under the page's grids. The record
 * decides the prize tiers, the reply decides the rows and the player's own place.
 */
#include <gtest/gtest.h>

#include "economy/minigames/ActivityTurnTableRankListView.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UISprite.h"
#include "tests/economy/activity/ActivityWorld.h"

namespace ActivityTest {
namespace {

using Zel::Activity::View::ActivityTurnTableRankListView;
using Zel::Activity::View::RankPrizeTemplateView;
using Zel::Activity::View::TurnTableRankListTemplate;

constexpr uint32_t RankId = 9711402;

// Value k and reward list k form one tier, so both are added in the same pass. The reward is 100
// times the bound: {1, 3} gives 100 pieces for the first tier and 300 for the second.
P::ClientActivity Ranking(uint32_t type, const std::vector<uint32_t>& bounds) {
    P::ClientActivity a = Act(RankId, type);
    for (uint32_t b : bounds) {
        a.add_values(b);
        *a.add_rewards()->add_source() = Source(1, 1, 100 * b);
    }
    return a;
}

struct RankWorld : ActivityWorld {
    ActivityTurnTableRankListView* view = nullptr;
    explicit RankWorld(const P::ClientActivity& a) {
        List({a});
        view = ui->Open<ActivityTurnTableRankListView>(ActivityTurnTableRankListView::PATH);
        Step(0.0);
        // Open can give null, and then the record is left out. Tests assert on the view before
        // they call Tiers or Rows, which dereference it.
        if (view)
            view->SetData(proxy->GetClientActivityById(a.id()), true);
    }
    std::vector<RankPrizeTemplateView*> Tiers() const {
        std::vector<RankPrizeTemplateView*> out;
        for (auto& c : view->prizeGrid->gameObject()->children())
            if (auto* t = c->GetComponent<RankPrizeTemplateView>())
                out.push_back(t);
        return out;
    }
    std::vector<TurnTableRankListTemplate*> Rows() const {
        std::vector<TurnTableRankListTemplate*> out;
        for (auto& c : view->rankGrid->gameObject()->children())
            if (auto* t = c->GetComponent<TurnTableRankListTemplate>())
                out.push_back(t);
        return out;
    }
};

P::PlayerTurntableData Player(const std::string& name, uint32_t spins) {
    P::PlayerTurntableData d;
    d.set_server_id(3);
    d.set_server_name("Elm");
    d.set_charid(1);
    d.set_photo(0);
    d.set_name(name);
    d.set_actid(RankId);
    d.set_turnnum(spins);
    d.set_uid(1);
    return d;
}

TEST(ActivityTurnTableRankListTest, TierPlacesByTheirBounds) {
    struct Case {
        std::vector<uint32_t> bounds;
        std::vector<std::string> texts;
    };
    // A tier starts one past the bound before it: after 1 and 3, the bound 10 covers 4 to 10. When
    // that leaves a single place, as 6 after 5, only one number is written. The first tier names
    // just its own bound, so {3} reads Place 3 and not a span.
    const Case cases[] = {
        {{1, 3, 10}, {"Place 1", "Places 2 to 3", "Places 4 to 10"}},
        {{3}, {"Place 3"}},
        {{5, 6}, {"Place 5", "Place 6"}},
    };
    for (const Case& c : cases) {
        RankWorld w(Ranking(29, c.bounds));
        ASSERT_NE(w.view, nullptr);
        const auto tiers = w.Tiers();
        ASSERT_EQ(tiers.size(), c.texts.size());
        for (size_t k = 0; k < tiers.size(); ++k) {
            EXPECT_EQ(tiers[k]->rankPrizeDesc->text(), c.texts[k]);
            EXPECT_EQ(tiers[k]->grid->gameObject()->childCount(), 1);
        }
    }
}

TEST(ActivityTurnTableRankListTest, RequestByTypeAndRowsOnceAfterARefresh) {
    struct Case {
        uint32_t type;
        bool consume;
    };
    // Type 29 asks for the spin ranking; 34, 55 and 68 ask for the consumption ranking. Both
    // counts are checked, so one request must go out and none of the other kind.
    for (const Case& c : {Case{29, false}, Case{34, true}, Case{55, true}, Case{68, true}}) {
        RankWorld w(Ranking(c.type, {1, 3}));
        ASSERT_NE(w.view, nullptr);
        EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_ConsumeRank_Req>().size(), c.consume ? 1u : 0u) << c.type;
        EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_GetTurnTableRank_Req>().size(), c.consume ? 0u : 1u) << c.type;
    }
    RankWorld w(Ranking(29, {1, 3}));
    P::LOBBY2CLIENT_GetTurnTableRank_Ret ret;
    ret.set_ret(0);
    ret.set_actid(RankId);
    for (const char* n : {"Ann", "Bo", "Cy", "Di"}) *ret.add_data() = Player(n, 10);
    ret.set_my_rank(0);
    w.Deliver(P::LOBBY2CLIENT_GETTURNTABLERANK_RET, ret);
    w.view->SetData(w.proxy->GetClientActivityById(RankId), false);
    // The same reply arrives again after a refresh of the record. Rows must be replaced, not added
    // to: four players stay four rows, not eight.
    w.Deliver(P::LOBBY2CLIENT_GETTURNTABLERANK_RET, ret);
    w.Step(0.0);
    EXPECT_EQ(w.Tiers().size(), 2u);
    const auto rows = w.Rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(w.view->lbMyRanking->text(), "My rank: Not ranked");
    // Places 1 to 3 carry an icon numbered from 1 and the effect at the same index from 0, with an
    // empty label. The fourth row hides the icon and writes its number instead.
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(rows[k]->m_rankSprite->gameObject()->activeSelf());
        EXPECT_EQ(rows[k]->m_rankSprite->spriteName(), "paihangbang_no" + std::to_string(k + 1) + "_icon");
        EXPECT_TRUE(rows[k]->effectList[k]->activeSelf());
        EXPECT_EQ(rows[k]->m_rankLabel->text(), "");
    }
    EXPECT_FALSE(rows[3]->m_rankSprite->gameObject()->activeSelf());
    EXPECT_EQ(rows[3]->m_rankLabel->text(), "No. 4");
    EXPECT_EQ(rows[0]->serverName->text(), "[S3] Elm");
    EXPECT_EQ(rows[0]->turnTableTimes->text(), "10 times");
    EXPECT_EQ(rows[1]->m_nameLabel->text(), "Bo");

    // A refused ranking keeps the rows; an empty one empties them and still names the own place.
    ret.set_ret(137000028);
    w.Deliver(P::LOBBY2CLIENT_GETTURNTABLERANK_RET, ret);
    w.Step(0.0);
    EXPECT_EQ(w.Rows().size(), 4u);
    P::LOBBY2CLIENT_GetTurnTableRank_Ret empty;
    empty.set_ret(0);
    empty.set_actid(RankId);
    // The own place has its own field in the reply, so 7 shows although no rows are listed; 0 in
    // that field read as not ranked above.
    empty.set_my_rank(7);
    w.Deliver(P::LOBBY2CLIENT_GETTURNTABLERANK_RET, empty);
    w.Step(0.0);
    EXPECT_TRUE(w.Rows().empty());
    EXPECT_EQ(w.view->lbMyRanking->text(), "My rank: 7");
}

TEST(ActivityTurnTableRankListTest, ConsumptionValueColumnByType) {
    struct Case {
        uint32_t type;
        std::string text;
    };
    const Case cases[] = {
        {34, "Spent \n42 gold"},    {35, "Spent \n42 diamonds"}, {64, "Treasure robs\n42"},
        {65, "Stages cleared\n42"}, {66, "Hero chests\n42"},     {67, "Equipment chests\n42"},
        {68, "Stage resets\n42"},   {55, "Power gained\n42"},    {99, "Power gained\n42"},
    };
    for (const Case& c : cases) {
        RankWorld w(Ranking(c.type, {1}));
        ASSERT_NE(w.view, nullptr);
        P::LOBBY2CLIENT_ConsumeRank_Ret ret;
        ret.set_ret(0);
        ret.set_actid(RankId);
        ret.set_myrank(1);
        auto* info = ret.add_rank_info();
        info->set_value(42);
        info->set_charname("Ann");
        // This reply's server name is shown as sent, while the spin ranking joins id 3 and name
        // Elm into [S3] Elm.
        info->set_servername("S1 Elm");
        w.Deliver(P::LOBBY2CLIENT_CONSUMERANK_RET, ret);
        w.Step(0.0);
        const auto rows = w.Rows();
        ASSERT_EQ(rows.size(), 1u) << c.type;
        EXPECT_EQ(rows[0]->turnTableTimes->text(), c.text) << c.type;
        EXPECT_EQ(rows[0]->serverName->text(), "S1 Elm");
        EXPECT_EQ(rows[0]->actID, RankId);
    }
}

}  // namespace
}  // namespace ActivityTest
