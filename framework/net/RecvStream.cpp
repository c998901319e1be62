/*
 * Cuts a byte stream into length-prefixed frames, decodes them and hands them to the sink in
 * arrival order. Parse appends new bytes to a buffer kept between calls, so a frame may be spread
 * over several reads; _recvStreamPos marks the first unconsumed byte. The login mode picks both
 * the header sizes and the decoder. A frame that can't be cut or decoded ends the call with
 * DecodeError, after the frames before it have already gone to the sink.
 */
#include "framework/net/RecvStream.h"

#include <memory>

#include "framework/net/DecodeError.h"
#include "framework/net/IProtocol.h"
#include "framework/net/MBinaryReader.h"
#include "framework/net/NetContext.h"
#include "framework/net/ProtocolConf.h"
#include "framework/net/ProtocolTables.h"
#include "protocol/Codec.h"

namespace Zel::Net {

void RecvStream::Parse(const void* data, size_t size, const NetContext& net, const ProtocolTables* tables,
                       const std::function<void(ProtocolItem&&)>& sink) {
    static const ProtocolTables empty;
    const ProtocolTables& registry = tables ? *tables : empty;
    _recvStream.append(static_cast<const char*>(data), size);

    // Read once per call, so a switch made by another thread during the loop can't change the
    // header layout between two frames.
    const bool login = net._isLoginServer.load();
    const int64_t lengthSize = login ? ProtocolConf::LOGIN_PACK_LEN : net.PACKGE_LEN.load();
    const int64_t headSize = login ? ProtocolConf::LOGIN_HEAD_LEN : net.PROTOCOL_HEAD_LENGTH.load();
    const int64_t idSize = headSize - lengthSize;

    for (;;) {
        const int64_t available = static_cast<int64_t>(_recvStream.size()) - _recvStreamPos;
        if (available < lengthSize)
            break;
        _mbr.emplace(_recvStream.data() + _recvStreamPos, static_cast<size_t>(available));
        int64_t total = lengthSize == 2 ? _mbr->ReadUInt16() : _mbr->ReadInt32();
        // The length counts the header too: with a 2-byte length and a 4-byte header, 10 means 6
        // body bytes and 4 an empty body. This test also catches negative lengths and keeps
        // bodySize from wrapping.
        if (total < headSize)
            throw DecodeError("frame length " + std::to_string(total) + " is below the header size " +
                              std::to_string(headSize));
        // Checked before waiting for the rest, or a huge length would keep the buffer growing for
        // a frame that may never complete.
        if (total > MaxFrameLength)
            throw DecodeError("frame length " + std::to_string(total) + " is above the limit of " +
                              std::to_string(MaxFrameLength));
        if (available < total) {
            _mbr.reset();
            break;  // completed by a later read
        }

        uint32_t id = idSize == 2 ? _mbr->ReadUInt16() : _mbr->ReadUInt32();
        const char* body = _recvStream.data() + _recvStreamPos + headSize;
        const size_t bodySize = static_cast<size_t>(total - headSize);

        // An id with no known type isn't an error: the item goes to the sink with its id and no
        // decoded message.
        _protocolItem = ProtocolItem();
        _protocolItem.ProtocolId = id;
        if (login) {
            if (const LoginProtocolType* type = registry.GetLoginServerTypeByID(id)) {
                std::shared_ptr<IProtocol> message = type->create();
                _mbr.emplace(body, bodySize);
                try {
                    message->FromBytes(*_mbr);
                } catch (const std::exception& e) {
                    throw DecodeError("login message " + std::to_string(id) + " can't be read: " + e.what());
                }
                _protocolItem.Protocol = Observers::NotificationBody(std::move(message));
            }
        } else if (const google::protobuf::Message* prototype = registry.GetPrototypeByID(id)) {
            std::shared_ptr<google::protobuf::Message> message(prototype->New());
            std::string error;
            if (!Protocol::Decode(message.get(), body, bodySize, &error)) {
                const std::string_view name = registry.GetNameByID(id);
                throw DecodeError("message " + std::to_string(id) + " (" +
                                  std::string(name.substr(name.rfind('.') + 1)) +
                                  ") can't be decoded: " + error);
            }
            _protocolItem.Protocol = Observers::NotificationBody(std::move(message));
        } else if (const google::protobuf::Descriptor* type = registry.FoundTypeByID(id)) {
            throw DecodeError("no message class for " + type->full_name());
        }
        // Moved on before the sink runs, so if the sink throws, the next Parse doesn't deliver the
        // same frame again.
        _recvStreamPos += total;
        sink(std::move(_protocolItem));
        _mbr.reset();
    }

    // Keep only the unconsumed tail, so the buffer holds at most one frame plus one read.
    if (_recvStreamPos >= static_cast<int64_t>(_recvStream.size())) {
        _recvStream.clear();
        _recvStreamPos = 0;
    } else if (_recvStreamPos > 0) {
        // With 25 bytes held and two 10-byte frames consumed, the position is 20 and the last 5
        // bytes move to the front.
        _recvStream.erase(0, static_cast<size_t>(_recvStreamPos));
        _recvStreamPos = 0;
    }
}

}  // namespace Zel::Net
