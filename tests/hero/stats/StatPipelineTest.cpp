/*
 * Checks exact numbers for hero attribute sets, fighting capacities and the fighter records a
 * battle builds from owned heroes. Except in the monster test, which needs no client, a StatWorld
 * comes first, because its constructor withdraws registered stat providers and so has to run
 * before Give. A test then fills the hero bag with Own, sets formations and the player level,
 * registers sources and calls BattleUtil or BattleSoldierInfo. The expected figures rest on the
 * fixture tables and formula scripts, so a change there moves them as well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "battle/BattleRows.h"
#include "battle/BattleSoldierInfo.h"
#include "campaign/map/ArrangeSupportHeroController.h"
#include "framework/lua/LuaInterpreter.h"
#include "hero/model/HeroUtil.h"
#include "hero/model/MonsterData.h"
#include "hero/stats/BattleUtil.h"
#include "tests/hero/stats/StatTestWorld.h"

namespace {

using HeroTest::HeroRecord;
using Zel::Battle::BattleUtil;
using Zel::Game::PropertyData;
using Zel::Hero::Model::EStatSource;
using Zel::Hero::Model::PropertyPair;
using Zel::Hero::Model::StatSources;

// Fills just the three attributes the case tables compare; the others keep PropertyData's
// defaults.
PropertyData PD(float hp, float atk, float def) {
    PropertyData p;
    p.hpMax = hp;
    p.basePhyAtk = atk;
    p.basePhyDef = def;
    return p;
}

// Registers a provider that answers with the same pair whatever hero and flag it is asked about,
// so a result that depends on formation or side must come from the pipeline and not from here. The
// sets are captured by value because the provider outlives this call: it stays until
// StatSources::WithdrawAll.
void Give(EStatSource source, PropertyData value, PropertyData percent = {}) {
    StatSources::Provide(source, [value, percent](const auto&, bool) {
        return PropertyPair{value, percent};
    });
}

// One row of the source test: what is fed in, then the attributes hero 101 must end up with.
struct SourceCase {
    const char* name;
    std::vector<std::pair<EStatSource, PropertyPair>> sources;
    // Turned into a player level by the test: 20 when true, 1 when false.
    bool supportAssistOpen;
    // Handed to BCalPropertyData as the caller's own value and percent sets, beside whatever the
    // sources provide.
    PropertyData extraValue, extraPercent;
    float hp, atk, def;
};

// Hero 101 at level 1 stands at 1000 hp, 100 attack, 20 defence; the fixture formula adds the summed values
// and raises them by the summed percents.
std::vector<SourceCase> SourceCases() {
    // One hit point for each of nine sources makes 1009; a single source left out would give 1008,
    // and one summed twice 1010.
    const PropertyData one = PD(1, 0, 0);
    // Percents apply after all values are summed: the medal and deification row is (1000 + 100) *
    // 1.10 = 1210, the god weapon and title row is (20 + 10) * 1.50 = 45, and the extra sets give
    // (20 + 5 + 5) * 1.50 = 45.
    return {
        {"no model provides a source", {}, true, {}, {}, 1000, 100, 20},
        {"a medal value", {{EStatSource::Medal, {PD(100, 0, 0), {}}}}, true, {}, {}, 1100, 100, 20},
        {"a deification percent raises a medal value",
         {{EStatSource::Medal, {PD(100, 0, 0), {}}}, {EStatSource::HuaShen, {{}, PD(10, 0, 0)}}},
         true,
         {},
         {},
         1210,
         100,
         20},
        {"every outside source counts once",
         {{EStatSource::HuaShen, {one, {}}},
          {EStatSource::OfficialRank, {one, {}}},
          {EStatSource::GuildTech, {one, {}}},
          {EStatSource::GodWeapon, {one, {}}},
          {EStatSource::SupportBonus, {one, {}}},
          {EStatSource::PlayerTitle, {one, {}}},
          {EStatSource::Medal, {one, {}}},
          {EStatSource::Strengthen, {one, {}}},
          {EStatSource::GhostDiagram, {one, {}}}},
         true,
         {},
         {},
         1009,
         100,
         20},
        {"support bonus with SupportAssist closed adds nothing",
         {{EStatSource::SupportBonus, {PD(0, 50, 0), {}}}},
         false,
         {},
         {},
         1000,
         100,
         20},
        {"support bonus with SupportAssist open",
         {{EStatSource::SupportBonus, {PD(0, 50, 0), {}}}},
         true,
         {},
         {},
         1000,
         150,
         20},
        {"values and percents of different sources",
         {{EStatSource::GodWeapon, {PD(0, 0, 10), {}}}, {EStatSource::PlayerTitle, {{}, PD(0, 0, 50)}}},
         true,
         {},
         {},
         1000,
         100,
         45},
        {"the caller's extra sets join the sums",
         {{EStatSource::GuildTech, {PD(0, 0, 5), {}}}},
         true,
         PD(0, 0, 5),
         PD(0, 0, 50),
         1000,
         100,
         45},
    };
}

// GoogleTest finds this by argument-dependent lookup and prints the case name in failure messages
// instead of the struct's bytes, so it has to stay in the namespace of SourceCase.
void PrintTo(const SourceCase& c, std::ostream* os) {
    *os << c.name;
}

// Carries only the parameter; the world is built in the test body, so each case gets a new one.
class StatSourcesTest : public ::testing::TestWithParam<SourceCase> {};

TEST_P(StatSourcesTest, SourcesSummedThroughTheScript) {
    StatTest::StatWorld world;
    const SourceCase& c = GetParam();
    world.Own({HeroRecord(101)});
    world.game->SetFormation({101});  // medals and the official rank reach formation heroes
    // Level 20 is high enough to open SupportAssist and level 1 is not, which is the whole
    // difference between the two support bonus rows.
    world.PlayerLevel(c.supportAssistOpen ? 20 : 1);
    // Has to follow the world's construction, which would withdraw these providers again.
    for (const auto& [source, pair] : c.sources) Give(source, pair.value, pair.percent);
    auto set =
        BattleUtil::BCalPropertyData(world.heroes->GetHeroByDataID(101), c.extraValue, c.extraPercent, false);
    // Stops here when the script gave no set, since the lines below dereference the optional.
    ASSERT_TRUE(set.has_value());
    EXPECT_FLOAT_EQ(set->hpMax, c.hp);
    EXPECT_FLOAT_EQ(set->basePhyAtk, c.atk);
    EXPECT_FLOAT_EQ(set->basePhyDef, c.def);
}

// GoogleTest wants unique parameter names of letters, digits and underscores, so two case names
// must differ in more than punctuation and spaces.
INSTANTIATE_TEST_SUITE_P(Cases, StatSourcesTest, ::testing::ValuesIn(SourceCases()), [](const auto& info) {
    std::string n = info.param.name;
    // For example "a medal value" becomes "a_medal_value". The cast matters because isalnum is
    // undefined for a negative char.
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return n;
});

// The talent is the hero's older per-slot equipment: every slot's row adds its "TalentproVal" values and
// "TalentproPer" percents; an unknown template adds nothing, and no outside provider is asked.
TEST(StatPipelineTest, TheTalentIsTheOlderEquipmentsRows) {
    StatTest::StatWorld world;
    struct Case {
        const char* name;
        // Template ids of the older equipment, one per filled slot.
        std::vector<uint32_t> slots;
        float hp, atk;
    } cases[] = {
        {"no older equipment", {}, 1000, 100},
        {"one sword", {1}, 1000, 120},
        {"a sword and a helmet raise each other", {1, 11}, 1100, 132},
        {"an unknown template adds nothing", {1, 999}, 1000, 120},
    };
    // A provider for the talent is not the talent's source any more.
    Give(EStatSource::Talent, PD(5000, 5000, 0));
    // The provider registered above stays in place for all cases; were it asked, its 5000 would
    // swamp the expected hit points and attack.
    for (const Case& c : cases) {
        Zel::Protocol::ClientHeroInfo record = HeroRecord(101);
        for (uint32_t id : c.slots) record.add_equip()->set_templateid(id);
        world.Own({record});
        // Fetched after Own, so that the hero carries this case's equipment.
        auto hero = world.heroes->GetHeroByDataID(101);
        ASSERT_NE(hero, nullptr) << c.name;
        PropertyData value, percent;
        Zel::Hero::Model::HeroUtil::GetTotalTalentProperData(*hero, value, percent);
        // Only the case without equipment expects an attack of 100. The others hold one sword
        // worth 20; with the helmet the value is still 20, and the step from 120 to 132 is the 10
        // percent raise: (100 + 20) * 1.10.
        EXPECT_FLOAT_EQ(value.basePhyAtk, c.atk == 100 ? 0 : 20) << c.name;
        auto set = BattleUtil::BCalPropertyData(hero, {}, {}, false);
        ASSERT_TRUE(set.has_value()) << c.name;
        EXPECT_FLOAT_EQ(set->hpMax, c.hp) << c.name;
        EXPECT_FLOAT_EQ(set->basePhyAtk, c.atk) << c.name;
    }
}

// Outside a battle the official rank comes from its provider. While a battle runs, the sets in its
// BattleStartInfo replace it, and the last argument of BCalPropertyData picks the player's or the
// enemy's.
TEST(StatPipelineTest, AccountWideSourcesReadTheRunningBattlesSide) {
    StatTest::StatWorld world;
    world.Own({HeroRecord(101)});
    world.game->SetFormation({101});
    Give(EStatSource::OfficialRank, PD(0, 50, 0));
    Give(EStatSource::Medal, PD(0, 0, 5));
    auto hero = world.heroes->GetHeroByDataID(101);
    EXPECT_FLOAT_EQ(BattleUtil::BCalPropertyData(hero, {}, {}, false)->basePhyAtk, 150);

    auto info = std::make_shared<Zel::Battle::Model::BattleStartInfo>();
    // Both rank values differ from the provider's 50, so a result of 150 during the battle would
    // show that the wrong source was read.
    info->myOfficialRankPDValue = PD(0, 30, 0);
    info->enemyOfficialRankPDValue = PD(0, 70, 0);
    // A percent for the enemy side alone; the player's side must not feel it.
    info->enemyGodWeaponPDPercent = PD(0, 0, 100);
    world.RunBattle(info);
    auto mine = BattleUtil::BCalPropertyData(hero, {}, {}, false);
    auto theirs = BattleUtil::BCalPropertyData(hero, {}, {}, true);
    ASSERT_TRUE(mine && theirs);
    // 100 + 30 from the battle's set, without the provider's 50.
    EXPECT_FLOAT_EQ(mine->basePhyAtk, 130);
    EXPECT_FLOAT_EQ(theirs->basePhyAtk, 170);
    // The hero's own sources still come from the models: the medal's 5 defence, doubled on the enemy side.
    EXPECT_FLOAT_EQ(mine->basePhyDef, 25);
    // (20 + 5) * 2: the enemy's 100 percent also raises the medal's share.
    EXPECT_FLOAT_EQ(theirs->basePhyDef, 50);

    world.StopBattle();
    // With the battle gone the provider's 50 counts again, even though the hero is still valued as
    // an enemy.
    EXPECT_FLOAT_EQ(BattleUtil::BCalPropertyData(hero, {}, {}, true)->basePhyAtk, 150);
}

// Hero 101 is valued in every case, while 102 only fills the sortie formation in its place. Attack
// shows whether the rank arrived (+50) and defence whether the medal did (+5).
TEST(StatPipelineTest, RankAndMedalsReachOnlyFormationHeroesOutsideABattle) {
    StatTest::StatWorld world;
    world.Own({HeroRecord(101), HeroRecord(102)});
    Give(EStatSource::OfficialRank, PD(0, 50, 0));
    Give(EStatSource::Medal, PD(0, 0, 5));
    struct Case {
        const char* name;
        std::vector<uint32_t> formation, support;
        // The enemy flag lets the rank through without a formation but not the medal, hence 150
        // attack with an unchanged 20 defence.
        bool enemy;
        float atk, def;
    } cases[] = {
        {"in neither formation", {102}, {}, false, 100, 20},
        {"in the sortie formation", {101}, {}, false, 150, 25},
        {"in the support formation", {102}, {0, 101}, false, 150, 25},
        {"valued as a battle enemy", {102}, {}, true, 150, 20},
    };
    for (const Case& c : cases) {
        world.game->SetFormation(c.formation);
        world.game->SetSupportFormation(c.support);
        auto set = BattleUtil::BCalPropertyData(world.heroes->GetHeroByDataID(101), {}, {}, c.enemy);
        ASSERT_TRUE(set.has_value()) << c.name;
        EXPECT_FLOAT_EQ(set->basePhyAtk, c.atk) << c.name;
        EXPECT_FLOAT_EQ(set->basePhyDef, c.def) << c.name;
    }
}

// Nothing is registered with Give here: the bonus has to come from the support controller itself,
// worked out from the support formation and the player level.
TEST(StatPipelineTest, SupportBonusIsTheTierInEffectWithoutAProvider) {
    StatTest::StatWorld world;
    world.root->AddComponent<Zel::Map::Controller::ArrangeSupportHeroController>();
    // Starts the controller just added; the world's own first step ran before it existed.
    world.runtime.Step(0.0);
    world.Own({HeroRecord(101), HeroRecord(102)});
    world.game->SetFormation({101});
    world.game->SetSupportFormation({102});  // one support hero at level 1 reaches tier 1: 30 attack
    auto hero = world.heroes->GetHeroByDataID(101);
    // Levels 9 and 10 sit on both sides of the opening level, so an off-by-one in the comparison
    // fails one of the two checks.
    world.PlayerLevel(9);  // the support function opens at 10
    EXPECT_FLOAT_EQ(BattleUtil::BCalPropertyData(hero, {}, {}, false)->basePhyAtk, 100);
    world.PlayerLevel(10);
    EXPECT_FLOAT_EQ(BattleUtil::BCalPropertyData(hero, {}, {}, false)->basePhyAtk, 130);
    // An empty support formation takes the bonus away at the next call, so the result may not be
    // remembered from the call before.
    world.game->SetSupportFormation({});
    EXPECT_FLOAT_EQ(BattleUtil::BCalPropertyData(hero, {}, {}, false)->basePhyAtk, 100);
}

// Hero 107 is the one whose formula script answers with something other than an attribute set. The
// caller gets an empty optional and a log entry naming the hero, not a set of zeros.
TEST(StatPipelineTest, ScriptResultThatIsNotASetGivesNone) {
    StatTest::StatWorld world;
    GameTest::LogCapture log;
    world.Own({HeroRecord(107)});
    EXPECT_FALSE(BattleUtil::BCalPropertyData(world.heroes->GetHeroByDataID(107), {}, {}, false).has_value());
    EXPECT_TRUE(log.Contains("BCalPropertyDataAssist gave no attribute set for hero 107"));
    // A null hero is accepted as well and gives no set.
    EXPECT_FALSE(BattleUtil::BCalPropertyData(nullptr, {}, {}, false).has_value());
}

// The monster form takes a table row instead of a hero and returns a plain set, not an optional.
// Values are added before percents: (1000 + 100) * 1.10 = 1210, and -100 percent brings (20 + 5)
// down to 0.
TEST(StatPipelineTest, MonsterFormRaisesRowAndExtraValueByPercent) {
    Zel::Hero::Model::MonsterData row;
    row.propertyData = PD(1000, 100, 20);
    // The battle has its own row type with its own overload; holding the same attributes, it must
    // give the same results as the hero model's row.
    Zel::Battle::Rows::MonsterData battleRow;
    battleRow.propertyData = row.propertyData;
    struct Case {
        PropertyData value, percent;
        float hp, atk, def;
    } cases[] = {
        {{}, {}, 1000, 100, 20},
        {{}, PD(0, 50, 0), 1000, 150, 20},
        {PD(100, 0, 0), PD(10, 0, 0), 1210, 100, 20},
        {PD(0, 0, 5), PD(0, 0, -100), 1000, 100, 0},
    };
    for (const Case& c : cases) {
        // Runs both overloads through the same three checks.
        for (const PropertyData& set : {BattleUtil::BCalPropertyData(row, c.value, c.percent),
                                        BattleUtil::BCalPropertyData(battleRow, c.value, c.percent)}) {
            EXPECT_FLOAT_EQ(set.hpMax, c.hp);
            EXPECT_FLOAT_EQ(set.basePhyAtk, c.atk);
            EXPECT_FLOAT_EQ(set.basePhyDef, c.def);
        }
    }
}

// --- fighting capacity: the fixture capacity is hp / 10 + attack + defence

struct CapacityCase {
    // The formation lists are passed directly in one call and through the player state in the
    // other, and the capacity must match both times.
    const char* name;
    uint32_t hero;
    std::vector<uint32_t> formation, support;
    uint64_t capacity;
};

TEST(StatCapacityTest, ScriptCapacityByForm) {
    // Alone, hero 101 gives 1000 / 10 + 100 + 20 = 220. With the fate it has 1050 hp and 110
    // attack: 105 + 110 + 20 = 235.
    const CapacityCase cases[] = {
        {"alone", 101, {}, {}, 220},
        // Fate 701 with 102 in the formation: +10 attack, +5 % hp.
        {"with its fate partner", 101, {101, 102}, {}, 235},
        {"support-only hero gets no formation fate", 101, {102}, {101}, 220},
        {"1234.9 reads as 1234", 109, {}, {}, 1234},
        {"a negative capacity reads 0", 108, {}, {}, 0},
    };
    for (const CapacityCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A world per case, so that no formation is left over from the case before.
        StatTest::StatWorld world;
        world.Own({HeroRecord(101), HeroRecord(102), HeroRecord(108), HeroRecord(109)});
        auto hero = world.heroes->GetHeroByDataID(c.hero);
        // Called before the player's formations are set, so the lists can only have come from the
        // arguments.
        EXPECT_EQ(BattleUtil::BCalFightingCapacity(hero, c.formation, c.support, false), c.capacity);
        world.game->SetFormation(c.formation);
        world.game->SetSupportFormation(c.support);
        // The short form reads the formations from the player state and must agree with the long
        // one.
        EXPECT_EQ(BattleUtil::BCalFightingCapacity(hero, false), c.capacity);
    }
}

// Without a player record no attribute set can be built, yet the capacity script is still called
// and its answer used.
TEST(StatCapacityTest, ShortFormWithoutPlayerStatePassesNilToTheScript) {
    StatTest::StatWorld world;
    world.Own({HeroRecord(101)});
    world.game->SetPlayerInfo(nullptr);
    auto hero = world.heroes->GetHeroByDataID(101);
    EXPECT_FALSE(BattleUtil::GetHeroPropertyData(hero, false).has_value());
    // The script's answer to nil; hero 101 with its set would give 220.
    EXPECT_EQ(BattleUtil::BCalFightingCapacity(hero, false), 5u);
    // A null hero gives 0 instead of the script's 5.
    EXPECT_EQ(BattleUtil::BCalFightingCapacity(nullptr, false), 0u);
}

// The support hero's 150 counts half, 75, so the total is 460. Hero 102 gets nothing from the fate
// of 101 and stays at 190.
TEST(StatCapacityTest, TotalCapacityOfSortieAndSupport) {
    StatTest::StatWorld world;
    world.Own({HeroRecord(101), HeroRecord(102), HeroRecord(103)});
    // Not owned ids are skipped.
    world.game->SetFormation({101, 102, 555});
    world.game->SetSupportFormation({103});
    // Sortie: 101 with its fate (235) + 102 (190); support 103 valued alone (150); the script adds half of
    // it.
    EXPECT_FLOAT_EQ(BattleUtil::CalTotalFightCapacityByLocal(), 235 + 190 + 75);
    // Only the sortie part is left, 425.
    world.game->SetSupportFormation({});
    EXPECT_FLOAT_EQ(BattleUtil::CalTotalFightCapacityByLocal(), 235 + 190);
}

TEST(StatCapacityTest, BaseAttributesFromTheirScripts) {
    StatTest::StatWorld world;
    world.Own({HeroRecord(101, 2)});
    // Needed for the medal's values, which reach only formation heroes outside a battle.
    world.game->SetFormation({101});
    PropertyData force, forcePercent;
    force.force = 5;
    force.intelligence = 7;
    forcePercent.force = 100;
    Give(EStatSource::Medal, force);
    Give(EStatSource::Strengthen, {}, forcePercent);
    auto hero = world.heroes->GetHeroByDataID(101);
    using T = Zel::Game::EPropertyType;
    // At level 2 force is 2 * 10, plus the medal's 5, doubled by the 100 percent: 50. The percent
    // is for force alone, so intelligence stays at 2 * 20 + 7 = 47.
    EXPECT_FLOAT_EQ(BattleUtil::GetHeroBaseAttributeCal(T::Force, hero), (2 * 10 + 5) * 2);
    EXPECT_FLOAT_EQ(BattleUtil::GetHeroBaseAttributeCal(T::Intelligence, hero), 2 * 20 + 7);
    EXPECT_FLOAT_EQ(BattleUtil::GetHeroBaseAttributeCal(T::Command, hero), 2 * 30);
    EXPECT_FLOAT_EQ(BattleUtil::GetHeroBaseAttributeCal(T::HpMax, hero), 2000);
    // A null hero reads 0 for an attribute.
    EXPECT_FLOAT_EQ(BattleUtil::GetHeroBaseAttributeCal(T::Force, nullptr), 0);
}

// --- the battle's fighter record of an owned hero

TEST(StatFighterTest, OwnedHeroFightsWithThePipelinesSet) {
    StatTest::StatWorld world;
    world.Own({HeroRecord(101, 2)});
    auto battleHero = Zel::Battle::Rows::HeroInfo::FromHero(world.heroes->GetHeroByDataID(101));
    ASSERT_TRUE(battleHero);
    EXPECT_EQ(battleHero->xmlId, 101u);
    EXPECT_EQ(battleHero->level, 2u);
    EXPECT_EQ(battleHero->normalSkillId, 2001u);
    ASSERT_EQ(battleHero->skillInfoList.size(), 1u);
    EXPECT_EQ(battleHero->skillInfoList[0].first, 5001u);
    // The four sets are value, percent, value, percent. Both values add before the percents of
    // both pairs apply: attack is (200 + 10 + 25) * 1.10 = 258.5, hit points 2000 * 1.05 = 2100,
    // and defence keeps the level 2 hero's 40.
    Zel::Battle::Model::BattleSoldierInfo info(battleHero, PD(0, 10, 0), PD(5, 0, 0), PD(0, 25, 0),
                                               PD(0, 10, 0), 0, false);
    EXPECT_FLOAT_EQ(info.propertyData.hpMax, 2000 * 1.05f);
    EXPECT_FLOAT_EQ(info.propertyData.basePhyAtk, (200 + 10 + 25) * 1.10f);
    EXPECT_FLOAT_EQ(info.propertyData.basePhyDef, 40);
    EXPECT_FALSE(info.ConfigPD().has_value());
}

// Builds the same fighter twice, once from Lua and once in C++, and compares the two, so the
// script constructor cannot drift from the native one unnoticed.
TEST(StatFighterTest, AScriptBuildsAnOwnedHerosRecordLikeTheClient) {
    StatTest::StatWorld world;
    world.Own({HeroRecord(101, 2)});
    auto* lua = GameBase::Core::LuaInterpreter::Instance();
    ASSERT_NE(lua, nullptr);
    auto r = lua->DoString(
        "local hero = HeroProxy.instance:GetHeroByDataID(101) "
        "local info = BattleSoldierInfo.New(hero, nil, nil, nil, nil, 4, true) "
        "return info.propertyData.hpMax, info.propertyData.basePhyAtk, info.heroInfo.id, "
        "info.heroInfo.level, info.monsterData == nil, info.formulaIndex, info.isEnemy, info.normalSkillId",
        "probe");
    // Checked before indexing; the positions below follow the order of the script's return list.
    ASSERT_EQ(r.size(), 8u);
    // Empty sets stand for the script's four nils; the formula index 4 and the enemy flag are the
    // same.
    Zel::Battle::Model::BattleSoldierInfo same(
        Zel::Battle::Rows::HeroInfo::FromHero(world.heroes->GetHeroByDataID(101)), {}, {}, {}, {}, 4, true);
    EXPECT_FLOAT_EQ(static_cast<float>(r[0].AsNumber()), same.propertyData.hpMax);
    EXPECT_FLOAT_EQ(static_cast<float>(r[1].AsNumber()), same.propertyData.basePhyAtk);
    // Without this, two records that both failed and hold 0 would count as equal.
    EXPECT_GT(same.propertyData.hpMax, 0);
    EXPECT_EQ(r[2].AsInteger(), 101);
    EXPECT_EQ(r[3].AsInteger(), 2);
    // An owned hero has no monster row.
    EXPECT_TRUE(r[4].AsBool());
    EXPECT_EQ(r[5].AsInteger(), 4);
    EXPECT_TRUE(r[6].AsBool());
    EXPECT_EQ(r[7].AsInteger(), 2001);
}

// The record itself can still be made for hero 107; only its attribute set is missing. The fighter
// then holds the bonus sets alone, here 50 hit points, and the log says why.
TEST(StatFighterTest, FailingScriptFallsBackToTheBonusSetsAndSaysSo) {
    StatTest::StatWorld world;
    GameTest::LogCapture log;
    world.Own({HeroRecord(107)});
    auto battleHero = Zel::Battle::Rows::HeroInfo::FromHero(world.heroes->GetHeroByDataID(107));
    ASSERT_TRUE(battleHero);
    Zel::Battle::Model::BattleSoldierInfo info(battleHero, {}, {}, PD(50, 0, 0), {}, 0, false);
    EXPECT_FLOAT_EQ(info.propertyData.hpMax, 50);
    EXPECT_TRUE(log.Contains("hero 107 has no attribute set"));
    EXPECT_FALSE(Zel::Battle::Rows::HeroInfo::FromHero(nullptr));
}

}  // namespace
