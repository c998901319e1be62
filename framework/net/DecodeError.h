#pragma once

#include <stdexcept>
#include <string>

namespace Zel::Net {

// A received frame that can't be taken apart or decoded; it ends the connection's receive thread.
class DecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Zel::Net
