// The team raid in the local run: the main screen's battle button opens the mode hub, whose raid card opens
// the lobby; a room made from the create screen fills with a nearby player, the leader starts it and the
// raid battle runs from boss to boss on the dev server's restart notices. And the dev server's raid answers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <thread>

#include "devserver/DevServer.h"
#include "devserver/features/RaidFeature.h"
#include "protocol/Codec.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/raid.pb.h"
#include "tests/support/LocalClient.h"

namespace {

namespace fs = std::filesystem;
namespace P = Zel::Protocol;
using TestSupport::AppDir;
using Zel::DevServer::RaidFeature;

TEST(RaidLocalRun, TheHubsRaidCardLeadsToARoomThatFillsStartsAndFightsBossAfterBoss) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    // The process id keeps runs of different processes apart, and clearing the folder first drops
    // what an earlier process with the same id left behind.
    const fs::path dir = fs::temp_directory_path() / ("zel-raid-localrun-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string lobby = "/Main/ui/team_battle/team_battle_main_view/core/";
    const std::string room = "/Main/ui/team_battle/team_battle_room_view/core/";
    std::string script =
        "press /Main/ui/mainui/main_ui_view/btnCopy\nviews\n"
        "press /Main/ui/map_new/select_battle_type_view/core/cards/card6\nviews\n"
        "press " +
        lobby +
        "btn_create\nwait 0.5\nviews\n"
        "press /Main/ui/team_battle/create_team_battle_room_view/core/btnSure\n";
    // The nearby player joins a second after the room is made.
    script += "until 60 text=\"Bea\"\nviews\n";
    // This dump must come before the start button is pressed: the first "> screen" in the output
    // is later read as the room, the last one as the battle. Starting raises a confirmation, which
    // has to be pressed too before the countdown begins.
    script += "screen\npress " + room + "btnStart\npress /Main/ui/alert/select_view/core/btnConfirm\n";
    // Countdown, scene load and the first boss, however long they take here.
    script += "until 240 Boss beaten - rewards:\nviews\n";
    // The tally of the rewards so far, over the battle.
    script += "press /Main/ui/team_battle/team_battle_view/btnReward\nwait 0.5\nscreen\n";
    TestSupport::ClientRun run = TestSupport::RunLocalClient(dir / "data", script);
    const std::string& out = run.out;
    EXPECT_EQ(run.status, 0) << out;
    TestSupport::ExpectInOrder(
        out, {"pressed /Main/ui/mainui/main_ui_view/btnCopy", "ui/map_new/select_battle_type_view",
              "pressed /Main/ui/map_new/select_battle_type_view/core/cards/card6",
              "ui/team_battle/team_battle_main_view", "pressed " + lobby + "btn_create",
              "ui/team_battle/create_team_battle_room_view",
              "pressed /Main/ui/team_battle/create_team_battle_room_view/core/btnSure",
              "ui/team_battle/team_battle_room_view", "pressed " + room + "btnStart",
              "ui/team_battle/team_battle_view"});
    // The room showed the player and the nearby player who joined.
    const size_t roomDump = out.find("> screen");
    ASSERT_NE(roomDump, std::string::npos) << out;
    // The slice runs from the room's dump to the next press, so a name printed elsewhere in the
    // output cannot satisfy the checks below. If no press follows, the length overshoots and
    // substr simply takes the rest.
    const std::string slots = out.substr(roomDump, out.find("> press", roomDump) - roomDump);
    EXPECT_NE(slots.find("text=\"Ann\""), std::string::npos) << slots;
    EXPECT_NE(slots.find("text=\"Bea\""), std::string::npos) << slots;
    // The battle screen: bosses beaten and their rewards in the raid's chat.
    const size_t last = out.rfind("> screen");
    // The last dump is taken after the tally was opened, so it holds the chat and the reward
    // window together.
    ASSERT_NE(last, std::string::npos);
    const std::string battle = out.substr(last);
    std::smatch beaten;
    // The match has to be asserted, since std::stoi would throw on the empty capture of a failed
    // search. The battle runs on while the script works, so the count is only required to be at
    // least 1.
    ASSERT_TRUE(std::regex_search(battle, beaten, std::regex("text=\"Bosses beaten ([0-9]+)\""))) << battle;
    EXPECT_GE(std::stoi(beaten[1]), 1) << battle;
    EXPECT_NE(battle.find("Boss beaten - rewards:"), std::string::npos) << battle;
    EXPECT_NE(battle.find("team_battle_reward_view/core/scroll/grid/awardItemPrefab(Clone)"),
              std::string::npos)
        << battle;

    const std::string dev = TestSupport::DevServerLog(dir / "data");
    TestSupport::ExpectInOrder(
        dev, {"raid: room list of", "raid: room of raid 1 made", "raid: Bea joined the room",
              "raid: countdown of 3 s", "raid: battle started against boss 3004",
              "raid: boss 1 beaten, next boss 3006"});
    // With an error code, a failed removal does not throw out of the test. A fatal assertion
    // returns before this point and leaves the folder, with its logs, in place.
    std::error_code ec;
    fs::remove_all(dir, ec);
}

// --- the dev server's side

struct RaidDevServer : ::testing::Test {
    std::unique_ptr<RaidFeature> feature = std::make_unique<RaidFeature>();
    Zel::DevServer::DevAccount account;
    std::mutex lock;  // the feature's clock pushes from its own thread
    // Replies and broadcasts land here together in order of arrival, each as its message id and
    // its body without the header. Reads and writes hold the lock.
    std::vector<std::pair<uint32_t, std::string>> frames;

