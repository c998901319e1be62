/*
 * Treats a set of attributes as one value: Fields maps an attribute number to the float member
 * holding it, and access, arithmetic, comparison and parsing go through that table. A number
 * without a member reads as 0 and ignores writes, so code that must notice a bad number asks
 * IsAttribute first. The parsers fail differently: a bad attribute text is logged and dropped
 * whole, a malformed bonus cell throws, and a protocol record with an unknown number is skipped
 * while the others are kept.
 */
#include "game/PropertyData.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/log/MDebug.h"
#include "game/CSVCells.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::Game {

using GameBase::MDebug;

namespace {
constexpr size_t kCount = static_cast<size_t>(EPropertyType::Max);
// The attribute text holds at least this many numbers.
constexpr size_t kTextPieces = 41;
// Position p of the attribute text is attribute number p + 4.
constexpr uint32_t kTextOffset = 4;
// This piece would be attribute 2 + 4 = 6. It is passed over before parsing, so it need not be a
// number.
constexpr size_t kUnreadPosition = 2;
}  // namespace

// The table is built once, on first use, and indexed by the enum's value. An attribute left out of
// it stays null and drops out everywhere: it reads as 0, and sums, comparisons and parsers pass it
// by. A new attribute therefore needs its own line here.
const std::array<PropertyData::Field, kCount>& PropertyData::Fields() {
    static const std::array<Field, kCount> fields = [] {
        // The braces set every slot to null, which is what marks a number as having no member.
        std::array<Field, kCount> f{};
        auto at = [&f](EPropertyType t, Field field) { f[static_cast<size_t>(t)] = field; };
        using T = EPropertyType;
        at(T::Force, &PropertyData::force);
        at(T::Intelligence, &PropertyData::intelligence);
        at(T::Command, &PropertyData::command);
        at(T::HpMax, &PropertyData::hpMax);
        at(T::PhyAtk, &PropertyData::basePhyAtk);
        at(T::PhyDef, &PropertyData::basePhyDef);
        at(T::MagDef, &PropertyData::baseSkillDef);
        at(T::DodgeLv, &PropertyData::baseDodge);
        at(T::HitLv, &PropertyData::baseHit);
        at(T::BaseCrit, &PropertyData::baseCrit);
        at(T::BaseCritDef, &PropertyData::baseCritDef);
        at(T::CritDam, &PropertyData::baseCritDam);
        at(T::HpRec, &PropertyData::baseHpRec);
        at(T::AngerRec, &PropertyData::baseAngerRec);
        at(T::StartAddAnger, &PropertyData::baseStartAddAnger);
        at(T::CureAtk, &PropertyData::baseCureAtk);
        at(T::CureDef, &PropertyData::baseCureDef);
        at(T::AtkSpeed, &PropertyData::baseAtkSpeed);
        at(T::AddSkillLv, &PropertyData::baseAddSkillLv);
        at(T::HpEat, &PropertyData::baseHpEat);
        at(T::Hp, &PropertyData::baseHp);
        at(T::Fatal, &PropertyData::baseFatal);
        at(T::PhyReduce, &PropertyData::basePhyReduce);
        at(T::MagReduce, &PropertyData::baseMagReduce);
        at(T::TakeoffEquip, &PropertyData::baseTakeoffEquip);
        at(T::AtkHurtPVP, &PropertyData::baseAtkHurtPVP);
        at(T::DefHurtPVP, &PropertyData::baseDefHurtPVP);
        at(T::AtkHurtWei, &PropertyData::baseAtkHurtWei);
        at(T::AtkHurtShu, &PropertyData::baseAtkHurtShu);
        at(T::AtkHurtWu, &PropertyData::baseAtkHurtWu);
        at(T::AtkHurtQunxiong, &PropertyData::baseAtkHurtQunxiong);
        at(T::DefHurtWei, &PropertyData::baseDefHurtWei);
        at(T::DefHurtShu, &PropertyData::baseDefHurtShu);
        at(T::DefHurtWu, &PropertyData::baseDefHurtWu);
        at(T::DefHurtQunxiong, &PropertyData::baseDefHurtQunxiong);
        at(T::AngerAdd, &PropertyData::baseAngerAdd);
        at(T::DaZhaoLv, &PropertyData::baseDaZhaoLv);
        at(T::HurtAdd, &PropertyData::baseHurtAdd);
        at(T::HurtReduce, &PropertyData::baseHurtReduce);
        at(T::HpGrow, &PropertyData::baseHpGrow);
        at(T::PhyAtkGrow, &PropertyData::basePhyAtkGrow);
        at(T::PhyDefGrow, &PropertyData::basePhyDefGrow);
        at(T::MagDefGrow, &PropertyData::baseMagDefGrow);
        return f;
    }();
    return fields;
}

