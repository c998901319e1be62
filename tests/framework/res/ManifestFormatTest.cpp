/*
 * Fixes the binary layout of manifests by writing them, reading them back and giving the reader
 * bodies laid out by hand. A manifest is a little-endian body inside an LZMA stream, so layout
 * checks unpack what was written, and reader checks pack their own bodies first. A broken manifest
 * reads as null with a log line, while a sub-path that is not allowed costs only its own entry.
 * The last test turns to lookup and asks which bundle holds an asset path.
 */
#include <gtest/gtest.h>

#include "framework/archive/SevenZipUtil.h"
#include "tests/framework/res/ResTestSupport.h"

namespace {

using namespace ResTest;
using GameBase::Core::SevenZipUtil;

// A hand-laid manifest body, for reading bodies the writer does not make.
struct Body {
    // The order of calls is the layout. After the version and the entry count, each entry has its
    // sub-path, length, date, four 32-bit fields in version 7 only, hash, file count and file
    // paths.
    std::string out;
    void U32(uint32_t v) {
        // The lowest byte goes first, so 7 becomes 07 00 00 00.
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
    void I64(int64_t v) {
        for (int i = 0; i < 8; ++i)
            out.push_back(static_cast<char>((static_cast<uint64_t>(v) >> (8 * i)) & 0xFF));
    }
    void Str(const std::string& s) {
        // One length byte is right only up to 127; longer strings need a second prefix byte, which
        // this helper does not write.
        out.push_back(static_cast<char>(s.size()));  // all test strings are short
        out += s;
    }
};

ManifestInfo Sample() {
    // The three entries cover the awkward values: negative dates and numbers, an empty hash, an
    // empty file list, a length beyond 32 bits and a sub-path too long for a one-byte prefix.
    ManifestInfo m;
    auto a = std::make_shared<AssetInfo>("ui/hero/icon", 1234, 20240101, std::string(32, 'a'),
                                         std::vector<std::string>{"ui/hero/icon_a", "ui/hero/icon_b"}, 77, 2);
    a->ZippedFlag(2);
    a->ZippedFileNum(5);
    a->Privilege(9);  // not stored
    auto b = std::make_shared<AssetInfo>("config/skill", 1, -5, "0123456789abcdef0123456789abcdef",
                                         std::vector<std::string>{}, 0, 0);
    auto c = std::make_shared<AssetInfo>(std::string(200, 'x'), 1LL << 40, 3, "",
                                         std::vector<std::string>{"p"}, -1, -2);
    m.Add(a->SubPath(), a);
    m.Add(b->SubPath(), b);
    m.Add(c->SubPath(), c);
    return m;
}

TEST(ManifestFormat, WrittenManifestReadsBackWithEveryFieldInOrder) {
    ManifestInfo written = Sample();
    std::string bytes = ResUtil::GetBytesFromManifest(written);
    auto read = ResUtil::GetManifestFromBytes(bytes);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->version, 7u);
    auto before = written.Entries();
    auto after = read->Entries();
    ASSERT_EQ(after.size(), before.size());
    // Entries are compared by position, so their order has to survive as well as their contents.
    for (size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(before[i]->SubPath().substr(0, 20));
        EXPECT_EQ(after[i]->SubPath(), before[i]->SubPath());
        EXPECT_EQ(after[i]->Length(), before[i]->Length());
        EXPECT_EQ(after[i]->CreateDate(), before[i]->CreateDate());
        EXPECT_EQ(after[i]->ZippedFlag(), before[i]->ZippedFlag());
        EXPECT_EQ(after[i]->ZippedFileNum(), before[i]->ZippedFileNum());
        EXPECT_EQ(after[i]->SvnVersion(), before[i]->SvnVersion());
        EXPECT_EQ(after[i]->DownloadBatchIndex(), before[i]->DownloadBatchIndex());
        EXPECT_EQ(after[i]->Md5Hash(), before[i]->Md5Hash());
        EXPECT_EQ(after[i]->FilePathList(), before[i]->FilePathList());
        EXPECT_EQ(after[i]->Privilege(), 0);
        // The first entry had privilege 9 and comes back with 0, yet the two compare equal, so
        // equality does not take that field into account.
        EXPECT_TRUE(*after[i] == *before[i]);
    }
}

TEST(ManifestFormat, HeaderIsLzmaAloneWithTheBodyLength) {
    ManifestInfo m = Sample();
    std::string bytes = ResUtil::GetBytesFromManifest(m);
    ASSERT_GE(bytes.size(), 13u);
    const uint8_t expected[5] = {0x5D, 0x00, 0x00, 0x40, 0x00};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(static_cast<uint8_t>(bytes[i]), expected[i]) << "byte " << i;
    std::string body = SevenZipUtil::Decompress(bytes);
    uint64_t length = 0;
    for (int i = 0; i < 8; ++i)
        length |= static_cast<uint64_t>(static_cast<uint8_t>(bytes[5 + i])) << (8 * i);
    // The length in the header is that of the unpacked body, not of the stream that follows it.
    EXPECT_EQ(length, body.size());

    // The body: version 7, three entries, then the first sub-path with its one-byte prefix.
    const uint8_t head[] = {7, 0, 0, 0, 3, 0, 0, 0, 12};
    // Four bytes of version and four of count put the prefix at offset 8. Its value 12 is the
    // length of "ui/hero/icon", whose text then starts at offset 9.
    for (size_t i = 0; i < sizeof head; ++i)
        EXPECT_EQ(static_cast<uint8_t>(body[i]), head[i]) << "body byte " << i;
    EXPECT_EQ(body.substr(9, 12), "ui/hero/icon");
    // The 200-byte sub-path has the two-byte prefix C8 01.
    size_t at = body.find(std::string(200, 'x'));
    ASSERT_NE(at, std::string::npos);
    // Each prefix byte carries seven bits, lowest first, and a set top bit means that more follow.
    // For 200 the low seven bits are 0x48, written as C8, and the remaining 1 follows as 01.
    EXPECT_EQ(static_cast<uint8_t>(body[at - 2]), 0xC8);
    EXPECT_EQ(static_cast<uint8_t>(body[at - 1]), 0x01);
}

TEST(ManifestFormat, StringOf127BytesHasOneBytePrefix) {
    ManifestInfo m;
    m.Add(std::string(127, 'k'),
          std::make_shared<AssetInfo>(std::string(127, 'k'), 0, 0, "", std::vector<std::string>{}, 0, 0));
    std::string body = SevenZipUtil::Decompress(ResUtil::GetBytesFromManifest(m));
    // 127 is the largest number that fits in seven bits, so the prefix is still one byte and the
    // text starts right behind it.
    EXPECT_EQ(static_cast<uint8_t>(body[8]), 0x7F);
    EXPECT_EQ(body[9], 'k');
}

TEST(ManifestFormat, VersionSixEntriesHaveNoPackingFields) {
    Body b;
    b.U32(6);
    b.U32(1);
    b.Str("ui/a");
    b.I64(10);
    b.I64(99);
    // The hash follows the date directly. A reader that applied the version 7 layout here would
    // take these bytes for the four packing fields and lose its place.
    b.Str("abc");
    b.U32(1);
    b.Str("ui/a_asset");
    auto read = ResUtil::GetManifestFromBytes(SevenZipUtil::Compress(b.out));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->version, 6u);
    auto e = read->Find("ui/a");
    ASSERT_NE(e, nullptr);
    // A field that this version does not store reads as 0.
    EXPECT_EQ(e->ZippedFlag(), 0);
    EXPECT_EQ(e->CreateDate(), 99);
    EXPECT_EQ(e->FilePathList(), std::vector<std::string>{"ui/a_asset"});
    // Saved again, it keeps the layout of its version and reads back.
    auto again = ResUtil::GetManifestFromBytes(ResUtil::GetBytesFromManifest(*read));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->version, 6u);
    EXPECT_EQ(again->Find("ui/a")->Md5Hash(), "abc");
}

