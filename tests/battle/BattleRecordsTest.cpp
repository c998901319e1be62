/*
 * Checks the data a battle is built from: fighter records with their bounds, monster rows and wave
 * strings, battle maps from assets or scene trees, and the same objects as Lua scripts see them.
 * Records are made from hero or monster rows and copy values such as hit points and skills out of
 * them. Script tests define a global Lua function, pass it a shared set-up and then look at the
 * C++ object, so writes are seen to land in the original. Refused input must leave the object as
 * it was.
 */
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "BattleTestWorld.h"
#include "engine/SceneObject.h"
#include "framework/lua/LuaValue.h"
#include "tests/support/TestProviders.h"

using namespace BattleTest;
using GameBase::Core::LuaValue;

TEST(BattleRecords, HpAngerAndDynamicHpMaxStayWithinTheirBounds) {
    BattleWorld world(false);
    auto rec = HeroRecord(Hero("h", {}, {1001}, Attributes(1000, 10, 10)), 0);
    // The record's maximum is 1000: -5 is raised to 0, 400 passes, 5000 is cut to 1000.
    // Not-a-number becomes 0; a plain comparison against the bounds would let it through, as every
    // ordered comparison with it is false.
    struct Case {
        float set, hp;
    } hpCases[] = {{-5, 0}, {400, 400}, {5000, 1000}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (auto c : hpCases) {
        rec->Hp(c.set);
        EXPECT_FLOAT_EQ(rec->Hp(), c.hp) << c.set;
    }
    rec->Anger(-1);
    EXPECT_FLOAT_EQ(rec->Anger(), 0);
    rec->Anger(5000);
    EXPECT_FLOAT_EQ(rec->Anger(), 1000);  // RageLimit
    // -1 means no dynamic maximum was given. Setting 0 leaves the record's maximum of 1000 alone,
    // and only the positive 2500 replaces it.
    EXPECT_FLOAT_EQ(rec->DynamicHpMax(), -1);
    rec->DynamicHpMax(0);
    EXPECT_FLOAT_EQ(rec->propertyData.hpMax, 1000);
    rec->DynamicHpMax(2500);
    EXPECT_FLOAT_EQ(rec->propertyData.hpMax, 2500);
}

TEST(BattleRecords, AHeroWithFixedAttributesTakesThemUnchanged) {
    BattleWorld world(false);
    auto h = Hero("h", {}, {1001}, Attributes(700, 70, 7));
    // Passed as all four bonuses. Were they added, hit points would not stay at the hero's own
    // 700.
    Zel::Game::PropertyData bonus = Attributes(100, 100, 100);
    BattleSoldierInfo rec(h, bonus, bonus, bonus, bonus, 2, true);
    EXPECT_EQ(rec.propertyData, *h->ConfigPD);
    ASSERT_TRUE(rec.ConfigPD());
    // The bonus is still kept on the record for later reading, though it does not go into the
    // totals.
    EXPECT_EQ(*rec.fatePDValue, bonus);
    EXPECT_EQ(rec.formulaIndex, 2);
    EXPECT_TRUE(rec.isEnemy);
    EXPECT_EQ(rec.eSoldierType, Zel::Battle::Model::ESoldierType::Hero);
}

TEST(BattleRecords, AMonsterRecordLeavesOutZeroSkillsAndHasFourStars) {
    BattleWorld world(false);
    auto row = Rows::MonsterData::GetMonsterData(3001);
    ASSERT_TRUE(row);
    Zel::Game::PropertyData none;
    // The record gets its own copy of the row, so the shared table entry is not handed to it.
    BattleSoldierInfo rec(std::make_shared<Rows::MonsterData>(*row), none, none, 1, true);
    EXPECT_EQ(rec.SkillIdList(), (std::vector<uint32_t>{2001, 2002}));
    EXPECT_EQ(rec.GetLevelBySkillId(2002), 1);
    // A skill the record does not have is level 0, not an error.
    EXPECT_EQ(rec.GetLevelBySkillId(9), 0);
    EXPECT_EQ(rec.starLevel(), 4);
    EXPECT_EQ(rec.strengthenLevel(), 0u);
    EXPECT_EQ(rec.level(), 5u);
    EXPECT_FLOAT_EQ(rec.propertyData.hpMax, 600);
    // Not-a-number marks a parameter nobody set. It needs isnan, because it is unequal even to
    // itself.
    EXPECT_TRUE(std::isnan(rec.pveAtkParam));
    EXPECT_EQ(rec.GetSkillDataListByESkillType(Rows::ESkillType::NormalAtk).size(), 2u);
    // Without a row there is nothing to build from, so a null one throws instead of giving an
    // empty record.
    EXPECT_THROW(BattleSoldierInfo(std::shared_ptr<const Rows::MonsterData>(), none, none, 0, true),
                 std::invalid_argument);
    // hpMax 0: the percent is 0, not a division by zero.
    Rows::MonsterData empty;
    BattleSoldierInfo zero(std::make_shared<Rows::MonsterData>(empty), none, none, 0, true);
    EXPECT_FLOAT_EQ(zero.HpPercent(), 0);
}

TEST(BattleRecords, MonsterColumnsSplitIntoWavesAndSlots) {
    Rows::MapData row;
    // A dollar sign separates waves, a bar the slots of a wave and a star the fields of a slot:
    // monster id, name word id, properties, boss flag. The first slot reads as 3001, 7, "4:10" and
    // no boss; the last one has its flag at 1.
    row.SetMonsters("3001*7*4:10*0|0*0*0*0$3002*0*0*1");
    const auto& waves = row.mapMonsterDatas;
    ASSERT_EQ(waves.size(), 2u);
    ASSERT_EQ(waves[0].size(), 2u);
    ASSERT_EQ(waves[1].size(), 1u);
    EXPECT_EQ(waves[0][0].monsterId, 3001);
    EXPECT_EQ(waves[0][0].monsterNameWordId, 7);
    EXPECT_EQ(waves[0][0].propertyDataString, "4:10");
    // A slot of zeros stays in its wave as id 0, so the slots after it keep their positions.
    EXPECT_EQ(waves[0][1].monsterId, 0);
    EXPECT_TRUE(waves[1][0].isBoss);
    EXPECT_FALSE(waves[0][0].isBoss);
    // An unreadable slot refuses the row (and with it the table) rather than playing a wave short.
    EXPECT_ANY_THROW(row.SetMonsters("x*1|3001"));
}

TEST(BattleRecords, BattleMapsComeFromAssetsOrFromATree) {
    BattleWorld world(false);
    auto map = Zel::Battle::Model::BattleMapData::Load("two_stages");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->battleStageDataList.size(), 2u);
    EXPECT_EQ(map->battleStageDataList[0].monsterMTList.size(), 6u);
    // A missing map comes back empty and does not throw; callers have to test the result.
    EXPECT_FALSE(Zel::Battle::Model::BattleMapData::Load("missing"));
    // A map an edition replaces is read from the language folder before the plain path.
    {
        std::ifstream in(std::string(ZEL_FIXTURES) + "/battle/config/battle_map_data/two_stages.json");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto json = nlohmann::json::parse(text);
        // Dropping the second stage makes the two versions differ: 1 stage means the language
        // folder was read, 2 the plain path.
        json["battleStageDataList"].erase(1);
        auto memory = std::make_shared<ZelTest::MemoryProvider>();
        memory->Put("i18n_default/config/battle_map_data/two_stages", json.dump(), ".json");
        Engine::Resources::Get().AddProvider(memory);
        auto edition = Zel::Battle::Model::BattleMapData::Load("two_stages");
        // The provider goes before the checks, since a failing ASSERT leaves the test at once and
        // would leave it installed for later tests.
        Engine::Resources::Get().RemoveProvider(memory.get());
        ASSERT_TRUE(edition);
        EXPECT_EQ(edition->battleStageDataList.size(), 1u);
    }
    // Valid JSON without the stage list is refused just like text that is not JSON.
    EXPECT_FALSE(Zel::Battle::Model::BattleMapData::Parse("{\"heroBornMTList\":[]}"));
    EXPECT_FALSE(Zel::Battle::Model::BattleMapData::Parse("not json"));

    Engine::SceneObject* root = Engine::SceneObject::Create("map");
    Engine::SceneObject* stages = Engine::SceneObject::Create("stages", root);
    // Three stages with four monster places each; the x of a place is its index, so x = 3 below
    // shows that order is kept.
    for (int s = 0; s < 3; ++s) {
        Engine::SceneObject* st = Engine::SceneObject::Create("s", stages);
        Engine::SceneObject* monster = Engine::SceneObject::Create("monster", st);
        for (int m = 0; m < 4; ++m)
            Engine::SceneObject::Create("m", monster)->localPosition({float(m), 0, 0});
    }
    Engine::SceneObject* born = Engine::SceneObject::Create("hero_born", root);
    // Seven places are offered and six are taken, as the last check shows.
    for (int i = 0; i < 7; ++i) Engine::SceneObject::Create("b", born);
    auto fromTree = Zel::Battle::Model::BattleMapData::FromTransform(root);
    EXPECT_EQ(fromTree->battleStageDataList.size(), 3u);
    EXPECT_EQ(fromTree->battleStageDataList[1].monsterMTList.size(), 4u);
    EXPECT_FLOAT_EQ(fromTree->battleStageDataList[1].monsterMTList[3].position.x, 3);
    EXPECT_EQ(fromTree->heroBornMTList.size(), 6u);
}

