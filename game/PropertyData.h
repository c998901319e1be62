#pragma once

#include <tsl/ordered_map.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/EPropertyType.h"

namespace google::protobuf {
template <typename T>
class RepeatedPtrField;
}
namespace Zel::Protocol {
class Property;
}

namespace Zel::Game {

// The attribute set of heroes and soldiers, one number per EPropertyType, with arithmetic on whole sets.
class PropertyData {
public:
    // Every attribute 0.
    PropertyData() = default;

    float GetProperty(EPropertyType type) const;
    // Unknown types (Null, Unused6, beyond Max) are ignored.
    void SetProperty(EPropertyType type, float value);
    void Reset() { *this = PropertyData(); }

    // The attributes that are not 0, in the enumeration's order.
    tsl::ordered_map<EPropertyType, float> GetPropertiesNotZero() const;

    PropertyData operator+(const PropertyData& other) const;
    PropertyData operator-(const PropertyData& other) const;
    PropertyData operator*(const PropertyData& other) const;
    PropertyData operator*(float factor) const;
    // A zero divisor leaves the set as it is (logged): divisors come from tables and formulas.
    PropertyData operator/(float divisor) const;
    PropertyData& operator+=(const PropertyData& other) { return *this = *this + other; }
    bool operator==(const PropertyData& other) const;

    // The forms with a missing operand: an addition with one missing gives the other (none when both are);
    // a subtraction with either missing gives none.
    static std::optional<PropertyData> op_Addition(const PropertyData* a, const PropertyData* b);
    static std::optional<PropertyData> op_Subtraction(const PropertyData* a, const PropertyData* b);

    // base + add × level.
    static PropertyData CalProperty(const PropertyData& baseData, const PropertyData& addData, float level);

    // An attribute text as the server sends it with a battle hero: at least 41 decimal numbers separated by
    // ";" (empty pieces dropped), read by position; position 2 is not read and force, intelligence and
    // command stay 0. None for an empty text, a text with fewer than 41 pieces or a piece that is not a
    // number (logged).
    static std::optional<PropertyData> PasePropertyDataFromString(std::string_view text);

    // A bonus cell: items "type:baseValue:addValue:basePercent:addPercent" joined by ";"; "" or "0" for none.
    // Fills the four sets (reset first). Throws std::invalid_argument for an item that is not of that form or
    // whose type is not an attribute, so that a table row holding it is refused.
    static void PaseBasePvAddPvBasePpAddPpFromString(std::string_view cell, PropertyData& baseValue,
                                                     PropertyData& addValue, PropertyData& basePercent,
                                                     PropertyData& addPercent);

    // Server attribute records into a flat set and a percentage set by attribute number; records with a
    // number that is no attribute are skipped (logged).
    static void ReadProperties(const google::protobuf::RepeatedPtrField<Protocol::Property>& list,
                               PropertyData& base, PropertyData& per);

    static bool IsAttribute(uint32_t type);

    float force = 0;
    float intelligence = 0;
    float command = 0;
    float hpMax = 0;
    float basePhyAtk = 0;
    float basePhyDef = 0;
    float baseSkillDef = 0;
    float baseDodge = 0;
    float baseHit = 0;
    float baseCrit = 0;
    float baseCritDef = 0;
    float baseCritDam = 0;
    float baseHpRec = 0;
    float baseAngerRec = 0;
    float baseStartAddAnger = 0;
    float baseCureAtk = 0;
    float baseCureDef = 0;
    float baseAtkSpeed = 0;
    float baseAddSkillLv = 0;
    float baseHpEat = 0;
    float baseHp = 0;
    float baseFatal = 0;
    float basePhyReduce = 0;
    float baseMagReduce = 0;
    float baseTakeoffEquip = 0;
    float baseAtkHurtPVP = 0;
    float baseDefHurtPVP = 0;
    float baseAtkHurtWei = 0;
    float baseAtkHurtShu = 0;
    float baseAtkHurtWu = 0;
    float baseAtkHurtQunxiong = 0;
    float baseDefHurtWei = 0;
    float baseDefHurtShu = 0;
    float baseDefHurtWu = 0;
    float baseDefHurtQunxiong = 0;
    float baseAngerAdd = 0;
    float baseDaZhaoLv = 0;
    float baseHurtAdd = 0;
    float baseHurtReduce = 0;
    float baseHpGrow = 0;
    float basePhyAtkGrow = 0;
    float basePhyDefGrow = 0;
    float baseMagDefGrow = 0;

private:
    using Field = float PropertyData::*;
    // The field of every attribute number; null where the number has no attribute.
    static const std::array<Field, static_cast<size_t>(EPropertyType::Max)>& Fields();
    template <class Op>
    PropertyData Combine(const PropertyData& other, Op op) const;
};

}  // namespace Zel::Game
