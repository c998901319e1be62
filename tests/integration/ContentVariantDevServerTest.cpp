// A content variant's own rows: merged into the shared tables by key for the variant's resource version only;
// a file that does not fit its table is left out with a line in the log.
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "devserver/ContentOverrides.h"
#include "devserver/DevServer.h"
#include "devserver/features/HeroFeature.h"
#include "devserver/features/RecruitFeature.h"
#include "devserver/features/TaskFeature.h"
#include "framework/archive/SevenZipUtil.h"
#include "framework/res/AssetBundle.h"
#include "framework/res/ResUtil.h"
#include "protocol/proto/hero.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shop.pb.h"
#include "tests/support/SourcePaths.h"

namespace {

namespace fs = std::filesystem;
using Zel::DevServer::MergeTableRows;

constexpr const char* kNpc =
    "NpcID,NpcName,FuctionID\n"
    "1,9501,218;37\n"
    "6,9506,7;62\n"
    "7,9507,54\n";

TEST(ContentVariantRows, RowsReplaceTheirKeyInPlaceOrFollowTheTable) {
    struct Case {
        const char* what;
        std::string shared, rows, merged;
    };
    const std::vector<Case> cases = {
        {"a row replaced where it stands", kNpc, "NpcID,NpcName,FuctionID\n7,9507,13\n",
         "NpcID,NpcName,FuctionID\n1,9501,218;37\n6,9506,7;62\n7,9507,13\n"},
        {"a row added after the table", kNpc, "NpcID,NpcName,FuctionID\n4,97118020,62\n",
         std::string(kNpc) + "4,97118020,62\n"},
        {"both, the added rows in their order", kNpc, "NpcID,NpcName,FuctionID\n9,1,1\n1,9501,13\n4,2,2\n",
         "NpcID,NpcName,FuctionID\n1,9501,13\n6,9506,7;62\n7,9507,54\n9,1,1\n4,2,2\n"},
        {"the key column named", "A,Id,B\nx,10,1\ny,11,2\n", "#key Id\nA,Id,B\nz,11,3\n",
         "A,Id,B\nx,10,1\nz,11,3\n"},
        {"a quoted cell with commas keeps its key", "id,text\n1,\"a, b\"\n2,c\n", "id,text\n1,\"d, e\"\n",
         "id,text\n1,\"d, e\"\n2,c\n"},
        {"a settings list, comments kept", "# demo\nUseNewHand,1\nCreatPlayerID,101;105\n",
         "#settings\nCreatPlayerID,103;103\nTutorialOnly,1\n",
         "# demo\nUseNewHand,1\nCreatPlayerID,103;103\nTutorialOnly,1\n"},
        {"line ends of the shared table", "id,v\r\n1,a\r\n2,b\r\n", "id,v\n2,c\n", "id,v\n1,a\n2,c\n"},
    };
    for (const Case& c : cases) {
        std::string merged, error;
        ASSERT_TRUE(MergeTableRows(c.shared, c.rows, &merged, &error)) << c.what << ": " << error;
        EXPECT_EQ(merged, c.merged) << c.what;
    }
}

TEST(ContentVariantRows, RowsThatDoNotFitTheTableAreRefusedWithTheReason) {
    struct Case {
        std::string rows, reason;
    };
    const std::vector<Case> cases = {
        {"NpcID,Name,FuctionID\n4,1,62\n", "header differs"},
        {"", "header differs"},
        {"NpcID,NpcName,FuctionID\n4,1\n", "line 2 has 2 cells, the header 3"},
        {"NpcID,NpcName,FuctionID\n4,1,62\n4,2,62\n", "key 4 given twice"},
        {"NpcID,NpcName,FuctionID\n,1,62\n", "line 2 has no key"},
        {"#key MapID\nNpcID,NpcName,FuctionID\n4,1,62\n", "no key column MapID"},
        {"#settings\nCreatPlayerID\n", "line 2 has 1 cells, a setting 2"},
    };
    for (const Case& c : cases) {
        std::string merged = "untouched", error;
        EXPECT_FALSE(MergeTableRows(kNpc, c.rows, &merged, &error)) << c.rows;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.rows << " -> " << error;
        EXPECT_EQ(merged, "untouched");
    }
}

// The dev server packs a content folder with the variant's rows beside it; the served bundles are read back.
struct ContentVariantPack : ::testing::Test {
    fs::path root;
    std::unique_ptr<Zel::DevServer::DevServer> server;
    std::vector<std::string> events;
    const std::string map = "MapSubType,MapID\n1,1010101\n1,1010102\n";

