/*
 * Checks that UIUtil's static hero calls pass through to an installed IHeroTexts object, and what
 * they answer when they cannot. RecordingTexts is installed with SetHeroTexts and notes what
 * reaches it, so a test can compare both the answer and the recorded calls. A null row stops a
 * call before it gets there, and with nothing installed each call tried here is logged and answers
 * empty or false. The last test is separate and reads name prefixes from the static game data.
 * SetHeroTexts is shared state, so TearDown takes the object out again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "game/GameData.h"
#include "hero/model/FateData.h"
#include "hero/model/HeroData.h"
#include "hero/model/SkillData.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/UIWorld.h"
#include "ui/util/IHeroTexts.h"
#include "ui/util/UIUtil.h"

namespace {

using Zel::Game::EPropertyType;
using Zel::Game::PropertyData;
using Zel::UI::IHeroTexts;
using Zel::UI::UIUtil;

// Answers with the addresses it was given, so that a forwarded call can be told from a made-up answer.
class RecordingTexts final : public IHeroTexts {
public:
    // Mutable because the interface's methods are const and still have to record.
    mutable std::vector<std::string> calls;
    // Address of the hero or skill row passed last, untyped because it serves both. It is only
    // compared, never dereferenced.
    mutable const void* lastRow = nullptr;

    std::string GetFatePrompt(const FateData& fate, const HeroData& hero) const override {
        calls.push_back("GetFatePrompt");
        // Only the hero's address is kept; the fate shows itself through its id in the answer, so
        // fateID 701 gives "prompt 701".
        lastRow = &hero;
        return "prompt " + std::to_string(Id(fate));
    }
    std::string GetFateDescribe(const FateData& fate) const override {
        calls.push_back("GetFateDescribe");
        return "fate " + std::to_string(Id(fate));
    }
    std::string GetHeroFateShowDetail(const HeroInfo&) const override {
        return Record("GetHeroFateShowDetail");
    }
    std::string BreakSkillDesc(const SkillData& skill) const override {
        calls.push_back("BreakSkillDesc");
        lastRow = &skill;
        return "skill";
    }
    void PromptFashion(const HeroInfo&, PropertyData& add, PropertyData&) const override {
        Record("PromptFashion");
        // Writes a value into the out set, so that a call that got through can be told from a set
        // that was merely reset.
        add.SetProperty(EPropertyType::PhyAtk, 1);
    }
    void PromptWings(const HeroInfo&, const HeroInfo*, PropertyData& add, PropertyData&) const override {
        Record("PromptWings");
        add.SetProperty(EPropertyType::PhyAtk, 1);
    }
    void PromptHeroWaken(const HeroInfo&, const HeroInfo*, PropertyData& add, PropertyData&) const override {
        Record("PromptHeroWaken");
        add.SetProperty(EPropertyType::PhyAtk, 1);
    }
    std::string PromptMaster(HeroInfo&, PropertyList&, PropertyList&) const override {
        return Record("PromptMaster");
    }
    std::string PromptMasterByCloseUI(const HeroInfo&, const HeroInfo&, PropertyList&,
                                      PropertyList&) const override {
        return Record("PromptMasterByCloseUI");
    }
    std::string GetFataDetailByEquip(const HeroInfo&, const EquipNewInfo&, PropertyList&,
                                     PropertyList&) const override {
        return Record("GetFataDetailByEquip");
    }
    std::string GetSuitPrompt(const HeroInfo&, const std::map<uint32_t, uint32_t>&, PropertyList&,
                              PropertyList&) const override {
        return Record("GetSuitPrompt");
    }
    bool ChosenDefaultHero(uint64_t guid) const override {
        // The argument becomes part of the entry: guid 42 is recorded as "ChosenDefaultHero 42".
        Record("ChosenDefaultHero " + std::to_string(guid));
        return true;
    }
    bool OpenEquipNewStrengthenViewDirect(const std::vector<uint64_t>& values) const override {
        // Only the number of values is recorded, so {1, 7} ends in 2.
        Record("OpenEquipNewStrengthenViewDirect " + std::to_string(values.size()));
        return true;
    }

private:
    static uint32_t Id(const FateData& fate) { return fate.fateID; }
    // Returns the text it has just recorded, so a method can use one string as both its entry and
    // its answer.
    std::string Record(const std::string& what) const {
        calls.push_back(what);
        return what;
    }
};

using LogLines = ZelTest::LogCapture;

class HeroTextsSeam : public ::testing::Test {
protected:
    // The tests count log lines, so logging has to be on before they start.
    void SetUp() override { GameBase::MDebug::enableLog = true; }
    void TearDown() override { UIUtil::SetHeroTexts(nullptr); }
    UITest::UIWorld world;
    Zel::Hero::Model::FateData fate;
    Zel::Hero::Model::HeroData heroRow;
    Zel::Hero::Model::SkillData skill;
};

TEST_F(HeroTextsSeam, CallsReachTheInstalledTextsWithTheirArguments) {
    // The test keeps its own shared pointer, so it can still read the recorded calls after handing
    // the object over.
    auto texts = std::make_shared<RecordingTexts>();
    UIUtil::SetHeroTexts(texts);
    fate.fateID = 701;
    EXPECT_EQ(UIUtil::GetFatePrompt(&fate, &heroRow), "prompt 701");
    // Comparing addresses shows that the caller's own row arrived and not a copy of it.
    EXPECT_EQ(texts->lastRow, &heroRow);
    EXPECT_EQ(UIUtil::GetFateDescribe(&fate), "fate 701");
    EXPECT_EQ(UIUtil::BreakSkillDesc(&skill), "skill");
    EXPECT_EQ(texts->lastRow, &skill);
    EXPECT_TRUE(UIUtil::ChosenDefaultHero(42));
    EXPECT_TRUE(UIUtil::OpenEquipNewStrengthenViewDirect({1, 7}));
    // An opener the texts do not provide keeps the logged refusal.
    LogLines log;
    // RecordingTexts has no override for this opener, so the call ends in the refusal and leaves
    // no entry in the list compared below.
    EXPECT_FALSE(UIUtil::OpenEquipNewSystemStrengViewDirect({0}));
    EXPECT_EQ(log.Count("OpenEquipNewSystemStrengViewDirect: no hero screen"), 1u);
    EXPECT_EQ(texts->calls,
              (std::vector<std::string>{"GetFatePrompt", "GetFateDescribe", "BreakSkillDesc",
                                        "ChosenDefaultHero 42", "OpenEquipNewStrengthenViewDirect 2"}));
}

TEST_F(HeroTextsSeam, MissingRowsAreNotForwarded) {
    auto texts = std::make_shared<RecordingTexts>();
    UIUtil::SetHeroTexts(texts);
    PropertyData add, percent;
    // The sets and lists start out filled; otherwise the checks that they come back empty would
    // pass without any reset.
    add.SetProperty(EPropertyType::HpMax, 5);
    std::vector<PropertyData> adds{add}, percents{add};
    // Either argument being null is enough to stop the call, as this line and the next show.
    EXPECT_EQ(UIUtil::GetFatePrompt(&fate, nullptr), "");
    EXPECT_EQ(UIUtil::GetFatePrompt(nullptr, &heroRow), "");
    EXPECT_EQ(UIUtil::GetFateDescribe(nullptr), "");
    EXPECT_EQ(UIUtil::BreakSkillDesc(nullptr), "");
    EXPECT_EQ(UIUtil::GetHeroFateShowDetail(nullptr), "");
    UIUtil::PromptWings(nullptr, nullptr, add, percent);
    EXPECT_EQ(add, PropertyData());  // the out sets are reset even so
    EXPECT_EQ(UIUtil::PromptMaster(nullptr, adds, percents), "");
    EXPECT_TRUE(adds.empty());
    EXPECT_TRUE(percents.empty());
    // Nothing was recorded, so the empty answers came from UIUtil itself; the recorder would have
    // answered "skill" or a method name.
    EXPECT_TRUE(texts->calls.empty());
}

TEST_F(HeroTextsSeam, WithoutTheHeroModelEveryCallIsLoggedAndEmpty) {
    UIUtil::SetHeroTexts(nullptr);
    LogLines log;
    PropertyData add, percent;
    add.SetProperty(EPropertyType::PhyAtk, 3);
    percent.SetProperty(EPropertyType::PhyAtk, 3);
    std::vector<PropertyData> adds{add}, percents{percent};
    EXPECT_EQ(UIUtil::GetFatePrompt(&fate, &heroRow), "");
    EXPECT_EQ(UIUtil::GetFateDescribe(&fate), "");
    EXPECT_EQ(UIUtil::BreakSkillDesc(&skill), "");
    // The row is null as well, yet the call is still logged as lacking the hero model and counts
    // towards the nine below.
    EXPECT_EQ(UIUtil::GetHeroFateShowDetail(nullptr), "");
    UIUtil::PromptFashion(nullptr, add, percent);
    EXPECT_EQ(add, PropertyData());
    EXPECT_EQ(percent, PropertyData());
    // Filled again because the call before has emptied it, so the next reset can be seen too.
    add.SetProperty(EPropertyType::PhyAtk, 3);
    UIUtil::PromptHeroWaken(nullptr, nullptr, add, percent);
    EXPECT_EQ(add, PropertyData());
    EXPECT_EQ(UIUtil::PromptMasterByCloseUI(nullptr, nullptr, adds, percents), "");
    EXPECT_TRUE(adds.empty());
    EXPECT_FALSE(UIUtil::ChosenDefaultHero(1));
    EXPECT_FALSE(UIUtil::OpenEquipNewStrengthenViewDirect({}));
    // One line for each of the nine UIUtil calls above, including those that return nothing or get
    // null rows.
    EXPECT_EQ(log.Count("the hero model is not there"), 9u);
    EXPECT_EQ(log.Count("UIUtil.GetFatePrompt"), 1u);
}

TEST_F(HeroTextsSeam, NamePrefixesFollowTheStrengthenLevel) {
    // Prefix words of levels 1 and 2 (any two words of the fixture table).
    Zel::Game::GameData::SetGameData(Zel::Game::GameData::Parse("HeroNamePrefix,10100571:10100582\n"));
    struct Case {
        // The largest case, 4000000000, fits in uint32_t but not in a signed 32-bit int, so it
        // would catch a level that turns negative on its way to an index.
        uint32_t level;
        const char* prefix;
    } cases[] = {{0, ""}, {1, "Warrior"}, {2, "green"}, {3, ""}, {4000000000u, ""}};
    for (const Case& c : cases) {
        // Names the level in a failure message, since all cases share one EXPECT line.
        SCOPED_TRACE(c.level);
        EXPECT_EQ(UIUtil::GetHeroPrefixByStrengthenLevel(c.level), c.prefix);
    }
    // Game data is static too: replacing it shows that the prefix is looked up anew on each call,
    // and it removes the row for tests that follow.
    Zel::Game::GameData::SetGameData(Zel::Game::GameData::Parse(""));
    EXPECT_EQ(UIUtil::GetHeroPrefixByStrengthenLevel(1), "");
}

}  // namespace
