// What the battle asks of the features above it, as the client wires it (this program's main runs the
// client's installers): the support and festivity rows of a server battle player, the treasure's close of the
// result screen, the guild technology's share of its experience, the titles over the home town's players, the
// guide's and the task's answers and the buffs that restrict a hero item.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <optional>

#include "battle/BattleResultView.h"
#include "battle/BattleScreenLinks.h"
#include "battle/BattleStartInfo.h"
#include "battle/ClientBattlePlayerSources.h"
#include "battle/MapData.h"
#include "battle/SoldierHeadView.h"
#include "battle/soldier/SoldierInstance.h"
#include "campaign/map/CheerData.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "guide/newhand/RegisterNewHandComponents.h"
#include "guide/task/TaskInfo.h"
#include "guide/task/TaskProxy.h"
#include "home/HomePlayerInfo.h"
#include "home/HomeSoldierInstance.h"
#include "modes/treasure/TreasureProxy.h"
#include "social/guild/GuildInfo.h"
#include "social/guild/GuildProxy.h"
#include "tests/support/ClientViewWorld.h"

namespace {

using Zel::Battle::Model::BattleStartInfo;
using Zel::Battle::Model::ClientBattlePlayerSources;
using Zel::Battle::View::BattleResultView;
using Zel::Battle::View::BattleScreenLinks;

// The demo content with the client's view manager, words and player state.
struct BattleLinksWorld : TestSupport::ClientViewWorld<BattleLinksWorld> {
    BattleLinksWorld() : ClientViewWorld("") { runtime.Step(0.0); }
};

TEST(BattleLinks, ASidesSupportAndFestivityRowsComeFromTheCampaignsTables) {
    BattleLinksWorld world;
    world.memory->Put("config/festivity", "FestivityID,FesModel,GodHeroAtt,NotGodHeroAtt\n60,101,1.5,0.8\n");
    ASSERT_TRUE(ClientBattlePlayerSources::cheerRow);
    ASSERT_TRUE(ClientBattlePlayerSources::godChallengeRow);

    auto cheer = Zel::Map::Model::CheerData::GetDataById(2);
    ASSERT_TRUE(cheer);
    auto pair = ClientBattlePlayerSources::cheerRow(2);
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->value, cheer->pdBaseValue);
    EXPECT_EQ(pair->percent, cheer->pdBasePercent);
    EXPECT_NE(pair->value, Zel::Game::PropertyData()) << "row 2 gives a bonus";
    // An id past the table reads as its last tier, as the support table's lookup gives.
    auto last = ClientBattlePlayerSources::cheerRow(999);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->value, std::prev(Zel::Map::Model::CheerData::GetDataDic().end())->second->pdBaseValue);

    BattleStartInfo start;
    auto map = std::make_shared<Zel::Battle::Rows::MapData>();
    map->chapterID = 60;
    start.mapData = map;
    auto god = ClientBattlePlayerSources::godChallengeRow(start);
    ASSERT_TRUE(god);
    EXPECT_EQ(god->godChallengeSpecificHeroId, 101u);
    EXPECT_FLOAT_EQ(god->godHeroFinalDamageBonus, 1.5f);
    EXPECT_FLOAT_EQ(god->notGodHeroFinalDamageBonus, 0.8f);
    map->chapterID = 61;
    EXPECT_FALSE(ClientBattlePlayerSources::godChallengeRow(start));
    start.mapData = nullptr;
    EXPECT_FALSE(ClientBattlePlayerSources::godChallengeRow(start));

    // Without support rows there is no bonus.
    world.memory->Put("config/cheer", "CheerId,CheerLv,CheerNum,Cheerpro\n");
    Zel::Map::Model::CheerData::Clear();
    EXPECT_FALSE(ClientBattlePlayerSources::cheerRow(2));
}