TEST(BattleRecords, ScriptsBuildAMonsterRecordAndReachItsRow) {
    BattleWorld world(false);
    auto* lua = GameBase::Core::LuaInterpreter::Instance();
    ASSERT_NE(lua, nullptr);
    // The first bonus is nil and the second an empty property set: both are accepted and add
    // nothing, so the maximum stays at the row's 600.
    auto r = lua->DoString(
        "local info = BattleSoldierInfo.New(MonsterData.GetMonsterData(3001), nil, PropertyData.New(), 1, "
        "true) "
        "return info.propertyData.hpMax, info.level, info.monsterData.id, info.heroInfo == nil, "
        "info.formulaIndex, info.isEnemy, #info.SkillIdList",
        "probe");
    ASSERT_EQ(r.size(), 7u);
    EXPECT_FLOAT_EQ(static_cast<float>(r[0].AsNumber()), 600);
    EXPECT_EQ(r[1].AsInteger(), 5);
    EXPECT_EQ(r[2].AsInteger(), 3001);
    EXPECT_TRUE(r[3].AsBool());
    EXPECT_EQ(r[4].AsInteger(), 1);
    EXPECT_TRUE(r[5].AsBool());
    EXPECT_EQ(r[6].AsInteger(), 2);
    // No row, or something else than a row: refused.
    for (const char* bad : {"BattleSoldierInfo.New(nil, nil, nil, 0, true)", "BattleSoldierInfo.New(5)",
                            "BattleSoldierInfo.New(MonsterData.GetMonsterData(3001), 7, nil, 0, true)"})
        EXPECT_ANY_THROW(lua->DoString(bad, "probe")) << bad;
}

