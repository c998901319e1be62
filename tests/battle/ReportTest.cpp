// The outcome report of every mode that has one, from a headless fight: the request the battle sends at its
// end.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "BattleTestWorld.h"
#include "campaign/map/MapController.h"
#include "engine/Log.h"
#include "social/guild/GuildController.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace BattleTest;
using Zel::Battle::Controller::BattleReportLinks;
using E = Zel::Game::EMapSubType;

using LogCapture = ZelTest::LogCapture;

// The report links are reached through a static Get(), so a hook set by one test would still be
// there for the next. Clearing them on the way in and out keeps the tests independent. Many hooks
// capture a test's locals by reference, so none may stay installed after that test returns. Each
// test declares this guard first, which makes it the last local to be destroyed.
struct LinksReset {
    LinksReset() { BattleReportLinks::Reset(); }
    ~LinksReset() { BattleReportLinks::Reset(); }
};

// A fight of the fixture's two-stage map played as a battle of `type`: three heroes against two wolves given
// by the set-up, won; or lost at once on a map whose stage time is 0. Runs to the end delegate and returns
// what was sent.
std::vector<std::string> Fight(E type, bool strong, const std::function<void(BattleWorld&)>& midway = {},
                               const std::function<void(BattleWorld&)>& before = {}) {
    // The world lives only for this call. Whatever a test adds to it in `before` is gone when
    // Fight returns, and only the sent messages are copied out.
    BattleWorld world;
    // Runs before the battle is opened, so a test can put controllers in place that the battle
    // should find.
    if (before)
        before(world);
    // Map 104 gives the won fight and map 103 the lost one. The id also shows up in reports that
    // carry the map, as in the guild raid's mapId.
    auto info = BattleWorld::StartInfo(strong ? 104 : 103, 11);
    info->eMapSubType = type;
    BattleWorld::AddDefaultHeroes(*info);
    auto wolf = Zel::Hero::Model::MonsterData::GetMonsterData(3001);
    Zel::Game::PropertyData none;
    // The wolves stand in slots 0 and 1. The raid report and the world boss tests depend on these
    // slots, so moving them changes the expected values there.
    info->enemySoldierInfoList = {std::make_shared<BattleSoldierInfo>(wolf, none, none, 0, true),
                                  std::make_shared<BattleSoldierInfo>(wolf, none, none, 1, true)};
    world.Open(info);
    if (midway) {
        // 120 frames of 1/30 s put the callback four seconds into the fight. It needs a strong
        // fight, because the weak one is lost at once and would leave nothing to interrupt.
        world.Step(1.0 / 30, 30 * 4);
        midway(world);
    }
    // An EXPECT, because gtest's fatal ASSERT macros only work in functions returning void. A
    // fight that never ends is therefore reported here, and the caller still gets what was sent so
    // far.
    EXPECT_TRUE(world.RunToEnd()) << static_cast<int>(type);
    return world.sent;
}

// True when every part occurs somewhere in the text, in whatever order; an empty list is true as
// well. The match is case sensitive, which matters because the city request spells its field isWin
// and the others iswin.
bool Has(const std::string& text, std::initializer_list<const char*> parts) {
    for (const char* p : parts)
        if (text.find(p) == std::string::npos)
            return false;
    return true;
}

