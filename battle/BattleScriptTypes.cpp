/*
 * Exposes the battle's set-up, rows, director and head bars to Lua scripts.
 * RegisterBattleScriptTypes hands over one function that runs the Bind steps; each describes the
 * members of an object handle, the functions and constants under a global name, or both. Objects
 * reach a script as shared handles that keep them alive, as lent handles into a larger object, or
 * as plain object handles for things the engine owns. Values coming back are checked before they
 * are stored, and many unsuitable ones raise a LuaError. The names given here are the scripts'
 * interface, so renaming one breaks the scripts that use it.
 */
#include "battle/BattleScriptTypes.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleComboController.h"
#include "battle/BattleMapData.h"
#include "battle/BattleResMgr.h"
#include "battle/BattleRows.h"
#include "battle/BattleSoldierInfo.h"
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
#include "game/GameResData.h"
#include "game/PropertyData.h"
#include "hero/model/ComboSkillData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/MonsterData.h"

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

// GameResData.New(type, subId, count) -> a reward; res.eGameResType, res.subId, res.count (read and write)
void BindGameResData(LuaInterpreter& lua) {
    using R = Game::GameResData;
    // The type may already be registered on this interpreter; the handle class and the static New
    // are then both left as they are.
    if (lua.FindClass(typeid(R)))
        return;
    // Reads a script number as a 32-bit unsigned value. The test is made on 64 bits, before the
    // cast: 4294967295 passes, while -1 and 4294967296 raise an error instead of wrapping to
    // 4294967295 and 0. The name passed in tells the script which member was wrong.
    const auto count = [](const LuaValue& v, const char* what) {
        const int64_t n = v.AsInteger();
        if (n < 0 || n > UINT32_MAX)
            throw LuaError(std::string(what) + ": out of range");
        return static_cast<uint32_t>(n);
    };
    LuaClass cls = LuaClass::Of<R>("GameResData");
    cls.Get<R>("eGameResType", [](R& r) { return LuaValue(static_cast<uint32_t>(r.eGameResType)); })
        .Get<R>("subId", [](R& r) { return LuaValue(r.subId); })
        .Get<R>("count", [](R& r) { return LuaValue(r.count); })
        .Set<R>("eGameResType",
                [count](R& r, const LuaValue& v) {
                    r.eGameResType = static_cast<Game::EGameResType>(count(v, "eGameResType"));
                })
        .Set<R>("subId", [count](R& r, const LuaValue& v) { r.subId = count(v, "subId"); })
        .Set<R>("count", [count](R& r, const LuaValue& v) { r.count = count(v, "count"); });
    // The description is moved away here, so each accessor has to be added before this call.
    lua.RegisterClass(std::move(cls));
    LuaClass statics = LuaClass::Static("GameResData");
    statics.StaticCall("New", [count](LuaArgs a) {
        // Tested before a[0] to a[2] are read; further arguments are ignored.
        if (a.size() < 3)
            throw LuaError("GameResData.New: wants type, sub id and count");
        return LuaResults{
            LuaValue::Shared(std::make_shared<R>(static_cast<Game::EGameResType>(count(a[0], "type")),
                                                 count(a[1], "subId"), count(a[2], "count")))};
    });
    lua.RegisterClass(std::move(statics));
}

// Only the position crosses, as three copied numbers: a place at (1, 0, 2.5) becomes {1, 0, 2.5}.
// Changing that list in a script does not move the place.
LuaValue Place(const Model::MTransform& mt) {
    return LuaValue(
        std::vector<LuaValue>{LuaValue(mt.position.x), LuaValue(mt.position.y), LuaValue(mt.position.z)});
}

// The order is kept, so the place at index 0 here is entry 1 of the Lua list. A new list is built
// on each read.
LuaValue Places(const std::vector<Model::MTransform>& list) {
    std::vector<LuaValue> items;
    for (const auto& mt : list) items.push_back(Place(mt));
    return LuaValue(std::move(items));
}

