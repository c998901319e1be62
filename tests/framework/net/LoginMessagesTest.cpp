/*
 * Checks the bodies of the hand-written login messages, without frame header or id. Requests are
 * built from constructor arguments and compared with literal bytes from ToBytes; replies are built
 * with MBinaryWriter or Bytes and parsed by FromBytes through the Read helper. Each class works in
 * one direction, and the tests of the other direction expect NotImplementedError. Field order and
 * width are the whole contract, since the bodies hold no field tags.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/net/MBinaryReader.h"
#include "framework/net/MBinaryWriter.h"
#include "framework/net/PAccountLoginReq.h"
#include "framework/net/PLastLoginServerListRet.h"
#include "framework/net/PLoginRet.h"
#include "framework/net/PPlateformLoginReq.h"
#include "framework/net/PServerChooseReq.h"
#include "framework/net/PServerChooseRet.h"
#include "framework/net/PServerListReq.h"
#include "framework/net/PServerListRet.h"

namespace {

using namespace Zel::Net;

std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out.push_back(static_cast<char>(v));
    return out;
}

// Needs a default constructor on T. Exceptions from FromBytes pass through, which the EXPECT_THROW
// uses rely on. Bytes left over after parsing aren't checked.
template <class T>
T Read(const std::string& body) {
    T reply;
    MBinaryReader reader(body);
    reply.FromBytes(reader);
    return reply;
}

TEST(LoginRequests, BodiesInFieldOrder) {
    EXPECT_EQ(PServerListReq("1.2.3", "1.2.3").ToBytes(),
              Bytes({0x31, 0x2E, 0x32, 0x2E, 0x33, 0x00, 0x31, 0x2E, 0x32, 0x2E, 0x33, 0x00, 0x01}));
    EXPECT_EQ(PServerChooseReq(12, "1.0").ToBytes(), Bytes({0x0C, 0x00, 0x31, 0x2E, 0x30, 0x00}));
    // The account strings carry a length prefix and no closing zero, unlike the strings of the
    // other requests here. The number is 16 bits, low byte first.
    EXPECT_EQ(PAccountLoginReq("ab", "c", 3).ToBytes(), Bytes({0x02, 'a', 'b', 0x01, 'c', 0x03, 0x00}));
    std::string platform = PPlateformLoginReq("dev", "u1", 0x1234, "Android", "Pixel", "", "").ToBytes();
    EXPECT_EQ(platform,
              std::string("dev\0u1\0", 7) + Bytes({0x34, 0x12}) + std::string("Android\0Pixel\0\0\0", 16));
    EXPECT_EQ(platform.substr(platform.size() - 2), Bytes({0, 0}));
}

TEST(LoginRequests, RequestsAreNotReadAndRepliesNotWritten) {
    PServerListReq request("1", "1");
    // With an empty reader, an attempt to read would end in an end-of-data error, so the expected
    // type shows that FromBytes refuses first.
    MBinaryReader reader(std::string_view{});
    EXPECT_THROW(request.FromBytes(reader), NotImplementedError);
    EXPECT_THROW(PLoginRet().ToBytes(), NotImplementedError);
}

TEST(LoginReplies, ServerListTakesTheLastServerWhenNoneWasLoggedIn) {
    MBinaryWriter w;
    w.WriteUInt16(3);
    const char* names[] = {"\xE4\xB8\x80\xE5\x8C\xBA", "two", "three"};
    for (uint16_t i = 0; i < 3; ++i) {
        w.WriteUInt16(static_cast<uint16_t>(100 + i));
        w.WriteStringC(names[i]);
        w.WriteBoolean(i != 1);
        w.WriteByte(static_cast<uint8_t>(i));
    }
    w.WriteStringC("plain notice");
    // 0 stands for no last server. The list then reports the id of its last row, 102.
    w.WriteUInt16(0);
    auto list = Read<PServerListRet>(w.ToArray());
    ASSERT_EQ(list.ServerDataList().size(), 3u);
    EXPECT_EQ(list.ServerDataList()[0].serverName, names[0]);  // UTF-8 comes back unchanged
    EXPECT_FALSE(list.ServerDataList()[1].canLogin);
    EXPECT_EQ(list.ServerDataList()[2].eServerStatus, Zel::Net::EServerStatus::Hot);
    EXPECT_EQ(list.LastLoginServerId(), 102);
    EXPECT_EQ(list.Note(), "plain notice");

    // Five zero bytes are the shortest list: a 2-byte count, an empty note and a 2-byte last id.
    // With no row to fall back on, the id stays 0.
    auto empty = Read<PServerListRet>(Bytes({0, 0, 0, 0, 0}));
    EXPECT_TRUE(empty.ServerDataList().empty());
    EXPECT_EQ(empty.LastLoginServerId(), 0);
}

// A status byte this client has no name for (4, 255) keeps its row in the plain state and the rest of the
// message is read; a frame cut short still refuses the message.
TEST(LoginReplies, ServerListKeepsAServerWhoseStatusIsNewerThanTheClientInThePlainState) {
    for (const uint8_t status : {uint8_t{4}, uint8_t{255}}) {
        MBinaryWriter w;
        w.WriteUInt16(3);
        // The unknown status sits between two known ones, so a wrong step over it would spoil the
        // row after it.
        const uint8_t statuses[] = {3, status, 2};
        for (uint16_t i = 0; i < 3; ++i) {
            w.WriteUInt16(static_cast<uint16_t>(1 + i));
            w.WriteStringC("s" + std::to_string(i));
            w.WriteBoolean(true);
            w.WriteByte(statuses[i]);
        }
        w.WriteStringC("note");
        // A nonzero id is kept as sent, although the last row has id 3.
        w.WriteUInt16(2);
        const std::string bytes = w.ToArray();
        auto list = Read<PServerListRet>(bytes);
        ASSERT_EQ(list.ServerDataList().size(), 3u) << int{status};
        EXPECT_EQ(list.ServerDataList()[0].eServerStatus, EServerStatus::Maintain);
        EXPECT_EQ(list.ServerDataList()[1].eServerStatus, EServerStatus::Normal) << int{status};
        EXPECT_EQ(list.ServerDataList()[1].serverName, "s1");
        EXPECT_TRUE(list.ServerDataList()[1].canLogin);
        EXPECT_EQ(list.ServerDataList()[2].eServerStatus, EServerStatus::Hot);
        EXPECT_EQ(list.LastLoginServerId(), 2);
        EXPECT_EQ(list.Note(), "note");
        // Cut inside the last record: the message is refused as before.
        PServerListRet broken;
        // The tail after the records is 7 bytes, "note" with its zero and the 2-byte id. Nine
        // bytes therefore also take the login flag and status of the third record, and the data
        // ends right after its name.
        const std::string cut = bytes.substr(0, bytes.size() - 9);
        MBinaryReader reader(cut);
        EXPECT_ANY_THROW(broken.FromBytes(reader)) << int{status};
    }
}

// The first byte decides what follows: 5 has nothing more, 2 has a version and a download path, 0
// has the server address. Fields outside the chosen layout keep their empty or zero defaults.
TEST(LoginReplies, ServerChooseByResult) {
    auto refused = Read<PServerChooseRet>(Bytes({5}));
    EXPECT_EQ(refused.Result(), 5);
    EXPECT_EQ(refused.Host(), "");
    EXPECT_EQ(refused.Port(), 0);

    MBinaryWriter old;
    old.WriteByte(2);
    old.WriteStringC("2.0");
    old.WriteStringC("http://dl/");
    auto tooOld = Read<PServerChooseRet>(old.ToArray());
    EXPECT_EQ(tooOld.ServerVer(), "2.0");
    EXPECT_EQ(tooOld.ClientDownLoadPath(), "http://dl/");
    EXPECT_EQ(tooOld.Host(), "");

    EXPECT_THROW(Read<PServerChooseRet>(Bytes({0, 'h', 'o'})), EndOfStreamError);  // C string without its 0
}

TEST(LoginReplies, LastLoginListDropsTheSecondValue) {
    // A count of 2, then records of 6 bytes: a 16-bit id that is kept (7, 9) and 4 bytes that are
    // read past. 2 + 2 * 6 = 14, and skipping a different width would misread the second id.
    std::string body = Bytes({2, 0, 7, 0, 1, 2, 3, 4, 9, 0, 5, 6, 7, 8});
    ASSERT_EQ(body.size(), 14u);
    auto last = Read<PLastLoginServerListRet>(body);
    EXPECT_EQ(last.LastLoginServerList(), (std::vector<uint16_t>{7, 9}));
    EXPECT_EQ(Read<PLoginRet>(Bytes({3})).LoginResult(), 3);
}

}  // namespace
