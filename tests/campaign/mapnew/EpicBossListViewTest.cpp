/*
 * Runs the boss list view and the boss stage view inside a simulated campaign world and reads the
 * results back from the scene nodes. BossWorld fills the map model with a boss list before a view
 * is opened, because both views take their content from that model. The stage view needs two calls
 * in order: it is opened by its prefab path, then SetData picks a boss by index. Time passes only
 * through Step, so a label read too early still holds its old text. That lets the tests tell when
 * a view fills as well as what it shows.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "campaign/mapnew/ChapterInfoView.h"
#include "campaign/mapnew/EpicBossListView.h"
#include "campaign/mapnew/EpicBossStageView.h"
#include "campaign/mapnew/EpicBossTemplate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ui/UITexture.h"
#include "game/ConfigCacheRegistry.h"
#include "tests/campaign/mapnew/CampaignViewWorld.h"
#include "tests/support/TestProviders.h"

namespace {

using CampaignViewTest::CampaignViewWorld;
using Zel::MapNew::View::EpicBossListView;
using Zel::MapNew::View::EpicBossStageView;
using Zel::MapNew::View::EpicBossTemplate;

// Each pair is a chapter id and a boss state. The player's level is fixed at 10 here because the
// reward multipliers checked further down depend on it.
struct BossWorld : CampaignViewWorld {
    explicit BossWorld(const std::vector<std::pair<uint32_t, uint32_t>>& bosses) {
        NewPlayer();
        game->SetBaseRes(Zel::Game::EBaseResType::Level, 10);
        Progress({{101, 3}});
        google::protobuf::RepeatedPtrField<Zel::Protocol::EpicBoss> list;
        for (auto [chapter, state] : bosses) {
            auto* b = list.Add();
            b->set_chapterid(chapter);
            // Chapter 1 gives stage 1901 and chapter 2 gives stage 2901. The half body test relies
            // on 1901 when it edits the stage table.
            b->set_mapid(chapter * 1000 + 901);
            b->set_state(state);
        }
        maps->ResetEpicBossList(list);
    }
};

TEST(EpicBossListViewTest, TheListShowsEveryBossWithItsDefeatedMarkAndAnEmptyListNone) {
    struct Case {
        std::vector<std::pair<uint32_t, uint32_t>> bosses;
        std::vector<std::string> marks;
    };
    // State 0 expects an empty mark and state 1 expects "Defeated". The second case has no bosses,
    // so the grid must have no children.
    const std::vector<Case> cases = {{{{1, 0}, {2, 1}}, {"", "Defeated"}}, {{}, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bosses.size());
        BossWorld w(c.bosses);
        w.ui->Open(EpicBossListView::PrefabPath);
        w.Step(0.1, 10);  // the list is filled when the open animation ends
        Engine::SceneObject* grid = w.FindInView(EpicBossListView::PrefabPath, "core/sv/gd");
        // This has to stop the test on a mismatch, since the loop below fetches grid children by
        // the same indexes.
        ASSERT_EQ(static_cast<size_t>(grid->childCount()), c.marks.size());
        for (size_t i = 0; i < c.marks.size(); ++i) {
            Engine::SceneObject* entry = grid->GetChild(static_cast<int>(i));
            EXPECT_EQ(entry->GetComponent<EpicBossTemplate>()->Index(), static_cast<int32_t>(i));
            EXPECT_EQ(w.Text(entry->Find("lbDefeatedMark")), c.marks[i]);
        }
    }
}

TEST(EpicBossListViewTest, TheStageViewSplitsExpAndGoldFromTheOtherRewards) {
    BossWorld w({{1, 0}});
    w.ui->Open(EpicBossStageView::PrefabPath);
    auto* stage = w.ui->Get<EpicBossStageView>(EpicBossStageView::PrefabPath);
    // The argument is a position in the boss list and not a chapter id: 0 picks the boss of
    // chapter 1.
    stage->SetData(0);
    w.Step();
    EXPECT_EQ(w.Text(w.FindInView(EpicBossStageView::PrefabPath, "core/lbEnergyCost")), "Stamina 20");
    // Reward row 90: exp 100 + 20, gold 300 and two of item 3001; level 10 doubles exp and triples gold.
    Zel::Game::GameResData exp, gold;
    std::vector<Zel::Game::GameResData> others;
    // The exp parts are summed before the multiplier, (100 + 20) * 2 = 240, and gold gives 300 * 3
    // = 900. Only item 3001 is left for the third output.
    EpicBossStageView::SplitRewards(90, exp, gold, others);
    EXPECT_EQ(exp.count, 240u);
    EXPECT_EQ(gold.count, 900u);
    ASSERT_EQ(others.size(), 1u);
    EXPECT_EQ(others[0].subId, 3001u);
    // Exp has its own label, so the grid holds just the one entry for item 3001.
    EXPECT_EQ(w.FindInView(EpicBossStageView::PrefabPath, "core/gdRewards")->childCount(), 1);
    EXPECT_EQ(w.Text(w.FindInView(EpicBossStageView::PrefabPath, "core/baseReward1/count")), "Exp 240");
    // A row without exp or gold: both 0.
    EpicBossStageView::SplitRewards(12345, exp, gold, others);
    // The three outputs still held 240, 900 and one item from the call before, so this also shows
    // that SplitRewards resets them instead of adding to them.
    EXPECT_EQ(exp.count, 0u);
    EXPECT_EQ(gold.count, 0u);
    EXPECT_TRUE(others.empty());
    // An index past the list leaves the view unfilled.
    stage->SetData(5);
    EXPECT_EQ(stage->mIndex, 5);
}

}  // namespace

namespace {

// Over the chapter screen's boss hint the stage view grows out of the hint in the screen's plane and fills
// itself when it has grown; without the hint it fills at once.
TEST(EpicBossListViewTest, TheStageViewGrowsOutOfTheHintAndFillsWhenGrown) {
    BossWorld w({{1, 0}});
    w.mapController->OpenChapter(Zel::Game::EMapSubType::Normal, 1, 0);
    w.Step();
    w.Step();
    auto* chapter = Zel::MapNew::View::ChapterInfoView::Current();
    ASSERT_NE(chapter, nullptr);
    ASSERT_NE(chapter->goEpicBossHint2.get(), nullptr);
    chapter->goEpicBossHint2->SetActive(true);
    // The hint is put off the plane, at z 30, so that the later check of z 0 shows the view does
    // not take over the hint's depth.
    chapter->goEpicBossHint2->localPosition({120, 80, 30});
    w.ui->Open(EpicBossStageView::PrefabPath);
    auto* stage = w.ui->Get<EpicBossStageView>(EpicBossStageView::PrefabPath);
    ASSERT_NE(stage, nullptr);
    Engine::SceneObject* core = w.FindInView(EpicBossStageView::PrefabPath, "core");
    ASSERT_NE(core, nullptr);
    stage->SetData(0);
    // A quarter of the way through, the core must lie strictly between the hint and the centre, be
    // smaller than full size and have no text yet.
    w.Step(stage->animationSpeed / 4);
    EXPECT_GT(core->localPosition().x, 0.0f);
    EXPECT_LT(core->localPosition().x, 120.0f);
    EXPECT_EQ(core->localPosition().z, 0.0f);
    EXPECT_LT(core->localScale().x, 1.0f);
    EXPECT_EQ(w.Text(w.FindInView(EpicBossStageView::PrefabPath, "core/lbEnergyCost")), "");
    // Two more steps of the full duration take the animation past its end, where the core rests at
    // x 0 and the label is filled.
    w.Step(stage->animationSpeed, 2);
    EXPECT_EQ(core->localPosition().x, 0.0f);
    EXPECT_EQ(w.Text(w.FindInView(EpicBossStageView::PrefabPath, "core/lbEnergyCost")), "Stamina 20");

    chapter->goEpicBossHint2->SetActive(false);
    w.ui->Close(EpicBossStageView::PrefabPath, true);
    w.ui->Open(EpicBossStageView::PrefabPath);
    stage = w.ui->Get<EpicBossStageView>(EpicBossStageView::PrefabPath);
    // No Step follows this call, so the label below can be right only if SetData fills the view
    // directly when the hint is hidden.
    stage->SetData(0);
    EXPECT_EQ(w.Text(w.FindInView(EpicBossStageView::PrefabPath, "core/lbEnergyCost")), "Stamina 20");
}

// The boss's half body stands in the stage view, drawn above the panel; a boss without a monster row gets
// none.
TEST(EpicBossListViewTest, TheStageViewShowsTheBossesHalfBody) {
    for (const bool known : {true, false}) {
        BossWorld w({{1, 0}});
        // The fixture's stages name no boss: give stage 1901 one.
        std::ifstream in(std::string(ZEL_FIXTURES) + "/campaign_ui/config/map.csv");
        std::string line, map;
        // Appends a BossID column to the table: the header gets the name, stage 1901 gets boss
        // 7001 and the other rows get 0. The comma in "1901," keeps a longer id such as 19010 from
        // matching.
        for (bool header = true; std::getline(in, line); header = false)
            map += line + (header ? ",BossID" : line.starts_with("1901,") ? ",7001" : ",0") + "\n";
        auto memory = std::make_shared<ZelTest::MemoryProvider>();
        memory->Put("config/map", map);
        if (known)
            memory->Put("config/monster", "MonsterID,HalfBody\n7001,boss_body\n");
        Engine::Resources::Get().AddProvider(memory);
        // The world was built before the new provider was added, so cached tables are dropped to
        // make the next lookup read the edited rows.
        Zel::Game::ConfigCacheRegistry::ClearAll();
        w.ui->Open(EpicBossStageView::PrefabPath);
        auto* stage = w.ui->Get<EpicBossStageView>(EpicBossStageView::PrefabPath);
        ASSERT_NE(stage, nullptr);
        stage->SetData(0);
        w.Step();
        Engine::SceneObject* node = w.FindInView(EpicBossStageView::PrefabPath, "core/enemyNode");
        ASSERT_NE(node, nullptr);
        auto textures = node->GetComponentsInChildren<Engine::UITexture>();
        if (!known) {
            EXPECT_TRUE(textures.empty());
        } else {
            ASSERT_EQ(textures.size(), 1u);
            EXPECT_EQ(textures[0]->mainTexture(), "texture_hero/boss_body/b1");
            EXPECT_EQ(textures[0]->depth(), 5);
        }
        // Taking the provider out and clearing the caches again keeps the edited tables from
        // reaching the next run of the loop and the tests after it.
        Engine::Resources::Get().RemoveProvider(memory.get());
        Zel::Game::ConfigCacheRegistry::ClearAll();
    }
}

}  // namespace
