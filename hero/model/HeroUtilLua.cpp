/*
 * Sums the costume-collection bonuses of a hero list and exposes property sets, hero rows and
 * heroes to Lua scripts. Registration goes through one bind function per type, and the HeroInfo
 * class serves as the sign that an interpreter has already been set up. Native objects reach
 * scripts as shared pointers, while property sets are handed over as fresh copies, so a script can
 * change a set without touching the hero data behind it. Argument errors are raised as LuaError
 * from the small Arg and SetArg helpers that the bound calls share.
 */
#include "hero/model/HeroUtilLua.h"

#include <utility>

#include "framework/lua/LuaClass.h"
#include "framework/lua/LuaInterpreter.h"
#include "hero/model/FashionData.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"

namespace Zel::Hero::Model {

using Game::PropertyData;
using GameBase::Core::LuaArgs;
using GameBase::Core::LuaClass;
using GameBase::Core::LuaError;
using GameBase::Core::LuaInterpreter;
using GameBase::Core::LuaResults;
using GameBase::Core::LuaValue;

// The bonus depends on the activation flag, not on the costume level, so an active costume at
// level 0 still takes part with its base values. Null heroes, heroes without a data row and
// costumes without a table row are skipped and add nothing.
std::array<PropertyData, 2> HeroUtilLua::GetFashionTotalCollectProperData(
    const std::vector<std::shared_ptr<HeroInfo>>& heroes) {
    std::array<PropertyData, 2> total;
    for (const auto& hero : heroes) {
        if (!hero || !hero->isActivateFashion || !hero->data)
            continue;
        auto row = FashionData::GetFashionData(hero->data->fashionID);
        if (!row)
            continue;
        const auto level = static_cast<float>(hero->fashionLv);
        // Flat values and percentages are summed apart, index 0 and index 1, because they use
        // different base and growth columns. Callers rely on this order.
        total[0] += PropertyData::CalProperty(row->collectBaseValue, row->collectAddValue, level);
        total[1] += PropertyData::CalProperty(row->collectBasePercent, row->collectAddPercent, level);
    }
    return total;
}

namespace {

using Field = float PropertyData::*;
// Maps each script name to a float member of PropertyData. BindPropertyData makes a getter and a
// setter from every row, so a new attribute needs only a row here to become readable and writable
// by name. The names are what scripts use, so renaming one breaks those scripts.
const std::pair<const char*, Field> kFields[] = {
    {"force", &PropertyData::force},
    {"intelligence", &PropertyData::intelligence},
    {"command", &PropertyData::command},
    {"hpMax", &PropertyData::hpMax},
    {"basePhyAtk", &PropertyData::basePhyAtk},
    {"basePhyDef", &PropertyData::basePhyDef},
    {"baseSkillDef", &PropertyData::baseSkillDef},
    {"baseDodge", &PropertyData::baseDodge},
    {"baseHit", &PropertyData::baseHit},
    {"baseCrit", &PropertyData::baseCrit},
    {"baseCritDef", &PropertyData::baseCritDef},
    {"baseCritDam", &PropertyData::baseCritDam},
    {"baseHpRec", &PropertyData::baseHpRec},
    {"baseAngerRec", &PropertyData::baseAngerRec},
    {"baseStartAddAnger", &PropertyData::baseStartAddAnger},
    {"baseCureAtk", &PropertyData::baseCureAtk},
    {"baseCureDef", &PropertyData::baseCureDef},
    {"baseAtkSpeed", &PropertyData::baseAtkSpeed},
    {"baseAddSkillLv", &PropertyData::baseAddSkillLv},
    {"baseHpEat", &PropertyData::baseHpEat},
    {"baseHp", &PropertyData::baseHp},
    {"baseFatal", &PropertyData::baseFatal},
    {"basePhyReduce", &PropertyData::basePhyReduce},
    {"baseMagReduce", &PropertyData::baseMagReduce},
    {"baseTakeoffEquip", &PropertyData::baseTakeoffEquip},
    {"baseAtkHurtPVP", &PropertyData::baseAtkHurtPVP},
    {"baseDefHurtPVP", &PropertyData::baseDefHurtPVP},
    {"baseAtkHurtWei", &PropertyData::baseAtkHurtWei},
    {"baseAtkHurtShu", &PropertyData::baseAtkHurtShu},
    {"baseAtkHurtWu", &PropertyData::baseAtkHurtWu},
    {"baseAtkHurtQunxiong", &PropertyData::baseAtkHurtQunxiong},
    {"baseDefHurtWei", &PropertyData::baseDefHurtWei},
    {"baseDefHurtShu", &PropertyData::baseDefHurtShu},
    {"baseDefHurtWu", &PropertyData::baseDefHurtWu},
    {"baseDefHurtQunxiong", &PropertyData::baseDefHurtQunxiong},
    {"baseAngerAdd", &PropertyData::baseAngerAdd},
    {"baseDaZhaoLv", &PropertyData::baseDaZhaoLv},
    {"baseHurtAdd", &PropertyData::baseHurtAdd},
    {"baseHurtReduce", &PropertyData::baseHurtReduce},
    {"baseHpGrow", &PropertyData::baseHpGrow},
    {"basePhyAtkGrow", &PropertyData::basePhyAtkGrow},
    {"basePhyDefGrow", &PropertyData::basePhyDefGrow},
    {"baseMagDefGrow", &PropertyData::baseMagDefGrow},
};

// The index counts from 0 but the message counts from 1, as Lua does: a missing index 1 of
// SetProperty reports "SetProperty: missing argument 2". The result refers into args and must not
// outlive the call.
const LuaValue& Arg(LuaArgs args, size_t index, const char* what) {
    if (index >= args.size())
        throw LuaError(std::string(what) + ": missing argument " + std::to_string(index + 1));
    return args[index];
}

// Takes the set by value and moves it into a new shared object, so what the script receives is
// independent of the source.
LuaValue NewSet(PropertyData value) {
    return LuaValue::Shared(std::make_shared<PropertyData>(std::move(value)));
}

// Returns a copy of the set, so an operator using it leaves the script's argument unchanged. A
// value of another type raises a LuaError with the position counted from 1.
PropertyData SetArg(LuaArgs args, size_t index, const char* what) {
    auto set = Arg(args, index, what).AsShared<PropertyData>();
    if (!set)
        throw LuaError(std::string(what) + ": argument " + std::to_string(index + 1) +
                       " is not a PropertyData");
    return *set;
}

// PropertyData: every attribute by field name (read/write), pd:GetProperty(type), pd:SetProperty(type, v),
// pd:Add(other), pd:Multiply(other), pd:Scale(factor) -> new sets; PropertyData.New() -> an empty set.
void BindPropertyData(LuaInterpreter& lua) {
    LuaClass cls = LuaClass::Of<PropertyData>("PropertyData");
    for (const auto& [name, field] : kFields) {
        // The member pointer is copied to a plain variable because C++17 does not let a lambda
        // capture a structured binding. Capturing by value also keeps it valid after the loop
        // ends.
        const Field f = field;
        cls.Get<PropertyData>(name, [f](PropertyData& p) { return LuaValue(p.*f); });
        // Writes go straight into the set the script holds. Lua numbers are narrowed to float
        // here.
        cls.Set<PropertyData>(
            name, [f](PropertyData& p, const LuaValue& v) { p.*f = static_cast<float>(v.AsNumber()); });
    }
    cls.Call<PropertyData>("GetProperty",
                           [](PropertyData& p, LuaArgs a) {
                               // Scripts pass the property type as the integer value of
                               // EPropertyType.
                               auto type =
                                   static_cast<Game::EPropertyType>(Arg(a, 0, "GetProperty").AsInteger());
                               return LuaResults{LuaValue(p.GetProperty(type))};
                           })
        .Call<PropertyData>("SetProperty",
                            [](PropertyData& p, LuaArgs a) {
                                auto type =
                                    static_cast<Game::EPropertyType>(Arg(a, 0, "SetProperty").AsInteger());
                                // Changes the set in place and returns nothing, unlike Add,
                                // Multiply and Scale, which leave their operands alone and return
                                // a new set.
                                p.SetProperty(type, static_cast<float>(Arg(a, 1, "SetProperty").AsNumber()));
                                return LuaResults{};
                            })
        .Call<PropertyData>(
            "Add", [](PropertyData& p, LuaArgs a) { return LuaResults{NewSet(p + SetArg(a, 0, "Add"))}; })
        .Call<PropertyData>(
            "Multiply",
            [](PropertyData& p, LuaArgs a) { return LuaResults{NewSet(p * SetArg(a, 0, "Multiply"))}; })
        .Call<PropertyData>("Scale", [](PropertyData& p, LuaArgs a) {
            // The factor is a single number applied to the set, where Multiply takes a second set
            // as its operand.
            return LuaResults{NewSet(p * static_cast<float>(Arg(a, 0, "Scale").AsNumber()))};
        });
    lua.RegisterClass(std::move(cls));
    // The same name is registered a second time as a static class, which carries New; the class
    // above carries the members of an existing set.
    LuaClass statics = LuaClass::Static("PropertyData");
    statics.StaticCall("New", [](LuaArgs) { return LuaResults{NewSet(PropertyData())}; });
    lua.RegisterClass(std::move(statics));
}

// A null row becomes nil in Lua. The const is cast away because the class is bound as plain
// HeroData. The shared table row stays unchanged only as long as BindHeroData registers no
// setters, so keep those bindings read-only.
LuaValue RowOf(const std::shared_ptr<const HeroData>& row) {
    return row ? LuaValue::Shared(std::const_pointer_cast<HeroData>(row)) : LuaValue();
}

// HeroData: id, baseStar, gradeVal, eCountry, heroType, propertyData (a copy),
// row:GetstrengthGrowByStar(star), row:GetIntelligenceGrowByStar(star), row:GetCommandGrowByStar(star)
void BindHeroData(LuaInterpreter& lua) {
    LuaClass cls = LuaClass::Of<HeroData>("HeroData");
    // The chain holds getters and growth lookups only. propertyData goes through NewSet because
    // PropertyData has setters, and a direct reference would let a script alter the row for every
    // hero using it.
    cls.Get<HeroData>("id", [](HeroData& d) { return LuaValue(d.id); })
        .Get<HeroData>("baseStar", [](HeroData& d) { return LuaValue(d.baseStar); })
        .Get<HeroData>("gradeVal", [](HeroData& d) { return LuaValue(d.gradeVal); })
        .Get<HeroData>("eCountry", [](HeroData& d) { return LuaValue(d.eCountry); })
        .Get<HeroData>("heroType", [](HeroData& d) { return LuaValue(d.heroType); })
        .Get<HeroData>("propertyData", [](HeroData& d) { return NewSet(d.propertyData); })
        .Call<HeroData>("GetstrengthGrowByStar",
                        [](HeroData& d, LuaArgs a) {
                            // The star arrives as a Lua integer and is converted to the unsigned
                            // type the growth lookup takes; a missing argument raises an error
                            // first.
                            auto star = static_cast<uint32_t>(Arg(a, 0, "GetstrengthGrowByStar").AsInteger());
                            return LuaResults{LuaValue(d.GetstrengthGrowByStar(star))};
                        })
        .Call<HeroData>("GetIntelligenceGrowByStar",
                        [](HeroData& d, LuaArgs a) {
                            auto star =
                                static_cast<uint32_t>(Arg(a, 0, "GetIntelligenceGrowByStar").AsInteger());
                            return LuaResults{LuaValue(d.GetIntelligenceGrowByStar(star))};
                        })
        .Call<HeroData>("GetCommandGrowByStar", [](HeroData& d, LuaArgs a) {
            auto star = static_cast<uint32_t>(Arg(a, 0, "GetCommandGrowByStar").AsInteger());
            return LuaResults{LuaValue(d.GetCommandGrowByStar(star))};
        });
    lua.RegisterClass(std::move(cls));
}

// HeroInfo (read only): id, guid, level, exp, StarLevel, StrengthenLevel, HuaShenLevel, WingLv, fashionLv,
// isActivateFashion, awakeLevel, power, data (HeroData or nil)
void BindHeroInfo(LuaInterpreter& lua) {
    LuaClass cls = LuaClass::Of<HeroInfo>("HeroInfo");
    // The script's id is the template id, shared by all heroes of one kind; guid identifies the
    // single hero.
    cls.Get<HeroInfo>("id", [](HeroInfo& h) { return LuaValue(h.TemplateId()); })
        .Get<HeroInfo>("guid", [](HeroInfo& h) { return LuaValue(h.guid); })
        .Get<HeroInfo>("level", [](HeroInfo& h) { return LuaValue(h.level); })
        .Get<HeroInfo>("exp", [](HeroInfo& h) { return LuaValue(h.exp); })
        .Get<HeroInfo>("StarLevel", [](HeroInfo& h) { return LuaValue(h.StarLevel()); })
        .Get<HeroInfo>("StrengthenLevel", [](HeroInfo& h) { return LuaValue(h.StrengthenLevel()); })
        .Get<HeroInfo>("HuaShenLevel", [](HeroInfo& h) { return LuaValue(h.HuaShenLevel()); })
        .Get<HeroInfo>("WingLv", [](HeroInfo& h) { return LuaValue(h.WingLv()); })
        .Get<HeroInfo>("fashionLv", [](HeroInfo& h) { return LuaValue(h.fashionLv); })
        .Get<HeroInfo>("isActivateFashion", [](HeroInfo& h) { return LuaValue(h.isActivateFashion); })
        .Get<HeroInfo>("awakeLevel", [](HeroInfo& h) { return LuaValue(h.awakeLevel); })
        .Get<HeroInfo>("power", [](HeroInfo& h) { return LuaValue(h.power); })
        .Get<HeroInfo>("data", [](HeroInfo& h) { return RowOf(h.data); });
    lua.RegisterClass(std::move(cls));
}

// HeroUtilLua.GetFashionTotalCollectProperData(heroes) -> value set, percent set (heroes: an array of
// HeroInfo; other entries are skipped)
void BindHeroUtilLua(LuaInterpreter& lua) {
    LuaClass statics = LuaClass::Static("HeroUtilLua");
    statics.StaticCall("GetFashionTotalCollectProperData", [](LuaArgs a) {
        // A missing or nil argument leaves the list empty, and the script still gets two sets with
        // no bonus added. Entries that are not a HeroInfo convert to null and are dropped.
        std::vector<std::shared_ptr<HeroInfo>> heroes;
        if (!a.empty() && !a[0].IsNil())
            for (const LuaValue& v : LuaInterpreter::Instance()->ArrayItems(a[0]))
                if (auto hero = v.AsShared<HeroInfo>())
                    heroes.push_back(std::move(hero));
        auto sets = HeroUtilLua::GetFashionTotalCollectProperData(heroes);
        // Returned as two separate Lua results, values first and percentages second, not as one
        // table.
        return LuaResults{NewSet(sets[0]), NewSet(sets[1])};
    });
    lua.RegisterClass(std::move(statics));
}

}  // namespace

void HeroUtilLua::Register(LuaInterpreter& interpreter) {
    // HeroInfo stands for the whole group: once its class is found, none of the four binds runs
    // again. Repeated calls are therefore cheap and do not register a class twice.
    if (interpreter.FindClass(typeid(HeroInfo)))
        return;
    BindPropertyData(interpreter);
    BindHeroData(interpreter);
    BindHeroInfo(interpreter);
    BindHeroUtilLua(interpreter);
}

void HeroUtilLua::EnsureRegistered() {
    // Does nothing while there is no interpreter, so a later call is needed once one exists.
    if (LuaInterpreter* interpreter = LuaInterpreter::Instance())
        Register(*interpreter);
}

}  // namespace Zel::Hero::Model
