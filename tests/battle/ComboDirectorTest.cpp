#include <algorithm>
#include <map>

#include "ComboTestWorld.h"
#include "StoryCampaign.h"
#include "battle/BattleScreenLinks.h"
#include "battle/MapData.h"
#include "battle/MonsterComboSkillData.h"
#include "battle/buff/SoldierBuffs.h"
#include "engine/physics/LayerMask.h"
#include "framework/lua/LuaInterpreter.h"
#include "game/CSVTable.h"
#include "game/GameData.h"
#include "game/NewHandHooks.h"

using namespace ComboTest;
using Zel::Battle::Controller::ComboSkillInfo;
using Zel::Battle::Controller::GetMonsterComboSkillDataByStageIndex;

namespace {

// What the director did, frame by frame.
struct Watch {
    std::vector<std::string> events;
    float lowestScale = 1;
    bool frozenWhilePlaying = false;

    void Attach(BattleComboController* d) {
        d->playDaZhaoAction.Add(this, [this](SoldierInstance* s) {
            events.push_back("play dazhao " + s->BattleSoldierInfo()->soldierName);
        });
        d->stopDaZhaoAction.Add(this, [this](SoldierInstance* s) {
            events.push_back("stop dazhao " + s->BattleSoldierInfo()->soldierName);
        });
        d->playComboSkillActoin.Add(
            this, [this](bool enemy) { events.push_back(enemy ? "play combo enemy" : "play combo mine"); });
        d->stopComboSkillActoin.Add(this, [this] { events.push_back("stop combo"); });
    }
    size_t Count(const std::string& e) const {
        return static_cast<size_t>(std::count(events.begin(), events.end(), e));
    }
};

}  // namespace

