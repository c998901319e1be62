// The crusade's model and controller: the visible level, pages of three, won and lost fights, the chest's
// end, resets, sweeps and the battle's set-up and refusals.
#include <gtest/gtest.h>

#include "battle/BattleController.h"
#include "game/ERefershType.h"
#include "tests/modes/arena/ArenaWorld.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace ArenaTest;
using Zel::Game::EBaseResType;
using Zel::Game::ERefershType;

// Map ids repeat every six levels: level 1 gives 601, level 6 gives 606 and level 7 gives 601
// again. A count of 0 leaves the header alone. Callers keep the string in a local declared before
// the world, so the pointer they pass stays valid for the world's whole life.
std::string Levels(unsigned count) {
    std::string t = "CrusadeID,MapID\n";
    for (unsigned k = 1; k <= count; ++k)
        t += std::to_string(k) + "," + std::to_string(600 + (k - 1) % 6 + 1) + "\n";
    return t;
}

// The order of the names is kept and matters: SetRobots hands out levels by position, so the first
// name gets the first level of the page.
google::protobuf::RepeatedPtrField<P::ClientBattlePlayer> Robots(std::vector<std::string> names) {
    google::protobuf::RepeatedPtrField<P::ClientBattlePlayer> out;
    for (const auto& n : names) *out.Add() = ArenaWorld::Player(n);
    return out;
}

// One award entry whose amount is the caller's choice. The tests give different amounts to
// successive fights, so the stored awards show which fight they came from.
google::protobuf::RepeatedPtrField<P::ClientSource> Gold(uint32_t n) {
    google::protobuf::RepeatedPtrField<P::ClientSource> out;
    auto* s = out.Add();
    s->set_sourcetype(1);
    s->set_sourceid(103);
    s->set_sourcenum(n);
    return out;
}

TEST(CrusadeProxy, TheShownLevelWaitsForTheChest) {
    struct Case {
        uint32_t cleared;
        bool playEffect;
        uint32_t shown;
    };
    const std::string table = Levels(15);
    // With four levels cleared the ladder stands at 5. While the chest is still to play the level
    // just won is shown, so 4; once it has played, 5. With nothing cleared, one step back from
    // level 1 would give 0, and the shown level is held at 1 instead.
    for (const Case& c : {Case{0, true, 1}, Case{4, true, 4}, Case{4, false, 5}}) {
        ArenaWorld w(table.c_str());
        w.crusade->Init(c.cleared, 10);
        w.crusade->IsPlayEffect = c.playEffect;
        EXPECT_EQ(w.crusade->CurrLevelIndex(), c.shown) << c.cleared;
    }
}

TEST(CrusadeProxy, RobotsFillThePageOfTheCurrentLevel) {
    struct Case {
        uint32_t cleared;
        uint32_t firstLevel;
    };
    const std::string table = Levels(15);
    // Level 1 → 1..3; level 4 → 4..6; level 6 → 4..6; everything cleared (16) → the last page 13..15.
    for (const Case& c : {Case{0, 1}, Case{3, 4}, Case{5, 4}, Case{15, 13}}) {
        ArenaWorld w(table.c_str());
        w.crusade->Init(c.cleared, 15);
        w.crusade->SetRobots(Robots({"A", "B", "C"}));
        ASSERT_EQ(w.crusade->GetCrusadeInfoList().size(), 3u);
        // The opponent at position k belongs to the page's first level plus k. For five cleared
        // levels the page is 4 to 6, so position 2 holds level 6. The index and the table row must
        // agree, or a card would show one level and fight another.
        for (uint32_t k = 0; k < 3; ++k) {
            auto info = w.crusade->GetCrusadeInfoAt(static_cast<int32_t>(k));
            EXPECT_EQ(info->Index, c.firstLevel + k);
            EXPECT_EQ(info->data->crusadeID, c.firstLevel + k);
        }
        EXPECT_EQ(w.crusade->GetCrusadeInfoAt(0)->PlayerName, "A");
        EXPECT_EQ(w.crusade->GetCrusadeInfoAt(0)->CrusadeHeroList.size(), 3u);
        EXPECT_EQ(w.crusade->GetCrusadeInfoAt(0)->FightValue, 12345u);
        // Position 3 is one past a page of three. The lookup answers with an empty result there,
        // which callers can test for.
        EXPECT_FALSE(w.crusade->GetCrusadeInfoAt(3));
    }
}

