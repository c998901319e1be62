// The dev server's campaign data: a malformed "campaign" key is refused with a readable reason (the dev
// server then does not start).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "devserver/DevServer.h"
#include "devserver/features/CampaignFeature.h"
#include "protocol/Codec.h"
#include "protocol/proto/battle.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"

namespace {

TEST(CampaignDevServer, MalformedCampaignDataIsRefused) {
    struct Case {
        const char* campaign;
        const char* reason;  // empty: accepted
    };
    const Case cases[] = {
        {R"({"tracks": {"1": [11, 12]}, "accounts": {"u": {"stars": {"11": 3}}}})", ""},
        {R"([1, 2])", "campaign: wants an object"},
        {R"({"tracks": {"1": 11}})", "track 1 wants a list of stage ids"},
        {R"({"tracks": {"1": [11], "2": [11]}})", "stage 11 listed twice"},
        {R"({"tracks": {"one": [11]}})", "track \"one\" is not a number"},
        {R"({"tracks": {"1": [-11]}})", "stage id wants a number of 0 or more"},
        {R"({"tracks": {"1": [11]}, "stages": {"12": {"enterCount": 1}}})", "stage 12 is in no track"},
        {R"({"tracks": {"1": [11]}, "stages": {"11": {"stamina": 6}}})", ""},
        {R"({"tracks": {"1": [11]}, "stages": {"11": {"stamina": -6}}})", "stamina"},
        {R"({"tracks": {"1": [11]}, "accounts": {"u": {"stars": {"11": 4}}}})", "stars above 3"},
        {R"({"reward": {"coins": [[103]]}})", "coins wants [[id, count], ...]"},
        {R"({"tracks": {"1": [11]}, "accounts": {"u": {"worldBoss": {"lv": 3}}}})", "worldBoss wants"},
        {R"({"tracks": {"1": [11]}, "accounts": {"u": {"worldBoss": {"index": 0}}}})", "world boss id 0"},
        {R"({"levels": {"13": {"exp": 360, "stamina": 36, "energy": 11}}})", ""},
        {R"({"levels": [360]})", "levels wants an object"},
        {R"({"levels": {"13": {"stamina": 36}}})", "level 13 wants an object with exp"},
        {R"({"levels": {"13": {"exp": 0}}})", "level 13 needs some exp"},
        {R"({"levels": {"x": {"exp": 5}}})", "level \"x\" is not a number"},
        {R"({"tracks": {"1": [11, 12, 14]}, "stages": {"14": {"after": 11}}})", ""},
        {R"({"tracks": {"1": [11, 14]}, "stages": {"14": {"after": 13}}})",
         "stage 14 opens after an unknown stage"},
        {R"({"tracks": {"1": [11, 14]}, "stages": {"14": {"after": 14}}})",
         "stage 14 opens after an unknown stage"},
        {R"({"tracks": {"1": [11, 14]}, "stages": {"14": {"after": "11"}}})", "after wants a number"},
    };
    for (const Case& c : cases) {
        Zel::DevServer::CampaignFeature feature;
        const nlohmann::json data{{"campaign", nlohmann::json::parse(c.campaign)}};
        std::string error;
        try {
            feature.Configure(data);
        } catch (const std::runtime_error& e) {
            error = e.what();
        }
        if (std::string(c.reason).empty()) {
            EXPECT_EQ(error, "") << c.campaign;
        } else {
            EXPECT_NE(error.find(c.reason), std::string::npos) << c.campaign << ": " << error;
        }
    }
}

namespace P = Zel::Protocol;

// The frames a feature sent, command and body, in order.
using Frames = std::vector<std::pair<uint32_t, std::string>>;
Zel::DevServer::DevFeature::Reply Collect(Frames& frames) {
    return [&frames](std::string bytes) {
        ASSERT_GE(bytes.size(), 8u);
        uint32_t cmd = 0;
        std::memcpy(&cmd, bytes.data() + 4, 4);
        frames.emplace_back(cmd, bytes.substr(8));
    };
}

// Asks for a fight of `stage` (or for `sweeps` passes of it) and, when `won`, reports it won with three
// stars.
void Challenge(Zel::DevServer::CampaignFeature& feature, Zel::DevServer::DevAccount& account,
               const Zel::DevServer::DevFeature::Reply& sink, uint32_t stage, uint32_t sweeps, bool won) {
    P::CLIENT2LOBBY_ChallengeInstanceReq req;
    req.set_instanceid(stage);
    if (sweeps != 0)
        req.set_sweeptimes(sweeps);
    std::string body;
    P::Encode(req, &body);
    feature.OnRequest(account, {P::CLIENT2LOBBY_CHALLENGE_INSTANCE_REQ, body}, sink);
    if (!won)
        return;
    P::CLIENT2LOBBY_ChallengeResult result;
    result.set_iswin(1);
    result.set_evaluation(3);
    body.clear();
    P::Encode(result, &body);
    feature.OnRequest(account, {P::CLIENT2LOBBY_CHALLENGE_RESULT, body}, sink);
}

// A won stage's experience levels the player through the configured levels, and the base-info update
// reports the new level with the stamina and energy it gave.
TEST(CampaignDevServer, StageExperienceLevelsThePlayerUp) {
    Zel::DevServer::CampaignFeature feature;
    feature.Configure(nlohmann::json::parse(R"({"campaign": {
        "tracks": {"1": [11]}, "reward": {"exp": 30},
        "levels": {"13": {"exp": 360, "stamina": 36, "energy": 11}, "14": {"exp": 390, "stamina": 38}}}})"));
    Zel::DevServer::DevAccount account;
    account.uid = "u";
    account.character.level = 12;
    account.character.exp = 340;
    account.character.stamina = 40;
    account.character.energy = 20;
    Frames frames;
    const auto sink = Collect(frames);
    auto fight = [&](uint32_t win) {
        P::CLIENT2LOBBY_ChallengeInstanceReq challenge;
        challenge.set_instanceid(11);
        challenge.set_sweeptimes(0);
        std::string body;
        P::Encode(challenge, &body);
        ASSERT_TRUE(feature.OnRequest(account, {P::CLIENT2LOBBY_CHALLENGE_INSTANCE_REQ, body}, sink));
        P::CLIENT2LOBBY_ChallengeResult result;
        result.set_iswin(win);
        result.set_evaluation(win ? 3 : 0);
        body.clear();
        P::Encode(result, &body);
        ASSERT_TRUE(feature.OnRequest(account, {P::CLIENT2LOBBY_CHALLENGE_RESULT, body}, sink));
    };
    auto lastUpdate = [&frames]() -> std::map<uint32_t, uint32_t> {
        for (auto it = frames.rbegin(); it != frames.rend(); ++it)
            if (it->first == P::LOBBY2CLIENT_CHAR_BASEINFO_UPDATE) {
                P::LOBBY2CLIENT_CharBaseInfoUpdate u;
                EXPECT_TRUE(P::Decode(&u, it->second.data(), it->second.size()));
                std::map<uint32_t, uint32_t> out;
                for (const auto& a : u.attrlist()) out[a.attrtype()] = a.attrval();
                return out;
            }
        return {};
    };
    fight(0);
    EXPECT_TRUE(lastUpdate().empty());  // a lost fight gives nothing
    fight(1);
    EXPECT_EQ(account.character.level, 13u);
    EXPECT_EQ(account.character.exp, 10u);
    EXPECT_EQ(lastUpdate(), (std::map<uint32_t, uint32_t>{{P::CoinType_Exp, 10},
                                                          {P::CoinType_TiLi, 76},
                                                          {P::CoinType_Level, 13},
                                                          {P::CoinType_Energy, 31}}));
    frames.clear();
    fight(1);  // 40 of 390: no level
    EXPECT_EQ(lastUpdate(), (std::map<uint32_t, uint32_t>{{P::CoinType_Exp, 40}}));
    EXPECT_EQ(account.character.level, 13u);
}