// An ultimate and a combination each freeze the battle (time scale 0) while their senders play on real time;
// when they stop the battle runs again at its speed and the fight goes on to its end.
TEST(ComboDirector, UltimateAndCombinationFreezeTimeAndTheFightResumes) {
    struct Case {
        const char* name;
        std::vector<uint32_t> heroes;
        const char* played;
        const char* stopped;
    };
    const Case cases[] = {
        {"ultimate", {104}, "play dazhao hero104", "stop dazhao hero104"},
        {"combination", {101, 102}, "play combo mine", "stop combo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StrongSkillWorld world;
        std::vector<std::shared_ptr<BattleSoldierInfo>> heroes;
        for (size_t i = 0; i < c.heroes.size(); ++i)
            heroes.push_back(StrongSkillWorld::StrongHero(c.heroes[i], static_cast<int32_t>(i)));
        world.OpenWith(201, heroes, true, true);
        // At a chosen speed other than 1 the end of the freeze must restore that speed, not 1.
        world.battle->CurrentSpeed(2);
        Watch watch;
        watch.Attach(world.director);
        ASSERT_TRUE(world.StepUntil([&] { return watch.Count(c.played) > 0; }));
        EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
        // While frozen, the senders act on real time and nobody else moves.
        bool sawStrong = false, sawBlack = false, sawLifted = false;
        const int lifted = Engine::LayerMask::NameToLayer("BlackExcept");
        ASSERT_TRUE(world.StepUntil(
            [&] {
                sawBlack = sawBlack || world.camera->IsBlack();
                for (SoldierInstance* s : world.battle->MySoldierList())
                    if (s->EStrongSkillType() != EStrongSkillType::Null) {
                        sawStrong = true;
                        sawLifted = sawLifted || s->gameObject()->layer() == lifted;
                        EXPECT_TRUE(s->IgnoreTimeScale());
                    }
                return watch.Count(c.stopped) > 0;
            },
            30 * 10));
        EXPECT_TRUE(sawStrong);
        // The attack darkened the scene with its senders lifted out; the end put both back.
        EXPECT_TRUE(sawBlack);
        EXPECT_TRUE(sawLifted);
        EXPECT_FALSE(world.camera->IsBlack());
        for (SoldierInstance* s : world.battle->MySoldierList()) EXPECT_NE(s->gameObject()->layer(), lifted);
        EXPECT_EQ(Engine::Time::timeScale(), 2.0f);
        EXPECT_EQ(world.battle->CurrentSpeed(), 2.0f);
        EXPECT_EQ(world.director->DaZhaoPlayingNum(), 0);
        EXPECT_FALSE(world.director->IsPlayingComboSkill());
        for (SoldierInstance* s : world.battle->MySoldierList())
            EXPECT_EQ(s->EStrongSkillType(), EStrongSkillType::Null);
        ASSERT_TRUE(world.RunToEnd());
        EXPECT_EQ(world.battle->EBattleEndType(), EBattleEndType::Normal);
        EXPECT_GT(world.battle->StarNum(), 0);
        EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    }
}

// The hero that plays a combination fights with the formula's attribute bonus while it runs, and without it
// afterwards.
TEST(ComboDirector, ACombinationLendsItsAttributeBonusToItsPlayerWhileItRuns) {
    StrongSkillWorld world;
    world.OpenWith(201, {StrongSkillWorld::StrongHero(101, 0), StrongSkillWorld::StrongHero(102, 1)}, true,
                   true);
    // The bonus: a copy of the sender's own attributes, so that they double while the combination runs.
    GameBase::Core::LuaInterpreter::Instance()->DoString(
        "comboIds = {} function CalComboSkillAddPD(id, info) comboIds[#comboIds + 1] = id "
        "return info.propertyData end",
        "test");
    // Each hero's attack in the last frame before its combination, and while it plays.
    std::map<SoldierInstance*, float> before, during;
    Watch watch;
    watch.Attach(world.director);
    ASSERT_TRUE(world.StepUntil(
        [&] {
            for (SoldierInstance* s : world.battle->MySoldierList()) {
                const float atk = s->BattleSoldierInfo()->propertyData.basePhyAtk;
                if (s->EStrongSkillType() == EStrongSkillType::Combo)
                    during[s] = atk;
                else if (!during.count(s))
                    before[s] = atk;
            }
            return watch.Count("stop combo") > 0;
        },
        30 * 60));
    ASSERT_EQ(during.size(), 1u) << "one hero plays the combination";
    for (const auto& [s, atk] : during) {
        ASSERT_GT(before[s], 0.0f);
        EXPECT_FLOAT_EQ(atk, 2 * before[s]) << s->BattleSoldierInfo()->soldierName;
        EXPECT_FLOAT_EQ(s->BattleSoldierInfo()->propertyData.basePhyAtk, before[s])
            << s->BattleSoldierInfo()->soldierName << ": the bonus ends with the combination";
        EXPECT_FALSE(s->Buffs().ComboSkillPDValue().has_value());
    }
    auto ids = GameBase::Core::LuaInterpreter::Instance()->DoString("return #comboIds, comboIds[1]", "ids");
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids[0].AsInteger(), 1) << "one bonus for the one combination";
    EXPECT_GT(ids[1].AsInteger(), 0) << "the combination's skill id";
}

