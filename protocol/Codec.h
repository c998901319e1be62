#pragma once

#include <google/protobuf/message.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace Zel::Protocol {

// The game server's wire rules differ from libprotobuf's defaults, so every body goes through these calls:
// - an optional field equal to its default stays off the wire (libprotobuf writes whatever has been set);
// - a required number, bool or enumeration is always written, set or not; a required string, bytes or record
//   only when present;
// - repeated fields are never packed;
// - unknown fields are kept on decoding and written back after the known fields;
// - enumerations are closed: a value outside its enumeration fails encoding and decoding;
// - a missing required field is not an error.

// Encodes by run-time type following the wire rules into *out (replacing its contents); false (and *error
// set) when a value can't be encoded.
bool Encode(const google::protobuf::Message& msg, std::string* out, std::string* error = nullptr);

// Decodes into msg (cleared first); false with *error on a malformed body or an enumeration value out of
// range. On failure msg holds whatever was read so far; callers drop it.
bool Decode(google::protobuf::Message* msg, const void* data, size_t size, std::string* error = nullptr);

// Creates an empty message of the named type ("Zel.Protocol.X" or "X"); null when unknown.
std::unique_ptr<google::protobuf::Message> NewMessage(std::string_view typeName);

}  // namespace Zel::Protocol
