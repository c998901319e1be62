#include "battle/BattleScriptTypes.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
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
#include "framework/lua/ScriptDelegate.h"
#include "hero/model/ComboSkillData.h"

namespace Zel::Battle {

namespace {

using Buff::EBuffResultType;
using GameBase::Core::LuaArgs;
using GameBase::Core::LuaClass;
using GameBase::Core::LuaError;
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
        .Get<B>("myTotalHp", [](B& b) { return LuaValue(b.myTotalHp); })
        .Set<B>("myFightingCapacity",
                [](B& b, const LuaValue& v) { b.myFightingCapacity(static_cast<uint64_t>(v.AsInteger())); })
        .Set<B>(
            "enemyFightingCapacity",
            [](B& b, const LuaValue& v) { b.enemyFightingCapacity(static_cast<uint64_t>(v.AsInteger())); })
        .Set<B>("myPlayerName", [](B& b, const LuaValue& v) { b.myPlayerName = v.AsString(); })
        .Set<B>("myServerName", [](B& b, const LuaValue& v) { b.myServerName = v.AsString(); })
        .Set<B>("enemyPlayerName", [](B& b, const LuaValue& v) { b.enemyPlayerName = v.AsString(); })
        .Set<B>("enemyServerName", [](B& b, const LuaValue& v) { b.enemyServerName = v.AsString(); })
        .Set<B>("myPhotoId",
                [](B& b, const LuaValue& v) { b.myPhotoId = static_cast<uint32_t>(v.AsInteger()); })
        .Set<B>("enemyPhotoId",
                [](B& b, const LuaValue& v) { b.enemyPhotoId = static_cast<uint32_t>(v.AsInteger()); })
        .Set<B>("randomSeed",
                [](B& b, const LuaValue& v) { b.randomSeed = static_cast<int32_t>(v.AsInteger()); })
        .Set<B>("rewardHeroExp",
                [](B& b, const LuaValue& v) { b.rewardHeroExp = static_cast<uint32_t>(v.AsInteger()); })
        .Set<B>("canSkipControlledByServer",
                [](B& b, const LuaValue& v) { b.canSkipControlledByServer = v.AsBool(); })
        .Set<B>("godChallengeSpecificHeroId",
                [](B& b, const LuaValue& v) {
                    b.godChallengeSpecificHeroId = static_cast<uint32_t>(v.AsInteger());
                })
        .Set<B>(
            "godChallengeIncreasingDmg",
            [](B& b, const LuaValue& v) { b.godChallengeIncreasingDmg = static_cast<float>(v.AsNumber()); })
        .Set<B>(
            "godChallengeDecreasingDmg",
            [](B& b, const LuaValue& v) { b.godChallengeDecreasingDmg = static_cast<float>(v.AsNumber()); })
        .Set<B>("myTotalHp", [](B& b, const LuaValue& v) { b.myTotalHp = static_cast<float>(v.AsNumber()); });
    // The twenty bonus sets, lent inside the set-up: a handle must not outlive it.
    for (const auto& entry : std::initializer_list<std::pair<const char*, Game::PropertyData B::*>>{
             {"myOfficialRankPDValue", &B::myOfficialRankPDValue},
             {"myOfficialRankPDPercent", &B::myOfficialRankPDPercent},
             {"myGuildSkillPDValue", &B::myGuildSkillPDValue},
             {"myGuildSkillPDPercent", &B::myGuildSkillPDPercent},
             {"myGodWeaponPDValue", &B::myGodWeaponPDValue},
             {"myGodWeaponPDPercent", &B::myGodWeaponPDPercent},
             {"mySupportBonusPDValue", &B::mySupportBonusPDValue},
             {"mySupportBonusPDPercent", &B::mySupportBonusPDPercent},
             {"myPlayerTitleBonusPDValue", &B::myPlayerTitleBonusPDValue},
             {"myPlayerTitleBonusPDPercent", &B::myPlayerTitleBonusPDPercent},
             {"enemyOfficialRankPDValue", &B::enemyOfficialRankPDValue},
             {"enemyOfficialRankPDPercent", &B::enemyOfficialRankPDPercent},
             {"enemyGuildSkillPDValue", &B::enemyGuildSkillPDValue},
             {"enemyGuildSkillPDPercent", &B::enemyGuildSkillPDPercent},
             {"enemyGodWeaponPDValue", &B::enemyGodWeaponPDValue},
             {"enemyGodWeaponPDPercent", &B::enemyGodWeaponPDPercent},
             {"enemySupportBonusPDValue", &B::enemySupportBonusPDValue},
             {"enemySupportBonusPDPercent", &B::enemySupportBonusPDPercent},
             {"enemyPlayerTitleBonusPDValue", &B::enemyPlayerTitleBonusPDValue},
             {"enemyPlayerTitleBonusPDPercent", &B::enemyPlayerTitleBonusPDPercent}}) {
        const char* name = entry.first;
        const auto field = entry.second;
        cls.Get<B>(name, [field](B& b) {
            return LuaValue::Shared(
                std::shared_ptr<Game::PropertyData>(std::shared_ptr<void>(), &(b.*field)));
        });
    }
    // The hp by formula index, as a list of {formulaIndex, hp} pairs in index order.
    for (const auto& entry : std::initializer_list<std::pair<const char*, std::map<int32_t, float> B::*>>{
             {"myHpDic", &B::myHpDic}, {"enemyHpDic", &B::enemyHpDic}}) {
        const char* name = entry.first;
        const auto field = entry.second;
        cls.Get<B>(name, [field](B& b) {
            std::vector<LuaValue> pairs;
            for (const auto& [index, hp] : b.*field)
                pairs.emplace_back(std::vector<LuaValue>{LuaValue(index), LuaValue(hp)});
            return LuaValue(std::move(pairs));
        });
    }
    lua.RegisterClass(std::move(cls));
    LuaClass statics = LuaClass::Static("BattleStartInfo");
    statics.StaticCall("New", [](LuaArgs) { return LuaResults{LuaValue::Shared(std::make_shared<B>())}; });
    lua.RegisterClass(std::move(statics));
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

// The name a failing script handler of the director is logged under.
constexpr const char* kDirectorName = "ultimate director";

Soldier::SoldierInstance* SoldierArg(LuaArgs a, const char* operation) {
    Soldier::SoldierInstance* s = a.empty() ? nullptr : a[0].AsObject<Soldier::SoldierInstance>();
    if (!s)
        throw LuaError(std::string(operation) + ": wants a SoldierInstance");
    return s;
}

// BattleComboController.instance -> the director of the running battle|nil; director.autoReleaseMySkill,
// director.showComboAni (both read and write), director.IsPlayingComboSkill, director.IsPlayingComboSkillAni,
// director.IsPlayingDaZhaoSkillAni; the delegates director.playComboSkillActoin (fn(isEnemy)),
// director.stopComboSkillActoin (fn()), director.playDaZhaoAction and director.stopDaZhaoAction (fn(soldier))
// with :Add(fn), :Remove(fn) and .Count; director.firstNewHandAfterDaZhaoStroyEndAction = fn|nil;
// director:GetComboSkillInfo(skillId) -> ComboSkillInfo|nil, director:PauseAllHeroAndEnemy(pause),
// director:PlayStrongSkill({BattleSoldierInfo...}), director:StopComboSkill(soldier),
// director:StopDaZhao(soldier)
void BindBattleComboController(LuaInterpreter& lua) {
    using Controller::BattleComboController;
    using D = BattleComboController;
    using GameBase::Core::ScriptDelegate;
    ScriptDelegate::Register(lua);
    const auto none = [] { return std::vector<LuaValue>{}; };
    const auto flag = [](bool b) { return std::vector<LuaValue>{LuaValue(b)}; };
    const auto soldier = [](Soldier::SoldierInstance* s) {
        return std::vector<LuaValue>{LuaValue::Object(s)};
    };
    LuaClass cls = LuaClass::Of<D>("BattleComboController");
    cls.Get<D>("autoReleaseMySkill", [](D& d) { return LuaValue(d.autoReleaseMySkill); })
        .Set<D>("autoReleaseMySkill", [](D& d, const LuaValue& v) { d.autoReleaseMySkill = v.AsBool(); })
        .Get<D>("showComboAni", [](D& d) { return LuaValue(d.showComboAni); })
        .Set<D>("showComboAni", [](D& d, const LuaValue& v) { d.showComboAni = v.AsBool(); })
        .Get<D>("playComboSkillActoin",
                [flag](D& d) { return ScriptDelegate::Of(d, &D::playComboSkillActoin, flag, kDirectorName); })
        .Get<D>("stopComboSkillActoin",
                [none](D& d) { return ScriptDelegate::Of(d, &D::stopComboSkillActoin, none, kDirectorName); })
        .Get<D>(
            "playDaZhaoAction",
            [soldier](D& d) { return ScriptDelegate::Of(d, &D::playDaZhaoAction, soldier, kDirectorName); })
        .Get<D>(
            "stopDaZhaoAction",
            [soldier](D& d) { return ScriptDelegate::Of(d, &D::stopDaZhaoAction, soldier, kDirectorName); })
        .Set<D>("firstNewHandAfterDaZhaoStroyEndAction",
                [](D& d, const LuaValue& v) {
                    if (v.IsNil()) {
                        d.firstNewHandAfterDaZhaoStroyEndAction = nullptr;
                        return;
                    }
                    if (v.TypeName() != "function")
                        throw LuaError("firstNewHandAfterDaZhaoStroyEndAction: wants a function or nil");
                    d.firstNewHandAfterDaZhaoStroyEndAction = [v] {
                        ScriptDelegate::Run(kDirectorName, v, {});
                    };
                })
        .Call<D>("GetComboSkillInfo",
                 [](D& d, LuaArgs a) {
                     const auto id = static_cast<uint32_t>(a.empty() ? 0 : a[0].AsInteger());
                     const Controller::ComboSkillInfo* found = d.GetComboSkillInfo(id);
                     for (const auto& c : d.CacheComboSkillInfoList())
                         if (c.get() == found)
                             return LuaResults{LuaValue::Shared(c)};
                     return LuaResults{LuaValue()};
                 })
        .Call<D>("PauseAllHeroAndEnemy",
                 [](D& d, LuaArgs a) {
                     d.PauseAllHeroAndEnemy(!a.empty() && a[0].AsBool());
                     return LuaResults{};
                 })
        .Call<D>("PlayStrongSkill",
                 [](D& d, LuaArgs a) {
                     std::vector<std::shared_ptr<Model::BattleSoldierInfo>> heroes;
                     if (!a.empty())
                         for (const LuaValue& v : a[0].AsArray())
                             if (auto info = v.AsShared<Model::BattleSoldierInfo>())
                                 heroes.push_back(std::move(info));
                     d.PlayStrongSkill(heroes);
                     return LuaResults{};
                 })
        .Call<D>("StopComboSkill",
                 [](D& d, LuaArgs a) {
                     d.StopComboSkill(SoldierArg(a, "StopComboSkill"));
                     return LuaResults{};
                 })
        .Call<D>("StopDaZhao",
                 [](D& d, LuaArgs a) {
                     d.StopDaZhao(SoldierArg(a, "StopDaZhao"));
                     return LuaResults{};
                 })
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
