/*
 * Makes the hero proxy, the monster and fashion rows and three enumerations readable from Lua.
 * Each Bind function describes one C++ type to the interpreter: getters and calls on its objects
 * first, then a static table under the same name through which scripts get hold of an object.
 * Arguments pass through IdArg or RowId, which raise a Lua error for a missing or negative id, and
 * results pass through small helpers that turn a null pointer into nil. RegisterHeroScriptTypes
 * hands the whole set over as one callback that takes the interpreter to fill.
 */
#include "hero/model/HeroScriptTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/lua/LuaBindings.h"
#include "framework/lua/LuaClass.h"
#include "framework/lua/LuaInterpreter.h"
#include "framework/lua/LuaValue.h"
#include "game/PropertyData.h"
#include "hero/model/FashionData.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/HeroUtilLua.h"
#include "hero/model/MonsterData.h"
#include "hero/model/SkillData.h"

namespace Zel::Hero::Model {

namespace {

using GameBase::Core::LuaArgs;
using GameBase::Core::LuaClass;
using GameBase::Core::LuaError;
using GameBase::Core::LuaInterpreter;
using GameBase::Core::LuaResults;
using GameBase::Core::LuaValue;

// Reads the id from the first argument; the object of a proxy:GetHero(id) call arrives separately,
// so args[0] is the id and not the proxy. The name in what opens the error text, so that the
// script's author sees which call failed.
uint64_t IdArg(LuaArgs args, const char* what) {
    if (args.empty())
        throw LuaError(std::string(what) + ": missing argument 1");
    const int64_t id = args[0].AsInteger();
    // Checked before the cast, because -1 would turn into 18446744073709551615 and look like a
    // valid, merely unknown id.
    if (id < 0)
        throw LuaError(std::string(what) + ": a hero id is not negative");
    return static_cast<uint64_t>(id);
}

// The script receives the shared pointer itself and not a copy of the hero. It therefore sees
// later changes to that object, and an object it still holds lives on after the proxy has dropped
// it. A hero that is not owned becomes nil.
LuaValue HeroOf(HeroProxy::Hero hero) {
    return hero ? LuaValue::Shared(std::move(hero)) : LuaValue();
}

// HeroProxy.instance -> HeroProxy|nil; proxy.Count; proxy:GetHero(id) -> HeroInfo|nil;
// proxy:GetHeroByDataID(id); proxy:IsAlreadyHaveHero(id); proxy:GetHeroeIDsList() -> array of ids;
// proxy:GetHeroesList() -> array of HeroInfo
void BindHeroProxy(LuaInterpreter& lua) {
    // Nothing bound here changes the collection: a script can count, look up and list heroes,
    // while setters such as SetLevel are left to C++. Count is a getter and is read without
    // parentheses; the others are calls.
    LuaClass cls = LuaClass::Of<HeroProxy>("HeroProxy");
    cls.Get<HeroProxy>("Count", [](HeroProxy& p) { return LuaValue(static_cast<uint64_t>(p.Count())); })
        .Call<HeroProxy>(
            "GetHero",
            [](HeroProxy& p, LuaArgs a) { return LuaResults{HeroOf(p.GetHero(IdArg(a, "GetHero")))}; })
        .Call<HeroProxy>("GetHeroByDataID",
                         [](HeroProxy& p, LuaArgs a) {
                             return LuaResults{HeroOf(
                                 p.GetHeroByDataID(static_cast<uint32_t>(IdArg(a, "GetHeroByDataID"))))};
                         })
        .Call<HeroProxy>("IsAlreadyHaveHero",
                         [](HeroProxy& p, LuaArgs a) {
                             return LuaResults{LuaValue(p.IsAlreadyHaveHero(IdArg(a, "IsAlreadyHaveHero")))};
                         })
        .Call<HeroProxy>("GetHeroeIDsList",
                         [](HeroProxy& p, LuaArgs) {
                             // The array is built anew for each call, so a script may sort or
                             // change it without touching the order of the model.
                             std::vector<LuaValue> ids;
                             for (uint32_t id : p.GetHeroeIDsList()) ids.emplace_back(id);
                             return LuaResults{LuaValue(std::move(ids))};
                         })
        .Call<HeroProxy>("GetHeroesList", [](HeroProxy& p, LuaArgs) {
            std::vector<LuaValue> heroes;
            // GetHeroesList returns a new vector, which lives until the loop ends. Moving the
            // pointers out of it saves reference counting and leaves those in the model alone.
            for (HeroProxy::Hero& h : p.GetHeroesList()) heroes.push_back(HeroOf(std::move(h)));
            return LuaResults{LuaValue(std::move(heroes))};
        });
    lua.RegisterClass(std::move(cls));
    // The class above serves the objects, this one the name HeroProxy itself; both are registered
    // under the same name.
    LuaClass statics = LuaClass::Static("HeroProxy");
    // The instance is looked up inside the getter, not captured at registration, so the binding
    // may be made before a proxy exists. The pointer is thread_local, so the getter sees the proxy
    // of the thread that runs it.
    statics.StaticGet("instance", [] { return LuaValue::Object(HeroProxy::instance); });
    lua.RegisterClass(std::move(statics));
}

// Copies the set so that a script cannot alter the table row behind it. Each read of such a field
// makes another copy: a change made to row.propertyData is gone at the next read, and a loop does
// better to keep the set in a local.
LuaValue Set(const Game::PropertyData& value) {
    return LuaValue::Shared(std::make_shared<Game::PropertyData>(value));
}

// Copies a list of numbers into a Lua array. It serves lists that are not ids as well, such as
// skillLevelArr and strengCostNum.
LuaValue Ids(const std::vector<uint32_t>& list) {
    return LuaValue(std::vector<LuaValue>(list.begin(), list.end()));
}

// Gives the script the shared row itself, or nil for a null pointer. The getters take a non-const
// Row&, which is why const is cast away; the row is still the one that C++ code reads, so a
// binding for it must only read or hand out copies, as Set and Ids do.
template <class Row>
LuaValue RowOf(std::shared_ptr<const Row> row) {
    return row ? LuaValue::Shared(std::const_pointer_cast<Row>(std::move(row))) : LuaValue();
}

// Narrows an id to the 32 bits of a row id. A larger one becomes 0 instead of losing its upper
// bits: 4294967297 would otherwise be cut to 1 and fetch the row of another id.
uint32_t RowId(LuaArgs args, const char* what) {
    const int64_t id = static_cast<int64_t>(IdArg(args, what));
    return id > UINT32_MAX ? 0 : static_cast<uint32_t>(id);
}

// MonsterData.GetMonsterData(id) -> MonsterData|nil; row.id, monsterNameWordsId, monsterLv, model,
// weaponModel, UseHeroModel, eCountry, gender, heroType, soundEx, outLine, modelSize, footHalo, iconAtlas,
// iconName, halfBody, skillIdArr, skillLevelArr, normalSkillId, daZhaoId, baseAtkInterval, isBoss,
// propertyData (a copy)
void BindMonsterData(LuaInterpreter& lua) {
    using M = MonsterData;
    LuaClass cls = LuaClass::Of<M>("MonsterData");
    cls.Get<M>("id", [](M& d) { return LuaValue(d.id); })
        .Get<M>("monsterNameWordsId", [](M& d) { return LuaValue(d.monsterNameWordsId); })
        .Get<M>("monsterLv", [](M& d) { return LuaValue(d.monsterLv); })
        .Get<M>("model", [](M& d) { return LuaValue(d.model); })
        .Get<M>("weaponModel", [](M& d) { return LuaValue(d.weaponModel); })
        .Get<M>("UseHeroModel", [](M& d) { return LuaValue(d.UseHeroModel); })
        .Get<M>("eCountry", [](M& d) { return LuaValue(d.eCountry); })
        .Get<M>("gender", [](M& d) { return LuaValue(d.gender); })
        .Get<M>("heroType", [](M& d) { return LuaValue(d.heroType); })
        .Get<M>("soundEx", [](M& d) { return LuaValue(d.soundEx); })
        .Get<M>("outLine", [](M& d) { return LuaValue(d.outLine); })
        .Get<M>("modelSize", [](M& d) { return LuaValue(d.modelSize); })
        .Get<M>("footHalo", [](M& d) { return LuaValue(d.footHalo); })
        .Get<M>("iconAtlas", [](M& d) { return LuaValue(d.iconAtlas); })
        .Get<M>("iconName", [](M& d) { return LuaValue(d.iconName); })
        .Get<M>("halfBody", [](M& d) { return LuaValue(d.halfBody); })
        .Get<M>("skillIdArr", [](M& d) { return Ids(d.skillIdArr); })
        .Get<M>("skillLevelArr", [](M& d) { return Ids(d.skillLevelArr); })
        .Get<M>("normalSkillId", [](M& d) { return LuaValue(d.normalSkillId); })
        .Get<M>("daZhaoId", [](M& d) { return LuaValue(d.daZhaoId); })
        .Get<M>("baseAtkInterval", [](M& d) { return LuaValue(d.baseAtkInterval); })
        .Get<M>("isBoss", [](M& d) { return LuaValue(d.isBoss); })
        .Get<M>("propertyData", [](M& d) { return Set(d.propertyData); });
    lua.RegisterClass(std::move(cls));
    LuaClass statics = LuaClass::Static("MonsterData");
    // Called with a dot, as there is no object. A missing or negative id raises an error, whereas
    // an id without a row gives nil, so scripts have to check the result.
    statics.StaticCall("GetMonsterData", [](LuaArgs a) {
        return LuaResults{RowOf(M::GetMonsterData(RowId(a, "GetMonsterData")))};
    });
    lua.RegisterClass(std::move(statics));
}

// FashionData.GetFashionData(id) -> FashionData|nil; row.id, itemID, strengCostItemID, strengCostNum and the
// attribute sets (copies) contentBaseValue, contentAddValue, contentBasePercent, contentAddPercent,
// collectBaseValue, collectAddValue, collectBasePercent, collectAddPercent
void BindFashionData(LuaInterpreter& lua) {
    using F = FashionData;
    LuaClass cls = LuaClass::Of<F>("FashionData");
    cls.Get<F>("id", [](F& d) { return LuaValue(d.id); })
        .Get<F>("itemID", [](F& d) { return LuaValue(d.itemID); })
        .Get<F>("strengCostItemID", [](F& d) { return LuaValue(d.strengCostItemID); })
        .Get<F>("strengCostNum", [](F& d) { return Ids(d.strengCostNum); })
        .Get<F>("contentBaseValue", [](F& d) { return Set(d.contentBaseValue); })
        .Get<F>("contentAddValue", [](F& d) { return Set(d.contentAddValue); })
        .Get<F>("contentBasePercent", [](F& d) { return Set(d.contentBasePercent); })
        .Get<F>("contentAddPercent", [](F& d) { return Set(d.contentAddPercent); })
        .Get<F>("collectBaseValue", [](F& d) { return Set(d.collectBaseValue); })
        .Get<F>("collectAddValue", [](F& d) { return Set(d.collectAddValue); })
        .Get<F>("collectBasePercent", [](F& d) { return Set(d.collectBasePercent); })
        .Get<F>("collectAddPercent", [](F& d) { return Set(d.collectAddPercent); });
    lua.RegisterClass(std::move(cls));
    LuaClass statics = LuaClass::Static("FashionData");
    // Follows the same rules as GetMonsterData: an error for a missing or negative id, nil for an
    // unknown one.
    statics.StaticCall("GetFashionData", [](LuaArgs a) {
        return LuaResults{RowOf(F::GetFashionData(RowId(a, "GetFashionData")))};
    });
    lua.RegisterClass(std::move(statics));
}

// The hero model's enumerations, as tables of their values by name.
void BindHeroEnumerations(LuaInterpreter& lua) {
    {
        // The numbers come from the C++ enumeration, so renumbering it needs no change here, but a
        // new enumerator reaches the scripts only when a line is added. Each block has its own e,
        // because registering moves the table away.
        LuaClass e = LuaClass::Static("ECountry");
        e.Constant("Null", LuaValue(static_cast<int64_t>(ECountry::Null)));
        e.Constant("Wei", LuaValue(static_cast<int64_t>(ECountry::Wei)));
        e.Constant("Shu", LuaValue(static_cast<int64_t>(ECountry::Shu)));
        e.Constant("Wu", LuaValue(static_cast<int64_t>(ECountry::Wu)));
        e.Constant("QunXiong", LuaValue(static_cast<int64_t>(ECountry::QunXiong)));
        e.Constant("WeiLai", LuaValue(static_cast<int64_t>(ECountry::WeiLai)));
        lua.RegisterClass(std::move(e));
    }
    {
        LuaClass e = LuaClass::Static("ESkillType");
        e.Constant("Null", LuaValue(static_cast<int64_t>(ESkillType::Null)));
        e.Constant("NormalAtk", LuaValue(static_cast<int64_t>(ESkillType::NormalAtk)));
        e.Constant("Passive", LuaValue(static_cast<int64_t>(ESkillType::Passive)));
        e.Constant("Initiative", LuaValue(static_cast<int64_t>(ESkillType::Initiative)));
        e.Constant("Condition", LuaValue(static_cast<int64_t>(ESkillType::Condition)));
        e.Constant("Combination", LuaValue(static_cast<int64_t>(ESkillType::Combination)));
        e.Constant("DaZhao", LuaValue(static_cast<int64_t>(ESkillType::DaZhao)));
        e.Constant("RefineSkill", LuaValue(static_cast<int64_t>(ESkillType::RefineSkill)));
        lua.RegisterClass(std::move(e));
    }
    {
        // The countries have other names here than in ECountry (WeiGuo for Wei), and nothing in
        // this code ties the numbers of the two together. Scripts should take each value from its
        // own table.
        LuaClass e = LuaClass::Static("ESkillReceiverFilter3");
        e.Constant("Null", LuaValue(static_cast<int64_t>(ESkillReceiverFilter3::Null)));
        e.Constant("Self", LuaValue(static_cast<int64_t>(ESkillReceiverFilter3::Self)));
        e.Constant("All", LuaValue(static_cast<int64_t>(ESkillReceiverFilter3::All)));
        e.Constant("WeiGuo", LuaValue(static_cast<int64_t>(ESkillReceiverFilter3::WeiGuo)));
        e.Constant("ShuGuo", LuaValue(static_cast<int64_t>(ESkillReceiverFilter3::ShuGuo)));
        e.Constant("WuGuo", LuaValue(static_cast<int64_t>(ESkillReceiverFilter3::WuGuo)));
        e.Constant("QunXiong", LuaValue(static_cast<int64_t>(ESkillReceiverFilter3::QunXiong)));
        e.Constant("WeiLai", LuaValue(static_cast<int64_t>(ESkillReceiverFilter3::WeiLai)));
        lua.RegisterClass(std::move(e));
    }
}

}  // namespace

void RegisterHeroScriptTypes() {
    // The callback captures nothing and builds its classes anew on each run, so it can serve
    // several interpreters.
    GameBase::Core::AddExposedTypes("HeroModel", [](LuaInterpreter& lua) {
        HeroUtilLua::Register(lua);
        BindHeroProxy(lua);
        BindMonsterData(lua);
        BindFashionData(lua);
        BindHeroEnumerations(lua);
    });
}

}  // namespace Zel::Hero::Model