    void SetUp() override {
        root = fs::temp_directory_path() / ("zel-variant-pack-" + std::to_string(getpid()));
        fs::remove_all(root);
        Write("config/npc.csv", kNpc);
        Write("config/map.csv", map);
        Write("config/global.csv", "# demo\nUseNewHand,1\n");
        Write("variants/tutorial/config/npc.csv", "NpcID,NpcName,FuctionID\n7,9507,13\n4,97118020,62\n");
        Write("variants/tutorial/config/map.csv", "#key MapID\nMapSubType,MapID,Extra\n1,1010104,0\n");
        Write("variants/tutorial/config/nothing.csv", "id\n1\n");
        Zel::DevServer::DevServer::Options options;
        options.contentDir = root.string();
        options.data.heartbeatSeconds = 0;
        options.data.resVersion = "v1";
        options.data.tutorialVariantUsers = {"u"};
        server = std::make_unique<Zel::DevServer::DevServer>(options);
        std::string error;
        ASSERT_TRUE(server->Start(&error)) << error;
        events = server->TakeEvents();
    }
    void TearDown() override {
        server.reset();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    void Write(const std::string& rel, const std::string& bytes) const {
        fs::create_directories((root / rel).parent_path());
        std::ofstream(root / rel, std::ios::binary) << bytes;
    }
    // The table as the version's config bundle serves it; empty when it is not there.
    std::string Served(const std::string& version, const std::string& table) const {
        using GameBase::ResMgr::ResUtil;
        httplib::Client client("127.0.0.1", server->ResourcePort());
        auto got = client.Get("/res/" + version + "/" + ResUtil::UNSPLIT_FLAG + "/android/ab/ui/config." +
                              version + ResUtil::ASSET_BUNDLE_SUFFIX);
        if (!got || got->status != 200)
            return {};
        auto bundle = GameBase::ResMgr::AssetBundle::LoadFromMemory(
            GameBase::Core::SevenZipUtil::Decompress(got->body), "config");
        if (!bundle)
            return {};
        auto asset = bundle->LoadAsset("config/" + table);
        return asset ? asset->bytes : std::string();
    }
};

TEST_F(ContentVariantPack, TheVariantsVersionCarriesItsRowsAndTheNormalOneStaysAsItWas) {
    EXPECT_EQ(Served("v1", "npc"), kNpc);
    EXPECT_EQ(Served("v1", "map"), map);
    EXPECT_EQ(Served("v1", "global"), "# demo\nUseNewHand,1\n");
    EXPECT_EQ(Served("v1tw", "npc"),
              "NpcID,NpcName,FuctionID\n1,9501,218;37\n6,9506,7;62\n7,9507,13\n4,97118020,62\n");
    EXPECT_EQ(Served("v1tw", "global"), "# demo\nUseNewHand,1\n\nModuleOldFlag1,1\n");
}

TEST_F(ContentVariantPack, ARowFileThatDoesNotFitIsLeftOutWithALogLine) {
    EXPECT_EQ(Served("v1tw", "map"), map);
    auto logged = [&](const std::string& text) {
        for (const auto& e : events)
            if (e.find(text) != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(
        logged("tutorial variant row file config/map.csv: the header differs from the shared table's; "
               "left out"))
        << ::testing::PrintToString(events);
    EXPECT_TRUE(
        logged("tutorial variant row file config/nothing.csv: no shared table of that name; left out"))
        << ::testing::PrintToString(events);
    // The variant's own folder is no bundle of its own: the content has one folder.
    EXPECT_EQ(server->BundleCount(), 1u);
}

// The demo's own variant rows fit the shared tables: a shared table that gains a column leaves the variant's
// rows of it out of the update, and the variant then plays without them (its drawn hero had no row).
TEST(ContentVariantDemo, EveryRowFileOfTheDemosVariantFitsItsSharedTable) {
    Zel::DevServer::DevServer::Options options;
    options.contentDir = std::string(ZEL_SOURCE_DIR) + "/content";
    options.data.heartbeatSeconds = 0;
    options.data.resVersion = "v1";
    options.data.tutorialVariantUsers = {"u"};
    Zel::DevServer::DevServer server(options);
    std::string error;
    ASSERT_TRUE(server.Start(&error)) << error;
    for (const std::string& e : server.TakeEvents())
        EXPECT_EQ(e.find("tutorial variant row file"), std::string::npos) << e;
}

// The variant's users get the variant's own quests in place of the shared ones; the other users never see
// them, as their clients have no rows for them.
TEST(ContentVariantTasks, TheVariantsUsersGetItsOwnQuestsAndNoOneElseDoes) {
    std::ifstream in(std::string(ZEL_SOURCE_DIR) + "/devserver/data/local.json");
    const nlohmann::json data = nlohmann::json::parse(in);
    const auto served = Zel::DevServer::DevServerData::FromJson(data);
    Zel::DevServer::TaskFeature tasks;
    tasks.Configure(data);
    auto quests = [&tasks, &served](uint32_t id, const char* uid) {
        Zel::DevServer::DevAccount account;
        account.accountId = id;
        account.uid = uid;
        // As the dev server makes its accounts: the one question on the data.
        account.tutorialVariant = served.IsTutorialVariantUser(uid);
        Zel::Protocol::LOBBY2CLIENT_CharInfo info;
        tasks.AddToCharInfo(account, info);
        std::vector<uint32_t> out;
        for (const auto& q : info.quests()) out.push_back(q.questid());
        return out;
    };
    const std::vector<uint32_t> variant{610100010, 610100020};
    EXPECT_EQ(quests(1, "new2"), variant);
    // The plain content's task rows.
    std::ifstream table(std::string(ZEL_SOURCE_DIR) + "/content/config/task.csv");
    std::set<uint32_t> rows;
    for (std::string line; std::getline(table, line);)
        if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0])))
            rows.insert(static_cast<uint32_t>(std::stoul(line)));
    const auto normal = quests(2, "new1");
    EXPECT_FALSE(normal.empty());
    for (uint32_t id : normal) {
        EXPECT_TRUE(rows.contains(id)) << id;
        EXPECT_EQ(std::find(variant.begin(), variant.end(), id), variant.end()) << id;
    }
}