TEST(ManifestFormat, BrokenManifestsReadAsNoneWithALogLine) {
    ManifestInfo m = Sample();
    std::string good = ResUtil::GetBytesFromManifest(m);
    Body dup;
    dup.U32(7);
    dup.U32(2);
    // Both entries are complete and well formed, so the repeated sub-path is the only thing wrong
    // with this body.
    for (int i = 0; i < 2; ++i) {
        dup.Str("ui/a");
        dup.I64(1);
        dup.I64(1);
        for (int k = 0; k < 4; ++k) dup.U32(0);
        dup.Str("m");
        dup.U32(0);
    }
    Body hugeCount;
    hugeCount.U32(7);
    hugeCount.U32(1);
    hugeCount.Str("ui/a");
    hugeCount.I64(1);
    hugeCount.I64(1);
    for (int k = 0; k < 4; ++k) hugeCount.U32(0);
    hugeCount.Str("m");
    // The entry announces 4294967295 file paths and the body ends right here, so the reader has to
    // give up instead of trusting the count.
    hugeCount.U32(0xFFFFFFFF);
    std::string hugeLength = good;
    // Offset 12 is the highest byte of the length field, so the announced size exceeds 9 * 10^18
    // bytes.
    hugeLength[12] = 0x7F;  // announces an enormous body
    std::string corrupt = good;
    // Starting at 13 leaves the header intact, and XOR with a value other than zero is sure to
    // change each byte it touches.
    for (size_t i = 13; i < corrupt.size(); i += 3) corrupt[i] = static_cast<char>(corrupt[i] ^ 0x5A);

    // The cases fail at different depths. The earlier ones spoil the stream itself; the last three
    // are packed afresh, so they unpack properly and fail only when the body is read.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"header only", good.substr(0, 13)},
        {"stream cut short", good.substr(0, good.size() - 5)},
        {"stream corrupt", corrupt},
        {"length beyond reason", hugeLength},
        {"bad properties byte", std::string(1, '\xFF') + good.substr(1)},
        {"body cut short", SevenZipUtil::Compress(SevenZipUtil::Decompress(good).substr(0, 30))},
        {"sub-path twice", SevenZipUtil::Compress(dup.out)},
        {"file count beyond the body", SevenZipUtil::Compress(hugeCount.out)},
    };
    for (auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        // Each case has its own capture, so a line logged for one cannot satisfy the check of the
        // next.
        LogCapture log;
        EXPECT_EQ(ResUtil::GetManifestFromBytes(bytes), nullptr);
        EXPECT_TRUE(log.Contains("GetManifestFromBytes:"));
    }
}