// The scripts watch the director through its delegates and drive it through its operations.
TEST(ComboDirector, ScriptsWatchTheDirectorsDelegatesAndDriveIt) {
    StrongSkillWorld world;
    world.OpenWith(201, {StrongSkillWorld::StrongHero(101, 0), StrongSkillWorld::StrongHero(102, 1)}, true,
                   true);
    auto* lua = GameBase::Core::LuaInterpreter::Instance();
    auto eval = [&](const std::string& chunk) {
        auto r = lua->DoString(chunk, "test");
        return r.empty() ? GameBase::Core::LuaValue() : r.front();
    };
    eval(
        "seen = {} d = BattleComboController.instance d.showComboAni = true "
        "function onCombo(enemy) seen[#seen + 1] = enemy and 'enemy' or 'mine' end "
        "d.playComboSkillActoin:Add(onCombo) "
        "d.stopComboSkillActoin:Add(function() seen[#seen + 1] = 'stop' end)");
    EXPECT_TRUE(world.director->showComboAni);
    EXPECT_EQ(eval("return d.playComboSkillActoin.Count").AsInteger(), 1);
    Watch watch;
    watch.Attach(world.director);
    ASSERT_TRUE(world.StepUntil([&] { return watch.Count("stop combo") > 0; }, 30 * 60));
    EXPECT_EQ(eval("return table.concat(seen, '|')").AsString(), "mine|stop");
    EXPECT_EQ(eval("return d.playComboSkillActoin.Count").AsInteger(), 2) << "the script's and the test's";
    EXPECT_TRUE(eval("return d.playComboSkillActoin:Remove(onCombo)").AsBool());
    EXPECT_EQ(eval("return d.playComboSkillActoin.Count").AsInteger(), 1);
    EXPECT_THROW(eval("d.playDaZhaoAction:Add(42)"), GameBase::Core::LuaError);
    std::vector<bool> before;
    for (SoldierInstance* s : world.battle->MySoldierList()) before.push_back(s->IsPause());
    eval("d:PauseAllHeroAndEnemy(true)");
    for (SoldierInstance* s : world.battle->MySoldierList()) EXPECT_TRUE(s->IsPause());
    eval("d:PauseAllHeroAndEnemy(false)");
    std::vector<bool> after;
    for (SoldierInstance* s : world.battle->MySoldierList()) after.push_back(s->IsPause());
    EXPECT_EQ(after, before) << "the pause is counted: lifting it leaves the others";
    EXPECT_TRUE(eval("return d:GetComboSkillInfo(0) == nil").AsBool());
}

// With auto-release off the player's full heroes wait for the battle screen; the enemy still releases.
TEST(ComboDirector, AutoReleaseOffLeavesMyHeroesToTheScreenButNotTheEnemy) {
    StrongSkillWorld world;
    world.OpenWith(205, {StrongSkillWorld::StrongHero(104, 0)}, true, false);
    world.director->autoReleaseMySkill = false;
    std::vector<bool> enemyPlays;
    world.battle->changeSoldierAngerHandler.Add(&enemyPlays, [&](SoldierInstance* s, float o, float n) {
        if (s->BattleSoldierInfo()->isEnemy && o >= 1000 && n == 0)
            enemyPlays.push_back(true);
    });
    // The map gives my hero no anger; fill it before the fight starts.
    world.Step(1.0 / 30);
    SoldierInstance* mine = world.battle->MySoldierList().front();
    mine->ChangeAnger(1000, false, false);
    ASSERT_TRUE(world.StepUntil([&] { return world.battle->IsFighting(); }));
    world.Step(1.0 / 30, 30);
    EXPECT_FALSE(enemyPlays.empty());  // the ogre spent its full anger on its ultimate
    EXPECT_EQ(mine->BattleSoldierInfo()->Anger(), 1000.0f);
    EXPECT_NE(mine->EStrongSkillType(), EStrongSkillType::DaZhao);
    // The screen's release: the hero plays its ultimate.
    ASSERT_TRUE(world.StepUntil(
        [&] { return world.director->DaZhaoPlayingNum() == 0 && !world.director->IsPlayingComboSkill(); }));
    // Released the way a script does it, with a table of records.
    GameBase::Core::LuaInterpreter::Instance()->DoString(
        "BattleComboController.instance:PlayStrongSkill({BattleProxy.instance.MySoldierList[1]."
        "BattleSoldierInfo})",
        "release");
    EXPECT_EQ(mine->EStrongSkillType(), EStrongSkillType::DaZhao);
    EXPECT_EQ(mine->BattleSoldierInfo()->Anger(), 0.0f);
}