// MapData.GetMapData(id) -> MapData|nil; row.mapID, mapSubType, chapterID, bgmResName, qualificationTime,
// battleMapFile, addAngerMy, addAngerEnemy, newHeroID, isBossMap (read only). BattleMapData: its places as
// {x, y, z}: map.heroBornMTList, map.heroWinMTList, map.battleStageDataList (stage.heroMTList,
// stage.monsterMTList); BattleMapData.BASE_PATH
void BindBattleMaps(LuaInterpreter& lua) {
    using M = Rows::MapData;
    // Only getters are given, since a row is shared by everyone who looks up the same map.
    // Enumerations cross as their numbers.
    LuaClass row = LuaClass::Of<M>("MapData");
    row.Get<M>("mapID", [](M& m) { return LuaValue(m.mapID); })
        .Get<M>("mapSubType", [](M& m) { return LuaValue(static_cast<uint32_t>(m.mapSubType)); })
        .Get<M>("chapterID", [](M& m) { return LuaValue(m.chapterID); })
        .Get<M>("bgmResName", [](M& m) { return LuaValue(m.bgmResName); })
        .Get<M>("qualificationTime", [](M& m) { return LuaValue(m.qualificationTime); })
        .Get<M>("battleMapFile", [](M& m) { return LuaValue(m.battleMapFile); })
        .Get<M>("addAngerMy", [](M& m) { return LuaValue(static_cast<uint32_t>(m.addAngerMy)); })
        .Get<M>("addAngerEnemy", [](M& m) { return LuaValue(static_cast<uint32_t>(m.addAngerEnemy)); })
        .Get<M>("newHeroID", [](M& m) { return LuaValue(m.newHeroID); })
        .Get<M>("isBossMap", [](M& m) { return LuaValue(m.isBossMap); });
    lua.RegisterClass(std::move(row));
    LuaClass rows = LuaClass::Static("MapData");
    rows.StaticCall("GetMapData", [](LuaArgs a) {
        // A missing argument or one that is no number becomes 0, which the next line answers with
        // nil rather than an error.
        const int64_t id = a.empty() || !a[0].IsNumber() ? 0 : a[0].AsInteger();
        // The range is checked before the cast to 32 bits; otherwise 4294967297 would be cut to 1
        // and find the row of another map.
        auto found = id > 0 && id <= UINT32_MAX ? M::GetMapData(static_cast<uint32_t>(id)) : nullptr;
        // The handle type is not const, so const is cast away here; the class above offers no
        // setter, which keeps the row unchanged through this handle. The pointer is shared, so the
        // row lives at least as long as the handle.
        return LuaResults{found ? LuaValue::Shared(std::const_pointer_cast<M>(found)) : LuaValue()};
    });
    lua.RegisterClass(std::move(rows));

    using S = Model::BattleStageData;
    LuaClass stage = LuaClass::Of<S>("BattleStageData");
    stage.Get<S>("heroMTList", [](S& st) { return Places(st.heroMTList); })
        .Get<S>("monsterMTList", [](S& st) { return Places(st.monsterMTList); });
    lua.RegisterClass(std::move(stage));
    using D = Model::BattleMapData;
    LuaClass map = LuaClass::Of<D>("BattleMapData");
    map.Get<D>("heroBornMTList", [](D& d) { return Places(d.heroBornMTList); })
        .Get<D>("heroWinMTList", [](D& d) { return Places(d.heroWinMTList); })
        .Get<D>("battleStageDataList", [](D& d) {
            // Stages lent inside the asset: a handle must not outlive it.
            std::vector<LuaValue> stages;
            // The loop variable must be a reference, because its address goes into the handle;
            // with a copy, the handle would point at a variable that ends with the iteration. The
            // shared_ptr is built on an empty owner, so it counts no references and deletes
            // nothing when the script drops it.
            for (auto& st : d.battleStageDataList)
                stages.push_back(LuaValue::Shared(std::shared_ptr<S>(std::shared_ptr<void>(), &st)));
            return LuaValue(std::move(stages));
        });
    lua.RegisterClass(std::move(map));
    LuaClass maps = LuaClass::Static("BattleMapData");
    maps.Constant("BASE_PATH", LuaValue(D::BASE_PATH));
    lua.RegisterClass(std::move(maps));
}

