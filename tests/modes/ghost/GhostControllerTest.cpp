// The ghost model and controller: entering, the fight and its result, refreshes, diagram replies, the
// ranking, batch resolving and the need rating of ghost items.
#include <gtest/gtest.h>

#include "game/GameController.h"
#include "hero/model/HeroInfo.h"
#include "home/mainui/HomeLinks.h"
#include "modes/ghost/GhostUtil.h"
#include "modes/ghost/GhostView.h"
#include "tests/modes/ghost/GhostWorld.h"

namespace {

using namespace GhostTest;
using Zel::Game::EBaseResType;
using Zel::Game::EGhostNeedType;
using Zel::Game::ERefershType;

// Tallies how often each of the two diagram events fires and drops the arguments, so a test can
// tell one raise from several. Its address also serves as the key under which the handlers are
// added and removed.
struct Counter {
    int diagrams = 0, chapters = 0;
    void Diagram(uint32_t, uint32_t) { ++diagrams; }
    void Chapters() { ++chapters; }
};

TEST(GhostController, BeforeEnteringTheOpponentIsTheFirstAndNothingIsOpen) {
    GhostWorld w;
    // No reply has been delivered yet, so the opponent id is the starting value 1 rather than 0,
    // while both dictionaries start out empty.
    EXPECT_EQ(w.proxy->CurrentOpponentId(), 1u);
    EXPECT_TRUE(w.proxy->DiagramChapterDic().empty());
    EXPECT_TRUE(w.proxy->DiagramActivationDic().empty());
    EXPECT_EQ(w.proxy->GetAllChapterNum(), 0u);
}

TEST(GhostController, AnEnterReplyFillsChaptersDiagramsAndTheOpponentRaisingEachDiagramOnce) {
    GhostWorld w;
    Counter c;
    w.proxy->updataDiagramActivateHandler.Add(&c, [&c](uint32_t a, uint32_t b) { c.Diagram(a, b); });
    w.proxy->updateDiagramChapterHandler.Add(&c, [&c] { c.Chapters(); });
    // Each pair is a diagram id and its level. Two chapters of three diagrams raise the diagram
    // event 3 + 3 = 6 times, but the chapter event once for the whole reply. GetAllChapterNum
    // counts the diagrams too, so it gives 6 and not 2.
    w.Enter({GhostWorld::Chapter(1, {{11, 1}, {12, 2}, {13, 1}}),
             GhostWorld::Chapter(2, {{21, 1}, {22, 1}, {23, 2}})},
            3);
    EXPECT_EQ(c.diagrams, 6);
    EXPECT_EQ(c.chapters, 1);
    EXPECT_EQ(w.proxy->GetAllChapterNum(), 6u);
    EXPECT_EQ(w.proxy->CurrentOpponentId(), 3u);
    EXPECT_EQ(w.proxy->DiagramActivationDic().at(12), 2u);
    EXPECT_EQ(w.proxy->ActiveChapterList(), (std::vector<uint32_t>{1, 2}));
    // The main screen asks for it whenever it starts while the mode is open.
    w.sent.clear();
    Zel::MainUI::HomeLinks::Get().mainScreenStarted.Invoke();
    // The list of sent messages was emptied just before the event, so the one request found here
    // can only come from the main screen starting.
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_EnterGhost_Req>().size(), 1u);
    // The handlers capture c by reference, and c is destroyed before w because it was declared
    // later. They have to be removed while both still exist.
    w.proxy->updataDiagramActivateHandler.Remove(&c);
    w.proxy->updateDiagramChapterHandler.Remove(&c);
}

TEST(GhostController, AnUpgradeOfADiagramWithoutARowStoresItsLevelAndStillOpensTheChapter) {
    GhostWorld w;
    Counter c;
    w.proxy->updataDiagramActivateHandler.Add(&c, [&c](uint32_t a, uint32_t b) { c.Diagram(a, b); });
    w.proxy->updateDiagramChapterHandler.Add(&c, [&c] { c.Chapters(); });
    // The arguments are the diagram, its new level and its chapter. Diagram 999 is stored at level
    // 2 and chapter 4 gets its entry, but the diagram event stays silent and only the chapter
    // event is raised.
    w.Upgraded(999, 2, 4);
    EXPECT_EQ(w.proxy->DiagramActivationDic().at(999), 2u);
    EXPECT_EQ(c.diagrams, 0);
    EXPECT_EQ(c.chapters, 1);
    EXPECT_TRUE(w.proxy->DiagramChapterDic().contains(4));
    w.proxy->updataDiagramActivateHandler.Remove(&c);
    w.proxy->updateDiagramChapterHandler.Remove(&c);
}

