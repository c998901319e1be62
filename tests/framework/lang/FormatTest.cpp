#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/lang/Format.h"

namespace {

using Zel::FormatArg;

struct FormatCase {
    const char* name;
    const char* format;
    std::vector<FormatArg> args;
    const char* expected;
};

// name | composite text | arguments | result
const FormatCase Cases[] = {
    {"plain index", "{0}", {5}, "5"},
    {"repeated and reordered", "{1}-{0}-{1}", {"a", "b"}, "b-a-b"},
    {"no placeholders", "text", {1}, "text"},
    {"right aligned", "[{0,5}]", {42}, "[   42]"},
    {"left aligned", "[{0,-5}]", {42}, "[42   ]"},
    {"alignment counts characters not bytes", "[{0,4}]", {"你好"}, "[  你好]"},
    {"alignment shorter than text", "[{0,1}]", {"abc"}, "[abc]"},
    {"D2 pads", "{0:D2}", {7}, "07"},
    {"D2 keeps longer", "{0:D2}", {123}, "123"},
    {"D3 negative", "{0:D3}", {-7}, "-007"},
    {"D of unsigned 64", "{0:D}", {uint64_t{18446744073709551615u}}, "18446744073709551615"},
    {"time of day", "{0:D2}:{1:D2}", {9, 5}, "09:05"},
    {"N2 on double", "{0:N2}", {1234.5}, "1,234.50"},
    {"N0 on int", "{0:N0}", {1234567}, "1,234,567"},
    {"N on negative", "{0:N1}", {-1234.56}, "-1,234.6"},
    {"N default two decimals", "{0:N}", {1000}, "1,000.00"},
    {"F1 half away from zero", "{0:F1}", {0.25}, "0.3"},
    {"F0 half away from zero", "{0:F0}", {2.5}, "3"},
    {"F2 float exact value", "{0:F2}", {1.005f}, "1.00"},
    {"F3 pads", "{0:F3}", {2.0}, "2.000"},
    {"F0 tiny negative is zero", "{0:F0}", {-0.2}, "0"},
    {"X", "{0:X}", {255}, "FF"},
    {"x4", "{0:x4}", {255}, "00ff"},
    {"X of negative int32", "{0:X}", {int32_t{-1}}, "FFFFFFFF"},
    {"X of negative int8", "{0:X}", {int8_t{-1}}, "FF"},
    {"doubled braces", "{{{0}}}", {1}, "{1}"},
    {"only doubled braces", "{{}}", {1}, "{}"},
    {"float shortest", "{0}", {0.1f}, "0.1"},
    {"double shortest", "{0}", {0.1 + 0.2}, "0.30000000000000004"},
    {"double whole", "{0}", {123456.0}, "123456"},
    {"double large is scientific", "{0}", {1e20}, "1E+20"},
    {"double small is scientific", "{0}", {1e-7}, "1E-07"},
    {"double 1e-5 fixed boundary", "{0}", {0.0001}, "0.0001"},
    {"float 1e7 is scientific", "{0}", {1e7f}, "1E+07"},
    {"float below 1e7 fixed", "{0}", {1234567.0f}, "1234567"},
    {"negative double", "{0}", {-2.5}, "-2.5"},
    {"G3", "{0:G3}", {1234.5}, "1.23E+03"},
    {"G3 small", "{0:G3}", {3.14159}, "3.14"},
    {"bool", "{0} {1}", {true, false}, "True False"},
    {"string ignores format", "{0:D5}", {"ab"}, "ab"},
    {"custom 0.00", "{0:0.00}", {3.14159}, "3.14"},
    {"custom #.##", "{0:#.##}", {2.5}, "2.5"},
    {"custom 00 on int", "{0:00}", {7}, "07"},
    {"custom grouping", "{0:#,0}", {1234567}, "1,234,567"},
    {"alignment with format", "[{0,6:F1}]", {3.14159}, "[   3.1]"},
    {"spaces around alignment", "[{0 , 3}]", {1}, "[  1]"},
    {"uint32 max", "{0}", {uint32_t{4294967295u}}, "4294967295"},
    {"int64 min", "{0}", {INT64_MIN}, "-9223372036854775808"},
};

class FormatTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTable, WritesExpectedText) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(Zel::Format(c.format, std::span<const FormatArg>(c.args)), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, FormatTable, ::testing::ValuesIn(Cases), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return n;
});

struct BadCase {
    const char* name;
    const char* format;
    std::vector<FormatArg> args;
};

const BadCase Bad[] = {
    {"unclosed placeholder", "{0", {1}},       {"lone closing brace", "a } b", {1}},
    {"lone opening brace at end", "a {", {1}}, {"index beyond arguments", "{1}", {1}},
    {"letters as index", "{a}", {1}},          {"empty placeholder", "{}", {1}},
    {"unknown format letter", "{0:Q}", {1}},   {"D on a double", "{0:D2}", {1.5}},
    {"X on a double", "{0:X}", {1.5}},         {"precision too long", "{0:D100}", {1}},
    {"brace inside format", "{0:D{}", {1}},    {"missing width", "{0,}", {1}},
};

class FormatRejects : public ::testing::TestWithParam<BadCase> {};

TEST_P(FormatRejects, ThrowsFormatError) {
    const BadCase& c = GetParam();
    EXPECT_THROW(Zel::Format(c.format, std::span<const FormatArg>(c.args)), Zel::FormatError) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, FormatRejects, ::testing::ValuesIn(Bad), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return n;
});

TEST(Format, VariadicFormKeepsArgumentKinds) {
    EXPECT_EQ(Zel::Format("{0:X} {1} {2}", int16_t{-1}, 1.5f, std::string("s")), "FFFF 1.5 s");
}

}  // namespace