TEST(BattleRecords, ScriptsReadAndReplaceTheMapsAndRewardsOfASetUp) {
    BattleWorld world(false);
    auto info = BattleWorld::StartInfo(101, 1);
    ASSERT_TRUE(info);
    ASSERT_TRUE(info->battleMapData);
    // Given here so that the script has a reward with known numbers to read.
    info->rewardGameResDataList = {{Zel::Game::EGameResType::ITEM, 121000060, 2}};
    auto* lua = GameBase::Core::LuaInterpreter::Instance();
    lua->DoString(
        "function Probe(info) return info.mapData.mapID, info.mapData.battleMapFile, "
        "#info.battleMapData.battleStageDataList, #info.battleMapData.battleStageDataList[1].monsterMTList, "
        "info.rewardGameResDataList[1].subId, info.rewardGameResDataList[1].count end",
        "probe");
    // The set-up goes in as a shared object, so the script works on this very instance. Lua lists
    // start at 1: its stage 1 is compared with index 0 below.
    auto r = lua->Call("Probe", {LuaValue::Shared(info)});
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(r[0].AsInteger(), 101);
    EXPECT_EQ(r[1].AsString(), info->mapData->battleMapFile);
    EXPECT_EQ(r[2].AsInteger(), static_cast<int64_t>(info->battleMapData->battleStageDataList.size()));
    EXPECT_EQ(r[3].AsInteger(),
              static_cast<int64_t>(info->battleMapData->battleStageDataList[0].monsterMTList.size()));
    EXPECT_EQ(r[4].AsInteger(), 121000060);
    EXPECT_EQ(r[5].AsInteger(), 2);
    // The script's rewards and map replace the set-up's; a read list is a copy.
    lua->DoString(
        "function Write(info) info.rewardGameResDataList[1].count = 99 "
        "info.rewardGameResDataList = {GameResData.New(1, 103, 500), GameResData.New(2, 7, 1)} "
        "info.mapData = nil end",
        "probe");
    // The count of 99 lands in a copy and is lost. Only assigning a whole list, as the script does
    // next, reaches the set-up.
    lua->Call("Write", {LuaValue::Shared(info)});
    ASSERT_EQ(info->rewardGameResDataList.size(), 2u);
    EXPECT_EQ(info->rewardGameResDataList[0], Zel::Game::GameResData(Zel::Game::EGameResType::RES, 103, 500));
    EXPECT_EQ(info->rewardGameResDataList[1].subId, 7u);
    // Assigning nil to an object field clears the pointer.
    EXPECT_FALSE(info->mapData);
    lua->DoString("function Bad(info) info.rewardGameResDataList = {3} end", "probe");
    EXPECT_ANY_THROW(lua->Call("Bad", {LuaValue::Shared(info)}));
    // The entries are converted before the field is replaced, so a bad one cannot leave a
    // half-written list.
    EXPECT_EQ(info->rewardGameResDataList.size(), 2u) << "a refused list changes nothing";
}