TEST(GhostController, ActivatingAndUpgradingRaisesEveryHerosBonusAndARefusalChangesNothing) {
    GhostWorld w;
    const Zel::Hero::Model::HeroInfo hero(101);
    // Asks the diagram stat source again on each call, so every check below sees the bonus as it
    // stands after the latest reply. No particular hero is tied to the diagrams; 101 is simply the
    // one asked about.
    auto hp = [&] {
        return Zel::Hero::Model::StatSources::Ask(Zel::Hero::Model::EStatSource::GhostDiagram, hero, false)
            .value.GetProperty(Zel::Game::EPropertyType::HpMax);
    };
    w.Enter({GhostWorld::Chapter(1, {})});
    EXPECT_FLOAT_EQ(hp(), 0);
    w.Upgraded(11, 1, 1);
    EXPECT_FLOAT_EQ(hp(), 100);
    // Level 1 is worth 100 and level 2 is worth 200. The new level replaces the old one; adding
    // them up would give 300.
    w.Upgraded(11, 2, 1);
    EXPECT_FLOAT_EQ(hp(), 200) << "the cumulative total of the level, not a sum of levels";
    // The fourth argument is the result code, and anything but 0 is a refusal. Level 3 is then not
    // stored, the diagram stays at 2 with its 200, and the code itself is the id of the text that
    // flies up.
    w.Upgraded(11, 3, 1, 13921026);
    EXPECT_FLOAT_EQ(hp(), 200);
    EXPECT_EQ(w.proxy->DiagramActivationDic().at(11), 2u);
    EXPECT_EQ(w.FlyTexts().back(), w.Word(13921026));
    // The highest achievement adds its whole sets.
    P::LOBBY2CLIENT_DiagramAchieveActivate_Ret achieved;
    achieved.set_ret(0);
    // The reply carries just the highest id reached. The bonus for it comes on top of the 200 that
    // diagram 11 already gives, so the total is 400.
    achieved.set_maxid(2);
    w.Deliver(P::LOBBY2CLIENT_DIAGRAMACHIEVEACTIVATE_RET, achieved);
    EXPECT_EQ(w.proxy->MaxAchievementID(), 2u);
    EXPECT_FLOAT_EQ(hp(), 200 + 200);
}

TEST(GhostController, TheLoginBundleHandsOverTheHighestAchievement) {
    GhostWorld w;
    // The value has to be in the player info before the login event fires, since the handler takes
    // it from there.
    w.game->playerInfo()->DiagramAchieveMaxId = 3;
    w.controller->loginBundleRequestsHandler.Invoke();
    EXPECT_EQ(w.proxy->MaxAchievementID(), 3u);
}

TEST(GhostController, FightsLeftCountVipAndFreeFightsAndNeverGoBelowZero) {
    struct Case {
        uint32_t vip, used, left;
    };
    // The limit grows with the VIP level: 7 at level 0, 10 at level 2 (10 - 3 = 7 left) and 14 at
    // level 3 (14 - 9 = 5 left). With 9 used of 7 the unsigned difference would wrap to a huge
    // number, so the result has to stop at 0.
    for (const Case& c : {Case{0, 0, 7}, Case{2, 3, 7}, Case{0, 7, 0}, Case{0, 9, 0}, Case{3, 9, 5}}) {
        GhostWorld w;
        w.game->SetBaseRes(EBaseResType::VipLevel, c.vip);
        w.game->SetRefreshCount(ERefershType::GhostBattleChallengeTimes, c.used);
        EXPECT_EQ(w.proxy->GetChallengeTimes(), c.left) << "vip " << c.vip << " used " << c.used;
    }
}

TEST(GhostController, WithoutFightsTheChallengeOffersTheNextVipLevelOrSaysNoneIsHigher) {
    {
        GhostWorld w;
        w.game->SetRefreshCount(ERefershType::GhostBattleChallengeTimes, 7);
        w.ghost->DoAttackStart();
        EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_GeneralExercise_Req>().empty());
        // From VIP 0 the offer names level 2 and its 10 fights. The player is asked in a confirm
        // box and no fight request goes out.
        EXPECT_EQ(w.ConfirmText(), GameBase::Language::Language::GetLanguageById(13920118, 2, 10));
    }
    GhostWorld top;
    top.game->SetBaseRes(EBaseResType::VipLevel, 3);
    // All 14 fights of VIP 3 are used and no higher level grants more, so a flying text replaces
    // the confirm box.
    top.game->SetRefreshCount(ERefershType::GhostBattleChallengeTimes, 14);
    top.ghost->DoAttackStart();
    EXPECT_TRUE(top.Sent<P::CLIENT2LOBBY_GeneralExercise_Req>().empty());
    EXPECT_EQ(top.FlyTexts().back(), top.Word(13920117));
}

