/*
 * Connects the battle to the Lua scripts that compute its numbers. RegisterTypes describes the
 * records, fighters and the running battle to the interpreter and routes math.random through the
 * battle's generator, so it has to run before a formula touches those types. The Cal methods wrap
 * their arguments as LuaValues, call the script function of the same name and turn its results
 * into plain C++ values. A script error is reported to BattleProxy::instance and thrown on as
 * LuaError, and from then on the failure stored there makes further formula calls throw before
 * they reach the script.
 */
#include "battle/skill/BattleFormula.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <lua.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/BattleProxy.h"
#include "battle/BattleSoldierInfo.h"
#include "battle/buff/BuffData.h"
#include "battle/buff/SoldierBuffs.h"
#include "battle/soldier/SoldierInstance.h"
#include "framework/lua/LuaClass.h"
#include "framework/lua/LuaInterpreter.h"
#include "framework/lua/LuaMgr.h"
#include "framework/lua/ScriptDelegate.h"
#include "game/EMapSubType.h"
#include "game/GameResData.h"
#include "hero/model/HeroInfo.h"
#include "protocol/proto/shared_records.pb.h"
#include "ui/UIMgr.h"

namespace Zel::Battle {
namespace {

using GameBase::Core::LuaClass;
using GameBase::Core::LuaMgr;
using GameBase::Core::LuaValue;
using Model::BattleSoldierInfo;

// Passes on the record's own shared pointer, unlike the handles below that are built on an empty
// owner and keep nothing alive.
LuaValue InfoValue(const std::shared_ptr<BattleSoldierInfo>& info) {
    return LuaValue::Shared(info);
}

// Declared ahead of its body because BindSoldierInfoMembers hands out skill rows before the
// definition comes.
LuaValue SkillValue(const Rows::SkillData& skill);

// A script's list of ids; refused whole when an entry is no id.
std::vector<uint32_t> NumbersOf(const LuaValue& list) {
    std::vector<uint32_t> ids;
    for (const LuaValue& v : GameBase::Core::LuaInterpreter::Instance()->ArrayItems(list)) {
        // The id is checked as a 64-bit number before the cast, which would otherwise turn -1 into
        // 4294967295 and 4294967296 into 0. The exception leaves before the setter assigns, so the
        // record keeps its old list when one entry is bad.
        const int64_t id = v.AsInteger();
        if (id < 0 || id > UINT32_MAX)
            throw GameBase::Core::LuaError("not an id: " + std::to_string(id));
        ids.push_back(static_cast<uint32_t>(id));
    }
    return ids;
}

LuaValue NumbersValue(const std::vector<uint32_t>& ids) {
    // The range constructor turns each id into a LuaValue. The script gets a list of its own:
    // changing an entry does not reach the record, the whole list has to be assigned back.
    std::vector<LuaValue> items(ids.begin(), ids.end());
    return LuaValue(std::move(items));
}

// A set inside the record, lent to the script; the handle must not outlive the record.
LuaValue SetValue(Game::PropertyData& set) {
    // The aliasing constructor with an empty owner gives a pointer that counts no references and
    // deletes nothing. The script therefore works on the set inside the record itself and not on a
    // copy.
    return LuaValue::Shared(std::shared_ptr<Game::PropertyData>(std::shared_ptr<void>(), &set));
}
LuaValue SetValue(std::optional<Game::PropertyData>& set) {
    // A set that was not filled in reads as nil, so a script has to test it before using it.
    return set ? SetValue(*set) : LuaValue();
}

// A typed field of the record, read and written by the scripts as its number.
template <class E>
void BindNumber(LuaClass& info, const char* name, E BattleSoldierInfo::*field) {
    using I = BattleSoldierInfo;
    // Enum fields cross the border as unsigned 32-bit numbers in both directions. The member
    // pointer is captured by value because the lambda is called long after this function has
    // returned.
    info.Get<I>(name, [field](I& i) { return LuaValue(static_cast<uint32_t>(i.*field)); });
    info.Set<I>(name, [field](I& i, const LuaValue& v) {
        i.*field = static_cast<E>(static_cast<uint32_t>(v.AsInteger()));
    });
}

// The record's members beyond the formulas' first needs, by their names; the fields read and write (the
// ones read before gain their setters): info.soldierModel = "hero/x/a", info.Hp = 10,
// info:GetLevelBySkillId(id), info:GetSkillDataListByESkillType(type) -> {SkillData...}, ...
void BindSoldierInfoMembers(LuaClass& info) {
    using I = BattleSoldierInfo;
    using GameBase::Core::LuaArgs;
    using GameBase::Core::LuaResults;
    // The fields are grouped into tables by C++ type, since one list can hold just one kind of
    // member pointer and each kind has its own conversion: AsInteger here, AsNumber for the
    // floats, AsString for the texts. A new plain field goes into the table of its type and gets
    // its getter and setter from the loop.
    for (const auto& entry : std::initializer_list<std::pair<const char*, uint32_t I::*>>{
             {"normalSkillId", &I::normalSkillId}, {"daZhaoId", &I::daZhaoId}}) {
        // Name and member pointer are copied out of the entry, so the lambdas depend neither on
        // the loop variable nor on the temporary list behind it.
        const char* name = entry.first;
        const auto field = entry.second;
        info.Get<I>(name, [field](I& i) { return LuaValue(i.*field); })
            .Set<I>(name,
                    [field](I& i, const LuaValue& v) { i.*field = static_cast<uint32_t>(v.AsInteger()); });
    }
    // These three fields each have an enum type of their own and so cannot share a table; the
    // template makes one pair of accessors for each.
    BindNumber(info, "eCountry", &I::eCountry);
    BindNumber(info, "gender", &I::gender);
    BindNumber(info, "eHeroType", &I::eHeroType);
    for (const auto& entry :
         std::initializer_list<std::pair<const char*, float I::*>>{{"modelSize", &I::modelSize},
                                                                   {"footHalo", &I::footHalo},
                                                                   {"pveAtkParam", &I::pveAtkParam},
                                                                   {"pveDefParam", &I::pveDefParam},
                                                                   {"pvpAtkParam", &I::pvpAtkParam},
                                                                   {"pvpDefParam", &I::pvpDefParam}}) {
        const char* name = entry.first;
        const auto field = entry.second;
        info.Get<I>(name, [field](I& i) { return LuaValue(i.*field); })
            .Set<I>(name, [field](I& i, const LuaValue& v) { i.*field = static_cast<float>(v.AsNumber()); });
    }
    for (const auto& entry : std::initializer_list<std::pair<const char*, std::string I::*>>{
             {"soldierAvatarAtlas", &I::soldierAvatarAtlas},
             {"soldierAvatarSprite", &I::soldierAvatarSprite},
             {"soldierModel", &I::soldierModel},
             {"weaponModel", &I::weaponModel},
             {"soldierName", &I::soldierName},
             {"soundEx", &I::soundEx},
             {"soundBattleReady", &I::soundBattleReady},
             {"soundBattleWin", &I::soundBattleWin},
             {"soundAtk", &I::soundAtk},
             {"soundHurt", &I::soundHurt},
             {"soundDeath", &I::soundDeath}}) {
        const char* name = entry.first;
        const auto field = entry.second;
        // RegisterTypes has already added the getter of soldierName when it calls this function,
        // so here that name gains only its setter. Comparing through string_view compares the text
        // and not the two addresses.
        if (std::string_view(name) != "soldierName")  // read by the formulas' first members
            info.Get<I>(name, [field](I& i) { return LuaValue(i.*field); });
        info.Set<I>(name, [field](I& i, const LuaValue& v) { i.*field = v.AsString(); });
    }
    // The setters without a getter beside them complete getters that RegisterTypes added before.
    // Plain fields are assigned directly, while level, strengthenLevel, starLevel, Hp, Anger and
    // DynamicHpMax go through the record's setter methods; keep that difference when adding
    // members.
    info.Set<I>("xmlId", [](I& i, const LuaValue& v) { i.xmlId = static_cast<uint32_t>(v.AsInteger()); })
        .Set<I>("moveSpeed", [](I& i, const LuaValue& v) { i.moveSpeed = static_cast<float>(v.AsNumber()); })
        .Set<I>("baseAtkInterval",
                [](I& i, const LuaValue& v) { i.baseAtkInterval = static_cast<float>(v.AsNumber()); })
        .Set<I>("formulaIndex",
                [](I& i, const LuaValue& v) { i.formulaIndex = static_cast<int32_t>(v.AsInteger()); })
        .Set<I>("stageIndex",
                [](I& i, const LuaValue& v) { i.stageIndex = static_cast<int32_t>(v.AsInteger()); })
        .Set<I>("isEnemy", [](I& i, const LuaValue& v) { i.isEnemy = v.AsBool(); })
        .Get<I>("outLine", [](I& i) { return LuaValue(i.outLine); })
        .Set<I>("outLine", [](I& i, const LuaValue& v) { i.outLine = v.AsBool(); })
        .Get<I>("heroInfo",
                [](I& i) {
                    // The hero model's record; nil for a monster or a hand-made hero.
                    return i.heroInfo && i.heroInfo->hero ? LuaValue::Shared(i.heroInfo->hero) : LuaValue();
                })
        .Get<I>("monsterData",
                [](I& i) {
                    // The record holds the row as const, but script handles are typed on the plain
                    // class. The cast shares ownership with the original pointer, so the row stays
                    // alive as long as a copy of this pointer does.
                    return i.monsterData
                               ? LuaValue::Shared(std::const_pointer_cast<Rows::MonsterData>(i.monsterData))
                               : LuaValue();
                })
        .Get<I>("playerCharId", [](I& i) { return LuaValue(i.playerCharId); })
        .Set<I>("playerCharId",
                [](I& i, const LuaValue& v) { i.playerCharId = static_cast<uint64_t>(v.AsInteger()); })
        .Set<I>("level", [](I& i, const LuaValue& v) { i.level(static_cast<uint32_t>(v.AsInteger())); })
        .Get<I>("strengthenLevel", [](I& i) { return LuaValue(i.strengthenLevel()); })
        .Set<I>("strengthenLevel",
                [](I& i, const LuaValue& v) { i.strengthenLevel(static_cast<uint32_t>(v.AsInteger())); })
        .Set<I>("starLevel",
                [](I& i, const LuaValue& v) {
                    // Checked at full width because the record takes a byte: a star level of 256
                    // would arrive as 0 and -1 as 255.
                    const int64_t star = v.AsInteger();
                    if (star < 0 || star > 255)
                        throw GameBase::Core::LuaError("starLevel: out of range");
                    i.starLevel(static_cast<uint8_t>(star));
                })
        .Set<I>("Hp", [](I& i, const LuaValue& v) { i.Hp(static_cast<float>(v.AsNumber())); })
        .Set<I>("Anger", [](I& i, const LuaValue& v) { i.Anger(static_cast<float>(v.AsNumber())); })
        .Get<I>("DynamicHpMax", [](I& i) { return LuaValue(i.DynamicHpMax()); })
        .Set<I>("DynamicHpMax",
                [](I& i, const LuaValue& v) { i.DynamicHpMax(static_cast<float>(v.AsNumber())); })
        .Get<I>("ConfigPD",
                [](I& i) {
                    // A copy: the fixed set is the record's own.
                    return i.ConfigPD()
                               ? LuaValue::Shared(std::make_shared<Game::PropertyData>(*i.ConfigPD()))
                               : LuaValue();
                })
        .Get<I>("fatePDValue", [](I& i) { return SetValue(i.fatePDValue); })
        .Get<I>("fatePDPercent", [](I& i) { return SetValue(i.fatePDPercent); })
        .Get<I>("elsePDValue", [](I& i) { return SetValue(i.elsePDValue); })
        .Get<I>("elsePDPercent", [](I& i) { return SetValue(i.elsePDPercent); })
        .Set<I>("eSoldierType",
                [](I& i, const LuaValue& v) {
                    // The number is compared before it becomes an enum, so a script can set just
                    // the two kinds named here. Anything else throws and leaves the old type in
                    // place.
                    const int64_t type = v.AsInteger();
                    if (type != static_cast<int64_t>(Model::ESoldierType::Hero) &&
                        type != static_cast<int64_t>(Model::ESoldierType::Monster))
                        throw GameBase::Core::LuaError("eSoldierType: neither a hero nor a monster");
                    i.eSoldierType = static_cast<Model::ESoldierType>(type);
                })
        .Set<I>("heroInfo",
                [](I& i, const LuaValue& v) {
                    // Nil is the way to clear the hero and has to be handled first, because
                    // further down the lack of a hero counts as an error.
                    if (v.IsNil()) {
                        i.heroInfo = nullptr;
                        return;
                    }
                    // The script passes the hero model's record, the same object the getter
                    // returns, and FromHero builds the battle's wrapper around it. So
                    // info.heroInfo = other.heroInfo works although the field itself has the
                    // wrapper's type.
                    auto hero = Rows::HeroInfo::FromHero(v.AsShared<Hero::Model::HeroInfo>());
                    if (!hero)
                        throw GameBase::Core::LuaError("heroInfo: wants a HeroInfo with a hero row, or nil");
                    // Assigned only after the check, so a refused value leaves the former hero
                    // untouched.
                    i.heroInfo = std::move(hero);
                })
        .Set<I>("monsterData",
                [](I& i, const LuaValue& v) {
                    // A null row alone does not tell nil from a value of the wrong kind, hence the
                    // second test: nil clears the field, another value without a row throws.
                    auto row = v.AsShared<Rows::MonsterData>();
                    if (!row && !v.IsNil())
                        throw GameBase::Core::LuaError("monsterData: wants a MonsterData or nil");
                    i.monsterData = std::move(row);
                })
        .Set<I>("startSkillIdArr", [](I& i, const LuaValue& v) { i.startSkillIdArr = NumbersOf(v); })
        .Set<I>("normalSkillIdArr", [](I& i, const LuaValue& v) { i.normalSkillIdArr = NumbersOf(v); })
        .Set<I>("specialSkillIdArr", [](I& i, const LuaValue& v) { i.specialSkillIdArr = NumbersOf(v); })
        .Get<I>("startSkillIdArr", [](I& i) { return NumbersValue(i.startSkillIdArr); })
        .Get<I>("normalSkillIdArr", [](I& i) { return NumbersValue(i.normalSkillIdArr); })
        .Get<I>("specialSkillIdArr", [](I& i) { return NumbersValue(i.specialSkillIdArr); })
        .Get<I>("SkillIdList", [](I& i) { return NumbersValue(i.SkillIdList()); })
        .Call<I>("GetLevelBySkillId",
                 [](I& i, LuaArgs a) {
                     // A call without an argument asks for skill id 0 instead of raising an error.
                     const auto id = static_cast<uint32_t>(a.empty() ? 0 : a[0].AsInteger());
                     return LuaResults{LuaValue(static_cast<uint32_t>(i.GetLevelBySkillId(id)))};
                 })
        .Call<I>("GetSkillDataListByESkillType", [](I& i, LuaArgs a) {
            const auto type = static_cast<Rows::ESkillType>(a.empty() ? 0 : a[0].AsInteger());
            std::vector<LuaValue> rows;
            // Null rows are left out, so the script's list has no gaps and can be shorter than the
            // record's. The rows are lent through SkillValue and not copied.
            for (const Rows::SkillData* row : i.GetSkillDataListByESkillType(type))
                if (row)
                    rows.push_back(SkillValue(*row));
            return LuaResults{LuaValue(std::move(rows))};
        });
}

LuaValue SoldiersValue(const std::vector<Soldier::SoldierInstance*>& list) {
    // The result is a new list in the order of the battle's own. It shows the fighters at the
    // moment of the call: one who joins or leaves later does not change a list the script already
    // holds, while the entries refer to the live fighters.
    std::vector<LuaValue> items;
    items.reserve(list.size());
    for (Soldier::SoldierInstance* s : list) items.push_back(LuaValue::Object(s));
    return LuaValue(std::move(items));
}

Soldier::SoldierInstance* SoldierAt(GameBase::Core::LuaArgs a, size_t i, const char* what) {
    // The index is tested before the access, so a missing argument and one that holds no fighter
    // end in the same error. The text in what names the script call that was wrong.
    Soldier::SoldierInstance* s = i < a.size() ? a[i].AsObject<Soldier::SoldierInstance>() : nullptr;
    if (!s)
        throw GameBase::Core::LuaError(std::string(what) + ": wants a SoldierInstance");
    return s;
}

Engine::SceneObject* NodeAt(GameBase::Core::LuaArgs a, const char* what) {
    // Looks at the first argument only, which is where all the callers in this code expect the
    // node.
    Engine::SceneObject* o = a.empty() ? nullptr : a[0].AsObject<Engine::SceneObject>();
    if (!o)
        throw GameBase::Core::LuaError(std::string(what) + ": wants a SceneObject");
    return o;
}

float NumberAt(GameBase::Core::LuaArgs a, size_t i) {
    // Optional numbers default to 0: battle:EndBattle(t) runs with a delay of 0, and
    // battle:ChangeSoldierHp(s) passes 0 for both amounts. A caller that needs the number has to
    // check for it itself.
    return i < a.size() ? static_cast<float>(a[i].AsNumber()) : 0.0f;
}

// The name a failing script handler of the battle is logged under.
constexpr const char* kBattleName = "battle";

// The battle's operations, delegates, roots and writable properties as the scripts reach them:
// battle:EndBattle(endType, delay), battle:KillSoldier(s), battle:GetOpponentSoldierList(s), battle.Pause =
// b, battle.stageStartHandler:Add(fn(stage, total)), ... (the entering fighters' two delegates stay inside).
void BindBattleProxyOperations(LuaClass& bp) {
    using GameBase::Core::LuaArgs;
    using GameBase::Core::LuaResults;
    using GameBase::Core::ScriptDelegate;
    using Model::BattleProxy;
    using S = Soldier::SoldierInstance;
    using B = BattleProxy;
    // These converters turn the arguments of a C++ delegate into the list a script handler is
    // called with. Delegates with the same signature share one; those with a signature of their
    // own bring theirs along below. The order of the list is the order of the handler's
    // parameters, so changing it breaks the scripts' handlers.
    const auto none = [] { return std::vector<LuaValue>{}; };
    const auto soldier = [](S* s) { return std::vector<LuaValue>{LuaValue::Object(s)}; };
    const auto change = [](S* s, float o, float n) {
        return std::vector<LuaValue>{LuaValue::Object(s), LuaValue(o), LuaValue(n)};
    };
    // Pause and CurrentSpeed get just their setters here; RegisterTypes adds the matching getters
    // to the same class before it calls this function.
    bp.Set<B>("Pause", [](B& b, const LuaValue& v) { b.Pause(v.AsBool()); })
        .Set<B>("CurrentSpeed",
                [](B& b, const LuaValue& v) { b.CurrentSpeed(static_cast<float>(v.AsNumber())); })
        .Get<B>("MySoldierList", [](B& b) { return SoldiersValue(b.MySoldierList()); })
        .Get<B>("EnemySoldierList", [](B& b) { return SoldiersValue(b.EnemySoldierList()); })
        .Get<B>("BattleStartInfo",
                [](B& b) { return b.BattleStartInfo() ? LuaValue::Shared(b.BattleStartInfo()) : LuaValue(); })
        .Get<B>("WaitPlaySoundWinSI", [](B& b) { return LuaValue::Object(b.WaitPlaySoundWinSI()); })
        .Get<B>("BoxDownEffects",
                [](B& b) {
                    // The list is built anew on each read, so adding to it or removing from it in
                    // a script does not change the battle's boxes. That goes through ShowBoxDown
                    // and RemoveBoxDownEffect.
                    std::vector<LuaValue> boxes;
                    for (Engine::SceneObject* o : b.BoxDownEffects()) boxes.push_back(LuaValue::Object(o));
                    return LuaValue(std::move(boxes));
                })
        .Get<B>("Random",
                [](B& b) {
                    // The generator lives inside the battle; the script's handle must not outlive it.
                    return LuaValue::Shared(
                        std::shared_ptr<Model::BattleRandom>(std::shared_ptr<void>(), &b.Random()));
                })
        .Get<B>("poolA", [](B& b) { return LuaValue::Object(b.poolA.get()); })
        .Get<B>("poolB", [](B& b) { return LuaValue::Object(b.poolB.get()); })
        .Get<B>("poolC", [](B& b) { return LuaValue::Object(b.poolC.get()); })
        .Get<B>("poolD", [](B& b) { return LuaValue::Object(b.poolD.get()); })
        .Get<B>("poolE", [](B& b) { return LuaValue::Object(b.poolE.get()); })
        .Get<B>("poolF", [](B& b) { return LuaValue::Object(b.poolF.get()); })
        .Get<B>("poolG", [](B& b) { return LuaValue::Object(b.poolG.get()); })
        .Get<B>("poolH", [](B& b) { return LuaValue::Object(b.poolH.get()); })
        .Get<B>("poolI", [](B& b) { return LuaValue::Object(b.poolI.get()); })
        .Get<B>("poolJ", [](B& b) { return LuaValue::Object(b.poolJ.get()); })
        .Get<B>("poolK", [](B& b) { return LuaValue::Object(b.poolK.get()); })
        .Get<B>("poolL", [](B& b) { return LuaValue::Object(b.poolL.get()); })
        .Get<B>("mySoldierRoot", [](B& b) { return LuaValue::Object(b.mySoldierRoot.get()); })
        .Get<B>("enemySoldierRoot", [](B& b) { return LuaValue::Object(b.enemySoldierRoot.get()); })
        .Get<B>("effectRoot", [](B& b) { return LuaValue::Object(b.effectRoot.get()); })
        .Get<B>("changeBuffEffectHandler",
                [soldier](B& b) {
                    // The converter is captured by value: this getter runs whenever a script reads
                    // the property, long after the local variable is gone. Of receives the battle
                    // and the delegate's member pointer, so the one lambda serves whichever battle
                    // the script reads from.
                    return ScriptDelegate::Of(b, &B::changeBuffEffectHandler, soldier, kBattleName);
                })
        .Get<B>(
            "changeSoldierHpHandler",
            [change](B& b) { return ScriptDelegate::Of(b, &B::changeSoldierHpHandler, change, kBattleName); })
        .Get<B>("changeSoldierAngerHandler",
                [change](B& b) {
                    return ScriptDelegate::Of(b, &B::changeSoldierAngerHandler, change, kBattleName);
                })
        .Get<B>(
            "killSoldierHandler",
            [soldier](B& b) { return ScriptDelegate::Of(b, &B::killSoldierHandler, soldier, kBattleName); })
        .Get<B>("redScreenHandler",
                [soldier](B& b) { return ScriptDelegate::Of(b, &B::redScreenHandler, soldier, kBattleName); })
        .Get<B>("stageStartHandler",
                [](B& b) {
                    // The handler receives two numbers in the delegate's order, stage first and
                    // total second.
                    return ScriptDelegate::Of(
                        b, &B::stageStartHandler,
                        [](int32_t stage, int32_t total) {
                            return std::vector<LuaValue>{stage, total};
                        },
                        kBattleName);
                })
        .Get<B>("stageEndHandler",
                [](B& b) {
                    // The braces make a list with one value. Round brackets would pick the
                    // constructor that takes a size, and stage 3 would become three empty values
                    // instead of the number 3.
                    return ScriptDelegate::Of(
                        b, &B::stageEndHandler, [](int32_t stage) { return std::vector<LuaValue>{stage}; },
                        kBattleName);
                })
        .Get<B>("countDownHandler",
                [](B& b) {
                    // One number per call, wrapped with braces for the same reason as in
                    // stageEndHandler.
                    return ScriptDelegate::Of(
                        b, &B::countDownHandler, [](int32_t left) { return std::vector<LuaValue>{left}; },
                        kBattleName);
                })
        .Get<B>("battleStartHandler",
                [none](B& b) { return ScriptDelegate::Of(b, &B::battleStartHandler, none, kBattleName); })
        .Get<B>("battleEndHandler",
                [](B& b) {
                    return ScriptDelegate::Of(
                        b, &B::battleEndHandler,
                        [](Model::EBattleEndType type, uint8_t stars) {
                            // Both values are widened to unsigned 32-bit numbers. The end type
                            // then has the same form as the entries of the EBattleEndType table,
                            // so a handler can compare it with EBattleEndType.Normal directly.
                            return std::vector<LuaValue>{static_cast<uint32_t>(type),
                                                         static_cast<uint32_t>(stars)};
                        },
                        kBattleName);
                })
        .Get<B>("createTeamBattleRewardHandler",
                [](B& b) {
                    return ScriptDelegate::Of(
                        b, &B::createTeamBattleRewardHandler,
                        [](Engine::SceneObject* box, Engine::SceneObject* at) {
                            // Two scene objects are passed, in the order in which the delegate has
                            // them.
                            return std::vector<LuaValue>{LuaValue::Object(box), LuaValue::Object(at)};
                        },
                        kBattleName);
                })
        .Get<B>("destroyTeamBattleRewardHandler",
                [none](B& b) {
                    return ScriptDelegate::Of(b, &B::destroyTeamBattleRewardHandler, none, kBattleName);
                })
        .Call<B>("ChangeBuffEffect",
                 [](B& b, LuaArgs a) {
                     // SoldierAt throws when the argument is no fighter, so the battle's method is
                     // not entered with a null pointer. The other operations on fighters rely on
                     // the same check.
                     b.ChangeBuffEffect(SoldierAt(a, 0, "ChangeBuffEffect"));
                     return LuaResults{};
                 })
        .Call<B>("ChangeSoldierHp",
                 [](B& b, LuaArgs a) {
                     // The two amounts are passed on in script order, and either may be left out,
                     // which gives 0. All arguments are converted before the call, so a wrong one
                     // leaves the battle as it was.
                     b.ChangeSoldierHp(SoldierAt(a, 0, "ChangeSoldierHp"), NumberAt(a, 1), NumberAt(a, 2));
                     return LuaResults{};
                 })
        .Call<B>("ChangeSoldierAnger",
                 [](B& b, LuaArgs a) {
                     b.ChangeSoldierAnger(SoldierAt(a, 0, "ChangeSoldierAnger"), NumberAt(a, 1),
                                          NumberAt(a, 2));
                     return LuaResults{};
                 })
        .Call<B>("AddSoldier",
                 [](B& b, LuaArgs a) {
                     // AddSoldier wants the record as a shared pointer, which is why this uses
                     // AsShared where fighters and nodes use AsObject.
                     auto info = a.empty() ? nullptr : a[0].AsShared<BattleSoldierInfo>();
                     if (!info)
                         throw GameBase::Core::LuaError("AddSoldier: wants a BattleSoldierInfo");
                     // Without a second argument the fighter goes to slot 0.
                     const auto slot = static_cast<int32_t>(a.size() > 1 ? a[1].AsInteger() : 0);
                     return LuaResults{LuaValue::Object(b.AddSoldier(info, slot))};
                 })
        .Call<B>("RemoveSoldier",
                 [](B& b, LuaArgs a) {
                     // The number is read as signed and cast to unsigned, which keeps all 64 bits.
                     // A missing argument asks for character id 0.
                     const int64_t charId = a.empty() ? 0 : a[0].AsInteger();
                     return LuaResults{LuaValue(b.RemoveSoldier(static_cast<uint64_t>(charId)))};
                 })
        .Call<B>("KillSoldier",
                 [](B& b, LuaArgs a) {
                     b.KillSoldier(SoldierAt(a, 0, "KillSoldier"));
                     return LuaResults{};
                 })
        .Call<B>("GetOpponentSoldierList",
                 [](B& b, LuaArgs a) {
                     // The fighter passed in decides whose opponents are returned. SoldiersValue
                     // puts them into a list of the script's own.
                     return LuaResults{
                         SoldiersValue(b.GetOpponentSoldierList(SoldierAt(a, 0, "GetOpponentSoldierList")))};
                 })
        .Call<B>("GetPartnerSoldierList",
                 [](B& b, LuaArgs a) {
                     return LuaResults{
                         SoldiersValue(b.GetPartnerSoldierList(SoldierAt(a, 0, "GetPartnerSoldierList")))};
                 })
        .Call<B>("OneSoldierReadyForFight",
                 [](B& b, LuaArgs) {
                     b.OneSoldierReadyForFight();
                     return LuaResults{};
                 })
        .Call<B>("EndBattle",
                 [](B& b, LuaArgs a) {
                     // The end type is checked as a plain number against the range 0 to Skip
                     // before the cast. An enumerator with a value above Skip would be refused
                     // here until this bound is changed too. A missing type counts as 0.
                     const int64_t type = a.empty() ? 0 : a[0].AsInteger();
                     if (type < 0 || type > static_cast<int64_t>(Model::EBattleEndType::Skip))
                         throw GameBase::Core::LuaError("EndBattle: not an end type");
                     b.EndBattle(static_cast<Model::EBattleEndType>(type), NumberAt(a, 1));
                     return LuaResults{};
                 })
        .Call<B>(
            "SetRewardGameResDataList",
            [](B& b, LuaArgs a) {
                // (rewards), (rewards, serverStarNum) or (rewards, skipped, won, serverStarNum); nil
                // rewards keep the ones the mode's reply announced.
                std::optional<std::vector<Game::GameResData>> rewards;
                if (!a.empty() && !a[0].IsNil()) {
                    // An empty but present list differs from no list at all: an empty script table
                    // passes a pointer to zero rewards, nil passes a null pointer.
                    rewards.emplace();
                    for (const LuaValue& v : GameBase::Core::LuaInterpreter::Instance()->ArrayItems(a[0])) {
                        // The rewards are copied out of the script's objects, so the list built
                        // here does not depend on how long the interpreter keeps them.
                        const auto* res = v.AsObject<Game::GameResData>();
                        if (!res)
                            throw GameBase::Core::LuaError("SetRewardGameResDataList: wants GameResData");
                        rewards->push_back(*res);
                    }
                }
                // Reads an optional star count. A missing or nil argument gives 255, and since 255
                // is also accepted as a number, the battle cannot tell the two apart. Other
                // numbers have to fit a byte: 256 throws instead of turning into 0.
                const auto star = [&a](size_t i) -> uint8_t {
                    if (i >= a.size() || a[i].IsNil())
                        return 255;
                    const int64_t n = a[i].AsInteger();
                    if (n < 0 || n > 255)
                        throw GameBase::Core::LuaError("SetRewardGameResDataList: not a star count");
                    return static_cast<uint8_t>(n);
                };
                // Points into the local optional, so the pointer is good only until this lambda
                // returns.
                const auto* list = rewards ? &*rewards : nullptr;
                // The number of arguments picks the form. (list, 3) has two, so the 3 is read as
                // the star count. (list, true, false) has three, so they are read as the two
                // flags, and the star count, which would be the fourth, becomes 255. A script that
                // wants to leave the flags out must not pad the call with nil.
                if (a.size() >= 3)
                    b.SetRewardGameResDataList(list, a[1].AsBool(), a[2].AsBool(), star(3));
                else
                    b.SetRewardGameResDataList(list, star(1));
                return LuaResults{};
            })
        .Call<B>("ShowBoxDown",
                 [](B& b, LuaArgs a) {
                     // NodeAt refuses a missing or foreign argument before the battle is called;
                     // the other two box operations that take a node do the same.
                     b.ShowBoxDown(NodeAt(a, "ShowBoxDown"));
                     return LuaResults{};
                 })
        .Call<B>("ShowBoxOpen",
                 [](B& b, LuaArgs a) {
                     b.ShowBoxOpen(NodeAt(a, "ShowBoxOpen"));
                     return LuaResults{};
                 })
        .Call<B>("RemoveBoxDownEffect",
                 [](B& b, LuaArgs a) {
                     b.RemoveBoxDownEffect(NodeAt(a, "RemoveBoxDownEffect"));
                     return LuaResults{};
                 })
        .Call<B>("unlockCanClose",
                 [](B& b, LuaArgs) {
                     b.unlockCanClose();
                     return LuaResults{};
                 })
        .Call<B>("ClearOpenBoxEffects", [](B& b, LuaArgs) {
            b.ClearOpenBoxEffects();
            return LuaResults{};
        });
}

// Records the battle owns are lent to the scripts for the call; the handles must not be kept.
LuaValue SkillValue(const Rows::SkillData& skill) {
    // The const is cast away just to match the type the class is registered under. The SkillData
    // class offers the scripts getters alone, so a row is not written through this handle. Adding
    // a setter there would break that promise for rows the battle holds as const.
    return LuaValue::Shared(
        std::shared_ptr<Rows::SkillData>(std::shared_ptr<void>(), const_cast<Rows::SkillData*>(&skill)));
}
LuaValue BuffValue(const Buff::BuffEffect* buff) {
    // A fighter without buffs reaches the formula as nil, so the scripts have to test these
    // parameters.
    if (!buff)
        return LuaValue();
    return LuaValue::Shared(
        std::shared_ptr<Buff::BuffEffect>(std::shared_ptr<void>(), const_cast<Buff::BuffEffect*>(buff)));
}

// A formula that fails while a battle runs (an error, a limit of the script state, a result of the wrong
// kind) stops that battle: every later hit would fail the same way and the battle would never end. Once it
// is stopped no formula runs again for it.
[[noreturn]] void Failed(const char* fn, const std::string& error) {
    // The battle is told first and the exception follows, so the failure is on record before any
    // caller sees the error. Without a running battle there is nothing to stop, and the exception
    // is all that happens. As this never returns, its callers need no value after it.
    if (Model::BattleProxy* battle = Model::BattleProxy::instance)
        battle->FormulaFailed(fn, error);
    throw GameBase::Core::LuaError(error);
}

void RefuseWhenStopped() {
    // An empty failure text means the battle is still in order. Outside a battle nothing is
    // refused.
    if (Model::BattleProxy* battle = Model::BattleProxy::instance;
        battle && !battle->FormulaFailure().empty())
        throw GameBase::Core::LuaError("the battle was stopped: " + battle->FormulaFailure());
}

GameBase::Core::LuaResults Formula(const char* fn, std::initializer_list<LuaValue> args) {
    // Stands outside the try block on purpose: inside it, the refusal would be caught below and
    // reported to the battle as a new failure, on top of the one that stopped it.
    RefuseWhenStopped();
    try {
        // Hands back all the results of the script; which of them counts is up to the caller. Most
        // take the last one, CalStarNum takes the first two.
        return LuaMgr::CallFunction(fn, args);
    } catch (const GameBase::Core::LuaError& e) {
        Failed(fn, e.what());
    }
}

float Number(const char* fn, const GameBase::Core::LuaResults& r, size_t i) {
    // A missing value and one that is no number are treated alike: both stop the battle through
    // Failed, so the conversion below sees only numbers.
    if (i >= r.size() || !r[i].IsNumber())
        Failed(fn, std::string(fn) + " returned no number");
    return static_cast<float>(r[i].AsNumber());
}

// The last value a formula returns, as a number.
float Last(const char* fn, const GameBase::Core::LuaResults& r) {
    // Tested first because size() - 1 of an empty list wraps round to the largest index. With
    // results such as (12, 40) the value used is 40, so a formula may return intermediate values
    // ahead of its answer.
    if (r.empty())
        Failed(fn, std::string(fn) + " returned no number");
    return Number(fn, r, r.size() - 1);
}

// Shared body of the six chance formulas. It calls the script through CallFunctionObject, which
// yields a single number instead of a result list, and therefore repeats the refusal and the error
// handling of Formula.
int32_t Percent(const char* fn, const std::shared_ptr<BattleSoldierInfo>& a,
                const std::shared_ptr<BattleSoldierInfo>& b) {
    RefuseWhenStopped();
    float v = 0;
    try {
        v = LuaMgr::CallFunctionObject(fn, {InfoValue(a), InfoValue(b)});
    } catch (const GameBase::Core::LuaError& e) {
        Failed(fn, e.what());
    }
    // Has to come before the clamp: clamp passes NaN through, and converting NaN to an integer is
    // undefined. It also makes infinity count as 0 and not as the upper limit.
    if (!std::isfinite(v))
        return 0;
    // Limits first, then cuts towards zero: 37.9 gives 37, -0.5 gives 0 and 5000 gives 1000. The
    // bounds keep the cast within the range of int32_t.
    return static_cast<int32_t>(std::clamp(v, -1000.0f, 1000.0f));
}

// math.random for the scripts: during a battle every draw comes from the battle's generator, so a seed fixes
// the fight; outside a battle the interpreter's own generator serves.
int BattleMathRandom(lua_State* L) {
    Model::BattleProxy* b = Model::BattleProxy::instance;
    if (!b) {
        // Upvalue 1 is the random function that was in place before this one. It is pushed on top
        // and then moved below the arguments, as lua_call expects: for random(1, 6) the stack goes
        // from 1, 6 to function, 1, 6.
        lua_pushvalue(L, lua_upvalueindex(1));
        lua_insert(L, 1);
        // The top now counts the function as well, so one less is the number of arguments. The
        // call removes both, which leaves nothing but the results on the stack, and the new top is
        // the number to return.
        lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
        return lua_gettop(L);
    }
    int n = lua_gettop(L);
    // Without arguments the script gets the generator's fractional draw, as math.random() does.
    if (n == 0) {
        lua_pushnumber(L, b->Random().NextDouble());
        return 1;
    }
    // The lower bound defaults to 1, so random(6) draws from 1 to 6. With two arguments both
    // bounds come from the script, and arguments after the second are not read.
    lua_Integer lo = 1, hi = 0;
    if (n == 1) {
        hi = luaL_checkinteger(L, 1);
    } else {
        lo = luaL_checkinteger(L, 1);
        hi = luaL_checkinteger(L, 2);
    }
    // Raises a Lua error for an empty interval such as random(0), where the lower bound is 1 and
    // the upper 0.
    luaL_argcheck(L, lo <= hi, n, "interval is empty");
    lua_Integer span = hi - lo + 1;
    // The generator takes 32-bit bounds, so a wider interval is refused rather than cut by the
    // cast below.
    if (span <= 0 || span > INT32_MAX)
        return luaL_error(L, "interval too large");
    // The upper bound of Next is excluded, which is why the span has the extra 1. For random(3, 6)
    // the span is 4, Next gives 0 to 3, and adding the lower bound gives 3 to 6 with both ends
    // included.
    lua_pushinteger(L, lo + b->Random().Next(0, static_cast<int32_t>(span)));
    return 1;
}

}  // namespace

std::vector<std::string> BattleFormula::MissingFormulas() {
    // CalComboSkillAddPD and CalWorldBossBasePhyAtk are called further down but are not in this
    // list, so an empty answer says nothing about those two.
    static const char* const kNeeded[] = {
        "CalAtkInterval", "CalDodge",        "CalCrit",   "CalFatal",      "CalPhyReduce",
        "CalMagReduce",   "CalTakeoffEquip", "CalHurt",   "CalHpRecovery", "CalAngerRecovery",
        "CalHpSteal",     "CalBuffResult",   "CalStarNum"};
    // Without an interpreter each name is reported as missing, so the caller needs no separate
    // test for that case.
    auto* interp = GameBase::Core::LuaInterpreter::Instance();
    std::vector<std::string> missing;
    for (const char* name : kNeeded)
        if (!interp || !interp->HasFunction(name))
            missing.emplace_back(name);
    return missing;
}

void BattleFormula::RegisterTypes() {
    // Does nothing when there is no interpreter yet. Formulas that take records need this to be
    // called again once there is one.
    if (auto* interp = GameBase::Core::LuaInterpreter::Instance())
        RegisterTypes(*interp);
}

void BattleFormula::RegisterTypes(GameBase::Core::LuaInterpreter& interpreter) {
    GameBase::Core::LuaInterpreter* interp = &interpreter;
    // Each class is registered under its own check, so calling this again is harmless and a class
    // the interpreter already knows stays as it is. A class is filled completely while it is still
    // a local object and then moved into the interpreter.
    if (!interp->FindClass(typeid(BattleSoldierInfo))) {
        LuaClass info = LuaClass::Of<BattleSoldierInfo>("BattleSoldierInfo");
        info.Get<BattleSoldierInfo>("Hp", [](BattleSoldierInfo& i) { return LuaValue(i.Hp()); })
            .Get<BattleSoldierInfo>("Anger", [](BattleSoldierInfo& i) { return LuaValue(i.Anger()); })
            .Get<BattleSoldierInfo>("HpPercent", [](BattleSoldierInfo& i) { return LuaValue(i.HpPercent()); })
            .Get<BattleSoldierInfo>("level", [](BattleSoldierInfo& i) { return LuaValue(i.level()); })
            .Get<BattleSoldierInfo>(
                "starLevel",
                [](BattleSoldierInfo& i) { return LuaValue(static_cast<uint32_t>(i.starLevel())); })
            .Get<BattleSoldierInfo>("xmlId", [](BattleSoldierInfo& i) { return LuaValue(i.xmlId); })
            .Get<BattleSoldierInfo>("isEnemy", [](BattleSoldierInfo& i) { return LuaValue(i.isEnemy); })
            .Get<BattleSoldierInfo>("formulaIndex",
                                    [](BattleSoldierInfo& i) { return LuaValue(i.formulaIndex); })
            .Get<BattleSoldierInfo>("stageIndex", [](BattleSoldierInfo& i) { return LuaValue(i.stageIndex); })
            .Get<BattleSoldierInfo>(
                "eSoldierType",
                [](BattleSoldierInfo& i) { return LuaValue(static_cast<uint32_t>(i.eSoldierType)); })
            .Get<BattleSoldierInfo>("soldierName",
                                    [](BattleSoldierInfo& i) { return LuaValue(i.soldierName); })
            .Get<BattleSoldierInfo>("baseAtkInterval",
                                    [](BattleSoldierInfo& i) { return LuaValue(i.baseAtkInterval); })
            .Get<BattleSoldierInfo>("moveSpeed", [](BattleSoldierInfo& i) { return LuaValue(i.moveSpeed); })
            .Get<BattleSoldierInfo>("propertyData", [](BattleSoldierInfo& i) {
                // The set lives inside the record; the script's handle must not outlive it.
                return LuaValue::Shared(
                    std::shared_ptr<Game::PropertyData>(std::shared_ptr<void>(), &i.propertyData));
            });
        // Comes after the getters above, since it adds the setters that belong to them and leaves
        // out the getter of soldierName.
        BindSoldierInfoMembers(info);
        interp->RegisterClass(std::move(info));
    }
    if (!interp->FindClass(typeid(Game::PropertyData))) {
        LuaClass pd = LuaClass::Of<Game::PropertyData>("PropertyData");
        // Every attribute number between 1 and Max, with Max itself left out, becomes a property
        // named after it: number 5 reads as p5. Numbers that IsAttribute rejects are skipped, so
        // the names can have gaps.
        for (int t = 1; t < static_cast<int>(Game::EPropertyType::Max); ++t) {
            if (!Game::PropertyData::IsAttribute(static_cast<uint32_t>(t)))
                continue;
            // The number is captured by value, because the loop variable has moved on by the time
            // a script reads the property.
            pd.Get<Game::PropertyData>("p" + std::to_string(t), [t](Game::PropertyData& p) {
                return LuaValue(p.GetProperty(static_cast<Game::EPropertyType>(t)));
            });
        }
        // The fields with a name of their own are added next to the numbered ones. There are only
        // getters here, so although a script may hold the live set of a record, it cannot change a
        // value through this class.
        pd.Get<Game::PropertyData>("hpMax", [](Game::PropertyData& p) { return LuaValue(p.hpMax); })
            .Get<Game::PropertyData>("basePhyAtk",
                                     [](Game::PropertyData& p) { return LuaValue(p.basePhyAtk); })
            .Get<Game::PropertyData>("basePhyDef",
                                     [](Game::PropertyData& p) { return LuaValue(p.basePhyDef); })
            .Get<Game::PropertyData>("baseSkillDef",
                                     [](Game::PropertyData& p) { return LuaValue(p.baseSkillDef); })
            .Get<Game::PropertyData>("baseDodge", [](Game::PropertyData& p) { return LuaValue(p.baseDodge); })
            .Get<Game::PropertyData>("baseHit", [](Game::PropertyData& p) { return LuaValue(p.baseHit); })
            .Get<Game::PropertyData>("baseCrit", [](Game::PropertyData& p) { return LuaValue(p.baseCrit); })
            .Get<Game::PropertyData>("baseCritDef",
                                     [](Game::PropertyData& p) { return LuaValue(p.baseCritDef); })
            .Get<Game::PropertyData>("baseCritDam",
                                     [](Game::PropertyData& p) { return LuaValue(p.baseCritDam); })
            .Get<Game::PropertyData>("baseAtkSpeed",
                                     [](Game::PropertyData& p) { return LuaValue(p.baseAtkSpeed); })
            .Get<Game::PropertyData>("baseCureAtk",
                                     [](Game::PropertyData& p) { return LuaValue(p.baseCureAtk); });
        interp->RegisterClass(std::move(pd));
    }
    if (!interp->FindClass(typeid(Rows::SkillData))) {
        LuaClass sk = LuaClass::Of<Rows::SkillData>("SkillData");
        // The rows are read-only for the scripts: these are getters without setters, which fits
        // the const rows that SkillValue lends.
        sk.Get<Rows::SkillData>("id", [](Rows::SkillData& s) { return LuaValue(s.id); })
            .Get<Rows::SkillData>("eSkillType", [](Rows::SkillData& s) { return LuaValue(s.eSkillType); })
            .Get<Rows::SkillData>("eSkillEffType",
                                  [](Rows::SkillData& s) { return LuaValue(s.eSkillEffType); })
            .Get<Rows::SkillData>("eSkillShowType",
                                  [](Rows::SkillData& s) { return LuaValue(s.eSkillShowType); })
            .Get<Rows::SkillData>("eSkillReceiverFilter1",
                                  [](Rows::SkillData& s) { return LuaValue(s.eSkillReceiverFilter1); })
            .Get<Rows::SkillData>("eSkillReceiverFilter3",
                                  [](Rows::SkillData& s) { return LuaValue(s.eSkillReceiverFilter3); })
            .Get<Rows::SkillData>("skillEffBaseValue",
                                  [](Rows::SkillData& s) { return LuaValue(s.skillEffBaseValue); })
            .Get<Rows::SkillData>("skillEffAddRatio",
                                  [](Rows::SkillData& s) { return LuaValue(s.skillEffAddRatio); })
            .Get<Rows::SkillData>("skillEffBaseValueIsFinal",
                                  [](Rows::SkillData& s) { return LuaValue(s.skillEffBaseValueIsFinal); })
            .Get<Rows::SkillData>("releaseAngerRecover",
                                  [](Rows::SkillData& s) { return LuaValue(s.releaseAngerRecover); })
            .Get<Rows::SkillData>("buffFixHit", [](Rows::SkillData& s) { return LuaValue(s.buffFixHit); });
        interp->RegisterClass(std::move(sk));
    }
    if (!interp->FindClass(typeid(Buff::BuffEffect))) {
        LuaClass be = LuaClass::Of<Buff::BuffEffect>("BuffEffect");
        be.Call<Buff::BuffEffect>(
            "GetBuffResultByType", [](Buff::BuffEffect& e, GameBase::Core::LuaArgs args) {
                // A missing argument or one that is no number asks for result type 0 instead of
                // raising an error.
                int64_t type = !args.empty() && args[0].IsNumber() ? args[0].AsInteger() : 0;
                return GameBase::Core::LuaResults{
                    LuaValue(e.GetBuffResultByType(static_cast<Buff::EBuffResultType>(type)))};
            });
        interp->RegisterClass(std::move(be));
    }
    if (!interp->FindClass(typeid(Protocol::ClientBattleHero))) {
        using H = Protocol::ClientBattleHero;
        LuaClass h = LuaClass::Of<H>("ClientBattleHero");
        // The script names on the left are what the formulas use and differ in case from the
        // generated accessors on the right: templateId reads templateid(). Renaming one on the
        // left breaks the scripts that read it.
        h.Get<H>("templateId", [](H& x) { return LuaValue(x.templateid()); })
            .Get<H>("level", [](H& x) { return LuaValue(x.level()); })
            .Get<H>("evolutionLevel", [](H& x) { return LuaValue(x.evolutionlevel()); })
            .Get<H>("forceLevel", [](H& x) { return LuaValue(x.forcelevel()); })
            .Get<H>("postion", [](H& x) { return LuaValue(x.postion()); })
            .Get<H>("effect", [](H& x) { return LuaValue(x.effect()); })
            .Get<H>("effect64", [](H& x) { return LuaValue(x.effect64()); })
            .Get<H>("deificationlevel", [](H& x) { return LuaValue(x.deificationlevel()); })
            .Get<H>("wingslevel", [](H& x) { return LuaValue(x.wingslevel()); })
            .Get<H>("wakeLevel", [](H& x) { return LuaValue(x.wakelevel()); })
            .Get<H>("attr", [](H& x) { return LuaValue(x.attr()); });
        interp->RegisterClass(std::move(h));
    }
    if (!interp->FindClass(typeid(Soldier::SoldierInstance))) {
        LuaClass si = LuaClass::Of<Soldier::SoldierInstance>("SoldierInstance");
        // A fighter gives out its record with shared ownership, but its buffs are only lent: the
        // BuffEffect handle points into the fighter and becomes invalid with it.
        si.Get<Soldier::SoldierInstance>(
              "BattleSoldierInfo",
              [](Soldier::SoldierInstance& s) { return InfoValue(s.BattleSoldierInfo()); })
            .Get<Soldier::SoldierInstance>("Dead",
                                           [](Soldier::SoldierInstance& s) { return LuaValue(s.Dead()); })
            .Get<Soldier::SoldierInstance>(
                "BuffEffect", [](Soldier::SoldierInstance& s) { return BuffValue(&s.BuffEffect()); });
        // The extra attribute pairs the scripts may lend a fighter (value set, percent set; nil for none).
        auto pair = [](GameBase::Core::LuaArgs args, size_t i) -> const Game::PropertyData* {
            // Arguments past the end count as null, so AddElsePropertyData(values) lends a value
            // set without a percent set.
            return i < args.size() ? args[i].AsObject<Game::PropertyData>() : nullptr;
        };
        si.Call<Soldier::SoldierInstance>("AddElsePropertyData",
                                          [pair](Soldier::SoldierInstance& s, GameBase::Core::LuaArgs args) {
                                              s.AddElsePropertyData(pair(args, 0), pair(args, 1));
                                              return GameBase::Core::LuaResults{};
                                          })
            .Call<Soldier::SoldierInstance>(
                "RemoveElsePropertyData", [pair](Soldier::SoldierInstance& s, GameBase::Core::LuaArgs args) {
                    s.RemoveElsePropertyData(pair(args, 0), pair(args, 1));
                    return GameBase::Core::LuaResults{};
                });
        interp->RegisterClass(std::move(si));
    }
    // This one check also covers the script delegates, the static BattleProxy table and the two
    // enumerations registered inside the block. All of them are skipped once the battle class is
    // known, so something added here is not picked up by an interpreter that has already been
    // through it.
    if (!interp->FindClass(typeid(Model::BattleProxy))) {
        using Model::BattleProxy;
        using Model::EBattleEndType;
        // BattleProxy.instance -> the running battle or nil; its state as the scripts read it.
        LuaClass bp = LuaClass::Of<BattleProxy>("BattleProxy");
        bp.Get<BattleProxy>("IsFighting", [](BattleProxy& b) { return LuaValue(b.IsFighting()); })
            .Get<BattleProxy>("KilledAllEnemy", [](BattleProxy& b) { return LuaValue(b.KilledAllEnemy()); })
            .Get<BattleProxy>("Pause", [](BattleProxy& b) { return LuaValue(b.Pause()); })
            .Get<BattleProxy>("CurrentSpeed", [](BattleProxy& b) { return LuaValue(b.CurrentSpeed()); })
            .Get<BattleProxy>("CurrentStageIndex",
                              [](BattleProxy& b) { return LuaValue(b.CurrentStageIndex()); })
            .Get<BattleProxy>("ReadyForFight", [](BattleProxy& b) { return LuaValue(b.ReadyForFight()); })
            .Get<BattleProxy>("CachedLevel", [](BattleProxy& b) { return LuaValue(b.CachedLevel()); })
            .Get<BattleProxy>("CachedExp", [](BattleProxy& b) { return LuaValue(b.CachedExp()); })
            .Get<BattleProxy>(
                "CachedStarNum",
                [](BattleProxy& b) { return LuaValue(static_cast<uint32_t>(b.CachedStarNum())); })
            .Get<BattleProxy>("EBattleEndType", [](BattleProxy& b) {
                return LuaValue(static_cast<uint32_t>(b.EBattleEndType()));
            });
        // Adds the setters for Pause and CurrentSpeed, the handlers and the operations to the
        // class; it has to happen before the class is moved away on the next line.
        BindBattleProxyOperations(bp);
        interp->RegisterClass(std::move(bp));
        // The battle's Random property hands out an object of this type, so scripts need the class
        // to call anything on it.
        if (!interp->FindClass(typeid(Model::BattleRandom))) {
            // battle.Random:Next(lo, hi): the battle's seeded draw, lo included, hi excluded.
            LuaClass random = LuaClass::Of<Model::BattleRandom>("BattleRandom");
            random.Call<Model::BattleRandom>("Next", [](Model::BattleRandom& r, GameBase::Core::LuaArgs a) {
                // Both bounds are required here, unlike math.random, where the lower one may be
                // left out. Extra arguments are ignored.
                if (a.size() < 2)
                    throw GameBase::Core::LuaError("Next: wants the two bounds");
                return GameBase::Core::LuaResults{LuaValue(
                    r.Next(static_cast<int32_t>(a[0].AsInteger()), static_cast<int32_t>(a[1].AsInteger())))};
            });
            interp->RegisterClass(std::move(random));
        }
        if (!interp->FindClass(typeid(BattleProxy::FlyTextPool))) {
            // battle.poolA:ExitPool() hands out a flying-text object, pool:EnterPool(o) takes it back.
            using Pool = BattleProxy::FlyTextPool;
            LuaClass pool = LuaClass::Of<Pool>("SceneObjectPool");
            pool.Call<Pool>(
                    "ExitPool",
                    [](Pool& p, GameBase::Core::LuaArgs) {
                        // When the pool has nothing to give, the script receives nil and has to
                        // test for it before using the object.
                        std::optional<Pool::Handle> o = p.ExitPool();
                        return GameBase::Core::LuaResults{o ? LuaValue::Object(o->get()) : LuaValue()};
                    })
                .Call<Pool>("EnterPool", [](Pool& p, GameBase::Core::LuaArgs a) {
                    // Only a scene object is accepted; anything else throws before the pool is
                    // touched.
                    p.EnterPool(NodeAt(a, "EnterPool"));
                    return GameBase::Core::LuaResults{};
                });
            interp->RegisterClass(std::move(pool));
        }
        // The handler properties of the battle return ScriptDelegate objects, so their type is
        // registered together with the battle.
        GameBase::Core::ScriptDelegate::Register(*interp);
        // A second class with the same script name holds what belongs to no single battle. The
        // getter reads the pointer when it is called and not at registration, so
        // BattleProxy.instance follows the change from one battle to the next.
        LuaClass statics = LuaClass::Static("BattleProxy");
        statics.StaticGet("instance", [] { return LuaValue::Object(BattleProxy::instance); });
        interp->RegisterClass(std::move(statics));
        // The enumerations the formulas compare with, as tables of their values by name.
        LuaClass end = LuaClass::Static("EBattleEndType");
        // The numbers are taken from the C++ enum, so the table follows if its values change, but
        // a new enumerator has to be added here by hand. The value is copied into the lambda
        // because the list is gone after the loop.
        for (const auto& [name, value] : std::initializer_list<std::pair<const char*, EBattleEndType>>{
                 {"None", EBattleEndType::None},
                 {"PlayerClick", EBattleEndType::PlayerClick},
                 {"TimeOver", EBattleEndType::TimeOver},
                 {"Normal", EBattleEndType::Normal},
                 {"Skip", EBattleEndType::Skip}})
            end.StaticGet(name, [v = static_cast<uint32_t>(value)] { return LuaValue(v); });
        interp->RegisterClass(std::move(end));
        using M = Game::EMapSubType;
        LuaClass map = LuaClass::Static("EMapSubType");
        // Built like the table above: values come from the enum and names are spelled out, so a
        // new map type stays unknown to the scripts until it has a line here.
        for (const auto& [name, value] :
             std::initializer_list<std::pair<const char*, M>>{{"Null", M::Null},
                                                              {"Normal", M::Normal},
                                                              {"Hard", M::Hard},
                                                              {"Activity", M::Activity},
                                                              {"Team", M::Team},
                                                              {"Arena", M::Arena},
                                                              {"Expedition", M::Expedition},
                                                              {"WorldBoss", M::WorldBoss},
                                                              {"Guild", M::Guild},
                                                              {"Treasure", M::Treasure},
                                                              {"Guild_War", M::Guild_War},
                                                              {"PK", M::PK},
                                                              {"Epic", M::Epic},
                                                              {"GodChallenge", M::GodChallenge},
                                                              {"ServerJiFenWar", M::ServerJiFenWar},
                                                              {"ServerZhengbaWar", M::ServerZhengbaWar},
                                                              {"SearchDragonPlayer", M::SearchDragonPlayer},
                                                              {"SearchDragonBoss", M::SearchDragonBoss},
                                                              {"Legend", M::Legend},
                                                              {"Territory", M::Territory},
                                                              {"UnchartedElite", M::UnchartedElite},
                                                              {"Ghost", M::Ghost},
                                                              {"Elite_Boss", M::Elite_Boss},
                                                              {"Epic_Boss", M::Epic_Boss},
                                                              {"CenterCity", M::CenterCity},
                                                              {"Uncharted", M::Uncharted},
                                                              {"ServerTeamWar", M::ServerTeamWar}})
            map.StaticGet(name, [v = static_cast<uint32_t>(value)] { return LuaValue(v); });
        interp->RegisterClass(std::move(map));
    }
    // Route math.random through the battle's generator (once per interpreter).
    lua_State* L = interp->state();
    // Without a state the classes above are still registered, and just the replacement of
    // math.random is left out.
    if (!L)
        return;
    lua_getglobal(L, "math");
    // If the math library is not loaded, the global is no table and stays as it is.
    if (lua_istable(L, -1)) {
        // A marker inside the math table shows that the function was already replaced. Without it
        // a second call would wrap BattleMathRandom around itself, and each further call would add
        // another layer for draws outside a battle.
        lua_getfield(L, -1, "__battle_random");
        bool installed = !lua_isnil(L, -1);
        lua_pop(L, 1);
        if (!installed) {
            // The present function is pushed and becomes upvalue 1 of the closure, which is where
            // BattleMathRandom looks for it. lua_pushcclosure pops it, so the closure is then on
            // top with the table just below, at -2.
            lua_getfield(L, -1, "random");
            lua_pushcclosure(L, BattleMathRandom, 1);
            lua_setfield(L, -2, "random");
            // The flag is set last, after the new function is in place.
            lua_pushboolean(L, 1);
            lua_setfield(L, -2, "__battle_random");
        }
    }
    // Removes the value pushed by lua_getglobal in both cases, table or not, so the stack is as
    // high as before the call.
    lua_pop(L, 1);
}

float BattleFormula::CalAtkInterval(float baseAtkInterval, float baseAtkSpeed) {
    // The formula gets the speed as a whole number that is not negative: 120.7 is passed as 120,
    // while -5 and NaN, which both fail the comparison, become 0. The test also keeps the cast
    // away from negative values, which an unsigned type cannot hold.
    uint32_t speed = baseAtkSpeed > 0 ? static_cast<uint32_t>(baseAtkSpeed) : 0u;
    auto r = Formula("CalAtkInterval", {LuaValue(baseAtkInterval), LuaValue(speed)});
    float v = Last("CalAtkInterval", r);
    // The script's interval as it comes; only a broken number (NaN, infinity) falls back to one frame.
    return std::isfinite(v) ? v : 1.0f / 30.0f;
}

// This and the five methods below differ only in the script function they call. They return a
// whole number from -1000 to 1000, or 0 when the script gives no finite number. The two records
// reach the script in the order given, so swapping them asks about the other side.
int32_t BattleFormula::CalDodge(const std::shared_ptr<Info>& a, const std::shared_ptr<Info>& b) {
    return Percent("CalDodge", a, b);
}
int32_t BattleFormula::CalCrit(const std::shared_ptr<Info>& a, const std::shared_ptr<Info>& b) {
    return Percent("CalCrit", a, b);
}
int32_t BattleFormula::CalFatal(const std::shared_ptr<Info>& a, const std::shared_ptr<Info>& b) {
    return Percent("CalFatal", a, b);
}
int32_t BattleFormula::CalPhyReduce(const std::shared_ptr<Info>& a, const std::shared_ptr<Info>& b) {
    return Percent("CalPhyReduce", a, b);
}
int32_t BattleFormula::CalMagReduce(const std::shared_ptr<Info>& a, const std::shared_ptr<Info>& b) {
    return Percent("CalMagReduce", a, b);
}
int32_t BattleFormula::CalTakeoffEquip(const std::shared_ptr<Info>& a, const std::shared_ptr<Info>& b) {
    return Percent("CalTakeoffEquip", a, b);
}

float BattleFormula::CalHurt(const Rows::SkillData& skill, uint16_t level,
                             const std::shared_ptr<Info>& caster, const std::shared_ptr<Info>& receiver,
                             const Buff::BuffEffect* casterBuff, const Buff::BuffEffect* receiverBuff,
                             bool crit, bool fatal, bool phyReduce, bool magReduce, bool takeoff,
                             bool isPhyHurt) {
    // The script receives these twelve values by position, so the order here and the parameters in
    // the script have to change together. The buffs may be null and then arrive as nil. The hit's
    // outcome is settled before: crit, fatal and the other flags are passed in and not drawn here.
    auto r = Formula("CalHurt", {SkillValue(skill), LuaValue(static_cast<uint32_t>(level)), InfoValue(caster),
                                 InfoValue(receiver), BuffValue(casterBuff), BuffValue(receiverBuff),
                                 LuaValue(crit), LuaValue(fatal), LuaValue(phyReduce), LuaValue(magReduce),
                                 LuaValue(takeoff), LuaValue(isPhyHurt)});
    float v = Last("CalHurt", r);
    // The script's amount as it comes; only a broken number (NaN, infinity) deals nothing.
    return std::isfinite(v) ? v : 0.0f;
}

float BattleFormula::CalHpRecovery(const Rows::SkillData& skill, uint16_t level,
                                   const std::shared_ptr<Info>& caster, const std::shared_ptr<Info>& receiver,
                                   const Buff::BuffEffect* receiverBuff) {
    // Unlike CalHurt this passes the receiver's buffs only, so the formula has no buff argument
    // for the caster.
    auto r = Formula("CalHpRecovery", {SkillValue(skill), LuaValue(static_cast<uint32_t>(level)),
                                       InfoValue(caster), InfoValue(receiver), BuffValue(receiverBuff)});
    float v = Last("CalHpRecovery", r);
    // A broken number counts as a recovery of 0; negative amounts are passed on as they are.
    return std::isfinite(v) ? v : 0.0f;
}

float BattleFormula::CalAngerRecovery(const Rows::SkillData& skill, uint16_t level,
                                      const std::shared_ptr<Info>& caster) {
    // Needs the caster alone, as no receiver takes part in this formula.
    auto r = Formula("CalAngerRecovery",
                     {SkillValue(skill), LuaValue(static_cast<uint32_t>(level)), InfoValue(caster)});
    float v = Last("CalAngerRecovery", r);
    return std::isfinite(v) ? v : 0.0f;
}

float BattleFormula::CalHpSteal(float damage, const std::shared_ptr<Info>& caster,
                                const Rows::SkillData& skill) {
    // Here the damage comes first and the skill last, the reverse of the other skill formulas; the
    // script relies on that order.
    auto r = Formula("CalHpSteal", {LuaValue(damage), InfoValue(caster), SkillValue(skill)});
    float v = Last("CalHpSteal", r);
    return std::isfinite(v) ? v : 0.0f;
}

int32_t BattleFormula::CalBuffResult(int32_t baseValue, int32_t growValue, uint16_t skillLevel) {
    auto r = Formula("CalBuffResult",
                     {LuaValue(baseValue), LuaValue(growValue), LuaValue(static_cast<uint32_t>(skillLevel))});
    // Widened to double for the limit below. As a float, INT32_MAX rounds up to 2147483648, which
    // no longer fits an int32_t, so a clamp in float could let that value through to the cast. In
    // double both bounds are exact and the result stops at 2147483647.
    double v = static_cast<double>(Last("CalBuffResult", r));
    if (!std::isfinite(v))
        return 0;
    return static_cast<int32_t>(
        std::clamp(v, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
}

std::optional<Game::PropertyData> BattleFormula::CalComboSkillAddPD(uint32_t comboSkillId,
                                                                    const std::shared_ptr<Info>& info) {
    auto r = Formula("CalComboSkillAddPD", {LuaValue(comboSkillId), InfoValue(info)});
    // Returning nothing is a valid answer here and means no extra attributes. It does not stop the
    // battle, unlike a formula that owes a number, though an error inside the script still does.
    if (r.empty())
        return std::nullopt;
    // The set is copied, because the object belongs to the script and the result list ends with
    // this call. A last value of another kind, nil included, is treated like no result.
    if (Game::PropertyData* pd = r.back().AsObject<Game::PropertyData>())
        return *pd;
    return std::nullopt;
}

float BattleFormula::CalWorldBossBasePhyAtk(uint32_t paramValue, const Protocol::ClientBattleHero& hero) {
    // Called while the battle entry builds its records, before any battle has made its types known.
    RegisterTypes();
    // The message is const and owned by the caller, so it is lent for this one call through a
    // handle that keeps nothing alive. The class registered for it has getters only, so the script
    // cannot change it through that handle.
    auto r = Formula("CalWorldBossBasePhyAtk",
                     {LuaValue(paramValue),
                      LuaValue::Shared(std::shared_ptr<Protocol::ClientBattleHero>(
                          std::shared_ptr<void>(), const_cast<Protocol::ClientBattleHero*>(&hero)))});
    float v = Last("CalWorldBossBasePhyAtk", r);
    return std::isfinite(v) ? v : 0.0f;
}

std::pair<uint8_t, uint8_t> BattleFormula::CalStarNum(const SoldierList& mine, const SoldierList& enemies,
                                                      int32_t rawCount, int32_t stageIndex,
                                                      int32_t stageCount, Model::EBattleEndType endType,
                                                      int32_t secondsLeft, int32_t starValue1,
                                                      int32_t starValue2) {
    // Both sides are passed as separate lists of fighters, the player's first, each in the order
    // of the C++ list. An empty side arrives as an empty list and not as nil.
    std::vector<LuaValue> a, b;
    for (auto* s : mine) a.push_back(LuaValue::Object(s));
    for (auto* s : enemies) b.push_back(LuaValue::Object(s));
    auto r = Formula("CalStarNum", {LuaValue(std::move(a)), LuaValue(std::move(b)), LuaValue(rawCount),
                                    LuaValue(stageIndex), LuaValue(stageCount), LuaValue(endType),
                                    LuaValue(secondsLeft), LuaValue(starValue1), LuaValue(starValue2)});
    // More lenient than Number: a missing result or one that is no number gives 0 and does not
    // stop the battle. Values are limited before the cast, so 300 becomes 255 and -2 becomes 0
    // instead of wrapping round.
    auto byte = [](const GameBase::Core::LuaResults& res, size_t i) -> uint8_t {
        if (i >= res.size() || !res[i].IsNumber())
            return 0;
        int64_t v = res[i].AsInteger();
        return static_cast<uint8_t>(std::clamp<int64_t>(v, 0, 255));
    };
    // Takes the first two results, not the last one as the other formulas do. A script that
    // returns just 3 gives the pair 3 and 0, and results after the second are ignored.
    return {byte(r, 0), byte(r, 1)};
}

}  // namespace Zel::Battle
