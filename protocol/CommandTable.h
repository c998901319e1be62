#pragma once

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Zel::Protocol {

// One row that the game server's command registry enters: a command id and the full name of its message type
// ("Zel.Protocol.LOBBY2CLIENTHeartNtf").
struct CommandEntry {
    uint32_t cmdId = 0;
    std::string_view typeName;  // the generated table's own text, which lives for the process
    // The generated class's default instance: New() on it makes the message a frame is decoded into, and its
    // class names the type of a message to send, neither building the file's descriptors.
    const google::protobuf::Message* prototype = nullptr;
};

// The rows in registration order: the heartbeat pair 210006/210007 first, the advert pair 210900/210901 last,
// ascending ids in between. The twelve ids that are registered twice appear twice, one after the other.
// Every message type with a command id is here, under its own id, except those left out of the registry.
const std::vector<CommandEntry>& RegisteredCommands();

// Whether a message type has a command id but is deliberately kept out of the registry (a frame with that id
// can't be decoded, and such a message can't be given its id). Records are not "left out": they have no id.
bool IsLeftOutOfRegistry(const google::protobuf::Descriptor& type);
bool IsLeftOutOfRegistry(std::string_view typeName);  // "Zel.Protocol.X" or "X"

// The command id of a message type: the default of its field 1 `cmdId`; 0 for a record (or a foreign type).
uint32_t CommandIdOf(const google::protobuf::Descriptor& type);
uint32_t CommandIdOf(std::string_view typeName);  // "Zel.Protocol.X" or "X"; 0 when unknown

}  // namespace Zel::Protocol