// The levels follow the served content's player level table: reaching a level takes the experience of the
// level before and gives the stamina and energy of the level reached; the data file's rows replace the
// table's; a table without its columns or with a bad cell keeps the server from starting.
TEST(CampaignDevServer, TheContentsLevelTableLevelsThePlayer) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zel-campaign-levels-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "config");
    auto write = [&dir](const std::string& text) { std::ofstream(dir / "config" / "playerexp.csv") << text; };
    write(
        "PlayerLv,PlayerExp,TokenAddVal,JingliAddVal,FunctionId\n1,100,10,5,0\n2,200,12,6,25\n3,400,14,7,"
        "0\n");
    struct Case {
        const char* data;  // the campaign key
        uint32_t gain;
        uint32_t level, exp, stamina, energy;
    };
    const Case cases[] = {
        {R"({"tracks": {"1": [11]}})", 90, 1, 90, 40, 20},    // short of 100
        {R"({"tracks": {"1": [11]}})", 100, 2, 0, 52, 26},    // 1 -> 2: +12, +6
        {R"({"tracks": {"1": [11]}})", 350, 3, 50, 66, 33},   // 1 -> 3 at once
        {R"({"tracks": {"1": [11]}})", 700, 3, 400, 66, 33},  // no row for 4
        {R"({"tracks": {"1": [11]}, "levels": {"2": {"exp": 50, "stamina": 1}}})", 60, 2, 10, 41, 20},
    };
    for (const Case& c : cases) {
        Zel::DevServer::CampaignFeature feature;
        feature.ReadContent(dir.string());
        nlohmann::json campaign = nlohmann::json::parse(c.data);
        campaign["reward"] = {{"exp", c.gain}};
        feature.Configure(nlohmann::json{{"campaign", campaign}});
        Zel::DevServer::DevAccount account;
        account.uid = "u";
        account.character.level = 1;
        account.character.exp = 0;
        account.character.stamina = 40;
        account.character.energy = 20;
        Challenge(
            feature, account, [](std::string) {}, 11, 0, true);
        EXPECT_EQ(account.character.level, c.level) << c.data << " +" << c.gain;
        EXPECT_EQ(account.character.exp, c.exp) << c.data << " +" << c.gain;
        EXPECT_EQ(account.character.stamina, c.stamina) << c.data << " +" << c.gain;
        EXPECT_EQ(account.character.energy, c.energy) << c.data << " +" << c.gain;
    }
    for (const char* bad : {"PlayerLv,PlayerExp,TokenAddVal\n1,100,10\n",
                            "PlayerLv,PlayerExp,TokenAddVal,JingliAddVal\n1,lots,10,5\n",
                            "PlayerLv,PlayerExp,TokenAddVal,JingliAddVal\n1,100\n"}) {
        write(bad);
        Zel::DevServer::CampaignFeature feature;
        EXPECT_THROW(feature.ReadContent(dir.string()), std::runtime_error) << bad;
    }
    // Without the table only the data file's levels count.
    std::filesystem::remove(dir / "config" / "playerexp.csv");
    Zel::DevServer::CampaignFeature feature;
    EXPECT_NO_THROW(feature.ReadContent(dir.string()));
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

