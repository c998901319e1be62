// The territory in the local run: the main screen's battle button opens the mode hub, whose territory card
// opens the manors; the first manor's boss is fought in a real battle, and back on the territory screen the
// conquered manor is patrolled by a hero with a chosen mode and length while the dev server's events come in.
// And the dev server's territory answers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "devserver/DevServer.h"
#include "devserver/features/TerritoryFeature.h"
#include "protocol/Codec.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/territory.pb.h"
#include "tests/support/LocalClient.h"
#include "tests/support/SourcePaths.h"

namespace {

namespace fs = std::filesystem;
namespace P = Zel::Protocol;
using TestSupport::AppDir;
using Zel::DevServer::TerritoryFeature;

// The script goes through a whole cycle of one manor: conquest, patrol, events, claim, and free
// again. The screen counts from zero and the server from one, so tile p0 is manor 1 in the log,
// and p1 becomes the next target once it is won.
TEST(TerritoryLocalRun, TheHubsCardLeadsToAManorWonInBattleThenPatrolledWithHeroModeAndLength) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    const fs::path dir = fs::temp_directory_path() / ("zel-territory-localrun-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string t = "/Main/ui/territory/";
    // The fight is a real battle and not a replay, hence the long limit for the result screen. The
    // press on its background closes it and leads back to the territory.
    std::string script =
        "press /Main/ui/mainui/main_ui_view/btnCopy\nviews\n"
        "press /Main/ui/map_new/select_battle_type_view/core/cards/card7\nviews\n"
        "press " +
        t +
        "territory_main_view/core/positions/p0/tile\nviews\n"
        "press " +
        t +
        "territory_info_view/core/boss/btnFight\n"
        "until 60 ui/battle/battle_view\n"
        "until 240 /Main/ui/battle/battle_result_view\nwait 3\n"
        "press /Main/ui/battle/battle_result_view/bg\n";
    // Back on the territory screen: the next manor is the target now.
    script += "until 120 " + t + "territory_main_view/core/positions/p1/tile/nextTarget\nviews\n";
    // Hero, mode and length are all picked before the start button, since the patrol request
    // carries the three together. The mode window is closed first because the length and start
    // buttons belong to the window beneath it.
    script += "press " + t +
              "territory_main_view/core/positions/p0/tile\nviews\n"
              "press " +
              t +
              "territory_info_view/core/btnChooseHero\nviews\n"
              "press " +
              t +
              "choose_patrol_hero_view/core/heroes/grid/hero0\n"
              "press " +
              t +
              "choose_patrol_hero_view/core/btnConfirm\n"
              "press " +
              t +
              "territory_info_view/core/options/btnMode\n"
              "press " +
              t +
              "choose_patrol_mode_view/core/mode1\n"
              "press " +
              t +
              "choose_patrol_mode_view/core/btnClose\n"
              "press " +
              t +
              "territory_info_view/core/options/length0\n"
              "press " +
              t + "territory_info_view/core/options/btnStart\n";
    // Two events of the running patrol, then its end, and the claim: the manor is free again, with the hero
    // still picked for the next patrol.
    script += "until 30 " + t + "territory_info_view/core/patrol/events/table/event1\nscreen\n";
    // The wait is for the enabled state and not just for the button, as the claim is possible only
    // after the patrol's end. The options coming back afterwards show that the manor is free.
    script += "until 40 " + t +
              "territory_info_view/core/patrol/btnReceive/enabled\n"
              "press " +
              t +
              "territory_info_view/core/patrol/btnReceive\n"
              "until 30 " +
              t + "territory_info_view/core/options\nviews\n";
    TestSupport::ClientRun run = TestSupport::RunLocalClient(
        dir / "data", script, "", std::string(ZEL_SOURCE_DIR) + "/devserver/data/local.json", 200);
    const std::string& out = run.out;
    EXPECT_EQ(run.status, 0) << out;
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
    TestSupport::ExpectInOrder(
        out,
        {"ui/map_new/select_battle_type_view",
         "pressed /Main/ui/map_new/select_battle_type_view/core/cards/card7",
         "ui/territory/territory_main_view", "ui/territory/territory_info_view",
         "shown \"ui/battle/battle_view\"", "shown \"/Main/ui/battle/battle_result_view\"",
         "shown \"" + t + "territory_main_view/core/positions/p1/tile/nextTarget\"",
         "ui/territory/choose_patrol_hero_view", "pressed " + t + "territory_info_view/core/options/btnStart",
         "shown \"" + t + "territory_info_view/core/patrol/events/table/event1\"",
         "shown \"" + t + "territory_info_view/core/patrol/btnReceive/enabled\""});
    // The log and the countdowns of the running patrol.
    const size_t dump = out.find("> screen");
    ASSERT_NE(dump, std::string::npos) << out;
    // Here the command after the dump is an until and not a press, so the slice ends at that word.
    // Inserting another command between them would let its output into the slice.
    const std::string patrol = out.substr(dump, out.find("> until", dump) - dump);
    EXPECT_NE(patrol.find("found Iron Ore x1 on patrol"), std::string::npos) << patrol;
    // The text is matched only up to the minutes, because the seconds depend on the moment of the
    // dump.
    EXPECT_NE(patrol.find("text=\"Patrol ends in 00:"), std::string::npos) << patrol;
    EXPECT_NE(patrol.find("text=\"Next reward in 00:"), std::string::npos) << patrol;

    const std::string dev = TestSupport::DevServerLog(dir / "data");
    // The picks also shift by one on their way: mode1 arrives as gains 2 and length0 as time 1.
    // The two events have to be logged before the rewards are received.
    TestSupport::ExpectInOrder(
        dev, {"territory: battle for manor 1", "territory: manor 1 conquered", "with gains 2 and time 1",
              "territory: event 1 of manor 1", "territory: event 2 of manor 1",
              "territory: rewards of 1 patrols received"});
    std::error_code ec;
    fs::remove_all(dir, ec);
}

// --- the dev server's side

struct TerritoryDevServer : ::testing::Test {
    std::unique_ptr<TerritoryFeature> feature = std::make_unique<TerritoryFeature>();
    Zel::DevServer::DevAccount account;
    std::mutex lock;  // the feature's clock pushes from its own thread
    // Holds the command id and the body of every frame in order of arrival, replies and pushed
    // events alike. Access goes through the lock.
    std::vector<std::pair<uint32_t, std::string>> frames;