TEST(CrusadeProxy, AnOpponentForALevelWithoutARowIsLeftOut) {
    const std::string table = Levels(4);
    ArenaWorld w(table.c_str());
    // Three cleared levels put the ladder at 4, so the page would be 4 to 6, while this table ends
    // at 4.
    w.crusade->Init(3, 3);
    // The capture has to exist before SetRobots runs, since the warnings are written during that
    // call.
    ZelTest::LogCapture log;
    w.crusade->SetRobots(Robots({"A", "B", "C"}));
    ASSERT_EQ(w.crusade->GetCrusadeInfoList().size(), 1u) << "levels 5 and 6 have no row";
    EXPECT_EQ(w.crusade->GetCrusadeInfoList()[0]->Index, 4u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "an opponent for level 5, which has no row"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "an opponent for level 6, which has no row"));
}

TEST(CrusadeProxy, WonFightsAdvanceTheLadderAndRaiseTheMaximumOnce) {
    const std::string table = Levels(6);
    ArenaWorld w(table.c_str());
    std::vector<Zel::Game::FunctionType> shopRefreshes;
    w.gc->refreshShopGoodsRestrictHandler.Add(&shopRefreshes,
                                              [&](Zel::Game::FunctionType f) { shopRefreshes.push_back(f); });
    w.crusade->Init(2, 5);  // level 3 after a reset, best 5
    // The win moves the ladder from 3 to 4, but level 3 is below the best of 5. The maximum
    // therefore stays, and so the shop is not told to refresh.
    w.crusade->FightResult(false, Gold(10), true);
    EXPECT_TRUE(w.crusade->IsPlayEffect);
    EXPECT_EQ(w.crusade->RawCurrLevelIndex(), 4u);
    EXPECT_EQ(w.crusade->CrusadeMaxLevel, 5u);
    EXPECT_TRUE(shopRefreshes.empty());
    ASSERT_EQ(w.crusade->WinAwards.size(), 1u);
    EXPECT_EQ(w.crusade->WinAwards[0].count, 10u);

    // The same world is set again to the last level. Winning level 6 beats the best of 5, so the
    // maximum rises to 6 and one shop refresh goes out. The ladder itself goes to 7, one past the
    // table, which marks that everything is cleared.
    w.crusade->Init(5, 5);  // level 6, the last
    w.crusade->FightResult(false, Gold(1), true);
    EXPECT_EQ(w.crusade->RawCurrLevelIndex(), 7u);
    EXPECT_EQ(w.crusade->CrusadeMaxLevel, 6u);
    EXPECT_EQ(shopRefreshes, std::vector<Zel::Game::FunctionType>{Zel::Game::FunctionType::CrusadeShop});
    // Cleared by hand, because the win before left it set. Otherwise the check below could not
    // show that a win past the last level still asks for the chest.
    w.crusade->IsPlayEffect = false;
    w.crusade->FightResult(false, Gold(2), true);
    EXPECT_EQ(w.crusade->RawCurrLevelIndex(), 7u) << "nothing past the last level";
    EXPECT_TRUE(w.crusade->IsPlayEffect);

    // A lost fight leaves the ladder at 2 and no chest pending, although the flag was set by the
    // win before. The awards are replaced all the same: the list now starts with 3, not with an
    // amount from an earlier fight.
    w.crusade->Init(1, 6);
    w.crusade->FightResult(false, Gold(3), false);
    EXPECT_EQ(w.crusade->RawCurrLevelIndex(), 2u);
    EXPECT_FALSE(w.crusade->IsPlayEffect);
    EXPECT_EQ(w.crusade->WinAwards[0].count, 3u);
}