TEST(BattleRecords, ScriptsWriteARecordsSourceAndSkillsAndASetUpsFighters) {
    BattleWorld world(false);
    auto info = BattleWorld::StartInfo(101, 1);
    ASSERT_TRUE(info);
    auto* lua = GameBase::Core::LuaInterpreter::Instance();
    // An empty seat is written as false because nil inside a Lua list leaves a hole, and the
    // length of such a list is not reliable.
    lua->DoString(
        "function Fill(info) local m = BattleSoldierInfo.New(MonsterData.GetMonsterData(3001), nil, nil, 0, "
        "true) "
        "m.startSkillIdArr = {2002, 2001} m.eSoldierType = 1 m.monsterData = nil "
        "info.mySoldierInfoList = {m, false, m} info.enemySoldierInfoList = {} "
        "info.eMapSubType = EMapSubType.Arena info.godChallengeSpecificSkillIds = {5, 6} end",
        "probe");
    lua->Call("Fill", {LuaValue::Shared(info)});
    ASSERT_EQ(info->mySoldierInfoList.size(), 3u);
    ASSERT_TRUE(info->mySoldierInfoList[0]);
    EXPECT_FALSE(info->mySoldierInfoList[1]) << "an empty seat";
    // Both seats hold the same record, not two copies, so a change through one shows in the other.
    EXPECT_EQ(info->mySoldierInfoList[2], info->mySoldierInfoList[0]);
    EXPECT_EQ(info->mySoldierInfoList[0]->startSkillIdArr, (std::vector<uint32_t>{2002, 2001}));
    // The script's plain number 1 is turned into the enum; 3, tried below, is refused.
    EXPECT_EQ(info->mySoldierInfoList[0]->eSoldierType, Zel::Battle::Model::ESoldierType::Hero);
    EXPECT_FALSE(info->mySoldierInfoList[0]->monsterData);
    EXPECT_TRUE(info->enemySoldierInfoList.empty());
    EXPECT_EQ(info->eMapSubType, Zel::Game::EMapSubType::Arena);
    EXPECT_EQ(info->godChallengeSpecificSkillIds, (std::vector<uint32_t>{5, 6}));
    // Refused writes change nothing.
    lua->DoString(
        "function Bad1(info) info.mySoldierInfoList = {7} end "
        "function Bad2(info) info.mySoldierInfoList[1].eSoldierType = 3 end "
        "function Bad3(info) info.mySoldierInfoList[1].startSkillIdArr = {-1} end "
        "function Bad4(info) info.mySoldierInfoList[1].heroInfo = 4 end",
        "probe");
    // The four refusals are a number as a fighter, an unknown soldier type, a negative skill id
    // for an unsigned list, and a number where a hero object belongs.
    for (const char* bad : {"Bad1", "Bad2", "Bad3", "Bad4"})
        EXPECT_ANY_THROW(lua->Call(bad, {LuaValue::Shared(info)})) << bad;
    EXPECT_EQ(info->mySoldierInfoList.size(), 3u);
    EXPECT_EQ(info->mySoldierInfoList[0]->eSoldierType, Zel::Battle::Model::ESoldierType::Hero);
    EXPECT_EQ(info->mySoldierInfoList[0]->startSkillIdArr.size(), 2u);
    EXPECT_FALSE(info->mySoldierInfoList[0]->heroInfo);
}