// A stage's stamina is taken when its fight is accepted and reported at once; a fight the player cannot pay
// for is refused and takes nothing.
TEST(CampaignDevServer, AStageTakesItsStaminaWhenTheFightIsAccepted) {
    Zel::DevServer::CampaignFeature feature;
    feature.Configure(nlohmann::json::parse(R"({"campaign": {
        "tracks": {"1": [11]}, "stages": {"11": {"stamina": 6}}}})"));
    Zel::DevServer::DevAccount account;
    account.uid = "u";
    account.character.stamina = 11;
    Frames frames;
    const auto sink = Collect(frames);
    // The challenge's refusal word, and the stamina the base-info update reported (-1: none sent).
    auto challenge = [&]() -> std::pair<uint32_t, int64_t> {
        frames.clear();
        P::CLIENT2LOBBY_ChallengeInstanceReq req;
        req.set_instanceid(11);
        std::string body;
        P::Encode(req, &body);
        EXPECT_TRUE(feature.OnRequest(account, {P::CLIENT2LOBBY_CHALLENGE_INSTANCE_REQ, body}, sink));
        std::pair<uint32_t, int64_t> out{UINT32_MAX, -1};
        for (const auto& [cmd, bytes] : frames) {
            if (cmd == P::LOBBY2CLIENT_CHALLENGE_INSTANCE_RET) {
                P::LOBBY2CLIENT_ChallengeInstanceRet ret;
                EXPECT_TRUE(P::Decode(&ret, bytes.data(), bytes.size()));
                out.first = ret.ret();
            } else if (cmd == P::LOBBY2CLIENT_CHAR_BASEINFO_UPDATE) {
                P::LOBBY2CLIENT_CharBaseInfoUpdate u;
                EXPECT_TRUE(P::Decode(&u, bytes.data(), bytes.size()));
                for (const auto& a : u.attrlist())
                    if (a.attrtype() == P::CoinType_TiLi)
                        out.second = a.attrval();
            }
        }
        return out;
    };
    EXPECT_EQ(challenge(), (std::pair<uint32_t, int64_t>{0, 5}));
    EXPECT_EQ(challenge(), (std::pair<uint32_t, int64_t>{Zel::DevServer::CampaignFeature::kNoStamina, -1}));
    EXPECT_EQ(account.character.stamina, 5u);
}

