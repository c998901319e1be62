#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "protocol/Codec.h"
#include "protocol/proto/cross_war.pb.h"
#include "protocol/proto/guild.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "protocol/proto/shop.pb.h"
#include "tests/protocol/WireBytes.h"

namespace Zel::Protocol {
namespace {

using Testing::FromHex;
using Testing::ToHex;

struct EncodeCase {
    const char* name;
    std::function<std::unique_ptr<google::protobuf::Message>()> build;
    const char* wire;  // nullptr: encoding must fail
};

template <typename T>
std::unique_ptr<google::protobuf::Message> Make(std::function<void(T&)> fill = {}) {
    auto msg = std::make_unique<T>();
    if (fill)
        fill(*msg);
    return msg;
}

const EncodeCase kEncodeCases[] = {
    {"fresh request writes its required number and nothing else", [] { return Make<CLIENT2LOBBY_AuthReq>(); },
     "10 00"},
    {"fresh request leaves out an absent required string",
     [] { return Make<CLIENT2LOBBY_CreateGuild_Req>(); }, "18 00"},
    {"cmdId equal to the own id is not written",
     [] { return Make<CLIENT2LOBBY_AuthReq>([](auto& m) { m.set_cmdid(CLIENT2LOBBY_AUTH_TOEKN_REQ); }); },
     "10 00"},
    {"cmdId of another member is written as field 1",
     [] { return Make<CLIENT2LOBBY_AuthReq>([](auto& m) { m.set_cmdid(CLIENT2LOBBY_CREATEGUILD_REQ); }); },
     "08 FA E8 0C 10 00"},
    {"empty optional string is not written, empty required string is",
     [] {
         return Make<CLIENT2LOBBY_CreateGuild_Req>([](auto& m) {
             m.set_name("");
             m.set_manifesto("");
         });
     },
     "12 00 18 00"},
    {"optional uint32 set to 0 is not written",
     [] { return Make<CLIENT2LOBBY_AuthReq>([](auto& m) { m.set_platform(0); }); }, "10 00"},
    {"optional uint32 set to 3 is written",
     [] { return Make<CLIENT2LOBBY_AuthReq>([](auto& m) { m.set_platform(3); }); }, "10 00 30 03"},
    {"present empty bytes are written",
     [] { return Make<CLIENT2LOBBY_AuthReq>([](auto& m) { m.set_devicename(""); }); }, "10 00 1A 00"},
    {"int32 -1 takes ten bytes", [] { return Make<PrizeInfo>([](auto& m) { m.set_type(-1); }); },
     "08 FF FF FF FF FF FF FF FF FF 01 10 00 18 00"},
    {"repeated bools are one occurrence each, not packed",
     [] {
         return Make<ChapterMapBox>([](auto& m) {
             m.set_maptype(1);
             m.add_got(true);
             m.add_got(false);
         });
     },
     "08 01 10 01 10 00"},
    {"optional float 0 stays off, 1.5 is fixed 32-bit little-endian",
     [] {
         return Make<Property>([](auto& m) {
             m.set_index(7);
             m.set_base(0.0f);
             m.set_per(1.5f);
         });
     },
     "08 07 1D 00 00 C0 3F"},
    {"present record is written even when empty; absent one is not",
     [] { return Make<CLIENT2LOBBY_ServerTeamOp_Req>([](auto& m) { m.mutable_player(); }); }, "10 00 2A 00"},
    {"required enumeration without a member 0 left unset can't be encoded",
     [] { return Make<CLIENT2LOBBY_OpenBox_Req>(); }, nullptr},
};

class EncodeTable : public testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeTable, WritesTheGameServersBytes) {
    const EncodeCase& c = GetParam();
    const auto msg = c.build();
    std::string out = "stale";
    std::string error;
    const bool ok = Encode(*msg, &out, &error);
    if (!c.wire) {
        EXPECT_FALSE(ok);
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(out.empty());
        return;
    }
    ASSERT_TRUE(ok) << error;
    EXPECT_EQ(ToHex(out), ToHex(FromHex(c.wire)));
}

INSTANTIATE_TEST_SUITE_P(Conventions, EncodeTable, testing::ValuesIn(kEncodeCases),
                         [](const testing::TestParamInfo<EncodeCase>& info) {
                             return "case" + std::to_string(info.index);
                         });

struct DecodeCase {
    const char* name;
    const char* type;
    const char* wire;
    bool ok;
    const char* reencoded;  // the body Encode gives for the decoded message (ok cases)
};

const DecodeCase kDecodeCases[] = {
    {"empty body gives the constructed state", "CLIENT2LOBBY_AuthReq", "", true, "10 00"},
    {"optional uint32 written as 0 reads as 0 and stays off again", "CLIENT2LOBBY_AuthReq", "10 05 30 00",
     true, "10 05"},
    {"unknown field is kept and written after the known ones", "CLIENT2LOBBY_AuthReq", "A0 06 07 10 05", true,
     "10 05 A0 06 07"},
    {"unknown fields of every wire type keep their order", "CLIENT2LOBBY_AuthReq",
     "A2 06 02 68 69 10 05 AD 06 01 02 03 04 A9 06 01 02 03 04 05 06 07 08", true,
     "10 05 A2 06 02 68 69 AD 06 01 02 03 04 A9 06 01 02 03 04 05 06 07 08"},
    {"a later occurrence of a singular field replaces the earlier", "CLIENT2LOBBY_AuthReq", "10 01 10 02",
     true, "10 02"},
    {"a record met twice is merged", "CLIENT2LOBBY_ServerTeamOp_Req", "10 01 2A 02 18 05 2A 02 38 06", true,
     nullptr},
    {"packed list on input is still read (written back unpacked)", "ChapterMapBox", "08 01 12 02 01 00", true,
     "08 01 10 01 10 00"},
    {"enumeration value outside its enumeration fails", "CLIENT2LOBBY_ServerTeamOp_Req", "10 0A", false,
     nullptr},
    {"cmdId outside PacketDef fails", "CLIENT2LOBBY_AuthReq", "08 01 10 00", false, nullptr},
    {"foreign value inside a nested record fails the whole message", "LOBBY2CLIENT_CharInfo",
     "BA 02 04 08 05 10 00", false, nullptr},
    {"known field with the wrong wire type fails", "CLIENT2LOBBY_AuthReq", "15 00 00 00 00", false, nullptr},
    {"varint running past the end fails", "CLIENT2LOBBY_AuthReq", "10 80", false, nullptr},
    {"length running past the end fails", "CLIENT2LOBBY_CreateGuild_Req", "12 05 41 42", false, nullptr},
    {"field number 0 fails", "CLIENT2LOBBY_AuthReq", "00 00", false, nullptr},
    {"end of a group that never began fails", "CLIENT2LOBBY_AuthReq", "0C", false, nullptr},
    {"eleven-byte varint fails", "CLIENT2LOBBY_AuthReq", "10 FF FF FF FF FF FF FF FF FF FF 01", false,
     nullptr},
};

class DecodeTable : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTable, ReadsOrRefuses) {
    const DecodeCase& c = GetParam();
    const auto msg = NewMessage(c.type);
    ASSERT_NE(msg, nullptr) << c.type;
    const std::string wire = FromHex(c.wire);
    std::string error;
    const bool ok = Decode(msg.get(), wire.data(), wire.size(), &error);
    ASSERT_EQ(ok, c.ok) << c.name << ": " << error;
    if (!ok) {
        EXPECT_FALSE(error.empty());
        return;
    }
    if (c.reencoded) {
        std::string out;
        ASSERT_TRUE(Encode(*msg, &out, &error)) << error;
        EXPECT_EQ(ToHex(out), ToHex(FromHex(c.reencoded))) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Conventions, DecodeTable, testing::ValuesIn(kDecodeCases),
                         [](const testing::TestParamInfo<DecodeCase>& info) {
                             return "case" + std::to_string(info.index);
                         });

TEST(CodecState, EmptyBodyDecodesIntoTheConstructedState) {
    CLIENT2LOBBY_CreateGuild_Req decoded;
    decoded.set_photo(9);  // cleared by Decode
    ASSERT_TRUE(Decode(&decoded, "", 0));
    EXPECT_EQ(decoded.cmdid(), CLIENT2LOBBY_CREATEGUILD_REQ);
    EXPECT_EQ(decoded.photo(), 0u);
    EXPECT_FALSE(decoded.has_name());
    EXPECT_EQ(decoded.manifesto(), "");

    LOBBY2CLIENT_CharInfo info;
    ASSERT_TRUE(Decode(&info, "", 0));
    EXPECT_EQ(info.cmdid(), LOBBY2CLIENT_CHARACTER_INFO_NTF);
    EXPECT_FALSE(info.has_charname());
    EXPECT_FALSE(info.has_rebelarmy());
    EXPECT_EQ(info.herobag_size(), 0);
    EXPECT_EQ(info.servertimezone(), 0);
}

TEST(CodecState, MergedRecordKeepsBothFields) {
    const std::string wire = FromHex("10 01 2A 02 18 05 2A 02 38 06");
    CLIENT2LOBBY_ServerTeamOp_Req decoded;
    ASSERT_TRUE(Decode(&decoded, wire.data(), wire.size()));
    EXPECT_EQ(decoded.player().pos(), 5u);
    EXPECT_EQ(decoded.player().honor(), 6u);
}

TEST(CodecState, RecordOfMoreThan127BytesGetsATwoByteLength) {
    CLIENT2LOBBY_ServerTeamOp_Req req;
    req.set_type(EServerTeamOpType_Join);
    req.mutable_player()->mutable_battle_player()->set_charname(std::string(130, 'a'));
    std::string out;
    std::string error;
    ASSERT_TRUE(Encode(req, &out, &error)) << error;
    ASSERT_GT(out.size(), 5u);
    EXPECT_EQ(ToHex(out.substr(0, 3)), "10 02 2A");
    ASSERT_GE(static_cast<uint8_t>(out[3]), 0x80);
    const size_t length =
        (static_cast<uint8_t>(out[3]) & 0x7Fu) | static_cast<size_t>(static_cast<uint8_t>(out[4])) << 7;
    EXPECT_EQ(length, out.size() - 5);

    CLIENT2LOBBY_ServerTeamOp_Req decoded;
    ASSERT_TRUE(Decode(&decoded, out.data(), out.size(), &error)) << error;
    EXPECT_EQ(decoded.player().battle_player().charname(), std::string(130, 'a'));
    EXPECT_TRUE(decoded.player().battle_player().has_charid());  // required number written although never set
}

TEST(CodecEnumerations, ValueOutsideTheEnumerationFailsEncoding) {
    // Reflection can't store a foreign value in a closed enumeration; it parks it under the field's number.
    CLIENT2LOBBY_ServerTeamOp_Req req;
    req.GetReflection()->SetEnumValue(&req, req.GetDescriptor()->FindFieldByName("type"), 10);
    std::string out;
    std::string error;
    EXPECT_FALSE(Encode(req, &out, &error));
    EXPECT_FALSE(error.empty());

    // The generated setter stores it as it is (its check is compiled out in release builds).
#ifdef NDEBUG
    CLIENT2LOBBY_ServerTeamOp_Req direct;
    direct.set_type(static_cast<EServerTeamOpType>(10));
    EXPECT_FALSE(Encode(direct, &out, &error));
    EXPECT_NE(error.find("EServerTeamOpType"), std::string::npos) << error;
#endif
}

TEST(CodecEnumerations, MemberWithoutZeroEncodesOnceSet) {
    CLIENT2LOBBY_OpenBox_Req req;
    req.set_openboxtype(CLIENT2LOBBY_OpenBox_Req::BOX_TYPE_CopperFree);
    std::string out;
    ASSERT_TRUE(Encode(req, &out));
    EXPECT_EQ(ToHex(out), "10 01");
}

TEST(CodecNames, NewMessageTakesShortAndFullNames) {
    EXPECT_EQ(NewMessage("LOBBY2CLIENT_CharInfo")->GetDescriptor(), LOBBY2CLIENT_CharInfo::descriptor());
    EXPECT_EQ(NewMessage("Zel.Protocol.LOBBY2CLIENT_CharInfo")->GetDescriptor(),
              LOBBY2CLIENT_CharInfo::descriptor());
    EXPECT_EQ(NewMessage("NoSuchType"), nullptr);
    EXPECT_EQ(NewMessage("Other.LOBBY2CLIENT_CharInfo"), nullptr);
    EXPECT_EQ(NewMessage(""), nullptr);
}

}  // namespace
}  // namespace Zel::Protocol
