#include "battle/BattleScriptTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleComboController.h"
#include "battle/BattleResMgr.h"
#include "battle/BattleStartInfo.h"
#include "battle/ComboSkillInfo.h"
#include "battle/SoldierHeadView.h"
#include "battle/buff/BuffData.h"
#include "battle/skill/BattleFormula.h"
#include "battle/soldier/SoldierInstance.h"
#include "framework/lua/LuaBindings.h"
#include "framework/lua/LuaClass.h"
#include "framework/lua/LuaInterpreter.h"
#include "framework/lua/LuaValue.h"
#include "hero/model/ComboSkillData.h"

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

// ComboSkillInfo (one combination skill of a side): info.level, info.skillId (its row's id, 0 without one),
// info.senderSoldierList (array of the living SoldierInstance senders), info:ActionPriority(),
// info:GetComboSkillPlayerCharId()
void BindComboSkillInfo(LuaInterpreter& lua) {
    using Controller::ComboSkillInfo;
    LuaClass cls = LuaClass::Of<ComboSkillInfo>("ComboSkillInfo");
    cls.Get<ComboSkillInfo>("level",
                            [](ComboSkillInfo& c) { return LuaValue(static_cast<uint32_t>(c.level)); })
        .Get<ComboSkillInfo>("skillId",
                             [](ComboSkillInfo& c) { return LuaValue(c.data ? c.data->comboSkillID : 0u); })
        .Get<ComboSkillInfo>("senderSoldierList",
                             [](ComboSkillInfo& c) {
                                 std::vector<LuaValue> senders;
                                 for (Soldier::SoldierInstance* s : c.Senders())
                                     senders.push_back(LuaValue::Object(s));
                                 return LuaValue(std::move(senders));
                             })
        .Call<ComboSkillInfo>(
            "ActionPriority",
            [](ComboSkillInfo& c, LuaArgs) { return LuaResults{LuaValue(c.ActionPriority())}; })
        .Call<ComboSkillInfo>("GetComboSkillPlayerCharId", [](ComboSkillInfo& c, LuaArgs) {
            return LuaResults{LuaValue(c.GetComboSkillPlayerCharId())};
        });
    lua.RegisterClass(std::move(cls));
}

// BattleComboController.instance -> the director of the running battle|nil; director.autoReleaseMySkill
// (read and write), director.showComboAni, director.IsPlayingComboSkill, director.IsPlayingComboSkillAni,
// director.IsPlayingDaZhaoSkillAni
void BindBattleComboController(LuaInterpreter& lua) {
    using Controller::BattleComboController;
    using D = BattleComboController;
    LuaClass cls = LuaClass::Of<D>("BattleComboController");
    cls.Get<D>("autoReleaseMySkill", [](D& d) { return LuaValue(d.autoReleaseMySkill); })
        .Set<D>("autoReleaseMySkill", [](D& d, const LuaValue& v) { d.autoReleaseMySkill = v.AsBool(); })
        .Get<D>("showComboAni", [](D& d) { return LuaValue(d.showComboAni); })
        .Get<D>("IsPlayingComboSkill", [](D& d) { return LuaValue(d.IsPlayingComboSkill()); })
        .Get<D>("IsPlayingComboSkillAni", [](D& d) { return LuaValue(d.IsPlayingComboSkillAni()); })
        .Get<D>("IsPlayingDaZhaoSkillAni", [](D& d) { return LuaValue(d.IsPlayingDaZhaoSkillAni()); });
    lua.RegisterClass(std::move(cls));
    LuaClass statics = LuaClass::Static("BattleComboController");
    statics.StaticGet("instance", [] { return LuaValue::Object(D::instance); });
    lua.RegisterClass(std::move(statics));
}

// SoldierHeadView (a fighter's head bar): view.EnableDepth, view.BuffIconCount; view:Talk(text),
// view:ShowTalkLabel(show), view:ShowNameLabel(show), view:ShowStarView(show), view:StarNum(n);
// SoldierHeadView.GetSoldierHeadView(soldier) -> the bar the fighter carries|nil (none is made)
void BindSoldierHeadView(LuaInterpreter& lua) {
    using H = View::SoldierHeadView;
    auto show = [](void (H::*set)(bool)) {
        return [set](H& h, LuaArgs a) {
            (h.*set)(!a.empty() && a[0].AsBool());
            return LuaResults{};
        };
    };
    LuaClass cls = LuaClass::Of<H>("SoldierHeadView");
    cls.Get<H>("EnableDepth", [](H& h) { return LuaValue(h.EnableDepth()); })
        .Get<H>("BuffIconCount", [](H& h) { return LuaValue(static_cast<uint64_t>(h.BuffIconCount())); })
        .Call<H>("Talk",
                 [](H& h, LuaArgs a) {
                     h.Talk(!a.empty() && a[0].type() == LuaValue::Type::String ? a[0].AsString() : "");
                     return LuaResults{};
                 })
        .Call<H>("ShowTalkLabel", show(&H::ShowTalkLabel))
        .Call<H>("ShowNameLabel", show(&H::ShowNameLabel))
        .Call<H>("ShowStarView", show(&H::ShowStarView))
        .Call<H>("StarNum", [](H& h, LuaArgs a) {
            const int64_t n = a.empty() ? 0 : a[0].AsInteger();
            h.StarNum(n < 0 ? 0u : static_cast<uint32_t>(n));
            return LuaResults{};
        });
    lua.RegisterClass(std::move(cls));
    LuaClass statics = LuaClass::Static("SoldierHeadView");
    statics.StaticCall("GetSoldierHeadView", [](LuaArgs a) {
        Soldier::SoldierInstance* soldier = a.empty() ? nullptr : a[0].AsObject<Soldier::SoldierInstance>();
        return LuaResults{LuaValue::Object(soldier ? soldier->SoldierHeadView() : nullptr)};
    });
    lua.RegisterClass(std::move(statics));
}

}  // namespace

void RegisterBattleScriptTypes() {
    GameBase::Core::AddExposedTypes("Battle", [](LuaInterpreter& lua) {
        BattleFormula::RegisterTypes(lua);
        BindBattleStartInfo(lua);
        BindBattleResMgr(lua);
        BindBattleEnumerations(lua);
        BindComboSkillInfo(lua);
        BindBattleComboController(lua);
        BindSoldierHeadView(lua);
    });
}

}  // namespace Zel::Battle
