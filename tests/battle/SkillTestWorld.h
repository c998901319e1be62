/*
 * Builds a small battle in memory and gives skill tests the means to fill and drive it. The
 * constructor resets the static state, adds the managers and the battle, runs one frame and then
 * seeds the generator. Fighters made by Add or AddMonster both go through Place, which puts them
 * in the battle's lists where casts can reach them. Tests then steer the formulas through Lua and
 * compare the outcome with Calls, Draws and BuffValue.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleProxy.h"
#include "battle/BattleResMgr.h"
#include "battle/BattleStartInfo.h"
#include "battle/buff/BuffData.h"
#include "battle/buff/BuffInstance.h"
#include "battle/skill/SkillInstance.h"
#include "battle/soldier/SoldierInstance.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "framework/lua/LuaInterpreter.h"
#include "framework/lua/LuaMgr.h"
#include "game/ConfigCacheRegistry.h"
#include "game/GameData.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SourcePaths.h"

namespace SkillTest {

using Zel::Battle::Buff::BuffInstance;
using Zel::Battle::Buff::EBuffResultType;
using Zel::Battle::Model::BattleProxy;
using Zel::Battle::Model::BattleSoldierInfo;
using Zel::Battle::Model::BattleStartInfo;
using Zel::Battle::Skill::SkillInstance;
using Zel::Battle::Soldier::SoldierInstance;
namespace Rows = Zel::Battle::Rows;

using LogLines = ZelTest::LogCapture;

inline Zel::Game::PropertyData Attributes(float hpMax, float atk = 50) {
    Zel::Game::PropertyData pd;
    pd.hpMax = hpMax;
    pd.basePhyAtk = atk;
    return pd;
}

// A fighting battle without a map or trees: fighters are placed by hand and casts are driven by the tests,
// so every draw of the battle's generator comes from the code under test. The formulas are the skill
// fixture's script, whose chances and amounts the tests set.
struct SkillWorld {
    // Declared first, so it exists before the constructor body creates any scene object and is
    // destroyed after the other members.
    Engine::Runtime runtime;
    Engine::SceneObject* managers = nullptr;
    BattleProxy* battle = nullptr;
    std::shared_ptr<BattleStartInfo> info;
    int32_t seed;

    explicit SkillWorld(Zel::Game::EMapSubType subType = Zel::Game::EMapSubType::Normal, int32_t seed_ = 7)
        : seed(seed_) {
        // The interpreter, the config caches and the game data are static and would carry over
        // from the test before. They are reset before the managers are added, so the new managers
        // start without them.
        GameBase::Core::LuaInterpreter::Shutdown();
        Engine::Resources::Get().contentRoot(std::string(ZEL_FIXTURES) + "/battle/skill");
        Zel::Game::ConfigCacheRegistry::ClearAll();
        Zel::Game::GameData::SetGameData(nullptr);
        managers = Engine::SceneObject::Create("Managers");
        Engine::SceneObject::DontDestroyOnLoad(managers);
        managers->AddComponent<GameBase::Core::LuaMgr>();
        managers->AddComponent<Zel::Battle::BattleResMgr>();
        Engine::SceneObject::Create("1");
        info = std::make_shared<BattleStartInfo>();
        auto map = std::make_shared<Rows::MapData>();
        map->mapID = 1;
        map->mapSubType = subType;
        map->angerParam = 2;
        info->mapData = map;
        info->eMapSubType = subType;
        battle = Engine::SceneObject::Create("Battle")->AddComponent<BattleProxy>();
        {
            LogLines quiet;  // the set-up has no battle map: the opening says so and plays nothing
            battle->BattleStartInfo(info);
            runtime.Step(1.0 / 30);
        }
        // Seeding follows the opening frame, so draws made during the set-up do not shift the
        // sequence. From here the battle's generator stands where the one in Draws starts.
        battle->Random().Seed(seed);
        battle->IsFighting(true);
        Zel::Battle::Skill::SkillInstance::comboSenders = nullptr;
    }
    ~SkillWorld() {
        // A static pointer outlives the world, so it is cleared at both ends and the next test
        // cannot see this test's senders.
        Zel::Battle::Skill::SkillInstance::comboSenders = nullptr;
        Zel::Game::ConfigCacheRegistry::ClearAll();
        Zel::Game::GameData::SetGameData(nullptr);
    }

    SoldierInstance* Add(const std::string& name, bool enemy, Zel::Game::PropertyData pd,
                         uint32_t country = 0, std::vector<uint32_t> skills = {}, float x = 0) {
        auto h = std::make_shared<Rows::HeroInfo>();
        h->xmlId = 10;
        h->level = 10;
        h->FullName = name;
        h->eCountry = static_cast<Zel::Hero::Model::ECountry>(country);
        h->normalSkillIdArr = {2001};
        h->normalSkillId = 2001;
        // The normal attack 2001 is listed with 1 and each extra skill with 2. Cast does not read
        // these numbers: it takes its own level argument.
        h->skillInfoList.emplace_back(2001, 1);
        for (uint32_t id : skills) h->skillInfoList.emplace_back(id, 2);
        h->ConfigPD = pd;
        Zel::Game::PropertyData none;
        auto rec = std::make_shared<BattleSoldierInfo>(h, none, none, none, none, 0, enemy);
        return Place(rec, x);
    }
    // Monsters are built from a monster row instead of a hero, join the enemy side and stand at x
    // 0. The name is set on the record afterwards.
    SoldierInstance* AddMonster(const std::string& name, bool boss, float hpMax) {
        auto row = std::make_shared<Rows::MonsterData>();
        row->id = 500;
        row->monsterLv = 1;
        row->normalSkillIdArr = {2001};
        row->normalSkillId = 2001;
        row->isBoss = boss;
        row->propertyData = Attributes(hpMax);
        Zel::Game::PropertyData none;
        auto rec = std::make_shared<BattleSoldierInfo>(row, none, none, 0, true);
        rec->soldierName = name;
        return Place(rec, 0);
    }
    SoldierInstance* Place(const std::shared_ptr<BattleSoldierInfo>& rec, float x) {
        // Hit points start at the record's maximum. The enemy flag picks both the parent root and
        // the list, so it has to be right before this call. Fighters keep the order in which they
        // were added.
        rec->Hp(rec->propertyData.hpMax);
        SoldierInstance* s = SoldierInstance::CreateSoldierInstance(
            rec, "", rec->isEnemy ? battle->enemySoldierRoot.get() : battle->mySoldierRoot.get());
        s->Position({x, 0, 0});
        (rec->isEnemy ? battle->EnemySoldierList() : battle->MySoldierList()).push_back(s);
        return s;
    }

    // A cast of the skill by the caster on the receivers, as the targeting action leaves it.
    std::shared_ptr<SkillInstance> Cast(uint32_t skillId, SoldierInstance* caster,
                                        std::vector<SoldierInstance*> receivers, uint16_t level = 1) {
        // Nothing is executed here: the test drives the returned instance and shares its
        // ownership.
        auto skill = std::make_shared<SkillInstance>(skillId, level, caster);
        skill->ReceiverList(receivers);
        return skill;
    }

    void Lua(const std::string& chunk) {
        GameBase::Core::LuaInterpreter::Instance()->DoString(chunk, "test");
    }
    // The formulas called since the last read, joined by "|".
    std::string Calls() {
        // The script reads and empties the global table in one chunk, so each read gives only what
        // came since the last. Entries a and b come back as "a|b", and a second read straight
        // after gives an empty string.
        auto r = GameBase::Core::LuaInterpreter::Instance()->DoString(
            "local s = table.concat(calls, '|') calls = {} return s", "calls");
        return r.empty() ? std::string() : r.front().AsString();
    }
    // The draws a fresh generator of this seed gives, in order.
    std::vector<int32_t> Draws(size_t n) const {
        // A separate generator is used, so asking for the expected draws does not advance the
        // battle's own. The values match the battle's only for code that draws with the same
        // bounds, 0 and 100, counted from the seeding.
        Zel::Battle::Model::BattleRandom r(seed);
        std::vector<int32_t> out;
        for (size_t i = 0; i < n; ++i) out.push_back(r.Next(0, 100));
        return out;
    }
    void Step(double seconds, int frames = 1) { runtime.Step(seconds, frames); }
};

inline int32_t BuffValue(const SoldierInstance* s, EBuffResultType t) {
    return s->BuffEffect().GetBuffResultByType(t);
}

}  // namespace SkillTest