TEST(CrusadeProxy, TheChestsEndSaysWhetherANewPageBegins) {
    const std::string table = Levels(6);
    struct Case {
        uint32_t cleared;  // before the won fight
        bool newPage;
    };
    // The flag is true when the won level closes a page of three. Two cleared means level 3 is won
    // and the page 1 to 3 is done. One cleared means level 2, in the middle; three cleared means
    // level 4, the first of the next page.
    for (const Case& c : {Case{2, true}, Case{1, false}, Case{3, false}}) {
        ArenaWorld w(table.c_str());
        std::vector<bool> flags;
        w.crusade->resetCrusadeHandler.Add(&flags, [&](bool f) { flags.push_back(f); });
        w.crusade->Init(c.cleared, 6);
        w.crusade->FightResult(false, Gold(1), true);
        w.crusade->UpdateEffect();
        EXPECT_EQ(flags, std::vector<bool>{c.newPage}) << "level " << c.cleared + 1;
        // The first call took the pending chest down, so a second call finds nothing to finish and
        // stays silent. A repeated notice would make listeners reload the page twice.
        w.crusade->UpdateEffect();
        EXPECT_EQ(flags.size(), 1u) << "once per chest";
        EXPECT_FALSE(w.crusade->IsPlayEffect);
    }
}

TEST(CrusadeProxy, ResetsLeftAreFlooredAtZero) {
    struct Case {
        uint32_t vip, used, left;
    };
    // The cases imply two resets a day at VIP 0 and three at VIP 1. With three used at VIP 0, an
    // unsigned 2 - 3 would wrap to a huge number of resets left, so the result stops at 0.
    for (const Case& c : {Case{0, 0, 2}, Case{0, 1, 1}, Case{0, 2, 0}, Case{0, 3, 0}, Case{1, 1, 2}}) {
        ArenaWorld w;
        w.game->SetBaseRes(EBaseResType::VipLevel, c.vip);
        w.game->SetRefreshCount(ERefershType::Conquer, c.used);
        w.crusade->SetCrusadeResetCount();
        EXPECT_EQ(w.crusade->TodayResetCount, c.left) << c.vip << " " << c.used;
    }
}

TEST(CrusadeController, TheLoginBundleAndAResetSetTheLadder) {
    const std::string table = Levels(6);
    ArenaWorld w(table.c_str());
    P::LOBBY2CLIENT_CharInfo info;
    info.set_crusademaxid(5);
    // The message carries the last cleared level, not the current one: 4 cleared puts the ladder
    // at 5.
    info.set_crusadecurid(4);
    w.gc->charInfoModelsHandler.Invoke(info);
    EXPECT_EQ(w.crusade->RawCurrLevelIndex(), 5u);
    EXPECT_EQ(w.crusade->CrusadeMaxLevel, 5u);
    // Listening starts after the login data has been taken in, so the list holds just what the two
    // reset replies cause.
    std::vector<bool> flags;
    w.crusade->resetCrusadeHandler.Add(&flags, [&](bool f) { flags.push_back(f); });
    P::LOBBY2CLIENT_ResetExpedition_Ret refused;
    // A nonzero result is also the id of the word shown to the player. The ladder must stay where
    // it was, since the server did not reset it.
    refused.set_ret(373);
    w.Deliver(P::LOBBY2CLIENT_RESET_EXPEDITION_RET, refused);
    EXPECT_EQ(w.crusade->RawCurrLevelIndex(), 5u);
    EXPECT_EQ(w.FlyTexts().back(), w.Word(373));
    P::LOBBY2CLIENT_ResetExpedition_Ret ok;
    ok.set_ret(0);
    // The reply brings the number of resets used. It is stored as the count for Conquer and the
    // resets left are worked out from it: 2 - 1 = 1. The ladder returns to level 1 while the best
    // of 5 is kept, so cleared levels can still be swept.
    ok.set_refreshtimes(1);
    w.Deliver(P::LOBBY2CLIENT_RESET_EXPEDITION_RET, ok);
    EXPECT_EQ(w.crusade->RawCurrLevelIndex(), 1u);
    EXPECT_EQ(w.crusade->CrusadeMaxLevel, 5u);
    EXPECT_EQ(w.game->GetRefreshCount(ERefershType::Conquer), 1u);
    EXPECT_EQ(w.crusade->TodayResetCount, 1u);
    // A single entry shows that the refused reply announced nothing, and its true value tells
    // listeners to start a new page.
    EXPECT_EQ(flags, std::vector<bool>{true});
}