// While the tutorial asks for a combination, a release of one hero is ignored.
TEST(ComboDirector, TheTutorialsCombinationLessonIgnoresASingleUltimate) {
    struct MustCombo : Zel::Battle::View::BattleScreenLinks {
        bool must = true;
        bool NewHandMustComboSkill() override { return must; }
    };
    auto client = Zel::Battle::View::BattleScreenLinks::Installed();
    auto links = std::make_shared<MustCombo>();
    Zel::Battle::View::BattleScreenLinks::Set(links);
    {
        StrongSkillWorld world;
        world.OpenWith(205, {StrongSkillWorld::StrongHero(104, 0)}, true, false);
        world.director->autoReleaseMySkill = false;
        world.Step(1.0 / 30);
        SoldierInstance* mine = world.battle->MySoldierList().front();
        mine->ChangeAnger(1000, false, false);
        ASSERT_TRUE(world.StepUntil([&] { return world.battle->IsFighting(); }));
        ASSERT_TRUE(world.StepUntil([&] {
            return world.director->DaZhaoPlayingNum() == 0 && !world.director->IsPlayingComboSkill();
        }));
        world.director->PlayStrongSkill({mine->BattleSoldierInfo()});
        EXPECT_NE(mine->EStrongSkillType(), EStrongSkillType::DaZhao);
        EXPECT_EQ(mine->BattleSoldierInfo()->Anger(), 1000.0f);
        links->must = false;
        world.director->PlayStrongSkill({mine->BattleSoldierInfo()});
        EXPECT_EQ(mine->EStrongSkillType(), EStrongSkillType::DaZhao);
    }
    Zel::Battle::View::BattleScreenLinks::Set(client);
}

// Three ready combinations handed over at once: only the first two play.
TEST(ComboDirector, OnlyTheFirstTwoOfThreeCombinationsPlay) {
    StrongSkillWorld world;
    world.OpenWith(201,
                   {StrongSkillWorld::StrongHero(111, 0), StrongSkillWorld::StrongHero(112, 1),
                    StrongSkillWorld::StrongHero(113, 2)},
                   true, false);
    int groups = 0;
    world.director->playComboSkillActoin.Add(&groups, [&](bool) { ++groups; });
    ASSERT_TRUE(world.StepUntil([&] { return world.director->IsPlayingComboSkill(); }));
    EXPECT_EQ(groups, 1);
    EXPECT_EQ(world.director->MyComboSkillInfoList().size(), 3u);
    EXPECT_EQ(world.director->CacheComboSkillInfoList().size(), 2u);
    int combos = 0;
    for (SoldierInstance* s : world.battle->MySoldierList())
        combos += s->EStrongSkillType() == EStrongSkillType::Combo;
    EXPECT_EQ(combos, 2);
}

// Stage rosters: heroes of a combination become its senders, the others release alone; when a sender dies
// each survivor takes its solo combination or becomes an ultimate candidate, and a dead candidate just
// leaves.
TEST(ComboDirector, RostersFollowTheStageAndTheDeaths) {
    StrongSkillWorld world;
    auto guanInfo = StrongSkillWorld::StrongHero(101, 0);
    auto zhangInfo = StrongSkillWorld::StrongHero(102, 1);
    guanInfo->playerCharId = 77;
    zhangInfo->playerCharId = 78;
    world.OpenWith(204, {guanInfo, zhangInfo, StrongSkillWorld::StrongHero(104, 2)}, true, false);
    ASSERT_TRUE(world.StepUntil([&] { return world.battle->IsFighting(); }));
    ASSERT_EQ(world.director->MyComboSkillInfoList().size(), 1u);
    auto combo = world.director->MyComboSkillInfoList().front();
    EXPECT_EQ(combo->data->comboSkillID, 801u);
    ASSERT_EQ(combo->senderSoldierList.size(), 2u);
    EXPECT_EQ(combo->level, 3u);
    EXPECT_EQ(combo->GetComboSkillPlayerCharId(), 77u) << "the first sender's character";
    EXPECT_EQ(ComboSkillInfo().GetComboSkillPlayerCharId(), 0u) << "no senders";
    auto& mine = world.battle->MySoldierList();
    SoldierInstance* guan = mine[0];
    SoldierInstance* zhang = mine[1];
    SoldierInstance* alone = mine[2];
    EXPECT_EQ(world.director->MyComboSkillInfoExceptList(), (std::vector<SoldierInstance*>{alone}));
    // Guan falls: Zhang has a solo combination (902) and takes it.
    guan->ChangeHp(-1e9f, false, false);
    ASSERT_EQ(world.director->MyComboSkillInfoList().size(), 1u);
    EXPECT_EQ(world.director->MyComboSkillInfoList().front()->data->comboSkillID, 902u);
    EXPECT_EQ(world.director->MyComboSkillInfoList().front()->Senders(),
              (std::vector<SoldierInstance*>{zhang}));
    EXPECT_EQ(world.director->MyComboSkillInfoList().front()->GetComboSkillPlayerCharId(), 78u);
    // The lone hero falls: it leaves the candidates.
    alone->ChangeHp(-1e9f, false, false);
    EXPECT_TRUE(world.director->MyComboSkillInfoExceptList().empty());
}

