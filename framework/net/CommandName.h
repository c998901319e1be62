#pragma once

#include <cstdint>
#include <string>

#include "protocol/proto/packet_def.pb.h"

namespace Zel::Net {

// The hub notification a received message is published under: its command id in decimal.
inline std::string CommandName(uint32_t cmdId) {
    return std::to_string(cmdId);
}
inline std::string CommandName(Protocol::PacketDef cmd) {
    return CommandName(static_cast<uint32_t>(cmd));
}

}  // namespace Zel::Net