bool PropertyData::IsAttribute(uint32_t type) {
    // The range test must come first, since it keeps the index inside the array for numbers read
    // from data.
    return type < kCount && Fields()[type] != nullptr;
}

float PropertyData::GetProperty(EPropertyType type) const {
    const auto index = static_cast<uint32_t>(type);
    return IsAttribute(index) ? this->*Fields()[index] : 0.0f;
}

void PropertyData::SetProperty(EPropertyType type, float value) {
    const auto index = static_cast<uint32_t>(type);
    if (IsAttribute(index))
        this->*Fields()[index] = value;
}

// Lists the attributes in ascending number order; negative values are included, as only an exact 0
// is left out.
tsl::ordered_map<EPropertyType, float> PropertyData::GetPropertiesNotZero() const {
    tsl::ordered_map<EPropertyType, float> result;
    for (size_t i = 0; i < kCount; ++i)
        if (Fields()[i] && this->*Fields()[i] != 0.0f)
            result.emplace(static_cast<EPropertyType>(i), this->*Fields()[i]);
    return result;
}

// Applies `op` member by member to this set and `other`. The result starts as a default
// PropertyData, and only members found in the table are written.
template <class Op>
PropertyData PropertyData::Combine(const PropertyData& other, Op op) const {
    PropertyData result;
    for (Field field : Fields())
        if (field)
            result.*field = op(this->*field, other.*field);
    return result;
}

PropertyData PropertyData::operator+(const PropertyData& other) const {
    return Combine(other, [](float a, float b) { return a + b; });
}

PropertyData PropertyData::operator-(const PropertyData& other) const {
    return Combine(other, [](float a, float b) { return a - b; });
}

PropertyData PropertyData::operator*(const PropertyData& other) const {
    return Combine(other, [](float a, float b) { return a * b; });
}

PropertyData PropertyData::operator*(float factor) const {
    // The one-argument operators reuse Combine by passing this set as its own partner and ignoring
    // the second value.
    return Combine(*this, [factor](float a, float) { return a * factor; });
}

PropertyData PropertyData::operator/(float divisor) const {
    // Without this test a float division by zero would spread infinities or NaNs through the whole
    // set.
    if (divisor == 0.0f) {
        MDebug::LogWarning("PropertyData divided by 0: left unchanged");
        return *this;
    }
    return Combine(*this, [divisor](float a, float) { return a / divisor; });
}

bool PropertyData::operator==(const PropertyData& other) const {
    for (Field field : Fields())
        if (field && this->*field != other.*field)
            return false;
    return true;
}

// A missing operand counts as nothing to add, so the other one comes back unchanged; the result is
// empty only when both are missing.
std::optional<PropertyData> PropertyData::op_Addition(const PropertyData* a, const PropertyData* b) {
    if (!a && !b)
        return std::nullopt;
    if (!a)
        return *b;
    if (!b)
        return *a;
    return *a + *b;
}

// Unlike the addition, this needs both operands: one missing side gives no result, not the other
// side or its negative.
std::optional<PropertyData> PropertyData::op_Subtraction(const PropertyData* a, const PropertyData* b) {
    if (!a || !b)
        return std::nullopt;
    return *a - *b;
}