TEST(Report, EachModeSendsItsResultWithTheOutcome) {
    LinksReset reset;
    auto& links = BattleReportLinks::Get();
    // The dragon search and the territory need to know what was fought before they can report. The
    // hooks that would send a result are left empty here, so the battle has to send the request
    // itself.
    links.searchDragonCurrSearchID = [] { return std::optional<uint32_t>(31); };
    links.territoryChapterId = [] { return std::optional<uint32_t>(4); };
    // The initializer_list members only view their arrays. Brace initialisation of this aggregate
    // makes those arrays live as long as `cases`; giving Case a constructor would end that and
    // leave the lists dangling.
    struct Case {
        E type;
        bool strong;
        const char* message;
        std::initializer_list<const char*> fields;
    };
    const Case cases[] = {
        {E::Guild_War, false, "CLIENT2LOBBY_AttackGuildWarEnemyResult_Req", {"iswin: false"}},
        {E::ServerJiFenWar, true, "CLIENT2LOBBY_ServerWarAttackResult_Req", {"iswin: true", "isSkip: 0"}},
        {E::ServerZhengbaWar, false, "CLIENT2LOBBY_ServerWarAttackResult_Req", {"iswin: false"}},
        {E::SearchDragonPlayer,
         true,
         "CLIENT2LOBBY_SearchTombEventDone_Req",
         {"choose: 1", "iswin: true", "tomb_id: 31", "isboss: false"}},
        {E::SearchDragonBoss,
         false,
         "CLIENT2LOBBY_SearchTombEventDone_Req",
         {"iswin: false", "tomb_id: 31", "isboss: true"}},
        {E::Territory, true, "CLIENT2LOBBY_AttackPlayerTerritoryResult_Req", {"chapterid: 4", "iswin: true"}},
        {E::Ghost, false, "CLIENT2LOBBY_GeneralExerciseResult_Req", {"iswin: false"}},
        {E::CenterCity, true, "Client2Lobby_AttackCityResult_Req", {"isWin: true"}},
        {E::Uncharted, false, "CLIENT2LOBBY_AttackSecretHoleResult_Req", {"iswin: false"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> sent = Fight(c.type, c.strong);
        // Stops the test before sent[0] is read from an empty list, and also catches a result that
        // is sent twice.
        ASSERT_EQ(sent.size(), 1u) << static_cast<int>(c.type);
        // The text starts with the full message name followed by a space, so cutting at the first
        // space allows an exact comparison instead of a search.
        EXPECT_EQ(sent[0].substr(0, sent[0].find(' ')), std::string("Zel.Protocol.") + c.message) << sent[0];
        EXPECT_TRUE(Has(sent[0], c.fields)) << sent[0];
    }
}

// The expedition and the treasure robbing send their results themselves: the battle hands them the outcome.
TEST(Report, TheExpeditionAndTheTreasureRobbingReportThroughTheirModes) {
    LinksReset reset;
    auto& links = BattleReportLinks::Get();
    links.crusadeCurrLevelIndex = [] { return std::optional<uint32_t>(7); };
    // The target only has to be present: its two numbers do not appear in the recorded calls.
    links.treasureTarget = [] { return std::optional<BattleReportLinks::TreasureTarget>({{121, 55}}); };
    std::vector<std::string> calls;
    // Flags are written as 1 or 0, so "crusade 7 1 0 0" reads as level 7, won, no sweep, nothing
    // skipped.
    links.doCrusadeResult = [&](uint32_t level, bool won, bool sweep, uint32_t skipped) {
        calls.push_back("crusade " + std::to_string(level) + " " + std::to_string(won) + " " +
                        std::to_string(sweep) + " " + std::to_string(skipped));
    };
    links.requestTreasureBattleEnd = [&](bool won, bool skipped) {
        calls.push_back("treasure " + std::to_string(won) + " " + std::to_string(skipped));
    };
    EXPECT_TRUE(Fight(E::Expedition, true).empty());
    EXPECT_TRUE(Fight(E::Expedition, false).empty());
    EXPECT_TRUE(Fight(E::Treasure, true).empty());
    // The same strong set-up as the fight before it, but skipped after four seconds. It then
    // counts as not won and skipped, hence "treasure 0 1".
    EXPECT_TRUE(Fight(E::Treasure, true, [](BattleWorld& w) {
                    w.battle->EndBattle(EBattleEndType::Skip, 0);
                }).empty());
    EXPECT_EQ(calls, (std::vector<std::string>{"crusade 7 1 0 0", "crusade 7 0 0 0", "treasure 1 0",
                                               "treasure 0 1"}));
}

// The guild war, the dragon search, the territory, the ghost mode, the city war and the uncharted elite
// fights send their results themselves once they are there: the battle hands them the outcome and sends
// nothing of its own.
TEST(Report, ModesThatSendTheirOwnResultsAreHandedTheOutcome) {
    LinksReset reset;
    auto& links = BattleReportLinks::Get();
    links.searchDragonCurrSearchID = [] { return std::optional<uint32_t>(31); };
    links.territoryChapterId = [] { return std::optional<uint32_t>(4); };
    std::vector<std::string> calls;
    // Makes a hook for the modes that are told only whether the fight was won. `mode` is kept as a
    // pointer, so it must be given a string literal.
    auto record = [&calls](const char* mode) {
        return [&calls, mode](bool won) { calls.push_back(std::string(mode) + " " + std::to_string(won)); };
    };
    links.sendGuildWarResultRequest = record("guild war");
    links.sendEndTerritoryBattleRequest = record("territory");
    links.ghostDoAttackEnd = record("ghost");
    links.sendMsgAttackCityResult = record("city");
    links.doAttackEliteEnd = record("elite");
    links.doGetSearchEventDone = [&](uint32_t search, uint32_t choose, bool won, bool boss) {
        calls.push_back("search " + std::to_string(search) + " " + std::to_string(choose) + " " +
                        std::to_string(won) + " " + std::to_string(boss));
    };
    // The fights append to one list, so their order here must match the expected calls below.
    for (auto [type, strong] : {std::pair{E::Guild_War, false}, std::pair{E::Territory, true},
                                std::pair{E::Ghost, false}, std::pair{E::CenterCity, true},
                                std::pair{E::SearchDragonPlayer, true}, std::pair{E::SearchDragonBoss, false},
                                std::pair{E::UnchartedElite, true}, std::pair{E::UnchartedElite, false}})
        EXPECT_TRUE(Fight(type, strong).empty()) << static_cast<int>(type);
    EXPECT_EQ(calls, (std::vector<std::string>{"guild war 0", "territory 1", "ghost 0", "city 1",
                                               "search 31 1 1 0", "search 31 1 0 1", "elite 1", "elite 0"}));
}

TEST(Report, ASkippedFightSaysSo) {
    LinksReset reset;
    // The counterpart of the ServerJiFenWar case above, which runs its course and reports isSkip:
    // 0.
    auto sent =
        Fight(E::ServerJiFenWar, true, [](BattleWorld& w) { w.battle->EndBattle(EBattleEndType::Skip, 0); });
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find("isSkip: 1"), std::string::npos) << sent[0];
}

TEST(Report, AGuildRaidReportsEachSlotsHpAtTheEndThroughTheGuild) {
    LinksReset reset;
    auto sent = Fight(E::Guild, false, {}, [](BattleWorld& w) {
        w.managers->AddComponent<Zel::Guild::Controller::GuildController>();
        // One frame passes between adding the guild controller and opening the battle. The guild
        // war test below checks that the guild's sender is installed by then.
        w.Step(1.0 / 30);
    });
    ASSERT_EQ(sent.size(), 1u);
    const std::string& r = sent[0];
    EXPECT_NE(r.find("Zel.Protocol.CLIENT2LOBBY_AttackGuildMapResult_Req"), std::string::npos);
    EXPECT_NE(r.find("mapId: 103"), std::string::npos);
    EXPECT_NE(r.find("iswin: false"), std::string::npos);
    // Counts the blocks by resuming the search one character past each match. The raid report
    // lists six slots even though only two wolves fought, so empty slots must be written too.
    size_t monsters = 0;
    for (size_t at = r.find("monster {"); at != std::string::npos; at = r.find("monster {", at + 1))
        ++monsters;
    EXPECT_EQ(monsters, 6u);
    // Both wolves survive the lost fight untouched: their slots carry their hp left and their hp at the
    // start.
    EXPECT_NE(r.find("monster { monster_id: 0 hp_per: 600 hp_max: 600 }"), std::string::npos) << r;
    EXPECT_NE(r.find("monster { monster_id: 1 hp_per: 600 hp_max: 600 }"), std::string::npos) << r;
    EXPECT_NE(r.find("monster { monster_id: 5 }"), std::string::npos) << r;  // nobody in slot 5
}

TEST(Report, AGuildWarFightsResultGoesThroughTheGuild) {
    LinksReset reset;
    auto sent = Fight(E::Guild_War, false, {}, [](BattleWorld& w) {
        w.managers->AddComponent<Zel::Guild::Controller::GuildController>();
        w.Step(1.0 / 30);
        EXPECT_TRUE(BattleReportLinks::Get().sendGuildWarResultRequest) << "the guild installs its sender";
    });
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find("Zel.Protocol.CLIENT2LOBBY_AttackGuildWarEnemyResult_Req"), std::string::npos);
    EXPECT_NE(sent[0].find("iswin: false"), std::string::npos) << sent[0];
    // The world, and the guild with it, went away when Fight returned, while `reset` has not yet
    // cleared anything. An empty hook here is therefore the guild's own doing.
    EXPECT_FALSE(BattleReportLinks::Get().sendGuildWarResultRequest) << "withdrawn with the guild";
}

