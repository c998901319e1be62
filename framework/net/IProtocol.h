#pragma once

#include <stdexcept>
#include <string>

#include "framework/net/EProtocolId.h"

namespace Zel::Net {

class MBinaryReader;

// Raised by the direction a login message does not have (a request's FromBytes, a reply's ToBytes).
class NotImplementedError : public std::logic_error {
public:
    NotImplementedError() : std::logic_error("The method or operation is not implemented.") {}
};

// A login-server message, laid out byte by byte by its own class.
class IProtocol {
public:
    virtual ~IProtocol() = default;
    // The body of a request.
    virtual std::string ToBytes() const = 0;
    // Fills a reply from its body; a body shorter than the layout raises EndOfStreamError.
    virtual void FromBytes(MBinaryReader& reader) = 0;
    virtual EProtocolId GetProtocolId() const = 0;
    // The message's own text, for logs.
    virtual std::string ToString() const = 0;
};

}  // namespace Zel::Net