// Monster battles take the stage's combination from the map row by formation seat; an empty seat falls back
// to single ultimates.
TEST(ComboDirector, MonsterCombinationBySeatOrSingleUltimates) {
    struct Case {
        uint32_t map;
        size_t combos;
        size_t alone;
    };
    for (const Case& c : {Case{206, 1, 1}, Case{207, 0, 2}, Case{205, 0, 1}}) {
        SCOPED_TRACE(c.map);
        StrongSkillWorld world;
        world.OpenWith(c.map, {StrongSkillWorld::StrongHero(104, 0)}, true, false);
        world.director->autoReleaseMySkill = false;
        world.director->enabled(false);  // rosters only: nothing releases
        ASSERT_TRUE(world.StepUntil([&] { return world.battle->IsFighting(); }));
        EXPECT_EQ(world.director->EnemyComboSkillInfoList().size(), c.combos);
        EXPECT_EQ(world.director->EnemyComboSkillInfoExceptList().size(), c.alone);
        if (c.combos == 1) {
            auto senders = world.director->EnemyComboSkillInfoList().front()->Senders();
            ASSERT_EQ(senders.size(), 2u);
            EXPECT_EQ(senders[0]->BattleSoldierInfo()->formulaIndex, 0);
            EXPECT_EQ(senders[1]->BattleSoldierInfo()->formulaIndex, 1);
            EXPECT_EQ(world.director->EnemyComboSkillInfoList().front()->level, 1u);
        }
    }
}

// The monster combinations the battle takes from the map row: stages from 1, seats written from 1 and held
// from 0; a stage number outside the row's range names none.
TEST(ComboDirector, MonsterCombinationsComeFromTheMapRow) {
    Zel::Game::CSVTable maps;
    ASSERT_TRUE(maps.Load("config/map", "MapID,Comboskill\n1,1:804:2:1*3;3:805:1:2\n2,0\n"));
    auto rows = maps.BindByKey<uint32_t, Zel::MapNew::Model::MapData>(Zel::MapNew::Model::MapData::Bindings(),
                                                                      "MapID");
    ASSERT_TRUE(rows.has_value());
    const auto& row = *rows->at(1);
    auto first = GetMonsterComboSkillDataByStageIndex(row, 1);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->comboSkillId, 804u);
    EXPECT_EQ(first->skillLevel, 2u);
    EXPECT_EQ(first->monsterPosArr, (std::vector<uint8_t>{0, 2}));
    ASSERT_TRUE(GetMonsterComboSkillDataByStageIndex(row, 3).has_value());
    EXPECT_EQ(GetMonsterComboSkillDataByStageIndex(row, 3)->monsterPosArr, (std::vector<uint8_t>{1}));
    for (int32_t stage : {0, 2, -1, 256, 257})
        EXPECT_FALSE(GetMonsterComboSkillDataByStageIndex(row, stage).has_value()) << stage;
    EXPECT_FALSE(GetMonsterComboSkillDataByStageIndex(*rows->at(2), 1).has_value()) << "\"0\" holds none";
}

// A strong skill the battle refuses (the fight is over) is not left counted: the freeze ends at once.
TEST(ComboDirector, ARefusedUltimateDoesNotHoldTheFreeze) {
    StrongSkillWorld world;
    world.OpenWith(204, {StrongSkillWorld::StrongHero(104, 0)}, true, false);
    ASSERT_TRUE(world.StepUntil([&] { return world.battle->IsFighting(); }));
    world.director->enabled(false);
    world.battle->CurrentSpeed(2);
    SoldierInstance* hero = world.battle->MySoldierList().front();
    hero->ChangeAnger(1000, false, false);
    world.battle->IsFighting(false);
    world.director->PlayDaZhao(hero, false);
    EXPECT_EQ(hero->EStrongSkillType(), EStrongSkillType::Null);
    EXPECT_EQ(world.director->DaZhaoPlayingNum(), 0);
    EXPECT_EQ(Engine::Time::timeScale(), 2.0f);
}