    void SetUp() override {
        // The values are small so that the test stays short: the first patrol length is 2 seconds,
        // with an event each second. An event gives two of item 5001 and a conquest one, so the
        // two sources can be told apart by their amounts.
        feature->Configure(nlohmann::json::parse(R"({"territory": {"manors": 2, "lengths": [2, 5],
            "eventSeconds": 1, "eventRewards": [[5001, 2]], "conquestRewards": [[5001, 1]],
            "friends": [{"charId": 2001, "name": "Bea", "passed": 2, "offlineAgo": 60,
                         "patrols": [{"manor": 1, "hero": 102, "riot": true}]}]}})"));
        // Events belong to no request and so have no reply function; they come through this
        // callback and land in the same list as the replies.
        feature->broadcast = [this](std::string bytes) { Keep(bytes); };
        account.accountId = 9;
        account.character.name = "Ann";
        // Hero 102 is left out on purpose, as the patrol test needs a hero that the account
        // doesn't own.
        account.character.heroes = {{101, 12, 5}, {105, 8, 3}};
    }
    void Keep(const std::string& bytes) {
        // A frame starts with a header of 8 bytes, so a shorter one has no id to read and is not
        // kept.
        ASSERT_GE(bytes.size(), 8u);
        uint32_t id = 0;
        // The id is in the second four bytes of the header. Copying it avoids a misaligned read
        // from the string's buffer.
        std::memcpy(&id, bytes.data() + 4, 4);
        std::lock_guard guard(lock);
        frames.emplace_back(id, bytes.substr(8));
    }
    template <class T>
    void Ask(uint32_t cmd, const T& req) {
        // Encodes the request and hands it straight to the feature, without a network. The feature
        // must report the command as handled; what it decided is in the reply, which Keep stores.
        // A failed assertion here leaves only this helper, and the test goes on.
        std::string body;
        P::Encode(req, &body);
        ASSERT_TRUE(feature->OnRequest(account, {cmd, body}, [this](std::string bytes) { Keep(bytes); }));
    }
    template <class T>
    std::vector<T> Got(uint32_t cmd) {
        // Picks the frames with the given id and decodes them in order of arrival. Nothing is
        // removed, so a later call returns the earlier replies again, and the tests count from the
        // first request on. The caller must pair the type with its id.
        std::vector<T> out;
        std::lock_guard guard(lock);
        for (const auto& [id, body] : frames)
            if (id == cmd) {
                T m;
                // A body that can't be decoded is left out, so it shows up as a wrong count in the
                // caller's size check.
                if (P::Decode(&m, body.data(), body.size()))
                    out.push_back(m);
            }
        return out;
    }
    void Conquer(uint32_t manor, bool win = true) {
        P::CLIENT2LOBBY_AttackPlayerTerritoryResult_Req req;
        req.set_chapterid(manor);
        req.set_iswin(win);
        Ask(P::CLIENT2LOBBY_ATTACKPLAYERTERRITORYRESULT_REQ, req);
    }
    P::CLIENT2LOBBY_PatrolPlayerTerritory_Req Patrol(uint32_t manor, uint32_t hero, uint32_t time = 1) {
        // Only builds the request; the caller sends it with Ask. The default time type 1 selects
        // the first configured length, 2 seconds.
        P::CLIENT2LOBBY_PatrolPlayerTerritory_Req req;
        req.set_chapterid(manor);
        req.set_heroid(hero);
        req.set_time_type(time);
        req.set_gains_type(1);
        return req;
    }
};

