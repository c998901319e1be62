#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "protocol/CommandTable.h"
#include "protocol/MessageTypes.h"
#include "protocol/proto/packet_def.pb.h"

namespace Zel::Protocol {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;

std::string Kind(const FieldDescriptor* f) {
    switch (f->type()) {
        case FieldDescriptor::TYPE_UINT32:
            return "uint32";
        case FieldDescriptor::TYPE_UINT64:
            return "uint64";
        case FieldDescriptor::TYPE_INT32:
            return "int32";
        case FieldDescriptor::TYPE_ENUM:
            return "enum";
        case FieldDescriptor::TYPE_BOOL:
            return "bool";
        case FieldDescriptor::TYPE_FLOAT:
            return "float";
        case FieldDescriptor::TYPE_STRING:
            return "string";
        case FieldDescriptor::TYPE_BYTES:
            return "bytes";
        case FieldDescriptor::TYPE_MESSAGE:
            return "record";
        default:
            return "other";
    }
}

TEST(ProtocolCatalogue, TypesAndCommandIds) {
    const auto& types = AllMessageTypes();
    int withId = 0;
    int registered = 0;
    int records = 0;
    for (const Descriptor* type : types) {
        const uint32_t id = CommandIdOf(*type);
        if (id == 0) {
            ++records;
            EXPECT_FALSE(IsLeftOutOfRegistry(*type)) << type->full_name();
            continue;
        }
        ++withId;
        registered += IsLeftOutOfRegistry(*type) ? 0 : 1;
        const FieldDescriptor* cmd = type->FindFieldByNumber(1);
        EXPECT_TRUE(cmd->is_optional()) << type->full_name();
    }
    EXPECT_EQ(types.size(), 908u);
    EXPECT_EQ(withId, 677);
    EXPECT_EQ(registered, 642);
    EXPECT_EQ(records, 231);
}

TEST(ProtocolCatalogue, FieldsByTypeAndLabel) {
    std::map<std::string, int> singular;
    std::map<std::string, int> repeated;
    std::map<std::string, int> labels;
    int total = 0;
    int maxNumber = 0;
    for (const Descriptor* type : AllMessageTypes()) {
        for (int i = 0; i < type->field_count(); ++i) {
            const FieldDescriptor* f = type->field(i);
            ++total;
            maxNumber = std::max(maxNumber, f->number());
            (f->is_repeated() ? repeated : singular)[Kind(f)]++;
            labels[f->is_repeated() ? "repeated" : f->is_required() ? "required" : "optional"]++;
            EXPECT_FALSE(f->is_packed()) << f->full_name();
            if (f->is_optional() && f->name() != "cmdId") {
                EXPECT_FALSE(f->has_default_value()) << f->full_name();
            }  // every default is the zero of its type
        }
    }
    EXPECT_EQ(total, 3538);
    EXPECT_EQ(maxNumber, 66);
    // The territory event's kind is read as a number (a kind the client does not know is a reward event).
    const std::map<std::string, int> expectSingular = {{"uint32", 1641}, {"uint64", 216}, {"int32", 5},
                                                       {"enum", 723},    {"bool", 115},   {"float", 5},
                                                       {"string", 112},  {"bytes", 59},   {"record", 143}};
    const std::map<std::string, int> expectRepeated = {{"uint32", 119}, {"uint64", 19}, {"enum", 1},
                                                       {"bool", 2},     {"string", 3},  {"bytes", 1},
                                                       {"record", 374}};
    EXPECT_EQ(singular, expectSingular);
    EXPECT_EQ(repeated, expectRepeated);
    const std::map<std::string, int> expectLabels = {
        {"required", 1556}, {"optional", 786 + 677}, {"repeated", 519}};
    EXPECT_EQ(labels, expectLabels);
}

TEST(ProtocolCatalogue, Enumerations) {
    int count = 0;
    std::set<std::string> nested;
    for (const auto* file : ProtocolFiles()) count += file->enum_type_count();
    for (const Descriptor* type : AllMessageTypes()) {
        for (int i = 0; i < type->enum_type_count(); ++i) nested.insert(type->enum_type(i)->full_name());
    }
    count += static_cast<int>(nested.size());
    EXPECT_EQ(count, 53);
    EXPECT_EQ(nested, (std::set<std::string>{"Zel.Protocol.LobbyInfo.lobbyState",
                                             "Zel.Protocol.CLIENT2LOBBY_ChatInfo.eChatType",
                                             "Zel.Protocol.CLIENT2LOBBY_OpenBox_Req.BoxType"}));

    const auto* packetDef = PacketDef_descriptor();
    EXPECT_EQ(packetDef->value_count(), 947);
    std::set<int> values;
    for (int i = 0; i < packetDef->value_count(); ++i) values.insert(packetDef->value(i)->number());
    EXPECT_EQ(values.size(), 947u);  // ids are unique

    // Each typed id names exactly one type; the rest have none.
    std::set<uint32_t> typed;
    for (const Descriptor* type : AllMessageTypes()) {
        const uint32_t id = CommandIdOf(*type);
        if (id) {
            EXPECT_TRUE(typed.insert(id).second) << id;
        }
    }
    EXPECT_EQ(typed.size(), 677u);
}

TEST(CommandTable, RegistrationRows) {
    const auto& rows = RegisteredCommands();
    ASSERT_EQ(rows.size(), 654u);
    EXPECT_EQ(rows[0].cmdId, 210006u);
    EXPECT_EQ(rows[0].typeName, "Zel.Protocol.LOBBY2CLIENTHeartNtf");
    EXPECT_EQ(rows[1].cmdId, 210007u);
    EXPECT_EQ(rows[1].typeName, "Zel.Protocol.CLIENT2LOBBYHeartRep");
    EXPECT_EQ(rows[652].cmdId, 210900u);
    EXPECT_EQ(rows[652].typeName, "Zel.Protocol.Lobby2Client_GetRewardsForAD_Ret");
    EXPECT_EQ(rows[653].cmdId, 210901u);
    EXPECT_EQ(rows[653].typeName, "Zel.Protocol.Lobby2Client_TimesShopAD_Ntf");

    std::map<uint32_t, int> seen;
    std::map<std::string, uint32_t> idOfType;
    for (const CommandEntry& row : rows) {
        seen[row.cmdId]++;
        // The row's class is the named type's generated class.
        ASSERT_NE(row.prototype, nullptr) << row.typeName;
        EXPECT_EQ(row.prototype->GetDescriptor()->full_name(), row.typeName);
        EXPECT_EQ(row.prototype, google::protobuf::MessageFactory::generated_factory()->GetPrototype(
                                     row.prototype->GetDescriptor()));
        EXPECT_FALSE(IsLeftOutOfRegistry(row.typeName)) << row.typeName;
        EXPECT_EQ(CommandIdOf(row.typeName), row.cmdId) << row.typeName;  // always the type's own id
        const auto [it, fresh] = idOfType.emplace(row.typeName, row.cmdId);
        if (!fresh) {
            EXPECT_EQ(it->second, row.cmdId);
        }
    }
    EXPECT_EQ(seen.size(), 642u);
    EXPECT_EQ(idOfType.size(), 642u);
    std::set<uint32_t> twice;
    for (const auto& [id, n] : seen) {
        if (n > 1)
            twice.insert(id);
        EXPECT_LE(n, 2);
    }
    EXPECT_EQ(twice, (std::set<uint32_t>{200000, 200099, 200106, 200303, 200601, 210072, 210073, 210074,
                                         210085, 210086, 210808, 210809}));
}

TEST(CommandTable, LeftOutTypesAndIds) {
    int leftOut = 0;
    for (const Descriptor* type : AllMessageTypes()) leftOut += IsLeftOutOfRegistry(*type) ? 1 : 0;
    EXPECT_EQ(leftOut, 35);
    EXPECT_TRUE(IsLeftOutOfRegistry("LOBBY2CLIENT_Announcement_Ntf"));
    EXPECT_TRUE(IsLeftOutOfRegistry("Zel.Protocol.DIR2CLIENT_LoginRet"));
    EXPECT_FALSE(IsLeftOutOfRegistry("LOBBY2CLIENT_LoginFailed"));
    EXPECT_FALSE(IsLeftOutOfRegistry("ClientSource"));
    EXPECT_EQ(CommandIdOf("LOBBY2CLIENT_Announcement_Ntf"), 200112u);
    EXPECT_EQ(CommandIdOf("Zel.Protocol.CLIENT2LOBBYHeartRep"), 210007u);
    EXPECT_EQ(CommandIdOf("CLIENT2LOBBY_ChallengeInstanceReq"), 100500u);
    EXPECT_EQ(CommandIdOf("LOBBY2CLIENT_LoginDataComplete_Ntf"), 200018u);
    EXPECT_EQ(CommandIdOf("ClientSource"), 0u);
    EXPECT_EQ(CommandIdOf("NoSuchType"), 0u);
}

}  // namespace
}  // namespace Zel::Protocol
