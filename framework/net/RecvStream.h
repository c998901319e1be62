#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "framework/net/MBinaryReader.h"
#include "framework/net/ProtocolItem.h"

namespace Zel::Net {

class ProtocolTables;
struct NetContext;

// The receive buffer of one connection and the splitter that takes frames out of it. Bytes not yet taken as
// frames stay for the next read, so any number of frames may come in one read and one frame over any number
// of reads. A total length below the header or above MaxFrameLength, or a body that can't be decoded, raises
// DecodeError; nothing after it is read.
class RecvStream {
public:
    // No real frame comes near this; a larger length field means corrupt data, and waiting for it would
    // buffer without bound.
    static constexpr int64_t MaxFrameLength = 16 * 1024 * 1024;

    // Appends the bytes and hands every complete frame, decoded in the mode of `net`, to `sink` in stream
    // order.
    void Parse(const void* data, size_t size, const NetContext& net, const ProtocolTables* tables,
               const std::function<void(ProtocolItem&&)>& sink);

    // Bytes buffered and not yet taken as a frame.
    size_t Pending() const { return _recvStream.size() - static_cast<size_t>(_recvStreamPos); }

private:
    std::string _recvStream;
    int64_t _recvStreamPos = 0;
    // The frame being taken apart: the reader over it (closed once the frame is handed on) and its item.
    std::optional<MBinaryReader> _mbr;
    ProtocolItem _protocolItem;
};

}  // namespace Zel::Net
