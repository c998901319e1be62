#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/lua/LuaInterpreter.h"
#include "hero/model/HeroUtil.h"
#include "hero/model/HeroUtilLua.h"
#include "tests/hero/model/HeroTestWorld.h"

namespace {

using namespace Zel::Hero::Model;
using HeroTest::HeroRecord;
using HeroTest::PieceRecord;
namespace P = Zel::Protocol;

// One hero valued by the fixture formula: (row value x level + bonus values) x (1 + bonus percents / 100).
struct AttributeCase {
    const char* name;
    std::vector<P::ClientHeroInfo> owned;
    std::vector<uint32_t> formation;
    std::vector<uint32_t> support;
    uint32_t hero;
    float hpMax, phyAtk, phyDef;
};

P::ClientHeroInfo With(P::ClientHeroInfo record, const std::vector<P::HeroEquipNew>& pieces,
                       uint32_t fashionLevel = 0) {
    for (const auto& piece : pieces) *record.add_equipnewlist() = piece;
    if (fashionLevel > 0) {
        record.set_fashionid(61);
        record.set_fashion_lv(fashionLevel);
    }
    return record;
}

std::vector<AttributeCase> Cases() {
    return {
        // 101: 1000 hp, 100 attack, 20 defence; its own skill 5001 adds 5 + 1 x skill level defence.
        {"alone at level 1", {HeroRecord(101)}, {}, {}, 101, 1000, 100, 26},
        {"alone at level 10", {HeroRecord(101, 10)}, {}, {}, 101, 10000, 1000, 206},
        // Strengthen 1 unlocks group skill 5002 (All, +10 % attack): alone, a hero gets every group entry.
        {"strengthen unlocks a group skill", {HeroRecord(101, 1, 1)}, {}, {}, 101, 1000, 110, 26},
        // 3001 at strengthen 5, refine 2: +20 attack, +120 hp; equipment fate 703: +50 hp, +10 % attack.
        {"worn piece and its fate",
         {With(HeroRecord(101), {PieceRecord(3001, 1, 5, 2)})},
         {},
         {},
         101,
         1170,
         132,
         26},
        // Four pieces of suit 41 reach its 2- and 4-piece bonuses (+45 attack, +3 % hp), and their lowest
        // quality 4
        // reaches quality master row 4 (+40 hp); their strengthen level 0 reaches no master row.
        {"suit of four and a master row",
         {With(HeroRecord(101),
               {PieceRecord(3001, 1), PieceRecord(3003, 2), PieceRecord(3004, 3), PieceRecord(3005, 4)})},
         {},
         {},
         101,
         (1000 + 100 + 50 + 40) * 1.03f,
         (100 + 10 + 45) * 1.10f,
         26},
        // Fate 701 with 102 in the formation: +10 attack, +5 % hp.
        {"hero fate in the formation",
         {HeroRecord(101), HeroRecord(102)},
         {101, 102},
         {},
         101,
         1050,
         110,
         26},
        {"hero fate needs the partner in the team",
         {HeroRecord(101), HeroRecord(102)},
         {101},
         {},
         101,
         1000,
         100,
         26},
        // Support heroes count for the fates of formation heroes (701 and 702: +30 attack, +5 % hp) and their
        // group
        // skills reach the formation (103's Shu skill: +200 hp).
        {"support heroes join the fates",
         {HeroRecord(101), HeroRecord(102), HeroRecord(103)},
         {101},
         {102, 103},
         101,
         1200 * 1.05f,
         130,
         26},
        // A hero only in the support formation is valued alone for fates.
        {"support-only hero gets no formation fate",
         {HeroRecord(101), HeroRecord(102)},
         {102},
         {101},
         101,
         1000,
         100,
         26},
        // Costume 61 at level 2: worn +70 attack; its collection bonus +100 hp reaches every hero.
        {"active costume", {With(HeroRecord(101), {}, 2)}, {}, {}, 101, 1100, 170, 26},
        {"costume collection of another hero",
         {With(HeroRecord(101), {}, 2), HeroRecord(102)},
         {},
         {},
         102,
         1000,
         90,
         10},
        // 103's group skill 5003 (Shu, +200 hp) reaches Shu heroes of its formation only.
        {"country group skill for the same country",
         {HeroRecord(101), HeroRecord(103)},
         {101, 103},
         {},
         101,
         1200,
         100,
         26},
        {"country group skill skips another country",
         {HeroRecord(104), HeroRecord(103)},
         {104, 103},
         {},
         104,
         800,
         80,
         10},
        {"alone, every own group skill counts", {HeroRecord(103)}, {}, {}, 103, 900, 70, 0},
    };
}

class HeroAttributeTest : public ::testing::TestWithParam<AttributeCase> {};

TEST_P(HeroAttributeTest, ScriptFormulaOverEverySource) {
    HeroTest::HeroWorld world;
    const AttributeCase& c = GetParam();
    world.NewPlayer();
    world.game->SetFormation(c.formation);
    world.game->SetSupportFormation(c.support);
    google::protobuf::RepeatedPtrField<P::ClientHeroInfo> bag;
    for (const auto& record : c.owned) *bag.Add() = record;
    world.heroes->InitHeroList(bag);

    auto hero = world.heroes->GetHero(c.hero);
    ASSERT_TRUE(hero);
    ASSERT_TRUE(hero->HeroPD());
    EXPECT_FLOAT_EQ(hero->HeroPD()->hpMax, c.hpMax);
    EXPECT_FLOAT_EQ(hero->HeroPD()->basePhyAtk, c.phyAtk);
    EXPECT_FLOAT_EQ(hero->HeroPD()->basePhyDef, c.phyDef);
    EXPECT_FLOAT_EQ(hero->HeroPD()->force, hero->StrengthenLevel()) << "the script reads the bound hero";
}

INSTANTIATE_TEST_SUITE_P(Cases, HeroAttributeTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<AttributeCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 name += std::isalnum(*p) ? *p : '_';
                             return name;
                         });

