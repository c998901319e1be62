// The guild window in the local run: a founded guild's ritual with a chest, then the war against an
// opponent of the dev server's list up to the attack; and the dev server's answers to the window's requests.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "devserver/DevServer.h"
#include "devserver/features/GuildFeature.h"
#include "protocol/Codec.h"
#include "protocol/proto/guild.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "tests/support/FeatureReplies.h"
#include "tests/support/LocalClient.h"
#include "tests/support/SourcePaths.h"

namespace {

namespace fs = std::filesystem;
namespace P = Zel::Protocol;
using Zel::DevServer::GuildFeature;

using TestSupport::AppDir;

// Returns the client's output also when the run failed, so that the caller can print it next to
// the status.
std::string RunClient(const fs::path& data, const fs::path& devData, const std::string& script, int& status) {
    TestSupport::ClientRun run = TestSupport::RunLocalClient(data, script, "", devData.string(), 40);
    status = run.status;
    return run.out;
}

// Runs the client on a fresh data folder with the account at level 20: founds "Owls" from the main screen's
// guild button, then runs `steps`; the dev server's log.
std::string FoundThen(const std::string& name, const std::string& steps, std::string& out, int& status) {
    // The name given by the test goes into the folder, because tests in one process share the
    // process id and would otherwise use the same place.
    const fs::path dir =
        fs::temp_directory_path() / ("zel-guild-window-" + name + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ifstream in(std::string(ZEL_SOURCE_DIR) + "/devserver/data/local.json");
    nlohmann::json data = nlohmann::json::parse(in);
    data["accounts"]["local"]["level"] = 20;
    const fs::path devData = dir / "local.json";
    std::ofstream(devData) << data.dump();
    const std::string list = "/Main/ui/guild/guild_list_view/core/";
    // `steps` has to end with a newline: the closing views command is joined directly to it and
    // would otherwise become part of the last step.
    const std::string script = "press /Main/ui/mainui/main_ui_view/bottomBar/btnArmyGroup\npress " + list +
                               "btnCreate\nclear " + list + "createView/nameInput\ntype " + list +
                               "createView/nameInput Owls\npress " + list + "createView/btnCreate\n" + steps +
                               "views\n";
    out = RunClient(dir / "data", devData, script, status);
    // The log lies inside the folder that is removed next, so it has to be read into a string
    // first. The caller's checks then work on copies, and the folder is gone even when they fail.
    const std::string dev = TestSupport::DevServerLog(dir / "data");
    std::error_code ec;
    fs::remove_all(dir, ec);
    return dev;
}

using TestSupport::ExpectInOrder;

// Checks that each request was logged and not refused. The client's output is printed too when a
// line is missing, since the reason is then often a button that was never reached.
void ExpectAnswered(const std::string& dev, const std::string& out,
                    std::initializer_list<const char*> lines) {
    for (const char* line : lines) {
        EXPECT_NE(dev.find(line), std::string::npos) << line << "\n" << dev << out;
        // The log marks a refusal by adding to the same line, so "guild: ritual 2" is also found
        // in "guild: ritual 2 refused" and the first check alone would not tell them apart.
        EXPECT_EQ(dev.find(std::string(line) + " refused"), std::string::npos) << line << "\n" << dev;
    }
}

TEST(GuildWindowLocalRun, TheRitualButtonLeadsToAnOfferingAndAChest) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    // Holds the command as well as the path, so each step adds only the node to press. The confirm
    // window lies outside the guild's folder and is therefore written out in full.
    const std::string g = "press /Main/ui/guild/";
    // The ritual has to come before the chest, because its progress is what opens the chest; the
    // offering itself is sent only after the confirm.
    const std::string steps = g + "guild_view/core/btnRitual\n" + g + "guild_ritual_view/core/option2\n" +
                              "press /Main/ui/alert/select_view/core/btnConfirm\n" + g +
                              "guild_ritual_view/core/progress/chest1\n" + g +
                              "guild_ritual_reward_view/core/btnReceive\n";
    std::string out;
    int status = -1;
    const std::string dev = FoundThen("ritual", steps, out, status);
    EXPECT_EQ(status, 0) << out;
    ExpectAnswered(dev, out, {"guild: ritual 2", "guild: ritual chest 1"});
}

// The attack's countdown leads into the battle against the drawn member; back from it the war screen shows
// the result as a log line and one attack fewer of the VIP's allowance.
TEST(GuildWindowLocalRun, TheWarButtonLeadsToAnOpponentAnAttackAndItsLogLine) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    const std::string g = "press /Main/ui/guild/";
    // Chooses the opponent with the node guild_4, confirms, and starts the attack. The long waits
    // cover the countdown and the battle, which the client really plays out before the result can
    // be tapped away.
    const std::string steps =
        g + "guild_view/core/btnWar\n" + g + "guild_war_view/core/btnChooseOpponent\n" + g +
        "guild_choose_war_opponent_view/core/sv/grid/guild_4/btnConfirm\n" +
        "press /Main/ui/alert/select_view/core/btnConfirm\n" + g +
        "guild_war_view/core/btnBattle\nviews\nuntil 60 ui/battle/battle_view\nviews\n"
        // No level is gained, so the result waits for a tap once its level bar is drawn.
        "until 240 /Main/ui/battle/battle_result_view/notBoss/common/expBar/level :\n"
        "press /Main/ui/battle/battle_result_view/bg\n"
        "until 60 Ann beat Eve of Night Owls\nuntil 60 Attacks left today: 2\nscreen\n";
    std::string out;
    int status = -1;
    const std::string dev = FoundThen("war", steps, out, status);
    EXPECT_EQ(status, 0) << out;
    // The 4 is the number from the node guild_4 that was pressed, so the request names the
    // opponent that was chosen on the screen.
    ExpectAnswered(dev, out, {"guild: war against 4", "guild: war attack"});
    // A bare path this time, without the press command, since it is compared with the nodes that
    // the screen command prints.
    const std::string war = "/Main/ui/guild/guild_war_view/core/";
    // The echoed commands, which begin with ">", serve as marks between the findings: the drawn
    // member has to show in the first views answer and the battle in the second. The label and the
    // log line have to come after the final screen command, so they are read from the war screen
    // itself.
    ExpectInOrder(out,
                  {"> views", "ui/guild/guild_got_opponent_member_view", "> until 60", "> views",
                   "ui/battle/battle_view", "> until 240", "> press", "shown \"Ann beat Eve", "> until 60",
                   "> screen", war + "lbRemainTimes  UILabel  text=\"Attacks left today: 2\"",
                   "text=\"Ann beat Eve of Night Owls and won 10 points (1/1 wins)\""});
}

