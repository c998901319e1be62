#include "battle/BattleScriptTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleResMgr.h"
#include "battle/BattleStartInfo.h"
#include "battle/buff/BuffData.h"
#include "battle/skill/BattleFormula.h"
#include "framework/lua/LuaBindings.h"
#include "framework/lua/LuaClass.h"
#include "framework/lua/LuaInterpreter.h"
#include "framework/lua/LuaValue.h"

namespace Zel::Battle {

namespace {

using Buff::EBuffResultType;
using GameBase::Core::LuaArgs;
using GameBase::Core::LuaClass;
using GameBase::Core::LuaInterpreter;
using GameBase::Core::LuaResults;
using GameBase::Core::LuaValue;
using Model::BattleStartInfo;

LuaValue Soldiers(const BattleStartInfo::SoldierList& list) {
    std::vector<LuaValue> items;
    items.reserve(list.size());
    for (const auto& info : list) items.push_back(info ? LuaValue::Shared(info) : LuaValue());
    return LuaValue(std::move(items));
}

// A set-up's public members: info.eMapSubType, info.randomSeed, info.mySoldierInfoList (array of
// BattleSoldierInfo, an empty seat nil), ...
void BindBattleStartInfo(LuaInterpreter& lua) {
    using B = BattleStartInfo;
    LuaClass cls = LuaClass::Of<B>("BattleStartInfo");
    cls.Get<B>("mySoldierInfoList", [](B& b) { return Soldiers(b.mySoldierInfoList); })
        .Get<B>("enemySoldierInfoList", [](B& b) { return Soldiers(b.enemySoldierInfoList); })
        .Get<B>("mySupportSoldierInfoList", [](B& b) { return Soldiers(b.mySupportSoldierInfoList); })
        .Get<B>("enemySupportSoldierInfoList", [](B& b) { return Soldiers(b.enemySupportSoldierInfoList); })
        .Get<B>("myFightingCapacity", [](B& b) { return LuaValue(b.myFightingCapacity()); })
        .Get<B>("enemyFightingCapacity", [](B& b) { return LuaValue(b.enemyFightingCapacity()); })
        .Get<B>("myPlayerName", [](B& b) { return LuaValue(b.myPlayerName); })
        .Get<B>("myServerName", [](B& b) { return LuaValue(b.myServerName); })
        .Get<B>("myPhotoId", [](B& b) { return LuaValue(b.myPhotoId); })
        .Get<B>("enemyPlayerName", [](B& b) { return LuaValue(b.enemyPlayerName); })
        .Get<B>("enemyServerName", [](B& b) { return LuaValue(b.enemyServerName); })
        .Get<B>("enemyPhotoId", [](B& b) { return LuaValue(b.enemyPhotoId); })
        .Get<B>("randomSeed", [](B& b) { return LuaValue(b.randomSeed); })
        .Get<B>("rewardHeroExp", [](B& b) { return LuaValue(b.rewardHeroExp); })
        .Get<B>("eMapSubType", [](B& b) { return LuaValue(static_cast<uint32_t>(b.eMapSubType)); })
        .Get<B>("worldBossExploit", [](B& b) { return LuaValue(b.worldBossExploit); })
        .Get<B>("canSkipControlledByServer", [](B& b) { return LuaValue(b.canSkipControlledByServer); })
        .Get<B>("godChallengeSpecificHeroId", [](B& b) { return LuaValue(b.godChallengeSpecificHeroId); })
        .Get<B>("godChallengeSpecificSkillIds",
                [](B& b) {
                    std::vector<LuaValue> ids;
                    for (uint32_t id : b.godChallengeSpecificSkillIds) ids.emplace_back(id);
                    return LuaValue(std::move(ids));
                })
        .Get<B>("godChallengeIncreasingDmg", [](B& b) { return LuaValue(b.godChallengeIncreasingDmg); })
        .Get<B>("godChallengeDecreasingDmg", [](B& b) { return LuaValue(b.godChallengeDecreasingDmg); })
        .Get<B>("myTotalHp", [](B& b) { return LuaValue(b.myTotalHp); });
    lua.RegisterClass(std::move(cls));
}

// BattleResMgr.instance -> BattleResMgr|nil; mgr.MUsing; mgr.SoldierInstanceCount; mgr:PooledCount(path);
// mgr.CachedBattleStartInfo -> BattleStartInfo|nil
void BindBattleResMgr(LuaInterpreter& lua) {
    LuaClass cls = LuaClass::Of<BattleResMgr>("BattleResMgr");
    cls.Get<BattleResMgr>("MUsing", [](BattleResMgr& m) { return LuaValue(m.MUsing()); })
        .Get<BattleResMgr>(
            "SoldierInstanceCount",
            [](BattleResMgr& m) { return LuaValue(static_cast<uint64_t>(m.SoldierInstanceCount())); })
        .Get<BattleResMgr>("CachedBattleStartInfo",
                           [](BattleResMgr& m) {
                               const auto& info = m.CachedBattleStartInfo();
                               return info ? LuaValue::Shared(info) : LuaValue();
                           })
        .Call<BattleResMgr>("PooledCount", [](BattleResMgr& m, LuaArgs a) {
            if (a.empty())
                throw GameBase::Core::LuaError("PooledCount: missing argument 1");
            return LuaResults{LuaValue(static_cast<uint64_t>(m.PooledCount(a[0].AsString())))};
        });
    lua.RegisterClass(std::move(cls));
    LuaClass statics = LuaClass::Static("BattleResMgr");
    statics.StaticGet("instance", [] { return LuaValue::Object(BattleResMgr::instance); });
    lua.RegisterClass(std::move(statics));
}

// The battle's enumerations not registered with the formulas, as tables of their values by name.
void BindBattleEnumerations(LuaInterpreter& lua) {
    {
        LuaClass e = LuaClass::Static("EBuffResultType");
        e.Constant("Null", LuaValue(static_cast<int64_t>(EBuffResultType::Null)));
        e.Constant("pvHp", LuaValue(static_cast<int64_t>(EBuffResultType::pvHp)));
        e.Constant("ppHp", LuaValue(static_cast<int64_t>(EBuffResultType::ppHp)));
        e.Constant("pvAnger", LuaValue(static_cast<int64_t>(EBuffResultType::pvAnger)));
        e.Constant("ppAnger", LuaValue(static_cast<int64_t>(EBuffResultType::ppAnger)));
        e.Constant("restrictUI", LuaValue(static_cast<int64_t>(EBuffResultType::restrictUI)));
        e.Constant("restrictAtk", LuaValue(static_cast<int64_t>(EBuffResultType::restrictAtk)));
        e.Constant("restrictMove", LuaValue(static_cast<int64_t>(EBuffResultType::restrictMove)));
        e.Constant("onlyNormalSkill", LuaValue(static_cast<int64_t>(EBuffResultType::onlyNormalSkill)));
        e.Constant("finalAtkHurt", LuaValue(static_cast<int64_t>(EBuffResultType::finalAtkHurt)));
        e.Constant("magAtkHurt", LuaValue(static_cast<int64_t>(EBuffResultType::magAtkHurt)));
        e.Constant("phyAtkHurt", LuaValue(static_cast<int64_t>(EBuffResultType::phyAtkHurt)));
        e.Constant("finalHPRecover", LuaValue(static_cast<int64_t>(EBuffResultType::finalHPRecover)));
        e.Constant("finalDefHurt", LuaValue(static_cast<int64_t>(EBuffResultType::finalDefHurt)));
        e.Constant("magDefHurt", LuaValue(static_cast<int64_t>(EBuffResultType::magDefHurt)));
        e.Constant("phyDefHurt", LuaValue(static_cast<int64_t>(EBuffResultType::phyDefHurt)));
        e.Constant("defHurt2HP", LuaValue(static_cast<int64_t>(EBuffResultType::defHurt2HP)));
        e.Constant("magHurtBounce", LuaValue(static_cast<int64_t>(EBuffResultType::magHurtBounce)));
        e.Constant("phyHurtBounce", LuaValue(static_cast<int64_t>(EBuffResultType::phyHurtBounce)));
        e.Constant("hurtBounce", LuaValue(static_cast<int64_t>(EBuffResultType::hurtBounce)));
        e.Constant("magHurtCancel", LuaValue(static_cast<int64_t>(EBuffResultType::magHurtCancel)));
        e.Constant("phyHurtCancel", LuaValue(static_cast<int64_t>(EBuffResultType::phyHurtCancel)));
        e.Constant("hurtCancel", LuaValue(static_cast<int64_t>(EBuffResultType::hurtCancel)));
        e.Constant("reverseFriendEnemy", LuaValue(static_cast<int64_t>(EBuffResultType::reverseFriendEnemy)));
        e.Constant("isStopAct", LuaValue(static_cast<int64_t>(EBuffResultType::isStopAct)));
        e.Constant("hpPlus", LuaValue(static_cast<int64_t>(EBuffResultType::hpPlus)));
        e.Constant("hpMinus", LuaValue(static_cast<int64_t>(EBuffResultType::hpMinus)));
        e.Constant("ClearBadBuff", LuaValue(static_cast<int64_t>(EBuffResultType::ClearBadBuff)));
        e.Constant("ClearGoodBuf", LuaValue(static_cast<int64_t>(EBuffResultType::ClearGoodBuf)));
        lua.RegisterClass(std::move(e));
    }
}

}  // namespace

void RegisterBattleScriptTypes() {
    GameBase::Core::AddExposedTypes("Battle", [](LuaInterpreter& lua) {
        BattleFormula::RegisterTypes(lua);
        BindBattleStartInfo(lua);
        BindBattleResMgr(lua);
        BindBattleEnumerations(lua);
    });
}

}  // namespace Zel::Battle
