/*
 * Builds the ordered list of command ids with their message types and answers two questions about
 * a type: its command id, and whether it is kept out of the list. RegisteredCommands takes the
 * rows written by the build, drops the names in kLeftOut, sorts the rest by Rank and then by id,
 * and doubles the rows named in kRegisteredTwice. That work runs once, on the first call, and the
 * list stays unchanged afterwards. The questions can be asked with a descriptor or with a name,
 * and they work without the list having been built.
 */
#include "protocol/CommandTable.h"

#include <algorithm>
#include <array>
#include <memory>

#include "protocol/Codec.h"
#include "protocol/CodecSink.h"

namespace Zel::Protocol {

namespace {

// The trailing dot belongs to the prefix, so cutting off its 13 characters leaves the bare type
// name.
constexpr std::string_view kPackagePrefix = "Zel.Protocol.";

// Message types with a command id that the registry leaves out.
constexpr std::array<std::string_view, 35> kLeftOut = {
    "CLIENT2LOBBY_LoginToken",            // 100001
    "CLIENT2LOBBY_GainTreasuresReq",      // 100007
    "CLIENT2Lobby_Tick",                  // 100011
    "CLIENT2LOBBY_ChangeRaise_Req",       // 100016
    "CLIENT2LOBBY_Sacrifice_Req",         // 100104
    "CLIENT2LOBBY_GetSkillInfo_Req",      // 100109
    "CLIENT2LOBBY_BuySkillPoint_Req",     // 100110
    "CLIENT2LOBBY_KillMonsterNtf",        // 100502
    "CLIENT2LOBBY_Flop_Req",              // 100503
    "CLIENT2LOBBY_Revive_Req",            // 100505
    "CLIENT2LOBBY_GetAchieve_Req",        // 100660
    "CLIENT2LOBBY_GetAchieveReward_Req",  // 100661
    "LOBBY2CLIENT_GainTreasuresRet",      // 200007
    "LOBBY2CLIENT_ChangeRaise_Ret",       // 200016
    "LOBBY2CLIENT_GetSkillInfo_Ret",      // 200109
    "LOBBY2CLIENT_BuySkillPoint_Ret",     // 200110
    "LOBBY2CLIENT_Announcement_Ntf",      // 200112
    "LOBBY2CLIENT_ShopActivity_Ntf",      // 200209
    "CLIENT2LOBBY_GetRobotEffect_Req",    // 200210
    "LOBBY2CLIENT_GetRobotEffect_Ret",    // 200211
    "LOBBY2CLIENT_Flop_Ret",              // 200502
    "LOBBY2CLIENT_Revive_Ret",            // 200505
    "LOBBY2CLIENT_Sacrifice_Ret",         // 200506
    "LOBBY2CLIENT_DelFriend_Ntf",         // 200629
    "LOBBY2CLIENTShareNtf",               // 210034
    "CLIENT2LOBBYFriendApplyInfoReq",     // 210036
    "LOBBY2CLIENT_GuildCityInfo_Ntf",     // 210171
    "CLIENT2LOBBY_ViewGhost_Req",         // 210633
    "LOBBY2CLIENT_ViewGhost_Ret",         // 210634
    "CLIENT2LOBBYDeBugReq",               // 210730
    "LOBBY2CLIENTDeBugRet",               // 210731
    "LOBBY2CLIENT_GetAchieve_Ret",        // 220660
    "LOBBY2CLIENT_GetAchieveReward_Ret",  // 220661
    "CLIENT2DIR_LoginReq",                // 1234567
    "DIR2CLIENT_LoginRet",                // 7654321
};

// Ids that the registry enters twice, each time with the same type; the second entry changes nothing.
constexpr std::array<uint32_t, 12> kRegisteredTwice = {
    200000, 200099, 200106, 200303, 200601, 210072, 210073, 210074, 210085, 210086, 210808, 210809,
};

// Registration begins with the heartbeat pair and ends with the advert pair.
constexpr std::array<uint32_t, 2> kFirst = {210006, 210007};
constexpr std::array<uint32_t, 2> kLast = {210900, 210901};

// A name shorter than the prefix fails the comparison and comes back whole, because substr stops
// at the end of the text. The result is a view into the caller's text and lives no longer than it.
std::string_view ShortName(std::string_view typeName) {
    if (typeName.substr(0, kPackagePrefix.size()) == kPackagePrefix)
        return typeName.substr(kPackagePrefix.size());
    return typeName;
}

// The match is exact, case included, so an entry must be spelled as in its .proto file
// ("CLIENT2Lobby_Tick"). The array is in id order, not name order, hence the linear search.
bool IsLeftOutName(std::string_view shortName) {
    return std::find(kLeftOut.begin(), kLeftOut.end(), shortName) != kLeftOut.end();
}

// The first sort key: -2 and -1 for the ids in kFirst, 1 and 2 for those in kLast, 0 for the rest.
// The 2 subtracted is the size of kFirst and has to grow with it, or a further entry would get
// rank 0 and mix with the middle.
int Rank(uint32_t id) {
    for (size_t i = 0; i < kFirst.size(); ++i) {
        if (kFirst[i] == id)
            return static_cast<int>(i) - 2;
    }
    for (size_t i = 0; i < kLast.size(); ++i) {
        if (kLast[i] == id)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

}  // namespace

// The order of the tests matters: enum_type is asked for only once the field is known to be an
// enumeration. Without the has_default_value test, a field with no stated default would yield the
// enumeration's first member as an id.
uint32_t CommandIdOf(const google::protobuf::Descriptor& type) {
    const google::protobuf::FieldDescriptor* field = type.FindFieldByNumber(1);
    if (!field || field->name() != "cmdId" || field->type() != google::protobuf::FieldDescriptor::TYPE_ENUM ||
        field->enum_type()->full_name() != "Zel.Protocol.PacketDef" || !field->has_default_value())
        return 0;
    return static_cast<uint32_t>(field->default_value_enum()->number());
}

// The message is created only to reach its descriptor and is freed on return.
uint32_t CommandIdOf(std::string_view typeName) {
    const std::unique_ptr<google::protobuf::Message> msg = NewMessage(typeName);
    return msg ? CommandIdOf(*msg->GetDescriptor()) : 0;
}

// The package test comes first: it rejects a foreign type with the same bare name, and guarantees
// that the full name is long enough for substr, which throws when started past the end.
bool IsLeftOutOfRegistry(const google::protobuf::Descriptor& type) {
    return type.file()->package() == "Zel.Protocol" &&
           IsLeftOutName(type.full_name().substr(kPackagePrefix.size()));
}

bool IsLeftOutOfRegistry(std::string_view typeName) {
    return IsLeftOutName(ShortName(typeName));
}

const std::vector<CommandEntry>& RegisteredCommands() {
    // The initializer of a function's static runs once even when threads race to the first call,
    // and the reference returned stays valid for the process.
    static const std::vector<CommandEntry> rows = [] {
        // From the build's table rather than the descriptors: walking those would build every file's.
        size_t count = 0;
        const Detail::CommandRow* generated = Detail::GeneratedCommandRows(&count);
        std::vector<CommandEntry> found;
        found.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            if (!IsLeftOutOfRegistry(std::string_view(generated[i].typeName)))
                found.push_back({generated[i].cmdId, generated[i].typeName, generated[i].prototype()});
        }
        // Rank decides first, so 210006 (rank -2) comes before every smaller id of rank 0; within
        // rank 0 the ids ascend.
        std::sort(found.begin(), found.end(), [](const CommandEntry& a, const CommandEntry& b) {
            const int ra = Rank(a.cmdId);
            const int rb = Rank(b.cmdId);
            return ra != rb ? ra < rb : a.cmdId < b.cmdId;
        });
        std::vector<CommandEntry> ordered;
        ordered.reserve(found.size() + kRegisteredTwice.size());
        // Copies are added after sorting, so each stands directly behind its first entry.
        for (const CommandEntry& row : found) {
            ordered.push_back(row);
            if (std::find(kRegisteredTwice.begin(), kRegisteredTwice.end(), row.cmdId) !=
                kRegisteredTwice.end())
                ordered.push_back(row);
        }
        return ordered;
    }();
    return rows;
}

}  // namespace Zel::Protocol