// A combination with a lord hero is played by the lord; with the lord dead by the first living sender; with
// no living sender it ends at once and, being the group's last, gives the battle its speed back.
TEST(ComboDirector, TheLordPlaysTheCombinationElseTheFirstLivingSenderElseItEndsAtOnce) {
    struct Case {
        const char* name;
        std::vector<size_t> killed;  // of mine, by slot
        int player;                  // slot that plays the skill; -1 for none
    };
    const Case cases[] = {
        {"lord alive", {}, 1},
        {"lord dead", {1}, 0},
        {"nobody left", {0, 1}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StrongSkillWorld world;
        world.OpenWith(204,
                       {StrongSkillWorld::StrongHero(101, 0), StrongSkillWorld::StrongHero(102, 1),
                        StrongSkillWorld::StrongHero(104, 2)},
                       true, false);
        ASSERT_TRUE(world.StepUntil([&] { return world.battle->IsFighting(); }));
        world.director->enabled(false);
        world.battle->CurrentSpeed(2);
        Watch watch;
        watch.Attach(world.director);
        std::vector<SoldierInstance*> mine = world.battle->MySoldierList();
        auto row = std::make_shared<Zel::Hero::Model::ComboSkillData>(
            *Zel::Hero::Model::ComboSkillData::GetComboSkillData(801));
        row->senderHeroId = 102;
        auto combo = std::make_shared<ComboSkillInfo>();
        combo->data = row;
        combo->level = 3;
        for (size_t i : {0u, 1u}) {
            combo->senderSoldierList.emplace_back(mine[i]);
            mine[i]->ChangeAnger(1000, false, false);
        }
        for (size_t i : c.killed) mine[i]->ChangeHp(-1e9f, false, false);
        world.director->PlayComboSkillList({combo}, false);
        for (int i : {0, 1})
            EXPECT_EQ(mine[static_cast<size_t>(i)]->EStrongSkillType(),
                      i == c.player ? EStrongSkillType::Combo : EStrongSkillType::Null)
                << "slot " << i;
        EXPECT_EQ(mine[0]->BattleSoldierInfo()->Anger(), 0.0f);
        EXPECT_EQ(mine[1]->BattleSoldierInfo()->Anger(), 0.0f);
        EXPECT_EQ(world.director->IsPlayingComboSkill(), c.player >= 0);
        EXPECT_EQ(watch.Count("stop combo"), c.player >= 0 ? 0u : 1u);
        EXPECT_EQ(Engine::Time::timeScale(), c.player >= 0 ? 0.0f : 2.0f);
    }
}

// A combination starting while an ultimate plays holds that ultimate; when the combination ends the ultimate
// goes on, the scene stays dark for it and the rest of the battle runs at its speed again.
TEST(ComboDirector, ACombinationHoldsARunningUltimateAndLetsItGoOnAfterwards) {
    StrongSkillWorld world;
    world.OpenWith(204,
                   {StrongSkillWorld::StrongHero(101, 0), StrongSkillWorld::StrongHero(102, 1),
                    StrongSkillWorld::StrongHero(104, 2)},
                   true, true);
    ASSERT_TRUE(world.StepUntil([&] { return world.battle->IsFighting(); }));
    world.director->enabled(false);
    world.battle->CurrentSpeed(2);
    std::vector<SoldierInstance*> mine = world.battle->MySoldierList();
    SoldierInstance* alone = mine[2];
    alone->ChangeAnger(1000, false, false);
    world.director->PlayDaZhao(alone, true);  // the cut-in-less path: it plays at once
    ASSERT_EQ(alone->EStrongSkillType(), EStrongSkillType::DaZhao);
    world.camera->BlackCamera(true);
    auto combo = std::make_shared<ComboSkillInfo>();
    combo->data = Zel::Hero::Model::ComboSkillData::GetComboSkillData(801);
    combo->level = 3;
    for (size_t i : {0u, 1u}) {
        combo->senderSoldierList.emplace_back(mine[i]);
        mine[i]->ChangeAnger(1000, false, false);
    }
    world.director->PlayComboSkillList({combo}, false);
    ASSERT_TRUE(world.director->IsPlayingComboSkill());
    EXPECT_TRUE(alone->IsPause());
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    SoldierInstance* player = mine[0]->EStrongSkillType() == EStrongSkillType::Combo ? mine[0] : mine[1];
    ASSERT_EQ(player->EStrongSkillType(), EStrongSkillType::Combo);
    world.director->StopComboSkill(player);
    EXPECT_FALSE(world.director->IsPlayingComboSkill());
    EXPECT_FALSE(alone->IsPause());
    EXPECT_EQ(alone->EStrongSkillType(), EStrongSkillType::DaZhao);
    EXPECT_TRUE(world.camera->IsBlack());
    EXPECT_EQ(Engine::Time::timeScale(), 2.0f);
    EXPECT_EQ(world.director->DaZhaoPlayingNum(), 1);
    // The ultimate's end then lifts the dark.
    world.director->StopDaZhao(alone);
    EXPECT_FALSE(world.camera->IsBlack());
    EXPECT_EQ(world.director->DaZhaoPlayingNum(), 0);
}

// In a team battle my soldiers release their ultimates by their skill counters, anger or not; when two
// counters run out in the same frame the first starts its cut-in and the second only draws a new count.
TEST(ComboDirector, TeamBattleCountersReleaseOneUltimateAFrameAndRenewTheOthers) {
    StrongSkillWorld world(true);
    world.OpenWith(204, {StrongSkillWorld::StrongHero(101, 0), StrongSkillWorld::StrongHero(104, 1)}, true,
                   false);
    ASSERT_TRUE(world.StepUntil([&] { return world.battle->IsFighting(); }));
    std::vector<SoldierInstance*> mine = world.battle->MySoldierList();
    ASSERT_EQ(mine.size(), 2u);
    for (SoldierInstance* s : mine) EXPECT_EQ(s->BattleSoldierInfo()->Anger(), 0.0f);
    auto info = world.battle->BattleStartInfo();
    const auto subType = info->eMapSubType;
    info->eMapSubType = Zel::Game::EMapSubType::Team;
    for (SoldierInstance* s : mine)
        while (s->TeamBattleSkillIndex() > 0) s->TeamBattleSkillIndexNext();
    world.Step(1.0 / 30);
    info->eMapSubType = subType;
    ASSERT_TRUE(world.director->IsPlayingDaZhaoSkillAni());
    EXPECT_EQ(world.director->DaZhaoPlayingNum(), 1);
    EXPECT_EQ(mine[1]->EStrongSkillType(), EStrongSkillType::Null);
    for (SoldierInstance* s : mine) {
        // A fresh count of 5 to 7 (the soldier's own skill search of that frame may have used one).
        EXPECT_GE(s->TeamBattleSkillIndex(), 4);
        EXPECT_LE(s->TeamBattleSkillIndex(), 7);
    }
    // The first one's ultimate plays when its cut-in ends.
    ASSERT_TRUE(world.StepUntil([&] { return !world.director->IsPlayingDaZhaoSkillAni(); }, 30 * 5));
    EXPECT_EQ(mine[0]->EStrongSkillType(), EStrongSkillType::DaZhao);
    EXPECT_EQ(mine[1]->EStrongSkillType(), EStrongSkillType::Null);
}

namespace {

// The guide's side of the first tutorial battle: this battle is it, and the mask's changes are recorded.
struct TutorialGuide {
    std::vector<std::string> mask;
    Zel::Game::NewHandHooks saved = Zel::Game::NewHandHooks::Get();
    TutorialGuide() {
        auto& hooks = Zel::Game::NewHandHooks::Get();
        hooks.isFirstNewHandBattle = [] { return true; };
        hooks.showMask = [this](bool show) { mask.push_back(show ? "shown" : "hidden"); };
        hooks.setMaskAlphaAsInvisible = [this] { mask.push_back("invisible"); };
        hooks.resetMaskAlpha = [this] { mask.push_back("reset"); };
    }
    ~TutorialGuide() { Zel::Game::NewHandHooks::Get() = saved; }
};

bool AllPaused(const StrongSkillWorld& world, bool paused) {
    for (auto* side : {&world.battle->MySoldierList(), &world.battle->EnemySoldierList()})
        for (SoldierInstance* s : *side)
            if (s->IsPause() != paused)
                return false;
    return true;
}

}  // namespace

// In the first tutorial battle the tutorial soldier's ultimate waits for a story with everyone paused, then
// plays without its cut-in; when it stops a second story holds the battle once more, and the step's action
// follows.
TEST(ComboDirector, TheTutorialUltimateHasAStoryBeforeAndAfterIt) {
    BattleTest::CampaignInstalled campaign;
    campaign.links->firstTime = false;
    TutorialGuide guide;
    StrongSkillWorld world;
    const uint32_t tutorial = BattleComboController::TUTORIAL_SOLDIER_ID;
    world.OpenWith(201, {StrongSkillWorld::StrongHero(tutorial, 0)}, true, false);
    bool afterAction = false;
    world.director->firstNewHandAfterDaZhaoStroyEndAction = [&] { afterAction = true; };
    const bool classic = Zel::Game::GameData::GetGameData().tutorialMode != 0;
    ASSERT_TRUE(world.StepUntil([&] { return !campaign.links->played.empty(); }));
    EXPECT_EQ(campaign.links->played, std::vector<uint32_t>{classic ? 700000006u : 70000006u});
    SoldierInstance* hero = world.battle->MySoldierList().front();
    EXPECT_EQ(hero->BattleSoldierInfo()->Anger(), 0);
    world.Step(1.0 / 30, 30);
    EXPECT_TRUE(AllPaused(world, true)) << "nobody moves during the story";
    EXPECT_EQ(hero->EStrongSkillType(), EStrongSkillType::Null);

    campaign.links->FinishAll();
    EXPECT_EQ(guide.mask, (std::vector<std::string>{"shown", "invisible"}));
    EXPECT_TRUE(AllPaused(world, false));
    EXPECT_EQ(hero->EStrongSkillType(), EStrongSkillType::DaZhao);
    EXPECT_FALSE(world.director->IsPlayingDaZhaoSkillAni()) << "no cut-in";

    ASSERT_TRUE(world.StepUntil([&] { return campaign.links->played.size() == 2; }, 30 * 10));
    EXPECT_EQ(campaign.links->played.back(), classic ? 700000007u : 70000007u);
    EXPECT_EQ(hero->EStrongSkillType(), EStrongSkillType::Null);
    EXPECT_EQ(guide.mask, (std::vector<std::string>{"shown", "invisible", "hidden", "reset"}));
    EXPECT_TRUE(AllPaused(world, true));
    EXPECT_FALSE(afterAction);
    campaign.links->FinishAll();
    EXPECT_TRUE(AllPaused(world, false));
    EXPECT_TRUE(afterAction);
}

// Where no story can be shown the tutorial ultimate still plays and nobody is left paused.
TEST(ComboDirector, TheTutorialUltimateGoesOnWithoutAStoryToShow) {
    TutorialGuide guide;
    StrongSkillWorld world;
    world.OpenWith(201, {StrongSkillWorld::StrongHero(BattleComboController::TUTORIAL_SOLDIER_ID, 0)}, true,
                   false);
    Watch watch;
    watch.Attach(world.director);
    const std::string name = "hero" + std::to_string(BattleComboController::TUTORIAL_SOLDIER_ID);
    ASSERT_TRUE(world.StepUntil([&] { return watch.Count("stop dazhao " + name) > 0; }));
    EXPECT_TRUE(AllPaused(world, false));
    EXPECT_EQ(guide.mask, (std::vector<std::string>{"shown", "invisible", "hidden", "reset"}));
}