TEST(Report, AGuildRaidWithoutTheGuildSendsNothingAndSaysSo) {
    LinksReset reset;
    LogCapture log;
    EXPECT_TRUE(Fight(E::Guild, false).empty());
    EXPECT_TRUE(log.Contains("battle outcome not sent: no guild to report the raid battle to"));
}

TEST(Report, AWorldBossFightReportsItsDamageNeverBelowZero) {
    LinksReset reset;
    // Starts at a value that no case expects. The cases then expect 5000, 4400 and 0, all
    // different, so a hook that is not called fails instead of passing on an old value.
    uint64_t harm = 999;
    auto& links = BattleReportLinks::Get();
    links.worldBossHarm = [&](uint64_t h) { harm = h; };
    std::vector<std::string> calls;
    // The parameter `harm` hides the outer variable, which is not captured here. Only
    // worldBossHarm writes the outer one, so the two paths are checked separately.
    links.sendMsgArmyBossBattleEnd = [&calls](bool won, uint64_t left, uint64_t harm, uint64_t owner,
                                              bool skipped) {
        calls.push_back(std::to_string(won) + " " + std::to_string(left) + " " + std::to_string(harm) + " " +
                        std::to_string(owner) + " " + std::to_string(skipped));
    };
    // With 600 hp left, a boss of 5000 gives 5000 - 600 = 4400. A boss of 10 would give 10 - 600,
    // which wraps to a huge number in uint64_t, so 0 is expected. The owner 77 must come through
    // unchanged.
    struct Case {
        bool strong;
        uint64_t curHealth;
        uint64_t harm;
        const char* call;  // won, left, harm, owner, skipped
        const char* note;
    };
    // Only the boss's own health is left over (the wolf of slot 0, 600 hp); its guard of slot 1 is not part
    // of the boss's health.
    for (const Case& c :
         {Case{true, 5000, 5000, "1 0 5000 77 0", "won: the whole health"},
          Case{false, 5000, 4400, "0 600 4400 77 0", "lost: health minus what is left"},
          Case{false, 10, 0, "0 600 0 77 0",
               "lost against a boss the server says is almost dead: 0, not a wrapped number"}}) {
        calls.clear();
        // Installed anew for each case because it reads that case's health through a reference to
        // `c`.
        links.currentAttackWorldBossInfo = [&] {
            return std::optional<BattleReportLinks::WorldBossTarget>({{c.curHealth, 77}});
        };
        EXPECT_TRUE(Fight(E::WorldBoss, c.strong).empty())
            << c.note << ": the world boss sends, not the battle";
        EXPECT_EQ(harm, c.harm) << c.note;
        EXPECT_EQ(calls, std::vector<std::string>{c.call}) << c.note;
    }
}

