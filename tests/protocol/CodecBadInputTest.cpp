#include <google/protobuf/dynamic_message.h>
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "protocol/Codec.h"
#include "protocol/MessageTypes.h"
#include "protocol/proto/guild.pb.h"
#include "protocol/proto/login.pb.h"
#include "tests/protocol/WireBytes.h"

namespace Zel::Protocol {
namespace {

TEST(CodecBadInput, BodyCutInsideAFieldFails) {
    // 12 28 <40 bytes of name> 18 07: only the cut right after the name lands on a field boundary.
    CLIENT2LOBBY_CreateGuild_Req req;
    req.set_name(std::string(40, 'n'));
    req.set_photo(7);
    std::string wire;
    ASSERT_TRUE(Encode(req, &wire));
    ASSERT_EQ(wire.size(), 44u);
    for (size_t cut = 1; cut < wire.size(); ++cut) {
        CLIENT2LOBBY_CreateGuild_Req back;
        std::string error;
        const bool ok = Decode(&back, wire.data(), cut, &error);
        EXPECT_EQ(ok, cut == 42) << "cut at " << cut;
        if (!ok) {
            EXPECT_FALSE(error.empty());
        }
    }
}

TEST(CodecBadInput, TheErrorNamesTheTypeAndTheFault) {
    // The same bodies into the generated class and into a dynamic message of the type (the reflection walk).
    const std::string cut = Testing::FromHex("12 28 6E 6E");
    const std::string badEnum = Testing::FromHex("08 01");  // cmdId 1 is no member of the command list
    google::protobuf::DynamicMessageFactory factory;
    const google::protobuf::Message* dynamicType =
        factory.GetPrototype(CLIENT2LOBBY_CreateGuild_Req::descriptor());
    struct Case {
        const std::string* body;
        std::string error;
    };
    const Case cases[] = {
        {&cut, "Zel.Protocol.CLIENT2LOBBY_CreateGuild_Req: malformed body"},
        {&badEnum,
         "Zel.Protocol.CLIENT2LOBBY_CreateGuild_Req.cmdId: 1 is not a member of Zel.Protocol.PacketDef"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        CLIENT2LOBBY_CreateGuild_Req generated;
        std::unique_ptr<google::protobuf::Message> dynamic(dynamicType->New());
        for (google::protobuf::Message* msg :
             {static_cast<google::protobuf::Message*>(&generated), dynamic.get()}) {
            std::string error;
            EXPECT_FALSE(Decode(msg, c.body->data(), c.body->size(), &error));
            EXPECT_EQ(error, c.error);
            EXPECT_FALSE(Decode(msg, c.body->data(), c.body->size()));  // no error text asked for
        }
    }
}

TEST(CodecBadInput, NestedRecordLongerThanTheBodyFails) {
    // heroBag (field 16) claims 16383 bytes and two follow.
    const std::string wire = Testing::FromHex("10 01 82 01 FF 7F 08 01");
    LOBBY2CLIENT_CharInfo back;
    std::string error;
    EXPECT_FALSE(Decode(&back, wire.data(), wire.size(), &error));
    EXPECT_FALSE(error.empty());
}

TEST(CodecBadInput, DeepNestingIsRefusedNotOverflowed) {
    // ClientServerTeamPlayer -> ClientBattlePlayer -> ClientBattleHero ... can't nest forever, but unknown
    // groups can: thousands of open groups under an unknown number must fail cleanly.
    std::string wire;
    for (int i = 0; i < 100000; ++i) wire += "\xA3\x06";  // start group, field 100
    CLIENT2LOBBY_AuthReq back;
    std::string error;
    EXPECT_FALSE(Decode(&back, wire.data(), wire.size(), &error));
}

TEST(CodecBadInput, RandomBytesIntoEveryTypeNeverCrash) {
    // Decoding either fails with a reason or gives a message that encodes and decodes again.
    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> byte(0, 255);
    int refused = 0;
    for (const google::protobuf::Descriptor* type : AllMessageTypes()) {
        for (int round = 0; round < 8; ++round) {
            std::string body(static_cast<size_t>(1 + round * 7), '\0');
            for (char& c : body) c = static_cast<char>(byte(rng));
            const auto msg = NewMessage(type->full_name());
            std::string error;
            if (!Decode(msg.get(), body.data(), body.size(), &error)) {
                EXPECT_FALSE(error.empty());
                ++refused;
                continue;
            }
            std::string again;
            if (Encode(*msg, &again, &error)) {
                const auto back = NewMessage(type->full_name());
                EXPECT_TRUE(Decode(back.get(), again.data(), again.size(), &error))
                    << type->full_name() << error;
            }
        }
    }
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace Zel::Protocol
