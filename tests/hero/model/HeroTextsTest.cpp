#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hero/model/FateData.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroTexts.h"
#include "hero/model/SkillData.h"
#include "tests/hero/model/HeroTestWorld.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"

namespace {

using namespace Zel::Hero::Model;
using HeroTest::HeroRecord;
using HeroTest::PieceRecord;
using Zel::Game::EPropertyType;
using Zel::Game::PropertyData;
using Zel::UI::UIUtil;
namespace P = Zel::Protocol;

// The hero world with owned heroes (their records given) in the hero model.
class HeroTextLines : public ::testing::Test {
protected:
    void Own(const std::vector<P::ClientHeroInfo>& records) {
        google::protobuf::RepeatedPtrField<P::ClientHeroInfo> bag;
        for (const auto& r : records) *bag.Add() = r;
        world.heroes->InitHeroList(bag);
    }
    HeroTest::HeroWorld world;
};

// Guan Yu (101) wearing the four pieces of parts 1 to 4 at one strengthen level.
P::ClientHeroInfo GuanYuWearing(uint32_t strengthen) {
    P::ClientHeroInfo record = HeroRecord(101);
    uint64_t guid = 1;
    for (uint32_t piece : {3001u, 3003u, 3004u, 3005u})
        *record.add_equipnewlist() = PieceRecord(piece, guid++, strengthen);
    return record;
}

void Strengthen(HeroInfo& hero, uint32_t level) {
    for (const auto& piece : hero.EquipNewList()) piece->equipStrengthenLevel = level;
    hero.SetMasterInfo();
}

TEST_F(HeroTextLines, TheHeroModelInstallsThem) {
    ASSERT_NE(UIUtil::HeroTexts(), nullptr);
    EXPECT_NE(dynamic_cast<const Zel::Hero::Model::HeroTexts*>(UIUtil::HeroTexts()), nullptr);
}

// What the hero controller installs goes with it, so nothing answers for heroes once the hero model's owner
// is gone (nor in the next test of the same program).
TEST_F(HeroTextLines, TheyGoWithTheHeroController) {
    using Zel::UI::GameResUtil;
    ASSERT_NE(GameResUtil::GetSource(Zel::Game::EGameResType::HERO), nullptr);
    ASSERT_NE(GameResUtil::GetSource(Zel::Game::EGameResType::EQUIP), nullptr);
    Engine::SceneObject::DestroyImmediate(world.heroController);
    world.heroController = nullptr;
    EXPECT_EQ(UIUtil::HeroTexts(), nullptr);
    EXPECT_EQ(GameResUtil::GetSource(Zel::Game::EGameResType::HERO), nullptr);
    EXPECT_EQ(GameResUtil::GetSource(Zel::Game::EGameResType::EQUIP), nullptr);
}

TEST_F(HeroTextLines, FateLinesNameTheHeroAndMarkWhatIsActive) {
    auto guanYu = HeroData::GetHeroData(101);
    ASSERT_TRUE(guanYu);
    EXPECT_EQ(UIUtil::GetFatePrompt(FateData::GetFateData(701).get(), guanYu.get()),
              "Guan Yu gains Oath of the peach garden\n");
    EXPECT_EQ(UIUtil::GetFateDescribe(FateData::GetFateData(703).get()), "Green dragon blade");
    EXPECT_EQ(UIUtil::GetFatePrompt(nullptr, guanYu.get()), "");

    // 101 lists 701 (partner 102), 702 (partners 102 and 103) and 703 (the piece 3001), in that order.
    struct Case {
        const char* name;
        std::vector<P::ClientHeroInfo> owned;
        const char* detail;
    } cases[] = {
        {"alone", {HeroRecord(101)}, "Oath of the peach garden\nFive tigers\nGreen dragon blade"},
        {"one partner owned",
         {HeroRecord(101), HeroRecord(102)},
         "Oath of the peach garden (active)\nFive tigers\nGreen dragon blade"},
        {"both partners and the piece",
         {GuanYuWearing(0), HeroRecord(102), HeroRecord(103)},
         "Oath of the peach garden (active)\nFive tigers (active)\nGreen dragon blade (active)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Own(c.owned);
        auto hero = world.heroes->GetHero(101);
        ASSERT_TRUE(hero);
        EXPECT_EQ(UIUtil::GetHeroFateShowDetail(hero.get()), c.detail);
    }
    // A hero without fates, and a bare one without a row.
    EXPECT_EQ(UIUtil::GetHeroFateShowDetail(HeroInfo::GetMockInitHeroInfo(105).get()), "");
    EXPECT_EQ(UIUtil::GetHeroFateShowDetail(HeroInfo::GetMockInitHeroInfo(999).get()), "");
}

TEST_F(HeroTextLines, OnlyBreakSkillsDescribeTheirLevelOneBonus) {
    struct Case {
        uint32_t skill;
        const char* text;
    } cases[] = {
        {5002, "Attack +10%"},  // UI type break: +10 % attack at level 1
        {5001, ""},             // a plain skill, though it has an attribute cell
        {5003, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        EXPECT_EQ(UIUtil::BreakSkillDesc(SkillData::GetSkillData(c.skill)), c.text);
    }
    EXPECT_EQ(UIUtil::BreakSkillDesc(nullptr), "");
}

TEST_F(HeroTextLines, GrowthPromptsGiveTheGainBetweenTwoStates) {
    // Wings 901 (level 1) and 902 (level 2): 10 + 5 x level hp.
    struct WingsCase {
        uint32_t from, to;
        float hpGain;
    } wings[] = {{0, 1, 15}, {1, 2, 5}, {2, 2, 0}, {2, 0, -20}};
    for (const WingsCase& c : wings) {
        SCOPED_TRACE(std::to_string(c.from) + "->" + std::to_string(c.to));
        auto old = HeroInfo::GetMockInitHeroInfo(101);
        old->wingsLevel = c.from;
        auto hero = old->Copy();
        hero->wingsLevel = c.to;
        PropertyData add, percent;
        add.SetProperty(EPropertyType::PhyAtk, 99);  // stale values must not survive
        UIUtil::PromptWings(hero.get(), old.get(), add, percent);
        EXPECT_EQ(add.GetProperty(EPropertyType::HpMax), c.hpGain);
        EXPECT_EQ(add.GetProperty(EPropertyType::PhyAtk), 0);
    }

    auto old = HeroInfo::GetMockInitHeroInfo(101);
    old->awakeValue.SetProperty(EPropertyType::PhyDef, 30);
    auto hero = old->Copy();
    hero->awakeValue.SetProperty(EPropertyType::PhyDef, 75);
    hero->awakePercent.SetProperty(EPropertyType::HpMax, 4);
    PropertyData add, percent;
    UIUtil::PromptHeroWaken(hero.get(), old.get(), add, percent);
    EXPECT_EQ(add.GetProperty(EPropertyType::PhyDef), 45);
    EXPECT_EQ(percent.GetProperty(EPropertyType::HpMax), 4);

    // Costume 61 at level 2: 50 + 10 x 2 attack; nothing while it is not active.
    hero->fashionLv = 2;
    UIUtil::PromptFashion(hero.get(), add, percent);
    EXPECT_EQ(add, PropertyData());
    hero->isActivateFashion = true;
    UIUtil::PromptFashion(hero.get(), add, percent);
    EXPECT_EQ(add.GetProperty(EPropertyType::PhyAtk), 70);
}

// Strengthen master rows: level 1 from 5, level 2 from 10, level 3 from 20 (+11, +22, +33 attack).
TEST_F(HeroTextLines, MasterNoticesAnnounceNewlyReachedLevelsOnce) {
    struct Case {
        const char* name;
        uint32_t from, to;
        const char* notice;
        float attack;  // the noticed master's bonus
    } cases[] = {
        {"none to level 1", 0, 5, "Strengthen master 1", 11},
        {"level 1 to level 2", 5, 12, "Strengthen master 2", 22},
        {"a step within a level", 10, 19, "", 0},
        {"straight to level 3", 0, 25, "Strengthen master 3", 33},
        {"lost: nothing to announce", 5, 0, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Own({GuanYuWearing(c.from)});
        auto hero = world.heroes->GetHero(101);
        ASSERT_TRUE(hero);
        auto before = hero->Copy();
        Strengthen(*hero, c.to);

        std::vector<PropertyData> add, percent;
        EXPECT_EQ(UIUtil::PromptMasterByCloseUI(before.get(), hero.get(), add, percent), c.notice);
        EXPECT_EQ(UIUtil::PromptMasterByCloseUI(before.get(), hero.get(), add, percent),
                  c.notice);  // records nothing
        EXPECT_EQ(UIUtil::PromptMaster(hero.get(), add, percent), c.notice);
        if (c.attack > 0) {
            ASSERT_EQ(add.size(), 1u);
            EXPECT_EQ(add[0].GetProperty(EPropertyType::PhyAtk), c.attack);
            EXPECT_EQ(percent.size(), 1u);
        } else {
            EXPECT_TRUE(add.empty());
        }
        // Recorded: the same state is not announced again.
        EXPECT_EQ(UIUtil::PromptMaster(hero.get(), add, percent), "");
        EXPECT_TRUE(add.empty());
    }
}

// Refine master level 1 from refine 3 (+30 hp): two kinds reached by one change give two lines and two sets.
TEST_F(HeroTextLines, NoticesOfSeveralKindsAreJoinedByLines) {
    Own({GuanYuWearing(0)});
    auto hero = world.heroes->GetHero(101);
    ASSERT_TRUE(hero);
    for (const auto& piece : hero->EquipNewList()) piece->equipRefine = 3;
    Strengthen(*hero, 5);
    std::vector<PropertyData> add, percent;
    EXPECT_EQ(UIUtil::PromptMaster(hero.get(), add, percent), "Strengthen master 1\nRefine master 1");
    ASSERT_EQ(add.size(), 2u);
    EXPECT_EQ(add[0].GetProperty(EPropertyType::PhyAtk), 11);
    EXPECT_EQ(add[1].GetProperty(EPropertyType::HpMax), 30);
}

TEST_F(HeroTextLines, TheHeroScreenOpenersRefuseWhileThereIsNoScreen) {
    EXPECT_FALSE(UIUtil::ChosenDefaultHero(101));
    EXPECT_FALSE(UIUtil::OpenEquipNewSystemStrengViewDirect({0, 101}));
    EXPECT_FALSE(UIUtil::OpenEquipNewStrengthenViewDirect({1, 7}));
}

}  // namespace