// BattleSoldierInfo.New(monsterData, elsePDValue, elsePDPercent, formulaIndex, isEnemy) or
// BattleSoldierInfo.New(heroInfo, fatePDValue, fatePDPercent, elsePDValue, elsePDPercent, formulaIndex,
// isEnemy); a missing set counts as none.
void BindBattleSoldierInfoConstructors(LuaInterpreter& lua) {
    using Model::BattleSoldierInfo;
    // Reads one optional bonus set. A missing or nil argument gives a default PropertyData, while
    // a value of another type is an error, so a wrong order of arguments does not pass as "no
    // bonus". Positions count from 0 here and from 1 in the message: a wrong value at i = 1 is
    // reported as argument 2.
    const auto set = [](LuaArgs a, size_t i) {
        const Game::PropertyData* p = i < a.size() ? a[i].AsObject<Game::PropertyData>() : nullptr;
        if (i < a.size() && !a[i].IsNil() && !p)
            throw LuaError("BattleSoldierInfo.New: wants PropertyData at argument " + std::to_string(i + 1));
        return p ? *p : Game::PropertyData{};
    };
    // A missing argument or one that is no number counts as formula index 0.
    const auto index = [](LuaArgs a, size_t i) {
        return static_cast<int32_t>(i < a.size() && a[i].IsNumber() ? a[i].AsInteger() : 0);
    };
    LuaClass statics = LuaClass::Static("BattleSoldierInfo");
    statics.StaticCall("New", [set, index](LuaArgs a) {
        // The type of the first argument chooses the form: a monster row is tried first, then a
        // hero. For a monster, the sets are at 1 and 2, the formula index at 3 and the enemy flag
        // at 4; a missing flag means not an enemy.
        if (auto monster = a.empty() ? nullptr : a[0].AsShared<Rows::MonsterData>())
            return LuaResults{LuaValue::Shared(std::make_shared<BattleSoldierInfo>(
                std::move(monster), set(a, 1), set(a, 2), index(a, 3), a.size() > 4 && a[4].AsBool()))};
        // The hero form has two more sets, the fate bonuses, in front. That moves the index to
        // position 5 and the enemy flag to 6, so both branches must be kept in step with the
        // constructors they call.
        if (auto hero = a.empty() ? nullptr : a[0].AsShared<Hero::Model::HeroInfo>()) {
            // The record is built from the battle's view of the hero, not from the hero itself.
            // FromHero gives none for a hero without a hero row, and the test below turns that
            // into a script error before the constructor sees a null.
            auto info = Rows::HeroInfo::FromHero(std::move(hero));
            if (!info)
                throw LuaError("BattleSoldierInfo.New: the hero has no hero row");
            return LuaResults{LuaValue::Shared(
                std::make_shared<BattleSoldierInfo>(std::move(info), set(a, 1), set(a, 2), set(a, 3),
                                                    set(a, 4), index(a, 5), a.size() > 6 && a[6].AsBool()))};
        }
        // Reached when there is no first argument or it is neither kind.
        throw LuaError("BattleSoldierInfo.New: wants a MonsterData or a HeroInfo");
    });
    lua.RegisterClass(std::move(statics));
}

LuaValue Soldiers(const BattleStartInfo::SoldierList& list) {
    std::vector<LuaValue> items;
    items.reserve(list.size());
    // An empty seat becomes nil in its place instead of being skipped, so the later fighters keep
    // their seat numbers: A, none, B is read as A at 1 and B at 3. The handles share the records
    // with the set-up.
    for (const auto& info : list) items.push_back(info ? LuaValue::Shared(info) : LuaValue());
    return LuaValue(std::move(items));
}

// A script's fighters by seat; an entry that is no record (false) is an empty seat, anything else refused.
BattleStartInfo::SoldierList SoldiersOf(const LuaValue& list) {
    // The list is built aside and returned whole, so an error on a later entry leaves the set-up's
    // seats as they were.
    BattleStartInfo::SoldierList soldiers;
    for (const LuaValue& v : LuaInterpreter::Instance()->ArrayItems(list)) {
        auto info = v.AsShared<Model::BattleSoldierInfo>();
        // Only false stands for an empty seat; true, nil, a number or another object is refused. A
        // script has to write false because nil leaves a hole in a Lua array, and the length of
        // such an array is not well defined.
        if (!info && !(v.type() == LuaValue::Type::Boolean && !v.AsBool()))
            throw LuaError("a fighter list wants BattleSoldierInfo, or false for an empty seat");
        soldiers.push_back(std::move(info));
    }
    return soldiers;
}

