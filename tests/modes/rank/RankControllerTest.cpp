// The leaderboards' cache and routing, the refusals, and the details of a ranked entry.
#include <gtest/gtest.h>

#include "hero/model/HeroInfo.h"
#include "modes/rank/RankArenaView.h"
#include "modes/rank/RankController.h"
#include "modes/rank/RankHeroView.h"
#include "modes/rank/RankProxy.h"
#include "modes/rank/RankView.h"
#include "protocol/proto/raid.pb.h"
#include "protocol/proto/social.pb.h"
#include "tests/modes/arena/ArenaWorld.h"
#include "tests/support/LogCapture.h"
#include "ui/util/UIUtil.h"

namespace {

using namespace ArenaTest;
using Zel::Rank::Controller::RankController;
using Zel::Rank::Model::RankProxy;

// Builds a ranking of one kind with ranks counted from 1 in the order of the names. Ids and values
// follow from the rank: for {"Bo", "Cy"}, Cy gets rank 2, charid 1002 and value 200. With no names
// the list still carries its kind, which the tests of empty rankings depend on.
P::ClientRankList Ranking(P::ERankType type, std::vector<std::string> names, uint32_t myrank = 0) {
    P::ClientRankList list;
    list.set_type(type);
    list.set_myrank(myrank);
    uint32_t rank = 0;
    for (const auto& n : names) {
        P::ClientRank* r = list.add_items();
        r->set_type(type);
        r->set_rank(++rank);
        r->set_charid(1000 + rank);
        r->set_playerlev(10);
        r->set_viplev(0);
        r->set_playername(n);
        r->set_value(100 * rank);
        r->set_effect(0);
        r->set_photo(31010201);
    }
    return list;
}

// Delivers a ranking reply as the server would. The list is attached when ret is 0; for another
// ret the argument is dropped, so a refusal arrives without a ranking and without a kind.
void Reply(ArenaWorld& w, uint32_t ret, const P::ClientRankList& list) {
    P::LOBBY2CLIENT_GetRankData_Ret msg;
    msg.set_ret(ret);
    if (ret == 0)
        *msg.mutable_info() = list;
    w.Deliver(P::LOBBY2CLIENT_GETRANKDATA_RET, msg);
}

// Looks the instance up on each call instead of keeping a pointer, because the tests build a new
// world each time.
RankController* Rank() {
    return RankController::Instance();
}

TEST(RankController, AKindFetchedOnceIsServedFromMemoryUntilForced) {
    ArenaWorld w;
    Rank()->RequestRankData(P::ERankType_PlayerLevel, false);
    // Sent gives the messages of this type since the world was built, so the sizes in this test
    // are running totals: 1 after the first fetch, still 1 after the cached one, 2 after the
    // forced one.
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBY_GetRankData_Req>().size(), 1u);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_GetRankData_Req>()[0]->type(), P::ERankType_PlayerLevel);
    Reply(w, 0, Ranking(P::ERankType_PlayerLevel, {"Bo", "Cy"}));
    auto* view = w.ui->Get<Zel::Rank::View::RankView>(RankController::RankViewPath);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->RowCount(), 2u);
    // The screen has to be closed first, otherwise finding it after the second request would not
    // prove that the cached list opened it again.
    w.ui->Close(RankController::RankViewPath, true);
    w.Step();

    Rank()->RequestRankData(P::ERankType_PlayerLevel, false);
    w.Step();
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_GetRankData_Req>().size(), 1u)
        << "the second press is served from memory";
    // The view is looked up anew, because the pointer from before the close may no longer be
    // valid.
    view = w.ui->Get<Zel::Rank::View::RankView>(RankController::RankViewPath);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->ShownType(), P::ERankType_PlayerLevel);
    EXPECT_EQ(view->RowCount(), 2u);

    Rank()->RequestRankData(P::ERankType_PlayerLevel, true);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_GetRankData_Req>().size(), 2u) << "a forced request goes to the server";
    // One name replaces two, so a reply that was appended to the held list would show up as a
    // wrong count in both checks below.
    Reply(w, 0, Ranking(P::ERankType_PlayerLevel, {"Di"}));
    EXPECT_EQ(RankProxy::Instance()->GetClientRankList(P::ERankType_PlayerLevel)->front().items_size(), 1);
    EXPECT_EQ(view->RowCount(), 1u) << "the reply replaces the cached list and refills the open view";
}