// A stage that names the stage whose win opens it opens with that win, wherever it stands in its track: a
// variant's extra stages go at the track's end without changing when the later stages open for anyone else.
TEST(CampaignDevServer, AStageOpensAfterTheStageItNames) {
    Zel::DevServer::CampaignFeature feature;
    feature.Configure(nlohmann::json::parse(R"({"campaign": {
        "tracks": {"1": [11, 12, 21, 13, 14]}, "stages": {"13": {"after": 12}}}})"));
    Zel::DevServer::DevAccount account;
    account.uid = "u";
    std::vector<uint32_t> refusals;
    auto sink = [&refusals](std::string bytes) {
        uint32_t cmd = 0;
        std::memcpy(&cmd, bytes.data() + 4, 4);
        if (cmd != P::LOBBY2CLIENT_CHALLENGE_INSTANCE_RET)
            return;
        P::LOBBY2CLIENT_ChallengeInstanceRet ret;
        ASSERT_TRUE(P::Decode(&ret, bytes.data() + 8, bytes.size() - 8));
        refusals.push_back(ret.ret());
    };
    auto challenge = [&](uint32_t stage, bool win) { Challenge(feature, account, sink, stage, 0, win); };
    challenge(13, false);  // 12 not won yet
    challenge(11, true);
    challenge(12, true);
    challenge(13, true);   // open now, though 21 stands before it and is not won
    challenge(14, false);  // the one before it in the track, 13, is won
    challenge(21, false);  // still after 12
    ASSERT_EQ(refusals.size(), 6u);
    EXPECT_NE(refusals[0], 0u);
    EXPECT_EQ(refusals[3], 0u);
    EXPECT_EQ(refusals[4], 0u);
    EXPECT_EQ(refusals[5], 0u);
}

// A sweep of several passes uses as many of the stage's daily challenges and brings every pass's exp; a
// sweep past the day's limit is refused.
TEST(CampaignDevServer, ASweepCountsEveryPass) {
    Zel::DevServer::CampaignFeature feature;
    feature.Configure(nlohmann::json::parse(R"({"campaign": {"reward": {"exp": 10},
        "tracks": {"1": [11]}, "stages": {"11": {"enterCount": 5}},
        "accounts": {"u": {"stars": {"11": 3}}}}})"));
    Zel::DevServer::DevAccount account;
    account.uid = "u";
    account.character.level = 1;
    std::vector<uint32_t> refusals;
    std::vector<uint32_t> times;  // the stage's challenges today after each result
    auto sink = [&](std::string bytes) {
        uint32_t cmd = 0;
        std::memcpy(&cmd, bytes.data() + 4, 4);
        if (cmd == P::LOBBY2CLIENT_CHALLENGE_INSTANCE_RET) {
            P::LOBBY2CLIENT_ChallengeInstanceRet ret;
            ASSERT_TRUE(P::Decode(&ret, bytes.data() + 8, bytes.size() - 8));
            refusals.push_back(ret.ret());
        } else if (cmd == P::LOBBY2CLIENT_CHALLENGE_RESULT) {
            P::LOBBY2CLIENT_ChallengeResult ret;
            ASSERT_TRUE(P::Decode(&ret, bytes.data() + 8, bytes.size() - 8));
            times.push_back(ret.evaluation().challengetimes());
        }
    };
    auto sweep = [&](uint32_t count) { Challenge(feature, account, sink, 11, count, true); };
    sweep(3);
    EXPECT_EQ(account.character.exp, 30u);
    sweep(3);  // 3 + 3 is past the 5 of a day
    sweep(2);
    EXPECT_EQ(refusals, (std::vector<uint32_t>{0, Zel::DevServer::CampaignFeature::kTimesOver, 0}));
    ASSERT_FALSE(times.empty());
    EXPECT_EQ(times.front(), 3u);
    EXPECT_EQ(times.back(), 5u);
    EXPECT_EQ(account.character.exp, 50u);
}