TEST(HeroAttributeScriptTest, ServerAttributesWinAndABadScriptKeepsTheLastSet) {
    HeroTest::HeroWorld world;
    world.NewPlayer();
    world.game->SetFormation({});
    world.game->SetSupportFormation({});
    google::protobuf::RepeatedPtrField<P::ClientHeroInfo> bag;
    *bag.Add() = HeroRecord(101);
    world.heroes->InitHeroList(bag);
    auto hero = world.heroes->GetHero(101);
    ASSERT_TRUE(hero->HeroPD());

    GameTest::LogCapture log;
    GameBase::Core::LuaInterpreter::Instance()->DoString("function BCalPropertyDataAssist() return 5 end",
                                                         "probe");
    world.heroes->SetLevel(101, 9);
    EXPECT_FLOAT_EQ(hero->HeroPD()->hpMax, 1000)
        << "a result that is no attribute set keeps the previous set";
    EXPECT_TRUE(log.Contains("BCalPropertyDataAssist gave no attribute set for hero 101"));

    GameBase::Core::LuaInterpreter::Instance()->DoString(
        "function BCalPropertyDataAssist() error('boom') end", "probe");
    world.heroes->SetLevel(101, 10);
    EXPECT_FLOAT_EQ(hero->HeroPD()->hpMax, 1000) << "a failing script is logged, never a crash";
    EXPECT_TRUE(log.Contains("attributes of hero 101 not computed"));

    // A battle hero with a server attribute text keeps those attributes whatever the script says.
    P::ClientBattleHero battle;
    battle.set_templateid(102);
    battle.set_level(50);
    battle.set_evolutionlevel(5);
    battle.set_forcelevel(2);
    battle.set_effect(0);
    std::string attr;
    for (int i = 0; i < 41; ++i) attr += std::to_string(i + 1) + ";";
    battle.set_attr(attr);
    auto enemy = std::make_shared<HeroInfo>(battle);
    ASSERT_TRUE(enemy->ConfigPD());
    world.heroes->SetHeroPropertyData(enemy);
    ASSERT_TRUE(enemy->HeroPD());
    EXPECT_EQ(*enemy->HeroPD(), *enemy->ConfigPD());
}

TEST(HeroAttributeScriptTest, FashionCollectionSumsActiveCostumesOnly) {
    HeroTest::HeroWorld world;
    auto worn = std::make_shared<HeroInfo>(101, 1, 1);
    worn->isActivateFashion = true;
    worn->fashionLv = 3;
    auto bare = std::make_shared<HeroInfo>(101, 1, 1);
    auto sum = HeroUtilLua::GetFashionTotalCollectProperData({worn, bare, nullptr});
    EXPECT_FLOAT_EQ(sum[0].hpMax, 100);
    EXPECT_FLOAT_EQ(sum[1].hpMax, 0);
    // The same sum for a script handing over a table of heroes.
    auto* lua = GameBase::Core::LuaInterpreter::Instance();
    lua->DoString(
        "function Sum(a, b) local v, p = HeroUtilLua.GetFashionTotalCollectProperData({a, b}) "
        "return v.hpMax, p.hpMax end",
        "probe");
    auto r =
        lua->Call("Sum", {GameBase::Core::LuaValue::Shared(worn), GameBase::Core::LuaValue::Shared(bare)});
    ASSERT_EQ(r.size(), 2u);
    EXPECT_FLOAT_EQ(static_cast<float>(r[0].AsNumber()), 100);
    EXPECT_FLOAT_EQ(static_cast<float>(r[1].AsNumber()), 0);
}

}  // namespace