// --- the dev server's side

struct GuildWindowDevServer : ::testing::Test, ZelTest::FeatureReplies {
    // Built anew for each test, so the one ritual a day, the chests and the war start unused every
    // time.
    GuildFeature feature;
    Zel::DevServer::DevAccount account;

    void SetUp() override {
        // Guild 2 takes everyone and has guild 1 as its war opponent, so a player can enter a
        // running war as a plain member. The chest thresholds and the low top level of 2 keep the
        // limits within reach of a few requests.
        feature.Configure(nlohmann::json::parse(R"({"guild": {"createLevel": 3,
            "guilds": [{"id": 1, "name": "A", "members": 3, "max": 9}, {"id": 2, "name": "Open", "acceptsAll": true,
                        "warEnemy": 1}],
            "ritualChests": [10, 30, 60, 100], "chestReward": [1, 103, 7], "skillUnlockCost": 5, "skillMaxLevel": 2,
            "war": {"seconds": 90, "opponents": [1], "team": [[101, 5]]}}})"));
        account.uid = "u";
        account.accountId = 9;
        account.character.name = "Ann";
    }
    template <class T>
    void Ask(uint32_t cmd, const T& req) {
        ASSERT_TRUE(AskFeature(feature, account, cmd, req));
    }
    // Does not look at the answer itself; the tests notice a failed founding by the replies and
    // results that follow it.
    void Found() {
        P::CLIENT2LOBBY_CreateGuild_Req req;
        req.set_name("Owls");
        req.set_photo(2);
        Ask(P::CLIENT2LOBBY_CREATEGUILD_REQ, req);
    }
    // Returns the result word of the answer, 0 when the offering was taken. Refusals are answered
    // with the same message, so they are read here as well.
    uint32_t Ritual(uint32_t type) {
        P::CLIENT2LOBBY_GuildRitual_Req req;
        req.set_type(type);
        Ask(P::CLIENT2LOBBY_GUILDRITUAL_REQ, req);
        return Last<P::LOBBY2CLIENT_GuildRitual_Ret>(P::LOBBY2CLIENT_GUILDRITUAL_RET)->ret();
    }
    // The box is counted from 1: box 2 belongs to the second threshold, 30.
    uint32_t Chest(uint32_t box) {
        P::CLIENT2LOBBY_GetGuildRitualRateReward_Req req;
        req.set_boxindex(box);
        Ask(P::CLIENT2LOBBY_GETGUILDRITUALRATEREWARD_REQ, req);
        return Last<P::LOBBY2CLIENT_GetGuildRitualRateReward_Ret>(
                   P::LOBBY2CLIENT_GETGUILDRITUALRATEREWARD_RET)
            ->ret();
    }
};