TEST_F(TerritoryDevServer, ConquestIsInOrderAndAPatrolPushesEventsUntilItsRewardsAreClaimed) {
    // Manor 2 is tried before manor 1 is won, then manor 1 is lost, then won. Only the last may
    // move the progress from 0 to 1.
    Conquer(2);
    Conquer(1, false);
    Conquer(1);
    auto results =
        Got<P::LOBBY2CLIENT_AttackPlayerTerritoryResult_Ret>(P::LOBBY2CLIENT_ATTACKPLAYERTERRITORYRESULT_RET);
    // The size is asserted because the indexed reads below would otherwise run past the end of the
    // vector.
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].passed_chapterid(), 0u) << "not the next manor";
    EXPECT_EQ(results[1].passed_chapterid(), 0u) << "a lost battle";
    EXPECT_EQ(results[2].passed_chapterid(), 1u);
    EXPECT_EQ(results[2].sources_size(), 1);
    Ask(P::CLIENT2LOBBY_PATROLPLAYERTERRITORY_REQ, Patrol(2, 101));  // not conquered
    Ask(P::CLIENT2LOBBY_PATROLPLAYERTERRITORY_REQ, Patrol(1, 102));  // not owned
    Ask(P::CLIENT2LOBBY_PATROLPLAYERTERRITORY_REQ, Patrol(1, 101));
    auto patrols = Got<P::LOBBY2CLIENT_PatrolPlayerTerritory_Ret>(P::LOBBY2CLIENT_PATROLPLAYERTERRITORY_RET);
    ASSERT_EQ(patrols.size(), 3u);
    EXPECT_EQ(patrols[0].ret(), TerritoryFeature::kNotPassed);
    // A hero missing from the account gets this same code, so it doesn't prove that the hero is
    // out on a patrol.
    EXPECT_EQ(patrols[1].ret(), TerritoryFeature::kHeroPatroling);
    EXPECT_EQ(patrols[2].ret(), 0u);
    EXPECT_EQ(patrols[2].item().end_time() - patrols[2].item().begin_time(), 2u);
    P::CLIENT2LOBBY_GetPlayerTerritoryReward_Req claim;
    // Zero names no single manor; the reply lists the ones whose rewards were paid, here manor 1.
    claim.set_chapterid(0);
    // Sent right after the start of a patrol of 2 seconds, so it must be refused, and the patrol
    // must survive the refusal for the second claim.
    Ask(P::CLIENT2LOBBY_GETPLAYERTERRITORYREWARD_REQ, claim);  // still running
    // Polls in short steps for the end of the patrol and its event.
    for (int i = 0; i < 80 && (feature->EventsPushed() < 1 ||
                               Zel::DevServer::NowSeconds() < patrols[2].item().end_time());
         ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // The loop gives up after 80 steps of 50 ms, about 4 seconds and so twice the patrol's length.
    // This check turns a missing event into a failure instead of an endless wait.
    ASSERT_GE(feature->EventsPushed(), 1u);
    auto events =
        Got<P::LOBBY2CLIENT_PlayerTerritoryNewEvent_Ntf>(P::LOBBY2CLIENT_PLAYERTERRITORYRNEWEVENT_NTF);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0].chapterid(), 1u);
    EXPECT_EQ(events[0].event(0).sources(0).sourcenum(), 2u);
    Ask(P::CLIENT2LOBBY_GETPLAYERTERRITORYREWARD_REQ, claim);
    auto rewards =
        Got<P::LOBBY2CLIENT_GetPlayerTerritoryReward_Ret>(P::LOBBY2CLIENT_GETPLAYERTERRITORYREWARD_RET);
    // Both claims are counted: the early one at index 0 and the one after the patrol's end at
    // index 1.
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].ret(), TerritoryFeature::kNotOver);
    EXPECT_EQ(rewards[1].ret(), 0u);
    ASSERT_EQ(rewards[1].chapterid_size(), 1);
    EXPECT_EQ(rewards[1].chapterid(0), 1u);
    // One item from the conquest and two from the first event make 3. It is a lower bound because
    // a second event within the 2 seconds would add two more.
    EXPECT_GE(account.character.items[5001], 3u)
        << "the conquest's item and the patrol's through the items' store";
}

