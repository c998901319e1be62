#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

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

// The enumerations whose values jump: their member counts and the members on either side of every jump (and
// the first and last). The values travel on the wire, so a member added, dropped or renumbered inside a run
// shows here.
struct EnumerationRuns {
    const char* name;
    int members;
    std::vector<std::pair<std::string, int>> edges;
};

const EnumerationRuns kEnumerationRuns[] = {
    {"EActTargetTimesType",
     27,
     {{"EActTargetTimesType_None", 0},
      {"EActTargetTimesType_Consume", 24},
      {"EActTargetTimesType_ChargeShopBuyItem", 31},
      {"EActTargetTimesType_Max", 32}}},
    {"ERankType",
     34,
     {{"ERankType_None", 0}, {"ERankType_Guild", 12}, {"ERankType_Crusade", 14}, {"ERankType_Max", 34}}},
    {"eItemType",
     12,
     {{"eItemTypeNone", 0}, {"eItemTypeMaterial2", 7}, {"eItemTypeRecruit", 9}, {"eItemType_Max", 12}}},
    {"eGameModuleType",
     15,
     {{"eGameModuleType_None", 0},
      {"eGameModuleType_GuildWar", 8},
      {"eGameModuleType_EpicMap", 14},
      {"eGameModuleType_Max", 19}}},
    {"EReturnPrivilegeType",
     5,
     {{"EReturnPrivilegeType_None", 0},
      {"EReturnPrivilegeType_ItemBuy", 3},
      {"EReturnPrivilegeType_Max", 10}}},
    {"EPrivilege", 17, {{"EPrivilege_None", 0}, {"EPrivilege_Battle", 15}, {"EPrivilege_Max", 32}}},
    {"ENewHandProgressType",
     3,
     {{"ENewHandProgressType_None", 0},
      {"ENewHandProgressType_TwoHeroItem", 1},
      {"ENewHandProgressType_Max", 10}}},
    {"emLobby2ClientErr",
     380,
     {{"L2C_SUCCESS", 0},
      {"L2C_NAME_LEN_ERROR", 38},
      {"L2C_ENTERCOUNT_MAX", 40},
      {"L2C_MAP_PASSED", 47},
      {"L2C_QUEST_NOT_FINISH", 50},
      {"L2C_QUEST_REWARD_GOT", 52},
      {"L2C_NOT_ONLINE", 55},
      {"L2C_NAME_LENGTH", 57},
      {"L2C_OPPONENT_FIGHTING", 60},
      {"L2C_ARENA_ATTACK_NOT_ENOUGH", 66},
      {"L2C_ENERGY_ALL_SEND", 69},
      {"L2C_TREASURE_NUM_MAX", 88},
      {"L2C_GOODS_NOT", 91},
      {"L2C_OTHER_FRIEND_NUM_MAX", 93},
      {"L2C_ITEM_NOT_ENOUGH", 100},
      {"L2C_ITEM_CANNOT_USE", 104},
      {"L2C_CRUSADE_SWEEP_OVER", 106},
      {"L2C_TARGET_USER_NOT_EXISTS", 140},
      {"L2C_RANK_OUT", 150},
      {"L2C_ACHIEVE_NOT_COMPLETE", 155},
      {"L2C_ACHIEVE_GOT", 157},
      {"L2C_CHAT_LOCK", 160},
      {"L2C_GETREWARD_NOT_ENOUGH", 204},
      {"L2C_ROB_BOX_ERR", 210},
      {"L2C_ROB_ONEKEY_ERROR", 213},
      {"L2C_NOTICE_TIMEOUT", 220},
      {"L2C_NOTICE_ITEM_LIMIT", 224},
      {"L2C_GUILD_TERRITORY_PATROLED", 230},
      {"L2C_GUILD_CONT_QUIT_IN_WAR", 237},
      {"L2C_ITEM_GLOBAL_LIMIT", 240},
      {"L2C_ITEM_USED_LIMIT", 242},
      {"L2C_GUILD_TECHNOLOGY_LEVEL_NOT_ENOUGH", 250},
      {"L2C_GUILD_EXP_NOT_ENOUGH", 262},
      {"L2C_NO_MAIL_READ", 269},
      {"L2C_TOMB_MOVE_LIMIT", 272},
      {"L2C_RAID_TEAM_FULL", 300},
      {"L2C_BATTLE_NOT_SKIP", 301},
      {"L2C_HANDBOOK_MAX_LV", 320},
      {"L2C_SWAR_TIME_ERROR", 330},
      {"L2C_AUCTION_ONE_LIMIT", 362},
      {"L2C_SECRETHOLE_FLOOR_NOT_ENOUGH", 364},
      {"L2C_ARENASCORE_ALL_GOT", 366},
      {"L2C_RETURNSYSTEM_NOTTIME", 370},
      {"L2C_ACTIVED_ACHIEVE", 397},
      {"L2C_TIMEOUT", 400},
      {"L2C_NO_QUEST", 401},
      {"L2C_TIME_NOT_ENOUGH", 403},
      {"L2C_TODAY_GOT", 404},
      {"L2C_REWARD_NONE", 405},
      {"L2C_NO_PRIVILEGE", 407},
      {"L2C_OFFLINEEXP_NONE", 408},
      {"L2C_SIGNIN_ALREADY", 410},
      {"L2C_EXPEDITION_NEEDNOT_RESET", 423},
      {"L2C_GROUND_NOT_EXIST", 430},
      {"L2C_SEED_NOT_FIND", 447},
      {"L2C_FUNCTION_LIMIT", 450},
      {"L2C_EGG_NO_REWARD", 453},
      {"L2C_TEXT_LENGTH", 460},
      {"L2c_VOTIVE_MSG_WRITED", 462},
      {"L2C_NO_CITY", 490},
      {"L2C_DETECT_CITY_LIMIT", 501},
      {"L2C_CENTER_GUILD_IN_APPLY_LIST", 510},
      {"L2C_CG_NOT_IN_RANK_LIST", 524},
      {"L2C_AUCTION_NOT_OPEN", 530},
      {"L2C_LESS_THAN_UP_PRICE", 535},
      {"L2C_PLAYER_LEVEL_OUT_RANGE", 600},
      {"L2C_SERVERCOMPARE_DIAMON_COST_OUT_RANGE", 608},
      {"L2C_GET_REWARDS_FOR_AD_MAX", 620},
      {"L2C_CLIENT_NOT_ACTIVE", 1001},
      {"L2C_SERVER_LOADDB_ERROR", 1008},
      {"L2C_NOT_GM", 1010},
      {"L2C_AUTH_SEQUENCE", 1011},
      {"L2C_SYS_ERROR", 1020},
      {"L2C_MAX_ERROR", 1024}}},
    {"EReason",
     369,
     {{"EReason_None", 0},
      {"EReason_Add_HalfBuy", 36},
      {"EReason_Add_Shop1", 41},
      {"EReason_Add_GuildTechnolog", 65},
      {"EReason_Add_NormalMap", 71},
      {"EReason_Add_LegendMap", 76},
      {"EReason_Add_LegendChapterBox", 80},
      {"EReason_Add_EliteChapterBox", 82},
      {"EReason_Add_EpicChapterBox", 84},
      {"EReason_Add_BatchResolve", 100},
      {"EReason_Add_ActivityBegin", 200},
      {"EReason_Add_Activity48", 248},
      {"EReason_Add_ActivityEnd", 299},
      {"EReason_Add_GuildCity", 306},
      {"EReason_Add_Sevengifts", 308},
      {"EReason_Add_MonthSignIn", 311},
      {"EReason_Add_Retrieve", 313},
      {"EReason_Add_RetrieveAll", 314},
      {"EReason_Add_ServerCompare", 319},
      {"EReason_Add_BindRewards", 331},
      {"EReason_Add_Shop21", 361},
      {"EReason_Add_Shop40", 380},
      {"EReason_Add_ShopMax", 399},
      {"EReason_Add_ShopAD", 404},
      {"EReason_Add_Max", 999},
      {"EReason_Reduce_HeroDeification", 1036},
      {"EReason_Reduce_Shop1", 1041},
      {"EReason_Reduce_SecretHole", 1063},
      {"EReason_Reduce_GM", 1070},
      {"EReason_Reduce_OneKeySacrifice", 1086},
      {"EReason_Reduce_ActivityBegin", 1200},
      {"EReason_Reduce_Activity49", 1249},
      {"EReason_Reduce_ActivityEnd", 1299},
      {"EReason_Reduce_GuildCity", 1307},
      {"EReason_Reduce_Retrieve", 1309},
      {"EReason_Reduce_RetrieveAll", 1340},
      {"EReason_Reduce_SynSource", 1349},
      {"EReason_Reduce_Shop21", 1361},
      {"EReason_Reduce_Shop40", 1380},
      {"EReason_Reduce_ShopMax", 1399},
      {"EReason_Reduce_AuctionBid", 1408},
      {"EReason_Max", 1999}}},
    {"eRefershType",
     83,
     {{"ePriceType_GeneralShop", 0},
      {"ePriceType_GlobalMailTime", 37},
      {"ePriceType_Charge", 40},
      {"ePriceType_AttackCity", 83},
      {"ePriceType_Max", 128}}},
};

