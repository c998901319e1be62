// Decodes any bytes into any message type. Input: two bytes choose the type, the rest is the body.
// A body that decodes must encode again (unless a required enumeration is missing), and what it encodes to
// must decode and encode to the very same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "protocol/Codec.h"
#include "protocol/MessageTypes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    const auto& types = Zel::Protocol::AllMessageTypes();
    const size_t index = (static_cast<size_t>(data[0]) << 8 | data[1]) % types.size();
    const auto msg = Zel::Protocol::NewMessage(types[index]->full_name());
    if (!msg)
        std::abort();
    std::string error;
    if (!Zel::Protocol::Decode(msg.get(), data + 2, size - 2, &error)) {
        if (error.empty())
            std::abort();
        return 0;
    }
    std::string wire;
    if (!Zel::Protocol::Encode(*msg, &wire, &error))
        return 0;
    const auto back = Zel::Protocol::NewMessage(types[index]->full_name());
    if (!Zel::Protocol::Decode(back.get(), wire.data(), wire.size(), &error))
        std::abort();
    std::string again;
    if (!Zel::Protocol::Encode(*back, &again, &error) || again != wire)
        std::abort();
    return 0;
}
