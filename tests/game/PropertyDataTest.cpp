/*
 * Checks the set of character attributes: arithmetic on whole sets, access by field name and by
 * number, and the three sources that fill a set, namely attribute text, bonus cells and server
 * records. The sources differ in how strict they are. Broken attribute text gives no result, a
 * broken bonus cell throws, and an unknown server record is skipped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/PropertyData.h"
#include "protocol/proto/shared_records.pb.h"

namespace {

using Zel::Game::EPropertyType;
using Zel::Game::PropertyData;

// Attributes that are not named stay 0, so comparing with such a set also checks that nothing else
// was filled.
PropertyData Set(std::initializer_list<std::pair<EPropertyType, float>> values) {
    PropertyData p;
    for (auto [type, value] : values) p.SetProperty(type, value);
    return p;
}

// 41 numbers: position p holds p * 10 + 1, so every position is told apart.
std::string AttributeText(size_t pieces = 41) {
    std::string text;
    // Each number is followed by a semicolon, the last one too: two pieces give "1;11;".
    for (size_t p = 0; p < pieces; ++p) text += std::to_string(p * 10 + 1) + ";";
    return text;
}

TEST(PropertyData, WholeSetArithmetic) {
    // The two sets overlap in HpMax and Force only. PhyAtk is missing from the second and AtkSpeed
    // from the first, which shows that a missing attribute counts as 0.
    const PropertyData a =
        Set({{EPropertyType::HpMax, 100}, {EPropertyType::PhyAtk, 20}, {EPropertyType::Force, 3}});
    const PropertyData b =
        Set({{EPropertyType::HpMax, 50}, {EPropertyType::AtkSpeed, 2}, {EPropertyType::Force, 2}});
    // Two results are easy to misread. The product loses PhyAtk and AtkSpeed, because each is
    // multiplied by 0. Growth is multiplied by the level before it is added, so HpMax is 100 + 50
    // * 3 = 250 and Force is 3 + 2 * 3 = 9.
    struct Case {
        const char* name;
        PropertyData got;
        PropertyData want;
    } cases[] = {
        {"sum", a + b,
         Set({{EPropertyType::HpMax, 150},
              {EPropertyType::PhyAtk, 20},
              {EPropertyType::AtkSpeed, 2},
              {EPropertyType::Force, 5}})},
        {"difference", a - b,
         Set({{EPropertyType::HpMax, 50},
              {EPropertyType::PhyAtk, 20},
              {EPropertyType::AtkSpeed, -2},
              {EPropertyType::Force, 1}})},
        {"product of sets", a * b, Set({{EPropertyType::HpMax, 5000}, {EPropertyType::Force, 6}})},
        {"times a number", a * 0.5f,
         Set({{EPropertyType::HpMax, 50}, {EPropertyType::PhyAtk, 10}, {EPropertyType::Force, 1.5f}})},
        {"divided by a number", a / 4.0f,
         Set({{EPropertyType::HpMax, 25}, {EPropertyType::PhyAtk, 5}, {EPropertyType::Force, 0.75f}})},
        {"divided by zero is left unchanged", a / 0.0f, a},
        {"base plus growth times level", PropertyData::CalProperty(a, b, 3),
         Set({{EPropertyType::HpMax, 250},
              {EPropertyType::PhyAtk, 20},
              {EPropertyType::AtkSpeed, 6},
              {EPropertyType::Force, 9}})},
    };
    for (const Case& c : cases) EXPECT_TRUE(c.got == c.want) << c.name;
}

TEST(PropertyData, MissingOperands) {
    const PropertyData a = Set({{EPropertyType::HpMax, 1}});
    // Addition treats a missing operand as neutral and returns the other one; it has no result
    // only when both are missing. Subtraction needs both operands.
    EXPECT_TRUE(*PropertyData::op_Addition(&a, nullptr) == a);
    EXPECT_TRUE(*PropertyData::op_Addition(nullptr, &a) == a);
    EXPECT_FALSE(PropertyData::op_Addition(nullptr, nullptr));
    EXPECT_FALSE(PropertyData::op_Subtraction(&a, nullptr));
    EXPECT_FALSE(PropertyData::op_Subtraction(nullptr, &a));
    // Equal operands give a set full of zeros, which is not the same as the missing result above.
    EXPECT_TRUE(*PropertyData::op_Subtraction(&a, &a) == PropertyData());
}

TEST(PropertyData, NamedFieldsAndNumbersAreTheSameAttribute) {
    // Values are written through the named fields and read back by number, so a field tied to the
    // wrong number shows up here.
    PropertyData p;
    p.hpMax = 10;
    p.baseDaZhaoLv = 3;
    p.baseDodge = 4;
    p.baseMagDefGrow = 5;
    EXPECT_EQ(p.GetProperty(EPropertyType::HpMax), 10);
    EXPECT_EQ(p.GetProperty(EPropertyType::DaZhaoLv), 3);
    EXPECT_EQ(p.GetProperty(EPropertyType::DodgeLv), 4);
    EXPECT_EQ(p.GetProperty(EPropertyType::MagDefGrow), 5);
    EXPECT_EQ(p.GetProperty(EPropertyType::Unused6), 0);
    // A number outside the enumeration reads as 0, the same as an attribute that is not set.
    EXPECT_EQ(p.GetProperty(static_cast<EPropertyType>(500)), 0);
    p.SetProperty(static_cast<EPropertyType>(500), 9);  // ignored, no crash
    // In the enumeration's order, whatever order they were set in.
    std::vector<EPropertyType> order;
    for (const auto& [type, value] : p.GetPropertiesNotZero()) order.push_back(type);
    EXPECT_EQ(order, (std::vector<EPropertyType>{EPropertyType::HpMax, EPropertyType::DodgeLv,
                                                 EPropertyType::DaZhaoLv, EPropertyType::MagDefGrow}));
    p.Reset();
    EXPECT_TRUE(p.GetPropertiesNotZero().empty());
}

TEST(PropertyData, AttributeTextIsReadByPosition) {
    // The empty pieces in front are skipped and do not shift the positions: the number 1 still
    // lands at position 0.
    auto p = PropertyData::PasePropertyDataFromString(";;" + AttributeText());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->hpMax, 1);             // position 0
    EXPECT_EQ(p->basePhyAtk, 11);       // 1
    EXPECT_EQ(p->basePhyDef, 31);       // 3: position 2 is not read
    EXPECT_EQ(p->baseSkillDef, 41);     // 4
    EXPECT_EQ(p->baseCritDam, 91);      // 9
    EXPECT_EQ(p->baseHp, 181);          // 18
    EXPECT_EQ(p->baseDaZhaoLv, 341);    // 34
    EXPECT_EQ(p->baseMagDefGrow, 401);  // 40
    // These three have no position in the text and stay 0.
    EXPECT_EQ(p->force, 0);
    EXPECT_EQ(p->intelligence, 0);
    EXPECT_EQ(p->command, 0);
}

TEST(PropertyData, AttributeTextThatIsNoneOrBroken) {
    // The x sits at position 3, which is read, so the whole text is rejected even though it has 44
    // pieces and so more than enough.
    const std::string broken = "1;2;3;x;" + AttributeText(40);
    // Position 2 is never read, so nothing there makes the text invalid.
    EXPECT_TRUE(PropertyData::PasePropertyDataFromString("1;2;x;" + AttributeText(40)));
    // Forty pieces are one too few, and a text of separators alone counts as empty.
    for (const std::string& text : {std::string(), AttributeText(40), broken, std::string(";;;")})
        EXPECT_FALSE(PropertyData::PasePropertyDataFromString(text)) << text;
    // Pieces beyond the 41 expected are ignored.
    EXPECT_TRUE(PropertyData::PasePropertyDataFromString(AttributeText(45)));
}

TEST(PropertyData, BonusCellFillsFourSets) {
    PropertyData bv, av, bp, ap;
    bv.hpMax = 99;  // reset by the parse
    // Each entry is an attribute number followed by one value for each of the four sets, in the
    // order of the arguments. So 4:100:10:0.5:0.1 puts 100, 10, 0.5 and 0.1 into HpMax of the
    // respective set.
    PropertyData::PaseBasePvAddPvBasePpAddPpFromString("4:100:10:0.5:0.1;5:20:2:0:0", bv, av, bp, ap);
    EXPECT_TRUE(bv == Set({{EPropertyType::HpMax, 100}, {EPropertyType::PhyAtk, 20}}));
    EXPECT_TRUE(av == Set({{EPropertyType::HpMax, 10}, {EPropertyType::PhyAtk, 2}}));
    EXPECT_TRUE(bp == Set({{EPropertyType::HpMax, 0.5f}}));
    EXPECT_TRUE(ap == Set({{EPropertyType::HpMax, 0.1f}}));
    // Both forms mean no bonus. The sets still hold the values from the call above, so this also
    // shows that they are cleared.
    for (const char* none : {"", "0"}) {
        PropertyData::PaseBasePvAddPvBasePpAddPpFromString(none, bv, av, bp, ap);
        EXPECT_TRUE(bv == PropertyData() && av == PropertyData() && bp == PropertyData() &&
                    ap == PropertyData())
            << none;
    }
    // In turn: a value is missing, a value is not a number, and two attribute numbers that are not
    // accepted. Unlike SetProperty, which ignores an unknown number, the cell parser throws.
    for (const char* bad : {"4:1:2:3", "4:1:2:3:x", "999:1:2:3:4", "6:1:2:3:4"})
        EXPECT_THROW(PropertyData::PaseBasePvAddPvBasePpAddPpFromString(bad, bv, av, bp, ap),
                     std::invalid_argument)
            << bad;
}

TEST(PropertyData, ARepeatedAttributeInABonusCellAddsUp) {
    PropertyData bv, av, bp, ap;
    // HpMax appears twice and is summed in each set on its own: 100 + 50, 10 + 1, 0.5 + 0.25 and 0
    // + 0.1. The entry between them does not disturb the sum.
    PropertyData::PaseBasePvAddPvBasePpAddPpFromString("4:100:10:0.5:0;5:20:0:0:0;4:50:1:0.25:0.1", bv, av,
                                                       bp, ap);
    EXPECT_TRUE(bv == Set({{EPropertyType::HpMax, 150}, {EPropertyType::PhyAtk, 20}}));
    EXPECT_TRUE(av == Set({{EPropertyType::HpMax, 11}}));
    EXPECT_TRUE(bp == Set({{EPropertyType::HpMax, 0.75f}}));
    EXPECT_TRUE(ap == Set({{EPropertyType::HpMax, 0.1f}}));
}

TEST(PropertyData, ServerRecordsFillFlatAndPercentSets) {
    // One record carries both a flat value and a share, which go to separate sets. The second
    // record has an unknown index and must leave no trace in either set, nor stop the reading.
    google::protobuf::RepeatedPtrField<Zel::Protocol::Property> list;
    auto* hp = list.Add();
    hp->set_index(4);
    hp->set_base(300);
    hp->set_per(0.2f);
    auto* unknown = list.Add();
    unknown->set_index(77);
    unknown->set_base(1);
    PropertyData base, per;
    PropertyData::ReadProperties(list, base, per);
    EXPECT_TRUE(base == Set({{EPropertyType::HpMax, 300}}));
    EXPECT_TRUE(per == Set({{EPropertyType::HpMax, 0.2f}}));
}

}  // namespace