TEST(ProtocolCatalogue, EnumerationsWithGapsKeepTheirValues) {
    for (const EnumerationRuns& e : kEnumerationRuns) {
        SCOPED_TRACE(e.name);
        const google::protobuf::EnumDescriptor* en = nullptr;
        for (const auto* file : ProtocolFiles())
            if (!en)
                en = file->FindEnumTypeByName(e.name);
        ASSERT_NE(en, nullptr);
        EXPECT_EQ(en->value_count(), e.members);
        std::set<int> values;
        for (int i = 0; i < en->value_count(); ++i) values.insert(en->value(i)->number());
        EXPECT_EQ(static_cast<int>(values.size()), e.members);  // no two members share a value
        for (const auto& [member, value] : e.edges) {
            const auto* v = en->FindValueByName(member);
            ASSERT_NE(v, nullptr) << member;
            EXPECT_EQ(v->number(), value) << member;
        }
        // Between two edges the values run without a hole.
        for (size_t i = 0; i + 1 < e.edges.size(); ++i) {
            const int from = e.edges[i].second, to = e.edges[i + 1].second;
            ASSERT_LT(from, to) << e.edges[i].first;
            const auto inside = std::distance(values.lower_bound(from), values.upper_bound(to));
            EXPECT_TRUE(inside == to - from + 1 || inside == 2) << e.edges[i].first;
        }
    }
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
