#include "hero/model/HeroScriptTypes.h"

#include <cstdint>
#include <string>
#include <vector>

#include "framework/lua/LuaBindings.h"
#include "framework/lua/LuaClass.h"
#include "framework/lua/LuaInterpreter.h"
#include "framework/lua/LuaValue.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/HeroUtilLua.h"
#include "hero/model/SkillData.h"

namespace Zel::Hero::Model {

namespace {

using GameBase::Core::LuaArgs;
using GameBase::Core::LuaClass;
using GameBase::Core::LuaError;
using GameBase::Core::LuaInterpreter;
using GameBase::Core::LuaResults;
using GameBase::Core::LuaValue;

uint64_t IdArg(LuaArgs args, const char* what) {
    if (args.empty())
        throw LuaError(std::string(what) + ": missing argument 1");
    const int64_t id = args[0].AsInteger();
    if (id < 0)
        throw LuaError(std::string(what) + ": a hero id is not negative");
    return static_cast<uint64_t>(id);
}

LuaValue HeroOf(HeroProxy::Hero hero) {
    return hero ? LuaValue::Shared(std::move(hero)) : LuaValue();
}

// HeroProxy.instance -> HeroProxy|nil; proxy.Count; proxy:GetHero(id) -> HeroInfo|nil;
// proxy:GetHeroByDataID(id); proxy:IsAlreadyHaveHero(id); proxy:GetHeroeIDsList() -> array of ids;
// proxy:GetHeroesList() -> array of HeroInfo
void BindHeroProxy(LuaInterpreter& lua) {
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
                             std::vector<LuaValue> ids;
                             for (uint32_t id : p.GetHeroeIDsList()) ids.emplace_back(id);
                             return LuaResults{LuaValue(std::move(ids))};
                         })
        .Call<HeroProxy>("GetHeroesList", [](HeroProxy& p, LuaArgs) {
            std::vector<LuaValue> heroes;
            for (HeroProxy::Hero& h : p.GetHeroesList()) heroes.push_back(HeroOf(std::move(h)));
            return LuaResults{LuaValue(std::move(heroes))};
        });
    lua.RegisterClass(std::move(cls));
    LuaClass statics = LuaClass::Static("HeroProxy");
    statics.StaticGet("instance", [] { return LuaValue::Object(HeroProxy::instance); });
    lua.RegisterClass(std::move(statics));
}

// The hero model's enumerations, as tables of their values by name.
void BindHeroEnumerations(LuaInterpreter& lua) {
    {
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
    GameBase::Core::AddExposedTypes("HeroModel", [](LuaInterpreter& lua) {
        HeroUtilLua::Register(lua);
        BindHeroProxy(lua);
        BindHeroEnumerations(lua);
    });
}

}  // namespace Zel::Hero::Model