// A set-up's public members: info.eMapSubType, info.randomSeed, info.mySoldierInfoList (array of
// BattleSoldierInfo, an empty seat nil), ...
void BindBattleStartInfo(LuaInterpreter& lua) {
    using B = BattleStartInfo;
    LuaClass cls = LuaClass::Of<B>("BattleStartInfo");
    cls.Get<B>("mapData",
               [](B& b) {
                   // Const is cast away only to fit the handle type; the MapData class registered
                   // above has no setters.
                   return b.mapData ? LuaValue::Shared(std::const_pointer_cast<Rows::MapData>(b.mapData))
                                    : LuaValue();
               })
        .Set<B>("mapData",
                [](B& b, const LuaValue& v) {
                    auto row = v.AsShared<Rows::MapData>();
                    // A failed conversion and nil both give a null pointer, so the nil test
                    // separates clearing the row on purpose from passing a wrong object. Nothing
                    // is assigned when this throws.
                    if (!row && !v.IsNil())
                        throw LuaError("mapData: wants a MapData or nil");
                    b.mapData = std::move(row);
                })
        .Get<B>("battleMapData",
                [](B& b) { return b.battleMapData ? LuaValue::Shared(b.battleMapData) : LuaValue(); })
        .Set<B>("battleMapData",
                [](B& b, const LuaValue& v) {
                    auto map = v.AsShared<Model::BattleMapData>();
                    if (!map && !v.IsNil())
                        throw LuaError("battleMapData: wants a BattleMapData or nil");
                    // The set-up shares ownership of the map. That keeps the map alive while the
                    // set-up holds it, which the stage handles lent from it depend on.
                    b.battleMapData = std::move(map);
                })
        .Get<B>("rewardGameResDataList",
                [](B& b) {
                    // Copies: the list is the set-up's own.
                    std::vector<LuaValue> items;
                    // Each read makes new reward objects. A script that changes the count of one
                    // has to assign the list back before the set-up sees it.
                    for (const auto& res : b.rewardGameResDataList)
                        items.push_back(LuaValue::Shared(std::make_shared<Game::GameResData>(res)));
                    return LuaValue(std::move(items));
                })
        .Set<B>("rewardGameResDataList",
                [](B& b, const LuaValue& v) {
                    // Collected aside and moved in at the end, so one wrong entry leaves the old
                    // rewards in place. Nil gives an empty list.
                    std::vector<Game::GameResData> list;
                    if (!v.IsNil())
                        for (const LuaValue& item : LuaInterpreter::Instance()->ArrayItems(v)) {
                            const auto* res = item.AsObject<Game::GameResData>();
                            if (!res)
                                throw LuaError("rewardGameResDataList: wants GameResData");
                            // The reward is copied, so later changes to the script's object do not
                            // reach the set-up.
                            list.push_back(*res);
                        }
                    b.rewardGameResDataList = std::move(list);
                })
        .Get<B>("mySoldierInfoList", [](B& b) { return Soldiers(b.mySoldierInfoList); })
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
        .Set<B>("mySoldierInfoList", [](B& b, const LuaValue& v) { b.mySoldierInfoList = SoldiersOf(v); })
        .Set<B>("enemySoldierInfoList",
                [](B& b, const LuaValue& v) { b.enemySoldierInfoList = SoldiersOf(v); })
        .Set<B>("eMapSubType",
                [](B& b, const LuaValue& v) {
                    // Accepts 0 to 255; -1 and 256 raise an error before the cast can change them
                    // into another number.
                    const int64_t type = v.AsInteger();
                    if (type < 0 || type > UINT8_MAX)
                        throw LuaError("eMapSubType: not a battle kind");
                    b.eMapSubType = static_cast<Game::EMapSubType>(type);
                })
        .Set<B>("godChallengeSpecificSkillIds",
                [](B& b, const LuaValue& v) {
                    // The ids are checked one by one and replace the old list only when all have
                    // passed. The test on 64 bits keeps a negative or oversized id from being cut
                    // to a different valid one.
                    std::vector<uint32_t> ids;
                    for (const LuaValue& id : LuaInterpreter::Instance()->ArrayItems(v)) {
                        const int64_t n = id.AsInteger();
                        if (n < 0 || n > UINT32_MAX)
                            throw LuaError("godChallengeSpecificSkillIds: not a skill id");
                        ids.push_back(static_cast<uint32_t>(n));
                    }
                    b.godChallengeSpecificSkillIds = std::move(ids);
                })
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
        // The name and the member pointer are taken out of the entry so that the getter can hold
        // the member pointer by value: it runs long after this loop and its list have ended.
        const char* name = entry.first;
        const auto field = entry.second;
        cls.Get<B>(name, [field](B& b) {
            // Points at the field itself, so a change made through the handle lands in the set-up
            // and no setter is needed. The empty owner means that dropping the handle frees
            // nothing.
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
            // Pairs are used because the formula indexes need not start at 1 or be consecutive, as
            // entries of a plain Lua list would. A map holding 80 under 1 and 50 under 3 gives
            // {{1, 80}, {3, 50}}; std::map supplies the rising order. The list is a copy, and
            // neither name has a setter.
            std::vector<LuaValue> pairs;
            for (const auto& [index, hp] : b.*field)
                pairs.emplace_back(std::vector<LuaValue>{LuaValue(index), LuaValue(hp)});
            return LuaValue(std::move(pairs));
        });
    }
    // Has to come after both loops, since they still add getters to the class that is moved away
    // here.
    lua.RegisterClass(std::move(cls));
    LuaClass statics = LuaClass::Static("BattleStartInfo");
    // Takes no arguments into account: a script gets a set-up with its default values and fills it
    // through the setters above.
    statics.StaticCall("New", [](LuaArgs) { return LuaResults{LuaValue::Shared(std::make_shared<B>())}; });
    lua.RegisterClass(std::move(statics));
}

