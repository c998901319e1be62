/*
 * Sends messages through the codec and back and requires the result to equal the original. The
 * parameterised test runs once per listed proto file, fills each message type declared at its top
 * level, and checks the bytes as well as the decoded message. The last test sets chosen fields of
 * one large message by hand, to cover values that generic filling may not reach.
 */
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <string>

#include "protocol/Codec.h"
#include "protocol/MessageTypes.h"
#include "protocol/proto/login.pb.h"
#include "tests/protocol/MessageFiller.h"
#include "tests/protocol/WireBytes.h"

namespace Zel::Protocol {
namespace {

using google::protobuf::util::MessageDifferencer;

// One file per message family; each type of the family is filled in every field and sent through the codec.
class FamilyRoundTrip : public testing::TestWithParam<std::string> {};

TEST_P(FamilyRoundTrip, EveryFilledTypeComesBackEqual) {
    const google::protobuf::FileDescriptor* file = nullptr;
    for (const auto* f : ProtocolFiles()) {
        if (f->name() == GetParam())
            file = f;
    }
    // A listed name that matches no protocol file stops here, and a file without messages on the
    // next line; otherwise the loop would pass without checking anything.
    ASSERT_NE(file, nullptr);
    ASSERT_GT(file->message_type_count(), 0);
    for (int i = 0; i < file->message_type_count(); ++i) {
        const google::protobuf::Descriptor* type = file->message_type(i);
        SCOPED_TRACE(type->full_name());
        const auto original = NewMessage(type->full_name());
        ASSERT_NE(original, nullptr);
        // The result says whether every field got a value other than its default. The codec leaves
        // an optional field at its default off the wire, while protobuf writes any field that is
        // set, so the bytes are compared only when this is true.
        const bool allDiffer = Testing::FillMessage(original.get());

        std::string wire;
        std::string error;
        ASSERT_TRUE(Encode(*original, &wire, &error)) << error;
        if (allDiffer) {
            // With every field set and off its default, the rules agree with plain proto2 unpacked output.
            std::string reference;
            ASSERT_TRUE(original->SerializePartialToString(&reference));
            EXPECT_EQ(Testing::ToHex(wire), Testing::ToHex(reference));
        }

        // Created by its short name, unlike the original above, so both forms of the name are
        // covered.
        const auto decoded = NewMessage(type->name());
        ASSERT_TRUE(Decode(decoded.get(), wire.data(), wire.size(), &error)) << error;
        EXPECT_TRUE(MessageDifferencer::Equals(*original, *decoded));

        // Encoding the decoded message again must give the same bytes, so nothing is lost or
        // reordered on the way.
        std::string again;
        ASSERT_TRUE(Encode(*decoded, &again, &error)) << error;
        EXPECT_EQ(again, wire);
    }
}

INSTANTIATE_TEST_SUITE_P(Families, FamilyRoundTrip,
                         testing::Values("shared_records.proto", "login.proto", "hero.proto", "battle.proto",
                                         "arena.proto", "guild.proto", "social.proto", "activity.proto",
                                         "raid.proto", "territory.proto", "cross_guild.proto",
                                         "cross_war.proto", "storage.proto", "shop.proto", "recharge.proto",
                                         "ghost.proto"),
                         [](const testing::TestParamInfo<std::string>& info) {
                             // Test names may not contain a dot, so "cross_war.proto" becomes
                             // "cross_war".
                             return info.param.substr(0, info.param.find('.'));
                         });

TEST(CodecRoundTrip, CharacterMessageThroughItsSetters) {
    LOBBY2CLIENT_CharInfo info;
    // All eight bytes differ, so a shortened or swapped 64-bit value shows up.
    info.set_charid(0x1122334455667788ull);
    info.set_charname("\xE5\xBC\xA0\xE4\xB8\x89");  // UTF-8 name
    info.set_charlevel(60);
    info.set_servertimezone(-8);
    info.add_formation(101);
    info.add_formation(0);  // a list keeps its zeros
    ClientHeroInfo* hero = info.add_herobag();
    hero->set_templateid(1001);
    hero->set_instanceid(77);
    hero->set_level(30);
    // The mutable and add calls create the nested records inside info, which owns them.
    hero->mutable_property()->add_prop()->set_base(2.5f);
    ClientBaseAttr* coin = info.add_coins();
    coin->set_attrtype(CoinType_Diamonds);
    coin->set_attrval(500);
    // Bit 40 lies beyond 32 bits, so a narrower integer would lose it.
    info.mutable_rebelarmy()->set_dayharmbig(1ull << 40);

    std::string wire;
    std::string error;
    ASSERT_TRUE(Encode(info, &wire, &error)) << error;
    LOBBY2CLIENT_CharInfo back;
    ASSERT_TRUE(Decode(&back, wire.data(), wire.size(), &error)) << error;
    EXPECT_EQ(back.charid(), 0x1122334455667788ull);
    EXPECT_EQ(back.charname(), info.charname());
    EXPECT_EQ(back.servertimezone(), -8);
    ASSERT_EQ(back.formation_size(), 2);
    EXPECT_EQ(back.formation(1), 0u);
    ASSERT_EQ(back.herobag_size(), 1);
    EXPECT_FLOAT_EQ(back.herobag(0).property().prop(0).base(), 2.5f);
    EXPECT_EQ(back.coins(0).attrtype(), CoinType_Diamonds);
    EXPECT_EQ(back.rebelarmy().dayharmbig(), 1ull << 40);
    EXPECT_FALSE(back.has_heromap_buy_count());  // optional left at 0 stays off the wire
}

}  // namespace
}  // namespace Zel::Protocol
