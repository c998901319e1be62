/*
 * Checks how messages become wire frames through ProtocolItem and how RecvStream turns received
 * bytes back into items. The NetContext passed along selects one of two framings: game mode with a
 * 4-byte length, a 4-byte id and a protobuf body, or login mode with a 2-byte length, a 2-byte id
 * and a hand-written class body. Both directions look up ids and types in the ProtocolTables taken
 * from ProtocolConf. RecvStream holds incomplete bytes between Parse calls, so the tests cut
 * frames at many places and reuse one stream across the pieces. Expected frames are built by local
 * helpers on MBinaryWriter, independently of ProtocolItem.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "framework/net/DecodeError.h"
#include "framework/net/MBinaryWriter.h"
#include "framework/net/NetContext.h"
#include "framework/net/PServerChooseRet.h"
#include "framework/net/PServerListReq.h"
#include "framework/net/ProtocolConf.h"
#include "framework/net/ProtocolItem.h"
#include "framework/net/RecvStream.h"
#include "protocol/Codec.h"
#include "protocol/proto/cross_war.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/social.pb.h"
#include "tests/framework/net/NetTestWorld.h"

namespace {

using namespace Zel::Net;
namespace P = Zel::Protocol;

std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out.push_back(static_cast<char>(v));
    return out;
}

// The length counts the whole frame, its own 4 bytes and the 4-byte id included, so an empty body
// gives 8.
std::string GameFrame(uint32_t id, const std::string& body) {
    MBinaryWriter w;
    w.WriteInt32(static_cast<int32_t>(body.size() + 8));
    w.WriteUInt32(id);
    w.WriteBytes(body);
    return w.ToArray();
}

// Here too the length covers the header, now 2 + 2 bytes. It is 16 bits wide, so a body above
// 65531 bytes would wrap in the cast; keep login bodies below that.
std::string LoginFrame(uint16_t id, const std::string& body) {
    MBinaryWriter w;
    w.WriteUInt16(static_cast<uint16_t>(body.size() + 4));
    w.WriteUInt16(id);
    w.WriteBytes(body);
    return w.ToArray();
}

std::string Encoded(const google::protobuf::Message& m) {
    std::string body;
    EXPECT_TRUE(P::Encode(m, &body));
    return body;
}

// Members initialise in declaration order, so the runtime exists before the scene object and its
// component are created. Keep runtime first.
class Framing : public ::testing::Test {
protected:
    Engine::Runtime runtime;
    Engine::SceneObject* root = Engine::SceneObject::Create("Main");
    ProtocolConf* conf = root->AddComponent<ProtocolConf>();
    NetContext game;
    NetContext login;
    std::shared_ptr<const ProtocolTables> tables;

    void SetUp() override {
        // The step starts the components, and ProtocolConf fills its registry then. Tables() has
        // to be read after it.
        runtime.Step(0.0);
        tables = conf->Tables();
        // Only the login context is switched; game stays as constructed, which is game mode.
        login.SetLoginMode(true);
    }

    // Returns the items completed by this read alone. A partial frame stays in the stream, so a
    // test passes the same stream again to continue it, and a new one to start clean. An exception
    // from Parse goes through to the caller.
    std::vector<ProtocolItem> Feed(RecvStream& stream, const std::string& bytes, const NetContext& mode) {
        std::vector<ProtocolItem> out;
        stream.Parse(bytes.data(), bytes.size(), mode, tables.get(),
                     [&](ProtocolItem&& i) { out.push_back(std::move(i)); });
        return out;
    }
};

TEST_F(Framing, GameMessageWithoutFieldsIsEightBytes) {
    P::LOBBY2CLIENT_LoginDataComplete_Ntf message;  // 200018, every field at its default
    ProtocolItem item(message, game, tables.get());
    EXPECT_EQ(item.ProtocolId, 200018u);
    // Length 8, then 200018 = 0x30D52 as 52 0D 03 00. Fields at their defaults add no body bytes.
    EXPECT_EQ(item.ProtocolItemBytes, Bytes({0x08, 0, 0, 0, 0x52, 0x0D, 0x03, 0x00}));

    RecvStream stream;
    auto items = Feed(stream, item.ProtocolItemBytes, game);
    ASSERT_EQ(items.size(), 1u);
    auto decoded = items[0].Protocol.As<P::LOBBY2CLIENT_LoginDataComplete_Ntf>();
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->ByteSizeLong(), 0u);
}

TEST_F(Framing, GameFrameCarriesTheEncodedBodyAndRegistryId) {
    P::LOBBY2CLIENTHeartNtf heart;
    heart.set_beattime(300);
    ProtocolItem item(heart, game, tables.get());
    EXPECT_EQ(item.ProtocolItemBytes, GameFrame(210006, Encoded(heart)));
}

// A type missing from the tables doesn't throw: the item is still built, with id 0, and the log
// line is the sign of it.
TEST_F(Framing, UnregisteredTypeGoesOutWithIdZeroAndALogLine) {
    ZelNetTest::LogCapture logs;
    P::CLIENT2LOBBYDeBugReq debug;
    debug.set_cmdstr("level 10");
    ProtocolItem item(debug, game, tables.get());
    EXPECT_EQ(item.ProtocolId, 0u);
    EXPECT_TRUE(logs.Contains("ProtocolConf can not find protocol Type:Zel.Protocol.CLIENT2LOBBYDeBugReq"));
}

TEST_F(Framing, LoginFrameHasTwoByteLengthAndId) {
    PServerListReq request("1.2.3", "1.2.3");
    ProtocolItem item(request, login, tables.get());
    // 0x11 = 17: 4 header bytes plus a 13-byte body, made of two 6-byte strings with their zeros
    // and a final 0x01. The id is 0x1E21 = 7713, low byte first.
    EXPECT_EQ(item.ProtocolItemBytes,
              Bytes({0x11, 0x00, 0x21, 0x1E, '1', '.', '2', '.', '3', 0, '1', '.', '2', '.', '3', 0, 0x01}));
}

// The mode fixes the kind of message: game mode refuses a login class and login mode refuses a
// protobuf message. Both fail in the ProtocolItem constructor, before there are bytes to send.
TEST_F(Framing, WrongMessageKindForTheModeIsAnEncodingError) {
    PServerListReq request("1", "1");
    P::LOBBY2CLIENTHeartNtf heart;
    EXPECT_THROW(ProtocolItem(request, game, tables.get()), std::runtime_error);
    EXPECT_THROW(ProtocolItem(heart, login, tables.get()), std::runtime_error);
}

// Three frames, cut into two reads at every byte position, give the same three items in order.
TEST_F(Framing, StreamCutAtEveryPositionGivesTheSameFrames) {
    P::LOBBY2CLIENTHeartNtf heart;
    heart.set_beattime(77);
    P::LOBBY2CLIENT_ServerTeamInvited_Ntf invite;
    invite.set_name("\xE7\x8E\x8B");
    invite.set_teamid(9);
    std::string all = GameFrame(210006, Encoded(heart)) + GameFrame(200018, "") +
                      GameFrame(P::LOBBY2CLIENT_ServerTeamInvited_Ntf().cmdid(), Encoded(invite));
    // The bound is inclusive, so the first and last rounds have one empty read. The cuts in
    // between fall inside lengths, ids and bodies as well as on frame borders.
    for (size_t cut = 0; cut <= all.size(); ++cut) {
        RecvStream s;
        auto first = Feed(s, all.substr(0, cut), game);
        auto second = Feed(s, all.substr(cut), game);
        first.insert(first.end(), std::make_move_iterator(second.begin()),
                     std::make_move_iterator(second.end()));
        // ASSERT rather than EXPECT, because the lines below index the vector.
        ASSERT_EQ(first.size(), 3u) << "cut at " << cut;
        EXPECT_EQ(first[0].ProtocolId, 210006u);
        EXPECT_EQ(first[0].Protocol.As<P::LOBBY2CLIENTHeartNtf>()->beattime(), 77u);
        EXPECT_EQ(first[1].ProtocolId, 200018u);
        EXPECT_EQ(first[2].Protocol.As<P::LOBBY2CLIENT_ServerTeamInvited_Ntf>()->name(), "\xE7\x8E\x8B");
        // Nothing may be left over once the last frame is complete, wherever the cut was.
        EXPECT_EQ(s.Pending(), 0u);
    }
}

TEST_F(Framing, LoginStreamCutAtEveryPosition) {
    MBinaryWriter body;
    body.WriteByte(5);  // a refused choice: nothing follows
    // Each frame is 5 bytes (4 header, 1 body), so cuts run from 0 to 10, through the 2-byte
    // length too.
    std::string all = LoginFrame(7714, body.ToArray()) + LoginFrame(7714, body.ToArray());
    for (size_t cut = 0; cut <= all.size(); ++cut) {
        RecvStream s;
        size_t count = Feed(s, all.substr(0, cut), login).size();
        count += Feed(s, all.substr(cut), login).size();
        EXPECT_EQ(count, 2u) << "cut at " << cut;
    }
}

TEST_F(Framing, TwoAndAHalfFramesInOneRead) {
    std::string a = GameFrame(200018, ""), b = GameFrame(200018, ""), c = GameFrame(200018, "");
    RecvStream s;
    // The frames are 8 bytes each, so this read holds 8 + 8 + 5. The 5 spare bytes include a full
    // length field but only one byte of the id; they must wait in the stream until the other 3
    // arrive.
    EXPECT_EQ(Feed(s, a + b + c.substr(0, 5), game).size(), 2u);
    EXPECT_EQ(s.Pending(), 5u);
    EXPECT_EQ(Feed(s, c.substr(5), game).size(), 1u);
}

TEST_F(Framing, LargeFrameOverSeveralReadsIsHandedOnOnce) {
    P::Lobby2CLIENT_GmCmd gm;  // 800001
    gm.set_ret(0);
    // The 14 bytes are the 8-byte header plus 6 of protobuf: 2 for ret, which is written although
    // it is 0, and 4 for the tag and 3-byte length of cmdstr. The frame is then exactly 200000
    // bytes.
    gm.set_cmdstr(std::string(200000 - 14, 'g'));
    std::string frame = GameFrame(gm.cmdid(), Encoded(gm));
    ASSERT_EQ(frame.size(), 200000u);
    RecvStream s;
    size_t handed = 0;
    // Four reads: three of 65536 bytes and a last one of 3392, since substr stops at the end of
    // the string. Only the last may give an item.
    for (size_t at = 0; at < frame.size(); at += 65536) {
        auto items = Feed(s, frame.substr(at, 65536), game);
        handed += items.size();
        if (at + 65536 < frame.size()) {
            EXPECT_EQ(items.size(), 0u);
        }
        if (!items.empty()) {
            EXPECT_EQ(items[0].Protocol.As<P::Lobby2CLIENT_GmCmd>()->cmdstr().size(), 200000u - 14);
        }
    }
    EXPECT_EQ(handed, 1u);
}

TEST_F(Framing, UnknownIdIsDeliveredWithAnEmptyMessage) {
    ZelNetTest::LogCapture logs;
    RecvStream s;
    // The known frame behind the unknown one shows that the length alone is enough to step over a
    // body that can't be decoded.
    auto items = Feed(s, GameFrame(200112, "\x08\x01") + GameFrame(200018, ""), game);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].ProtocolId, 200112u);
    EXPECT_FALSE(items[0].Protocol.HasValue());
    EXPECT_EQ(items[0].ToString(), "ProtocolId:200112, _protocol:[nullProtocol]");
    EXPECT_EQ(items[1].ProtocolId, 200018u);
    EXPECT_TRUE(logs.Contains("ProtocolConf can not find protocol id:200112"));
}

TEST_F(Framing, LoginReplyIsReadByItsClass) {
    MBinaryWriter body;
    // Result 0 selects the long layout: host, port, account id and two more strings, in this
    // order.
    body.WriteByte(0);
    body.WriteStringC("10.0.0.7");
    body.WriteInt32(8001);
    body.WriteUInt32(42);
    body.WriteStringC("http://res/");
    body.WriteStringC("s12");
    RecvStream s;
    auto items = Feed(s, LoginFrame(7714, body.ToArray()), login);
    ASSERT_EQ(items.size(), 1u);
    auto reply = items[0].Protocol.As<PServerChooseRet>();
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->Host(), "10.0.0.7");
    EXPECT_EQ(reply->Port(), 8001);
    EXPECT_EQ(reply->AccountId(), 42u);
    EXPECT_EQ(reply->ResVer(), "s12");
}

// Bytes that can't be framed or decoded raise DecodeError: the receive thread ends on it, and nothing is
// buffered for a length that no real frame has.
TEST_F(Framing, BadInputIsADecodeError) {
    struct Case {
        const char* name;
        std::string bytes;
        bool loginMode;
    };
    MBinaryWriter huge;
    // One above the limit of 16777216. Just the 8 header bytes are supplied, so the error must
    // come from the declared length and not from waiting for the body.
    huge.WriteInt32(16 * 1024 * 1024 + 1);
    huge.WriteUInt32(200018);
    MBinaryWriter negative;
    negative.WriteInt32(-1);
    // The zero and negative lengths come as 4 bytes with no id, so the length is checked as soon
    // as it is complete. In the body cases, 08 01 puts the value 1 in field 1, which isn't in
    // PacketDef, and 10 FF starts a varint whose last byte says that another follows. The login
    // reply has result 0, which calls for a host, but the host has no closing zero. Errors from
    // the framing, from protobuf and from the login classes must all surface as DecodeError.
    const Case cases[] = {
        {"game length below the header", Bytes({0x07, 0, 0, 0, 0x52, 0x0D, 0x03}), false},
        {"game length of zero", Bytes({0, 0, 0, 0}), false},
        {"negative game length", negative.ToArray(), false},
        {"game length above 16 MiB", huge.ToArray(), false},
        {"login length below the header", Bytes({0x03, 0x00, 0x00}), true},
        {"enumeration value outside PacketDef", GameFrame(200018, Bytes({0x08, 0x01})), false},
        {"truncated varint", GameFrame(210006, Bytes({0x10, 0xFF})), false},
        {"login reply shorter than its layout", LoginFrame(7714, Bytes({0x00, 'h'})), true},
        {"login request id from the server", LoginFrame(7715, Bytes({0x01, 0x00, 0x00})), true},
    };
    for (const Case& c : cases) {
        // A fresh stream for each case keeps bytes of a refused frame from reaching the next one.
        RecvStream s;
        EXPECT_THROW(Feed(s, c.bytes, c.loginMode ? login : game), DecodeError) << c.name;
    }
}

}  // namespace