TEST(BattleLinks, TheTreasureModelClosesTheOpenResultView) {
    BattleLinksWorld world;
    auto* treasure = world.root->AddComponent<Zel::Treasure::Model::TreasureProxy>();
    world.Step();
    auto* view = world.ui->Open<BattleResultView>(BattleResultView::PrefabPath);
    ASSERT_NE(view, nullptr);
    world.Step();
    treasure->CloseBattleResult();
    world.Step();
    EXPECT_TRUE(world.ui->IsOpening(BattleResultView::PrefabPath)) << "an unfilled result view stays";
    view->unlockCanClose();
    treasure->CloseBattleResult();
    world.Step();
    EXPECT_FALSE(world.ui->IsOpening(BattleResultView::PrefabPath));
    // The view left the event as it went: a later close reaches nobody.
    treasure->CloseBattleResult();
    world.Step();
}

TEST(BattleLinks, AHomePlayersTitleShowsOverItsFigure) {
    struct Case {
        const char* name;
        bool showTitle;
        uint32_t title;
        bool shown;
    } cases[] = {
        {"a title with its row", true, 1, true},
        {"titles not shown here", false, 1, false},
        {"no title", true, 0, false},
        {"a title without a row", true, 999, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleLinksWorld world;
        Zel::Home::Model::HomePlayerInfo player;
        player.guid = 5;
        player.playerName = "Ivo";
        player.playerTitle = c.title;
        auto* walker =
            Zel::Home::HomeSoldierInstance::MakePlayerFigure(player, "home_player", "home", c.showTitle);
        ASSERT_NE(walker, nullptr);
        auto* head = walker->GetComponent<Zel::Battle::Soldier::SoldierInstance>()->SoldierHeadView();
        ASSERT_TRUE(head && head->sprPlayerTitle && head->lbTitle);
        EXPECT_EQ(head->sprPlayerTitle->gameObject()->activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(head->sprPlayerTitle->spriteName(), "title_novice");
            EXPECT_EQ(head->lbTitle->text(), GameBase::Language::Language::GetLanguageById(13953001));
        }
        Engine::SceneObject::DestroyImmediate(walker->gameObject());
    }
}

TEST(BattleLinks, TheClientAnswersWhetherTheMainTaskIsComplete) {
    BattleLinksWorld world;
    // The guide's installer, which the client runs (another world may have taken its links away).
    Zel::NewHand::RegisterNewHandComponents();
    auto* tasks = world.root->AddComponent<Zel::Task::Model::TaskProxy>();
    world.Step();
    BattleScreenLinks& links = BattleScreenLinks::Get();
    EXPECT_FALSE(links.MainTaskComplete()) << "no main task";
    // The first main task of the demo's task table.
    uint32_t mainId = 0;
    for (const auto& [id, row] : Zel::Task::Model::TaskData::GetTaskDataDic())
        if (row && row->taskType == Zel::Task::Model::ETaskType::ETaskType_MainTask) {
            mainId = id;
            break;
        }
    ASSERT_NE(mainId, 0u);
    auto task = std::make_shared<Zel::Task::Model::TaskInfo>(mainId);
    task->isShow = true;
    tasks->InitTaskes({task});
    EXPECT_FALSE(links.MainTaskComplete());
    task->isComplete = true;
    EXPECT_TRUE(links.MainTaskComplete());
}

TEST(BattleLinks, TheResultsExperienceIsSplitByTheGuildsTechnology) {
    BattleLinksWorld world;
    auto* guild = world.root->AddComponent<Zel::Guild::Model::GuildProxy>();
    world.Step();
    ASSERT_TRUE(BattleResultView::splitExp);
    uint32_t base = 0, bonus = 0;
    BattleResultView::splitExp(105, base, bonus);
    EXPECT_EQ(base, 105u) << "without a guild the whole count is the base";
    EXPECT_EQ(bonus, 0u);
    auto info = std::make_shared<Zel::Guild::Model::GuildInfo>();
    info->techLevel = 2;  // the demo's technology level 2 adds 5 %
    guild->SetMyGuildInfo(info);
    BattleResultView::splitExp(1000, base, bonus);
    EXPECT_EQ(base, 953u);  // 1000 / 1.05, rounded up
    EXPECT_EQ(bonus, 47u);
}

}  // namespace