// Follows one day in order: no guild, a guild without progress, one offering, then the chests
// below, at and above the progress reached.
TEST_F(GuildWindowDevServer, ARitualOnceADayAndChestsAtTheirThresholds) {
    EXPECT_EQ(Ritual(1), GuildFeature::kNoGuild);
    Found();
    auto first = Last<P::LOBBY2CLIENT_GuildRitual_Ntf>(P::LOBBY2CLIENT_GUILDRITUAL_NTF);
    ASSERT_TRUE(first) << "the guild's ritual state comes with joining";
    EXPECT_EQ(first->data().guildlevel(), 3u);
    // The progress is still 0, below the first threshold of 10.
    EXPECT_EQ(Chest(1), GuildFeature::kNotReached);
    EXPECT_EQ(Ritual(2), 0u);
    // Another type is tried on purpose: the limit is one ritual a day, not one of each type.
    EXPECT_EQ(Ritual(1), GuildFeature::kRitualDone);
    auto ntf = Last<P::LOBBY2CLIENT_GuildRitual_Ntf>(P::LOBBY2CLIENT_GUILDRITUAL_NTF);
    // Ritual 2 brought 30. The refused ritual 1 has neither added to the rate nor replaced the
    // type that was recorded.
    EXPECT_EQ(ntf->data().rate(), 30u);
    EXPECT_EQ(ntf->data().ritual(), 2u);
    auto tech = Last<P::LOBBY2CLIENT_GuildTechnology_Ntf>(P::LOBBY2CLIENT_GUILDTECHNOLOGY_NTF);
    ASSERT_TRUE(tech) << "the ritual feeds the technology";
    EXPECT_EQ(tech->data().technology_exp(), 30u);
    // The progress of 30 equals the second threshold, so reaching it exactly is enough; chest 3
    // would need 60.
    EXPECT_EQ(Chest(2), 0u);
    EXPECT_EQ(Chest(2), GuildFeature::kNotAllowed) << "a chest once";
    EXPECT_EQ(Chest(3), GuildFeature::kNotReached);
    // Read after the refused claims, so it reflects the one chest that was really taken.
    EXPECT_EQ(Last<P::LOBBY2CLIENT_GuildRitual_Ntf>(P::LOBBY2CLIENT_GUILDRITUAL_NTF)->data().ratereward(),
              2u);
}

TEST_F(GuildWindowDevServer, SkillsUnlockForGuildExperienceAndLevelToTheirTop) {
    Found();
    // Pays for what follows: the unlock costs 5, so a refusal further down cannot come from too
    // little experience for it.
    Ritual(3);  // 200 guild experience
    P::CLIENT2LOBBY_UpGuildSkill_Req up;
    up.set_skillid(1);
    Ask(P::CLIENT2LOBBY_UPGUILDSKILL_REQ, up);
    EXPECT_EQ(Last<P::LOBBY2CLIENT_UpGuildSkill_Ret>(P::LOBBY2CLIENT_UPGUILDSKILL_RET)->ret(),
              GuildFeature::kNotAllowed)
        << "locked";
    // Unlocking is a step of its own and gives no level yet: the first upgrade after it answers
    // with level 1.
    P::CLIENT2LOBBY_UnlockGuildSkill_Req unlock;
    unlock.set_skillid(1);
    Ask(P::CLIENT2LOBBY_UNLOCKGUILDSKILL_REQ, unlock);
    EXPECT_EQ(Last<P::LOBBY2CLIENT_UnlockGuildSkill_Ret>(P::LOBBY2CLIENT_UNLOCKGUILDSKILL_RET)->skillid(),
              1u);
    // Two upgrades lead to the configured top level of 2, which makes the next one the first to be
    // refused.
    for (uint32_t want : {1u, 2u}) {
        Ask(P::CLIENT2LOBBY_UPGUILDSKILL_REQ, up);
        EXPECT_EQ(Last<P::LOBBY2CLIENT_UpGuildSkill_Ret>(P::LOBBY2CLIENT_UPGUILDSKILL_RET)->skilllevel(),
                  want);
    }
    Ask(P::CLIENT2LOBBY_UPGUILDSKILL_REQ, up);
    EXPECT_EQ(Last<P::LOBBY2CLIENT_UpGuildSkill_Ret>(P::LOBBY2CLIENT_UPGUILDSKILL_RET)->ret(),
              GuildFeature::kMaxLevel);
    // A skill's level has to survive into the data sent at login, and only the one unlocked skill
    // is listed there.
    P::LOBBY2CLIENT_CharInfo info;
    feature.AddToCharInfo(account, info);
    ASSERT_EQ(info.guild_skill_size(), 1);
    EXPECT_EQ(info.guild_skill(0).level(), 2u) << "the login data carries the levels";
}