// Whether a user plays the variant is asked of the data's list by the exact user id.
TEST(ContentVariantUsers, OnlyTheListedUserIdsPlayTheVariant) {
    const auto data = Zel::DevServer::DevServerData::FromJson(
        nlohmann::json::parse(R"({"tutorialVariantUsers": ["new2", "slot4"]})"));
    const struct {
        const char* uid;
        bool variant;
    } cases[] = {{"new2", true},  {"slot4", true}, {"new", false}, {"new22", false},
                 {"NEW2", false}, {"", false},     {"new1", false}};
    for (const auto& c : cases) EXPECT_EQ(data.IsTutorialVariantUser(c.uid), c.variant) << c.uid;
    const auto none = Zel::DevServer::DevServerData::FromJson(nlohmann::json::object());
    EXPECT_FALSE(none.IsTutorialVariantUser("new2"));
}

// The first free hero draw of a variant user gives the hero its guide waits for; everyone else's comes from
// the shared pool, which the recruitment run relies on.
TEST(ContentVariantRecruit, TheVariantsUsersFirstHeroDrawGivesItsHeroAndTheSharedPoolStays) {
    std::ifstream in(std::string(ZEL_SOURCE_DIR) + "/devserver/data/local.json");
    const nlohmann::json data = nlohmann::json::parse(in);
    const auto served = Zel::DevServer::DevServerData::FromJson(data);
    Zel::DevServer::RecruitFeature recruit;
    recruit.Configure(data);
    auto draw = [&](uint32_t id, const char* uid) {
        Zel::DevServer::DevAccount account;
        account.accountId = id;
        account.uid = uid;
        account.tutorialVariant = served.IsTutorialVariantUser(uid);
        Zel::Protocol::CLIENT2LOBBY_OpenBox_Req req;
        req.set_openboxtype(Zel::Protocol::CLIENT2LOBBY_OpenBox_Req::BOX_TYPE_DiamondFree);
        const Zel::DevServer::FrameServer::Frame frame{Zel::Protocol::CLIENT2LOBBY_OPEN_BOX_REQ,
                                                       req.SerializeAsString()};
        EXPECT_TRUE(recruit.OnRequest(account, frame, [](std::string) {}));
        return account.character;
    };
    // The drawn hero comes at its five stars, above the variant's four-star main hero, so the formation's
    // list puts it first.
    Zel::DevServer::SetGrantStars(data);
    const auto variant = draw(1, "new2");
    Zel::DevServer::SetGrantStars(nlohmann::json::object());
    ASSERT_EQ(variant.heroes.size(), 1u);
    EXPECT_EQ(variant.heroes[0].templateId, 42u);
    EXPECT_EQ(variant.heroes[0].star, 5u);
    ASSERT_EQ(served.tutorialVariantCharacter.heroes.size(), 1u);
    EXPECT_LT(served.tutorialVariantCharacter.heroes[0].star, variant.heroes[0].star);
    EXPECT_TRUE(variant.items.empty());
    // Another new account draws the new accounts' pool (its hero first), a prepared one the shared pool.
    const auto created = draw(2, "new1");
    ASSERT_EQ(created.heroes.size(), 1u);
    EXPECT_EQ(created.heroes[0].templateId, 6u);
    const auto shared = draw(3, "local");
    EXPECT_TRUE(shared.heroes.empty());
    ASSERT_EQ(shared.items.count(31010201), 1u);
    EXPECT_EQ(shared.items.at(31010201), 10u);
}