TEST(GhostController, AChallengeFightsTheCurrentOpponentsMapAndItsResultSetsTheNextOpponent) {
    GhostWorld w;
    // Takes the place of the real battle entry and keeps the data it is handed in got. The test
    // holds its own pointer, so the record can still be read after the entry is unhooked.
    auto entry = std::make_shared<RecordingEntry>();
    Zel::Game::GameController::SetBattleEntry(entry);
    w.Enter({}, 2);
    w.ghost->DoAttackStart();
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBY_GeneralExercise_Req>().size(), 1u);
    P::LOBBY2CLIENT_GeneralExercise_Ret start;
    start.set_ret(0);
    start.mutable_self()->set_charid(900);
    start.mutable_self()->set_charname("Ann");
    start.mutable_self()->set_charlevel(40);
    start.mutable_self()->set_isrobot(0);
    w.Deliver(P::LOBBY2CLIENT_GENERALEXERCISE_RET, start);
    // The entry is static and would carry over into later tests. It is cleared before the asserts
    // below, because a failing ASSERT leaves the test at once.
    Zel::Game::GameController::SetBattleEntry(nullptr);
    ASSERT_TRUE(entry->got);
    EXPECT_EQ(entry->got->eMapSubType, Zel::Game::EMapSubType::Ghost);
    ASSERT_TRUE(entry->got->mapData);
    EXPECT_EQ(entry->got->mapData->mapID, 220000020u);
    P::LOBBY2CLIENT_GeneralExerciseResult_Ret result;
    result.set_ret(0);
    // The id in the result is the next opponent itself, not a step to add to the current one.
    result.set_id(3);
    w.Deliver(P::LOBBY2CLIENT_GENERALEXERCISERESULT_RET, result);
    EXPECT_EQ(w.proxy->CurrentOpponentId(), 3u);
    // Leaving the battle comes back to the mode: its main screen, which then loads the home, and the
    // opponent screen above it.
    EXPECT_TRUE(w.ghost->OpenViewsAfterBattle());
    auto* main = w.ui->Get<Zel::Ghost::View::GhostView>(GhostController::GHOST_VIEW);
    ASSERT_TRUE(main);
    EXPECT_TRUE(main->whenExitLoadHome);
    EXPECT_TRUE(w.ui->Get(GhostController::GHOST_BATTLE_VIEW));
}

TEST(GhostController, PaidRefreshesNeedTheDiamondsOnceTheFreeOnesAreUsed) {
    struct Case {
        uint32_t used, diamonds;
        bool sent;
    };
    // Three refreshes are free and later ones cost 20 diamonds. With 2 used the third is still
    // free at 0 diamonds; with 3 used, 19 diamonds are one short and 20 are just enough.
    for (const Case& c : {Case{2, 0, true}, Case{3, 19, false}, Case{3, 20, true}, Case{5, 0, false}}) {
        GhostWorld w;
        w.game->SetRefreshCount(ERefershType::GhostBattleRefreshTimes, c.used);
        w.game->SetBaseRes(EBaseResType::Diamond, c.diamonds);
        w.ghost->DoRefreshBattleOpponent();
        EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_RefreshExerciseBoss_Req>().size(), c.sent ? 1u : 0u)
            << "used " << c.used << " diamonds " << c.diamonds;
        // The expected value needs the same guard as the code under test: with 5 used, 3 - 5 would
        // wrap in unsigned arithmetic.
        EXPECT_EQ(w.proxy->GetRefreshTimes(), c.used >= 3 ? 0u : 3 - c.used);
    }
}

TEST(GhostController, OnlyTheFirstRankingReplyBuildsTheListButEveryReplySetsTheOwnRank) {
    GhostWorld w;
    size_t rows = 0;
    w.proxy->createRankList.Add(
        &rows, [&rows](const std::vector<Zel::Ghost::Model::GhostRankInfo>& l) { rows = l.size(); });
    // Builds a reply whose rows are ranked 1, 2, 3 in the order of the names, with the servers S1,
    // S2, S3 to match.
    auto reply = [&](uint32_t myrank, std::vector<std::string> names) {
        P::LOBBY2CLIENT_GetGlobalServerRank_Ret ret;
        ret.set_ret(0);
        ret.set_myrank(myrank);
        uint32_t rank = 0;
        for (const auto& n : names) {
            P::PlayerRankData* d = ret.add_data();
            d->set_type(1);
            d->set_charid(++rank);
            d->set_rank_value(10);
            d->set_rank(rank);
            d->set_server_name("S" + std::to_string(rank));
            d->mutable_battle_player()->set_charname(n);
        }
        w.Deliver(P::LOBBY2CLIENT_GETGLOBALSERVERRANK_RET, ret);
    };
    reply(5, {"Kai", "Lu"});
    EXPECT_EQ(w.proxy->GlobalServerRank(), 5u);
    EXPECT_EQ(rows, 2u);
    // Reset so that the 2 seen after the second reply proves the event fired again instead of
    // being left over from the first.
    rows = 0;
    // Ann is new and placed first. If this reply rebuilt the list, it would have three rows and
    // start with her.
    reply(2, {"Ann", "Kai", "Lu"});
    EXPECT_EQ(w.proxy->GlobalServerRank(), 2u);
    ASSERT_TRUE(w.proxy->RankList());
    ASSERT_EQ(w.proxy->RankList()->size(), 2u);
    // The event still fires, with the list of the first reply.
    EXPECT_EQ(rows, 2u);
    EXPECT_EQ((*w.proxy->RankList())[0].player.charname(), "Kai");
    EXPECT_EQ((*w.proxy->RankList())[1].serverName, "S2");
    w.proxy->createRankList.Remove(&rows);
}