// BattleResMgr.instance -> BattleResMgr|nil; mgr.MUsing; mgr.SoldierInstanceCount; mgr:PooledCount(path);
// mgr.CachedBattleStartInfo -> BattleStartInfo|nil
void BindBattleResMgr(LuaInterpreter& lua) {
    // Everything here only reads the cache. Sizes are cast to a 64-bit integer, so the same
    // LuaValue constructor is chosen on platforms where size_t is a different type.
    LuaClass cls = LuaClass::Of<BattleResMgr>("BattleResMgr");
    cls.Get<BattleResMgr>("MUsing", [](BattleResMgr& m) { return LuaValue(m.MUsing()); })
        .Get<BattleResMgr>(
            "SoldierInstanceCount",
            [](BattleResMgr& m) { return LuaValue(static_cast<uint64_t>(m.SoldierInstanceCount())); })
        .Get<BattleResMgr>("CachedBattleStartInfo",
                           [](BattleResMgr& m) {
                               // The set-up is shared, not copied: what a script changes through
                               // this handle is changed for the cache as well.
                               const auto& info = m.CachedBattleStartInfo();
                               return info ? LuaValue::Shared(info) : LuaValue();
                           })
        .Call<BattleResMgr>("PooledCount", [](BattleResMgr& m, LuaArgs a) {
            // The manager before the colon arrives as m, so a[0] is the path itself. The count is
            // tested first, because reading a[0] of an empty list is not allowed.
            if (a.empty())
                throw GameBase::Core::LuaError("PooledCount: missing argument 1");
            return LuaResults{LuaValue(static_cast<uint64_t>(m.PooledCount(a[0].AsString())))};
        });
    lua.RegisterClass(std::move(cls));
    LuaClass statics = LuaClass::Static("BattleResMgr");
    // The pointer is read each time a script asks, not once at registration, so registering before
    // the manager exists does no harm.
    statics.StaticGet("instance", [] { return LuaValue::Object(BattleResMgr::instance); });
    lua.RegisterClass(std::move(statics));
}