TEST(Report, AWorldBossFightWithoutTheWorldBossSendsNothingAndSaysSo) {
    LinksReset reset;
    // The target is known here and only the sender is absent, so this reaches a later point than
    // the test in which no mode has said what was fought.
    BattleReportLinks::Get().currentAttackWorldBossInfo = [] {
        return std::optional<BattleReportLinks::WorldBossTarget>({{5000, 77}});
    };
    LogCapture log;
    EXPECT_TRUE(Fight(E::WorldBoss, false).empty());
    EXPECT_TRUE(log.Contains("battle outcome not sent: no world boss to report the battle to"));
}

TEST(Report, AWorldBossFightsEndGoesThroughTheWorldBoss) {
    LinksReset reset;
    auto& links = BattleReportLinks::Get();
    links.currentAttackWorldBossInfo = [] {
        return std::optional<BattleReportLinks::WorldBossTarget>({{5000, 77}});
    };
    std::vector<std::string> calls;
    // worldBossHarm stays unset in this test, which shows that the outcome is handed over without
    // it.
    links.sendMsgArmyBossBattleEnd = [&calls](bool won, uint64_t left, uint64_t harm, uint64_t owner,
                                              bool skipped) {
        calls.push_back(std::to_string(won) + " " + std::to_string(left) + " " + std::to_string(harm) + " " +
                        std::to_string(owner) + " " + std::to_string(skipped));
    };
    EXPECT_TRUE(Fight(E::WorldBoss, false).empty());
    EXPECT_TRUE(Fight(E::WorldBoss, true).empty());
    EXPECT_EQ(calls, (std::vector<std::string>{"0 600 4400 77 0", "1 0 5000 77 0"}));
}