PropertyData PropertyData::CalProperty(const PropertyData& baseData, const PropertyData& addData,
                                       float level) {
    // The growth is multiplied by the full level, so level 1 already adds it once: base 100 with
    // growth 5 gives 150 at level 10.
    return baseData + addData * level;
}

std::optional<PropertyData> PropertyData::PasePropertyDataFromString(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    std::vector<std::string_view> pieces = CSVCells::Split(text, ";");
    // Too few pieces reject the text as a whole. Pieces beyond the 41st are accepted but never
    // looked at, so a longer text still parses.
    if (pieces.size() < kTextPieces) {
        MDebug::LogWarning("attribute text with " + std::to_string(pieces.size()) + " of " +
                           std::to_string(kTextPieces) + " numbers ignored");
        return std::nullopt;
    }
    PropertyData data;
    for (size_t position = 0; position < kTextPieces; ++position) {
        if (position == kUnreadPosition)
            continue;
        auto value = CSVCells::TryParse<float>(pieces[position]);
        if (!value) {
            MDebug::LogWarning("attribute text: piece " + std::to_string(position) + " \"" +
                               std::string(pieces[position]) + "\" is not a number; text ignored");
            // One bad piece discards the values already read, so a caller gets a full set or none.
            return std::nullopt;
        }
        // Positions 0 to 40 become attributes 4 to 44; SetProperty silently ignores a number that
        // has no member.
        data.SetProperty(static_cast<EPropertyType>(position + kTextOffset), *value);
    }
    return data;
}

// Splits a bonus cell into four sets, one for each value after the type. The items
// "N:10:1:0:0;N:20:0:0:0", with N a known attribute, add 10 and 20 to the same base value and 1 to
// the add value.
void PropertyData::PaseBasePvAddPvBasePpAddPpFromString(std::string_view cell, PropertyData& baseValue,
                                                        PropertyData& addValue, PropertyData& basePercent,
                                                        PropertyData& addPercent) {
    // Values are gathered here and handed over only at the end, so an exception midway leaves the
    // caller's four sets as they were.
    PropertyData parsed[4];
    // A cell of just "0" means no bonus; it would fail the five-part test below, so it skips the
    // parsing.
    if (cell != "0") {
        for (std::string_view item : CSVCells::Split(cell, ";")) {
            std::vector<std::string_view> parts = CSVCells::Split(item, ":");
            if (parts.size() != 5)
                throw std::invalid_argument("attribute bonus \"" + std::string(item) +
                                            "\" is not type:bv:av:bp:ap");
            const uint32_t type = CSVCells::Parse<uint32_t>(parts[0]);
            // The number is checked explicitly because SetProperty would drop an unknown one
            // without a sign.
            if (!IsAttribute(type))
                throw std::invalid_argument("attribute bonus \"" + std::string(item) + "\": no attribute " +
                                            std::to_string(type));
            // A type named twice counts twice.
            const auto attribute = static_cast<EPropertyType>(type);
            // Part 0 is the type, so value k sits in part k + 1 and goes to set k.
            for (size_t k = 0; k < 4; ++k)
                parsed[k].SetProperty(
                    attribute, parsed[k].GetProperty(attribute) + CSVCells::Parse<float>(parts[k + 1]));
        }
    }
    baseValue = parsed[0];
    addValue = parsed[1];
    basePercent = parsed[2];
    addPercent = parsed[3];
}

// Writes into the caller's sets without clearing them: attributes absent from the list keep their
// former values, so pass fresh sets if none should remain.
void PropertyData::ReadProperties(const google::protobuf::RepeatedPtrField<Protocol::Property>& list,
                                  PropertyData& base, PropertyData& per) {
    for (const Protocol::Property& p : list) {
        if (!IsAttribute(p.index())) {
            MDebug::LogWarning("attribute record with unknown number " + std::to_string(p.index()) +
                               " skipped");
            continue;
        }
        // Values are assigned, not added, so the last record wins when a number occurs twice.
        base.SetProperty(static_cast<EPropertyType>(p.index()), p.base());
        per.SetProperty(static_cast<EPropertyType>(p.index()), p.per());
    }
}

}  // namespace Zel::Game
