/*
 * Turns player records into battle start data and checks the fighters and side bonuses that come
 * out. The tests build a StatWorld, make players from hero lists, pass them to
 * BattleUtil::ParseClientBattlePlayer and read the filled BattleStartInfo. The overload with two
 * pointers handles my side and the enemy in one call, with null for an absent side; the one with a
 * reference fills the side its bool names. Bonuses that rest on other game data come through
 * replaceable functions in ClientBattlePlayerSources, which outlive a single call and so must be
 * set before parsing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleSoldierInfo.h"
#include "battle/BattleStartInfo.h"
#include "battle/ClientBattlePlayerSources.h"
#include "hero/stats/BattleUtil.h"
#include "tests/hero/stats/StatTestWorld.h"
#include "tests/support/Restore.h"

namespace {

using StatTest::BattleHero;
using StatTest::Player;
using Zel::Battle::BattleUtil;
using Zel::Battle::Model::BattleStartInfo;
using Zel::Battle::Model::ClientBattlePlayerSources;
using Zel::Game::EMapSubType;
using Zel::Game::PropertyData;
using Zel::Hero::Model::PropertyPair;

// Sets physical attack alone and leaves the other fields at their defaults, so a bonus built from
// it shows up in a single number.
PropertyData Atk(float atk) {
    PropertyData p;
    p.basePhyAtk = atk;
    return p;
}

// Hero 101 (1000 hp, 100 attack, 20 defence per level, fate 701 with 102: +10 attack, +5 % hp), 102 (900, 90,
// 10), 103 (700, 70, 10). The fixture's VIP row 3 gives the arena +25 attack and +10 % attack.
TEST(ClientBattlePlayerTest, FixturePlayerFillsMySide) {
    StatTest::StatWorld world;
    // The arguments are hero id, slot and level. Without a level the hero counts as level 1, which
    // is why hero 102 starts from 90 attack below.
    auto first = BattleHero(101, 0, 2);
    // The first skill level entry is read back below as the level of skill 5001.
    first.add_skilllevel(3);
    auto my = Player(77, {first, BattleHero(102, 4)}, {BattleHero(103, 0)});
    BattleStartInfo info;
    BattleUtil::ParseClientBattlePlayer(&my, nullptr, info, EMapSubType::Arena);

    EXPECT_EQ(info.myFightingCapacity(), 123456u);
    EXPECT_EQ(info.myPlayerName, "Rival");
    EXPECT_EQ(info.myServerName, "S1");
    EXPECT_EQ(info.myPhotoId, 3u);
    EXPECT_TRUE(info.enemySoldierInfoList.empty());

    // The formation has six entries however few heroes there are, and the index is the slot: an
    // unused slot holds null, so test an entry before reading it.
    ASSERT_EQ(info.mySoldierInfoList.size(), 6u);
    for (size_t slot : {1u, 2u, 3u, 5u}) EXPECT_FALSE(info.mySoldierInfoList[slot]) << slot;
    const auto& a = info.mySoldierInfoList[0];
    const auto& b = info.mySoldierInfoList[4];
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->xmlId, 101u);
    EXPECT_EQ(a->formulaIndex, 0);
    EXPECT_EQ(a->playerCharId, 77u);
    EXPECT_FALSE(a->isEnemy);
    EXPECT_EQ(a->level(), 2u);
    EXPECT_EQ(a->GetLevelBySkillId(5001), 3);
    EXPECT_EQ(a->normalSkillId, 2001u);
    // Hero 102 stands in slot 4, which completes fate 701 for hero 101. Flat and percent parts are
    // kept in separate sets because they enter the totals at different steps.
    EXPECT_FLOAT_EQ(a->fatePDValue->basePhyAtk, 10);
    EXPECT_FLOAT_EQ(a->fatePDPercent->hpMax, 5);
    EXPECT_FLOAT_EQ(a->elsePDValue.basePhyAtk, 25);
    EXPECT_FLOAT_EQ(a->elsePDPercent.basePhyAtk, 10);
    // Two levels give 2 x 1000 hp, and the fate's 5 % makes that 2100.
    EXPECT_FLOAT_EQ(a->propertyData.hpMax, 2000 * 1.05f);
    // Flat bonuses are added before the percentage is applied: 200 + 10 + 25 = 235, then +10 %
    // gives 258.5. Applying the percentage to the 200 alone would give 255.
    EXPECT_FLOAT_EQ(a->propertyData.basePhyAtk, (200 + 10 + 25) * 1.10f);
    EXPECT_FLOAT_EQ(a->propertyData.basePhyDef, 40);
    EXPECT_EQ(b->xmlId, 102u);
    EXPECT_EQ(b->formulaIndex, 4);
    // Fate 701 adds nothing to hero 102, its partner: only the arena bonus counts, (90 + 25) x
    // 1.10 = 126.5.
    EXPECT_FLOAT_EQ(b->propertyData.basePhyAtk, (90 + 25) * 1.10f);

    // Supports form a compact list without empty slots, unlike the formation. They receive the
    // arena bonus too: (70 + 25) x 1.10 = 104.5.
    ASSERT_EQ(info.mySupportSoldierInfoList.size(), 1u);
    const auto& s = info.mySupportSoldierInfoList[0];
    EXPECT_EQ(s->xmlId, 103u);
    EXPECT_EQ(s->playerCharId, 77u);
    EXPECT_FLOAT_EQ(s->propertyData.basePhyAtk, (70 + 25) * 1.10f);
}

// Both sides field hero 101 alone, but the second has hero 102 as a support. That is enough to
// complete fate 701, so its attack is 100 + 10 = 110 against 100.
TEST(ClientBattlePlayerTest, SupportHeroCountsForTheFormationsFates) {
    StatTest::StatWorld world;
    BattleStartInfo info;
    auto alone = Player(1, {BattleHero(101, 0)});
    auto helped = Player(2, {BattleHero(101, 0)}, {BattleHero(102, 0)});
    BattleUtil::ParseClientBattlePlayer(&alone, &helped, info, EMapSubType::Normal);
    ASSERT_TRUE(info.mySoldierInfoList[0] && info.enemySoldierInfoList[0]);
    EXPECT_FLOAT_EQ(info.mySoldierInfoList[0]->propertyData.basePhyAtk, 100);
    EXPECT_FLOAT_EQ(info.enemySoldierInfoList[0]->propertyData.basePhyAtk, 110);
    EXPECT_TRUE(info.enemySoldierInfoList[0]->isEnemy);
    EXPECT_EQ(info.enemyPlayerName, "Rival");
}

// The else sets of a fighter by mode, costume collection and uncharted buffs.
TEST(ClientBattlePlayerTest, ModeCostumeAndUnchartedBonuses) {
    // The four numbers are the expected bonus sets of the fighter, not its final stats.
    struct Case {
        const char* name;
        EMapSubType mode;
        uint32_t vip;
        std::vector<uint32_t> fashionHero;
        float hp, atk, def, atkPercent;
    } cases[] = {
        {"arena", EMapSubType::Arena, 3, {}, 0, 25, 0, 10},
        {"expedition", EMapSubType::Expedition, 3, {}, 0, 0, 3, 0},
        {"guild war row of zeros", EMapSubType::Guild_War, 3, {}, 0, 0, 0, 0},
        {"arena without a VIP row", EMapSubType::Arena, 9, {}, 0, 0, 0, 0},
        {"campaign has no mode bonus", EMapSubType::Normal, 3, {}, 0, 0, 0, 0},
        {"costume collection", EMapSubType::Normal, 3, {101, 103}, 100, 0, 0, 0},
        {"uncharted buffs", EMapSubType::Uncharted, 3, {}, 0, 9, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StatTest::StatWorld world;
        // Puts the previous reader back at the end of each round, so the replacement below does
        // not reach later tests.
        TestSupport::Restore keep(ClientBattlePlayerSources::unchartedBuffs);
        // Installed for every case, not just the uncharted one: the arena case still expects 25
        // attack and not 34, which shows that the other modes leave this reader out.
        ClientBattlePlayerSources::unchartedBuffs = [](const Zel::Protocol::ClientBattlePlayer&) {
            return PropertyPair{Atk(9), {}};
        };
        auto player = Player(5, {BattleHero(102, 1)});
        player.set_viplevel(c.vip);
        // The fighter is hero 102, which is not in the collection {101, 103}, yet it gains the 100
        // hp: the bonus goes by the player's collection, not by the fighter's own costume.
        for (uint32_t id : c.fashionHero) player.add_fashionhero(id);
        BattleStartInfo info;
        BattleUtil::ParseClientBattlePlayer(player, info, true, c.mode);
        const auto& f = info.enemySoldierInfoList[1];
        ASSERT_TRUE(f);
        EXPECT_FLOAT_EQ(f->elsePDValue.hpMax, c.hp);
        EXPECT_FLOAT_EQ(f->elsePDValue.basePhyAtk, c.atk);
        EXPECT_FLOAT_EQ(f->elsePDValue.basePhyDef, c.def);
        EXPECT_FLOAT_EQ(f->elsePDPercent.basePhyAtk, c.atkPercent);
    }
}

// My side gets the support row at any level of the local player, while the enemy's row counts only
// once function 150 is open for the local player. With row 7, level 1 gives my side 40 and the
// enemy 0; at level 20 the enemy gets 40 as well.
TEST(ClientBattlePlayerTest, SupportRowOfTheEnemyNeedsTheLocalSupportAssist) {
    struct Case {
        bool isEnemy;
        uint32_t playerLevel;  // function 150 opens at 10
        uint32_t cheerId;
        float atk;
    } cases[] = {
        {false, 1, 7, 40}, {false, 20, 7, 40}, {true, 1, 7, 0},
        {true, 20, 7, 40}, {false, 20, 0, 0},  {true, 20, 8, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.isEnemy) + " " + std::to_string(c.playerLevel) + " " +
                     std::to_string(c.cheerId));
        StatTest::StatWorld world;
        world.PlayerLevel(c.playerLevel);
        // Only id 7 has a row, so cheer ids 0 and 8 must leave the bonus sets at zero.
        ClientBattlePlayerSources::cheerRow = [](uint32_t id) -> std::optional<PropertyPair> {
            if (id != 7)
                return std::nullopt;
            return PropertyPair{Atk(40), Atk(4)};
        };
        auto player = Player(5, {BattleHero(101, 0)});
        player.set_cheerid(c.cheerId);
        BattleStartInfo info;
        BattleUtil::ParseClientBattlePlayer(player, info, c.isEnemy, EMapSubType::Arena);
        const PropertyData& value = c.isEnemy ? info.enemySupportBonusPDValue : info.mySupportBonusPDValue;
        const PropertyData& percent =
            c.isEnemy ? info.enemySupportBonusPDPercent : info.mySupportBonusPDPercent;
        EXPECT_FLOAT_EQ(value.basePhyAtk, c.atk);
        // The row pairs 40 flat with 4 percent, so a tenth of the flat value fits both the granted
        // and the refused cases.
        EXPECT_FLOAT_EQ(percent.basePhyAtk, c.atk / 10);
    }
}

TEST(ClientBattlePlayerTest, WorldBossOverridesMyAttackOnlyAndTakesNoSupports) {
    StatTest::StatWorld world;
    auto my = Player(1, {BattleHero(101, 0, 2)}, {BattleHero(103, 0)});
    auto enemy = Player(2, {BattleHero(102, 1)}, {BattleHero(103, 0)});
    BattleStartInfo info;
    // The last argument is the script's parameter: 50 x 2 + level 2 = 102, which replaces my
    // fighter's attack.
    BattleUtil::ParseClientBattlePlayer(&my, &enemy, info, EMapSubType::WorldBoss, 50);
    const auto& mine = info.mySoldierInfoList[0];
    const auto& theirs = info.enemySoldierInfoList[1];
    ASSERT_TRUE(mine && theirs);
    // The fixture script: parameter x 2 + the record's level.
    EXPECT_FLOAT_EQ(mine->propertyData.basePhyAtk, 102);
    // The override is the whole attack, so the attack in the bonus and fate sets is cleared;
    // otherwise a later recalculation from these sets could add the VIP row's 1000 on top. Hp is
    // untouched at 2 x 1000.
    EXPECT_FLOAT_EQ(mine->elsePDValue.basePhyAtk, 0);
    EXPECT_FLOAT_EQ(mine->fatePDValue->basePhyAtk, 0);
    EXPECT_FLOAT_EQ(mine->propertyData.hpMax, 2000);
    // VIP row 3 gives the world boss +1000 attack; the enemy keeps it.
    EXPECT_FLOAT_EQ(theirs->propertyData.basePhyAtk, 1090);
    EXPECT_FLOAT_EQ(theirs->elsePDValue.basePhyAtk, 1000);
    // Both players brought hero 103 as a support, and this mode drops it on either side.
    EXPECT_TRUE(info.mySupportSoldierInfoList.empty());
    EXPECT_TRUE(info.enemySupportSoldierInfoList.empty());

    // A script value of 0 is no override: the bonus sets stay.
    auto zero = Player(1, {BattleHero(101, 0, 0)});
    BattleStartInfo plain;
    // Parameter 0 and level 0 make the script return 0 x 2 + 0 = 0, the value that means no
    // override.
    BattleUtil::ParseClientBattlePlayer(&zero, nullptr, plain, EMapSubType::WorldBoss, 0);
    ASSERT_TRUE(plain.mySoldierInfoList[0]);
    EXPECT_FLOAT_EQ(plain.mySoldierInfoList[0]->elsePDValue.basePhyAtk, 1000);
    EXPECT_FLOAT_EQ(plain.mySoldierInfoList[0]->propertyData.basePhyAtk, 1000);  // level 0: the bonus alone
}

// A row counts only if it names a hero. The row with hero 0 carries factors 2 and 3, yet both
// results stay at 1.
TEST(ClientBattlePlayerTest, GodChallengeReadsTheFestivityRowOnMySide) {
    struct Case {
        const char* name;
        std::optional<Zel::Battle::Model::GodChallengeBonus> row;
        uint32_t heroId;
        std::vector<uint32_t> skills;
        float increasing, decreasing;
    } cases[] = {
        {"no festivity row", std::nullopt, 0, {}, 1, 1},
        {"a row naming no hero", Zel::Battle::Model::GodChallengeBonus{0, 2, 3}, 0, {}, 1, 1},
        {"a row naming hero 101",
         Zel::Battle::Model::GodChallengeBonus{101, 1.5f, 0.8f},
         101,
         {6801, 6802},
         1.5f,
         0.8f},
        {"a row naming a hero without a row",
         Zel::Battle::Model::GodChallengeBonus{555, 1.5f, 0.8f},
         555,
         {},
         1.5f,
         0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StatTest::StatWorld world;
        // The reader captures its own copy, so it does not depend on the loop's case after this
        // round.
        auto row = c.row;
        ClientBattlePlayerSources::godChallengeRow = [row](const BattleStartInfo&) { return row; };
        auto my = Player(1, {BattleHero(101, 0)});
        BattleStartInfo info;
        // A leftover skill id, which has to be gone in every case: the list is replaced even when
        // no row applies.
        info.godChallengeSpecificSkillIds = {1};
        BattleUtil::ParseClientBattlePlayer(&my, nullptr, info, EMapSubType::GodChallenge);
        EXPECT_EQ(info.godChallengeSpecificHeroId, c.heroId);
        // The skills come from the named hero's own row. Hero 555 has none, so its list is empty
        // while the factors 1.5 and 0.8 still apply.
        EXPECT_EQ(info.godChallengeSpecificSkillIds, c.skills);
        EXPECT_FLOAT_EQ(info.godChallengeIncreasingDmg, c.increasing);
        EXPECT_FLOAT_EQ(info.godChallengeDecreasingDmg, c.decreasing);
    }
}

// A bad entry costs only itself: the heroes after it are still read, the six slots still exist and
// the player's name is still filled in.
TEST(ClientBattlePlayerTest, BadHeroesAreRefusedAndLogged) {
    struct Case {
        const char* name;
        std::vector<Zel::Protocol::ClientBattleHero> heroes, assists;
        std::vector<int> filled;  // slots holding a fighter
        size_t supports;
        // Part of the expected log text; null means that no text is looked for.
        const char* logged;
    } cases[] = {
        {"unknown template",
         {BattleHero(999, 1), BattleHero(101, 0)},
         {},
         {0},
         0,
         "hero 999 refused (no hero row)"},
        {"slot out of range", {BattleHero(101, 6)}, {}, {}, 0, "slot 6 is not 0 to 5"},
        {"unknown support", {}, {BattleHero(998, 0), BattleHero(103, 0)}, {}, 1, "hero 998 refused"},
        {"empty lists", {}, {}, {}, 0, nullptr},
        {"a slot named twice keeps the later hero",
         {BattleHero(101, 2), BattleHero(102, 2)},
         {},
         {2},
         0,
         "slot 2 named twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StatTest::StatWorld world;
        // Must exist before the parse, since the refusals are logged during that call.
        GameTest::LogCapture log;
        auto player = Player(9, c.heroes, c.assists);
        BattleStartInfo info;
        info.mySupportSoldierInfoList.push_back(nullptr);  // a list from before is replaced, not appended to
        ASSERT_NO_THROW(BattleUtil::ParseClientBattlePlayer(&player, nullptr, info, EMapSubType::Arena));
        ASSERT_EQ(info.mySoldierInfoList.size(), 6u);
        for (int slot = 0; slot < 6; ++slot) {
            const bool expected = std::find(c.filled.begin(), c.filled.end(), slot) != c.filled.end();
            EXPECT_EQ(static_cast<bool>(info.mySoldierInfoList[slot]), expected) << slot;
        }
        EXPECT_EQ(info.mySupportSoldierInfoList.size(), c.supports);
        EXPECT_EQ(info.myPlayerName, "Rival");
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
        }
    }
}

// Rank and title bonuses belong to the side, not to a fighter. Parsing stores them in the start
// info, and BCalPropertyData picks them up once that info is the running battle.
TEST(ClientBattlePlayerTest, SideBonusesAreKeptForTheRunningBattle) {
    StatTest::StatWorld world;
    TestSupport::Restore keepRank(ClientBattlePlayerSources::officialRank);
    TestSupport::Restore keepTitles(ClientBattlePlayerSources::titles);
    // The rank bonus equals the record's position, so the enemy's position 40 becomes 40 flat
    // attack and my unset position adds nothing.
    ClientBattlePlayerSources::officialRank = [](const Zel::Protocol::ClientBattlePlayer& p) {
        return PropertyPair{Atk(static_cast<float>(p.position())), {}};
    };
    ClientBattlePlayerSources::titles = [](const Zel::Protocol::ClientBattlePlayer&) {
        return PropertyPair{{}, Atk(50)};
    };
    auto my = Player(1, {BattleHero(101, 0)});
    auto enemy = Player(2, {BattleHero(101, 0)});
    enemy.set_position(40);
    enemy.add_activetitleid(3);
    auto info = std::make_shared<BattleStartInfo>();
    BattleUtil::ParseClientBattlePlayer(&my, &enemy, *info, EMapSubType::Normal);
    EXPECT_FLOAT_EQ(info->enemyOfficialRankPDValue.basePhyAtk, 40);
    EXPECT_FLOAT_EQ(info->enemyPlayerTitleBonusPDPercent.basePhyAtk, 50);
    EXPECT_FLOAT_EQ(info->myPlayerTitleBonusPDPercent.basePhyAtk, 0);  // no titles: the reader is not asked
    // They do not enter the fighter records...
    EXPECT_FLOAT_EQ(info->enemySoldierInfoList[0]->propertyData.basePhyAtk, 100);
    // ...the pipeline reads them while that battle runs.
    world.RunBattle(info);
    auto hero = std::make_shared<Zel::Hero::Model::HeroInfo>(BattleHero(101, 0));
    // The last argument selects the enemy side: (100 + 40) x 1.5 = 210, with the rank added before
    // the title's 50 %. The same hero on my side stays at 100.
    EXPECT_FLOAT_EQ(BattleUtil::BCalPropertyData(hero, {}, {}, true)->basePhyAtk, (100 + 40) * 1.5f);
    EXPECT_FLOAT_EQ(BattleUtil::BCalPropertyData(hero, {}, {}, false)->basePhyAtk, 100);
}

}  // namespace