// A variant pool that names no pool of the recruitment is refused with the name.
TEST(ContentVariantRecruit, AVariantPoolOfNoKnownNameIsRefused) {
    Zel::DevServer::RecruitFeature recruit;
    try {
        recruit.Configure(nlohmann::json::parse(R"({"recruit": {"variantPools": {"heroPoool": []}}})"));
        FAIL() << "accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("heroPoool"), std::string::npos) << e.what();
    }
}

// The variant's main hero, trained to level 5 by its guide, strengthens by the variant's own first step; the
// other users' first step wants level 1 (the main tutorial strengthens an untrained main hero), so a level-3
// hero strengthens for them and not for the variant's users.
TEST(ContentVariantHero, TheVariantsUsersStrengthenByTheVariantsOwnSteps) {
    std::ifstream in(std::string(ZEL_SOURCE_DIR) + "/devserver/data/local.json");
    const nlohmann::json data = nlohmann::json::parse(in);
    const auto served = Zel::DevServer::DevServerData::FromJson(data);
    Zel::DevServer::HeroFeature heroes;
    heroes.Configure(data);
    auto strengthen = [&](uint32_t id, const char* uid, uint32_t heroLevel) {
        Zel::DevServer::DevAccount account;
        account.accountId = id;
        account.uid = uid;
        account.tutorialVariant = served.IsTutorialVariantUser(uid);
        account.character.gold = 5000;
        account.character.heroes.push_back({101, heroLevel, 5});
        Zel::Protocol::CLIENT2LOBBY_HeroForce_Req req;
        req.set_templateid(101);
        const Zel::DevServer::FrameServer::Frame frame{Zel::Protocol::CLIENT2LOBBY_HERO_FORCE_REQ,
                                                       req.SerializeAsString()};
        EXPECT_TRUE(heroes.OnRequest(account, frame, [](std::string) {}));
        return std::make_pair(heroes.StrengthenOf(account, 101), account.character.gold);
    };
    EXPECT_EQ(strengthen(1, "new2", 5), std::make_pair(1u, 4500u));
    EXPECT_EQ(strengthen(2, "new2", 3), std::make_pair(0u, 5000u));
    EXPECT_EQ(strengthen(3, "new1", 3), std::make_pair(1u, 4500u));
}

}  // namespace
