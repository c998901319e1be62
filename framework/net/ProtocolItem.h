#pragma once

#include <google/protobuf/message.h>

#include <cstdint>
#include <string>

#include "framework/hub/NotificationBody.h"

namespace Zel::Net {

class IProtocol;
class ProtocolTables;
struct NetContext;

// One frame in memory. Game frames: int32 total length (body + 8), uint32 command id, the Protocol Buffers
// body. Login frames: uint16 total length (body + 4), uint16 id, the message's own byte layout.
// Little-endian, no padding.
class ProtocolItem {
public:
    // An empty item: id 0, no message, no bytes. The receive side fills id and message.
    ProtocolItem() = default;
    // Builds the frame of an outgoing game message in the current mode; the id comes from the registry (0,
    // logged, for a type that isn't registered). Throws std::runtime_error when the message can't be encoded,
    // or when the login mode is on (a game message has no login byte layout).
    ProtocolItem(const google::protobuf::Message& message, const NetContext& net,
                 const ProtocolTables* tables);
    // The same for a login message; throws when the game mode is on, or when the body doesn't fit a login
    // frame.
    ProtocolItem(const IProtocol& message, const NetContext& net, const ProtocolTables* tables);

    // "ProtocolId:{0}, _protocol:[{1}]", {1} the message's text or "nullProtocol".
    std::string ToString() const;

    // The frame of the message in the current mode, its id taken from the registry into ProtocolId; the
    // constructors keep it as ProtocolItemBytes. Throws as they do.
    std::string ParseItem(const google::protobuf::Message& message, const NetContext& net,
                          const ProtocolTables* tables);
    std::string ParseItem(const IProtocol& message, const NetContext& net, const ProtocolTables* tables);

    uint32_t ProtocolId = 0;
    // The message: a google::protobuf::Message or an IProtocol; empty for an unknown id (and for outgoing
    // items, whose message stays with its sender).
    Observers::NotificationBody Protocol;
    // The complete encoded frame; outgoing items only.
    std::string ProtocolItemBytes;
};

}  // namespace Zel::Net