TEST(GhostController, AnEmptyResolvableListFliesItsWordAndTheBatchSendsTheSelectedIds) {
    GhostWorld w;
    P::LOBBY2CLIENT_CanResolveList_Ret empty;
    empty.set_ret(0);
    w.Deliver(P::LOBBY2CLIENT_CANRESOLVELIST_RET, empty);
    EXPECT_EQ(w.FlyTexts().back(), w.Word(GhostController::WordNothingToResolve));
    w.Hold({{126100002, 4}, {126100003, 1}});
    GhostProxy::SelectDic selection;
    // The selection is given in the opposite order to the held items, which shows that the request
    // keeps the order of selection. Each item goes out as one id, even though four of 126100002
    // are held.
    GhostProxy::SetSelectDic({w.items->GetItemInfo(126100003), w.items->GetItemInfo(126100002)}, selection);
    w.proxy->SelectItemCallBack(selection);
    auto sent = w.Sent<P::CLIENT2LOBBY_BatchResolve_Req>();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0]->ghostlist_size(), 2);
    EXPECT_EQ(sent[0]->ghostlist(0), 126100003u);
    EXPECT_EQ(sent[0]->ghostlist(1), 126100002u);
}

TEST(GhostController, TheNeedOfAGhostItemFollowsItsDiagramsAndWhatIsHeld) {
    GhostWorld w;
    // 126100006 is used by no diagram; 126100004 by diagrams 21 and 22 (22 also needs 126100005).
    EXPECT_EQ(w.proxy->GetGhostDegreeOfNeed(126100099), EGhostNeedType::WithNoNeedFor);
    EXPECT_EQ(w.proxy->GetGhostDegreeOfNeed(126100004), EGhostNeedType::BeBadlyInNeedOf)
        << "diagram 21 needs nothing else";
    // Two pieces cover both diagrams, one for 21 and one for 22, so no further piece is wanted.
    w.Hold({{126100004, 2}});
    EXPECT_EQ(w.proxy->GetGhostDegreeOfNeed(126100004), EGhostNeedType::WithNoNeedFor) << "held for both";
    w.Hold({{126100001, 1}});
    EXPECT_EQ(w.proxy->GetGhostDegreeOfNeed(126100002), EGhostNeedType::BeBadlyInNeedOf)
        << "the other item of diagram 11 is owned";
    // Hold replaces the whole stock, so 126100001 is gone again. Diagram 11 now lacks both of its
    // items, and the need drops from urgent to ordinary.
    w.Hold({});
    EXPECT_EQ(w.proxy->GetGhostDegreeOfNeed(126100002), EGhostNeedType::Need);
    P::LOBBY2CLIENT_GhostActive_Ntf ntf;
    ntf.set_ret(0);
    P::Ghost* g = ntf.add_ghost();
    g->set_id(126100002);
    // The active ids are the diagrams this ghost has already been used in. With both 11 and 12
    // listed nothing is left to use it for, although none is held.
    g->add_activeid(11);
    g->add_activeid(12);
    w.Deliver(P::LOBBY2CLIENT_GHOSTACTIVE_NTF, ntf);
    EXPECT_EQ(w.proxy->GetGhostDegreeOfNeed(126100002), EGhostNeedType::WithNoNeedFor) << "used in all";
}

TEST(GhostController, TheCampPreviewListsFollowTheOpponentTable) {
    GhostWorld w;
    const auto* camp1 = w.proxy->GetItemListByCountry(1);
    ASSERT_TRUE(camp1);
    ASSERT_EQ(camp1->size(), 2u);
    EXPECT_EQ((*camp1)[1].subId, 126100002u);
    // A camp without opponents gives a null pointer and not an empty list, so callers have to
    // check before they read it.
    EXPECT_EQ(w.proxy->GetItemListByCountry(9), nullptr);
}

}  // namespace
