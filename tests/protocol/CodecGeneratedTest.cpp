// The build writes an encoder and a decode check per type; they must agree byte for byte, and error for
// error, with the reflection walk that serves every other message.
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "protocol/Codec.h"
#include "protocol/CodecSink.h"
#include "protocol/MessageTypes.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "protocol/proto/social.pb.h"
#include "tests/protocol/MessageFiller.h"
#include "tests/protocol/WireBytes.h"

namespace Zel::Protocol {
namespace {

using google::protobuf::util::MessageDifferencer;

TEST(CodecGenerated, EveryTypeHasGeneratedCode) {
    size_t count = 0;
    const Detail::TypeCodec* codecs = Detail::GeneratedCodecs(&count);
    std::set<const google::protobuf::Descriptor*> generated;
    for (size_t i = 0; i < count; ++i) generated.insert(codecs[i].descriptor());
    for (const auto* type : AllMessageTypes()) EXPECT_TRUE(generated.count(type)) << type->full_name();
    EXPECT_EQ(generated.size(), AllMessageTypes().size());
}

// Empty, filled, and filled with a long record and a field the type does not know: the two paths write the
// same bytes, and decoding them either way gives the same message.
TEST(CodecGenerated, AgreesWithTheReflectionWalkOnEveryType) {
    for (const auto* type : AllMessageTypes()) {
        SCOPED_TRACE(type->full_name());
        for (int shape = 0; shape < 3; ++shape) {
            const auto msg = NewMessage(type->full_name());
            ASSERT_NE(msg, nullptr);
            if (shape > 0)
                Testing::FillMessage(msg.get());
            if (shape == 2)
                msg->GetReflection()->MutableUnknownFields(msg.get())->AddVarint(4000, 77);
            std::string fast, slow, fastError, slowError;
            const bool fastOk = Encode(*msg, &fast, &fastError);
            const bool slowOk = Detail::EncodeByReflection(*msg, &slow, &slowError);
            ASSERT_EQ(fastOk, slowOk);
            EXPECT_EQ(fastError, slowError);
            EXPECT_EQ(Testing::ToHex(fast), Testing::ToHex(slow));

            const auto viaFast = NewMessage(type->full_name());
            const auto viaSlow = NewMessage(type->full_name());
            ASSERT_TRUE(Decode(viaFast.get(), fast.data(), fast.size(), &fastError)) << fastError;
            ASSERT_TRUE(Detail::DecodeByReflection(viaSlow.get(), fast.data(), fast.size(), &slowError))
                << slowError;
            EXPECT_TRUE(MessageDifferencer::Equals(*viaFast, *viaSlow));
        }
    }
}

// The receive threads and the main thread decode whatever types come, in any order, from the first call
// on: each type must find its own generated code.
TEST(CodecGenerated, TypesInAnyOrderOnSeveralThreadsFindTheirOwnCode) {
    struct Sample {
        std::unique_ptr<google::protobuf::Message> msg;
        std::string wire;
    };
    std::vector<Sample> samples;
    for (const auto* type : AllMessageTypes()) {
        Sample s{NewMessage(type->full_name()), {}};
        Testing::FillMessage(s.msg.get());
        if (!Detail::EncodeByReflection(*s.msg, &s.wire, nullptr))
            continue;
        samples.push_back(std::move(s));
    }
    ASSERT_GT(samples.size(), 100u);
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (size_t t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            // Each thread walks the types from another place and with another stride.
            const size_t n = samples.size();
            for (size_t i = 0; i < n; ++i) {
                const Sample& s = samples[(t * n / 4 + i * (2 * t + 1)) % n];
                std::string out;
                auto back = std::unique_ptr<google::protobuf::Message>(s.msg->New());
                if (!Encode(*s.msg, &out) || out != s.wire || !Decode(back.get(), out.data(), out.size()) ||
                    !MessageDifferencer::Equals(*back, *s.msg))
                    ++wrong;
            }
        });
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST(CodecGenerated, RecordsOfEveryLengthGetTheirLengthInFront) {
    // Names around the one-byte and two-byte length limits widen the kept length byte.
    for (size_t length : {0u, 100u, 126u, 127u, 128u, 200u, 16383u, 16384u, 70000u}) {
        SCOPED_TRACE(length);
        LOBBY2CLIENT_FriendList_Ret m;
        for (int i = 0; i < 3; ++i) {
            ClientFriendInfo* f = m.add_friendlist();
            f->set_charid(1 + i);
            f->set_charname(std::string(length, 'a' + i));
            f->set_guildname("g");
        }
        m.set_rcvtimes(2);
        std::string fast, slow;
        ASSERT_TRUE(Encode(m, &fast));
        ASSERT_TRUE(Detail::EncodeByReflection(m, &slow, nullptr));
        EXPECT_EQ(fast, slow);
        LOBBY2CLIENT_FriendList_Ret back;
        ASSERT_TRUE(Decode(&back, fast.data(), fast.size()));
        ASSERT_EQ(back.friendlist_size(), 3);
        EXPECT_EQ(back.friendlist(2).charname(), m.friendlist(2).charname());
        EXPECT_EQ(back.rcvtimes(), 2u);
        std::string again;
        ASSERT_TRUE(Encode(back, &again));
        EXPECT_EQ(again, fast);
    }
}

TEST(CodecGenerated, BadEnumerationsFailLikeTheReflectionWalk) {
    // A value outside the enumeration set through the generated setter, and one parked among the unknown
    // fields under the field's own number, where parsing puts it.
    ClientBaseAttr direct;
    direct.set_attrtype(static_cast<CoinType>(999999));
    direct.set_attrval(1);
    LOBBY2CLIENT_CharInfo parked;
    ClientBaseAttr* coin = parked.add_coins();
    coin->set_attrtype(CoinType_MIN);
    coin->mutable_unknown_fields()->AddVarint(1, 999998);
    for (const google::protobuf::Message* msg : {static_cast<const google::protobuf::Message*>(&direct),
                                                 static_cast<const google::protobuf::Message*>(&parked)}) {
        SCOPED_TRACE(msg->GetDescriptor()->full_name());
        std::string fast = "stale", slow, fastError, slowError;
        EXPECT_FALSE(Encode(*msg, &fast, &fastError));
        EXPECT_FALSE(Detail::EncodeByReflection(*msg, &slow, &slowError));
        EXPECT_TRUE(fast.empty());
        EXPECT_FALSE(fastError.empty());
        EXPECT_EQ(fastError, slowError);
    }
    std::string out, error;
    EXPECT_FALSE(Encode(parked, &out, &error));
    EXPECT_NE(error.find("field 1 holds a value that can't be encoded"), std::string::npos) << error;
}

TEST(CodecGenerated, DynamicMessagesOfAProtocolTypeTakeTheReflectionWalk) {
    // Same descriptor, another class: the generated code must not be handed it.
    google::protobuf::DynamicMessageFactory factory;
    const google::protobuf::Message* prototype = factory.GetPrototype(ClientHeroInfo::descriptor());
    std::unique_ptr<google::protobuf::Message> dynamic(prototype->New());
    Testing::FillMessage(dynamic.get());
    ClientHeroInfo generated;
    generated.CopyFrom(*dynamic);
    std::string viaDynamic, viaGenerated, error;
    ASSERT_TRUE(Encode(*dynamic, &viaDynamic, &error)) << error;
    ASSERT_TRUE(Encode(generated, &viaGenerated, &error)) << error;
    EXPECT_EQ(Testing::ToHex(viaDynamic), Testing::ToHex(viaGenerated));
    std::unique_ptr<google::protobuf::Message> back(prototype->New());
    ASSERT_TRUE(Decode(back.get(), viaGenerated.data(), viaGenerated.size(), &error)) << error;
    EXPECT_TRUE(MessageDifferencer::Equals(*dynamic, *back));
}

}  // namespace
}  // namespace Zel::Protocol