TEST(CrusadeController, TheBattleNamesTheShownLevelAndAResultAdvancesIt) {
    const std::string table = Levels(6);
    ArenaWorld w(table.c_str());
    w.crusade->Init(1, 3);
    auto& links = Zel::Battle::Controller::BattleReportLinks::Get();
    // The links are callable members reached through a shared object. They are checked before use
    // because calling an empty function object would throw and hide the real failure.
    ASSERT_TRUE(links.crusadeCurrLevelIndex);
    EXPECT_EQ(links.crusadeCurrLevelIndex(), std::optional<uint32_t>(2));
    ASSERT_TRUE(links.doCrusadeResult);
    // The arguments reach the report as level, win, sweep and skip. The report and the reply that
    // follows move the ladder from 2 to 3 together, so one win is counted once.
    links.doCrusadeResult(2, true, false, 1);
    auto reports = w.Sent<P::CLIENT2LOBBY_ExpeditionResult>();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]->chapterid(), 2u);
    EXPECT_TRUE(reports[0]->bwin());
    EXPECT_FALSE(reports[0]->bsweep());
    EXPECT_EQ(reports[0]->isskip(), 1u);
    P::LOBBY2CLIENT_ExpeditionResult_Ret won;
    won.set_ret(0);
    won.set_bsweep(false);
    won.set_iswin(true);
    won.set_isskip(0);
    *won.mutable_sources() = Gold(50);
    w.Deliver(P::LOBBY2CLIENT_EXPEDITIONRESULT_RET, won);
    EXPECT_EQ(w.crusade->RawCurrLevelIndex(), 3u);
    EXPECT_EQ(links.crusadeCurrLevelIndex(), std::optional<uint32_t>(2)) << "until the chest has played";
    P::LOBBY2CLIENT_ExpeditionResult_Ret refused;
    refused.set_ret(55);
    refused.set_isskip(0);
    w.Deliver(P::LOBBY2CLIENT_EXPEDITIONRESULT_RET, refused);
    ASSERT_TRUE(w.Select());
    // A refused result is shown in a prompt, unlike a refused reset, which uses a flying text. The
    // ladder keeps its place at 3.
    EXPECT_EQ(w.Select()->content, w.Word(55));
    EXPECT_EQ(w.crusade->RawCurrLevelIndex(), 3u);
}

TEST(CrusadeController, AFullTeamFightsAtOnceAndFewerHeroesAskFirst) {
    struct Case {
        std::vector<uint32_t> formation;
        bool atOnce;
    };
    const Case cases[] = {
        {{1, 2, 3, 4, 5, 6}, true},
        {{1, 2, 3, 4, 5, 0}, false},  // six seats, five filled
        {{1, 2, 0, 0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        ArenaWorld w;
        w.game->SetFormation(c.formation);
        // The call returns whether the battle was asked for at once, and the automatic fight is
        // switched on in that same case. With an empty seat, both stay off and a prompt opens; its
        // confirm sends the one request that was held back.
        EXPECT_EQ(w.crusadeController->StartCrusadeBattle(true), c.atOnce);
        EXPECT_EQ(CrusadeController::AutoCrusadeFight(), c.atOnce);
        EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_GetExpeditionBattlePlayer_Req>().size(), c.atOnce ? 1u : 0u);
        if (!c.atOnce) {
            ASSERT_TRUE(w.Select());
            EXPECT_EQ(w.Select()->content, w.Word(CrusadeController::WordFewHeroes));
            w.Select()->Confirm();
            w.Step();
            EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_GetExpeditionBattlePlayer_Req>().size(), 1u);
        }
        // The switch is static and outlives the world, so it is turned off here to keep it from
        // leaking into the next case or test.
        CrusadeController::AutoCrusadeFight(false);
    }
}

