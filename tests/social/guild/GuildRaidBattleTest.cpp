#include <sstream>

#include "battle/BattleProxy.h"
#include "battle/BattleStartInfo.h"
#include "engine/Resources.h"
#include "framework/hub/Facade.h"
#include "protocol/proto/shared_records.pb.h"
#include "social/guild/GuildController.h"
#include "social/guild/GuildCopy.h"
#include "tests/battle/BattleTestWorld.h"
#include "tests/support/SourcePaths.h"
#include "tests/support/TestProviders.h"

namespace GuildRaidTest {
namespace {

// A raid battle fought for real: the battle tables of tests/fixtures/battle with the raid's map and chapter
// of tests/fixtures/guild_battle on top.
struct RaidBattle {
    BattleTest::BattleWorld world;
    std::shared_ptr<ZelTest::FolderProvider> raidTables =
        std::make_shared<ZelTest::FolderProvider>(std::string(ZEL_FIXTURES) + "/guild_battle");
    Zel::Guild::Controller::GuildCopy copy;

    RaidBattle() {
        Engine::Resources::Get().AddProvider(raidTables);
        // The guild reports the raid's battles: its controller installs the report when it starts.
        world.managers->AddComponent<Zel::Guild::Controller::GuildController>();
        world.Step(1.0 / 30);
    }
    ~RaidBattle() { Engine::Resources::Get().RemoveProvider(raidTables.get()); }

    std::shared_ptr<Zel::Battle::Model::BattleStartInfo> Attack(
        std::vector<std::pair<uint32_t, uint32_t>> saved) {
        google::protobuf::RepeatedPtrField<Zel::Protocol::GuildMapMonster> list;
        for (const auto& [slot, hp] : saved) {
            auto* m = list.Add();
            m->set_monster_id(slot);
            m->set_hp_per(hp);
        }
        auto start = copy.StartBattle(801, 1, list, nullptr);
        if (start)
            BattleTest::BattleWorld::AddDefaultHeroes(*start);
        return start;
    }
};

TEST(GuildRaidBattle, AnAttackFightsTheSavedWaveAndReportsWhatRemainsOfIt) {
    RaidBattle raid;
    // Slot 0 was worn down to 40 hit points; slot 2 is dead.
    auto start = raid.Attack({{0, 40}, {2, 0}});
    ASSERT_NE(start, nullptr);
    ASSERT_EQ(start->enemySoldierInfoList.size(), 3u);
    ASSERT_NE(start->enemySoldierInfoList[0], nullptr);
    EXPECT_FLOAT_EQ(start->enemySoldierInfoList[0]->Hp(), 40);
    EXPECT_EQ(start->enemySoldierInfoList[2], nullptr) << "a monster with no hit points left does not fight";
    raid.world.Open(start);
    ASSERT_TRUE(raid.world.RunToEnd());
    // The report: six records, slot 0 began at its saved hit points and has none left (no hp_per written
    // means 0), nothing else stood.
    std::string report;
    for (const std::string& s : raid.world.sent)
        if (s.rfind("Zel.Protocol.CLIENT2LOBBY_AttackGuildMapResult_Req", 0) == 0)
            report = s;
    ASSERT_FALSE(report.empty());
    EXPECT_NE(report.find("mapId: 801"), std::string::npos) << report;
    EXPECT_NE(report.find("monster { monster_id: 0 hp_max: 40 }"), std::string::npos) << report;
    for (int slot = 1; slot < 6; ++slot)
        EXPECT_NE(report.find("monster { monster_id: " + std::to_string(slot) + " }"), std::string::npos)
            << "slot " << slot << ": " << report;
    EXPECT_NE(report.find("iswin: true"), std::string::npos) << report;
    // The report names its command on the wire, not only by the field's default.
    EXPECT_NE(report.find("cmdId: CLIENT2LOBBY_ATTACKGUILDMAPRESULT_REQ"), std::string::npos) << report;
}

TEST(GuildRaidBattle, ALostFightReportsTheHitPointsLeft) {
    RaidBattle raid;
    // The fixture's heroes cannot wear down two full monsters in time; the battle reports what is left.
    auto start = raid.Attack({});
    ASSERT_NE(start, nullptr);
    ASSERT_NE(start->enemySoldierInfoList[0], nullptr);
    ASSERT_NE(start->enemySoldierInfoList[2], nullptr);
    const float full0 = start->enemySoldierInfoList[0]->Hp();
    start->mySoldierInfoList.resize(1);  // one hero only
    start->mySoldierInfoList[0]->Hp(1);
    raid.world.Open(start);
    ASSERT_TRUE(raid.world.RunToEnd());
    std::string report;
    for (const std::string& s : raid.world.sent)
        if (s.rfind("Zel.Protocol.CLIENT2LOBBY_AttackGuildMapResult_Req", 0) == 0)
            report = s;
    ASSERT_FALSE(report.empty());
    EXPECT_NE(report.find("iswin: false"), std::string::npos) << report;
    std::ostringstream max0;
    max0 << "monster { monster_id: 0 hp_per: ";
    const size_t at = report.find(max0.str());
    ASSERT_NE(at, std::string::npos) << report;
    const uint32_t left = static_cast<uint32_t>(std::stoul(report.substr(at + max0.str().size())));
    EXPECT_GT(left, 0u) << report;
    EXPECT_LE(left, static_cast<uint32_t>(full0)) << report;
}

}  // namespace
}  // namespace GuildRaidTest