TEST_F(GuildWindowDevServer, AWarAttackDrawsAMemberAndItsResultBecomesALogLine) {
    // Guild 2 accepts everyone, so the application makes the player a member at once. Founding a
    // guild instead would make a leader, who may choose opponents, and the last check needs
    // someone who may not.
    P::CLIENT2LOBBY_ApplyGuild_Req apply;
    apply.set_guildid(2);
    Ask(P::CLIENT2LOBBY_APPLYGUILD_REQ, apply);
    Ask(P::CLIENT2LOBBY_GETGUILDWARINFO_REQ, P::CLIENT2LOBBY_GetGuildWarInfo_Req());
    auto info = Last<P::LOBBY2CLIENT_GetGuildWarInfo_Ret>(P::LOBBY2CLIENT_GETGUILDWARINFO_RET);
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->opening());
    EXPECT_EQ(info->seconds(), 90u);
    EXPECT_EQ(info->enemyguild().info().id(), 1u) << "the demo guild's preset opponent";
    // The attack comes before the result, as in the client: it draws the enemy member whom the
    // result is then about.
    Ask(P::CLIENT2LOBBY_ATTACKGUILDWARENEMY_REQ, P::CLIENT2LOBBY_AttackGuildWarEnemy_Req());
    auto drawn = Last<P::LOBBY2CLIENT_AttackGuildWarEnemy_Ret>(P::LOBBY2CLIENT_ATTACKGUILDWARENEMY_RET);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->ret(), 0u);
    // The enemy's line-up is taken from the configured team, which has a single entry.
    EXPECT_EQ(drawn->enemy_player().hero_size(), 1);
    EXPECT_EQ(drawn->battle_player().charname(), "Ann");
    P::CLIENT2LOBBY_AttackGuildWarEnemyResult_Req result;
    result.set_iswin(true);
    Ask(P::CLIENT2LOBBY_ATTACKGUILDWARENEMYRESULT_REQ, result);
    EXPECT_EQ(
        Last<P::LOBBY2CLIENT_AttackGuildWarEnemyResult_Ret>(P::LOBBY2CLIENT_ATTACKGUILDWARENEMYRESULT_RET)
            ->attacked_times(),
        1u);
    // The result also brings a log line, with the attacker's name from the account and the enemy
    // guild's name from the configured list.
    auto line = Last<P::LOBBY2CLIENT_GuildWarMsg_Ntf>(P::LOBBY2CLIENT_GUILDWARMSG_NTF);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->msg(0).attacker_name(), "Ann");
    EXPECT_EQ(line->msg(0).enemy_guild_name(), "A");
    P::CLIENT2LOBBY_SelectGuildWarEnemy_Req choose;
    // Guild 1 is in the list of allowed opponents, so the refusal is about the player's rank and
    // not about the choice.
    choose.set_guildid(1);
    Ask(P::CLIENT2LOBBY_SELECTGUILDWARENEMY_REQ, choose);
    EXPECT_EQ(Last<P::LOBBY2CLIENT_SelectGuildWarEnemy_Ret>(P::LOBBY2CLIENT_SELECTGUILDWARENEMY_RET)->ret(),
              GuildFeature::kNotAllowed)
        << "a member does not choose";
}

TEST_F(GuildWindowDevServer, RefusesMalformedWindowData) {
    // Each text breaks one rule: a reward of two numbers instead of three, a negative threshold, a
    // team entry of one number instead of two, and a single number where a list of opponents
    // belongs.
    for (const char* bad :
         {R"({"guild": {"chestReward": [1, 103]}})", R"({"guild": {"ritualChests": [1, -2]}})",
          R"({"guild": {"war": {"team": [[101]]}}})", R"({"guild": {"war": {"opponents": 4}}})"})
        EXPECT_THROW(feature.Configure(nlohmann::json::parse(bad)), std::runtime_error) << bad;
}

}  // namespace
