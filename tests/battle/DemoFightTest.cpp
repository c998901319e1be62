#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "BattleTestWorld.h"
#include "bench/DemoFight.h"
#include "game/SendSeam.h"
#include "tests/support/SourcePaths.h"

using namespace BattleTest;

namespace {

// FNV-1a over the record's lines, each ended by a newline.
uint64_t Digest(const std::vector<std::string>& lines) {
    uint64_t h = 1469598103934665603ull;
    for (const std::string& line : lines) {
        for (unsigned char ch : line + "\n") {
            h ^= ch;
            h *= 1099511628211ull;
        }
    }
    return h;
}

std::string Hex(uint64_t v) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(v));
    return text;
}

// Where every fighter on the field stands, how far it has faded in, and its hp.
std::string Field(uint64_t frame, BattleProxy& battle) {
    std::ostringstream os;
    os.setf(std::ios::fixed);
    os.precision(3);
    os << frame << " field";
    for (auto* list : {&battle.MySoldierList(), &battle.EnemySoldierList()})
        for (SoldierInstance* s : *list) {
            const Engine::Vector3 p = s->gameObject()->position();
            os << " " << s->BattleSoldierInfo()->soldierName << s->formationIndex << "@" << p.x << "," << p.z
               << " a" << s->Alpha() << " hp" << s->BattleSoldierInfo()->Hp();
        }
    return os.str();
}

struct Record {
    std::vector<std::string> lines;
    int frames = 0, waves = 0, ultimates = 0, combos = 0, kills = 0;
    uint8_t stars = 0;
};

// The benchmark's whole fight, recorded: its events as they happen and the field twice a second.
Record FightDemo(int32_t seed) {
    Record r;
    DemoFight::Fight fight(DemoFight::ContentRoot(ZEL_SOURCE_DIR), seed);
    Zel::Game::SendSeam quiet([](const google::protobuf::Message&) {});
    BattleProxy& battle = *fight.battle;
    RecordFight(battle, &r, r.lines);
    battle.stageStartHandler.Add(&r.waves, [&r](int32_t, int32_t) { ++r.waves; });
    battle.killSoldierHandler.Add(&r.kills, [&r](SoldierInstance*) { ++r.kills; });
    battle.changeBuffEffectHandler.Add(&r, [&r](SoldierInstance* s) {
        r.lines.push_back(std::to_string(Engine::Time::frameCount()) + " buffs " +
                          s->BattleSoldierInfo()->soldierName);
    });
    fight.director->playDaZhaoAction.Add(&r, [&r](SoldierInstance* s) {
        ++r.ultimates;
        r.lines.push_back(std::to_string(Engine::Time::frameCount()) + " ultimate " +
                          s->BattleSoldierInfo()->soldierName);
    });
    fight.director->playComboSkillActoin.Add(&r, [&r](bool mine) {
        ++r.combos;
        r.lines.push_back(std::to_string(Engine::Time::frameCount()) + " combo " +
                          (mine ? "mine" : "theirs"));
    });
    while (!battle.ExecutedBattleEndHandler() && r.frames < 30 * 1200) {
        r.frames += fight.RunToEnd(1);
        if (r.frames % 15 == 0)
            r.lines.push_back(Field(Engine::Time::frameCount(), battle));
    }
    r.stars = battle.StarNum();
    return r;
}

struct Pinned {
    int32_t seed;
    uint64_t digest;
    size_t lines;
};

}  // namespace

// The fight the benchmark measures stays the same fight, frame for frame: a change that makes the battle
// faster must not change what happens in it. A deliberate change to the battle's rules or to the demo's
// heroes, skills or map 107 changes these figures too; take the new ones only then.
TEST(DemoFight, TheBenchmarksFightKeepsItsOutcomeAndEventsFrameForFrame) {
    const Pinned pinned[] = {
        {1, 0x547b4e3d8bea2123ull, 970},
        {2, 0x3b3c8ff3c5a477c6ull, 947},
    };
    for (const Pinned& p : pinned) {
        SCOPED_TRACE("seed " + std::to_string(p.seed));
        const Record r = FightDemo(p.seed);
        EXPECT_EQ(r.waves, 3);
        EXPECT_EQ(r.kills, 6 * 3);  // every monster of the three waves falls
        EXPECT_GT(r.stars, 0);
        EXPECT_GT(r.ultimates, 0);
        EXPECT_GT(r.combos, 0);
        EXPECT_EQ(r.lines.size(), p.lines);
        EXPECT_EQ(Hex(Digest(r.lines)), Hex(p.digest));
    }
}
