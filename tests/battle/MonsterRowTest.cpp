/*
 * Loads monster rows from fixture folders and follows them into fighter records, wave-slot copies
 * and coloured names, then checks that the demo content names only models and words that exist.
 * Tests that read tables first build a Tables object, which points the global resource root at one
 * folder and empties the config caches; it has to come before the first lookup, or rows of another
 * folder could answer. A lookup by id gives the cached row, while a lookup by wave slot gives a
 * separate copy.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleRows.h"
#include "battle/BattleSoldierInfo.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "game/CSVTable.h"
#include "game/ConfigCacheRegistry.h"
#include "game/EPropertyType.h"
#include "game/GameData.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroUtil.h"
#include "tests/game/GameTestWorld.h"
#include "tests/support/SourcePaths.h"

namespace {

using Zel::Battle::Model::BattleSoldierInfo;
using Zel::Battle::Rows::MonsterData;
using Zel::Game::EPropertyType;
using Zel::Hero::Model::BattleMonsterData;

// The config tables of one content folder, with every cache cleared on the way in and out.
struct Tables {
    // As a member it is built before the constructor body touches the resources and destroyed only
    // after the destructor body has cleared the caches.
    Engine::Runtime runtime;

    explicit Tables(const std::string& root) {
        Engine::Resources::Get().contentRoot(root);
        Zel::Game::ConfigCacheRegistry::ClearAll();
        Zel::Game::GameData::SetGameData(nullptr);
    }
    ~Tables() {
        // The caches are global and would outlive this folder, so a later test could otherwise
        // find these rows under its own ids.
        Zel::Game::ConfigCacheRegistry::ClearAll();
        Zel::Game::GameData::SetGameData(nullptr);
    }
};

const std::string kFixtures = ZEL_FIXTURES;

TEST(MonsterRow, EveryColumnTheBattleReadsReachesTheFighter) {
    Tables tables(kFixtures + "/monster");
    auto row = MonsterData::GetMonsterData(7001);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->monsterLv, 12u);
    EXPECT_EQ(row->model, "models/monster/ogre/a");
    EXPECT_EQ(row->weaponModel, "axe");
    EXPECT_EQ(row->UseHeroModel, 1u);
    EXPECT_EQ(row->iconAtlas, "atlas_boss");
    EXPECT_EQ(row->iconName, "ogre");
    EXPECT_TRUE(row->isBoss);

    // The two lists are left empty, so what the record holds comes from the row and the last two
    // arguments; the 4 is read back as formulaIndex at the end.
    BattleSoldierInfo rec(row, {}, {}, 4, true);
    EXPECT_EQ(rec.xmlId, 7001u);
    EXPECT_EQ(rec.level(), 12u);
    EXPECT_EQ(rec.eCountry, Zel::Hero::Model::ECountry::Wu);
    EXPECT_EQ(rec.gender, Zel::Game::EGender::Male);
    EXPECT_EQ(rec.eHeroType, static_cast<Zel::Game::EHeroType>(2));
    EXPECT_EQ(rec.soldierModel, "models/monster/ogre/a");
    EXPECT_EQ(rec.weaponModel, "axe");
    EXPECT_EQ(rec.soundEx, "sfx_ogre");
    EXPECT_TRUE(rec.outLine);
    EXPECT_FLOAT_EQ(rec.modelSize, 1.5f);
    EXPECT_FLOAT_EQ(rec.footHalo, 2.0f);
    EXPECT_EQ(rec.startSkillIdArr, std::vector<uint32_t>({2101}));
    EXPECT_EQ(rec.normalSkillIdArr, std::vector<uint32_t>({2001, 2002}));
    EXPECT_EQ(rec.specialSkillIdArr, std::vector<uint32_t>({2201}));
    EXPECT_EQ(rec.normalSkillId, 2001u);
    EXPECT_EQ(rec.daZhaoId, 6001u);
    EXPECT_FLOAT_EQ(rec.baseAtkInterval, 1.25f);
    // The empty skill slot (id 0) is no skill; the levels stay paired with their ids.
    ASSERT_EQ(rec.skillLevels.size(), 2u);
    EXPECT_EQ(rec.GetLevelBySkillId(2001), 3);
    // This is the pair that would go wrong if the empty slot lost its id but kept its level: every
    // level after it would move by one, and 2002 would no longer find 4.
    EXPECT_EQ(rec.GetLevelBySkillId(2002), 4);
    EXPECT_FLOAT_EQ(rec.propertyData.GetProperty(EPropertyType::HpMax), 900);
    EXPECT_FLOAT_EQ(rec.propertyData.GetProperty(EPropertyType::PhyAtk), 60);
    EXPECT_EQ(rec.formulaIndex, 4);
}

TEST(MonsterRow, ColumnsAbsentFromTheTitleRowTakeTheirDefaults) {
    // The battle fixture names neither the size, the halo nor the sound.
    Tables tables(kFixtures + "/battle");
    auto row = MonsterData::GetMonsterData(3001);
    ASSERT_TRUE(row);
    EXPECT_FLOAT_EQ(row->modelSize, 1);
    EXPECT_FLOAT_EQ(row->footHalo, 0);
    EXPECT_FALSE(row->outLine);
    EXPECT_EQ(row->soundEx, "");
    // The row itself keeps the empty slot, as 0 in both arrays at the same position. It is dropped
    // only when a fighter record is built from the row.
    EXPECT_EQ(row->skillIdArr, std::vector<uint32_t>({2001, 0, 2002}));
    EXPECT_EQ(row->skillLevelArr, std::vector<uint32_t>({1, 0, 1}));
    EXPECT_FLOAT_EQ(row->baseAtkInterval, 1.2f);
    // An id without a row gives null, so callers must check before they read.
    EXPECT_EQ(MonsterData::GetMonsterData(404), nullptr);
}

TEST(MonsterRow, AWaveSlotGetsACopyWithItsOwnAttributesAndBossFlag) {
    Tables tables(kFixtures + "/monster");
    // Has to exist before the lookups, since the line about the bad item is written while its slot
    // is being read.
    GameTest::LogCapture log;
    struct Case {
        // A slot's text lists attributes as type:value items parted by semicolons. "4:123;5:7"
        // gives HpMax 123 and PhyAtk 7, while an empty text or "0" keeps the row's own 900 and 60.
        // The boss flag comes from the slot in each case, even for 7001, whose row says it is a
        // boss.
        BattleMonsterData slot;
        bool found;
        float hp, atk;
        bool boss;
    } cases[] = {
        {{0, 0, "4:1", true}, false, 0, 0, false},     // empty slot
        {{-3, 0, "", false}, false, 0, 0, false},      // no such id
        {{404, 0, "", false}, false, 0, 0, false},     // no row
        {{7001, 0, "", false}, true, 900, 60, false},  // the row's attributes, the slot's flag
        {{7001, 0, "0", true}, true, 900, 60, true},
        {{7001, 0, "4:123;5:7", true}, true, 123, 7, true},
        {{7002, 0, "4:abc;5:9", false}, true, 0, 9, false},  // a bad item is skipped, not the slot
    };
    for (const Case& c : cases) {
        auto copy = MonsterData::GetMonsterData(c.slot);
        ASSERT_EQ(copy != nullptr, c.found) << c.slot.monsterId << " " << c.slot.propertyDataString;
        // A slot that rightly gives nothing has no copy to read, so the case ends here.
        if (!copy)
            continue;
        EXPECT_FLOAT_EQ(copy->propertyData.GetProperty(EPropertyType::HpMax), c.hp)
            << c.slot.propertyDataString;
        EXPECT_FLOAT_EQ(copy->propertyData.GetProperty(EPropertyType::PhyAtk), c.atk)
            << c.slot.propertyDataString;
        EXPECT_EQ(copy->isBoss, c.boss) << c.slot.propertyDataString;
    }
    EXPECT_TRUE(log.Contains("4:abc"));
    // Slot copies never write through to the cached row.
    auto copy = MonsterData::GetMonsterData(BattleMonsterData{7001, 0, "4:5", false});
    ASSERT_TRUE(copy);
    // By now the copy differs from the row in level, hp and boss flag. The row must still read 12,
    // 900 and true, because later lookups of 7001 share it.
    copy->monsterLv = 99;
    auto row = MonsterData::GetMonsterData(7001);
    EXPECT_EQ(row->monsterLv, 12u);
    EXPECT_FLOAT_EQ(row->propertyData.GetProperty(EPropertyType::HpMax), 900);
    EXPECT_TRUE(row->isBoss);
}

TEST(MonsterRow, NameIsRedOnlyForABossWithAFootHalo) {
    struct Case {
        bool boss;
        float halo;
        const char* prefix;
    } cases[] = {
        {true, 2, "[ff0000]"}, {true, 0, "[ffffff]"}, {false, 2, "[ffffff]"}, {false, 0, "[ffffff]"}};
    // The row is filled by hand and needs no tables. Both conditions must hold for red: a boss
    // with a halo of 0 and an ordinary monster with a halo of 2 stay white.
    for (const Case& c : cases) {
        MonsterData row;
        row.isBoss = c.boss;
        row.footHalo = c.halo;
        const std::string name = row.monsterNameWithColor();
        // Searching backwards from position 0 can only match at the very start, so this is a test
        // for the prefix.
        EXPECT_EQ(name.rfind(c.prefix, 0), 0u) << c.boss << " " << c.halo << " " << name;
        EXPECT_EQ(name.substr(name.size() - 3), "[-]");
    }
}

TEST(MonsterRow, ABadCellRefusesItsRowWithALogLineAndKeepsTheOthers) {
    Tables tables(kFixtures + "/monster/bad");
    GameTest::LogCapture log;
    EXPECT_NE(MonsterData::GetMonsterData(7101), nullptr);
    // The slot lookup goes the same way as the one by id: a refused row counts as no row and gives
    // null, while its neighbour 7101 still loads.
    EXPECT_EQ(MonsterData::GetMonsterData(BattleMonsterData{7102, 0, "", false}), nullptr);
    EXPECT_TRUE(log.Contains("config table config/monster line 3 refused, column \"MoSize\""));
}

// The demo content: every hero and monster row names a model descriptor that exists, in the forms the
// client asks for (with the costume variant for heroes that have a costume).
TEST(DemoContent, HeroesAndMonstersNameModelsThatExist) {
    Tables tables(std::string(ZEL_SOURCE_DIR) + "/content");
    const Engine::Resources& res = Engine::Resources::Get();
    const auto& heroes = Zel::Hero::Model::HeroData::GetHeroDataDic();
    // An empty table would let the loop below pass without checking anything.
    ASSERT_FALSE(heroes.empty());
    for (const auto& [id, hero] : heroes) {
        EXPECT_TRUE(res.Exists(hero->model)) << "hero " << id << ": " << hero->model;
        std::string plain = Zel::Hero::Model::HeroUtil::GetHeroModel(hero->model, false);
        EXPECT_TRUE(res.Exists(plain)) << "hero " << id << ": " << plain;
        // A fashionID of 0 means the hero has no costume, so no costume model is asked for.
        if (hero->fashionID != 0) {
            std::string costume = Zel::Hero::Model::HeroUtil::GetHeroModel(hero->model, true);
            EXPECT_TRUE(res.Exists(costume)) << "hero " << id << ": " << costume;
        }
    }
    // The monster lookups above answer one id at a time, so the table is loaded and bound here
    // directly to reach every row.
    std::optional<std::string> text = Zel::Game::CSVTable::LoadText(MonsterData::PATH);
    ASSERT_TRUE(text);
    Zel::Game::CSVTable table;
    ASSERT_TRUE(table.Load(MonsterData::PATH, *text));
    auto monsters = table.BindByKey<uint32_t, MonsterData>(MonsterData::Bindings(), MonsterData::KEY);
    ASSERT_TRUE(monsters);
    ASSERT_FALSE(monsters->empty());
    std::optional<std::string> wordsText = Zel::Game::CSVTable::LoadText("config/words");
    ASSERT_TRUE(wordsText);
    Zel::Game::CSVTable words;
    ASSERT_TRUE(words.Load("config/words", *wordsText));
    // Compares the first cell as text with the id in plain decimal, so a cell with leading zeros
    // or blanks would not match. The scan is linear for each monster.
    auto hasWord = [&](uint32_t wordId) {
        for (size_t r = 0; r < words.RowCount(); ++r)
            if (words.Cells(r)[0] == std::to_string(wordId))
                return true;
        return false;
    };
    for (const auto& [id, monster] : *monsters) {
        EXPECT_TRUE(res.Exists(monster->model)) << "monster " << id << ": " << monster->model;
        EXPECT_TRUE(hasWord(monster->monsterNameWordsId))
            << "monster " << id << " name word " << monster->monsterNameWordsId;
    }
}

}  // namespace
