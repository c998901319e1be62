/*
 * Tests the store that remembers which stages a player ticked for two modes, GuaJi (auto-sweep)
 * and ChongZhi (reset). The mode in curr_type decides which of the two choices an edit goes to, so
 * each test sets it before adding or deleting. The auto-sweep choice is saved as JSON under the
 * character id and read back when the instance is created. That is why tests drop the instance
 * whenever the player or the stored text changes. The stages come from a fixed function and not
 * from the campaign model.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "campaign/mapnew/ChapterAchievableController.h"
#include "engine/device/PlayerPrefs.h"
#include "tests/campaign/mapnew/CampaignViewWorld.h"
#include "tests/game/GameTestWorld.h"

namespace {

using CampaignViewTest::CampaignViewWorld;
using Store = Zel::MapNew::Controller::ChapterAchievableController;
using Zel::Game::EGuaJiORChongZhi;
using Stage = Store::StageState;

// Chapter 1: stage 101 has times left, 102 is used up and resettable, 103 used up without resets, 104 has no
// daily limit. Chapter 2: 201 has times left. Any other chapter is unknown to the model.
std::vector<Stage> Stages(uint32_t chapterId) {
    // The values are the stage id, the daily limit, the times left and whether it can be reset.
    // Stage 104 has a limit of 0, which means no limit.
    if (chapterId == 1)
        return {{101, 5, 3, true}, {102, 5, 0, true}, {103, 5, 0, false}, {104, 0, 9, true}};
    if (chapterId == 2)
        return {{201, 5, 1, false}};
    return {};
}

struct StoreFixture : ::testing::Test {
    void SetUp() override {
        // The instance and the stage source are both static, so they are cleared before and after
        // each test to keep choices from leaking into the next one.
        Store::DropInstance();
        Store::SetStagesOfChapter(Stages);
    }
    void TearDown() override {
        Store::DropInstance();
        Store::SetStagesOfChapter(nullptr);
    }
};

using StoreTest = StoreFixture;

TEST_F(StoreTest, WholeChapterTicksFollowTheRulesOfEachMode) {
    CampaignViewWorld w;
    Store& store = Store::getInstance();
    struct Case {
        EGuaJiORChongZhi mode;
        uint32_t chapter;
        std::vector<uint32_t> maps;
        int32_t canSelect;
    };
    // In chapter 1 auto-sweep takes 101 alone: 102 and 103 are used up, and 104 has no daily
    // limit. Reset takes 102 alone, since 103 can't be reset. Chapter 2 has nothing to reset
    // because 201 still has times left.
    const std::vector<Case> cases = {
        {EGuaJiORChongZhi::GuaJi, 1, {101}, 1}, {EGuaJiORChongZhi::ChongZhi, 1, {102}, 1},
        {EGuaJiORChongZhi::None, 1, {}, 0},     {EGuaJiORChongZhi::ChongZhi, 2, {}, 0},
        {EGuaJiORChongZhi::GuaJi, 77, {}, 0},  // unknown chapter: an empty entry, no failure
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode) * 100 + c.chapter);
        store.curr_type = c.mode;
        store.addChapterAllMaps(c.chapter);
        EXPECT_EQ(store.getMapsInChapter(c.chapter), c.maps);
        EXPECT_EQ(store.getCanSelectCount(c.chapter), c.canSelect);
    }
    // This total differs from the count for the mode: GuaJi is still set and could select one
    // stage, but the total for chapter 1 is 3 of its 4 stages.
    EXPECT_EQ(store.getTotalCanSelect(1), 3);
    EXPECT_EQ(store.getTotalCanSelect(77), 0);
}

TEST_F(StoreTest, TheResetChoiceNeverTouchesTheAutoSweepChoice) {
    CampaignViewWorld w;
    Store& store = Store::getInstance();
    store.curr_type = EGuaJiORChongZhi::GuaJi;
    store.addChapterOneMaps(1, 101);
    store.addChapterOneMaps(1, 101);  // a second add keeps one entry
    store.addChapterOneMaps(2, 201);
    EXPECT_EQ(store.getMapSelect(), (std::vector<uint32_t>{101, 201}));

    store.curr_type = EGuaJiORChongZhi::ChongZhi;
    store.addChapterOneMaps(1, 102);
    store.delChapterOneMaps(1, 101);  // not in the reset choice: nothing happens
    store.delChapterAllMaps(2);       // the auto-sweep choice has chapter 2, the reset choice does not
    EXPECT_EQ(store.getMapSelect(), (std::vector<uint32_t>{102}));
    EXPECT_EQ(store.all.at(1), (std::vector<uint32_t>{101}));
    EXPECT_TRUE(store.all.contains(2));

    // A reset clears the mode and the reset choice but keeps the auto-sweep choice, which
    // getMapSelect returns again once the mode is None.
    store.reset();
    EXPECT_EQ(store.curr_type, EGuaJiORChongZhi::None);
    EXPECT_TRUE(store.allChongZhi.empty());
    EXPECT_EQ(store.getMapSelect(), (std::vector<uint32_t>{101, 201}));
    EXPECT_EQ(Store::getIndexInChapter(201, store.all.at(2)), 0);
    EXPECT_EQ(Store::getIndexInChapter(999, store.all.at(2)), -1);
}

TEST_F(StoreTest, TheAutoSweepChoiceIsKeptAcrossARestart) {
    {
        CampaignViewWorld first("store-restart");
        // Without this the first world would delete its data folder on leaving the block, and the
        // second would find nothing stored. The second world keeps the default and cleans up.
        first.keepData = true;
        first.NewPlayer(4242);
        Store& store = Store::getInstance();
        store.curr_type = EGuaJiORChongZhi::GuaJi;
        store.addChapterOneMaps(2, 201);
        store.addChapterOneMaps(1, 101);
        // Reading an unknown chapter isn't free of effects: it adds the entry that the saved text
        // shows as "3":[].
        store.getMapsInChapter(3);  // an empty entry is kept too
        ASSERT_TRUE(store.WriteAutoSweepPreference());
        EXPECT_EQ(Engine::PlayerPrefs::GetString("4242"), R"({"2":[201],"1":[101],"3":[]})");
        // Forces the second world to build a new instance from the stored text instead of reusing
        // this one's memory.
        Store::DropInstance();
    }
    CampaignViewWorld second("store-restart");
    second.NewPlayer(4242);
    Store& store = Store::getInstance();
    ASSERT_EQ(store.all.size(), 3u);
    EXPECT_EQ(store.all.begin()->first, 2u);  // the stored order
    EXPECT_EQ(store.all.at(1), (std::vector<uint32_t>{101}));
    EXPECT_TRUE(store.all.at(3).empty());
    EXPECT_TRUE(store.allChongZhi.empty());
    Store::DropInstance();
    second.NewPlayer(777);  // another character has no choice
    EXPECT_TRUE(Store::getInstance().all.empty());
}

TEST_F(StoreTest, AStoredValueIsReadUpToItsFirstFaultAndNeverFails) {
    struct Case {
        std::string stored;
        std::map<uint32_t, std::vector<uint32_t>> expected;
        bool logged;
    };
    // A number written as text is accepted inside an array. 4294967296 is one more than a uint32_t
    // can hold. A bad number drops its whole chapter: 106 doesn't keep 10601 although that was
    // read before the 1.5.
    const std::vector<Case> cases = {
        {R"({"101":[10101,10102]})", {{101, {10101, 10102}}}, false},
        {R"({"101":["10101"],"102":"x","103":{}})", {{101, {10101}}}, false},  // not arrays: skipped
        // Reading stops at the first bad chapter; the ones before it stay.
        {R"({"x":[1],"107":[10701]})", {}, true},
        {R"({"101":[10101],"104":[-1],"107":[10701]})", {{101, {10101}}}, true},
        {R"({"101":[10101],"105":[4294967296],"107":[10701]})", {{101, {10101}}}, true},
        {R"({"101":[10101],"106":[10601,1.5],"107":[10701]})", {{101, {10101}}}, true},
        {R"([1,2])", {}, true},
        {"not json", {}, true},
        {"", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        GameTest::LogCapture log;
        CampaignViewWorld w;
        w.NewPlayer(9);
        Engine::PlayerPrefs::SetString("9", c.stored);
        // The text must be stored before the next getInstance call, which reads it while creating
        // the store.
        Store::DropInstance();
        Store& store = Store::getInstance();
        // Copied into a sorted map so that the comparison doesn't depend on the stored order of
        // the chapters.
        std::map<uint32_t, std::vector<uint32_t>> got(store.all.begin(), store.all.end());
        EXPECT_EQ(got, c.expected);
        EXPECT_EQ(log.Contains("auto-sweep choice"), c.logged);
        store.addChapterOneMaps(1, 101);  // the store works on after a bad value
        EXPECT_EQ(store.all.at(1).size(), 1u);
    }
}

}  // namespace