TEST(RankController, AnEmptyRankingIsKeptAndItsScreenStillOpens) {
    ArenaWorld w;
    // No request comes before this reply, so the screen is opened by the reply itself.
    Reply(w, 0, Ranking(P::ERankType_Crusade, {}));
    auto* view = w.ui->Get<Zel::Rank::View::RankView>(RankController::RankViewPath);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->RowCount(), 0u);
    w.ui->Close(RankController::RankViewPath, true);
    w.Step();
    // The held ranking has no items. The cache must therefore decide by whether a list is held and
    // not by its size, or this call would send a request.
    Rank()->RequestRankData(P::ERankType_Crusade, false);
    w.Step();
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_GetRankData_Req>().empty()) << "the kind's ranking is held";
    EXPECT_TRUE(w.ui->IsOpening(RankController::RankViewPath));
}

TEST(RankController, EmptyRankingsOfTheFeatureKindsFlyTheirWordAndOpenNothing) {
    struct Case {
        P::ERankType type;
        uint32_t word;
    };
    for (const Case& c : {Case{P::ERankType_GuildWar, 14448012}, Case{P::ERankType_SecretHoleStar, 15000917},
                          Case{P::ERankType_GuildMapHarm, 15000917}, Case{P::ERankType_Diagram, 15000917}}) {
        // Each kind gets a world of its own, so the last fly text and the open screens belong to
        // the case being checked.
        ArenaWorld w;
        int opened = 0;
        // A screen is installed for the kind on purpose: the count staying 0 shows that the empty
        // list is stopped before the installed callback, not that there was nothing to call.
        RankController::InstallFeatureScreen(c.type, [&](const auto&, int32_t) { ++opened; });
        Reply(w, 0, Ranking(c.type, {}));
        ASSERT_FALSE(w.FlyTexts().empty()) << c.type;
        EXPECT_EQ(w.FlyTexts().back(), w.Word(c.word)) << c.type;
        EXPECT_EQ(opened, 0) << c.type;
        EXPECT_FALSE(w.ui->IsOpening("ui/guild/guild_war_ranking_view"));
        EXPECT_FALSE(w.ui->IsOpening(RankController::RankViewPath));
        // The callback holds a reference to the local counter, so it is taken out again before
        // that counter goes out of scope.
        RankController::InstallFeatureScreen(c.type, nullptr);
    }
}

TEST(RankController, EachKindReachesItsScreen) {
    ArenaWorld w;
    std::vector<int32_t> featureKinds;
    for (int32_t kind : {int32_t(P::ERankType_Diagram), int32_t(P::ERankType_God_StarGot)})
        RankController::InstallFeatureScreen(kind, [&](const auto& list, int32_t type) {
            // The callback receives a container of lists; its front is the list that the reply
            // carried, here with the single entry Bo.
            EXPECT_EQ(list.front().items_size(), 1);
            featureKinds.push_back(type);
        });
    Reply(w, 0, Ranking(P::ERankType_Diagram, {"Bo"}));
    Reply(w, 0, Ranking(P::ERankType_God_StarGot, {"Bo"}));
    // Comparing the whole vector checks the order and the number of calls as well: one call for
    // each reply, each with its own kind.
    EXPECT_EQ(featureKinds, (std::vector<int32_t>{P::ERankType_Diagram, P::ERankType_God_StarGot}));
    EXPECT_FALSE(w.ui->IsOpening(RankController::RankViewPath));

    Reply(w, 0, Ranking(P::ERankType_Arena, {"Bo", "Cy", "Di"}));
    auto* arena = w.ui->Get<Zel::Rank::View::RankArenaView>(RankController::RankArenaViewPath);
    ASSERT_TRUE(arena);
    EXPECT_EQ(arena->RowCount(), 3u);
    EXPECT_FALSE(w.ui->IsOpening(RankController::RankViewPath)) << "the arena kind has its own board";

    // No screen is installed for this kind here and it does not use the arena board, so it falls
    // through to the general view, which must report the kind it was filled with.
    Reply(w, 0, Ranking(P::ERankType_FiveHeroEffect, {"Bo"}));
    auto* general = w.ui->Get<Zel::Rank::View::RankView>(RankController::RankViewPath);
    ASSERT_TRUE(general);
    EXPECT_EQ(general->ShownType(), P::ERankType_FiveHeroEffect);
    for (int32_t kind : {int32_t(P::ERankType_Diagram), int32_t(P::ERankType_God_StarGot)})
        RankController::InstallFeatureScreen(kind, nullptr);
}