// The battle's enumerations not registered with the formulas, as tables of their values by name.
void BindBattleEnumerations(LuaInterpreter& lua) {
    {
        // Each number is taken from the C++ enumerator, so renumbering the enumeration needs no
        // change here. A new enumerator, however, stays unknown to scripts until it gets a line of
        // its own.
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
        // The class is moved into the interpreter, so further constants belong above this call.
        lua.RegisterClass(std::move(e));
    }
}

// ComboSkillInfo (one combination skill of a side): info.level, info.skillId (its row's id, 0 without one),
// info.senderSoldierList (array of the living SoldierInstance senders), info:ActionPriority(),
// info:GetComboSkillPlayerCharId()
void BindComboSkillInfo(LuaInterpreter& lua) {
    using Controller::ComboSkillInfo;
    // These are read-only views: a script can inspect a combination skill but gets no setter to
    // change its level, row or senders.
    LuaClass cls = LuaClass::Of<ComboSkillInfo>("ComboSkillInfo");
    cls.Get<ComboSkillInfo>("level",
                            [](ComboSkillInfo& c) { return LuaValue(static_cast<uint32_t>(c.level)); })
        .Get<ComboSkillInfo>("skillId",
                             [](ComboSkillInfo& c) { return LuaValue(c.data ? c.data->comboSkillID : 0u); })
        .Get<ComboSkillInfo>("senderSoldierList",
                             [](ComboSkillInfo& c) {
                                 // Senders() is asked on every read and the result copied into a
                                 // new list. A list that a script keeps is therefore a snapshot
                                 // and does not follow fighters who fall later.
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

// Fetches the fighter a director operation works on. A missing argument or another kind of object
// raises an error carrying the operation's name, so the callers can pass the result on without
// testing for null.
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
    // The delegate type has to be known to the interpreter before a script reads one of the four
    // delegates below, because their getters return objects of that type.
    ScriptDelegate::Register(lua);
    // These three turn the arguments of a C++ event into the argument list of a script handler:
    // nothing, one boolean or one fighter. Each getter below must pair its delegate with the
    // converter that has the same parameters.
    const auto none = [] { return std::vector<LuaValue>{}; };
    const auto flag = [](bool b) { return std::vector<LuaValue>{LuaValue(b)}; };
    const auto soldier = [](Soldier::SoldierInstance* s) {
        return std::vector<LuaValue>{LuaValue::Object(s)};
    };
    // The two flags are those of the live director. BattleScreenLinks answers from them while the
    // director exists and from its own stored copies otherwise, so a value written here lasts only
    // as long as the director.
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
                    // Nil removes the action. This member holds a single function, so assigning
                    // another replaces it, unlike the delegates, where Add puts handlers side by
                    // side.
                    if (v.IsNil()) {
                        d.firstNewHandAfterDaZhaoStroyEndAction = nullptr;
                        return;
                    }
                    // Checked at assignment, so a wrong value fails in the script line that set it
                    // and not later, when the action runs.
                    if (v.TypeName() != "function")
                        throw LuaError("firstNewHandAfterDaZhaoStroyEndAction: wants a function or nil");
                    // The function value is captured by copy, because v is only a reference to the
                    // setter's argument. It is run without arguments, under the director's name
                    // for the log.
                    d.firstNewHandAfterDaZhaoStroyEndAction = [v] {
                        ScriptDelegate::Run(kDirectorName, v, {});
                    };
                })
        .Call<D>("GetComboSkillInfo",
                 [](D& d, LuaArgs a) {
                     // A call without an argument looks for skill id 0.
                     const auto id = static_cast<uint32_t>(a.empty() ? 0 : a[0].AsInteger());
                     const Controller::ComboSkillInfo* found = d.GetComboSkillInfo(id);
                     // The lookup returns a bare pointer, but a script handle should share
                     // ownership. The cached list is therefore searched for the shared_ptr holding
                     // the same object, and that one is handed out. A result that is not in the
                     // list gives nil.
                     for (const auto& c : d.CacheComboSkillInfoList())
                         if (c.get() == found)
                             return LuaResults{LuaValue::Shared(c)};
                     return LuaResults{LuaValue()};
                 })
        .Call<D>("PauseAllHeroAndEnemy",
                 [](D& d, LuaArgs a) {
                     // Called without an argument this passes false, the opposite of pausing, so a
                     // script has to pass true to pause.
                     d.PauseAllHeroAndEnemy(!a.empty() && a[0].AsBool());
                     return LuaResults{};
                 })
        .Call<D>("PlayStrongSkill",
                 [](D& d, LuaArgs a) {
                     // Entries that are not BattleSoldierInfo are skipped and the rest keep their
                     // order: A, false, B releases A and then B. This is looser than SoldiersOf,
                     // where the position is a seat and a wrong entry is an error.
                     std::vector<std::shared_ptr<Model::BattleSoldierInfo>> heroes;
                     if (!a.empty())
                         for (const LuaValue& v : LuaInterpreter::Instance()->ArrayItems(a[0]))
                             if (auto info = v.AsShared<Model::BattleSoldierInfo>())
                                 heroes.push_back(std::move(info));
                     // Also called with an empty list, when no argument is given or no entry fits;
                     // the decision is left to the director.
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
    // Looked up on every read, so a script that asks again in the next battle gets the director of
    // that battle.
    statics.StaticGet("instance", [] { return LuaValue::Object(D::instance); });
    lua.RegisterClass(std::move(statics));
}

// SoldierHeadView (a fighter's head bar): view.EnableDepth, view.BuffIconCount; view:Talk(text),
// view:ShowTalkLabel(show), view:ShowNameLabel(show), view:ShowStarView(show), view:StarNum(n);
// SoldierHeadView.GetSoldierHeadView(soldier) -> the bar the fighter carries|nil (none is made)
void BindSoldierHeadView(LuaInterpreter& lua) {
    using H = View::SoldierHeadView;
    // Makes the script call for a method that takes one bool, so the three Show methods share one
    // adapter. A missing argument counts as false: view:ShowNameLabel() hides the label.
    auto show = [](void (H::*set)(bool)) {
        // The member pointer is captured by value, since the returned function outlives the call
        // that made it.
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
                     // Only a real string is spoken; a missing argument, nil or a number gives an
                     // empty text instead of an error.
                     h.Talk(!a.empty() && a[0].type() == LuaValue::Type::String ? a[0].AsString() : "");
                     return LuaResults{};
                 })
        .Call<H>("ShowTalkLabel", show(&H::ShowTalkLabel))
        .Call<H>("ShowNameLabel", show(&H::ShowNameLabel))
        .Call<H>("ShowStarView", show(&H::ShowStarView))
        .Call<H>("StarNum", [](H& h, LuaArgs a) {
            const int64_t n = a.empty() ? 0 : a[0].AsInteger();
            // A negative number becomes 0 before the cast, which would otherwise turn -3 into
            // 4294967293 stars.
            h.StarNum(n < 0 ? 0u : static_cast<uint32_t>(n));
            return LuaResults{};
        });
    lua.RegisterClass(std::move(cls));
    LuaClass statics = LuaClass::Static("SoldierHeadView");
    statics.StaticCall("GetSoldierHeadView", [](LuaArgs a) {
        // Something that is no fighter and a fighter without a bar both give nil. Unlike the
        // director's Stop calls, a wrong argument is not an error, so a script can ask and test
        // the answer.
        Soldier::SoldierInstance* soldier = a.empty() ? nullptr : a[0].AsObject<Soldier::SoldierInstance>();
        return LuaResults{LuaValue::Object(soldier ? soldier->SoldierHeadView() : nullptr)};
    });
    lua.RegisterClass(std::move(statics));
}

}  // namespace

void RegisterBattleScriptTypes() {
    // The function captures nothing and works only on the interpreter it is given, so it can serve
    // more than one. A new Bind step must be called in this list, or its names stay unknown to
    // scripts.
    GameBase::Core::AddExposedTypes("Battle", [](LuaInterpreter& lua) {
        BattleFormula::RegisterTypes(lua);
        BindGameResData(lua);
        BindBattleMaps(lua);
        BindBattleSoldierInfoConstructors(lua);
        BindBattleStartInfo(lua);
        BindBattleResMgr(lua);
        BindBattleEnumerations(lua);
        BindComboSkillInfo(lua);
        BindBattleComboController(lua);
        BindSoldierHeadView(lua);
    });
}

}  // namespace Zel::Battle
