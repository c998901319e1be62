#pragma once

#include <google/protobuf/descriptor.h>

#include <vector>

namespace Zel::Protocol {

// Every .proto file of the protocol. Touching them here also keeps their generated objects in any program
// that links the library, so types can be found by name at run time.
const std::vector<const google::protobuf::FileDescriptor*>& ProtocolFiles();

// Every message type of the protocol (nested ones included), ordered by full name.
const std::vector<const google::protobuf::Descriptor*>& AllMessageTypes();

}  // namespace Zel::Protocol
