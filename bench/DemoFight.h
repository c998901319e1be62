#pragma once

// The full fight of the demo content that bench/battle_sim measures and a test pins: six heroes against the
// three waves of six monsters of map 107, with the combination-skill director releasing ultimates and
// combination skills by itself, on the manual clock at 30 frames per second.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/BattleComboController.h"
#include "battle/BattleController.h"
#include "battle/BattleProxy.h"
#include "battle/BattleResMgr.h"
#include "battle/BattleStartInfo.h"
#include "battle/soldier/ai/BattleActions.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "framework/lua/LuaInterpreter.h"
#include "framework/lua/LuaMgr.h"
#include "game/ConfigCacheRegistry.h"
#include "game/GameData.h"
#include "hero/model/ComboSkillData.h"
#include "hero/model/HeroData.h"

namespace DemoFight {

namespace Rows = Zel::Battle::Rows;
using Zel::Battle::Model::BattleProxy;
using Zel::Battle::Model::BattleSoldierInfo;
using Zel::Battle::Model::BattleStartInfo;

constexpr double FRAME = 1.0 / 30;

// A hero of the demo hero table with all its skills (start, normal, passive, ultimate and every combination
// skill it takes part in) at level 3, and fixed attributes so that the fight lasts several waves.
inline std::shared_ptr<BattleSoldierInfo> Hero(uint32_t id, float hp, float atk, int32_t slot) {
    auto row = Zel::Hero::Model::HeroData::GetHeroData(id);
    if (!row)
        throw std::runtime_error("demo fight: hero " + std::to_string(id) + " has no row");
    auto h = std::make_shared<Rows::HeroInfo>();
    h->xmlId = row->id;
    h->FullName = "hero" + std::to_string(id);
    h->level = 10;
    h->eCountry = row->eCountry;
    h->startSkillIdArr = row->startSkillIdArr;
    h->normalSkillIdArr = row->normalSkillIdArr;
    h->specialSkillIdArr = row->specialSkillIdArr;
    h->normalSkillId = row->normalSkillId;
    h->daZhaoId = row->daZhaoId;
    h->baseAtkInterval = row->baseAtkInterval > 0 ? row->baseAtkInterval : 1.0f;
    std::vector<uint32_t> skills = row->skillIdArr;
    for (const auto* list : {&row->startSkillIdArr, &row->normalSkillIdArr})
        skills.insert(skills.end(), list->begin(), list->end());
    if (row->daZhaoId)
        skills.push_back(row->daZhaoId);
    for (uint32_t combo : row->combosSkillIDArr)
        if (auto c = Zel::Hero::Model::ComboSkillData::GetComboSkillData(combo))
            skills.push_back(c->skillID);
    for (uint32_t s : skills)
        if (s && std::none_of(h->skillInfoList.begin(), h->skillInfoList.end(),
                              [s](const auto& e) { return e.first == s; }))
            h->skillInfoList.emplace_back(s, 3);
    Zel::Game::PropertyData pd;
    pd.hpMax = hp;
    pd.basePhyAtk = atk;
    pd.basePhyDef = 25;
    pd.baseSkillDef = 20;
    h->ConfigPD = pd;
    Zel::Game::PropertyData none;
    return std::make_shared<BattleSoldierInfo>(h, none, none, none, none, slot, false);
}

// The fight set up and preloaded, its first frame not yet stepped. `contentRoot` is the demo content folder.
class Fight {
public:
    Fight(const std::string& contentRoot, int32_t seed) {
        GameBase::Core::LuaInterpreter::Shutdown();
        Engine::Resources::Get().contentRoot(contentRoot);
        Zel::Game::ConfigCacheRegistry::ClearAll();
        Zel::Game::GameData::SetGameData(nullptr);
        Zel::Battle::Soldier::AI::AdjustPos::ResetBodySize();
        Engine::SceneObject* managers = Engine::SceneObject::Create("Managers");
        Engine::SceneObject::DontDestroyOnLoad(managers);
        managers->AddComponent<GameBase::Core::LuaMgr>();
        auto* res = managers->AddComponent<Zel::Battle::BattleResMgr>();
        runtime.Step(FRAME);
        auto info = std::make_shared<BattleStartInfo>();
        info->mapData = Rows::MapData::GetMapData(107);
        if (!info->mapData)
            throw std::runtime_error("demo fight: map 107 has no row");
        info->eMapSubType = info->mapData->mapSubType;
        info->battleMapData = Zel::Battle::Model::BattleMapData::Load(info->mapData->battleMapFile);
        info->randomSeed = seed;
        info->mySoldierInfoList = {Hero(101, 9000, 260, 0), Hero(102, 9500, 220, 1), Hero(103, 7000, 200, 2),
                                   Hero(104, 8000, 240, 3), Hero(106, 6500, 250, 4), Hero(107, 6000, 230, 5)};
        bool loaded = false;
        res->preLoadResComplete.Add(&loaded, [&loaded] { loaded = true; });
        res->PreLoadRes(info);
        for (int i = 0; i < 2000 && !loaded; ++i) runtime.Step(FRAME);
        res->preLoadResComplete.Remove(&loaded);
        if (!loaded)
            throw std::runtime_error("demo fight: the preload did not finish");
        Engine::SceneObject::Create("1");
        Engine::SceneObject* battleObject = Engine::SceneObject::Create("Battle");
        battle = battleObject->AddComponent<BattleProxy>();
        battle->BattleStartInfo(info);
        battleObject->AddComponent<Zel::Battle::Controller::BattleController>();
        director = battleObject->AddComponent<Zel::Battle::Controller::BattleComboController>();
    }
    ~Fight() {
        Zel::Game::ConfigCacheRegistry::ClearAll();
        Zel::Game::GameData::SetGameData(nullptr);
        Zel::Battle::Soldier::AI::AdjustPos::ResetBodySize();
    }
    Fight(const Fight&) = delete;
    Fight& operator=(const Fight&) = delete;

    // Steps frames until the battle's end has been handled or `maxFrames` are spent; the frames stepped.
    int RunToEnd(int maxFrames = 30 * 1200) {
        int frames = 0;
        while (!battle->ExecutedBattleEndHandler() && frames < maxFrames) {
            runtime.Step(FRAME);
            ++frames;
        }
        return frames;
    }

    Engine::Runtime runtime;
    BattleProxy* battle = nullptr;
    Zel::Battle::Controller::BattleComboController* director = nullptr;
};

// The demo content pack below a checkout.
inline std::string ContentRoot(const std::string& sourceDir) {
    return (std::filesystem::path(sourceDir) / "content").string();
}

}  // namespace DemoFight