TEST_F(TerritoryDevServer, FriendsTheirRiotAndItsSuppression) {
    Ask(P::CLIENT2LOBBY_GETFRIENDTERRITORYLIST_REQ, P::CLIENT2LOBBY_GetFriendTerritoryList_Req());
    auto list = Got<P::LOBBY2CLIENT_GetFriendTerritoryList_Ret>(P::LOBBY2CLIENT_GETFRIENDTERRITORYLIST_RET);
    ASSERT_EQ(list.size(), 1u);
    ASSERT_EQ(list[0].item_size(), 1);
    // The count comes from the single configured patrol marked as a riot.
    EXPECT_EQ(list[0].item(0).territoryriotcount(), 1u);
    EXPECT_GT(list[0].item(0).offlinetime(), 0u);
    P::CLIENT2LOBBY_SuppressFriendTerritory_Req s;
    s.set_charid(2001);
    s.set_chapterid(1);
    // The same request goes out twice: the first ends the riot and counts as one suppression, the
    // second finds none left and must be refused.
    Ask(P::CLIENT2LOBBY_SUPPRESSFRIENDTERRITORY_REQ, s);
    Ask(P::CLIENT2LOBBY_SUPPRESSFRIENDTERRITORY_REQ, s);
    auto done = Got<P::LOBBY2CLIENT_SuppressFriendTerritory_Ret>(P::LOBBY2CLIENT_SUPPRESSRRIENDTERRITORY_RET);
    ASSERT_EQ(done.size(), 2u);
    EXPECT_EQ(done[0].ret(), 0u);
    EXPECT_EQ(done[0].suppresstimes(), 1u);
    EXPECT_NE(done[1].ret(), 0u) << "the riot is over";
}

TEST(TerritoryDevServerData, AMalformedTerritoryKeyIsRefusedWithItsReason) {
    // The one object is used for all four calls, so the last also shows that a refused
    // configuration doesn't block a later valid one.
    TerritoryFeature feature;
    EXPECT_THROW(feature.Configure(nlohmann::json::parse(R"({"territory": []})")), std::runtime_error);
    EXPECT_THROW(feature.Configure(nlohmann::json::parse(R"({"territory": {"lengths": []}})")),
                 std::runtime_error);
    // A reward is a pair of item and amount; a list with one number lacks the second.
    EXPECT_THROW(feature.Configure(nlohmann::json::parse(R"({"territory": {"eventRewards": [[1]]}})")),
                 std::runtime_error);
    // The other keys may be left out, as the number of manors alone is accepted.
    EXPECT_NO_THROW(feature.Configure(nlohmann::json::parse(R"({"territory": {"manors": 2}})")));
}

}  // namespace