TEST(RankController, TheWorldBossKindsAndRefusalsChangeNothing) {
    ArenaWorld w;
    // Both replies succeed and hold an entry, yet they are dropped: nothing is cached, no screen
    // opens and no word flies.
    Reply(w, 0, Ranking(P::ERankType_Harm, {"Bo"}));
    Reply(w, 0, Ranking(P::ERankType_Exploits, {"Bo"}));
    EXPECT_FALSE(RankProxy::Instance()->GetClientRankList(P::ERankType_Harm));
    EXPECT_FALSE(RankProxy::Instance()->GetClientRankList(P::ERankType_Exploits));
    EXPECT_FALSE(w.ui->IsOpening(RankController::RankViewPath));
    EXPECT_TRUE(w.FlyTexts().empty());

    // The return code doubles as the id of the word that flies. Nothing may be cached for the
    // kind, or a later unforced request would be answered from a refused reply.
    Reply(w, 14200099, Ranking(P::ERankType_PlayerLevel, {}));
    EXPECT_EQ(w.FlyTexts().back(), w.Word(14200099));
    EXPECT_FALSE(RankProxy::Instance()->GetClientRankList(P::ERankType_PlayerLevel));
    EXPECT_FALSE(w.ui->IsOpening(RankController::RankViewPath));
}

TEST(RankController, ThePlayersFiveHeroesArriveAsAnOpponent) {
    ArenaWorld w;
    std::vector<std::shared_ptr<const P::ClientArenaOpponent>> got;
    // The address of the local vector identifies the listener, and the handler collects each
    // opponent so that later deliveries can be counted.
    RankProxy::Instance()->showFileHeroDelegate.Add(&got, [&](auto o) { got.push_back(o); });
    Rank()->RequestRankFiveHero(2001, 0);
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBYGetTargetUserinfoReq>().size(), 1u);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBYGetTargetUserinfoReq>()[0]->dstcharid(), 2001u);

    // The reply is a user info message, while listeners get an arena opponent. The checks below
    // follow the fields through that conversion, for example effect 15200 into effect64.
    P::LOBBY2CLIENTGetTargetUserInfoRet msg;
    msg.set_ret(0);
    msg.set_mycharid(2001);
    msg.set_charname("Bea");
    msg.set_charlevel(20);
    msg.set_effect(15200);
    w.Deliver(P::LOBBY2CLIENT_GET_TARGET_USERINFO_RET, msg);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]->battle_player().charname(), "Bea");
    EXPECT_EQ(got[0]->battle_player().effect64(), 15200u);
    EXPECT_EQ(got[0]->battle_player().hero_size(), 0) << "no formation heroes: an empty list";

    // The same message is reused with one hero added, so the second opponent differs from the
    // first by its formation alone.
    auto* hero = msg.add_formationhero();
    hero->set_templateid(102);
    hero->set_level(18);
    w.Deliver(P::LOBBY2CLIENT_GET_TARGET_USERINFO_RET, msg);
    ASSERT_EQ(got.size(), 2u);
    ASSERT_EQ(got[1]->battle_player().hero_size(), 1);
    EXPECT_EQ(got[1]->battle_player().hero(0).templateid(), 102u);
    EXPECT_EQ(got[1]->battle_player().hero(0).level(), 18u);
    // No evolution level is set on the hero above, and the opponent still reports 1.
    EXPECT_EQ(got[1]->battle_player().hero(0).evolutionlevel(), 1u);

    // The message keeps its valid player and hero and changes just its code, so the unchanged
    // count shows that the code alone stops the event.
    msg.set_ret(10170001);
    w.Deliver(P::LOBBY2CLIENT_GET_TARGET_USERINFO_RET, msg);
    EXPECT_EQ(got.size(), 2u);
    EXPECT_EQ(w.FlyTexts().back(), w.Word(10170001));
}