TEST(ManifestFormat, SubPathsThatLeaveTheDataFolderAreRefused) {
    // The list has parent steps with either kind of slash, an absolute path, a drive letter, a
    // leading "./" and the empty path. In "ui/../../escape" the ordinary first folder does not
    // make up for the two steps back.
    const std::vector<std::string> bad = {
        "../escape", "ui/../../escape", "/etc/passwd", "ui\\..\\x", "./ui/a", "C:/x", ""};
    ManifestInfo m;
    m.Add("ui/good", std::make_shared<AssetInfo>("ui/good", 0, 0, "", std::vector<std::string>{}, 0, 0));
    for (auto& p : bad) m.Add(p, std::make_shared<AssetInfo>(p, 0, 0, "", std::vector<std::string>{}, 0, 0));
    LogCapture log;
    auto read = ResUtil::GetManifestFromBytes(ResUtil::GetBytesFromManifest(m));
    ASSERT_NE(read, nullptr);
    // Seven of the eight entries are dropped, each with its own log line, and the manifest as a
    // whole is still accepted.
    EXPECT_EQ(read->Count(), 1u);
    EXPECT_TRUE(read->Contains("ui/good"));
    EXPECT_EQ(log.Count("entry refused"), bad.size());
}

TEST(ManifestFormat, AssetPathsMapToTheirBundle) {
    ManifestInfo m;
    m.Add("ui/uiatlas/common",
          std::make_shared<AssetInfo>("ui/uiatlas/common", 0, 0, "", std::vector<std::string>{}, 0, 0));
    m.Add("ui/first",
          std::make_shared<AssetInfo>("ui/first", 0, 0, "", std::vector<std::string>{"ui/x", "ui/y"}, 0, 0));
    m.Add("ui/second",
          std::make_shared<AssetInfo>("ui/second", 0, 0, "", std::vector<std::string>{"ui/y", "ui/z"}, 0, 0));
    // This entry lists no files, so the match comes from its own sub-path; a neighbour in the same
    // folder, as in the next check, is not matched.
    EXPECT_EQ(m.GetAssetBundlePathByRealPath("ui/uiatlas/common"), "ui/uiatlas/common");
    EXPECT_EQ(m.GetAssetBundlePathByRealPath("ui/uiatlas/other"), std::nullopt);
    EXPECT_EQ(m.GetAssetBundlePathByRealPath("ui/y"), "ui/first");  // the first entry that lists it
    EXPECT_EQ(m.GetAssetBundlePathByRealPath("ui/z"), "ui/second");
    // Lookup is case-sensitive: "ui/z" was found just above, but "UI/Z" is unknown.
    EXPECT_EQ(m.GetAssetBundlePathByRealPath("UI/Z"), std::nullopt);
    EXPECT_EQ(m.GetAssetBundlePathByRealPath("ui/none"), std::nullopt);
}

}  // namespace