    void SetUp() override {
        // The numbers keep the tests short: nobody waits to join and a boss lasts one second. Raid
        // 1 takes three, which is Ann plus both nearby players, and raid 2 asks for level 40 while
        // Ann has 12. Two bosses are enough to see the list start over.
        feature->Configure(nlohmann::json::parse(R"({
            "home": {"nearbyPlayers": [{"charId": 2001, "name": "Bea", "photo": 102}, {"charId": 2002, "name": "Cid"}]},
            "raid": {"raids": {"1": {"team": 3, "level": 10}, "2": {"team": 2, "level": 40}}, "joiners": 2,
                     "joinSeconds": 0, "countdown": 2, "bossSeconds": 1, "bosses": [3004, 3006],
                     "rewards": [[1, 103, 300]], "box": [[2, 5001, 1]], "boxEvery": 1, "attackCount": 1}})"));
        feature->broadcast = [this](std::string bytes) { Keep(bytes); };
        account.accountId = 9;
        account.character.name = "Ann";
        account.character.level = 12;
        account.character.photo = 101;
    }
    // A frame has an eight-byte header with the message id in its second four bytes, so a 20-byte
    // frame leaves a 12-byte body. The id is copied out with memcpy because the string's bytes
    // need not be aligned for a uint32_t.
    void Keep(const std::string& bytes) {
        ASSERT_GE(bytes.size(), 8u);
        uint32_t id = 0;
        std::memcpy(&id, bytes.data() + 4, 4);
        std::lock_guard guard(lock);
        frames.emplace_back(id, bytes.substr(8));
    }
    template <class T>
    void Ask(uint32_t cmd, const T& req) {
        // The lock must not be held around a request: the reply comes in through Keep, which takes
        // the same non-recursive mutex. A failed assertion here ends only this helper, and the
        // calling test goes on.
        std::string body;
        P::Encode(req, &body);
        ASSERT_TRUE(feature->OnRequest(account, {cmd, body}, [this](std::string bytes) { Keep(bytes); }));
    }
    // Decoded copies are returned, so a test can walk them while the feature's clock adds more
    // frames. Other message ids and bodies that do not decode are left out.
    std::vector<P::LOBBY2CLIENTRaidTeamNtf> Notices() {
        std::vector<P::LOBBY2CLIENTRaidTeamNtf> out;
        std::lock_guard guard(lock);
        for (const auto& [id, body] : frames)
            if (id == P::LOBBY2CLIENT_RAID_TEAM_NTF) {
                P::LOBBY2CLIENTRaidTeamNtf n;
                if (P::Decode(&n, body.data(), body.size()))
                    out.push_back(n);
            }
        return out;
    }
    // Polls in short steps, at most `seconds`, until `kind` has come `count` times.
    bool WaitFor(P::RaidTeamNtf kind, size_t count, double seconds) {
        // The count covers every notice since the test began, not just those that come during the
        // call, so notices already there end the wait at once. Ten seconds make about 200 polls,
        // and the lock is free during each sleep, which lets the clock's thread deliver.
        for (double waited = 0; waited < seconds; waited += 0.05) {
            size_t n = 0;
            for (const auto& notice : Notices()) n += notice.opt() == kind;
            if (n >= count)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    // The leader is the account id from SetUp, and the player acted on is the same one unless the
    // test names another, as the kick does.
    P::CLIENT2LOBBYOptRaidTeamReq Opt(P::RaidTeamOpt opt, uint32_t charId = 9) {
        P::CLIENT2LOBBYOptRaidTeamReq req;
        req.set_opt(opt);
        req.set_leaderid(9);
        req.set_charid(charId);
        return req;
    }
};

TEST_F(RaidDevServer, ARoomFillsWithNearbyPlayersStartsOnceAndRestartsOnEveryBossClock) {
    P::CLIENT2LOBBYCreateRaidTeamReq create;
    create.set_index(1);
    Ask(P::CLIENT2LOBBY_CREATE_RAID_TEAM_REQ, create);
    // The maker's own entry counts as the first of the three, followed by Bea and then Cid, so
    // index 0 below is the account and index 2 is the notice that fills the room.
    ASSERT_TRUE(WaitFor(P::RTN_ENTER, 3, 10));
    auto notices = Notices();
    EXPECT_EQ(notices[0].charid(), 9u);
    EXPECT_EQ(notices[0].team().status(), P::RTS_READY);
    EXPECT_EQ(notices[2].team().player_size(), 3);  // full: nobody more joins
    EXPECT_EQ(notices[2].charid(), 2002u);

    Ask(P::CLIENT2LOBBY_OPT_RAID_TEAM_REQ, Opt(P::RTO_BATTLE_TIMER));
    Ask(P::CLIENT2LOBBY_OPT_RAID_TEAM_REQ, Opt(P::RTO_BATTLE_START));
    Ask(P::CLIENT2LOBBY_OPT_RAID_TEAM_REQ, Opt(P::RTO_BATTLE_START));  // every member's client asks
    // Two restarts need two boss clocks of one second each to run out; the ten seconds only leave
    // room for a slow machine.
    ASSERT_TRUE(WaitFor(P::RTN_BATTLE_RESTART, 2, 10));
    size_t starts = 0;
    std::vector<P::LOBBY2CLIENTRaidTeamNtf> restarts;
    for (const auto& n : Notices()) {
        starts += n.opt() == P::RTN_BATTLE_START;
        if (n.opt() == P::RTN_BATTLE_RESTART)
            restarts.push_back(n);
        if (n.opt() == P::RTN_BATTLE_TIMER) {
            EXPECT_EQ(n.timer(), 2u);
        }
    }
    // Two start requests were sent, and the second must not start the battle again.
    EXPECT_EQ(starts, 1u);
    EXPECT_EQ(restarts[0].team().count(), 1u);
    // The battle opens on 3004, the first of the two configured bosses. Beating it brings 3006,
    // and beating that one wraps round to 3004.
    EXPECT_EQ(restarts[0].team().monsterindex(), 3006u);
    EXPECT_EQ(restarts[1].team().monsterindex(), 3004u);
    EXPECT_EQ(restarts[0].boxes_size(), 1);
    // One source is the configured reward row and the other the box row, since a boxEvery of 1
    // gives a box for each boss.
    EXPECT_EQ(restarts[0].sources_size(), 2);  // the boxed part is among the boss's rewards
    EXPECT_EQ(restarts[0].attackcount(), 0u);
    // The clock is still running after the wait, so more than two bosses may have fallen by now.
    EXPECT_GE(feature->BossesBeaten(), 2u);

    // The leader leaves: the room is dissolved and the clock stops.
    Ask(P::CLIENT2LOBBY_OPT_RAID_TEAM_REQ, Opt(P::RTO_CANCEL));
    // The cancel has to be the very last notice: a restart after it would mean the clock outlived
    // the room. The tally of beaten bosses goes back to 0 with it.
    EXPECT_EQ(Notices().back().opt(), P::RTN_TEAM_CANCEL);
    EXPECT_EQ(feature->BossesBeaten(), 0u);
}

TEST_F(RaidDevServer, RefusesUnknownRaidsLowLevelsAndOperationsWithoutARoom) {
    P::CLIENT2LOBBYCreateRaidTeamReq create;
    for (uint32_t index : {7u, 2u}) {
        create.set_index(index);
        Ask(P::CLIENT2LOBBY_CREATE_RAID_TEAM_REQ, create);
    }
    Ask(P::CLIENT2LOBBY_OPT_RAID_TEAM_REQ, Opt(P::RTO_KICK_PERSON, 2001));
    std::vector<uint32_t> rets;
    // The frames are read directly here instead of through Notices, so the test takes the lock
    // itself, and only after its last request.
    std::lock_guard guard(lock);
    for (const auto& [id, body] : frames) {
        if (id == P::LOBBY2CLIENT_CREATE_RAID_TEAM_RET) {
            P::LOBBY2CLIENTCreateRaidTeamRet r;
            ASSERT_TRUE(P::Decode(&r, body.data(), body.size()));
            rets.push_back(r.ret());
        } else if (id == P::LOBBY2CLIENT_OPT_RAID_TEAM_RET) {
            P::LOBBY2CLIENTOptRaidTeamRet r;
            ASSERT_TRUE(P::Decode(&r, body.data(), body.size()));
            rets.push_back(r.ret());
        }
        // A refused request must not announce anything to a room either.
        EXPECT_NE(id, static_cast<uint32_t>(P::LOBBY2CLIENT_RAID_TEAM_NTF));
    }
    // The codes follow the order of the requests: raid 7 is not configured, raid 2 is above the
    // account's level, and the kick is asked for without a room.
    EXPECT_EQ(rets, (std::vector<uint32_t>{14500118, 14500119, 14500120}));
}

// The three refused settings are a raid id that is not a number, a team of 9, and a reward row of
// two values where SetUp's row has three. The last one shows that a raid key may set a single
// value and leave out the rest.
TEST(RaidDevServerData, AMalformedRaidKeyIsRefusedWithItsReason) {
    RaidFeature feature;
    EXPECT_THROW(feature.Configure(nlohmann::json::parse(R"({"raid": {"raids": {"x": {"team": 3}}}})")),
                 std::runtime_error);
    EXPECT_THROW(feature.Configure(nlohmann::json::parse(R"({"raid": {"raids": {"1": {"team": 9}}}})")),
                 std::runtime_error);
    EXPECT_THROW(feature.Configure(nlohmann::json::parse(R"({"raid": {"rewards": [[1, 2]]}})")),
                 std::runtime_error);
    EXPECT_NO_THROW(feature.Configure(nlohmann::json::parse(R"({"raid": {"bossSeconds": 2}})")));
}

}  // namespace
