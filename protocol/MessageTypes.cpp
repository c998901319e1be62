/*
 * Collects the protocol's file descriptors and, from them, one flat list of its message types
 * sorted by name. ProtocolFiles reaches each file through one of its generated types, and
 * AllMessageTypes walks those files, so a file not entered there is missing from both lists. Each
 * list is built on its first call and returned by reference; the descriptors themselves belong to
 * libprotobuf.
 */
#include "protocol/MessageTypes.h"

#include <algorithm>

#include "protocol/proto/activity.pb.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/battle.pb.h"
#include "protocol/proto/cross_guild.pb.h"
#include "protocol/proto/cross_war.pb.h"
#include "protocol/proto/enums.pb.h"
#include "protocol/proto/ghost.pb.h"
#include "protocol/proto/guild.pb.h"
#include "protocol/proto/hero.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/raid.pb.h"
#include "protocol/proto/recharge.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "protocol/proto/shop.pb.h"
#include "protocol/proto/social.pb.h"
#include "protocol/proto/storage.pb.h"
#include "protocol/proto/territory.pb.h"

namespace Zel::Protocol {

namespace {

// Adds the type, then everything nested in it at any depth.
void AddNested(const google::protobuf::Descriptor* type,
               std::vector<const google::protobuf::Descriptor*>* out) {
    out->push_back(type);
    for (int i = 0; i < type->nested_type_count(); ++i) AddNested(type->nested_type(i), out);
}

}  // namespace

// An enumeration's descriptor leads to its file as well as a message's does. A new .proto file
// needs its include above and an entry here.
const std::vector<const google::protobuf::FileDescriptor*>& ProtocolFiles() {
    // One type per file is enough to reach the file's descriptor (and to keep its object file linked).
    static const std::vector<const google::protobuf::FileDescriptor*> files = {
        PacketDef_descriptor()->file(),
        ChatType_descriptor()->file(),
        AuctionGoodsAttr::descriptor()->file(),
        ActionRecord::descriptor()->file(),
        EquipRefineInfo::descriptor()->file(),
        CoinInfo::descriptor()->file(),
        ClientArenaOpponent::descriptor()->file(),
        ClientGuildInfo::descriptor()->file(),
        Achieve::descriptor()->file(),
        AuctionInfo::descriptor()->file(),
        ClientRaidTeamArmy::descriptor()->file(),
        FarmDB::descriptor()->file(),
        AuctionCGBonus::descriptor()->file(),
        CenterCity::descriptor()->file(),
        DBArenaHero::descriptor()->file(),
        AstrologyRecord::descriptor()->file(),
        ClientContinueCharge::descriptor()->file(),
        Diagram::descriptor()->file(),
    };
    return files;
}

const std::vector<const google::protobuf::Descriptor*>& AllMessageTypes() {
    static const std::vector<const google::protobuf::Descriptor*> types = [] {
        std::vector<const google::protobuf::Descriptor*> all;
        for (const google::protobuf::FileDescriptor* file : ProtocolFiles()) {
            for (int i = 0; i < file->message_type_count(); ++i) AddNested(file->message_type(i), &all);
        }
        // Names compare byte by byte, and '.' sorts before letters, digits and '_', so nested
        // types directly follow their parent: X, X.Y, X2.
        std::sort(all.begin(), all.end(),
                  [](const auto* a, const auto* b) { return a->full_name() < b->full_name(); });
        return all;
    }();
    return types;
}

}  // namespace Zel::Protocol