TEST(RankController, ARankedHeroKeepsTheLowByteOfItsStarsAndAMissingWeaponIsLogged) {
    ArenaWorld w;
    std::vector<std::shared_ptr<const Zel::Hero::Model::HeroInfo>> heroes;
    int weapons = 0;
    RankProxy::Instance()->showHeroDelegate.Add(&heroes, [&](auto h) { heroes.push_back(h); });
    RankProxy::Instance()->showWeaponDelegate.Add(&weapons, [&](auto) { ++weapons; });
    P::LOBBY2CLIENT_GetRankHero_Ret hero;
    hero.set_ret(0);
    hero.set_templateid(31010201);
    hero.set_level(30);
    // 0x103 has the low byte 0x03, so the hero must report 3 stars; taking the whole number would
    // give 259.
    hero.set_star(0x103);
    hero.set_effect(777);
    w.Deliver(P::LOBBY2CLIENT_GETRANKHERO_RET, hero);
    ASSERT_EQ(heroes.size(), 1u);
    EXPECT_EQ(heroes[0]->StarLevel(), 3u);
    EXPECT_EQ(heroes[0]->power, 777u);

    // The capture has to exist before the delivery, since the error is logged while the reply is
    // handled.
    ZelTest::LogCapture log;
    P::LOBBY2CLIENT_GetRankWeapon_Ret weapon;
    weapon.set_ret(0);
    weapon.set_templateid(99999999);
    w.Deliver(P::LOBBY2CLIENT_GETRANKWEAPON_RET, weapon);
    // An id that cannot be resolved must end before the event, so listeners never have to deal
    // with a weapon that does not exist.
    EXPECT_EQ(weapons, 0);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "templateid not exist=99999999"));
}

TEST(RankController, ThePerHeroRankingOpensOnceAndLaterRepliesOnlyFireTheEvent) {
    ArenaWorld w;
    int fired = 0;
    RankProxy::Instance()->showHeroRankHandler.Add(&fired, [&](uint32_t, uint32_t, const auto&) { ++fired; });
    Rank()->RequestHeroRank(102);
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBY_GetHeroRank_Req>().size(), 1u);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_GetHeroRank_Req>()[0]->hero_id(), 102u);
    P::LOBBY2CLIENT_GetHeroRank_Ret msg;
    msg.set_ret(0);
    msg.set_hero_id(102);
    msg.set_myrank(0);
    for (uint32_t k = 1; k <= 2; ++k) {
        auto* e = msg.add_item();
        e->set_rank(k);
        e->set_name("P" + std::to_string(k));
        e->set_level(10 * k);
    }
    w.Deliver(P::LOBBY2CLIENT_GETHERORANK_RET, msg);
    auto* view = w.ui->Get<Zel::Rank::View::RankHeroView>(RankProxy::RankHeroViewPath);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->RowCount(), 2u);
    EXPECT_EQ(fired, 1);
    // The message still holds its first two entries, so this reply carries three. The event fires
    // again, while the open view stays at two rows.
    msg.add_item()->set_rank(3);
    w.Deliver(P::LOBBY2CLIENT_GETHERORANK_RET, msg);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(view->RowCount(), 2u) << "an open per-hero view is not refilled";

    // The entries are still in the message, so it is the code 5 that keeps the event at two calls.
    msg.set_ret(5);
    w.Deliver(P::LOBBY2CLIENT_GETHERORANK_RET, msg);
    EXPECT_EQ(fired, 2);
    EXPECT_TRUE(w.FlyTexts().empty()) << "a refused per-hero ranking is silent";
}

TEST(RankController, TheSharedOpeningRouteAsksForTheKindUnforced) {
    ArenaWorld w;
    // Called without a kind, the route asks for the player level ranking. The new world holds no
    // list for it, so even an unforced request reaches the server.
    Zel::UI::UIUtil::OpenRankViewDirect();
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBY_GetRankData_Req>().size(), 1u);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_GetRankData_Req>()[0]->type(), P::ERankType_PlayerLevel);
}

}  // namespace