TEST(CrusadeController, ABattleForALevelOffThePageEndsTheAutomaticFight) {
    const std::string table = Levels(6);
    ArenaWorld w(table.c_str());
    w.crusade->Init(0, 0);
    w.crusade->SetRobots(Robots({"A", "B", "C"}));
    CrusadeController::AutoCrusadeFight(true);
    int hidden = 0;
    w.crusadeController->masksHiddenHandler.Add(&hidden, [&] { ++hidden; });
    P::LOBBY2CLIENT_GetExpeditionBattlePlayer_Ret ret;
    ret.set_ret(0);
    // The page holds levels 1 to 3, so level 5 has no opponent on it and no battle can be set up.
    // The automatic fight must stop and the masks must be lifted once, or the screen would stay
    // blocked with nothing to wait for.
    ret.set_chapterid(5);
    ret.set_isskip(0);
    w.Deliver(P::LOBBY2CLIENT_GETEXPEDITIONBATTLEPLAYER_RET, ret);
    EXPECT_FALSE(CrusadeController::AutoCrusadeFight());
    EXPECT_EQ(hidden, 1);
}

// A sweep screen that records what the ladder tells it.
struct RecordedSweep : Zel::Crusade::Model::ISweepScreen {
    std::vector<std::pair<uint32_t, uint32_t>> levels;  // start, cleared
    int stops = 0, finishes = 0, closing = 0, closes = 0;
    void SetCrusadeClear(uint32_t start, uint32_t cleared,
                         const std::vector<Zel::Game::GameResData>&) override {
        levels.emplace_back(start, cleared);
    }
    void StopClear() override { ++stops; }
    // Counts true values alone, so a call with false leaves no mark. The same holds for closing
    // below.
    void isFinsh(bool value) override { finishes += value ? 1 : 0; }
    void isClose(bool value) override { closing += value ? 1 : 0; }
    void CloseScreen() override { ++closes; }
};

TEST(CrusadeController, ASweepReportsEachLevelAndAnEmptyOneIsRefused) {
    const std::string table = Levels(6);
    ArenaWorld w(table.c_str());
    w.crusade->Init(0, 0);
    // With a best level of 0 there is nothing to sweep, and the refusal comes back as false.
    EXPECT_FALSE(w.crusadeController->DoCrusadeAllResult()) << "nothing ever cleared";
    // The ladder stands at 2 and the best is 4, so the sweep covers levels 2, 3 and 4.
    w.crusade->Init(1, 4);
    RecordedSweep screen;
    w.crusade->SetSweepScreen(&screen);
    ASSERT_TRUE(w.crusadeController->DoCrusadeAllResult());
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_ExpeditionResultSweep_Req>().size(), 1u);
    P::LOBBY2CLIENT_ExpeditionResultSweep_Ret ret;
    ret.set_ret(0);
    for (uint32_t level : {2u, 3u, 4u}) {
        auto* e = ret.add_info();
        e->set_chapterid(level);
        e->set_win(true);
        *e->mutable_sources() = Gold(level);
    }
    w.Deliver(P::LOBBY2CLIENT_EXPEDITIONRESULTSWEEP_RET, ret);
    // The start stays at 2 in each call while the cleared level climbs, which lets a screen work
    // out the row as cleared minus start: 0, 1, 2.
    EXPECT_EQ(screen.levels, (std::vector<std::pair<uint32_t, uint32_t>>{{2, 2}, {2, 3}, {2, 4}}));
    EXPECT_EQ(screen.finishes, 1);
    EXPECT_EQ(screen.closing, 1);
    EXPECT_EQ(screen.stops, 1);
    EXPECT_EQ(w.crusade->RawCurrLevelIndex(), 5u);

    // Set by hand so that the check below proves the empty reply takes it down. Left set, the flag
    // would say a sweep is still under way.
    w.crusade->OpenClear = true;
    P::LOBBY2CLIENT_ExpeditionResultSweep_Ret empty;
    empty.set_ret(0);
    w.Deliver(P::LOBBY2CLIENT_EXPEDITIONRESULTSWEEP_RET, empty);
    EXPECT_EQ(w.FlyTexts().back(), w.Word(106));
    EXPECT_FALSE(w.crusade->OpenClear);
    // The model holds a plain pointer to a local that is destroyed before the world, so the
    // pointer is taken back first.
    w.crusade->SetSweepScreen(nullptr);
}

}  // namespace