TEST(Report, AModeThatHasNotSaidWhatWasFoughtSendsNothing) {
    LinksReset reset;
    for (E type :
         {E::Expedition, E::Treasure, E::SearchDragonPlayer, E::Territory, E::WorldBoss, E::UnchartedElite}) {
        // A new capture for each mode, so that a line logged for an earlier mode cannot satisfy
        // the check for a later one.
        LogCapture log;
        EXPECT_TRUE(Fight(type, true).empty()) << static_cast<int>(type);
        EXPECT_TRUE(log.Contains("battle outcome")) << static_cast<int>(type);
    }
}

TEST(Report, ACampaignReportKeepsTheStarsInTheFormationController) {
    LinksReset reset;
    // Builds its own world instead of using Fight, because the controller must still be alive
    // after the battle to have its stars read.
    BattleWorld world;
    auto* formation = world.managers->AddComponent<Zel::Map::Controller::MapController>();
    auto info = BattleWorld::StartInfo(101, 5);
    BattleWorld::AddDefaultHeroes(*info);
    world.Open(info);
    ASSERT_TRUE(world.RunToEnd());
    ASSERT_EQ(world.sent.size(), 1u);
    // Rules out a star count of 0, with which the comparison below could pass although no stars
    // were ever stored.
    EXPECT_GT(formation->_Star(), 0u);
    EXPECT_NE(world.sent[0].find("evaluation: " + std::to_string(formation->_Star())), std::string::npos);
}

TEST(Report, PkAndTeamWarBattlesReportNothing) {
    LinksReset reset;  // (a raid battle never ends by itself; that it reports nothing is a raid test)
    // Fight also expects the end to be reached, so an empty list means a finished battle that sent
    // nothing, not one still running.
    for (E type : {E::PK, E::ServerTeamWar}) EXPECT_TRUE(Fight(type, true).empty()) << static_cast<int>(type);
}

}  // namespace
