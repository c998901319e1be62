/*
 * Pins the byte format shared by MBinaryWriter and MBinaryReader. Most tests write values, compare
 * the raw bytes with a literal where the layout matters, and then read them back in the order they
 * were written, since the stream carries no type marks. Strings come in two forms, length-prefixed
 * and zero-terminated, and reading past the end must throw EndOfStreamError.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/net/MBinaryReader.h"
#include "framework/net/MBinaryWriter.h"

namespace {

using Zel::Net::EndOfStreamError;
using Zel::Net::MBinaryReader;
using Zel::Net::MBinaryWriter;

// Takes ints so that values above 0x7F need no cast at the call, and keeps embedded zeros, which a
// plain C literal would lose.
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out.push_back(static_cast<char>(v));
    return out;
}

TEST(BinaryWriter, IntegersAreLittleEndianAtNaturalWidth) {
    MBinaryWriter w;
    w.WriteUInt16(0x1E21);
    w.WriteInt32(-2);
    w.WriteUInt32(0x01020304);
    w.WriteBoolean(true);
    w.WriteUInt64(0x1122334455667788ull);
    EXPECT_EQ(w.ToArray(), Bytes({0x21, 0x1E, 0xFE, 0xFF, 0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01, 0x01, 0x88,
                                  0x77, 0x66, 0x55, 0x44, 0x33, 0x22, 0x11}));
    const std::string bytes = w.ToArray();
    MBinaryReader r(bytes);
    EXPECT_EQ(r.ReadUInt16(), 0x1E21);
    EXPECT_EQ(r.ReadInt32(), -2);
    EXPECT_EQ(r.ReadUInt32(), 0x01020304u);
    EXPECT_TRUE(r.ReadBoolean());
    EXPECT_EQ(r.ReadUInt64(), 0x1122334455667788ull);
    EXPECT_THROW(r.ReadByte(), EndOfStreamError);
}

TEST(BinaryWriter, PlainStringHasASevenBitLengthPrefix) {
    const std::string longText(200, 'x');  // 200 = 0xC8: two groups, 0xC8 then 0x01
    MBinaryWriter w;
    w.WriteString("ab");
    w.WriteString(longText);
    std::string bytes = w.ToArray();
    EXPECT_EQ(bytes.substr(0, 3), Bytes({0x02, 'a', 'b'}));
    // "ab" takes 3 bytes with its prefix, so the second prefix starts at offset 3.
    EXPECT_EQ(bytes.substr(3, 2), Bytes({0xC8, 0x01}));
    MBinaryReader r(bytes);
    EXPECT_EQ(r.ReadString(), "ab");
    EXPECT_EQ(r.ReadString(), longText);
}

TEST(BinaryReader, ReadStringCStopsAfterTheZero) {
    std::string data = Bytes({0x41, 0x42, 0x00, 0x43});
    MBinaryReader r(data);
    EXPECT_EQ(r.ReadStringC(), "AB");
    EXPECT_EQ(r.Position(), 3u);
    EXPECT_EQ(r.ReadByte(), 0x43);
}

TEST(BinaryReader, ReadStringCWithoutZeroIsEndOfData) {
    std::string data = Bytes({0x41, 0x42});
    MBinaryReader r(data);
    EXPECT_THROW(r.ReadStringC(), EndOfStreamError);
}

// A sequence cut short gives one U+FFFD for its whole valid prefix (E5 90). C0 can't start a
// character and ED can't be followed by A0, so there each byte is replaced by itself: two and
// three marks.
TEST(BinaryReader, MalformedUtf8BecomesReplacementCharacters) {
    struct Case {
        const char* name;
        std::string in;
        std::string out;
    };
    const std::string fffd = "\xEF\xBF\xBD";
    const Case cases[] = {
        {"valid two scripts",
         "\xE5\x90\x8D"
         "a\xC3\xA9",
         "\xE5\x90\x8D"
         "a\xC3\xA9"},
        {"lone continuation",
         "a\x80"
         "b",
         "a" + fffd + "b"},
        {"cut three-byte sequence", "\xE5\x90", fffd},
        {"overlong", "\xC0\xAF", fffd + fffd},
        {"surrogate", "\xED\xA0\x80", fffd + fffd + fffd},
    };
    for (const Case& c : cases) {
        MBinaryWriter w;
        w.WriteStringC(c.in);
        std::string bytes = w.ToArray();
        MBinaryReader r(bytes);
        EXPECT_EQ(r.ReadStringC(), c.out) << c.name;
    }
}

}  // namespace