// The world boss an account's data has its next won stage find: a lost stage finds nothing; the first win
// raises the rebel-army record from 0 to 1 before its result names the boss; a later win finds no other.
TEST(CampaignDevServer, TheAccountsNextWonStageFindsItsWorldBossOnce) {
    Zel::DevServer::CampaignFeature feature;
    feature.Configure(nlohmann::json::parse(R"({"campaign": {"tracks": {"1": [11]},
        "accounts": {"u": {"worldBoss": {"index": 97104001, "lv": 10, "health": 5000}}}}})"));
    Zel::DevServer::DevAccount account;
    account.uid = "u";
    account.accountId = 1001;
    Frames frames;
    const auto sink = Collect(frames);
    // The commands of the frames, and the boss the result names (0: none).
    auto fight = [&](bool won) {
        frames.clear();
        Challenge(feature, account, sink, 11, 0, false);
        P::CLIENT2LOBBY_ChallengeResult result;
        result.set_iswin(won ? 1 : 0);
        result.set_evaluation(won ? 3 : 0);
        std::string body;
        P::Encode(result, &body);
        feature.OnRequest(account, {P::CLIENT2LOBBY_CHALLENGE_RESULT, body}, sink);
        std::vector<uint32_t> cmds;
        uint32_t boss = 0;
        for (const auto& [cmd, bytes] : frames) {
            cmds.push_back(cmd);
            if (cmd == P::LOBBY2CLIENT_ACTION_RECORD_NTF) {
                P::LOBBY2CLIENTActionRecordNtf ntf;
                EXPECT_TRUE(P::Decode(&ntf, bytes.data(), bytes.size()));
                EXPECT_EQ(ntf.action_size(), 1);
                EXPECT_EQ(ntf.action(0).type(), P::RebelArmy);
                EXPECT_EQ(ntf.action(0).value(), 1u);
            }
            if (cmd == P::LOBBY2CLIENT_CHALLENGE_RESULT) {
                P::LOBBY2CLIENT_ChallengeResult r;
                EXPECT_TRUE(P::Decode(&r, bytes.data(), bytes.size()));
                if (r.has_boss()) {
                    boss = r.boss().index();
                    EXPECT_EQ(r.boss().owneruserid(), 1001u);
                    EXPECT_EQ(r.boss().lv(), 10u);
                    EXPECT_EQ(r.boss().curhealth(), 5000u);
                }
            }
        }
        return std::make_pair(cmds, boss);
    };
    const std::vector<uint32_t> plain = {P::LOBBY2CLIENT_CHALLENGE_INSTANCE_RET,
                                         P::LOBBY2CLIENT_CHALLENGE_RESULT};
    EXPECT_EQ(fight(false), std::make_pair(plain, 0u));
    const std::vector<uint32_t> found = {P::LOBBY2CLIENT_CHALLENGE_INSTANCE_RET,
                                         P::LOBBY2CLIENT_ACTION_RECORD_NTF, P::LOBBY2CLIENT_CHALLENGE_RESULT};
    EXPECT_EQ(fight(true), std::make_pair(found, 97104001u));
    EXPECT_EQ(fight(true), std::make_pair(plain, 0u));
    // Another account's wins find nothing.
    Zel::DevServer::DevAccount other;
    other.uid = "v";
    std::swap(account, other);
    EXPECT_EQ(fight(true), std::make_pair(plain, 0u));
}

}  // namespace
