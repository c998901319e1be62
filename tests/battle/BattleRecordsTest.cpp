#include "BattleTestWorld.h"
#include "engine/SceneObject.h"

using namespace BattleTest;

TEST(BattleRecords, HpAngerAndDynamicHpMaxStayWithinTheirBounds) {
    BattleWorld world(false);
    auto rec = HeroRecord(Hero("h", {}, {1001}, Attributes(1000, 10, 10)), 0);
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
    EXPECT_FLOAT_EQ(rec->DynamicHpMax(), -1);
    rec->DynamicHpMax(0);
    EXPECT_FLOAT_EQ(rec->propertyData.hpMax, 1000);
    rec->DynamicHpMax(2500);
    EXPECT_FLOAT_EQ(rec->propertyData.hpMax, 2500);
}

TEST(BattleRecords, AHeroWithFixedAttributesTakesThemUnchanged) {
    BattleWorld world(false);
    auto h = Hero("h", {}, {1001}, Attributes(700, 70, 7));
    Zel::Game::PropertyData bonus = Attributes(100, 100, 100);
    BattleSoldierInfo rec(h, bonus, bonus, bonus, bonus, 2, true);
    EXPECT_EQ(rec.propertyData, *h->ConfigPD);
    ASSERT_TRUE(rec.ConfigPD());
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
    BattleSoldierInfo rec(std::make_shared<Rows::MonsterData>(*row), none, none, 1, true);
    EXPECT_EQ(rec.SkillIdList(), (std::vector<uint32_t>{2001, 2002}));
    EXPECT_EQ(rec.GetLevelBySkillId(2002), 1);
    EXPECT_EQ(rec.GetLevelBySkillId(9), 0);
    EXPECT_EQ(rec.starLevel(), 4);
    EXPECT_EQ(rec.strengthenLevel(), 0u);
    EXPECT_EQ(rec.level(), 5u);
    EXPECT_FLOAT_EQ(rec.propertyData.hpMax, 600);
    EXPECT_TRUE(std::isnan(rec.pveAtkParam));
    EXPECT_EQ(rec.GetSkillDataListByESkillType(Rows::ESkillType::NormalAtk).size(), 2u);
    EXPECT_THROW(BattleSoldierInfo(std::shared_ptr<const Rows::MonsterData>(), none, none, 0, true),
                 std::invalid_argument);
    // hpMax 0: the percent is 0, not a division by zero.
    Rows::MonsterData empty;
    BattleSoldierInfo zero(std::make_shared<Rows::MonsterData>(empty), none, none, 0, true);
    EXPECT_FLOAT_EQ(zero.HpPercent(), 0);
}

TEST(BattleRecords, MonsterColumnsSplitIntoWavesAndSlots) {
    Rows::MapData row;
    row.SetMonsters("3001*7*4:10*0|0*0*0*0$3002*0*0*1");
    const auto& waves = row.mapMonsterDatas;
    ASSERT_EQ(waves.size(), 2u);
    ASSERT_EQ(waves[0].size(), 2u);
    ASSERT_EQ(waves[1].size(), 1u);
    EXPECT_EQ(waves[0][0].monsterId, 3001);
    EXPECT_EQ(waves[0][0].monsterNameWordId, 7);
    EXPECT_EQ(waves[0][0].propertyDataString, "4:10");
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
    EXPECT_FALSE(Zel::Battle::Model::BattleMapData::Load("missing"));
    EXPECT_FALSE(Zel::Battle::Model::BattleMapData::Parse("{\"heroBornMTList\":[]}"));
    EXPECT_FALSE(Zel::Battle::Model::BattleMapData::Parse("not json"));

    Engine::SceneObject* root = Engine::SceneObject::Create("map");
    Engine::SceneObject* stages = Engine::SceneObject::Create("stages", root);
    for (int s = 0; s < 3; ++s) {
        Engine::SceneObject* st = Engine::SceneObject::Create("s", stages);
        Engine::SceneObject* monster = Engine::SceneObject::Create("monster", st);
        for (int m = 0; m < 4; ++m)
            Engine::SceneObject::Create("m", monster)->localPosition({float(m), 0, 0});
    }
    Engine::SceneObject* born = Engine::SceneObject::Create("hero_born", root);
    for (int i = 0; i < 7; ++i) Engine::SceneObject::Create("b", born);
    auto fromTree = Zel::Battle::Model::BattleMapData::FromTransform(root);
    EXPECT_EQ(fromTree->battleStageDataList.size(), 3u);
    EXPECT_EQ(fromTree->battleStageDataList[1].monsterMTList.size(), 4u);
    EXPECT_FLOAT_EQ(fromTree->battleStageDataList[1].monsterMTList[3].position.x, 3);
    EXPECT_EQ(fromTree->heroBornMTList.size(), 6u);
}
